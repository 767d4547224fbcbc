#pragma once
// Typed call of KFITTEST, the goodness-of-fit test to a negative binomial (the shape is
// described in MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "KFITTEST.h"
#include "engine_text.h"

namespace vb {

struct KFITTEST {
  static constexpr const char* kLibraryFile = "KFITTEST.DLL";
  static constexpr std::int32_t kClasses = 501;

  // Inputs.
  std::int32_t ITEST = 0;           // 1 U-test, 2 Anscombe's T-test
  float XN = 0;                     // quadrats counted
  float X = 0;                      // observed mean
  float SS = 0;                     // observed variance
  float XK = 0;                     // negative binomial k
  std::array<float, kClasses> F{};  // T-test: quadrats holding 0, 1, 2, ... organisms
  // Outputs (those of the test not chosen stay 0).
  float T = 0;     // T statistic
  float U = 0;     // U statistic
  float SETT = 0;  // standard error of T
  float SEU = 0;   // standard error of U
  float A = 0;     // the statistic over its standard error, as an absolute value

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t itest = ITEST;
    float xn = XN, x = X, ss = SS, xk = XK;
    std::array<float, kClasses> f = F;
    ::KFITTEST(filez.data(), &itest, &xn, &x, &ss, &xk, f.data(), &T, &U, &SETT, &SEU, &A, fmt.data(),
               filez.length(), fmt.length());
  }
};

}  // namespace vb
