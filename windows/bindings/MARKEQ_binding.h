#pragma once
// Typed call of MARKEQ, the Leslie, Chitty and Chitty test of equal catchability of
// marked animals (shape: MRTWO_binding.h). The re-recapture table is a column-major
// array addressed (time of capture, time of previous capture) from 1.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "MARKEQ.h"
#include "column_major.h"
#include "engine_text.h"

namespace vb {

struct MARKEQ {
  static constexpr const char* kLibraryFile = "MARKEQ.DLL";
  static constexpr std::int32_t kMaxSessions = 50;
  using Table = ColumnMajor<std::int32_t, kMaxSessions, kMaxSessions>;  // (capture j, previous capture i)

  // Inputs (the engine only reads them).
  std::int32_t N = 0;                                  // capture sessions (held to 0..50 for the call)
  std::array<std::int32_t, kMaxSessions> caught{};     // marked animals caught in each session
  std::array<std::int32_t, kMaxSessions> released{};   // marked animals released in each session
  Table table{};                                       // re-recaptures: table(j, i) caught at j, previously at i
  // Outputs, by capture time t (element t - 1); times 3 to N - 1 are filled, the rest 0,
  // and a time that cannot be estimated is NaN in all four.
  std::array<float, kMaxSessions> Z{};      // newly marked animals released
  std::array<float, kMaxSessions> SE{};     // standard error of Z
  std::array<float, kMaxSessions> lower{};  // Z - 2 SE
  std::array<float, kMaxSessions> upper{};  // Z + 2 SE

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    const std::int32_t n = std::clamp<std::int32_t>(N, 0, kMaxSessions);
    ::MARKEQ(filez.data(), &n, caught.data(), released.data(), table.data(), Z.data(), SE.data(), lower.data(),
             upper.data(), fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
