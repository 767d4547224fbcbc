#pragma once
// KEXPECT: expected frequencies of a theoretical negative binomial distribution.
#include <cstdint>

#include "common_api.h"

// FILEZ: report path, 255 characters. XBAR, K: mean and exponent. NCL: number of
// classes (2 to 1400). N: sample size (1 gives proportions). FN[1400]: expected
// frequencies out, the last computed class holding the tail. FMT: study title.
VERDALIS_ENGINE_ENTRY KEXPECT(const char* FILEZ, float* XBAR, float* K, std::int32_t* NCL, std::int32_t* N,
                              float* FN, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
