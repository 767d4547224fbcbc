#pragma once
// KFITTEST: goodness of fit to a negative binomial distribution by Anscombe's U or T.
#include <cstdint>

#include "common_api.h"

// FILEZ: report path, 255 characters. ITEST: 2 = T statistic, otherwise U statistic.
// XN, X, SS, XK: sample size, mean, variance and k. F[501]: observed frequencies of
// 0, 1, 2, ... organisms (T statistic only). T, U, SETT, SEU, A: results; the outputs
// of the test not chosen are left unchanged. FMT: study title.
VERDALIS_ENGINE_ENTRY KFITTEST(const char* FILEZ, std::int32_t* ITEST, float* XN, float* X, float* SS, float* XK,
                               float* F, float* T, float* U, float* SETT, float* SEU, float* A, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT);
