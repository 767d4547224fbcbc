// The value rules that exit checks and column rules share (value_rule.h): each rule at
// and beside its bounds, and the window's own test, which reads no value.
// Expected values: by hand (each bound is included or not as the rule says).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "value_rule.h"

namespace {

struct ValueCase {
  const char* name;
  vw::ValueRule rule;
  double value;
  bool passes;
};

TEST(ValueRules, EachRuleTakesItsValuesUpToItsBounds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<ValueCase> cases = {
      {"positive_0", vw::ValueRule::positive(), 0.0, false},
      {"positive_minus_0", vw::ValueRule::positive(), -0.0, false},
      {"positive_smallest", vw::ValueRule::positive(), 1e-300, true},
      {"positive_negative", vw::ValueRule::positive(), -1.0, false},
      {"positive_nan", vw::ValueRule::positive(), nan, false},
      {"non_negative_0", vw::ValueRule::nonNegative(), 0.0, true},
      {"non_negative_minus_0", vw::ValueRule::nonNegative(), -0.0, true},
      {"non_negative_below", vw::ValueRule::nonNegative(), -0.1, false},
      {"non_negative_nan", vw::ValueRule::nonNegative(), nan, false},
      {"at_least_its_bound", vw::ValueRule::atLeast(2), 2.0, true},
      {"at_least_below", vw::ValueRule::atLeast(2), 1.999, false},
      {"at_least_far_above", vw::ValueRule::atLeast(2), 1e9, true},
      {"range_low_end", vw::ValueRule::range(0.1, 100), 0.1, true},
      {"range_high_end", vw::ValueRule::range(0.1, 100), 100.0, true},
      {"range_above", vw::ValueRule::range(0.1, 100), 100.5, false},
      {"range_below", vw::ValueRule::range(0.1, 100), 0.09, false},
      {"range_nan", vw::ValueRule::range(0, 1), nan, false},
      {"whole_0", vw::ValueRule::whole(), 0.0, true},
      {"whole_negative", vw::ValueRule::whole(), -7.0, true},
      {"whole_with_a_fraction", vw::ValueRule::whole(), 10.5, false},
      {"whole_negative_fraction", vw::ValueRule::whole(), -0.25, false},
      {"whole_nan", vw::ValueRule::whole(), nan, false},
  };
  for (const ValueCase& c : cases) EXPECT_EQ(c.rule.passes(c.value), c.passes) << c.name;
}

// The window's own test answers for the rule whatever the value, and is asked anew at
// every check (it may look at other fields).
TEST(ValueRules, TheWindowsOwnTestIsAskedAtEveryCheckAndReadsNoValue) {
  bool own = false;
  int asked = 0;
  const vw::ValueRule rule = vw::ValueRule::holds([&] {
    ++asked;
    return own;
  });
  EXPECT_FALSE(rule.passes(1.0));
  own = true;
  EXPECT_TRUE(rule.passes(-1.0));
  EXPECT_TRUE(rule.passes(std::nan("")));
  EXPECT_EQ(asked, 3);
}

}  // namespace
