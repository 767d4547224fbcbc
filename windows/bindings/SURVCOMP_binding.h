#pragma once
// Typed call of SURVCOMP, the likelihood ratio survival test engine (the shape is
// described in MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "SURVCOMP.h"
#include "engine_text.h"

namespace vb {

struct SURVCOMP {
  static constexpr const char* kLibraryFile = "SURVCOMP.DLL";
  static constexpr std::int32_t kMaxTimes = 500;  // per group and kind

  // Inputs; element 0 is group 1, element 1 group 2.
  std::array<float, 2> XNN{};         // total sample size of each group (not used)
  std::array<std::int32_t, 2> NC{};   // censored observations (held to kMaxTimes)
  std::array<std::int32_t, 2> NUC{};  // deaths (held to kMaxTimes)
  std::array<float, kMaxTimes> C1{};  // censored times of group 1
  std::array<float, kMaxTimes> C2{};  // censored times of group 2
  std::array<float, kMaxTimes> D1{};  // death times of group 1
  std::array<float, kMaxTimes> D2{};  // death times of group 2
  // Outputs.
  float LAM1A = 0;  // death rate per unit time of group 1
  float LAM2A = 0;  // of group 2
  float CHI = 0;    // likelihood ratio chi-square

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::array<float, 2> xnn = XNN;
    std::array<std::int32_t, 2> nc{}, nuc{};
    for (std::size_t g = 0; g < 2; ++g) {
      nc[g] = std::clamp<std::int32_t>(NC[g], 0, kMaxTimes);
      nuc[g] = std::clamp<std::int32_t>(NUC[g], 0, kMaxTimes);
    }
    ::SURVCOMP(filez.data(), xnn.data(), nc.data(), nuc.data(), C1.data(), C2.data(), D1.data(), D2.data(), &LAM1A,
               &LAM2A, &CHI, fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
