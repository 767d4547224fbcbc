#pragma once
// The program's application object and start-up pieces.
#include <QApplication>

namespace vs {

// A QApplication that catches a failure escaping any event handler, shows it in the
// error box ("Verdalis Programs", error icon, the message with a full stop) and goes on.
class VerdalisApplication : public QApplication {
 public:
  VerdalisApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the engines' notices (bad arguments of elementary functions, a report file that
// cannot be written) as message boxes through the dialog seam.
void installEngineNoticeHook();

}  // namespace vs
