#pragma once
// Typed call of DOUBLING, the lognormal fit engine (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "DOUBLING.h"
#include "engine_text.h"

namespace vb {

struct DOUBLING {
  static constexpr const char* kLibraryFile = "DOUBLING.DLL";
  static constexpr std::int32_t kMaxAbundances = 2000;  // extent of XN4
  static constexpr std::int32_t kOctaveEntries = 18;    // extent of the octave arrays
  using Octaves = std::array<float, kOctaveEntries>;

  // Inputs.
  std::array<float, kMaxAbundances> XN4{};  // abundances; the list ends at the first below 0.001
  // Outputs.
  float SN = 0, TOT = 0;     // species counted and their individuals
  float CS = 0, CSS = 0;     // mean and variance of log10 abundance
  float ST = 0;              // total species in the community
  std::array<std::int32_t, kOctaveEntries> I4{};  // octave numbers 0..15 in entries 1..16
  Octaves A4{}, Y4{};        // lower and upper limits of each octave
  Octaves X84{}, G4{};       // expected and observed species of each octave

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::array<float, kMaxAbundances> xn4 = XN4;  // the engine reads a copy
    ::DOUBLING(filez.data(), xn4.data(), &SN, &TOT, &CS, &CSS, &ST, I4.data(), A4.data(), Y4.data(), X84.data(),
               G4.data(), fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
