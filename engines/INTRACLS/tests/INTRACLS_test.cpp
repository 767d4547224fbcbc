// INTRACLS through its shared library, as the repeatability window calls it.
//
// The worked example (groups (10, 12), (15, 14, 16), (9, 8), (11, 13, 12)) was checked in
// R with anova(lm(y ~ g)) and qf: MSA = 17.83333, MSW = 1.083333, n0 = 2.466667,
// SA = 6.790541, R = 0.8624142; limits (F0/F - 1)/(F0/F + n0 - 1) with F0 = MSA/MSW and
// F the percentiles of F(3, 6): 0.499368 to 0.983405 (90 %), 0.377308 to 0.989892
// (95 %), 0.100123 to 0.996665 (99 %).
// The R script tools/oracles/fdist_oracles.R recomputes these values.
#include "INTRACLS.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

constexpr float kUnset = -7.0f;

struct Out {
  float xtot = kUnset, sa = kUnset, se = kUnset, r = kUnset, xll = kUnset, xul = kUnset;
  std::vector<std::string> lines;
  std::size_t notices = 0;
};

Out runINTRACLS(const std::vector<std::vector<double>>& groups, std::int32_t lcl, const std::string& title = "Gill rakers",
                std::int32_t n = -1, std::vector<std::int32_t> sizes = {}) {
  std::array<double, 10000> y{};
  std::array<std::int32_t, 50> nxn{};
  std::size_t k = 0;
  for (std::size_t g = 0; g < groups.size() && g < 50; ++g) {
    nxn[g] = static_cast<std::int32_t>(groups[g].size());
    for (double v : groups[g]) y[k++] = v;
  }
  for (std::size_t g = 0; g < sizes.size(); ++g) nxn[g] = sizes[g];
  if (n < 0) n = static_cast<std::int32_t>(groups.size());
  Out o;
  vdtest::NoticeRecorder notices;
  vdtest::Report report;
  INTRACLS(report.filez(), &n, y.data(), nxn.data(), &lcl, &o.xtot, &o.sa, &o.se, &o.r, &o.xll, &o.xul, title.data(),
           vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  o.notices = notices.notices().size();
  return o;
}

const std::vector<std::vector<double>> kExample = {{10, 12}, {15, 14, 16}, {9, 8}, {11, 13, 12}};

const std::string kRule = "  " + std::string(68, '=');
const std::vector<std::string> kHeader = {kRule, "  ESTIMATION OF REPEATABILITY", "     (Program INTRACLS, Version 7.1)",
                                          ""};

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Records 5 to 17 of a report with a result.
std::vector<std::string> resultBlock(const std::string& title, const std::string& groups, const std::string& xtot,
                                     const std::string& sa, const std::string& se, const std::string& r) {
  return {kRule,
          "   REPEATABILITY ESTIMATION ",
          "",
          "   ** " + vdtest::padded(title, 72) + "**",
          "",
          "   For " + rj(groups, 4) + " Groups with a total sample size of " + rj(xtot, 6) + " measurements",
          "",
          "   * VARIANCE COMPONENTS -",
          "         Among Items = " + rj(sa, 16) + std::string(18, ' ') + "     (Eq. 15.28)",
          "         Measurements within one item = " + rj(se, 16) + "    (Eq. 15.27) ",
          "   " + std::string(75, '='),
          "",
          "   * REPEATABILITY = " + rj(r, 8) + "      (Eq. 15.26)"};
}

std::vector<std::string> limitBlock(const std::string& level, const std::string& lower, const std::string& upper) {
  return {"",
          "     " + level + " CONFIDENCE LIMITS :",
          "           Lower Limit = " + rj(lower, 8) + "     (Eq. 15.32)",
          "           Upper Limit = " + rj(upper, 8) + "     (Eq. 15.33)",
          "",
          kRule};
}

TEST(INTRACLS, WorkedExampleWholeReport) {
  const Out o = runINTRACLS(kExample, 2, "Gill rakers");
  EXPECT_EQ(o.xtot, 10.0f);
  EXPECT_NEAR(o.sa, 6.790540541, 2e-6);
  EXPECT_NEAR(o.se, 1.083333333, 1e-6);
  EXPECT_NEAR(o.r, 0.8624141876, 1e-6);
  EXPECT_NEAR(o.xll, 0.377308, 1e-4);
  EXPECT_NEAR(o.xul, 0.989892, 1e-4);
  EXPECT_EQ(o.notices, 0u);
  const auto expected = concat(concat(concat(kHeader, resultBlock("Gill rakers", "4", "10.", "6.79054", "1.08333", "0.8624")),
                                      {}),
                               limitBlock("95 %", "0.3773", "0.9899"));
  EXPECT_EQ(o.lines, expected);
}

TEST(INTRACLS, LimitsAtEachLevel) {
  struct Case {
    std::int32_t lcl;
    const char* label;
    double lower, upper;
    const char* lowerText;
    const char* upperText;
  };
  const Case cases[] = {
      {1, "90 %", 0.499368, 0.983405, "0.4994", "0.9834"},
      {2, "95 %", 0.377308, 0.989892, "0.3773", "0.9899"},
      {3, "99 %", 0.100123, 0.996665, "0.1001", "0.9967"},
      // Codes the window never sends take 90 per cent.
      {0, "90 %", 0.499368, 0.983405, "0.4994", "0.9834"},
      {7, "90 %", 0.499368, 0.983405, "0.4994", "0.9834"},
  };
  for (const Case& c : cases) {
    const Out o = runINTRACLS(kExample, c.lcl);
    EXPECT_NEAR(o.xll, c.lower, 1e-4) << c.lcl;
    EXPECT_NEAR(o.xul, c.upper, 1e-4) << c.lcl;
    const std::vector<std::string> tail(o.lines.end() - 6, o.lines.end());
    EXPECT_EQ(tail, limitBlock(c.label, c.lowerText, c.upperText)) << c.lcl;
    EXPECT_EQ(o.notices, 0u);
  }
}

TEST(INTRACLS, NoAmongGroupVarianceGivesTheImpossibleBlock) {
  const std::vector<std::string> impossible = concat(
      kHeader, {"   REPEATABILITY ESTIMATION IMPOSSIBLE. ", "    Variance among groups is less than zero, and hence",
                "    Repeatability must be zero.", ""});
  struct Case {
    const char* name;
    std::vector<std::vector<double>> groups;
    float xtot, sa, se;
  };
  const Case cases[] = {
      // Equal means: MSA = 0, MSW = (2 + 2 + 8) / 4 = 3, n0 = (7 - 17/7) / 2 = 16/7,
      // SA = -3 / (16/7) = -1.3125.
      {"equal means", {{4, 6}, {4, 5, 6}, {3, 7}}, 7, -1.3125f, 3.0f},
      // MSA = MSW = 2 and n0 = 2: SA exactly 0.
      {"exactly zero", {{0, 2}, {1, 3}, {2, 4}}, 6, 0.0f, 2.0f},
      // Means 68.2 and 67.4 about 67.8: MSA = 6 x 0.4^2 = 0.96; within, the second group
      // 2 x 0.8^2 + 1.6^2 = 3.84 over 4 = 0.96: SA is 0, though the two mean squares, formed
      // apart, differ in their last bits.
      {"equal mean squares in their last bits", {{68.2, 68.2, 68.2}, {68.2, 68.2, 65.8}}, 6, 0.0f, 0.96f},
  };
  for (const Case& c : cases) {
    const Out o = runINTRACLS(c.groups, 2);
    EXPECT_EQ(o.xtot, c.xtot) << c.name;
    if (c.sa == 0.0f)
      EXPECT_EQ(o.sa, 0.0f) << c.name;
    else
      EXPECT_NEAR(o.sa, c.sa, 1e-6) << c.name;
    EXPECT_NEAR(o.se, c.se, 1e-6 * c.se) << c.name;
    // Not written: they keep what the caller put there.
    EXPECT_EQ(o.r, kUnset) << c.name;
    EXPECT_EQ(o.xll, kUnset) << c.name;
    EXPECT_EQ(o.xul, kUnset) << c.name;
    EXPECT_EQ(o.lines, impossible) << c.name;
    EXPECT_EQ(o.notices, 0u);
  }
}

TEST(INTRACLS, RefusedDegreesOfFreedomPrintTheirMessagesBeforeTheLimits) {
  // Groups of one measurement each: no within-group degrees of freedom, MSW = 0/0, so
  // everything is NaN; FINV refuses 0 degrees of freedom twice and its -1 enters the
  // limits.
  const Out o = runINTRACLS({{1}, {2}, {3}}, 2, "Singletons");
  EXPECT_EQ(o.xtot, 3.0f);
  EXPECT_TRUE(std::isnan(o.sa));
  EXPECT_TRUE(std::isnan(o.se));
  EXPECT_TRUE(std::isnan(o.r));
  EXPECT_TRUE(std::isnan(o.xll));
  EXPECT_TRUE(std::isnan(o.xul));
  EXPECT_EQ(o.notices, 0u);
  const std::string dof = "   ERROR: A Degrees of Freedom PARAMETER IS NEGATIVE";
  // NaN is printed with its sign (0/0 sets it on some machines).
  auto nan = [](float v, std::size_t width) { return vdtest::padded(std::signbit(v) ? "-NaN" : "NaN", width); };
  auto expected = concat(kHeader, resultBlock("Singletons", "3", "3.", "", "", ""));
  expected[12] = "         Among Items = " + nan(o.sa, 16) + std::string(18, ' ') + "     (Eq. 15.28)";
  expected[13] = "         Measurements within one item = " + nan(o.se, 16) + "    (Eq. 15.27) ";
  expected[16] = "   * REPEATABILITY = " + nan(o.r, 8) + "      (Eq. 15.26)";
  expected = concat(concat(expected, {dof, "", dof, ""}), limitBlock("95 %", "", ""));
  expected[expected.size() - 4] = "           Lower Limit = " + nan(o.xll, 8) + "     (Eq. 15.32)";
  expected[expected.size() - 3] = "           Upper Limit = " + nan(o.xul, 8) + "     (Eq. 15.33)";
  EXPECT_EQ(o.lines, expected);
}

TEST(INTRACLS, SizesThatWouldLeaveTheArraysAreHeldToThem) {
  // A negative size reads as 0 and takes no values: the group that follows it starts
  // at the next value. The empty group makes the sums NaN (0/0), as an empty group does.
  {
    const Out o = runINTRACLS({{10, 12}, {}, {15, 14, 16}}, 2, "t", 3, {2, -3, 3});
    EXPECT_EQ(o.xtot, 5.0f);
    EXPECT_TRUE(std::isnan(o.sa));
    EXPECT_EQ(o.notices, 0u);
  }
  // Sizes adding up to 15000: the values end at the 10000th.
  {
    std::vector<std::vector<double>> groups;
    for (int g = 0; g < 33; ++g) groups.push_back(std::vector<double>(300, g % 3));
    groups.push_back(std::vector<double>(100, 1.0));
    const Out o = runINTRACLS(groups, 2, "t", 50, std::vector<std::int32_t>(50, 300));
    EXPECT_EQ(o.xtot, 10000.0f);
    EXPECT_EQ(o.notices, 0u);
  }
  // More groups than the table holds: the first 50.
  {
    std::vector<std::vector<double>> groups;
    for (int g = 0; g < 50; ++g) groups.push_back({g + 1.0, g + 2.0});
    const Out o = runINTRACLS(groups, 2, "t", 75);
    EXPECT_EQ(o.xtot, 100.0f);
    EXPECT_NEAR(o.se, 0.5, 1e-6);
    EXPECT_TRUE(vdtest::hasLine(o.lines, "   For   50 Groups"));
  }
}

TEST(INTRACLS, EqualGroupSizesAndLargeSamples) {
  // Three groups of four: n0 = 4. Group means 2, 4, 9 around deviations -1.5, -0.5,
  // 0.5, 1.5: MSW = 15/9 = 1.666667, MSA = 4 * 26 / 2 = 52, SA = (52 - 5/3)/4 =
  // 12.583333, R = 0.8830409; limits with the percentiles of F(2, 9) from qf (R):
  // 0.5271644 to 0.9967529 (95 %). Two numerator degrees of freedom take FINV's closed
  // form.
  const Out o = runINTRACLS({{0.5, 1.5, 2.5, 3.5}, {2.5, 3.5, 4.5, 5.5}, {7.5, 8.5, 9.5, 10.5}}, 2);
  EXPECT_EQ(o.xtot, 12.0f);
  EXPECT_NEAR(o.se, 1.6666667, 1e-6);
  EXPECT_NEAR(o.sa, 12.583333, 2e-6);
  EXPECT_NEAR(o.r, 0.8830409, 1e-6);
  EXPECT_NEAR(o.xll, 0.5271644, 1e-5);
  EXPECT_NEAR(o.xul, 0.9967529, 1e-5);
}

// Wing lengths near 70 mm of eight sparrows measured two to four times (the sample file):
// the differences are tenths of a millimetre, so sums of squares formed in one pass in 32
// bits kept too few digits (the component among birds came out 4.81250). R: SA
// 4.812803571, MSW 0.132797619, R 0.9731483365.
TEST(INTRACLS, MeasurementsNearSeventyKeepTheirDigits) {
  const Out o = runINTRACLS({{68.2, 68.6, 67.9}, {71.4, 71.0}, {65.8, 66.3, 66.0}, {70.1, 69.5, 70.4, 69.9},
                             {67.0, 67.6}, {72.3, 72.8, 72.0}, {66.9, 66.4}, {69.2, 69.8, 69.0}},
                            2, "Song sparrows");
  EXPECT_NEAR(o.sa, 4.812803571, 5e-7);
  EXPECT_NEAR(o.se, 0.132797619, 2e-8);
  EXPECT_NEAR(o.r, 0.9731483365, 1e-7);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "         Among Items = " + rj("4.81280", 16))) << o.lines[9];
  EXPECT_TRUE(vdtest::hasLine(o.lines, "         Measurements within one item = " + rj("0.13280", 16)));
  EXPECT_TRUE(vdtest::hasLine(o.lines, "   * REPEATABILITY = " + rj("0.9731", 8)));
}

}  // namespace
