// COUNTLIM through its shared library. The tabled rows are the published limits; above
// 200 the limits follow the normal approximation, which the R script
// tools/oracles/utility_engines.R recomputes.
#include "COUNTLIM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

// Both limits start at -1, which no expected limit equals, so an output left unwritten fails the
// comparisons.
struct Out {
  float low = -1, high = -1;
  std::vector<std::string> lines;
};

// Runs the engine once with its own report. The count goes in through a non-const pointer, so its
// value is compared with a copy afterwards.
Out runCOUNTLIM(std::int32_t m, std::int32_t ip) {
  Out o;
  vdtest::Report report;
  const std::int32_t before = m;
  COUNTLIM(&m, &o.low, &o.high, &ip, report.filez(), vdtest::Report::kPathLength);
  EXPECT_EQ(m, before);
  o.lines = report.lines();
  return o;
}

TEST(COUNTLIM, PublishedRowsAtEveryLevel) {
  struct Row {
    std::int32_t m;
    float lo[3], hi[3];
  };
  // Each row holds the limits in the order 90, 95, 99 %, so index 0 pairs with code 1. The
  // comparison is exact because these limits are stored as the same floats.
  const Row rows[] = {
      {0, {0.0f, 0.0f, 0.0f}, {2.436f, 3.285f, 4.771f}},
      {1, {0.105f, 0.051f, 0.010f}, {4.532f, 5.323f, 6.914f}},
      {2, {0.532f, 0.355f, 0.149f}, {5.976f, 6.686f, 8.727f}},
      {3, {1.102f, 0.818f, 0.436f}, {7.512f, 8.102f, 10.473f}},
      {5, {2.433f, 1.970f, 1.279f}, {9.716f, 11.177f, 13.793f}},
      {10, {5.976f, 5.323f, 4.130f}, {15.985f, 17.633f, 20.676f}},
      {20, {13.553f, 12.817f, 10.473f}, {28.092f, 30.017f, 34.183f}},
  };
  for (const Row& r : rows)
    for (int level = 0; level < 3; ++level) {
      const Out o = runCOUNTLIM(r.m, level + 1);
      EXPECT_EQ(o.low, r.lo[level]) << r.m << " at level " << level + 1;
      EXPECT_EQ(o.high, r.hi[level]) << r.m << " at level " << level + 1;
    }
  // Rows published to two decimals.
  struct Rounded {
    std::int32_t m;
    double lo[3], hi[3];
  };
  const Rounded rounded[] = {
      {50, {38.44, 37.67, 34.18}, {62.69, 64.95, 70.05}},
      {100, {83.37, 80.25, 76.61}, {116.74, 120.36, 127.31}},
      {200, {177.13, 172.385, 164.31}, {222.60, 227.73, 238.01}},
  };
  for (const Rounded& r : rounded)
    for (int level = 0; level < 3; ++level) {
      const Out o = runCOUNTLIM(r.m, level + 1);
      // Half a unit of the second decimal is 0.005; the extra 0.0001 absorbs the rounding of the
      // 32-bit result.
      EXPECT_NEAR(o.low, r.lo[level], 0.0051) << r.m << " at level " << level + 1;
      EXPECT_NEAR(o.high, r.hi[level], 0.0051) << r.m << " at level " << level + 1;
    }
}

TEST(COUNTLIM, FormulaAbove200) {
  // 201 at 95 %: 201 + 0.94 - 1.96 sqrt(200.98) and 201 + 1.94 + 1.96 sqrt(201.98).
  const Out o = runCOUNTLIM(201, 2);
  // Floats near 200 lie about 0.000015 apart, so 1e-4 allows for 32-bit rounding but not for a
  // wrong constant.
  EXPECT_NEAR(o.low, 174.153587, 1e-4);
  EXPECT_NEAR(o.high, 230.795455, 1e-4);
  // 201 at 99 %: 201 + 1.99 - 2.576 sqrt(201.33) and 201 + 2.99 + 2.576 sqrt(202.33); the
  // lower limit is the upper one of 200 with the deviate's sign turned.
  const Out p99 = runCOUNTLIM(201, 3);
  EXPECT_NEAR(p99.low, 166.438929, 1e-4);
  EXPECT_NEAR(p99.high, 240.631732, 1e-4);
  // A count of 200 must still come from the table. The 95 % formula would give 200 + 0.94 - 1.96
  // sqrt(199.98), about 173.223, instead of 172.385.
  const Out t = runCOUNTLIM(200, 2);
  EXPECT_FLOAT_EQ(t.low, 172.385f);
  EXPECT_FLOAT_EQ(t.high, 227.73f);
}

TEST(COUNTLIM, NegativeCountHasNoLimitsAndOtherCodesTake90) {
  const Out neg = runCOUNTLIM(-3, 2);
  EXPECT_TRUE(std::isnan(neg.low));
  EXPECT_TRUE(std::isnan(neg.high));
  // Code 7 with count 0 tells the levels apart by the upper limit alone: 2.436 at 90 %, 3.285 at
  // 95 %, while every lower limit is 0.
  const Out odd = runCOUNTLIM(0, 7);
  EXPECT_EQ(odd.high, 2.436f);
  EXPECT_TRUE(vdtest::hasLine(odd.lines, "(at 90 % level of confidence)"));
}

TEST(COUNTLIM, WholeReport) {
  // The recorder has to exist before the run to catch a notice raised during it.
  vdtest::NoticeRecorder notices;
  const Out o = runCOUNTLIM(10, 3);
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "",
      "   * Poisson Confidence Limits",
      "",
      "      For " + rj("10", 8) + " individuals observed",
      "        Confidence Limits = " + rj("4.130", 12) + " to " + rj("20.676", 12),
      "         (at 99 % level of confidence)",
      "",
      rule,
      "",
  };
  // Comparing the whole list also catches a missing, extra or misplaced blank line.
  EXPECT_EQ(o.lines, expected);
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
