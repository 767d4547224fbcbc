// A second yardstick of start-up: the bare main window with one menu on a menu bar (so
// that fonts are loaded and text is laid out and drawn, as any program with a menu
// must). Built once as it is and once linked with every engine library of the program,
// which Verdalis loads at start.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
  window.show();
  return app.exec();
}
