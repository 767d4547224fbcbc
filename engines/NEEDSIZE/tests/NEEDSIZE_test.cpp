// NEEDSIZE through its shared library, as the sample size windows call it.
//
// Expected sizes are worked out by hand from the equations with the approximate t values
// (1.7, 2.0, 2.6), the normal deviates and the rows of the t table that the iterations
// reach (checked against R's qt: qt(0.975, 16) = 2.1199, qt(0.975, 18) = 2.1009,
// qt(0.95, 18) = 1.7341, qt(0.95, 19) = 1.7291, qt(0.975, 27) = 2.0518,
// qt(0.975, 28) = 2.0484, qt(0.975, 60) = 2.0003, qt(0.995, 27) = 2.7707,
// qt(0.995, 31) = 2.7440, qt(0.995, 150) = 2.6090).
// The R script tools/oracles/sampling_engines.R recomputes these values.
#include "NEEDSIZE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

// Drives NEEDSIZE design by design and compares what it returns and what it prints with worked
// values. A test fills the inputs of one design in a Needsize, calls run(), then reads the same
// members back, because the call receives their addresses. Whole-report tests wrap the design's
// own lines with report(), which adds the common opening and the alpha line, so a change to the
// common layout shows up in several tests at once. Arguments that a design must leave alone are
// recognised by still holding the value they had before the call.
const float kUnset = -7.0f;  // what the caller leaves in an argument the run must not write

struct Needsize {
  // The defaults select design 1, absolute precision, 95 % and an infinite population, so a test
  // sets only what differs. With kfin at 2 the corrected size stays unwritten unless a test asks
  // for it.
  std::int32_t itype = 1, ilvl = 1, lcl = 2, jtype = 0, kfin = 2;
  // v, vv and cv are inputs for some designs and results for others. After a run they may no
  // longer hold what the test set, so use a fresh object for another run.
  float d = 0, sd = 0, v = 0, p = 0, vv = 0, xk = 0, xpop = 0, xm = 0, xx = 0, xfin = 0, cv = 0;
  // These are results only. Starting them at kUnset lets a test tell a result of 0 from an
  // argument that was not written.
  float xn = kUnset, x = kUnset, xleng = kUnset, xnn = kUnset;
  std::string title = "Sample size study";
  vdtest::Report report;

  // The title goes over as a pointer with its length as a separate argument at the end, after the
  // length of the path, so a longer title needs no other change here.
  Needsize& run() {
    NEEDSIZE(report.filez(), &itype, &ilvl, &d, &sd, &lcl, &xn, &v, &p, &vv, &x, &xk, &xpop, &xm, &xx, &xleng,
             &jtype, &kfin, &xfin, &xnn, &cv, title.data(), vdtest::Report::kPathLength,
             static_cast<std::int32_t>(title.size()));
    return *this;
  }
};

// Relative closeness where 32-bit storage moves the last digit.
void expectRel(double actual, double expected, double rel = 1e-5) {
  // The tolerance scales with the expected value: 17.656804 allows about 0.00018 either way. An
  // expected 0 would allow no difference at all, so zero results are compared directly instead.
  EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << "expected " << expected;
}

const std::string kRule = "  " + std::string(65, '=');

// The records every report starts with, up to and including the rule before the design.
std::vector<std::string> head() {
  return {kRule, "  ESTIMATION OF SAMPLE SIZE NEEDED FOR ECOLOGICAL STUDIES", "     (Program NEEDSIZE, Version 7.1)", "",
          kRule};
}

// body holds just the lines between the common opening and the alpha line. Some designs print a
// rule at the end of their own part and some do not, so a body carries that rule itself where it
// applies.
std::vector<std::string> report(std::vector<std::string> body, const std::string& alpha) {
  std::vector<std::string> all = head();
  all.insert(all.end(), body.begin(), body.end());
  all.push_back("    (Assuming alpha = " + alpha + ")");
  all.push_back(kRule);
  return all;
}

// The title field is 65 characters wide, and the lines are compared in full, so the fill after a
// short title counts too.
std::string titleLine(const std::string& title) { return "   * " + vdtest::padded(title, 65); }

// ---------------------------------------------------------------- design 1, means

TEST(Needsize, MeansAbsolutePrecisionWithFiniteCorrectionWholeReport) {
  // 16 -> (2.120 * 2)^2 = 17.9776 -> (2.101 * 2)^2 = 17.6568; then 17.6568 / (1 + 0.176568).
  Needsize s;
  // SD / D is 2, so the starting t of 2.0 gives 16. Each size, rounded, supplies the degrees of
  // freedom for the next t: 16 gives 2.120, then 18 gives 2.101. The last size, 17.6568, rounds to
  // 18 again, so t would not move any further.
  s.sd = 10;
  s.d = 5;
  s.kfin = 1;
  s.xfin = 100;
  s.run();
  expectRel(s.xn, 17.656804);
  expectRel(s.xnn, 15.007039);
  const std::string t = "Sample size study";
  EXPECT_EQ(s.report.lines(), report({"", titleLine(t), "", "   MEANS FROM A NORMAL DISTRIBUTION", "",
                                      "   ** Sample Size Needed =        17.7    (Eq. 7.1)", "", kRule, "",
                                      "  ** FINITE POPULATION CORRECTION",
                                      "     For a finite population of size       100.",
                                      "       Sample Size Needed =        15.0",
                                      "    (With Finite Population Correction, Eq. 7.6)", ""},
                                     "0.05"));
}

TEST(Needsize, MeansIterations) {
  // sd and cv are both in the table so that a row can fill the one its precision code should
  // ignore.
  struct Case {
    const char* what;
    std::int32_t ilvl, lcl;
    float sd, cv, d;
    double xn;
    const char* eq;
  };
  const Case cases[] = {
      {"absolute, 95 %", 1, 2, 10, 0, 5, 17.656804, "(Eq. 7.1)"},
      // relative: (100 * 1.7 * 0.5 / 20)^2 = 18.0625 -> with 1.734: 18.7922 -> with 1.729
      {"relative, 90 %", 2, 1, 0, 0.5f, 20, 18.684006, "(Eq. 7.4)"},
      // any precision code but 2 is absolute, whatever CV holds
      {"precision code 3", 3, 2, 10, 0.5f, 5, 17.656804, "(Eq. 7.1)"},
      {"precision code 0", 0, 2, 10, 0.5f, 5, 17.656804, "(Eq. 7.1)"},
      // 99 %: 27.04 -> (2.771 * 2)^2 = 30.7138 -> (2.744 * 2)^2 = 30.1181; a fourth pass
      // (2.750, 30.25) would follow, but three is the most
      {"at most three passes", 1, 3, 10, 0, 5, 30.118144, "(Eq. 7.1)"},
  };
  for (const Case& c : cases) {
    Needsize s;
    s.ilvl = c.ilvl;
    s.lcl = c.lcl;
    s.sd = c.sd;
    s.cv = c.cv;
    s.d = c.d;
    s.run();
    SCOPED_TRACE(c.what);
    expectRel(s.xn, c.xn);
    // The equation number shows which formula ran, which the size alone would not prove.
    EXPECT_TRUE(s.report.contains(c.eq));
    // No size here falls below 2, so the low-variability note must stay out.
    EXPECT_FALSE(s.report.contains("You have very low variability"));
    EXPECT_EQ(s.cv, c.cv);  // an input here
  }
}

TEST(Needsize, MeansBelowTwoWriteTheNoteAndCollapseToZero) {
  // (2 * 1 / 5)^2 = 0.16 rounds to 0 degrees of freedom, t = 0, so the next pass gives 0.
  Needsize s;
  s.sd = 1;
  s.d = 5;
  s.run();
  // An exact comparison works because a t of 0 makes the product exactly 0.
  EXPECT_EQ(s.xn, 0.0f);
  EXPECT_EQ(s.xnn, kUnset);
  EXPECT_EQ(s.report.lines(),
            report({"", titleLine(s.title), "", "   MEANS FROM A NORMAL DISTRIBUTION", "",
                    "   ** Sample Size Needed =         0.0    (Eq. 7.1)", "",
                    "   You have very low variability in your data!  You can use the",
                    "   minimum sample size (n = 2) for these data.", "", kRule},
                   "0.05"));
}

TEST(Needsize, OtherDesignCodesRunMeans) {
  // 0 and -1 lie below the range of codes and 10 lies just above it. The inputs repeat the first
  // test, so the same 17.6568 must come out.
  for (std::int32_t code : {0, 10, -1}) {
    Needsize s;
    s.itype = code;
    s.sd = 10;
    s.d = 5;
    s.run();
    expectRel(s.xn, 17.656804);
    EXPECT_TRUE(s.report.contains("   MEANS FROM A NORMAL DISTRIBUTION")) << code;
  }
}

TEST(Needsize, HugeSampleSizeTakesTheInfinityRow) {
  // (2 * 1e6)^2 = 4e12 is beyond any 32-bit count: the degrees of freedom saturate and the
  // next pass uses 1.960: (1.96e6)^2.
  Needsize s;
  s.sd = 1e6f;
  s.d = 1;
  s.run();
  // The starting t of 2.0 would leave 4e12 here, so this value shows that the second pass took
  // place and used 1.960.
  expectRel(s.xn, 3.8416e12);
}

// ---------------------------------------------------------------- design 2, variances

TEST(Needsize, VariancesWholeReportAndChangedArguments) {
  // r = 0.5: 1/r^2 - 1 = 3, VV = 2 + sqrt 3 = 3.7320508; 1.645^2 (7.4641016 - 0.5) + 1.5.
  Needsize s;
  // The size is z^2 (VV / r - 0.5) + 1.5. With r = 0.5, VV / r is 3.7320508 / 0.5 = 7.4641016, the
  // figure in the worked line above.
  s.itype = 2;
  s.v = 50;
  s.lcl = 1;
  s.run();
  expectRel(s.xn, 20.344966);
  // The half-width goes in as 50 and comes back as 0.5. Running the same object again would take
  // it as half a per cent, which is why the second case below has its own Needsize.
  EXPECT_FLOAT_EQ(s.v, 0.5f);
  expectRel(s.vv, 3.7320508);
  EXPECT_EQ(s.xnn, kUnset);
  EXPECT_EQ(s.report.lines(), report({"", titleLine(s.title), "", "   VARIANCES FROM A NORMAL DISTRIBUTION", "",
                                      "   ** Sample Size Needed =        20.3    (Eq. 7.12)", "", kRule},
                                     "0.10"));

  // r = 0.25 at 95 %: VV = 4 + sqrt 15 = 7.8729833; 3.8416 (31.491933 - 0.5) + 1.5.
  Needsize w;
  w.itype = 2;
  w.v = 25;
  w.run();
  expectRel(w.xn, 120.55866);
  EXPECT_FLOAT_EQ(w.v, 0.25f);
  expectRel(w.vv, 7.8729833);
}

TEST(Needsize, VarianceHalfWidthAbove100PercentTakesTheRootOfTheMagnitude) {
  // r = 1.5: 1/r^2 - 1 = -5/9; the root of 5/9 after one notice. VV = 2/3 + 0.745356 and
  // 3.8416 (1.4120227 / 1.5 - 0.5) + 1.5.
  vdtest::NoticeRecorder notices;
  Needsize s;
  s.itype = 2;
  s.v = 150;
  s.run();
  expectRel(s.vv, 1.4120227);
  expectRel(s.xn, 3.1954771);
  // ASSERT stops the test when there is no notice; with EXPECT the next line would index an empty
  // list.
  ASSERT_EQ(notices.notices().size(), 1u);
  EXPECT_NE(notices.notices()[0].text.find("SQRT"), std::string::npos);
}

// ---------------------------------------------------------------- designs 3 to 5

TEST(Needsize, ProportionsPoissonAndNegativeBinomialReports) {
  struct Case {
    std::int32_t itype, lcl;
    float d, p, vv, xk;
    const char* heading;
    const char* line;
    double xn;
  };
  // The proportion case is kept below a size of 500, where the approximate t of 2.0 still applies;
  // larger sizes have their own test. The negative binomial case is a fixed point: 60 degrees of
  // freedom give back the starting t, so the size does not move.
  const Case cases[] = {
      // 2.0^2 * 0.3 * 0.7 / 0.05^2
      {3, 2, 0.05f, 0.3f, 0, 0, "   PROPORTIONS FROM A BINOMIAL DISTRIBUTION",
       "   ** Sample Size Needed =       336.0    (Eq. 7.14)", 336.0},
      // (100 * (1 / sqrt 10) * 2 / 20)^2
      {4, 2, 20, 0, 10, 0, "   COUNTS FROM A POISSON DISTRIBUTION",
       "   ** Sample Size Needed =        10.0    (Eq. 7.16)", 10.0},
      // (200^2 / 20^2)(1/10 + 1/2) = 60, 60 degrees of freedom give 2.000 again
      {5, 2, 20, 0, 10, 2, "   COUNTS FROM A NEGATIVE BINOMIAL DISTRIBUTION",
       "   ** Sample Size Needed =        60.0    (Eq. 7.17)", 60.0},
  };
  for (const Case& c : cases) {
    Needsize s;
    s.itype = c.itype;
    s.lcl = c.lcl;
    s.d = c.d;
    s.p = c.p;
    s.vv = c.vv;
    s.xk = c.xk;
    s.run();
    expectRel(s.xn, c.xn);
    EXPECT_EQ(s.report.lines(), report({"", titleLine(s.title), "", c.heading, "", c.line, "", kRule}, "0.05"))
        << c.itype;
  }
}

TEST(Needsize, ProportionsAbove500UseTheNormalDeviate) {
  // 4 * 0.25 / 0.0009 = 1111.1 is above 500, so 1.96^2 * 0.25 / 0.0009.
  Needsize s;
  s.itype = 3;
  // A margin of 0.03 instead of 0.05 is what lifts the first size over the limit of 500.
  s.d = 0.03f;
  s.p = 0.5f;
  s.run();
  expectRel(s.xn, 1067.1111);
}

TEST(Needsize, PoissonReturnsTheCoefficientOfVariation) {
  Needsize s;
  s.itype = 4;
  s.vv = 10;
  s.d = 20;
  s.run();
  expectRel(s.cv, 0.31622777);
  // Design 5 returns its mean in X, but design 4 takes a mean as well and must not write there.
  EXPECT_EQ(s.x, kUnset);
}

TEST(Needsize, NegativeBinomialIterations) {
  struct Case {
    std::int32_t lcl;
    float mean, k, d;
    double xn;
  };
  // The rows cover three ways to finish: t unchanged at once, the degrees of freedom repeating
  // after two changes of t, and a count of 130 that falls between table rows and takes the row for
  // 150.
  const Case cases[] = {
      {2, 10, 2, 20, 60.0},
      // 26.6667 -> 27 df (2.052): 28.0713 -> 28 df (2.048): 27.9620 -> 28 df again: stop
      {2, 10, 2, 30, 27.962027},
      // (260^2 / 625) 1.2 = 129.792 -> 130 df, row 150 (2.609): (260.9^2 / 625) 1.2
      {3, 5, 1, 25, 130.69212},
  };
  for (const Case& c : cases) {
    Needsize s;
    s.itype = 5;
    s.lcl = c.lcl;
    s.vv = c.mean;
    s.xk = c.k;
    s.d = c.d;
    s.run();
    expectRel(s.xn, c.xn);
    // The mean is handed back without arithmetic, so it must match exactly.
    EXPECT_EQ(s.x, c.mean);  // the mean, as a work value
  }
}

TEST(Needsize, NegativeSampleSizeGivesNoTNotAFalseZero) {
  // A negative mean: (200^2 / 20^2)(-1 + 1/2) = -50 rounds to -49 degrees of freedom, for
  // which there is no t; the next pass is not a number (a t of 0 would have made it 0).
  Needsize s;
  s.itype = 5;
  s.vv = -1;
  s.xk = 2;
  s.d = 20;
  s.run();
  // A NaN compares unequal to everything, itself included, so only isnan can check it.
  EXPECT_TRUE(std::isnan(s.xn));
  EXPECT_TRUE(s.report.contains("   ** Sample Size Needed =NaN"));
}

// ---------------------------------------------------------------- designs 6 to 9

TEST(Needsize, SpecialisedDesignsAt90Percent) {
  // CV = 0.2 / 1.7; 1 / CV^2 = 72.25.
  struct Case {
    std::int32_t itype, jtype;
    double xn;
  };
  // These designs use the approximate t of 1.7 once and do not refine it from the table. For
  // design 9 the size is 74.25 divided by the neighbour order, so order 2 gives 37.125.
  const Case cases[] = {
      {6, 0, 722.5},     // 1000 / (100 CV^2)
      {7, 0, 72.25},     // 1 / CV^2
      {8, 0, 216.75},    // 3 / CV^2
      {9, 1, 74.25},     // (1 / CV^2 + 2) / 1
      {9, 2, 37.125},    // second nearest neighbour
      {9, 3, 24.75},
  };
  for (const Case& c : cases) {
    Needsize s;
    s.itype = c.itype;
    s.jtype = c.jtype;
    s.lcl = 1;
    s.d = 20;
    // The inputs of all four designs are filled in for each row; a design that picked up one
    // belonging to another would miss its expected size.
    s.xpop = 1000;
    s.xm = 100;
    s.xx = 2;
    s.run();
    SCOPED_TRACE(c.itype);
    expectRel(s.xn, c.xn);
    expectRel(s.cv, 0.2 / 1.7);
    EXPECT_TRUE(s.report.contains("    (Assuming alpha = 0.10)"));
    if (c.itype == 8) expectRel(s.xleng, 108.375);  // (3 / 2) / CV^2
  }
}

TEST(Needsize, PetersenReportWithAndWithoutCorrection) {
  // D 25 at 95 %: CV = 0.125, C = 1000 / (100 * 0.015625) = 640; finite 500: 640 / 2.28.
  Needsize s;
  s.itype = 6;
  s.d = 25;
  s.xpop = 1000;
  s.xm = 100;
  s.kfin = 1;
  s.xfin = 500;
  s.run();
  // CV is 0.25 / 2.0 = 0.125, which binary floating point holds exactly, so the tighter float
  // comparison is possible.
  EXPECT_FLOAT_EQ(s.xn, 640.0f);
  expectRel(s.xnn, 280.70175);
  EXPECT_FLOAT_EQ(s.x, 1000.0f);
  EXPECT_FLOAT_EQ(s.cv, 0.125f);
  EXPECT_EQ(s.report.lines(),
            report({"", titleLine(s.title), "", "   PETERSEN POPULATION ESTIMATE FOR POPULATION OF SIZE      1000.", "",
                    "   ** Total Sample Size needed in Second Sample (C) =          640.0", "         (Eq. 7.18)", "",
                    kRule, "", "  ** FINITE POPULATION CORRECTION", "     For a finite population of size       500.",
                    "       Sample Size Needed =       280.7", "    (With Finite Population Correction, Eq. 7.6)", ""},
                   "0.05"));

  // Only code 2 means an infinite population, so 0 and 5 must correct just as 1 does.
  for (std::int32_t kfin : {0, 1, 5}) {
    Needsize f;
    f.itype = 6;
    f.d = 25;
    f.xpop = 1000;
    f.xm = 100;
    f.kfin = kfin;
    f.xfin = 500;
    f.run();
    expectRel(f.xnn, 280.70175);
  }
  Needsize inf;
  inf.itype = 6;
  inf.d = 25;
  inf.xpop = 1000;
  inf.xm = 100;
  // XFIN is filled in although KFIN is 2, to show that the code decides on the correction and not
  // the presence of a size.
  inf.xfin = 500;
  inf.run();  // KFIN 2
  EXPECT_EQ(inf.xnn, kUnset);
  EXPECT_FALSE(inf.report.contains("FINITE POPULATION CORRECTION"));
}

TEST(Needsize, SchnabelReportNeverCorrected) {
  Needsize s;
  s.itype = 7;
  s.d = 25;
  // The correction is asked for on purpose: design 7 must ignore the request and leave XNN as it
  // was.
  s.kfin = 1;
  s.xfin = 500;
  s.run();
  EXPECT_FLOAT_EQ(s.xn, 64.0f);
  EXPECT_EQ(s.xnn, kUnset);
  EXPECT_EQ(s.report.lines(),
            report({"", titleLine(s.title), "", "   SCHNABEL POPULATION ESTIMATE ", "",
                    "   ** Continue recapturing until you obtain a total number of recaptures ",
                    "        (Sum R(t)) of         64.0   (Eq. 5.13)", ""},
                   "0.05"));
}

TEST(Needsize, LineTransectReportWithAndWithoutTransectLength) {
  Needsize s;
  s.itype = 8;
  s.d = 25;
  s.xx = 2;
  s.kfin = 1;
  s.xfin = 500;
  s.run();
  EXPECT_FLOAT_EQ(s.xn, 192.0f);
  // The length is the 192 sightings divided by 2 animals per unit of length.
  EXPECT_FLOAT_EQ(s.xleng, 96.0f);
  EXPECT_FLOAT_EQ(s.x, 2.0f);
  EXPECT_EQ(s.xnn, kUnset);
  EXPECT_EQ(s.report.lines(),
            report({"", titleLine(s.title), "", "   ** Sample Size (RADIAL DISTANCES) =          192.0    (Eq. 7.21)", "",
                    "", "   Use a Transect of Total Length        96.00 units of measurement", "     (recommendation)", ""},
                   "0.05"));

  // Below 0.00001 animals per unit length: no length, XLENG as the caller left it.
  Needsize few;
  few.itype = 8;
  few.d = 25;
  few.xx = 0.000005f;
  few.run();
  EXPECT_FLOAT_EQ(few.xn, 192.0f);
  EXPECT_EQ(few.xleng, kUnset);
  EXPECT_FALSE(few.report.contains("Use a Transect"));
  Needsize least;
  least.itype = 8;
  least.d = 25;
  // The limit itself still gets a length; only smaller rates go without.
  least.xx = 0.00001f;
  least.run();
  expectRel(least.xleng, 19200000.0);  // (3 / 0.00001) / 0.015625
}

TEST(Needsize, PlotlessReportAndNeighbourOrder) {
  Needsize s;
  s.itype = 9;
  s.d = 25;
  s.jtype = 0;  // taken as the nearest neighbour, and returned so
  s.run();
  // 1 / CV^2 is 64, and (64 + 2) / 1 gives 66. Order 2 halves it to 33 further down.
  EXPECT_FLOAT_EQ(s.xn, 66.0f);
  EXPECT_EQ(s.jtype, 1);
  EXPECT_FLOAT_EQ(s.x, 1.0f);
  EXPECT_EQ(s.report.lines(),
            report({"", titleLine(s.title), "", "   PLOTLESS OR DISTANCE SAMPLING", "",
                    "   ** Sample Size Needed =        66.0 random points or random organisms", "        (Eq. 5.18)", ""},
                   "0.05"));

  Needsize second;
  second.itype = 9;
  second.d = 25;
  second.jtype = 2;
  second.run();
  EXPECT_FLOAT_EQ(second.xn, 33.0f);
  EXPECT_EQ(second.jtype, 2);
}

// ---------------------------------------------------------------- common rules

TEST(Needsize, LevelCodesOutsideTheTableTake90Percent) {
  // Schnabel with D 20: 1 / (0.2 / 1.7)^2 = 72.25 whatever the code, alpha printed 0.10.
  for (std::int32_t lcl : {1, 0, 4, -3}) {
    Needsize s;
    s.itype = 7;
    s.lcl = lcl;
    s.d = 20;
    s.run();
    expectRel(s.xn, 72.25);
    EXPECT_TRUE(s.report.contains("    (Assuming alpha = 0.10)")) << lcl;
  }
  // Code 3 must still reach its own row, with t = 2.6, so the fallback to 90 % does not swallow a
  // valid code.
  Needsize s;
  s.itype = 7;
  s.lcl = 3;
  s.d = 26;  // (0.26 / 2.6)^2 = 0.01
  s.run();
  expectRel(s.xn, 100.0);
  EXPECT_TRUE(s.report.contains("    (Assuming alpha = 0.01)"));
}

TEST(Needsize, OnlyTheArgumentsOfTheDesignAreWritten) {
  // What each design writes besides XN (a run with KFIN 2, so XNN stays).
  struct Case {
    std::int32_t itype;
    bool v, vv, x, cv, xleng;
  };
  const Case cases[] = {
      {1, false, false, false, false, false}, {2, true, true, false, false, false},
      {3, false, false, false, false, false}, {4, false, false, false, true, false},
      {5, false, false, true, false, false},  {6, false, false, true, true, false},
      {7, false, false, false, true, false},  {8, false, false, true, true, true},
      {9, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    Needsize s;
    s.itype = c.itype;
    s.sd = 3;
    s.d = 20;
    s.v = 50;
    s.p = 0.2f;
    // The inputs are chosen so that a written result differs from what was there. Design 2 turns
    // VV from 4 into 3.732, and design 4 sets CV to 1 / sqrt(4) = 0.5 rather than 0.4. Keep this
    // in mind when changing a value, or a write could go unnoticed.
    s.vv = 4;
    s.xk = 2;
    s.xpop = 300;
    s.xm = 40;
    s.xx = 3;
    s.jtype = 3;
    s.cv = 0.4f;
    s.run();
    SCOPED_TRACE(c.itype);
    // Comparing the two booleans checks both directions: a missing write fails as well as an
    // unwanted one.
    EXPECT_EQ(s.v != 50.0f, c.v);
    EXPECT_EQ(s.vv != 4.0f, c.vv);
    EXPECT_EQ(s.x != kUnset, c.x);
    EXPECT_EQ(s.cv != 0.4f, c.cv);
    EXPECT_EQ(s.xleng != kUnset, c.xleng);
    EXPECT_EQ(s.xnn, kUnset);
    // Order 3 is valid and so comes back unchanged; a 0 would return as 1.
    EXPECT_EQ(s.jtype, 3);
    EXPECT_NE(s.xn, kUnset);
  }
}

TEST(Needsize, TitleIsCutAt65Characters) {
  Needsize s;
  s.title = std::string(60, 'a') + "BCDEFGHIJKLMNOP";  // 75 characters
  s.sd = 10;
  s.d = 5;
  s.run();
  EXPECT_TRUE(s.report.contains("   * " + std::string(60, 'a') + "BCDEF"));
  // The first check would also pass on an uncut title, so this one proves that the 66th character
  // is gone.
  EXPECT_FALSE(s.report.contains("BCDEFG"));
}

}  // namespace
