/*
 * Lays out a grid of values under two fixed heading rows and beside one or two heading columns.
 * The constructor settles the maxima first, since the grid size, merges and number labels are all
 * computed from them, then zeroes the values. Later calls change only how many rows and columns
 * show, while filling works against the maxima.
 */
#include "cross_table.h"

namespace vw {

CrossTable::CrossTable(CrossTableDesign design, QWidget* parent)
    : StringGrid(parent), design_(std::move(design)), headerCols_(design_.rowHeading.isEmpty() ? 1 : 2) {
  // The upper bounds leave room for the heading rows and columns within the grid's own limits.
  design_.maxCols = std::clamp(design_.maxCols, 1, kMaxCols - headerCols_);
  design_.maxRows = std::clamp(design_.maxRows, 1, kMaxRows - 2);
  const int rows = design_.maxRows, cols = design_.maxCols;
  setColCount(cols + headerCols_);
  setRowCount(rows + 2);
  setFixedRows(2);
  setFixedCols(headerCols_);
  // Without a row heading there is nothing to start over the numbers.
  const int first = headerCols_ == 2 && !design_.headingsOverNumbers ? 2 : 1;
  beginUpdate();
  setCells(first, 0, design_.columnHeading);
  // With 5 value columns and a row heading, first = 1 spans 5 + 2 - 1 = 6 cells, the number column
  // included; first = 2 spans 5.
  if (cols + headerCols_ - first > 1) mergeCells(first, 0, cols + headerCols_ - first, 1);
  if (headerCols_ == 2) {
    setCells(0, first, design_.rowHeading);
    if (rows + 2 - first > 1) mergeCells(0, first, 1, rows + 2 - first);
    setRotated(0, first, true);
  } else {
    setCells(0, 1, design_.cornerText);
  }
  for (int j = 1; j <= cols; ++j) setCells(gridCol(j), 1, QString::number(j));
  for (int i = 1; i <= rows; ++i) setCells(headerCols_ - 1, gridRow(i), QString::number(i));
  endUpdate();
  fillZeros();

  // The column heading starts at the left; the turned row heading at the top.
  const bool turned = headerCols_ == 2;
  // Column 0 is tested before row 0, so the corner cell (0, 0) follows the turned column.
  setAlignmentHandler([turned](int col, int row) -> Qt::Alignment {
    if (col == 0 && turned) return Qt::AlignHCenter | Qt::AlignTop;
    if (row == 0) return Qt::AlignLeft | Qt::AlignBottom;
    return Qt::AlignHCenter | Qt::AlignBottom;
  });
}

void CrossTable::fitColumns() {
  // Must come first: it sets every width, column 0's included.
  autoSizeColumns(kTextMargin);
  // A turned heading needs one line's height.
  if (headerCols_ == 2) setColWidth(0, design_.headingWidth > 0 ? design_.headingWidth : fontMetrics().height() + 6);
}

void CrossTable::setDataRows(int n) { setRowCount(std::clamp(n, 0, design_.maxRows) + 2); }

void CrossTable::setDataCols(int n) { setColCount(std::clamp(n, 0, design_.maxCols) + headerCols_); }

void CrossTable::fillZeros() {
  beginUpdate();
  for (int i = 1; i <= design_.maxRows; ++i)
    for (int j = 1; j <= design_.maxCols; ++j) setValue(i, j, QStringLiteral("0"));
  endUpdate();
}

void CrossTable::zeroBlankCells(int rows, int cols) {
  const int r = std::clamp(rows, 0, design_.maxRows);
  const int c = std::clamp(cols, 0, design_.maxCols);
  beginUpdate();
  for (int i = 1; i <= r; ++i)
    for (int j = 1; j <= c; ++j)
      if (value(i, j).trimmed().isEmpty()) setValue(i, j, QStringLiteral("0"));
  endUpdate();
}

}  // namespace vw
