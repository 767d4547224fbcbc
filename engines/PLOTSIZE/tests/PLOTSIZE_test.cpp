// PLOTSIZE: Wiegert's minimum worked by hand, Hendricks' regression against R's lm on the
// natural logarithms.
// The R script tools/oracles/quadrat_engines.R recomputes these values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PLOTSIZE.h"
#include "engine_harness.h"

namespace {

struct Quadrats {
  std::int32_t ii = 1, n = 0, j7 = 1;
  std::vector<float> var = std::vector<float>(80, 0.0f), cost = std::vector<float>(80, 0.0f),
                     s = std::vector<float>(80, 0.0f), svar = std::vector<float>(80, -1.0f),
                     scost = std::vector<float>(80, -1.0f);
  float c1 = 10.0f, c2 = 2.0f, ay = -7, b = -7, a = -7, r = -7;
  std::int32_t j = -7;
  std::string title = "Grassland plots";
  vdtest::Report report;

  void wiegert(std::initializer_list<float> v, std::initializer_list<float> c) {
    n = static_cast<std::int32_t>(v.size());
    std::copy(v.begin(), v.end(), var.begin());
    std::copy(c.begin(), c.end(), cost.begin());
  }
  void hendricks(std::initializer_list<float> areas, std::initializer_list<float> sds) {
    ii = 2;
    n = static_cast<std::int32_t>(areas.size());
    std::copy(areas.begin(), areas.end(), s.begin());
    std::copy(sds.begin(), sds.end(), var.begin());
  }
  void run() {
    PLOTSIZE(report.filez(), &ii, &n, &j7, var.data(), cost.data(), s.data(), &c1, &c2, svar.data(), scost.data(),
             &ay, &b, &a, &j, &r, title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  }
};

const std::string kRule = "  " + std::string(68, '=');
const std::string kStars = "  " + std::string(68, '*');

TEST(Plotsize, WiegertWholeReport) {
  // Variances 4, 2, 8 and costs 1, 3, 1: relative 2, 1, 4 and 1, 3, 1; products 2, 3, 4.
  Quadrats q;
  q.wiegert({4, 2, 8}, {1, 3, 1});
  q.run();
  EXPECT_EQ(q.j, 1);
  EXPECT_EQ(q.a, 2.0f);
  const float svar[] = {2, 1, 4}, scost[] = {1, 3, 1}, prod[] = {2, 3, 4};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(q.svar[i], svar[i]);
    EXPECT_EQ(q.scost[i], scost[i]);
    EXPECT_EQ(q.s[i], prod[i]);
  }
  for (int i = 3; i < 80; ++i) EXPECT_EQ(q.svar[i], 0.0f);
  EXPECT_EQ(q.ay, -7.0f);  // Hendricks' outputs untouched
  EXPECT_EQ(q.r, -7.0f);

  const std::vector<std::string> expected = {
      kRule,
      "  DETERMINATION OF OPTIMAL QUADRAT SIZE OR SHAPE",
      "    (Program PLOTSIZE, Version 7.1)",
      kRule,
      "",
      "  WIEGERT'S METHOD FOR OPTIMAL QUADRAT SIZE",
      "",
      "  ** " + std::string(57, ' ') + "Grassland plots",  // the title as passed, in A72
      "",
      "  DATA FOR QUADRATS:",
      "",
      "   TYPE  VARIANCE     RELATIVE VARIANCE   COST   RELATIVE COST   RELATIVE V*C",
      "    1              4.0       2.0000       1.0000       1.0000       2.0000",
      "    2              2.0       1.0000       3.0000       3.0000       3.0000",
      "    3              8.0       4.0000       1.0000       1.0000       4.0000",
      kStars,
      "",
      "  The best choice is Quadrat #  1 with Cost*Variance Factor of     2.0000",
      "",
      kStars,
      kRule,
  };
  EXPECT_EQ(q.report.lines(), expected);
}

TEST(Plotsize, WiegertCases) {
  struct Case {
    const char* what;
    std::int32_t j7;
    std::vector<float> var, cost;
    std::int32_t j;
    float a;
    std::vector<float> varAfter, svar;
  };
  const Case cases[] = {
      // Two types share the smallest product 2: the later one is recommended.
      {"tie", 1, {2, 1, 4}, {1, 2, 1}, 2, 2.0f, {2, 1, 4}, {2, 1, 4}},
      // Standard deviations are squared first.
      {"sd", 2, {2, 1.5f, 3}, {1, 3, 1}, 1, 1.7777778f, {4, 2.25f, 9}, {1.7777778f, 1, 4}},
      // Above a million: still relative to the smallest given (was 1,000,000).
      {"large", 1, {4e6f, 2e6f, 8e6f}, {1e7f, 3e7f, 1e7f}, 1, 2.0f, {4e6f, 2e6f, 8e6f}, {2, 1, 4}},
  };
  for (const Case& c : cases) {
    Quadrats q;
    q.j7 = c.j7;
    q.n = static_cast<std::int32_t>(c.var.size());
    std::copy(c.var.begin(), c.var.end(), q.var.begin());
    std::copy(c.cost.begin(), c.cost.end(), q.cost.begin());
    q.run();
    EXPECT_EQ(q.j, c.j) << c.what;
    EXPECT_FLOAT_EQ(q.a, c.a) << c.what;
    for (std::size_t i = 0; i < c.var.size(); ++i) {
      EXPECT_FLOAT_EQ(q.var[i], c.varAfter[i]) << c.what << " " << i;
      EXPECT_FLOAT_EQ(q.svar[i], c.svar[i]) << c.what << " " << i;
    }
  }
  Quadrats sd;
  sd.j7 = 2;
  sd.wiegert({2, 1.5f, 3}, {1, 3, 1});
  sd.run();
  EXPECT_TRUE(sd.report.contains("    2              2.2       1.0000       3.0000       3.0000       3.0000"));
}

TEST(Plotsize, HendricksAgainstLm) {
  // R: lm(log(sd^2) ~ log(area)) for areas 1, 2, 4, 8, 16 and sd 10, 8.5, 7, 6.2, 5.
  Quadrats q;
  q.hendricks({1, 2, 4, 8, 16}, {10, 8.5f, 7, 6.2f, 5});
  q.title = "  Grassland plots";
  q.run();
  EXPECT_NEAR(q.ay, 4.6097439, 2e-5);
  EXPECT_NEAR(q.b, -0.49103893, 2e-5);
  EXPECT_NEAR(q.r, -0.99740371, 2e-5);
  EXPECT_NEAR(q.a, 4.823934, 2e-4);  // b = 0.491: b / (1 - b) * 10 / 2
  EXPECT_EQ(q.j, -7);
  const double logVar[] = {4.6051702, 4.2801323, 3.8918203, 3.6490986, 3.2188758};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(q.svar[i], logVar[i], 1e-6) << i;
    EXPECT_NEAR(q.s[i], std::log(std::pow(2.0, i)), 1e-6) << i;
    EXPECT_EQ(q.scost[i], 0.0f);
  }
  EXPECT_EQ(q.var[1], 8.5f);

  const std::vector<std::string> expected = {
      kRule,
      "  DETERMINATION OF OPTIMAL QUADRAT SIZE OR SHAPE",
      "    (Program PLOTSIZE, Version 7.1)",
      "  NOTE - You must assume the cost is the same to",
      "    measure each unit area, no matter how big or small the quadrat.",
      "",
      kRule,
      "  HENDRICKS' METHOD FOR OPTIMAL QUADRAT SIZE",
      "",
      "  ** " + vdtest::padded("Grassland plots", 72),
      "",
      "     Regression: Log (Variance) =     4.6097 +    -0.4910 Log (Area of Quadrat)",
      "      (Correlation coefficient = -0.9974)",
      "   * Recommended Optimum Quadrat Size =       4.8239 square units.   (Eq. 4.1)",
      "",
      kRule,
      "",
      "  This method assumes that the variance per unit area falls with increasing",
      "  quadrat size, and that the slope of this regression is always 0 to -1.0.",
      "",
      kRule,
  };
  EXPECT_EQ(q.report.lines(), expected);
}

TEST(Plotsize, HendricksSlopes) {
  // Variance proportional to area^-0.5 with C1 / C2 = 10: b = 0.5 and the optimum is 10.
  Quadrats half;
  half.hendricks({1, 4, 16}, {4, std::sqrt(8.0f), 2});
  half.c1 = 20.0f;
  half.run();
  EXPECT_NEAR(half.b, -0.5, 1e-6);
  EXPECT_NEAR(half.a, 10.0, 1e-4);

  // Equal variances (of 1, so that the logarithms are exactly 0): slope 0, optimum 0,
  // still recommended.
  Quadrats flat;
  flat.hendricks({1, 2, 4}, {1, 1, 1});
  flat.run();
  EXPECT_EQ(flat.b, 0.0f);
  EXPECT_EQ(flat.a, 0.0f);
  EXPECT_TRUE(flat.report.contains("* Recommended Optimum Quadrat Size =       0.0000"));

  // A rising variance: the equation cannot be solved; no title, no regression line.
  Quadrats up;
  up.hendricks({1, 2, 4, 8, 16}, {5, 6, 7.5f, 9, 12});
  up.run();
  EXPECT_NEAR(up.b, 0.62220626, 2e-5);
  const std::vector<std::string> lines = up.report.lines();
  const std::vector<std::string> tail(lines.begin() + 6, lines.end());
  const std::vector<std::string> expected = {
      "",
      "  ** CANNOT SOLVE HENDRICKS EQUATION - CANNOT ESTIMATE OPTIMUM QUADRAT SIZE.** ",
      "    The slope of the regression line is   0.6222",
      "    This method assumes the slope of the regression line is between 0 and -1.0.",
      "",
      kRule,
  };
  EXPECT_EQ(tail, expected);
  EXPECT_FALSE(up.report.contains("Grassland"));
  EXPECT_FALSE(up.report.contains("Regression:"));
}

TEST(Plotsize, WiegertStandardDeviationsAgainstR) {
  // Standard deviations 3.1, 2.4, 5.0, 1.9 and costs 2, 3.5, 1.2, 6, worked in R with 32-bit
  // values: variances 9.61, 5.76, 25, 3.61; relative variances 2.662050, 1.595568, 6.925208,
  // 1; relative costs 1.666667, 2.916667, 1, 5; products 4.436749, 4.653739, 6.925208, 5.
  Quadrats q;
  q.j7 = 2;
  q.wiegert({3.1f, 2.4f, 5.0f, 1.9f}, {2, 3.5f, 1.2f, 6});
  q.run();
  const float var[] = {9.609999657f, 5.760000229f, 25.0f, 3.609999895f};
  const float svar[] = {2.662049770f, 1.595567942f, 6.925208092f, 1.0f};
  const float scost[] = {1.666666627f, 2.916666508f, 1.0f, 5.0f};
  const float prod[] = {4.436749458f, 4.653739452f, 6.925208092f, 5.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(q.var[i], var[i]) << i;
    EXPECT_FLOAT_EQ(q.svar[i], svar[i]) << i;
    EXPECT_FLOAT_EQ(q.scost[i], scost[i]) << i;
    EXPECT_FLOAT_EQ(q.s[i], prod[i]) << i;
  }
  EXPECT_EQ(q.j, 1);
  EXPECT_FLOAT_EQ(q.a, 4.436749458f);
  const auto lines = q.report.lines();
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[12], "    1              9.6       2.6620       2.0000       1.6667       4.4367");
  EXPECT_EQ(lines[13], "    2              5.8       1.5956       3.5000       2.9167       4.6537");
  EXPECT_EQ(lines[14], "    3             25.0       6.9252       1.2000       1.0000       6.9252");
  EXPECT_EQ(lines[15], "    4              3.6       1.0000       6.0000       5.0000       5.0000");
  EXPECT_EQ(lines[18], "  The best choice is Quadrat #  1 with Cost*Variance Factor of     4.4367");
}

TEST(Plotsize, HendricksSecondSetAgainstLm) {
  // R: lm(log(sd^2) ~ log(area)) for areas 0.25 to 8 (doubling) and sd 14, 11.5, 9.8, 8.1,
  // 7.0, 5.9: intercept 4.5636098, slope -0.49466746, r -0.99924989; with C1 = 12 and
  // C2 = 1.5, b / (1 - b) * 8 = 7.8311596.
  Quadrats q;
  q.hendricks({0.25f, 0.5f, 1, 2, 4, 8}, {14, 11.5f, 9.8f, 8.1f, 7.0f, 5.9f});
  q.c1 = 12.0f;
  q.c2 = 1.5f;
  q.run();
  // The logarithms are stored in 32 bits, so the fit agrees with R's to some 1e-7.
  EXPECT_NEAR(q.ay, 4.5636098108, 1e-6);
  EXPECT_NEAR(q.b, -0.4946674643, 1e-6);
  EXPECT_NEAR(q.r, -0.999249892, 1e-6);
  EXPECT_NEAR(q.a, 7.831159552, 2e-5);
  EXPECT_NEAR(q.s[0], std::log(0.25), 1e-6);
  EXPECT_TRUE(q.report.contains("     Regression: Log (Variance) =     4.5636 +    -0.4947 Log (Area of Quadrat)"));
  // The sums of squares and products are formed about the means: in one pass in 32 bits
  // the corrected sum of squares of the log variances lost digits, r came out -0.99925274
  // and printed -0.9993.
  EXPECT_TRUE(q.report.contains("      (Correlation coefficient = -0.9992)"));
  EXPECT_TRUE(q.report.contains("   * Recommended Optimum Quadrat Size =       7.8312 square units.   (Eq. 4.1)"));
}

TEST(Plotsize, HendricksSlopeBelowMinusOne) {
  // R: lm(log(sd^2) ~ log(area)) for areas 1, 2, 4, 8 and sd 20, 12, 7.5, 4.4: slope
  // -1.4462691, intercept 5.9922893, r -0.99973412. The equation cannot be used; the
  // formula's value -16.204002 (b = 1.446) still comes back for the window to hide.
  Quadrats q;
  q.hendricks({1, 2, 4, 8}, {20, 12, 7.5f, 4.4f});
  q.run();
  EXPECT_NEAR(q.b, -1.446269105, 2e-5);
  EXPECT_NEAR(q.ay, 5.992289282, 2e-5);
  EXPECT_NEAR(q.r, -0.9997341165, 2e-5);
  EXPECT_NEAR(q.a, -16.20400212, 2e-3);
  EXPECT_TRUE(q.report.contains("    The slope of the regression line is  -1.4463"));
  EXPECT_FALSE(q.report.contains("Recommended"));
  EXPECT_FALSE(q.report.contains("Grassland"));
}

TEST(Plotsize, HostileCountsStayInBounds) {
  for (std::int32_t n : {-5, 0, 1, 80, 81, 100000})
    for (std::int32_t ii : {1, 2}) {
      Quadrats q;
      q.ii = ii;
      q.n = n;
      std::fill(q.var.begin(), q.var.end(), 2.0f);
      std::fill(q.cost.begin(), q.cost.end(), 1.0f);
      std::fill(q.s.begin(), q.s.end(), 3.0f);
      q.run();
      EXPECT_FALSE(q.report.lines().empty());
    }
}

}  // namespace
