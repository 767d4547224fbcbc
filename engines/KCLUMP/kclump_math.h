#pragma once
// Series used by KCLUMP: inverse hyperbolic sine and trigamma.
#include <cmath>

namespace kclump {

// Inverse hyperbolic sine by series: the asymptotic series above 1, the Taylor series
// otherwise (the two meet with a step of about 0.03 at 1).
inline double ARC(double z) {
  if (z > 1.0) {
    const double z2 = z * z, z4 = z2 * z2, z6 = z4 * z2, z8 = z4 * z4, z10 = z8 * z2;
    return std::log(2.0 * z) + 1.0 / (4.0 * z2) - 3.0 / (32.0 * z4) + 15.0 / (288.0 * z6) - 105.0 / (3072.0 * z8) +
           945.0 / (38400.0 * z10);
  }
  const double z3 = z * z * z, z5 = z3 * z * z, z7 = z5 * z * z;
  return z - z3 / 6.0 + 3.0 * z5 / 40.0 - 15.0 * z7 / 336.0;
}

// Trigamma function psi'(z) for z > 0 (0 otherwise). The argument is moved up to 10 or
// more by psi'(z) = psi'(z + 1) + 1/z^2, where the asymptotic series is accurate to
// double precision.
inline double TRI(double z) {
  if (z <= 0.0) return 0.0;
  double shifted = 0.0;
  double w = z;
  while (w < 10.0) {
    shifted += 1.0 / (w * w);
    w += 1.0;
  }
  const double w2 = w * w, w3 = w2 * w, w5 = w3 * w2, w7 = w5 * w2, w9 = w7 * w2, w11 = w9 * w2, w13 = w11 * w2,
               w15 = w13 * w2;
  return shifted + 1.0 / w + 1.0 / (2.0 * w2) + 1.0 / (6.0 * w3) - 1.0 / (30.0 * w5) + 1.0 / (42.0 * w7) -
         1.0 / (30.0 * w9) + 5.0 / (66.0 * w11) - 691.0 / (2730.0 * w13) + 7.0 / (6.0 * w15);
}

}  // namespace kclump
