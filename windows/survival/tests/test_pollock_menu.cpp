// The Kaplan-Meier window among the program's menus: both entries open a fresh working
// window, "Help" shows its topic, "Save Output " offers its report name, and every control
// keeps its natural size at the smallest, opened and maximised window.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "form_pollock.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

TEST(PollockMenu, BothEntriesOpenAWorkingWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  // The function returns how many windows it opened, and the checks inside run for each. Comparing
  // with 2 makes sure that neither entry was skipped.
  EXPECT_EQ(openFromMenus<TFormPollock>("TFormPollock", vs::registerSurvivalWindows,
                                        [&](TFormPollock* w) {
                                          EXPECT_EQ(w->windowTitle(), "Kaplan-Meier Method,  Version 7.4");
                                          EXPECT_EQ(w->FMTEdit->text(), "Study Name");
                                          EXPECT_EQ(w->AdvStringGrid1->rowCount(), 801);
                                          // The answer must be waiting before the click, because
                                          // the file dialog takes it as soon as it is asked.
                                          dialogs.fileAnswers.push_back(vs::GetDataFolder() + "Kaplan.in");
                                          QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
                                          QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
                                          EXPECT_EQ(w->SUMNum->text(), "0.72557");
                                          // Left behind on purpose: if the second entry showed the
                                          // same window again, its title would not be "Study
                                          // Name".
                                          w->FMTEdit->setText("typed in this opening");
                                        }),
            2);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// A fixture of its own without helpers, as these tests use only the common window functions.
class PollockShell : public WindowFixture<TFormPollock> {};

TEST_F(PollockShell, HelpReportNameAndLayout) {
  EXPECT_EQ(helpShown(w), "Kaplan_Meier.rtf");
  EXPECT_TRUE(QFile::exists(vs::GetHelpFolder() + "Kaplan_Meier.rtf"));
  EXPECT_EQ(outputNameOffered(w, dialogs), "Kaplan.out");
  // The layout is measured with a report made and the fields filled, since results need more room
  // than zeros.
  load(sample("Kaplan.in"));
  run();
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QStringLiteral("pollock-") + sizeName(size));
    expectNaturalLayout(w, sizeName(size));
  }
}

TEST_F(PollockShell, SaveOutputAndPrintGiveTheReport) {
  load(sample("Kaplan.in"));
  run();
  ASSERT_TRUE(reportExists());
  const QString saved = profile.folder("out") + "/report.out";
  dialogs.fileAnswers.push_back(saved);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  // The saved report must be a copy of the original, byte for byte.
  EXPECT_EQ(vs::testing::readAll(saved), vs::testing::readAll(reportPath()));
  const QString pdf = profile.folder("out") + "/report.pdf";
  dialogs.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::to(pdf));
  QTest::mouseClick(w->PrintBitBtn1, Qt::LeftButton);
  // For the print only a file that is not empty is asked for; its content is not compared.
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

}  // namespace
