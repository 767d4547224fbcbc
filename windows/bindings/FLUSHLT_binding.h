#pragma once
// Typed call of FLUSHLT, the Hayne line-transect engine (shape: MRTWO_binding.h). The
// engine completes the sighting distances (type 3) and angles (type 2) in its copies.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "FLUSHLT.h"
#include "engine_text.h"

namespace vb {

struct FLUSHLT {
  static constexpr const char* kLibraryFile = "FLUSHLT.DLL";
  static constexpr std::int32_t kMaxObservations = flushlt::kMaxObservations;
  using Observations = std::array<float, kMaxObservations>;

  // Inputs.
  std::int32_t I64 = 0;  // data type: 1 S and A, 2 S and P, 3 P and A, 4 all three
  float XL = 0;          // length of the transect
  std::int32_t N = 0;    // number of observations (held to 0..1500 for the call)
  Observations S{};      // sighting distances
  Observations A{};      // sighting angles, degrees
  Observations P{};      // perpendicular distances
  // Outputs.
  float DH = 0, VAR = 0, SE = 0;    // Hayne density, its variance and standard error
  std::int32_t IDF = 0;             // degrees of freedom
  float DM = 0, VAR2 = 0, SE2 = 0;  // modified Hayne density, its variance and standard error
  float T = 0;                      // mean sighting angle
  float Z = 0;                      // z of the test that it is 32.7 degrees

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t i64 = I64;
    const std::int32_t n = std::clamp(N, 0, kMaxObservations);
    const float xl = XL;
    Observations s = S, a = A;
    ::FLUSHLT(filez.data(), &i64, &xl, &n, s.data(), a.data(), P.data(), &DH, &VAR, &SE, &IDF, &DM, &VAR2, &SE2, &T,
              &Z, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
