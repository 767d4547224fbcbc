#pragma once
// Elementary functions with the engines' domain rule: an argument outside the domain
// gives the IEEE result (NaN, or -Inf for the logarithm of zero) after an information
// notice naming the function and the argument. A function raises at most one such
// notice per engine run, so a loop cannot bury the user in message boxes.
#include "common_api.h"

namespace vd {
VD_COMMON_API double csqrt(double x);
VD_COMMON_API double clog(double x);    // natural logarithm
VD_COMMON_API double clog10(double x);  // common logarithm
VD_COMMON_API double casin(double x);
VD_COMMON_API double cacos(double x);
VD_COMMON_API double cpow(double base, double exponent);  // real to real power

// A value formed as a difference of sums (a variance, the argument of a square root) is,
// for valid data such as equal values or values proportional to each other, sometimes a
// hair below zero from rounding alone. Such a rest, at most `relTol` times `scale` (the
// size of the terms it came from), is 0; a clearly negative value is left as it is, for
// the square root to report.
inline double zeroRoundingRest(double value, double scale, double relTol) {
  return value < 0.0 && -value <= relTol * (scale < 0.0 ? -scale : scale) ? 0.0 : value;
}

// Forgets which functions have already raised their notice; the frame calls it at the
// start of every run.
VD_COMMON_API void resetDomainNotices();
}  // namespace vd
