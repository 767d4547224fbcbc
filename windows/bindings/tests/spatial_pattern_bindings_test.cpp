// The spatial pattern bindings, called through the real engine libraries. Expected
// values are the engines' own independent checks (worked out by hand and in R).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "BLOCKVAR_binding.h"
#include "SPATTEST_binding.h"
#include "SPREADIX_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(SPREADIXBinding, ResultsComeBackAndTheInputsStayAsGiven) {
  // Raw counts 2, 0, 5, 1: mean 2, variance 14/3, chi-square 7 on 3 D.F., Id 1.5714,
  // Ip 0.3151.
  vdtest::Report report;
  vb::SPREADIX call{};
  call.IDATA = 1;
  call.X.fill(-99.0f);
  vbtest::fill(call.X, {2, 0, 5, 1});
  call.F.fill(3.0f);
  call.call(report.path(), "Meadow quadrats");
  EXPECT_FLOAT_EQ(call.XBAR, 2.0f);
  EXPECT_NEAR(call.VAR, 14.0 / 3.0, 1e-5);
  EXPECT_NEAR(call.CHI2, 7.0, 1e-5);
  EXPECT_EQ(call.NDF, 3);
  EXPECT_NEAR(call.MORIS, 88.0 / 56.0, 1e-6);
  EXPECT_NEAR(call.XIP, 0.3151, 0.001);
  // The engine's tally went into its own copy of F.
  EXPECT_EQ(call.F[0], 3.0f);
  EXPECT_EQ(call.F[1399], 3.0f);
  EXPECT_EQ(call.IDATA, 1);
  EXPECT_TRUE(report.contains("  ** " + vdtest::padded("Meadow quadrats", 72) + "**"));
}

TEST(SPATTESTBinding, ResultsComeBackAndTheInputsStayAsGiven) {
  // AREA 16, distances 1, 2, 1.5, 1.5: RA 1.5, RE 1, SR 0.26136, Z 1.913, TT 14.92 on 8.
  vdtest::Report report;
  vb::SPATTEST call{};
  call.AREA = 16;
  call.XN = 4;
  call.JKL = 1;
  vbtest::fill(call.D, {1, 2, 1.5, 1.5});
  call.call(report.path(), "Oak wood");
  EXPECT_FLOAT_EQ(call.RA, 1.5f);
  EXPECT_FLOAT_EQ(call.RE, 1.0f);
  EXPECT_NEAR(call.SR, 0.26136, 1e-7);
  EXPECT_NEAR(call.ZED, 1.9130702, 3e-6);
  EXPECT_NEAR(call.TT, 14.922553, 3e-5);
  EXPECT_EQ(call.IDF, 8);
  // The sums the engine computed stayed in its copies; too few individuals for the fit.
  EXPECT_EQ(call.SUM, 0.0f);
  EXPECT_EQ(call.SS, 0.0f);
  EXPECT_EQ(call.II, 0);
  EXPECT_TRUE(report.contains("  **" + vdtest::padded("Oak wood", 72)));
}

TEST(BLOCKVARBinding, ResultsComeBackAndCountsAreHeldToTheArrays) {
  vdtest::Report report;
  vb::BLOCKVAR call{};
  vbtest::fill(call.AC, {1, 0, 2, 3, 0, 1, 4, 2, 0, 1});
  call.NQ = 10;
  call.NM = 4;
  call.call(report.path(), "Transect A");
  EXPECT_EQ(call.D1A[0], 9.0f);
  EXPECT_NEAR(call.S2A[0], 17.0 / 9.0, 1e-6);
  EXPECT_EQ(call.D1A[3], 3.0f);
  EXPECT_NEAR(call.S2A[3], 0.25, 1e-7);
  EXPECT_EQ(call.D1A[4], 0.0f);

  // Counts beyond the arrays: the binding holds them to 4000 quadrats and 2000 sizes,
  // and leaves its own members as the window set them.
  vdtest::Report big;
  call.AC.fill(1.0f);
  call.NQ = 9000;
  call.NM = 3000;
  call.call(big.path(), "Transect B");
  EXPECT_EQ(call.NQ, 9000);
  EXPECT_EQ(call.D1A[0], 3999.0f);
  EXPECT_EQ(call.D1A[1999], 1.0f);
}

}  // namespace
