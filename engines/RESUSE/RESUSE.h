#pragma once
// RESUSE: niche measures from the use of a set of resource states. Breadth mode (one
// species): Levins' standardized breadth, Shannon-Wiener evenness, Smith's FT with
// arcsine limits, the number of frequently used states and, with resource abundances,
// Hurlbert's B' and standardized B' with limits. Overlap mode (species by states):
// Pianka's, percentage, Morisita's original and simplified, Horn's and Hurlbert's
// overlap of every pair of species.
#include <cstdint>

#include "common_api.h"

// FILEZ   report path, 255 characters, blank-padded
// IOPT    2 overlap; any other value breadth
// NR      number of resource states n, 2..300 (held to 0..300)
// R       300 elements: breadth, use of each state; returned as proportions of the total
// IRES    1 states equally abundant; any other value abundances given in A
// A       300 elements: abundance of each state; with IRES not 1 returned as proportions;
//         breadth with IRES = 1 sets elements 1..NR to 1/NR
// XPRO    breadth: cutoff proportion of a frequently used state
// NS      overlap: number of species, 2..40 (held to 0..40)
// IOPT2   overlap: 2 use given as proportions (Morisita's original index left out of the
//         report); any other value numbers of individuals
// RR      40 x 300, RR(i, j) = use of state j by species i at RR[(i-1) + 40 (j-1)];
//         overlap returns the row proportions
// OP, PS, C1, CH, RO, HL  out, 40 x 40, entry (i, k) at [(i-1) + 40 (k-1)]: Pianka,
//         percentage (0..100), Morisita's original, simplified Morisita, Horn, Hurlbert
//         (HL only with IRES not 1); all 1600 entries zeroed, overlap fills 1..NS
// out (breadth): BA Levins' standardized breadth, SW evenness, FT Smith's measure, J the
//         number of frequently used states, XLFT, XUFT limits of FT; with IRES not 1 also
//         BP Hurlbert's B', VARBP its standard error, XLCLBP, XUCLBP its limits, BPA the
//         standardized B', XLBPA, XUBPA its limits. Overlap leaves all of them unchanged.
// LCL     breadth: confidence code 1, 2, 3 (90, 95, 99 %; any other code 90 %)
// NNN     breadth: number of individuals measured, Y
// FMT     study title, lenFMT characters
VERDALIS_ENGINE_ENTRY RESUSE(const char* FILEZ, std::int32_t* IOPT, std::int32_t* NR, float* R, std::int32_t* IRES,
                             float* A, float* XPRO, std::int32_t* NS, std::int32_t* IOPT2, float* RR, float* OP,
                             float* PS, float* C1, float* CH, float* RO, float* HL, float* BA, float* SW, float* FT,
                             std::int32_t* J, float* BPA, std::int32_t* LCL, float* XLFT, float* XUFT, float* VARBP,
                             float* XLCLBP, float* XUCLBP, float* XLBPA, float* XUBPA, std::int32_t* NNN, float* BP,
                             const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
