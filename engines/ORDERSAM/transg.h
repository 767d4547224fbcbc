#pragma once
// The transformations ORDERSAM applies to each measurement before its statistics. Roots
// and logarithms follow the run's domain rule (the engine selects the magnitude rule).
#include <cmath>
#include <cstdint>

#include "checked_math.h"
#include "real32.h"

namespace ordersam {

// Degrees of the arcsine of s, as arctan(s / sqrt(1 - s s)).
inline double arcsineDegrees(vd::R4 s) { return std::atan(s / vd::csqrt(1.0 - s * s)) * 57.29578; }

//  code  0 or less  unchanged          5  log10(x)
//        1          |x|                6  log10(x + 1)
//        2          sqrt(x)            7  arcsine of sqrt(x) in degrees; 90 unless x < 1
//        3          sqrt(x + 0.5)      8  the same for a percentage; 90 when x >= 100
//        4          x * x              9  1 / x
//        10 or more |x|
// A NaN measurement gives 90 under code 7 (it is not below 1) and NaN under code 8.
inline float TRANSG(const std::int32_t& ICODE, const float& DATA) {
  const double x = DATA;
  vd::R4 t;
  switch (ICODE) {
    case 1: t = std::fabs(x); break;
    case 2: t = vd::csqrt(x); break;
    case 3: t = vd::csqrt(x + 0.5); break;
    case 4: t = x * x; break;
    case 5: t = vd::clog10(x); break;
    case 6: t = vd::clog10(x + 1.0); break;
    case 7: t = x < 1.0 ? arcsineDegrees(vd::csqrt(x)) : 90.0; break;
    case 8: t = x >= 100.0 ? 90.0 : arcsineDegrees(vd::csqrt(x / 100.0)); break;
    case 9: t = 1.0 / x; break;
    default: t = ICODE <= 0 ? x : std::fabs(x); break;
  }
  return t.value();
}

}  // namespace ordersam
