#pragma once
// What a value typed into a data table's cell must be before the table stores it.
//
// In order, each failure with its box, the value refused (the cell keeps its text and
// stays current):
//   * in an `Integer` or `Real` column, a text that is not such a number: the conversion
//     error box naming the cell by its headings ("Transect 3, Count must be a whole number
//     ('2.5' is not).", "Transect 3, Length: 'abc' is not a number."); a blank text is let
//     through here;
//   * where the engine takes 32-bit reals, a number beyond their range, or other than 0
//     below their smallest normal value: "No. 2, Length holds 1e39. This value is too
//     large." (typed_values.h);
//   * the rules of the column declared with the table (`TableDesign::rules`, below), in
//     their order;
//   * then the window's own checks (`cellValid`).
// The strict reads of a typed text (`typedInt`, `typedReal`) throw vp::CellConversionError,
// which `cellAccepted` shows in the conversion error box: a window's check that reads a
// blank text with them refuses it so. A conversion error that names no place is shown
// naming the cell whose typed value is being judged (by `cellAccepted`, or by a table's
// own validation hook: vp::StringGrid::cellBeingValidated), so a window's check that
// catches the error itself says the same.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "value_rule.h"

class QWidget;

namespace vp {
class CellConversionError;
}

namespace vw {

class DataTable;

// A rule of the values typed into columns of a data table, declared with the table:
//     .rules = {{.cols = {1, 2}, .test = vw::ValueRule::positive(), .message = kPositive}}
// The value is read strictly (`read`), so a blank text shows the conversion error box
// (unless it reads as 0); when the test (value_rule.h) fails, `message` in the error box
// and the value is refused.
struct ColumnRule {
  enum class Read {
    Real,        // typedReal
    Whole,       // typedInt
    RealOrZero,  // a blank text as 0, else typedReal
  };
  std::vector<int> cols = {};  // the columns it holds for; none: every column of numbers
  ValueRule test;  // no default: every rule names its test
  QString message = {};
  Read read = Read::Real;
};

// Strict reads of a typed cell text: throw vp::CellConversionError.
std::int32_t typedInt(const QString& text);
double typedReal(const QString& text);

// Whether the value `text` typed into cell (col, row) of `table` is taken: the column's
// number check, the 32-bit range when `real32`, the table's column rules, then
// `windowCheck` (which shows its own boxes). A conversion error thrown anywhere shows its box in `window` and refuses.
bool cellAccepted(QWidget* window, DataTable* table, int col, int row, const QString& text, bool real32,
                  const std::function<bool()>& windowCheck);

// A count typed into a table of two counts a row, the second part of the first (deaths
// among those at risk): a whole number of 0 or more (else `negative`), and one typed into
// `partColumn` no more than the row's count in `partColumn` - 1 (else `partAboveWhole`).
// Each failure shows its error box in `window` and returns false.
bool typedCountValid(QWidget* window, DataTable* table, int col, int row, const QString& text, int partColumn,
                     const QString& negative, const QString& partAboveWhole);

// A cell that could not be read as a number: the conversion error box (naming the cell
// being typed into where the error names no place).
void conversionFailed(QWidget* window, const vp::CellConversionError& error);

}  // namespace vw
