#pragma once
// Typed call of MROPEN, the Jolly-Seber estimates for an open population (shape:
// MRTWO_binding.h). The Method B table is a column-major array addressed (period of
// capture, period of last capture) from 1.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "MROPEN.h"
#include "column_major.h"
#include "engine_text.h"

namespace vb {

struct MROPEN {
  static constexpr const char* kLibraryFile = "MROPEN.DLL";
  static constexpr std::int32_t kMaxPeriods = 90;
  using Periods = std::array<float, kMaxPeriods>;
  using Table = ColumnMajor<float, kMaxPeriods, kMaxPeriods>;  // (capture j, last capture i)

  // Inputs (the engine only reads them).
  std::int32_t L = 0;    // sampling periods (held to 0..90 for the call)
  Periods N{};           // number caught in each period
  Periods S{};           // number released in each period
  Table N1{};            // Method B table: N1(j, i) caught in period j, last caught in period i
  std::int32_t LCL = 0;  // 1 = 90 %, 2 = 95 %
  // Outputs by period (element i - 1).
  Periods ALPHA{};  // proportion marked
  Periods N2{};     // population size
  Periods PHI{};    // probability of survival to the next period
  Periods B{};      // number joining before the next period
  Periods SEN{};    // standard error of N2
  Periods SEPHI{};  // standard error of PHI
  Periods SEB{};    // standard error of B
  Periods TTML{};   // lower limit of the population size
  Periods TTMU{};   // upper limit of the population size
  Periods TTFL{};   // lower limit of survival
  Periods TTFU{};   // upper limit of survival

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t l = std::clamp<std::int32_t>(L, 0, kMaxPeriods);
    ::MROPEN(filez.data(), &l, N.data(), S.data(), N1.data(), &LCL, ALPHA.data(), N2.data(), PHI.data(), B.data(),
             SEN.data(), SEPHI.data(), SEB.data(), TTML.data(), TTMU.data(), TTFL.data(), TTFU.data(), fmt.data(),
             filez.length(), fmt.length());
  }
};

}  // namespace vb
