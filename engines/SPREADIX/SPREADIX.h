#pragma once
// SPREADIX: indices of dispersion of quadrat counts: mean, variance, the variance-to-mean
// ratio with its chi-square test, Morisita's index of dispersion and the standardized
// Morisita coefficient.
#include <cstdint>

#include "common_api.h"

// FILEZ: report path, 255 characters. IDATA: 2 frequency distribution, any other value
// raw counts. X[1400]: raw counts in quadrat order, a negative value ending the list; or
// the number of individuals of each class. F[1400]: the number of quadrats of each class
// (frequency mode, read only); in raw mode set to the tally of the counts (entry k the
// quadrats holding k - 1 individuals). LCL: confidence code, not used. FMT: study title.
// The rest are the results, all out.
VERDALIS_ENGINE_ENTRY SPREADIX(const char* FILEZ, std::int32_t* IDATA, float* X, float* F, std::int32_t* LCL,
                               float* XBAR, float* VAR, float* VNEW, float* CHI2, std::int32_t* NDF, float* ALPH8,
                               float* MORIS, float* XIP, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT);
