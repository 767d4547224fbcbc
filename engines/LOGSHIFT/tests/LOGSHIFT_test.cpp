// LOGSHIFT through its shared library. Expected values from R: the type-2 sample skewness
// and kurtosis of log(x + c) from their central-moment forms, at the grid constants
// -4 + k * 17/35.
// The R script tools/oracles/utility_engines.R recomputes these values.
#include "LOGSHIFT.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

struct Out {
  double a = 0, z = 0;
  std::array<float, 35> aw{}, ag{}, ag1{}, ag2{};
  // Neither -77 here nor the -5 put into aw is a result the tests expect, so finding one
  // afterwards shows that the engine left that output alone.
  float z66 = -77;
  std::vector<std::string> lines;
};

Out runLOGSHIFT(const std::vector<double>& values, std::int32_t kkk, double a = 0, double z = 0,
                const std::string& title = "Log constant") {
  // The engine's interface takes 5000 elements whatever the sample size, so the rest stay zero;
  // values must not hold more than 5000.
  std::array<double, 5000> x{};
  for (std::size_t i = 0; i < values.size(); ++i) x[i] = values[i];
  float xn = static_cast<float>(values.size());
  Out o;
  o.a = a;
  o.z = z;
  o.aw.fill(-5);
  vdtest::Report report;
  LOGSHIFT(report.filez(), &xn, x.data(), &o.a, &o.z, &kkk, o.aw.data(), o.ag.data(), o.ag1.data(), o.ag2.data(),
           &o.z66, title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  return o;
}

// The smallest value is 0, so log(x + c) exists for the whole sample only when c > 0.
const std::vector<double> kSample = {0, 1, 2, 3, 5, 8, 13, 21};

TEST(LOGSHIFT, DefaultGridSkipsConstantsThatLeaveZero) {
  // The limits 99 and -99 must be ignored under code 1 and come back as -4 and 13.
  const Out o = runLOGSHIFT(kSample, 1, 99, -99);
  EXPECT_EQ(o.a, -4.0);
  EXPECT_EQ(o.z, 13.0);
  // The step is 17/35 = 0.485714; k = 8 gives -0.114, still not positive, so the first row is k =
  // 9, -4 + 9 * 0.485714 = 0.371429.
  EXPECT_NEAR(o.aw[0], 0.371429, 1e-5);
  EXPECT_NEAR(o.ag[0], 0.686864, 1e-5);
  EXPECT_NEAR(o.ag1[0], -0.586128, 1e-5);
  EXPECT_NEAR(o.ag2[0], 0.100736, 1e-5);
  EXPECT_NEAR(o.aw[1], 0.857143, 1e-5);
  EXPECT_NEAR(o.ag[1], 0.804888, 1e-5);
  // Skipped constants do not use up rows: the 32nd row is k = 40, which lies past the upper limit
  // of 13.
  EXPECT_NEAR(o.aw[31], 15.428571, 1e-4);
  EXPECT_NEAR(o.ag[31], 0.952172, 1e-4);
  EXPECT_NEAR(o.ag1[31], 0.940909, 1e-4);
  EXPECT_NEAR(o.ag2[31], 0.011263, 1e-4);
  EXPECT_EQ(o.aw[32], -5.0f);  // entries 33 to 35 are not written
  // G is |g1| + |g2|, here 0.586128 + 0.100736 = 0.686864, below the 0.804888 of the next row.
  // Exact equality holds because the recommendation is one of the tabulated constants.
  EXPECT_EQ(o.z66, o.aw[0]);
}

TEST(LOGSHIFT, CallersLimitsAreHeldToTheirRange) {
  // Held to -5 and 30, the limits span 35, which makes the step exactly 1.
  const Out o = runLOGSHIFT(kSample, 2, -8, 40);
  EXPECT_EQ(o.a, -5.0);
  EXPECT_EQ(o.z, 30.0);
  // Step 1: the constants -5 .. 0 are skipped, the first tabulated is 1.
  EXPECT_NEAR(o.aw[0], 1.0, 1e-5);
}

TEST(LOGSHIFT, ThreeValuesAreTooFew) {
  // One value short of the four needed, so the outputs must keep their starting values.
  const Out o = runLOGSHIFT({1, 2, 4}, 1);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "  SAMPLE SIZE TOO SMALL TO CALCULATE g(1) AND g(2)."));
  EXPECT_FALSE(vdtest::hasLine(o.lines, "RECOMMENDATION"));
  EXPECT_EQ(o.aw[0], -5.0f);
  EXPECT_EQ(o.z66, -77.0f);
}

TEST(LOGSHIFT, AGridThatNeverReachesAValidConstantEnds) {
  // Limits in the wrong order walk the grid downwards, away from every valid constant.
  const Out o = runLOGSHIFT(kSample, 2, -2, -3);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "  NO TRIAL CONSTANT c MAKES EVERY X + c POSITIVE."));
  EXPECT_FALSE(vdtest::hasLine(o.lines, "RECOMMENDATION"));
  EXPECT_EQ(o.aw[0], -5.0f);
  EXPECT_EQ(o.z66, -77.0f);
}

TEST(LOGSHIFT, WholeReportAroundTheTable) {
  vdtest::NoticeRecorder notices;
  const Out o = runLOGSHIFT(kSample, 1, 0, 0, "Mite counts");
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> head = {
      "",
      rule,
      "",
      "  ESTIMATION OF THE CONSTANT TO BE USED IN LOG (X+c) TRANSFORMATIONS",
      "      (Program LOGSHIFT, Version 7.2)",
      "",
      "  * " + padded("Mite counts", 72),
      "",
      rule,
      "",
      "       c-VALUE    G-FUNCTION                     g(1) VALUE          g(2) VALUE",
      "",
      "  " + rj("0.37", 9) + "  " + rj("0.687", 22) + rj("-0.586", 22) + rj("0.101", 22),
  };
  // Twelve heading lines, 32 table rows and 10 closing lines. This has to be an ASSERT, since the
  // loops below index o.lines without a bounds check.
  ASSERT_EQ(o.lines.size(), 12u + 32u + 10u);
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(o.lines[i], head[i]) << i;
  const std::vector<std::string> tail = {
      "  " + rj("15.43", 9) + "  " + rj("0.952", 22) + rj("0.941", 22) + rj("0.011", 22),
      "",
      rule,
      "",
      "  OPERATIONAL RULE: Choose the value of the constant c ",
      "   that minimizes the G-Function, and use the transformation LOG (X+c).",
      "",
      "  RECOMMENDATION: c = " + rj("0.37", 8) + " for LOG (X+c).",
      "",
      rule,
      "",
  };
  // Index 43 is the last table row, 12 + 31, so tail begins with that row.
  for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(o.lines[43 + i], tail[i]) << i;
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
