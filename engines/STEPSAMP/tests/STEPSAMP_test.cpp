// STEPSAMP through its shared library, as the sequential sampling windows call it.
//
// Expected values were worked out independently in R from the method's formulas, with
// each named value rounded to 32 bits where the engine stores it (writeBin/readBin with
// size 4), so the printed digits of the reports can be compared whole.
#include "STEPSAMP.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::rj;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Every argument of one call, zero like the windows pass them unless a test says
// otherwise; outputs start at a sentinel so that what the engine writes shows.
struct Call {
  std::int32_t ITYPE = 1;
  float AL = 0, BE = 0;
  std::int32_t LCL = 0;
  float XONE = 0, XTWO = 0, SS = 0, SR = 0;
  std::array<float, 100> CT{}, RT{}, UT{};
  float B8 = 0, A8 = 0, XK = 0, X8 = 0, Z = 0;
  float XMAXSS = -1, H0 = -1, B = -1, H1 = -1;
  std::array<float, 5> X{}, Y{}, YY{};
  float XN1 = -1, X3 = -1, XN2 = -1, XN3 = -1, XN4 = -1, XN5 = -1;
  std::int32_t J = -1;
  float X4 = -1, X5 = -1, XN1C = -1, X4C = -1, X5C = -1;
  std::array<float, 50> NAX{}, AY{}, AYY{};
  float X0 = -1, X1 = -1;
  std::int32_t ISRT = -1;
  std::string title = "Sequential test";

  std::vector<std::string> lines;
  std::size_t notices = 0;

  Call() {
    UT.fill(-1);
    X.fill(-1);
    Y.fill(-1);
    YY.fill(-1);
    NAX.fill(-1);
    AY.fill(-1);
    AYY.fill(-1);
  }

  Call& run() {
    vdtest::NoticeRecorder recorder;
    vdtest::Report report;
    STEPSAMP(report.filez(), &ITYPE, &AL, &BE, &LCL, &XONE, &XTWO, &SS, &SR, CT.data(), RT.data(), UT.data(), &B8,
             &A8, &XK, &X8, &Z, &XMAXSS, &H0, &B, &H1, X.data(), Y.data(), YY.data(), &XN1, &X3, &XN2, &XN3, &XN4,
             &XN5, &J, &X4, &X5, &XN1C, &X4C, &X5C, NAX.data(), AY.data(), AYY.data(), &X0, &X1, &ISRT, title.data(),
             vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    lines = report.lines();
    notices = recorder.notices().size();
    return *this;
  }
};

Call sprt(std::int32_t itype, float al, float be, float x0, float x1, float ss = 0, float xk = 0) {
  Call c;
  c.ITYPE = itype;
  c.AL = al;
  c.BE = be;
  c.XONE = x0;
  c.XTWO = x1;
  c.SS = ss;
  c.XK = xk;
  return c;
}

Call schnabel(float sr, const std::vector<float>& caught, const std::vector<float>& recaptured) {
  Call c;
  c.ITYPE = 5;
  c.SR = sr;
  for (std::size_t t = 0; t < caught.size(); ++t) {
    c.CT[t] = caught[t];
    c.RT[t] = recaptured[t];
  }
  return c;
}

Call iwao(float b8, float a8, float x8, float z, std::int32_t lcl) {
  Call c;
  c.ITYPE = 6;
  c.B8 = b8;
  c.A8 = a8;
  c.X8 = x8;
  c.Z = z;
  c.LCL = lcl;
  return c;
}

void expectRel(double got, double want, double rel, const std::string& what) {
  if (std::isinf(want) || want == 0.0) {
    EXPECT_EQ(got, want) << what;
  } else {
    EXPECT_NEAR(got, want, rel * std::fabs(want)) << what;
  }
}

const std::string kRule = "  " + std::string(68, '=');

std::vector<std::string> header() { return {kRule, "  SEQUENTIAL SAMPLING", "    (Program STEPSAMP, Version 7.1)"}; }

void append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

std::vector<std::string> lineGroup(const std::string& h0, const std::string& b, const std::string& h1) {
  return {"     Lower Sequential Line:  Y =" + rj(h0, 15) + " + " + rj(b, 15) + " N",
          "     Upper Line:  Y =" + rj(h1, 15) + " + " + rj(b, 15) + " N"};
}

// Group P: the five rows, each {lower, upper} at 0, 10, 50, 100, 300.
std::vector<std::string> pointGroup(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::vector<std::string> g = {"", "   Some Points on the two lines -", "     Sample Size     Lower Line Y     Upper Line Y"};
  const char* sizes[] = {"0.", "10.", "50.", "100.", "300."};
  for (std::size_t i = 0; i < rows.size(); ++i)
    g.push_back("     " + rj(sizes[i], 10) + rj(rows[i].first, 15) + rj(rows[i].second, 15));
  return g;
}

std::vector<std::string> expectedGroup(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::vector<std::string> g = {"", "  Expected Sample Size before a Decision is reached -"};
  for (const auto& p : pairs) g.push_back("   When Parameter =" + rj(p.first, 12) + ", n will average" + rj(p.second, 12));
  return g;
}

std::string title72(const std::string& t) { return "     ** " + vdtest::padded(t, 72); }

// ---------------------------------------------------------------------------------------
// Plans 1 to 4: lines, points and expected sample sizes

struct SprtCase {
  const char* name;
  std::int32_t itype;
  float al, be, x0, x1, ss, xk;
  double b, h0, h1;
  std::vector<double> y, yy;                      // lines at 0, 10, 50, 100, 300
  std::vector<std::pair<double, double>> pairs;   // group A, in report order
};

void PrintTo(const SprtCase& c, std::ostream* os) { *os << c.name; }

const std::vector<SprtCase> kSprt = {
    {"means_alpha_beta_005", 1, 0.05f, 0.05f, 10, 12, 4, 0, 11, -5.8888780, 5.8888780,
     {-5.8888780, 104.1111220, 544.1111220, 1094.1111220, 3294.1111220},
     {5.8888780, 115.8888780, 555.8888780, 1105.8888780, 3305.8888780},
     {{10, 2.6499951}, {12, 2.6499951}, {11, 8.6697209}}},
    {"means_beta_010", 1, 0.05f, 0.10f, 10, 12, 4, 0, 11, -5.7807435, 4.5025836,
     {-5.7807435, 104.2192565, 544.2192565, 1094.2192565, 3294.2192565},
     {4.5025836, 114.5025836, 554.5025836, 1104.5025836, 3304.5025836},
     {{10, 2.6332886}, {12, 1.7371254}, {11, 6.5070702}}},
    {"means_5_8", 1, 0.10f, 0.20f, 5, 8, 9, 0, 6.5, -6.2383246, 4.5122322,
     {-6.2383246, 58.7616754, 318.7616754, 643.7616754, 1943.7616754},
     {4.5122322, 69.5122322, 329.5122322, 654.5122322, 1954.5122322},
     {{5, 1.7210896}, {8, 0.7873736}, {6.5, 3.1276410}}},
    {"code_0_runs_means", 0, 0.10f, 0.20f, 5, 8, 9, 0, 6.5, -6.2383246, 4.5122322,
     {-6.2383246, 58.7616754, 318.7616754, 643.7616754, 1943.7616754},
     {4.5122322, 69.5122322, 329.5122322, 654.5122322, 1954.5122322},
     {{5, 1.7210896}, {8, 0.7873736}, {6.5, 3.1276410}}},
    {"code_7_runs_means", 7, 0.10f, 0.20f, 5, 8, 9, 0, 6.5, -6.2383246, 4.5122322,
     {-6.2383246, 58.7616754, 318.7616754, 643.7616754, 1943.7616754},
     {4.5122322, 69.5122322, 329.5122322, 654.5122322, 1954.5122322},
     {{5, 1.7210896}, {8, 0.7873736}, {6.5, 3.1276410}}},
    {"variances", 2, 0.05f, 0.05f, 4, 9, 0, 0, 5.8386976, -42.3999213, 42.3999213,
     {-42.3999213, 15.9870543, 249.5349565, 541.4698344, 1709.2093457},
     {42.3999213, 100.7868969, 334.3347991, 626.2696770, 1794.0091883},
     {{4, 20.7537825}, {9, 20.7537825}, {5.8386976, 26.3674509}}},
    {"proportions_02_04", 3, 0.05f, 0.05f, 0.2f, 0.4f, 0, 0, 0.2933049, -3.0019894, 3.0019894,
     {-3.0019894, -0.0689399, 11.6632580, 26.3285054, 84.9894949},
     {3.0019894, 5.9350388, 17.6672367, 32.3324841, 90.9934736},
     {{0, 10.2350451}, {0.2, 28.9565612}, {0.3, 43.4777296}, {0.4, 25.3225464}, {1, 4.2479275}}},
    {"proportions_01_03", 3, 0.10f, 0.05f, 0.1f, 0.3f, 0, 0, 0.1861689, -2.1411323, 1.6677141,
     {-2.1411323, -0.2794429, 7.1673147, 16.4757618, 53.7095502},
     {1.6677141, 3.5294035, 10.9761612, 20.2846083, 57.5183966},
     {{0, 11.5010180}, {0.1, 20.4278673}, {0.2, 23.5680483}, {0.3, 12.9777566}, {1, 2.0492141}}},
    {"negative_binomial_2_4", 4, 0.05f, 0.05f, 2, 4, 0, 1.5f, 2.8112950, -12.2093791, 12.2093791,
     {-12.2093791, 15.9035709, 128.3553711, 268.9201213, 831.1791223},
     {12.2093791, 40.3223292, 152.7741293, 293.3388796, 855.5978805},
     {{4.0, 9.2440439}, {5.76, 4.1177140}, {8.3906582, 2.1876725}, {12.3558360, 1.2791806},
      {18.3763486, 0.7844091}, {27.5748943, 0.4930373}}},
    {"negative_binomial_1_3", 4, 0.10f, 0.10f, 1, 3, 0, 2, 1.7381327, -3.7381327, 3.7381327,
     {-3.7381327, 13.6431947, 83.1685044, 170.0751415, 517.7016898},
     {3.7381327, 21.1194602, 90.6447698, 177.5514069, 525.1779553},
     {{3.0, 2.3699055}, {5.1428571, 1.0711465}, {8.7615894, 0.5307773}, {14.8463612, 0.2850876},
      {25.0456334, 0.1603778}, {42.1048746, 0.0926039}}},
};

class StepsampSprt : public ::testing::TestWithParam<SprtCase> {};

TEST_P(StepsampSprt, LinesPointsAndExpectedSampleSizes) {
  const SprtCase& t = GetParam();
  Call c = sprt(t.itype, t.al, t.be, t.x0, t.x1, t.ss, t.xk);
  c.run();
  const double rel = 1e-5;
  expectRel(c.B, t.b, rel, "B");
  expectRel(c.H0, t.h0, rel, "H0");
  expectRel(c.H1, t.h1, rel, "H1");
  const float sizes[] = {0, 10, 50, 100, 300};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(c.X[static_cast<std::size_t>(i)], sizes[i]);
    expectRel(c.Y[static_cast<std::size_t>(i)], t.y[static_cast<std::size_t>(i)], rel, "Y");
    expectRel(c.YY[static_cast<std::size_t>(i)], t.yy[static_cast<std::size_t>(i)], rel, "YY");
  }
  // The pairs come back in the output arguments as well.
  std::vector<std::pair<double, double>> got;
  switch (t.itype) {
    case 3: got = {{c.X5, c.XN5}, {c.X0, c.XN1}, {c.X3, c.XN3}, {c.X1, c.XN2}, {c.X4, c.XN4}}; break;
    case 4: got = {{c.X0, c.XN1}, {c.X1, c.XN2}, {c.X3, c.XN3}, {c.X4, c.XN4}, {c.X5, c.XN5}}; break;
    default: got = {{c.X0, c.XN1}, {c.X1, c.XN2}, {c.X3, c.XN3}}; break;
  }
  for (std::size_t i = 0; i < got.size(); ++i) {
    expectRel(got[i].first, t.pairs[i].first, rel, "parameter " + std::to_string(i));
    expectRel(got[i].second, t.pairs[i].second, rel, "expected size " + std::to_string(i));
  }
  if (t.itype != 3 && t.itype != 4) {
    // Plans 1 and 2 leave the fourth and fifth values alone.
    EXPECT_EQ(c.XN4, -1.0f);
    EXPECT_EQ(c.XN5, -1.0f);
    EXPECT_EQ(c.X4, -1.0f);
    EXPECT_EQ(c.X5, -1.0f);
  }
  EXPECT_EQ(c.ISRT, 0);
  for (std::size_t i = 0; i < 50; ++i) {
    EXPECT_EQ(c.NAX[i], 0.0f);
    EXPECT_EQ(c.AY[i], 0.0f);
    EXPECT_EQ(c.AYY[i], 0.0f);
  }
  EXPECT_EQ(c.notices, 0u);
  EXPECT_EQ(c.lines.back(), kRule);
}

INSTANTIATE_TEST_SUITE_P(Plans, StepsampSprt, ::testing::ValuesIn(kSprt),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(STEPSAMP, WorkStorageZKeepsWhatEachPlanLeavesInIt) {
  Call means = sprt(1, 0.05f, 0.05f, 10, 12, 4);
  means.Z = 7.5f;
  EXPECT_EQ(means.run().Z, 7.5f);  // plan 1 does not use it
  EXPECT_NEAR(sprt(2, 0.05f, 0.05f, 4, 9).run().Z, 4 - 5.8386976, 1e-5);    // X0 - B
  EXPECT_NEAR(sprt(3, 0.10f, 0.05f, 0.1f, 0.3f).run().Z, 1.3499267, 1e-6);  // the logarithm G
  EXPECT_EQ(sprt(4, 0.05f, 0.05f, 2, 4, 0, 1.5f).run().Z, -6.0f);           // the last h
}

TEST(STEPSAMP, CodesOtherThanTwoToSixRunTheMeansPlan) {
  for (std::int32_t code : {0, 7, -3, 1000}) {
    Call c = sprt(code, 0.10f, 0.20f, 5, 8, 9);
    c.run();
    EXPECT_TRUE(vdtest::hasLine(c.lines, "  RAW DATA INPUT :")) << code;
    EXPECT_TRUE(vdtest::hasLine(c.lines, "  * MEANS FROM A NORMAL DISTRIBUTION")) << code;
    EXPECT_NEAR(c.H0, -6.2383246, 1e-5) << code;
  }
}

TEST(STEPSAMP, EqualCriticalValuesGiveInfiniteInterceptsAndTheRunCompletes) {
  Call c = sprt(1, 0.05f, 0.05f, 10, 10, 4);
  c.run();
  EXPECT_EQ(c.H0, kInf);
  EXPECT_EQ(c.H1, kInf);
  EXPECT_EQ(c.B, 10.0f);
  EXPECT_EQ(c.Y[0], kInf);
  EXPECT_TRUE(std::isnan(c.XN1));
  EXPECT_EQ(c.XN3, -kInf);
  const std::string inf15 = "Inf" + std::string(12, ' ');
  EXPECT_TRUE(vdtest::hasLine(c.lines, "     Lower Sequential Line:  Y =" + inf15 + " + " + rj("10.00000", 15) + " N"));
  EXPECT_TRUE(vdtest::hasLine(c.lines, "   When Parameter =" + rj("10.0000", 12) + ", n will average-Inf" + std::string(8, ' ')));
  EXPECT_EQ(c.lines.back(), kRule);
  EXPECT_EQ(c.notices, 0u);
}

TEST(STEPSAMP, ProportionOfOneTakesTheLogarithmOfZeroWithOneNotice) {
  Call c = sprt(3, 0.10f, 0.05f, 0.1f, 1.0f);
  c.run();
  EXPECT_EQ(c.notices, 1u);
  // ln(Q1/Q0) = ln 0 is the most negative 32-bit real: the last pair's size is -C/ln 0.
  expectRel(c.XN5, std::log(18.0) / 3.40282347e38, 1e-5, "XN5");
  EXPECT_TRUE(std::isnan(c.B));  // ln(inf) / ln(inf)
  EXPECT_EQ(c.lines.back(), kRule);
}

TEST(STEPSAMP, BothCriticalValuesZeroGiveNaNWithoutNotice) {
  for (std::int32_t plan : {2, 3, 4}) {
    Call c = sprt(plan, 0.05f, 0.05f, 0, 0, 0, 1.5f);
    c.run();
    EXPECT_TRUE(std::isnan(c.B)) << plan;
    EXPECT_TRUE(std::isnan(c.XN1)) << plan;
    EXPECT_EQ(c.notices, 0u) << plan;
    EXPECT_EQ(c.lines.back(), kRule) << plan;
  }
}

// ---------------------------------------------------------------------------------------
// Whole reports of plans 1 to 4

TEST(STEPSAMP, MeansReport) {
  Call c = sprt(1, 0.10f, 0.20f, 5, 8, 9);
  c.title = "  Leaf weevils";  // leading blanks move to the end
  c.run();
  std::vector<std::string> want = header();
  append(want, {kRule, "  RAW DATA INPUT :", "", title72("Leaf weevils"), "     Alpha = 0.100   Beta = 0.200",
                "      Critical Lower Value for H(1) =     5.000", "      Critical Upper Value for H(2) =     8.000",
                "      Variance of measurements =      9.0000", "", "  * MEANS FROM A NORMAL DISTRIBUTION", ""});
  append(want, lineGroup("-6.23832", "6.50000", "4.51223"));
  append(want, pointGroup({{"-6.23832", "4.51223"},
                           {"58.76168", "69.51223"},
                           {"318.76169", "329.51224"},
                           {"643.76166", "654.51221"},
                           {"1943.76172", "1954.51221"}}));
  append(want, expectedGroup({{"5.0000", "1.7"}, {"8.0000", "0.8"}, {"6.5000", "3.1"}}));
  want.push_back(kRule);
  EXPECT_EQ(c.lines, want);
}

TEST(STEPSAMP, VariancesReport) {
  Call c = sprt(2, 0.05f, 0.05f, 4, 9);
  c.run();
  std::vector<std::string> want = header();
  append(want, {kRule, "  RAW DATA INPUT - VARIANCES :", "", title72("Sequential test"), "     Alpha = 0.050   Beta = 0.050",
                "      Critical Lower Value for variance for H(1) =      4.0000",
                "      Critical Upper Value for variance for H(2) =      9.0000", "",
                "  * VARIANCES FROM A NORMAL DISTRIBUTION", ""});
  append(want, lineGroup("-42.39992", "5.83870", "42.39992"));
  want.push_back("       * NOTE - Y axis is Accumulated Sum of Squares.");
  append(want, pointGroup({{"-42.39992", "42.39992"},
                           {"15.98706", "100.78690"},
                           {"249.53496", "334.33478"},
                           {"541.46985", "626.26965"},
                           {"1709.20935", "1794.00916"}}));
  append(want, expectedGroup({{"4.0000", "20.8"}, {"9.0000", "20.8"}, {"5.8387", "26.4"}}));
  want.push_back(kRule);
  EXPECT_EQ(c.lines, want);
}

TEST(STEPSAMP, ProportionsReport) {
  Call c = sprt(3, 0.10f, 0.05f, 0.1f, 0.3f);
  c.run();
  std::vector<std::string> want = header();
  append(want, {kRule, "  RAW DATA INPUT - PROPORTIONS :", "", title72("Sequential test"),
                "     Alpha = 0.100   Beta = 0.050", "      Critical Lower Value for proportions for H(1) =     0.100",
                "      Critical Upper Value for proportions for H(2) =     0.300", "",
                "  PROPORTIONS FROM BINOMIAL DISTRIBUTION", ""});
  append(want, lineGroup("-2.14113", "0.18617", "1.66771"));
  want.push_back("       NOTE - Y axis is Accumulated No. of X-type individuals.");
  append(want, pointGroup({{"-2.14113", "1.66771"},
                           {"-0.27944", "3.52940"},
                           {"7.16731", "10.97616"},
                           {"16.47576", "20.28461"},
                           {"53.70955", "57.51839"}}));
  append(want, expectedGroup(
                   {{"0.0000", "11.5"}, {"0.1000", "20.4"}, {"0.2000", "23.6"}, {"0.3000", "13.0"}, {"1.0000", "2.0"}}));
  want.push_back(kRule);
  EXPECT_EQ(c.lines, want);
}

TEST(STEPSAMP, NegativeBinomialReport) {
  Call c = sprt(4, 0.10f, 0.10f, 1, 3, 0, 2);
  c.run();
  std::vector<std::string> want = header();
  append(want, {kRule, "  RAW DATA INPUT - NEGATIVE BINOMIAL :", "", title72("Sequential test"),
                "     Alpha = 0.100   Beta = 0.100", "      Critical Lower Value for mean for H(1) =     1.000",
                "      Critical Upper Value for mean for H(2) =     3.000",
                "      Negative binomial exponent k =      2.0000", "", "  COUNTS FROM A NEGATIVE BINOMIAL DISTRIBUTION",
                ""});
  append(want, lineGroup("-3.73813", "1.73813", "3.73813"));
  want.push_back("       NOTE - Y-axis is Accumulated Counts");
  append(want, pointGroup({{"-3.73813", "3.73813"},
                           {"13.64319", "21.11946"},
                           {"83.16850", "90.64477"},
                           {"170.07513", "177.55141"},
                           {"517.70166", "525.17792"}}));
  append(want, expectedGroup({{"3.0000", "2.4"},
                              {"5.1429", "1.1"},
                              {"8.7616", "0.5"},
                              {"14.8464", "0.3"},
                              {"25.0456", "0.2"},
                              {"42.1049", "0.1"}}));
  want.push_back(kRule);
  EXPECT_EQ(c.lines, want);
  // The critical values are replaced by the first two parameter values.
  EXPECT_NEAR(c.X0, 3.0, 1e-5);
  EXPECT_NEAR(c.X1, 5.1428571, 1e-5);
}

TEST(STEPSAMP, TitleIsCutToSeventyTwoCharacters) {
  Call c = sprt(1, 0.05f, 0.05f, 10, 12, 4);
  c.title = std::string(70, 'x') + "ABCDEFGHIJ";
  c.run();
  EXPECT_EQ(c.lines[6], "     ** " + std::string(70, 'x') + "AB");
}

// ---------------------------------------------------------------------------------------
// Plan 5: sequential Schnabel estimate

std::vector<std::string> schnabelHead(const std::string& title) {
  return {"", "  RAW DATA FOR SCHNABEL INPUT:", "", "  ** " + vdtest::padded(title, 72), "",
          "  Sample    No. Caught   No. Marked     No. Accidental Deaths"};
}

std::string sampleRow(int t, const std::string& c, const std::string& r, const std::string& u) {
  return "  " + rj(std::to_string(t), 4) + rj(c, 13) + rj(r, 13) + rj(u, 13);
}

std::vector<std::string> estimates(const std::vector<std::string>& v) {
  return {"      Population Estimate =" + rj(v[0], 15) + "    (Eq. 9.37)",
          "      Lower 95% Confidence Limit =" + rj(v[1], 20),
          "      Upper 95% Confidence Limit =" + rj(v[2], 20) + "    (Eq. 9.39)",
          "",
          "   Chapman Model:",
          "      Population Estimate =" + rj(v[3], 15) + "    (Eq. 9.41)",
          "      Lower 95% Confidence Limit =" + rj(v[4], 20),
          "      Upper 95% Confidence Limit =" + rj(v[5], 20) + "    (Eq. 9.42)"};
}

TEST(STEPSAMP, SchnabelReachingTheRecapturesReport) {
  Call c = schnabel(10, {10, 12, 15, 10, 30}, {0, 2, 4, 5, 9});
  c.X.fill(-1);
  c.run();
  EXPECT_EQ(c.J, 4);
  EXPECT_EQ(c.ISRT, 11);
  const float ut[] = {10, 10, 11, 5};
  for (std::size_t t = 0; t < 4; ++t) EXPECT_EQ(c.UT[t], ut[t]);
  EXPECT_EQ(c.UT[4], -1.0f);  // samples after the series ended are not processed
  // MT = 0, 10, 20, 31: SCT = 47, SCM = 730.
  expectRel(c.XN1, 110.45, 1e-6, "XN1");
  expectRel(c.X4, 65.6249161, 1e-6, "X4");
  expectRel(c.X5, 240.615982, 1e-6, "X5");
  expectRel(c.XN1C, 73, 1e-6, "XN1C");
  expectRel(c.X4C, 43.373642, 1e-6, "X4C");
  expectRel(c.X5C, 159.03093, 1e-6, "X5C");
  expectRel(c.Z, 67.321991, 1e-6, "Z");
  const float sizes[] = {0, 10, 50, 100, 300};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(c.X[i], sizes[i]);
  EXPECT_EQ(c.H0, -1.0f);  // the lines are not touched

  std::vector<std::string> want = header();
  append(want, schnabelHead("Sequential test"));
  want.push_back(sampleRow(1, "10.", "0.", "10."));
  want.push_back(sampleRow(2, "12.", "2.", "10."));
  want.push_back(sampleRow(3, "15.", "4.", "11."));
  want.push_back(sampleRow(4, "10.", "5.", "5."));
  append(want, {"  SEQUENTIAL SCHNABEL ESTIMATES", "", "  You exceeded the predetermined No. of Recaptures in Sample   4",
                "", "   Goodman Model:"});
  append(want, estimates({"110.", "66.", "241.", "73.", "43.", "159."}));
  want.push_back(kRule);
  EXPECT_EQ(c.lines, want);
}

TEST(STEPSAMP, SchnabelNeverReachingTheRecapturesReport) {
  Call c = schnabel(50, {10, 12, 15, 10}, {0, 2, 4, 5});
  c.run();
  EXPECT_EQ(c.J, 100);
  EXPECT_EQ(c.ISRT, 11);
  expectRel(c.XN1, 22.09, 1e-6, "XN1");
  expectRel(c.X4, 17.1147423, 1e-6, "X4");
  expectRel(c.X5, 29.9437733, 1e-6, "X5");
  expectRel(c.XN1C, 14.6, 1e-6, "XN1C");
  expectRel(c.X4C, 11.3116903, 1e-6, "X4C");
  expectRel(c.X5C, 19.7908134, 1e-6, "X5C");
  for (std::size_t t = 4; t < 100; ++t) EXPECT_EQ(c.UT[t], 0.0f);

  std::vector<std::string> want = header();
  append(want, {"", "  Total Number of Recaptures (      11.0) does not ",
                "    exceed the Predetermined Number of Recaptures needed (      50.0)!!",
                "    You need to collect more samples.", ""});
  append(want, schnabelHead("Sequential test"));
  want.push_back(sampleRow(1, "10.", "0.", "10."));
  want.push_back(sampleRow(2, "12.", "2.", "10."));
  want.push_back(sampleRow(3, "15.", "4.", "11."));
  want.push_back(sampleRow(4, "10.", "5.", "5."));
  for (int t = 5; t <= 100; ++t) want.push_back(sampleRow(t, "0.", "0.", "0."));
  // No claim that the recaptures were exceeded.
  append(want, {"  SEQUENTIAL SCHNABEL ESTIMATES", "", "", "   Goodman Model:"});
  append(want, estimates({"22.", "17.", "30.", "15.", "11.", "20."}));
  want.push_back(kRule);
  EXPECT_EQ(c.lines, want);
}

TEST(STEPSAMP, SchnabelFromThreeSamples) {
  Call c = schnabel(5, {20, 20, 20}, {0, 3, 4});
  c.run();
  EXPECT_EQ(c.J, 3);
  EXPECT_EQ(c.ISRT, 7);
  expectRel(c.XN1, 360, 1e-6, "XN1");
  expectRel(c.X5, 1251.14783, 1e-6, "X5");
  expectRel(c.XN1C, 228, 1e-6, "XN1C");
}

TEST(STEPSAMP, SchnabelSeriesEndsAtTheSampleThatReachesTheRecapturesExactly) {
  Call c = schnabel(6, {10, 10, 10, 10}, {0, 2, 4, 1});
  c.run();
  EXPECT_EQ(c.J, 3);
  EXPECT_EQ(c.ISRT, 6);
}

TEST(STEPSAMP, SchnabelTakesTheWholePartOfTheUnmarkedCatch) {
  // UT = 10.7 adds 10 to the marked animals at large, -2.7 adds -2: SCM = 10 * 10 + 10 * 8.
  Call c = schnabel(20, {10.7f, 10, 10}, {0, 12.7f, 10});
  c.run();
  EXPECT_EQ(c.J, 3);
  EXPECT_NEAR(c.UT[0], 10.7f, 1e-6);
  EXPECT_NEAR(c.UT[1], -2.7f, 1e-6);
  expectRel(c.XN1C, (10.0 * 10 + 10.0 * 8) / 20, 1e-6, "XN1C");
}

TEST(STEPSAMP, SchnabelUndefinedRecapturesRunThroughAllSamples) {
  Call c = schnabel(3, {10, 10, 10}, {0, kNaN, 5});
  c.run();
  EXPECT_EQ(c.J, 100);
  EXPECT_EQ(c.ISRT, 0);
  EXPECT_TRUE(vdtest::hasLine(c.lines, "    You need to collect more samples."));
  EXPECT_EQ(c.lines.back(), kRule);
}

TEST(STEPSAMP, SchnabelMarkedAtLargeSaturateInsteadOfOverflowing) {
  // Each of the first two samples adds more unmarked animals than a 32-bit count holds.
  Call c = schnabel(1, {3e9f, 3e9f, 1}, {0, 0, 1});
  c.run();
  EXPECT_EQ(c.J, 3);
  const double atLarge = 2147483647.0;
  expectRel(c.XN1C, 3e9 * atLarge + atLarge, 1e-6, "XN1C");
}

// ---------------------------------------------------------------------------------------
// Plan 6: Iwao

std::vector<std::string> iwaoHead(const std::string& b, const std::string& a, const std::string& m0) {
  return {"",
          "   IWAO'S GENERAL MODEL FOR QUADRAT COUNTS",
          "     (See Chapter 9, Section 9.4.3)",
          "",
          "   ** " + vdtest::padded("Sequential test", 72),
          "",
          "    Taylor's Power Law: Slope (b) = " + rj(b, 9) + ", y-intercept = " + rj(a, 9),
          "",
          "   Critical Mean Density level (m(o)) = " + rj(m0, 9),
          "",
          "   Points along Sequential Lines",
          "   Sample Size   Lower Y Value   Upper Y Value",
          ""};
}

std::vector<std::string> iwaoTail(const std::string& xn5, const std::string& z, const std::string& label) {
  return {"",
          "     (NOTE - These Sequential Lines not necessarily linear)",
          "",
          "   Maximum Sample Size (Stopping Rule) =" + rj(xn5, 12) + "    (Eq. 9.48)",
          "      (For width of confidence interval for H(0) =" + rj(z, 12) + " )",
          "      at " + label + " confidence level."};
}

TEST(STEPSAMP, IwaoReport) {
  Call c = iwao(2, 1, 12, 3, 3);
  c.run();
  EXPECT_EQ(c.J, 26);
  EXPECT_EQ(c.XMAXSS, 121.0f);
  expectRel(c.XN5, 106.24, 1e-6, "XN5");
  EXPECT_EQ(c.B, 2.0f);
  EXPECT_EQ(c.X0, 12.0f);
  expectRel(c.AY[0], -18.912, 1e-6, "AY(1)");
  expectRel(c.AYY[0], 42.912, 1e-6, "AYY(1)");
  // The working values keep the last point.
  EXPECT_EQ(c.X5, 121.0f);
  expectRel(c.XN2, 1111.96802, 1e-6, "XN2");
  expectRel(c.XN1, 1792.03198, 1e-6, "XN1");
  for (std::size_t j = 0; j < 25; ++j) EXPECT_EQ(c.NAX[j], 1.0f + 5.0f * static_cast<float>(j));
  for (std::size_t j = 25; j < 50; ++j) {
    EXPECT_EQ(c.NAX[j], 0.0f);
    EXPECT_EQ(c.AY[j], 0.0f);
    EXPECT_EQ(c.AYY[j], 0.0f);
  }

  // Points from R: (i, 12 i -+ 2.576 sqrt(144 i)).
  const std::vector<std::pair<std::string, std::string>> points = {
      {"-19.", "43."},   {"-4.", "148."},   {"29.", "235."},   {"68.", "316."},   {"110.", "394."},
      {"154.", "470."},  {"200.", "544."},  {"247.", "617."},  {"294.", "690."},  {"342.", "762."},
      {"391.", "833."},  {"441.", "903."},  {"491.", "973."},  {"541.", "1043."}, {"592.", "1112."},
      {"643.", "1181."}, {"694.", "1250."}, {"745.", "1319."}, {"797.", "1387."}, {"849.", "1455."},
      {"901.", "1523."}, {"954.", "1590."}, {"1006.", "1658."}, {"1059.", "1725."}, {"1112.", "1792."}};
  std::vector<std::string> want = header();
  append(want, iwaoHead("2.0000", "1.0000", "12.0000"));
  for (std::size_t j = 0; j < points.size(); ++j)
    want.push_back("   " + rj(std::to_string(1 + 5 * j), 6) + rj(points[j].first, 20) + rj(points[j].second, 20));
  append(want, iwaoTail("106.2", "3.0000", "99 %"));
  want.push_back(kRule);
  EXPECT_EQ(c.lines, want);
}

TEST(STEPSAMP, IwaoWorkedExamples) {
  struct Case {
    float b8, a8, x8, z;
    std::int32_t lcl;
    float step;
    double lower1, upper1, lowerLast, upperLast, xn5;
    const char* label;
  };
  const Case cases[] = {
      {1.5f, 2, 5, 2, 2, 3, -4.2683, 14.2683, 285.8119, 444.1881, 22.3607, "95 %"},
      {1.2f, 3, 60, 10, 1, 20, 26.7633, 93.2367, 28131.0625, 29588.9375, 11.0630, "90 %"},
      // Codes outside 1..3 take the 90 % deviate, its square and its label.
      {2, 1, 12, 3, 0, 5, 12 - 1.645 * 12, 12 + 1.645 * 12, 121 * 12 - 1.645 * 132, 121 * 12 + 1.645 * 132,
       2.71 * 144 / 9, "90 %"},
      {2, 1, 12, 3, 4, 5, 12 - 1.645 * 12, 12 + 1.645 * 12, 121 * 12 - 1.645 * 132, 121 * 12 + 1.645 * 132,
       2.71 * 144 / 9, "90 %"},
  };
  for (const Case& t : cases) {
    Call c = iwao(t.b8, t.a8, t.x8, t.z, t.lcl);
    c.run();
    const std::string what = "lcl " + std::to_string(t.lcl) + " b " + std::to_string(t.b8);
    EXPECT_EQ(c.J, 26) << what;
    EXPECT_EQ(c.NAX[1], 1 + t.step) << what;
    EXPECT_EQ(c.XMAXSS, 1 + 24 * t.step) << what;
    EXPECT_NEAR(c.AY[0], t.lower1, 1e-4) << what;
    EXPECT_NEAR(c.AYY[0], t.upper1, 1e-4) << what;
    expectRel(c.AY[24], t.lowerLast, 1e-6, what);
    expectRel(c.AYY[24], t.upperLast, 1e-6, what);
    expectRel(c.XN5, t.xn5, 1e-5, what);
    EXPECT_TRUE(vdtest::hasLine(c.lines, std::string("      at ") + t.label + " confidence level.")) << what;
  }
}

TEST(STEPSAMP, IwaoUndefinedVarianceStepsByThreeAndZeroWidthGivesInfinity) {
  Call c = iwao(1.5f, kNaN, 5, 0, 2);
  c.run();
  EXPECT_EQ(c.NAX[1], 4.0f);
  EXPECT_EQ(c.XMAXSS, 73.0f);
  EXPECT_TRUE(std::isnan(c.XN5));
  Call z0 = iwao(1.5f, 2, 5, 0, 2);
  z0.run();
  EXPECT_EQ(z0.XN5, kInf);
  EXPECT_TRUE(vdtest::hasLine(z0.lines, "   Maximum Sample Size (Stopping Rule) =Inf" + std::string(9, ' ') + "    (Eq. 9.48)"));
  EXPECT_EQ(z0.lines.back(), kRule);
}

}  // namespace
