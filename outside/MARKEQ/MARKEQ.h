#pragma once
// MARKEQ: the Leslie, Chitty and Chitty test of equal catchability of marked animals.
//
// The session columns count every previously marked animal caught (n) and released (s)
// at each time; the re-recapture table holds r(j, i), the marked animals caught at time j
// whose previous capture, itself a recapture, was at time i. From these the engine
// estimates Z(t), the newly marked animals released at time t, for t = 3 .. N - 1, with
// its standard error and limits of two standard errors; the actual number newly marked
// and released at t, taken from the field records, is compared with those limits.
//
// Every declared argument passes by address; the session arrays hold 50 entries and the
// table is 50 x 50, stored column by column: table[(j - 1) + 50 (i - 1)] = r(j, i). After
// the declared arguments come the lengths of FILEZ and FMT, by value.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY MARKEQ(const char* FILEZ,             // report path
                             const std::int32_t* N,         // number of capture sessions, 4..50
                             const std::int32_t* caught,    // [50] marked animals caught, n(t)
                             const std::int32_t* released,  // [50] marked animals released, s(t)
                             const std::int32_t* table,     // [50 x 50] re-recaptures r(j, i)
                             float* Z,                      // out: [50] newly marked animals released, Z(t)
                             float* SE,                     // out: [50] standard error of Z(t)
                             float* lower,                  // out: [50] Z(t) - 2 SE
                             float* upper,                  // out: [50] Z(t) + 2 SE
                             const char* FMT,               // study title, any length
                             std::int32_t lenFILEZ, std::int32_t lenFMT);
