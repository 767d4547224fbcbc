// Pieces of the confidence-limit search: start values, regression, negative binomial
// parameters and the simulated counts. Expected values by hand or from R:
// tools/oracles/ltshape_limits.R re-derives them from the method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "deviates.h"
#include "limit_search.h"

namespace {

using vd::R4;
using namespace vd::ltshape;

TEST(StartValues, TwoPoissonDeviationsAroundTheClassOneCount) {
  // BBB = 100 expected in class 1, 2 x TRANSL x STEP = 20: (100 -+ 20) / 20.
  struct Case {
    float bound, bbb, initlo, initup;
  } cases[] = {{0.0f, 100.0f, 4.0f, 6.0f}, {4.5f, 100.0f, 4.5f, 6.0f}, {0.0f, 1.0f, 0.0f, 0.15f}};
  for (const Case& c : cases) {
    R4 lo, up;
    PICKL(lo, c.bound, c.bbb, 10.0f, 1.0f);
    PICKU(up, 100.0f, c.bbb, 10.0f, 1.0f);
    EXPECT_FLOAT_EQ(lo, c.initlo);
    EXPECT_FLOAT_EQ(up, c.initup);
  }
  // The upper start never passes the top of the grid: (100 + 20) / 20 capped at 5.5.
  R4 up;
  PICKU(up, 5.5f, 100.0f, 10.0f, 1.0f);
  EXPECT_FLOAT_EQ(up, 5.5f);
}

TEST(Regr, WeightedLinesByHand) {
  struct Case {
    std::vector<float> t, x, y;
    float a, b;
  } cases[] = {
      {{1, 2, 1}, {1, 2, 3}, {2, 4, 6}, 0.0f, 2.0f},       // on the line y = 2x
      {{1, 3}, {0, 1}, {1, 2}, 1.0f, 1.0f},                 // two points fix the line
      // Weights 1/4, 1/4, 1/2; mean x and mean y 1.25; Sxx = (1.5625 + 0.0625 + 2 x 0.5625) / 4
      // = 0.6875, Sxy = (1.5625 - 0.4375 - 2 x 0.1875) / 4 = 0.1875; b = 3 / 11, a = 1.25 x 8 / 11.
      {{1, 1, 2}, {0, 1, 2}, {0, 3, 1}, 10.0f / 11.0f, 3.0f / 11.0f},
  };
  for (const Case& c : cases) {
    std::vector<R4> t(c.t.begin(), c.t.end()), x(c.x.begin(), c.x.end()), y(c.y.begin(), c.y.end());
    R4 a, b;
    REGR(t.data(), x.data(), y.data(), static_cast<std::int32_t>(t.size()), a, b);
    EXPECT_NEAR(b, c.b, 1e-6);
    EXPECT_NEAR(a, c.a, 1e-6);
  }
  // One point: slope 1e10, so the limit (target - a) / b comes out as the point itself.
  R4 t1[1] = {3}, x1[1] = {0.25}, y1[1] = {0.4}, a, b;
  REGR(t1, x1, y1, 1, a, b);
  EXPECT_EQ(b, 1.0e10f);
  EXPECT_FLOAT_EQ((0.2 - a) / b, 0.25);
}

TEST(Nbpar, NegativeBinomialParameters) {
  const R4 counts[5] = {2, 10, 4, 20, 6};
  const R4 lengths[5] = {10, 10, 10, 10, 10};
  // Trial mean equal to the observed 0.84 per unit: the variance per unit length is
  // sum (n - 8.4)^2 / 10 / (5 - 3) = 10.16; alpha = 0.84^2 x 10 / (10.16 - 0.84),
  // beta = (10.16 - 0.84) / (10 x 0.84).
  R4 aval = -1, pval[5];
  NBPAR(aval, pval, 5, counts, lengths, 42, 50.0f, 0.84f);
  EXPECT_NEAR(aval, 0.7570815451, 2e-6);
  for (R4 p : pval) EXPECT_NEAR(p, 11.0952381, 2e-5);
  // Trial mean 1.2: corrected variance 15.78734224 (computed in R), alpha 0.9871572057,
  // beta 1.215611853.
  NBPAR(aval, pval, 5, counts, lengths, 42, 50.0f, 1.2f);
  EXPECT_NEAR(aval, 0.9871572057, 5e-6);
  for (R4 p : pval) EXPECT_NEAR(p, 12.15611853, 5e-5);
  // Three transects: the divisor is zero, the variance not a number, the counts Poisson.
  // One or two: a negative divisor, the variance falls to the mean, Poisson again.
  for (std::int32_t ntran : {1, 2, 3}) {
    R4 a = -1, p[5] = {7, 7, 7, 7, 7};
    NBPAR(a, p, ntran, counts, lengths, 0, 10.0f * ntran, 0.84f);
    EXPECT_EQ(p[0], 0.0f) << ntran;
    EXPECT_EQ(a, -1.0f) << ntran;
    EXPECT_EQ(p[1], 7.0f) << ntran;
  }
}

TEST(Multin, SpreadsEverySightingOverTheClasses) {
  double seed = 140265.0;
  std::int32_t ir[5];
  const R4 first[5] = {1, 0, 0, 0, 0};
  MULTIN(ir, 300, 5, first, seed);
  EXPECT_EQ(ir[0], 300);
  // Proportions that add up to less than every uniform: the class is the last one.
  const R4 none[5] = {0, 0, 0, 0, 0};
  MULTIN(ir, 300, 5, none, seed);
  EXPECT_EQ(ir[4], 300);
  const R4 shares[5] = {0.4f, 0.3f, 0.2f, 0.1f, 0.0f};
  const int n = 100000;
  MULTIN(ir, n, 5, shares, seed);
  int total = 0;
  for (int i = 0; i < 5; ++i) {
    total += ir[i];
    EXPECT_NEAR(ir[i] / double(n), shares[i], 0.005) << "class " << i;
  }
  EXPECT_EQ(total, n);
}

// The class of a uniform by the running remainder, rounded to 32 bits at each step.
std::int32_t remainderClass(float u, std::int32_t noc, const R4* p) {
  R4 rest = u;
  for (std::int32_t i = 0; i < noc; ++i) {
    if (rest < p[i]) return i;
    rest = rest - p[i];
  }
  return noc - 1;
}

float stepped(float f, int ulps) {
  for (; ulps > 0; --ulps) f = std::nextafter(f, 2.0f);
  for (; ulps < 0; ++ulps) f = std::nextafter(f, -1.0f);
  return f;
}

// Proportions of every kind the search meets and some it should not: the bounds must
// give each uniform the class of the running remainder, and the draws the same counts
// from the same seed.
TEST(Multin, BoundsGiveTheClassesOfTheRunningRemainder) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::vector<float>> sets = {
      {0.4f, 0.3f, 0.2f, 0.1f, 0.0f},
      {1.0f / 3, 1.0f / 3, 1.0f / 3},                     // sums to just under or over 1
      {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
      {0.0f, 0.5f, 0.0f, 0.5f},                           // empty classes between
      {1.0f, 0.0f, 0.0f},
      {0.0f, 0.0f, 0.0f},                                 // every uniform in the last class
      {0.2f, 0.2f},                                       // sums to less than 1
      {0.9f, 0.9f, 0.9f},                                 // more than 1
      {1e-30f, 1e-40f, 0.999999f, 1e-7f},                 // tiny and subnormal shares
      {0.0714286f, 0.0714286f, 0.0714285f, 0.0714285f, 0.0714284f, 0.0714282f, 0.0714279f, 0.0714274f,
       0.0714265f, 0.0714250f, 0.0714226f, 0.0714190f, 0.0714137f, 0.0714062f, 0.0713957f, 0.0713814f,
       0.0713622f, 0.0713368f, 0.0713036f, 0.0712610f},   // twenty classes of a flat shoulder
      {-0.1f, 0.6f, 0.5f},                                // a negative share
      {0.5f, nan, 0.5f},                                  // not numbers: the remainder itself
      {0.5f, inf, 0.5f},
  };
  for (const auto& set : sets) {
    std::vector<R4> p(set.begin(), set.end());
    const auto noc = static_cast<std::int32_t>(p.size());
    vd::ltshape::ClassBounds cb;
    vd::ltshape::classBounds(cb, noc, p.data());
    std::vector<float> us = {0.0f, 1.0f, std::nextafter(1.0f, 0.0f), 0.5f};
    if (cb.usable) {
      for (std::int32_t i = 0; i < noc; ++i)
        if (cb.bound[i] <= 1.0f)
          for (int k = -3; k <= 3; ++k) us.push_back(stepped(cb.bound[i], k));
    }
    // Every 4099th 32-bit real of 0..1 (about 260000 of them).
    for (std::uint32_t b = 0; b <= 0x3F800000u; b += 4099u) {
      float f;
      std::memcpy(&f, &b, sizeof f);
      us.push_back(f);
    }
    int wrong = 0;
    for (float u : us) {
      if (u < 0.0f || u > 1.0f) continue;
      const std::int32_t want = remainderClass(u, noc, p.data());
      const std::int32_t got = cb.usable ? vd::ltshape::boundedClass(cb, u) : want;
      if (got != want && ++wrong <= 5) ADD_FAILURE() << "set of " << noc << " classes, U = " << u << ": class " << got << ", not " << want;
    }
    // The draws: the same counts and the seed left where the running remainder leaves it.
    double seedA = 140265.0, seedB = 140265.0;
    std::int32_t byBounds[20], byRemainder[20];
    vd::ltshape::MULTIN(byBounds, 20000, cb, seedA);
    for (std::int32_t i = 0; i < noc; ++i) byRemainder[i] = 0;
    for (int n = 0; n < 20000; ++n) ++byRemainder[remainderClass(vd::ltshape::nextUniform(seedB), noc, p.data())];
    EXPECT_EQ(seedA, seedB);
    for (std::int32_t i = 0; i < noc; ++i) EXPECT_EQ(byBounds[i], byRemainder[i]) << "class " << i << " of " << noc;
  }
}

TEST(Nmaker, PoissonAndGammaMixedCounts) {
  const R4 lengths[2] = {10, 30};
  double seed = 140265.0;
  // Poisson counts: mean and variance 0.5 x length.
  R4 pval[2] = {0, 0}, rnumbr[2];
  double s[2] = {}, ss[2] = {};
  const int n = 20000;
  for (int k = 0; k < n; ++k) {
    std::int32_t made = -1;
    NMAKER(seed, 0.0f, pval, 0.5f, made, 2, rnumbr, lengths);
    ASSERT_EQ(made, rnumbr[0] + rnumbr[1]);
    for (int i = 0; i < 2; ++i) {
      s[i] += rnumbr[i];
      ss[i] += double(rnumbr[i]) * rnumbr[i];
    }
  }
  for (int i = 0; i < 2; ++i) {
    const double mean = s[i] / n, var = ss[i] / n - mean * mean, lambda = 0.5 * lengths[i];
    EXPECT_NEAR(mean, lambda, 5 * std::sqrt(lambda / n)) << i;
    EXPECT_NEAR(var, lambda, 0.05 * lambda) << i;
  }
  // Gamma-mixed counts: shape 2, scale 2.5 x length / 10: mean 5 per 10 units, variance
  // mean + mean^2 / 2.
  const R4 mixed[2] = {2.5f, 7.5f};
  double t = 0, tt = 0;
  for (int k = 0; k < n; ++k) {
    std::int32_t made;
    NMAKER(seed, 2.0f, mixed, 0.0f, made, 2, rnumbr, lengths);
    t += rnumbr[0];
    tt += double(rnumbr[0]) * rnumbr[0];
  }
  const double mean = t / n, var = tt / n - mean * mean;
  EXPECT_NEAR(mean, 5.0, 0.1);
  EXPECT_NEAR(var, 5.0 + 25.0 / 2.0, 1.0);
  // Means of 1200 and 3600 under a cap of 5000 are drawn in full; under the least cap,
  // 1000, both stop there. The cap is ten times the observed sightings, at least 1000.
  std::int32_t made;
  NMAKER(seed, 0.0f, pval, 120.0f, made, 2, rnumbr, lengths, 5000);
  EXPECT_NEAR(rnumbr[0], 1200.0f, 5 * std::sqrt(1200.0));
  EXPECT_NEAR(rnumbr[1], 3600.0f, 5 * std::sqrt(3600.0));
  NMAKER(seed, 0.0f, pval, 120.0f, made, 2, rnumbr, lengths);
  EXPECT_EQ(rnumbr[0], 1000.0f);
  EXPECT_EQ(rnumbr[1], 1000.0f);
  EXPECT_EQ(made, 2000);
  EXPECT_EQ(countCap(1), 1000);
  EXPECT_EQ(countCap(99), 1000);
  EXPECT_EQ(countCap(100), 1000);
  EXPECT_EQ(countCap(20000), 200000);
}

// The searches on a grid of their own: 0.125, 0.25, ..., 1.125 (points 1 to 9). Twenty
// transects of 100 with 900 sightings each, five classes of width 1, the tail at 100 %
// of the shoulder: every fit is flat, so a refit is the simulated total / 20000, and the
// estimate 0.9375 lies midway between points 7 (0.875) and 8 (1.0). A simulated total of
// about 18000 varies by less than 1 %, so at point 7 and below every refit falls below
// the estimate, at point 8 and above every refit above it.
//   Lower search from the bottom of the grid: points 1 and 2, then one step up per trial
//   to point 8, then back and forth: points 1 to 6 once, 7 ten times (no refit above),
//   8 nine times (all 40 above). Line through the arcsine shares weighted 1, 1, 1, 1, 1,
//   1, 10, 9 meets asin(sqrt(0.025)) at 0.5860175 (R).
//   Upper search from the top: points 8 and 9, one step down per trial to point 7, then
//   back and forth: point 9 once, 8 thirteen times (no refit below), 7 eleven times (all
//   below): 1.001351 (R).
TEST(Search, StartPairsAndStepsWhenEveryRefitFallsOnOneSide) {
  R4 sfq[kMaxClasses], pro[kMaxClasses], rnumob[kMaxTransects], rlong[kMaxTransects];
  for (int i = 0; i < 5; ++i) {
    sfq[i] = 0.9375;
    pro[i] = 0.2;
  }
  for (int k = 0; k < 20; ++k) {
    rnumob[k] = 900;
    rlong[k] = 100;
  }
  FitWork work{};
  R4 tl = 50, tu = 90;
  const std::int32_t noc = 5, nflat = 1, M = noc + nflat + 2;
  const SearchSetup s{sfq, 40, 25, 0.125, 1.125, 0.125, noc, 5.0, &tl, &tu, 18000, 0.9375, M, nflat, nflat - 1,
                      18000.0, noc + 3, 1.0, 5.0, 2000.0, rnumob, rlong, (M + 2) * (noc + 1) + 2 * M, &work, 20, pro, nullptr};
  double seed = 140265.0;
  R4 lest = -1, uest = -1;
  SERCHL(0.025f, 0.125f, lest, seed, s);
  SERCHU(0.025f, 1.125f, uest, seed, s);
  EXPECT_NEAR(lest, 0.5860175166, 2e-6);
  EXPECT_NEAR(uest, 1.001351117, 2e-6);
  EXPECT_FLOAT_EQ(tl, 0.7f);
  EXPECT_FLOAT_EQ(tu, 1.0f);
}

}  // namespace

namespace {

// The searches on grids they cannot lay out, and from a start far beyond a usable grid:
// no trial is simulated on a grid without a usable step (the seed stays), and a search
// whose trials all fall beyond the grid's tallies has no line to read; both limits are
// undefined.
TEST(Search, UnusableGridsAndStartsBeyondTheGrid) {
  R4 sfq[kMaxClasses], pro[kMaxClasses], rnumob[kMaxTransects], rlong[kMaxTransects];
  for (int i = 0; i < 5; ++i) {
    sfq[i] = 0.9375;
    pro[i] = 0.2;
  }
  for (int k = 0; k < 20; ++k) {
    rnumob[k] = 900;
    rlong[k] = 100;
  }
  FitWork work{};
  R4 tl = 50, tu = 90;
  const std::int32_t noc = 5, nflat = 1, M = noc + nflat + 2;
  struct Case {
    const char* what;
    float xmin, xmax, delta, start;
    bool simulates;
  } cases[] = {
      {"step 0", 0.0f, 1.4E-45f, 0.0f, 0.0f, false},
      {"subnormal step", 0.0f, 4.0E-44f, 1.0E-45f, 0.0f, false},
      {"infinite step", 0.125f, INFINITY, INFINITY, 0.5f, false},
      {"bottom not a number", NAN, 1.125f, 0.125f, 0.5f, false},
      {"start far beyond the grid", 0.125f, 1.125f, 0.125f, 1.0e30f, true},
  };
  for (const Case& c : cases) {
    const SearchSetup s{sfq, 40, 25, c.xmin, c.xmax, c.delta, noc, 5.0, &tl, &tu, 18000, 0.9375, M, nflat, nflat - 1,
                        18000.0, noc + 3, 1.0, 5.0, 2000.0, rnumob, rlong, (M + 2) * (noc + 1) + 2 * M, &work, 20,
                        pro, nullptr};
    double seed = 140265.0;
    R4 lest = -1, uest = -1;
    SERCHL(0.025f, c.start, lest, seed, s);
    SERCHU(0.025f, c.start, uest, seed, s);
    EXPECT_TRUE(std::isnan(lest)) << c.what;
    EXPECT_TRUE(std::isnan(uest)) << c.what;
    EXPECT_EQ(seed != 140265.0, c.simulates) << c.what;
  }
  EXPECT_EQ(gridUsable(0.125f, 1.125f, 0.125f), true);
}

}  // namespace
