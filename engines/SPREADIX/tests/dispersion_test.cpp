// CHI and GILL, the dispersion-indices engine's own routines. Quantiles from R's qchisq;
// the polynomial values and the coefficients worked out by hand from the published
// coefficients of Goldstein's algorithm with the deviate held in 32 bits.
// The R script tools/oracles/pattern_engines.R recomputes these values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dispersion.h"

namespace {

using vd::R4;
using vd::spreadix::CHI;
using vd::spreadix::GILL;

TEST(Chi, ValuesOfTheMethod) {
  struct Case {
    std::int32_t n;
    float p;
    double expected;
  };
  const Case cases[] = {
      {3, 0.025f, 0.2160}, {3, 0.975f, 9.3471},
      // Two degrees of freedom: -2 ln p, so the small probability gives the large value.
      {2, 0.025f, 7.3778}, {2, 0.975f, 0.0506},
      // One degree of freedom or none: 2.24 squared for either probability.
      {1, 0.025f, 5.0176}, {1, 0.975f, 5.0176}, {0, 0.025f, 5.0176}, {-1, 0.975f, 5.0176},
  };
  for (const Case& c : cases) EXPECT_NEAR(CHI(c.n, c.p), c.expected, 5e-5) << c.n << " " << c.p;
}

TEST(Chi, SmallPolynomialBelowNineDegreesOfFreedomLargeFromNine) {
  // Both polynomials evaluated by hand at 8 and 9 degrees of freedom; they differ by
  // some 1e-4 there, so only the right one matches.
  struct Case {
    std::int32_t n;
    float p;
    double small, large;
  };
  const Case cases[] = {
      {8, 0.025f, 2.1797247, 2.1797523},
      {8, 0.975f, 17.534660, 17.534540},
      {9, 0.025f, 2.7003965, 2.7003748},
      {9, 0.975f, 19.023113, 19.022848},
  };
  for (const Case& c : cases) {
    const double expected = c.n < 9 ? c.small : c.large;
    EXPECT_NEAR(CHI(c.n, c.p), expected, 4e-6 * expected) << c.n << " " << c.p;
  }
}

// R: qchisq(0.025, n) and qchisq(0.975, n).
struct Quantiles {
  std::int32_t n;
  double low, high;
};
constexpr Quantiles kQchisq[] = {
    {3, 0.215795, 9.348404},
    {4, 0.484419, 11.143287},
    {5, 0.831212, 12.832502},
    {6, 1.237344, 14.449375},
    {7, 1.689869, 16.012764},
    {8, 2.179731, 17.534546},
    {9, 2.700389, 19.022768},
    {10, 3.246973, 20.483177},
    {11, 3.815748, 21.920049},
    {12, 4.403789, 23.336664},
    {13, 5.008751, 24.735605},
    {14, 5.628726, 26.118948},
    {15, 6.262138, 27.488393},
    {16, 6.907664, 28.845351},
    {17, 7.564186, 30.191009},
    {18, 8.230746, 31.526378},
    {19, 8.906516, 32.852327},
    {20, 9.590777, 34.169607},
    {21, 10.282898, 35.478876},
    {22, 10.982321, 36.780712},
    {23, 11.688552, 38.075627},
    {24, 12.401150, 39.364077},
    {25, 13.119720, 40.646469},
    {26, 13.843905, 41.923170},
    {27, 14.573383, 43.194511},
    {28, 15.307861, 44.460792},
    {29, 16.047072, 45.722286},
    {30, 16.790772, 46.979242},
    {31, 17.538739, 48.231890},
    {32, 18.290765, 49.480438},
    {33, 19.046662, 50.725080},
    {34, 19.806253, 51.965995},
    {35, 20.569377, 53.203349},
    {36, 21.335882, 54.437294},
    {37, 22.105627, 55.667973},
    {38, 22.878482, 56.895521},
    {39, 23.654325, 58.120060},
    {40, 24.433039, 59.341707},
    {41, 25.214519, 60.560572},
    {42, 25.998662, 61.776756},
    {43, 26.785374, 62.990356},
    {44, 27.574566, 64.201461},
    {45, 28.366152, 65.410159},
    {46, 29.160054, 66.616529},
    {47, 29.956196, 67.820647},
    {48, 30.754506, 69.022586},
    {49, 31.554916, 70.222414},
    {50, 32.357364, 71.420195},
    {51, 33.161786, 72.615992},
    {52, 33.968126, 73.809863},
    {53, 34.776329, 75.001864},
    {54, 35.586340, 76.192048},
    {55, 36.398111, 77.380466},
    {56, 37.211593, 78.567165},
    {57, 38.026741, 79.752192},
    {58, 38.843510, 80.935592},
    {59, 39.661859, 82.117406},
    {60, 40.481748, 83.297675},
    {61, 41.303138, 84.476437},
    {62, 42.125992, 85.653731},
    {63, 42.950275, 86.829591},
    {64, 43.775953, 88.004051},
    {65, 44.602993, 89.177145},
    {66, 45.431363, 90.348904},
    {67, 46.261034, 91.519359},
    {68, 47.091977, 92.688539},
    {69, 47.924163, 93.856471},
    {70, 48.757565, 95.023184},
    {71, 49.592157, 96.188704},
    {72, 50.427915, 97.353055},
    {73, 51.264813, 98.516262},
    {74, 52.102829, 99.678349},
    {75, 52.941940, 100.839338},
    {76, 53.782123, 101.999252},
    {77, 54.623359, 103.158112},
    {78, 55.465625, 104.315938},
    {79, 56.308903, 105.472750},
    {80, 57.153173, 106.628568},
    {81, 57.998417, 107.783410},
    {82, 58.844616, 108.937294},
    {83, 59.691753, 110.090238},
    {84, 60.539811, 111.242259},
    {85, 61.388775, 112.393374},
    {86, 62.238626, 113.543598},
    {87, 63.089351, 114.692947},
    {88, 63.940935, 115.841436},
    {89, 64.793361, 116.989080},
    {90, 65.646618, 118.135893},
    {91, 66.500689, 119.281889},
    {92, 67.355563, 120.427081},
    {93, 68.211225, 121.571483},
    {94, 69.067664, 122.715107},
    {95, 69.924867, 123.857967},
    {96, 70.782822, 125.000073},
    {97, 71.641516, 126.141437},
    {98, 72.500939, 127.282072},
    {99, 73.361080, 128.421989},
    {100, 74.221927, 129.561197},
};

TEST(Chi, WithinTwoTenthsOfAPercentOfTheExactQuantiles) {
  for (const Quantiles& q : kQchisq) {
    EXPECT_NEAR(CHI(q.n, 0.025f), q.low, 0.002 * q.low) << q.n;
    EXPECT_NEAR(CHI(q.n, 0.975f), q.high, 0.002 * q.high) << q.n;
  }
}

TEST(Chi, OtherProbabilitiesHaveNoDeviate) {
  for (std::int32_t n : {1, 3, 20})
    for (float p : {0.05f, 0.5f, 0.95f}) EXPECT_TRUE(std::isnan(CHI(n, p))) << n << " " << p;
}

TEST(Gill, FourCases) {
  // n quadrats, total count, Morisita's index; Mu and Mc from CHI as above.
  struct Case {
    const char* name;
    float xn, sx, xmor;
    double xip;
  };
  const Case cases[] = {
      // Mc = (17.53466 - 8 + 16) / 15 = 1.60085: Id >= Mc.
      {"clumped_beyond_bound", 8, 16, 2.3333333f, 0.5 + 0.5 * (2.3333333 - 1.6008474) / (8 - 1.6008474)},
      // Mc = (9.347076 - 4 + 8) / 7 = 1.906725: 1 < Id < Mc.
      {"clumped_within_bound", 4, 8, 1.5714285f, 0.5 * (1.5714285 - 1) / (1.9067252 - 1)},
      // Mu = (CHI(11, 0.025) - 12 + 26) / 25 = 0.7126276: Mu <= Id <= 1.
      {"uniform_within_bound", 12, 26, 0.7384615f, -0.5 * (0.7384615 - 1) / (0.7126276 - 1)},
      // Mu = (3.2469347 - 10 + 15) / 14 = 0.5500268: Id < Mu.
      {"uniform_beyond_bound", 10, 15, 0.4761905f, -0.5 + 0.5 * (0.4761905 - 0.5500268) / 0.5500268},
      // Id = 1 exactly falls in the third case and gives 0.
      {"index_one", 10, 15, 1.0f, 0.0},
  };
  for (const Case& c : cases) {
    R4 xip = 99.0;
    GILL(c.xn, c.sx, c.xmor, xip);
    EXPECT_NEAR(xip, c.xip, 2e-6) << c.name;
  }
}

TEST(Gill, UndefinedIndexWritesTheErrorBlockToStandardOutput) {
  const std::string block =
      "\r\n"
      "         *************************************\r\n"
      "\r\n"
      "         ERROR IN CALCULATIONS OF STANDARDIZED MORISITA COEFF\r\n"
      "\r\n"
      "         *************************************\r\n"
      "\r\n";
  // One individual in all (the index is 0/0), and no quadrats at all.
  for (float sx : {1.0f, 0.0f}) {
    R4 xip = 99.0;
    testing::internal::CaptureStdout();
    GILL(5.0f, sx, NAN, xip);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), block) << sx;
    EXPECT_EQ(xip, 0.0) << sx;
  }
}

TEST(Gill, TwoDegreesOfFreedomPutTheUniformBoundAboveTheClumpedOne) {
  // Three quadrats: CHI gives 7.3778 at 0.025 and 0.0506 at 0.975, so Mu > Mc; Mu =
  // (7.377759 - 3 + 6) / 5 = 2.0755518, Mc = (0.0506356 - 3 + 6) / 5 = 0.6101271. An
  // index of 0.9 lies below both: fourth case.
  R4 xip;
  GILL(3.0f, 6.0f, 0.9f, xip);
  EXPECT_NEAR(xip, -0.5 + 0.5 * (0.9 - 2.0755518) / 2.0755518, 2e-6);
  // Two quadrats: both bounds 5.0176, Mu = Mc = (5.0176 - 2 + 6) / 5 = 1.80352.
  GILL(2.0f, 6.0f, 1.5f, xip);
  EXPECT_NEAR(xip, 0.5 * (1.5 - 1) / (1.80352 - 1), 2e-6);
}

}  // namespace
