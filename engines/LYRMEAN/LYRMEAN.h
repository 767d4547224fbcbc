#pragma once
// LYRMEAN: stratified random sampling. Stratified mean (or mean proportion) and total
// with their standard errors, effective degrees of freedom and confidence limits, and the
// planning of a new survey by proportional or optimal allocation.
#include <cstdint>

#include "common_api.h"

// Every array has 30 elements; elements 1..IST are the strata.
// FILEZ    report path, 255 characters, blank-padded
// INDEX    2 proportions, any other code measurements (means)
// IST      number of strata, 2 to 30 (the engine never reads beyond 30)
// XN       stratum sizes N(h);  A  units sampled n(h);  X  sample means or proportions
// S        sample variances (means); for proportions the engine overwrites the strata
//          with p q / (n - 1), the value the degrees of freedom and allocations use
// IOPTION  allocation: 1 proportional, 2 optimal, any other code none
// D        precision (half-width) for proportional allocation, for optimal allocation
//          without costs, and in place of a D6 below 1E-11
// ICOST    2 no cost data (C becomes 1.0 for the strata), any other code costs in C
// C        cost per unit of each stratum; every element below 0.0001 comes back as 1.0
// CZERO    overhead cost;  COST  total money available
// I7       optimal allocation: 2 fixed precision, any other code fixed cost; comes back
//          99 when there are no cost data
// D6       precision for a fixed-precision allocation; replaced by D below 1E-11
// LCL      confidence code 1, 2, 3 (90, 95, 99 %); any other code is 90 %
// out: XST, SE stratified mean and its standard error; XTOT, SET total and its standard
//      error; DF effective degrees of freedom; XL, XU limits of the mean; ZL, ZU limits
//      of the total; EN total sample size and EN2 its finite form (each written only by
//      the allocation that sets it); AE sample size per stratum; Q finite sizes
//      (proportional), the allocation (optimal), or 1 - p for proportions otherwise
// FMT      study title, lenFMT characters
VERDALIS_ENGINE_ENTRY LYRMEAN(const char* FILEZ, const std::int32_t* INDEX, const std::int32_t* IST, const float* XN,
                              const float* A, const float* X, float* S, const std::int32_t* IOPTION, const float* D,
                              const std::int32_t* ICOST, float* C, const float* CZERO, std::int32_t* I7,
                              const float* COST, float* D6, const std::int32_t* LCL, float* XST, float* SE, float* XTOT,
                              float* SET, float* DF, float* XL, float* XU, float* ZL, float* ZU, float* EN, float* EN2,
                              float* AE, float* Q, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
