#pragma once
// TELEMARK: Bowden's estimate of a closed population from resightings of radio-tagged
// animals that may differ in sightability.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// T       number of animals with radio-tags
// M       total sightings of marked animals (64-bit)
// U       total sightings of unmarked animals
// F       1000 elements: times each tagged animal was sighted (the engine reads at most
//         1000 whatever T says)
// LCL     confidence code 1, 2, 3 (90, 95, 99 %)
// out: XNHAT estimate, VARN its variance, XLL and XUL limits, XF and XFVAR mean and
//      variance of the sightings per tagged animal. XNHAT, XLL and XUL are set to 0 on
//      every call; the others only when the estimate is computed (T, M, U >= 0.5).
// IDENT   study title, lenIDENT characters
extern "C" void TELEMARK(const char* FILEZ, float* T, double* M, float* U, float* F, std::int32_t* LCL, float* XNHAT,
                         float* VARN, float* XLL, float* XUL, float* XF, float* XFVAR, const char* IDENT,
                         std::int32_t lenFILEZ, std::int32_t lenIDENT);
