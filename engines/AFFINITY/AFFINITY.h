#pragma once
// AFFINITY: similarity and distance coefficients of community samples. Procedure code 1
// takes the 2 x 2 table of species present and absent in two samples (Jaccard, Sorensen,
// simple matching, Baroni-Urbani and Buser); codes 2 to 7 take a table of species by
// samples and give, for every pair of samples, the average Euclidean distance, Bray-Curtis,
// Canberra and percentage similarity, Morisita's (or the simplified Morisita-Horn) index
// and Horn's index; the code picks the matrix the report prints.
#include <cstdint>

#include "common_api.h"

// FILEZ       report path, 255 characters, blank-padded
// ITYPE       1 binary coefficients; 2 Euclidean, 3 Bray-Curtis, 4 Canberra, 5 percentage
//             similarity, 6 Morisita, 7 Horn (a code above 7 prints the Euclidean section)
// A, B        code 1: species in both samples, in sample J only; codes 2-7: scratch, out
//             A = N(M) + N(M), B = the denominator of Horn's index of sample M with itself
// C4, D4      code 1: species in sample I only, in neither
// XLIM, SLIM  codes 2-7: number of samples M (at most 40) and of species n (at most 400),
//             each rounded to the nearest whole number
// IDATA       1 numbers of individuals, 2 biomass, cover or basal area, 3 percentages
// X[400*40]   the data, X(i, j) = species i in sample j at X[(i-1) + 400 (j-1)]; not changed
// SJ, SS, SM, BUB  code 1 out: the four binary coefficients (otherwise not changed)
// Y[400*40]   codes 2-7 out: proportions in 1..n x 1..M (otherwise not changed)
// ED, BCN, CM, S, C, R1 [40*40]  out: the six matrices, entry (j, k) at [(j-1) + 40 (k-1)];
//             zero outside 1..M x 1..M and after code 1
// FMT         study title, lenFMT characters
VERDALIS_ENGINE_ENTRY AFFINITY(const char* FILEZ, std::int32_t* ITYPE, float* A, float* B, float* C4, float* D4,
                               float* XLIM, float* SLIM, std::int32_t* IDATA, double* X, float* SJ, float* SS,
                               float* SM, float* BUB, double* Y, float* ED, float* BCN, float* CM, float* S, float* C,
                               float* R1, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
