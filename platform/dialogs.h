#pragma once
// The dialog seam: every message box and every file, folder, print and printer-setup
// dialog of the program goes through the one `vp::Dialogs` object installed here.
//
// The program runs with the default implementation, which shows real Qt dialogs.
// Tests install an `AnsweringDialogs` (below): it answers from a queue that the test
// fills beforehand and records every request, so no test ever waits on a modal dialog.
//
// Texts: message texts may use "\r" or "\r\n" as line breaks (as the procedure windows'
// messages do); the seam turns them into real line breaks before showing them. The
// caption of a message box is "Verdalis Programs" unless the caller names another.
//
// Typical use from a window:
//     vp::showError(this, "The number marked must lie between 3 and 10000.");
//     if (auto file = vp::askOpenFile(this, {...})) { ... }
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QMessageBox;
class QWidget;
class QPrinter;

namespace vp {

inline constexpr const char* kDefaultCaption = "Verdalis Programs";

enum class MessageKind {
  Plain,        // no icon (the application's plain message box)
  Information,  // information icon
  Warning,      // warning icon
  Error,        // error icon
  Question,     // question icon, Yes and No buttons
};

enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
  MessageKind kind = MessageKind::Plain;
  QString caption = QString::fromLatin1(kDefaultCaption);
  QString text;  // "\r" and "\r\n" already turned into "\n" by the helpers below
};

struct FileRequest {
  enum class Mode { Open, Save };
  Mode mode = Mode::Open;
  QString caption;
  QString initialFolder;
  QString fileName;         // preset name (may be a bare name or a full path)
  QStringList filters;      // Qt filter strings, e.g. "Data output files (*.out)"
  QString defaultSuffix;    // without the dot; added by askSaveFile to a name without one
  bool confirmOverwrite = false;  // askSaveFile asks before an existing file is replaced
};

struct FolderRequest {
  QString caption;
  QString initialFolder;
};

// What a print dialog offers and what the user chose. The dialog also configures the
// printer itself (printer, output file, paper) as the user picked.
struct PrintRequest {
  bool allowPageRange = false;
  int minPage = 1;
  int maxPage = 1;
  // Chosen by the user when the dialog is accepted:
  bool pageRangeChosen = false;
  int fromPage = 0;  // 1-based, valid when pageRangeChosen
  int toPage = 0;
  int copies = 1;
  bool collate = true;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows a message box. Question boxes answer Yes or No; the others answer Ok.
  virtual Answer message(QWidget* parent, const MessageRequest& request) = 0;
  // An open or save dialog. Returns the chosen path, or nothing when cancelled.
  virtual std::optional<QString> file(QWidget* parent, const FileRequest& request) = 0;
  // A folder chooser. The user may type a folder that does not exist yet: the caller
  // decides what to do with it. Returns nothing when cancelled.
  virtual std::optional<QString> folder(QWidget* parent, const FolderRequest& request) = 0;
  // The print dialog for `printer`. Returns false when cancelled.
  virtual bool print(QWidget* parent, QPrinter& printer, PrintRequest& request) = 0;
  // The printer setup dialog. Returns false when cancelled.
  virtual bool printerSetup(QWidget* parent, QPrinter& printer) = 0;
};

// The box the real dialogs show for `request`, ready but not shown. Its text is plain
// text: a message that quotes what the user typed or a file's name shows it as it is,
// never as markup.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const MessageRequest& request);

// The installed implementation (the real Qt dialogs unless a test installed another).
Dialogs& dialogs();
// Installs `d` (nullptr restores the real dialogs). Returns the one installed before.
// The caller keeps ownership of `d`.
Dialogs* setDialogs(Dialogs* d);

// "\r\n" and lone "\r" become "\n".
QString lineBreaks(const QString& text);

// Message helpers; the caption defaults to "Verdalis Programs".
void showError(QWidget* parent, const QString& text, const QString& caption = QString::fromLatin1(kDefaultCaption));
void showWarning(QWidget* parent, const QString& text, const QString& caption = QString::fromLatin1(kDefaultCaption));
void showInformation(QWidget* parent, const QString& text, const QString& caption = QString::fromLatin1(kDefaultCaption));
void showMessage(QWidget* parent, const QString& text, const QString& caption = QString::fromLatin1(kDefaultCaption));
bool askYesNo(QWidget* parent, const QString& text, const QString& caption = QString::fromLatin1(kDefaultCaption));

// Open dialog: the chosen path or nothing.
std::optional<QString> askOpenFile(QWidget* parent, FileRequest request);
// Save dialog: adds the default suffix to a chosen name that has no suffix, then, when
// request.confirmOverwrite is set and the file exists, asks before it is replaced
// (answering No cancels). The chosen path or nothing.
std::optional<QString> askSaveFile(QWidget* parent, FileRequest request);

// A Dialogs implementation for tests: answers from queues filled beforehand and records
// every request. A request whose queue is empty fails the test loudly through `onMissing`
// (by default it throws std::logic_error) instead of waiting for a user.
// As a real modal box does, a box or dialog asked while a mouse button is held down (a
// click's press raised it) takes that button's release: the release that follows reaches
// no control of the program, so a test's click raising a box is what a user's is.
class AnsweringDialogs : public Dialogs {
 public:
  struct PrintAnswer {
    bool accept = true;
    QString pdfPath;     // where the printer writes (PDF) when accepted
    int fromPage = 0;    // 0: all pages
    int toPage = 0;
    int copies = 1;
    bool collate = true;
    static PrintAnswer to(const QString& pdf) {
      PrintAnswer a;
      a.pdfPath = pdf;
      return a;
    }
    static PrintAnswer cancel() {
      PrintAnswer a;
      a.accept = false;
      return a;
    }
  };
  struct Asked {
    enum class What { Message, File, Folder, Print, PrinterSetup } what;
    MessageRequest message;
    FileRequest file;
    FolderRequest folder;
    PrintRequest print;
  };

  AnsweringDialogs();                 // installs itself
  ~AnsweringDialogs() override;       // restores the previous implementation

  std::deque<Answer> messageAnswers;  // an empty queue answers Ok, but a question fails
  std::deque<std::optional<QString>> fileAnswers;
  std::deque<std::optional<QString>> folderAnswers;
  std::deque<PrintAnswer> printAnswers;
  std::deque<bool> printerSetupAnswers;
  std::vector<Asked> asked;

  // Messages recorded so far, in order.
  std::vector<MessageRequest> messages() const;
  // Texts of the messages recorded so far.
  QStringList messageTexts() const;

  Answer message(QWidget* parent, const MessageRequest& request) override;
  std::optional<QString> file(QWidget* parent, const FileRequest& request) override;
  std::optional<QString> folder(QWidget* parent, const FolderRequest& request) override;
  bool print(QWidget* parent, QPrinter& printer, PrintRequest& request) override;
  bool printerSetup(QWidget* parent, QPrinter& printer) override;

 private:
  Dialogs* previous_ = nullptr;
};

}  // namespace vp
