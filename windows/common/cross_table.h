#pragma once
// A table of values by two numbered factors: species by community sample, species by
// quadrat, sample by sample, period of last capture by period of capture. Two fixed rows
// (a heading over the columns, then their numbers) and two fixed columns (a heading of the
// rows turned upwards, then their numbers) or, without a row heading, one (the row
// numbers, under `cornerText`):
//
//   col:   0        1     2  3 ...            col:   0        1  2  3 ...
//   row 0  |  " Community Sample #" ...        row 0  |  " Quadrat Number" ...
//   row 1  |  (turned,     1  2  3 ...         row 1  Species   1  2  3 ...
//   row 2  |   merged) 1   0  0  0             row 2  1         0  0  0
//   row 3  |           2   0  0  0             row 3  2         0  0  0
//
// Value (i, j), row i and column j from 1, sits in grid cell (j + headerCols() - 1, i + 1).
// The column heading is one cell merged over the columns from 1 on and starts at the left;
// the row heading is one cell merged over the rows from 1 on, at the top. Every other
// cell is centred at the bottom. Every value starts as "0".
//
// The table is a data table or a result table as the window places it:
// ProcedureWindow::addInputTable (typed and pasted into; the window checks typed values
// with `onCellValidate`) or ProcedureWindow::addOutputTable (results, written with
// `setValue` and cleared with `fillZeros`). Its row and column counts follow size fields
// through ProcedureWindow::followSize. vw::MethodBTable is one.
#include <QString>

#include <algorithm>
#include <type_traits>

#include "column_major.h"
#include "engine_text.h"
#include "string_grid.h"

namespace vw {

struct CrossTableDesign {
  QString columnHeading;  // row 0, over the column numbers (may hold markup: "<p align=\"left\"> ...</p>")
  QString rowHeading;     // column 0, turned upwards, beside the row numbers; empty: no such column
  QString cornerText;     // without a row heading: cell (0, 1), over the row numbers
  int maxRows = 0;        // rows of values (the engine array's extent)
  int maxCols = 0;        // columns of values
};

class CrossTable : public vp::StringGrid {
  Q_OBJECT
 public:
  explicit CrossTable(CrossTableDesign design, QWidget* parent = nullptr);

  // Fixed columns: 2 with a row heading, else 1.
  int headerCols() const { return headerCols_; }
  int maxRows() const { return design_.maxRows; }
  int maxCols() const { return design_.maxCols; }
  // The rows and columns of values shown.
  int dataRows() const { return rowCount() - 2; }
  int dataCols() const { return colCount() - headerCols_; }
  // Shows n rows (columns) of values, n held to 0..the maximum; hidden ones keep their texts.
  void setDataRows(int n);
  void setDataCols(int n);

  // The grid column of value column j, the grid row of value row i.
  int gridCol(int j) const { return j + headerCols_ - 1; }
  static int gridRow(int i) { return i + 1; }
  QString value(int i, int j) const { return cells(gridCol(j), gridRow(i)); }
  void setValue(int i, int j, const QString& text) { setCells(gridCol(j), gridRow(i), text); }

  // "0" into every value cell, shown or not.
  void fillZeros();
  // Blank values of rows 1..rows and columns 1..cols (held to the maxima) get "0".
  void zeroBlankCells(int rows, int cols);

  // Values of rows 1..rows and columns 1..cols (never beyond the maxima nor the array's
  // extents) into `into(i, j)`, row by row, strictly: reals for a real array, whole numbers
  // for an integer one or where `wholeNumbers` asks for them. A cell that is not such a
  // number throws vp::CellConversionError.
  template <class T, std::size_t Rows, std::size_t Cols>
  void read(vb::ColumnMajor<T, Rows, Cols>& into, int rows, int cols, bool wholeNumbers = false) const {
    const int r = std::clamp(rows, 0, std::min(design_.maxRows, static_cast<int>(Rows)));
    const int c = std::clamp(cols, 0, std::min(design_.maxCols, static_cast<int>(Cols)));
    for (int i = 1; i <= r; ++i)
      for (int j = 1; j <= c; ++j) {
        if (wholeNumbers)
          into(i, j) = static_cast<T>(cellInt(gridCol(j), gridRow(i)));
        else if constexpr (std::is_same_v<T, float>)
          into(i, j) = vb::real32(cellReal(gridCol(j), gridRow(i)));
        else if constexpr (std::is_floating_point_v<T>)
          into(i, j) = static_cast<T>(cellReal(gridCol(j), gridRow(i)));
        else
          into(i, j) = static_cast<T>(cellInt(gridCol(j), gridRow(i)));
      }
  }

 private:
  CrossTableDesign design_;
  int headerCols_;
};

}  // namespace vw
