// STEPSAMP through its shared library, as the sequential sampling windows call it.
// Reference values: tools/oracles/sequential_plans.R (plans 1 to 5).
//
// Expected values were worked out independently in R from the method's formulas, with
// each named value rounded to 32 bits where the engine stores it (writeBin/readBin with
// size 4), so the printed digits of the reports can be compared whole.
#include "STEPSAMP.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iostream>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "uniform_rng.h"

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

// Wald's test with alpha the risk of deciding for H(2) under H(1) and beta that of
// deciding for H(1) under H(2): the lower line at ln(beta/(1 - alpha)), the upper at
// ln((1 - beta)/alpha) of the log likelihood ratio; the expected sample sizes are Wald's
// approximation through the operating characteristic, found in R by a root search of
// E exp(h z) = 1 (tools/oracles/sequential_plans.R).
const std::vector<SprtCase> kSprt = {
    {"means_alpha_beta_005", 1, 0.05f, 0.05f, 10, 12, 4, 0, 11, -5.88887796, 5.88887796,
     {-5.88887796, 104.111122, 544.111122, 1094.11112, 3294.11112},
     {5.88887796, 115.888878, 555.888878, 1105.88888, 3305.88888},
     {{10, 5.29999016}, {12, 5.29999016}, {11, 8.6697209}}},
    {"means_beta_010", 1, 0.05f, 0.10f, 10, 12, 4, 0, 11, -4.5025836, 5.78074352,
     {-4.5025836, 105.497416, 545.497416, 1095.49742, 3295.49742},
     {5.78074352, 115.780744, 555.780744, 1105.78074, 3305.78074},
     {{10, 3.98841724}, {12, 4.7524108}, {11, 6.50707023}}},
    {"means_5_8", 1, 0.10f, 0.20f, 5, 8, 9, 0, 6.5, -4.51223219, 6.23832463,
     {-4.51223219, 60.4877678, 320.487768, 645.487768, 1945.48777},
     {6.23832463, 71.2383246, 331.238325, 656.238325, 1956.23832},
     {{5, 2.29145101}, {8, 2.72547551}, {6.5, 3.12764102}}},
    {"code_0_runs_means", 0, 0.10f, 0.20f, 5, 8, 9, 0, 6.5, -4.51223219, 6.23832463,
     {-4.51223219, 60.4877678, 320.487768, 645.487768, 1945.48777},
     {6.23832463, 71.2383246, 331.238325, 656.238325, 1956.23832},
     {{5, 2.29145101}, {8, 2.72547551}, {6.5, 3.12764102}}},
    {"code_7_runs_means", 7, 0.10f, 0.20f, 5, 8, 9, 0, 6.5, -4.51223219, 6.23832463,
     {-4.51223219, 60.4877678, 320.487768, 645.487768, 1945.48777},
     {6.23832463, 71.2383246, 331.238325, 656.238325, 1956.23832},
     {{5, 2.29145101}, {8, 2.72547551}, {6.5, 3.12764102}}},
    {"variances", 2, 0.05f, 0.05f, 4, 9, 0, 0, 5.83869756, -42.3999213, 42.3999213,
     {-42.3999213, 15.9870543, 249.534957, 541.469834, 1709.20935},
     {42.3999213, 100.786897, 334.334799, 626.269677, 1794.00919},
     {{4, 20.7537825}, {9, 12.0709517}, {5.83869756, 26.3674509}}},
    {"proportions_02_04", 3, 0.05f, 0.05f, 0.2f, 0.4f, 0, 0, 0.293304947, -3.00198936, 3.00198936,
     {-3.00198936, -0.0689398837, 11.663258, 26.3285054, 84.9894949},
     {3.00198936, 5.93503883, 17.6672367, 32.3324841, 90.9934736},
     {{0, 10.2350451}, {0.2, 28.9565612}, {0.3, 43.1550143}, {0.4, 25.3225464}, {1, 4.24792751}}},
    {"proportions_01_03", 3, 0.10f, 0.05f, 0.1f, 0.3f, 0, 0, 0.186168942, -2.14113235, 1.66771408,
     {-2.14113235, -0.279442929, 7.16731474, 16.4757618, 53.7095502},
     {1.66771408, 3.5294035, 10.9761612, 20.2846083, 57.5183966},
     {{0, 11.501018}, {0.1, 20.4278673}, {0.2, 22.6018365}, {0.3, 12.9777566}, {1, 2.04921411}}},
    {"negative_binomial_2_4", 4, 0.05f, 0.05f, 2, 4, 0, 1.5f, 2.811295, -12.2093791, 12.2093791,
     {-12.2093791, 15.9035709, 128.355371, 268.920121, 831.179122},
     {12.2093791, 40.3223292, 152.774129, 293.33888, 855.59788},
     {{0, 4.34297329}, {2, 13.5443225}, {3, 17.3617329}, {4, 9.24404393}, {8, 2.35207712}}},
    {"negative_binomial_1_3", 4, 0.10f, 0.10f, 1, 3, 0, 2, 1.73813274, -3.73813274, 3.73813274,
     {-3.73813274, 13.6431947, 83.1685044, 170.075141, 517.70169},
     {3.73813274, 21.1194602, 90.6447698, 177.551407, 525.177955},
     {{0, 2.1506601}, {1, 4.05144769}, {2, 3.91065834}, {3, 2.36990553}, {6, 0.865689334}}},
    // The risks unequal, both ways round, in every plan: alpha = beta gives the two lines
    // the same distance from the slope, so a line built from the other risk would pass
    // the cases above. Here the lower line comes from beta / (1 - alpha) alone and the
    // upper from (1 - beta) / alpha alone, and the expected sizes follow them.
    {"means_alpha_010_beta_005", 1, 0.10f, 0.05f, 10, 12, 4, 0, 11, -5.78074352, 4.5025836,
     {-5.78074352, 104.219256, 544.219256, 1094.21926, 3294.21926},
     {4.5025836, 114.502584, 554.502584, 1104.50258, 3304.50258},
     {{10, 4.7524108}, {12, 3.98841724}, {11, 6.50707023}}},
    {"variances_alpha_010_beta_005", 2, 0.10f, 0.05f, 4, 9, 0, 0, 5.83869756, -41.6213533, 32.4186019,
     {-41.6213533, 16.7656223, 250.313525, 542.248402, 1709.98791},
     {32.4186019, 90.8055775, 324.35348, 616.288358, 1784.02787},
     {{4, 18.6095629}, {9, 9.08378893}, {5.83869756, 19.7901244}}},
    {"variances_alpha_005_beta_010", 2, 0.05f, 0.10f, 2.5f, 6, 0, 0, 3.75200887, -19.2967868, 24.7746151,
     {-19.2967868, 18.2233019, 168.303657, 355.904101, 1106.30588},
     {24.7746151, 62.2947038, 212.375059, 399.975503, 1150.37728},
     {{2.5, 13.6526323}, {6, 9.06030039}, {3.75200887, 16.9798639}}},
    {"proportions_alpha_005_beta_010", 3, 0.05f, 0.10f, 0.2f, 0.4f, 0, 0, 0.293304947, -2.2952943, 2.94686537,
     {-2.2952943, 0.637755169, 12.3699531, 27.0352004, 85.6961899},
     {2.94686537, 5.87991484, 17.6121127, 32.2773601, 90.9383496},
     {{0, 7.82562424}, {0.2, 21.7907665}, {0.3, 32.641266}, {0.4, 22.7062956}, {1, 4.169925}}},
    {"negative_binomial_alpha_010_beta_005", 4, 0.10f, 0.05f, 2, 4, 0, 1.5f, 2.811295, -11.9851846, 9.33518244,
     {-11.9851846, 16.1277655, 128.579566, 269.144316, 831.403317},
     {9.33518244, 37.4481325, 149.899933, 290.464683, 852.723684},
     {{0, 4.2632255}, {2, 12.144963}, {3, 12.8517928}, {4, 6.95644767}, {8, 1.79812536}}},
    {"negative_binomial_alpha_005_beta_010", 4, 0.05f, 0.10f, 1, 3, 0, 2, 1.73813274, -3.83011717, 4.91738233,
     {-3.83011717, 13.5512102, 83.0765199, 169.983157, 517.609705},
     {4.91738233, 22.2987097, 91.8240194, 178.730657, 526.357205},
     {{0, 2.20358151}, {1, 4.59638491}, {2, 5.36527087}, {3, 3.20369068}, {6, 1.14193869}}},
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
    case 3:
    case 4: got = {{c.X5, c.XN5}, {c.X0, c.XN1}, {c.X3, c.XN3}, {c.X1, c.XN2}, {c.X4, c.XN4}}; break;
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
  // The coefficient of the accumulated total in the log likelihood ratio: 1/4 - 1/9,
  // ln(0.3 (0.9) / (0.1 (0.7))), ln(p2 (1 + p1) / (p1 (1 + p2))) = ln(14/11).
  EXPECT_NEAR(sprt(2, 0.05f, 0.05f, 4, 9).run().Z, 5.0 / 36.0, 1e-7);
  EXPECT_NEAR(sprt(3, 0.10f, 0.05f, 0.1f, 0.3f).run().Z, 1.3499267, 1e-6);
  EXPECT_NEAR(sprt(4, 0.05f, 0.05f, 2, 4, 0, 1.5f).run().Z, 0.24116206, 1e-7);
}

TEST(STEPSAMP, CodesOtherThanTwoToSixRunTheMeansPlan) {
  for (std::int32_t code : {0, 7, -3, 1000}) {
    Call c = sprt(code, 0.10f, 0.20f, 5, 8, 9);
    c.run();
    EXPECT_TRUE(vdtest::hasLine(c.lines, "  RAW DATA INPUT :")) << code;
    EXPECT_TRUE(vdtest::hasLine(c.lines, "  * MEANS FROM A NORMAL DISTRIBUTION")) << code;
    EXPECT_NEAR(c.H0, -4.51223219, 1e-5) << code;
  }
}

TEST(STEPSAMP, EqualCriticalValuesGiveInfiniteInterceptsAndTheRunCompletes) {
  Call c = sprt(1, 0.05f, 0.05f, 10, 10, 4);
  c.run();
  EXPECT_EQ(c.H0, kInf);
  EXPECT_EQ(c.H1, kInf);
  EXPECT_EQ(c.B, 10.0f);
  EXPECT_EQ(c.Y[0], kInf);
  EXPECT_EQ(c.XN1, -kInf);
  EXPECT_EQ(c.XN3, -kInf);
  const std::string inf15 = "Inf" + std::string(12, ' ');
  EXPECT_TRUE(vdtest::hasLine(c.lines, "     Lower Sequential Line:  Y =" + inf15 + " + " + rj("10.00000", 15) + " N"));
  EXPECT_TRUE(vdtest::hasLine(c.lines, "   When Parameter =" + rj("10.0000", 12) + ", n will average-Inf" + std::string(8, ' ')));
  EXPECT_EQ(c.lines.back(), kRule);
  EXPECT_EQ(c.notices, 0u);
}

// The windows refuse a proportion of 1; the engine, which checks nothing, still ends its
// run and closes the report.
TEST(STEPSAMP, ProportionOfOneGivesUndefinedLinesAndTheRunCompletes) {
  Call c = sprt(3, 0.10f, 0.05f, 0.1f, 1.0f);
  c.run();
  EXPECT_TRUE(std::isnan(c.B));  // ln(inf) / ln(inf)
  EXPECT_TRUE(std::isnan(c.XN5));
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
  append(want, lineGroup("-4.51223", "6.50000", "6.23832"));
  append(want, pointGroup({{"-4.51223", "6.23832"},
                           {"60.48777", "71.23833"},
                           {"320.48776", "331.23831"},
                           {"645.48779", "656.23834"},
                           {"1945.48779", "1956.23828"}}));
  append(want, expectedGroup({{"5.0000", "2.3"}, {"8.0000", "2.7"}, {"6.5000", "3.1"}}));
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
  append(want, expectedGroup({{"4.0000", "20.8"}, {"9.0000", "12.1"}, {"5.8387", "26.4"}}));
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
                   {{"0.0000", "11.5"}, {"0.1000", "20.4"}, {"0.2000", "22.6"}, {"0.3000", "13.0"}, {"1.0000", "2.0"}}));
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
  // From no larvae at all, through both critical values and their midpoint, to twice the
  // upper one.
  append(want, expectedGroup(
                   {{"0.0000", "2.2"}, {"1.0000", "4.1"}, {"2.0000", "3.9"}, {"3.0000", "2.4"}, {"6.0000", "0.9"}}));
  want.push_back(kRule);
  EXPECT_EQ(c.lines, want);
  EXPECT_EQ(c.X0, 1.0f);
  EXPECT_EQ(c.X1, 3.0f);
}

// ---------------------------------------------------------------------------------------
// Plans 1 to 4 in use: sequences drawn at each critical value and decided by the lines the
// engine returned. Wald's test keeps each realised risk within the one chosen (up to
// simulation error), and the average number of samples is close to Wald's approximation,
// which the engine reports; the approximation ignores the overshoot of the last sample
// past a line, so the realised average is a little above it, never far below.

// Draws of one observation of each plan from the generator the bootstrap engines use.
class Draws {
 public:
  explicit Draws(std::int32_t seed) : rng_(seed) {}
  // Uniform on (0, 1): never 0, so that its logarithm exists.
  double uniform() { return (static_cast<double>(rng_.next32() >> 8) + 0.5) / 16777216.0; }
  double normal(double mean, double variance) {  // Box and Muller
    const double r = std::sqrt(-2.0 * std::log(uniform()));
    return mean + std::sqrt(variance) * r * std::cos(6.283185307179586 * uniform());
  }
  double bernoulli(double p) { return uniform() < p ? 1.0 : 0.0; }
  // Negative binomial count of mean m and exponent k, by the inverse of its distribution.
  double negativeBinomial(double m, double k) {
    const double u = uniform();
    const double r = m / (k + m);
    double p = std::pow(k / (k + m), k), sum = p;
    int x = 0;
    while (sum < u && x < 100000) {
      p *= (k + x) / (x + 1.0) * r;
      ++x;
      sum += p;
    }
    return x;
  }

 private:
  vd::UniformRng rng_;
};

struct Outcome {
  double upperShare;  // share of sequences that decided for H(2)
  double meanSize;    // average number of samples before the decision
};

// Runs `runs` sequences of draw() against the engine's lines.
template <class Draw>
Outcome decide(const Call& lines, int runs, Draw draw) {
  int upper = 0;
  double samples = 0;
  for (int i = 0; i < runs; ++i) {
    double y = 0;
    for (int n = 1; n <= 100000; ++n) {
      y += draw();
      if (y >= lines.H1 + static_cast<double>(lines.B) * n) {
        ++upper;
        samples += n;
        break;
      }
      if (y <= lines.H0 + static_cast<double>(lines.B) * n) {
        samples += n;
        break;
      }
    }
  }
  return {static_cast<double>(upper) / runs, samples / runs};
}

struct SimulationCase {
  const char* name;
  std::int32_t itype;
  float al, be, x0, x1, ss, xk;
};

void PrintTo(const SimulationCase& c, std::ostream* os) { *os << c.name; }

// The sample files' plans, and one with the risks far apart.
const SimulationCase kSimulations[] = {
    {"means_aphids", 1, 0.05f, 0.10f, 8, 12, 36, 0},
    {"means_unequal_risks", 1, 0.01f, 0.20f, 10, 12, 4, 0},
    {"variances_trout", 2, 0.05f, 0.05f, 2.5f, 6, 0, 0},
    {"proportions_seedlings", 3, 0.05f, 0.10f, 0.1f, 0.3f, 0, 0},
    {"negative_binomial_budworm", 4, 0.10f, 0.10f, 5, 10, 0, 2.2f},
};

class StepsampSimulation : public ::testing::TestWithParam<SimulationCase> {};

TEST_P(StepsampSimulation, RealisedRisksStayWithinTheChosenOnesAndSizesFollowWald) {
  const SimulationCase& t = GetParam();
  Call c = sprt(t.itype, t.al, t.be, t.x0, t.x1, t.ss, t.xk);
  c.run();
  const int runs = 20000;
  // The parameter value to the drawer of one observation.
  const auto drawerAt = [&](Draws& d, double theta) {
    return [&d, theta, t]() {
      switch (t.itype) {
        case 2: {
          const double x = d.normal(0.0, theta);
          return x * x;
        }
        case 3: return d.bernoulli(theta);
        case 4: return d.negativeBinomial(theta, t.xk);
        default: return d.normal(theta, t.ss);
      }
    };
  };
  Draws atLower(20240611), atUpper(20240612);
  const Outcome lower = decide(c, runs, drawerAt(atLower, t.x0));
  const Outcome upper = decide(c, runs, drawerAt(atUpper, t.x1));
  const auto margin = [runs](double p) { return 3.0 * std::sqrt(p * (1.0 - p) / runs); };
  // alpha: deciding for H(2) when H(1) holds; beta: deciding for H(1) when H(2) holds.
  EXPECT_LE(lower.upperShare, t.al + margin(t.al)) << "realised alpha";
  EXPECT_LE(1.0 - upper.upperShare, t.be + margin(t.be)) << "realised beta";
  // The expected sample sizes the engine gives at the two critical values: the realised
  // average lies above them by the overshoot (Wald's identity: E S_N = E N E z, with the
  // sum S_N past its line), by up to half again and a sample with these small plans.
  const double waldLower = c.XN1, waldUpper = c.XN2;
  EXPECT_GE(lower.meanSize, 0.95 * waldLower) << "at H(1), Wald " << waldLower;
  EXPECT_LE(lower.meanSize, 1.5 * waldLower + 1.0) << "at H(1), Wald " << waldLower;
  EXPECT_GE(upper.meanSize, 0.95 * waldUpper) << "at H(2), Wald " << waldUpper;
  EXPECT_LE(upper.meanSize, 1.5 * waldUpper + 1.0) << "at H(2), Wald " << waldUpper;
  std::cout << t.name << ": alpha " << lower.upperShare << ", beta " << 1.0 - upper.upperShare << ", n "
            << lower.meanSize << " (Wald " << waldLower << "), " << upper.meanSize << " (Wald " << waldUpper
            << ")\n";
}

INSTANTIATE_TEST_SUITE_P(Plans, StepsampSimulation, ::testing::ValuesIn(kSimulations),
                         [](const auto& info) { return std::string(info.param.name); });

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
  // MT = 0, 10, 20, 31: SCT = 47, SCM = 730; both models divide by the 11 recaptures
  // obtained, not by the 10 asked for (tools/oracles/sequential_plans.R).
  expectRel(c.XN1, 100.409091, 1e-6, "XN1");
  expectRel(c.X4, 60.898654, 1e-6, "X4");
  expectRel(c.X5, 209.022891, 1e-6, "X5");
  expectRel(c.XN1C, 66.363636, 1e-6, "XN1C");
  expectRel(c.X4C, 40.249903, 1e-6, "X4C");
  expectRel(c.X5C, 138.150032, 1e-6, "X5C");
  expectRel(c.Z, 72.546759, 1e-6, "Z");  // (sqrt(4 R - 1) + 1.96)^2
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
  append(want, estimates({"100.", "61.", "209.", "66.", "40.", "138."}));
  want.push_back(kRule);
  EXPECT_EQ(c.lines, want);
}

// Short of the recaptures asked for, the series gives no estimate: the report says so,
// lists the samples and ends; the estimates return 0.
TEST(STEPSAMP, SchnabelNeverReachingTheRecapturesReport) {
  Call c = schnabel(50, {10, 12, 15, 10}, {0, 2, 4, 5});
  c.run();
  EXPECT_EQ(c.J, 100);
  EXPECT_EQ(c.ISRT, 11);
  for (float v : {c.XN1, c.X4, c.X5, c.XN1C, c.X4C, c.X5C}) EXPECT_EQ(v, 0.0f);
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
  want.push_back(kRule);
  EXPECT_EQ(c.lines, want);
}

TEST(STEPSAMP, SchnabelFromThreeSamples) {
  Call c = schnabel(5, {20, 20, 20}, {0, 3, 4});
  c.run();
  EXPECT_EQ(c.J, 3);
  EXPECT_EQ(c.ISRT, 7);
  expectRel(c.XN1, 257.142857, 1e-6, "XN1");
  expectRel(c.X5, 687.502939, 1e-6, "X5");
  expectRel(c.XN1C, 162.857143, 1e-6, "XN1C");
}

TEST(STEPSAMP, SchnabelSeriesEndsAtTheSampleThatReachesTheRecapturesExactly) {
  Call c = schnabel(6, {10, 10, 10, 10}, {0, 2, 4, 1});
  c.run();
  EXPECT_EQ(c.J, 3);
  EXPECT_EQ(c.ISRT, 6);
}

TEST(STEPSAMP, SchnabelTakesTheWholePartOfTheUnmarkedCatch) {
  // UT = 10.7 adds 10 to the marked animals at large, -2.7 adds -2: SCM = 10 * 10 + 10 * 8,
  // over the 22.7 recaptures obtained.
  Call c = schnabel(20, {10.7f, 10, 10}, {0, 12.7f, 10});
  c.run();
  EXPECT_EQ(c.J, 3);
  EXPECT_NEAR(c.UT[0], 10.7f, 1e-6);
  EXPECT_NEAR(c.UT[1], -2.7f, 1e-6);
  expectRel(c.XN1C, (10.0 * 10 + 10.0 * 8) / 22.7, 1e-6, "XN1C");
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
