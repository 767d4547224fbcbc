// Bindings of the sample size, stratified sampling and strata construction engines,
// called through the real engine libraries. Expected values are the engines' own hand
// checks (see their tests): variances design at 90 % with V 50: 1.645^2 (2 (2 + sqrt 3) -
// 0.5) + 1.5 = 20.345; the stratified trout survey N (100, 200), n (10, 20), means (5, 8),
// variances (4, 9); raw values 0, 0, 1, 3 in 2 strata.
#include <gtest/gtest.h>

#include "LAYERCUT_binding.h"
#include "LYRMEAN_binding.h"
#include "NEEDSIZE_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(NEEDSIZEBinding, ResultsComeBackAndTheInputsStayAsGiven) {
  vdtest::Report report;
  vb::NEEDSIZE call{};
  call.ITYPE = 2;
  call.LCL = 1;
  call.V = 50;
  call.KFIN = 2;
  call.call(report.path(), "Variance of leaf length");
  EXPECT_NEAR(call.XN, 20.344966, 1e-4);
  EXPECT_EQ(call.V, 50.0f);  // the engine's copy became 0.5
  EXPECT_EQ(call.VV, 0.0f);  // and its VV 3.732
  EXPECT_EQ(call.XNN, 0.0f);
  EXPECT_EQ(call.XLENG, 0.0f);
  EXPECT_TRUE(report.contains("   * Variance of leaf length"));

  vb::NEEDSIZE plotless{};
  plotless.ITYPE = 9;
  plotless.D = 25;
  plotless.LCL = 2;
  plotless.JTYPE = 0;
  plotless.call(report.path(), "");
  EXPECT_FLOAT_EQ(plotless.XN, 66.0f);
  EXPECT_EQ(plotless.X, 1.0f);
  EXPECT_EQ(plotless.JTYPE, 0);
  EXPECT_EQ(plotless.CV, 0.0f);

  vb::NEEDSIZE transect{};
  transect.ITYPE = 8;
  transect.D = 25;
  transect.LCL = 2;
  transect.XX = 2;
  transect.call(report.path(), "");
  EXPECT_FLOAT_EQ(transect.XN, 192.0f);
  EXPECT_FLOAT_EQ(transect.XLENG, 96.0f);
}

TEST(LYRMEANBinding, ResultsComeBackAndTheChangedInputsStayAsGiven) {
  vdtest::Report report;
  vb::LYRMEAN call{};
  call.INDEX = 1;
  call.IST = 2;
  call.XN = {100, 200};
  call.A = {10, 20};
  call.X = {5, 8};
  call.S = {4, 9};
  call.IOPTION = 2;
  call.ICOST = 2;  // no costs: the engine's C becomes 1.0, its I7 99, its D6 the D
  call.I7 = 1;
  call.D = 0.5f;
  call.LCL = 2;
  call.call(report.path(), "Trout");
  EXPECT_FLOAT_EQ(call.XST, 7.0f);
  EXPECT_NEAR(call.SE, 0.4690416, 1e-6);
  EXPECT_NEAR(call.DF, 25.7031, 1e-3);
  EXPECT_NEAR(call.XL, 6.033774, 1e-5);
  EXPECT_NEAR(call.EN, 81.78914, 1e-3);
  EXPECT_EQ(call.EN2, 0.0f);
  EXPECT_NEAR(call.AE[0] + call.AE[1], call.EN, 1e-3);
  EXPECT_EQ(call.Q[1], call.AE[1]);
  EXPECT_EQ(call.C[0], 0.0f);
  EXPECT_EQ(call.I7, 1);
  EXPECT_EQ(call.D6, 0.0f);

  // Proportions: the engine's S becomes p q / (n - 1); a count beyond 30 is held to 30.
  vb::LYRMEAN prop{};
  prop.INDEX = 2;
  prop.IST = 2;
  prop.XN = {100, 200};
  prop.A = {10, 20};
  prop.X = {0.2f, 0.5f};
  prop.S = {3, 3};
  prop.IOPTION = 3;
  prop.LCL = 2;
  prop.call(report.path(), "Trout");
  EXPECT_NEAR(prop.SE, 0.0841745, 1e-6);
  EXPECT_EQ(prop.S[0], 3.0f);
  prop.IST = 45;
  prop.call(report.path(), "Trout");
  EXPECT_EQ(prop.IST, 45);
}

TEST(LAYERCUTBinding, RawDataTableComesBack) {
  vdtest::Report report;
  vb::LAYERCUT call{};
  call.IDATA = 1;
  call.NSTRATA = 2;
  vbtest::fill(call.XD, {0, 0, 1, 3});
  call.ND = 4;
  call.call(report.path(), "Oaks");
  EXPECT_EQ(call.NCLASS, 3);
  EXPECT_EQ(call.CLASS[2], 3.0f);
  EXPECT_EQ(call.F[0], 2.0f);
  EXPECT_NEAR(call.FCUM[2], 3.4142136, 1e-6);
  EXPECT_NEAR(call.BOUND[0], 1.7071068, 1e-6);
  EXPECT_EQ(call.XD[3], 3.0f);
  EXPECT_EQ(call.ND, 4);

  // Counts beyond the arrays are held to them: 5000 raw values read as the 1400 there are.
  vb::LAYERCUT many{};
  many.IDATA = 1;
  many.NSTRATA = 300;
  many.ND = 5000;
  many.XD[0] = 2;
  many.call(report.path(), "");
  EXPECT_EQ(many.NCLASS, 2);  // 1399 zeros and the 2
  EXPECT_EQ(many.F[0], 1399.0f);
  EXPECT_EQ(many.BOUND[99], many.FCUM[1]);
}

}  // namespace
