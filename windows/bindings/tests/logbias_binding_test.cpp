// The LOGBIAS binding, called through the real engine library. Values by hand: x = 2, 4,
// 8, 16 with c = 0 have logs ln 2 x (1, 2, 3, 4): mean 2.5 ln 2 = 1.7329, variance
// (5/3) ln^2 2 = 0.8008, SE 0.4474; t(3) = 3.182 at 95 %: 0.3092 to 3.1566; the
// geometric mean 2.71828^1.7329 = 5.6568; Finney's factor M = 0.9104 gives 7.6859.
#include <gtest/gtest.h>

#include <memory>

#include "LOGBIAS_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(LOGBIASBinding, LogMeanGeometricAndFinneyMeansComeBack) {
  vdtest::Report report;
  auto call = std::make_unique<vb::LOGBIAS>();
  vbtest::fill(call->X, {2, 4, 8, 16});
  call->N = 4;
  call->LCL = 2;
  call->call(report.path(), "Doubling series");
  EXPECT_NEAR(call->SUM, 1.7328680, 1e-5);
  EXPECT_NEAR(call->SSUM, 0.8007550, 1e-5);
  EXPECT_NEAR(call->ZSUM, 0.4474246, 1e-5);
  EXPECT_NEAR(call->XLL, 0.3091629, 1e-4);
  EXPECT_NEAR(call->XUL, 3.1565730, 1e-4);
  EXPECT_NEAR(call->AUM, 5.6568477, 1e-4);
  EXPECT_NEAR(call->AUM2, 7.6858500, 1e-4);
  EXPECT_NEAR(call->BUL2, 31.9152847, 1e-3);
  // The inputs stay as given.
  EXPECT_EQ(call->X[3], 16.0f);
  EXPECT_EQ(call->N, 4);
  EXPECT_TRUE(report.contains("Doubling series"));

  // A sample size beyond the array is held to it.
  call->N = 5001;
  for (float& v : call->X) v = 3.0f;
  call->call(report.path(), "Constant");
  EXPECT_NEAR(call->SUM, 1.0986123, 1e-5);
  EXPECT_NEAR(call->SSUM, 0.0f, 1e-4);
}

}  // namespace
