// The bindings of the resight, equal-catchability, change-in-ratio and negative binomial
// engines, called through the real engine libraries. Expected values worked out in R
// from the published formulas (Bowden's estimate, the zero-truncated Poisson and binomial
// fits, Kelker's estimate, dnbinom, Anscombe's U and T).
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "CHGPROP_binding.h"
#include "KEXPECT_binding.h"
#include "KFITTEST_binding.h"
#include "TELEMARK_binding.h"
#include "TRAPEQ_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(TELEMARKBinding, BowdenEstimateAndInputsKept) {
  // T = 5 sighted 2, 3, 0, 1, 4 times, M = 10, U = 15, 95 % (t 2.776 for 4 df):
  // mean 2, variance 2, N = 13 / 1.1, var 6.65938119, limits 6.446138891 and 21.66714429.
  vdtest::Report report;
  vb::TELEMARK call{};
  vbtest::fill(call.F, {2, 3, 0, 1, 4});
  call.T = 5;
  call.M = 10;
  call.U = 15;
  call.LCL = 2;
  call.call(report.path(), "Elk");
  EXPECT_NEAR(call.XNHAT, 11.81818182, 1e-5);
  EXPECT_NEAR(call.VARN, 6.65938119, 1e-4);
  EXPECT_NEAR(call.XLL, 6.446138891, 1e-4);
  EXPECT_NEAR(call.XUL, 21.66714429, 1e-3);
  EXPECT_FLOAT_EQ(call.XF, 2.0f);
  EXPECT_FLOAT_EQ(call.XFVAR, 2.0f);
  EXPECT_EQ(call.T, 5.0f);
  EXPECT_EQ(call.F[1], 3.0f);
  EXPECT_TRUE(report.contains("  ** Elk"));

  // Too little to estimate: the limits come back 0.
  call.U = 0;
  call.call(report.path(), "Elk");
  EXPECT_EQ(call.XNHAT, 0.0f);
  EXPECT_EQ(call.XUL, 0.0f);
}

TEST(TRAPEQBinding, PoissonAndBinomialFits) {
  // S = 10, frequencies 20, 10, 4, 1: mean 1.6, Poisson mean within a step (0.0005) of
  // the root 1.027170108 of m / (1 - exp(-m)) = 1.6.
  vdtest::Report report;
  vb::TRAPEQ call{};
  call.S = 10;
  vbtest::fill(call.X, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  vbtest::fill(call.F, {20, 10, 4, 1});
  call.call(report.path(), "Mice");
  EXPECT_EQ(call.DEN, 35.0f);
  EXPECT_FLOAT_EQ(call.XXBAR, 1.6f);
  EXPECT_NEAR(call.XM, 1.027170108, 0.0005);
  EXPECT_EQ(call.P6, 0.0f);
  // 35 dpois(1, 1.027) / (1 - exp(-1.027)) = 20.05103848.
  EXPECT_NEAR(call.EX[0], 20.05103848, 0.01);

  // S = 3, frequencies 2, 5, 9: mean 2.4375, ratio 0.8125 > 0.25, binomial P solving
  // P = 0.8125 (1 - (1 - P)^3): 0.8066247547; EX = 16 dbinom(1:3, 3, P) / (1 - Q^3), the
  // truncated fit.
  call = vb::TRAPEQ{};
  call.S = 3;
  vbtest::fill(call.X, {1, 2, 3});
  vbtest::fill(call.F, {2, 5, 9});
  call.call(report.path(), "Mice");
  EXPECT_NEAR(call.P6, 0.8066247547, 1e-5);
  EXPECT_NEAR(call.Q6, 1 - 0.8066247547, 1e-5);
  EXPECT_EQ(call.XM, 0.0f);
  EXPECT_NEAR(call.EX[0], 1.458365434, 1e-3);
  EXPECT_NEAR(call.EX[2], 8.458365434, 1e-3);

  // A count of sampling times beyond the arrays is held to their 50 classes.
  call.S = 60;
  call.call(report.path(), "Mice");
  EXPECT_TRUE(report.contains("For a total of     50 sampling times."));
}

TEST(CHGPROPBinding, KelkerEstimateWithARemoval) {
  // X 40, 20; Y 60, 70; 500 x-type and 100 y-type removed; 95 % (the deviate 1.96 as a
  // 32-bit real): N = 2062.5 (Eq. 3.1), small-sample limits from the variance of 1/N
  // 1257.92603164 to 5722.86452489, shifted by -600 for time 2.
  vdtest::Report report;
  vb::CHGPROP call{};
  call.X1 = 40;
  call.Y1 = 60;
  call.X2 = 20;
  call.Y2 = 70;
  call.RX = -500;
  call.RY = -100;
  call.LCL = 2;
  call.call(report.path(), "Pheasants");
  EXPECT_NEAR(call.XN, 2062.5, 1e-9);
  EXPECT_NEAR(call.XLL, 1257.92603164, 1e-6);
  EXPECT_NEAR(call.UCL, 5722.86452489, 1e-6);
  EXPECT_NEAR(call.XNX, 825, 1e-9);
  EXPECT_NEAR(call.XN2, 1462.5, 1e-9);
  EXPECT_NEAR(call.XLL2, 657.926031643, 1e-4);
  EXPECT_NEAR(call.UCL2, 5122.86452489, 5e-4);
  EXPECT_EQ(call.RX, -500.0);
}

TEST(KFITTESTBinding, AnscombeUAndT) {
  // N 30, mean 1.9666667, variance 5.136782, k 1.123: U -0.2740324372, SE 1.6804515;
  // T with 10, 6, 5, 3, 2, 2, 0, 1, 0, 1 quadrats of 0..9: -6.03371728, SE 14.55434982.
  vdtest::Report report;
  vb::KFITTEST call{};
  call.ITEST = 1;
  call.XN = 30;
  call.X = 1.9666667f;
  call.SS = 5.136782f;
  call.XK = 1.123f;
  call.call(report.path(), "Aphids");
  EXPECT_NEAR(call.U, -0.2740324372, 1e-5);
  EXPECT_NEAR(call.SEU, 1.6804515, 1e-4);
  EXPECT_NEAR(call.A, 0.1630707207, 1e-4);
  EXPECT_EQ(call.T, 0.0f);

  vbtest::fill(call.F, {10, 6, 5, 3, 2, 2, 0, 1, 0, 1});
  call.ITEST = 2;
  call.call(report.path(), "Aphids");
  EXPECT_NEAR(call.T, -6.03371728, 1e-3);
  EXPECT_NEAR(call.SETT, 14.55434982, 1e-3);
  EXPECT_NEAR(call.A, 0.4145645361, 1e-4);
  EXPECT_EQ(call.F[0], 10.0f);
}

TEST(KEXPECTBinding, FrequenciesAndTheTail) {
  // Mean 3.2, k 1.5, 12 classes of 100 quadrats: 100 dnbinom(0:10, size = 1.5, mu = 3.2),
  // the twelfth class the tail, 100 P(X > 10) = 3.448747823.
  vdtest::Report report;
  vb::KEXPECT call{};
  call.XBAR = 3.2f;
  call.K = 1.5f;
  call.NCL = 12;
  call.N = 100;
  call.call(report.path(), "Beetles");
  EXPECT_NEAR(call.FN[0], 18.02976647, 1e-4);
  EXPECT_NEAR(call.FN[10], 1.428003389, 1e-4);
  EXPECT_NEAR(call.FN[11], 3.448747823, 1e-3);
  EXPECT_EQ(call.FN[12], 0.0f);

  // More classes than the engine holds are held to its 1400.
  call.NCL = 5000;
  call.N = 1;
  call.call(report.path(), "Beetles");
  EXPECT_NEAR(std::accumulate(call.FN.begin(), call.FN.end(), 0.0), 1.0, 1e-5);
  EXPECT_TRUE(report.contains("              1399   "));
  EXPECT_FALSE(report.contains("              1400   "));
}

}  // namespace
