#include "application.h"

#include "dialogs.h"
#include "failure.h"
#include "notice.h"
#include "version.h"

namespace vs {

VerdalisApplication::VerdalisApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // No display name: the desktop would append it to every window caption, and the
  // captions are the program's own ("Main Menu - Verdalis, Version 7.4").
  setApplicationName(ApplicationTitle());
}

bool VerdalisApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    showFailure(activeWindow(), QString::fromStdString(e.what()));
  } catch (...) {
    showFailure(activeWindow(), QStringLiteral("Unknown failure"));
  }
  return false;
}

namespace {
void showNotice(int kind, const char* caption, const char* text, void*) {
  const QString c = caption && *caption ? QString::fromLocal8Bit(caption) : ApplicationTitle();
  const QString t = QString::fromLocal8Bit(text ? text : "");
  QWidget* parent = QApplication::activeWindow();
  if (kind == VERDALIS_NOTICE_ERROR)
    vp::showError(parent, t, c);
  else
    vp::showInformation(parent, t, c);
}
}  // namespace

void installEngineNoticeHook() { verdalis_set_notice_hook(&showNotice, nullptr); }

}  // namespace vs
