// RESAMEAN through its shared library, as the bootstrapped-means window calls it.
//
// One and two observations are checked by hand (two: Student's t for one degree of
// freedom, 6.314, 12.706, 63.657). The bootstrap of the sample x below is checked
// against its mean, against the plain percentile positions of its own resample means,
// and loosely against R: mean(x) = 3.75, sd(x) = 1.350926, and
// quantile(replicate(5000, mean(sample(x, TRUE))), c(.025, .975)) = 2.98, 4.55
// (tools/oracles/bootstrap_oracles.R).
#include "RESAMEAN.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "resample_mean.h"
#include "uniform_rng.h"

using vdtest::rj;

namespace {

struct Out {
  double ybar = -7;
  float lower = -7, upper = -7;
  std::vector<std::string> lines;
  std::size_t notices = 0;
};

// N as passed; by default the size of x.
constexpr std::int32_t kSizeOfX = std::numeric_limits<std::int32_t>::min();

Out runRESAMEAN(const std::vector<float>& x, std::int32_t lcl, std::int32_t seed = 42, std::int32_t n = kSizeOfX,
                const std::string& title = "Snail shells") {
  std::array<float, 9000> data{};
  for (std::size_t i = 0; i < x.size() && i < data.size(); ++i) data[i] = x[i];
  if (n == kSizeOfX) n = static_cast<std::int32_t>(x.size());
  Out o;
  vdtest::NoticeRecorder notices;
  vdtest::Report report;
  RESAMEAN(report.filez(), &lcl, &n, data.data(), &seed, &o.ybar, &o.lower, &o.upper, title.data(),
           vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  o.notices = notices.notices().size();
  // The measurements are not changed.
  for (std::size_t i = 0; i < x.size() && i < data.size(); ++i) {
    EXPECT_TRUE(data[i] == x[i] || (std::isnan(data[i]) && std::isnan(x[i])));
  }
  return o;
}

const std::vector<float> kX = {2.1f, 3.4f, 1.9f, 5.6f, 4.4f, 3.3f, 2.8f, 6.0f, 3.9f, 4.1f};

std::vector<std::string> report(const std::string& title, const std::string& n, const std::string& ybar,
                                const std::string& level, const std::string& lower, const std::string& upper) {
  const std::string rule = "  " + std::string(68, '=');
  return {rule,
          "",
          "  ESTIMATION OF SAMPLE MEAN BY BOOTSTRAPPING ",
          "     (Program RESAMEAN, Version 7.1, 5000 resamples)",
          "",
          rule,
          "",
          "   BOOTSTRAPPED MEANS ",
          "",
          "   ** " + vdtest::padded(title, 72),
          "",
          "      Sample Size =" + rj(n, 4),
          "      Bootstrapped Mean Estimate =" + rj(ybar, 15) + "     (5000 resamples)",
          "      " + level + "% Confidence Limits:",
          "         Lower confidence limit =" + rj(lower, 15),
          "         Upper confidence limit =" + rj(upper, 15),
          "",
          "      (Bias-adjusted confidence limits)",
          rule};
}

TEST(RESAMEAN, OneObservationWholeReport) {
  const Out o = runRESAMEAN({7.5f}, 2, 42, kSizeOfX, "Snail shells");
  EXPECT_EQ(o.ybar, 7.5);
  EXPECT_EQ(o.lower, 0.0f);
  EXPECT_EQ(o.upper, 0.0f);
  EXPECT_EQ(o.lines, report("Snail shells", "1", "7.50000", "95", "0.00000", "0.00000"));
  EXPECT_EQ(o.notices, 0u);
}

TEST(RESAMEAN, TwoObservationsTakeStudentsTWithOneDegreeOfFreedom) {
  // h = t sqrt(SS) / 1.4142135 with SS = (x1 - x2)^2 / 2.
  struct Case {
    std::vector<float> x;
    std::int32_t lcl;
    double ybar, lower, upper;
    const char* level;
    const char* lowerText;
    const char* upperText;
  };
  const Case cases[] = {
      // 5 -+ 12.706: the lower limit -7.706 is raised to 0.
      {{4, 6}, 2, 5, 0, 17.706, "95", "0.00000", "17.70600"},
      {{4, 6}, 3, 5, 0, 68.657, "99", "0.00000", "68.65700"},
      {{4, 6}, 1, 5, 0, 11.314, "90", "0.00000", "11.31400"},
      // Any other code is 90 per cent.
      {{4, 6}, 0, 5, 0, 11.314, "90", "0.00000", "11.31400"},
      // SS = 800: h = 12.706 x 20 = 254.12 (to the rounding of sqrt(2)).
      {{1000, 1040}, 2, 1020, 765.88, 1274.12, "95", "765.88000", "1274.12000"},
      // Equal values: h = 0.
      {{3.25f, 3.25f}, 2, 3.25, 3.25, 3.25, "95", "3.25000", "3.25000"},
      // With a negative measurement the limits are not raised to 0 (a lower limit of 0
      // would lie above the upper one here).
      {{-100, -98}, 2, -99, -111.706, -86.294, "95", "-111.70600", "-86.29400"},
      {{-1, 5}, 1, 2, 2 - 6.314 * 3, 2 + 6.314 * 3, "90", "-16.94200", "20.94200"},
  };
  for (const Case& c : cases) {
    const Out o = runRESAMEAN(c.x, c.lcl);
    EXPECT_EQ(o.ybar, c.ybar) << c.x[0] << " " << c.lcl;
    EXPECT_NEAR(o.lower, c.lower, 2e-6 * (1 + std::fabs(c.lower))) << c.x[0] << " " << c.lcl;
    EXPECT_NEAR(o.upper, c.upper, 2e-6 * (1 + std::fabs(c.upper))) << c.x[0] << " " << c.lcl;
    std::ostringstream ybar;
    ybar.precision(5);
    ybar << std::fixed << c.ybar;
    EXPECT_EQ(o.lines, report("Snail shells", "2", ybar.str(), c.level, c.lowerText, c.upperText)) << c.x[0];
    EXPECT_EQ(o.notices, 0u);
  }
}

TEST(RESAMEAN, EqualValuesGiveTheValueThreeTimes) {
  for (std::int32_t n : {3, 10, 9000}) {
    const Out o = runRESAMEAN(std::vector<float>(n, 12.3f), 2, 7);
    EXPECT_EQ(o.ybar, static_cast<double>(12.3f)) << n;
    EXPECT_EQ(o.lower, 12.3f) << n;
    EXPECT_EQ(o.upper, 12.3f) << n;
    EXPECT_EQ(o.notices, 0u);
  }
}

TEST(RESAMEAN, SameSeedSameReportAndOtherSeedsOtherResamples) {
  const Out a = runRESAMEAN(kX, 2, 311);
  const Out b = runRESAMEAN(kX, 2, 311);
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.ybar, b.ybar);
  EXPECT_EQ(a.lower, b.lower);
  EXPECT_EQ(a.upper, b.upper);
  EXPECT_EQ(a.notices, 0u);
  // Every seed is valid, 0 and negatives included.
  for (std::int32_t seed : {0, 1, 499, -1, std::numeric_limits<std::int32_t>::min()}) {
    const Out o = runRESAMEAN(kX, 2, seed);
    EXPECT_NE(o.ybar, a.ybar) << seed;
    EXPECT_NEAR(o.ybar, 3.75, 4 * 1.350926 / std::sqrt(50000.0)) << seed;
  }
}

TEST(RESAMEAN, BootstrapOfASample) {
  for (std::int32_t seed : {0, 17, 311, 498}) {
    const Out o = runRESAMEAN(kX, 2, seed, kSizeOfX, "Snail shells");
    // The mean of 5000 resample means lies within 4 standard errors of the sample mean.
    EXPECT_NEAR(o.ybar, 3.75, 4 * 1.350926 / std::sqrt(50000.0)) << seed;
    // The engine's own resample means, drawn again from the same seed: the limits lie at
    // or outside the plain positions 125 and 4876.
    auto t = std::make_unique<vd::resamean::Tables>();
    vd::UniformRng rng(seed);
    const vd::resamean::Estimate e = vd::resamean::bootstrapMean(kX.data(), 10, 1.96f, rng, *t);
    EXPECT_EQ(o.ybar, e.ybar);
    EXPECT_EQ(o.lower, e.lower);
    EXPECT_EQ(o.upper, e.upper);
    EXPECT_LE(o.lower, t->sorted[124]) << seed;
    EXPECT_GE(o.upper, t->sorted[4875]) << seed;
    // Loosely near R's plain percentile interval.
    EXPECT_NEAR(o.lower, 2.98, 0.12) << seed;
    EXPECT_NEAR(o.upper, 4.55, 0.12) << seed;
    EXPECT_EQ(o.notices, 0u);
    // The report prints what came back.
    char ybar[32], lower[32], upper[32];
    std::snprintf(ybar, sizeof ybar, "%.5f", o.ybar);
    std::snprintf(lower, sizeof lower, "%.5f", static_cast<double>(o.lower));
    std::snprintf(upper, sizeof upper, "%.5f", static_cast<double>(o.upper));
    EXPECT_EQ(o.lines, report("Snail shells", "10", ybar, "95", lower, upper)) << seed;
  }
}

TEST(RESAMEAN, NoSampleLeavesTheOutputsAsPassed) {
  for (std::int32_t n : {0, -3}) {
    const Out o = runRESAMEAN(kX, 2, 5, n);
    EXPECT_EQ(o.ybar, -7.0);
    EXPECT_EQ(o.lower, -7.0f);
    EXPECT_EQ(o.upper, -7.0f);
    EXPECT_EQ(o.lines, report("Snail shells", std::to_string(n), "-7.00000", "95", "-7.00000", "-7.00000"));
    EXPECT_EQ(o.notices, 0u);
  }
}

TEST(RESAMEAN, AwkwardInputsStayWithinTheTables) {
  // More than the table holds: the first 9000 values.
  {
    const Out o = runRESAMEAN(std::vector<float>(9000, 1.5f), 3, 1, 9001);
    EXPECT_EQ(o.ybar, 1.5);
    EXPECT_TRUE(vdtest::hasLine(o.lines, "      Sample Size =9000"));
    EXPECT_TRUE(vdtest::hasLine(o.lines, "      99% Confidence Limits:"));
  }
  // NaN and infinite data: positions stay in 1..5000, no notice.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  {
    const Out o = runRESAMEAN({1.0f, nan, 3.0f, 4.0f}, 2, 9);
    EXPECT_TRUE(std::isnan(o.ybar));
    EXPECT_TRUE(std::isnan(o.upper));
    EXPECT_EQ(o.notices, 0u);
  }
  {
    const Out o = runRESAMEAN({1.0f, inf, -inf, 4.0f}, 2, 9);
    EXPECT_TRUE(std::isnan(o.ybar));
    EXPECT_EQ(o.notices, 0u);
  }
  {
    const Out o = runRESAMEAN({nan, 2.0f}, 2, 9);
    EXPECT_TRUE(std::isnan(o.ybar));
    EXPECT_EQ(o.notices, 0u);
  }
}

}  // namespace
