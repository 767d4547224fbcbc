// The log-constant window among the others: both menu entries open a fresh
// window, "Help" shows its topic (installed), "Save Output " offers its report name, and
// the layout keeps every control at its natural size at every window size; after a run
// of the sample file "Save Output " copies the report and "Print" prints it.
#include <gtest/gtest.h>

#include "form_constant.h"
#include "window_fixture.h"

#include <QFileInfo>

using namespace vw::testing;

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }


namespace {

class ConstantMenu : public WindowFixture<TFormConstant> {};

TEST_F(ConstantMenu, BothMenuEntriesOpenAFreshWindow) {
  const int opened = openFromMenus<TFormConstant>("TFormConstant", vs::registerSurvivalWindows, [](TFormConstant* f) {
    EXPECT_EQ(f->windowTitle(), "Log-Transformation Constant in log (X+c),  Version 7.4");
    EXPECT_EQ(f->XNNum->text(), "0");
    f->XNNum->setText("12");  // typed in the first opening only
  });
  EXPECT_EQ(opened, 2);
}

TEST_F(ConstantMenu, HelpTopicAndReportName) {
  const QString topic = helpShown(w);
  EXPECT_EQ(topic, "Constant_Logarithmic_Transformations.rtf");
  EXPECT_TRUE(vs::testing::readAll(vs::GetHelpFolder() + topic).startsWith("{\\rtf1"));
  EXPECT_EQ(outputNameOffered(w, dialogs), "Constant.out");
}

TEST_F(ConstantMenu, LayoutKeepsEveryControlAtItsNaturalSize) {
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QStringLiteral("TFormConstant-") + QString::fromLatin1(sizeName(size)));
    expectNaturalLayout(w, sizeName(size));
  }
  EXPECT_LE(w->minimumSizeHint().width(), 800);
  EXPECT_LE(w->minimumSizeHint().height(), 800);
}

TEST_F(ConstantMenu, TheSampleReportIsSavedAndPrinted) {
  load(sample("Constant.in"));
  run();
  ASSERT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  screenshot(w, QStringLiteral("TFormConstant-sample"));
  const QString saved = profile.folder(QStringLiteral("out")) + QStringLiteral("/Constant.out");
  dialogs.fileAnswers.push_back(saved);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  EXPECT_EQ(vs::testing::readAll(saved), vs::testing::readAll(reportPath()));
  EXPECT_TRUE(vs::testing::readAll(saved).contains("(Program "));
  const QString pdf = profile.folder(QStringLiteral("out")) + QStringLiteral("/Constant.pdf");
  dialogs.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::to(pdf));
  QTest::mouseClick(w->PrintBitBtn1, Qt::LeftButton);
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

}  // namespace
