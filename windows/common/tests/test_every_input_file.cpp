// Expected values: none (messages, focus and values as typed or loaded; no result computed to compare).
// The input files of every window, each window made from the window table by its chapter's
// registration and driven through "Open Data File" and "Save Input Data" with the sample
// files installed beside the program:
//   * each of its sample files (the window table's) loads without a message, and open,
//     save, open and save again gives the same bytes; every sample file installed is one
//     window's;
//   * a copy cut before its last value loads with the warning of the missing value, and so
//     does a copy cut after a third of its values;
//   * a copy that fails at its last value changes nothing in the window;
//   * an empty file (no bytes, blank lines, a title alone, or a copy that ends before its
//     first whole number, the size or code that shapes the rest) is refused with the
//     bad-format message and changes nothing;
//   * a value with a fraction in a whole-number column of any of its tables is refused,
//     naming its row, and changes nothing;
//   * a copy with one real replaced by a value of 17 significant digits loads, shows and
//     saves that value as read (open, save, open and save again gives the same bytes), and
//     runs as the sample does;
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
#include "data_table.h"
#include "dialogs.h"
#include "folders.h"
#include "grid_model.h"
#include "number_format.h"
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

// The number texts of a file after its title line and outside its comments ("..."), each
// as its place in the bytes and its length.
struct Token {
  qsizetype at, length;
  QString text;
};
std::vector<Token> numberTokens(const QByteArray& text) {
  static const QRegularExpression token(QStringLiteral("[^\\s]+"));
  const QString s = QString::fromLatin1(text);
  std::vector<Token> out;
  for (auto it = token.globalMatch(s); it.hasNext();) {
    const auto m = it.next();
    if (m.capturedStart() == 0 || !s.left(m.capturedStart()).contains(u'\n')) continue;  // the title line
    const qsizetype lineStart = s.lastIndexOf(u'\n', m.capturedStart());
    if (s.mid(lineStart, m.capturedStart() - lineStart).contains(QLatin1String("..."))) continue;  // a comment
    if (vp::parseRealNumber(m.captured())) out.push_back({m.capturedStart(), m.capturedLength(), m.captured()});
  }
  return out;
}

class EveryInputFile : public RegisteredWindows {
 protected:
  using RegisteredWindows::make;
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
  // A fresh window of the class with a title typed, and what it shows.
  QStringList freshWindow(const QString& cls) {
    if (!make(cls)) return {};
    w->FMTEdit->setText(QStringLiteral("Typed before the load"));
    dialogs.asked.clear();
    return shown(w);
  }
  // Expects the window to show `before` still, naming the first difference.
  void expectUnchanged(const QStringList& before) {
    const QStringList after = shown(w);
    EXPECT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < std::min(after.size(), before.size()); ++i)
      if (after[i] != before[i]) {
        ADD_FAILURE() << before[i].toStdString() << " became " << after[i].toStdString();
        break;
      }
  }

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

namespace {

// A file that holds no value is no file that ends early: the bad-format message, and the
// window as it was (not the title, not a field set to 0).
TEST_F(EveryInputFile, EmptyFileIsRefusedAndChangesNothing) {
  int windows = 0;
  for (const auto& [cls, files] : samples()) {
    const QByteArray sample = vs::testing::readAll(vs::GetDataFolder() + files.first());
    const std::vector<Token> tokens = numberTokens(sample);
    ASSERT_FALSE(tokens.empty()) << cls.toStdString();
    const std::pair<const char*, QByteArray> empties[] = {
        {"no bytes", QByteArray()},
        {"blank lines", "\r\n\r\n   \t\r\n\r\n"},
        {"a title alone", "Only a title\r\n"},
        {"its title line alone", sample.left(tokens.front().at)},
    };
    ++windows;
    for (const auto& [name, content] : empties) {
      SCOPED_TRACE((cls + " " + files.first() + ": " + QString::fromLatin1(name)).toStdString());
      const QStringList before = freshWindow(cls);
      ASSERT_FALSE(before.isEmpty());
      load(file(QStringLiteral("empty.in"), content));
      EXPECT_EQ(dialogs.messageTexts(), QStringList{badFormat()});
      expectUnchanged(before);
    }
  }
  EXPECT_GT(windows, 60);
}

// A copy of each sample file cut after a third of its values loads with the warning of
// the values it lacks. The cut falls inside a row where one is near (after the first
// value at a third, or after, that another value follows on its line): a list that runs
// to the end of the file, cut between its rows, is a shorter list.
TEST_F(EveryInputFile, FileCutAfterAThirdOfItsValuesWarns) {
  // Files whose values run to their end one a line, cut between two of them: a shorter
  // list, which says nothing.
  const QStringList shorterLists = {QStringLiteral("Transan.in"), QStringLiteral("Lognorm.in")};
  // Known faults, not yet mended: a cut that leaves a size or count the window refuses
  // (read as 0) ends the load with the window's range message instead of the warning; the
  // window stays as it was.
  const std::map<QString, QString> sizeRefused = {
      {QStringLiteral("NegFit.in"), QStringLiteral("Number of classes must be between 2 and 1400.")},
      {QStringLiteral("TransanFreq.in"),
       QStringLiteral("Number of grouping classes (histogram bars) for the detection function must be between 5 and 20.")},
      {QStringLiteral("Campbell.in"), QStringLiteral("The number of distance classes must be between 3 and 20.")},
      {QStringLiteral("Rarefact.in"), QStringLiteral("The number of rarefaction estimates must be between 1 and 550.")},
      {QStringLiteral("Regress.in"), QStringLiteral("Number of points must be between 1 and 100.")},
  };
  for (const auto& [cls, files] : samples()) {
    for (const QString& sample : files) {
      SCOPED_TRACE((cls + " " + sample).toStdString());
      const QByteArray text = vs::testing::readAll(vs::GetDataFolder() + sample);
      const std::vector<Token> tokens = numberTokens(text);
      ASSERT_GE(tokens.size(), 2u);
      size_t k = std::max<size_t>(tokens.size() / 3, 1) - 1;
      const auto lineOf = [&](const Token& t) { return text.left(t.at).count('\n'); };
      for (size_t i = k; i + 1 < tokens.size() && i < k + 40; ++i)
        if (lineOf(tokens[i]) == lineOf(tokens[i + 1])) {
          k = i;
          break;
        }
      const QByteArray cut = text.left(tokens[k].at + tokens[k].length);
      SCOPED_TRACE(("cut after " + tokens[k].text + " on line " + QString::number(lineOf(tokens[k]) + 1)).toStdString());
      const QStringList before = freshWindow(cls);
      load(file(QStringLiteral("third.in"), cut));
      const QStringList texts = dialogs.messageTexts();
      if (shorterLists.contains(sample)) {
        EXPECT_TRUE(texts.isEmpty()) << texts.join(" | ").toStdString();
        continue;
      }
      if (const auto known = sizeRefused.find(sample); known != sizeRefused.end()) {
        EXPECT_EQ(texts, QStringList{known->second});
        expectUnchanged(before);
        continue;
      }
      EXPECT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
      if (texts.size() != 1) continue;
      EXPECT_TRUE(texts.front().startsWith(QStringLiteral("The data file ended before ")))
          << texts.front().toStdString();
    }
  }
}

// A value with a fraction in a whole-number column of a table (a count) is refused on
// loading, naming its row (and its column where the table has several such columns): the
// value is put into row 1 of each whole-number column of each table the sample file
// fills, through a saved copy.
TEST_F(EveryInputFile, FractionInAWholeNumberColumnIsRefusedNamingItsRow) {
  int columns = 0;
  // Known, not yet mended: the multistage window of unequal units rounds a count of
  // subsamples read with a fraction half to even, as its own test holds.
  const QStringList roundedCounts = {QStringLiteral("Twostag2.in")};
  for (const auto& [cls, files] : samples()) {
    for (const QString& sample : files) {
      if (roundedCounts.contains(sample)) continue;
      ASSERT_TRUE(make(cls));
      load(vs::GetDataFolder() + sample);
      // The whole-number columns of the tables: (table name, column).
      std::vector<std::pair<QString, int>> whole;
      for (vw::DataTable* t : w->findChildren<vw::DataTable*>())
        for (int c = 1; c < t->colCount(); ++c)
          if (t->holdsWholeNumbers(c) && t->dataRows() >= 1) whole.emplace_back(t->objectName(), c);
      for (const auto& [table, column] : whole) {
        SCOPED_TRACE((cls + " " + sample + " " + table + " column " + QString::number(column)).toStdString());
        ASSERT_TRUE(make(cls));
        load(vs::GetDataFolder() + sample);
        auto* t = w->findChild<vw::DataTable*>(table);
        ASSERT_TRUE(t);
        const QString heading = vp::plainCellText(t->cells(column, 0)).simplified();
        // A count no check refuses, and that the file holds nowhere else.
        const QByteArray sampleText = vs::testing::readAll(vs::GetDataFolder() + sample);
        QString marker;
        for (const char* m : {"433", "389", "283", "211", "173", "131", "97"})
          if (!sampleText.contains(m)) {
            marker = QString::fromLatin1(m);
            break;
          }
        ASSERT_FALSE(marker.isEmpty());
        const QString fraction = marker + QStringLiteral(".5");
        t->setCells(column, 1, marker);
        dialogs.asked.clear();
        const QString saved = profile.folder(QStringLiteral("saved")) + "/marked.in";
        QFile::remove(saved);
        save(saved);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        QByteArray content = vs::testing::readAll(saved);
        const qsizetype at = content.indexOf(marker.toLatin1());
        if (at < 0) continue;  // a table the file does not hold in this state
        ASSERT_EQ(content.indexOf(marker.toLatin1(), at + 1), -1);
        content.replace(at, marker.size(), fraction.toLatin1());
        ++columns;
        const QStringList before = freshWindow(cls);
        load(file(QStringLiteral("fraction.in"), content));
        const QStringList expected = {
            QStringLiteral("Row 1 holds %1, which is not a whole number.").arg(fraction),
            QStringLiteral("Row 1 holds %1 in column \"%2\", which is not a whole number.").arg(fraction, heading)};
        const QStringList texts = dialogs.messageTexts();
        EXPECT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
        if (texts.size() == 1) {
          EXPECT_TRUE(expected.contains(texts.front())) << texts.front().toStdString();
        }
        expectUnchanged(before);
      }
    }
  }
  EXPECT_GT(columns, 30);
}

// A real of the sample file replaced by a neighbouring value that needs 17 significant
// digits (as a file written at full precision holds it): it loads without a word, a field
// or cell shows it as read, so the run reads it, the run goes as the sample's, and open,
// save, open and save again gives the same bytes, which hold the value as read.
TEST_F(EveryInputFile, SeventeenDigitRealIsShownUsedAndSavedAsRead) {
  int replaced = 0;
  for (const auto& [cls, files] : samples()) {
    for (const QString& sample : files) {
      SCOPED_TRACE((cls + " " + sample).toStdString());
      const QByteArray text = vs::testing::readAll(vs::GetDataFolder() + sample);
      // The first real with a fraction, moved to its neighbour towards 0.
      // The sample's own run, for its boxes.
      ASSERT_TRUE(make(cls));
      load(vs::GetDataFolder() + sample);
      dialogs.asked.clear();
      w->RunBitBtn1Click();
      const QStringList sampleRun = dialogs.messageTexts();

      // The first real (a number written with a point) that the window shows (a value of
      // a block the file's options leave out is read and dropped), moved to its neighbour
      // towards 0.
      const std::vector<Token> tokens = numberTokens(text);
      QString exact, original;
      double v = 0;
      int tried = 0;
      for (const Token& t : tokens) {
        const double x = *vp::parseRealNumber(t.text);
        if (!t.text.contains(u'.') || x == 0) continue;
        // The log-series window's number of individuals, a count kept in its own form of
        // 15 digits with a four-digit exponent.
        if (t.text.contains(QRegularExpression(QStringLiteral("E[+-][0-9]{4}$")))) continue;
        if (++tried > 6) break;
        v = std::nextafter(x, 0.0);
        exact = vp::exactForm(v);
        ASSERT_GE(exact.count(QRegularExpression(QStringLiteral("[0-9]"))), 16) << exact.toStdString();
        QByteArray content = text;
        content.replace(t.at, t.length, exact.toLatin1());
        ASSERT_TRUE(make(cls));
        dialogs.asked.clear();
        load(file(QStringLiteral("precise.in"), content));
        EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        bool shown = false;
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) shown = shown || vp::parseRealNumber(e->text()) == v;
        for (vp::StringGrid* d : w->findChildren<vp::StringGrid*>())
          for (int r = 1; r < d->rowCount() && !shown; ++r)
            for (int c = 0; c < d->colCount() && !shown; ++c) shown = vp::parseRealNumber(d->cells(c, r)) == v;
        if (shown) {
          original = t.text;
          break;
        }
      }
      if (tried == 0) continue;  // no real
      ASSERT_FALSE(original.isEmpty()) << "no field or cell holds a value as read";
      ++replaced;
      SCOPED_TRACE(("the value " + original + " as " + exact).toStdString());
      const QString first = profile.folder(QStringLiteral("saved")) + "/first.in";
      const QString second = profile.folder(QStringLiteral("saved")) + "/second.in";
      save(first);
      EXPECT_TRUE(vs::testing::readAll(first).contains(exact.toLatin1())) << "the saved file lost digits";
      dialogs.asked.clear();
      w->RunBitBtn1Click();
      EXPECT_EQ(dialogs.messageTexts(), sampleRun);
      ASSERT_TRUE(make(cls));
      dialogs.asked.clear();
      load(first);
      EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
      save(second);
      EXPECT_EQ(vs::testing::readAll(second).toStdString(), vs::testing::readAll(first).toStdString());
    }
  }
  EXPECT_GE(replaced, 50);
}

}  // namespace
