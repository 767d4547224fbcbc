// STEPSAMP: sequential sampling plans.
//
// Plans 1 to 4 are sequential probability ratio tests between a lower critical value of
// the parameter, H(1), and an upper one, H(2): two parallel decision lines
// Y = H0 + B N and Y = H1 + B N for the accumulated total Y after N samples, their values
// at five sample sizes, and the expected number of samples before a decision at several
// values of the parameter. With C = ln((1 - alpha)/beta) and D = ln((1 - beta)/alpha),
// plans 1 and 2 build the lower intercept from D and the upper from C, plans 3 and 4 the
// lower from C and the upper from D; this is how the method is defined here.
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

// Plan 6 tabulates this many points; plan 4 this many steps of its characteristic.
constexpr int kIwaoPoints = 25;
constexpr int kOcSteps = 6;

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

// Means of a normal distribution with known variance SS.
void meansPlan(vd::ReportWriter& out, const std::string& title, Sprt& s) {
  s.b = (s.x0 + s.x1) / 2.0;
  s.h0 = s.ss * s.d / (s.x0 - s.x1);
  s.h1 = s.ss * s.c / (s.x1 - s.x0);
  out.write(kRule);
  out.write("(2X,'RAW DATA INPUT :',/,/,5X,'** ',A72,/,5X,'Alpha = ',F5.3,'   Beta = ',F5.3,/,5X,' Critical Lower Value for H(1) =',F10.3,/,5X,' Critical Upper Value for H(2) =',F10.3,/,5X,' Variance of measurements =',F12.4,/,2X)",
            title, s.al, s.be, s.x0, s.x1, s.ss);
  writeLines(out, "(2X,'* MEANS FROM A NORMAL DISTRIBUTION',/,/,5X,'Lower Sequential Line:  Y =',F15.5,' + ',F15.5,' N',/,5X,'Upper Line:  Y =',F15.5,' + ',F15.5,' N')", s);
  writePoints(out, s);
  // The denominators are the difference of the two critical values.
  s.xn1 = ((1.0 - s.al) * (s.h0 - s.h1) + s.h1) / (s.x0 - s.x1);
  s.xn2 = (s.be * (s.h0 - s.h1) + s.h1) / (s.x1 - s.x0);
  s.xn3 = -s.h0 * s.h1 / s.ss;
  s.x3 = (s.x0 + s.x1) / 2.0;
  writeExpected(out, std::array<Pair, 3>{{{s.x0, s.xn1}, {s.x1, s.xn2}, {s.x3, s.xn3}}});
}

// Variances of a normal distribution; Y is the accumulated sum of squares.
void variancesPlan(vd::ReportWriter& out, const std::string& title, Sprt& s) {
  s.z = 1.0 / s.x0 - 1.0 / s.x1;
  s.b = vd::clog(s.x1 / s.x0) / s.z;
  s.h0 = -2.0 * s.d / s.z;
  s.h1 = 2.0 * s.c / s.z;
  out.write(kRule);
  out.write("(2X,'RAW DATA INPUT - VARIANCES :',/,/,5X,'** ',A72,/,5X,'Alpha = ',F5.3,'   Beta = ',F5.3,/,5X,' Critical Lower Value for variance for H(1) =',F12.4,/,5X,' Critical Upper Value for variance for H(2) =',F12.4,/,2X)",
            title, s.al, s.be, s.x0, s.x1);
  writeLines(out, "(2X,'* VARIANCES FROM A NORMAL DISTRIBUTION',/,2X,/,5X,'Lower Sequential Line:  Y =',F15.5,' + ',F15.5,' N',/,5X,'Upper Line:  Y =',F15.5,' + ',F15.5,' N')", s);
  out.write("(7X,'* NOTE - Y axis is Accumulated Sum of Squares.')");
  writePoints(out, s);
  // The second expected size is divided by B - X0.
  s.z = s.x0 - s.b;
  s.xn1 = ((1.0 - s.al) * s.h0 + s.al * s.h1) / s.z;
  s.xn2 = (s.be * s.h0 + (1.0 - s.be) * s.h1) / -s.z;
  s.xn3 = -s.h0 * s.h1 / (2.0 * s.b * s.b);
  s.x3 = s.b;
  writeExpected(out, std::array<Pair, 3>{{{s.x0, s.xn1}, {s.x1, s.xn2}, {s.x3, s.xn3}}});
}

constexpr const char* kLines34 =
    "(2X,/,5X,'Lower Sequential Line:  Y =',F15.5,' + ',F15.5,' N',/,5X,'Upper Line:  Y =',F15.5,' + ',F15.5,' N')";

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
  const R4 z1 = vd::clog(s.x1 / s.x0);
  const R4 z2 = vd::clog(q1 / q0);
  s.xn1 = (s.al * s.d - (1.0 - s.al) * s.c) / (s.x0 * z1 + q0 * z2);
  s.xn2 = ((1.0 - s.be) * s.d - s.be * s.c) / (s.x1 * z1 + q1 * z2);
  // The third pair is taken at the midpoint of the critical values.
  s.xn3 = -s.c * s.d / (z1 * z2);
  s.x3 = (s.x0 + s.x1) / 2.0;
  s.xn4 = s.d / z1;
  s.x4 = 1.0;
  s.xn5 = -s.c / z2;
  s.x5 = 0.0;
  writeExpected(out, std::array<Pair, 5>{{{s.x5, s.xn5}, {s.x0, s.xn1}, {s.x3, s.xn3}, {s.x1, s.xn2}, {s.x4, s.xn4}}});
}

// Counts of a negative binomial distribution with exponent k; Y is the accumulated
// count. The expected sample sizes follow the operating characteristic through its
// auxiliary value h = -1 .. -6 (h = -1 gives the upper critical value), and the first
// five parameter values replace X0, X1, X3, X4, X5.
void countsPlan(vd::ReportWriter& out, const std::string& title, Sprt& s) {
  const R4 p0 = s.x0 / s.xk;
  const R4 p1 = s.x1 / s.xk;
  s.z = vd::clog((1.0 + p1) / (1.0 + p0));
  R4 z1 = vd::clog((p1 * p0 + p1) / (p1 * p0 + p0));
  s.b = s.xk * s.z / z1;
  s.h0 = -s.c / z1;
  s.h1 = s.d / z1;
  out.write(kRule);
  out.write("(2X,'RAW DATA INPUT - NEGATIVE BINOMIAL :',/,/,5X,'** ',A72,/,5X,'Alpha = ',F5.3,'   Beta = ',F5.3,/,5X,' Critical Lower Value for mean for H(1) =',F10.3,/,5X,' Critical Upper Value for mean for H(2) =',F10.3,/,5X,' Negative binomial exponent k =',F12.4,/,2X)",
            title, s.al, s.be, s.x0, s.x1, s.xk);
  out.write("(2X,'COUNTS FROM A NEGATIVE BINOMIAL DISTRIBUTION')");
  writeLines(out, kLines34, s);
  out.write("(7X,'NOTE - Y-axis is Accumulated Counts')");
  writePoints(out, s);

  const R4 q0 = 1.0 + p0;
  const R4 q1 = 1.0 + p1;
  z1 = q0 / q1;
  const R4 z2 = p1 * q0 / (p0 * q1);
  const R4 a = (1.0 - s.be) / s.al;
  const R4 b2 = s.be / (1.0 - s.al);
  std::array<Pair, kOcSteps> pairs{};
  for (int i = 0; i < kOcSteps; ++i) {
    s.z = -(i + 1.0);
    const double h = s.z;
    const R4 oc = (vd::cpow(a, h) - 1.0) / (vd::cpow(a, h) - vd::cpow(b2, h));
    const R4 mean = s.xk * (1.0 - vd::cpow(z1, h)) / (vd::cpow(z2, h) - 1.0);
    const R4 size = (oc * (s.h0 - s.h1) + s.h1) / (mean - s.b);
    pairs[static_cast<std::size_t>(i)] = {mean, size};
  }
  s.x0 = pairs[0].parameter;
  s.x1 = pairs[1].parameter;
  s.x3 = pairs[2].parameter;
  s.x4 = pairs[3].parameter;
  s.x5 = pairs[4].parameter;
  s.xn1 = pairs[0].size;
  s.xn2 = pairs[1].size;
  s.xn3 = pairs[2].size;
  s.xn4 = pairs[3].size;
  s.xn5 = pairs[4].size;
  writeExpected(out, pairs);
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
// models divide by SR itself, and their limits are at 95 %.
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
  if (reached)
    out.write("(2X,'SEQUENTIAL SCHNABEL ESTIMATES',/,2X,/,2X,'You exceeded the predetermined No. of Recaptures ','in Sample ',I3,/,/,3X,'Goodman Model:')",
              *a.J);
  else
    out.write("(2X,'SEQUENTIAL SCHNABEL ESTIMATES',/,2X,/,/,3X,'Goodman Model:')");

  // Goodman model (Eq. 9.37, limits Eq. 9.39).
  const R4 xn1 = sct * sct / (2.0 * sr);
  const double s = vd::csqrt(4.0 * sr - 1.0);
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
  const R4 xn1c = scm / sr;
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
