// The LTSHAPE entry point through its shared library: data summary, grouping, histogram,
// density and its conversions checked by hand; limits, repeatability and refusals.
// Expected values: by hand, in the comments beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ltshape_call.h"
#include "surveys.h"

namespace {

using ltshape_test::Call;

// Two transects of 50 m; 10, 9, ..., 1 sightings in the classes of width 1 (bound 10):
// a straight falling histogram, already of the required shape, so the density is the
// first class scaled: 10 x 10 / (10 x 2 x 100) = 0.05 per square meter.
void straightLine(Call& c) {
  std::vector<float> all;
  for (int cls = 0; cls < 10; ++cls)
    for (int k = 0; k < 10 - cls; ++k) all.push_back(cls + 0.5f);
  c.raw({50, 50}, {std::vector<float>(all.begin(), all.begin() + 27), std::vector<float>(all.begin() + 27, all.end())},
        10);
}

std::size_t indexOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST(Entry, RawDataReportByHand) {
  Call c;
  straightLine(c);
  c.NOC = 15;  // raw distances always go into 10 classes
  c.run();
  const auto lines = c.lines();
  const std::string rule = "  " + std::string(65, '=');
  // Records in the order they must appear.
  const std::vector<std::string> expected = {
      rule,
      "  * Program LTSHAPE for Shape-Restricted Line Transect Data (Version 7.1) *",
      "",
      " * Test survey" + std::string(61, ' '),
      rule,
      "                DATA SUMMARY",
      " Transect      Transect     Number",
      "  Number        Length      of Obs.",
      "     1           50.          27",
      "     2           50.          28",
      "",
      " TOTAL TRANSECT LENGTH        = 100.0     meters    ",
      " TOTAL NUMBER OF OBSERVATIONS =    55",
      "",
      "  MEAN # OF OBSERVATIONS per meters     OF TRANSECT LENGTH =0.5500    ",
      "  -------------------------------------------",
      "  SUMMARY OF DISTANCE MEASUREMENTS FROM FILE",
      "",
      " Transect             Distances",
      "  Number    First     Second . . . .  Last",
      "     1     0.5000     0.5000         2.500    ",
      "     2      3.500      3.500         9.500    ",
      "  LARGEST OBSERVED SIGHTING DISTANCE:  9.500    ",
      rule,
      " Constraints on the detection function are:",
      " 1) NUMBER OF CLASSES = 10",
      " 2) INFLECTION PT. is between  70.0 th %tile",
      "                          and 100.0 th %tile.",
      " 3) SHOULDER WIDTH = 1 (minimum is 1)",
      " 4) MIN. TAIL HEIGHT = 10.00 % of shoulder ht.",
      " 5) MAXIMUM POSSIBLE SIGHTING DIST. =  10.00     meters    " + std::string(65, '='),
      "",
      "  FREQUENCY HISTOGRAM ",
      "",
      "          Distance              Number of",
      "       from Transect         Observation(s)",
      "        -- 0 units --     ____I____I____I____I",
  };
  ASSERT_GE(lines.size(), expected.size() + 10);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "record " << i + 1;
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(lines[expected.size() + k], std::string(24, ' ') + "|" + std::string(10 - k, '*')) << "bar " << k + 1;
  const std::vector<std::string> tail = {
      "    ---  Maximum  ---",
      "    Sighting Distance    Each \"*\" =  1 observation(s)",
      "   ",
      " DENSITY ESTIMATE: ",
      "                =   0.5000E-01 per square meter     ",
      "                =   500.0000 per hectare",
      "                = 50000.0000 per sq. km",
      "",
      "  95 % Confidence Limits:",
  };
  for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(lines[expected.size() + 10 + i], tail[i]);
  EXPECT_EQ(lines.back(), " ** End of LTSHAPE analysis **");
  EXPECT_EQ(lines[lines.size() - 2], rule);

  // Results.
  EXPECT_EQ(c.TRANSL, 100.0f);
  EXPECT_EQ(c.NALL, 55);
  EXPECT_EQ(c.NOC, 10);
  EXPECT_EQ(c.RNOC, 10.0f);
  EXPECT_EQ(c.SEEMAX, 9.5f);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c.FQ[i], 10.0f - i) << "class " << i + 1;
  EXPECT_FLOAT_EQ(c.TL, 0.7f);
  EXPECT_FLOAT_EQ(c.TU, 1.0f);
  EXPECT_FLOAT_EQ(c.DEST, 0.05f);
  EXPECT_FLOAT_EQ(c.conv[0], 500.0f);
  EXPECT_FLOAT_EQ(c.conv[1], 50000.0f);
  EXPECT_EQ(c.conv[2], 0.0f);
  EXPECT_EQ(c.conv[3], 0.0f);
  EXPECT_EQ(c.conv[4], 0.0f);
  EXPECT_LT(c.LEST, c.DEST);
  EXPECT_GT(c.UEST, c.DEST);
  EXPECT_FLOAT_EQ(c.lconv[0], c.LEST * 10000.0);
  EXPECT_FLOAT_EQ(c.uconv[1], c.UEST * 1000000.0);
}

TEST(Entry, UnitsOfMeasure) {
  struct Case {
    int measur;
    std::string densityLine;
    std::vector<std::string> conversions;
    float conv[5];
  } cases[] = {
      {2,
       "                =   0.5000E-01 per square foot      ",
       {"                =  2178.0000 per acre", "                = **********  per sq, mile"},
       {0, 0, 2178.0f, 1393920.0f, 0}},
      {3, "                =   0.5000E-01 per square mile      ", {"                =     0.0001 per acre"},
       {0, 0, 0, 0, 0.05f / 640.0f}},
  };
  for (const Case& k : cases) {
    Call c;
    straightLine(c);
    c.MEASUR = k.measur;
    c.run();
    const auto lines = c.lines();
    const std::size_t at = indexOf(lines, k.densityLine);
    ASSERT_LT(at, lines.size()) << k.measur;
    for (std::size_t i = 0; i < k.conversions.size(); ++i) EXPECT_EQ(lines[at + 1 + i], k.conversions[i]);
    EXPECT_EQ(lines[at + 1 + k.conversions.size()], "");
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(c.conv[i], k.conv[i]) << k.measur << " conversion " << i;
    EXPECT_TRUE(c.report.contains(k.measur == 2 ? "per sq. foot      " : "per sq. mile      "));
  }
}

TEST(Entry, ClassesOfRawDistances) {
  // Bound 10, step 1: a distance equal to the bound goes to class 10, an exact multiple
  // of the step to the class above it.
  Call c;
  c.raw({100}, {{3.0f, 10.0f, 0.2f, 0.4f, 1.0f, 0.0f, 9.99f}}, 10);
  c.run();
  const float expected[10] = {3, 1, 0, 1, 0, 0, 0, 0, 0, 2};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c.FQ[i], expected[i]) << "class " << i + 1;
}

// The straight-line histogram as a frequency table.
void groupedLine(Call& c) {
  c.grouped({50, 50}, {27, 28}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 1.0f);
  c.SEEMAX = 7;
}

TEST(Entry, GroupedData) {
  Call c;
  groupedLine(c);
  c.run();
  EXPECT_FALSE(c.report.contains("SUMMARY OF DISTANCE"));
  EXPECT_FALSE(c.report.contains("LARGEST OBSERVED"));
  EXPECT_TRUE(c.report.contains(" TOTAL NUMBER OF OBSERVATIONS =    55"));
  EXPECT_EQ(c.SEEMAX, 7.0f);
  EXPECT_EQ(c.NOC, 10);
  EXPECT_FLOAT_EQ(c.DEST, 0.05f);
  EXPECT_LT(c.LEST, c.DEST);
  EXPECT_GT(c.UEST, c.DEST);

  // A class width of 0: the message after the last transect, no totals, the rest as before.
  Call z;
  groupedLine(z);
  z.GRSIZE = 0;
  z.run();
  const auto lines = z.lines();
  const std::size_t at = indexOf(lines, "     2           50.          28");
  ASSERT_LT(at + 1, lines.size());
  EXPECT_EQ(lines[at + 1], "0 Error in reading GROUP SIZE.");
  EXPECT_FALSE(z.report.contains("TOTAL TRANSECT LENGTH"));
  EXPECT_FALSE(z.report.contains("MEAN # OF"));
  EXPECT_EQ(z.DEST, c.DEST);
  EXPECT_EQ(z.LEST, c.LEST);
  EXPECT_EQ(z.UEST, c.UEST);
  EXPECT_EQ(z.TRANSL, 100.0f);
  EXPECT_EQ(z.NALL, 55);
}

TEST(Entry, ClassCountRoundsHalfToEven) {
  struct Case {
    float rnoc;
    int noc;
  } cases[] = {{9.5f, 10}, {10.5f, 10}, {10.4f, 10}, {20.5f, 20}};
  for (const Case& k : cases) {
    Call c;
    std::vector<float> fq(20, 0.0f);
    for (int i = 0; i < 10; ++i) fq[i] = 10.0f - i;
    c.grouped({50, 50}, {27, 28}, fq, 1.0f);
    c.RNOC = k.rnoc;
    c.run();
    EXPECT_EQ(c.NOC, k.noc) << k.rnoc;
    EXPECT_EQ(c.RNOC, static_cast<float>(k.noc)) << k.rnoc;
  }
}

TEST(Entry, HistogramScale) {
  struct Case {
    std::vector<float> classes;
    int scale;
    std::vector<int> stars;
  } cases[] = {
      // 45 / 2 = 22.5 is above 20: three observations to the asterisk; 7 / 3 = 2.33
      // draws 2, 8 / 3 = 2.67 draws 3.
      {{45, 8, 7, 1, 0}, 3, {15, 3, 2, 0, 0}},
      // No scale up to 20 suffices for 500: 21, and 410 / 21 = 19.52 draws the full bar.
      {{500, 410, 409, 20, 10}, 21, {20, 20, 19, 1, 0}},
  };
  for (const Case& k : cases) {
    Call c;
    float n = 0;
    for (float v : k.classes) n += v;
    c.grouped({100}, {n}, k.classes, 2.0f);
    c.run();
    const auto lines = c.lines();
    const std::size_t at = indexOf(lines, "        -- 0 units --     ____I____I____I____I");
    ASSERT_LT(at + k.stars.size(), lines.size());
    for (std::size_t i = 0; i < k.stars.size(); ++i)
      EXPECT_EQ(lines[at + 1 + i], std::string(24, ' ') + "|" + std::string(k.stars[i], '*')) << "class " << i + 1;
    char t6[80];
    std::snprintf(t6, sizeof t6, "    Sighting Distance    Each \"*\" = %2d observation(s)", k.scale);
    EXPECT_EQ(lines[at + 2 + k.stars.size()], t6);
  }
}

TEST(Entry, ConfidenceLevelAndPercentiles) {
  struct Case {
    int lcl;
    const char* label;
  } cases[] = {{1, "  90 % Confidence Limits:"}, {3, "  99 % Confidence Limits:"}, {7, "  90 % Confidence Limits:"}};
  for (const Case& k : cases) {
    Call c;
    straightLine(c);
    c.LCL = k.lcl;
    c.TL = 50;
    c.TU = 90;
    c.run();
    EXPECT_TRUE(c.report.contains(k.label)) << k.lcl;
    EXPECT_TRUE(c.report.contains(" 2) INFLECTION PT. is between  50.0 th %tile"));
    EXPECT_TRUE(c.report.contains("                          and  90.0 th %tile."));
    EXPECT_FLOAT_EQ(c.TL, 0.7f);
    EXPECT_FLOAT_EQ(c.TU, 1.0f);
    EXPECT_LT(c.LEST, c.DEST) << k.lcl;
    EXPECT_GT(c.UEST, c.DEST) << k.lcl;
  }
  // A wider level gives wider limits.
  Call c90, c99;
  straightLine(c90);
  straightLine(c99);
  c90.LCL = 1;
  c99.LCL = 3;
  c90.run();
  c99.run();
  EXPECT_LT(c99.LEST, c90.LEST);
  EXPECT_GT(c99.UEST, c90.UEST);
}

// Histograms the fit has to move. The optimum of every candidate inflection class was
// found in R by trying every set of active constraints (least squares with the active
// rows as equations, kept when feasible with non-negative multipliers).
TEST(Entry, FitThatMovesTheHistogram) {
  struct Case {
    const char* what;
    void (*setUp)(Call&);
    double dest;
    std::string densityLine, hectareLine;
  } cases[] = {
      // Counts 10, 14, 12, 9, 11, 4 in classes of 1 m on 100 m, shoulder of 2 classes:
      // candidates 4, 5, 6 (42 sightings are 70 %) with norms 0.0233854, 0.0231840 and
      // 0.0174685; class 6 wins with heights 0.0597059, 0.0597059, 0.0566176, ...
      {"grouped, shoulder of two",
       [](Call& c) {
         c.grouped({50, 50}, {30, 30}, {10, 14, 12, 9, 11, 4}, 1.0f);
         c.NFLAT = 2;
       },
       0.05970588235, "                =   0.5971E-01 per square meter     ", "                =   597.0588 per hectare"},
      // 13 raw distances on 125 m, bound 12: classes 3, 2, 2, 1, 1, 1, 1, 1, 0, 1 (1.2
      // is exactly one class width and goes to class 2, 12 to class 10); candidates 6
      // to 10, class 6 wins with norm 0.00374844 and a first height of 0.00871965.
      {"raw distances",
       [](Call& c) {
         c.raw({40, 60, 25},
               {{0.3f, 1.2f, 2.5f, 0.0f, 7.9f}, {4.4f, 3.3f, 0.8f, 12.0f, 5.5f, 6.1f, 2.2f}, {9.0f}}, 12);
       },
       0.008719646799, "                =   0.8720E-02 per square meter     ", "                =    87.1965 per hectare"},
  };
  for (const Case& k : cases) {
    Call c;
    k.setUp(c);
    c.run();
    EXPECT_NEAR(c.DEST, k.dest, 2e-6 * k.dest) << k.what;
    const auto lines = c.lines();
    const std::size_t at = indexOf(lines, k.densityLine);
    ASSERT_LT(at + 1, lines.size()) << k.what;
    EXPECT_EQ(lines[at + 1], k.hectareLine) << k.what;
  }
}

TEST(Entry, LimitsBracketTheEstimate) {
  struct Case {
    const char* what;
    std::vector<float> lengths, counts, classes;
    int nflat;
    float tailx;
  } cases[] = {
      {"one transect", {200}, {40}, {12, 10, 8, 5, 3, 2}, 1, 5},
      {"four transects, shoulder", {80, 120, 100, 90}, {10, 25, 9, 30}, {15, 14, 12, 8, 6, 5, 4, 3, 3, 2, 1, 1}, 3, 10},
      {"twenty classes", std::vector<float>(20, 10.0f), std::vector<float>(20, 6.0f),
       {12, 11, 11, 10, 9, 9, 8, 7, 7, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1}, 20, 2},
  };
  for (const Case& k : cases) {
    Call c;
    c.grouped(k.lengths, k.counts, k.classes, 5.0f);
    c.NFLAT = k.nflat;
    c.TAILX = k.tailx;
    c.run();
    EXPECT_GT(c.DEST, 0.0f) << k.what;
    EXPECT_LT(c.LEST, c.DEST) << k.what;
    EXPECT_GT(c.UEST, c.DEST) << k.what;
  }
}

// Twenty transects of 100 m with 900 sightings each, five classes of 1 m, the tail at
// 100 % of the shoulder: every fit is flat, so a refit is the simulated total over
// 2 x 5 x 2000 and the estimate is 18000 / 20000 = 0.9. The grid runs from
// 0.4 x 0.9 = 0.36 to 18001 x 6 / 20000 = 5.4003 in steps of 0.1260075; its points 4, 5
// and 6 are 0.7380225, 0.86403 and 0.9900375, 18 % and 4 % below and 10 % above the
// estimate, while a simulated total of about 18000 varies by 0.75 %: at points 4 and 5
// every refit falls below 0.9, at point 6 every refit above it.
//   Lower search: start (3600 - 2 x 60) / 4000 = 0.87, so points 5 and 6, then back
//   and forth: 13 trials at point 5 with no refit above, 12 at point 6 with all 40
//   above. The line through (x5, 0) and (x6, pi / 2) meets asin(sqrt(0.025)) at
//   x5 + 0.1010830 x 0.1260075 = 0.8767672 (R).
//   Upper search: start (3600 + 120) / 4000 = 0.93, so points 4 and 5, then up to 6 and
//   back and forth: 1 trial at 4 and 12 at 5 with every refit below, 12 at 6 with none;
//   the weighted line (weights 1, 12, 12) gives 0.9835715 (R).
TEST(Entry, LimitsWhenEveryRefitFallsOnOneSideOfTheEstimate) {
  Call c;
  c.grouped(std::vector<float>(20, 100.0f), std::vector<float>(20, 900.0f), {5000, 4000, 3500, 3000, 2500}, 1.0f);
  c.TAILX = 100;
  c.run();
  EXPECT_FLOAT_EQ(c.DEST, 0.9f);
  EXPECT_NEAR(c.LEST, 0.8767671721, 2e-6);
  EXPECT_NEAR(c.UEST, 0.9835714745, 2e-6);
  EXPECT_NEAR(c.lconv[0], 8767.671721, 0.02);
  EXPECT_NEAR(c.uconv[1], 983571.4745, 2.0);
}

// 20 transects of 500 m with 1000 sightings each in 20 classes of 5 m, shoulder of 20
// classes: every fit is flat, the estimate is 20000 / (2 x 100 x 10000) = 0.01 (0.0100001
// in 32 bits) and a refit is the simulated total over 2 000 000. The grid runs from
// 0.004 to 0.060003 in steps of 0.001400075; points 4, 5 and 6 are 0.0082002, 0.0096003
// and 0.0110004, while a simulated total of about 20000 varies by 0.7 %: at points 4 and
// 5 every refit falls below the estimate, at point 6 every refit above it. Both searches
// start at points 4 and 5 and then go back and forth between 5 and 6: 1, 12 and 12
// trials. (Simulated counts were once held to 1000 a transect, so that no refit could
// exceed the estimate: the lower limit came out infinite, the upper one 1.2E12.) The
// weighted line through the arcsine shares (0, 0, pi / 2 for the lower search, pi / 2,
// pi / 2, 0 for the upper one) meets asin(sqrt(0.025)) at 0.009572139 and 0.010928531,
// computed by hand from the line's formula.
TEST(Entry, LimitsOfAThousandSightingsOnEveryTransect) {
  Call c;
  ltshape_surveys::grouped(c, 20, 20000, 20);
  c.run();
  EXPECT_NEAR(c.DEST, 0.01, 2e-7);
  EXPECT_NEAR(c.LEST, 0.009572139296, 2e-6 * 0.01);
  EXPECT_NEAR(c.UEST, 0.01092853096, 2e-6 * 0.01);
  EXPECT_TRUE(c.report.contains("    LOWER LIMIT IS 0.95721E-02 per sq. meter"));
  EXPECT_TRUE(c.report.contains("    UPPER LIMIT IS 0.10929E-01 per sq. meter"));
  EXPECT_FALSE(c.report.contains("Inf"));
  EXPECT_FALSE(c.report.contains("not given"));
}

// Limits the simulation does not give. 4000 sightings in the same layout: the lower
// search visits 0.00164 (no refit above the estimate 0.002), 0.00192 (a few) and 0.0022
// (all), and the weighted mean of these points, which the line gives for so small a
// spread, lies above the estimate: no lower limit, and a line that says so. More than
// 100000 sightings are not simulated at all.
TEST(Entry, LimitsTheSimulationDoesNotGive) {
  Call c;
  ltshape_surveys::grouped(c, 20, 4000, 20);
  c.run();
  const auto lines = c.lines();
  EXPECT_TRUE(std::isnan(c.LEST));
  EXPECT_TRUE(std::isnan(c.lconv[0]));
  EXPECT_GE(c.UEST, c.DEST);
  const std::size_t at = indexOf(lines, "    LOWER LIMIT IS NaN         per sq. meter     ");
  ASSERT_LT(at + 3, lines.size());
  EXPECT_EQ(lines[at + 3], "    The simulated surveys do not place this limit: it is not given.");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), lines[at + 3]), 1);

  Call big;
  big.grouped(std::vector<float>(20, 100.0f), std::vector<float>(20, 5001.0f), {40000, 30000, 20000, 10020, 20},
              1.0f);
  big.run();
  EXPECT_TRUE(std::isfinite(big.DEST) && big.DEST > 0.0f);
  EXPECT_TRUE(std::isnan(big.LEST));
  EXPECT_TRUE(std::isnan(big.UEST));
  EXPECT_TRUE(big.report.contains("0 Error: more than 100000 sightings are too many to simulate; no confidence limits."));
  EXPECT_TRUE(big.report.contains("    LOWER LIMIT IS NaN         per sq. meter     "));
  EXPECT_FALSE(big.report.contains("not given"));
}

TEST(Entry, SameInputSameReport) {
  Call a, b, other;
  straightLine(a);
  a.run();
  groupedLine(other);  // a different run in between leaves nothing behind
  other.MEASUR = 2;
  other.LCL = 3;
  other.run();
  straightLine(b);
  b.run();
  EXPECT_EQ(a.report.bytes(), b.report.bytes());
  EXPECT_EQ(a.DEST, b.DEST);
  EXPECT_EQ(a.LEST, b.LEST);
  EXPECT_EQ(a.UEST, b.UEST);
}

TEST(Entry, RefusedInputLeavesTheOutputsUntouched) {
  struct Case {
    const char* what;
    void (*change)(Call&);
    std::string message;
  } cases[] = {
      {"unknown unit", [](Call& c) { c.MEASUR = 4; }, "0 Error in reading UNITS OF MEASUREMENT."},
      {"data form", [](Call& c) { c.NGROUP = 3; }, "0 Error in reading the DATA FORM"},
      {"no transect", [](Call& c) { c.NTRAN = 0; }, "0 Error: the number of transects must be from 1 to 20."},
      {"21 transects", [](Call& c) { c.NTRAN = 21; }, "0 Error: the number of transects must be from 1 to 20."},
      {"zero length", [](Call& c) { c.RLONG[1] = 0; }, "0 Error: the length of every transect must be"},
      {"negative count", [](Call& c) { c.RNUMOB[0] = -1; }, "0 Error: the number of observations cannot be negative."},
      {"no sightings", [](Call& c) { c.RNUMOB[0] = c.RNUMOB[1] = 0; }, "0 Error: there are no observations"},
      {"over 900", [](Call& c) { c.RNUMOB[0] = 500; c.RNUMOB[1] = 401; }, "0 Error: at most 900 sighting"},
      {"zero bound", [](Call& c) { c.BOUND = 0; }, "0 Error: the maximum possible sighting distance"},
      {"shoulder wider than the classes", [](Call& c) { c.NFLAT = 11; },
       "0 Error: the shoulder width must be from 1 to the number of classes (10)."},
      {"no shoulder", [](Call& c) { c.NFLAT = 0; }, "0 Error: the shoulder width must be from 1"},
      {"negative distance", [](Call& c) { c.DIST[5] = -0.5f; }, "0 Error: perpendicular distances cannot be negative."},
      {"distance beyond the bound", [](Call& c) { c.SEEMAX = 12; }, "  the DATA file accordingly."},
      {"21 classes", [](Call& c) { c.grouped({50, 50}, {27, 28}, std::vector<float>(21, 2.6f), 1.0f); },
       "0 Error: the number of frequency classes must be from 2 to 20."},
      {"20.6 classes", [](Call& c) { c.grouped({50, 50}, {27, 28}, std::vector<float>(20, 2.75f), 1.0f); c.RNOC = 20.6f; },
       "0 Error: the number of frequency classes must be from 2 to 20."},
      {"one class", [](Call& c) { c.grouped({50, 50}, {27, 28}, {55}, 1.0f); },
       "0 Error: the number of frequency classes must be from 2 to 20."},
      {"empty classes", [](Call& c) { c.grouped({50, 50}, {27, 28}, std::vector<float>(10, 0.0f), 1.0f); },
       "0 Error: there are no observations"},
  };
  for (const Case& k : cases) {
    Call c;
    straightLine(c);
    k.change(c);
    struct {
      std::int32_t NOC;
      float RNOC, SEEMAX;
      std::array<float, 20> FQ;
    } const before{c.NOC, c.RNOC, c.SEEMAX, c.FQ};
    c.run();
    const auto lines = c.lines();
    bool found = false;
    for (const auto& l : lines) found = found || l.rfind(k.message, 0) == 0;
    EXPECT_TRUE(found) << k.what;
    EXPECT_FALSE(c.report.contains("DENSITY ESTIMATE")) << k.what;
    EXPECT_EQ(c.TRANSL, -1.0f) << k.what;
    EXPECT_EQ(c.NALL, -1) << k.what;
    EXPECT_EQ(c.DEST, -1.0f) << k.what;
    EXPECT_EQ(c.LEST, -1.0f) << k.what;
    EXPECT_EQ(c.UEST, -1.0f) << k.what;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.conv[i] + c.lconv[i] + c.uconv[i], -3.0f) << k.what;
    EXPECT_EQ(c.NOC, before.NOC) << k.what;
    EXPECT_EQ(c.RNOC, before.RNOC) << k.what;
    EXPECT_EQ(c.SEEMAX, before.SEEMAX) << k.what;
    EXPECT_EQ(c.FQ, before.FQ) << k.what;
    EXPECT_EQ(c.TL, 70.0f) << k.what;
    EXPECT_EQ(c.TU, 100.0f) << k.what;
  }
}

}  // namespace

namespace {

TEST(Entry, OddValuesTheWindowNeverSendsRunToTheEnd) {
  // Values outside the window's checks that the engine does not refuse: the run must
  // finish its report without touching memory outside its arrays.
  struct Case {
    const char* what;
    void (*change)(Call&);
  } cases[] = {
      {"tail above the shoulder", [](Call& c) { c.TAILX = 1000; }},
      {"tail not a number", [](Call& c) { c.TAILX = NAN; }},
      {"negative class count", [](Call& c) { c.FQ[1] = -30; }},
      {"ten million sightings", [](Call& c) { c.RNUMOB[0] = 1.0e7f; c.FQ[0] = 1.0e7f - 54; }},
      {"tiny lengths", [](Call& c) { c.RLONG[0] = c.RLONG[1] = 1.0e-30f; }},
  };
  for (const Case& k : cases) {
    Call c;
    c.grouped({50, 50}, {27, 28}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 1.0f);
    k.change(c);
    c.run();
    const auto lines = c.lines();
    ASSERT_FALSE(lines.empty()) << k.what;
    EXPECT_EQ(lines.back(), " ** End of LTSHAPE analysis **") << k.what;
  }
}

}  // namespace

namespace {

constexpr float kTiny = 1.4E-45f;  // the smallest positive 32-bit real

const std::string kNaNField = "NaN       ";  // a value that is not a number, left in a field of 10

// A bound of 1.4E-45: its class width 1.4E-46 rounds to 0, so the two distances (both
// equal to the bound) give an infinite quotient and fall in class 10. The classes are
// undefined, so no density and no limit: the report says why and runs to its end.
TEST(Entry, BoundTooSmallToFormClasses) {
  Call c;
  c.raw({100}, {{kTiny, kTiny}}, kTiny);
  c.RNOC = 10;
  c.run();
  const auto lines = c.lines();
  const std::size_t at = indexOf(lines, "0 Error: the maximum possible sighting distance is too small to form classes.");
  ASSERT_LT(at, lines.size());
  // The histogram before it: nine empty classes and two sightings in class 10.
  ASSERT_GE(at, 14u);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(lines[at - 13 + k], std::string(24, ' ') + "|") << "bar " << k + 1;
  EXPECT_EQ(lines[at - 4], std::string(24, ' ') + "|**");
  const std::string rule = "  " + std::string(65, '=');
  const std::vector<std::string> rest = {
      " DENSITY ESTIMATE: ",
      "                =   " + kNaNField + " per square meter     ",
      "                =  NaN       per hectare",
      "                = " + kNaNField + " per sq. km",
      "",
      "  95 % Confidence Limits:",
      "    LOWER LIMIT IS NaN         per sq. meter     ",
      "                =  NaN       per hectare",
      "                = " + kNaNField + " per sq. km",
      "",
      "    UPPER LIMIT IS NaN         per sq. meter     ",
      "                =  NaN       per hectare",
      "                = " + kNaNField + " per sq. km",
      rule,
      " ** End of LTSHAPE analysis **",
  };
  ASSERT_EQ(lines.size(), at + 1 + rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(lines[at + 1 + i], rest[i]) << "record " << i + 1;

  const float counts[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c.FQ[i], counts[i]) << "class " << i + 1;
  EXPECT_EQ(c.NOC, 10);
  EXPECT_EQ(c.RNOC, 10.0f);
  EXPECT_EQ(c.NALL, 2);
  EXPECT_EQ(c.TRANSL, 100.0f);
  EXPECT_EQ(c.SEEMAX, kTiny);
  EXPECT_FLOAT_EQ(c.TL, 0.7f);
  EXPECT_FLOAT_EQ(c.TU, 1.0f);
  EXPECT_TRUE(std::isnan(c.DEST));
  EXPECT_TRUE(std::isnan(c.LEST));
  EXPECT_TRUE(std::isnan(c.UEST));
  for (const auto* v : {&c.conv, &c.lconv, &c.uconv}) {
    EXPECT_TRUE(std::isnan((*v)[0]));  // per hectare and per square kilometre: undefined
    EXPECT_TRUE(std::isnan((*v)[1]));
    EXPECT_EQ((*v)[2], 0.0f);  // units of the other systems: 0, as always
    EXPECT_EQ((*v)[3], 0.0f);
    EXPECT_EQ((*v)[4], 0.0f);
  }
}

// Sixty distances (13 i mod 47) + 0.5 on a transect of 2.0E24 with a bound of 5.0E22:
// every distance lies in class 1 (width 5.0E21), the scaled class-1 frequency is
// 60 x 10 / (2 x 2.0E24 x 5.0E22) = 3.0E-45, and the top of the density grid,
// 61 x 6 / 2.0E47 = 1.83E-45, rounds to the smallest positive 32-bit real, 1.4E-45,
// while its bottom 0.4 x 60 / 2.0E47 rounds to 0. The fitted first-class height is held
// at that top, so the estimate is 1.4E-45; the grid step 1.4E-45 / 40 rounds to 0, so
// there are no trial densities and no limits.
TEST(Entry, DensitiesBeyondTheRangeOfTheLimitSearch) {
  Call c;
  std::vector<float> dist;
  for (int i = 1; i <= 60; ++i) dist.push_back(static_cast<float>((13 * i) % 47) + 0.5f);
  c.raw({2.0E24f}, {dist}, 5.0E22f);
  c.RNOC = 10;
  c.run();
  const auto lines = c.lines();
  const std::size_t at =
      indexOf(lines, "0 Error: the densities are out of the range of 32-bit reals; no confidence limits.");
  ASSERT_LT(at, lines.size());
  ASSERT_GE(at, 4u);
  EXPECT_EQ(lines[at - 3], "                =   0.1401E-44 per square meter     ");
  const std::vector<std::string> rest = {
      "",
      "  95 % Confidence Limits:",
      "    LOWER LIMIT IS NaN         per sq. meter     ",
      "                =  NaN       per hectare",
      "                = " + kNaNField + " per sq. km",
      "",
      "    UPPER LIMIT IS NaN         per sq. meter     ",
      "                =  NaN       per hectare",
      "                = " + kNaNField + " per sq. km",
      "  " + std::string(65, '='),
      " ** End of LTSHAPE analysis **",
  };
  ASSERT_EQ(lines.size(), at + 1 + rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(lines[at + 1 + i], rest[i]) << "record " << i + 1;
  EXPECT_FALSE(c.report.contains("too small to form classes"));

  EXPECT_EQ(c.FQ[0], 60.0f);
  EXPECT_EQ(c.NALL, 60);
  EXPECT_EQ(c.DEST, kTiny);
  EXPECT_TRUE(std::isnan(c.LEST));
  EXPECT_TRUE(std::isnan(c.UEST));
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(std::isnan(c.lconv[i]));
    EXPECT_TRUE(std::isnan(c.uconv[i]));
  }
  EXPECT_FLOAT_EQ(c.TL, 0.7f);
  EXPECT_FLOAT_EQ(c.TU, 1.0f);
}

// Sixty distances of 0 on a transect of 1 with a bound of 7.5E-37: the class width
// 7.5E-38 is still a normal 32-bit real, and so is the grid (top 61 x 6 / 1.5E-36 =
// 2.44E38), but the scaled class-1 frequency 60 x 10 / 1.5E-36 = 4.0E38 passes the largest
// 32-bit real: no density, no limits.
TEST(Entry, ScaledFrequenciesBeyondTheRangeOfReals) {
  Call c;
  c.raw({1.0f}, {std::vector<float>(60, 0.0f)}, 7.5E-37f);
  c.RNOC = 10;
  c.run();
  const auto lines = c.lines();
  const std::size_t at =
      indexOf(lines, "0 Error: the densities are out of the range of 32-bit reals; no confidence limits.");
  ASSERT_LT(at, lines.size());
  ASSERT_GE(at, 4u);
  EXPECT_EQ(lines[at - 4], " DENSITY ESTIMATE: ");
  EXPECT_EQ(lines[at - 3], "                =   " + kNaNField + " per square meter     ");
  EXPECT_EQ(lines.back(), " ** End of LTSHAPE analysis **");
  EXPECT_EQ(c.FQ[0], 60.0f);
  EXPECT_TRUE(std::isnan(c.DEST));
  EXPECT_TRUE(std::isnan(c.LEST));
  EXPECT_TRUE(std::isnan(c.UEST));
  EXPECT_FLOAT_EQ(c.TL, 0.7f);
  EXPECT_FLOAT_EQ(c.TU, 1.0f);
}

}  // namespace
