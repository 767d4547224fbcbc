// The series computations on their own: SEI, the search of x and the abundance search.
//
// Reference values: E1 from R's integrate, the roots of S = alpha ln(1 + N/alpha) from
// uniroot (x = N/(N + alpha)), both in tools/oracles/richness_abundance.R; the SEI values
// of the approximations worked by hand; the root of S/N = -((1 - x)/x) ln(1 - x) over a sweep
// of N/S by bisection here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "logseries.h"

namespace {

using alphadiv::PlotSearch;
using alphadiv::SeriesX;
using alphadiv::XEnd;

TEST(Sei, ApproximationsOfTheExponentialIntegral) {
  EXPECT_NEAR(alphadiv::SEI(0.5f), 0.559774, 1e-6);
  EXPECT_NEAR(alphadiv::SEI(0.5f), 0.5597735948, 5e-7);  // E1(0.5), integrate
  EXPECT_NEAR(alphadiv::SEI(2.0f), 0.0489029, 1e-7);     // the rational form's own value
  EXPECT_NEAR(alphadiv::SEI(2.0f), 0.0489005107, 5e-5 * 0.0489);
  // Both forms meet at 1 (E1(1) = 0.2193839).
  EXPECT_NEAR(alphadiv::SEI(1.0f), 0.2193839, 1e-6);
  EXPECT_NEAR(alphadiv::SEI(std::nextafter(1.0f, 2.0f)), 0.2193839, 5e-6);
  EXPECT_EQ(alphadiv::SEI(0.0f), 0.0);
  EXPECT_EQ(alphadiv::SEI(-3.0f), 0.0);
}

// The root of S/N = -((1 - x)/x) ln(1 - x), by bisection.
double rootX(double n, double s) {
  const double target = s / n;
  double lo = 0.0, hi = 1.0;
  for (int k = 0; k < 200; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (mid == lo || mid == hi) break;
    if (-((1.0 - mid) / mid) * std::log(1.0 - mid) > target) lo = mid;
    else hi = mid;
  }
  return 0.5 * (lo + hi);
}

TEST(SeriesX, FirstStepPastTheRoot) {
  // (100, 20) starts at 0.93 (4.995 <= 5 < 5.567) and takes one step of 0.0001.
  const SeriesX a = alphadiv::seriesX(100, 20);
  EXPECT_EQ(a.end, XEnd::Resolved);
  EXPECT_EQ(a.x, static_cast<double>(0.93f) + static_cast<double>(0.0001f));
  EXPECT_GE(a.x, 0.9300796861);
  EXPECT_NEAR(100 * (1 - a.x) / a.x, 7.5153201067, 1e-9);

  // (1000, 48) needs about 4600 steps of 0.000001 from 0.985: a limit of 4000 stopped it
  // at 0.989009 (alpha 11.113 instead of 10.5135).
  const SeriesX b = alphadiv::seriesX(1000, 48);
  EXPECT_EQ(b.end, XEnd::Resolved);
  EXPECT_GE(b.x, 0.9895958698);
  EXPECT_LT(b.x, 0.9895958698 + 1e-6);
  const double alphaB = 1000 * (1 - b.x) / b.x;
  EXPECT_LE(alphaB, 10.5135141614);
  EXPECT_GT(alphaB, 10.5135141614 - 0.0011);

  const SeriesX c = alphadiv::seriesX(20950, 1000);
  const double alphaC = 20950 * (1 - c.x) / c.x;
  EXPECT_LE(alphaC, 218.6936324);
  EXPECT_GT(alphaC, 218.6936324 - 0.0215);
}

TEST(SeriesX, StartsPastTheRootStepDown) {
  // N/S = 1.2: the start 0.5 lies above the root 0.2982649; x steps down to just above it.
  const SeriesX r = alphadiv::seriesX(120, 100);
  EXPECT_EQ(r.end, XEnd::Resolved);
  EXPECT_GE(r.x, 0.2982648759);
  EXPECT_LT(r.x, 0.2982648759 + 1e-4);
  const double alpha = 120 * (1 - r.x) / r.x;
  EXPECT_LE(alpha, 282.3269573);
  EXPECT_GT(alpha, 282.3269573 - 0.14);
}

TEST(SeriesX, EveryRatioEndsWithinAStepAboveItsRoot) {
  // A sweep, and ratios on and just above tabulated ones (1.637 and 4.995 lie a hair below
  // the ratios of their x, so their starts are already past the root).
  std::vector<double> ratios = {1.637, 1.63702, 4.995, 4.99505, 21.47, 71430.0, 71430.5};
  for (double ratio = 1.001; ratio < 7.0e6; ratio *= 1.07) ratios.push_back(ratio);
  for (double ratio : ratios) {
    const double s = 1000.0, n = s * ratio;
    const SeriesX r = alphadiv::seriesX(n, s);
    ASSERT_EQ(r.end, XEnd::Resolved) << ratio;
    const double root = rootX(n, s);
    const double step = root > 0.985 ? 1e-6 : root > 0.95 ? 1e-5 : 1e-4;
    ASSERT_GE(r.x, root - 1e-12) << ratio;
    ASSERT_LT(r.x, root + step * 1.0001) << ratio;
  }
}

TEST(SeriesX, RatiosBeyondTheSeriesStopShortOfOneAndZero) {
  const SeriesX big = alphadiv::seriesX(3.0e7, 3);  // N/S = 10^7
  EXPECT_EQ(big.end, XEnd::BelowOne);
  EXPECT_LT(big.x, 1.0);
  EXPECT_GT(big.x, 0.99999999);
  const SeriesX equal = alphadiv::seriesX(40, 40);  // the root is x = 0
  EXPECT_EQ(equal.end, XEnd::AboveZero);
  EXPECT_GT(equal.x, 0.0);
  EXPECT_LT(equal.x, 1e-4);
  // Nothing to work with: the searches still end.
  EXPECT_NE(alphadiv::seriesX(std::numeric_limits<double>::quiet_NaN(), 20).end, XEnd::Resolved);
  EXPECT_NE(alphadiv::seriesX(0, 20).end, XEnd::Resolved);
  EXPECT_NE(alphadiv::seriesX(100, 0).end, XEnd::Resolved);
}

// The abundance search taken one step at a time, as written, without a limit of steps.
float stepByStep(double alpha, double n, int i) {
  const double y = std::log(1.0 + alpha / n);
  float v = static_cast<float>(std::trunc(n / (i + 1.0)));
  bool up = false, down = false;
  float h = 0.0f;
  for (;;) {
    if (up && down) break;
    h = v < 300 ? 0.1f : v < 500 ? 1.0f : v < 1000 ? 2.0f : v < 2000 ? 5.0f : 10.0f;
    const float e = static_cast<float>(alpha * alphadiv::SEI(static_cast<float>(static_cast<double>(v) * y)));
    const float d = static_cast<float>(static_cast<double>(e) - i);
    if (d > 0.001f) {
      v = static_cast<float>(static_cast<double>(v) + h);
      up = true;
      continue;
    }
    if (d < -0.001f) {
      if (static_cast<double>(v) - h > 0.0) {
        v = static_cast<float>(static_cast<double>(v) - h);
        down = true;
        continue;
      }
      break;
    }
    break;
  }
  return static_cast<float>(static_cast<double>(v) - h);
}

TEST(PlotSearch, SameValuesAsTheStepsOneByOne) {
  // (100000, 300) has ranks whose roots lie more than 3000 steps from their start.
  const double cases[][2] = {{100, 20}, {1000, 48}, {15609, 240}, {100000, 300}, {5000, 4000}};
  for (const auto& c : cases) {
    const double n = c[0];
    const int s = static_cast<int>(c[1]);
    const double x = alphadiv::seriesX(n, s).x;
    const double alpha = n * (1 - x) / x;
    PlotSearch search(alpha, n);
    for (int i = 1; i <= s; ++i) {
      const PlotSearch::Rank r = search.rank(i);
      ASSERT_TRUE(r.resolved) << n << " " << i;
      ASSERT_EQ(r.n, stepByStep(alpha, n, i)) << n << " rank " << i;
    }
  }
}

TEST(PlotSearch, AnExhaustedBudgetOrAStuckStepLeavesTheRankUnresolved) {
  const double x = alphadiv::seriesX(100000, 300).x;
  const double alpha = 100000 * (1 - x) / x;
  PlotSearch search(alpha, 100000);
  search.setBudget(0);
  const PlotSearch::Rank r = search.rank(1);
  EXPECT_FALSE(r.resolved);
  EXPECT_EQ(r.n, 50000.0f - 10.0f);  // the start, one step back
  // At 5.0E9 a 32-bit n no longer moves by 10.
  PlotSearch huge(500.0, 1.0e10);
  EXPECT_FALSE(huge.rank(1).resolved);
}

}  // namespace
