// CLUSTNET through its shared library, as the adaptive sampling window calls it.
//
// Expected values worked out in R from w = organisms / units per network:
// mean = sum(w) / n, SS = sum over the networks of (w - mean)^2, S2 = SS / (n (n - 1))
// (Eq. 8.37) or SS (N - n) / (n N (n - 1)) (Eq. 8.38), limits mean -+ t SE with the
// tabled t (3 decimals) for n - 1 degrees of freedom.
// The R script tools/oracles/population_engines.R recomputes these values.
#include "CLUSTNET.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine_harness.h"

namespace {

struct Sample {
  static constexpr std::int32_t kListed = std::numeric_limits<std::int32_t>::min();
  std::int32_t k = 1, nsu = 100, nx = 0, nnet = kListed, lcl = 2;  // nnet: the networks listed
  std::vector<std::pair<std::int32_t, float>> networks;  // units, organisms
  std::string title = "Sea urchins, reef 2";

  double xst = -1, s2 = -1, se = -1;
  float xl = -1, xu = -1;
  std::int32_t ntot = -1;
  std::vector<std::string> lines;
  std::array<std::int32_t, 500> na{};
  std::array<float, 500> xn{};

  void run() {
    for (std::size_t i = 0; i < networks.size(); ++i) {
      na[i] = networks[i].first;
      xn[i] = networks[i].second;
    }
    std::int32_t count = nnet != kListed ? nnet : static_cast<std::int32_t>(networks.size());
    vdtest::Report report;
    CLUSTNET(report.filez(), &k, &nsu, &nx, &count, na.data(), xn.data(), &lcl, &xst, &s2, &se, &xl, &xu, &ntot,
             title.data(), vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
    lines = report.lines();
  }
};

// N 100, 3 empty units, networks of 4 units with 20 organisms and 2 with 6: w = 5 and 3,
// n = 5, mean 1.6, SS 13.52 (the empty units add no term).
Sample example(std::int32_t k, std::int32_t lcl = 2) {
  Sample s;
  s.k = k;
  s.lcl = lcl;
  s.nsu = 100;
  s.nx = 3;
  s.networks = {{4, 20.0f}, {2, 6.0f}};
  return s;
}

const std::string kRule = "  " + std::string(68, '=');

std::vector<std::string> header(const std::string& title) {
  return {kRule,
          "   ADAPTIVE CLUSTER SAMPLING",
          "     (Program CLUSTNET, Version 7.1)",
          "",
          kRule,
          "",
          "   ADAPTIVE CLUSTER SAMPLING FOR MEANS",
          "",
          "   " + vdtest::padded(title, 72),
          kRule};
}

TEST(CLUSTNET, WithoutReplacementWholeReport) {
  Sample s = example(2);
  s.run();
  EXPECT_DOUBLE_EQ(s.xst, 1.6);
  EXPECT_NEAR(s.s2, 0.6422, 1e-14);
  EXPECT_NEAR(s.se, 0.801373820386, 1e-12);
  EXPECT_NEAR(s.xl, -0.624613725391, 1e-6);  // t = 2.776, 4 degrees of freedom
  EXPECT_NEAR(s.xu, 3.824613725391, 1e-6);
  EXPECT_EQ(s.ntot, 5);

  std::vector<std::string> expected = header("Sea urchins, reef 2");
  const std::vector<std::string> rest = {
      "",
      "  * Mean per sample unit =       1.600000    (Eq. 8.36)",
      "    Variance of this Mean =         0.6422000    (Eq. 8.38)",
      "    Standard error of this mean =         0.8013738    (from Eq. 8.38)",
      "",
      "  * 95 % Confidence Limits for mean =      -0.624614 to        3.824614    ",
      "",
      "",
      "    100 possible sampling units,    5 units sampled",
      "           2 networks intercepted,    3 units with no organisms.",
      "",
      kRule,
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(s.lines, expected);
}

TEST(CLUSTNET, WithReplacementVarianceRecord) {
  Sample s = example(1);
  s.run();
  EXPECT_NEAR(s.s2, 0.676, 1e-14);
  EXPECT_NEAR(s.se, 0.822192191644, 1e-12);
  EXPECT_NEAR(s.xl, -0.682405524003, 1e-6);
  EXPECT_NEAR(s.xu, 3.882405524003, 1e-6);
  const std::vector<std::string> record(s.lines.begin() + 10, s.lines.begin() + 15);
  const std::vector<std::string> expected = {
      "",
      "  * Mean per sample unit =       1.600000    (Eq. 8.36)",
      "    Variance of this Mean =         0.6760000    (Eq. 8.37) ",
      "    Standard Error of this Mean =         0.8221922    (from Eq. 8.37)",
      "",
  };
  EXPECT_EQ(record, expected);
  EXPECT_EQ(s.lines[15], "");
  EXPECT_EQ(s.lines[16], "  * 95 % Confidence Limits for mean =      -0.682406 to        3.882406    ");
  EXPECT_EQ(s.lines.size(), 23u);
}

TEST(CLUSTNET, VarianceFormulaByCode) {
  // N 400, 10 empty units, networks (3, 12), (5, 40), (2, 2): w = 4, 8, 1, n = 13, mean 1,
  // SS 58; t = 2.179 for 12 degrees of freedom at 95 %.
  struct Case {
    std::int32_t k;
    double s2, se, xl, xu;
    const char* equation;  // in the variance record; none for codes other than 1 and 2
  };
  const Case cases[] = {
      {1, 0.371794871795, 0.609749843620, -0.328644909248, 2.328644909248, "(Eq. 8.37)"},
      {2, 0.359711538462, 0.599759567211, -0.306876096954, 2.306876096954, "(Eq. 8.38)"},
      {3, 0.371794871795, 0.609749843620, -0.328644909248, 2.328644909248, nullptr},
      {0, 0.371794871795, 0.609749843620, -0.328644909248, 2.328644909248, nullptr},
  };
  for (const Case& c : cases) {
    Sample s;
    s.k = c.k;
    s.nsu = 400;
    s.nx = 10;
    s.networks = {{3, 12.0f}, {5, 40.0f}, {2, 2.0f}};
    s.run();
    EXPECT_DOUBLE_EQ(s.xst, 1.0) << c.k;
    EXPECT_NEAR(s.s2, c.s2, 1e-12) << c.k;
    EXPECT_NEAR(s.se, c.se, 1e-12) << c.k;
    EXPECT_NEAR(s.xl, c.xl, 1e-6) << c.k;
    EXPECT_NEAR(s.xu, c.xu, 1e-6) << c.k;
    EXPECT_EQ(s.ntot, 13) << c.k;
    if (c.equation) {
      EXPECT_NE(s.lines[12].find(c.equation), std::string::npos) << c.k;
      EXPECT_NE(s.lines[13].find(std::string("(from ") + (c.equation + 1)), std::string::npos) << c.k;
    } else {
      // No variance lines: the limits follow the header directly.
      EXPECT_FALSE(vdtest::hasLine(s.lines, "Mean per sample unit")) << c.k;
      EXPECT_FALSE(vdtest::hasLine(s.lines, "(Eq. 8.3")) << c.k;
      EXPECT_EQ(s.lines[11], "  * 95 % Confidence Limits for mean =      -0.328645 to        2.328645    ") << c.k;
    }
  }
}

TEST(CLUSTNET, ConfidenceLevels) {
  // 4 degrees of freedom: 2.132, 2.776, 4.604; a code outside 1..3 takes 90 %.
  struct Case {
    std::int32_t lcl;
    const char* label;
    double xl, xu;
  };
  const Case cases[] = {
      {1, "90 %", -0.152913752585, 3.352913752585},
      {2, "95 %", -0.682405524003, 3.882405524003},
      {3, "99 %", -2.185372850328, 5.385372850328},
      {0, "90 %", -0.152913752585, 3.352913752585},
      {7, "90 %", -0.152913752585, 3.352913752585},
  };
  for (const Case& c : cases) {
    Sample s = example(1, c.lcl);
    s.run();
    EXPECT_NEAR(s.xl, c.xl, 1e-6) << c.lcl;
    EXPECT_NEAR(s.xu, c.xu, 1e-6) << c.lcl;
    EXPECT_TRUE(vdtest::hasLine(s.lines, std::string("  * ") + c.label + " Confidence Limits for mean =")) << c.lcl;
  }
}

TEST(CLUSTNET, EmptyUnitsLowerTheMeanButAddNoSquares) {
  // Raising NX from 3 to 8: n = 10, mean 0.8, SS (5 - 0.8)^2 + (3 - 0.8)^2 = 22.48.
  Sample s = example(1);
  s.nx = 8;
  s.run();
  EXPECT_DOUBLE_EQ(s.xst, 0.8);
  EXPECT_NEAR(s.s2, 22.48 / 90.0, 1e-14);
  EXPECT_EQ(s.ntot, 10);
}

TEST(CLUSTNET, WholeAreaSampledGivesNoVariance) {
  // K 2 with n = N = 5.
  Sample s = example(2);
  s.nsu = 5;
  s.run();
  EXPECT_EQ(s.s2, 0.0);
  EXPECT_EQ(s.se, 0.0);
  EXPECT_FLOAT_EQ(s.xl, 1.6f);
  EXPECT_FLOAT_EQ(s.xu, 1.6f);
}

TEST(CLUSTNET, MoreUnitsThanTheAreaHoldsTakesTheRootOfTheMagnitude) {
  // N 3 but n 5 under Eq. 8.38: S2 = 13.52 (3 - 5) / (5 3 4) = -0.4506667; the standard
  // error is its magnitude's root after one notice.
  vdtest::NoticeRecorder notices;
  Sample s = example(2);
  s.nsu = 3;
  s.run();
  EXPECT_NEAR(s.s2, -0.450666666667, 1e-12);
  EXPECT_NEAR(s.se, 0.671317113343, 1e-12);
  EXPECT_NEAR(s.xl, -0.263576306639, 1e-6);
  EXPECT_NEAR(s.xu, 3.463576306639, 1e-6);
  ASSERT_EQ(notices.notices().size(), 1u);
  EXPECT_NE(notices.notices()[0].text.find("absolute value"), std::string::npos);
  EXPECT_TRUE(vdtest::hasLine(s.lines, "    Variance of this Mean =        -0.4506667    (Eq. 8.38)"));

  // The next run starts afresh: a valid one raises nothing.
  notices.clear();
  example(2).run();
  EXPECT_TRUE(notices.notices().empty());
}

TEST(CLUSTNET, NothingSampledGivesNaNLimits) {
  // n = 0: -1 degrees of freedom, so t and both limits are NaN rather than the mean.
  vdtest::NoticeRecorder notices;
  Sample s;
  s.nx = 0;
  s.run();
  EXPECT_EQ(s.ntot, 0);
  EXPECT_TRUE(std::isnan(s.xst));
  EXPECT_TRUE(std::isnan(s.xl));
  EXPECT_TRUE(std::isnan(s.xu));
  // Both limits print as NaN in their F15.6 fields (0 / 0 may carry a sign).
  ASSERT_GE(s.lines.size(), 17u);
  const std::string& limits = s.lines[16];
  ASSERT_EQ(limits.size(), 75u) << limits;
  EXPECT_EQ(limits.substr(0, 37), "  * 95 % Confidence Limits for mean =");
  EXPECT_NE(limits.substr(37, 15).find("NaN"), std::string::npos) << limits;
  EXPECT_EQ(limits.substr(52, 4), " to ");
  EXPECT_NE(limits.substr(56, 15).find("NaN"), std::string::npos) << limits;
  EXPECT_TRUE(notices.notices().empty());

  // One unit: 0 degrees of freedom keeps the table's t of 0, but S2 divides by n - 1 = 0.
  Sample one;
  one.nx = 1;
  one.run();
  EXPECT_EQ(one.ntot, 1);
  EXPECT_EQ(one.xst, 0.0);
  EXPECT_TRUE(std::isnan(one.s2));
}

TEST(CLUSTNET, CountsAreHeldToTheirRange) {
  // More networks than the arrays hold: the 500 given are read, no more.
  Sample many;
  many.nx = 0;
  for (int i = 0; i < 500; ++i) many.networks.emplace_back(2, 4.0f);  // w = 2 each
  many.nnet = 100000;
  many.run();
  EXPECT_EQ(many.ntot, 500);
  EXPECT_DOUBLE_EQ(many.xst, 2.0);
  EXPECT_EQ(many.s2, 0.0);
  EXPECT_TRUE(vdtest::hasLine(many.lines, "         500 networks intercepted,    0 units with no organisms."));

  // A negative count reads no network.
  Sample none = example(1);
  none.nnet = -4;
  none.run();
  EXPECT_EQ(none.ntot, 3);
  EXPECT_EQ(none.xst, 0.0);

  // n = NX + NNET stays within the 32-bit range.
  Sample huge = example(1);
  huge.nx = std::numeric_limits<std::int32_t>::max();
  huge.run();
  EXPECT_EQ(huge.ntot, std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(vdtest::hasLine(huge.lines, "    100 possible sampling units, **** units sampled"));
  Sample low = example(1);
  low.nx = std::numeric_limits<std::int32_t>::min();
  low.run();
  EXPECT_EQ(low.ntot, std::numeric_limits<std::int32_t>::min() + 2);
  EXPECT_TRUE(std::isnan(low.xl));  // negative degrees of freedom
}

TEST(CLUSTNET, InputsAreNotChanged) {
  Sample s = example(2);
  s.run();
  EXPECT_EQ(s.na[0], 4);
  EXPECT_EQ(s.na[1], 2);
  EXPECT_EQ(s.xn[0], 20.0f);
  EXPECT_EQ(s.xn[1], 6.0f);
  EXPECT_EQ(s.k, 2);
  EXPECT_EQ(s.nsu, 100);
  EXPECT_EQ(s.nx, 3);
  EXPECT_EQ(s.lcl, 2);
}

}  // namespace
