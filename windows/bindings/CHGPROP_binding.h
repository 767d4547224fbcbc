#pragma once
// Typed call of CHGPROP, the change-in-ratio engine (the shape is described in
// MRTWO_binding.h).
#include <cstdint>
#include <string_view>

#include "CHGPROP.h"
#include "engine_text.h"

namespace vb {

struct CHGPROP {
  static constexpr const char* kLibraryFile = "CHGPROP.DLL";

  // Inputs.
  double X1 = 0;         // x-type animals at time 1
  double Y1 = 0;         // y-type animals at time 1
  double X2 = 0;         // x-type animals at time 2
  double Y2 = 0;         // y-type animals at time 2
  double RX = 0;         // net change of x-type animals (negative for a removal)
  double RY = 0;         // net change of y-type animals
  std::int32_t LCL = 0;  // confidence code
  // Outputs.
  double XN = 0;    // population at time 1
  double XLL = 0;   // its lower limit
  double UCL = 0;   // its upper limit
  double XNX = 0;   // x-type animals at time 1
  double XN2 = 0;   // population at time 2
  float XLL2 = 0;   // its lower limit
  float UCL2 = 0;   // its upper limit

  void call(std::string_view reportPath, std::string_view title) {
    const ReportPath filez = reportPathArg(reportPath);
    const StudyTitle fmt(title);
    double x1 = X1, y1 = Y1, x2 = X2, y2 = Y2, rx = RX, ry = RY;
    std::int32_t lcl = LCL;
    ::CHGPROP(filez.data(), &x1, &y1, &x2, &y2, &rx, &ry, &lcl, &XN, &XLL, &UCL, &XNX, &XN2, &XLL2, &UCL2,
              fmt.data(), filez.length(), fmt.length());
  }
};

}  // namespace vb
