/*
 * Computes the two chi-square quantiles that bound a random pattern and turns them into the
 * standardized Morisita coefficient. GILL derives the degrees of freedom from the number of
 * quadrats, asks CHI for the 0.025 and 0.975 quantiles, and passes both to standardizedMorisita
 * with the index. CHI picks a polynomial or closed form by degrees of freedom, and takes its
 * normal deviate from a fixed pair, not from a general inverse. No state is kept between calls.
 */
#include "dispersion.h"

#include <cmath>
#include <limits>

#include "morisita.h"

namespace vd::spreadix {

namespace {

// The published coefficients, C1 to C21 (small n) and A1 to A19 (large n).
constexpr float C[22] = {0.0f,          1.565326E-3f,  1.060438E-3f, -6.950356E-3f, -1.323293E-2f, 2.277679E-2f,
                         -8.986007E-3f, -1.513904E-2f, 2.530010E-3f, -1.450117E-3f, 5.169654E-3f,  -1.153761E-2f,
                         1.128186E-2f,  2.607083E-2f,  -0.2237368f,  9.780499E-5f,  -8.426812E-4f, 3.125580E-3f,
                         -8.553069E-3f, 1.348028E-4f,  0.4713941f,   1.0000886f};
// Entry 0 of both tables is padding, so that subscripts match the published numbering.
constexpr float A[20] = {0.0f,          1.264616E-2f, -1.425296E-2f, 1.400483E-2f,  -5.886090E-3f,
                         -1.091214E-2f, -2.304527E-2f, 3.135411E-3f, -2.728484E-4f, -9.699681E-3f,
                         1.316872E-2f,  2.618914E-2f,  -0.2222222f,  5.406674E-5f,  3.483789E-5f,
                         -7.274761E-4f, 3.292181E-3f,  -8.729713E-3f, 0.4714045f,   1.0f};

// The fixed deviate for the two probabilities (the lower one negative); 0 for any other.
double deviate(double p, float magnitude) {
  // A window, not equality: 0.025f widened to double is not exactly 0.025.
  if (p > 0.024 && p < 0.026) return -magnitude;
  if (p > 0.974 && p < 0.976) return magnitude;
  return 0.0;
}

}  // namespace

float CHI(std::int32_t n, float p) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  if (n >= 3) {
    const R4 x = deviate(p, 1.96f);
    if (x == 0.0) return kNaN;
    const R4 f = 1.0 / static_cast<double>(n);
    const R4 t = x * std::sqrt(static_cast<double>(f));
    R4 r;
    // 4 * 1.96 = 7.84 is cut to 7, so n from 3 to 8 takes this branch and 9 upward the other.
    if (n < 2 + toInt(4.0 * std::fabs(static_cast<double>(x)))) {
      const double p1 = ((((((C[1] * t + C[2]) * t + C[3]) * t + C[4]) * t + C[5]) * t + C[6]) * t + C[7]);
      const double p2 = (((((C[8] + C[9] * t) * t + C[10]) * t + C[11]) * t + C[12]) * t + C[13]) * t + C[14];
      const double p3 = (((((C[15] * t + C[16]) * t + C[17]) * t + C[18]) * t + C[19]) * t + C[20]) * t + C[21];
      r = (p1 * f + p2) * f + p3;
    } else {
      const double q1 = A[1] + A[2] * t;
      const double q2 = ((A[3] + A[4] * t) * t + A[5]) * t + A[6];
      const double q3 = ((((A[7] + A[8] * t) * t + A[9]) * t + A[10]) * t + A[11]) * t + A[12];
      const double q4 = ((((A[13] * t + A[14]) * t + A[15]) * t + A[16]) * t + A[17]) * t * t;
      r = ((q1 * f + q2) * f + q3) * f + (q4 + A[18]) * t + A[19];
    }
    // r approximates the cube root of quantile / n, hence the cube times n.
    return R4(static_cast<double>(r) * r * r * n).value();
  }
  // Two degrees of freedom: -2 ln p, so the 0.025 quantile comes out the large one.
  if (n == 2) return R4(-2.0 * std::log(static_cast<double>(p))).value();
  // Squaring drops the sign, so both probabilities give 5.0176; zero or negative n also ends here.
  const R4 x = deviate(p, 2.24f);
  if (x == 0.0) return kNaN;
  return R4(static_cast<double>(x) * x).value();
}

void GILL(const R4& xn, const R4& sx, const R4& xmor, R4& xip) {
  xip = 0.0;
  const std::int32_t df = toInt(xn - 1.0);
  const float chiLow = CHI(df, 0.025f);
  const float chiHigh = CHI(df, 0.975f);
  xip = standardizedMorisita(xn, sx, xmor, chiLow, chiHigh);
}

}  // namespace vd::spreadix
