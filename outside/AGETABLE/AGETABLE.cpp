// AGETABLE: life tables (Caughley 1977, Analysis of Vertebrate Populations, ch. 8). Row i
// starts at age x = i - 1; row n+1 closes the table.
//
//   methods 1, 3  alive_i = sum of the deaths from row i on (3: the deaths of several
//                 cohorts pooled as one cohort)
//   method 5      deaths corrected for growth first, d_i e^(r x), then as method 1
//   method 2      d_i = alive_i - alive_(i+1), alive_(n+1) = 0
//   method 6      numbers alive corrected for growth first, alive_i e^(r x), then as 2
//   method 4      alive = the age structure recorded, deaths as recorded;
//                 LX_1 = 1, LX_(i+1) = LX_i (1 - q_i)
//   other methods LX_i = alive_i / alive_1
//   all           q_i = d_i / alive_i, p_i = 1 - q_i; a row with nobody alive gets
//                 q = p = 0 (and LX = 0 but in method 4); row n+1 has no deaths and no rates.
// The report adds the mean expectation of further life at age 0,
// e_0 = sum_(i=1..n) (LX_i + LX_(i+1)) / 2 / LX_1, in age intervals.
#include "AGETABLE.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxGroups = 199;  // rows 1..n+1 of the 200-entry arrays
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";

// The window's texts of the six methods.
constexpr const char* kMethodText[6] = {
    "Age at death directly observed",        "Cohort size directly observed",
    "Age at death observed for several cohorts", "Age structure directly recorded",
    "Age at death from accumulated remains", "Age structure from one sample"};

struct Row {
  R4 alive, lx, dying, qx, px;
};

}  // namespace

VERDALIS_ENGINE_ENTRY AGETABLE(const char* FILEZ, const std::int32_t* METHOD, const std::int32_t* N, const float* R,
                               const float* A, float* D, float* L, float* LX, float* QX, float* PX, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    const std::int32_t method = *METHOD;
    const std::int32_t n = *N < 1 ? 1 : *N > kMaxGroups ? kMaxGroups : *N;
    const double r = *R;
    const bool known = method >= 1 && method <= 6;

    // Rows 0..n here are the table's rows 1..n+1.
    std::array<double, kMaxGroups + 1> alive{}, dying{}, lx{}, qx{}, px{};
    if (known) {
      if (method == 2 || method == 6) {
        for (std::int32_t i = 0; i < n; ++i) alive[i] = method == 6 ? L[i] * std::exp(r * i) : double{L[i]};
        for (std::int32_t i = 0; i < n; ++i) dying[i] = alive[i] - alive[i + 1];
      } else {
        for (std::int32_t i = 0; i < n; ++i) dying[i] = method == 5 ? D[i] * std::exp(r * i) : double{D[i]};
        if (method == 4) {
          for (std::int32_t i = 0; i < n; ++i) alive[i] = A[i];
        } else {
          for (std::int32_t i = n - 1; i >= 0; --i) alive[i] = alive[i + 1] + dying[i];
        }
      }
      for (std::int32_t i = 0; i < n; ++i) {
        if (alive[i] != 0.0) {
          qx[i] = dying[i] / alive[i];
          px[i] = 1.0 - qx[i];
        }
      }
      if (method == 4) {
        lx[0] = 1.0;
        for (std::int32_t i = 0; i < n; ++i) lx[i + 1] = lx[i] * (1.0 - qx[i]);
      } else {
        for (std::int32_t i = 0; i <= n; ++i) lx[i] = alive[i] == 0.0 ? 0.0 : alive[i] / alive[0];
      }
    }

    bool negativeDeaths = false, emptyRow = false;
    for (std::int32_t i = 0; i < n; ++i) {
      negativeDeaths = negativeDeaths || dying[i] < 0.0;
      emptyRow = emptyRow || alive[i] == 0.0;
    }
    const bool noBase = known && method != 4 && alive[0] == 0.0;
    double e0 = kNaN;
    if (known && !noBase) {
      double area = 0.0;
      for (std::int32_t i = 0; i < n; ++i) area += (lx[i] + lx[i + 1]) / 2.0;
      e0 = area / lx[0];
    }

    // The arrays as returned; the report prints them.
    std::array<Row, kMaxGroups + 1> rows;
    for (std::int32_t i = 0; i <= n; ++i) {
      rows[i] = {alive[i], lx[i], dying[i], qx[i], px[i]};
      if (noBase && alive[i] != 0.0) rows[i].lx = kNaN;
    }

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'LIFE TABLE',/,5X,'(Program AGETABLE, Version 7.4)',/,2X,/,2X,'** ',A72)", title);
    out.write(kRule);
    if (!known) {
      out.write("(5X,'Method',I12,' is not one of the six methods (1 to 6): no life table.',/,5X,'Number of age groups =',I5)",
                method, n);
    } else {
      out.write("(5X,'Method:  ',A44,/,5X,'Number of age groups =',I5)", vd::fixedText(kMethodText[method - 1], 44), n);
      if (method == 5 || method == 6) out.write("(5X,'Instantaneous rate of population growth (r) =',F10.4)", r);
      out.write("(/,5X,'   Age      Number alive   Proportion      Number    Finite rate   Finite rate',/,"
                "5X,'interval      at start     surviving       dying   of mortality   of survival',/)");
      for (std::int32_t i = 0; i <= n; ++i) {
        const Row& w = rows[i];
        out.write("(5X,I5,' -',F15.1,F13.4,F13.1,F14.4,F14.4)", i, w.alive, w.lx, w.dying, w.qx, w.px);
      }
      out.write("(/,5X,'Mean expectation of further life at age 0 =',F10.3,' age intervals')", e0);
      if (method == 3) out.write("(5X,'Note: the deaths of the several cohorts are pooled and treated as one cohort.')");
      if (method == 4) out.write("(5X,'Note: the number alive is the age structure as recorded.')");
      if (negativeDeaths) out.write("(5X,'Note: negative numbers dying - the numbers alive rise with age here.')");
      if (emptyRow) out.write("(5X,'Note: rates are shown as 0 where no animal is alive.')");
      if (noBase) {
        out.write("(5X,'Note: no animal is alive at age 0, so the proportions surviving and the',/,"
                  "5X,'expectation of life are not defined.')");
      }
    }
    out.write(kRule);

    for (std::int32_t i = 0; i <= n; ++i) {
      L[i] = rows[i].alive.value();
      LX[i] = rows[i].lx.value();
      D[i] = rows[i].dying.value();
      QX[i] = rows[i].qx.value();
      PX[i] = rows[i].px.value();
    }
  });
}
