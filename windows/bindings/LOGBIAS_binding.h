#pragma once
// Typed call of LOGBIAS, the correction for means from logarithmic transformations
// (shape: MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "LOGBIAS.h"
#include "engine_text.h"

namespace vb {

struct LOGBIAS {
  static constexpr const char* kLibraryFile = "LOGBIAS.DLL";
  static constexpr std::int32_t kMaxValues = 5000;
  using Values = std::array<float, kMaxValues>;

  // Inputs.
  float XKONST = 0;       // the constant c of ln(X + c)
  Values X{};             // the measurements, entries 1..N
  std::int32_t N = 0;     // sample size (held to 0..5000 for the call)
  std::int32_t LCL = 0;   // confidence code
  // Outputs: the log scale, the geometric mean and the Finney-corrected mean, each with
  // limits and the limits as % of the mean.
  float SUM = 0, SSUM = 0, ZSUM = 0, CV = 0;
  float XLL = 0, XUL = 0, PLL = 0, PUL = 0;
  float AUM = 0, BLL = 0, BUL = 0, PLLA = 0, PULA = 0;
  float AUM2 = 0, BLL2 = 0, BUL2 = 0, PLL2 = 0, PUL2 = 0;

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    float xkonst = XKONST;
    Values x = X;
    std::int32_t n = std::clamp(N, 0, kMaxValues), lcl = LCL;
    ::LOGBIAS(filez.data(), &xkonst, x.data(), &n, &lcl, &SUM, &SSUM, &ZSUM, &CV, &XLL, &XUL, &PLL, &PUL, &AUM, &BLL,
              &BUL, &PLLA, &PULA, &AUM2, &BLL2, &BUL2, &PLL2, &PUL2, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
