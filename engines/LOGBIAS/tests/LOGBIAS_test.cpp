// LOGBIAS through its shared library. Expected values from R: mean(log(x)), var, the
// t value of the table (3.182 for 3 degrees of freedom at 95 %), the back-transformation
// exp() and Finney's factor worked from its formula.
// The R script tools/oracles/utility_engines.R recomputes these values.
#include "LOGBIAS.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// Receives the eighteen results of one call in the order of the engine's parameters, together with
// the report lines, so that a test can check numbers and text from the same run.
struct Out {
  float sum, ssum, zsum, cv, xll, xul, pll, pul, aum, bll, bul, plla, pula, aum2, bll2, bul2, pll2, pul2;
  std::vector<std::string> lines;
};

// c and lcl are taken by value because the engine wants pointers to writable variables; the copies
// serve as those. values may hold at most 5000 elements, as the copy loop does not check.
Out runLOGBIAS(const std::vector<float>& values, float c, std::int32_t lcl, const std::string& title = "Log means") {
  // Full size whatever the sample, as the interface asks for 5000 elements; those after the sample
  // stay 0.
  std::array<float, 5000> x{};
  for (std::size_t i = 0; i < values.size(); ++i) x[i] = values[i];
  std::int32_t n = static_cast<std::int32_t>(values.size());
  Out o{};
  vdtest::Report report;
  LOGBIAS(report.filez(), &c, x.data(), &n, &lcl, &o.sum, &o.ssum, &o.zsum, &o.cv, &o.xll, &o.xul, &o.pll, &o.pul,
          &o.aum, &o.bll, &o.bul, &o.plla, &o.pula, &o.aum2, &o.bll2, &o.bul2, &o.pll2, &o.pul2, title.data(),
          vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  return o;
}

// The logs are 1, 2, 3 and 4 times ln 2, so the mean is 2.5 ln 2 = 1.732868 and the variance 5/3
// of ln 2 squared = 0.800755.
TEST(LOGBIAS, GeometricAndFinneyMeansWorkedByHand) {
  const Out o = runLOGBIAS({2, 4, 8, 16}, 0.0f, 2);
  EXPECT_NEAR(o.sum, 1.732868, 2e-6);
  EXPECT_NEAR(o.ssum, 0.800755, 2e-6);
  EXPECT_NEAR(o.zsum, 0.447425, 2e-6);
  EXPECT_NEAR(o.cv, 51.63978, 1e-4);
  EXPECT_NEAR(o.xll, 0.309163, 2e-6);
  EXPECT_NEAR(o.xul, 3.156573, 2e-6);
  EXPECT_NEAR(o.pll, -82.15889, 1e-4);
  EXPECT_NEAR(o.pul, 82.15889, 1e-4);
  EXPECT_NEAR(o.aum, 5.656854, 2e-6);  // 2^2.5: the geometric mean of 2, 4, 8, 16
  EXPECT_NEAR(o.bll, 1.362284, 1e-5);
  EXPECT_NEAR(o.bul, 23.48996, 2e-5);
  // The Finney results are the geometric ones times one common ratio, 7.685861 / 5.656854 =
  // 1.35868, because c is 0: 1.362284 becomes 1.850909 and 23.48996 becomes 31.91536.
  EXPECT_NEAR(o.aum2, 7.685861, 2e-6);
  EXPECT_NEAR(o.bll2, 1.850909, 1e-5);
  EXPECT_NEAR(o.bul2, 31.91536, 2e-5);
  EXPECT_NEAR(o.plla, -75.91799, 1e-4);
  // That common ratio cancels in the percentages, so this is also the upper percentage of the
  // geometric mean.
  EXPECT_NEAR(o.pul2, 315.2477, 2e-4);
}

// The exact zeros depend on the engine's rounding cutoff, here about 5.2e-15 (3 * 2.2e-16 * 7.77).
// With no standard error the limits fall on the mean whatever t is, and the factor is 1.
TEST(LOGBIAS, EqualLogValuesGiveAFactorOfOne) {
  const Out o = runLOGBIAS({5, 5, 5}, 0.0f, 1);
  EXPECT_EQ(o.ssum, 0.0f);
  EXPECT_EQ(o.zsum, 0.0f);
  EXPECT_EQ(o.xll, o.sum);
  EXPECT_FLOAT_EQ(o.aum2, o.aum);
}

TEST(LOGBIAS, LargeSamplesTakeTheGroupedRowsOfTheTable) {
  // 62 values: 61 degrees of freedom take the row of 80 (t = 1.990 at 95 %).
  std::vector<float> x(62, 3.0f);
  // 31 threes and 31 fives: the mean log is half of ln 15 = 1.354025 and the standard error
  // 0.032702. Times 1.990 that is 0.065078; a t of 2.000 would move the limits by 0.0003, far
  // outside the tolerance.
  for (int i = 31; i < 62; ++i) x[i] = 5.0f;
  const Out o = runLOGBIAS(x, 0.0f, 2);
  EXPECT_NEAR(o.sum, 1.354025, 2e-6);
  EXPECT_NEAR(o.xll, 1.288948, 2e-6);
  EXPECT_NEAR(o.xul, 1.419103, 2e-6);
}

TEST(LOGBIAS, TheTwoThresholdsOnTheConstant) {
  // From 1.0E-7 up to 1.0E-6 the heading says log-e (X) but the closing line names c.
  const Out tiny = runLOGBIAS({2, 4, 8, 16}, 5.0e-7f, 2);
  EXPECT_TRUE(vdtest::hasLine(tiny.lines, "  >> TRANSFORMED DATA - LOG-E (X) TRANSFORM <<"));
  EXPECT_TRUE(vdtest::hasLine(tiny.lines, "           (Log-e (X + " + rj("0.00", 7) + ") transformation)"));
  // A constant of 1 is past both thresholds, so the heading names it, with three decimals where
  // the closing line has two.
  const Out one = runLOGBIAS({2, 4, 8, 16}, 1.0f, 2);
  EXPECT_TRUE(vdtest::hasLine(one.lines, "  >> TRANSFORMED DATA - LOG-E (X+" + rj("1.000", 7) + ") TRANSFORM <<"));
  // The lower limit of the geometric mean is clamped after c is taken off, that of the
  // Finney mean before.
  const Out big = runLOGBIAS({0.1f, 0.2f, 9.0f}, 5.0f, 3);
  // The clamp is really reached: the mean log is about 1.972 and the standard error 0.333, so with
  // t near 9.92 the lower limit is exp(-1.34) - 5, about -4.7 before it is set to 0.
  EXPECT_GE(big.bll, 0.0f);
}

// Compares every line exactly, blank ones included, so a change to wording, spacing or field
// widths in the engine's formats has to be made here too.
TEST(LOGBIAS, WholeReport) {
  vdtest::NoticeRecorder notices;
  const Out o = runLOGBIAS({2, 4, 8, 16}, 0.0f, 2, "Zooplankton per litre");
  const std::string rule68 = "  " + std::string(68, '=');
  const std::string rule75 = "  " + std::string(75, '=');
  // The lower and upper percentages are the same in both original-unit blocks because c is 0 in
  // this run.
  const std::vector<std::string> expected = {
      rule68,
      "",
      "   Logarithmic Transformation  (Subroutine LOGBIAS, Version 7.1)",
      "",
      "   **" + padded("Zooplankton per litre", 72),
      "",
      rule75,
      "  >> TRANSFORMED DATA - LOG-E (X) TRANSFORM <<",
      "       MEAN = " + rj("1.7329", 15) + "            (in log-e units)",
      "       VARIANCE = " + rj("0.8008", 16),
      "       STANDARD ERROR = " + rj("0.4474", 16),
      "       COEFFICIENT OF VARIATION (%) = " + rj("51.64", 10),
      "       95 % CONFIDENCE LIMITS",
      "          Lower Limit " + rj("0.3092", 16) + "       Upper Limit" + rj("3.1566", 16),
      "          As % relative to mean  -82.2%" + std::string(28, ' ') + "+ 82.2%",
      "       SAMPLE SIZE =    4",
      rule75,
      "",
      "  >> ORIGINAL DATA UNITS - TRANSFORMED BACK  <<",
      "       MEAN = " + rj("5.6569", 16) + "      (Note: this mean estimates the geometric",
      std::string(38, ' ') + "mean of the original data.)",
      "       95 % CONFIDENCE LIMITS",
      "           Lower Limit = " + rj("1.3623", 16) + "     Upper Limit = " + rj("23.4900", 16),
      "           As % relative to mean    -75.9%" + std::string(29, ' ') + "+315.2%",
      rule75,
      "",
      "  >> ORIGINAL DATA UNITS - FINNEY CORRECTION <<",
      "       MEAN = " + rj("7.6859", 16) + "     (Note: this mean estimates the arithmetic",
      std::string(38, ' ') + " mean of the orginal data.)",
      "       95 % CONFIDENCE LIMITS",
      "           Lower Limit = " + rj("1.8509", 16) + "     Upper Limit = " + rj("31.9154", 16),
      "           As % relative to mean    -75.9%" + std::string(29, ' ') + "+315.2%",
      "",
      "           (Log-e (X) transformation)",
      rule75,
  };
  EXPECT_EQ(o.lines, expected);
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
