// RANDCNT through its shared library. Reference values from R: moments by hand, expected
// frequencies from dpois/ppois, chi-square and Williams' G evaluated directly, and the
// tail probabilities from the program's chi-square approximation written out in R.
// The R script tools/oracles/quadrat_engines.R recomputes these values.
#include "RANDCNT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

constexpr float kUntouchedF = -123.0f;
constexpr std::int32_t kUntouchedI = -77;

struct PoissonRun {
  vdtest::Report report;
  std::vector<float> ax = std::vector<float>(100, 0.0f);
  std::vector<float> f = std::vector<float>(100, 0.0f);
  std::vector<float> fp = std::vector<float>(100, kUntouchedF);
  float xbar = kUntouchedF, var = kUntouchedF, vnew = kUntouchedF, chi3 = kUntouchedF, alpha7 = kUntouchedF;
  float chi2 = kUntouchedF, alpha8 = kUntouchedF, chi4 = kUntouchedF, alpha9 = kUntouchedF, gwill2 = kUntouchedF;
  float alphax = kUntouchedF;
  std::int32_t n = kUntouchedI, n66 = kUntouchedI, ndf = kUntouchedI, n1 = kUntouchedI, n5 = kUntouchedI;
  std::int32_t ncom = kUntouchedI, ndf4 = kUntouchedI, ndf5 = kUntouchedI, n1c = kUntouchedI, n5c = kUntouchedI;

  explicit PoissonRun(const std::vector<float>& freq) {
    for (int i = 0; i < 100; ++i) ax[i] = static_cast<float>(i);
    std::copy(freq.begin(), freq.end(), f.begin());
  }
  void call(std::int32_t nclass, const std::string& title = "Meadow 3") {
    RANDCNT(report.filez(), ax.data(), f.data(), &xbar, &var, &n, &vnew, &chi3, &n66, &alpha7, fp.data(), &chi2, &ndf,
            &alpha8, &n1, &n5, &ncom, &chi4, &ndf4, &alpha9, &gwill2, &ndf5, &alphax, &n1c, &n5c, &nclass, title.data(),
            vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  }
};

const std::string kRule = "  " + std::string(68, '=');
const std::string kProbability = "         Probability of obtaining this value of chi-squared =";

// 100 quadrats, counts 0 to 6; the last three cells are pooled.
const std::vector<float> kMeadow = {12, 25, 28, 18, 10, 5, 2};

TEST(Randcnt, ReportAsText) {
  PoissonRun r(kMeadow);
  r.call(7);
  std::vector<std::string> expected = {
      kRule,
      "  POISSON DISTRIBUTION",
      "     (Program RANDCNT, Version 7.1)",
      "",
      kRule,
      "",
      "  ** " + std::string(64, ' ') + "Meadow 3**",  // the title as passed, right-adjusted under A72
      "",
      "   VARIANCE-TO-MEAN RATIO TEST",
      "     Mean =  2.12000         Variance =        2.086465         N =    100",
      "",
      "     Variance/Mean Ratio (I) =     0.984    (Eq. 3.3)",
      "        Chi-squared =       97.43   (with d.f.=    99)   (Eq. 3.4)",
      "        Probability of obtaining this value of chi-squared =  0.52572",
      "            under the H(o): Variance = Mean [Poisson]. ",
      "",
      kRule,
      "        NUMBER OF            OBSERVED         THEORETICAL",
      "        ORGANISMS COUNTED    FREQUENCY        FREQUENCY",
      std::string(49, ' ') + "(Poisson Distribution)",
  };
  const char* counts[] = {"0.", "1.", "2.", "3.", "4.", "5.", "6.", "7."};
  const char* observed[] = {"12.0", "25.0", "28.0", "18.0", "10.0", "5.0", "2.0", "0.0"};
  const char* theoretical[] = {"12.003", "25.447", "26.974", "19.061", "10.102", "4.283", "1.513", "0.616"};
  for (int i = 0; i < 8; ++i)
    expected.push_back(" " + rj(counts[i], 16) + rj(observed[i], 18) + rj(theoretical[i], 18));
  const std::vector<std::string> middle = {
      "",
      "  GOODNESS OF FIT TEST (using Chi-squared with no cells combined)",
      "     **Chi-squared =      1.00  (with  6 degrees of freedom)",
      kProbability + "0.98402",
      "            under the H(o): Poisson fits observed data. ",
      "",
      "         No. of cells with exp. freq. less than 1 =  1",
      "         No. of cells with exp. freq. less than 5 =  3",
      "",
      "     CHI-SQUARE CONTRIBUTION FROM EACH CLASS IN THE FREQUENCY TABLE",
  };
  expected.insert(expected.end(), middle.begin(), middle.end());
  for (const char* c : {"0.00", "0.01", "0.04", "0.06", "0.00", "0.12", "0.16", "0.62"})
    expected.push_back(std::string(17, ' ') + rj(c, 10));
  const std::vector<std::string> tail = {
      "",
      "  CHI-SQUARED TEST ON FREQUENCY TABLE ",
      "   With last  3 cells combined (so expected frequency > 3)",
      "     ** Chi-squared =     0.16   (with  4 d.f.)",
      kProbability + "0.99467",
      "            under the H(o)",
      "     ** G-Test of Williams =      0.158  (  4 d.f.)",
      kProbability + "0.99479",
      "            under the H(o). ",
      "",
      "   ANALYSIS FINISHED.  ",
      kRule,
      "",
      "  ** " + vdtest::padded("Meadow 3", 72) + "**",
      kRule,
      "",
  };
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(r.report.lines(), expected);
}

struct PoissonCase {
  const char* name;
  std::vector<float> freq;
  double xbar, var, vnew, chi3, alpha7;
  std::vector<double> fp;  // NCLASS + 1 classes, the last the tail
  double chi2;
  std::int32_t ndf;
  double alpha8;
  std::int32_t n1, n5, ncom;
  double chi4;
  std::int32_t ndf4;
  double alpha9, gwill2;
  std::int32_t ndf5;
  double alphax;
  std::int32_t n1c, n5c;  // the small expected cells of the pooled table
};

TEST(Randcnt, StatisticsAndPooling) {
  const PoissonCase cases[] = {
      {"three_cells_pooled", kMeadow, 2.12, 2.086464646, 0.984181437, 97.43396226, 0.525717163,
       {12.00316285, 25.44670524, 26.97350756, 19.06127868, 10.1024777, 4.283450544, 1.513485859, 0.6159315697},
       0.999224418, 6, 0.9840191802, 1, 3, 3, 0.1607898929, 4, 0.9946690601, 0.158068193, 4, 0.9947939855, 0, 0},
      // Every expected frequency reaches 3: nothing pooled, no G test, the pooled test
      // repeats the unpooled one.
      {"nothing_pooled", {30, 30}, 0.5, 0.2542372881, 0.5084745763, 30.0, 0.9993754424,
       {36.39183958, 18.19591979, 5.412240626}, 14.19245718, 1, 0.0002451143176, 0, 0, 1, 14.19245718, 1,
       0.0002451143176, 0.0, kUntouchedI, kUntouchedF, 0, 0},
      // Two classes whose tail must be pooled leave too few cells.
      {"too_few_cells", {90, 10}, 0.1, 0.09090909091, 0.9090909091, 90.0, 0.729945727,
       {90.4837418, 9.04837418, 0.467884016}, 0.5705535449, 1, 0.5436029279, 1, 1, 0, 0.0, 0, 0.0, 0.0, 0, 0.0, 0, 0},
      // An empty class inside the table adds to chi-square but nothing to G; the last
      // four cells (counts 7 to 10, expected 4.4516) are combined. R: dpois/ppois, the
      // pooled chi-square and G = 2 sum O ln(O/E) = 11.27175, q = 1 + 9/300.
      {"empty_class_inside",
       {3, 0, 9, 12, 10, 8, 4, 2, 1, 1},
       3.78,
       3.60367346939,
       0.953352769679,
       46.7142857143,
       0.566407435274,
       {1.141134571255, 4.313488679343, 8.152493603957, 10.272141940986, 9.707174134232, 7.338623645480,
        4.623332896652, 2.496599764192, 1.179643388581, 0.495450223204, 0.279917152118},
       8.79260239805,
       9,
       0.542950926764,
       2,
       7,
       4,
       7.91854805054,
       6,
       0.243236989268,
       10.943448158,
       6,
       0.0893176310622,
       0,
       4},
  };
  for (const PoissonCase& c : cases) {
    SCOPED_TRACE(c.name);
    PoissonRun r(c.freq);
    r.f[static_cast<int>(c.freq.size()) + 3] = 9.0f;  // beyond NCLASS: cleared by the engine
    r.call(static_cast<std::int32_t>(c.freq.size()));
    // Expected frequencies are stored in 32 bits, so statistics built from many of them
    // carry an absolute error of some 1e-5.
    const auto rel = [](double v) { return 5e-5 + 2e-6 * std::fabs(v); };
    EXPECT_NEAR(r.xbar, c.xbar, rel(c.xbar));
    EXPECT_NEAR(r.var, c.var, rel(c.var));
    EXPECT_NEAR(r.vnew, c.vnew, rel(c.vnew));
    EXPECT_NEAR(r.chi3, c.chi3, rel(c.chi3));
    EXPECT_NEAR(r.alpha7, c.alpha7, 2e-6);
    float total_quadrats = 0;
    for (float v : c.freq) total_quadrats += v;
    EXPECT_EQ(r.n, static_cast<std::int32_t>(total_quadrats));
    EXPECT_EQ(r.n66, r.n - 1);
    for (std::size_t i = 0; i < c.fp.size(); ++i) EXPECT_NEAR(r.fp[i], c.fp[i], 2e-5) << "class " << i;
    double total = 0;
    for (std::size_t i = 0; i < c.fp.size(); ++i) total += r.fp[i];
    EXPECT_NEAR(total, r.n, 1e-4);
    EXPECT_EQ(r.fp[c.fp.size()], 0.0f);
    EXPECT_EQ(r.f[c.freq.size()], 0.0f);
    EXPECT_EQ(r.f[c.freq.size() + 3], 0.0f);
    EXPECT_NEAR(r.chi2, c.chi2, rel(c.chi2));
    EXPECT_EQ(r.ndf, c.ndf);
    EXPECT_NEAR(r.alpha8, c.alpha8, 2e-6);
    EXPECT_EQ(r.n1, c.n1);
    EXPECT_EQ(r.n5, c.n5);
    EXPECT_EQ(r.n1c, c.n1c);
    EXPECT_EQ(r.n5c, c.n5c);
    EXPECT_EQ(r.ncom, c.ncom);
    EXPECT_NEAR(r.chi4, c.chi4, rel(c.chi4));
    EXPECT_EQ(r.ndf4, c.ndf4);
    EXPECT_NEAR(r.alpha9, c.alpha9, 2e-6);
    EXPECT_NEAR(r.gwill2, c.gwill2, rel(c.gwill2));
    EXPECT_EQ(r.ndf5, c.ndf5);
    EXPECT_NEAR(r.alphax, c.alphax, 2e-6);
    EXPECT_EQ(r.report.contains("TOO FEW CLASSES TO CALCULATE CHI-SQUARE TEST"), c.ncom == 0);
    EXPECT_EQ(r.report.contains("G-Test of Williams"), c.ncom > 1);
  }
}

// 6002 quadrats holding 0 to 99 organisms, about 60 each (6000 dpois(x, 60) rounded): the
// squared counts add up to 21,964,357, past 2^24, and the variance formed in one pass in 32
// bits came out 59.93599701. Formed about the mean: R's 59.93616506 (mean 59.99650117),
// printed to seven digits as its 32-bit value, 59.93616.
TEST(Randcnt, ManyQuadratsOfLargeCountsKeepTheDigitsOfTheirVariance) {
  std::vector<float> freq(100);
  double p = std::exp(-60.0);
  for (int x = 0; x < 100; ++x) {
    if (x > 0) p *= 60.0 / x;
    freq[static_cast<std::size_t>(x)] = static_cast<float>(std::nearbyint(6000.0 * p));
  }
  PoissonRun r(freq);
  r.call(100);
  EXPECT_EQ(r.n, 6002);
  EXPECT_NEAR(r.xbar, 59.99650117, 4e-6);
  EXPECT_NEAR(r.var, 59.93616506, 4e-6);
  EXPECT_TRUE(r.report.contains("Variance =        59.93616 ")) << r.report.lines()[9];
}

TEST(Randcnt, FullTableKeepsItsTailClassInside) {
  // 100 classes: the tail class 101 lives in the engine's own arrays.
  std::vector<float> freq(100, 0.0f);
  for (int i = 40; i < 60; ++i) freq[i] = 5.0f;
  PoissonRun r(freq);
  r.call(100);
  EXPECT_NEAR(r.xbar, 49.5, 1e-5);
  const auto lines = r.report.lines();
  // The tail row follows class 99 with the count value 100.
  EXPECT_TRUE(r.report.contains(" " + rj("99.", 16) + rj("0.0", 18)));
  EXPECT_TRUE(r.report.contains(" " + rj("100.", 16) + rj("0.0", 18)));
  EXPECT_NEAR(r.fp[49], 5.675093556, 1e-4);  // 100 * dpois(49, 49.5)
}

}  // namespace

namespace {

// Class counts and totals the window never sends still give a report and stay inside
// the arrays; a total of one quadrat or a mean of 0 divide by zero and print Inf or NaN.
TEST(Randcnt, DegenerateInputsFinish) {
  for (std::int32_t nclass : {-5, 0, 1, 101, 5000}) {
    SCOPED_TRACE(nclass);
    PoissonRun r({4, 3, 2});
    r.call(nclass);
    EXPECT_TRUE(r.report.contains("ANALYSIS FINISHED."));
  }
  {
    PoissonRun r({0, 0, 0});  // no quadrats
    r.call(3);
    EXPECT_EQ(r.n, 0);
    EXPECT_TRUE(std::isnan(r.xbar));
    EXPECT_TRUE(r.report.contains("ANALYSIS FINISHED."));
  }
  {
    PoissonRun r({5, 0});  // mean 0
    r.call(2);
    EXPECT_EQ(r.xbar, 0.0f);
    EXPECT_TRUE(r.report.contains("ANALYSIS FINISHED."));
  }
  {
    // A total below the 32-bit range: the count saturates and its degrees of freedom
    // stay at the bottom of the range instead of wrapping round to the top.
    PoissonRun r({-2.0e9f, -2.0e9f, 5});
    r.call(3);
    EXPECT_EQ(r.n, INT32_MIN);
    EXPECT_EQ(r.n66, INT32_MIN);
  }
}

}  // namespace

namespace {

TEST(Randcnt, SmallMeanAndVarianceInExponentForm) {
  PoissonRun r({95, 5});
  r.call(2);
  // G13.6 and G20.7 of 0.05 and 4.75 / 99 = 0.0479798: below 0.1 they take the exponent form.
  EXPECT_EQ(r.report.lineWith("Mean ="),
            "     Mean = 0.500000E-01     Variance =" + rj("0.4797980E-01", 20) + "     N =    100");
}

}  // namespace
