// A second yardstick of start-up: the bare main window with Verdalis's menu bar, every
// menu and entry as the program makes them at start (so that fonts are loaded and the
// texts laid out and drawn as the program's are). Built once as it is and once linked
// with exactly the libraries the program loads. `menus.inc`, made by start_time.sh from
// the program's own outline (verdalis_menu_outline), holds one string a line of it.
// With --outline it prints its menu bar instead of showing it.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <cstdio>
#include <cstring>

#include "menu_outline.h"

namespace {
const char* const kOutline[] = {
#include "menus.inc"
    nullptr};
}

int main(int argc, char** argv) {
  const bool outline = argc > 1 && std::strcmp(argv[1], "--outline") == 0;
  if (outline) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QMainWindow window;
  QMenu* menu = nullptr;  // the menu of the lines that follow its title
  for (const char* const* line = kOutline; *line; ++line) {
    const char* text = *line;
    if (text[0] != '\t') {
      menu = window.menuBar()->addMenu(QString::fromUtf8(text));
    } else if (menu && text[1] != '\t') {  // no submenus (the program has none; --outline shows any)
      if (std::strcmp(text + 1, "-") == 0) menu->addSeparator();
      else menu->addAction(QString::fromUtf8(text + 1));
    }
  }
  if (outline) {
    std::fputs(start_time::menuOutline(window.menuBar()).toUtf8().constData(), stdout);
    return 0;
  }
  window.show();
  return app.exec();
}
