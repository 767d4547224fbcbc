#pragma once
// MRMULTI: closed-population estimates from a series of samples (Schumacher, and
// Schnabel in its modified or binomial form).
#include <cstdint>

// FILEZ      report path, 255 characters, blank-padded
// AC, AR, AU 50 elements each: caught, marked among them, newly marked and released
// N          number of samples (3 to 50; the engine never reads beyond 50)
// LCL        confidence code 1, 2, 3 (90, 95, 99 %)
// out: XXR total recaptures; XN, XLU, XLL Schumacher estimate, lower and upper limit;
//      ZN, ZNLOW, ZNHI Schnabel estimate and its modified-form limits; ZN2 binomial-form
//      estimate with normal limits XLU2, XLL2 or Poisson limits ZNLOW2, ZNHI2;
//      AMM, PMARK (50 each) marked at large before each sample and proportion marked.
//      An unbounded upper limit is returned as +infinity.
// IDENT      study title, lenIDENT characters
extern "C" void MRMULTI(const char* FILEZ, float* AC, float* AR, float* AU, std::int32_t* N, std::int32_t* LCL,
                        float* XXR, float* XN, float* XLU, float* XLL, float* ZN, float* ZNLOW, float* ZNHI,
                        float* ZN2, float* XLU2, float* XLL2, float* ZNLOW2, float* ZNHI2, float* AMM,
                        float* PMARK, const char* IDENT, std::int32_t lenFILEZ, std::int32_t lenIDENT);
