#pragma once
// CLOSEPOP: size of a closed population from the frequencies of capture (negative
// binomial, geometric and Poisson fits with the zero class missing; Chao's estimators).
//
// Every declared argument passes by address; arrays hold 100 entries. The report path has
// the length passed with it; the title is a text of 255 characters. After the declared
// arguments come the lengths of FILEZ and FMT, by value.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY CLOSEPOP(const char* FILEZ,        // report path, any length
                               const std::int32_t* N,    // number of frequency classes (occasions), 3..100
                               const float* FREQ,        // [100] animals caught exactly i times
                               const std::int32_t* LCL,  // 1 = 90 %, 2 = 95 %, 3 = 99 %
                               float* TOT,               // out: negative binomial population size
                               float* AV2,               // out: mean of the complete negative binomial
                               float* W,                 // out: negative binomial w
                               float* R,                 // out: negative binomial k
                               float* EXFREQ,            // out: [100] expected frequencies, negative binomial
                               float* TOT2,              // out: geometric population size
                               float* Q,                 // out: geometric Q
                               float* EGFREQ,            // out: [100] expected frequencies, geometric
                               float* TOT3,              // out: Poisson population size
                               float* TMEAN,             // out: mean of the complete Poisson
                               float* EPFREQ,            // out: [100] expected frequencies, Poisson
                               float* CHAON,             // out: Chao moment estimate
                               float* XLL,               // out: its lower confidence limit
                               float* XUL,               // out: its upper confidence limit
                               float* CHAON2,            // out: Chao modified moment estimate
                               float* XL4,               // out: its lower confidence limit
                               float* XU4,               // out: its upper confidence limit
                               const char* FMT,          // study title, 255 characters
                               std::int32_t lenFILEZ, std::int32_t lenFMT);
