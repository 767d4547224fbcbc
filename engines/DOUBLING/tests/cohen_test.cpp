// Cohen's theta and the normal distribution function of the lognormal fit.
//
// Reference values: theta from its definition (xi found by uniroot on gamma), in
// tools/oracles/richness_abundance.R; Phi from its published values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cohen.h"

namespace {

TEST(Theta, TableRowsFromTheDefinition) {
  // theta at gamma = 0.049 + k/1000, rounded as the table keeps them.
  const struct {
    int k;
    double exact, kept;
  } rows[] = {{10, 2.029422e-05, 0.00002}, {100, 6.652456e-03, 0.00665}, {229, 0.07506723, 0.07507},
              {230, 0.07602716, 0.07603},  {441, 0.5554792, 0.5555},     {657, 2.585942, 2.586},
              {800, 8.3064, 8.306},        {810, 9.187844, 9.188}};
  for (const auto& r : rows) {
    const float kept = doubling::kTheta[r.k - 1];
    EXPECT_NEAR(kept, r.kept, 1e-6 * r.kept) << r.k;
    const double within = r.exact > 0.001 ? 0.006 * r.exact : 0.00001;
    EXPECT_NEAR(kept, r.exact, within) << r.k;
  }
  for (int k = 1; k < doubling::kThetaRows; ++k) ASSERT_LE(doubling::kTheta[k - 1], doubling::kTheta[k]) << k;
}

TEST(Theta, LinearBetweenRowsAndZeroOutsideTheTable) {
  EXPECT_NEAR(doubling::THETA(0.2785f), 0.07555, 1e-6);  // halfway between rows 229 and 230
  EXPECT_NEAR(doubling::THETA(0.490f), 0.5555, 2e-6);    // row 441
  EXPECT_NEAR(doubling::THETA(0.8585f), 0.5 * (9.094 + 9.188), 1e-4);
  EXPECT_NEAR(doubling::THETA(0.05f), 0.0, 1e-6);
  EXPECT_EQ(doubling::THETA(0.04f), 0.0f);
  EXPECT_EQ(doubling::THETA(-1.0f), 0.0f);
  EXPECT_EQ(doubling::THETA(0.859f), 0.0f);
  EXPECT_EQ(doubling::THETA(3.0f), 0.0f);
  EXPECT_EQ(doubling::THETA(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(Prob, LowerTailOfTheNormal) {
  EXPECT_NEAR(doubling::PROB(0.0f), 0.5, 1e-6);
  EXPECT_NEAR(doubling::PROB(1.96f), 0.975, 5e-5);
  EXPECT_NEAR(doubling::PROB(-1.96f), 0.025, 5e-5);
  EXPECT_NEAR(doubling::PROB(1.0f), 0.8413447, 1e-6);
  EXPECT_NEAR(doubling::PROB(-2.5758f), 0.005, 5e-6);
  EXPECT_NEAR(doubling::PROB(8.0f), 1.0, 1e-7);
  EXPECT_NEAR(doubling::PROB(-8.0f), 0.0, 1e-7);
}

}  // namespace
