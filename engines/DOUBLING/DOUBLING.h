#pragma once
// DOUBLING: a truncated lognormal fitted to the abundances of the species of a sample by
// the method of Cohen (the log10 abundances as a normal sample truncated at log10 0.5):
// the mean and variance of the whole normal (Eqs. 12.20, 12.21), the total number of
// species in the community (Eq. 12.23), and observed and expected species per octave.
#include <cstdint>

#include "common_api.h"

// FILEZ      report path, 255 characters, blank-padded
// XN4[2000]  abundance of each species; the list ends at the first entry below 0.001;
//            abundances below 1 or of 32768 and more are left out (not changed)
// SN, TOT    out: number of species counted and their total individuals
// CS, CSS    out: estimated mean and variance of log10 abundance
// ST         out: estimated total number of species in the community
// I4[18], A4[18], Y4[18], X84[18], G4[18]  out: octave 0..15 in entries 1..16, its lower
//            and upper limit, expected and observed species; entries 17 and 18 are 0
// FMT        study title, lenFMT characters
// With fewer than two abundances counted nothing can be fitted: a report line says so and
// CS, CSS, ST and the expected numbers are NaN.
VERDALIS_ENGINE_ENTRY DOUBLING(const char* FILEZ, float* XN4, float* SN, float* TOT, float* CS, float* CSS, float* ST,
                               std::int32_t* I4, float* A4, float* Y4, float* X84, float* G4, const char* FMT,
                               std::int32_t lenFILEZ, std::int32_t lenFMT);
