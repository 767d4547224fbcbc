// CHGPROP through its shared library, as the change-in-ratio window calls it.
//
// The main cases use a designed population whose size is known: 600 x-type and 400
// y-type animals at time 1, then 300 x-type and 50 y-type removed, leaving 300 and 350.
// Samples in those proportions must give N1 = 1000 and N2 = 650 exactly. The limits were
// worked out independently in R from Eq. 3.2 and Eq. 3.5.
// The R script tools/oracles/population_engines.R recomputes these values.
#include "CHGPROP.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;
using vdtest::hasLine;

namespace {

// The member order matters because the tests fill it by position: `{60, 40, 30, 35, -300, -50, 2}`
// is x1, y1, x2, y2, rx, ry and then the confidence code.
struct In {
  double x1, y1, x2, y2, rx, ry;
  std::int32_t lcl;
};

// Every result starts at -1, so an output that the engine leaves unwritten doesn't pass for a
// computed 0. The time 2 limits are float because the engine takes float pointers for them.
struct Out {
  double xn = -1, xll = -1, ucl = -1, xnx = -1, xn2 = -1;
  float xll2 = -1, ucl2 = -1;
  std::vector<std::string> lines;
};

// `in` is a copy, so handing its addresses to the engine can't alter the caller's case.
Out runCHGPROP(In in, const std::string& title = "Change-in-ratio test") {
  Out o;
  vdtest::Report report;
  // The title goes with its own size, so its length rather than a terminator marks its end. The
  // lines are read back only after the call has returned.
  CHGPROP(report.filez(), &in.x1, &in.y1, &in.x2, &in.y2, &in.rx, &in.ry, &in.lcl, &o.xn, &o.xll, &o.ucl, &o.xnx,
          &o.xn2, &o.xll2, &o.ucl2, title.data(), vdtest::Report::kPathLength,
          static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  return o;
}

const char* kWarning = " * If the Upper Confidence Limit is negative, it means that";

struct Case {
  const char* name;
  In in;
  double xn, xll, ucl, xnx, xn2, xll2, ucl2;
  bool large;
  bool warning;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Worked for small_samples: p1 = 60/100 = 0.6, p2 = 30/65 = 0.4615, so N1 = (-300 + 350 p2) / (p2
// - p1) = 1000, x-type = 0.6 N1 = 600 and N2 = 1000 - 350 = 650. Small-sample limits are
// reciprocals of 1/N1 plus or minus a half-width. In small_99 that half-width, about 0.00118,
// exceeds 1/N1 = 0.001, so the upper limit turns negative.
const Case kCases[] = {
    {"small_samples", {60, 40, 30, 35, -300, -50, 2}, 1000, 527.14924248, 9708.36005656, 600, 650, 177.14924622,
     9358.36035156, false, false},
    {"large_samples", {600, 400, 300, 350, -300, -50, 2}, 1000, 716.34496142, 1283.65503858, 600, 650, 366.3449707,
     933.6550293, true, false},
    // Samples of exactly 500 at both times: large-sample limits (90 %).
    {"exactly_500", {300, 200, 240, 260, -300, -50, 1}, 1100, 697.61897152, 1502.38102848, 660, 750, 347.61895752,
     1152.38098145, true, false},
    // 499 at time 1: small-sample limits.
    {"499_at_time_1", {299, 200, 240, 260, -300, -50, 1}, 1107.39744452, 808.92956605, 1754.89474733, 663.55077337,
     757.39744452, 458.92956543, 1404.89477539, false, false},
    // SE(1/N) larger than 1/N: negative upper limit and the warning.
    {"negative_upper_limit", {6, 4, 3, 4, -300, -50, 2}, 875, 274.53834005, -737.04774367, 525, 525, -75.46166229,
     -1087.04772949, false, true},
    {"small_99", {60, 40, 30, 35, -300, -50, 3}, 1000, 458.945283, -5589.43425466, 600, 650, 108.94528198,
     -5939.43408203, false, true},
};

class CHGPROPCases : public ::testing::TestWithParam<Case> {};

TEST_P(CHGPROPCases, EstimateAndLimits) {
  const Case& t = GetParam();
  const Out o = runCHGPROP(t.in);
  // The tolerances are relative; fabs keeps them positive where the expected limit is negative,
  // since a negative tolerance could never be met.
  EXPECT_NEAR(o.xn, t.xn, 1e-8 * std::fabs(t.xn));
  EXPECT_NEAR(o.xll, t.xll, 1e-6 * std::fabs(t.xll));  // the deviate is a 32-bit value
  EXPECT_NEAR(o.ucl, t.ucl, 1e-6 * std::fabs(t.ucl));
  EXPECT_NEAR(o.xnx, t.xnx, 1e-8 * std::fabs(t.xnx));
  EXPECT_NEAR(o.xn2, t.xn2, 1e-8 * std::fabs(t.xn2));
  // A time 2 limit is the time 1 limit plus RX + RY, so the same absolute error weighs more
  // against a smaller number: 458.95 - 350 = 108.95.
  EXPECT_NEAR(o.xll2, t.xll2, 2e-6 * std::fabs(t.xll2));
  EXPECT_NEAR(o.ucl2, t.ucl2, 2e-6 * std::fabs(t.ucl2));
  EXPECT_EQ(hasLine(o.lines, "Large Sample Confidence Limits: (from Eq. 3.2)"), t.large);
  // Exactly one of the two headings may appear, so the limits and the method named in the report
  // are checked together.
  EXPECT_EQ(hasLine(o.lines, "Small Sample Confidence Limits (from Eq. 3.5)"), !t.large);
  EXPECT_EQ(hasLine(o.lines, kWarning), t.warning);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CHGPROPCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CHGPROP, WholeReportWithTheWarning) {
  // The title is printed as passed: its leading blanks stay.
  const std::string title = vdtest::padded(" Pheasants 1998", 72);
  // Here x-type animals at time 1 (0.6 x 875) and the population at time 2 (875 - 350) both come
  // to 525.
  const Out o = runCHGPROP({6, 4, 3, 4, -300, -50, 2}, title);
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  CHANGE-IN-RATIO ESTIMATOR OF POPULATION SIZE",
      "     (Program CHGPROP, Version 7.1)",
      "",
      rule,
      "",
      "   ** " + title,
      "",
      "   RAW DATA INPUT :",
      "",
      "    Number of X-type animals at time 1 = " + rj("6.", 8) + ", at time 2 =" + rj("3.", 8),
      "    Number of Y-type animals at time 1 = " + rj("4.", 8) + ", at time 2 =" + rj("4.", 8),
      "    Change in Number of X-type animals from time 1 to time 2 = " + rj("-300.", 8),
      "    Change in Number of Y-type animals from time 1 to time 2 = " + rj("-50.", 8),
      "",
      rule,
      "",
      "   KELKER'S POPULATION ESTIMATE FOR TIME 1 =" + rj("875.00", 15) + "   (Eq. 3.1)",
      "",
      "         95 % Small Sample Confidence Limits (from Eq. 3.5)",
      std::string(18, ' ') + "Lower Limit =" + rj("274.54", 15),
      std::string(18, ' ') + "Upper Limit =" + rj("-737.05", 15),
      "",
      "   NO. OF X-Type ANIMALS AT TIME 1 =" + rj("525.00", 12),
      "",
      "   POPULATION SIZE AT TIME 2 =" + rj("525.00", 15),
      std::string(18, ' ') + "Time 2: Lower Limit =" + rj("-75.46", 15) + "     Upper Limit =" + rj("-1087.05", 15),
      "",
      rule,
      " * If the Upper Confidence Limit is negative, it means that",
      "   the confidence interval (1.96 SE(1/N)) is larger than",
      "   the reciprocal of the population size (1/N).  Your population estimate",
      "   is thus totally unreliable.",
      "",
  };
  EXPECT_EQ(o.lines, expected);
}

TEST(CHGPROP, CodesOutsideOneToThreeUseNinetyFivePercent) {
  const Out ref = runCHGPROP({60, 40, 30, 35, -300, -50, 2});
  // The codes lie just below and just above the valid range, plus a negative one.
  for (std::int32_t code : {0, 4, -1}) {
    const Out o = runCHGPROP({60, 40, 30, 35, -300, -50, code});
    EXPECT_DOUBLE_EQ(o.xll, ref.xll);
    EXPECT_DOUBLE_EQ(o.ucl, ref.ucl);
    EXPECT_TRUE(hasLine(o.lines, "         95 % Small Sample Confidence Limits"));
  }
}

TEST(CHGPROP, EqualProportionsGiveNonFiniteResults) {
  vdtest::NoticeRecorder quiet;
  // Both proportions are 0.6 and the removals keep that ratio, so numerator and denominator both
  // vanish. The check asks only for a non-finite value, which admits NaN and infinity alike.
  const Out o = runCHGPROP({60, 40, 60, 40, -30, -20, 2});
  EXPECT_FALSE(std::isfinite(o.xn));
  EXPECT_FALSE(o.lines.empty());
  // An empty first sample makes its proportion 0/0, and that NaN carries through to the estimate.
  const Out empty = runCHGPROP({0, 0, 30, 35, -300, -50, 2});
  EXPECT_TRUE(std::isnan(empty.xn));
}

}  // namespace
