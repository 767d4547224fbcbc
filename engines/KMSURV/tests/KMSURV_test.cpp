// KMSURV through its shared library. Expected values from R (tools/oracles/
// survival_engines.R): summary(survfit(Surv(start, stop, ev) ~ 1, conf.type = "plain"))
// at the ends of periods 2 and 4 for the staggered-entry example, its std.err as
// Greenwood's standard error, the limits S -+ 1.960 SE and S^(XNEW/m); the edge cases
// worked by hand.
#include "KMSURV.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// The three vectors run parallel, one element per period. runKMSURV takes the length from r and
// indexes d and c with it, so all three need the same size, at most 800.
struct Periods {
  std::vector<float> r, d, c;
};

// R = (10, 9, 9, 8), D = (1, 1, 0, 1), C = (0, 1, 1, 0): ten animals from the start,
// two more enter in period 3.
const Periods kStaggered = {{10, 9, 9, 8}, {1, 1, 0, 1}, {0, 1, 1, 0}};

// The defaults cut the four periods of kStaggered into two subsamples, ending at periods 2 and 4,
// with the 1.960 deviate and conversion to one period. A test sets just the options it is about.
struct Options {
  std::int32_t iday = 1, intval = 2, index = 1, lcl = 2;
  float xnew = 1.0f;
  std::int32_t n = -1;  // -1: the number of periods given
};

// One element beyond the 100 of each subsample array holds a sentinel that no run may
// change.
constexpr float kSentinel = -99.0f;

struct Out {
  std::int32_t iday = 0, index = 0;
  std::array<std::int32_t, 101> n6{}, ntot6{};
  std::array<float, 101> sum6{}, var6{}, cl6{}, cu6{}, x6{}, x1a6{}, x2a6{};
  // The -7 presets are values no successful run produces for these outputs, so a test can tell an
  // output the engine left alone from one it wrote. The INDEX 2 test relies on this for x, x1a and
  // x2a.
  double sum = -7;
  float var1 = -7, cl1a = -7, cu1a = -7, x = -7, x1a = -7, x2a = -7;
  std::int32_t ntot = -7;
  std::vector<std::string> lines;
  std::size_t notices = 0;
};

// Runs the engine once on copies of the inputs and collects its outputs, the report lines and the
// number of notices. The period arrays have the full 800 elements, zero past the given periods,
// because the engine may read up to 800 when n is set larger than the data.
Out runKMSURV(const Periods& p, const Options& o, const std::string& title = "Radio-collared hares") {
  std::array<float, 800> r{}, d{}, c{};
  for (std::size_t i = 0; i < p.r.size(); ++i) {
    r[i] = p.r[i];
    d[i] = p.d[i];
    c[i] = p.c[i];
  }
  Out out;
  // Filled before the call so that a later 0 in an unused slot shows the engine cleared it, while
  // -99 in element 100 shows it stopped at its 100 elements.
  for (auto* a : {&out.sum6, &out.var6, &out.cl6, &out.cu6, &out.x6, &out.x1a6, &out.x2a6}) a->fill(kSentinel);
  out.n6.fill(-99);
  out.ntot6.fill(-99);
  // The engine corrects IDAY and INDEX in place, so it gets the copies in out; the tests then read
  // the corrected values while the Options stay as given.
  out.iday = o.iday;
  out.index = o.index;
  // An n of 0 or more is passed as it stands, even beyond the data; a negative one means the
  // length of r.
  std::int32_t n = o.n >= 0 ? o.n : static_cast<std::int32_t>(p.r.size());
  std::int32_t intval = o.intval, lcl = o.lcl;
  float xnew = o.xnew;
  vdtest::NoticeRecorder notices;
  vdtest::Report report;
  KMSURV(report.filez(), &out.iday, r.data(), d.data(), c.data(), &n, &intval, &out.index, &xnew, &lcl, out.n6.data(),
         out.sum6.data(), out.var6.data(), out.cl6.data(), out.cu6.data(), out.ntot6.data(), out.x6.data(),
         out.x1a6.data(), out.x2a6.data(), &out.sum, &out.var1, &out.cl1a, &out.cu1a, &out.ntot, &out.x, &out.x1a,
         &out.x2a, title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  out.lines = report.lines();
  out.notices = notices.notices().size();
  return out;
}

// Index 100 is the first element past the engine's arrays. Exact comparison is right even for the
// floats, since -99 is stored and never computed with.
void expectSentinelsKept(const Out& o) {
  EXPECT_EQ(o.n6[100], -99);
  EXPECT_EQ(o.ntot6[100], -99);
  for (const auto* a : {&o.sum6, &o.var6, &o.cl6, &o.cu6, &o.x6, &o.x1a6, &o.x2a6}) EXPECT_EQ((*a)[100], kSentinel);
}

// rfind with start position 0 can match nowhere but at the beginning of the line, so it returns 0
// exactly when the line starts with head.
int countLinesStartingWith(const std::vector<std::string>& lines, const std::string& head) {
  int k = 0;
  for (const auto& l : lines) k += l.rfind(head, 0) == 0;
  return k;
}

TEST(KMSURV, StaggeredEntryAgainstSurvfit) {
  const Out o = runKMSURV(kStaggered, {});
  // S = 9/10 * 8/9 * 1 * 7/8 = 0.7. SUM is 64-bit, hence the tight tolerance; the other results
  // are 32-bit and get wider ones.
  EXPECT_NEAR(o.sum, 0.7, 1e-12);
  // Greenwood's sum is 1/90 + 1/72 + 0 + 1/56 = 0.042857; times 0.49 it gives 0.021, whose root is
  // 0.144914.
  EXPECT_NEAR(o.var1, 0.1449137675, 1e-7);
  EXPECT_NEAR(o.cl1a, 0.4159690158, 1e-6);
  EXPECT_NEAR(o.cu1a, 0.9840309842, 1e-6);
  // Running count of collared animals: 10 at the start, 9 + 10 - 10 + 1 + 0 = 10 after period 2, 9
  // + 10 - 9 + 1 + 1 = 12 after period 3, 8 + 12 - 9 + 0 + 1 = 12 after period 4.
  EXPECT_EQ(o.ntot, 12);
  EXPECT_NEAR(o.x, 0.9146912192, 1e-6);
  EXPECT_NEAR(o.x1a, 0.8030919000, 1e-6);
  EXPECT_NEAR(o.x2a, 0.9959836137, 1e-6);
  // Subsample 1 ends at period 2: S 0.8, SE 0.1264911064, its upper limit 1.0479 held to 1.
  EXPECT_EQ(o.n6[0], 2);
  EXPECT_FLOAT_EQ(o.sum6[0], 0.8f);
  EXPECT_NEAR(o.var6[0], 0.1264911064, 1e-7);
  EXPECT_NEAR(o.cl6[0], 0.5520774314, 1e-6);
  EXPECT_EQ(o.cu6[0], 1.0f);
  EXPECT_EQ(o.ntot6[0], 10);
  // The exponent is XNEW over the subsample's own last period, here 1/2, so 0.8 becomes its square
  // root; the whole study uses 1/4.
  EXPECT_NEAR(o.x6[0], 0.8944271910, 1e-6);
  EXPECT_NEAR(o.x1a6[0], 0.7430191326, 1e-6);
  EXPECT_EQ(o.x2a6[0], 1.0f);
  // Subsample 2 is the whole study; nothing beyond it.
  EXPECT_EQ(o.n6[1], 4);
  EXPECT_NEAR(o.var6[1], 0.1449137675, 1e-7);
  EXPECT_EQ(o.ntot6[1], 12);
  EXPECT_EQ(o.n6[2], 0);
  EXPECT_EQ(o.sum6[2], 0.0f);
  EXPECT_EQ(o.x6[99], 0.0f);
  expectSentinelsKept(o);
  EXPECT_EQ(o.iday, 1);
  EXPECT_EQ(o.index, 1);
}

// Compares the report line by line, so any change to a format, a blank line or the order of blocks
// fails here. The order is the subsamples, the total, then the two summary tables.
TEST(KMSURV, WholeReport) {
  const Out o = runKMSURV(kStaggered, {});
  const std::string title = padded("Radio-collared hares", 72);
  const std::string rule = "  " + std::string(75, '=');
  const std::string dots = "  " + std::string(75, '.');
  auto subsampleHeader = [&](const std::string& k) {
    return std::vector<std::string>{rule,
                                    "",
                                    "  >>>>>> SUBSAMPLE #" + rj(k, 3) + " <<<<<<",
                                    "  Kaplan-Meier PL Estimator of Survival Rate (Version 7.0)",
                                    "",
                                    "  " + title,
                                    ""};
  };
  // The rj widths follow the engine's edit descriptors: I4, F10.5, F11.6, F8.5. The unit word
  // fills six columns, so "Days" keeps two trailing blanks, and the closing 2X of the format reads
  // back as an empty line.
  auto periodBlock = [](const std::string& m, const std::string& s, const std::string& se, const std::string& lo,
                        const std::string& hi, const std::string& ntot) {
    return std::vector<std::string>{"     Time Period of 1-" + rj(m, 4) + " Days  ",
                                    "     Survival Rate for this time  =" + rj(s, 10),
                                    "     Standard Error (Greenwood's Formula) =" + rj(se, 11),
                                    "     95 % Confidence Limits (using Greenwood S.E.):" + rj(lo, 8) + " to" + rj(hi, 8),
                                    "     No. of Individuals radio-collared during this period = " + rj(ntot, 4),
                                    ""};
  };
  auto standardizedBlock = [&](const std::string& x, const std::string& lo, const std::string& hi) {
    return std::vector<std::string>{dots,
                                    "",
                                    "  For Standardized   1 Days   interval:",
                                    "    Estimated Survival Rate =" + rj(x, 8),
                                    "    95 % Conf. Limits (Greenwood S.E.):" + rj(lo, 8) + " to" + rj(hi, 8),
                                    dots,
                                    ""};
  };
  std::vector<std::string> expected;
  auto add = [&](const std::vector<std::string>& part) { expected.insert(expected.end(), part.begin(), part.end()); };
  add(subsampleHeader("1"));
  add(periodBlock("2", "0.80000", "0.126491", "0.55208", "1.00000", "10"));
  add(standardizedBlock("0.89443", "0.74302", "1.00000"));
  add(subsampleHeader("2"));
  add(periodBlock("4", "0.70000", "0.144914", "0.41597", "0.98403", "12"));
  add(standardizedBlock("0.91469", "0.80309", "0.99598"));
  add({rule, "", "  TOTAL OF ALL DATA", "", "  Kaplan-Meier PL Estimator of Survival Rate ", "   Version 7.1", "",
       "  " + title, ""});
  add(periodBlock("4", "0.70000", "0.144914", "0.41597", "0.98403", "12"));
  add(standardizedBlock("0.91469", "0.80309", "0.99598"));
  // This rule has no two-blank indent, unlike the others, so it is spelled out. The row for 1 to 4
  // comes twice in each table, once for subsample 2 and once for the whole study. In the
  // standardized rows the first width is 17, the 1X plus F16.5.
  add({"", std::string(75, '='), "",
       "     Time Int.  Surv.Rate  St.Err.   Lower 95 % Upper C.L. No. Radio tagged", "",
       "      1 -   2    0.80000   0.12649   0.55208   1.00000       10",
       "      1 -   4    0.70000   0.14491   0.41597   0.98403       12",
       "      1 -   4    0.70000   0.14491   0.41597   0.98403       12", dots, "",
       "     Time Int. Standardized Surv.Rate Lower 95 %C.L.   Upper C.L.",
       "      1 -   2" + rj("0.89443", 17) + rj("0.74302", 16) + rj("1.00000", 16),
       "      1 -   4" + rj("0.91469", 17) + rj("0.80309", 16) + rj("0.99598", 16),
       "      1 -   4" + rj("0.91469", 17) + rj("0.80309", 16) + rj("0.99598", 16), dots, ""});
  EXPECT_EQ(o.lines, expected);
  EXPECT_EQ(o.notices, 0u);
}

TEST(KMSURV, SubsamplesStopAtTheLastFullStep) {
  // Ten periods of 20 at risk, one death each; INTVAL 3 ends subsamples at 3, 6 and 9,
  // the step from period 10 would end at 12 and gives none.
  Periods p;
  for (int i = 0; i < 10; ++i) {
    p.r.push_back(20);
    p.d.push_back(1);
    p.c.push_back(0);
  }
  Options opt;
  opt.intval = 3;
  opt.index = 2;
  const Out o = runKMSURV(p, opt);
  EXPECT_EQ((std::vector<std::int32_t>{o.n6[0], o.n6[1], o.n6[2], o.n6[3]}), (std::vector<std::int32_t>{3, 6, 9, 0}));
  EXPECT_NEAR(o.sum6[2], std::pow(0.95, 9), 1e-7);
  EXPECT_NEAR(o.sum, std::pow(0.95, 10), 1e-12);
  // Each period adds one animal to replace the dead one: 20 + 9.
  EXPECT_EQ(o.ntot, 29);
  // Subsample 1 ends at period 3, so two replacements have entered: 20 + 2.
  EXPECT_EQ(o.ntot6[0], 22);
  // Three subsample rows and one for the whole study; with INDEX 2 there is a single table, so the
  // count is not doubled.
  EXPECT_EQ(countLinesStartingWith(o.lines, "      1 -"), 4);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "      1 -  10"));
  EXPECT_EQ(countLinesStartingWith(o.lines, "  >>>>>> SUBSAMPLE #"), 3);
  // INDEX 2: no standardized block or table; X, X1A, X2A as passed, X6 zero.
  EXPECT_FALSE(vdtest::hasLine(o.lines, "For Standardized"));
  EXPECT_FALSE(vdtest::hasLine(o.lines, "Standardized Surv.Rate"));
  EXPECT_EQ(o.x, -7.0f);
  EXPECT_EQ(o.x1a, -7.0f);
  EXPECT_EQ(o.x2a, -7.0f);
  EXPECT_EQ(o.x6[0], 0.0f);
  EXPECT_EQ(o.lines.back(), "");
  EXPECT_EQ(o.lines[o.lines.size() - 2], "  " + std::string(75, '.'));
}

TEST(KMSURV, OneIntervalOverTheWholeStudyRepeatsIt) {
  Options opt;
  opt.intval = 4;
  const Out o = runKMSURV(kStaggered, opt);
  EXPECT_EQ(o.n6[0], 4);
  EXPECT_EQ(o.n6[1], 0);
  EXPECT_FLOAT_EQ(o.sum6[0], 0.7f);
  // Exact equality holds because both values come from the same calculation over the same four
  // periods and are narrowed to 32 bits alike.
  EXPECT_EQ(o.var6[0], o.var1);
  EXPECT_EQ(o.cl6[0], o.cl1a);
  EXPECT_EQ(o.x6[0], o.x);
  EXPECT_EQ(countLinesStartingWith(o.lines, "      1 -   4    0.70000   0.14491   0.41597   0.98403       12"), 2);
}

TEST(KMSURV, NoDeathsAndLimitsHeldToTheUnitInterval) {
  // No deaths: S 1, SE 0, both limits 1.
  const Out none = runKMSURV({{10, 10, 12}, {0, 0, 0}, {0, 0, 0}}, {});
  EXPECT_EQ(none.sum, 1.0);
  EXPECT_EQ(none.var1, 0.0f);
  EXPECT_EQ(none.cl1a, 1.0f);
  EXPECT_EQ(none.cu1a, 1.0f);
  EXPECT_EQ(none.x1a, 1.0f);
  EXPECT_EQ(none.ntot, 12);
  // R (3, 2), D (2, 1): S = 1/6, Greenwood sum 2/3 + 1/2, SE = sqrt(7/6)/6 = 0.180021;
  // S - 1.96 SE < 0 gives 0 and a standardized lower limit of 0; the upper limit
  // 1/6 + 1.96 SE = 0.519508.
  Options opt;
  // With a step of 1 the second subsample covers both periods, so element 1 of the arrays must
  // show the same held limits as the whole study.
  opt.intval = 1;
  const Out low = runKMSURV({{3, 2}, {2, 1}, {0, 0}}, opt);
  EXPECT_NEAR(low.var1, std::sqrt(7.0 / 6.0) / 6.0, 1e-7);
  EXPECT_EQ(low.cl1a, 0.0f);
  // A lower limit of 0 bypasses the logarithm and stays 0 after conversion.
  EXPECT_EQ(low.x1a, 0.0f);
  EXPECT_NEAR(low.cu1a, 1.0 / 6.0 + 1.96 * std::sqrt(7.0 / 6.0) / 6.0, 1e-6);
  EXPECT_NEAR(low.x2a, std::pow(1.0 / 6.0 + 1.96 * std::sqrt(7.0 / 6.0) / 6.0, 0.5), 1e-6);
  EXPECT_EQ(low.cl6[1], 0.0f);
  EXPECT_EQ(low.x1a6[1], 0.0f);
}

TEST(KMSURV, StandardIntervals) {
  // XNEW 0: every standardized value is S^0 = 1 and the interval prints as 0.
  Options zero;
  zero.xnew = 0.0f;
  const Out z = runKMSURV(kStaggered, zero);
  EXPECT_EQ(z.x, 1.0f);
  EXPECT_EQ(z.x1a, 1.0f);
  EXPECT_EQ(z.x2a, 1.0f);
  EXPECT_TRUE(vdtest::hasLine(z.lines, "  For Standardized   0 Days   interval:"));
  // XNEW 7.5 prints 7 and converts with 7.5: 0.7^(7.5/4).
  Options frac;
  frac.xnew = 7.5f;
  const Out f = runKMSURV(kStaggered, frac);
  EXPECT_NEAR(f.x, std::pow(0.7, 7.5 / 4.0), 1e-6);
  EXPECT_NEAR(f.x6[0], std::pow(0.8, 7.5 / 2.0), 1e-6);
  EXPECT_TRUE(vdtest::hasLine(f.lines, "  For Standardized   7 Days   interval:"));
}

TEST(KMSURV, OutOfRangeOptionsAreReportedFirstAndCorrected) {
  struct Case {
    std::int32_t iday, index;
    std::vector<std::string> warnings;
  };
  const std::string w1 = "  *** ERROR IN SECOND DATA INPUT LINE. DEFAULT TO 1 **";
  const std::string w2 = "  *** ERROR IN FIFTH DATA INPUT LINE. DEFAULT TO 1 **";
  for (const Case& c : {Case{0, 1, {w1}}, Case{6, 2, {w1}}, Case{3, 0, {w2}}, Case{-1, 3, {w1, w2}}}) {
    Options opt;
    opt.iday = c.iday;
    opt.index = c.index;
    const Out o = runKMSURV(kStaggered, opt);
    // Stops the test if the report is too short, since the checks below index lines up to the
    // number of warnings.
    ASSERT_GT(o.lines.size(), c.warnings.size());
    for (std::size_t k = 0; k < c.warnings.size(); ++k) EXPECT_EQ(o.lines[k], c.warnings[k]) << c.iday << c.index;
    // The line right after the warnings is the rule that opens subsample 1, so the warnings stand
    // alone at the top.
    EXPECT_EQ(o.lines[c.warnings.size()], "  " + std::string(75, '='));
    const bool unitCorrected = c.iday < 1 || c.iday > 5;
    EXPECT_EQ(o.iday, unitCorrected ? 1 : c.iday);
    EXPECT_EQ(o.index, c.index == 2 ? 2 : 1);
    if (unitCorrected) {
      EXPECT_TRUE(vdtest::hasLine(o.lines, "     Time Period of 1-   4 Days  "));
    }
  }
  Options months;
  months.iday = 3;
  EXPECT_TRUE(vdtest::hasLine(runKMSURV(kStaggered, months).lines, "     Time Period of 1-   4 Months"));
}

TEST(KMSURV, AtMostOneHundredSubsamples) {
  // 202 periods in steps of 2 would make 101 subsamples: the first 100 are made.
  Periods p;
  for (int i = 0; i < 202; ++i) {
    p.r.push_back(500);
    // Deaths fall in every second period, so each step of two holds one death among 500 and
    // multiplies survival by 0.998: 100 steps for the last subsample, 101 for the whole study.
    p.d.push_back(i % 2);
    p.c.push_back(0);
  }
  const Out o = runKMSURV(p, {});
  EXPECT_EQ(o.n6[99], 200);
  EXPECT_NEAR(o.sum6[99], std::pow(0.998, 100), 1e-6);
  expectSentinelsKept(o);
  EXPECT_EQ(countLinesStartingWith(o.lines, "  >>>>>> SUBSAMPLE #"), 100);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "  >>>>>> SUBSAMPLE #100 <<<<<<"));
  // Both tables list 100 subsamples plus the whole study.
  EXPECT_EQ(countLinesStartingWith(o.lines, "      1 -"), 2 * 101);
  EXPECT_NEAR(o.sum, std::pow(0.998, 101), 1e-12);
}

TEST(KMSURV, StepsThatMakeNoSubsample) {
  // INTVAL below 1 or beyond N: no subsample, the whole study (standardized as asked).
  for (std::int32_t intval : {0, -3, 5}) {
    Options opt;
    opt.intval = intval;
    const Out o = runKMSURV(kStaggered, opt);
    EXPECT_EQ(o.n6[0], 0) << intval;
    EXPECT_EQ(countLinesStartingWith(o.lines, "  >>>>>> SUBSAMPLE #"), 0);
    EXPECT_NEAR(o.sum, 0.7, 1e-12);
    // The choice to convert is made before the step is checked, so the whole study is standardized
    // even without a subsample.
    EXPECT_NEAR(o.x, 0.9146912192, 1e-6);
    EXPECT_TRUE(vdtest::hasLine(o.lines, "      1 -   4" + rj("0.91469", 17) + rj("0.80309", 16) + rj("0.99598", 16)));
  }
}

TEST(KMSURV, BadPeriodsGiveIeeeValuesWithoutNotice) {
  // All animals of period 2 die: S 0, Greenwood's sum infinite, SE NaN; the standardized
  // survival asks for the logarithm of 0. A period count beyond the arrays is held to 800.
  const Out o = runKMSURV({{10, 5}, {1, 5}, {0, 0}}, {});
  EXPECT_EQ(o.sum, 0.0);
  // The variance is 0 times infinity, which is NaN.
  EXPECT_TRUE(std::isnan(o.var1));
  // Subsample 1 opens the report with seven header lines, then the period and survival lines, so
  // the standard error is at index 9.
  const std::string se = o.lines.at(9);
  EXPECT_EQ(se.substr(0, 43), "     Standard Error (Greenwood's Formula) =");
  EXPECT_NE(se.find("NaN"), std::string::npos);
  EXPECT_EQ(o.notices, 0u);
  Options many;
  many.n = 900;
  // With N held to 800, a step of 800 gives exactly one subsample, ending at 800. The periods past
  // the fourth have nobody at risk, so 0/0 arises there and must raise no notice either.
  many.intval = 800;
  many.index = 2;
  const Out big = runKMSURV(kStaggered, many);
  EXPECT_EQ(big.n6[0], 800);
  EXPECT_TRUE(vdtest::hasLine(big.lines, "     Time Period of 1- 800 Days  "));
  EXPECT_EQ(big.notices, 0u);
}

}  // namespace
