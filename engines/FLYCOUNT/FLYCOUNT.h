#pragma once
// Aerial survey methods: density and total of a census zone from counts in a sample of
// its units (1 equal-size units, 2 unequal-size units, 3 probability proportional to size).
//
// DY, DZ and DN (500 elements each, 64-bit) hold, in table order, the animals counted in
// each unit, its area and the number of times it was drawn; JLIMIT is the sample size
// (2 to 500). The engine never reads or writes beyond the 500th element.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY FLYCOUNT(const char* FILEZ, const std::int32_t* N, const std::int32_t* LCL, const float* AREA,
                               const float* TN, const float* AR2, const std::int32_t* N2, const std::int32_t* JLIMIT,
                               double* DY, double* DZ, double* DN, double* R, double* Y, double* VARY, double* SEY,
                               double* XCL, double* UCL, double* CL, double* CLP, float* Z88, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT);
