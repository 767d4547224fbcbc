// The growth rates binding, called through the real engine library. Expected values by
// hand: from 10 to 20 in 5 time units the absolute growth is 10, the relative growths
// 10/10/5 = 0.2 and 10/15/5 = 0.1333333, the finite rate 2, the instantaneous rate
// ln 2 / 5 = 0.1386294 and the change 100 (2^(1/5) - 1) = 14.869835 % per unit.
#include <gtest/gtest.h>

#include <cmath>

#include "RISERATE_binding.h"
#include "engine_harness.h"

namespace {

TEST(RISERATEBinding, SixMeasuresComeBackAndTheInputsStayAsGiven) {
  vdtest::Report report;
  vb::RISERATE call{};
  call.ITIME = 5;
  call.I = 2;
  call.X = 10;
  call.Y = 20;
  call.call(report.path(), "Perch");
  EXPECT_DOUBLE_EQ(call.A1, 10.0);
  EXPECT_NEAR(call.A2, 0.2, 1e-12);
  EXPECT_NEAR(call.A3, 0.1333333333, 1e-9);
  EXPECT_DOUBLE_EQ(call.A4, 2.0);
  EXPECT_NEAR(call.A5, 0.1386294361, 1e-9);
  EXPECT_NEAR(call.A6, 14.869835499, 1e-8);
  EXPECT_EQ(call.ITIME, 5);
  EXPECT_EQ(call.X, 10.0);
  EXPECT_TRUE(report.contains("  * Perch"));
  EXPECT_TRUE(report.contains("   * Time unit = weeks "));
}

}  // namespace
