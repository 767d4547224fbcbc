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
// through ProcedureWindow::followSize. vw::MethodBTable is one, and so is the line
// intercept window's table of widths (headings over the values only, a heading column of
// its own width).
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
  // With a row heading: both headings start over the numbers (cell (1, 0) and (0, 1)), or,
  // when false, over the values only (cells (2, 0) and (0, 2)).
  bool headingsOverNumbers = true;
  int headingWidth = 0;   // pixels of the turned heading's column for fitColumns; 0: one turned line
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

  // The value (i, j) read strictly as a real (vp::CellConversionError when it is not one).
  double real(int i, int j) const { return cellReal(gridCol(j), gridRow(i)); }
  // Every column fitted to its widest text plus 4 pixels, then the turned heading's column
  // set to `headingWidth` (one turned line when 0). A heading merged over several columns
  // does not widen them.
  void fitColumns();
  // Values of rows 1..rows and columns 1..cols (never beyond the maxima nor the array's
  // extents) into `into(i, j)`, row by row, strictly: reals for a real array, whole numbers
  // for an integer one or where `wholeNumbers` asks for them. A cell that is not such a
  // number throws vp::CellConversionError.
  template <class T, std::size_t Rows, std::size_t Cols>
  void read(vb::ColumnMajor<T, Rows, Cols>& into, int rows, int cols, bool wholeNumbers = false) const {
    readCells(rows, cols, static_cast<int>(Rows), static_cast<int>(Cols),
              [&](int i, int j) -> T& { return into(i, j); }, wholeNumbers);
  }
  // The same into an array whose first index is the column: `into(j, i)` (the Method B
  // counts by period of capture, then period of last capture).
  template <class T, std::size_t Cols, std::size_t Rows>
  void readByColumn(vb::ColumnMajor<T, Cols, Rows>& into, int rows, int cols, bool wholeNumbers = false) const {
    readCells(rows, cols, static_cast<int>(Rows), static_cast<int>(Cols),
              [&](int i, int j) -> T& { return into(j, i); }, wholeNumbers);
  }

 private:
  template <class Cell>
  void readCells(int rows, int cols, int arrayRows, int arrayCols, Cell cell, bool wholeNumbers) const {
    using T = std::remove_reference_t<decltype(cell(1, 1))>;
    const int r = std::clamp(rows, 0, std::min(design_.maxRows, arrayRows));
    const int c = std::clamp(cols, 0, std::min(design_.maxCols, arrayCols));
    for (int i = 1; i <= r; ++i)
      for (int j = 1; j <= c; ++j) {
        if (wholeNumbers)
          cell(i, j) = static_cast<T>(cellInt(gridCol(j), gridRow(i)));
        else if constexpr (std::is_same_v<T, float>)
          cell(i, j) = vb::real32(cellReal(gridCol(j), gridRow(i)));
        else if constexpr (std::is_floating_point_v<T>)
          cell(i, j) = static_cast<T>(cellReal(gridCol(j), gridRow(i)));
        else
          cell(i, j) = static_cast<T>(cellInt(gridCol(j), gridRow(i)));
      }
  }

  CrossTableDesign design_;
  int headerCols_;
};

}  // namespace vw
