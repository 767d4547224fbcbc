#pragma once
// DAILYSUR: daily survival rate of radio-tagged animals checked at intervals: Mayfield's
// estimate, the maximum-likelihood estimate for intervals of unequal length (three Newton
// steps from Mayfield's value), its standard error and limits, and the finite survival
// over XD days with its limits.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// XL      200 elements: length of the interval between checks, in days
// N       number of rows (held to 0..200)
// X       200 elements: animals that survived the interval
// Y       200 elements: animals that died in it
// XD      days of the finite survival rate
// LCL     confidence code 1, 2, 3 (90, 95, 99 %)
// out (all zero when no estimate can be made): S Mayfield's daily survival, SM the
//      maximum-likelihood daily survival, SP its standard error, PL, PU its limits, Z the
//      survival over XD days, ZLL, ZUL its limits
// FMT     study title, lenFMT characters
extern "C" void DAILYSUR(const char* FILEZ, float* XL, std::int32_t* N, float* X, float* Y, float* XD,
                         std::int32_t* LCL, double* S, double* SM, double* SP, double* PL, double* PU, double* Z,
                         double* ZLL, double* ZUL, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
