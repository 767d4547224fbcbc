/*
 * Colours and checks the cells of a cross table as they are typed into, and offers two checks over
 * the counts once a run has read them. The colouring and the typed check both ask isYellow, so the
 * cells painted yellow are the ones that refuse a count. The two functions at the end show
 * nothing: they return the text of the first fault, or nothing, and the caller decides what to do
 * with it.
 */
#include "method_b_table.h"

#include <QColor>

#include "dialogs.h"
#include "failure.h"

namespace vw {

// The base class is initialised before design_, so it reads the headings and maxima while design
// is still whole; the move comes after.
MethodBTable::MethodBTable(MethodBDesign design, QWidget* parent)
    : CrossTable({.columnHeading = design.captureHeading,
                  .rowHeading = design.lastCaptureHeading,
                  .cornerText = QString(),
                  .maxRows = design.maxLastPeriods,
                  .maxCols = design.maxCapturePeriods,
                  .headingsOverNumbers = true,
                  .headingWidth = 0},
                 parent),
      design_(std::move(design)) {
  setColorHandler([this](int col, int row) {
    vp::CellColors colors;
    // Two heading rows and columns come before the counts: cell (3, 2) asks isYellow(2, 1).
    if (col >= 2 && row >= 2 && isYellow(col - 1, row - 1)) colors.background = QColor(Qt::yellow);
    return colors;
  });
  onCellValidate([this](int col, int row, const QString& text) { return typedValueValid(col, row, text); });
  fitColumns();
}

// An empty std::function throws when called, so a design without a rule simply has no yellow
// cells.
bool MethodBTable::isYellow(int capture, int last) const { return design_.yellow && design_.yellow(capture, last); }

bool MethodBTable::typedValueValid(int col, int row, const QString& text) {
  QWidget* box = window();
  std::int32_t v = 0;
  try {
    v = vp::strictCellInt(text, cellName(col, row));
  } catch (const vp::CellConversionError& e) {
    vs::showFailure(box, e.message());
    return false;
  }
  // A 0 passes here. With yellowRefusesNegative unset, -1 falls through to the negative message
  // below; with it set, -1 gets the yellow message.
  if (col >= 2 && row >= 2 && isYellow(col - 1, row - 1) && (v > 0 || (design_.yellowRefusesNegative && v != 0))) {
    vp::showError(box, design_.yellowMessage);
    return false;
  }
  if (v < 0) {
    vp::showError(box, QStringLiteral("Values cannot be negative."));
    return false;
  }
  return true;
}

std::optional<QString> capturedBeforeMarked(const MethodBCounts& count, int lastPeriods) {
  // The diagonal counts as too early: for i = 2, captures in periods 1 and 2 are refused. count
  // must accept capture periods up to lastPeriods.
  for (int i = 1; i <= lastPeriods; ++i)
    for (int j = 1; j <= i; ++j)
      if (count(j, i) > 0)
        return QStringLiteral("It is impossible to capture MARKED individuals before they were marked.  **** Check "
                              "Period of Capture # %1, Period of Last Capture # %2.")
            .arg(j)
            .arg(i);
  return std::nullopt;
}

std::optional<QString> recapturedBeyondReleased(const MethodBCounts& count, int lastPeriods, int capturePeriods,
                                                const std::function<std::int64_t(int period)>& released,
                                                const std::function<QString(int period)>& releasedText,
                                                bool firstMayBeEmpty) {
  for (int i = 1; i <= lastPeriods; ++i) {
    std::int64_t s = 0;
    for (int j = 1; j <= capturePeriods; ++j) s += count(j, i);
    if (s == 0) {
      if (i == 1 && firstMayBeEmpty) continue;
      return QStringLiteral("You must have at least 1 capture released alive in each session. **** Check Period of "
                            "Last Capture # %1.")
          .arg(i);
    }
    // A total equal to the number released passes. The single arg(i) fills both places of %1.
    if (s > released(i))
      return QStringLiteral("Your Method B table (Period of Last Capture # %1) shows that you recaptured %2 "
                            "individuals which is more than were released during Time Period # %1 (%3 individuals).")
          .arg(i)
          .arg(s)
          .arg(releasedText(i));
  }
  return std::nullopt;
}

}  // namespace vw
