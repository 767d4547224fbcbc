#pragma once
// Typed call of SURVTEST, the log-rank survival test engine (the shape is described in
// MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "SURVTEST.h"
#include "engine_text.h"

namespace vb {

struct SURVTEST {
  static constexpr const char* kLibraryFile = "SURVTEST.DLL";
  static constexpr std::int32_t kMaxPeriods = 1000;

  // Inputs.
  std::int32_t NDAYS = 0;               // number of time periods (held to kMaxPeriods)
  std::array<float, kMaxPeriods> R1{};  // at risk in group 1
  std::array<float, kMaxPeriods> R2{};  // at risk in group 2
  std::array<float, kMaxPeriods> D1{};  // deaths in group 1
  std::array<float, kMaxPeriods> D2{};  // deaths in group 2
  // Outputs.
  float CHI = 0;          // log-rank chi-square
  std::int32_t KP = 0;    // 1 when equal survival is rejected, else 0
  std::int32_t KGR = 0;   // group with the lower survival when rejected, else 0
  std::int32_t KGR1 = 0;  // group with the higher survival when rejected, else 0

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t ndays = std::clamp<std::int32_t>(NDAYS, 0, kMaxPeriods);
    ::SURVTEST(filez.data(), &ndays, R1.data(), R2.data(), D1.data(), D2.data(), &CHI, &KP, &KGR, &KGR1, fmt.data(),
               filez.length(), fmt.length());
  }
};

}  // namespace vb
