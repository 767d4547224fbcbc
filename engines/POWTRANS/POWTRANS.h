#pragma once
// POWTRANS: the Box-Cox power that makes a positive sample most nearly normal, with its
// 95 % likelihood interval and the log-likelihood at 20 fixed powers.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// IF8     1 individual values, 2 a frequency distribution
// N       number of values or classes (held to 0..9000)
// Y       9000 elements: the values or class values; unless IKON is 2 each Y(i) + XKONST
//         is written back into Y(i) (callers pass a copy when they need the input)
// F       9000 elements: class frequencies (read when IF8 is 2)
// IKON    2 adds no constant; any other value adds XKONST
// out (64-bit): LAM0 the estimate, L1 and L2 its lower and upper 95 % limits, L0 the
//      log-likelihood at the estimate
// out: X, YY 20 elements: the powers -4.0 .. 5.5 and the log-likelihood at each
// FMT     study title, lenFMT characters
extern "C" void POWTRANS(const char* FILEZ, std::int32_t* IF8, std::int32_t* N, float* Y, float* F, std::int32_t* IKON,
                         float* XKONST, double* LAM0, double* L1, double* L2, double* L0, float* X, float* YY,
                         const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
