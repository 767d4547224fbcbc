#pragma once
// Standardized Morisita coefficient Ip (Eqs. 4.30 to 4.33), shared by the engines that
// report it next to Morisita's index of dispersion. Each engine brings its own 2.5 % and
// 97.5 % chi-square quantiles for n - 1 degrees of freedom.
#include "common_api.h"

namespace vd {

// Ip for n quadrats (xn) holding sx individuals in all, with Morisita's index xmor, from
// the lower and upper chi-square quantiles chiLow and chiHigh. The uniform index is
// Mu = (chiLow - n + sx) / (sx - 1), the clumped index Mc = (chiHigh - n + sx) / (sx - 1),
// both held in 32 bits; the first case that holds decides:
//   xmor > 1, xmor >= Mc:   0.5 + 0.5 (xmor - Mc) / (n - Mc)
//   xmor > 1, xmor <  Mc:   0.5 (xmor - 1) / (Mc - 1)
//   xmor <= 1, xmor >= Mu: -0.5 (xmor - 1) / (Mu - 1)
//   xmor <= 1, xmor <  Mu: -0.5 + 0.5 (xmor - Mu) / Mu
// When none holds (the index or a bound is not a number: fewer than two individuals, no
// quadrats) the coefficient cannot be had: the error block goes to standard output, not
// to the report, and the result is 0.
VD_COMMON_API float standardizedMorisita(double xn, double sx, double xmor, double chiLow, double chiHigh);

}  // namespace vd
