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

// Forgets which functions have already raised their notice; the frame calls it at the
// start of every run.
VD_COMMON_API void resetDomainNotices();
}  // namespace vd
