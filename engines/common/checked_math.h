#pragma once
// Elementary functions with the engines' domain rules. Every run starts under the
// default rule (DomainPolicy::Notify); an engine whose methods call for another rule
// selects it at the start of its run with setDomainPolicy:
//
//  Notify     an argument outside the domain gives the IEEE result (NaN, or -Inf for the
//             logarithm of zero) after an information notice naming the function and
//             the argument.
//  Magnitude  the square root and the logarithms of a negative argument give the root or
//             logarithm of its magnitude after the notice; the logarithm of zero gives
//             -3.40282E38 (the most negative 32-bit real); NaN gives NaN without notice;
//             any value to the power 0 is 1.
//  Quiet      IEEE results (NaN, +-Inf) without a notice; a method that takes the root
//             of a magnitude says so itself.
//
// Under Notify and Magnitude a function raises at most one notice per engine run, so a
// loop cannot bury the user in message boxes.
#include "common_api.h"

namespace vd {

enum class DomainPolicy { Notify, Magnitude, Quiet };

// Selects the rule for the rest of the current run; the frame restores Notify at the
// start of every run.
VD_COMMON_API void setDomainPolicy(DomainPolicy policy);
VD_COMMON_API DomainPolicy domainPolicy();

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

// Forgets which functions have already raised their notice and restores the default
// rule; the frame calls it at the start of every run.
VD_COMMON_API void resetDomainNotices();
}  // namespace vd
