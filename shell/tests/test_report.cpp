// Saving and printing the report, and the report path of a run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "dialogs.h"
#include "folders.h"
#include "report_output.h"
#include "shell_test_support.h"

using namespace vs;
using vs::testing::pdfPageCount;
using vs::testing::Profile;
using vs::testing::readAll;
using vs::testing::writeAll;

namespace {

QByteArray reportOfLines(int count) {
  QByteArray r;
  for (int i = 1; i <= count; ++i) r += "Line " + QByteArray::number(i) + " of the report\r\n";
  return r;
}

class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = profile_.folder("reports");
    SetDefaultFolder(folder_);
    report_ = folder_ + "/Verdalis.tmp";
  }
  Profile profile_;
  vp::AnsweringDialogs dialogs_;
  QString folder_;
  QString report_;
};

}  // namespace

TEST_F(Report, SaveOutputCopiesTheReportAsUtf8Text) {
  // The report is Latin-1 text: the engines' plus-minus sign is its byte 0xB1, and a study
  // title may hold any Latin-1 letter.
  const QByteArray content = "  Petersen Method\r\n  Lago Pe\xF1uelas\r\n\r\nN = 123 \xB1 4.5\r\n";
  writeAll(report_, content);
  const QString target = profile_.folder("kept") + "/Petersen.out";
  dialogs_.fileAnswers.push_back(target);
  EXPECT_TRUE(SaveOutput(nullptr, "Petersen.out"));
  EXPECT_EQ(QString::fromUtf8(readAll(target)),
            QString::fromUtf8("  Petersen Method\r\n  Lago Pe\u00F1uelas\r\n\r\nN = 123 \u00B1 4.5\r\n"));
  // The dialog opened in the default folder with the caller's name and the .out filter.
  const auto& asked = dialogs_.asked.at(0).file;
  EXPECT_EQ(asked.initialFolder, folder_);
  EXPECT_EQ(asked.fileName, "Petersen.out");
  EXPECT_EQ(asked.filters, QStringList({"Data output files (*.out)", "All files (*)"}));
  EXPECT_EQ(GetDefaultFolder(), folder_);
}

TEST_F(Report, SaveOutputEndsEveryLineWithCrLf) {
  writeAll(report_, "a\nb\r\nc");
  const QString target = folder_ + "/x.out";
  dialogs_.fileAnswers.push_back(target);
  ASSERT_TRUE(SaveOutput(nullptr, "x.out"));
  EXPECT_EQ(readAll(target), "a\r\nb\r\nc\r\n");
}

TEST_F(Report, SaveOutputAddsTheExtensionAndAsksBeforeReplacing) {
  writeAll(report_, "new report\r\n");
  const QString existing = folder_ + "/old.out";
  writeAll(existing, "old content");
  // "old" gets ".out", names an existing file: answered No, nothing changes.
  dialogs_.fileAnswers.push_back(folder_ + "/old");
  dialogs_.messageAnswers.push_back(vp::Answer::No);
  EXPECT_FALSE(SaveOutput(nullptr, "old.out"));
  EXPECT_EQ(readAll(existing), "old content");
  // Answered Yes: replaced.
  dialogs_.fileAnswers.push_back(folder_ + "/old");
  dialogs_.messageAnswers.push_back(vp::Answer::Yes);
  EXPECT_TRUE(SaveOutput(nullptr, "old.out"));
  EXPECT_EQ(readAll(existing), "new report\r\n");
}

TEST_F(Report, CancellingChangesNothing) {
  writeAll(report_, "r\r\n");
  dialogs_.fileAnswers.push_back(std::nullopt);
  EXPECT_FALSE(SaveOutput(nullptr, "Petersen.out"));
  dialogs_.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::cancel());
  EXPECT_FALSE(PrintOutput(nullptr));
  EXPECT_TRUE(dialogs_.messages().empty());
  EXPECT_EQ(QDir(folder_).entryList(QDir::Files), QStringList({"Verdalis.tmp"}));
}

TEST_F(Report, AMissingReportIsReportedAndNothingIsCreated) {
  const QString target = folder_ + "/Petersen.out";
  dialogs_.fileAnswers.push_back(target);
  EXPECT_FALSE(SaveOutput(nullptr, "Petersen.out"));
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].kind, vp::MessageKind::Error);
  EXPECT_EQ(dialogs_.messages()[0].text, "File not found: " + report_ + ".");
  EXPECT_FALSE(QFileInfo::exists(target));
  const QString pdf = folder_ + "/out.pdf";
  dialogs_.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::to(pdf));
  EXPECT_FALSE(PrintOutput(nullptr));
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(Report, TheReportIsNeverSavedOntoItself) {
  const QByteArray content = reportOfLines(5);
  writeAll(report_, content);
  QFile::link(report_, folder_ + "/link.out");
  ASSERT_EQ(::link(QFile::encodeName(report_).constData(), QFile::encodeName(folder_ + "/hardlink.out").constData()), 0);
  for (const QString& onto : {report_, folder_ + "/link.out", folder_ + "/hardlink.out", folder_ + "/./Verdalis.tmp"}) {
    dialogs_.asked.clear();
    dialogs_.fileAnswers.push_back(onto);
    dialogs_.messageAnswers.push_back(vp::Answer::Yes);  // "replace it?"
    EXPECT_FALSE(SaveOutput(nullptr, "x.out")) << onto.toStdString();
    EXPECT_EQ(readAll(report_), content) << onto.toStdString();
    EXPECT_TRUE(dialogs_.messageTexts().last().startsWith("The report cannot be saved onto itself"));
  }
}

TEST_F(Report, AFailedSaveIsReported) {
  writeAll(report_, "r\r\n");
  // The target's folder is a file.
  writeAll(folder_ + "/notafolder", "x");
  dialogs_.fileAnswers.push_back(folder_ + "/notafolder/x.out");
  EXPECT_FALSE(SaveOutput(nullptr, "x.out"));
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_TRUE(dialogs_.messages()[0].text.startsWith("Cannot write " + folder_ + "/notafolder/x.out"));
  EXPECT_EQ(readAll(folder_ + "/notafolder"), "x");
}

TEST_F(Report, SaveAndPrintUseTheLatestRunAfterTheDefaultFolderMoved) {
  // Before any run: the report in the default folder.
  writeAll(report_, "older report\r\n");
  EXPECT_EQ(CurrentReportPath(), report_);
  const QString runFolder = profile_.folder("run");
  SetDefaultFolder(runFolder + "/");
  const auto path = ReportPathForRun(nullptr);
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, runFolder + "/Verdalis.tmp");
  writeAll(*path, "report of the run\r\n");
  // "Save Input Data" moves the default folder to where an unrelated report lies.
  SetDefaultFolder(folder_ + "/");
  const QString target = profile_.folder("kept") + "/r.out";
  dialogs_.fileAnswers.push_back(target);
  ASSERT_TRUE(SaveOutput(nullptr, "r.out"));
  EXPECT_EQ(readAll(target), "report of the run\r\n");
}

TEST_F(Report, ARunMakesADeletedDefaultFolderAgain) {
  // Deleted since it was chosen, or never there: made again, as on the first start.
  for (const QString& folder : {profile_.root() + "/deleted", profile_.root() + "/gone/deeper/"}) {
    SetDefaultFolder(folder);
    const auto path = ReportPathForRun(nullptr);
    ASSERT_TRUE(path) << folder.toStdString();
    EXPECT_EQ(*path, ReportPathIn(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(GetDefaultFolder(), folder);  // stored as it was
  }
  EXPECT_TRUE(dialogs_.asked.empty());
}

TEST_F(Report, AnUnusableDefaultFolderIsNamedAndTheChooserOffered) {
  writeAll(profile_.root() + "/plain file", "x");
  struct Case {
    QString folder;
    QString message;
  };
  const QString longFolder = profile_.folder(QString(240, 'x'));
  const Case cases[] = {
      {"", "No default folder is set"},
      {"relative/folder", "The default folder \"relative/folder\" is not a full path."},
      {profile_.root() + "/plain file", "The default folder \"" + profile_.root() + "/plain file\" is a file"},
      {profile_.root() + "/plain file/sub",
       "The default folder \"" + profile_.root() + "/plain file/sub\" does not exist and cannot be created ("},
      {longFolder, "The path of the report file is too long"},
  };
  for (const Case& c : cases) {
    dialogs_.asked.clear();
    SetDefaultFolder(c.folder);
    // No: no run, and the folder is left as it was.
    dialogs_.messageAnswers.push_back(vp::Answer::No);
    EXPECT_FALSE(ReportPathForRun(nullptr)) << c.folder.toStdString();
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].kind, vp::MessageKind::Question);
    EXPECT_TRUE(dialogs_.messages()[0].text.startsWith(c.message)) << dialogs_.messages()[0].text.toStdString();
    EXPECT_TRUE(dialogs_.messages()[0].text.endsWith("\n\nDo you want to choose another default folder now?"));
    EXPECT_EQ(GetDefaultFolder(), c.folder);
  }
  EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/relative/folder"));
  // A path of exactly 255 bytes is accepted.
  const QString fits = profile_.root() + "/" + QString(255 - profile_.root().size() - 2 - 12, 'y');
  QDir().mkpath(fits);
  SetDefaultFolder(fits);
  ASSERT_EQ(ReportPathIn(fits).toUtf8().size(), 255);
  EXPECT_TRUE(ReportPathForRun(nullptr));
}

TEST_F(Report, AFolderChosenFromTheMessageIsStoredAndTheRunGoesOn) {
  const QString unusable = profile_.root() + "/plain file/sub";
  writeAll(profile_.root() + "/plain file", "x");
  const QString chosen = profile_.folder("field data");
  SetDefaultFolder(unusable);

  // Yes, then the chooser cancelled: no run.
  dialogs_.messageAnswers.push_back(vp::Answer::Yes);
  dialogs_.folderAnswers.push_back(std::nullopt);
  EXPECT_FALSE(ReportPathForRun(nullptr));
  EXPECT_EQ(GetDefaultFolder(), unusable);

  // Yes, a name that cannot be a folder (refused, then asked again), Yes, a usable
  // folder: stored as "Change Default Folder" stores it, and the run goes on there.
  dialogs_.asked.clear();
  dialogs_.messageAnswers = {vp::Answer::Yes, vp::Answer::Ok, vp::Answer::Yes};
  dialogs_.folderAnswers = {profile_.root() + "/plain file", chosen + "/"};
  const auto path = ReportPathForRun(nullptr);
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, chosen + "/Verdalis.tmp");
  EXPECT_EQ(GetDefaultFolder(), chosen);
  EXPECT_EQ(CurrentReportPath(), chosen + "/Verdalis.tmp");
  const QStringList texts = dialogs_.messageTexts();
  ASSERT_EQ(texts.size(), 3);
  EXPECT_TRUE(texts[0].contains("cannot be created"));
  EXPECT_TRUE(texts[1].contains("is a file, not a folder"));  // the chooser's own refusal
  EXPECT_TRUE(texts[2].contains("cannot be created"));
  // The chooser opened where "Change Default Folder" opens it for a missing folder.
  for (const auto& a : dialogs_.asked)
    if (a.what == vp::AnsweringDialogs::Asked::What::Folder) {
      EXPECT_EQ(a.folder.initialFolder, profile_.documents());
      EXPECT_EQ(a.folder.caption, "Change Default Folder");
    }
}

TEST_F(Report, PrintingDrawsThePlusMinusSignOfTheReport) {
  writeAll(report_, "  or \xB1      203.99  (Eq. 4.32)\r\n  Lago Pe\xF1uelas\r\n");
  EXPECT_EQ(ReportText(readAll(report_)),
            QStringList({QString::fromUtf8("  or \u00B1      203.99  (Eq. 4.32)"), QString::fromUtf8("  Lago Pe\u00F1uelas")}));
  const QString pdf = folder_ + "/plusminus.pdf";
  dialogs_.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::to(pdf));
  ASSERT_TRUE(PrintOutput(nullptr));
  const QString drawn = vs::testing::pdfCharacters(pdf);
  EXPECT_TRUE(drawn.contains(QChar(0xB1))) << drawn.toStdString();
  EXPECT_TRUE(drawn.contains(QChar(0xF1))) << drawn.toStdString();  // the title's own letter
  EXPECT_TRUE(drawn.contains(QLatin1Char('E'))) << drawn.toStdString();
}

// Every sample file's study title fits the 72 characters a report prints of it.
TEST(SampleFiles, EveryTitleFitsTheReport) {
  const QStringList files = QDir(GetDataFolder()).entryList({QStringLiteral("*.in")}, QDir::Files);
  EXPECT_GT(files.size(), 50);
  for (const QString& name : files) {
    const QByteArray content = readAll(GetDataFolder() + name);
    QByteArray title = content.left(content.indexOf('\n'));
    if (title.endsWith('\r')) title.chop(1);
    EXPECT_FALSE(title.trimmed().isEmpty()) << name.toStdString();
    EXPECT_LE(QString::fromUtf8(title).size(), 72) << name.toStdString() << ": " << title.toStdString();
  }
}

TEST_F(Report, PrintingLaysOutSixtyLinesAPage) {
  struct Case {
    int lines;
    int pages;
  };
  // After the 60th line of a page a new page starts at once, so 60 lines end with an empty page.
  const Case cases[] = {{1, 1}, {59, 1}, {60, 2}, {61, 2}, {121, 3}};
  for (const Case& c : cases) {
    writeAll(report_, reportOfLines(c.lines));
    const QString pdf = folder_ + QString("/report%1.pdf").arg(c.lines);
    dialogs_.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::to(pdf));
    ASSERT_TRUE(PrintOutput(nullptr)) << c.lines;
    EXPECT_EQ(pdfPageCount(pdf), c.pages) << c.lines << " lines";
    // The print dialog offers no page range.
    EXPECT_FALSE(dialogs_.asked.back().print.allowPageRange);
  }
  EXPECT_EQ(GetDefaultFolder(), folder_);
}
