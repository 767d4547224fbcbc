// DAILYSUR through its shared library. The maximum-likelihood rate is checked against R's
// optimize() of the log-likelihood (tools/oracles/survival_engines.R); Mayfield's estimate,
// the standard error and the limits are worked by hand from their formulas (the same
// script evaluates them at the optimum).
#include "DAILYSUR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

struct Table {
  std::vector<float> xl, x, y;
};

struct Out {
  double s = -7, sm = -7, sp = -7, pl = -7, pu = -7, z = -7, zll = -7, zul = -7;
  std::vector<std::string> lines;
  std::size_t notices = 0;
};

Out runDAILYSUR(const Table& t, float xd, std::int32_t lcl = 2, const std::string& title = "Radio-tagged grouse") {
  std::array<float, 200> xl{}, x{}, y{};
  for (std::size_t i = 0; i < t.xl.size(); ++i) {
    xl[i] = t.xl[i];
    x[i] = t.x[i];
    y[i] = t.y[i];
  }
  std::int32_t n = static_cast<std::int32_t>(t.xl.size());
  Out o;
  vdtest::NoticeRecorder notices;
  vdtest::Report report;
  DAILYSUR(report.filez(), xl.data(), &n, x.data(), y.data(), &xd, &lcl, &o.s, &o.sm, &o.sp, &o.pl, &o.pu, &o.z,
           &o.zll, &o.zul, title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  o.notices = notices.notices().size();
  return o;
}

const Table kThreeLengths = {{1, 3, 7}, {20, 15, 10}, {1, 2, 3}};
const std::string kRule68 = "  " + std::string(68, '=');
const std::vector<std::string> kHeader = {"", kRule68, "   ESTIMATION OF DAILY SURVIVAL RATES",
                                          "   Maximum Likelihood Estimator", "      (Program DAILYSUR, Version 7.1)"};

TEST(DAILYSUR, IntervalsOfUnequalLength) {
  const Out o = runDAILYSUR(kThreeLengths, 30.0f);
  EXPECT_NEAR(o.s, 1.0 - 6.0 / 149.0, 1e-12);
  EXPECT_NEAR(o.sm, 0.9603860374, 1e-7);
  EXPECT_NEAR(o.sp, 0.01590999004, 1e-7);
  EXPECT_NEAR(o.pl, 0.9216474964, 1e-6);
  EXPECT_NEAR(o.pu, 0.9850029482, 1e-6);
  EXPECT_NEAR(o.z, 0.2974233924, 1e-6);
  EXPECT_NEAR(o.zll, 0.08648592429, 1e-6);
  EXPECT_NEAR(o.zul, 0.6355151558, 1e-6);
}

TEST(DAILYSUR, WholeReport) {
  const Out o = runDAILYSUR(kThreeLengths, 30.0f);
  std::vector<std::string> expected = kHeader;
  const std::vector<std::string> rest = {
      "",
      kRule68,
      "",
      "   ** " + padded("Radio-tagged grouse", 72) + "**",
      "",
      "   Mayfield's Estimate of Daily Survival Rate = 0.959732  (Eq. 14.34)",
      "",
      "   Maximum Likelihood Estimate of Daily Survival Rate = 0.960386  (Eq. 14.37)",
      "        Standard Error (Eq. 11 = 0.015910",
      "        95 % Confidence Limits on Daily Survival Rate:",
      "            Lower Limit =  0.921647",
      "            Upper Limit =  0.985003",
      "",
      "  " + std::string(75, '='),
      "",
      "",
      "      * Finite Survival Rate per   30. days =  0.297423   (Eq. 14.33)",
      "             95 % Confidence Limits:  0.086486 to   0.635515",
      "",
      "",
      kRule68,
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(o.lines, expected);
  EXPECT_EQ(o.notices, 0u);
}

TEST(DAILYSUR, OneDayIntervalsReachTheBinomialRate) {
  // XL 1, X 9, Y 1: Mayfield 1 - 1/9.5; the maximum is X/(X + Y) = 0.9.
  const Out o = runDAILYSUR({{1}, {9}, {1}}, 1.0f);
  EXPECT_NEAR(o.s, 1.0 - 1.0 / 9.5, 1e-12);
  EXPECT_NEAR(o.sm, 0.9, 1e-6);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "   Maximum Likelihood Estimate of Daily Survival Rate = 0.900000  (Eq. 14.37)"));
  // XD 1: the finite rate and its limits are the daily ones.
  EXPECT_DOUBLE_EQ(o.z, o.sm);
  EXPECT_DOUBLE_EQ(o.zll, o.pl);
  EXPECT_DOUBLE_EQ(o.zul, o.pu);
}

TEST(DAILYSUR, ZeroDaysGiveOne) {
  const Out o = runDAILYSUR(kThreeLengths, 0.0f);
  EXPECT_EQ(o.z, 1.0);
  EXPECT_EQ(o.zll, 1.0);
  EXPECT_EQ(o.zul, 1.0);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "      * Finite Survival Rate per    0. days =  1.000000   (Eq. 14.33)"));
}

TEST(DAILYSUR, NoEstimateWithoutEnoughExposure) {
  // Deaths above and equal to the exposure days, no exposure at all, no rows: the title lines and
  // the failure record only, every output 0.
  const std::vector<std::string> failure = {"", "   IMPOSSIBLE TO CALCULATE SURIVAL RATE !", "    Sample size too small."};
  for (const Table& t : {Table{{1}, {0}, {2}}, Table{{1}, {1}, {2}}, Table{{0, 0}, {5, 5}, {1, 0}}, Table{}}) {
    const Out o = runDAILYSUR(t, 30.0f);
    std::vector<std::string> expected = kHeader;
    expected.insert(expected.end(), failure.begin(), failure.end());
    EXPECT_EQ(o.lines, expected);
    for (double v : {o.s, o.sm, o.sp, o.pl, o.pu, o.z, o.zll, o.zul}) EXPECT_EQ(v, 0.0);
  }
}

TEST(DAILYSUR, NoDeathsSetTheEstimatesToOne) {
  const Out o = runDAILYSUR({{2, 5}, {10, 4}, {0, 0}}, 30.0f);
  EXPECT_EQ(o.s, 1.0);
  EXPECT_EQ(o.sm, 1.0);
  EXPECT_EQ(o.sp, 0.0);
  for (double v : {o.pl, o.pu, o.z, o.zll, o.zul}) EXPECT_EQ(v, 1.0);
  const auto at = std::find(o.lines.begin(), o.lines.end(), "   No deaths recorded: survival estimates set to 1.");
  ASSERT_NE(at, o.lines.end());
  EXPECT_EQ(*(at - 1), "");
  EXPECT_EQ(*(at + 1), "   Maximum Likelihood Estimate of Daily Survival Rate = 1.000000  (Eq. 14.37)");
  EXPECT_TRUE(vdtest::hasLine(o.lines, "        Standard Error (Eq. 11 = 0.000000"));
  EXPECT_TRUE(vdtest::hasLine(o.lines, "             95 % Confidence Limits:  1.000000 to   1.000000"));
  EXPECT_EQ(o.notices, 0u);
}

TEST(DAILYSUR, DeathsOnlyLeaveTheMaximumLikelihoodEstimateOut) {
  // One 7-day interval, 0 alive, 4 dead: Mayfield 1 - 4 / (7 x 2) (by hand); the likelihood
  // (1 - s^7)^4 is largest at s = 0, so no maximum-likelihood estimate, standard error,
  // limits or adjusted rate is given.
  const Out o = runDAILYSUR({{7}, {0}, {4}}, 30.0f);
  EXPECT_NEAR(o.s, 1.0 - 4.0 / 14.0, 1e-12);
  for (double v : {o.sm, o.sp, o.pl, o.pu, o.z, o.zll, o.zul}) EXPECT_EQ(v, 0.0);
  std::vector<std::string> expected = kHeader;
  const std::vector<std::string> rest = {
      "",
      kRule68,
      "",
      "   ** " + padded("Radio-tagged grouse", 72) + "**",
      "",
      "   Mayfield's Estimate of Daily Survival Rate = 0.714286  (Eq. 14.34)",
      "",
      "   No interval ended with the animal found alive: the likelihood is",
      "   largest at a daily survival rate of 0, and the maximum likelihood",
      "   estimate, its standard error and limits are not computed.",
      "",
      "",
      kRule68,
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(o.lines, expected);
  EXPECT_EQ(o.notices, 0u);
}

TEST(DAILYSUR, AWideLowerLimitStopsAtZero) {
  // One 1-day and one 2-day check, one death each: PT + z SPT exceeds 1, so the base of
  // the lower limit's power is held to 0 (no power of a negative number), and the lower
  // limits are 0.
  const Out o = runDAILYSUR({{1, 2}, {1, 1}, {1, 1}}, 10.0f, 3);
  EXPECT_EQ(o.pl, 0.0);
  EXPECT_EQ(o.zll, 0.0);
  EXPECT_GT(o.pu, o.sm);
  EXPECT_LE(o.pu, 1.0);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "            Lower Limit =  0.000000"));
  EXPECT_EQ(o.notices, 0u);
}

}  // namespace
