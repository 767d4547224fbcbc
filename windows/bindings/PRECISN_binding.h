#pragma once
// Typed call of PRECISN, the significant digits engine (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "PRECISN.h"
#include "engine_text.h"

namespace vb {

struct PRECISN {
  static constexpr const char* kLibraryFile = "PRECISN.DLL";
  static constexpr std::int32_t kMaxValues = 5000;  // extent of AA

  // Inputs.
  std::array<float, kMaxValues> AA{};  // the measurements
  std::int32_t N = 0;                  // sample size, held to 0..5000 by call
  // Outputs.
  double SUM = 0;                // mean
  double ZSUM = 0;               // standard error of the mean
  float XMIN = 0, XMAX = 0;      // smallest and largest measurement
  float RANGE = 0;               // XMAX - XMIN
  float XLRAN = 0, XURAN = 0;    // coarsest and finest advised step (range / 30, range / 300)
  float RELACC = 0;              // relative accuracy of the standard error
  float PROBER = 0;              // probable error of the standard error
  float XLRAN2 = 0, XURAN2 = 0;  // lower and upper probable range of the standard error
  float RANGE2 = 0;              // the advised precision

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t n = N < 0 ? 0 : (N < kMaxValues ? N : kMaxValues);
    // The engine only reads AA.
    ::PRECISN(filez.data(), AA.data(), &n, &SUM, &ZSUM, &XMIN, &XMAX, &RANGE, &XLRAN, &XURAN, &RELACC, &PROBER,
              &XLRAN2, &XURAN2, &RANGE2, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
