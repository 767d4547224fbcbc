/*
 * Computes the Clark and Evans and the Thompson statistics from a sum of distances and a sum of
 * squares. The overloads form a chain: one picks raw or summed input, one adds up raw distances,
 * and the first does the arithmetic for both.
 */
#include "nearest_neighbour.h"

#include "checked_math.h"
#include "engine_frame.h"

namespace vd {

// Four individuals in area 16 with distances adding up to 6 give rho = 0.25, re = 1, ra = 1.5, sr
// = 0.26136 and zed of about 1.91, short of the 1.96 limit.
NearestNeighbourTests nearestNeighbourTests(double area, double xn, double sum, double ss) {
  NearestNeighbourTests t;
  t.sum = sum;
  t.ss = ss;
  t.rho = xn / area;
  t.re = 0.5 / csqrt(t.rho);
  t.ra = t.sum / xn;
  t.sr = 0.26136f / csqrt(xn * t.rho);
  t.zed = (t.ra - t.re) / t.sr;
  t.rr = t.ra / t.re;
  t.tt = 6.28318f * t.rho * t.ss;
  t.idf = toInt(2.0 * xn);
  t.zed2 = csqrt(2.0 * t.tt) - csqrt(4.0 * xn - 1.0);
  return t;
}

NearestNeighbourTests nearestNeighbourTests(double area, double xn, const float* d, std::int32_t count) {
  R4 sum, ss;
  for (std::int32_t i = 0; i < count; ++i) {
    const double x = d[i];
    if (x < 0.0) break;
    sum += x;
    ss += x * x;
  }
  return nearestNeighbourTests(area, xn, sum, ss);
}

NearestNeighbourTests nearestNeighbourTests(bool raw, double area, double xn, const float* d, std::int32_t extent,
                                            float& sum, float& ss) {
  if (!raw) return nearestNeighbourTests(area, xn, sum, ss);
  // Only the loop count is rounded and bounded; the formulas still get xn as passed. sum and ss
  // are overwritten in this branch alone.
  const NearestNeighbourTests t = nearestNeighbourTests(area, xn, d, boundedCount(nint(xn), extent));
  sum = t.sum.value();
  ss = t.ss.value();
  return t;
}

Pattern patternAt5Percent(double z) {
  // 32-bit constants, as the z values they are compared with.
  if (z <= -1.96f) return Pattern::Clumped;
  if (z >= 1.96f) return Pattern::Regular;
  return Pattern::Random;
}

const char* patternVerdictLayout(double z) {
  static constexpr const char* kVerdict[3] = {
      "(3X,'Significantly low Z-value at 5% level, suggests ','CLUMPED pattern')",
      "(3X,'Significantly high Z-value at 5% level, suggests ','REGULAR pattern')",
      "(3X,'Z-value not significant at 5% level, suggests ','RANDOM pattern')",
  };
  // The enum values of Pattern index this table, so the two must keep the same order.
  return kVerdict[static_cast<int>(patternAt5Percent(z))];
}

}  // namespace vd
