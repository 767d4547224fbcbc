// SURVTEST: log-rank comparison of two survival distributions.
#include "SURVTEST.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

// Compares the survival of two groups with one running calculation and writes it up as a report.
// One loop over the periods adds up group 1's deaths, the deaths it would have if both groups
// shared one death rate, and the variance. These sums give one chi-square, which is stored for the
// caller before any decision is printed. The result codes start at 0 and change only on rejection,
// and the raw counts are listed whether or not a decision was reached.
constexpr std::int32_t kMaxPeriods = 1000;

}  // namespace

VERDALIS_ENGINE_ENTRY SURVTEST(const char* FILEZ, std::int32_t* NDAYS, float* R1, float* R2, float* D1, float* D2,
                               float* CHI, std::int32_t* KP, std::int32_t* KGR, std::int32_t* KGR1, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT) {
  *KP = *KGR = *KGR1 = 0;
  vd::runEngine([&](vd::EngineRun& run) {
    // Set before any arithmetic, because data without deaths makes 0/0 an ordinary outcome here;
    // the tests expect no notice for it.
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";
    out.write(kRule);
    out.write("(3X,'LOG-RANK TEST OF TWO SURVIVAL RATES',/,3X,'  (Program SURVTEST, Version 7.1)',/,3X)");

    const std::int32_t ndays = vd::boundedCount(*NDAYS, kMaxPeriods);
    // Observed and expected deaths of group 1 and the variance of their difference, summed
    // over the periods. The variance is the binomial one, r1 r2 d / r^2, without the
    // factor (r - d)/(r - 1) for tied deaths.
    R4 observed = 0.0, expected = 0.0, variance = 0.0;
    // With 20 at risk in each group and 1 and 6 deaths, d3 is 7 and r3 is 40, so the period adds 7
    // * 20/40 = 3.5 expected deaths and 20 * 20 * 7/1600 = 1.75 variance.
    for (std::int32_t i = 0; i < ndays; ++i) {
      const R4 d3 = static_cast<double>(D1[i]) + D2[i];
      const R4 r3 = static_cast<double>(R1[i]) + R2[i];
      observed += D1[i];
      const R4 ed1 = d3 * R1[i] / r3;
      const R4 vard1 = static_cast<double>(R1[i]) * R2[i] * d3 / (r3 * r3);
      expected += ed1;
      variance += vard1;
    }
    const double d = observed - expected;
    const R4 chi = d * d / variance;
    *CHI = chi.value();

    out.write("(3X,A72,/,2X)", title);
    out.write("(3X,'* LOG-RANK TEST OF TWO SURVIVAL RATE DISTRIBUTIONS ',/,8X,'CHI-SQUARED = ',F12.2,4X,"
              "' (d.f. = 1)  (from Eq. 14.47)',/,8X)",
              chi);
    // A statistic that is not a finite number decides nothing.
    if (std::isfinite(static_cast<double>(chi))) {
      // Held in the same type as chi, so both sides are rounded alike and a statistic of 3.84
      // rejects. The float nearest 3.84 lies just below the double.
      const R4 critical = 3.84;
      if (chi >= critical) {
        *KP = 1;
        out.write("(8X,'REJECT Null Hypothesis (Equal Survival in the two ','groups) at 5% level.')");
        // Fewer deaths than expected in group 1 make d negative. A d of 0 cannot reach this point,
        // since chi would be 0 or NaN.
        if (d < 0.0) {
          *KGR = 2;
          *KGR1 = 1;
          out.write("(8X,'GROUP 1 has a higher survival rate than GROUP 2. ')");
        } else if (d > 0.0) {
          *KGR = 1;
          *KGR1 = 2;
          out.write("(8X,'GROUP 2 has a higher survival rate than GROUP 1. ')");
        }
      } else {
        out.write("(8X,'ACCEPT Null Hypothesis (Equal Survival in the two ','groups) at 5% level.')");
      }
    }

    out.write(kRule);
    out.write("(2X,'LISTING OF RAW DATA',/,/,4X,A72,/,/,11X,A9,19X,A9,/,4X,'Time     No.at     No.of  *  Time     No. "
              "at   No. of',/,4X,'Period   Risk (r)  Deaths *  Period   Risk (r) Deaths',/,4X,"
              "'-----------------------------------------------------',/,2X)",
              title, "Group # 1", "Group # 2");
    for (std::int32_t i = 0; i < ndays; ++i)
      out.write("(2X,I5,F10.0,F10.0,4H  **,I6,F10.0,F8.0)", i + 1, R1[i], D1[i], i + 1, R2[i], D2[i]);
    out.write(kRule);
  });
}
