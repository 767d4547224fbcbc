// TELEMARK through its shared library, as the resight window calls it.
//
// Expected values were worked out independently in R from Bowden's formulas (mean and
// variance of the sightings with divisor T, Eq. 3.15 to 3.18) with the 3-decimal t
// values of the table.
// The R script tools/oracles/population_engines.R recomputes these values.
#include "TELEMARK.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;
using vdtest::hasLine;

namespace {

// Runs the engine on small resight data sets and checks both the numbers it returns and the text
// it reports. Most tests go through runTELEMARK, which fills the count array, makes the call and
// hands back an Out with the outputs and the report lines. The test of too small inputs calls the
// engine directly, because it needs its own starting values to tell outputs set to 0 from outputs
// left alone. The listing helper cuts the rows of counts out of a report for the tests that check
// their layout.
struct Out {
  // The outputs start at -1, so one the engine never writes does not pass for a computed 0.
  float xnhat = -1, varn = -1, xll = -1, xul = -1, xf = -1, xfvar = -1;
  std::vector<std::string> lines;
};

Out runTELEMARK(float t, double m, float u, const std::vector<float>& counts, std::int32_t lcl,
                const std::string& title = "Resight test") {
  // The engine may read up to 1000 counts, so the array has full size whatever the test supplies;
  // places without a count stay 0.
  std::array<float, 1000> f{};
  for (std::size_t i = 0; i < counts.size() && i < f.size(); ++i) f[i] = counts[i];
  Out o;
  vdtest::Report report;
  TELEMARK(report.filez(), &t, &m, &u, f.data(), &lcl, &o.xnhat, &o.varn, &o.xll, &o.xul, &o.xf, &o.xfvar,
           title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  return o;
}

// Ten animals with 20 sightings in all and a sum of squares of 52, so the mean is 2 and the
// variance (52 - 20 * 20/10)/10 = 1.2.
const std::vector<float> kTen = {2, 3, 1, 4, 2, 0, 3, 2, 1, 2};

TEST(TELEMARK, BowdenEstimateWholeReport) {
  const Out o = runTELEMARK(10, 20, 45, kTen, 2, "Elk, north range");
  EXPECT_FLOAT_EQ(o.xf, 2.0f);
  EXPECT_FLOAT_EQ(o.xfvar, 1.2f);
  // The shrink factor is 1 + 1.2/(10 * 4) = 1.03, and the estimate is (65/2 + 1.2/4)/1.03 = 31.84.
  EXPECT_NEAR(o.xnhat, 31.8446602, 1e-5);
  EXPECT_NEAR(o.varn, 19.6711032, 1e-4);
  EXPECT_NEAR(o.xll, 23.2388709, 1e-4);  // t(9) = 2.262
  EXPECT_NEAR(o.xul, 43.6373345, 1e-4);

  const std::string rule = "  " + std::string(68, '=');
  // The whole report is compared, so an added, lost or moved line fails. The blank line after the
  // counts is a listing row of its own: T = 10 gives 10/10 + 1 = 2 rows, and the second has no
  // counts left.
  const std::vector<std::string> expected = {
      rule,
      "  BOWDEN POPULATION ESTIMATE",
      "     (Program TELEMARK, Version 7.1)",
      rule,
      "  ** " + vdtest::padded("Elk, north range", 72) + "**",
      "",
      "     Number of animals with radio-tags = " + rj("10.", 10),
      "     Total number of sightings of MARKED animals = " + rj("20.", 10),
      "     Total number of sightings of UNMARKED animals = " + rj("45.", 10),
      "",
      "  No. of times sighted for each of the   10 individuals:",
      "        2.   3.   1.   4.   2.   0.   3.   2.   1.   2.",
      "",
      rule,
      "     BOWDEN'S ESTIMATE FOR RADIO-RESIGHT DATA",
      "",
      "      Population Size = " + rj("31.84", 15) + std::string(10, ' ') + "(Eq. 3.15)",
      "      Variance of N = " + rj("19.671", 16) + std::string(10, ' ') + " (Eq. 3.16)",
      "      95 % Confidence Limits = " + rj("23.24", 15) + " to " + rj("43.64", 15),
      "          (Eq. 3.17 and 3.18)",
      "",
      "      Mean No. of Resightings of marked animals =" + rj("2.00", 10),
      "      Variance of No. of Resightings of marked animals =" + rj("1.200", 14),
      "",
      "       [Assumes a closed population.  Permits unequal sightability ",
      "        of the radio-marked animals.]",
      "",
      rule,
  };
  EXPECT_EQ(o.lines, expected);
}

TEST(TELEMARK, EqualSightingsGiveZeroVarianceAndLimitsAtTheEstimate) {
  // Ten counts of 3 have squares summing to 90, which equals 30 * 30/10, so the variance is
  // exactly 0. The limits then divide and multiply the estimate by exp(0) = 1.
  const Out o = runTELEMARK(10, 30, 60, std::vector<float>(10, 3), 3);
  EXPECT_FLOAT_EQ(o.xf, 3.0f);
  EXPECT_EQ(o.xfvar, 0.0f);
  EXPECT_FLOAT_EQ(o.xnhat, 30.0f);  // (M + U) / XF
  EXPECT_EQ(o.varn, 0.0f);
  EXPECT_FLOAT_EQ(o.xll, 30.0f);
  EXPECT_FLOAT_EQ(o.xul, 30.0f);
  EXPECT_TRUE(hasLine(o.lines, "      99 % Confidence Limits = " + rj("30.00", 15) + " to " + rj("30.00", 15)));
}

TEST(TELEMARK, FractionalTagCountRoundsForTheSumsButNotTheFormulas) {
  // T = 2.6: three animals summed and listed (the fourth count is not read), while the
  // formulas divide by 2.6. Here that makes the variance negative: the limits are NaN.
  vdtest::NoticeRecorder notices;
  const Out o = runTELEMARK(2.6f, 7, 12, {2, 3, 2, 9}, 1);
  EXPECT_NEAR(o.xf, 7 / 2.6, 1e-6);
  // The sum is 7 and the squares sum to 17, so (17 - 49/2.6)/2.6 falls below 0. Dividing by fewer
  // animals than were summed is what allows this.
  EXPECT_NEAR(o.xfvar, -0.7100592, 1e-5);
  EXPECT_NEAR(o.xnhat, 7.2316476, 1e-5);
  EXPECT_NEAR(o.varn, -1.362707, 1e-5);
  EXPECT_TRUE(std::isnan(o.xll));
  EXPECT_TRUE(std::isnan(o.xul));
  EXPECT_TRUE(hasLine(o.lines, "No. of times sighted for each of the    3 individuals:"));
  EXPECT_TRUE(hasLine(o.lines, "        2.   3.   2."));
  EXPECT_TRUE(hasLine(o.lines, "NaN"));
  EXPECT_FALSE(notices.notices().empty());  // the square root of a negative variance
}

// Returns the lines between the "individuals:" heading and the next rule. Empty rows are kept, so
// the size of the result is the number of rows written.
std::vector<std::string> listing(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  bool in = false;
  for (const auto& l : lines) {
    if (l.find("individuals:") != std::string::npos) {
      in = true;
      continue;
    }
    if (in && l.rfind("  ===", 0) == 0) break;
    if (in) rows.push_back(l);
  }
  return rows;
}

TEST(TELEMARK, ListingRowsOfTen) {
  std::vector<float> counts(25);
  // Repeating every 7 counts keeps the rows of ten different from one another, so a row that
  // starts at the wrong count shows.
  for (int i = 0; i < 25; ++i) counts[i] = static_cast<float>(i % 7);
  // All 25 counts are passed but T is 20, so the last five must not appear.
  const Out twenty = runTELEMARK(20, 50, 50, counts, 2);
  const auto r20 = listing(twenty.lines);
  ASSERT_EQ(r20.size(), 3u);
  EXPECT_EQ(r20[0], "        0.   1.   2.   3.   4.   5.   6.   0.   1.   2.");
  EXPECT_EQ(r20[1], "        3.   4.   5.   6.   0.   1.   2.   3.   4.   5.");
  EXPECT_EQ(r20[2], "");  // a multiple of 10 ends with an empty row
  // 25/10 + 1 = 3.5 is cut to 3 rows, the last holding counts 21 to 25.
  const Out twentyFive = runTELEMARK(25, 50, 50, counts, 2);
  const auto r25 = listing(twentyFive.lines);
  ASSERT_EQ(r25.size(), 3u);
  EXPECT_EQ(r25[2], "        6.   0.   1.   2.   3.");
}

TEST(TELEMARK, TooSmallInputsWriteTheHeaderOnly) {
  // Each case puts one of T, M and U below 0.5 and leaves the other two large enough, so each
  // limit is tested by itself.
  for (const auto& in : {std::array<double, 3>{0.4, 20, 45}, {10, 0.4, 45}, {10, 20, 0.4}}) {
    float t = static_cast<float>(in[0]);
    double m = in[1];
    float u = static_cast<float>(in[2]);
    std::array<float, 1000> f{};
    std::int32_t lcl = 2;
    float xnhat = 9, varn = 9, xll = 9, xul = 9, xf = 9, xfvar = 9;
    vdtest::Report report;
    const std::string title = "x";
    TELEMARK(report.filez(), &t, &m, &u, f.data(), &lcl, &xnhat, &varn, &xll, &xul, &xf, &xfvar, title.data(),
             vdtest::Report::kPathLength, 1);
    // The rule and the two heading lines; the engine returns before it writes the title.
    EXPECT_EQ(report.lines().size(), 3u);
    EXPECT_EQ(xnhat, 0.0f);
    EXPECT_EQ(xll, 0.0f);
    EXPECT_EQ(xul, 0.0f);
    // Written only when the estimate is computed.
    EXPECT_EQ(varn, 9.0f);
    EXPECT_EQ(xf, 9.0f);
    EXPECT_EQ(xfvar, 9.0f);
  }
}

// The engine reads at most the 1000 counts passed, whatever T says.
TEST(TELEMARK, TagCountAboveTheArrayStaysInside) {
  const Out o = runTELEMARK(5000, 3000, 3000, std::vector<float>(1000, 2), 2);
  EXPECT_TRUE(hasLine(o.lines, "No. of times sighted for each of the 1000 individuals:"));
  // The sum covers 1000 counts of 2, while the divisor is still the T of 5000.
  EXPECT_NEAR(o.xf, 2000 / 5000.0, 1e-7);
  // T alone would ask for 5000/10 + 1 = 501 rows; the cap is 100 full rows and one empty one.
  EXPECT_LE(listing(o.lines).size(), 101u);
}

TEST(TELEMARK, NoSightingsOfTaggedAnimals) {
  vdtest::NoticeRecorder notices;
  // With a mean of 0 the estimate divides by zero. The result is not finite, yet the report must
  // still be written.
  const Out o = runTELEMARK(10, 5, 20, std::vector<float>(10, 0), 2);
  EXPECT_EQ(o.xf, 0.0f);
  EXPECT_FALSE(std::isfinite(o.xnhat));
  EXPECT_FALSE(o.lines.empty());
}

}  // namespace
