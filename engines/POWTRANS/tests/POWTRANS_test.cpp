// POWTRANS through its shared library. Expected values from R: the maximum of the Box-Cox
// log-likelihood by optimize(), the likelihood interval from the parabola through the
// log-likelihood at the estimate and at +-1 worked by hand, and MASS::boxcox for the
// table (its log-likelihood times (n - 1)/n differs from ours by one constant).
// The R script tools/oracles/transformation_engines.R recomputes these values.
#include "POWTRANS.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// What one engine run gave back. The scalars start at -9, a value none of the tests expects, so an
// output left unset shows up. y is the array the engine worked on, which lets a test see whether
// the constant was written back.
struct Out {
  double lam0 = -9, l1 = -9, l2 = -9, l0 = -9;
  std::array<float, 20> x{}, yy{};
  std::array<float, 9000> y{};
  std::vector<std::string> lines;
};

// Runs the engine once on copies of the inputs. An empty freq selects individual values; otherwise
// freq needs one entry per value, since missing ones count as weight 0. At most 9000 values fit,
// and the length is not checked.
Out runPOWTRANS(const std::vector<float>& values, const std::vector<float>& freq, std::int32_t ikon = 2,
                float konst = 0.0f, const std::string& title = "Box-Cox") {
  Out o;
  std::array<float, 9000> f{};
  for (std::size_t i = 0; i < values.size(); ++i) o.y[i] = values[i];
  for (std::size_t i = 0; i < freq.size(); ++i) f[i] = freq[i];
  std::int32_t if8 = freq.empty() ? 1 : 2;
  std::int32_t n = static_cast<std::int32_t>(values.size());
  vdtest::Report report;
  POWTRANS(report.filez(), &if8, &n, o.y.data(), f.data(), &ikon, &konst, &o.lam0, &o.l1, &o.l2, &o.l0, o.x.data(),
           o.yy.data(), title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  // The report is read only after the engine has returned, while the report object still exists.
  o.lines = report.lines();
  return o;
}

// Eight positive values, hence the factor 7/8 in the table test below.
const std::vector<float> kSample = {0.8f, 1.5f, 2.1f, 3.9f, 5.2f, 7.7f, 12.0f, 20.5f};

TEST(POWTRANS, EstimateLimitsAndMaximum) {
  const Out o = runPOWTRANS(kSample, {});
  EXPECT_NEAR(o.lam0, 0.040741, 5e-4);  // the search stops within 0.001
  EXPECT_NEAR(o.l1, -0.768717, 2e-3);
  EXPECT_NEAR(o.l2, 0.860904, 2e-3);
  // The curve is flat at its maximum, so the value can be held tighter than the power. Limits
  // about 0.815 either side of the estimate imply a curvature near 5.8, and an error of 5e-4 in
  // the power then costs under 1e-6 here.
  EXPECT_NEAR(o.l0, -10.646576, 1e-4);
}

TEST(POWTRANS, TableDiffersFromMassBoxcoxByOneConstant) {
  const Out o = runPOWTRANS(kSample, {});
  // (7/8) * MASS::boxcox(y ~ 1, lambda = seq(-4, 5.5, 0.5))$y
  const double mass[20] = {-36.175265985, -31.279243256, -26.521179389, -21.953712345, -17.662380378,
                           -13.788545953, -10.560665769, -8.312808690,  -7.417095440,  -8.059359462,
                           -10.062167143, -13.042127418, -16.658147552, -20.685533954, -24.988466781,
                           -29.484369851, -34.121249630, -38.865038300, -43.692550409, -48.587445708};
  // Taken from the first row, about -3.2347, so that row agrees by construction and the other 19
  // carry the test.
  const double shift = o.yy[0] - mass[0];
  for (int i = 0; i < 20; ++i) {
    // Multiples of 0.5 are exact in 32 bits, so equality is fair.
    EXPECT_EQ(o.x[i], static_cast<float>(-4.0 + 0.5 * i));
    EXPECT_NEAR(o.yy[i] - mass[i], shift, 1e-4) << i;
  }
  // These pin the level that the shift leaves open. Row 8 is power 0, which takes the logarithm
  // branch: -7.417095 - 3.234705 = -10.651800.
  EXPECT_NEAR(o.yy[0], -39.409971, 1e-4);
  EXPECT_NEAR(o.yy[8], -10.651800, 1e-4);
  EXPECT_NEAR(o.yy[9], -11.294064, 1e-4);
}

TEST(POWTRANS, FrequenciesWeighTheClassValues) {
  const Out freq = runPOWTRANS({1, 2, 3, 5}, {3, 4, 2, 1});
  // The same ten observations written out singly. The total weight, 10, must act as the sample
  // size, not the 4 classes.
  const Out raw = runPOWTRANS({1, 1, 1, 2, 2, 2, 2, 3, 3, 5}, {});
  EXPECT_NEAR(freq.lam0, -0.134556, 5e-4);
  EXPECT_NEAR(freq.l1, -1.507437, 2e-3);
  EXPECT_NEAR(freq.l2, 1.142043, 2e-3);
  EXPECT_NEAR(freq.l0, -0.308353, 1e-4);
  // Both runs follow the same search, so they agree far more closely than either needs to agree
  // with R.
  EXPECT_NEAR(raw.lam0, freq.lam0, 1e-6);
  EXPECT_NEAR(raw.l0, freq.l0, 1e-6);
}

TEST(POWTRANS, ConstantIsWrittenBackUnlessIkonIsTwo) {
  std::vector<float> shifted = kSample;
  // The first value becomes 0.3 and the engine's 0.5 brings it back to 0.8, up to rounding, hence
  // the float comparison below.
  for (float& v : shifted) v -= 0.5f;
  const Out added = runPOWTRANS(shifted, {}, 1, 0.5f);
  for (std::size_t i = 0; i < kSample.size(); ++i) EXPECT_FLOAT_EQ(added.y[i], kSample[i]);
  EXPECT_NEAR(added.lam0, 0.040741, 5e-4);
  // The constant 100 must be ignored when ikon is 2, so the values come back bit for bit.
  const Out kept = runPOWTRANS(kSample, {}, 2, 100.0f);
  for (std::size_t i = 0; i < kSample.size(); ++i) EXPECT_EQ(kept.y[i], kSample[i]);
  EXPECT_NEAR(kept.lam0, 0.040741, 5e-4);
}

// Logarithms of -1 and 0 have no finite value. Should the estimate turn NaN, the tolerance test
// can never succeed and only the limit on tries ends the search. The test asks for a report and no
// notice, not for particular numbers.
TEST(POWTRANS, NonPositiveValuesEndTheSearchQuietly) {
  vdtest::NoticeRecorder notices;
  const Out o = runPOWTRANS({-1.0f, 2.0f, 3.0f, 0.0f}, {});
  EXPECT_FALSE(o.lines.empty());
  EXPECT_TRUE(notices.notices().empty());
}

TEST(POWTRANS, WholeReport) {
  const Out o = runPOWTRANS({1, 2, 3, 5}, {3, 4, 2, 1}, 2, 0.0f, "Seed counts");
  const std::string rule = "  " + std::string(75, '=');
  std::vector<std::string> expected = {
      rule,
      "",
      "   Box-Cox Transformation  (Program POWTRANS, Version 7.1)",
      "",
      rule,
      " ** " + padded("Seed counts", 72) + " **",
      "",
  };
  // The estimate line is checked by value above; here its layout.
  ASSERT_GE(o.lines.size(), 40u);
  // The length check above must come first, as the indexing here and below has no bounds check.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(o.lines[i], expected[i]) << i;
  EXPECT_EQ(o.lines[7].substr(0, 37), " * Box-Cox Transformation: LAMBDA   =");
  // A label of 37 columns, then one F12.5 field.
  EXPECT_EQ(o.lines[7].size(), 37u + 12u);
  EXPECT_EQ(o.lines[8].substr(0, 37), "    95% Confidence Limits of lambda =");
  EXPECT_EQ(o.lines[9].substr(0, 37), "    Likelihood Function Value       =");
  EXPECT_EQ(o.lines[9].size(), 37u + 19u);
  EXPECT_EQ(o.lines[10], rule);
  EXPECT_EQ(o.lines[11], "   Box-Cox Transformation Function");
  EXPECT_EQ(o.lines[12], "     Lambda     Likelihood Function Value");
  for (int i = 0; i < 20; ++i) {
    // The power is compared as text in its 7 columns; the log-likelihood beside it is checked only
    // through the line length, 3 + 7 + 5 + 9 = 24.
    char lambda[16];
    std::snprintf(lambda, sizeof lambda, "%.3f", -4.0 + 0.5 * i);
    EXPECT_EQ(o.lines[13 + i].substr(0, 10), "   " + rj(lambda, 7)) << i;
    EXPECT_EQ(o.lines[13 + i].size(), 3u + 7u + 5u + 9u) << i;
  }
  const std::vector<std::string> tail = {
      rule,
      "     * RAW DATA AS INPUT *",
      "      Measurement     Frequency ",
      "     " + rj("1.00", 10) + rj("3.0", 13),
      "     " + rj("2.00", 10) + rj("4.0", 13),
      "     " + rj("3.00", 10) + rj("2.0", 13),
      "     " + rj("5.00", 10) + rj("1.0", 13),
  };
  // 33 lines come before the tail: 13 up to the table headings and 20 table rows.
  ASSERT_EQ(o.lines.size(), 33u + tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(o.lines[33 + i], tail[i]) << i;

  // Individual values use another layout: a running number and three decimals. Counting from the
  // end keeps these checks independent of the lines above the listing.
  const Out raw = runPOWTRANS({1.25f, 2.5f, 4.0f}, {});
  const std::size_t last = raw.lines.size();
  EXPECT_EQ(raw.lines[last - 4], "     Observation #     Measurement");
  EXPECT_EQ(raw.lines[last - 3], std::string(15, ' ') + rj("1", 4) + rj("1.250", 23));
  EXPECT_EQ(raw.lines[last - 1], std::string(15, ' ') + rj("3", 4) + rj("4.000", 23));
}

}  // namespace
