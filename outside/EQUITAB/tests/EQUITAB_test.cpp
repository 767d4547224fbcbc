// EQUITAB through its shared library, as the heterogeneity and evenness window calls it.
//
// Expected values computed in R (vegan's diversity, simpson.unb; Camargo's E', Evar and
// EQ from their definitions: rank 1 the most abundant, average ranks for ties, scaled by
// the largest rank, lm of the scaled rank on ln x). Every input is exact in 32 bits.
// The R script tools/oracles/outside_engines.R recomputes these values.
#include "EQUITAB.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "stand_in_report.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// Fills the nine results before the call. No expected measure equals it, so a result the engine
// failed to write shows up, also where NaN is expected.
constexpr float kUntouched = -123.0f;
// The smallest 32-bit integer stands for "not given", which leaves other negative counts, such as
// the -4 used below, free to be passed to the engine.
constexpr std::int32_t kAsGiven = INT32_MIN;  // S = the number of values given

// Runs the engine once, in its constructor, and keeps the report, the total and the nine measures
// for the test to inspect.
struct Call {
  vdtest::Report report;
  // Kept on the heap because the table takes 20,000 bytes. It starts as zeros, so entries past the
  // given values are 0.
  std::unique_ptr<std::array<float, 5000>> x = std::make_unique<std::array<float, 5000>>();
  // Starts at a value that no case expects, so a total left unwritten is noticed.
  double xtot = -1.0;
  // 1-D, N2, H', N1, Brillouin, E1/D, E', Evar, EQ
  std::array<float, 9> r{};

  // `values` may hold at most 5000 entries, as the copy does not check. `species` overrides the
  // count passed to the engine without changing the data, which is how counts outside the table
  // are tried.
  Call(std::int32_t code, const std::vector<float>& values, const std::string& title = "Oak wood, May",
      std::int32_t species = kAsGiven) {
    r.fill(kUntouched);
    std::copy(values.begin(), values.end(), x->begin());
    const auto given = std::make_unique<std::array<float, 5000>>(*x);
    const std::int32_t s = species == kAsGiven ? static_cast<std::int32_t>(values.size()) : species;
    // The nine results go in the order of the engine's arguments, P to EQ; the expected values and
    // the report helper use the same order.
    EQUITAB(report.filez(), &code, x->data(), &s, &xtot, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8],
            title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    EXPECT_EQ(*x, *given);  // the values are not changed
  }
};

struct Case {
  const char* name;
  std::int32_t code;
  std::vector<float> x;
  // Compared exactly: the inputs and their sums are exact in binary, so adding them leaves no
  // rounding error.
  double xtot;
  double expected[9];  // NaN: not defined
};

const double kNaN = std::nan("");

// E1 has 1-D = 1 - 2718 / 9900 = 0.72545. In E2 the two values of 8.25 share rank (2 + 3) / 2 =
// 2.5. E3 adds to 0.9375, so its first proportion is 0.375 / 0.9375 = 0.4. In E5 the three single
// individuals share rank (4 + 5 + 6) / 3 = 5, and the ranks are scaled by 5, not by 6.
const Case kCases[] = {
    {"E1 counts", 1, {45, 23, 12, 9, 5, 3, 2, 1}, 100,
     {0.7254545455, 3.5486160397, 2.2329690166, 4.7010043534, 2.0622939830, 0.4435770050, 0.445, 0.3900328166,
      0.1496209866}},
    {"E2 biomass with a tie", 2, {12.5f, 8.25f, 8.25f, 3.125f, 0.75f}, 32.875,
     {0.7199178823, 3.5703814587, 1.9786459000, 3.9412298801, kNaN, 0.7140762917, 0.6517110266, 0.4924056865,
      0.1605525096}},
    {"E3 proportions not adding to 1", 3, {0.375f, 0.25f, 0.25f, 0.0625f}, 0.9375,
     {0.6933333333, 3.2608695652, 1.8062389287, 3.4972936300, kNaN, 0.8152173913, 0.75, 0.7247792255, 0.2222609654}},
    {"E4 equal counts", 1, {10, 10, 10, 10}, 40, {0.7692307692, 4, 2, 4, 1.7998698841, 1, 1, 1, 1}},
    {"E5 tied at the bottom (largest rank 5)", 1, {30, 12, 5, 1, 1, 1}, 50,
     {0.5828571429, 2.3320895522, 1.6071380227, 3.0464689214, 1.4151344978, 0.3886815920, 0.3933333333, 0.3186416173,
      0.1485455885}},
};

// Taking the array by reference keeps its length in the type, so a list of another length does not
// compile.
void expectMeasures(const Call& run, const double (&expected)[9], const std::string& what) {
  for (int k = 0; k < 9; ++k) {
    // NaN is not near any number, itself included, so an undefined measure needs its own check.
    if (std::isnan(expected[k])) {
      EXPECT_TRUE(std::isnan(run.r[k])) << what << " measure " << k;
    } else {
      // The tolerance is purely relative and shrinks to nothing for an expected 0. Cases with zero
      // measures need an absolute one, as in the last test.
      EXPECT_NEAR(run.r[k], expected[k], 1e-6 * std::fabs(expected[k])) << what << " measure " << k;
    }
  }
}

TEST(EQUITAB, WorkedExamples) {
  for (const Case& c : kCases) {
    Call run(c.code, c.x);
    EXPECT_EQ(run.xtot, c.xtot) << c.name;
    expectMeasures(run, c.expected, c.name);
  }
}

// The report of one run, from the layouts.
std::vector<std::string> report(const std::string& title, const std::string& species, const std::string& type,
                                const std::string& totalLine, const std::vector<std::string>& v, bool counts) {
  // `v` holds nine texts in the order of the measures, rounded to four decimals. For data other
  // than counts, v[4] is not used, since Brillouin's H prints as NaN, and a line giving the reason
  // follows it.
  std::vector<std::string> lines = vdtest::standInHeader("MEASURES OF HETEROGENEITY AND EVENNESS", "EQUITAB", title);
  vdtest::append(lines, {"     Number of species (S) =" + rj(species, 6), "     Type of data: " + padded(type, 30), totalLine, "",
                         "     MEASURES OF HETEROGENEITY",
                         "       Simpson's index (1-D) =" + rj(v[0], 14) + "  (Eq. 12.29)",
                         "       Reciprocal of Simpson's D (N2) =" + rj(v[1], 14) + "  (Eq. 12.30)",
                         "       Shannon's H' =" + rj(v[2], 14) + " bits per individual  (Eq. 12.31)",
                         "       Number of equally common species (N1) =" + rj(v[3], 14) + "  (Eq. 12.32)",
                         "       Brillouin's H =" + (counts ? rj(v[4], 14) : padded("NaN", 14)) + " bits per individual  (Eq. 12.33)"});
  if (!counts) lines.push_back("       (Brillouin's H needs counts of individuals; not defined for these data.)");
  vdtest::append(lines, {"", "     MEASURES OF EVENNESS", "       Simpson's E(1/D) =" + rj(v[5], 14) + "  (Eq. 12.35)",
                         "       Camargo's E' =" + rj(v[6], 14) + "  (Eq. 12.36)",
                         "       Smith and Wilson's E(var) =" + rj(v[7], 14) + "  (Eq. 12.37)",
                         "       Modified Nee E(Q) =" + rj(v[8], 14) + "  (Eq. 12.38)"});
  vdtest::append(lines, vdtest::standInRule());
  return lines;
}

// The total line depends on the type: counts print without decimals in 14 columns, other data with
// four decimals in 16.
TEST(EQUITAB, ReportForEachTypeOfData) {
  {
    Call run(1, kCases[0].x, "Oak wood, May");
    EXPECT_EQ(run.report.lines(),
              report("Oak wood, May", "8", "Number of individuals", "     Total number of individuals =" + rj("100.", 14),
                     {"0.7255", "3.5486", "2.2330", "4.7010", "2.0623", "0.4436", "0.4450", "0.3900", "0.1496"}, true));
  }
  {
    Call run(2, kCases[1].x, "  Litter biomass");  // leading blanks move behind the title
    EXPECT_EQ(run.report.lines(),
              report("Litter biomass", "5", "Biomass, productivity, cover", "     Total of the values =" + rj("32.8750", 16),
                     {"0.7199", "3.5704", "1.9786", "3.9412", "", "0.7141", "0.6517", "0.4924", "0.1606"}, false));
  }
  {
    // The total is printed as given, 0.9375, although the measures use proportions rescaled to add
    // to 1.
    Call run(3, kCases[2].x, "Pitfall shares");
    EXPECT_EQ(run.report.lines(),
              report("Pitfall shares", "4", "Proportions", "     Total of the values =" + rj("0.9375", 16),
                     {"0.6933", "3.2609", "1.8062", "3.4973", "", "0.8152", "0.7500", "0.7248", "0.2223"}, false));
  }
}

// The tied biomass case must give the same nine measures under codes below, between and above the
// valid ones. Its NaN for Brillouin's H also shows that the data were not taken as counts.
TEST(EQUITAB, OtherCodesAreTakenAsBiomass) {
  for (std::int32_t code : {0, 4, -1}) {
    Call run(code, kCases[1].x);
    expectMeasures(run, kCases[1].expected, "code " + std::to_string(code));
    EXPECT_TRUE(run.report.contains("     Type of data: Biomass, productivity, cover")) << code;
    EXPECT_TRUE(run.report.contains("(Brillouin's H needs counts of individuals; not defined for these data.)")) << code;
  }
}

TEST(EQUITAB, SpeciesCountIsHeldToTheTable) {
  // 5000 species of 2 individuals each, with a count beyond the table: S = 5000.
  const std::vector<float> twos(5000, 2.0f);
  // The count says 7000 but the array ends at 5000, so the engine must cut the count before it
  // reads. The total of 5000 x 2 = 10000 confirms where it stopped.
  Call run(1, twos, "Wide", 7000);
  EXPECT_EQ(run.xtot, 10000.0);
  EXPECT_NEAR(run.r[1], 5000.0, 5000.0 * 1e-6);  // N2 = S when all are equal
  EXPECT_NEAR(run.r[5], 1.0, 1e-6);
  // Exactly 1, because equal values bypass the slope, which would be 0 / 0 when ln x does not
  // vary.
  EXPECT_EQ(run.r[8], 1.0f);
  EXPECT_TRUE(run.report.contains("     Number of species (S) =  5000"));
}

TEST(EQUITAB, DataTheMeasuresCannotTakeGiveNaNAndAReason) {
  // `count` is the number of species as printed, after it is held to 0..5000; `total` is the whole
  // expected line.
  struct Bad {
    const char* name;
    std::int32_t code;
    std::vector<float> x;
    std::int32_t species;
    const char* count;
    const char* total;
  };
  // The total is still reported when the measures are not: 5 - 2 + 4 = 7. A count of -4 becomes 0,
  // so the 0.5 is not added. One individual fails because N(N - 1) would be 0.
  const Bad cases[] = {
      {"a zero value", 2, {3.5f, 0.0f, 1.0f}, 3, "3", "     Total of the values =" "          4.5000"},
      {"a negative count", 1, {5, -2, 4}, 3, "3", "     Total number of individuals =" "            7."},
      {"no species", 2, {}, 0, "0", "     Total of the values =" "          0.0000"},
      {"a negative species count", 3, {0.5f}, -4, "0", "     Total of the values =" "          0.0000"},
      {"one individual", 1, {1}, 1, "1", "     Total number of individuals =" "            1."},
  };
  for (const Bad& b : cases) {
    Call run(b.code, b.x, "Plot 7", b.species);
    for (int k = 0; k < 9; ++k) EXPECT_TRUE(std::isnan(run.r[k])) << b.name << " measure " << k;
    std::vector<std::string> expected = vdtest::standInHeader("MEASURES OF HETEROGENEITY AND EVENNESS", "EQUITAB", "Plot 7");
    vdtest::append(expected, {"     Number of species (S) =" + rj(b.count, 6),
                              "     Type of data: " + padded(b.code == 1 ? "Number of individuals" : b.code == 3 ? "Proportions" : "Biomass, productivity, cover", 30),
                              b.total, "",
                              "     The measures are not defined for these data: they need at least one species,",
                              "     every value greater than 0 and, for counts, at least 2 individuals."});
    vdtest::append(expected, vdtest::standInRule());
    // The reason takes the place of both blocks of measures, so the comparison also shows that no
    // NaN figures are printed.
    EXPECT_EQ(run.report.lines(), expected) << b.name;
  }
}

TEST(EQUITAB, OneSpeciesOfTwoIndividuals) {
  // No diversity: 1-D = 0, N2 = N1 = 1, H' = 0, HB = (log2 2! - log2 2!) / 2 = 0, all
  // evenness measures 1.
  Call run(1, {2});
  // For two individuals 1-D is 1 - (2 x 1) / (2 x 1) = 0, so the unbiased form is tested at the
  // smallest total it accepts.
  const double expected[9] = {0, 1, 0, 1, 0, 1, 1, 1, 1};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(run.r[k], expected[k], 1e-7) << k;
}

}  // namespace
