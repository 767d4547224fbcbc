#include "deviates.h"

#include <cmath>
#include <cstdint>

#include "checked_math.h"

namespace vd::ltshape {

float SRAND(double& DSEED) { return nextUniform(DSEED); }

void NORMAL(R4* R, double& DSEED) {
  R4 V1, V2, SS;
  for (;;) {
    const R4 U1 = SRAND(DSEED);
    const R4 U2 = SRAND(DSEED);
    V1 = 2.0 * U1 - 1.0;
    V2 = 2.0 * U2 - 1.0;
    SS = V2 * V2 + V1 * V1;
    // SS = 0 needs both uniforms exactly 0.5; its logarithm would be -Inf and both
    // deviates NaN, so such a pair is drawn again like one outside the unit circle.
    if (SS <= 1.0 && SS > 0.0) break;
  }
  const double f = std::pow(-2.0 * std::log(SS) / SS, 0.5);
  R[0] = V1 * f;
  R[1] = V2 * f;
}

namespace {
// The constants of the generator are 32-bit reals.
constexpr double kVarFactor = 1.63299f;
constexpr double kWidthFactor = 2.44949f;
constexpr double kTailShare = 0.00957227f;
constexpr double kTailConst = 3.720328f;
}  // namespace

void RANGAM(R4& GAMMA, float AVAL, double& DSEED) {
  const double a = AVAL;
  if (a < 1.0) {
    // Rejection for shapes below one: a power law near zero, an exponential tail.
    const double e = std::exp(1.0);
    const R4 B = (e + a) / e;
    for (;;) {
      const R4 U = SRAND(DSEED);
      const R4 P = B * U;
      if (P <= 1.0) {
        GAMMA = std::pow(double(P), 1.0 / a);
        const R4 U2 = SRAND(DSEED);
        if (U2 <= std::exp(-GAMMA)) return;
      } else {
        // B - P is 0 when the uniform is exactly 1: the logarithm is then -Inf,
        // GAMMA +Inf, and the proposal is rejected below.
        GAMMA = -vd::clog((B - P) / a);
        const R4 U2 = SRAND(DSEED);
        if (U2 <= std::pow(double(GAMMA), a - 1.0)) return;
      }
    }
  }
  if (a == 1.0) {
    GAMMA = -std::log(double(SRAND(DSEED)));
    return;
  }
  if (a <= 3.0) {
    // Rejection from an exponential of mean a.
    R4 Y;
    for (;;) {
      Y = -std::log(double(SRAND(DSEED)));
      const R4 U = SRAND(DSEED);
      if (U <= std::pow(Y / std::exp(1.0 + Y), a - 1.0)) break;
    }
    GAMMA = a * Y;
    return;
  }
  // Shapes above three: normal proposal with quick acceptance and an exponential tail.
  const R4 MU = a - 1.0;
  const R4 V = std::pow(a, 0.5);
  const R4 SIGSQ = a + kVarFactor * V;
  const R4 SIG = std::pow(double(SIGSQ), 0.5);
  const R4 W = SIGSQ / MU;
  const R4 D = kWidthFactor * SIG;
  const R4 B = MU + D;
  R4 R[2];
  for (;;) {
    R4 U = SRAND(DSEED);
    if (U >= kTailShare) {
      NORMAL(R, DSEED);
      const R4 Z = R[0];
      GAMMA = Z * SIG + MU;
      if (GAMMA < 0.0 || GAMMA > B) continue;
      U = SRAND(DSEED);
      const R4 T = Z * Z / 2.0;
      if (Z < 0.0) {
        if (U <= 1.0 - T * (W * (1.0 - 2.0 * Z / V) - 1.0)) return;
      } else {
        if (U <= 1.0 - T * (W - 1.0)) return;
      }
      if (std::log(double(U)) <= MU * (1.0 + vd::clog(GAMMA / MU)) - GAMMA + T) return;
      continue;
    }
    // Exponential tail beyond B.
    U = SRAND(DSEED);
    const R4 S = -std::log(double(U));
    GAMMA = (S / D + 1.0) * B;
    U = SRAND(DSEED);
    if (std::log(double(U)) <=
        MU * (2.0 + vd::clog(GAMMA / MU) - GAMMA / B) + kTailConst - B - vd::clog(D * SIG / B))
      return;
  }
}

}  // namespace vd::ltshape
