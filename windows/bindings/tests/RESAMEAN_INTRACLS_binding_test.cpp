// The bootstrapped-mean and repeatability bindings, called through the real engine
// libraries. Expected values as in the engines' own tests: two observations 4 and 6 at
// 95 % give 5 with limits 0 and 17.706 (Student's t, one degree of freedom); the
// repeatability example (10, 12), (15, 14, 16), (9, 8), (11, 13, 12) was checked in R
// (anova(lm), qf): SA 6.79054, SE 1.08333, R 0.8624, limits 0.3773 and 0.9899.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "INTRACLS_binding.h"
#include "RESAMEAN_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(RESAMEANBinding, ResultsComeBackAndTheInputsStayAsGiven) {
  vdtest::Report report;
  vb::RESAMEAN call{};
  call.LCL = 2;
  call.N = 2;
  vbtest::fill(call.X, {4, 6});
  call.IX = 123;
  call.call(report.path(), "Limpets");
  EXPECT_EQ(call.YBAR, 5.0);
  EXPECT_EQ(call.XLCL, 0.0f);
  EXPECT_NEAR(call.XUCL, 17.706, 1e-4);
  EXPECT_EQ(call.N, 2);
  EXPECT_EQ(call.IX, 123);
  EXPECT_EQ(call.X[0], 4.0f);
  EXPECT_TRUE(report.contains("   ** " + vdtest::padded("Limpets", 72)));
}

TEST(RESAMEANBinding, SampleSizeIsHeldToTheTable) {
  vdtest::Report report;
  vb::RESAMEAN call{};
  call.LCL = 1;
  call.N = 20000;
  call.X.fill(2.5f);
  call.call(report.path(), "All the same");
  EXPECT_EQ(call.YBAR, 2.5);
  EXPECT_EQ(call.XLCL, 2.5f);
  EXPECT_EQ(call.XUCL, 2.5f);
  EXPECT_EQ(call.N, 20000);
  EXPECT_TRUE(report.contains("      Sample Size =9000"));
}

TEST(INTRACLSBinding, ResultsComeBack) {
  vdtest::Report report;
  vb::INTRACLS call{};
  call.N = 4;
  call.NXN = {2, 3, 2, 3};
  vbtest::fill(call.Y, {10, 12, 15, 14, 16, 9, 8, 11, 13, 12});
  call.LCL = 2;
  call.call(report.path(), "Gill rakers");
  EXPECT_EQ(call.XTOT, 10.0f);
  EXPECT_NEAR(call.SA, 6.79054, 1e-5);
  EXPECT_NEAR(call.SE, 1.08333, 1e-5);
  EXPECT_NEAR(call.R, 0.8624, 1e-4);
  EXPECT_NEAR(call.XLL, 0.3773, 1e-4);
  EXPECT_NEAR(call.XUL, 0.9899, 1e-4);
  EXPECT_EQ(call.N, 4);
  EXPECT_EQ(call.NXN[1], 3);
  EXPECT_TRUE(report.contains("   ** " + vdtest::padded("Gill rakers", 72) + "**"));
}

TEST(INTRACLSBinding, GroupCountIsHeldToTheTable) {
  vdtest::Report report;
  vb::INTRACLS call{};
  call.N = 51;
  call.NXN.fill(2);
  for (int i = 0; i < 100; ++i) call.Y[i] = i / 2 + (i % 2) * 0.5;
  call.LCL = 2;
  call.call(report.path(), "Fifty");
  EXPECT_EQ(call.XTOT, 100.0f);
  EXPECT_NEAR(call.SE, 0.125, 1e-6);
  EXPECT_EQ(call.N, 51);
}

}  // namespace
