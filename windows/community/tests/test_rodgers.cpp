// Rodgers' index window, driven as a user drives it. Values by hand and R
// (tools/oracles/select_rodgers_windows.R): areas by the trapezoid rule from (0, 0) over
// the times of the checks, each over the largest. Times 1, 2, 3 and foods (.2, .5, .9),
// (.1, .2, .3), (0, 0, 0): areas .1 + .35 + .7 = 1.15, .05 + .15 + .25 = .45 and 0, so
// 1.000, .45 / 1.15 = 0.391 and 0.000. With the times 3, 1, 2 the first interval runs
// over 3, the second back over -2: areas .3 - .7 + .7 = .3 and .15 - .3 + .25 = .1, so
// 1.000, 0.333, 0.000. Nothing eaten at all: every area 0, every index 0 / 0.
#include <gtest/gtest.h>

#include "form_rodgers.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// The same size messages are expected in three places: when a size is typed, when a file is loaded
// and when a run is refused. Both ranges include their ends, so 500 food types run while 1 and 501
// are refused.
const QString kFoods = QStringLiteral("Number of food types must be between 2 and 500.");
const QString kChecks = QStringLiteral("Number of times sampled must be between 2 and 50.");
// The times table depends on the number of checks alone. The consumption table depends on both
// sizes, so a click there gives the longer message below even when just one of the two is out of
// range.
const QString kTimesFirst = QStringLiteral("You must enter the Number of Times Sampled (2-50) before entering data.");
const QString kBothFirst = QStringLiteral(
    "You must enter the Number of Food Types (2-500) and the Number of Times Sampled (2-50) before entering data.");
// A run names the table that holds the negative number. A negative typed straight into the
// consumption table gets the shorter kPositive instead.
const QString kNegativeTime = QStringLiteral("Numbers in the Sample box must be positive.");
const QString kNegativeFood = QStringLiteral("Numbers in the Food Type box must be positive.");
// Typing shows this sentence as it stands, while a run appends the food type at fault, so the
// refused cases add their own ending to it.
const QString kDecrease =
    QStringLiteral("The amount of food consumed must increase or remain the same as in the previous time.");
const QString kPositive = QStringLiteral("Numbers must be positive.");

const QString kTimes = QStringLiteral("1\r\n2\r\n3\r\n");
// Rows are food types and columns are checks, with tabs between cells and CR LF after each row.
// The third food is never eaten, so its index must come out as 0 beside a largest area that is not
// 0.
const QString kEaten = QStringLiteral("0.2\t0.5\t0.9\r\n0.1\t0.2\t0.3\r\n0\t0\t0\r\n");

// Drives the window through two inputs, the times and the cumulative amounts, and reads the
// indices back from the third table. The sizes must be entered before the tables are filled, and a
// change to the inputs clears earlier results, so a test runs again before it reads new ones.
class RodgersWindow : public WindowFixture<TFormRodgers> {
 protected:
  // Data start at row 1 in the times table but at row 2 in the consumption table, which has two
  // heading rows. An empty string leaves that table as it was. Messages raised while filling are
  // dropped at the end, so a later check sees just what the test itself provokes.
  void fill(const QString& k, const QString& m, const QString& times, const QString& eaten) {
    enter(w->NFNum, k);
    enter(w->NTNum, m);
    if (!times.isEmpty()) paste(w->AdvStringGrid1, 1, 1, times);
    if (!eaten.isEmpty()) paste(w->AdvStringGrid2, 1, 2, eaten);
    dialogs.asked.clear();
  }
  // Both ends are included, and row i belongs to food type i because there is one heading row.
  // Rows past the visible count can be read too, which the tests use to look at what a run leaves
  // there.
  QStringList indices(int from, int to) const {
    QStringList r;
    for (int i = from; i <= to; ++i) r << w->AdvStringGrid3->cells(1, i);
    return r;
  }
};

TEST_F(RodgersWindow, ShowsTheTimesTheConsumptionTableUnderItsMergedHeadingAndTheResults) {
  EXPECT_EQ(w->windowTitle(), "Rodgers' Index for Cafeteria Food Preferences,  Version 7.4");
  vw::DataTable* times = w->AdvStringGrid1;
  EXPECT_EQ(times->colCount(), 2);
  EXPECT_EQ(times->rowCount(), 51);
  // The table opens at its largest size, 50 checks and a heading row, so the last sample sits in
  // row 50.
  EXPECT_EQ(QStringList({times->cells(0, 0), times->cells(1, 0), times->cells(0, 50), times->cells(1, 50)}),
            QStringList({"Sample", "Time", "50", "0"}));

  vw::CrossTable* eaten = w->AdvStringGrid2;
  EXPECT_EQ(eaten->colCount(), 51);
  EXPECT_EQ(eaten->rowCount(), 502);
  EXPECT_EQ(eaten->fixedRows(), 2);
  EXPECT_EQ(eaten->fixedCols(), 1);
  EXPECT_EQ(eaten->cells(1, 0), "<p align=\"left\"> Cumulative Proportion Eaten</p>");
  // Arguments are column then row. The last column answers with column 1, so the heading spans all
  // the check columns and its text has to be read from the anchor cell.
  EXPECT_EQ(eaten->mergeAnchor(50, 0), QPoint(1, 0));
  EXPECT_EQ(QStringList({eaten->cells(0, 1), eaten->cells(1, 1), eaten->cells(50, 1)}),
            QStringList({"Food Type", "Check 1", "Check 50"}));
  EXPECT_EQ(QStringList({eaten->cells(0, 2), eaten->cells(0, 501), eaten->cells(1, 2), eaten->cells(50, 501)}),
            QStringList({"1", "500", "0", "0"}));
  // The points hold x as column and y as row, while the model takes row first, hence the swap
  // below. The three cells are an amount, a food number and a check heading, so the hint is not
  // tied to editable cells.
  for (const QPoint cell : {QPoint(3, 7), QPoint(0, 2), QPoint(2, 1)})
    EXPECT_EQ(eaten->model()->data(eaten->model()->index(cell.y(), cell.x()), Qt::ToolTipRole).toString(),
              "Data may be entered as AMOUNTS or PROPORTIONS");

  vw::ResultTable* out = w->AdvStringGrid3;
  EXPECT_EQ(out->rowCount(), 501);
  EXPECT_EQ(QStringList({out->cells(0, 0), out->cells(1, 0), out->cells(0, 500), out->cells(1, 500)}),
            QStringList({"Food Type", "Preference Index (Eq. 13.37)", "500", "0"}));
}

TEST_F(RodgersWindow, IndicesAreAreasOverTheLargestAndEveryRowIsWritten) {
  fill("3", "3", kTimes, kEaten);
  // Three food types and two heading rows make 5; the columns are three checks and the food
  // numbers, 4. The other two tables have a single heading row and so show 4 rows.
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 4);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 4);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // Row 4 lies beyond the three food types. It changes from the untouched "0" to "0.000", which
  // shows that a run writes the rows out of view as well; row 500 is checked next for the same
  // reason.
  EXPECT_EQ(indices(1, 4), QStringList({"1.000", "0.391", "0.000", "0.000"}));
  EXPECT_EQ(w->AdvStringGrid3->cells(1, 500), "0.000");
  EXPECT_TRUE(report().contains("   Species #  2   0.391\r\n")) << report().toStdString();

  // Times need not increase: an earlier time after a later one counts against the area.
  paste(w->AdvStringGrid1, 1, 1, "3\r\n1\r\n2\r\n");
  EXPECT_EQ(indices(1, 4), QStringList({"0", "0", "0", "0"}));  // the change cleared them
  run();
  EXPECT_EQ(indices(1, 3), QStringList({"1.000", "0.333", "0.000"}));

  // Nothing eaten at all: no largest area, every index 0 / 0 (it showed "NaN"): blank,
  // with the line that says why.
  fill("3", "3", kTimes, QStringLiteral("0\t0\t0\r\n0\t0\t0\r\n0\t0\t0\r\n"));
  run();
  // Having no largest area is not a refusal: the run completes without a message box and the
  // explanation goes to the note under the results.
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The three food types are blank because 0 / 0 has no value, yet row 4, which is no food type of
  // this run, still gets its plain zero.
  EXPECT_EQ(indices(1, 4), QStringList({"", "", "", "0.000"}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "Every area under the curves of food eaten is 0 (nothing eaten, or no time between the checks), so the "
            "indices cannot be estimated.");
}

TEST_F(RodgersWindow, FiveHundredFoodTypesAllShowTheirIndex) {
  // Times 1, 2; food i ate i/1000 and 2i/1000: area x1/2 + (x1 + x2)/2 = 2i/1000, over the
  // largest i/500.
  QString block;
  // Food 250 eats 0.25 and then 0.5, an area of 0.125 + 0.375 = 0.5. Food 500 has the largest
  // area, 1, so its own index is 1.000 and that of food 250 is 0.500.
  for (int i = 1; i <= 500; ++i) block += QStringLiteral("%1\t%2\r\n").arg(i / 1000.0).arg(2 * i / 1000.0);
  fill("500", "2", QStringLiteral("1\r\n2\r\n"), block);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(QStringList({w->AdvStringGrid3->cells(1, 1), w->AdvStringGrid3->cells(1, 250),
                         w->AdvStringGrid3->cells(1, 499), w->AdvStringGrid3->cells(1, 500)}),
            QStringList({"0.002", "0.500", "0.998", "1.000"}));
}

// The tables filled with sizes in range (3 and 3), then the sizes `k` and `m` of the case
// typed and the focus left in the title.
Refusal refused(const char* name, const char* k, const char* m, const QString& times, const QString& eaten,
                const QString& message, const char* focus) {
  // The tables are filled while both sizes are in range, and the sizes under test are typed
  // afterwards. A case can therefore combine a bad size with bad data and show which of them is
  // reported.
  std::vector<Edit> edits = {typed("NFNum", "3"), typed("NTNum", "3")};
  if (!times.isEmpty()) edits.push_back(pasted("AdvStringGrid1", 1, 1, times));
  if (!eaten.isEmpty()) edits.push_back(pasted("AdvStringGrid2", 1, 2, eaten));
  // Leaving the focus in the title means that a size field named as the expected focus must have
  // been given it by the refused run, not by the typing before it.
  edits.insert(edits.end(), {typed("NFNum", k), typed("NTNum", m), focused("FMTEdit")});
  return Refusal{name, {}, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

// Several cases hold two faults to pin the order of the checks: foods, checks, times, then amounts
// row by row. In rows_in_order the drop from 0.3 to 0.2 in row 2 is reported before the negatives
// that follow it. In cells_in_order the -0.2 is both negative and a drop, and the sign is
// reported. An empty message marks a case that must run: equal amounts are no drop, and blanks
// count as 0.
const Refusal kRefused[] = {
    refused("no_foods", "", "3", kTimes, kEaten, kFoods, "NFNum"),
    refused("one_food", "1", "3", kTimes, kEaten, kFoods, "NFNum"),
    refused("too_many_foods", "501", "3", kTimes, kEaten, kFoods, "NFNum"),
    refused("foods_before_checks", "501", "51", kTimes, kEaten, kFoods, "NFNum"),
    refused("one_check", "3", "1", kTimes, kEaten, kChecks, "NTNum"),
    refused("too_many_checks", "3", "51", kTimes, kEaten, kChecks, "NTNum"),
    refused("checks_before_times", "3", "0", "-1\r\n", kEaten, kChecks, "NTNum"),
    refused("negative_time", "3", "3", "1\r\n-2\r\n3\r\n", kEaten, kNegativeTime, nullptr),
    refused("times_before_foods", "3", "3", "1\r\n2\r\n-3\r\n", "-1\t0\t0\r\n", kNegativeTime, nullptr),
    refused("negative_amount", "3", "3", kTimes, "0.2\t0.5\t0.9\r\n0.1\t0.2\t0.3\r\n0\t-1\t0\r\n", kNegativeFood,
            nullptr),
    refused("drop_named", "3", "3", kTimes, "0.2\t0.5\t0.9\r\n0.1\t0.2\t0.3\r\n0\t0.4\t0.3\r\n",
            kDecrease + " Check input for Food Type # 3.", nullptr),
    refused("rows_in_order", "3", "3", kTimes, "0.2\t0.5\t0.9\r\n0.3\t0.2\t-0.3\r\n0\t-1\t0\r\n",
            kDecrease + " Check input for Food Type # 2.", nullptr),
    refused("cells_in_order", "3", "3", kTimes, "0.2\t0.5\t0.9\r\n0.3\t-0.2\t0.3\r\n0\t0\t0\r\n", kNegativeFood,
            nullptr),
    refused("equal_amounts_pass", "3", "3", kTimes, "0.2\t0.2\t0.2\r\n0.1\t0.1\t0.3\r\n0\t0\t0\r\n", QString(),
            nullptr),
    refused("blanks_are_zeros", "3", "3", "1\r\n\r\n3\r\n", "0\t\t0.9\r\n\t0.2\t0.3\r\n", QString(), nullptr),
    refused("text_amount", "3", "3", kTimes, "0.2\tsome\t0.9\r\n", "Food Type 1, Cumulative Proportion Eaten Check "
                                                                   "2: 'some' is not a number.",
            nullptr),
};

class RodgersRefused : public RodgersWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RodgersRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, RodgersRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(RodgersWindow, ATypedAmountIsNotNegativeNorBelowThePreviousCheck) {
  // col is the check number, which is also the grid column. An empty message list means that the
  // typed value is accepted and stays in the cell.
  struct Case {
    int col;
    const char* typed;
    QStringList messages;
  };
  // Food type 2 (grid row 3) holds 0.4 at check 1, 0.6 at check 2, 0.8 at check 3 before
  // each case.
  const Case cases[] = {{2, "0.7", {}},
                        {2, "0.4", {}},
                        {2, "0.3", {kDecrease}},
                        {1, "-0.1", {kPositive}},
                        {1, "0.9", {}},  // the next check is not compared
                        {2, "-0.5", {kPositive, kDecrease}},
                        {3, "x", {"Food Type 2, Cumulative Proportion Eaten Check 3: 'x' is not a number."}}};
  fill("3", "3", kTimes, QString());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // setValue and value count by food type and check, so 2 here is the row that typeCell reaches
    // as grid row 3. The three amounts are reset on every pass because an accepted entry would
    // otherwise change what the next case is compared with.
    w->AdvStringGrid2->setValue(2, 1, "0.4");
    w->AdvStringGrid2->setValue(2, 2, "0.6");
    w->AdvStringGrid2->setValue(2, 3, "0.8");
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid2, c.col, 3, QString::fromLatin1(c.typed));
    EXPECT_EQ(texts(), c.messages);
    // A refused entry must put back the amount that stood there before, whether it was negative, a
    // drop or not a number.
    const QString kept = QStringList({"0.4", "0.6", "0.8"})[c.col - 1];
    EXPECT_EQ(w->AdvStringGrid2->value(2, c.col), c.messages.isEmpty() ? QString::fromLatin1(c.typed) : kept);
  }
}

TEST_F(RodgersWindow, SizesSetTheTablesAndTheClicksAskForThem) {
  enter(w->NTNum, "51");
  EXPECT_EQ(texts(), QStringList{kChecks});
  // A size out of range leaves the tables at their full extent, 50 checks and a heading, and does
  // not shrink or stretch them to the number typed.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 51);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 51);
  dialogs.asked.clear();
  enter(w->NFNum, "501");
  EXPECT_EQ(texts(), QStringList{kFoods});
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 502);
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 501);
  // The focus leaves the size field before the messages are cleared, so the text checked after the
  // click comes from the click alone.
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{kTimesFirst});
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid2, 2, 3);
  EXPECT_EQ(texts(), QStringList{kBothFirst});

  // Only the number of food types out of range: the times table asks nothing.
  dialogs.asked.clear();
  enter(w->NTNum, "4");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 5);
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_TRUE(messages().empty());
  // The checks are now in range but the food types are still 501, which is enough for the
  // consumption table to ask, and its message names both sizes.
  clickCell(w->AdvStringGrid2, 2, 3);
  EXPECT_EQ(texts(), QStringList{kBothFirst});
  dialogs.asked.clear();
  enter(w->NFNum, "6");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 8);
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 7);
  clickCell(w->AdvStringGrid2, 2, 3);
  EXPECT_TRUE(messages().empty());
}

TEST_F(RodgersWindow, SavedFileReopensToTheSameInputsAndResults) {
  type(w->FMTEdit, "Vole feeding trial");
  fill("3", "3", kTimes, kEaten);
  run();
  // Taken before saving, since reopening replaces the window's inputs and the run has to be
  // repeated to get results to compare.
  const QStringList before = indices(1, 3);
  // Text after the last tab of a line is a label for readers. The first amount row carries such a
  // label, while the later ones end in a bare tab, so the bytes must match down to that tab.
  EXPECT_EQ(saveAndReopen("voles.in"),
            QByteArray("Vole feeding trial\r\n3\t...Number of Food Types\r\n3\t...Number of Times Checked\r\n"
                       "1\t1\t...Sample Number, Hours of time checks\r\n2\t2\r\n3\t3\r\n"
                       "1\t0.2\t0.5\t0.9\t...Cumulative proportion eaten at each check\r\n2\t0.1\t0.2\t0.3\t\r\n"
                       "3\t0\t0\t0\t\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Vole feeding trial");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 4);
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 4);
  EXPECT_EQ(QStringList({w->AdvStringGrid1->cells(1, 1), w->AdvStringGrid2->value(1, 3), w->AdvStringGrid2->value(3, 1)}),
            QStringList({"1.0", "0.90", "0.00"}));
  run();
  EXPECT_EQ(indices(1, 3), before);

  // Loading shows times with 1 decimal and amounts with 2 where that keeps the value, and
  // the value as read where it does not; food numbers stand as read.
  load(dataFile("round.in", "Rounded\r\n2\r\n2\r\n1\t1.25\r\n2\t2.5\r\n7\t0.125\t0.333\t\r\n8\t0.5\t0.5\t\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(QStringList({w->AdvStringGrid1->cells(1, 1), w->AdvStringGrid1->cells(1, 2)}), QStringList({"1.25", "2.5"}));
  EXPECT_EQ(QStringList({w->AdvStringGrid2->cells(0, 2), w->AdvStringGrid2->value(1, 1), w->AdvStringGrid2->value(1, 2),
                         w->AdvStringGrid2->cells(0, 3)}),
            QStringList({"7", "0.125", "0.333", "8"}));
  // Loading does not run the analysis: the results stand at the plain "0" of a cleared table until
  // a run is asked for.
  EXPECT_EQ(indices(1, 2), QStringList({"0", "0"}));

  // Sizes out of range are their own messages.
  dialogs.asked.clear();
  // The file ends right after its sizes. The size is still the one thing reported, so it is
  // checked before the absent rows can matter.
  load(dataFile("foods.in", "Bad\r\n501\r\n3\r\n"));
  EXPECT_EQ(texts(), QStringList{kFoods});
  dialogs.asked.clear();
  load(dataFile("checks.in", "Bad\r\n3\r\n51\r\n"));
  EXPECT_EQ(texts(), QStringList{kChecks});
}

TEST_F(RodgersWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Rodgers.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(indices(1, 6), QStringList({"0.915", "0.700", "1.000", "0.108", "0.414", "0.000"}));
  // The help text quotes these results, so a change in the sample file or in the calculation must
  // be carried into the topic too. The match is on raw bytes, so formatting codes inserted inside
  // the sentence would also break it.
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Rodgers_Index.rtf");
  EXPECT_TRUE(help.contains("Aspen was eaten fastest and scores 1.000; willow follows with 0.915, birch with 0.700 and "
                            "alder with 0.414, while white spruce, barely touched, scores 0.108."));
}

}  // namespace
