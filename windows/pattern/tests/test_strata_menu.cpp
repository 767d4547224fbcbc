// What the stratified sampling and construction of strata windows share with the program
// around them: both menu entries open a fresh window, "Help" shows the window's topic
// (which is installed), "Save Output " presets the report's name, and the layout keeps
// every control at its natural size at every window size, in each state of the controls.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <functional>

#include "form_cumsqrt.h"
#include "form_help.h"
#include "form_main.h"
#include "form_strata.h"
#include "folders.h"
#include "shell_test_support.h"
#include "window_registry.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

struct WindowCase {
  const char* className;
  const char* caption;
  const char* topic;
  const char* report;
  std::function<vw::ProcedureWindow*()> make;
};

const WindowCase kWindows[] = {
    {"TFormStrata", "Stratified Sampling,  Version 7.4", "Stratified_Sampling", "Strata.out",
     [] { return new TFormStrata; }},
    {"TFormCumsqrt", "Construction of Strata,  Version 7.4", "Construction_Strata", "Cumsqrt.out",
     [] { return new TFormCumsqrt; }},
};

class PatternWindows : public ::testing::TestWithParam<WindowCase> {
 protected:
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
};

TEST_P(PatternWindows, BothMenuEntriesOpenAFreshWindow) {
  const WindowCase& c = GetParam();
  vs::WindowFactories factories;
  vs::registerPatternWindows(factories);
  ASSERT_TRUE(factories.has(c.className));
  vs::TFormMain main(&factories);
  const QList<QAction*> entries = main.actionsFor(c.className);
  ASSERT_EQ(entries.size(), 2);  // its chapter and "All Programs"
  int openings = 0;
  const auto previous = vs::setModalRunner([&](QDialog* d) {
    auto* w = qobject_cast<vw::ProcedureWindow*>(d);
    EXPECT_TRUE(w && w->objectName() == QString::fromLatin1(c.className));
    if (!w) return 0;
    w->show();
    ++openings;
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Study Name"));
    w->FMTEdit->setText(QStringLiteral("typed in the first opening"));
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

TEST_P(PatternWindows, HelpShowsItsTopicAndSaveOutputPresetsTheReportName) {
  const WindowCase& c = GetParam();
  QPointer<vw::ProcedureWindow> w = c.make();
  w->show();
  QString shownTopic;
  const auto previous = vs::setModalRunner([&](QDialog* d) {
    if (auto* help = qobject_cast<vs::TFormHelp*>(d)) shownTopic = help->HelpFileName();
    return 0;
  });
  QTest::mouseClick(w->HelpButton, Qt::LeftButton);
  vs::setModalRunner(previous);
  const QString topic = QString::fromLatin1(c.topic) + QStringLiteral(".rtf");
  EXPECT_EQ(shownTopic, topic);
  EXPECT_TRUE(QFile::exists(vs::GetHelpFolder() + topic));
  EXPECT_TRUE(vs::testing::readAll(vs::GetHelpFolder() + topic).startsWith("{\\rtf1"));

  dialogs.fileAnswers.push_back(std::nullopt);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].file.fileName, QString::fromLatin1(c.report));
  w->close();
  flushDeletes();
}

// At its smallest, as it opens and maximised: labels, fields, options and buttons keep
// their natural sizes and places, "Program Output" stays one band, and the tables take
// the room there is.
TEST_P(PatternWindows, LayoutKeepsEveryControlAtItsNaturalSize) {
  const WindowCase& c = GetParam();
  QPointer<vw::ProcedureWindow> w = c.make();
  w->show();
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QString::fromLatin1(c.className) + QLatin1Char('-') + QString::fromLatin1(sizeName(size)));
    expectNaturalLayout(w, sizeName(size));
  }
  // The other states of the windows' controls.
  const auto check = [&](const QString& state) {
    for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
      resizeTo(w, size);
      screenshot(w, QString::fromLatin1(c.className) + QLatin1Char('-') + state + QLatin1Char('-') +
                        QString::fromLatin1(sizeName(size)));
      expectNaturalLayout(w, (state + QLatin1Char(' ') + QString::fromLatin1(sizeName(size))).toStdString());
    }
  };
  if (auto* s = qobject_cast<TFormStrata*>(w.data())) {
    clickOption(s->RadioGroupINDEX->button(1));
    clickOption(s->RadioGroupIOPTION->button(0));
    check(QStringLiteral("proportions-proportional"));
  }
  if (auto* s = qobject_cast<TFormCumsqrt*>(w.data())) {
    clickOption(s->RadioGroupIDATA->button(1));
    check(QStringLiteral("frequencies"));
  }
  w->close();
  flushDeletes();
}

INSTANTIATE_TEST_SUITE_P(Windows, PatternWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.className); });

}  // namespace
