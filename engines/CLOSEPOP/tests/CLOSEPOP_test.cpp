// CLOSEPOP against values worked out independently in R: the moment fits by hand, the
// expected frequencies against dnbinom / dpois (and against the Stirling series of the
// method where it is used), the zero-truncated Poisson mean against uniroot and against
// the method's walk in steps of 0.001 with 32-bit rounding, and Chao's estimators and
// limits by hand (a modification factor of 0: by hand in its test).
// The R script tools/oracles/population_engines.R recomputes these values.
#include "CLOSEPOP.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

struct Outputs {
  float tot = -1, av2 = -1, w = -1, r = -1, tot2 = -1, q = -1, tot3 = -1, tmean = -1;
  float chaon = -1, xll = -1, xul = -1, chaon2 = -1, xl4 = -1, xu4 = -1;
  std::array<float, 100> exfreq{}, egfreq{}, epfreq{};
};

struct ClosedRun {
  vdtest::Report report;
  std::array<float, 100> freq{};
  Outputs o;
  std::vector<std::string> lines;

  ClosedRun(std::int32_t n, const std::vector<float>& f, std::int32_t lcl, const std::string& title = "Deer mice 2004") {
    for (std::size_t i = 0; i < f.size(); ++i) freq[i] = f[i];
    o.exfreq.fill(-1);
    o.egfreq.fill(-1);
    o.epfreq.fill(-1);
    // The path goes at its own length, the title padded to 255 characters.
    const std::string path = report.path();
    const std::string fmt = vdtest::padded(title, 255);
    CLOSEPOP(path.c_str(), &n, freq.data(), &lcl, &o.tot, &o.av2, &o.w, &o.r, o.exfreq.data(), &o.tot2, &o.q,
             o.egfreq.data(), &o.tot3, &o.tmean, o.epfreq.data(), &o.chaon, &o.xll, &o.xul, &o.chaon2, &o.xl4,
             &o.xu4, fmt.c_str(), static_cast<std::int32_t>(path.size()), 255);
    lines = report.lines();
  }
};

const std::string kRule = "  " + std::string(68, '=');
const std::string kHead = "     No. Captures     Observed Freq.     Expected Freq.";
std::string classLine(int i, const char* obs, const char* ex) {
  return "  " + rj(std::to_string(i), 10) + std::string(8, ' ') + rj(obs, 10) + std::string(9, ' ') + rj(ex, 12);
}
std::string dots() {
  std::string s = "  ";
  for (int i = 0; i < 30; ++i) s += ". ";
  return s;
}

const std::vector<float> kD1{43, 16, 8, 6, 0, 2};

TEST(Closepop, FullReport) {
  ClosedRun r(6, kD1, 2);
  const std::vector<std::string> expected{
      kRule,
      "",
      "  POPULATION ESTIMATION FROM FREQUENCY OF CAPTURE",
      "      (Program CLOSEPOP, Version 7.1)",
      "",
      kRule,
      "",
      kRule,
      "",
      "  " + vdtest::padded("Deer mice 2004", 72),
      "",
      "  ** NEGATIVE BINOMIAL ESTIMATES:",
      "     Estimated Population Size =       179.80",
      "     Mean of Complete Distribution =    0.7508",
      // K is 0.90465838 after the 32-bit stores of m, v and W (R, rounding each store).
      "     W =    0.546462       K =    0.904658",
      "",
      "     Observed and Expected Frequencies for Negative Binomial:",
      kHead,
      classLine(1, "43.", "42.297"),
      classLine(2, "16.", "18.269"),
      classLine(3, "8.", "8.023"),
      classLine(4, "6.", "3.552"),
      classLine(5, "0.", "1.580"),
      classLine(6, "2.", "0.705"),
      kRule,
      "",
      "  ** GEOMETRIC DISTRIBUTION ESTIMATES:",
      "    Estimated Population Size =       167.50",
      "    Q = 0.4478 (Probability that a given indiv. will be captured at least once)",
      "",
      "     Observed and Expected Frequencies for Geometric:",
      kHead,
      classLine(1, "43.", "41.418"),
      classLine(2, "16.", "18.545"),
      classLine(3, "8.", "8.304"),
      classLine(4, "6.", "3.718"),
      classLine(5, "0.", "1.665"),
      classLine(6, "2.", "0.745"),
      kRule,
      "",
      "  ** POISSON DISTRIBUTION ESTIMATES:",
      "     Estimated Population Size =       102.43",
      "     Mean of Complete Distribution =   1.31798",
      "",
      "     Observed and Expected Frequencies for Poisson:",
      kHead,
      classLine(1, "43.", "36.136"),
      classLine(2, "16.", "23.813"),
      classLine(3, "8.", "10.462"),
      classLine(4, "6.", "3.447"),
      classLine(5, "0.", "0.909"),
      classLine(6, "2.", "0.200"),
      kRule,
      "",
      "  ** CHAO'S METHOD",
      "     Population Size =       132.78 (Moment Estimator)",
      "",
      "       95 % Confidence Limits =       101.42 to       201.37",
      dots(),
      "     Population Size =       142.49 (Modified Moment Estimator)",
      "       95 % Confidence Limits =       106.02 to       221.83",
      "",
      kRule,
  };
  EXPECT_EQ(r.lines, expected);
}

// Every scalar result of a run, from R.
struct Case {
  const char* name;
  std::int32_t n;
  std::vector<float> freq;
  std::int32_t lcl;
  double tot, av2, w, k, tot2, q, tot3, tmean, chaon, xll, xul, chaon2, xl4, xu4;
  std::vector<double> nb;    // S dnbinom(i, k, W) / (1 - W^k)
  std::vector<double> geo;   // (1 - Q) TOT2 Q^i
  std::vector<double> pois;  // TOT3 dpois(i, TMEAN)
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"k below 1, 95 %", 6, kD1, 2, 179.80201979802, 0.750825825825826, 0.546461538461538, 0.904658525554047, 167.5,
     0.447761194029851, 102.429675263992, 1.31797742843628, 132.78125, 101.419112730058, 201.37339057053,
     142.486111111111, 106.018278787113, 221.828752947871,
     {42.2984991654818, 18.2694809934028, 8.02258193749274, 3.55182330168012, 1.58017157940839, 0.705280547127946},
     {41.4179104477612, 18.545333036311, 8.30388046401984, 3.71815543165068, 1.66484571566448, 0.74545330552141},
     {36.1362801147046, 23.8134007694157, 10.4618415694657, 3.44711776210803, 0.908644680724033,
      0.199595529943827}},
    {"k below 1, 99 %", 6, kD1, 3, 179.80201979802, 0.750825825825826, 0.546461538461538, 0.904658525554047, 167.5,
     0.447761194029851, 102.429675263992, 1.31797742843628, 132.78125, 95.6586695733103, 236.611222819297,
     142.486111111111, 99.2949423377474, 262.461864678931,
     {42.2984991654818, 18.2694809934028, 8.02258193749274, 3.55182330168012, 1.58017157940839, 0.705280547127946},
     {41.4179104477612, 18.545333036311, 8.30388046401984, 3.71815543165068, 1.66484571566448, 0.74545330552141},
     {36.1362801147046, 23.8134007694157, 10.4618415694657, 3.44711776210803, 0.908644680724033,
      0.199595529943827}},
    {"k 0.25 and no animal caught 3 times", 4, {20, 5, 0, 1}, 2, 259.103448275862, 0.131221719457014,
     0.653846153846154, 0.247863247863247, 107.25, 0.242424242424242, 60.4247237153537, 0.562683582305908, 66,
     38.4589304170247, 154.421938837836, 66, 40.0804809538883, 139.632482103402,
     {20.086481451445, 4.3382045738328, 1.12519507191127, 0.316253052756126},
     {19.6969696969697, 4.77502295684114, 1.15758132287058, 0.280625775241353},
     {19.3690598977596, 5.44932600458454, 1.02208209247079, 0.143777203300546}},
    {"k 7.7, 95 %", 6, {30, 20, 12, 6, 2, 1}, 2, 94.2449513973269, 1.54915460017035, 0.833101375048711,
     7.73285476702777, 137.266666666667, 0.517241379310345, 87.5128398568111, 1.66832661628723, 93.5,
     80.2594265810538, 125.674011999389, 96, 81.3696474956815, 131.272058453316,
     {29.5186615606298, 21.5117460504766, 11.6478939836188, 5.21621434469207, 2.04287539775313, 0.723551039810356},
     {34.2758620689655, 17.7288941736029, 9.17011767600148, 4.74316431517318, 2.45336085267578, 1.26897975138403},
     {27.5301014831062, 22.9646005266774, 12.7708180970199, 5.32647393575523, 1.77725964759613,
      0.494174929022981}},
    // Eight occasions at 90 per cent (z = 1.647): t f1 = 200 >= 2 f2, t f2 = 144 >= 3 f3 and
    // 3 f1 f3 = 900 >= 2 f2^2 = 648, so the modified estimate is used. Poisson mean: the
    // end of the walk in 32-bit steps of 0.001 (R), within a step of the root 2.329937.
    {"eight occasions, 90 %", 8, {25, 18, 12, 9, 5, 3, 1, 1}, 1, 93.9006228183473, 2.03406531572739,
     0.617601647402972, 3.28516606148226, 120.17094017094, 0.615789473684211, 82.0059432983398, 2.32909941673279,
     91.3611111111111, 81.7280438722652, 113.001872141805, 92.9814814814815, 82.5045177296124, 116.365322842151,
     {24.0191795337465, 19.6793994900189, 13.2576099446153, 7.96595805768307, 4.43836975020938, 2.34363221571946,
      1.18876800328319, 0.584432610425198},
     {28.4315789473684, 17.5078670360111, 10.7811602274384, 6.63892498215944, 4.08818012059292, 2.51745828478616,
      1.55022431221043, 0.954611813308527},
     {18.6002306948322, 21.6608932312144, 16.8167912635776, 9.7919946808289, 4.56130581995383, 1.77062245413239,
      0.589136532167675, 0.171519694180964}},
};

class ClosepopCases : public ::testing::TestWithParam<Case> {};

TEST_P(ClosepopCases, MatchIndependentValues) {
  const Case& c = GetParam();
  ClosedRun r(c.n, c.freq, c.lcl);
  const auto near = [](double got, double want, double rel, const char* what) {
    EXPECT_NEAR(got, want, std::abs(want) * rel) << what;
  };
  near(r.o.tot, c.tot, 1e-5, "TOT");
  near(r.o.av2, c.av2, 1e-5, "AV2");
  near(r.o.w, c.w, 1e-6, "W");
  near(r.o.r, c.k, 1e-5, "K");
  near(r.o.tot2, c.tot2, 1e-6, "TOT2");
  near(r.o.q, c.q, 1e-6, "Q");
  near(r.o.tot3, c.tot3, 1e-6, "TOT3");
  near(r.o.tmean, c.tmean, 1e-6, "TMEAN");
  near(r.o.chaon, c.chaon, 1e-6, "CHAON");
  near(r.o.xll, c.xll, 1e-5, "XLL");
  near(r.o.xul, c.xul, 1e-5, "XUL");
  near(r.o.chaon2, c.chaon2, 1e-6, "CHAON2");
  near(r.o.xl4, c.xl4, 1e-5, "XL4");
  near(r.o.xu4, c.xu4, 1e-5, "XU4");
  for (int i = 0; i < c.n; ++i) {
    // The series for ln Gamma(i + k) is good to 2e-4 from 1 up; dnbinom is exact.
    near(r.o.exfreq[i], c.nb[i], 3e-4, "EXFREQ");
    near(r.o.egfreq[i], c.geo[i], 1e-5, "EGFREQ");
    near(r.o.epfreq[i], c.pois[i], 1e-5, "EPFREQ");
  }
  for (int i = c.n; i < 100; ++i) {
    EXPECT_EQ(r.o.exfreq[i], 0.0f);
    EXPECT_EQ(r.o.egfreq[i], 0.0f);
    EXPECT_EQ(r.o.epfreq[i], 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ClosepopCases, ::testing::ValuesIn(kCases));

TEST(Closepop, LargeExponentFollowsTheStirlingSeries) {
  // k = 7.73: the method's series (c = 0.91767) gives these, by hand in R.
  ClosedRun r(6, {30, 20, 12, 6, 2, 1}, 2);
  const double series[] = {29.5186619407203, 21.511746466409, 11.6478942493619,
                           5.21621447405999, 2.04287545084928, 0.72355105915298};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(r.o.exfreq[i], series[i], 2e-6 * series[i]) << i;
}

TEST(Closepop, ClassesPast34KeepTheirExpectedFrequencies) {
  std::vector<float> f(40, 0.0f);
  f[0] = 2;
  f[1] = 1;
  f[2] = 1;
  const float tail[] = {2, 3, 4, 6, 7, 6, 5, 4, 3, 2, 1};
  for (int i = 0; i < 11; ++i) f[29 + i] = tail[i];
  ClosedRun r(40, f, 2);
  // S dnbinom(i, k, W) / (1 - W^k) with k = 15.77, W = 0.3325 (R).
  EXPECT_NEAR(r.o.r, 15.7738673412331, 2e-4);
  EXPECT_NEAR(r.o.exfreq[33], 1.75024563138955, 1e-4);  // class 34
  EXPECT_NEAR(r.o.exfreq[34], 1.66131278013112, 1e-4);  // class 35
  EXPECT_NEAR(r.o.exfreq[39], 1.13880337427857, 1e-4);  // class 40
  EXPECT_NEAR(r.o.tmean, 31.7862339019775, 1e-5);
  EXPECT_NEAR(r.o.chaon, 49.0, 1e-6);
  EXPECT_TRUE(r.report.contains(classLine(40, "1.", "1.139")));
}

TEST(Closepop, NegativeExponentCannotBeFitted) {
  ClosedRun r(3, {5, 20, 5}, 2);
  EXPECT_TRUE(r.report.contains("  * UNABLE TO FIT A NEGATIVE BINOMIAL TO THESE DATA *"));
  EXPECT_NEAR(r.o.r, -2.47826086956522, 1e-5);
  EXPECT_NEAR(r.o.w, 4.83333333333333, 1e-5);
  EXPECT_NEAR(r.o.tot, 30.5263157894737, 1e-4);
  EXPECT_NEAR(r.o.av2, 1.96551724137931, 1e-5);
  for (float e : r.o.exfreq) EXPECT_EQ(e, 0.0f);
  // The other fits go on: geometric by hand (R), Poisson and Chao.
  EXPECT_NEAR(r.o.tot2, 59.0, 1e-5);
  EXPECT_NEAR(r.o.egfreq[0], 14.7457627118644, 1e-5);
  EXPECT_NEAR(r.o.tmean, 1.59298098087311, 1e-6);
  EXPECT_NEAR(r.o.xl4, 30.1571996104999, 1e-4);
  EXPECT_NEAR(r.o.xu4, 32.4848980144275, 1e-4);
}

TEST(Closepop, FewAnimalsCaughtOnceKeepTheMomentEstimate) {
  // Three occasions with f1 = 3, f2 = 10: t f1 = 9 < 2 f2 = 20, so the modified estimate
  // is the moment estimate 9 / 20 + 15 = 15.45; the moment limits by hand (R):
  // VARN = 10 (0.3^4 / 4 + 0.3^3 + 0.3^2 / 2) = 0.74025, K = exp(1.96 sqrt(ln(1 + VARN / 0.45^2))).
  // The modified limits take VARN2 = -0.0100 here, whose logarithm has no root; the run
  // still ends with its closing rule.
  vdtest::NoticeRecorder notices;
  ClosedRun r(3, {3, 10, 2}, 2);
  EXPECT_NEAR(r.o.chaon, 15.45, 1e-5);
  EXPECT_EQ(r.o.chaon2, r.o.chaon);
  EXPECT_NEAR(r.o.xll, 15.0395862990232, 1e-5);
  EXPECT_NEAR(r.o.xul, 20.1154062136861, 1e-4);
  EXPECT_NEAR(r.o.tot2, 30.0, 1e-5);
  EXPECT_NEAR(r.o.q, 0.5, 1e-7);
  EXPECT_TRUE(r.report.contains("     Population Size =        15.45 (Moment Estimator)"));
  EXPECT_TRUE(r.report.contains("       95 % Confidence Limits =        15.04 to        20.12"));
  EXPECT_TRUE(r.report.contains("     Population Size =        15.45 (Modified Moment Estimator)"));
  EXPECT_EQ(r.lines.back(), kRule);
}

TEST(Closepop, AModificationFactorOfZeroKeepsTheMomentEstimate) {
  // Three occasions, f 10, 4, 4: t f2 = 12 = 3 f3, so the modification would divide by
  // 1 - 12 / 12 = 0 (it showed an infinite population); the modified estimate is the moment
  // estimate 10^2 / 8 + 18 = 30.5 (by hand).
  ClosedRun r(3, {10, 4, 4}, 2);
  EXPECT_NEAR(r.o.chaon, 30.5, 1e-5);
  EXPECT_EQ(r.o.chaon2, r.o.chaon);
  EXPECT_TRUE(r.report.contains("     Population Size =        30.50 (Modified Moment Estimator)"));
}

TEST(Closepop, NoAnimalCaughtTwiceEndsChao) {
  ClosedRun r(3, {10, 0, 3}, 2);
  ASSERT_GE(r.lines.size(), 3u);
  const std::vector<std::string> tail(r.lines.end() - 4, r.lines.end());
  const std::vector<std::string> expected{"", "  NO ANIMALS CAUGHT TWICE!  Chao's formulae impossible to use.", "",
                                          kRule};
  EXPECT_EQ(tail, expected);
  for (float v : {r.o.chaon, r.o.xll, r.o.xul, r.o.chaon2, r.o.xl4, r.o.xu4}) EXPECT_EQ(v, 0.0f);
}

TEST(Closepop, EveryAnimalCaughtOnceGivesNoPoissonEstimate) {
  vdtest::NoticeRecorder notices;
  ClosedRun r(3, {12}, 2);
  EXPECT_TRUE(r.report.contains("  * UNABLE TO FIT A POISSON DISTRIBUTION TO THESE DATA *"));
  EXPECT_TRUE(r.report.contains("     (Too few animals were caught more than once.)"));
  EXPECT_FALSE(r.report.contains("Observed and Expected Frequencies for Poisson:"));
  EXPECT_EQ(r.o.tmean, 0.0f);
  EXPECT_EQ(r.o.tot3, 0.0f);
  for (float e : r.o.epfreq) EXPECT_EQ(e, 0.0f);
  EXPECT_TRUE(r.report.contains("  NO ANIMALS CAUGHT TWICE!  Chao's formulae impossible to use."));
  EXPECT_EQ(r.lines.back(), kRule);
}

TEST(Closepop, NoAnimalsAtAllEndsWithoutHanging) {
  vdtest::NoticeRecorder notices;
  ClosedRun r(5, {}, 1);
  EXPECT_TRUE(r.report.contains("  * UNABLE TO FIT A POISSON DISTRIBUTION TO THESE DATA *"));
  EXPECT_EQ(r.lines.back(), kRule);
}

TEST(Closepop, CodeOutsideTheTableUsesNinetyPerCent) {
  ClosedRun r(6, {30, 20, 12, 6, 2, 1}, 0);
  EXPECT_TRUE(r.report.contains("       90 % Confidence Limits =        81.67 to       118.45"));
  EXPECT_NEAR(r.o.xll, 81.6699356505165, 1e-3);
  EXPECT_NEAR(r.o.xul, 118.446396733939, 1e-3);
  EXPECT_NEAR(r.o.xu4, 123.37027497925, 1e-3);
}

TEST(Closepop, ClassCountBeyondTheArraysIsHeldToThem) {
  ClosedRun r(1000, {30, 20, 12, 6, 2, 1}, 2);
  EXPECT_TRUE(r.report.contains(classLine(100, "0.", "0.000")));
  EXPECT_FALSE(r.report.contains(classLine(101, "0.", "0.000")));
}

}  // namespace
