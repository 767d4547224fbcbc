// KFITTEST through its shared library. Reference values: the closed forms of U, its
// standard error, T and its standard error evaluated in R in double precision.
// The R script tools/oracles/quadrat_engines.R recomputes these values.
#include "KFITTEST.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

// Start value of the five outputs. A test that still finds it knows the engine left that output
// alone; it is negative, which a standard error or the absolute ratio cannot be.
constexpr float kUntouched = -123.0f;

// One call with its own report and outputs. Each case builds a new FitRun, since a reused one
// would carry results over and hide a missing or unwanted write. f stays zero unless a test fills
// it.
struct FitRun {
  vdtest::Report report;
  std::vector<float> f = std::vector<float>(501, 0.0f);
  float t = kUntouched, u = kUntouched, sett = kUntouched, seu = kUntouched, a = kUntouched;
  void call(std::int32_t itest, float xn, float x, float ss, float xk, const std::string& title = "Pasture B") {
    KFITTEST(report.filez(), &itest, &xn, &x, &ss, &xk, f.data(), &t, &u, &sett, &seu, &a, title.data(),
             vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  }
};

const std::string kRule = " " + std::string(68, '=');

// Compares the whole U report line by line. The two empty lines after the title come from the last
// slash of the title format and the first slash of the results format. The ratio is 0.163, printed
// as 0.2 without the sign of U.
TEST(Kfittest, UReportAsText) {
  FitRun r;
  r.call(1, 30.0f, 1.9666667f, 5.136782f, 1.123f);
  const std::vector<std::string> expected = {
      kRule,
      "",
      "  TESTING GOODNESS-OF-FIT TO THE NEGATIVE BINOMIAL DISTRIBUTION",
      "   (Program KFITTEST, Version 7.2)",
      "",
      kRule,
      "  " + vdtest::padded("Pasture B", 72),
      "",
      "",
      "   For this sample with N =" + rj("30.", 10),
      "   With Mean =" + rj("1.9667", 15) + ", With Variance =" + rj("5.13678", 15),
      "   and Exponent k =" + rj("1.1230", 15),
      "",
      "    U-Statistic =" + rj("-0.274", 10) + "   (Eq. 4.16)",
      "",
      "    Standard Error of U =" + rj("1.6805", 15) + "   (Eq. 4.17)",
      "",
      "    U is   0.2 times its Standard Error.",
      kRule,
      kRule,
  };
  EXPECT_EQ(r.report.lines(), expected);
}

struct UCase {
  const char* name;
  float xn, x, ss, xk;
  double u, seu, a;
};

// The second case has mean 2 and k 1, so the expected variance is 2 + 4 / 1 = 6, equal to ss, and
// U is 0. A tolerance purely relative to the expected value would shrink to nothing there, hence
// the 1 + |value|.
TEST(Kfittest, UStatistic) {
  const UCase cases[] = {
      {"sample_of_30", 30.0f, 1.9666667f, 5.136782f, 1.123f, -0.2740324372, 1.6804514996, 0.1630707207},
      {"variance_as_expected", 50.0f, 2.0f, 6.0f, 1.0f, 0.0, 1.48441118, 0.0},
      {"above_expected", 120.0f, 4.35f, 11.2f, 3.1f, 0.7459677419, 2.0621651888, 0.3617400517},
  };
  for (const UCase& c : cases) {
    SCOPED_TRACE(c.name);
    FitRun r;
    r.call(1, c.xn, c.x, c.ss, c.xk);
    EXPECT_NEAR(r.u, c.u, 2e-6 * (1 + std::fabs(c.u)));
    EXPECT_NEAR(r.seu, c.seu, 1e-5 * c.seu);
    EXPECT_NEAR(r.a, c.a, 2e-5 * (1 + c.a));
    EXPECT_EQ(r.t, kUntouched);  // the T outputs stay as passed
    EXPECT_EQ(r.sett, kUntouched);
  }
}

struct TCase {
  const char* name;
  float xn, x, ss, xk;
  std::vector<float> freq;  // 0, 1, 2, ... organisms
  double t, sett, a;
};

TEST(Kfittest, TStatistic) {
  std::vector<float> wide = {5, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1};
  // Lengthened first so that indexes 31 and 40 exist. Their cubes, 29791 and 64000, weigh heavily
  // in the third moment, so sums stopped at class 20 would miss the expected t. The frequencies
  // add up to 60, the xn of the case.
  wide.resize(41, 0.0f);
  wide[31] = 1;  // classes beyond 20 enter the sums though they are not listed
  wide[40] = 1;
  const TCase cases[] = {
      {"sample_of_30", 30.0f, 1.9666667f, 5.136782f, 1.123f, {10, 6, 5, 3, 2, 2, 0, 1, 0, 1}, -6.0337172795,
       14.5543498168, 0.4145645361},
      {"all_frequencies_zero", 40.0f, 3.2f, 9.5f, 2.2f, {}, -46.906250000, 15.485854305, 3.028973996},
      {"classes_beyond_the_listing", 60.0f, 5.5f, 20.25f, 2.0f, wide, 847.78636364, 57.23205232, 14.81313930},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    FitRun r;
    // A shorter table fills only the first classes and the rest of f stays zero; the empty one
    // copies nothing.
    std::copy(c.freq.begin(), c.freq.end(), r.f.begin());
    r.call(2, c.xn, c.x, c.ss, c.xk);
    EXPECT_NEAR(r.t, c.t, 1e-5 * (1 + std::fabs(c.t)));
    EXPECT_NEAR(r.sett, c.sett, 1e-5 * c.sett);
    EXPECT_NEAR(r.a, c.a, 2e-5 * (1 + c.a));
    EXPECT_EQ(r.u, kUntouched);
    EXPECT_EQ(r.seu, kUntouched);
  }
}

TEST(Kfittest, TReportListsClassesZeroToTwenty) {
  FitRun r;
  const float freq[] = {10, 6, 5, 3, 2, 2, 0, 1, 0, 1};
  std::copy(std::begin(freq), std::end(freq), r.f.begin());
  r.call(2, 30.0f, 1.9666667f, 5.136782f, 1.123f);
  const auto lines = r.report.lines();
  // 18 lines of heading and results, a rule, an empty line, three lines of table heading, 21 rows
  // and the closing rule make 45. The row for class n is lines[23 + n], so class 19 is at 42.
  ASSERT_EQ(lines.size(), 45u);
  EXPECT_EQ(lines[13], "    T-Statistic =" + rj("-6.034", 10) + "   (Eq. 4.18)");
  EXPECT_EQ(lines[17], "    T is   0.4 times its Standard Error.");
  EXPECT_EQ(lines[18], kRule);
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[20], "           INPUT DATA: FREQUENCY DISTRIBUTION (for classes 0 to 20)");
  EXPECT_EQ(lines[21], "           No. ORGANISMS         OBSERVED");
  EXPECT_EQ(lines[22], "           IN QUADRAT            FREQUENCY");
  EXPECT_EQ(lines[23], "      " + rj("0", 12) + "   " + rj("10.0", 18));
  EXPECT_EQ(lines[32], "      " + rj("9", 12) + "   " + rj("1.0", 18));
  EXPECT_EQ(lines[42], "      " + rj("19", 12) + "   " + rj("0.0", 18));
  EXPECT_EQ(lines[43], "      " + rj("20", 12) + "   " + rj("0.0", 18));
  EXPECT_EQ(lines[44], kRule);
}

}  // namespace

namespace {

// Any test code but 2 selects U; the T sums take the frequencies and the divisor as
// passed, even when the frequencies (here 30 quadrats) do not add up to N (here 40).
// Closed forms evaluated in R.
TEST(Kfittest, TestCodeAndDivisorAsPassed) {
  for (std::int32_t code : {0, 3, -1}) {
    SCOPED_TRACE(code);
    FitRun r;
    r.call(code, 30.0f, 1.9666667f, 5.136782f, 1.123f);
    EXPECT_NEAR(r.u, -0.274032437212, 2e-6);
    EXPECT_NEAR(r.seu, 1.680451499565, 2e-5);
    EXPECT_EQ(r.t, kUntouched);
    EXPECT_TRUE(r.report.contains("U-Statistic ="));
  }
  FitRun r;
  const float freq[] = {10, 6, 5, 3, 2, 2, 0, 1, 0, 1};
  std::copy(std::begin(freq), std::end(freq), r.f.begin());
  // Only N differs from the sample_of_30 case. The moment part, 15.663 at N = 30, becomes 15.663 *
  // 30 / 40 = 11.747, while the expected part stays 21.697, so t is about -9.950. The standard
  // error shrinks by sqrt(30 / 40), from 14.554 to 12.604.
  r.call(2, 40.0f, 1.9666667f, 5.136782f, 1.123f);
  EXPECT_NEAR(r.t, -9.94953200242, 2e-5);
  EXPECT_NEAR(r.sett, 12.60443667693, 2e-4);
  EXPECT_NEAR(r.a, 0.78936744715, 2e-5);
  EXPECT_EQ(r.report.lineWith("T is"), "    T is   0.8 times its Standard Error.");
}

}  // namespace
