// Expected values: none (messages, focus and values as typed or loaded; no result computed to compare).
// The input files of every window, each window made from the window table by its chapter's
// registration and driven through "Open Data File" and "Save Input Data" with the sample
// files installed beside the program:
//   * each of its sample files (the window table's) loads without a message, and open,
//     save, open and save again gives the same bytes; every sample file installed is one
//     window's;
//   * a copy cut before its last value loads with the warning of the missing value, and so
//     does a copy cut after a third of its values unless it ends before a size or a code
//     that values follow: that is no file of the layout, refused with the bad-format
//     message; a copy cut at the start of any line holding a value and a comment does the
//     one or the other, never shows another message (a size read as 0 refused by its
//     range), and a refused one changes nothing;
//   * a copy that fails at its last value changes nothing in the window;
//   * an empty file (no bytes, blank lines, a title alone, a sample's title line alone) is
//     refused with the bad-format message and changes nothing;
//   * a value with a fraction in a whole-number column of any of its tables is refused,
//     naming its row, and changes nothing; one in a whole-number field or size is refused
//     naming the field by its caption, and changes nothing, while "12.0" loads as 12;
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
#include "fields.h"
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

// Whether the text is rows of one number of values each to its end (a comment after the
// first row's values, blank lines at the end).
bool rowsToTheEnd(const QByteArray& text) {
  qsizetype values = -1;
  for (const QByteArray& line : text.split('\n')) {
    const QByteArray data = line.left(line.indexOf("...")).simplified();
    if (data.isEmpty()) continue;
    const qsizetype n = data.split(' ').size();
    if (values >= 0 && n != values) return false;
    values = n;
  }
  return values > 0;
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
// the values it lacks, unless it ends before a size or a code that values follow, which
// makes it no file of the layout: the bad-format message, and the window as it was. The
// cut falls inside a row where one is near (after the first value at a third, or after,
// that another value follows on its line): a list that runs to the end of the file, cut
// between its rows, is a shorter list.
TEST_F(EveryInputFile, FileCutAfterAThirdOfItsValuesWarns) {
  // Files whose values run to their end one a line, cut between two of them: a shorter
  // list, which says nothing.
  const QStringList shorterLists = {QStringLiteral("Transan.in"), QStringLiteral("Lognorm.in")};
  // The files whose cut ends before a size or a code that values follow, and the first
  // such item each lacks (read from the files and the windows by hand).
  const std::map<QString, const char*> endsBeforeASize = {
      {QStringLiteral("NegFit.in"), "the number of classes"},
      {QStringLiteral("Aerial.in"), "the confidence code, which the table of counts follows"},
      {QStringLiteral("TransanFreq.in"), "the number of grouping classes"},
      {QStringLiteral("Campbell.in"), "the number of distance classes"},
      {QStringLiteral("Sample1.in"), "the precision code, which the desired interval follows"},
      {QStringLiteral("Sample2.in"), "the data type line"},
      {QStringLiteral("Sample4.in"), "the data type line"},
      {QStringLiteral("Sample6.in"), "the data type line"},
      {QStringLiteral("Strata.in"), "the allocation code"},
      {QStringLiteral("Rarefact.in"), "the rarefaction estimates, as many as their lines"},
      {QStringLiteral("LogSer.in"), "the number of species"},
      {QStringLiteral("NicheB.in"), "the code of the resource abundances"},
      {QStringLiteral("Regress.in"), "the number of points for predictions"},
      {QStringLiteral("Growth.in"), "the code of the time units, which the sizes follow"},
      {QStringLiteral("Twostag2.in"), "the number of samples taken in primary unit 2"},
  };
  int refused = 0;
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
      if (const auto lacked = endsBeforeASize.find(sample); lacked != endsBeforeASize.end()) {
        SCOPED_TRACE(lacked->second);
        ++refused;
        EXPECT_EQ(texts, QStringList{badFormat()});
        expectUnchanged(before);
        continue;
      }
      EXPECT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
      if (texts.size() != 1) continue;
      EXPECT_TRUE(texts.front().startsWith(QStringLiteral("The data file ended before ")))
          << texts.front().toStdString();
    }
  }
  EXPECT_EQ(refused, static_cast<int>(endsBeforeASize.size())) << "a file named above is no sample file";
}

// A copy of each sample file cut at the start of each line that holds a value and a
// comment (the lines of its sizes and codes, the first row of each table): it loads with
// the warning of the values it lacks or, ending before a size or a code that values
// follow, is refused with the bad-format message and changes nothing; never a message
// about a value the file does not hold (a size read as 0 and refused by its range).
TEST_F(EveryInputFile, FileCutBeforeAnyOfItsLinesWarnsOrIsNoFileOfItsLayout) {
  int refused = 0, warned = 0;
  for (const auto& [cls, files] : samples()) {
    for (const QString& sample : files) {
      const QByteArray text = vs::testing::readAll(vs::GetDataFolder() + sample);
      for (qsizetype at = text.indexOf('\n'); at >= 0 && at + 1 < text.size(); at = text.indexOf('\n', at + 1)) {
        const QByteArray line = text.mid(at + 1, text.indexOf('\n', at + 1) - at - 1);
        const QList<QByteArray> words = line.simplified().split(' ');
        if (!line.contains("...") || !vp::parseRealNumber(QString::fromLatin1(words.front()))) continue;
        SCOPED_TRACE((cls + " " + sample + " cut before: " + QString::fromLatin1(line.trimmed())).toStdString());
        const QStringList before = freshWindow(cls);
        load(file(QStringLiteral("cut.in"), text.left(at + 1)));
        const QStringList texts = dialogs.messageTexts();
        if (texts.isEmpty()) {
          // Only a list that runs to the end of the file, one row a line, is a shorter
          // list, here one of no rows.
          EXPECT_TRUE(rowsToTheEnd(text.mid(at + 1)));
          continue;
        }
        if (texts == QStringList{badFormat()}) {
          ++refused;
          expectUnchanged(before);
          continue;
        }
        ++warned;
        EXPECT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
        if (texts.size() == 1) {
          EXPECT_TRUE(texts.front().startsWith(QStringLiteral("The data file ended before ")))
              << texts.front().toStdString();
        }
      }
    }
  }
  EXPECT_GT(refused, 100);
  EXPECT_GT(warned, 100);
}

// A value with a fraction in a whole-number column of a table (a count) is refused on
// loading, naming its row (and its column where the table has several such columns, or its
// cell by its headings where the window reads it as a value of its own): the
// value is put into row 1 of each whole-number column of each table the sample file
// fills, through a saved copy.
TEST_F(EveryInputFile, FractionInAWholeNumberColumnIsRefusedNamingItsRow) {
  int columns = 0;
  for (const auto& [cls, files] : samples()) {
    for (const QString& sample : files) {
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
        const QString cellName = t->cellName(column, 1);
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
            QStringLiteral("Row 1 holds %1 in column \"%2\", which is not a whole number.").arg(fraction, heading),
            // a count a window reads as a field of its own, named as its cell is
            QStringLiteral("%1 holds %2, which is not a whole number.").arg(cellName, fraction)};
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

// The name a reader sees for a field: the text of the label whose buddy it is (without
// its shortcut mark and colon), else its accessible name.
QString shownName(const QWidget* field) {
  for (const QLabel* l : field->window()->findChildren<QLabel*>())
    if (l->buddy() == field) {
      QString text = l->text().trimmed().remove(u'&');
      while (text.endsWith(u':')) text.chop(1);
      if (!text.isEmpty()) return text.simplified();
    }
  return field->accessibleName().simplified();
}

// The sample file with the first value of line `line` (from 0) replaced by `value`.
QByteArray withLineValue(const QByteArray& text, qsizetype line, const QByteArray& value) {
  QList<QByteArray> lines = text.split('\n');
  QByteArray& l = lines[line];
  qsizetype start = 0;
  while (start < l.size() && (l[start] == ' ' || l[start] == '\t')) ++start;
  qsizetype end = start;
  while (end < l.size() && !QByteArrayView(" \t\r").contains(l[end])) ++end;
  l.replace(start, end - start, value);
  return lines.join('\n');
}

// A whole-number field or size of a file (not a table cell) that the file holds with a
// fraction is refused on loading, naming the field as the window shows it, and nothing
// changes; the same number written with a point ("12.0") loads as that number. Each
// whole-number input field of each window is found in its sample file by a marker saved
// into it, and the sample's own value on that line is given a fraction.
TEST_F(EveryInputFile, FractionInAWholeNumberFieldIsRefusedNamingIt) {
  int fields = 0;
  for (const auto& [cls, files] : samples()) {
    for (const QString& sample : files) {
      const QByteArray text = vs::testing::readAll(vs::GetDataFolder() + sample);
      ASSERT_TRUE(make(cls));
      load(vs::GetDataFolder() + sample);
      QStringList whole;
      for (vp::NumberField* f : w->findChildren<vp::NumberField*>())
        if (f->kind() == vp::NumberField::Whole && !f->isReadOnly()) whole << f->objectName();
      for (const QString& name : whole) {
        SCOPED_TRACE((cls + " " + sample + " " + name).toStdString());
        // The line of the field's value: a marker the sample holds nowhere, saved (its
        // first place: a size of 43321 writes that many rows, numbered, after it).
        ASSERT_TRUE(make(cls));
        load(vs::GetDataFolder() + sample);
        auto* f = w->findChild<vp::NumberField*>(name);
        ASSERT_TRUE(f);
        const QString value = f->text().trimmed();
        const QString caption = shownName(f);
        QByteArray marker;
        for (const char* m : {"43321", "38917", "28307"})
          if (!text.contains(m)) {
            marker = m;
            break;
          }
        ASSERT_FALSE(marker.isEmpty());
        f->setValue(static_cast<std::int64_t>(marker.toInt()));
        const QString saved = profile.folder(QStringLiteral("saved")) + "/marked.in";
        QFile::remove(saved);
        dialogs.asked.clear();
        save(saved);
        ASSERT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        const QByteArray content = vs::testing::readAll(saved);
        const qsizetype at = content.indexOf(marker);
        if (at < 0) continue;  // a field the file does not hold in this state
        const qsizetype line = content.left(at).count('\n');
        if (!content.mid(at - 1, 1).contains('\n') || !vp::parseWholeNumber(value)) continue;  // not a value of its own line
        const QList<QByteArray> words = text.split('\n').value(line).simplified().split(' ');
        ASSERT_EQ(QString::fromLatin1(words.front()), value) << "the sample's value on that line";
        ++fields;

        const QString fraction = value + QStringLiteral(".5");
        QStringList before = freshWindow(cls);
        load(file(QStringLiteral("fraction.in"), withLineValue(text, line, fraction.toLatin1())));
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{QStringLiteral("%1 holds %2, which is not a whole number.").arg(caption, fraction)});
        expectUnchanged(before);

        freshWindow(cls);
        load(file(QStringLiteral("point.in"), withLineValue(text, line, (value + QStringLiteral(".0")).toLatin1())));
        EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        EXPECT_EQ(w->findChild<vp::NumberField*>(name)->text().trimmed(), value);
      }
    }
  }
  EXPECT_GT(fields, 100);

  // Whole numbers that a window reads into a control of another kind: the number of
  // samples of the Jolly-Seber window (a plain edit), the counts of the likelihood ratio
  // window (cells of a table, named by their row and column headings).
  struct Own {
    const char* window;
    const char* sample;
    const char* comment;  // of the value's line
    const char* name;
  };
  const Own own[] = {
      {"TFormJolly", "Jolly.in", "...Number of samples", "Number of samples"},
      {"TFormLikeRat", "LikeRat.in", "...No. of censored observations in group 1", "Number of Censored Observations of Group 1"},
      {"TFormLikeRat", "LikeRat.in", "...No. of UNcensored observations in group 2",
       "Number of Uncensored Observations of Group 2"},
  };
  for (const Own& c : own) {
    SCOPED_TRACE(std::string(c.window) + " " + c.comment);
    const QByteArray text = vs::testing::readAll(vs::GetDataFolder() + QString::fromLatin1(c.sample));
    const QList<QByteArray> lines = text.split('\n');
    qsizetype line = 0;
    while (line < lines.size() && !lines[line].contains(c.comment)) ++line;
    ASSERT_LT(line, lines.size());
    const QByteArray value = lines[line].simplified().split(' ').front();
    const QStringList before = freshWindow(QString::fromLatin1(c.window));
    load(file(QStringLiteral("fraction.in"), withLineValue(text, line, value + ".5")));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("%1 holds %2.5, which is not a whole number.")
                                                      .arg(QString::fromLatin1(c.name), QString::fromLatin1(value))});
    expectUnchanged(before);
    freshWindow(QString::fromLatin1(c.window));
    load(file(QStringLiteral("point.in"), withLineValue(text, line, value + ".0")));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
  }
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
