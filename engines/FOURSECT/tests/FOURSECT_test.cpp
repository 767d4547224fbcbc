// FOURSECT against values worked out independently in R (the 32-bit stores emulated)
// and by hand.
// The R script tools/oracles/population_engines.R recomputes these values.
#include "FOURSECT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

// The scalars start at -1, so an output the engine leaves unwritten fails its check. DISS2, BISS
// and BIKK are float because the engine returns them in 32 bits. The four arrays have no initial
// value here and rely on runQuarter to fill them.
struct Out {
  std::int32_t n = -1;
  double dis = -1, diss = -1, di67 = -1, dizz = -1, dikk = -1, var = -1, sen = -1, xlcl = -1, xucl = -1, aiss = -1,
         aikk = -1;
  float diss2 = -1, biss = -1, bikk = -1;
  std::int32_t ibnum[20], kksp[20];
  double anum[20], rd[20];
};

// Runs the engine once on full 500-row tables. The rows after the given data stay 0, so the first
// padding distance ends the observations; only an input of 500 rows leaves no such end mark.
// Labels and distances must not exceed 500 entries, as the copies do not check. The caller owns
// the report and can search its text after the run.
Out runQuarter(vdtest::Report& report, const std::vector<std::int32_t>& labels, const std::vector<float>& dist,
               std::int32_t npq, std::int32_t lcl, const std::string& title = "Quarter test") {
  std::vector<std::int32_t> K(500, 0);
  std::vector<float> D(500, 0.0f);
  std::copy(labels.begin(), labels.end(), K.begin());
  std::copy(dist.begin(), dist.end(), D.begin());
  // The same 5 goes into every run, while the expected lists hold between 1 and 20 labels, so the
  // expectations do not follow NSP.
  const std::int32_t nsp = 5;
  Out o;
  for (int p = 0; p < 20; ++p) {
    // The fill of -9 makes expectSpecies prove that the engine itself writes zeros into the unused
    // entries.
    o.ibnum[p] = o.kksp[p] = -9;
    o.anum[p] = o.rd[p] = -9.0;
  }
  FOURSECT(report.filez(), &o.n, &npq, &lcl, K.data(), D.data(), &nsp, &o.dis, &o.diss, &o.di67, &o.dizz, &o.diss2,
           &o.dikk, &o.var, &o.sen, &o.xlcl, &o.xucl, &o.aiss, &o.biss, &o.aikk, &o.bikk, o.ibnum, o.anum, o.rd,
           o.kksp, title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  return o;
}

// The tolerance is relative, so an expected value of 0 allows no difference at all.
void expectClose(double got, double want, const char* what) {
  EXPECT_NEAR(got, want, 1e-12 * std::fabs(want)) << what;
}

// One expected row of the species list; rd is the share in percent of all n observations, not of
// the listed ones.
struct Species {
  std::int32_t label, count;
  double rd;
};

// Checks all 20 entries, with `want` in order of first appearance. The density is compared with
// the run's own DIZZ, as DIZZ x RD / 100, so a wrong DIZZ passes here and must be caught by a
// separate check.
void expectSpecies(const Out& o, const std::vector<Species>& want) {
  for (std::size_t p = 0; p < 20; ++p) {
    SCOPED_TRACE(p);
    if (p < want.size()) {
      EXPECT_EQ(o.kksp[p], want[p].label);
      EXPECT_EQ(o.ibnum[p], want[p].count);
      EXPECT_NEAR(o.rd[p], want[p].rd, 1e-12);
      EXPECT_NEAR(o.anum[p], o.dizz * want[p].rd / 100.0, 1e-15);
    } else {
      EXPECT_EQ(o.kksp[p], 0);
      EXPECT_EQ(o.ibnum[p], 0);
      EXPECT_EQ(o.anum[p], 0.0);
      EXPECT_EQ(o.rd[p], 0.0);
    }
  }
}

// In these values DIZZ = 4 (n - 1) / (3.14159 x sum of squared distances). For one_point_95 that
// is 12 / (3.14159 x 30) = 0.127324. VAR divides DIZZ^2 by n - 2, and K is the root of 4n - 1.
TEST(FOURSECT, DensityAndSpecies) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> labels;
    std::vector<float> dist;
    std::int32_t npq, lcl;
    // SEN is the root of VAR over the root of n: for n = 4, 0.0900317 / 2 = 0.0450159. DI67 is
    // DISS over the root of 4 x NPQ, here 1.290994 / 2 = 0.645497.
    double dis, diss, di67, dizz, diss2, dikk, var, sen, xlcl, xucl, biss, bikk;
    std::vector<Species> species;
  };
  // One point, n = 4: VAR = DIZZ^2 / 2, K = root 15; labels 3, 1, 3, 2 give the list
  // 3, 1, 2 with 2, 1, 1 plants. Three points, n = 12, at 90 % (z = 1.645).
  const std::vector<Case> cases = {
      {"one_point_95", {3, 1, 3, 2}, {1, 2, 3, 4}, 1, 2, 2.5, 1.2909944487358056, 0.6454972243679028,
       0.12732406201955063, 1273.2406005859375, 515.26298560771227, 0.0081057083845791876, 0.045015853831120396,
       0.038828589799718476, 0.36100291802487572, 3610.029296875, 1460.9293212890625,
       {{3, 2, 50}, {1, 1, 25}, {2, 1, 25}}},
      {"three_points_90",
       {12, 7, 12, 12, 7, 3, 12, 7, 150, 12, 3, 12},
       {1.2f, 3.4f, 2.1f, 0.8f, 2.6f, 4.3f, 1.5f, 1.9f, 3.0f, 2.2f, 1.1f, 0.9f},
       3, 1, 2.0833333482344947, 1.0844633183047319, 0.31305759437475589, 0.21540520556345322,
       2154.052001953125, 871.71526353296167, 0.0046399402583833533, 0.019663715015190104, 0.13291931358627662,
       0.35375961972586634, 3537.59619140625, 1431.6165771484375,
       {{12, 6, 50}, {7, 3, 25}, {3, 2, 100.0 * 2 / 12}, {150, 1, 100.0 / 12}}},
      // Two points, n = 8, at 95 % (z = 1.960): K = root 31; labels 5, 2, 8 with 4, 3, 1.
      {"two_points_95", {5, 2, 5, 8, 2, 2, 5, 5}, {2.4f, 1.7f, 3.9f, 0.6f, 2.8f, 1.1f, 4.5f, 2.0f}, 2, 2,
       2.3750000298023224, 1.3306818899292383, 0.4704670939855477, 0.15494930735172355, 1549.4930419921875,
       627.05855486217899, 0.0040015479747964816, 0.022365006077565912, 0.07202909140981327, 0.31359103623488743,
       3135.910400390625, 1269.059814453125, {{5, 4, 50}, {2, 3, 37.5}, {8, 1, 12.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vdtest::Report report;
    const Out o = runQuarter(report, c.labels, c.dist, c.npq, c.lcl);
    EXPECT_EQ(o.n, static_cast<std::int32_t>(c.dist.size()));
    expectClose(o.dis, c.dis, "DIS");
    // DISS and DI67 rest on the difference S2 - S1^2/n, where leading digits cancel, so they get
    // 1e-9 instead of the 1e-12 of the other doubles.
    EXPECT_NEAR(o.diss, c.diss, 1e-9 * c.diss);
    EXPECT_NEAR(o.di67, c.di67, 1e-9 * c.di67);
    expectClose(o.dizz, c.dizz, "DIZZ");
    // The expected double is rounded to 32 bits first, which allows an exact comparison with the
    // float output.
    EXPECT_EQ(o.diss2, static_cast<float>(c.diss2));
    expectClose(o.dikk, c.dikk, "DIKK");
    expectClose(o.var, c.var, "VAR");
    expectClose(o.sen, c.sen, "SEN");
    expectClose(o.xlcl, c.xlcl, "XLCL");
    expectClose(o.xucl, c.xucl, "XUCL");
    // Hectares and acres: x 10000, / 2.47105; the upper ones are 32-bit values.
    EXPECT_EQ(o.aiss, o.xlcl * 10000.0);
    // Exact equality holds only while the engine does the same double division; multiplying by a
    // reciprocal could change the last bit.
    EXPECT_EQ(o.aikk, o.aiss / 2.47105);
    EXPECT_EQ(o.biss, static_cast<float>(c.biss));
    EXPECT_EQ(o.bikk, static_cast<float>(c.bikk));
    expectSpecies(o, c.species);
  }
}

// The data stay fixed, so only z and the printed label may differ between codes.
TEST(FOURSECT, ConfidenceCodes) {
  // K = root 15, B = root (3.14159 x 30): limits ((K -/+ z) / B)^2; a code outside 1 to 3
  // takes z = 1.645 and the label "90 %".
  const double k = std::sqrt(15.0), b = std::sqrt(3.14159 * 30.0);
  struct Case {
    std::int32_t lcl;
    double z;
    const char* label;
  };
  // Codes 4 and -1 cover both sides of the valid range.
  for (const Case& c : {Case{1, 1.645, "90 %"}, Case{2, 1.960, "95 %"}, Case{3, 2.576, "99 %"},
                        Case{4, 1.645, "90 %"}, Case{-1, 1.645, "90 %"}}) {
    SCOPED_TRACE(c.lcl);
    vdtest::Report report;
    const Out o = runQuarter(report, {3, 1, 3, 2}, {1, 2, 3, 4}, 1, c.lcl);
    expectClose(o.xlcl, ((k - c.z) / b) * ((k - c.z) / b), "XLCL");
    expectClose(o.xucl, ((k + c.z) / b) * ((k + c.z) / b), "XUCL");
    EXPECT_TRUE(report.contains(std::string("     ") + c.label + " Confidence Limits-"));
  }
}

TEST(FOURSECT, ZeroDistanceEndsTheObservations) {
  // Rows 6 and 7 lie after the distance of 0: n = 5, the label of row 7 still enters
  // the list (count 0, not printed).
  vdtest::Report report;
  // NPQ is 2 although only 5 of the 8 possible distances count, which separates the divisor 4 x
  // NPQ of DI67 from n.
  const Out o = runQuarter(report, {1, 2, 1, 1, 2, 2, 9}, {1, 2, 3, 4, 5, 0, 6}, 2, 2);
  EXPECT_EQ(o.n, 5);
  // 55 = 1 + 4 + 9 + 16 + 25; the distance 6 after the zero must not enter it.
  expectClose(o.dizz, 4.0 * 4.0 / (3.14159 * 55.0), "DIZZ");
  expectClose(o.di67, std::sqrt(2.5) / std::sqrt(8.0), "DI67");  // (55 - 45) / 4 over 4 x NPQ
  expectSpecies(o, {{1, 3, 60}, {2, 2, 40}, {9, 0, 0}});
  EXPECT_TRUE(report.contains("        Sample Size =    5 individuals  (No. Points =    2"));
  EXPECT_FALSE(report.contains("       9      0"));
}

TEST(FOURSECT, LabelsOutsideTheListCountOnlyInTheTotals) {
  {
    SCOPED_TRACE("22 distinct labels: the list holds 20");
    std::vector<std::int32_t> labels;
    std::vector<float> dist;
    std::vector<Species> want;
    for (int i = 1; i <= 22; ++i) {
      // The labels run from 101 to 122, so 121 and 122 find no room in the list.
      labels.push_back(100 + i);
      dist.push_back(1.0f);
      // Each share is 100 / 22, not 100 / 20: unlisted observations stay in the total, and the
      // listed shares add up to only 90.9 %.
      if (i <= 20) want.push_back({100 + i, 1, 100.0 / 22});
    }
    vdtest::Report report;
    const Out o = runQuarter(report, labels, dist, 6, 2);
    EXPECT_EQ(o.n, 22);
    // All distances are 1, so the sum of squares equals n = 22.
    expectClose(o.dizz, 4.0 * 21.0 / (3.14159 * 22.0), "DIZZ");
    expectSpecies(o, want);
    EXPECT_TRUE(report.contains("NOTE:   2 observations carry labels that are not in the species"));
  }
  {
    SCOPED_TRACE("a label 0 ends the list: later new labels are not in it");
    vdtest::Report report;
    // Rows 3 and 4 (labels 0 and 5) are the two unlisted observations. Row 5 still counts for
    // label 1, which was listed before the 0, giving 2 of 5 = 40 %.
    const Out o = runQuarter(report, {1, 2, 0, 5, 1}, {1, 1, 1, 1, 1}, 2, 2);
    EXPECT_EQ(o.n, 5);
    expectSpecies(o, {{1, 2, 40}, {2, 1, 20}});
    EXPECT_TRUE(report.contains("NOTE:   2 observations"));
  }
}

// The third distance is 0, so n = 2, where the divisor n - 2 of VAR would be 0. The results must
// then be 0 rather than the initial -1, while the labels, the counts and the raw data listing are
// still produced.
TEST(FOURSECT, FewerThanThreeObservations) {
  vdtest::Report report;
  const Out o = runQuarter(report, {4, 5, 4}, {2.0f, 3.0f, 0.0f}, 1, 2);
  EXPECT_EQ(o.n, 2);
  EXPECT_EQ(o.dizz, 0.0);
  EXPECT_EQ(o.var, 0.0);
  EXPECT_EQ(o.xucl, 0.0);
  EXPECT_EQ(o.biss, 0.0f);
  EXPECT_EQ(o.kksp[0], 4);
  EXPECT_EQ(o.ibnum[0], 1);
  EXPECT_EQ(o.rd[0], 0.0);
  EXPECT_TRUE(report.contains("     Only   2 distances above 0 were given: at least 3 are needed"));
  EXPECT_TRUE(report.contains("     * RAW DATA AS INPUT *"));
  EXPECT_TRUE(report.contains("          5         3.00"));
  EXPECT_FALSE(report.contains("Total Density"));
}

// Compares the whole report, so blank lines, trailing blanks and column widths all count.
TEST(FOURSECT, ReportLines) {
  vdtest::Report report;
  runQuarter(report, {12, 7, 12, 12, 7, 3, 12, 7, 150, 12, 3, 12},
             {1.2f, 3.4f, 2.1f, 0.8f, 2.6f, 4.3f, 1.5f, 1.9f, 3.0f, 2.2f, 1.1f, 0.9f}, 3, 1, "Birch stand");
  const std::string rule = "  " + std::string(68, '=');
  // Label 150 prints in full in the species table but as ** in the raw data, where the label field
  // is two characters wide. The title is padded to 72 characters, hence 72 - 11 for "Birch stand".
  const std::vector<std::string> expected = {
      rule,
      "  POINT QUARTER METHOD",
      "     (Program FOURSECT, Version 7.3)",
      rule,
      "  ** Birch stand" + std::string(72 - 11, ' ') + "**",
      "",
      "     Mean Point to Plant Distance for all data =        2.083",
      "        Standard Deviation =       1.084",
      "        Standard Error =       0.313",
      "        Sample Size =   12 individuals  (No. Points =    3",
      rule,
      "   Total Density of all Species (N(P)) =            0.215405    (Eq. 5.37)",
      "        If distances are in meters, density =     2154.05 per hectare",
      std::string(44, ' ') + "(      871.72 per acre)",
      "   Variance of Density =       0.00463994   (Eq. 5.38)",
      "   Standard Error of N(P) =       0.01966372    (Eq. 5.39)",
      rule,
      "     90 % Confidence Limits-",
      "          Lower Limit =       0.132919    (Eq. 5.40)",
      "          Upper Limit =       0.353760    (Eq. 5.41)",
      "     For these confidence limits: if distances are in meters,",
      "          density is      1329.19 to      3537.60 per hectare",
      "                   (or      537.91 to      1431.62 per acre)",
      rule,
      "",
      "     BREAKDOWN OF DATA BY SPECIES",
      "",
      "      Species #   No. Indiv.    Density   Relative Density",
      "",
      "         12          6           0.107703        50.00",
      "          7          3           0.053851        25.00",
      "          3          2           0.035901        16.67",
      "        150          1           0.017950         8.33",
      rule,
      "     * RAW DATA AS INPUT *",
      "     Species #   Distance from Point  ",
      "         12         1.20",
      "          7         3.40",
      "         12         2.10",
      "         12         0.80",
      "          7         2.60",
      "          3         4.30",
      "         12         1.50",
      "          7         1.90",
      "         **         3.00",
      "         12         2.20",
      "          3         1.10",
      "         12         0.90",
  };
  EXPECT_EQ(report.lines(), expected);
}

}  // namespace

namespace {

// With all 500 rows used there is no zero distance to stop at, so the engine must end at the table
// size.
TEST(FOURSECT, FullTableWithoutTerminator) {
  // 500 rows, every one with a distance and its own label: n = 500, 20 labels listed.
  std::vector<std::int32_t> labels;
  std::vector<float> dist;
  for (int i = 1; i <= 500; ++i) {
    labels.push_back(i);
    dist.push_back(2.0f);
  }
  vdtest::Report report;
  const Out o = runQuarter(report, labels, dist, 125, 2);
  EXPECT_EQ(o.n, 500);
  EXPECT_EQ(o.kksp[19], 20);
  EXPECT_EQ(o.ibnum[19], 1);
  // 500 labels less the 20 listed leave 480; the number fills the blanks seen in the notes with 2
  // observations.
  EXPECT_TRUE(report.contains("NOTE: 480 observations"));
  // 2000 is 500 x 2^2, the sum of squared distances.
  expectClose(o.dizz, 4.0 * 499.0 / (3.14159 * 2000.0), "DIZZ");
}

}  // namespace

namespace {

TEST(FOURSECT, EqualDistancesHaveNoSpread) {
  // With 103 distances of 18.83, S2 - S1^2/n comes out as -3.6E-11 in double precision;
  // the spread is 0, not the root of a negative number.
  vdtest::NoticeRecorder notices;
  vdtest::Report report;
  const Out o = runQuarter(report, std::vector<std::int32_t>(103, 1), std::vector<float>(103, 18.83f), 26, 2);
  EXPECT_EQ(o.n, 103);
  // Exactly 0 is required: a tiny positive remainder would fail as well.
  EXPECT_EQ(o.diss, 0.0);
  EXPECT_EQ(o.di67, 0.0);
  EXPECT_TRUE(notices.notices().empty());
  EXPECT_TRUE(report.contains("        Standard Deviation =       0.000"));
}

}  // namespace
