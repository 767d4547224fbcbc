#pragma once
// vp::StringGrid: the data and result table of the procedure windows.
//
// A table of text cells addressed (col, row), both from 0. The first `fixedRows()` rows
// and `fixedCols()` columns (1 and 1 unless set) are the headers: they stay in place
// while the rest scrolls, are painted in the header colour and are never edited. Every
// cell, header cells included, is read and written by text with cells()/setCells().
//
//   vp::StringGrid grid;
//   grid.setColCount(3);
//   grid.setRowCount(51);                       // header row + 50 data rows
//   grid.setCells(1, 0, "N<sub>i</sub>");       // simple rich text in a header cell
//   grid.onCellValidate([](int c, int r, const QString& t) { return t != "-1"; });
//   int n = grid.cellInt(1, 3);                 // throws CellConversionError on "abc"
//
// Texts outlive the visible size: lowering the row or column count hides cells without
// forgetting them, so a table that shrinks and grows again shows its old texts.
//
// Editing: typing into a data cell opens an editor; the value is committed by Enter, Tab,
// or moving elsewhere. A changed value first goes to the validation hook (a value equal to
// the cell's text is left as it is, without asking); when the hook
// refuses it, the cell keeps its previous text and stays the current cell. The hook may
// show a message box: the commit that the box's focus change would cause is ignored while
// the hook runs. Enter (editing or not) moves to the cell below; Tab moves right (a
// table may name another next cell: setNextCellHandler).
//
// Clipboard: Ctrl+C copies the selection as TAB-separated columns and CR LF-ended rows;
// Ctrl+V pastes such a block from the current cell on. Pasted rows may end with CR LF, LF
// or CR; a final empty line is ignored; what lies beyond the last row or column is cut
// off, and so is a value longer than a cell editor takes (kMaxCellText); hidden columns
// are skipped both when copying and when pasting. Pasted values do
// not go through the validation hook (a window checks every cell with the strict reads
// cellInt()/cellReal() before a run); the change notification follows a paste once.
// Clicking the top left corner selects every data cell.
//
// Header cells may be merged over several cells, may show their text turned by 90 degrees
// (reading upwards), and may hold simple rich text: a cell whose text starts with a tag,
// such as "<p align=\"left\"> Line Number</p>" or "g<sub>1</sub>" written as
// "<p>g<sub>1</sub> Value</p>", is shown formatted (paragraph alignment, <sub>, <sup>,
// <b>, <i>, <br>). A "\r" or "\r\n" in plain text starts a new line. Every cell is
// centred horizontally and placed at the bottom unless the alignment handler says
// otherwise.
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTableView>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "grid_model.h"
#include "number_read.h"

namespace vp {

class TextSizeCache;

class StringGrid : public QTableView {
  Q_OBJECT
 public:
  // The grid never shows more rows or columns than these, and ignores writes beyond
  // them, whatever size a window (or an input file through it) asks for.
  static constexpr int kMaxRows = 100000;
  static constexpr int kMaxCols = 10000;
  // The longest text the user can put into a cell, typed (the editor's own limit) or
  // pasted: a longer pasted value keeps its first kMaxCellText characters.
  static constexpr int kMaxCellText = 32767;

  using ValidateHandler = std::function<bool(int col, int row, const QString& text)>;
  using CellHandler = std::function<void(int col, int row)>;
  using ChangeHandler = std::function<void()>;

  explicit StringGrid(QWidget* parent = nullptr);
  ~StringGrid() override;

  // --- Size -------------------------------------------------------------------------
  int rowCount() const { return model_->rowCountShown(); }
  int colCount() const { return model_->colCountShown(); }
  void setRowCount(int n);
  void setColCount(int n);
  int fixedRows() const { return model_->fixedRows(); }
  int fixedCols() const { return model_->fixedCols(); }
  void setFixedRows(int n);
  void setFixedCols(int n);

  // --- Cells ------------------------------------------------------------------------
  QString cells(int col, int row) const { return model_->cell(col, row); }
  void setCells(int col, int row, const QString& text);
  // Strict reads of a cell as a 32-bit integer or a real (blanks around the number are
  // allowed; nothing else). Throw CellConversionError naming the cell (cellName):
  // "Transect 3, Length: 'abc' is not a number.".
  int cellInt(int col, int row) const;
  double cellReal(int col, int row) const;
  // A data cell as the user names it, by its row and column headings as shown (plain text,
  // a merged heading counting for every cell under it), "<row>, <column>":
  //   * the row: the texts of the fixed columns from the left up to the first that begins
  //     with a number, which follows the heading over its column ("Transect 3", "Age
  //     Interval 1 -"), or "Row" when there is none ("Row 3"); "Species 1" beside a turned
  //     heading; "Row N" (N from 1 for the first data row) in a table without row headings;
  //   * the column: the texts of the fixed rows from the top ("Length (meters)",
  //     "Community Sample # 2"); a bare number, or none, as "column N".
  QString cellName(int col, int row) const;

  // Many writes at once (filling a 500 by 500 table): between beginUpdate() and
  // endUpdate() the grid repaints nothing. Nests.
  void beginUpdate() { model_->beginBulk(); }
  void endUpdate() { model_->endBulk(); }

  // --- Layout -----------------------------------------------------------------------
  int defaultColWidth() const { return defaultColWidth_; }
  int defaultRowHeight() const { return defaultRowHeight_; }
  void setDefaultColWidth(int w);
  void setDefaultRowHeight(int h);
  int colWidth(int col) const;
  int rowHeight(int row) const;
  void setColWidth(int col, int w);
  void setRowHeight(int row, int h);

  // Natural size: the fixed cells with every other column whole and up to kNaturalRows
  // rows, so that a window opens showing its tables whole (or at least kNaturalRows of
  // their rows). Smallest size: as high, and as wide as the fixed cells with one more
  // column (a wide table scrolls itself); a layout gives a table any size from there.
  static constexpr int kNaturalRows = 8;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The room the text of cell (col, row) takes as it is painted: its lines, its markup,
  // a turned text lying on its side (as wide as a line is high, as high as the text is
  // long). A cell shows its text whole when it is kTextMargin pixels larger each way.
  static constexpr int kTextMargin = 5;
  QSize textSize(int col, int row) const;
  // Widens every shown column that is narrower than a text in it (a text merged over
  // several columns widens the last of them), and heightens every fixed row lower than
  // a text in it (a turned heading, a heading of several lines); never narrows. Returns
  // whether anything changed.
  bool widenToTexts();

  // Fits the width of every column (of one column) to its widest text plus `margin`
  // pixels. Cells merged over several columns do not count; a turned text counts with
  // its line height.
  void autoSizeColumns(int margin = 4);
  void autoSizeColumn(int col, int margin = 4);

  void hideColumn(int col);
  void unhideColumn(int col);
  bool isColumnHidden(int col) const;

  // Merges the cell (col, row) with its neighbours: `cols` columns wide, `rows` rows
  // high. The anchor's text is shown over the whole area. A span of 1 by 1 splits.
  void mergeCells(int col, int row, int cols, int rows);
  void splitCells(int col, int row) { mergeCells(col, row, 1, 1); }
  // The top left cell of the merged area holding (col, row), or (col, row) itself.
  QPoint mergeAnchor(int col, int row) const;

  // Shows the cell's text turned by 90 degrees, reading upwards.
  void setRotated(int col, int row, bool rotated);
  bool isRotated(int col, int row) const;

  // --- Behaviour --------------------------------------------------------------------
  // Typing into data cells (on by default). Pasting is allowed separately, so that a
  // table can take pasted blocks without being edited cell by cell.
  bool editable() const { return model_->editable(); }
  void setEditable(bool on) { model_->setEditable(on); }
  bool pasteEnabled() const { return pasteEnabled_; }
  void setPasteEnabled(bool on) { pasteEnabled_ = on; }

  // Whether a cell editor is open.
  bool isEditing() const { return state() == EditingState; }
  // Current cell as (col, row); (-1, -1) when there is none.
  QPoint currentCell() const;
  void setCurrentCell(int col, int row);

  // Selection as TAB / CR LF text (every row ends with CR LF); "" when nothing is selected.
  QString copySelection() const;
  // Writes a TAB / line-end block from the current cell on (from the first data cell when
  // there is none), as much of it as fits the table shown. Returns false, changing
  // nothing, when pasting is off.
  bool pasteText(const QString& text);
  // The values of the last block pasted that did not fit (beyond the last row or column).
  qint64 lastPasteLeftOut() const { return lastPasteLeftOut_; }
  // "12 values did not fit in the table and were not pasted." (one value in the singular)
  static QString leftOutMessage(qint64 values);
  void copyToClipboard() const;
  // Ctrl+V: pastes the clipboard's text; values that did not fit are counted in a warning
  // box (through the dialog seam).
  bool pasteFromClipboard();

  // --- Callbacks ----------------------------------------------------------------------
  // Decides on a typed value before it is stored: false refuses it.
  void onCellValidate(ValidateHandler h) { validate_ = std::move(h); }
  // While the validation hook runs: the cell (col, row) whose typed value it judges (so
  // that a message of the hook can name it); else nothing.
  std::optional<QPoint> cellBeingValidated() const {
    return validating_ ? std::optional<QPoint>(validated_) : std::nullopt;
  }
  // A mouse press on a data cell.
  void onClickCell(CellHandler h) { click_ = std::move(h); }
  // Cells were changed by the user (typed and accepted, or pasted).
  void onChange(ChangeHandler h) { change_ = std::move(h); }
  // Alignment of each cell (default: centred horizontally, at the bottom).
  void setAlignmentHandler(GridModel::AlignmentHandler h) { model_->setAlignmentHandler(std::move(h)); }
  // Background and font colour of each cell (default: white data cells, header-coloured
  // fixed cells, black text).
  void setColorHandler(GridModel::ColorHandler h) { model_->setColorHandler(std::move(h)); }
  // Hint (tooltip) of each cell; "" for none.
  void setHintHandler(GridModel::HintHandler h) { model_->setHintHandler(std::move(h)); }
  // Where Enter and Tab go from the current cell (col, row), for a table whose cells are
  // filled in an order of its own: the cell to go to, or nothing for the usual move
  // (Enter: the cell below; Tab: the next cell to the right, then the next row).
  using NextCellHandler = std::function<std::optional<QPoint>(int col, int row)>;
  void setNextCellHandler(NextCellHandler h) { next_ = std::move(h); }

  GridModel* gridModel() const { return model_; }
  using QTableView::edit;

  // Used by the frozen header areas.
  struct Merge {
    int col, row, cols, rows;
  };
  void paintCellArea(QPainter& p, const QRect& r, int col, int row, bool fixed) const;
  int effectiveColWidth(int col) const;   // 0 when hidden
  int effectiveRowHeight(int row) const;
  int fixedWidth() const;                 // the fixed columns together
  int fixedHeight() const;
  const Merge* mergeAt(int col, int row) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void commitData(QWidget* editor) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  void fitColumn(int col, int margin, TextSizeCache& sizes);
  // The sizes of texts as cells paint them, kept while the font and the screen's
  // resolution stay the same (and begun again when it holds very many texts).
  TextSizeCache& textSizes();
  void syncColumns();
  void syncRows();
  void syncSpans();
  void syncHeaders();
  void moveDown();
  std::optional<QModelIndex> nextCell() const;
  void paintCorner(QWidget* corner);

  GridModel* model_;
  class FrozenHeader* topHeader_;
  class FrozenHeader* leftHeader_;
  QWidget* corner_ = nullptr;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 22;
  std::vector<int> colWidths_;   // 0: default
  std::vector<int> rowHeights_;  // 0: default
  std::set<int> hiddenCols_;
  std::vector<Merge> merges_;
  std::set<std::pair<int, int>> rotated_;
  bool pasteEnabled_ = true;
  qint64 lastPasteLeftOut_ = 0;
  bool holdGeometry_ = false;
  std::unique_ptr<TextSizeCache> textSizes_;
  QFont textSizesFont_;
  int textSizesDpi_ = 0;
  ValidateHandler validate_;
  CellHandler click_;
  ChangeHandler change_;
  NextCellHandler next_;
  QPersistentModelIndex editing_;
  bool validating_ = false;
  QPoint validated_;
  bool refused_ = false;
  bool enterPressed_ = false;
  friend class GridDelegate;
};

// Every string grid under `root` (root itself included) held in bulk writing for the
// life of the object: a window filling several tables at once (a file being opened)
// repaints each of them once, when the object goes, an exception ending the work too.
class GridUpdates {
 public:
  explicit GridUpdates(QWidget* root);
  ~GridUpdates();
  GridUpdates(const GridUpdates&) = delete;
  GridUpdates& operator=(const GridUpdates&) = delete;

 private:
  std::vector<QPointer<StringGrid>> grids_;
};

}  // namespace vp
