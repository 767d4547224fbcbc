// JACKSPP through its shared library, as the jackknife window calls it.
//
// Expected values worked by hand from the jackknife formulas (S + k (Q - 1)/Q and
// ((Q - 1)/Q)(sum m^2 f_m - k^2/Q)) with the t values of the table; vegan's
// specpool()$jack1 gives the same estimates 4.5 and 6.6 (tools/oracles/richness_abundance.R).
#include "JACKSPP.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

constexpr float kUnset = -123.0f;  // what the caller left in the outputs

struct Jackknife {
  std::vector<float> x = std::vector<float>(250000, 0.0f);
  float st = kUnset, sd = kUnset, sdl = kUnset, sdu = kUnset, xnus = kUnset;
  std::vector<std::string> lines;

  float& at(int i, int j) { return x[static_cast<std::size_t>((i - 1) + 500 * (j - 1))]; }
};

// rows[i][j]: species i + 1 in quadrat j + 1.
Jackknife jackknife(const std::vector<std::vector<float>>& rows, std::int32_t lcl = 2,
                    const std::string& title = "Riverside quadrats") {
  Jackknife r;
  std::int32_t ns = static_cast<std::int32_t>(rows.size());
  std::int32_t nq = static_cast<std::int32_t>(rows[0].size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) r.at(static_cast<int>(i + 1), static_cast<int>(j + 1)) = rows[i][j];
  vdtest::Report report;
  JACKSPP(report.filez(), &nq, &ns, r.x.data(), &lcl, &r.st, &r.sd, &r.sdl, &r.sdu, &r.xnus, title.data(),
          vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  r.lines = report.lines();
  return r;
}

// Quadrats (3,0,1,0,2), (1,1,0,0,0), (0,2,0,0,4), (2,0,0,5,1), (0,0,0,0,3) of species 1..5,
// as species rows.
const std::vector<std::vector<float>> kFiveQuadrats = {
    {3, 1, 0, 2, 0}, {0, 1, 2, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 5, 0}, {2, 0, 4, 1, 3}};

TEST(Jackspp, TwoUniqueSpeciesInTwoQuadrats) {
  // Q = 4: species 1 in quadrats 1 and 2, species 2 in 3 only, species 3 in 4 only.
  // k = 2, S = 3 + 2 x 3/4 = 4.5, f_1 = 2, var = 0.75 (2 - 1) = 0.75, t(3) = 3.182.
  const Jackknife r = jackknife({{1, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
  EXPECT_EQ(r.xnus, 2.0f);
  EXPECT_NEAR(r.st, 4.5, 1e-6);
  EXPECT_NEAR(r.sd, 0.8660254, 1e-6);
  EXPECT_NEAR(r.sdl, 4.5 - 0.8660254 * 3.182, 2e-6);
  EXPECT_NEAR(r.sdu, 4.5 + 0.8660254 * 3.182, 2e-6);
  EXPECT_TRUE(vdtest::hasLine(r.lines, "   95 % Confidence Limits are " + rj("1.7", 10) + " to " + rj("7.3", 10) +
                                           "    (Equation 12.5)"));
}

TEST(Jackspp, FiveQuadratsAndARowOfZeros) {
  // k = 2 (species 3 and 4), S = 5 + 2 x 4/5 = 6.6, f_1 = 2, var = 0.8 (2 - 0.8) = 0.96,
  // t(4) = 2.776: limits 6.6 -+ 0.9797959 x 2.776.
  for (bool zeroRow : {false, true}) {
    auto rows = kFiveQuadrats;
    if (zeroRow) rows.insert(rows.begin() + 2, std::vector<float>(5, 0.0f));
    const Jackknife r = jackknife(rows);
    EXPECT_EQ(r.xnus, 2.0f) << zeroRow;
    EXPECT_NEAR(r.st, 6.6, 1e-6) << zeroRow;
    EXPECT_NEAR(r.sd, std::sqrt(0.96), 1e-6) << zeroRow;
    EXPECT_NEAR(r.sdl, 3.880087, 2e-6) << zeroRow;
    EXPECT_NEAR(r.sdu, 9.319913, 2e-6) << zeroRow;
    EXPECT_TRUE(vdtest::hasLine(r.lines, "   Observed Number of Species =     5")) << zeroRow;
  }
}

TEST(Jackspp, AllUniqueSpeciesInOneQuadrat) {
  // Q = 2, species 1 and 2 in quadrat 1 only: f_2 = 1, sum m^2 f_m = 4, var = 0.5 (4 - 2) = 1,
  // and one degree of freedom at 95 % is 12.707 in the table.
  const Jackknife r = jackknife({{4, 0}, {1, 0}, {2, 2}});
  EXPECT_EQ(r.xnus, 2.0f);
  EXPECT_NEAR(r.st, 4.0, 1e-6);
  EXPECT_NEAR(r.sd, 1.0, 1e-6);
  EXPECT_NEAR(r.sdl, 4.0 - 12.707, 2e-5);
  EXPECT_NEAR(r.sdu, 4.0 + 12.707, 2e-5);
}

TEST(Jackspp, NoUniqueSpeciesLeavesTheEstimatesAlone) {
  vdtest::NoticeRecorder notices;
  const Jackknife r = jackknife({{1, 1, 0}, {0, 3, 2}, {0, 0, 0}});
  EXPECT_EQ(r.xnus, 0.0f);
  EXPECT_EQ(r.st, kUnset);
  EXPECT_EQ(r.sd, kUnset);
  EXPECT_EQ(r.sdl, kUnset);
  EXPECT_EQ(r.sdu, kUnset);
  ASSERT_GE(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[r.lines.size() - 2], "   ** - NO UNIQUE SPECIES IN YOUR DATA - UNABLE TO ESTIMATE RICHNESS");
  EXPECT_EQ(r.lines.back(), "");
  EXPECT_TRUE(notices.notices().empty());
}

TEST(Jackspp, PresenceMarksComeBackInTheTable) {
  Jackknife r = jackknife({{0.5f, 250, 0.000001f, 0}, {0.0000011f, 0, 0, 7}});
  EXPECT_EQ(r.at(1, 1), 1.0f);
  EXPECT_EQ(r.at(1, 2), 1.0f);
  EXPECT_EQ(r.at(1, 3), 0.000001f);  // at the threshold: absent, left as it was
  EXPECT_EQ(r.at(1, 4), 0.0f);
  EXPECT_EQ(r.at(2, 1), 1.0f);
  EXPECT_EQ(r.at(2, 4), 1.0f);
  EXPECT_EQ(r.xnus, 0.0f);  // both species in two quadrats
}

TEST(Jackspp, CodesOutsideOneToThreeGiveNinetyPerCent) {
  for (std::int32_t code : {0, 4, -1}) {
    const Jackknife r = jackknife({{1, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, code);
    EXPECT_NEAR(r.sdu, 4.5 + 0.8660254 * 2.353, 2e-6) << code;
    EXPECT_TRUE(vdtest::hasLine(r.lines, "   90 % Confidence Limits are " + rj("2.5", 10) + " to " + rj("6.5", 10) +
                                             "    (Equation 12.5)"))
        << code;
  }
}

TEST(Jackspp, SizesBeyondTheTableAreHeldToIt) {
  Jackknife r;
  r.at(1, 1) = 1;
  r.at(2, 2) = 1;
  r.at(500, 500) = 1;
  std::int32_t nq = 900, ns = 1000, lcl = 2;
  vdtest::Report report;
  const std::string title = "Big";
  JACKSPP(report.filez(), &nq, &ns, r.x.data(), &lcl, &r.st, &r.sd, &r.sdl, &r.sdu, &r.xnus, title.data(),
          vdtest::Report::kPathLength, 3);
  EXPECT_EQ(r.xnus, 3.0f);
  EXPECT_NEAR(r.st, 3.0 + 3.0 * 499.0 / 500.0, 1e-5);
  EXPECT_TRUE(report.contains("   Observed Number of Species =     3"));
}

TEST(Jackspp, WholeReport) {
  // Twelve quadrats (the echo continues on a second line), 90 %: k = 2, S = 3 + 2 x 11/12,
  // var = (11/12)(2 - 4/12) = 55/36, t(11) = 1.796.
  vdtest::NoticeRecorder notices;
  const Jackknife r = jackknife({{2, 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3},
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
                                 {0, 0, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                1, "Gravel bars 2021");
  const double sd = std::sqrt(55.0 / 36.0);
  EXPECT_NEAR(r.sd, sd, 1e-6);
  EXPECT_NEAR(r.sdl, 3.0 + 22.0 / 12.0 - 1.796 * sd, 2e-6);
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  ESTIMATION OF SPECIES RICHNESS FROM QUADRAT SAMPLES",
      "   JACKKNIFE METHOD",
      "    (Program JACKSPP, Version 7.1)",
      "",
      rule,
      std::string(40, ' ') + "Quadrat #",
      std::string(19, ' ') + "1     2     3  ..............",
      "",
      "  Species #  1   2.0   5.0   0.0   0.0   1.0   0.0   0.0   0.0   0.0   0.0",
      std::string(14, ' ') + "   0.0   3.0",
      "  Species #  2   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0",
      std::string(14, ' ') + "   0.0   7.0",
      "  Species #  3   0.0   0.0   0.5   0.0   0.0   0.0   0.0   0.0   0.0   0.0",
      std::string(14, ' ') + "   0.0   0.0",
      rule,
      "",
      "  ** " + padded("Gravel bars 2021", 72) + "**",
      "",
      "   Observed Number of Species =     3",
      "   Estimated Species Richness =" + rj("4.8", 10) + "    (Equation 12.3)",
      "   Standard Deviation of Species Richness =" + rj("1.24", 12) + "   (from Eq.12.4)",
      "   90 % Confidence Limits are " + rj("2.6", 10) + " to " + rj("7.1", 10) + "    (Equation 12.5)",
      "   (No. of Unique Species =  2.)",
      "",
      rule,
  };
  EXPECT_EQ(r.lines, expected);
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
