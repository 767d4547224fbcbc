#pragma once
// The help window: one for the whole program, created hidden at start.
//
// A window shows its help topic with
//     vs::ShowHelp(this, "Petersen");          // beside the caller, as every procedure window
//     vs::ShowHelp(this, "Petersen", vs::HelpShowing::Modal);   // modally over it
// which names the topic (SetHelpTopic) and shows FormHelp. Beside the caller, both take
// input, and the help window stands where the screen has room for it next to the caller
// (helpPlacement). Closing the help window hides it; it keeps its state until the next
// showing, which loads the topic anew.
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QPrinter;
class QTextDocument;
class QTextEdit;
class QAction;
class QPrinter;

namespace vs {

class TFormHelp : public QDialog {
  Q_OBJECT
 public:
  explicit TFormHelp(QWidget* parent = nullptr);
  ~TFormHelp() override;

  // Names the topic: HelpFolder := GetHelpFolder, HelpFilePath := HelpFolder + topic +
  // ".rtf", HelpFileName := topic + ".rtf". Loads nothing.
  void SetHelpTopic(const QString& topic);

  const QString& HelpFolder() const { return helpFolder_; }
  const QString& HelpFilePath() const { return helpFilePath_; }
  const QString& HelpFileName() const { return helpFileName_; }

  // Menu commands (public so that tests run them as the menu does).
  void SaveAs1Click();
  void Print1Click();
  void PrinterSettings1Click();
  void Exit1Click();

  // Loads the topic named last (runs on every showing).
  void FormShow();
  // Shows the window modally (through execModal) above `caller`.
  int showModal(QWidget* caller);
  // Shows the window beside `caller`, a window that may itself be modal: the help window
  // becomes a child window of the caller for as long as it is shown, so that both take
  // input. It is detached again when it or the caller is hidden or destroyed. A showing
  // that finds it hidden places it next to the caller (helpPlacement).
  void showBeside(QWidget* caller);
  // The window the help window is attached to, while it is shown beside one.
  QWidget* attachedTo() const { return caller_; }
  void detach();
  // Called while the window the help window is attached to is being destroyed.
  void callerDestroyed();

  // Lays the text out in pages for `printer` (page size and margins); returns the count.
  int layoutPages(QPrinter& printer);
  int pageCount() const { return pageCount_; }

  QTextEdit* richEdit() const { return richEdit_; }
  QString statusPath() const;
  QString statusPages() const;
  Qt::Alignment statusPathAlignment() const;
  QAction* saveAsAction() const { return saveAs1_; }
  QAction* printAction() const { return print1_; }
  QAction* printerSettingsAction() const { return printerSettings1_; }
  QAction* exitAction() const { return exit1_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void printPages(QPrinter& printer, int from, int to, int copies, bool collate);

  QString helpFolder_;
  QString helpFilePath_;
  QString helpFileName_;
  QTextEdit* richEdit_ = nullptr;
  QLabel* panelPath_ = nullptr;
  QLabel* panelPages_ = nullptr;
  QAction* saveAs1_ = nullptr;
  QAction* print1_ = nullptr;
  QAction* printerSettings1_ = nullptr;
  QAction* exit1_ = nullptr;
  int pageCount_ = 0;
  QPointer<QWidget> caller_;
  QPointer<QWidget> home_;  // the parent the window returns to when detached
  QPointer<QObject> sentinel_;
};

enum class HelpShowing { Modal, Modeless };

// Creates the single help window (program start). Later calls return the same window.
TFormHelp* createFormHelp(QWidget* mainWindow = nullptr);
// The single help window (created on first use).
TFormHelp* FormHelp();
// SetHelpTopic(topic), then shows the help window beside the calling window, which
// keeps taking input, or modally (through execModal).
void ShowHelp(QWidget* caller, const QString& topic, HelpShowing showing = HelpShowing::Modeless);

// Where the help window (`help`: its frame's size, `smallest` its smallest) stands beside a
// window whose frame is `caller` and whose controls lie in `controls` (within the frame),
// on a screen whose free area is `screen`, so that it covers none of the window's
// controls where the screen has that room:
//   * right of the caller where the screen holds it whole, else left of it;
//   * else beside the controls (over the window's empty margin, if need be) on the side
//     with more room, narrowed to that room where it is less than its width, down to its
//     smallest width;
//   * else at its smallest over the window's right part, at the screen's right edge.
// On a side it stands as close to the caller as it can. Its top is the caller's, moved up
// where the screen's bottom asks; it is never wider or taller than the screen, and always
// wholly on it.
QRect helpPlacement(const QRect& caller, const QRect& controls, const QSize& help, const QSize& smallest,
                    const QRect& screen);
// Where the controls of `window` lie, in global coordinates: every visible control (a
// widget with no visible widget inside it, an empty label and a bare container aside).
// The window's frame where it shows none.
QRect controlsArea(const QWidget* window);

}  // namespace vs
