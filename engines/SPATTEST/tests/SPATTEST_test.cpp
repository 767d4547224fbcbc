// SPATTEST through its shared library. Reference values worked out by hand from the
// method's formulas with the inputs held in 32 bits (density, Clark and Evans, Thompson,
// the expected class shares 1 - e^(-pi rho r^2)); the goodness-of-fit probability from
// the method's chi-square approximation written out by hand, with R's pchisq as a loose
// bound.
// The R script tools/oracles/pattern_engines.R recomputes these values.
#include "SPATTEST.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

using vdtest::rj;

constexpr float kUntouched = -123.0f;
constexpr std::int32_t kUntouchedI = -77;

struct PatternRun {
  vdtest::Report report;
  float area = 0, xn = 0, sum = 0, ss = 0, an = 0;
  std::int32_t jkl = 1;
  std::vector<float> d = std::vector<float>(500, 0.0f);
  std::vector<float> xl = std::vector<float>(20, 0.0f);
  std::vector<float> xobs = std::vector<float>(20, kUntouched);
  std::vector<float> xexp = std::vector<float>(20, kUntouched);
  float ra = kUntouched, re = kUntouched, sr = kUntouched, zed = kUntouched, rr = kUntouched, tt = kUntouched;
  float zed2 = kUntouched, chi = kUntouched, pcamp = kUntouched;
  std::int32_t idf = kUntouchedI, ii = kUntouchedI;

  PatternRun(float a, float n, const std::vector<float>& distances, const std::vector<float>& limits = {})
      : area(a), xn(n), an(static_cast<float>(limits.size())) {
    std::copy(distances.begin(), distances.end(), d.begin());
    std::copy(limits.begin(), limits.end(), xl.begin());
  }
  // Sums given instead of distances.
  static constexpr struct Sums {
  } kSums{};
  PatternRun(Sums, float a, float n, float s, float s2) : area(a), xn(n), sum(s), ss(s2), jkl(2) {}

  void call(const std::string& title = "Oak wood") {
    SPATTEST(report.filez(), &area, &xn, &jkl, d.data(), &sum, &ss, &an, xl.data(), &ra, &re, &sr, &zed, &rr, &tt,
             &idf, &zed2, xobs.data(), xexp.data(), &chi, &ii, &pcamp, title.data(), vdtest::Report::kPathLength,
             static_cast<std::int32_t>(title.size()));
  }
};

const std::string kRule = "  " + std::string(68, '=');
const std::string kRandom = "   Z-value not significant at 5% level, suggests RANDOM pattern";
const std::string kClumped = "   Significantly low Z-value at 5% level, suggests CLUMPED pattern";
const std::string kRegular = "   Significantly high Z-value at 5% level, suggests REGULAR pattern";

// Records 1 to 9 from the layouts, with the numbers as their fields print them.
std::vector<std::string> expectedTests(const std::string& title, const std::string& n, const std::string& ra,
                                       const std::string& re, const std::string& sr, const std::string& z,
                                       const std::string& r, const std::string& zVerdict, const std::string& tt,
                                       const std::string& idf, const std::string& z2, const std::string& z2Verdict) {
  return {
      kRule,
      "",
      "  Nearest Neighbor Distances Analyzed as in Campbell and Clarke",
      "    (Program SPATTEST, Version 7.1)",
      "",
      "  **" + vdtest::padded(title, 72),
      kRule,
      "",
      "   CLARK AND EVANS TEST (Assumes Boundary Strip!)     N =" + rj(n, 6),
      "     Observed Mean Distance to Nearest Neighbor =" + rj(ra, 12) + "  (Eq. 4.1)",
      "     Expected Mean Distance =" + rj(re, 12) + "  (Eq. 4.2)",
      "     Standard Error of Expected Distance =" + rj(sr, 15) + "  (Eq. 4.4)",
      "     Z-Test: Z =" + rj(z, 10),
      "     Index of Aggregation [R(A)/R(E)] =" + rj(r, 10) + "  (Eq. 4.3)",
      "",
      zVerdict,
      kRule,
      "",
      "  THOMPSON'S TEST FOR RANDOM PATTERN",
      "   Chi-square =" + rj(tt, 12) + "  (Eq. 4.7)",
      "    D.F. = " + rj(idf, 6),
      "   Standard Normal Deviate (Z) =" + rj(z2, 10),
      z2Verdict,
      kRule,
      "",
  };
}

// The 20 distances of a wood of 400 square units in four classes.
const std::vector<float> kTwenty = {0.4f, 0.7f, 0.9f, 1.1f, 1.3f, 1.4f, 1.6f, 1.7f, 1.9f, 2.0f,
                                    2.2f, 2.3f, 2.5f, 2.7f, 2.9f, 3.1f, 3.3f, 3.6f, 4.1f, 4.8f};
const std::vector<float> kFourClasses = {1.5f, 2.5f, 3.5f, 6.0f};

TEST(Spattest, ReportWithSums) {
  // AREA 1000, XN 50, sums 118 and 350: rho 0.05, RA 2.36, RE 2.2360680, SR 0.1652986,
  // Z 0.7497, R 1.0554; TT = 2 pi 0.05 350 = 109.956, 100 D.F., Z2 = sqrt(219.911) -
  // sqrt(199) = 0.7227. The report ends after Thompson's test.
  PatternRun r(PatternRun::kSums, 1000, 50, 118, 350);
  r.call();
  EXPECT_EQ(r.report.lines(), expectedTests("Oak wood", "50", "2.360", "2.236", "0.16530", "0.75", "1.06", kRandom,
                                            "109.96", "100", "0.72", kRandom));
}

TEST(Spattest, ReportWithTooFewIndividualsForTheFit) {
  // AREA 16, distances 1, 2, 1.5, 1.5: sums 6 and 9.5, rho 0.25, RE 1, RA 1.5,
  // SR 0.26136, Z = 0.5 / 0.26136 = 1.913, TT = 2 pi 0.25 9.5 = 14.923 on 8 D.F.,
  // Z2 = sqrt(29.845) - sqrt(15) = 1.590.
  PatternRun r(16, 4, {1, 2, 1.5f, 1.5f});
  r.call("  Oak wood");
  std::vector<std::string> expected = expectedTests("Oak wood", "4", "1.500", "1.000", "0.26136", "1.91", "1.50",
                                                    kRandom, "14.92", "8", "1.59", kRandom);
  expected.insert(expected.end(), {"", "   SAMPLE SIZE TOO SMALL TO COMPILE FREQUENCY DISTRIBUTION",
                                   "    FOR GOODNESS-OF-FIT TEST."});
  EXPECT_EQ(r.report.lines(), expected);
}

TEST(Spattest, ReportWithTheGoodnessOfFitTest) {
  // rho 0.05, sums 44.5 and 124.77: RA 2.225, RE 2.2360680, Z -0.0423, R 0.9951,
  // TT 39.198 on 40 D.F., Z2 -0.0341. Expected shares up to 1.5, 2.5, 3.5, 6: 0.29772,
  // 0.62534, 0.85401, 0.99650 of 20; the last class (2.850) is pooled on its own, so
  // chi-square = 0.00351 + 0.03086 + 0.07070 + 0.00565 = 0.1107 on 2 D.F.
  PatternRun r(400, 20, kTwenty, kFourClasses);
  r.call();
  std::vector<std::string> expected = expectedTests("Oak wood", "20", "2.225", "2.236", "0.26136", "-0.04", "1.00",
                                                    kRandom, "39.20", "40", "-0.03", kRandom);
  const std::vector<std::string> fit = {
      "",
      "     UPPER CLASS LIMIT   OBSERVED NO.   EXPECTED NO.",
      "",
      "     " + rj("1.500", 12) + rj("6.", 12) + rj("5.95", 12),
      "     " + rj("2.500", 12) + rj("7.", 12) + rj("6.55", 12),
      "     " + rj("3.500", 12) + rj("4.", 12) + rj("4.57", 12),
      "     " + rj("6.000", 12) + rj("3.", 12) + rj("2.85", 12),
      "",
      "     Campbell's Goodness-of-Fit Test",
      "      Chi-squared =        0.11",
      "      D.F. =     2",
      "      Probability of getting this value under the H(o) of random pattern = 0.9458",
      kRule,
      "",
  };
  expected.insert(expected.end(), fit.begin(), fit.end());
  EXPECT_EQ(r.report.lines(), expected);
}

struct TestCase {
  const char* name;
  float area, xn;
  std::vector<float> d;
  double sum, ss, ra, re, sr, zed, rr, tt;
  std::int32_t idf;
  double zed2;
  const std::string* zVerdict;
  const std::string* z2Verdict;
};

TEST(Spattest, ClarkEvansAndThompson) {
  const TestCase cases[] = {
      {"random", 16, 4, {1, 2, 1.5f, 1.5f}, 6, 9.5, 1.5, 1.0, 0.26136, 1.9130702, 1.5, 14.922553, 8, 1.5900841,
       &kRandom, &kRandom},
      // rho 0.04: RE 2.5, SR 0.26136 / sqrt(0.16) = 0.6534.
      {"regular", 100, 4, {5, 6, 5, 6}, 22, 122, 5.5, 2.5, 0.6534, 4.5913682, 2.2, 30.661919, 8, 3.9579704,
       &kRegular, &kRegular},
      {"clumped", 100, 4, {0.5f, 0.6f, 0.5f, 0.6f}, 2.2, 1.22, 0.55, 2.5, 0.6534, -2.9843893, 0.22, 0.3066192, 8,
       -3.0898879, &kClumped, &kClumped},
      // A negative distance ends the sums; the mean still divides by XN.
      {"early_end", 16, 4, {1, 2, -1, 9}, 3, 5, 0.75, 1.0, 0.26136, -0.9565351, 0.75, 7.853975, 8, 0.0903424,
       &kRandom, &kRandom},
  };
  for (const TestCase& c : cases) {
    SCOPED_TRACE(c.name);
    PatternRun r(c.area, c.xn, c.d);
    r.call();
    const auto near = [](double v) { return 3e-6 * std::fabs(v) + 1e-7; };
    EXPECT_NEAR(r.sum, c.sum, near(c.sum));
    EXPECT_NEAR(r.ss, c.ss, near(c.ss));
    EXPECT_NEAR(r.ra, c.ra, near(c.ra));
    EXPECT_NEAR(r.re, c.re, near(c.re));
    EXPECT_NEAR(r.sr, c.sr, near(c.sr));
    EXPECT_NEAR(r.zed, c.zed, near(c.zed));
    EXPECT_NEAR(r.rr, c.rr, near(c.rr));
    EXPECT_NEAR(r.tt, c.tt, near(c.tt));
    EXPECT_EQ(r.idf, c.idf);
    EXPECT_NEAR(r.zed2, c.zed2, near(c.zed2));
    const std::vector<std::string> lines = r.report.lines();
    EXPECT_EQ(lines.at(15), *c.zVerdict);
    EXPECT_EQ(lines.at(22), *c.z2Verdict);
    // Fewer than 20 individuals: the fit's results keep what the caller passed.
    EXPECT_EQ(r.chi, kUntouched);
    EXPECT_EQ(r.ii, kUntouchedI);
    EXPECT_EQ(r.pcamp, kUntouched);
    EXPECT_EQ(r.xexp, std::vector<float>(20, kUntouched));
    EXPECT_EQ(r.xobs, std::vector<float>(20, 0.0f));
  }
}

TEST(Spattest, VerdictThresholdsAreInclusive) {
  // Sums found by hand for which z comes out exactly -1.96 or 1.96 in 32 bits (rho, RA,
  // RE, SR, TT each held in 32 bits on the way).
  struct Case {
    const char* name;
    float area, xn, sum, ss;
    double zed, zed2;
    const std::string* zVerdict;
    const std::string* z2Verdict;
  };
  const Case cases[] = {
      {"z_low", 10, 4, 1.54235172f, 0.728035986f, -1.96, -1.96, &kClumped, &kClumped},
      {"z_high", 14, 3, 5.15709257f, 10.3397417f, 1.96, 1.96, &kRegular, &kRegular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PatternRun r(PatternRun::kSums, c.area, c.xn, c.sum, c.ss);
    r.call();
    EXPECT_EQ(r.zed, static_cast<float>(c.zed));
    EXPECT_EQ(r.zed2, static_cast<float>(c.zed2));
    const std::vector<std::string> lines = r.report.lines();
    EXPECT_EQ(lines.at(15), *c.zVerdict);
    EXPECT_EQ(lines.at(22), *c.z2Verdict);
  }
}

TEST(Spattest, SumsAreReadAndNothingOfTheDistancesIs) {
  PatternRun r(PatternRun::kSums, 1000, 50, 118, 350);
  for (float& v : r.d) v = 1.0e6f;
  r.an = 5;
  r.xl = std::vector<float>(20, 0.5f);
  r.call();
  EXPECT_EQ(r.sum, 118.0f);
  EXPECT_EQ(r.ss, 350.0f);
  EXPECT_NEAR(r.ra, 2.36, 1e-6);
  EXPECT_NEAR(r.zed, 0.7497465, 3e-6);
  EXPECT_NEAR(r.tt, 109.95565, 1e-4);
  EXPECT_EQ(r.idf, 100);
  EXPECT_NEAR(r.zed2, 0.7226706, 3e-6);
  EXPECT_EQ(r.xobs, std::vector<float>(20, 0.0f));
  EXPECT_EQ(r.xexp, std::vector<float>(20, kUntouched));
  EXPECT_EQ(r.chi, kUntouched);
  EXPECT_EQ(r.ii, kUntouchedI);
  EXPECT_EQ(r.pcamp, kUntouched);
}

TEST(Spattest, GoodnessOfFit) {
  PatternRun r(400, 20, kTwenty, kFourClasses);
  r.call();
  EXPECT_NEAR(r.zed, -0.0423481, 3e-6);
  EXPECT_NEAR(r.tt, 39.19762, 1e-4);
  EXPECT_EQ(r.idf, 40);
  EXPECT_NEAR(r.zed2, -0.0340857, 3e-6);
  const std::vector<float> observed = {6, 7, 4, 3};
  const double expectedNo[] = {5.954483, 6.552399, 4.573339, 2.849770};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(r.xobs[j], observed[j]) << j;
    EXPECT_NEAR(r.xexp[j], expectedNo[j], 5e-6) << j;
  }
  for (int j = 4; j < 20; ++j) {
    EXPECT_EQ(r.xobs[j], 0.0f) << j;
    EXPECT_EQ(r.xexp[j], kUntouched) << j;  // only the classes used are written
  }
  EXPECT_NEAR(r.chi, 0.1107208, 2e-6);
  EXPECT_EQ(r.ii, 2);
  EXPECT_NEAR(r.pcamp, 0.9457877, 2e-6);
  EXPECT_NEAR(r.pcamp, std::exp(-0.1107208 / 2.0), 0.04);  // R: pchisq(0.1107, 2, lower = FALSE)
}

TEST(Spattest, PoolingFromTheFirstClassLeavesNoDegreesOfFreedom) {
  // AREA 100, 20 individuals, limits 0.5, 1, 1.5, 2, 3: expected 2.907, 6.423, 5.805,
  // 3.245, 1.550; the first already below 3, so all five classes form one term.
  std::vector<float> d;
  for (int i = 0; i < 10; ++i) d.insert(d.end(), {0.3f, 0.8f});
  PatternRun r(100, 20, d, {0.5f, 1.0f, 1.5f, 2.0f, 3.0f});
  r.call();
  const double expectedNo[] = {2.907279, 6.422956, 5.805010, 3.244700, 1.550045};
  double total = 0;
  for (int j = 0; j < 5; ++j) {
    EXPECT_NEAR(r.xexp[j], expectedNo[j], 5e-6) << j;
    total += expectedNo[j];
  }
  EXPECT_EQ(r.xobs[0], 10.0f);
  EXPECT_EQ(r.xobs[1], 10.0f);
  EXPECT_EQ(r.ii, -1);
  EXPECT_NEAR(r.chi, (20.0 - total) * (20.0 - total) / total, 2e-6);
  EXPECT_EQ(r.pcamp, 1.0f);
  EXPECT_TRUE(r.report.contains("      D.F. =    -1"));
}

TEST(Spattest, ClassesOfTheDistances) {
  // Limits up to 4.0 only: 3.6, 4.1 and 4.8 all fall in the last class.
  PatternRun beyond(400, 20, kTwenty, {1.5f, 2.5f, 3.5f, 4.0f});
  beyond.call();
  EXPECT_EQ(beyond.xobs[3], 3.0f);
  // A negative distance ends the sums, but every one of the N distances is classed.
  std::vector<float> d = kTwenty;
  d[10] = -1.0f;
  PatternRun early(400, 20, d, kFourClasses);
  early.call();
  EXPECT_NEAR(early.sum, 13.0, 2e-6);  // 0.4 + 0.7 + ... + 2.0
  EXPECT_NEAR(early.ra, 13.0 / 20.0, 2e-7);
  EXPECT_EQ(early.xobs[0], 7.0f);  // the negative distance counts in the first class
  EXPECT_EQ(early.xobs[1], 6.0f);
}

TEST(Spattest, CountsHeldToTheArrays) {
  // 600 individuals, but only 500 distances fit the array: the sums and the classes
  // take those 500, and the printed N and the formulas keep 600.
  std::vector<float> d(500, 1.0f);
  PatternRun many(1000, 600, d, {0.5f, 2.0f});
  many.call();
  EXPECT_NEAR(many.sum, 500.0, 1e-4);
  EXPECT_NEAR(many.ra, 500.0 / 600.0, 1e-6);
  EXPECT_EQ(many.xobs[1], 500.0f);
  EXPECT_TRUE(many.report.contains("     N =   600"));
  // 25 classes asked for: the 20 of the array are used.
  std::vector<float> limits;
  for (int j = 1; j <= 20; ++j) limits.push_back(0.25f * j);
  PatternRun wide(400, 20, kTwenty, limits);
  wide.an = 25;
  wide.call();
  double observed = 0;
  for (float v : wide.xobs) observed += v;
  EXPECT_EQ(observed, 20.0);
  EXPECT_NE(wide.xexp[19], kUntouched);
  EXPECT_TRUE(wide.report.contains("     " + rj("5.000", 12)));
  // No class at all: the fit is skipped as for a small sample.
  PatternRun none(400, 20, kTwenty);
  none.call();
  EXPECT_TRUE(none.report.contains("   SAMPLE SIZE TOO SMALL TO COMPILE FREQUENCY DISTRIBUTION"));
  EXPECT_EQ(none.chi, kUntouched);
  EXPECT_EQ(none.ii, kUntouchedI);
  EXPECT_EQ(none.xexp, std::vector<float>(20, kUntouched));
}

TEST(Spattest, NoIndividualsOrNoArea) {
  // No individuals: sqrt(4 XN - 1) of a negative number raises the notice and goes on
  // with the root of its magnitude; nothing stops the run.
  vdtest::NoticeRecorder notices;
  PatternRun empty(100, 0, {});
  empty.call();
  EXPECT_FALSE(notices.notices().empty());
  EXPECT_TRUE(std::isnan(empty.ra));
  EXPECT_NEAR(empty.zed2, 0.0 - 1.0, 1e-6);  // TT is 0 * 0, sqrt(|-1|) = 1
  EXPECT_TRUE(empty.report.contains("   SAMPLE SIZE TOO SMALL TO COMPILE FREQUENCY DISTRIBUTION"));
  PatternRun noArea(0, 4, {1, 2, 1.5f, 1.5f});
  noArea.call();
  EXPECT_EQ(noArea.re, 0.0f);
  EXPECT_TRUE(std::isinf(noArea.zed));
}

TEST(Spattest, ExtremeCountsStayWithinTheArrays) {
  // Not-a-number and huge numbers of individuals or classes: the loops keep to the 500
  // distances and 20 classes, and the run ends normally.
  vdtest::NoticeRecorder notices;  // negative numbers of individuals meet a root of a negative value
  const float nan = std::nanf("");
  struct Case {
    float xn, an;
  };
  for (const Case c : {Case{nan, 4}, Case{1e30f, 4}, Case{30, 1e30f}, Case{30, -3}, Case{30, nan}, Case{-7, 4}}) {
    PatternRun r(400, c.xn, kTwenty, kFourClasses);
    r.an = c.an;
    r.call();
    EXPECT_FALSE(r.report.lines().empty()) << c.xn << " " << c.an;
    double observed = 0;
    for (float v : r.xobs) observed += v;
    EXPECT_LE(observed, 500.0) << c.xn << " " << c.an;
  }
}

}  // namespace
