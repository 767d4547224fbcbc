#pragma once
// SURVCOMP: likelihood ratio test of the survival of two groups under an exponential
// model with censoring: each group's death rate per unit time and the chi-square of one
// common rate against two separate ones.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// XNN     2 elements: total sample size of each group (not used)
// NC      2 elements: censored observations of each group (held to 0..500)
// NUC     2 elements: uncensored observations (deaths) of each group (held to 0..500)
// C1, C2  500 elements each: censored times of group 1 and 2
// D1, D2  500 elements each: death times of group 1 and 2
// out: LAM1A, LAM2A death rates per unit time; CHI the likelihood ratio chi-square
// FMT     study title, lenFMT characters
extern "C" void SURVCOMP(const char* FILEZ, float* XNN, std::int32_t* NC, std::int32_t* NUC, float* C1, float* C2,
                         float* D1, float* D2, float* LAM1A, float* LAM2A, float* CHI, const char* FMT,
                         std::int32_t lenFILEZ, std::int32_t lenFMT);
