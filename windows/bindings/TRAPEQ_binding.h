#pragma once
// Typed call of TRAPEQ, the zero-truncated Poisson test of equal catchability (the shape
// is described in MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "TRAPEQ.h"
#include "engine_text.h"

namespace vb {

struct TRAPEQ {
  static constexpr const char* kLibraryFile = "TRAPEQ.DLL";
  static constexpr std::int32_t kMaxTimes = 50;

  // Inputs.
  std::int32_t S = 0;                  // sampling times, the number of classes (held to kMaxTimes)
  std::array<float, kMaxTimes> X{};    // number of times caught of each class
  std::array<float, kMaxTimes> F{};    // animals caught that many times
  // Outputs.
  float DEN = 0;                       // animals caught
  float XXBAR = 0;                     // mean captures per animal, zero class omitted
  float XM = 0;                        // Poisson mean, zero class included (Poisson fit only)
  std::array<float, kMaxTimes> EX{};   // expected frequencies of classes 1..S
  float P6 = 0;                        // binomial P (binomial fit only; 0 tells the Poisson fit)
  float Q6 = 0;                        // binomial Q

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t s = std::clamp<std::int32_t>(S, 0, kMaxTimes);
    ::TRAPEQ(filez.data(), &s, X.data(), F.data(), &DEN, &XXBAR, &XM, EX.data(), &P6, &Q6, fmt.data(),
             filez.length(), fmt.length());
  }
};

}  // namespace vb
