// AGETABLE through its shared library, as the life table window calls it.
//
// Expected values computed in R from the definitions (cumulative deaths from the oldest
// age, alive differences, d e^(r x) and alive e^(r x), q = d / alive, LX by the ratio to
// the first row or, for a recorded age structure, by the product of 1 - q). The rates
// r = 0.125 and 0.0625 are exact in 32 bits.
// The R script tools/oracles/outside_engines.R recomputes these values.
#include "AGETABLE.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "stand_in_report.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// A marker that no expected table contains, so an entry still holding it after a call was not
// written by the engine. It is exact in 32 bits, which lets EXPECT_EQ compare it directly.
constexpr float kUntouched = -123.0f;
// The engine's arrays hold 200 entries; ten more show that nothing beyond them is written.
constexpr std::size_t kRoom = 210;

// Runs the engine once, in its constructor, and keeps the report and the columns for the test to
// inspect. D and L are both input and output, so after construction d and l hold results and the
// given values are gone.
struct Call {
  vdtest::Report report;
  // Only `a` stays zero past the given values. The other columns are refilled with the marker
  // before the call.
  std::array<float, kRoom> a{}, d{}, l{}, lx{}, qx{}, px{};

  // An empty vector leaves its column as it was: a method 2 call passes d full of markers, and the
  // engine must replace rows 1..n+1. The vectors must hold at most kRoom values, since the copies
  // below do not check the length.
  Call(std::int32_t method, std::int32_t n, float r, const std::vector<float>& ages, const std::vector<float>& deaths,
       const std::vector<float>& alive, const std::string& title = "Red deer, Rum") {
    // Must come before the copies, or it would wipe the given deaths and numbers alive. With 6
    // deaths and n = 6, row 7 still holds the marker, so an expected 0 there proves that the
    // engine wrote the closing row.
    for (auto* v : {&d, &l, &lx, &qx, &px}) v->fill(kUntouched);
    std::copy(ages.begin(), ages.end(), a.begin());
    std::copy(deaths.begin(), deaths.end(), d.begin());
    std::copy(alive.begin(), alive.end(), l.begin());
    const auto given = a;
    AGETABLE(report.filez(), &method, &n, &r, a.data(), d.data(), l.data(), lx.data(), qx.data(), px.data(),
             title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    // EXPECT is needed here: the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_EQ(a, given);  // the age structure is not changed
  }
};

// The columns of one expected table, each with n+1 entries. The cases fill them by position, so
// the order alive, lx, d, qx, px matters.
struct Expected {
  std::vector<double> alive, lx, d, qx, px;
};

// Checks the five output columns of a call against one table. The length of `alive` sets the
// number of rows for each column, so the other four must be as long.
void expectTable(const Call& c, const Expected& e, const std::string& what) {
  const std::size_t rows = e.alive.size();
  const std::pair<const std::array<float, kRoom>*, const std::vector<double>*> columns[] = {
      {&c.l, &e.alive}, {&c.lx, &e.lx}, {&c.d, &e.d}, {&c.qx, &e.qx}, {&c.px, &e.px}};
  for (const auto& [got, want] : columns) {
    for (std::size_t i = 0; i < rows; ++i) {
      // The tolerance is absolute up to 1 and relative above it: 0.425 may be off by 0.000001,
      // 112.368 by about 0.00011, which leaves room for 32-bit rounding.
      EXPECT_NEAR((*got)[i], (*want)[i], 1e-6 * std::fmax(1.0, std::fabs((*want)[i]))) << what << " row " << i + 1;
    }
    // Nothing written beyond row n+1.
    for (std::size_t i = rows; i < kRoom; ++i) EXPECT_EQ((*got)[i], kUntouched) << what << " row " << i + 1;
  }
}

TEST(AGETABLE, WorkedExamples) {
  struct Case {
    const char* name;
    std::int32_t method, n;
    float r;
    std::vector<float> a, d, l;
    Expected e;
    // Expectation of life at age 0, which equals the sum of the proportions surviving less one
    // half. For L4: 1 + 0.8 + 0.56 + 0.3733 + 0.1867 - 0.5 = 2.42.
    double e0;
  };
  // Numbers alive add up the deaths from the oldest age: 1, 1 + 4 = 5, 5 + 8 = 13, up to 80; the
  // first rate is 34 / 80 = 0.425. Methods 1 and 3 share this table because pooled deaths are
  // treated as one cohort.
  const Expected l1 = {{80, 46, 25, 13, 5, 1, 0}, {1, .575, .3125, .1625, .0625, .0125, 0}, {34, 21, 12, 8, 4, 1, 0},
                       {.425, .45652174, .48, .61538462, .8, 1, 0}, {.575, .54347826, .52, .38461538, .2, 0, 0}};
  // L4 tells the two ways to LX apart: its third row is 0.8 x 0.7 = 0.56, not 90 / 200 = 0.45. In
  // L5 the second deaths entry is 22 e^0.125 = 24.93, in L6 the second number alive is 80 e^0.0625
  // = 85.16. L7 has 60 - 65 = -5 dying, so q = -5 / 60 and p exceeds 1.
  const Case cases[] = {
      {"L1", 1, 6, 0, {}, {34, 21, 12, 8, 4, 1}, {}, l1, 1.625},
      {"L1 as method 3", 3, 6, 0, {}, {34, 21, 12, 8, 4, 1}, {}, l1, 1.625},
      {"L2", 2, 6, 0, {}, {}, {500, 320, 210, 130, 60, 15},
       {{500, 320, 210, 130, 60, 15, 0}, {1, .64, .42, .26, .12, .03, 0}, {180, 110, 80, 70, 45, 15, 0},
        {.36, .34375, .38095238, .53846154, .75, 1, 0}, {.64, .65625, .61904762, .46153846, .25, 0, 0}},
       1.97},
      {"L4", 4, 5, 0, {200, 150, 90, 50, 20}, {40, 45, 30, 25, 20}, {},
       {{200, 150, 90, 50, 20, 0}, {1, .8, .56, .37333333, .18666667, 0}, {40, 45, 30, 25, 20, 0},
        {.2, .3, .33333333, .5, 1, 0}, {.8, .7, .66666667, .5, 0, 0}},
       2.42},
      {"L5", 5, 6, 0.125f, {}, {40, 22, 15, 10, 6, 2}, {},
       {{112.3683809, 72.3683809, 47.4391149, 28.1787337, 13.6288195, 3.7364919, 0},
        {1, .644027976, .422174944, .250771022, .121286962, .033252165, 0},
        {40, 24.9292660, 19.2603813, 14.5499141, 9.8923276, 3.7364919, 0},
        {.35597202, .34447732, .40600212, .51634379, .72583892, 1, 0},
        {.64402798, .65552268, .59399788, .48365621, .27416108, 0, 0}},
       1.97151307},
      {"L6", 6, 5, 0.0625f, {}, {}, {120, 80, 50, 30, 12},
       {{120, 85.159557, 56.657423, 36.186907, 15.408305, 0}, {1, .70966297, .47214519, .30155756, .12840254, 0},
        {34.840443, 28.502134, 20.470515, 20.778602, 15.408305, 0}, {.29033703, .33469096, .36130332, .57420222, 1, 0},
        {.70966297, .66530904, .63869668, .42579778, 0, 0}},
       2.11176827},
      {"L7 a rise", 6, 4, 0, {}, {}, {100, 60, 65, 20},
       {{100, 60, 65, 20, 0}, {1, .6, .65, .2, 0}, {40, -5, 45, 20, 0}, {.4, -.08333333, .69230769, 1, 0},
        {.6, 1.08333333, .30769231, 0, 0}},
       1.95},
      {"L8 none left", 1, 4, 0, {}, {10, 5, 0, 0}, {},
       {{15, 5, 0, 0, 0}, {1, .33333333, 0, 0, 0}, {10, 5, 0, 0, 0}, {.66666667, 1, 0, 0, 0}, {.33333333, 0, 0, 0, 0}},
       0.83333333},
  };
  for (const Case& c : cases) {
    Call call(c.method, c.n, c.r, c.a, c.d, c.l);
    expectTable(call, c.e, c.name);
    // The expectation is read back from the report, where it has three decimals, so half a unit of
    // the last one is allowed: 1.97151 prints as 1.972.
    EXPECT_NEAR(vdtest::numberAfter(call.report.lines(), "Mean expectation of further life at age 0 ="), c.e0, 0.0005)
        << c.name;
  }
}

const std::string kHeading1 = "        Age      Number alive   Proportion      Number    Finite rate   Finite rate";
const std::string kHeading2 = "     interval      at start     surviving       dying   of mortality   of survival";

// One table line in the report's column widths. The cells are passed as text already rounded, so
// the number of decimals is tested too. Ages count from 0: age 0 is row 1 of the arrays.
std::string row(int age, const char* alive, const char* lx, const char* d, const char* q, const char* p) {
  return "     " + rj(std::to_string(age), 5) + " -" + rj(alive, 15) + rj(lx, 13) + rj(d, 13) + rj(q, 14) + rj(p, 14);
}

// Method 4 does not use r. A rate of 0.3 is passed all the same, and the expected report has no
// line for it and an uncorrected table.
TEST(AGETABLE, ReportOfARecordedAgeStructure) {
  Call call(4, 5, 0.3f, {200, 150, 90, 50, 20}, {40, 45, 30, 25, 20}, {}, "Chamois, 1988");
  std::vector<std::string> expected = vdtest::standInHeader("LIFE TABLE", "AGETABLE", "Chamois, 1988");
  vdtest::append(expected, {"     Method:  " + padded("Age structure directly recorded", 44),
                            "     Number of age groups =" + rj("5", 5), "", kHeading1, kHeading2, "",
                            row(0, "200.0", "1.0000", "40.0", "0.2000", "0.8000"),
                            row(1, "150.0", "0.8000", "45.0", "0.3000", "0.7000"),
                            row(2, "90.0", "0.5600", "30.0", "0.3333", "0.6667"),
                            row(3, "50.0", "0.3733", "25.0", "0.5000", "0.5000"),
                            row(4, "20.0", "0.1867", "20.0", "1.0000", "0.0000"),
                            row(5, "0.0", "0.0000", "0.0", "0.0000", "0.0000"), "",
                            "     Mean expectation of further life at age 0 =" + rj("2.420", 10) + " age intervals",
                            "     Note: the number alive is the age structure as recorded."});
  vdtest::append(expected, vdtest::standInRule());
  // The whole report is compared, so an extra, missing or moved line fails the test.
  EXPECT_EQ(call.report.lines(), expected);
}

// Method 5 adds the line with r. The last row has nobody alive, yet no note about zero rates is
// expected: the closing row n+1 does not count for that note.
TEST(AGETABLE, ReportOfRemainsCorrectedForGrowth) {
  Call call(5, 6, 0.125f, {}, {40, 22, 15, 10, 6, 2}, {}, "Skulls, upper valley");
  std::vector<std::string> expected = vdtest::standInHeader("LIFE TABLE", "AGETABLE", "Skulls, upper valley");
  vdtest::append(expected, {"     Method:  " + padded("Age at death from accumulated remains", 44),
                            "     Number of age groups =" + rj("6", 5),
                            "     Instantaneous rate of population growth (r) =" + rj("0.1250", 10), "", kHeading1,
                            kHeading2, "", row(0, "112.4", "1.0000", "40.0", "0.3560", "0.6440"),
                            row(1, "72.4", "0.6440", "24.9", "0.3445", "0.6555"),
                            row(2, "47.4", "0.4222", "19.3", "0.4060", "0.5940"),
                            row(3, "28.2", "0.2508", "14.5", "0.5163", "0.4837"),
                            row(4, "13.6", "0.1213", "9.9", "0.7258", "0.2742"),
                            row(5, "3.7", "0.0333", "3.7", "1.0000", "0.0000"),
                            row(6, "0.0", "0.0000", "0.0", "0.0000", "0.0000"), "",
                            "     Mean expectation of further life at age 0 =" + rj("1.972", 10) + " age intervals"});
  vdtest::append(expected, vdtest::standInRule());
  EXPECT_EQ(call.report.lines(), expected);
}

TEST(AGETABLE, NotesOnWhatShapesTheTable) {
  const std::string pooled = "     Note: the deaths of the several cohorts are pooled and treated as one cohort.";
  const std::string recorded = "     Note: the number alive is the age structure as recorded.";
  const std::string rise = "     Note: negative numbers dying - the numbers alive rise with age here.";
  const std::string empty = "     Note: rates are shown as 0 where no animal is alive.";
  struct Case {
    const char* name;
    std::int32_t method;
    std::vector<float> a, d, l;
    std::vector<std::string> notes;
  };
  // The last case fixes the order of the notes. Deaths of 10, -5, 0 add up to 5, -5, 0 alive, so
  // the pooled note comes first, then the rise for the negative deaths, then the empty row.
  const Case cases[] = {
      {"method 1", 1, {}, {34, 21, 12}, {}, {}},
      {"method 3", 3, {}, {34, 21, 12}, {}, {pooled}},
      {"method 4", 4, {9, 6, 3}, {3, 3, 3}, {}, {recorded}},
      {"a rise", 2, {}, {}, {100, 60, 65}, {rise}},
      {"nobody left", 1, {}, {10, 5, 0}, {}, {empty}},
      {"both, pooled", 3, {}, {10, -5, 0}, {}, {pooled, rise, empty}},
  };
  for (const Case& c : cases) {
    Call call(c.method, 3, 0, c.a, c.d, c.l);
    const std::vector<std::string> lines = call.report.lines();
    // The notes stand between the expectation of life and the closing rule block.
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find("Mean expectation") == std::string::npos) ++at;
    // Stops the test when the expectation line is not found, because the range built next would
    // then start past the end.
    ASSERT_LT(at, lines.size()) << c.name;
    // Skips the expectation line itself and the three lines of the closing block. A change in the
    // length of that block changes the 3.
    const std::vector<std::string> notes(lines.begin() + static_cast<std::ptrdiff_t>(at) + 1, lines.end() - 3);
    EXPECT_EQ(notes, c.notes) << c.name;
  }
}

TEST(AGETABLE, NobodyAliveAtAgeZero) {
  // An empty table (the window's cells are "0"): zeros throughout, no expectation of life.
  Call call(2, 3, 0, {}, {}, {0, 0, 0});
  // L is all zeros here, so every ratio would be 0 / 0; the table must hold zeros and not NaN.
  expectTable(call, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, "empty");
  EXPECT_TRUE(std::isnan(vdtest::numberAfter(call.report.lines(), "Mean expectation of further life at age 0 =")));
  EXPECT_TRUE(call.report.contains("     Note: no animal is alive at age 0, so the proportions surviving and the"));
  EXPECT_TRUE(call.report.contains("     expectation of life are not defined."));
  // Animals alive later but none at age 0: their proportions surviving are not defined.
  Call later(2, 3, 0, {}, {}, {0, 8, 4});
  EXPECT_EQ(later.lx[0], 0.0f);
  // Row 2 is 8 / 0, which has no value, while its mortality (8 - 4) / 8 = 0.5 needs only its own
  // row and the next.
  EXPECT_TRUE(std::isnan(later.lx[1]));
  EXPECT_TRUE(std::isnan(later.lx[2]));
  EXPECT_EQ(later.qx[1], 0.5f);
}

// Codes on both sides of 1..6 are tried. The given deaths and numbers alive are not zero, so the
// zeros expected in D and L show that the inputs were overwritten.
TEST(AGETABLE, OtherMethodsGiveALineAndZeros) {
  for (std::int32_t method : {0, 7, -3}) {
    Call call(method, 4, 0.1f, {5, 4, 3, 2}, {1, 1, 1, 1}, {9, 8, 7, 6});
    expectTable(call, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
                "method " + std::to_string(method));
    std::vector<std::string> expected = vdtest::standInHeader("LIFE TABLE", "AGETABLE", "Red deer, Rum");
    vdtest::append(expected, {"     Method" + rj(std::to_string(method), 12) + " is not one of the six methods (1 to 6): no life table.",
                              "     Number of age groups =" + rj("4", 5)});
    vdtest::append(expected, vdtest::standInRule());
    EXPECT_EQ(call.report.lines(), expected) << method;
  }
}

TEST(AGETABLE, AgeGroupsAreHeldToTheArrays) {
  // 199 groups fill all 200 rows; more are held to 199; fewer than 1 to 1.
  std::vector<float> deaths(200, 1.0f);
  // There are 200 deaths for 199 groups. The last one lies in row n+1 and must be left out of the
  // sums: the first number alive is 199, not 200, and row 200 becomes 0.
  Call full(1, 199, 0, {}, deaths, {});
  EXPECT_EQ(full.l[0], 199.0f);
  EXPECT_EQ(full.l[198], 1.0f);
  EXPECT_EQ(full.l[199], 0.0f);
  EXPECT_EQ(full.lx[199], 0.0f);
  // Index 200 is the first entry past the engine's arrays.
  EXPECT_EQ(full.lx[200], kUntouched);

  Call beyond(1, 100000, 0, {}, deaths, {});
  // Compares the full arrays, so the untouched tail must agree as well as the table.
  EXPECT_EQ(beyond.l, full.l);
  EXPECT_EQ(beyond.px, full.px);
  EXPECT_TRUE(beyond.report.contains("     Number of age groups =  199"));

  // With n held to 1, the 30 animals all die in the only interval: q = 1, p = 0, followed by the
  // closing row of zeros.
  Call none(2, -5, 0, {}, {}, {30});
  expectTable(none, {{30, 0}, {1, 0}, {30, 0}, {1, 0}, {0, 0}}, "one group");
  EXPECT_TRUE(none.report.contains("     Number of age groups =    1"));
}

}  // namespace
