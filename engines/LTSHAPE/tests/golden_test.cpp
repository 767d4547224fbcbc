// Regression pin of whole LTSHAPE runs: the report, byte for byte, and every output
// argument, bit for bit, of raw and grouped surveys of several sizes, shoulders, units
// and confidence levels. The pinned files were written by the engine as it stood before
// its solver and simulation were made faster; they are no oracle of the method (the
// other engine tests check the numbers by hand and in R), only the proof that a faster
// engine computes the same thing. A deliberate change of the arithmetic rewrites them
// with LTSHAPE_WRITE_GOLDEN=1 in the environment, and the change is reviewed in the diff.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ltshape_call.h"
#include "surveys.h"

namespace {

using ltshape_test::Call;

struct Case {
  const char* name;
  std::function<void(Call&)> setUp;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"raw_typical_shoulder2", [](Call& c) { ltshape_surveys::raw(c, 5, 120, 2); }},
      {"raw_largest_shoulder10_90pct",
       [](Call& c) {
         ltshape_surveys::raw(c, 20, 900, 10);
         c.LCL = 1;
       }},
      {"raw_largest_shoulder1_99pct_feet",
       [](Call& c) {
         ltshape_surveys::raw(c, 20, 900, 1);
         c.LCL = 3;
         c.MEASUR = 2;
       }},
      // One transect: the squared variation of the count takes its Poisson form.
      {"raw_one_transect_shoulder3_miles",
       [](Call& c) {
         ltshape_surveys::raw(c, 1, 60, 3);
         c.MEASUR = 3;
         c.BOUND = 1.5f * c.SEEMAX;
       }},
      // Three transects: the variance divisor is 0 and the counts are Poisson.
      {"raw_three_transects_percentiles",
       [](Call& c) {
         ltshape_surveys::raw(c, 3, 45, 2);
         c.TL = 50;
         c.TU = 90;
         c.TAILX = 25;
       }},
      // Five sightings: many simulated surveys without any sighting.
      {"raw_five_sightings",
       [](Call& c) { c.raw({30, 30}, {{0.4f, 2.5f}, {1.1f, 0.2f, 4.0f}}, 6); }},
      {"grouped_largest_shoulder1", [](Call& c) { ltshape_surveys::grouped(c, 20, 2000, 1); }},
      {"grouped_largest_shoulder20", [](Call& c) { ltshape_surveys::grouped(c, 20, 2000, 20); }},
      {"grouped_largest_shoulder10_99pct",
       [](Call& c) {
         ltshape_surveys::grouped(c, 20, 2000, 10);
         c.LCL = 3;
       }},
      {"grouped_small_shoulder2_90pct_feet",
       [](Call& c) {
         ltshape_surveys::grouped(c, 6, 60, 2, 4);
         c.LCL = 1;
         c.MEASUR = 2;
         c.TAILX = 5;
       }},
      {"grouped_twelve_classes_bound_above_classes",
       [](Call& c) {
         ltshape_surveys::grouped(c, 12, 300, 3, 7);
         c.BOUND = 1.4f * c.BOUND;
       }},
  };
  return all;
}

std::string hex(float v) {
  char b[40];
  std::snprintf(b, sizeof b, "%a", static_cast<double>(v));
  return b;
}

// Every output argument, one per line, in hexadecimal so that no bit can hide.
std::string results(const Call& c) {
  std::ostringstream o;
  o << "TRANSL " << hex(c.TRANSL) << "\nNALL " << c.NALL << "\nDEST " << hex(c.DEST) << "\nLEST " << hex(c.LEST)
    << "\nUEST " << hex(c.UEST) << "\nSEEMAX " << hex(c.SEEMAX) << "\nRNOC " << hex(c.RNOC) << "\nNOC " << c.NOC
    << "\nTL " << hex(c.TL) << "\nTU " << hex(c.TU) << "\n";
  for (int k = 0; k < 5; ++k)
    o << "conv" << k << ' ' << hex(c.conv[k]) << ' ' << hex(c.lconv[k]) << ' ' << hex(c.uconv[k]) << "\n";
  for (int i = 0; i < 20; ++i) o << "FQ" << i + 1 << ' ' << hex(c.FQ[i]) << "\n";
  return o.str();
}

std::string goldenPath(const std::string& name, const char* kind) {
  return std::string(LTSHAPE_GOLDEN_DIR) + "/" + name + "." + kind;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

class Golden : public testing::TestWithParam<Case> {};

TEST_P(Golden, ReportAndResultsUnchanged) {
  const Case& k = GetParam();
  Call c;
  k.setUp(c);
  c.run();
  const std::string report = c.report.bytes();
  const std::string values = results(c);
  if (std::getenv("LTSHAPE_WRITE_GOLDEN")) {
    std::ofstream(goldenPath(k.name, "report"), std::ios::binary) << report;
    std::ofstream(goldenPath(k.name, "results"), std::ios::binary) << values;
    GTEST_SKIP() << "rewrote the pinned files of " << k.name;
  }
  const std::string pinned = readFile(goldenPath(k.name, "report"));
  ASSERT_FALSE(pinned.empty()) << goldenPath(k.name, "report");
  EXPECT_EQ(report, pinned);
  EXPECT_EQ(values, readFile(goldenPath(k.name, "results")));
}

// The refits of the simulated surveys run on several threads: one, three or seven give
// the same bytes and bits as the pinned files.
TEST(GoldenThreads, SameResultsWhateverTheNumberOfThreads) {
  const char* const kept = std::getenv("LTSHAPE_THREADS");
  const std::string previous = kept ? kept : "";
  for (const char* threads : {"1", "3", "7"}) {
    setenv("LTSHAPE_THREADS", threads, 1);
    for (const Case& k : cases()) {
      if (std::string(k.name) != "raw_five_sightings" && std::string(k.name) != "grouped_largest_shoulder1" &&
          std::string(k.name) != "raw_three_transects_percentiles")
        continue;
      Call c;
      k.setUp(c);
      c.run();
      EXPECT_EQ(c.report.bytes(), readFile(goldenPath(k.name, "report"))) << k.name << ", threads " << threads;
      EXPECT_EQ(results(c), readFile(goldenPath(k.name, "results"))) << k.name << ", threads " << threads;
    }
  }
  if (kept)
    setenv("LTSHAPE_THREADS", previous.c_str(), 1);
  else
    unsetenv("LTSHAPE_THREADS");
}

INSTANTIATE_TEST_SUITE_P(Surveys, Golden, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
