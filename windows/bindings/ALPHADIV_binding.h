#pragma once
// Typed call of ALPHADIV, the logarithmic series engine (shape: MRTWO_binding.h).
#include <array>
#include <cstdint>
#include <string_view>

#include "ALPHADIV.h"
#include "engine_text.h"

namespace vb {

struct ALPHADIV {
  static constexpr const char* kLibraryFile = "ALPHADIV.DLL";
  static constexpr std::int32_t kMaxRanks = 9000;  // extent of WH and Z7
  using Plot = std::array<float, kMaxRanks>;

  // Inputs.
  double XN = 0;         // total number of individuals N
  float S = 0;           // total number of species S (the plot holds at most 9000 ranks)
  std::int32_t LCL = 0;  // confidence code
  // Outputs.
  double ALPHA = 0;          // Fisher's alpha
  float VAR = 0, SE = 0;     // its variance and standard error
  float XLCL = 0, XUCL = 0;  // its confidence limits
  double X = 0;              // x of the series
  Plot WH{};                 // expected individuals of ranks 1..S
  Plot Z7{};                 // the same as proportions of N

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    double xn = XN;
    float s = S;
    std::int32_t lcl = LCL;
    ::ALPHADIV(filez.data(), &xn, &s, &lcl, &ALPHA, &VAR, &SE, &XLCL, &XUCL, &X, WH.data(), Z7.data(), fmt.data(),
               filez.length(), fmt.length());
  }
};

}  // namespace vb
