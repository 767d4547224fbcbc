#pragma once
// A test-only engine that uses the entry frame exactly like a real engine.
#include <cstdint>

#include "common_api.h"

// FILEZ (255), NLINES records of filler, RATIO = X / Y (32-bit), ROOT = sqrt(NEG) and
// LOGV = log(NEG) (64-bit, each evaluated three times), LABEL the printed level of IP,
// FMT the study title.
VERDALIS_ENGINE_ENTRY FRAMETEST(const char* FILEZ, const std::int32_t* NLINES, const float* X, const float* Y,
                                const double* NEG, const std::int32_t* IP, float* RATIO, double* ROOT, double* LOGV,
                                const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
