#pragma once
// Shared statistical routines of the engines. All pure: they read their arguments and
// their constant tables only.
#include <cstdint>

#include "common_api.h"

namespace vd {

// Two-sided critical value of Student's t for ndf degrees of freedom at the confidence
// code np (2: 95 %, 3: 99 %, any other: 90 %); 0 when ndf is 0 or less.
VD_COMMON_API float TEA2(std::int32_t ndf, std::int32_t np);

// The same for methods whose degrees of freedom can come out negative (no data at all):
// NaN for ndf below 0, so the limits that use it are NaN rather than a false 0.
VD_COMMON_API float TEA2OrNaN(std::int32_t ndf, std::int32_t np);

// Upper-tail probability of a chi-square value x65 with n1 degrees of freedom, by the
// cube-root normal approximation (its jump at x65 = n1 included).
VD_COMMON_API float PCHI(float x65, std::int32_t n1);

// Lower and upper chi-square quantiles enclosing the central 90, 95 or 99 per cent.
VD_COMMON_API void CHINEW(std::int32_t ndf, std::int32_t np, float& chilow, float& chihigh);

// Poisson confidence limits of the mean for an observed count m (m is not changed).
VD_COMMON_API void POISSO3(const std::int32_t& m, float& xlow, float& xhigh, std::int32_t ip);

}  // namespace vd
