#pragma once
// A fixed-extent 2-D array argument as the engines take it: Rows x Cols elements stored
// column by column, element (i, j) numbered from 1 as the engines number rows and columns
// (species i of sample j, the coefficient of samples j and k). data() is what the engine
// receives.
#include <array>
#include <cstddef>
#include <stdexcept>

namespace vb {

template <class T, std::size_t Rows, std::size_t Cols>
class ColumnMajor {
 public:
  static constexpr std::size_t kRows = Rows;
  static constexpr std::size_t kCols = Cols;

  // Element (i, j), 1 <= i <= Rows, 1 <= j <= Cols; throws std::out_of_range outside.
  T& operator()(std::size_t i, std::size_t j) { return values_[index(i, j)]; }
  const T& operator()(std::size_t i, std::size_t j) const { return values_[index(i, j)]; }

  T* data() { return values_.data(); }
  const T* data() const { return values_.data(); }
  void fill(const T& v) { values_.fill(v); }
  bool operator==(const ColumnMajor&) const = default;

 private:
  static std::size_t index(std::size_t i, std::size_t j) {
    if (i < 1 || i > Rows || j < 1 || j > Cols) throw std::out_of_range("element outside the engine's array");
    return (i - 1) + Rows * (j - 1);
  }
  std::array<T, Rows * Cols> values_{};
};

}  // namespace vb
