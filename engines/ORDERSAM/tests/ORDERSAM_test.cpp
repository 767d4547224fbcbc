// ORDERSAM through its shared library, as the ranked set sampling window calls it, and
// its transformations one by one.
//
// Expected values worked out in R: the mean of all measurements, var() of each rank over
// the cycles, SE = sqrt(sum(var) / (M^2 NR)), limits mean -+ t SE with the tabled t (3 or
// 4 significant digits) for M NR - 1 degrees of freedom, relative precision
// M var(all) / sum(var), standard deviation sd(all).
// The R script tools/oracles/sampling_engines.R recomputes these values.
#include "ORDERSAM.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "transg.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Sample {
  std::int32_t m = 2, nr = 2, itrans = 0, lcl = 2;
  std::vector<float> y = std::vector<float>(600 * 15, 0.0f);
  std::string title = "Perch lengths, Lake 3";
  float ybar = -1, sybar = -1, ybarl1 = -1, ybarl2 = -1, rp = -1;
  std::vector<std::string> lines;

  // Y(cycle, rank), both from 1, column by column in 600 rows.
  float& at(int cycle, int rank) { return y[(cycle - 1) + 600 * (rank - 1)]; }
  void cycles(const std::vector<std::vector<float>>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = 0; j < rows[i].size(); ++j) at(static_cast<int>(i) + 1, static_cast<int>(j) + 1) = rows[i][j];
  }
  void run() {
    vdtest::Report report;
    ORDERSAM(report.filez(), &m, &nr, &itrans, &lcl, y.data(), &ybar, &sybar, &ybarl1, &ybarl2, &rp, title.data(),
             vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    lines = report.lines();
  }
};

const std::string kRule = "  " + std::string(68, '=');

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<std::string> header(const std::string& title) {
  return {"  BASIC STATISTICS FOR RANKED SET DATA   (Program ORDERSAM, Version 7.1) ",
          "       ",
          "  * " + vdtest::padded(title, 72),
          kRule,
          "",
          "  RAW DATA :",
          ""};
}

TEST(ORDERSAM, TwoRanksWholeReport) {
  // Cycles (1, 3) and (2, 5): mean 2.75, rank variances 0.5 and 2, SE sqrt(0.3125),
  // t = 3.182 for 3 degrees of freedom.
  Sample s;
  s.cycles({{1, 3}, {2, 5}});
  s.run();
  EXPECT_FLOAT_EQ(s.ybar, 2.75f);
  EXPECT_NEAR(s.sybar, 0.5590169944, 1e-6);
  EXPECT_NEAR(s.ybarl1, 0.9712079239, 2e-6);
  EXPECT_NEAR(s.ybarl2, 4.5287920761, 2e-6);
  EXPECT_NEAR(s.rp, 2.3333333333, 1e-6);

  const std::vector<std::string> expected = joined({
      header("Perch lengths, Lake 3"),
      {"  Cycle   1:     1.000       3.000",
       "  Cycle   2:     2.000       5.000",
       kRule,
       "",
       "     Total number samples measured =     4",
       "        Set-size = 2, No. of repeated cycles =  2",
       "",
       "     Mean                  2.75000",
       "     Standard Error        0.55902",
       "     95.% Confidence Limits:",
       "        Lower C.L.         0.97121",
       "        Upper C.L.         4.52879",
       "",
       "     Standard Deviation        1.70783",
       "",
       "     Data Transformation: No transformation applied           ",
       "",
       "     Relative Precision of Ranked Set Sampling to ",
       "      Simple Random Sampling is   2.33",
       kRule,
       ""},
  });
  EXPECT_EQ(s.lines, expected);
}

TEST(ORDERSAM, SevenRanksContinueOnASecondRecordWholeReport) {
  // 21 measurements, t = 2.086 for 20 degrees of freedom.
  Sample s;
  s.m = 7;
  s.nr = 3;
  s.title = "Ranked set, 7 ranks";
  s.cycles({{1.5f, 2.25f, 3, 4.5f, 5, 6.5f, 7.25f}, {1, 2, 3.5f, 4, 5.5f, 6, 7}, {2, 2.5f, 3.5f, 5, 5, 7, 8.5f}});
  s.run();
  EXPECT_NEAR(s.ybar, 4.4047619048, 1e-6);
  EXPECT_NEAR(s.sybar, 0.1051400103, 1e-6);
  EXPECT_NEAR(s.ybarl1, 4.1854398432, 2e-6);
  EXPECT_NEAR(s.ybarl2, 4.6240839663, 2e-6);
  EXPECT_NEAR(s.rp, 19.6397435897, 2e-5);

  const std::vector<std::string> expected = joined({
      header("Ranked set, 7 ranks"),
      {"  Cycle   1:     1.500       2.250       3.000       4.500       5.000",
       "       6.500       7.250",
       "  Cycle   2:     1.000       2.000       3.500       4.000       5.500",
       "       6.000       7.000",
       "  Cycle   3:     2.000       2.500       3.500       5.000       5.000",
       "       7.000       8.500",
       kRule,
       "",
       "     Total number samples measured =    21",
       "        Set-size = 7, No. of repeated cycles =  3",
       "",
       "     Mean                  4.40476",
       "     Standard Error        0.10514",
       "     95.% Confidence Limits:",
       "        Lower C.L.         4.18544",
       "        Upper C.L.         4.62408",
       "",
       "     Standard Deviation        2.13523",
       "",
       "     Data Transformation: No transformation applied           ",
       "",
       "     Relative Precision of Ranked Set Sampling to ",
       "      Simple Random Sampling is  19.64",
       kRule,
       ""},
  });
  EXPECT_EQ(s.lines, expected);
}

TEST(ORDERSAM, FiveRanksFillTheFirstRecord) {
  // The slash after the fifth value still ends a record: an empty one follows each cycle.
  Sample s;
  s.m = 5;
  s.cycles({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}});
  s.run();
  const std::vector<std::string> raw(s.lines.begin() + 7, s.lines.begin() + 12);
  const std::vector<std::string> expected = {"  Cycle   1:     1.000       2.000       3.000       4.000       5.000", "",
                                             "  Cycle   2:     1.000       2.000       3.000       4.000       6.000", "",
                                             kRule};
  EXPECT_EQ(raw, expected);
}

TEST(ORDERSAM, ThreeRanksFourCycles) {
  // Rank variances 0.66667, 0.91667, 1.66667 (sum 3.25); t = 2.201 for 11 degrees of
  // freedom.
  Sample s;
  s.m = 3;
  s.nr = 4;
  s.cycles({{2, 4, 7}, {1, 5, 6}, {3, 4, 9}, {2, 6, 8}});
  s.run();
  EXPECT_FLOAT_EQ(s.ybar, 4.75f);
  EXPECT_NEAR(s.sybar, 0.3004626063, 1e-6);
  EXPECT_NEAR(s.ybarl1, 4.0886818036, 2e-6);
  EXPECT_NEAR(s.ybarl2, 5.4113181964, 2e-6);
  EXPECT_NEAR(s.rp, 5.8951048951, 1e-5);
  for (const char* line : {"     Mean                  4.75000", "     Standard Error        0.30046",
                           "        Lower C.L.         4.08868", "        Upper C.L.         5.41132",
                           "     Standard Deviation        2.52713", "      Simple Random Sampling is   5.90"})
    EXPECT_TRUE(vdtest::hasLine(s.lines, line)) << line;
}

// Perch lengths near 250 mm that differ by millimetres, three ranks over eight cycles: the
// rank variances formed in one pass in 32 bits lost their third digit (standard error
// 0.14367 for R's 0.14329, standard deviation 2.32391 for 2.32597). t = 2.069 for 23
// degrees of freedom.
TEST(ORDERSAM, MeasurementsNearTheirMeanKeepTheirDigits) {
  Sample s;
  s.m = 3;
  s.nr = 8;
  s.cycles({{248.3f, 251.2f, 253.9f}, {247.6f, 250.8f, 254.4f}, {249.1f, 251.7f, 252.8f}, {248.0f, 250.3f, 254.9f},
            {248.8f, 251.5f, 253.1f}, {247.2f, 250.9f, 253.6f}, {249.4f, 252.0f, 254.2f}, {248.5f, 251.1f, 252.7f}});
  s.run();
  EXPECT_NEAR(s.sybar, 0.1432852304, 2e-7);
  EXPECT_NEAR(s.rp, 10.97979657, 2e-5);
  // The limits within the 32-bit mean's last place (about 1.5E-5 here).
  EXPECT_NEAR(s.ybarl1, 250.7868762, 2e-5);
  EXPECT_NEAR(s.ybarl2, 251.3797905, 2e-5);
  for (const char* line : {"     Standard Error        0.14329", "     Standard Deviation        2.32597",
                           "     Mean                251.08333"})
    EXPECT_TRUE(vdtest::hasLine(s.lines, line)) << line;
}

TEST(ORDERSAM, SquareRootsAtNinetyPerCent) {
  // Cycles (1, 4), (4, 9), (9, 16) under square roots: (1, 2), (2, 3), (3, 4); mean 2.5,
  // rank variances 1 and 1, SE sqrt(1/6), t = 2.015 for 5 degrees of freedom.
  Sample s;
  s.nr = 3;
  s.itrans = 2;
  s.lcl = 1;
  s.cycles({{1, 4}, {4, 9}, {9, 16}});
  s.run();
  EXPECT_FLOAT_EQ(s.ybar, 2.5f);
  EXPECT_NEAR(s.sybar, 0.4082482905, 1e-6);
  EXPECT_NEAR(s.ybarl1, 1.6773796947, 2e-6);
  EXPECT_NEAR(s.ybarl2, 3.3226203053, 2e-6);
  EXPECT_NEAR(s.rp, 1.1, 1e-6);
  // The raw data show the measurements as given; Y comes back transformed.
  EXPECT_TRUE(vdtest::hasLine(s.lines, "  Cycle   1:     1.000       4.000"));
  EXPECT_TRUE(vdtest::hasLine(s.lines, "  Cycle   3:     9.000      16.000"));
  const float roots[3][2] = {{1, 2}, {2, 3}, {3, 4}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(s.at(i, j), roots[i - 1][j - 1]) << i << "," << j;
  EXPECT_EQ(s.at(4, 1), 0.0f);
  for (const char* line : {"     90.% Confidence Limits:", "        Lower C.L.         1.67738",
                           "        Upper C.L.         3.32262", "     Standard Deviation        1.04881",
                           "     Data Transformation: Square root (X)                     "})
    EXPECT_TRUE(vdtest::hasLine(s.lines, line)) << line;
}

TEST(ORDERSAM, LevelsAndTheirLabels) {
  // Cycles (1, 3), (2, 5), 3 degrees of freedom: 2.353, 3.182, 5.841; other codes 90 %.
  struct Case {
    std::int32_t lcl;
    const char* level;
    double t;
  };
  const Case cases[] = {{1, "90.", 2.353}, {2, "95.", 3.182}, {3, "99.", 5.841}, {0, "90.", 2.353}, {9, "90.", 2.353}};
  for (const Case& c : cases) {
    Sample s;
    s.lcl = c.lcl;
    s.cycles({{1, 3}, {2, 5}});
    s.run();
    EXPECT_NEAR(s.ybarl1, 2.75 - c.t * 0.5590169944, 2e-6) << c.lcl;
    EXPECT_TRUE(vdtest::hasLine(s.lines, std::string("     ") + c.level + "% Confidence Limits:")) << c.lcl;
  }
}

TEST(ORDERSAM, TransformationNames) {
  // Entry k names code k; codes 0 and below leave the data as they are, codes 10 and
  // above take the absolute value, and their names say so.
  const std::vector<std::pair<std::int32_t, std::string>> cases = {
      {-1, "No transformation applied"},
      {0, "No transformation applied"},
      {1, "Absolute value"},
      {2, "Square root (X)"},
      {3, "Square root (X + 0.5)"},
      {4, "X**2"},
      {5, "Log-10 (X)"},
      {6, "Log-10 (X+1)"},
      {7, "Arcsin(Square root X) for proportion"},
      {8, "Arcsin(Square root X) for percentage"},
      {9, "Reciprocal (X)"},
      {10, "Absolute value"},
      {12, "Absolute value"},
  };
  vdtest::NoticeRecorder notices;  // -0.25 is outside the roots' and logarithms' domain
  for (const auto& [code, name] : cases) {
    Sample s;
    s.itrans = code;
    s.cycles({{0.25f, 0.5f}, {-0.25f, 0.75f}});
    s.run();
    EXPECT_TRUE(vdtest::hasLine(s.lines, "     Data Transformation: " + vdtest::padded(name, 36))) << code;
    if (code <= 0) {
      EXPECT_EQ(s.at(2, 1), -0.25f) << code;
    } else if (code == 1 || code >= 10) {
      EXPECT_EQ(s.at(2, 1), 0.25f) << code;
    }
  }
}

TEST(ORDERSAM, TransformationsOneByOne) {
  vdtest::NoticeRecorder notices;
  struct Case {
    std::int32_t code;
    float x;
    float expected;
  };
  const Case cases[] = {
      {-1, -2.5f, -2.5f},   {0, -2.5f, -2.5f},  {1, -2.5f, 2.5f},     {2, 9.0f, 3.0f},
      {3, 3.5f, 2.0f},      {4, -3.0f, 9.0f},   {5, 1000.0f, 3.0f},   {6, 99.0f, 2.0f},
      {7, 0.25f, 30.0f},    {7, 0.0f, 0.0f},    {7, 1.0f, 90.0f},     {7, 4.0f, 90.0f},
      {7, kNaN, 90.0f},     {8, 25.0f, 30.0f},  {8, 50.0f, 45.0f},    {8, 100.0f, 90.0f},
      {8, kNaN, kNaN},      {9, 4.0f, 0.25f},   {9, 0.0f, kInf},      {10, -7.0f, 7.0f},
      {12, -7.0f, 7.0f},
  };
  vd::resetDomainNotices();
  vd::setDomainPolicy(vd::DomainPolicy::Magnitude);
  for (const Case& c : cases) {
    const float t = ordersam::TRANSG(c.code, c.x);
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(t)) << c.code << " " << c.x;
    } else if (std::isinf(c.expected)) {
      EXPECT_EQ(t, c.expected) << c.code << " " << c.x;
    } else {
      EXPECT_NEAR(t, c.expected, 2e-5 * std::max(1.0f, c.expected)) << c.code << " " << c.x;
    }
  }
  EXPECT_TRUE(notices.notices().empty());

  // The logarithm of 0 is the most negative 32-bit real, after one notice.
  EXPECT_EQ(ordersam::TRANSG(5, 0.0f), -FLT_MAX);
  EXPECT_EQ(notices.notices().size(), 1u);
  vd::resetDomainNotices();
}

TEST(ORDERSAM, OutOfDomainMeasurementsTakeTheMagnitudeAfterOneNotice) {
  // Log-10 of 0 and of -100 in one run: -3.40282E38 and 2, with a single notice.
  vdtest::NoticeRecorder notices;
  Sample s;
  s.itrans = 5;
  s.cycles({{0, -100}, {10, 1000}});
  s.run();
  EXPECT_EQ(s.at(1, 1), -FLT_MAX);
  EXPECT_FLOAT_EQ(s.at(1, 2), 2.0f);
  EXPECT_FLOAT_EQ(s.at(2, 1), 1.0f);
  EXPECT_FLOAT_EQ(s.at(2, 2), 3.0f);
  ASSERT_EQ(notices.notices().size(), 1u);
  EXPECT_NE(notices.notices()[0].text.find("absolute value"), std::string::npos);
  EXPECT_TRUE(vdtest::hasLine(s.lines, "  Cycle   1:     0.000    -100.000"));

  // Roots of negative values likewise: sqrt(|-4|) = 2.
  notices.clear();
  Sample r;
  r.itrans = 2;
  r.cycles({{-4, 9}, {1, 16}});
  r.run();
  EXPECT_FLOAT_EQ(r.at(1, 1), 2.0f);
  EXPECT_EQ(notices.notices().size(), 1u);
}

TEST(ORDERSAM, EqualValuesInEveryRankGiveNoSpread) {
  // Each rank holds one value in all cycles (0.1 and 0.3 are not exact in binary): the
  // rank variances are 0, so the standard error is 0, the limits are the mean, and the
  // relative precision divides by 0.
  vdtest::NoticeRecorder notices;
  Sample s;
  s.nr = 5;
  s.cycles({{0.1f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.3f}});
  s.run();
  EXPECT_NEAR(s.ybar, 0.2, 1e-7);
  EXPECT_EQ(s.sybar, 0.0f);
  EXPECT_EQ(s.ybarl1, s.ybar);
  EXPECT_EQ(s.ybarl2, s.ybar);
  EXPECT_EQ(s.rp, kInf);
  EXPECT_TRUE(notices.notices().empty());
  EXPECT_TRUE(vdtest::hasLine(s.lines, "      Simple Random Sampling is Inf   "));
}

TEST(ORDERSAM, NothingMeasuredGivesNaNLimits) {
  for (std::int32_t m : {0, -3}) {
    Sample s;
    s.m = m;
    s.run();
    EXPECT_TRUE(std::isnan(s.ybarl1)) << m;
    EXPECT_TRUE(std::isnan(s.ybarl2)) << m;
    EXPECT_TRUE(vdtest::hasLine(s.lines, "     Total number samples measured =     0")) << m;
    EXPECT_TRUE(vdtest::hasLine(s.lines, "        Set-size = 0, No. of repeated cycles =  2")) << m;
  }
}

TEST(ORDERSAM, CountsAreHeldToTheArray) {
  // A set size above 15 and more than 600 cycles read the whole array and no more.
  Sample s;
  s.m = 40;
  s.nr = 100000;
  for (float& v : s.y) v = 4.0f;
  s.at(600, 15) = 16.0f;
  s.itrans = 2;
  s.run();
  EXPECT_EQ(s.at(600, 15), 4.0f);
  EXPECT_EQ(s.at(1, 1), 2.0f);
  EXPECT_NEAR(s.ybar, 2.0 + 2.0 / 9000.0, 1e-6);
  EXPECT_TRUE(vdtest::hasLine(s.lines, "     Total number samples measured =  9000"));
  EXPECT_TRUE(vdtest::hasLine(s.lines, "        Set-size =15, No. of repeated cycles =600"));
  // The raw data: three records for each of the 600 cycles, the last ending in 16.
  EXPECT_EQ(s.lines.size(), 7u + 3u * 600u + 19u);
  EXPECT_EQ(s.lines[7 + 3 * 599], "  Cycle 600:     4.000       4.000       4.000       4.000       4.000");
  EXPECT_EQ(s.lines[7 + 3 * 599 + 2], "       4.000       4.000       4.000       4.000      16.000");
}

}  // namespace
