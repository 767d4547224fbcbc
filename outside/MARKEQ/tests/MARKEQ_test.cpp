// MARKEQ through its shared library. Expected values were worked out independently of the
// engine: the six-session example by hand and in R (Z, its standard error and the limits
// of two standard errors, then rounded to 32 bits), the four-session case by hand
// (m(3) = 3, z(3) = 0, R(3) = 4, ALPHA 0.3 and 0.4, T = 25, Z = 25 - 10 = 15,
// V = 25 x 15 x 0.6 / 4 = 56.25), the others from the definitions below.
// The R script tools/oracles/outside_engines.R recomputes these values.
#include "MARKEQ.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

using vdtest::rj;

constexpr int kS = 50;
constexpr float kUntouched = -7.0f;

struct Cell {
  int caughtAt, lastAt, count;  // r(j, i): caught at j, previously caught at i
};

struct Data {
  std::int32_t n;
  std::vector<std::int32_t> caught, released;  // sessions 1, 2, ...
  std::vector<Cell> cells;
};

struct LeslieRun {
  vdtest::Report report;
  std::array<std::int32_t, kS> caught{}, released{};
  std::array<std::int32_t, kS * kS> table{};
  std::array<float, kS> z{}, se{}, lower{}, upper{};
  std::vector<std::string> lines;

  explicit LeslieRun(const Data& d) { load(d); }
  void load(const Data& d) {
    for (std::size_t t = 0; t < d.caught.size(); ++t) {
      caught[t] = d.caught[t];
      released[t] = d.released[t];
    }
    for (const Cell& c : d.cells) table[(c.caughtAt - 1) + kS * (c.lastAt - 1)] = c.count;
  }
  void call(std::int32_t n, const std::string& title = "Bank voles, Wytham") {
    for (auto* a : {&z, &se, &lower, &upper}) a->fill(kUntouched);
    MARKEQ(report.filez(), &n, caught.data(), released.data(), table.data(), z.data(), se.data(), lower.data(),
           upper.data(), title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    lines = report.lines();
  }
};

// The worked example: six sessions of a simulated vole population.
const Data kSixSessions{6,
                        {0, 24, 26, 29, 30, 22},
                        {0, 24, 26, 29, 28, 21},
                        {{3, 2, 8}, {4, 2, 2}, {5, 2, 1}, {6, 2, 1}, {4, 3, 10}, {5, 3, 3}, {5, 4, 11}, {6, 5, 9}}};

// Four sessions of ten, 3 re-recaptured at 3 from 2 and 4 at 4 from 3.
const Data kFourSessions{4, {0, 10, 10, 10}, {0, 10, 10, 10}, {{3, 2, 3}, {4, 3, 4}}};

// m(4) = 0: neither time 3 nor time 4 can be estimated, for want of time 4.
const Data kNoneAtFour{5, {0, 10, 8, 9, 7}, {0, 10, 8, 9, 7}, {{3, 2, 2}, {5, 3, 1}, {5, 4, 1}}};

// Only re-recaptures in the session table from time 3 on (n = m = 8, 7, 7, 7; X = 32/7,
// 4.8, 2.8, not whole): ALPHA is 1 throughout, so Z and its variance are 0.
const Data kOnlyReRecaptures{6,
                             {0, 15, 8, 7, 7, 7},
                             {0, 15, 8, 6, 7, 7},
                             {{3, 2, 8}, {4, 2, 2}, {5, 2, 1}, {6, 2, 1}, {4, 3, 5}, {5, 3, 2}, {5, 4, 4}, {6, 4, 1},
                              {6, 5, 5}}};

struct Expected {
  int t;
  double z, se, lower, upper;
};

struct EstimatorCase {
  const char* name;
  const Data* data;
  double relTol;  // 0: exact
  std::vector<Expected> times;  // NaN for a time that cannot be estimated
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void expectValue(float got, double want, double relTol, const char* what) {
  if (std::isnan(want)) {
    EXPECT_TRUE(std::isnan(got)) << what << " = " << got;
  } else if (relTol == 0.0) {
    EXPECT_EQ(got, static_cast<float>(want)) << what;
  } else {
    EXPECT_NEAR(got, want, relTol * std::fabs(want)) << what;
  }
}

TEST(Markeq, Estimates) {
  const EstimatorCase cases[] = {
      {"worked_example",
       &kSixSessions,
       1e-5,
       {{3, 30.16667, 18.37580, -6.584935, 66.91827},
        {4, 23.50758, 15.90684, -8.306105, 55.32126},
        {5, 34.22222, 13.46095, 7.300316, 61.14413}}},
      {"four_sessions", &kFourSessions, 0.0, {{3, 15.0, 7.5, 0.0, 30.0}}},
      {"not_estimable", &kNoneAtFour, 0.0, {{3, kNaN, kNaN, kNaN, kNaN}, {4, kNaN, kNaN, kNaN, kNaN}}},
      {"only_re_recaptures",
       &kOnlyReRecaptures,
       0.0,
       {{3, 0.0, 0.0, 0.0, 0.0}, {4, 0.0, 0.0, 0.0, 0.0}, {5, 0.0, 0.0, 0.0, 0.0}}},
  };
  for (const EstimatorCase& c : cases) {
    SCOPED_TRACE(c.name);
    LeslieRun r(*c.data);
    r.call(c.data->n);
    for (const Expected& e : c.times) {
      SCOPED_TRACE(e.t);
      expectValue(r.z[e.t - 1], e.z, c.relTol, "Z");
      expectValue(r.se[e.t - 1], e.se, c.relTol, "SE");
      expectValue(r.lower[e.t - 1], e.lower, c.relTol, "lower");
      expectValue(r.upper[e.t - 1], e.upper, c.relTol, "upper");
    }
    // Times 1, 2 and N on are not estimated: 0 whatever the caller passed.
    for (int t : {1, 2}) EXPECT_EQ(r.z[t - 1], 0.0f) << t;
    for (int t = c.data->n; t <= kS; ++t) {
      EXPECT_EQ(r.z[t - 1], 0.0f) << t;
      EXPECT_EQ(r.se[t - 1], 0.0f) << t;
      EXPECT_EQ(r.lower[t - 1], 0.0f) << t;
      EXPECT_EQ(r.upper[t - 1], 0.0f) << t;
    }
  }
}

TEST(Markeq, NothingBeyondTheLastSessionIsRead) {
  // The four-session case with counts in every later session and in the table beyond
  // time 4 and beyond the last row (time of previous capture 4): the same exact results.
  LeslieRun r(kFourSessions);
  for (int t = 5; t <= kS; ++t) {
    r.caught[t - 1] = 500;
    r.released[t - 1] = 400;
  }
  for (int i = 1; i <= kS; ++i)
    for (int j = 1; j <= kS; ++j)
      if (j > 4 || i >= 4) r.table[(j - 1) + kS * (i - 1)] = 99;
  r.call(4);
  EXPECT_EQ(r.z[2], 15.0f);
  EXPECT_EQ(r.se[2], 7.5f);
  EXPECT_EQ(r.lower[2], 0.0f);
  EXPECT_EQ(r.upper[2], 30.0f);
  EXPECT_EQ(r.z[3], 0.0f);
  EXPECT_TRUE(vdtest::hasLine(r.lines, "  TOTAL     0    0    3    4"));
}

TEST(Markeq, TableIsReadColumnByColumn) {
  // One re-recapture, caught at 5 and previously caught at 2, at offset 4 + 50 x 1. Read
  // the right way round it adds to m(5), R(2), z(3) and z(4); transposed it would be a
  // capture at 2 from 5, with m(2) = 1 and R(5) = 1.
  LeslieRun r(Data{6, {0, 10, 10, 10, 10, 10}, {0, 10, 10, 10, 10, 10}, {}});
  r.table[4 + 50 * 1] = 1;
  r.call(6);
  const std::vector<std::string> expected = {
      "      3     0     1     0   not estimable (no re-recaptures at time  3)",
      "      4     0     1     0   not estimable (no re-recaptures at time  4)",
      "      5     1     0     0   not estimable (no re-recaptures at time  6)",
  };
  const auto first = std::find(r.lines.begin(), r.lines.end(), expected[0]);
  ASSERT_NE(first, r.lines.end());
  EXPECT_EQ(std::vector<std::string>(first, first + 3), expected);
  EXPECT_TRUE(vdtest::hasLine(r.lines, "    2       0    0    0    0    1    0"));
  EXPECT_TRUE(vdtest::hasLine(r.lines, "  TOTAL     0    0    0    0    1    0"));
  for (int t : {3, 4, 5}) EXPECT_TRUE(std::isnan(r.z[t - 1])) << t;
}

TEST(Markeq, FiftySessionsFillTimesThreeToFortyNine) {
  // Twenty caught and released at every time from 2; five of each release caught again
  // at the next time. So m = 5 and z = 0 from time 3: X = 0, ALPHA = 1/4, N(t) = 20,
  // T = 80, Z = 80 - 20 = 60 and V = 80 x 60 x 0.75 / 5 = 720.
  Data d{50, std::vector<std::int32_t>(50, 20), std::vector<std::int32_t>(50, 20), {}};
  d.caught[0] = d.released[0] = 0;
  for (int i = 2; i <= 49; ++i) d.cells.push_back({i + 1, i, 5});
  LeslieRun r(d);
  r.call(50);
  const double se = std::sqrt(720.0);
  for (int t = 3; t <= 49; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(r.z[t - 1], 60.0f);
    EXPECT_FLOAT_EQ(r.se[t - 1], static_cast<float>(se));
    EXPECT_FLOAT_EQ(r.lower[t - 1], static_cast<float>(60.0 - 2.0 * se));
    EXPECT_FLOAT_EQ(r.upper[t - 1], static_cast<float>(60.0 + 2.0 * se));
  }
  for (int t : {1, 2, 50}) {
    EXPECT_EQ(r.z[t - 1], 0.0f) << t;
    EXPECT_EQ(r.se[t - 1], 0.0f) << t;
    EXPECT_EQ(r.lower[t - 1], 0.0f) << t;
    EXPECT_EQ(r.upper[t - 1], 0.0f) << t;
  }
  // The first and the last result lines; the time numbers run on a second line.
  EXPECT_TRUE(vdtest::hasLine(r.lines, "      3      60.0      26.8       6.3     113.7"));
  EXPECT_TRUE(vdtest::hasLine(r.lines, "     49      60.0      26.8       6.3     113.7"));
  EXPECT_TRUE(vdtest::hasLine(r.lines, "           26   27   28   29   30   31   32   33   34   35   36   37   38   39   40   41   42   43   44   45   46   47   48   49   50"));
}

TEST(Markeq, SessionCountsBeyondTheArraysAreHeld) {
  // N above 50 is held to 50, below 0 to 0: no element beyond the arrays is touched.
  LeslieRun r(kFourSessions);
  r.call(1000);
  EXPECT_TRUE(vdtest::hasLine(r.lines, "  Number of capture sessions =  50"));
  LeslieRun none(kFourSessions);
  none.call(-3);
  EXPECT_TRUE(vdtest::hasLine(none.lines, "  Number of capture sessions =   0"));
  EXPECT_EQ(none.z[2], 0.0f);
}

const std::string kRule = "  " + std::string(68, '=');

TEST(Markeq, HeaderBytes) {
  // Records 1 to 3, CR LF after every record, the title blank-filled to 72.
  LeslieRun r(kFourSessions);
  r.call(4, "Field voles, plot 3");
  const std::string expected = "\r\n" + kRule + "\r\n\r\n" +
                               "  LESLIE, CHITTY AND CHITTY TEST OF EQUAL CATCHABILITY\r\n"
                               "  OF MARKED ANIMALS (RE-RECAPTURES)\r\n"
                               "    (Program MARKEQ, Version 7.4)\r\n"
                               "\r\n"
                               "  ** " +
                               vdtest::padded("Field voles, plot 3", 72) + "\r\n\r\n";
  EXPECT_EQ(r.report.bytes().substr(0, expected.size()), expected);
  EXPECT_TRUE(vdtest::hasLine(r.lines, "      3      15.0       7.5       0.0      30.0"));
}

TEST(Markeq, WorkedExampleReport) {
  const std::string title = "Worked example: made-up vole trapping, 6 sessions";
  LeslieRun r(kSixSessions);
  r.call(6, title);
  const std::string header = "  ** " + vdtest::padded(title, 72);
  const std::vector<std::string> expected = {
      "",
      kRule,
      "",
      "  LESLIE, CHITTY AND CHITTY TEST OF EQUAL CATCHABILITY",
      "  OF MARKED ANIMALS (RE-RECAPTURES)",
      "    (Program MARKEQ, Version 7.4)",
      "",
      header,
      "",
      "  Number of capture sessions =   6",
      "",
      "   TIME    MARKED ANIMALS    MARKED ANIMALS",
      "           CAUGHT, n(t)    RELEASED, s(t)",
      "      1             0                 0",
      "      2            24                24",
      "      3            26                26",
      "      4            29                29",
      "      5            30                28",
      "      6            22                21",
      "",
      "  RE-RECAPTURES BY TIME OF CAPTURE (ACROSS) AND",
      "  TIME OF PREVIOUS CAPTURE (DOWN)",
      "            1    2    3    4    5    6",
      "    1       0    0    0    0    0    0",
      "    2       0    0    8    2    1    1",
      "    3       0    0    0   10    3    0",
      "    4       0    0    0    0   11    0",
      "    5       0    0    0    0    0    9",
      "  TOTAL     0    0    8   12   15   10",
      "",
      kRule,
      "",
      header,
      "",
      "  ESTIMATES FROM THE RE-RECAPTURES",
      "",
      "   TIME  m(t)  z(t)  R(t)  ALPHA(t)     M(t)     N(t)     T(t)",
      "      3     8     4    13     0.308     16.0     52.0     82.2",
      "      4    12     5    11     0.414     25.2     60.9     84.4",
      "      5    15     1     9     0.500     18.1     36.2     68.4",
      "",
      "  m(t) re-recaptures caught at t;  z(t) re-marked animals caught",
      "  before and after t but not at t;  R(t) re-recaptures from the",
      "  release at t;  ALPHA(t) = m(t)/n(t);  M(t) re-marked animals",
      "  at risk at t;  N(t) marked animals at risk at t;  T(t) marked",
      "  animals at large just after the release at t.",
      "",
      "  NEWLY MARKED ANIMALS RELEASED AT TIME t, Z(t),",
      "  WITH LIMITS OF 2 STANDARD ERRORS",
      "",
      "   TIME      Z(t)      S.E.     LOWER     UPPER",
      "      3      30.2      18.4      -6.6      66.9",
      "      4      23.5      15.9      -8.3      55.3",
      "      5      34.2      13.5       7.3      61.1",
      "",
      kRule,
      "",
      "  Compare Z(t) with the number of animals caught for the first",
      "  time, marked and released at time t.  A number above the upper",
      "  limit suggests that animals caught more than once are more",
      "  catchable than animals caught once; a number below the lower",
      "  limit suggests the reverse.  Either rejects equal catchability",
      "  of marked animals.",
      "",
  };
  EXPECT_EQ(r.lines, expected);
}

TEST(Markeq, NotEstimableLines) {
  LeslieRun r(kNoneAtFour);
  r.call(5);
  const std::vector<std::string> estimates = {
      "      3     2     0     1   not estimable (no re-recaptures at time  4)",
      "      4     0     1     1   not estimable (no re-recaptures at time  4)",
  };
  const auto at = std::find(r.lines.begin(), r.lines.end(), estimates[0]);
  ASSERT_NE(at, r.lines.end());
  EXPECT_EQ(*(at + 1), estimates[1]);
  EXPECT_TRUE(vdtest::hasLine(r.lines, "      3   not estimable"));
  EXPECT_TRUE(vdtest::hasLine(r.lines, "      4   not estimable"));
}

}  // namespace
