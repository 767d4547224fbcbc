// LONGEVTY through its shared library. Expected values worked by hand from the life-table
// formulas (the same arithmetic in R in tools/oracles/survival_engines.R), with t from
// the table: 1.984 for 100 degrees of freedom at 95 %, 2.021 for 40, 1.960 beyond 1000.
#include "LONGEVTY.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

struct Life {
  std::vector<float> n, a;
};

struct Options {
  float corr = 1.0f;
  std::int32_t labelz = 4, lcl = 2;
  std::optional<std::int32_t> m;  // the number of lines given unless set

  static Options step(float c) {
    Options o;
    o.corr = c;
    return o;
  }
  static Options codes(std::int32_t labelz, std::int32_t lcl) {
    Options o;
    o.labelz = labelz;
    o.lcl = lcl;
    return o;
  }
  static Options lines(std::int32_t m) {
    Options o;
    o.m = m;
    return o;
  }
};

struct Out {
  float ex = -7, varex = -7, xmin = -7, xmax = -7;
  std::vector<std::string> lines;
  std::size_t notices = 0;
};

Out runLONGEVTY(const Life& life, const Options& opt, const std::string& title = "Red deer cohort") {
  std::array<float, 500> n{}, a{};
  for (std::size_t i = 0; i < life.n.size(); ++i) {
    n[i] = life.n[i];
    a[i] = life.a[i];
  }
  float corr = opt.corr;
  std::int32_t labelz = opt.labelz, lcl = opt.lcl;
  std::int32_t m = opt.m.value_or(static_cast<std::int32_t>(life.n.size()));
  Out o;
  vdtest::NoticeRecorder notices;
  vdtest::Report report;
  LONGEVTY(report.filez(), &corr, &labelz, n.data(), a.data(), &lcl, &m, &o.ex, &o.varex, &o.xmin, &o.xmax,
           title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  o.notices = notices.notices().size();
  return o;
}

// n = (100, 80, 50, 20, 0) with 5 and 10 accidental deaths in lines 1 and 3:
// EX = (90 + 65 + 35 + 10)/100 = 2, SE 0.1086440238.
const Life kCohort = {{100, 80, 50, 20, 0}, {5, 0, 10, 0, 0}};
const std::string kRule = "  " + std::string(68, '=');
const std::vector<std::string> kHeader = {"", kRule, "", "  CALCULATION OF EXPECTATION OF FURTHER LIFE",
                                          "     (Program LONGEVTY, Version 7.1)", ""};

TEST(LONGEVTY, WholeReport) {
  const Out o = runLONGEVTY(kCohort, {});
  EXPECT_FLOAT_EQ(o.ex, 2.0f);
  EXPECT_NEAR(o.varex, 0.1086440238, 1e-6);
  EXPECT_NEAR(o.xmin, 1.784450257, 2e-6);
  EXPECT_NEAR(o.xmax, 2.215549743, 2e-6);
  std::vector<std::string> expected = kHeader;
  const std::vector<std::string> rest = {
      "",
      kRule,
      "",
      "   " + padded("Red deer cohort", 72),
      "",
      "   * EXPECTATION OF LIFE =    2.000 years        (Eq. 14.24)",
      "     STANDARD ERROR =     0.109" + std::string(25, ' ') + "(from Eq. 14.25)",
      "     95 % CONFIDENCE LIMITS :    1.784 to    2.216 years       (Eq. 14.26)",
      "",
      "     Each Life Table Interval is   1.0 years   .",
      "",
      kRule,
      "",
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(o.lines, expected);
  EXPECT_EQ(o.notices, 0u);
}

TEST(LONGEVTY, Tables) {
  struct Case {
    const char* name;
    Life life;
    Options opt;
    double ex, se, t;
  };
  const std::vector<Case> cases = {
      // Counts falling to 0: EX (75 + 25)/100, one variance term 0.5^2 * 0.5/50, the
      // second skipped because nobody survives line 2.
      {"falls to zero", {{100, 50, 0}, {0, 0, 0}}, {}, 1.0, 0.05, 1.984},
      // The time step scales all four alike.
      {"time step 2.5", kCohort, Options::step(2.5f), 5.0, 2.5 * 0.1086440238, 1.984},
      {"time step 0", kCohort, Options::step(0.0f), 0.0, 0.0, 1.984},
      // Degrees of freedom = n1: 40 takes the row of 40, 2000 the infinite row.
      {"40 at the start", {{40, 20, 0}, {0, 0, 0}}, {}, 1.0, std::sqrt(0.25 * 0.5 / 20), 2.021},
      {"2000 at the start", {{2000, 1000, 0}, {0, 0, 0}}, {}, 1.0, std::sqrt(0.25 * 0.5 / 1000), 1.960},
      {"90 %", {{100, 50, 0}, {0, 0, 0}}, Options::codes(4, 1), 1.0, 0.05, 1.660},
  };
  for (const Case& c : cases) {
    const Out o = runLONGEVTY(c.life, c.opt);
    EXPECT_NEAR(o.ex, c.ex, 1e-6) << c.name;
    EXPECT_NEAR(o.varex, c.se, 1e-6) << c.name;
    EXPECT_NEAR(o.xmin, c.ex - c.t * c.se, 2e-6) << c.name;
    EXPECT_NEAR(o.xmax, c.ex + c.t * c.se, 2e-6) << c.name;
  }
  EXPECT_TRUE(vdtest::hasLine(runLONGEVTY(kCohort, Options::step(0.0f)).lines,
                              "     Each Life Table Interval is   0.0 years   ."));
}

TEST(LONGEVTY, ShortTablesWriteTheHeaderOnly) {
  for (const auto& [life, m] : {std::pair{kCohort, 2}, std::pair{Life{{0, 10, 5}, {0, 0, 0}}, 3},
                                std::pair{kCohort, 0}, std::pair{kCohort, -4}}) {
    const Out o = runLONGEVTY(life, Options::lines(m));
    EXPECT_EQ(o.lines, kHeader);
    for (float v : {o.ex, o.varex, o.xmin, o.xmax}) EXPECT_EQ(v, 0.0f);
  }
}

TEST(LONGEVTY, UnitNamesAndLevels) {
  struct Case {
    std::int32_t labelz, lcl;
    std::string unit, level;
  };
  for (const Case& c : {Case{1, 3, "days    ", "99 %"}, Case{2, 1, "weeks   ", "90 %"}, Case{3, 2, "months  ", "95 %"},
                        Case{5, 2, "other   ", "95 %"}, Case{0, 2, "days    ", "95 %"}, Case{6, 4, "days    ", "90 %"}}) {
    const Out o = runLONGEVTY(kCohort, Options::codes(c.labelz, c.lcl));
    EXPECT_TRUE(vdtest::hasLine(o.lines, "   * EXPECTATION OF LIFE =    2.000 " + c.unit + "     (Eq. 14.24)"))
        << c.labelz;
    EXPECT_TRUE(vdtest::hasLine(o.lines, "     " + c.level + " CONFIDENCE LIMITS :")) << c.lcl;
    EXPECT_TRUE(vdtest::hasLine(o.lines, "     Each Life Table Interval is   1.0 " + c.unit + ".")) << c.labelz;
  }
}

TEST(LONGEVTY, NobodyLeftBeforeTheLastLine) {
  // Line 2 holds nobody and loses nobody: its rate is 0/0, so the survivorship, the
  // standard error and the limits are not numbers; EX still comes from the counts.
  const Out o = runLONGEVTY({{10, 0, 0, 0}, {0, 0, 0, 0}}, {});
  EXPECT_FLOAT_EQ(o.ex, 0.5f);
  EXPECT_TRUE(std::isnan(o.varex));
  EXPECT_TRUE(std::isnan(o.xmin));
  EXPECT_TRUE(std::isnan(o.xmax));
  EXPECT_EQ(o.notices, 0u);
}

}  // namespace
