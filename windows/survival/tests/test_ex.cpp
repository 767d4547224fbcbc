// The expectation of life window, driven as a user drives it. Values by hand from the
// definitions (deaths d = n_x - n_(x+1) - a_x, rates over n_x - a_x / 2, the expectation
// from the half sums, the variance from the survivorship still to come) and t of
// 100 degrees of freedom (1.984): alive 100, 50, 0 give 1.000 and 0.050, limits 0.901 to
// 1.099; alive 100, 80, 50, 20, 0 with accidental deaths 5, 0, 10, 0, 0 give 2.000 and
// 0.109, limits 1.784 to 2.216. The sample file (180 squirrels over 9 years; t(200) 1.972
// and 2.601) gives 2.694 years, 0.159, and 2.382 to 3.007 (99 %: 2.282 to 3.107).
// The R script: tools/oracles/survival_utility_windows.R.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "confidence_code.h"
#include "folders.h"
#include "form_ex.h"
#include "saved_report.h"
#include "window_fixture.h"
#include "window_registry.h"

using namespace vw::testing;

namespace {

const QString kLines = QStringLiteral("Number of lines must be between 3 and 500.");
const QString kLinesFirst = QStringLiteral("You must enter the Number of Lines (3-500) before entering data.");
const QString kStep = QStringLiteral("Time step cannot be less than 0.");
const QString kAlive = QStringLiteral("The number alive at start of time period cannot be negative.");
const QString kDeaths = QStringLiteral("The number of accidental deaths cannot be negative.");
const QString kRising = QStringLiteral("Number of individuals must be equal to or less than in the last time period.");
const QString kAboveAlive = QStringLiteral("Number of deaths cannot be greater than the number of individuals.");

class ExWindow : public WindowFixture<TFormEx> {
 protected:
  // Time step, M and the table's rows as a block of "alive TAB deaths" lines.
  void fill(const QString& step, const QString& m, const QString& block) {
    enter(w->CORRNum, step);
    enter(w->MNum, m);
    if (!block.isEmpty()) paste(w->AdvStringGrid1, 1, 1, block);
    dialogs.asked.clear();
  }
  QStringList results() const {
    return {w->EXNum->text(), w->VAREXNum->text(), w->XMINNum->text(), w->XMAXNum->text()};
  }
};

TEST_F(ExWindow, OpensOnYearsAndNinetyFivePerCentWithAFullTable) {
  EXPECT_EQ(w->windowTitle(), "Expectation of Life,  Version 7.4");
  EXPECT_EQ(w->ComboBox1->currentText(), "years");
  EXPECT_EQ(w->ComboBox1->code(), 4);
  EXPECT_EQ(w->ComboBox1->count(), 5);
  EXPECT_EQ(w->LabelTime->text(), "years");
  EXPECT_EQ(w->CLLabel->text(), "95 % Confidence Limits ");
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  vw::DataTable* t = w->AdvStringGrid1;
  EXPECT_EQ(t->rowCount(), 501);
  EXPECT_EQ(t->colCount(), 3);
  EXPECT_EQ(t->cells(0, 0), "Time Period");
  EXPECT_EQ(t->cells(1, 0), "Number Alive at Start of Time Period");
  EXPECT_EQ(t->cells(2, 0), "Number of Accidental Deaths");
  EXPECT_EQ(t->cells(0, 1), "1");
  EXPECT_EQ(t->cells(0, 500), "500");
  EXPECT_EQ(t->cells(2, 500), "0");
  EXPECT_EQ(results(), QStringList({"0", "0", "0", "0"}));
}

TEST_F(ExWindow, ExpectationWithItsStandardErrorAndLimits) {
  struct Case {
    const char* name;
    const char *step, *m;
    QString block;
    QStringList expected;
  };
  const Case cases[] = {
      {"all dead by line 3", "1", "3", "100\t0\r\n50\t0\r\n0\t0\r\n", {"1.000", "0.050", "0.901", "1.099"}},
      {"accidental deaths", "1", "5", "100\t5\r\n80\t0\r\n50\t10\r\n20\t0\r\n0\t0\r\n",
       {"2.000", "0.109", "1.784", "2.216"}},
      // The time step scales all four; a step of 0 makes them 0.
      {"half-year step", "0.5", "3", "100\t0\r\n50\t0\r\n0\t0\r\n", {"0.500", "0.025", "0.450", "0.550"}},
      {"no time step", "0", "3", "100\t0\r\n50\t0\r\n0\t0\r\n", {"0.000", "0.000", "0.000", "0.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    fill(QString::fromLatin1(c.step), QString::fromLatin1(c.m), c.block);
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
  }
}

// A line that starts with no animal alive before the last one: its rate of mortality is
// 0 / 0, and so the variance. The expectation (50 + 25 + 0) / 100 = 1 stands; the rest is
// blank with the reason.
TEST_F(ExWindow, NobodyAliveBeforeTheLastLineLeavesTheVarianceUndefined) {
  fill("1", "4", "100\t0\r\n50\t0\r\n0\t0\r\n0\t0\r\n");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"1.000", "", "", ""}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("A time period before the last starts with no animal alive, so the variance of the "
                           "expectation of life cannot be estimated."));
}

TEST_F(ExWindow, AnotherLevelClearsOnlyTheLimitsAndAnotherUnitClearsAll) {
  fill("1", "5", "100\t5\r\n80\t0\r\n50\t10\r\n20\t0\r\n0\t0\r\n");
  run();
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(w->CLLabel->text(), "90% Confidence Limits");
  EXPECT_EQ(results(), QStringList({"2.000", "0.109", "0.000", "0.000"}));
  clickOption(w->RadioGroup1->button(2));
  EXPECT_EQ(w->CLLabel->text(), "99% Confidence Limits");
  run();
  // t(100) at 99 %: 2.626.
  EXPECT_EQ(results(), QStringList({"2.000", "0.109", "1.715", "2.285"}));
  EXPECT_TRUE(report().contains("99 % CONFIDENCE LIMITS :    1.715 to    2.285 years")) << report().toStdString();

  const char* units[] = {"days", "weeks", "months", "years", "(other time period)"};
  for (int i = 0; i < 5; ++i) {
    run();
    w->ComboBox1->setFocus();
    QTest::keyClick(w->ComboBox1, i == 0 ? Qt::Key_Home : Qt::Key_Down);
    EXPECT_EQ(w->ComboBox1->code(), i + 1);
    EXPECT_EQ(w->LabelTime->text(), QString::fromLatin1(units[i]));
    EXPECT_EQ(results(), QStringList({"0.000", "0.000", "0.000", "0.000"})) << units[i];
  }
  run();
  EXPECT_TRUE(report().contains("* EXPECTATION OF LIFE =    2.000 other")) << report().toStdString();
}

// The time step and `m` lines with `block` pasted; a row check leaves the focus on the
// button (`focus` nullptr).
Refusal refused(const char* name, const char* step, const char* m, const QString& block, const QString& message,
                const char* focus) {
  return Refusal{name,    {},
                 nullptr, {typed("CORRNum", step), typed("MNum", m), pasted("AdvStringGrid1", 1, 1, block)},
                 message, focus ? focus : "RunBitBtn1"}
      .showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("no_lines", "1", "", "100\t0\r\n50\t0\r\n0\t0\r\n", kLines, "MNum"),
    refused("two_lines", "1", "2", "100\t0\r\n50\t0\r\n", kLines, "MNum"),
    refused("too_many_lines_before_a_bad_step", "-1", "501", "100\t0\r\n", kLines, "MNum"),
    refused("negative_step", "-0.5", "3", "100\t0\r\n50\t0\r\n0\t0\r\n", kStep, "CORRNum"),
    refused("negative_step_before_bad_rows", "-1", "3", "100\t0\r\n-50\t0\r\n0\t0\r\n", kStep, "CORRNum"),
    // A time step that is no number, or none, is named: never run as a step of 0.
    refused("step_that_is_text", "abc", "3", "100\t0\r\n50\t0\r\n0\t0\r\n",
            "Time Step of Life Table: 'abc' is not a number.", "CORRNum"),
    refused("empty_step", "", "3", "100\t0\r\n50\t0\r\n0\t0\r\n", "Time Step of Life Table is empty; it needs a number.",
            "CORRNum"),
    refused("negative_alive", "1", "3", "100\t0\r\n-5\t0\r\n0\t0\r\n", kAlive, nullptr),
    refused("negative_deaths", "1", "3", "100\t0\r\n50\t-1\r\n0\t0\r\n", kDeaths, nullptr),
    refused("alive_before_deaths_in_a_row", "1", "3", "100\t0\r\n-5\t-1\r\n0\t0\r\n", kAlive, nullptr),
    refused("nobody_alive_at_the_start", "1", "3", "0\t0\r\n0\t0\r\n0\t0\r\n",
            "The number alive at the start of the first time period must be greater than 0.", nullptr),
    refused("rising", "1", "3", "100\t0\r\n120\t0\r\n0\t0\r\n", kRising, nullptr),
    refused("deaths_above_alive", "1", "3", "100\t0\r\n50\t60\r\n0\t0\r\n", kAboveAlive, nullptr),
    refused("not_a_number", "1", "3", "100\t0\r\nabc\t0\r\n0\t0\r\n", "Time Period 2, Number Alive at Start of Time "
                                                                      "Period: 'abc' is not a number.",
            nullptr),
};

class ExRefused : public ExWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ExRefused, ChecksInOrderTheFirstFailureStopsTheRun) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, ExRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(ExWindow, RowsBelowTheTableAreCheckedToo) {
  // A table shortened from 4 lines to 3 keeps a count in line 4 above line 3's.
  fill("1", "4", "100\t0\r\n50\t0\r\n0\t0\r\n5\t0\r\n");
  enter(w->MNum, "3");
  dialogs.asked.clear();
  run();
  EXPECT_EQ(messages(), errors({kRising}));
  EXPECT_FALSE(reportExists());
  w->AdvStringGrid1->setCells(1, 4, "0");
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->EXNum->text(), "1.000");
}

TEST_F(ExWindow, BlankCellsBecomeZerosAndABlankBelowTheTableZeroesItsColumnDownwards) {
  fill("1", "3", "100\t\r\n\t0\r\n0\t0\r\n");
  // Below M: a blank in row 5, and a count in row 7 that would rise above row 6's.
  w->AdvStringGrid1->setCells(1, 5, "");
  w->AdvStringGrid1->setCells(1, 7, "9");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 5), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 7), "0");
  // (100 + 0) / 2 / 100
  EXPECT_EQ(w->EXNum->text(), "0.500");
}

TEST_F(ExWindow, TheLineCountSetsTheTableAndTheClickAsksForIt) {
  enter(w->MNum, "501");
  EXPECT_EQ(texts(), QStringList{kLines});
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 501);
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{kLinesFirst});
  dialogs.asked.clear();
  enter(w->MNum, "7");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 8);
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_TRUE(messages().empty());
  // No check of typed cells: the run reads them.
  typeCell(w->AdvStringGrid1, 1, 3, "x");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "x");
}

TEST_F(ExWindow, SavedFileReopensToTheSameInputsAndResults) {
  type(w->FMTEdit, "Bank voles, grid B");
  fill("0.26", "3", "100\t0\r\n50\t0\r\n0\t0\r\n");
  w->ComboBox1->chooseCode(3);
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(expectRoundTrip("voles.in"),
            QByteArray("Bank voles, grid B\r\n0.26\t...time step\r\n"
                       "3\t...1=days, 2=weeks, 3=months, 4=years, 5=other\r\n"
                       "1\t...% Confidence Limits: 1=90  2=95  3=99\r\n3\t...Number of lines in life table\r\n"
                       "1\t100\t0\t...column1 = time\r\n2\t50\t0\t   column2 = no. alive at start\r\n"
                       "3\t0\t0\t   column3 = accidental deaths\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Bank voles, grid B");
  // The step is written in full where one decimal would change it, and reads back as typed.
  EXPECT_EQ(w->CORRNum->text(), "0.26");
  EXPECT_EQ(w->ComboBox1->currentText(), "months");
  EXPECT_EQ(w->LabelTime->text(), "months");
  EXPECT_EQ(w->CLLabel->text(), "90% Confidence Limits");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 4);
  run();
  // 0.26 x (1.000, 0.050, 1 -+ 1.660 x 0.05) with t(100) at 90 %.
  EXPECT_EQ(results(), QStringList({"0.260", "0.013", "0.238", "0.282"}));
}

TEST_F(ExWindow, ATimeUnitReadOutsideTheListLandsOnItsNearestEnd) {
  struct Case {
    const char* code;
    const char* unit;
  };
  for (const Case& c : {Case{"0", "days"}, Case{"-3", "days"}, Case{"9", "(other time period)"}, Case{"2", "weeks"}}) {
    load(file("unit.in", QByteArray("Units\r\n1.0\t...\r\n") + c.code +
                             "\t...\r\n2\t...\r\n3\t...\r\n1\t10\t0\r\n2\t5\t0\r\n3\t0\t0\r\n"));
    EXPECT_TRUE(messages().empty()) << c.code;
    EXPECT_EQ(w->LabelTime->text(), QString::fromLatin1(c.unit)) << c.code;
  }
  // A confidence code outside 1..3 is refused as everywhere, and so are a line count out
  // of range and a text where a number belongs.
  load(file("level.in", "Level\r\n1.0\t...\r\n4\t...\r\n7\t...\r\n3\t...\r\n"));
  EXPECT_EQ(texts(), QStringList{vw::kConfidenceCode});
  dialogs.asked.clear();
  load(file("lines.in", "Lines\r\n1.0\t...\r\n4\t...\r\n2\t...\r\n900\t...\r\n"));
  EXPECT_EQ(texts(), QStringList{kLines});
  dialogs.asked.clear();
  load(file("bad.in", "Bad\r\nfour\t...\r\n"));
  ASSERT_EQ(texts().size(), 1);
  EXPECT_TRUE(texts()[0].startsWith("Incorrect data input format!"));
}

TEST_F(ExWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Ex.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->MNum->text(), "9");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"2.694", "0.159", "2.382", "3.007"}));
  clickOption(w->RadioGroup1->button(2));
  run();
  EXPECT_EQ(results(), QStringList({"2.694", "0.159", "2.282", "3.107"}));
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Expectation_Life.rtf");
  for (const char* quoted : {"Ex.in", "2.694 years", "0.159", "2.382 to 3.007", "2.282 to 3.107"})
    EXPECT_TRUE(help.contains(quoted)) << quoted;

  // Save Output copies the report; Print prints it.
  const QByteArray out = expectReportSavedAndPrinted(w, dialogs, profile.folder("out"), reportPath());
  EXPECT_TRUE(out.contains("EXPECTATION OF LIFE =    2.694 years"));
}

TEST_F(ExWindow, BothMenuEntriesOpenOnYears) {
  const int opened = openFromMenus<TFormEx>("TFormEx", vs::registerSurvivalWindows,
                                            [](TFormEx* x) { EXPECT_EQ(x->LabelTime->text(), "years"); });
  EXPECT_EQ(opened, 2);
}

}  // namespace
