#pragma once
// The distance classes: NOC classes of width STEP = BOUND / NOC, class i covering
// (i - 1) x STEP up to, not including, i x STEP, the last one also taking BOUND.
#include <cstdint>

#include "real32.h"

namespace vd::ltshape {

// True when a step stored in 32 bits (the class width, or the step of the density grid
// of the limit search) still divides its range into equal parts: a positive normal
// number. A step of 0, one that is not finite, and a subnormal one (fewer than 24
// significant bits, so that its multiples no longer add up to the range) do not.
bool usableStep(float step);

// Counts the NALL raw distances into FQ(1..NOC): DIST(j) goes to class
// INT(DIST(j) / STEP) + 1, the quotient of the two 32-bit values truncated as it stands.
// A class beyond NOC (a distance equal to BOUND) is class NOC; a negative quotient, or
// one that is not a number (0 / 0), is class 1. Every distance is counted, so the counts
// add up to NALL whatever STEP is. FQ(NOC + 1..) is not touched.
void FRQCY(std::int32_t NALL, float STEP, std::int32_t NOC, const float* DIST, R4* FQ);

}  // namespace vd::ltshape
