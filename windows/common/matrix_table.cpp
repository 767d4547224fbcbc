/*
 * Builds a grid at its full size, with headings, numbers and zeros, then shows parts of it by
 * changing the row and column counts. The design's limits are clamped first at construction,
 * because the later loops and resizes rely on them to stay inside the grid.
 */
#include "matrix_table.h"

namespace vw {

MatrixTable::MatrixTable(MatrixDesign design, QWidget* parent) : StringGrid(parent), design_(std::move(design)) {
  design_.maxCols = std::clamp(design_.maxCols, 0, kMaxCols - 2);
  design_.maxRows = std::clamp(design_.maxRows, 0, kMaxRows - 2);
  const int cols = design_.maxCols, rows = design_.maxRows;
  // With 500 data columns the heading spans grid columns 2 to 501, or 1 to 501 when it also covers
  // the numbers.
  const int first = design_.headingsOverNumbers ? 1 : 2;
  setColCount(cols + 2);
  setRowCount(rows + 2);
  setFixedRows(2);
  setFixedCols(2);
  beginUpdate();
  setCells(first, 0, design_.columnHeading);
  setCells(0, first, design_.rowHeading);
  for (int j = 1; j <= cols; ++j) setCells(j + 1, 1, QString::number(j));
  for (int i = 1; i <= rows; ++i) setCells(1, i + 1, QString::number(i));
  endUpdate();
  if (cols + 2 - first > 1) mergeCells(first, 0, cols + 2 - first, 1);
  if (rows + 2 - first > 1) mergeCells(0, first, 1, rows + 2 - first);
  setRotated(0, first, true);
  fillZeros();

  // The heading of the columns starts at the left; column 0 is at the top.
  setAlignmentHandler([](int col, int row) -> Qt::Alignment {
    // Column 0 is tested first, so the corner cell (0, 0) follows its rule and not row 0's.
    if (col == 0) return Qt::AlignHCenter | Qt::AlignTop;
    if (row == 0) return Qt::AlignLeft | Qt::AlignBottom;
    return Qt::AlignHCenter | Qt::AlignBottom;
  });
  fitColumns();
}

// With both limits at 500, setShown(3, 900) gives 5 grid columns and 502 grid rows, fixed ones
// included.
void MatrixTable::setShown(int cols, int rows) {
  setRowCount(std::clamp(rows, 0, design_.maxRows) + 2);
  setColCount(std::clamp(cols, 0, design_.maxCols) + 2);
  fitColumns();
}

void MatrixTable::fillZeros() {
  const QString zero = QStringLiteral("0");
  beginUpdate();
  for (int i = 1; i <= design_.maxRows; ++i)
    for (int j = 1; j <= design_.maxCols; ++j) setText(j, i, zero);
  endUpdate();
}

void MatrixTable::zeroBlanks(int cols, int rows) {
  const int rs = std::clamp(rows, 0, design_.maxRows);
  const int cs = std::clamp(cols, 0, design_.maxCols);
  beginUpdate();
  for (int i = 1; i <= rs; ++i)
    for (int j = 1; j <= cs; ++j)
      if (text(j, i).trimmed().isEmpty()) setText(j, i, QStringLiteral("0"));
  endUpdate();
}

void MatrixTable::fitColumns() {
  // This fits column 0 as well, so its own width has to be set afterwards.
  autoSizeColumns(4);
  // A turned heading needs one line's height.
  setColWidth(0, design_.headingWidth > 0 ? design_.headingWidth : fontMetrics().height() + 6);
}

}  // namespace vw
