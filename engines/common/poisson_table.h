#pragma once
// The Poisson confidence-limit table of POISSO3 (generated, see poisson_table.cpp).
namespace vd::detail {
// Columns: 0 AA, 1 BB (90 %), 2 A, 3 B (95 %), 4 C, 5 D (99 %); entry m is the count m.
extern const float kPoissonLimits[6][201];
}  // namespace vd::detail
