#include "matrix_table.h"

#include <algorithm>

namespace vw {

MatrixTable::MatrixTable(const MatrixDesign& design, QWidget* parent)
    : DataTable(design.maxRows, design.maxCols, parent), design_(design) {
  design_.maxCols = maxCols();
  design_.maxRows = maxRows();
  setFixedRows(2);
  setFixedCols(2);
  setColCount(maxCols() + 2);
  setRowCount(maxRows() + 2);
  beginUpdate();
  for (int c = 1; c <= maxCols(); ++c) setCells(c + 1, 1, QString::number(c));
  for (int r = 1; r <= maxRows(); ++r) setCells(1, r + 1, QString::number(r));
  setCells(2, 0, design_.columnHeading);
  setCells(0, 2, design_.rowHeading);
  endUpdate();
  if (maxCols() > 0) mergeCells(2, 0, maxCols(), 1);
  if (maxRows() > 0) {
    mergeCells(0, 2, 1, maxRows());
    setRotated(0, 2, true);
  }
  setAlignmentHandler([](int col, int) { return Qt::AlignHCenter | (col == 0 ? Qt::AlignTop : Qt::AlignBottom); });
  fillZeros();
  fitColumns();
}

void MatrixTable::setDataCols(int n) { setColCount(std::clamp(n, 0, maxCols()) + fixedCols()); }

void MatrixTable::followSize(int n) {
  if (design_.sizeGivesCols) setDataCols(n);
  if (design_.sizeGivesRows) setDataRows(n);
  fitColumns();
}

void MatrixTable::fitColumns() {
  autoSizeColumns(4);
  setColWidth(0, design_.headingWidth);
}

}  // namespace vw
