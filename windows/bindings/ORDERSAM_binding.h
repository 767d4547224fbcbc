#pragma once
// Typed call of ORDERSAM, the ranked set sampling engine (the shape is described in
// MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "ORDERSAM.h"
#include "engine_text.h"

namespace vb {

struct ORDERSAM {
  static constexpr const char* kLibraryFile = "ORDERSAM.DLL";
  static constexpr std::int32_t kMaxCycles = 600;  // rows of Y
  static constexpr std::int32_t kMaxRanks = 15;    // columns of Y

  // Inputs.
  std::int32_t M = 0;       // set size, the number of ranks (held to kMaxRanks)
  std::int32_t NR = 0;      // number of cycles (held to kMaxCycles)
  std::int32_t ITRANS = 0;  // transformation code 0 to 9
  std::int32_t LCL = 0;     // confidence code
  // Measurements, column by column: use y(cycle, rank). The engine transforms its copy.
  std::array<float, kMaxCycles * kMaxRanks> Y{};
  // Outputs.
  float YBAR = 0;    // mean
  float SYBAR = 0;   // standard error of the ranked set mean
  float YBARL1 = 0;  // lower confidence limit
  float YBARL2 = 0;  // upper confidence limit
  float RP = 0;      // relative precision against simple random sampling

  // Y(cycle, rank): cycle 1..kMaxCycles, rank 1..kMaxRanks.
  float& y(std::int32_t cycle, std::int32_t rank) { return Y[(cycle - 1) + kMaxCycles * (rank - 1)]; }
  float y(std::int32_t cycle, std::int32_t rank) const { return Y[(cycle - 1) + kMaxCycles * (rank - 1)]; }

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t m = std::clamp<std::int32_t>(M, 0, kMaxRanks);
    const std::int32_t nr = std::clamp<std::int32_t>(NR, 0, kMaxCycles);
    std::array<float, kMaxCycles * kMaxRanks> y = Y;
    ::ORDERSAM(filez.data(), &m, &nr, &ITRANS, &LCL, y.data(), &YBAR, &SYBAR, &YBARL1, &YBARL2, &RP, fmt.data(),
               filez.length(), fmt.length());
  }
};

}  // namespace vb
