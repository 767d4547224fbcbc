// MROPEN against Jolly-Seber quantities worked out independently on small designed capture
// histories. The simple ones by hand, e.g. for the five-period history below:
//   R(2) = 12 + 4 + 2 = 18, m(3) = 5 + 12 = 17, Z(2) = 5 + 3 + 1 = 9,
//   M(2) = (58 + 1) 9 / (18 + 1) + 10 = 37.947, alpha(2) = 11 / 61, N(2) = 210.435,
//   phi(1) = 37.947 / 50 = 0.75895;
// the variances, joiners and Manly's limits with the same formulas evaluated in R.
// The R script tools/oracles/population_engines.R recomputes these values.
#include "MROPEN.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

// Matches the 90 entries per period array that MROPEN expects and doubles as the column stride of
// N1. The engine takes bare pointers without sizes, so the buffers here must keep this length even
// when a history has three periods.
constexpr int kP = 90;

// One non-zero cell of the Method B table. Both periods count from 1, with `last` earlier than
// `caught`; a pair that is not listed stays 0.
struct Recapture {
  int last, caught, count;  // last caught in period `last`, caught again in `caught`
};

// Input of one run. `l` is stored apart from the vectors so that a test can pass a period count
// that disagrees with the data, as the 500 and -2 further down do. `n` and `s` need equal lengths
// of at most 90.
struct History {
  std::int32_t l;
  std::vector<float> n, s;
  std::vector<Recapture> table;
};

struct Outputs {
  std::array<float, kP> alpha{}, n2{}, phi{}, b{}, sen{}, sephi{}, seb{}, ttml{}, ttmu{}, ttfl{}, ttfu{};
};

// Runs the engine once, inside the constructor, and keeps the inputs, the outputs and the report
// records together for the checks. `n` and `s` start as zeros, so periods beyond the history go in
// as 0.
struct JollyRun {
  vdtest::Report report;
  std::array<float, kP> n{}, s{};
  // Written out as a constructor call because a member initializer cannot use plain parentheses,
  // and braces around the same two values would make a vector of two elements instead of 8100
  // zeros.
  std::vector<float> n1 = std::vector<float>(kP * kP, 0.0f);
  Outputs o;
  std::vector<std::string> lines;

  JollyRun(const History& h, std::int32_t lcl, const std::string& title = "Lake Kinneret voles") {
    // The length of `h.n` drives the copy of both vectors; `h.l` plays no part here, which is why
    // a history with l = 500 still copies 90 values.
    for (std::size_t i = 0; i < h.n.size(); ++i) {
      n[i] = h.n[i];
      s[i] = h.s[i];
    }
    // Turns the 1-based pair into the column-by-column index: {1, 2, 10} lands in n1[1] and {3, 4,
    // 15} in n1[3 + 180] = n1[183]. Swapping the two terms would transpose the table and put the
    // counts below the diagonal.
    for (const Recapture& r : h.table) n1[(r.caught - 1) + kP * (r.last - 1)] = static_cast<float>(r.count);
    // Marks every output entry with -9 before the call. The arrays are created as zeros, so
    // without this an entry the engine never wrote would pass the check for 0 beyond the last
    // period.
    for (auto* a : {&o.alpha, &o.n2, &o.phi, &o.b, &o.sen, &o.sephi, &o.seb, &o.ttml, &o.ttmu, &o.ttfl, &o.ttfu})
      a->fill(-9.0f);
    std::int32_t l = h.l;
    // The two text lengths close the list by value, in the order of FILEZ and FMT. The title goes
    // in at its own length, without padding; the report is expected to show it padded to 72.
    MROPEN(report.filez(), &l, n.data(), s.data(), n1.data(), &lcl, o.alpha.data(), o.n2.data(), o.phi.data(),
           o.b.data(), o.sen.data(), o.sephi.data(), o.seb.data(), o.ttml.data(), o.ttmu.data(), o.ttfl.data(),
           o.ttfu.data(), title.c_str(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    lines = report.lines();
  }
};

// Separator record: two blanks and 68 equal signs, 70 characters in all.
const std::string kRule = "  " + std::string(68, '=');

// Two animals are caught but not released in period 2 and one in period 4, so n and s differ. This
// matters for joiners: B(2) = 200.415 - 0.59117 x (210.435 - 2) = 77.19, while leaving out the
// loss of 2 would give about 76.01.
const History kFive{5,
                    {50, 60, 70, 65, 55},
                    {50, 58, 70, 64, 55},
                    {{1, 2, 10}, {1, 3, 5}, {1, 4, 3}, {1, 5, 1}, {2, 3, 12}, {2, 4, 4}, {2, 5, 2}, {3, 4, 15},
                     {3, 5, 5}, {4, 5, 14}}};

// m(2) = 8, m(3) = 4 + 9 = 13, m(4) = 0, m(5) = 18, m(6) = 16; R(2) = 13, R(4) = 9;
// Z(4) = (2 + 3 + 6) + (1 + 1 + 2) = 15, so M(4) = 36 x 15 / 10 + 0 = 54 and
// N(4) = 54 x 36 / 1 = 1944.
const History kSix{6,
                   {40, 45, 50, 35, 48, 42},
                   {40, 44, 50, 35, 47, 42},
                   {{1, 2, 8}, {1, 3, 4}, {1, 5, 2}, {1, 6, 1}, {2, 3, 9}, {2, 5, 3}, {2, 6, 1}, {3, 5, 6},
                    {3, 6, 2}, {4, 5, 7}, {4, 6, 2}, {5, 6, 10}}};

// Pins the complete report at 95 per cent. The blanks in the estimates follow from what can be
// estimated over L = 5 periods: alpha for 2..5, N for 2..4, survival for 1..3 and joiners for
// 2..3. Row 1 therefore holds just survival and its error, and row 5 just alpha. The limits
// section differs: it prints zeros where an estimate does not exist.
TEST(Mropen, FullReport) {
  JollyRun r(kFive, 2);
  const std::string title = vdtest::padded("Lake Kinneret voles", 72);
  const std::string limit = " " + rj("0.0", 13);
  const std::vector<std::string> expected{
      "",
      kRule,
      "",
      "  JOLLY'S STOCHASTIC METHOD OF POPULATION ESTIMATION",
      "    (Program MROPEN, Version 7.1)",
      "",
      "  ** " + title,
      "",
      "     METHOD B TABLE",
      "               PERIOD OF CAPTURE",
      "           1    2    3    4    5",
      " PERIOD OF",
      "  LAST CAPTURE",
      "    1      0.  10.   5.   3.   1.",
      "    2      0.   0.  12.   4.   2.",
      "    3      0.   0.   0.  15.   5.",
      "    4      0.   0.   0.   0.  14.",
      "    5      0.   0.   0.   0.   0.",
      "  No. Caught",
      "          50.  60.  70.  65.  55.",
      "  No. Released",
      "          50.  58.  70.  64.  55.",
      "",
      kRule,
      "",
      "  ** " + title,
      "",
      "       PROPORTION  TOTAL  PROBABILITY  NUMBER ",
      " TIME  MARKED      NUMBER OF SURVIVAL  JOINING   S.E.  S.E.   S.E.",
      " (I)   (ALPHA)     (N)    (PHI)        (B)        N     PHI    B",
      "",
      "    1" + std::string(23, ' ') + " 0.759" + std::string(20, ' ') + " 0.201",
      "    2   0.180     210.4      0.591      77.2     73.4  0.155   52.1",
      "    3   0.254     200.4      0.546      53.2     55.8  0.154   34.2",
      "    4   0.348     162.6" + rj("45.6", 30),
      "    5   0.411",
      "",
      kRule,
      "",
      "  *95 % CONFIDENCE LIMITS - METHOD OF MANLY *",
      "               Population Size          Probability of Survival",
      "",
      "    1          0.0 -         0.0       0.4479 - 1.0000",
      "    2        128.0 -       490.3       0.3623 - 0.9907",
      "    3        134.5 -       397.5       0.3251 - 0.9480",
      "    4        110.1 -       324.4       0.0000 - 0.0000",
      "",
      kRule,
      "",
  };
  // Compares the whole vectors, so an extra, missing or shifted record fails just as a wrong digit
  // does.
  EXPECT_EQ(r.lines, expected);
}

// All eleven result arrays, periods 1..L (every entry beyond L must be 0).
struct Case {
  // Shown by PrintTo when a case fails.
  const char* name;
  History h;
  std::int32_t lcl;
  // Expected values for periods 1..L, in the order of the MROPEN outputs. The vector length
  // matters: expectArray demands an exact 0 from its end up to entry 90.
  std::vector<double> alpha, n2, phi, b, sen, sephi, seb, ttml, ttmu, ttfl, ttfu;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// It prints the case name in place of a dump of the object.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Later tests pick entries 0 to 3 by index, so new cases belong at the end. The table copies kFive
// and kSix while it is initialized and must stay below them in the file. The three-period case
// shows the arithmetic: Z(2) = 3 and R(2) = 9 give M(2) = 45 x 3 / 10 + 8 = 21.5, hence phi(1) =
// 21.5 / 40 = 0.5375 and N(2) = 21.5 x 46 / 9 = 109.889. With L = 3 no period has a B, so that
// array is all zeros.
const Case kCases[] = {
    {"five periods 95 %", kFive, 2,
     {0, 0.180327868852459, 0.253521126760563, 0.348484848484849, 0.410714285714286},
     {0, 210.435406698565, 200.415343915344, 162.608695652174, 0},
     {0.758947368421053, 0.591170209663780, 0.545871559633027, 0, 0},
     {0, 77.1945408359983, 53.2076592947155, 0, 0},
     {0, 73.3516168203043, 55.8494150437159, 45.6186248232083, 0},
     {0.201174621156685, 0.155354325875258, 0.153512410259475, 0, 0},
     {0, 52.0696435870165, 34.1699275830288, 0, 0},
     {0, 127.951302860056, 134.537119314059, 110.148780543215, 0},
     {0, 490.270153333374, 397.456943540023, 324.364319987030, 0},
     {0.447867383667625, 0.362298102668675, 0.325144929102959, 0, 0},
     {1, 0.990726865592615, 0.947986009143880, 0, 0}},
    {"five periods 90 %", kFive, 1,
     {0, 0.180327868852459, 0.253521126760563, 0.348484848484849, 0.410714285714286},
     {0, 210.435406698565, 200.415343915344, 162.608695652174, 0},
     {0.758947368421053, 0.591170209663780, 0.545871559633027, 0, 0},
     {0, 77.1945408359983, 53.2076592947155, 0, 0},
     {0, 73.3516168203043, 55.8494150437159, 45.6186248232083, 0},
     {0.201174621156685, 0.155354325875258, 0.153512410259475, 0, 0},
     {0, 52.0696435870165, 34.1699275830288, 0, 0},
     {0, 141.732414584843, 146.011014887446, 119.166934859994, 0},
     {0, 431.305219190964, 358.046535208879, 291.656583779684, 0},
     {0.494523571775547, 0.396954893005878, 0.358044880446684, 0, 0},
     {1, 0.911235231261542, 0.866444439777168, 0, 0}},
    {"three periods", {3, {40, 45, 38}, {40, 44, 38}, {{1, 2, 8}, {1, 3, 3}, {2, 3, 9}}}, 2,
     {0, 0.195652173913043, 0.333333333333333},
     {0, 109.888888888889, 0},
     {0.5375, 0, 0},
     {0, 0, 0},
     {0, 49.2923979869354, 0},
     {0.221573498733285, 0, 0},
     {0, 0, 0},
     {0, 62.2065738239907, 0},
     {0, 336.89107226495, 0},
     {0.251017381654505, 0, 0},
     {1, 0, 0}},
    // Survival of period 2 comes out near 10: its limits cross and are left out, the
    // population limits of the period stay.
    {"crossing survival limits",
     {5, {50, 20, 100, 50, 40}, {50, 20, 100, 50, 40},
      {{1, 2, 10}, {1, 3, 5}, {1, 4, 2}, {1, 5, 1}, {2, 3, 18}, {2, 4, 1}, {2, 5, 1}, {3, 4, 1}, {4, 5, 5}}},
     2,
     {0, 0.5238095238095238, 0.2376237623762376, 0.0980392156862745, 0.1951219512195122},
     {0, 34.3636363636364, 1159.3958333333335, 214.2, 0},
     {0.36, 9.8392857142857135, 0.0595744680851064, 0, 0},
     {0, 821.282196969697, 145.129609929078, 0, 0},
     {0, 5.60548963513329, 1262.66491711981689, 167.88835322535616, 0},
     {0.0678822509939086, 0, 0.0657705652348795, 0, 0},
     {0, 908.578265346371, 135.152129185686, 0, 0},
     {0, 28.1928237048427, 354.7954553969901, 80.6086235051807, 0},
     {0, 49.025626488012, 7822.914337713221, 1300.250994236753, 0},
     {0.2390363918295456, 0, 0.0115336601162359, 0, 0},
     {0.543434879614041, 0, 0.362973996045029, 0, 0}},
    // No marked animal in the catch of period 2: alpha = 1 / 41 and 0.1 stands in for m(2)
    // in the standard errors.
    {"unmarked catch",
     {4, {30, 40, 35, 30}, {30, 40, 35, 30}, {{1, 3, 4}, {1, 4, 2}, {2, 3, 6}, {2, 4, 2}, {3, 4, 10}}},
     2,
     {0, 0.024390243902439, 0.305555555555556, 0.483870967741935},
     {0, 1120.6666666666665, 75.5702479338843, 0},
     {0.911111111111111, 0.342934293429343, 0, 0},
     {0, -308.744783569266, 0, 0},
     {0, 3480.476360140654, 30.531883846193, 0},
     {0.455185034505595, 0.134309262182391, 0, 0},
     {0, 1189.09719971794, 0, 0},
     {0, 213.3933764195145, 48.3675358545246, 0},
     {0, 15021.562850301625, 180.223563112862, 0},
     {0.365601714201322, 0.169686905834780, 0, 0},
     {1, 0.722890835665712, 0, 0}},
    // Catches of 20 with population estimates of 17.5: the proportion n / N is folded, the
    // lower population limit falls back to N, and a negative variance of B gives 0.
    {"catch above the estimate",
     {4, {20, 20, 20, 20}, {20, 20, 20, 20}, {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}}},
     2,
     {0, 0.285714285714286, 0.285714285714286, 0.285714285714286},
     {0, 17.5, 17.5, 0},
     {0.25, 0.25, 0, 0},
     {0, 13.125, 0, 0},
     {0, 1.81142209327368, 1.86717115578621, 0},
     {0.0968245836551854, 0.0968245836551854, 0, 0},
     {0, 0, 0, 0},
     {0, 17.5, 17.5, 0},
     {0, 88.4615434865849, 88.4615434865849, 0},
     {0.117252461502828, 0.122057525929489, 0, 0},
     {0.525766387771032, 0.503243897193563, 0, 0}},
    // Six periods, no marked animal in the catch of period 4: 0.1 stands in for m(4) in the
    // standard errors of periods 3 (as m'') and 4 (as m'), N(4) comes out large and B(4)
    // negative. The same history at 90 and 95 per cent.
    {"six periods, unmarked catch in period 4, 90 %", kSix, 1,
     {0, 0.195652173913, 0.274509803922, 0.0277777777778, 0.387755102041, 0.395348837209},
     {0, 155.888888889, 191.857142857, 1944, 113.942583732, 0},
     {0.7625, 0.791979949875, 0.602230483271, 0.496424923391, 0, 0},
     {0, 69.1882483988, 1828.45778014, -851.10746734, 0, 0},
     {0, 61.7162404228, 80.1737207757, 6048.55441123, 41.6715431186, 0},
     {0.234965718281, 0.313734793534, 0.262404987655, 0.184913859, 0, 0},
     {0, 60.5014006649, 6044.4850864, 2996.0609839, 0, 0},
     {0, 100.435136447, 120.687953375, 539.903371648, 81.2962703495, 0},
     {0, 350.194970708, 446.459031066, 16402.1351363, 218.692204061, 0},
     {0.467675226848, 0.444556281581, 0.319566040736, 0.287320169153, 0, 0},
     {1, 1, 1, 0.905202057515, 0, 0}},
    {"six periods, unmarked catch in period 4, 95 %", kSix, 2,
     {0, 0.195652173913, 0.274509803922, 0.0277777777778, 0.387755102041, 0.395348837209},
     {0, 155.888888889, 191.857142857, 1944, 113.942583732, 0},
     {0.7625, 0.791979949875, 0.602230483271, 0.496424923391, 0, 0},
     {0, 69.1882483988, 1828.45778014, -851.10746734, 0, 0},
     {0, 61.7162404228, 80.1737207757, 6048.55441123, 41.6715431186, 0},
     {0.234965718281, 0.313734793534, 0.262404987655, 0.184913859, 0, 0},
     {0, 60.5014006649, 6044.4850864, 2996.0609839, 0, 0},
     {0, 89.7941042537, 107.151105782, 380.086762891, 74.8046087104, 0},
     {0, 404.817599279, 518.9804928, 23631.0880811, 246.480543752, 0},
     {0.417616997725, 0.389577654533, 0.276641014182, 0.253632588658, 0, 0},
     {1, 1, 1, 1, 0, 0}},
};

// Empty fixture that carries the Case parameter to the TEST_P below.
class MropenCases : public ::testing::TestWithParam<Case> {};

// Checks one output array over all 90 entries. The tolerance is relative, to suit single precision
// results: about 0.0042 for N = 210.435 but 3.2e-6 for a standard error of 0.155. The added 1e-7
// keeps a small margin where the expected value is 0. EXPECT rather than ASSERT lets one run list
// each period that is off.
void expectArray(const std::array<float, kP>& got, const std::vector<double>& want, const char* what) {
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 2e-5 * std::abs(want[i]) + 1e-7) << what << " period " << i + 1;
  // Exact comparison: these entries held -9 before the call, so a 0 here shows that the engine
  // cleared the array up to entry 90.
  for (std::size_t i = want.size(); i < kP; ++i) EXPECT_EQ(got[i], 0.0f) << what << " period " << i + 1;
}

// Checks the numbers returned through the arrays, independent of the report, whose few decimals
// would hide small errors.
TEST_P(MropenCases, MatchIndependentValues) {
  const Case& c = GetParam();
  JollyRun r(c.h, c.lcl);
  expectArray(r.o.alpha, c.alpha, "ALPHA");
  expectArray(r.o.n2, c.n2, "N2");
  expectArray(r.o.phi, c.phi, "PHI");
  expectArray(r.o.b, c.b, "B");
  expectArray(r.o.sen, c.sen, "SEN");
  expectArray(r.o.sephi, c.sephi, "SEPHI");
  expectArray(r.o.seb, c.seb, "SEB");
  expectArray(r.o.ttml, c.ttml, "TTML");
  expectArray(r.o.ttmu, c.ttmu, "TTMU");
  expectArray(r.o.ttfl, c.ttfl, "TTFL");
  expectArray(r.o.ttfu, c.ttfu, "TTFU");
}

// Makes one test per entry of kCases, numbered by its index from 0, so reordering the table also
// renumbers the tests.
INSTANTIATE_TEST_SUITE_P(Table, MropenCases, ::testing::ValuesIn(kCases));

// Index of the first record equal to `text` (lines.size() when none).
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& text) {
  // Records are compared whole, so text that is just the beginning of a longer record does not
  // match. Callers test the result plus their largest offset against lines.size(), which covers
  // both an absent record and a report that ends too early.
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != text) ++i;
  return i;
}

// Three periods is the smallest count the engine takes. Survival exists for period 1 alone, N for
// period 2 alone, and no period has joiners.
TEST(Mropen, ThreePeriodLayout) {
  JollyRun r(kCases[2].h, 2);
  const std::size_t head = indexOf(r.lines, " (I)   (ALPHA)     (N)    (PHI)        (B)        N     PHI    B");
  ASSERT_LT(head + 14, r.lines.size());
  EXPECT_EQ(r.lines[head + 1], "");
  // The prefix stops before the survival column, so it pins the empty alpha and N columns but not
  // the rounding of 0.5375, which lies halfway between 0.537 and 0.538.
  EXPECT_EQ(r.lines[head + 2].substr(0, 28), "    1" + std::string(23, ' '));
  EXPECT_EQ(r.lines[head + 3], "    2   0.196     109.9" + rj("49.3", 30));
  EXPECT_EQ(r.lines[head + 4], "    3   0.333");
  EXPECT_EQ(r.lines[head + 5], "");
  EXPECT_EQ(r.lines[head + 6], kRule);
  EXPECT_EQ(r.lines[head + 8], "  *95 % CONFIDENCE LIMITS - METHOD OF MANLY *");
  // Period 1 has no population estimate, hence the zeros on the left; the upper survival limit is
  // held at 1.
  EXPECT_EQ(r.lines[head + 11], "    1          0.0 -         0.0       0.2510 - 1.0000");
  EXPECT_EQ(r.lines[head + 12], "    2         62.2 -       336.9       0.0000 - 0.0000");
  EXPECT_EQ(r.lines[head + 13], "");
  EXPECT_EQ(r.lines[head + 14], kRule);
}

// Follows an extreme N through the fixed-width columns. Period 4 has m = 0, so alpha = 1 / 36 =
// 0.028 and N = 1944. Then M(5) = 48 x 6 / 11 + 18 = 44.18 gives phi(4) = 44.18 / 89 = 0.496, and
// B(4) = 113.94 - 0.4964 x 1944 = -851.1. The negative joiners are expected in print as they come
// out, not cut to 0.
TEST(Mropen, UnmarkedCatchRowsAndLimitLines) {
  JollyRun r(kSix, 2);
  EXPECT_TRUE(r.report.contains("    4   0.028    1944.0      0.496    -851.1   6048.6  0.185 2996.1"));
  EXPECT_TRUE(r.report.contains("    5   0.388     113.9" + rj("41.7", 30)));
  EXPECT_TRUE(r.report.contains("    4        380.1 -     23631.1       0.2536 - 1.0000"));
  EXPECT_TRUE(r.report.contains("    5         74.8 -       246.5       0.0000 - 0.0000"));
}

// Period 2 gets an impossible survival because a single recapture follows the 100 releases of
// period 3: M(3) = 101 x 5 / 2 + 23 = 275.5, and phi(2) = 275.5 / (18 - 10 + 20) = 9.84.
TEST(Mropen, CrossingSurvivalLimitsKeepThePopulationLimits) {
  JollyRun r(kCases[3].h, 2);
  EXPECT_TRUE(r.report.contains("    1          0.0 -         0.0       0.2390 - 0.5434"));
  // The whole-record match proves that nothing follows the population limits. This differs from a
  // period without a survival estimate, which prints 0.0000 - 0.0000.
  const std::size_t two = indexOf(r.lines, "    2         28.2 -        49.0");
  ASSERT_LT(two + 1, r.lines.size());
  EXPECT_EQ(r.lines[two + 1].substr(0, 34), "    3        354.8 -      7822.9  ");
  EXPECT_EQ(r.lines[two + 2], "    4         80.6 -      1300.3       0.0000 - 0.0000");
}

// A history of L periods: 20 caught and released each time, 5 of each release seen in
// the next period.
History chain(int l) {
  // Each catch after the first has m = 5, and nobody skips a period, so Z = 0 and M = 5. That
  // gives alpha = 6 / 21 and N = 17.5 for any length. `l` may not exceed 90, since JollyRun copies
  // the vectors into arrays of that size.
  History h{l, std::vector<float>(l, 20.0f), std::vector<float>(l, 20.0f), {}};
  for (int i = 1; i < l; ++i) h.table.push_back({i, i + 1, 5});
  return h;
}

// Joins table cells, each right-justified to 5 characters, the column width of the Method B table.
std::string values(const std::vector<const char*>& v) {
  std::string s;
  for (const char* x : v) s += rj(x, 5);
  return s;
}

// A line holds 25 periods, so period 26 is the smallest case that wraps. It goes on a record of
// its own, aligned under the first column: the heading after 7 characters, the values after the 8
// of the row label.
TEST(Mropen, TwentySixPeriodsContinueOnASecondLine) {
  JollyRun r(chain(26), 2);
  std::string head = "       ";
  for (int i = 1; i <= 25; ++i) head += rj(std::to_string(i), 5);
  const std::size_t h = indexOf(r.lines, "               PERIOD OF CAPTURE");
  ASSERT_LT(h + 8, r.lines.size());
  EXPECT_EQ(r.lines[h + 1], head);
  EXPECT_EQ(r.lines[h + 2], "          26");
  EXPECT_EQ(r.lines[h + 3], " PERIOD OF");
  std::vector<const char*> row1(25, "0.");
  // Index 1 is period 2, where animals released in period 1 are seen again.
  row1[1] = "5.";
  EXPECT_EQ(r.lines[h + 5], "    1   " + values(row1));
  EXPECT_EQ(r.lines[h + 6], "           0.");
  // Row 25 has its 5 in column 26, so the first record shows zeros and the count moves to the
  // continuation. This proves that the wrapped value comes from the right cell, which the zero
  // under row 1 cannot.
  std::vector<const char*> row25(25, "0.");
  const std::size_t r25 = indexOf(r.lines, "   25   " + values(row25));
  ASSERT_LT(r25 + 1, r.lines.size());
  EXPECT_EQ(r.lines[r25 + 1], "           5.");
  const std::size_t caught = indexOf(r.lines, "  No. Caught");
  ASSERT_LT(caught + 3, r.lines.size());
  EXPECT_EQ(r.lines[caught + 1], "        " + values(std::vector<const char*>(25, "20.")));
  EXPECT_EQ(r.lines[caught + 2], "          20.");
  EXPECT_EQ(r.lines[caught + 3], "  No. Released");
}

// Boundary of the wrapping: 25 values fill the line exactly. Each table row checked here is
// followed by an empty record, whereas the heading and the catch line are not, so the offsets
// differ from both the shorter and the longer tables.
TEST(Mropen, TwentyFivePeriodsLeaveABlankRecordAfterEachRow) {
  JollyRun r(chain(25), 2);
  std::string head = "       ";
  for (int i = 1; i <= 25; ++i) head += rj(std::to_string(i), 5);
  const std::size_t h = indexOf(r.lines, "               PERIOD OF CAPTURE");
  ASSERT_LT(h + 6, r.lines.size());
  EXPECT_EQ(r.lines[h + 1], head);
  EXPECT_EQ(r.lines[h + 2], " PERIOD OF");
  std::vector<const char*> row1(25, "0.");
  row1[1] = "5.";
  EXPECT_EQ(r.lines[h + 4], "    1   " + values(row1));
  EXPECT_EQ(r.lines[h + 5], "");
  EXPECT_EQ(r.lines[h + 6].substr(0, 8), "    2   ");
  const std::size_t caught = indexOf(r.lines, "  No. Caught");
  ASSERT_LT(caught + 2, r.lines.size());
  EXPECT_EQ(r.lines[caught - 1], "");  // after row 25
  EXPECT_EQ(r.lines[caught + 2], "  No. Released");
}

// Guards against state kept between calls. The inner braces end the 40-period run before the
// five-period one starts. Values left over from periods 6 to 40 would show up in expectArray,
// which wants zeros there, and leftover sums would disturb the first five.
TEST(Mropen, EarlierLongerRunLeavesNothingBehind) {
  { JollyRun first(chain(40), 2); }
  JollyRun r(kFive, 2);
  expectArray(r.o.n2, kCases[0].n2, "N2");
  expectArray(r.o.sen, kCases[0].sen, "SEN");
  expectArray(r.o.ttmu, kCases[0].ttmu, "TTMU");
}

// LCL is not rejected when out of range: a value below, between or above the two codes gives 90
// per cent. Both the heading and the limits are checked, so that the label cannot disagree with
// the numbers.
TEST(Mropen, CodeOtherThanTwoUsesTheNinetyPerCentRow) {
  for (std::int32_t code : {3, 0, -4}) {
    JollyRun r(kFive, code);
    EXPECT_TRUE(r.report.contains("  *90 % CONFIDENCE LIMITS - METHOD OF MANLY *")) << code;
    expectArray(r.o.ttml, kCases[1].ttml, "TTML");
    expectArray(r.o.ttfu, kCases[1].ttfu, "TTFU");
  }
}

// A count outside 3..90 is expected to be moved to the nearest bound: 500 runs as 90 and -2 as 3.
// The data cover exactly those periods, so the last row must show the regular alpha of 0.286.
TEST(Mropen, PeriodCountIsHeldToTheTables) {
  vdtest::NoticeRecorder notices;
  History big = chain(90);
  big.l = 500;
  JollyRun r(big, 2);
  // Each period: 5 marked in a catch of 20, so alpha = 6 / 21.
  EXPECT_TRUE(r.report.contains("   90   0.286"));
  // Matches the label of a row 91 in either the Method B table or the estimates.
  EXPECT_FALSE(r.report.contains("   91   "));
  History tiny = chain(3);
  tiny.l = -2;
  JollyRun t(tiny, 2);
  EXPECT_TRUE(t.report.contains("    3   0.286"));
}

// With m = Z = 0 the engine still has to finish. M(2) = 11 x 0 / 1 + 0 = 0 and alpha = 1 / 11, so
// N(2) is exactly 0 and can be compared without a tolerance; its standard error is NaN.
TEST(Mropen, EmptyTablesRunToTheEnd) {
  // Nothing marked anywhere: M and N are 0, the divisions give Inf and NaN, which the
  // report prints and the arrays return.
  vdtest::NoticeRecorder notices;
  JollyRun r(History{4, {10, 10, 10, 10}, {10, 10, 10, 10}, {}}, 2);
  EXPECT_TRUE(r.report.contains("NaN"));
  // Needed before the subtraction below: size() is unsigned, so a shorter report would wrap round
  // to a huge index.
  ASSERT_GE(r.lines.size(), 2u);
  // A complete report ends with the rule and one empty record, so finding the rule here shows that
  // the limits section was written to its end.
  EXPECT_EQ(r.lines[r.lines.size() - 2], kRule);
  EXPECT_EQ(r.o.n2[1], 0.0f);
  EXPECT_TRUE(std::isnan(r.o.sen[1])) << r.o.sen[1];
}

}  // namespace
