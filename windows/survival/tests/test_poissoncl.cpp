// The Poisson confidence limits window, driven as a user drives it. Independent values:
// the tabled limits of counts 0 (0 to 2.436, 3.285, 4.771 at 90, 95, 99 %), 10 (5.323 to
// 17.633 at 95 %) and 200 (172.385 to 227.73 at 95 %) as published with the method; above
// 200 the normal approximation by hand: 201 at 95 %: 201.94 - 1.96 sqrt(200.98) = 174.1536
// and 202.94 + 1.96 sqrt(201.98) = 230.7955; 350 at 95 %: 314.2728 and 388.6595.
// Expected values: by hand, in the comments of this file.
#include <gtest/gtest.h>

#include <QLabel>

#include "form_poissoncl.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// This message appears on leaving the count field. The two below it come from the run.
const QString kNotWhole = QStringLiteral("Count must be a whole number.");
const QString kNegative = QStringLiteral("You cannot enter negative numbers.");
const QString kTooLarge = QStringLiteral("The count is too large.");

class PoissonCLWindow : public WindowFixture<TFormPoissonCL> {
 protected:
  // Reads the text as displayed, which tells the "0" of a newly opened window from the "0.000"
  // written once limits have been cleared or computed.
  QStringList limits() const { return {w->XLOWNum->text(), w->XHIGHNum->text()}; }
  // The items are 0, 1 and 2 for 90, 95 and 99 %. Messages from leaving the count field are
  // dropped before the run, so a test sees only what the run reports.
  void runWith(const QString& count, int item) {
    enter(w->MNum, count);
    clickOption(w->RadioGroup2->button(item));
    dialogs.asked.clear();
    run();
  }
};

TEST_F(PoissonCLWindow, OpensWithoutTitleOrInputFileOnTheCount) {
  EXPECT_EQ(w->windowTitle(), "Poisson Confidence Limits,  Version 7.4");
  EXPECT_FALSE(w->FMTEdit->isVisible());
  EXPECT_FALSE(w->Label1->isVisible());
  // The buttons for opening and saving input are not created at all, so code shared with other
  // windows has to expect null pointers here.
  EXPECT_EQ(w->OpenBitBtn1, nullptr);
  EXPECT_EQ(w->SaveInputBitBtn1, nullptr);
  EXPECT_TRUE(w->PrintBitBtn1->isVisible());
  EXPECT_EQ(focusName(), "MNum");
  EXPECT_EQ(w->RadioGroup2->title(), "Confidence Limits");
  // The code counts from 1 while button() counts from 0: code 2 is the same choice as button(1),
  // 95 %.
  EXPECT_EQ(w->RadioGroup2->code(), 2);
  EXPECT_EQ(w->LabelCL->text(), "95% Confidence Limits");
  EXPECT_EQ(w->findChild<QLabel*>("LabelTo")->text(), "to");
  EXPECT_EQ(limits(), QStringList({"0", "0"}));
}

TEST_F(PoissonCLWindow, LimitsFromTheTablesAndAbove200FromTheFormula) {
  struct Case {
    const char* count;
    int item;
    const char* label;
    QStringList want;
  };
  // Counts 200 and 201 lie on either side of the change from table to formula. The upper limit for
  // 201 is 230.79545 before rounding, hence 230.795 in the field. All cases run in one window, so
  // each must also replace the limits of the case before it.
  const Case cases[] = {
      {"0", 1, "95% Confidence Limits", {"0.000", "3.285"}},
      {"0", 0, "90% Confidence Limits", {"0.000", "2.436"}},
      {"0", 2, "99% Confidence Limits", {"0.000", "4.771"}},
      {"10", 1, "95% Confidence Limits", {"5.323", "17.633"}},
      {"200", 1, "95% Confidence Limits", {"172.385", "227.730"}},
      {"201", 1, "95% Confidence Limits", {"174.154", "230.795"}},
      {"350", 1, "95% Confidence Limits", {"314.273", "388.660"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    runWith(QString::fromLatin1(c.count), c.item);
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(w->LabelCL->text(), c.label);
    EXPECT_EQ(limits(), c.want);
  }
  // The window and the report still hold the last case, 350 at 95 %, so that case has to stay
  // last. The value keeps more decimals than the three displayed.
  EXPECT_NEAR(w->XHIGHNum->value(), 388.6595, 1e-3);
  EXPECT_TRUE(report().contains("      For      350 individuals observed\r\n")) << report().toStdString();
  EXPECT_TRUE(report().contains("        Confidence Limits =      314.273 to      388.660\r\n")) << report().toStdString();
  // The largest 32-bit count runs.
  runWith("2147483647", 1);
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The lower limit is about 2147483648 - 1.96 * 46341 = 2.14739e9. Adding 1 to this count in
  // 32-bit arithmetic would overflow, and this bound would expose it.
  EXPECT_GT(w->XLOWNum->value(), 2.147e9);
}

TEST_F(PoissonCLWindow, AnyChangeClearsBothLimits) {
  runWith("10", 1);
  ASSERT_EQ(limits(), QStringList({"5.323", "17.633"}));
  // Choosing another level clears the limits at once, so old limits never stand under a new label.
  // A changed count does the same below.
  clickOption(w->RadioGroup2->button(2));
  EXPECT_EQ(limits(), QStringList({"0.000", "0.000"}));
  run();
  enter(w->MNum, "11");
  EXPECT_EQ(w->XLOWNum->value(), 0.0);
  EXPECT_EQ(w->XHIGHNum->value(), 0.0);
}

TEST_F(PoissonCLWindow, ACountWithAFractionIsReplacedByZeroOnLeavingTheField) {
  enter(w->MNum, "2.5");
  EXPECT_EQ(messages(), (std::vector<std::pair<vp::MessageKind, QString>>{{vp::MessageKind::Plain, kNotWhole}}));
  EXPECT_EQ(w->MNum->text(), "0");
  dialogs.asked.clear();
  // -0.5 is both negative and fractional; the fraction is what gets reported, since the sign is
  // not checked until the run.
  enter(w->MNum, "-0.5");
  EXPECT_EQ(texts(), QStringList{kNotWhole});
  EXPECT_EQ(w->MNum->text(), "0");
  dialogs.asked.clear();
  // The replacement 0 is a valid count, so this run succeeds with the limits for 0 at the default
  // 95 %.
  run();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(limits(), QStringList({"0.000", "3.285"}));
  // Whole numbers pass, written with a point too.
  dialogs.asked.clear();
  enter(w->MNum, "12.0");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->MNum->text(), "12.0");
}

TEST_F(PoissonCLWindow, RunRefusesNegativeAndTooLargeCountsOnTheField) {
  struct Case {
    const char* count;
    QString message;
  };
  for (const Case& c : {Case{"-3", kNegative}, Case{"2147483648", kTooLarge}, Case{"1e12", kTooLarge}}) {
    SCOPED_TRACE(c.count);
    // Each case starts in a newly opened window, so no limits or report from the case before can
    // affect the checks. The text is then set directly, leaving it to the run to refuse the count.
    // 2147483648 is one more than the largest count accepted.
    open();
    w->MNum->setText(QString::fromLatin1(c.count));
    dialogs.asked.clear();
    run();
    EXPECT_EQ(messages(), errors({c.message}));
    EXPECT_EQ(focusName(), "MNum");
    EXPECT_EQ(limits(), QStringList({"0.000", "0.000"}));
    EXPECT_FALSE(reportExists());
  }
}

// An emptied count field is no count: refused, not run as 0 (0 to 3.689).
TEST_F(PoissonCLWindow, AnEmptyCountIsRefused) {
  runWith("", 1);
  EXPECT_EQ(messages(), errors({QStringLiteral("Enter the Poisson count: a whole number of 0 or more.")}));
  EXPECT_EQ(focusName(), "MNum");
  EXPECT_FALSE(reportExists());
  EXPECT_EQ(w->XLOWNum->value(), 0.0);
  EXPECT_EQ(w->XHIGHNum->value(), 0.0);
}

TEST_F(PoissonCLWindow, SaveOutputAndTheHelpTopicsExamples) {
  runWith("10", 1);
  const QString out = profile.folder("kept") + "/nests.out";
  // The answer must be queued before the click, because the file dialog takes it while the click
  // is being handled.
  dialogs.fileAnswers.push_back(out);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  EXPECT_EQ(vs::testing::readAll(out), vs::testing::readAll(reportPath()));
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Poisson_Confidence_Intervals.rtf");
  // The topic's worked examples are the window's: 10 and 350 at 95 %.
  for (const char* quoted : {"5.323 to 17.633", "314.273 to 388.660", "0 to 3.285"})
    EXPECT_TRUE(help.contains(quoted)) << quoted;
}

// The callback checks the defaults first and then changes the level and the count. If the second
// menu entry brought back the same window, it would show 99 % and 7 and fail those checks.
TEST(PoissonCLMenu, BothEntriesOpenAFreshWindowOn95Percent) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  const int opened = openFromMenus<TFormPoissonCL>("TFormPoissonCL", vs::registerSurvivalWindows, [](TFormPoissonCL* w) {
    EXPECT_EQ(w->RadioGroup2->code(), 2);
    EXPECT_EQ(w->LabelCL->text(), "95% Confidence Limits");
    EXPECT_EQ(w->MNum->text(), "0");
    clickOption(w->RadioGroup2->button(2));
    w->MNum->setText("7");
  });
  EXPECT_EQ(opened, 2);
}

}  // namespace
