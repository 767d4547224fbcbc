#include "run_flow.h"

#include <QWidget>

#include "dialogs.h"
#include "exit_guard.h"
#include "failure.h"
#include "notice.h"
#include "report_output.h"
#include "result_panel.h"
#include "string_grid.h"
#include "typed_values.h"

namespace vw {

namespace {

// An engine run that returned without results (its report could not be written).
struct EngineRunFailed {};

}  // namespace

RunFlow::RunFlow(QWidget* window, ExitGuard& exits) : window_(window), exits_(exits) {}

bool RunFlow::typedValuesValid(bool real32, const std::vector<vp::StringGrid*>& inputTables) {
  auto refusal = refusedField(window_, real32);
  if (!refusal && real32) refusal = refusedCell(inputTables);
  return passes(refusal);
}

bool RunFlow::emptyFieldsValid() { return passes(emptyField(window_)); }

bool RunFlow::smallValuesValid(const std::vector<vp::StringGrid*>& inputTables) {
  return passes(tooSmallValue(window_, inputTables));
}

bool RunFlow::passes(const std::optional<Refusal>& refusal) {
  if (!refusal) return true;
  if (refusal->conversion)
    vs::showFailure(window_, refusal->message);
  else
    vp::showError(window_, refusal->message);
  if (refusal->control) refusal->control->setFocus();
  return false;
}

Check RunFlow::refuse(QWidget* control, const QString& message) {
  notValid(control, message);
  return Check::Stop;
}

Check RunFlow::refuseAt(vp::StringGrid* table, int col, int row, const QString& message) {
  const Check stop = refuse(table, message);
  if (table) table->setCurrentCell(col, row);
  return stop;
}

Check RunFlow::notValid(QWidget* control, const QString& message) {
  vp::showError(window_, message);
  if (control) {
    control->setFocus();
    // The user has been told: leaving the control unchanged does not say it again, and
    // the click that leaves it acts.
    exits_.excuse(control);
  }
  return Check::NotValid;
}

void RunFlow::callEngine(const QString& libraryFile, const QString& title, vp::ResultPanel* panel,
                         const QString& waitText, const std::function<void(const QString&, const QString&)>& call,
                         const std::function<void()>& show) {
  // Refuses, with its own message, a default folder where no report can be written.
  const auto report = vs::ReportPathForRun(window_);
  if (!report) return;
  vp::WaitingPanel waiting(panel, waitText);
  try {
    call(*report, title);
    if (verdalis_last_run_failed()) throw EngineRunFailed{};
    show();
    waiting.done();
  } catch (...) {
    vp::showMessage(window_, engineErrorText(libraryFile));
  }
}

QString RunFlow::engineErrorText(const QString& libraryFile) {
  return QStringLiteral("Unknown error occurred in file ") + libraryFile +
         QStringLiteral(". \r\rRe-installing Verdalis may fix this problem.");
}

}  // namespace vw
