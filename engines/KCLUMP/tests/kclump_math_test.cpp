// The series behind KCLUMP's transformations. Trigamma values from R trigamma(); the
// inverse hyperbolic sine series against R asinh() away from 1 and against the series
// terms evaluated in R near 1, where the two branches meet with a step.
// The R script tools/oracles/quadrat_engines.R recomputes these values.
#include "kclump_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(KclumpMath, TrigammaMatchesKnownValues) {
  struct Case {
    double z, expected;
  };
  const Case cases[] = {
      {0.005, 4.00016329941568e+04}, {0.3, 1.22453645461077e+01}, {0.5, 4.93480220054468e+00},
      {1.0, 1.64493406684823e+00},   {1.05, 1.53235734211512e+00}, {1.099, 1.43516286721359e+00},
      {2.0, 6.44934066848226e-01},   {5.5, 1.99342386989628e-01},  {12.0, 8.69018728717684e-02},
      {100.0, 1.00501666633336e-02},
  };
  for (const Case& c : cases) EXPECT_NEAR(kclump::TRI(c.z), c.expected, 1e-12 * c.expected) << "z = " << c.z;
}

TEST(KclumpMath, TrigammaIsContinuousAtOne) {
  EXPECT_NEAR(kclump::TRI(1.0 - 1e-9), kclump::TRI(1.0 + 1e-9), 1e-8);
  EXPECT_NEAR(kclump::TRI(10.0 - 1e-9), kclump::TRI(10.0 + 1e-9), 1e-8);
}

TEST(KclumpMath, TrigammaOutsideItsDomainIsZero) {
  EXPECT_EQ(kclump::TRI(0.0), 0.0);
  EXPECT_EQ(kclump::TRI(-2.5), 0.0);
  EXPECT_TRUE(std::isnan(kclump::TRI(NAN)));
}

TEST(KclumpMath, InverseHyperbolicSineSeries) {
  EXPECT_NEAR(kclump::ARC(0.1), 0.0998340788992076, 1e-8);
  EXPECT_NEAR(kclump::ARC(20.0), 3.6895038689889055, 1e-12);
  EXPECT_NEAR(kclump::ARC(3.0), 1.8184464592320668, 1e-5);
  // Near 1 each branch is its truncated series (values of the terms summed in R).
  EXPECT_NEAR(kclump::ARC(0.5), 0.481161644345238, 1e-12);
  EXPECT_NEAR(kclump::ARC(1.0), 0.863690476190476, 1e-12);
  EXPECT_NEAR(kclump::ARC(1.5), 1.194870481016837, 1e-12);
}

}  // namespace
