// REMOVAL against values computed independently in R: the Leslie line is lm(Y ~ CC), the
// Ricker line lm(log10(Y) ~ FF), with sigma^2 of each fit as the residual variance, the
// small-sample limits from the quadratic in N with Student t rounded to 3 decimals and
// held as a 32-bit real, as the t table holds it, and the standard error of Ricker's N by
// the delta method from the fit's covariance matrix.
// The R script tools/oracles/population_engines.R recomputes these values.
#include "REMOVAL.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

// A whole number that float and double both hold exactly, so an exact comparison shows that the
// engine left an output alone.
constexpr float kUntouched = -777.0f;

// One engine run: the constructor makes the call, and the members keep the arrays, the estimates
// and the report lines for the test to inspect.
struct CatchRun {
  vdtest::Report report;
  // Sized at 200 whatever the sample, because the engine clears all 200 entries of Y, CC and FF
  // before it fills the first n.
  std::array<double, 200> c{}, f{}, y{}, cc{}, ff{};
  double c3 = kUntouched, pn = kUntouched, sen = kUntouched, xll = kUntouched, ucl = kUntouched, h2 = kUntouched;
  float xll2 = kUntouched, ucl2 = kUntouched, pn2 = kUntouched, sen2 = kUntouched, xll3 = kUntouched, ucl3 = kUntouched;
  std::vector<std::string> lines;

  // The sample count is taken from catches, so efforts must hold at least as many values and
  // catches no more than 200. The codes come in by value to give the call addresses to pass.
  CatchRun(const std::vector<double>& catches, const std::vector<double>& efforts, std::int32_t lcl, std::int32_t ittt,
      const std::string& title = "Test stream 1991") {
    for (std::size_t j = 0; j < catches.size(); ++j) {
      c[j] = catches[j];
      f[j] = efforts[j];
    }
    // Filled with -1 so that a zero found beyond the sample was written by the engine and is not
    // left from the start.
    y.fill(-1.0);
    cc.fill(-1.0);
    ff.fill(-1.0);
    const float xn = static_cast<float>(catches.size());
    REMOVAL(report.filez(), &xn, c.data(), f.data(), &lcl, &ittt, &c3, &pn, &sen, &xll, &ucl, &xll2, &ucl2, &h2,
            &pn2, &sen2, &xll3, &ucl3, y.data(), cc.data(), ff.data(), title.c_str(), vdtest::Report::kPathLength,
            static_cast<std::int32_t>(title.size()));
    lines = report.lines();
  }
};

// Right-justifies s in w columns.
const std::string kRule = "  " + std::string(68, '=');
// Frames both messages about a slope that is not negative.
const std::string kStars = "  " + std::string(68, '*');

// Catch per effort falls from 20 to about 8.9 while the efforts vary between 9 and 11, so
// accumulated effort is not a plain multiple of the sample number.
const std::vector<double> kC1{200, 170, 150, 120, 110, 90, 80};
const std::vector<double> kF1{10, 10, 11, 9, 10, 10, 9};

// Most empty strings stand for the record begun by a format's closing "/,2X"; the one before the
// plot note comes from two slashes in a row. The Leslie lower limit has one decimal and the upper
// two, as the format gives them F18.1 and F18.2.
TEST(Removal, FullReportAt95PerCent) {
  CatchRun r(kC1, kF1, 2, 1);
  const std::vector<std::string> expected{
      kRule,
      "  ESTIMATION OF POPULATION SIZE FROM CATCH-EFFORT MODELS",
      "    (Program REMOVAL, Version 7.2)",
      "",
      kRule,
      " ** " + vdtest::padded("Test stream 1991", 72),
      "   LESLIE REGRESSION MODEL",
      "    CATCHABILITY =" + rj("0.0134565", 15) + std::string(19, ' ') + "(Eq. 3.9)    N =" + rj("7", 5),
      "    POPULATION SIZE AT TIME 1 =" + rj("1460.10", 18) + "   (Eq. 3.10)",
      "      S.E. OF N =" + rj("69.0958", 16) + " (Large sample assumed) (Eq. 3.11)",
      "      95 % CONFIDENCE LIMITS =" + rj("1324.7", 18) + " to " + rj("1595.52", 18) + " (pg.164)",
      kRule,
      "  Small-Sample 95 % Confidence Limits",
      "    Lower Confidence Limit =" + rj("1307.69", 18),
      "    Upper Confidence Limit =" + rj("1673.57", 18),
      "",
      kRule,
      "  RICKER SEMI-LOG REGRESSION MODEL",
      "    CATCHABILITY K =" + rj("0.0138808", 15) + std::string(14, ' ') + "   (from Eq. 3.12)",
      "    POPULATION SIZE AT TIME 1 =" + rj("1398.48", 18) + "   (from Eq. 3.13)",
      "       S.E. OF N =" + rj("72.0810", 16),
      "       95 % CONFIDENCE LIMITS =" + rj("1257.20", 18) + " to " + rj("1539.76", 18),
      "",
      "  * Plot data to check linear assumption !",
      "",
      kRule,
  };
  EXPECT_EQ(r.lines, expected);
}

// Each entry leaves out its own sample: cc[2] = 200 + 170 = 370 and ff[3] = 10 + 10 + 11 = 31. The
// last catch, 80, and the last effort, 9, therefore enter no sum.
TEST(Removal, ArraysHoldCatchPerEffortAndAccumulatedCatchAndEffort) {
  CatchRun r(kC1, kF1, 2, 1);
  const double y[] = {20, 17, 150.0 / 11, 120.0 / 9, 11, 9, 80.0 / 9};
  const double cc[] = {0, 200, 370, 520, 640, 750, 840};
  const double ff[] = {0, 10, 20, 31, 40, 50, 60};
  for (int j = 0; j < 7; ++j) {
    EXPECT_DOUBLE_EQ(r.y[j], y[j]) << j;
    EXPECT_DOUBLE_EQ(r.cc[j], cc[j]) << j;
    EXPECT_DOUBLE_EQ(r.ff[j], ff[j]) << j;
  }
  for (int j = 7; j < 200; ++j) {
    EXPECT_EQ(r.y[j], 0.0);
    EXPECT_EQ(r.cc[j], 0.0);
    EXPECT_EQ(r.ff[j], 0.0);
  }
}

// One table row per run: data, level, and every estimate from R.
struct Case {
  const char* name;
  std::vector<double> c, f;
  std::int32_t lcl;
  double c3, pn, sen, xll, ucl;   // Leslie
  double xll2, ucl2;              // small sample (NaN: not reported)
  double h2, pn2, sen2, xll3, ucl3;  // Ricker (NaN: not reached)
};

// GoogleTest finds this by its signature and names the row in a failure; without it the struct
// would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// NaN is unequal even to itself, so rows that use it are recognised with std::isnan and not with
// ==.
const double kNone = std::nan("");

// Must follow kC1 and kF1, which are copied in as the table is built. In the row where only Leslie
// falls, the catch per effort is 10, 1, 5, 6. The discriminant of its small-sample quadratic is
// negative and is held at 0, so both limits come out as 1069.61. Its large-sample lower limit is
// about -4031, as the engine does not cut limits off at zero.
const Case kCases[] = {
    {"seven samples 95 %", kC1, kF1, 2, 0.0134564510284803, 1460.0963293904, 69.0958175189753, 1324.66852705321,
     1595.52413172759, 1307.68816413474, 1673.57116470102, 0.0138807735090091, 1398.48020226403, 72.0809673930019,
     1257.20150617375, 1539.75889835432},
    {"seven samples 99 %", kC1, kF1, 3, 0.0134564510284803, 1460.0963293904, 69.0958175189753, 1282.10550346152,
     1638.08715531928, 1238.75831788836, 1838.73484189722, 0.0138807735090091, 1398.48020226403, 72.0809673930019,
     1212.79963025966, 1584.1607742684},
    {"three samples 90 % (1 df)", {60, 45, 40}, {5, 5, 6}, 1, 0.0507507507507508, 236.715976331361,
     1.91383384677814, 233.567719653411, 239.864233009311, 225.346701966345, 249.613529401368, 0.0570845551523722,
     210.650161773061, 1.84621213562145, 207.613142809964, 213.687180736159},
    {"uneven efforts 95 %", {100, 80, 5, 70, 60}, {10, 10, 1, 10, 10}, 2, 0.0173558072162233, 558.846737481032,
     132.700035702707, 298.754667503726, 818.938807458338, 342.711264287522, 106782.176532295, 0.0180793138056325,
     522.187893237869, 156.179054925639, 216.076945583616, 828.298840892121},
    {"Leslie falls, Ricker rises", {1000, 1000, 5, 6}, {100, 1000, 1, 1}, 1, 0.00163099525615193, 4623.42412451362,
     5260.78231681859, 4623.42412451362 - 1.645 * 5260.78231681859, 4623.42412451362 + 1.645 * 5260.78231681859,
     1069.61092019797, 1069.61092019797, -0.000416854437297998, kNone, kNone, kNone, kNone},
    // Ten samples at 99 per cent: 8 degrees of freedom, t = 3.355 from the table.
    {"ten samples 99 %", {620, 540, 490, 400, 390, 310, 280, 250, 190, 180},
     {20, 20, 22, 18, 21, 19, 20, 21, 17, 19}, 3, 0.00607591533377271, 5072.31480179093, 118.094787612923,
     4768.10262890004, 5376.52697468182, 4716.79937214807, 5520.64176355259, 0.00651548364503163,
     4749.66697917082, 92.5192060741833, 4511.33645469554, 4987.99540438973},
};

class RemovalCases : public ::testing::TestWithParam<Case> {};

TEST_P(RemovalCases, MatchIndependentValues) {
  const Case& k = GetParam();
  CatchRun r(k.c, k.f, k.lcl, 1);
  // The tolerance is relative, since the targets run from thousandths to a hundred thousand. The
  // absolute value keeps it positive for negative targets, such as a slope of the wrong sign.
  const auto near = [](double got, double want, double rel) { EXPECT_NEAR(got, want, std::abs(want) * rel) << want; };
  near(r.c3, k.c3, 1e-10);
  near(r.pn, k.pn, 1e-10);
  near(r.sen, k.sen, 1e-9);
  near(r.xll, k.xll, 1e-9);
  near(r.ucl, k.ucl, 1e-9);
  // The small-sample limits come back as 32-bit values, good for about seven digits, so the
  // tolerance is far wider than for the 64-bit results above.
  near(r.xll2, k.xll2, 2e-6);
  near(r.ucl2, k.ucl2, 2e-6);
  near(r.h2, k.h2, 1e-9);
  // The engine stores H2 before it tests its sign, so H2 is compared in every row, while the four
  // Ricker values after it keep their starting value when it stops there.
  if (std::isnan(k.pn2)) {
    EXPECT_EQ(r.pn2, kUntouched);
    EXPECT_EQ(r.sen2, kUntouched);
    EXPECT_EQ(r.xll3, kUntouched);
    EXPECT_EQ(r.ucl3, kUntouched);
    EXPECT_TRUE(r.report.contains("  SLOPE OF RICKER CATCH-EFFORT REGRESSION IS NOT NEGATIVE!"));
    EXPECT_TRUE(r.report.contains("   Impossible to estimate population size."));
    EXPECT_FALSE(r.report.contains("RICKER SEMI-LOG"));
    // The Leslie section is written before the Ricker fit begins, so it stays in the report when
    // Ricker fails.
    EXPECT_TRUE(r.report.contains("LESLIE REGRESSION MODEL"));
  } else {
    near(r.pn2, k.pn2, 2e-6);
    near(r.sen2, k.sen2, 2e-5);
    near(r.xll3, k.xll3, 2e-6);
    near(r.ucl3, k.ucl3, 2e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RemovalCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores: "seven
                           // samples 95 %" becomes "seven_samples_95__". Two rows must not end up
                           // with the same name.
                           std::string s = info.param.name;
                           for (char& ch : s)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return s;
                         });

// Catch per effort is 10, 11, 12, 14, so the slope is positive and the catchability, its negative,
// falls below zero.
TEST(Removal, RisingCatchPerEffortStopsAfterTheLeslieMessage) {
  CatchRun r({50, 55, 60, 70}, {5, 5, 5, 5}, 2, 1);
  const std::vector<std::string> expected{
      kRule,
      "  ESTIMATION OF POPULATION SIZE FROM CATCH-EFFORT MODELS",
      "    (Program REMOVAL, Version 7.2)",
      "",
      kStars,
      "  SLOPE OF CATCH-EFFORT REGRESSION IS NOT NEGATIVE!",
      "   Impossible to estimate population size.",
      kStars,
      kRule,
  };
  EXPECT_EQ(r.lines, expected);
  // The Leslie values are returned; nothing further is written.
  EXPECT_NEAR(r.c3, -0.0237623762376238, 1e-15);
  // Mean catch per effort 11.75 over -0.02376 gives -494.48, and adding the mean accumulated catch
  // of 80 gives -414.48. The engine stores this before it tests the sign.
  EXPECT_NEAR(r.pn, -414.479166666667, 1e-9);
  EXPECT_NEAR(r.sen, 53.2718212917359, 1e-9);
  // These three are set only after the sign test, in the small-sample and Ricker steps that the
  // early return skips.
  EXPECT_EQ(r.h2, kUntouched);
  EXPECT_EQ(r.xll2, kUntouched);
  EXPECT_EQ(r.pn2, kUntouched);
}

TEST(Removal, NoSmallSampleLimitsWhenNotAsked) {
  CatchRun r(kC1, kF1, 2, 2);
  ASSERT_GE(r.lines.size(), 13u);
  // With the small-sample block skipped, the rule that ends the Leslie section and the one that
  // follows the block stand next to each other.
  EXPECT_EQ(r.lines[11], kRule);
  EXPECT_EQ(r.lines[12], kRule);
  EXPECT_EQ(r.lines[13], "  RICKER SEMI-LOG REGRESSION MODEL");
  EXPECT_FALSE(r.report.contains("Small-Sample"));
  EXPECT_EQ(r.xll2, kUntouched);
  EXPECT_EQ(r.ucl2, kUntouched);
}

TEST(Removal, InvertedSmallSampleRootsAreCalledUnreliable) {
  // A slope that is not significant: the quadratic opens downwards (R: E = -9.378e-05).
  CatchRun r({50, 40, 48, 30, 45, 35}, {10, 10, 10, 10, 10, 10}, 2, 1);
  EXPECT_TRUE(r.report.contains("   Unreliable confidence limits due to unreliable variance estimate."));
  EXPECT_FALSE(r.report.contains("Small-Sample"));
  // Dividing by a negative leading coefficient swaps the roots, so the "upper" one, -630.66, lies
  // below the "lower" one, 346.49. Both are stored before they are compared, so the caller
  // receives them along with the message.
  EXPECT_NEAR(r.xll2, 346.49006464192, 1e-3);
  EXPECT_NEAR(r.ucl2, -630.655555717249, 1e-3);
  EXPECT_NEAR(r.pn, 832.994802494802, 1e-8);
}

// Code 7 takes the 90 % deviate: 1460.10 + 1.645 * 69.10 = 1573.76 for the Leslie upper limit.
TEST(Removal, CodeOutsideTheTableUsesNinetyPerCent) {
  CatchRun r(kC1, kF1, 7, 1);
  EXPECT_TRUE(r.report.contains("      90 % CONFIDENCE LIMITS ="));
  EXPECT_TRUE(r.report.contains("  Small-Sample 90 % Confidence Limits"));
  EXPECT_NEAR(r.ucl, 1460.0963293904 + 1.645 * 69.0958175189753, 1e-8);
  // Wider than the line above because this limit is a 32-bit value, whose steps near 1517 are
  // about 0.0001.
  EXPECT_NEAR(r.ucl3, 1398.48020226403 + 1.645 * 72.0809673930019, 2e-3);
}

// Calls the engine directly, because CatchRun would derive the count from the data and could not
// pass one that is too large.
TEST(Removal, SampleCountBeyondTheArraysIsHeldToThem) {
  vdtest::Report report;
  std::array<double, 200> c{}, f{}, y{}, cc{}, ff{};
  for (int j = 0; j < 200; ++j) {
    // Falls from 1000 to 204 at the last entry, so every catch stays positive and has a logarithm.
    c[j] = 1000.0 - 4.0 * j;
    f[j] = 10.0;
  }
  double c3 = 0, pn = 0, sen = 0, xll = 0, ucl = 0, h2 = 0;
  float xll2 = 0, ucl2 = 0, pn2 = 0, sen2 = 0, xll3 = 0, ucl3 = 0;
  const float xn = 1.0e6f;
  const std::int32_t lcl = 2, ittt = 1;
  REMOVAL(report.filez(), &xn, c.data(), f.data(), &lcl, &ittt, &c3, &pn, &sen, &xll, &ucl, &xll2, &ucl2, &h2, &pn2,
          &sen2, &xll3, &ucl3, y.data(), cc.data(), ff.data(), "x", vdtest::Report::kPathLength, 1);
  // The last entry is filled, so the loop ran to 200. The formulas still divide by the count as
  // passed, a million, so no estimate is compared here.
  EXPECT_EQ(cc[199], cc[198] + c[198]);
  EXPECT_TRUE(report.contains("(Program REMOVAL, Version 7.2)"));
}

TEST(Removal, CatchesHalvingEachTimeFitBothLinesExactly) {
  // Catch per unit effort 100, 50, 25, 12.5 with unit effort: Y = 0.5 (200 - CC) and
  // log10 Y = 2 + FF log10 0.5, so K = 0.5 and N = 200 in both models, with no scatter.
  vdtest::NoticeRecorder notices;
  CatchRun r({100, 50, 25, 12.5}, {1, 1, 1, 1}, 2, 1);
  EXPECT_NEAR(r.c3, 0.5, 1e-12);
  EXPECT_NEAR(r.pn, 200.0, 1e-9);
  EXPECT_NEAR(r.sen, 0.0, 1e-6);
  // Without scatter the two roots merge at the estimate itself: mean accumulated catch 106.25 plus
  // 46.875 / 0.5 = 200.
  EXPECT_NEAR(r.xll2, 200.0, 1e-3);
  EXPECT_NEAR(r.ucl2, 200.0, 1e-3);
  EXPECT_NEAR(r.h2, 0.5, 1e-12);
  EXPECT_NEAR(r.pn2, 200.0f, 1e-3);
  // A square root enlarges a rounding residue: 1e-16 left in the variance becomes 1e-8, which is
  // then multiplied by N.
  EXPECT_NEAR(r.sen2, 0.0f, 1e-4);
  EXPECT_NEAR(r.xll3, 200.0f, 1e-3);
  EXPECT_TRUE(notices.notices().empty());
  EXPECT_FALSE(r.report.contains("NaN"));
}

TEST(Removal, StraightRickerLineLeavesNoNegativeVariance) {
  // log10 of 1000, 60, 3.6 lies on a straight line; its residual sum of squares comes out
  // a rounding step below 0, which must read as no scatter, not as the root of a
  // negative number. K = 1 - 0.06 and N = 1000 / 0.94 by hand.
  for (const std::vector<double>& c : {std::vector<double>{1000, 60, 3.6}, std::vector<double>{1000, 120, 14.4},
                                       std::vector<double>{1000, 30, 0.9}}) {
    // Created anew for each data set and before its run, so notices from one set do not count
    // against the next.
    vdtest::NoticeRecorder notices;
    // Three samples leave n - 2 = 1 as the divisor of the residual variance, the least that works;
    // with two it would be zero.
    CatchRun r(c, {1, 1, 1}, 2, 2);
    // With unit effort the ratio of successive catches is 10 to the slope, so the three sets give
    // K = 0.94, 0.88 and 0.97, and N = 1063.83, 1136.36 and 1030.93.
    const double k = 1.0 - c[1] / c[0];
    EXPECT_NEAR(r.h2, k, 1e-12);
    EXPECT_NEAR(r.pn2, 1000.0 / k, 1e-3);
    EXPECT_NEAR(r.sen2, 0.0f, 1e-3);
    EXPECT_TRUE(notices.notices().empty()) << c[1];
    EXPECT_FALSE(r.report.contains("NaN")) << c[1];
  }
}

}  // namespace
