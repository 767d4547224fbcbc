#pragma once
// What a window asks of one number: a field's value when the focus leaves it (the exit
// checks, exit_guard.h) and a value typed into a table's column (the column rules,
// typed_cells.h) are tested by the same rules, so a "positive" or a range means the same
// in both.
//
//     ValueRule::positive()          more than 0
//     ValueRule::nonNegative()       0 or more
//     ValueRule::atLeast(2)          2 or more
//     ValueRule::range(0.1, 100)     from lo to hi, both included
//     ValueRule::whole()             no fraction
//     ValueRule::holds([this] { return ...; })   the window's own test, which reads no
//                                    value of the rule's (and may do more, such as showing
//                                    the rows a count gives)
//
// A rule is always made by one of these (there is no empty rule).
#include <functional>
#include <utility>

namespace vp {
class TextField;
}

namespace vw {

class ValueRule {
 public:
  static ValueRule positive();
  static ValueRule nonNegative();
  static ValueRule atLeast(double lo);
  static ValueRule range(double lo, double hi);
  static ValueRule whole();
  static ValueRule holds(std::function<bool()> predicate);

  // Whether `v` passes (a `holds` rule asks its test instead).
  bool passes(double v) const;
  // Whether the value of `field` passes: a number field's value as the run reads it (a
  // whole-number field's "3.5" as 0), another field's text read as a decimal number.
  // A `holds` rule asks its test and reads nothing.
  bool passes(const vp::TextField* field) const;

 private:
  explicit ValueRule(std::function<bool(double)> onValue) : onValue_(std::move(onValue)) {}
  ValueRule() = default;

  std::function<bool(double)> onValue_;
  std::function<bool()> predicate_;
};

}  // namespace vw
