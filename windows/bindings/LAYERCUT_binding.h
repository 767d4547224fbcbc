#pragma once
// Typed call of LAYERCUT, the strata construction engine.
//
// NCLASS, CLASS and F are inputs for a frequency distribution and results for raw data
// (the table of the classes that hold observations), so the call passes these members
// themselves: after a raw-data run they hold the engine's table.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "LAYERCUT.h"
#include "engine_text.h"

namespace vb {

struct LAYERCUT {
  static constexpr const char* kLibraryFile = "LAYERCUT.DLL";
  static constexpr std::int32_t kClasses = 1400;  // extent of XD, CLASS, F, FCUM
  static constexpr std::int32_t kStrata = 100;    // extent of BOUND

  // Inputs.
  std::int32_t IDATA = 0;               // 1 raw values, 2 frequency distribution
  std::int32_t NSTRATA = 0;             // number of strata wanted (held to 0..100)
  std::array<float, kClasses> XD{};     // raw values
  std::int32_t ND = 0;                  // number of raw values (held to 0..1400)
  // Inputs for a frequency distribution, results for raw data.
  std::int32_t NCLASS = 0;              // number of classes (held to 0..1400)
  std::array<float, kClasses> CLASS{};  // class values
  std::array<float, kClasses> F{};      // frequencies (raw data: counted onto what they hold, so 0)
  // Outputs.
  std::array<float, kClasses> FCUM{};   // cumulative sqrt(f) by class
  std::array<float, kStrata> BOUND{};   // upper boundary of each stratum, cum-sqrt units

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t idata = IDATA, nstrata = std::clamp(NSTRATA, 0, kStrata), nd = std::clamp(ND, 0, kClasses);
    const std::array<float, kClasses> xd = XD;
    NCLASS = std::clamp(NCLASS, 0, kClasses);
    ::LAYERCUT(filez.data(), &idata, &nstrata, xd.data(), &nd, &NCLASS, CLASS.data(), F.data(), FCUM.data(),
               BOUND.data(), fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
