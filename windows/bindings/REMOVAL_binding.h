#pragma once
// Typed call of REMOVAL, the catch-effort engine (Leslie and Ricker models; the shape is
// described in MRTWO_binding.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "REMOVAL.h"
#include "engine_text.h"

namespace vb {

struct REMOVAL {
  static constexpr const char* kLibraryFile = "REMOVAL.DLL";
  static constexpr std::int32_t kMaxTimes = 200;
  using Times = std::array<double, kMaxTimes>;

  // Inputs, element i - 1 = time i.
  float XN = 0;           // number of sampling times (held to 0..kMaxTimes)
  Times C{};              // catch
  Times F{};              // effort
  std::int32_t LCL = 0;   // confidence code
  std::int32_t ITTT = 0;  // small-sample limits: 1 yes, 2 no
  // Outputs. The engine leaves those of a model it cannot fit as they were (0).
  double C3 = 0;    // Leslie catchability
  double PN = 0;    // Leslie population size at time 1
  double SEN = 0;   // its standard error
  double XLL = 0;   // large-sample lower limit
  double UCL = 0;   // large-sample upper limit
  float XLL2 = 0;   // small-sample lower limit
  float UCL2 = 0;   // small-sample upper limit
  double H2 = 0;    // Ricker catchability
  float PN2 = 0;    // Ricker population size at time 1
  float SEN2 = 0;   // its standard error
  float XLL3 = 0;   // Ricker lower limit
  float UCL3 = 0;   // Ricker upper limit
  Times Y{};        // catch per unit effort of each time
  Times CC{};       // catch accumulated before each time
  Times FF{};       // effort accumulated before each time

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    // A size beyond the arrays (or not a number) reaches the engine as their extent (or 0).
    const float xn = std::isnan(XN) ? 0.0f : std::clamp<float>(XN, 0.0f, static_cast<float>(kMaxTimes));
    ::REMOVAL(filez.data(), &xn, C.data(), F.data(), &LCL, &ITTT, &C3, &PN, &SEN, &XLL, &UCL, &XLL2, &UCL2, &H2, &PN2,
              &SEN2, &XLL3, &UCL3, Y.data(), CC.data(), FF.data(), fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
