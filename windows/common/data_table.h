#pragma once
// A window's data table: column headers above, the row numbers 1, 2, 3 ... at the left,
// data cells in rows 1..N and columns 1..C (1-based, as the windows name them). Its row
// count follows the window's size field; the window base reads its cells strictly before
// a run.
#include <QTableWidget>

namespace vw {

class DataTable : public QTableWidget {
  Q_OBJECT
 public:
  DataTable(const QStringList& headers, int maxRows, QWidget* parent = nullptr);

  int maxRows() const { return maxRows_; }
  int dataRows() const { return rowCount(); }
  // Rows 1..n (n is kept within 0..maxRows; the window checks the size itself).
  void setDataRows(int n);
  QString cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  // "0" into every data cell of rows 1..maxRows (also those not shown now).
  void fillZeros();
  // Blank cells of the rows shown get "0".
  void zeroBlankCells();

 private:
  int maxRows_;
  // Cells of rows beyond the shown count keep their text for when the rows come back.
  QVector<QStringList> hidden_;
};

}  // namespace vw
