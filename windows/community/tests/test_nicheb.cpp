// The niche breadth window, driven as a user drives it. Values by hand and from R
// (tools/oracles/niche_preference_windows.R): use 10, 20, 30, 40 of four states by 100
// individuals, cutoff 0.25: p = .1 .2 .3 .4, sum p^2 = 0.3, B = 3.333, Levins' BA =
// (B - 1)/3 = 0.778, evenness H/ln 4 = 0.923, FT = sum sqrt(p/4) = 0.972; arcsine limits
// sin(asin(FT) -+ z/20): 0.944 to 0.990 (95 %), 0.949 to 0.988 (90 %), 0.933 to 0.994
// (99 %); two states with p >= 0.25. Abundances 5, 10, 20, 65: B' = 1 / sum(p^2/a) =
// 0.772, SE 0.070, limits 0.634 to 0.909; standardized (B' - .05)/.95 = 0.759, limits
// 0.615 to 0.904; FT = sum sqrt(p a) = 0.967, limits 0.937 to 0.987.
#include <gtest/gtest.h>

#include <QLabel>

#include "confidence_code.h"
#include "form_nicheb.h"
#include "typed_cell_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// Shown in three ways: when the focus leaves the number of states while it is out of range, when
// Run is pressed with such a number, and when a file holding one is loaded.
const QString kStates = QStringLiteral("Number of resource states must be between 2 and 300.");
// Belongs to a click in the table while the number of states is out of range; the field and the
// run give kStates instead.
const QString kStatesFirst =
    QStringLiteral("You must enter the Number of Resource States (2-300) before entering data.");
// A negative use has two wordings. This one answers a cell as it is typed; kUse, a few lines down,
// comes from the run. The tests tell them apart, so they cannot be merged here alone.
const QString kTypedUse = QStringLiteral("Usage values cannot be negative.");
// The typed cell and the run share this text, unlike the two for a negative use.
const QString kAbundance = QStringLiteral("Abundance values must be greater than 0.");
const QString kIndividuals = QStringLiteral("Number of individuals must be at least 2.");
const QString kCutoff = QStringLiteral("Cutoff proportion must be greater than 0 and less than or equal to 1.0.");
const QString kUse = QStringLiteral("Resource usage values cannot be negative.");

// One value to a row, adding up to 100, so each proportion is the value over 100.
const QString kUses = QStringLiteral("10\r\n20\r\n30\r\n40\r\n");
// These add up to 100 as well, giving a = .05, .1, .2, .65. The smallest, .05, is the one that
// enters the standardized form of B'.
const QString kAbundances = QStringLiteral("5\r\n10\r\n20\r\n65\r\n");

class NicheBWindow : public WindowFixture<TFormNicheB> {
 protected:
  // The number of states goes in before the paste because leaving that field sets the table to NR
  // + 1 rows. Messages raised on the way are dropped at the end, so that what a test reads
  // afterwards comes from its own steps. Empty `uses` leaves the table as it stood.
  void fill(const QString& n, const QString& nr, const QString& cutoff, const QString& uses) {
    enter(w->NNNNum, n);
    enter(w->NRNum, nr);
    enter(w->XPRONum, cutoff);
    if (!uses.isEmpty()) paste(w->AdvStringGrid1, 1, 1, uses);
    dialogs.asked.clear();
  }
  // The option comes first: it brings up the third column, which the paste then fills. Unlike
  // fill(), this keeps any message raised, so a later check for no messages covers the paste too.
  void giveAbundances(const QString& block) {
    clickOption(w->RadioGroup2->button(1));
    paste(w->AdvStringGrid1, 2, 1, block);
  }
  // In the order of the expected lists: Levins' BA, evenness, Smith's FT, its lower and upper
  // limits, and the number of states used frequently. A change of confidence level touches
  // positions 3 and 4, counted from 0.
  QStringList breadth() const {
    return {w->BANum->text(), w->SWNum->text(), w->FTNum->text(), w->XLFTNum->text(), w->XUFTNum->text(),
            w->JNum->text()};
  }
  // B', its standard error, its two limits, then standardized B' and its two limits. The second
  // value, VARBPNum, is compared with the standard error (0.070 in the worked example), not with
  // its square.
  QStringList hurlbert() const {
    return {w->BPNum->text(),  w->VARBPNum->text(), w->XLCLBPNum->text(), w->XUCLBPNum->text(),
            w->BPANum->text(), w->XLBPANum->text(), w->XUBPANum->text()};
  }
  // Not the opposite of hurlbertHidden(): with one widget of the group showing and another not,
  // both return false. A test that expects either one therefore fails when the group is switched
  // in part.
  bool hurlbertShown() const {
    for (QWidget* c : w->hurlbertGroup)
      if (!c->isVisible()) return false;
    return true;
  }
  bool hurlbertHidden() const {
    for (QWidget* c : w->hurlbertGroup)
      if (c->isVisible()) return false;
    return true;
  }
};

TEST_F(NicheBWindow, OpensWithEqualAbundancesAndTwoColumns) {
  EXPECT_EQ(w->windowTitle(), "Niche Breadth,  Version 7.4");
  EXPECT_EQ(w->RadioGroup1->title(), " Confidence Limits ");
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->RadioGroup2->title(), " Resource Abundance ");
  EXPECT_EQ(w->RadioGroup2->code(), 1);
  EXPECT_EQ(w->RadioGroup2->itemText(0), "Assume all resources are equally abundant");
  EXPECT_EQ(w->RadioGroup2->itemText(1), "Input each resource abundance");
  vw::DataTable* t = w->AdvStringGrid1;
  EXPECT_EQ(t->colCount(), 2);
  // The heading row and one row for each of the 300 states allowed.
  EXPECT_EQ(t->rowCount(), 301);
  EXPECT_EQ(t->cells(0, 0), "Resource State");
  EXPECT_EQ(t->cells(1, 0), "Amount of Resource Used");
  // The table has two columns here, yet column 2 already has its heading and zeros: cells outside
  // the column count can still be read.
  EXPECT_EQ(t->cells(2, 0), "Abundance of Resource");
  EXPECT_EQ(t->cells(0, 300), "300");
  EXPECT_EQ(t->cells(1, 300), "0");
  EXPECT_EQ(t->cells(2, 300), "0");
  EXPECT_TRUE(hurlbertHidden());
  EXPECT_EQ(w->LabelCL1->text(), "95% Confidence Limits for Smith's FT");
  EXPECT_EQ(w->LabelCL2->text(), "95% Confidence Limits for Hurlbert's B'");
  EXPECT_EQ(w->LabelCL3->text(), "95% Confidence Limits for Hurlbert's B'");
  // Before any run or change the fields read a plain "0"; once cleared they read "0.000", the
  // count of states excepted.
  EXPECT_EQ(breadth(), QStringList({"0", "0", "0", "0", "0", "0"}));
}

TEST_F(NicheBWindow, EqualAbundancesAtEachConfidenceLevel) {
  fill("100", "4", "0.25", kUses);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(breadth(), QStringList({"0.778", "0.923", "0.972", "0.944", "0.990", "2"}));
  // Hurlbert's measures need the abundances of the resources, so this run leaves them at zero.
  EXPECT_EQ(hurlbert(), QStringList({"0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000"}));
  EXPECT_TRUE(report().contains("    Levins' Standardized Niche Breadth =  0.778  (Eq.13.2)\r\n"))
      << report().toStdString();
  struct Case {
    int item;
    const char* level;
    QStringList expected;
  };
  // The 95 % level was run above, so each case here is a real change of level. The divisor 20 of
  // the limits is 2 sqrt(100), from the number of individuals. For 90 %: asin(0.972) = 1.333, less
  // 1.645/20 = 0.082, gives sin(1.251) = 0.949.
  for (const Case& c : {Case{0, "90%", {"0.778", "0.923", "0.972", "0.949", "0.988", "2"}},
                        Case{2, "99%", {"0.778", "0.923", "0.972", "0.933", "0.994", "2"}}}) {
    SCOPED_TRACE(c.level);
    clickOption(w->RadioGroup1->button(c.item));
    const QString level = QString::fromLatin1(c.level);
    EXPECT_EQ(w->LabelCL1->text(), level + " Confidence Limits for Smith's FT");
    EXPECT_EQ(w->LabelCL2->text(), level + " Confidence Limits for Hurlbert's B'");
    EXPECT_EQ(w->LabelCL3->text(), level + " Confidence Limits for Hurlbert's B'");
    // Only the limits are cleared.
    EXPECT_EQ(breadth(), QStringList({"0.778", "0.923", "0.972", "0.000", "0.000", "2"}));
    run();
    EXPECT_EQ(breadth(), c.expected);
  }
}

TEST_F(NicheBWindow, AbundancesGiveHurlbertsMeasuresAndTheirLimits) {
  fill("100", "4", "0.25", kUses);
  giveAbundances(kAbundances);
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 3);
  EXPECT_TRUE(hurlbertShown());
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // BA and evenness depend on the proportions used and stay as they were with equal abundances. FT
  // compares use with abundance, so it moves from 0.972 to 0.967 and its limits with it.
  EXPECT_EQ(breadth(), QStringList({"0.778", "0.923", "0.967", "0.937", "0.987", "2"}));
  EXPECT_EQ(hurlbert(), QStringList({"0.772", "0.070", "0.634", "0.909", "0.759", "0.615", "0.904"}));

  // The confidence level clears the six limits and nothing else.
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(breadth(), QStringList({"0.778", "0.923", "0.967", "0.000", "0.000", "2"}));
  EXPECT_EQ(hurlbert(), QStringList({"0.772", "0.070", "0.000", "0.000", "0.759", "0.000", "0.000"}));

  // Back to equal abundances: the third column and Hurlbert's measures go, every result
  // is cleared, and the abundances typed stay in their hidden cells.
  clickOption(w->RadioGroup2->button(0));
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 2);
  EXPECT_TRUE(hurlbertHidden());
  EXPECT_EQ(breadth(), QStringList({"0.000", "0.000", "0.000", "0.000", "0.000", "0"}));
  // Read through the hidden column; the click on the option below must bring the same value back
  // into view.
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 4), "65");
  clickOption(w->RadioGroup2->button(1));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 4), "65");
  EXPECT_TRUE(hurlbertShown());
}

TEST_F(NicheBWindow, InputChangesClearEveryResult) {
  fill("100", "4", "0.25", kUses);
  giveAbundances(kAbundances);
  // The changes add up from one pass to the next: the second run already has 120 individuals. The
  // last two alter no value: entering the same 4 again, or clicking a cell, is enough to clear the
  // results.
  const std::function<void()> changes[] = {[&] { enter(w->NNNNum, "120"); }, [&] { enter(w->XPRONum, "0.3"); },
                                           [&] { enter(w->NRNum, "4"); },
                                           [&] { clickCell(w->AdvStringGrid1, 1, 2); }};
  for (const auto& change : changes) {
    run();
    // Makes sure the run filled the fields, since otherwise the zeros expected after the change
    // would prove nothing.
    EXPECT_NE(w->BANum->text(), "0.000");
    change();
    EXPECT_EQ(breadth(), QStringList({"0.000", "0.000", "0.000", "0.000", "0.000", "0"}));
    EXPECT_EQ(hurlbert(), QStringList({"0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000"}));
  }
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
}

// `n` resources, `nr` taken, the cut-off, then `uses` pasted into a table of 301 rows (it
// takes every row given, whatever NR says) and the abundances given (empty: equal).
Refusal refused(const char* name, const char* n, const char* nr, const char* cutoff, const QString& uses,
                const QString& abundances, const QString& message, const char* focus) {
  // The row count is set after NR is typed, because NR sets its own. With NR = 3 the table would
  // have four rows with the heading, and the -40 meant for row 4 would lie beyond it.
  std::vector<Edit> edits = {typed("NNNNum", n), typed("NRNum", nr), typed("XPRONum", cutoff),
                             done<TFormNicheB>([](TFormNicheB* w) { w->AdvStringGrid1->setRowCount(301); }),
                             pasted("AdvStringGrid1", 1, 1, uses)};
  // The option has to precede the paste into column 2, as in giveAbundances().
  if (!abundances.isEmpty())
    edits.insert(edits.end(), {chosen("RadioGroup2", 1), pasted("AdvStringGrid1", 2, 1, abundances)});
  // The edits can raise messages before Run is pressed: leaving NR at 301 shows kStates at once.
  // So std::nullopt is passed in place of an expected text for that stage.
  return Refusal{name, {}, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

// Cases with several bad inputs fix the order of the checks: states, individuals, cutoff, then the
// table. "states_before_individuals" has all three numbers wrong and expects kStates. An empty
// message means that the run goes through; a null focus goes with those and with the cases refused
// for a table cell. The entries copy the message constants during static initialization, which
// goes from top to bottom in a source file, so those constants must stay above.
const Refusal kRefused[] = {
    refused("no_states", "100", "", "0.25", kUses, QString(), kStates, "NRNum"),
    refused("one_state", "100", "1", "0.25", kUses, QString(), kStates, "NRNum"),
    refused("too_many_states", "100", "301", "0.25", kUses, QString(), kStates, "NRNum"),
    refused("states_before_individuals", "1", "1", "0", kUses, QString(), kStates, "NRNum"),
    refused("one_individual", "1", "4", "0.25", kUses, QString(), kIndividuals, "NNNNum"),
    refused("individuals_before_cutoff", "0", "4", "0", kUses, QString(), kIndividuals, "NNNNum"),
    refused("zero_cutoff", "100", "4", "0", kUses, QString(), kCutoff, "XPRONum"),
    refused("negative_cutoff", "100", "4", "-0.1", kUses, QString(), kCutoff, "XPRONum"),
    refused("cutoff_above_1", "100", "4", "1.01", kUses, QString(), kCutoff, "XPRONum"),
    refused("cutoff_1_runs", "100", "4", "1", kUses, QString(), QString(), nullptr),
    refused("negative_use", "100", "4", "0.25", "10\r\n20\r\n-30\r\n40\r\n", QString(), kUse, nullptr),
    refused("zero_abundance", "100", "4", "0.25", kUses, "5\r\n0\r\n20\r\n65\r\n", kAbundance, nullptr),
    // Row by row: the use of a row is checked before its abundance, and row 2 before row 3.
    refused("use_of_row_before_its_abundance", "100", "4", "0.25", "10\r\n-20\r\n30\r\n40\r\n",
            "5\r\n0\r\n20\r\n65\r\n", kUse, nullptr),
    refused("abundance_of_row_2_before_use_of_row_3", "100", "4", "0.25", "10\r\n20\r\n-30\r\n40\r\n",
            "5\r\n0\r\n20\r\n65\r\n", kAbundance, nullptr),
    refused("rows_beyond_nr_are_not_checked", "100", "3", "0.25", "10\r\n20\r\n30\r\n-40\r\n", "5\r\n10\r\n20\r\n0\r\n",
            QString(), nullptr),
    refused("blank_use_counts_as_zero", "100", "4", "0.25", "10\r\n\r\n30\r\n40\r\n", QString(), QString(), nullptr),
    refused("blank_abundance_is_zero", "100", "4", "0.25", kUses, "5\r\n\r\n20\r\n65\r\n", kAbundance, nullptr),
    refused("use_not_a_number", "100", "4", "0.25", "10\r\nten\r\n30\r\n40\r\n", QString(),
            "Resource State 2, Amount of Resource Used: 'ten' is not a number.", nullptr),
};

class NicheBRefused : public NicheBWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(NicheBRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

// refusalName supplies the test names; googletest needs them unique within the suite and made of
// letters, digits and underscores, which binds the first argument of each new case.
INSTANTIATE_TEST_SUITE_P(Cases, NicheBRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(NicheBWindow, UsesThatAreAllZeroAreRefused) {
  // Nothing used: no proportions, so no measure (they showed "NaN"): the run says so.
  fill("100", "3", "0.25", QStringLiteral("0\r\n0\r\n0\r\n"));
  // Each 0 passes the check of its row, which refuses negative uses; it is their total of 0 that
  // stops the run, before a report is written.
  run();
  EXPECT_EQ(texts(), QStringList{"No use was recorded."});
  EXPECT_EQ(focusName(), "AdvStringGrid1");
  EXPECT_FALSE(reportExists());
}

TEST_F(NicheBWindow, TypedUsesAndAbundancesAreChecked) {
  // A valid number of states is needed although no uses are given: without it a click in the table
  // asks for the number first.
  fill("100", "4", "0.25", QString());
  clickOption(w->RadioGroup2->button(1));
  // The two columns differ at the bottom of their range: a use may be 0 or blank, while an
  // abundance that is 0 or blank is refused.
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 1, 3, "3.5", {}},
                       {"AdvStringGrid1", 1, 3, "0", {}},
                       {"AdvStringGrid1", 1, 3, "", {}},
                       {"AdvStringGrid1", 1, 3, "-1", {kTypedUse}},
                       {"AdvStringGrid1", 1, 3, "x", {"Resource State 3, Amount of Resource Used: 'x' is not a "
                                                      "number."}},
                       {"AdvStringGrid1", 2, 3, "0.5", {}},
                       {"AdvStringGrid1", 2, 3, "0", {kAbundance}},
                       {"AdvStringGrid1", 2, 3, "-2", {kAbundance}},
                       {"AdvStringGrid1", 2, 3, "", {kAbundance}},
                   },
                   "7");
}

TEST_F(NicheBWindow, TheSizeSetsTheRowsAndTheClickAsksForIt) {
  enter(w->NRNum, "301");
  EXPECT_EQ(texts(), QStringList{kStates});
  // The full table for 300 states, not a size taken from the 301 entered, which would have made
  // 302 rows.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 301);
  // The focus leaves the field and the messages are cleared before the click, so that kStatesFirst
  // is the one message left to compare.
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{kStatesFirst});
  dialogs.asked.clear();
  enter(w->NRNum, "6");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 7);
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_TRUE(messages().empty());
}

TEST_F(NicheBWindow, SavedFileReopensToTheSameInputsAndResults) {
  type(w->FMTEdit, "Shrew diet");
  fill("100", "4", "0.25", kUses);
  giveAbundances(kAbundances);
  // The level is chosen before the run; chosen after it, it would clear the limits, and `before`
  // would hold zeros in their place.
  clickOption(w->RadioGroup1->button(2));
  run();
  const QStringList before = breadth() + hurlbert();
  // The numbers are written as typed ("40"), and the table shows them after loading with its two
  // decimals ("40.00"). The abundance lines follow the code 2 that announces them; with code 1 the
  // cutoff comes next, as in the last file below.
  EXPECT_EQ(saveAndReopen("shrew.in"),
            QByteArray("Shrew diet\r\n1\t...1=calculate niche breadth, 2=calculate niche overlap\r\n"
                       "100\t...Number of individuals measured\r\n4\t...Number of resource states\r\n"
                       "3\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
                       "1\t10\t...array of amount of resource used\r\n2\t20\r\n3\t30\r\n4\t40\r\n"
                       "2\t...1=assume all resources equally abundant, 2=input abundances\r\n"
                       "1\t5\t...array of abundance of resource\r\n2\t10\r\n3\t20\r\n4\t65\r\n"
                       "0.25\t...cutoff proportion for number of frequently used resources\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Shrew diet");
  EXPECT_EQ(w->NNNNum->text(), "100");
  EXPECT_EQ(w->NRNum->text(), "4");
  EXPECT_EQ(w->XPRONum->text(), "0.25");
  EXPECT_EQ(w->RadioGroup1->code(), 3);
  EXPECT_EQ(w->LabelCL1->text(), "99% Confidence Limits for Smith's FT");
  EXPECT_EQ(w->RadioGroup2->code(), 2);
  EXPECT_TRUE(hurlbertShown());
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 3);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "40.00");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 4), "65.00");
  run();
  EXPECT_EQ(breadth() + hurlbert(), before);
  EXPECT_EQ(w->XLFTNum->text(), "0.926");  // 99 %: sin(asin(0.967) - 2.576/20)

  // Values read with more decimals than their column or field shows are kept as read.
  load(dataFile("precise.in", "Precise\r\n1\r\n100\r\n4\r\n2\r\n1\t10.004\r\n2\t20\r\n3\t30\r\n4\t40\r\n1\r\n"
                              "0.254\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "10.004");
  EXPECT_EQ(w->XPRONum->text(), "0.254");
  // Equal abundances: no abundance lines; values shown with the column's decimals.
  load(dataFile("equal.in", "Equal\r\n1\r\n100\r\n4\r\n2\r\n1\t10\r\n2\t20\r\n3\t30\r\n4\t40\r\n1\r\n"
                            "0.25\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->RadioGroup2->code(), 1);
  EXPECT_TRUE(hurlbertHidden());
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 2);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "10.00");
  EXPECT_EQ(w->XPRONum->text(), "0.25");
  run();
  // The figures of the hand-entered example with equal abundances: FT is 0.972 again, not 0.967,
  // so the abundances loaded earlier in this test play no part.
  EXPECT_EQ(breadth(), QStringList({"0.778", "0.923", "0.972", "0.944", "0.990", "2"}));
}

TEST_F(NicheBWindow, FilesWithCodesOrSizesOutOfRangeAreRefused) {
  struct Case {
    const char* name;
    QByteArray content;
    QString message;
  };
  // Two of the files end early, right after the confidence code and after the first use. The
  // "states" one still gets kStates and not the message about the format, so the size is judged
  // before any use is read. A confidence code or a size out of range has its own message; a bad
  // abundance code gets the general one.
  const Case cases[] = {
      {"confidence", "T\r\n1\r\n100\r\n4\r\n4\r\n1\t10\r\n2\t20\r\n3\t30\r\n4\t40\r\n1\r\n0.25\r\n", vw::kConfidenceCode},
      {"states", "T\r\n1\r\n100\r\n301\r\n2\r\n", kStates},
      {"abundance code", "T\r\n1\r\n100\r\n4\r\n2\r\n1\t10\r\n2\t20\r\n3\t30\r\n4\t40\r\n3\r\n0.25\r\n",
       vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))},
      {"not a number", "T\r\n1\r\n100\r\n4\r\n2\r\n1\tten\r\n", vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One window serves all the cases, so the message of the case before has to go first.
    dialogs.asked.clear();
    load(dataFile("bad.in", c.content));
    EXPECT_EQ(texts(), QStringList{c.message});
    // Nothing runs with the confidence code of such a file.
    EXPECT_GE(w->RadioGroup1->code(), 1);
    EXPECT_LE(w->RadioGroup1->code(), 3);
  }
}

TEST_F(NicheBWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("NicheB.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(breadth(), QStringList({"0.535", "0.818", "0.870", "0.831", "0.905", "3"}));
  EXPECT_EQ(hurlbert(), QStringList({"0.541", "0.038", "0.467", "0.616", "0.520", "0.442", "0.598"}));
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Niche_Breadth.rtf");
  // The search runs on the raw bytes of the RTF file, so the passage must stand there unbroken,
  // with no line break or control word inside it. It repeats figures expected above: when a result
  // changes, the help text and both lists change together.
  EXPECT_TRUE(help.contains("Levins' standardized breadth is 0.535, the evenness 0.818 and Smith's FT 0.870 (95% "
                            "limits 0.831 to 0.905); three tree species are used frequently. Hurlbert's B' is 0.541 "
                            "with a standard error of 0.038 (limits 0.467 to 0.616), and its standardized form 0.520 "
                            "(limits 0.442 to 0.598)."));
}

}  // namespace
