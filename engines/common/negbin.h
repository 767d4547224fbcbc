#pragma once
// Expected frequencies of a negative binomial distribution, shared by KCLUMP and KEXPECT.
#include <cstdint>

#include "common_api.h"

namespace vd {

// Expected negative binomial frequencies of `ncl` classes for `n` quadrats with mean
// `xbar` and exponent `k`: fn[i] for i organisms per quadrat, i = 0 .. ncl-2, and the
// last class fn[ncl-1] taking the tail (ncl-1 organisms or more) as n minus the others.
// Every stored value is a 32-bit real; the arithmetic is done in double. Writes exactly
// fn[0] .. fn[ncl-1] and nothing when ncl < 1.
VD_COMMON_API void NEGBIN(std::int32_t ncl, std::int32_t n, float xbar, float k, float* fn);

}  // namespace vd
