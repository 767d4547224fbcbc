#pragma once
// The numbered transformations a user can apply to data before a regression or a mean:
// the code is the item index of the list the windows show.
#include <cstdint>

#include "common_api.h"

namespace vd {

// The list texts, indexed by code 0..9 (codes of 10 and more are not offered).
inline constexpr const char* kTransformNames[10] = {
    "Nothing",         "Absolute value", "Square root",        "Square root (X+0.5)",
    "X**2",            "Log-10 X",       "Log-10 (X+1)",       "Arcsin (square root X) for proportions",
    "Arcsin (square root X) for %",      "Reciprocal of X"};

// One value transformed by `icode`, every step in 32-bit reals: 0 or less leaves it
// unchanged, 10 and more gives the absolute value. Values outside a function's domain
// give the IEEE result, without notice.
VD_COMMON_API float TRANSG(std::int32_t icode, float data);

}  // namespace vd
