// ORDDIST against values worked out independently in R (32-bit stores emulated where the
// engine stores a 32-bit value; the Kolmogorov-Smirnov maximum against ks.test's
// statistic; the chi-square limits from the CHINEW table row and formula).
// The R script tools/oracles/population_engines.R recomputes these values.
#include "ORDDIST.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

// Holds the outputs of one ORDDIST call, preset before the run. DI67, VAR and SEN belong to method
// 1 and XMAXDF and XCRIT to method 2. They start at -7, which no spread, variance or distance
// between shares can equal, so a -7 after the run proves that the other method left them alone.
// The tests compare with that number literally, so a changed preset must be changed there too.
struct Out {
  double dis = -1, diss = -1, dizz = -1, dikk = -1, var = -7, sen = -7, xlcl = -1, xucl = -1, aiss = -1, aikk = -1;
  // These six are 32-bit because the engine writes them through float pointers. Expected values
  // for them have to be rounded to float before an exact comparison.
  float di67 = -7, diss2 = -1, biss = -1, bikk = -1, xmaxdf = -7, xcrit = -7;
};

// Takes the sample size from the vector, so a count that disagrees with the data cannot be tried
// through this helper. The last test calls the engine directly for that.
Out runOrd(vdtest::Report& report, int method, const std::vector<float>& a, float width, int lcl,
           const std::string& title = "Plotless test") {
  // The engine gets an array of 500, zero beyond the sample. The copy below has no bound of its
  // own, so a sample must not exceed 500 values.
  std::vector<float> A(500, 0.0f);
  std::copy(a.begin(), a.end(), A.begin());
  const std::int32_t n = static_cast<std::int32_t>(a.size());
  Out o;
  // The output order mixes double and float pointers. A mix-up between the two types does not
  // compile, but two swapped outputs of the same type do. The title goes as bare characters, and
  // the lengths of path and title follow at the end in that order.
  ORDDIST(report.filez(), &method, &n, &width, A.data(), &lcl, &o.dis, &o.diss, &o.di67, &o.dizz, &o.diss2, &o.dikk,
          &o.var, &o.sen, &o.xlcl, &o.xucl, &o.aiss, &o.biss, &o.aikk, &o.bikk, &o.xmaxdf, &o.xcrit, title.data(),
          vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  return o;
}

// The tolerance scales with the expected value: 1e-12 of 0.18 is 1.8e-13. An expected 0 leaves no
// tolerance at all and demands an exact match.
void expectClose(double got, double want, const char* what, double rel = 1e-12) {
  EXPECT_NEAR(got, want, rel * std::fabs(want)) << what;
}

// The conversions to hectares and acres: x 10000 and / 2.47105; the per-hectare density
// and upper limit are 32-bit values.
void expectConversions(const Out& o) {
  // The product is formed in double and rounded once to 32 bits. Rounding DIZZ first could change
  // the last digit and break this exact comparison.
  EXPECT_EQ(o.diss2, static_cast<float>(o.dizz * 10000.0));
  // The per-acre density starts from the already rounded per-hectare value: 1818.9151611328125 /
  // 2.47105 = 736.08998649675743. Starting from DIZZ would differ in the later digits.
  EXPECT_EQ(o.dikk, static_cast<double>(o.diss2) / 2.47105);
  // Unlike the upper limit, the lower one stays in double throughout, so nothing is rounded to
  // float here.
  EXPECT_EQ(o.aiss, o.xlcl * 10000.0);
  EXPECT_EQ(o.aikk, o.aiss / 2.47105);
  EXPECT_EQ(o.biss, static_cast<float>(o.xucl * 10000.0));
  // Two roundings in sequence: BISS is already a float, and its quotient is rounded again, as in
  // 3526.0029296875 / 2.47105 = 1426.9249.
  EXPECT_EQ(o.bikk, static_cast<float>(static_cast<double>(o.biss) / 2.47105));
}

// The expected densities equal (3n - 1) / (pi sum d^2). For distances 1, 2, 3 that is 8 / (14 pi)
// = 0.18189. The limits are (K -/+ z)^2 / (4 pi sum d^2) with K = root(12n - 1), so the lower 95 %
// limit is (5.916 - 1.96)^2 / 175.93 = 0.08896.
TEST(ORDDIST, OrderedDistance) {
  struct Case {
    const char* name;
    std::vector<float> a;
    // Codes 1, 2 and 3 stand for 90, 95 and 99 %. Code 0 must give the 90 % limits, which is why
    // its row repeats the one before it.
    int lcl;
    double dis, diss, di67, dizz, var, sen, xlcl, xucl, diss2, dikk, biss, bikk;
  };
  // n = 3: VAR = DIZZ^2 / 7 and K = root 35. 90 % uses z = 1.647.
  const std::vector<Case> cases = {
      {"three_95", {1, 2, 3}, 2, 2, 1, 0.57735025882720947, 0.18189151717078661, 0.0047263605740986512,
       0.068748531432305166, 0.088959544429103379, 0.35260030265469816, 1818.9151611328125, 736.08998649675743,
       3526.0029296875, 1426.9249267578125},
      {"three_90", {1, 2, 3}, 1, 2, 1, 0.57735025882720947, 0.18189151717078661, 0.0047263605740986512,
       0.068748531432305166, 0.1035931429766789, 0.32513208624073742, 1818.9151611328125, 736.08998649675743,
       3251.32080078125, 1315.764892578125},
      {"three_code_0_as_90", {1, 2, 3}, 0, 2, 1, 0.57735025882720947, 0.18189151717078661, 0.0047263605740986512,
       0.068748531432305166, 0.1035931429766789, 0.32513208624073742, 1818.9151611328125, 736.08998649675743,
       3251.32080078125, 1315.764892578125},
      {"five_95", {2.5f, 3.1f, 4.7f, 1.9f, 3.3f}, 2, 3.0999999284744262, 1.0488087799731936, 0.46904155611991882,
       0.084963630270545112, 0.00055529372836537615, 0.023564671191539596, 0.049660496440986808,
       0.14102702027363775, 849.63629150390625, 343.83613909225079, 1410.270263671875, 570.71697998046875},
      {"eight_99", {4.2f, 6.8f, 3.5f, 9.1f, 5.4f, 7.7f, 2.9f, 6.1f}, 3, 5.7125000357627869, 2.1363771787153953,
       0.75532341003417969, 0.024985950755190958, 2.837716977912853e-05, 0.0053270225998327181,
       0.013965052957876846, 0.041240740392158345, 249.85951232910156, 101.11471331179116, 412.40740966796875,
       166.89561462402344},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vdtest::Report report;
    // Method 1 gets a width of 0, since none of its expected results depends on a width.
    const Out o = runOrd(report, 1, c.a, 0.0f, c.lcl);
    expectClose(o.dis, c.dis, "DIS");
    // The spread comes from S2 - S1^2/n, a difference of two nearly equal sums that can lose
    // digits, hence a wider tolerance than for the mean.
    expectClose(o.diss, c.diss, "DISS", 1e-9);
    EXPECT_EQ(o.di67, static_cast<float>(c.di67));
    expectClose(o.dizz, c.dizz, "DIZZ");
    expectClose(o.var, c.var, "VAR");
    expectClose(o.sen, c.sen, "SEN");
    expectClose(o.xlcl, c.xlcl, "XLCL");
    expectClose(o.xucl, c.xucl, "XUCL");
    EXPECT_EQ(o.diss2, static_cast<float>(c.diss2));
    expectClose(o.dikk, c.dikk, "DIKK");
    EXPECT_EQ(o.biss, static_cast<float>(c.biss));
    EXPECT_EQ(o.bikk, static_cast<float>(c.bikk));
    expectConversions(o);
    // Outputs of the other method stay as passed.
    EXPECT_EQ(o.xmaxdf, -7.0f);
    EXPECT_EQ(o.xcrit, -7.0f);
  }
}

TEST(ORDDIST, EqualDistancesHaveNoSpread) {
  // Rounding must not turn a zero spread into the root of a negative number.
  vdtest::NoticeRecorder notices;
  vdtest::Report report;
  // With 103 distances of 18.83, S2 - S1^2/n comes out as -3.6E-11 in double precision.
  const Out o = runOrd(report, 1, std::vector<float>(103, 18.83f), 0.0f, 2);
  // An exact 0 is required. Taking the magnitude of the negative difference instead would give
  // root(3.6E-11 / 102), about 6E-7, and fail here.
  EXPECT_EQ(o.diss, 0.0);
  EXPECT_EQ(o.di67, 0.0f);
  // Shows that the zero was reached without a numerical notice on the way.
  EXPECT_TRUE(notices.notices().empty());
}

TEST(ORDDIST, VariableAreaTransect) {
  struct Case {
    const char* name;
    std::vector<float> a;
    float width;
    int lcl;
    // Here s2 is the plain sum of squares, not taken about the mean: five ones and five hundreds
    // give 5 + 50000 = 50005.
    double dis, s2, dizz, xlcl, xucl, ks, crit;
    const char* verdict;
  };
  std::vector<float> five1five100 = {1, 1, 1, 1, 1, 100, 100, 100, 100, 100};
  std::vector<float> twenty = {3, 5, 2, 8, 4, 6, 1, 7, 9, 2, 3, 5, 4, 6, 2, 8, 5, 3, 4, 6};
  // Sizes 50 and 51 lie on either side of the change from tabled critical values to 1.358 / root
  // n.
  std::vector<float> fifty, fiftyOne;
  for (int i = 0; i < 50; ++i) fifty.push_back(1.0f);
  fiftyOne = fifty;
  fiftyOne.push_back(1.0f);
  // 10 lengths: CHINEW(60, 95 %) = 40.4817, 83.2977 from the table; ks.test gives
  // 0.490099 (at i = 5, |0.5 - 5/505|), above D(10) = 0.40925: reject.
  // 20 lengths: CHINEW(120, 99 %) = 0.5 (root 239 -/+ 2.576)^2 = 82.99389648, 162.64187622;
  // the maximum of |i/n - C(i)/T| is 0.0424731 (ks.test's statistic, 0.0839, comes from
  // the other side, which this test does not look at), below D(20): accept.
  // Equal lengths: every difference is 0; D(50) = 0.18841, D(51) = 1.358 / root 51.
  // 12 lengths that grow along the sample: ks.test of the cumulative shares against the
  // uniform gives D = 0.287879, from |i/n - C(i)/T| at i = 8, below D(12): accept; the
  // limits from CHINEW(72, 90 %) = 53.4623, 92.8083. The lengths 1 to 60: ks.test gives
  // 0.245902 (at i = 30), above 1.358 / root 60 = 0.175317: reject; CHINEW(360, 99 %)
  // from the formula, 0.5 (root 719 -/+ 2.576)^2 = 293.74457, 431.89120.
  std::vector<float> growing = {3.5f, 2.5f, 8, 5.5f, 6, 11, 9, 17.5f, 14, 25, 22, 30};
  // The lengths total 1830 and the first 30 total 465, so the gap at i = 30 is 0.5 - 465/1830 =
  // 0.2459.
  std::vector<float> oneToSixty;
  for (int i = 1; i <= 60; ++i) oneToSixty.push_back(static_cast<float>(i));
  const std::vector<Case> cases = {
      {"twelve_90_accept", growing, 3.0f, 1, 154.0 / 12.0, 2862, 0.07575757575757576, 0.057859631327839639,
       0.10044187900823948, 0.2878787878787879, 0.37543, "ACCEPT"},
      {"sixty_99_reject", oneToSixty, 0.5f, 3, 30.5, 73810, 0.19562841530054645, 0.16051615730660862,
       0.23600612286010075, 0.2459016393442623, 0.175317049, "REJECT"},
      {"ten_95_reject", five1five100, 2.0f, 2, 50.5, 50005, 0.028712871287128714, 0.020040445988721185,
       0.041236484640895729, 0.49009900990099009, 0.40925, "REJECT"},
      {"twenty_99_accept", twenty, 1.5f, 3, 4.65, 529, 0.42293906810035842, 0.29746916302643367,
       0.582945792905746, 0.042473118279569885, 0.29408, "ACCEPT"},
      {"fifty_90", fifty, 1.0f, 1, 1, 50, 149.0 / 50.0, 0.5 * std::pow(std::sqrt(599.0) - 1.645, 2) / 100.0,
       0.5 * std::pow(std::sqrt(599.0) + 1.645, 2) / 100.0, 0.0, 0.18841, "ACCEPT"},
      {"fifty_one_90", fiftyOne, 1.0f, 1, 1, 51, 152.0 / 51.0, 0.5 * std::pow(std::sqrt(611.0) - 1.645, 2) / 102.0,
       0.5 * std::pow(std::sqrt(611.0) + 1.645, 2) / 102.0, 0.0, 1.358 / std::sqrt(51.0), "ACCEPT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vdtest::Report report;
    const Out o = runOrd(report, 2, c.a, c.width, c.lcl);
    expectClose(o.dis, c.dis, "DIS");
    EXPECT_EQ(o.diss, c.s2);  // the variable area transect returns the sum of squares here
    expectClose(o.dizz, c.dizz, "DIZZ");
    expectClose(o.xlcl, c.xlcl, "XLCL", 2e-7);  // chi-square quantiles are 32-bit values
    expectClose(o.xucl, c.xucl, "XUCL", 2e-7);
    // The tolerance is absolute because equal lengths have an expected maximum of 0, where a
    // relative one would allow nothing.
    EXPECT_NEAR(o.xmaxdf, c.ks, 1e-6);
    EXPECT_NEAR(o.xcrit, c.crit, 1e-7);
    expectConversions(o);
    EXPECT_TRUE(report.contains(std::string(">>>> ") + c.verdict + " null hypothesis"));
    // Outputs of the ordered distance method stay as passed.
    EXPECT_EQ(o.di67, -7.0f);
    EXPECT_EQ(o.var, -7.0);
    EXPECT_EQ(o.sen, -7.0);
  }
}

const std::string kRule = "  " + std::string(68, '=');

TEST(ORDDIST, OrderedDistanceReportLines) {
  vdtest::Report report;
  // The same sample as five_95 above, so the printed figures are those results rounded. The title
  // has 11 characters, hence the 72 - 11 blanks after it.
  runOrd(report, 1, {2.5f, 3.1f, 4.7f, 1.9f, 3.3f}, 0.0f, 2, "Heath plots");
  const std::vector<std::string> expected = {
      kRule,
      "",
      "  PLOTLESS SAMPLING METHODS",
      "     (Program ORDDIST, Version 7.2)",
      kRule,
      "",
      "   ORDERED DISTANCE ESTIMATOR ",
      "",
      "  ** Heath plots" + std::string(72 - 11, ' ') + "**",
      "",
      "     Mean Point to Third Organism Distance for all data =        3.100",
      "        Standard Deviation =       1.049",
      "        Standard Error =       0.469",
      "        Sample Size =    5 points",
      kRule,
      "   Total Population Density (OD3C)) =            0.084964   (Equation 5.30)",
      "        If distances are in meters, density =      849.64 per hectare",
      std::string(44, ' ') + "(      343.84 per acre)",
      "   Variance of Density =         0.00055529373   (Eq. 5.31)",
      "   Standard Error of N(P) =       0.02356467",
      kRule,
      "     95 % Confidence Limits-",
      "          Lower Limit =       0.049660    (Eq. 5.32)",
      "          Upper Limit =       0.141027    (Eq. 5.33)",
      "     For these confidence limits: if distances are in meters,",
      "          density is       496.60 to      1410.27 per hectare",
      "                   (or      200.97 to       570.72 per acre)",
      kRule,
  };
  // Compares the whole report, so line order, blank lines and trailing blanks all count.
  EXPECT_EQ(report.lines(), expected);
}

TEST(ORDDIST, VariableAreaTransectReportLines) {
  vdtest::Report report;
  // The sample of ten_95_reject, which brings out the REJECT wording.
  runOrd(report, 2, {1, 1, 1, 1, 1, 100, 100, 100, 100, 100}, 2.0f, 2, "Shrub strips");
  const std::vector<std::string> expected = {
      kRule,
      "",
      "  PLOTLESS SAMPLING METHODS",
      "     (Program ORDDIST, Version 7.2)",
      kRule,
      "",
      "   VARIABLE AREA TRANSECT ESTIMATOR ",
      "",
      "  ** Shrub strips" + std::string(72 - 12, ' ') + "**",
      "",
      "     Width of transect searched =      2.00        Sample Size =  10",
      "",
      kRule,
      "   Total Population Density (VAT)) =            0.028713   (Equation 5.34)",
      "        If distances are in meters, density =      287.13 per hectare",
      std::string(44, ' ') + "(      116.20 per acre)",
      "",
      "     95 % Confidence Limits-",
      "          Lower Limit =       0.020040    (Eq. 5.36)",
      "          Upper Limit =       0.041236",
      "     For these confidence limits: if distances are in meters,",
      "          density is       200.40 to       412.36 per hectare",
      "                   (or       81.10 to       166.88 per acre)",
      "",
      "     Test for a random pattern - Kolmogorov-Smirnov one sample test",
      "        Observed maximum =   0.4901     Critical value at 5% =   0.4092",
      "  >>>> REJECT null hypothesis of random pattern <<<<.",
      kRule,
  };
  EXPECT_EQ(report.lines(), expected);

  // A fresh report keeps these lines apart from the first run's. With ten equal lengths the shares
  // agree at each step, such as 5/10 against 5/10, so the maximum is 0.
  vdtest::Report equal;
  runOrd(equal, 2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 2.0f, 2);
  // The 32-bit value nearest to 0.40925 lies just below it, so four decimals show 0.4092.
  EXPECT_EQ(equal.lineWith("Observed maximum"), "        Observed maximum =   0.0000     Critical value at 5% =   0.4092");
  // The ACCEPT line is indented by ten blanks, the REJECT line above by two.
  EXPECT_TRUE(equal.contains("        " "  >>>> ACCEPT null hypothesis of random pattern <<<<."));
}

}  // namespace

namespace {

// Checks only that the report still gets as far as its sample size line. No numerical result is
// checked for these counts.
TEST(ORDDIST, CountsOutsideTheWindowRange) {
  // 501 is the first count beyond the 500 elements of A, and 1 leaves no degrees of freedom for a
  // spread.
  for (std::int32_t n : {-5, 0, 1, 501, 100000}) {
    for (std::int32_t method : {1, 2}) {
      SCOPED_TRACE(n);
      SCOPED_TRACE(method);
      std::vector<float> A(500, 2.0f);
      // The six float and, below, ten double outputs only give the engine somewhere to write. They
      // are never read, so they need no presets.
      float width = 1.0f, f[6];
      double d[10];
      std::int32_t lcl = 3;
      vdtest::Report report;
      ORDDIST(report.filez(), &method, &n, &width, A.data(), &lcl, &d[0], &d[1], &f[0], &d[2], &f[1], &d[3], &d[4],
              &d[5], &d[6], &d[7], &d[8], &f[2], &d[9], &f[3], &f[4], &f[5], "t", vdtest::Report::kPathLength, 1);
      EXPECT_TRUE(report.contains("Sample Size ="));
    }
  }
}

}  // namespace
