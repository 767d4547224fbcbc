#pragma once
// Tests of spatial pattern from the distance of each individual to its nearest neighbour:
// the Clark and Evans test (Eqs. 4.1 to 4.4, which assume a boundary strip) and
// Thompson's test (Eq. 4.7). Shared by the engines that report them; this code computes
// only, and each engine writes its own records.
//
//     const std::int32_t n = vd::boundedCount(vd::nint(*XN), kDistances);
//     const vd::NearestNeighbourTests t = vd::nearestNeighbourTests(*AREA, *XN, D, n);
//     out.write(..., t.ra, t.re, t.sr, t.zed, t.rr);
//     out.write(vd::patternVerdictLayout(t.zed));
#include <cstdint>

#include "common_api.h"
#include "real32.h"

namespace vd {

struct NearestNeighbourTests {
  R4 sum;         // sum of the distances
  R4 ss;          // sum of the squared distances
  R4 rho;         // density: individuals per unit area
  R4 ra;          // observed mean distance, sum / XN (Eq. 4.1)
  R4 re;          // expected mean distance under a random pattern, 0.5 / sqrt(rho) (Eq. 4.2)
  R4 sr;          // standard error of the expected distance, 0.26136 / sqrt(XN rho) (Eq. 4.4)
  R4 zed;         // Clark and Evans z, (ra - re) / sr
  R4 rr;          // index of aggregation R(A)/R(E) (Eq. 4.3)
  R4 tt;          // Thompson's chi-square, 2 pi rho ss (Eq. 4.7)
  std::int32_t idf = 0;  // its degrees of freedom, 2 XN with the fraction cut off
  R4 zed2;        // Thompson's normal deviate, sqrt(2 tt) - sqrt(4 XN - 1)
};

// From the sums: the study area, the number of individuals XN and the sum of the
// distances and of their squares. Every result is held in 32 bits; the square roots
// follow the run's domain rule.
VD_COMMON_API NearestNeighbourTests nearestNeighbourTests(double area, double xn, double sum, double ss);

// From the raw distances d[0] .. d[count - 1] (the caller holds count to its array); a
// negative distance ends the list. The sums are 32-bit accumulators. Note that the
// divisor of the mean stays XN even when the list ends early.
VD_COMMON_API NearestNeighbourTests nearestNeighbourTests(double area, double xn, const float* d, std::int32_t count);

// The tests as the engines run them: from the raw distances when `raw` (XN rounded of
// them, held to the array's `extent`, are read, and their sums written back into `sum`
// and `ss`), otherwise from the sums given.
VD_COMMON_API NearestNeighbourTests nearestNeighbourTests(bool raw, double area, double xn, const float* d,
                                                          std::int32_t extent, float& sum, float& ss);

// The verdict of a z value at the 5 % level: -1.96 or below clumped, 1.96 or above
// regular, anything else (not a number included) random.
enum class Pattern { Clumped = 0, Regular = 1, Random = 2 };
VD_COMMON_API Pattern patternAt5Percent(double z);

// The report record that states that verdict.
VD_COMMON_API const char* patternVerdictLayout(double z);

}  // namespace vd
