// The Poisson confidence limits binding, called through the real engine library.
// Expected values: the tabled limits of a count of 10 (5.323 to 17.633 at 95 %), and above
// 200 the normal approximation by hand: 201 at 95 % gives 201.94 - 1.96 sqrt(200.98) =
// 174.1536 and 202.94 + 1.96 sqrt(201.98) = 230.7955 (sqrt(201.98) = 14.211967).
#include <gtest/gtest.h>

#include "COUNTLIM_binding.h"
#include "engine_harness.h"

namespace {

TEST(COUNTLIMBinding, LimitsComeBackAndTheReportNeedsNoTitle) {
  vdtest::Report report;
  vb::COUNTLIM call{};
  call.M = 10;
  call.IP = 2;
  call.call(report.path(), "ignored");
  EXPECT_NEAR(call.XLOW, 5.323, 1e-4);
  EXPECT_NEAR(call.XHIGH, 17.633, 1e-4);
  EXPECT_EQ(call.M, 10);
  EXPECT_TRUE(report.contains("      For       10 individuals observed")) << report.bytes();
  EXPECT_TRUE(report.contains("         (at 95 % level of confidence)")) << report.bytes();
  EXPECT_FALSE(report.contains("ignored"));

  call.M = 201;
  call.call(report.path());
  EXPECT_NEAR(call.XLOW, 174.1536, 2e-4);
  EXPECT_NEAR(call.XHIGH, 230.7955, 2e-4);
}

}  // namespace
