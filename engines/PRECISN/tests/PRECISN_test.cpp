// PRECISN through its shared library. Expected values from R: mean, sd(x)/sqrt(n), range,
// and Barford's relative accuracy 1/sqrt(n - 2) worked by hand.
// The R script tools/oracles/utility_engines.R recomputes these values.
#include "PRECISN.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// The tests call the engine through its exported function and compare both the returned numbers
// and the printed report with known values. A helper copies the sample into a full-size array,
// makes the call and hands back the outputs together with the report lines. The cases cover a
// hand-worked sample, equal values, very large values of either sign and the complete report text.
struct Out {
  // The outputs start at -1, which no test expects, so a result the engine failed to assign cannot
  // pass as a true 0.
  double sum = -1, zsum = -1;
  float xmin = -1, xmax = -1, range = -1, xlran = -1, xuran = -1, relacc = -1, prober = -1, xlran2 = -1,
        xuran2 = -1, range2 = -1;
  std::vector<std::string> lines;
};

Out runPRECISN(const std::vector<float>& values, const std::string& title = "Wing lengths") {
  // This is the full extent the engine's interface asks for. The copy below has no bound of its
  // own, so a test may pass at most 5000 values.
  std::array<float, 5000> aa{};
  for (std::size_t i = 0; i < values.size(); ++i) aa[i] = values[i];
  std::int32_t n = static_cast<std::int32_t>(values.size());
  Out o;
  vdtest::Report report;
  PRECISN(report.filez(), aa.data(), &n, &o.sum, &o.zsum, &o.xmin, &o.xmax, &o.range, &o.xlran, &o.xuran, &o.relacc,
          &o.prober, &o.xlran2, &o.xuran2, &o.range2, title.data(), vdtest::Report::kPathLength,
          static_cast<std::int32_t>(title.size()));
  o.lines = report.lines();
  return o;
}

TEST(PRECISN, SokalRohlfAndBarfordByHand) {
  const Out o = runPRECISN({10.1f, 10.4f, 10.2f, 10.5f, 10.3f});
  EXPECT_NEAR(o.sum, 10.3, 1e-6);
  EXPECT_NEAR(o.zsum, 0.0707107, 1e-6);
  // The extremes are picked from the data, not calculated, so they can be compared exactly.
  EXPECT_EQ(o.xmin, 10.1f);
  EXPECT_EQ(o.xmax, 10.5f);
  EXPECT_NEAR(o.range, 0.4, 1e-6);
  EXPECT_NEAR(o.xlran, 0.0133333, 1e-7);
  EXPECT_NEAR(o.xuran, 0.00133333, 1e-8);
  // For five values this is 1/sqrt(3), and multiplying it by the standard error 0.0707107 gives
  // the probable error checked next.
  EXPECT_NEAR(o.relacc, 0.577350, 1e-6);
  EXPECT_NEAR(o.prober, 0.0408248, 1e-6);
  EXPECT_NEAR(o.xlran2, 0.0298859, 1e-6);
  EXPECT_NEAR(o.xuran2, 0.111536, 1e-6);
  EXPECT_NEAR(o.range2, 0.0816497, 1e-6);
}

TEST(PRECISN, EqualValuesGiveZeros) {
  const Out o = runPRECISN({7.5f, 7.5f, 7.5f, 7.5f});
  // Exact zeros hold because 7.5 and its square have exact binary forms: the squares add up to
  // 225, and 30 * 30 / 4 is 225 too.
  EXPECT_EQ(o.zsum, 0.0);
  EXPECT_EQ(o.range, 0.0f);
  EXPECT_EQ(o.xlran, 0.0f);
  EXPECT_EQ(o.prober, 0.0f);
  EXPECT_EQ(o.range2, 0.0f);
}

TEST(PRECISN, ExtremesFoundWhateverTheirSize) {
  // The search starts from the first value, not from +-1.0E8.
  const Out high = runPRECISN({3.0e8f, 2.0e8f, 5.0e8f});
  // A minimum search begun at 1.0e8 would stay there, since all three values are larger.
  EXPECT_EQ(high.xmin, 2.0e8f);
  EXPECT_EQ(high.xmax, 5.0e8f);
  const Out low = runPRECISN({-3.0e8f, -2.0e8f, -5.0e8f});
  EXPECT_EQ(low.xmin, -5.0e8f);
  // The mirror case: a maximum search begun at -1.0e8 would never move down to these values.
  EXPECT_EQ(low.xmax, -2.0e8f);
}

TEST(PRECISN, WholeReport) {
  vdtest::NoticeRecorder notices;
  const Out o = runPRECISN({10.1f, 10.4f, 10.2f, 10.5f, 10.3f}, "Tarsus, 1997");
  const std::string rule68 = "  " + std::string(68, '=');
  const std::string rule75 = "  " + std::string(75, '=');
  // Lines are compared in order and blank ones count, so changing a slash in a format of the
  // engine changes this list.
  const std::vector<std::string> expected = {
      rule68,
      "",
      "   Significant Digits        (Program PRECISN, Version 7.1)",
      "",
      "   **" + padded("Tarsus, 1997", 72),
      "",
      rule75,
      "  Sample Size =" + rj("5.", 8) + "   Mean = " + rj("10.300000", 15) + "   S.E. =" + rj("0.070711", 15),
      "  Minimum value =" + rj("10.100000", 15) + "   Maximum value = " + rj("10.500000", 15),
      "",
      "  >> SOKAL AND ROHLF METHOD <<",
      "",
      "       RANGE = " + rj("0.4000", 15),
      "       Minimal level of measurement = " + rj("0.01333", 12),
      "       Maximal level of measurement = " + rj("0.00133", 12),
      "",
      "    ** RECOMMENDATION: Measure to a level of precision somewhere between",
      "               these two values.",
      "",
      rule75,
      "",
      "  >> BARFORD METHOD <<",
      "",
      "       Relative Accuracy of S.E. = " + rj("0.577350", 16),
      "       Probable Error = " + rj("0.040825", 16),
      "       Lower probable range for S.E. = " + rj("0.029886", 14),
      // 0.1115354 from the 32-bit values of the data (0.1115355 from the decimals).
      "       Upper probable range for S.E. = " + rj("0.111535", 14),
      "",
      "    ** RECOMMENDATION: Precision of measurements should be ",
      "                 approximately " + rj("0.081650", 14),
      "",
      rule75,
  };
  EXPECT_EQ(o.lines, expected);
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
