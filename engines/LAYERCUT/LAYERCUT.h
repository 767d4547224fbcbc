#pragma once
// LAYERCUT: boundaries of strata by the cumulative square root of frequency rule. The
// boundaries are points on the cumulative sqrt(f) scale.
#include <cstdint>

#include "common_api.h"

// Classes are numbered from 1; CLASS, F and FCUM have 1400 elements, BOUND 100.
// FILEZ    report path, 255 characters, blank-padded
// IDATA    2 frequency distribution in CLASS and F, any other code raw values in XD
// NSTRATA  number of strata wanted, 2 to 100 (no more than 100 boundaries are written)
// XD       raw values; value x falls into class k = x + 1 rounded to the nearest whole
//          number; a value whose class lies outside 1..1400 is not tallied
// ND       number of raw values, 2 to 1400
// NCLASS   frequency data: number of classes (in); raw data: number of classes that hold
//          observations (out)
// CLASS    class values; raw data: filled by the engine (a class carries the last value
//          put into it), compacted to the classes with observations
// F        frequencies; raw data: counted onto what the caller passed, then compacted
// FCUM     out: cumulative sqrt(f) up to and including each class
// BOUND    out: upper boundary of each stratum on the cumulative sqrt(f) scale
// FMT      study title, lenFMT characters
VERDALIS_ENGINE_ENTRY LAYERCUT(const char* FILEZ, const std::int32_t* IDATA, const std::int32_t* NSTRATA,
                               const float* XD, const std::int32_t* ND, std::int32_t* NCLASS, float* CLASS, float* F,
                               float* FCUM, float* BOUND, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
