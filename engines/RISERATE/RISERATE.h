#pragma once
// RISERATE: six measures of growth between two sizes measured a given time apart.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// ITIME   time between the two measurements, in time units
// I       time unit: 1 days, 2 weeks, 3 months, 4 years (other codes print "days  ")
// X, Y    sizes at times 1 and 2 (64-bit)
// out (64-bit): A1 absolute growth, A2 relative growth 1 (per time unit, size 1 as
//      denominator), A3 relative growth 2 (mean size as denominator), A4 finite rate of
//      growth, A5 instantaneous rate, A6 finite rate of change in per cent per time unit
// FMT     study title, lenFMT characters
extern "C" void RISERATE(const char* FILEZ, std::int32_t* ITIME, std::int32_t* I, double* X, double* Y, double* A1,
                         double* A2, double* A3, double* A4, double* A5, double* A6, const char* FMT,
                         std::int32_t lenFILEZ, std::int32_t lenFMT);
