#pragma once
// FOURSECT: point-quarter estimate of total plant density and its breakdown by species.
//
// KSP and DISTK (500 elements) hold the species label and the point-to-plant distance of
// each observation; the observations end at the first distance below 1.0E-8. N returns
// their number. The species tables IBNUM, ANUM, RD and KKSP have 20 entries, one per
// distinct label in order of first appearance. LCL is the confidence code (1, 2, 3 =
// 90, 95, 99 %).
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY FOURSECT(const char* FILEZ, std::int32_t* N, const std::int32_t* NPQ, const std::int32_t* LCL,
                               const std::int32_t* KSP, const float* DISTK, const std::int32_t* NSP, double* DIS,
                               double* DISS, double* DI67, double* DIZZ, float* DISS2, double* DIKK, double* VAR,
                               double* SEN, double* XLCL, double* XUCL, double* AISS, float* BISS, double* AIKK,
                               float* BIKK, std::int32_t* IBNUM, double* ANUM, double* RD, std::int32_t* KKSP,
                               const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);

namespace foursect {
constexpr int kMaxRows = 500;
constexpr int kMaxSpecies = 20;
}
