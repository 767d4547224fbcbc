#pragma once
// CATLIMIT: simultaneous 95 % confidence limits for the proportions of a multinomial
// sample (habitats used, foods eaten) by Bailey's and by Goodman's method, each with a
// Bonferroni correction over the number of categories.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// NF      number of categories k, 2 to 100 (held to 1..100)
// HABIT   100 category names of lenHABIT (24) characters each, one block
// U       100 elements: observed count of each category
// out: CLL, CLU Bailey lower and upper limits; GLL, GLU Goodman lower and upper limits;
//      P observed proportions. The four limit arrays are zeroed in all 100 elements.
// FMT     study title, lenFMT characters
extern "C" void CATLIMIT(const char* FILEZ, std::int32_t* NF, const char* HABIT, double* U, double* CLL, double* CLU,
                         double* GLL, double* GLU, double* P, const char* FMT, std::int32_t lenFILEZ,
                         std::int32_t lenHABIT, std::int32_t lenFMT);
