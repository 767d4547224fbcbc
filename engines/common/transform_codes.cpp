/*
 * Applies one numbered transformation to one value: codes of 0 or less return at once, a switch
 * picks the rest, and both arcsine codes share a helper that takes a proportion.
 */
#include "transform_codes.h"

#include <cmath>

namespace vd {
namespace {

// The arcsine of the root of p in degrees, through the arctangent; 90 from p = 1 up.
float arcsineRootDegrees(float p) {
  const float s = std::sqrt(p);
  const float ss = s * s;
  const float denom = std::sqrt(1.0f - ss);
  // For p = 0.25 this is 0.5 / 0.866 = 0.577, whose arctangent is 30 degrees.
  const float ratio = s / denom;
  return std::atan(ratio) * 57.29578f;
}

}  // namespace

float TRANSG(std::int32_t icode, float data) {
  if (icode <= 0) return data;
  switch (icode) {
    case 1:
      return std::fabs(data);
    case 2:
      return std::sqrt(data);
    case 3:
      return std::sqrt(data + 0.5f);
    case 4:
      return data * data;
    case 5:
      return std::log10(data);
    case 6:
      return std::log10(data + 1.0f);
    case 7:
      // Without this cutoff, p above 1 would give the root of a negative number, NaN.
      if (data >= 1.0f) return 90.0f;
      return arcsineRootDegrees(data);
    case 8:
      if (data >= 100.0f) return 90.0f;
      return arcsineRootDegrees(data / 100.0f);
    case 9:
      return 1.0f / data;
    default:
      return std::fabs(data);
  }
}

}  // namespace vd
