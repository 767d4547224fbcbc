// MRTWO through its shared library, as the Petersen window calls it.
//
// Expected values were worked out independently in R: the normal and Poisson branches by
// hand with the stored 32-bit values rounded as the engine stores them, the binomial
// limits from Clopper-Pearson limits (qbeta) or F quantiles (qf) followed by the
// finite-population correction, the Poisson branches from the rows of Table 2.1 for
// counts 0 to 10.
// The R script tools/oracles/population_engines.R recomputes these values.
#include "MRTWO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;
using vdtest::hasLine;

namespace {

struct Result {
  float xn2 = -1.0f, xll = -1.0f, xul = -1.0f, r = 0.0f;
  std::vector<std::string> lines;
};

Result runMRTWO(float xm, float c, float r, std::int32_t k, std::int32_t lcl,
                const std::string& title = "Petersen test") {
  vdtest::Report report;
  Result res;
  res.r = r;
  MRTWO(report.filez(), &xm, &c, &res.r, &k, &lcl, &res.xn2, &res.xll, &res.xul, title.data(),
        vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  res.lines = report.lines();
  return res;
}

// `s` right-justified in a field of w columns.

// Branches whose limits follow from closed formulas.
struct Case {
  const char* name;
  float xm, c, r;
  std::int32_t k, lcl;
  double xn, xll, xul;
  double rOut;          // R after the call
  const char* branch;   // a line only this branch writes
};

const Case kCases[] = {
    // PEE = 0.2 > 0.1, R >= 50: normal approximation, Eq. 2.4.
    {"normal", 200, 300, 60, 1, 2, 990.8196721, 834.721924, 1246.88855, 60,
     "** NORMAL APPROXIMATION - LARGE SAMPLES ONLY **"},
    // Same with replacement at 99 %: Eq. 2.3 and no finite-population fraction.
    {"normal_with_replacement", 200, 300, 60, 2, 3, 986.8852459, 765.531982, 1441.50623, 60,
     "** NORMAL APPROXIMATION - LARGE SAMPLES ONLY **"},
    // R exactly 50 with PEE > 0.1 is still the normal approximation (90 %, deviate 1.647).
    {"normal_r50", 300, 400, 50, 1, 1, 2365.686275, 1984.87646, 3034.68359, 50,
     "** NORMAL APPROXIMATION - LARGE SAMPLES ONLY **"},
    // PEE <= 0.1 and R > 50: normal approximation to the Poisson; R returns PEL.
    {"normal_to_poisson", 1000, 600, 55, 1, 2, 10741.875, 8699.14551, 14624.2607, 41.0277138,
     "NORMAL APPROXIMATION TO POISSON"},
    // Poisson table, count 8 at 95 % (3.285 to 14.921); R returns XLOW.
    {"poisson_table", 500, 100, 8, 1, 2, 5621.333333, 3177.25513, 11807.8682, 3.285,
     "POISSON APPROXIMATION - SMALL SAMPLES"},
    // PEE exactly 0.1 takes the Poisson side (count 5 at 95 %: 1.97 to 11.177).
    {"poisson_pee_0_1", 100, 50, 5, 1, 2, 857.5, 422.010590, 1733.34338, 1.97,
     "POISSON APPROXIMATION - SMALL SAMPLES"},
    // No recaptures, with replacement, 99 %: row 0 (0 to 4.771), limits still in Eq. 2.2 form.
    {"zero_recaptures", 50, 40, 0, 2, 3, 2050, 361.328888, 2090, 0,
     "POISSON APPROXIMATION - SMALL SAMPLES"},
    // Every animal caught at time 2 marked, C <= 20: upper limit of the unmarked from the
    // table (n = 10, 95 %: 0.308).
    {"all_marked_table", 50, 10, 10, 1, 2, 50, 50, 72.2543335, 10,
     "BINOMIAL CONFIDENCE LIMITS - ** SMALL SAMPLES **"},
    // C > 20: from the formula (90 %).
    {"all_marked_formula", 100, 30, 30, 1, 1, 100, 100, 110.501564, 30,
     "BINOMIAL CONFIDENCE LIMITS - ** SMALL SAMPLES **"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MRTWOBranches : public ::testing::TestWithParam<Case> {};

TEST_P(MRTWOBranches, EstimateLimitsAndBranch) {
  const Case& t = GetParam();
  const Result res = runMRTWO(t.xm, t.c, t.r, t.k, t.lcl);
  EXPECT_NEAR(res.xn2, t.xn, 1e-6 * t.xn);
  EXPECT_NEAR(res.xll, t.xll, 2e-6 * t.xll);
  EXPECT_NEAR(res.xul, t.xul, 2e-6 * t.xul);
  EXPECT_NEAR(res.r, t.rOut, 1e-6 * (1 + t.rOut));
  EXPECT_TRUE(hasLine(res.lines, t.branch)) << t.branch;
  const char* labels[] = {"90 %", "95 %", "99 %"};
  EXPECT_TRUE(hasLine(res.lines, labels[t.lcl - 1]));
}

INSTANTIATE_TEST_SUITE_P(Cases, MRTWOBranches, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Binomial limits: F values found by iteration, so compared with a small tolerance
// (the search stops within 1e-5 of the tail probability).
struct BinomialCase {
  const char* name;
  float xm, c, r;
  std::int32_t k, lcl;
  double xn, xll, xul;
};

const BinomialCase kBinomial[] = {
    // Clopper-Pearson 0.1003022 to 0.3371831, corrected with s = sqrt(1 - 50/467.27).
    {"without_replacement", 100, 50, 10, 1, 2, 467.2727273, 303.162591, 950.236265},
    // With replacement: Clopper-Pearson at 90 %, no correction.
    {"with_replacement", 100, 50, 10, 2, 1, 463.6363636, 316.860735, 887.141312},
    // Counts that are not whole give odd degrees of freedom (31, 11 and 13, 29):
    // F quantiles from qf, no correction.
    {"odd_degrees_of_freedom", 80, 20, 5.5f, 2, 2, 258.4615385, 154.670593, 781.261553},
    // More than 125 caught and 34 or more recaptured: the lower limit takes the table's
    // F value 1.5766 (95 %); the upper one Clopper-Pearson, both corrected.
    {"table_f_value", 500, 300, 40, 1, 2, 3677.073171, 2852.195607, 5531.619338},
    // Odd degrees of freedom above 40 (61, 21 and 23, 59): F quantiles from qf.
    {"large_odd_degrees_of_freedom", 100, 40, 10.5f, 2, 2, 356.5217391, 235.025492, 733.173013},
};

void PrintTo(const BinomialCase& c, std::ostream* os) { *os << c.name; }

class MRTWOBinomial : public ::testing::TestWithParam<BinomialCase> {};

TEST_P(MRTWOBinomial, LimitsMatchExactBinomial) {
  const BinomialCase& t = GetParam();
  const Result res = runMRTWO(t.xm, t.c, t.r, t.k, t.lcl);
  EXPECT_NEAR(res.xn2, t.xn, 1e-6 * t.xn);
  EXPECT_NEAR(res.xll, t.xll, 2e-4 * t.xll);
  EXPECT_NEAR(res.xul, t.xul, 2e-4 * t.xul);
  EXPECT_FLOAT_EQ(res.r, t.r);
  EXPECT_TRUE(hasLine(res.lines, "BINOMIAL CONFIDENCE LIMITS - ** SMALL SAMPLES **"));
}

INSTANTIATE_TEST_SUITE_P(Cases, MRTWOBinomial, ::testing::ValuesIn(kBinomial),
                         [](const auto& info) { return std::string(info.param.name); });

// A large catch with counts that are not whole: the upper limit of the proportion takes
// 97 and 616 degrees of freedom, an odd and an even number, so the series runs over the
// 616 and its sum passes the 32-bit range at the first F values tried. The limit must
// still come out (it was NaN). Expected: upper F from qf(0.975, 97, 616), lower F the
// table's 1.5766, with replacement (no correction). The 32-bit log sums of the series
// carry about 1e-3 of relative error at these degrees of freedom, hence the tolerance.
TEST(MRTWO, BinomialLimitWhoseSeriesPassesThe32BitRange) {
  vdtest::NoticeRecorder quiet;
  const Result res = runMRTWO(600, 355.5f, 47.5f, 2, 2);
  EXPECT_NEAR(res.xn2, 4410.309278, 1e-6 * 4410.31);
  EXPECT_NEAR(res.xll, 3459.102143, 1e-3 * 3459.10);
  EXPECT_NEAR(res.xul, 6753.718737, 2e-4 * 6753.72);
  EXPECT_TRUE(quiet.notices().empty());
  EXPECT_FALSE(hasLine(res.lines, "NaN"));
}

TEST(MRTWO, WholeReportOfTheNormalApproximation) {
  const std::string title = "  Deer Creek 2019";  // leading blanks are dropped
  const Result res = runMRTWO(200, 300, 60, 1, 2, title);
  const std::string rule = "  " + std::string(68, '=');
  const std::string shown = vdtest::padded("Deer Creek 2019", 72);
  const std::vector<std::string> expected = {
      "",
      rule,
      "",
      "  PETERSEN METHOD OF POPULATION ESTIMATION",
      "     (Program MRTWO, Version 7.1)",
      "",
      "",
      rule,
      "",
      "  ** " + shown,
      "",
      "          Input data: No. Marked at Time 1 = " + rj("200.", 12),
      "                      Total No. Caught at Time 2 = " + rj("300.", 12),
      "                      No. Marked and Recaptured at Time 2 = " + rj("60.", 12),
      "",
      "          ESTIMATED POPULATION SIZE = " + rj("990.82", 15),
      "          (Sampling Without Replacement - Eq. 2.2)",
      "",
      "          ** NORMAL APPROXIMATION - LARGE SAMPLES ONLY **",
      "               Lower 95 % Confidence Limit = " + rj("834.72", 15),
      "               Upper 95 % Confidence Limit = " + rj("1246.89", 15) + "  (Eq. 2.4)",
      "",
      rule,
      "",
  };
  EXPECT_EQ(res.lines, expected);
}

TEST(MRTWO, FiftyRecapturesWithASmallProportionTakeThePoissonTable) {
  // PEE = 0.1 and R = 50: Poisson table, not the normal approximation to the Poisson.
  const Result res = runMRTWO(1000, 500, 50, 1, 2);
  EXPECT_TRUE(hasLine(res.lines, "POISSON APPROXIMATION - SMALL SAMPLES"));
  EXPECT_FALSE(hasLine(res.lines, "NORMAL APPROXIMATION TO POISSON"));
  EXPECT_LT(res.r, 50.0f);  // R returns the table's lower limit for 50
  EXPECT_GT(res.r, 30.0f);
  // One more recapture leaves the table.
  const Result more = runMRTWO(1000, 510, 51, 1, 2);
  EXPECT_TRUE(hasLine(more.lines, "NORMAL APPROXIMATION TO POISSON"));
}

TEST(MRTWO, EstimateIsPrintedFromItsDoubleValue) {
  const Result res = runMRTWO(100, 50, 10, 1, 2);
  EXPECT_TRUE(hasLine(res.lines, "          ESTIMATED POPULATION SIZE = " + rj("467.27", 15)));
}

TEST(MRTWO, WithReplacementPrintsEq23AndPoissonLimitsStayInEq22Form) {
  const Result res = runMRTWO(50, 40, 0, 2, 3);
  EXPECT_TRUE(hasLine(res.lines, "          (Sampling With Replacement - Eq. 2.3)"));
  EXPECT_FALSE(hasLine(res.lines, "Eq. 2.2"));
  EXPECT_TRUE(hasLine(res.lines, std::string(15, ' ') + "---Lower 99 % Conf. Limit =" + rj("361.33", 13)));
  EXPECT_TRUE(hasLine(res.lines, std::string(15, ' ') + "---Upper 99 % Conf. Limit =" + rj("2090.00", 13)));
  EXPECT_TRUE(hasLine(res.lines, std::string(26, ' ') + " (From Table 2.1)"));
}

TEST(MRTWO, NormalApproximationToPoissonGivesNaNWhenTheEstimateIsBelowTheCatch) {
  // With replacement and XM < R the estimate is below C: 1 - C/N < 0.
  vdtest::NoticeRecorder notices;
  const Result res = runMRTWO(40, 800, 60, 2, 2);
  EXPECT_FALSE(notices.notices().empty());  // the square root of a negative number
  EXPECT_NEAR(res.xn2, 40.0 * 801 / 61, 1e-3);
  EXPECT_TRUE(std::isnan(res.xll));
  EXPECT_TRUE(std::isnan(res.xul));
  EXPECT_TRUE(hasLine(res.lines, "NaN"));
}

// A recapture count that is not whole and lies within half an animal of the catch leaves
// no degrees of freedom for the unmarked animals (2(C - R) truncates to 0): the upper
// limit of the proportion marked is 1, and the F-value search must not run for it.
// Lower limit from qf(0.975, 2, 19), then the finite-population correction.
TEST(MRTWO, RecapturesWithinHalfAnAnimalOfTheCatchFinish) {
  const Result res = runMRTWO(50, 10, 9.9f, 1, 2);
  EXPECT_TRUE(hasLine(res.lines, "BINOMIAL CONFIDENCE LIMITS - ** SMALL SAMPLES **"));
  EXPECT_NEAR(res.xn2, 50.4678917, 1e-4);
  EXPECT_NEAR(res.xll, 49.5390994, 2e-4 * 49.54);
  EXPECT_NEAR(res.xul, 71.9520439, 2e-4 * 71.95);
}

// Inputs the window refuses must still end normally, without reading outside a table.
TEST(MRTWO, RefusedInputsEndNormally) {
  const float nan = std::nanf("");
  const struct {
    float xm, c, r;
    std::int32_t k, lcl;
  } odd[] = {
      {10, 0.5f, 0.5f, 1, 2},   // empty sample, all marked: ZEROCONF has no row 0
      {10, -10, -5, 1, 2},      // negative counts reach the binomial branch
      {10, 10, 0.4f, 2, 2},     // no degrees of freedom for the lower limit
      {10, 1, 1, 1, 2},         // C - 1 = 0
      {nan, nan, nan, 1, 2},
      {10, 20, 5, 1, 0},        // confidence codes outside 1 to 3
      {10, 20, 5, 2, 7},
      {1e9f, 1e9f, 1e9f, 1, 2},
  };
  vdtest::NoticeRecorder notices;  // bad square roots raise notices; keep them quiet
  for (const auto& t : odd) {
    const Result res = runMRTWO(t.xm, t.c, t.r, t.k, t.lcl);
    EXPECT_FALSE(res.lines.empty());
  }
  // An empty sample that is "all marked" has an unbounded upper limit.
  const Result empty = runMRTWO(10, 0.5f, 0.5f, 1, 2);
  EXPECT_TRUE(std::isinf(empty.xul));
}

TEST(MRTWO, CodeOutsideOneToThreeUsesTheNinetyPercentLevelThroughout) {
  const Result res = runMRTWO(500, 100, 8, 1, 0);
  // 90 % row of Table 2.1 for count 8: 4.532 to 13.553.
  EXPECT_NEAR(res.xll, 501.0 * 101 / (13.553 + 1) - 1, 0.01);
  EXPECT_NEAR(res.xul, 501.0 * 101 / (4.532 + 1) - 1, 0.01);
  EXPECT_TRUE(hasLine(res.lines, "---Lower 90 % Conf. Limit ="));
}

}  // namespace
