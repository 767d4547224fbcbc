#include "stat_tables.h"

namespace vd {
// Filled in with the tables.
float TEA2(std::int32_t, std::int32_t) { return 0.0f; }
float PCHI(float, std::int32_t) { return 1.0f; }
void CHINEW(std::int32_t, std::int32_t, float& lo, float& hi) { lo = hi = 0.0f; }
}  // namespace vd
