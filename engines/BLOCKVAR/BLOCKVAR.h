#pragma once
// BLOCKVAR: spatial pattern of counts in contiguous quadrats along a belt transect by
// blocked-quadrat variances, Hill's two-term local quadrat variance (TTLQV).
#include <cstdint>

#include "common_api.h"

// FILEZ: report path, 255 characters. NQ: number of quadrats (up to 4000). NM: largest
// block size (up to 2000). AC[4000]: the counts in transect order. Out: D1A[2000], the
// number of block pairs of each block size, and S2A[2000], its TTLQV; both are zeroed in
// full, so entries above NM come back 0. FMT: study title.
VERDALIS_ENGINE_ENTRY BLOCKVAR(const char* FILEZ, std::int32_t* NQ, std::int32_t* NM, float* AC, float* D1A,
                               float* S2A, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
