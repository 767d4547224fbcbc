// FREQAVG: descriptive statistics of a sample of measurements or of a frequency
// distribution (Sokal and Rohlf 1995, Biometry: grouped data, standard errors of Table
// 6.1, g1 and g2; Stephens 1974 for the critical value of the normality test).
//
// Values v are the measurements (weights 1) or the class values (weights f, the class
// frequencies), each through TRANSG; every statistic is computed in double:
//   n = sum f;  mean = sum f v / n;  s^2 = sum f (v - mean)^2 / (n - 1) (no Sheppard
//   correction);  SE = s / sqrt(n)
//   median: the middle measurement (the mean of the two middle ones for an even n); for a
//     frequency distribution L + (n/2 - F) / f (U - L) in the first class whose cumulative
//     frequency reaches n/2, with class limits halfway between neighbouring class values
//     and the end classes as wide as their neighbours' gaps;  SE = sqrt(pi/2) s / sqrt(n)
//   CV = 100 s / mean;  SE = CV / sqrt(2n) sqrt(1 + 2 (CV/100)^2)
//   G1 = n sum f (v - mean)^3 / ((n-1)(n-2) s^3);  SE = sqrt(6n(n-1) / ((n-2)(n+1)(n+3)))
//   G2 = n(n+1) sum f (v - mean)^4 / ((n-1)(n-2)(n-3) s^4) - 3(n-1)^2 / ((n-2)(n-3));
//     SE = sqrt(24n(n-1)^2 / ((n-3)(n-2)(n+3)(n+5)))
//   limits: statistic -+ t SE, t of n - 1 df (mean, median, CV), or -+ z SE (G1, G2)
//   DMAX against the normal with the sample's mean and s: over the ordered measurements,
//     or over the upper class limits but the last;  critical value at 5 %
//     0.895 / (sqrt(n) - 0.01 + 0.85 / sqrt(n))
//   expected frequency of a class: n times the normal probability between its limits,
//     the end classes open.
#include "FREQAVG.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "engine_frame.h"
#include "stat_tables.h"
#include "transform_codes.h"

namespace {

using vd::R4;

constexpr std::int32_t kMaxRaw = 5000;
constexpr std::int32_t kMaxClasses = 60;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kRule = "(2X,/,2X,68(1H=),/,2X)";

// The means window's texts of the transformations, by code.
constexpr const char* kTransformText[10] = {"Nothing",
                                            "Absolute value",
                                            "Square root",
                                            "Square root (X+0.5)",
                                            "X**2",
                                            "Log-10 X",
                                            "Log-10 (X+1)",
                                            "Arcsin (Square root X) for proportions",
                                            "Arcsin (Square root X) for %",
                                            "Reciprocal of X"};

// The text of what TRANSG does with a code: none from 0 down, the absolute value from 10 up.
const char* transformText(std::int32_t code) { return kTransformText[code <= 0 ? 0 : code >= 10 ? 1 : code]; }

double normalCdf(double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }

// Why no statistic is defined.
enum class Fault { None, NotFinite, BadFrequency, NoObservations, OneClass };

// The values in ascending order with their weights and, for classes, the row each came from.
struct Sample {
  std::vector<double> v, f;
  std::vector<std::int32_t> row;
  double n = 0.0;
};

// A statistic with its standard error and limits, all NaN until defined.
struct Estimate {
  double value = kNaN, se = kNaN, lo = kNaN, hi = kNaN;
};

Estimate withLimits(double value, double se, double deviate) {
  return {value, se, value - deviate * se, value + deviate * se};
}

struct Results {
  double n = kNaN, var = kNaN, sd = kNaN, dmax = kNaN, dcrit = kNaN;
  Estimate mean, median, cv, g1, g2;
  bool equal = false;  // every value with a positive weight the same
  std::array<double, kMaxClasses> upper{}, expected{};  // by the row of the class
};

// Classes: upper limits by position in ascending order, and the lower limit of the first.
void classLimits(const Sample& s, std::vector<double>& upper, double& firstLower) {
  const std::size_t k = s.v.size();
  upper.resize(k);
  for (std::size_t i = 0; i + 1 < k; ++i) upper[i] = (s.v[i] + s.v[i + 1]) / 2.0;
  upper[k - 1] = s.v[k - 1] + (s.v[k - 1] - s.v[k - 2]) / 2.0;
  firstLower = s.v[0] - (s.v[1] - s.v[0]) / 2.0;
}

double groupedMedian(const Sample& s, const std::vector<double>& upper, double firstLower) {
  const double half = s.n / 2.0;
  double below = 0.0;
  for (std::size_t i = 0; i < s.v.size(); ++i) {
    if (below + s.f[i] >= half) {
      const double lower = i == 0 ? firstLower : upper[i - 1];
      return lower + (half - below) / s.f[i] * (upper[i] - lower);
    }
    below += s.f[i];
  }
  return kNaN;
}

double middleValue(const Sample& s) {
  const std::size_t n = s.v.size();
  return n % 2 == 1 ? s.v[n / 2] : (s.v[n / 2 - 1] + s.v[n / 2]) / 2.0;
}

Results analyse(const Sample& s, bool raw, std::int32_t lcl) {
  Results r;
  const double n = s.n;
  r.n = n;
  double sum = 0.0, low = INFINITY, high = -INFINITY;
  for (std::size_t i = 0; i < s.v.size(); ++i) {
    sum += s.f[i] * s.v[i];
    if (s.f[i] > 0.0) {
      low = std::min(low, s.v[i]);
      high = std::max(high, s.v[i]);
    }
  }
  const double mean = sum / n;
  r.equal = low == high;
  double m2 = 0.0, m3 = 0.0, m4 = 0.0;
  if (!r.equal) {
    for (std::size_t i = 0; i < s.v.size(); ++i) {
      const double d = s.v[i] - mean;
      m2 += s.f[i] * d * d;
      m3 += s.f[i] * d * d * d;
      m4 += s.f[i] * d * d * d * d;
    }
  }
  const bool spread = n > 1.0;  // a variance exists
  const double t = vd::TEA2(vd::toInt(n) - 1, lcl);
  const double z = vd::TEA2(1001, lcl);
  if (spread) {
    r.var = m2 / (n - 1.0);
    r.sd = std::sqrt(r.var);
  }
  const double se = r.sd / std::sqrt(n);
  r.mean = withLimits(mean, se, t);

  std::vector<double> upper;
  double firstLower = 0.0;
  if (!raw) classLimits(s, upper, firstLower);
  r.median = withLimits(raw ? middleValue(s) : groupedMedian(s, upper, firstLower), std::sqrt(std::numbers::pi / 2.0) * se, t);

  if (spread && mean != 0.0) {
    const double cv = 100.0 * r.sd / mean;
    r.cv = withLimits(cv, cv / std::sqrt(2.0 * n) * std::sqrt(1.0 + 2.0 * (cv / 100.0) * (cv / 100.0)), t);
  }
  const double sd = r.sd;
  if (n > 2.0) {
    const double g1 = r.equal ? kNaN : n * m3 / ((n - 1.0) * (n - 2.0) * sd * sd * sd);
    r.g1 = withLimits(g1, std::sqrt(6.0 * n * (n - 1.0) / ((n - 2.0) * (n + 1.0) * (n + 3.0))), z);
  }
  if (n > 3.0) {
    const double g2 = r.equal ? kNaN
                              : n * (n + 1.0) * m4 / ((n - 1.0) * (n - 2.0) * (n - 3.0) * sd * sd * sd * sd) -
                                    3.0 * (n - 1.0) * (n - 1.0) / ((n - 2.0) * (n - 3.0));
    r.g2 = withLimits(g2, std::sqrt(24.0 * n * (n - 1.0) * (n - 1.0) / ((n - 3.0) * (n - 2.0) * (n + 3.0) * (n + 5.0))), z);
  }

  r.dcrit = 0.895 / (std::sqrt(n) - 0.01 + 0.85 / std::sqrt(n));
  const bool normal = spread && !r.equal;  // a normal distribution to compare with
  if (raw) {
    if (normal) {
      double d = 0.0;
      for (std::size_t i = 0; i < s.v.size(); ++i) {
        const double p = normalCdf((s.v[i] - mean) / sd);
        d = std::max({d, (static_cast<double>(i) + 1.0) / n - p, p - static_cast<double>(i) / n});
      }
      r.dmax = d;
    }
  } else {
    double cumulative = 0.0, previous = 0.0, d = 0.0;
    const std::size_t k = s.v.size();
    for (std::size_t i = 0; i < k; ++i) {
      cumulative += s.f[i];
      const double p = i + 1 == k ? 1.0 : normalCdf((upper[i] - mean) / sd);
      if (i + 1 < k) d = std::max(d, std::fabs(cumulative / n - p));
      const std::size_t row = static_cast<std::size_t>(s.row[i]);
      r.upper[row] = upper[i];
      r.expected[row] = normal ? n * (p - previous) : kNaN;
      previous = p;
    }
    if (normal) r.dmax = d;
  }
  return r;
}

}  // namespace

VERDALIS_ENGINE_ENTRY FREQAVG(const char* FILEZ, const std::int32_t* ITRANS, const std::int32_t* IDATA,
                              const std::int32_t* N, const float* RAW, float* CLS, float* FRQ, const std::int32_t* K,
                              const std::int32_t* LCL, float* YBAR, float* SYBAR, float* YBARL1, float* YBARL2,
                              float* FMEDN, float* SMED, float* YMEDL1, float* YMEDL2, float* CV, float* SCV, float* CVL1,
                              float* CVL2, float* G1, float* SG1, float* G1L1, float* G1L2, float* G2, float* SG2,
                              float* G2L1, float* G2L2, float* DMAX, float* XCRIT, float* UPPER, float* EXPECT, float* S,
                              float* S2, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Quiet);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    const std::int32_t code = *ITRANS;
    const bool raw = *IDATA == 1;
    const std::int32_t count = raw ? vd::boundedCount(*N, kMaxRaw) : vd::boundedCount(*K, kMaxClasses);

    // The values analysed; the class values go back to the caller transformed.
    Sample sample;
    Fault fault = Fault::None;
    sample.v.resize(static_cast<std::size_t>(count));
    sample.f.assign(static_cast<std::size_t>(count), 1.0);
    sample.row.resize(static_cast<std::size_t>(count));
    std::iota(sample.row.begin(), sample.row.end(), 0);
    for (std::int32_t i = 0; i < count; ++i) {
      const float v = vd::TRANSG(code, raw ? RAW[i] : CLS[i]);
      if (!raw) {
        CLS[i] = v;
        sample.f[static_cast<std::size_t>(i)] = FRQ[i];
        if (!(FRQ[i] >= 0.0f) || !std::isfinite(FRQ[i])) fault = fault == Fault::None ? Fault::BadFrequency : fault;
      }
      if (!std::isfinite(v)) fault = Fault::NotFinite;
      sample.v[static_cast<std::size_t>(i)] = v;
      sample.n += sample.f[static_cast<std::size_t>(i)];
    }
    if (fault == Fault::None && !(sample.n > 0.0)) fault = Fault::NoObservations;
    if (fault == Fault::None && !raw && count < 2) fault = Fault::OneClass;

    Results res;
    res.n = sample.n;
    if (fault == Fault::None) {
      // Ascending values; equal values keep the order of their rows.
      std::sort(sample.row.begin(), sample.row.end(), [&](std::int32_t a, std::int32_t b) {
        return sample.v[a] < sample.v[b] || (sample.v[a] == sample.v[b] && a < b);
      });
      Sample sorted;
      sorted.n = sample.n;
      for (std::int32_t i : sample.row) {
        sorted.v.push_back(sample.v[static_cast<std::size_t>(i)]);
        sorted.f.push_back(sample.f[static_cast<std::size_t>(i)]);
        sorted.row.push_back(i);
      }
      res = analyse(sorted, raw, *LCL);
    } else if (!raw) {
      for (std::int32_t i = 0; i < count; ++i) res.upper[i] = res.expected[i] = kNaN;
    }

    // Everything returned is a 32-bit real; the report prints those values.
    const R4 ybar = res.mean.value, sybar = res.mean.se, ybarl1 = res.mean.lo, ybarl2 = res.mean.hi;
    const R4 fmedn = res.median.value, smed = res.median.se, ymedl1 = res.median.lo, ymedl2 = res.median.hi;
    const R4 cv = res.cv.value, scv = res.cv.se, cvl1 = res.cv.lo, cvl2 = res.cv.hi;
    const R4 g1 = res.g1.value, sg1 = res.g1.se, g1l1 = res.g1.lo, g1l2 = res.g1.hi;
    const R4 g2 = res.g2.value, sg2 = res.g2.se, g2l1 = res.g2.lo, g2l2 = res.g2.hi;
    const R4 dmax = res.dmax, xcrit = res.dcrit, s = res.sd, s2 = res.var;
    std::array<R4, kMaxClasses> upper{}, expected{};
    for (std::int32_t i = 0; i < kMaxClasses; ++i) {
      upper[i] = res.upper[i];
      expected[i] = res.expected[i];
    }

    vd::ReportWriter& out = run.openReport(FILEZ, lenFILEZ);
    out.write(kRule);
    out.write("(2X,'MEANS FOR RAW DATA OR FREQUENCY DISTRIBUTIONS',/,5X,'(Program FREQAVG, Version 7.4)',/,2X,/,2X,'** ',A72)", title);
    out.write(kRule);
    out.write("(5X,'Data: ',A22,5X,'Sample size =',F10.0,/,5X,'Transformation: ',A40)",
              vd::fixedText(raw ? "raw data" : "frequency distribution", 22), res.n, vd::fixedText(transformText(code), 40));
    switch (fault) {
      case Fault::NotFinite:
        out.write("(/,5X,'Some measurements, as transformed, are not finite numbers: no statistic',/,5X,'is defined.')");
        break;
      case Fault::BadFrequency:
        out.write("(/,5X,'A frequency is negative or not a number: no statistic is defined.')");
        break;
      case Fault::NoObservations:
        out.write("(/,5X,'There are no observations: no statistic is defined.')");
        break;
      case Fault::OneClass:
        out.write("(/,5X,'A frequency distribution needs at least 2 classes: no statistic is defined.')");
        break;
      case Fault::None: {
        const char* label = vd::kLevelLabel[vd::levelIndex(*LCL)];
        out.write("(/,5X,'MEAN =',F16.5,4X,'Standard error =',F14.5,/,7X,A4,' confidence limits =',F16.5,' to',F16.5,/,"
                  "5X,'VARIANCE =',F16.5,4X,'Standard deviation =',F14.5)",
                  ybar, sybar, label, ybarl1, ybarl2, s2, s);
        if (!(res.n > 1.0)) {
          out.write("(7X,'(One observation or fewer: the variance and the statistics built on it are',/,8X,'not defined.)')");
        }
        out.write("(/,5X,'MEDIAN =',F16.5,4X,'Standard error =',F14.5,/,7X,A4,' confidence limits =',F16.5,' to',F16.5)",
                  fmedn, smed, label, ymedl1, ymedl2);
        out.write("(/,5X,'COEFFICIENT OF VARIATION (%) =',F12.5,4X,'Standard error =',F12.5,/,7X,A4,' confidence limits =',F16.5,' to',F16.5)",
                  cv, scv, label, cvl1, cvl2);
        if (res.n > 1.0 && res.mean.value == 0.0) {
          out.write("(7X,'(The mean is 0: the coefficient of variation is not defined.)')");
        }
        out.write("(/,5X,'FISHER''S G1 (SKEWNESS) =',F12.5,4X,'Standard error =',F12.5,/,7X,A4,' confidence limits =',F12.5,' to',F12.5,/,"
                  "5X,'FISHER''S G2 (KURTOSIS) =',F12.5,4X,'Standard error =',F12.5,/,7X,A4,' confidence limits =',F12.5,' to',F12.5)",
                  g1, sg1, label, g1l1, g1l2, g2, sg2, label, g2l1, g2l2);
        if (res.n > 1.0 && res.n <= 3.0) {
          out.write("(7X,'(G1 needs more than 2 observations and G2 more than 3: not defined here.)')");
        } else if (res.n > 1.0 && res.equal) {
          out.write("(7X,'(All values are equal: G1, G2 and the test of normality are not defined.)')");
        }
        out.write("(/,5X,'KOLMOGOROV-SMIRNOV TEST OF NORMALITY',/,7X,'DMAX =',F10.5,4X,'Critical value at 5% =',F10.5)", dmax,
                  xcrit);
        if (!std::isnan(dmax)) {
          if (dmax > xcrit) {
            out.write("(7X,'>>>> REJECT the hypothesis of a normal distribution.')");
          } else {
            out.write("(7X,'>>>> ACCEPT the hypothesis of a normal distribution.')");
          }
        }
        out.write("(/,5X,'Notes: t limits for mean, median, CV; normal limits for G1, G2; no Sheppard',/,"
                  "5X,'correction; DMAX critical value for an estimated mean and variance.')");
        if (!raw) {
          out.write("(5X,'The median is interpolated within its class.')");
          out.write("(/,5X,'Class   Measurement   Upper class limit   Observed   Expected',/)");
          for (std::int32_t i = 0; i < count; ++i) {
            out.write("(5X,I5,F14.5,F18.5,F11.0,F11.1)", i + 1, CLS[i], upper[i], FRQ[i], expected[i]);
          }
        }
        break;
      }
    }
    out.write(kRule);

    *YBAR = ybar.value();
    *SYBAR = sybar.value();
    *YBARL1 = ybarl1.value();
    *YBARL2 = ybarl2.value();
    *FMEDN = fmedn.value();
    *SMED = smed.value();
    *YMEDL1 = ymedl1.value();
    *YMEDL2 = ymedl2.value();
    *CV = cv.value();
    *SCV = scv.value();
    *CVL1 = cvl1.value();
    *CVL2 = cvl2.value();
    *G1 = g1.value();
    *SG1 = sg1.value();
    *G1L1 = g1l1.value();
    *G1L2 = g1l2.value();
    *G2 = g2.value();
    *SG2 = sg2.value();
    *G2L1 = g2l1.value();
    *G2L2 = g2l2.value();
    *DMAX = dmax.value();
    *XCRIT = xcrit.value();
    *S = s.value();
    *S2 = s2.value();
    for (std::int32_t i = 0; i < kMaxClasses; ++i) {
      UPPER[i] = upper[i].value();
      EXPECT[i] = expected[i].value();
    }
  });
}
