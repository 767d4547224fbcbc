// TEA2, PCHI, CHINEW and POISSO3 against values obtained outside the program: Student t
// quantiles from R's qt, chi-square quantiles from R's qchisq, published table rows, and
// the closed forms worked out by hand.
// The R script tools/oracles/common_tables.R recomputes these values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "published_rows.h"
#include "stat_tables.h"

namespace {

// ---------------------------------------------------------------- TEA2

// R: qt(c(0.95, 0.975, 0.995), df) to six decimals, for every tabulated row.
struct TRow {
  int df;
  // One-sided levels 0.95, 0.975 and 0.995 leave 10, 5 and 1 per cent in the two tails together;
  // code c of TEA2 is checked against q[c - 1].
  double q[3];
};
// Rows run from 1 to 50 without a gap, then stand only at 60, 80, 100, 150, 200, 300, 500 and
// 1000, the upper ends of the bands that StatedValuesAndRowBoundaries probes.
constexpr TRow kQt[] = {
    {1, {6.313752, 12.706205, 63.656741}},  {2, {2.919986, 4.302653, 9.924843}},
    {3, {2.353363, 3.182446, 5.840909}},    {4, {2.131847, 2.776445, 4.604095}},
    {5, {2.015048, 2.570582, 4.032143}},    {6, {1.943180, 2.446912, 3.707428}},
    {7, {1.894579, 2.364624, 3.499483}},    {8, {1.859548, 2.306004, 3.355387}},
    {9, {1.833113, 2.262157, 3.249836}},    {10, {1.812461, 2.228139, 3.169273}},
    {11, {1.795885, 2.200985, 3.105807}},   {12, {1.782288, 2.178813, 3.054540}},
    {13, {1.770933, 2.160369, 3.012276}},   {14, {1.761310, 2.144787, 2.976843}},
    {15, {1.753050, 2.131450, 2.946713}},   {16, {1.745884, 2.119905, 2.920782}},
    {17, {1.739607, 2.109816, 2.898231}},   {18, {1.734064, 2.100922, 2.878440}},
    {19, {1.729133, 2.093024, 2.860935}},   {20, {1.724718, 2.085963, 2.845340}},
    {21, {1.720743, 2.079614, 2.831360}},   {22, {1.717144, 2.073873, 2.818756}},
    {23, {1.713872, 2.068658, 2.807336}},   {24, {1.710882, 2.063899, 2.796940}},
    {25, {1.708141, 2.059539, 2.787436}},   {26, {1.705618, 2.055529, 2.778715}},
    {27, {1.703288, 2.051831, 2.770683}},   {28, {1.701131, 2.048407, 2.763262}},
    {29, {1.699127, 2.045230, 2.756386}},   {30, {1.697261, 2.042272, 2.749996}},
    {31, {1.695519, 2.039513, 2.744042}},   {32, {1.693889, 2.036933, 2.738481}},
    {33, {1.692360, 2.034515, 2.733277}},   {34, {1.690924, 2.032245, 2.728394}},
    {35, {1.689572, 2.030108, 2.723806}},   {36, {1.688298, 2.028094, 2.719485}},
    {37, {1.687094, 2.026192, 2.715409}},   {38, {1.685954, 2.024394, 2.711558}},
    {39, {1.684875, 2.022691, 2.707913}},   {40, {1.683851, 2.021075, 2.704459}},
    {41, {1.682878, 2.019541, 2.701181}},   {42, {1.681952, 2.018082, 2.698066}},
    {43, {1.681071, 2.016692, 2.695102}},   {44, {1.680230, 2.015368, 2.692278}},
    {45, {1.679427, 2.014103, 2.689585}},   {46, {1.678660, 2.012896, 2.687013}},
    {47, {1.677927, 2.011741, 2.684556}},   {48, {1.677224, 2.010635, 2.682204}},
    {49, {1.676551, 2.009575, 2.679952}},   {50, {1.675905, 2.008559, 2.677793}},
    {60, {1.670649, 2.000298, 2.660283}},   {80, {1.664125, 1.990063, 2.638691}},
    {100, {1.660234, 1.983972, 2.625891}},  {150, {1.655076, 1.975905, 2.609003}},
    {200, {1.652508, 1.971896, 2.600634}},  {300, {1.649949, 1.967903, 2.592316}},
    {500, {1.647907, 1.964720, 2.585698}},  {1000, {1.646379, 1.962339, 2.580755}},
};

TEST(Tea2, EveryRowIsTheQuantileRoundedToThreeDecimals) {
  for (const TRow& r : kQt) {
    for (int code = 1; code <= 3; ++code) {
      // Rounded in double and only then narrowed, so that the exact comparison meets the float
      // nearest to the three-decimal value: 2.228139 becomes 2228, then 2.228.
      float expected = static_cast<float>(std::round(r.q[code - 1] * 1000.0) / 1000.0);
      // R's 12.706205 would round to 12.706, one unit below the stored entry, so this cell is set
      // by hand.
      if (r.df == 1 && code == 2) expected = 12.707f;  // the table's own entry
      EXPECT_EQ(vd::TEA2(r.df, code), expected) << "df " << r.df << " code " << code;
    }
  }
}

TEST(Tea2, StatedValuesAndRowBoundaries) {
  struct Case {
    int ndf, np;
    float t;
  };
  // Between tabulated rows the next higher one answers: 51 to 60 give 2.000, the value for 60, and
  // 61 moves on to 1.990, the value for 80. Past 1000 the normal quantiles take over. Codes other
  // than 2 and 3 act as code 1, as 0, 7 and -3 show at 10 degrees of freedom.
  const Case cases[] = {
      {0, 2, 0.0f},     {1, 2, 12.707f},   {1, 3, 63.657f},    {1, 1, 6.314f},
      {10, 1, 1.812f},  {10, 0, 1.812f},   {10, 7, 1.812f},    {10, -3, 1.812f},
      {10, 2, 2.228f},  {10, 3, 3.169f},   {30, 1, 1.697f},    {30, 2, 2.042f},
      {30, 3, 2.750f},  {50, 2, 2.009f},   {50, 1, 1.676f},    {50, 3, 2.678f},
      {51, 2, 2.000f},  {60, 2, 2.000f},   {51, 1, 1.671f},    {60, 3, 2.660f},
      {61, 2, 1.990f},  {80, 2, 1.990f},   {81, 2, 1.984f},    {100, 2, 1.984f},
      {101, 2, 1.976f}, {150, 2, 1.976f},  {151, 1, 1.653f},   {200, 1, 1.653f},
      {201, 2, 1.968f}, {300, 2, 1.968f},  {301, 2, 1.965f},   {500, 2, 1.965f},
      {501, 1, 1.646f}, {1000, 1, 1.646f}, {1000, 2, 1.962f},  {1000, 3, 2.581f},
      {1001, 1, 1.6449f}, {1001, 2, 1.9600f}, {5000, 3, 2.5758f}, {2147483647, 4, 1.6449f},
      {31, 2, 2.040f},  {33, 2, 2.035f},   {7, 3, 3.499f},     {36, 3, 2.719f},
  };
  for (const Case& c : cases) EXPECT_EQ(vd::TEA2(c.ndf, c.np), c.t) << c.ndf << ", " << c.np;
}

TEST(Tea2, NoDegreesOfFreedomGiveZero) {
  EXPECT_EQ(vd::TEA2(0, 1), 0.0f);
  EXPECT_EQ(vd::TEA2(-1, 2), 0.0f);
  EXPECT_EQ(vd::TEA2(-2147483647 - 1, 3), 0.0f);
}

TEST(Tea2, OrNaNKeepsZeroButRefusesNegativeDegreesOfFreedom) {
  // TEA2 gives 0 for both zero and negative degrees of freedom; this variant keeps the 0 only for
  // zero itself, so a caller can tell the two apart.
  EXPECT_EQ(vd::TEA2OrNaN(0, 2), 0.0f);
  EXPECT_EQ(vd::TEA2OrNaN(5, 2), vd::TEA2(5, 2));
  EXPECT_TRUE(std::isnan(vd::TEA2OrNaN(-1, 2)));
  EXPECT_TRUE(std::isnan(vd::TEA2OrNaN(-2147483647 - 1, 1)));
}

// ---------------------------------------------------------------- PCHI

TEST(Pchi, ApproximationAtStatedPoints) {
  // The closed form evaluated by hand (in R, double precision); the exact chi-square tail
  // differs, by design.
  struct Case {
    float x;
    int n;
    double p;
  };
  const Case cases[] = {
      {3.841f, 1, 0.047237698},   {5.991f, 2, 0.048667024},   {7.815f, 3, 0.049115245},
      {18.307f, 10, 0.049765834}, {124.342f, 100, 0.049984796}, {10.83f, 1, 0.0011695644},
      {20.0f, 1, 1.9945792e-05},  {0.95f, 1, 0.66883392},     {1.0f, 1, 0.31867587},
      {9.9f, 10, 0.55038574},     {10.0f, 10, 0.44074858},    {99.9f, 100, 0.51598036},
      {100.0f, 100, 0.48120044},  {0.5f, 3, 0.91847582},
  };
  // The absolute part carries small p and the relative part large p: at p = 0.669 the allowance is
  // 2e-6 + 1.34e-5, at p = 2e-5 it is hardly more than 2e-6.
  for (const Case& c : cases) EXPECT_NEAR(vd::PCHI(c.x, c.n), c.p, 2e-6 + 2e-5 * c.p) << c.x << ", " << c.n;
}

TEST(Pchi, ZeroIsCertainAndTheJumpAtTheDegreesOfFreedom) {
  EXPECT_EQ(vd::PCHI(0.0f, 5), 1.0f);
  EXPECT_EQ(vd::PCHI(0.0f, 1), 1.0f);
  // The drop is about 0.669 - 0.319 = 0.35, where the exact tail falls by only about 0.012;
  // smoothing the approximation at x = n would fail here.
  EXPECT_GT(vd::PCHI(0.95f, 1) - vd::PCHI(1.0f, 1), 0.3);
  EXPECT_GT(vd::PCHI(9.9f, 10), vd::PCHI(10.0f, 10));
}

TEST(Pchi, OutsideItsDomainGivesNoGarbage) {
  EXPECT_EQ(vd::PCHI(-1.0f, 3), 1.0f);
  EXPECT_TRUE(std::isnan(vd::PCHI(2.0f, 0)));
  EXPECT_TRUE(std::isnan(vd::PCHI(2.0f, -4)));
  // Squaring 1e30 would exceed the 32-bit range. The two bounds below also reject NaN, since an
  // ordered comparison with NaN is false.
  const float big = vd::PCHI(1e30f, 2);
  EXPECT_GE(big, 0.0f);
  EXPECT_LT(big, 1e-6f);
}

// ---------------------------------------------------------------- CHINEW

TEST(Chinew, TableRowsAndFormulaAbove100) {
  struct Case {
    int ndf, np;
    double lo, hi, tol;  // tol 0: the stored 32-bit entry itself
  };
  // Codes 9 and 0 share one pair at 50. Above 100 the formula replaces the table: for 101 and code
  // 1, sqrt(201) = 14.1774, less 1.645 is 12.5324, and half its square is 78.531.
  const Case cases[] = {
      {0, 2, 0, 0, 0},
      {-5, 1, 0, 0, 0},
      {1, 1, 0.0039, 3.8415, 0},
      {1, 2, 0.0010, 5.0239, 0},
      {1, 3, 0.0000, 7.8794, 0},
      {37, 1, 24.0749, 52.1923, 0},
      {37, 3, 18.5859, 62.8832, 0},
      {50, 9, 34.7642, 67.5048, 0},
      {50, 0, 34.7642, 67.5048, 0},
      {100, 2, 74.2219, 129.5613, 0},
      {100, 3, 67.3275, 140.1697, 0},
      // 0.5 (sqrt(2n - 1) -+ c)^2 by hand.
      {101, 1, 78.53111, 125.1749, 2e-4},
      {101, 2, 74.6330, 130.2086, 2e-4},
      {101, 3, 67.29678, 140.339, 2e-4},
      {500, 2, 439.4712, 563.3704, 5e-4},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that the call wrote both limits; from 0, the rows without degrees of
    // freedom would pass untouched.
    float lo = -1, hi = -1;
    vd::CHINEW(c.ndf, c.np, lo, hi);
    if (c.tol == 0) {
      // The expected values are doubles, so they are narrowed first; 3.8415 as a double would not
      // equal the stored float.
      EXPECT_EQ(lo, static_cast<float>(c.lo)) << c.ndf << ", " << c.np;
      EXPECT_EQ(hi, static_cast<float>(c.hi)) << c.ndf << ", " << c.np;
    } else {
      EXPECT_NEAR(lo, c.lo, c.tol) << c.ndf << ", " << c.np;
      EXPECT_NEAR(hi, c.hi, c.tol) << c.ndf << ", " << c.np;
    }
  }
}

TEST(Chinew, TableStaysCloseToExactQuantiles) {
  // R qchisq: the stored entries differ from these by at most three units in the fourth
  // decimal.
  struct Case {
    int ndf;
    // Lower and upper quantiles in pairs, at 0.05 and 0.95, 0.025 and 0.975, 0.005 and 0.995, so
    // code np uses q[2 np - 2] and q[2 np - 1].
    double q[6];
  };
  const Case cases[] = {
      {1, {0.00393, 3.84146, 0.00098, 5.02389, 0.00004, 7.87944}},
      {37, {24.07494, 52.19232, 22.10563, 55.66797, 18.58581, 62.88334}},
      {100, {77.92947, 124.34211, 74.22193, 129.56120, 67.32756, 140.16949}},
  };
  for (const Case& c : cases)
    for (int np = 1; np <= 3; ++np) {
      float lo, hi;
      vd::CHINEW(c.ndf, np, lo, hi);
      EXPECT_NEAR(lo, c.q[2 * np - 2], 3.5e-4) << c.ndf << ", " << np;
      EXPECT_NEAR(hi, c.q[2 * np - 1], 3.5e-4) << c.ndf << ", " << np;
    }
}

// ---------------------------------------------------------------- POISSO3


TEST(Poisso3, PublishedRowsAtEveryLevel) {
  for (const PublishedPoissonRow& r : kPublishedPoissonRows)
    for (int ip = 1; ip <= 3; ++ip) {
      std::int32_t m = r.m;
      float lo = -1, hi = -1;
      vd::POISSO3(m, lo, hi, ip);
      EXPECT_EQ(lo, static_cast<float>(r.v[2 * ip - 2])) << "m " << r.m << " ip " << ip;
      EXPECT_EQ(hi, static_cast<float>(r.v[2 * ip - 1])) << "m " << r.m << " ip " << ip;
      EXPECT_EQ(m, r.m);
    }
}

TEST(Poisso3, OtherCodesGiveNinetyPerCent) {
  for (int ip : {0, 4, -1, 99}) {
    std::int32_t m = 0;
    float lo, hi;
    vd::POISSO3(m, lo, hi, ip);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 2.436f);
    // 250 lies above the tabulated counts, so the fallback to code 1 is checked in the normal
    // approximation too.
    m = 250;
    float lo90, hi90;
    vd::POISSO3(m, lo, hi, ip);
    vd::POISSO3(m, lo90, hi90, 1);
    EXPECT_EQ(lo, lo90);
    EXPECT_EQ(hi, hi90);
  }
}

TEST(Poisso3, NormalApproximationAbove200) {
  // m + a -+ z sqrt(m + b), worked by hand.
  struct Case {
    int m, ip;
    double lo, hi;
  };
  // For 201 and code 3 the lower limit is 202.99 - 2.576 sqrt(201.33) = 202.99 - 36.551 = 166.439.
  const Case cases[] = {
      {201, 1, 178.2035, 225.8837},
      {201, 2, 174.1536, 230.7955},
      {201, 3, 166.4389, 240.6317},  // lower: m + 1.99 - 2.576 sqrt(m + 0.33)
      {1000, 2, 938.96, 1063.951},
  };
  for (const Case& c : cases) {
    std::int32_t m = c.m;
    float lo, hi;
    vd::POISSO3(m, lo, hi, c.ip);
    EXPECT_NEAR(lo, c.lo, 1e-3) << c.m << ", " << c.ip;
    EXPECT_NEAR(hi, c.hi, 1e-3) << c.m << ", " << c.ip;
    EXPECT_EQ(m, c.m);
  }
  // Huge counts stay finite and ordered.
  std::int32_t m = 2147483647;
  float lo, hi;
  vd::POISSO3(m, lo, hi, 2);
  EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi));
  // Floats near 2^31 lie 128 to 256 apart, while 1.96 sqrt(m) is about 90,800, so rounding cannot
  // merge the limits.
  EXPECT_LT(lo, hi);
}

TEST(Poisso3, NegativeCountReadsNoTable) {
  std::int32_t m = -1;
  float lo = 0, hi = 0;
  vd::POISSO3(m, lo, hi, 2);
  EXPECT_TRUE(std::isnan(lo));
  EXPECT_TRUE(std::isnan(hi));
  EXPECT_EQ(m, -1);
}

// P(X <= m) for a Poisson mean mu, summed directly.
long double poissonCdf(int m, long double mu) {
  // The first term is P(X = 0), and each next one comes from the last by mu / k, without large
  // powers or factorials. With mu = 2 and m = 2 the sum is e^-2 (1 + 2 + 2) = 0.677.
  long double term = std::exp(-mu), sum = term;
  for (int k = 1; k <= m; ++k) {
    term *= mu / k;
    sum += term;
  }
  return sum;
}

// The equal-tailed (chi-square rule) upper limit: P(X <= m | mu) = alpha / 2.
double equalTailedUpper(int m, double alpha) {
  // The probability falls as the mean grows, so a value above alpha / 2 means that mid is too
  // small and raises lo. The root must lie inside the starting interval: for m = 0 that is 0 to
  // 30, and alpha = 0.10 gives -ln 0.05 = 2.996.
  long double lo = m, hi = m + 20.0L + 10.0L * std::sqrt(m + 1.0L);
  for (int i = 0; i < 200; ++i) {
    long double mid = 0.5L * (lo + hi);
    (poissonCdf(m, mid) > alpha / 2 ? lo : hi) = mid;
  }
  return static_cast<double>(lo);
}

TEST(Poisso3, TableProperties) {
  const double alpha[3] = {0.10, 0.05, 0.01};
  for (int ip = 1; ip <= 3; ++ip) {
    float prevLo = -1, prevHi = -1;
    for (std::int32_t m = 0; m <= 200; ++m) {
      float lo, hi;
      vd::POISSO3(m, lo, hi, ip);
      EXPECT_GE(lo, prevLo) << "m " << m << " ip " << ip;
      EXPECT_GE(hi, prevHi) << "m " << m << " ip " << ip;
      EXPECT_LE(lo, static_cast<float>(m)) << "m " << m << " ip " << ip;
      EXPECT_GT(hi, static_cast<float>(m)) << "m " << m << " ip " << ip;
      // At most three decimals.
      EXPECT_NEAR(lo * 1000.0, std::round(lo * 1000.0), 0.02) << "m " << m;
      // A float between 128 and 256 is off by at most 7.6e-6, which times 1000 is 0.0076, within
      // 0.02.
      EXPECT_NEAR(hi * 1000.0, std::round(hi * 1000.0), 0.02) << "m " << m;
      // The tabulated upper limits lie below the equal-tailed ones: for m = 0 at 90 per cent,
      // 2.436 against 2.996.
      EXPECT_LT(hi, equalTailedUpper(m, alpha[ip - 1])) << "m " << m << " ip " << ip;
      prevLo = lo;
      prevHi = hi;
    }
  }
}

}  // namespace
