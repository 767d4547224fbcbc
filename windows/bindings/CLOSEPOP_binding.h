#pragma once
// Typed call of CLOSEPOP, the closed-population (frequency of capture) engine (the shape
// is described in MRTWO_binding.h). This engine takes the report path at whatever length
// it has, and the study title in a field of 255 characters.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "CLOSEPOP.h"
#include "engine_text.h"

namespace vb {

struct CLOSEPOP {
  static constexpr const char* kLibraryFile = "CLOSEPOP.DLL";
  static constexpr std::int32_t kMaxClasses = 100;
  static constexpr std::size_t kTitleField = 255;
  using Classes = std::array<float, kMaxClasses>;

  // Inputs.
  std::int32_t N = 0;    // number of frequency classes (held to 0..kMaxClasses)
  Classes FREQ{};        // FREQ[i - 1]: individuals caught exactly i times
  std::int32_t LCL = 0;  // confidence code
  // Outputs.
  float TOT = 0, AV2 = 0, W = 0, R = 0;  // negative binomial: population, mean, w, k
  Classes EXFREQ{};                      // expected frequencies, negative binomial
  float TOT2 = 0, Q = 0;                 // geometric: population, Q
  Classes EGFREQ{};                      // expected frequencies, geometric
  float TOT3 = 0, TMEAN = 0;             // Poisson: population, mean of the complete distribution
  Classes EPFREQ{};                      // expected frequencies, Poisson
  float CHAON = 0, XLL = 0, XUL = 0;     // Chao's moment estimate and its limits
  float CHAON2 = 0, XL4 = 0, XU4 = 0;    // Chao's modified moment estimate and its limits

  void call(std::string_view reportPath, std::string_view title) {
    // The whole path with its own length: nothing to pad, nothing to cut.
    if (reportPath.empty() || reportPath.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
      throw std::length_error("the report path cannot be passed to the engine");
    const std::string filez(reportPath);
    const EngineText<kTitleField> fmt(title);  // the engine keeps its first 72 characters
    const std::int32_t n = std::clamp<std::int32_t>(N, 0, kMaxClasses);
    const std::int32_t lcl = LCL;
    const Classes freq = FREQ;
    ::CLOSEPOP(filez.data(), &n, freq.data(), &lcl, &TOT, &AV2, &W, &R, EXFREQ.data(), &TOT2, &Q, EGFREQ.data(),
               &TOT3, &TMEAN, EPFREQ.data(), &CHAON, &XLL, &XUL, &CHAON2, &XL4, &XU4, fmt.data(),
               static_cast<std::int32_t>(filez.size()), fmt.length());
  }
};

}  // namespace vb
