#pragma once
// "Run Program" as every window runs it, apart from its own reads and checks:
//
//   1. what is typed (typed_values.h): a number field whose text is not a number of its
//      kind, a whole number beyond 32 bits, a field or input-table cell beyond a 32-bit
//      engine's range; the box naming the field or cell, the focus to the field or table,
//      no engine run;
//   2. the window's reads and checks, which refuse with `refuse` / `refuseAt` (the run
//      stops) or `notValid` (the warnings run, then it stops): the error box, the focus
//      to the field or cell, and the refused control excused its next leaving
//      (exit_guard.h) so that the click after the box acts; a cell that is not a number
//      when the window reads it ends the run with the box naming the cell; after checks
//      that pass, a number field left empty and a value too small for a 32-bit engine are
//      named the same way (typed_values.h);
//   3. the engine call (`callEngine`): the report path from the shell, the wait panel,
//      the call and the results in one error trap; an exception, or an engine run that
//      ended without results, shows the engine error box and no results.
// The templated run of a window's engine binding (`EngineWindow::runOnce`,
// procedure_window.h) strings these together.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "typed_values.h"

class QWidget;

namespace vp {
class ResultPanel;
class StringGrid;
}  // namespace vp

namespace vw {

class ExitGuard;

// The outcome of a window's checks.
enum class Check {
  Valid,     // run
  Stop,      // a check failed: end the run at once
  NotValid,  // a check failed: show the warnings, then end the run
};

class RunFlow {
 public:
  RunFlow(QWidget* window, ExitGuard& exits);

  // The run's check of what is typed: the text of every number field of the window and,
  // when `real32`, the values of `inputTables`. A refusal shows its box and moves the
  // focus; false ends the run.
  bool typedValuesValid(bool real32, const std::vector<vp::StringGrid*>& inputTables);
  // After the window's checks: a number field left empty that the window gives no meaning
  // (typed_values.h, emptyField). A refusal shows its box and moves the focus; false ends
  // the run.
  bool emptyFieldsValid();
  // After the window's checks, where the engine takes 32-bit reals: a field or a cell of
  // `inputTables` that is not 0 but would reach the engine as 0 or rounded. A refusal
  // shows its box and moves the focus; false ends the run.
  bool smallValuesValid(const std::vector<vp::StringGrid*>& inputTables);
  // An error box, focus to `control`; the run stops.
  Check refuse(QWidget* control, const QString& message);
  // An error box, focus to the cell (col, row) of `table`; the run stops.
  Check refuseAt(vp::StringGrid* table, int col, int row, const QString& message);
  // An error box, focus to `control`; warnings still run, then the run stops.
  Check notValid(QWidget* control, const QString& message);
  // The report path, the wait panel (`waitText` in `panel`; none when empty) and the
  // engine call in its error trap: `call` calls the engine with the report path and
  // `title`, `show` puts its results into the window. A failure of either, or an engine
  // run that ended without results, shows the engine error box naming `libraryFile`.
  void callEngine(const QString& libraryFile, const QString& title, vp::ResultPanel* panel, const QString& waitText,
                  const std::function<void(const QString& report, const QString& title)>& call,
                  const std::function<void()>& show);

  // "Unknown error occurred in file " + file + ". \r\rRe-installing Verdalis may fix this problem."
  static QString engineErrorText(const QString& libraryFile);

 private:
  // True without a refusal; else its box, the focus to its control, and false.
  bool passes(const std::optional<Refusal>& refusal);

  QWidget* window_;
  ExitGuard& exits_;
};

}  // namespace vw
