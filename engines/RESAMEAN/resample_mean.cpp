#include "resample_mean.h"

#include <algorithm>
#include <cmath>

#include "normal_dist.h"

namespace vd::resamean {

void SORT(const float* x, float* y, std::int32_t n) {
  if (n <= 0) return;
  std::copy(x, x + n, y);
  // NaN last: a plain < on data holding NaN is no ordering at all.
  std::sort(y, y + n, [](float a, float b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
}

Estimate limitsFromMeans(Tables& t, float z) {
  Estimate e;
  double sum = 0.0;
  for (float m : t.means) sum += m;
  e.ybar = sum / static_cast<double>(kResamples);

  SORT(t.means.data(), t.sorted.data(), kResamples);

  // The share of means at or below the estimate measures the bias.
  std::int32_t atOrBelow = 0;
  for (float m : t.means) atOrBelow += static_cast<double>(m) <= e.ybar ? 1 : 0;
  const R4 share = atOrBelow / static_cast<double>(kResamples);

  // Both percentile positions move outward by the same amount; a share of one half
  // leaves them where they are.
  const R4 b = std::fabs(static_cast<double>(ZED(share.value())));
  const R4 d = static_cast<double>(z) + 2.0 * b;
  const float q = PROB(d.value());
  const R4 a = static_cast<double>(kResamples) * q;
  // Half away from zero; NaN (from NaN data) gives 0 and so position 1.
  std::int32_t pos = vd::toInt(std::round(static_cast<double>(a)));
  pos = std::clamp(pos, 1, kResamples);
  e.lower = t.sorted[pos - 1];
  e.upper = t.sorted[kResamples - pos];
  return e;
}

}  // namespace vd::resamean
