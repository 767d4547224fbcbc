// The bootstrap core of RESAMEAN with chosen deviates and chosen resample means, so the
// drawing, the estimate and the percentile positions can be checked by hand.
// Expected values: by hand, in the comments beside them.
#include "resample_mean.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "uniform_rng.h"

namespace {

using vd::resamean::kResamples;
using vd::resamean::Tables;

// Deviates (j - 0.5)/N for j = 1..N, over and over: every resample is the sample itself.
struct Midpoints {
  int n, j = 0;
  float uniform() {
    const float u = static_cast<float>((j + 0.5) / n);
    j = (j + 1) % n;
    return u;
  }
};

// One deviate, always.
struct Constant {
  float u;
  float uniform() const { return u; }
};

std::unique_ptr<Tables> tables() { return std::make_unique<Tables>(); }

const std::vector<float> kSample = {2.1f, 3.4f, 1.9f, 5.6f, 4.4f};

TEST(Resampling, MidpointDeviatesDrawEveryObservationOnce) {
  for (int n : {3, 5}) {
    auto t = tables();
    Midpoints rng{n};
    const vd::resamean::Estimate e = vd::resamean::bootstrapMean(kSample.data(), n, 1.96f, rng, *t);
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += kSample[i];
    const float mean = static_cast<float>(sum / n);  // the 32-bit mean
    for (float m : t->means) ASSERT_EQ(m, mean);
    // Every mean equals the estimate: share 1, both limits the mean itself.
    EXPECT_EQ(e.ybar, static_cast<double>(mean)) << n;
    EXPECT_EQ(e.lower, mean) << n;
    EXPECT_EQ(e.upper, mean) << n;
  }
}

TEST(Resampling, DeviatesAtTheEndsDrawTheFirstAndTheLastObservation) {
  struct Case {
    float u;
    float drawn;
  };
  const float below1 = 1.0f - 0x1p-24f;  // the largest deviate the generator gives
  const Case cases[] = {
      {0.0f, 2.1f},
      {below1, 4.4f},
      // Deviates no generator of ours gives still stay within the sample.
      {1.0f, 4.4f},
      {-0.25f, 2.1f},
      {std::numeric_limits<float>::quiet_NaN(), 2.1f},
  };
  for (const Case& c : cases) {
    auto t = tables();
    Constant rng{c.u};
    const vd::resamean::Estimate e = vd::resamean::bootstrapMean(kSample.data(), 5, 1.96f, rng, *t);
    EXPECT_EQ(e.lower, c.drawn) << c.u;
    EXPECT_EQ(e.upper, c.drawn) << c.u;
    EXPECT_EQ(e.ybar, static_cast<double>(c.drawn)) << c.u;
  }
}

// The bootstrap generator seen only through its deviates.
struct DeviatesOnly {
  vd::UniformRng rng;
  float uniform() { return rng.uniform(); }
};

TEST(Resampling, IntegerDrawsAgreeWithDeviates) {
  // The generator's own integer draw and 1 + int(N u) pick the same observations.
  std::vector<float> x(9000);
  for (int i = 0; i < 9000; ++i) x[i] = static_cast<float>(i % 97) * 0.37f + static_cast<float>(i) * 1e-3f;
  for (std::int32_t n : {3, 10, 9000}) {
    auto direct = tables(), viaDeviates = tables();
    vd::UniformRng rng(n);
    DeviatesOnly deviates{vd::UniformRng(n)};
    vd::resamean::resampleMeans(x.data(), n, rng, *direct);
    vd::resamean::resampleMeans(x.data(), n, deviates, *viaDeviates);
    EXPECT_EQ(direct->means, viaDeviates->means) << n;
  }
}

TEST(Limits, UnbiasedMeansGiveThePlainPercentilePositions) {
  // Means 1..5000 in scrambled order: estimate 2500.5, 2500 of them at or below it,
  // share 0.5, so the positions are the plain ones and entry k holds k.
  struct Case {
    float z;
    int lower, upper;
  };
  const Case cases[] = {{1.6449f, 250, 4751}, {1.96f, 125, 4876}, {2.5758f, 25, 4976}};
  for (const Case& c : cases) {
    auto t = tables();
    for (int k = 0; k < kResamples; ++k) t->means[k] = static_cast<float>((k * 3137) % kResamples + 1);
    const vd::resamean::Estimate e = vd::resamean::limitsFromMeans(*t, c.z);
    EXPECT_EQ(e.ybar, 2500.5);
    EXPECT_EQ(e.lower, static_cast<float>(c.lower)) << c.z;
    EXPECT_EQ(e.upper, static_cast<float>(c.upper)) << c.z;
  }
}

TEST(Limits, SkewedMeansMoveBothPositionsOutward) {
  // Means 1..4999 and one of 2505000: estimate 3000.5, 3000 means at or below it, share
  // 0.6. By hand: ZED(0.6) = -0.25206, d = 1.96 + 2 x 0.25206 = 2.46412, PROB(d) =
  // 0.0068676, 5000 x 0.0068676 = 34.34: positions 34 and 4967 instead of 125 and 4876.
  auto t = tables();
  for (int k = 0; k < kResamples - 1; ++k) t->means[(k * 3137) % (kResamples - 1)] = static_cast<float>(k + 1);
  t->means[kResamples - 1] = 2505000.0f;
  const vd::resamean::Estimate e = vd::resamean::limitsFromMeans(*t, 1.96f);
  EXPECT_EQ(e.ybar, 3000.5);
  EXPECT_EQ(e.lower, 34.0f);
  EXPECT_EQ(e.upper, 4967.0f);
  // One mean below 4999 equal ones: share 0.0002 moves the positions to the ends.
  std::fill(t->means.begin(), t->means.end(), 2.75f);
  t->means[0] = 2.5f;
  const vd::resamean::Estimate ends = vd::resamean::limitsFromMeans(*t, 1.96f);
  EXPECT_EQ(ends.lower, 2.5f);
  EXPECT_EQ(ends.upper, 2.75f);
}

TEST(Limits, NaNMeansKeepThePositionsInTheTable) {
  auto t = tables();
  for (int k = 0; k < kResamples; ++k) t->means[k] = static_cast<float>(k);
  t->means[17] = std::numeric_limits<float>::quiet_NaN();
  const vd::resamean::Estimate e = vd::resamean::limitsFromMeans(*t, 1.96f);
  EXPECT_TRUE(std::isnan(e.ybar));
  // No mean compares at or below NaN: share 0, position 1 and 5000.
  EXPECT_EQ(e.lower, 0.0f);
  EXPECT_TRUE(std::isnan(e.upper));
}

TEST(Sort, AscendingWithEveryValueAndNaNLast) {
  const float inf = std::numeric_limits<float>::infinity();
  const float big = std::numeric_limits<float>::max();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> x = {3.0f, nan, -big, 0.0f, inf, -2.5f, big, nan, -inf, 1e-30f, 3.0f};
  std::vector<float> y(x.size(), 99.0f);
  vd::resamean::SORT(x.data(), y.data(), static_cast<std::int32_t>(x.size()));
  const std::vector<float> head = {-inf, -big, -2.5f, 0.0f, 1e-30f, 3.0f, 3.0f, big, inf};
  EXPECT_EQ(std::vector<float>(y.begin(), y.begin() + 9), head);
  EXPECT_TRUE(std::isnan(y[9]));
  EXPECT_TRUE(std::isnan(y[10]));
  // The values themselves are left alone.
  EXPECT_EQ(x[0], 3.0f);
  EXPECT_TRUE(std::isnan(x[1]));
}

}  // namespace
