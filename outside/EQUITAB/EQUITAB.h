#pragma once
// EQUITAB: measures of heterogeneity (Simpson's 1-D and its reciprocal N2, Shannon's H'
// and N1, Brillouin's H) and of evenness (Simpson's E 1/D, Camargo's E', Smith and
// Wilson's E var, the modified Nee E Q) of one community sample.
#include <cstdint>

#include "common_api.h"

// FILEZ      report path, blank-padded
// ICODE      type of data: 1 numbers of individuals, 2 biomass, productivity or cover,
//            3 proportions (need not add to 1); any other code is taken as 2
// X[5000]    the value of each species, entries 1..NSP (not changed)
// NSP        number of species S (held to 0..5000)
// XTOT       out: total of the values (the number of individuals for code 1)
// P          out: Simpson's 1-D (unbiased for counts: 1 - sum n(n-1) / (N(N-1)))
// P9         out: reciprocal of Simpson's D, N2 = 1 / sum p^2
// PA         out: Shannon's H' in bits per individual
// P9A        out: N1 = 2^H'
// HBR        out: Brillouin's H in bits per individual; counts only, NaN for codes 2 and 3
// E1D        out: Simpson's evenness N2 / S
// EPRIME     out: Camargo's E'
// EVAR       out: Smith and Wilson's E var
// EQ         out: modified Nee E Q
// FMT        study title, lenFMT characters
// Values the measures cannot take (S below 1, a value of 0 or less, counts of fewer than
// 2 individuals) give NaN measures and a report line saying so.
VERDALIS_ENGINE_ENTRY EQUITAB(const char* FILEZ, const std::int32_t* ICODE, const float* X, const std::int32_t* NSP,
                              double* XTOT, float* P, float* P9, float* PA, float* P9A, float* HBR, float* E1D,
                              float* EPRIME, float* EVAR, float* EQ, const char* FMT, std::int32_t lenFILEZ,
                              std::int32_t lenFMT);
