// DIETPICK through its shared library, as the dietary preference window calls it.
//
// Expected values from tools/oracles/niche_preference.R (base R): forage ratios o/p,
// Manly's alpha as the ratios over their sum (constant prey) or ln(alive) over the sum of
// the logarithms (depleting prey), Murdoch's C = (o1 p2) / (o2 p1).
#include "DIETPICK.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

struct Out {
  std::array<float, 500> fr{}, a{};
  float am = -1;
  std::vector<std::string> lines;
};

Out run(const std::vector<float>& env, const std::vector<float>& diet, std::int32_t j = 1,
        const std::vector<float>& alive = {}, const std::string& title = "Trout stomachs") {
  std::array<float, 500> xn{}, r{}, rr{};
  for (std::size_t i = 0; i < env.size(); ++i) xn[i] = env[i];
  for (std::size_t i = 0; i < diet.size(); ++i) r[i] = diet[i];
  for (std::size_t i = 0; i < alive.size(); ++i) rr[i] = alive[i];
  const auto xnIn = xn, rIn = r, rrIn = rr;
  Out o;
  o.fr.fill(-1);
  o.a.fill(-1);
  const std::int32_t nf = static_cast<std::int32_t>(env.size());
  vdtest::Report report;
  DIETPICK(report.filez(), &nf, xn.data(), r.data(), &j, rr.data(), o.fr.data(), o.a.data(), &o.am, title.data(),
           vdtest::Report::kPathLength, static_cast<std::int32_t>(title.size()));
  EXPECT_EQ(xn, xnIn);  // the inputs stay as they were
  EXPECT_EQ(r, rIn);
  EXPECT_EQ(rr, rrIn);
  o.lines = report.lines();
  return o;
}

TEST(DIETPICK, ForageRatiosAndManlysAlphaForConstantPrey) {
  const Out o = run({100, 200, 700}, {30, 30, 40});
  const double fr[3] = {3.0, 1.5, 0.571429}, alpha[3] = {0.591549, 0.295775, 0.112676};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(o.fr[i], fr[i], 1e-6) << i;
    EXPECT_NEAR(o.a[i], alpha[i], 1e-6) << i;
  }
  EXPECT_FLOAT_EQ(o.am, 1.0f / 3);
  EXPECT_EQ(o.fr[3], 0.0f);
  EXPECT_EQ(o.a[499], 0.0f);
  EXPECT_FALSE(vdtest::hasLine(o.lines, "MURDOCH"));

  // Proportions give the same as amounts.
  const Out shares = run({0.1f, 0.2f, 0.7f}, {0.3f, 0.3f, 0.4f});
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(shares.fr[i], fr[i], 1e-6) << i;
    EXPECT_NEAR(shares.a[i], alpha[i], 1e-6) << i;
  }
  // Diet in the shares of the environment: no preference.
  const Out none = run({5, 10, 20, 65}, {1, 2, 4, 13});
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(none.fr[i], 1.0, 1e-6) << i;
    EXPECT_NEAR(none.a[i], 0.25, 1e-6) << i;
  }
}

TEST(DIETPICK, ManlysAlphaForDepletingPrey) {
  const Out o = run({100, 200, 700}, {30, 30, 40}, 2, {0.5f, 0.8f, 0.9f});
  const double alpha[3] = {0.678458, 0.218415, 0.103128};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(o.a[i], alpha[i], 1e-6) << i;
  EXPECT_NEAR(o.fr[0], 3.0, 1e-6);
  EXPECT_TRUE(vdtest::hasLine(o.lines, std::string(17, ' ') + " (Eq. 13.21)      (Eq. 13.35)"));
  // Prey all alive at the end: alpha 0.
  const Out spared = run({100, 200, 700}, {30, 30, 40}, 2, {0.5f, 1.0f, 0.9f});
  EXPECT_EQ(spared.a[1], 0.0f);
  EXPECT_NEAR(spared.fr[1], 1.5, 1e-6);
  // A code other than 1 or 2 takes the constant-prey alphas and their equation.
  const Out other = run({100, 200, 700}, {30, 30, 40}, 3, {0.5f, 0.8f, 0.9f});
  EXPECT_NEAR(other.a[0], 0.591549, 1e-6);
  EXPECT_TRUE(vdtest::hasLine(other.lines, std::string(17, ' ') + " (Eq. 13.21)      (Eq. 13.32)"));
}

TEST(DIETPICK, MurdochsCWithTwoFoodTypes) {
  const Out o = run({40, 60}, {30, 10});
  EXPECT_NEAR(o.fr[0], 1.875, 1e-6);
  EXPECT_TRUE(vdtest::hasLine(o.lines, "   MURDOCH'S INDEX C =    4.500    (Eq. 13.31)"));
  EXPECT_FLOAT_EQ(o.am, 0.5f);
}

TEST(DIETPICK, WholeReport) {
  vdtest::NoticeRecorder notices;
  const Out o = run({100, 200, 700}, {30, 30, 40});
  const std::string rule = "  " + std::string(68, '=');
  auto row = [](int i, const char* fr, const char* a) {
    return "     " + rj(std::to_string(i), 3) + std::string(8, ' ') + rj(fr, 8) + std::string(9, ' ') + rj(a, 9);
  };
  const std::vector<std::string> expected = {
      rule,
      "  MEASURES OF DIETARY PREFERENCE",
      "    (Program DIETPICK, Version 7.1)",
      rule,
      "",
      "   MEASURES OF DIETARY PREFERENCE",
      "",
      "  ** " + padded("Trout stomachs", 72) + "**",
      "",
      "  SPECIES #      FORAGE RATIO      MANLY'S ALPHA",
      std::string(17, ' ') + " (Eq. 13.21)      (Eq. 13.32)",
      "",
      row(1, "3.00", "0.592"),
      row(2, "1.50", "0.296"),
      row(3, "0.57", "0.113"),
      rule,
      "",
      "    If feeding is non-selective, Forage Ratio should be 1.0",
      std::string(32, ' ') + "Manly's alpha should equal  0.333",
      "",
      rule,
  };
  EXPECT_EQ(o.lines, expected);
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
