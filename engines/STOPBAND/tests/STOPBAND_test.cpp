// STOPBAND through its shared library, as the Green window calls it.
//
// Taylor's power law was fitted in R (lm(log(s) ~ log(x))); the whole report of the first
// case comes from an R computation that holds each logarithm, the slope and ln A to 32
// bits as the method stores them, so the stop line can be compared to its last printed
// digit. The other cases are round numbers worked out by hand.
// The R script tools/oracles/pattern_engines.R recomputes these values.
#include "STOPBAND.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine_harness.h"
#include "stopping_rule_harness.h"

using vdtest::rj;

namespace {

// The count n travels apart from the vectors, so a test can pass one that disagrees with the data,
// as the 1000 and -1 cases do.
vdtest::StoppingRuleRun green(const std::vector<float>& x, const std::vector<float>& s, float den, float se,
                              std::int32_t n = vdtest::kSampleCountOfData) {
  return vdtest::runStoppingRule(STOPBAND, x, s, den, se, n, "Green test");
}

// Mirrors the engine's (4X,I9,...) format: four blanks, then the sample size right-justified in
// nine columns.
std::string message(int n) { return "    " + rj(std::to_string(n), 9) + "  * Accumulated count < 0 below this sample size *"; }

// Mirrors (2X,I11,6X,F15.6). The value starts after 2 + 11 + 6 = 19 columns, which is where the
// later substr(0, 19) and substr(19) calls cut.
std::string row(int n, const std::string& t) { return "  " + rj(std::to_string(n), 11) + "      " + rj(t, 15); }

// Expected lines ahead of the stop line. The numbers arrive as ready-made text, so the expected
// digits do not depend on a second formatter. A change to the wording or line breaks of the
// engine's formats must be repeated here.
std::vector<std::string> head(const std::string& b, const std::string& a, const std::string& den, const std::string& se) {
  const std::string rule = "  " + std::string(75, '=');
  const std::string dots = "  " + std::string(75, '.');
  // A rule format yields three lines: blank, rule, blank. Two blanks in a row arise where the end
  // of one write meets the start of the next.
  return {"",
          rule,
          "",
          "  GREEN'S STOPPING RULE FOR SEQUENTIAL ANALYSIS",
          "     (Program STOPBAND, Version 7.2)",
          "",
          "",
          rule,
          "",
          "  ** " + vdtest::padded("Green test", 72) + "**",
          "",
          dots,
          "",
          "  Taylor' Power Law Equation of Log (VARIANCE) = B*LOG(MEAN) + Log(A)",
          "          B (Slope) =" + rj(b, 15),
          "          A (Y-intercept) =" + rj(a, 15),
          "",
          dots,
          "",
          "  For Estimated Density of" + rj(den, 15) + " and Desired S.E.of" + rj(se, 15),
          "  the Stop Line of Green is:",
          "",
          "     SAMPLE NUMBER     ACCUMULATED COUNT NEEDED TO STOP",
          ""};
}

// Closing rule and note, seven lines, which follow the last row or message directly.
std::vector<std::string> tail() {
  return {"",
          "  " + std::string(75, '='),
          "",
          "",
          "  NOTE - This method assumes that there is a linear log-log relationship between the",
          "     Mean and the Variance of samples for the variable being studied.",
          ""};
}

// Index of the first line after the heading, 24. The number of heading lines does not depend on
// the arguments, so empty strings will do.
const std::size_t kFirstRow = head("", "", "", "").size();

// With b between 1 and 2 the exponent (b-1)/(b-2) is negative, here 0.721412 / -0.278588 = -2.59,
// so T falls as n grows and the low counts come last.
TEST(STOPBAND, StopLineFallingBelowOneReport) {
  // Means 2, 4, 6, 8, variances 3, 9, 20, 32: b = 1.721412, A = 0.885546, D = 0.2.
  const auto r = green({2, 4, 6, 8}, {3, 9, 20, 32}, 5, 1);
  EXPECT_NEAR(r.AA, 1.721412456, 1e-6);
  EXPECT_NEAR(r.BB, 0.885545631, 1e-6);
  // The rows end at n = 73: T(74) = 1.007689 * (73/74)^2.59, about 0.973, is below 1 and is not
  // printed.
  const std::vector<std::pair<int, std::string>> rows = {
      {1, "67370.095081"},
      {2, "11192.814542"},
      {3, "3916.920400"},
      {4, "1859.565393"},
      {5, "1043.420918"},
      {6, "650.754071"},
      {7, "436.571928"},
      {8, "308.946730"},
      {9, "227.731093"},
      {10, "173.353130"},
      {11, "135.439038"},
      {12, "108.115769"},
      {13, "87.876213"},
      {14, "72.531716"},
      {15, "60.664849"},
      {16, "51.328166"},
      {17, "43.870848"},
      {18, "37.835065"},
      {19, "32.891929"},
      {20, "28.800752"},
      {21, "25.382441"},
      {22, "22.501735"},
      {23, "20.055090"},
      {24, "17.962269"},
      {25, "16.160393"},
      {26, "14.599685"},
      {27, "13.240364"},
      {28, "12.050362"},
      {29, "11.003622"},
      {30, "10.078810"},
      {31, "9.258341"},
      {32, "8.527621"},
      {33, "7.874472"},
      {34, "7.288668"},
      {35, "6.761580"},
      {36, "6.285888"},
      {37, "5.855354"},
      {38, "5.464639"},
      {39, "5.109153"},
      {40, "4.784934"},
      {41, "4.488551"},
      {42, "4.217019"},
      {43, "3.967735"},
      {44, "3.738421"},
      {45, "3.527075"},
      {46, "3.331937"},
      {47, "3.151450"},
      {48, "2.984237"},
      {49, "2.829075"},
      {50, "2.684875"},
      {51, "2.550666"},
      {52, "2.425580"},
      {53, "2.308839"},
      {54, "2.199744"},
      {55, "2.097666"},
      {56, "2.002038"},
      {57, "1.912348"},
      {58, "1.828133"},
      {59, "1.748973"},
      {60, "1.674486"},
      {61, "1.604325"},
      {62, "1.538173"},
      {63, "1.475744"},
      {64, "1.416772"},
      {65, "1.361018"},
      {66, "1.308259"},
      {67, "1.258293"},
      {68, "1.210934"},
      {69, "1.166010"},
      {70, "1.123364"},
      {71, "1.082849"},
      {72, "1.044332"},
      {73, "1.007689"},
  };
  std::vector<std::string> want = head("1.721412", "0.885546", "5.000000", "1.000000");
  for (const auto& [n, t] : rows) want.push_back(row(n, t));
  // The engine reports the first size below 1 and skips the later ones silently, so one message
  // stands for 74 to 200.
  want.push_back(message(74));
  const auto t = tail();
  want.insert(want.end(), t.begin(), t.end());
  EXPECT_EQ(r.lines, want);
  EXPECT_NEAR(r.AC[0], 67370.1, 0.1);
  EXPECT_NEAR(r.AC[4], 1043.42, 0.01);
  EXPECT_NEAR(r.AC[72], 1.00769, 1e-5);
  // Index 73 is n = 74. Skipped sizes and the entries beyond 200 both keep the zero from the
  // initial fill.
  for (std::size_t n = 73; n < 400; ++n) EXPECT_EQ(r.AC[n], 0.0f) << n + 1;
  EXPECT_EQ(r.notices, 0u);
}

// The exponent is 0.5 / -0.5 = -1. T(200) = 1.28 is still at least 1, so all 200 sizes get a row.
TEST(STOPBAND, SlopeBelowTwoWithoutMessage) {
  // Variances x^1.5: b = 1.5, A = 1, D = 0.25, so T = (1/16)^(-2) / n = 256 / n.
  const auto r = green({1, 2, 4, 8}, {1, 2.8284271f, 8, 22.627417f}, 2, 0.5f);
  EXPECT_NEAR(r.AA, 1.5, 1e-6);
  EXPECT_NEAR(r.BB, 1.0, 1e-6);
  EXPECT_EQ(r.lines.size(), kFirstRow + 200 + tail().size());
  // The tolerance is relative, 2e-5 of T, because errors in the 32-bit logarithms and slope pass
  // through the exponential and scale with the result.
  for (int n : {1, 2, 5, 100, 200}) EXPECT_NEAR(r.AC[static_cast<std::size_t>(n - 1)], 256.0 / n, 2e-5 * 256 / n) << n;
  // Compares the columns ahead of the value, leaving its last digits unpinned.
  EXPECT_EQ(r.lines[kFirstRow].substr(0, 19), row(1, "").substr(0, 19));
  for (std::size_t n = 200; n < 400; ++n) EXPECT_EQ(r.AC[n], 0.0f);
}

// Above b = 2 the line rises, so the skipped sizes come first. T(3) = 9/16 is skipped and T(5) =
// 25/16 is kept. T(4) is 1 exactly on paper, where rounding decides the branch, so it is not
// checked.
TEST(STOPBAND, SlopeAboveTwoMessageFirst) {
  // Variances x^3: b = 3, A = 1, T = n^2 / 16, below 1 from n = 1.
  const auto r = green({1, 2, 4, 8}, {1, 8, 64, 512}, 2, 0.5f);
  EXPECT_NEAR(r.AA, 3.0, 1e-6);
  EXPECT_NEAR(r.BB, 1.0, 1e-6);
  EXPECT_EQ(r.lines[kFirstRow], message(1));
  EXPECT_EQ(r.AC[0], 0.0f);
  EXPECT_EQ(r.AC[2], 0.0f);
  EXPECT_NEAR(r.AC[4], 1.5625, 2e-5);
  EXPECT_NEAR(r.AC[99], 625.0, 2e-5 * 625);
  EXPECT_NEAR(r.AC[199], 2500.0, 2e-5 * 2500);
  std::size_t messages = 0;
  for (const std::string& l : r.lines) messages += l.find("Accumulated count < 0") != std::string::npos;
  EXPECT_EQ(messages, 1u);
  // The last line before the closing note must be the row for n = 200, showing that rows resume
  // after the message.
  EXPECT_EQ(r.lines[r.lines.size() - tail().size() - 1].substr(0, 13), "          200");
}

// NaN passes from the slope into ln A and T. The test t < 1 is false for NaN, so each size prints
// a row and stores NaN instead of giving the message.
TEST(STOPBAND, EqualMeansPrintNonFiniteValues) {
  // ln 1 = 0 for every mean: the slope is 0/0.
  const auto r = green({1, 1, 1}, {2, 3, 4}, 2, 0.5f);
  EXPECT_TRUE(std::isnan(r.AA));
  EXPECT_TRUE(std::isnan(r.BB));
  // NaN keeps the sign the arithmetic gave it (0/0 sets it on this hardware).
  const auto nanField = [](const std::string& field) {
    // The field is 15 wide with the text at its left edge: 3 + 12 or 4 + 11 characters.
    return field == "NaN" + std::string(12, ' ') || field == "-NaN" + std::string(11, ' ');
  };
  const std::string slope = r.lines[kFirstRow - 10];
  EXPECT_EQ(slope.substr(0, 21), "          B (Slope) =");
  EXPECT_TRUE(nanField(slope.substr(21))) << slope;
  const std::string first = r.lines[kFirstRow];
  EXPECT_EQ(first.substr(0, 19), "  " + rj("1", 11) + "      ");
  EXPECT_TRUE(nanField(first.substr(19))) << first;
  EXPECT_TRUE(std::isnan(r.AC[0]));
  EXPECT_EQ(r.lines.size(), kFirstRow + 200 + tail().size());
}

TEST(STOPBAND, NonPositiveMeanTakesTheLogarithmOfItsMagnitude) {
  // ln|-2| = ln 2 after one notice: the same fit as with the mean 2.
  const auto neg = green({-2, 4, 6, 8}, {3, 9, 20, 32}, 5, 1);
  const auto pos = green({2, 4, 6, 8}, {3, 9, 20, 32}, 5, 1);
  EXPECT_EQ(neg.notices, 1u);
  // Exact equality is fair here, since both runs feed identical logarithms through the same sums.
  EXPECT_EQ(neg.AA, pos.AA);
  EXPECT_EQ(neg.BB, pos.BB);
}

// Variances 3 m^2 give b = 2 and A = 3. The stop line divides by b - 2, which is then at or near
// zero, so its values are not compared.
TEST(STOPBAND, SampleCountIsHeldToTheArrays) {
  std::vector<float> x(200), s(200);
  for (int i = 0; i < 200; ++i) {
    x[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    s[static_cast<std::size_t>(i)] = static_cast<float>(3.0 * (i + 1) * (i + 1));
  }
  // Claims 1000 samples while the vectors hold 200; the exact fit shows that the surplus count did
  // not disturb the sums.
  const auto big = green(x, s, 5, 1, 1000);
  EXPECT_NEAR(big.AA, 2.0, 1e-5);
  EXPECT_NEAR(big.BB, 3.0, 1e-4);
  const auto none = green(x, s, 5, 1, -1);
  EXPECT_TRUE(std::isnan(none.AA));
  // The report still runs to the blank line that ends the closing note.
  EXPECT_EQ(none.lines.back(), "");
}

}  // namespace
