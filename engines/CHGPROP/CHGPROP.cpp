// CHGPROP: Kelker's change-in-ratio estimate (Eq. 3.1) with small-sample limits from
// the variance of 1/N (Eq. 3.5) or large-sample limits from the variance of N (Eq. 3.2).
#include "CHGPROP.h"

#include "engine_frame.h"

namespace {

using vd::R4;

// Estimates a population's size at two times from how known additions or removals shift the
// proportion of X-type animals between two samples. The proportions give the size, their binomial
// variances give a standard error, and the sample sizes decide whether limits are set on N itself
// or on 1/N. The report is written and closed first, and the results go to the caller's arguments
// last.
constexpr float kZEE[3] = {1.645f, 1.96f, 2.576f};

}  // namespace

// RX and RY are signed changes, negative for removals. XLL2 and UCL2 point to 32-bit floats,
// unlike the other results, so the caller's variables must match.
VERDALIS_ENGINE_ENTRY CHGPROP(const char* FILEZ, double* X1, double* Y1, double* X2, double* Y2, double* RX,
                              double* RY, std::int32_t* LCL, double* XN, double* XLL, double* UCL, double* XNX,
                              double* XN2, float* XLL2, float* UCL2, const char* FMT, std::int32_t lenFILEZ,
                              std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    const double x1 = *X1, y1 = *Y1, x2 = *X2, y2 = *Y2, rx = *RX, ry = *RY;

    out.write("(2X,68(1H=))");
    out.write("(2X,'CHANGE-IN-RATIO ESTIMATOR OF POPULATION SIZE',/,4X,' (Program CHGPROP, Version 7.1)',/,2X)");

    const double r = rx + ry;
    const double p1 = x1 / (x1 + y1);
    const double p2 = x2 / (x2 + y2);
    // With p1 = 0.5, p2 = 0.25, rx = -600 and ry = 0 this is -450 / -0.25 = 1800, leaving 1200 at
    // time 2. The two proportions must differ.
    const double xn = (rx - p2 * r) / (p2 - p1);  // Eq. 3.1
    const double xn2 = xn + rx + ry;
    const double a = x1 + y1;
    const double b = x2 + y2;

    // Codes outside 1 to 3 take the 95 % deviate, and the label says so.
    std::int32_t j = *LCL;
    if (j > 3 || j <= 0) j = 2;
    const R4 zee = kZEE[j - 1];
    // The same index picks deviate and label, which keeps the printed level true to the limits.
    const char* label = vd::kLevelLabel[j - 1];

    const double varp1 = p1 * (1.0 - p1) / a;
    const double varp2 = p2 * (1.0 - p2) / b;

    out.write("(2X,68(1H=))");
    out.write(
        "(/,3X,'** ',A72,/,/,3X,'RAW DATA INPUT :',/,/,4X,'Number of X-type animals at time 1 = ',F8.0,', at time 2 "
        "=',F8.0,/,4X,'Number of Y-type animals at time 1 = ',F8.0,', at time 2 =',F8.0,/,4X,'Change in Number of "
        "X-type animals from time 1 to time 2 = ',F8.0,/,4X,'Change in Number of Y-type animals from time 1 to time "
        "2 = ',F8.0,/,2X)",
        vd::textArg(FMT, lenFMT), x1, x2, y1, y2, rx, ry);

    double var, se, ucl, xll;
    R4 xll2, ucl2;
    // Both samples must reach 500; 500 with 499 still takes the small-sample form.
    if (a >= 500.0 && b >= 500.0) {
      // The slopes of N against p1 and p2 are xn and -xn2 over (p2 - p1), hence the squares; rx
      // and ry count as known without error.
      var = (xn * xn * varp1 + xn2 * xn2 * varp2) / ((p1 - p2) * (p1 - p2));  // Eq. 3.2
      se = zee * vd::csqrt(var);
      ucl = xn + se;
      xll = xn - se;
      ucl2 = xn2 + se;
      xll2 = xn2 - se;
    } else {
      // Variance of 1/N (Eq. 3.5); the time-2 limits keep the time-1 distances.
      const double d = rx - p2 * r;
      const double e = rx - p1 * r;
      // 1/N is (p2 - p1) / d, with slopes -1/d against p1 and e/d^2 against p2.
      var = varp1 / (d * d) + varp2 * (e * e) / (d * d * d * d);
      se = zee * vd::csqrt(var);
      // Inverting swaps the ends: subtracting se from 1/N gives the upper limit. For xn = 1800 and
      // se = 0.0001 the limits are 1525.4 and 2195.1, uneven around the estimate.
      ucl = 1.0 / (1.0 / xn - se);
      xll = 1.0 / (1.0 / xn + se);
      xll2 = xn2 - (xn - xll);
      ucl2 = xn2 + (ucl - xn);
    }
    const double xnx = xn * p1;

    out.write("(2X,68(1H=))");
    // Must stay the same test as the one that chose the variance, or the report would name the
    // wrong equation.
    if (a >= 500.0 && b >= 500.0) {
      out.write(
          "(/,3X,'KELKER',1H','S POPULATION ESTIMATE FOR TIME 1 =',F15.2,3X,'(Eq. 3.1)',/,/,9X,A4,' Large Sample "
          "Confidence Limits',': (from Eq. 3.2)',/,18X,'Lower Limit =',F15.2,/,18X,'Upper Limit =',F15.2,/,/,3X,'NO. "
          "OF X-Type ANIMALS AT TIME 1 =',F12.2,/,/,3X,'POPULATION SIZE AT TIME 2 =',F15.2,/,18X,'Time 2: Lower "
          "Limit =',F15.2,5X,'Upper Limit =',F15.2,/)",
          xn, label, xll, ucl, xnx, xn2, xll2, ucl2);
    } else {
      out.write(
          "(/,3X,'KELKER',1H','S POPULATION ESTIMATE FOR TIME 1 =',F15.2,3X,'(Eq. 3.1)',/,/,9X,A4,' Small Sample "
          "Confidence Lim','its (from Eq. 3.5)',/,18X,'Lower Limit =',F15.2,/,18X,'Upper Limit =',F15.2,/,/,3X,'NO. "
          "OF X-Type ANIMALS AT TIME 1 =',F12.2,/,/,3X,'POPULATION SIZE AT TIME 2 =',F15.2,/,18X,'Time 2: Lower "
          "Limit =',F15.2,5X,'Upper Limit =',F15.2,/)",
          xn, label, xll, ucl, xnx, xn2, xll2, ucl2);
    }
    out.write("(2X,68(1H=))");
    // In the small-sample form, with xn positive, this happens when se exceeds 1/xn, so that the
    // reciprocal interval reaches below zero.
    if (ucl < 0.0) {
      out.write(
          "(1X,'* If the Upper Confidence Limit is negative, it ','means that',/,3X,'the confidence interval (1.96 "
          "SE(1/N)) is ','larger than',/,3X,'the reciprocal of the population size ','(1/N).  Your population "
          "estimate',/,3X,'is thus totally ','unreliable.',/,2X)");
    }
    run.closeReport();

    *XN = xn;
    *XLL = xll;
    *UCL = ucl;
    *XNX = xnx;
    *XN2 = xn2;
    *XLL2 = xll2.value();
    *UCL2 = ucl2.value();
  });
}
