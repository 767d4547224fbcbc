#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Verdalis Programs");
  QMainWindow w;
  w.setWindowTitle("Verdalis Programs");
  w.show();
  return app.exec();
}
