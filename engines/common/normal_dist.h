#pragma once
// Standard normal helpers of the bootstrap engines: ZED turns a share of replicates into a
// deviate, PROB a deviate back into an upper-tail probability. Both follow their published
// approximations step by step, rounding each named intermediate to 32 bits.
#include "common_api.h"

namespace vd {

// The normal deviate whose upper-tail probability is p (0 < p <= 1), by the rational
// approximation of Abramowitz and Stegun 26.2.23. No reflection about 0.5: above it the
// value is negative and less close; callers use its magnitude.
VD_COMMON_API float ZED(float p);

// The probability that a standard normal variable exceeds |x|, by the polynomial of
// Abramowitz and Stegun 26.2.17.
VD_COMMON_API float PROB(float x);

}  // namespace vd
