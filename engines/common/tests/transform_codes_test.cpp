// The transformation codes. Expected values by hand and from R (asin(sqrt(p)) * 180 / pi),
// allowing for the 32-bit steps.
// The R script tools/oracles/common_tables.R recomputes these values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "transform_codes.h"

namespace {

TEST(Transg, EveryCode) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    std::int32_t code;
    float data, expected, tol;
  };
  // Tolerance 0 asks for the exact float. Codes 10 and 12 end in the absolute value, and code 7 at
  // 1.5 is cut off at 90.
  const Case cases[] = {
      {7, 0.25f, 30.000002f, 0.0f},  // 30 degrees within 32-bit rounding
      {7, 1.0f, 90.0f, 0.0f},        {7, 1.5f, 90.0f, 0.0f},       {8, 25.0f, 30.000002f, 0.0f},
      {8, 100.0f, 90.0f, 0.0f},      {8, 50.0f, 45.0f, 1e-5f},     {7, 0.1f, 18.434949f, 2e-5f},
      {3, 0.0f, 0.70710677f, 0.0f},  {6, 0.0f, 0.0f, 0.0f},        {6, 99.0f, 2.0f, 0.0f},
      {5, 1000.0f, 3.0f, 0.0f},      {2, 16.0f, 4.0f, 0.0f},       {4, -3.0f, 9.0f, 0.0f},
      {1, -2.5f, 2.5f, 0.0f},        {9, 4.0f, 0.25f, 0.0f},       {9, 0.0f, inf, 0.0f},
      {-1, -7.25f, -7.25f, 0.0f},    {0, -7.25f, -7.25f, 0.0f},    {10, -7.25f, 7.25f, 0.0f},
      {12, -7.25f, 7.25f, 0.0f},
  };
  for (const Case& c : cases) {
    // Infinity needs the exact branch: inf - inf is NaN, which no tolerance accepts.
    if (c.tol == 0.0f)
      EXPECT_EQ(vd::TRANSG(c.code, c.data), c.expected) << "code " << c.code << " of " << c.data;
    else
      EXPECT_NEAR(vd::TRANSG(c.code, c.data), c.expected, c.tol) << "code " << c.code << " of " << c.data;
  }
  EXPECT_TRUE(std::isnan(vd::TRANSG(2, -1.0f)));
  // The logarithm of 0 is passed on as minus infinity, not replaced or reported.
  EXPECT_EQ(vd::TRANSG(5, 0.0f), -inf);
  // These compare the text, not the pointers; entries 0 and 8 tie the list order to the codes used
  // above.
  EXPECT_STREQ(vd::kTransformNames[0], "Nothing");
  EXPECT_STREQ(vd::kTransformNames[8], "Arcsin (square root X) for %");
}

}  // namespace
