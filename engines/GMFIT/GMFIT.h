#pragma once
// GMFIT: the standard least-squares regression of Y on X and Ricker's geometric mean
// regression on paired data, each variable optionally transformed first.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// INDEX   2: the second column is Y and the first X; any other value: the first is Y
// INDY, INDX  transformation codes of Y and X (see transform_codes.h)
// AAA, BBB    2000 elements each: the two data columns, in 64 bits (the values as the
//             window holds them: a 32-bit copy of 38.2 would be 38.20000076)
// N       number of pairs (held to 0..2000)
// NP      number of X values to predict from (held to 0..100); PP 100 elements, used as
//         given (not transformed), in 64 bits
// out: XBAR, YBAR means; VARX, VARY variances; COVAXY covariance; R correlation; BY, AY
//      slope and intercept of the standard regression; SEB standard error of the slope;
//      RICK, R22 slope and intercept of the geometric mean regression; AA variance about
//      the regression; BB standard error of the intercept; YPPS, YPPR predictions of both
//      lines at PP (elements 1..NP only; untouched when NP is 0)
// FMT     study title, lenFMT characters
extern "C" void GMFIT(const char* FILEZ, std::int32_t* INDEX, std::int32_t* INDY, std::int32_t* INDX, double* AAA,
                      double* BBB, std::int32_t* N, std::int32_t* NP, double* PP, float* XBAR, float* YBAR, float* VARX,
                      float* VARY, float* COVAXY, float* R, float* BY, float* AY, float* SEB, float* RICK, float* R22,
                      float* AA, float* BB, float* YPPS, float* YPPR, const char* FMT, std::int32_t lenFILEZ,
                      std::int32_t lenFMT);
