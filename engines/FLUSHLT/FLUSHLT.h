#pragma once
// FLUSHLT: Hayne line-transect estimate of population density from the sighting
// (flushing) distances of one transect, the z-test of the mean sighting angle and the
// modified Hayne estimate.
//
// I64 is the data type: 1 sighting distance and angle (S, A); 2 sighting and
// perpendicular distance (S, P); 3 perpendicular distance and angle (P, A); 4 all three.
// S, A and P have 1500 elements; the engine fills in S (type 3) and A (type 2), and
// replaces angles of 0 or less by 1.0E-8 for type 3. Angles are in degrees.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY FLUSHLT(const char* FILEZ, const std::int32_t* I64, const float* XL, const std::int32_t* N,
                              float* S, float* A, const float* P, float* DH, float* VAR, float* SE,
                              std::int32_t* IDF, float* DM, float* VAR2, float* SE2, float* T, float* Z,
                              const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);

namespace flushlt {
constexpr int kMaxObservations = 1500;
}
