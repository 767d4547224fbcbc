// SUBSAMSP through its shared library, as the rarefaction window calls it.
//
// Expected values from vegan's rarefy(x, n, se = TRUE), the variance being se^2
// (tools/oracles/richness_abundance.R); small cases worked by hand: a sample of
// singletons keeps exactly n species in n individuals, and one species is always 1.
#include "SUBSAMSP.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

struct Rarefied {
  std::array<std::int32_t, 550> nn{};
  std::array<std::int32_t, 550> ints{};
  std::array<float, 550> sm2{}, var2{}, sd2{};
  std::vector<std::string> lines;
};

// N and S default to the sum and the number of the counts.
Rarefied rarefy(const std::vector<std::int32_t>& counts, const std::vector<std::int32_t>& sizes,
                std::optional<float> givenN = {}, std::optional<float> givenS = {},
                const std::string& title = "Pitfall traps") {
  Rarefied r;
  std::int64_t total = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    r.nn[i] = counts[i];
    total += counts[i];
  }
  for (std::size_t k = 0; k < sizes.size(); ++k) r.ints[k] = sizes[k];
  r.sm2.fill(-1.0f);
  r.var2.fill(-1.0f);
  r.sd2.fill(-1.0f);
  float zn = givenN.value_or(static_cast<float>(total));
  float zns = givenS.value_or(static_cast<float>(counts.size()));
  const auto given = r.ints;
  vdtest::Report report;
  SUBSAMSP(report.filez(), &zn, &zns, r.nn.data(), r.ints.data(), r.sm2.data(), r.var2.data(), r.sd2.data(),
           title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  EXPECT_EQ(r.ints, given);
  r.lines = report.lines();
  return r;
}

struct Expected {
  std::int32_t n;
  double e, var;
};

void expectRarefaction(const Rarefied& r, const std::vector<Expected>& rows) {
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Expected& x = rows[k];
    EXPECT_NEAR(r.sm2[k], x.e, 1e-5 * x.e) << "n = " << x.n;
    EXPECT_NEAR(r.var2[k], x.var, 1e-5 * x.var + 1e-7) << "n = " << x.n;
    EXPECT_NEAR(r.sd2[k], std::sqrt(x.var), 1e-5 * std::sqrt(x.var) + 1e-4) << "n = " << x.n;
  }
  for (std::size_t k = rows.size(); k < 550; ++k) {
    ASSERT_EQ(r.sm2[k], 0.0f) << k;
    ASSERT_EQ(r.var2[k], 0.0f) << k;
    ASSERT_EQ(r.sd2[k], 0.0f) << k;
  }
}

TEST(Subsamsp, AgainstVeganRarefy) {
  // The counts in any order; n = 44 is N - 1 and n = 45 is N.
  const Rarefied r = rarefy({1, 20, 3, 1, 10, 2, 6, 1, 1}, {5, 10, 20, 30, 44, 45});
  expectRarefaction(r, {{5, 3.1798529825, 0.7072529404},
                        {10, 4.568787299, 1.049557710},
                        {20, 6.289893612, 1.168084103},
                        {30, 7.5279258020, 0.9137311576},
                        {44, 8.91111111111, 0.08098765432},
                        {45, 9.0, 0.0}});
  const std::array<std::int32_t, 9> sorted = {20, 10, 6, 3, 2, 1, 1, 1, 1};
  for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(r.nn[i], sorted[i]);
  EXPECT_EQ(r.nn[9], 0);
}

TEST(Subsamsp, SpeciesThatCannotBeAbsentStillCountInTheVariance) {
  // N = 10, (5, 5), n = 5: each species is absent only from the other's five individuals.
  expectRarefaction(rarefy({5, 5}, {5}), {{5, 1.992063492063, 0.007873519778}});
  expectRarefaction(rarefy({10, 5, 3, 1, 1}, {19}), {{19, 4.9, 0.09}});
  expectRarefaction(rarefy({4, 4, 2}, {3}), {{3, 2.2, 0.2933333333}});
}

TEST(Subsamsp, OneSpeciesIsAlwaysOne) {
  expectRarefaction(rarefy({37}, {2, 10, 36, 37}), {{2, 1, 0}, {10, 1, 0}, {36, 1, 0}, {37, 1, 0}});
}

TEST(Subsamsp, TheListEndsAtTheFirstSizeBelowOne) {
  const Rarefied none = rarefy({4, 4, 2}, {0, 3, 5});
  expectRarefaction(none, {});
  EXPECT_EQ(none.lines.back(), "  " + std::string(68, '='));
  EXPECT_FALSE(vdtest::hasLine(none.lines, "       3 "));
  expectRarefaction(rarefy({4, 4, 2}, {3, -1, 5}), {{3, 2.2, 0.2933333333}});
}

TEST(Subsamsp, FiveHundredFiftySizesOfASampleOfSingletons) {
  // 550 species of one individual each: n individuals are n species, with no variance.
  // Sizes 1..550 (the window sends 2 or more; 1 is one species too).
  std::vector<std::int32_t> counts(550, 1), sizes(550);
  for (int k = 0; k < 550; ++k) sizes[static_cast<std::size_t>(k)] = k + 1;
  const Rarefied r = rarefy(counts, sizes);
  for (int k = 0; k < 550; ++k) {
    ASSERT_NEAR(r.sm2[static_cast<std::size_t>(k)], k + 1, 0.01) << k;
    // The variance is a sum of 151,525 terms that cancel: with 32-bit probabilities and
    // sums it was off by a few tenths, which the report printed as the variance.
    ASSERT_NEAR(r.var2[static_cast<std::size_t>(k)], 0.0, 1e-6) << k;
  }
  // Headings, 550 result lines and the closing rule.
  ASSERT_GT(r.lines.size(), 552u);
  EXPECT_EQ(r.lines[r.lines.size() - 552], "");
  EXPECT_EQ(r.lines[r.lines.size() - 551].substr(0, 11), "  " + rj("1", 8) + " ");
  EXPECT_EQ(r.lines[r.lines.size() - 2], "  " + rj("550", 8) + " " + rj("550.0000", 15) + rj("0.0000", 15) + rj("0.0000", 15));
}

TEST(Subsamsp, TotalsOutsideTheTableAreRefusedInTheReport) {
  vdtest::NoticeRecorder notices;
  for (float zn : {0.0f, -5.0f, 2600001.0f, 3.0e9f}) {
    const Rarefied r = rarefy({4, 4, 2}, {3}, zn);
    expectRarefaction(r, {});
    EXPECT_TRUE(vdtest::hasLine(r.lines, "  Total No. Indiv. must be from 1 to 2,600,000 - no estimates computed.")) << zn;
  }
  EXPECT_TRUE(notices.notices().empty());
}

TEST(Subsamsp, CountsThatDoNotAddUpStayWithinTheTable) {
  // The window refuses these; the engine must still stay within its table: a species of
  // more individuals than N, a negative count, a size above N.
  const Rarefied r = rarefy({30, -4, 2}, {3, 40}, 10.0f);
  EXPECT_TRUE(std::isfinite(r.sm2[0]));
  EXPECT_EQ(r.sm2[1], 3.0f);  // nothing can be drawn: every species stays
  EXPECT_EQ(r.var2[1], 0.0f);
  const Rarefied many = rarefy({4, 4, 2}, {3}, 10.0f, 5000.0f);  // S held to 550
  EXPECT_TRUE(vdtest::hasLine(many.lines, "  Total No. of Species in sample =  550"));
}

TEST(Subsamsp, WholeReport) {
  vdtest::NoticeRecorder notices;
  const Rarefied r = rarefy({2, 4, 4}, {3, 10}, {}, {}, "  Heath plots 1990");
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  RAREFACTION METHOD OF SPECIES RICHNESS ESTIMATION",
      "     (Program SUBSAMSP, Version 7.2)",
      "",
      rule,
      "",
      "  ** " + padded("Heath plots 1990", 72) + "**",
      "",
      "",
      "  Total No. Indiv. in sample =      10",
      "  Total No. of Species in sample =    3",
      "",
      "  No. Indiv. in each Species in descending order",
      "",
      "  " + rj("4", 9) + rj("4", 9) + rj("2", 9),
      rule,
      "",
      "  NO. OF        EXPECTED NO.   VARIANCE     STANDARD",
      "  INDIVIDUALS   OF SPECIES     (Eq. 12.2)   DEVIATION",
      std::string(16, ' ') + "(Eq. 12.1)" + std::string(15, ' '),
      "",
      "  " + rj("3", 8) + " " + rj("2.2000", 15) + rj("0.2933", 15) + rj("0.5416", 15),
      "  " + rj("10", 8) + " " + rj("3.0000", 15) + rj("0.0000", 15) + rj("0.0000", 15),
      rule,
  };
  EXPECT_EQ(r.lines, expected);
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
