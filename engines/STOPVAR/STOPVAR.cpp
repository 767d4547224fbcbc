// STOPVAR: Kuno's stopping rule. With the variance s^2 = A(1) m + A(2) m^2 and the
// wanted precision D = SE / density, sampling may stop after n samples once the
// accumulated count reaches T(n) = A(1) / (D^2 - A(2) / n).
//
// Sums and centred sums are 64-bit; the two means and n are 32-bit values.
#include "STOPVAR.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr int kSteps = 200;  // sample sizes of the stop line
constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";

}  // namespace

VERDALIS_ENGINE_ENTRY STOPVAR(const char* FILEZ, const std::int32_t* N, const float* X, const float* S,
                              const float* DEN, const float* SE, double* AA, double* BB, float* AC, const char* FMT,
                              std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    std::fill(AC, AC + stopvar::kStopLine, 0.0f);
    vd::ReportWriter& out = run.openReport(FILEZ, std::min(lenFILEZ, std::int32_t{255}));
    out.write(kRule);
    out.write("(2X,'KUNO',1H','S STOPPING RULE FOR SEQUENTIAL ANALYSIS',/,2X,'   (Program STOPVAR, Version 7.1)',/,2X)");

    const int n = vd::boundedCount(*N, stopvar::kMaxSamples);
    const R4 rn = n;
    double sumX = 0.0, sumS = 0.0;
    for (int i = 0; i < n; ++i) {
      sumX += X[i];
      sumS += S[i];
    }
    const R4 xbar = sumX / rn;
    const R4 sbar = sumS / rn;
    double sxs = 0.0, sxx = 0.0, sumX2 = 0.0, sumX3 = 0.0, sumX4 = 0.0, sumSX2 = 0.0;
    for (int i = 0; i < n; ++i) {
      const double x = X[i];
      const double dx = x - xbar;
      sxs += dx * (S[i] - sbar);
      sxx += dx * dx;
      sumX2 += x * x;
      sumX3 += x * x * x;
      sumX4 += x * x * x * x;
      sumSX2 += S[i] * x * x;
    }
    // Least squares of the variance on the mean and the squared mean, with a constant
    // term that is not reported.
    const double sxX2 = sumX3 - sumX2 * sumX / rn;
    const double sX2X2 = sumX4 - sumX2 * sumX2 / rn;
    const double ssX2 = sumSX2 - sumS * sumX2 / rn;
    const double det = sX2X2 * sxx - sxX2 * sxX2;
    *AA = (sX2X2 * sxs - ssX2 * sxX2) / det;
    *BB = (ssX2 * sxx - sxX2 * sxs) / det;
    const double d = static_cast<double>(*SE) / *DEN;

    out.write(kRule);
    out.write("(2X,'** ',A72,'**',/,/,2X,75(1H.),/,/,2X,'Quadratic Equation of VARIANCE =',' A(1)*MEAN + A(2)*MEAN**2',/,10X,'A(1) =',F15.6,/,10X,'A(2) =',F15.6,/,/,2X,75(1H.),/,/,2X,'For Estimated Density of',F15.6,' and Desired S.E.','of',F15.6,/,2X,'the Stop Line of Kuno is:',/,/,5X,'SAMPLE NUMBER     ACCUMULATED COUNT NEEDED TO STOP',/,2X)",
              title, *AA, *BB, *DEN, *SE);
    bool told = false;
    for (std::int32_t k = 1; k <= kSteps; ++k) {
      const R4 rk = k;
      const double t = *AA / (d * d - *BB / rk);
      if (t < 0.0) {
        if (!told) out.write("(4X,'* You cannot stop sampling below this sample size *')");
        told = true;
        continue;
      }
      // Rounded in double (halves away from zero); a count beyond the 32-bit range,
      // an infinity or NaN is printed as it is.
      out.write("(2X,I11,6X,I15)", k, std::round(t));
      AC[k - 1] = R4(t).value();
    }
    out.write(kRule);
    out.write("(/,2X,'NOTE - This method assumes that there is a positive',' relationship between the',/,5X,'Mean and the Variance of ','samples for the variable being studied.',/,2X)");
  });
}
