#pragma once
// The tables of a procedure window, on the platform's string grid.
//
// A data table: row 0 holds the column headers, column 0 the row numbers 1 to the
// maximum, data in rows 1..N and columns 1..C, addressed (col, row) like every grid
// (`cells(1, 3)` is the first value of row 3). Its row count is N + 1, N following the
// window's size field. A result table: headers in row 0, written by the window with
// formatted numbers and never typed into or read back.
#include <QStringList>

#include <vector>

#include "string_grid.h"

namespace vp {
class NumberField;
}

namespace vw {

// What the data columns hold. A typed value that is not such a number is refused with
// the conversion error box; a run reads the cells strictly (cellInt / cellReal).
enum class Column { Integer, Real, Text };

// A data table as a window declares it (ProcedureWindow::addTable).
struct TableDesign {
  QStringList headers;              // row 0 from column 0 on: the row-number column's, then C data columns
  int maxRows = 0;                  // the engine array's extent
  vp::NumberField* size = nullptr;  // the size field whose value N gives rows 1..N; none: always the maximum
  std::vector<Column> columns;      // kinds of columns 1..C (missing ones: Real)
  bool column0AtTop = false;        // column 0 at the top of its cells instead of the bottom
  int rowsPerSize = 1;              // data rows per unit of the size (4 quarters a point): N x this
};

class DataTable : public vp::StringGrid {
  Q_OBJECT
 public:
  explicit DataTable(const TableDesign& design, QWidget* parent = nullptr);

  int maxRows() const { return maxRows_; }
  int dataRows() const { return rowCount() - 1; }
  // Rows 1..n (n is kept within 0..maxRows; the window checks the size itself).
  void setDataRows(int n);
  // The data rows of a size of n units (n x rowsPerSize, within 0..maxRows).
  void setRowsForSize(int n);
  int rowsPerSize() const { return rowsPerSize_; }
  Column kind(int col) const;
  // "0" into every data cell of rows 1..maxRows (also those not shown now).
  void fillZeros();
  // Blank cells of the rows shown get "0".
  void zeroBlankCells();

 private:
  int maxRows_;
  int rowsPerSize_;
  std::vector<Column> columns_;
};

// A result table as a window declares it (ProcedureWindow::addResultTable).
struct ResultTableDesign {
  enum class Form { General, Fixed, Number };  // vp::generalForm, fixedForm, numberForm
  struct Col {
    Form form = Form::General;
    int decimals = 0;
  };
  QStringList headers;      // row 0 from column 0 on
  int rows = 0;             // result rows 1..rows
  std::vector<Col> columns; // the form of columns 0..; missing ones: General
  bool zeroOnClear = false; // clearing the results writes "0" into rows 1..rows
  bool column0AtTop = false;
};

class ResultTable : public vp::StringGrid {
  Q_OBJECT
 public:
  explicit ResultTable(ResultTableDesign design, QWidget* parent = nullptr);
  // `v` in the column's form.
  void setValue(int col, int row, double v);
  // "0" into the data cells of rows 1..rows where the table is declared so.
  void clear();

 private:
  ResultTableDesign design_;
};

}  // namespace vw
