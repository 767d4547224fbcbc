#pragma once
// What every window of a chapter shares with the program around it, checked the same way
// for each row of the window table (services/window_registry.h) in the chapter's folder,
// so that no window of the table can be left out: both menu entries (its chapter's and
// "All Programs") open a fresh window with the row's caption and study title field;
// "Help" shows the row's topic (which is installed) beside it; "Save Output " presets the
// row's report name and "Open Data File" its input file name (a window without an input
// file has no such buttons); the row's sample files are installed; and the layout keeps
// every control at its natural size at its smallest, as it opens and maximised, on a
// screen of 800 by 800, in each state the suite names for the window. The window is made
// by the chapter's registration, as the menus make it. A window without a study title
// shows no title field, from either menu entry.
//
// The suite names only what a window adds: the states whose layout is checked too.
//
//     const std::vector<vw::testing::ChapterWindowStates> kStates = {
//         {"TFormAnscomb", {{"u-test", [](vw::ProcedureWindow* w) { ... }}}},
//     };
//     VERDALIS_CHAPTER_WINDOW_TESTS(PopulationWindows, "population", vs::registerPopulationWindows, kStates);
#include <gtest/gtest.h>

#include <QAction>
#include <QTabWidget>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs.h"
#include "folders.h"
#include "form_help.h"
#include "form_main.h"
#include "shell_test_support.h"
#include "window_registry.h"
#include "window_test_support.h"

namespace vw::testing {

// A state of a window whose layout is checked too, with its name in the failure messages.
struct ChapterWindowState {
  std::string name;
  std::function<void(ProcedureWindow*)> set;
};

// The state with item `item` of the option group `group` of a `Window` chosen.
template <class Window>
ChapterWindowState optionState(std::string name, vp::OptionGroup* Window::*group, int item) {
  return {std::move(name), [group, item](ProcedureWindow* w) { clickOption((static_cast<Window*>(w)->*group)->button(item)); }};
}

// The states with each result page from the second on shown (the first is shown at first).
inline std::vector<ChapterWindowState> resultPageStates(int pages, const std::string& prefix = {}) {
  std::vector<ChapterWindowState> out;
  for (int page = 1; page < pages; ++page)
    out.push_back({prefix + "page-" + std::to_string(page + 1), [page](ProcedureWindow* w) {
                     ASSERT_TRUE(w->resultPages());
                     ASSERT_LT(page, w->resultPages()->count());
                     w->resultPages()->setCurrentIndex(page);
                   }});
  return out;
}

// The states a suite names for one window of its chapter, each set on the one before.
struct ChapterWindowStates {
  const char* className;
  std::vector<ChapterWindowState> states;
};

// One window of the chapter: its row of the window table and the states its suite names.
struct ChapterWindow {
  const vs::WindowClass* row;
  std::vector<ChapterWindowState> states;
};

// The rows of `folder` in table order, each with the states `states` names for it.
inline std::vector<ChapterWindow> chapterWindows(const char* folder, const std::vector<ChapterWindowStates>& states) {
  std::vector<ChapterWindow> out;
  for (const vs::WindowClass* c : vs::windowClassesIn(QString::fromLatin1(folder))) {
    ChapterWindow w{c, {}};
    for (const ChapterWindowStates& s : states)
      if (std::strcmp(s.className, c->className) == 0) w.states = s.states;
    out.push_back(std::move(w));
  }
  return out;
}

// A failure names the window's class.
inline void PrintTo(const ChapterWindow& c, std::ostream* os) { *os << c.row->className; }

inline std::string chapterWindowName(const ::testing::TestParamInfo<ChapterWindow>& info) {
  return info.param.row->className;
}

// A fresh window of the row, made as the menus make it.
inline QDialog* makeChapterWindow(const ChapterWindow& c, const vs::WindowFactories& factories) {
  const vs::WindowFactory* factory = factories.find(QString::fromLatin1(c.row->className));
  EXPECT_TRUE(factory) << c.row->className << " has no factory in its chapter's registration";
  return factory ? (*factory)(nullptr) : nullptr;
}

// The caption of the row's window: a procedure window adds the version.
inline QString expectedCaption(const vs::WindowClass& row, bool procedureWindow) {
  const QString title = QString::fromUtf8(row.title);
  return procedureWindow ? title + QStringLiteral(",  Version 7.4") : title;
}

// Every row of the states names a window of the chapter; the chapter's registration makes
// every window of its folder and none of another.
inline void expectStatesAndFactoriesMatchTheTable(const char* folder,
                                                  void (*registerChapter)(vs::WindowFactories&),
                                                  const std::vector<ChapterWindowStates>& states) {
  for (const ChapterWindowStates& s : states) {
    const vs::WindowClass* c = vs::findWindowClass(QString::fromLatin1(s.className));
    EXPECT_TRUE(c && std::strcmp(c->folder, folder) == 0) << s.className << " is no window of " << folder;
  }
  vs::WindowFactories factories;
  registerChapter(factories);
  int windows = 0;
  for (const vs::WindowClass& c : vs::windowClasses()) {
    const bool ours = std::strcmp(c.folder, folder) == 0;
    windows += ours;
    EXPECT_EQ(factories.has(QString::fromLatin1(c.className)), ours) << c.className;
  }
  EXPECT_GT(windows, 0) << "no window in " << folder;
}

inline void expectBothMenuEntriesOpenAFreshWindow(const ChapterWindow& c, const vs::WindowFactories& factories) {
  const QString className = QString::fromLatin1(c.row->className);
  ASSERT_TRUE(factories.has(className));
  vs::TFormMain main(&factories);
  const QList<QAction*> entries = main.actionsFor(className);
  if (!*c.row->chapter) {
    // Opened by another window (the multistage chooser), never from a menu.
    EXPECT_TRUE(entries.isEmpty());
    return;
  }
  ASSERT_EQ(entries.size(), 2);  // its chapter and "All Programs"
  int openings = 0;
  const auto previous = vs::setModalRunner([&](QDialog* d) {
    EXPECT_EQ(d->objectName(), className);
    d->show();
    ++openings;
    auto* w = qobject_cast<ProcedureWindow*>(d);
    EXPECT_EQ(d->windowTitle(), expectedCaption(*c.row, w));
    if (!w) {
      d->close();
      return 0;
    }
    // What was typed in the first opening is gone in the second.
    if (c.row->studyTitle) {
      EXPECT_EQ(w->FMTEdit->text(), QString::fromUtf8(c.row->studyText));
      EXPECT_EQ(w->FMTEdit->toolTip(), QString::fromUtf8(c.row->studyHint));
      w->FMTEdit->setText(QStringLiteral("typed in the first opening"));
    } else {
      EXPECT_TRUE(!w->FMTEdit || !w->FMTEdit->isVisible());
    }
    QTest::mouseClick(w->MainMenuBitBtn1, Qt::LeftButton);
    return 0;
  });
  for (QAction* a : entries) {
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    a->trigger();
  }
  vs::setModalRunner(previous);
  flushDeletes();
  EXPECT_EQ(openings, 2);
}

inline void expectHelpTopicAndPresetNames(const ChapterWindow& c, const vs::WindowFactories& factories,
                                          vp::AnsweringDialogs& dialogs) {
  QPointer<QDialog> d = makeChapterWindow(c, factories);
  ASSERT_TRUE(d);
  QPointer<ProcedureWindow> w = qobject_cast<ProcedureWindow*>(d.data());
  if (!w) {
    // A window of its own kind (the multistage chooser) promises none of these.
    EXPECT_STREQ(c.row->helpTopic, "");
    EXPECT_STREQ(c.row->reportName, "");
    EXPECT_STREQ(c.row->inputFile, "");
    delete d.data();
    return;
  }
  w->show();
  // The help opens beside the window, never modally over it.
  int modal = 0;
  const auto previous = vs::setModalRunner([&](QDialog*) { return ++modal, 0; });
  QTest::mouseClick(w->HelpButton, Qt::LeftButton);
  vs::setModalRunner(previous);
  EXPECT_EQ(modal, 0);
  vs::TFormHelp* help = vs::FormHelp();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->attachedTo(), w.data());
  const QString topic = QString::fromLatin1(c.row->helpTopic) + QStringLiteral(".rtf");
  EXPECT_EQ(help->HelpFileName(), topic);
  help->hide();
  EXPECT_TRUE(QFile::exists(vs::GetHelpFolder() + topic));
  EXPECT_TRUE(vs::testing::readAll(vs::GetHelpFolder() + topic).startsWith("{\\rtf1"));

  // A window whose "Save Output " writes a file of its own after checks of its own (the
  // random numbers) names no report; it is tested with the window.
  if (*c.row->reportName) {
    dialogs.asked.clear();
    dialogs.fileAnswers.push_back(std::nullopt);
    QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].file.fileName, QString::fromLatin1(c.row->reportName));
  }
  if (*c.row->inputFile) {
    ASSERT_TRUE(w->OpenBitBtn1 && w->SaveInputBitBtn1);
    dialogs.asked.clear();
    dialogs.fileAnswers.push_back(std::nullopt);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].file.fileName, QString::fromLatin1(c.row->inputFile));
  } else {
    EXPECT_FALSE(w->OpenBitBtn1 || w->SaveInputBitBtn1);
  }
  for (const QString& sample : vs::sampleFiles(*c.row))
    EXPECT_TRUE(QFile::exists(vs::GetDataFolder() + sample)) << sample.toStdString() << " is not installed";
  w->close();
  flushDeletes();
}

inline void expectNaturalLayoutAtEverySize(const ChapterWindow& c, const vs::WindowFactories& factories) {
  QPointer<QDialog> d = makeChapterWindow(c, factories);
  ASSERT_TRUE(d);
  QPointer<ProcedureWindow> w = qobject_cast<ProcedureWindow*>(d.data());
  if (!w) {
    delete d.data();
    GTEST_SKIP() << "not a procedure window: its layout is tested with it";
  }
  w->show();
  const auto checkSizes = [&](const std::string& state) {
    for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
      resizeTo(w, size);
      screenshot(w, QString::fromLatin1(c.row->className) + QString::fromStdString(state.empty() ? "" : "-" + state) +
                        QLatin1Char('-') + QString::fromLatin1(sizeName(size)));
      expectNaturalLayout(w, state + " " + sizeName(size));
    }
    EXPECT_LE(w->minimumSizeHint().width(), 800) << state;
    EXPECT_LE(w->minimumSizeHint().height(), 800) << state;
  };
  checkSizes("");
  for (const ChapterWindowState& state : c.states) {
    SCOPED_TRACE(state.name);
    state.set(w);
    checkSizes(state.name);
  }
  w->close();
  flushDeletes();
}

}  // namespace vw::testing

// The checks above as one parameterized suite over the rows of the window table in
// `folder`, the states named in `states` (a std::vector<vw::testing::ChapterWindowStates>),
// and a test that the states and the chapter's registration match the table.
#define VERDALIS_CHAPTER_WINDOW_TESTS(Suite, folder, registerChapter, states)                             \
  class Suite : public ::testing::TestWithParam<vw::testing::ChapterWindow> {                            \
   protected:                                                                                            \
    void SetUp() override { registerChapter(factories); }                                                \
    vs::testing::Profile profile;                                                                        \
    vp::AnsweringDialogs dialogs;                                                                        \
    vs::WindowFactories factories;                                                                       \
  };                                                                                                     \
  TEST_P(Suite, BothMenuEntriesOpenAFreshWindow) {                                                       \
    vw::testing::expectBothMenuEntriesOpenAFreshWindow(GetParam(), factories);                          \
  }                                                                                                      \
  TEST_P(Suite, HelpShowsItsTopicAndSaveOutputPresetsTheReportName) {                                    \
    vw::testing::expectHelpTopicAndPresetNames(GetParam(), factories, dialogs);                          \
  }                                                                                                      \
  TEST_P(Suite, LayoutKeepsEveryControlAtItsNaturalSize) {                                               \
    vw::testing::expectNaturalLayoutAtEverySize(GetParam(), factories);                                  \
  }                                                                                                      \
  TEST(Suite##Table, StatesNameItsWindowsAndItsRegistrationMakesEveryWindowOfTheFolder) {                \
    vw::testing::expectStatesAndFactoriesMatchTheTable(folder, registerChapter, states);                 \
  }                                                                                                      \
  INSTANTIATE_TEST_SUITE_P(Windows, Suite, ::testing::ValuesIn(vw::testing::chapterWindows(folder, states)), \
                           vw::testing::chapterWindowName)
