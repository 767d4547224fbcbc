/*
 * Approximates the normal distribution both ways, from an upper tail probability to its deviate
 * and from a deviate to its tail, rounding intermediate steps to 32 bits.
 */
#include "normal_dist.h"

#include <cmath>

#include "real32.h"

namespace vd {

// Meant for 0 < p <= 0.5: p = 0.025 gives a = 1600, t of about 2.716 and z of about 1.960.
float ZED(float p) {
  const double pp = p;
  R4 a = 1.0 / (pp * pp);
  R4 b = std::log(static_cast<double>(a));
  R4 t = std::sqrt(static_cast<double>(b));
  const double tt = t;
  R4 z = tt - (static_cast<double>(2.515517f) + static_cast<double>(0.802853f) * tt + static_cast<double>(0.010328f) * tt * tt) /
                  (1.0 + static_cast<double>(1.432788f) * tt + static_cast<double>(0.189269f) * tt * tt +
                   static_cast<double>(0.001308f) * tt * tt * tt);
  return z.value();
}

// The sign of x is dropped, so -1.96 and 1.96 both give about 0.025, the area of one tail.
float PROB(float x) {
  R4 z = std::fabs(static_cast<double>(x));
  R4 e = -(static_cast<double>(z) * z) / 2.0;
  R4 f = static_cast<double>(0.3989423f) * std::exp(static_cast<double>(e));
  R4 w = 1.0 / (1.0 + static_cast<double>(0.2316419f) * z);
  const double ww = w;
  R4 r = static_cast<double>(f) * ww *
         ((((static_cast<double>(1.330274f) * ww - static_cast<double>(1.821256f)) * ww + static_cast<double>(1.781478f)) * ww -
           static_cast<double>(0.3565638f)) * ww +
          static_cast<double>(0.3193815f));
  return r.value();
}

}  // namespace vd
