// Reference values: tools/oracles/kaplan_meier_likelihood_growth_windows.R.
// The Kaplan-Meier window, driven as a user drives it. Expected values come from R's
// survival package (survfit(Surv(start, stop, event) ~ 1, conf.type = "plain") on the
// animals behind the tables) and by hand with the normal deviates 1.645, 1.96, 2.576:
//   at risk (10, 9, 9, 8), deaths (1, 1, 0, 1), censored (0, 1, 1, 0): survival 0.7,
//   S.E. 0.1449138, 95 % limits 0.4159742 and 0.9840258, 12 animals collared; after
//   period 2: 0.8, S.E. 0.1264911, limits 0.552082 and 1, 10 animals; converted to one
//   period: 0.7^(1/4) = 0.9146912 (limits 0.8030944, 0.9959823), 0.8^(1/2) = 0.8944272;
//   at 90 %: 0.7 -+ 1.645 x 0.1449138 = 0.461617 and 0.938383 (by hand);
//   the sample file (12 weeks of snowshoe hares, steps of 4 weeks, converted to 52 weeks):
//   0.7255732, S.E. 0.08854179, 0.5520313 to 0.8991151, 29 animals, a year 0.2490493
//   (0.0761803 to 0.6307630); weeks 1-4: 0.92, S.E. 0.05425864, 0.8136531 to 1, 27
//   animals, a year 0.3382531; weeks 1-8: 0.8066667, S.E. 0.07755094, 0.6546668 to
//   0.9586665, a year 0.8066667^(52/8) = 0.2474638.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTextDocument>
#include <array>
#include <vector>

#include "form_pollock.h"
#include "menu_entry_runs.h"
#include "rtf_reader.h"
#include "saved_report.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// The tests compare these texts whole with what the dialogs show, so a change of one word in the
// window has to be made here too.
const QString kPeriodsRange = QStringLiteral("Number of time periods must be between 2 and 800.");
const QString kPeriodsFirst = QStringLiteral("You must enter the Number of Time Periods (2-800) before entering data.");
const QString kIntervals = QStringLiteral("Number of intervals must be between 1 and 800.");
const QString kIntervalAboveN =
    QStringLiteral("The number of intervals cannot be greater than the number of time periods.");
const QString kTooManySteps =
    QStringLiteral("The number of time periods divided by the interval cannot be more than 100.");
const QString kNewInterval = QStringLiteral("New time interval must be 0 (no change) or a positive value.");
const QString kNoInterval = QStringLiteral(
    "The new standard time interval must be greater than 0 to convert survival to it (or choose \"Do not convert to "
    "standard time interval\").");
const QString kAtRisk = QStringLiteral("The NUMBER AT RISK must be greater than 0.");
const QString kDeathsNegative = QStringLiteral("The NUMBER OF DEATHS cannot be negative.");
const QString kCensoredNegative = QStringLiteral("The NUMBER CENSORED cannot be negative.");
// The same rule has three wordings: this one after typing in the deaths column, kSumTyped3 after
// typing in the censored column and kSumRun when the run checks the table. They differ in word
// order and in "OF", so one can't stand in for another.
const QString kSumTyped2 =
    QStringLiteral("The NUMBER OF DEATHS + NUMBER OF CENSORED cannot be greater than the NUMBER AT RISK.");
const QString kSumTyped3 =
    QStringLiteral("The NUMBER CENSORED + NUMBER OF DEATHS cannot be greater than the NUMBER AT RISK.");
const QString kSumRun =
    QStringLiteral("The NUMBER OF DEATHS + NUMBER CENSORED cannot be greater than the NUMBER AT RISK.");
const QString kAllDead = QStringLiteral(
    "You cannot run this program if the NUMBER OF DEATHS = NUMBER AT RISK in any given time step.  If survival is 0.0 "
    "in any one time step, the survival is estimated to be 0.0 for the entire time period.");
const QString kExitAtRisk = QStringLiteral("The values in the NUMBER AT RISK column must be greater than 0.");

using Period = std::array<int, 3>;  // at risk, deaths, censored
const std::vector<Period> kFour = {{10, 1, 0}, {9, 1, 1}, {9, 0, 1}, {8, 1, 0}};

// Tests fill the inputs through periods() or fourPeriods(), run, and read the results back as text
// through step() and whole(). Comparing text checks the number of decimals shown as well as the
// value.
class PollockWindow : public WindowFixture<TFormPollock> {
 protected:
  // The periods put straight into the table (typing is tested on its own).
  void periods(const std::vector<Period>& rows) {
    // Row 0 and column 0 of the table are headings, so period i (from 0) goes to row i + 1 and its
    // value c - 1 to column c. setCells takes the column first.
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (int c = 1; c <= 3; ++c) w->AdvStringGrid1->setCells(c, int(i) + 1, QString::number(rows[i][c - 1]));
  }
  // Result row of cumulative step k, columns 1..9.
  QStringList step(int k) const {
    QStringList out;
    // The cumulative table has two heading rows, 0 and 1, so step 1 stands in row 2.
    for (int c = 1; c <= 9; ++c) out << w->AdvStringGrid2->cells(c, k + 1);
    return out;
  }
  // The order is survival, its standard error, lower and upper limit, animals collared, then the
  // converted survival with its lower and upper limit. Tests pick values by position, such as
  // mid(2, 2) for the two limits, so a change of order breaks them. VAR1Num shows the standard
  // error (0.14491), not its square.
  QStringList whole() const {
    QStringList out;
    for (vp::NumberField* f : {w->SUMNum, w->VAR1Num, w->CL1ANum, w->CU1ANum, w->NTOTNum, w->XNum, w->X1ANum,
                               w->X2ANum})
      out << f->text();
    return out;
  }
  // N goes in first: it sets the rows of the period table, and with the interval it sets the rows
  // of the cumulative table. The interval is a parameter because it decides how many steps a test
  // can read.
  void fourPeriods(const char* interval) {
    enterSize(w->NNum, "4");
    enter(w->INTVALNum, interval);
    periods(kFour);
  }
};

// Cleared results are written with their decimals, unlike the plain "0" the fields hold when the
// window opens. The fifth value counts animals and so has no decimals.
const QStringList kZeroWhole = {"0.00000", "0.00000", "0.00000", "0.00000", "0", "0.00000", "0.00000", "0.00000"};

TEST_F(PollockWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Kaplan-Meier Method,  Version 7.4"));
  EXPECT_EQ(focusName(), QStringLiteral("FMTEdit"));
  for (vp::NumberField* f : {w->NNum, w->INTVALNum, w->XNEWNum}) EXPECT_EQ(f->text(), "0");
  EXPECT_EQ(w->ComboBox1->currentText(), "Days");
  EXPECT_EQ(w->ComboBox1->code(), 1);
  // Code 2 means "do not convert" in RadioGroup2 and 95 % in RadioGroup1. These codes count from
  // 1, while button() counts from 0, so button(0) chooses code 1.
  EXPECT_EQ(w->RadioGroup2->code(), 2);
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->LabelXNEW->text(), "New standard time interval");
  // These eight controls matter only when survival is converted, so they start disabled along with
  // the default choice of no conversion.
  for (QWidget* c : std::initializer_list<QWidget*>{w->LabelXNEW, w->XNEWNum, w->CL2Label, w->LabelConverted1,
                                                    w->LabelConverted2, w->XNum, w->X1ANum, w->X2ANum})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(w->CL1Label->text(), "95% Confidence Limits");
  EXPECT_EQ(w->CL2Label->text(), "Converted 95% Confidence Limits");
  EXPECT_EQ(w->LabelConverted1->text(), "Converted survival rates to standard time");
  EXPECT_EQ(whole(), QStringList(8, "0"));
  // The period table: 800 rows while N is not given.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 801);
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 0), "Number of Censored Observations");
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 800), "800");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 800), "0");
  // The cumulative table: two header rows, the limits merged over two columns each.
  vw::ResultTable* t = w->AdvStringGrid2;
  EXPECT_EQ(t->fixedRows(), 2);
  // Two heading rows and the greatest number of steps, 100.
  EXPECT_EQ(t->rowCount(), 102);
  EXPECT_EQ(t->colCount(), 10);
  EXPECT_EQ(t->cells(4, 0), "95% Confidence Limits");
  EXPECT_EQ(t->cells(8, 0), "95% Confidence Limits");
  // A merged cell reports the cell that holds its text: column 5 belongs to the heading in column
  // 4, and column 9 to the one in column 8.
  EXPECT_EQ(t->mergeAnchor(5, 0), QPoint(4, 0));
  EXPECT_EQ(t->mergeAnchor(9, 0), QPoint(8, 0));
  EXPECT_EQ(t->cells(2, 1), "Cumulative Survival Est. from Start of Study");
  EXPECT_EQ(t->cells(6, 1), "Cumulative No. Radio-tagged from Start of Study");
  EXPECT_EQ(t->cells(0, 2), "1");
  EXPECT_EQ(t->cells(0, 101), "100");
  // The last three columns hold converted rates, which stay blank rather than 0 while nothing is
  // converted.
  EXPECT_EQ(step(100), QStringList({"0", "0", "0", "0", "0", "0", "", "", ""}));
  // Only the converted columns, 7 to 9, have a font colour of their own. One result row, the
  // second step, is looked at for all ten columns.
  for (int c = 0; c < 10; ++c)
    EXPECT_EQ(t->gridModel()->colors(c, 3).font, c >= 7 ? std::optional<QColor>(QColor(Qt::red)) : std::nullopt) << c;
  EXPECT_TRUE(w->findChild<QLabel*>("LabelPeriods"));
  EXPECT_EQ(w->findChild<QLabel*>("LabelStandard")->text(), "Converted to Standard Time Interval ");
}

TEST_F(PollockWindow, FourTypedPeriodsGiveTheWholeStudyEstimate) {
  type(w->FMTEdit, "Hares, four periods");
  enterSize(w->NNum, "4");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  enter(w->INTVALNum, "4");
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 3);
  // Each row is typed from left to right, since deaths are checked against the number at risk as
  // they are typed. With deaths first, that number would still be 0 and a message would appear.
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) typeCell(w->AdvStringGrid1, c, r, QString::number(kFour[r - 1][c - 1]));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // The standard error has 5 decimals in its field but 6 in the table, 0.14491 against 0.144914.
  // With an interval of 4 the single step covers the whole study, so both places must otherwise
  // agree.
  EXPECT_EQ(whole(), QStringList({"0.70000", "0.14491", "0.41597", "0.98403", "12", "0.00000", "0.00000", "0.00000"}));
  EXPECT_EQ(step(1), QStringList({"4", "0.70000", "0.144914", "0.41597", "0.98403", "12", "", "", ""}));
  EXPECT_TRUE(report().contains("Hares, four periods"));
}

TEST_F(PollockWindow, CumulativeStepsAndConvertedRates) {
  fourPeriods("2");
  // Two heading rows and 4 / 2 = 2 steps.
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 4);
  run();
  // The upper limit is cut off at 1: 0.8 + 1.96 x 0.126491 would be about 1.048.
  EXPECT_EQ(step(1), QStringList({"2", "0.80000", "0.126491", "0.55208", "1.00000", "10", "", "", ""}));
  // The last step ends at period 4, so it repeats the estimate for the whole study.
  EXPECT_EQ(step(2), QStringList({"4", "0.70000", "0.144914", "0.41597", "0.98403", "12", "", "", ""}));
  // Converting to one period enables the eight controls and clears the results.
  clickOption(w->RadioGroup2->button(0));
  for (QWidget* c : std::initializer_list<QWidget*>{w->LabelXNEW, w->XNEWNum, w->CL2Label, w->LabelConverted1,
                                                    w->LabelConverted2, w->XNum, w->X1ANum, w->X2ANum})
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(whole(), kZeroWhole);
  EXPECT_EQ(step(1), QStringList({"0", "0", "0", "0", "0", "0", "", "", ""}));
  enter(w->XNEWNum, "1");
  run();
  // Each limit is raised to the same power as the survival, new interval / periods covered:
  // 0.41597^(1/4) = 0.80309 and 0.98403^(1/4) = 0.99598.
  EXPECT_EQ(whole(), QStringList({"0.70000", "0.14491", "0.41597", "0.98403", "12", "0.91469", "0.80309", "0.99598"}));
  // The power follows the periods of the step, not N. After 2 periods it is 1/2, so the lower
  // limit becomes 0.55208^(1/2) = 0.74302, while an upper limit of 1 stays 1.
  EXPECT_EQ(step(1), QStringList({"2", "0.80000", "0.126491", "0.55208", "1.00000", "10", "0.89443", "0.74302",
                                  "1.00000"}));
  // mid(6) skips the six unconverted columns and leaves the converted survival and its limits.
  EXPECT_EQ(step(2).mid(6), QStringList({"0.91469", "0.80309", "0.99598"}));
  // Back to no conversion: the interval is not sent, and the converted results stay empty.
  clickOption(w->RadioGroup2->button(1));
  EXPECT_FALSE(w->XNum->isEnabled());
  run();
  EXPECT_EQ(w->XNum->text(), "0.00000");
  EXPECT_EQ(step(1).mid(6), QStringList({"", "", ""}));
  EXPECT_FALSE(report().contains("Standardized"));
}

// Survival, standard error and converted survival do not depend on the confidence level, so they
// may stay. The limits do, and old ones under a new "90%" heading would mislead.
TEST_F(PollockWindow, AConfidenceLevelClearsOnlyTheLimits) {
  fourPeriods("2");
  clickOption(w->RadioGroup2->button(0));
  enter(w->XNEWNum, "1");
  run();
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(w->CL1Label->text(), "90% Confidence Limits");
  EXPECT_EQ(w->CL2Label->text(), "Converted 90% Confidence Limits");
  EXPECT_EQ(w->AdvStringGrid2->cells(4, 0), "90% Confidence Limits");
  EXPECT_EQ(w->AdvStringGrid2->cells(8, 0), "90% Confidence Limits");
  EXPECT_EQ(whole(), QStringList({"0.70000", "0.14491", "0.00000", "0.00000", "12", "0.91469", "0.00000", "0.00000"}));
  // Cleared limits show "0" in the plain columns 4 and 5 but are blank in the converted columns 8
  // and 9, as in a table that has not been run.
  EXPECT_EQ(step(1), QStringList({"2", "0.80000", "0.126491", "0", "0", "10", "0.89443", "", ""}));
  run();
  EXPECT_EQ(whole().mid(2, 2), QStringList({"0.46162", "0.93838"}));
  clickOption(w->RadioGroup1->button(2));
  EXPECT_EQ(w->CL1Label->text(), "99% Confidence Limits");
  // Any other input clears every result: here the time unit.
  w->ComboBox1->setFocus();
  // The key moves the list from Days to Weeks, code 2. The unit is part of what the report says,
  // so results from before the change are not kept.
  QTest::keyClick(w->ComboBox1, Qt::Key_Down);
  EXPECT_EQ(w->ComboBox1->code(), 2);
  EXPECT_EQ(whole(), kZeroWhole);
  EXPECT_EQ(step(1), QStringList({"0", "0", "0", "0", "0", "0", "", "", ""}));
  run();
  EXPECT_TRUE(report().contains("Weeks "));
}

// One refused run: the inputs, at most one cell that spoils the table, the single message expected
// and the control that has the focus afterwards. newInterval is text, so an empty field can be
// tried as well as a number.
struct RunCase {
  const char* what;
  const char* n;
  const char* interval;
  const char* newInterval;
  std::vector<Period> rows;  // over the four good periods
  int badRow;                // 0: none; else row, column and text below
  int badCol;
  const char* badText;
  QString message;
  const char* focus;  // where the check moves no focus the button keeps it
  // Last and with a default, so that cases without conversion can leave it out.
  bool convert = false;
};

TEST_F(PollockWindow, ChecksRunInOrderAndEachStopsTheRun) {
  // Several cases hold a second fault to fix the order of the checks: N, interval, number of
  // steps, new interval, table. With N = 801 and interval 0 only N is reported. The limits are met
  // closely: 202 / 2 = 101 steps is one too many, and in period 2 one death and 9 censored make 10
  // against 9 at risk.
  const RunCase cases[] = {
      {"one period", "1", "1", "0", kFour, 0, 0, "", kPeriodsRange, "NNum"},
      {"N above 800 before a bad interval", "801", "0", "0", kFour, 0, 0, "", kPeriodsRange, "NNum"},
      {"no interval", "4", "0", "-1", kFour, 0, 0, "", kIntervals, "INTVALNum"},
      {"interval above 800", "4", "801", "0", kFour, 0, 0, "", kIntervals, "INTVALNum"},
      {"interval above N", "4", "5", "-1", kFour, 0, 0, "", kIntervalAboveN, "INTVALNum"},
      {"more than 100 steps", "202", "2", "-1", kFour, 0, 0, "", kTooManySteps, "INTVALNum"},
      {"negative new interval", "4", "2", "-0.5", kFour, 1, 1, "0", kNewInterval, "XNEWNum", true},
      // Checked without conversion too; the disabled field cannot take the focus then.
      {"negative new interval, not converting", "4", "2", "-3", kFour, 0, 0, "", kNewInterval, "RunBitBtn1"},
      // Converted to an interval of 0 every survival would be 1.00000: refused, as an empty
      // field (0) is.
      {"no new interval while converting", "4", "2", "0", kFour, 0, 0, "", kNoInterval, "XNEWNum", true},
      {"empty new interval while converting", "4", "2", "", kFour, 0, 0, "", kNoInterval, "XNEWNum", true},
      {"none at risk", "4", "2", "0", kFour, 3, 1, "0", kAtRisk, "RunBitBtn1"},
      {"negative deaths", "4", "2", "0", kFour, 2, 2, "-1", kDeathsNegative, "RunBitBtn1"},
      {"negative censored", "4", "2", "0", kFour, 2, 3, "-1", kCensoredNegative, "RunBitBtn1"},
      {"more gone than at risk", "4", "2", "0", kFour, 2, 3, "9", kSumRun, "RunBitBtn1"},
      {"all dead", "4", "2", "0", kFour, 4, 2, "8", kAllDead, "RunBitBtn1"},
      {"a part of an animal", "4", "2", "0", kFour, 2, 2, "2.5", "Day 2, Number of Deaths must be a whole number "
                                                                 "('2.5' is not).",
       "RunBitBtn1"},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts in a fresh window, so neither inputs nor focus are left from the case
    // before.
    open();
    // Set as a file would, so that no field exit speaks before the run.
    const Edit setUp = done<TFormPollock>([this, &c](TFormPollock* window) {
      window->NNum->setText(c.n);
      window->INTVALNum->setText(c.interval);
      // Only with conversion chosen is the new interval field enabled, and a disabled field could
      // not take the focus that some cases expect.
      if (c.convert) window->RadioGroup2->chooseCode(1);
      window->XNEWNum->setText(c.newInterval);
      periods(c.rows);
      // Written after the good periods, which would otherwise replace the bad cell.
      if (c.badRow) window->AdvStringGrid1->setCells(c.badCol, c.badRow, c.badText);
    });
    expectRefused(Refusal{c.what, {}, nullptr, {setUp}, c.message, c.focus}.showingWhileEditing(std::nullopt));
  }
}

TEST_F(PollockWindow, RowsBeyondTheTableAreNeverRead) {
  // N = 5000 is refused by the size check; nothing past row 800 is read first.
  w->NNum->setText("5000");
  // 5000 / 50 = 100 steps is within the limit for steps, so the size check alone has to stop this
  // run.
  w->INTVALNum->setText("50");
  run();
  EXPECT_EQ(texts(), QStringList{kPeriodsRange});
}

TEST_F(PollockWindow, TheCumulativeTableNeverShowsMoreThan100Steps) {
  enterSize(w->NNum, "800");
  enter(w->INTVALNum, "1");
  // An interval of 1 would give 800 steps, but the table stays at 2 + 100 rows.
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 102);
  enter(w->INTVALNum, "9");
  // The division drops the remainder: 800 / 9 gives 88 steps, so 90 rows.
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 2 + 800 / 9);
  // An interval that cannot be used leaves the rows as they were.
  enter(w->INTVALNum, "-3");
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 2 + 800 / 9);
  enterSize(w->NNum, "11");
  enter(w->INTVALNum, "3");
  // 11 / 3 gives 3 whole steps, so 5 rows; the last two periods fill no step.
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 5);
  // Neither 800 steps nor an interval of -3 brings a message while typing. Those refusals come
  // when the run is started.
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

// One value typed into a prepared row, with the messages it must bring in the order they appear.
// An empty list means that the value is accepted.
struct TypedCase {
  const char* what;
  Period row;  // the row before typing
  int col;
  const char* typed;
  QStringList messages;
};

TEST_F(PollockWindow, TypedValuesAreCheckedAgainstTheirRow) {
  enterSize(w->NNum, "2");
  // One value can break two rules, and then both messages appear. 10 deaths of 10 at risk is only
  // "all dead", since 10 is not above 10; with 1 censored the sum is 11, so the message about the
  // sum comes first.
  const TypedCase cases[] = {
      {"deaths", {10, 0, 0}, 2, "3", {}},
      {"none at risk", {10, 0, 0}, 1, "0", {kAtRisk}},
      {"deaths before the number at risk", {0, 0, 0}, 2, "-1", {kAtRisk, kDeathsNegative}},
      {"negative censored", {10, 0, 0}, 3, "-2", {kCensoredNegative}},
      {"deaths too many", {10, 0, 4}, 2, "7", {kSumTyped2}},
      {"censored too many", {10, 4, 0}, 3, "7", {kSumTyped3}},
      {"all dead", {10, 0, 0}, 2, "10", {kAllDead}},
      {"all dead with some censored", {10, 0, 1}, 2, "10", {kSumTyped2, kAllDead}},
  };
  for (const TypedCase& c : cases) {
    // The row is set without typing, so that messages come only from the one value typed below.
    for (int k = 1; k <= 3; ++k) w->AdvStringGrid1->setCells(k, 1, QString::number(c.row[k - 1]));
    const QString before = w->AdvStringGrid1->cells(c.col, 1);
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid1, c.col, 1, c.typed);
    EXPECT_EQ(texts(), c.messages) << c.what;
    // A refused value is replaced by the one the cell held before; an accepted one stays as typed.
    EXPECT_EQ(w->AdvStringGrid1->cells(c.col, 1), c.messages.isEmpty() ? QString(c.typed) : before) << c.what;
  }
}

TEST_F(PollockWindow, TheTableIsLeftOnlyWithAnimalsAtRiskInEveryPeriod) {
  // Before N is given a click asks for it.
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(texts(), QStringList{kPeriodsFirst});
  enterSize(w->NNum, "3");
  // The fault is in the middle row, not in the row that is clicked, so leaving must look at each
  // period.
  periods({{5, 0, 0}, {0, 0, 0}, {5, 0, 0}});
  clickCell(w->AdvStringGrid1, 1, 1);
  dialogs.asked.clear();
  w->INTVALNum->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(texts(), QStringList{kExitAtRisk});
  // The refusal puts the focus back in the table, so the user stays where the value can be mended.
  EXPECT_TRUE(w->AdvStringGrid1->hasFocus());
  typeCell(w->AdvStringGrid1, 1, 2, "5");
  dialogs.asked.clear();
  w->INTVALNum->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(w->INTVALNum->hasFocus());
  // "Main Menu" closes whatever the table holds.
  w->AdvStringGrid1->setCells(1, 3, "0");
  clickCell(w->AdvStringGrid1, 1, 3);
  dialogs.asked.clear();
  QTest::mouseClick(w->MainMenuBitBtn1, Qt::LeftButton);
  // The closed window is deleted later through the event loop. Without this step the pointer w
  // would not yet be null.
  flushDeletes();
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(w.isNull());
}

TEST_F(PollockWindow, SavedInputsReopenWithTheSameResults) {
  type(w->FMTEdit, "Hares");
  w->ComboBox1->chooseCode(2);
  fourPeriods("2");
  clickOption(w->RadioGroup2->button(0));
  enter(w->XNEWNum, "1");
  clickOption(w->RadioGroup1->button(0));
  run();
  // The results are copied before the window is replaced, to compare with a second run.
  const QStringList first = whole();
  const QStringList firstStep = step(1);
  // The file holds inputs only: the title, six settings with a note after each, then one line per
  // period. Only the first period line carries a note, and the new interval typed as 1 is written
  // as 1.00.
  EXPECT_EQ(saveAndReopen("hares.in"),
            QByteArray("Hares\r\n"
                       "2\t...1=days, 2=weeks, 3=months, 4=years, 5=other\r\n"
                       "4\t...number of days\r\n"
                       "2\t...interval for estimates\r\n"
                       "1\t...1=convert to new time period, 2=do not convert\r\n"
                       "1.00\t...new time interval\r\n"
                       "1\t...% Confidence limits 1=90, 2=95, 3=99\r\n"
                       "1\t10\t1\t0\t...number at risk, deaths, censored\r\n"
                       "2\t9\t1\t1\r\n"
                       "3\t9\t0\t1\r\n"
                       "4\t8\t1\t0\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Hares");
  EXPECT_EQ(w->ComboBox1->currentText(), "Weeks");
  EXPECT_EQ(w->NNum->text(), "4");
  EXPECT_EQ(w->INTVALNum->text(), "2");
  EXPECT_EQ(w->RadioGroup2->code(), 1);
  EXPECT_TRUE(w->XNEWNum->isEnabled());
  EXPECT_EQ(w->XNEWNum->text(), "1.00");
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  // The headings must follow the level read from the file, without a click on the option.
  EXPECT_EQ(w->CL1Label->text(), "90% Confidence Limits");
  EXPECT_EQ(w->AdvStringGrid2->cells(8, 0), "90% Confidence Limits");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 4), "1");
  // Results are not in the file, so they must be calculated again before they can be compared.
  run();
  EXPECT_EQ(whole(), first);
  EXPECT_EQ(step(1), firstStep);
  // 0.46162 is the lower limit at 90 % (0.41597 at 95 %). It shows that the first run gave real
  // results at the chosen level, so the comparison is not between two sets of zeros.
  EXPECT_EQ(first[2], "0.46162");
}

TEST_F(PollockWindow, FilesOutsideTheLayoutAreRefusedAndTimeUnitsHeldInTheList) {
  // Builds an input file of two periods in which only the unit, N, interval and conversion code
  // vary; the other lines are valid.
  const auto kaplan = [](const char* unit, const char* n, const char* interval, const char* convert) {
    return QByteArray("Voles\r\n") + unit + "\t...units\r\n" + n + "\t...n\r\n" + interval + "\t...i\r\n" + convert +
           "\t...c\r\n0.00\t...x\r\n2\t...cl\r\n1\t5\t1\t0\r\n2\t4\t0\t0\r\n";
  };
  struct Case {
    const char* unit;
    const char* n;
    const char* interval;
    const char* convert;
    QStringList messages;
    int unitCode;
  };
  // The expected text is built by the program's own functions, since it depends on the data folder
  // of the run.
  const QString badFile = vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()));
  // A unit outside the list is moved to its nearest end, 9 to 5 and 0 or -3 to 1, and the file is
  // still read. An interval of 0 or a conversion code of 3 makes the format wrong, while N = 900
  // gets the message about the range.
  for (const Case& c : {Case{"9", "2", "1", "2", {}, 5}, Case{"0", "2", "1", "2", {}, 1},
                        Case{"-3", "2", "1", "2", {}, 1}, Case{"3", "2", "0", "2", {badFile}, 1},
                        Case{"3", "2", "1", "3", {badFile}, 1}, Case{"3", "900", "1", "2", {kPeriodsRange}, 1}}) {
    // A refused file changes nothing: the list keeps its first unit.
    open();
    dialogs.asked.clear();
    load(file("k.in", kaplan(c.unit, c.n, c.interval, c.convert)));
    EXPECT_EQ(texts(), c.messages) << c.unit << " " << c.n << " " << c.interval << " " << c.convert;
    EXPECT_EQ(w->ComboBox1->code(), c.unitCode) << c.unit;
  }
}

TEST_F(PollockWindow, TheSampleFileGivesWhatItsHelpTopicQuotes) {
  load(sample("Kaplan.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->ComboBox1->currentText(), "Weeks");
  run();
  EXPECT_EQ(whole(), QStringList({"0.72557", "0.08854", "0.55203", "0.89912", "29", "0.24905", "0.07618", "0.63076"}));
  // Four weeks converted to 52 give the power 52 / 4 = 13: 0.92^13 = 0.33825. The lower limit
  // drops in the same way, 0.81365^13 = 0.06850.
  EXPECT_EQ(step(1), QStringList({"4", "0.92000", "0.054259", "0.81365", "1.00000", "27", "0.33825", "0.06850",
                                  "1.00000"}));
  EXPECT_EQ(step(2).mid(0, 7), QStringList({"8", "0.80667", "0.077551", "0.65467", "0.95867", "29", "0.24746"}));
  EXPECT_EQ(step(3).mid(0, 6), QStringList({"12", "0.72557", "0.088542", "0.55203", "0.89912", "29"}));
  QTextDocument topic;
  // The topic is loaded as a document so that the figures are looked for in the text a reader
  // sees, not among formatting codes. If loading fails, the test stops here.
  ASSERT_TRUE(vs::loadRtf(topic, vs::testing::readAll(vs::GetHelpFolder() + "Kaplan_Meier.rtf")));
  for (const char* quoted : {"0.72557", "0.08854", "0.55203", "0.89912", "29", "0.24905", "0.07618", "0.63076",
                             "0.92000", "0.054259", "0.81365", "27", "0.33825", "0.80667", "0.077551", "0.24746"})
    EXPECT_TRUE(topic.toPlainText().contains(QString::fromLatin1(quoted))) << quoted;
}

// A window opened from either menu entry works on its own: the sample file opens and runs
// in each.
TEST(PollockMenu, EachEntryOpensAWorkingWindow) {
  // The first check looks at the window as it opens, the second after the sample has run. The
  // sample has 12 periods and would leave 13 rows, so 801 rows show that nothing was carried over
  // from the other entry.
  expectEachMenuEntryRuns<TFormPollock>(
      "TFormPollock", vs::registerSurvivalWindows, "Kaplan.in",
      [](TFormPollock* w) { EXPECT_EQ(w->AdvStringGrid1->rowCount(), 801); },
      [](TFormPollock* w) { EXPECT_EQ(w->SUMNum->text(), "0.72557"); });
}

TEST_F(PollockWindow, SaveOutputAndPrintGiveTheReport) {
  load(sample("Kaplan.in"));
  run();
  // Stops here if the run wrote no report, as there would be nothing to save or print.
  ASSERT_TRUE(reportExists());
  expectReportSavedAndPrinted(w, dialogs, profile.folder("out"), reportPath());
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

}  // namespace
