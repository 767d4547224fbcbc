#pragma once
// Typed call of RESAMEAN, the bootstrapped-mean engine (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "RESAMEAN.h"
#include "engine_text.h"

namespace vb {

struct RESAMEAN {
  static constexpr const char* kLibraryFile = "RESAMEAN.DLL";
  static constexpr std::int32_t kMaxSample = 9000;  // extent of X

  // Inputs.
  std::int32_t LCL = 0;             // confidence code
  std::int32_t N = 0;               // sample size, held to 9000 by call
  std::array<float, kMaxSample> X{};  // the measurements, entries 0..N-1
  std::int32_t IX = 0;              // seed of the engine's random generator for this run
  // Outputs (N of 0 or less leaves them as they were).
  double YBAR = 0;                  // bootstrapped mean
  float XLCL = 0;                   // lower confidence limit
  float XUCL = 0;                   // upper confidence limit

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t lcl = LCL, n = N < kMaxSample ? N : kMaxSample, ix = IX;
    // The engine only reads X.
    ::RESAMEAN(filez.data(), &lcl, &n, X.data(), &ix, &YBAR, &XLCL, &XUCL, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
