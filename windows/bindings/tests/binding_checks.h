#pragma once
// What the binding tests share: putting lists of values into a binding's fixed-extent
// arrays and tables, as a window copies its table there, and checking the first elements
// of an array that comes back against a list of expected values.
//
//     vb::KMSURV call{};
//     vbtest::fill(call.R, {10, 9, 9, 8});
//     vbtest::fillRows(call.RR, {{10, 5, 0, 5}, {2, 8, 8, 2}});  // RR(1, 1) = 10, RR(1, 2) = 5, ...
//     EXPECT_TRUE(vbtest::near(call.VAR6, {0.1264911064, 0.1449137675}, 1e-7));
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <type_traits>

namespace vbtest {

// Writes `values` into the first elements of `array` (a std::array of the binding or a
// plain array), each converted to the element type; the elements after them are left as
// they are. A list longer than the array fails the test.
template <class Array>
void fill(Array& array, std::initializer_list<double> values) {
  using Element = std::remove_reference_t<decltype(array[0])>;
  ASSERT_LE(values.size(), std::size(array)) << "more values than the array holds";
  std::size_t i = 0;
  for (double v : values) array[i++] = static_cast<Element>(v);
}

// Writes `rows` into a binding's table (vb::ColumnMajor, or a function giving a cell,
// both indexed from 1): value k of row r goes to table(r, k). A row may be shorter than
// the others; cells not named are left as they are.
template <class Table>
void fillRows(Table&& table, std::initializer_list<std::initializer_list<double>> rows) {
  using Element = std::remove_reference_t<decltype(table(1, 1))>;
  std::size_t r = 1;
  for (const auto& row : rows) {
    std::size_t k = 1;
    for (double v : row) table(r, k++) = static_cast<Element>(v);
    ++r;
  }
}

// Writes `columns` into a binding's table the other way round: value k of column c goes
// to table(k, c), as a window whose table shows the engine's columns as its rows.
template <class Table>
void fillColumns(Table&& table, std::initializer_list<std::initializer_list<double>> columns) {
  fillRows([&](std::size_t c, std::size_t k) -> decltype(auto) { return table(k, c); }, columns);
}

// The first elements of `array` against `values`: each within `tolerance` of its value
// (0: equal). The failure lists every element that is not, with its index from 0.
template <class Array>
::testing::AssertionResult near(const Array& array, std::initializer_list<double> values, double tolerance) {
  if (values.size() > std::size(array)) return ::testing::AssertionFailure() << "more values than the array holds";
  std::ostringstream wrong;
  wrong.precision(12);
  std::size_t i = 0;
  for (double v : values) {
    const double got = static_cast<double>(array[i]);
    if (!(std::abs(got - v) <= tolerance)) wrong << "\n  element " << i << ": " << got << ", expected " << v;
    ++i;
  }
  if (wrong.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "within " << tolerance << ":" << wrong.str();
}

// The first elements of `array` equal to `values`.
template <class Array>
::testing::AssertionResult equal(const Array& array, std::initializer_list<double> values) {
  return near(array, values, 0.0);
}

}  // namespace vbtest
