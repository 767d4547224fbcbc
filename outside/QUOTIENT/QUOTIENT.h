#pragma once
// QUOTIENT: the mean ratio of a sample of pairs (numerator y, denominator x), with its
// standard error and confidence limits.
//
// Every declared argument passes by address; the pairs are two arrays of 500 entries, of
// which the first n are used. After the declared arguments come the lengths of path and
// title, by value.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY QUOTIENT(const char* path,         // report path
                               const std::int32_t* n,    // number of pairs, 1..500
                               const std::int32_t* lcl,  // confidence code: 1 = 90 %, 2 = 95 %, 3 = 99 %
                               const std::int32_t* pop,  // population: 1 = finite, any other = infinite
                               const float* f,           // fraction of a finite population sampled
                               const double* y,          // [500] numerators
                               const double* x,          // [500] denominators
                               double* r,                // out: mean ratio sum(y) / sum(x)
                               double* se,               // out: its standard error
                               double* lower,            // out: lower confidence limit
                               double* upper,            // out: upper confidence limit
                               const char* title,        // study title, any length
                               std::int32_t lenPath, std::int32_t lenTitle);
