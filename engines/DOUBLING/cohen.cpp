/*
 * Interpolates theta linearly in a table indexed by gamma, and turns a tail probability into the
 * normal share below z.
 */
#include "cohen.h"

#include "normal_dist.h"
#include "real32.h"

namespace doubling {

float THETA(float gamma) {
  if (gamma < 0.05f) return 0.0f;
  // Gamma 0.0525 gives u = 3.5, so k = 3 and theta lies midway between kTheta[2] and kTheta[3].
  const float u = 1000.0f * (gamma - 0.049f);
  const int k = vd::toInt(u);
  if (k < 1 || k > kThetaRows - 1) return 0.0f;
  const float f = u - static_cast<float>(k);
  const double lo = kTheta[k - 1], hi = kTheta[k];
  return vd::R4(lo + (hi - lo) * f).value();
}

float PROB(float z) {
  // The common routine gives the tail beyond |z|.
  const double q = vd::PROB(z);
  return z > 0.0f ? vd::R4(1.0 - q).value() : static_cast<float>(q);
}

}  // namespace doubling
