// TRAPEQ against values worked out independently in R: the zero-truncated Poisson mean as
// the root of m / (1 - exp(-m)) = mean (uniroot) and as the end of the method's walk in
// steps of 0.0005, expected frequencies from dpois and from dbinom / (1 - Q^S), the
// zero-truncated binomial P as the root of S p / (1 - (1 - p)^S) = mean and as the end of
// the method's iteration P = A (1 - Q^S), and the chi-squared of the fits.
// The R script tools/oracles/population_engines.R recomputes these values.
#include "TRAPEQ.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

constexpr float kUntouched = -555.0f;

struct TrapRun {
  vdtest::Report report;
  std::array<float, 50> x{}, f{}, ex{};
  float den = kUntouched, xxbar = kUntouched, xm = kUntouched, p6 = kUntouched, q6 = kUntouched;
  std::vector<std::string> lines;

  TrapRun(std::int32_t s, const std::vector<float>& freq, const std::string& title = "Voles, grid A") {
    for (int i = 0; i < 50; ++i) x[i] = static_cast<float>(i + 1);
    for (std::size_t i = 0; i < freq.size(); ++i) f[i] = freq[i];
    ex.fill(kUntouched);
    TRAPEQ(report.filez(), &s, x.data(), f.data(), &den, &xxbar, &xm, ex.data(), &p6, &q6, title.c_str(),
           vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    lines = report.lines();
  }
};

const std::string kRule = "  " + std::string(68, '=');

std::string classLine(int i, const char* observed, const char* expected) {
  return "   " + rj(std::to_string(i), 5) + rj(observed, 12) + rj(expected, 12);
}

TEST(Trapeq, PoissonReport) {
  TrapRun r(10, {20, 10, 5, 2, 1});
  const std::vector<std::string> expected{
      kRule,
      "  ZERO TRUNCATED POISSON TEST OF EQUAL CATCHABILITY",
      "   (Program TRAPEQ, Version 7.1)",
      "",
      kRule,
      "  ** " + vdtest::padded("Voles, grid A", 72),
      "",
      "  For a Total of      38. individuals, the ",
      "   Mean No. of Captures per individual =    1.7895",
      "   For a total of     10 sampling times.",
      "",
      kRule,
      "",
      "  * POISSON DISTRIBUTION:",
      "     Observed Mean =     1.7895   (zero truncated)",
      "     Estimated Mean =     1.3035   (Eq. 2.35)",
      "",
      "   CLASS    OBSERVED     EXPECTED ",
      "            FREQUENCY     FREQUENCY",
      "",
      classLine(1, "20.", "18.47"),
      classLine(2, "10.", "12.04"),
      classLine(3, "5.", "5.23"),
      classLine(4, "2.", "1.70"),
      classLine(5, "1.", "0.44"),
      classLine(6, "0.", "0.10"),
      classLine(7, "0.", "0.02"),
      classLine(8, "0.", "0.00"),
      classLine(9, "0.", "0.00"),
      classLine(10, "0.", "0.00"),
      kRule,
      "",
      "     Use a Chi-squared Goodness of Fit Test to test the",
      "     null hypothesis of equal catchability.",
      "",
  };
  EXPECT_EQ(r.lines, expected);
}

// Poisson path: the walk's end (R, same steps) and the exact root (uniroot).
struct PoissonCase {
  const char* name;
  std::int32_t s;
  std::vector<float> f;
  double mean, walkEnd, root;
  std::vector<double> ex;  // DEN dpois(i, walkEnd) / (1 - exp(-walkEnd))
};

void PrintTo(const PoissonCase& c, std::ostream* os) { *os << c.name; }

const PoissonCase kPoisson[] = {
    {"mean 1.79 ends by tolerance", 10, {20, 10, 5, 2, 1}, 1.78947368421053, 1.30347366112676, 1.30347886911406,
     {18.4678612268076, 12.036185343244, 5.22961685845284, 1.70416695819444, 0.444267348833795,
      0.0965151312839113, 0.0179721330755386, 0.00292827526227872, 0.000424103297434375, 5.52807477802719e-05}},
    {"mean 2 at ratio 0.25 takes Poisson", 8, {1, 1, 1}, 2.0, 1.59349998069229, 1.59362426004004,
     {1.21922229695746, 0.97141535333066, 0.515983448925532, 0.205554903975094, 0.0655103471031033,
      0.0173984561406567, 0.00396063421774457, 0.000788908818688147}},
    {"mean 1.5 ends one step back from a growing distance", 8, {1, 1}, 1.5, 0.873999970266595, 0.874217465798717,
     {1.25172076340916, 0.547001955000844, 0.159359897468836, 0.0348201364123625, 0.00608655963781673,
      0.00088660882374628, 0.000110699440798907, 1.20939134958467e-05}},
    {"mean 1.2 ends by tolerance after a long walk", 6, {8, 2}, 1.2, 0.376499950885773, 0.376437997249461,
     {8.23534868681514, 1.55030418805656, 0.194563150220434, 0.0183132541255436, 0.00137898785576517,
      8.65314766612773e-05}},
    {"mean 5 ends one step back from a growing distance", 20, {0, 0, 0, 2, 1, 2}, 5.0, 4.96500015258789,
     4.96511423174428,
     {0.174444899879982, 0.433059477261144, 0.716713456893737, 0.8896206057098, 0.883393288618898,
      0.731007968797991, 0.518493525232141, 0.321790053986677, 0.177520851905013, 0.0881391056795921,
      0.0397827884680123, 0.0164601292345044, 0.00628650339699467, 0.00222946359466592, 0.000737952472513695,
      0.000228995883664569, 6.68802704315638e-05, 1.84478084943241e-05, 4.82070378890691e-06,
      1.19673975237519e-06}},
};

class TrapeqPoisson : public ::testing::TestWithParam<PoissonCase> {};

TEST_P(TrapeqPoisson, MeanAndExpectedFrequencies) {
  const PoissonCase& k = GetParam();
  TrapRun r(k.s, k.f);
  EXPECT_NEAR(r.xxbar, k.mean, 1e-6);
  EXPECT_NEAR(r.xm, k.walkEnd, 2e-7);
  EXPECT_NEAR(r.xm, k.root, 5e-4);  // within one step of the exact root
  for (int i = 0; i < k.s; ++i) EXPECT_NEAR(r.ex[i], k.ex[i], 1e-6 * k.ex[i] + 1e-9) << "class " << i + 1;
  for (int i = k.s; i < 50; ++i) EXPECT_EQ(r.ex[i], kUntouched);
  EXPECT_EQ(r.p6, kUntouched);
  EXPECT_EQ(r.q6, kUntouched);
  EXPECT_TRUE(r.report.contains("  * POISSON DISTRIBUTION:"));
}

INSTANTIATE_TEST_SUITE_P(Table, TrapeqPoisson, ::testing::ValuesIn(kPoisson));

TEST(Trapeq, LargeMeanStopsAtTheFirstTrial) {
  std::vector<float> f(50, 0.0f);
  f[11] = 1;  // one animal caught 12 times, one 13 times
  f[12] = 1;
  TrapRun r(50, f);
  EXPECT_EQ(r.xm, 12.5f);
  // DEN dpois(12, 12.5) / (1 - exp(-12.5)) and the same for 13 (R).
  EXPECT_NEAR(r.ex[11], 0.226429903960856, 2e-7);
  EXPECT_NEAR(r.ex[12], 0.217721061500823, 2e-7);
}

TEST(Trapeq, EveryAnimalCaughtOnceWalksDownToZero) {
  TrapRun r(4, {10});  // mean 1, ratio exactly 0.25
  EXPECT_EQ(r.xxbar, 1.0f);
  // The walk ends at 0 itself (once a hair below it, with expected frequencies of -3E-07
  // and residues of 1E-14), where every animal falls in class 1.
  EXPECT_EQ(r.xm, 0.0f);
  EXPECT_EQ(r.ex[0], 10.0f);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(r.ex[static_cast<std::size_t>(i)], 0.0f) << i;
  EXPECT_TRUE(r.report.contains("     Estimated Mean =     0.0000   (Eq. 2.35)"));
}

TEST(Trapeq, BinomialReport) {
  TrapRun r(5, {10, 12, 8, 4, 1});
  // R: fixed-point iteration P = A (1 - Q^S) ends at 0.42241059557438 (root 0.422408987904166).
  EXPECT_NEAR(r.p6, 0.42241059557438, 1e-7);
  EXPECT_NEAR(r.q6, 0.57758940442562, 1e-7);
  EXPECT_NEAR(r.p6, 0.422408987904166, 1e-5);
  EXPECT_EQ(r.xm, kUntouched);
  // EX = DEN dbinom(i, 5, P) / (1 - Q^5), adding up to the 35 animals.
  const double ex[] = {8.792354697332815, 12.860290565388414, 9.405163867899281, 3.439156640057092,
                       0.503034229322391};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(r.ex[i], ex[i], 1e-6 * ex[i]) << i;
  const std::vector<std::string> tail(r.lines.begin() + 11, r.lines.end());
  const std::vector<std::string> expected{
      kRule,
      kRule,
      "   Ratio (Mean/No.Samples) is > 0.25, so",
      "    recommends you fit a Binomial Distribution. ",
      "",
      " * BINOMIAL DISTRIBUTION:",
      "     Estimated P =  0.42241",
      "     Estimated Q =  0.57759",
      "",
      "   CLASS    OBSERVED     EXPECTED ",
      "            FREQUENCY     FREQUENCY",
      "",
      classLine(1, "10.", "8.79"),
      classLine(2, "12.", "12.86"),
      classLine(3, "8.", "9.41"),
      classLine(4, "4.", "3.44"),
      classLine(5, "1.", "0.50"),
      kRule,
      "",
      "     Use a Chi-squared Goodness of Fit Test to test the",
      "     null hypothesis of equal catchability.",
      "",
  };
  EXPECT_EQ(tail, expected);
  EXPECT_EQ(r.lines[8], "   Mean No. of Captures per individual =    2.2571");
}

TEST(Trapeq, BinomialWithThreeSamplingTimes) {
  // Mean 1.7 over 3 times: ratio 0.567. R: the iteration P = A (1 - Q^3) ends at
  // 0.492680412429151 (root 0.492673894732723); EX = DEN dbinom(i, 3, P) / (1 - Q^3), the
  // class 3 row with Q^0 = 1 and 0! = 1.
  TrapRun r(3, {10, 6, 4});
  EXPECT_EQ(r.den, 20.0f);
  EXPECT_NEAR(r.xxbar, 1.7, 1e-7);
  EXPECT_NEAR(r.p6, 0.492680412429151, 1e-7);
  EXPECT_NEAR(r.q6, 0.507319587570849, 1e-7);
  EXPECT_NEAR(r.p6, 0.492673894732723, 1e-5);
  const double ex[] = {8.75075268645100, 8.49824163752416, 2.75100567602485};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.ex[i], ex[i], 1e-6 * ex[i]) << i;
  for (int i = 3; i < 50; ++i) EXPECT_EQ(r.ex[i], kUntouched);
  EXPECT_EQ(r.xm, kUntouched);
  EXPECT_TRUE(r.report.contains("     Estimated P =  0.49268"));
  EXPECT_TRUE(r.report.contains("     Estimated Q =  0.50732"));
  EXPECT_TRUE(r.report.contains("   For a total of      3 sampling times."));
  EXPECT_TRUE(r.report.contains(classLine(3, "4.", "2.75")));
}

// The truncated binomial fit: its expected frequencies add up to the animals caught, and
// the chi-squared of observed against expected is R's (from the iteration's P). Rare
// captures (P 0.16) show the truncation most: untruncated, the first case's expected
// frequencies would add up to 24.66 of the 42 animals.
struct BinomialCase {
  const char* name;
  std::vector<float> f;
  double p, root;
  std::vector<double> ex;
  double chi2;
};

void PrintTo(const BinomialCase& c, std::ostream* os) { *os << c.name; }

const BinomialCase kBinomial[] = {
    {"rare_captures", {30, 10, 0, 2, 0}, 0.162183946194518, 0.162165576783741,
     {28.57843378247404686, 11.06439330172225333, 2.14183884370653921, 0.20730796110149544, 0.00802611099566882},
     17.8252455593793},
    {"five_times", {10, 12, 8, 4, 1}, 0.422410595574380, 0.422408987904166,
     {8.792354697332815, 12.860290565388414, 9.405163867899281, 3.439156640057092, 0.503034229322391},
     1.0157882713308},
    {"three_times", {10, 6, 4}, 0.492680412429151, 0.492673894732723,
     {8.75075268645100, 8.49824163752416, 2.75100567602485}, 1.47981373522046},
};

class TrapeqBinomial : public ::testing::TestWithParam<BinomialCase> {};

TEST_P(TrapeqBinomial, ExpectedFrequenciesAddUpToTheAnimalsCaught) {
  const BinomialCase& k = GetParam();
  const auto s = static_cast<std::int32_t>(k.f.size());
  TrapRun r(s, k.f);
  EXPECT_NEAR(r.p6, k.p, 1e-7);
  EXPECT_NEAR(r.p6, k.root, 5e-5);
  double total = 0, expected = 0, chi2 = 0;
  for (int i = 0; i < s; ++i) {
    EXPECT_NEAR(r.ex[i], k.ex[i], 1e-6 * k.ex[i]) << "class " << i + 1;
    total += k.f[i];
    expected += r.ex[i];
    chi2 += (k.f[i] - r.ex[i]) * (k.f[i] - r.ex[i]) / r.ex[i];
  }
  EXPECT_NEAR(expected, total, 1e-5 * total);
  EXPECT_NEAR(chi2, k.chi2, 1e-5 * k.chi2);
}

INSTANTIATE_TEST_SUITE_P(Table, TrapeqBinomial, ::testing::ValuesIn(kBinomial),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Trapeq, RareCapturesReportTheTruncatedFit) {
  TrapRun r(5, {30, 10, 0, 2, 0});
  EXPECT_TRUE(r.report.contains("     Estimated P =  0.16218"));
  for (const std::string& line : {classLine(1, "30.", "28.58"), classLine(2, "10.", "11.06"),
                                  classLine(3, "0.", "2.14"), classLine(4, "2.", "0.21"), classLine(5, "0.", "0.01")})
    EXPECT_TRUE(r.report.contains(line)) << line;
}

TEST(Trapeq, NoAnimalsEndsWithoutHanging) {
  TrapRun r(6, {});
  EXPECT_EQ(r.den, 0.0f);
  EXPECT_TRUE(std::isnan(r.xxbar));
  EXPECT_TRUE(r.report.contains("  * POISSON DISTRIBUTION:"));
  EXPECT_TRUE(r.report.contains("null hypothesis of equal catchability."));
}

TEST(Trapeq, ClassCountBeyondTheArraysIsHeldToThem) {
  TrapRun r(5000, {3, 2, 1});
  EXPECT_TRUE(r.report.contains("   For a total of     50 sampling times."));
  EXPECT_EQ(r.den, 6.0f);
}

}  // namespace
