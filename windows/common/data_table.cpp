#include "data_table.h"

#include <algorithm>

#include "number_format.h"

namespace vw {

namespace {

// Header texts into row 0, column 0 at the top where asked; every other cell centred at
// the bottom (the grid's default).
void setUp(vp::StringGrid& grid, const QStringList& headers, int rows, bool column0AtTop) {
  grid.setColCount(static_cast<int>(headers.size()));
  grid.setRowCount(rows + 1);
  for (int c = 0; c < headers.size(); ++c) grid.setCells(c, 0, headers[c]);
  if (column0AtTop)
    grid.setAlignmentHandler([](int col, int) {
      return Qt::AlignHCenter | (col == 0 ? Qt::AlignTop : Qt::AlignBottom);
    });
}

}  // namespace

DataTable::DataTable(const TableDesign& design, QWidget* parent)
    : StringGrid(parent),
      maxRows_(std::clamp(design.maxRows, 0, kMaxRows - 1)),
      maxCols_(std::max(0, static_cast<int>(design.headers.size()) - 1)),
      columns_(design.columns) {
  setUp(*this, design.headers, maxRows_, design.column0AtTop);
  beginUpdate();
  for (int r = 1; r <= maxRows_; ++r) setCells(0, r, QString::number(r));
  endUpdate();
  fillZeros();
}

DataTable::DataTable(int maxRows, int maxCols, QWidget* parent)
    : StringGrid(parent), maxRows_(std::clamp(maxRows, 0, kMaxRows - 2)), maxCols_(std::clamp(maxCols, 0, kMaxCols - 2)) {}

void DataTable::setDataRows(int n) { setRowCount(std::clamp(n, 0, maxRows_) + fixedRows()); }

Column DataTable::kind(int col) const {
  const auto i = static_cast<std::size_t>(col - 1);
  return col >= 1 && i < columns_.size() ? columns_[i] : Column::Real;
}

void DataTable::fillZeros() {
  const QString zero = QStringLiteral("0");
  beginUpdate();
  for (int r = fixedRows(); r < fixedRows() + maxRows_; ++r)
    for (int c = fixedCols(); c < fixedCols() + maxCols_; ++c) setCells(c, r, zero);
  endUpdate();
}

void DataTable::zeroBlankCells() {
  beginUpdate();
  for (int r = fixedRows(); r < rowCount(); ++r)
    for (int c = fixedCols(); c < colCount(); ++c)
      if (cells(c, r).trimmed().isEmpty()) setCells(c, r, QStringLiteral("0"));
  endUpdate();
}

ResultTable::ResultTable(ResultTableDesign design, QWidget* parent) : StringGrid(parent), design_(std::move(design)) {
  design_.rows = std::clamp(design_.rows, 0, kMaxRows - 1);
  setUp(*this, design_.headers, design_.rows, design_.column0AtTop);
  setEditable(false);
  setPasteEnabled(false);
  clear();
}

void ResultTable::setValue(int col, int row, double v) {
  const auto i = static_cast<std::size_t>(col);
  const ResultTableDesign::Col form = col >= 0 && i < design_.columns.size() ? design_.columns[i] : ResultTableDesign::Col{};
  switch (form.form) {
    case ResultTableDesign::Form::General: setCells(col, row, vp::generalForm(v)); break;
    case ResultTableDesign::Form::Fixed: setCells(col, row, vp::fixedForm(v, form.decimals)); break;
    case ResultTableDesign::Form::Number: setCells(col, row, vp::numberForm(v, form.decimals)); break;
  }
}

void ResultTable::clear() {
  if (!design_.zeroOnClear) return;
  beginUpdate();
  for (int r = 1; r <= design_.rows; ++r)
    for (int c = fixedCols(); c < colCount(); ++c) setCells(c, r, QStringLiteral("0"));
  endUpdate();
}

}  // namespace vw
