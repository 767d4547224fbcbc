#pragma once
// Typed call of KEXPECT, the theoretical negative binomial distribution (the shape is
// described in MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "KEXPECT.h"
#include "engine_text.h"

namespace vb {

struct KEXPECT {
  static constexpr const char* kLibraryFile = "KEXPECT.DLL";
  static constexpr std::int32_t kClasses = 1400;

  // Inputs.
  float XBAR = 0;         // mean
  float K = 0;            // exponent k
  std::int32_t NCL = 0;   // classes computed (held to kClasses)
  std::int32_t N = 0;     // sample size; 1 gives proportions
  // Output: expected frequency of 0, 1, 2, ... organisms, the last class computed taking
  // the tail.
  std::array<float, kClasses> FN{};

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    float xbar = XBAR, k = K;
    std::int32_t ncl = std::clamp<std::int32_t>(NCL, 0, kClasses), n = N;
    ::KEXPECT(filez.data(), &xbar, &k, &ncl, &n, FN.data(), fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
