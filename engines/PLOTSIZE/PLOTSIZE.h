#pragma once
// Optimal quadrat size and shape: Wiegert's method (relative variance x relative cost) and
// Hendricks' method (regression of log variance on log quadrat area).
//
// VAR, COST, S, SVAR and SCOST have 80 elements each, one per quadrat type (or size);
// N is the number of types (at most 80 are read). SVAR and SCOST are 0 beyond N.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY PLOTSIZE(const char* FILEZ, const std::int32_t* II, const std::int32_t* N,
                               const std::int32_t* J7, float* VAR, const float* COST, float* S, const float* C1,
                               const float* C2, float* SVAR, float* SCOST, float* AY, float* B, float* A,
                               std::int32_t* J, float* R, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT);
