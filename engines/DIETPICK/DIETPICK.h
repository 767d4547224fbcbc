#pragma once
// DIETPICK: dietary (or habitat) preference from the amounts of each food type in the
// environment and in the diet: forage ratios, Manly's alpha for a constant or a depleting
// prey population, and Murdoch's C when there are exactly two food types.
#include <cstdint>

#include "common_api.h"

// FILEZ   report path, 255 characters, blank-padded
// NF      number of food types k, 3..500 (held to 0..500)
// XN      500 elements: amount (or proportion) of each food type in the environment
// R       500 elements: amount (or proportion) of each food type in the diet
// J       1 constant prey population; 2 depleting prey population (any other value as 1)
// RR      500 elements: J = 2, proportion of each prey type still alive at the end
// out: FR forage ratios, A Manly's alphas (500 elements each, zero beyond k), AM the
//      alpha of non-selective feeding, 1/k
// FMT     study title, lenFMT characters
VERDALIS_ENGINE_ENTRY DIETPICK(const char* FILEZ, const std::int32_t* NF, const float* XN, const float* R,
                               const std::int32_t* J, const float* RR, float* FR, float* A, float* AM, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT);
