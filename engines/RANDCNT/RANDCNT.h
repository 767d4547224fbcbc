#pragma once
// RANDCNT: fit of quadrat counts to a Poisson distribution, with the variance-to-mean
// test, chi-square tests on the unpooled and pooled tables and Williams' corrected G.
#include <cstdint>

#include "common_api.h"

// FILEZ: report path, 255 characters. AX[100], F[100]: count value and observed frequency
// of each class (F is zeroed beyond the classes used). FP[100]: expected Poisson
// frequencies out, the class after the last holding the tail. NCLASS: number of classes
// (2 to 100). FMT: study title. The rest are the results, all out; N1 and N5 count the
// classes of the table with no cells combined whose expected frequency is below 1 and
// below 5, N1C and N5C the cells of the table with the last cells combined (0 when that
// table has too few cells for its test).
VERDALIS_ENGINE_ENTRY RANDCNT(const char* FILEZ, float* AX, float* F, float* XBAR, float* VAR, std::int32_t* N,
                              float* VNEW, float* CHI3, std::int32_t* N66, float* ALPHA7, float* FP, float* CHI2,
                              std::int32_t* NDF, float* ALPHA8, std::int32_t* N1, std::int32_t* N5,
                              std::int32_t* NCOM, float* CHI4, std::int32_t* NDF4, float* ALPHA9, float* GWILL2,
                              std::int32_t* NDF5, float* ALPHAX, std::int32_t* N1C, std::int32_t* N5C,
                              std::int32_t* NCLASS, const char* FMT,
                              std::int32_t lenFILEZ, std::int32_t lenFMT);
