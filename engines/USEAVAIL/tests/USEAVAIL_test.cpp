// USEAVAIL through its shared library, as the resource selection window calls it.
//
// Expected values from tools/oracles/niche_preference.R (base R): the selection indices,
// G, the limits with the tabled Bonferroni deviates (z_2 = 2.2418, z_3 = 2.3944, z_100 =
// 3.4809), and the probabilities of the cube-root normal approximation the engines use
// (9.46E-6 and 0.01416; R's pchisq gives 4.11E-6 and 0.01426, which the method does not).
#include "USEAVAIL.h"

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

// One call's arguments and results. Each array has the 100 elements the engine clears, whatever NF
// is, and the braces zero the inputs, so categories a test does not set reach the engine as 0.
struct Call {
  std::array<double, 100> xm{}, p{}, u{}, uo{}, w{}, b{}, cll{}, clu{}, sew{}, clwl{}, clwu{};
  float chi2 = 0, p23 = 0, zbon = 0;
  std::int32_t ndf = 0;
  std::vector<std::string> lines;
};

// Design 1 takes the amounts available in `avail`, design 2 the counts of available units.
std::unique_ptr<Call> run(std::int32_t itype, const std::vector<double>& avail, const std::vector<double>& used,
                          const std::vector<std::string>& names = {}, const std::string& title = "Elk winter range") {
  auto c = std::make_unique<Call>();
  // Outputs start at -1, a value these tests never expect, so a 0 found beyond NF shows that the
  // engine cleared the element itself.
  for (auto* a : {&c->uo, &c->w, &c->b, &c->cll, &c->clu, &c->sew, &c->clwl, &c->clwu}) a->fill(-1.0);
  // The design decides which input the engine reads: P for design 1, XM for design 2. The other
  // array stays at zero.
  for (std::size_t i = 0; i < avail.size(); ++i) (itype == 1 ? c->p : c->xm)[i] = avail[i];
  for (std::size_t i = 0; i < used.size(); ++i) c->u[i] = used[i];
  // The names form one block without terminators: name i starts at character 24 i, so the second
  // starts at 24. Each replacement must be exactly 24 characters long or later names would shift.
  std::string habit(100 * 24, ' ');
  for (std::size_t i = 0; i < names.size(); ++i) habit.replace(i * 24, 24, padded(names[i], 24));
  // The category count comes from `used` alone, so `avail` needs the same length; a shorter one
  // leaves categories with nothing available.
  std::int32_t nf = static_cast<std::int32_t>(used.size());
  vdtest::Report report;
  // The last three arguments are lengths passed by value: the path, one category name (not the
  // whole block) and the title.
  USEAVAIL(report.filez(), &itype, &nf, habit.data(), c->xm.data(), c->p.data(), c->u.data(), c->uo.data(),
           c->w.data(), c->b.data(), &c->chi2, &c->ndf, &c->p23, &c->zbon, c->cll.data(), c->clu.data(), c->sew.data(),
           c->clwl.data(), c->clwu.data(), title.data(), vdtest::Report::kPathLength, 24,
           static_cast<std::int32_t>(title.size()));
  // The report object is local to this function, so its lines are taken into the result before it
  // goes out of scope.
  c->lines = report.lines();
  return c;
}

// Expected results of one category. The tables fill it by position, so the order of the fields
// must stay as it is.
struct Row {
  double o, w, b, cll, clu, sew, clwl, clwu;
};

// Checks the categories given in `rows`, then the unused rest of the arrays. The tolerance of 1e-6
// suits expected values written to six decimals.
void expectRows(const Call& c, const std::vector<Row>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    EXPECT_NEAR(c.uo[i], r.o, 1e-6) << i;
    EXPECT_NEAR(c.w[i], r.w, 1e-6) << i;
    EXPECT_NEAR(c.b[i], r.b, 1e-6) << i;
    EXPECT_NEAR(c.cll[i], r.cll, 1e-6) << i;
    EXPECT_NEAR(c.clu[i], r.clu, 1e-6) << i;
    EXPECT_NEAR(c.sew[i], r.sew, 1e-6) << i;
    EXPECT_NEAR(c.clwl[i], r.clwl, 1e-6) << i;
    EXPECT_NEAR(c.clwu[i], r.clwu, 1e-6) << i;
  }
  // Beyond NF the first and the last of the output arrays the engine clears must hold exact zeros
  // in place of the -1 filled in by run().
  for (std::size_t i = rows.size(); i < 100; ++i) {
    EXPECT_EQ(c.uo[i], 0.0) << i;
    EXPECT_EQ(c.clwu[i], 0.0) << i;
  }
}

// Third category by hand: w = 0.4 / 0.2 = 2 and B = 2 / (1 + 0.6 + 2) = 0.5556. The standard error
// is sqrt(0.4 * 0.6 / (0.2 * 0.2 * 100)) = 0.2449, and 2 - 2.3944 * 0.2449 gives the lower limit
// 1.4135.
TEST(USEAVAIL, KnownProportions) {
  const auto c = run(1, {0.3, 0.5, 0.2}, {30, 30, 40});
  expectRows(*c, {{0.3, 1.0, 0.277778, 0.190275, 0.409725, 0.152753, 0.634249, 1.365751},
                  {0.3, 0.6, 0.166667, 0.190275, 0.409725, 0.091652, 0.380550, 0.819450},
                  {0.4, 2.0, 0.555556, 0.282699, 0.517301, 0.244949, 1.413494, 2.586506}});
  // G = 2 (30 ln 1 + 30 ln 0.6 + 40 ln 2) = 24.802, from expected counts of 30, 50 and 20.
  EXPECT_NEAR(c->chi2, 24.80224, 2e-4);
  EXPECT_EQ(c->ndf, 2);
  EXPECT_NEAR(c->p23, 9.4649e-6, 1e-9);
  EXPECT_FLOAT_EQ(c->zbon, 0.05f / 3);
  EXPECT_NEAR(c->p[1], 0.5, 1e-7);  // returned as proportions
  // Amounts on any scale give the same.
  const auto scaled = run(1, {300, 500, 200}, {30, 30, 40});
  // Dividing by the total of 1000 gives back 0.3, 0.5 and 0.2, so the unit of the amounts drops
  // out.
  EXPECT_NEAR(scaled->w[2], 2.0, 1e-6);
  EXPECT_NEAR(scaled->chi2, 24.80224, 2e-4);
}

// First category by hand: w = 0.3 / 0.2 = 1.5, with standard error 1.5 sqrt(1/30 - 1/100 + 1/20 -
// 1/100) = 0.3775. It is larger than in design 1 partly because the availability counts add their
// own sampling error.
TEST(USEAVAIL, SampledProportions) {
  const auto c = run(2, {20, 50, 30}, {30, 30, 40});
  expectRows(*c, {{0.3, 1.5, 0.436893, 0.190275, 0.409725, 0.377492, 0.596134, 2.403866},
                  {0.3, 0.6, 0.174757, 0.190275, 0.409725, 0.109545, 0.337707, 0.862293},
                  {0.4, 1.333333, 0.388350, 0.282699, 0.517301, 0.261052, 0.708270, 1.958396}});
  // Here G covers both samples. The first category has 30 + 20 = 50 units, so 25 are expected in
  // each sample of 100, and it adds 30 ln(30/25) + 20 ln(20/25) to the sum that is then doubled.
  EXPECT_NEAR(c->chi2, 8.500453, 1e-4);
  EXPECT_NEAR(c->p23, 0.0141595, 1e-6);
  const double share[3] = {0.2, 0.5, 0.3};
  // P went in as zeros, so these shares can only have been worked out from XM.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(c->p[i], share[i], 1e-7);
  // XM must keep its counts: the standard error and the report read them after the proportions are
  // formed.
  EXPECT_EQ(c->xm[0], 20.0);
}

TEST(USEAVAIL, BonferroniDeviateOfTheTable) {
  // The upper limit is 0.3 + 2.2418 sqrt(0.3 * 0.7 / 100) = 0.4027.
  const auto two = run(1, {1, 1}, {30, 70});
  EXPECT_NEAR(two->clu[0], 0.402732, 1e-6);  // z_2 = 2.2418
  EXPECT_EQ(two->ndf, 1);
  EXPECT_TRUE(vdtest::hasLine(two->lines, "    (Alpha corrected to 0.0250)"));
  // The largest category count the engine accepts, so index 99 is the last element of the arrays.
  // Its upper limit is 0.01 + 3.4809 sqrt(0.01 * 0.99 / 100) = 0.0446.
  const auto hundred = run(1, std::vector<double>(100, 1.0), std::vector<double>(100, 1.0));
  EXPECT_NEAR(hundred->clu[99], 0.0446345, 1e-6);  // z_100 = 3.4809
  EXPECT_NEAR(hundred->zbon, 0.0005, 1e-9);
  EXPECT_TRUE(vdtest::hasLine(hundred->lines, "    (Alpha corrected to 0.0005)"));
  // Use proportional to availability: no selection at all.
  EXPECT_NEAR(hundred->w[50], 1.0, 1e-6);
  EXPECT_NEAR(hundred->b[50], 0.01, 1e-8);
  EXPECT_NEAR(hundred->chi2, 0.0, 1e-4);
}

TEST(USEAVAIL, ZeroUseAndZeroAvailability) {
  // The engine widens a 32-bit constant to 64 bits. The exact comparisons below need the same
  // conversion, since a plain 1.0e-14 is a slightly different number.
  const double tiny = static_cast<double>(1.0e-14f);
  // A category never used: its proportion used, indices, limits and standard error are
  // exactly 0, and it adds nothing to G.
  const auto unused = run(1, {1, 1, 1}, {0, 50, 50});
  EXPECT_EQ(unused->u[0], 0.0);
  for (double v : {unused->uo[0], unused->w[0], unused->b[0], unused->cll[0], unused->clu[0], unused->sew[0],
                   unused->clwl[0], unused->clwu[0]})
    EXPECT_EQ(v, 0.0);
  // Only the two used categories contribute: 2 (50 ln 1.5 + 50 ln 1.5) = 81.093.
  EXPECT_NEAR(unused->chi2, 81.09302, 1e-3);
  // The unused category still counts in the correction: 0.5 + 2.3944 * 0.05 = 0.61972 uses the
  // deviate for three categories, not two.
  EXPECT_NEAR(unused->clu[1], 0.61972, 1e-6);
  EXPECT_TRUE(vdtest::hasLine(unused->lines, "0.3333        0.      0.0000      0.0000      0.0000"));

  // A category with nothing available is taken to have 1E-14 of it: w is huge.
  const auto absent = run(1, {0, 1, 1}, {10, 20, 30});
  EXPECT_EQ(absent->p[0], tiny);
  // w itself is about 1.7E13, so it is multiplied back to the proportion used, 10 / 60, where an
  // absolute tolerance makes sense.
  EXPECT_NEAR(absent->w[0] * tiny, 1.0 / 6.0, 1e-9);

  // Design 2: a category missing from the availability sample has an infinite standard
  // error of w, printed as infinity.
  vdtest::NoticeRecorder notices;
  const auto missing = run(2, {0, 50, 50}, {10, 20, 30}, {"Burn", "Meadow", "Pines"});
  EXPECT_EQ(missing->p[0], tiny);
  // 1 / XM divides by zero and gives infinity, which carries into both limits of w; the lower one
  // becomes minus infinity and is then raised to 0.
  EXPECT_TRUE(std::isinf(missing->sew[0]));
  EXPECT_TRUE(std::isinf(missing->clwu[0]));
  EXPECT_EQ(missing->clwl[0], 0.0);
  EXPECT_NEAR(missing->sew[1], 0.138778, 1e-6);
  // The zero availability count adds nothing to G, but the 10 uses of that category still do,
  // against an expected 10 * 60 / 160 = 3.75.
  EXPECT_NEAR(missing->chi2, 22.09238, 1e-3);
  // Four lines follow the three category rows (a blank, two of footnote and the rule), so the
  // first row is seventh from the end.
  EXPECT_EQ(missing->lines[missing->lines.size() - 7].substr(0, 26), "  " + padded("Burn", 24));
  EXPECT_NE(missing->lines[missing->lines.size() - 7].find("Inf"), std::string::npos);

  // Design 2, a category never used: the standard error of w is 0 as well (w sqrt(1/u) goes
  // to 0 with u), and the others are as with a count of 1E-14 before.
  const auto unusedSampled = run(2, {20, 50, 30}, {0, 20, 30});
  for (double v : {unusedSampled->uo[0], unusedSampled->w[0], unusedSampled->sew[0], unusedSampled->clwu[0]})
    EXPECT_EQ(v, 0.0);
  EXPECT_NEAR(unusedSampled->uo[1], 0.4, 1e-12);

  // Nothing available at all: undefined values, the run completes.
  const auto empty = run(1, {0, 0, 0}, {5, 5, 5});
  // 0 / 0 is not a number and fails the test for a proportion of 0 or less, so the 1E-14
  // replacement does not step in.
  EXPECT_TRUE(std::isnan(empty->w[0]));
  EXPECT_EQ(empty->lines.back(), "  " + std::string(68, '='));
  // Covers the runs made since the recorder was created: infinite and undefined results must raise
  // no notice.
  EXPECT_TRUE(notices.notices().empty());
}

// The third name has 21 characters, so it is cut in the 20-character column of design 2 but whole
// in the 24-character ones.
const std::vector<std::string> kNames = {"Grassland", "Open woodland", "Riverside reed margin"};

// The limits section has the same layout in both designs; only the corrected alpha, the rows and
// the equation number vary.
std::vector<std::string> limitsPart(const std::string& zbon, const std::vector<std::string>& rows,
                                    const std::string& equation) {
  const std::string rule = "  " + std::string(68, '=');
  std::vector<std::string> lines = {
      rule,
      "  95 % CONFIDENCE LIMITS WITH BONFERRONI CORRECTION",
      "    (Alpha corrected to " + zbon + ")",
      "",
      "   Category" + std::string(15, ' ') + "Sample Proportion" + std::string(8, ' ') + "Selection Index (w)",
      std::string(28, ' ') + "Lower     Upper   Standard Error   Lower    Upper",
      std::string(28, ' ') + "95%CL     95%CL   " + std::string(14, ' ') + "   95%CL    95%CL",
      "",
  };
  lines.insert(lines.end(), rows.begin(), rows.end());
  lines.insert(lines.end(), {"", "   * Standard Error of w estimated from Equation " + equation + ", ",
                             "      on the assumption that selection may occur. *", rule});
  return lines;
}

// The widths repeat the engine's row format: A24, F7.4, F10.4, two blanks, then three fields of
// 11.
std::string limitsRow(const std::string& name, const char* cll, const char* clu, const char* sew, const char* clwl,
                      const char* clwu) {
  return "  " + padded(name, 24) + rj(cll, 7) + rj(clu, 10) + "  " + rj(sew, 11) + rj(clwl, 11) + rj(clwu, 11);
}

TEST(USEAVAILReport, WholeReportOfDesign1) {
  const auto c = run(1, {0.3, 0.5, 0.2}, {30, 30, 40}, kNames, "Elk winter range");
  const std::string rule = "  " + std::string(68, '=');
  // The proportion available needs no padding, as 0.3000 fills its six-character field.
  auto row = [](const std::string& name, const char* p, const char* u, const char* o, const char* w, const char* b) {
    return " " + padded(name, 24) + p + rj(u, 10) + rj(o, 12) + rj(w, 12) + rj(b, 12);
  };
  std::vector<std::string> expected = {
      rule,
      "  INDICES OF PREFERENCE FOR HABITATS OR FOODS",
      "     (Program USEAVAIL, Version 7.2)",
      "",
      rule,
      "",
      "   SELECTION INDICES - Design 1, Known Proportions   (Eq. 4.10)",
      "",
      "  ** " + padded("Elk winter range", 72) + "**",
      "",
      "  Category" + std::string(15, ' ') + "Population   Sample   Sample    Selection  Standardized",
      std::string(25, ' ') + "Proportion   Count    Proportion  Index (w)    Index",
      std::string(25, ' ') + "Available    Used     Used",
      "",
      row("Grassland", "0.3000", "30.", "0.3000", "1.0000", "0.2778"),
      row("Open woodland", "0.5000", "30.", "0.3000", "0.6000", "0.1667"),
      row("Riverside reed margin", "0.2000", "40.", "0.4000", "2.0000", "0.5556"),
      "",
      "",
      rule,
      "",
      "  TEST OF NULL HYPOTHESIS OF RANDOM SELECTIVITY",
      "    CHI-SQUARED LOG LIKELIHOOD STATISTIC = " + rj("24.802", 12),
      "    Degrees of Freedom =    2  Probability =  0.0000",
      "",
  };
  const auto limits = limitsPart("0.0167",
                                 {limitsRow("Grassland", "0.1903", "0.4097", "0.1528", "0.6342", "1.3658"),
                                  limitsRow("Open woodland", "0.1903", "0.4097", "0.0917", "0.3805", "0.8195"),
                                  limitsRow("Riverside reed margin", "0.2827", "0.5173", "0.2449", "1.4135", "2.5865")},
                                 "4.14");
  expected.insert(expected.end(), limits.begin(), limits.end());
  // Compares the whole list, so a missing blank line or a shifted column fails as surely as a
  // wrong number.
  EXPECT_EQ(c->lines, expected);
}

TEST(USEAVAILReport, WholeReportOfDesign2) {
  const auto c = run(2, {20, 50, 30}, {30, 30, 40}, kNames, "Elk winter range");
  const std::string rule = "  " + std::string(68, '=');
  // Names cut to 20 characters; the first column is the share of the availability sample.
  auto row = [](const std::string& name, const char* share, const char* p, const char* u, const char* o, const char* w,
                const char* b) {
    return " " + padded(name, 20) + share + rj(p, 8) + rj(u, 9) + rj(o, 11) + rj(w, 10) + rj(b, 10);
  };
  std::vector<std::string> expected = {
      rule,
      "  INDICES OF PREFERENCE FOR HABITATS OR FOODS",
      "     (Program USEAVAIL, Version 7.2)",
      "",
      rule,
      "",
      "   SELECTION INDICES - Design 1, Sampled Proportions   (Eq. 4.10)",
      "",
      "  ** " + padded("Elk winter range", 72) + "**",
      "",
      " Category" + std::string(12, ' ') + "Sample  Population  Sample  Sample  Selection  Standardized",
      std::string(22, ' ') + "Prop.  Proportion  Count   Prop.   Index (w)   Index",
      std::string(21, ' ') + "Avail.  Available   Used    Used",
      "",
      row("Grassland", "0.2000", "0.2000", "30.", "0.3000", "1.5000", "0.4369"),
      row("Open woodland", "0.5000", "0.5000", "30.", "0.3000", "0.6000", "0.1748"),
      row("Riverside reed margi", "0.3000", "0.3000", "40.", "0.4000", "1.3333", "0.3883"),
      "",
      "",
      rule,
      "",
      "  TEST OF NULL HYPOTHESIS OF RANDOM SELECTIVITY",
      "    CHI-SQUARED LOG LIKELIHOOD STATISTIC = " + rj("8.500", 12),
      "    Degrees of Freedom =    2  Probability =  0.0142",
      "",
  };
  // The limits of the proportion used equal those of design 1, since they depend only on the
  // counts used; the columns for w differ.
  const auto limits = limitsPart("0.0167",
                                 {limitsRow("Grassland", "0.1903", "0.4097", "0.3775", "0.5961", "2.4039"),
                                  limitsRow("Open woodland", "0.1903", "0.4097", "0.1095", "0.3377", "0.8623"),
                                  limitsRow("Riverside reed margin", "0.2827", "0.5173", "0.2611", "0.7083", "1.9584")},
                                 "4.23");
  expected.insert(expected.end(), limits.begin(), limits.end());
  EXPECT_EQ(c->lines, expected);
}

}  // namespace
