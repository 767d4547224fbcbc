#pragma once
// A data table of two dimensions: the widths of the plants each transect line crossed,
// the recaptures by period of capture and period of last capture. Data column j and data
// row i (both from 1) are grid column j + 1 and row i + 1, after two fixed rows and two
// fixed columns:
//
//              |     | <columnHeading, one cell over every data column>
//              |     |   1     2     3  ...        row 1: the data column numbers
//     <row     |  1  |   0     0     0
//     heading, |  2  |   0     0     0             column 1: the data row numbers
//     turned>  | ... |
//
// Column 0 holds `rowHeading` turned to read upwards, in one cell over every data row,
// at the top of it, `headingWidth` pixels wide. Every data cell starts as "0". A size
// field gives the data columns shown, the data rows shown, or both (its maximum while it
// is out of range); hidden cells keep their texts. Column widths follow their texts (4
// pixels wider than the widest) whenever the size or the user's typing or pasting changes
// them; column 0 keeps its width.
//
//   Widths = addMatrixTable("AdvStringGrid1", {.columnHeading = "<p align=\"left\"> Line Number</p>",
//                                              .rowHeading = "Width  ", .maxCols = 500, .maxRows = 500,
//                                              .size = INTERCPTSNum});
//   double w = Widths->value(3, 2);   // line 3, plant 2: grid cell (4, 3), strictly read
#include <QString>

#include "data_table.h"

namespace vw {

struct MatrixDesign {
  QString columnHeading;            // row 0 over the data columns (simple markup allowed)
  QString rowHeading;               // column 0 over the data rows, turned upwards
  int maxCols = 0;                  // the engine array's extents
  int maxRows = 0;
  int headingWidth = 22;            // pixels of column 0
  vp::NumberField* size = nullptr;  // the size field that gives the columns and/or rows shown
  bool sizeGivesCols = true;
  bool sizeGivesRows = false;
};

class MatrixTable : public DataTable {
  Q_OBJECT
 public:
  explicit MatrixTable(const MatrixDesign& design, QWidget* parent = nullptr);

  int dataCols() const { return colCount() - fixedCols(); }
  // Data columns 1..n (n is kept within 0..maxCols).
  void setDataCols(int n);
  // The columns and/or rows the size gives, then the widths fitted.
  void followSize(int n) override;

  // Data cell (col, row), both from 1: its value read strictly (CellConversionError when
  // it is not a number), its text.
  double value(int col, int row) const { return cellReal(col + 1, row + 1); }
  QString text(int col, int row) const { return cells(col + 1, row + 1); }
  void setText(int col, int row, const QString& text) { setCells(col + 1, row + 1, text); }

  // Every column fitted to its texts, column 0 back to its heading width.
  void fitColumns();

 private:
  MatrixDesign design_;
};

}  // namespace vw
