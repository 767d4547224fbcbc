// Distance classes: every distance lands in a class 1..NOC whatever the distance and the
// bound, and the counts add up to the number of distances.
// Expected values: by hand, in the comments beside them.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "classes.h"
#include "fit.h"

namespace {

using vd::R4;
using namespace vd::ltshape;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kTiny = 1.4E-45f;  // the smallest positive 32-bit real

float justBelow(float x) { return std::nextafter(x, 0.0f); }

TEST(Classes, EveryDistanceLandsInAClassOfTheTen) {
  constexpr std::int32_t kNoc = 10;
  // Expected classes by hand, with STEP = BOUND / 10 rounded to 32 bits.
  struct Case {
    const char* what;
    float bound;
    std::vector<float> dist;
    std::vector<int> cls;
  } cases[] = {
      // STEP = 1: the quotient is the distance.
      {"negative", 10.0f, {-3.5f, -0.5f, -kInf, -0.0f}, {1, 1, 1, 1}},
      {"not a number", 10.0f, {kNaN}, {1}},
      {"infinite", 10.0f, {kInf}, {10}},
      {"the bound and just below it", 10.0f, {10.0f, justBelow(10.0f)}, {10, 10}},
      {"exact multiples and inner values", 10.0f, {0.0f, 2.0f, 2.5f, 9.0f}, {1, 3, 3, 10}},
      // STEP = 0.7f = 0.69999998808: 7 / STEP = 10.00000017 gives 11, so class 10; just
      // below 7 the quotient is 9.9999995.
      {"a bound whose quotient passes 10", 7.0f, {7.0f, justBelow(7.0f), 1.4f}, {10, 10, 3}},
      // STEP = 3.4028235E37: the largest bound divides exactly.
      {"the largest bound", FLT_MAX, {FLT_MAX, justBelow(FLT_MAX), kInf}, {10, 10, 10}},
      // STEP = 1.4E-46 rounds to 0: a positive distance gives an infinite quotient, 0 gives
      // 0 / 0, a negative one minus infinity (just below the bound is 0).
      {"bound 1.4E-45", kTiny, {kTiny, kTiny, 0.0f, -kTiny, justBelow(kTiny), kNaN, kInf}, {10, 10, 1, 1, 1, 1, 10}},
  };
  for (const Case& c : cases) {
    const float step = R4(c.bound / 10.0).value();
    // One distance at a time: its class.
    for (std::size_t j = 0; j < c.dist.size(); ++j) {
      std::array<R4, kMaxClasses> fq;
      fq.fill(-7.0);
      FRQCY(1, step, kNoc, &c.dist[j], fq.data());
      int found = 0, counted = 0;
      for (int i = 0; i < kNoc; ++i) {
        if (fq[i] == 1.0) {
          found = i + 1;
          ++counted;
        } else {
          EXPECT_EQ(fq[i], 0.0) << c.what << " distance " << j + 1 << " class " << i + 1;
        }
      }
      EXPECT_EQ(counted, 1) << c.what << " distance " << j + 1;
      EXPECT_EQ(found, c.cls[j]) << c.what << " distance " << j + 1;
      for (int i = kNoc; i < kMaxClasses; ++i) EXPECT_EQ(fq[i], -7.0) << c.what << ": beyond the classes";
    }
    // All together: the counts add up to the number of distances.
    std::array<R4, kMaxClasses> fq;
    fq.fill(-7.0);
    FRQCY(static_cast<std::int32_t>(c.dist.size()), step, kNoc, c.dist.data(), fq.data());
    double sum = 0;
    for (int i = 0; i < kNoc; ++i) sum += fq[i];
    EXPECT_EQ(sum, static_cast<double>(c.dist.size())) << c.what;
    for (int i = kNoc; i < kMaxClasses; ++i) EXPECT_EQ(fq[i], -7.0) << c.what << ": beyond the classes";
  }
}

TEST(Classes, UsableSteps) {
  struct Case {
    float step;
    bool usable;
  } cases[] = {
      {1.0f, true},
      {FLT_MIN, true},         // the smallest normal 32-bit real
      {FLT_MAX, true},
      {FLT_MIN / 2.0f, false},  // subnormal
      {kTiny, false},
      {0.0f, false},
      {-1.0f, false},
      {kInf, false},
      {kNaN, false},
  };
  for (const Case& c : cases) EXPECT_EQ(usableStep(c.step), c.usable) << c.step;
}

}  // namespace
