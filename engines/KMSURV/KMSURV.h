#pragma once
// KMSURV: Kaplan-Meier product-limit survival of radio-tagged animals with staggered
// entry, over the whole study and over the cumulative periods 1..INTVAL, 1..2 INTVAL, ...
// (the subsamples), with Greenwood's standard error, confidence limits and, on request,
// each survival converted to a standard interval of XNEW periods.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// IDAY    time unit 1 days, 2 weeks, 3 months, 4 years, 5 other; another value is
//         reported and replaced by 1 (in place)
// R, D, C 800 elements each: number at risk, deaths and censored animals of each period
// N       number of periods (held to 0..800)
// INTVAL  periods per subsample step; below 1, or above N, no subsample is made
// INDEX   1 convert to the standard interval, 2 do not; another value is reported and
//         replaced by 1 (in place)
// XNEW    the standard interval, in periods
// LCL     confidence code 1, 2, 3 (90, 95, 99 %)
// out, 100 elements each, zeroed in all 100 (at most 100 subsamples are made):
//      N6 last period, SUM6 survival, VAR6 standard error, CL1A6, CU1A6 limits, NTOT6
//      animals radio-collared, X6, X1A6, X2A6 standardized survival and limits
// out: SUM (64-bit) survival over all N periods, VAR1 its standard error, CL1A, CU1A
//      limits, NTOT animals radio-collared; X, X1A, X2A standardized survival and limits
//      (written only when INDEX is 1, otherwise left as passed)
// FMT     study title, lenFMT characters
extern "C" void KMSURV(const char* FILEZ, std::int32_t* IDAY, float* R, float* D, float* C, std::int32_t* N,
                       std::int32_t* INTVAL, std::int32_t* INDEX, float* XNEW, std::int32_t* LCL, std::int32_t* N6,
                       float* SUM6, float* VAR6, float* CL1A6, float* CU1A6, std::int32_t* NTOT6, float* X6, float* X1A6,
                       float* X2A6, double* SUM, float* VAR1, float* CL1A, float* CU1A, std::int32_t* NTOT, float* X,
                       float* X1A, float* X2A, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
