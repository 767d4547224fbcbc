#pragma once
// The computations of the diversity bootstrap: the five measures of a table of counts,
// the expansion of a sample into individuals, the resampling of those individuals and the
// bias-adjusted limit positions.
//
// Measures, in report order: 1 Simpson's 1-D, 2 the reciprocal 1/D (from the squared
// proportions), 3 Shannon-Wiener H' in bits, 4 N1 = 2^H', the number of equally common
// species, 5 Brillouin's H in bits.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "real32.h"

namespace hetresam {

inline constexpr std::int32_t kMaxIndividuals = 20000;  // extent of the individual and count tables
inline constexpr int kReps = 5000;                       // resamples per run
inline constexpr int kMeasures = 5;

using Measures = std::array<float, kMeasures>;

// Base-10 logarithm of x!: log10(x) + log10(x - 1) + ... over the integer part of x,
// summed in that order in double; 0 below 1.
double FACT(double x);

// What one species with count n adds to the sums of DIVERSITY, for a table of total xtot.
struct SpeciesTerms {
  double simpson = 0;  // n (n - 1) / ((xtot - 1) xtot)
  double square = 0;   // p^2, p = n / xtot rounded to 32 bits
  double shannon = 0;  // p log2 p for p above 1.0E-8, else 0
  double fact = 0;     // FACT(n)
};
// The terms of a count n but FACT(n), which is left 0.
SpeciesTerms speciesTerms(double n, double xtot);

// The measures from the terms of species 1..nsp, in species order, with the sums held as
// 32-bit reals. `termsOf(i)` gives the terms of species i (0-based).
template <class TermsOf>
Measures accumulateMeasures(std::int32_t nsp, double xtot, double factTotal, TermsOf&& termsOf) {
  vd::R4 d, squares, shannon, logFactorials;
  for (std::int32_t i = 0; i < nsp; ++i) {
    const SpeciesTerms& t = termsOf(i);
    d += t.simpson;
    squares += t.square;
    shannon += t.shannon;
    logFactorials += t.fact;
  }
  const vd::R4 p = 1.0 - d;
  const vd::R4 p9 = 1.0 / squares;
  const vd::R4 pa = -static_cast<double>(shannon);
  const vd::R4 p9a = std::pow(2.0, static_cast<double>(pa));
  const vd::R4 hbr = (factTotal - logFactorials) * static_cast<double>(3.321928f) / xtot;
  return {p.value(), p9.value(), pa.value(), p9a.value(), hbr.value()};
}

// The five measures of the counts xn[0..nsp-1].
Measures DIVERSITY(std::int32_t nsp, const float* xn);

// The sample as individuals: entry j holds the species number (from 1) of individual j.
struct Individuals {
  std::vector<std::int32_t> species;
  double total = 0;     // sum of the rounded counts (more than the table holds when too big)
  bool fits() const { return total <= kMaxIndividuals; }
};
// Counts x[0..nsp-1] rounded half away from zero; a count that rounds to 0 or below, or is
// not a number, adds no individual. The table is filled only when the total fits.
Individuals expandSample(const float* x, std::int32_t nsp);

// The terms of every count a resample of total t can hold, built once per run. A
// resample always totals t, so a species' terms depend on its count alone. FACT(n) of a
// count is summed the first time the count occurs (from a table of log10 built here), so
// no more is summed than the counts that occur need.
class CountTerms {
 public:
  explicit CountTerms(std::int32_t t);
  const SpeciesTerms& of(std::int32_t n) {
    SpeciesTerms& e = terms_[static_cast<std::size_t>(n)];
    if (e.fact < 0.0) e.fact = factOf(n);  // first time this count occurs
    return e;
  }
  double total() const { return total_; }
  double factTotal() const { return factTotal_; }

 private:
  double factOf(std::int32_t n) const;
  double total_;
  std::vector<double> log10_;          // log10_[k] = log10(k), k = 1..t
  std::vector<SpeciesTerms> terms_;    // by count 0..t; fact < 0 until first needed
  double factTotal_;
};

// One run's resampling: the sample's individuals and the count table of a resample.
// Allocates once; drawing a resample allocates nothing.
class Resampler {
 public:
  Resampler(std::span<const std::int32_t> individuals, std::int32_t nsp);

  // One resample drawn with replacement: T deviates u from `rng` (0 <= u < 1), individual
  // 1 + int(T u) each, and the five measures of the species counts drawn, over species
  // 1 to the largest species number drawn.
  template <class Rng>
  Measures draw(Rng& rng) {
    std::fill(counts_.begin(), counts_.end(), 0);
    const std::int32_t t = static_cast<std::int32_t>(individuals_.size());
    const double tt = t;
    std::int32_t jsp = 0;
    for (std::int32_t j = 0; j < t; ++j) {
      std::int32_t r = vd::toInt(tt * rng.uniform());
      if (r < 0) r = 0;
      if (r >= t) r = t - 1;  // only a generator outside [0, 1) gets here
      const std::int32_t s = individuals_[static_cast<std::size_t>(r)];
      ++counts_[static_cast<std::size_t>(s)];
      if (s > jsp) jsp = s;
    }
    return accumulateMeasures(jsp, terms_.total(), terms_.factTotal(), [this](std::int32_t i) -> const SpeciesTerms& {
      return terms_.of(counts_[static_cast<std::size_t>(i) + 1]);
    });
  }

 private:
  std::span<const std::int32_t> individuals_;
  std::vector<std::int32_t> counts_;  // by species number 0..nsp (0 unused)
  CountTerms terms_;
};

// The replicate values of one measure.
using Replicates = std::array<std::array<float, kReps>, kMeasures>;

// Fills the replicate table with kReps resamples from `rng`.
template <class Rng>
void resampleAll(Resampler& resampler, Rng& rng, Replicates& y) {
  for (int k = 0; k < kReps; ++k) {
    const Measures m = resampler.draw(rng);
    for (int i = 0; i < kMeasures; ++i) y[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = m[static_cast<std::size_t>(i)];
  }
}

// Positions (1-based) in the sorted replicates of the lower and upper limit for a share
// of replicates at or below their mean, at the normal deviate z of the level: the
// percentile positions of the level moved outward by the measured bias.
struct Positions {
  std::int32_t lower, upper;
};
Positions limitPositions(float share, float z);

// Mean, lower and upper limit of one measure. Sorts `row` ascending (NaN last).
struct Estimate {
  double mean;
  float lower, upper;
};
Estimate estimate(std::span<float, kReps> row, float z);

}  // namespace hetresam
