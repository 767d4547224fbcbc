// PRIMSEC through its shared library. Expected values computed once in R from Cochran's
// two-stage estimators (equal units: the unit means, s1^2, s2^2, the variance of the mean
// with both sampling fractions, the variance component s1^2 - s2^2/m; unequal units:
// ratio-to-size, pps and Hansen-Hurwitz estimators), cross-checked against a one-way
// analysis of variance (MS among = m s1^2, MS within = s2^2) and against Thompson's
// estimator of the total divided by M0. t from the table of Student's t to three decimals.
// The R script tools/oracles/outside_engines.R recomputes these values.
#include "PRIMSEC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

using vdtest::rj;

// Must equal the row count the engine assumes: X steps 80 cells from one subsample to the next,
// and the per-unit arrays hold 80 entries.
constexpr int kU = 80;
// Far above the sample counts, so that a read past a unit's own subsamples pulls its mean visibly
// off.
constexpr float kJunk = 999.0f;

// Every field starts at -1. The engine sets all outputs to 0 before it computes, so a 0 found
// after a call was written by the engine and is not a leftover of this struct.
struct Outputs {
  double mean = -1, se = -1, lower = -1, upper = -1, s1sq = -1, s2sq = -1, zm = -1;
  float pp1 = -1, pp2 = -1;
  std::int32_t itot = -1;
  float am3 = -1;
  double ybarElem = -1, varMean = -1, se2 = -1, lower2 = -1, upper2 = -1;
};

struct MultistageRun {
  vdtest::Report report;
  std::int32_t design = 1, n = 0, pop = 1, N = 0, m = 0, lcl = 2, elem = 1, method = 1;
  float M = 0, M0 = 0;
  std::vector<float> X = std::vector<float>(kU * kU, kJunk);  // junk wherever no data is given
  std::array<float, kU> mTaken{}, mPossible{}, z{};
  Outputs o;
  std::vector<std::string> lines;

  // Both indices count from 1 and the table runs column by column: x(2, 4) is X[1 + 80 * 3] =
  // X[241].
  float& x(int unit, int subsample) { return X[(unit - 1) + kU * (subsample - 1)]; }
  // Sets n from the number of rows and copies each row to the start of its unit. Rows may differ
  // in length, and cells beyond a row keep what they held. Neither m nor mTaken is set here, so
  // the caller must make them agree with the row lengths.
  void setUnits(const std::vector<std::vector<float>>& units) {
    n = static_cast<std::int32_t>(units.size());
    for (int i = 1; i <= n; ++i)
      for (std::size_t j = 1; j <= units[i - 1].size(); ++j) x(i, static_cast<int>(j)) = units[i - 1][j - 1];
  }
  // Passes every declared argument by address, as the engine expects, and then the two text
  // lengths by value. The outputs and lines of an earlier call are replaced.
  void call(const std::string& title = "Pine seedlings") {
    PRIMSEC(report.filez(), &design, &n, &pop, &N, &m, &M, X.data(), &lcl, &elem, &M0, &method, mTaken.data(),
            mPossible.data(), z.data(), &o.mean, &o.se, &o.lower, &o.upper, &o.pp1, &o.pp2, &o.s1sq, &o.s2sq, &o.itot,
            &o.zm, &o.am3, &o.ybarElem, &o.varMean, &o.se2, &o.lower2, &o.upper2, title.data(),
            vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    lines = report.lines();
  }
};

// The tolerance is relative, with a small absolute floor for an expected value of 0, where the
// relative part vanishes. For 11.9 at rel 1e-6 it is about 1.2e-5; for a PP1 of 0 it is 1e-12.
void expectRel(double got, double want, double rel, const char* what) {
  EXPECT_NEAR(got, want, rel * std::fabs(want) + 1e-12) << what;
}

// Five plots (primary units), four quadrats counted in each.
const std::vector<std::vector<float>> kFivePlots = {
    {12, 18, 9, 15}, {7, 13, 4, 10}, {15, 10, 19, 16}, {9, 14, 6, 11}, {13, 8, 17, 12}};

// Inputs first, then the expected results. All rows of units must have the same length, because m
// is taken from the first one.
struct EqualCase {
  const char* name;
  std::vector<std::vector<float>> units;
  std::int32_t pop, N;
  float M;
  std::int32_t lcl;
  double mean, se, lower, upper, s1sq, s2sq, pp1, pp2, zm;
};

// Runs design 1 over population types and confidence codes. The five plot means 13.5, 8.5, 15, 10
// and 12.5 give 11.9 and s1^2 = 27.7 / 4 = 6.925; with s2^2 = 13.8, Su^2 = 6.925 - 13.8 / 4 =
// 3.475, so PP1 = 347.5 / 17.275 = 20.1 and ZM = sqrt(13.8 / 3.475) = 1.99.
TEST(Primsec, EqualSizeUnits) {
  // The first three cases share their data, so only the standard error and the limits move.
  // Infinite: v = 6.925 / 5 = 1.385. With N = 12, f1 = 5/12 and v = 7/12 * 1.385 + 5/12 * 0.84 *
  // 13.8 / 20 = 1.0494. With N = 5 every unit is sampled, the first term drops out and only the
  // subsampling error 0.84 * 0.69 = 0.5796 is left.
  const EqualCase cases[] = {
      {"infinite", kFivePlots, 1, 0, 25, 2, 11.9, 1.176860230, 8.633036003, 15.166963997, 6.925, 13.8, 20.115774240,
       79.884225760, 1.992792769},
      {"finite_12", kFivePlots, 2, 12, 25, 1, 11.9, 1.024410400, 9.715957028, 14.084042972, 6.925, 13.8,
       20.115774240, 79.884225760, 1.992792769},
      {"every_unit", kFivePlots, 2, 5, 25, 3, 11.9, 0.7613146524, 8.3949073402, 15.4050926598, 6.925, 13.8,
       20.115774240, 79.884225760, 1.992792769},
      // No variation among units beyond that within (Su^2 = -2/3): PP1 0, ZM = M.
      {"no_unit_component", {{5, 9, 7}, {8, 4, 6}, {6, 8, 7}}, 1, 0, 6, 3, 20.0 / 3.0, 1.0 / 3.0, 3.3583333333,
       9.975, 1.0 / 3.0, 3.0, 0.0, 100.0, 6.0},
  };
  for (const EqualCase& c : cases) {
    SCOPED_TRACE(c.name);
    MultistageRun r;
    r.setUnits(c.units);
    r.m = static_cast<std::int32_t>(c.units[0].size());
    r.pop = c.pop;
    r.N = c.N;
    r.M = c.M;
    r.lcl = c.lcl;
    r.call();
    expectRel(r.o.mean, c.mean, 1e-6, "mean");
    expectRel(r.o.se, c.se, 1e-6, "se");
    expectRel(r.o.lower, c.lower, 1e-6, "lower");
    expectRel(r.o.upper, c.upper, 1e-6, "upper");
    expectRel(r.o.s1sq, c.s1sq, 1e-6, "s1sq");
    expectRel(r.o.s2sq, c.s2sq, 1e-6, "s2sq");
    expectRel(r.o.pp1, c.pp1, 1e-4, "pp1");
    expectRel(r.o.pp2, c.pp2, 1e-4, "pp2");
    expectRel(r.o.zm, c.zm, 1e-6, "zm");
    EXPECT_EQ(r.o.itot, r.n * r.m);
    // The outputs of the other design are 0.
    EXPECT_EQ(r.o.am3, 0.0f);
    // These fields started at -1, so the zeros show that the engine cleared them.
    EXPECT_EQ(r.o.ybarElem, 0.0);
    EXPECT_EQ(r.o.se2, 0.0);
    EXPECT_EQ(r.o.upper2, 0.0);
  }
}

// Four woodlots of 20, 12, 30 and 16 possible plots.
const std::vector<std::vector<float>> kFourLots = {{5, 7, 6, 8}, {3, 4, 2}, {9, 11, 10, 8, 12}, {6, 5, 7, 6}};

// An elem of 1 passes M0 as known, 2 leaves the total to be estimated. An expected am3 of 0 stands
// for a total that cannot be had without N.
struct UnequalCase {
  const char* name;
  std::int32_t method, pop, N, elem;
  float M0;
  std::int32_t lcl;
  double am3, mean, var, se, lower, upper;
};

// Loads the four woodlots for design 2. The taken counts equal the row lengths, so no junk is
// read. Method, population, elem and M0 are left to the caller. Only method IV divides by z; under
// the other methods it merely appears in the report, so it may stay 0.
void setFourLots(MultistageRun& r, bool withProbabilities) {
  r.design = 2;
  r.setUnits(kFourLots);
  const float taken[] = {4, 3, 5, 4}, possible[] = {20, 12, 30, 16}, prob[] = {0.12f, 0.05f, 0.14f, 0.09f};
  for (int i = 0; i < 4; ++i) {
    r.mTaken[i] = taken[i];
    r.mPossible[i] = possible[i];
    r.z[i] = withProbabilities ? prob[i] : 0.0f;
  }
}

TEST(Primsec, UnequalSizeUnits) {
  const UnequalCase cases[] = {
      {"I_finite_M0", 1, 2, 10, 1, 200, 2, 200, 7.205128205, 1.304423858, 1.142113767, 3.570922197, 10.839334213},
      {"I_infinite_unknown", 1, 1, 0, 2, 0, 2, 0, 7.205128205, 2.223805434, 1.491242916, 2.459993247, 11.950263163},
      {"I_finite_unknown", 1, 2, 10, 2, 0, 1, 195, 7.205128205, 1.372174998, 1.171398736, 4.448826980, 9.961429430},
      {"III_infinite", 3, 1, 0, 2, 0, 2, 0, 6.375, 2.057291667, 1.434326207, 1.810974011, 10.939025989},
      {"III_finite", 3, 2, 10, 2, 0, 2, 174.545454545, 6.375, 2.057291667, 1.434326207, 1.810974011, 10.939025989},
      {"IV_M0", 4, 1, 0, 1, 200, 2, 200, 6.266071429, 2.373836333, 1.540725911, 1.363481579, 11.168661278},
      {"IV_unknown", 4, 1, 0, 2, 0, 3, 199.682539683, 6.276033386, 2.630803466, 1.621975174, -3.197923607,
       15.749990380},
      // A method code outside 1..4 is method I.
      {"unknown_method", 9, 2, 10, 1, 200, 2, 200, 7.205128205, 1.304423858, 1.142113767, 3.570922197, 10.839334213},
  };
  for (const UnequalCase& c : cases) {
    SCOPED_TRACE(c.name);
    MultistageRun r;
    setFourLots(r, c.method == 4);
    r.method = c.method;
    r.pop = c.pop;
    r.N = c.N;
    r.elem = c.elem;
    r.M0 = c.M0;
    r.lcl = c.lcl;
    r.call();
    expectRel(r.o.am3, c.am3, 1e-4, "am3");
    expectRel(r.o.ybarElem, c.mean, 1e-6, "mean");
    expectRel(r.o.varMean, c.var, 1e-6, "var");
    expectRel(r.o.se2, c.se, 1e-6, "se");
    expectRel(r.o.lower2, c.lower, 1e-6, "lower");
    expectRel(r.o.upper2, c.upper, 1e-6, "upper");
    EXPECT_EQ(r.o.mean, 0.0);
    EXPECT_EQ(r.o.pp1, 0.0f);
    EXPECT_EQ(r.o.itot, 0);
  }
}

TEST(Primsec, ProportionalSubsampling) {
  // Method II, one plot in four from every woodlot: the mean is the grand mean of all
  // twenty plots.
  MultistageRun r;
  r.design = 2;
  r.setUnits({{5, 7, 6, 8, 4}, {3, 4, 2}, {9, 11, 10, 8, 12, 10, 9, 11}, {6, 5, 7, 6}});
  // Each taken count is a quarter of the possible one. The weighted mean equals the plain mean of
  // all plots only while this ratio is the same for every woodlot.
  const float taken[] = {5, 3, 8, 4}, possible[] = {20, 12, 32, 16};
  std::copy(std::begin(taken), std::end(taken), r.mTaken.begin());
  std::copy(std::begin(possible), std::end(possible), r.mPossible.begin());
  r.method = 2;
  r.pop = 2;
  r.N = 10;
  r.elem = 1;
  r.M0 = 200;
  r.call();
  expectRel(r.o.ybarElem, 7.15, 1e-6, "mean");
  expectRel(r.o.varMean, 1.482040714, 1e-6, "var");
  expectRel(r.o.se2, 1.217390946, 1e-6, "se");
  expectRel(r.o.lower2, 3.276262011, 1e-6, "lower");
  expectRel(r.o.upper2, 11.023737989, 1e-6, "upper");
  EXPECT_TRUE(vdtest::hasLine(r.lines, "     " + vdtest::padded("Cochran method II: proportional subsampling", 72)));
}

TEST(Primsec, SubsamplesTakenAreRoundedHalvesToEven) {
  // 4.5 plots taken read 4 values of woodlot 1 (not the junk at 5), 3.4 read 3 (not the
  // 100 put at 4), 3.5 read 4 and 2.5 read 2: means 6.5, 3, 9.5 and 5.5.
  MultistageRun r;
  setFourLots(r, false);
  const float taken[] = {4.5f, 3.4f, 3.5f, 2.5f};
  std::copy(std::begin(taken), std::end(taken), r.mTaken.begin());
  // Rounding 3.4 up to 4 would bring this value in and move the mean of woodlot 2 from 3 to 27.25.
  r.x(2, 4) = 100;
  r.method = 3;
  r.elem = 2;
  r.call();
  // The mean is (6.5 + 3 + 9.5 + 5.5) / 4 = 24.5 / 4. All these values are exact in binary, hence
  // the very tight tolerance.
  expectRel(r.o.ybarElem, 6.125, 1e-12, "mean");
  EXPECT_TRUE(vdtest::hasLine(r.lines, "        3     4.       30.       0.0000      9.5000        1.6667"));
  EXPECT_TRUE(vdtest::hasLine(r.lines, "        4     2.       16.       0.0000      5.5000        0.5000"));
}

TEST(Primsec, CountsBeyondTheArraysAreHeld) {
  // 1000 units of 1000 subsamples are held to the 80 x 80 table; 500 taken from a unit to
  // its 80. Every value 2: mean 2, no spread.
  MultistageRun equal;
  std::fill(equal.X.begin(), equal.X.end(), 2.0f);
  equal.n = 1000;
  equal.m = 1000;
  equal.M = 2000;
  equal.call();
  EXPECT_EQ(equal.o.mean, 2.0);
  EXPECT_EQ(equal.o.se, 0.0);
  // 80 units of 80 subsamples: the count uses the held values, not the 1000 passed in.
  EXPECT_EQ(equal.o.itot, 6400);
  EXPECT_TRUE(vdtest::hasLine(equal.lines, "     Primary units sampled (n) =      80"));

  MultistageRun unequal;
  std::fill(unequal.X.begin(), unequal.X.end(), 2.0f);
  unequal.design = 2;
  // A negative count is held to 0. Only the printed count is checked for this call.
  unequal.n = -5;
  unequal.call();
  EXPECT_TRUE(vdtest::hasLine(unequal.lines, "     Primary units sampled (n) =       0"));
  unequal.n = 1000;
  // All 80 entries are filled because n = 1000 is held to 80 units, each of which is read. The
  // possible size of 1000 stays above the 80 subsamples used.
  unequal.mTaken.fill(500.0f);
  unequal.mPossible.fill(1000.0f);
  unequal.call();
  EXPECT_EQ(unequal.o.ybarElem, 2.0);
  EXPECT_EQ(unequal.o.se2, 0.0);
}

TEST(Primsec, NotesOnDoubtfulUnits) {
  // Woodlot 2 with more plots taken (3) than it holds (2); a probability of 0 for woodlot 4
  // under method IV: the estimate is not defined and the report says so.
  MultistageRun r;
  setFourLots(r, true);
  r.mPossible[1] = 2;
  // Unit 4 then gives 16 * 6 / 0 and 16 / 0, both infinite, so the ratio of the two sums is not a
  // number.
  r.z[3] = 0;
  r.method = 4;
  // The NaN checked below needs M0 left out: with M0 given, the infinite mean of w would be
  // divided by a finite number and stay infinite.
  r.elem = 2;
  r.call();
  EXPECT_TRUE(std::isnan(r.o.ybarElem));
  EXPECT_TRUE(vdtest::hasLine(r.lines, "     Note: unit   2 has more subsamples taken than possible."));
  EXPECT_TRUE(vdtest::hasLine(r.lines, "     Note: a probability of 0 leaves the estimate undefined."));
  EXPECT_TRUE(vdtest::hasLine(r.lines, "     Note: with-replacement variance; no finite population correction."));
}

// One line of the report's rule: two blanks and 68 equal signs. The engine writes an empty line
// before it and another after it.
const std::string kRule = "  " + std::string(68, '=');

// The ten lines that open either report. The title is padded to 72 characters because the engine
// prints it in a field of that width, so trailing blanks count in the comparison.
std::vector<std::string> header(const std::string& heading, const std::string& title) {
  return {"", kRule, "", "  " + heading, "     (Program PRIMSEC, Version 7.4)", "", "  ** " + vdtest::padded(title, 72),
          "", kRule, ""};
}

// Compares the whole report line by line, so an added, missing or moved line fails as well as a
// changed number. The data are those of the infinite case above, at the 95 % default.
TEST(Primsec, ReportEqualSize) {
  MultistageRun r;
  r.setUnits(kFivePlots);
  r.m = 4;
  r.M = 25;
  r.call("Pine seedlings, 5 plots");
  std::vector<std::string> expected =
      header("MULTISTAGE SAMPLING - PRIMARY UNITS OF EQUAL SIZE", "Pine seedlings, 5 plots");
  const std::vector<std::string> body = {
      "     Primary units sampled (n) =       5",
      "     Infinite population of primary units",
      "     Subsamples per primary unit (m) =       4",
      "     Possible subsamples per primary unit (M) =" + rj("25.", 12),
      "",
      "     MEAN =" + rj("11.90000", 18),
      "     STANDARD ERROR OF THE MEAN =" + rj("1.1768602", 18),
      "     95 % CONFIDENCE LIMITS =" + rj("8.633036", 16) + " to" + rj("15.166964", 16),
      "",
      "     Variance among primary units =" + rj("6.925000", 16) + "  (Eq. 8.41)",
      "     Variance among subsamples within primary units =" + rj("13.800000", 16) + "  (Eq. 8.42)",
      "     Variance component among primary units =" + rj("3.475000", 16),
      "     Relative variation among primary units =" + rj("20.1", 8) + " %",
      "     Relative variation among subsamples    =" + rj("79.9", 8) + " %",
      "     Total number of samples counted =" + rj("20", 8),
      "     Optimal number of subsamples per primary unit =" + rj("1.99", 10) + "  (Eq. 8.43)",
      "       (equal costs per primary unit and per subsample)",
      "",
      kRule,
      "",
  };
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(r.lines, expected);
}

TEST(Primsec, ReportUnequalSize) {
  MultistageRun r;
  setFourLots(r, false);
  r.elem = 2;
  r.call("Woodlots");
  std::vector<std::string> expected = header("MULTISTAGE SAMPLING - PRIMARY UNITS OF UNEQUAL SIZE", "Woodlots");
  const std::vector<std::string> body = {
      "     Primary units sampled (n) =       4",
      "     Infinite population of primary units",
      "     " + vdtest::padded("Cochran method I: units selected with equal probabilities", 72),
      "",
      "     Unit  Taken  Possible  Probability        Mean      Variance",
      "        1     4.       20.       0.0000      6.5000        1.6667",
      "        2     3.       12.       0.0000      3.0000        1.0000",
      "        3     5.       30.       0.0000     10.0000        2.5000",
      "        4     4.       16.       0.0000      6.0000        0.6667",
      "",
      "     ESTIMATED MEAN PER ELEMENT =" + rj("7.205128", 16),
      "     VARIANCE OF THE MEAN =" + rj("2.223805", 16),
      "     STANDARD ERROR OF THE MEAN =" + rj("1.4912429", 16),
      "     95 % CONFIDENCE LIMITS =" + rj("2.459993", 16) + " to" + rj("11.950263", 16),
      "     The total number of elements cannot be estimated without N.",
      "",
      kRule,
      "",
  };
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(r.lines, expected);
}

TEST(Primsec, ReportUnequalSizeFiniteWithElements) {
  // Method IV with M0 given, then the estimated total when it is not.
  MultistageRun r;
  setFourLots(r, true);
  r.method = 4;
  r.pop = 2;
  r.N = 10;
  r.M0 = 200;
  r.call();
  const std::vector<std::string> part = {
      "     Possible primary units (N) =      10  (finite population)",
      "     " + vdtest::padded("Cochran method IV: probability proportional to estimated size", 72),
      "     Total number of elements (given) =" + rj("200.", 14),
      "",
      "     Unit  Taken  Possible  Probability        Mean      Variance",
      "        1     4.       20.       0.1200      6.5000        1.6667",
  };
  ASSERT_GE(r.lines.size(), 11u + part.size());
  EXPECT_EQ(std::vector<std::string>(r.lines.begin() + 11, r.lines.begin() + 11 + 6), part);
  EXPECT_TRUE(vdtest::hasLine(r.lines, "     Note: with-replacement variance; no finite population correction."));
  EXPECT_FALSE(vdtest::hasLine(r.lines, "     Estimated total number of elements ="));

  // The same run again with M0 ignored. The estimated total is 798.730 / 4 = 199.68, printed as
  // 200. without decimals. N = 10 changes none of the estimates, since method IV applies no finite
  // population correction; the limits match those of the infinite case IV_unknown.
  r.elem = 2;
  r.lcl = 3;
  r.call();
  EXPECT_TRUE(vdtest::hasLine(r.lines, "     Estimated total number of elements =" + rj("200.", 14)));
  // t = 5.841 and the probabilities held in 32 bits: the upper limit is 15.7499905
  // (15.7499904 with them in double).
  EXPECT_TRUE(vdtest::hasLine(r.lines, "     99 % CONFIDENCE LIMITS =" + rj("-3.197924", 16) + " to" + rj("15.749991", 16)));
}

}  // namespace
