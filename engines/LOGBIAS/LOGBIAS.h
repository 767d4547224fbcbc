#pragma once
// LOGBIAS: a sample summarised on the scale ln(X + c), its mean brought back to the
// measurement scale as the geometric mean and, with Finney's correction, as the
// arithmetic mean, each with confidence limits.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// XKONST  the constant c added before the logarithm
// X       5000 elements: the measurements, elements 1..N
// N       sample size (held to 0..5000)
// LCL     confidence code 1, 2, 3 (90, 95, 99 %)
// out (all 32-bit): SUM mean of ln(X + c), SSUM its variance, ZSUM standard error, CV
//      coefficient of variation (%); XLL, XUL limits of the log mean and PLL, PUL those
//      limits as % of it; AUM back-transformed (geometric) mean, BLL, BUL its limits, PLLA,
//      PULA as %; AUM2 Finney-corrected (arithmetic) mean, BLL2, BUL2, PLL2, PUL2 likewise
// FMT     study title, lenFMT characters
extern "C" void LOGBIAS(const char* FILEZ, float* XKONST, float* X, std::int32_t* N, std::int32_t* LCL, float* SUM,
                        float* SSUM, float* ZSUM, float* CV, float* XLL, float* XUL, float* PLL, float* PUL, float* AUM,
                        float* BLL, float* BUL, float* PLLA, float* PULA, float* AUM2, float* BLL2, float* BUL2,
                        float* PLL2, float* PUL2, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
