// The measures, the expansion into individuals, the resampling with an injected
// generator and the limit-position rule.
//
// Reference values: vegan's simpson.unb and diversity (invsimpson; shannon with base 2),
// 2^H', and Brillouin's H from base R's lfactorial, all in tools/oracles/diversity_similarity.R.
// The limit positions are the worked values of the rule (a share of one half takes the
// plain percentile positions of the level; 0.6 at 90 % gives d = 2.1490, q = 0.01582).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "diversity.h"

namespace {

using hetresam::Measures;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Gives the deviates (j - 0.5) / T for j = 1..T in turn, so that a resample draws every
// individual of the sample exactly once: the resample is the sample itself.
class EachOnce {
 public:
  explicit EachOnce(int t) : t_(t) {}
  float uniform() {
    const float u = static_cast<float>((j_ + 0.5) / t_);
    j_ = (j_ + 1) % t_;
    ++draws_;
    return u;
  }
  long draws() const { return draws_; }

 private:
  int t_;
  int j_ = 0;
  long draws_ = 0;
};

// Always the largest deviate below one.
struct AlwaysTop {
  float uniform() { return 1.0f - 0x1p-24f; }
};

// Deviates outside [0, 1), which no real generator gives: the draw stays in the table.
struct OutOfRange {
  int k = 0;
  float uniform() { return (k++ % 2 == 0) ? 1.5f : -0.25f; }
};

void expectMeasures(const Measures& m, const double (&expected)[5], double tol, const char* what) {
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(m[static_cast<std::size_t>(i)], expected[i], tol) << what << " measure " << i + 1;
}

const std::vector<float> kCounts = {20, 10, 6, 3, 2, 1, 1, 1, 1};
// 1 - D (simpson.unb), 1/D (invsimpson), H' (base 2), 2^H', Brillouin's H in bits.
const double kExpected[5] = {0.7434343434, 3.661844485, 2.338019644, 5.056081238, 2.00758218};

TEST(Diversity, FiveMeasuresAgainstVegan) {
  expectMeasures(hetresam::DIVERSITY(9, kCounts.data()), kExpected, 2e-6, "DIVERSITY");
  // Species beyond NSP are not read.
  std::vector<float> longer = kCounts;
  longer.push_back(500.0f);
  expectMeasures(hetresam::DIVERSITY(9, longer.data()), kExpected, 2e-6, "beyond NSP");
}

TEST(Diversity, DegenerateTables) {
  // One species: no diversity.
  const float one[] = {7.0f};
  const double oneExpected[5] = {0.0, 1.0, 0.0, 1.0, 0.0};
  expectMeasures(hetresam::DIVERSITY(1, one), oneExpected, 1e-7, "one species");
  // An absent species adds nothing.
  const float withZero[] = {0.0f, 7.0f, 0.0f};
  expectMeasures(hetresam::DIVERSITY(3, withZero), oneExpected, 1e-7, "absent species");
  // One individual: Simpson's D is 0/0.
  const float single[] = {1.0f};
  const Measures m = hetresam::DIVERSITY(1, single);
  EXPECT_TRUE(std::isnan(m[0]));
  EXPECT_EQ(m[1], 1.0f);
  EXPECT_EQ(m[2], 0.0f);
  EXPECT_EQ(m[3], 1.0f);
  EXPECT_EQ(m[4], 0.0f);
}

TEST(Fact, LogarithmOfTheFactorialOfTheIntegerPart) {
  // lfactorial(n) / log(10) in R.
  struct Case {
    double x, expected;
  };
  const Case cases[] = {{0, 0.0},   {0.7, 0.0}, {1, 0.0}, {2, 0.30102999566398114}, {5, 2.0791812460476247},
                        {45, 56.077811861114633}, {20000, 77337.259881956154}};
  for (const Case& c : cases) EXPECT_NEAR(hetresam::FACT(c.x), c.expected, 1e-9 * (1 + c.expected)) << c.x;
  // A fraction is kept in every factor: 2.5 * 1.5.
  EXPECT_NEAR(hetresam::FACT(2.5), std::log10(3.75), 1e-15);
}

TEST(ExpandSample, RoundsHalfAwayAndSkipsWhatAddsNoOne) {
  const float x[] = {2.5f, 0.4f, -3.0f, kNaN, 1.0f, 0.0f, 2.0f};
  const hetresam::Individuals s = hetresam::expandSample(x, 7);
  EXPECT_TRUE(s.fits());
  EXPECT_EQ(s.total, 6.0);
  EXPECT_EQ(s.species, (std::vector<std::int32_t>{1, 1, 1, 5, 7, 7}));
}

TEST(ExpandSample, MoreThanTheTableHoldsIsNotExpanded) {
  const float fits[] = {15000.0f, 5000.0f};
  EXPECT_TRUE(hetresam::expandSample(fits, 2).fits());
  EXPECT_EQ(hetresam::expandSample(fits, 2).species.size(), 20000u);

  const float over[] = {15000.0f, 5000.5f};  // 5001 after rounding
  const hetresam::Individuals s = hetresam::expandSample(over, 2);
  EXPECT_FALSE(s.fits());
  EXPECT_EQ(s.total, 20001.0);
  EXPECT_TRUE(s.species.empty());

  // Far beyond any 32-bit count: the 64-bit total still tells.
  const float huge[] = {3.0e38f, 3.0e38f, std::numeric_limits<float>::infinity()};
  EXPECT_FALSE(hetresam::expandSample(huge, 2).fits());
  EXPECT_FALSE(hetresam::expandSample(huge, 3).fits());
}

TEST(Resampler, ATableFromTheCountsGivesTheMeasuresOfDiversity) {
  // Every resample is the sample itself, so every replicate equals DIVERSITY of the sample
  // to the last bit, though the resampler takes its terms from the tables of the run.
  const hetresam::Individuals s = hetresam::expandSample(kCounts.data(), 9);
  hetresam::Resampler resampler(s.species, 9);
  EachOnce rng(static_cast<int>(s.total));
  const Measures direct = hetresam::DIVERSITY(9, kCounts.data());
  for (int k = 0; k < 3; ++k) {
    const Measures m = resampler.draw(rng);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m[static_cast<std::size_t>(i)], direct[static_cast<std::size_t>(i)]) << i;
  }
}

TEST(Resampler, DrawsOnlyTheDeviatesAResampleUses) {
  const hetresam::Individuals s = hetresam::expandSample(kCounts.data(), 9);
  hetresam::Resampler resampler(s.species, 9);
  EachOnce rng(static_cast<int>(s.total));
  auto y = std::make_unique<hetresam::Replicates>();
  hetresam::resampleAll(resampler, rng, *y);
  EXPECT_EQ(rng.draws(), 5000L * 45);
  for (int i = 0; i < 5; ++i)
    for (float v : (*y)[static_cast<std::size_t>(i)]) ASSERT_NEAR(v, kExpected[i], 2e-6);
}

TEST(Resampler, TheLastIndividualCanBeDrawn) {
  // Species 2 holds only the last individual; the top deviate draws it every time.
  const float x[] = {5.0f, 1.0f};
  const hetresam::Individuals s = hetresam::expandSample(x, 2);
  hetresam::Resampler resampler(s.species, 2);
  AlwaysTop top;
  const Measures m = resampler.draw(top);
  const float six[] = {0.0f, 6.0f};
  EXPECT_EQ(m, hetresam::DIVERSITY(2, six));
  // A generator outside [0, 1) cannot make the draw leave the table.
  OutOfRange bad;
  const Measures b = resampler.draw(bad);
  const float mixed[] = {3.0f, 3.0f};
  EXPECT_EQ(b, hetresam::DIVERSITY(2, mixed));
}

TEST(LimitPositions, PercentilePositionsMovedOutwardByTheBias) {
  struct Case {
    float share, z;
    std::int32_t lower, upper;
  };
  const Case cases[] = {
      {0.5f, 1.6449f, 250, 4751}, {0.5f, 1.96f, 125, 4876}, {0.5f, 2.5758f, 25, 4976},
      {0.6f, 1.6449f, 79, 4922},  {0.4f, 1.6449f, 79, 4922},
      {1.0f, 1.96f, 1, 5000},     // every replicate at or below the mean
      {0.0f, 1.96f, 1, 5000},     // none: the deviate is not a number
      {kNaN, 1.6449f, 1, 5000},
  };
  for (const Case& c : cases) {
    const hetresam::Positions p = hetresam::limitPositions(c.share, c.z);
    EXPECT_EQ(p.lower, c.lower) << c.share << " " << c.z;
    EXPECT_EQ(p.upper, c.upper) << c.share << " " << c.z;
  }
}

TEST(Estimate, MeanAndLimitsFromTheSortedReplicates) {
  // 1..5000 shuffled: mean 2500.5, 2500 at or below it, a share of one half.
  std::array<float, 5000> row{};
  for (int k = 0; k < 5000; ++k) row[static_cast<std::size_t>(k)] = static_cast<float>((k * 2477) % 5000 + 1);
  const hetresam::Estimate e = hetresam::estimate(row, 1.96f);
  EXPECT_EQ(e.mean, 2500.5);
  EXPECT_EQ(e.lower, 125.0f);
  EXPECT_EQ(e.upper, 4876.0f);
  EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
}

TEST(Estimate, EqualReplicatesGiveLimitsAtTheEstimate) {
  std::array<float, 5000> row{};
  row.fill(0.25f);
  const hetresam::Estimate e = hetresam::estimate(row, 2.5758f);
  EXPECT_EQ(e.mean, 0.25);
  EXPECT_EQ(e.lower, 0.25f);
  EXPECT_EQ(e.upper, 0.25f);
}

TEST(Estimate, ReplicatesThatAreNotNumbersSortLast) {
  std::array<float, 5000> row{};
  for (int k = 0; k < 5000; ++k) row[static_cast<std::size_t>(k)] = (k % 7 == 3) ? kNaN : static_cast<float>(5000 - k);
  const hetresam::Estimate e = hetresam::estimate(row, 1.6449f);
  EXPECT_TRUE(std::isnan(e.mean));
  // No value compares at or below a mean that is not a number: the outermost positions.
  EXPECT_EQ(e.lower, 1.0f);
  EXPECT_TRUE(std::isnan(e.upper));
  const auto firstNaN = std::find_if(row.begin(), row.end(), [](float v) { return std::isnan(v); });
  EXPECT_TRUE(std::is_sorted(row.begin(), firstNaN));
  EXPECT_TRUE(std::all_of(firstNaN, row.end(), [](float v) { return std::isnan(v); }));

  row.fill(kNaN);
  const hetresam::Estimate all = hetresam::estimate(row, 1.96f);
  EXPECT_TRUE(std::isnan(all.lower));
  EXPECT_TRUE(std::isnan(all.upper));
}

}  // namespace
