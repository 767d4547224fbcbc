#pragma once
// ORDDIST: plotless density estimates from the third-nearest organism.
//
// I74 = 1 runs the ordered distance method (A holds the distance from each random point
// to the third-nearest organism); any other value runs the variable area transect (A
// holds the length of strip of width WIDTH searched to find 3 individuals), with a
// Kolmogorov-Smirnov test of a random pattern. A has 500 elements. LCL is the confidence
// code (1, 2, 3 = 90, 95, 99 %).
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY ORDDIST(const char* FILEZ, const std::int32_t* I74, const std::int32_t* N, const float* WIDTH,
                              const float* A, const std::int32_t* LCL, double* DIS, double* DISS, float* DI67,
                              double* DIZZ, float* DISS2, double* DIKK, double* VAR, double* SEN, double* XLCL,
                              double* XUCL, double* AISS, float* BISS, double* AIKK, float* BIKK, float* XMAXDF,
                              float* XCRIT, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);

namespace orddist {
constexpr int kMaxSamples = 500;
}
