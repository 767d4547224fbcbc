#pragma once
// REMOVAL: population size of an exploited population from catch and effort (Leslie and
// Ricker catch-effort models).
//
// Every declared argument passes by address; arrays hold 200 entries. After the declared
// arguments come the lengths of FILEZ (255) and FMT, by value.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY REMOVAL(const char* FILEZ,          // report path, 255 characters
                              const float* XN,            // number of catch/effort pairs, 3..200
                              const double* C,            // [200] catch of each sample
                              const double* F,            // [200] effort of each sample
                              const std::int32_t* LCL,    // 1 = 90 %, 2 = 95 %, 3 = 99 %
                              const std::int32_t* ITTT,   // 1 = small-sample limits, 2 = not
                              double* C3,                 // out: Leslie catchability
                              double* PN,                 // out: Leslie population size at time 1
                              double* SEN,                // out: its standard error
                              double* XLL,                // out: large-sample lower limit
                              double* UCL,                // out: large-sample upper limit
                              float* XLL2,                // out: small-sample lower limit
                              float* UCL2,                // out: small-sample upper limit
                              double* H2,                 // out: Ricker catchability K
                              float* PN2,                 // out: Ricker population size at time 1
                              float* SEN2,                // out: its standard error
                              float* XLL3,                // out: Ricker lower limit
                              float* UCL3,                // out: Ricker upper limit
                              double* Y,                  // out: [200] catch per unit effort
                              double* CC,                 // out: [200] accumulated catch before each sample
                              double* FF,                 // out: [200] accumulated effort before each sample
                              const char* FMT,            // study title, any length
                              std::int32_t lenFILEZ, std::int32_t lenFMT);
