#pragma once
// USEAVAIL: selection of habitats or foods. For each category the proportion used against
// the proportion available (known, or estimated from a sample of available units), the
// selection index w and the standardized index, the log-likelihood chi-square of random
// selection, and 95 % limits with a Bonferroni correction over the categories.
#include <cstdint>

#include "common_api.h"

// FILEZ   report path, 255 characters, blank-padded
// ITYPE   1 amounts available known; any other value (2) estimated by sampling
// NF      number of categories, 2..100 (held to 0..100)
// HABIT   100 category names of lenHABIT (24) characters each, one block
// XM      100 elements: design 2, available units found in each category
// P       100 elements: design 1, amount available in each category; returned as the
//         proportions available (design 2: from XM); a proportion of 0 becomes 1.0E-14
// U       100 elements: count used in each category; a count of exactly 0 is returned as
//         1.0E-14
// out (100 elements each, zero beyond NF): UO proportion used, W selection index w, B
//      standardized index, CLL, CLU limits of the proportion used, SEW standard error of
//      w, CLWL, CLWU limits of w
// out: CHI2 log-likelihood chi-square, NDF its degrees of freedom, P23 its probability,
//      ZBON the corrected alpha 0.05 / NF
// FMT     study title, lenFMT characters
VERDALIS_ENGINE_ENTRY USEAVAIL(const char* FILEZ, std::int32_t* ITYPE, std::int32_t* NF, const char* HABIT, double* XM,
                               double* P, double* U, double* UO, double* W, double* B, float* CHI2, std::int32_t* NDF,
                               float* P23, float* ZBON, double* CLL, double* CLU, double* SEW, double* CLWL,
                               double* CLWU, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenHABIT,
                               std::int32_t lenFMT);
