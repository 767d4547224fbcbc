// The bindings of the richness and abundance-model engines, called through the real
// engine libraries.
//
// Expected values: vegan's rarefy of (5, 5) at n = 5; the jackknife of five quadrats
// worked by hand (S = 5 + 2 x 4/5); alpha of (100, 20) on the engine's first step past the
// root; Cohen's fit of ten abundances from R (see the engines' tests).
#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "ALPHADIV_binding.h"
#include "DOUBLING_binding.h"
#include "JACKSPP_binding.h"
#include "SUBSAMSP_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(SUBSAMSPBinding, ResultsComeBackAndTheCountsStayAsTyped) {
  vdtest::Report report;
  auto call = std::make_unique<vb::SUBSAMSP>();
  call->ZN = 12;
  call->ZNS = 3;
  vbtest::fill(call->NN, {2, 5, 5});
  vbtest::fill(call->INTS, {12});
  call->call(report.path(), "Dune transect");
  EXPECT_NEAR(call->SM2[0], 3.0, 1e-6);
  EXPECT_EQ(call->NN[0], 2);  // the engine sorted its copy
  EXPECT_TRUE(report.contains("  ** Dune transect"));

  call->ZN = 10;
  call->ZNS = 2;
  call->NN = {};
  vbtest::fill(call->NN, {5, 5});
  vbtest::fill(call->INTS, {5});
  call->call(report.path(), "Dune transect");
  EXPECT_NEAR(call->SM2[0], 1.992063492, 1e-6);
  EXPECT_NEAR(call->VAR2[0], 0.007873519778, 1e-7);
  EXPECT_EQ(call->SM2[1], 0.0f);

  // A number of species beyond the table is held to it.
  call->ZNS = 1e6f;
  call->call(report.path(), "Dune transect");
  EXPECT_TRUE(report.contains("  Total No. of Species in sample =  550"));
}

TEST(JACKSPPBinding, TableByElementAndTheAbundancesStay) {
  vdtest::Report report;
  auto call = std::make_unique<vb::JACKSPP>();
  vbtest::fillColumns(call->X, {{3, 0, 1, 0, 2}, {1, 1, 0, 0, 0}, {0, 2, 0, 0, 4}, {2, 0, 0, 5, 1}, {0, 0, 0, 0, 3}});
  call->NQ = 5;
  call->NS = 5;
  call->LCL = 2;
  call->call(report.path(), "Alpine meadow");
  EXPECT_EQ(call->XNUS, 2.0f);
  EXPECT_NEAR(call->ST, 6.6, 1e-6);
  EXPECT_NEAR(call->SD, 0.9797959, 1e-6);
  EXPECT_EQ(call->X(4, 4), 5.0f);  // the presence marks went into the engine's copy

  // No unique species: the estimate is not written.
  auto none = std::make_unique<vb::JACKSPP>();
  none->X(1, 1) = none->X(1, 2) = 1;
  none->X(2, 1) = none->X(2, 2) = 1;
  none->NQ = 2;
  none->NS = 2;
  none->call(report.path(), "Alpine meadow");
  EXPECT_EQ(none->XNUS, 0.0f);
  EXPECT_EQ(none->ST, 0.0f);

  // Sizes beyond the table are held to it.
  call->NQ = 9999;
  call->NS = -3;
  call->call(report.path(), "Alpine meadow");
  EXPECT_EQ(call->XNUS, 0.0f);
}

TEST(ALPHADIVBinding, SeriesAndPlot) {
  vdtest::Report report;
  auto call = std::make_unique<vb::ALPHADIV>();
  call->XN = 100;
  call->S = 20;
  call->LCL = 2;
  call->call(report.path(), "Light trap");
  EXPECT_NEAR(call->ALPHA, 7.5153201067, 1e-8);
  EXPECT_NEAR(call->X, 0.9301000072, 1e-9);
  EXPECT_NEAR(call->SE, 1.437057, 2e-6);
  EXPECT_NEAR(std::accumulate(call->WH.begin(), call->WH.end(), 0.0), 100.0, 1e-3);
  EXPECT_GT(call->WH[19], 0.0f);
  EXPECT_EQ(call->WH[20], 0.0f);
  EXPECT_EQ(call->XN, 100.0);
}

TEST(DOUBLINGBinding, OctavesComeBack) {
  vdtest::Report report;
  auto call = std::make_unique<vb::DOUBLING>();
  vbtest::fill(call->XN4, {1, 2, 3, 4, 7, 8, 15, 16, 31, 32});
  call->call(report.path(), "Moth trap");
  EXPECT_EQ(call->SN, 10.0f);
  EXPECT_EQ(call->TOT, 119.0f);
  EXPECT_NEAR(call->ST, 10.16875, 1e-3);
  EXPECT_EQ(call->I4[6], 6);
  EXPECT_EQ(call->A4[6], 31.5f);
  EXPECT_EQ(call->Y4[6], 63.5f);
  EXPECT_EQ(call->G4[6], 1.0f);
  EXPECT_NEAR(call->X84[1], 0.943297, 1e-4);
  EXPECT_EQ(call->XN4[9], 32.0f);
}

}  // namespace
