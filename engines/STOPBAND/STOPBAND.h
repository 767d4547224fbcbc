#pragma once
// STOPBAND: Green's stopping rule for sequential sampling. Taylor's power law,
// ln(variance) = b ln(mean) + ln(A), is fitted to the preliminary samples, and the stop
// line, the accumulated count after n samples at which sampling may stop, is tabulated
// for n = 1 to 200.
//
// Every declared argument passes by address; after them come the lengths of FILEZ (255)
// and FMT, by value. STOPVAR takes the same arguments.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY STOPBAND(const char* FILEZ,       // report path, 255 characters
                               const std::int32_t* N,   // number of preliminary samples (at most 200 read)
                               const float* X,          // [200] mean of each sample (above 0)
                               const float* S,          // [200] variance of each sample (above 0)
                               const float* DEN,        // estimated mean density
                               const float* SE,         // desired standard error of the mean density
                               double* AA,              // out: b, slope of Taylor's power law
                               double* BB,              // out: A, antilogarithm of the intercept
                               float* AC,               // out: [400] stop line; entry n for n samples, or 0
                               const char* FMT,         // study title, any length
                               std::int32_t lenFILEZ, std::int32_t lenFMT);

namespace stopband {
constexpr int kMaxSamples = 200;  // X, S
constexpr int kStopLine = 400;    // AC; entries beyond 200 stay 0
}  // namespace stopband
