// Engine bindings, called through the real engine libraries.
//
// Expected estimates and limits come from the engine's own independent checks (worked
// out in R): M = 500, C = 100, R = 8 without replacement at 95 % takes the Poisson table
// (count 8: 3.285 to 14.921), N = 501 * 101 / 9 - 1 = 5621.33, limits 3177.26 and 11807.87.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "MRTWO_binding.h"
#include "engine_harness.h"
#include "engine_text.h"

namespace {

TEST(EngineText, PadsCutsAndKeepsWholeCharacters) {
  struct Case {
    std::string in;
    std::string expected;  // first 8 characters held
    bool fits;
  };
  const Case cases[] = {
      {"", "        ", true},
      {"Deer", "Deer    ", true},
      {"exactly8", "exactly8", true},
      {"longer than eight", "longer t", false},
      // e-acute takes bytes 7 and 8: the cut after byte 8 keeps it whole.
      {"abcdef\xc3\xa9z", "abcdef\xc3\xa9", false},
      // e-acute straddles the cut (bytes 8 and 9): the whole character goes, a blank stays.
      {"abcdefg\xc3\xa9", "abcdefg ", false},
  };
  for (const Case& c : cases) {
    vb::EngineText<8> t;
    EXPECT_EQ(t.set(c.in), c.fits) << c.in;
    EXPECT_EQ(std::string(t.view()), c.expected) << c.in;
    EXPECT_EQ(t.length(), 8);
  }
}

TEST(EngineText, ReportPathThatDoesNotFitIsRefused) {
  EXPECT_THROW(vb::reportPathArg(std::string(256, 'a')), std::length_error);
  EXPECT_THROW(vb::reportPathArg(""), std::length_error);
  EXPECT_EQ(vb::reportPathArg(std::string(255, 'a')).view(), std::string(255, 'a'));
}

TEST(Real32, RoundsAndGoesToInfinityBeyondTheRange) {
  constexpr float kMax = std::numeric_limits<float>::max();
  struct Case {
    double in;
    float out;
  };
  const Case cases[] = {
      {0.1, 0.1f},
      {2.9, 2.9f},
      {-3.0, -3.0f},
      {3.4028234663852886e38, kMax},         // the largest float itself
      {3.4028235e38, kMax},                  // above it, but rounds down to it
      {1e39, std::numeric_limits<float>::infinity()},
      {-1e300, -std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) EXPECT_EQ(vb::real32(c.in), c.out) << c.in;
  EXPECT_TRUE(std::isnan(vb::real32(std::nan(""))));
}

TEST(MRTWOBinding, ResultsComeBackAndTheInputsStayAsGiven) {
  vdtest::Report report;
  vb::MRTWO call{};
  call.XM = 500;
  call.C = 100;
  call.R = 8;
  call.K = 1;
  call.LCL = 2;
  call.call(report.path(), "Bank voles");
  EXPECT_NEAR(call.XN2, 5621.333333, 1e-6 * 5621.33);
  EXPECT_NEAR(call.XLL, 3177.25513, 2e-6 * 3177.26);
  EXPECT_NEAR(call.XUL, 11807.8682, 2e-6 * 11807.87);
  // The engine sets its R to the Poisson bound it used (3.285); the binding passed a copy.
  EXPECT_EQ(call.R, 8.0f);
  EXPECT_EQ(call.XM, 500.0f);
  EXPECT_EQ(call.C, 100.0f);
  EXPECT_EQ(call.K, 1);
  EXPECT_EQ(call.LCL, 2);
}

TEST(MRTWOBinding, TitleIsPaddedOrCutToSeventyTwoCharacters) {
  struct Case {
    std::string title, shown;
  };
  const std::string eighty = std::string(70, 'x') + "ABCDEFGHIJ";
  const Case cases[] = {
      {"Bank voles", vdtest::padded("Bank voles", 72)},
      {"", std::string(72, ' ')},
      {eighty, std::string(70, 'x') + "AB"},
  };
  for (const Case& c : cases) {
    vdtest::Report report;
    vb::MRTWO call{};
    call.XM = 200;
    call.C = 300;
    call.R = 60;
    call.K = 1;
    call.LCL = 2;
    call.call(report.path(), c.title);
    EXPECT_TRUE(report.contains("  ** " + c.shown)) << c.title;
    EXPECT_NEAR(call.XN2, 990.8196721, 1e-3);
  }
}

}  // namespace
