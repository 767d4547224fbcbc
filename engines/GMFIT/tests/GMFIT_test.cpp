// GMFIT through its shared library. Expected values from R: summary(lm(y ~ x)) for the
// standard regression and its standard errors, cor(x, y), sign(r) * sd(y) / sd(x) for
// Ricker's slope.
// The R script tools/oracles/regression_engines.R recomputes these values.
#include "GMFIT.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// The starting values of -1 reveal results the engine did not store. The report lines are copied
// here because the report itself lives only inside runGMFIT.
struct Out {
  float xbar = -1, ybar = -1, varx = -1, vary = -1, cov = -1, r = -1, by = -1, ay = -1, seb = -1, rick = -1, r22 = -1,
        aa = -1, bb = -1;
  std::array<float, 100> ypps{}, yppr{};
  std::vector<std::string> lines;
};

// Copies the data into arrays of the full size the engine expects and runs it once. The number of
// pairs comes from `first`, so `second` must be as long, or zeros are taken as data. The copies
// are not checked: at most 2000 pairs and 100 prediction points fit.
Out runGMFIT(const std::vector<double>& first, const std::vector<double>& second, std::int32_t index, std::int32_t indy,
             std::int32_t indx, const std::vector<double>& predict, const std::string& title = "Regression") {
  std::array<double, 2000> a{}, b{};
  std::array<double, 100> pp{};
  for (std::size_t i = 0; i < first.size(); ++i) a[i] = first[i];
  for (std::size_t i = 0; i < second.size(); ++i) b[i] = second[i];
  for (std::size_t i = 0; i < predict.size(); ++i) pp[i] = predict[i];
  std::int32_t n = static_cast<std::int32_t>(first.size());
  std::int32_t np = static_cast<std::int32_t>(predict.size());
  Out o;
  // -7 marks elements the engine has not touched; the test without predictions relies on it.
  o.ypps.fill(-7);
  o.yppr.fill(-7);
  vdtest::Report report;
  GMFIT(report.filez(), &index, &indy, &indx, a.data(), b.data(), &n, &np, pp.data(), &o.xbar, &o.ybar, &o.varx,
        &o.vary, &o.cov, &o.r, &o.by, &o.ay, &o.seb, &o.rick, &o.r22, &o.aa, &o.bb, o.ypps.data(), o.yppr.data(),
        title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  return o;
}

const std::vector<double> kX = {1, 2, 3, 4, 5};
const std::vector<double> kY = {2, 4, 5, 4, 5};

// The sums about the means are 10 for X, 6 for Y and 6 for the products; over n - 1 = 4 they give
// 2.5, 1.5 and 1.5. The caller must ask for a prediction at X = 6 as its first point: 0.6 x 6 +
// 2.2 = 5.8 and 0.7745967 x 6 + 1.67621 = 6.32379.
void expectWorkedExample(const Out& o) {
  EXPECT_FLOAT_EQ(o.xbar, 3.0f);
  EXPECT_FLOAT_EQ(o.ybar, 4.0f);
  EXPECT_FLOAT_EQ(o.varx, 2.5f);
  EXPECT_FLOAT_EQ(o.vary, 1.5f);
  EXPECT_FLOAT_EQ(o.cov, 1.5f);
  EXPECT_NEAR(o.r, 0.7745967, 1e-6);
  EXPECT_NEAR(o.by, 0.6, 1e-6);
  EXPECT_NEAR(o.ay, 2.2, 1e-6);
  EXPECT_NEAR(o.seb, 0.2828427, 1e-6);
  EXPECT_NEAR(o.aa, 0.8, 1e-6);
  EXPECT_NEAR(o.bb, 0.9380832, 1e-6);
  EXPECT_NEAR(o.rick, 0.7745967, 1e-6);
  EXPECT_NEAR(o.r22, 1.6762100, 1e-6);
  EXPECT_NEAR(o.ypps[0], 5.8, 1e-5);
  EXPECT_NEAR(o.yppr[0], 6.3237900, 1e-5);
}

// Swapping the columns and changing INDEX from 2 to 1 names the same X and Y, so both runs must
// agree with one set of values.
TEST(GMFIT, WorkedExampleEitherColumnAsY) {
  expectWorkedExample(runGMFIT(kX, kY, 2, 0, 0, {6}));
  expectWorkedExample(runGMFIT(kY, kX, 1, 0, 0, {6}));
}

// Here qx = 10, qxy = -10 and qy = 10.8, so the slope is -1 and r = -10 / root 108 = -0.96225.
// Ricker's slope is -1 / 0.96225 = -1.03923; dividing by r with its sign would turn it positive.
TEST(GMFIT, NegativeCorrelationKeepsTheSignOfTheSlope) {
  const Out o = runGMFIT(kX, {5, 4, 4, 2, 1}, 2, 0, 0, {});
  EXPECT_NEAR(o.r, -0.9622504, 1e-6);
  EXPECT_NEAR(o.by, -1.0, 1e-6);
  EXPECT_NEAR(o.ay, 6.2, 1e-5);
  EXPECT_NEAR(o.seb, 0.1632993, 1e-6);
  EXPECT_NEAR(o.bb, 0.5416026, 1e-6);
  EXPECT_NEAR(o.rick, -1.0392305, 1e-6);
}

TEST(GMFIT, TransformedY) {
  // lm(log10(y) ~ x).
  const Out o = runGMFIT(kX, kY, 2, 5, 0, {});
  EXPECT_NEAR(o.by, 0.0795880, 1e-6);
  EXPECT_NEAR(o.ay, 0.3418540, 1e-6);
  EXPECT_NEAR(o.seb, 0.0381929, 1e-6);
  EXPECT_NEAR(o.bb, 0.1266714, 1e-6);
  EXPECT_NEAR(o.r, 0.7690349, 1e-6);
  EXPECT_NEAR(o.rick, 0.1034908, 1e-6);
}

// An empty list makes NP 0, so the heading must be missing too, not just the values.
TEST(GMFIT, NoPredictionsLeaveThePredictionArraysAlone) {
  const Out o = runGMFIT(kX, kY, 2, 0, 0, {});
  EXPECT_EQ(o.ypps[0], -7.0f);
  EXPECT_EQ(o.yppr[0], -7.0f);
  EXPECT_FALSE(vdtest::hasLine(o.lines, "PREDICTED POINTS"));
}

TEST(GMFIT, WholeReport) {
  vdtest::NoticeRecorder notices;
  const Out o = runGMFIT(kX, kY, 2, 0, 0, {6}, "Antler length and body mass");
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  CORRELATION AND REGRESSION ANALYSIS ",
      "  Ricker's GMR and Standard Y on X Regression",
      "     (Program GMFIT, Version 7.1)",
      "",
      rule,
      "",
      "  ** " + padded("Antler length and body mass", 72) + "**",
      "",
      "         Mean of X = " + rj("3.00000", 15),
      "         Mean of Y = " + rj("4.00000", 15),
      "         Variance of X = " + rj("2.5000000", 20),
      "         Variance of Y = " + rj("1.5000000", 20),
      "         Covariance of X and Y = " + rj("1.5000000", 20),
      "         Correlation Coefficient =" + rj("0.7746", 9),
      rule,
      "  * STANDARD REGRESSION OF Y ON X:",
      "         Y = BX + A, B = " + rj("0.600000", 14) + "     A = " + rj("2.200000", 15),
      "",
      "         Standard Error of Slope (B) = " + rj("0.282843", 15),
      "         Variance about regression =" + rj("0.80000", 15),
      "         Standard Error of Y-intercept (A) =" + rj("0.93808", 15),
      "         No. of points = " + rj("5", 6),
      rule,
      "  * RICKER'S GEOMETRIC MEAN REGRESSION:",
      "",
      "        Slope = " + rj("0.774597", 14) + "     S.E. of this slope = " + rj("0.282843", 14),
      "        Y-Intercept of this line is:" + rj("1.676210", 14) + "  (i.e.when X= 0) ",
      rule,
      "  PREDICTED POINTS ON THESE REGRESSIONS :",
      "",
      "  When X is: " + rj("6.00000", 12) + " - STANDARD REGRESSION: Y = " + rj("5.80000", 14),
      std::string(26, ' ') + "- GMR OF RICKER: Y = " + rj("6.32379", 14),
      "  " + std::string(68, '-'),
  };
  EXPECT_EQ(o.lines, expected);
  // Ordinary data must not raise a notice either.
  EXPECT_TRUE(notices.notices().empty());
}

// Shell length (X) and width (Y) of twelve mussels, and their first two pairs: values
// near 50 mm with a small spread, whose sums of squares lose their last digits when formed
// in one pass in 32 bits (B 0.454523 and A 0.737254 for the two pairs). The report prints
// each result as its 32-bit value: R's value rounded to 32 bits.
struct MusselCase {
  const char* name;
  // How many pairs to use, counted from the start of kLength and kWidth.
  std::size_t pairs;
  std::vector<std::string> lines;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of MusselCase;
// failures then show the case name instead of raw bytes.
void PrintTo(const MusselCase& c, std::ostream* os) { *os << c.name; }

// Entry i here and entry i of kWidth belong to the same shell, so neither list can be reordered
// alone.
const std::vector<double> kLength = {38.2, 41.5, 44.0, 46.3, 48.9, 51.2, 53.8, 55.1, 58.6, 60.4, 63.0, 66.7};
const std::vector<double> kWidth = {18.1, 19.6, 21.4, 21.0, 23.5, 24.8, 25.1, 27.3, 28.0, 29.9, 30.2, 32.6};

// For two_shells the differences are 3.3 and 1.5: slope 1.5 / 3.3 = 0.454545 and variance of X
// 3.3^2 / 2 = 5.445, printed as 5.4450002 from its 32-bit value. Its list has no standard errors
// and no variance about regression, because they divide by n - 2 = 0. With r = 1 both lines share
// the intercept 0.736364.
const MusselCase kMussels[] = {
    {"twelve_shells",
     12,
     {"         Mean of X = " + rj("52.30833", 15), "         Mean of Y = " + rj("25.12500", 15),
      "         Variance of X = " + rj("79.1226501", 20), "         Variance of Y = " + rj("20.9947720", 20),
      "         Covariance of X and Y = " + rj("40.4597740", 20),
      "         Correlation Coefficient =" + rj("0.9927", 9),
      "         Y = BX + A, B = " + rj("0.511355", 14) + "     A = " + rj("-1.623134", 15),
      "         Standard Error of Slope (B) = " + rj("0.019648", 15),
      "         Variance about regression =" + rj("0.33601", 15),
      "         Standard Error of Y-intercept (A) =" + rj("1.04131", 15),
      "        Slope = " + rj("0.515116", 14) + "     S.E. of this slope = " + rj("0.019648", 14),
      "        Y-Intercept of this line is:" + rj("-1.819868", 14) + "  (i.e.when X= 0) "}},
    {"two_shells",
     2,
     {"         Mean of X = " + rj("39.85000", 15), "         Mean of Y = " + rj("18.85000", 15),
      "         Variance of X = " + rj("5.4450002", 20), "         Variance of Y = " + rj("1.1250000", 20),
      "         Covariance of X and Y = " + rj("2.4749999", 20),
      "         Correlation Coefficient =" + rj("1.0000", 9),
      "         Y = BX + A, B = " + rj("0.454545", 14) + "     A = " + rj("0.736364", 15),
      "        Y-Intercept of this line is:" + rj("0.736364", 14) + "  (i.e.when X= 0) "}},
};

class GMFITMussels : public ::testing::TestWithParam<MusselCase> {};

TEST_P(GMFITMussels, ReportsRsDigits) {
  const MusselCase& c = GetParam();
  // Iterator offsets are signed, hence the cast of the unsigned count.
  const std::vector<double> x(kLength.begin(), kLength.begin() + static_cast<std::ptrdiff_t>(c.pairs));
  const std::vector<double> y(kWidth.begin(), kWidth.begin() + static_cast<std::ptrdiff_t>(c.pairs));
  const Out o = runGMFIT(x, y, 2, 0, 0, {});
  // EXPECT_TRUE lets the loop go on after a miss, so one run names all the lines that differ.
  for (const std::string& line : c.lines) EXPECT_TRUE(vdtest::hasLine(o.lines, line)) << line;
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, GMFITMussels, ::testing::ValuesIn(kMussels),
                         [](const auto& info) { return std::string(info.param.name); });

// With every X equal to 2, the sum of squares and the sum of products are both 0, and the slope is
// 0 / 0. The point at X = 1 takes the non-finite values through the prediction lines of the report
// as well.
TEST(GMFIT, DegenerateDataGiveNonFiniteValuesQuietly) {
  vdtest::NoticeRecorder notices;
  const Out o = runGMFIT({2, 2, 2}, {1, 2, 3}, 2, 0, 0, {1});
  EXPECT_FALSE(std::isfinite(o.by));
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
