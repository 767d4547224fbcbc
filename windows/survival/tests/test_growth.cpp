// The growth rates window, driven as a user drives it. Expected values by hand (and R):
//   10 to 20 in 5 days: absolute growth 10, relative growth 10/10/5 = 0.2 and 10/15/5 =
//   0.1333, finite rate 2, instantaneous rate ln 2 / 5 = 0.138629, change
//   100 (2^(1/5) - 1) = 14.869835 % a day;
//   the sample file (lake trout, 12.4 g to 57.9 g in 16 weeks): 45.5, 0.229335, 0.080903,
//   4.669355, 0.096314, 10.110454.
// Reference values: tools/oracles/kaplan_meier_likelihood_growth_windows.R.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QTextDocument>

#include "form_growth.h"
#include "menu_entry_runs.h"
#include "rtf_reader.h"
#include "saved_report.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

class GrowthWindow : public WindowFixture<TFormGrowth> {
 protected:
  QStringList results() const {
    QStringList out;
    for (vp::NumberField* f : {w->A1Num, w->A2Num, w->A3Num, w->A4Num, w->A5Num, w->A6Num}) out << f->text();
    return out;
  }
  QStringList units() const {
    return {w->A2Label->text(), w->A3Label->text(), w->A5Label->text(), w->A6Label->text()};
  }
};

const QStringList kTenToTwenty = {"10.0000", "0.2000", "0.1333", "2.0000", "0.1386", "14.8698"};
const QStringList kCleared = QStringList(6, "0.0000");

TEST_F(GrowthWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Growth Rates,  Version 7.4"));
  EXPECT_EQ(focusName(), QStringLiteral("FMTEdit"));
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(units(), QStringList({"per day", "per day", "per day", "% per day"}));
  EXPECT_EQ(w->findChild<QLabel*>("LabelA3")->text(),
            "Relative rate of growth (denominator [ X<sub>1</sub>  + X<sub>2</sub>  ] / 2 )");
  EXPECT_EQ(results(), QStringList(6, "0"));
}

TEST_F(GrowthWindow, TenToTwentyInFiveDays) {
  enter(w->XNum, "10");
  enter(w->YNum, "20");
  enter(w->ITIMENum, "5");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), kTenToTwenty);
  EXPECT_TRUE(report().contains("* Time unit = days"));
  // Another unit changes the labels and clears the results; the numbers stay per unit.
  const char* words[] = {"day", "week", "month", "year"};
  for (int i = 0; i < 4; ++i) {
    clickOption(w->RadioGroup1->button(i));
    EXPECT_EQ(results(), kCleared) << i;
    const QString per = QStringLiteral("per ") + words[i];
    EXPECT_EQ(units(), QStringList({per, per, per, "% " + per})) << i;
    run();
    EXPECT_EQ(results(), kTenToTwenty) << i;
  }
  EXPECT_TRUE(report().contains("* Time unit = years"));
  // Any input change clears the results.
  for (vp::NumberField* f : {w->XNum, w->YNum, w->ITIMENum}) {
    run();
    type(f, "7");
    EXPECT_EQ(results(), kCleared) << f->objectName().toStdString();
  }
}

TEST_F(GrowthWindow, ShrinkingAndUndefinedRatesRunAsEntered) {
  // 20 to 10 in 5 days: -10, -0.1, -0.1333, 0.5, -0.138629, 100 (0.5^(1/5) - 1) = -12.944944.
  enter(w->XNum, "20");
  enter(w->YNum, "10");
  enter(w->ITIMENum, "5");
  run();
  EXPECT_EQ(results(), QStringList({"-10.0000", "-0.1000", "-0.1333", "0.5000", "-0.1386", "-12.9449"}));
}

// No period, or a size of 0 or less: the rates per unit of time, the relative rates and the
// logarithm of the ratio of the sizes cannot be formed; refused, naming the field.
TEST_F(GrowthWindow, APeriodOrASizeThatGivesNoRateIsRefused) {
  struct Case {
    const char *x, *y, *t;
    QString message;
    const char* focus;
  };
  for (const Case& c : {Case{"20", "10", "0", "The time period between measurements must be greater than 0.", "ITIMENum"},
                        Case{"20", "10", "-2", "The time period between measurements must be greater than 0.", "ITIMENum"},
                        Case{"0", "10", "5", "The size at time 1 must be greater than 0.", "XNum"},
                        Case{"20", "-1", "5", "The size at time 2 must be greater than 0.", "YNum"}}) {
    open();
    enter(w->XNum, c.x);
    enter(w->YNum, c.y);
    enter(w->ITIMENum, c.t);
    QFile::remove(reportPath());
    dialogs.asked.clear();
    run();
    EXPECT_EQ(messages(), errors({c.message})) << c.focus;
    EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
    EXPECT_FALSE(reportExists());
  }
}

// Sizes hundreds of orders of magnitude apart: the ratios and the rates from them lie beyond
// any number and show blank with the reason; the others stand. By hand: 1E-308 to 57.9 in
// 16 weeks, absolute growth 57.9, relative growth 2 57.9 / 57.9 / 16 = 0.125; 1 to 1E307 in
// one week, instantaneous rate 307 ln 10 = 706.8936, change 100 (1E307 - 1) %, beyond a double.
TEST_F(GrowthWindow, RatesBeyondAnyNumberShowBlankWithTheReason) {
  const QString reason =
      QStringLiteral("The sizes at time 1 and time 2 are too far apart, so these rates of growth cannot be computed.");
  struct Case {
    const char *x, *y, *t;
    QStringList shown;
  };
  for (const Case& c : {Case{"1e-308", "57.9", "16", {"57.9000", "", "0.1250", "", "", ""}},
                        Case{"1", "1e307", "1", {"1E+307", "1E+307", "2.0000", "1E+307", "706.8936", ""}}}) {
    SCOPED_TRACE(c.x);
    open();
    enter(w->XNum, c.x);
    enter(w->YNum, c.y);
    enter(w->ITIMENum, c.t);
    run();
    EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
    EXPECT_EQ(results(), c.shown);
    EXPECT_EQ(w->ResultNoteLabel->reasons(), reason);
  }
}

TEST_F(GrowthWindow, APeriodBeyond32BitsIsRefused) {
  enter(w->XNum, "10");
  enter(w->YNum, "20");
  enter(w->ITIMENum, "2147483648");
  w->FMTEdit->setFocus();
  QFile::remove(reportPath());
  run();
  // Refused at the run's check of the typed values, naming the field.
  EXPECT_EQ(texts(), QStringList{"Time period between measurements holds 2147483648, more than the largest "
                                 "whole number the program takes (2147483647)."});
  EXPECT_EQ(focusName(), "ITIMENum");
  EXPECT_FALSE(reportExists());
  enter(w->ITIMENum, "2147483647");
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(w->A1Num->text(), "10.0000");
}

TEST_F(GrowthWindow, SavedInputsReopenWithTheSameResults) {
  type(w->FMTEdit, "Perch");
  enter(w->XNum, "10");
  enter(w->YNum, "20.25");
  enter(w->ITIMENum, "5");
  clickOption(w->RadioGroup1->button(2));
  run();
  const QStringList first = results();
  EXPECT_EQ(saveAndReopen("perch.in"), QByteArray("Perch\r\n"
                                                  "5\t...Time period between measurements\r\n"
                                                  "3\t...Time units (1=Days, 2=Weeks, 3=Months, 4=Years)\r\n"
                                                  "10.000\t...Size at time 1\r\n"
                                                  "20.250\t...Size at time 2\r\n"));
  EXPECT_EQ(w->RadioGroup1->code(), 3);
  EXPECT_EQ(w->A6Label->text(), "% per month");
  EXPECT_EQ(w->XNum->text(), "10.000");
  EXPECT_EQ(w->YNum->text(), "20.250");
  EXPECT_EQ(w->ITIMENum->text(), "5");
  run();
  EXPECT_EQ(results(), first);
}

TEST_F(GrowthWindow, TimeUnitsFromAFileAreHeldInTheList) {
  struct Case {
    const char* code;
    int want;
  };
  for (const Case& c : {Case{"0", 1}, Case{"-4", 1}, Case{"5", 4}, Case{"99999999999", 4}, Case{"2", 2}}) {
    open();
    dialogs.asked.clear();
    load(file("g.in", QByteArray("Perch\r\n5\t...t\r\n") + c.code + "\t...u\r\n10.000\t...x\r\n20.000\t...y\r\n"));
    EXPECT_TRUE(texts().isEmpty()) << c.code;
    EXPECT_EQ(w->RadioGroup1->code(), c.want) << c.code;
    run();
    EXPECT_EQ(w->A2Num->text(), "0.2000") << c.code;
  }
}

TEST_F(GrowthWindow, TheSampleFileGivesWhatItsHelpTopicQuotes) {
  load(sample("Growth.in"));
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(units().last(), "% per week");
  run();
  const QStringList want = {"45.5000", "0.2293", "0.0809", "4.6694", "0.0963", "10.1105"};
  EXPECT_EQ(results(), want);
  QTextDocument topic;
  ASSERT_TRUE(vs::loadRtf(topic, vs::testing::readAll(vs::GetHelpFolder() + "Growth_Measurements.rtf")));
  for (const QString& quoted : want) EXPECT_TRUE(topic.toPlainText().contains(quoted)) << quoted.toStdString();
}

// A window opened from either menu entry works on its own: the sample file opens and runs
// in each.
TEST(GrowthMenu, EachEntryOpensAWorkingWindow) {
  expectEachMenuEntryRuns<TFormGrowth>("TFormGrowth", vs::registerSurvivalWindows, "Growth.in", {},
                                       [](TFormGrowth* w) { EXPECT_EQ(w->A6Num->text(), "10.1105"); });
}

TEST_F(GrowthWindow, SaveOutputAndPrintGiveTheReport) {
  load(sample("Growth.in"));
  run();
  ASSERT_TRUE(reportExists());
  expectReportSavedAndPrinted(w, dialogs, profile.folder("out"), reportPath());
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

}  // namespace
