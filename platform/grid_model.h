#pragma once
// The cell store and Qt model behind vp::StringGrid.
//
// Cells are addressed (col, row) like the grid itself. The store keeps the text of every
// cell ever written, also beyond the current row and column counts: shrinking a table
// hides rows and columns, growing it again brings their texts back. The Qt model shows
// rows 0 .. rowCount-1 and columns 0 .. colCount-1, with model index (row, col) being
// grid cell (col, row); the fixed rows and columns are part of the model and the view
// hides them from its scrolling area (the grid paints them as frozen header areas).
#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vp {

// A cell text as words: "<p>g<sub>1</sub> Value</p>" -> "g1 Value", "Mean\rWeight" ->
// "Mean Weight".
QString plainCellText(const QString& text);

// Colours of one cell; an empty optional keeps the grid's default.
struct CellColors {
  std::optional<QColor> background;
  std::optional<QColor> font;
};

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using AlignmentHandler = std::function<Qt::Alignment(int col, int row)>;
  using ColorHandler = std::function<CellColors(int col, int row)>;
  using HintHandler = std::function<QString(int col, int row)>;

  explicit GridModel(QObject* parent = nullptr);

  // Visible size.
  int rowCountShown() const { return rows_; }
  int colCountShown() const { return cols_; }
  void setRowCountShown(int n);
  void setColCountShown(int n);

  // Fixed (header) rows and columns; they are never edited by typing.
  int fixedRows() const { return fixedRows_; }
  int fixedCols() const { return fixedCols_; }
  void setFixedRows(int n);
  void setFixedCols(int n);
  bool isFixed(int col, int row) const { return row < fixedRows_ || col < fixedCols_; }

  // Cell text; reading a cell never written (or a negative address) gives "".
  QString cell(int col, int row) const;
  // The same without a copy, valid until the cell is written (for passes over every cell).
  const QString& cellRef(int col, int row) const;
  // Writes a cell anywhere at or beyond (0, 0); negative addresses are ignored.
  void setCell(int col, int row, const QString& text);

  // Every text written, hidden ones too ([row][col]), and all of them put back at once (a
  // window undoing a failed load); one change of the whole table is announced.
  using Texts = std::vector<std::vector<QString>>;
  const Texts& texts() const { return store_; }
  void setTexts(Texts texts);

  // Bulk writing: between beginBulk() and endBulk() no per-cell change is signalled;
  // endBulk() announces one change of the whole table. Nests.
  void beginBulk();
  void endBulk();

  // Callbacks (any may be empty).
  void setAlignmentHandler(AlignmentHandler h);
  void setColorHandler(ColorHandler h);
  void setHintHandler(HintHandler h);
  Qt::Alignment alignment(int col, int row) const;
  CellColors colors(int col, int row) const;
  QString hint(int col, int row) const;

  // Whether typing into data cells is allowed.
  bool editable() const { return editable_; }
  void setEditable(bool on);

  // QAbstractTableModel
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // A cell's text; for assistive tools (Qt::AccessibleTextRole) as plain text, its markup
  // and line breaks read as the words they show.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // The headings as assistive tools read them: a column by its text in row 0, a row by its
  // name in column 0, both as plain text.
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  // A fixed cell's text changed (the frozen areas repaint).
  void fixedCellChanged();

 private:
  std::vector<std::vector<QString>> store_;  // [row][col]
  int rows_ = 5;
  int cols_ = 5;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int bulk_ = 0;
  bool editable_ = true;
  AlignmentHandler alignment_;
  ColorHandler color_;
  HintHandler hint_;
};

}  // namespace vp
