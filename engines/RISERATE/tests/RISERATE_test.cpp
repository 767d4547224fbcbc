// RISERATE through its shared library; rates worked by hand (ln 2 / 5, 100 (2^(1/5) - 1)).
// The R script tools/oracles/utility_engines.R recomputes these values.
#include "RISERATE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// Results of one run; the element a[i] receives the output A(i + 1).
struct Out {
  // No expected rate equals -1, so an output the engine failed to set is noticed.
  double a[6] = {-1, -1, -1, -1, -1, -1};
  std::vector<std::string> lines;
};

// Takes the inputs by value, because the engine wants addresses and the callers pass constants.
Out runRISERATE(std::int32_t itime, std::int32_t unit, double x, double y, const std::string& title = "Growth") {
  Out o;
  vdtest::Report report;
  RISERATE(report.filez(), &itime, &unit, &x, &y, &o.a[0], &o.a[1], &o.a[2], &o.a[3], &o.a[4], &o.a[5], title.data(),
           vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  return o;
}

TEST(RISERATE, SixRatesByHand) {
  struct Case {
    std::int32_t t;
    double x, y;
    double a[6];
  };
  // Growth, no change and decline. With equal sizes the ratio is 1 and the other rates are 0;
  // halving in 2 units gives ln(0.5) / 2 = -0.346574.
  const Case cases[] = {
      {5, 10, 20, {10, 0.2, 0.133333333, 2, 0.138629436, 14.8698355}},
      {3, 8, 8, {0, 0, 0, 1, 0, 0}},
      {2, 20, 10, {-10, -0.25, -0.333333333, 0.5, -0.346573590, -29.2893219}},
  };
  for (const Case& c : cases) {
    const Out o = runRISERATE(c.t, 2, c.x, c.y);
    // The tolerance is absolute near 0 and grows with the expected value, about 1.6E-6 for 14.87,
    // so zero and large rates can share one check.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(o.a[i], c.a[i], 1e-7 * (1 + std::fabs(c.a[i]))) << c.x << "," << c.y << " A" << i + 1;
  }
}

TEST(RISERATE, ZeroSizeOrTimeGivesNonFiniteRatesQuietly) {
  vdtest::NoticeRecorder notices;
  // 20 / 0 makes both the relative growth and the ratio infinite, and the logarithm of an infinite
  // ratio is infinite too.
  const Out zeroX = runRISERATE(5, 1, 0, 20);
  EXPECT_TRUE(std::isinf(zeroX.a[1]));
  EXPECT_TRUE(std::isinf(zeroX.a[3]));
  EXPECT_TRUE(std::isinf(zeroX.a[4]));
  const Out zeroT = runRISERATE(0, 1, 10, 20);
  EXPECT_TRUE(std::isinf(zeroT.a[1]));
  // The ratio 6 / -4 = -1.5 is negative and has no real logarithm, so the instantaneous rate is
  // NaN.
  const Out opposite = runRISERATE(1, 1, -4, 6);
  EXPECT_TRUE(std::isnan(opposite.a[4]));
  EXPECT_TRUE(notices.notices().empty());
  EXPECT_TRUE(vdtest::hasLine(zeroX.lines, "Inf"));
}

TEST(RISERATE, UnitNames) {
  const char* names[] = {"days  ", "days  ", "weeks ", "months", "years ", "days  "};
  // 0 and 9 lie on either side of the valid codes and must both print as days.
  const std::int32_t codes[] = {0, 1, 2, 3, 4, 9};
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(vdtest::hasLine(runRISERATE(5, codes[i], 10, 20).lines, std::string("* Time unit = ") + names[i]))
        << codes[i];
}

TEST(RISERATE, WholeReport) {
  const Out o = runRISERATE(5, 4, 10, 20, "Spruce saplings");
  const std::string rule = "  " + std::string(68, '=');
  // The dotted lines are 70 characters wide and the double rules 68, so the two cannot share a
  // width.
  const std::string dots = "  " + std::string(70, '.');
  const std::vector<std::string> expected = {
      "",
      rule,
      "",
      "   DETERMINATION OF GROWTH RATES",
      "     (Program RISERATE, Version 7.1)",
      "  * " + padded("Spruce saplings", 72),
      "",
      dots,
      "     Size at time 1   Size at time 2   Time interval",
      "  " + rj("10.00", 14) + rj("20.00", 14) + rj("5", 14),
      dots,
      "     Absolute   Relative   Relative   Finite Rate   Instantaneous  Change",
      "     Growth     Growth 1   Growth 2   of Growth     Rate of Growth   %",
      "  " + rj("10.0000", 10) + rj("0.2000", 10) + rj("0.1333", 13) + rj("2.0000", 13) + rj("0.1386", 13) +
          rj("14.8698", 13),
      "",
      rule,
      "",
      "   * Time unit = years ",
      "",
      "     Relative growth 1 uses Size 1 in denominator.  Relative growth 2",
      "     uses average of Size 1 and Size 2 in denominator.",
      "",
      rule,
      "",
  };
  // Compares every line, including the blank ones around the rules, so a change of spacing in the
  // layout fails here.
  EXPECT_EQ(o.lines, expected);
}

}  // namespace
