#pragma once
// Typed call of CLUSTNET, the adaptive cluster sampling engine (the shape is described
// in MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "CLUSTNET.h"
#include "engine_text.h"

namespace vb {

struct CLUSTNET {
  static constexpr const char* kLibraryFile = "CLUSTNET.DLL";
  static constexpr std::int32_t kMaxNetworks = 500;

  // Inputs.
  std::int32_t K = 0;                        // 1 with replacement (Eq. 8.37), 2 without (Eq. 8.38)
  std::int32_t NSU = 0;                      // sampling units in the whole area
  std::int32_t NX = 0;                       // sampled units with no organisms
  std::int32_t NNET = 0;                     // networks sampled (held to kMaxNetworks)
  std::array<std::int32_t, kMaxNetworks> NA{};  // units in each network
  std::array<float, kMaxNetworks> XN{};         // organisms counted in each network
  std::int32_t LCL = 0;                      // confidence code
  // Outputs.
  double XST = 0;                            // mean per sample unit
  double S2 = 0;                             // its variance
  double SE = 0;                             // its standard error
  float XL = 0;                              // lower confidence limit
  float XU = 0;                              // upper confidence limit
  std::int32_t NTOT = 0;                     // units sampled, NX + NNET

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t nnet = std::clamp<std::int32_t>(NNET, 0, kMaxNetworks);
    ::CLUSTNET(filez.data(), &K, &NSU, &NX, &nnet, NA.data(), XN.data(), &LCL, &XST, &S2, &SE, &XL, &XU, &NTOT,
               fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
