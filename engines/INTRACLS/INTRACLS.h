#pragma once
// INTRACLS: repeatability of measurements, the intraclass correlation of a one-way
// analysis of variance with unequal group sizes, with its confidence limits from
// percentiles of the F distribution.
#include <cstdint>

#include "common_api.h"

// FILEZ  report path, 255 characters, blank-padded
// N      number of groups (the window sends 2 to 50; the engine never reads beyond 50)
// Y      10000 64-bit reals: the measurements, group after group (the NXN(1) values of
//        group 1, then those of group 2, ...); never read beyond the 10000th
// NXN    50 group sizes; a negative size reads as 0
// LCL    confidence code 1, 2, 3 (90, 95, 99 %; any other code 90 %)
// out: XTOT total number of measurements, SA variance component among groups, SE within
//      groups (the within-group mean square), R repeatability, XLL and XUL its lower and
//      upper confidence limits. When SA is below 1.0E-12 no repeatability can be
//      estimated: R, XLL and XUL keep the values passed in.
// FMT    study title, lenFMT characters
VERDALIS_ENGINE_ENTRY INTRACLS(const char* FILEZ, std::int32_t* N, double* Y, std::int32_t* NXN, std::int32_t* LCL,
                               float* XTOT, float* SA, float* SE, float* R, float* XLL, float* XUL, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT);
