#pragma once
// STOPVAR: Kuno's stopping rule for sequential sampling. The variance of the preliminary
// samples is fitted as A(1) mean + A(2) mean^2 (least squares with a constant term), and
// the stop line, the accumulated count after n samples at which sampling may stop, is
// tabulated for n = 1 to 200.
//
// Every declared argument passes by address; after them come the lengths of FILEZ (255)
// and FMT, by value. STOPBAND takes the same arguments.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY STOPVAR(const char* FILEZ,        // report path, 255 characters
                              const std::int32_t* N,    // number of preliminary samples (at most 200 read)
                              const float* X,           // [200] mean of each sample
                              const float* S,           // [200] variance of each sample
                              const float* DEN,         // estimated mean density
                              const float* SE,          // desired standard error of the mean density
                              double* AA,               // out: A(1), coefficient of the mean
                              double* BB,               // out: A(2), coefficient of the squared mean
                              float* AC,                // out: [400] stop line; entry n for n samples, or 0
                              const char* FMT,          // study title, any length
                              std::int32_t lenFILEZ, std::int32_t lenFMT);

namespace stopvar {
constexpr int kMaxSamples = 200;  // X, S
constexpr int kStopLine = 400;    // AC; entries beyond 200 stay 0
}  // namespace stopvar
