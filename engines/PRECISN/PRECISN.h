#pragma once
// PRECISN: how finely to record a kind of measurement, from a pilot sample, by the Sokal
// and Rohlf rule (30 to 300 steps over the range) and by Barford's method (the relative
// accuracy of the standard error).
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// AA      5000 elements: the measurements, elements 1..N
// N       sample size, 3 to 5000 (held to 0..5000)
// out: SUM mean, ZSUM standard error (64-bit); XMIN, XMAX, RANGE; XLRAN, XURAN the coarsest
//      and finest advised steps; RELACC relative accuracy of the standard error, PROBER its
//      probable error, XLRAN2 and XURAN2 its probable range, RANGE2 the advised precision.
// FMT     study title, lenFMT characters
extern "C" void PRECISN(const char* FILEZ, float* AA, std::int32_t* N, double* SUM, double* ZSUM, float* XMIN,
                        float* XMAX, float* RANGE, float* XLRAN, float* XURAN, float* RELACC, float* PROBER,
                        float* XLRAN2, float* XURAN2, float* RANGE2, const char* FMT, std::int32_t lenFILEZ,
                        std::int32_t lenFMT);
