#include "data_table.h"

#include <QHeaderView>

namespace vw {

DataTable::DataTable(const QStringList& headers, int maxRows, QWidget* parent)
    : QTableWidget(maxRows, static_cast<int>(headers.size()), parent), maxRows_(maxRows) {
  setHorizontalHeaderLabels(headers);
  for (int c = 0; c < columnCount(); ++c)
    if (auto* h = horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  fillZeros();
}

void DataTable::setDataRows(int n) {
  n = std::clamp(n, 0, maxRows_);
  // Keep what the rows to be hidden hold.
  for (int r = n; r < rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < columnCount(); ++c) row << (item(r, c) ? item(r, c)->text() : QString());
    if (hidden_.size() <= r) hidden_.resize(r + 1);
    hidden_[r] = row;
  }
  const int before = rowCount();
  setRowCount(n);
  for (int r = before; r < n; ++r)
    for (int c = 0; c < columnCount(); ++c)
      setCell(r + 1, c + 1, r < hidden_.size() && c < hidden_[r].size() ? hidden_[r][c] : QStringLiteral("0"));
}

QString DataTable::cell(int row, int column) const {
  const int r = row - 1, c = column - 1;
  if (r < 0 || c < 0 || c >= columnCount()) return QString();
  if (r < rowCount()) return item(r, c) ? item(r, c)->text() : QString();
  return r < hidden_.size() && c < hidden_[r].size() ? hidden_[r][c] : QString();
}

void DataTable::setCell(int row, int column, const QString& text) {
  const int r = row - 1, c = column - 1;
  if (r < 0 || c < 0 || c >= columnCount() || r >= maxRows_) return;
  if (r >= rowCount()) {
    if (hidden_.size() <= r) hidden_.resize(r + 1);
    while (hidden_[r].size() < columnCount()) hidden_[r] << QString();
    hidden_[r][c] = text;
    return;
  }
  auto* it = item(r, c);
  if (!it) {
    it = new QTableWidgetItem;
    it->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    setItem(r, c, it);
  }
  it->setText(text);
}

void DataTable::fillZeros() {
  for (int r = 1; r <= maxRows_; ++r)
    for (int c = 1; c <= columnCount(); ++c) setCell(r, c, QStringLiteral("0"));
}

void DataTable::zeroBlankCells() {
  for (int r = 1; r <= rowCount(); ++r)
    for (int c = 1; c <= columnCount(); ++c)
      if (cell(r, c).trimmed().isEmpty()) setCell(r, c, QStringLiteral("0"));
}

}  // namespace vw
