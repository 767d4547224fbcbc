#pragma once
// NEEDSIZE: the sample size a study needs, for nine sampling designs, with the optional
// correction for a finite population.
#include <cstdint>

#include "common_api.h"

// FILEZ  report path, 255 characters, blank-padded
// ITYPE  design: 1 means of a normal variable, 2 variances, 3 proportions, 4 Poisson
//        counts, 5 negative binomial counts, 6 Petersen second sample, 7 Schnabel
//        recaptures, 8 line transect sightings, 9 plotless sampling points; any other
//        code runs design 1
// ILVL   design 1: 2 relative precision (CV, D in per cent), any other absolute (SD, D)
// D      desired precision (design 1 absolute error or per cent, design 3 margin of the
//        proportion, designs 4 to 9 half-width in per cent of the estimate)
// SD     design 1 absolute: standard deviation
// LCL    confidence code 1, 2, 3 (90, 95, 99 %); any other code is 90 %
// XN     out: sample size needed
// V      design 2: half-width of the interval of the variance in per cent; comes back
//        divided by 100
// P      design 3: expected proportion
// VV     designs 4 and 5: expected mean count; design 2 out: 1/r + sqrt(1/r^2 - 1)
// X      out: design 5 the mean, 6 the population size, 8 the sighting rate, 9 the
//        neighbour order
// XK     design 5: negative binomial k
// XPOP   design 6: expected population size N;  XM  design 6: number marked M
// XX     design 8: animals seen per unit length of transect
// XLENG  out, design 8: total transect length needed; written only when XX >= 0.00001
// JTYPE  design 9: 1 nearest, 2 second, 3 third neighbour; 0 is taken and returned as 1
// KFIN   2 infinite population, any other code corrects designs 1 to 6 for XFIN
// XFIN   size of the finite population
// XNN    out: sample size with the finite-population correction; written only when made
// CV     design 1 relative: coefficient of variation (in); out: design 4 1/sqrt(mean),
//        designs 6 to 9 (D/100)/t
// FMT    study title, lenFMT characters
VERDALIS_ENGINE_ENTRY NEEDSIZE(const char* FILEZ, const std::int32_t* ITYPE, const std::int32_t* ILVL, const float* D,
                               const float* SD, const std::int32_t* LCL, float* XN, float* V, const float* P, float* VV,
                               float* X, const float* XK, const float* XPOP, const float* XM, const float* XX,
                               float* XLENG, std::int32_t* JTYPE, const std::int32_t* KFIN, const float* XFIN,
                               float* XNN, float* CV, const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
