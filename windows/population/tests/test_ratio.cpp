// The change-in-ratio window, driven as a user drives it. Kelker's estimate by hand
// (worked in R): x-type 40 and 20, y-type 60 and 70 in the samples at times 1 and 2,
// 500 x-type and 100 y-type removed: P1 = 0.4, P2 = 2/9, N = (RX - P2 R) / (P2 - P1)
// = 2062.5, x-type 825, time 2 2062.5 - 600 = 1462.5; samples below 500, so limits from
// the variance of 1/N (Eq. 3.5) with the deviate as a 32-bit real: 95 % 1257.92603164
// to 5722.86452489, 90 % 1342.06560777 to 4452.81743713, 99 % 1120.54524331 to
// 12940.9164405, the time-2 limits at the same distances. Samples of 550 at both times
// take the large-sample limits (Eq. 3.2): x 300, 150, y 250, 400, changes -800, -50:
// N 2083.33, limits 1723.63 and 2443.03, time 2 1233.33 (873.63 to 1593.03).
// Reference values: tools/oracles/population_engines.R.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>

#include "form_ratio.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// Strings move through the helpers in one fixed order, X1, Y1, X2, Y2, RX, RY, so a list given to
// enterCounts can be compared directly with what inputs() returns.
class RatioWindow : public WindowFixture<TFormRatio> {
 protected:
  // The list must hold at least six entries, since the loop indexes it without checking its
  // length. Both counts of time 1 come before those of time 2, so the order goes by time and not
  // by animal type.
  void enterCounts(const QStringList& six) {  // X1, Y1, X2, Y2, RX, RY
    vp::NumberField* fields[] = {w->X1Num, w->Y1Num, w->X2Num, w->Y2Num, w->RXNum, w->RYNum};
    for (int i = 0; i < 6; ++i) type(fields[i], six[i]);
  }
  // Reads the shown text, so comparisons are made at the two decimals displayed. The order is the
  // estimate at time 1, its lower and upper limits, the x-type animals at time 1, the estimate at
  // time 2, then its lower and upper limits.
  QStringList results() const {
    QStringList out;
    for (auto* f : {w->XNNum, w->XLLNum, w->UCLNum, w->XNXNum, w->XN2Num, w->XLL2Num, w->UCL2Num}) out << f->text();
    return out;
  }
  QStringList inputs() const {
    QStringList out;
    for (auto* f : {w->X1Num, w->Y1Num, w->X2Num, w->Y2Num, w->RXNum, w->RYNum}) out << f->text();
    return out;
  }
  // Removals are entered as negative net changes: 500 x-type and 100 y-type animals taken become
  // -500 and -100, a total change of -600. The strings are also written as the boxes show them,
  // because a later test compares inputs() with this list.
  const QStringList kHarvest = {"40", "60", "20", "70", "-500", "-100"};
};

TEST_F(RatioWindow, ShowsItsDefaultsInAGridUnderTheTimes) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Change-in-Ratio Estimators for Exploited Populations,  Version 7.4"));
  EXPECT_EQ(inputs(), QStringList(6, "0"));
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral(" Confidence Limits "));
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  // The level code is one more than the button's index: button 1 is code 2, 95 %.
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->LabelCL1->text(), QStringLiteral("95% Confidence Limits"));
  EXPECT_EQ(w->LabelCL2->text(), QStringLiteral("95% Confidence Limits for Time 2"));
  auto* net = w->findChild<QLabel*>("LabelNet");
  ASSERT_TRUE(net);
  EXPECT_EQ(net->text(), QStringLiteral("Net Change"));
  EXPECT_EQ(net->toolTip(), QStringLiteral("May be a negative or positive number"));
  // Time 1, Time 2 and Net Change are columns; X-type and Y-type rows.
  auto* time1 = w->findChild<QLabel*>("LabelTime1");
  auto* time2 = w->findChild<QLabel*>("LabelTime2");
  // findChild gives null when no label has that object name, so the test must stop here before the
  // geometry is read through the pointers.
  ASSERT_TRUE(time1 && time2);
  EXPECT_LT(time1->geometry().center().x(), time2->geometry().center().x());
  EXPECT_LT(time2->geometry().center().x(), net->geometry().center().x());
  EXPECT_EQ(w->X1Num->x(), w->Y1Num->x());
  EXPECT_EQ(w->RXNum->x(), w->RYNum->x());
  EXPECT_EQ(w->X1Num->y(), w->RXNum->y());
  EXPECT_LT(w->X1Num->y(), w->Y1Num->y());
  EXPECT_LT(time1->y(), w->X1Num->y());
  // Centres are compared because the label and the box may differ in width; a difference of one
  // pixel is allowed for rounding.
  EXPECT_LT(qAbs(time1->geometry().center().x() - w->X1Num->geometry().center().x()), 2);
}

// One set of counts is run at three levels. The estimates stay the same while the limits widen
// from 90 to 99 %, and the time-2 limits are the time-1 limits plus the net change: at 95 %,
// 1257.93 - 600 = 657.93 and 5722.86 - 600 = 5122.86.
TEST_F(RatioWindow, KelkerEstimateWithARemovalAtEachLevel) {
  enterCounts(kHarvest);
  struct Case {
    int item;
    QStringList expected;
    const char *label1, *label2;
  };
  // The 99 % case has to stay last, because the report checks after the loop look for its heading.
  const Case cases[] = {
      {1, {"2062.50", "1257.93", "5722.86", "825.00", "1462.50", "657.93", "5122.86"}, "95% Confidence Limits",
       "95% Confidence Limits for Time 2"},
      {0, {"2062.50", "1342.07", "4452.82", "825.00", "1462.50", "742.07", "3852.82"}, "90% Confidence Limits",
       "90% Confidence Limits for Time 2"},
      {2, {"2062.50", "1120.55", "12940.92", "825.00", "1462.50", "520.55", "12340.92"}, "99% Confidence Limits",
       "99% Confidence Limits for Time 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    clickOption(w->RadioGroup1->button(c.item));
    EXPECT_EQ(w->LabelCL1->text(), QString::fromLatin1(c.label1));
    EXPECT_EQ(w->LabelCL2->text(), QString::fromLatin1(c.label2));
    run();
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
  }
  // The change is padded to eight characters, so "-500." is preceded by three extra spaces.
  EXPECT_TRUE(report().contains(QStringLiteral("    Change in Number of X-type animals from time 1 to time 2 = ") +
                                QStringLiteral("-500.").rightJustified(8) + QStringLiteral("\r\n")));
  EXPECT_TRUE(report().contains(QStringLiteral("         99 % Small Sample Confidence Limits (from Eq. 3.5)\r\n")));
}

// Both samples total 550 (300 + 250 and 150 + 400), which selects the other formula. Its limits
// lie evenly about the estimate, 359.70 to either side of 2083.33, unlike the lopsided
// small-sample ones.
TEST_F(RatioWindow, LargeSamplesTakeTheLargeSampleLimits) {
  enterCounts({"300", "250", "150", "400", "-800", "-50"});
  run();
  EXPECT_EQ(results(), (QStringList{"2083.33", "1723.63", "2443.03", "1136.36", "1233.33", "873.63", "1593.03"}));
  EXPECT_TRUE(report().contains(QStringLiteral("Large Sample Confidence Limits: (from Eq. 3.2)")));
}

TEST_F(RatioWindow, ConfidenceLevelClearsOnlyTheLimitsAndInputsClearEverything) {
  enterCounts(kHarvest);
  run();
  clickOption(w->RadioGroup1->button(2));
  EXPECT_EQ(results(), (QStringList{"2062.50", "0.00", "0.00", "825.00", "1462.50", "0.00", "0.00"}));
  // Each pass needs a fresh run, since the edit in the pass before has emptied the results. The
  // assertion on 2062.50 also shows that the previous box got its number back.
  for (vp::NumberField* f : {w->X1Num, w->Y1Num, w->X2Num, w->Y2Num, w->RXNum, w->RYNum}) {
    run();
    ASSERT_EQ(w->XNNum->text(), "2062.50");
    // The cursor goes to the end so that the space, and the Backspace that removes it, leave the
    // digits alone. The results must clear on the space itself, although the number has not
    // changed.
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_Space);
    EXPECT_EQ(results(), QStringList(7, "0.00")) << f->objectName().toStdString();
    QTest::keyClick(f, Qt::Key_Backspace);
  }
}

// The six counts (X1, Y1, X2, Y2, RX, RY) typed (not left), then the title.
Refusal refused(const char* name, const QStringList& six, const QString& expected, const char* focus) {
  const char* fields[] = {"X1Num", "Y1Num", "X2Num", "Y2Num", "RXNum", "RYNum"};
  std::vector<Edit> edits;
  for (int i = 0; i < 6; ++i) edits.push_back(keyed(fields[i], six[i]));
  // With the title edited last, no case finishes its typing in the count box where it expects the
  // focus to be after the refusal.
  edits.push_back(keyed("FMTEdit", "title"));
  return {name, {}, nullptr, edits, expected, focus};
}

// The last two cases fix the order of the checks as X1, Y1, X2, Y2: with Y1 and Y2 both negative,
// only Y1 is reported. The value -0.5 shows that a fraction below zero is refused too.
const Refusal kRefused[] = {
    refused("x1_negative", {"-1", "60", "20", "70", "0", "0"},
            "You cannot enter a negative number for X-type in Time 1.", "X1Num"),
    refused("y1_negative", {"40", "-1", "20", "70", "0", "0"},
            "You cannot enter a negative number for Y-type in Time 1.", "Y1Num"),
    refused("x2_negative", {"40", "60", "-0.5", "70", "0", "0"},
            "You cannot enter a negative number for X-type in Time 2.", "X2Num"),
    refused("y2_negative", {"40", "60", "20", "-7", "0", "0"},
            "You cannot enter a negative number for Y-type in Time 2.", "Y2Num"),
    // In order: the first one only.
    refused("all_negative", {"-1", "-1", "-1", "-1", "0", "0"},
            "You cannot enter a negative number for X-type in Time 1.", "X1Num"),
    refused("y_both_negative", {"40", "-1", "20", "-1", "0", "0"},
            "You cannot enter a negative number for Y-type in Time 1.", "Y1Num"),
};

// A separate class adds the parameter, so the plain RatioWindow tests can go on using TEST_F
// without one.
class RatioRefused : public RatioWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RatioRefused, NamesTheFirstNegativeCountAndDoesNotRun) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, RatioRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(RatioWindow, ZeroCountsAndChangesOfEitherSignAreAccepted) {
  enterCounts({"0", "60", "20", "70", "300", "-100"});
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // P1 = 0: N = (300 - (2/9) 200) / (2/9) = 1150, no x-type animals at time 1.
  EXPECT_EQ(w->XNNum->text(), "1150.00");
  EXPECT_EQ(w->XNXNum->text(), "0.00");
  // The net change is 300 - 100 = 200, so time 2 has 1150 + 200 = 1350 animals.
  EXPECT_EQ(w->XN2Num->text(), "1350.00");
}

TEST_F(RatioWindow, SavedFileKeepsWholeCountsAsIntegersAndDecimalsInFull) {
  type(w->FMTEdit, "Pheasants");
  enterCounts({"40", "60.0", "20", "70.25", "-500", "-100"});
  clickOption(w->RadioGroup1->button(0));
  run();
  const QStringList before = results();
  // "60.0" is written as 60 while 70.25 keeps its decimals, and button 0 is stored as code 1 on
  // the last line.
  EXPECT_EQ(saveAndReopen("ratio.in"),
            QByteArray("Pheasants\r\n"
                       "40\t...Number of X-type animals at Time 1\r\n"
                       "60\t...Number of Y-type animals at Time 1\r\n"
                       "20\t...Number of X-type animals at Time 2\r\n"
                       "70.25\t...Number of Y-type animals at Time 2\r\n"
                       "-500\t...Net change in No. of X-type between Time 1 and Time 2\r\n"
                       "-100\t...Net change in No. of Y-type between Time 1 and Time 2\r\n"
                       "1\t...% Confidence Limits: 1=90  2=95  3=99\r\n"));
  EXPECT_EQ(inputs(), (QStringList{"40", "60", "20", "70.25", "-500", "-100"}));
  EXPECT_EQ(w->LCL, 1);
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_EQ(w->LabelCL1->text(), QStringLiteral("90% Confidence Limits"));
  EXPECT_EQ(w->LabelCL2->text(), QStringLiteral("90% Confidence Limits for Time 2"));
  // Reading a file zeroes the results, so a second run is needed before they can be compared with
  // those from before the save.
  run();
  EXPECT_EQ(results(), before);
}

TEST_F(RatioWindow, ReaderSetsTheLabelsFromTheCodeAndClearsTheResults) {
  enterCounts(kHarvest);
  run();
  // Without results on show here, the later check for zeros would pass even if loading cleared
  // nothing.
  ASSERT_NE(w->XNNum->text(), "0.00");
  // The values stand alone, without the descriptions a saved file carries, and "40.0" and "-500.0"
  // must come back as 40 and -500 to match kHarvest. Code 3 differs from the default of 2, so the
  // labels have to change.
  load(dataFile("r.in", "R\r\n40.0\r\n60\r\n20\r\n70\r\n-500.0\r\n-100\r\n3\r\n"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->LabelCL1->text(), QStringLiteral("99% Confidence Limits"));
  EXPECT_EQ(w->LabelCL2->text(), QStringLiteral("99% Confidence Limits for Time 2"));
  EXPECT_EQ(results(), QStringList(7, "0.00"));
  EXPECT_EQ(inputs(), kHarvest);

  // The first six numbers are valid counts and changes; only the seventh, the level code 7, is out
  // of range.
  load(dataFile("bad.in", "Bad\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("The confidence code must be 1, 2 or 3.")});
  // The level is still the 3 set by the file loaded before, not the rejected 7.
  EXPECT_EQ(w->LCL, 3);
}

TEST_F(RatioWindow, SampleFileLoadsAndRuns) {
  // Ratio.in: cocks (x) 180 and 52, hens (y) 260 and 241 seen before and after a hunt
  // that took 1450 cocks and 120 hens: N = 5057.347622, x-type 2068.914936, time 2
  // 3487.347622; small-sample 95 % limits 4087.43812805 to 6630.76363547 (R).
  load(sample("Ratio.in"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  run();
  // The samples total 440 and 293, both below 500, hence the small-sample limits. The net change
  // of -1570 shifts them to time 2: 4087.44 - 1570 = 2517.44 and 6630.76 - 1570 = 5060.76.
  EXPECT_EQ(results(), (QStringList{"5057.35", "4087.44", "6630.76", "2068.91", "3487.35", "2517.44", "5060.76"}));
}

}  // namespace
