#pragma once
// LONGEVTY: expectation of further life at the start of a life table of counts, its
// standard error and Student-t confidence limits. Losses to other causes (accidental
// deaths) count as exposed for half an interval.
#include <cstdint>

// FILEZ   report path, 255 characters, blank-padded
// CORR    length of one life-table interval in the chosen time unit
// LABELZ  time unit 1 days, 2 weeks, 3 months, 4 years, 5 other (another code prints as days)
// XNX     500 elements: number alive at the start of each interval, elements 1..M
// AX      500 elements: accidental deaths in each interval
// LCL     confidence code 1, 2, 3 (90, 95, 99 %)
// M       number of lines in the table (held to 0..500); nothing is computed unless M > 2
//         and the first count is positive
// out: EX expectation of further life, VAREX its standard error, XMIN, XMAX limits (all 0
//      when nothing is computed)
// FMT     study title, lenFMT characters
extern "C" void LONGEVTY(const char* FILEZ, float* CORR, std::int32_t* LABELZ, float* XNX, float* AX,
                         std::int32_t* LCL, std::int32_t* M, float* EX, float* VAREX, float* XMIN, float* XMAX,
                         const char* FMT, std::int32_t lenFILEZ, std::int32_t lenFMT);
