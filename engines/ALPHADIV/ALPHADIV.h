#pragma once
// ALPHADIV: the logarithmic series of a sample of N individuals in S species: the series
// parameter x (Eq. 12.12), Fisher's alpha (Eq. 12.13) with its variance (Eq. 12.14),
// standard error and normal confidence limits, and the theoretical Whittaker plot (the
// expected individuals of the species of each rank).
#include <cstdint>

#include "common_api.h"

// FILEZ      report path, 255 characters, blank-padded
// XN         N, total number of individuals
// S          S, total number of species; the plot has S truncated ranks (held to 0..9000)
// LCL        confidence code 1, 2, 3 (90, 95, 99 %; any other code 90 %)
// ALPHA      out: alpha
// VAR, SE    out: variance and standard error of alpha
// XLCL, XUCL out: lower and upper confidence limits of alpha
// X          out: x of the series
// WH[9000]   out: expected individuals of the species of rank 1..S, scaled to sum N
// Z7[9000]   out: the same as proportions of N
// FMT        study title, lenFMT characters
// A report line says when x could not be resolved (N/S beyond about 7.8 million, or N = S)
// and when the abundance of some rank could not be.
VERDALIS_ENGINE_ENTRY ALPHADIV(const char* FILEZ, double* XN, float* S, std::int32_t* LCL, double* ALPHA, float* VAR,
                               float* SE, float* XLCL, float* XUCL, double* X, float* WH, float* Z7, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT);
