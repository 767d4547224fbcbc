// The quadrat size window, driven as a user drives it, with both methods. Expected values
// by hand and from R (tools/oracles/quadrat_counts.R):
//   Wiegert, variances 4, 2, 8 and costs 1, 3, 1: relative variances 2, 1, 4, relative
//   costs 1, 3, 1, products 2, 3, 4: quadrat 1, cost x variance 2;
//   Hendricks, areas 1, 2, 4, 8, 16 with standard deviations 4.2, 3.3, 2.6, 2.1, 1.7 and
//   costs 10 and 2: lm(log(sd^2) ~ log(area)) gives 2.8471927 and -0.6523572, cor
//   -0.9994731, and the optimum (b / (1 - b)) C1 / C2 with b = 0.6523572 is 9.3825777.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include "form_quadrat.h"
#include "size_field_case.h"
#include "typed_cell_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// These texts are compared word for word with what the window shows, so a change of wording in the
// window has to be made here too.
const QString kRange = QStringLiteral("You must have between 3 and 80 quadrat sizes");
const QString kClick = QStringLiteral("You must enter the Number of Quadrat Sizes (3-80) before entering data.");
// Two texts for one rule: this one answers a value typed into a cell, the next one a value found
// in the table when the run checks it.
const QString kPositiveTyped = QStringLiteral("Numbers must be positive.");
const QString kPositive = QStringLiteral("Numbers in table must be positive.");
const QString kCosts = QStringLiteral("Costs must be greater than 0.");
const QString kSlope = QStringLiteral("Cannot solve Hendricks Equation (Assumes slope is 0 to -1).");

// The steps and checks shared by both methods. The same two table columns hold variance or
// standard deviation and cost for Wiegert, but area and standard deviation for Hendricks, so the
// helpers speak of a first and a second column.
class QuadratWindow : public WindowTest<TFormQuadrat> {
 protected:
  // N and the two columns, typed.
  void enter(const QStringList& first, const QStringList& second) {
    // The size goes in before the cells because it sets the number of rows, and after a refused
    // size a click on the table only brings kClick.
    enterSize(w->NNum, QString::number(first.size()));
    // Row 0 holds the headers, so data row r takes list item r - 1. Both lists must be equally
    // long, as the loop runs on the length of the first.
    for (int r = 1; r <= first.size(); ++r) {
      typeCell(w->AdvStringGrid1, 1, r, first[r - 1]);
      typeCell(w->AdvStringGrid1, 2, r, second[r - 1]);
    }
  }
  // The default costs 10 and 2 enter the optimum as the ratio 10 / 2 = 5. Costs are passed as text
  // because they are typed like any other entry.
  void hendricks(const QStringList& areas, const QStringList& deviations, const char* c1 = "10",
                 const char* c2 = "2") {
    // The method is chosen before anything is typed, since switching it clears the results and
    // changes what the two columns mean.
    clickOption(w->RadioGroup1->button(1));
    enter(areas, deviations);
    type(w->C1Num, QString::fromLatin1(c1));
    type(w->C2Num, QString::fromLatin1(c2));
  }
  QStringList headers(vp::StringGrid* t) const { return {t->cells(0, 0), t->cells(1, 0), t->cells(2, 0)}; }
  // Looks at the results of both methods whichever is shown, so a value left behind in a hidden
  // field is found as well.
  bool resultsAreZero() const {
    for (vp::NumberField* f : {w->JNum, w->AWNum, w->AYNum, w->BNum, w->RNum, w->AHNum})
      if (f->value() != 0) return false;
    // Goes through all 80 rows even when the table shows fewer: with N = 3, rows 4 to 80 must read
    // "0" too. Column 0 is left out because it holds the quadrat numbers.
    for (int r = 1; r <= 80; ++r)
      if (w->AdvStringGrid2->cells(1, r) != "0" || w->AdvStringGrid2->cells(2, r) != "0") return false;
    return true;
  }
  std::vector<QWidget*> wiegertControls() const {
    return {w->RadioGroup2, w->AdvStringGrid2, w->LabelW1, w->LabelW2, w->JNum, w->AWNum};
  }
  // LabelH5 and AHNum are in this list although a slope out of range hides them. After such a run
  // expectMethodShown(false) would fail, so the slope test checks these two by themselves.
  std::vector<QWidget*> hendricksControls() const {
    return {w->LabelH1, w->LabelH2, w->C1Num, w->C2Num, w->LabelH3, w->LabelH4,
            w->LabelH5, w->AYNum,   w->BNum,  w->AHNum, w->LabelR,  w->RNum};
  }
  // Each control is checked for being shown or hidden as the method requires, so one left over
  // from the other method fails. LabelEq41 belongs to neither list and must be visible under both.
  void expectMethodShown(bool wiegert) {
    for (QWidget* c : wiegertControls()) EXPECT_EQ(c->isVisible(), wiegert) << c->objectName().toStdString();
    for (QWidget* c : hendricksControls()) EXPECT_EQ(c->isVisible(), !wiegert) << c->objectName().toStdString();
    EXPECT_TRUE(w->LabelEq41->isVisible());
  }
};

TEST_F(QuadratWindow, ShowsItsDefaultsWithTheWiegertLayout) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Optimal Quadrat Size and Shape,  Version 7.4"));
  EXPECT_EQ(w->RadioGroup1->title(), QString());
  EXPECT_EQ(w->RadioGroup1->itemText(0), QStringLiteral("Wiegert Method"));
  EXPECT_EQ(w->RadioGroup1->itemText(1), QStringLiteral("Hendricks Method"));
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_EQ(w->RadioGroup2->title(), QStringLiteral(" Data Input "));
  EXPECT_EQ(w->RadioGroup2->itemText(0), QStringLiteral("Variances"));
  EXPECT_EQ(w->RadioGroup2->itemText(1), QStringLiteral("Standard Deviation"));
  EXPECT_TRUE(w->RadioGroup2->button(1)->isChecked());
  // II and J7 count from 1 where the buttons count from 0: button 0 of RadioGroup1 is II = 1, and
  // button 1 of RadioGroup2 is J7 = 2. The saved files use the same codes.
  EXPECT_EQ(w->II, 1);
  EXPECT_EQ(w->J7, 2);
  EXPECT_EQ(headers(w->AdvStringGrid1), (QStringList{"Quadrat Number", "Standard Deviation", "Cost"}));
  EXPECT_EQ(headers(w->AdvStringGrid2), (QStringList{"Quadrat Number", "Standardized Variances", "Standardized Costs"}));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 80);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 80), "80");
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 80), "80");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 80), "0");
  EXPECT_EQ(w->LabelH1->text(), QStringLiteral("Cost of locate one sample"));
  EXPECT_EQ(w->LabelH2->text(), QStringLiteral("Cost to measure one unit area"));
  EXPECT_EQ(w->LabelEq41->text(), QStringLiteral("(Eq 4.1)"));
  expectMethodShown(true);
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(QuadratWindow, WiegertGivesRelativeVariancesCostsAndTheBestQuadrat) {
  // The window opens on standard deviations, so variances must be chosen first. Otherwise 4, 2, 8
  // would be squared to 16, 4, 64, the products would be 4, 3, 16, and quadrat 2 would win.
  clickOption(w->RadioGroup2->button(0));
  EXPECT_EQ(headers(w->AdvStringGrid1), (QStringList{"Quadrat Number", "Variance", "Cost"}));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), QStringLiteral("Standardized Variance"));
  type(w->FMTEdit, QStringLiteral("Sedges"));
  enter({"4", "2", "8"}, {"1", "3", "1"});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // JNum takes the number of the winning quadrat and AWNum its product, here 2 x 1 = 2, the
  // smallest of the three.
  EXPECT_EQ(w->JNum->text(), "1");
  EXPECT_EQ(w->AWNum->text(), "2.0000");
  const QStringList variances = {"2.0000", "1.0000", "4.0000"}, costs = {"1.0000", "3.0000", "1.0000"};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(w->AdvStringGrid2->cells(1, r), variances[r - 1]);
    EXPECT_EQ(w->AdvStringGrid2->cells(2, r), costs[r - 1]);
  }
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 3);
  // The spaces before the 1 are padding of the number in the report and part of the match.
  EXPECT_TRUE(report().contains(QStringLiteral("The best choice is Quadrat #  1")));
  // Standard deviations are squared first: 2, 1.5, 3 with costs 1, 2, 0.5 give products
  // 3.5556, 4, 4. The column holds the variances' ratios, (2 / 1.5)^2 = 1.7778, and is
  // headed for them.
  clickOption(w->RadioGroup2->button(1));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), QStringLiteral("Standardized Variance"));
  enter({"2", "1.5", "3"}, {"1", "2", "0.5"});
  run();
  EXPECT_EQ(w->JNum->text(), "1");
  // Costs are taken relative to the smallest, 0.5, so quadrat 1 has 1.7778 x (1 / 0.5) = 3.5556,
  // just below the 4 shared by the other two.
  EXPECT_EQ(w->AWNum->text(), "3.5556");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), "1.7778");
}

TEST_F(QuadratWindow, HendricksGivesTheRegressionAndTheOptimumSize) {
  // Five sizes, each double the one before, with variances falling steadily: the slope lands
  // between 0 and -1, where the optimum can be solved.
  hendricks({"1", "2", "4", "8", "16"}, {"4.2", "3.3", "2.6", "2.1", "1.7"});
  expectMethodShown(false);
  EXPECT_EQ(headers(w->AdvStringGrid1), (QStringList{"Quadrat Number", "Quadrat Size", "Standard Deviation"}));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AYNum->text(), "2.8472");
  EXPECT_EQ(w->BNum->text(), "-0.6524");
  EXPECT_EQ(w->RNum->text(), "-0.9995");
  // Traced: 0.6523572 / 0.3476428 = 1.8765, times the cost ratio 10 / 2 = 5, gives 9.3826.
  EXPECT_EQ(w->AHNum->text(), "9.3826");
  EXPECT_TRUE(w->AHNum->isVisible());
  // The Wiegert result stays at 0, as a Hendricks run does not fill it.
  EXPECT_EQ(w->JNum->text(), "0");
  EXPECT_TRUE(report().contains(QStringLiteral("Recommended Optimum Quadrat Size =       9.3826")));
}

TEST_F(QuadratWindow, SlopeOutsideZeroToMinusOneHidesTheOptimumUntilAGoodRun) {
  // Areas 1, 2, 4 with standard deviations 4, 2, 1: slope -2 exactly, r = -1.
  hendricks({"1", "2", "4"}, {"4", "2", "1"});
  run();
  // With b = 2 the formula would give 2 / (1 - 2) x 10 / 2 = -10, a negative size, so the window
  // reports an error in place of an optimum.
  EXPECT_EQ(texts(), QStringList{kSlope});
  EXPECT_EQ(messages()[0].first, vp::MessageKind::Error);
  EXPECT_FALSE(w->AHNum->isVisible());
  EXPECT_FALSE(w->LabelH5->isVisible());
  // The regression itself is valid and stays on show, only the optimum is withheld. The variances
  // are 16, 4, 1, and the intercept is log(16) = 2.7726 at area 1, where log(area) is 0.
  EXPECT_EQ(w->AYNum->text(), "2.7726");
  EXPECT_EQ(w->BNum->text(), "-2.0000");
  EXPECT_EQ(w->RNum->text(), "-1.0000");
  // A change clears the results; the size stays hidden.
  type(w->C1Num, "12");
  EXPECT_TRUE(resultsAreZero());
  EXPECT_FALSE(w->AHNum->isVisible());
  // A rising variance (slope 2) is refused the same way.
  for (int r = 1; r <= 3; ++r) w->AdvStringGrid1->setCells(2, r, QString::number(1 << (r - 1)));
  // Messages gather in dialogs.asked until it is emptied. Without this the list would still hold
  // the first kSlope and the comparison with a single message would fail.
  dialogs.asked.clear();
  run();
  EXPECT_EQ(texts(), QStringList{kSlope});
  // Deviations 1, 2, 4 give variances 1, 4, 16 over areas 1, 2, 4: the variance grows fourfold for
  // each doubling of the area, hence slope 2.
  EXPECT_EQ(w->BNum->text(), "2.0000");
  EXPECT_FALSE(w->AHNum->isVisible());
  // A good run shows it again: areas 1, 4, 16 with variances 16, 8, 4 give a slope of
  // -0.5, and (0.5 / 0.5) x 12 / 2 = 6.
  const QStringList areas = {"1", "4", "16"}, deviations = {"4", "2.8284271", "2"};
  for (int r = 1; r <= 3; ++r) {
    w->AdvStringGrid1->setCells(1, r, areas[r - 1]);
    w->AdvStringGrid1->setCells(2, r, deviations[r - 1]);
  }
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->BNum->text(), "-0.5000");
  EXPECT_TRUE(w->AHNum->isVisible());
  EXPECT_TRUE(w->LabelH5->isVisible());
  // Compared with a tolerance because 2.8284271 is a rounded root of 8, which leaves the slope
  // slightly off -0.5. The 12 is the cost typed earlier in this test.
  EXPECT_NEAR(w->AHNum->value(), 6.0, 0.001);
}

// Goes through the ways a result can become out of date: a changed size, either cost, a click in
// the table and a change of method.
TEST_F(QuadratWindow, CorrelationIsClearedWithTheOtherResults) {
  hendricks({"1", "2", "4", "8", "16"}, {"4.2", "3.3", "2.6", "2.1", "1.7"});
  for (QWidget* input : std::initializer_list<QWidget*>{w->NNum, w->C1Num, w->C2Num}) {
    run();
    // An ASSERT, since the checks below mean nothing unless there is a correlation to clear. From
    // the second round on it also shows that putting the old text back gives the old result.
    ASSERT_EQ(w->RNum->text(), "-0.9995");
    auto* field = static_cast<vp::NumberField*>(input);
    const QString kept = field->text();
    // Adding a 0 turns 5 into 50, 10 into 100 and 2 into 20. The results must go as soon as the
    // text changes, before the field is left.
    type(field, kept + "0");
    EXPECT_EQ(w->RNum->value(), 0) << input->objectName().toStdString();
    EXPECT_TRUE(resultsAreZero());
    type(field, kept);
    // Leaving the field makes the restored entry take effect, so that the next run has its five
    // rows again.
    QTest::keyClick(field, Qt::Key_Tab);
  }
  run();
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(w->RNum->value(), 0);
  run();
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(w->RNum->value(), 0);
}

TEST_F(QuadratWindow, SwitchingMethodsRestoresTheHeadersOfTheDataInput) {
  // Variances are chosen because they are not the opening choice: a header restored from the
  // default instead of from the current choice would show up below.
  clickOption(w->RadioGroup2->button(0));
  enter({"4", "2", "8"}, {"1", "3", "1"});
  run();
  clickOption(w->RadioGroup1->button(1));
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->II, 2);
  EXPECT_EQ(headers(w->AdvStringGrid1), (QStringList{"Quadrat Number", "Quadrat Size", "Standard Deviation"}));
  expectMethodShown(false);
  clickOption(w->RadioGroup1->button(0));
  // RadioGroup2 is hidden under Hendricks but keeps its choice, so the column is headed "Variance"
  // again on the way back.
  EXPECT_EQ(headers(w->AdvStringGrid1), (QStringList{"Quadrat Number", "Variance", "Cost"}));
  expectMethodShown(true);
  clickOption(w->RadioGroup2->button(1));
  EXPECT_EQ(headers(w->AdvStringGrid1), (QStringList{"Quadrat Number", "Standard Deviation", "Cost"}));
}

// Method `method`, three quadrats typed, the costs typed (not left), N set (not left) and
// the cells set as a file sets them ((col, row, text) each), then the title.
Refusal refused(const char* name, int method, const char* n,
                const std::vector<std::tuple<int, int, const char*>>& cells, const char* c1, const char* c2,
                const QString& message, const char* focus) {
  // Starts from a valid size of 3 so that the table can be filled. The size under test replaces it
  // at the end.
  std::vector<Edit> edits = {chosen("RadioGroup1", method), typed("NNum", "3")};
  // These values pass under both methods: as areas and standard deviations they give a slope of
  // about -0.68, within 0 to -1. Each case therefore fails only through what it changes itself.
  const char* first[] = {"1", "2", "4"};
  const char* second[] = {"4", "3", "2.5"};
  for (int r = 1; r <= 3; ++r)
    edits.insert(edits.end(),
                 {typedCell("AdvStringGrid1", 1, r, first[r - 1]), typedCell("AdvStringGrid1", 2, r, second[r - 1])});
  // The size is written without leaving the field. Leaving it with 2 or 81 would warn at once and
  // set the tables back to 80 rows, and the run's own check would not be what is tested.
  edits.insert(edits.end(), {keyed("C1Num", c1), keyed("C2Num", c2), written("NNum", n)});
  // Cells are written, not typed, because typing 0 or -4 is refused on the spot and the old value
  // comes back. Only a written value is still there when the run checks the table.
  for (const auto& [col, row, text] : cells) edits.push_back(written("AdvStringGrid1", col, row, text));
  edits.push_back(keyed("FMTEdit", "title"));
  return Refusal{name, {}, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

// Each row gives the method (0 Wiegert, 1 Hendricks), N, the changed cells, the two costs, the
// message and the field expected to take the focus. Size faults expect it on NNum and faults of
// either cost on C1Num. For faults in the table no field is named.
const Refusal kRefused[] = {
    refused("n_two", 0, "2", {}, "1", "1", kRange, "NNum"),
    refused("n_eighty_one", 0, "81", {}, "1", "1", kRange, "NNum"),
    refused("n_empty", 1, "", {}, "1", "1", kRange, "NNum"),
    refused("zero_cost", 0, "3", {{2, 2, "0"}}, "1", "1", kPositive, nullptr),
    refused("negative_variance", 0, "3", {{1, 3, "-4"}}, "1", "1", kPositive, nullptr),
    refused("zero_area", 1, "3", {{1, 1, "0"}}, "1", "1", kPositive, nullptr),
    refused("hendricks_cost_zero", 1, "3", {}, "0", "1", kCosts, "C1Num"),
    refused("hendricks_second_cost_negative", 1, "3", {}, "5", "-1", kCosts, "C1Num"),
    // The table before the costs.
    refused("table_before_costs", 1, "3", {{2, 1, "0"}}, "0", "0", kPositive, nullptr),
    // Every row is read, beyond N too, before any check.
    refused("text_beyond_n", 0, "3", {{2, 40, "many"}}, "1", "1",
            QStringLiteral("Quadrat Number 40, Cost: 'many' is not a number."), nullptr),
};

class QuadratRefused : public QuadratWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(QuadratRefused, NamesTheFirstFaultAndDoesNotRun) {
  expectRefused(GetParam());
  // A refused run must leave no partial results, in the fields or in the result table.
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadratRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(QuadratWindow, BlankCellsOfEveryRowBecomeZeroAndOnlyRowsUpToNAreChecked) {
  clickOption(w->RadioGroup2->button(0));
  enter({"4", "2", "8"}, {"1", "3", "1"});
  // With N = 3, rows 5, 6 and 70 lie outside the data. Blanks there are still turned into "0",
  // while the -3 raises no message.
  w->AdvStringGrid1->setCells(1, 5, "");
  w->AdvStringGrid1->setCells(2, 70, "");
  w->AdvStringGrid1->setCells(2, 6, "-3");
  // Costs are not Wiegert's: 0 does not stop its run.
  type(w->C1Num, "0");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 5), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 70), "0");
  // The same answer as for the three rows alone: the zeros and the -3 beyond N take no part in
  // finding the smallest variance and cost.
  EXPECT_EQ(w->JNum->text(), "1");
}

// One size in every row gives no regression: refused, naming the column. Equal standard
// deviations over different sizes give a flat line (by hand: slope 0, intercept
// log(2^2) = 1.3863, and the optimum b / (1 - b) C1 / C2 = 0) with no correlation: blank, with
// the reason under "Program Output".
TEST_F(QuadratWindow, OneSizeIsRefusedAndEqualDeviationsHaveNoCorrelation) {
  // With one size the logs of the areas do not vary, so the slope would be 0 / 0.
  hendricks({"4", "4", "4"}, {"1", "2", "3"});
  run();
  EXPECT_EQ(texts(), QStringList{"Every row of the column \"Quadrat Size\" holds the same size: the regression of "
                                 "the variance on the quadrat size needs at least two different sizes."});
  // Unlike a slope out of range, which keeps the intercept, slope and correlation on show, this
  // refusal leaves no result.
  EXPECT_TRUE(resultsAreZero());

  hendricks({"1", "2", "4"}, {"2", "2", "2"});
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AYNum->text(), "1.3863");
  // A slope of exactly 0 is accepted: it is the end of the allowed range, and the optimum is then
  // simply 0.
  EXPECT_EQ(w->BNum->text(), "0.0000");
  EXPECT_EQ(w->AHNum->text(), "0.0000");
  // Blank and not "0.0000", because 0 would read as a computed correlation.
  EXPECT_EQ(w->RNum->text(), "");
  EXPECT_TRUE(w->ResultNoteLabel->reasons().contains("the correlation coefficient is not defined"))
      << w->ResultNoteLabel->reasons().toStdString();
}

TEST_F(QuadratWindow, TypedValuesMustBePositive) {
  enterSize(w->NNum, "3");
  // Gives the cell a value other than the default 0, so that a refused entry going back to the
  // earlier value can be told from one reset to 0.
  typeCell(w->AdvStringGrid1, 2, 2, "5");
  // A refused value leaves the 5.
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 2, 2, "0", {kPositiveTyped}},
                       {"AdvStringGrid1", 2, 2, "-1", {kPositiveTyped}},
                       {"AdvStringGrid1", 2, 2, "abc", {"Quadrat Number 2, Cost: 'abc' is not a number."}},
                       {"AdvStringGrid1", 2, 2, "2.5", {}},
                   });
}

TEST_F(QuadratWindow, SizeSetsBothTablesOrWarns) {
  // The two tables must keep equal row counts, since each result row belongs to the data row with
  // the same number.
  const auto both = [](int rows) -> std::vector<std::pair<const char*, int>> {
    return {{"AdvStringGrid1", rows}, {"AdvStringGrid2", rows}};
  };
  // Tries both limits from each side: 3 and 80 are accepted, 2 and 81 warn and bring both tables
  // back to 80 rows. Good sizes follow a bad one to show that the window recovers.
  expectSizeSteps(w, dialogs,
                  {{"NNum", "5", both(5)},
                   {"NNum", "2", both(80), kRange},
                   {"NNum", "80", both(80)},
                   {"NNum", "3", both(3)},
                   {"NNum", "81", both(80), kRange}});
  dialogs.asked.clear();
  // The last size, 81, was refused, so the window has no valid size and a click asks for one.
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(texts(), QStringList{kClick});
}

TEST_F(QuadratWindow, WiegertSampleLoadsAndRunsAsTheHelpTopicShows) {
  // Chosen against what the file holds: the sample carries standard deviations, so the load itself
  // must set J7 back to 2 and restore the header.
  clickOption(w->RadioGroup2->button(0));
  load(sample(QStringLiteral("Quadrat.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->II, 1);
  EXPECT_EQ(w->J7, 2);
  EXPECT_EQ(w->NNum->text(), "5");
  EXPECT_EQ(headers(w->AdvStringGrid1), (QStringList{"Quadrat Number", "Standard Deviation", "Cost"}));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), QStringLiteral("Standardized Variance"));
  // Loaded values are shown with two decimals, so the text compared is "3.80" and not "3.8".
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "3.80");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 5), "2.00");
  run();
  // Variances 14.44, 8.41, 4.84, 26.01, 19.36 against 4.84; costs against 1.0: products
  // 2.9835, 2.7802, 2.5000, 6.4488, 8.0000: quadrat 3.
  EXPECT_EQ(w->JNum->text(), "3");
  // Quadrat 3 has the smallest variance, ratio 1.0000, and a relative cost of 2.5000, so its
  // product is 2.5000.
  EXPECT_EQ(w->AWNum->text(), "2.5000");
  const QStringList variances = {"2.9835", "1.7376", "1.0000", "5.3740", "4.0000"};
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(w->AdvStringGrid2->cells(1, r), variances[r - 1]);
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 3), "2.5000");
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Quadrat_Size.rtf"));
  // The help topic quotes the results of both sample files: the last four numbers are those of the
  // Hendricks sample in the next test. A change of either sample needs the topic changed with it.
  for (const char* n : {"2.9835", "1.7376", "5.3740", "2.5000", "4.0781", "-0.6756", "-0.9990", "6.9410"})
    EXPECT_TRUE(help.contains(QString::fromLatin1(n))) << n;
}

TEST_F(QuadratWindow, HendricksSampleLoadsAndRunsAsTheHelpTopicShows) {
  load(sample(QStringLiteral("QuadratHendricks.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // The window opens on Wiegert, so II = 2 shows that the method code in the file switched it.
  EXPECT_EQ(w->II, 2);
  expectMethodShown(false);
  EXPECT_EQ(w->C1Num->text(), "5.00");
  EXPECT_EQ(w->C2Num->text(), "1.50");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "0.25");
  run();
  // R: intercept 4.0780701, slope -0.6755666, r -0.9990019, optimum 6.9409877.
  EXPECT_EQ(w->AYNum->text(), "4.0781");
  EXPECT_EQ(w->BNum->text(), "-0.6756");
  EXPECT_EQ(w->RNum->text(), "-0.9990");
  // Traced: 0.6755666 / 0.3244334 = 2.0823, times 5 / 1.5 = 3.3333, gives 6.9410.
  EXPECT_EQ(w->AHNum->text(), "6.9410");
}

TEST_F(QuadratWindow, SavedFilesOfBothLayoutsReloadIntoTheSameWindow) {
  type(w->FMTEdit, QStringLiteral("Three shapes"));
  clickOption(w->RadioGroup2->button(0));
  enter({"4", "2", "8"}, {"1", "3", "1"});
  const QString wiegert = kept("wiegert.in");
  // The order is title, method code, N, data input code, then the rows. Cells are written as
  // typed, and the explanations after the dots stand on the first two rows only.
  EXPECT_EQ(saved("wiegert.in"),
            QByteArray("Three shapes\r\n1\t...1=Wiegert Method, 2=Hendricks Method\r\n"
                       "3\t...Number of different quadrat sizes\r\n1\t...1=Variances, 2=Standard Deviations\r\n"
                       "1\t4\t1\t...Quadrat #, Variance or standard \r\n2\t2\t3\t...deviation, cost of one sample \r\n"
                       "3\t8\t1\r\n"));
  hendricks({"1", "2", "4"}, {"4", "3", "2.5"}, "12.5", "3");
  const QString hendricksFile = kept("hendricks.in");
  // The Hendricks layout has no data input code and ends with the two costs, which are written
  // with two decimals: 12.5 becomes 12.50.
  EXPECT_EQ(saved("hendricks.in"),
            QByteArray("Three shapes\r\n2\t...1=Wiegert Method, 2=Hendricks Method\r\n"
                       "3\t...Number of different quadrat sizes\r\n"
                       "1\t1\t4\t...Quadrat #, Size of quadrat, St. Dev. \r\n2\t2\t3\r\n3\t4\t2.5\r\n"
                       "12.50\t...Cost to locate one sample\r\n3.00\t...Cost to measure one unit area\r\n"));

  open();
  load(wiegert);
  EXPECT_TRUE(texts().isEmpty());
  // A new window has J7 = 2, so the 1 must come from the file.
  EXPECT_EQ(w->J7, 1);
  EXPECT_EQ(headers(w->AdvStringGrid1), (QStringList{"Quadrat Number", "Variance", "Cost"}));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), QStringLiteral("Standardized Variance"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "8.00");
  run();
  EXPECT_EQ(w->AWNum->text(), "2.0000");
  // Loaded over the Wiegert data without reopening the window, so the file has to change method,
  // headers and visible controls as well as the values.
  load(hendricksFile);
  EXPECT_EQ(w->II, 2);
  expectMethodShown(false);
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 3), "2.50");
  EXPECT_EQ(w->C1Num->text(), "12.50");
  EXPECT_EQ(w->C2Num->text(), "3.00");
  // The samples saved again are the same files.
  for (const char* name : {"Quadrat.in", "QuadratHendricks.in"}) {
    load(sample(QString::fromLatin1(name)));
    expectSavedAsRead(sample(QString::fromLatin1(name)));
  }
  // A method code the window does not know.
  dialogs.asked.clear();
  // The first 3 is the method code and the second the number of sizes, which would be valid; only
  // the code is at fault.
  load(file("code.in", "Code\r\n3\r\n3\r\n"));
  EXPECT_EQ(texts(), QStringList{QStringLiteral("The method code in the file must be 1 or 2.")});
}

// No fixture here, because the windows have to come from the menu entries themselves.
TEST(QuadratMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  const int opened = openFromMenus<TFormQuadrat>("TFormQuadrat", vs::registerPopulationWindows, [](TFormQuadrat* w) {
    EXPECT_EQ(w->II, 1);
    EXPECT_FALSE(w->C1Num->isVisible());
    // Leaves the window on Hendricks. If the second entry brought up this same window again, it
    // would show II = 2 and the first check would fail.
    clickOption(w->RadioGroup1->button(1));
  });
  EXPECT_EQ(opened, 2);
}

}  // namespace
