#pragma once
// TRAPEQ: zero-truncated Poisson (or binomial) fit to frequencies of capture, for the
// test of equal catchability.
//
// Every declared argument passes by address; arrays hold 50 entries. After the declared
// arguments come the lengths of FILEZ (255) and FMT, by value.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY TRAPEQ(const char* FILEZ,        // report path, 255 characters
                             const std::int32_t* S,    // number of sampling times (classes), 3..50
                             const float* X,           // [50] number of times caught of class i
                             const float* F,           // [50] animals caught X(i) times
                             float* DEN,               // out: animals caught
                             float* XXBAR,             // out: observed mean captures per animal
                             float* XM,                // out: Poisson mean, zero class included (Poisson path)
                             float* EX,                // out: [50] expected frequencies of classes 1..S
                             float* P6,                // out: binomial P (binomial path)
                             float* Q6,                // out: binomial Q (binomial path)
                             const char* FMT,          // study title, any length
                             std::int32_t lenFILEZ, std::int32_t lenFMT);
