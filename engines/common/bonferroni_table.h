#pragma once
// The Bonferroni table shared by the resource selection and multinomial limits engines.
#include "common_api.h"

namespace vd {

// z_k for k = 1..100: the upper 0.05/(2k) standard normal point, rounded to four decimals
// (a little above the exact quantile, as tabled). A k outside 1..100 reads the nearest end.
VD_COMMON_API float bonferroniZ(int k);

}  // namespace vd
