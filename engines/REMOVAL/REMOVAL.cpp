// REMOVAL: catch-effort estimates of the size of an exploited population.
//
// Leslie model: catch per unit effort falls linearly with the catch already taken,
//   Y(j) = K (N0 - CC(j)),  K = catchability, N0 = population at time 1.
// Ricker model: log10 of catch per unit effort falls linearly with the effort already
// spent. Data, sums and the Leslie results are 64-bit; the Ricker size with its standard
// error and limits and the small-sample limits are 32-bit values.
#include "REMOVAL.h"

#include <algorithm>
#include <cmath>

#include "engine_frame.h"
#include "stat_tables.h"

namespace {

constexpr int kMaxSamples = 200;

// Normal deviates by level (vd::levelIndex: any code but 2 and 3 is 90 %).
constexpr double kNormalDeviate[3] = {1.645, 1.96, 2.576};

// The number of samples: XN rounded to the nearest whole number, kept within the arrays.
int sampleCount(double xn) {
  if (!(xn > 0.0)) return 0;
  if (xn >= kMaxSamples) return kMaxSamples;
  return static_cast<int>(std::lround(xn));
}

// The sums of a straight-line fit of y on x over n samples, the means taken over `count`
// (the number of samples as passed, unrounded): the sum of y, the means, the centred
// cross-product sum(x - xbar) y and the centred sum of squares sum(x - xbar)^2.
struct LineSums {
  double sy, xbar, ybar, sxy, sxx;
};

LineSums lineSums(const double* x, const double* y, int n, double count) {
  double sx = 0.0, sy = 0.0;
  for (int j = 0; j < n; ++j) {
    sy += y[j];
    sx += x[j];
  }
  LineSums s{sy, sx / count, sy / count, 0.0, 0.0};
  for (int j = 0; j < n; ++j) {
    s.sxy += (x[j] - s.xbar) * y[j];
    s.sxx += (x[j] - s.xbar) * (x[j] - s.xbar);
  }
  return s;
}

// Logarithms of catch per unit effort; lives with the library.
double g_logCpue[kMaxSamples];

constexpr const char* kRule = "(2X,68(1H=))";

}  // namespace

VERDALIS_ENGINE_ENTRY REMOVAL(const char* FILEZ, const float* XN, const double* C, const double* F,
                              const std::int32_t* LCL, const std::int32_t* ITTT, double* C3, double* PN,
                              double* SEN, double* XLL, double* UCL, float* XLL2, float* UCL2, double* H2,
                              float* PN2, float* SEN2, float* XLL3, float* UCL3, double* Y, double* CC,
                              double* FF, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    const std::string title = vd::studyTitle(FMT, lenFMT);
    double* z = g_logCpue;
    std::fill(Y, Y + kMaxSamples, 0.0);
    std::fill(CC, CC + kMaxSamples, 0.0);
    std::fill(FF, FF + kMaxSamples, 0.0);
    std::fill(z, z + kMaxSamples, 0.0);
    const double xn = *XN;  // n in the formulas: unrounded
    const int n = sampleCount(xn);
    const int lv = vd::levelIndex(*LCL);
    const char* level = vd::kLevelLabel[lv];
    const double zdev = kNormalDeviate[lv];

    vd::ReportWriter& out = run.openReport(FILEZ, std::min(lenFILEZ, std::int32_t{255}));
    out.write(kRule);
    out.write("(2X,'ESTIMATION OF POPULATION SIZE FROM CATCH-EFFORT',' MODELS',/,2X,'  (Program REMOVAL, Version 7.2)',/,2X)");

    // Catch per unit effort and the accumulated catch and effort before each sample.
    for (int j = 0; j < n; ++j) {
      Y[j] = C[j] / F[j];
      z[j] = vd::clog10(Y[j]);
      if (j > 0) {
        CC[j] = CC[j - 1] + C[j - 1];
        FF[j] = FF[j - 1] + F[j - 1];
      }
    }

    // Leslie regression of Y on CC (Eq. 3.9, 3.10).
    const LineSums leslie = lineSums(CC, Y, n, xn);
    const double ybar = leslie.ybar;
    const double kbar = leslie.xbar;
    const double a = leslie.sxy;
    const double d = leslie.sxx;
    *C3 = -a / d;
    *PN = ybar / *C3 + kbar;
    double rss = 0.0;
    for (int j = 0; j < n; ++j) {
      const double r = Y[j] - (*PN - CC[j]) * *C3;
      rss += r * r;
    }
    const double s2 = rss / (xn - 2.0);
    // Standard error of N (Eq. 3.11) and the large-sample limits.
    const double v = s2 / (*C3 * *C3) * (1.0 / xn + (*PN - kbar) * (*PN - kbar) / d);
    *SEN = vd::csqrt(v);
    *UCL = *PN + *SEN * zdev;
    *XLL = *PN - *SEN * zdev;
    const std::int32_t idf = n - 2;

    if (*C3 <= 0.0) {
      out.write("(2X,68(1H*),/,2X,'SLOPE OF CATCH-EFFORT REGRESSION IS NOT ','NEGATIVE!',/,3X,'Impossible to estimate population size.',/,2X,68(1H*))");
      out.write(kRule);
      return;
    }
    out.write(kRule);
    out.write("(1X,'** ',A72)", title);
    out.write("(3X,'LESLIE REGRESSION MODEL',/,4X,'CATCHABILITY =',F15.7,19X,'(Eq. 3.9)    N =',I5,/,4X,'POPULATION SIZE AT TIME 1 =',F18.2,'   (Eq. 3.10)',/,6X,'S.E. OF N =',F16.4,' (Large sample assumed)',' (Eq. 3.11)',/,6X,A4,' CONFIDENCE LIMITS =',F18.1,' to ',F18.2,' (pg.164)')",
              *C3, std::int32_t{n}, *PN, *SEN, level, *XLL, *UCL);
    out.write(kRule);

    // Small-sample limits: the roots in N of the Student t bound on the Leslie line.
    if (*ITTT != 2) {
      const double t = vd::TEA2(idf, *LCL);
      if (t >= 0.5) {
        const double tt = t * t;
        const double e = *C3 * *C3 - tt * s2 / d;
        const double g = ybar * ybar - tt * s2 / xn;
        const double b = -2.0 * ybar * *C3;
        const double d2 = -b / (2.0 * e);
        double disc = b * b - 4.0 * e * g;
        if (disc < 0.0) disc = 0.0;
        const double d3 = std::sqrt(disc) / (2.0 * e);
        const vd::R4 upper = kbar + d2 + d3;
        const vd::R4 lower = kbar + d2 - d3;
        *UCL2 = upper.value();
        *XLL2 = lower.value();
        if (upper < lower) {
          out.write("(3X,/,3X,'Unreliable confidence limits due to unreliable ','variance estimate.')");
        } else {
          out.write("(2X,'Small-Sample ',A4,' Confidence Limits',/,4X,'Lower Confidence Limit =',F18.2,/,4X,'Upper Confidence Limit =',F18.2,/,2X)",
                    level, lower, upper);
        }
      }
    }
    out.write(kRule);

    // Ricker regression of log10 Y on FF.
    const LineSums ricker = lineSums(FF, z, n, xn);
    double szz = 0.0;
    for (int j = 0; j < n; ++j) szz += z[j] * z[j];
    const double sz = ricker.sy;
    const double ebar = ricker.xbar;
    const double zm = ricker.ybar;
    const double ar = ricker.sxy;
    const double dr = ricker.sxx;
    const double h = ar / dr;
    *H2 = 1.0 - std::pow(10.0, h);  // Eq. 3.12
    if (*H2 <= 0.0) {
      out.write("(2X,68(1H*),/,2X,'SLOPE OF RICKER CATCH-EFFORT REGRESSION IS',' NOT NEGATIVE!',/,3X,'Impossible to estimate population size.',/,2X,68(1H*))");
      out.write(kRule);
      return;
    }
    vd::R4 pn2 = zm - h * ebar - vd::clog10(*H2);  // Eq. 3.13, exponent first
    pn2 = std::pow(10.0, static_cast<double>(pn2));
    // Residual variance about the Ricker line.
    double s2r = ((szz - sz * sz / xn) - ar * ar / dr) / (xn - 2.0);
    if (s2r < 0.0) s2r = 0.0;  // a straight line can leave a rounding residue below 0
    // Variance of N by the delta method: ln N = ln 10 (zm - h ebar) - ln K, so the variances
    // of the base-10 line's mean and slope enter multiplied by (ln 10)^2.
    const double vk = s2r * (1.0 - *H2) * (1.0 - *H2) / dr;
    const double w = ebar / (1.0 - *H2) - 1.0 / *H2;
    const double ln10 = std::log(10.0);
    const double vn = static_cast<double>(pn2) * pn2 * ln10 * ln10 * (s2r / xn + vk * w * w);
    const vd::R4 sen2 = vd::csqrt(vn);
    const vd::R4 ucl3 = pn2 + sen2 * zdev;
    const vd::R4 xll3 = pn2 - sen2 * zdev;
    *PN2 = pn2.value();
    *SEN2 = sen2.value();
    *UCL3 = ucl3.value();
    *XLL3 = xll3.value();
    out.write("(2X,'RICKER SEMI-LOG REGRESSION MODEL',/,4X,'CATCHABILITY',' K =',F15.7,14X,'   (from Eq. 3.12)',/,4X,'POPULATION SIZE AT TIME 1 =',F18.2,'   (from Eq. 3.13)',/,7X,'S.E. OF N =',F16.4,/,7X,A4,' CONFIDENCE LIMITS =',F18.2,' to ',F18.2,/,/,2X,'* Plot data to check linear assumption !',/,2X)",
              *H2, pn2, sen2, level, xll3, ucl3);
    out.write(kRule);
  });
}
