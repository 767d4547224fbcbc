/*
 * Holds grid text in jagged rows that grow on demand and serves the shown part of it to Qt views.
 * Writes land in store_ first and are then announced: data cells through dataChanged, fixed cells
 * through fixedCellChanged, which changes of the whole table emit as well. While bulk_ is above
 * zero, text writes stay silent until the outermost endBulk. Reads go the other way: data() turns
 * a model index into (col, row) and answers from the store or from the optional handlers.
 */
#include "grid_model.h"

#include <QTextDocumentFragment>
#include <algorithm>

namespace vp {

// Only text that starts with '<' and also has a '>' is parsed as HTML, so "a < b" keeps its sign.
// simplified() then trims the ends and collapses runs of spaces.
QString plainCellText(const QString& text) {
  QString t = text;
  if (t.startsWith(u'<') && t.contains(u'>')) t = QTextDocumentFragment::fromHtml(t).toPlainText();
  t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  t.replace(u'\r', u' ');
  t.replace(u'\n', u' ');
  return t.simplified();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  if (section < 0) return {};
  return orientation == Qt::Horizontal ? plainCellText(cell(section, 0)) : plainCellText(cell(0, section));
}

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

// rows_ must change between the begin and end calls, whose ranges include both ends: 5 to 8
// inserts rows 5..7, 8 to 5 removes them again. store_ is untouched.
void GridModel::setRowCountShown(int n) {
  n = std::max(0, n);
  if (n == rows_) return;
  if (n > rows_) {
    beginInsertRows(QModelIndex(), rows_, n - 1);
    rows_ = n;
    endInsertRows();
  } else {
    beginRemoveRows(QModelIndex(), n, rows_ - 1);
    rows_ = n;
    endRemoveRows();
  }
}

void GridModel::setColCountShown(int n) {
  n = std::max(0, n);
  if (n == cols_) return;
  if (n > cols_) {
    beginInsertColumns(QModelIndex(), cols_, n - 1);
    cols_ = n;
    endInsertColumns();
  } else {
    beginRemoveColumns(QModelIndex(), n, cols_ - 1);
    cols_ = n;
    endRemoveColumns();
  }
}

// Moving the boundary changes the flags of whole rows, hence a full reset; views drop their
// selection and current cell with it.
void GridModel::setFixedRows(int n) {
  n = std::max(0, n);
  if (n == fixedRows_) return;
  beginResetModel();
  fixedRows_ = n;
  endResetModel();
}

void GridModel::setFixedCols(int n) {
  n = std::max(0, n);
  if (n == fixedCols_) return;
  beginResetModel();
  fixedCols_ = n;
  endResetModel();
}

QString GridModel::cell(int col, int row) const {
  if (row < 0 || col < 0 || row >= static_cast<int>(store_.size())) return QString();
  const auto& r = store_[static_cast<size_t>(row)];
  if (col >= static_cast<int>(r.size())) return QString();
  return r[static_cast<size_t>(col)];
}

// Missing cells share one static empty string, so the reference never dangles for them. For stored
// cells, a write further right in the same row can reallocate that row and invalidate it, as does
// setTexts.
const QString& GridModel::cellRef(int col, int row) const {
  static const QString empty;
  if (row < 0 || col < 0 || row >= static_cast<int>(store_.size())) return empty;
  const auto& r = store_[static_cast<size_t>(row)];
  if (col >= static_cast<int>(r.size())) return empty;
  return r[static_cast<size_t>(col)];
}

void GridModel::setCell(int col, int row, const QString& text) {
  if (row < 0 || col < 0) return;
  const auto rr = static_cast<size_t>(row);
  const auto cc = static_cast<size_t>(col);
  if (rr >= store_.size()) {
    if (text.isEmpty()) return;  // nothing stored there yet: still empty
    store_.resize(rr + 1);
  }
  auto& r = store_[rr];
  if (cc >= r.size()) {
    if (text.isEmpty()) return;
    r.resize(cc + 1);
  }
  if (r[cc] == text) return;
  r[cc] = text;
  // The text is already stored here. With 5 rows shown, a write to row 7 grows store_ to 8 rows
  // but signals nothing; views read it once the row count grows.
  if (bulk_ > 0 || row >= rows_ || col >= cols_) return;
  if (isFixed(col, row)) {
    emit fixedCellChanged();
  } else {
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
  }
}

void GridModel::setTexts(Texts texts) {
  store_ = std::move(texts);
  if (bulk_ > 0) return;
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
  emit fixedCellChanged();
}

void GridModel::beginBulk() { ++bulk_; }

// With two nested begins, the first end lowers bulk_ to 1 and stays silent, the second announces.
// An unmatched call is ignored.
void GridModel::endBulk() {
  if (bulk_ == 0) return;
  if (--bulk_ > 0) return;
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
  emit fixedCellChanged();
}

void GridModel::setAlignmentHandler(AlignmentHandler h) {
  alignment_ = std::move(h);
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
  emit fixedCellChanged();
}

void GridModel::setColorHandler(ColorHandler h) {
  color_ = std::move(h);
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
  emit fixedCellChanged();
}

// No signal is needed, as views ask for a tooltip only when about to show one.
void GridModel::setHintHandler(HintHandler h) { hint_ = std::move(h); }

Qt::Alignment GridModel::alignment(int col, int row) const {
  if (alignment_) return alignment_(col, row);
  return Qt::AlignHCenter | Qt::AlignBottom;
}

CellColors GridModel::colors(int col, int row) const {
  if (color_) return color_(col, row);
  return {};
}

QString GridModel::hint(int col, int row) const {
  if (hint_) return hint_(col, row);
  return QString();
}

// Fixed cells are never editable, so only dataChanged is sent.
void GridModel::setEditable(bool on) {
  if (on == editable_) return;
  editable_ = on;
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

// Cells have no children, so a valid parent has no rows.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = index.column();
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return cell(col, row);
    case Qt::AccessibleTextRole:
      return plainCellText(cell(col, row));
    case Qt::TextAlignmentRole:
      return static_cast<int>(alignment(col, row));
    case Qt::BackgroundRole: {
      const CellColors c = colors(col, row);
      if (c.background) return *c.background;
      // An empty variant leaves the view its default colour.
      return {};
    }
    case Qt::ForegroundRole: {
      const CellColors c = colors(col, row);
      if (c.font) return *c.font;
      return {};
    }
    case Qt::ToolTipRole: {
      const QString h = hint(col, row);
      if (h.isEmpty()) return {};
      return h;
    }
    default:
      return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (isFixed(index.column(), index.row())) return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable_) f |= Qt::ItemIsEditable;
  return f;
}

}  // namespace vp
