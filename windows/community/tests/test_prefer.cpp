// The dietary preference window, driven as a user drives it. Values by hand and from R
// (tools/oracles/niche_preference_windows.R): environment 100, 200, 700 and diet 30, 30,
// 40: p = .1 .2 .7, o = .3 .3 .4, forage ratios 3.000, 1.500, 0.571; constant prey alpha
// = w / 5.0714 = 0.592, 0.296, 0.113; depleting prey with 0.5, 0.8, 0.9 alive alpha =
// ln q / (ln .5 + ln .8 + ln .9) = 0.678, 0.218, 0.103; expected 1/3 = 0.333.
#include <gtest/gtest.h>

#include "bad_file_case.h"
#include "form_prefer.h"
#include "typed_cell_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// The refusals are compared with the whole list of messages shown, so a changed word or full stop
// here fails the tests. The same rule has two wordings: kTypedAmount and kTypedAlive come up when
// a cell is typed into, while kEnvironment, kDiet and kAlive come up when the analysis is run.
const QString kFoods = QStringLiteral("You must have between 3 and 500 samples");
const QString kFoodsFirst = QStringLiteral("You must enter the Number of Food Types (3-500) before entering data.");
const QString kTypedAmount = QStringLiteral("Numbers must be positive.");
const QString kTypedAlive = QStringLiteral("Proportions must be greater than 0 and less than or equal to 1.");
const QString kEnvironment = QStringLiteral("Numbers must be positive for Amount in Environment.");
const QString kDiet = QStringLiteral("Numbers must be positive for Amount in Diet.");
const QString kAlive =
    QStringLiteral("Proportions of prey left alive must be greater than 0 and less than or equal to 1.");
const QString kAllAlive = QStringLiteral("ALL proportions cannot be 1.");

// Tabs part the columns and CRLF the rows, so one paste at column 1, row 1 fills the environment
// and diet columns of three prey types. The columns add to 1000 and 100, which makes the shares
// easy to check by hand.
const QString kAmounts = QStringLiteral("100\t30\r\n200\t30\r\n700\t40\r\n");
const QString kAlives = QStringLiteral("0.5\r\n0.8\r\n0.9\r\n");

// Shared by the plain tests and, through PreferRefused, by the table of refusals. The helpers act
// on the window's own widgets, so each value passes through the same handlers as a user's input.
class PreferWindow : public WindowFixture<TFormPrefer> {
 protected:
  // The number of food types goes in first because accepting it sets the row count of both tables.
  // An empty block skips its paste and leaves that column as it was. Messages raised on the way
  // are dropped at the end, so a test sees just what its later steps cause.
  void fill(const QString& k, const QString& amounts, const QString& alive) {
    enter(w->NFNum, k);
    if (!amounts.isEmpty()) paste(w->AdvStringGrid1, 1, 1, amounts);
    if (!alive.isEmpty()) paste(w->AdvStringGrid1, 3, 1, alive);
    dialogs.asked.clear();
  }
  // Button 0 stands for code 1 in the window and in the saved file; buttons count from 0, codes
  // from 1.
  void constantPrey() { clickOption(w->RadioGroup1->button(0)); }
  // Reads the result table from row 1, as row 0 holds the headings. The default of 3 rows fits
  // kAmounts; a data set of another size must pass its own count, or the rows past the third go
  // unchecked.
  QStringList column(int col, int rows = 3) const {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << w->AdvStringGrid2->cells(col, r);
    return out;
  }
};

// An untouched window is sized for the largest case: 500 food types and a heading row make 501
// rows. Code 2 is the second option, variable prey, which is why the proportion column is there
// from the start.
TEST_F(PreferWindow, OpensOnVariablePreyWithFourColumns) {
  EXPECT_EQ(w->windowTitle(), "Habitat and Dietary Preference,  Version 7.4");
  EXPECT_EQ(w->RadioGroup1->title(), " for Manly's alpha ");
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->RadioGroup1->itemText(0), "Constant prey population");
  EXPECT_EQ(w->RadioGroup1->itemText(1), "Variable prey population");
  vw::DataTable* t = w->AdvStringGrid1;
  EXPECT_EQ(t->colCount(), 4);
  EXPECT_EQ(t->rowCount(), 501);
  EXPECT_GE(t->colWidth(3), 113);
  EXPECT_EQ(t->cells(0, 0), "Food (Prey) Type");
  EXPECT_EQ(t->cells(1, 0), "Amount in Environment");
  EXPECT_EQ(t->cells(2, 0), "Amount in Diet");
  EXPECT_EQ(t->cells(3, 0), "Proportion Alive at End of Study");
  EXPECT_EQ(t->cells(0, 500), "500");
  EXPECT_EQ(t->cells(3, 500), "0");
  // The model index takes row then column, the reverse of cells(), which takes column then row.
  // The tip is expected for column 1 and an empty text for column 2.
  EXPECT_EQ(t->gridModel()->data(t->model()->index(5, 1), Qt::ToolTipRole).toString(), "Enter AMOUNT or PROPORTION");
  EXPECT_EQ(t->gridModel()->data(t->model()->index(5, 2), Qt::ToolTipRole).toString(), "");
  vw::ResultTable* r = w->AdvStringGrid2;
  EXPECT_EQ(r->colCount(), 3);
  EXPECT_EQ(r->rowCount(), 501);
  EXPECT_EQ(r->cells(0, 0), "Food (Prey) Type");
  EXPECT_EQ(r->cells(1, 0), "Forage Ratio");
  EXPECT_EQ(r->cells(2, 0), "Manly's alpha");
  EXPECT_EQ(r->cells(0, 500), "500");
  EXPECT_EQ(r->cells(2, 500), "0");
}

// Runs one data set under both prey options. The forage ratio is diet share over environment
// share, .3/.1 = 3.000 for the first prey, and does not use the proportions alive, so column 1
// must agree between the runs while column 2 must differ.
TEST_F(PreferWindow, ConstantAndDepletingPrey) {
  fill("3", kAmounts, kAlives);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 4);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(column(1), QStringList({"3.000", "1.500", "0.571"}));
  EXPECT_EQ(column(2), QStringList({"0.678", "0.218", "0.103"}));
  // The value expected without selection depends on the number of prey types alone, so it is the
  // same after both runs.
  EXPECT_EQ(w->AMNum->text(), "0.333");
  EXPECT_TRUE(report().contains("(Eq. 13.35)")) << report().toStdString();

  // Constant prey: the proportion column goes, keeping its cells, and the engine takes
  // every proportion as 1.
  constantPrey();
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 3);
  // Changing the option clears the earlier results. The checks after the next run therefore cannot
  // pass on figures left over from the depleting-prey run.
  EXPECT_EQ(column(1), QStringList({"0", "0", "0"}));
  EXPECT_EQ(w->AMNum->text(), "0.000");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(column(1), QStringList({"3.000", "1.500", "0.571"}));
  EXPECT_EQ(column(2), QStringList({"0.592", "0.296", "0.113"}));
  EXPECT_EQ(w->AMNum->text(), "0.333");
  EXPECT_TRUE(report().contains("(Eq. 13.32)")) << report().toStdString();
  EXPECT_FALSE(report().contains("MURDOCH")) << report().toStdString();
  // Going back to variable prey must bring the column back with the proportions pasted before it
  // was hidden; 0.8 is the one for prey 2.
  clickOption(w->RadioGroup1->button(1));
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 4);
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 2), "0.8");
}

// One very rare and heavily eaten prey beside two common ones drives the forage ratio past 1000
// and the other alphas close to 0, so both ends of the number format are met in one run.
TEST_F(PreferWindow, ResultsCarryThousandsSeparators) {
  // p = 1/2001, o = 1000/1002: a forage ratio of 1997.006.
  fill("3", QStringLiteral("1\t1000\r\n1000\t1\r\n1000\t1\r\n"), QString());
  // The proportions were not filled in, and a 0 there is refused under variable prey. Choosing
  // constant prey before the run is what lets this data through.
  constantPrey();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The other two prey have p = 1000/2001 and o = 1/1002, a ratio of 0.001997, which still rounds
  // to a visible 0.002 and so keeps the three-decimal form.
  EXPECT_EQ(column(1), QStringList({"1,997.006", "0.002", "0.002"}));
  // Manly's alpha of the other two: 0.001997006 / 1997.010 = 9.99998E-07, too small for
  // three decimals, so shown in the general form.
  EXPECT_EQ(column(2), QStringList({"1.000", "9.99998E-07", "9.99998E-07"}));
}

// Constant prey hides the proportion column but does not empty it, and the test for all
// proportions being 1 still reads the hidden cells. Anyone changing how the column is hidden must
// keep this in mind.
TEST_F(PreferWindow, HiddenProportionsStillEnterTheLastCheck) {
  // Every proportion 1, then constant prey: the run is refused all the same.
  fill("3", kAmounts, QStringLiteral("1\r\n1\r\n1\r\n"));
  constantPrey();
  run();
  EXPECT_EQ(texts(), QStringList{kAllAlive});
  // The refusal comes before any output, so no report may be left behind.
  EXPECT_FALSE(reportExists());
  // A blank hidden proportion counts 0 in that sum.
  dialogs.asked.clear();
  // The column has to be shown again before the paste, as the table has no column 3 while prey is
  // constant.
  clickOption(w->RadioGroup1->button(1));
  paste(w->AdvStringGrid1, 3, 1, QStringLiteral("1\r\n\r\n1\r\n"));
  // Pasting leaves the middle cell blank instead of turning it into 0. The hidden values then add
  // to 1 + 0 + 1 = 2 and not 3, so the next run goes ahead.
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 2), "");
  constantPrey();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(column(2), QStringList({"0.592", "0.296", "0.113"}));
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 2), "");  // a hidden blank stays blank
}

// Results must never stand beside inputs they were not computed from. Entering the same number of
// food types again, or clicking a cell without editing it, is enough to clear them.
TEST_F(PreferWindow, InputChangesClearTheResults) {
  fill("3", kAmounts, kAlives);
  // The lambdas capture the fixture by reference and are called later in the loop, so each acts on
  // the window as it is then and not as it was when the array was built.
  const std::function<void()> changes[] = {[&] { enter(w->NFNum, "3"); },
                                           [&] { clickCell(w->AdvStringGrid1, 1, 2); },
                                           [&] { constantPrey(); }};
  for (const auto& change : changes) {
    // A new run before each change puts real results back. Without it the zeros seen after the
    // second and third change could be those left by the first.
    run();
    EXPECT_EQ(column(1), QStringList({"3.000", "1.500", "0.571"}));
    change();
    EXPECT_EQ(column(1), QStringList({"0", "0", "0"}));
    EXPECT_EQ(column(2), QStringList({"0", "0", "0"}));
    EXPECT_EQ(w->AMNum->text(), "0.000");
  }
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
}

// `k` prey types, then the amounts and the numbers alive pasted into a table of 501 rows,
// with the prey held constant if `constant`.
Refusal refused(const char* name, const char* k, const QString& amounts, const QString& alive, bool constant,
                const QString& message, const char* focus) {
  // The edits are listed in the order they are made. A valid k of 3 cuts the table to 4 rows, so
  // it is set back to 501 before the pastes; otherwise the fourth row of the case with rows beyond
  // k would have no place to go.
  std::vector<Edit> edits = {typed("NFNum", k),
                             done<TFormPrefer>([](TFormPrefer* w) { w->AdvStringGrid1->setRowCount(501); }),
                             pasted("AdvStringGrid1", 1, 1, amounts), pasted("AdvStringGrid1", 3, 1, alive)};
  // Choosing constant prey has to be the last edit, because it removes column 3, the target of the
  // paste just before it.
  if (constant) edits.push_back(chosen("RadioGroup1", 0));
  return Refusal{name, {}, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

// A null QString marks input that should pass. In the hidden case 0.5, 7 and -1 would break the
// range rule if shown, but they add to 6.5 and not 3, so the last check lets them by. Size cases
// name NFNum as the focus and table cases pass null. The bounds are met from outside with 2 and
// 501. A blank diet amount gets the same message as a negative one. These entries use the strings
// above, which are built first because a file's globals are initialised from top to bottom.
const Refusal kRefused[] = {
    refused("no_food_types", "", kAmounts, kAlives, false, kFoods, "NFNum"),
    refused("two_food_types", "2", kAmounts, kAlives, false, kFoods, "NFNum"),
    refused("too_many_food_types", "501", kAmounts, kAlives, false, kFoods, "NFNum"),
    refused("zero_in_environment", "3", "100\t30\r\n0\t30\r\n700\t40\r\n", kAlives, false, kEnvironment, nullptr),
    refused("negative_in_diet", "3", "100\t30\r\n200\t-30\r\n700\t40\r\n", kAlives, false, kDiet, nullptr),
    refused("blank_in_diet", "3", "100\t30\r\n200\t\r\n700\t40\r\n", kAlives, false, kDiet, nullptr),
    refused("zero_alive", "3", kAmounts, "0.5\r\n0\r\n0.9\r\n", false, kAlive, nullptr),
    refused("alive_above_1", "3", kAmounts, "0.5\r\n1.2\r\n0.9\r\n", false, kAlive, nullptr),
    // Row by row, environment, diet and proportion of a row before the next row.
    refused("diet_of_row_1_before_environment_of_row_2", "3", "100\t0\r\n0\t30\r\n700\t40\r\n", kAlives, false, kDiet,
            nullptr),
    refused("alive_of_row_1_before_diet_of_row_2", "3", "100\t30\r\n200\t0\r\n700\t40\r\n", "0\r\n0.8\r\n0.9\r\n",
            false, kAlive, nullptr),
    refused("all_alive", "3", kAmounts, "1\r\n1\r\n1\r\n", false, kAllAlive, nullptr),
    refused("hidden_all_alive", "3", kAmounts, "1\r\n1\r\n1\r\n", true, kAllAlive, nullptr),
    refused("hidden_proportions_are_not_checked", "3", kAmounts, "0.5\r\n7\r\n-1\r\n", true, QString(), nullptr),
    refused("rows_beyond_k_are_not_checked", "3", kAmounts + "0\t-1\r\n", kAlives + "2\r\n", false, QString(), nullptr),
    refused("amount_not_a_number", "3", "100\t30\r\n200\tlots\r\n700\t40\r\n", kAlives, false,
            "Food (Prey) Type 2, Amount in Diet: 'lots' is not a number.", nullptr),
};

// Adding the parameter interface to the ordinary fixture lets PreferWindow go on serving the
// TEST_F cases, while this class gives the same helpers to the TEST_P ones.
class PreferRefused : public PreferWindow, public ::testing::WithParamInterface<Refusal> {};

// gtest makes a new fixture object for each entry of the table, so a case does not depend on the
// one listed before it.
TEST_P(PreferRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

// Without this line the TEST_P body would run for no entry at all. gtest needs the names made by
// refusalName to be unique and to hold just letters, digits and underscores, which the names in
// the table respect.
INSTANTIATE_TEST_SUITE_P(Cases, PreferRefused, ::testing::ValuesIn(kRefused), refusalName);

// Typing is checked cell by cell, ahead of any run. A proportion of 1 is accepted here because one
// prey type may well survive whole; that not all of them are 1 can be judged only when the
// analysis is run.
TEST_F(PreferWindow, TypedAmountsAndProportionsAreChecked) {
  fill("3", QString(), QString());
  // Each entry gives the table, column, row, typed text and expected messages, with an empty list
  // for a value that is accepted. Amounts need not be whole, so 0.25 passes, while 0 and a blank
  // do not. Proportions are tried at both ends: 0.01 and 1 pass, 0 and 1.5 do not.
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 1, 2, "0.25", {}},
                       {"AdvStringGrid1", 2, 2, "12", {}},
                       {"AdvStringGrid1", 1, 2, "0", {kTypedAmount}},
                       {"AdvStringGrid1", 2, 2, "-3", {kTypedAmount}},
                       {"AdvStringGrid1", 2, 2, "", {kTypedAmount}},
                       {"AdvStringGrid1", 1, 2, "x", {"Food (Prey) Type 2, Amount in Environment: 'x' is not a "
                                                      "number."}},
                       {"AdvStringGrid1", 3, 2, "1", {}},
                       {"AdvStringGrid1", 3, 2, "0.01", {}},
                       {"AdvStringGrid1", 3, 2, "0", {kTypedAlive}},
                       {"AdvStringGrid1", 3, 2, "1.5", {kTypedAlive}},
                   },
                   "7");
}

// A size out of range leaves both tables at their opening 501 rows, and a click into the table
// then asks for the size before any data. Once 7 is accepted, both tables have 7 + 1 rows and the
// click is silent.
TEST_F(PreferWindow, TheSizeSetsBothTablesAndTheClickAsksForIt) {
  enter(w->NFNum, "2");
  EXPECT_EQ(texts(), QStringList{kFoods});
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 501);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 501);
  // Moving the focus away first lets the size field raise its own message, which is then dropped.
  // The message read after the click is thus the click's alone.
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{kFoodsFirst});
  dialogs.asked.clear();
  enter(w->NFNum, "7");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 8);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 8);
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_TRUE(messages().empty());
}

// Saves, reopens and runs again for each prey option, since the option decides how many values a
// prey line holds: three with constant prey, four with the proportion.
TEST_F(PreferWindow, SavedFileReopensToTheSameInputsAndResults) {
  type(w->FMTEdit, "Trial 3");
  fill("3", kAmounts, kAlives);
  run();
  // Taken before the window is reopened, so the later comparison is with the results of the inputs
  // as typed.
  const QStringList before = column(1) + column(2);
  // The file gives the title, the number of food types, the option code and then one numbered line
  // for each prey. The first save writes the amounts as they stand in the cells, 100 and 0.5, with
  // no padding.
  EXPECT_EQ(saveAndReopen("trial.in"),
            QByteArray("Trial 3\r\n3\t...Number of food types\r\n"
                       "2\t...1=constant prey population, 2=variable prey population\r\n"
                       "1\t100\t30\t0.5\t...Prey type, Amount in Environment, \r\n"
                       "2\t200\t30\t0.8\t...Amount in Diet, and Proportion alive at end\r\n3\t700\t40\t0.9\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Trial 3");
  EXPECT_EQ(w->NFNum->text(), "3");
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 4);
  // Loading formats the cells, amounts to two decimals and proportions to three. This is why the
  // second save further down writes 100.00 where the first wrote 100.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "700.00");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 3), "40.00");
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 3), "0.900");
  run();
  EXPECT_EQ(column(1) + column(2), before);

  // Constant prey: three values a line, and the table loses its proportion column.
  constantPrey();
  EXPECT_EQ(saveAndReopen("constant.in"),
            QByteArray("Trial 3\r\n3\t...Number of food types\r\n"
                       "1\t...1=constant prey population, 2=variable prey population\r\n"
                       "1\t100.00\t30.00\t...Prey type, Amount in Environment, Amount in Diet\r\n"
                       "2\t200.00\t30.00\r\n3\t700.00\t40.00\r\n"));
  // The code read from the file must set the option and with it the shape of the table, here three
  // columns without the proportions.
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 3);
  run();
  EXPECT_EQ(column(2), QStringList({"0.592", "0.296", "0.113"}));
}

TEST_F(PreferWindow, FilesWithCodesOrSizesOutOfRangeAreRefused) {
  // Built at run time, because the message depends on the data folder, and passed through
  // lineBreaks to match the form in which the dialog text is compared.
  const QString badFormat = vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()));
  // A size outside 3 to 500 gets the same message as one typed into the field, even though these
  // two files hold no prey lines. An option code of 3 or a word among the amounts gets the general
  // format message.
  expectFilesRefused(w, dialogs, profile.folder("data"),
                     {
                         {"two food types", "T\r\n2\r\n1\r\n", kFoods},
                         {"too many food types", "T\r\n501\r\n1\r\n", kFoods},
                         {"population code", "T\r\n3\r\n3\r\n1\t1\t1\r\n", badFormat},
                         {"not a number", "T\r\n3\r\n1\r\n1\t100\tmany\r\n", badFormat},
                     });
}

// Five prey types give 1/5 = 0.200 as the value without selection, and the five alphas add to
// 1.000. The count of 5 must be passed to column(), whose default stops at the third row.
TEST_F(PreferWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Prefer.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(column(1, 5), QStringList({"1.253", "0.470", "0.783", "1.880", "0.313"}));
  EXPECT_EQ(column(2, 5), QStringList({"0.258", "0.082", "0.145", "0.462", "0.053"}));
  EXPECT_EQ(w->AMNum->text(), "0.200");
  // Ties the help text to the program: if the results change, the topic must change with them. The
  // raw bytes of the RTF are searched, so the sentence has to stay in one piece there, with no
  // formatting code or line break inside it.
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Habitat_Preference_Manly.rtf");
  EXPECT_TRUE(help.contains("The forage ratios are 1.253, 0.470, 0.783, 1.880 and 0.313, and Manly's alphas for a "
                            "depleting prey population 0.258, 0.082, 0.145, 0.462 and 0.053, against 0.200 expected "
                            "under non-selective feeding"));
}

}  // namespace
