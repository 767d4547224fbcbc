#pragma once
// Typed call of FOODRANK, the cafeteria preference engine (shape: MRTWO_binding.h). The
// table of amounts eaten is a column-major array addressed (food type, check) from 1.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "FOODRANK.h"
#include "column_major.h"
#include "engine_text.h"

namespace vb {

struct FOODRANK {
  static constexpr const char* kLibraryFile = "FOODRANK.DLL";
  static constexpr std::int32_t kMaxFoods = 500;
  static constexpr std::int32_t kMaxChecks = 50;
  using Eaten = ColumnMajor<float, kMaxFoods, kMaxChecks>;  // (food type, check)

  // Inputs (the engine only reads them).
  std::int32_t NF = 0;                 // food types (held to 0..500 for the call)
  std::int32_t NT = 0;                 // checks (held to 0..50 for the call)
  std::array<float, kMaxChecks> T{};   // time of each check
  Eaten XP{};                          // cumulative amount of each food type eaten by each check
  // Outputs.
  std::array<float, kMaxFoods> A{};    // Rodgers' indices

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t nf = std::clamp(NF, 0, kMaxFoods), nt = std::clamp(NT, 0, kMaxChecks);
    ::FOODRANK(filez.data(), &nf, &nt, T.data(), XP.data(), A.data(), fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
