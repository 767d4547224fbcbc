#pragma once
// The two routines of the dispersion-indices engine besides its entry: the chi-square
// quantile by Goldstein's polynomials and the standardized Morisita coefficient built on
// it.
#include <cstdint>

#include "real32.h"

namespace vd::spreadix {

// Chi-square quantile for n degrees of freedom at the lower-tail probability p, for
// p = 0.025 or 0.975 (Goldstein, Comm. ACM Algorithm 451, with the normal deviate fixed
// at -1.96 or +1.96):
//   n >= 3: R^3 n, R from the small-n polynomial for n < 9 and the large-n one from 9 on;
//   n = 2:  -2 ln p;
//   n <= 1: 2.24 squared, 5.0176, for either probability.
// Any other probability has no deviate here: NaN.
float CHI(std::int32_t n, float p);

// Standardized Morisita coefficient (Eqs. 4.30 to 4.33) of xn quadrats holding sx
// individuals with Morisita's index xmor, against CHI's quantiles for xn - 1 degrees of
// freedom. xip is 0 when the coefficient cannot be had (the error block then goes to
// standard output).
void GILL(const R4& xn, const R4& sx, const R4& xmor, R4& xip);

}  // namespace vd::spreadix
