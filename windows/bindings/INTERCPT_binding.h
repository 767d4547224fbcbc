#pragma once
// Typed call of INTERCPT, the line intercept engine (the shape is described in
// MRTWO_binding.h). The widths, 500 by 500 reals (1 MB), are held on the heap, so the
// struct may live on the stack like every other binding.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "INTERCPT.h"
#include "column_major.h"
#include "engine_text.h"

namespace vb {

struct INTERCPT {
  static constexpr const char* kLibraryFile = "INTERCPT.DLL";
  static constexpr std::int32_t kMaxLines = 500;   // extent of DN, DZ and the first index of DY
  static constexpr std::int32_t kMaxPlants = 500;  // the second index of DY
  using Widths = ColumnMajor<float, kMaxLines, kMaxPlants>;  // (line, plant)

  // Inputs.
  std::int32_t LCL = 0;        // confidence code
  std::int32_t NAREA = 0;      // 1 area of sampling known, 2 not given
  float SAREA = 0;             // area of sampling (0 when not given)
  float WIDTH = 0;             // width of the baseline from which the lines begin
  std::int32_t INTERCPTS = 0;  // number of lines (held to kMaxLines for the call)
  std::array<float, kMaxLines> DN{};  // plants intercepted by each line
  std::unique_ptr<Widths> DY = std::make_unique<Widths>();  // DY(line, plant): the plant's width
  std::array<float, kMaxLines> DZ{};  // length of each line
  // Outputs.
  float R = 0;    // population size (area known only; otherwise left as it was)
  float D = 0;    // density
  float SEY = 0;  // standard error of the density
  float XCL = 0;  // lower confidence limit of the density
  float UCL = 0;  // upper confidence limit
  float CL = 0;   // half-width of the interval
  float CLP = 0;  // half-width as a percentage of the density

  // The width of plant `plant` on line `line`, both from 1.
  float& width(std::size_t line, std::size_t plant) { return (*DY)(line, plant); }
  float width(std::size_t line, std::size_t plant) const { return (*DY)(line, plant); }

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t lcl = LCL, narea = NAREA;
    const std::int32_t lines = std::clamp<std::int32_t>(INTERCPTS, 0, kMaxLines);
    float sarea = SAREA, baseline = WIDTH;
    ::INTERCPT(filez.data(), &lcl, &narea, &sarea, &baseline, &lines, DN.data(), DY->data(), DZ.data(), &R, &D, &SEY,
               &XCL, &UCL, &CL, &CLP, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
