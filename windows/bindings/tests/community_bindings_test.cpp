// The bindings of the community engines, called through the real engine libraries.
//
// Expected values: a sample of one species has no diversity in any resample; the
// similarity matrices of the three samples A, B, C are vegan's (see the engines' tests).
#include <gtest/gtest.h>

#include <stdexcept>

#include "AFFINITY_binding.h"
#include "HETRESAM_binding.h"
#include "column_major.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(ColumnMajor, ElementsAreStoredColumnByColumnFromOne) {
  vb::ColumnMajor<float, 3, 2> m;
  m(2, 1) = 5.0f;
  m(1, 2) = 7.0f;
  EXPECT_EQ(m.data()[1], 5.0f);
  EXPECT_EQ(m.data()[3], 7.0f);
  EXPECT_THROW(m(0, 1), std::out_of_range);
  EXPECT_THROW(m(4, 1), std::out_of_range);
  EXPECT_THROW(m(1, 3), std::out_of_range);
}

TEST(HETRESAMBinding, TheTotalComesBackAndTheInputsStay) {
  vdtest::Report report;
  auto call = std::make_unique<vb::HETRESAM>();
  vbtest::fill(call->X, {7});
  call->N = 2;
  call->LCL = 2;
  call->IX = 123;
  call->call(report.path(), "Meadow plot 3");
  EXPECT_EQ(call->individuals, 7);
  EXPECT_EQ(call->N, 2);
  for (const auto* estimates : {&call->BM, &call->BLCL, &call->BUCL})
    EXPECT_TRUE(vbtest::near(*estimates, {0, 1, 0, 1, 0}, 1e-7));
  EXPECT_TRUE(report.contains("   ** Meadow plot 3"));

  // A number of species beyond the table is held to it.
  call->N = 99999;
  call->call(report.path(), "Meadow plot 3");
  EXPECT_EQ(call->individuals, 7);
  EXPECT_EQ(call->N, 99999);
}

TEST(AFFINITYBinding, MatricesAndProportionsByElement) {
  vdtest::Report report;
  auto call = std::make_unique<vb::AFFINITY>();
  vbtest::fillColumns(call->X, {{10, 0, 5, 3, 2}, {8, 2, 0, 6, 4}, {0, 1, 12, 1, 16}});  // a column a sample
  call->ITYPE = 3;
  call->IDATA = 1;
  call->XLIM = 3;
  call->SLIM = 5;
  call->A = 4;
  call->call(report.path(), "Upland heath");
  EXPECT_NEAR(call->BCN(1, 2), 0.65, 1e-6);
  EXPECT_NEAR(call->BCN(3, 2), 0.24, 1e-6);
  EXPECT_NEAR(call->ED(1, 3), 8.366600265, 1e-5);
  EXPECT_NEAR(call->C(2, 2), 1.14, 1e-6);
  EXPECT_EQ(call->Y(3, 1), 0.25);
  EXPECT_EQ(call->Y(6, 1), 0.0);  // not written
  EXPECT_EQ(call->BCN(4, 4), 0.0f);
  EXPECT_EQ(call->A, 4.0f);       // the engine's scratch value stays in its copy
  EXPECT_EQ(call->X(3, 3), 12.0);
  EXPECT_TRUE(report.contains("BY THE USE OF (1.0-BRAY-CURTIS MEASURE)"));

  // Counts beyond the tables are held to them.
  call->XLIM = 1000;
  call->SLIM = 1e9f;
  call->call(report.path(), "Upland heath");
  EXPECT_NEAR(call->BCN(1, 2), 0.65, 1e-6);
}

}  // namespace
