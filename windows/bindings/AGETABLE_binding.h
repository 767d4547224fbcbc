#pragma once
// Typed call of AGETABLE, the life table engine (shape: MRTWO_binding.h). Its deaths and
// numbers alive are in-out arguments whose rows 1..n+1 the window shows after the run, so
// they go to the engine as the members themselves: after call() D and L hold the table's
// columns (the window's own table keeps what was typed).
#include <array>
#include <cstdint>
#include <string_view>

#include "AGETABLE.h"
#include "engine_text.h"

namespace vb {

struct AGETABLE {
  static constexpr const char* kLibraryFile = "AGETABLE.DLL";
  static constexpr std::int32_t kRows = 200;       // extent of every array
  static constexpr std::int32_t kMaxGroups = 199;  // n, so that rows 1..n+1 fit

  // Inputs.
  std::int32_t METHOD = 0;         // 1..6
  std::int32_t N = 0;              // number of age groups (held to 0..199 for the call)
  float R = 0;                     // instantaneous rate of population growth (methods 5, 6)
  std::array<float, kRows> A{};    // method 4: number in each age class
  // In: the deaths (methods 1, 3, 4, 5) or numbers alive (methods 2, 6) of rows 1..n;
  // out: rows 1..n+1 of the numbers dying and alive.
  std::array<float, kRows> D{};
  std::array<float, kRows> L{};
  // Outputs, rows 1..n+1.
  std::array<float, kRows> LX{};   // proportion surviving
  std::array<float, kRows> QX{};   // finite rate of mortality
  std::array<float, kRows> PX{};   // finite rate of survival

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t n = N < 0 ? 0 : N > kMaxGroups ? kMaxGroups : N;
    ::AGETABLE(filez.data(), &METHOD, &n, &R, A.data(), D.data(), L.data(), LX.data(), QX.data(), PX.data(), fmt.data(),
               filez.length(), fmt.length());
  }
};

}  // namespace vb
