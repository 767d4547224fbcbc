#pragma once
// What every window of a chapter shares with the program around it, checked the same way
// for each: both menu entries (its chapter's and "All Programs") open a fresh window with
// its caption and defaults, "Help" shows the window's topic (which is installed) beside it, "Save
// Output " presets the report's name (and "Open Data File" the input file's), and the
// layout keeps every control at its natural size at its smallest, as it opens and
// maximised, on a screen of 800 by 800, in each state a window names. A window without a
// study title shows no title field, from either menu entry.
//
//     const vw::testing::ChapterWindow kWindows[] = {
//         {"TFormZero", "Zero-Truncated Poisson Test of Equal Catchability,  Version 7.4", "Zero", "Zero.out",
//          [] { return new TFormZero; }},
//     };
//     VERDALIS_CHAPTER_WINDOW_TESTS(PopulationWindows, vs::registerPopulationWindows, kWindows);
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <functional>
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
  const char* name;
  std::function<void(ProcedureWindow*)> set;
};

struct ChapterWindow {
  const char* className;
  const char* caption;
  const char* topic;
  // The report's preset name; nullptr for a window whose "Save Output " writes a file of
  // its own after checks of its own (tested with the window).
  const char* report;
  std::function<ProcedureWindow*()> make;
  // The input file's preset name, checked when given.
  const char* inputFile = nullptr;
  // Another state of the window whose layout is checked too (a table hidden by an option),
  // with its name in the failure messages.
  std::function<void(ProcedureWindow*)> otherState = {};
  const char* otherStateName = nullptr;
  // The study title field's first text.
  const char* studyText = "Study Name";
  // More states after `otherState`, checked in order (each set on the one before).
  std::vector<ChapterWindowState> moreStates = {};
};

inline std::string chapterWindowName(const ::testing::TestParamInfo<ChapterWindow>& info) {
  return info.param.className;
}

inline void expectBothMenuEntriesOpenAFreshWindow(const ChapterWindow& c,
                                                  void (*registerChapter)(vs::WindowFactories&)) {
  vs::WindowFactories factories;
  registerChapter(factories);
  ASSERT_TRUE(factories.has(QString::fromLatin1(c.className)));
  vs::TFormMain main(&factories);
  const QList<QAction*> entries = main.actionsFor(QString::fromLatin1(c.className));
  ASSERT_EQ(entries.size(), 2);  // its chapter and "All Programs"
  int openings = 0;
  const auto previous = vs::setModalRunner([&](QDialog* d) {
    auto* w = qobject_cast<ProcedureWindow*>(d);
    EXPECT_TRUE(w && w->objectName() == QString::fromLatin1(c.className));
    if (!w) return 0;
    w->show();
    ++openings;
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
    // What was typed in the first opening is gone in the second.
    if (w->identity().studyTitle) {
      EXPECT_EQ(w->FMTEdit->text(), QString::fromLatin1(c.studyText));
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

inline void expectHelpTopicAndPresetNames(const ChapterWindow& c, vp::AnsweringDialogs& dialogs) {
  QPointer<ProcedureWindow> w = c.make();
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
  const QString topic = QString::fromLatin1(c.topic) + QStringLiteral(".rtf");
  EXPECT_EQ(help->HelpFileName(), topic);
  help->hide();
  EXPECT_TRUE(QFile::exists(vs::GetHelpFolder() + topic));
  EXPECT_TRUE(vs::testing::readAll(vs::GetHelpFolder() + topic).startsWith("{\\rtf1"));

  if (c.report) {
    dialogs.asked.clear();
    dialogs.fileAnswers.push_back(std::nullopt);
    QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].file.fileName, QString::fromLatin1(c.report));
  }
  if (c.inputFile) {
    ASSERT_TRUE(w->OpenBitBtn1 && w->SaveInputBitBtn1);
    dialogs.asked.clear();
    dialogs.fileAnswers.push_back(std::nullopt);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].file.fileName, QString::fromLatin1(c.inputFile));
  }
  w->close();
  flushDeletes();
}

inline void expectNaturalLayoutAtEverySize(const ChapterWindow& c) {
  QPointer<ProcedureWindow> w = c.make();
  w->show();
  const auto checkSizes = [&](const std::string& state) {
    for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
      resizeTo(w, size);
      screenshot(w, QString::fromLatin1(c.className) + QString::fromStdString(state.empty() ? "" : "-" + state) +
                        QLatin1Char('-') + QString::fromLatin1(sizeName(size)));
      expectNaturalLayout(w, state + " " + sizeName(size));
    }
    EXPECT_LE(w->minimumSizeHint().width(), 800) << state;
    EXPECT_LE(w->minimumSizeHint().height(), 800) << state;
  };
  checkSizes("");
  if (c.otherState) {
    c.otherState(w);
    checkSizes(c.otherStateName ? c.otherStateName : "other state");
  }
  for (const ChapterWindowState& state : c.moreStates) {
    state.set(w);
    checkSizes(state.name);
  }
  w->close();
  flushDeletes();
}

}  // namespace vw::testing

// The three checks above as one parameterized suite over the chapter's windows.
#define VERDALIS_CHAPTER_WINDOW_TESTS(Suite, registerChapter, windows)                                    \
  class Suite : public ::testing::TestWithParam<vw::testing::ChapterWindow> {                            \
   protected:                                                                                            \
    vs::testing::Profile profile;                                                                        \
    vp::AnsweringDialogs dialogs;                                                                        \
  };                                                                                                     \
  TEST_P(Suite, BothMenuEntriesOpenAFreshWindow) {                                                       \
    vw::testing::expectBothMenuEntriesOpenAFreshWindow(GetParam(), registerChapter);                    \
  }                                                                                                      \
  TEST_P(Suite, HelpShowsItsTopicAndSaveOutputPresetsTheReportName) {                                    \
    vw::testing::expectHelpTopicAndPresetNames(GetParam(), dialogs);                                     \
  }                                                                                                      \
  TEST_P(Suite, LayoutKeepsEveryControlAtItsNaturalSize) { vw::testing::expectNaturalLayoutAtEverySize(GetParam()); } \
  INSTANTIATE_TEST_SUITE_P(Windows, Suite, ::testing::ValuesIn(windows), vw::testing::chapterWindowName)
