// SURVTEST through its shared library. The statistics of the worked examples are computed
// by hand from the observed and expected deaths; where each period has at most one death,
// R's survdiff() uses the same variance and gives the reference (tools/oracles/
// survival_engines.R).
#include "SURVTEST.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// One period: at risk and deaths of group 1, then of group 2.
struct Period {
  float r1, d1, r2, d2;
};

struct Out {
  float chi = -7;
  std::int32_t kp = -5, kgr = -5, kgr1 = -5;
  std::vector<std::string> lines;
  std::size_t notices = 0;
};

Out runSURVTEST(const std::vector<Period>& periods, std::int32_t ndays = -1, const std::string& title = "Marked fish") {
  std::array<float, 1000> r1{}, r2{}, d1{}, d2{};
  for (std::size_t i = 0; i < periods.size(); ++i) {
    r1[i] = periods[i].r1;
    d1[i] = periods[i].d1;
    r2[i] = periods[i].r2;
    d2[i] = periods[i].d2;
  }
  if (ndays < 0) ndays = static_cast<std::int32_t>(periods.size());
  Out o;
  vdtest::NoticeRecorder notices;
  vdtest::Report report;
  SURVTEST(report.filez(), &ndays, r1.data(), r2.data(), d1.data(), d2.data(), &o.chi, &o.kp, &o.kgr, &o.kgr1,
           title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  o.notices = notices.notices().size();
  return o;
}

const std::string kReject = "        REJECT Null Hypothesis (Equal Survival in the two groups) at 5% level.";
const std::string kAccept = "        ACCEPT Null Hypothesis (Equal Survival in the two groups) at 5% level.";
const std::string kGroup1Better = "        GROUP 1 has a higher survival rate than GROUP 2. ";
const std::string kGroup2Better = "        GROUP 2 has a higher survival rate than GROUP 1. ";

std::vector<std::string> decisionRecords(const Out& o) {
  std::vector<std::string> found;
  for (const std::string& d : {kReject, kAccept, kGroup1Better, kGroup2Better})
    if (vdtest::hasLine(o.lines, d)) found.push_back(d);
  return found;
}

TEST(SURVTEST, WholeReport) {
  // One period, 10 at risk in each group, 1 and 5 deaths: expected deaths of group 1
  // 6 * 10/20 = 3, variance 10 * 10 * 6/400 = 1.5, CHI = (1 - 3)^2/1.5.
  const Out o = runSURVTEST({{10, 1, 10, 5}});
  EXPECT_NEAR(o.chi, 4.0 / 1.5, 1e-6);
  EXPECT_EQ(o.kp, 0);
  EXPECT_EQ(o.kgr, 0);
  EXPECT_EQ(o.kgr1, 0);
  const std::string title = padded("Marked fish", 72);
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      "",
      rule,
      "",
      "   LOG-RANK TEST OF TWO SURVIVAL RATES",
      "     (Program SURVTEST, Version 7.1)",
      "",
      "   " + title,
      "",
      "   * LOG-RANK TEST OF TWO SURVIVAL RATE DISTRIBUTIONS ",
      "        CHI-SQUARED = " + rj("2.67", 12) + "     (d.f. = 1)  (from Eq. 14.47)",
      "",
      kAccept,
      "",
      rule,
      "",
      "  LISTING OF RAW DATA",
      "",
      "    " + title,
      "",
      "           Group # 1                   Group # 2",
      "    Time     No.at     No.of  *  Time     No. at   No. of",
      "    Period   Risk (r)  Deaths *  Period   Risk (r) Deaths",
      "    -----------------------------------------------------",
      "",
      "      1       10.        1.  **     1       10.      5.",
      "",
      rule,
      "",
  };
  EXPECT_EQ(o.lines, expected);
  EXPECT_EQ(o.notices, 0u);
}

TEST(SURVTEST, Statistics) {
  struct Case {
    const char* name;
    std::vector<Period> periods;
    double chi;
    std::int32_t kp, kgr, kgr1;
    std::vector<std::string> records;
  };
  // Two periods: expected deaths of group 1 3.5 + 6 * 19/33, variance 1.75 + 19 * 14 * 6/33^2.
  const double e2 = 3.5 + 6.0 * 19.0 / 33.0, v2 = 1.75 + 19.0 * 14.0 * 6.0 / (33.0 * 33.0);
  const std::vector<Case> cases = {
      {"two periods", {{20, 1, 20, 6}, {19, 1, 14, 5}}, (2 - e2) * (2 - e2) / v2, 1, 2, 1, {kReject, kGroup1Better}},
      {"one death per period (survdiff)",
       {{10, 1, 10, 0}, {9, 0, 10, 1}, {9, 1, 9, 0}, {8, 1, 9, 0}},
       1.116299386,
       0, 0, 0,
       {kAccept}},
      // 10 and 10 at risk, 0 and 3.84 deaths: (0 - 1.92)^2/0.96 = 3.84 exactly.
      {"3.84 rejects, group 1 better", {{10, 0, 10, 3.84f}}, 3.84f, 1, 2, 1, {kReject, kGroup1Better}},
      {"3.84 rejects, group 2 better", {{10, 3.84f, 10, 0}}, 3.84f, 1, 1, 2, {kReject, kGroup2Better}},
      {"observed as expected", {{10, 2, 10, 2}, {8, 1, 8, 1}}, 0.0, 0, 0, 0, {kAccept}},
  };
  for (const Case& c : cases) {
    const Out o = runSURVTEST(c.periods);
    EXPECT_NEAR(o.chi, c.chi, 2e-6 * (1 + c.chi)) << c.name;
    EXPECT_EQ(o.kp, c.kp) << c.name;
    EXPECT_EQ(o.kgr, c.kgr) << c.name;
    EXPECT_EQ(o.kgr1, c.kgr1) << c.name;
    EXPECT_EQ(decisionRecords(o), c.records) << c.name;
  }
  EXPECT_TRUE(vdtest::hasLine(runSURVTEST(cases[0].periods).lines, "        CHI-SQUARED = " + rj("7.63", 12)));
  EXPECT_EQ(runSURVTEST(cases[2].periods).chi, 3.84f);
}

TEST(SURVTEST, NoDeathsDecideNothing) {
  // A total variance of 0: CHI 0/0, printed as NaN; the codes are 0 and no decision is
  // written.
  const Out o = runSURVTEST({{10, 0, 10, 0}, {10, 0, 9, 0}});
  EXPECT_TRUE(std::isnan(o.chi));
  EXPECT_EQ(o.kp, 0);
  EXPECT_EQ(o.kgr, 0);
  EXPECT_EQ(o.kgr1, 0);
  EXPECT_TRUE(decisionRecords(o).empty());
  EXPECT_NE(o.lines.at(9).find("NaN"), std::string::npos);
  EXPECT_EQ(o.lines.at(10), "");
  EXPECT_EQ(o.lines.at(11), "");
  EXPECT_EQ(o.lines.at(12), "  " + std::string(68, '='));
  EXPECT_EQ(o.notices, 0u);
  // Deaths counted in a group with none at risk: a variance of 0 under a difference that
  // is not 0, so CHI is infinite; no decision either.
  const Out inf = runSURVTEST({{10, 0, 0, 3}});
  EXPECT_TRUE(std::isinf(inf.chi));
  EXPECT_EQ(inf.kp, 0);
  EXPECT_TRUE(decisionRecords(inf).empty());
}

TEST(SURVTEST, PeriodCountHeldToTheArrays) {
  const Out o = runSURVTEST({{10, 1, 10, 5}}, 1001);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "   1000        0.        0.  **  1000        0.      0."));
  EXPECT_FALSE(vdtest::hasLine(o.lines, "   1001"));
  EXPECT_EQ(o.notices, 0u);
}

}  // namespace
