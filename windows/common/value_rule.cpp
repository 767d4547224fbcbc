/*
 * Each factory fills one of two callables, a test on the number or a predicate of the window's
 * own, and both passes overloads try the predicate first. A NaN fails each of the numeric tests,
 * since it compares false with everything.
 */
#include "value_rule.h"

#include <cmath>
#include <utility>

#include "fields.h"

namespace vw {

ValueRule ValueRule::positive() {
  return ValueRule([](double v) { return v > 0; });
}

ValueRule ValueRule::nonNegative() {
  return ValueRule([](double v) { return v >= 0; });
}

ValueRule ValueRule::atLeast(double lo) {
  return ValueRule([lo](double v) { return v >= lo; });
}

ValueRule ValueRule::range(double lo, double hi) {
  return ValueRule([lo, hi](double v) { return v >= lo && v <= hi; });
}

ValueRule ValueRule::whole() {
  return ValueRule([](double v) { return v == std::trunc(v); });
}

// onValue_ stays empty here and calling it would throw, so `predicate` must itself be callable.
ValueRule ValueRule::holds(std::function<bool()> predicate) {
  ValueRule r;
  r.predicate_ = std::move(predicate);
  return r;
}

bool ValueRule::passes(double v) const { return predicate_ ? predicate_() : onValue_(v); }

bool ValueRule::passes(const vp::TextField* field) const {
  if (predicate_) return predicate_();
  const auto* number = qobject_cast<const vp::NumberField*>(field);
  // `field` must not be null: a failed cast falls through to its text.
  return onValue_(number ? number->value() : vp::NumberField::readDecimal(field->text()));
}

}  // namespace vw
