// What every window of this chapter shares with the program around it, for the
// similarity, rarefaction, jackknife richness and diversity bootstrap windows: both menu entries open a fresh
// window, "Help" shows the window's topic (which is installed), "Save Output " presets
// the report's name, and the layout keeps every control at its natural size at every
// window size, the smallest fitting a screen of 800 by 800.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPointer>
#include <functional>

#include "form_divboot.h"
#include "form_help.h"
#include "form_main.h"
#include "form_rarefac.h"
#include "form_richnes.h"
#include "form_similar.h"
#include "form_similar1.h"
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
  const char* studyText = "Study Name";
};

const WindowCase kWindows[] = {
    {"TFormSimilar1", "Similarity Coefficients - Binary Coefficients,  Version 7.4", "Similarity_Binary",
     "Similar1.out", [] { return new TFormSimilar1; }},
    {"TFormSimilar2", "Similarity Coefficients - Euclidean Distance,  Version 7.4", "Similarity_Euclidean_Distance",
     "Similar2.out", [] { return new TFormSimilar(2); }},
    {"TFormSimilar3", "Similarity Coefficients - Bray-Curtis Metric,  Version 7.4", "Similarity_Bray_Curtis",
     "Similar3.out", [] { return new TFormSimilar(3); }},
    {"TFormSimilar4", "Similarity Coefficients - Canberra Metric,  Version 7.4", "Similarity_Canberra", "Similar4.out",
     [] { return new TFormSimilar(4); }},
    {"TFormSimilar5", "Similarity Coefficients - Percent Similarity,  Version 7.4",
     "Similarity_Percentage_Similarity", "Similar5.out", [] { return new TFormSimilar(5); }},
    {"TFormSimilar6", "Similarity Coefficients - Morisita's Index,  Version 7.4", "Similarity_Morisita",
     "Similar6.out", [] { return new TFormSimilar(6); }},
    {"TFormSimilar7", "Similarity Coefficients - Horn's Index,  Version 7.4", "Similarity_Horn", "Similar7.out",
     [] { return new TFormSimilar(7); }},
    {"TFormRarefac", "Species Richness - Rarefaction Method,  Version 7.4", "Species_Richness_Rarefaction",
     "Rarefac.out", [] { return new TFormRarefac; }},
    {"TFormRichnes", "Species Richness - Jackknife Estimate for Quadrat Counts,  Version 7.4",
     "Species_Richness_Jackknife", "Richness.out", [] { return new TFormRichnes; }},
    {"TFormDivBoot", "Diversity Measurements and Confidence Limits by Bootstrapping,  Version 7.4",
     "Bootstrap_Heterogeneity_Measures", "DivBoot.out", [] { return new TFormDivBoot; }, "Label for Data"},
};

class CommunityWindows : public ::testing::TestWithParam<WindowCase> {
 protected:
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
};

TEST_P(CommunityWindows, BothMenuEntriesOpenAFreshWindow) {
  const WindowCase& c = GetParam();
  vs::WindowFactories factories;
  vs::registerCommunityWindows(factories);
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
    EXPECT_EQ(w->FMTEdit->text(), QString::fromLatin1(c.studyText));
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

TEST_P(CommunityWindows, HelpShowsItsTopicAndSaveOutputPresetsTheReportName) {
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

TEST_P(CommunityWindows, LayoutKeepsEveryControlAtItsNaturalSize) {
  const WindowCase& c = GetParam();
  QPointer<vw::ProcedureWindow> w = c.make();
  w->show();
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QString::fromLatin1(c.className) + QLatin1Char('-') + QString::fromLatin1(sizeName(size)));
    expectNaturalLayout(w, sizeName(size));
  }
  EXPECT_LE(w->minimumSizeHint().width(), 800);
  EXPECT_LE(w->minimumSizeHint().height(), 800);
  w->close();
  flushDeletes();
}

INSTANTIATE_TEST_SUITE_P(Windows, CommunityWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.className); });

}  // namespace
