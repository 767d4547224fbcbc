#pragma once
// CHGPROP: Kelker's change-in-ratio estimate of population size from the proportion of
// x-type animals before and after a known change in the numbers of each type.
#include <cstdint>

// FILEZ            report path, 255 characters, blank-padded
// X1, Y1, X2, Y2   x- and y-type animals in the samples at times 1 and 2
// RX, RY           change in the number of x- and y-type animals (negative for removals)
// LCL              confidence code 1, 2, 3 (90, 95, 99 %); any other value gives 95 %
// out: XN, XLL, UCL population at time 1 and its limits; XNX x-type animals at time 1;
//      XN2 population at time 2 and its limits XLL2, UCL2 (32-bit)
// FMT              study title, lenFMT characters (printed as passed)
extern "C" void CHGPROP(const char* FILEZ, double* X1, double* Y1, double* X2, double* Y2, double* RX, double* RY,
                        std::int32_t* LCL, double* XN, double* XLL, double* UCL, double* XNX, double* XN2,
                        float* XLL2, float* UCL2, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
