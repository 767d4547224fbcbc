// NEARDIST against values worked out independently in R (t from the 3-decimal table,
// held as 32-bit reals, and pi and the root of 2 held to single precision, as the
// engine holds them), and the Hines critical values interpolated by hand.
// Reference values: tools/oracles/distance_engines.R.
#include "NEARDIST.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Out {
  double h = -1, pi = -7;
  std::int32_t idf = -7;
  double v[16] = {};  // X1 SE1 U1 U2 X2 SE2 U3 U4 X3 SE3 U5 U6 X4 SE4 U7 U8
  float creg = -1, cagg = -1;
};

Out runNear(vdtest::Report& report, int jjj, const std::vector<double>& x, const std::vector<double>& r, int lcl,
            const std::string& title = "Distance test") {
  std::vector<double> X(5000, 0.0), R(5000, 0.0);
  std::copy(x.begin(), x.end(), X.begin());
  std::copy(r.begin(), r.end(), R.begin());
  const std::int32_t n = static_cast<std::int32_t>(x.size());
  Out o;
  double* v = o.v;
  NEARDIST(report.filez(), &jjj, X.data(), R.data(), &n, &o.h, &o.idf, &o.pi, &v[0], &v[1], &v[2], &v[3], &v[4],
           &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &o.creg, &o.cagg,
           &lcl, title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  return o;
}

void expectClose(double got, double want, const std::string& what) {
  if (std::isinf(want)) {
    EXPECT_EQ(got, want) << what;
  } else {
    EXPECT_NEAR(got, want, 1e-12 * std::fabs(want)) << what;
  }
}

// Density, S.E. of its reciprocal, lower and upper limit, for the three estimates.
void expectEstimates(const Out& o, const std::vector<double>& want) {
  static const char* names[12] = {"X1", "SE1", "U1", "U2", "X2", "SE2", "U3", "U4", "X3", "SE3", "U5", "U6"};
  for (int k = 0; k < 12; ++k) expectClose(o.v[k], want[static_cast<std::size_t>(k)], names[k]);
  // The robust estimate per hectare: x 10000, its S.E. / 10000, limits x 10000.
  expectClose(o.v[12], want[8] * 10000.0, "X4");
  expectClose(o.v[13], want[9] / 10000.0, "SE4");
  expectClose(o.v[14], want[10] * 10000.0, "U7");
  expectClose(o.v[15], want[11] * 10000.0, "U8");
}

const std::vector<double> kTsqX = {1.2, 0.8, 2.5, 1.1, 0.6, 1.9};
const std::vector<double> kTsqZ = {1.5, 2.2, 0.9, 1.4, 2.0, 1.3};

TEST(NEARDIST, BythAndRipley) {
  struct Case {
    const char* name;
    std::vector<double> x, r;
    int lcl;
    double h, pi;
    std::vector<double> est;
  };
  // n = 3 at 95 %: t = 4.303 makes 1/N - t S negative for every estimate, so every
  // upper limit is unbounded. Equal x and r: H = 1, PI = 0.5, N(1) = N(2) = N(3).
  const std::vector<Case> cases = {
      {"five_points_95", {1, 2, 3, 4, 5}, {2, 1, 2, 3, 1}, 2, 2.8947368421052633, 0.7432432432432432,
       {0.028937261575091942, 6.9115040302276611, 0.018606778221397165, 0.065056793778998007,
        0.083765757191055626, 2.3876104831695555, 0.053861726430360211, 0.18832229778130999,
        0.049233643241925695, 4.0622628517908828, 0.031657435118961838, 0.11068714871540299}},
      {"three_points_95_unbounded", {1, 2, 3}, {2, 2, 1}, 2, 1.5555555555555556, 0.60869565217391308,
       {0.068209259427002442, 4.8869220415751133, 0.028019687666604648, kInf, 0.1061032924420038,
        3.1415927410125732, 0.04358618081471833, kInf, 0.085071893127141265, 3.9182545618816955,
        0.034946690444283328, kInf}},
      {"equal_distances_99", {2, 3, 4, 5}, {2, 3, 4, 5}, 3, 1.0, 0.5,
       {0.023578509431556399, 10.602875500917435, 0.0095837858915233734, kInf, 0.023578509431556399,
        10.602875500917435, 0.0095837858915233734, kInf, 0.023578509431556399, 10.602875500917435,
        0.0095837858915233734, kInf}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vdtest::Report report;
    const Out o = runNear(report, 1, c.x, c.r, c.lcl);
    expectClose(o.h, c.h, "H");
    expectClose(o.pi, c.pi, "PI");
    EXPECT_EQ(o.idf, 2 * static_cast<int>(c.x.size()));
    expectEstimates(o, c.est);
    EXPECT_EQ(o.creg, 0.0f);
    EXPECT_EQ(o.cagg, 0.0f);
  }
}

TEST(NEARDIST, UnboundedUpperLimitPrintsInf) {
  vdtest::Report report;
  runNear(report, 1, {1, 2, 3}, {2, 2, 1}, 2);
  const std::string line = report.lineWith("Confidence Limits:");
  // An infinity stands at the left of its field, followed by blanks.
  EXPECT_EQ(line, "      95 % Confidence Limits:      0.0280197 toInf            ");
  EXPECT_NE(report.lineWith("Diggle (N(3))").find("850.71893"), std::string::npos);
}

TEST(NEARDIST, TSquare) {
  const std::vector<double> at90 = {0.14136634078135221, 1.1789699425299962, 0.10582632982988016,
                                    0.21284769561272898, 0.24564106288824028, 0.47976966396443599,
                                    0.19850263441165561, 0.32213955605799627, 0.16896219672357582,
                                    0.69876080790687367, 0.13649106767893657, 0.22170586649986221};
  const std::vector<double> at99 = {0.14136634078135221, 1.1789699425299962, 0.084549246332247516,
                                    0.43099495560877693, 0.24564106288824028, 0.47976966396443599,
                                    0.1665164713134023, 0.46804443529749939, 0.16896219672357582,
                                    0.69876080790687367, 0.11447034147124303, 0.32246829778409969};
  struct Case {
    const char* name;
    int lcl;
    const std::vector<double>& est;
  };
  // A code outside 1 to 3 takes the 90 % values.
  for (const Case& c : {Case{"90", 1, at90}, Case{"99", 3, at99}, Case{"code_7_as_90", 7, at90}}) {
    SCOPED_TRACE(c.name);
    vdtest::Report report;
    Out o = runNear(report, 2, kTsqX, kTsqZ, c.lcl);
    expectClose(o.h, 1.1858615684607781, "H");
    expectEstimates(o, c.est);
    // m = 12: row 2 of the Hines table.
    EXPECT_EQ(o.creg, 1.1069f);
    EXPECT_EQ(o.cagg, 1.4472f);
    // T-square leaves the Hopkins outputs as the caller passed them.
    EXPECT_EQ(o.idf, -7);
    EXPECT_EQ(o.pi, -7.0);
  }
  vdtest::Report report;
  runNear(report, 2, kTsqX, kTsqZ, 7);
  EXPECT_TRUE(report.contains("      90 % Confidence Limits:"));
}

TEST(NEARDIST, HinesCriticalValues) {
  struct Case {
    int n;
    double creg, cagg;
  };
  // m = 2n. Tabulated sizes; 32..38 between 30, 35 and 40 in steps of 5; 42..98 between
  // multiples of 10; from 100 the row of the largest size not above m; 1000 and more the
  // last row; fewer than 5 points the first row.
  const std::vector<Case> cases = {
      {3, 1.0932, 1.4593},
      {4, 1.0932, 1.4593},
      {5, 1.0932, 1.4593},
      {6, 1.1069, 1.4472},
      {15, 1.1634, 1.3898},
      {16, 1.1634 + (1.1710 - 1.1634) * 0.4, 1.3898 + (1.3815 - 1.3898) * 0.4},
      {17, 1.1634 + (1.1710 - 1.1634) * 0.8, 1.3898 + (1.3815 - 1.3898) * 0.8},
      {18, 1.1710 + (1.1772 - 1.1710) * 0.2, 1.3815 + (1.3748 - 1.3815) * 0.2},
      {19, 1.1710 + (1.1772 - 1.1710) * 0.6, 1.3815 + (1.3748 - 1.3815) * 0.6},
      {20, 1.1772, 1.3748},
      {23, 1.1772 + (1.1868 - 1.1772) * 0.6, 1.3748 + (1.3644 - 1.3748) * 0.6},
      {49, 1.2080 + (1.2112 - 1.2080) * 0.8, 1.3414 + (1.3379 - 1.3414) * 0.8},
      {50, 1.2112, 1.3379},
      {74, 1.2112, 1.3379},
      {75, 1.2223, 1.3260},
      {299, 1.2417, 1.3055},
      {300, 1.2474, 1.2995},
      {499, 1.2509, 1.2960},
      {500, 1.2532, 1.2936},
      {5000, 1.2532, 1.2936},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    std::vector<double> x, r;
    for (int i = 0; i < c.n; ++i) {
      x.push_back(1.0 + i % 3);
      r.push_back(2.0 + i % 5);
    }
    vdtest::Report report;
    const Out o = runNear(report, 2, x, r, 2);
    EXPECT_NEAR(o.creg, c.creg, 2e-7);
    EXPECT_NEAR(o.cagg, c.cagg, 2e-7);
    EXPECT_EQ(report.contains("Fewer than 5 points"), c.n < 5);
  }
}

TEST(NEARDIST, HinesVerdicts) {
  struct Case {
    const char* name;
    std::vector<double> x, r;
    const char* verdict;
  };
  // Equal x and z = x times root 2 give H = 1 (below 1.1069); widely spread distances
  // give H = 1.98 (above 1.4472); the six-point sample gives 1.186.
  const double rt2 = std::sqrt(2.0);
  const std::vector<Case> cases = {
      {"regular", {1, 1, 1, 1, 1, 1}, {rt2, rt2, rt2, rt2, rt2, rt2}, "REGULAR PATTERN"},
      {"clumped", {0.1, 0.1, 0.1, 5, 5, 5}, {0.1, 0.1, 0.1, 5, 5, 5}, "CLUMPED PATTERN"},
      {"random", kTsqX, kTsqZ, "RANDOM PATTERN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vdtest::Report report;
    runNear(report, 2, c.x, c.r, 2);
    EXPECT_EQ(report.lineWith(">>> Accept").find(c.verdict) != std::string::npos, true);
  }
}

TEST(NEARDIST, TSquareReportLines) {
  vdtest::Report report;
  runNear(report, 2, kTsqX, kTsqZ, 1, "Pine stand 4");
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  DISTANCE MEASURES TO ESTIMATE POPULATION DENSITY",
      "   (Program NEARDIST, Version 7.1)",
      "",
      "  Sample Size =      6.",
      rule,
      "  DISTANCE SAMPLING - T-SQUARE PROCEDURE",
      "  ** Pine stand 4" + std::string(72 - 12, ' '),
      "",
      rule,
      "  HINES TEST FOR RANDOM PATTERN",
      "   H(T) =     1.186   (Eq. 6.15)",
      "    (Significant Values: Regular pattern if H is less than 1.1069",
      "      or Clumped pattern if H is more than  1.4472 (at 5% level)",
      "   >>> Accept Null Hypothesis of RANDOM PATTERN <<<",
      "",
      "  " + std::string(75, '='),
      "",
      "  POPULATION DENSITY ESTIMATES",
      "   N(1) =      0.1413663   (Eq. 5.20)",
      "      S.E. of reciprocal of N(1) =      1.1789699   (Eq. 5.23)",
      "      90 % Confidence Limits:      0.1058263 to      0.2128477",
      "   N(4) =      0.2456411   (Eq. 5.27)",
      "      S.E. of reciprocal of N(4) =      0.4797697",
      "      90 % Confidence Limits:      0.1985026 to      0.3221396",
      "  * NOTE - Both N(1) and N(4) assume random pattern",
      "",
      "   Robust estimator N(T) =      0.1689622   (Eq. 5.28)",
      "      S.E. of reciprocal of N(T) =      0.6987608   (Eq. 5.29)",
      "      90 % Confidence Limits:      0.1364911 to      0.2217059",
      rule,
      "  If distances measured in meters (cm.),",
      "   Density estimate of Byth (N(T)) is      1689.62197 indiv.per ha. (sq.meter)",
      "   S.E. of reciprocal of N(T) is       0.0000699",
      "   90 % Confidence Limits:   1364.9106768 to   2217.0586650",
      rule,
  };
  EXPECT_EQ(report.lines(), expected);
}

TEST(NEARDIST, BythReportHead) {
  vdtest::Report report;
  runNear(report, 1, {1, 2, 3, 4, 5}, {2, 1, 2, 3, 1}, 2, "Oak wood");
  const std::vector<std::string> lines = report.lines();
  ASSERT_GE(lines.size(), 17u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 17);
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  DISTANCE MEASURES TO ESTIMATE POPULATION DENSITY",
      "   (Program NEARDIST, Version 7.1)",
      "",
      rule,
      "  DISTANCE SAMPLING - BYTH AND RIPLEY PROCEDURE",
      "",
      "  ** Oak wood" + std::string(72 - 8, ' '),
      "",
      rule,
      "",
      "  HOPKINS TEST FOR RANDOM PATTERN",
      "     H =     2.895      (Equation 6.13)",
      "       (distributed as F with    10 D.F. in numerator and denominator)",
      "  INDEX OF PATTERN =      0.74 (0 = uniform, 1 = clumped)  (Eq. 6.14)",
      "",
      "  Sample Size =      5.",
  };
  EXPECT_EQ(head, expected);
  EXPECT_EQ(report.lineWith("95 % Confidence Limits:"), "      95 % Confidence Limits:      0.0186068 to      0.0650568");
}

}  // namespace

namespace {

TEST(NEARDIST, CountsOutsideTheWindowRange) {
  for (std::int32_t n : {-5, 0, 1, 2, 5001, 100000}) {
    for (std::int32_t jjj : {1, 2}) {
      SCOPED_TRACE(n);
      SCOPED_TRACE(jjj);
      std::vector<double> X(5000, 1.5), R(5000, 2.0);
      double h, pi, v[16];
      std::int32_t idf = 0, lcl = 2;
      float creg, cagg;
      vdtest::Report report;
      NEARDIST(report.filez(), &jjj, X.data(), R.data(), &n, &h, &idf, &pi, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
               &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &creg, &cagg, &lcl, "t",
               vdtest::Report::kPathLength, 1);
      EXPECT_TRUE(report.contains("Sample Size ="));
      if (n > 5000) {
        EXPECT_EQ(report.lineWith("Sample Size ="), "  Sample Size =   5000.");
      }
    }
  }
}

}  // namespace

namespace {

TEST(NEARDIST, TSquareEqualDistancesHaveNoSpread) {
  // Five equal pairs (1.1, 2.3): the variance terms of Eq. 5.29 add up to -2.1E-15 in
  // double precision; the standard error is 0, not NaN, and the limits equal N(T).
  vdtest::Report report;
  const Out o = runNear(report, 2, {1.1, 1.1, 1.1, 1.1, 1.1}, {2.3, 2.3, 2.3, 2.3, 2.3}, 2);
  EXPECT_EQ(o.v[9], 0.0);
  EXPECT_NEAR(o.v[10], o.v[8], 1e-15);
  EXPECT_NEAR(o.v[11], o.v[8], 1e-15);
}

}  // namespace

namespace {

TEST(NEARDIST, FieldSamplesAtOtherLevels) {
  // Values from R: pi and the root of 2 held to single precision, t from the 3-decimal
  // table as a 32-bit real (t(7) at 90 % = 1.895, t(15) at 95 % = 2.131), the standard
  // error of N(T) from var() and cov() of the sample.
  {
    SCOPED_TRACE("Byth and Ripley, 8 points, 90 %");
    vdtest::Report report;
    const Out o = runNear(report, 1, {0.8, 1.6, 0.5, 2.3, 1.1, 0.9, 1.7, 1.3}, {1.2, 0.7, 1.9, 1.4, 0.6, 2.1, 1.0, 1.5},
                          1);
    expectClose(o.h, 0.98840206185567014, "H");
    expectClose(o.pi, 0.49708360337005836, "PI");
    EXPECT_EQ(o.idf, 16);
    expectEstimates(o, {0.16600254358592509, 0.75300051011145119, 0.13421125328421193, 0.21752994996533107,
                        0.16407725635361411, 0.76183623969554903, 0.13265467947034865, 0.215007051061094,
                        0.1650370924952928, 0.75740549054792183, 0.13343069656466205, 0.21626482159499069});
    EXPECT_TRUE(report.contains("      90 % Confidence Limits:      0.1342113 to      0.2175299"));
  }
  {
    SCOPED_TRACE("T-square, 16 points (m = 32), 95 %");
    vdtest::Report report;
    const Out o = runNear(report, 2, {1.2, 0.4, 2.2, 1.7, 0.9, 3.1, 1.4, 0.6, 2.6, 1.0, 1.9, 0.8, 2.4, 1.3, 0.7, 1.6},
                          {2.0, 1.1, 1.6, 2.9, 1.4, 2.2, 0.9, 1.8, 2.7, 1.3, 2.5, 1.0, 3.3, 1.7, 1.2, 2.1}, 2);
    expectClose(o.h, 1.2120753381004679, "H");
    expectEstimates(o, {0.11424311433863127, 0.54707892341539266, 0.10081572032362829, 0.13179680113551909,
                        0.16196400181956375, 0.27286417554311732, 0.14802347831529009, 0.17880330087434818,
                        0.12804468995400092, 1.6374914161670691, 0.088501311592412937, 0.23146653168434803});
    // Two fifths of the way from the 30 to the 35 row: 1.16644, 1.38648 by hand.
    EXPECT_NEAR(o.creg, 1.16644, 2e-7);
    EXPECT_NEAR(o.cagg, 1.38648, 2e-7);
    EXPECT_TRUE(report.contains("   >>> Accept Null Hypothesis of RANDOM PATTERN <<<"));
    EXPECT_FALSE(report.contains("Fewer than 5 points"));
  }
}

}  // namespace

namespace {

TEST(NEARDIST, BythReportBody) {
  // The five-point sample at 95 %: the R values of the BythAndRipley case, written out by
  // hand in their fields (F15.7, and F15.5 for the density per hectare).
  vdtest::Report report;
  runNear(report, 1, {1, 2, 3, 4, 5}, {2, 1, 2, 3, 1}, 2, "Oak wood");
  const std::vector<std::string> lines = report.lines();
  ASSERT_EQ(lines.size(), 17u + 20u);
  const std::vector<std::string> body(lines.begin() + 17, lines.end());
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "",
      "  POPULATION DENSITY ESTIMATES",
      "   N(1) =      0.0289373    (Eq. 5.20)",
      "      S.E. of reciprocal of N(1) =      6.9115040   (Eq. 5.22)",
      "      95 % Confidence Limits:      0.0186068 to      0.0650568",
      "   N(2) =      0.0837658    (Eq. 5.21)",
      "      S.E. of reciprocal of N(2) =      2.3876105",
      "      95 % Confidence Limits:      0.0538617 to      0.1883223",
      "  * NOTE: N(1) and N(2) assume random pattern",
      "",
      "   Diggle robust density estimator N(3) =      0.0492336   (Eq. 5.24)",
      "      S.E. of reciprocal of N(3) =      4.0622629   (Eq. 5.25)",
      "      95 % Confidence Limits:      0.0316574 to      0.1106871",
      rule,
      "  If distances are measured in meters (cm.),",
      "   Density estimate of Diggle (N(3)) is       492.33643 indiv.per ha. (sq.meter)",
      "   S.E. of reciprocal of N(3) is       0.0004062",
      "   95 % Confidence Limits:    316.5743512 to   1106.8714872",
      rule,
  };
  EXPECT_EQ(body, expected);
}

}  // namespace
