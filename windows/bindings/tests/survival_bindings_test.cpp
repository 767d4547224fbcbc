// The survival bindings, called through the real engine libraries. Expected values from
// R and by hand (see the engines' own tests and tools/oracles/survival_engines.R).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DAILYSUR_binding.h"
#include "KMSURV_binding.h"
#include "LONGEVTY_binding.h"
#include "SURVCOMP_binding.h"
#include "SURVTEST_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(KMSURVBinding, ResultsComeBackAndCorrectedCodesStayAsGiven) {
  // R (10, 9, 9, 8), D (1, 1, 0, 1), C (0, 1, 1, 0) at 95 %: survfit gives 0.8 (SE
  // 0.1264911) after period 2 and 0.7 (SE 0.1449138) after period 4.
  vdtest::Report report;
  vb::KMSURV call{};
  vbtest::fill(call.R, {10, 9, 9, 8});
  vbtest::fill(call.D, {1, 1, 0, 1});
  vbtest::fill(call.C, {0, 1, 1, 0});
  call.N = 4;
  call.INTVAL = 2;
  call.IDAY = 0;   // the engine reports and corrects its copy
  call.INDEX = 7;  // likewise: converts
  call.XNEW = 1;
  call.LCL = 2;
  call.call(report.path(), "Hares");
  EXPECT_NEAR(call.SUM, 0.7, 1e-12);
  EXPECT_NEAR(call.VAR1, 0.1449137675, 1e-7);
  EXPECT_EQ(call.NTOT, 12);
  EXPECT_EQ(call.N6[0], 2);
  EXPECT_NEAR(call.VAR6[0], 0.1264911064, 1e-7);
  EXPECT_EQ(call.N6[1], 4);
  EXPECT_NEAR(call.X, std::pow(0.7, 0.25), 1e-6);
  EXPECT_EQ(call.IDAY, 0);
  EXPECT_EQ(call.INDEX, 7);
  EXPECT_TRUE(report.contains("  *** ERROR IN SECOND DATA INPUT LINE. DEFAULT TO 1 **"));
  EXPECT_TRUE(report.contains("  Hares"));

  // A period count beyond the arrays is held to them.
  call.N = 801;
  call.INTVAL = 801;
  call.INDEX = 2;
  call.call(report.path(), "Hares");
  EXPECT_TRUE(report.contains("     Time Period of 1- 800 Days  "));
}

TEST(DAILYSURBinding, MayfieldAndMaximumLikelihood) {
  // XL (1, 3, 7), X (20, 15, 10), Y (1, 2, 3), 30 days at 95 %.
  vdtest::Report report;
  vb::DAILYSUR call{};
  vbtest::fill(call.XL, {1, 3, 7});
  vbtest::fill(call.X, {20, 15, 10});
  vbtest::fill(call.Y, {1, 2, 3});
  call.N = 3;
  call.XD = 30;
  call.LCL = 2;
  call.call(report.path(), "Grouse");
  EXPECT_NEAR(call.S, 1.0 - 6.0 / 149.0, 1e-12);
  EXPECT_NEAR(call.SM, 0.9603860374, 1e-7);
  EXPECT_NEAR(call.ZUL, 0.6355151558, 1e-6);
  EXPECT_TRUE(report.contains("   ** Grouse"));
  // A row count beyond the arrays is held to their 200 rows: 1-day checks of 9 survivors
  // and 1 death each give 0.9.
  call.XL.fill(1);
  call.X.fill(9);
  call.Y.fill(1);
  call.N = 201;
  call.call(report.path(), "Grouse");
  EXPECT_NEAR(call.S, 1.0 - 1.0 / 9.5, 1e-12);
  EXPECT_NEAR(call.SM, 0.9, 1e-6);
}

TEST(SURVCOMPBinding, TwoGroups) {
  // Deaths at 1, 2, 3 and one censored at 4 against deaths at 5, 10, 15: R 1.726092435.
  vdtest::Report report;
  vb::SURVCOMP call{};
  call.NC = {1, 0};
  call.NUC = {3, 3};
  vbtest::fill(call.C1, {4});
  vbtest::fill(call.D1, {1, 2, 3});
  vbtest::fill(call.D2, {5, 10, 15});
  call.XNN = {4, 3};
  call.call(report.path(), "Voles");
  EXPECT_FLOAT_EQ(call.LAM1A, 0.3f);
  EXPECT_FLOAT_EQ(call.LAM2A, 0.1f);
  EXPECT_NEAR(call.CHI, 1.726092435, 1e-6);
  // Counts beyond the arrays are held to them; the struct keeps what was given.
  call.NC = {1, 600};
  call.call(report.path(), "Voles");
  EXPECT_TRUE(report.contains("      Group # 2 - Censored Individuals   N = 500"));
  EXPECT_EQ(call.NC[1], 600);
}

TEST(SURVTESTBinding, DecisionCodes) {
  // (20, 1, 20, 6) and (19, 1, 14, 5): CHI 7.63, group 1 survives better.
  vdtest::Report report;
  vb::SURVTEST call{};
  call.NDAYS = 2;
  vbtest::fill(call.R1, {20, 19});
  vbtest::fill(call.D1, {1, 1});
  vbtest::fill(call.R2, {20, 14});
  vbtest::fill(call.D2, {6, 5});
  call.call(report.path(), "Fish");
  const double e = 3.5 + 6.0 * 19.0 / 33.0, v = 1.75 + 19.0 * 14.0 * 6.0 / (33.0 * 33.0);
  EXPECT_NEAR(call.CHI, (2 - e) * (2 - e) / v, 1e-5);
  EXPECT_EQ(call.KP, 1);
  EXPECT_EQ(call.KGR, 2);
  EXPECT_EQ(call.KGR1, 1);
  call.NDAYS = 5000;
  call.call(report.path(), "Fish");
  EXPECT_TRUE(report.contains("   1000        0.        0.  **  1000        0.      0."));
}

TEST(LONGEVTYBinding, ExpectationOfLife) {
  // n (100, 80, 50, 20, 0), a (5, 0, 10, 0, 0), step 1 at 95 %: EX 2, SE 0.1086440,
  // limits 2 -+ 1.984 SE.
  vdtest::Report report;
  vb::LONGEVTY call{};
  vbtest::fill(call.XNX, {100, 80, 50, 20, 0});
  vbtest::fill(call.AX, {5, 0, 10, 0, 0});
  call.M = 5;
  call.CORR = 1;
  call.LABELZ = 4;
  call.LCL = 2;
  call.call(report.path(), "Deer");
  EXPECT_FLOAT_EQ(call.EX, 2.0f);
  EXPECT_NEAR(call.VAREX, 0.1086440238, 1e-6);
  EXPECT_NEAR(call.XMIN, 1.784450257, 2e-6);
  EXPECT_NEAR(call.XMAX, 2.215549743, 2e-6);
  EXPECT_TRUE(report.contains("   Deer"));
}

}  // namespace
