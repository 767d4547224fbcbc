#pragma once
// Typed call of PLOTSIZE, the optimal quadrat size engine (the shape is described in
// MRTWO_binding.h). The engine squares standard deviations and takes logarithms of the
// areas in place: it gets copies, so VAR and S stay as the window gave them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "PLOTSIZE.h"
#include "engine_text.h"

namespace vb {

struct PLOTSIZE {
  static constexpr const char* kLibraryFile = "PLOTSIZE.DLL";
  static constexpr std::int32_t kMaxSizes = 80;
  using Sizes = std::array<float, kMaxSizes>;

  // Inputs.
  std::int32_t II = 0;  // 2 Hendricks, otherwise Wiegert
  std::int32_t N = 0;   // number of quadrat sizes (held to 0..kMaxSizes)
  std::int32_t J7 = 0;  // Wiegert: 2 VAR holds standard deviations, otherwise variances
  Sizes VAR{};          // Wiegert: variance or standard deviation; Hendricks: standard deviation
  Sizes COST{};         // Wiegert: cost of one sample
  Sizes S{};            // Hendricks: area of each quadrat size
  float C1 = 0, C2 = 0; // Hendricks: cost to locate a sample, to measure one unit area
  // Outputs.
  Sizes SVAR{}, SCOST{};  // Wiegert: relative variance and relative cost
  float AY = 0, B = 0;    // Hendricks: intercept and slope of log variance on log area
  float A = 0;            // Wiegert: smallest cost x variance; Hendricks: optimal quadrat size
  std::int32_t J = 0;     // Wiegert: the best quadrat type
  float R = 0;            // Hendricks: correlation coefficient

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t ii = II, j7 = J7;
    const std::int32_t n = std::clamp<std::int32_t>(N, 0, kMaxSizes);
    Sizes var = VAR, s = S;
    const Sizes cost = COST;
    const float c1 = C1, c2 = C2;
    ::PLOTSIZE(filez.data(), &ii, &n, &j7, var.data(), cost.data(), s.data(), &c1, &c2, SVAR.data(), SCOST.data(), &AY,
               &B, &A, &J, &R, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
