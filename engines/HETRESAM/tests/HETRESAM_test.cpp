// HETRESAM through its shared library, as the diversity bootstrap window calls it.
//
// Reference values: a sample of one species has no diversity in any resample, so its
// estimates and limits are known exactly; for (50, 30, 20) the means, standard deviations
// and bias-adjusted limits of 200000 resamples drawn in R (vegan's measures, the same
// limit rule with qnorm and pnorm), tools/oracles/diversity_similarity.R.
#include "HETRESAM.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// Fills the outputs before a call; no expected value equals it, so an output that was left
// unwritten fails its check.
constexpr float kUntouched = -123.0f;

// One call with its own report and buffers. x spans the full 20000 counts and starts at zero, so
// species past the given counts read as absent.
struct BootRun {
  vdtest::Report report;
  std::array<float, 20000> x{};
  std::int32_t n = 0;
  std::array<float, 5> bm{}, blcl{}, bucl{};

  BootRun() {
    bm.fill(kUntouched);
    blcl.fill(kUntouched);
    bucl.fill(kUntouched);
  }
  // A negative species passes the number of counts; any other value is passed as it stands, which
  // lets a test claim more species than the table has. Afterwards n holds the number of
  // individuals.
  void call(const std::vector<float>& counts, std::int32_t lcl, std::int32_t ix, const std::string& title = "Meadow plot 3",
            std::int32_t species = -1) {
    std::copy(counts.begin(), counts.end(), x.begin());
    n = species < 0 ? static_cast<std::int32_t>(counts.size()) : species;
    const std::array<float, 20000> given = x;
    HETRESAM(report.filez(), x.data(), &n, &lcl, &ix, bm.data(), blcl.data(), bucl.data(), title.data(),
             vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    EXPECT_EQ(x, given);  // the counts are not changed
  }
};

// What the format (2X,68(1H=)) writes: two blanks and 68 equals signs.
const std::string kRule = "  " + std::string(68, '=');
const std::string kDash = "  " + std::string(68, '-');

// The block of measures 2 to 5 as its layout writes it.
std::vector<std::string> laterBlock(const std::string& name, const std::string& est, const std::string& level,
                                    const std::string& lower, const std::string& upper) {
  // The empty first line is the record that the layout ends right after 5X.
  return {"",
          "   " + padded(name, 48),
          "      Bootstrap Estimate =" + rj(est, 16),
          "      " + level + "% Confidence Limits:",
          "         Lower confidence limit =" + rj(lower, 9),
          "         Upper confidence limit =" + rj(upper, 9),
          kDash};
}

TEST(Hetresam, OneSpeciesWholeReport) {
  BootRun r;
  // The absent second species still counts in the printed number of species, but adds nobody to
  // the 7 individuals. Code 1 selects the 90 % level.
  r.call({7.0f, 0.0f}, 1, 42);
  EXPECT_EQ(r.n, 7);
  // Brillouin's H is the 64-bit log10(7!) less its 32-bit sum: zero within a 32-bit rounding.
  const float est[5] = {0, 1, 0, 1, 0};
  for (int m = 0; m < 5; ++m) {
    const double tol = m == 4 ? 1e-7 : 0.0;
    EXPECT_NEAR(r.bm[m], est[m], tol) << m;
    EXPECT_NEAR(r.blcl[m], est[m], tol) << m;
    EXPECT_NEAR(r.bucl[m], est[m], tol) << m;
  }
  std::vector<std::string> expected = {
      kRule,
      "  ESTIMATION OF SPECIES DIVERSITY BY BOOTSTRAPPING ",
      "     (Program HETRESAM, Version 7.1, 5000 samples)",
      kRule,
      "   ** " + padded("Meadow plot 3", 72),
      "",
      "      No. of Species =   2    No. of Individuals =     7",
      kDash,
      "",
      "   > Simpson Diversity Measure (1-D) Bootstrap Estimate =    0.000",
      "      90% Confidence Limits:",
      "         Lower confidence limit =    0.000",
      "         Upper confidence limit =    0.000",
      kDash,
  };
  const char* names[4] = {"> Reciprocal of Simpson Diversity Measure (1/D)", "> Shannon-Wiener Diversity (H prime)",
                          "> Number of Equally Common Species (N(1))", "> Brillouin Diversity (H)"};
  const char* values[4] = {"1.000", "0.000", "1.000", "0.000"};
  for (int m = 0; m < 4; ++m) {
    // Every replicate is the same, so the estimate and both limits share one printed value.
    const auto block = laterBlock(names[m], values[m], "90", values[m], values[m]);
    expected.insert(expected.end(), block.begin(), block.end());
  }
  expected.insert(expected.end(), {"", "    (Bias-adjusted confidence limits)", kRule});
  EXPECT_EQ(r.report.lines(), expected);
}

TEST(Hetresam, ThreeSpeciesAgainstResamplesDrawnInR) {
  // Means and standard deviations of 200000 resamples, and the limits the rule gives on
  // them, at 95 %.
  const double mean[5] = {0.619949, 2.599907, 1.470840, 2.773799, 1.403339};
  const double sd[5] = {0.02580, 0.16573, 0.05459, 0.10357, 0.05371};
  const double lower[5] = {0.5488889, 2.22321, 1.322935, 2.517711, 1.257835};
  const double upper[5] = {0.6634343, 2.900232, 1.56344, 2.950494, 1.494483};
  // Zero and a negative seed are tried as well as positive ones; each must land within the same
  // tolerances.
  for (std::int32_t seed : {0, -1, 271, 499}) {
    BootRun r;
    r.call({50, 30, 20}, 2, seed);
    EXPECT_EQ(r.n, 100);
    for (int m = 0; m < 5; ++m) {
      // The mean of 5000 resamples has a standard error of sd / sqrt(5000), about 0.014 sd, so 0.1
      // sd leaves room for some seven standard errors.
      EXPECT_NEAR(r.bm[m], mean[m], 0.1 * sd[m]) << "seed " << seed << " measure " << m + 1;
      // A limit is a single sorted replicate out in the tail and scatters more than the mean,
      // hence the wider tolerance.
      EXPECT_NEAR(r.blcl[m], lower[m], 0.3 * sd[m]) << "seed " << seed << " measure " << m + 1;
      EXPECT_NEAR(r.bucl[m], upper[m], 0.3 * sd[m]) << "seed " << seed << " measure " << m + 1;
      EXPECT_LE(r.blcl[m], r.bm[m]);
      EXPECT_GE(r.bucl[m], r.bm[m]);
    }
    EXPECT_TRUE(r.report.contains("      95% Confidence Limits:"));
    // The first such line belongs to measure 1. Three printed decimals can differ from the
    // returned value by up to 0.0005, and 1e-7 allows for the 32-bit representation.
    EXPECT_NEAR(vdtest::numberAfter(r.report.lines(), "Upper confidence limit ="), r.bucl[0], 0.0005 + 1e-7);
  }
}

TEST(Hetresam, SameSeedSameReportOtherSeedOtherDraws) {
  const std::vector<float> counts = {12, 9, 7, 4, 2, 1, 1};
  BootRun a, b, c;
  a.call(counts, 2, 77);
  b.call(counts, 2, 77);
  c.call(counts, 2, 78);
  // Comparing the raw bytes covers the layout as well as the numbers.
  EXPECT_EQ(a.report.bytes(), b.report.bytes());
  EXPECT_EQ(a.bm, b.bm);
  EXPECT_EQ(a.blcl, b.blcl);
  EXPECT_EQ(a.bucl, b.bucl);
  // The arrays differ as soon as one of the five means does, so this does not ask that each
  // measure change.
  EXPECT_NE(a.bm, c.bm);
}

TEST(Hetresam, ConfidenceCodeSetsTheLevel) {
  struct Case {
    std::int32_t lcl;
    const char* level;
  };
  // Codes 0 and 4 lie outside 1 to 3 and must fall back to 90 %.
  const Case cases[] = {{1, "90"}, {2, "95"}, {3, "99"}, {0, "90"}, {4, "90"}};
  for (const Case& c : cases) {
    BootRun r;
    r.call({4, 3, 2}, c.lcl, 5);
    EXPECT_TRUE(r.report.contains(std::string("      ") + c.level + "% Confidence Limits:")) << c.lcl;
  }
  // Wider levels, wider limits, from the same resamples.
  BootRun r90, r99;
  r90.call({4, 3, 2}, 1, 5);
  r99.call({4, 3, 2}, 3, 5);
  // The level only chooses positions in the sorted replicates, after the draws, so the means must
  // match exactly.
  EXPECT_EQ(r90.bm, r99.bm);
  for (int m = 0; m < 5; ++m) {
    // Equality is allowed because resamples of 9 individuals take few distinct values, and
    // neighbouring positions often hold the same one.
    EXPECT_LE(r99.blcl[m], r90.blcl[m]) << m;
    EXPECT_GE(r99.bucl[m], r90.bucl[m]) << m;
  }
}

TEST(Hetresam, CountsAreRoundedAndNegativeCountsAddNoOne) {
  BootRun r;
  // 2.5 rounds to 3 and 1.4 to 1, while -6 and 0 add nobody, which makes 4 individuals. The number
  // of species stays at the 4 that were passed.
  r.call({2.5f, 1.4f, -6.0f, 0.0f}, 2, 3);
  EXPECT_EQ(r.n, 4);
  EXPECT_TRUE(r.report.contains("      No. of Species =   4    No. of Individuals =     4"));
}

TEST(Hetresam, MoreThanTwentyThousandIndividualsAreRefused) {
  BootRun r;
  // 15000 + 5001 is 20001, one more than the table holds.
  r.call({15000.0f, 5001.0f}, 2, 9, "Too big");
  EXPECT_EQ(r.n, 20001);
  for (int m = 0; m < 5; ++m) {
    // The refusal must write zeros over the fill value, not merely leave the outputs alone.
    EXPECT_EQ(r.bm[m], 0.0f);
    EXPECT_EQ(r.blcl[m], 0.0f);
    EXPECT_EQ(r.bucl[m], 0.0f);
  }
  const std::vector<std::string> expected = {
      kRule,
      "  ESTIMATION OF SPECIES DIVERSITY BY BOOTSTRAPPING ",
      "     (Program HETRESAM, Version 7.1, 5000 samples)",
      kRule,
      "   ** " + padded("Too big", 72),
      "",
      "      No. of Species =   2    No. of Individuals =      20001",
      "",
      "      The sample holds more than 20000 individuals, the most that can be",
      "      resampled. No estimates were computed.",
      kRule,
  };
  EXPECT_EQ(r.report.lines(), expected);

  // Exactly 20000 is taken.
  BootRun full;
  full.call({15000.0f, 5000.0f}, 2, 9);
  EXPECT_EQ(full.n, 20000);
  // A refused sample would give 0 here, so a positive measure shows that the resampling ran.
  EXPECT_GT(full.bm[0], 0.0f);
}

TEST(Hetresam, ASpeciesCountBeyondTheTableIsHeldToIt) {
  // A number of species beyond the table reads only the table; 10000 or more fills the
  // I4 field with asterisks.
  BootRun r;
  std::vector<float> ones(20000, 0.0f);
  // Individuals sit in the first and the last place of the table, so a total of 5 proves that the
  // reading goes right up to its end.
  ones[0] = 3;
  ones[19999] = 2;
  r.call(ones, 2, 1, "Wide", 25000);
  EXPECT_EQ(r.n, 5);
  EXPECT_TRUE(r.report.contains("      No. of Species =****    No. of Individuals =     5"));
}

TEST(Hetresam, OneIndividualGivesAnUndefinedSimpsonMeasure) {
  BootRun r;
  // With a total of 1, Simpson's divisor (xtot - 1) xtot is 0 and each replicate is NaN, so the
  // mean and both limits are NaN too.
  r.call({1.0f}, 2, 11);
  EXPECT_EQ(r.n, 1);
  EXPECT_TRUE(std::isnan(r.bm[0]));
  EXPECT_TRUE(std::isnan(r.blcl[0]));
  EXPECT_TRUE(std::isnan(r.bucl[0]));
  // The other measures divide by the total or by the squared proportions, both 1 here, and stay
  // defined: 1/D = 1, H' = 0, N1 = 1 and H = 0.
  const float rest[4] = {1, 0, 1, 0};
  for (int m = 1; m < 5; ++m) EXPECT_EQ(r.bm[m], rest[m - 1]) << m;
  // A quotient 0/0 is printed as a NaN (with the sign the division gave it).
  for (const char* label : {"   > Simpson Diversity Measure (1-D) Bootstrap Estimate =", "         Lower confidence limit ="}) {
    const std::string line = r.report.lineWith(label);
    // Limiting the start to the line's length gives an empty field for a short line, which fails
    // the check below where substr would throw.
    const std::string field = line.substr(std::min(line.size(), std::string(label).size()));
    EXPECT_TRUE(field == "NaN      " || field == "-NaN     ") << line;
  }
}

TEST(Hetresam, NoIndividualsRunsToTheEnd) {
  BootRun r;
  // With nobody to draw, each resample adds no terms: the sum of squares stays 0 under the
  // reciprocal, and Brillouin's H divides 0 by a total of 0.
  r.call({0.0f, 0.0f}, 2, 11);
  EXPECT_EQ(r.n, 0);
  EXPECT_TRUE(std::isinf(r.bm[1]));  // 1 / 0
  EXPECT_TRUE(std::isnan(r.bm[4]));  // 0 / 0
  // This line comes after the last measure, so finding it shows that the infinite and NaN values
  // did not stop the report.
  EXPECT_TRUE(r.report.contains("    (Bias-adjusted confidence limits)"));
}

}  // namespace
