// LYRMEAN through its shared library, as the stratified sampling window calls it.
//
// The survey: N (100, 200), n (10, 20), means (5, 8), variances (4, 9), worked out by hand:
// W = (1/3, 2/3), mean 7, total 2100, SE^2 = (1/9)(4/10)(0.9) + (4/9)(9/20)(0.9) = 0.22,
// G = (900, 1800), GN = 19800, GD = 900^2 16/9 + 1800^2 81/19, DF = GN^2 / GD = 25.7031;
// 25 degrees of freedom: t 2.060 at 95 % (R: qt(0.975, 25) = 2.0595), 1.708 at 90 %.
// S3 = 4/3 + 6. With proportions (0.2, 0.5): P3 = 144000/891 + 1800000/3781, SE = 0.0841745,
// S = (0.16/9, 0.25/19), DF 27.1675, t 2.052 (qt(0.975, 27) = 2.0518).
// The digits the report prints beyond those were obtained once by repeating the same
// arithmetic with every stored value rounded to 32 bits.
// The R script tools/oracles/sampling_engines.R recomputes these values.
#include "LYRMEAN.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

// Marks a result the engine has not written. The cases here have no output that should be -7, so
// finding it afterwards shows the element or scalar was left alone.
const float kUnset = -7.0f;

// One call with its arguments as members. The starting values ask for means at 95 % without an
// allocation, so a test sets its strata, changes the codes it is about, calls run() and reads the
// members and the report.
struct Lyrmean {
  std::int32_t index = 1, ist = 2, ioption = 3, icost = 1, i7 = 1, lcl = 2;
  std::array<float, 30> xn{}, a{}, x{}, s{}, c{}, ae{}, q{};
  float d = 0, czero = 0, cost = 0, d6 = 0;
  float xst = kUnset, se = kUnset, xtot = kUnset, set = kUnset, df = kUnset, xl = kUnset, xu = kUnset, zl = kUnset,
        zu = kUnset, en = kUnset, en2 = kUnset;
  std::string title = "Stratified trout survey";
  vdtest::Report report;

  // Sets ist from the number of sizes, so a test that wants another count must assign ist after
  // this call. At most 30 values fit in each array; elements not covered keep their zeros.
  void strata(std::vector<float> sizes, std::vector<float> sampled, std::vector<float> means,
              std::vector<float> variances) {
    ist = static_cast<std::int32_t>(sizes.size());
    std::copy(sizes.begin(), sizes.end(), xn.begin());
    std::copy(sampled.begin(), sampled.end(), a.begin());
    std::copy(means.begin(), means.end(), x.begin());
    std::copy(variances.begin(), variances.end(), s.begin());
  }
  // The survey of the header comment.
  void trout() { strata({100, 200}, {10, 20}, {5, 8}, {4, 9}); }

  // AE and Q are refilled before the call, so a zero found in them later was written by the
  // engine. The scalar results are not reset: they hold the unset mark only up to the first run of
  // an object.
  Lyrmean& run() {
    ae.fill(kUnset);
    q.fill(kUnset);
    LYRMEAN(report.filez(), &index, &ist, xn.data(), a.data(), x.data(), s.data(), &ioption, &d, &icost, c.data(),
            &czero, &i7, &cost, &d6, &lcl, &xst, &se, &xtot, &set, &df, &xl, &xu, &zl, &zu, &en, &en2, ae.data(),
            q.data(), title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    return *this;
  }
};

// The tolerance scales with the expected value, 0.021 for 2100 at the default. An expected value
// of 0 would leave no tolerance at all, so zeros are compared with EXPECT_EQ instead.
void expectRel(double actual, double expected, double rel = 1e-5) {
  EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << "expected " << expected;
}

// Two blanks and 68 equals signs, as the format (2X,68(1H=)) prints them.
const std::string kRule = "  " + std::string(68, '=');

// Joins the shared estimate lines with the allocation lines of one test, so that a whole report
// can be compared in order.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The means report of the trout survey at 95 %, up to the rule after the limits.
std::vector<std::string> troutEstimates(const std::string& title) {
  // The report shows 26 degrees of freedom because 25.7031 is rounded for printing, while the t is
  // looked up for the truncated 25. The limits follow from that t: 7 -/+ 2.060 * 0.4690416 gives
  // 6.033774 and 7.966226.
  return {kRule,
          "   STRATIFIED RANDOM SAMPLING",
          "     (Program LYRMEAN, Version 7.1)",
          "",
          "   STRATIFIED SAMPLING FOR MEANS (Eq. 8.15 to 8.22)",
          kRule,
          "",
          "  ** " + vdtest::padded(title, 72),
          "",
          "  *Stratified Mean per sample unit =       7.000000    (Eq. 8.16)",
          "   Standard Error of this Mean =         0.4690416    (from Eq. 8.18)",
          "",
          " **Stratified Population Total =           2100.0000    (Eq. 8.17)",
          "   Standard Error of this Total =          140.712479    (from Eq. 8.19)",
          "   Effective No. of Degrees of Freedom =       26.    (Eq. 8.22)",
          "",
          "   *Stratified-Mean 95 % Confidence Limits =       6.033774 to        7.966226    (Eq. 8.20)",
          "",
          "  **Population-Total 95 % Confidence Limits =",
          "                          1810.1323 to            2389.8677    (Eq. 8.21)",
          "",
          kRule};
}

// Checks the returned numbers and then every line of the report, so a change in wording, spacing
// or order of the output fails here even when the arithmetic still holds.
TEST(Lyrmean, MeansWithProportionalAllocationWholeReport) {
  Lyrmean s;
  s.trout();
  s.ioption = 1;
  s.d = 0.5f;
  s.run();
  EXPECT_FLOAT_EQ(s.xst, 7.0f);
  EXPECT_FLOAT_EQ(s.xtot, 2100.0f);
  expectRel(s.se, 0.46904158);
  expectRel(s.set, 140.712473);
  expectRel(s.df, 25.703103);
  expectRel(s.xl, 6.033774);
  expectRel(s.xu, 7.966226);
  expectRel(s.zl, 1810.132);
  expectRel(s.zu, 2389.868);
  // 4 S3 / D^2 = 117.3333; 117.3333 / (1 + 117.3333 / 300) = 84.3450
  expectRel(s.en, 117.33333);
  expectRel(s.en2, 84.345048);
  // The weights 1/3 and 2/3 split both totals, giving 39.1 and 78.2, or 28.1 and 56.2 in the
  // finite form.
  expectRel(s.ae[0], 117.33333 / 3);
  expectRel(s.ae[1], 117.33333 * 2 / 3);
  expectRel(s.q[0], 84.345048 / 3);
  expectRel(s.q[1], 84.345048 * 2 / 3);
  // Element 3 is past the two strata and held -7 before the call, so 0 proves that the engine
  // clears the rest of the array.
  EXPECT_EQ(s.ae[2], 0.0f);
  EXPECT_EQ(s.report.lines(),
            concat({troutEstimates(s.title),
                    {"", "   ** PROPORTIONAL ALLOCATION",
                     "        Total n needed =       117.3 (for infinite population, Eq. 8.24)",
                     "        For finite population, Total n =         84.3    (Eq. 7.6)",
                     "          For Stratum  1: n =      39.1  (Finite =      28.1)",
                     "          For Stratum  2: n =      78.2  (Finite =      56.2)", kRule}}));
}

// Runs the same survey through each basis of the optimal allocation and checks the sizes, the
// arguments that come back changed and the end of the report.
TEST(Lyrmean, OptimalAllocations) {
  // Costs (1, 4): P = (200, 300) / 500, S5 = 1400, S6 = 14/3, S7 = 5/3.
  struct Case {
    const char* what;
    std::int32_t icost, i7, lcl;
    // The fixed-precision cases give D the value 9 and the last no-cost case 7, which would change
    // the result if D were used although D6 is given.
    float d, d6;
    double en;
    std::vector<std::string> tail;
    // Values of I7 and D6 after the call: I7 becomes 99 without cost data, and D6 takes over D
    // only when it was below its limit.
    std::int32_t i7After;
    float d6After;
  };
  // At code 0 the fixed t is 1.67: (0.5 / 1.67)^2 + 0.024444 = 0.114085, and 7.777778 / 0.114085 =
  // 68.17. Without costs the shares change from 200 and 300 to 200 and 600, so the strata get 1/4
  // and 3/4 of 81.8.
  const Case cases[] = {
      {"fixed cost: (100 - 10) 500 / 1400", 1, 1, 2, 0, 0, 32.142857,
       {"      Total n needed =        32.1", "        For Stratum  1: n =       12.9",
        "        For Stratum  2: n =       19.3", "   (For Fixed Cost)"},
       1, 0},
      {"fixed precision: S6 S7 / ((0.5 / 2)^2 + S3 / 300)", 1, 2, 2, 9, 0.5f, 89.456879,
       {"      Total n needed =        89.5", "        For Stratum  1: n =       35.8",
        "        For Stratum  2: n =       53.7", "   (For Fixed Precision of Confidence Interval)"},
       2, 0.5f},
      {"fixed precision at a code outside 1..3 takes 1.67", 1, 2, 0, 9, 0.5f, 68.174980,
       {"      Total n needed =        68.2", "        For Stratum  1: n =       27.3",
        "        For Stratum  2: n =       40.9", "   (For Fixed Precision of Confidence Interval)"},
       2, 0.5f},
      {"no costs: S6^2 / ((0.5 / 2)^2 + S3 / 300), S6 = 8/3, D for a zero D6", 2, 1, 2, 0.5f, 0, 81.789139,
       {"      Total n needed =        81.8", "        For Stratum  1: n =       20.4",
        "        For Stratum  2: n =       61.3", "   (Assuming no cost data available)"},
       99, 0.5f},
      {"no costs, D6 given", 2, 2, 2, 7, 0.5f, 81.789139,
       {"      Total n needed =        81.8", "        For Stratum  1: n =       20.4",
        "        For Stratum  2: n =       61.3", "   (Assuming no cost data available)"},
       99, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lyrmean s;
    s.trout();
    s.ioption = 2;
    s.icost = c.icost;
    s.i7 = c.i7;
    s.lcl = c.lcl;
    s.c[0] = 1;
    // Given in the no-cost cases too, where it must come back as 1; with cost data the 4 has to
    // survive.
    s.c[1] = 4;
    s.czero = 10;
    s.cost = 100;
    s.d = c.d;
    s.d6 = c.d6;
    s.run();
    expectRel(s.en, c.en);
    // Only the proportional allocation writes EN2.
    EXPECT_EQ(s.en2, kUnset);
    EXPECT_NEAR(s.ae[0] + s.ae[1], s.en, 1e-5 * s.en);
    // Covers all 30 elements: the strata hold the same sizes in both arrays, and the others are 0
    // in both.
    for (int h = 0; h < 30; ++h) EXPECT_EQ(s.q[h], s.ae[h]) << h;
    EXPECT_EQ(s.i7, c.i7After);
    EXPECT_EQ(s.d6, c.d6After);
    if (c.icost == 2) {
      EXPECT_EQ(s.c[0], 1.0f);
      EXPECT_EQ(s.c[1], 1.0f);
    } else {
      EXPECT_EQ(s.c[1], 4.0f);
    }
    const std::vector<std::string> lines = s.report.lines();
    std::vector<std::string> expected = {"", "   ---------------------------------------------------",
                                         "   ** OPTIMAL ALLOCATION"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    expected.push_back(kRule);
    // Stops the case if the report is too short, since the iterator arithmetic below would
    // otherwise step before its first line.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(expected.size()), lines.end()),
              expected);
  }
  // The fixed-cost shares (200, 300) / 500 of 32.142857.
  Lyrmean s;
  s.trout();
  s.ioption = 2;
  s.c[0] = 1;
  s.c[1] = 4;
  s.czero = 10;
  s.cost = 100;
  s.run();
  // 0.4 and 0.6 of 32.142857; here the exact sizes are checked, which the table above sees only to
  // one decimal in the report.
  expectRel(s.ae[0], 12.857143);
  expectRel(s.ae[1], 19.285714);
  EXPECT_EQ(s.report.lines(),
            concat({troutEstimates(s.title),
                    {"", "   ---------------------------------------------------", "   ** OPTIMAL ALLOCATION",
                     "      Total n needed =        32.1", "        For Stratum  1: n =       12.9",
                     "        For Stratum  2: n =       19.3", "   (For Fixed Cost)", kRule}}));
}

// The variances go in as 0 because the engine works them out from the proportions and ignores what
// S held.
TEST(Lyrmean, ProportionsWithoutAllocationWholeReport) {
  Lyrmean s;
  s.strata({100, 200}, {10, 20}, {0.2f, 0.5f}, {0, 0});
  s.index = 2;
  s.run();
  // (100 * 0.2 + 200 * 0.5) / 300 = 120 / 300. The limits further down are 0.4 -/+ 2.052 *
  // 0.0841745.
  expectRel(s.xst, 0.4);
  expectRel(s.se, 0.0841745);
  expectRel(s.xtot, 120.0);
  expectRel(s.set, 25.25234);
  expectRel(s.df, 27.1675);
  expectRel(s.xl, 0.227274);
  expectRel(s.xu, 0.572726);
  // S comes back as p q / (n - 1); Q keeps q; no allocation writes anything else.
  expectRel(s.s[0], 0.16 / 9);
  expectRel(s.s[1], 0.25 / 19);
  EXPECT_FLOAT_EQ(s.q[0], 0.8f);
  EXPECT_FLOAT_EQ(s.q[1], 0.5f);
  EXPECT_EQ(s.q[2], 0.0f);
  for (float v : s.ae) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(s.en, kUnset);
  EXPECT_EQ(s.en2, kUnset);
  // This form prints a rule above its heading and leaves out the study title. Two rules meet at
  // the end: one closes the limits, the other the run, with no allocation between them.
  EXPECT_EQ(s.report.lines(),
            (std::vector<std::string>{kRule,
                                      "   STRATIFIED RANDOM SAMPLING",
                                      "     (Program LYRMEAN, Version 7.1)",
                                      kRule,
                                      "",
                                      "   STRATIFIED SAMPLING FOR PROPORTIONS  (Eq. 8.32 to 8.34)",
                                      kRule,
                                      "",
                                      "  *Stratified Mean Proportion per sample unit = 0.400000    (Eq. 8.32)",
                                      "   Standard Error of this Mean Proportion = 0.0841745    (Eq. 8.33)",
                                      "   Effective No. of Degrees of Freedom =       27.    (Eq. 8.22)",
                                      "",
                                      "   *Stratified-Mean Proportion 95 % Confidence Limits =  0.227274 to   0.572726    (Eq. 8.20)",
                                      "",
                                      kRule,
                                      kRule}));
}

// Guards the order of steps: S must be replaced before the weighted variance is summed, or the
// zeros given here would lead to a sample size of 0.
TEST(Lyrmean, ProportionsFeedPqOverNMinusOneIntoTheAllocation) {
  // S3 = (1/3)(0.16/9) + (2/3)(0.25/19) = 0.0146979; 4 S3 / 0.1^2.
  Lyrmean s;
  s.strata({100, 200}, {10, 20}, {0.2f, 0.5f}, {0, 0});
  s.index = 2;
  s.ioption = 1;
  s.d = 0.1f;
  s.run();
  expectRel(s.en, 5.8791423);
  expectRel(s.en2, 5.8791423 / (1 + 5.8791423 / 300));
  // Q now holds the finite size of stratum 2, not the 1 - p that the estimate had put there.
  expectRel(s.q[1], 2.0 / 3 * 5.8791423 / (1 + 5.8791423 / 300));
  EXPECT_TRUE(s.report.contains("        Total n needed =         5.9 (for infinite population, Eq. 8.24)"));
}

TEST(Lyrmean, CodesOutsideTheirListsTakeTheirDefaults) {
  // Data kinds other than 2 are measurements; allocations other than 1 and 2 are none;
  // a level code outside 1..3 is 90 %: t 1.708, 7 -/+ 1.708 * 0.4690416.
  for (std::int32_t index : {0, 1, 5}) {
    Lyrmean s;
    s.trout();
    s.index = index;
    s.ioption = index == 5 ? 7 : 0;
    // Pairs the codes so that three runs cover several values: index 0 goes with level 4, 1 and 5
    // with level 0, and index 5 also with allocation 7.
    s.lcl = index == 0 ? 4 : 0;
    s.run();
    SCOPED_TRACE(index);
    EXPECT_FLOAT_EQ(s.xst, 7.0f);
    expectRel(s.xl, 6.1988769);
    // 2100 + 1.708 * 140.7125 = 2340.337.
    expectRel(s.zu, 2340.3369);
    EXPECT_TRUE(s.report.contains("   *Stratified-Mean 90 % Confidence Limits =       6.198877 to        7.801123    (Eq. 8.20)"));
    EXPECT_FALSE(s.report.contains("ALLOCATION"));
    EXPECT_EQ(s.en, kUnset);
    EXPECT_EQ(s.q[0], 0.0f);
    // S keeps its variance 9, which shows that the proportions branch was not taken.
    EXPECT_EQ(s.s[1], 9.0f);
  }
}

// The survey has two strata and asks for no allocation, yet costs up to the last element are
// replaced: the cleaning depends on neither. The 3 in element 2 shows that usable costs stay.
TEST(Lyrmean, SmallCostsBecomeOneInEveryElement) {
  Lyrmean s;
  s.trout();
  s.c.fill(0.00005f);
  s.c[1] = 3;
  s.c[29] = -2;
  s.run();
  EXPECT_EQ(s.c[0], 1.0f);
  EXPECT_EQ(s.c[1], 3.0f);
  for (int i = 2; i < 30; ++i) EXPECT_EQ(s.c[i], 1.0f) << i;
}

TEST(Lyrmean, DegreesOfFreedomWithoutAUsableT) {
  // A sample size below 1 makes GD negative: (10 * 9.5 / 0.5)^2 / (-0.5) + 9000^2 0.0025 / 99.
  Lyrmean neg;
  // GN is 190 * 1 + 9000 * 0.05 = 640 and GD is -72200 + 2045.45 = -70154.5, so DF = 409600 /
  // -70154.5 = -5.84.
  neg.strata({10, 1000}, {0.5f, 100}, {1, 2}, {1, 0.05f});
  neg.run();
  expectRel(neg.df, -5.8385382);
  for (float v : {neg.xl, neg.xu, neg.zl, neg.zu}) EXPECT_TRUE(std::isnan(v));
  EXPECT_TRUE(neg.report.contains("   Effective No. of Degrees of Freedom =       -6.    (Eq. 8.22)"));
  EXPECT_TRUE(neg.report.contains("   *Stratified-Mean 95 % Confidence Limits =NaN             to NaN                (Eq. 8.20)"));

  // Between -1 and 0 the degrees of freedom truncate to 0, but there is still no t.
  Lyrmean small;
  // GN is 101.11 + 10 = 111.11, and GD is -102234.6 + 25, because n - 1 is -0.1 in the first
  // stratum. Their DF of -0.12 would truncate to 0 and get a t of 0 if the sign were not tested
  // first.
  small.strata({10, 10}, {0.9f, 5}, {1, 1}, {1, 1});
  small.run();
  expectRel(small.df, -0.12078793);
  for (float v : {small.xl, small.xu, small.zl, small.zu}) EXPECT_TRUE(std::isnan(v));

  // Every unit sampled: 0 / 0 degrees of freedom count as none, t = 0, limits at the
  // estimates. (0 / 0 is the processor's NaN, whose sign bit is set.)
  Lyrmean all;
  // With n equal to N each g is 0, so GN and GD are both 0, and so is the variance.
  all.strata({100, 200}, {100, 200}, {5, 8}, {4, 9});
  all.run();
  EXPECT_EQ(all.se, 0.0f);
  EXPECT_TRUE(std::isnan(all.df));
  EXPECT_EQ(all.xl, 7.0f);
  EXPECT_EQ(all.xu, 7.0f);
  EXPECT_EQ(all.zl, 2100.0f);
  EXPECT_EQ(all.zu, 2100.0f);
  EXPECT_TRUE(all.report.contains("   Effective No. of Degrees of Freedom =-NaN          (Eq. 8.22)"));

  // Variances so small that GD underflows to 0: infinite degrees of freedom count as none.
  Lyrmean inf;
  // The terms of GD are near 1e-55, below the smallest 32-bit value, while GN at 2.7e-27 can still
  // be held. The division by 0 then gives infinity rather than a result that is not a number.
  inf.strata({100, 200}, {10, 20}, {0, 0}, {1e-30f, 1e-30f});
  inf.run();
  EXPECT_TRUE(std::isinf(inf.df));
  EXPECT_GT(inf.se, 0.0f);
  // The standard error is above 0, so limits exactly at the mean of 0 can only come from a t of 0.
  EXPECT_EQ(inf.xl, 0.0f);
  EXPECT_EQ(inf.xu, 0.0f);
}

TEST(Lyrmean, MoreSampledThanInTheStratumTakesTheRootOfTheMagnitude) {
  // SE^2 = (1/9)(4/20)(1 - 2) + (4/9)(9/19)(1 - 19/20) = -0.0116959: its root after one notice.
  vdtest::NoticeRecorder notices;
  Lyrmean s;
  s.strata({10, 20}, {20, 19}, {1, 1}, {4, 9});
  s.run();
  expectRel(s.se, std::sqrt(2.0 / 90 - 1.0 / 95));
  // Exactly one notice, because the error of the total is the error of the mean times the
  // population and needs no root of its own.
  ASSERT_EQ(notices.notices().size(), 1u);
  EXPECT_NE(notices.notices()[0].text.find("SQRT"), std::string::npos);
}

TEST(Lyrmean, DegreesOfFreedomBeyondThe32BitRangeTakeTheInfinityRow) {
  // Two strata of 1E10 half sampled: DF = 1E10, t = 1.960; SE = sqrt(2 (1/4)(1/5E9)(1/2)).
  Lyrmean s;
  // Each g is 1E10, so GN is 2E10, GD is 2 * 1E20 / 5E9 = 4E10 and DF is 4E20 / 4E10 = 1E10. With
  // means of 0 the upper limit is just t times the standard error.
  s.strata({1e10f, 1e10f}, {5e9f, 5e9f}, {0, 0}, {1, 1});
  s.run();
  expectRel(s.df, 1e10);
  expectRel(s.se, 7.0710678e-6);
  expectRel(s.xu, 1.96 * 7.0710678e-6);
}

TEST(Lyrmean, ThirtyStrataAndNoMore) {
  // 30 equal strata; a count above 30 is held to 30. Each stratum: N 50, n 10, variance 4.
  for (std::int32_t ist : {30, 45}) {
    Lyrmean s;
    std::vector<float> sizes(30, 50), sampled(30, 10), means(30), vars(30, 4);
    std::iota(means.begin(), means.end(), 1.0f);
    s.strata(sizes, sampled, means, vars);
    // Must follow strata(), which has just set the count to 30. At 45 an engine that did not hold
    // the count would read beyond the arrays.
    s.ist = ist;
    s.ioption = 1;
    s.d = 1;
    s.run();
    SCOPED_TRACE(ist);
    // The strata are equal in size, so the result is the plain average of 1 to 30.
    expectRel(s.xst, 15.5);
    expectRel(s.en, 16.0);  // 4 * 4 / 1
    for (int h = 0; h < 30; ++h) expectRel(s.ae[h], 16.0 / 30);
    EXPECT_TRUE(s.report.contains("          For Stratum 30: n =       0.5  (Finite =       0.5)"));
    // A number too wide for the two columns of I2 would print as asterisks.
    EXPECT_FALSE(s.report.contains("For Stratum **"));

    Lyrmean o = Lyrmean();
    o.strata(sizes, sampled, means, vars);
    o.ist = ist;
    o.ioption = 2;
    o.icost = 2;
    // D6 is left at 0, so this 1 becomes the precision: 4 / (0.25 + 4 / 1500) = 15.83, about 0.53
    // for each stratum.
    o.d = 1;
    o.run();
    EXPECT_TRUE(o.report.contains("        For Stratum 30: n =        0.5"));
  }
}

// Runs both allocations for each count, since their loops and the item list of the proportional
// report depend on the count as well.
TEST(Lyrmean, NoStrataRunsWithoutTouchingTheArrays) {
  // Counts below 2 are not refused here (the window does that): the run ends with a report
  // and results that are not numbers, and reads or writes nothing beyond the arrays.
  for (std::int32_t ist : {0, -3, 1}) {
    for (std::int32_t ioption : {1, 2}) {
      Lyrmean s;
      s.trout();
      s.ist = ist;
      s.ioption = ioption;
      s.d = 0.5f;
      s.run();
      SCOPED_TRACE(ist);
      EXPECT_TRUE(s.report.contains("ALLOCATION"));
      EXPECT_EQ(s.report.lines().back(), kRule);
      // A count of 1 is left out because the first stratum alone still gives a mean, 500 / 100 =
      // 5.
      if (ist <= 0) {
        EXPECT_TRUE(std::isnan(s.xst));
      }
    }
  }
}

}  // namespace
