// RESUSE through its shared library, in both modes.
//
// Expected values from tools/oracles/niche_preference.R: base R for the breadth measures
// and their limits, Pianka's, the percentage, Horn's and Hurlbert's overlap, vegan for
// Morisita's original index (1 - vegdist "morisita") and the simplified index (1 -
// vegdist "horn"), diversity(x) / log(n) for the Shannon-Wiener evenness.
#include "RESUSE.h"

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

// The value is negative so that it differs from the measures and zeros expected here, and it is
// small and whole, so exact comparison works.
constexpr float kUnset = -7.0f;  // what the caller leaves in an output the mode must not touch

// Arguments and results of one engine run. The arrays hold 22200 floats, about 89 KB, so breadth
// and overlap make the object on the heap instead of on the stack.
struct Call {
  // Zeroed at construction. overlap depends on this, because it writes only the elements it is
  // given and a later check expects untouched abundances to be 0.
  std::array<float, 300> r{}, a{};
  std::array<float, 40 * 300> rr{};
  std::array<float, 1600> op{}, ps{}, c1{}, ch{}, ro{}, hl{};
  float ba = kUnset, sw = kUnset, ft = kUnset, bpa = kUnset, xlft = kUnset, xuft = kUnset, varbp = kUnset,
        xlclbp = kUnset, xuclbp = kUnset, xlbpa = kUnset, xubpa = kUnset, bp = kUnset;
  std::int32_t j = -7;
  std::vector<std::string> lines;

  // Species and state count from 1, and species run fastest: RR(3, 4) is element 2 + 40 * 3 = 122.
  // The result is a reference, so the same call fills the input and reads back the proportions.
  float& RR(int i, int s) { return rr[static_cast<std::size_t>((i - 1) + 40 * (s - 1))]; }
  // Same layout for the 40 x 40 results: (4, 1) is element 3 and (40, 40) is element 1599, the
  // last one.
  static float at(const std::array<float, 1600>& m, int i, int k) {
    return m[static_cast<std::size_t>((i - 1) + 40 * (k - 1))];
  }

  // Fill r, a and rr before the call, since the engine reads them and then overwrites them with
  // proportions. The scalars are taken by value so that their addresses can be passed on without
  // touching the caller's variables.
  void call(std::int32_t iopt, std::int32_t nr, std::int32_t ires, float xpro, std::int32_t ns, std::int32_t iopt2,
            std::int32_t lcl, std::int32_t nnn, const std::string& title) {
    // A zero found in a matrix afterwards must then come from the engine and not from the zeroed
    // construction.
    for (auto* m : {&op, &ps, &c1, &ch, &ro, &hl}) m->fill(kUnset);
    vdtest::Report report;
    RESUSE(report.filez(), &iopt, &nr, r.data(), &ires, a.data(), &xpro, &ns, &iopt2, rr.data(), op.data(), ps.data(),
           c1.data(), ch.data(), ro.data(), hl.data(), &ba, &sw, &ft, &j, &bpa, &lcl, &xlft, &xuft, &varbp, &xlclbp,
           &xuclbp, &xlbpa, &xubpa, &nnn, &bp, title.data(), vdtest::Report::kPathLength,
           static_cast<std::int32_t>(title.size()));
    // Read after the engine has returned, while the report object still exists; the lines outlive
    // it as a copy in this object.
    lines = report.lines();
  }
};

// Breadth of one use list; abundances empty means all states equally abundant.
std::unique_ptr<Call> breadth(const std::vector<float>& use, const std::vector<float>& abundance = {},
                             float cutoff = 0.25f, std::int32_t lcl = 2, std::int32_t y = 100,
                             const std::string& title = "Lizard perches") {
  auto run = std::make_unique<Call>();
  // Elements beyond the list keep 9, so a write past state n shows up.
  run->r.fill(9.0f);
  // Without abundances even the first n elements start at 9, so a 1/n found there was written by
  // the engine.
  run->a.fill(9.0f);
  for (std::size_t i = 0; i < use.size(); ++i) run->r[i] = use[i];
  for (std::size_t i = 0; i < abundance.size(); ++i) run->a[i] = abundance[i];
  // IOPT 1 selects breadth. NS and IOPT2 belong to overlap and are passed as 0.
  run->call(1, static_cast<std::int32_t>(use.size()), abundance.empty() ? 1 : 2, cutoff, 0, 0, lcl, y, title);
  return run;
}

// Overlap of species (rows) over resource states (columns).
std::unique_ptr<Call> overlap(const std::vector<std::vector<float>>& rows, const std::vector<float>& abundance = {},
                             std::int32_t iopt2 = 1, const std::string& title = "Warblers") {
  // Rows and states not filled below stay 0 from construction.
  auto run = std::make_unique<Call>();
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t s = 0; s < rows[i].size(); ++s) run->RR(static_cast<int>(i + 1), static_cast<int>(s + 1)) = rows[i][s];
  for (std::size_t s = 0; s < abundance.size(); ++s) run->a[s] = abundance[s];
  // The number of states comes from the first row, so there must be at least one row and all rows
  // should have its length. Cutoff, confidence code and number of individuals belong to breadth
  // and are passed as 0.
  run->call(2, static_cast<std::int32_t>(rows[0].size()), abundance.empty() ? 1 : 2, 0.0f,
            static_cast<std::int32_t>(rows.size()), iopt2, 0, 0, title);
  return run;
}

// Each row adds up to 20, so species 1 has the proportions 0.5, 0.25, 0 and 0.25.
const std::vector<std::vector<float>> kThreeSpecies = {{10, 5, 0, 5}, {2, 8, 8, 2}, {0, 0, 10, 10}};

TEST(RESUSEBreadth, EquallyAbundantStates) {
  const auto o = breadth({10, 20, 30, 40});
  // B = 1 / (0.01 + 0.04 + 0.09 + 0.16) = 3.3333, standardized as (B - 1) / (n - 1) = 2.3333 / 3.
  EXPECT_NEAR(o->ba, 0.777778, 1e-6);
  EXPECT_NEAR(o->sw, 0.923220, 1e-6);
  // Sum of sqrt(p * a) with a = 0.25: 0.5 * (0.3162 + 0.4472 + 0.5477 + 0.6325).
  EXPECT_NEAR(o->ft, 0.971810, 1e-6);
  // The limits are taken on the arcsine scale, sin(asin(FT) -+ 1.96 / (2 sqrt(Y))). With Y = 100
  // the half width is 0.098, and the limits are not symmetric about FT.
  EXPECT_NEAR(o->xlft, 0.944079, 1e-6);
  EXPECT_NEAR(o->xuft, 0.990215, 1e-6);
  // With the default cutoff of 0.25 the proportions 0.3 and 0.4 count.
  EXPECT_EQ(o->j, 2);
  // Use returned as proportions, abundances set to 1/n in 1..n only.
  const float p[4] = {0.1f, 0.2f, 0.3f, 0.4f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(o->r[i], p[i]) << i;
    // Compared exactly because 0.25 has an exact binary form, unlike the tenths above.
    EXPECT_EQ(o->a[i], 0.25f) << i;
  }
  EXPECT_EQ(o->r[4], 9.0f);
  EXPECT_EQ(o->a[4], 9.0f);
  // Hurlbert's measures are left as they were; the matrices are cleared.
  for (float v : {o->bp, o->bpa, o->varbp, o->xlclbp, o->xuclbp, o->xlbpa, o->xubpa}) EXPECT_EQ(v, kUnset);
  // ASSERT stops at the first element that is not zero instead of reporting up to 1600 failures.
  for (int i = 0; i < 1600; ++i) ASSERT_EQ(o->op[i] + o->ps[i] + o->c1[i] + o->ch[i] + o->ro[i] + o->hl[i], 0.0f) << i;
}

TEST(RESUSEBreadth, HurlbertsMeasuresWithAbundances) {
  const auto o = breadth({10, 20, 30, 40}, {5, 10, 20, 65});
  // B' = 1 / sum(p^2 / a) = 1 / (0.2 + 0.4 + 0.45 + 0.246154) = 1 / 1.296154.
  EXPECT_NEAR(o->bp, 0.771513, 1e-6);
  // Standardized with the smallest abundance: (0.771513 - 0.05) / (1 - 0.05).
  EXPECT_NEAR(o->bpa, 0.759488, 1e-6);
  // The standard error is sqrt(4 B'^4 (V - 1/B'^2) / Y) with V = sum(p^3 / a^2) = 2.026479, so
  // sqrt(4 * 0.354301 * 0.346464 / 100).
  EXPECT_NEAR(o->varbp, 0.070072, 1e-6);
  // 0.771513 - 1.96 * 0.070072; these limits are symmetric, unlike those of FT.
  EXPECT_NEAR(o->xlclbp, 0.634172, 1e-6);
  EXPECT_NEAR(o->xuclbp, 0.908855, 1e-6);
  // The limits of B' go through the same scaling as B' itself: (0.634172 - 0.05) / 0.95.
  EXPECT_NEAR(o->xlbpa, 0.614918, 1e-6);
  EXPECT_NEAR(o->xubpa, 0.904058, 1e-6);
  EXPECT_NEAR(o->ft, 0.966983, 1e-6);
  EXPECT_NEAR(o->ba, 0.777778, 1e-6);  // Levins' measure ignores abundance
  const float a[4] = {0.05f, 0.1f, 0.2f, 0.65f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(o->a[i], a[i]) << i;

  // Equal abundances given: B' = B / n and the standardized B' is Levins' standardized B.
  const auto equal = breadth({10, 20, 30, 40}, {3, 3, 3, 3});
  EXPECT_NEAR(equal->bp, 3.333333 / 4, 1e-6);
  // (0.833333 - 0.25) / 0.75, the value Levins' measure has for the same use.
  EXPECT_NEAR(equal->bpa, 0.777778, 1e-6);
}

TEST(RESUSEBreadth, LimitsOfFTStayAtOrBelowOne) {
  // Equal use of ten equally abundant states: FT is 1 but may round a hair above it.
  const auto equal = breadth(std::vector<float>(10, 7.0f));
  // The tolerance leaves room for a result one 32-bit rounding step above 1.
  EXPECT_NEAR(equal->ft, 1.0, 2e-7);
  EXPECT_NEAR(equal->ba, 1.0, 1e-6);
  EXPECT_NEAR(equal->sw, 1.0, 1e-6);
  EXPECT_NEAR(equal->xlft, 0.995202, 1e-6);  // cos(1.96 / 20)
  EXPECT_EQ(equal->xuft, 1.0f);
  EXPECT_TRUE(vdtest::hasLine(equal->lines, "      95 % Conf. Limits =  0.995 to   1.000"));

  // Near 1 the upper angle passes a right angle: sin would come back down to 0.996130.
  const auto near = breadth({49, 51});
  EXPECT_NEAR(near->ft, 0.99995, 1e-6);
  EXPECT_NEAR(near->xlft, 0.994174, 1e-6);
  // asin(FT) lies 0.010 short of a right angle and the half width is 0.098, so the upper angle
  // overshoots by 0.088. The limit has to be held at exactly 1.
  EXPECT_EQ(near->xuft, 1.0f);
}

TEST(RESUSEBreadth, UseProportionalToAbundanceHasAStandardErrorOfZero) {
  // V - 1/B'^2 is 0 in exact arithmetic; in 32 bits it rounds to -1.2E-7 for the last two
  // lists, which would make the standard error NaN if taken as it stands.
  const std::vector<std::vector<float>> lists = {
      {5, 10, 20, 65}, {1, 2, 3, 4, 5, 6, 7}, {42, 53, 56, 4, 17}, {54, 22, 32, 49, 18, 52, 22}};
  for (const auto& use : lists) {
    std::vector<float> abundance;
    // The lists of seven get abundances three times the use. Only the proportions should matter,
    // so the results must be those of equal lists.
    for (float u : use) abundance.push_back(use.size() == 7 ? 3.0f * u : u);
    const auto o = breadth(use, abundance);
    EXPECT_NEAR(o->bp, 1.0, 1e-6);
    EXPECT_NEAR(o->bpa, 1.0, 1e-5);
    EXPECT_NEAR(o->ft, 1.0, 1e-6);
    // Exact zero, so a small negative difference has to be raised to 0 before the square root; a
    // tolerance would hide a tiny nonzero error.
    EXPECT_EQ(o->varbp, 0.0f) << use.size();
    // With a standard error of 0 both limits fall exactly on B'.
    EXPECT_EQ(o->xlclbp, o->bp);
    EXPECT_EQ(o->xuclbp, o->bp);
  }
}

TEST(RESUSEBreadth, CutoffSmallProportionsAndConfidenceCodes) {
  // A proportion equal to the cutoff counts as frequently used.
  EXPECT_EQ(breadth({10, 20, 30, 40}, {}, 0.3f)->j, 2);
  // 0.2 equals the cutoff and joins 0.3 and 0.4.
  EXPECT_EQ(breadth({10, 20, 30, 40}, {}, 0.2f)->j, 3);
  EXPECT_EQ(breadth({10, 20, 30, 40}, {}, 1.0f)->j, 0);

  // 1 in 20000001 (a proportion of 5E-8) adds nothing to the Shannon sum; with it the
  // evenness would be 1.3E-6.
  EXPECT_LT(breadth({1, 2e7f})->sw, 2e-7f);

  // Codes outside 1..3 take the 90 % deviate and label, like code 1.
  const auto ninety = breadth({10, 20, 30, 40}, {}, 0.25f, 1);
  // The half width in radians is z / (2 sqrt(Y)) with Y = 100, here 0.08225, and x is the angle of
  // the FT expected for this list.
  const double d = 1.645 / 20.0, x = std::asin(0.971810);
  EXPECT_NEAR(ninety->xlft, std::sin(x - d), 2e-6);
  // One code on each side of the valid range.
  for (std::int32_t code : {0, 4}) {
    const auto o = breadth({10, 20, 30, 40}, {}, 0.25f, code);
    // Exact equality shows that the same deviate was used, not merely a close one.
    EXPECT_EQ(o->xlft, ninety->xlft) << code;
    EXPECT_EQ(o->xuft, ninety->xuft) << code;
    EXPECT_TRUE(vdtest::hasLine(o->lines, "      90 % Conf. Limits =")) << code;
  }
  const auto ninetyNine = breadth({10, 20, 30, 40}, {5, 10, 20, 65}, 0.25f, 3);
  // 0.771513 - 0.180505 = 0.591008, with 2.576 as the deviate of code 3.
  EXPECT_NEAR(ninetyNine->xlclbp, 0.771513 - 2.576 * 0.070072, 2e-6);
  EXPECT_TRUE(vdtest::hasLine(ninetyNine->lines, "      99 % Conf. Limits = "));
}

TEST(RESUSEBreadth, NoUseAtAllCompletesWithoutANotice) {
  // Made before the first run and read after the second, so the final check covers both.
  vdtest::NoticeRecorder notices;
  const auto o = breadth({0, 0, 0}, {1, 2, 3});
  // The total use is 0, so each proportion is 0 / 0 and the NaN carries through to the measures.
  EXPECT_TRUE(std::isnan(o->ba));
  EXPECT_TRUE(std::isnan(o->sw));
  EXPECT_TRUE(std::isnan(o->ft));
  EXPECT_TRUE(std::isnan(o->bp));
  // A comparison with NaN is false, so no state reaches the cutoff.
  EXPECT_EQ(o->j, 0);
  EXPECT_TRUE(vdtest::hasLine(o->lines, "NaN"));
  // The closing rule shows that the report was written to its end in spite of the NaN values.
  EXPECT_EQ(o->lines.back(), "  " + std::string(68, '='));
  // Abundances summing to zero as well.
  const auto none = breadth({1, 2, 3}, {0, 0, 0});
  EXPECT_TRUE(std::isnan(none->a[0]));
  EXPECT_TRUE(notices.notices().empty());
}

TEST(RESUSEOverlap, SixMatricesOfThreeSpecies) {
  // The abundances become 0.1 to 0.4. For species 1 and 2 Hurlbert's sum of p1 * p2 / a is 0.5 +
  // 0.5 + 0 + 0.0625 = 1.0625.
  const auto o = overlap(kThreeSpecies, {1, 2, 3, 4});
  // Expected indices of one pair. Horn's index comes before the two Morisita indices, so the rows
  // below must keep that order.
  struct Pair {
    int i, k;
    double pianka, percent, horn, morisita, simplified, hurlbert;
  };
  const Pair pairs[] = {{1, 2, 0.490098, 45, 0.658455, 0.540650, 0.489510, 1.0625},
                        {1, 3, 0.288675, 25, 0.344361, 0.306452, 0.285714, 0.3125},
                        {2, 3, 0.606339, 50, 0.640991, 0.641892, 0.595238, 0.791667}};
  for (const Pair& p : pairs) {
    // Checked in both orders, because each index is symmetric and both halves of the matrix have
    // to be filled.
    for (auto [i, k] : {std::pair{p.i, p.k}, std::pair{p.k, p.i}}) {
      EXPECT_NEAR(Call::at(o->op, i, k), p.pianka, 1e-6) << i << k;
      EXPECT_NEAR(Call::at(o->ps, i, k), p.percent, 1e-4) << i << k;
      EXPECT_NEAR(Call::at(o->ro, i, k), p.horn, 1e-6) << i << k;
      EXPECT_NEAR(Call::at(o->c1, i, k), p.morisita, 1e-6) << i << k;
      EXPECT_NEAR(Call::at(o->ch, i, k), p.simplified, 1e-6) << i << k;
      EXPECT_NEAR(Call::at(o->hl, i, k), p.hurlbert, 1e-6) << i << k;
    }
  }
  // The original index of a species with itself exceeds 1, since it uses n (n - 1) in the
  // denominator: for species 1, 0.375 / (6.5 / 19) = 1.096154.
  const double morisitaSelf[3] = {1.096154, 1.113793, 1.055556};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(Call::at(o->op, i, i), 1.0, 1e-6);
    EXPECT_NEAR(Call::at(o->ps, i, i), 100.0, 1e-4);
    EXPECT_NEAR(Call::at(o->ro, i, i), 1.0, 1e-6);
    EXPECT_NEAR(Call::at(o->ch, i, i), 1.0, 1e-6);
    EXPECT_NEAR(Call::at(o->c1, i, i), morisitaSelf[i - 1], 1e-6);
    // The diagonal is 1 by convention. The sum p^2 / a would give 2.96875 for species 1.
    EXPECT_EQ(Call::at(o->hl, i, i), 1.0f);
  }
  // Outside the species, the matrices are cleared.
  EXPECT_EQ(Call::at(o->op, 4, 1), 0.0f);
  EXPECT_EQ(Call::at(o->hl, 40, 40), 0.0f);
  // Use returned as row proportions, abundances as proportions; breadth outputs untouched.
  EXPECT_FLOAT_EQ(o->RR(2, 2), 0.4f);
  EXPECT_FLOAT_EQ(o->RR(3, 4), 0.5f);
  EXPECT_FLOAT_EQ(o->a[3], 0.4f);
  for (float v : {o->ba, o->sw, o->ft, o->xlft, o->bp, o->varbp}) EXPECT_EQ(v, kUnset);
  EXPECT_EQ(o->j, -7);

  // A second run of the same data gives the same matrices.
  const auto again = overlap(kThreeSpecies, {1, 2, 3, 4});
  // Compares all 1600 elements exactly, so anything carried over from the first run would show.
  EXPECT_EQ(again->c1, o->c1);
  EXPECT_EQ(again->ro, o->ro);
  EXPECT_EQ(again->hl, o->hl);

  // Equally abundant states: no Hurlbert matrix, abundances not changed.
  const auto equal = overlap(kThreeSpecies);
  EXPECT_EQ(Call::at(equal->hl, 1, 2), 0.0f);
  EXPECT_EQ(Call::at(equal->hl, 1, 1), 0.0f);
  // Still the 0 from construction; breadth mode would have put 1/n here.
  EXPECT_EQ(equal->a[0], 0.0f);
  EXPECT_FALSE(vdtest::hasLine(equal->lines, "HURLBERT"));
}

TEST(RESUSEOverlap, ProportionsGiveNoOriginalMorisitaIndex) {
  // The rows of kThreeSpecies divided by their total of 20, so the indices built on proportions
  // alone must agree with the counts.
  const std::vector<std::vector<float>> props = {{0.5f, 0.25f, 0, 0.25f}, {0.1f, 0.4f, 0.4f, 0.1f}, {0, 0, 0.5f, 0.5f}};
  const auto o = overlap(props, {}, 2);
  for (int i = 1; i <= 3; ++i)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Call::at(o->c1, i, k), 0.0f);
  EXPECT_NEAR(Call::at(o->ch, 1, 2), 0.489510, 1e-6);  // the simplified index is the same
  EXPECT_FALSE(vdtest::hasLine(o->lines, "MORISITA'S ORIGINAL"));
  // Counted as individuals, the (zero) matrix is printed.
  const auto counted = overlap(props, {}, 1);
  EXPECT_TRUE(vdtest::hasLine(counted->lines, "    * MORISITA'S ORIGINAL INDEX OF OVERLAP (Eq. 13.15)"));
  EXPECT_TRUE(vdtest::hasLine(counted->lines, "   Species  1  0.000 0.000 0.000"));
}

TEST(RESUSEOverlap, SpeciesWithoutUseGetsUndefinedOverlapQuietly) {
  vdtest::NoticeRecorder notices;
  // Species 2 has a row total of 0, so its proportions are 0 / 0. The equal abundances are passed
  // explicitly to get Hurlbert's matrix as well.
  const auto o = overlap({{10, 5, 0, 5}, {0, 0, 0, 0}}, {1, 1, 1, 1});
  EXPECT_TRUE(std::isnan(Call::at(o->op, 1, 2)));
  EXPECT_TRUE(std::isnan(Call::at(o->ps, 2, 1)));
  EXPECT_TRUE(std::isnan(Call::at(o->ro, 1, 2)));
  EXPECT_TRUE(std::isnan(Call::at(o->ch, 2, 2)));
  EXPECT_TRUE(std::isnan(Call::at(o->c1, 1, 2)));
  EXPECT_EQ(Call::at(o->c1, 2, 2), 0.0f);  // no Morisita sum at all
  // The diagonal stays 1 even for a species with no use, whose sum would be NaN.
  EXPECT_EQ(Call::at(o->hl, 2, 2), 1.0f);
  // The empty species must not spoil the entries of the other one.
  EXPECT_NEAR(Call::at(o->ro, 1, 1), 1.0, 1e-6);
  EXPECT_TRUE(notices.notices().empty());
}

TEST(RESUSEOverlap, LargestMatrixWrapsItsRows) {
  auto run = std::make_unique<Call>();
  for (int i = 1; i <= 40; ++i)
    for (int s = 1; s <= 300; ++s) run->RR(i, s) = static_cast<float>((i + s) % 7);
  // Uses both limits, 40 species and 300 states, so the arrays are filled to their last element.
  run->call(2, 300, 1, 0.0f, 40, 1, 0, 0, "Big");
  const auto& lines = run->lines;
  // Raw data: 20 lines of 15 values per species.
  std::size_t first = 0;
  while (first < lines.size() && lines[first].rfind("   Species 1 ", 0) != 0) ++first;
  // If the label was not found, first equals the number of lines and the test stops here instead
  // of indexing past the end. The 800 lines are 40 species times 300 / 15.
  ASSERT_LT(first + 800, lines.size());
  for (int i = 0; i < 40; ++i) {
    const std::string& head = lines[first + 20 * static_cast<std::size_t>(i)];
    EXPECT_EQ(head.substr(0, 13), "   Species" + rj(std::to_string(i + 1), 2) + " ") << i;
    // A label area of 16 characters and 15 values of 6 each; continuation lines keep the same
    // width with a blank label.
    EXPECT_EQ(head.size(), 16u + 15 * 6) << i;
    for (std::size_t c = 1; c < 20; ++c) {
      const std::string& cont = lines[first + 20 * static_cast<std::size_t>(i) + c];
      EXPECT_EQ(cont.substr(0, 16), std::string(16, ' ')) << i << " " << c;
      EXPECT_EQ(cont.size(), 16u + 15 * 6) << i << " " << c;
    }
  }
  // Matrix rows: four lines of ten.
  std::size_t pianka = 0;
  while (pianka < lines.size() && lines[pianka] != "        SPECIES 1.......2.......3....") ++pianka;
  // The first row follows the heading and one blank line, hence + 2; 160 is 40 species times 40 /
  // 10 lines.
  ASSERT_LT(pianka + 2 + 160, lines.size());
  for (int i = 0; i < 40; ++i) {
    const std::size_t at = pianka + 2 + 4 * static_cast<std::size_t>(i);
    // The species number is 3 wide here but 2 wide in the raw data, so the label area is 14
    // characters.
    EXPECT_EQ(lines[at].substr(0, 14), "   Species" + rj(std::to_string(i + 1), 3) + " ") << i;
    for (std::size_t c = 1; c < 4; ++c) EXPECT_EQ(lines[at + c].substr(0, 13), std::string(13, ' ')) << i;
    EXPECT_EQ(lines[at].size(), 14u + 60);
  }
  // The rule follows the last row directly, so no extra line is printed after a row that fills its
  // final line.
  EXPECT_EQ(lines[pianka + 2 + 160], "  " + std::string(68, '='));
}

TEST(RESUSEReport, WholeBreadthReport) {
  const auto o = breadth({10, 20, 30, 40}, {5, 10, 20, 65}, 0.25f, 2, 100, "Lizard perches");
  const std::string rule = "  " + std::string(68, '=');
  // One raw data line: 8 blanks, the state number to width 7, 5 blanks and the value to width 14.
  auto raw = [](int j, const char* v) { return std::string(8, ' ') + rj(std::to_string(j), 7) + "     " + rj(v, 14); };
  const std::vector<std::string> expected = {
      rule,
      "  NICHE METRICS PROGRAM",
      "    (Program RESUSE, Version 7.0)",
      rule,
      "  RAW DATA:",
      "    Resource State #      Usage of Resource ",
      raw(1, "10.0000"),
      raw(2, "20.0000"),
      raw(3, "30.0000"),
      raw(4, "40.0000"),
      rule,
      "  RAW DATA:",
      "    Resource State #     Abundance of Resource ",
      raw(1, "5.0000"),
      raw(2, "10.0000"),
      raw(3, "20.0000"),
      raw(4, "65.0000"),
      rule,
      "",
      "  ** " + padded("Lizard perches", 72) + "**",
      "",
      "    SAMPLE SIZE =     100    NO. RESOURCE STATES =  4",
      "",
      "    Levins' Standardized Niche Breadth =  0.778  (Eq.13.2)",
      "    Shannon-Wiener Evenness Measure =  0.923   (Eq.13.8)",
      "    Smith's FT Measure =  0.967   (Eq.13.9)",
      "      95 % Conf. Limits =  0.937 to   0.987",
      "    Number of Frequently-used Resources =   2      (cutoff proportion 0.250)",
      "",
      "    Hurlbert's Niche Breadth (B prime) =  0.772   (Eq.13.3)",
      "      Standard Error (Eq. 13.5) =   0.070",
      "      95 % Conf. Limits =   0.634 to   0.909",
      "    Hurlbert's Standardized Niche Breadth =  0.759   (Eq.13.4)",
      "      95 % Conf. Limits =   0.615 to   0.904",
      rule,
  };
  // Compares the whole list, so a missing, extra or reordered line fails as well as a wrong
  // number.
  EXPECT_EQ(o->lines, expected);
}

TEST(RESUSEReport, WholeOverlapReport) {
  // Abundances 1, 1, 2, 4 become 0.125, 0.125, 0.25 and 0.5, so Hurlbert's overlap of species 1
  // and 2 is 0.4 + 0.8 + 0 + 0.05 = 1.25.
  const auto o = overlap(kThreeSpecies, {1, 1, 2, 4}, 1, "Warblers");
  const std::string rule = "  " + std::string(68, '=');
  auto row = [](int i, const std::string& values) { return "   Species" + rj(std::to_string(i), 3) + " " + values; };
  // Five lines that open each matrix after the first. Their column heading ends in more dots than
  // the one for Pianka's matrix, which is therefore written out in full below.
  auto heading = [](const std::string& text) {
    return std::vector<std::string>{"", text, "", "        SPECIES 1.......2.......3.......", ""};
  };
  std::vector<std::string> expected = {
      rule,
      "  NICHE METRICS PROGRAM",
      "    (Program RESUSE, Version 7.0)",
      rule,
      "",
      "   NICHE OVERLAP ESTIMATES",
      "",
      "   RAW DATA - RESOURCE MATRIX AS PROPORTIONS",
      std::string(20, ' ') + "RESOURCE STATES..... ",
      "",
      "   Species 1     0.500 0.250 0.000 0.250",
      "   Species 2     0.100 0.400 0.400 0.100",
      "   Species 3     0.000 0.000 0.500 0.500",
      rule,
      "",
      "  " + padded("Warblers", 72),
      "",
      "    * PIANKA'S SYMMETRICAL NICHE OVERLAP (From MacArthur-Levins, Eq.13.13)",
      "",
      "        SPECIES 1.......2.......3....",
      "",
      row(1, " 1.000 0.490 0.289"),
      row(2, " 0.490 1.000 0.606"),
      row(3, " 0.289 0.606 1.000"),
      rule,
  };
  auto add = [&](const std::vector<std::string>& more) { expected.insert(expected.end(), more.begin(), more.end()); };
  add(heading("    * PERCENTAGE OVERLAP MEASURE (Eq. 13.14)"));
  // Percentages have one decimal where the other matrices have three, but each value still takes 6
  // characters.
  add({row(1, " 100.0  45.0  25.0"), row(2, "  45.0 100.0  50.0"), row(3, "  25.0  50.0 100.0"), rule});
  add(heading("    * MORISITA'S ORIGINAL INDEX OF OVERLAP (Eq. 13.15)"));
  add({row(1, " 1.096 0.541 0.306"), row(2, " 0.541 1.114 0.642"), row(3, " 0.306 0.642 1.056"), rule});
  add(heading("    * SIMPLIFIED MORISITA INDEX OF OVERLAP (Eq. 13.16)"));
  add({row(1, " 1.000 0.490 0.286"), row(2, " 0.490 1.000 0.595"), row(3, " 0.286 0.595 1.000"), rule});
  add(heading("    * HORN'S INDEX OF NICHE OVERLAP (Eq. 13.17)"));
  add({row(1, " 1.000 0.658 0.344"), row(2, " 0.658 1.000 0.641"), row(3, " 0.344 0.641 1.000"), rule});
  add(heading("    * HURLBERT'S INDEX OF NICHE OVERLAP (Eq. 13.18)"));
  add({row(1, " 1.000 1.250 0.250"), row(2, " 1.250 1.000 0.900"), row(3, " 0.250 0.900 1.000"), rule});
  add({"", "  ** " + padded("Warblers", 72) + "**", "", rule});
  EXPECT_EQ(o->lines, expected);
}

}  // namespace
