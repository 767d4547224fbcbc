// DOUBLING through its shared library, as the lognormal window calls it.
//
// Reference values from R (tools/oracles/richness_abundance.R): Cohen's fit with theta
// from its definition (uniroot on xi), the sample variance with n - 1, pnorm for Phi.
#include "DOUBLING.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

struct Fit {
  float sn = -1, tot = -1, cs = -1, css = -1, st = -1;
  std::array<std::int32_t, 18> i4{};
  std::array<float, 18> a4{}, y4{}, x84{}, g4{};
  std::vector<std::string> lines;
};

Fit fit(const std::vector<float>& abundances, const std::string& title = "Moth trap, June") {
  std::array<float, 2000> xn4{};
  for (std::size_t i = 0; i < abundances.size(); ++i) xn4[i] = abundances[i];
  const auto given = xn4;
  Fit r;
  r.i4.fill(-1);
  r.a4.fill(-1);
  r.y4.fill(-1);
  r.x84.fill(-1);
  r.g4.fill(-1);
  vdtest::Report report;
  DOUBLING(report.filez(), xn4.data(), &r.sn, &r.tot, &r.cs, &r.css, &r.st, r.i4.data(), r.a4.data(), r.y4.data(),
           r.x84.data(), r.g4.data(), title.data(), vdtest::Report::kPathLength,
           static_cast<std::int32_t>(title.size()));
  EXPECT_EQ(xn4, given);
  r.lines = report.lines();
  return r;
}

const std::vector<float> kTen = {1, 2, 3, 4, 7, 8, 15, 16, 31, 32};
const std::vector<float> kTwenty = {1, 1, 1, 2, 2, 3, 4, 5, 6, 8, 9, 12, 15, 20, 25, 40, 60, 100, 150, 400};

// Octave 0 holds ST Phi((x0 - CS)/sd) = ST - SN, so it carries the whole error of ST, which
// the rounding of the theta table sets (a few parts in 10^5 of ST). The octaves above agree
// to 1e-4 and the error of the Phi polynomial at both limits (7.5E-8 ST each).
void expectOctaves(const Fit& r, const std::vector<double>& expected, const std::vector<float>& observed) {
  EXPECT_NEAR(r.x84[0], expected[0], 3e-5 * r.st);
  EXPECT_NEAR(r.x84[0], r.st - r.sn, 1e-5 * r.st);
  for (int k = 0; k < 16; ++k) {
    const std::size_t e = static_cast<std::size_t>(k);
    EXPECT_EQ(r.i4[e], k);
    EXPECT_EQ(r.a4[e], k == 0 ? 0.0f : std::ldexp(1.0f, k - 1) - 0.5f) << k;
    EXPECT_EQ(r.y4[e], k == 0 ? 0.5f : std::ldexp(1.0f, k) - 0.5f) << k;
    if (k > 0) {
      EXPECT_NEAR(r.x84[e], expected[e], 1e-4 * expected[e] + 1.5e-7 * r.st) << k;
    }
    EXPECT_EQ(r.g4[e], e < observed.size() ? observed[e] : 0.0f) << k;
  }
  for (std::size_t e : {16u, 17u}) {
    EXPECT_EQ(r.i4[e], 0);
    EXPECT_EQ(r.a4[e], 0.0f);
    EXPECT_EQ(r.y4[e], 0.0f);
    EXPECT_EQ(r.x84[e], 0.0f);
    EXPECT_EQ(r.g4[e], 0.0f);
  }
}

TEST(Doubling, TenSpeciesInSixOctaves) {
  const Fit r = fit(kTen);
  EXPECT_EQ(r.sn, 10.0f);
  EXPECT_EQ(r.tot, 119.0f);
  EXPECT_NEAR(r.cs, 0.82824477960, 1e-4 * 0.828);
  EXPECT_NEAR(r.css, 0.28114451919, 1e-4 * 0.281);
  EXPECT_NEAR(r.st, 10.16874912767, 1e-4 * 10.17);
  expectOctaves(r,
                {0.168749, 0.943297, 1.89787, 2.43218, 2.21152, 1.46608, 0.713117, 0.254579, 0.0666157, 0.0127579,
                 0.00178596, 0.000182561, 1.36153e-05, 7.40353e-07, 2.9335e-08, 8.46551e-10},
                {0, 1, 2, 2, 2, 2, 1});
}

TEST(Doubling, TwentySpeciesWithAWideSpread) {
  const Fit r = fit(kTwenty);
  EXPECT_EQ(r.sn, 20.0f);
  EXPECT_EQ(r.tot, 864.0f);
  EXPECT_NEAR(r.cs, 0.8247766723, 1e-4 * 0.825);
  EXPECT_NEAR(r.css, 0.8039774021, 1e-4 * 0.804);
  EXPECT_NEAR(r.st, 22.3372703525, 1e-4 * 22.34);
  expectOctaves(r,
                {2.33727, 2.90528, 3.18118, 3.24439, 3.03538, 2.57939, 1.97861, 1.36486, 0.844696, 0.468388, 0.232517,
                 0.103288, 0.0410462, 0.0145901, 0.00463837, 0.00131878},
                {0, 3, 3, 3, 4, 2, 2, 1, 1, 1});
  // The octaves hold ST times the share of the normal below log10 32767.5.
  double sum = 0;
  for (int k = 0; k < 16; ++k) sum += r.x84[static_cast<std::size_t>(k)];
  EXPECT_NEAR(sum, 22.3372703525 * 0.9999807308, 1e-4 * sum);
}

// Two thousand species of 1000 to 1999 individuals: log10 abundances near 3.15 that vary
// by some 0.1, where a variance formed in one pass in 32 bits loses its third digit
// (0.0105793 for 0.0105531). Gamma is below the table's first row, so theta is 0 and the
// fit is the sample's own mean and variance (R: mean(log10(a)), var(log10(a))).
TEST(Doubling, ManySpeciesOfLikeAbundanceKeepTheDigitsOfTheirVariance) {
  std::vector<float> abundances;
  const float cycle[] = {1000, 1100, 1250, 1400, 1600, 1800, 1999};
  for (int i = 0; i < 2000; ++i) abundances.push_back(cycle[i % 7]);
  const Fit r = fit(abundances);
  EXPECT_EQ(r.sn, 2000.0f);
  EXPECT_EQ(r.tot, 2898815.0f);
  EXPECT_NEAR(r.cs, 3.149104907598616, 2e-7);
  EXPECT_NEAR(r.css, 0.010553096850726, 1e-9);
  EXPECT_TRUE(vdtest::hasLine(r.lines, "     Estimated Variance of Lognormal (Eq.12.21) =" + rj("0.01055", 14)));
}

TEST(Doubling, AbundancesOutsideTheOctavesAndAfterAZeroAreLeftOut) {
  // 40000 and 0.5 lie in no octave; the zero ends the list.
  std::vector<float> list = kTen;
  list.insert(list.begin() + 3, 40000.0f);
  list.insert(list.begin() + 5, 0.5f);
  list.push_back(0.0f);
  list.push_back(64.0f);
  const Fit r = fit(list);
  EXPECT_EQ(r.sn, 10.0f);
  EXPECT_EQ(r.tot, 119.0f);
  EXPECT_NEAR(r.st, 10.16874912767, 1e-4 * 10.17);
  EXPECT_EQ(r.g4[7], 0.0f);
}

TEST(Doubling, FewerThanTwoAbundancesCannotBeFitted) {
  vdtest::NoticeRecorder notices;
  for (const std::vector<float>& list : std::vector<std::vector<float>>{{}, {5}, {5, 0, 7, 9}, {40000, 50000, 3}}) {
    const Fit r = fit(list);
    EXPECT_TRUE(std::isnan(r.cs));
    EXPECT_TRUE(std::isnan(r.css));
    EXPECT_TRUE(std::isnan(r.st));
    for (int k = 0; k < 16; ++k) EXPECT_TRUE(std::isnan(r.x84[static_cast<std::size_t>(k)])) << k;
    EXPECT_EQ(r.sn, list.empty() ? 0.0f : 1.0f);
    EXPECT_TRUE(vdtest::hasLine(r.lines, "     ** Fewer than two abundances from 1 to 32767 were counted:"));
    EXPECT_TRUE(vdtest::hasLine(r.lines, "     Estimated Total Number of Species in Community =NaN         "));
    EXPECT_FALSE(vdtest::hasLine(r.lines, "-NaN"));
  }
  const Fit one = fit({5});
  EXPECT_EQ(one.g4[3], 1.0f);
  EXPECT_EQ(one.tot, 5.0f);
  EXPECT_TRUE(notices.notices().empty());
}

TEST(Doubling, WholeReport) {
  vdtest::NoticeRecorder notices;
  const Fit r = fit(kTen, "Moth trap, June");
  const std::string rule = "  " + std::string(68, '=');
  std::vector<std::string> expected = {
      "",
      rule,
      "  FITTING A CONTINUOUS LOGNORMAL DISTIBUTION - METHOD OF COHEN",
      "     (Program DOUBLING, Version 7.1)",
      "",
      "",
      rule,
      "   LOGNORMAL DISTRIBUTION - METHOD OF COHEN",
      "",
      "   ** " + padded("Moth trap, June", 72) + "**",
      "",
      "     Number of Species in Sample =" + rj("10.", 10),
      "     Total Number of Individuals in Sample =" + rj("119.", 10),
      "",
      "     Estimated Mean of Lognormal Distribution =" + rj("0.8282", 12) + "     (Eq.12.20)",
      "     Estimated Variance of Lognormal (Eq.12.21) =" + rj("0.28114", 14),
      "     Estimated Total Number of Species in Community =" + rj("10.2", 12) + "  (Eq.12.23)",
      "",
      "",
      rule,
      "   OBSERVED AND EXPECTED DISTRIBUTIONS OF SPECIES IN OCTAVES",
      "        OCTAVE     LIMITS        EXPECTED     OBSERVED",
      std::string(32, ' ') + "FREQUENCY     FREQUENCY",
      "         0        0-0.5" + rj("0.17", 16) + "       -",
  };
  const char* expectedCol[15] = {"0.94", "1.90", "2.43", "2.21", "1.47", "0.71", "0.25", "0.07",
                                 "0.01", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
  const char* observedCol[15] = {"1.00", "2.00", "2.00", "2.00", "2.00", "1.00", "0.00", "0.00",
                                 "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
  const char* limits[16] = {"0.5",    "1.5",    "3.5",    "7.5",     "15.5",    "31.5",    "63.5",    "127.5",
                            "255.5",  "511.5",  "1023.5", "2047.5",  "4095.5",  "8191.5",  "16383.5", "32767.5"};
  for (int k = 1; k <= 15; ++k)
    expected.push_back("     " + rj(std::to_string(k), 5) + "  " + rj(limits[k - 1], 7) + "-" + rj(limits[k], 7) +
                       "  " + rj(expectedCol[k - 1], 10) + rj(observedCol[k - 1], 10));
  expected.push_back("");
  expected.push_back(rule);
  expected.push_back("  ** " + padded("Moth trap, June", 72) + "**");
  EXPECT_EQ(r.lines, expected);
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
