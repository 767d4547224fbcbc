#pragma once
// The bootstrap of RESAMEAN: 5000 resamples of the sample with replacement, the mean of
// their means as the estimate, and limits read from the sorted means at percentile
// positions moved outward by the measured bias (the share of means at or below the
// estimate).
//
// The resampling takes its generator as a parameter (anything with `float uniform()`
// giving 0 <= u < 1), so tests can feed it chosen deviates. Nothing is allocated in the
// loop: the caller owns the tables.
#include <array>
#include <cstdint>

#include "real32.h"

namespace vd::resamean {

inline constexpr std::int32_t kMaxSample = 9000;  // extent of X
inline constexpr std::int32_t kResamples = 5000;

// Work tables of one run: the resample means in drawing order and sorted.
struct Tables {
  std::array<float, kResamples> means;
  std::array<float, kResamples> sorted;
};

struct Estimate {
  double ybar = 0.0;  // mean of the resample means
  float lower = 0.0f;
  float upper = 0.0f;
};

// Puts x[0..n-1] into y[0..n-1] in ascending order. Any values, however large; a NaN
// sorts after every number, so the order is always well defined.
void SORT(const float* x, float* y, std::int32_t n);

// The resample means into t.means: for each resample, n observations drawn with
// replacement (observation 1 + int(n u) for each deviate u), summed in 64 bits, the
// mean stored as a 32-bit real. n is 1..kMaxSample. A generator that offers below(n)
// (the bootstrap generator) gives int(n u) directly, in integers.
template <class Generator>
void resampleMeans(const float* x, std::int32_t n, Generator& rng, Tables& t) {
  const double dn = n;
  for (std::int32_t k = 0; k < kResamples; ++k) {
    double sum = 0.0;
    if constexpr (requires { rng.below(1u); }) {
      const auto count = static_cast<std::uint32_t>(n);
      for (std::int32_t j = 0; j < n; ++j) sum += static_cast<double>(x[rng.below(count)]);
    } else {
      const std::int32_t last = n - 1;
      for (std::int32_t j = 0; j < n; ++j) {
        // A deviate below 1 gives 0..n-1; the bounds keep any other deviate in the sample.
        const double pos = dn * static_cast<double>(rng.uniform());
        const std::int32_t r = pos > 0.0 ? (pos < dn ? static_cast<std::int32_t>(pos) : last) : 0;
        sum += static_cast<double>(x[r]);
      }
    }
    t.means[k] = static_cast<float>(sum / dn);
  }
}

// The estimate and the bias-adjusted limits from the resample means in t.means, for the
// normal deviate z of the confidence level. Sorts t.means into t.sorted.
Estimate limitsFromMeans(Tables& t, float z);

// The whole bootstrap for a sample of 3 or more (n at most kMaxSample).
template <class Generator>
Estimate bootstrapMean(const float* x, std::int32_t n, float z, Generator& rng, Tables& t) {
  resampleMeans(x, n, rng, t);
  return limitsFromMeans(t, z);
}

}  // namespace vd::resamean
