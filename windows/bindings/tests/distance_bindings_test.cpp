// The distance-method and Hayne bindings, called through the real engine libraries.
// Expected values were worked out by hand from the methods' formulas (a few lines of
// arithmetic each, with the engines' constants: pi 3.1415927 and root 2 1.4142135 for
// the nearest-neighbour methods, pi 3.14159 for the ordered distance and point-quarter
// methods), and the chi-square quantiles in R (qchisq).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FLUSHLT_binding.h"
#include "FOURSECT_binding.h"
#include "NEARDIST_binding.h"
#include "ORDDIST_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(NEARDISTBinding, BythAndRipleyResultsComeBack) {
  // x = 1.2, 2.5, 0.7, 3.1; r = 0.8, 1.1, 0.9, 2.0: sum x^2 = 17.79, sum r^2 = 6.66,
  // h = 2.671171, 8 D.F., index 0.727607; N(1) = 4 / (pi 17.79), N(2) = 4 / (pi 6.66),
  // N(3) their geometric mean; S.E. (1/N) / 4; limits 1 / (1/N (1 +- t/4)), with t(3) =
  // 3.182 as the 32-bit real the t table holds.
  vdtest::Report report;
  vb::NEARDIST call{};
  call.JJJ = 1;
  vbtest::fill(call.X, {1.2, 2.5, 0.7, 3.1});
  vbtest::fill(call.R, {0.8, 1.1, 0.9, 2.0});
  call.X[4] = call.R[4] = 99.0;  // beyond N: never read
  call.N = 4;
  call.LCL = 2;
  call.call(report.path(), "Pine stand");
  EXPECT_NEAR(call.H, 2.671171171, 1e-9);
  EXPECT_EQ(call.IDF, 8);
  EXPECT_NEAR(call.PI, 0.727607362, 1e-9);
  const double expected[4][4] = {{0.0715705177, 3.493058429, 0.0398610518, 0.3499780480},
                                 {0.1911771035, 1.307687978, 0.1064756923, 0.9348512725},
                                 {0.1169728356, 2.137248351, 0.0651477788, 0.5719942513},
                                 {1169.728356, 0.000213724835, 651.477788, 5719.942513}};
  const double got[4][4] = {{call.X1, call.SE1, call.U1, call.U2},
                            {call.X2, call.SE2, call.U3, call.U4},
                            {call.X3, call.SE3, call.U5, call.U6},
                            {call.X4, call.SE4, call.U7, call.U8}};
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(got[k][j], expected[k][j], 1e-8 * expected[k][j]) << k << "," << j;
  EXPECT_EQ(call.CREG, 0.0f);
  EXPECT_EQ(call.CAGG, 0.0f);
  EXPECT_TRUE(report.contains("  ** " + vdtest::padded("Pine stand", 72)));
}

TEST(NEARDISTBinding, TsquareResultsComeBackAndPointsAreHeldToTheArrays) {
  // Ten points: h(T) = 2n (2 sum x^2 + sum z^2) / (root2 sum x + sum z)^2 = 1.087990;
  // m = 20 takes the row 1.1409 / 1.4136; t(9) = 2.262.
  vdtest::Report report;
  vb::NEARDIST call{};
  call.JJJ = 2;
  vbtest::fill(call.X, {2.1, 3.4, 1.8, 2.9, 4.2, 2.6, 3.1, 1.5, 3.8, 2.4});
  vbtest::fill(call.R, {2.6, 3.0, 2.2, 3.5, 2.8, 3.9, 2.7, 3.1, 2.4, 3.3});
  call.N = 10;
  call.LCL = 2;
  call.IDF = 7;  // left as the caller passed them
  call.PI = 0.5;
  call.call(report.path(), "Hawthorn scrub");
  EXPECT_NEAR(call.H, 1.087989649, 1e-8);
  EXPECT_EQ(call.CREG, 1.1409f);
  EXPECT_EQ(call.CAGG, 1.4136f);
  EXPECT_EQ(call.IDF, 7);
  EXPECT_EQ(call.PI, 0.5);
  EXPECT_NEAR(call.X1, 0.0378579778, 1e-9);
  EXPECT_NEAR(call.SE2, 0.9935397247, 1e-8);
  EXPECT_NEAR(call.X3, 0.0431110104, 1e-9);
  EXPECT_NEAR(call.SE3, 2.552401919, 1e-8);
  EXPECT_NEAR(call.U5, 0.0345191063, 1e-10);
  EXPECT_NEAR(call.U6, 0.0573973831, 1e-10);
  EXPECT_NEAR(call.X4, 431.1101044, 1e-6);

  // More points than the arrays hold: the engine takes 5000 (m >= 1000: the last row).
  vdtest::Report big;
  call.X.fill(1.0);
  call.R.fill(1.0);
  call.N = 7000;
  call.call(big.path(), "Hawthorn scrub");
  EXPECT_EQ(call.N, 7000);
  EXPECT_EQ(call.CREG, 1.2532f);
  EXPECT_TRUE(big.contains("  Sample Size =   5000."));
}

TEST(ORDDISTBinding, OrderedDistanceResultsComeBack) {
  // n = 3, distances 2, 3, 4: sum 9, sum of squares 29; density 8 / (pi 29) with
  // pi = 3.14159; variance density^2 / 7; limits ((sqrt 35 -+ 1.96) / sqrt(4 pi 29))^2.
  vdtest::Report report;
  vb::ORDDIST call{};
  call.I74 = 1;
  call.N = 3;
  vbtest::fill(call.A, {2, 3, 4});
  call.LCL = 2;
  call.call(report.path(), "Beech wood");
  EXPECT_DOUBLE_EQ(call.DIS, 3.0);
  EXPECT_NEAR(call.DISS, 1.0, 1e-12);
  EXPECT_NEAR(call.DI67, 0.57735027, 1e-7);
  EXPECT_NEAR(call.DIZZ, 0.0878096979, 1e-10);
  EXPECT_NEAR(call.VAR, 0.00110150615, 1e-12);
  EXPECT_NEAR(call.SEN, 0.0331889462, 1e-10);
  EXPECT_NEAR(call.XLCL, 0.0429459870, 1e-10);
  EXPECT_NEAR(call.XUCL, 0.1702208358, 1e-10);
  EXPECT_FLOAT_EQ(call.DISS2, 878.09698f);
  EXPECT_FLOAT_EQ(call.BISS, 1702.2084f);
  EXPECT_NEAR(call.AIKK, 173.796511, 1e-5);
}

TEST(ORDDISTBinding, VariableAreaTransectResultsComeBackAndSamplesAreHeldToTheArray) {
  // Five lengths of 1 then five of 100, width 2: density 29 / (2 x 505); chi-square on
  // 60 D.F. 40.4817 and 83.2977; Kolmogorov-Smirnov maximum |5/10 - 5/505| = 0.490099
  // against the critical value 0.40925 for 10.
  vdtest::Report report;
  vb::ORDDIST call{};
  call.I74 = 2;
  call.N = 10;
  call.WIDTH = 2;
  for (int i = 0; i < 10; ++i) call.A[i] = i < 5 ? 1.0f : 100.0f;
  call.LCL = 2;
  call.call(report.path(), "Heath strip");
  EXPECT_NEAR(call.DIZZ, 29.0 / 1010.0, 1e-12);
  EXPECT_NEAR(call.XLCL, 0.0200404455, 2e-8);
  EXPECT_NEAR(call.XUCL, 0.0412364851, 2e-8);
  EXPECT_NEAR(call.XMAXDF, 0.49009901, 1e-6);
  EXPECT_FLOAT_EQ(call.XCRIT, 0.40925f);
  EXPECT_TRUE(report.contains("REJECT null hypothesis"));

  vdtest::Report big;
  call.A.fill(1.0f);
  call.N = 900;
  call.call(big.path(), "Heath strip");
  EXPECT_EQ(call.N, 900);
  EXPECT_NEAR(call.DIZZ, 1499.0 / 1000.0, 1e-12);  // 500 lengths of 1
}

TEST(FOURSECTBinding, SpeciesComeBackInTheOrderOfFirstAppearance) {
  // One point, labels 3, 1, 3, 2 and distances 1, 2, 3, 4: n = 4, sum of squares 30,
  // density 12 / (pi 30), variance density^2 / 2, S.E. sqrt(variance / 4).
  vdtest::Report report;
  vb::FOURSECT call{};
  call.NPQ = 1;
  call.NSP = 3;
  call.LCL = 2;
  vbtest::fill(call.KSP, {3, 1, 3, 2});
  vbtest::fill(call.DISTK, {1, 2, 3, 4});
  call.call(report.path(), "Oak savanna");
  EXPECT_EQ(call.N, 4);
  const double density = 12.0 / (3.14159 * 30.0);
  EXPECT_NEAR(call.DIZZ, density, 1e-12);
  EXPECT_NEAR(call.VAR, density * density / 2.0, 1e-12);
  EXPECT_NEAR(call.SEN, std::sqrt(density * density / 8.0), 1e-12);
  EXPECT_DOUBLE_EQ(call.DIS, 2.5);
  EXPECT_TRUE(vbtest::equal(call.KKSP, {3, 1, 2, 0}));
  EXPECT_TRUE(vbtest::equal(call.IBNUM, {2, 1, 1, 0}));
  EXPECT_TRUE(vbtest::near(call.RD, {50, 25, 25, 0}, 1e-12));
  EXPECT_TRUE(vbtest::near(call.ANUM, {density * 50 / 100.0, density * 25 / 100.0, density * 25 / 100.0, 0}, 1e-12));
  // The inputs stay as given.
  EXPECT_EQ(call.NPQ, 1);
  EXPECT_EQ(call.KSP[0], 3);
}

TEST(FLUSHLTBinding, ResultsComeBackAndTheInputsStayAsGiven) {
  // Type 1, L = 100, sighting distances 10, 20, 40, 25 and angles 30, 40, 20, 35:
  // mean of 1/r 0.05375, D = 4 / 200 x 0.05375 = 0.001075; mean angle 31.25,
  // z = (31.25 - 32.7) 2 / 21.56; modified D = (1.9661 - 0.02954 x 31.25) D.
  vdtest::Report report;
  vb::FLUSHLT call{};
  call.I64 = 1;
  call.XL = 100;
  call.N = 4;
  vbtest::fill(call.S, {10, 20, 40, 25});
  vbtest::fill(call.A, {30, 40, 20, 35});
  call.call(report.path(), "Grouse transect");
  EXPECT_FLOAT_EQ(call.DH, 0.001075f);
  EXPECT_NEAR(call.VAR, 3.9453127e-07, 1e-12);
  EXPECT_NEAR(call.SE, 6.2811724e-04, 1e-9);
  EXPECT_EQ(call.IDF, 3);
  EXPECT_FLOAT_EQ(call.T, 31.25f);
  EXPECT_NEAR(call.Z, -0.13450834, 1e-6);
  EXPECT_NEAR(call.DM, 1.1211981e-03, 1e-9);
  EXPECT_NEAR(call.VAR2, 4.4762368e-07, 1e-12);

  // Type 3: the engine derives the sighting distances and fills zero angles in its own
  // copies; what the window gave stays.
  vdtest::Report typeThree;
  call.I64 = 3;
  call.S.fill(0.0f);
  call.A[0] = 0;
  for (int i = 0; i < 4; ++i) call.P[i] = 5;
  call.call(typeThree.path(), "Grouse transect");
  EXPECT_EQ(call.S[0], 0.0f);
  EXPECT_EQ(call.A[0], 0.0f);
}

}  // namespace
