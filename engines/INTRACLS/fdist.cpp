/*
 * Computes percentiles of the F distribution: the value f below which a share P of F(M, N) lies.
 * FINV answers directly where it uses a closed form; otherwise it turns a normal- or t-based first
 * guess into a beta variable, has BINV refine it and converts the result back. BINV steps by the
 * gap between the wanted probability and DBETAI, divided by the density from BETA. The beta
 * parameters arrive as half the degrees of freedom, and the recurrences in DLBETA and BETA count
 * on such whole or half-whole values.
 */
#include "fdist.h"

#include <algorithm>
#include <cmath>

#include "checked_math.h"
#include "real32.h"

namespace vd::intracls {

namespace {

// pi to twelve significant digits, as these routines have always carried it.
constexpr double kPi = 3.14159265359;

// Relative precision and smallest magnitude the incomplete beta series work to.
constexpr double kEps = 1.19237E-07;
constexpr double kSml = 2.93941E-37;
const double kAlnEps = std::log(kEps);
const double kAlnSml = std::log(kSml);

// Tolerance of the tests for the half-whole and whole parameters.
constexpr double kTol = 0.0001;
bool near(double v, double target) { return std::fabs(v - target) < kTol; }

// Nearest whole number, halves away from zero.
double nint(double x) { return std::round(x); }

void message(ReportWriter& out, const char* layout) { out.write(layout); }

}  // namespace

// Rational approximation to the normal quantile, worked in the smaller tail with the sign put back
// last: P = 0.05 and P = 0.95 both use q = 0.05 and give about -1.645 and 1.645.
double ZINV(double P) {
  const double q = P > 0.5 ? 1.0 - P : P;
  const double t = vd::csqrt(-2.0 * vd::clog(q));
  const double z = t - (2.515517 + 0.802853 * t + 0.010328 * t * t) /
                           (1.0 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
  return P <= 0.5 ? -z : z;
}

double TINIT(std::int32_t N, double P) {
  const double z = ZINV(P);
  const double n = N;
  return z + z * (z * z + 1.0) / (4.0 * n) + z * (3.0 + z * z * (16.0 + 5.0 * z * z)) / (96.0 * n * n);
}

// Divides by M - 1 and N - 1, so neither may be 1. From 3 upwards a is at most 1 and lambda at
// least -0.5, which keeps the root's argument at 1.5 or more.
double FINIT(std::int32_t M, std::int32_t N, double P) {
  const double z = ZINV(P);
  const double m1 = 1.0 / (M - 1.0), n1 = 1.0 / (N - 1.0);
  const double a = m1 + n1;
  const double b = m1 - n1;
  const double lambda = (z * z - 3.0) / 6.0;
  const double w2 = z * a * vd::csqrt(2.0 / a + lambda) - 2.0 * b * (lambda + 5.0 / 6.0 - a / 3.0);
  return std::exp(w2);
}

// Log of the complete beta function, from r = Gamma(a+b) / (Gamma(a) Gamma(b)). Steps of 1 bring a
// parameter down to 1 or 0.5: for 2 and 1.5, r grows to 2.5, then 7.5, and the root-of-pi factors
// leave 3.75.
double DLBETA(double A, double B) {
  double a = std::max(A, B);
  double b = std::min(A, B);
  double r = 1.0;
  const double sqrtPi = std::sqrt(kPi);
  if (a <= 60.0) {
    while (a > 1.0001) {
      a -= 1.0;
      r = r * (a + b) / a;
    }
    while (b > 1.0001) {
      b -= 1.0;
      r = r * (a + b) / b;
    }
    if (near(a + b, 1.5)) r = r * 0.5 * sqrtPi;
    if (near(a, 0.5)) r /= sqrtPi;
    if (near(b, 0.5)) r /= sqrtPi;
  } else if (b <= 60.0) {
    while (b > 1.0001) {
      b -= 1.0;
      r = r * (a + b) / b;
    }
    if (near(b, 0.5)) r /= sqrtPi;
    // Stirling's formula stands in for Gamma(a+b) / Gamma(a). That ratio is near sqrt(a) for b =
    // 0.5 but near a for b = 1, hence the second root below.
    r = std::exp(a * vd::clog((a + b) / a) + vd::clog(r) - b) * vd::csqrt(a);
    if (near(b, 1.0)) r *= vd::csqrt(a + b);
  } else {
    r = std::exp(a * vd::clog((a + b) / a) + b * vd::clog((a + b) / b)) * vd::csqrt(a * b / ((a + b) * kPi * 2.0));
  }
  return -vd::clog(r);
}

// Beta density at X. Exchanging the parameters together with x and y leaves it unchanged. For A =
// 2, B = 1 a single step gives r = 2x.
double BETA(double X, double A, double B) {
  double a = A, b = B, x = X, y = 1.0 - X;
  if (A < B) {
    std::swap(a, b);
    std::swap(x, y);
  }
  double r = 1.0;
  if (a <= 60.0) {
    while (a > 1.0001) {
      a -= 1.0;
      r = r * x * (a + b) / a;
    }
    while (b > 1.0001) {
      b -= 1.0;
      r = r * y * (a + b) / b;
    }
    if (near(a + b, 1.5)) r = r * 0.5 * std::sqrt(kPi);
    if (near(a, 0.5)) r /= vd::csqrt(kPi * x);
    if (near(b, 0.5)) r /= vd::csqrt(kPi * y);
  } else if (b <= 60.0) {
    while (b > 1.0001) {
      b -= 1.0;
      r = r * y * (a + b) / b;
    }
    if (near(b, 0.5)) r /= vd::csqrt(kPi * y);
    r = std::exp((vd::clog(r) - b) + (a - 0.5) * vd::clog((a + b - 1.0) * x / (a - 1.0)) + b * vd::clog(a + b - 1.0)) /
        vd::csqrt(x);
  } else {
    r = std::exp((a - 0.5) * vd::clog((a + b - 1.0) * x / (a - 1.0)) + (b - 0.5) * vd::clog((a + b - 1.0) * y / (b - 1.0)) -
                 1.0) *
        vd::csqrt((a + b - 1.0) / (2.0 * kPi * x * y));
  }
  return r;
}

// Regularized incomplete beta integral I_X(PIN, QIN). Where the series would converge slowly it
// works on 1 - I_(1-X)(QIN, PIN) instead.
double DBETAI(double X, double PIN, double QIN) {
  double y = X, p = PIN, q = QIN;
  if (!((q <= p && X < 0.8) || X < 0.2)) {
    y = 1.0 - X;
    p = QIN;
    q = PIN;
  }
  // This detects every exchange: y equals X only at 0.5, and with equal parameters the branch
  // above is not taken there.
  const bool swapped = y != X || p != PIN;

  if ((p + q) * y / (p + 1.0) < kEps) {
    // Only the leading term counts.
    const double xb = p * vd::clog(std::max(y, kSml)) - vd::clog(p) - DLBETA(p, q);
    double result = xb > kAlnSml && y != 0.0 ? std::exp(xb) : 0.0;
    if (swapped) result = 1.0 - result;
    return result;
  }

  // The infinite sum; it ends after its first term when q is a whole number (ps = 1).
  double ps = q - std::trunc(q);
  // Rounding halves away from zero matters: a fraction of 0.5 rounds to 1 and is kept, while 0
  // becomes 1.
  if (nint(ps) == 0.0) ps = 1.0;
  double xb = p * vd::clog(y) - DLBETA(ps, p) - vd::clog(p);
  double result = 0.0;
  if (xb >= kAlnSml) {
    result = std::exp(xb);
    double term = result * p;
    if (ps != 1.0) {
      const std::int32_t n = vd::toInt(R4(std::max(kAlnEps / vd::clog(y), 4.0)));
      for (std::int32_t i = 1; i <= n; ++i) {
        term = term * (i - ps) * y / i;
        result += term / (p + i);
      }
    }
  }

  // The finite sum, scaled by powers of kSml so that no term underflows.
  if (q > 1.0) {
    xb = p * vd::clog(y) + q * vd::clog(1.0 - y) - DLBETA(p, q) - vd::clog(q);
    // ib counts the factors of kSml held back from term. With xb = -200 and kAlnSml near -84.1, ib
    // is 2 and term starts at about exp(-31.8); terms are added only once ib is down to 0.
    std::int32_t ib = vd::toInt(R4(std::max(xb / kAlnSml, 0.0)));
    double term = std::exp(xb - ib * kAlnSml);
    const double c = 1.0 / (1.0 - y);
    // Ratio of the first term to the starting value. Above 1 the terms may still be growing, so
    // the early exit is barred.
    const double p1 = q * c / (p + q - 1.0);
    double finsum = 0.0;
    std::int32_t n = vd::toInt(q);
    // The sum takes q down to ps, which is two steps for q = 3 (ps = 1) and for q = 2.5 (ps =
    // 0.5).
    if (nint(q) == n) --n;  // q a whole number
    for (std::int32_t i = 1; i <= n; ++i) {
      if (p1 <= 1.0 && term / kEps <= finsum) break;
      term = (q - i + 1.0) * c * term / (p + q - i);
      if (nint(term) > 1.0) {
        --ib;
        term *= kSml;
      }
      if (ib == 0) finsum += term;
    }
    result += finsum;
  }

  if (swapped) result = 1.0 - result;
  return std::clamp(result, 0.0, 1.0);
}

// Solves I_x(A, B) = P for x from the guess VAPP, in at most two passes. Returns -1 after a
// message if the series carries x out of (0, 1).
double BINV(double A, double B, double VAPP, double P, ReportWriter& out) {
  // Coefficients of the series, D[i][j] for i = 2..20, j = 0..18; a pass reads only
  // entries it wrote before.
  double D[21][19] = {};
  double x = VAPP;
  double xOld = 0.0;
  for (int pass = 0;; ++pass) {
    if (std::fabs((x - xOld) / x) < 0.001 || pass == 2) return x;
    xOld = x;
    // The Newton step; the series below adds the higher-order corrections to it.
    const double d = (P - DBETAI(x, A, B)) / BETA(x, A, B);
    const double u = 1.0 - x;
    double c1 = d * (B - 1.0) / u;
    double c2 = d * (1.0 - A) / x;
    D[2][0] = c1 + c2;
    double term = d * D[2][0] / 2.0;
    x = x + d + term;
    // The limit on k is tied to the size of D: k = 20 writes D[2][18], the last column.
    for (int k = 3; !(std::fabs(term / x) <= 1E-08 || k > 20); ++k) {
      c1 = (k - 2) * d * c1 / u;
      c2 = (2 - k) * d * c2 / x;
      D[2][k - 2] = c1 + c2;
      // m must rise, because each entry reads D[m - 1][k - m + 1], written just before for the
      // same k.
      for (int m = 3; m <= k - 1; ++m) {
        double s = D[2][0] * D[m - 1][k - m];
        double binom = 1.0;
        for (int j = 1; j <= k - m; ++j) {
          // Runs through the binomial coefficients of k - m: 3, 3, 1 when k - m is 3.
          binom = binom * (k - m - j + 1) / j;
          s += binom * D[2][j] * D[m - 1][k - m - j];
        }
        D[m][k - m] = s + D[m - 1][k - m + 1] / (m - 1);
      }
      D[k][0] = D[2][0] * D[k - 1][0] + D[k - 1][1] / (k - 1);
      term = D[k][0] * d / k;
      x += term;
      if (x <= 0.0 || x >= 1.0) {
        message(out, "(3X,'ERROR in SUBROUTINE BINV - SERIES DIVERGES',/)");
        return -1.0;
      }
    }
  }
}

double FINV(std::int32_t M, std::int32_t N, double P, ReportWriter& out) {
  if (P <= 0.0 || P >= 1.0) {
    if (P == 0.0) return 0.0;
    message(out, "(3X,'ERROR: PROBABILITY P IS OUT OF RANGE',/)");
    return -1.0;
  }
  if (M <= 0 || N <= 0) {
    message(out, "(3X,'ERROR: A Degrees of Freedom PARAMETER IS NEGATIVE',/)");
    return -1.0;
  }
  const double m = M, n = N;
  double f0;
  // The order of the cases matters: a parameter of 1 must be caught before the closed forms for 2,
  // which hold here for a partner of 2 or more.
  if (M > 2 && N > 2) {
    f0 = FINIT(M, N, P);
  } else if (M == 1 && N == 1) {
    const double t = std::tan(kPi * P / 2.0);
    return t * t;
  } else if (M == 1) {
    // F(1, N) is the square of a t variable, so the share P lies between -t and t and each tail
    // holds (1 - P) / 2; the sign of t drops out.
    const double t = TINIT(N, (1.0 - P) / 2.0);
    f0 = t * t;
  } else if (N == 1) {
    // 1/F is then F(1, M), so small f means large t and the two tails together hold P.
    const double t = TINIT(M, P / 2.0);
    f0 = 1.0 / (t * t);
  } else if (M == 2) {
    const double y = std::pow(1.0 - P, 2.0 / n);
    return n * (1.0 - y) / (2.0 * y);
  } else {
    // For M = 4 and P = 0.25, y = 0.5 and the result is 0.5.
    const double y = std::pow(P, 2.0 / m);
    return 2.0 * y / (m * (1.0 - y));
  }
  // Pr(F <= f) = P is I_x(N/2, M/2) = 1 - P at x = N / (M f + N).
  const double x0 = n / (m * f0 + n);
  const double y = BINV(n / 2.0, m / 2.0, x0, 1.0 - P, out);
  return (1.0 - y) * n / (y * m);
}

}  // namespace vd::intracls
