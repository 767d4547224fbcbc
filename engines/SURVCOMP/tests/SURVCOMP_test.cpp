// SURVCOMP through its shared library. Expected statistics from R (tools/oracles/
// survival_engines.R): 2 * diff(survreg(Surv(t, st) ~ g, dist = "exponential")$loglik),
// the likelihood ratio of one exponential rate against two; the rates and the group
// without deaths worked by hand.
#include "SURVCOMP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

struct Group {
  std::vector<float> censored, deaths;
};

struct Out {
  float lam1 = -7, lam2 = -7, chi = -7;
  std::vector<std::string> lines;
  std::size_t notices = 0;
};

Out runSURVCOMP(const Group& g1, const Group& g2, const std::string& title = "Voles") {
  std::array<float, 500> c1{}, c2{}, d1{}, d2{};
  std::copy(g1.censored.begin(), g1.censored.end(), c1.begin());
  std::copy(g2.censored.begin(), g2.censored.end(), c2.begin());
  std::copy(g1.deaths.begin(), g1.deaths.end(), d1.begin());
  std::copy(g2.deaths.begin(), g2.deaths.end(), d2.begin());
  std::array<std::int32_t, 2> nc = {static_cast<std::int32_t>(g1.censored.size()),
                                    static_cast<std::int32_t>(g2.censored.size())};
  std::array<std::int32_t, 2> nuc = {static_cast<std::int32_t>(g1.deaths.size()),
                                     static_cast<std::int32_t>(g2.deaths.size())};
  std::array<float, 2> xnn = {static_cast<float>(nc[0] + nuc[0]), static_cast<float>(nc[1] + nuc[1])};
  Out o;
  vdtest::NoticeRecorder notices;
  vdtest::Report report;
  SURVCOMP(report.filez(), xnn.data(), nc.data(), nuc.data(), c1.data(), c2.data(), d1.data(), d2.data(), &o.lam1,
           &o.lam2, &o.chi, title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  o.notices = notices.notices().size();
  return o;
}

const std::string kReject = "        REJECT Null Hypothesis (Equal Survival in the two groups)";
const std::string kAccept = "        ACCEPT Null Hypothesis (Equal Survival in the two groups)";
const std::string kGroup1Better = "        GROUP 1 has a higher survival rate than GROUP 2. ";
const std::string kGroup2Better = "        GROUP 2 has a higher survival rate than GROUP 1. ";

int decisions(const Out& o) {
  int k = 0;
  for (const std::string& d : {kReject, kAccept, kGroup1Better, kGroup2Better}) k += vdtest::hasLine(o.lines, d);
  return k;
}

TEST(SURVCOMP, WholeReport) {
  // Group 1: deaths at 1, 2, 3, one censored at 4 (rate 3/10); group 2: deaths at 5, 10,
  // 15 (rate 3/30). R: 1.726092435.
  const Out o = runSURVCOMP({{4}, {1, 2, 3}}, {{}, {5, 10, 15}});
  EXPECT_FLOAT_EQ(o.lam1, 0.3f);
  EXPECT_FLOAT_EQ(o.lam2, 0.1f);
  EXPECT_NEAR(o.chi, 1.726092435, 1e-6);
  const std::string title = padded("Voles", 72);
  const std::string rule = "  " + std::string(68, '=');
  const std::string pad14(14, ' ');
  const std::vector<std::string> expected = {
      "",
      rule,
      "",
      "   LIKELIHOOD RATIO TEST OF SURVIVAL RATES",
      "     (Program SURVCOMP, Version 7.1)",
      "",
      "   " + title,
      "     FINITE DEATH RATE per unit time     (from Eq. 14.49)",
      "        Group # 1 : 0.300000",
      "        Group # 2 : 0.100000",
      "",
      "     CHI-SQUARED =    1.726    (d.f.= 1)  (Eq. 14.53)",
      kAccept,
      "          at the 5% level.",
      "",
      "     NOTE: This method assumes a specific survival distribution model (like",
      "            the exponential) for both samples.  Sample size should be large",
      "            (> 50 in total), and less than 20% of the observations",
      "            should be censored.",
      "",
      rule,
      "",
      "",
      "  LISTING OF RAW DATA OF SURVIVAL TIMES",
      "  ** " + title,
      "      Group # 1 - Censored Individuals   N =   1",
      pad14 + "    4.",
      "      Group # 1 - Uncensored Individuals (Deaths)   N =   3",
      pad14 + "    1.    2.    3.",
      "",
      "  " + std::string(68, '-'),
      "      Group # 2 - Censored Individuals   N =   0",
      "",
      "      Group # 2 - Uncensored Individuals (Deaths)   N =   3",
      pad14 + "    5.   10.   15.",
      "",
      rule,
      "",
  };
  EXPECT_EQ(o.lines, expected);
  EXPECT_EQ(o.notices, 0u);
}

TEST(SURVCOMP, ManyDeathsDoNotUnderflow) {
  // 500 deaths per group, at 1, 2, 3, 4 against 2, 4, 6, 8 (125 times each): the
  // likelihood products would be 0; R gives 117.7830357.
  Group g1, g2;
  for (float t : {1.0f, 2.0f, 3.0f, 4.0f})
    for (int k = 0; k < 125; ++k) {
      g1.deaths.push_back(t);
      g2.deaths.push_back(2 * t);
    }
  const Out o = runSURVCOMP(g1, g2);
  EXPECT_FLOAT_EQ(o.lam1, 0.4f);
  EXPECT_FLOAT_EQ(o.lam2, 0.2f);
  EXPECT_NEAR(o.chi, 117.7830357, 2e-5);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "     CHI-SQUARED =  117.783    (d.f.= 1)  (Eq. 14.53)"));
  EXPECT_TRUE(vdtest::hasLine(o.lines, kReject));
  EXPECT_TRUE(vdtest::hasLine(o.lines, kGroup2Better));
  // Ten times to a line: 50 lines per group.
  const std::string ones = std::string(14, ' ') + [] {
    std::string s;
    for (int k = 0; k < 10; ++k) s += "    1.";
    return s;
  }();
  int full = 0;
  for (const auto& l : o.lines) full += l == ones;
  EXPECT_EQ(full, 12);  // 125 ones: 12 full lines and one of five
  EXPECT_TRUE(vdtest::hasLine(o.lines, std::string(14, ' ') + "    1.    1.    1.    1.    1.    2."));
}

TEST(SURVCOMP, Decisions) {
  struct Case {
    const char* name;
    Group g1, g2;
    float chi;
    std::vector<std::string> records;
  };
  // One death at 1 against one at t: CHI = 2 ln((1 + t)^2 / 4t). The two t below are
  // neighbouring 32-bit reals, the first giving exactly 3.84 as a 32-bit real, the second
  // the 32-bit real just below it.
  const float atCritical = 25.244218826293945f;
  const float belowCritical = 25.244216918945312f;
  const std::vector<Case> cases = {
      {"equal rates", {{}, {2, 4}}, {{}, {3, 3}}, 0.0f, {kAccept}},
      {"3.84 rejects", {{}, {1}}, {{}, {atCritical}}, 3.84f, {kReject, kGroup2Better}},
      {"just below 3.84", {{}, {1}}, {{}, {belowCritical}}, 3.8399996757507324f, {kAccept}},
      {"group 1 survives better", {{}, {atCritical}}, {{}, {1}}, 3.84f, {kReject, kGroup1Better}},
  };
  for (const Case& c : cases) {
    const Out o = runSURVCOMP(c.g1, c.g2);
    EXPECT_EQ(o.chi, c.chi) << c.name;
    for (const std::string& r : c.records) EXPECT_TRUE(vdtest::hasLine(o.lines, r)) << c.name << ": " << r;
    EXPECT_EQ(decisions(o), static_cast<int>(c.records.size())) << c.name;
  }
}

TEST(SURVCOMP, AGroupWithoutDeaths) {
  // Group 2 only censored (15 time units): rate 0; common rate 3/25, so
  // CHI = -2 (3 ln 0.12 - 3 ln 0.3) = 6 ln 2.5.
  const Out o = runSURVCOMP({{4}, {1, 2, 3}}, {{5, 10}, {}});
  EXPECT_EQ(o.lam2, 0.0f);
  EXPECT_NEAR(o.chi, 6.0 * std::log(2.5), 1e-5);
  EXPECT_TRUE(vdtest::hasLine(o.lines, kReject));
  EXPECT_TRUE(vdtest::hasLine(o.lines, kGroup2Better));
  const std::string heading = "      Group # 2 - Uncensored Individuals (Deaths)   N =   0";
  auto it = std::find(o.lines.begin(), o.lines.end(), heading);
  ASSERT_NE(it, o.lines.end());
  EXPECT_EQ(*(it + 1), "");
}

TEST(SURVCOMP, NoTimeObservedGivesNoDecision) {
  // Group 2 has no observations: its rate is 0/0 and so is the statistic.
  const Out o = runSURVCOMP({{4}, {1, 2, 3}}, {});
  EXPECT_TRUE(std::isnan(o.lam2));
  EXPECT_TRUE(std::isnan(o.chi));
  EXPECT_EQ(decisions(o), 0);
  EXPECT_NE(o.lines.at(11).find("NaN"), std::string::npos);
  EXPECT_EQ(o.notices, 0u);
}

}  // namespace
