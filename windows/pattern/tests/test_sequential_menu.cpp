// What the six sequential sampling windows share with the program around them: both menu
// entries open a fresh window, "Help" shows the window's topic (which is installed),
// "Save Output " presets the report's name, and the layout keeps every control at its
// natural size at every window size.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <functional>

#include "form_help.h"
#include "form_main.h"
#include "form_sequent.h"
#include "form_sequent5.h"
#include "form_sequent6.h"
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
    {"TFormSequent1", "Sequential Sampling:  Means - Normal Distribution,  Version 7.4", "Sequential_Sampling_Means",
     "Sequent1.out", [] { return new TFormSequent(1); }},
    {"TFormSequent2", "Sequential Sampling:  Variances - Normal Distribution,  Version 7.4",
     "Sequential_Sampling_Variances", "Sequent2.out", [] { return new TFormSequent(2); }},
    {"TFormSequent3", "Sequential Sampling:  Proportions - Binomial Distribution,  Version 7.4",
     "Sequential_Sampling_Proportions", "Sequent3.out", [] { return new TFormSequent(3); }},
    {"TFormSequent4", "Sequential Sampling:  Counts - Negative Binomial Distribution,  Version 7.4",
     "Sequential_Sampling_Negative_Binomial", "Sequent4.out", [] { return new TFormSequent(4); }},
    {"TFormSequent5", "Sequential Sampling:  Schnabel Estimation,  Version 7.4", "Sequential_Schnabel",
     "Sequent5.out", [] { return new TFormSequent5; }},
    {"TFormSequent6", "Sequential Sampling:  Iwao's Method for Quadrat Counts,  Version 7.4",
     "Sequential_Sampling_Iwao_Method", "Sequent6.out", [] { return new TFormSequent6; }},
};

class SequentialWindows : public ::testing::TestWithParam<WindowCase> {
 protected:
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
};

TEST_P(SequentialWindows, BothMenuEntriesOpenAFreshWindow) {
  const WindowCase& c = GetParam();
  vs::WindowFactories factories;
  vs::registerPatternWindows(factories);
  ASSERT_TRUE(factories.has(c.className));
  vs::TFormMain main(&factories);
  const QList<QAction*> entries = main.actionsFor(c.className);
  ASSERT_EQ(entries.size(), 2);  // "Sequential Sampling" and "All Programs"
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

TEST_P(SequentialWindows, HelpShowsItsTopicAndSaveOutputPresetsTheReportName) {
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

  // The input file's preset name is the class's number with ".in".
  dialogs.fileAnswers.push_back(std::nullopt);
  QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  ASSERT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(dialogs.asked[1].file.fileName, QString::fromLatin1(c.report).replace(".out", ".in"));
  w->close();
  flushDeletes();
}

TEST_P(SequentialWindows, LayoutKeepsEveryControlAtItsNaturalSize) {
  const WindowCase& c = GetParam();
  QPointer<vw::ProcedureWindow> w = c.make();
  w->show();
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QString::fromLatin1(c.className) + QLatin1Char('-') + QString::fromLatin1(sizeName(size)));
    expectNaturalLayout(w, sizeName(size));
  }
  // The Schnabel window with its other message shown.
  if (auto* s = qobject_cast<TFormSequent5*>(w.data())) {
    s->JLabel->hide();
    s->JNum->hide();
    s->SRTLabel->show();
    for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
      resizeTo(w, size);
      expectNaturalLayout(w, std::string("not reached ") + sizeName(size));
    }
  }
  w->close();
  flushDeletes();
}

INSTANTIATE_TEST_SUITE_P(Windows, SequentialWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.className); });

}  // namespace
