/*
 * Turns species counts into diversity measures and bootstrap limits. expandSample makes one entry
 * per individual, Resampler draws from those entries and looks up each species' terms in
 * CountTerms, and estimate reduces the replicates of one measure to a mean and two limits placed
 * by limitPositions. DIVERSITY works on counts directly, but shares speciesTerms and
 * accumulateMeasures with the resampling path, so both round alike.
 */
#include "diversity.h"

#include <cmath>

#include "normal_dist.h"

namespace hetresam {

double FACT(double x) {
  const std::int32_t j = vd::toInt(x);
  double sum = 0.0;
  for (std::int32_t k = 0; k < j; ++k) sum += std::log10(x - k);
  return sum;
}

SpeciesTerms speciesTerms(double n, double xtot) {
  SpeciesTerms t;
  // With one individual the divisor is 0, and 0/0 makes the term NaN.
  t.simpson = n * (n - 1.0) / ((xtot - 1.0) * xtot);
  const vd::R4 p = n / xtot;
  t.square = static_cast<double>(p) * p;
  // A count of 0 must stay out, as 0 times the logarithm of 0 is NaN.
  if (p > static_cast<double>(1.0e-8f)) t.shannon = p * std::log10(static_cast<double>(p)) / std::log10(2.0);
  return t;
}

Measures DIVERSITY(std::int32_t nsp, const float* xn) {
  double xtot = 0.0;
  for (std::int32_t i = 0; i < nsp; ++i) xtot += xn[i];
  SpeciesTerms t;
  // The lambda reuses one t, which works because accumulateMeasures adds the terms before it asks
  // for the next species.
  return accumulateMeasures(nsp, xtot, FACT(xtot), [&](std::int32_t i) -> const SpeciesTerms& {
    t = speciesTerms(xn[i], xtot);
    t.fact = FACT(xn[i]);
    return t;
  });
}

Individuals expandSample(const float* x, std::int32_t nsp) {
  Individuals s;
  for (std::int32_t i = 0; i < nsp; ++i) {
    const double c = std::round(static_cast<double>(x[i]));
    if (c > 0.0) s.total += c;  // NaN and counts below one half add no one
  }
  // Reserving must wait for this check, since the total may be infinite.
  if (!s.fits()) return s;
  s.species.reserve(static_cast<std::size_t>(s.total));
  for (std::int32_t i = 0; i < nsp; ++i) {
    const double c = std::round(static_cast<double>(x[i]));
    for (double k = 0; k < c; ++k) s.species.push_back(i + 1);
  }
  return s;
}

CountTerms::CountTerms(std::int32_t t)
    : total_(t), log10_(static_cast<std::size_t>(t) + 1, 0.0), terms_(static_cast<std::size_t>(t) + 1) {
  for (std::int32_t k = 1; k <= t; ++k) log10_[static_cast<std::size_t>(k)] = std::log10(static_cast<double>(k));
  for (std::int32_t n = 0; n <= t; ++n) {
    SpeciesTerms& e = terms_[static_cast<std::size_t>(n)];
    e = speciesTerms(n, total_);
    // A real sum is never below 0, so -1 can mark a missing one.
    e.fact = -1.0;  // summed when first needed
  }
  factTotal_ = factOf(t);
}

// FACT(n) for a whole n: the same logarithms added in the same order.
double CountTerms::factOf(std::int32_t n) const {
  double sum = 0.0;
  for (std::int32_t k = n; k >= 1; --k) sum += log10_[static_cast<std::size_t>(k)];
  return sum;
}

// Only a view of the individuals is kept, so the caller's table must outlive this object.
Resampler::Resampler(std::span<const std::int32_t> individuals, std::int32_t nsp)
    : individuals_(individuals),
      counts_(static_cast<std::size_t>(nsp < 0 ? 0 : nsp) + 1, 0),
      terms_(static_cast<std::int32_t>(individuals.size())) {}

Positions limitPositions(float share, float z) {
  // Taking the size of the bias moves both limits outward: shares 0.4 and 0.6 at z 1.6449 both
  // give positions 79 and 4922.
  const vd::R4 b = std::fabs(static_cast<double>(vd::ZED(share)));
  const vd::R4 d = z + 2.0 * b;
  const vd::R4 q = vd::PROB(d);
  const vd::R4 a = kReps * static_cast<double>(q);
  std::int32_t lower = vd::nint(a);
  if (lower <= 0) lower = 1;       // also a share that gives no number
  if (lower > kReps) lower = kReps;
  return {lower, kReps + 1 - lower};
}

Estimate estimate(std::span<float, kReps> row, float z) {
  double sum = 0.0;
  for (float v : row) sum += v;
  const double mean = sum / 5000.0;
  // Ascending, NaN after every number: a strict order whatever the values.
  auto numbers = std::partition(row.begin(), row.end(), [](float v) { return !std::isnan(v); });
  std::sort(row.begin(), numbers);
  std::int32_t atOrBelow = 0;
  for (float v : row)
    if (static_cast<double>(v) <= mean) ++atOrBelow;
  const vd::R4 share = atOrBelow / 5000.0;
  const Positions p = limitPositions(share, z);
  return {mean, row[static_cast<std::size_t>(p.lower) - 1], row[static_cast<std::size_t>(p.upper) - 1]};
}

}  // namespace hetresam
