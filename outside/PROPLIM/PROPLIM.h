#pragma once
// PROPLIM: exact confidence limits of a proportion from a binomial sample (Clopper and
// Pearson) and, for a finite population, exact limits from the hypergeometric
// distribution of the sample, with the numbers in the population that they stand for.
#include <cstdint>

#include "common_api.h"

// LCL     confidence code 1, 2, 3 (90, 95, 99 %; any other code 90 %)
// X       number in the sample with the attribute (taken to the nearest whole number)
// YN      sample size n (taken to the nearest whole number)
// IPOP    1 finite population of size TN; any other code an infinite population
// P       out: observed proportion x / n
// XLL     out: lower limit for an infinite population (0 when x = 0)
// XUL     out: upper limit for an infinite population (1 when x = n)
// TN      finite population size N (taken to the nearest whole number); not changed
// XLL2    out: lower limit for the finite population, M / N (0 with an infinite population)
// XUL2    out: upper limit for the finite population (0 with an infinite population)
// FILEZ   report path, lenFILEZ characters; there is no study title
// A sample size below 1, x outside 0..n or a population smaller than the sample gives NaN
// for the limits it makes undefined, with a report line saying so. Any size a 32-bit real
// holds is taken: exact to 2^24, where 32-bit reals stop holding every whole number, and
// beyond it by the normal approximation wherever the exact sums would be too long.
VERDALIS_ENGINE_ENTRY PROPLIM(const std::int32_t* LCL, const float* X, const float* YN, const std::int32_t* IPOP,
                              float* P, float* XLL, float* XUL, float* TN, float* XLL2, float* XUL2, const char* FILEZ,
                              std::int32_t lenFILEZ);
