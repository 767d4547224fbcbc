// AFFINITY through its shared library, as the similarity windows call it.
//
// Reference values from vegan's vegdist (tools/oracles/diversity_similarity.R): average
// Euclidean distance = euclidean / sqrt(n), Bray-Curtis = 1 - bray, percentage similarity
// = 100 (1 - manhattan of the proportions / 2), Morisita = 1 - morisita (counts),
// Morisita-Horn = 1 - horn, Canberra = 1 - canberra x (species present in the pair) / n,
// Horn's index and Morisita's index of a sample with itself written out in R; the binary
// coefficients from their formulas. Small cases worked by hand.
#include "AFFINITY.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

constexpr float kU = -123.0f;    // "not written" marker for 32-bit outputs
constexpr double kUd = -456.0;   // and for Y

using Samples = std::vector<std::vector<double>>;  // one vector of species values per sample

struct AffinityRun {
  vdtest::Report report;
  std::int32_t itype = 2, idata = 1;
  float a = kU, b = kU, c4 = kU, d4 = kU, xlim = 0, slim = 0;
  std::vector<double> x = std::vector<double>(16000, 0.0);
  std::vector<double> y = std::vector<double>(16000, kUd);
  float sj = kU, ss = kU, sm = kU, bub = kU;
  std::vector<float> ed = std::vector<float>(1600, kU), bcn = ed, cm = ed, s = ed, c = ed, r1 = ed;

  void table(const Samples& samples, std::int32_t dataType) {
    idata = dataType;
    xlim = static_cast<float>(samples.size());
    slim = static_cast<float>(samples[0].size());
    for (std::size_t j = 0; j < samples.size(); ++j)
      for (std::size_t i = 0; i < samples[j].size(); ++i) x[i + 400 * j] = samples[j][i];
  }
  void call(std::int32_t code, const std::string& title = "Upland heath") {
    itype = code;
    const std::vector<double> given = x;
    AFFINITY(report.filez(), &itype, &a, &b, &c4, &d4, &xlim, &slim, &idata, x.data(), &sj, &ss, &sm, &bub, y.data(),
             ed.data(), bcn.data(), cm.data(), s.data(), c.data(), r1.data(), title.data(), vdtest::Report::kPathLength,
             static_cast<std::int32_t>(title.size()));
    EXPECT_EQ(x, given);
  }
  static float at(const std::vector<float>& m, int j, int k) { return m[static_cast<std::size_t>((j - 1) + 40 * (k - 1))]; }
  double prop(int i, int j) const { return y[static_cast<std::size_t>((i - 1) + 400 * (j - 1))]; }
};

// Expected entries (j, k) of a symmetric matrix given by its upper triangle and diagonal.
void expectMatrix(const std::vector<float>& m, int order, const std::vector<std::vector<double>>& upper,
                  double relTol, const char* what) {
  for (int j = 1; j <= 40; ++j)
    for (int k = 1; k <= 40; ++k) {
      const double v = AffinityRun::at(m, j, k);
      if (j > order || k > order) {
        ASSERT_EQ(v, 0.0) << what << " outside (" << j << ", " << k << ")";
        continue;
      }
      const double e = j <= k ? upper[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k - j)]
                              : upper[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(j - k)];
      EXPECT_NEAR(v, e, relTol * std::max(1.0, std::fabs(e))) << what << " (" << j << ", " << k << ")";
    }
}

const Samples kABC = {{10, 0, 5, 3, 2}, {8, 2, 0, 6, 4}, {0, 1, 12, 1, 16}};

TEST(Affinity, SixMatricesOfThreeSamplesAgainstVegan) {
  AffinityRun r;
  r.table(kABC, 1);
  r.call(2);
  expectMatrix(r.ed, 3, {{0, 3.033150178, 8.366600265}, {0, 8.694826048}, {0}}, 2e-6, "ED");
  expectMatrix(r.bcn, 3, {{1, 0.65, 0.32}, {1, 0.24}, {1}}, 2e-6, "BCN");
  expectMatrix(r.s, 3, {{100, 65, 38.33333333}, {100, 26.66666667}, {100}}, 2e-6, "S");
  expectMatrix(r.cm, 3, {{1, 0.4444444444, 0.2620915033}, {1, 0.2704761905}, {1}}, 2e-6, "CM");
  expectMatrix(r.r1, 3, {{1, 0.7903451647, 0.5594814092}, {1, 0.4394695049}, {1}}, 2e-6, "R1");
  // Morisita's index on counts; a sample with itself gives sum x^2 / (lambda N^2).
  expectMatrix(r.c, 3, {{1.111016949, 0.9238532110, 0.4290222113}, {1.14, 0.3474513925}, {1.044623656}}, 2e-6, "C");

  const double p[3][5] = {{0.5, 0, 0.25, 0.15, 0.1}, {0.4, 0.1, 0, 0.3, 0.2}, {0, 1 / 30.0, 0.4, 1 / 30.0, 16 / 30.0}};
  for (int j = 1; j <= 40; ++j)
    for (int i = 1; i <= 400; ++i) {
      if (j <= 3 && i <= 5) {
        EXPECT_NEAR(r.prop(i, j), p[j - 1][i - 1], 1e-15) << i << " " << j;
      } else {
        ASSERT_EQ(r.prop(i, j), kUd) << i << " " << j;
      }
    }
  // A and B hold the last pair's values: 2 N and Horn's denominator of sample 3 with itself.
  EXPECT_EQ(r.a, 60.0f);
  EXPECT_NEAR(r.b, 41.58883083, 1e-5);
  // The binary results are left as they were.
  for (float v : {r.sj, r.ss, r.sm, r.bub}) EXPECT_EQ(v, kU);
}

TEST(Affinity, BiomassAndPercentagesTakeTheMorisitaHornIndex) {
  for (std::int32_t dataType : {2, 3}) {
    AffinityRun r;
    r.table(kABC, dataType);
    r.call(6);
    expectMatrix(r.c, 3, {{1, 0.8217054264, 0.4}, {1, 0.3214285714}, {1}}, 2e-6, "Morisita-Horn");
    // The other matrices do not depend on the data type.
    expectMatrix(r.bcn, 3, {{1, 0.65, 0.32}, {1, 0.24}, {1}}, 2e-6, "BCN");
  }
}

TEST(Affinity, SmallCasesWorkedByHand) {
  struct Case {
    const char* name;
    Samples samples;
    std::int32_t idata;
    // off-diagonal (1, 2) entries; NaN: not checked
    double s, ed, bcn, cm, r1, c;
    double c11, c22;  // Morisita of each sample with itself
  };
  const double no = NAN;
  const Case cases[] = {
      // Proportions (0.6667, 0.3333, 0) and (0.2, 0.2, 0.6); lambda 1/3 and 0.3.
      {"counts", {{2, 1, 0}, {1, 1, 3}}, 1, 40, 1.825741858, 0.5, 0.5555555556, 0.6227365496, 0.6315789474,
       1.666666667, 1.466666667},
      {"biomass", {{2, 1, 0}, {1, 1, 3}}, 2, 40, 1.825741858, 0.5, 0.5555555556, 0.6227365496, 0.4017857143, 1, 1},
      // Only single individuals: lambda 0, so the index is 0, not a division by zero.
      {"singletons", {{1, 1, 0}, {0, 1, 1}}, 1, 50, no, no, no, no, 0, 0, 0},
      // Counts (2, 2): lambda = 4 / 12, the sample with itself 8 / (16 / 3) = 1.5.
      {"two of two", {{2, 2}, {1, 3}}, 1, no, no, no, no, no, no, 1.5, no},
      // One term |3 - 1| / 4 in the Canberra sum, divided by n = 2; the absent species
      // counts in the Euclidean mean: sqrt((4 + 0) / 2).
      {"absent species", {{3, 0}, {1, 0}}, 1, no, std::sqrt(2.0), no, 0.75, no, no, no, no},
  };
  for (const Case& k : cases) {
    AffinityRun r;
    r.table(k.samples, k.idata);
    r.call(2);
    const std::pair<double, const std::vector<float>*> checks[] = {{k.s, &r.s},   {k.ed, &r.ed}, {k.bcn, &r.bcn},
                                                                   {k.cm, &r.cm}, {k.r1, &r.r1}, {k.c, &r.c}};
    for (const auto& [e, m] : checks) {
      if (std::isnan(e)) continue;
      EXPECT_NEAR(AffinityRun::at(*m, 1, 2), e, 2e-6 * std::max(1.0, e)) << k.name;
      EXPECT_NEAR(AffinityRun::at(*m, 2, 1), e, 2e-6 * std::max(1.0, e)) << k.name;
    }
    if (!std::isnan(k.c11)) {
      EXPECT_NEAR(AffinityRun::at(r.c, 1, 1), k.c11, 2e-6) << k.name;
    }
    if (!std::isnan(k.c22)) {
      EXPECT_NEAR(AffinityRun::at(r.c, 2, 2), k.c22, 2e-6) << k.name;
    }
  }
}

TEST(Affinity, BinaryCoefficients) {
  AffinityRun r;
  r.a = 10;
  r.b = 5;
  r.c4 = 3;
  r.d4 = 20;
  r.table(kABC, 1);  // not read by code 1
  r.call(1);
  EXPECT_NEAR(r.sj, 0.5555555556, 1e-7);
  EXPECT_NEAR(r.ss, 0.7142857143, 1e-7);
  EXPECT_NEAR(r.sm, 0.7894736842, 1e-7);
  EXPECT_NEAR(r.bub, 0.7511055241, 1e-7);
  // The inputs stay, Y is not written, the matrices are all 0.
  EXPECT_EQ(r.a, 10.0f);
  EXPECT_EQ(r.b, 5.0f);
  for (double v : r.y) ASSERT_EQ(v, kUd);
  for (const auto* m : {&r.ed, &r.bcn, &r.cm, &r.s, &r.c, &r.r1})
    for (float v : *m) ASSERT_EQ(v, 0.0f);

  const std::string title = "  ** " + padded("Upland heath", 72) + "**";
  const std::string rule = "  " + std::string(68, '=');
  const std::vector<std::string> expected = {
      rule,
      "  SIMILARITY INDICES FOR ECOLOGICAL DATA",
      "     (Program AFFINITY, Version 7.1)",
      "",
      title,
      "",
      rule,
      "",
      "     BINARY SIMILARITY COEFFICIENTS",
      "",
      "     For Raw Data -",
      "                                       Sample I",
      "                         No.Spp. Present     No. Spp. Absent",
      "         No. Spp. Present        10.             5.",
      " Sample J",
      "          No. Spp. Absent         3.            20.",
      "",
      "     JACCARD COEFFICIENT = 0.556    (Eq. 11.1)",
      "     SORENSEN COEFFICIENT = 0.714    (Eq. 11.2)",
      "     SIMPLE MATCHING COEFFICIENT = 0.789  (Eq. 11.3)",
      "     BARONI-URBANI AND BUSER COEFFICIENT = 0.751    (Eq. 11.4)",
      rule,
      "",
      title,
      "",
  };
  EXPECT_EQ(r.report.lines(), expected);
}

TEST(Affinity, BinaryCoefficientsOfTwoEmptySamples) {
  // No species in either sample: 0/0 for three coefficients; simple matching is 1.
  AffinityRun r;
  r.a = 0;
  r.b = 0;
  r.c4 = 0;
  r.d4 = 7;
  r.call(1);
  EXPECT_TRUE(std::isnan(r.sj));
  EXPECT_TRUE(std::isnan(r.ss));
  EXPECT_EQ(r.sm, 1.0f);
  EXPECT_TRUE(std::isnan(r.bub));
  EXPECT_TRUE(r.report.lineWith("JACCARD COEFFICIENT =").find("NaN") != std::string::npos);
}

TEST(Affinity, ASampleOfOneIndividualHasNoMorisitaIndex) {
  AffinityRun r;
  r.table({{1, 0, 0}, {4, 2, 1}, {3, 3, 0}}, 1);
  r.call(6);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(std::isnan(AffinityRun::at(r.c, 1, k))) << k;
    EXPECT_TRUE(std::isnan(AffinityRun::at(r.c, k, 1))) << k;
  }
  EXPECT_FALSE(std::isnan(AffinityRun::at(r.c, 2, 3)));
  EXPECT_TRUE(r.report.lineWith("Sample  1").find("NaN") != std::string::npos);
}

TEST(Affinity, AnAllZeroSampleLeavesTheOtherPairsAsTheyAre) {
  const Samples withEmpty = {{10, 0, 5, 3, 2}, {0, 0, 0, 0, 0}, {8, 2, 0, 6, 4}, {0, 1, 12, 1, 16}};
  for (std::int32_t dataType : {1, 2}) {
    AffinityRun r;
    r.table(withEmpty, dataType);
    r.call(7);
    // Samples 1, 3, 4 are A, B, C of the three-sample table.
    const int abc[3] = {1, 3, 4};
    const double bcn[3][3] = {{1, 0.65, 0.32}, {0.65, 1, 0.24}, {0.32, 0.24, 1}};
    const double r1[3][3] = {{1, 0.7903451647, 0.5594814092}, {0.7903451647, 1, 0.4394695049},
                             {0.5594814092, 0.4394695049, 1}};
    for (int u = 0; u < 3; ++u)
      for (int v = 0; v < 3; ++v) {
        EXPECT_NEAR(AffinityRun::at(r.bcn, abc[u], abc[v]), bcn[u][v], 2e-6);
        EXPECT_NEAR(AffinityRun::at(r.r1, abc[u], abc[v]), r1[u][v], 2e-6);
      }
    // The empty sample's proportions and its undefined quotients.
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(std::isnan(r.prop(i, 2)));
    EXPECT_TRUE(std::isnan(AffinityRun::at(r.bcn, 2, 2)));
    EXPECT_TRUE(std::isnan(AffinityRun::at(r.r1, 2, 1)));
    EXPECT_TRUE(std::isnan(AffinityRun::at(r.c, 2, 1)));
    EXPECT_TRUE(std::isnan(AffinityRun::at(r.s, 2, 1)));
    // Distances to it are still defined: all of A against nothing.
    EXPECT_NEAR(AffinityRun::at(r.bcn, 1, 2), 0.0, 1e-7);
    EXPECT_NEAR(AffinityRun::at(r.ed, 1, 2), std::sqrt((100 + 25 + 9 + 4) / 5.0), 1e-5);
    // The report is complete.
    const auto lines = r.report.lines();
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], "  ** " + padded("Upland heath", 72) + "**");
  }
}

TEST(Affinity, SmallValuesAreSetToZero) {
  // Biomass: a proportion of 4E-11 and a Morisita-Horn index of about 4E-12.
  const Samples tiny = {{1, 0, 0}, {4.0e-12, 1, 0}, {4.0e-11, 0, 1}, {6.0e-11, 0, 1}};
  AffinityRun printed;
  printed.table(tiny, 2);
  printed.call(6);
  EXPECT_EQ(printed.prop(1, 2), 0.0);
  EXPECT_EQ(printed.prop(1, 3), 0.0);
  EXPECT_NEAR(printed.prop(1, 4), 6.0e-11, 1e-20);  // above the bound: kept
  EXPECT_EQ(AffinityRun::at(printed.c, 1, 2), 0.0f);
  EXPECT_EQ(AffinityRun::at(printed.c, 2, 1), 0.0f);
  EXPECT_TRUE(printed.report.contains("      0.0000 0.0000 1.0000"));  // sample 3

  // Another code does not print the Morisita matrix: the index is returned as computed.
  AffinityRun other;
  other.table(tiny, 2);
  other.call(7);
  EXPECT_NEAR(AffinityRun::at(other.c, 1, 2), 4.0e-12, 1e-17);
  EXPECT_EQ(other.prop(1, 2), 0.0);
}

TEST(Affinity, CountsBeyondTheTablesAreHeldToThem) {
  AffinityRun r;
  for (double& v : r.x) v = 1.0;
  r.idata = 1;
  r.xlim = 55.4f;
  r.slim = 1000.0f;
  r.call(3);
  EXPECT_EQ(AffinityRun::at(r.bcn, 40, 40), 1.0f);
  EXPECT_NEAR(r.prop(400, 40), 1.0 / 400, 1e-15);
  // A number of samples that is not a number reads as none: header and closing only.
  AffinityRun none;
  none.xlim = NAN;
  none.slim = 3;
  none.call(3);
  EXPECT_EQ(none.report.lines().size(), 16u);
  EXPECT_EQ(none.a, kU);
}

// ---------------------------------------------------------------------------------------
// Report text, one run per section, for the samples (2, 1, 0) and (1, 1, 3).

const std::string kRule = "  " + std::string(68, '=');
const std::string kTitleLine = "  ** " + padded("Upland heath", 72) + "**";

std::vector<std::string> header() {
  return {kRule, "  SIMILARITY INDICES FOR ECOLOGICAL DATA", "     (Program AFFINITY, Version 7.1)", "", kTitleLine, ""};
}

// Records 6 and 7 of the two samples.
std::vector<std::string> dataRecords(bool raw) {
  std::vector<std::string> v;
  if (raw) {
    v.insert(v.end(), {"", "  RAW DATA FOR SPECIES IN COMMUNITY SAMPLE  1", "",
                       "     " + rj("2.0000", 10) + rj("1.0000", 10) + rj("0.0000", 10)});
    v.insert(v.end(), {"", "  RAW DATA FOR SPECIES IN COMMUNITY SAMPLE  2", "",
                       "     " + rj("1.0000", 10) + rj("1.0000", 10) + rj("3.0000", 10)});
  }
  v.insert(v.end(), {"", "  RELATIVE ABUNDANCES FOR SPECIES IN COMMUNITY SAMPLE  1", "", "      0.6667 0.3333 0.0000"});
  v.insert(v.end(), {"", "  RELATIVE ABUNDANCES FOR SPECIES IN COMMUNITY SAMPLE  2", "", "      0.2000 0.2000 0.6000"});
  return v;
}

struct SectionCase {
  std::int32_t code, idata;
  std::vector<std::string> section;  // from the rule to the last row
};

TEST(Affinity, ReportOfEachSection) {
  const std::string similarity[] = {"", "  Similarity Matrix"};
  auto rows12 = [](const char* a11, const char* a12, const char* a21, const char* a22) {
    return std::vector<std::string>{std::string("     Sample  1 ") + rj(a11, 6) + rj(a12, 6),
                                    std::string("     Sample  2 ") + rj(a21, 6) + rj(a22, 6)};
  };
  auto build = [&](std::vector<std::string> head, bool matrixLine, std::vector<std::string> rows) {
    std::vector<std::string> v = {kRule};
    v.insert(v.end(), head.begin(), head.end());
    if (matrixLine) v.insert(v.end(), std::begin(similarity), std::end(similarity));
    v.insert(v.end(), rows.begin(), rows.end());
    return v;
  };
  const std::vector<std::string> euclid = build(
      {"", "  CALCULATION OF ECOLOGICAL DISSIMILARITY COEFFICIENTS",
       "   BY THE USE OF AVERAGE EUCLIDIAN DISTANCE  (Eq. 11.6)", "   Dissimilarity Matrix", ""},
      false,
      {"     Sample  1 " + rj("0.000", 9) + rj("1.826", 9), "     Sample  2 " + rj("1.826", 9) + rj("0.000", 9)});
  const std::string calc = "  CALCULATION OF ECOLOGICAL SIMILARITY COEFFICIENTS";
  const SectionCase cases[] = {
      {2, 1, euclid},
      {9, 1, euclid},
      {3, 1, build({"", calc, "   BY THE USE OF (1.0-BRAY-CURTIS MEASURE)   (Eq. 11.8)"}, true,
                   rows12("1.000", "0.500", "0.500", "1.000"))},
      {4, 1, build({"", calc, "   BY THE USE OF (1.0-CANBERRA METRIC)   (Eq. 11.9)"}, true,
                   rows12("1.000", "0.556", "0.556", "1.000"))},
      {5, 1, build({"", "  SIMILARITY MATRIX USING PERCENTAGE OF SIMILARITY ", "   (RENKONEN) COEFFICIENT   (Eq. 11.11)"},
                   true,
                   {"      Sample  1 " + rj("100.0", 6) + rj("40.0", 6), "      Sample  2 " + rj("40.0", 6) + rj("100.0", 6)})},
      {6, 1, build({"", calc, "   BY THE USE OF MORISITA'S COEFFICIENT    (Eq. 11.12)"}, true,
                   rows12("1.667", "0.632", "0.632", "1.467"))},
      {6, 2, build({"", calc, "   BY THE SIMPLIFIED MORISITA-HORN COEFFICIENT    (Eq. 11.15)"}, true,
                   rows12("1.000", "0.402", "0.402", "1.000"))},
      {6, 3, build({"", calc, "   BY THE SIMPLIFIED MORISITA-HORN COEFFICIENT    (Eq. 11.15)"}, true,
                   rows12("1.000", "0.402", "0.402", "1.000"))},
      // A data type below 1 has neither heading nor index.
      {6, 0, build({}, true, rows12("0.000", "0.000", "0.000", "0.000"))},
      {7, 1, build({"", calc, "   BY THE USE OF HORN'S INDEX (R(0)    (Eq. 11.16)"}, true,
                   rows12("1.000", "0.623", "0.623", "1.000"))},
  };
  for (const SectionCase& k : cases) {
    AffinityRun r;
    r.table({{2, 1, 0}, {1, 1, 3}}, k.idata);
    r.call(k.code);
    std::vector<std::string> expected = header();
    const auto data = dataRecords(k.idata <= 2);
    expected.insert(expected.end(), data.begin(), data.end());
    expected.insert(expected.end(), k.section.begin(), k.section.end());
    expected.insert(expected.end(), {kRule, "", kTitleLine, ""});
    EXPECT_EQ(r.report.lines(), expected) << "code " << k.code << " data type " << k.idata;
  }
}

TEST(Affinity, LongRowsContinueWithTheirOwnIndentation) {
  // Thirteen equal samples: every distance 0, every similarity 1 (100 per cent).
  Samples equal(13, std::vector<double>{1, 2, 3});
  struct Case {
    std::int32_t code;
    std::string first, second;  // rows of sample 13
  };
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  const Case cases[] = {
      {2, "     Sample 13 " + repeat("    0.000", 7), std::string(15, ' ') + repeat("    0.000", 6)},
      {3, "     Sample 13 " + repeat(" 1.000", 12), std::string(16, ' ') + " 1.000"},
      {4, "     Sample 13 " + repeat(" 1.000", 12), std::string(16, ' ') + " 1.000"},
      {5, "      Sample 13 " + repeat(" 100.0", 10), std::string(16, ' ') + repeat(" 100.0", 3)},
      {6, "     Sample 13 " + repeat(" 1.000", 12), std::string(16, ' ') + " 1.000"},
      {7, "     Sample 13 " + repeat(" 1.000", 12), std::string(16, ' ') + " 1.000"},
  };
  for (const Case& k : cases) {
    AffinityRun r;
    r.table(equal, 3);
    r.call(k.code);
    const auto lines = r.report.lines();
    // The last row and its continuation stand just before the closing rule.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[lines.size() - 6], k.first) << k.code;
    EXPECT_EQ(lines[lines.size() - 5], k.second) << k.code;
    EXPECT_EQ(lines[lines.size() - 4], kRule) << k.code;
  }
}

}  // namespace
