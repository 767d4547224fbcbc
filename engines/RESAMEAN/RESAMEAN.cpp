// Bootstrapped mean of one sample. Three or more observations: 5000 resamples with
// replacement, the mean of the resample means, bias-adjusted percentile limits. One
// observation: the value, no limits. Two: their mean with Student's t limits for one
// degree of freedom.
#include "RESAMEAN.h"

#include <algorithm>
#include <memory>

#include "engine_frame.h"
#include "resample_mean.h"
#include "uniform_rng.h"

namespace {

using vd::R4;
using vd::resamean::kMaxSample;

constexpr std::int32_t kLevel[3] = {90, 95, 99};
constexpr float kZ[3] = {1.6449f, 1.96f, 2.5758f};
// Two-sided Student t for one degree of freedom.
constexpr float kT1[3] = {6.314f, 12.706f, 63.657f};

constexpr const char* kRule = "(2X,68(1H=))";

}  // namespace

VERDALIS_ENGINE_ENTRY RESAMEAN(const char* FILEZ, std::int32_t* LCL, std::int32_t* N, float* X, std::int32_t* IX,
                               double* YBAR, float* XLCL, float* XUCL, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(/,2X,'ESTIMATION OF SAMPLE MEAN BY BOOTSTRAPPING ',/,3X,'  (Program RESAMEAN, Version 7.1, 5000 "
              "resamples)',/,2X)");
    const int level = vd::levelIndex(*LCL);
    out.write(kRule);

    // A sample larger than the table is taken as its first 9000 values.
    const std::int32_t n = std::min(*N, kMaxSample);
    double ybar = *YBAR;
    R4 xlcl = *XLCL, xucl = *XUCL;
    if (n == 1) {
      ybar = X[0];
      xlcl = 0.0;
      xucl = 0.0;
    } else if (n == 2) {
      const double x1 = X[0], x2 = X[1];
      ybar = (x1 + x2) / 2.0;
      const R4 ss = (x1 * x1 + x2 * x2) - (x1 + x2) * (x1 + x2) / 2.0;
      const R4 h = static_cast<double>(kT1[level]) * vd::csqrt(ss) / static_cast<double>(1.4142135f);
      xlcl = ybar - h;
      xucl = ybar + h;
      // Measurements that cannot be negative have a mean that cannot be either; with a
      // negative value in the sample the t limits stand as they are.
      if (xlcl <= 0.0 && x1 >= 0.0 && x2 >= 0.0) xlcl = 0.0;
    } else if (n >= 3) {
      auto tables = std::make_unique<vd::resamean::Tables>();
      vd::UniformRng rng(*IX);
      const vd::resamean::Estimate e = vd::resamean::bootstrapMean(X, n, kZ[level], rng, *tables);
      ybar = e.ybar;
      xlcl = e.lower;
      xucl = e.upper;
    }

    out.write("(/,3X,'BOOTSTRAPPED MEANS ',/,/,3X,'** ',A72,/,/,6X,'Sample Size =',I4,/,6X,'Bootstrapped Mean "
              "Estimate =',F15.5,'     (5000 resamples)',/,6X,I2,'% Confidence Limits:',/,9X,'Lower confidence limit "
              "=',F15.5,/,9X,'Upper confidence limit =',F15.5,/,/,6X,'(Bias-adjusted confidence limits)')",
              title, n, ybar, kLevel[level], xlcl, xucl);
    out.write(kRule);
    run.closeReport();

    *YBAR = ybar;
    *XLCL = xlcl.value();
    *XUCL = xucl.value();
  });
}
