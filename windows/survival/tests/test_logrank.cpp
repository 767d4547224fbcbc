// The log-rank window, driven as a user drives it. Expected values: the issue's four
// periods from R's survdiff (one death per period, where the simple binomial variance the
// engine uses equals survdiff's); the others by hand with that variance (R arithmetic in
// tools/oracles/survival_windows.R): expected deaths of group 1 = sum of deaths x r1 / r,
// variance = sum of r1 r2 deaths / r^2.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "form_logrank.h"
#include "saved_report.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kRange = QStringLiteral("Number of time periods must be between 2 and 1000.");
const QString kClick = QStringLiteral("You must enter the Number of Time Periods (2-1000) before entering data.");
const QString kNegativeTyped = QStringLiteral("Values cannot be negative.");
const QString kMoreDeathsTyped = QStringLiteral("The number of DEATHS cannot be greater than the number at RISK");
const QString kAccept = QStringLiteral("ACCEPT null hypothesis of equal survival in the two groups at 5% level.");
const QString kReject = QStringLiteral("REJECT null hypothesis of equal survival in the two groups at 5% level.");

// One period: at risk and deaths of group 1, then of group 2.
struct Period {
  int r1, d1, r2, d2;
};
const std::vector<Period> kSurvdiff = {{10, 1, 10, 0}, {9, 0, 10, 1}, {9, 1, 9, 0}, {8, 1, 9, 0}};

class LogRankWindow : public WindowTest<TFormLogRank> {
 protected:
  void fill(const std::vector<Period>& periods) {
    enterSize(w->NDAYSNum, QString::number(periods.size()));
    for (int r = 1; r <= static_cast<int>(periods.size()); ++r) {
      const Period& p = periods[r - 1];
      typeCell(w->AdvStringGrid1, 1, r, QString::number(p.r1));
      typeCell(w->AdvStringGrid1, 2, r, QString::number(p.d1));
      typeCell(w->AdvStringGrid2, 1, r, QString::number(p.r2));
      typeCell(w->AdvStringGrid2, 2, r, QString::number(p.d2));
    }
  }
  // The decision texts shown, in order.
  QStringList decision() const {
    QStringList out;
    for (QLabel* l : {w->KP0_StaticText, w->KP1_StaticText, w->KGR_StaticText})
      if (l->isVisible()) out << l->text();
    return out;
  }
};

TEST_F(LogRankWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Log Rank Test,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  for (vw::DataTable* t : {w->AdvStringGrid1, w->AdvStringGrid2}) {
    EXPECT_EQ(t->cells(0, 0), QStringLiteral("Time Period"));
    EXPECT_EQ(t->cells(1, 0), QStringLiteral("Number at Risk"));
    EXPECT_EQ(t->cells(2, 0), QStringLiteral("Number of Deaths"));
    EXPECT_EQ(t->dataRows(), 1000);
    EXPECT_EQ(t->cells(0, 1000), "1000");
    EXPECT_EQ(t->cells(1, 1000), "0");
    EXPECT_EQ(t->cells(2, 1), "0");
  }
  EXPECT_EQ(w->findChild<QLabel*>("LabelGroup1")->text(), QStringLiteral("Group 1"));
  EXPECT_EQ(w->findChild<QLabel*>("LabelGroup2")->text(), QStringLiteral("Group 2"));
  EXPECT_EQ(w->KGR_StaticText->text(), QStringLiteral("GROUP # has a higher survival rate than GROUP #"));
  EXPECT_TRUE(decision().isEmpty());
  EXPECT_EQ(w->CHINum->value(), 0);
}

struct DecisionCase {
  const char* name;
  std::vector<Period> periods;
  const char* chi;
  QStringList shown;
};

const DecisionCase kDecisions[] = {
    {"survdiff_accept", kSurvdiff, "1.12", {kAccept}},
    // Expected deaths of group 1: 2 + 75/26 + 2 = 6.884615 against 1 observed; variance
    // 1 + 825/676 + 2/3 = 2.887081; (5.884615)^2 / 2.887081 = 11.99.
    {"group_1_survives_better",
     {{15, 0, 15, 4}, {15, 1, 11, 4}, {14, 0, 7, 3}},
     "11.99",
     {kReject, "GROUP 1 has a higher survival rate than GROUP 2."}},
    // The same periods with the groups exchanged.
    {"group_2_survives_better",
     {{15, 4, 15, 0}, {11, 4, 15, 1}, {7, 3, 14, 0}},
     "11.99",
     {kReject, "GROUP 2 has a higher survival rate than GROUP 1."}},
    // No deaths: the statistic is undefined and decides nothing.
    {"no_deaths", {{10, 0, 12, 0}, {10, 0, 12, 0}}, "", {}},  // blank, with the reason (below)
};

TEST_F(LogRankWindow, RunShowsTheChiSquaredAndItsDecision) {
  for (const DecisionCase& c : kDecisions) {
    open();
    fill(c.periods);
    run();
    EXPECT_TRUE(texts().isEmpty()) << c.name << ": " << texts().join("|").toStdString();
    EXPECT_EQ(w->CHINum->text(), QString::fromLatin1(c.chi)) << c.name;
    EXPECT_EQ(decision(), c.shown) << c.name;
    // A change of input hides the decision again.
    enter(w->NDAYSNum, QString::number(c.periods.size()));
    EXPECT_TRUE(decision().isEmpty()) << c.name;
    EXPECT_EQ(w->CHINum->text(), "0.00") << c.name;
  }
}

TEST_F(LogRankWindow, ClicksAndTypedValues) {
  // Only the group 1 table asks for the number of periods first; both clear the results.
  clickCell(w->AdvStringGrid2, 1, 1);
  EXPECT_TRUE(texts().isEmpty());
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(texts(), QStringList{kClick});
  dialogs.asked.clear();
  fill(kSurvdiff);
  run();
  ASSERT_FALSE(decision().isEmpty());
  clickCell(w->AdvStringGrid2, 2, 3);
  EXPECT_TRUE(decision().isEmpty());
  EXPECT_EQ(w->CHINum->value(), 0);

  for (vw::DataTable* t : {w->AdvStringGrid1, w->AdvStringGrid2}) {
    typeCell(t, 1, 2, "-4");  // no negative numbers
    typeCell(t, 2, 2, "11");  // no more deaths than at risk
    typeCell(t, 2, 2, "1.5");
  }
  const QString notWhole = QStringLiteral("Time Period 2, Number of Deaths must be a whole number ('1.5' is not).");
  EXPECT_EQ(texts(), (QStringList{kNegativeTyped, kMoreDeathsTyped, notWhole, kNegativeTyped, kMoreDeathsTyped,
                                  notWhole}));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "9");
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 2), "1");
  dialogs.asked.clear();
  enter(w->NDAYSNum, "1");
  EXPECT_EQ(texts(), QStringList{kRange});
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 1000);
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 1000);
}

// The checks in order, each with its message; only the first moves the focus. Values the
// typed checks refuse reach the tables by pasting (period 1 of the base data is pasted
// over with `block1` in group 1 and `block2` in group 2 from row 1).
TEST_F(LogRankWindow, ChecksInOrderWithTheirFocus) {
  struct Case {
    const char* name;
    const char* periods;
    const char* block1;
    const char* block2;
    QString message;
    QString focus;
  };
  const Case cases[] = {
      {"periods_below_range", "1", "3\t5", "-1\t0", kRange, "NDAYSNum"},
      {"periods_above_range", "1001", "3\t5", "-1\t0", kRange, "NDAYSNum"},
      // Far beyond the tables: no row past their 1000 is read.
      {"periods_far_above_range", "2147483647", "3\t5", "-1\t0", kRange, "NDAYSNum"},
      // Group 1 row 3 before group 2 row 1, which has more deaths than at risk too.
      {"more_deaths_group_1", "3", "10\t0\r\n10\t0\r\n3\t5", "-1\t0\r\n2\t3",
       "The number of DEATHS cannot be greater than the number at RISK. Check data input in GROUP 1, row 3.",
       "RunBitBtn1"},
      // Before the negative deaths of group 1 row 3.
      {"more_deaths_group_2", "3", "10\t0\r\n10\t0\r\n10\t-1", "10\t0\r\n2\t3",
       "The number of DEATHS cannot be greater than the number at RISK. Check data input in GROUP 2, row 2.",
       "RunBitBtn1"},
      {"negative_group_1", "3", "10\t0\r\n10\t-1", "10\t0\r\n10\t-2",
       "Values cannot be negative.  Check data input for Group 1, row 2.", "RunBitBtn1"},
      // Period by period: group 2 of period 1 before group 1 of period 3.
      {"negative_group_2_before_later_rows", "3", "10\t0\r\n10\t0\r\n-1\t-1", "10\t-2",
       "Values cannot be negative.  Check data input for Group 2, row 1.", "RunBitBtn1"},
      {"none_at_risk_in_both", "3", "10\t1\r\n0\t0", "10\t0\r\n0\t0",
       "You cannot have 0 Number at Risk for BOTH groups during the same time period.  Check data input for Time "
       "Period 2.",
       "RunBitBtn1"},
      {"no_whole_number", "3", "10\t0\r\n9.5\t0", "10\t0", "Time Period 2, Number at Risk must be a whole number "
                                                           "('9.5' is not).", "RunBitBtn1"},
  };
  for (const Case& c : cases) {
    open();
    paste(w->AdvStringGrid1, 1, 1, "10\t1\r\n10\t1\r\n10\t1");
    paste(w->AdvStringGrid2, 1, 1, "10\t1\r\n10\t1\r\n10\t1");
    paste(w->AdvStringGrid1, 1, 1, QString::fromLatin1(c.block1));
    paste(w->AdvStringGrid2, 1, 1, QString::fromLatin1(c.block2));
    // Set as a file would set it: no range message on leaving.
    w->NDAYSNum->setText(QString::fromLatin1(c.periods));
    dialogs.asked.clear();
    run();
    EXPECT_EQ(texts(), QStringList{c.message}) << c.name;
    EXPECT_EQ(focusName(), c.focus) << c.name;
    EXPECT_FALSE(reportExists()) << c.name;
  }
}

// Zero at risk in one group only is a valid period.
// No death in either group: the chi-square is 0 / 0, shown blank with the reason, and no
// decision is shown.
TEST_F(LogRankWindow, NoDeathsCompareNothing) {
  fill({{10, 0, 10, 0}, {10, 0, 9, 0}});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->CHINum->text(), "");
  EXPECT_TRUE(decision().isEmpty());
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("No animal died in either group, so the survival of the groups cannot be compared."));
  // Deaths only where the other group has none at risk: no variance either.
  fill({{10, 1, 0, 0}, {9, 0, 0, 0}});
  run();
  EXPECT_EQ(w->CHINum->text(), "");
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("Deaths occurred only in periods in which one group had no animal at risk, so the groups "
                           "cannot be compared."));
  // Data that compare: the note goes.
  fill(kSurvdiff);
  run();
  EXPECT_NE(w->CHINum->text(), "");
  EXPECT_TRUE(w->ResultNoteLabel->reasons().isEmpty());
}

TEST_F(LogRankWindow, NoneAtRiskInOneGroupIsAccepted) {
  fill({{10, 1, 0, 0}, {9, 1, 12, 2}, {8, 0, 10, 1}});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_FALSE(decision().isEmpty());
}

TEST_F(LogRankWindow, SaveInputDataThenOpenGivesTheSameInputsAndResults) {
  type(w->FMTEdit, QStringLiteral("Voles, two grids"));
  fill(kSurvdiff);
  run();
  const QString chi = w->CHINum->text();
  EXPECT_EQ(expectRoundTrip("voles.in"),
            QByteArray("Voles, two grids\r\n4\t...Number of time periods\r\n"
                       "1\t10\t1\t...Time Period, Number at Risk, Number of Deaths - Group 1\r\n"
                       "2\t9\t0\r\n3\t9\t1\r\n4\t8\t1\r\n"
                       "1\t10\t0\t...Time Period, Number at Risk, Number of Deaths - Group 2\r\n"
                       "2\t10\t1\r\n3\t9\t0\r\n4\t9\t0\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Voles, two grids"));
  EXPECT_EQ(w->NDAYSNum->text(), "4");
  for (int r = 1; r <= 4; ++r) {
    const Period& p = kSurvdiff[r - 1];
    EXPECT_EQ(w->AdvStringGrid1->cells(1, r), QString::number(p.r1));
    EXPECT_EQ(w->AdvStringGrid1->cells(2, r), QString::number(p.d1));
    EXPECT_EQ(w->AdvStringGrid2->cells(1, r), QString::number(p.r2));
    EXPECT_EQ(w->AdvStringGrid2->cells(2, r), QString::number(p.d2));
  }
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 4);
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 4);
  EXPECT_TRUE(decision().isEmpty());
  run();
  EXPECT_EQ(w->CHINum->text(), chi);
  EXPECT_EQ(decision(), QStringList{kAccept});
}

TEST_F(LogRankWindow, AFileWithTooManyPeriodsEndsTheLoad) {
  load(file("long.in", "Long\r\n5000\t...periods\r\n1\t10\t1\r\n"));
  EXPECT_EQ(texts(), QStringList{kRange});
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 1000);
}

// The sample file gives what the help topic quotes.
TEST_F(LogRankWindow, SampleFileGivesTheHelpTopicsExample) {
  load(sample("LogRank.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NDAYSNum->text(), "8");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // Expected deaths of group 1: 11.496817, variance 5.455473 (by the engine's variance).
  EXPECT_EQ(w->CHINum->text(), "5.54");
  EXPECT_EQ(decision(), (QStringList{kReject, "GROUP 1 has a higher survival rate than GROUP 2."}));
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Log_Rank_Survival_Test.rtf"));
  EXPECT_TRUE(help.contains("chi-squared value of 5.54"));
  EXPECT_TRUE(help.contains(kReject.toLatin1()));
  EXPECT_TRUE(help.contains("GROUP 1 has a higher survival rate than GROUP 2."));
  EXPECT_TRUE(report().contains(QStringLiteral("CHI-SQUARED =         5.54")));

  expectReportSavedAndPrinted(w, dialogs, profile.folder(QStringLiteral("out")), reportPath());
}

TEST(LogRankMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormLogRank>("TFormLogRank", vs::registerSurvivalWindows,
                                        [](TFormLogRank* w) {
                                          EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), "0");
                                          type(w->NDAYSNum, "5");
                                        }),
            2);
}

}  // namespace
