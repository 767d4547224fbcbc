// First-order jackknife estimate of species richness (Eqs. 12.3 to 12.5).
//
// Only presence matters: every abundance above 0.000001 becomes 1 in the caller's table.
// A species is unique when it lies in exactly one quadrat; with k unique species in Q
// quadrats, S_hat = S + k (Q - 1)/Q and var(S_hat) = ((Q - 1)/Q) (sum m^2 f_m - k^2/Q),
// f_m being the number of quadrats holding exactly m unique species. A row with no
// presence at all is not an observed species: it counts neither in S nor among the
// unique species.
#include "JACKSPP.h"

#include <array>
#include <string>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

using vd::R4;

constexpr int kExtent = 500;  // species rows and quadrat columns of X

constexpr const char* kRule = "(2X,68(1H=))";
constexpr double kAbsent = static_cast<double>(0.000001f);  // at or below: absent

}  // namespace

VERDALIS_ENGINE_ENTRY JACKSPP(const char* FILEZ, std::int32_t* NQ, std::int32_t* NS, float* X, std::int32_t* LCL,
                              float* ST, float* SD, float* SDL, float* SDU, float* XNUS, const char* FMT,
                              std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    const int q = vd::boundedCount(*NQ, kExtent);
    const int rows = vd::boundedCount(*NS, kExtent);
    auto x = [&](int i, int j) -> float& { return X[(i - 1) + kExtent * (j - 1)]; };

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'ESTIMATION OF SPECIES RICHNESS FROM QUADRAT SAMPLES',/,3X,'JACKKNIFE METHOD',/,4X,'(Program JACKSPP, Version 7.1)',/)");
    out.write(kRule);
    out.write("(40X,'Quadrat #',/,19X,'1     2     3  ..............',/)");
    std::array<float, kExtent> row{};
    for (int i = 1; i <= rows; ++i) {
      for (int j = 1; j <= q; ++j) row[static_cast<std::size_t>(j - 1)] = x(i, j);
      out.write("(2X,'Species #',I3,10F6.1,/,1(14X,10F6.1))", i, vd::run(row.data(), q));
    }

    // Presence marks, the quadrats holding each species, and its uniqueness.
    std::array<bool, kExtent + 1> unique{};
    std::int32_t observed = 0;
    R4 k = 0.0;
    for (int i = 1; i <= rows; ++i) {
      R4 sum = 0.0;
      bool present = false;
      for (int j = 1; j <= q; ++j) {
        if (x(i, j) > kAbsent) {
          x(i, j) = 1.0f;
          present = true;
        }
        sum += x(i, j);
      }
      if (!present) continue;
      ++observed;
      if (sum < 1.1) {
        unique[static_cast<std::size_t>(i)] = true;
        k += 1.0;
      }
    }
    *XNUS = k.value();
    if (k < 0.5) {
      out.write("(3X,'** - NO UNIQUE SPECIES IN YOUR DATA - UNABLE TO EST','IMATE RICHNESS',/)");
      return;
    }

    const double s = observed, nq = q;
    const R4 st = s + k * (nq - 1.0) / nq;

    // f_m: quadrats holding exactly m unique species.
    std::array<std::int32_t, kExtent + 1> quadratsWith{};
    int most = 0;
    for (int j = 1; j <= q; ++j) {
      int inQuadrat = 0;
      for (int i = 1; i <= rows; ++i)
        if (unique[static_cast<std::size_t>(i)] && x(i, j) > 0.5) ++inQuadrat;
      if (inQuadrat >= 1) ++quadratsWith[static_cast<std::size_t>(inQuadrat)];
      if (inQuadrat > most) most = inQuadrat;
    }
    R4 summ = 0.0;
    for (int m = 1; m <= most; ++m) summ += static_cast<double>(m) * m * quadratsWith[static_cast<std::size_t>(m)];

    const R4 var = ((nq - 1.0) / nq) * (summ - k * k / nq);
    const R4 sd = vd::csqrt(var);
    const double t = vd::TEA2(q - 1, *LCL);
    const R4 upper = st + sd * t;
    const R4 lower = st - sd * t;
    *ST = st.value();
    *SD = sd.value();
    *SDL = lower.value();
    *SDU = upper.value();

    out.write(kRule);
    out.write("(/,2X,'** ',A72,'**')", title);
    out.write("(/,3X,'Observed Number of Species =',I6,/,3X,'Estimated ','Species Richness =',F10.1,4X,'(Equation 12.3)',/,3X,'Standard Deviation of Species Richness =',F12.2,'   (from Eq.12.4)',/,3X,A4,' Confidence Limits are ',F10.1,' to ',F10.1,'    (Equation 12.5)',/,3X,'(No. of Unique Species =',F4.0,')',/)",
              observed, st, sd, vd::kLevelLabel[vd::levelIndex(*LCL)], lower, upper, k);
    out.write(kRule);
  });
}
