// The population bindings (MRMULTI, REMOVAL), called through the real engine libraries.
// Expected values by hand and from R (tools/oracles/population_windows.R).
#include <gtest/gtest.h>

#include <string>

#include "MRMULTI_binding.h"
#include "REMOVAL_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(MRMULTIBinding, ResultsComeBackAndTheInputsStayAsGiven) {
  // Sessions (C, R, U) = (10, 0, 10), (10, 3, 7), (10, 6, 4) at 95 %: marked at large 0,
  // 10, 17; Schumacher 3890 / 132 = 29.47 (limits 15.79 to 220.56 with t = 12.707);
  // Schnabel 270 / 9 = 30 in its binomial form (a catch of 10 exceeds a tenth of it),
  // Poisson limits of 9 recaptures (4.46 to 16.768): 270 / 16.768 to 270 / 4.46.
  vdtest::Report report;
  vb::MRMULTI call{};
  vbtest::fill(call.AC, {10, 10, 10});
  vbtest::fill(call.AR, {0, 3, 6});
  vbtest::fill(call.AU, {10, 7, 4});
  call.N = 3;
  call.LCL = 2;
  call.call(report.path(), "Field voles");
  EXPECT_EQ(call.XXR, 9.0f);
  EXPECT_NEAR(call.XN, 3890.0 / 132.0, 1e-4);
  EXPECT_NEAR(call.XLU, 15.78970868, 1e-3);
  EXPECT_NEAR(call.XLL, 220.559052, 2e-2);
  EXPECT_NEAR(call.ZN2, 30.0, 1e-5);
  EXPECT_NEAR(call.ZNLOW2, 16.10209924, 1e-4);
  EXPECT_NEAR(call.ZNHI2, 60.53811659, 1e-4);
  EXPECT_EQ(call.XLU2, 0.0f);  // no normal limits below 50 recaptures
  EXPECT_EQ(call.AMM[1], 10.0f);
  EXPECT_EQ(call.AMM[2], 17.0f);
  EXPECT_NEAR(call.PMARK[1], 0.3, 1e-7);
  EXPECT_NEAR(call.PMARK[2], 0.6, 1e-7);
  EXPECT_EQ(call.AC[1], 10.0f);
  EXPECT_EQ(call.AR[2], 6.0f);
  EXPECT_EQ(call.N, 3);
  EXPECT_TRUE(report.contains("  ** Field voles"));

  // A session count beyond the arrays is held to their 50.
  call.N = 51;
  call.call(report.path(), "Field voles");
  EXPECT_TRUE(report.contains("     NUMBER OF SAMPLES =  50"));
  EXPECT_EQ(call.N, 51);
}

TEST(REMOVALBinding, LeslieAndRickerAndThePlotArrays) {
  // Catches 65, 52, 47, 38, 31, 29, 22 with efforts 10, 9, 10, 9, 8, 9, 8 at 95 % (R:
  // lm(cpue ~ accumulated catch), lm(log10(cpue) ~ accumulated effort)).
  vdtest::Report report;
  vb::REMOVAL call{};
  vbtest::fill(call.C, {65, 52, 47, 38, 31, 29, 22});
  vbtest::fill(call.F, {10, 9, 10, 9, 8, 9, 8});
  call.XN = 7;
  call.LCL = 2;
  call.ITTT = 1;
  call.call(report.path(), "Perch, Long Pond");
  EXPECT_NEAR(call.C3, 0.01419097353, 1e-10);
  EXPECT_NEAR(call.PN, 461.5449745, 1e-6);
  EXPECT_NEAR(call.SEN, 14.36622774, 1e-6);
  EXPECT_NEAR(call.XLL, 433.3871682, 1e-6);
  EXPECT_NEAR(call.UCL, 489.7027809, 1e-6);
  EXPECT_NEAR(call.XLL2, 428.2453181, 1e-3);
  EXPECT_NEAR(call.UCL2, 503.0513266, 1e-3);
  EXPECT_NEAR(call.H2, 0.01524862718, 1e-9);
  EXPECT_NEAR(call.PN2, 430.8267465, 1e-3);
  EXPECT_NEAR(call.SEN2, 13.01821579, 1e-4);
  EXPECT_NEAR(call.XLL3, 405.3110436, 1e-3);
  EXPECT_NEAR(call.UCL3, 456.3424494, 1e-3);
  EXPECT_TRUE(vbtest::near(call.Y, {6.5, 52.0 / 9, 4.7, 38.0 / 9, 3.875, 29.0 / 9, 2.75}, 1e-12));
  EXPECT_TRUE(vbtest::equal(call.CC, {0, 65, 117, 164, 202, 233, 262}));
  EXPECT_TRUE(vbtest::equal(call.FF, {0, 10, 19, 29, 38, 46, 55}));
  EXPECT_EQ(call.Y[7], 0.0);
  EXPECT_EQ(call.C[0], 65.0);
  EXPECT_EQ(call.XN, 7.0f);
  EXPECT_TRUE(report.contains(" ** Perch, Long Pond"));

  // A size beyond the arrays reaches the engine as their 200 times.
  call.XN = 1e9f;
  call.call(report.path(), "Perch");
  EXPECT_TRUE(report.contains("N =  200"));
  EXPECT_EQ(call.XN, 1e9f);
}

}  // namespace
