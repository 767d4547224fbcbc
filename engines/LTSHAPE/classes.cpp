/*
 * Sorts raw distances into equal-width classes by truncated quotient, and tests whether a step is
 * usable for such a division.
 */
#include "classes.h"

#include <cmath>

namespace vd::ltshape {

bool usableStep(float step) { return step > 0.0f && std::isnormal(step); }

void FRQCY(std::int32_t NALL, float STEP, std::int32_t NOC, const float* DIST, R4* FQ) {
  if (NOC < 1) return;
  for (std::int32_t i = 0; i < NOC; ++i) FQ[i] = 0.0;
  for (std::int32_t j = 0; j < NALL; ++j) {
    // With STEP 2.5 and NOC 4, a distance of 5.0 goes to class 3, and 10.0 would be class 5 but is
    // held to 4.
    const std::int32_t i = vd::toIndex(double(DIST[j]) / double(STEP), 1, 1, NOC);
    FQ[i - 1] = FQ[i - 1] + 1.0;
  }
}

}  // namespace vd::ltshape
