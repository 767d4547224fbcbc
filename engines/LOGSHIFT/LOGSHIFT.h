#pragma once
// LOGSHIFT: the constant c for the transformation log(X + c), chosen from a grid of trial
// constants as the one whose transformed sample has the smallest |g1| + |g2|.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// XN      sample size; the engine uses the nearest whole number (held to 0..5000)
// X       5000 elements (64-bit): the values
// A, Z    lower and upper limits of the grid of constants (64-bit); returned as used
// KKK     1 takes the default limits -4 and 13; 2 the caller's, an upper limit above 35
//         becoming 30 and a lower limit below -5 becoming -5
// out: AW, AG, AG1, AG2 35 elements: the trial constants and their G, g1, g2 (elements
//      1..32 written); Z66 the recommended constant. With fewer than 4 values they keep
//      what the caller passed.
// FMT     study title, lenFMT characters
extern "C" void LOGSHIFT(const char* FILEZ, float* XN, double* X, double* A, double* Z, std::int32_t* KKK, float* AW,
                         float* AG, float* AG1, float* AG2, float* Z66, const char* FMT, std::int32_t lenFILEZ,
                         std::int32_t lenFMT);
