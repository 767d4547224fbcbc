#pragma once
// RESAMEAN: the mean of one sample estimated by bootstrapping (5000 resamples with
// replacement) with bias-adjusted percentile confidence limits; samples of one or two
// observations get fixed rules instead.
#include <cstdint>

#include "common_api.h"

// FILEZ  report path, 255 characters, blank-padded
// LCL    confidence code 1, 2, 3 (90, 95, 99 %; any other code 90 %)
// N      sample size (the window sends 2 to 9000; the engine never reads beyond 9000).
//        N of 0 or less computes nothing: the outputs keep the values passed in.
// X      9000 measurements, entries 1..N; not changed
// IX     seed of the random generator for this run (any value)
// out: YBAR the estimate of the mean (64-bit); XLCL, XUCL the lower and upper limits
// FMT    study title, lenFMT characters
VERDALIS_ENGINE_ENTRY RESAMEAN(const char* FILEZ, std::int32_t* LCL, std::int32_t* N, float* X, std::int32_t* IX,
                               double* YBAR, float* XLCL, float* XUCL, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT);
