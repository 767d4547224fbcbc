// PROPLIM: binomial confidence limits.
//
// Infinite population (Clopper and Pearson 1934): the lower limit is the p at which
// P(X >= x | n, p) = alpha/2, the upper limit the p at which P(X <= x | n, p) = alpha/2
// (0 for x = 0, 1 for x = n), X binomial.
// Finite population of N (exact, inverting the hypergeometric; Buonaccorsi 1987): a number
// M of the population with the attribute is kept when P(X >= x | M) > alpha/2 and
// P(X <= x | M) > alpha/2, X hypergeometric (N, M, n); the limits are the least and the
// greatest M kept, over N.
//
// Both tails are monotone in p and in M, so each limit is found by bisection: over p, and
// over the whole numbers M, in about log2(N) steps whatever the size of N. A tail is summed
// from x away from the mode, its first term from Loader's saddle-point form of the
// probability (accurate for any n, however large), the next ones by the ratio of
// successive terms, until a term no longer counts; when the distribution is so wide that
// the sum would run over more than some tens of thousands of terms (beyond what 32-bit
// counts hold exactly), the normal approximation with continuity correction is used.
#include "PROPLIM.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";
constexpr double kHalfAlpha[3] = {0.05, 0.025, 0.005};

// Tails of distributions with a larger standard deviation are taken from the normal
// approximation: exact sums would need about 9 terms per unit of it.
constexpr double kExactSd = 4096.0;
// A term smaller than this share of the sum so far no longer counts.
constexpr double kNegligible = 1e-17;

// log(n!) - log(sqrt(2 pi n) (n/e)^n), the error of Stirling's formula, n > 0.
double stirlingError(double n) {
  constexpr double s0 = 1.0 / 12, s1 = 1.0 / 360, s2 = 1.0 / 1260, s3 = 1.0 / 1680, s4 = 1.0 / 1188;
  if (n <= 15.0) return std::lgamma(n + 1.0) - (n + 0.5) * std::log(n) + n - 0.5 * std::log(2.0 * std::numbers::pi);
  const double nn = n * n;
  if (n > 500.0) return (s0 - s1 / nn) / n;
  if (n > 80.0) return (s0 - (s1 - s2 / nn) / nn) / n;
  if (n > 35.0) return (s0 - (s1 - (s2 - s3 / nn) / nn) / nn) / n;
  return (s0 - (s1 - (s2 - (s3 - s4 / nn) / nn) / nn) / nn) / n;
}

// x log(x / m) + m - x, without the cancellation of that form when x is close to m.
double deviance(double x, double m) {
  if (std::fabs(x - m) < 0.1 * (x + m)) {
    const double v = (x - m) / (x + m);
    const double v2 = v * v;
    double s = (x - m) * v;
    double ej = 2.0 * x * v;
    for (int j = 1; j < 1000; ++j) {
      ej *= v2;
      const double next = s + ej / (2 * j + 1);
      if (next == s) break;
      s = next;
    }
    return s;
  }
  return x * std::log(x / m) + m - x;
}

// P(X = x) for X binomial (n, p), q = 1 - p given separately; x and n whole numbers
// (Loader 2000).
double binomialTerm(double x, double n, double p, double q) {
  if (x < 0.0 || x > n) return 0.0;
  if (p == 0.0) return x == 0.0 ? 1.0 : 0.0;
  if (q == 0.0) return x == n ? 1.0 : 0.0;
  if (x == 0.0) {
    if (n == 0.0) return 1.0;
    return std::exp(p < 0.1 ? -deviance(n, n * q) - n * p : n * std::log(q));
  }
  if (x == n) return std::exp(q < 0.1 ? -deviance(n, n * p) - n * q : n * std::log(p));
  const double lc = stirlingError(n) - stirlingError(x) - stirlingError(n - x) - deviance(x, n * p) - deviance(n - x, n * q);
  const double lf = std::log(2.0 * std::numbers::pi) + std::log(x) + std::log1p(-x / n);
  return std::exp(lc - 0.5 * lf);
}

// P(X = x) for X hypergeometric: n drawn from m with the attribute and b without.
double hypergeometricTerm(double x, double m, double b, double n) {
  if (x < 0.0 || x > m || n - x < 0.0 || n - x > b) return 0.0;
  const double total = m + b;
  if (n == 0.0) return x == 0.0 ? 1.0 : 0.0;
  const double p = n / total, q = (total - n) / total;
  return binomialTerm(x, m, p, q) * binomialTerm(n - x, b, p, q) / binomialTerm(n, total, p, q);
}

double normalUpper(double z) { return 0.5 * std::erfc(z / std::numbers::sqrt2); }

// Sum of `first` and the terms after it, each the one before times ratio(k) as k steps
// by `step` from `from`, until a term no longer counts or k leaves lo..hi.
template <class Ratio>
double tailSum(double first, double from, double step, double lo, double hi, Ratio ratio) {
  double term = first, sum = first;
  for (double k = from; term > sum * kNegligible;) {
    const double next = k + step;
    if (next < lo || next > hi) break;
    term *= ratio(k);
    sum += term;
    k = next;
  }
  return sum;
}

// X binomial (n, p): the number with the attribute in a sample of n.
struct Binomial {
  double n, p, q;
  Binomial(double n_, double p_) : n(n_), p(p_), q(1.0 - p_) {}
  double lo() const { return p >= 1.0 ? n : 0.0; }
  double hi() const { return p <= 0.0 ? 0.0 : n; }
  double mean() const { return n * p; }
  double sd() const { return std::sqrt(n * p * q); }
  double term(double k) const { return binomialTerm(k, n, p, q); }
  double up(double k) const { return (n - k) / (k + 1.0) * (p / q); }       // term(k + 1) / term(k)
  double down(double k) const { return k / (n - k + 1.0) * (q / p); }       // term(k - 1) / term(k)
};

// X hypergeometric: the number with the attribute among n drawn from N that hold M.
struct Hypergeometric {
  double N, M, n, b;
  Hypergeometric(double N_, double M_, double n_) : N(N_), M(M_), n(n_), b(N_ - M_) {}
  double lo() const { return std::fmax(0.0, n - b); }
  double hi() const { return std::fmin(n, M); }
  double mean() const { return n * M / N; }
  double sd() const { return N > 1.0 ? std::sqrt(mean() * (b / N) * ((N - n) / (N - 1.0))) : 0.0; }
  double term(double k) const { return hypergeometricTerm(k, M, b, n); }
  double up(double k) const { return (M - k) * (n - k) / ((k + 1.0) * (b - n + k + 1.0)); }
  double down(double k) const { return k * (b - n + k) / ((M - k + 1.0) * (n - k + 1.0)); }
};

// P(X >= x). The tail summed runs from x away from the mean, so its terms fall.
template <class D>
double atLeast(const D& d, double x) {
  const double lo = d.lo(), hi = d.hi(), mean = d.mean(), sd = d.sd();
  if (x <= lo) return 1.0;
  if (x > hi) return 0.0;
  if (sd > kExactSd) return normalUpper((x - 0.5 - mean) / sd);
  if (x > mean) return tailSum(d.term(x), x, 1.0, lo, hi, [&](double k) { return d.up(k); });
  return 1.0 - tailSum(d.term(x - 1.0), x - 1.0, -1.0, lo, hi, [&](double k) { return d.down(k); });
}

// P(X <= x).
template <class D>
double atMost(const D& d, double x) {
  const double lo = d.lo(), hi = d.hi(), mean = d.mean(), sd = d.sd();
  if (x < lo) return 0.0;
  if (x >= hi) return 1.0;
  if (sd > kExactSd) return normalUpper((mean - x - 0.5) / sd);
  if (x < mean) return tailSum(d.term(x), x, -1.0, lo, hi, [&](double k) { return d.down(k); });
  return 1.0 - tailSum(d.term(x + 1.0), x + 1.0, 1.0, lo, hi, [&](double k) { return d.up(k); });
}

// Bisection between a p where keep(p) is false and one where it is true (either may be
// the larger), to the full precision of doubles relative to the limit.
template <class Keep>
double bisect(double no, double yes, Keep keep) {
  for (int i = 0; i < 400; ++i) {
    const double mid = no + (yes - no) / 2.0;
    if (mid == no || mid == yes || std::fabs(yes - no) <= 1e-16 * std::fmax(std::fabs(no), std::fabs(yes))) break;
    (keep(mid) ? yes : no) = mid;
  }
  return no + (yes - no) / 2.0;
}

// Clopper-Pearson limits, 0 < x (lower) and x < n (upper). Each tail passes the level
// between x/n and the end of 0..1 on its side.
double binomialLowerLimit(double x, double n, double halfAlpha) {
  return bisect(0.0, x / n, [&](double p) { return atLeast(Binomial(n, p), x) > halfAlpha; });
}
double binomialUpperLimit(double x, double n, double halfAlpha) {
  return bisect(1.0, x / n, [&](double p) { return atMost(Binomial(n, p), x) > halfAlpha; });
}

// Over the whole numbers M in x .. N - n + x (where both tails are positive): the least M
// with P(X >= x | M) above halfAlpha (that tail rises with M and is 1 at the top), and the
// greatest with P(X <= x | M) above it (that tail falls with M and is 1 at the bottom).
double leastPopulationCount(double x, double n, double N, double halfAlpha) {
  double no = x, yes = N - n + x;
  const auto keep = [&](double M) { return atLeast(Hypergeometric(N, M, n), x) > halfAlpha; };
  if (keep(no)) return no;
  while (yes - no > 1.0) {
    const double mid = std::floor(no + (yes - no) / 2.0);
    if (mid <= no || mid >= yes) break;
    (keep(mid) ? yes : no) = mid;
  }
  return yes;
}
double greatestPopulationCount(double x, double n, double N, double halfAlpha) {
  double yes = x, no = N - n + x;
  const auto keep = [&](double M) { return atMost(Hypergeometric(N, M, n), x) > halfAlpha; };
  if (keep(no)) return no;
  while (no - yes > 1.0) {
    const double mid = std::floor(yes + (no - yes) / 2.0);
    if (mid <= yes || mid >= no) break;
    (keep(mid) ? yes : no) = mid;
  }
  return yes;
}

}  // namespace

VERDALIS_ENGINE_ENTRY PROPLIM(const std::int32_t* LCL, const float* X, const float* YN, const std::int32_t* IPOP,
                              float* P, float* XLL, float* XUL, float* TN, float* XLL2, float* XUL2, const char* FILEZ,
                              std::int32_t lenFILEZ) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const int level = vd::levelIndex(*LCL);
    const double halfAlpha = kHalfAlpha[level];
    const double x = std::round(static_cast<double>(*X));
    const double n = std::round(static_cast<double>(*YN));
    const bool finite = *IPOP == 1;
    const double N = std::round(static_cast<double>(*TN));

    const bool sampleOk = std::isfinite(n) && n >= 1.0 && x >= 0.0 && x <= n;
    const bool populationOk = sampleOk && std::isfinite(N) && N >= n;

    R4 p = kNaN, xll = kNaN, xul = kNaN, xll2 = 0.0, xul2 = 0.0;
    double mLow = kNaN, mHigh = kNaN;
    if (sampleOk) {
      p = x / n;
      xll = x == 0.0 ? 0.0 : binomialLowerLimit(x, n, halfAlpha);
      xul = x == n ? 1.0 : binomialUpperLimit(x, n, halfAlpha);
    }
    if (finite) {
      xll2 = xul2 = kNaN;
      if (populationOk) {
        mLow = leastPopulationCount(x, n, N, halfAlpha);
        mHigh = greatestPopulationCount(x, n, N, halfAlpha);
        xll2 = mLow / N;
        xul2 = mHigh / N;
      }
    }

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'BINOMIAL CONFIDENCE LIMITS',/,5X,'(Program PROPLIM, Version 7.4)',/,2X)");
    out.write("(5X,'Sample size (n) =',F12.0,/,5X,'Number with the attribute (x) =',F12.0,/,5X,'Observed proportion (x/n) =',F12.5)",
              n, x, p);
    const char* label = vd::kLevelLabel[level];
    if (sampleOk) {
      out.write("(/,5X,'Infinite population (exact Clopper-Pearson limits):',/,7X,A4,' Confidence Limits =',F10.5,' to',F10.5)",
                label, xll, xul);
    } else {
      out.write("(/,5X,'No limits: the sample size must be at least 1 and the number with the',/,"
                "5X,'attribute from 0 to the sample size.')");
    }
    if (finite && populationOk) {
      out.write("(/,5X,'Finite population of',F12.0,' (exact hypergeometric limits):',/,7X,A4,' Confidence Limits =',F10.5,' to',F10.5,"
                "/,7X,'(',I10,' to',I10,' individuals with the attribute)')",
                N, label, xll2, xul2, mLow, mHigh);
    } else if (finite && sampleOk) {
      out.write("(/,5X,'No limits for the finite population: its size must be at least the sample size.')");
    }
    out.write(kRule);

    *P = p.value();
    *XLL = xll.value();
    *XUL = xul.value();
    *XLL2 = xll2.value();
    *XUL2 = xul2.value();
  });
}
