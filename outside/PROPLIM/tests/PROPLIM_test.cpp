// PROPLIM through its shared library, as the binomial limits window calls it.
//
// Expected values from R: binom.test's Clopper-Pearson limits, and the finite-population
// limits as the least and greatest M with phyper(x - 1, M, N - M, n, lower.tail = FALSE)
// and phyper(x, M, N - M, n) above alpha/2 (over M = 0..N, or by bisection over M for
// large N); for a sample beyond any table, the Poisson limits qgamma(alpha/2, x) / n and
// qgamma(1 - alpha/2, x + 1) / n that the binomial ones tend to.
// The R script tools/oracles/outside_engines.R recomputes these values.
#include "PROPLIM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "stand_in_report.h"

using vdtest::rj;

namespace {

constexpr float kUntouched = -123.0f;

struct Call {
  vdtest::Report report;
  float p = kUntouched, lo = kUntouched, hi = kUntouched, lo2 = kUntouched, hi2 = kUntouched;
  float N;

  Call(std::int32_t lcl, float x, float n, std::int32_t pop, float populationSize) : N(populationSize) {
    PROPLIM(&lcl, &x, &n, &pop, &p, &lo, &hi, &N, &lo2, &hi2, report.filez(), vdtest::Report::kPathLength);
    EXPECT_EQ(N, populationSize);  // returned unchanged
  }
};

void expectRel(double actual, double expected, double rel, const std::string& what) {
  EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << what;
}

TEST(PROPLIM, WorkedExamples) {
  struct Case {
    const char* name;
    std::int32_t lcl;
    float x, n;
    std::int32_t pop;
    float N;
    double p, lo, hi, lo2, hi2;
  };
  const Case cases[] = {
      {"B1", 2, 7, 40, 2, 0, 0.175, 0.0733827294, 0.3277901334, 0, 0},
      {"B2", 2, 7, 40, 1, 120, 0.175, 0.0733827294, 0.3277901334, 11.0 / 120, 36.0 / 120},
      {"B3", 1, 0, 25, 1, 60, 0, 0, 0.1129281450, 0, 5.0 / 60},
      {"B4 census", 3, 12, 12, 1, 12, 1, 0.6430540834, 1, 1, 1},
      {"B5", 3, 33, 50, 1, 400, 0.66, 0.4687588410, 0.8200161555, 193.0 / 400, 324.0 / 400},
      // Beyond the worked examples: a large sample, and finite populations of 2^24.
      {"n 10^6", 2, 123456, 1e6f, 2, 5, 0.123456, 0.122811841630, 0.124102340277, 0, 0},
      {"N 2^24, n 2^23", 2, 4195304, 8388608, 1, 16777216, 4195304.0 / 8388608, 0.499780794276, 0.500457624220,
       8386593.0 / 16777216, 8394623.0 / 16777216},
      {"N 2^24, n 1000", 1, 300, 1000, 1, 16777216, 0.3, 0.276122771159, 0.324753612719, 4632583.0 / 16777216,
       5448449.0 / 16777216},
      {"N 10^9", 2, 7, 40, 1, 1e9f, 0.175, 0.0733827294, 0.3277901334, 0.073382731, 0.32779013},
  };
  for (const Case& c : cases) {
    Call r(c.lcl, c.x, c.n, c.pop, c.N);
    expectRel(r.p, c.p, 1e-6, std::string(c.name) + " p");
    expectRel(r.lo, c.lo, 1e-6, std::string(c.name) + " lower");
    expectRel(r.hi, c.hi, 1e-6, std::string(c.name) + " upper");
    expectRel(r.lo2, c.lo2, 1e-6, std::string(c.name) + " finite lower");
    expectRel(r.hi2, c.hi2, 1e-6, std::string(c.name) + " finite upper");
  }
}

TEST(PROPLIM, AVeryLargePopulationGivesTheBinomialLimits) {
  Call r(2, 7, 40, 1, 1e9f);
  EXPECT_NEAR(r.lo2, r.lo, 1e-4);
  EXPECT_NEAR(r.hi2, r.hi, 1e-4);
  EXPECT_TRUE(r.report.contains("       (  73382731 to 327790130 individuals with the attribute)"));
  // Still sound at the top of the 32-bit range.
  Call top(2, 7, 40, 1, 3e38f);
  EXPECT_NEAR(top.lo2, top.lo, 1e-6);
  EXPECT_NEAR(top.hi2, top.hi, 1e-6);
}

TEST(PROPLIM, SamplesBeyondExactWholeNumbers) {
  // n = 10^30: the limits of the Poisson distribution the binomial tends to.
  Call small(2, 7, 1e30f, 2, 0);
  expectRel(small.lo, 2.81436305152e-30, 1e-5, "lower");
  expectRel(small.hi, 1.44226753617e-29, 1e-5, "upper");
  // Half of 10^30: limits 1.96 sqrt(pq/n) = 1e-15 either side of 0.5, the same 32-bit real.
  Call half(2, 5e29f, 1e30f, 1, 3e38f);
  EXPECT_EQ(half.lo, 0.5f);
  EXPECT_EQ(half.hi, 0.5f);
  EXPECT_NEAR(half.lo2, 0.5f, 1e-6);
  EXPECT_NEAR(half.hi2, 0.5f, 1e-6);
}

TEST(PROPLIM, ReportWithAFinitePopulation) {
  Call r(2, 7, 40, 1, 120);
  std::vector<std::string> expected = vdtest::standInRule();
  vdtest::append(expected, {"  BINOMIAL CONFIDENCE LIMITS", "     (Program PROPLIM, Version 7.4)", "",
                            "     Sample size (n) =" + rj("40.", 12),
                            "     Number with the attribute (x) =" + rj("7.", 12),
                            "     Observed proportion (x/n) =" + rj("0.17500", 12), "",
                            "     Infinite population (exact Clopper-Pearson limits):",
                            "       95 % Confidence Limits =" + rj("0.07338", 10) + " to" + rj("0.32779", 10), "",
                            "     Finite population of" + rj("120.", 12) + " (exact hypergeometric limits):",
                            "       95 % Confidence Limits =" + rj("0.09167", 10) + " to" + rj("0.30000", 10),
                            "       (" + rj("11", 10) + " to" + rj("36", 10) + " individuals with the attribute)"});
  vdtest::append(expected, vdtest::standInRule());
  EXPECT_EQ(r.report.lines(), expected);
}

TEST(PROPLIM, ReportWithAnInfinitePopulation) {
  Call r(3, 0, 25, 2, 60);
  EXPECT_EQ(r.lo2, 0.0f);
  EXPECT_EQ(r.hi2, 0.0f);
  std::vector<std::string> expected = vdtest::standInRule();
  vdtest::append(expected, {"  BINOMIAL CONFIDENCE LIMITS", "     (Program PROPLIM, Version 7.4)", "",
                            "     Sample size (n) =" + rj("25.", 12),
                            "     Number with the attribute (x) =" + rj("0.", 12),
                            "     Observed proportion (x/n) =" + rj("0.00000", 12), "",
                            "     Infinite population (exact Clopper-Pearson limits):",
                            // 1 - 0.005^(1/25)
                            "       99 % Confidence Limits =" + rj("0.00000", 10) + " to" + rj("0.19098", 10)});
  vdtest::append(expected, vdtest::standInRule());
  EXPECT_EQ(r.report.lines(), expected);
  EXPECT_NEAR(r.hi, 1.0 - std::pow(0.005, 1.0 / 25), 1e-7);
}

TEST(PROPLIM, OtherConfidenceCodesGiveNinetyPerCent) {
  const Call ninety(1, 7, 40, 1, 120);
  for (std::int32_t code : {0, 4, -2}) {
    Call r(code, 7, 40, 1, 120);
    EXPECT_EQ(r.lo, ninety.lo) << code;
    EXPECT_EQ(r.hi, ninety.hi) << code;
    EXPECT_EQ(r.lo2, ninety.lo2) << code;
    EXPECT_EQ(r.hi2, ninety.hi2) << code;
    EXPECT_TRUE(r.report.contains("       90 % Confidence Limits =")) << code;
  }
  // Any population code but 1 is an infinite population.
  Call other(2, 7, 40, 0, 120);
  EXPECT_EQ(other.lo2, 0.0f);
  EXPECT_EQ(other.hi2, 0.0f);
  EXPECT_FALSE(other.report.contains("Finite population"));
}

TEST(PROPLIM, CountsAreTakenToWholeNumbers) {
  const Call whole(2, 7, 40, 1, 120);
  Call r(2, 6.6f, 40.2f, 1, 119.7f);
  EXPECT_EQ(r.lo, whole.lo);
  EXPECT_EQ(r.hi, whole.hi);
  EXPECT_EQ(r.lo2, whole.lo2);
  EXPECT_EQ(r.hi2, whole.hi2);
}

TEST(PROPLIM, SamplesAndPopulationsWithoutLimits) {
  const std::string noSample[] = {"     No limits: the sample size must be at least 1 and the number with the",
                                  "     attribute from 0 to the sample size."};
  struct Bad {
    const char* name;
    float x, n;
  };
  const Bad bad[] = {{"no sample", 0, 0}, {"x above n", 41, 40}, {"negative x", -1, 40}, {"n not a number", 3, NAN},
                     {"infinite n", 3, INFINITY}};
  for (const Bad& b : bad) {
    Call r(2, b.x, b.n, 1, 500);
    for (float v : {r.p, r.lo, r.hi, r.lo2, r.hi2}) EXPECT_TRUE(std::isnan(v)) << b.name;
    const std::vector<std::string> lines = r.report.lines();
    ASSERT_GE(lines.size(), 13u) << b.name;
    EXPECT_EQ(lines[10], noSample[0]) << b.name;
    EXPECT_EQ(lines[11], noSample[1]) << b.name;
    EXPECT_EQ(lines.size(), 15u) << b.name;  // then the closing rule block
  }
  // A population smaller than the sample: the binomial limits stand, the finite ones are
  // not defined.
  Call small(2, 7, 40, 1, 39);
  EXPECT_NEAR(small.lo, 0.0733827294, 1e-7);
  EXPECT_TRUE(std::isnan(small.lo2));
  EXPECT_TRUE(std::isnan(small.hi2));
  EXPECT_TRUE(small.report.contains("     No limits for the finite population: its size must be at least the sample size."));
}

}  // namespace
