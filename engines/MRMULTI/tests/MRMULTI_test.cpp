// MRMULTI through its shared library, as the Schnabel window calls it.
//
// Expected values were worked out independently in R: Schumacher's estimate from a
// weighted regression of R/C on M through the origin (lm with weights C) with N - 2
// degrees of freedom and the 3-decimal t values of the table; the Schnabel forms by hand
// from the sums, with the Poisson rows of Table 2.1 for counts 5 and 8.
// The R script tools/oracles/population_engines.R recomputes these values.
#include "MRMULTI.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;
using vdtest::hasLine;

namespace {

struct Out {
  float xxr = -1, xn = -1, xlu = -1, xll = -1, zn = -1, znlow = -1, znhi = -1, zn2 = -1, xlu2 = -1, xll2 = -1,
        znlow2 = -1, znhi2 = -1;
  std::array<float, 50> amm{}, pmark{};
  std::vector<std::string> lines;
};

Out runMRMULTI(const std::vector<float>& c, const std::vector<float>& r, const std::vector<float>& u,
               std::int32_t lcl, std::int32_t n = -1, const std::string& title = "Schnabel test") {
  std::array<float, 50> ac{}, ar{}, au{};
  for (std::size_t i = 0; i < c.size() && i < 50; ++i) {
    ac[i] = c[i];
    ar[i] = r[i];
    au[i] = u[i];
  }
  if (n < 0) n = static_cast<std::int32_t>(c.size());
  Out o;
  o.amm.fill(-1);
  o.pmark.fill(-1);
  vdtest::Report report;
  MRMULTI(report.filez(), ac.data(), ar.data(), au.data(), &n, &lcl, &o.xxr, &o.xn, &o.xlu, &o.xll, &o.zn, &o.znlow,
          &o.znhi, &o.zn2, &o.xlu2, &o.xll2, &o.znlow2, &o.znhi2, o.amm.data(), o.pmark.data(), title.data(),
          vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  return o;
}

// Small samples of a large population: modified Schnabel form.
const std::vector<float> kCA = {20, 25, 30, 25, 30}, kRA = {0, 1, 1, 1, 2}, kUA = {20, 24, 29, 24, 28};
// Large samples: binomial form, 180 recaptures, normal limits.
const std::vector<float> kCB = {100, 120, 110, 130, 140}, kRB = {0, 20, 35, 55, 70}, kUB = {100, 100, 75, 75, 70};

TEST(MRMULTI, ModifiedSchnabelAndSchumacherWholeReport) {
  const Out o = runMRMULTI(kCA, kRA, kUA, 2, -1, "Pond 4");
  EXPECT_FLOAT_EQ(o.xxr, 5);
  EXPECT_NEAR(o.xn, 1460.95166, 0.01);
  EXPECT_NEAR(o.xlu, 944.241982, 0.01);
  EXPECT_NEAR(o.xll, 3226.63782, 0.03);
  EXPECT_FLOAT_EQ(o.zn, 1092.5f);  // 6555 / (5 + 1)
  EXPECT_NEAR(o.znlow, 6555 / 12.177, 0.001);
  EXPECT_NEAR(o.znhi, 6555 / 2.97, 0.001);
  for (float v : {o.zn2, o.xlu2, o.xll2, o.znlow2, o.znhi2}) EXPECT_EQ(v, 0.0f);
  const float m[] = {0, 20, 44, 73, 97};
  const float p[] = {0, 0.04f, 1.0f / 30, 0.04f, 1.0f / 15};
  for (int t = 0; t < 5; ++t) {
    EXPECT_FLOAT_EQ(o.amm[t], m[t]);
    EXPECT_FLOAT_EQ(o.pmark[t], p[t]);
  }
  for (int t = 5; t < 50; ++t) {
    EXPECT_EQ(o.amm[t], 0.0f);
    EXPECT_EQ(o.pmark[t], 0.0f);
  }

  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  SCHNABEL POPULATION ESTIMATE",
      "     (Program MRMULTI, Version 7.1)",
      rule,
      "  RAW DATA INPUT :",
      "  ** " + vdtest::padded("Pond 4", 72),
      "     TIME   C     R     NO. NEW MARKED",
      "",
      "        1  20.    0.     20.",
      "        2  25.    1.     24.",
      "        3  30.    1.     29.",
      "        4  25.    1.     24.",
      "        5  30.    2.     28.",
      "",
      "     NUMBER OF SAMPLES =   5",
      rule,
      "     SCHUMACHER'S ESTIMATE (Eq. 2.13)",
      "      Population Size = " + rj("1461.0", 15),
      "      95% Confidence Limits = " + rj("944.2", 15) + " to " + rj("3226.6", 15),
      "          (Eq. 2.15 and 2.16)",
      "          [Assumes linear regression of Proportion Marked in catch (Y)",
      "          vs. No. Previously Marked (X)]",
      rule,
      rule,
      "     MODIFIED SCHNABEL ESTIMATE (Eq. 2.10)",
      "      Population Size = " + rj("1092.5", 15),
      "      95% Confidence Limits = " + rj("538.3", 15) + " to " + rj("2207.1", 15),
      "         (from Table 2.1)",
      "         (Poisson approximation)",
      rule,
  };
  EXPECT_EQ(o.lines, expected);
}

struct BinomialCase {
  const char* name;
  std::int32_t lcl;
  double xn, xlu, xll, zn2, xlu2, xll2;
};

void PrintTo(const BinomialCase& c, std::ostream* os) { *os << c.name; }

const BinomialCase kBinomial[] = {
    {"95", 2, 670.051414, 615.356327, 735.418016, 659.722222, 546.620519, 831.838642},
    {"90", 1, 670.051414, 628.727107, 717.190124, 659.722222, 569.261014, 784.365692},
};

class MRMULTIBinomialNormal : public ::testing::TestWithParam<BinomialCase> {};

TEST_P(MRMULTIBinomialNormal, SchumacherAndBinomialForm) {
  const BinomialCase& t = GetParam();
  const Out o = runMRMULTI(kCB, kRB, kUB, t.lcl);
  EXPECT_FLOAT_EQ(o.xxr, 180);
  EXPECT_NEAR(o.xn, t.xn, 2e-6 * t.xn);
  EXPECT_NEAR(o.xlu, t.xlu, 2e-6 * t.xlu);
  EXPECT_NEAR(o.xll, t.xll, 2e-6 * t.xll);
  EXPECT_NEAR(o.zn, t.zn2, 2e-6 * t.zn2);  // ZN keeps the binomial-form value
  EXPECT_NEAR(o.zn2, t.zn2, 2e-6 * t.zn2);
  EXPECT_NEAR(o.xlu2, t.xlu2, 2e-6 * t.xlu2);
  EXPECT_NEAR(o.xll2, t.xll2, 2e-6 * t.xll2);
  for (float v : {o.znlow, o.znhi, o.znlow2, o.znhi2}) EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(hasLine(o.lines, "(Normal approx. to Binomial)"));
  EXPECT_TRUE(hasLine(o.lines, t.lcl == 1 ? "      90% Confidence Limits" : "      95% Confidence Limits"));
}

INSTANTIATE_TEST_SUITE_P(Levels, MRMULTIBinomialNormal, ::testing::ValuesIn(kBinomial),
                         [](const auto& info) { return std::string("level") + info.param.name; });

TEST(MRMULTI, BinomialFormWithPoissonLimitsAndOneDegreeOfFreedom) {
  // N = 3: Schumacher with 1 degree of freedom (t = 12.707). The marked at large in
  // sample 3 (57) exceeds a tenth of 2610/8: binomial form, 8 recaptures < 50: Poisson
  // row 8 at 95 % (3.285 to 14.921).
  const Out o = runMRMULTI({30, 30, 30}, {0, 3, 5}, {30, 27, 25}, 2);
  EXPECT_NEAR(o.xn, 331.92, 1e-3);
  EXPECT_NEAR(o.xlu, 193.924720, 2e-4);
  EXPECT_NEAR(o.xll, 1150.86960, 5e-3);
  EXPECT_FLOAT_EQ(o.zn2, 326.25f);
  EXPECT_NEAR(o.znlow2, 2610 / 14.921, 1e-3);
  EXPECT_NEAR(o.znhi2, 2610 / 3.285, 1e-3);
  EXPECT_EQ(o.xlu2, 0.0f);
  EXPECT_EQ(o.xll2, 0.0f);
  EXPECT_TRUE(hasLine(o.lines, "(Poisson approx. to Binomial)"));
  // No rule follows the Poisson form of the binomial estimate.
  EXPECT_EQ(o.lines.back(), "         (Poisson approx. to Binomial)");
}

// Ten samples of some 2000 fish from about 20,000, the recaptures close to the line: the
// sums of M^2 C reach 1.5E10, and the residual sum of squares taken as the difference of
// two such sums in 32 bits moved the upper limit to 20023.5. R (lm(R/C ~ 0 + M, weights
// C), t = 2.306 for 8 D.F.): N 19998.5099562, limits 19973.6415844 to 20023.4403304.
TEST(MRMULTI, LargeSamplesCloseToTheLineKeepTheDigitsOfTheirLimits) {
  const std::vector<float> c = {2000, 2100, 1950, 2050, 2020, 1980, 2070, 2000, 2050, 2100};
  const std::vector<float> r = {0, 211, 378, 562, 701, 819, 977, 1050, 1177, 1296};
  std::vector<float> u(c.size());
  for (std::size_t i = 0; i < c.size(); ++i) u[i] = c[i] - r[i];
  const Out o = runMRMULTI(c, r, u, 2);
  EXPECT_NEAR(o.xn, 19998.5099562, 2e-3);
  EXPECT_NEAR(o.xlu, 19973.6415844, 2e-3);
  EXPECT_NEAR(o.xll, 20023.4403304, 2e-3);
  EXPECT_TRUE(hasLine(o.lines, "      95% Confidence Limits = " + rj("19973.6", 15) + " to " + rj("20023.4", 15)));
}

TEST(MRMULTI, SampleOneHasNoProportionMarked) {
  std::vector<float> r = kRA;
  r[0] = 2;
  const Out o = runMRMULTI(kCA, r, kUA, 2);
  EXPECT_EQ(o.pmark[0], 0.0f);
  EXPECT_EQ(o.amm[0], 0.0f);
  EXPECT_FLOAT_EQ(o.xxr, 7);
}

// When 1/N - t SE is at or below zero the upper limit is unbounded: +infinity, "Inf".
TEST(MRMULTI, UnboundedUpperLimitsAreInfinite) {
  // Schumacher: 1/N - t SE = -0.00469 with 2 degrees of freedom.
  const Out s = runMRMULTI({20, 20, 20, 20}, {0, 6, 1, 9}, {20, 14, 19, 11}, 2);
  EXPECT_NEAR(s.xn, 138.351823, 1e-3);
  EXPECT_NEAR(s.xlu, 52.2331612, 1e-4);
  EXPECT_TRUE(std::isinf(s.xll) && s.xll > 0);
  EXPECT_TRUE(hasLine(s.lines, "      95% Confidence Limits = " + rj("52.2", 15) + " to Inf"));
  // Binomial form with normal limits: two samples, 60 recaptures, t(1) = 12.707.
  const Out b = runMRMULTI({100, 100}, {0, 60}, {100, 40}, 2);
  EXPECT_NEAR(b.zn2, 166.666667, 1e-3);
  EXPECT_NEAR(b.xlu2, 63.1201560, 1e-4);
  EXPECT_TRUE(std::isinf(b.xll2) && b.xll2 > 0);
}

TEST(MRMULTI, FiftyRecapturesUseTheNormalApproximationFortyNineThePoissonLimits) {
  // Catches large enough for the binomial form; the recaptures total 50 or 49.
  const Out fifty = runMRMULTI({100, 100, 100}, {0, 25, 25}, {100, 75, 75}, 2);
  EXPECT_FLOAT_EQ(fifty.xxr, 50);
  EXPECT_TRUE(hasLine(fifty.lines, "(Normal approx. to Binomial)"));
  const Out fortyNine = runMRMULTI({100, 100, 100}, {0, 25, 24}, {100, 75, 76}, 2);
  EXPECT_FLOAT_EQ(fortyNine.xxr, 49);
  EXPECT_TRUE(hasLine(fortyNine.lines, "(Poisson approx. to Binomial)"));
}

TEST(MRMULTI, NoRecapturesUseTheModifiedFormWithRowZero) {
  const Out o = runMRMULTI({20, 20, 20}, {0, 0, 0}, {20, 20, 20}, 3);
  // XXCM = 20*20 + 20*40 = 1200; row 0 at 99 %: 0 to 4.771.
  EXPECT_FLOAT_EQ(o.zn, 1200);
  EXPECT_NEAR(o.znlow, 1200 / 5.771, 1e-3);
  EXPECT_FLOAT_EQ(o.znhi, 1200);
  EXPECT_TRUE(hasLine(o.lines, "MODIFIED SCHNABEL ESTIMATE"));
}

// The engine reads and writes at most 50 samples whatever N says, and odd input ends
// normally (the arrays passed are exactly 50 long, so an overrun shows under the
// address sanitizer).
TEST(MRMULTI, SampleCountOutsideItsRangeStaysInsideTheArrays) {
  vdtest::NoticeRecorder quiet;
  std::vector<float> c(50, 10), r(50, 1), u(50, 9);
  const Out many = runMRMULTI(c, r, u, 2, 500);
  EXPECT_TRUE(hasLine(many.lines, "     NUMBER OF SAMPLES =  50"));
  EXPECT_FLOAT_EQ(many.xxr, 50);
  for (std::int32_t n : {0, -3, 1, 2}) {
    const Out o = runMRMULTI(kCA, kRA, kUA, 2, n);
    EXPECT_FALSE(o.lines.empty());
  }
  const Out zeroCatch = runMRMULTI({20, 0, 30}, {0, 0, 3}, {20, 0, 27}, 2);
  EXPECT_FALSE(zeroCatch.lines.empty());
}

}  // namespace
