#pragma once
// Typed call of SPREADIX, the dispersion-indices engine (shape: see MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "SPREADIX.h"
#include "engine_text.h"

namespace vb {

struct SPREADIX {
  static constexpr const char* kLibraryFile = "SPREADIX.DLL";
  static constexpr std::size_t kClasses = 1400;

  // Inputs.
  std::int32_t IDATA = 0;             // 1 raw counts, 2 frequency distribution
  std::array<float, kClasses> X{};    // raw: the counts, a negative value ending them; table: class values
  std::array<float, kClasses> F{};    // table: the number of quadrats of each class (raw: the engine's tally)
  std::int32_t LCL = 0;               // confidence code (the engine does not read it)
  // Outputs.
  float XBAR = 0;                     // mean
  float VAR = 0;                      // variance
  float VNEW = 0;                     // variance-to-mean ratio
  float CHI2 = 0;                     // its chi-square
  std::int32_t NDF = 0;               // degrees of freedom
  float ALPH8 = 0;                    // probability
  float MORIS = 0;                    // Morisita's index of dispersion
  float XIP = 0;                      // standardized Morisita coefficient

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t idata = IDATA, lcl = LCL;
    std::array<float, kClasses> x = X, f = F;
    ::SPREADIX(filez.data(), &idata, x.data(), f.data(), &lcl, &XBAR, &VAR, &VNEW, &CHI2, &NDF, &ALPH8, &MORIS, &XIP,
               fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
