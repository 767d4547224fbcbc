#pragma once
// The program's own pseudo-random generator: a 32-bit linear congruential generator whose
// whole state is one 32-bit seed.
//
//     vp::Randomize();                  // seed from the clock
//     std::uint32_t k = vp::Random(500);  // a whole number from 0 to 499
//
// Each draw first steps the seed, seed = seed x 134775813 + 1 (mod 2^32), then returns the
// upper 32 bits of the 64-bit product range x seed: a whole number from 0 to range - 1
// (0 for a range of 0). The random number window draws its numbers from it, and the two
// bootstrap windows draw the seed they pass to their engine.
//
// Tests fix what `Randomize` takes with `setSeedSource`, so a run is repeatable.
#include <cstdint>
#include <functional>

namespace vp {

// Seeds the generator from the high-resolution clock (its low 32 bits), or from the seed
// source a test has set.
void Randomize();
// A whole number from 0 to range - 1.
std::uint32_t Random(std::uint32_t range);
std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);
// What `Randomize` takes its seed from; an empty function restores the clock. Returns the
// source in use before.
std::function<std::uint32_t()> setSeedSource(std::function<std::uint32_t()> source);

}  // namespace vp
