/*
 * Sets both limits to zero, whatever the count or code.
 */
#include "stat_tables.h"

namespace vd {
void POISSO3(const std::int32_t&, float& xlow, float& xhigh, std::int32_t) { xlow = xhigh = 0.0f; }
}  // namespace vd
