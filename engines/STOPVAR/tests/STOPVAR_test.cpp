// STOPVAR through its shared library, as the Kuno window calls it.
//
// The coefficients were checked in R (lm(s ~ x + I(x^2))); the stop line
// T(n) = A(1) / (D^2 - A(2) / n), D = SE / density, worked out from them in R and by
// hand where the numbers are round.
// The R script tools/oracles/pattern_engines.R recomputes these values.
#include "STOPVAR.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "stopping_rule_harness.h"

using vdtest::rj;

namespace {

vdtest::StoppingRuleRun kuno(const std::vector<float>& x, const std::vector<float>& s, float den, float se,
                             std::int32_t n = vdtest::kSampleCountOfData) {
  return vdtest::runStoppingRule(STOPVAR, x, s, den, se, n, "Kuno test");
}

const std::string kMessage = "    * You cannot stop sampling below this sample size *";

std::string row(int n, const std::string& count) { return "  " + rj(std::to_string(n), 11) + "      " + rj(count, 15); }

// The records before the first row of the stop line.
std::vector<std::string> head(const std::string& a1, const std::string& a2, const std::string& den,
                              const std::string& se) {
  const std::string rule = "  " + std::string(68, '=');
  const std::string dots = "  " + std::string(75, '.');
  return {"",
          rule,
          "",
          "  KUNO'S STOPPING RULE FOR SEQUENTIAL ANALYSIS",
          "     (Program STOPVAR, Version 7.1)",
          "",
          "",
          rule,
          "",
          "  ** " + vdtest::padded("Kuno test", 72) + "**",
          "",
          dots,
          "",
          "  Quadratic Equation of VARIANCE = A(1)*MEAN + A(2)*MEAN**2",
          "          A(1) =" + rj(a1, 15),
          "          A(2) =" + rj(a2, 15),
          "",
          dots,
          "",
          "  For Estimated Density of" + rj(den, 15) + " and Desired S.E.of" + rj(se, 15),
          "  the Stop Line of Kuno is:",
          "",
          "     SAMPLE NUMBER     ACCUMULATED COUNT NEEDED TO STOP",
          ""};
}

std::vector<std::string> tail() {
  return {"",
          "  " + std::string(68, '='),
          "",
          "",
          "  NOTE - This method assumes that there is a positive relationship between the",
          "     Mean and the Variance of samples for the variable being studied.",
          ""};
}

std::size_t count(const std::vector<std::string>& lines, const std::string& text) {
  std::size_t k = 0;
  for (const std::string& l : lines) k += l == text;
  return k;
}

TEST(STOPVAR, MessageBeforeTheRows) {
  // Means 2, 4, 6, 8, variances 3, 9, 20, 32: A(1) = 1.15, A(2) = 0.375, D = 0.2.
  const auto r = kuno({2, 4, 6, 8}, {3, 9, 20, 32}, 5, 1);
  EXPECT_NEAR(r.AA, 1.15, 1e-12);
  EXPECT_NEAR(r.BB, 0.375, 1e-12);
  const auto h = head("1.150000", "0.375000", "5.000000", "1.000000");
  ASSERT_GT(r.lines.size(), h.size() + 3);
  EXPECT_EQ(std::vector<std::string>(r.lines.begin(), r.lines.begin() + static_cast<long>(h.size())), h);
  EXPECT_EQ(r.lines[h.size()], kMessage);
  EXPECT_EQ(r.lines[h.size() + 1], row(10, "460"));
  EXPECT_EQ(r.lines[h.size() + 2], row(11, "195"));  // 194.6154
  EXPECT_EQ(r.lines[h.size() + 3], row(12, "131"));  // 131.4286
  EXPECT_EQ(count(r.lines, kMessage), 1u);
  // Rows for n = 10 .. 200, the last 1.15 / (0.04 - 0.375 / 200) = 30.1639.
  const auto t = tail();
  EXPECT_EQ(r.lines.size(), h.size() + 1 + 191 + t.size());
  EXPECT_EQ(r.lines[r.lines.size() - t.size() - 1], row(200, "30"));
  EXPECT_EQ(std::vector<std::string>(r.lines.end() - static_cast<long>(t.size()), r.lines.end()), t);
  for (int n = 0; n < 9; ++n) EXPECT_EQ(r.AC[static_cast<std::size_t>(n)], 0.0f) << n + 1;
  EXPECT_FLOAT_EQ(r.AC[9], 460.0f);
  EXPECT_NEAR(r.AC[10], 194.6154, 1e-4);
  for (std::size_t n = 200; n < 400; ++n) EXPECT_EQ(r.AC[n], 0.0f) << n + 1;
  EXPECT_EQ(r.notices, 0u);
}

TEST(STOPVAR, VarianceQuadraticInTheMean) {
  // Variances x + x^2 / 2 for means 1 .. 5, D = 0.3: T = 1 / (0.09 - 0.5 / n).
  const std::vector<float> x = {1, 2, 3, 4, 5}, s = {1.5f, 4, 7.5f, 12, 17.5f};
  const auto r = kuno(x, s, 2, 0.6f);
  EXPECT_NEAR(r.AA, 1.0, 1e-12);
  EXPECT_NEAR(r.BB, 0.5, 1e-12);
  const std::size_t first = head("", "", "", "").size();
  EXPECT_EQ(r.lines[first], kMessage);  // at n = 1
  EXPECT_EQ(r.lines[first + 1], row(6, "150"));
  EXPECT_EQ(r.lines[first + 2], row(7, "54"));  // 53.8462
  EXPECT_EQ(r.lines[first + 3], row(8, "36"));  // 36.3636
  EXPECT_EQ(count(r.lines, kMessage), 1u);
  // SE = 0.6 is held to 32 bits (0.600000024), which moves T(6) = 150 in its seventh digit.
  EXPECT_NEAR(r.AC[5], 150.0, 2e-4);
  EXPECT_NEAR(r.AC[6], 53.8462, 1e-4);
  EXPECT_EQ(r.AC[4], 0.0f);
}

TEST(STOPVAR, ZeroDenominatorPrintsInf) {
  // D = 0.25: at n = 8, D^2 - 0.5 / 8 is exactly 0.
  const auto r = kuno({1, 2, 3, 4, 5}, {1.5f, 4, 7.5f, 12, 17.5f}, 2, 0.5f);
  EXPECT_EQ(r.BB, 0.5);
  EXPECT_EQ(r.AA, 1.0);
  const std::size_t first = head("", "", "", "").size();
  EXPECT_EQ(r.lines[first], kMessage);
  EXPECT_EQ(r.lines[first + 1], "  " + rj("8", 11) + "      Inf" + std::string(12, ' '));
  EXPECT_EQ(r.lines[first + 2], row(9, "144"));
  EXPECT_EQ(r.AC[7], std::numeric_limits<float>::infinity());
}

TEST(STOPVAR, NegativeFirstCoefficientRowsThenMessageReport) {
  // Means 1, 3, 5 with variances 2, 6, 16 lie exactly on 2.25 - x + 0.75 x^2; D = 0.28125.
  const auto r = kuno({1, 3, 5}, {2, 6, 16}, 4, 1.125f);
  EXPECT_NEAR(r.AA, -1.0, 1e-12);
  EXPECT_NEAR(r.BB, 0.75, 1e-12);
  std::vector<std::string> want = head("-1.000000", "0.750000", "4.000000", "1.125000");
  const char* counts[] = {"1", "3", "6", "9", "14", "22", "36", "68", "236"};
  for (int n = 1; n <= 9; ++n) want.push_back(row(n, counts[n - 1]));
  want.push_back(kMessage);
  const auto t = tail();
  want.insert(want.end(), t.begin(), t.end());
  EXPECT_EQ(r.lines, want);
  EXPECT_NEAR(r.AC[0], 1.4905, 1e-4);
  EXPECT_NEAR(r.AC[8], 236.3077, 1e-4);
  for (std::size_t n = 9; n < 400; ++n) EXPECT_EQ(r.AC[n], 0.0f) << n + 1;
}

TEST(STOPVAR, NegativeSecondCoefficient) {
  // A(2) = -0.1 makes every denominator positive: with variances 2x - 0.1x^2 (A(1) = 2)
  // the rows run from n = 1 without a message; with 10 - 2x - 0.1x^2 (A(1) = -2) there
  // are no rows at all, only the message.
  const std::vector<float> x = {1, 2, 3, 4};
  const auto up = kuno(x, {1.9f, 3.6f, 5.1f, 6.4f}, 5, 1);
  EXPECT_NEAR(up.AA, 2.0, 1e-6);
  EXPECT_NEAR(up.BB, -0.1, 1e-6);
  const std::size_t first = head("", "", "", "").size();
  EXPECT_EQ(up.lines[first], row(1, "14"));  // 2 / (0.04 + 0.1) = 14.29
  EXPECT_EQ(count(up.lines, kMessage), 0u);
  const auto down = kuno(x, {7.9f, 5.6f, 3.1f, 0.4f}, 5, 1);
  EXPECT_NEAR(down.AA, -2.0, 1e-5);
  EXPECT_NEAR(down.BB, -0.1, 1e-5);
  EXPECT_EQ(down.lines[first], kMessage);
  EXPECT_EQ(down.lines.size(), first + 1 + tail().size());
}

TEST(STOPVAR, FewerThanThreeDistinctMeansGiveNonFiniteCoefficients) {
  const auto r = kuno({2, 2, 4, 4}, {3, 5, 9, 11}, 5, 1);
  EXPECT_FALSE(std::isfinite(r.AA));
  EXPECT_FALSE(std::isfinite(r.BB));
  EXPECT_EQ(r.lines.back(), "");
  EXPECT_EQ(r.lines[r.lines.size() - 2], "     Mean and the Variance of samples for the variable being studied.");
}

TEST(STOPVAR, SampleCountIsHeldToTheArrays) {
  std::vector<float> x(200), s(200);
  for (int i = 0; i < 200; ++i) {
    x[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    s[static_cast<std::size_t>(i)] = static_cast<float>(2 * (i + 1) + (i + 1) * (i + 1));
  }
  const auto big = kuno(x, s, 5, 1, 100000);
  EXPECT_NEAR(big.AA, 2.0, 1e-6);
  EXPECT_NEAR(big.BB, 1.0, 1e-8);
  const auto none = kuno(x, s, 5, 1, -4);
  EXPECT_TRUE(std::isnan(none.AA));
  EXPECT_EQ(none.lines.back(), "");
}

}  // namespace
