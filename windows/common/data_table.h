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
};

class DataTable : public vp::StringGrid {
  Q_OBJECT
 public:
  explicit DataTable(const TableDesign& design, QWidget* parent = nullptr);

  int maxRows() const { return maxRows_; }
  int maxCols() const { return maxCols_; }
  // The data rows shown (the rows below the fixed ones).
  int dataRows() const { return rowCount() - fixedRows(); }
  // Rows 1..n (n is kept within 0..maxRows; the window checks the size itself).
  void setDataRows(int n);
  // What the table shows for its size field's value n (the maximum when the value is
  // out of range): n data rows.
  virtual void followSize(int n) { setDataRows(n); }
  Column kind(int col) const;
  // "0" into every data cell of rows 1..maxRows and columns 1..maxCols (also those not
  // shown now).
  void fillZeros();
  // Blank cells of the rows and columns shown get "0".
  void zeroBlankCells();

 protected:
  // A table that lays out its own fixed rows and columns (MatrixTable): `maxRows` by
  // `maxCols` data cells after them.
  DataTable(int maxRows, int maxCols, QWidget* parent);

 private:
  int maxRows_;
  int maxCols_;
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
