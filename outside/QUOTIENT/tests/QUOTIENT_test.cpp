// QUOTIENT through its shared library. Expected values computed once in R from the
// ratio estimator with the finite population correction (R = sum(y)/sum(x),
// s2 = sum((y - R x)^2)/(n - 1), SE = sqrt((1 - f) s2 / (n xbar^2)), t from the table of
// Student's t to three decimals).
// The R script tools/oracles/outside_engines.R recomputes these values.
#include "QUOTIENT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

using vdtest::rj;

constexpr int kPairs = 500;

struct RatioRun {
  vdtest::Report report;
  std::array<double, kPairs> y{}, x{};
  double r = -1, se = -1, lower = -1, upper = -1;
  std::vector<std::string> lines;

  // The pairs given, then junk in every later row, which must not be used.
  RatioRun(const std::vector<double>& ys, const std::vector<double>& xs) {
    y.fill(99.0);
    x.fill(1.0);
    std::copy(ys.begin(), ys.end(), y.begin());
    std::copy(xs.begin(), xs.end(), x.begin());
  }
  void call(std::int32_t n, std::int32_t lcl, std::int32_t pop, float f, const std::string& title = "Beech mast") {
    QUOTIENT(report.filez(), &n, &lcl, &pop, &f, y.data(), x.data(), &r, &se, &lower, &upper, title.data(),
             vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    lines = report.lines();
  }
};

// Seeds per cone (y) against cone length (x) on eight trees.
const std::vector<double> kY = {14, 9, 22, 17, 6, 31, 12, 19};
const std::vector<double> kX = {3.2, 2.5, 5.1, 4.0, 1.9, 6.8, 3.0, 4.4};

struct RatioCase {
  const char* name;
  std::int32_t lcl, pop;
  float f;
  double r, se, lower, upper;
};

TEST(Quotient, RatioEstimates) {
  const RatioCase cases[] = {
      {"infinite_95", 2, 2, 0.0f, 4.2071197411, 0.1258684301, 3.9094409038, 4.5047985784},
      {"finite_quarter_90", 1, 1, 0.25f, 4.2071197411, 0.1090052580, 4.0005547770, 4.4136847050},
      // An infinite population ignores the fraction passed.
      {"infinite_ignores_fraction_99", 3, 2, 0.6f, 4.2071197411, 0.1258684301, 3.7667061041, 4.6475333781},
      // A code other than 1 is an infinite population.
      {"unknown_code_infinite", 2, 7, 0.6f, 4.2071197411, 0.1258684301, 3.9094409038, 4.5047985784},
      // The whole population (f = 1): no sampling error.
      {"finite_all", 2, 1, 1.0f, 4.2071197411, 0.0, 4.2071197411, 4.2071197411},
  };
  for (const RatioCase& c : cases) {
    SCOPED_TRACE(c.name);
    RatioRun run(kY, kX);
    run.call(8, c.lcl, c.pop, c.f);
    EXPECT_NEAR(run.r, c.r, 1e-6 * c.r);
    EXPECT_NEAR(run.se, c.se, 1e-6 * c.se);
    EXPECT_NEAR(run.lower, c.lower, 1e-6 * c.lower);
    EXPECT_NEAR(run.upper, c.upper, 1e-6 * c.upper);
  }
}

TEST(Quotient, OnePairHasNoStandardError) {
  RatioRun run({5}, {2});
  run.call(1, 2, 2, 0.0f);
  EXPECT_EQ(run.r, 2.5);
  EXPECT_TRUE(std::isnan(run.se));
  EXPECT_TRUE(std::isnan(run.lower));
  EXPECT_TRUE(std::isnan(run.upper));
  const std::vector<std::string> results = {
      "",
      "     MEAN RATIO  R = sum(y)/sum(x) =       2.500000  (Eq. 8.10)",
      "     STANDARD ERROR OF R =NaN              (Eq. 8.11)",
      "     95 % CONFIDENCE LIMITS =NaN             toNaN            ",
      "     (t =   0.000 with    0 d.f.)",
      "",
      "     Only one pair: no standard error or confidence limits.",
      "",
      "     (For comparison, the mean of the ratios y/x =       2.500000)",
  };
  const auto at = std::find(run.lines.begin(), run.lines.end(), results[1]);
  ASSERT_NE(at, run.lines.end());
  EXPECT_EQ(std::vector<std::string>(at - 1, at - 1 + static_cast<std::ptrdiff_t>(results.size())), results);
}

TEST(Quotient, CountsBeyondTheArraysAreHeld) {
  // n above 500 uses the 500 rows; no element beyond them is read.
  RatioRun run({}, {});
  run.y.fill(3.0);
  run.x.fill(1.5);
  run.call(100000, 2, 2, 0.0f);
  EXPECT_EQ(run.r, 2.0);
  EXPECT_EQ(run.se, 0.0);
  EXPECT_TRUE(vdtest::hasLine(run.lines, "     Number of pairs (n) =   500"));
}

const std::string kRule = "  " + std::string(68, '=');

std::vector<std::string> header(const std::string& title) {
  return {"", kRule, "", "  MEANS OF RATIOS (RATIO ESTIMATOR)", "     (Program QUOTIENT, Version 7.4)", "",
          "  ** " + vdtest::padded(title, 72), "", kRule, ""};
}

TEST(Quotient, ReportInfinitePopulation) {
  RatioRun run(kY, kX);
  run.call(8, 2, 2, 0.6f, "Beech mast, Grove 2");
  std::vector<std::string> expected = header("Beech mast, Grove 2");
  const std::vector<std::string> body = {
      "     Number of pairs (n) =     8",
      "     Mean of the numerators (y) =" + rj("16.2500", 16),
      "     Mean of the denominators (x) =" + rj("3.8625", 14),
      "     Infinite population (no finite population correction)",
      "",
      "     MEAN RATIO  R = sum(y)/sum(x) =" + rj("4.207120", 15) + "  (Eq. 8.10)",
      "     STANDARD ERROR OF R =" + rj("0.125868", 15) + "  (Eq. 8.11)",
      "     95 % CONFIDENCE LIMITS =" + rj("3.909441", 15) + " to" + rj("4.504799", 15),
      "     (t =   2.365 with    7 d.f.)",
      "",
      "     (For comparison, the mean of the ratios y/x =" + rj("4.071703", 15) + ")",
      "",
      kRule,
      "",
  };
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(run.lines, expected);
}

TEST(Quotient, ReportFinitePopulation) {
  RatioRun run(kY, kX);
  run.call(8, 1, 1, 0.25f);
  const std::vector<std::string> part = {
      "     Finite population, fraction sampled =  0.2500",
      "",
      "     MEAN RATIO  R = sum(y)/sum(x) =" + rj("4.207120", 15) + "  (Eq. 8.10)",
      "     STANDARD ERROR OF R =" + rj("0.109005", 15) + "  (Eq. 8.11)",
      "     90 % CONFIDENCE LIMITS =" + rj("4.000555", 15) + " to" + rj("4.413685", 15),
      "     (t =   1.895 with    7 d.f.)",
  };
  ASSERT_GE(run.lines.size(), 13u + part.size());
  EXPECT_EQ(std::vector<std::string>(run.lines.begin() + 13, run.lines.begin() + 13 + 6), part);
}

}  // namespace
