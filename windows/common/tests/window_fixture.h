#pragma once
// A test fixture for one procedure window: a fresh user profile, the dialog seam that
// answers every box, the window shown and active (leaving a field needs focus events,
// which only an active window gets), and the steps a user takes with it: open and save
// input files, run, read the report and the boxes shown. Also the checks every window
// passes the same way: its help topic, its "Save Output " name and its two menu entries,
// and texts and lists of texts printed readably in failures (print_texts.h).
//
//     class ZeroWindow : public vw::testing::WindowFixture<TFormZero> {};
//     TEST_F(ZeroWindow, Runs) {
//       load(sample("Zero.in"));
//       run();
//       EXPECT_EQ(w->DENNum->text(), "71");
//     }
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <type_traits>

#include "cross_table.h"
#include "dialogs.h"
#include "folders.h"
#include "form_help.h"
#include "form_main.h"
#include "print_texts.h"
#include "refusal_case.h"
#include "report_output.h"
#include "rtf_reader.h"
#include "shell_test_support.h"
#include "window_registry.h"
#include "window_test_support.h"

namespace vw::testing {

// `Dialogs` is the dialog seam: vp::AnsweringDialogs, or a class of the test's own built on it.
template <class Window, class Dialogs = vp::AnsweringDialogs>
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { open(); }
  void TearDown() override {
    if (w) w->close();
    flushDeletes();
  }

  // The window `open` makes. A fixture of a class whose constructor takes arguments (one
  // class serving several windows) makes it here.
  virtual Window* make() {
    if constexpr (std::is_default_constructible_v<Window>)
      return new Window;
    else
      return nullptr;
  }

  // A fresh window in place of the one open.
  void open() {
    if (w) w->close();
    flushDeletes();
    if constexpr (std::is_base_of_v<ProcedureWindow, Window>)
      w = making_ ? static_cast<Window*>(making_()) : make();
    else
      w = make();
    ASSERT_TRUE(w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }

  void run() { QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton); }
  // "Open Data File" answered with `path`.
  void load(const QString& path) {
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  }
  // "Save Input Data" answered with `path` (an existing file is replaced: Yes).
  void save(const QString& path) {
    if (QFile::exists(path)) dialogs.messageAnswers.push_back(vp::Answer::Yes);
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->SaveInputBitBtn1, Qt::LeftButton);
  }
  // Types `text` into a field and leaves it with Tab.
  void enter(QLineEdit* field, const QString& text) {
    type(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
  }
  // A size typed and left, as a user does before filling the table.
  void enterSize(vp::NumberField* size, const QString& n) { enter(size, n); }

  // A file of the test's own, in the profile.
  QString dataFile(const QString& name, const QByteArray& content) {
    const QString path = profile.folder(QStringLiteral("data")) + QLatin1Char('/') + name;
    vs::testing::writeAll(path, content);
    return path;
  }
  QString file(const QString& name, const QByteArray& content) { return dataFile(name, content); }
  // A sample data file installed beside the program.
  static QString sample(const QString& name) { return vs::GetDataFolder() + name; }

  QString reportPath() const { return vs::ReportPathIn(vs::GetDefaultFolder()); }
  // The report as the program reads it (Latin-1 text), line ends kept.
  QString report() const { return QString::fromLatin1(vs::testing::readAll(reportPath())); }
  bool reportExists() const { return QFile::exists(reportPath()); }
  std::vector<std::pair<vp::MessageKind, QString>> messages() const { return vw::testing::messages(dialogs); }
  QStringList texts() const { return dialogs.messageTexts(); }
  // The messages as error boxes, the form of a table of validation cases.
  static std::vector<std::pair<vp::MessageKind, QString>> errors(const QStringList& texts) {
    std::vector<std::pair<vp::MessageKind, QString>> out;
    for (const QString& t : texts) out.emplace_back(vp::MessageKind::Error, t);
    return out;
  }
  QString focusName() const { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }

  // The child of the window named `name`.
  template <class T>
  T* child(const char* name) const {
    T* c = w->template findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(c) << name;
    return c;
  }

  // The texts of every result field, in order.
  QStringList resultFieldTexts() const {
    QStringList out;
    for (vp::NumberField* f : w->template findChildren<vp::NumberField*>())
      if (f->isReadOnly()) out << f->objectName() + QLatin1Char('=') + f->text();
    return out;
  }

  // Makes one change of a refusal case (refusal_case.h).
  void apply(const Edit& e) {
    switch (e.col) {
      case Edit::kField:
        enter(child<QLineEdit>(e.object), e.text);
        break;
      case Edit::kOption:
        clickOption(child<vp::OptionGroup>(e.object)->button(e.row));
        break;
      case Edit::kList: {
        auto* list = child<QComboBox>(e.object);
        list->setCurrentIndex(e.row);
        emit list->activated(e.row);
        break;
      }
      case Edit::kFocus:
        child<QWidget>(e.object)->setFocus();
        break;
      case Edit::kCell:
        typeCell(child<vp::StringGrid>(e.object), e.cellCol, e.row, e.text);
        break;
      case Edit::kAct:
        e.act(w);
        break;
      case Edit::kKeyed:
        type(child<QLineEdit>(e.object), e.text);
        break;
      case Edit::kWritten:
        child<QLineEdit>(e.object)->setText(e.text);
        break;
      case Edit::kCellWritten:
        child<vp::StringGrid>(e.object)->setCells(e.cellCol, e.row, e.text);
        break;
      case Edit::kLoad:
        load(dataFile(QStringLiteral("case.in"), e.text.toLatin1()));
        EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
        break;
      default:
        paste(child<vp::StringGrid>(e.object), e.col, e.row, e.text);
    }
  }

  // What a user has entered, as shown: the text of every field shown that takes typing
  // (the title too), the item chosen in every option group, the data cells of every data
  // table and the values of every cross table that takes typing (a cross table shows
  // what it reads at its own decimals: its numbers are compared by value), each with its
  // object name.
  QStringList inputsShown() const {
    QStringList out;
    for (QLineEdit* e : w->template findChildren<QLineEdit*>()) {
      if (e->isReadOnly() || !e->isVisibleTo(w) || e->objectName().isEmpty()) continue;
      out << e->objectName() + QLatin1Char('=') + e->text();
    }
    for (vp::OptionGroup* g : w->template findChildren<vp::OptionGroup*>())
      out << g->objectName() + QLatin1Char('=') + QString::number(g->index());
    for (vp::StringGrid* t : w->template findChildren<vp::StringGrid*>())
      if (qobject_cast<vw::DataTable*>(t))
        out << cellsOf(t);
      else if (qobject_cast<vw::CrossTable*>(t) && t->editable())
        out << cellsOf(t, true);
    return out;
  }

  // What a run has shown: every result field (`resultFieldTexts`) and the cells of every
  // result table and of every cross table that takes no typing, each with its object name.
  QStringList shownResults() const {
    QStringList out = resultFieldTexts();
    for (vp::StringGrid* t : w->template findChildren<vp::StringGrid*>())
      if (qobject_cast<vw::ResultTable*>(t) || (qobject_cast<vw::CrossTable*>(t) && !t->editable())) out << cellsOf(t);
    return out;
  }

  // Round trips of the input file. Each saves with "Save Input Data" into the profile's
  // folder "kept" and checks that no box has been shown (a test that expects boxes before
  // clears `dialogs.asked`) and that the save makes that folder the one the file dialogs
  // open next.
  QString kept(const QString& name) { return profile.folder(QStringLiteral("kept")) + QLatin1Char('/') + name; }

  // "Save Input Data" as `name` in "kept" (a file there before is removed first, so no
  // question is asked). Returns the file's bytes.
  QByteArray saved(const QString& name) {
    const QString path = kept(name);
    QFile::remove(path);
    save(path);
    EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
    EXPECT_EQ(vs::GetDefaultFolder(), profile.folder(QStringLiteral("kept")) + QLatin1Char('/'));
    return vs::testing::readAll(path);
  }

  // Saves what a loaded file put in the window (`saved`) and expects the file again,
  // byte for byte: a file in the window's format is saved as it was read.
  void expectSavedAsRead(const QString& read) {
    const QString again = QStringLiteral("saved again.in");
    ASSERT_NE(QFileInfo(read).absoluteFilePath(), QFileInfo(kept(again)).absoluteFilePath());
    EXPECT_EQ(saved(again), vs::testing::readAll(read)) << read.toStdString();
  }

  // "Save Input Data" as `name` (`saved`), then "Open Data File" of that file in a fresh
  // window, no box shown by the load. `first`, when given, is done in the fresh window
  // before the load: a state of its own (another option, other cells) the file must
  // replace or leave. Returns the file's bytes.
  QByteArray saveAndReopen(const QString& name, const std::function<void()>& first = {}) {
    const QByteArray bytes = saved(name);
    open();
    if (first) first();
    load(kept(name));
    EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
    return bytes;
  }

  // The round trip of the input file: saved and opened in a fresh window (`saveAndReopen`),
  // it shows the same fields, options and table cells (`inputsShown`). Returns the file's
  // bytes, for a test whose file format fixes them.
  QByteArray expectRoundTrip(const QString& name, const std::function<void()>& first = {}) {
    const QStringList before = inputsShown();
    const QByteArray bytes = saveAndReopen(name, first);
    EXPECT_EQ(inputsShown(), before);
    return bytes;
  }

  // The round trip with a run on each side, for a window that has just run: saved and
  // opened in a fresh window (`saveAndReopen`, with `first`), which runs to the same
  // results (`shownResults`, or the test's own `results`). Returns the file's bytes.
  QByteArray expectSameRunAfterReopening(const QString& name, const std::function<void()>& first = {},
                                         const std::function<QStringList()>& results = {}) {
    const auto shown = [&] { return results ? results() : shownResults(); };
    const QStringList before = shown();
    const QByteArray bytes = saveAndReopen(name, first);
    run();
    EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
    EXPECT_EQ(shown(), before);
    return bytes;
  }

  // Plays a refusal case (refusal_case.h): opens its window and loads its sample file if
  // it names them, makes its changes (showing only the boxes it expects meanwhile) and
  // clicks "Run Program". The run shows the case's boxes and leaves the focus (and the
  // current cell) where it says; a refused run calls no engine and changes no result, and
  // a run without boxes goes through.
  void expectRefused(const Refusal& c) {
    if (c.make) {
      making_ = c.make;
      open();
      making_ = {};
    }
    if (c.sample) {
      load(sample(QString::fromLatin1(c.sample)));
      ASSERT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
    }
    for (const Edit& e : c.edits) apply(e);
    if (c.whileEditing) {
      ASSERT_EQ(messages(), c.whileEditing->list);
    }
    dialogs.asked.clear();
    const QStringList before = resultFieldTexts();
    QFile::remove(reportPath());
    run();
    EXPECT_EQ(messages(), c.boxes.list);
    if (c.focus) {
      EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
      if (c.cell.x() >= 0) {
        EXPECT_EQ(child<vp::StringGrid>(c.focus)->currentCell(), c.cell);
      }
    }
    if (c.boxes.list.empty()) {
      EXPECT_TRUE(reportExists()) << "the run did not go through";
    } else {
      EXPECT_FALSE(reportExists()) << "the engine ran";
      EXPECT_EQ(resultFieldTexts(), before);
      EXPECT_TRUE(w->ResultNoteLabel->reasons().isEmpty());
    }
  }

  vs::testing::Profile profile;
  Dialogs dialogs;
  QPointer<Window> w;

 private:
  // The data cells of a table, one line a row, each with the table's name and row; with
  // `byValue`, a cell that holds a number as that number's shortest text.
  static QStringList cellsOf(const vp::StringGrid* t, bool byValue = false) {
    QStringList out;
    for (int r = t->fixedRows(); r < t->rowCount(); ++r) {
      QStringList row;
      for (int c = t->fixedCols(); c < t->colCount(); ++c) {
        bool number = false;
        const double value = t->cells(c, r).toDouble(&number);
        row << (byValue && number ? QString::number(value, 'g', 17) : t->cells(c, r));
      }
      out << t->objectName() + QLatin1Char(' ') + QString::number(r) + QLatin1Char('=') + row.join(QLatin1Char('|'));
    }
    return out;
  }

  std::function<ProcedureWindow*()> making_;  // a refusal case's own window, while it opens
};

template <class Window>
using WindowTest = WindowFixture<Window>;

// The help topic file the window's "Help" shows beside it (empty when it shows none
// there); the help window is hidden again.
inline QString helpShown(ProcedureWindow* w) {
  QTest::mouseClick(w->HelpButton, Qt::LeftButton);
  vs::TFormHelp* help = vs::FormHelp();
  const QString topic = help->isVisible() && help->attachedTo() == w ? help->HelpFileName() : QString();
  help->hide();
  return topic;
}

// A help topic as the help window shows it, as plain text: what a reader sees, with the
// blanks that the rich-text control words leave or take.
inline QString helpTopicText(const QString& topic) {
  QTextDocument document;
  vs::loadRtf(document, vs::testing::readAll(vs::GetHelpFolder() + topic + QStringLiteral(".rtf")));
  return document.toPlainText();
}

// "Save Output " into `folder` and "Print" to a PDF there, of the report of the run just
// made: the saved file, UTF-8 text, holds `text`, and the printed pages draw each of its
// characters and none of `never` (a character that would stand for one of them if the
// report were read in another encoding).
inline void expectSavedAndPrinted(ProcedureWindow* w, vp::AnsweringDialogs& dialogs, const QString& folder,
                                  const QString& text, const QString& never) {
  const QString saved = folder + QStringLiteral("/saved.out");
  dialogs.fileAnswers.push_back(saved);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  const QString savedText = QString::fromUtf8(vs::testing::readAll(saved));
  EXPECT_TRUE(savedText.contains(text)) << savedText.toStdString();
  for (QChar c : never) EXPECT_FALSE(savedText.contains(c)) << QString(c).toStdString();
  const QString pdf = folder + QStringLiteral("/printed.pdf");
  dialogs.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::to(pdf));
  QTest::mouseClick(w->PrintBitBtn1, Qt::LeftButton);
  const QString drawn = vs::testing::pdfCharacters(pdf);
  for (QChar c : text) {
    if (c.isSpace()) continue;  // a blank draws no glyph of its own
    EXPECT_TRUE(drawn.contains(c)) << QString(c).toStdString() << " not in " << drawn.toStdString();
  }
  for (QChar c : never) EXPECT_FALSE(drawn.contains(c)) << QString(c).toStdString();
}

// The file name "Save Output " offers (the dialog cancelled).
inline QString outputNameOffered(ProcedureWindow* w, vp::AnsweringDialogs& dialogs) {
  dialogs.fileAnswers.push_back(std::nullopt);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  return dialogs.asked.empty() ? QString() : dialogs.asked.back().file.fileName;
}

// Opens the window of `className` from each of its menu entries (its chapter's and "All
// Programs"), every entry enabled, and hands each fresh window to `each` before closing
// it with "Main Menu". Returns how many windows were opened.
template <class Window>
int openFromMenus(const char* className, void (*registerChapter)(vs::WindowFactories&),
                  const std::function<void(Window*)>& each) {
  vs::WindowFactories factories;
  registerChapter(factories);
  EXPECT_TRUE(factories.has(QString::fromLatin1(className)));
  vs::TFormMain main(&factories);
  const QList<QAction*> entries = main.actionsFor(QString::fromLatin1(className));
  EXPECT_EQ(entries.size(), 2);
  int opened = 0;
  const auto previous = vs::setModalRunner([&](QDialog* d) {
    auto* window = qobject_cast<Window*>(d);
    EXPECT_TRUE(window);
    if (!window) return 0;
    window->show();
    ++opened;
    each(window);
    QTest::mouseClick(window->MainMenuBitBtn1, Qt::LeftButton);
    return 0;
  });
  for (QAction* a : entries) {
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    a->trigger();
  }
  vs::setModalRunner(previous);
  flushDeletes();
  return opened;
}

}  // namespace vw::testing
