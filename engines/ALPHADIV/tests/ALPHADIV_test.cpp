// ALPHADIV through its shared library, as the logarithmic series window calls it.
//
// Reference values (tools/oracles/richness_abundance.R): alpha against the root of
// S = alpha ln(1 + N/alpha) from uniroot, which the engine's x may pass by one step at
// most; for (100, 20) the engine's own step x = 0.93 + 0.0001 worked through the formulas;
// the plot against R's roots n_i of alpha E1(n y) = i with the engine's alpha, scaled to
// sum N, within two steps of the search.
#include "ALPHADIV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "logseries.h"

using vdtest::padded;
using vdtest::rj;

namespace {

struct Series {
  double alpha = -1, x = -1;
  float var = -1, se = -1, lcl = -1, ucl = -1;
  std::vector<float> wh = std::vector<float>(9000, -1.0f), z7 = std::vector<float>(9000, -1.0f);
  std::vector<std::string> lines;
};

Series fit(double n, float s, std::int32_t lcl = 2, const std::string& title = "Light trap 1998") {
  Series r;
  vdtest::Report report;
  ALPHADIV(report.filez(), &n, &s, &lcl, &r.alpha, &r.var, &r.se, &r.lcl, &r.ucl, &r.x, r.wh.data(), r.z7.data(),
           title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  r.lines = report.lines();
  return r;
}

std::string fixed(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

double plotStep(double n) { return n < 300 ? 0.1 : n < 500 ? 1 : n < 1000 ? 2 : n < 2000 ? 5 : 10; }

// The plot sums to N, the proportions are WH / N, and nothing is written beyond S.
void expectPlotShape(const Series& r, double n, int s) {
  double sum = 0, sumZ = 0;
  for (int i = 0; i < s; ++i) {
    sum += r.wh[static_cast<std::size_t>(i)];
    sumZ += r.z7[static_cast<std::size_t>(i)];
    ASSERT_NEAR(r.z7[static_cast<std::size_t>(i)], r.wh[static_cast<std::size_t>(i)] / n, 1e-6 * std::fabs(r.z7[static_cast<std::size_t>(i)]) + 1e-12);
  }
  EXPECT_NEAR(sum, n, 1e-5 * n);
  EXPECT_NEAR(sumZ, 1.0, 1e-5);
  for (int i = s; i < 9000; ++i) {
    ASSERT_EQ(r.wh[static_cast<std::size_t>(i)], 0.0f) << i;
    ASSERT_EQ(r.z7[static_cast<std::size_t>(i)], 0.0f) << i;
  }
}

struct RootRank {
  int rank;
  double raw, scaled;
};

void expectPlotNearRoots(const Series& r, const std::vector<RootRank>& roots) {
  for (const RootRank& q : roots)
    EXPECT_NEAR(r.wh[static_cast<std::size_t>(q.rank - 1)], q.scaled, 2 * plotStep(q.raw)) << "rank " << q.rank;
}

TEST(Alphadiv, HundredIndividualsInTwentySpecies) {
  const Series r = fit(100, 20);
  EXPECT_NEAR(r.x, 0.9301000072, 1e-9);
  EXPECT_NEAR(r.alpha, 7.5153201067, 1e-8);
  EXPECT_LE(r.alpha, 7.5176691769);  // the root
  EXPECT_NEAR(r.var, 2.0651330282, 2e-6);
  EXPECT_NEAR(r.se, 1.4370570720, 2e-6);
  EXPECT_NEAR(r.lcl, 4.6986882456, 5e-6);
  EXPECT_NEAR(r.ucl, 10.3319519678, 5e-6);
  expectPlotShape(r, 100, 20);
  expectPlotNearRoots(r, {{1, 18.09904557, 22.16220513},  {2, 12.24115046, 14.98923722},
                          {3, 9.186195951, 11.248458283}, {4, 7.224268317, 8.846086152},
                          {5, 5.837628455, 7.148151477},  {6, 4.801682654, 5.879640203},
                          {7, 3.999293655, 4.897118250},  {8, 3.361932658, 4.116672391},
                          {9, 2.846208049, 3.485169778},  {10, 2.423005497, 2.966960034},
                          {11, 2.071905772, 2.537039899}, {12, 1.778079604, 2.177250992},
                          {13, 1.530450438, 1.874030120}, {14, 1.320551975, 1.617010336},
                          {15, 1.141788026, 1.398114633}, {16, 0.988936204, 1.210948220},
                          {17, 0.8578052033, 1.0503788615}, {18, 0.744992041, 0.912239619},
                          {19, 0.6477062461, 0.7931135726}, {20, 0.5636400144, 0.6901748257}});
}

TEST(Alphadiv, AlphaWithinOneStepOfTheRoot) {
  struct Case {
    double n;
    float s;
    double root, below;  // alpha lies in (root - below, root]
  };
  const Case cases[] = {{1000, 48, 10.5135141614, 0.0011},
                        {20950, 1000, 218.6936324, 0.0215},
                        {120, 100, 282.3269573, 0.14}};
  for (const Case& c : cases) {
    const Series r = fit(c.n, c.s);
    EXPECT_LE(r.alpha, c.root) << c.n;
    EXPECT_GT(r.alpha, c.root - c.below) << c.n;
    EXPECT_NEAR(r.alpha, c.n * (1 - r.x) / r.x, 1e-9 * r.alpha);
    EXPECT_FALSE(vdtest::hasLine(r.lines, "X was not resolved")) << c.n;
    expectPlotShape(r, c.n, static_cast<int>(c.s));
  }
}

TEST(Alphadiv, LargeSampleWhosePlotSearchesGoFar) {
  // Rank 1 starts at 50000 with its root near 6469: 4300 steps of 10.
  const Series r = fit(100000, 300);
  EXPECT_NEAR(r.x, 0.9996199932, 1e-9);
  EXPECT_NEAR(r.alpha, 38.0151231180, 1e-6);
  expectPlotShape(r, 100000, 300);
  expectPlotNearRoots(r, {{1, 6469.347726, 6821.397538},
                          {2, 5123.449469, 5402.258013},
                          {3, 4371.584282, 4609.477728},
                          {10, 2351.328924, 2479.283849},
                          {50, 470.4963600, 496.0998925},
                          {100, 110.9538663, 116.9917683},
                          {200, 7.688855275, 8.107268409},
                          {299, 0.5671340877, 0.5979964647},
                          {300, 0.5524068625, 0.5824678114}});
  EXPECT_FALSE(vdtest::hasLine(r.lines, "          ** The abundances of"));
}

TEST(Alphadiv, RatiosBeyondTheSeriesAreSaidInTheReport) {
  vdtest::NoticeRecorder notices;
  const Series big = fit(3.0e7, 3);  // N/S = 10^7: x lies closer to 1 than the steps go
  EXPECT_NEAR(big.alpha, 0.1573481390, 1e-9);
  EXPECT_NEAR(1.0 - big.x, 5.24494e-09, 1e-14);
  EXPECT_TRUE(vdtest::hasLine(big.lines, "     ** N/S is too large for the steps of the search of x (x lies closer"));
  EXPECT_TRUE(vdtest::hasLine(big.lines, "        to 1): alpha is the root of S = alpha ln(1 + N/alpha) in double"));
  EXPECT_FALSE(vdtest::hasLine(big.lines, "X was not resolved"));
  const Series equal = fit(25, 25);
  EXPECT_GT(equal.x, 0.0);
  EXPECT_TRUE(vdtest::hasLine(equal.lines, "     ** X was not resolved: N/S is too close to 1 (x would reach 0)."));
  expectPlotShape(equal, 25, 25);
  EXPECT_TRUE(notices.notices().empty());
}

// Where x cannot be told from 1 at the steps of its search, alpha is the root of
// S = alpha ln(1 + N/alpha) in double precision, with its variance from ln(N/alpha), never
// the alpha of the last step below 1 (6.7902 for N = 10^9, S = 100).
TEST(Alphadiv, NumbersOfIndividualsBeyondTheStepsAreSolvedInDoublePrecision) {
  struct Case {
    double n;
    float s;
    double alpha, var, lcl, ucl;
  };
  const Case cases[] = {{1e9, 100, 5.2449379664, 0.01113888419, 5.0380777781, 5.4517981547},
                        {2e6, 10, 0.6707821893, 0.002403696242, 0.5746882796, 0.7668760990},
                        {1e40, 100, 1.0867174190, 9.09214005e-05, 1.0680282871, 1.1054065509},
                        {1e308, 98, 0.1377995064, 1.893819104e-07, 0.1369465530, 0.1386524599}};
  for (const Case& c : cases) {
    const Series r = fit(c.n, c.s);
    EXPECT_NEAR(r.alpha, c.alpha, 1e-9 * c.alpha) << c.n;
    EXPECT_NEAR(r.var, c.var, 1e-6 * c.var) << c.n;
    EXPECT_NEAR(r.lcl, c.lcl, 1e-6 * c.alpha) << c.n;
    EXPECT_NEAR(r.ucl, c.ucl, 1e-6 * c.alpha) << c.n;
    EXPECT_EQ(r.x, c.n / (c.n + r.alpha)) << c.n;
    EXPECT_TRUE(vdtest::hasLine(r.lines, "        to 1): alpha is the root of S = alpha ln(1 + N/alpha) in double"));
  }
  // Within 100 steps of 1 (N/S 2 x 10^5 puts x 3.4E-07 from 1, the step 1E-06), the first
  // step past the root took alpha to 0.0136: the root replaces it. Further from 1 the
  // search stands (N/S 333, x 3.8E-04 from 1: alpha within 0.3 % of the root).
  EXPECT_TRUE(alphadiv::tooCoarseForAlpha(1.0 - 0.99e-4));
  EXPECT_FALSE(alphadiv::tooCoarseForAlpha(1.0 - 1.01e-4));
  EXPECT_FALSE(alphadiv::tooCoarseForAlpha(0.9));
}

TEST(Alphadiv, CodesOutsideOneToThreeGiveNinetyPerCent) {
  for (std::int32_t code : {1, 0, 7}) {
    const Series r = fit(100, 20, code);
    EXPECT_NEAR(r.lcl, 7.5153201067 - 1.645 * 1.4370570720, 5e-6) << code;
    EXPECT_TRUE(vdtest::hasLine(r.lines, "     90 % Confidence Limits for Alpha:")) << code;
  }
  const Series r99 = fit(100, 20, 3);
  EXPECT_NEAR(r99.ucl, 7.5153201067 + 2.576 * 1.4370570720, 5e-6);
}

TEST(Alphadiv, MoreSpeciesThanThePlotHoldsAreHeldToIt) {
  const Series r = fit(1.0e6, 20000);
  expectPlotShape(r, 1.0e6, 9000);
  EXPECT_TRUE(vdtest::hasLine(r.lines, std::string(10, ' ') + rj("9000", 8) + std::string(7, ' ') +
                                           fixed("%12.3f", r.wh[8999]) + std::string(11, ' ') + fixed("%12.5f", r.z7[8999])));
}

TEST(Alphadiv, WholeReport) {
  vdtest::NoticeRecorder notices;
  const Series r = fit(100, 20, 2, "Light trap 1998");
  const std::string rule = "  " + std::string(68, '=');
  std::vector<std::string> expected = {
      "",
      rule,
      "",
      "  ESTIMATION OF LOGARITHMIC SERIES PARAMETERS",
      "     (Program ALPHADIV, Version 7.1)",
      "",
      "",
      rule,
      "",
      "",
      "  ** " + padded("Light trap 1998", 72) + "**",
      "",
      "  LOGARITHMIC SERIES PARAMETERS",
      "     Total Individuals =" + rj("100.", 12),
      "     Total Species =" + rj("20.", 9),
      "     Alpha =" + rj("7.5153", 9) + "    (Eq. 12.13)",
      "     Variance of Alpha =" + rj("2.0651", 12) + "    (Eq. 12.14)",
      "     Standard Error of Alpha =" + rj("1.4371", 12),
      "     95 % Confidence Limits for Alpha:" + rj("4.6987", 12) + " to" + rj("10.3320", 12),
      "     X of logarithmic series =" + rj("0.9301000", 10) + "   (Eq. 12.12)",
      "",
      "",
      rule,
      "",
      "     THEORETICAL WHITTAKER PLOT OF SPECIES ABUNDANCES",
      "",
      "          SPECIES RANK   NUMBER OF INDIVIDUALS     PROPORTIONS",
      "",
  };
  // The plot's numbers are checked against R above; here only their layout.
  for (int i = 1; i <= 20; ++i)
    expected.push_back(std::string(10, ' ') + rj(std::to_string(i), 8) + std::string(7, ' ') +
                       fixed("%12.3f", r.wh[static_cast<std::size_t>(i - 1)]) + std::string(11, ' ') +
                       fixed("%12.5f", r.z7[static_cast<std::size_t>(i - 1)]));
  for (const std::string& line : {std::string(), std::string(), std::string(), rule, std::string()})
    expected.push_back(line);
  EXPECT_EQ(r.lines, expected);
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
