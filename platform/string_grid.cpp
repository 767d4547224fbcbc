/*
 * Paints and edits a table whose leading rows and columns stay in place while the rest scrolls,
 * with merged areas, turned texts and hidden columns. The fixed cells are hidden rows and columns
 * of the Qt view, drawn instead by two header views and the corner button, while a delegate draws
 * the scrolling cells; both take texts and colours from one model. Sizes, merges and hidden
 * columns are kept by the grid itself, and the sync functions carry them over to Qt after a
 * change, the headers last because their size follows the rest. An edit runs from the start of the
 * editor through the commit, where a hook may refuse the text, to the closing, which picks the
 * next current cell.
 */
#include "string_grid.h"

#include "dialogs.h"
#include "number_read.h"
#include "text_size_cache.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringList>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vp {

namespace {

constexpr int kPadding = 2;  // pixels between a cell's border and its text

// A text written as markup: it starts with a tag such as <p ...>, <b>, <font ...>.
bool isRichText(const QString& text) {
  // The first character settles it for most plain texts before the pattern is run. A letter must
  // follow the bracket, so "<b>x</b>" is markup while "<5" and "< 3 >" are plain text.
  if (!text.startsWith(u'<')) return false;
  static const QRegularExpression tag(QStringLiteral("^<[A-Za-z][^<>]*>"));
  return tag.match(text).hasMatch() && text.contains(u'>');
}

// "\r\n" and a lone "\r" become line breaks.
QString plainLines(const QString& text) {
  if (!text.contains(u'\r')) return text;
  QString t = text;
  // The pair goes first: were the lone "\r" replaced before it, "\r\n" would become two line
  // breaks and show an empty line between.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

// Inline markup with <sub> and friends, ready for QTextDocument. A bare text with a
// subscript (no paragraph tag) is shown in the cell's own alignment.
void setupDocument(QTextDocument& doc, const QString& text, const QFont& font, Qt::Alignment align) {
  doc.setDefaultFont(font);
  doc.setDocumentMargin(0);
  QTextOption option = doc.defaultTextOption();
  // Only the horizontal part goes to the document, which knows nothing of the cell's height;
  // drawText places the document vertically itself. The option is a default, so a paragraph with
  // an align attribute of its own keeps that.
  option.setAlignment(align & Qt::AlignHorizontal_Mask);
  doc.setDefaultTextOption(option);
  doc.setHtml(text);
}

// Draws a cell's text into `r` (already inside the padding).
void drawText(QPainter& p, QRect r, const QString& text, Qt::Alignment align, bool rotated,
              const QColor& color) {
  if (text.isEmpty()) return;
  p.save();
  // The clip is narrowed, not replaced, so a text too long for its cell is cut at the cell and
  // still stays within whatever the caller is painting.
  p.setClipRect(r, Qt::IntersectClip);
  if (rotated) {
    // Turn the frame so that x runs up the cell and y runs to its right.
    p.translate(r.bottomLeft() + QPoint(0, 1));
    // After this turn a point (x, y) of the new frame lands y pixels right of and x pixels above
    // the cell's bottom left corner, so the text reads upwards.
    p.rotate(-90);
    Qt::Alignment turned;
    const Qt::Alignment v = align & Qt::AlignVertical_Mask;
    const Qt::Alignment h = align & Qt::AlignHorizontal_Mask;
    // The alignment is turned along with the frame. The cell's top is now the far end of x, so top
    // becomes right and bottom becomes left; the cell's left edge is now y = 0, so left becomes
    // top and right becomes bottom.
    turned |= v & Qt::AlignTop ? Qt::AlignRight : v & Qt::AlignBottom ? Qt::AlignLeft : Qt::AlignHCenter;
    turned |= h & Qt::AlignLeft ? Qt::AlignTop : h & Qt::AlignRight ? Qt::AlignBottom : Qt::AlignVCenter;
    align = turned;
    r = QRect(0, 0, r.height(), r.width());
  }
  if (isRichText(text)) {
    QTextDocument doc;
    setupDocument(doc, text, p.font(), align);
    // The width must be set before the height is read, since it decides where the lines wrap.
    doc.setTextWidth(r.width());
    const int h = static_cast<int>(std::ceil(doc.size().height()));
    // A document has no vertical alignment, so its top is worked out here. A document of height 30
    // centred in a cell of height 20 starts 5 above the cell, and the clip cuts both ends.
    int y = r.top();
    if (align & Qt::AlignBottom)
      y = r.bottom() + 1 - h;
    else if (align & Qt::AlignVCenter)
      y = r.top() + (r.height() - h) / 2;
    p.translate(r.left(), y);
    QAbstractTextDocumentLayout::PaintContext ctx;
    // This is the default colour of the text; a colour given in the markup itself wins over it.
    ctx.palette.setColor(QPalette::Text, color);
    // The painter's origin now lies at the document's top, so the cell's rectangle is moved back
    // by the same amount to stay where it was.
    ctx.clip = QRectF(0, r.top() - y, r.width(), r.height());
    doc.documentLayout()->draw(&p, ctx);
  } else {
    p.setPen(color);
    p.drawText(r, static_cast<int>(align), plainLines(text));
  }
  p.restore();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The frozen areas: the fixed rows above the scrolling columns and the fixed columns
// beside the scrolling rows. Each is a header view of the table whose painting shows the
// fixed cells, merged and turned ones included.
class FrozenHeader : public QHeaderView {
 public:
  // The sizes come from the grid alone, so the user cannot drag or click the sections. The minimum
  // of 0 lets a narrow column keep its exact width; with a larger one the sections would drift
  // from the positions that paintEvent adds up.
  FrozenHeader(Qt::Orientation o, StringGrid* grid) : QHeaderView(o, grid), grid_(grid) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(0);
  }

  // QTableView reserves this much room for the header, so the sum of the fixed sizes decides where
  // the scrolling area begins. The other dimension is given by the view and stays 0.
  QSize sizeHint() const override {
    if (orientation() == Qt::Horizontal) return {0, grid_->fixedHeight()};
    return {grid_->fixedWidth(), 0};
  }

  // The cell at a point of this header, or (-1, -1).
  QPoint cellAt(const QPoint& pos) const {
    // Along the scrolling direction Qt's sections give the index, scrolling included; across it
    // the fixed sizes are added up until they pass the point. With fixed rows of 20 and 30, y = 25
    // is not below 20 but is below 50, so it falls in row 1. A merged cell is reported by its top
    // left cell.
    if (orientation() == Qt::Horizontal) {
      const int col = logicalIndexAt(pos.x());
      int y = 0;
      for (int r = 0; r < grid_->fixedRows() && r < grid_->rowCount(); ++r) {
        y += grid_->effectiveRowHeight(r);
        if (pos.y() < y && col >= 0) return grid_->mergeAnchor(col, r);
      }
    } else {
      const int row = logicalIndexAt(pos.y());
      int x = 0;
      for (int c = 0; c < grid_->fixedCols() && c < grid_->colCount(); ++c) {
        x += grid_->effectiveColWidth(c);
        if (pos.x() < x && row >= 0) return grid_->mergeAnchor(c, row);
      }
    }
    return {-1, -1};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    const int cols = grid_->colCount();
    const int rows = grid_->rowCount();
    const int fc = std::min(grid_->fixedCols(), cols);
    const int fr = std::min(grid_->fixedRows(), rows);
    // Positions of every column and row edge, in this header's coordinates.
    std::vector<int> xs(static_cast<size_t>(cols) + 1), ys(static_cast<size_t>(rows) + 1);
    const bool horizontal = orientation() == Qt::Horizontal;
    // The scrolling cells start at this header's own left or top edge, so the fixed ones before
    // them get negative positions. With a fixed width of 60, scrolled by 30, column 0 starts at
    // -90 and the first scrolling column at -30.
    const int dx = horizontal ? -grid_->fixedWidth() - offset() : 0;
    const int dy = horizontal ? 0 : -grid_->fixedHeight() - offset();
    xs[0] = dx;
    for (int c = 0; c < cols; ++c) xs[static_cast<size_t>(c) + 1] = xs[static_cast<size_t>(c)] + grid_->effectiveColWidth(c);
    ys[0] = dy;
    for (int r = 0; r < rows; ++r) ys[static_cast<size_t>(r) + 1] = ys[static_cast<size_t>(r)] + grid_->effectiveRowHeight(r);

    const int c0 = horizontal ? fc : 0, c1 = horizontal ? cols : fc;
    const int r0 = horizontal ? 0 : fr, r1 = horizontal ? fr : rows;
    // The top left cells of the areas already painted. Several cells of a merged area may be in
    // view, and painting it once per cell would repeat the work and thicken smoothed text.
    std::set<std::pair<int, int>> drawn;
    for (int r = r0; r < r1; ++r) {
      if (ys[static_cast<size_t>(r) + 1] <= area.top() || ys[static_cast<size_t>(r)] > area.bottom()) continue;
      for (int c = c0; c < c1; ++c) {
        if (xs[static_cast<size_t>(c) + 1] <= area.left() || xs[static_cast<size_t>(c)] > area.right()) continue;
        if (grid_->effectiveColWidth(c) == 0 || grid_->effectiveRowHeight(r) == 0) continue;
        // Visibility is tested on the cell at hand and the painting starts from the area's first
        // cell, so a merged heading stays visible when its first column has been scrolled away.
        const QPoint a = grid_->mergeAnchor(c, r);
        if (!drawn.insert({a.x(), a.y()}).second) continue;
        int ac = a.x(), ar = a.y(), ec = ac + 1, er = ar + 1;
        // The area is cut at the table's end, because a merge may reach past the present number of
        // rows or columns and the edge lists end there.
        if (const StringGrid::Merge* m = grid_->mergeAt(c, r)) {
          ec = std::min(cols, m->col + m->cols);
          er = std::min(rows, m->row + m->rows);
        }
        // QRect takes its last pixel, not the edge after it, hence the -1: edges at 40 and 100
        // give pixels 40 to 99.
        const QRect rect(QPoint(xs[static_cast<size_t>(ac)], ys[static_cast<size_t>(ar)]),
                         QPoint(xs[static_cast<size_t>(ec)] - 1, ys[static_cast<size_t>(er)] - 1));
        grid_->paintCellArea(p, rect, ac, ar, true);
      }
    }
  }

  bool viewportEvent(QEvent* e) override {
    if (e->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(e);
      const QPoint cell = cellAt(help->pos());
      // The column is -1 where no cell lies under the pointer; the empty hint then closes a tip
      // left from the cell before.
      const QString hint = cell.x() >= 0 ? grid_->gridModel()->hint(cell.x(), cell.y()) : QString();
      if (hint.isEmpty())
        QToolTip::hideText();
      else
        QToolTip::showText(help->globalPos(), hint, this);
      // The event ends here, so the header's own tool tip does not appear as well.
      return true;
    }
    return QHeaderView::viewportEvent(e);
  }

 private:
  StringGrid* grid_;
};

// Paints the data cells like the header cells: background, text in its alignment,
// turned or formatted where asked.
class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  // Enter in the editor commits and closes it like any other key that ends editing;
  // the grid then moves to the cell below.
  bool eventFilter(QObject* editor, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // The flag is set before the base class handles the key, since that handling leads to
      // closeEditor, which reads and clears it. The key itself is passed on unchanged.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) grid_->enterPressed_ = true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int col = index.column(), row = index.row();
    const bool selected = option.state & QStyle::State_Selected;
    const CellColors colors = grid_->gridModel()->colors(col, row);
    // The model's colour comes first and the palette's is the fallback for cells that have none.
    QColor background = colors.background.value_or(option.palette.color(QPalette::Base));
    QColor font = colors.font.value_or(option.palette.color(QPalette::Text));
    if (selected) {
      background = option.palette.color(QPalette::Highlight);
      // The highlight replaces the background even where the cell has a colour of its own, but a
      // font colour set for the cell is kept, so its meaning survives the selection.
      if (!colors.font) font = option.palette.color(QPalette::HighlightedText);
    }
    p->fillRect(option.rect, background);
    const QRect inner = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    drawText(*p, inner, grid_->cells(col, row), grid_->gridModel()->alignment(col, row),
             grid_->isRotated(col, row), font);
    if (option.state & QStyle::State_HasFocus) {
      p->save();
      p->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
      // A rectangle drawn with a one pixel pen covers one pixel more than its size, so it is
      // shrunk by one to stay inside the cell.
      p->drawRect(option.rect.adjusted(0, 0, -1, -1));
      p->restore();
    }
  }

 private:
  StringGrid* grid_;
};

// ---------------------------------------------------------------------------------------

StringGrid::StringGrid(QWidget* parent)
    : QTableView(parent), model_(new GridModel(this)) {
  // Both headers are created and installed first: the default sizes and the sync calls further
  // down go through these pointers.
  topHeader_ = new FrozenHeader(Qt::Horizontal, this);
  leftHeader_ = new FrozenHeader(Qt::Vertical, this);
  setHorizontalHeader(topHeader_);
  setVerticalHeader(leftHeader_);
  setModel(model_);
  setItemDelegate(new GridDelegate(this));
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  topHeader_->setDefaultSectionSize(defaultColWidth_);
  leftHeader_->setDefaultSectionSize(defaultRowHeight_);

  // The corner button selects everything; it also shows the top left fixed cells.
  for (QAbstractButton* b : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    // QTableView offers no access to its corner button, so it is looked up as a direct child of a
    // button type; deeper children, such as those of scroll bars, are not considered.
    corner_ = b;
    // The filter replaces the button's painting alone; its other events still reach it, so a click
    // keeps selecting.
    b->installEventFilter(this);
  }

  // Fixed cells lie in rows or columns hidden from the view, which therefore repaints nothing when
  // one changes. The signal is answered by repainting the three areas that show them.
  connect(model_, &GridModel::fixedCellChanged, this, [this] {
    topHeader_->viewport()->update();
    leftHeader_->viewport()->update();
    if (corner_) corner_->update();
  });
  connect(this, &QAbstractItemView::pressed, this, [this](const QModelIndex& i) {
    if (click_ && i.isValid()) click_(i.column(), i.row());
  });
  syncHeaders();
  syncColumns();
  syncRows();
}

StringGrid::~StringGrid() = default;

// --- Size ----------------------------------------------------------------------------

void StringGrid::setRowCount(int n) {
  // The number is limited before it is compared, so asking again for more than the maximum changes
  // nothing the second time.
  n = std::clamp(n, 0, kMaxRows);
  if (n == rowCount()) return;
  model_->setRowCountShown(n);
  // The new rows get their heights and the fixed ones are hidden before the spans are cut to the
  // new size; the headers follow last, since they measure the result.
  syncRows();
  syncSpans();
  syncHeaders();
}

void StringGrid::setColCount(int n) {
  n = std::clamp(n, 0, kMaxCols);
  if (n == colCount()) return;
  model_->setColCountShown(n);
  syncColumns();
  syncSpans();
  syncHeaders();
}

void StringGrid::setFixedRows(int n) {
  // The limit is the largest table, not the present one, so there may be more fixed rows than
  // rows. That is why the painting and measuring code also checks rowCount().
  model_->setFixedRows(std::clamp(n, 0, kMaxRows));
  syncColumns();
  syncRows();
  syncSpans();
  syncHeaders();
}

void StringGrid::setFixedCols(int n) {
  model_->setFixedCols(std::clamp(n, 0, kMaxCols));
  syncColumns();
  syncRows();
  syncSpans();
  syncHeaders();
}

// --- Cells ---------------------------------------------------------------------------

void StringGrid::setCells(int col, int row, const QString& text) {
  // A cell beyond the largest table is dropped silently, so a caller may write past the end
  // without a check of its own.
  if (col >= kMaxCols || row >= kMaxRows) return;
  model_->setCell(col, row, text);
}

int StringGrid::cellInt(int col, int row) const {
  const QString text = cells(col, row);
  const auto v = strictInt32(text);
  // There is no default for an unreadable text: the exception carries the kind of number expected,
  // the text as it stands and the cell's name in the user's terms, ready for a message.
  if (!v) throw CellConversionError(NumberKind::Whole, text, cellName(col, row));
  return v.value;
}

double StringGrid::cellReal(int col, int row) const {
  const QString text = cells(col, row);
  const auto v = strictReal(text);
  if (!v) throw CellConversionError(NumberKind::Real, text, cellName(col, row));
  return v.value;
}

// Builds a name for messages from the fixed cells around the cell. With one fixed row and column,
// row heading "3" under "Group" and column heading "Marked" give "Group 3, Marked". If the fixed
// cells are empty, the first scrolling cell is "Row 1, column 1".
QString StringGrid::cellName(int col, int row) const {
  // The plain text of the merged area holding (c, r).
  const auto textAt = [this](int c, int r) {
    const QPoint a = mergeAnchor(c, r);
    return plainCellText(cells(a.x(), a.y()));
  };
  // A heading that begins with a number ("3", "1 -"): it numbers the rows or columns.
  const auto numbered = [](const QString& heading) { return parseRealNumber(heading.section(u' ', 0, 0)).has_value(); };
  // The row: the texts of the fixed columns from the left, up to the first that numbers
  // the row, which follows the heading over its column (only a heading within the fixed
  // cells: not one merged over the data) or, first of all, "Row".
  QStringList rowParts;
  for (int c = 0; c < fixedCols(); ++c) {
    const QString text = textAt(c, row);
    // A heading merged over several fixed columns yields the same text for each of them, so a
    // repeat of the last part is skipped.
    if (text.isEmpty() || (!rowParts.isEmpty() && rowParts.back() == text)) continue;
    if (numbered(text)) {
      if (rowParts.isEmpty()) {
        QStringList over;
        for (int r = 0; r < fixedRows(); ++r) {
          const Merge* m = mergeAt(c, r);
          if (m && (m->col + m->cols > fixedCols() || m->row + m->rows > fixedRows())) continue;
          if (const QString h = textAt(c, r); !h.isEmpty() && !over.contains(h)) over << h;
        }
        rowParts << (over.isEmpty() ? QStringLiteral("Row") : over.join(u' '));
      }
      rowParts << text;
      break;
    }
    rowParts << text;
  }
  const QString rowName =
      rowParts.isEmpty() ? QStringLiteral("Row %1").arg(row - fixedRows() + 1) : rowParts.join(u' ');
  // The column: the texts of the fixed rows from the top; a bare number after "column".
  QStringList colParts;
  for (int r = 0; r < fixedRows(); ++r)
    if (const QString text = textAt(col, r); !text.isEmpty() && !colParts.contains(text)) colParts << text;
  QString colName = colParts.join(u' ');
  if (colName.isEmpty()) colName = QString::number(col - fixedCols() + 1);
  // A lone number would not tell the reader that it means a column: "2" becomes "column 2".
  if (parseRealNumber(colName)) colName = QStringLiteral("column ") + colName;
  return rowName + QStringLiteral(", ") + colName;
}

// --- Layout --------------------------------------------------------------------------

void StringGrid::setDefaultColWidth(int w) {
  defaultColWidth_ = std::max(0, w);
  topHeader_->setDefaultSectionSize(defaultColWidth_);
  syncColumns();
  syncHeaders();
}

void StringGrid::setDefaultRowHeight(int h) {
  defaultRowHeight_ = std::max(0, h);
  leftHeader_->setDefaultSectionSize(defaultRowHeight_);
  syncRows();
  syncHeaders();
}

int StringGrid::colWidth(int col) const {
  if (col < 0) return 0;
  const auto c = static_cast<size_t>(col);
  // A stored 0 means that the column has no width of its own, and so does an index past the end of
  // the list; both follow the default, also when that changes later.
  return c < colWidths_.size() && colWidths_[c] > 0 ? colWidths_[c] : defaultColWidth_;
}

int StringGrid::rowHeight(int row) const {
  if (row < 0) return 0;
  const auto r = static_cast<size_t>(row);
  return r < rowHeights_.size() && rowHeights_[r] > 0 ? rowHeights_[r] : defaultRowHeight_;
}

void StringGrid::setColWidth(int col, int w) {
  if (col < 0 || col >= kMaxCols) return;
  const auto c = static_cast<size_t>(col);
  // The gap up to this column is filled with 0, so the columns in between keep following the
  // default.
  if (c >= colWidths_.size()) colWidths_.resize(c + 1, 0);
  // At least 1, because 0 is taken by "no width of its own"; a column is made to vanish through
  // hideColumn instead.
  colWidths_[c] = std::max(1, w);
  // A width for a column the table does not have yet is stored and takes effect in syncColumns
  // once the column exists.
  if (col < colCount()) {
    // A fixed column has no visible section: its width moves the border of the scrolling area, so
    // the headers are laid out anew. A scrolling column needs just its section resized, and a
    // hidden one gets its stored width when it is shown again.
    if (col < fixedCols())
      syncHeaders();
    else if (!isColumnHidden(col))
      topHeader_->resizeSection(col, colWidths_[c]);
    if (!holdGeometry_) updateGeometry();
  }
}

void StringGrid::setRowHeight(int row, int h) {
  if (row < 0 || row >= kMaxRows) return;
  const auto r = static_cast<size_t>(row);
  if (r >= rowHeights_.size()) rowHeights_.resize(r + 1, 0);
  // As with columns, 0 is kept for "no height of its own", so the smallest height that can be set
  // is 1.
  rowHeights_[r] = std::max(1, h);
  if (row < rowCount()) {
    if (row < fixedRows())
      syncHeaders();
    else
      leftHeader_->resizeSection(row, rowHeights_[r]);
    updateGeometry();
  }
}

QSize StringGrid::sizeHint() const {
  // The natural size is that of the whole width but of at most kNaturalRows scrolling rows. With
  // more rows the vertical scroll bar will appear, so its width is added lest it cover part of the
  // last column.
  int width = fixedWidth();
  for (int c = fixedCols(); c < colCount(); ++c) width += effectiveColWidth(c);
  int height = fixedHeight();
  const int rows = rowCount() - fixedRows();
  for (int r = fixedRows(); r < rowCount() && r < fixedRows() + kNaturalRows; ++r) height += effectiveRowHeight(r);
  const int frame = 2 * frameWidth();
  if (rows > kNaturalRows) width += verticalScrollBar()->sizeHint().width();
  return {width + frame, height + frame};
}

QSize StringGrid::minimumSizeHint() const {
  // As high as its natural size: a window shows kNaturalRows rows of each table, or
  // scrolls; as narrow as one column beside the fixed ones (a wide table scrolls itself).
  const int frame = 2 * frameWidth();
  const int column = fixedCols() < colCount() ? effectiveColWidth(fixedCols()) : 0;
  const int width = fixedWidth() + column + verticalScrollBar()->sizeHint().width() + frame;
  return {width, sizeHint().height()};
}

// Positions of painted cells are sums of these widths, so a hidden column takes up no room while
// colWidth still remembers what it had.
int StringGrid::effectiveColWidth(int col) const { return isColumnHidden(col) ? 0 : colWidth(col); }

int StringGrid::effectiveRowHeight(int row) const { return rowHeight(row); }

int StringGrid::fixedWidth() const {
  int w = 0;
  for (int c = 0; c < fixedCols() && c < colCount(); ++c) w += effectiveColWidth(c);
  return w;
}

int StringGrid::fixedHeight() const {
  int h = 0;
  for (int r = 0; r < fixedRows() && r < rowCount(); ++r) h += effectiveRowHeight(r);
  return h;
}

void StringGrid::autoSizeColumns(int margin) {
  TextSizeCache& sizes = textSizes();  // most cells repeat a few texts ("0")
  // Without this each setColWidth would ask the surrounding layout for a new size; the request is
  // made once after the loop.
  holdGeometry_ = true;               // one new natural size for all the columns
  for (int c = 0; c < colCount(); ++c) fitColumn(c, margin, sizes);
  holdGeometry_ = false;
  updateGeometry();
}

void StringGrid::autoSizeColumn(int col, int margin) {
  fitColumn(col, margin, textSizes());
}

namespace {

// The width and height of a text as a cell paints it, before any turning.
QSize flatTextSize(const QString& text, const QFont& font, const QFontMetrics& fm) {
  if (isRichText(text)) {
    QTextDocument doc;
    setupDocument(doc, text, font, Qt::AlignLeft);
    // The ideal width is rounded up and then set as the text width, so that no line wraps for want
    // of a fraction of a pixel and the height is that of the unwrapped text.
    const int w = static_cast<int>(std::ceil(doc.idealWidth()));
    doc.setTextWidth(w);
    return {w, static_cast<int>(std::ceil(doc.size().height()))};
  }
  if (!text.contains(u'\r')) return {fm.horizontalAdvance(text), fm.height()};
  const QStringList lines = plainLines(text).split(u'\n');
  int w = 0;
  for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
  return {w, fm.height() * static_cast<int>(lines.size())};
}

}  // namespace

QSize StringGrid::textSize(int col, int row) const {
  const QPoint a = mergeAnchor(col, row);
  const QString text = cells(a.x(), a.y());
  if (text.isEmpty()) return {0, 0};
  const QSize flat = flatTextSize(text, font(), QFontMetrics(font()));
  // The size is measured flat and turned afterwards: a text 80 long and 16 high needs a cell 16
  // wide and 80 high when turned.
  return isRotated(a.x(), a.y()) ? flat.transposed() : flat;
}

TextSizeCache& StringGrid::textSizes() {
  constexpr qsizetype kMostTexts = 100000;
  // Measured sizes hold for one font at one resolution, so a change of either starts a new cache,
  // as does growth past the limit, which bounds the memory. The reference returned is good until a
  // later call replaces the cache.
  if (!textSizes_ || textSizesFont_ != font() || textSizesDpi_ != logicalDpiX() || textSizes_->size() > kMostTexts) {
    textSizesFont_ = font();
    textSizesDpi_ = logicalDpiX();
    // The font and its metrics are captured by value, so the cache goes on measuring with those it
    // was made for, which are the ones compared above.
    textSizes_ = std::make_unique<TextSizeCache>([font = font(), fm = QFontMetrics(font())](const QString& text) {
      return flatTextSize(text, font, fm);
    });
  }
  return *textSizes_;
}

// Enlarges columns and fixed rows to their texts and leaves wide enough ones alone, unlike
// fitColumn, which may narrow. Single cells come first and merged areas last, because the room an
// area lacks is known only after its columns and rows have grown. The result tells whether
// anything changed.
bool StringGrid::widenToTexts() {
  // Most cells repeat a few texts ("0"): each plain text is measured once.
  TextSizeCache& sizes = textSizes();
  const auto measure = [&](int col, int row) -> QSize {
    const QString& text = model_->cellRef(col, row);
    if (text.isEmpty()) return {0, 0};
    const QSize s = sizes(text);
    // The cache holds flat sizes, so the same text can serve a turned and an unturned cell.
    return isRotated(col, row) ? s.transposed() : s;
  };
  bool changed = false;
  holdGeometry_ = true;  // one new natural size for all the columns
  std::vector<Merge> spans;
  for (int c = 0; c < colCount(); ++c) {
    if (isColumnHidden(c)) continue;
    int widest = 0;
    for (int r = 0; r < rowCount(); ++r) {
      if (!merges_.empty()) {
        if (const Merge* m = mergeAt(c, r)) {
          // An area is noted at its top left cell alone, so it enters the list once; its cells are
          // left out of the column's own width, which the whole heading would otherwise stretch.
          if (m->col == c && m->row == r && (m->cols > 1 || m->rows > 1)) spans.push_back(*m);
          if (m->cols > 1 || m->rows > 1) continue;
        }
      }
      widest = std::max(widest, measure(c, r).width());
    }
    if (widest > 0 && colWidth(c) < widest + kTextMargin) {
      setColWidth(c, widest + kTextMargin);
      changed = true;
    }
  }
  for (int r = 0; r < fixedRows() && r < rowCount(); ++r) {
    int tallest = 0;
    for (int c = 0; c < colCount(); ++c) {
      if (isColumnHidden(c)) continue;
      if (const Merge* m = merges_.empty() ? nullptr : mergeAt(c, r); m && (m->cols > 1 || m->rows > 1)) continue;
      tallest = std::max(tallest, measure(c, r).height());
    }
    if (tallest > 0 && rowHeight(r) < tallest + kTextMargin) {
      setRowHeight(r, tallest + kTextMargin);
      changed = true;
    }
  }
  // A text merged over several cells: the last column of the area takes the width it
  // lacks, and its rows share the height it lacks (a turned heading beside a few rows).
  for (const Merge& m : spans) {
    const int lastCol = std::min(colCount(), m.col + m.cols) - 1;
    const int lastRow = std::min(rowCount(), m.row + m.rows) - 1;
    // After the cut to the table's size, an area that starts outside it has its end before its
    // start and is skipped.
    if (lastCol < m.col || lastRow < m.row) continue;
    const QSize need = measure(m.col, m.row) + QSize(kTextMargin, kTextMargin);
    int width = 0, height = 0;
    for (int c = m.col; c <= lastCol; ++c) width += effectiveColWidth(c);
    for (int r = m.row; r <= lastRow; ++r) height += effectiveRowHeight(r);
    if (width < need.width() && !isColumnHidden(lastCol)) {
      // Columns of 40 and 40 under a text that needs 100 lack 20, so the last one grows from 40 to
      // 60.
      setColWidth(lastCol, colWidth(lastCol) + need.width() - width);
      changed = true;
    }
    if (height < need.height()) {
      const int rows = lastRow - m.row + 1;
      // The division rounds up so that the shares cover the whole lack: 10 pixels over 3 rows give
      // (10 + 2) / 3 = 4 each, 12 in all.
      const int each = (need.height() - height + rows - 1) / rows;
      for (int r = m.row; r <= lastRow; ++r) setRowHeight(r, rowHeight(r) + each);
      changed = true;
    }
  }
  holdGeometry_ = false;
  if (changed) updateGeometry();
  return changed;
}

void StringGrid::fitColumn(int col, int margin, TextSizeCache& sizes) {
  if (col < 0 || col >= colCount()) return;
  // A turned text takes the height of one line of the font as its width, however long it is.
  const int rotatedWidth = QFontMetrics(font()).height();
  int widest = 0;
  for (int r = 0; r < rowCount(); ++r) {
    int ac = col, ar = r;
    if (!merges_.empty()) {
      if (const Merge* m = mergeAt(col, r)) {
        // A text across several columns says nothing about the width of one of them. An area one
        // column wide is counted through its top left cell, which holds its text.
        if (m->cols > 1) continue;
        ac = m->col;
        ar = m->row;
      }
    }
    const QString& text = model_->cellRef(ac, ar);
    if (text.isEmpty()) continue;
    widest = std::max(widest, isRotated(ac, ar) ? rotatedWidth : sizes(text).width());
  }
  // The width is set to the widest text plus the margin, larger or smaller than before. A column
  // without texts shrinks to the margin, though not below 1.
  setColWidth(col, widest + margin);
}

void StringGrid::hideColumn(int col) {
  if (col < 0 || col >= kMaxCols) return;
  // The choice is kept apart from the view's own hidden state, so it may be made before the column
  // exists and outlasts changes of the table's size.
  hiddenCols_.insert(col);
  syncColumns();
  syncHeaders();
}

void StringGrid::unhideColumn(int col) {
  if (hiddenCols_.erase(col) == 0) return;
  syncColumns();
  syncHeaders();
}

// Tells whether the caller hid the column. It differs from the function of the same name in
// QTableView, which also says yes for fixed columns, since those are hidden from the view to be
// painted by the frozen areas.
bool StringGrid::isColumnHidden(int col) const { return hiddenCols_.count(col) > 0; }

void StringGrid::mergeCells(int col, int row, int cols, int rows) {
  if (col < 0 || row < 0) return;
  // The area that starts at this cell goes first in either case, so a call with one column and one
  // row undoes a merge.
  merges_.erase(std::remove_if(merges_.begin(), merges_.end(),
                               [&](const Merge& m) { return m.col == col && m.row == row; }),
                merges_.end());
  cols = std::max(1, cols);
  rows = std::max(1, rows);
  if (cols > 1 || rows > 1) {
    // A new area replaces any that it overlaps.
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(),
                                 [&](const Merge& m) {
                                   // Two areas overlap when each begins before the other ends, in
                                   // both directions. An area on columns 2 and 3 and a new one
                                   // from column 4 merely touch, since 4 < 2 + 2 fails. As
                                   // overlaps are removed here, a cell belongs to at most one
                                   // area.
                                   return m.col < col + cols && col < m.col + m.cols &&
                                          m.row < row + rows && row < m.row + m.rows;
                                 }),
                  merges_.end());
    merges_.push_back({col, row, cols, rows});
  }
  syncSpans();
  syncHeaders();
}

// The pointer leads into the list of merges, so it must not be kept across a call of mergeCells,
// which may move or remove entries.
const StringGrid::Merge* StringGrid::mergeAt(int col, int row) const {
  for (const Merge& m : merges_)
    if (col >= m.col && col < m.col + m.cols && row >= m.row && row < m.row + m.rows) return &m;
  return nullptr;
}

QPoint StringGrid::mergeAnchor(int col, int row) const {
  // Text, colours and turning of a merged area are those of its top left cell; a cell outside any
  // area is its own anchor.
  if (const Merge* m = mergeAt(col, row)) return {m->col, m->row};
  return {col, row};
}

void StringGrid::setRotated(int col, int row, bool rotated) {
  if (rotated)
    rotated_.insert({col, row});
  else
    rotated_.erase({col, row});
  // The cell may lie in a frozen area or among the scrolling cells, so both are repainted.
  syncHeaders();
  viewport()->update();
}

bool StringGrid::isRotated(int col, int row) const {
  return !rotated_.empty() && rotated_.count({col, row}) > 0;
}

// --- View state ----------------------------------------------------------------------

void StringGrid::syncColumns() {
  const int fc = fixedCols();
  for (int c = 0; c < colCount(); ++c) {
    // Fixed columns are hidden from the view as well, since the frozen area and the corner paint
    // them; left visible, they would appear twice and scroll.
    const bool hide = c < fc || isColumnHidden(c);
    // State and width are compared first, because each change makes Qt lay out its sections again
    // and most columns stay as they are.
    if (QTableView::isColumnHidden(c) != hide) setColumnHidden(c, hide);
    if (!hide && topHeader_->sectionSize(c) != colWidth(c)) topHeader_->resizeSection(c, colWidth(c));
  }
}

void StringGrid::syncRows() {
  const int fr = fixedRows();
  for (int r = 0; r < rowCount(); ++r) {
    const bool hide = r < fr;
    if (isRowHidden(r) != hide) setRowHidden(r, hide);
    if (!hide && leftHeader_->sectionSize(r) != rowHeight(r)) leftHeader_->resizeSection(r, rowHeight(r));
  }
}

void StringGrid::syncSpans() {
  // The spans are built anew from the list of merges, so those that were moved, cut or dropped
  // leave nothing behind.
  clearSpans();
  for (const Merge& m : merges_) {
    // Areas within the scrolling cells are spans of the view; the others are painted
    // by the frozen areas.
    if (m.col < fixedCols() || m.row < fixedRows()) continue;
    if (m.col >= colCount() || m.row >= rowCount()) continue;
    // An area may reach past the table: three columns from column 4 in a table of 6 become a span
    // of two. The list keeps the full size, so the area grows back with the table.
    const int cols = std::min(m.cols, colCount() - m.col);
    const int rows = std::min(m.rows, rowCount() - m.row);
    // Qt takes the row before the column, the reverse of this class, and has no use for a span of
    // a single cell.
    if (cols > 1 || rows > 1) setSpan(m.row, m.col, rows, cols);
  }
}

void StringGrid::syncHeaders() {
  updateGeometry();  // the natural size follows the rows and columns
  // A header without fixed cells to show is hidden, and QTableView then gives its room to the
  // scrolling cells.
  topHeader_->setVisible(fixedRows() > 0 && rowCount() > 0);
  leftHeader_->setVisible(fixedCols() > 0 && colCount() > 0);
  topHeader_->updateGeometry();
  leftHeader_->updateGeometry();
  // This makes the view place its headers and scrolling area from their size hints, so it comes
  // after their visibility is settled and before they are repainted.
  updateGeometries();
  topHeader_->viewport()->update();
  leftHeader_->viewport()->update();
  if (corner_) corner_->update();
}

// --- Painting ------------------------------------------------------------------------

void StringGrid::paintCellArea(QPainter& p, const QRect& r, int col, int row, bool fixed) const {
  const CellColors colors = model_->colors(col, row);
  const QColor background = colors.background.value_or(palette().color(fixed ? QPalette::Button : QPalette::Base));
  const QColor font = colors.font.value_or(palette().color(fixed ? QPalette::ButtonText : QPalette::Text));
  p.fillRect(r, background);
  p.save();
  p.setPen(palette().color(QPalette::Mid));
  // Lines are drawn on the right and bottom edges alone; the left and top ones belong to the
  // neighbours, which keeps the lines between cells one pixel wide.
  p.drawLine(r.topRight(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.restore();
  // One more pixel is left free at the right and bottom, where the lines have just been drawn.
  drawText(p, r.adjusted(kPadding, kPadding, -kPadding - 1, -kPadding - 1), cells(col, row),
           model_->alignment(col, row), isRotated(col, row), font);
}

void StringGrid::paintCorner(QWidget* corner) {
  QPainter p(corner);
  const int cols = colCount(), rows = rowCount();
  const int fc = std::min(fixedCols(), cols), fr = std::min(fixedRows(), rows);
  // The corner does not scroll, so its positions start at 0. Edges are worked out beyond the fixed
  // cells too, because a merged area that starts here may end among the scrolling ones; the part
  // outside the corner is cut off by the widget.
  std::vector<int> xs(static_cast<size_t>(cols) + 1), ys(static_cast<size_t>(rows) + 1);
  for (int c = 0; c < cols; ++c) xs[static_cast<size_t>(c) + 1] = xs[static_cast<size_t>(c)] + effectiveColWidth(c);
  for (int r = 0; r < rows; ++r) ys[static_cast<size_t>(r) + 1] = ys[static_cast<size_t>(r)] + effectiveRowHeight(r);
  p.fillRect(corner->rect(), palette().color(QPalette::Button));
  std::set<std::pair<int, int>> drawn;
  for (int r = 0; r < fr; ++r)
    for (int c = 0; c < fc; ++c) {
      if (effectiveColWidth(c) == 0 || effectiveRowHeight(r) == 0) continue;
      const QPoint a = mergeAnchor(c, r);
      if (!drawn.insert({a.x(), a.y()}).second) continue;
      int ec = a.x() + 1, er = a.y() + 1;
      if (const Merge* m = mergeAt(c, r)) {
        ec = std::min(cols, m->col + m->cols);
        er = std::min(rows, m->row + m->rows);
      }
      const QRect rect(QPoint(xs[static_cast<size_t>(a.x())], ys[static_cast<size_t>(a.y())]),
                       QPoint(xs[static_cast<size_t>(ec)] - 1, ys[static_cast<size_t>(er)] - 1));
      paintCellArea(p, rect, a.x(), a.y(), true);
    }
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_ && event->type() == QEvent::Paint) {
    paintCorner(corner_);
    // Returning true stops the event, so the button does not paint itself over the cells.
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

// --- Editing -------------------------------------------------------------------------

QPoint StringGrid::currentCell() const {
  // Cells are given as points with the column in x and the row in y; (-1, -1) stands for no
  // current cell, which pasteText relies on.
  const QModelIndex i = currentIndex();
  if (!i.isValid()) return {-1, -1};
  return {i.column(), i.row()};
}

void StringGrid::setCurrentCell(int col, int row) {
  if (col < 0 || row < 0 || col >= colCount() || row >= rowCount()) return;
  setCurrentIndex(model_->index(row, col));
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // While the validation hook runs, perhaps with a message box open, no other edit may begin, or
  // it would overwrite the state of the one being checked.
  if (validating_) return false;
  const bool started = QTableView::edit(index, trigger, event);
  if (started) {
    // Set only when an editor did open, since Qt also calls this for triggers that start nothing.
    // The index is persistent, so it follows its cell or turns invalid if the cell goes away.
    editing_ = index;
    enterPressed_ = false;
  }
  return started;
}

void StringGrid::commitData(QWidget* editor) {
  // A message box shown by the validation hook takes the focus from the editor, which
  // would commit the same value again: that second commit is ignored.
  if (validating_ || !editor || !editing_.isValid()) return;
  const int col = editing_.column(), row = editing_.row();
  // The value is read through the editor's user property, the one Qt's own delegates use, so
  // editors other than a line edit work too; "text" is tried when none is declared.
  const QByteArray property = editor->metaObject()->userProperty().name();
  const QString text = editor->property(property.isEmpty() ? "text" : property.constData()).toString();
  refused_ = false;
  // An unchanged text is neither checked nor stored, so leaving an editor untouched reports no
  // change, even if the hook would refuse the old text.
  if (text == cells(col, row)) return;
  bool valid = true;
  if (validate_) {
    validating_ = true;
    validated_ = QPoint(col, row);
    try {
      valid = validate_(col, row, text);
    } catch (...) {
      // The flag has to fall before the exception goes on: while it is set, edit, commitData and
      // closeEditor all return at once and the grid could not be edited again.
      validating_ = false;
      throw;
    }
    validating_ = false;
  }
  if (!valid) {
    // Nothing is stored, so the cell keeps its old text; closeEditor, which follows, sees the flag
    // and returns to this cell.
    refused_ = true;
    return;
  }
  // The text is stored here and not through the delegate, and the change hook runs after it, so
  // the hook already reads the new value.
  setCells(col, row, text);
  if (change_) change_();
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (validating_) return;
  // The cell is copied before editing_ is cleared, since a refused edit has to find its way back
  // to it.
  const QPersistentModelIndex where = editing_;
  editing_ = QPersistentModelIndex();
  // Read and cleared in one step, ahead of the branches, so a press of Enter that ended in a
  // refusal does not move the cursor after a later edit.
  const bool enter = std::exchange(enterPressed_, false);
  if (refused_) {
    refused_ = false;
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (where.isValid()) {
      // When a click ended the edit, the view moves to the clicked cell after this:
      // come back once it has done so.
      setCurrentIndex(where);
      QMetaObject::invokeMethod(
          this, [this, where] { if (where.isValid()) setCurrentIndex(where); }, Qt::QueuedConnection);
    }
    setFocus();
    return;
  }
  if (enter) {
    // Enter: stored; go to the cell below.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // The editor is closed without a hint first, so that the view makes no move of its own before
    // this one.
    moveDown();
    return;
  }
  // Other ends keep Qt's hint: Tab asks for the next item, which comes back through moveCursor and
  // so also follows the next-cell handler.
  QTableView::closeEditor(editor, hint);
}

// The cell the window's next-cell handler names from the current one, when it names one
// that is shown.
std::optional<QModelIndex> StringGrid::nextCell() const {
  const QModelIndex i = currentIndex();
  if (!next_ || !i.isValid()) return std::nullopt;
  const std::optional<QPoint> to = next_(i.column(), i.row());
  // A cell that is fixed, outside the table or hidden counts as no answer, and the caller falls
  // back to the ordinary move.
  if (!to || to->x() < fixedCols() || to->y() < fixedRows() || to->x() >= colCount() || to->y() >= rowCount() ||
      isColumnHidden(to->x()) || isRowHidden(to->y()))
    return std::nullopt;
  return model_->index(to->y(), to->x());
}

QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // MoveNext is the Tab key's move; the arrows, Shift+Tab and the rest keep Qt's behaviour.
  if (action == MoveNext)
    if (const auto to = nextCell()) return *to;
  return QTableView::moveCursor(action, modifiers);
}

void StringGrid::moveDown() {
  if (const auto to = nextCell()) {
    setCurrentIndex(*to);
    return;
  }
  const QModelIndex i = currentIndex();
  if (!i.isValid()) return;
  int row = i.row();
  // The search starts below the whole merged area: for one of three rows from row 2 the last is 4,
  // so row 5 is tried first. From the last row the cursor stays where it is.
  if (const Merge* m = mergeAt(i.column(), i.row())) row = m->row + m->rows - 1;
  for (int r = row + 1; r < rowCount(); ++r)
    if (!isRowHidden(r)) {
      setCurrentIndex(model_->index(r, i.column()));
      return;
    }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    copyToClipboard();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    pasteFromClipboard();
    event->accept();
    return;
  }
  // While an editor is open, Enter belongs to it and the move down is made by closeEditor; here it
  // is handled for a cell that is just selected.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
    moveDown();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

// --- Clipboard -----------------------------------------------------------------------

QString StringGrid::copySelection() const {
  const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
  // The bounds start the wrong way round, so with nothing selected the loops below do not run and
  // the result is empty.
  int top = std::numeric_limits<int>::max(), left = top, bottom = -1, right = -1;
  std::set<std::pair<int, int>> chosen;
  for (const QModelIndex& i : selected) {
    if (model_->isFixed(i.column(), i.row()) || isColumnHidden(i.column()) || isRowHidden(i.row())) continue;
    top = std::min(top, i.row());
    bottom = std::max(bottom, i.row());
    left = std::min(left, i.column());
    right = std::max(right, i.column());
    chosen.insert({i.row(), i.column()});
  }
  QString out;
  for (int r = top; r <= bottom; ++r) {
    bool first = true;
    for (int c = left; c <= right; ++c) {
      if (isColumnHidden(c)) continue;
      if (!first) out += u'\t';
      first = false;
      // An unselected cell inside the enclosing rectangle leaves its place empty but keeps its
      // tab, so the columns stay in line. Hidden columns leave no tab.
      if (chosen.count({r, c})) out += cells(c, r);
    }
    out += QStringLiteral("\r\n");
  }
  return out;
}

bool StringGrid::pasteText(const QString& text) {
  lastPasteLeftOut_ = 0;
  // False means that pasting is switched off; an empty text is a success that changes nothing.
  if (!pasteEnabled_) return false;
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  QStringList lines = t.split(u'\n');
  // Copied rows end in a line break, so the split leaves an empty last piece that is not a row;
  // kept, it would clear a cell below the pasted ones.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (lines.isEmpty()) return true;

  QPoint start = currentCell();
  // A start among the fixed cells, or the (-1, -1) of no current cell, moves to the first
  // scrolling column and row, so headings are not overwritten.
  if (start.x() < fixedCols()) start.setX(fixedCols());
  if (start.y() < fixedRows()) start.setY(fixedRows());
  beginUpdate();
  int row = start.y();
  for (const QString& line : lines) {
    while (row < rowCount() && isRowHidden(row)) ++row;
    const QStringList values = line.split(u'\t');
    if (row >= rowCount()) {
      // Below the table: the whole line is left out.
      lastPasteLeftOut_ += values.size();
      continue;
    }
    int col = start.x();
    for (qsizetype i = 0; i < values.size(); ++i) {
      while (col < colCount() && isColumnHidden(col)) ++col;
      if (col >= colCount()) {
        // The values from this one on are counted, not just one: of four values pasted two columns
        // before the end, two are stored and 4 - 2 = 2 are left out.
        lastPasteLeftOut_ += values.size() - i;
        break;
      }
      // A megabyte in one cell would take seconds at every repaint of the table.
      setCells(col, row, values[i].left(kMaxCellText));
      ++col;
    }
    ++row;
  }
  endUpdate();
  // The hook hears of the paste once, after all cells are stored, not once per cell.
  if (change_) change_();
  return true;
}

QString StringGrid::leftOutMessage(qint64 values) {
  return values == 1 ? QStringLiteral("1 value did not fit in the table and was not pasted.")
                     : QStringLiteral("%1 values did not fit in the table and were not pasted.").arg(values);
}

void StringGrid::copyToClipboard() const {
  const QString text = copySelection();
  // With nothing selected the clipboard keeps what it held.
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

bool StringGrid::pasteFromClipboard() {
  const bool pasted = pasteText(QGuiApplication::clipboard()->text());
  // What fits is pasted; the user hears how much did not.
  if (pasted && lastPasteLeftOut_ > 0) showWarning(window(), leftOutMessage(lastPasteLeftOut_));
  return pasted;
}

GridUpdates::GridUpdates(QWidget* root) {
  if (!root) return;
  // findChildren looks below the root but does not return the root itself, so a root that is a
  // grid is added separately.
  if (auto* own = qobject_cast<StringGrid*>(root)) grids_.emplace_back(own);
  for (StringGrid* g : root->findChildren<StringGrid*>()) grids_.emplace_back(g);
  for (const QPointer<StringGrid>& g : grids_) g->beginUpdate();
}

GridUpdates::~GridUpdates() {
  // The pointers turn null when their grid is destroyed, so a grid that went away during the
  // updates is passed over and the others still get the end that matches their beginning.
  for (const QPointer<StringGrid>& g : grids_)
    if (g) g->endUpdate();
}

}  // namespace vp
