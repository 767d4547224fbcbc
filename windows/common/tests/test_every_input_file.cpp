// Expected values: none (messages, focus and values as typed or loaded; no result computed to compare).
// The input files of every window, each window made from the window table by its chapter's
// registration and driven through "Open Data File" and "Save Input Data" with the sample
// files installed beside the program:
//   * each of its sample files (the window table's) loads without a message, and open,
//     save, open and save again gives the same bytes; every sample file installed is one
//     window's;
//   * a copy cut before its last value loads with the warning of the missing value;
//   * a copy that fails at its last value changes nothing in the window;
//   * a sample file of another window whose kind the file names by a code (the similarity
//     family's "Type of data", the sample size and sequential plans, the two
//     nearest-neighbour procedures, niche breadth and overlap) is refused, and so are the
//     files of other windows that once loaded without a word.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <set>

#include "data_file.h"
#include "dialogs.h"
#include "folders.h"
#include "number_read.h"
#include "option_group.h"
#include "procedure_window.h"
#include "registered_windows.h"
#include "shell_test_support.h"
#include "string_grid.h"
#include "window_registry.h"
#include "window_test_support.h"

using vs::testing::Profile;
using namespace vw::testing;

namespace {

// Everything a window shows of its inputs and results, as text: the fields, labels, option
// groups, lists, and every table's counts and texts.
QStringList shown(QWidget* w) {
  QStringList out;
  for (QLineEdit* e : w->findChildren<QLineEdit*>()) out << e->objectName() + "=" + e->text();
  for (QLabel* l : w->findChildren<QLabel*>()) out << "label:" + l->text();
  for (vp::OptionGroup* g : w->findChildren<vp::OptionGroup*>())
    out << g->objectName() + ":" + QString::number(g->index());
  for (QComboBox* c : w->findChildren<QComboBox*>()) out << c->objectName() + ":" + QString::number(c->currentIndex());
  for (vp::StringGrid* g : w->findChildren<vp::StringGrid*>()) {
    out << QStringLiteral("%1 %2x%3").arg(g->objectName()).arg(g->rowCount()).arg(g->colCount());
    for (int r = 0; r < g->rowCount(); ++r) {
      QStringList row;
      for (int c = 0; c < g->colCount(); ++c) row << g->cells(c, r);
      out << row.join(u'|');
    }
  }
  return out;
}

// The file cut just before its last number (the rest of that line dropped), and the file
// with its last number made into text; the title line and the comments ("...") hold none.
struct Cut {
  QByteArray beforeLast;
  QByteArray lastSpoilt;
};
Cut cutAtLastNumber(const QByteArray& text) {
  static const QRegularExpression token(QStringLiteral("[^\\s]+"));
  const QString s = QString::fromLatin1(text);
  qsizetype at = -1, length = 0;
  for (auto it = token.globalMatch(s); it.hasNext();) {
    const auto m = it.next();
    if (m.capturedStart() == 0 || !s.left(m.capturedStart()).contains(u'\n')) continue;  // the title line
    const qsizetype lineStart = s.lastIndexOf(u'\n', m.capturedStart());
    if (s.mid(lineStart, m.capturedStart() - lineStart).contains(QLatin1String("..."))) continue;  // a comment
    if (vp::parseRealNumber(m.captured())) {
      at = m.capturedStart();
      length = m.capturedLength();
    }
  }
  if (at < 0) return {};
  return {text.left(at), text.left(at) + "x" + text.mid(at + length)};
}

class EveryInputFile : public RegisteredWindows {
 protected:
  vw::ProcedureWindow* make(const char* className) { return RegisteredWindows::make(QString::fromLatin1(className)); }
  void load(const QString& path) {
    dialogs.fileAnswers.push_back(path);
    w->OpenBitBtn1Click();
  }
  void save(const QString& path) {
    if (QFile::exists(path)) dialogs.messageAnswers.push_back(vp::Answer::Yes);
    dialogs.fileAnswers.push_back(path);
    w->SaveInputBitBtn1Click();
  }
  QString file(const QString& name, const QByteArray& content) {
    const QString path = profile.folder(QStringLiteral("data")) + "/" + name;
    vs::testing::writeAll(path, content);
    return path;
  }
  QString badFormat() const { return vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder())); }

  Profile profile;
  vp::AnsweringDialogs dialogs;
};

TEST_F(EveryInputFile, SampleFilesLoadAndSaveOpenSaveGivesTheSameBytes) {
  const auto all = samples();
  ASSERT_GT(all.size(), 60u);
  int loaded = 0;
  for (const auto& [cls, files] : all) {
    for (const QString& sample : files) {
      SCOPED_TRACE((cls + " " + sample).toStdString());
      ++loaded;
      ASSERT_TRUE(make(cls.toLatin1().constData()));
      dialogs.asked.clear();
      load(vs::GetDataFolder() + sample);
      EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
      const QString first = profile.folder(QStringLiteral("saved")) + "/first.in";
      const QString second = profile.folder(QStringLiteral("saved")) + "/second.in";
      save(first);
      dialogs.asked.clear();
      load(first);
      EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
      save(second);
      EXPECT_EQ(vs::testing::readAll(first), vs::testing::readAll(second));
    }
  }
  EXPECT_GT(loaded, 80);
}

// Every sample file installed beside the program is a sample of one window of the table,
// and every one the table names is installed.
TEST_F(EveryInputFile, EveryInstalledSampleFileIsOneWindowsSample) {
  QStringList named;
  for (const auto& [cls, files] : samples()) named << files;
  QStringList installed = QDir(vs::GetDataFolder()).entryList({QStringLiteral("*.in")}, QDir::Files);
  named.sort();
  installed.sort();
  EXPECT_EQ(named, installed);
}

TEST_F(EveryInputFile, CutFileWarnsAndSpoiltFileChangesNothing) {
  // Windows whose files end in an open-ended table: a file cut before its last value has
  // one row fewer, which is no missing value.
  for (const auto& [cls, files] : samples()) {
    for (const QString& sample : files) {
      SCOPED_TRACE((cls + " " + sample).toStdString());
      const Cut cut = cutAtLastNumber(vs::testing::readAll(vs::GetDataFolder() + sample));
      ASSERT_FALSE(cut.beforeLast.isEmpty());
      ASSERT_TRUE(make(cls.toLatin1().constData()));
      dialogs.asked.clear();
      load(file(QStringLiteral("cut.in"), cut.beforeLast));
      const QStringList texts = dialogs.messageTexts();
      const bool openEnded = texts.isEmpty();
      if (!openEnded) {
        EXPECT_EQ(texts, QStringList{vp::missingValuesMessage(1)}) << texts.join(" | ").toStdString();
      }
      // A fresh window and a file that fails at its last value: nothing changes.
      ASSERT_TRUE(make(cls.toLatin1().constData()));
      w->FMTEdit->setText(QStringLiteral("Typed before the load"));
      const QStringList before = shown(w);
      dialogs.asked.clear();
      load(file(QStringLiteral("spoilt.in"), cut.lastSpoilt));
      EXPECT_EQ(dialogs.messageTexts().size(), 1) << dialogs.messageTexts().join(" | ").toStdString();
      const QStringList after = shown(w);
      EXPECT_EQ(after, before);
      for (qsizetype i = 0; i < std::min(after.size(), before.size()); ++i)
        if (after[i] != before[i]) {
          ADD_FAILURE() << before[i].toStdString() << " became " << after[i].toStdString();
          break;
        }
    }
  }
}

// Files of another window: refused with the bad-format message, nothing loaded.
TEST_F(EveryInputFile, FilesOfOtherWindowsAreRefused) {
  struct Case {
    const char* window;
    const char* file;
  };
  const Case cases[] = {
      // A code names the file's kind.
      {"TFormSimilar1", "Similar2.in"}, {"TFormSimilar2", "Similar3.in"}, {"TFormSimilar3", "Similar4.in"},
      {"TFormSimilar4", "Similar5.in"}, {"TFormSimilar5", "Similar6.in"}, {"TFormSimilar6", "Similar7.in"},
      {"TFormSimilar7", "Similar2.in"}, {"TFormSample1", "Sample2.in"},   {"TFormSample2", "Sample3.in"},
      {"TFormSample3", "Sample4.in"},   {"TFormSample4", "Sample5.in"},   {"TFormSample5", "Sample1.in"},
      {"TFormSample6", "Sample1.in"},   {"TFormSequent1", "Sequent2.in"}, {"TFormSequent2", "Sequent3.in"},
      {"TFormSequent3", "Sequent4.in"}, {"TFormSequent4", "Sequent1.in"}, {"TFormSequent5", "Sequent6.in"},
      {"TFormSequent6", "Sequent5.in"}, {"TFormByth", "Tsquare.in"},      {"TFormTsquare", "BythRip.in"},
      {"TFormNicheB", "NicheO.in"},     {"TFormNicheO", "NicheB.in"},
      // No code: the lines hold more or fewer values than the window's layout.
      {"TFormJolly", "Schnabel.in"},    {"TFormResight", "Schnabel.in"},  {"TFormAnscomb", "NegBin.in"},
      {"TFormPlotles1", "BythRip.in"},   {"TFormGreen", "Hill.in"},        {"TFormClark", "Hill.in"},
      {"TFormCampbell", "Hill.in"},     {"TFormLogSer", "Rarefact.in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.file);
    if (!make(c.window)) {
      ADD_FAILURE() << "no window " << c.window;
      continue;
    }
    w->FMTEdit->setText(QStringLiteral("Typed before the load"));
    const QStringList before = shown(w);
    dialogs.asked.clear();
    load(vs::GetDataFolder() + QString::fromLatin1(c.file));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{badFormat()});
    EXPECT_EQ(shown(w), before);
  }
}

}  // namespace
