#pragma once
// SURVTEST: log-rank test of the survival of two groups followed over the same time
// periods, from the numbers at risk and the deaths of each group in each period.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// NDAYS   number of time periods (held to 0..1000)
// R1, R2  1000 elements each: number at risk in group 1 and 2 in each period
// D1, D2  1000 elements each: deaths in group 1 and 2 in each period
// out: CHI the log-rank chi-square (d.f. 1); KP 1 when equal survival is rejected at 5 %,
//      else 0; KGR, KGR1 the groups with the lower and the higher survival when rejected,
//      else 0. A chi-square that is not finite gives no decision: all three codes 0.
// FMT     study title, lenFMT characters
extern "C" void SURVTEST(const char* FILEZ, std::int32_t* NDAYS, float* R1, float* R2, float* D1, float* D2,
                         float* CHI, std::int32_t* KP, std::int32_t* KGR, std::int32_t* KGR1, const char* FMT,
                         std::int32_t lenFILEZ, std::int32_t lenFMT);
