// The repeatability window, driven as a user drives it. Expected values from R
// (tools/oracles/survival_windows.R): the mean squares of anova(lm(y ~ group)), the
// effective group size n0 = (N - sum n_i^2 / N) / (k - 1), the among-items component
// (MSA - MSW) / n0, the repeatability SA / (SA + SE) and its limits
// (F0/F - 1) / (F0/F + n0 - 1) with F0 = MSA / MSW and F the qf() percentiles.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "form_repeat.h"
#include "saved_report.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kRange = QStringLiteral("Number of groups must be between 2 and 50.");
const QString kClick = QStringLiteral("You must enter the Number of Groups (2-50) before entering data.");
const QString kTooFew = QStringLiteral("You must have at least 2 measurements for each group.");
const QString kNegative = QStringLiteral("Measurements must be positive values.");
const QString kTooMany = QStringLiteral("The total number of measurements cannot be more than 10000.");

using Groups = std::vector<std::vector<const char*>>;
const Groups kFour = {{"10", "12"}, {"15", "14", "16"}, {"9", "8"}, {"11", "13", "12"}};

class RepeatWindow : public WindowTest<TFormRepeat> {
 protected:
  void fill(const Groups& groups) {
    enterSize(w->NNum, QString::number(groups.size()));
    for (int g = 1; g <= static_cast<int>(groups.size()); ++g)
      typeCell(w->AdvStringGrid1, 1, g, QString::number(groups[g - 1].size()));
    int row = 1;
    for (const auto& group : groups)
      for (const char* v : group) typeCell(w->AdvStringGrid2, 1, row++, QString::fromLatin1(v));
  }
  QStringList resultTexts() const {
    QStringList out;
    for (vp::NumberField* f : {w->XTOTNum, w->SANum, w->SENum, w->RNum, w->XLLNum, w->XULNum}) out << f->text();
    return out;
  }
  bool resultsAreZero() const {
    for (vp::NumberField* f : {w->XTOTNum, w->SANum, w->SENum, w->RNum, w->XLLNum, w->XULNum})
      if (f->value() != 0) return false;
    return !w->WarningLabel->isVisible();
  }
  // The group column of the measurement table, rows shown.
  QStringList groupColumn() const {
    QStringList out;
    for (int r = 1; r <= w->AdvStringGrid2->dataRows(); ++r) out << w->AdvStringGrid2->cells(0, r);
    return out;
  }
};

TEST_F(RepeatWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Repeatability of Measurements,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral(" Confidence Limits "));
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  EXPECT_EQ(w->LabelCL1->text(), QStringLiteral("95% Confidence Limits"));
  EXPECT_EQ(w->findChild<QLabel*>("LabelFirst")->text(), QStringLiteral("Enter these data first!"));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Group"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Sample\rSize"));
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 0), QStringLiteral("Group"));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), QStringLiteral("Data\rMeasurement"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 50);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 50), "50");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 50), "0");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 10000);
  for (int r : {1, 10000}) {
    EXPECT_EQ(w->AdvStringGrid2->cells(0, r), "0");
    EXPECT_EQ(w->AdvStringGrid2->cells(1, r), "0");
  }
  EXPECT_FALSE(w->WarningLabel->isVisible());
  EXPECT_EQ(w->WarningLabel->text(),
            QStringLiteral("The Variance Component Among Items is negative so Repeatability cannot be estimated."));
}

TEST_F(RepeatWindow, RunGivesTheComponentsTheRepeatabilityAndItsLimits) {
  type(w->FMTEdit, QStringLiteral("Tarsus lengths"));
  fill(kFour);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(resultTexts(), (QStringList{"10", "6.79054", "1.08333", "0.8624", "0.3773", "0.9899"}));
  EXPECT_FALSE(w->WarningLabel->isVisible());
  EXPECT_TRUE(report().contains(QStringLiteral("** Tarsus lengths")));
  EXPECT_TRUE(report().contains(QStringLiteral("* REPEATABILITY =   0.8624      (Eq. 15.26)")));
}

// Each level relabels the limits and clears only them; the run gives that level's.
TEST_F(RepeatWindow, ConfidenceLevelRelabelsAndClearsOnlyTheLimits) {
  fill(kFour);
  struct Level {
    int item;
    const char* label;
    const char *lower, *upper;
  };
  const Level levels[] = {{0, "90% Confidence Limits", "0.4994", "0.9834"},
                          {2, "99% Confidence Limits", "0.1001", "0.9967"},
                          {1, "95% Confidence Limits", "0.3773", "0.9899"}};
  for (const Level& l : levels) {
    run();
    clickOption(w->RadioGroup1->button(l.item));
    EXPECT_EQ(w->LCL, l.item + 1);
    EXPECT_EQ(w->LabelCL1->text(), QString::fromLatin1(l.label));
    EXPECT_EQ(w->XLLNum->value(), 0);
    EXPECT_EQ(w->XULNum->value(), 0);
    EXPECT_EQ(w->RNum->text(), "0.8624");
    run();
    EXPECT_EQ(w->XLLNum->text(), l.lower) << l.label;
    EXPECT_EQ(w->XULNum->text(), l.upper) << l.label;
  }
}

// Groups whose means are all equal: the component among items is estimated at -0.66667
// (by hand: among 0 / 2, within 4 / 3, (0 - 4/3) / 2), which is no variance: it shows blank,
// the warning shows, and the repeatability and limits are blank with the reason. A
// measurement beyond a 32-bit real makes the components undefined, which is no estimate
// either.
TEST_F(RepeatWindow, NoComponentAmongItemsShowsTheWarning) {
  fill({{"1", "3"}, {"2", "2"}, {"3", "1"}});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_TRUE(w->WarningLabel->isVisible());
  EXPECT_EQ(w->SANum->text(), "");  // estimated at -0.66667
  EXPECT_EQ(w->SENum->text(), "1.33333");
  for (vp::NumberField* f : {w->RNum, w->XLLNum, w->XULNum}) EXPECT_EQ(f->text(), "") << f->objectName().toStdString();
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("The variance component among items is estimated below 0 (the items differ less than the "
                           "measurements within them): it is left blank, and the repeatability and its limits cannot "
                           "be estimated."));
  EXPECT_TRUE(report().contains(QStringLiteral("REPEATABILITY ESTIMATION IMPOSSIBLE.")));
  // A component of exactly 0 is no estimate either: groups (9, 11), (10, 12), (11, 13)
  // have both mean squares 2 (by hand: among 4 / 2, within 6 / 3).
  open();
  fill({{"9", "11"}, {"10", "12"}, {"11", "13"}});
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_TRUE(w->WarningLabel->isVisible());
  EXPECT_EQ(w->SANum->text(), "0.00000");
  EXPECT_EQ(w->SENum->text(), "2.00000");
  for (vp::NumberField* f : {w->RNum, w->XLLNum, w->XULNum}) EXPECT_EQ(f->text(), "") << f->objectName().toStdString();
  EXPECT_EQ(w->ResultNoteLabel->reasons(), QStringLiteral("There is no variance component among items, so the "
                                                          "repeatability and its limits cannot be estimated."));
  EXPECT_TRUE(report().contains(QStringLiteral("REPEATABILITY ESTIMATION IMPOSSIBLE.")));
  // Any change hides it again.
  clickCell(w->AdvStringGrid2, 1, 1);
  EXPECT_TRUE(resultsAreZero());

  // A value beyond the engine's 32-bit reals is refused where it is typed: it never
  // reaches the engine to come back as NaN components.
  const QString kept = w->AdvStringGrid2->cells(1, 1);
  dialogs.asked.clear();
  typeCell(w->AdvStringGrid2, 1, 1, "1e39");
  EXPECT_EQ(texts(), QStringList{"Group 1, Data Measurement holds 1e39. This value is too large."});
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), kept);
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_NE(w->SANum->text(), "NaN");
  EXPECT_EQ(w->SANum->text(), "0.00000");
}

// The group column follows the sizes of the first N groups on every change of the group
// table, typed or pasted, and on a new N; the table shows as many rows as the sizes add
// up to (all 10000 while they add up to 2 or less, never more).
TEST_F(RepeatWindow, GroupColumnFollowsTheGroupTable) {
  enterSize(w->NNum, "3");
  typeCell(w->AdvStringGrid1, 1, 1, "2");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 10000);
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 1), "1");
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 2), "1");
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 3), "0");
  typeCell(w->AdvStringGrid1, 1, 2, "3");
  EXPECT_EQ(groupColumn(), (QStringList{"1", "1", "2", "2", "2"}));
  paste(w->AdvStringGrid1, 1, 1, "3\r\n2\r\n4");
  EXPECT_EQ(groupColumn(), (QStringList{"1", "1", "1", "2", "2", "3", "3", "3", "3"}));
  enter(w->NNum, "4");
  typeCell(w->AdvStringGrid1, 1, 4, "2");
  EXPECT_EQ(groupColumn(), (QStringList{"1", "1", "1", "2", "2", "3", "3", "3", "3", "4", "4"}));
  // A group beyond N is not taken.
  enter(w->NNum, "3");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 9);
  enter(w->NNum, "2");
  EXPECT_EQ(groupColumn(), (QStringList{"1", "1", "1", "2", "2"}));
  // Sizes beyond the engine's 10000 values: the table stops at its 10000 rows.
  paste(w->AdvStringGrid1, 1, 1, "9000\r\n2000000000");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 10000);
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 9000), "1");
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 9001), "2");
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 10000), "2");
  // A size that is no number takes no rows.
  paste(w->AdvStringGrid1, 1, 1, "abc\r\n3");
  EXPECT_EQ(groupColumn(), (QStringList{"2", "2", "2"}));
}

TEST_F(RepeatWindow, TypedValuesAreCheckedBeforeTheyAreStored) {
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(texts(), QStringList{kClick});
  clickCell(w->AdvStringGrid2, 1, 1);  // the measurement table asks for nothing
  EXPECT_EQ(texts(), QStringList{kClick});
  dialogs.asked.clear();
  enterSize(w->NNum, "2");
  typeCell(w->AdvStringGrid1, 1, 1, "1");
  typeCell(w->AdvStringGrid1, 1, 2, "3");
  typeCell(w->AdvStringGrid1, 1, 2, "0");
  typeCell(w->AdvStringGrid2, 1, 1, "-0.5");
  EXPECT_EQ(texts(), (QStringList{kTooFew, kTooFew, kNegative}));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "3");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), "0");
  dialogs.asked.clear();
  enter(w->NNum, "51");
  EXPECT_EQ(texts(), QStringList{kRange});
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 50);
}

// The checks in order with their messages: the number of groups (focus to it), a size
// below 2 among groups 1..N only (0 included), their total, then a negative measurement.
// Values the typed checks refuse reach the tables by pasting.
TEST_F(RepeatWindow, ChecksInOrder) {
  struct Case {
    const char* name;
    const char* groups;
    const char* sizes;   // pasted from group 1
    const char* values;  // pasted from row 1
    QString message;
    QString focus;
  };
  const Case cases[] = {
      {"groups_below_range", "1", "1", "-1", kRange, "NNum"},
      {"groups_above_range", "51", "1", "-1", kRange, "NNum"},
      {"size_of_1", "3", "2\r\n1\r\n2", "-1", kTooFew, "RunBitBtn1"},
      {"size_of_0", "3", "2\r\n2\r\n0", "-1", kTooFew, "RunBitBtn1"},
      {"sizes_over_10000", "3", "5000\r\n5000\r\n2", "-1", kTooMany, "RunBitBtn1"},
      {"negative_measurement", "2", "2\r\n2", "1\r\n2\r\n3\r\n-0.25", kNegative, "RunBitBtn1"},
  };
  for (const Case& c : cases) {
    open();
    paste(w->AdvStringGrid1, 1, 1, QString::fromLatin1(c.sizes));
    paste(w->AdvStringGrid2, 1, 1, QString::fromLatin1(c.values));
    w->NNum->setText(QString::fromLatin1(c.groups));  // as a file sets it: no message on leaving
    dialogs.asked.clear();
    run();
    EXPECT_EQ(texts(), QStringList{c.message}) << c.name;
    EXPECT_EQ(focusName(), c.focus) << c.name;
    EXPECT_FALSE(reportExists()) << c.name;
  }
}

// Sizes below 2 beyond the first N groups are not checked.
TEST_F(RepeatWindow, SizesBeyondTheGroupsUsedAreNotChecked) {
  paste(w->AdvStringGrid1, 1, 3, "1");
  fill({{"1", "2"}, {"4", "6"}});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XTOTNum->text(), "4");
}

TEST_F(RepeatWindow, SaveInputDataThenOpenGivesTheSameInputsAndResults) {
  type(w->FMTEdit, QStringLiteral("Tarsus lengths"));
  fill(kFour);
  clickOption(w->RadioGroup1->button(2));
  run();
  const QStringList before = resultTexts();
  EXPECT_EQ(saveAndReopen("tarsus.in"),
            QByteArray("Tarsus lengths\r\n4\t...Number of groups\r\n"
                       "1\t2\t...Number of measurements for each group\r\n2\t3\r\n3\t2\r\n4\t3\r\n"
                       "3\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
                       "1\t10\t...Group #, Measurement data for each group\r\n1\t12\r\n2\t15\r\n2\t14\r\n2\t16\r\n"
                       "3\t9\r\n3\t8\r\n4\t11\r\n4\t13\r\n4\t12\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Tarsus lengths"));
  EXPECT_EQ(w->NNum->text(), "4");
  EXPECT_TRUE(w->RadioGroup1->button(2)->isChecked());
  EXPECT_EQ(w->LabelCL1->text(), QStringLiteral("99% Confidence Limits"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 4);
  EXPECT_EQ(groupColumn(), (QStringList{"1", "1", "2", "2", "2", "3", "3", "4", "4", "4"}));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 3), "15.000");  // read with 3 decimals
  run();
  EXPECT_EQ(resultTexts(), before);
  EXPECT_EQ(resultTexts()[4], "0.1001");
}

// A load starts from empty tables: nothing of the data before it stays.
TEST_F(RepeatWindow, ALoadResetsBothTables) {
  fill({{"1", "2", "3", "4", "5"}, {"6", "7"}});
  load(file("small.in", "Small\r\n2\t...n\r\n1\t2\r\n2\t2\r\n2\t...code\r\n1\t4\r\n1\t5\r\n2\t6\r\n2\t9\r\n"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(groupColumn(), (QStringList{"1", "1", "2", "2"}));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 5), "0");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 6), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "0");
}

// The sample file gives what the help topic quotes.
TEST_F(RepeatWindow, SampleFileGivesTheHelpTopicsExample) {
  load(sample("Repeat.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "8");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 22);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // R: 22 measurements, SA 4.81280, SE 0.13280, R 0.9731, limits 0.9128 to 0.9941. With
  // measurements near 70 the components keep their last digits only when the sums of
  // squares are formed about the means (in 32 bits, one pass, SA showed 4.81250).
  EXPECT_EQ(w->XTOTNum->text(), "22");
  EXPECT_EQ(w->SANum->text(), "4.81280");
  EXPECT_EQ(w->SENum->text(), "0.13280");
  EXPECT_EQ(w->RNum->text(), "0.9731");
  EXPECT_EQ(w->XLLNum->text(), "0.9128");
  EXPECT_EQ(w->XULNum->text(), "0.9941");
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Repeatability.rtf"));
  for (const QString& v : resultTexts()) EXPECT_TRUE(help.contains(v.toLatin1())) << v.toStdString();

  expectReportSavedAndPrinted(w, dialogs, profile.folder(QStringLiteral("out")), reportPath());
}

// The help names the tables and results as the window heads them, each name a word of its
// own.
TEST(RepeatHelp, NamesTheTablesAndResultsWithTheirWordsApart) {
  const QString help = helpTopicText(QStringLiteral("Repeatability"));
  for (const char* named : {"Sample Size (left table): ", "Data Measurement (right table): ",
                            "Repeatability and its Confidence Limits: "})
    EXPECT_TRUE(help.contains(QString::fromLatin1(named))) << named;
}

TEST(RepeatMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormRepeat>("TFormRepeat", vs::registerSurvivalWindows,
                                       [](TFormRepeat* w) {
                                         EXPECT_EQ(w->AdvStringGrid2->dataRows(), 10000);
                                         type(w->NNum, "3");
                                       }),
            2);
}

}  // namespace
