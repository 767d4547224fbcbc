#pragma once
// A data table of two dimensions: the widths of the plants each transect line crossed
// (one column a line, one row a plant), the recaptures by period of capture and period
// of last capture (the Method B table is one). Data column j and data row i, both from 1,
// are grid column j + 1 and row i + 1, after two fixed rows and two fixed columns:
//
//              |     | <columnHeading, one cell over the data columns>
//              |     |   1     2     3  ...        row 1: the data column numbers
//     <row     |  1  |   0     0     0
//     heading, |  2  |   0     0     0             column 1: the data row numbers
//     turned>  | ... |
//
// Column 0 holds `rowHeading` turned to read upwards, in one cell over the data rows, at
// the top of it; with `headingsOverNumbers` the two headings start one cell earlier, over
// the numbers as well. Every data cell starts as "0". `setShown` chooses how many data
// columns and rows are shown; hidden cells keep their texts. `fitColumns` fits every
// column to its widest text plus 4 pixels and sets column 0 to the heading's width.
//
// The window places the table with ProcedureWindow::addInputTable and checks its typed
// values itself (onCellValidate). A run reads the cells strictly: `value(j, i)`, or
// `readInto(array, cols, rows)` into a column-major array whose first index is the data
// column.
//
//   auto* widths = new vw::MatrixTable({.columnHeading = "<p align=\"left\"> Line Number</p>",
//                                       .rowHeading = "Width  ", .maxCols = 500, .maxRows = 500,
//                                       .headingWidth = 22}, this);
//   widths->setShown(lines, 500);
//   double w = widths->value(3, 2);   // line 3, plant 2: grid cell (4, 3)
#include <QString>

#include <algorithm>
#include <type_traits>

#include "column_major.h"
#include "engine_text.h"
#include "string_grid.h"

namespace vw {

struct MatrixDesign {
  QString columnHeading;            // row 0, over the data columns (simple markup allowed)
  QString rowHeading;               // column 0, over the data rows, turned upwards
  int maxCols = 0;                  // the engine array's extents
  int maxRows = 0;
  bool headingsOverNumbers = false; // the headings' cells start at column 1 and row 1
  int headingWidth = 0;             // pixels of column 0; 0: the turned line and a margin
};

class MatrixTable : public vp::StringGrid {
  Q_OBJECT
 public:
  explicit MatrixTable(MatrixDesign design, QWidget* parent = nullptr);

  int maxCols() const { return design_.maxCols; }
  int maxRows() const { return design_.maxRows; }
  int dataCols() const { return colCount() - 2; }
  int dataRows() const { return rowCount() - 2; }
  // Shows data columns 1..cols and rows 1..rows (held to the maxima), then fits the
  // columns.
  void setShown(int cols, int rows);

  // Data cell (col, row), both from 1: its text, and its value read strictly
  // (vp::CellConversionError when it is not a number).
  QString text(int col, int row) const { return cells(col + 1, row + 1); }
  void setText(int col, int row, const QString& text) { setCells(col + 1, row + 1, text); }
  double value(int col, int row) const { return cellReal(col + 1, row + 1); }
  // "0" into every data cell, shown or not.
  void fillZeros();
  // Blank data cells of columns 1..cols and rows 1..rows get "0".
  void zeroBlanks(int cols, int rows);

  // Every column fitted to its widest text plus 4 pixels, the fixed ones included, then
  // column 0 (the turned heading) set to its width.
  void fitColumns();

  // Data columns 1..cols of rows 1..rows (never beyond the table's maxima nor the array's
  // extents) into `into(col, row)`, strictly: reals for a real array, whole numbers for an
  // integer one. A cell that is not such a number throws vp::CellConversionError; cells
  // are read row by row.
  template <class T, std::size_t Cols, std::size_t Rows>
  void readInto(vb::ColumnMajor<T, Cols, Rows>& into, int cols, int rows) const {
    const int rs = std::clamp(rows, 0, std::min(design_.maxRows, static_cast<int>(Rows)));
    const int cs = std::clamp(cols, 0, std::min(design_.maxCols, static_cast<int>(Cols)));
    for (int i = 1; i <= rs; ++i)
      for (int j = 1; j <= cs; ++j) {
        if constexpr (std::is_same_v<T, float>)
          into(j, i) = vb::real32(cellReal(j + 1, i + 1));
        else if constexpr (std::is_floating_point_v<T>)
          into(j, i) = static_cast<T>(cellReal(j + 1, i + 1));
        else
          into(j, i) = static_cast<T>(cellInt(j + 1, i + 1));
      }
  }

 private:
  MatrixDesign design_;
};

}  // namespace vw
