#pragma once
// FREQAVG: mean, median, coefficient of variation, Fisher's G1 and G2 with standard
// errors and confidence limits, and a Kolmogorov-Smirnov test of normality, for raw
// measurements or a frequency distribution, after one of the numbered transformations.
#include <cstdint>

#include "common_api.h"

// FILEZ        report path, blank-padded
// ITRANS       transformation code 0..9 (vd::TRANSG: 0 and below none, 10 and above the
//              absolute value)
// IDATA        1 raw data; any other code a frequency distribution
// N            raw data: number of measurements (held to 0..5000)
// RAW[5000]    raw measurements, entries 1..N (not changed)
// CLS[60]      frequency distribution: the measurement of each class, entries 1..K; out:
//              the transformed values analysed (raw data: not changed)
// FRQ[60]      the frequency of each class, entries 1..K (not changed)
// K            number of classes (held to 0..60)
// LCL          confidence code 1, 2, 3 (90, 95, 99 %; any other code 90 %)
// out YBAR, SYBAR, YBARL1, YBARL2   mean, standard error, limits (t, n - 1 df)
//     FMEDN, SMED, YMEDL1, YMEDL2   median (interpolated in its class for a frequency
//                                   distribution), standard error 1.2533 s/sqrt(n), limits (t)
//     CV, SCV, CVL1, CVL2           coefficient of variation in %, standard error, limits (t)
//     G1, SG1, G1L1, G1L2           Fisher's G1 skewness, standard error, normal limits
//     G2, SG2, G2L1, G2L2           Fisher's G2 kurtosis, standard error, normal limits
//     DMAX, XCRIT                   Kolmogorov-Smirnov DMAX against the normal with the
//                                   sample's mean and variance, its 5 % critical value
//     UPPER[60], EXPECT[60]         frequency distribution: upper class limits and
//                                   expected normal frequencies, entries 1..K in the order
//                                   of the classes given (0 elsewhere and for raw data)
//     S, S2                         standard deviation and variance of the sample
// FMT          study title, lenFMT characters
// Values the transformation cannot take, negative frequencies or no observations give
// NaN statistics; so do statistics that too few observations or equal values leave
// undefined. The report says why.
VERDALIS_ENGINE_ENTRY FREQAVG(const char* FILEZ, const std::int32_t* ITRANS, const std::int32_t* IDATA,
                              const std::int32_t* N, const float* RAW, float* CLS, float* FRQ, const std::int32_t* K,
                              const std::int32_t* LCL, float* YBAR, float* SYBAR, float* YBARL1, float* YBARL2,
                              float* FMEDN, float* SMED, float* YMEDL1, float* YMEDL2, float* CV, float* SCV, float* CVL1,
                              float* CVL2, float* G1, float* SG1, float* G1L1, float* G1L2, float* G2, float* SG2,
                              float* G2L1, float* G2L2, float* DMAX, float* XCRIT, float* UPPER, float* EXPECT, float* S,
                              float* S2, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
