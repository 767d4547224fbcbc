#pragma once
// Typed call of DAILYSUR, the daily survival (Mayfield) engine (the shape is described in
// MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "DAILYSUR.h"
#include "engine_text.h"

namespace vb {

struct DAILYSUR {
  static constexpr const char* kLibraryFile = "DAILYSUR.DLL";
  static constexpr std::int32_t kMaxRows = 200;

  // Inputs.
  std::array<float, kMaxRows> XL{};  // interval between checks, in days
  std::int32_t N = 0;                // number of rows (held to kMaxRows)
  std::array<float, kMaxRows> X{};   // animals that survived the interval
  std::array<float, kMaxRows> Y{};   // animals that died in it
  float XD = 0;                      // days of the finite survival rate
  std::int32_t LCL = 0;              // confidence code
  // Outputs (all 0 when no estimate can be made).
  double S = 0;    // Mayfield's daily survival rate
  double SM = 0;   // maximum-likelihood daily survival rate
  double SP = 0;   // its standard error
  double PL = 0;   // lower limit
  double PU = 0;   // upper limit
  double Z = 0;    // survival over XD days
  double ZLL = 0;  // its lower limit
  double ZUL = 0;  // its upper limit

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t n = std::clamp<std::int32_t>(N, 0, kMaxRows);
    std::int32_t lcl = LCL;
    float xd = XD;
    ::DAILYSUR(filez.data(), XL.data(), &n, X.data(), Y.data(), &xd, &lcl, &S, &SM, &SP, &PL, &PU, &Z, &ZLL, &ZUL,
               fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
