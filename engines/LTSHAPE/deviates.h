#pragma once
// Random deviates of the confidence-limit simulation. Every generator advances the one
// seed the engine entry owns; a run starts it at 140265 so identical input gives
// identical simulated surveys.
#include <cstdint>

#include "real32.h"

namespace vd::ltshape {

// Next uniform deviate in (0, 1] of the multiplicative congruential sequence
// x <- 16807 x mod (2^31 - 1), computed exactly in 64-bit reals. Advances DSEED.
float SRAND(double& DSEED);

// SRAND for the loops that draw many deviates: the same sequence, bit for bit. The seed
// always holds a whole number from 1 to 2^31 - 2, so the product is formed in 64-bit
// integers (the same values as splitting it into 16-bit and 15-bit parts in 64-bit
// reals) and reduced modulo the Mersenne prime 2^31 - 1 by folding its high bits onto
// its low ones.
inline float nextUniform(double& DSEED) {
  constexpr std::int64_t A = 16807;
  constexpr std::int64_t P = 2147483647;
  std::int64_t x = static_cast<std::int64_t>(vd::toInt(DSEED)) * A;
  if (x >= 0) {
    x = (x & P) + (x >> 31);
    if (x >= P) x -= P;
  } else {
    x = x % P + P;  // only for a seed that is not a whole positive number
    if (x >= P) x -= P;
  }
  DSEED = static_cast<double>(x);
  return static_cast<float>(4.656612875E-10 * DSEED);
}

// nextUniform for a loop that draws many uniforms from a seed seedSkippable accepts (a
// whole number from 0 to 2^31 - 2): the same uniforms and the same seed at the end, the
// seed kept as a whole number between draws instead of being turned into a real and
// back at each.
class UniformRun {
 public:
  explicit UniformRun(double DSEED) : x_(static_cast<std::int64_t>(DSEED)) {}
  float next() {
    constexpr std::int64_t A = 16807;
    constexpr std::int64_t P = 2147483647;
    std::int64_t x = x_ * A;
    x = (x & P) + (x >> 31);
    if (x >= P) x -= P;
    x_ = x;
    return static_cast<float>(4.656612875E-10 * static_cast<double>(x));
  }
  double seed() const { return static_cast<double>(x_); }

 private:
  std::int64_t x_;
};

// The seed after n more uniforms of the sequence, found at once (x times 16807^n modulo
// 2^31 - 1, by repeated squaring in exact 64-bit integers): the seed that n calls of
// nextUniform would leave. Only for a seed holding a whole number from 0 to 2^31 - 2
// (see seedSkippable).
inline bool seedSkippable(double DSEED) {
  return DSEED >= 0.0 && DSEED < 2147483647.0 && DSEED == static_cast<double>(static_cast<std::int64_t>(DSEED));
}
inline double skipUniforms(double DSEED, std::int64_t n) {
  constexpr std::uint64_t P = 2147483647;
  std::uint64_t a = 16807, r = 1;
  for (; n > 0; n >>= 1) {
    if (n & 1) r = r * a % P;
    a = a * a % P;
  }
  return static_cast<double>(r * static_cast<std::uint64_t>(DSEED) % P);
}

// Two independent standard normal deviates (polar method) into R[0], R[1].
void NORMAL(R4* R, double& DSEED);

// One gamma deviate of shape AVAL (> 0) and scale 1.
void RANGAM(R4& GAMMA, float AVAL, double& DSEED);

}  // namespace vd::ltshape
