/*
 * Turns what a handler throws into an error box and a false result, so the exception goes no
 * further than guarded.
 */
#include "failure.h"

#include "dialogs.h"

namespace vs {

QString failureText(const QString& message) {
  // "Disk full" gains a stop, and so does "Retry?", as '?' (63) sorts after '.' (46); "Stop!"
  // stays as it is.
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void showFailure(QWidget* parent, const QString& message) { vp::showError(parent, failureText(message)); }

bool guarded(QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    showFailure(parent, QString::fromStdString(e.what()));
  } catch (...) {
    showFailure(parent, QStringLiteral("Unknown failure"));
  }
  return false;
}

}  // namespace vs
