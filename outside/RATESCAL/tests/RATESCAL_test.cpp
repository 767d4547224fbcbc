// RATESCAL through its shared library, as the survival rate conversion window calls it.
// Expected values from R: 0.92^(365/30), 0.5^(1/12), 0.75^4, exp(-0.35); logarithms by
// hand from them.
// The R script tools/oracles/outside_engines.R recomputes these values.
#include "RATESCAL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "stand_in_report.h"

using vdtest::rj;

namespace {

// One engine call per object: the constructor runs it, and the test then reads the outputs, the
// report and the notices. Report and recorder are declared first, so they exist before the engine
// starts.
struct Call {
  vdtest::Report report;
  vdtest::NoticeRecorder notices;
  // Start values that no case expects, so an output the engine fails to store shows up as a
  // mismatch.
  double sNew = -1.0, sFromI = -1.0;

  Call(std::int32_t code, double r, float tOld, float tNew, const std::string& title = "Adult hares") {
    // The two lengths go last and by value, path before title; the title is passed with its size,
    // not by its terminator.
    RATESCAL(report.filez(), &code, &r, &tOld, &tNew, &sNew, &sFromI, title.data(), vdtest::Report::kPathLength,
             static_cast<std::int32_t>(title.size()));
  }
};

TEST(RATESCAL, WorkedExamples) {
  struct Case {
    const char* name;
    std::int32_t code;
    double r;
    float tOld, tNew;
    double sNew, sFromI;
  };
  // R1 raises 0.92 to 365/30, about 12.17; R3 is 0.75^4 = 0.31640625. The R5 rows hold the ends of
  // the range, where 0 and 1 stay the same on any time base. R4 passes time bases of 0, which code
  // 2 does not check.
  const Case cases[] = {
      {"R1 30 days to a year", 1, 0.92, 30, 365, 0.362592290687, 0},
      {"R2 a year to a month", 1, 0.5, 12, 1, 0.943874312682, 0},
      {"R3", 1, 0.75, 1, 4, 0.31640625, 0},
      {"R4 instantaneous", 2, -0.35, 0, 0, 0, 0.704688089719},
      {"R5 none survive", 1, 0, 7, 1, 0, 0},
      {"R5 all survive", 1, 1, 7, 30, 1, 0},
  };
  for (const Case& c : cases) {
    Call call(c.code, c.r, c.tOld, c.tNew);
    EXPECT_NEAR(call.sNew, c.sNew, 1e-10) << c.name;
    EXPECT_NEAR(call.sFromI, c.sFromI, 1e-10) << c.name;
    EXPECT_TRUE(call.notices.notices().empty()) << c.name;
  }
}

// Compares the whole report, so a change to the order, spacing or decimals of a line fails here.
// The last figure is ln 0.362592 = -1.014476.
TEST(RATESCAL, ReportOfAFiniteRate) {
  Call call(1, 0.92, 30, 365, "Adult hares");
  std::vector<std::string> expected = vdtest::standInHeader("CONVERSION OF SURVIVAL RATES", "RATESCAL", "Adult hares");
  vdtest::append(expected, {"     Finite survival rate =" + rj("0.920000", 12) + "  per" + rj("30.00", 10) + " time units",
                            "     New time base =" + rj("365.00", 10) + " time units", "",
                            "     FINITE RATE OF SURVIVAL ON THE NEW TIME BASE =" + rj("0.362592", 12) + "  (Eq. 14.2)",
                            "     Instantaneous mortality rate on the new time base =" + rj("-1.014476", 12)});
  vdtest::append(expected, vdtest::standInRule());
  EXPECT_EQ(call.report.lines(), expected);
}

TEST(RATESCAL, ReportOfAnInstantaneousRate) {
  Call call(2, -0.35, 0, 0, "Smolts");
  std::vector<std::string> expected = vdtest::standInHeader("CONVERSION OF SURVIVAL RATES", "RATESCAL", "Smolts");
  // The two finite rates add up to 1: 0.704688 + 0.295312.
  vdtest::append(expected, {"     Instantaneous mortality rate =" + rj("-0.350000", 12), "",
                            "     FINITE RATE OF SURVIVAL =" + rj("0.704688", 12) + "  (Eq. 14.6)",
                            "     Finite rate of mortality =" + rj("0.295312", 12)});
  vdtest::append(expected, vdtest::standInRule());
  EXPECT_EQ(call.report.lines(), expected);
}

TEST(RATESCAL, NoSurvivorsGiveNoLogarithm) {
  Call call(1, 0, 7, 1);
  EXPECT_EQ(call.sNew, 0.0);
  // A survival of 0 leaves the logarithm line out, while the line with the rate itself still
  // prints.
  EXPECT_FALSE(call.report.contains("Instantaneous mortality rate"));
  EXPECT_TRUE(call.report.contains("     FINITE RATE OF SURVIVAL ON THE NEW TIME BASE =    0.000000  (Eq. 14.2)"));
  // The other end: a survival of 1 is above 0, so the line is printed, with ln 1 = 0.
  Call all(1, 1, 7, 30);
  EXPECT_TRUE(all.report.contains("     Instantaneous mortality rate on the new time base =    0.000000"));
}

TEST(RATESCAL, OtherCodesConvertAFiniteRate) {
  for (std::int32_t code : {0, 3, -1}) {
    Call call(code, 0.5, 12, 1);
    EXPECT_NEAR(call.sNew, 0.943874312682, 1e-10) << code;
    EXPECT_EQ(call.sFromI, 0.0) << code;
    // The lower-case label belongs to the logarithm line; the finite rate's label is in capitals.
    // The value is ln 0.5 / 12 = -0.057762, and the looser tolerance allows for the six decimals
    // printed.
    EXPECT_NEAR(vdtest::numberAfter(call.report.lines(), "on the new time base ="), -0.057762, 1e-6) << code;
  }
}

TEST(RATESCAL, RatesOrTimeBasesOutsideTheirRangeGiveNaN) {
  struct Bad {
    double r;
    float tOld, tNew;
  };
  // Each row breaks one condition: a negative rate, an old base of 0, a negative new base, then
  // NaN as a base and as the rate.
  const Bad bad[] = {{-0.1, 1, 2}, {0.5, 0, 2}, {0.5, 3, -1}, {0.5, NAN, 2}, {NAN, 1, 2}};
  for (const Bad& b : bad) {
    Call call(1, b.r, b.tOld, b.tNew);
    // NaN is unequal even to itself, so an equality check could not confirm it.
    EXPECT_TRUE(std::isnan(call.sNew)) << b.r << " " << b.tOld << " " << b.tNew;
    EXPECT_EQ(call.sFromI, 0.0);
    EXPECT_TRUE(call.report.contains("     The conversion needs a rate of 0 or more and time bases greater than 0."));
    EXPECT_TRUE(call.notices.notices().empty());
  }
  // Code 2 refuses an infinite rate and returns NaN instead of the infinity that e^r would give;
  // the unused output stays 0.
  Call inf(2, INFINITY, 0, 0);
  EXPECT_TRUE(std::isnan(inf.sFromI));
  EXPECT_EQ(inf.sNew, 0.0);
  EXPECT_TRUE(inf.report.contains("     The conversion needs an instantaneous rate that is a number."));
}

}  // namespace
