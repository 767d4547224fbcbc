// SPACETST through its shared library. Expected values computed once in R from the
// Clark and Evans and Thompson formulas with the distances held in 32 bits
// (rho = XN/AREA, RA = sum/XN, RE = 0.5/sqrt(rho), SR = 0.26136/sqrt(XN rho),
// Z = (RA - RE)/SR, R = RA/RE, TT = 6.28318 rho SS on 2 XN D.F.,
// Z2 = sqrt(2 TT) - sqrt(4 XN - 1)); the four-distance case by hand.
// The R script tools/oracles/outside_engines.R recomputes these values.
#include "SPACETST.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine_harness.h"

namespace {

using vdtest::rj;

constexpr int kDistances = 2500;

struct ClarkInput {
  float area = 0, xn = 0, sum = 0, ss = 0;
  std::int32_t code = 1;
  std::vector<float> d = std::vector<float>(kDistances, 0.0f);  // exactly the engine's extent

  static ClarkInput raw(float area, const std::vector<float>& distances) {
    ClarkInput c;
    c.area = area;
    c.xn = static_cast<float>(distances.size());
    std::copy(distances.begin(), distances.end(), c.d.begin());
    return c;
  }
  static ClarkInput sums(float area, float xn, float sum, float ss) {
    ClarkInput c;
    c.area = area;
    c.xn = xn;
    c.code = 2;
    c.sum = sum;
    c.ss = ss;
    return c;
  }
};

struct ClarkRun {
  vdtest::Report report;
  ClarkInput in;
  float ra = -1, re = -1, sr = -1, z = -1, r = -1;
  std::vector<std::string> lines;

  explicit ClarkRun(ClarkInput input, const std::string& title = "Oak wood") : in(std::move(input)) {
    SPACETST(report.filez(), &in.area, &in.xn, &in.code, in.d.data(), &in.sum, &in.ss, &ra, &re, &sr, &z, &r,
             title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    lines = report.lines();
  }
};

// Twenty-five trees of a regular plantation in 400 square units; thirty shrubs in clumps
// in 2500.
const std::vector<float> kRegular = {2.1f, 3.4f, 1.8f, 2.9f, 4.2f, 3.1f, 2.2f, 1.5f, 3.8f, 2.7f, 2.4f, 3.3f, 1.9f,
                                     2.6f, 4.0f, 3.6f, 2.8f, 2.0f, 3.0f, 2.5f, 1.7f, 3.9f, 2.3f, 3.2f, 2.95f};
const std::vector<float> kClumped = {0.4f, 0.6f, 0.3f, 0.5f, 0.4f, 1.2f, 0.8f, 0.3f, 0.7f, 0.5f,
                                     0.9f, 0.4f, 0.6f, 2.5f, 0.3f, 0.5f, 0.6f, 0.4f, 1.1f, 0.7f,
                                     0.5f, 0.3f, 0.8f, 0.6f, 0.4f, 3.1f, 0.5f, 0.7f, 0.4f, 0.6f};

struct ClarkCase {
  const char* name;
  ClarkInput in;
  double ra, re, sr, z, r;
};

TEST(Spacetst, ClarkAndEvans) {
  const ClarkCase cases[] = {
      {"regular", ClarkInput::raw(400, kRegular), 2.793999991, 2.0, 0.209088, 3.797444097, 1.396999996},
      {"clumped", ClarkInput::raw(2500, kClumped), 0.7200000048, 4.5643546459, 0.4356, -8.8254238777, 0.1577440976},
      {"sums", ClarkInput::sums(1000, 50, 118, 350), 2.36, 2.2360679775, 0.1652985779, 0.7497464534, 1.0554240854},
      {"four_distances", ClarkInput::raw(16, {1, 2, 1.5f, 1.5f}), 1.5, 1.0, 0.26136, 1.913070095, 1.5},
  };
  for (const ClarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ClarkRun run(c.in);
    EXPECT_NEAR(run.ra, c.ra, 1e-4 * std::fabs(c.ra));
    EXPECT_NEAR(run.re, c.re, 1e-4 * std::fabs(c.re));
    EXPECT_NEAR(run.sr, c.sr, 1e-4 * std::fabs(c.sr));
    EXPECT_NEAR(run.z, c.z, 1e-4 * std::fabs(c.z));
    EXPECT_NEAR(run.r, c.r, 1e-4 * std::fabs(c.r));
  }
}

TEST(Spacetst, SumsOfRawDistancesComeBack) {
  const ClarkRun c(ClarkInput::raw(16, {1, 2, 1.5f, 1.5f}));
  EXPECT_EQ(c.in.sum, 6.0f);
  EXPECT_EQ(c.in.ss, 9.5f);
  // Given sums are read, not changed; the distances are not read with them.
  ClarkInput sums = ClarkInput::sums(1000, 50, 118, 350);
  sums.d[0] = 40;
  const ClarkRun s(sums);
  EXPECT_EQ(s.in.sum, 118.0f);
  EXPECT_EQ(s.in.ss, 350.0f);
  EXPECT_NEAR(s.ra, 2.36, 1e-6);
}

TEST(Spacetst, IndividualsBeyondTheArrayAreHeld) {
  // 4000 individuals: the 2500 distances of the array are summed, the mean still divides
  // by XN (2500 / 4000), and nothing beyond the array is read.
  ClarkInput in;
  in.area = 100000;
  in.xn = 4000;
  std::fill(in.d.begin(), in.d.end(), 1.0f);
  const ClarkRun c(in);
  EXPECT_EQ(c.in.sum, 2500.0f);
  EXPECT_EQ(c.ra, 0.625f);
  EXPECT_TRUE(vdtest::hasLine(c.lines, "   CLARK AND EVANS TEST (Assumes Boundary Strip!)     N =  4000"));
}

const std::string kRule = "  " + std::string(68, '=');
const std::string kRandom = "   Z-value not significant at 5% level, suggests RANDOM pattern";
const std::string kClumpedVerdict = "   Significantly low Z-value at 5% level, suggests CLUMPED pattern";
const std::string kRegularVerdict = "   Significantly high Z-value at 5% level, suggests REGULAR pattern";

// Records 1 to 9 from the layouts, with the numbers as their fields print them.
std::vector<std::string> expectedReport(const std::string& title, const std::string& n, const std::string& ra,
                                        const std::string& re, const std::string& sr, const std::string& z,
                                        const std::string& r, const std::string& zVerdict, const std::string& tt,
                                        const std::string& idf, const std::string& z2, const std::string& z2Verdict) {
  return {
      kRule,
      "",
      "  Nearest Neighbor Distances Analyzed by the Clark and Evans Test",
      "    (Program SPACETST, Version 7.4)",
      "",
      "  **" + vdtest::padded(title, 72),
      kRule,
      "",
      "   CLARK AND EVANS TEST (Assumes Boundary Strip!)     N =" + rj(n, 6),
      "     Observed Mean Distance to Nearest Neighbor =" + rj(ra, 12) + "  (Eq. 6.1)",
      "     Expected Mean Distance =" + rj(re, 12) + "  (Eq. 6.2)",
      "     Standard Error of Expected Distance =" + rj(sr, 15) + "  (Eq. 6.4)",
      "     Z-Test: Z =" + rj(z, 10),
      "     Index of Aggregation [R(A)/R(E)] =" + rj(r, 10) + "  (Eq. 6.3)",
      "",
      zVerdict,
      kRule,
      "",
      "  THOMPSON'S TEST FOR RANDOM PATTERN",
      "   Chi-square =" + rj(tt, 12) + "  (Eq. 6.7)",
      "    D.F. = " + rj(idf, 6),
      "   Standard Normal Deviate (Z) =" + rj(z2, 10),
      z2Verdict,
      kRule,
      "",
  };
}

TEST(Spacetst, ReportRawDistances) {
  // TT = 82.1104 on 50 D.F., Z2 = 2.8650.
  const ClarkRun c(ClarkInput::raw(400, kRegular), "Larch plantation");
  EXPECT_EQ(c.lines, expectedReport("Larch plantation", "25", "2.794", "2.000", "0.20909", "3.80", "1.40",
                                    kRegularVerdict, "82.11", "50", "2.86", kRegularVerdict));
  const ClarkRun clumped(ClarkInput::raw(2500, kClumped), "Hazel scrub");
  // TT = 1.9935 on 60 D.F., Z2 = -8.9120.
  EXPECT_EQ(clumped.lines, expectedReport("Hazel scrub", "30", "0.720", "4.564", "0.43560", "-8.83", "0.16",
                                          kClumpedVerdict, "1.99", "60", "-8.91", kClumpedVerdict));
}

TEST(Spacetst, ReportSums) {
  // TT = 109.9557 on 100 D.F., Z2 = 0.7227.
  const ClarkRun c(ClarkInput::sums(1000, 50, 118, 350), "  Beech wood");
  EXPECT_EQ(c.lines, expectedReport("Beech wood", "50", "2.360", "2.236", "0.16530", "0.75", "1.06", kRandom,
                                    "109.96", "100", "0.72", kRandom));
}

}  // namespace
