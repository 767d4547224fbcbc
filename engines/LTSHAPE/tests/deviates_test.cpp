// The generators: the uniform sequence is checked against exact integer arithmetic and
// published values of the 16807 multiplicative generator; the normal and gamma deviates
// by the moments of many draws.
// Expected values: by hand, in the comments beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "deviates.h"

namespace {

using vd::R4;
using namespace vd::ltshape;

constexpr std::uint64_t kP = 2147483647u;

std::uint64_t next(std::uint64_t x) { return 16807u * x % kP; }

TEST(Srand, StatedValues) {
  double seed = 1.0;
  const float u = SRAND(seed);
  EXPECT_EQ(seed, 16807.0);
  EXPECT_EQ(u, static_cast<float>(4.656612875E-10 * 16807.0));
  EXPECT_NEAR(u, 7.8264e-06, 1e-9);
  SRAND(seed);
  EXPECT_EQ(seed, 282475249.0);

  seed = 140265.0;  // the seed of every run
  SRAND(seed);
  EXPECT_EQ(seed, 209950208.0);
}

TEST(Srand, TenThousandthValueFromOne) {
  // The published check value of the minimal standard generator.
  double seed = 1.0;
  for (int i = 0; i < 10000; ++i) SRAND(seed);
  EXPECT_EQ(seed, 1043618065.0);
}

TEST(Srand, SkippingLeavesTheSeedOfDrawingInOrder) {
  // The published check value again: 10000 uniforms skipped from 1 at once.
  EXPECT_EQ(skipUniforms(1.0, 10000), 1043618065.0);
  const std::uint64_t starts[] = {0, 1, 140265, 1073741823, 2147483646};
  const std::int64_t counts[] = {0, 1, 2, 3, 40, 1023, 1024, 2000, 4097};
  for (std::uint64_t x0 : starts) {
    ASSERT_TRUE(seedSkippable(static_cast<double>(x0)));
    for (std::int64_t n : counts) {
      std::uint64_t x = x0;
      for (std::int64_t i = 0; i < n; ++i) x = next(x);
      EXPECT_EQ(skipUniforms(static_cast<double>(x0), n), static_cast<double>(x)) << "start " << x0 << " n " << n;
    }
  }
  // Seeds that are not whole numbers of the sequence's range are drawn in order instead.
  for (double bad : {-1.0, 0.5, 2147483647.0, 4.0e12, std::nan("")}) EXPECT_FALSE(seedSkippable(bad)) << bad;
}

TEST(Srand, MatchesExactIntegerArithmetic) {
  const std::uint64_t starts[] = {1, 2, 140265, 65535, 65536, 1073741823, 2147483582, 2147483646};
  for (std::uint64_t x0 : starts) {
    double seed = static_cast<double>(x0);
    std::uint64_t x = x0;
    for (int i = 0; i < 2000; ++i) {
      x = next(x);
      const float u = SRAND(seed);
      ASSERT_EQ(seed, static_cast<double>(x)) << "start " << x0 << " step " << i;
      ASSERT_GT(u, 0.0f);
      ASSERT_LE(u, 1.0f);
    }
  }
}

// The loops that draw many uniforms keep the seed as a whole number: the same uniforms,
// bit for bit, and the same seed after them as drawing one by one.
TEST(Srand, RunOfUniformsIsTheSequenceDrawnOneByOne) {
  std::vector<std::uint64_t> starts = {0, 1, 2, 140265, 65535, 65536, 1073741823, 2147483582, 2147483646};
  // A seed whose product, its high bits folded onto its low ones, still reaches P (about
  // one in 130000), so that the last subtraction of P counts.
  for (std::uint64_t x = kP - 1; x > 0; --x) {
    const std::uint64_t product = 16807u * x;
    if ((product & kP) + (product >> 31) >= kP) {
      starts.push_back(x);
      break;
    }
  }
  ASSERT_EQ(starts.size(), 10u);
  for (std::uint64_t x0 : starts) {
    double seed = static_cast<double>(x0);
    UniformRun run(seed);
    for (int i = 0; i < 5000; ++i) {
      const float one = SRAND(seed);
      ASSERT_EQ(run.next(), one) << "start " << x0 << " step " << i;
    }
    EXPECT_EQ(run.seed(), seed) << "start " << x0;
  }
  EXPECT_EQ(UniformRun(1.0).seed(), 1.0);
}

TEST(Srand, OnlyTheLargestValuesRoundToOne) {
  // The seed whose successor is y: y times the inverse of 16807 modulo P.
  auto before = [](std::uint64_t y) {
    std::uint64_t inv = 1, base = 16807, e = kP - 2;  // Fermat: 16807^(P-2) mod P
    while (e) {
      if (e & 1) inv = inv * base % kP;
      base = base * base % kP;
      e >>= 1;
    }
    return y * inv % kP;
  };
  double seed = static_cast<double>(before(2147483584u));
  EXPECT_EQ(SRAND(seed), 1.0f);
  EXPECT_EQ(seed, 2147483584.0);
  seed = static_cast<double>(before(2147483583u));
  EXPECT_LT(SRAND(seed), 1.0f);
  seed = static_cast<double>(before(2147483646u));
  EXPECT_EQ(SRAND(seed), 1.0f);
}

struct Moments {
  double mean, var;
};

template <class Draw>
Moments moments(int n, Draw draw) {
  double s = 0, ss = 0;
  for (int i = 0; i < n; ++i) {
    const double v = draw();
    s += v;
    ss += v * v;
  }
  const double mean = s / n;
  return {mean, (ss - n * mean * mean) / (n - 1)};
}

TEST(Normal, StandardMoments) {
  double seed = 140265.0;
  bool second = false;
  R4 r[2];
  const Moments m = moments(200000, [&] {
    if (!second) NORMAL(r, seed);
    second = !second;
    return double(r[second ? 0 : 1]);
  });
  EXPECT_NEAR(m.mean, 0.0, 0.01);
  EXPECT_NEAR(m.var, 1.0, 0.015);
}

TEST(Rangam, ShapeOneTakesOneUniform) {
  double seed = 140265.0, copy = seed;
  R4 g;
  RANGAM(g, 1.0f, seed);
  const float u = SRAND(copy);
  EXPECT_EQ(seed, copy);
  EXPECT_FLOAT_EQ(g, static_cast<float>(-std::log(double(u))));
}

TEST(Rangam, MeanAndVarianceApproachTheShape) {
  // Gamma(a, 1) has mean a and variance a; 100000 draws give both within a few
  // standard errors (sd of the mean sqrt(a / n), of the variance about a sqrt((2 + 6 / a) / n)).
  const float shapes[] = {0.5f, 2.0f, 3.0f, 10.0f, 50.0f};
  for (float a : shapes) {
    double seed = 140265.0;
    const int n = 100000;
    const Moments m = moments(n, [&] {
      R4 g;
      RANGAM(g, a, seed);
      return double(g);
    });
    EXPECT_NEAR(m.mean, a, 5 * std::sqrt(a / n)) << "shape " << a;
    EXPECT_NEAR(m.var, a, 5 * a * std::sqrt((2.0 + 6.0 / a) / n)) << "shape " << a;
  }
}

TEST(Rangam, SameSeedSameDeviates) {
  for (float a : {0.3f, 1.5f, 7.0f}) {
    double s1 = 99.0, s2 = 99.0;
    for (int i = 0; i < 100; ++i) {
      R4 g1, g2;
      RANGAM(g1, a, s1);
      RANGAM(g2, a, s2);
      ASSERT_EQ(g1.value(), g2.value());
    }
  }
}

}  // namespace
