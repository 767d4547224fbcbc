#pragma once
// What the binding tests share: putting lists of values into a binding's fixed-extent
// arrays and tables, as a window copies its table there.
//
//     vb::KMSURV call{};
//     vbtest::fill(call.R, {10, 9, 9, 8});
//     vbtest::fillRows(call.RR, {{10, 5, 0, 5}, {2, 8, 8, 2}});  // RR(1, 1) = 10, RR(1, 2) = 5, ...
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <iterator>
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
  using Element = std::remove_reference_t<decltype(table(1, 1))>;
  std::size_t c = 1;
  for (const auto& column : columns) {
    std::size_t k = 1;
    for (double v : column) table(k++, c) = static_cast<Element>(v);
    ++c;
  }
}

}  // namespace vbtest
