#pragma once
// CLUSTNET: mean per sampling unit from an adaptive cluster sample (Eq. 8.36), with its
// variance for sampling with replacement (Eq. 8.37) or without replacement (Eq. 8.38),
// standard error and Student's t confidence limits.
#include <cstdint>

// FILEZ  report path, 255 characters, blank-padded
// K      variance formula: 1 Eq. 8.37, 2 Eq. 8.38 (any other code: Eq. 8.37, no variance
//        lines in the report)
// NSU    N, the number of sampling units in the whole area
// NX     number of sampled units with no organisms
// NNET   number of networks sampled (rows of NA and XN read: at most 500)
// NA     500 elements: number of sampling units in each network
// XN     500 elements: organisms counted in the whole of each network
// LCL    confidence code 1, 2, 3 (90, 95, 99 %; any other code 90 %)
// out: XST mean per sample unit, S2 its variance, SE its standard error (64-bit);
//      XL, XU confidence limits (32-bit; NaN when no unit was sampled);
//      NTOT n = NX + NNET, the number of units sampled.
// FMT    study title, lenFMT characters
extern "C" void CLUSTNET(const char* FILEZ, const std::int32_t* K, const std::int32_t* NSU, const std::int32_t* NX,
                         const std::int32_t* NNET, const std::int32_t* NA, const float* XN, const std::int32_t* LCL,
                         double* XST, double* S2, double* SE, float* XL, float* XU, std::int32_t* NTOT,
                         const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
