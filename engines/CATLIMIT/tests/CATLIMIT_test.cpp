// CATLIMIT through its shared library, as the multinomial limits window calls it.
//
// Expected limits were worked out in R from Bailey's and Goodman's formulas with the
// tabled Bonferroni deviates (Z(4) = 2.4981, Z(10) = 2.8074; R's qnorm gives 2.4977 for
// k = 4, which the method does not use).
// The R script tools/oracles/selection_engines.R recomputes these values.
#include "CATLIMIT.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"

using vdtest::padded;
using vdtest::rj;

namespace {

// Checks the confidence limits and the printed report by calling the library entry the way a
// caller would. One helper lays counts and names out in the fixed 100-element form, makes the call
// and hands back the output arrays with the report lines. The tests then compare these with worked
// values, probe zero counts and category counts out of range, and match a whole report line by
// line.
struct Out {
  std::array<double, 100> cll{}, clu{}, gll{}, glu{}, p{};
  std::vector<std::string> lines;
};

// A negative nf stands for the number of counts given, so 0 and oversized values reach the engine
// but a negative one cannot. At most 100 counts and 100 names fit the buffers.
Out runCATLIMIT(const std::vector<double>& counts, const std::vector<std::string>& names = {},
                std::int32_t nf = -1, const std::string& title = "Habitat use") {
  std::array<double, 100> u{};
  // Names are found by position alone, so each must fill exactly 24 characters; a shorter
  // replacement would shift all names after it.
  std::string habit(100 * 24, ' ');
  for (std::size_t i = 0; i < counts.size(); ++i) u[i] = counts[i];
  for (std::size_t i = 0; i < names.size(); ++i) habit.replace(i * 24, 24, padded(names[i], 24));
  Out o;
  // No limit can be -1, so an element the engine failed to clear would show. The arrays not filled
  // here start at 0 and could not reveal that.
  o.cll.fill(-1);  // the engine zeroes every element
  o.glu.fill(-1);
  if (nf < 0) nf = static_cast<std::int32_t>(counts.size());
  vdtest::Report report;
  CATLIMIT(report.filez(), &nf, habit.data(), u.data(), o.cll.data(), o.clu.data(), o.gll.data(), o.glu.data(),
           o.p.data(), title.data(), vdtest::Report::kPathLength, 24, static_cast<std::int32_t>(title.size()));
  // The report object ends with this function, so its lines are taken out now.
  o.lines = report.lines();
  return o;
}

TEST(CATLIMIT, BaileyAndGoodmanLimitsWorkedByHand) {
  const Out o = runCATLIMIT({10, 20, 30, 40});
  struct Row {
    double p, bl, bu, gl, gu;
  };
  // First row, upper limits: Goodman's y = 10.5 gives (27.2405 + 16.5386) / 212.481 = 0.206038;
  // Bailey's y = 10.875 / 100.125 gives 0.4485 squared over 1.0314 = 0.195038.
  const Row rows[] = {{0.1, 0.036655, 0.195038, 0.043849, 0.206038},
                      {0.2, 0.107269, 0.313692, 0.115234, 0.321693},
                      {0.3, 0.188089, 0.422765, 0.195860, 0.428626},
                      {0.4, 0.275358, 0.525580, 0.282528, 0.529685}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(o.p[i], rows[i].p, 1e-7) << i;
    EXPECT_NEAR(o.cll[i], rows[i].bl, 2e-6) << i;
    EXPECT_NEAR(o.clu[i], rows[i].bu, 2e-6) << i;
    EXPECT_NEAR(o.gll[i], rows[i].gl, 2e-6) << i;
    EXPECT_NEAR(o.glu[i], rows[i].gu, 2e-6) << i;
  }
  // These two arrays were filled with -1 before the call, so zeros here prove that elements above
  // k are cleared.
  for (int i = 4; i < 100; ++i) {
    EXPECT_EQ(o.cll[i], 0.0);
    EXPECT_EQ(o.glu[i], 0.0);
  }
}

TEST(CATLIMIT, BaileyLowerLimitIsZeroWhereTheRootDifferenceIsNotPositive) {
  // Without the clamp the squared difference gives 0.0107, 0.0001, 0.0042: not rising
  // with the count.
  const Out o = runCATLIMIT({1, 1, 2, 2, 2, 2, 2, 2, 3, 3});
  // With k = 10 and a total of 20 the correction term is 0.0985. A count of 1 gives 0.2085 -
  // 0.3224 and a count of 2 gives 0.3052 - 0.3147, both negative, hence 0.
  EXPECT_EQ(o.cll[0], 0.0);
  EXPECT_EQ(o.cll[2], 0.0);
  // A count of 3 is the first with a positive difference: 0.3780 - 0.3068 = 0.0711, squared and
  // divided by 1.2067.
  EXPECT_NEAR(o.cll[8], 0.004192, 2e-6);
  EXPECT_NEAR(o.gll[0], 0.001414, 2e-6);
  EXPECT_NEAR(o.gll[2], 0.010628, 2e-6);
  EXPECT_NEAR(o.gll[8], 0.025688, 2e-6);
  EXPECT_NEAR(o.clu[8], 0.450793, 2e-6);
  EXPECT_NEAR(o.glu[8], 0.488798, 2e-6);
}

TEST(CATLIMIT, ZeroCountHasLowerLimitsOfExactlyZero) {
  const Out o = runCATLIMIT({0, 5, 95});
  EXPECT_EQ(o.cll[0], 0.0);
  // The reduced count is held at 0, so the root is that of cc squared and cancels cc; the
  // comparison is exact for that reason.
  EXPECT_EQ(o.gll[0], 0.0);
  // A category never seen still has upper limits above 0, since these start from the raised counts
  // 0.875 and 0.5.
  EXPECT_NEAR(o.clu[0], 0.044319, 2e-6);
  EXPECT_NEAR(o.glu[0], 0.063307, 2e-6);
  EXPECT_NEAR(o.cll[2], 0.863370, 2e-6);
  EXPECT_NEAR(o.glu[2], 0.984540, 2e-6);
}

TEST(CATLIMIT, CategoryCountHeldToTheTable) {
  // No category count may read the Bonferroni table or the arrays beyond 100.
  const Out big = runCATLIMIT(std::vector<double>(100, 3.0), {}, 5000);
  // 3 / 300: the total covers 100 categories and the last one was filled, so k was held to exactly
  // 100.
  EXPECT_NEAR(big.p[99], 0.01, 1e-9);
  EXPECT_TRUE(vdtest::hasLine(big.lines, "(Alpha corrected to 0.0005"));
  // The engine raises 0 to one category, so the level stays undivided at 0.05 and the count of 6
  // is left out.
  const Out none = runCATLIMIT({4, 6}, {}, 0);
  EXPECT_TRUE(vdtest::hasLine(none.lines, "(Alpha corrected to 0.0500"));
}

TEST(CATLIMIT, WholeReport) {
  const Out o = runCATLIMIT({10, 20, 30, 40}, {"Grassland", "   Marsh", "Open forest", "Scrub"}, -1, "Moose habitat");
  const std::string rule = "  " + std::string(75, '=');
  // Repeats the column widths of the engine's row format; a change to that format has to be made
  // here too.
  auto row = [](int i, const std::string& name, const char* count, const char* p, const char* lo, const char* hi) {
    return "  " + rj(std::to_string(i), 3) + "  " + padded(name, 24) + rj(count, 7) + rj(p, 9) + "  " + rj(lo, 10) +
           "  " + rj(hi, 10);
  };
  const std::vector<std::string> expected = {
      rule,
      "  MULTINOMIAL CONFIDENCE LIMITS FOR HABITATS OR FOODS",
      "     (Program CATLIMIT, Version 7.1)",
      "",
      "  * " + padded("Moose habitat", 72),
      rule,
      "  95 % CONFIDENCE LIMITS - BAILEY'S METHOD",
      "    (Alpha corrected to 0.0125",
      "",
      "   Category" + std::string(31, ' ') + "Sample Proportions",
      std::string(33, ' ') + "   N   Observed     Lower       Upper",
      std::string(53, ' ') + "95% CL      95% CL",
      "",
      row(1, "Grassland", "10.", "0.1000", "0.0367", "0.1950"),
      row(2, "Marsh", "20.", "0.2000", "0.1073", "0.3137"),
      row(3, "Open forest", "30.", "0.3000", "0.1881", "0.4228"),
      row(4, "Scrub", "40.", "0.4000", "0.2754", "0.5256"),
      rule,
      "  95 % CONFIDENCE LIMITS - GOODMAN'S METHOD",
      "    (Alpha corrected to 0.0125",
      "",
      "   Category" + std::string(31, ' ') + "Sample Proportion",
      std::string(31, ' ') + "    N    Observed     Lower       Upper",
      std::string(53, ' ') + "95% CL      95% CL",
      "",
      row(1, "Grassland", "10.", "0.1000", "0.0438", "0.2060"),
      row(2, "Marsh", "20.", "0.2000", "0.1152", "0.3217"),
      row(3, "Open forest", "30.", "0.3000", "0.1959", "0.4286"),
      row(4, "Scrub", "40.", "0.4000", "0.2825", "0.5297"),
      rule,
      rule,
  };
  EXPECT_EQ(o.lines, expected);
}

TEST(CATLIMIT, RaisesNoNotice) {
  // The recorder is set up ahead of the call so that a notice raised during the run would be
  // caught.
  vdtest::NoticeRecorder notices;
  runCATLIMIT({0, 0, 0});  // no individuals at all: NaN everywhere, quietly
  EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
