// QUOTIENT: the ratio estimator (Cochran 1977, Sampling Techniques, ch. 6).
//
//   R  = sum(y) / sum(x)                                   (Eq. 8.10)
//   s2 = sum((y - R x)^2) / (n - 1)
//   SE = sqrt((1 - f) s2 / (n xbar^2)),  f = 0 for an infinite population   (Eq. 8.11)
//   limits R -+ t SE, t = TEA2(n - 1, lcl)
//
// A single pair has no standard error (s2 = 0/0): the standard error and the limits are
// NaN, and the report says why. The mean of the ratios y/x is reported for
// comparison only.
#include "QUOTIENT.h"

#include <cmath>
#include <limits>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

constexpr std::int32_t kPairs = 500;  // extent of y and x

constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";

}  // namespace

VERDALIS_ENGINE_ENTRY QUOTIENT(const char* path, const std::int32_t* n, const std::int32_t* lcl,
                               const std::int32_t* pop, const float* f, const double* y, const double* x, double* r,
                               double* se, double* lower, double* upper, const char* title, std::int32_t lenPath,
                               std::int32_t lenTitle) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string heading = vd::studyTitle(title, lenTitle);
    const std::int32_t pairs = vd::boundedCount(*n, kPairs);
    const bool finite = *pop == 1;
    const double fraction = finite ? static_cast<double>(*f) : 0.0;

    double sumY = 0.0, sumX = 0.0, sumRatios = 0.0;
    for (std::int32_t i = 0; i < pairs; ++i) {
      sumY += y[i];
      sumX += x[i];
      sumRatios += y[i] / x[i];
    }
    const double ratio = sumY / sumX;
    double ss = 0.0;
    for (std::int32_t i = 0; i < pairs; ++i) {
      const double d = y[i] - ratio * x[i];
      ss += d * d;
    }
    const double meanX = sumX / pairs;
    const vd::R4 t = vd::TEA2(pairs - 1, *lcl);
    *r = ratio;
    if (pairs < 2) {
      // No spread from a single pair.
      *se = *lower = *upper = std::numeric_limits<double>::quiet_NaN();
    } else {
      const double s2 = ss / (pairs - 1);
      *se = vd::csqrt((1.0 - fraction) * s2 / (pairs * meanX * meanX));
      *lower = ratio - t * *se;
      *upper = ratio + t * *se;
    }

    vd::ReportWriter& out = run.openReport(path, lenPath);
    out.write(kRule);
    out.write("(2X,'MEANS OF RATIOS (RATIO ESTIMATOR)',/,5X,'(Program QUOTIENT, Version 7.4)',/,2X,/,2X,'** ',A72)",
              heading);
    out.write(kRule);
    out.write("(5X,'Number of pairs (n) =',I6,/,5X,'Mean of the numerators (y) =',F16.4,/,5X,'Mean of the denominators (x) =',F14.4)",
              pairs, sumY / pairs, meanX);
    if (finite)
      out.write("(5X,'Finite population, fraction sampled =',F8.4)", *f);
    else
      out.write("(5X,'Infinite population (no finite population correction)')");
    out.write("(/,5X,'MEAN RATIO  R = sum(y)/sum(x) =',F15.6,'  (Eq. 8.10)',/,5X,'STANDARD ERROR OF R =',F15.6,'  (Eq. 8.11)',/,5X,A4,' CONFIDENCE LIMITS =',F15.6,' to',F15.6,/,5X,'(t =',F8.3,' with',I5,' d.f.)')",
              *r, *se, vd::kLevelLabel[vd::levelIndex(*lcl)], *lower, *upper, t, pairs - 1);
    if (pairs == 1) out.write("(/,5X,'Only one pair: no standard error or confidence limits.')");
    out.write("(/,5X,'(For comparison, the mean of the ratios y/x =',F15.6,')')", sumRatios / pairs);
    out.write(kRule);
  });
}
