#pragma once
// The Method B table of the open-population windows: for every period of last capture
// (down) and every later period of capture (across), the number of marked animals caught.
//
//   col:   0          1      2  3  4 ...
//   row 0  |  " Period of Capture" (merged, left-aligned) ...
//   row 1  |  (merged,           1  2  3 ...   periods of capture
//   row 2  |   turned     1      0  4  3
//   row 3  |   upwards)   2      0  0  5       cell (j + 1, i + 1): caught in period j,
//   ...                                        last caught in period i
//
// A cross table (cross_table.h) with its headings over the numbers too.
// Cells that can only hold 0 (an animal cannot be
// caught before it was marked; the window gives the rule) are yellow. A typed value
// must be a whole number; one that breaks the yellow rule is refused with the window's
// message, a negative one with "Values cannot be negative.". The window places the table
// with ProcedureWindow::addInputTable, sizes it with setPeriods, and calls fitColumns
// after a change of its contents (the results are cleared then). A run reads the cells
// strictly into a column-major array whose first index is the period of capture, and
// checks them with the two functions at the end, whose texts the windows share.
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "column_major.h"
#include "cross_table.h"

namespace vw {

struct MethodBDesign {
  QString captureHeading;      // row 0: " Period of Capture"
  QString lastCaptureHeading;  // column 0, turned upwards: "Period of Last Capture  "
  int maxCapturePeriods = 0;   // columns of periods of capture (the engine array's extent)
  int maxLastPeriods = 0;      // rows of periods of last capture
  // The cells that must hold 0.
  std::function<bool(int capture, int last)> yellow;
  // A typed value in a yellow cell: the message, and whether a negative value gets it
  // too (otherwise only a value above 0 does, and a negative one the negative message).
  QString yellowMessage;
  bool yellowRefusesNegative = false;
};

class MethodBTable : public CrossTable {
  Q_OBJECT
 public:
  explicit MethodBTable(MethodBDesign design, QWidget* parent = nullptr);

  // Shows `lastPeriods` rows and `capturePeriods` columns of counts (held to the maxima);
  // the texts of the others are kept. Fits the columns.
  void setPeriods(int lastPeriods, int capturePeriods) {
    setDataRows(lastPeriods);
    setDataCols(capturePeriods);
    fitColumns();
  }
  int lastPeriods() const { return dataRows(); }
  int capturePeriods() const { return dataCols(); }
  int maxLastPeriods() const { return maxRows(); }
  int maxCapturePeriods() const { return maxCols(); }
  bool isYellow(int capture, int last) const;

  // The text of the count of (period of capture, period of last capture).
  QString count(int capture, int last) const { return value(last, capture); }
  void setCount(int capture, int last, const QString& text) { setValue(last, capture, text); }
  // Blank counts of periods of last capture 1..lastPeriods and periods of capture
  // 1..capturePeriods get "0": CrossTable::zeroBlankCells(lastPeriods, capturePeriods).

  // Counts of periods of last capture 1..lastPeriods and periods of capture
  // 1..capturePeriods (never beyond the table's maxima nor the array's extents) into
  // `into(capture, last)`, strictly: reals for a real array, whole numbers for an integer
  // one. A cell that is not such a number throws vp::CellConversionError; cells are read
  // row by row.
  template <class T, std::size_t Captures, std::size_t Lasts>
  void read(vb::ColumnMajor<T, Captures, Lasts>& into, int lastPeriods, int capturePeriods) const {
    readByColumn(into, lastPeriods, capturePeriods);
  }

 private:
  bool typedValueValid(int col, int row, const QString& text);

  MethodBDesign design_;
};

// The counts of a Method B table as a run read them: count(capture, last).
using MethodBCounts = std::function<std::int64_t(int capture, int last)>;

// The first cell, row by row over the periods of last capture 1..lastPeriods, that holds
// a count above 0 in or before its period of last capture: "It is impossible to capture
// MARKED individuals before they were marked.  **** Check Period of Capture # j, Period
// of Last Capture # i."; nothing when there is none.
std::optional<QString> capturedBeforeMarked(const MethodBCounts& count, int lastPeriods);

// For every period of last capture i = 1..lastPeriods in turn, with s its row total over
// the periods of capture 1..capturePeriods: s = 0 asks for at least 1 capture released
// alive (not of period 1 when `firstMayBeEmpty`); otherwise s above `released(i)` names
// the recaptures and the released cell's text `releasedText(i)`. The first such fault,
// or nothing.
std::optional<QString> recapturedBeyondReleased(const MethodBCounts& count, int lastPeriods, int capturePeriods,
                                                const std::function<std::int64_t(int period)>& released,
                                                const std::function<QString(int period)>& releasedText,
                                                bool firstMayBeEmpty);

}  // namespace vw
