#pragma once
// RATESCAL: conversion of survival rates: a finite survival rate to another time base,
// or an instantaneous mortality rate to a finite survival rate.
#include <cstdint>

#include "common_api.h"

// FILEZ   report path, blank-padded
// ICODE   1 finite rate to a new time base; 2 instantaneous rate to a finite rate (any
//         other code is taken as 1)
// R       code 1: the finite survival rate S (0 to 1); code 2: the instantaneous rate r
//         (negative for mortality)
// TOLD    code 1: the time base of S
// TNEW    code 1: the new time base
// SNEW    out: code 1, S^(TNEW/TOLD) (Eq. 14.2); 0 with code 2
// SFROMI  out: code 2, e^r (Eq. 14.6); 0 with code 1
// FMT     study title, lenFMT characters
// With code 1 a rate below 0 or a time base not above 0 gives NaN and a report line.
VERDALIS_ENGINE_ENTRY RATESCAL(const char* FILEZ, const std::int32_t* ICODE, const double* R, const float* TOLD,
                               const float* TNEW, double* SNEW, double* SFROMI, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT);
