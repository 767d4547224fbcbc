// FREQAVG through its shared library, as the means window calls it.
//
// Expected values computed in R from the definitions (weighted mean and variance, the
// grouped median, Sokal and Rohlf's standard errors and G1, G2, ks.test's statistic for
// raw data, Stephens' critical value, pnorm for the class probabilities; t from the
// engines' table). F3 and F4 go through 32-bit transformations, so they are compared at
// a relative 1e-4; F1 and F2 are exact in 32 bits.
// The R script tools/oracles/outside_engines.R recomputes these values.
#include "FREQAVG.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "stand_in_report.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// Prefills every output a Call checks. FREQAVG sets unused UPPER and EXPECT entries to 0 and
// undefined statistics to NaN, so an argument it failed to write would still show -123 and could
// pass for neither.
constexpr float kUntouched = -123.0f;

// The 24 statistics in the order of the arguments: mean, SE, limits; median, SE, limits;
// CV, SE, limits; G1, SE, limits; G2, SE, limits; DMAX, critical value; s, s^2.
using Stats = std::array<double, 24>;

// One run of the engine: the constructor fills the arguments and calls FREQAVG, and a test then
// reads the public fields. The arrays have the full lengths given in FREQAVG.h because the engine
// writes all 60 entries of UPPER and EXPECT, whatever the number of classes.
struct Call {
  vdtest::Report report;
  std::array<float, 5000> raw{};
  std::array<float, 60> cls{}, frq{}, upper{}, expected{};
  // Indexed like Stats, so s is st[22] and s^2 is st[23], although in the argument list these two
  // come after UPPER and EXPECT.
  std::array<float, 24> st{};

  // The parameter dcode selects which data are analysed; the other set may be empty, or filled to
  // show that it is ignored. Since -1 stands for the size of the vector, a test of negative counts
  // has to use another negative number.
  Call(std::int32_t tcode, std::int32_t dcode, std::int32_t lcl, const std::vector<float>& rawData,
       const std::vector<float>& classes, const std::vector<float>& freqs, std::int32_t n = -1, std::int32_t k = -1,
       const std::string& title = "Shell lengths, 2003") {
    st.fill(kUntouched);
    upper.fill(kUntouched);
    expected.fill(kUntouched);
    // The copies are not bounded: a test may give at most 5000 measurements and 60 classes.
    // Entries after the given ones stay 0.
    std::copy(rawData.begin(), rawData.end(), raw.begin());
    std::copy(classes.begin(), classes.end(), cls.begin());
    std::copy(freqs.begin(), freqs.end(), frq.begin());
    // -1: the count of the values given.
    if (n == -1) n = static_cast<std::int32_t>(rawData.size());
    if (k == -1) k = static_cast<std::int32_t>(classes.size());
    // Copies of the whole arrays, taken before the call, so that a write into the zero entries
    // after the data is noticed too.
    const auto rawGiven = raw;
    const auto frqGiven = frq;
    float* s = st.data();
    // The order must follow the declaration exactly: nearly all of these are float pointers, so
    // the compiler would accept two that were exchanged. The title is passed with its length, as
    // FMT and lenFMT.
    FREQAVG(report.filez(), &tcode, &dcode, &n, raw.data(), cls.data(), frq.data(), &k, &lcl, s, s + 1, s + 2, s + 3,
            s + 4, s + 5, s + 6, s + 7, s + 8, s + 9, s + 10, s + 11, s + 12, s + 13, s + 14, s + 15, s + 16, s + 17,
            s + 18, s + 19, s + 20, s + 21, upper.data(), expected.data(), s + 22, s + 23, title.data(),
            vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    // EXPECT, not ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor. CLS is left out of the comparison since a frequency distribution gets its
    // transformed class values back in it.
    EXPECT_EQ(raw, rawGiven);
    EXPECT_EQ(frq, frqGiven);  // frequencies come back as they were
  }
};

// Compares all 24 statistics within rel times the expected size. A NaN fails, since no comparison
// with it holds, and an expected value of 0 would demand exact equality. The number in the message
// is the argument's position: YBAR is the tenth argument, so index 0 prints as 10 and XCRIT, index
// 21, as 31.
void expectStats(const Call& c, const Stats& want, double rel, const std::string& what) {
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(c.st[i], want[i], rel * std::fabs(want[i])) << what << " statistic " << i + 10;
  }
}

// Twelve unordered multiples of 1/8, which a float holds exactly. Their sum is 61.75, so the mean
// is 5.1458333; in order, the two middle ones are 5 and 5.125, so the median is 5.0625.
const std::vector<float> kF1 = {4.25f, 5.125f, 3.75f, 6.0f, 5.5f, 4.875f, 5.25f, 4.375f, 7.125f, 5.0f, 4.75f, 5.75f};
// Equally spaced by 2, so the upper class limits are 11, 13, up to 25, and the first class starts
// at 9.
const std::vector<float> kF2Classes = {10, 12, 14, 16, 18, 20, 22, 24};
// 61 observations. Half is 30.5, and the cumulative frequencies 2, 7, 18, 36 first reach it in the
// class of 16, with limits 15 and 17: the median is 15 + (30.5 - 18) / 18 * 2 = 16.38889.
const std::vector<float> kF2Freqs = {2, 5, 11, 18, 14, 7, 3, 1};

// For confidence code 2, 95 %. The critical value depends on n alone: 0.895 / (3.46410 - 0.01 +
// 0.24537) = 0.24193 for n = 12.
const Stats kF1Stats = {5.145833333, 0.257387688, 4.579323033, 5.712343634, 5.0625, 0.322587628, 4.352484632, 5.772515368,
                        17.326972067, 3.641490345, 9.312051818, 25.341892315, 0.717255834, 0.637302005, -0.531856096,
                        1.966367765, 1.164870181, 1.232246474, -1.250332908, 3.580073270, 0.120164478, 0.241926188,
                        0.891617104, 0.794981061};
// For confidence code 1, 90 %. Changing the code in a test that uses this table would change the
// limits but leave the statistics and their standard errors as they are.
const Stats kF2Stats = {16.4590163934, 0.3780694204, 15.8272623920, 17.0907703949, 16.3888888889, 0.4738397494,
                        15.5971026676, 17.1806751102, 17.9404193860, 1.6757118516, 15.1403048820, 20.7405338901,
                        0.1028709570, 0.3062699096, -0.4009124173, 0.6066543313, 0.0184358174, 0.6038371537,
                        -0.9748159168, 1.0116875516, 0.0174808132, 0.1131610610, 2.9528165678, 8.7191256831};
// These add up to 61, the sample size, because the first and last classes take in the whole tails
// of the normal distribution.
const std::vector<double> kF2Expected = {1.967069, 5.396429, 11.583969, 15.986203, 14.186652, 8.095063, 2.968784, 0.815831};

TEST(FREQAVG, RawDataF1AndF3) {
  // The classes and frequencies are given on purpose although the data code is 1: they must have
  // no influence on the result.
  Call f1(0, 1, 2, kF1, {3, 4, 5}, {1, 1, 1});
  expectStats(f1, kF1Stats, 1e-6, "F1");
  // Raw data: no class table, the class arrays untouched.
  for (int k = 0; k < 60; ++k) {
    // 0 and not the prefilled -123: the engine writes all 60 entries for raw data too, from arrays
    // that start at zero.
    EXPECT_EQ(f1.upper[k], 0.0f);
    EXPECT_EQ(f1.expected[k], 0.0f);
  }
  // For raw data the engine writes nothing to CLS; only class values are replaced by their
  // transforms.
  EXPECT_EQ(f1.cls[0], 3.0f);

  // Code 5, the common logarithm, with 99 % limits. The logarithms add up to 9.62411, so the mean
  // of the ten is 0.962411; the median is halfway between log 8 and log 9, 0.928666.
  Call f3(5, 1, 3, {3, 8, 15, 4, 22, 9, 6, 41, 12, 5}, {}, {});
  const Stats f3Stats = {0.962411404, 0.110503181, 0.603276064, 1.321546744, 0.928666248, 0.138495200, 0.478556850,
                         1.378775647, 36.308977711, 9.126737959, 6.647079342, 65.970876079, 0.506119366, 0.687042919,
                         -1.263565784, 2.275804516, -0.235742157, 1.334248770, -3.672500139, 3.201015825, 0.109325219,
                         0.261613960, 0.349441742, 0.122109531};
  expectStats(f3, f3Stats, 1e-4, "F3");
}

TEST(FREQAVG, FrequencyDistributionsF2AndF4) {
  Call f2(0, 2, 1, {}, kF2Classes, kF2Freqs);
  expectStats(f2, kF2Stats, 1e-6, "F2");
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(f2.cls[k], kF2Classes[k]) << k;
    // The last limit has no neighbour above it and takes half the gap below: 24 + (24 - 22) / 2 =
    // 25.
    EXPECT_NEAR(f2.upper[k], 11.0 + 2.0 * k, 1e-6) << k;
    EXPECT_NEAR(f2.expected[k], kF2Expected[k], 1e-5 * kF2Expected[k]) << k;
  }
  for (std::size_t k = 8; k < 60; ++k) {
    EXPECT_EQ(f2.upper[k], 0.0f) << k;
    EXPECT_EQ(f2.expected[k], 0.0f) << k;
  }

  // Square roots of the counts 0 to 6, which make the class widths unequal. Of 62 observations, 31
  // are reached in the second class, from 0.5 to 1.207107 with 12 below: the median is 0.5 + 19/20
  // * 0.707107 = 1.171751.
  Call f4(2, 2, 2, {}, {0, 1, 2, 3, 4, 5, 6}, {12, 20, 15, 8, 4, 2, 1});
  const Stats f4Stats = {1.1288908967, 0.0844735639, 0.9607885045, 1.2969932888, 1.1717514421, 0.1058719119,
                         0.9610663375, 1.3824365467, 58.9202649398, 6.8873397343, 45.2144588685, 72.6260710111,
                         -0.4341082561, 0.3039021756, -1.0297565204, 0.1615400081, -0.4731512950, 0.5992880115,
                         -1.6477557976, 0.7014532076, 0.0306755517, 0.1122685295, 0.6651455072, 0.4424185458};
  expectStats(f4, f4Stats, 1e-4, "F4");
  const double classes[7] = {0, 1, 1.414214, 1.732051, 2, 2.236068, 2.449490};
  // Limits lie halfway between the transformed values, not at the transforms of 0.5, 1.5 and so
  // on: (1 + 1.414214) / 2 = 1.207107. The last is 2.449490 + (2.449490 - 2.236068) / 2 =
  // 2.556201.
  const double upper[7] = {0.5, 1.207107, 1.573132, 1.866025, 2.118034, 2.342779, 2.556201};
  const double expected[7] = {10.676613, 23.225271, 12.467716, 7.329768, 4.054055, 2.138526, 2.108050};
  for (std::size_t k = 0; k < 7; ++k) {
    // An absolute tolerance, because the first class value is 0 and a relative one would vanish
    // there.
    EXPECT_NEAR(f4.cls[k], classes[k], 1e-6) << k;  // the analysed values come back
    EXPECT_NEAR(f4.upper[k], upper[k], 1e-4 * upper[k]) << k;
    EXPECT_NEAR(f4.expected[k], expected[k], 1e-4 * expected[k]) << k;
  }
}

// Printed for raw data and for frequency distributions alike, after the verdict on normality. The
// empty first record comes from the slash that opens the format.
const std::vector<std::string> kNotes = {
    "", "     Notes: t limits for mean, median, CV; normal limits for G1, G2; no Sheppard",
    "     correction; DMAX critical value for an estimated mean and variance."};

// Records R5 to R10, from the layouts, with the printed values in argument order.
std::vector<std::string> statisticsRecords(const std::string& level, const std::vector<std::string>& v, bool reject) {
  // The indices are those of Stats, but the report prints the variance, v[23], and the standard
  // deviation, v[22], directly after the mean. The list ends with a verdict and has none of the
  // explanatory notes, so it fits only samples with all statistics defined.
  return {"",
          "     MEAN =" + rj(v[0], 16) + "    Standard error =" + rj(v[1], 14),
          "       " + level + " confidence limits =" + rj(v[2], 16) + " to" + rj(v[3], 16),
          "     VARIANCE =" + rj(v[23], 16) + "    Standard deviation =" + rj(v[22], 14),
          "",
          "     MEDIAN =" + rj(v[4], 16) + "    Standard error =" + rj(v[5], 14),
          "       " + level + " confidence limits =" + rj(v[6], 16) + " to" + rj(v[7], 16),
          "",
          "     COEFFICIENT OF VARIATION (%) =" + rj(v[8], 12) + "    Standard error =" + rj(v[9], 12),
          "       " + level + " confidence limits =" + rj(v[10], 16) + " to" + rj(v[11], 16),
          "",
          "     FISHER'S G1 (SKEWNESS) =" + rj(v[12], 12) + "    Standard error =" + rj(v[13], 12),
          "       " + level + " confidence limits =" + rj(v[14], 12) + " to" + rj(v[15], 12),
          "     FISHER'S G2 (KURTOSIS) =" + rj(v[16], 12) + "    Standard error =" + rj(v[17], 12),
          "       " + level + " confidence limits =" + rj(v[18], 12) + " to" + rj(v[19], 12),
          "",
          "     KOLMOGOROV-SMIRNOV TEST OF NORMALITY",
          "       DMAX =" + rj(v[20], 10) + "    Critical value at 5% =" + rj(v[21], 10),
          std::string("       >>>> ") + (reject ? "REJECT" : "ACCEPT") + " the hypothesis of a normal distribution."};
}

// Compares the whole report, so an extra, missing or displaced record fails as well as a wrong
// number.
TEST(FREQAVG, ReportOfRawData) {
  // The two -1 keep the default counts; they are spelled out only to reach the title, the last
  // parameter.
  Call f1(0, 1, 2, kF1, {}, {}, -1, -1, "Limpets, north shore");
  std::vector<std::string> expected =
      vdtest::standInHeader("MEANS FOR RAW DATA OR FREQUENCY DISTRIBUTIONS", "FREQAVG", "Limpets, north shore");
  // The sample size is printed with F10.0, which keeps the decimal point: 12 appears as "12.". The
  // two texts are filled with blanks to 22 and 40 characters before they are written.
  vdtest::append(expected, {"     Data: " + padded("raw data", 22) + "     Sample size =" + rj("12.", 10),
                            "     Transformation: " + padded("Nothing", 40)});
  // The last argument is false since DMAX, 0.12016, does not exceed the critical value 0.24193, so
  // the report accepts normality.
  vdtest::append(expected, statisticsRecords("95 %",
                                             {"5.14583", "0.25739", "4.57932", "5.71234", "5.06250", "0.32259", "4.35248",
                                              "5.77252", "17.32697", "3.64149", "9.31205", "25.34189", "0.71726", "0.63730",
                                              "-0.53186", "1.96637", "1.16487", "1.23225", "-1.25033", "3.58007", "0.12016",
                                              "0.24193", "0.89162", "0.79498"},
                                             false));
  vdtest::append(expected, kNotes);
  // For raw data the closing rule follows the notes at once, without the median line and the class
  // table.
  vdtest::append(expected, vdtest::standInRule());
  EXPECT_EQ(f1.report.lines(), expected);
}

TEST(FREQAVG, ReportOfAFrequencyDistribution) {
  Call f2(0, 2, 1, {}, kF2Classes, kF2Freqs, -1, -1, "Tarsus, 61 birds");
  std::vector<std::string> expected =
      vdtest::standInHeader("MEANS FOR RAW DATA OR FREQUENCY DISTRIBUTIONS", "FREQAVG", "Tarsus, 61 birds");
  vdtest::append(expected, {"     Data: " + padded("frequency distribution", 22) + "     Sample size =" + rj("61.", 10),
                            "     Transformation: " + padded("Nothing", 40)});
  vdtest::append(expected, statisticsRecords("90 %",
                                             {"16.45902", "0.37807", "15.82726", "17.09077", "16.38889", "0.47384", "15.59710",
                                              "17.18068", "17.94042", "1.67571", "15.14030", "20.74053", "0.10287", "0.30627",
                                              "-0.40091", "0.60665", "0.01844", "0.60384", "-0.97482", "1.01169", "0.01748",
                                              "0.11316", "2.95282", "8.71913"},
                                             false));
  vdtest::append(expected, kNotes);
  // These records appear for a frequency distribution only. The empty ones around the heading come
  // from the slashes at the start and the end of its format.
  vdtest::append(expected, {"     The median is interpolated within its class.", "",
                            "     Class   Measurement   Upper class limit   Observed   Expected", ""});
  const char* frequencies[8] = {"2.", "5.", "11.", "18.", "14.", "7.", "3.", "1."};
  // The values of kF2Expected at one decimal, as F11.1 prints them: 5.396429 becomes 5.4 and
  // 0.815831 becomes 0.8.
  const char* expectedFrequencies[8] = {"2.0", "5.4", "11.6", "16.0", "14.2", "8.1", "3.0", "0.8"};
  for (int k = 0; k < 8; ++k) {
    // Measurement and upper limit are whole numbers here, 10 + 2k and 11 + 2k, so their five
    // decimals can be written as text. Classes are numbered from 1.
    expected.push_back("     " + rj(std::to_string(k + 1), 5) + rj(std::to_string(10 + 2 * k) + ".00000", 14) +
                       rj(std::to_string(11 + 2 * k) + ".00000", 18) + rj(frequencies[k], 11) +
                       rj(expectedFrequencies[k], 11));
  }
  vdtest::append(expected, vdtest::standInRule());
  EXPECT_EQ(f2.report.lines(), expected);
}

TEST(FREQAVG, ClassesInAnyOrderAndTheReciprocal) {
  // F2's classes given from the largest: the same statistics, the table in the rows given.
  const std::vector<float> classes(kF2Classes.rbegin(), kF2Classes.rend());
  const std::vector<float> freqs(kF2Freqs.rbegin(), kF2Freqs.rend());
  // The engine sorts the classes before it computes but remembers each one's row, and uses that
  // row to put the limits and expected frequencies back where the caller had the class.
  Call reversed(0, 2, 1, {}, classes, freqs);
  expectStats(reversed, kF2Stats, 1e-6, "reversed");
  for (std::size_t k = 0; k < 8; ++k) {
    // Row 7 - k holds the class that is k-th in ascending order: the limit 11 of the class of 10
    // is found in the last row.
    EXPECT_NEAR(reversed.upper[7 - k], 11.0 + 2.0 * k, 1e-6) << k;
    EXPECT_NEAR(reversed.expected[7 - k], kF2Expected[k], 1e-5 * kF2Expected[k]) << k;
  }
  // Reciprocals turn the order round: 1, 2, 4 become 1, 0.5, 0.25, whose limits are
  // 1.25, 0.75 and 0.375 (by hand).
  Call reciprocal(9, 2, 2, {}, {1, 2, 4}, {3, 5, 2});
  // Exact comparison is possible here and for the limits below, because all these values are sums
  // of a few powers of two.
  EXPECT_EQ(reciprocal.cls[0], 1.0f);
  EXPECT_EQ(reciprocal.cls[1], 0.5f);
  EXPECT_EQ(reciprocal.cls[2], 0.25f);
  EXPECT_EQ(reciprocal.upper[0], 1.25f);
  EXPECT_EQ(reciprocal.upper[1], 0.75f);
  EXPECT_EQ(reciprocal.upper[2], 0.375f);
  // Mean (3 + 2.5 + 0.5) / 10 = 0.6; median: 5 reached in the class of 0.5 (limits 0.375
  // to 0.75, 2 below): 0.375 + 3/5 * 0.375 = 0.6.
  EXPECT_NEAR(reciprocal.st[0], 0.6, 1e-7);
  EXPECT_NEAR(reciprocal.st[4], 0.6, 1e-7);
  // The probabilities are differences between successive limits, ending at 1 for the open last
  // class, so they add up to 1 and the expected frequencies to n = 3 + 5 + 2.
  EXPECT_NEAR(reciprocal.expected[0] + reciprocal.expected[1] + reciprocal.expected[2], 10.0, 1e-5);
}

TEST(FREQAVG, CodesOutsideTheirRanges) {
  // Any confidence code but 2 and 3 is 90 %, any data code but 1 a frequency distribution.
  Call f2(0, 2, 1, {}, kF2Classes, kF2Freqs);
  for (std::int32_t lcl : {0, 7}) {
    Call c(0, 2, lcl, {}, kF2Classes, kF2Freqs);
    // Exact equality, since the inputs are the same and both codes must lead to the same 90 %
    // deviates. The label in the report is checked separately because it is looked up on its own.
    EXPECT_EQ(c.st, f2.st) << lcl;
    EXPECT_TRUE(c.report.contains("       90 % confidence limits =")) << lcl;
  }
  for (std::int32_t dcode : {0, 3}) {
    // Raw data are given as well, so a code wrongly taken for raw data would give the statistics
    // of F1 and be noticed.
    Call c(0, dcode, 1, kF1, kF2Classes, kF2Freqs);
    EXPECT_EQ(c.st, f2.st) << dcode;
  }
  // Transformation codes below 0 leave the values, 10 and above take their magnitude.
  Call none(-4, 1, 2, kF1, {}, {});
  EXPECT_EQ(none.st, Call(0, 1, 2, kF1, {}, {}).st);
  EXPECT_TRUE(none.report.contains("     Transformation: Nothing"));
  std::vector<float> negative = kF1;
  for (float& v : negative) v = -v;
  // F1 with its signs changed: code 12 must restore the magnitudes, and with them the statistics
  // of F1. Without the transformation the mean would be -5.145833.
  Call magnitude(12, 1, 2, negative, {}, {});
  expectStats(magnitude, kF1Stats, 1e-6, "absolute value");
  EXPECT_TRUE(magnitude.report.contains("     Transformation: " + padded("Absolute value", 40)));

  // The extremes of a 32-bit code take the same branches.
  const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(Call(lowest, 1, 2, kF1, {}, {}).st, none.st);
  EXPECT_EQ(Call(highest, 1, 2, negative, {}, {}).st, magnitude.st);
  for (std::int32_t lcl : {lowest, highest}) {
    Call c(0, 2, lcl, {}, kF2Classes, kF2Freqs);
    EXPECT_EQ(c.st, f2.st) << lcl;
  }
  EXPECT_EQ(Call(0, lowest, 1, kF1, kF2Classes, kF2Freqs).st, f2.st);
  // 99 % is labelled as such.
  EXPECT_TRUE(Call(0, 1, 3, kF1, {}, {}).report.contains("       99 % confidence limits ="));
}

// A negative count is no observations at all: nothing is read, no statistic, the reason
// in the report.
TEST(FREQAVG, NegativeCountsReadNothing) {
  // The values are given although the count is negative, so that reading any of them would show in
  // the results.
  Call raw(0, 1, 2, kF1, {}, {}, -7);
  // The -1 is the default for n, here 0 as there are no raw data; -3 is the number of classes
  // under test.
  Call classes(0, 2, 2, {}, kF2Classes, kF2Freqs, -1, -3);
  Call lowest(0, 2, 2, {}, kF2Classes, kF2Freqs, -1, std::numeric_limits<std::int32_t>::min());
  for (const Call* c : {&raw, &classes, &lowest}) {
    // All 24 are NaN, the critical value included: the analysis is skipped as a whole.
    for (int i = 0; i < 24; ++i) EXPECT_TRUE(std::isnan(c->st[i])) << i;
    EXPECT_TRUE(c->report.contains("     There are no observations: no statistic is defined."));
    EXPECT_TRUE(c->report.contains("Sample size =        0."));
  }
  // The class values were not touched, and no row of the class table was written.
  for (std::size_t k = 0; k < kF2Classes.size(); ++k) EXPECT_EQ(classes.cls[k], kF2Classes[k]) << k;
  // The NaN that marks undefined class limits is written per class, and with no classes all
  // entries stay 0.
  for (std::size_t k = 0; k < 60; ++k) EXPECT_EQ(classes.upper[k], 0.0f) << k;
}

TEST(FREQAVG, CountsAreHeldToTheArrays) {
  std::vector<float> many(5000);
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<float>(i % 7);
  Call full(0, 1, 2, many, {}, {}, 5000);
  // Without the limit of 5000 the engine would read past the end of RAW.
  Call beyond(0, 1, 2, many, {}, {}, 80000);
  EXPECT_EQ(beyond.st, full.st);
  EXPECT_TRUE(beyond.report.contains("Sample size =     5000."));

  std::vector<float> classes(60), freqs(60, 2.0f);
  for (std::size_t i = 0; i < 60; ++i) classes[i] = static_cast<float>(i);
  Call allClasses(0, 2, 2, {}, classes, freqs, -1, 60);
  // The same for the 60 classes, where a larger count would also make the engine write past the
  // end of CLS. With 60 frequencies of 2 the sample size stays 120.
  Call moreClasses(0, 2, 2, {}, classes, freqs, -1, 500);
  EXPECT_EQ(moreClasses.st, allClasses.st);
  EXPECT_EQ(moreClasses.upper, allClasses.upper);
  EXPECT_TRUE(moreClasses.report.contains("Sample size =      120."));
}

TEST(FREQAVG, DataWithoutStatistics) {
  // One input that leaves every statistic undefined, with the records in which the report gives
  // the reason. The number of classes is taken from the vector; n matters for raw data only.
  struct Bad {
    const char* name;
    std::int32_t tcode, dcode;
    std::vector<float> raw, classes, freqs;
    std::int32_t n;
    std::vector<std::string> reason;
  };
  // Each case has just one reason. The negative frequency leaves a total of 6, so the check of the
  // single frequencies must find it, not the check for no observations; the one class holds 9
  // observations but has no neighbour to derive its limits from.
  const Bad cases[] = {
      {"log of 0", 5, 1, {3, 0, 5}, {}, {}, 3,
       {"     Some measurements, as transformed, are not finite numbers: no statistic", "     is defined."}},
      {"reciprocal of a class of 0", 9, 2, {}, {0, 1, 2}, {1, 2, 3}, 0,
       {"     Some measurements, as transformed, are not finite numbers: no statistic", "     is defined."}},
      {"negative frequency", 0, 2, {}, {1, 2, 3}, {4, -1, 3}, 0,
       {"     A frequency is negative or not a number: no statistic is defined."}},
      {"frequencies all 0", 0, 2, {}, {1, 2, 3}, {0, 0, 0}, 0, {"     There are no observations: no statistic is defined."}},
      {"no measurements", 0, 1, {}, {}, {}, 0, {"     There are no observations: no statistic is defined."}},
      {"one class", 0, 2, {}, {4}, {9}, 0,
       {"     A frequency distribution needs at least 2 classes: no statistic is defined."}},
  };
  for (const Bad& b : cases) {
    Call c(b.tcode, b.dcode, 2, b.raw, b.classes, b.freqs, b.n);
    for (int i = 0; i < 24; ++i) EXPECT_TRUE(std::isnan(c.st[i])) << b.name << " statistic " << i + 10;
    const std::vector<std::string> lines = c.report.lines();
    // Header (9 records), the two records of data and transformation, an empty record,
    // the reason, the closing rule block.
    ASSERT_EQ(lines.size(), 12 + 1 + b.reason.size() + 3) << b.name;
    EXPECT_EQ(lines[12], "") << b.name;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 13, lines.begin() + 13 + static_cast<std::ptrdiff_t>(b.reason.size())),
              b.reason)
        << b.name;
    // Rows of given classes are NaN here, unlike the 0 of rows that hold no class.
    if (b.dcode == 2) {
      for (std::size_t k = 0; k < b.classes.size(); ++k) EXPECT_TRUE(std::isnan(c.upper[k])) << b.name;
    }
  }
}

TEST(FREQAVG, TooFewOrEqualValues) {
  // Two measurements: mean 5, s = sqrt(2), no G1 or G2.
  Call two(0, 1, 2, {4, 6}, {}, {});
  EXPECT_EQ(two.st[0], 5.0f);
  EXPECT_NEAR(two.st[22], std::sqrt(2.0), 1e-6);
  EXPECT_EQ(two.st[4], 5.0f);  // the median
  // Indices 12 to 19 are G1 and G2 with their standard errors and limits, all undefined for n = 2.
  for (int i = 12; i < 20; ++i) EXPECT_TRUE(std::isnan(two.st[i])) << i;
  EXPECT_TRUE(two.report.contains("       (G1 needs more than 2 observations and G2 more than 3: not defined here.)"));
  // DMAX needs only a spread: with p = 0.2398 and 0.7602 for the two measurements it is 0.5 -
  // 0.2398 = 0.2602.
  EXPECT_FALSE(std::isnan(two.st[20]));

  // Three: G1 (0 for 1, 2, 3, SE sqrt(6*3*2/(1*4*6)) = 1.2247449), still no G2.
  Call three(0, 1, 2, {1, 2, 3}, {}, {});
  EXPECT_NEAR(three.st[12], 0.0, 1e-7);
  EXPECT_NEAR(three.st[13], 1.2247449, 1e-6);
  EXPECT_TRUE(std::isnan(three.st[16]));

  // A single observation in a frequency distribution: a mean and a median only.
  Call one(0, 2, 2, {}, {10, 20, 30}, {0, 1, 0});
  // Classes of frequency 0 still shape the limits, 15 and 25 around the class of 20, but add
  // nothing to the mean.
  EXPECT_EQ(one.st[0], 20.0f);
  EXPECT_EQ(one.st[4], 20.0f);  // 15 + (0.5 - 0) / 1 * 10
  // Everything that rests on the variance. Index 21 is absent because the critical value needs
  // only n and is defined here.
  for (int i : {1, 2, 3, 5, 8, 9, 12, 16, 20, 22, 23}) EXPECT_TRUE(std::isnan(one.st[i])) << i;
  EXPECT_TRUE(one.report.contains("       (One observation or fewer: the variance and the statistics built on it are"));
  EXPECT_FALSE(one.report.contains(">>>>"));

  // Equal values: no spread, no G1, G2 or normality test.
  Call equal(0, 1, 2, {7, 7, 7, 7, 7}, {}, {});
  EXPECT_EQ(equal.st[0], 7.0f);
  // Exactly 0: when all values are equal the engine skips the sums of powers, so no rounding error
  // can pass for a spread.
  EXPECT_EQ(equal.st[22], 0.0f);
  EXPECT_EQ(equal.st[8], 0.0f);  // CV
  EXPECT_TRUE(std::isnan(equal.st[12]));
  EXPECT_TRUE(std::isnan(equal.st[16]));
  EXPECT_TRUE(std::isnan(equal.st[20]));
  // The critical value is returned without a DMAX to compare it with, and the report then prints
  // no verdict.
  EXPECT_FALSE(std::isnan(equal.st[21]));
  EXPECT_TRUE(equal.report.contains("       (All values are equal: G1, G2 and the test of normality are not defined.)"));
  EXPECT_FALSE(equal.report.contains(">>>>"));

  // A mean of 0: no coefficient of variation.
  Call centred(0, 1, 2, {-1, 0, 1, 2, -2}, {}, {});
  // The values add up to exactly 0 in floating point, which the engine's test for a zero mean
  // relies on.
  EXPECT_TRUE(std::isnan(centred.st[8]));
  EXPECT_TRUE(centred.report.contains("       (The mean is 0: the coefficient of variation is not defined.)"));
}

}  // namespace
