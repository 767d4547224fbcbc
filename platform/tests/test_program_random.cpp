// The program's generator against its recurrence worked by hand (seed x 134775813 + 1
// modulo 2^32, then the upper half of range x seed), and the seed seam the tests use.
#include <gtest/gtest.h>

#include "number_format.h"
#include "program_random.h"

namespace {

TEST(ProgramRandom, DrawsFollowTheRecurrence) {
  vp::SetRandSeed(12345);
  struct Draw {
    std::uint32_t range, seed, value;
  };
  const Draw draws[] = {
      {500, 1655067934u, 192}, {500, 1242767767u, 144}, {7, 342459380u, 0},
      {4294967295u, 2377737157u, 2377737156u},  // the widest range
      {0, 2721613530u, 0},                        // an empty range still steps the seed
  };
  for (const Draw& d : draws) {
    EXPECT_EQ(vp::Random(d.range), d.value) << d.range;
    EXPECT_EQ(vp::RandSeed(), d.seed);
  }
}

TEST(ProgramRandom, RandomizeTakesTheSeedSourceAndTheClockBack) {
  auto previous = vp::setSeedSource([] { return 12345u; });
  vp::Randomize();
  EXPECT_EQ(vp::RandSeed(), 12345u);
  EXPECT_EQ(vp::Random(500), 192u);
  vp::setSeedSource({});
  // From the clock: two seeds taken a moment apart differ in their low bits.
  vp::Randomize();
  const std::uint32_t first = vp::RandSeed();
  std::uint32_t second = first;
  for (int i = 0; i < 1000 && second == first; ++i) {
    vp::Randomize();
    second = vp::RandSeed();
  }
  EXPECT_NE(first, second);
  vp::setSeedSource(std::move(previous));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {{2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {12.5, 12},
                                             {0.5, 0},   {1.5, 2},   {2.4, 2},   {2.6, 3},   {-2.6, -3},
                                             {7.0, 7},   {1e15 + 0.5, 1e15}};
  for (auto [v, want] : cases) EXPECT_EQ(vp::roundHalfEven(v), want) << v;
  EXPECT_TRUE(std::isnan(vp::roundHalfEven(std::nan(""))));
  EXPECT_EQ(vp::roundHalfEven(INFINITY), INFINITY);
}

}  // namespace
