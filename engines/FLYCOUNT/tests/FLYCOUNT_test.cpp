// FLYCOUNT on small surveys worked out by hand (and the ratio variance checked against its
// textbook form sum((y - R z)^2) / (n - 1) in R).
// The R script tools/oracles/population_engines.R recomputes these values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FLYCOUNT.h"
#include "engine_harness.h"

namespace {

struct Survey {
  std::int32_t n = 1, lcl = 2, n2 = 1, jlimit = 0;
  float area = 100.0f, tn = 50.0f, ar2 = 2.0f;
  std::vector<double> dy = std::vector<double>(500, 0.0), dz = std::vector<double>(500, 0.0),
                      dn = std::vector<double>(500, 0.0);
  double r = -1, y = -1, vary = -1, sey = -1, xcl = -1, ucl = -1, cl = -1, clp = -1;
  float z88 = -1;
  std::string title = "Moose 2019";
  vdtest::Report report;

  void rows(std::initializer_list<double> counts, std::initializer_list<double> areas,
            std::initializer_list<double> times) {
    std::copy(counts.begin(), counts.end(), dy.begin());
    std::copy(areas.begin(), areas.end(), dz.begin());
    std::copy(times.begin(), times.end(), dn.begin());
  }
  void run() {
    FLYCOUNT(report.filez(), &n, &lcl, &area, &tn, &ar2, &n2, &jlimit, dy.data(), dz.data(), dn.data(), &r, &y,
             &vary, &sey, &xcl, &ucl, &cl, &clp, &z88, title.data(), vdtest::Report::kPathLength,
             static_cast<std::int32_t>(title.size()));
  }
};

const double kT3 = 3.181999921798706;  // TEA2(3, 2) as stored
const double kT4 = 2.7760000228881836;  // TEA2(4, 2) as stored

TEST(Flycount, EqualUnitsWithReplacementWholeReport) {
  // Rows selected 2 and 3 times: draws 10, 10, 4, 4, 4. Mean 6.4 per unit of 2 sq.km.
  Survey s;
  s.jlimit = 5;
  s.rows({10, 4}, {}, {2, 3});
  s.run();
  EXPECT_DOUBLE_EQ(s.r, 3.2);
  EXPECT_DOUBLE_EQ(s.y, 320.0);
  EXPECT_NEAR(s.vary, 5400.0, 1e-9);  // 50^2 * 10.8 / 5
  EXPECT_NEAR(s.sey, 73.48469228, 1e-7);
  EXPECT_NEAR(s.cl, 203.9935075, 1e-6);
  EXPECT_NEAR(s.xcl, 116.0064925, 1e-6);
  EXPECT_NEAR(s.ucl, 523.9935075, 1e-6);
  EXPECT_NEAR(s.clp, 63.74797108, 1e-7);
  EXPECT_FLOAT_EQ(s.z88, 4.0f);  // two rows of 2 sq.km. in 100
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.dz[i], 2.0) << i;
  EXPECT_EQ(s.dz[5], 0.0);

  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  AERIAL CENSUS - Method 1  (Program FLYCOUNT, Version 7.2)",
      rule,
      "  " + vdtest::padded("Moose 2019", 72),
      "  " + std::string(68, '.'),
      "  * Sampling With Replacement       ",
      "",
      "  For Census Area of        100.000 sq.km.      Total Sample Size =     5",
      "",
      "   Density =      3.2000 animals per sq. km.  (Eq. 4.31)",
      "",
      "   Population Total is         320.00 for the whole census area. (Eq. 4.31)",
      "",
      "   Variance of Totals =      5400.0000 (Eq. 4.32)",
      "   S.E. of Y =        73.4847",
      "   95 % Conf.Interval for  Total Population =         116.01 to          523.99",
      "         or \xB1      203.99  (Eq. 4.32)",
      "         (or as Percentage = \xB1  63.75 %)",
      "",
      "   Percent of Total Area sampled =     4.00%",
      rule,
      "  " + vdtest::padded("Moose 2019", 72),
      "",
      "          Transect        Area       No. of Animals",
      "              1           2.00           10.0",
      "              2           2.00            4.0",
      "              3           2.00            0.0",
      "              4           2.00            0.0",
      "              5           2.00            0.0",
  };
  EXPECT_EQ(s.report.lines(), expected);
}

TEST(Flycount, EqualUnitsWithoutReplacement) {
  // Four units of 2 sq.km. out of 8, counts 10, 4, 6, 8: variance of counts 20/3.
  Survey s;
  s.n2 = 2;
  s.jlimit = 4;
  s.tn = 8.0f;
  std::fill(s.dn.begin(), s.dn.end(), 1.0);
  s.rows({10, 4, 6, 8}, {}, {});
  s.run();
  EXPECT_DOUBLE_EQ(s.r, 3.5);
  EXPECT_DOUBLE_EQ(s.y, 350.0);
  EXPECT_NEAR(s.vary, 53.33333333, 1e-7);  // 64 * (20/3) / 4 * (1 - 4/8)
  EXPECT_NEAR(s.sey, 7.302967433, 1e-8);
  EXPECT_NEAR(s.xcl, 350.0 - 7.302967433 * kT3, 1e-6);
  EXPECT_FLOAT_EQ(s.z88, 8.0f);
  EXPECT_TRUE(s.report.contains("  * Sampling Without Replacement"));
  EXPECT_TRUE(s.report.contains("   Variance of Totals =        53.3333 (Eq. 4.33)"));

  // Every unit sampled: no sampling variance.
  Survey all;
  all.n2 = 2;
  all.jlimit = 4;
  all.tn = 4.0f;
  std::fill(all.dn.begin(), all.dn.end(), 1.0);
  all.rows({10, 4, 6, 8}, {}, {});
  all.run();
  EXPECT_EQ(all.vary, 0.0);
  EXPECT_EQ(all.xcl, all.y);
  EXPECT_EQ(all.ucl, all.y);
}

TEST(Flycount, EqualUnitsScanEndsAtTheSampleSize) {
  // Times selected 2 and 3 but only 4 draws: the sample is 10, 10, 4, 4 (the scan used to
  // run on to row 500).
  Survey s;
  s.jlimit = 4;
  s.rows({10, 4}, {}, {2, 3});
  s.run();
  EXPECT_DOUBLE_EQ(s.r, 3.5);            // 28 / 4 / 2
  EXPECT_NEAR(s.vary, 2500.0 * 12.0 / 4.0, 1e-9);  // variance of 10, 10, 4, 4 is 12
  EXPECT_FLOAT_EQ(s.z88, 4.0f);
  EXPECT_NEAR(s.cl, std::sqrt(7500.0) * kT3, 1e-6);  // 3 degrees of freedom
}

TEST(Flycount, EqualCountsGiveZeroVarianceNotNaN) {
  // Counts 0.1 each: the sums of squares cancel up to rounding.
  Survey s;
  s.jlimit = 3;
  s.rows({0.1, 0.1, 0.1}, {}, {1, 1, 1});
  s.run();
  EXPECT_EQ(s.vary, 0.0);
  EXPECT_EQ(s.sey, 0.0);
  EXPECT_NEAR(s.xcl, s.y, 1e-9);
}

TEST(Flycount, UnequalUnitsRatioEstimate) {
  // Draws (y, z): (10, 2), (30, 5), (8, 1), (8, 1); a row selected 0.5 times is passed over.
  struct Case {
    std::int32_t n2;
    double vary;
  };
  const Case cases[] = {{1, 451.0288066}, {2, 360.8230453}};  // F = 20^2/4 and (20-4) 20/4
  for (const Case& c : cases) {
    Survey s;
    s.n = 2;
    s.n2 = c.n2;
    s.jlimit = 4;
    s.tn = 20.0f;
    s.area = 50.0f;
    s.rows({10, 99, 30, 8}, {2, 7, 5, 1}, {1, 0.5, 1, 2});
    s.run();
    EXPECT_NEAR(s.r, 6.222222222, 1e-9);
    EXPECT_NEAR(s.y, 311.1111111, 1e-7);
    EXPECT_NEAR(s.vary, c.vary, 1e-5) << c.n2;
    EXPECT_NEAR(s.sey, std::sqrt(c.vary), 1e-6);
    EXPECT_NEAR(s.cl, std::sqrt(c.vary) * kT3, 1e-5);
    EXPECT_FLOAT_EQ(s.z88, 16.0f);  // 2 + 5 + 1 of 50
    EXPECT_EQ(s.dn[1], 0.5);
    EXPECT_TRUE(s.report.contains("(Eq. 4.34)"));
    EXPECT_TRUE(s.report.contains("   Variance of Totals =") && s.report.contains("(Eq. 4.36)"));
  }
  // A row with times selected 0 counts once and comes back as 1.
  Survey z;
  z.n = 2;
  z.jlimit = 5;
  z.tn = 20.0f;
  z.rows({10, 30, 8}, {2, 5, 1}, {1, 1, 2});
  z.run();
  EXPECT_EQ(z.dn[3], 1.0);
  EXPECT_EQ(z.dn[4], 0.0);
  EXPECT_NEAR(z.r, 56.0 / 9.0, 1e-12);  // the extra draw adds nothing
}

TEST(Flycount, ProportionalCountsGiveZeroVariance) {
  // Six animals per sq.km. in every unit: the ratio variance is 0, not a NaN.
  Survey s;
  s.n = 2;
  s.jlimit = 4;
  s.tn = 30.0f;
  s.rows({12, 30, 9, 6.6}, {2, 5, 1.5, 1.1}, {1, 1, 1, 1});
  s.run();
  EXPECT_NEAR(s.r, 6.0, 1e-12);
  EXPECT_GE(s.vary, 0.0);
  EXPECT_LT(s.vary, 1e-6);
  EXPECT_FALSE(std::isnan(s.sey));
  EXPECT_NEAR(s.xcl, s.y, 1e-2);
}

TEST(Flycount, ProportionalToSize) {
  // Densities 5, 3 (twice), 6: mean 4.25, variance 2.25.
  Survey s;
  s.n = 3;
  s.jlimit = 4;
  s.rows({20, 6, 30}, {4, 2, 5}, {1, 2, 1});
  s.run();
  EXPECT_DOUBLE_EQ(s.r, 4.25);
  EXPECT_DOUBLE_EQ(s.y, 425.0);
  EXPECT_DOUBLE_EQ(s.vary, 5625.0);  // 100^2 * 2.25 / 4
  EXPECT_DOUBLE_EQ(s.sey, 75.0);
  EXPECT_NEAR(s.cl, 75.0 * kT3, 1e-9);
  EXPECT_FLOAT_EQ(s.z88, 11.0f);
  // The counts are given back unchanged and the table shows them with the times selected.
  EXPECT_EQ(s.dy[0], 20.0);
  EXPECT_EQ(s.dy[2], 30.0);
  EXPECT_FALSE(s.report.contains("Sampling With"));
  EXPECT_TRUE(s.report.contains("   No. of Times Selected"));
  EXPECT_TRUE(s.report.contains("              2           2.00            6.0             2."));
  EXPECT_TRUE(s.report.contains("(Eq. 4.38)") && s.report.contains("(Eq. 4.40)"));

  // Without replacement: the same numbers, the table without the times column.
  Survey w = Survey();
  w.n = 3;
  w.n2 = 2;
  w.jlimit = 4;
  w.rows({20, 6, 30}, {4, 2, 5}, {1, 2, 1});
  w.run();
  EXPECT_DOUBLE_EQ(w.vary, 5625.0);
  EXPECT_FALSE(w.report.contains("Times Selected"));
}

TEST(Flycount, ProportionalToSizeRowsAreAllDensities) {
  // More rows than draws: every row the scan takes enters as a density (5, 3, 6).
  Survey s;
  s.n = 3;
  s.jlimit = 2;
  s.rows({20, 6, 30}, {4, 2, 5}, {1, 1, 1});
  s.run();
  EXPECT_NEAR(s.r, 14.0 / 3.0, 1e-12);
  EXPECT_FLOAT_EQ(s.z88, 6.0f);
  // A unit without area ends the scan; the rows after it keep their counts.
  Survey g;
  g.n = 3;
  g.jlimit = 4;
  g.rows({20, 6, 9, 30}, {4, 2, 0, 5}, {1, 1, 1, 1});
  g.run();
  EXPECT_DOUBLE_EQ(g.r, 4.0);
  EXPECT_DOUBLE_EQ(g.vary, 100.0 * 100.0 * 2.0 / 2.0);
  EXPECT_EQ(g.dy[3], 30.0);
  EXPECT_FLOAT_EQ(g.z88, 11.0f);
  EXPECT_TRUE(g.report.contains("              4           5.00           30.0"));
}

TEST(Flycount, SingleDrawAndLimitsAtZero) {
  // One draw in method 3: 0/0 variance, no degrees of freedom (t = 0).
  Survey s;
  s.n = 3;
  s.jlimit = 2;
  s.rows({20}, {4}, {1});
  s.run();
  EXPECT_DOUBLE_EQ(s.r, 5.0);
  EXPECT_TRUE(std::isnan(s.vary));
  EXPECT_TRUE(std::isnan(s.sey));
  EXPECT_TRUE(s.report.contains("   S.E. of Y =-NaN           ") || s.report.contains("   S.E. of Y =NaN            "));

  // A small total with a wide interval: the lower limit stops at 0.
  Survey w;
  w.jlimit = 2;
  w.rows({0, 9}, {}, {1, 1});
  w.run();
  EXPECT_EQ(w.xcl, 0.0);
  EXPECT_NEAR(w.ucl, w.y + w.cl, 1e-9);
  EXPECT_GT(w.cl, w.y);
}

TEST(Flycount, ConfidenceCodeChangesOnlyTAndLabel) {
  struct Case {
    std::int32_t lcl;
    const char* label;
    double t;
  };
  const Case cases[] = {{1, "90 %", 2.13199996948}, {2, "95 %", kT4}, {3, "99 %", 4.60400009155}, {0, "90 %", 2.13199996948}, {7, "90 %", 2.13199996948}};
  for (const Case& c : cases) {
    Survey s;
    s.lcl = c.lcl;
    s.jlimit = 5;
    s.rows({10, 4}, {}, {2, 3});
    s.run();
    EXPECT_NEAR(s.cl, std::sqrt(5400.0) * c.t, 1e-6) << c.lcl;
    EXPECT_TRUE(s.report.contains(std::string("   ") + c.label + " Conf.Interval")) << c.lcl;
  }
}

TEST(Flycount, UnequalUnitsAgainstR) {
  // Six distinct units (y, z) checked in R: R = sum(y) / sum(z) = 6.25; var(y) 78.3,
  // var(z) 1.39466..., cov(y, z) rounded to a 32-bit value as the engine keeps it.
  // With the exact covariance the variances would be 2301.66667 and 1956.41667.
  struct Case {
    std::int32_t n2;
    double vary, sey, xcl, ucl, cl, clp;
    const char* sampling;
    const char* varianceLine;
  };
  const Case cases[] = {
      {1, 2301.66687859, 47.9756904963, 653.328978617, 846.671021383, 96.6710213828, 12.8894695177,
       "  * Sampling With Replacement       ", "   Variance of Totals =      2301.6669 (Eq. 4.36)"},
      {2, 1956.41684681, 44.2314011400, 660.873722063, 839.126277937, 89.1262779371, 11.8835037249,
       "  * Sampling Without Replacement    ", "   Variance of Totals =      1956.4168 (Eq. 4.36)"},
  };
  for (const Case& c : cases) {
    Survey s;
    s.n = 2;
    s.n2 = c.n2;
    s.lcl = 1;  // 5 degrees of freedom, t = 2.015
    s.jlimit = 6;
    s.tn = 40.0f;
    s.area = 120.0f;
    if (c.n2 == 2) std::fill(s.dn.begin(), s.dn.end(), 1.0);
    s.rows({12, 30, 7, 22, 15, 9}, {2.5, 4, 1.2, 3.8, 2.2, 1.5}, {1, 1, 1, 1, 1, 1});
    s.run();
    EXPECT_DOUBLE_EQ(s.r, 6.25) << c.n2;
    EXPECT_DOUBLE_EQ(s.y, 750.0) << c.n2;
    EXPECT_NEAR(s.vary, c.vary, 1e-6) << c.n2;
    EXPECT_NEAR(s.sey, c.sey, 1e-7) << c.n2;
    EXPECT_NEAR(s.xcl, c.xcl, 1e-6) << c.n2;
    EXPECT_NEAR(s.ucl, c.ucl, 1e-6) << c.n2;
    EXPECT_NEAR(s.cl, c.cl, 1e-6) << c.n2;
    EXPECT_NEAR(s.clp, c.clp, 1e-8) << c.n2;
    EXPECT_FLOAT_EQ(s.z88, 12.6666669846f) << c.n2;  // 15.2 of 120 sq.km.
    const auto lines = s.report.lines();
    ASSERT_EQ(lines.size(), 30u) << c.n2;
    EXPECT_EQ(lines[5], c.sampling);
    EXPECT_EQ(lines[7], "  For Census Area of        120.000 sq.km.      Total Sample Size =     6");
    EXPECT_EQ(lines[9], "   Density =      6.2500 animals per sq. km.  (Eq. 4.34)");
    EXPECT_EQ(lines[11], "   Population Total is         750.00 for the whole census area. (Eq. 4.31)");
    EXPECT_EQ(lines[13], c.varianceLine);
    EXPECT_EQ(lines[19], "   Percent of Total Area sampled =    12.67%");
    EXPECT_EQ(lines[24], "              1           2.50           12.0");
    EXPECT_EQ(lines[29], "              6           1.50            9.0");
  }
}

TEST(Flycount, ProportionalToSizeWholeReport) {
  // Units (count, area, times selected): (18, 3, 2), (40, 8, 1), (5, 2, 1), (27, 4, 3); seven
  // draws of densities 6, 6, 5, 2.5, 6.75, 6.75, 6.75. R: mean 5.678571, variance of the
  // draws 2.369..., variance of the total 250^2 * var / 7 = 21152.21; 99 %, 6 df, t = 3.707.
  Survey s;
  s.n = 3;
  s.lcl = 3;
  s.jlimit = 7;
  s.area = 250.0f;
  s.rows({18, 40, 5, 27}, {3, 8, 2, 4}, {2, 1, 1, 3});
  s.run();
  EXPECT_NEAR(s.r, 5.67857142857, 1e-10);
  EXPECT_NEAR(s.y, 1419.64285714, 1e-7);
  EXPECT_NEAR(s.vary, 21152.2108844, 1e-6);
  EXPECT_NEAR(s.sey, 145.437996701, 1e-8);
  EXPECT_NEAR(s.cl, 539.138656267, 1e-6);
  EXPECT_NEAR(s.xcl, 880.504200876, 1e-6);
  EXPECT_NEAR(s.ucl, 1958.78151341, 1e-6);
  EXPECT_NEAR(s.clp, 37.9770625798, 1e-8);
  EXPECT_FLOAT_EQ(s.z88, 6.8f);  // 17 of 250 sq.km.

  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  AERIAL CENSUS - Method 3  (Program FLYCOUNT, Version 7.2)",
      rule,
      "  " + vdtest::padded("Moose 2019", 72),
      "  " + std::string(68, '.'),
      "",
      "  For Census Area of        250.000 sq.km.      Total Sample Size =     7",
      "",
      "   Density =      5.6786 animals per sq. km.  (Eq. 4.38)",
      "",
      "   Population Total is        1419.64 for the whole census area. (Eq. 4.31)",
      "",
      "   Variance of Totals =     21152.2109 (Eq. 4.40)",
      "   S.E. of Y =       145.4380",
      "   99 % Conf.Interval for  Total Population =         880.50 to         1958.78",
      "         or \xB1      539.14  (Eq. 4.32)",
      "         (or as Percentage = \xB1  37.98 %)",
      "",
      "   Percent of Total Area sampled =     6.80%",
      rule,
      "  " + vdtest::padded("Moose 2019", 72),
      "",
      "          Transect        Area       No. of Animals   No. of Times Selected",
      "              1           3.00           18.0             2.",
      "              2           8.00           40.0             1.",
      "              3           2.00            5.0             1.",
      "              4           4.00           27.0             3.",
      "              5           0.00            0.0             0.",
      "              6           0.00            0.0             0.",
      "              7           0.00            0.0             0.",
  };
  EXPECT_EQ(s.report.lines(), expected);
}

TEST(Flycount, EqualUnitsRepeatedDrawsAgainstR) {
  // Counts 7, 3, 12, 5 selected 1, 2, 1, 2 times: draws 7, 3, 3, 12, 5, 5 (R: mean 5.8333,
  // var 11.3667); units of 1.5 sq.km., 200 possible, zone of 300 sq.km.; 90 %, t(5) = 2.015.
  Survey s;
  s.lcl = 1;
  s.jlimit = 6;
  s.area = 300.0f;
  s.tn = 200.0f;
  s.ar2 = 1.5f;
  s.rows({7, 3, 12, 5}, {}, {1, 2, 1, 2});
  s.run();
  EXPECT_NEAR(s.r, 3.88888888889, 1e-10);
  EXPECT_NEAR(s.y, 1166.66666667, 1e-7);
  EXPECT_NEAR(s.vary, 75777.7777778, 1e-6);
  EXPECT_NEAR(s.sey, 275.277637628, 1e-8);
  EXPECT_NEAR(s.cl, 554.684468697, 1e-6);
  EXPECT_NEAR(s.xcl, 611.982197969, 1e-6);
  EXPECT_NEAR(s.ucl, 1721.35113536, 1e-6);
  EXPECT_NEAR(s.clp, 47.5443830312, 1e-8);
  EXPECT_FLOAT_EQ(s.z88, 2.0f);  // four units of 1.5 in 300
  EXPECT_TRUE(s.report.contains("   90 % Conf.Interval for  Total Population =         611.98 to         1721.35"));
  EXPECT_TRUE(s.report.contains("              6           1.50            0.0"));
}

TEST(Flycount, UnequalUnitsScanEndsAtTheSampleSize) {
  // Times selected 2 and 3 but 4 draws: (10, 2) twice and (6, 1) twice. R: ratio 32 / 6,
  // variance 20^2 / 4 * sum((y - R z)^2) / 3 = 59.25926 (59.25922 with the covariance in
  // 32 bits). Running on would add a third (6, 1) and never meet the sample size.
  Survey s;
  s.n = 2;
  s.jlimit = 4;
  s.tn = 20.0f;
  s.rows({10, 6}, {2, 1}, {2, 3});
  s.run();
  EXPECT_NEAR(s.r, 16.0 / 3.0, 1e-12);
  EXPECT_NEAR(s.vary, 59.2592168737, 1e-6);
  EXPECT_FLOAT_EQ(s.z88, 3.0f);  // each unit's area once, of 100
  EXPECT_EQ(s.dn[2], 0.0);       // the scan never reached row 3
}

TEST(Flycount, ProportionalToSizeEqualDensitiesGiveZeroVariance) {
  // Three units of density 1.3: the sums of squares cancel up to rounding only.
  Survey s;
  s.n = 3;
  s.jlimit = 3;
  s.rows({1.3, 1.3, 1.3}, {1, 1, 1}, {1, 1, 1});
  s.run();
  EXPECT_DOUBLE_EQ(s.r, 1.3);
  EXPECT_EQ(s.vary, 0.0);
  EXPECT_EQ(s.sey, 0.0);
  EXPECT_EQ(s.xcl, s.y);
}

TEST(Flycount, FewerThanOneDegreeOfFreedomGivesNoInterval) {
  // Method 3, densities 5 and 0, with times selected that add up to 1.5 (df 0.5) or to -2
  // (df -3): no t value, so the half-width is 0 while the standard error is finite
  // (250^2 * 16.67 / 1.5 and 250^2 * 12.5 / 2 by hand).
  struct Case {
    double first, second, vary;
  };
  for (const Case& c : {Case{1.0, 0.5, 100.0 * 100.0 * (25.0 - 25.0 / 1.5) / 0.5 / 1.5},
                        Case{-1.0, -1.0, 100.0 * 100.0 * (25.0 + 25.0 / 2.0) / -3.0 / -2.0}}) {
    Survey s;
    s.n = 3;
    s.jlimit = 2;
    s.rows({20, 0}, {4, 2}, {c.first, c.second});
    s.run();
    EXPECT_NEAR(s.vary, c.vary, 1e-8 * c.vary) << c.first;
    ASSERT_TRUE(std::isfinite(s.sey)) << c.first;
    EXPECT_EQ(s.cl, 0.0) << c.first;
    EXPECT_EQ(s.ucl, s.y) << c.first;
  }
}

TEST(Flycount, IdenticalUnequalUnitsGiveZeroVariance) {
  // Every draw the same unit (the same count on the same area): the ratio has no spread at
  // all, and the variances and the covariance are rounding rests only. The interval closes
  // on the total; it must not turn into NaN.
  struct Case {
    std::int32_t draws;
    double count, area;
  };
  const Case cases[] = {{3, 0.1, 1.1}, {3, 1.3, 1.1}, {3, 1.3, 3.7}, {3, 6.6, 0.3}, {3, 33.3, 2.5},
                        {3, 101, 3.7}, {5, 1.3, 0.3}, {5, 6.6, 0.1}, {5, 6.6, 2.5}, {5, 0.1, 3.7}};
  for (const Case& c : cases)
    for (std::int32_t n2 : {1, 2}) {
      Survey s;
      s.n = 2;
      s.n2 = n2;
      s.jlimit = c.draws;
      s.tn = 1000.0f;
      s.area = 1000.0f;
      for (std::int32_t i = 0; i < c.draws; ++i) {
        s.dy[i] = c.count;
        s.dz[i] = c.area;
        s.dn[i] = 1.0;
      }
      s.run();
      const std::string what = std::to_string(c.draws) + " x " + std::to_string(c.count) + " on " +
                               std::to_string(c.area) + ", sampling " + std::to_string(n2);
      EXPECT_NEAR(s.r, c.count / c.area, 1e-12 * s.r) << what;
      ASSERT_FALSE(std::isnan(s.sey)) << what;
      EXPECT_GE(s.vary, 0.0) << what;
      EXPECT_LT(s.sey, 1e-6 * s.y) << what;
      EXPECT_NEAR(s.xcl, s.y, 1e-5 * s.y) << what;
      EXPECT_NEAR(s.ucl, s.y, 1e-5 * s.y) << what;
    }
}

TEST(Flycount, HostileCountsStayInBounds) {
  // Huge or absurd times selected, sample sizes outside 2..500: no hang, no overrun.
  for (double times : {1e300, -5.0, double(NAN), double(INFINITY)})
    for (std::int32_t jl : {-3, 0, 2, 500, 100000})
      for (std::int32_t method : {1, 2, 3, 9}) {
        Survey s;
        s.n = method;
        s.jlimit = jl;
        std::fill(s.dn.begin(), s.dn.end(), times);
        std::fill(s.dz.begin(), s.dz.end(), 1.0);
        std::fill(s.dy.begin(), s.dy.end(), 3.0);
        s.run();
        EXPECT_FALSE(s.report.lines().empty());
      }
}

}  // namespace
