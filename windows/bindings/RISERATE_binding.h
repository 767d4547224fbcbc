#pragma once
// Typed call of RISERATE, the growth rates engine (the shape is described in
// MRTWO_binding.h).
#include <cstdint>
#include <string_view>

#include "RISERATE.h"
#include "engine_text.h"

namespace vb {

struct RISERATE {
  static constexpr const char* kLibraryFile = "RISERATE.DLL";
  static constexpr bool kReal64Only = true;  // its reals are all 64-bit (real_width.h)

  // Inputs.
  std::int32_t ITIME = 0;  // time between the two measurements, in time units
  std::int32_t I = 0;      // time unit: 1 days, 2 weeks, 3 months, 4 years
  double X = 0;            // size at time 1
  double Y = 0;            // size at time 2
  // Outputs.
  double A1 = 0;  // absolute growth
  double A2 = 0;  // relative growth, size 1 as denominator (per time unit)
  double A3 = 0;  // relative growth, mean size as denominator (per time unit)
  double A4 = 0;  // finite rate of growth
  double A5 = 0;  // instantaneous rate of growth (per time unit)
  double A6 = 0;  // finite rate of change, per cent per time unit

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    std::int32_t itime = ITIME, unit = I;
    double x = X, y = Y;
    ::RISERATE(filez.data(), &itime, &unit, &x, &y, &A1, &A2, &A3, &A4, &A5, &A6, fmt.data(), filez.length(),
               fmt.length());
  }
};

}  // namespace vb
