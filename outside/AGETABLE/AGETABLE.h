#pragma once
// AGETABLE: a life table of n age groups, by one of six methods, from deaths, cohort
// sizes or an age structure; methods 5 and 6 correct for a population growing at the
// instantaneous rate r.
#include <cstdint>

#include "common_api.h"

// FILEZ    report path, blank-padded
// METHOD   1 age at death directly observed, 2 cohort size directly observed, 3 age at
//          death observed for several cohorts (pooled), 4 age structure directly recorded,
//          5 age at death from accumulated remains, 6 age structure from one sample; any
//          other code gives a report line and zeros
// N        number of age groups n (held to 1..199, so that rows 1..n+1 fit the arrays)
// R        instantaneous rate of population growth (methods 5 and 6)
// A[200]   method 4: number in each age class, rows 1..n (not changed)
// D[200]   in: deaths in each age interval (methods 1, 3, 4, 5); out: rows 1..n+1 of the
//          number dying (method 5 corrected by e^(r x))
// L[200]   in: number alive at the start of each interval (methods 2, 6); out: rows
//          1..n+1 of the number alive (method 6 corrected by e^(r x), method 4 the
//          recorded age structure)
// LX[200], QX[200], PX[200]  out: rows 1..n+1 of the proportion surviving and the finite
//          rates of mortality and survival; 0 in rows where no animal is alive
// FMT      study title, lenFMT characters
// Entries beyond row n+1 are not touched.
VERDALIS_ENGINE_ENTRY AGETABLE(const char* FILEZ, const std::int32_t* METHOD, const std::int32_t* N, const float* R,
                               const float* A, float* D, float* L, float* LX, float* QX, float* PX, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT);
