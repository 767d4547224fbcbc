#pragma once
// COUNTLIM: confidence limits of a Poisson mean from one observed count, from the
// tables for counts 0 to 200 and a normal approximation above.
#include <cstdint>

// M       the observed count, 0 or more; unchanged
// out: XLOW, XHIGH lower and upper confidence limits (NaN for a negative count)
// IP      confidence code 1, 2, 3 (90, 95, 99 %; other codes 90 %)
// FILEZ   report path, 255 characters, blank-padded (the last argument: no study title)
extern "C" void COUNTLIM(std::int32_t* M, float* XLOW, float* XHIGH, std::int32_t* IP, const char* FILEZ,
                         std::int32_t lenFILEZ);
