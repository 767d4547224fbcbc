#pragma once
// MROPEN: Jolly-Seber estimates for an open population sampled on L periods.
//
// Every declared argument passes by address; period arrays hold 90 entries and N1 is a
// 90 x 90 table stored column by column: N1[(j - 1) + 90 (i - 1)] = animals caught in
// period j whose previous capture was in period i. After the declared arguments come the
// lengths of FILEZ (255) and FMT, by value.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY MROPEN(const char* FILEZ,        // report path, 255 characters
                             const std::int32_t* L,    // number of periods, 3..90
                             const float* N,           // [90] number caught
                             const float* S,           // [90] number released
                             const float* N1,          // [90 x 90] Method B table
                             const std::int32_t* LCL,  // 1 = 90 %, 2 = 95 %
                             float* ALPHA,             // out: [90] proportion marked
                             float* N2,                // out: [90] population size
                             float* PHI,               // out: [90] probability of survival to the next period
                             float* B,                 // out: [90] number joining before the next period
                             float* SEN,               // out: [90] standard error of N2
                             float* SEPHI,             // out: [90] standard error of PHI
                             float* SEB,               // out: [90] standard error of B
                             float* TTML,              // out: [90] lower limit of population size
                             float* TTMU,              // out: [90] upper limit of population size
                             float* TTFL,              // out: [90] lower limit of survival
                             float* TTFU,              // out: [90] upper limit of survival
                             const char* FMT,          // study title, any length
                             std::int32_t lenFILEZ, std::int32_t lenFMT);
