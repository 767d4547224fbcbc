// The Box-Cox window among the others: both menu entries open a fresh
// window, "Help" shows its topic (installed), "Save Output " offers its report name, and
// the layout keeps every control at its natural size at every window size; after a run
// of the sample file "Save Output " copies the report and "Print" prints it.
#include <gtest/gtest.h>

#include "form_boxcox.h"
#include "window_fixture.h"

#include <QFileInfo>

using namespace vw::testing;

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }


namespace {

class BoxCoxMenu : public WindowFixture<TFormBoxCox> {};

TEST_F(BoxCoxMenu, BothMenuEntriesOpenAFreshWindow) {
  const int opened = openFromMenus<TFormBoxCox>("TFormBoxCox", vs::registerSurvivalWindows, [](TFormBoxCox* f) {
    EXPECT_EQ(f->windowTitle(), "Box-Cox Transformation,  Version 7.4");
    EXPECT_EQ(f->NNum->text(), "0");
    f->NNum->setText("12");  // typed in the first opening only
  });
  EXPECT_EQ(opened, 2);
}

TEST_F(BoxCoxMenu, HelpTopicAndReportName) {
  const QString topic = helpShown(w);
  EXPECT_EQ(topic, "Box_Cox_Transformation.rtf");
  EXPECT_TRUE(vs::testing::readAll(vs::GetHelpFolder() + topic).startsWith("{\\rtf1"));
  EXPECT_EQ(outputNameOffered(w, dialogs), "BoxCox.out");
}

TEST_F(BoxCoxMenu, LayoutKeepsEveryControlAtItsNaturalSize) {
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QStringLiteral("TFormBoxCox-") + QString::fromLatin1(sizeName(size)));
    expectNaturalLayout(w, sizeName(size));
  }
  EXPECT_LE(w->minimumSizeHint().width(), 800);
  EXPECT_LE(w->minimumSizeHint().height(), 800);
}

TEST_F(BoxCoxMenu, TheSampleReportIsSavedAndPrinted) {
  load(sample("BoxCox.in"));
  run();
  ASSERT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  screenshot(w, QStringLiteral("TFormBoxCox-sample"));
  const QString saved = profile.folder(QStringLiteral("out")) + QStringLiteral("/BoxCox.out");
  dialogs.fileAnswers.push_back(saved);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  EXPECT_EQ(vs::testing::readAll(saved), vs::testing::readAll(reportPath()));
  EXPECT_TRUE(vs::testing::readAll(saved).contains("(Program "));
  const QString pdf = profile.folder(QStringLiteral("out")) + QStringLiteral("/BoxCox.pdf");
  dialogs.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::to(pdf));
  QTest::mouseClick(w->PrintBitBtn1, Qt::LeftButton);
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

}  // namespace
