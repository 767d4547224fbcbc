/*
 * Decides where a run's report goes, remembers that place, and saves or prints the report from
 * there. ReportPathForRun() checks the default folder and records the path; SaveOutput() and
 * PrintOutput() get it back through CurrentReportPath(), so they still find the latest run's
 * report after the default folder has changed. Both read the whole file first and split it into
 * lines, and both return true only when the work was carried through.
 */
#include "report_output.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include "dialogs.h"
#include "failure.h"
#include "file_identity.h"
#include "folders.h"
#include "whole_file.h"

namespace vs {

namespace {

// Empty until a run has been given a path, and again after ForgetLatestRun().
QString g_latestRunReport;

constexpr int kLinesPerPage = 60;
// Both offsets are in the printer's own dots, so their size on paper depends on its resolution:
// 500 is under half an inch at 1200 dots per inch.
constexpr int kLeft = 500;
constexpr int kTop = 200;
// Counted in bytes of the local encoding, not in characters: in UTF-8 an accented letter takes
// two.
constexpr int kMaxReportPathBytes = 255;

// The report's lines, split at CR LF, LF or a lone CR. A last line without a line end
// counts as a line; an empty file has no lines.
QList<QByteArray> reportLines(const QByteArray& content) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  const qsizetype n = content.size();
  while (start < n) {
    qsizetype i = start;
    while (i < n && content[i] != '\n' && content[i] != '\r') ++i;
    lines.append(content.mid(start, i - start));
    // Steps over the CR of a pair so that the LF does not count as a second line end. "a\r\n\r\nb"
    // gives "a", an empty line and "b".
    if (i < n && content[i] == '\r' && i + 1 < n && content[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}

// Reads the report, or shows why it cannot and gives nothing.
std::optional<QByteArray> readReport(QWidget* parent, const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    showFailure(parent, QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(path)));
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    showFailure(parent, QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return std::nullopt;
  }
  QByteArray content = file.readAll();
  // readAll() returns what it got before an error, so without this check a report cut short would
  // pass as complete.
  if (file.error() != QFileDevice::NoError) {
    showFailure(parent, QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return std::nullopt;
  }
  return content;
}

}  // namespace

QString ReportPathIn(const QString& folder) { return joinPath(folder, QString::fromLatin1(kReportFileName)); }

std::optional<QString> ReportPathForRun(QWidget* parent) {
  const QString folder = GetDefaultFolder();
  const QString advice = QStringLiteral(
      "\r\rChoose another default folder with Options, \"Change Default Folder\" in the main menu, "
      "then run the program again.");
  QString problem;
  // The order of the tests matters: an empty folder also counts as a relative path, and a missing
  // one as not writable, so the more exact message has to come first.
  const QFileInfo info(folder);
  if (folder.trimmed().isEmpty()) {
    problem = QStringLiteral("No default folder is set, so the report file has nowhere to go.");
  } else if (QDir::isRelativePath(folder)) {
    problem = QStringLiteral("The default folder \"%1\" is not a full path.").arg(folder);
  } else if (!info.isDir()) {
    problem = QStringLiteral("The default folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(folder));
  } else if (!info.isWritable()) {
    problem = QStringLiteral("The default folder \"%1\" cannot be written.").arg(QDir::toNativeSeparators(folder));
  }
  const QString path = ReportPathIn(folder);
  // A path of 255 bytes passes, one of 256 is refused.
  if (problem.isEmpty() && path.toLocal8Bit().size() > kMaxReportPathBytes) {
    problem = QStringLiteral("The path of the report file is too long (%1 characters; at most %2):\r\r%3")
                  .arg(path.toLocal8Bit().size())
                  .arg(kMaxReportPathBytes)
                  .arg(QDir::toNativeSeparators(path));
  }
  if (!problem.isEmpty()) {
    vp::showError(parent, problem + advice);
    return std::nullopt;
  }
  // Recorded only once the checks have passed, so a refused run leaves the previous report as the
  // current one.
  g_latestRunReport = path;
  return path;
}

// Before any run, this falls back to the report name in the present default folder, where an
// earlier session may have left a file.
QString CurrentReportPath() {
  if (!g_latestRunReport.isEmpty()) return g_latestRunReport;
  return ReportPathIn(GetDefaultFolder());
}

void ForgetLatestRun() { g_latestRunReport.clear(); }

bool SaveOutput(QWidget* parent, const QString& presetName) {
  bool saved = false;
  guarded(parent, [&] {
    vp::FileRequest request;
    request.caption = QStringLiteral("Save Output");
    request.initialFolder = GetDefaultFolder();
    request.fileName = presetName;
    request.filters = {QStringLiteral("Data output files (*.out)"), QStringLiteral("All files (*)")};
    request.defaultSuffix = QStringLiteral("out");
    request.confirmOverwrite = true;
    const auto target = vp::askSaveFile(parent, request);
    if (!target) return;

    const QString source = CurrentReportPath();
    // Tested before anything is written, so the report is left as it was.
    if (sameFile(source, *target)) {
      showFailure(parent, QStringLiteral("The report cannot be saved onto itself (%1). Choose another file name")
                              .arg(QDir::toNativeSeparators(*target)));
      return;
    }
    // Read before the target is touched: if the report is missing, an existing target keeps its
    // content.
    const auto content = readReport(parent, source);
    if (!content) return;

    QByteArray copy;
    // Lines ending in LF grow by one byte each, so 1/32 extra is enough for lines averaging 32
    // bytes or more; shorter ones merely cost a reallocation. A report of 3200 bytes reserves
    // 3302.
    copy.reserve(content->size() + content->size() / 32 + 2);
    // The last line gets a line end too: "a\nb" becomes "a\r\nb\r\n".
    for (const QByteArray& line : reportLines(*content)) copy += line + "\r\n";

    const QString failed = writeWholeFile(*target, copy);
    if (!failed.isEmpty()) {
      showFailure(parent, QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(*target), failed));
      return;
    }
    saved = true;
  });
  return saved;
}

QPrinter& CurrentPrinter() {
  // Lives as long as the program; never destroyed after the application object.
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  // One shared printer object, so the settings chosen in one print dialog are still there for the
  // next.
  return *printer;
}

// Draws each line as a single piece without wrapping, so a long line runs on past the right edge.
// Returns false only if the print job cannot be started.
bool PrintReportLines(QPrinter& printer, const QStringList& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(8);
  // Read once, after the job has started.
  const int height = printer.height();
  // A page 6800 dots high gives (6800 - 200) / 60 = 110 dots per line, the sixtieth starting at
  // 6690. The minimum of 1 keeps y moving on a tiny page.
  const int step = std::max(1, (height - kTop) / kLinesPerPage);
  int counter = 0;
  int y = kTop;
  for (const QString& line : lines) {
    painter.setFont(font);
    // Measured for the printer, since screen metrics would be far too small. drawText() takes the
    // baseline, so adding the ascent puts the top of the line at y.
    const QFontMetricsF metrics(painter.font(), &printer);
    painter.drawText(QPointF(kLeft, y + metrics.ascent()), line);
    y += step;
    ++counter;
    if (counter == kLinesPerPage) {
      printer.newPage();
      counter = 0;
      y = kTop;
    }
  }
  painter.end();
  return true;
}

bool PrintOutput(QWidget* parent) {
  bool printed = false;
  guarded(parent, [&] {
    QPrinter& printer = CurrentPrinter();
    vp::PrintRequest request;
    // PrintReportLines() prints every line it is given and looks at no page range, so none is
    // offered.
    request.allowPageRange = false;
    if (!vp::dialogs().print(parent, printer, request)) return;
    // Read after the dialog is accepted, so cancelling shows no message about a missing report.
    const auto content = readReport(parent, CurrentReportPath());
    if (!content) return;
    QStringList lines;
    // The report is 8-bit text; its one byte above 127 is the Latin-1 "n with tilde".
    for (const QByteArray& line : reportLines(*content)) lines << QString::fromLatin1(line);
    if (!PrintReportLines(printer, lines)) {
      showFailure(parent, QStringLiteral("The printer could not start printing"));
      return;
    }
    printed = true;
  });
  return printed;
}

}  // namespace vs
