#include "report_output.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "dialogs.h"
#include "failure.h"
#include "file_identity.h"
#include "folder_chooser.h"
#include "folders.h"
#include "whole_file.h"

namespace vs {

namespace {

QString g_latestRunReport;

constexpr int kLinesPerPage = 60;
constexpr int kLeft = 500;
constexpr int kTop = 200;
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
  if (file.error() != QFileDevice::NoError) {
    showFailure(parent, QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return std::nullopt;
  }
  return content;
}

}  // namespace

QStringList ReportText(const QByteArray& content) {
  QStringList lines;
  for (const QByteArray& line : reportLines(content)) lines << QString::fromLatin1(line);
  return lines;
}

QString ReportPathIn(const QString& folder) { return joinPath(folder, QString::fromLatin1(kReportFileName)); }

namespace {

// Why no report can be written in `folder`, or nothing when one can. A full path to a
// folder that does not exist is created first, as the documents folder is on the first
// start: a folder deleted since is simply made again.
QString folderProblem(const QString& folder) {
  const QString shown = QDir::toNativeSeparators(folder);
  if (folder.trimmed().isEmpty()) return QStringLiteral("No default folder is set, so the report file has nowhere to go.");
  if (QDir::isRelativePath(folder)) return QStringLiteral("The default folder \"%1\" is not a full path.").arg(folder);
  const QByteArray path = ReportPathIn(folder).toLocal8Bit();
  if (path.size() > kMaxReportPathBytes)
    return QStringLiteral("The path of the report file is too long (%1 characters; at most %2):\r\r%3")
        .arg(path.size())
        .arg(kMaxReportPathBytes)
        .arg(QDir::toNativeSeparators(ReportPathIn(folder)));
  QFileInfo info(folder);
  if (!info.isDir()) {
    if (info.exists()) return QStringLiteral("The default folder \"%1\" is a file, not a folder.").arg(shown);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    info.refresh();
    if (!info.isDir()) {
      const QString reason = error ? QString::fromLocal8Bit(error.message()) : QStringLiteral("unknown reason");
      return QStringLiteral("The default folder \"%1\" does not exist and cannot be created (%2).").arg(shown, reason);
    }
  }
  if (!info.isWritable()) return QStringLiteral("The default folder \"%1\" cannot be written.").arg(shown);
  return {};
}

}  // namespace

std::optional<QString> ReportPathForRun(QWidget* parent) {
  for (;;) {
    const QString folder = GetDefaultFolder();
    const QString problem = folderProblem(folder);
    if (problem.isEmpty()) {
      g_latestRunReport = ReportPathIn(folder);
      return g_latestRunReport;
    }
    // The window that runs is modal: the folder is mended from here, and the run goes on
    // with everything the user typed.
    if (!vp::askYesNo(parent, problem + QStringLiteral("\r\rDo you want to choose another default folder now?")))
      return std::nullopt;
    // A chosen name that cannot be a folder: the question comes again.
    if (ChooseDefaultFolder(parent) == FolderChoice::Cancelled) return std::nullopt;
  }
}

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
    if (sameFile(source, *target)) {
      showFailure(parent, QStringLiteral("The report cannot be saved onto itself (%1). Choose another file name")
                              .arg(QDir::toNativeSeparators(*target)));
      return;
    }
    const auto content = readReport(parent, source);
    if (!content) return;

    // Saved as UTF-8, as the program's input files are: "±" reads as itself in any editor.
    QByteArray copy;
    copy.reserve(content->size() + content->size() / 32 + 2);
    for (const QString& line : ReportText(*content)) copy += line.toUtf8() + "\r\n";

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
  return *printer;
}

bool PrintReportLines(QPrinter& printer, const QStringList& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(8);
  // Read once, after the job has started.
  const int height = printer.height();
  const int step = std::max(1, (height - kTop) / kLinesPerPage);
  int counter = 0;
  int y = kTop;
  for (const QString& line : lines) {
    painter.setFont(font);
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
    request.allowPageRange = false;
    if (!vp::dialogs().print(parent, printer, request)) return;
    const auto content = readReport(parent, CurrentReportPath());
    if (!content) return;
    if (!PrintReportLines(printer, ReportText(*content))) {
      showFailure(parent, QStringLiteral("The printer could not start printing"));
      return;
    }
    printed = true;
  });
  return printed;
}

}  // namespace vs
