#pragma once
// Typed call of CATLIMIT, the multinomial confidence limits engine (shape: MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "CATLIMIT.h"
#include "engine_text.h"

namespace vb {

struct CATLIMIT {
  static constexpr const char* kLibraryFile = "CATLIMIT.DLL";
  static constexpr std::int32_t kMaxCategories = 100;
  using Categories = std::array<double, kMaxCategories>;

  // Inputs.
  std::int32_t NF = 0;     // categories (held to 0..100 for the call)
  CategoryNames HABIT;     // names of the categories
  Categories U{};          // observed count of each category
  // Outputs.
  Categories CLL{}, CLU{};  // Bailey's limits
  Categories GLL{}, GLU{};  // Goodman's limits
  Categories P{};           // observed proportions

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    Categories u = U;
    std::int32_t nf = std::clamp(NF, 0, kMaxCategories);
    ::CATLIMIT(filez.data(), &nf, HABIT.data(), u.data(), CLL.data(), CLU.data(), GLL.data(), GLU.data(), P.data(),
               fmt.data(), filez.length(), HABIT.width(), fmt.length());
  }
};

}  // namespace vb
