// POWTRANS: Box-Cox transformation. The log-likelihood is maximised over the power by
// successive parabolic interpolation from the powers -3, 0 and 3.
#include "POWTRANS.h"

#include <cmath>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxValues = 9000;
constexpr std::int32_t kMaxTry = 100;
constexpr float kTol = 0.001f;
constexpr float kHalfChi = 1.92051f;  // half the 95 % chi-square on one degree of freedom

// The data and the sums that do not depend on the power.
struct Sample {
  const float* y;
  const float* f;  // weights, or null for weight 1
  std::int32_t n;
  double fn;       // total weight
  double ybar;     // weighted mean
  double q1, q2;   // -(n - 1)/2 and ((n - 1)/n) sum w ln y
};

// The Box-Cox log-likelihood at three powers in one pass over the data. One centring
// constant, from the middle power, serves all three.
void BCSUM(const Sample& s, double lamm, double lam0, double lamp, double& lm, double& l0, double& lp) {
  const double lambda[3] = {lamm, lam0, lamp};
  const double c = lam0 == 0.0 ? vd::clog(s.ybar) : (vd::cpow(s.ybar, lam0) - 1.0) / lam0;
  double sz[3] = {0.0, 0.0, 0.0}, szz[3] = {0.0, 0.0, 0.0};
  for (std::int32_t i = 0; i < s.n; ++i) {
    const double w = s.f == nullptr ? 1.0 : static_cast<double>(s.f[i]);
    const double y = s.y[i];
    for (int k = 0; k < 3; ++k) {
      const double z = lambda[k] == 0.0 ? vd::clog(y) - c : (vd::cpow(y, lambda[k]) - 1.0) / lambda[k] - c;
      sz[k] += w * z;
      szz[k] += w * z * z;
    }
  }
  double l[3];
  for (int k = 0; k < 3; ++k) {
    double s2 = (szz[k] - sz[k] * sz[k] / s.fn) / (s.fn - 1.0);
    if (s2 <= 0.0) s2 = 1.0e-30;
    l[k] = s.q1 * vd::clog(s2) + (lambda[k] - 1.0) * s.q2;
  }
  lm = l[0];
  l0 = l[1];
  lp = l[2];
}

}  // namespace

VERDALIS_ENGINE_ENTRY POWTRANS(const char* FILEZ, std::int32_t* IF8, std::int32_t* N, float* Y, float* F,
                               std::int32_t* IKON, float* XKONST, double* LAM0, double* L1, double* L2, double* L0,
                               float* X, float* YY, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write("(2X,75(1H=))");
    out.write("(/,3X,'Box-Cox Transformation','  (Program POWTRANS, Version 7.1)',/,2X)");

    const std::int32_t n = vd::boundedCount(*N, kMaxValues);
    const bool frequencies = *IF8 >= 2;  // class weights
    if (*IKON != 2)
      for (std::int32_t i = 0; i < n; ++i) Y[i] = R4(static_cast<double>(Y[i]) + *XKONST).value();

    double sly = 0.0;
    R4 ybar = 0.0, fn = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
      const double w = frequencies ? static_cast<double>(F[i]) : 1.0;
      sly += w * vd::clog(Y[i]);
      ybar += w * Y[i];
      fn += w;
    }
    Sample s{Y, frequencies ? F : nullptr, n, fn, 0.0, 0.0, 0.0};
    s.q1 = -(s.fn - 1.0) / 2.0;
    s.q2 = ((s.fn - 1.0) / s.fn) * sly;
    ybar /= s.fn;
    s.ybar = ybar;

    // The search: each new bracket is centred on the last vertex, half-width 1.5 steps.
    double lamm = -3.0, lam0 = 0.0, lamp = 3.0, lm = 0.0, l0 = 0.0, lp = 0.0;
    for (std::int32_t itry = 1;; ++itry) {
      BCSUM(s, lamm, lam0, lamp, lm, l0, lp);
      const double next = lam0 + ((lm - lp) / (2.0 * (lm + lp - 2.0 * l0))) * (lamp - lam0);
      const R4 dellam = std::fabs(next - lam0);
      lam0 = next;
      if (itry > kMaxTry || dellam <= kTol) break;
      lamm = next - 1.5 * dellam;
      lamp = next + 1.5 * dellam;
    }

    // Limits where the parabola through the estimate and its neighbours at +-1 lies
    // HCHI below the maximum.
    lamm = lam0 - 1.0;
    lamp = lam0 + 1.0;
    BCSUM(s, lamm, lam0, lamp, lm, l0, lp);
    const R4 d = vd::csqrt((lp - lm) * (lp - lm) - 8.0 * kHalfChi * (lm + lp - 2.0 * l0));
    const double k = 2.0 * (lm + lp - 2.0 * l0);
    const double h = lam0 - lamm;
    const double l1 = lam0 + (d + lm - lp) * h / k;
    const double l2 = lam0 + (lm - lp - d) * h / k;

    out.write("(2X,75(1H=))");
    out.write("(1X,'** ',A72,' **')", title);
    out.write(
        "(2X,/,' * Box-Cox Transformation: LAMBDA   =',F12.5,/,'    95% Confidence Limits of lambda =',F12.5,' to ',"
        "F12.5,/,'    Likelihood Function Value       =',G19.10)",
        lam0, l1, l2, l0);
    out.write("(2X,75(1H=))");
    out.write("(3X,'Box-Cox Transformation Function',/,5X,'Lambda',5X,'Likelihood Function Value')");
    for (int i = 1; i <= 20; ++i) {
      const double lambda = -4.5 + 0.5 * i;
      double side1 = 0.0, at = 0.0, side2 = 0.0;
      BCSUM(s, lamm, lambda, lamp, side1, at, side2);
      X[i - 1] = R4(lambda).value();
      YY[i - 1] = R4(at).value();
      out.write("(3X,F7.3,5X,F9.2)", X[i - 1], YY[i - 1]);
    }
    out.write("(2X,75(1H=))");
    out.write("(5X,'* RAW DATA AS INPUT *')");
    if (frequencies) {
      out.write("(5X,' Measurement     Frequency ')");
      for (std::int32_t i = 0; i < n; ++i) out.write("(5X,F10.2,F13.1)", Y[i], F[i]);
    } else {
      out.write("(5X,'Observation #     Measurement')");
      for (std::int32_t i = 0; i < n; ++i) out.write("(15X,I4,F23.3)", i + 1, Y[i]);
    }
    *LAM0 = lam0;
    *L1 = l1;
    *L2 = l2;
    *L0 = l0;
  });
}
