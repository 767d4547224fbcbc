// The binding of MROPEN, called through its real library. Expected values worked by hand
// from Jolly's method with Seber's adjustments and Manly's limits, and checked in R
// (tools/oracles/jolly_leslie_windows.R).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "MROPEN_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(MROPENBinding, MethodBTableByCaptureAndLastCapture) {
  // Three periods of ten caught and released; 4 caught in 2 and 3 in 3 last caught in 1,
  // 5 caught in 3 last caught in 2: m(2) = 4, M(2) = 11 x 3 / 6 + 4 = 9.5,
  // alpha(2) = 5/11, N(2) = 20.9, phi(1) = 9.5 / 10 = 0.95 with S.E. 0.3.
  vdtest::Report report;
  auto call = std::make_unique<vb::MROPEN>();
  call->L = 3;
  call->LCL = 2;
  vbtest::fill(call->N, {10, 10, 10});
  vbtest::fill(call->S, {10, 10, 10});
  call->N1(2, 1) = 4;
  call->N1(3, 1) = 3;
  call->N1(3, 2) = 5;
  // The first index, the period of capture, runs fastest.
  EXPECT_EQ(call->N1.data()[1], 4.0f);
  EXPECT_EQ(call->N1.data()[2 + 90], 5.0f);
  call->call(report.path(), "Garden snails");

  const auto near = [](float got, double want) { EXPECT_NEAR(got, want, 1e-5 * std::max(1.0, std::abs(want))); };
  near(call->ALPHA[1], 5.0 / 11.0);
  near(call->ALPHA[2], 9.0 / 11.0);
  near(call->N2[1], 20.9);
  near(call->SEN[1], 8.320261414);
  near(call->PHI[0], 0.95);
  near(call->SEPHI[0], 0.3);
  near(call->TTML[1], 13.08279097);
  near(call->TTMU[1], 53.8905326);
  near(call->TTFL[0], 0.4811926709);
  near(call->TTFU[0], 1.0);
  // Period 1 has no population size, period 3 no estimate but alpha.
  EXPECT_EQ(call->N2[0], 0.0f);
  EXPECT_EQ(call->N2[2], 0.0f);
  EXPECT_TRUE(report.contains("  ** " + vdtest::padded("Garden snails", 72)));

  // 90 %: narrower multipliers.
  call->LCL = 1;
  call->call(report.path(), "Garden snails");
  near(call->TTML[1], 14.26262114);
  near(call->TTMU[1], 46.40702759);
  near(call->TTFL[0], 0.5499802048);

  // A period count beyond the arrays is held to them; the member keeps what was set.
  call->L = 99;
  call->call(report.path(), "Garden snails");
  EXPECT_EQ(call->L, 99);
  std::string head76 = "       ";
  for (int i = 76; i <= 90; ++i) head76 += (i < 100 ? "   " : "  ") + std::to_string(i);
  EXPECT_TRUE(report.contains(head76)) << head76;
}

}  // namespace
