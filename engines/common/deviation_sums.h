#pragma once
// Means and sums of squares and of cross-products about the means, in double and in two
// passes over data in hand: first the mean, then the deviations from it.
//
// The one-pass form, sum(x^2) - sum(x)^2 / n, subtracts two large numbers whose
// difference is small when the mean is large against the spread: in 32 bits it keeps
// only a few digits of the difference (two mussel shells of 38.2 and 41.5 mm give a
// variance of 5.4454775 for 5.445). The deviations carry no such loss. Results that an
// engine shows as 32-bit values are rounded when it stores them (`vd::R4`), not before.
//
//     const vd::DeviationSums s = vd::deviationSums(n, [&](std::int32_t i) { return x[i]; });
//     const vd::R4 variance = s.squares / (s.n - 1.0);
//     const vd::CrossSums c = vd::crossSums(n, [&](std::int32_t i) { return x[i]; },
//                                            [&](std::int32_t i) { return y[i]; });
//     const double slope = c.xy / c.xx;
//
// Each value is asked for once a pass, so a value that is costly to form (a transformed
// count) may be formed in the callable; it must give the same value on both passes.
//
// Values that are all equal have that value as their mean and no spread, exactly: the sum
// divided by the number of values can miss the value by its last bit (ten logarithms of 6),
// which would leave a residue such as 1E-32 for a variance that is 0.
#include <cstdint>
#include <limits>

namespace vd {

// The sums about the mean of no values.
inline constexpr double kSumsOfNothing = std::numeric_limits<double>::quiet_NaN();

// Whether the values seen so far are all one value: then their mean is that value.
class EqualValues {
 public:
  void add(double x) {
    if (seen_ == 0) first_ = x;
    else if (x != first_) equal_ = false;
    ++seen_;
  }
  double meanOr(double mean) const { return seen_ > 0 && equal_ ? first_ : mean; }

 private:
  double first_ = 0.0;
  long long seen_ = 0;
  bool equal_ = true;
};

// One variable: its weight in all (the number of values, or the sum of the frequencies),
// its (weighted) sum, its mean and the (weighted) sum of squares about the mean; and the
// sum of the squared values themselves (about 0), which an index such as Morisita's takes
// as it is (a variance takes `squares`).
struct DeviationSums {
  double n = 0.0;
  double sum = 0.0;
  double mean = 0.0;
  double squares = 0.0;
  double rawSquares = 0.0;
};

// Values value(0) .. value(count - 1), each counted once. Without values (or with weights
// adding up to 0) the mean and the sums of squares and products are not numbers (0/0), as
// the one-pass form gives them.
template <class Value>
DeviationSums deviationSums(std::int32_t count, Value value) {
  DeviationSums s;
  EqualValues equal;
  for (std::int32_t i = 0; i < count; ++i) {
    const double x = static_cast<double>(value(i));
    equal.add(x);
    s.sum += x;
    s.rawSquares += x * x;
  }
  s.n = count;
  s.mean = equal.meanOr(s.sum / s.n);
  for (std::int32_t i = 0; i < count; ++i) {
    const double d = static_cast<double>(value(i)) - s.mean;
    s.squares += d * d;
  }
  if (s.n == 0.0) s.squares = kSumsOfNothing;
  return s;
}

// A frequency table: value(i) counted weight(i) times, i = 0 .. count - 1 (a class of
// weight 0 adds nothing).
template <class Value, class Weight>
DeviationSums deviationSums(std::int32_t count, Value value, Weight weight) {
  DeviationSums s;
  EqualValues equal;
  for (std::int32_t i = 0; i < count; ++i) {
    const double w = static_cast<double>(weight(i));
    s.n += w;
    if (w == 0.0) continue;
    const double x = static_cast<double>(value(i));
    equal.add(x);
    s.sum += w * x;
    s.rawSquares += w * x * x;
  }
  s.mean = equal.meanOr(s.sum / s.n);
  for (std::int32_t i = 0; i < count; ++i) {
    const double w = static_cast<double>(weight(i));
    if (w == 0.0) continue;
    const double d = static_cast<double>(value(i)) - s.mean;
    s.squares += w * d * d;
  }
  if (s.n == 0.0) s.squares = kSumsOfNothing;
  return s;
}

// Two variables paired by their index: the means, the sums of squares about them and the
// sum of cross-products of the deviations.
struct CrossSums {
  double n = 0.0;
  double meanX = 0.0, meanY = 0.0;
  double xx = 0.0, yy = 0.0, xy = 0.0;
};

template <class X, class Y>
CrossSums crossSums(std::int32_t count, X x, Y y) {
  CrossSums s;
  double sumX = 0.0, sumY = 0.0;
  EqualValues equalX, equalY;
  for (std::int32_t i = 0; i < count; ++i) {
    const double xi = static_cast<double>(x(i)), yi = static_cast<double>(y(i));
    equalX.add(xi);
    equalY.add(yi);
    sumX += xi;
    sumY += yi;
  }
  s.n = count;
  s.meanX = equalX.meanOr(sumX / s.n);
  s.meanY = equalY.meanOr(sumY / s.n);
  for (std::int32_t i = 0; i < count; ++i) {
    const double dx = static_cast<double>(x(i)) - s.meanX;
    const double dy = static_cast<double>(y(i)) - s.meanY;
    s.xx += dx * dx;
    s.yy += dy * dy;
    s.xy += dx * dy;
  }
  if (s.n == 0.0) s.xx = s.yy = s.xy = kSumsOfNothing;
  return s;
}

}  // namespace vd
