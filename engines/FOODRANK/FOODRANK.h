#pragma once
// FOODRANK: Rodgers' index of relative preference for a cafeteria experiment: the area
// under each food type's curve of cumulative amount eaten against time, divided by the
// largest such area.
#include <cstdint>

#include "common_api.h"

// FILEZ   report path, 255 characters, blank-padded
// NF      number of food types k, 2..500 (held to 0..500)
// NT      number of checks m, 2..50 (held to 0..50)
// T       50 elements: time of each check
// XP      500 x 50, XP(i, j) = cumulative proportion (or amount) of food type i eaten by
//         check j, at XP[(i-1) + 500 (j-1)]
// out: A  500 elements: Rodgers' index of each food type, zero beyond k
// FMT     study title, lenFMT characters
VERDALIS_ENGINE_ENTRY FOODRANK(const char* FILEZ, const std::int32_t* NF, const std::int32_t* NT, const float* T,
                               const float* XP, float* A, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
