#pragma once
// PRIMSEC: two-stage (multistage) sampling, primary units of equal size (design 1) or of
// unequal size (design 2, Cochran's methods I to IV).
//
// Every declared argument passes by address; the measurements are an 80 x 80 table stored
// column by column, X[(i - 1) + 80 (j - 1)] = subsample j of primary unit i, and the
// per-unit arrays hold 80 entries. Outputs 16 to 25 belong to design 1, 26 to 31 to
// design 2; the engine sets all of them to 0 and then fills those of the design run.
// After the declared arguments come the lengths of path and title, by value.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY PRIMSEC(const char* path,            // report path
                              const std::int32_t* design,  // 2 = units of unequal size, any other = equal size
                              const std::int32_t* n,       // primary units sampled, 2..80
                              const std::int32_t* pop,     // 2 = finite population of units, any other = infinite
                              const std::int32_t* N,       // possible primary units (finite population)
                              const std::int32_t* m,       // design 1: subsamples per unit, 2..80
                              const float* M,              // design 1: possible subsamples per unit
                              const float* X,              // [80 x 80] X(unit, subsample)
                              const std::int32_t* lcl,     // confidence code: 1 = 90 %, 2 = 95 %, 3 = 99 %
                              const std::int32_t* elem,    // design 2: 1 = total number of elements M0 given
                              const float* M0,             // design 2: total number of elements
                              const std::int32_t* method,  // design 2: Cochran's method 1..4 (any other: 1)
                              const float* mTaken,         // design 2: [80] subsamples taken per unit
                              const float* mPossible,      // design 2: [80] possible subsamples per unit
                              const float* z,              // design 2: [80] probability of selection (method 4)
                              double* mean,                // out (1): mean per subsample
                              double* se,                  // out (1): its standard error
                              double* lower,               // out (1): lower confidence limit
                              double* upper,               // out (1): upper confidence limit
                              float* pp1,                  // out (1): variation among primary units, per cent
                              float* pp2,                  // out (1): variation among subsamples, per cent
                              double* s1sq,                // out (1): variance among primary units (Eq. 8.41)
                              double* s2sq,                // out (1): variance among subsamples (Eq. 8.42)
                              std::int32_t* itot,          // out (1): subsamples counted, n m
                              double* zm,                  // out (1): optimal subsamples per unit (Eq. 8.43)
                              float* am3,                  // out (2): total number of elements, 0 when unknown
                              double* ybarElem,            // out (2): mean per element
                              double* varMean,             // out (2): variance of that mean
                              double* se2,                 // out (2): its standard error
                              double* lower2,              // out (2): lower confidence limit
                              double* upper2,              // out (2): upper confidence limit
                              const char* title,           // study title, any length
                              std::int32_t lenPath, std::int32_t lenTitle);
