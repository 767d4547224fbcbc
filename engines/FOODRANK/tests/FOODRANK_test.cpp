// FOODRANK through its shared library, as the cafeteria preference window calls it.
//
// Expected areas worked by hand (and in tools/oracles/niche_preference.R) with the
// trapezoid rule from the point (0, 0): 1.15, 0.45 and 0 for the three food types below.
#include "FOODRANK.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

struct Out {
  std::array<float, 500> a{};
  std::vector<std::string> lines;
};

// rows[i][j]: cumulative amount of food type i eaten by check j.
Out run(const std::vector<float>& times, const std::vector<std::vector<float>>& rows,
        const std::string& title = "Cafeteria trial") {
  std::array<float, 50> t{};
  auto xp = std::make_unique<std::array<float, 500 * 50>>();
  for (std::size_t j = 0; j < times.size(); ++j) t[j] = times[j];
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) (*xp)[i + 500 * j] = rows[i][j];
  const std::int32_t nf = static_cast<std::int32_t>(rows.size()), nt = static_cast<std::int32_t>(times.size());
  Out o;
  o.a.fill(-1);
  vdtest::Report report;
  FOODRANK(report.filez(), &nf, &nt, t.data(), xp->data(), o.a.data(), title.data(), vdtest::Report::kPathLength,
           static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  return o;
}

const std::vector<std::vector<float>> kRows = {{0.2f, 0.5f, 0.9f}, {0.1f, 0.2f, 0.3f}, {0, 0, 0}};

TEST(FOODRANK, AreasRelativeToTheLargest) {
  const Out o = run({1, 2, 3}, kRows);
  EXPECT_EQ(o.a[0], 1.0f);
  EXPECT_NEAR(o.a[1], 0.391304, 1e-6);
  EXPECT_EQ(o.a[2], 0.0f);
  EXPECT_EQ(o.a[3], 0.0f);
  EXPECT_EQ(o.a[499], 0.0f);

  // Only the shape matters: amounts instead of proportions, hours instead of days.
  const Out scaled = run({24, 48, 72}, {{2, 5, 9}, {1, 2, 3}, {0, 0, 0}});
  EXPECT_EQ(scaled.a[0], 1.0f);
  EXPECT_NEAR(scaled.a[1], 0.391304, 1e-6);
  // Two food types eaten alike share the first place.
  const Out tie = run({1, 2, 3}, {{0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.3f}});
  EXPECT_EQ(tie.a[0], 1.0f);
  EXPECT_EQ(tie.a[1], 1.0f);
}

TEST(FOODRANK, NothingEatenGivesNaNQuietly) {
  vdtest::NoticeRecorder notices;
  const Out o = run({1, 2}, {{0, 0}, {0, 0}});
  EXPECT_TRUE(std::isnan(o.a[0]));
  EXPECT_TRUE(std::isnan(o.a[1]));
  EXPECT_NE(o.lines[10].find("NaN"), std::string::npos);
  EXPECT_TRUE(notices.notices().empty());
}

TEST(FOODRANK, WideAndLongTables) {
  // 100 food types: the I2 of the index lines overflows, the I5 of the raw data does not.
  std::vector<std::vector<float>> many(100, {0.5f, 1.0f});
  const Out o = run({1, 2}, many);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "   Species # **   1.000"));
  EXPECT_TRUE(vdtest::hasLine(o.lines, "    100     0.500 1.000"));

  // Ten checks fill one raw-data line (the layout's slash then ends an empty one); an
  // eleventh goes alone on a continuation line.
  std::vector<float> times, ten;
  for (int j = 1; j <= 11; ++j) {
    times.push_back(static_cast<float>(j));
    ten.push_back(0.05f * j);
  }
  const std::string values = " 0.050 0.100 0.150 0.200 0.250 0.300 0.350 0.400 0.450 0.500";
  const Out m10 = run(std::vector<float>(times.begin(), times.begin() + 10),
                      {std::vector<float>(ten.begin(), ten.begin() + 10), std::vector<float>(10, 0.1f)});
  const std::size_t first = m10.lines.size() - 5;
  EXPECT_EQ(m10.lines[first], "      1    " + values);
  EXPECT_EQ(m10.lines[first + 1], "");
  EXPECT_EQ(m10.lines[first + 2].substr(0, 11), "      2    ");
  const Out m11 = run(times, {ten, std::vector<float>(11, 0.1f)});
  const std::size_t at = m11.lines.size() - 5;
  EXPECT_EQ(m11.lines[at], "      1    " + values);
  EXPECT_EQ(m11.lines[at + 1], std::string(11, ' ') + " 0.550");
  EXPECT_EQ(m11.lines[at + 2].substr(0, 11), "      2    ");
}

TEST(FOODRANK, WholeReport) {
  const Out o = run({1, 2, 3}, kRows, "Cafeteria trial");
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  RODGERS' INDEX OF DIETARY PREFERENCE",
      "     (Program FOODRANK, Version 7.1)",
      "",
      rule,
      "",
      "   RODGERS' RELATIVE PREFERENCE INDICES   (Eq. 13.37)",
      "",
      "  ** " + padded("Cafeteria trial", 72),
      "",
      "   Species #  1   1.000",
      "   Species #  2   0.391",
      "   Species #  3   0.000",
      "",
      "",
      rule,
      "   RAW DATA :",
      "  Food Type #   Cumulative Proportions eaten ",
      std::string(17, ' ') + "in successive time periods",
      "",
      "      1     0.200 0.500 0.900",
      "      2     0.100 0.200 0.300",
      "      3     0.000 0.000 0.000",
      rule,
  };
  EXPECT_EQ(o.lines, expected);
}

}  // namespace
