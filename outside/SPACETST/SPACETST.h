#pragma once
// SPACETST: the Clark and Evans test of spatial pattern from the distance of each
// individual to its nearest neighbour, with Thompson's test in the report.
//
// Every declared argument passes by address; the distances are an array of 2500 entries,
// of which the first XN (rounded) are read. After the declared arguments come the lengths
// of path and title, by value.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY SPACETST(const char* path,          // report path
                               const float* area,         // area of the study area
                               const float* xn,           // number of individuals (whole), 3..2500
                               const std::int32_t* code,  // 2 = sums given in sum and ss, any other = raw distances
                               const float* d,            // [2500] distances to the nearest neighbour (a negative one ends them)
                               float* sum,                // sum of the distances: read (code 2), else computed and returned
                               float* ss,                 // sum of the squared distances, as sum
                               float* ra,                 // out: observed mean distance (Eq. 6.1)
                               float* re,                 // out: expected mean distance under a random pattern
                               float* sr,                 // out: standard error of the expected distance
                               float* z,                  // out: Clark and Evans z
                               float* r,                  // out: index of aggregation R(A)/R(E) (Eq. 6.3)
                               const char* title,         // study title, any length
                               std::int32_t lenPath, std::int32_t lenTitle);
