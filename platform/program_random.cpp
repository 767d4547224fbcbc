/*
 * Holds one seed shared by all callers, starting at 0; Randomize and SetRandSeed replace it and
 * each draw advances it, so equal seeds give equal sequences.
 */
#include "program_random.h"

#include <chrono>
#include <utility>

namespace vp {

namespace {

std::uint32_t seed = 0;
std::function<std::uint32_t()> seedSource;

std::uint32_t clockSeed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks));
}

}  // namespace

void Randomize() { seed = seedSource ? seedSource() : clockSeed(); }

std::uint32_t Random(std::uint32_t range) {
  seed = seed * 134775813u + 1u;  // unsigned: wraps modulo 2^32
  // The range is widened before multiplying to keep the upper bits: range 500 with seed 2147483648
  // gives 250.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(range) * seed) >> 32);
}

std::uint32_t RandSeed() { return seed; }

void SetRandSeed(std::uint32_t s) { seed = s; }

std::function<std::uint32_t()> setSeedSource(std::function<std::uint32_t()> source) {
  return std::exchange(seedSource, std::move(source));
}

}  // namespace vp
