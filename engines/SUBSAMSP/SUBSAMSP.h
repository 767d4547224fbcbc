#pragma once
// SUBSAMSP: rarefaction. For each listed subsample size n, the expected number of species
// in a random subsample of n individuals drawn without replacement from one sample
// (Eq. 12.1), its variance (Eq. 12.2) and standard deviation.
#include <cstdint>

#include "common_api.h"

// FILEZ      report path, 255 characters, blank-padded
// ZN         total number of individuals N, used rounded to the nearest whole number; a run
//            with N outside 1..2,600,000 says so in the report and returns zeros
// ZNS        number of species S, used rounded to the nearest whole number (held to 0..550)
// NN[550]    individuals of species 1..S; returned sorted into descending order
// INTS[550]  the subsample sizes n in the order wanted; the list ends at the first entry
//            below 1 (not changed)
// SM2[550], VAR2[550], SD2[550]  out: E(S_n), its variance and standard deviation for each
//            listed n; every entry beyond the computed ones is 0
// FMT        study title, lenFMT characters
VERDALIS_ENGINE_ENTRY SUBSAMSP(const char* FILEZ, float* ZN, float* ZNS, std::int32_t* NN, std::int32_t* INTS,
                               float* SM2, float* VAR2, float* SD2, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT);
