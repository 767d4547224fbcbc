// Expected negative binomial frequencies. Reference values: R dnbinom/pnbinom
// (size = k, mu = mean), times the sample size; the last class is the upper tail.
// The R script tools/oracles/common_tables.R recomputes these values.
#include "negbin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One call of NEGBIN and the frequencies it must give. The length of expected is also the class
// count passed in, so adding or removing a value changes the call itself. tol is absolute and
// applies to each class.
struct NegbinCase {
  const char* name;
  std::int32_t n;
  float xbar;
  float k;
  double tol;
  std::vector<double> expected;  // one per class; the last is the tail
};

// By hand for mean 1 and k 1: the first class is (1/1 + 1)^-1 = 0.5, each later one is half the
// one before, and the tail takes 1 - 0.875 = 0.125; a sample of 100 multiplies these by 100. With
// mean 50 and five classes nearly everything, 98.63 of 100, falls in the tail.
const NegbinCase kCases[] = {
    {"proportions_by_hand", 1, 1.0f, 1.0f, 1e-7, {0.5, 0.25, 0.125, 0.125}},
    {"hundred_quadrats_by_hand", 100, 1.0f, 1.0f, 1e-5, {50.0, 25.0, 12.5, 12.5}},
    {"fitted_sample_of_30",
     30,
     59.0f / 30.0f,
     1.123f,
     2e-5,
     {9.6277978578, 6.8821771784, 4.6501287454, 3.0813060461, 2.0216562328, 1.3185019915, 0.8564715250,
      0.5547495549, 0.3585440817, 0.2313432610, 0.4173235255}},
    {"mean_beyond_the_classes", 100, 50.0f, 2.0f, 2e-5,
     {0.1479289941, 0.2844788348, 0.4103060117, 0.5260333483, 98.6312528111}},
    {"small_k_proportions",
     1,
     3.7f,
     0.45f,
     1e-6,
     {0.36797980733, 0.14763527210, 0.09542930540, 0.06948326534, 0.05343095675, 0.04239714231,
      0.03433487448, 0.18930937630}},
    {"forty_classes",
     250,
     12.5f,
     7.25f,
     5e-4,
     {0.17479503062, 0.80206580505, 2.09400091509, 4.08639419084, 6.62745893293, 9.43783708803,
      12.19551733422, 14.61036208665, 16.47133383978, 17.66440513759, 18.16750528392, 18.03161485314,
      17.35638033069, 16.26632528558, 14.89118838304, 13.35180392994, 11.75148882283, 10.17208172490,
      8.67345224434, 7.29529211091, 6.06017145289, 4.97708475260, 4.04495524341, 3.25577712905,
      2.59723782051, 2.05477675673, 1.61310979564, 1.25728787400, 0.97337499287, 0.74883170010,
      0.57268247107, 0.43553332069, 0.32949267240, 0.24803581495, 0.18584217334, 0.13862549096,
      0.10296988385, 0.07617939576, 0.05614487446, 0.15058305464}},
};

TEST(Negbin, MatchesNegativeBinomialProbabilities) {
  for (const NegbinCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto ncl = static_cast<std::int32_t>(c.expected.size());
    // Two extra elements hold -7, which no frequency can equal, so a write past the last class
    // shows.
    std::vector<float> fn(c.expected.size() + 2, -7.0f);
    vd::NEGBIN(ncl, c.n, c.xbar, c.k, fn.data());
    double total = 0;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(fn[i], c.expected[i], c.tol) << "class " << i;
      total += fn[i];
    }
    // The tail class makes the frequencies add up to the sample size; the margin grows with n,
    // 0.025 for 250.
    EXPECT_NEAR(total, c.n, 1e-4 * c.n);
    // Nothing is written past the last class.
    EXPECT_EQ(fn[c.expected.size()], -7.0f);
    EXPECT_EQ(fn[c.expected.size() + 1], -7.0f);
  }
}

// The smallest table with a separate tail: 13.33 in the first class and the remaining 26.67 in the
// second.
TEST(Negbin, TwoClassesLeaveTheRestToTheTail) {
  float fn[3] = {-7.0f, -7.0f, -7.0f};
  vd::NEGBIN(2, 40, 2.0f, 1.0f, fn);
  EXPECT_FLOAT_EQ(fn[0], 40.0f / 3.0f);  // 40 / (2/1 + 1)^1
  EXPECT_FLOAT_EQ(fn[1], 40.0f - 40.0f / 3.0f);
  EXPECT_EQ(fn[2], -7.0f);
}

// Zero or negative class counts must write nothing at all, not even the first element. The check
// of fn[1] at the end covers all three calls.
TEST(Negbin, DegenerateClassCountsStayInsideTheArray) {
  float fn[2] = {-7.0f, -7.0f};
  vd::NEGBIN(0, 10, 1.0f, 1.0f, fn);
  vd::NEGBIN(-5, 10, 1.0f, 1.0f, fn);
  EXPECT_EQ(fn[0], -7.0f);
  vd::NEGBIN(1, 10, 1.0f, 1.0f, fn);  // one class holds everything
  EXPECT_EQ(fn[0], 10.0f);
  EXPECT_EQ(fn[1], -7.0f);
}

}  // namespace
