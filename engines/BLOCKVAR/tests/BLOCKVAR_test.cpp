// BLOCKVAR through its shared library. TTLQV values worked out by hand and in R (block
// sums by cumsum, the mean of (right - left)^2 / (2b) over the positions); for the long
// transect the 32-bit running sum in position order was followed by hand as well.
// The R script tools/oracles/pattern_engines.R recomputes these values.
#include "BLOCKVAR.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

using vdtest::rj;

constexpr float kJunk = -55.0f;

struct TransectRun {
  vdtest::Report report;
  std::int32_t nq = 0, nm = 0;
  std::vector<float> ac = std::vector<float>(4000, 0.0f);
  std::vector<float> d1a = std::vector<float>(2000, kJunk);
  std::vector<float> s2a = std::vector<float>(2000, kJunk);

  TransectRun(const std::vector<float>& counts, std::int32_t blocks)
      : nq(static_cast<std::int32_t>(counts.size())), nm(blocks) {
    std::copy(counts.begin(), counts.end(), ac.begin());
  }
  void call(const std::string& title = "Transect A") {
    BLOCKVAR(report.filez(), &nq, &nm, ac.data(), d1a.data(), s2a.data(), title.data(), vdtest::Report::kPathLength,
             static_cast<std::int32_t>(title.size()));
  }
};

std::vector<float> repeated(const std::vector<float>& pattern, int times) {
  std::vector<float> v;
  for (int i = 0; i < times; ++i) v.insert(v.end(), pattern.begin(), pattern.end());
  return v;
}

TEST(Blockvar, ReportAsText) {
  TransectRun r({1, 0, 2, 3, 0, 1, 4, 2, 0, 1}, 4);
  r.call("  Transect A");
  const std::string rule = std::string(68, '=');
  std::vector<std::string> expected = {
      "  PROGRAM BLOCKVAR to compute a spatial pattern analysis by",
      "   blocked-quadrat variances for Hill's two-term local ",
      "   quadrat variance (TTLQV) method.",
      "    (Version 7.1)",
      "",
      "  Abundance data used in this program must be from counts in",
      "   adjacent quadrats along a belt transect.",
      "  " + rule,
      "   * " + vdtest::padded("Transect A", 72),
      "   Listing of raw data: (across rows)",
      "   " + rule,
      "       1.0    0.0    2.0    3.0    0.0    1.0    4.0    2.0    0.0    1.0",
      "   " + rule,
      "",
      "     BLOCKED QUADRAT VARIANCES OF HILL (TTLQV)",
      "",
      "     * " + vdtest::padded("Transect A", 72),
      "     BLOCK-SIZE     D.F.     VARIANCE ",
      "   " + std::string(50, '-'),
      "",
  };
  // Block size 1: nine neighbour differences; 2 to 4 by hand the same way.
  const char* rows[][3] = {{"1", "9.", "1.8889"}, {"2", "7.", "3.4286"}, {"3", "5.", "0.4333"}, {"4", "3.", "0.2500"}};
  for (const auto& row : rows) expected.push_back("     " + rj(row[0], 6) + "  " + rj(row[1], 9) + "  " + rj(row[2], 12));
  expected.push_back("  " + rule);
  EXPECT_EQ(r.report.lines(), expected);
}

TEST(Blockvar, TwoTermLocalQuadratVariances) {
  struct Case {
    const char* name;
    std::vector<float> counts;
    std::vector<double> pairs, ttlqv;
  };
  std::vector<float> rising;
  for (int i = 1; i <= 12; ++i) rising.push_back(static_cast<float>(i));
  const Case cases[] = {
      {"worked_transect", {1, 0, 2, 3, 0, 1, 4, 2, 0, 1}, {9, 7, 5, 3}, {17.0 / 9, 24.0 / 7, 1.3 / 3, 0.25}},
      // Counts 1 to 12: the right block exceeds the left by b^2, so TTLQV = b^3 / 2.
      {"rising", rising, {11, 9, 7, 5, 3, 1}, {0.5, 4, 13.5, 32, 62.5, 108}},
      // Patches of two: 0 0 5 5 repeated. R: 5.833333, 13.461538, 1.893939, 0, 1.071429, 5.
      {"patches", repeated({0, 0, 5, 5}, 4), {15, 13, 11, 9, 7, 5}, {5.833333, 13.461538, 1.893939, 0, 1.071429, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransectRun r(c.counts, static_cast<std::int32_t>(c.pairs.size()));
    r.call();
    for (std::size_t b = 0; b < c.pairs.size(); ++b) {
      EXPECT_EQ(r.d1a[b], c.pairs[b]) << "block size " << b + 1;
      EXPECT_NEAR(r.s2a[b], c.ttlqv[b], 2e-6 * c.ttlqv[b] + 1e-6) << "block size " << b + 1;
    }
    // Both arrays are cleared in full: nothing is left above NM.
    for (std::size_t b = c.pairs.size(); b < 2000; ++b) {
      ASSERT_EQ(r.d1a[b], 0.0f) << b;
      ASSERT_EQ(r.s2a[b], 0.0f) << b;
    }
  }
}

TEST(Blockvar, BlockSizeWithoutACompletePairGivesZeros) {
  // Ten quadrats, blocks up to 6: sizes 5 has one pair, 6 none.
  TransectRun r({1, 0, 2, 3, 0, 1, 4, 2, 0, 1}, 6);
  r.call();
  EXPECT_EQ(r.d1a[4], 1.0f);
  EXPECT_NEAR(r.s2a[4], 4.0 / 10.0, 1e-7);  // (8 - 6)^2 / 10
  EXPECT_EQ(r.d1a[5], 0.0f);
  EXPECT_EQ(r.s2a[5], 0.0f);
  EXPECT_TRUE(r.report.contains("     " + rj("6", 6) + "  " + rj("0.", 9) + "  " + rj("0.0000", 12)));
}

TEST(Blockvar, SmallestBlockSizesAsked) {
  struct Case {
    std::int32_t nm;
    std::size_t rows;
  };
  for (const Case c : {Case{1, 1}, Case{0, 0}, Case{-3, 0}}) {
    TransectRun r({1, 0, 2, 3, 0, 1, 4, 2, 0, 1}, c.nm);
    r.call();
    EXPECT_EQ(r.report.lines().size(), 20u + c.rows + 1u) << c.nm;
    EXPECT_EQ(r.d1a[0], c.rows == 1 ? 9.0f : 0.0f) << c.nm;
  }
}

TEST(Blockvar, LongestTransect) {
  // 4000 quadrats holding (37 i) mod 11, blocks up to 1999; the listing takes 400 records
  // of ten counts. TTLQV by hand with a 32-bit running sum (R's exact means, which the
  // 32-bit sums may leave by some 1e-5: 13.999250, 4.429288, 0.053940, 0.016008).
  std::vector<float> counts;
  for (int i = 1; i <= 4000; ++i) counts.push_back(static_cast<float>((37 * i) % 11));
  TransectRun r(counts, 1999);
  r.call();
  struct Row {
    int b;
    double pairs, ttlqv;
  };
  for (const Row row : {Row{1, 3999, 13.999249458}, Row{7, 3987, 4.429391384}, Row{500, 3001, 0.053940464},
                        Row{1999, 3, 0.016008005}}) {
    EXPECT_EQ(r.d1a[row.b - 1], row.pairs) << row.b;
    EXPECT_NEAR(r.s2a[row.b - 1], row.ttlqv, 1e-6 * row.ttlqv) << row.b;
  }
  const std::vector<std::string> lines = r.report.lines();
  ASSERT_EQ(lines.size(), 11u + 400u + 1u + 7u + 1999u + 1u);
  EXPECT_EQ(lines[11], "   " + std::string("    4.0    8.0    1.0    5.0    9.0    2.0    6.0   10.0    3.0    7.0"));
  EXPECT_EQ(lines[410].substr(0, 10), "       3.0");  // quadrat 3991: 4 * 9 mod 11 = 3
  EXPECT_EQ(lines[411], "   " + std::string(68, '='));
}

TEST(Blockvar, CountsHeldToTheArrays) {
  // More quadrats and block sizes than the arrays hold: 4000 quadrats and 2000 sizes are
  // used, and nothing beyond the arrays is read or written.
  std::vector<float> counts(4000, 1.0f);
  TransectRun r(counts, 2500);
  r.nq = 5000;
  r.call();
  EXPECT_EQ(r.d1a[0], 3999.0f);
  EXPECT_EQ(r.s2a[0], 0.0f);
  EXPECT_EQ(r.d1a[1999], 1.0f);  // block size 2000: one pair in 4000 quadrats
  EXPECT_EQ(r.report.lines().size(), 11u + 400u + 1u + 7u + 2000u + 1u);
}

TEST(Blockvar, NegativeCountsAreTakenAsGiven) {
  // -1, 1: one pair of size 1, (1 - (-1))^2 / 2 = 2.
  TransectRun r({-1, 1}, 1);
  r.call();
  EXPECT_EQ(r.d1a[0], 1.0f);
  EXPECT_EQ(r.s2a[0], 2.0f);
  EXPECT_TRUE(r.report.contains("   " + rj("-1.0", 7) + rj("1.0", 7)));
}

TEST(Blockvar, NoQuadrats) {
  // An empty listing is one empty record; every block size has no pair.
  TransectRun r({}, 2);
  r.call();
  const std::vector<std::string> lines = r.report.lines();
  ASSERT_EQ(lines.size(), 11u + 1u + 1u + 7u + 2u + 1u);
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(r.d1a[1], 0.0f);
  EXPECT_EQ(r.s2a[1], 0.0f);
}

}  // namespace
