#include "application.h"
#include "form_help.h"
#include "form_main.h"
#include "window_registry.h"

int main(int argc, char** argv) {
  vs::VerdalisApplication app(argc, argv);
  vs::installEngineNoticeHook();
  vs::registerAllWindows(vs::windowFactories());
  vs::TFormMain formMain;
  // The one help window lives, hidden, until the program ends.
  vs::createFormHelp(&formMain);
  formMain.show();
  return app.exec();
}
