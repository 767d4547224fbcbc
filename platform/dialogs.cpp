/*
 * Puts questions to the user through one replaceable object. The helpers fill a request and call
 * dialogs(), which gives the installed object or, when there is none, a shared set of real Qt
 * dialogs. Message texts pass through ask(), which evens out line breaks and covers the wait
 * cursor; a save path may also gain a suffix and lead to a second question through the same
 * object. The answering object installs itself when built, records each request and takes its
 * reply from a queue, so the helpers run unchanged over either kind.
 */
#include "dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

namespace vp {

namespace {

// Each call builds a fresh Qt dialog and runs it with exec(), a nested event loop that lasts until
// the user answers. The object itself keeps no state between calls.
class QtDialogs : public Dialogs {
 public:
  Answer message(QWidget* parent, const MessageRequest& request) override {
    const std::unique_ptr<QMessageBox> box = messageBox(parent, request);
    const int result = box->exec();
    // Only the Yes button counts as consent; a question closed in another way answers No.
    if (request.kind == MessageKind::Question) return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
    return Answer::Ok;
  }

  std::optional<QString> file(QWidget* parent, const FileRequest& request) override {
    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(request.mode == FileRequest::Mode::Save ? QFileDialog::AcceptSave
                                                                  : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mode == FileRequest::Mode::Save ? QFileDialog::AnyFile
                                                                : QFileDialog::ExistingFile);
    // Suffix and overwrite question are handled by askSaveFile, the same way in tests.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.filters.isEmpty()) dialog.setNameFilters(request.filters);
    if (!request.initialFolder.isEmpty()) dialog.setDirectory(request.initialFolder);
    // The name goes in after the folder: a bare name belongs to that folder, while a full path
    // moves the dialog to its own.
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }

  std::optional<QString> folder(QWidget* parent, const FolderRequest& request) override {
    QFileDialog dialog(parent, request.caption);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // The widget-based dialog lets the user type the name of a folder that does not exist.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!request.initialFolder.isEmpty()) dialog.setDirectory(request.initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }

  bool print(QWidget* parent, QPrinter& printer, PrintRequest& request) override {
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    // The flags are gathered first because setOptions replaces the whole set. The range fields
    // start at the full span, yet all pages stay preselected.
    if (request.allowPageRange) {
      options |= QAbstractPrintDialog::PrintPageRange;
      dialog.setMinMax(request.minPage, request.maxPage);
      dialog.setFromTo(request.minPage, request.maxPage);
    }
    options |= QAbstractPrintDialog::PrintCollateCopies;
    dialog.setOptions(options);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    // A cancelled dialog leaves the request as it came.
    if (dialog.exec() != QDialog::Accepted) return false;
    // The page numbers below are copied even when all pages were picked, so this flag, not the
    // numbers, tells whether a part was asked for.
    request.pageRangeChosen = request.allowPageRange && dialog.printRange() == QAbstractPrintDialog::PageRange;
    request.fromPage = dialog.fromPage();
    request.toPage = dialog.toPage();
    request.copies = std::max(1, printer.copyCount());
    request.collate = printer.collateCopies();
    return true;
  }

  bool printerSetup(QWidget* parent, QPrinter& printer) override {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }
};

QtDialogs& qtDialogs() {
  // Built at the first call that finds nothing installed, then kept until the program ends.
  static QtDialogs instance;
  return instance;
}

// Not owned here. Whoever installs an object must take it out again before destroying it.
Dialogs* g_installed = nullptr;

// A box asked under the wait cursor (a file being opened) shows the ordinary cursor
// while it waits for the user, and the wait cursor comes back after it.
class ArrowWhileAsking {
 public:
  // Qt keeps override cursors on a stack. The state is read once and stored, so the destructor
  // pops exactly when this pushed.
  ArrowWhileAsking() : busy_(QGuiApplication::overrideCursor() != nullptr) {
    if (busy_) QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  }
  ~ArrowWhileAsking() {
    if (busy_) QGuiApplication::restoreOverrideCursor();
  }
  ArrowWhileAsking(const ArrowWhileAsking&) = delete;
  ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

 private:
  bool busy_;
};

Answer ask(QWidget* parent, MessageKind kind, const QString& text, const QString& caption) {
  MessageRequest r;
  r.kind = kind;
  r.caption = caption;
  r.text = lineBreaks(text);
  // Lives until message() has returned or thrown, so the earlier cursor is back before the caller
  // goes on.
  const ArrowWhileAsking arrow;
  return dialogs().message(parent, r);
}

}  // namespace

// The returned pointer owns the box, and Qt makes a given parent delete its children too, so the
// pointer must be released before the parent is destroyed.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const MessageRequest& request) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(request.caption);
  // Left to guess, the box would take a text such as "Scale: '<b>5' is not a number." for
  // markup: the tag would vanish and the line breaks with it.
  box->setTextFormat(Qt::PlainText);
  box->setText(request.text);
  switch (request.kind) {
    case MessageKind::Plain: box->setIcon(QMessageBox::NoIcon); break;
    case MessageKind::Information: box->setIcon(QMessageBox::Information); break;
    case MessageKind::Warning: box->setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box->setIcon(QMessageBox::Critical); break;
    case MessageKind::Question: box->setIcon(QMessageBox::Question); break;
  }
  if (request.kind == MessageKind::Question) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Enter pressed without reading must not agree to anything, so it lands on No.
    box->setDefaultButton(QMessageBox::No);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
  }
  return box;
}

Dialogs& dialogs() { return g_installed ? *g_installed : qtDialogs(); }

Dialogs* setDialogs(Dialogs* d) {
  // Null here means the Qt dialogs were in use; passing the result back later restores either
  // case.
  Dialogs* previous = g_installed;
  g_installed = d;
  return previous;
}

QString lineBreaks(const QString& text) {
  QString out = text;
  // The pairs go first. Were lone "\r" replaced before them, "a\r\nb" would become "a\n\nb" and
  // show an empty line.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

void showError(QWidget* parent, const QString& text, const QString& caption) {
  ask(parent, MessageKind::Error, text, caption);
}
void showWarning(QWidget* parent, const QString& text, const QString& caption) {
  ask(parent, MessageKind::Warning, text, caption);
}
void showInformation(QWidget* parent, const QString& text, const QString& caption) {
  ask(parent, MessageKind::Information, text, caption);
}
void showMessage(QWidget* parent, const QString& text, const QString& caption) {
  ask(parent, MessageKind::Plain, text, caption);
}
bool askYesNo(QWidget* parent, const QString& text, const QString& caption) {
  return ask(parent, MessageKind::Question, text, caption) == Answer::Yes;
}

std::optional<QString> askOpenFile(QWidget* parent, FileRequest request) {
  // Overrides whatever mode the caller left in its request, which is a copy here.
  request.mode = FileRequest::Mode::Open;
  return dialogs().file(parent, request);
}

std::optional<QString> askSaveFile(QWidget* parent, FileRequest request) {
  request.mode = FileRequest::Mode::Save;
  auto chosen = dialogs().file(parent, request);
  // An empty path counts as cancelled, so no suffix is ever added to nothing.
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  QString path = *chosen;
  const QFileInfo info(path);
  // With the suffix "out", "run" becomes "run.out", while "run.1" already has a suffix and "run."
  // ends in a dot, so both stay as typed.
  if (!request.defaultSuffix.isEmpty() && info.suffix().isEmpty() && !path.endsWith(QLatin1Char('.')))
    path += QLatin1Char('.') + request.defaultSuffix;
  // Tested after the suffix is added, so the question concerns the final name: typing "run" asks
  // about "run.out".
  if (request.confirmOverwrite && QFileInfo::exists(path)) {
    const QString text = path + QStringLiteral(" already exists.\nDo you want to replace it?");
    // A caption passed on empty would override the default argument of askYesNo, so the default is
    // put in by hand.
    if (!askYesNo(parent, text, request.caption.isEmpty() ? QString::fromLatin1(kDefaultCaption) : request.caption))
      return std::nullopt;
  }
  return path;
}

// ---- AnsweringDialogs -------------------------------------------------------------

namespace {

// The release of the mouse button held while a box was open: a real modal box blocks
// the other windows, so the release made while it is up never reaches the control
// pressed. Takes the next release the program gets (one, however many boxes opened
// meanwhile), then goes. The press still on its way when the box closes goes on.
class ReleaseTaker : public QObject {
 public:
  static void take() {
    // While one taker waits, further boxes add no second one, which would swallow a later,
    // unrelated release.
    if (!taking_) taking_ = new ReleaseTaker;
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    // The pointer is cleared so that a later box can start a new taker. Deletion is put off
    // because this object's own method is still running, and returning true keeps the event from
    // its receiver.
    qApp->removeEventFilter(this);
    taking_ = nullptr;
    deleteLater();
    return true;
  }

 private:
  // A filter on the application object sees an event before the receiver does, whichever control
  // that is.
  ReleaseTaker() : QObject(qApp) { qApp->installEventFilter(this); }
  static inline ReleaseTaker* taking_ = nullptr;
};

// A box or dialog opens: the button held down, if any, is released over it.
void takeHeldRelease() {
  // Without an application object there is nowhere to install the filter, so nothing is done.
  if (qApp && QGuiApplication::mouseButtons() != Qt::NoButton) ReleaseTaker::take();
}

}  // namespace

AnsweringDialogs::AnsweringDialogs() { previous_ = setDialogs(this); }

// Puts back the pointer found at construction, so nested objects must be destroyed in reverse
// order of creation.
AnsweringDialogs::~AnsweringDialogs() { setDialogs(previous_); }

std::vector<MessageRequest> AnsweringDialogs::messages() const {
  std::vector<MessageRequest> out;
  for (const auto& a : asked)
    if (a.what == Asked::What::Message) out.push_back(a.message);
  return out;
}

QStringList AnsweringDialogs::messageTexts() const {
  QStringList out;
  for (const auto& m : messages()) out << m.text;
  return out;
}

Answer AnsweringDialogs::message(QWidget*, const MessageRequest& request) {
  takeHeldRelease();
  Asked a{Asked::What::Message, request, {}, {}, {}};
  // Recorded before the queue is looked at, so a question that throws still appears in the record.
  asked.push_back(a);
  if (messageAnswers.empty()) {
    if (request.kind == MessageKind::Question)
      throw std::logic_error("unanswered question: " + request.text.toStdString());
    return Answer::Ok;
  }
  // Any kind of box uses up an answer when one is queued. With only Yes queued, a warning followed
  // by a question gives Yes to the warning, and the question then throws.
  Answer answer = messageAnswers.front();
  messageAnswers.pop_front();
  return answer;
}

std::optional<QString> AnsweringDialogs::file(QWidget*, const FileRequest& request) {
  takeHeldRelease();
  Asked a{Asked::What::File, {}, request, {}, {}};
  asked.push_back(a);
  if (fileAnswers.empty()) throw std::logic_error("unanswered file dialog: " + request.caption.toStdString());
  // An entry without a value plays a cancelled dialog. A path returned to askSaveFile still gets
  // its suffix, and an overwrite question then draws on messageAnswers.
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

std::optional<QString> AnsweringDialogs::folder(QWidget*, const FolderRequest& request) {
  takeHeldRelease();
  Asked a{Asked::What::Folder, {}, {}, request, {}};
  asked.push_back(a);
  if (folderAnswers.empty()) throw std::logic_error("unanswered folder dialog");
  auto answer = folderAnswers.front();
  folderAnswers.pop_front();
  return answer;
}

bool AnsweringDialogs::print(QWidget*, QPrinter& printer, PrintRequest& request) {
  takeHeldRelease();
  // Copies the request before it is changed below, so the record shows what was offered, not what
  // was chosen.
  Asked a{Asked::What::Print, {}, {}, {}, request};
  asked.push_back(a);
  if (printAnswers.empty()) throw std::logic_error("unanswered print dialog");
  PrintAnswer answer = printAnswers.front();
  printAnswers.pop_front();
  // Cancelling leaves both printer and request untouched.
  if (!answer.accept) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(answer.pdfPath);
  // From page 3 to 5 counts as a range if ranges are allowed; from page 0 means all pages.
  request.pageRangeChosen = request.allowPageRange && answer.fromPage > 0;
  request.fromPage = answer.fromPage;
  request.toPage = answer.toPage;
  // Copies and collation go into the request alone; the printer's own settings are not changed
  // here.
  request.copies = std::max(1, answer.copies);
  request.collate = answer.collate;
  return true;
}

// The queued value is the whole reply: the printer is not configured, even on true.
bool AnsweringDialogs::printerSetup(QWidget*, QPrinter&) {
  takeHeldRelease();
  Asked a{Asked::What::PrinterSetup, {}, {}, {}, {}};
  asked.push_back(a);
  if (printerSetupAnswers.empty()) throw std::logic_error("unanswered printer setup dialog");
  bool answer = printerSetupAnswers.front();
  printerSetupAnswers.pop_front();
  return answer;
}

}  // namespace vp
