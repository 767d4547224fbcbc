#pragma once
// ORDERSAM: ranked set sampling. Mean of all measurements (optionally transformed), its
// standard error from the variances within ranks, Student's t confidence limits, and the
// relative precision of ranked set sampling against simple random sampling.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// M       set size, the number of ranks (at most 15 are read)
// NR      number of cycles (at most 600 are read)
// ITRANS  transformation code 0 to 9 (see ordersam::TRANSG; 0 none)
// LCL     confidence code 1, 2, 3 (90, 95, 99 %; any other code 90 %)
// Y       600 x 15, column by column: Y(i, j) at (i - 1) + 600 (j - 1) is the measurement
//         of rank j in cycle i; rows 1..NR and columns 1..M are read and come back
//         transformed
// out: YBAR mean, SYBAR standard error of the ranked set mean, YBARL1 and YBARL2 the
//      confidence limits (NaN when nothing was measured), RP relative precision.
// FMT     study title, lenFMT characters
extern "C" void ORDERSAM(const char* FILEZ, const std::int32_t* M, const std::int32_t* NR, const std::int32_t* ITRANS,
                         const std::int32_t* LCL, float* Y, float* YBAR, float* SYBAR, float* YBARL1, float* YBARL2,
                         float* RP, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
