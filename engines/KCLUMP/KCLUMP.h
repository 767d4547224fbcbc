#pragma once
// KCLUMP: quadrat counts fitted to a negative binomial distribution: summary, variance-
// to-mean test, Morisita's index, k, expected frequencies, goodness of fit and
// confidence limits of the mean.
#include <cstdint>

#include "common_api.h"

// FILEZ: report path, 255 characters. IDATA: 2 = frequency table, otherwise a list of
// counts. X[4000]: the counts, ended by a value below -0.001 (list), or the class values
// (table). F[4000]: observed frequencies (in for a table, out for a list). LCL: confidence
// code. FN[4000]: expected frequencies out. K: the k used, 500 when none could be
// estimated. NOWORK: 1 when no k was estimated. FMT: study title. The rest are results.
VERDALIS_ENGINE_ENTRY KCLUMP(const char* FILEZ, std::int32_t* IDATA, float* X, float* F, std::int32_t* LCL, float* XBAR,
                             float* VAR, float* VNEW, float* CHI2, std::int32_t* NDF, float* ALPH8, float* MORIS,
                             float* XIP, float* FN, float* K, float* AN, float* CHI3, std::int32_t* NDF2, float* ALPH9,
                             std::int32_t* N1, std::int32_t* N5, std::int32_t* ITYPE, float* TLC, float* TUC,
                             std::int32_t* NOWORK, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
