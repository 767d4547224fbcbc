#pragma once
// The report file and what the user does with it.
//
// Every run writes its report to "Verdalis.tmp" in the default folder. A window asks for
// that path with `ReportPathForRun` just before it calls its engine:
//
//     auto report = vs::ReportPathForRun(this);
//     if (!report) return;              // the user has been told why; do not run
//     ENGINE(report->toLocal8Bit() ...);
//
// `ReportPathForRun` makes a default folder that has been deleted again. A folder it
// cannot use (empty, not a full path, a file, impossible to create, not writable, or a
// report path longer than the 255 bytes the engines accept) it names in a message that
// offers the folder chooser of Options, "Change Default Folder" (folder_chooser.h): a
// usable folder chosen there becomes the default folder and the run goes on; No or
// Cancel gives nothing. It never falls back to another folder on its own. It also
// remembers the path, so that "Save Output " and "Print" act on the report of the latest
// run even after the default folder has moved since (before any run they use the default
// folder's report).
//
// "Save Output ":  vs::SaveOutput(this, "Petersen.out");
// "Print":         vs::PrintOutput(this);
//
// The report file is Latin-1 text, one byte a character: the engines write their
// layouts' literals ("\xB1" for the plus-minus sign) and the study title (which the
// window passes as Latin-1) byte for byte, and the program reads it back as Latin-1
// wherever it shows, prints or saves it (`ReportText`). A saved report is UTF-8.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class QPrinter;

namespace vs {

inline constexpr const char* kReportFileName = "Verdalis.tmp";

// The report path in `folder`.
QString ReportPathIn(const QString& folder);
// See above. Gives nothing when the run must not take place (the user has been told
// why, or declined to choose another folder). Throws vs::Failure when the settings file
// cannot be written.
std::optional<QString> ReportPathForRun(QWidget* parent);
// The report that "Save Output " and "Print" use now: the latest run's, or the one in
// the current default folder before any run.
QString CurrentReportPath();
// Forgets the latest run (tests).
void ForgetLatestRun();

// The lines of a report file's content, read as Latin-1: split at CR LF, LF or a lone CR
// (a last line without its end counts; an empty file has none).
QStringList ReportText(const QByteArray& content);

// Asks for a file name (preset `presetName`, initial folder the default folder, ".out"
// added to a name without extension, asks before replacing a file) and copies the
// report there line by line as UTF-8 text, every line ended by CR LF. Refuses to save the report onto
// itself. The copy goes through a temporary file, so a failed save leaves an existing
// file as it was. Failures are shown in an error box. Returns true when saved.
bool SaveOutput(QWidget* parent, const QString& presetName);

// Shows the print dialog and prints the report: "Courier" 8 pt, 60 lines a page, each
// line at x = 500 device units, the first line of a page with its top at y = 200, the
// line step (printable height - 200) / 60. Returns true when printed.
bool PrintOutput(QWidget* parent);

// The program's current printer, shared by report printing and the help window.
QPrinter& CurrentPrinter();

// Lays out and prints `lines` on `printer` as PrintOutput does (no dialog).
// Returns false when the print job could not be started.
bool PrintReportLines(QPrinter& printer, const QStringList& lines);

}  // namespace vs
