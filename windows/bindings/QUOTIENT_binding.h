#pragma once
// Typed call of QUOTIENT, the means of ratios engine (shape: MRTWO_binding.h). Note its
// population code: 1 finite, 2 infinite.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "QUOTIENT.h"
#include "engine_text.h"

namespace vb {

struct QUOTIENT {
  static constexpr const char* kLibraryFile = "QUOTIENT.DLL";
  static constexpr std::int32_t kMaxPairs = 500;

  // Inputs (the engine only reads them).
  std::int32_t n = 0;                   // sample size (held to 0..500 for the call)
  std::int32_t lcl = 0;                 // confidence code
  std::int32_t pop = 0;                 // 1 finite population, 2 infinite
  float f = 0;                          // fraction of a finite population sampled
  std::array<double, kMaxPairs> y{};    // numerators
  std::array<double, kMaxPairs> x{};    // denominators
  // Outputs.
  double r = 0;                         // mean ratio (Eq. 8.10)
  double se = 0;                        // its standard error (Eq. 8.11); NaN for one pair
  double lower = 0;                     // confidence limits (not held at 0)
  double upper = 0;

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath path = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t pairs = std::clamp<std::int32_t>(n, 0, kMaxPairs);
    ::QUOTIENT(path.data(), &pairs, &lcl, &pop, &f, y.data(), x.data(), &r, &se, &lower, &upper, fmt.data(),
               path.length(), fmt.length());
  }
};

}  // namespace vb
