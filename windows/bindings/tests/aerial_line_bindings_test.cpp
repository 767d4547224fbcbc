// The bindings of the aerial survey and line intercept engines, called through the real
// engine libraries.
//
// Expected values by hand: counts 12, 8, 15, 5 on 4 of 200 units of 5 sq. km in a zone
// of 1000 sq. km, without replacement: density 10 / 5 = 2, total 2000, variance
// 200^2 (58/3) / 4 (1 - 4/200) = 189466.67. Line intercept: three lines from a baseline
// of 60 (widths 0.5 and 0.25; 2; 1, 0.5 and 4): summed weights 9.75, population
// 60 / 3 x 9.75 = 195, density 0.195 in an area of 1000, 9.75 / 30 over the lengths.
#include <gtest/gtest.h>

#include <memory>

#include "FLYCOUNT_binding.h"
#include "INTERCPT_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(FLYCOUNTBinding, EstimatesComeBackAndTheTablesStayAsGiven) {
  vdtest::Report report;
  vb::FLYCOUNT call{};
  call.N = 1;
  call.N2 = 2;
  call.LCL = 2;
  call.AREA = 1000;
  call.TN = 200;
  call.AR2 = 5;
  call.JLIMIT = 4;
  vbtest::fill(call.DY, {12, 8, 15, 5});
  call.DN.fill(1.0);
  call.call(report.path(), "Moose block 7");
  EXPECT_DOUBLE_EQ(call.R, 2.0);
  EXPECT_DOUBLE_EQ(call.Y, 2000.0);
  EXPECT_NEAR(call.VARY, 189466.6666667, 1e-6);
  EXPECT_NEAR(call.SEY * call.SEY, call.VARY, 1e-6);
  EXPECT_FLOAT_EQ(call.Z88, 2.0f);
  // Method 1 writes the unit areas into its copy only.
  EXPECT_EQ(call.DZ[0], 0.0);
  EXPECT_EQ(call.JLIMIT, 4);
  EXPECT_TRUE(report.contains("  Moose block 7"));

  // A sample size beyond the arrays is held to them.
  call.JLIMIT = 1 << 30;
  call.call(report.path(), "Moose block 7");
  EXPECT_TRUE(report.contains("Total Sample Size =   500"));
  EXPECT_EQ(call.JLIMIT, 1 << 30);
}

TEST(INTERCPTBinding, WidthsByLineAndPlantOnTheHeap) {
  vdtest::Report report;
  auto call = std::make_unique<vb::INTERCPT>();
  ASSERT_TRUE(call->DY);
  EXPECT_EQ(call->width(500, 500), 0.0f);
  // Column by column: the line varies fastest.
  call->width(2, 1) = 7.0f;
  call->width(1, 2) = 9.0f;
  EXPECT_EQ(call->DY->data()[1], 7.0f);
  EXPECT_EQ(call->DY->data()[500], 9.0f);
  EXPECT_THROW(call->width(501, 1), std::out_of_range);

  call->LCL = 2;
  call->NAREA = 1;
  call->SAREA = 1000;
  call->WIDTH = 60;
  call->INTERCPTS = 3;
  const float plants[] = {2, 1, 3}, lengths[] = {10, 12, 8};
  const float widths[3][3] = {{0.5f, 0.25f}, {2}, {1, 0.5f, 4}};
  for (std::size_t i = 0; i < 3; ++i) {
    call->DN[i] = plants[i];
    call->DZ[i] = lengths[i];
    for (std::size_t k = 0; k < static_cast<std::size_t>(plants[i]); ++k) call->width(i + 1, k + 1) = widths[i][k];
  }
  call->width(1, 2) = 0.25f;  // line 1, plant 2 (the 9 above)
  call->width(2, 1) = 2.0f;
  call->call(report.path(), "Sage flat");
  EXPECT_FLOAT_EQ(call->R, 195.0f);
  EXPECT_FLOAT_EQ(call->D, 0.195f);
  EXPECT_EQ(call->INTERCPTS, 3);

  // Area not known: the population size is left as it was.
  call->NAREA = 2;
  call->SAREA = 0;
  call->R = 0;
  call->call(report.path(), "Sage flat");
  EXPECT_EQ(call->R, 0.0f);
  EXPECT_FLOAT_EQ(call->D, 0.325f);
  EXPECT_TRUE(report.contains("For Study Area of unknown size"));

  // A number of lines beyond the arrays is held to them.
  call->INTERCPTS = 100000;
  call->call(report.path(), "Sage flat");
  EXPECT_TRUE(report.contains("Total No. Lines Sampled = 500"));
  EXPECT_EQ(call->INTERCPTS, 100000);
}

}  // namespace
