#pragma once
// The panel that heads a window's result area ("Program Output", sky blue): one band of
// one line of text, as wide as the layout makes it. While a long engine call runs it
// becomes the wait panel: the window's wait text on yellow, painted at once because the
// call blocks the event loop.
//
//     {
//       vp::WaitingPanel waiting(panel, "Computing ... please wait");
//       ENGINE(...);
//       showResults();
//       waiting.done();   // back to "Program Output" on the window's face colour
//     }
// When the call fails, `done()` is not reached and the panel keeps its wait text and
// colour until the next successful run or the window's close.
#include <QColor>
#include <QLabel>

namespace vp {

class ResultPanel : public QLabel {
  Q_OBJECT
 public:
  static QString restingText() { return QStringLiteral("Program Output"); }
  static QColor skyBlue() { return QColor(0xA6, 0xCA, 0xF0); }
  static QColor waitColour() { return QColor(Qt::yellow); }

  explicit ResultPanel(QWidget* parent = nullptr);

  // The colour shown now.
  QColor colour() const { return colour_; }
  // Wait text on yellow, repainted at once.
  void beginWait(const QString& text);
  // "Program Output" on the window's face colour.
  void endWait();

 private:
  void setColour(const QColor& c);
  QColor colour_;
};

class WaitingPanel {
 public:
  WaitingPanel(ResultPanel* panel, const QString& text);
  void done();

 private:
  ResultPanel* panel_;
};

}  // namespace vp
