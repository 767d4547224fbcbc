#pragma once
// STEPSAMP: sequential sampling plans, one entry for six plans selected by ITYPE:
//   1 (and any code other than 2..6) means of a normal distribution, 2 variances of a
//   normal distribution, 3 proportions of a binomial distribution, 4 counts of a
//   negative binomial distribution (sequential probability ratio tests: two decision
//   lines, five points on them, expected sample sizes); 5 sequential Schnabel population
//   estimate (Goodman and Chapman models); 6 Iwao's sequential plan for quadrat counts.
//
// Every declared argument passes by address; after them come the lengths of FILEZ (255)
// and FMT, by value. Reals are 32-bit. Z is working storage in plans 2 to 5 and the
// wanted interval width in plan 6. X0 and X1 return the critical values; plans 3 and 4
// evaluate the expected sample size at five parameter values (X5, X0, X3, X1, X4 from
// the lowest up), plans 1 and 2 at three (X0, X1, X3). Plan 5 estimates the population
// only when the recaptures reach SR (ISRT >= SR); otherwise its estimates return 0.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY STEPSAMP(const char* FILEZ,          // report path, 255 characters
                               const std::int32_t* ITYPE,  // plan code 1..6
                               const float* AL,            // alpha (plans 1-4)
                               const float* BE,            // beta (plans 1-4)
                               const std::int32_t* LCL,    // confidence code (plan 6)
                               const float* XONE,          // critical lower value, H(1) (plans 1-4)
                               const float* XTWO,          // critical upper value, H(2) (plans 1-4)
                               const float* SS,            // variance of the measurements (plan 1)
                               const float* SR,            // predetermined number of recaptures (plan 5)
                               const float* CT,            // [100] caught in each sample (plan 5)
                               const float* RT,            // [100] recaptured in each sample (plan 5)
                               float* UT,                  // out: [100] caught minus recaptured (plan 5)
                               const float* B8,            // slope b of Taylor's power law (plan 6)
                               const float* A8,            // intercept a of Taylor's power law (plan 6)
                               const float* XK,            // negative binomial k (plan 4)
                               const float* X8,            // critical mean density m(o) (plan 6)
                               float* Z,                   // in/out: interval width (plan 6), work (2-5)
                               float* XMAXSS,              // out: last tabulated sample size (plan 6)
                               float* H0,                  // out: lower line intercept
                               float* B,                   // out: slope of the lines; plan 6: B8
                               float* H1,                  // out: upper line intercept
                               float* X,                   // out: [5] 0, 10, 50, 100, 300
                               float* Y,                   // out: [5] lower line at X
                               float* YY,                  // out: [5] upper line at X
                               float* XN1,                 // out: expected n at X0; plan 5 Goodman estimate
                               float* X3,                  // out: third parameter value
                               float* XN2,                 // out: expected n at X1
                               float* XN3,                 // out: expected n at X3
                               float* XN4,                 // out: expected n at X4 (plans 3, 4)
                               float* XN5,                 // out: expected n at X5; plan 6 stopping rule
                               std::int32_t* J,            // out: plan 5 last sample; plan 6 26
                               float* X4,                  // out: fourth value; plan 5 lower Goodman limit
                               float* X5,                  // out: fifth value; plan 5 upper Goodman limit
                               float* XN1C,                // out: Chapman estimate (plan 5)
                               float* X4C,                 // out: lower Chapman limit
                               float* X5C,                 // out: upper Chapman limit
                               float* NAX,                 // out: [50] sample sizes of the plan 6 points
                               float* AY,                  // out: [50] lower line there
                               float* AYY,                 // out: [50] upper line there
                               float* X0,                  // out: first parameter value; plan 6 X8
                               float* X1,                  // out: second parameter value
                               std::int32_t* ISRT,         // out: total recaptures (plan 5)
                               const char* FMT,            // study title, any length
                               std::int32_t lenFILEZ, std::int32_t lenFMT);

namespace stepsamp {
constexpr int kMaxSamples = 100;  // CT, RT, UT
constexpr int kLinePoints = 5;    // X, Y, YY
constexpr int kMaxPoints = 50;    // NAX, AY, AYY
}  // namespace stepsamp
