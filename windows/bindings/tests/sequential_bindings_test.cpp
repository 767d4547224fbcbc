// The sequential sampling and stopping-rule bindings, called through the real engine
// libraries. Expected values as in the engines' own tests (worked out in R and by hand).
// Reference values: tools/oracles/sequential_plans.R.
#include <gtest/gtest.h>

#include <string>

#include "STEPSAMP_binding.h"
#include "STOPBAND_binding.h"
#include "STOPVAR_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(STEPSAMPBinding, MeansPlanResultsComeBackAndTheInputsStayAsGiven) {
  vdtest::Report report;
  vb::STEPSAMP call{};
  call.ITYPE = 1;
  call.AL = 0.10f;
  call.BE = 0.20f;
  call.XONE = 5;
  call.XTWO = 8;
  call.SS = 9;
  call.call(report.path(), "Leaf weevils");
  // Wald's lines: 9 ln(0.2/0.9) / 3 and 9 ln(0.8/0.1) / 3 (tools/oracles/sequential_plans.R).
  EXPECT_NEAR(call.H0, -4.51223219, 1e-5);
  EXPECT_NEAR(call.H1, 6.23832463, 1e-5);
  // Both lines share one slope, halfway between the two means: (5 + 8) / 2 = 6.5. H0 and H1 are
  // their intercepts.
  EXPECT_FLOAT_EQ(call.B, 6.5f);
  EXPECT_EQ(call.X[4], 300.0f);
  // Expected number of samples when the true mean equals the slope: -H0 x H1 / SS = 4.51223 x
  // 6.23832 / 9 = 3.12764.
  EXPECT_NEAR(call.XN3, 3.1276410, 1e-5);
  EXPECT_EQ(call.ITYPE, 1);
  EXPECT_EQ(call.XONE, 5.0f);
  EXPECT_TRUE(report.contains("     ** Leaf weevils"));
}

TEST(STEPSAMPBinding, WorkStorageDoesNotChangeTheWindowsZ) {
  vdtest::Report report;
  vb::STEPSAMP call{};
  call.ITYPE = 2;
  call.AL = 0.05f;
  call.BE = 0.05f;
  call.XONE = 4;
  call.XTWO = 9;
  call.Z = 1.5f;
  call.call(report.path(), "Variances");
  // For variances the common slope is ln(9/4) / (1/4 - 1/9) = 0.81093 / 0.13889 = 5.8387.
  EXPECT_NEAR(call.B, 5.8386976, 1e-5);
  EXPECT_EQ(call.Z, 1.5f);
}

TEST(STEPSAMPBinding, IwaoPlanFillsItsPoints) {
  vdtest::Report report;
  vb::STEPSAMP call{};
  call.ITYPE = 6;
  call.B8 = 2;
  call.A8 = 1;
  call.X8 = 12;
  call.Z = 3;
  call.LCL = 3;
  call.call(report.path(), "Quadrats");
  EXPECT_EQ(call.J, 26);
  EXPECT_EQ(call.XMAXSS, 121.0f);
  EXPECT_NEAR(call.XN5, 106.24, 1e-4);
  // The first pair of limits lies evenly about X8, at 12 -+ 30.912; the negative lower one is not
  // cut off at 0.
  EXPECT_NEAR(call.AY[0], -18.912, 1e-4);
  EXPECT_NEAR(call.AYY[0], 42.912, 1e-4);
  EXPECT_EQ(call.Z, 3.0f);
}

TEST(StoppingRuleBindings, KunoAndGreenFromTheSameSamples) {
  vb::STOPVAR kuno{};
  vb::STOPBAND green{};
  // Filling both through their common base gives the two rules identical samples.
  for (vb::StoppingRuleArgs* a : {static_cast<vb::StoppingRuleArgs*>(&kuno), static_cast<vb::StoppingRuleArgs*>(&green)}) {
    a->N = 4;
    vbtest::fill(a->X, {2, 4, 6, 8});
    vbtest::fill(a->S, {3, 9, 20, 32});
    a->DEN = 5;
    a->SE = 1;
  }
  vdtest::Report kunoReport, greenReport;
  kuno.call(kunoReport.path(), "Aphids");
  green.call(greenReport.path(), "Aphids");
  // Kuno's rule fits S = c + AA x + BB x^2 with a free constant, here c = -1.
  EXPECT_NEAR(kuno.AA, 1.15, 1e-12);
  EXPECT_NEAR(kuno.BB, 0.375, 1e-12);
  // Entry 9 stands for n = 10. With D = SE / DEN = 0.2, the count is AA / (D^2 - BB / n) = 1.15 /
  // (0.04 - 0.0375) = 460.
  EXPECT_FLOAT_EQ(kuno.AC[9], 460.0f);
  // Green's rule fits S = BB x^AA on logarithms, so AA is now the exponent and BB the multiplier,
  // unlike Kuno's coefficients of the same names.
  EXPECT_NEAR(green.AA, 1.721412456, 1e-6);
  EXPECT_NEAR(green.BB, 0.885545631, 1e-6);
  EXPECT_NEAR(green.AC[4], 1043.42, 0.01);
  EXPECT_TRUE(kunoReport.contains("KUNO'S STOPPING RULE"));
  EXPECT_TRUE(greenReport.contains("GREEN'S STOPPING RULE"));
  EXPECT_EQ(kuno.N, 4);
}

TEST(StoppingRuleBindings, SampleCountIsHeldToTheArrays) {
  vb::STOPVAR call{};
  for (int i = 0; i < 200; ++i) {
    const float x = static_cast<float>(i + 1);
    call.X[static_cast<std::size_t>(i)] = x;
    // Exactly on S = 2x + x^2, so the fit has to return AA = 2 and BB = 1.
    call.S[static_cast<std::size_t>(i)] = 2 * x + x * x;
  }
  call.N = 5000;
  call.DEN = 5;
  call.SE = 1;
  vdtest::Report report;
  call.call(report.path(), "Many samples");
  EXPECT_NEAR(call.AA, 2.0, 1e-6);
  EXPECT_NEAR(call.BB, 1.0, 1e-8);
  EXPECT_EQ(call.N, 5000);
}

}  // namespace
