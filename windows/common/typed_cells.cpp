/*
 * Judges a text typed into a table cell before it is stored. The checks run from the general to
 * the particular (number, 32-bit range, column rules, the window's own check) and stop at the
 * first failure, which shows its box and refuses the value. The strict reads report a bad text by
 * throwing, and one catch around the whole sequence turns that into a box naming the cell, so a
 * window's check may use them without a catch of its own.
 */
#include "typed_cells.h"

#include <algorithm>

#include "data_table.h"
#include "dialogs.h"
#include "failure.h"
#include "number_read.h"
#include "string_grid.h"
#include "typed_values.h"

namespace vw {

namespace {

// The first rule of `table` that the value typed into column `col` fails, read as the
// rule says (a blank or a text that is not a number throws the conversion error).
const ColumnRule* failedRule(const DataTable* table, int col, const QString& text) {
  for (const ColumnRule& rule : table->rules()) {
    // A rule that lists no columns holds for each column that is not Text.
    const bool holds = rule.cols.empty() ? table->kind(col) != Column::Text
                                         : std::find(rule.cols.begin(), rule.cols.end(), col) != rule.cols.end();
    if (!holds) continue;
    double v = 0;
    switch (rule.read) {
      case ColumnRule::Read::Whole:
        v = typedInt(text);
        break;
      case ColumnRule::Read::RealOrZero:
        // A blank becomes 0 and still goes through the test, so a rule asking for more than 0
        // refuses it.
        v = text.trimmed().isEmpty() ? 0.0 : typedReal(text);
        break;
      case ColumnRule::Read::Real:
        v = typedReal(text);
        break;
    }
    if (!rule.test.passes(v)) return &rule;
  }
  return nullptr;
}

}  // namespace

std::int32_t typedInt(const QString& text) { return vp::strictCellInt(text); }

double typedReal(const QString& text) { return vp::strictCellReal(text); }

// A blank skips the number and range checks, so it is taken unless a column rule or `windowCheck`
// refuses it. An empty `windowCheck` adds no condition.
bool cellAccepted(QWidget* window, DataTable* table, int col, int row, const QString& text, bool real32,
                  const std::function<bool()>& windowCheck) {
  try {
    if (!text.trimmed().isEmpty()) {
      // Called only for its throw: the number read is dropped. It must come before the range
      // tests, which pass over a text they cannot read.
      if (table->kind(col) == Column::Integer) typedInt(text);
      if (table->kind(col) == Column::Real) typedReal(text);
      if (table->kind(col) != Column::Text && real32 && beyondReal32(text)) {
        vp::showError(window, tooLargeMessage(table->cellName(col, row), text));
        return false;
      }
      if (table->kind(col) != Column::Text && real32 && belowReal32(text)) {
        vp::showError(window, tooSmallMessage(table->cellName(col, row), text));
        return false;
      }
    }
    if (const ColumnRule* failed = failedRule(table, col, text)) {
      vp::showError(window, failed->message);
      return false;
    }
    return !windowCheck || windowCheck();
  } catch (const vp::CellConversionError& e) {
    conversionFailed(window, e.at(table->cellName(col, row)));
    return false;
  }
}

// Lets the conversion error of a blank or unreadable text through to the caller, so it belongs
// inside a check run by `cellAccepted`.
bool typedCountValid(QWidget* window, DataTable* table, int col, int row, const QString& text, int partColumn,
                     const QString& negative, const QString& partAboveWhole) {
  const std::int32_t v = typedInt(text);
  if (v < 0) {
    vp::showError(window, negative);
    return false;
  }
  // With 10 in the column to the left, a typed 10 passes and 12 is refused. `partColumn` must be
  // at least 1.
  if (col == partColumn && table->cellInt(partColumn - 1, row) < v) {
    vp::showError(window, partAboveWhole);
    return false;
  }
  return true;
}

void conversionFailed(QWidget* window, const vp::CellConversionError& error) {
  if (error.where().isEmpty() && window)
    for (const vp::StringGrid* table : window->findChildren<vp::StringGrid*>())
      if (const auto cell = table->cellBeingValidated()) {
        // The validated cell is a point: x is the column, y the row.
        vs::showFailure(window, error.at(table->cellName(cell->x(), cell->y())).message());
        return;
      }
  vs::showFailure(window, error.message());
}

}  // namespace vw
