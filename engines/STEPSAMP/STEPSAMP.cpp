// STEPSAMP: sequential sampling plans.
//
// Plans 1 to 4 are sequential probability ratio tests between a lower critical value of
// the parameter, H(1), and an upper one, H(2): two parallel decision lines
// Y = H0 + B N and Y = H1 + B N for the accumulated total Y after N samples, their values
// at five sample sizes, and the expected number of samples before a decision at several
// values of the parameter. Alpha is the risk of deciding for H(2) when H(1) holds, beta
// that of deciding for H(1) when H(2) holds (Wald 1947): with C = ln((1 - alpha)/beta)
// and D = ln((1 - beta)/alpha), every plan's lower line lies at -C and its upper line at
// D on the scale of the log likelihood ratio. The expected sample sizes are Wald's
// approximation, at the critical values, between them and beyond, through the operating
// characteristic.
// Plan 5 is the sequential Schnabel estimate (Goodman and Chapman models, 95 % limits),
// plan 6 Iwao's plan for quadrat counts with the stopping rule (Eq. 9.48).
//
// Every named working value and every argument is a 32-bit real (R4), each expression
// evaluated in double and rounded when stored. Logarithms, roots and powers follow the
// sampling-design domain rule (root or logarithm of the magnitude after a notice).
#include "STEPSAMP.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine_frame.h"

namespace {

using vd::R4;

constexpr int kSamples = stepsamp::kMaxSamples;
constexpr int kPoints = stepsamp::kMaxPoints;
constexpr int kLine = stepsamp::kLinePoints;

// Sample sizes at which the decision lines are tabulated.
constexpr float kLineSampleSizes[kLine] = {0.0f, 10.0f, 50.0f, 100.0f, 300.0f};

// Plan 6: normal deviates and their squares by level (vd::levelIndex: any code but 2 and 3
// is 90 %).
constexpr R4 kDeviate[3] = {1.645, 1.96, 2.576};
constexpr R4 kSquaredDeviate[3] = {2.71, 4.0, 6.64};

// Plan 6 tabulates this many points.
constexpr int kIwaoPoints = 25;

constexpr const char* kRule = "(2X,68(1H=))";

// Plans 1 to 4: what they read and what they leave in the arguments.
struct Sprt {
  R4 al, be, ss, xk;       // inputs
  R4 x0, x1;               // critical values; plan 4 replaces them
  R4 c, d;                 // ln((1 - alpha)/beta), ln((1 - beta)/alpha)
  R4 z;                    // Z, working storage
  R4 h0, b, h1;            // the decision lines
  R4 y[kLine], yy[kLine];  // the lines at the tabulated sample sizes
  R4 x3, x4, x5;           // further parameter values of the expected-sample-size table
  R4 xn1, xn2, xn3, xn4, xn5;
};

// A (parameter value, expected sample size) pair of group A.
struct Pair {
  R4 parameter, size;
};

void writeLines(vd::ReportWriter& out, const char* layout, const Sprt& s) { out.write(layout, s.h0, s.b, s.h1, s.b); }

// Group P: the two lines at the tabulated sample sizes, one record each.
void writePoints(vd::ReportWriter& out, Sprt& s) {
  std::vector<vd::Item> items;
  items.reserve(3 * kLine);
  for (int i = 0; i < kLine; ++i) {
    const double n = kLineSampleSizes[i];
    s.y[i] = s.b * n + s.h0;
    s.yy[i] = s.b * n + s.h1;
    items.insert(items.end(), {vd::Item(kLineSampleSizes[i]), vd::Item(s.y[i]), vd::Item(s.yy[i])});
  }
  out.writeItems("(/,3X,'Some Points on the two lines -',/,5X,'Sample Size',5X,'Lower Line Y',5X,'Upper Line Y',/,1(5X,F10.0,2F15.5))",
                 items);
}

// Group A: the expected sample sizes, one record per pair.
template <std::size_t N>
void writeExpected(vd::ReportWriter& out, const std::array<Pair, N>& pairs) {
  std::vector<vd::Item> items;
  items.reserve(2 * N);
  for (const Pair& p : pairs) items.insert(items.end(), {vd::Item(p.parameter), vd::Item(p.size)});
  out.writeItems("(/,2X,'Expected Sample Size before a Decision is reached ','-',/,1(3X,'When Parameter =',F12.4,', n will average',F12.1))",
                 items);
}

// Wald's operating characteristic at the auxiliary value h: the probability of deciding
// for H(1), L = (A^h - 1)/(A^h - B^h) with ln A = D and ln B = -C. h = 1 is H(1)
// (L = 1 - alpha), h = -1 is H(2) (L = beta), h = 0 the parameter at the slope of the
// lines (L = D/(C + D)). Written so that a large |h| neither overflows nor cancels.
double operatingCharacteristic(double h, double c, double d) {
  if (h == 0.0) return d / (c + d);
  if (h > 0.0) return std::expm1(-h * d) / std::expm1(-h * (c + d));
  return std::exp(h * c) * std::expm1(h * d) / std::expm1(h * (c + d));
}

// What each plan's observations are, for the expected sample size at any parameter
// value: the parameter at which h is Wald's auxiliary value (it falls as h grows and is
// the slope of the lines at h = 0), the variance of one observation at a parameter value,
// and the parameter's range.
struct Observations {
  double (*parameterAt)(const Sprt& s, double h);
  double (*variance)(const Sprt& s, double t);
  double lowest, highest;
};

// The h at which the plan's parameter is t (bisection: the parameter falls as h grows).
double auxiliaryValue(const Sprt& s, const Observations& o, double t) {
  double lo = -1.0, hi = 1.0;
  for (int i = 0; i < 64 && !(o.parameterAt(s, lo) >= t); ++i) lo *= 2.0;
  for (int i = 0; i < 64 && !(o.parameterAt(s, hi) <= t); ++i) hi *= 2.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    if (o.parameterAt(s, mid) > t)
      lo = mid;
    else
      hi = mid;
  }
  return 0.5 * (lo + hi);
}

// Wald's approximation of the expected number of samples before a decision when the
// parameter is t: (L H0 + (1 - L) H1)/(t - B) in the plan's accumulated total, with the
// operating characteristic L at t; at the slope itself, where that is 0/0, its limit
// -H0 H1 / variance. At the ends of the parameter's range the decision is certain.
double expectedSize(const Sprt& s, const Observations& o, double t) {
  const double h0 = s.h0, h1 = s.h1, b = s.b;
  if (t <= o.lowest) return h0 / (t - b);
  if (t >= o.highest) return h1 / (t - b);
  const double h = t == b ? 0.0 : auxiliaryValue(s, o, t);
  if (std::fabs(h) < 1e-7) return -h0 * h1 / o.variance(s, b);
  const double l = operatingCharacteristic(h, s.c, s.d);
  return (l * h0 + (1.0 - l) * h1) / (t - b);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Means of a normal distribution with known variance SS. Accumulated measurements Y
// reach the upper line (decide for H(2)) at ln((1 - beta)/alpha) of the likelihood ratio,
// the lower line (decide for H(1)) at ln(beta/(1 - alpha)).
void meansPlan(vd::ReportWriter& out, const std::string& title, Sprt& s) {
  s.b = (s.x0 + s.x1) / 2.0;
  s.h0 = s.ss * s.c / (s.x0 - s.x1);
  s.h1 = s.ss * s.d / (s.x1 - s.x0);
  out.write(kRule);
  out.write("(2X,'RAW DATA INPUT :',/,/,5X,'** ',A72,/,5X,'Alpha = ',F5.3,'   Beta = ',F5.3,/,5X,' Critical Lower Value for H(1) =',F10.3,/,5X,' Critical Upper Value for H(2) =',F10.3,/,5X,' Variance of measurements =',F12.4,/,2X)",
            title, s.al, s.be, s.x0, s.x1, s.ss);
  writeLines(out, "(2X,'* MEANS FROM A NORMAL DISTRIBUTION',/,/,5X,'Lower Sequential Line:  Y =',F15.5,' + ',F15.5,' N',/,5X,'Upper Line:  Y =',F15.5,' + ',F15.5,' N')", s);
  writePoints(out, s);
  static constexpr Observations kMeans{
      [](const Sprt& p, double h) { return static_cast<double>(p.b) - h * (p.x1 - p.x0) / 2.0; },
      [](const Sprt& p, double) { return static_cast<double>(p.ss); }, -kInfinity, kInfinity};
  s.x3 = (s.x0 + s.x1) / 2.0;
  s.xn1 = expectedSize(s, kMeans, s.x0);
  s.xn2 = expectedSize(s, kMeans, s.x1);
  s.xn3 = expectedSize(s, kMeans, s.x3);
  writeExpected(out, std::array<Pair, 3>{{{s.x0, s.xn1}, {s.x1, s.xn2}, {s.x3, s.xn3}}});
}

// Variances of a normal distribution; Y is the accumulated sum of squares (of deviations
// from the known mean), one square per sample.
void variancesPlan(vd::ReportWriter& out, const std::string& title, Sprt& s) {
  s.z = 1.0 / s.x0 - 1.0 / s.x1;
  s.b = vd::clog(s.x1 / s.x0) / s.z;
  s.h0 = -2.0 * s.c / s.z;
  s.h1 = 2.0 * s.d / s.z;
  out.write(kRule);
  out.write("(2X,'RAW DATA INPUT - VARIANCES :',/,/,5X,'** ',A72,/,5X,'Alpha = ',F5.3,'   Beta = ',F5.3,/,5X,' Critical Lower Value for variance for H(1) =',F12.4,/,5X,' Critical Upper Value for variance for H(2) =',F12.4,/,2X)",
            title, s.al, s.be, s.x0, s.x1);
  writeLines(out, "(2X,'* VARIANCES FROM A NORMAL DISTRIBUTION',/,2X,/,5X,'Lower Sequential Line:  Y =',F15.5,' + ',F15.5,' N',/,5X,'Upper Line:  Y =',F15.5,' + ',F15.5,' N')", s);
  out.write("(7X,'* NOTE - Y axis is Accumulated Sum of Squares.')");
  writePoints(out, s);
  // A square of a normal deviate: mean the variance v, variance 2 v^2; at h the variance
  // is (1 - (v1/v2)^h)/(h G).
  static constexpr Observations kVariances{
      [](const Sprt& p, double h) {
        if (h == 0.0) return static_cast<double>(p.b);
        return -std::expm1(h * std::log(static_cast<double>(p.x0) / p.x1)) / (h * p.z);
      },
      [](const Sprt&, double t) { return 2.0 * t * t; }, 0.0, kInfinity};
  s.x3 = s.b;
  s.xn1 = expectedSize(s, kVariances, s.x0);
  s.xn2 = expectedSize(s, kVariances, s.x1);
  s.xn3 = expectedSize(s, kVariances, s.x3);
  writeExpected(out, std::array<Pair, 3>{{{s.x0, s.xn1}, {s.x1, s.xn2}, {s.x3, s.xn3}}});
}

constexpr const char* kLines34 =
    "(2X,/,5X,'Lower Sequential Line:  Y =',F15.5,' + ',F15.5,' N',/,5X,'Upper Line:  Y =',F15.5,' + ',F15.5,' N')";

// The expected sample sizes of plans 3 and 4, from the lowest parameter value to the
// highest: 0, the two critical values with their midpoint between them, and `above`, a
// value above the upper one.
void writeFivePairs(vd::ReportWriter& out, Sprt& s, const Observations& o, double above) {
  s.x5 = 0.0;
  s.x3 = (s.x0 + s.x1) / 2.0;
  s.x4 = above;
  s.xn5 = expectedSize(s, o, s.x5);
  s.xn1 = expectedSize(s, o, s.x0);
  s.xn3 = expectedSize(s, o, s.x3);
  s.xn2 = expectedSize(s, o, s.x1);
  s.xn4 = expectedSize(s, o, s.x4);
  writeExpected(out, std::array<Pair, 5>{{{s.x5, s.xn5}, {s.x0, s.xn1}, {s.x3, s.xn3}, {s.x1, s.xn2}, {s.x4, s.xn4}}});
}

// Proportions of a binomial distribution; Y is the accumulated number of X-type
// individuals.
void proportionsPlan(vd::ReportWriter& out, const std::string& title, Sprt& s) {
  const R4 q0 = 1.0 - s.x0;
  const R4 q1 = 1.0 - s.x1;
  s.z = vd::clog(s.x1 * q0 / (s.x0 * q1));
  s.b = vd::clog(q0 / q1) / s.z;
  s.h0 = -s.c / s.z;
  s.h1 = s.d / s.z;
  out.write(kRule);
  out.write("(2X,'RAW DATA INPUT - PROPORTIONS :',/,/,5X,'** ',A72,/,5X,'Alpha = ',F5.3,'   Beta = ',F5.3,/,5X,' Critical Lower Value for proportions for H(1) =',F10.3,/,5X,' Critical Upper Value for proportions for H(2) =',F10.3,/,2X)",
            title, s.al, s.be, s.x0, s.x1);
  out.write("(2X,'PROPORTIONS FROM BINOMIAL DISTRIBUTION')");
  writeLines(out, kLines34, s);
  out.write("(7X,'NOTE - Y axis is Accumulated No. of X-type ','individuals.')");
  writePoints(out, s);
  // One individual, X-type or not: at h the proportion is
  // (1 - (q2/q1)^h)/((p2/p1)^h - (q2/q1)^h).
  static constexpr Observations kProportions{
      [](const Sprt& p, double h) {
        if (h == 0.0) return static_cast<double>(p.b);
        const double z1 = std::log(static_cast<double>(p.x1) / p.x0);
        const double z2 = std::log((1.0 - p.x1) / (1.0 - p.x0));
        if (h > 0.0) return -std::expm1(h * z2) / (std::expm1(h * z1) - std::expm1(h * z2));
        return std::expm1(-h * z2) / std::expm1(h * (z1 - z2));
      },
      [](const Sprt&, double t) { return t * (1.0 - t); }, 0.0, 1.0};
  writeFivePairs(out, s, kProportions, 1.0);
}

// Counts of a negative binomial distribution with exponent k; Y is the accumulated
// count.
void countsPlan(vd::ReportWriter& out, const std::string& title, Sprt& s) {
  const R4 p0 = s.x0 / s.xk;
  const R4 p1 = s.x1 / s.xk;
  const R4 g = vd::clog((1.0 + p1) / (1.0 + p0));
  s.z = vd::clog((p1 * p0 + p1) / (p1 * p0 + p0));
  s.b = s.xk * g / s.z;
  s.h0 = -s.c / s.z;
  s.h1 = s.d / s.z;
  out.write(kRule);
  out.write("(2X,'RAW DATA INPUT - NEGATIVE BINOMIAL :',/,/,5X,'** ',A72,/,5X,'Alpha = ',F5.3,'   Beta = ',F5.3,/,5X,' Critical Lower Value for mean for H(1) =',F10.3,/,5X,' Critical Upper Value for mean for H(2) =',F10.3,/,5X,' Negative binomial exponent k =',F12.4,/,2X)",
            title, s.al, s.be, s.x0, s.x1, s.xk);
  out.write("(2X,'COUNTS FROM A NEGATIVE BINOMIAL DISTRIBUTION')");
  writeLines(out, kLines34, s);
  out.write("(7X,'NOTE - Y-axis is Accumulated Counts')");
  writePoints(out, s);
  // One count: at h the mean is k (1 - z1^h)/(z2^h - 1) with z1 = (1 + m1/k)/(1 + m2/k)
  // and z2 = m2 (1 + m1/k)/(m1 (1 + m2/k)) (ln z2 is Z); the variance is m + m^2/k.
  static constexpr Observations kCounts{
      [](const Sprt& p, double h) {
        if (h == 0.0) return static_cast<double>(p.b);
        const double k = p.xk;
        const double lz1 = std::log((1.0 + p.x0 / k) / (1.0 + p.x1 / k));
        const double lz2 = p.z;
        return -k * std::expm1(h * lz1) / std::expm1(h * lz2);
      },
      [](const Sprt& p, double t) { return t + t * t / p.xk; }, 0.0, kInfinity};
  writeFivePairs(out, s, kCounts, 2.0 * s.x1);
}

// Sum of marked animals at large, held to the 32-bit range.
std::int32_t addSaturating(std::int32_t a, std::int32_t b) {
  const std::int64_t s = static_cast<std::int64_t>(a) + b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(s, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

struct SchnabelArgs {
  const float* SR;
  const float* CT;
  const float* RT;
  float* UT;
  float* Z;
  std::int32_t* J;
  float *XN1, *X4, *X5, *XN1C, *X4C, *X5C;
  std::int32_t* ISRT;
};

// Sequential Schnabel estimate: samples are taken until the recaptures reach SR. Both
// models divide by the recaptures obtained by then (R, which the last sample may take
// past SR), and their limits are at 95 %. A series that never reaches SR gives no
// estimate: the report says so and the estimates return 0.
void schnabelPlan(vd::ReportWriter& out, const std::string& title, const SchnabelArgs& a) {
  const double sr = *a.SR;
  std::int32_t mt[kSamples + 1];
  mt[0] = 0;
  R4 sct = 0.0, srt = 0.0, scm = 0.0;
  int taken = 0;
  bool reached = false;
  for (int t = 0; t < kSamples; ++t) {
    const R4 ut = static_cast<double>(a.CT[t]) - a.RT[t];
    a.UT[t] = ut.value();
    sct += a.CT[t];
    srt += a.RT[t];
    taken = t + 1;
    mt[t + 1] = addSaturating(mt[t], vd::toInt(ut));
    scm += static_cast<double>(a.CT[t]) * mt[t];
    if (srt >= sr) {  // a NaN total never ends the series
      reached = true;
      break;
    }
  }
  if (!reached)
    out.write("(2X,/,2X,'Total Number of Recaptures (',F10.1,') does not ',/,4X,'exceed the Predetermined Number of Recaptures needed (',F10.1,')!!',/,4X,'You need to collect more samples.',/,2X)",
              srt, *a.SR);
  *a.ISRT = vd::toInt(srt);
  out.write("(/,2X,'RAW DATA FOR SCHNABEL INPUT:',/,/,2X,'** ',A72,/,/,2X,'Sample    No. Caught','   No. Marked     No. Accidental Deaths')",
            title);
  for (int t = 0; t < taken; ++t) out.write("(2X,I4,3F13.0)", std::int32_t{t + 1}, a.CT[t], a.RT[t], a.UT[t]);
  *a.J = taken;
  if (!reached) {
    for (float* estimate : {a.XN1, a.X4, a.X5, a.XN1C, a.X4C, a.X5C}) *estimate = 0.0f;
    return;
  }
  out.write("(2X,'SEQUENTIAL SCHNABEL ESTIMATES',/,2X,/,2X,'You exceeded the predetermined No. of Recaptures ','in Sample ',I3,/,/,3X,'Goodman Model:')",
            *a.J);

  // Goodman model (Eq. 9.37, limits Eq. 9.39), with R the recaptures obtained.
  const double r = srt;
  const R4 xn1 = sct * sct / (2.0 * r);
  const double s = vd::csqrt(4.0 * r - 1.0);
  const R4 z = (s + 1.96) * (s + 1.96);
  const R4 z1 = (s - 1.96) * (s - 1.96);
  const R4 x4 = 2.0 * sct * sct / z;
  const R4 x5 = 2.0 * sct * sct / z1;
  *a.Z = z.value();
  *a.XN1 = xn1.value();
  *a.X4 = x4.value();
  *a.X5 = x5.value();
  out.write("(6X,'Population Estimate =',F15.0,'    (Eq. 9.37)',/,6X,'Lower 95% Confidence Limit =',F20.0,/,6X,'Upper 95% Confidence Limit =',F20.0,'    (Eq. 9.39)')",
            xn1, x4, x5);

  // Chapman model (Eq. 9.41, limits Eq. 9.42).
  const R4 xn1c = scm / r;
  const R4 x4c = 4.0 * scm / z;
  const R4 x5c = 4.0 * scm / z1;
  *a.XN1C = xn1c.value();
  *a.X4C = x4c.value();
  *a.X5C = x5c.value();
  out.write("(/,3X,'Chapman Model:')");
  out.write("(6X,'Population Estimate =',F15.0,'    (Eq. 9.41)',/,6X,'Lower 95% Confidence Limit =',F20.0,/,6X,'Upper 95% Confidence Limit =',F20.0,'    (Eq. 9.42)')",
            xn1c, x4c, x5c);
}

struct IwaoArgs {
  std::int32_t LCL;
  float B8, A8, X8, Z;
  float *B, *X0, *XN5, *XMAXSS, *XN1, *XN2, *X4, *X5, *NAX, *AY, *AYY;
  std::int32_t* J;
};

// Iwao's plan: lines m(o) n -+ z sqrt(n var(m(o))) at 25 sample sizes, the variance from
// Taylor's power law, and the maximum sample size of the stopping rule (Eq. 9.48).
void iwaoPlan(vd::ReportWriter& out, const std::string& title, const IwaoArgs& a) {
  const int lv = vd::levelIndex(a.LCL);
  *a.B = a.B8;
  *a.X0 = a.X8;
  const R4 xzero = a.X8;
  const R4 varz = a.A8 * vd::cpow(xzero, a.B8);
  *a.XN5 = varz.value();
  // Step between tabulated sample sizes; an undefined variance takes the smallest.
  const int inter = varz > 300.0 ? 20 : varz > 200.0 ? 10 : varz > 100.0 ? 5 : 3;
  out.write("(/,3X,'IWAO',1H','S GENERAL MODEL FOR QUADRAT COUNTS',/,4X,' (See Chapter 9, Section 9.4.3)',/,/,2X,' ** ',A72,/,/,4X,'Taylor',1H','s Power ','Law: Slope (b) = ',F9.4,', y-intercept = ',F9.4)",
            title, a.B8, a.A8);
  out.write("(/,3X,'Critical Mean Density level (m(o)) = ',F9.4)", xzero);
  std::int32_t j = 0;
  out.write("(/,3X,'Points along Sequential Lines',/,3X,'Sample Size',3X,'Lower Y Value',3X,'Upper Y Value',/)");
  R4 x5 = *a.X5, x4 = *a.X4, upper = *a.XN1, lower = *a.XN2;
  for (std::int32_t i = 1; i <= 1000; i += inter) {
    ++j;
    if (j > kIwaoPoints) break;
    x5 = i;
    x4 = vd::csqrt(x5 * varz);
    upper = x5 * xzero + kDeviate[lv] * x4;
    lower = x5 * xzero - kDeviate[lv] * x4;
    a.NAX[j - 1] = static_cast<float>(i);
    a.AY[j - 1] = lower.value();
    a.AYY[j - 1] = upper.value();
    out.write("(3X,I6,F20.0,F20.0)", i, lower, upper);
  }
  *a.J = j;
  *a.X5 = x5.value();
  *a.X4 = x4.value();
  *a.XN1 = upper.value();
  *a.XN2 = lower.value();
  const double z = a.Z;
  const R4 xn5 = kSquaredDeviate[lv] / (z * z) * varz;
  *a.XN5 = xn5.value();
  *a.XMAXSS = x5.value();
  out.write("(/,5X,'(NOTE - These Sequential Lines not necessarily ','linear)',/,/,3X,'Maximum Sample Size (Stopping Rule) =',F12.1,'    (Eq. 9.48)',/,6X,'(For width of confidence interval for H(0) =',F12.4,' )',/,6X,'at ',A4,' confidence level.')",
            xn5, a.Z, vd::kLevelLabel[lv]);
}

}  // namespace

VERDALIS_ENGINE_ENTRY STEPSAMP(const char* FILEZ, const std::int32_t* ITYPE, const float* AL, const float* BE,
                               const std::int32_t* LCL, const float* XONE, const float* XTWO, const float* SS,
                               const float* SR, const float* CT, const float* RT, float* UT, const float* B8,
                               const float* A8, const float* XK, const float* X8, float* Z, float* XMAXSS, float* H0,
                               float* B, float* H1, float* X, float* Y, float* YY, float* XN1, float* X3, float* XN2,
                               float* XN3, float* XN4, float* XN5, std::int32_t* J, float* X4, float* X5, float* XN1C,
                               float* X4C, float* X5C, float* NAX, float* AY, float* AYY, float* X0, float* X1,
                               std::int32_t* ISRT, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT) {
  vd::runEngine([&](vd::EngineRun& run) {
    vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
    const std::string title = vd::studyTitle(FMT, lenFMT);
    *ISRT = 0;
    std::copy(kLineSampleSizes, kLineSampleSizes + kLine, X);
    std::fill(NAX, NAX + kPoints, 0.0f);
    std::fill(AY, AY + kPoints, 0.0f);
    std::fill(AYY, AYY + kPoints, 0.0f);

    vd::ReportWriter& out = run.openReport(FILEZ, std::min(lenFILEZ, std::int32_t{255}));
    out.write(kRule);
    out.write("(2X,'SEQUENTIAL SAMPLING',/,3X,' (Program STEPSAMP, ','Version 7.1)')");

    const std::int32_t plan = *ITYPE;
    if (plan == 5) {
      schnabelPlan(out, title, {SR, CT, RT, UT, Z, J, XN1, X4, X5, XN1C, X4C, X5C, ISRT});
    } else if (plan == 6) {
      iwaoPlan(out, title, {*LCL, *B8, *A8, *X8, *Z, B, X0, XN5, XMAXSS, XN1, XN2, X4, X5, NAX, AY, AYY, J});
    } else {
      Sprt s{};
      s.al = *AL;
      s.be = *BE;
      s.ss = *SS;
      s.xk = *XK;
      s.z = *Z;
      s.x3 = *X3;
      s.x4 = *X4;
      s.x5 = *X5;
      s.xn1 = *XN1;
      s.xn2 = *XN2;
      s.xn3 = *XN3;
      s.xn4 = *XN4;
      s.xn5 = *XN5;
      s.c = vd::clog((1.0 - s.al) / s.be);
      s.d = vd::clog((1.0 - s.be) / s.al);
      s.x0 = *XONE;
      s.x1 = *XTWO;
      switch (plan) {
        case 2: variancesPlan(out, title, s); break;
        case 3: proportionsPlan(out, title, s); break;
        case 4: countsPlan(out, title, s); break;
        default: meansPlan(out, title, s); break;
      }
      *Z = s.z.value();
      *H0 = s.h0.value();
      *B = s.b.value();
      *H1 = s.h1.value();
      for (int i = 0; i < kLine; ++i) {
        Y[i] = s.y[i].value();
        YY[i] = s.yy[i].value();
      }
      *XN1 = s.xn1.value();
      *X3 = s.x3.value();
      *XN2 = s.xn2.value();
      *XN3 = s.xn3.value();
      *XN4 = s.xn4.value();
      *XN5 = s.xn5.value();
      *X4 = s.x4.value();
      *X5 = s.x5.value();
      *X0 = s.x0.value();
      *X1 = s.x1.value();
    }
    out.write(kRule);
  });
}
