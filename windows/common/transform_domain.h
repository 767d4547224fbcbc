#pragma once
// The values each numbered transformation (vd::TRANSG, the list of transform_codes.h)
// takes: beyond them its result is not a number or infinite (the root or logarithm of a
// negative number, the logarithm or reciprocal of 0), which a window refuses, naming
// the value, before the engine runs.
//
//     if (const char* needs = vw::transformNeeds(code, x))
//       ... "the transformation \"Log-10 X\" takes values greater than 0."
#include <cstdint>

namespace vw {

// What the transformation `code` needs of a value ("greater than 0", "other than 0", ...)
// when `x` is not such a value; nullptr when it takes `x` (and for the codes that take
// every value). Tested in 32-bit reals, as the transformation computes.
const char* transformNeeds(std::int32_t code, float x);

}  // namespace vw
