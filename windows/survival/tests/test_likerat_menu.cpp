// The likelihood ratio window among the program's menus: both entries open a fresh
// working window, "Help" shows its topic, "Save Output " offers its report name, and every
// control keeps its natural size at the smallest, opened and maximised window.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "form_likerat.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// Opens the window from both menu entries, then checks its help topic, offered report name,
// layout, saving and printing. Answers to the file and print dialogs are queued before the click
// that needs them. The sample file supplies the data, and a report exists only after a run, so
// loading, running and saving keep that order.
TEST(LikeRatMenu, BothEntriesOpenAWorkingWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormLikeRat>("TFormLikeRat", vs::registerSurvivalWindows,
                                        [&](TFormLikeRat* w) {
                                          EXPECT_EQ(w->windowTitle(), "Likelihood Ratio Test,  Version 7.4");
                                          EXPECT_EQ(w->FMTEdit->text(), "Study Name");
                                          EXPECT_FALSE(w->AdvStringGridG1C->isVisible());
                                          dialogs.fileAnswers.push_back(vs::GetDataFolder() + "LikeRat.in");
                                          QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
                                          QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
                                          EXPECT_EQ(w->CHINum->text(), "4.478");
                                          // Left behind on purpose: the next opening must show
                                          // "Study Name" again, which fails if the first window or
                                          // its text is reused.
                                          w->FMTEdit->setText("typed in this opening");
                                        }),
            2);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

class LikeRatShell : public WindowFixture<TFormLikeRat> {};

TEST_F(LikeRatShell, HelpReportNameAndLayout) {
  EXPECT_EQ(helpShown(w), "Likelihood_Ratio_Test_Survival.rtf");
  EXPECT_TRUE(QFile::exists(vs::GetHelpFolder() + "Likelihood_Ratio_Test_Survival.rtf"));
  EXPECT_EQ(outputNameOffered(w, dialogs), "LikeRat.out");
  // Without times and with all four time tables.
  for (bool loaded : {false, true}) {
    // The empty window is measured first, because loading brings up the time tables for the rest
    // of the test. Two states at three sizes give six layouts.
    if (loaded) load(sample("LikeRat.in"));
    for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
      resizeTo(w, size);
      // The flag is written as 0 or 1, which keeps the pictures of the two states apart.
      screenshot(w, QStringLiteral("likerat-%1-").arg(loaded) + sizeName(size));
      expectNaturalLayout(w, sizeName(size));
    }
  }
}

TEST_F(LikeRatShell, SaveOutputAndPrintGiveTheReport) {
  load(sample("LikeRat.in"));
  run();
  ASSERT_TRUE(reportExists());
  const QString saved = profile.folder("out") + "/report.out";
  dialogs.fileAnswers.push_back(saved);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  // The saved copy must match the report byte for byte.
  EXPECT_EQ(vs::testing::readAll(saved), vs::testing::readAll(reportPath()));
  const QString pdf = profile.folder("out") + "/report.pdf";
  dialogs.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::to(pdf));
  QTest::mouseClick(w->PrintBitBtn1, Qt::LeftButton);
  // The size is 0 for a file that was never written, so this covers both no PDF and an empty one.
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

}  // namespace
