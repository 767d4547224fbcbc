// The adaptive cluster and ranked set sampling bindings, called through the real engine
// libraries. Expected values worked out in R (see the engines' own tests for the forms).
#include <gtest/gtest.h>

#include <string>

#include "CLUSTNET_binding.h"
#include "ORDERSAM_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(CLUSTNETBinding, ResultsComeBackAndTheNetworkCountIsHeld) {
  // N 100, 3 empty units, networks of 4 units with 20 organisms and 2 with 6, without
  // replacement at 95 %: mean 1.6, S2 0.6422, limits -0.624614 and 3.824614.
  vdtest::Report report;
  vb::CLUSTNET call{};
  call.K = 2;
  call.NSU = 100;
  call.NX = 3;
  call.NNET = 2;
  vbtest::fill(call.NA, {4, 2});
  vbtest::fill(call.XN, {20, 6});
  call.LCL = 2;
  call.call(report.path(), "Sea urchins");
  EXPECT_DOUBLE_EQ(call.XST, 1.6);
  EXPECT_NEAR(call.S2, 0.6422, 1e-14);
  EXPECT_NEAR(call.SE, 0.801373820386, 1e-12);
  EXPECT_NEAR(call.XL, -0.624613725391, 1e-6);
  EXPECT_NEAR(call.XU, 3.824613725391, 1e-6);
  EXPECT_EQ(call.NTOT, 5);
  EXPECT_TRUE(report.contains("   Sea urchins"));

  // A count beyond the arrays reads all 500 rows (the 498 empty ones have w = 0/0).
  call.NNET = 501;
  call.call(report.path(), "Sea urchins");
  EXPECT_EQ(call.NTOT, 503);
  EXPECT_EQ(call.NNET, 501);
}

TEST(ORDERSAMBinding, MeasurementsGoColumnByColumnAndStayAsGiven) {
  vb::ORDERSAM call{};
  EXPECT_EQ(&call.y(2, 1) - call.Y.data(), 1);
  EXPECT_EQ(&call.y(1, 2) - call.Y.data(), 600);
  EXPECT_EQ(&call.y(600, 15) - call.Y.data(), 600 * 15 - 1);

  // Cycles (1, 4), (4, 9), (9, 16) under square roots at 90 %: mean 2.5, SE sqrt(1/6),
  // limits 2.5 -+ 2.015 SE, relative precision 1.1.
  vdtest::Report report;
  call.M = 2;
  call.NR = 3;
  call.ITRANS = 2;
  call.LCL = 1;
  vbtest::fillRows([&](int cycle, int rank) -> float& { return call.y(cycle, rank); }, {{1, 4}, {4, 9}, {9, 16}});
  call.call(report.path(), "Perch");
  EXPECT_FLOAT_EQ(call.YBAR, 2.5f);
  EXPECT_NEAR(call.SYBAR, 0.4082482905, 1e-6);
  EXPECT_NEAR(call.YBARL1, 1.6773796947, 2e-6);
  EXPECT_NEAR(call.YBARL2, 3.3226203053, 2e-6);
  EXPECT_NEAR(call.RP, 1.1, 1e-6);
  // The engine transformed its copy; the window's measurements are as typed.
  EXPECT_EQ(call.y(3, 2), 16.0f);
  EXPECT_EQ(call.y(1, 1), 1.0f);
  EXPECT_TRUE(report.contains("  * Perch"));
  EXPECT_TRUE(report.contains("  Cycle   3:     9.000      16.000"));

  // Sizes beyond the array are held to it.
  call.M = 16;
  call.NR = 601;
  call.call(report.path(), "Perch");
  EXPECT_TRUE(report.contains("        Set-size =15, No. of repeated cycles =600"));
}

}  // namespace
