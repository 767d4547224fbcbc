#pragma once
// MRTWO: Petersen estimate of a closed population from one marking and one recapture
// occasion, with normal, binomial or Poisson confidence limits.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// XM      number marked and released at time 1
// C       total number caught at time 2
// R       marked animals among them; after a Poisson branch it holds the last Poisson
//         bound used (callers pass a copy)
// K       1 sampling without replacement, 2 with replacement
// LCL     confidence code 1, 2, 3 (90, 95, 99 %)
// XN2     out: estimated population size
// XLL     out: lower confidence limit
// XUL     out: upper confidence limit
// FMT     study title, lenFMT characters
extern "C" void MRTWO(const char* FILEZ, float* XM, float* C, float* R, std::int32_t* K, std::int32_t* LCL,
                      float* XN2, float* XLL, float* XUL, const char* FMT, std::int32_t lenFILEZ,
                      std::int32_t lenFMT);
