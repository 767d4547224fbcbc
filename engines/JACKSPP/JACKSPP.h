#pragma once
// JACKSPP: first-order jackknife estimate of species richness from quadrat samples: the
// observed species plus (Q - 1)/Q times the species found in one quadrat only (Eq. 12.3),
// its standard deviation (from Eq. 12.4) and Student t confidence limits (Eq. 12.5).
#include <cstdint>

#include "common_api.h"

// FILEZ          report path, 255 characters, blank-padded
// NQ             Q, number of quadrats (held to 0..500)
// NS             number of species rows (held to 0..500); a row with no presence is not an
//                observed species and counts nowhere
// X[500*500]     abundances, X(i, j) = species i in quadrat j at X[(i-1) + 500 (j-1)];
//                returned as presence marks: every value above 0.000001 in rows 1..NS and
//                columns 1..NQ becomes 1
// LCL            confidence code 1, 2, 3 (90, 95, 99 %; any other code 90 %)
// ST, SD, SDL, SDU  out: the estimate, its standard deviation, the lower and upper limits;
//                not written when there is no unique species
// XNUS           out: number of unique species (0 when there is none)
// FMT            study title, lenFMT characters
VERDALIS_ENGINE_ENTRY JACKSPP(const char* FILEZ, std::int32_t* NQ, std::int32_t* NS, float* X, std::int32_t* LCL,
                              float* ST, float* SD, float* SDL, float* SDU, float* XNUS, const char* FMT,
                              std::int32_t lenFILEZ, std::int32_t lenFMT);
