// The Clark and Evans and Thompson computations shared by the nearest-neighbour engines,
// against values worked out in R from the formulas with the distances rounded to 32 bits.
// The R script tools/oracles/common_tables.R recomputes these values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "nearest_neighbour.h"

namespace {

// One spatial pattern with its inputs and its expected results. When d is empty, sum and ss are
// fed in as inputs; otherwise they are expected totals that the routine must form from d. Row
// "sums" shows the formulas: with 50 individuals on 1000, density is 0.05, re = 1 / (2 sqrt(0.05))
// = 2.23607, ra = 118 / 50 = 2.36, tt = 2 pi x 0.05 x 350 = 109.956 and idf = 2 x 50 = 100.
struct Case {
  const char* name;
  float area, xn;
  std::vector<float> d;  // empty: the sums below are given
  double sum, ss;
  double ra, re, sr, z, r, tt;
  std::int32_t idf;
  double z2;
};

TEST(NearestNeighbourTests, ClarkEvansAndThompson) {
  const Case cases[] = {
      {"regular", 400, 25,
       {2.1f, 3.4f, 1.8f, 2.9f, 4.2f, 3.1f, 2.2f, 1.5f, 3.8f, 2.7f, 2.4f, 3.3f, 1.9f, 2.6f, 4.0f, 3.6f, 2.8f, 2.0f, 3.0f,
        2.5f, 1.7f, 3.9f, 2.3f, 3.2f, 2.95f},
       69.85, 209.0925, 2.793999991, 2.0, 0.209088, 3.797444097, 1.396999996, 82.110362763, 50, 2.864989090},
      {"clumped", 2500, 30,
       {0.4f, 0.6f, 0.3f, 0.5f, 0.4f, 1.2f, 0.8f, 0.3f, 0.7f, 0.5f, 0.9f, 0.4f, 0.6f, 2.5f, 0.3f,
        0.5f, 0.6f, 0.4f, 1.1f, 0.7f, 0.5f, 0.3f, 0.8f, 0.6f, 0.4f, 3.1f, 0.5f, 0.7f, 0.4f, 0.6f},
       21.6, 26.44, 0.7200000048, 4.5643546459, 0.4356, -8.8254238777, 0.1577440976, 1.9935273294, 60, -8.9119510727},
      {"sums", 1000, 50, {}, 118, 350, 2.36, 2.2360679775, 0.1652985779, 0.7497464534, 1.0554240854, 109.95565, 100,
       0.7226706167},
      {"four_distances", 16, 4, {1, 2, 1.5f, 1.5f}, 6, 9.5, 1.5, 1.0, 0.26136, 1.913070095, 1.5, 14.9225525, 8,
       1.590084},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two overloads must agree from the sums onward, so both run through the same checks.
    const vd::NearestNeighbourTests t =
        c.d.empty() ? vd::nearestNeighbourTests(c.area, c.xn, c.sum, c.ss)
                    : vd::nearestNeighbourTests(c.area, c.xn, c.d.data(), static_cast<std::int32_t>(c.d.size()));
    // Relative tolerance with a small absolute floor: 69.85 may differ by about 0.00021, which
    // leaves room for 32-bit rounding.
    const auto near = [](double v) { return 3e-6 * std::fabs(v) + 1e-7; };
    EXPECT_NEAR(t.sum, c.sum, near(c.sum));
    EXPECT_NEAR(t.ss, c.ss, near(c.ss));
    EXPECT_NEAR(t.rho, c.xn / c.area, near(c.xn / c.area));
    EXPECT_NEAR(t.ra, c.ra, near(c.ra));
    EXPECT_NEAR(t.re, c.re, near(c.re));
    EXPECT_NEAR(t.sr, c.sr, near(c.sr));
    EXPECT_NEAR(t.zed, c.z, near(c.z));
    EXPECT_NEAR(t.rr, c.r, near(c.r));
    EXPECT_NEAR(t.tt, c.tt, near(c.tt));
    EXPECT_EQ(t.idf, c.idf);
    EXPECT_NEAR(t.zed2, c.z2, near(c.z2));
  }
}

// A negative distance acts as an end mark: 1 + 2 = 3 and 1 + 4 = 5 are kept, and the 7 behind the
// mark is not added.
TEST(NearestNeighbourTests, NegativeDistanceEndsTheSums) {
  const std::vector<float> d = {1, 2, -0.5f, 7};
  const vd::NearestNeighbourTests t = vd::nearestNeighbourTests(16, 4, d.data(), 4);
  EXPECT_EQ(t.sum, 3.0);
  EXPECT_EQ(t.ss, 5.0);
  EXPECT_EQ(t.ra, 0.75);  // still divided by the 4 individuals
  // Only the count given is read.
  const vd::NearestNeighbourTests two = vd::nearestNeighbourTests(16, 4, d.data(), 1);
  EXPECT_EQ(two.sum, 1.0);
}

// 1.96f and the next float towards zero straddle the limit, so a change from an inclusive to a
// strict comparison fails here. NaN compares false with either limit and must come out as Random.
TEST(PatternAt5Percent, ThresholdsAreInclusive) {
  const float below = std::nextafter(1.96f, 0.0f);
  EXPECT_EQ(vd::patternAt5Percent(-1.96f), vd::Pattern::Clumped);
  EXPECT_EQ(vd::patternAt5Percent(-below), vd::Pattern::Random);
  EXPECT_EQ(vd::patternAt5Percent(1.96f), vd::Pattern::Regular);
  EXPECT_EQ(vd::patternAt5Percent(below), vd::Pattern::Random);
  EXPECT_EQ(vd::patternAt5Percent(-40.0), vd::Pattern::Clumped);
  EXPECT_EQ(vd::patternAt5Percent(std::numeric_limits<double>::quiet_NaN()), vd::Pattern::Random);
}

}  // namespace
