/*
 * Sets up and maintains two kinds of grid: one for entered data and one for formatted results.
 * Both constructors clamp their sizes, share one helper for headers and alignment, then adjust the
 * fixed columns and write row labels and starting values. The row maximum stored at construction
 * bounds later resizing and filling, so the shown row count can shrink and grow again without
 * losing that limit. Results pass through a form chosen by column before they reach a cell.
 */
#include "data_table.h"

#include <QFontMetrics>

#include <algorithm>

#include "block_selection.h"
#include "number_format.h"

namespace vw {

namespace {

// Header texts into row 0, column 0 at the top where asked; every other cell centred at
// the bottom (the grid's default).
void setUp(vp::StringGrid& grid, const QStringList& headers, int rows, bool column0AtTop) {
  // `rows` excludes row 0 only. A table with more header rows must count the extra ones in `rows`.
  grid.setColCount(static_cast<int>(headers.size()));
  grid.setRowCount(rows + 1);
  for (int c = 0; c < headers.size(); ++c) grid.setCells(c, 0, headers[c]);
  if (column0AtTop)
    grid.setAlignmentHandler([](int col, int) {
      return Qt::AlignHCenter | (col == 0 ? Qt::AlignTop : Qt::AlignBottom);
    });
}

}  // namespace

void alignNamesLeft(vp::StringGrid& grid) {
  grid.setAlignmentHandler([](int col, int) {
    return (col == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignBottom;
  });
}

DataTable::DataTable(const TableDesign& design, QWidget* parent)
    : StringGrid(parent),
      maxRows_(std::clamp(design.maxRows, 0, kMaxRows - 1)),
      maxCols_(std::clamp(static_cast<int>(design.headers.size()) - 1, 0, kMaxCols - 1)),
      rowsPerSize_(std::max(design.rowsPerSize, 1)),
      names_(design.namesInColumn0),
      columns_(design.columns),
      rules_(design.rules) {
  setUp(*this, design.headers, maxRows_, design.column0AtTop);
  // A column of names is typed into like the others, so it can't be fixed even where the design
  // asks for a fixed column.
  if (!design.fixedColumn || names_) setFixedCols(0);
  if (names_) {
    // Set after setUp, so left alignment takes the place of column0AtTop in a table of names.
    alignNamesLeft(*this);
  } else {
    beginUpdate();
    // Labels count on from the first one: with firstRowLabel 5, row 3 gets 5 + 3 - 1 = 7.
    for (int r = 1; r <= maxRows_; ++r) setCells(0, r, QString::number(design.firstRowLabel + r - 1));
    endUpdate();
  }
  fillZeros();
  if (design.blockSelection) vp::useBlockSelection(this);
}

void DataTable::setDataRows(int n) { setRowCount(std::clamp(n, 0, maxRows_) + 1); }

void DataTable::setDataCols(int n) { setColCount(std::clamp(n, 0, maxCols_) + 1); }
void DataTable::setRowsForSize(int n) {
  // The product is taken in 64 bits so that a large size can't overflow before it is clamped. With
  // 4 rows per unit and a maximum of 20, size 3 shows 12 rows and size 6 gives 24, held to 20.
  setDataRows(static_cast<int>(std::clamp<qint64>(qint64{n} * rowsPerSize_, 0, maxRows_)));
}

Column DataTable::kind(int col) const {
  if (col == 0 && names_) return Column::Text;
  const auto i = static_cast<std::size_t>(col - 1);
  // For column 0 the index wraps to a huge value; testing col >= 1 first keeps it from being used.
  return col >= 1 && i < columns_.size() ? columns_[i] : Column::Real;
}

bool DataTable::holdsWholeNumbers(int col) const {
  if (col < 1) return false;
  if (kind(col) == Column::Integer) return true;
  // A rule without columns covers all but Text columns, while a rule that names a column counts
  // whatever that column's kind.
  for (const ColumnRule& rule : rules_)
    if (rule.read == ColumnRule::Read::Whole &&
        (rule.cols.empty() ? kind(col) != Column::Text : std::find(rule.cols.begin(), rule.cols.end(), col) != rule.cols.end()))
      return true;
  return false;
}

void DataTable::fillZeros() {
  beginUpdate();
  // Rows run to the maximum rather than the shown count; starting at column 1 keeps the labels or
  // names.
  for (int r = 1; r <= maxRows_; ++r)
    for (int c = 1; c < colCount(); ++c) setCells(c, r, QStringLiteral("0"));
  endUpdate();
}

void DataTable::zeroBlankCells(int rows, int first, int last) {
  beginUpdate();
  // Text of spaces alone counts as blank. A range that is empty after clamping, such as first >
  // last, changes nothing.
  for (int r = 1; r <= std::min(rows, maxRows_); ++r)
    for (int c = std::max(first, 1); c <= std::min(last, maxCols_); ++c)
      if (cells(c, r).trimmed().isEmpty()) setCells(c, r, QStringLiteral("0"));
  endUpdate();
}

ResultTable::ResultTable(ResultTableDesign design, QWidget* parent) : StringGrid(parent), design_(std::move(design)) {
  // Clamped before the rows, whose upper bound depends on it and so can't fall below 0.
  design_.headerRows = std::clamp(design_.headerRows, 1, kMaxRows);
  design_.rows = std::clamp(design_.rows, 0, kMaxRows - design_.headerRows);
  // setUp adds one row itself: 10 results under 2 header rows pass 11 and give 12 grid rows.
  setUp(*this, design_.headers, design_.rows + design_.headerRows - 1, design_.column0AtTop);
  setFixedRows(design_.headerRows);
  if (!design_.fixedColumn || design_.namesInColumn0) setFixedCols(0);
  if (design_.namesInColumn0) alignNamesLeft(*this);
  if (design_.numberRows) {
    beginUpdate();
    // With 2 header rows, number 1 goes into grid row 2, the first below the headers.
    for (int r = 1; r <= design_.rows; ++r) setCells(0, r + design_.headerRows - 1, QString::number(r));
    endUpdate();
  }
  setEditable(false);
  setPasteEnabled(false);
  // Comes after the fixed columns are set, because clearing starts at the first column that isn't
  // fixed.
  clear();
}

void ResultTable::setDataRows(int n) { setRowCount(std::clamp(n, 0, design_.rows) + design_.headerRows); }

// Without headers maxCols() is -1, and std::clamp needs an upper bound no lower than 0.
void ResultTable::setDataCols(int n) { setColCount(std::clamp(n, 0, std::max(maxCols(), 0)) + 1); }

void ResultTable::setValue(int col, int row, double v) {
  const auto i = static_cast<std::size_t>(col);
  // `row` is a grid row, header rows included. A column without a declared form falls back to
  // General.
  const ResultTableDesign::Col form = col >= 0 && i < design_.columns.size() ? design_.columns[i] : ResultTableDesign::Col{};
  switch (form.form) {
    case ResultTableDesign::Form::General: setCells(col, row, vp::generalForm(v)); break;
    // A value too small for the decimals is not shown as 0 (vp::resultForm).
    case ResultTableDesign::Form::Fixed:
      setCells(col, row, vp::resultForm(v, vp::fixedForm(v, form.decimals, form.significant)));
      break;
    case ResultTableDesign::Form::Number:
      setCells(col, row, vp::resultForm(v, vp::numberForm(v, form.decimals, form.significant)));
      break;
  }
}

void ResultTable::clear() {
  if (!design_.zeroOnClear) return;
  beginUpdate();
  // Covers the declared maximum of rows, so hidden results don't reappear with old values.
  for (int r = design_.headerRows; r < design_.headerRows + design_.rows; ++r)
    for (int c = fixedCols(); c < colCount(); ++c)
      setCells(c, r, c == 0 && design_.namesInColumn0 ? QString() : QStringLiteral("0"));
  endUpdate();
}

void ResultTable::fitColumns(int margin) {
  autoSizeColumns(margin);
  const QFontMetrics fm(font());
  for (int r = 0; r < fixedRows(); ++r)
    for (int c = 0; c < colCount(); ++c) {
      const Merge* m = mergeAt(c, r);
      // Only the top left cell of a merge is handled, so each heading is measured once.
      if (!m || m->col != c || m->row != r || m->cols < 2) continue;
      // A merge can reach past the columns now shown; only the visible ones are measured and
      // widened.
      const int last = std::min(c + m->cols, colCount());
      int have = 0;
      for (int k = c; k < last; ++k) have += colWidth(k);
      // A heading of several lines ("\r" between them) needs the room of its widest line.
      int wide = 0;
      for (const QString& line : cells(c, r).split(u'\r')) wide = std::max(wide, fm.horizontalAdvance(line));
      const int extra = wide + margin - have;
      if (extra <= 0) continue;
      const int n = last - c;
      // The remainder goes one pixel each to the leftmost columns: 11 extra pixels over 3 columns
      // add 4, 4 and 3. Header rows further down then measure the widened columns.
      for (int k = c; k < last; ++k) setColWidth(k, colWidth(k) + extra / n + (k - c < extra % n ? 1 : 0));
    }
}

}  // namespace vw
