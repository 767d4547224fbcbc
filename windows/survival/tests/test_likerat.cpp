// The likelihood ratio survival window, driven as a user drives it. Expected values from
// R (survreg(Surv(time, event) ~ group, dist = "exponential") against the model without
// groups; the rates are deaths over total time, by hand):
//   deaths at 1, 2, 3 and one censored at 4, against deaths at 5, 10, 15: rates 3/10 = 0.3
//   and 3/30 = 0.1, chi-square 1.726092;
//   the sample file (ruffed grouse, 12 deaths and 3 censored in 1325 days against 12
//   deaths and 2 censored in 551 days): rates 0.0090566 and 0.0217786, chi-square 4.478336.
// Reference values: tools/oracles/kaplan_meier_likelihood_growth_windows.R.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTextDocument>
#include <vector>

#include "form_likerat.h"
#include "menu_entry_runs.h"
#include "rtf_reader.h"
#include "saved_report.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// Each test drives a fresh window by typing, pasting, clicking, loading files and running, then
// compares the messages, the visible tables, the result labels and the report text. The count
// table comes first: when the focus leaves it, its entries are checked and decide which time
// tables appear and with how many rows. The run then works from the counts and the times together.
// The fixture helpers write cells directly, past the checks made on typing, so a test that needs
// the tables laid out must also move the focus. Message boxes pile up in dialogs.asked, which is
// cleared before a step whose own messages are compared.
const QString kMoreThan500 = QStringLiteral("The number of observations cannot be more than 500.");
const QString kAnyMoreThan500 = QStringLiteral("The number of observations in any category cannot be more than 500.");
const QString kNegative = QStringLiteral("You cannot enter negative values!");
const QString kAddUp = QStringLiteral(
    "Censored and Uncensored observations must add up to the total number of observations for each group.");

// Counts of one study: (total, censored, uncensored) for groups 1 and 2.
struct Counts {
  // The entries are text, not integers, so that a case can also hold values a count must not have,
  // such as "0.5" or "three". Index 0 goes to table row 1, index 1 to row 2 and index 2 to row 3.
  const char* g1[3];
  const char* g2[3];
};

class LikeRatWindow : public WindowFixture<TFormLikeRat> {
 protected:
  // Columns are groups and rows are kinds of count; row 0 and column 0 hold the headings, hence
  // the r - 1. All six cells are overwritten, so nothing of an earlier study stays behind. Nothing
  // is refused here, which lets invalid counts reach the check on leaving the table or the run.
  void counts(const Counts& c) {
    for (int r = 1; r <= 3; ++r) {
      w->AdvStringGrid1->setCells(1, r, c.g1[r - 1]);
      w->AdvStringGrid1->setCells(2, r, c.g2[r - 1]);
    }
  }
  // Fills column 1 from row 1 down and leaves the rows after the last value as they were. A
  // shorter list therefore does not erase a longer one put in before; the count decides how many
  // rows are used.
  static void times(vw::DataTable* t, const std::vector<double>& v) {
    for (std::size_t i = 0; i < v.size(); ++i) t->setCells(1, int(i) + 1, QString::number(v[i]));
  }
  // The worked example put into the tables.
  void workedExample() {
    // Group 1 has 3 deaths in 1 + 2 + 3 + 4 = 10 time units and group 2 has 3 in 5 + 10 + 15 = 30,
    // which gives the rates 0.3 and 0.1. Group 2 has no censored animals, so its censored table is
    // not filled.
    counts({{"4", "1", "3"}, {"3", "0", "3"}});
    times(w->AdvStringGridG1C, {4});
    times(w->AdvStringGridG1UC, {1, 2, 3});
    times(w->AdvStringGridG2UC, {5, 10, 15});
  }
  // Reads the labels as text, so the number of decimals shown is tested along with the value.
  QStringList results() const { return {w->LAM1Num->text(), w->LAM2Num->text(), w->CHINum->text()}; }
  // The order is censored then uncensored, group 1 before group 2. The expected lists compared
  // with shownRows() and the index arithmetic in ATimeTableAsksForItsCountFirst both depend on it.
  std::vector<vw::DataTable*> timeTables() const {
    return {w->AdvStringGridG1C, w->AdvStringGridG1UC, w->AdvStringGridG2C, w->AdvStringGridG2UC};
  }
  // Data rows of the four tables, -1 for a hidden one.
  std::vector<int> shownRows() const {
    // A hidden table still has rows, so its row count alone would not tell that it is hidden.
    // Counts of 1 and 3 in group 1 and 0 and 3 in group 2 give {1, 3, -1, 3}.
    std::vector<int> out;
    for (vw::DataTable* t : timeTables()) out.push_back(t->isVisible() ? t->dataRows() : -1);
    return out;
  }
};

TEST_F(LikeRatWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Likelihood Ratio Test,  Version 7.4"));
  EXPECT_EQ(focusName(), QStringLiteral("FMTEdit"));
  vw::DataTable* c = w->AdvStringGrid1;
  EXPECT_EQ(c->rowCount(), 4);
  EXPECT_EQ(c->cells(1, 0), "Group 1");
  EXPECT_EQ(c->cells(2, 0), "Group 2");
  EXPECT_EQ(c->cells(0, 1), "Total Sample Size");
  EXPECT_EQ(c->cells(0, 2), "Number of Censored Observations");
  EXPECT_EQ(c->cells(0, 3), "Number of Uncensored Observations");
  for (int r = 1; r <= 3; ++r)
    for (int g = 1; g <= 2; ++g) EXPECT_EQ(c->cells(g, r), "0");
  EXPECT_EQ(w->findChild<QLabel*>("LabelFirst")->text(), "Enter these data first.");
  EXPECT_EQ(shownRows(), std::vector<int>({-1, -1, -1, -1}));
  // The tables are still hidden here, yet their cells can be read: the rows are numbered up to
  // 500, the largest count accepted, and the times start at 0.
  for (vw::DataTable* t : timeTables()) {
    EXPECT_EQ(t->cells(0, 0), "Observation Number");
    EXPECT_EQ(t->cells(0, 500), "500");
    EXPECT_EQ(t->cells(1, 500), "0");
  }
  EXPECT_EQ(w->AdvStringGridG1C->cells(1, 0), "Time to Failure or End of Study");
  EXPECT_EQ(w->AdvStringGridG2UC->cells(1, 0), "Time to Death");
  // A new window shows plain "0", while cleared results are formatted as "0.00000" and "0.000".
  // The comparison is on text, so the two states need different expected values.
  EXPECT_EQ(results(), QStringList({"0", "0", "0"}));
}

TEST_F(LikeRatWindow, TypedWorkedExample) {
  type(w->FMTEdit, "Three deaths against three");
  const char* g1[] = {"4", "1", "3"};
  const char* g2[] = {"3", "0", "3"};
  for (int r = 1; r <= 3; ++r) {
    typeCell(w->AdvStringGrid1, 1, r, g1[r - 1]);
    typeCell(w->AdvStringGrid1, 2, r, g2[r - 1]);
  }
  // Leaving the count table lays out the time tables.
  w->FMTEdit->setFocus(Qt::TabFocusReason);
  // This has to hold before any time is typed, because the typing below goes into the tables that
  // the counts have just brought up. The third one stays hidden since group 2 has 0 censored
  // animals.
  EXPECT_EQ(shownRows(), std::vector<int>({1, 3, -1, 3}));
  typeCell(w->AdvStringGridG1C, 1, 1, "4");
  for (int k = 1; k <= 3; ++k) {
    typeCell(w->AdvStringGridG1UC, 1, k, QString::number(k));
    typeCell(w->AdvStringGridG2UC, 1, k, QString::number(5 * k));
  }
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"0.30000", "0.10000", "1.726"}));
  // 1.726 lies below 3.841, the 5% point of chi-square with one degree of freedom; the sample
  // file's 4.478 lies above it and gives REJECT.
  EXPECT_TRUE(report().contains("ACCEPT Null Hypothesis"));
  EXPECT_TRUE(report().contains("Three deaths against three"));
  // A click into any table clears the results.
  clickCell(w->AdvStringGridG2UC, 1, 2);
  EXPECT_EQ(results(), QStringList({"0.00000", "0.00000", "0.000"}));
}

TEST_F(LikeRatWindow, TimesBeyondACountAreNotUsed) {
  workedExample();
  // Both leftovers would show if they were used. Adding 700 and 800 to group 2 would make its rate
  // 3 / 1530, about 0.002 instead of 0.1, and the -9 in row 4, past the 3 deaths of group 1, would
  // be refused as negative.
  times(w->AdvStringGridG2C, {700, 800});  // no censored animals in group 2
  w->AdvStringGridG1UC->setCells(1, 4, "-9");
  run();
  EXPECT_EQ(results(), QStringList({"0.30000", "0.10000", "1.726"}));
}

TEST_F(LikeRatWindow, TypedCountsAreChecked) {
  struct Case {
    int row;
    const char* typed;
    QStringList messages;
  };
  // A count is whole: the box names the cell.
  const QString halfDeath = QStringLiteral(
      "The Number of Uncensored Observations of Group 2 must be a whole number ('2.5' is not).");
  const QString halfTotal = QStringLiteral("The Total Sample Size of Group 2 must be a whole number ('4.5' is not).");
  // The cases run in one window, so an accepted value is what the next case on that row starts
  // from. The limit itself, 500, is accepted and 501 is not. "2.0" counts as whole and keeps its
  // typed form. The total in row 1 must be whole, but its sign and size are not checked on typing,
  // so "-1" and "9999" stay.
  for (const Case& c : {Case{2, "501", {kMoreThan500}}, Case{3, "-1", {kNegative}}, Case{2, "500", {}},
                        Case{3, "2.5", {halfDeath}}, Case{1, "4.5", {halfTotal}}, Case{3, "2.0", {}},
                        Case{1, "-1", {}}, Case{1, "9999", {}}}) {
    dialogs.asked.clear();
    // Read before typing, because a refused entry must put back exactly this text.
    const QString before = w->AdvStringGrid1->cells(2, c.row);
    typeCell(w->AdvStringGrid1, 2, c.row, c.typed);
    EXPECT_EQ(texts(), c.messages) << c.typed;
    EXPECT_EQ(w->AdvStringGrid1->cells(2, c.row), c.messages.isEmpty() ? QString(c.typed) : before) << c.typed;
  }
}

TEST_F(LikeRatWindow, TheCountTableIsLeftOnlyWhenTheCountsAddUp) {
  // Group 1 claims 4 animals but lists 3 + 0, so its counts do not add up; group 2, all zeros,
  // does.
  counts({{"4", "3", "0"}, {"0", "0", "0"}});
  clickCell(w->AdvStringGrid1, 1, 2);
  dialogs.asked.clear();
  w->FMTEdit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(texts(), QStringList{kAddUp});
  // The refused move returns the focus to the table, and no time table is laid out from the bad
  // counts.
  EXPECT_TRUE(w->AdvStringGrid1->hasFocus());
  EXPECT_EQ(shownRows(), std::vector<int>({-1, -1, -1, -1}));
  // The run refuses the same counts.
  dialogs.asked.clear();
  w->AdvStringGrid1->setFocus();
  // The handler is called directly instead of clicking the button, so the focus stays in the table
  // and the message comes from the run's own check, not from leaving the table.
  w->RunBitBtn1Click();
  EXPECT_EQ(texts(), QStringList{kAddUp});
  // Counts that add up let the focus go and show the tables.
  typeCell(w->AdvStringGrid1, 1, 3, "1");
  dialogs.asked.clear();
  w->FMTEdit->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(texts().isEmpty());
  // 3 + 1 now equals 4. Group 2 with nothing but zeros is no obstacle to leaving the table,
  // although the run refuses a group without observations.
  EXPECT_EQ(shownRows(), std::vector<int>({3, 1, -1, -1}));
  // "Main Menu" closes whatever the counts are.
  w->AdvStringGrid1->setCells(1, 1, "9");
  clickCell(w->AdvStringGrid1, 1, 1);
  dialogs.asked.clear();
  QTest::mouseClick(w->MainMenuBitBtn1, Qt::LeftButton);
  // Closing only schedules the window's deletion. The pending deletion has to be carried out
  // before w, which turns null with the window, can show that it is gone.
  flushDeletes();
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(w.isNull());
}

// A decimal count typed is refused in its cell, so the table stays good and every button
// acts: a correct file loads at once.
TEST_F(LikeRatWindow, ADecimalCountNeverLocksTheWindow) {
  clickCell(w->AdvStringGrid1, 2, 2);
  typeCell(w->AdvStringGrid1, 2, 2, "2.5");
  EXPECT_EQ(texts(), QStringList{QStringLiteral(
                         "The Number of Censored Observations of Group 2 must be a whole number ('2.5' is not).")});
  // The refused text is replaced by the earlier value, so no bad count is left to hold the focus
  // when the file is loaded next.
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), "0");
  dialogs.asked.clear();
  load(sample("LikeRat.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "15");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"0.00906", "0.02178", "4.478"}));
}

// A pasted decimal count (no cell check runs on a paste) is named when the focus leaves
// the table, with its cell made current.
TEST_F(LikeRatWindow, APastedDecimalCountIsNamedOnLeavingTheTable) {
  clickCell(w->AdvStringGrid1, 1, 1);
  // The block runs down column 1: total 4, censored 2.5, uncensored 1.5. Since 2.5 + 1.5 = 4, the
  // sum is right and only the whole-number check can object; it names the first bad cell, row 2,
  // and not row 3.
  paste(w->AdvStringGrid1, 1, 1, "4\r\n2.5\r\n1.5");
  dialogs.asked.clear();
  w->FMTEdit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(texts(), QStringList{QStringLiteral(
                         "The Number of Censored Observations of Group 1 must be a whole number ('2.5' is not).")});
  // The point is (column, row): group 1, censored count.
  EXPECT_EQ(w->AdvStringGrid1->currentCell(), QPoint(1, 2));
  // Told once: the next click acts, and a correct file replaces the counts.
  dialogs.asked.clear();
  load(sample("LikeRat.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "3");
  run();
  EXPECT_EQ(results(), QStringList({"0.00906", "0.02178", "4.478"}));
}

TEST_F(LikeRatWindow, ATimeTableAsksForItsCountFirst) {
  counts({{"4", "2", "2"}, {"4", "2", "2"}});
  // The table must hold the focus first, or moving to the study name would not count as leaving it
  // and the time tables would stay hidden.
  w->AdvStringGrid1->setFocus();
  w->FMTEdit->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(shownRows(), std::vector<int>({2, 2, 2, 2}));
  const char* kinds[] = {"Censored", "Uncensored", "Censored", "Uncensored"};
  for (int i = 0; i < 4; ++i) {
    vw::DataTable* t = timeTables()[std::size_t(i)];
    // Turns the position in timeTables() into the count cell that governs the table: i = 2 is
    // group 2, row 2 (censored), and i = 3 is group 2, row 3 (uncensored).
    const int group = i < 2 ? 1 : 2, row = i % 2 == 0 ? 2 : 3;
    dialogs.asked.clear();
    clickCell(t, 1, 1);
    EXPECT_TRUE(texts().isEmpty());
    // Setting the cell directly does not lay the tables out again, so the time table stays visible
    // and can be clicked while its count is 0.
    w->AdvStringGrid1->setCells(group, row, "0");
    clickCell(t, 1, 1);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("You must enter the Number of %1 Observations for Group %2  in the box "
                                                  "above before entering data here.")
                                       .arg(kinds[i])
                                       .arg(group)});
    // Restores 2 + 2 = 4, so that the next table starts from valid counts and its first click is
    // silent.
    w->AdvStringGrid1->setCells(group, row, "2");
  }
}

TEST_F(LikeRatWindow, ChecksRunInOrderAndEachStopsTheRun) {
  struct Case {
    const char* what;
    Counts counts;
    // A pointer to member, because the cases are listed before their windows exist: each case
    // opens its own, and the table is looked up in that one.
    vw::DataTable* TFormLikeRat::*table;  // a table with a bad time, or none
    const char* time;
    QString message;
    const char* focus;
  };
  // The first case breaks two rules, 501 being over the limit and 9 not being 501 + 3, to show
  // that the limit is checked first. The negative counts are chosen to add up (2 = -1 + 3, -1 = 0
  // + -1), so the sum check lets them through to the sign check. The "x" is refused even though
  // group 2 has no censored animals, whereas numbers beyond a count are ignored. In the last case
  // only the first time, 0, belongs to the single death; the 10 and 15 below it do not help.
  const Case cases[] = {
      {"over 500 before a bad total", {{"9", "501", "3"}, {"3", "0", "3"}}, nullptr, "", kAnyMoreThan500,
       "AdvStringGrid1"},
      {"group 2 over 500", {{"4", "1", "3"}, {"501", "0", "501"}}, nullptr, "", kAnyMoreThan500, "AdvStringGrid1"},
      {"totals", {{"4", "1", "3"}, {"4", "0", "3"}}, nullptr, "", kAddUp, "AdvStringGrid1"},
      {"negative count", {{"2", "-1", "3"}, {"3", "0", "3"}}, nullptr, "", kNegative, "AdvStringGrid1"},
      {"negative total", {{"4", "1", "3"}, {"-1", "0", "-1"}}, nullptr, "", kNegative, "AdvStringGrid1"},
      {"a part of an animal", {{"4", "1", "3"}, {"3", "0.5", "3"}}, nullptr, "",
       "The Number of Censored Observations of Group 2 must be a whole number ('0.5' is not).", "AdvStringGrid1"},
      {"a count that is no number", {{"4", "1", "3"}, {"3", "0", "three"}}, nullptr, "",
       "Number of Uncensored Observations, Group 2: 'three' is not a number.", "AdvStringGrid1"},
      {"censored, group 1", {{"4", "1", "3"}, {"3", "0", "3"}}, &TFormLikeRat::AdvStringGridG1C, "-4",
       "You cannot enter negative values!  Check data input for censored observations in group 1.",
       "AdvStringGridG1C"},
      {"deaths, group 1", {{"4", "1", "3"}, {"3", "0", "3"}}, &TFormLikeRat::AdvStringGridG1UC, "-0.5",
       "You cannot enter negative values!  Check data input for UNcensored observations in group 1.",
       "AdvStringGridG1UC"},
      {"censored, group 2", {{"4", "1", "3"}, {"4", "1", "3"}}, &TFormLikeRat::AdvStringGridG2C, "-1",
       "You cannot enter negative values!  Check data input for censored observations in group 2.",
       "AdvStringGridG2C"},
      {"deaths, group 2", {{"4", "1", "3"}, {"3", "0", "3"}}, &TFormLikeRat::AdvStringGridG2UC, "-15",
       "You cannot enter negative values!  Check data input for UNcensored observations in group 2.",
       "AdvStringGridG2UC"},
      {"a time that is no number", {{"4", "1", "3"}, {"3", "0", "3"}}, &TFormLikeRat::AdvStringGridG2C, "x",
       "Observation Number 1, Time to Failure or End of Study: 'x' is not a number.", "RunBitBtn1"},
      // A death rate per unit time needs some time observed (it showed NaN).
      {"a group without observations", {{"4", "1", "3"}, {"0", "0", "0"}}, nullptr, "",
       "Group 2 has no observations: each group needs at least one.", "AdvStringGrid1"},
      {"times adding up to 0", {{"4", "1", "3"}, {"1", "0", "1"}}, &TFormLikeRat::AdvStringGridG2UC, "0",
       "The times of Group 2 add up to 0: its death rate per unit time cannot be computed.", "AdvStringGrid1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    // The worked example, then the case's counts and time set as a file sets them.
    const Edit setUp = done<TFormLikeRat>([this, &c](TFormLikeRat* window) {
      // The order matters: the valid example comes first and the case then replaces the counts and
      // at most row 1 of one table, so the case's own values are the only cause of a refusal.
      workedExample();
      counts(c.counts);
      if (c.table) (window->*c.table)->setCells(1, 1, c.time);
    });
    expectRefused(Refusal{c.what, {}, nullptr, {setUp}, c.message, c.focus}.showingWhileEditing(std::nullopt));
  }
}

TEST_F(LikeRatWindow, SavedInputsReopenWithTheSameResultsAndAnEmptyTableWritesNoLine) {
  type(w->FMTEdit, "Worked");
  workedExample();
  w->AdvStringGrid1->setFocus();
  // The helper wrote the counts without moving the focus; this step in and out of the table lays
  // out the time tables before the run.
  w->FMTEdit->setFocus();
  run();
  // The counts come before the times, so a reader knows how many time lines to expect. Only the
  // first line of each table carries a description, and group 2's censored table, with a count of
  // 0, leaves no line at all.
  EXPECT_EQ(saveAndReopen("worked.in"),
            QByteArray("Worked\r\n"
                       "4\t...Sample size for Group 1\r\n"
                       "3\t...Sample size for Group 2\r\n"
                       "1\t...No. of censored observations in group 1\r\n"
                       "3\t...No. of UNcensored observations in group 1\r\n"
                       "0\t...No. of censored observations in group 2\r\n"
                       "3\t...No. of UNcensored observations in group 2\r\n"
                       "1\t4\t...Time to failure or end of study for CENSORED observations in Group 1\r\n"
                       "1\t1\t...Time to death for UNCENSORED observations in Group 1\r\n"
                       "2\t2\r\n"
                       "3\t3\r\n"
                       "1\t5\t...Time to death for UNCENSORED observations in Group 2\r\n"
                       "2\t10\r\n"
                       "3\t15\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Worked");
  EXPECT_EQ(shownRows(), std::vector<int>({1, 3, -1, 3}));
  // Times read from a file are shown with two decimals, though the file holds "3"; counts stay
  // whole, as the "4" below shows.
  EXPECT_EQ(w->AdvStringGridG1UC->cells(1, 3), "3.00");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "4");
  run();
  EXPECT_EQ(results(), QStringList({"0.30000", "0.10000", "1.726"}));
  // Saved again, the file reads back the same.
  expectSameRunAfterReopening("again.in", {}, [&] { return results(); });
  EXPECT_EQ(results(), QStringList({"0.30000", "0.10000", "1.726"}));
}

TEST_F(LikeRatWindow, FileCountsOutOfRangeEndTheLoad) {
  // Builds a file with the worked example's counts, except that c1 takes the place of group 1's
  // censored count. No time lines follow, as the load must end at the counts.
  const auto file5 = [](const char* c1) {
    return QByteArray("Grouse\r\n4\t...\r\n3\t...\r\n") + c1 + "\t...\r\n3\t...\r\n0\t...\r\n3\t...\r\n";
  };
  struct Case {
    const char* c1;
    QString message;
  };
  for (const Case& c : {Case{"501", kMoreThan500}, Case{"-2", kNegative}}) {
    open();
    dialogs.asked.clear();
    load(file("bad.in", file5(c.c1)));
    // Neither 501 + 3 nor -2 + 3 equals the total of 4, yet the range or sign message is the only
    // one given.
    EXPECT_EQ(texts(), QStringList{c.message}) << c.c1;
    // Even a count of 501 must not stretch the table past its limit.
    EXPECT_LE(w->AdvStringGridG1C->dataRows(), TFormLikeRat::kMaxTimes) << c.c1;
  }
}

TEST_F(LikeRatWindow, TheSampleFileGivesWhatItsHelpTopicQuotes) {
  load(sample("LikeRat.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(shownRows(), std::vector<int>({3, 12, 2, 12}));
  run();
  EXPECT_EQ(results(), QStringList({"0.00906", "0.02178", "4.478"}));
  EXPECT_TRUE(report().contains("REJECT Null Hypothesis"));
  // The group with the lower death rate survives better: 0.00906 for group 1 against 0.02178 for
  // group 2.
  EXPECT_TRUE(report().contains("GROUP 1 has a higher survival rate than GROUP 2."));
  QTextDocument topic;
  // The topic is searched as plain text after parsing, so formatting codes inside the RTF cannot
  // split a quoted number. A topic that did not load ends the test here, as every search after it
  // would fail too.
  ASSERT_TRUE(vs::loadRtf(topic, vs::testing::readAll(vs::GetHelpFolder() + "Likelihood_Ratio_Test_Survival.rtf")));
  for (const char* quoted : {"0.00906", "0.02178", "4.478", "1325", "551"})
    EXPECT_TRUE(topic.toPlainText().contains(QString::fromLatin1(quoted))) << quoted;
}

// A window opened from either menu entry works on its own: the sample file opens and runs
// in each.
TEST(LikeRatMenu, EachEntryOpensAWorkingWindow) {
  // The first check runs on the window as opened, where a visible time table would mean data were
  // already in it; the second expects the sample file's result.
  expectEachMenuEntryRuns<TFormLikeRat>(
      "TFormLikeRat", vs::registerSurvivalWindows, "LikeRat.in",
      [](TFormLikeRat* w) { EXPECT_FALSE(w->AdvStringGridG1C->isVisible()); },
      [](TFormLikeRat* w) { EXPECT_EQ(w->CHINum->text(), "4.478"); });
}

TEST_F(LikeRatWindow, SaveOutputAndPrintGiveTheReport) {
  load(sample("LikeRat.in"));
  run();
  // Without a report there is nothing to save or print, so the test stops here.
  ASSERT_TRUE(reportExists());
  expectReportSavedAndPrinted(w, dialogs, profile.folder("out"), reportPath());
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

}  // namespace
