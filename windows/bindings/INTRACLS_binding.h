#pragma once
// Typed call of INTRACLS, the repeatability engine (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "INTRACLS.h"
#include "engine_text.h"

namespace vb {

struct INTRACLS {
  static constexpr const char* kLibraryFile = "INTRACLS.DLL";
  static constexpr std::int32_t kMaxGroups = 50;     // extent of NXN
  static constexpr std::int32_t kMaxValues = 10000;  // extent of Y

  // Inputs.
  std::int32_t N = 0;                        // number of groups, held to 50 by call
  std::array<double, kMaxValues> Y{};        // the measurements, group after group
  std::array<std::int32_t, kMaxGroups> NXN{};  // measurements in each group
  std::int32_t LCL = 0;                      // confidence code
  // Outputs. When SA is below 1.0E-12 the engine leaves R, XLL and XUL as they were.
  float XTOT = 0;  // total number of measurements
  float SA = 0;    // variance component among groups
  float SE = 0;    // variance component within groups
  float R = 0;     // repeatability
  float XLL = 0;   // lower confidence limit of R
  float XUL = 0;   // upper confidence limit of R

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t n = N < kMaxGroups ? N : kMaxGroups, lcl = LCL;
    // The engine only reads Y and NXN.
    ::INTRACLS(filez.data(), &n, Y.data(), NXN.data(), &lcl, &XTOT, &SA, &SE, &R, &XLL, &XUL, fmt.data(),
               filez.length(), fmt.length());
  }
};

}  // namespace vb
