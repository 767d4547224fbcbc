// The means and sums of squares and products about them, formed in two passes.
// Expected values: by hand, in the comments beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "deviation_sums.h"

namespace {

TEST(DeviationSums, ValuesCountedOnce) {
  // Two shells of 38.2 and 41.5 mm: mean 39.85, each 1.65 from it: 2 x 1.65^2 = 5.445.
  const std::vector<double> x = {38.2, 41.5};
  const vd::DeviationSums s = vd::deviationSums(2, [&](std::int32_t i) { return x[i]; });
  EXPECT_EQ(s.n, 2.0);
  EXPECT_DOUBLE_EQ(s.sum, 79.7);
  EXPECT_DOUBLE_EQ(s.mean, 39.85);
  EXPECT_NEAR(s.squares, 5.445, 1e-13);
  EXPECT_DOUBLE_EQ(s.rawSquares, 38.2 * 38.2 + 41.5 * 41.5);
}

TEST(DeviationSums, LargeMeanKeepsTheSmallSpread) {
  // 1E8 + 1, 2, 3: mean 1E8 + 2, squares 1 + 0 + 1 = 2 exactly; the one-pass form in double
  // would subtract two numbers of 3E16 and keep nothing of the 2.
  const vd::DeviationSums s = vd::deviationSums(3, [](std::int32_t i) { return 1e8 + 1.0 + i; });
  EXPECT_EQ(s.mean, 1e8 + 2.0);
  EXPECT_EQ(s.squares, 2.0);
}

TEST(DeviationSums, FrequencyTable) {
  // Values 1, 2, 3 with frequencies 2, 0, 1: n 3, sum 5, mean 5/3, squares
  // 2 (1 - 5/3)^2 + (3 - 5/3)^2 = 8/9 + 16/9 = 24/9; the squared values 2 + 9 = 11.
  const double f[] = {2, 0, 1};
  const vd::DeviationSums s =
      vd::deviationSums(3, [](std::int32_t i) { return i + 1.0; }, [&](std::int32_t i) { return f[i]; });
  EXPECT_EQ(s.n, 3.0);
  EXPECT_EQ(s.sum, 5.0);
  EXPECT_DOUBLE_EQ(s.mean, 5.0 / 3.0);
  EXPECT_DOUBLE_EQ(s.squares, 24.0 / 9.0);
  EXPECT_EQ(s.rawSquares, 11.0);
}

TEST(DeviationSums, PairedValues) {
  // x 1, 2, 3 and y 2, 4, 7: means 2 and 13/3; xx = 2; yy = (49 + 1 + 64)/9 = 114/9;
  // xy = (-1)(-7/3) + 0 + (1)(8/3) = 5.
  const double x[] = {1, 2, 3}, y[] = {2, 4, 7};
  const vd::CrossSums c = vd::crossSums(3, [&](std::int32_t i) { return x[i]; }, [&](std::int32_t i) { return y[i]; });
  EXPECT_EQ(c.n, 3.0);
  EXPECT_EQ(c.meanX, 2.0);
  EXPECT_DOUBLE_EQ(c.meanY, 13.0 / 3.0);
  EXPECT_DOUBLE_EQ(c.xx, 2.0);
  EXPECT_DOUBLE_EQ(c.yy, 114.0 / 9.0);
  EXPECT_DOUBLE_EQ(c.xy, 5.0);
}

TEST(DeviationSums, NoValuesGiveSumsThatAreNotNumbers) {
  // As the one-pass form gives them (0 - 0/0): an engine shows them as it showed them.
  const auto zero = [](std::int32_t) { return 0.0; };
  EXPECT_TRUE(std::isnan(vd::deviationSums(0, zero).mean));
  EXPECT_TRUE(std::isnan(vd::deviationSums(0, zero).squares));
  EXPECT_TRUE(std::isnan(vd::deviationSums(3, zero, zero).squares));  // frequencies adding up to 0
  const vd::CrossSums c = vd::crossSums(0, zero, zero);
  EXPECT_TRUE(std::isnan(c.xx) && std::isnan(c.yy) && std::isnan(c.xy));
}

}  // namespace

namespace {

// Ten logarithms of 6 add up to a sum whose tenth misses log10(6) by its last bit: equal
// values still have that value as their mean and no spread at all, by themselves, in a
// frequency table and beside another variable.
TEST(DeviationSums, EqualValuesHaveNoSpreadExactly) {
  const double x = std::log10(6.0);
  double sum = 0.0;
  for (int i = 0; i < 10; ++i) sum += x;
  ASSERT_NE(sum / 10.0, x) << "the case no longer shows the last bit";
  const vd::DeviationSums s = vd::deviationSums(10, [&](std::int32_t) { return x; });
  EXPECT_EQ(s.mean, x);
  EXPECT_EQ(s.squares, 0.0);
  const vd::DeviationSums f =
      vd::deviationSums(3, [&](std::int32_t) { return x; }, [](std::int32_t i) { return i == 1 ? 0.0 : 5.0; });
  EXPECT_EQ(f.mean, x);
  EXPECT_EQ(f.squares, 0.0);
  const vd::CrossSums c = vd::crossSums(10, [&](std::int32_t) { return x; }, [](std::int32_t i) { return i + 1.0; });
  EXPECT_EQ(c.meanX, x);
  EXPECT_EQ(c.xx, 0.0);
  EXPECT_EQ(c.xy, 0.0);
  EXPECT_EQ(c.yy, 82.5);  // 1..10 about 5.5: 2 (0.5^2 + ... + 4.5^2) = 82.5
}

}  // namespace
