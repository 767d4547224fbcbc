#pragma once
// The numeric environment of the engines.
//
// Engines evaluate every expression in double precision and round to 32 bits only where
// a value is stored in a 32-bit variable. Plain `float` arithmetic in C++ computes in
// float, which gives different digits, so a stored 32-bit value is an `R4`: it converts
// to double whenever it is read, and rounds to the nearest float when it is assigned.
//
//     R4 pee = r / c;          // r / c in double, rounded on store
//     double xn = (xm + 1) * (c + 1) / (r + 1) - 1;   // all in double
#include <cmath>
#include <cstdint>
#include <limits>

#include "common_api.h"

namespace vd {

class R4 {
 public:
  constexpr R4() = default;
  constexpr R4(double v) : v_(static_cast<float>(v)) {}  // NOLINT: rounds on store, by design
  constexpr operator double() const { return v_; }        // NOLINT: every read is a double

  R4& operator+=(double d) { v_ = static_cast<float>(static_cast<double>(v_) + d); return *this; }
  R4& operator-=(double d) { v_ = static_cast<float>(static_cast<double>(v_) - d); return *this; }
  R4& operator*=(double d) { v_ = static_cast<float>(static_cast<double>(v_) * d); return *this; }
  R4& operator/=(double d) { v_ = static_cast<float>(static_cast<double>(v_) / d); return *this; }

  float value() const { return v_; }
  float* ptr() { return &v_; }
  const float* ptr() const { return &v_; }

 private:
  float v_ = 0.0f;
};
static_assert(sizeof(R4) == sizeof(float), "R4 must overlay a 32-bit real");

// Real to 32-bit integer: truncates toward zero. Defined for every input: NaN gives 0,
// values beyond the 32-bit range (infinities included) saturate.
constexpr std::int32_t toInt(double x) {
  if (x != x) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

// Real to the nearest 32-bit integer, halves away from zero (NINT); as defined for every
// input as toInt.
inline std::int32_t nint(double x) { return toInt(std::round(x)); }

// A position in an array from a real, INT(x) + offset: truncated by toInt, the offset
// added in 64 bits (a saturated quotient plus one cannot wrap round), then held within
// lo..hi. So a quotient that is not a number gives INT = 0, one below the range lo and
// one beyond it (an infinite one included) hi.
constexpr std::int32_t toIndex(double x, std::int32_t offset, std::int32_t lo, std::int32_t hi) {
  const std::int64_t i = std::int64_t{toInt(x)} + offset;
  return i < lo ? lo : i > hi ? hi : static_cast<std::int32_t>(i);
}

// True when x equals twice its integer part (an "even" number of degrees of freedom).
inline bool isEven(double x) { return x == 2.0 * std::trunc(x / 2.0); }

}  // namespace vd
