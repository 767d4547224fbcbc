// The regression, Box-Cox, log-constant and significant-digit bindings, called through
// the real engine libraries. Expected values from R (lm, cor, optimize on the Box-Cox
// log-likelihood, type-2 skewness and kurtosis) and by hand.
// Reference values: tools/oracles/utility_windows.R.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GMFIT_binding.h"
#include "LOGSHIFT_binding.h"
#include "POWTRANS_binding.h"
#include "PRECISN_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(GMFITBinding, BothLinesAndTheirPredictions) {
  // x = 1..5, y = (2, 4, 5, 4, 5): lm gives slope 0.6 (SE 0.2828427), intercept 2.2 (SE
  // 0.9380832), residual variance 0.8; cor 0.7745967; GMR slope 0.7745967, intercept
  // 1.67621; at x = 6: 5.8 and 6.32379.
  vdtest::Report report;
  vb::GMFIT call{};
  vbtest::fill(call.AAA, {1, 2, 3, 4, 5});
  vbtest::fill(call.BBB, {2, 4, 5, 4, 5});
  call.INDEX = 2;
  call.N = 5;
  call.NP = 1;
  vbtest::fill(call.PP, {6});
  call.call(report.path(), "Voles");
  EXPECT_NEAR(call.XBAR, 3.0, 1e-6);
  EXPECT_NEAR(call.YBAR, 4.0, 1e-6);
  EXPECT_NEAR(call.R, 0.7745967, 1e-6);
  EXPECT_NEAR(call.BY, 0.6, 1e-6);
  EXPECT_NEAR(call.AY, 2.2, 1e-5);
  EXPECT_NEAR(call.SEB, 0.2828427, 1e-6);
  EXPECT_NEAR(call.AA, 0.8, 1e-5);
  EXPECT_NEAR(call.BB, 0.9380832, 1e-5);
  EXPECT_NEAR(call.RICK, 0.7745967, 1e-6);
  EXPECT_NEAR(call.R22, 1.67621, 1e-5);
  EXPECT_NEAR(call.YPPS[0], 5.8, 1e-5);
  EXPECT_NEAR(call.YPPR[0], 6.32379, 1e-5);
  EXPECT_EQ(call.YPPS[1], 0.0f);
  EXPECT_TRUE(report.contains("  ** " + vdtest::padded("Voles", 72) + "**"));
  // Counts beyond the arrays are held to them: 2000 pairs on the line y = 2x + 1.
  for (int i = 0; i < vb::GMFIT::kMaxPairs; ++i) {
    call.AAA[i] = i % 10;
    call.BBB[i] = 2.0 * call.AAA[i] + 1.0;
  }
  call.N = 5000;
  call.NP = 500;
  call.call(report.path(), "Line");
  EXPECT_NEAR(call.BY, 2.0, 1e-4);
  EXPECT_NEAR(call.RICK, 2.0, 1e-4);
  EXPECT_TRUE(report.contains("         No. of points =   2000"));
  EXPECT_EQ(call.N, 5000);
}

TEST(POWTRANSBinding, IndividualValuesAndFrequencies) {
  // R: optimize of -((n-1)/2) ln s2 + (lambda-1)((n-1)/n) sum ln y gives lambda 0.04074,
  // L 10.64658 below zero; the parabola through lambda -1, lambda, lambda +1 falls 1.92051
  // at -0.76872 and 0.86090. At lambda -4, 1 and 5.5 the log-likelihood is -39.40997,
  // -13.29687 and -51.82215.
  vdtest::Report report;
  auto call = std::make_unique<vb::POWTRANS>();
  const float y[] = {0.8f, 1.5f, 2.1f, 3.9f, 5.2f, 7.7f, 12.0f, 20.5f};
  for (int i = 0; i < 8; ++i) call->Y[i] = y[i];
  call->IF8 = 1;
  call->N = 8;
  call->IKON = 2;
  call->call(report.path(), "Seed weights");
  EXPECT_NEAR(call->LAM0, 0.04074, 2e-3);
  EXPECT_NEAR(call->L1, -0.76872, 5e-3);
  EXPECT_NEAR(call->L2, 0.86090, 5e-3);
  EXPECT_NEAR(call->L0, -10.64658, 1e-3);
  EXPECT_EQ(call->X[0], -4.0f);
  EXPECT_EQ(call->X[19], 5.5f);
  EXPECT_NEAR(call->YY[0], -39.40997, 1e-3);
  EXPECT_NEAR(call->YY[10], -13.29687, 1e-3);
  EXPECT_NEAR(call->YY[19], -51.82215, 1e-3);

  // Adding 1 to values 1 less: the same results, and the values stay as given.
  for (int i = 0; i < 8; ++i) call->Y[i] = y[i] - 1.0f;
  call->Y[0] = -0.2f;
  call->IKON = 1;
  call->XKONST = 1.0f;
  call->call(report.path(), "Seed weights");
  EXPECT_NEAR(call->LAM0, 0.04074, 2e-3);
  EXPECT_EQ(call->Y[0], -0.2f);

  // Classes (1, 2, 3, 5) with frequencies (3, 4, 2, 1): lambda -0.13456, limits -1.50744
  // and 1.14204.
  call->Y.fill(0);
  vbtest::fill(call->Y, {1, 2, 3, 5});
  vbtest::fill(call->F, {3, 4, 2, 1});
  call->IF8 = 2;
  call->N = 4;
  call->IKON = 2;
  call->call(report.path(), "Classes");
  EXPECT_NEAR(call->LAM0, -0.13456, 2e-3);
  EXPECT_NEAR(call->L1, -1.50744, 5e-3);
  EXPECT_NEAR(call->L2, 1.14204, 5e-3);
}

TEST(LOGSHIFTBinding, TableRecommendationAndTheLimitsUsed) {
  // x = (0, 1, 2, 3, 5, 8, 13, 21), default grid -4 .. 13 in steps of 17/35: the first
  // constant above 0 is 0.3714; R (type-2 skewness and kurtosis of log(x + c)) gives
  // G 0.68686, g1 -0.58613, g2 0.10074 there, the smallest G of the 32.
  vdtest::Report report;
  auto call = std::make_unique<vb::LOGSHIFT>();
  vbtest::fill(call->X, {0, 1, 2, 3, 5, 8, 13, 21});
  call->XN = 8;
  call->KKK = 1;
  call->A = 99;
  call->Z = 100;
  call->call(report.path(), "Counts");
  EXPECT_NEAR(call->AW[0], 0.371429, 1e-5);
  EXPECT_NEAR(call->AG[0], 0.686864, 1e-4);
  EXPECT_NEAR(call->AG1[0], -0.586128, 1e-4);
  EXPECT_NEAR(call->AG2[0], 0.100736, 1e-4);
  EXPECT_NEAR(call->Z66, 0.371429, 1e-5);
  EXPECT_EQ(call->AW[32], 0.0f);
  EXPECT_EQ(call->A, 99.0);  // the window's limits stay as given
  EXPECT_EQ(call->AUsed, -4.0);
  EXPECT_EQ(call->ZUsed, 13.0);
  // Own limits beyond the engine's: 40 becomes 30, -8 becomes -5.
  call->KKK = 2;
  call->A = -8;
  call->Z = 40;
  call->call(report.path(), "Counts");
  EXPECT_EQ(call->AUsed, -5.0);
  EXPECT_EQ(call->ZUsed, 30.0);
  EXPECT_EQ(call->Z, 40.0);
}

TEST(PRECISNBinding, BothRecommendations) {
  // (10.1, 10.4, 10.2, 10.5, 10.3) by hand: mean 10.3, s = 0.158114, SE 0.0707107; range
  // 0.4, steps 0.4/30 and 0.4/300; relative accuracy 1/sqrt(3) = 0.577350, probable error
  // 0.0408248, probable range 0.0298859 to 0.111536, precision 0.0816497.
  vdtest::Report report;
  vb::PRECISN call{};
  vbtest::fill(call.AA, {10.1, 10.4, 10.2, 10.5, 10.3});
  call.N = 5;
  call.call(report.path(), "Shell length");
  EXPECT_NEAR(call.SUM, 10.3, 1e-5);
  EXPECT_NEAR(call.ZSUM, 0.0707107, 1e-6);
  EXPECT_EQ(call.XMIN, 10.1f);
  EXPECT_EQ(call.XMAX, 10.5f);
  EXPECT_NEAR(call.RANGE, 0.4, 1e-6);
  EXPECT_NEAR(call.XLRAN, 0.4 / 30, 1e-7);
  EXPECT_NEAR(call.XURAN, 0.4 / 300, 1e-8);
  EXPECT_NEAR(call.RELACC, 0.5773503, 1e-6);
  EXPECT_NEAR(call.PROBER, 0.0408248, 1e-6);
  EXPECT_NEAR(call.XLRAN2, 0.0298859, 1e-6);
  EXPECT_NEAR(call.XURAN2, 0.1115355, 1e-6);
  EXPECT_NEAR(call.RANGE2, 0.0816497, 1e-6);
  // A size beyond the array is held to it.
  call.AA.fill(2.0f);
  call.N = 9999;
  call.call(report.path(), "Flat");
  EXPECT_NEAR(call.SUM, 2.0, 1e-9);
  EXPECT_TRUE(report.contains("Sample Size =   5000."));
}

}  // namespace
