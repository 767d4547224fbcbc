// The helpers of the bootstrap and selection engines: the normal deviate and tail
// probability, the uniform generator and the Bonferroni table. Expected values are the
// published ones or R's (qnorm, pnorm), computed once and written here.
// The R script tools/oracles/common_tables.R recomputes these values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "bonferroni_table.h"
#include "normal_dist.h"
#include "uniform_rng.h"

namespace {

TEST(Zed, PublishedValues) {
  struct Case {
    float p, z, tol;
  };
  const Case cases[] = {
      {0.05f, 1.6452f, 1e-4f}, {0.025f, 1.9604f, 1e-4f}, {0.005f, 2.5762f, 1e-4f}, {0.25f, 0.6742f, 1e-4f},
      {0.5f, 0.0f, 1e-6f},     {0.75f, -0.666813f, 1e-6f}, {0.9f, -1.2410f, 1e-4f},
  };
  for (const Case& c : cases) EXPECT_NEAR(vd::ZED(c.p), c.z, c.tol) << c.p;
  EXPECT_EQ(vd::ZED(1.0f), -2.515517f);
}

TEST(Zed, WithinTheApproximationErrorOfTheExactQuantile) {
  // qnorm(1 - p) in R (Rscript, options(digits = 16)).
  struct Case {
    float p;
    double q;
  };
  const Case cases[] = {{0.5f, 0.0},
                        {0.4f, 0.2533471031357997},
                        {0.3f, 0.5244005127080407},
                        {0.1f, 1.2815515655446004},
                        {0.01f, 2.3263478740408408},
                        {0.001f, 3.0902323061678132},
                        {1e-5f, 4.2648907939238399},
                        {0.0002f, 3.5400837992061742}};
  for (const Case& c : cases) EXPECT_NEAR(vd::ZED(c.p), c.q, 4.5e-4) << c.p;
}

TEST(Prob, PublishedValuesAndSymmetry) {
  EXPECT_NEAR(vd::PROB(1.6449f), 0.0500, 1e-4);
  EXPECT_NEAR(vd::PROB(1.96f), 0.0250, 1e-4);
  EXPECT_NEAR(vd::PROB(2.5758f), 0.0050, 1e-4);
  EXPECT_NEAR(vd::PROB(1.0f), 0.15866, 1e-5);
  // Not exactly one half: the polynomial's constants are 32-bit reals.
  EXPECT_NEAR(vd::PROB(0.0f), 0.4999998, 5e-8);
  EXPECT_LT(vd::PROB(0.0f), 0.5f);
  for (float x : {0.3f, 1.0f, 2.2f, 5.0f}) EXPECT_EQ(vd::PROB(-x), vd::PROB(x)) << x;
  // 1 - pnorm(x) in R.
  struct Case {
    float x;
    double p;
  };
  const Case cases[] = {{0.5f, 0.3085375387259869}, {1.5f, 0.0668072012688581}, {2.0f, 0.0227501319481792},
                        {3.0f, 0.0013498980316301}, {4.0f, 3.167124183311998e-05}};
  for (const Case& c : cases) EXPECT_NEAR(vd::PROB(c.x), c.p, 3e-7) << c.x;
}

TEST(UniformRng, PublishedReferenceOutput) {
  // The reference demo of the generator, seeded with state 42 and stream 54.
  vd::UniformRng rng(0);
  rng.seed64(42u, 54u);
  const std::uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
  for (std::uint32_t e : expected) EXPECT_EQ(rng.next32(), e);
}

TEST(UniformRng, EverySeedRestartsTheSameSequenceOfDeviatesBelowOne) {
  for (std::int32_t seed : {0, -1, 1, 499, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    vd::UniformRng a(seed), b(12345);
    b.restart(seed);
    double sum = 0.0;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
      const float u = a.uniform();
      ASSERT_EQ(u, b.uniform()) << seed;
      ASSERT_GE(u, 0.0f);
      ASSERT_LT(u, 1.0f);
      sum += u;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.005) << seed;  // sd of the mean is about 0.0009
  }
  vd::UniformRng zero(0), minusOne(-1);
  EXPECT_NE(zero.next32(), minusOne.next32());
}

TEST(UniformRng, IndexBelowIsTheIntegerPartOfNTimesTheDeviate) {
  // int(n u) in double is exact here (n u has at most 24 + 32 significant bits).
  for (std::uint32_t n : {1u, 2u, 3u, 10u, 9000u, 16777216u, 16777217u, 4294967295u}) {
    vd::UniformRng a(n), b(n);
    for (int i = 0; i < 20000; ++i) {
      const double nu = static_cast<double>(n) * static_cast<double>(b.uniform());
      ASSERT_EQ(a.below(n), static_cast<std::uint32_t>(nu)) << n << " draw " << i;
    }
  }
}

TEST(Bonferroni, TabledValuesAndEnds) {
  struct Case {
    int k;
    float z;
  };
  // The first six as published; 11, 20 and 76 from the formula in double (a 32-bit
  // evaluation gives 3.4067 for 76).
  const Case cases[] = {{1, 1.9604f}, {2, 2.2418f},  {3, 2.3944f},  {10, 2.8074f}, {50, 3.2908f},
                        {100, 3.4809f}, {11, 2.8380f}, {20, 3.0236f}, {76, 3.4068f}};
  for (const Case& c : cases) EXPECT_EQ(vd::bonferroniZ(c.k), c.z) << c.k;
  EXPECT_EQ(vd::bonferroniZ(0), vd::bonferroniZ(1));
  EXPECT_EQ(vd::bonferroniZ(-5), vd::bonferroniZ(1));
  EXPECT_EQ(vd::bonferroniZ(101), vd::bonferroniZ(100));
}

TEST(Bonferroni, EveryEntryLiesJustAboveTheExactQuantile) {
  // qnorm(1 - 0.025 / k) in R for a spread of k.
  struct Case {
    int k;
    double q;
  };
  const Case cases[] = {{1, 1.959963984540054}, {2, 2.241402727604947}, {5, 2.575829303548901}, {10, 2.807033768343811},
                        {25, 3.090232306167813}, {50, 3.290526731491926}, {75, 3.402932835385335}, {100, 3.480756404346242}};
  for (const Case& c : cases) {
    const double z = vd::bonferroniZ(c.k);
    EXPECT_GE(z - c.q, 0.0001 - 1e-6) << c.k;
    EXPECT_LE(z - c.q, 0.0005 + 1e-6) << c.k;
  }
}

}  // namespace
