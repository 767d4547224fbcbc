#pragma once
// Typed call of LONGEVTY, the expectation of life engine (the shape is described in
// MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "LONGEVTY.h"
#include "engine_text.h"

namespace vb {

struct LONGEVTY {
  static constexpr const char* kLibraryFile = "LONGEVTY.DLL";
  static constexpr std::int32_t kMaxLines = 500;

  // Inputs.
  float CORR = 0;                      // length of one life-table interval
  std::int32_t LABELZ = 0;             // time unit 1 days .. 5 other
  std::array<float, kMaxLines> XNX{};  // number alive at the start of each interval
  std::array<float, kMaxLines> AX{};   // accidental deaths in each interval
  std::int32_t LCL = 0;                // confidence code
  std::int32_t M = 0;                  // lines in the table (held to kMaxLines)
  // Outputs.
  float EX = 0;     // expectation of further life
  float VAREX = 0;  // its standard error
  float XMIN = 0;   // lower limit
  float XMAX = 0;   // upper limit

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    float corr = CORR;
    std::int32_t labelz = LABELZ, lcl = LCL;
    std::int32_t m = std::clamp<std::int32_t>(M, 0, kMaxLines);
    ::LONGEVTY(filez.data(), &corr, &labelz, XNX.data(), AX.data(), &lcl, &m, &EX, &VAREX, &XMIN, &XMAX, fmt.data(),
               filez.length(), fmt.length());
  }
};

}  // namespace vb
