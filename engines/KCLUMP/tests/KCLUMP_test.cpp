// KCLUMP through its shared library. Reference values: moments, Morisita's index and its
// standardized form by hand; k by maximum likelihood against R MASS::fitdistr, and every
// k search re-run in R in double precision; expected frequencies from R dnbinom/pnbinom;
// confidence limits from the transformations evaluated in R with trigamma(); tail
// probabilities from the program's chi-square approximation written out in R.
// The R script tools/oracles/quadrat_engines.R recomputes these values.
#include "KCLUMP.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

constexpr int kClasses = 4000;
constexpr float kUntouchedF = -123.0f;
constexpr std::int32_t kUntouchedI = -77;

struct ClumpRun {
  vdtest::Report report;
  std::vector<float> x = std::vector<float>(kClasses, 0.0f);
  std::vector<float> f = std::vector<float>(kClasses, 0.0f);
  std::vector<float> fn = std::vector<float>(kClasses, kUntouchedF);
  float xbar = kUntouchedF, var = kUntouchedF, vnew = kUntouchedF, chi2 = kUntouchedF, alph8 = kUntouchedF;
  float moris = kUntouchedF, xip = kUntouchedF, k = kUntouchedF, an = kUntouchedF, chi3 = kUntouchedF;
  float alph9 = kUntouchedF, tlc = kUntouchedF, tuc = kUntouchedF;
  std::int32_t ndf = kUntouchedI, ndf2 = kUntouchedI, n1 = kUntouchedI, n5 = kUntouchedI, itype = kUntouchedI;
  std::int32_t nowork = kUntouchedI;
  std::int32_t idata = 1;

  // A list of counts, ended by -99 as the window sends it.
  void list(const std::vector<float>& counts) {
    idata = 1;
    std::copy(counts.begin(), counts.end(), x.begin());
    if (counts.size() < x.size()) x[counts.size()] = -99.0f;
    std::fill(f.begin(), f.end(), 5.0f);  // ignored on entry
  }
  // A frequency table: class i holds i - 1 organisms.
  void table(const std::vector<float>& freq) {
    idata = 2;
    for (int i = 0; i < kClasses; ++i) x[i] = static_cast<float>(i);
    std::fill(f.begin(), f.end(), 0.0f);
    std::copy(freq.begin(), freq.end(), f.begin());
  }
  void call(std::int32_t lcl = 2, const std::string& title = "Oak litter, plot 4") {
    KCLUMP(report.filez(), &idata, x.data(), f.data(), &lcl, &xbar, &var, &vnew, &chi2, &ndf, &alph8, &moris, &xip,
           fn.data(), &k, &an, &chi3, &ndf2, &alph9, &n1, &n5, &itype, &tlc, &tuc, &nowork, title.data(),
           vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  }
};

// Counts as a list, expanded from a frequency table.
std::vector<float> expand(const std::vector<int>& freq) {
  std::vector<float> out;
  for (std::size_t c = 0; c < freq.size(); ++c)
    for (int j = 0; j < freq[c]; ++j) out.push_back(static_cast<float>(c));
  return out;
}

const std::string kRule = "  " + std::string(68, '=');

const std::vector<float> kSmall = {0, 0, 0, 1, 2, 5};

TEST(Kclump, ReportOfSmallListAsText) {
  ClumpRun r;
  r.list(kSmall);
  r.call(2);
  const std::string title = "  ** " + vdtest::padded("Oak litter, plot 4", 72) + "**";
  const std::vector<std::string> expected = {
      kRule,
      "",
      "  NEGATIVE BINOMIAL DISTRIBUTION",
      "      (Program KCLUMP, Version 7.1)",
      kRule,
      "",
      title,
      "  DESCRIPTIVE STATISTICS FOR DATA",
      "    Mean =      1.3333    Variance =       3.86667",
      "    Variance-Mean Ratio =    2.900    N =    6",
      kRule,
      "",
      "  Variance-Mean Ratio Test for Clumped Distribution :",
      "     Chi-squared =       14.500 with     5 D.F.",
      "      If significant, you have a clumped distribution.",
      "      Probability of getting this value of Chi-squared = 0.01282",
      "",
      "     Morisita's Index of Dispersion =   2.357   (Eq. 4.26)",
      "     Standardized Morisita Coefficient =  0.5307   (Eq. 4.30 to 4.33)",
      "        * SAMPLE SIZE TOO SMALL FOR CHI-SQUARED TEST FOR GOODNESS-OF-FIT *",
      kRule,
      "",
      "  PARAMETERS OF NEGATIVE BIONOMIAL DISTRIBUTION",
      "",
      "    Mean =    1.3333      Negative Binomial k =    0.58180  (Eq. 4.12)",
      "    N =    6.",
      kRule,
      "",
      "    CONFIDENCE LIMITS FOR MEAN OF DISTRIBUTION",
      "       95 % Confidence Limits ",
      "         Sample Size =       6.     Observed Mean =     1.33333",
      "       Log (X + (K/2)) Transformation (transformed back to original scale)",
      "        Mean =        0.5621",
      "        Lower 95 % Confidence Limit =       -0.1814",
      "        Upper Limit =        6.3543  (Eq. 4.20)",
      kRule,
      "",
      title,
  };
  EXPECT_EQ(r.report.lines(), expected);
}

struct ClumpCase {
  const char* name;
  bool asTable;
  std::vector<int> freq;  // quadrats with 0, 1, 2, ... organisms
  double xbar, var, chi2, alph8, moris, xip;
  double k, ktol;
  const char* equation;
  std::vector<double> fn;  // expected frequencies (empty: not checked)
  double chi3;
  std::int32_t ndf2, n1, n5;
  double alph9;
  std::int32_t itype;
  double tlc, tuc, limitTol;
};

std::vector<int> withTail(std::vector<int> v, std::size_t at, int count) {
  if (v.size() <= at) v.resize(at + 1, 0);
  v[at] += count;
  return v;
}

TEST(Kclump, EstimatesFitAndLimits) {
  const std::vector<int> small = {3, 1, 1, 0, 0, 1};
  const std::vector<int> thirty = {10, 6, 5, 3, 2, 2, 0, 1, 0, 1};
  const std::vector<int> spread = withTail({7, 5, 4, 3, 2, 2, 0, 1}, 14, 1);
  const ClumpCase cases[] = {
      // Zero-frequency k (half the quadrats empty, mean below 10), limits on log(x + k/2).
      {"zero_frequency_list", false, small, 1.3333333333, 3.8666666667, 14.5, 0.0128167471464, 2.35714285714,
       0.530689242661, 0.581797609, 2e-5, "(Eq. 4.12)",
       {2.999947993779, 1.215138892994, 0.669093951769, 0.400892846817, 0.249924954382, 0.159446790553,
        0.305554569707},
       0.0, 0, 0, 0, 0.0, 3, -0.181409019296, 6.35434397837, 2e-4},
      // The same as a table: one class more.
      {"zero_frequency_table", true, small, 1.3333333333, 3.8666666667, 14.5, 0.0128167471464, 2.35714285714,
       0.530689242661, 0.581797609, 2e-5, "(Eq. 4.12)",
       {2.999947993779, 1.215138892994, 0.669093951769, 0.400892846817, 0.249924954382, 0.159446790553,
        0.103271118393, 0.202283451314},
       0.0, 0, 0, 0, 0.0, 3, -0.181409019296, 6.35434397837, 2e-4},
      // Maximum likelihood (fitdistr: k = 1.123037), pooled fit, normal limits.
      {"maximum_likelihood_30", false, thirty, 1.96666666667, 5.1367816092, 75.7457627119, 5.51332664215e-06,
       1.80596142607, 0.50901455136, 1.12304687792, 2e-5, "(Eq. 4.14)",
       {9.627628375049, 6.882238888381, 4.650202566677, 3.081354463163, 2.021680311757, 1.318509755528,
        0.856470130841, 0.554743885917, 0.358537046942, 0.231336400766, 0.417298174978},
       0.17471453397, 3, 0, 4, 0.980659285876, 1, 1.12045650543, 2.8128768279, 1e-5},
      // Maximum likelihood with k just above 1 (fitdistr: 1.039048), 25 quadrats: limits
      // on the inverse hyperbolic sine, with trigamma of k.
      {"maximum_likelihood_25", false, spread, 2.44, 9.42333333333, 92.6885245902, 0.0, 2.14480874317,
       0.518715106291, 1.03905413158, 2e-5, "(Eq. 4.14)",
       {7.1223037130977, 5.1902383578191, 3.7112029338712, 2.6366988158190, 1.8672774249038, 1.3198254736630,
        0.9316715173584, 0.6570640766567, 0.4630749943858, 0.3261823431295, 0.2296581618008, 0.1616403203272,
        0.1137337774892, 0.0800056835399, 0.0562677168267, 0.1331546893119},
       0.862873708981, 4, 0, 5, 0.928192426748, 2, 0.617626261069, 2.65372156107, 2e-4},
      // Corrected moment estimate: mean at most 4, few quadrats.
      {"moments", false, {2, 3, 3, 2, 1, 1, 1, 1, 0, 1}, 3.06666666667, 7.06666666667, 32.2608695652,
       0.00376384152081, 1.40579710145, 0.504970187278, 2.23333333333, 2e-5, "(Eq. 4.13)",
       {2.177065058145, 2.813297488135, 2.631642220558, 2.148714724318, 1.626626597382, 1.173353626053,
        0.818477700577, 0.557025674391, 0.371992722384, 0.244737070837, 0.437067117219},
       0.373864300942, 3, 0, 6, 0.0, 2, 1.13915719624, 3.94374295998, 2e-4},
      // Exactly 20 quadrats as a table: not maximum likelihood (that needs more than 20)
      // but the corrected moment estimate; the fit is still tested (classes 4 to 9 pooled
      // into one cell, 5 cells), and the limits use the inverse hyperbolic sine series.
      {"twenty_quadrats_table", true, {5, 5, 4, 3, 1, 1, 0, 1}, 1.9, 3.46315789474, 34.6315789474,
       0.0155181306346, 1.42247510669, 0.501290927146, 2.19865319865, 2e-5, "(Eq. 4.13)",
       {5.085439767419, 5.183196516419, 3.842795412855, 2.493150188033, 1.502075370002, 0.863239864738,
        0.480113499622, 0.260675864149, 0.138946467143, 0.150367049621},
       0.163431466696, 2, 0, 3, 0.921052657495, 2, 0.655506841268, 2.34515484063, 2e-4},
  };
  for (const ClumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClumpRun r;
    if (c.asTable) r.table(std::vector<float>(c.freq.begin(), c.freq.end()));
    else r.list(expand(c.freq));
    r.call(2);
    const auto near = [](double v) { return 2e-6 * (1.0 + std::fabs(v)); };
    EXPECT_NEAR(r.xbar, c.xbar, near(c.xbar));
    EXPECT_NEAR(r.var, c.var, near(c.var));
    EXPECT_NEAR(r.vnew, c.var / c.xbar, near(c.var / c.xbar));
    EXPECT_NEAR(r.chi2, c.chi2, near(c.chi2));
    EXPECT_EQ(r.ndf, static_cast<std::int32_t>(r.an) - 1);
    EXPECT_NEAR(r.alph8, c.alph8, 2e-6);
    EXPECT_NEAR(r.moris, c.moris, near(c.moris));
    EXPECT_NEAR(r.xip, c.xip, 1e-5);
    EXPECT_NEAR(r.k, c.k, c.ktol);
    EXPECT_EQ(r.nowork, 0);
    EXPECT_TRUE(r.report.contains(c.equation));
    for (std::size_t i = 0; i < c.fn.size(); ++i) EXPECT_NEAR(r.fn[i], c.fn[i], 1e-4) << "class " << i;
    if (!c.fn.empty()) {
      EXPECT_EQ(r.fn[c.fn.size()], 0.0f);
    }
    EXPECT_NEAR(r.chi3, c.chi3, 1e-4);
    EXPECT_EQ(r.ndf2, c.ndf2);
    EXPECT_EQ(r.n1, c.n1);
    EXPECT_EQ(r.n5, c.n5);
    EXPECT_NEAR(r.alph9, c.alph9, 2e-6);
    EXPECT_EQ(r.itype, c.itype);
    EXPECT_NEAR(r.tlc, c.tlc, c.limitTol);
    EXPECT_NEAR(r.tuc, c.tuc, c.limitTol);
    if (c.asTable) {
      for (std::size_t i = 0; i < c.freq.size(); ++i) EXPECT_EQ(r.f[i], c.freq[i]);
    } else {
      for (std::size_t i = 0; i < c.freq.size(); ++i) EXPECT_EQ(r.f[i], c.freq[i]) << "observed " << i;
      EXPECT_EQ(r.f[c.freq.size()], 0.0f);
    }
  }
}

TEST(Kclump, FrequencyTableOfLargeSampleIsListed) {
  ClumpRun r;
  r.list(expand({10, 6, 5, 3, 2, 2, 0, 1, 0, 1}));
  r.call(2);
  const auto lines = r.report.lines();
  std::size_t head = 0;
  while (head < lines.size() && lines[head].find("No. ORGANISMS") == std::string::npos) ++head;
  ASSERT_LT(head + 16, lines.size());
  EXPECT_EQ(lines[head], "           No. ORGANISMS         OBSERVED        THEORETICAL");
  EXPECT_EQ(lines[head + 1], "           IN QUADRAT            FREQUENCY       FREQUENCY-NEGATIVE BINOMIAL");
  EXPECT_EQ(lines[head + 2], "      " + rj("0", 12) + "   " + rj("10.0", 18) + rj("9.628", 18));
  EXPECT_EQ(lines[head + 12], "      " + rj("10", 12) + "   " + rj("0.0", 18) + rj("0.417", 18));
  // Four rows of zeros follow the last class.
  EXPECT_EQ(lines[head + 16], "      " + rj("14", 12) + "   " + rj("0.0", 18) + rj("0.000", 18));
  EXPECT_EQ(lines[head + 17], kRule);
  EXPECT_EQ(r.report.lineWith("Chi-squared =    0.175"),
            "    Chi-squared =    0.175 with   3 D.F.    H(0): Negative binomial fits data.");
  EXPECT_TRUE(r.report.contains("         Lower Limit =        1.1205  , Upper Limit =        2.8129"));
}

// k found by matching the variance of transformed counts (steps of 0.001 from the
// corrected moment estimate, so within a step of the search re-run in R).
TEST(Kclump, TransformedVarianceEstimates) {
  struct Case {
    const char* name;
    std::vector<float> counts;
    double k, tlc, tuc;
    std::int32_t itype;
  };
  const Case cases[] = {
      {"inverse_hyperbolic_sine", {3, 5, 8, 12, 2, 6, 9, 4, 15, 7, 1, 10, 20, 3}, 3.02891572456, 3.81743085829,
       9.3593681161, 2},
      {"log_x_plus_half_k", {5, 30, 12, 40, 8, 22, 35, 15, 27, 19, 3, 25}, 2.41072180451, 9.90470695567,
       26.3840271861, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool asTable : {false, true}) {
      ClumpRun r;
      if (asTable) {
        std::vector<float> freq(41, 0.0f);
        for (float v : c.counts) freq[static_cast<int>(v)] += 1.0f;
        r.table(freq);
      } else {
        r.list(c.counts);
      }
      r.call(2);
      EXPECT_NEAR(r.k, c.k, 0.0015);
      EXPECT_TRUE(r.report.contains("(Eq. 4.14)"));
      EXPECT_EQ(r.itype, c.itype);
      EXPECT_NEAR(r.tlc, c.tlc, 0.02);
      EXPECT_NEAR(r.tuc, c.tuc, 0.02);
    }
  }
}

TEST(Kclump, LimitsIncludeCountsOfTwoHundredOrMore) {
  ClumpRun r;
  r.list({0, 0, 1, 3, 250, 5, 2, 0, 8, 1});
  r.call(2);
  EXPECT_NEAR(r.k, 0.0186958653375, 1e-6);
  EXPECT_EQ(r.itype, 3);
  EXPECT_NEAR(r.tlc, -0.00934793266874, 1e-5);
  EXPECT_NEAR(r.tuc / 30947701339567904.0, 1.0, 1e-3);
  EXPECT_TRUE(r.report.contains("        Mean =        0.7325"));
}

TEST(Kclump, ConfidenceLevels) {
  struct Case {
    std::int32_t lcl;
    const char* label;
    double tlc, tuc;
  };
  // A code outside 1 to 3 takes the 90 % row.
  const Case cases[] = {{1, "90 %", -0.120218783414, 3.97196805184},
                        {3, "99 %", -0.256800750853, 21.0471579789},
                        {7, "90 %", -0.120218783414, 3.97196805184},
                        {0, "90 %", -0.120218783414, 3.97196805184}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lcl);
    ClumpRun r;
    r.list(kSmall);
    r.call(c.lcl);
    EXPECT_NEAR(r.tlc, c.tlc, 2e-4);
    EXPECT_NEAR(r.tuc, c.tuc, 2e-4);
    EXPECT_TRUE(r.report.contains(std::string("       ") + c.label + " Confidence Limits "));
    EXPECT_TRUE(r.report.contains(std::string("        Lower ") + c.label + " Confidence Limit ="));
  }
}

TEST(Kclump, NoSuitableEstimate) {
  // Mean equal to the variance: no k; limits on log(x + 1) without the heading.
  ClumpRun r;
  r.list({0, 1, 2});
  r.call(2);
  EXPECT_EQ(r.nowork, 1);
  EXPECT_EQ(r.k, 500.0f);
  EXPECT_EQ(r.itype, 4);
  EXPECT_NEAR(r.tlc, -0.542929155065, 2e-5);
  EXPECT_NEAR(r.tuc, 6.22410384622, 2e-5);
  EXPECT_EQ(r.fn[0], 0.0f);
  EXPECT_EQ(r.chi3, 0.0f);
  EXPECT_EQ(r.ndf2, 0);
  EXPECT_EQ(r.alph9, 0.0f);
  const auto lines = r.report.lines();
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find("NO SUITABLE ESTIMATES OF k") == std::string::npos) ++at;
  ASSERT_LT(at + 6, lines.size());
  EXPECT_EQ(lines[at + 1], "     These data cannot be fitted to a Negative Binomial.");
  EXPECT_EQ(lines[at + 2], "");
  EXPECT_EQ(lines[at + 3], kRule);
  EXPECT_EQ(lines[at + 4], "");
  EXPECT_EQ(lines[at + 5], "       Log (X+1) Transformation (transformed back to original scale)");
  EXPECT_EQ(lines[at + 6], "        Mean =        0.8171");
  EXPECT_FALSE(r.report.contains("CONFIDENCE LIMITS FOR MEAN"));
  EXPECT_FALSE(r.report.contains("PARAMETERS OF NEGATIVE"));
}

TEST(Kclump, MoreRegularThanRandomGivesNoEstimate) {
  // Variance below the mean: the corrected moment estimate is negative.
  ClumpRun r;
  r.list({2, 3, 2, 3, 2, 3, 2, 3});
  r.call(2);
  EXPECT_EQ(r.nowork, 1);
  EXPECT_EQ(r.k, 500.0f);
  EXPECT_EQ(r.itype, 4);
  // The frequencies computed with the negative k stay: 8 / (2.5/k + 1)^k with
  // k = (2.5^2 - (2/7)/8) / (2/7 - 2.5).
  const double k = (6.25 - (2.0 / 7.0) / 8.0) / (2.0 / 7.0 - 2.5);
  EXPECT_NEAR(r.fn[0], 8.0 / std::pow(2.5 / k + 1.0, k), 1e-4);
  int notices = 0;
  for (const auto& l : r.report.lines())
    if (l.find("NO SUITABLE ESTIMATES OF k") != std::string::npos) ++notices;
  EXPECT_EQ(notices, 1);
}

TEST(Kclump, ZeroVarianceStopsEarly) {
  ClumpRun r;
  r.list({3, 3, 3});
  r.call(2);
  EXPECT_EQ(r.nowork, 1);
  EXPECT_EQ(r.xbar, 3.0f);
  EXPECT_EQ(r.var, 0.0f);
  EXPECT_EQ(r.moris, 0.0f);
  EXPECT_EQ(r.an, 3.0f);
  EXPECT_EQ(r.ndf, 2);
  EXPECT_EQ(r.k, kUntouchedF);
  EXPECT_EQ(r.xip, kUntouchedF);
  EXPECT_EQ(r.itype, kUntouchedI);
  EXPECT_EQ(r.tlc, kUntouchedF);
  EXPECT_EQ(r.fn[0], 0.0f);
  const auto lines = r.report.lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 3], "   VARIANCE is zero !  Data cannot fit the negative binomial distribution.");
  EXPECT_EQ(lines.back(), "   Execution terminated");
}

// Twenty quadrats of some 2500 organisms: the squared counts add up to some 1.4E8, so the
// variance formed in one pass in 32 bits came out 219763.95; about the mean it is R's
// 219764.4737 (mean 2552.5, Morisita's index n sum x(x - 1) / (S (S - 1)) 1.031672648).
// The report prints the 32-bit variance to its nine digits, 219764.469.
TEST(Kclump, LargeCountsKeepTheDigitsOfTheirVariance) {
  ClumpRun r;
  r.list({2110, 2480, 1975, 3320, 2755, 2290, 3010, 1830, 2640, 2905,
          2215, 3460, 2050, 2570, 2820, 1920, 3150, 2385, 2705, 2460});
  r.call(2);
  EXPECT_NEAR(r.xbar, 2552.5, 1e-4);
  EXPECT_NEAR(r.var, 219764.4737, 0.02);
  EXPECT_NEAR(r.moris, 1.031672648, 1e-7);
  EXPECT_TRUE(r.report.contains("    Mean =   2552.5000    Variance =  219764.46900")) << r.report.lineWith("Variance =");
}

TEST(Kclump, UndefinedMorisitaIndexGoesToTheConsole) {
  ClumpRun r;
  r.list({0, 0, 0, 0, 1});  // one organism: the index is 0/0
  testing::internal::CaptureStdout();
  r.call(2);
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_NE(console.find("ERROR IN CALCULATIONS OF STANDARDIZED MORISITA COEFF"), std::string::npos);
  EXPECT_TRUE(std::isnan(r.moris));
  EXPECT_EQ(r.xip, 0.0f);
  // 0/0 gives the default NaN, whose sign bit is set.
  EXPECT_EQ(r.report.lineWith("Morisita's"), "     Morisita's Index of Dispersion =-NaN       (Eq. 4.26)");
  EXPECT_TRUE(r.report.contains("Standardized Morisita Coefficient =  0.0000"));
  EXPECT_FALSE(r.report.contains("ERROR IN CALCULATIONS"));
  EXPECT_EQ(r.nowork, 1);  // mean and variance both 0.2
  EXPECT_TRUE(r.report.contains("NO SUITABLE ESTIMATES OF k"));
}

TEST(Kclump, CountsBeyondTheClassArraysAreRefused) {
  struct Case {
    const char* name;
    bool asTable;
    float largest;
    bool refused;
    const char* limit;
  };
  const Case cases[] = {
      {"list_3998", false, 3998.0f, false, ""},
      {"list_3999", false, 3999.0f, true, " 3998"},
      {"list_huge", false, 1.0e9f, true, " 3998"},
      {"list_not_a_number", false, NAN, true, " 3998"},
      {"table_3997", true, 3997.0f, false, ""},
      {"table_3998", true, 3998.0f, true, " 3997"},
      {"table_3999", true, 3999.0f, true, " 3997"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClumpRun r;
    if (c.asTable) {
      std::vector<float> freq(kClasses, 0.0f);
      freq[0] = 3;
      freq[1] = 2;
      freq[static_cast<int>(c.largest)] = 1;
      r.table(freq);
    } else {
      r.list({0, 0, 0, 1, 1, c.largest});
    }
    r.call(2);
    EXPECT_EQ(r.nowork, c.refused ? 1 : 0);
    EXPECT_EQ(r.report.contains("organisms per quadrat are beyond the capacity of this program."), c.refused);
    if (c.refused) {
      EXPECT_TRUE(r.report.contains(std::string("     Counts above") + c.limit + " organisms per quadrat"));
      const auto lines = r.report.lines();
      EXPECT_EQ(lines[lines.size() - 2], "     Execution terminated.");
    } else {
      EXPECT_TRUE(r.report.contains("CONFIDENCE LIMITS FOR MEAN"));
    }
  }
}

TEST(Kclump, TinyNegativeCountIsAnEmptyQuadrat) {
  ClumpRun r;
  r.list({0, 0, -0.0005f, 1, 2, 5});
  r.call(2);
  EXPECT_EQ(r.f[0], 3.0f);
  EXPECT_EQ(r.an, 6.0f);
  EXPECT_NEAR(r.xbar, 7.9995 / 6.0, 1e-6);
}

}  // namespace

namespace {

// Inputs the window never sends still give a report and stay inside the arrays.
TEST(Kclump, DegenerateInputsFinish) {
  testing::internal::CaptureStdout();  // undefined Morisita indices report there
  {
    ClumpRun r;  // no counts at all
    r.list({});
    r.call(2);
    EXPECT_EQ(r.an, 0.0f);
    EXPECT_TRUE(std::isnan(r.xbar));
    EXPECT_TRUE(r.report.contains("DESCRIPTIVE STATISTICS FOR DATA"));
  }
  {
    ClumpRun r;  // an empty frequency table
    r.table({});
    r.call(2);
    EXPECT_EQ(r.an, 0.0f);
    EXPECT_TRUE(r.report.contains("DESCRIPTIVE STATISTICS FOR DATA"));
  }
  {
    ClumpRun r;  // class values far below zero and tiny frequencies
    r.table({});
    for (int i = 0; i < kClasses; ++i) {
      r.x[i] = -1.0e6f;
      r.f[i] = 0.000001f;
    }
    r.call(9);
    EXPECT_TRUE(r.report.contains("DESCRIPTIVE STATISTICS FOR DATA"));
  }
  {
    ClumpRun r;  // a frequency that is not a number
    r.table({3, 1, 1, 0, 0, 1});
    r.f[2] = NAN;
    r.call(2);
    EXPECT_TRUE(std::isnan(r.xbar));
  }
  {
    ClumpRun r;  // every entry of the list used, no end mark
    for (int i = 0; i < kClasses; ++i) r.x[i] = static_cast<float>(i % 7 == 0 ? 5 : i % 3);
    r.call(2);
    EXPECT_EQ(r.an, static_cast<float>(kClasses));
    EXPECT_EQ(r.nowork, 0);
  }
  {
    ClumpRun r;  // a total frequency below the 32-bit range does not wrap round
    r.table({-2.0e9f, -2.0e9f, 5});
    r.call(2);
    EXPECT_EQ(r.ndf, INT32_MIN);
  }
  testing::internal::GetCapturedStdout();
}

}  // namespace

namespace {

// Twenty quadrats are enough for the frequency table and the fit record, though not for
// maximum likelihood. Values from the R computation of the table case above.
TEST(Kclump, TwentyQuadratsListTheTableAndTestTheFit) {
  ClumpRun r;
  r.table({5, 5, 4, 3, 1, 1, 0, 1});
  r.call(2);
  const auto lines = r.report.lines();
  std::size_t head = 0;
  while (head < lines.size() && lines[head].find("No. ORGANISMS") == std::string::npos) ++head;
  ASSERT_LT(head + 16, lines.size());
  // Ten classes (the table form adds one) and four rows of zeros: counts 0 to 13.
  EXPECT_EQ(lines[head + 2], "      " + rj("0", 12) + "   " + rj("5.0", 18) + rj("5.085", 18));
  EXPECT_EQ(lines[head + 11], "      " + rj("9", 12) + "   " + rj("0.0", 18) + rj("0.150", 18));
  EXPECT_EQ(lines[head + 15], "      " + rj("13", 12) + "   " + rj("0.0", 18) + rj("0.000", 18));
  EXPECT_EQ(lines[head + 16], kRule);
  EXPECT_EQ(r.report.lineWith("Negative Binomial k ="),
            "    Mean =    1.9000      Negative Binomial k =    2.19865  (Eq. 4.13)");
  EXPECT_EQ(r.report.lineWith("H(0): Negative binomial fits data."),
            "    Chi-squared =    0.163 with   2 D.F.    H(0): Negative binomial fits data.");
  EXPECT_EQ(r.report.lineWith("Probability of getting this value under H(O)"),
            "       Probability of getting this value under H(O) =  0.9211");
  EXPECT_TRUE(r.report.contains("  Inverse Hyperbolic Sine Transformation (transformed back to original scale)"));
  EXPECT_TRUE(r.report.contains("        Mean =        1.3452"));
}

// Each side of the standardized Morisita coefficient. Index and coefficient by hand from
// the sums, with the 95 % chi-square quantiles for n - 1 degrees of freedom (7 df:
// 1.6899, 16.0128; 9 df: 2.7004, 19.0228).
TEST(Kclump, StandardizedMorisitaOnEachSide) {
  struct Case {
    const char* name;
    std::vector<float> counts;
    double moris, xip;
  };
  const Case cases[] = {
      // Index below the uniform index: -0.5 + 0.5 (I - Mu) / Mu.
      {"more_uniform_than_the_uniform_index", {2, 3, 2, 3, 2, 3, 2, 3}, 0.673684210526, -0.532502063565},
      // Between the uniform index and 1: -0.5 (I - 1) / (Mu - 1).
      {"slightly_uniform", {1, 2, 2, 3, 1, 2, 3, 2, 1, 3}, 0.684210526316, -0.476220712426},
      // Between 1 and the clumped index: 0.5 (I - 1) / (Mc - 1).
      {"slightly_clumped", {0, 0, 2, 5, 4, 2, 1, 3, 2, 1}, 1.157894736842, 0.149658777986},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClumpRun r;
    r.list(c.counts);
    r.call(2);
    EXPECT_NEAR(r.moris, c.moris, 1e-6);
    EXPECT_NEAR(r.xip, c.xip, 2e-6);
  }
}

// When no k within 1.0 of the corrected moment estimate makes the variance of the
// transformed counts match its expected value (in R the gap stays above 0.2, 0.2 and
// 0.09 over that range), the corrected moment estimate stays, with its label. Limits
// from the transformations evaluated in R with that k and trigamma().
TEST(Kclump, TransformedVarianceWithoutMatchKeepsTheMomentEstimate) {
  struct Case {
    const char* name;
    std::vector<float> counts;
    double k;  // (mean^2 - variance / n) / (variance - mean)
    std::int32_t itype;
    double tlc, tuc;
  };
  const Case cases[] = {
      {"inverse_hyperbolic_sine", {0, 0, 0, 15, 15, 15, 15, 15, 15, 10}, 2.375, 2, 2.91940083025, 10.2552453721},
      {"inverse_hyperbolic_sine_two", {0, 0, 0, 12, 12, 12, 12, 12, 12, 12}, 2.66666666667, 2, 2.6490550262,
       8.97606313795},
      {"log_x_plus_half_k", {1, 1, 1, 20, 20, 20, 20, 20, 20, 20, 20, 20}, 3.86423584174, 3, 7.45877080589,
       16.796463352},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClumpRun r;
    r.list(c.counts);
    r.call(2);
    EXPECT_NEAR(r.k, c.k, 2e-5 * c.k);
    EXPECT_EQ(r.nowork, 0);
    EXPECT_TRUE(r.report.contains("(Eq. 4.13)"));
    EXPECT_EQ(r.itype, c.itype);
    EXPECT_NEAR(r.tlc, c.tlc, 2e-4);
    EXPECT_NEAR(r.tuc, c.tuc, 2e-4);
  }
}

// A k above 499.999 is reported with its fit, but the limits of the mean are those used
// when there is no k: log(x + 1), without the heading. Mean 38/11, variance 3.47273:
// k = (mean^2 - variance / 11) / (variance - mean) = 639 by hand; limits in R with
// t = 2.228 (10 degrees of freedom).
TEST(Kclump, VeryLargeKTakesTheLogLimits) {
  ClumpRun r;
  r.list({0, 2, 2, 3, 3, 3, 3, 5, 5, 6, 6});
  r.call(2);
  EXPECT_NEAR(r.k, 639.0, 0.05);
  EXPECT_EQ(r.nowork, 0);
  EXPECT_EQ(r.itype, 4);
  EXPECT_NEAR(r.tlc, 1.75357123436, 2e-5);
  EXPECT_NEAR(r.tuc, 4.77745542069, 2e-5);
  EXPECT_TRUE(r.report.contains("PARAMETERS OF NEGATIVE BIONOMIAL DISTRIBUTION"));
  EXPECT_TRUE(r.report.contains("  (Eq. 4.13)"));
  EXPECT_FALSE(r.report.contains("CONFIDENCE LIMITS FOR MEAN"));
  EXPECT_FALSE(r.report.contains("NO SUITABLE ESTIMATES"));
  EXPECT_TRUE(r.report.contains("        Mean =        2.9886"));
}

// More than 100 classes: no frequency table in the report, but the maximum likelihood
// fit over all 152 classes and its test are reported. k from the likelihood in R
// (optimize over dnbinom with the mean fixed; fitdistr gives 0.25465); expected
// frequencies from dnbinom/pnbinom; the pooled cells (counts 0, 1, 2, 3, 4 to 8, 9 to 19
// and 20 or more) and their chi-square worked out in R; limits on log10(x + k/2) with
// t = 2.064 (24 degrees of freedom).
TEST(Kclump, ManyClassesFitWithoutTheTable) {
  std::vector<int> freq(151, 0);
  freq[0] = 8;
  freq[1] = 5;
  freq[2] = 4;
  freq[3] = 3;
  freq[4] = 2;
  freq[6] = 1;
  freq[9] = 1;
  freq[150] = 1;
  ClumpRun r;
  r.list(expand(freq));
  r.call(2);
  EXPECT_NEAR(r.xbar, 7.8, 1e-6);
  EXPECT_NEAR(r.var, 882.333333333, 2e-3);
  EXPECT_NEAR(r.chi2, 2714.87179487, 1e-2);
  EXPECT_EQ(r.alph8, 0.0f);
  EXPECT_NEAR(r.moris, 14.8704731694, 2e-5);
  EXPECT_NEAR(r.xip, 0.788269512253, 2e-6);
  EXPECT_NEAR(r.k, 0.254689349452, 2e-5);
  EXPECT_TRUE(r.report.contains("(Eq. 4.14)"));
  EXPECT_NEAR(r.fn[0], 10.3728071456, 1e-3);
  EXPECT_NEAR(r.fn[1], 2.55830838861, 1e-4);
  EXPECT_NEAR(r.fn[150], 0.000562050943699, 1e-6);
  EXPECT_NEAR(r.fn[151], 0.0151604319551, 2e-4);  // the tail, n minus the other classes
  EXPECT_EQ(r.fn[152], 0.0f);
  EXPECT_NEAR(r.chi3, 12.6068852597, 2e-3);
  EXPECT_EQ(r.ndf2, 4);
  EXPECT_EQ(r.n1, 0);
  EXPECT_EQ(r.n5, 6);
  EXPECT_NEAR(r.alph9, 0.0134326042674, 2e-5);
  EXPECT_FALSE(r.report.contains("No. ORGANISMS"));
  EXPECT_TRUE(r.report.contains("    Chi-squared =   12.607 with   4 D.F.    H(0): Negative binomial fits data."));
  EXPECT_EQ(r.itype, 3);
  EXPECT_NEAR(r.tlc, 0.077548966372, 2e-5);
  EXPECT_NEAR(r.tuc, 5.79734557597, 2e-4);
}

}  // namespace
