#pragma once
// Typed call of DIETPICK, the dietary preference engine (shape: MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "DIETPICK.h"
#include "engine_text.h"

namespace vb {

struct DIETPICK {
  static constexpr const char* kLibraryFile = "DIETPICK.DLL";
  static constexpr std::int32_t kMaxFoods = 500;
  using Foods = std::array<float, kMaxFoods>;

  // Inputs (the engine only reads them).
  std::int32_t NF = 0;  // food types (held to 0..500 for the call)
  Foods XN{};           // amount of each food type in the environment
  Foods R{};            // amount of each food type in the diet
  std::int32_t J = 0;   // 1 constant prey population, 2 depleting
  Foods RR{};           // J = 2: proportion of each prey type alive at the end
  // Outputs.
  Foods FR{};           // forage ratios
  Foods A{};            // Manly's alphas
  float AM = 0;         // the alpha of non-selective feeding, 1/k

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t nf = std::clamp(NF, 0, kMaxFoods);
    ::DIETPICK(filez.data(), &nf, XN.data(), R.data(), &J, RR.data(), FR.data(), A.data(), &AM, fmt.data(),
               filez.length(), fmt.length());
  }
};

}  // namespace vb
