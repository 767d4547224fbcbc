#pragma once
// The uniform generator of the bootstrap engines: PCG32 (M. E. O'Neill, "PCG: A Family of
// Simple Fast Space-Efficient Statistically Good Algorithms for Random Number Generation",
// 2014; the XSH RR output on a 64-bit LCG), restarted from a 32-bit seed. Every seed is
// valid, 0 and negatives included: SplitMix64 (Steele, Lea and Flood 2014) spreads the seed
// over the 64-bit state. Same seed, same sequence.
#include <cstdint>

namespace vd {

class UniformRng {
 public:
  explicit UniformRng(std::int32_t seed) { restart(seed); }

  void restart(std::int32_t seed) {
    std::uint64_t s = static_cast<std::uint32_t>(seed);
    seed64(splitMix64(s), kStream);
  }

  // The generator as published: initial state and stream selector (pcg32_srandom_r).
  void seed64(std::uint64_t initstate, std::uint64_t initseq) {
    state_ = 0;
    inc_ = (initseq << 1u) | 1u;
    next32();
    state_ += initstate;
    next32();
  }

  std::uint32_t next32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // A deviate 0 <= u < 1 as a 32-bit real: the top 24 bits of an output times 2^-24, so
  // every value is exact in 32 bits and never rounds up to 1.
  float uniform() { return static_cast<float>(next32() >> 8) * (1.0f / 16777216.0f); }

  // The index int(n u), 0..n-1, that the next deviate u = uniform() selects among n
  // items, from the same output in integer arithmetic: u is k 2^-24 exactly, so the
  // integer part of n u is (n k) >> 24. Draws the same output as uniform().
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>((std::uint64_t{next32() >> 8} * n) >> 24); }

 private:
  static constexpr std::uint64_t kStream = 54u;

  static std::uint64_t splitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
  }

  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace vd
