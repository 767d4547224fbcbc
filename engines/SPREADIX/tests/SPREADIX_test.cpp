// SPREADIX through its shared library. Reference values worked out by hand and in R
// (mean, var, Morisita's index from its definition, pchisq as a loose bound); the
// probabilities from the chi-square approximation of the method written out by hand.
// The R script tools/oracles/pattern_engines.R recomputes these values.
#include "SPREADIX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

constexpr int kClasses = 1400;
constexpr float kUntouched = -123.0f;

struct DispersionRun {
  vdtest::Report report;
  std::int32_t idata = 1, lcl = 2;
  std::vector<float> x = std::vector<float>(kClasses, 0.0f);
  std::vector<float> f = std::vector<float>(kClasses, 0.0f);
  float xbar = kUntouched, var = kUntouched, vnew = kUntouched, chi2 = kUntouched, alph8 = kUntouched;
  float moris = kUntouched, xip = kUntouched;
  std::int32_t ndf = -77;

  DispersionRun() = default;
  // Raw counts, ended by -99 when they leave room.
  explicit DispersionRun(const std::vector<float>& counts) {
    std::copy(counts.begin(), counts.end(), x.begin());
    if (counts.size() < x.size()) x[counts.size()] = -99.0f;
    for (float& v : f) v = 7.0f;  // overwritten by the tally
  }
  // A frequency table: class i holds i individuals.
  struct Table {
    std::vector<float> freq;
  };
  explicit DispersionRun(const Table& t) {
    idata = 2;
    for (int i = 0; i < kClasses; ++i) x[i] = static_cast<float>(i);
    std::copy(t.freq.begin(), t.freq.end(), f.begin());
  }
  void call(const std::string& title = "Meadow quadrats") {
    SPREADIX(report.filez(), &idata, x.data(), f.data(), &lcl, &xbar, &var, &vnew, &chi2, &ndf, &alph8, &moris, &xip,
             title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  }
};

const std::string kRule = "  " + std::string(68, '=');

// The records of one run, built from the layouts: the numbers as the fields print them.
std::vector<std::string> expectedReport(const std::string& title, const std::string& mean,
                                        const std::string& variance, const std::string& ratio,
                                        const std::string& chi2, const std::string& ndf, const std::string& alph8,
                                        const std::string& moris, const std::string& xip) {
  return {
      kRule,
      "",
      "  INDICES OF DISPERSION",
      "      (Program SPREADIX, Version 7.1)",
      kRule,
      "",
      "  ** " + vdtest::padded(title, 72) + "**",
      "  DESCRIPTIVE STATISTICS FOR DATA",
      "    Mean =" + mean + "    Variance =" + variance,
      "    Variance-Mean Ratio =" + ratio,
      kRule,
      "",
      "  Variance-Mean Ratio Test for Clumped Distribution :",
      "     Chi-squared =" + chi2 + " with" + ndf + " D.F.",
      "      If significant, you have a clumped distribution.",
      "      Probability of getting this value of Chi-squared =" + alph8,
      "",
      "     Morisita's Index of Dispersion =" + moris + "   (Eq. 4.26)",
      "     Standardized Morisita Coefficient =" + xip + "   (Eq. 4.30 to 4.33)",
  };
}

TEST(Spreadix, ReportAsText) {
  // Counts 2, 0, 5, 1: n 4, sum 8, sum of squares 30; variance 14/3, chi-square 7 on 3
  // D.F., Id = 4 * 22 / 56; Mu 0.6023, Mc 1.9067, Ip = 0.5 * 0.5714 / 0.9067.
  DispersionRun r({2, 0, 5, 1});
  r.call("   Meadow quadrats");  // leading blanks move to the end
  EXPECT_EQ(r.report.lines(), expectedReport("Meadow quadrats", "      2.0000", "       4.66667", "    2.333",
                                             "        7.000", "     3", " 0.07061", "   1.571", "  0.3151"));
}

TEST(Spreadix, ReportWhenTheStandardizedCoefficientCannotBeHad) {
  // Counts 0, 1, 0: one individual, so Morisita's index is 0/0; the error block goes to
  // standard output and the report shows Ip 0. Mean 1/3, variance 1/3, ratio 1,
  // chi-square 2 on 2 D.F.; the probability by the method's approximation is 0.36944.
  // 0/0 is the processor's default NaN, whose sign bit is set.
  DispersionRun r({0, 1, 0});
  testing::internal::CaptureStdout();
  r.call();
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console,
            "\r\n         *************************************\r\n\r\n"
            "         ERROR IN CALCULATIONS OF STANDARDIZED MORISITA COEFF\r\n\r\n"
            "         *************************************\r\n\r\n");
  EXPECT_EQ(r.report.lines(), expectedReport("Meadow quadrats", "      0.3333", "       0.33333", "    1.000",
                                             "        2.000", "     2", " 0.36944", "-NaN    ", "  0.0000"));
  EXPECT_TRUE(std::isnan(r.moris));
  EXPECT_EQ(r.xip, 0.0f);
}

struct Case {
  const char* name;
  std::vector<float> counts;
  double xbar, var, vnew, chi2;
  std::int32_t ndf;
  double alph8;   // the method's approximation, by hand
  double pchisq;  // R's exact tail, which the approximation must stay within 0.04 of
  double moris, xip;
};

TEST(Spreadix, StatisticsAndTheFourCasesOfTheStandardizedCoefficient) {
  const Case cases[] = {
      {"second_case_clumped_within_bound", {2, 0, 5, 1}, 2.0, 4.6666667, 2.3333333, 7.0, 3, 0.0706103, 0.0718978,
       1.5714286, 0.3151},
      {"first_case_clumped_beyond_bound", {0, 0, 0, 1, 1, 2, 4, 8}, 2.0, 7.7142857, 3.8571429, 27.0, 7, 0.00037918,
       0.00033328, 2.3333333, 0.5572},
      {"fourth_case_large_polynomial", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, 1.5, 0.2777778, 0.1851852, 1.6666667, 9,
       0.9950516, 0.9957112, 0.4761905, -0.5671},
      {"third_case", {2, 3, 1, 2, 4, 2, 3, 1, 2, 3, 2, 1}, 2.1666667, 0.8787879, 0.4055944, 4.4615385, 11, 0.9540581,
       0.9544243, 0.7384615, -0.4551},
      // Equal counts: no variance, chi-square 0, probability 1. Id = 4 * 24 / 132,
      // Mu = (CHI(3, 0.025) - 4 + 12) / 11 = 0.7469, fourth case.
      {"equal_counts", {3, 3, 3, 3}, 3.0, 0.0, 0.0, 0.0, 3, 1.0, 1.0, 0.7272727, -0.5131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DispersionRun r(c.counts);
    r.call();
    const auto near = [](double v) { return 2e-6 * std::fabs(v) + 1e-7; };
    EXPECT_NEAR(r.xbar, c.xbar, near(c.xbar));
    EXPECT_NEAR(r.var, c.var, near(c.var));
    EXPECT_NEAR(r.vnew, c.vnew, near(c.vnew));
    EXPECT_NEAR(r.chi2, c.chi2, near(c.chi2));
    EXPECT_EQ(r.ndf, c.ndf);
    EXPECT_NEAR(r.alph8, c.alph8, 2e-6);
    EXPECT_NEAR(r.alph8, c.pchisq, 0.04);
    EXPECT_NEAR(r.moris, c.moris, near(c.moris));
    EXPECT_NEAR(r.xip, c.xip, 0.001);
  }
}

TEST(Spreadix, SmallProbabilityIsReturnedAsZero) {
  // 0, 0, 0, 0, 0, 0, 0, 20: chi-square 140 on 7 D.F., far below 0.000005.
  DispersionRun r({0, 0, 0, 0, 0, 0, 0, 20});
  r.call();
  EXPECT_NEAR(r.chi2, 140.0, 1e-4);
  EXPECT_EQ(r.alph8, 0.0f);
  EXPECT_TRUE(r.report.contains("      Probability of getting this value of Chi-squared = 0.00000"));
}

TEST(Spreadix, RawAndFrequencyModesAgree) {
  // 2, 3, 1, 2, 4, 2, 3, 1, 2, 3, 2, 1 as a table: three 1s, five 2s, three 3s, one 4.
  DispersionRun raw({2, 3, 1, 2, 4, 2, 3, 1, 2, 3, 2, 1});
  raw.call();
  DispersionRun table(DispersionRun::Table{{0, 3, 5, 3, 1}});
  table.call();
  EXPECT_EQ(raw.xbar, table.xbar);
  EXPECT_EQ(raw.var, table.var);
  EXPECT_EQ(raw.vnew, table.vnew);
  EXPECT_EQ(raw.chi2, table.chi2);
  EXPECT_EQ(raw.ndf, table.ndf);
  EXPECT_EQ(raw.alph8, table.alph8);
  EXPECT_EQ(raw.moris, table.moris);
  EXPECT_EQ(raw.xip, table.xip);
  EXPECT_EQ(raw.report.lines(), table.report.lines());
  // The raw run leaves its tally in F: the frequency table itself.
  EXPECT_EQ(raw.f, table.f);
}

TEST(Spreadix, RawListEndsAtTheFirstNegativeValueAndZeroIsACount) {
  DispersionRun r({0, 4, 0, 2});
  r.x[4] = -0.5f;
  r.x[5] = 100.0f;  // after the end mark: not read
  r.call();
  EXPECT_NEAR(r.xbar, 1.5, 1e-7);  // four quadrats, six individuals
  EXPECT_EQ(r.ndf, 3);
  EXPECT_EQ(r.f[0], 2.0f);
  EXPECT_EQ(r.f[2], 1.0f);
  EXPECT_EQ(r.f[4], 1.0f);
  EXPECT_EQ(r.f[100], 0.0f);
}

TEST(Spreadix, FullListOfCountsWithoutEndMark) {
  // 1400 quadrats, 700 holding 1 and 700 holding 3: mean 2, variance 1400 / 1399.
  DispersionRun r;
  for (int i = 0; i < kClasses; ++i) r.x[i] = i % 2 == 0 ? 1.0f : 3.0f;
  r.call();
  EXPECT_EQ(r.ndf, 1399);
  EXPECT_NEAR(r.xbar, 2.0, 1e-7);
  EXPECT_NEAR(r.var, 1400.0 / 1399.0, 2e-6);
  EXPECT_EQ(r.f[1], 700.0f);
  EXPECT_EQ(r.f[3], 700.0f);
}

TEST(Spreadix, CountBeyondTheTallyCountsAsAQuadratButIsNotTallied) {
  // 1500, 2, 3 and 1399.5: n 4, sum 2904.5, sum of squares 2250013 + 1958600.25.
  // R: var(c(1500, 2, 3, 1399.5)) = 699861.0625; mean 726.125.
  DispersionRun r({1500, 2, 3, 1399.5f, 1399.49f});
  r.x[4] = -1.0f;
  r.call();
  EXPECT_EQ(r.ndf, 3);
  EXPECT_NEAR(r.xbar, 726.125, 1e-4);
  EXPECT_NEAR(r.var, 699861.0625, 0.2);
  EXPECT_EQ(r.f[2], 1.0f);
  EXPECT_EQ(r.f[3], 1.0f);
  double tallied = 0;
  for (float v : r.f) tallied += v;
  EXPECT_EQ(tallied, 2.0);
  // 1399.49 is the largest count with a class of its own: the last one.
  DispersionRun last({1399.49f});
  testing::internal::CaptureStdout();  // one quadrat: no standardized coefficient
  last.call();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(last.f[kClasses - 1], 1.0f);
}

TEST(Spreadix, FrequencyModeReadsEveryClass) {
  // Two quadrats in class 0 and one in the last class (1399 individuals): nothing ends
  // the table early. Mean 1399 / 3.
  DispersionRun r(DispersionRun::Table{{2}});
  r.f[kClasses - 1] = 1.0f;
  r.call();
  EXPECT_EQ(r.ndf, 2);
  EXPECT_NEAR(r.xbar, 1399.0 / 3.0, 1e-4);
  EXPECT_EQ(r.f[kClasses - 1], 1.0f);  // read only
  EXPECT_EQ(r.f[0], 2.0f);
}

TEST(Spreadix, NoQuadratsOrTooFewIndividuals) {
  struct Edge {
    const char* name;
    std::vector<float> counts;
    std::int32_t ndf;
    bool varianceIsNumber;
  };
  const Edge edges[] = {
      {"empty_list", {}, -1, false},
      {"no_individuals", {0, 0, 0}, 2, true},
      {"one_individual", {0, 0, 1}, 2, true},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.name);
    DispersionRun r(e.counts);
    testing::internal::CaptureStdout();
    r.call();
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("ERROR IN CALCULATIONS OF STANDARDIZED MORISITA COEFF"), std::string::npos);
    EXPECT_EQ(r.ndf, e.ndf);
    EXPECT_EQ(std::isnan(r.var), !e.varianceIsNumber);
    EXPECT_TRUE(std::isnan(r.moris));
    EXPECT_EQ(r.xip, 0.0f);
    EXPECT_EQ(r.report.lines().size(), 19u);  // every record, whatever the numbers
  }
  // One quadrat holding 4: no variance, but Id = 1 * 12 / 12 = 1 and, with CHI 5.0176 for
  // no degrees of freedom, Mu = (5.0176 - 1 + 4) / 3, fourth case.
  DispersionRun one({4});
  one.call();
  EXPECT_EQ(one.ndf, 0);
  EXPECT_TRUE(std::isnan(one.var));
  EXPECT_NEAR(one.moris, 1.0, 1e-7);
  const double mu = (5.0176 - 1.0 + 4.0) / 3.0;
  EXPECT_NEAR(one.xip, -0.5 + 0.5 * (1.0 - mu) / mu, 2e-6);
}

TEST(Spreadix, CountsThatAreNotNumbersAreNotTallied) {
  // A count that is not a number or is infinite counts as a quadrat but has no class;
  // the statistics become not-a-number or infinite and the run ends normally.
  for (float odd : {std::nanf(""), INFINITY}) {
    DispersionRun r({1, odd, 2});
    testing::internal::CaptureStdout();
    r.call();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.ndf, 2) << odd;
    double tallied = 0;
    for (float v : r.f) tallied += v;
    EXPECT_EQ(tallied, 2.0) << odd;
    EXPECT_EQ(r.report.lines().size(), 19u) << odd;
  }
}

// Twenty quadrats of some 1800 aphids each: the variance is formed about the mean, so it
// keeps its digits (in one pass in 32 bits the sum of the squared counts, 65,660,281, is
// past 2^24 and the variance came out 224.60789). R: mean 1811.85, var 224.8710526,
// var / mean 0.1241112965, chi-squared 2.358114634, Morisita's index 0.9995407361.
TEST(Spreadix, LargeCountsKeepTheDigitsOfTheirVariance) {
  const std::vector<float> counts = {1812, 1790, 1835, 1801, 1826, 1794, 1818, 1809, 1840, 1787,
                                     1822, 1803, 1815, 1830, 1798, 1811, 1824, 1806, 1819, 1797};
  DispersionRun r(counts);
  r.call();
  EXPECT_NEAR(r.xbar, 1811.85, 1e-4);
  EXPECT_NEAR(r.var, 224.8710526, 2e-5);
  EXPECT_NEAR(r.vnew, 0.1241112965, 1e-8);
  EXPECT_NEAR(r.chi2, 2.358114634, 2e-7);
  EXPECT_NEAR(r.moris, 0.9995407361, 1e-7);
  EXPECT_TRUE(r.report.contains("    Mean =   1811.8500    Variance =     224.87105")) << r.report.lines()[8];
}

}  // namespace
