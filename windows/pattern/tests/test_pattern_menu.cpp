// What every sample size window shares with the program around it: both menu entries
// open a fresh window, "Help" shows the window's topic (which is installed), "Save Output "
// presets the report's name, and the layout keeps every control at its natural size at
// every window size.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <functional>

#include "form_help.h"
#include "form_main.h"
#include "form_sample.h"
#include "form_sample6.h"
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
    {"TFormSample1", "Continuous Variables Means,  Version 7.4", "Sample_Size_Means", "Sample1.out",
     [] { return new TFormSample(1); }},
    {"TFormSample2", "Continuous Variables - Variances,  Version 7.4", "Sample_Size_Variances", "Sample2.out",
     [] { return new TFormSample(2); }},
    {"TFormSample3", "Discrete Variables - Proportions,  Version 7.4", "Sample_Size_Proportions", "Sample3.out",
     [] { return new TFormSample(3); }},
    {"TFormSample4", "Discrete Variables - Poisson Counts,  Version 7.4", "Sample_Size_Poisson", "Sample4.out",
     [] { return new TFormSample(4); }},
    {"TFormSample5", "Discrete Variables - Negative Binomial Counts,  Version 7.4", "Sample_Size_Negative_Binomial",
     "Sample5.out", [] { return new TFormSample(5); }},
    {"TFormSample6", "Specialized Ecological Variables,  Version 7.4", "Sample_Size_Specialized_Variables",
     "Sample6.out", [] { return new TFormSample6; }},
};

class SampleSizeWindows : public ::testing::TestWithParam<WindowCase> {
 protected:
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
};

TEST_P(SampleSizeWindows, BothMenuEntriesOpenAFreshWindow) {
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
    EXPECT_TRUE(w->OpenBitBtn1 && w->SaveInputBitBtn1);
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

TEST_P(SampleSizeWindows, HelpShowsItsTopicAndSaveOutputPresetsTheReportName) {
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

TEST_P(SampleSizeWindows, LayoutKeepsEveryControlAtItsNaturalSize) {
  const WindowCase& c = GetParam();
  QPointer<vw::ProcedureWindow> w = c.make();
  w->show();
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QString::fromLatin1(c.className) + QLatin1Char('-') + QString::fromLatin1(sizeName(size)));
    expectNaturalLayout(w, sizeName(size));
  }
  w->close();
  flushDeletes();
}

INSTANTIATE_TEST_SUITE_P(Windows, SampleSizeWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.className); });

}  // namespace
