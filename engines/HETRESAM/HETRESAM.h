#pragma once
// HETRESAM: five measures of species diversity of one sample (Simpson's 1-D and 1/D,
// Shannon-Wiener H', N1, Brillouin's H), each estimated as the mean of 5000 bootstrap
// resamples of the sample's individuals, with bias-adjusted percentile limits.
#include <cstdint>

#include "common_api.h"

// FILEZ     report path, 255 characters, blank-padded
// X[20000]  number of individuals of each species, entries 1..N (rounded half away from
//           zero; not changed)
// N         in: number of species; out: total number of individuals in the sample. A
//           sample of more than 20000 individuals is refused in the report, with zero
//           results.
// LCL       confidence code 1, 2, 3 (90, 95, 99 %; any other code 90 %)
// IX        seed of the uniform generator for this run (every value valid)
// BM[5], BLCL[5], BUCL[5]  out: estimate, lower and upper limit of the five measures
// FMT       study title, lenFMT characters
VERDALIS_ENGINE_ENTRY HETRESAM(const char* FILEZ, float* X, std::int32_t* N, std::int32_t* LCL, std::int32_t* IX,
                               float* BM, float* BLCL, float* BUCL, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT);
