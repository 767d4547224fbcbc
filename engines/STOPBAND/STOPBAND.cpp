// STOPBAND: Green's stopping rule. With Taylor's power law s^2 = A m^b and the wanted
// precision D = SE / density, sampling may stop after n samples once the accumulated
// count reaches T(n) = (D^2 / A)^(1/(b-2)) n^((b-1)/(b-2)).
//
// The logarithms, n, their means, b and ln A are 32-bit values; the sums, the centred
// sums and A are 64-bit.
#include "STOPBAND.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr int kSteps = 200;  // sample sizes of the stop line
constexpr const char* kRule = "(2X,/,2X,75(1H=),/,2X)";

}  // namespace

VERDALIS_ENGINE_ENTRY STOPBAND(const char* FILEZ, const std::int32_t* N, const float* X, const float* S,
                               const float* DEN, const float* SE, double* AA, double* BB, float* AC,
                               const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    std::fill(AC, AC + stopband::kStopLine, 0.0f);
    vd::ReportWriter& out = run.openReport(FILEZ, std::min(lenFILEZ, std::int32_t{255}));
    out.write(kRule);
    out.write("(2X,'GREEN',1H','S STOPPING RULE FOR SEQUENTIAL ANALYSIS',/,2X,'   (Program STOPBAND, Version 7.2)',/,2X)");

    // Regression of ln(variance) on ln(mean).
    const int n = vd::boundedCount(*N, stopband::kMaxSamples);
    double su = 0.0, sv = 0.0, suv = 0.0, suu = 0.0;
    for (int i = 0; i < n; ++i) {
      const R4 u = vd::clog(X[i]);
      const R4 v = vd::clog(S[i]);
      su += u;
      sv += v;
      suv += u * v;
      suu += u * u;
    }
    const R4 rn = n;
    const R4 ubar = su / rn;
    const R4 vbar = sv / rn;
    const double cuu = suu - su * su / rn;
    const double cuv = suv - sv * su / rn;
    const R4 b = cuv / cuu;
    const R4 lnA = vbar - b * ubar;
    *AA = b;
    *BB = std::exp(static_cast<double>(lnA));
    const double d = static_cast<double>(*SE) / *DEN;

    out.write(kRule);
    out.write("(2X,'** ',A72,'**',/,/,2X,75(1H.),/,/,2X,'Taylor',1H',' Power Law Equation of Log (VARIANCE) =',' B*LOG(MEAN) + Log(A)',/,10X,'B (Slope) =',F15.6,/,10X,'A (Y-intercept) =',F15.6,/,/,2X,75(1H.),/,/,2X,'For Estimated Density of',F15.6,' and Desired S.E.','of',F15.6,/,2X,'the Stop Line of Green is:',/,/,5X,'SAMPLE NUMBER     ACCUMULATED COUNT NEEDED TO STOP',/,2X)",
              title, *AA, *BB, *DEN, *SE);
    const double scale = vd::clog(d * d / *BB) / (b - 2.0);
    const double power = (b - 1.0) / (b - 2.0);
    bool told = false;
    for (std::int32_t k = 1; k <= kSteps; ++k) {
      const R4 rk = k;
      const double t = std::exp(scale + power * vd::clog(rk));
      if (t < 1.0) {
        if (!told) out.write("(4X,I9,'  * Accumulated count < 0 below this sample size *')", k);
        told = true;
        continue;
      }
      out.write("(2X,I11,6X,F15.6)", k, t);
      AC[k - 1] = R4(t).value();
    }
    out.write(kRule);
    out.write("(/,2X,'NOTE - This method assumes that there is a linear',' log-log relationship between the',/,5X,'Mean and the Variance of',' samples for the variable being studied.',/,2X)");
  });
}
