// INTERCPT on small line-intercept samples worked out by hand (R for the arithmetic).
// The R script tools/oracles/population_engines.R recomputes these values.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "INTERCPT.h"
#include "engine_harness.h"

namespace {

struct Sample {
  std::int32_t lcl = 2, narea = 1, lines = 0;
  float sarea = 400.0f, width = 20.0f;
  std::vector<float> dn = std::vector<float>(500, 0.0f), dz = std::vector<float>(500, 0.0f);
  std::unique_ptr<float[]> dy{new float[500 * 500]()};  // column by column, on the heap
  float r = -1, d = -1, sey = -1, xcl = -1, ucl = -1, cl = -1, clp = -1;
  std::string title = "Shrubs, north slope";
  vdtest::Report report;

  // One line: its length and the widths of the plants it crosses.
  void line(float length, std::initializer_list<float> widths) {
    const int i = lines++;
    dz[i] = length;
    dn[i] = static_cast<float>(widths.size());
    int j = 0;
    for (float w : widths) dy[i + 500 * j++] = w;
  }
  void run() {
    INTERCPT(report.filez(), &lcl, &narea, &sarea, &width, &lines, dn.data(), dy.get(), dz.data(), &r, &d, &sey,
             &xcl, &ucl, &cl, &clp, title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  }
};

// Three lines: per-line sums of 1/width 6, 8 and 0.5, lengths 10, 20, 15.
void threeLines(Sample& s) {
  s.line(10, {0.5f, 0.25f});
  s.line(20, {0.5f, 1.0f, 0.2f});
  s.line(15, {2.0f});
}

TEST(Intercept, KnownAreaWholeReport) {
  Sample s;
  threeLines(s);
  s.run();
  EXPECT_NEAR(s.r, 96.666667, 1e-4);  // 20 / 3 * 14.5
  EXPECT_NEAR(s.d, 0.24166667, 1e-7);
  EXPECT_NEAR(s.sey, 0.13442837, 1e-6);
  EXPECT_NEAR(s.xcl, -0.33677862, 1e-6);  // not bounded below
  EXPECT_NEAR(s.ucl, 0.82011196, 1e-6);
  EXPECT_NEAR(s.cl, 0.57844529, 1e-6);
  EXPECT_NEAR(s.clp, 239.35667, 1e-3);

  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  LINE INTERCEPT METHOD   (Program INTERCPT, Version 7.2)",
      "  " + vdtest::padded("Shrubs, north slope", 72),
      "  " + std::string(68, '.'),
      "",
      "  For Study Area of        400.000 sq.units      Total Sample Size =     6",
      "     based on Total No. Lines Sampled =   3",
      "",
      "   Population Size =         97. plants  (Eq. 4.24)",
      "",
      "   Population Density is        0.24167 per unit area)",
      "",
      "   S.E. of Density =       0.134428",
      "   95 % Conf.Interval for  Density =       -0.33678 to         0.82011",
      "         or \xB1       0.57845  (Eq. 4.26)",
      "         (or as Percentage = \xB1 239.36 %)",
      "",
      rule,
  };
  EXPECT_EQ(s.report.lines(), expected);
}

TEST(Intercept, UnknownAreaLeavesPopulationSizeAlone) {
  Sample s;
  s.narea = 2;
  s.sarea = 0.0f;
  threeLines(s);
  s.run();
  EXPECT_EQ(s.r, -1.0f);
  EXPECT_NEAR(s.d, 0.32222222, 1e-7);  // 14.5 / 45
  EXPECT_NEAR(s.sey, 0.17923783, 1e-6);
  EXPECT_NEAR(s.xcl, -0.44903816, 1e-6);
  EXPECT_NEAR(s.ucl, 1.0934826, 1e-6);
  EXPECT_NEAR(s.clp, 239.35667, 1e-3);
  const auto lines = s.report.lines();
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[5], "  For Study Area of unknown size");
  EXPECT_EQ(lines[6], "   Total Sample Size =     6");
  EXPECT_EQ(lines[7], "      based on Total No. Lines Sampled =   3");
  EXPECT_EQ(lines[9], "   Population Density is         0.3222 per unit area) (Eq. 4.25)");
  EXPECT_FALSE(s.report.contains("Population Size"));
}

TEST(Intercept, TwoLinesOnePlantEach) {
  // WIDTH 10, one plant 0.5 wide on each line: SUM = 4, population 10 / 2 * 4 = 20.
  Sample s;
  s.width = 10.0f;
  s.sarea = 100.0f;
  s.line(10, {0.5f});
  s.line(10, {0.5f});
  s.run();
  EXPECT_FLOAT_EQ(s.r, 20.0f);
  EXPECT_FLOAT_EQ(s.d, 0.2f);
  EXPECT_EQ(s.sey, 0.0f);
  EXPECT_EQ(s.cl, 0.0f);
}

TEST(Intercept, EqualLengthsAndProportionalSumsGiveNoNaN) {
  // Lines of 0.1 (no exact 32-bit value): the spread of the lengths is 0, so
  // SEY = D * (SSDEV / SMEAN) / sqrt(n - 1). Per-line sums 2, 4, 6: SSDEV / SMEAN = 0.5.
  Sample s;
  s.line(0.1f, {0.5f});
  s.line(0.1f, {0.5f, 0.5f});
  s.line(0.1f, {0.5f, 0.5f, 0.5f});
  s.run();
  ASSERT_FALSE(std::isnan(s.sey));
  EXPECT_NEAR(s.sey, s.d * 0.5 / std::sqrt(2.0), 1e-5 * s.d);

  // Per-line sums proportional to the lengths: no relative spread at all.
  Sample p;
  p.line(10, {1.0f});
  p.line(20, {1.0f, 1.0f});
  p.line(30, {1.0f, 1.0f, 1.0f});
  p.run();
  ASSERT_FALSE(std::isnan(p.sey));
  EXPECT_NEAR(p.sey, 0.0f, 1e-5f * p.d);
}

TEST(Intercept, LineWithoutPlantsStillCounts) {
  // Sums 4, 0: SUM = 4 over 2 lines; lengths 10 and 30 both count.
  Sample s;
  s.narea = 2;
  s.line(10, {0.25f});
  s.line(30, {});
  s.run();
  EXPECT_FLOAT_EQ(s.d, 0.1f);  // 4 / 40
  const auto lines = s.report.lines();
  EXPECT_EQ(lines[6], "   Total Sample Size =     1");
  // Relative spreads: sums sd 2.828427 / mean 2, lengths 14.142136 / 20, covariance
  // -40 / (1 * 2 * 20) = -1: ((1.414214)^2 + 0.707107^2 + 2) / 1 = 4.5.
  EXPECT_NEAR(s.sey, 0.1 * std::sqrt(4.5), 1e-6);
}

TEST(Intercept, NoPlantsAtAll) {
  Sample s;
  s.line(10, {});
  s.line(10, {});
  s.run();
  EXPECT_EQ(s.d, 0.0f);
  EXPECT_FALSE(std::isfinite(s.sey) && std::isfinite(s.clp));
  EXPECT_EQ(s.report.lines().back(), "  " + std::string(68, '='));
}

TEST(Intercept, ConfidenceCodeChangesOnlyTAndLabel) {
  struct Case {
    std::int32_t lcl;
    const char* label;
    double t;
  };
  const Case cases[] = {{1, "90 %", 2.92000007629}, {3, "99 %", 9.92500019073}, {5, "90 %", 2.92000007629}};
  for (const Case& c : cases) {
    Sample s;
    s.lcl = c.lcl;
    threeLines(s);
    s.run();
    EXPECT_NEAR(s.cl, 0.13442837 * c.t, 1e-5) << c.lcl;
    EXPECT_TRUE(s.report.contains(std::string("   ") + c.label + " Conf.Interval")) << c.lcl;
  }
}

TEST(Intercept, FiveLinesAgainstR) {
  // Five lines of lengths 12, 15, 9, 20, 14 crossing 3, 1, 0, 4 and 2 plants; the widths are
  // 32-bit values. R: per-line sums of 1/width, their total 14.0987732, and the relative
  // variance (sd(s)/mean(s))^2 + (sd(L)/mean(L))^2 - 2 cov(s, L) / (mean(s) mean(L)) over
  // n - 1 = 4; 90 %, t(4) = 2.132.
  struct Case {
    std::int32_t narea;
    double d, sey, xcl, ucl, cl;
    const char* densityLine;
  };
  const Case cases[] = {
      {1, 0.0704938659758, 0.0297398588833, 0.00708848774427, 0.133899244207, 0.0634053782315,
       "   Population Density is        0.07049 per unit area)"},
      {2, 0.201411045645, 0.0849710253807, 0.0202528221265, 0.382569269164, 0.181158223519,
       "   Population Density is         0.2014 per unit area) (Eq. 4.25)"},
  };
  for (const Case& c : cases) {
    Sample s;
    s.narea = c.narea;
    s.sarea = c.narea == 1 ? 2000.0f : 0.0f;
    s.width = 50.0f;
    s.lcl = 1;
    s.line(12, {0.4f, 1.2f, 0.8f});
    s.line(15, {2.5f});
    s.line(9, {});
    s.line(20, {0.3f, 0.6f, 1.5f, 0.9f});
    s.line(14, {1.1f, 0.7f});
    s.run();
    const double rel = 1e-6;  // 32-bit working values
    EXPECT_NEAR(s.d, c.d, rel * c.d) << c.narea;
    EXPECT_NEAR(s.sey, c.sey, rel * c.sey) << c.narea;
    EXPECT_NEAR(s.xcl, c.xcl, rel * c.d) << c.narea;
    EXPECT_NEAR(s.ucl, c.ucl, rel * c.d) << c.narea;
    EXPECT_NEAR(s.cl, c.cl, rel * c.cl) << c.narea;
    EXPECT_NEAR(s.clp, 89.9445325545, 1e-4) << c.narea;
    if (c.narea == 1)
      EXPECT_NEAR(s.r, 140.987731952, 1e-4);  // 50 / 5 * 14.0987732
    else
      EXPECT_EQ(s.r, -1.0f);
    EXPECT_TRUE(s.report.contains(c.densityLine)) << c.narea;
    EXPECT_TRUE(s.report.contains("   90 % Conf.Interval for ")) << c.narea;
    EXPECT_TRUE(s.report.contains("Total Sample Size =    10")) << c.narea;
    EXPECT_TRUE(s.report.contains("Total No. Lines Sampled =   5")) << c.narea;
    EXPECT_TRUE(s.report.contains("         (or as Percentage = \xB1  89.94 %)")) << c.narea;
  }
  Sample k;
  k.sarea = 2000.0f;
  k.width = 50.0f;
  k.lcl = 1;
  k.line(12, {0.4f, 1.2f, 0.8f});
  k.line(15, {2.5f});
  k.line(9, {});
  k.line(20, {0.3f, 0.6f, 1.5f, 0.9f});
  k.line(14, {1.1f, 0.7f});
  k.run();
  const auto lines = k.report.lines();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[8], "   Population Size =        141. plants  (Eq. 4.24)");
  EXPECT_EQ(lines[12], "   S.E. of Density =       0.029740");
  EXPECT_EQ(lines[13], "   90 % Conf.Interval for  Density =        0.00709 to         0.13390");
  EXPECT_EQ(lines[14], "         or \xB1       0.06341  (Eq. 4.26)");
}

// Eight lines of some 250 m that differ by decimetres, each crossing one plant of some 0.4 m,
// area unknown: the relative spreads of the lengths and of the sums nearly cancel, and the
// spread of the lengths formed in one pass in 32 bits kept too few digits for that. R:
// D 0.00999410505, SE 2.83876142E-06, limits 0.00998739138 to 0.0100008187 (t = 2.365,
// 7 D.F.).
TEST(Intercept, LongLinesOfLikeLengthKeepTheDigitsOfTheirSpread) {
  Sample s;
  s.narea = 2;
  s.sarea = 0.0f;
  const float lengths[] = {250.4f, 251.1f, 249.7f, 250.9f, 250.2f, 249.5f, 251.3f, 250.6f};
  const float widths[] = {0.4f, 0.398f, 0.401f, 0.399f, 0.4f, 0.401f, 0.398f, 0.399f};
  for (int i = 0; i < 8; ++i) s.line(lengths[i], {widths[i]});
  s.run();
  // Each to its 32-bit value.
  EXPECT_NEAR(s.d, 0.00999410505, 2e-9);
  EXPECT_NEAR(s.sey, 2.83876142e-06, 1e-12);  // 3.1153E-06 from the one-pass sums
  EXPECT_NEAR(s.xcl, 0.00998739138, 2e-9);
  EXPECT_NEAR(s.ucl, 0.0100008187, 2e-9);
}

TEST(Intercept, IdenticalLinesGiveZeroStandardError) {
  // Every line of the same length crossing the same plants: neither the per-line sums nor
  // the lengths vary, so the standard error is 0 up to rounding, not NaN.
  struct Case {
    std::int32_t lines, plants;
    float width, length;
  };
  // The last ones: the 32-bit sums over some hundreds of lines lose more than a few units
  // in the last place.
  const Case cases[] = {{10, 1, 0.3f, 0.1f},           {10, 1, 0.7f, 0.1f},          {50, 1, 0.13f, 0.3f},
                        {50, 1, 0.13f, 7.7f},          {100, 1, 0.3f, 7.7f},         {100, 1, 3.0f, 0.1f},
                        {300, 1, 3.0f, 0.3f},          {500, 1, 0.13f, 0.3f},        {470, 1, 3.97215f, 0.785051f},
                        {404, 5, 4.50921f, 24.7146f},  {482, 12, 0.159274f, 25.4823f}, {467, 20, 0.602681f, 17.1762f}};
  for (const Case& c : cases)
    for (std::int32_t narea : {1, 2}) {
      Sample s;
      s.narea = narea;
      s.sarea = narea == 1 ? 400.0f : 0.0f;
      for (std::int32_t i = 0; i < c.lines; ++i) {
        s.dz[i] = c.length;
        s.dn[i] = static_cast<float>(c.plants);
        for (std::int32_t j = 0; j < c.plants; ++j) s.dy[i + 500 * j] = c.width;
      }
      s.lines = c.lines;
      s.run();
      const std::string what = std::to_string(c.lines) + " lines of " + std::to_string(c.length) + ", " +
                               std::to_string(c.plants) + " of width " + std::to_string(c.width) + ", area code " +
                               std::to_string(narea);
      // Unknown area: (n k / width) / (n length); known: 20 / n * n k / width / 400.
      const double d = narea == 2 ? c.plants / c.width / c.length : 20.0 * c.plants / c.width / 400.0;
      EXPECT_NEAR(s.d, d, 1e-4 * d) << what;
      ASSERT_FALSE(std::isnan(s.sey)) << what;
      EXPECT_LT(s.sey, 1e-3 * s.d) << what;
      EXPECT_NEAR(s.xcl, s.d, 1e-2 * s.d) << what;
      EXPECT_NEAR(s.ucl, s.d, 1e-2 * s.d) << what;
    }
}

TEST(Intercept, HostileCountsStayInBounds) {
  for (std::int32_t n : {-1, 0, 1, 500, 501, 2147483647})
    for (float plants : {1e9f, -3.0f, 500.0f, NAN}) {
      Sample s;
      s.lines = n;
      std::fill(s.dn.begin(), s.dn.end(), plants);
      std::fill(s.dz.begin(), s.dz.end(), 1.0f);
      for (int k = 0; k < 500 * 500; ++k) s.dy[k] = 0.5f;
      s.run();
      EXPECT_FALSE(s.report.lines().empty());
    }
}

}  // namespace
