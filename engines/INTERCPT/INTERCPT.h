#pragma once
// Line intercept sampling: density of plants from the widths of the plants that lines
// laid out from a baseline cross.
#include <cstdint>

#include "common_api.h"

// DN and DZ (500 elements each) hold the number of plants each line crosses and the
// length of the line; INTERCPTS is the number of lines (at most 500 are read).
// DY is 500 x 500, column by column: DY(i, j), the width of plant j on line i, is
// DY[(i - 1) + (j - 1) * 500].
VERDALIS_ENGINE_ENTRY INTERCPT(const char* FILEZ, const std::int32_t* LCL, const std::int32_t* NAREA,
                               const float* SAREA, const float* WIDTH, const std::int32_t* INTERCPTS, const float* DN,
                               const float* DY, const float* DZ, float* R, float* D, float* SEY, float* XCL,
                               float* UCL, float* CL, float* CLP, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT);
