// FLUSHLT against values worked out independently (R, with the 32-bit stores emulated
// where a report line is compared digit for digit).
// The R script tools/oracles/population_engines.R recomputes these values.
#include "FLUSHLT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

// Collects what one FLUSHLT call returns. The estimates start at -1, and s and a hold the sighting
// distances and angles as the engine left them.
struct Result {
  float dh = -1, var = -1, se = -1, dm = -1, var2 = -1, se2 = -1, t = -1, z = -1;
  std::int32_t idf = -1;
  std::vector<float> s, a;
};

// Runs FLUSHLT with the given columns; the arrays have their full extent, 0 beyond n.
Result runHayne(vdtest::Report& report, int type, float xl, const std::vector<float>& s,
                const std::vector<float>& a, const std::vector<float>& p, const std::string& title = "Hayne test") {
  std::vector<float> S(1500, 0.0f), A(1500, 0.0f), P(1500, 0.0f);
  std::copy(s.begin(), s.end(), S.begin());
  std::copy(a.begin(), a.end(), A.begin());
  std::copy(p.begin(), p.end(), P.begin());
  // The longest column sets the count because types 2 and 3 leave one column empty. A shorter
  // column is read as zeros for the remaining rows.
  const std::int32_t n = static_cast<std::int32_t>(std::max({s.size(), a.size(), p.size()}));
  Result r;
  FLUSHLT(report.filez(), &type, &xl, &n, S.data(), A.data(), P.data(), &r.dh, &r.var, &r.se, &r.idf, &r.dm,
          &r.var2, &r.se2, &r.t, &r.z, title.data(), vdtest::Report::kPathLength,
          static_cast<std::int32_t>(title.size()));
  // Copied back after the call, so tests can see the values the engine filled in; only the first n
  // elements are kept.
  r.s.assign(S.begin(), S.begin() + n);
  r.a.assign(A.begin(), A.begin() + n);
  return r;
}

// Compares within 3 parts per million of the wanted value, which leaves room for the 32-bit
// stores. A wanted value of 0 would leave no tolerance at all, so this suits only nonzero results.
void expectRel(double got, double want, const char* what) {
  EXPECT_NEAR(got, want, 3e-6 * std::fabs(want)) << what;
}

// One data set with its expected results. A column left empty reaches the engine as zeros, as with
// A for type 2 and S for type 3.
struct Case {
  const char* name;
  int type;
  float xl;
  std::vector<float> s, a, p;
  // DH, VAR, SE, DM, VAR2, SE2, T, Z from R in double precision
  double dh, var, se, dm, var2, se2, t, z;
};

// Type 2: asin(P/S) = 30 degrees throughout. Type 3: S = P / sin(angle), the angle of 0
// taken as 1.0E-8 degrees. Type 4 is type 1 with perpendicular distances that must not
// enter. Equal distances: SS = 0 and VAR = DH^2 / n.
const std::vector<Case> kCases = {
    {"type1", 1, 100.0f, {10, 20, 40, 50}, {20, 30, 40, 50}, {},
     0.000975, 3.716145833e-07, 0.0006096019876, 0.000908895, 3.576297111e-07, 0.0005980214972, 35.0,
     0.2133580705},
    {"type2", 2, 100.0f, {10, 20, 40}, {}, {5, 10, 20},
     0.000875, 3.645833333e-07, 0.0006038073644, 0.0009449125, 4.251712536e-07, 0.0006520515728, 30.0,
     -0.2169080325},
    {"type3", 3, 50.0f, {}, {30, 90, 0}, {5, 8, 3},
     0.002250000001, 3e-06, 0.001732050807, 0.001765125, 4.95064575e-06, 0.002225004663, 40.0, 0.5864550511},
    {"type4", 4, 100.0f, {10, 20, 40, 50}, {20, 30, 40, 50}, {1, 2, 3, 4},
     0.000975, 3.716145833e-07, 0.0006096019876, 0.000908895, 3.576297111e-07, 0.0005980214972, 35.0,
     0.2133580705},
    {"equal_distances", 1, 10.0f, {25, 25, 25}, {10, 20, 30}, {},
     0.006, 1.2e-05, 0.003464101615, 0.0082518, 2.374860108e-05, 0.004873253644, 20.0, -1.020271116},
    // Eight sightings of one 250 m transect, angles from asin(P / S) x 57.29578 (the last
    // pair, P = S, at 90 degrees); R in double precision.
    {"type2_field_transect", 2, 250.0f, {12.5f, 30.2f, 8.7f, 45.0f, 22.3f, 17.8f, 60.1f, 9.4f}, {},
     {3.1f, 12.0f, 2.2f, 20.5f, 15.0f, 4.4f, 30.0f, 9.4f},
     0.000948644144358, 1.5747647517e-07, 0.000396833057052, 0.000968226416465, 2.27346353101e-07,
     0.00047680850779, 32.0060128927, -0.0910432262781},
};

// Runs each case through a fresh report and compares all the returned estimates. The rows type1
// and type4 expect identical numbers, which shows that P is ignored when S and A are both given.
TEST(FLUSHLT, EstimatesForEveryDataType) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    vdtest::Report report;
    const Result r = runHayne(report, c.type, c.xl, c.s, c.a, c.p);
    expectRel(r.dh, c.dh, "DH");
    expectRel(r.var, c.var, "VAR");
    expectRel(r.se, c.se, "SE");
    expectRel(r.dm, c.dm, "DM");
    expectRel(r.var2, c.var2, "VAR2");
    expectRel(r.se2, c.se2, "SE2");
    expectRel(r.t, c.t, "T");
    // An absolute tolerance is used because Z comes from the difference between the mean angle and
    // 32.7. When the two are close, as with 32.006 in the field transect, cancellation magnifies
    // the relative error.
    EXPECT_NEAR(r.z, c.z, 3e-6) << "Z";
    const std::int32_t n = static_cast<std::int32_t>(std::max({c.s.size(), c.a.size(), c.p.size()}));
    EXPECT_EQ(r.idf, n - 1);
  }
}

// Checks the values written into the caller's arrays rather than the estimates.
TEST(FLUSHLT, CompletesTheDataInPlace) {
  {
    SCOPED_TRACE("type 2: angles from perpendicular distances, 90 and 0 degrees at the ends");
    vdtest::Report report;
    // The ratios P/S are 1, 0 and 0.5, which give 90, 0 and 30 degrees. They cover both ends of
    // the valid range and one point inside it.
    const Result r = runHayne(report, 2, 10.0f, {10, 20, 8}, {}, {10, 0, 4});
    EXPECT_NEAR(r.a[0], 90.0, 1e-5);
    EXPECT_EQ(r.a[1], 0.0f);
    EXPECT_NEAR(r.a[2], 30.0, 1e-5);
  }
  {
    SCOPED_TRACE("type 3: an angle of 0 becomes 1.0E-8 and its distance very large");
    vdtest::Report report;
    // The first two distances are 5 / sin 30 = 10 and 8 / sin 90 = 8. The third angle is 0 and
    // takes the replacement value.
    const Result r = runHayne(report, 3, 50.0f, {}, {30, 90, 0}, {5, 8, 3});
    EXPECT_EQ(r.a[2], 1.0E-8f);
    EXPECT_NEAR(r.s[0], 10.0, 1e-5);
    EXPECT_NEAR(r.s[1], 8.0, 1e-5);
    // The wide tolerance of 1e6 is still below one part in ten thousand of the expected distance,
    // which is written here with six digits only.
    EXPECT_NEAR(r.s[2], 1.71887e10, 1e6);  // 3 / sin(1.0E-8 degrees)
  }
}

// Two is the smallest count with a finite variance, since n (n - 1) is then 2 and not 0.
TEST(FLUSHLT, TwoObservationsOneDegreeOfFreedom) {
  // By hand: S = 10, 30; A = 20, 40; L = 5. R = 1/15, DH = (2/10) / 15, SS = 2 (1/30)^2,
  // SS / (R^2 n (n - 1)) = 1/4.
  vdtest::Report report;
  const Result r = runHayne(report, 1, 5.0f, {10, 30}, {20, 40}, {});
  EXPECT_EQ(r.idf, 1);
  expectRel(r.dh, 0.01333333333, "DH");
  expectRel(r.var, 0.0001333333333, "VAR");  // DH^2 (1/2 + 1/4)
  expectRel(r.t, 30.0, "T");
}

TEST(FLUSHLT, SteepMeanAngleWarnsOfNegativeModifiedEstimate) {
  // Mean angle 75: C = 1.9661 - 0.02954 x 75 = -0.2494, so DM = -0.00018705 (R).
  vdtest::Report report;
  // The original density stays positive: the mean of 1/10 and 1/20 is 0.075, and 2 / 200 x 0.075 =
  // 0.00075. Only the correction factor changes the sign.
  const Result r = runHayne(report, 1, 100.0f, {10, 20}, {70, 80}, {});
  expectRel(r.dm, -0.00018705, "DM");
  expectRel(r.dh, 0.00075, "DH");
  EXPECT_TRUE(report.contains("WARNING: The mean sighting angle is above 66.56 degrees"));
  EXPECT_TRUE(report.contains("modified estimate"));

  // The counterpart with a mean angle of 25 has a factor of 1.9661 - 0.7385 = 1.2276, so no
  // warning may appear.
  vdtest::Report plain;
  runHayne(plain, 1, 100.0f, {10, 20}, {20, 30}, {});
  EXPECT_FALSE(plain.contains("WARNING"));
}

// In the second row P / S is 25 / 20 = 1.25, which has no arcsine. That single NaN angle spreads
// through the mean to Z and to the modified estimate with its standard error.
TEST(FLUSHLT, PerpendicularBeyondSightingDistanceGivesNaNAngleOnly) {
  // Declared before the run so that it is in place when the engine raises its notices; at least
  // one is expected below.
  vdtest::NoticeRecorder notices;
  vdtest::Report report;
  const Result r = runHayne(report, 2, 100.0f, {10, 20, 40}, {}, {5, 25, 20});
  EXPECT_TRUE(std::isnan(r.t));
  EXPECT_TRUE(std::isnan(r.z));
  EXPECT_TRUE(std::isnan(r.dm));
  EXPECT_TRUE(std::isnan(r.se2));
  // Only S enters here: 1/10 + 1/20 + 1/40 = 0.175, and 0.175 / 200 = 0.000875.
  expectRel(r.dh, 0.000875, "DH");  // the angles do not enter the original estimate
  EXPECT_FALSE(notices.notices().empty());
  EXPECT_NE(report.lineWith("OBSERVED MEAN ANGLE =").find("NaN"), std::string::npos);
}

TEST(FLUSHLT, ReportLines) {
  // Values worked out in R with every stored value rounded to 32 bits.
  vdtest::Report report;
  // The short transect of 0.125 makes the density 4 / 0.25 x 0.04375 = 0.7, large enough to fill
  // the printed decimals. The title starts with blanks to test how they are treated.
  runHayne(report, 1, 0.125f, {12.5f, 20, 40, 50}, {20, 30, 40, 50}, {}, "   Meadow transect");
  const std::string rule = "  " + std::string(68, '=');
  // The leading blanks are dropped and the 15 characters of the title are padded to the 72 columns
  // of its field, after the two blanks of the format.
  const std::string title = "  Meadow transect" + std::string(72 - 15, ' ');
  const std::vector<std::string> expected = {
      rule,
      "",
      "  LINE TRANSECT ESTIMATION OF POPULATION DENSITY",
      "     (Program FLUSHLT, Version 7.1)",
      rule,
      "",
      title,
      "",
      "  ** ORIGINAL HAYNE ESTIMATE **",
      "    ESTIMATE OF POPULATION DENSITY =      0.70000 indiv.per unit area (Eq. 3.35)",
      "    VARIANCE OF DENSITY =           0.17090000    (Eq. 3.36)",
      "    STANDARD ERROR OF DENSITY ESTIMATE =         0.41340",
      "    With     3 degrees of freedom.",
      "    SAMPLE SIZE =    4",
      "   Z-Test of Null Hypothesis that Average Sighting Angle is 32.7 degrees",
      "      OBSERVED MEAN ANGLE =   35.000",
      "      Z =   0.213   (Eq. 3.37)",
      "   Reject H(0) if Z is above 1.96 or below -1.96 for alpha of 5 %.",
      rule,
      "",
      "  ** MODIFIED HAYNE ESTIMATE **",
      "    ESTIMATE OF POPULATION DENSITY =      0.65254 indiv.per unit area (Eq. 3.38)",
      "    VARIANCE OF DENSITY =           0.16639657    (Eq. 3.39)",
      "    STANDARD ERROR OF DENSITY ESTIMATE =         0.40792",
      "    With     3 degrees of freedom.",
      "",
      rule,
      "",
  };
  // Comparing the whole list also fixes the order of the lines, the blank lines and the trailing
  // spaces, so any change to a format string shows up here.
  EXPECT_EQ(report.lines(), expected);
}

}  // namespace

namespace {

TEST(FLUSHLT, CountsAndCodesOutsideTheWindowRange) {
  {
    SCOPED_TRACE("an unknown data type uses S and A as sent, like type 1");
    vdtest::Report report;
    // Code 7 matches neither branch that completes the data, so the result equals that of type 1
    // with the same columns.
    const Result r = runHayne(report, 7, 100.0f, {10, 20, 40, 50}, {20, 30, 40, 50}, {});
    EXPECT_NEAR(r.dh, 0.000975, 3e-6 * 0.000975);
  }
  {
    SCOPED_TRACE("type 3 with a perpendicular distance of 0: a sighting distance of 0");
    vdtest::Report report;
    // The first distance becomes 0 / sin 30 = 0, its reciprocal is infinite, and the infinity
    // carries through the mean into the density and the printed line.
    const Result r = runHayne(report, 3, 50.0f, {}, {30, 40, 50}, {0, 5, 8});
    EXPECT_TRUE(std::isinf(r.dh));
    EXPECT_NE(report.lineWith("ESTIMATE OF POPULATION DENSITY").find("Inf"), std::string::npos);
  }
  // The counts lie below, at and above the limits of the arrays, which hold exactly 1500 elements.
  // Without the bound, 1501 and 100000 would read past their end.
  for (std::int32_t n : {-3, 0, 1, 1501, 100000}) {
    SCOPED_TRACE(n);
    std::vector<float> S(1500, 5.0f), A(1500, 30.0f), P(1500, 1.0f);
    float xl = 10.0f, out[8];
    // The start value -9 differs from every expected result, so a call that never stored the
    // degrees of freedom would fail.
    std::int32_t type = 1, idf = -9;
    vdtest::Report report;
    const std::string title = "t";
    FLUSHLT(report.filez(), &type, &xl, &n, S.data(), A.data(), P.data(), &out[0], &out[1], &out[2], &idf, &out[3],
            &out[4], &out[5], &out[6], &out[7], title.data(), vdtest::Report::kPathLength, 1);
    // The bounded count less 1 is expected: -3 and 0 give -1, 1 gives 0, and both large counts
    // give 1499. The estimates are not compared, as a count of 0 or 1 leaves some undefined.
    EXPECT_EQ(idf, std::clamp(n, 0, 1500) - 1);
    EXPECT_TRUE(report.contains("ORIGINAL HAYNE ESTIMATE"));
  }
}

}  // namespace
