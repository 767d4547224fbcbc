// Prints Verdalis's menu bar as the program makes it at start (menu_outline.h), off
// screen: what tools/start_time.sh builds its menu yardstick from.
#include <QApplication>
#include <cstdio>

#include "form_main.h"
#include "menu_outline.h"
#include "window_registry.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vs::registerAllWindows(vs::windowFactories());
  const vs::TFormMain formMain;
  std::fputs(start_time::menuOutline(formMain.menuBar()).toUtf8().constData(), stdout);
  return 0;
}
