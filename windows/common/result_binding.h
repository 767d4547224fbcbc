#pragma once
// A window's fields bound to its engine's arguments and results, declared once in the
// constructor instead of copied by hand in every run:
//
//     bindArgument(XMNum, &vb::MRTWO::XM);          // the field's value into the argument
//     bindArgument(RadioGroup2, &vb::MRTWO::LCL);   // the option's code
//     bindResult(XNNum, &vb::MRTWO::XN2);           // the engine's output into the field
//     bindResult(XLLNum, &vb::MRTWO::XLL, clearedBy(RadioGroup2));
//     bindArgument(XNEWNum, &vb::MROPEN::XNEW, whenChosen(RadioGroup1, 1));  // only then
//     bindResult(STNum, &vb::JACKSPP::ST, when(estimated));  // only when the call says so
//     bindColumn(AdvStringGrid2, 1, &vb::KEXPECT::FN, rowsFrom(&vb::KEXPECT::NCL));
//     bindResult(MeanNum, [](const vb::LTSHAPE& c) { return c.NALL / static_cast<double>(c.TRANSL); });
//     bindMatrix(AdvStringGridPianka, &vb::RESUSE::OP, &vb::RESUSE::NS);
//     bindColumn(AdvStringGridOut, 1, &vb::MARKEQ::Z, rowsFrom(sessions, 2).fromElement(2));
//
// The run (EngineWindow, procedure_window.h) copies the bound arguments into the engine's
// arguments before the window's own `readInput`, which may read them or set others, and
// shows the bound results before the window's own `showResults`, which may show more or
// blank a bound result as not estimable.
//
// An argument takes the field's value as the windows read it: a 32-bit real the value cut
// to 32 bits (`vb::real32`), a 64-bit real the value itself, a whole number the field's
// whole value, 0 when that lies beyond 32 bits. A result shows the engine's value as the
// field shows a value (its decimals, or a whole number in a whole-number field).
//
// A binding under a condition (`when(test)`, `whenChosen(group, code)`) acts only when the
// condition holds for the call: an argument not read stays 0, as every argument starts; a
// result not shown keeps what it showed (0 after any change of the inputs). A condition on
// the call sees the bound arguments declared before it (an option's code read into the
// call), and, for a result, what the engine returned.
//
// A result computed from the call (a function of the engine's outputs and arguments) is
// shown as a bound output of the function's type is: the window states the arithmetic
// once, where the result is declared, and the run shows it with the others.
//
// A column of a result table bound to an engine output array: rows `first`.. of the
// column take the array's elements from the first (or from element `fromElement(k)`), as
// many as the rows say (a number, or a count the engine returned), never past the array's
// end; each value shown in the column's form as the window's own `setValue` shows it.
// A square output matrix (vb::ColumnMajor, elements (i, j) from 1) goes into a result
// table the same way: element (i, j) into row i, column j, for i and j up to a count of
// the call, never past the matrix's extents.
//
// Options that clear results: an option named in a result's `clearedBy` (or in
// `clearedBy(group, fields)`) clears only the results named with it when it is chosen;
// every other option clears all the results.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "drop_down_list.h"
#include "engine_text.h"
#include "fields.h"
#include "option_group.h"
#include "data_table.h"

namespace vw {

// The options that clear a bound result (and only such results), for bindResult.
struct ClearedBy {
  std::vector<const vp::OptionGroup*> groups;
};
inline ClearedBy clearedBy(std::initializer_list<const vp::OptionGroup*> groups) { return {groups}; }
inline ClearedBy clearedBy(const vp::OptionGroup* group) { return {{group}}; }

// A field's value as an engine argument of type M (float, double or std::int32_t).
template <class M>
M argumentValue(const vp::NumberField& field) {
  if constexpr (std::is_same_v<M, float>)
    return vb::real32(field.value());
  else if constexpr (std::is_same_v<M, double>)
    return field.value();
  else {
    static_assert(std::is_same_v<M, std::int32_t>, "an engine argument is a float, a double or a 32-bit integer");
    return field.int32().value_or(0);
  }
}

// An engine output of type M shown in a result field.
template <class M>
void showValue(vp::NumberField& field, M value) {
  if constexpr (std::is_floating_point_v<M>)
    field.setValue(static_cast<double>(value));
  else
    field.setValue(static_cast<std::int64_t>(value));
}

// Which results each clearing option clears.
class OptionClearing {
 public:
  void add(const vp::OptionGroup* group, vp::NumberField* field);
  // When `group` clears only some results: shows 0 in them and returns true. False when
  // it clears them all (the caller clears them).
  bool clearOnly(const vp::OptionGroup* group) const;

 private:
  std::vector<std::pair<const vp::OptionGroup*, vp::NumberField*>> cleared_;
};

// A condition on a call (the bound arguments read so far, or the engine's results), under
// which a bound argument is read or a bound result shown.
template <class Engine>
struct When {
  std::function<bool(const Engine&)> holds;
  bool operator()(const Engine& call) const { return !holds || holds(call); }
};

// The rows of a bound table column for a call: how many, the first (row 1: the first
// result row), and the array's element the first row takes (0: the first).
template <class Engine>
struct ColumnRows {
  std::function<int(const Engine&)> count;
  int first = 1;
  int element = 0;
  // The same rows taking the elements from element k (row `first` shows element k).
  ColumnRows fromElement(int k) const { return {count, first, k}; }
};

// The bound arguments and results of one engine's window. A member may be one of a base
// that engines with the same arguments share (vb::StoppingRuleArgs).
template <class Engine>
class EngineBinding {
 public:
  // The bound results refer to the binding they belong to: it stays where it was made.
  EngineBinding() = default;
  EngineBinding(const EngineBinding&) = delete;
  EngineBinding& operator=(const EngineBinding&) = delete;

  template <class M, class Owner>
  void argument(const vp::NumberField* field, M Owner::*member, When<Engine> when = {}) {
    static_assert(std::is_base_of_v<Owner, Engine>, "a member of the engine's arguments");
    arguments_.push_back([field, member, when](Engine& call) {
      if (when(call)) call.*member = argumentValue<M>(*field);
    });
  }
  template <class Owner>
  void argument(const vp::OptionGroup* group, std::int32_t Owner::*member, When<Engine> when = {}) {
    static_assert(std::is_base_of_v<Owner, Engine>, "a member of the engine's arguments");
    arguments_.push_back([group, member, when](Engine& call) {
      if (when(call)) call.*member = group->code();
    });
  }
  template <class Owner>
  void argument(const vp::DropDownList* list, std::int32_t Owner::*member, When<Engine> when = {}) {
    static_assert(std::is_base_of_v<Owner, Engine>, "a member of the engine's arguments");
    arguments_.push_back([list, member, when](Engine& call) {
      if (when(call)) call.*member = list->code();
    });
  }
  template <class M, class Owner>
  void result(vp::NumberField* field, M Owner::*member, const ClearedBy& by, When<Engine> when = {}) {
    static_assert(std::is_base_of_v<Owner, Engine>, "a member of the engine's arguments");
    results_.push_back([this, field, member, when](const Engine& call) {
      if (when(call)) show(*field, call.*member);
    });
    for (const vp::OptionGroup* group : by.groups) clearing_.add(group, field);
  }
  // A result the window computes from the call: `compute(call)` shown as an output of its
  // type would be.
  template <class F>
  void computed(vp::NumberField* field, F compute, const ClearedBy& by, When<Engine> when = {}) {
    using M = std::invoke_result_t<const F&, const Engine&>;
    static_assert(std::is_arithmetic_v<M>, "a computed result is a number");
    results_.push_back([this, field, compute = std::move(compute), when](const Engine& call) {
      if (when(call)) show<M>(*field, compute(call));
    });
    for (const vp::OptionGroup* group : by.groups) clearing_.add(group, field);
  }
  template <class A, class Owner>
  void column(ResultTable* table, int col, A Owner::*array, ColumnRows<Engine> rows, When<Engine> when = {}) {
    static_assert(std::is_base_of_v<Owner, Engine>, "a member of the engine's arguments");
    results_.push_back([this, table, col, array, rows, when](const Engine& call) {
      if (!when(call)) return;
      const auto& values = call.*array;
      const int size = static_cast<int>(std::size(values));
      const int element = std::clamp(rows.element, 0, size);
      const int n = std::clamp(rows.count(call), 0, size - element);
      table->beginUpdate();
      for (int i = 0; i < n; ++i) show(*table, col, rows.first + i, values[static_cast<std::size_t>(element + i)]);
      table->endUpdate();
    });
  }
  template <class Matrix, class Owner>
  void matrix(ResultTable* table, Matrix Owner::*member, std::function<int(const Engine&)> count,
              When<Engine> when = {}) {
    static_assert(std::is_base_of_v<Owner, Engine>, "a member of the engine's arguments");
    results_.push_back([this, table, member, count, when](const Engine& call) {
      if (!when(call)) return;
      const Matrix& values = call.*member;
      const int n = std::max(count(call), 0);
      const int rows = std::min(n, static_cast<int>(Matrix::kRows));
      const int cols = std::min(n, static_cast<int>(Matrix::kCols));
      table->beginUpdate();
      for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
          show(*table, j, i, values(static_cast<std::size_t>(i), static_cast<std::size_t>(j)));
      table->endUpdate();
    });
  }
  void clearedBy(const vp::OptionGroup* group, std::initializer_list<vp::NumberField*> fields) {
    for (vp::NumberField* field : fields) clearing_.add(group, field);
  }

  void readArguments(Engine& call) const {
    for (const auto& read : arguments_) read(call);
  }
  // From now on a bound result that is not a finite number shows blank.
  void blankUndefined() { blankUndefined_ = true; }
  // Shows the bound results; true when one was left blank because its value is not a
  // finite number (a result the data leave undefined).
  bool showResults(const Engine& call) const {
    leftBlank_ = false;
    for (const auto& show : results_) show(call);
    return leftBlank_;
  }
  bool clearOnly(const vp::OptionGroup* group) const { return clearing_.clearOnly(group); }

 private:
  std::vector<std::function<void(Engine&)>> arguments_;
  // An output in its field; with `blankUndefined`, one that is not a finite number
  // ("Inf", "NaN") blank instead.
  template <class M>
  void show(vp::NumberField& field, M value) const {
    if constexpr (std::is_floating_point_v<M>) {
      if (blankUndefined_ && !std::isfinite(value)) {
        field.setText(QString());
        leftBlank_ = true;
        return;
      }
    }
    showValue(field, value);
  }
  // An output array's element in a table cell, the same way.
  template <class M>
  void show(ResultTable& table, int col, int row, M value) const {
    if (blankUndefined_ && !std::isfinite(static_cast<double>(value))) {
      table.setCells(col, row, QString());
      leftBlank_ = true;
      return;
    }
    table.setValue(col, row, static_cast<double>(value));
  }

  std::vector<std::function<void(const Engine&)>> results_;
  OptionClearing clearing_;
  bool blankUndefined_ = false;
  mutable bool leftBlank_ = false;
};

}  // namespace vw
