#pragma once
// The tables of a procedure window, on the platform's string grid.
//
// A data table: row 0 holds the column headers, column 0 the row numbers 1 to the
// maximum (or labels from another first number), data in rows 1..N and columns 1..C,
// addressed (col, row) like every grid (`cells(1, 3)` is the first value of row 3). Its
// row count is N + 1, N following the window's size field (and its column count C + 1
// where a size field gives the number of columns). A result table: headers in row 0,
// written by the window with formatted numbers and never typed into or read back; it may
// follow size fields too.
#include <QStringList>

#include <vector>

#include "string_grid.h"
#include "typed_cells.h"

namespace vp {
class NumberField;
}

namespace vw {

// Column 0 left-aligned in every row (a column of names), every other cell centred at the
// bottom.
void alignNamesLeft(vp::StringGrid& grid);

// What the data columns hold. A typed value that is not such a number is refused with
// the conversion error box; a run reads the cells strictly (cellInt / cellReal).
enum class Column { Integer, Real, Text };

// A data table as a window declares it (ProcedureWindow::addTable).
struct TableDesign {
  QStringList headers;              // row 0 from column 0 on: the row-number column's, then C data columns
  int maxRows = 0;                  // the engine array's extent
  vp::NumberField* size = nullptr;  // the size field whose value N gives rows 1..N; none: always the maximum
  vp::NumberField* columnSize = nullptr;  // a size field whose value N gives columns 1..N (the
                                          // headers name the most columns); none: all of them
  std::vector<Column> columns{};    // kinds of columns 1..C (missing ones: Real)
  bool column0AtTop = false;        // column 0 at the top of its cells instead of the bottom
  bool typedCheck = true;           // false: typed values are stored as typed, without the
                                    // number check or the window's cellValid (the run still
                                    // reads them strictly)
  int firstRowLabel = 1;            // column 0 of rows 1.. holds firstRowLabel, firstRowLabel + 1, ...
  bool fixedColumn = true;          // false: column 0 is an ordinary column, selected and typed into
                                    // like the others (a value typed there must be a real number)
  bool blockSelection = false;      // starts in block selection (platform/block_selection.h)
  int rowsPerSize = 1;              // data rows per unit of the size (4 quarters a point): N x this
  bool namesInColumn0 = false;      // column 0 holds names: an ordinary column of texts (no number
                                    // check), empty at first, left-aligned (rows numbered nowhere)
  std::vector<ColumnRule> rules = {};  // what typed values must be, column by column (typed_cells.h),
                                       // checked before the window's `cellValid`
};

class DataTable : public vp::StringGrid {
  Q_OBJECT
 public:
  explicit DataTable(const TableDesign& design, QWidget* parent = nullptr);

  int maxRows() const { return maxRows_; }
  int dataRows() const { return rowCount() - 1; }
  // Rows 1..n (n is kept within 0..maxRows; the window checks the size itself).
  void setDataRows(int n);
  // The most data columns (the headers after column 0's) and the columns shown.
  int maxCols() const { return maxCols_; }
  int dataCols() const { return colCount() - 1; }
  // Columns 1..n (n is kept within 0..maxCols); hidden columns keep their texts.
  void setDataCols(int n);
  // The data rows of a size of n units (n x rowsPerSize, within 0..maxRows).
  void setRowsForSize(int n);
  int rowsPerSize() const { return rowsPerSize_; }
  // The kind of column col (column 0: Text in a table of names, else Real).
  Column kind(int col) const;
  // The rules of typed values declared with the table.
  const std::vector<ColumnRule>& rules() const { return rules_; }
  // Whether data column col (1..) holds whole numbers: an Integer column, or one that a
  // rule reads as a whole number. An input file gives it no value with a fraction.
  bool holdsWholeNumbers(int col) const;
  // "0" into every data cell of rows 1..maxRows (also those not shown now).
  void fillZeros();
  // Blank cells of the rows shown get "0".
  void zeroBlankCells() { zeroBlankCells(dataRows()); }
  // Blank cells of rows 1..rows (held to the maximum), shown or not, get "0".
  void zeroBlankCells(int rows) { zeroBlankCells(rows, 1, dataCols()); }
  // The same in columns first..last only (held to 1..maxCols), shown or not.
  void zeroBlankCells(int rows, int first, int last);

 private:
  int maxRows_;
  int maxCols_;
  int rowsPerSize_;
  bool names_;
  std::vector<Column> columns_;
  std::vector<ColumnRule> rules_;
};

// A result table as a window declares it (ProcedureWindow::addResultTable).
struct ResultTableDesign {
  enum class Form { General, Fixed, Number };  // vp::generalForm, fixedForm, numberForm
  struct Col {
    Form form = Form::General;
    int decimals = 0;
    int significant = 7;  // Fixed and Number: the significant digits kept (fixedForm(v, d, s))
  };
  QStringList headers;      // row 0 from column 0 on
  int rows = 0;             // result rows 1..rows (below the header rows), the most it shows
  vp::NumberField* columnSize = nullptr;  // a size field whose value N gives columns 1..N (the
                                          // headers name the most columns); none: all of them
  std::vector<Col> columns{}; // the form of columns 0..; missing ones: General
  bool zeroOnClear = false; // clearing the results writes "0" into the result rows
  bool column0AtTop = false;
  bool fixedColumn = true;  // false: no header column, column 0 is a result column like the others
  bool numberRows = false;  // column 0 holds the row numbers 1..rows
  // A size field the table follows, as data tables do: N + sizeExtraRows rows (at most
  // `rows`) while N lies in the field's range, `rows` otherwise.
  vp::NumberField* size = nullptr;
  int sizeExtraRows = 0;
  // Fixed header rows above the results: row 0 holds `headers`, the window writes the
  // others (a second row of headings under merged ones). The results then sit in rows
  // headerRows .. headerRows + rows - 1.
  int headerRows = 1;
  // Column 0 holds names, as in a data table of names: a result column (no fixed column),
  // left-aligned, emptied where clearing writes "0" into the others.
  bool namesInColumn0 = false;
};

class ResultTable : public vp::StringGrid {
  Q_OBJECT
 public:
  explicit ResultTable(ResultTableDesign design, QWidget* parent = nullptr);

  int maxRows() const { return design_.rows; }
  int dataRows() const { return rowCount() - design_.headerRows; }
  // How the table was declared (the forms of its columns, its header rows).
  const ResultTableDesign& design() const { return design_; }
  // Shows result rows 1..n (n is kept within 0..maxRows); hidden rows keep their texts.
  void setDataRows(int n);
  // The most data columns (the headers after column 0's); shows columns 1..n of them.
  int maxCols() const { return static_cast<int>(design_.headers.size()) - 1; }
  void setDataCols(int n);
  // `v` in the column's form.
  void setValue(int col, int row, double v);
  vp::NumberField* sizeField() const { return design_.size; }
  int sizeExtraRows() const { return design_.sizeExtraRows; }
  // "0" into the data cells of rows 1..rows where the table is declared so.
  void clear();
  // Every column fitted to its widest text plus `margin` pixels, then the columns under a
  // heading merged over several of them widened evenly until the heading (its widest line,
  // for a heading of several lines) fits.
  void fitColumns(int margin = 4);

 private:
  ResultTableDesign design_;
};

}  // namespace vw
