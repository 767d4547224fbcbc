// KEXPECT through its shared library, as the window calls it. Expected frequencies by
// hand (mean 1, k 1 halves each class) and from R dnbinom/pnbinom.
// The R script tools/oracles/quadrat_engines.R recomputes these values.
#include "KEXPECT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

constexpr std::int32_t kClasses = 1400;

struct KexpectRun {
  vdtest::Report report;
  std::vector<float> fn = std::vector<float>(kClasses + 8, -7.0f);  // 8 guard entries past the array
  void call(float xbar, float k, std::int32_t ncl, std::int32_t n, const std::string& title = "Test plot") {
    KEXPECT(report.filez(), &xbar, &k, &ncl, &n, fn.data(), title.data(), vdtest::Report::kPathLength,
            static_cast<std::int32_t>(title.size()));
  }
};

const std::string kRule = "  " + std::string(68, '=');

// Right-justified in w columns.
// A table row: 6X, I12, 3X, F18.5.
std::string row(int count, const std::string& freq) { return "      " + rj(std::to_string(count), 12) + "   " + rj(freq, 18); }

TEST(Kexpect, ReportOfProportions) {
  KexpectRun r;
  r.call(1.0f, 1.0f, 4, 1);
  const std::vector<std::string> expected = {
      kRule,
      "",
      "  THEORETICAL NEGATIVE BINOMIAL DISTRIBUTION",
      "      (Program KEXPECT, Version 7.1)",
      "  ** " + vdtest::padded("Test plot", 72) + "**",
      "",
      "  Theoretical Mean =      1.0000    Exponent K =       1.00000",
      "",
      "  Theoretical Frequency based on Proportions",
      kRule,
      "",
      "           No. ORGANISMS      THEORETICAL",
      "           IN QUADRAT         FREQUENCY-NEGATIVE BINOMIAL",
      "     " + std::string(44, '-'),
      "",
      row(0, "0.50000"),
      row(1, "0.25000"),
      row(2, "0.12500"),
      row(3, "0.12500"),
      kRule,
      "",
  };
  EXPECT_EQ(r.report.lines(), expected);
  EXPECT_FLOAT_EQ(r.fn[0], 0.5f);
  EXPECT_FLOAT_EQ(r.fn[1], 0.25f);
  EXPECT_FLOAT_EQ(r.fn[2], 0.125f);
  EXPECT_FLOAT_EQ(r.fn[3], 0.125f);
  EXPECT_EQ(r.fn[4], 0.0f);
  EXPECT_EQ(r.fn[kClasses - 1], 0.0f);
}

struct FreqCase {
  const char* name;
  float xbar, k;
  std::int32_t ncl, n;
  std::vector<double> expected;
  const char* sampleLine;  // the line naming the sample size, or "" when there is none
};

TEST(Kexpect, ExpectedFrequencies) {
  const FreqCase cases[] = {
      {"hundred_quadrats", 1.0f, 1.0f, 4, 100, {50.0, 25.0, 12.5, 12.5},
       "  Theoretical Frequency based on Sample Size of    100"},
      {"two_classes", 2.0f, 1.0f, 2, 40, {40.0 / 3.0, 80.0 / 3.0},
       "  Theoretical Frequency based on Sample Size of     40"},
      {"mostly_in_the_tail", 50.0f, 2.0f, 5, 100,
       {0.1479289941, 0.2844788348, 0.4103060117, 0.5260333483, 98.6312528111},
       "  Theoretical Frequency based on Sample Size of    100"},
      {"no_sample_size", 1.0f, 1.0f, 3, 0, {0.0, 0.0, 0.0}, ""},
  };
  for (const FreqCase& c : cases) {
    SCOPED_TRACE(c.name);
    KexpectRun r;
    r.call(c.xbar, c.k, c.ncl, c.n);
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(r.fn[i], c.expected[i], 2e-5) << i;
    EXPECT_EQ(r.fn[c.expected.size()], 0.0f);
    const auto lines = r.report.lines();
    EXPECT_FALSE(r.report.contains("based on Proportions"));
    if (*c.sampleLine) {
      EXPECT_EQ(r.report.lineWith("Sample Size of"), c.sampleLine);
    } else {
      EXPECT_FALSE(r.report.contains("Sample Size of"));
    }
    // One table row per class, then the closing rule and an empty line.
    ASSERT_GE(lines.size(), c.expected.size() + 2);
    const std::size_t last = lines.size() - 3;
    EXPECT_EQ(lines[last].substr(0, 18), "      " + rj(std::to_string(c.ncl - 1), 12));
  }
}

TEST(Kexpect, ClassCountBeyondTheArrayIsCut) {
  KexpectRun r;
  r.call(1.0f, 1.0f, 5000, 10);
  for (std::int32_t i = kClasses; i < kClasses + 8; ++i) EXPECT_EQ(r.fn[i], -7.0f) << i;
  double total = 0;
  for (std::int32_t i = 0; i < kClasses; ++i) total += r.fn[i];
  EXPECT_NEAR(total, 10.0, 1e-4);
  EXPECT_EQ(r.report.lines().at(r.report.lines().size() - 3).substr(0, 18), "      " + rj("1399", 12));
}

}  // namespace

namespace {

TEST(Kexpect, NoClassesWritesNoRows) {
  for (std::int32_t ncl : {0, -3}) {
    KexpectRun r;
    r.call(1.0f, 1.0f, ncl, 10);
    EXPECT_EQ(r.fn[0], 0.0f);
    EXPECT_EQ(r.fn[kClasses], -7.0f);
    const auto lines = r.report.lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "");  // the heading's closing empty line, then the rule
    EXPECT_EQ(lines[lines.size() - 2], kRule);
  }
}

}  // namespace

namespace {

// The widest table the window sends: 1400 classes for a mean far out (300, k 0.8) and 500
// quadrats. R: 500 * dnbinom(i, size = 0.8, mu = 300) and the upper tail from pnbinom. The
// tail is 500 minus 1399 terms summed in 32 bits, so it carries an error of some 1e-4.
TEST(Kexpect, WidestTableAgainstR) {
  KexpectRun r;
  r.call(300.0f, 0.8f, kClasses, 500);
  struct Entry {
    int i;
    double expected, tol;
  };
  const Entry entries[] = {
      {0, 4.3533113426566, 2e-5},     {1, 3.4733867095664, 2e-5},    {2, 3.1177340810603, 2e-5},
      {10, 2.2791690446726, 2e-5},    {100, 1.1396624570841, 2e-5},  {500, 0.2848583635914, 2e-6},
      {1000, 0.0654891131263, 2e-6},  {1398, 0.0212207065019, 2e-6}, {1399, 7.6212370682, 2e-3},
  };
  for (const Entry& e : entries) EXPECT_NEAR(r.fn[e.i], e.expected, e.tol) << "class " << e.i;
  EXPECT_EQ(r.fn[kClasses], -7.0f);
  const auto lines = r.report.lines();
  ASSERT_GE(lines.size(), 3u);
  const std::string last = lines[lines.size() - 3];
  ASSERT_EQ(last.size(), 39u);
  EXPECT_EQ(last.substr(0, 21), "      " + rj("1399", 12) + "   ");
  EXPECT_NEAR(std::stod(last.substr(21)), 7.6212370682, 2e-3);
}

}  // namespace
