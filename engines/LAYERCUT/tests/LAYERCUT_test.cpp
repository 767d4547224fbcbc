// LAYERCUT through its shared library, as the strata construction window calls it.
//
// Values by hand: a class of frequency f adds sqrt(f) to the running total, and stratum i
// of s ends at i / s of the total (sqrt 2 = 1.4142136, sqrt 18 = 4.2426407).
// Expected values: by hand, in the comments beside them.
#include "LAYERCUT.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

struct Layercut {
  std::int32_t idata = 1, nstrata = 2, nd = 0, nclass = 0;
  std::array<float, 1400> xd{}, cls{}, f{}, fcum{};
  std::array<float, 100> bound{};
  std::string title = "Oak stand basal area";
  vdtest::Report report;

  void rawValues(const std::vector<float>& values) {
    idata = 1;
    nd = static_cast<std::int32_t>(values.size());
    std::copy(values.begin(), values.end(), xd.begin());
  }
  void table(const std::vector<float>& values, const std::vector<float>& freqs) {
    idata = 2;
    nclass = static_cast<std::int32_t>(values.size());
    std::copy(values.begin(), values.end(), cls.begin());
    std::copy(freqs.begin(), freqs.end(), f.begin());
  }
  Layercut& run() {
    LAYERCUT(report.filez(), &idata, &nstrata, xd.data(), &nd, &nclass, cls.data(), f.data(), fcum.data(), bound.data(),
             title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    return *this;
  }
};

const std::string kRule = "  " + std::string(68, '=');

struct Row {
  const char* value;  // F18.2
  const char* freq;   // F18.1
  const char* cum;    // F18.3
};

// The whole report built from its records: the printed classes and the boundaries.
std::vector<std::string> expectedReport(const std::string& title, const std::vector<Row>& rows,
                                        const std::vector<const char*>& bounds) {
  std::vector<std::string> lines = {kRule,
                                    "",
                                    "  CUMULATIVE SQRT(f) RULE FOR CONSTRUCTION OF STRATA",
                                    "      (Program LAYERCUT, Version 7.2)",
                                    kRule,
                                    "",
                                    "  " + vdtest::padded(title, 72),
                                    "",
                                    "  FREQUENCY DISTRIBUTION:",
                                    "           CLASS         OBSERVED        OBSERVED        CUMULATIVE",
                                    "             #           VARIABLE       FREQUENCY       SQUARE ROOT (f)"};
  int n = 0;
  for (const Row& r : rows)
    lines.push_back(" " + vdtest::rj(std::to_string(++n), 13) + vdtest::rj(r.value, 18) + vdtest::rj(r.freq, 18) +
                    vdtest::rj(r.cum, 18));
  lines.push_back(kRule);
  lines.push_back("");
  int i = 0;
  for (const char* b : bounds) {
    ++i;
    const std::string num = i < 100 ? vdtest::rj(std::to_string(i), 2) : "**";
    lines.push_back("  Boundary for Stratum #" + num + " is " + vdtest::rj(b, 10) + " cum-sqrt units");
  }
  lines.push_back(kRule);
  lines.push_back("");
  return lines;
}

TEST(Layercut, RawDataWholeReportAndCompactedTable) {
  // Classes 1, 2 and 4 hold 2, 1 and 1; 5 classes are cumulated (the largest value 3 + 2).
  Layercut s;
  s.rawValues({0, 0, 1, 3});
  s.run();
  EXPECT_EQ(s.nclass, 3);
  const float values[] = {0, 1, 3}, freqs[] = {2, 1, 1};
  const double cums[] = {1.4142136, 2.4142136, 3.4142136};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(s.cls[k], values[k]) << k;
    EXPECT_EQ(s.f[k], freqs[k]) << k;
    EXPECT_NEAR(s.fcum[k], cums[k], 1e-6) << k;
  }
  // Beyond the kept classes the elements keep what they held: class 4, then class 5.
  EXPECT_EQ(s.cls[3], 3.0f);
  EXPECT_EQ(s.f[3], 1.0f);
  EXPECT_NEAR(s.fcum[3], 3.4142136, 1e-6);
  EXPECT_EQ(s.f[4], 0.0f);
  EXPECT_NEAR(s.fcum[4], 3.4142136, 1e-6);
  EXPECT_EQ(s.fcum[5], 0.0f);
  EXPECT_NEAR(s.bound[0], 1.7071068, 1e-6);
  EXPECT_NEAR(s.bound[1], 3.4142136, 1e-6);
  EXPECT_EQ(s.bound[2], 0.0f);
  EXPECT_EQ(s.report.lines(),
            expectedReport(s.title, {{"0.00", "2.0", "1.414"}, {"1.00", "1.0", "2.414"}, {"3.00", "1.0", "3.414"}},
                           {"1.71", "3.41"}));
}

TEST(Layercut, RawDataBoundariesOnTheCumulativeScale) {
  // 0..5 with frequencies 1, 4, 9, 4, 1, 18: sqrt f = 1, 2, 3, 2, 1, 4.2426; 7 classes, the
  // last empty, so the total 13.2426 stands in classes 6 and 7.
  Layercut s;
  std::vector<float> values;
  const int freqs[] = {1, 4, 9, 4, 1, 18};
  for (int v = 0; v < 6; ++v) values.insert(values.end(), freqs[v], static_cast<float>(v));
  s.rawValues(values);
  s.nstrata = 3;
  s.run();
  EXPECT_EQ(s.nclass, 6);
  const double cums[] = {1, 3, 6, 8, 9, 13.2426407, 13.2426407};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(s.fcum[k], cums[k], 1e-5) << k;
  EXPECT_EQ(s.fcum[7], 0.0f);
  EXPECT_NEAR(s.bound[0], 4.4142136, 1e-5);
  EXPECT_NEAR(s.bound[1], 8.8284271, 1e-5);
  EXPECT_NEAR(s.bound[2], 13.2426407, 1e-5);
  EXPECT_EQ(s.report.lines(),
            expectedReport(s.title,
                           {{"0.00", "1.0", "1.000"},
                            {"1.00", "4.0", "3.000"},
                            {"2.00", "9.0", "6.000"},
                            {"3.00", "4.0", "8.000"},
                            {"4.00", "1.0", "9.000"},
                            {"5.00", "18.0", "13.243"}},
                           {"4.41", "8.83", "13.24"}));
}

TEST(Layercut, RawValueClasses) {
  // A class is x + 1 rounded to 32 bits, then to the nearest whole number, halves away
  // from zero; it carries the last value put into it.
  struct Case {
    const char* what;
    std::vector<float> values;
    std::vector<float> classValues;  // the compacted table
    std::vector<float> freqs;
  };
  const Case cases[] = {
      {"1.8 then 2.3 both in the class of 2", {1.8f, 2.3f}, {2.3f}, {2}},
      {"a half goes up: 1.5 is in the class of 2", {1.5f, 0.9f}, {0.9f, 1.5f}, {1, 1}},
      // 0.49999997 + 1 is 1.5 in 32 bits, which goes up
      {"rounded to 32 bits first", {0.49999997f, 0.2f}, {0.2f, 0.49999997f}, {1, 1}},
      {"-0.5 is the first class, -0.6 has none", {-0.5f, -0.6f}, {-0.5f}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Layercut s;
    s.rawValues(c.values);
    s.run();
    ASSERT_EQ(s.nclass, static_cast<std::int32_t>(c.classValues.size()));
    for (std::size_t k = 0; k < c.classValues.size(); ++k) {
      EXPECT_EQ(s.cls[k], c.classValues[k]) << k;
      EXPECT_EQ(s.f[k], c.freqs[k]) << k;
    }
  }
}

TEST(Layercut, RawValuesWithoutAClassAreNotTallied) {
  // -1 falls in class 0 and 1500 in class 1501: neither is counted, nothing is written for
  // them, but 1500 is still the largest value, so all 1400 classes are cumulated (to 0).
  Layercut s;
  s.rawValues({-1, 1500});
  s.cls.fill(-9);
  s.run();
  EXPECT_EQ(s.nclass, 0);
  for (int k = 0; k < 1400; ++k) {
    ASSERT_EQ(s.f[k], 0.0f) << k;
    ASSERT_EQ(s.fcum[k], 0.0f) << k;
    ASSERT_EQ(s.cls[k], -9.0f) << k;
  }
  EXPECT_EQ(s.bound[0], 0.0f);
  EXPECT_EQ(s.report.lines(), expectedReport(s.title, {}, {"0.00", "0.00"}));

  // The edges of the table: 1399.4 is in class 1400, 1399.5 beyond it; not a number has
  // no class. The cumulation stops at class 1400.
  Layercut e;
  e.rawValues({1399.4f, 1399.5f, std::numeric_limits<float>::quiet_NaN(), 7});
  e.run();
  EXPECT_EQ(e.nclass, 2);
  EXPECT_EQ(e.cls[0], 7.0f);
  EXPECT_EQ(e.cls[1], 1399.4f);
  EXPECT_EQ(e.fcum[0], 1.0f);
  EXPECT_EQ(e.fcum[1], 2.0f);
  EXPECT_EQ(e.bound[1], 2.0f);
}

TEST(Layercut, FrequencyDistributionIsNotReorderedNorCompacted) {
  // All frequencies 1: FCUM(k) = k; class NCLASS + 1 (0 here) is cumulated as well.
  Layercut s;
  s.table({10, 20, 30, 40, 50}, {1, 1, 1, 1, 1});
  s.nstrata = 3;
  s.run();
  EXPECT_EQ(s.nclass, 5);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(s.fcum[k], k < 5 ? k + 1.0f : 5.0f) << k;
  EXPECT_EQ(s.fcum[6], 0.0f);
  EXPECT_NEAR(s.bound[0], 5.0 / 3, 1e-6);
  EXPECT_NEAR(s.bound[1], 10.0 / 3, 1e-6);
  EXPECT_EQ(s.bound[2], 5.0f);
  EXPECT_EQ(s.cls[0], 10.0f);
  EXPECT_EQ(s.report.lines(), expectedReport(s.title,
                                             {{"10.00", "1.0", "1.000"},
                                              {"20.00", "1.0", "2.000"},
                                              {"30.00", "1.0", "3.000"},
                                              {"40.00", "1.0", "4.000"},
                                              {"50.00", "1.0", "5.000"}},
                                             {"1.67", "3.33", "5.00"}));

  // A class of frequency 0 is cumulated but not printed and stays in the table; a value in
  // the row after the last class counts and prints like the others.
  Layercut z;
  z.table({1, 2, 3}, {4, 0, 9});
  z.f[3] = 1;
  z.cls[3] = 4;
  z.run();
  EXPECT_EQ(z.nclass, 3);
  EXPECT_EQ(z.f[1], 0.0f);
  const float cums[] = {2, 2, 5, 6};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(z.fcum[k], cums[k]) << k;
  EXPECT_EQ(z.report.lines(), expectedReport(z.title,
                                             {{"1.00", "4.0", "2.000"}, {"3.00", "9.0", "5.000"}, {"4.00", "1.0", "6.000"}},
                                             {"3.00", "6.00"}));
}

TEST(Layercut, FullTableAndHundredStrata) {
  // 1400 classes of frequency 1: the cumulation ends at class 1400 with 1400.
  Layercut s;
  s.table(std::vector<float>(1400, 1), std::vector<float>(1400, 1));
  s.nstrata = 100;
  s.run();
  EXPECT_EQ(s.fcum[1399], 1400.0f);
  for (int i = 0; i < 100; ++i) EXPECT_FLOAT_EQ(s.bound[i], 14.0f * (i + 1)) << i;
  const std::vector<std::string> lines = s.report.lines();
  EXPECT_TRUE(vdtest::hasLine(lines, "  Boundary for Stratum #99 is    1386.00 cum-sqrt units"));
  EXPECT_TRUE(vdtest::hasLine(lines, "  Boundary for Stratum #** is    1400.00 cum-sqrt units"));
  EXPECT_TRUE(vdtest::hasLine(lines, "          1400              1.00               1.0          1400.000"));

  // More classes or strata than the arrays hold are held to them.
  Layercut big;
  big.table({1, 2}, {1, 1});
  big.nclass = 100000;
  big.nstrata = 150;
  big.run();
  EXPECT_EQ(big.fcum[1399], 2.0f);
  EXPECT_FLOAT_EQ(big.bound[0], 2.0f / 100);
  EXPECT_EQ(big.bound[99], 2.0f);
  Layercut many;
  many.rawValues({1, 2});
  many.nd = 5000;
  many.run();
  EXPECT_EQ(many.nclass, 3);  // the two values and the 1398 zeros after them
}

TEST(Layercut, DataCodesOtherThanTwoAreRawValues) {
  for (std::int32_t code : {0, 1, 3, -2}) {
    Layercut s;
    s.rawValues({0, 0, 1, 3});
    s.idata = code;
    s.run();
    EXPECT_EQ(s.nclass, 3) << code;
    EXPECT_NEAR(s.bound[1], 3.4142136, 1e-6) << code;
  }
}

TEST(Layercut, EmptyCountsGiveAReportWithoutClassesOrBoundaries) {
  struct Case {
    std::int32_t idata, count, strata;
  };
  for (const Case& c : {Case{1, 0, 2}, Case{1, -4, 0}, Case{2, -10, -1}, Case{2, 0, 2}}) {
    Layercut s;
    s.idata = c.idata;
    s.nd = c.count;
    s.nclass = c.count;
    s.nstrata = c.strata;
    s.f[0] = 4;
    s.run();
    SCOPED_TRACE(c.count);
    // Raw data start from class 1 (the largest value counts from 0); a table needs one.
    const std::int32_t cumulated = c.idata == 1 ? 2 : c.count + 1 > 0 ? c.count + 1 : 0;
    EXPECT_EQ(s.fcum[0], cumulated > 0 ? 2.0f : 0.0f);
    EXPECT_EQ(s.bound[0], c.strata > 0 ? s.fcum[0] / c.strata : 0.0f);
    EXPECT_EQ(s.report.lines().back(), "");
  }
}

}  // namespace
