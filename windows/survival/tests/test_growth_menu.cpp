// The growth rates window among the program's menus: both entries ("Extras" and "All
// Programs") open a fresh working window, "Help" shows its topic, "Save Output " offers
// its report name, and every control keeps its natural size at every window size.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "form_growth.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// The callback runs in each opened window, and the number of openings must be 2. It ends by
// changing the study name, so the check for "Study Name" would fail in the second opening if the
// first one's state were still there.
TEST(GrowthMenu, BothEntriesOpenAWorkingWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormGrowth>("TFormGrowth", vs::registerSurvivalWindows,
                                       [&](TFormGrowth* w) {
                                         EXPECT_EQ(w->windowTitle(), "Growth Rates,  Version 7.4");
                                         EXPECT_EQ(w->FMTEdit->text(), "Study Name");
                                         // The file name is queued before the click, because the
                                         // open button asks for it while the click is being
                                         // handled.
                                         dialogs.fileAnswers.push_back(vs::GetDataFolder() + "Growth.in");
                                         QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
                                         QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
                                         EXPECT_EQ(w->A6Num->text(), "10.1105");
                                         w->FMTEdit->setText("typed in this opening");
                                       }),
            2);
  // Checked once after both openings, so a message raised in either of them fails here.
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

class GrowthShell : public WindowFixture<TFormGrowth> {};

TEST_F(GrowthShell, HelpReportNameAndLayout) {
  EXPECT_EQ(helpShown(w), "Growth_Measurements.rtf");
  EXPECT_TRUE(QFile::exists(vs::GetHelpFolder() + "Growth_Measurements.rtf"));
  EXPECT_EQ(outputNameOffered(w, dialogs), "Growth.out");
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QStringLiteral("growth-") + sizeName(size));
    expectNaturalLayout(w, sizeName(size));
  }
}

TEST_F(GrowthShell, SaveOutputAndPrintGiveTheReport) {
  load(sample("Growth.in"));
  run();
  ASSERT_TRUE(reportExists());
  const QString saved = profile.folder("out") + "/report.out";
  // The answer has to be waiting before the save button is clicked; the saved file must then equal
  // the run's report byte for byte.
  dialogs.fileAnswers.push_back(saved);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  EXPECT_EQ(vs::testing::readAll(saved), vs::testing::readAll(reportPath()));
  const QString pdf = profile.folder("out") + "/report.pdf";
  dialogs.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::to(pdf));
  QTest::mouseClick(w->PrintBitBtn1, Qt::LeftButton);
  // The PDF is checked only for being there with some content: QFileInfo gives size 0 for a file
  // that does not exist.
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

}  // namespace
