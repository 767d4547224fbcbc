#pragma once
// SPATTEST: tests of spatial pattern from nearest-neighbour distances: Clark and Evans,
// Thompson, and Campbell and Clarke's goodness-of-fit test of the distances.
#include <cstdint>

#include "common_api.h"

// FILEZ: report path, 255 characters. AREA: area of the study area. XN: number of
// individuals (whole). JKL: 2 sums given in SUM and SS, any other value raw distances in
// D[500] (a negative one ends the sums). SUM, SS: sum of the distances and of their
// squares, read with JKL 2, else computed and returned. AN: number of distance classes
// (whole part, 1 to 20), XL[20] their upper limits, ascending. Results: RA, RE, SR, ZED,
// RR (Clark and Evans), TT, IDF, ZED2 (Thompson), XOBS[20] (set to 0, then the observed
// classes), and only when the goodness-of-fit test runs (raw data, at least 20
// individuals) XEXP[20] (first AN classes), CHI, II, PCAMP. FMT: study title.
VERDALIS_ENGINE_ENTRY SPATTEST(const char* FILEZ, float* AREA, float* XN, std::int32_t* JKL, float* D, float* SUM,
                               float* SS, float* AN, float* XL, float* RA, float* RE, float* SR, float* ZED, float* RR,
                               float* TT, std::int32_t* IDF, float* ZED2, float* XOBS, float* XEXP, float* CHI,
                               std::int32_t* II, float* PCAMP, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT);
