// The construction of strata window, driven as a user drives it: the number of strata, raw
// values or a frequency distribution (typed, pasted or loaded), "Run Program", the table
// of classes with their cumulative square root of frequency and the boundaries, and the
// input file.
// Expected values: by hand, in the comments of this file.
//
// Expected values by hand: raw values fall into classes of whole values; the table lists
// the classes that hold values, in ascending order, with sum sqrt(f) up to each; the
// boundary of stratum i of L is i * (total of sqrt f) / L. Raw 0, 0, 1, 3: classes 0, 1,
// 3 with 2, 1, 1 values, cumulative 1.414, 2.414, 3.414; 2 strata: 1.71 and 3.41.
// Classes 10, 20, 30, 40 with frequencies 4, 9, 1, 16: cumulative 2, 5, 6, 10; 3 strata:
// 3.33, 6.67, 10.00.
#include <gtest/gtest.h>

#include <QFormLayout>

#include <functional>

#include "form_cumsqrt.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kStrataRange = QStringLiteral("Number of Strata must be between 2 and 100.");
const QString kRawRange = QStringLiteral("Number of Raw Data Values must be between 2 and 1400.");
const QString kRawFirst = QStringLiteral("You must enter the Number of Raw Data Values (2-1400) before entering data.");
const QString kClassRange = QStringLiteral("Number of Frequency Classes must be between 2 and 1400.");
const QString kClassFirst =
    QStringLiteral("You must enter the Number of Frequency Classes (2-1400) before entering data.");
// Expected when the run refuses a frequency below 1; the constant after it is expected when such a
// frequency is typed into a cell. The two texts differ, so a case that mixes up the two moments
// fails.
const QString kFrequencies = QStringLiteral("Frequency values must be 1 or more.");
const QString kCellFrequency = QStringLiteral("Frequency must be 1 or more.");

// Fixture shared by the tests below. rawCase() and frequencyCase() fill in a whole example, the
// inherited run() starts the calculation, and table() and boundaries() read back the displayed
// text, so decimals are compared as well as values.
class CumsqrtWindow : public WindowFixture<TFormCumsqrt> {
 protected:
  // Button 1 goes with IDATA 2 (frequencies) and button 0 with IDATA 1 (raw values): the button
  // index is one below the code kept by the window and the file.
  void frequencyData() { clickOption(w->RadioGroupIDATA->button(1)); }
  void rawData() { clickOption(w->RadioGroupIDATA->button(0)); }
  // Rows 1..rows of the output table, "value frequency cumulative".
  QStringList table(int rows) const {
    QStringList out;
    // Row 0 holds the headers, so data rows count from 1. The first class of the raw example comes
    // out as "0.00 2.0 1.414": value with two decimals, frequency with one, cumulative root with
    // three.
    for (int r = 1; r <= rows; ++r)
      out << QStringLiteral("%1 %2 %3")
                 .arg(w->AdvStringGrid3->cells(1, r), w->AdvStringGrid3->cells(2, r), w->AdvStringGrid3->cells(3, r));
    return out;
  }
  QStringList boundaries(int rows) const {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << w->AdvStringGrid4->cells(1, r);
    return out;
  }
  // True if the output cells hold the plain text "0". A calculated zero, shown as "0.00", would
  // count as a result and not as cleared. The loops run over the full 1400 and 100 rows whatever
  // row count the grids have at the moment, so results left below the shown rows are noticed too.
  bool resultsAreZero() const {
    for (int r = 1; r <= 1400; ++r)
      for (int c = 1; c <= 3; ++c)
        if (w->AdvStringGrid3->cells(c, r) != "0") return false;
    for (int r = 1; r <= 100; ++r)
      if (w->AdvStringGrid4->cells(1, r) != "0") return false;
    return true;
  }
  // isVisibleTo asks whether the control would show if the window did, so the answer does not
  // depend on the window being on screen.
  bool shown(QWidget* control) const { return control->isVisibleTo(w); }
  // Types into a count field and leaves it for the study title, so that no other count
  // field is left on the way (leaving one out of range shows its message).
  void set(vp::NumberField* field, const QString& text) {
    // Typing alone does not size a table or raise a range message; the field does that when it
    // loses the focus, which the next line brings about.
    type(field, text);
    w->FMTEdit->setFocus();
  }
  // Four raw values 0, 0, 1, 3 in two strata: three classes of frequency 2, 1, 1.
  void rawCase() {
    set(w->LYRMEANNum, "2");
    set(w->NDNum, "4");
    // The count is set first: it sizes the grid, and a click into a grid without its count brings
    // up a message instead.
    paste(w->AdvStringGrid1, 1, 1, "0\r\n0\r\n1\r\n3\r\n");
  }
  void frequencyCase() {
    set(w->LYRMEANNum, "3");
    // The class count field is hidden while raw data is chosen, so the kind is switched before
    // that field is typed into.
    frequencyData();
    set(w->NCLASSNum, "4");
    // The tab splits a pasted line into columns 1 and 2, class value and frequency. The
    // frequencies are perfect squares with roots 2, 3, 1 and 4, which makes the cumulative column
    // whole numbers.
    paste(w->AdvStringGrid2, 1, 1, "10\t4\r\n20\t9\r\n30\t1\r\n40\t16\r\n");
  }
};

TEST_F(CumsqrtWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Construction of Strata,  Version 7.4"));
  EXPECT_EQ(w->RadioGroupIDATA->title(), " Data Input ");
  EXPECT_EQ(w->IDATA, 1);
  // Raw data is the starting kind, so its count and grid show while the pair for frequencies is
  // hidden. The two output tables belong to both kinds.
  EXPECT_TRUE(shown(w->NDNum));
  EXPECT_TRUE(shown(w->AdvStringGrid1));
  EXPECT_FALSE(shown(w->NCLASSNum));
  EXPECT_FALSE(shown(w->AdvStringGrid2));
  EXPECT_TRUE(shown(w->AdvStringGrid3));
  EXPECT_TRUE(shown(w->AdvStringGrid4));
  const std::vector<std::pair<vp::StringGrid*, QStringList>> headers = {
      {w->AdvStringGrid1, {"Sample Number", "Data Value for Stratification Variable"}},
      {w->AdvStringGrid2, {"Class Number", "Data Value for Stratification Variable", "Frequency"}},
      {w->AdvStringGrid3, {"Class Number", "Observed Variable", "Observed Frequency", "Cumulative Square Root"}},
      {w->AdvStringGrid4, {"Stratum Number", "Cumulative Square Root Units"}},
  };
  for (const auto& [grid, texts] : headers) {
    SCOPED_TRACE(grid->objectName().toStdString());
    // Stops here on a wrong column count, since the loop below would otherwise read columns the
    // grid does not have.
    ASSERT_EQ(grid->colCount(), texts.size());
    for (int c = 0; c < texts.size(); ++c) EXPECT_EQ(grid->cells(c, 0), texts[c]);
    // The boundaries grid has room for the largest number of strata, the other three for the
    // largest number of values or classes. rowCount includes the header row, hence the 1 added
    // below.
    const int rows = grid == w->AdvStringGrid4 ? 100 : 1400;
    EXPECT_EQ(grid->rowCount(), rows + 1);
    EXPECT_EQ(grid->cells(0, rows), QString::number(rows));
    EXPECT_EQ(grid->cells(1, rows), "0");
  }
  EXPECT_FALSE(w->AdvStringGrid3->editable());
}

TEST_F(CumsqrtWindow, RawValuesGiveTheClassesThatHoldThemAndTheBoundaries) {
  rawCase();
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // The run shrinks the table to the classes found: three and the header, not one row for each of
  // the four values typed. Class 2 holds no value and gets no row.
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 4);
  EXPECT_EQ(table(3), (QStringList{"0.00 2.0 1.414", "1.00 1.0 2.414", "3.00 1.0 3.414"}));
  EXPECT_EQ(w->AdvStringGrid4->rowCount(), 3);
  EXPECT_EQ(boundaries(2), (QStringList{"1.71", "3.41"}));
  // Checks the report as well as the grid: the boundary of the last stratum equals the whole
  // cumulative total, 3.414 shown as 3.41.
  EXPECT_TRUE(report().contains("  Boundary for Stratum # 2 is       3.41 cum-sqrt units\r\n")) << report().toStdString();
  // The window's grids keep what was typed.
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), "0");
}

TEST_F(CumsqrtWindow, FrequencyDistributionIsCumulatedAsGiven) {
  frequencyCase();
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 5);
  EXPECT_EQ(table(4), (QStringList{"10.00 4.0 2.000", "20.00 9.0 5.000", "30.00 1.0 6.000", "40.00 16.0 10.000"}));
  EXPECT_EQ(boundaries(3), (QStringList{"3.33", "6.67", "10.00"}));
}

TEST_F(CumsqrtWindow, SwitchingTheDataKindKeepsBothGridsAndRunsOnTheChosenOne) {
  rawCase();
  // This also sets the strata to 3, and the count stays at 3 for the later raw run. The class
  // table does not depend on the strata, so that run is compared by its table and not by its
  // boundaries.
  frequencyCase();  // switches to frequencies
  EXPECT_FALSE(shown(w->AdvStringGrid1));
  EXPECT_FALSE(shown(w->NDNum));
  EXPECT_TRUE(shown(w->AdvStringGrid2));
  EXPECT_TRUE(shown(w->NCLASSNum));
  run();
  EXPECT_EQ(table(1), QStringList{"10.00 4.0 2.000"});
  rawData();
  // The raw values and their count outlast the time they were hidden, so the next run needs
  // nothing typed again.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "3");
  EXPECT_EQ(w->NDNum->text(), "4");
  run();
  EXPECT_EQ(table(3), (QStringList{"0.00 2.0 1.414", "1.00 1.0 2.414", "3.00 1.0 3.414"}));
  frequencyData();
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 4), "16");
}

TEST_F(CumsqrtWindow, CountFieldsSizeTheirTablesOrWarn) {
  struct Case {
    vp::NumberField* field;
    const char* text;
    std::vector<std::pair<vp::StringGrid*, int>> rows;
    QString message;
  };
  frequencyData();  // the class count shown
  // The numbers beside the grids are expected row counts with the header: 5 strata give 6 rows. A
  // count out of range gives the grid its full size and a message. 100 and 101 strata both end at
  // 101 rows, so there the message alone tells them apart. The class count sizes the output table
  // along with its own grid.
  const Case cases[] = {
      {w->LYRMEANNum, "5", {{w->AdvStringGrid4, 6}}, {}},
      {w->LYRMEANNum, "101", {{w->AdvStringGrid4, 101}}, kStrataRange},
      {w->LYRMEANNum, "100", {{w->AdvStringGrid4, 101}}, {}},
      {w->NCLASSNum, "9", {{w->AdvStringGrid2, 10}, {w->AdvStringGrid3, 10}}, {}},
      {w->NCLASSNum, "1", {{w->AdvStringGrid2, 1401}, {w->AdvStringGrid3, 1401}}, kClassRange},
      {w->NCLASSNum, "5000", {{w->AdvStringGrid2, 1401}, {w->AdvStringGrid3, 1401}}, kClassRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString() + " " + c.text);
    dialogs.asked.clear();
    set(c.field, c.text);
    for (const auto& [grid, rows] : c.rows) EXPECT_EQ(grid->rowCount(), rows);
    // decltype builds an empty list of the type messages() returns, so a case without a message
    // compares like one with a message.
    EXPECT_EQ(messages(), c.message.isEmpty() ? decltype(messages()){} : errors({c.message}));
  }
  rawData();
  dialogs.asked.clear();
  set(w->NDNum, "7");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 8);
  set(w->NDNum, "0");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 1401);
  // The messages were last cleared before the 7 was typed, so a single entry here also shows that
  // 7 raised none.
  EXPECT_EQ(messages(), errors({kRawRange}));
}

TEST_F(CumsqrtWindow, ClicksAskForTheCountOfTheirGrid) {
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(messages(), errors({kRawFirst}));
  enter(w->NDNum, "4");
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_TRUE(messages().empty());
  frequencyData();
  // A raw count of 4 has been entered by now, but it does not serve this grid: the frequencies ask
  // for their own count.
  clickCell(w->AdvStringGrid2, 2, 1);
  EXPECT_EQ(messages(), errors({kClassFirst}));
}

struct CellCase {
  const char* name;
  // Chooses the grid typed into: true for the frequency grid, false for the raw one. The row is
  // always 2.
  bool frequencies;
  int col;
  const char* text;
  QString message;  // empty: taken
};

// The limit applies to the number, not the text: "0.0" and 0.5 are refused, 1 is the lowest
// frequency taken. Class values may be negative. So may a raw value while it is typed; its range
// is checked at the run, where -5 is refused. The messages name the row by the heading of column
// 0, so the same row is "Sample Number 2" in one grid and "Class Number 2" in the other.
const CellCase kCells[] = {
    {"frequency_zero", true, 2, "0.0", kCellFrequency},
    {"frequency_fraction", true, 2, "0.5", kCellFrequency},
    {"frequency_one", true, 2, "1", {}},
    {"class_value_negative", true, 1, "-3", {}},
    {"raw_negative", false, 1, "-2.5", {}},
    {"raw_text", false, 1, "x", QStringLiteral("Sample Number 2, Data Value for Stratification Variable: 'x' is not "
                                               "a number.")},
    {"frequency_text", true, 2, "many", QStringLiteral("Class Number 2, Frequency: 'many' is not a number.")},
};

class CumsqrtCells : public CumsqrtWindow, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CumsqrtCells, OnlyAFrequencyBelowOneIsRefused) {
  const CellCase& c = GetParam();
  vw::DataTable* grid = c.frequencies ? w->AdvStringGrid2 : w->AdvStringGrid1;
  if (c.frequencies) {
    frequencyData();
    // A count of 3 puts row 2 inside the grid and avoids the message that asks for a count first.
    enter(w->NCLASSNum, "3");
  } else {
    enter(w->NDNum, "3");
  }
  dialogs.asked.clear();
  typeCell(grid, c.col, 2, c.text);
  if (c.message.isEmpty()) {
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    // An accepted text stays exactly as typed, with no decimals added.
    EXPECT_EQ(grid->cells(c.col, 2), c.text);
  } else {
    EXPECT_EQ(dialogs.messageTexts().join("|").toStdString(), c.message.toStdString());
    // A refused text does not stay in the cell, which goes back to its zero.
    EXPECT_EQ(grid->cells(c.col, 2), "0");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CumsqrtCells, ::testing::ValuesIn(kCells),
                         [](const auto& info) { return std::string(info.param.name); });

// Two strata and three values or classes typed and left, `rows` pasted into the grid of
// the kind, then the number of strata and the count of the kind set as a file sets them
// and the title typed: at the run the case's message and the field that takes the focus
// (a table check moves none: it stays on the button).
Refusal checked(const char* name, bool frequencies, const char* strata, const char* count, const char* rows,
                const QString& message, const char* focus = "RunBitBtn1") {
  // Names of controls rather than pointers, because the cases are built as constants, before a
  // window exists.
  const char* countField = frequencies ? "NCLASSNum" : "NDNum";
  std::vector<Edit> edits;
  if (frequencies) edits.push_back(chosen("RadioGroupIDATA", 1));
  // Valid counts are typed first, which sizes the grids to 2 strata and 3 rows. The counts under
  // test are written afterwards without leaving the field, so they meet the check of the run and
  // not the one made on leaving.
  edits.insert(edits.end(), {typed("LYRMEANNum", "2"), typed(countField, "3")});
  // With an empty text nothing is pasted and the grid keeps its zeros, which the cases with 0 and
  // 1401 classes build on.
  if (*rows) edits.push_back(pasted(frequencies ? "AdvStringGrid2" : "AdvStringGrid1", 1, 1, rows));
  edits.insert(edits.end(), {written("LYRMEANNum", strata), written(countField, count), keyed("FMTEdit", "title")});
  return Refusal{name, {}, nullptr, edits, message, message.isEmpty() ? nullptr : focus}.showingWhileEditing(
      std::nullopt);
}

const Refusal kChecks[] = {
    checked("strata_one", false, "1", "4", "1\r\n2\r\n", kStrataRange, "LYRMEANNum"),
    checked("strata_101", true, "101", "2", "1\t1\r\n2\t1\r\n", kStrataRange, "LYRMEANNum"),
    checked("raw_one", false, "2", "1", "1\r\n", kRawRange, "NDNum"),
    checked("raw_1401", false, "2", "1401", "1\r\n", kRawRange, "NDNum"),
    // A raw value the tally has no class for is named with its row.
    checked("raw_value_below_the_classes", false, "2", "3", "-5\r\n1e6\r\n2\r\n",
            "The raw value in row 1 is -5: raw values must lie from -0.5 to below 1399.5, the classes 0 to 1399 "
            "that the frequencies are tallied in.",
            "AdvStringGrid1"),
    checked("raw_value_beyond_the_classes", false, "2", "3", "-0.5\r\n1e6\r\n2\r\n",
            "The raw value in row 2 is 1e6: raw values must lie from -0.5 to below 1399.5, the classes 0 to 1399 "
            "that the frequencies are tallied in.",
            "AdvStringGrid1"),
    checked("frequency_zero", true, "2", "3", "1\t1\r\n2\t0\r\n3\t1\r\n", kFrequencies),
    // The frequencies are checked before the number of classes.
    checked("frequency_before_count", true, "2", "1", "1\t0\r\n", kFrequencies),
    checked("classes_one", true, "2", "1", "1\t1\r\n", kClassRange, "NCLASSNum"),
    checked("classes_zero", true, "2", "0", "", kClassRange, "NCLASSNum"),
    checked("classes_1401", true, "2", "1401", "", kFrequencies),
    checked("rows_beyond_count_unchecked", true, "2", "2", "1\t1\r\n2\t1\r\n3\t0\r\n", {}),
};

class CumsqrtChecks : public CumsqrtWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CumsqrtChecks, NameTheFirstFaultAndStop) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, CumsqrtChecks, ::testing::ValuesIn(kChecks), refusalName);

// A count of classes far above the grid: the frequency check reads no row beyond it,
// and with every row given the count is refused.
TEST_F(CumsqrtWindow, ClassCountOf5000IsRefusedWithoutReadingBeyondTheGrid) {
  frequencyData();
  enter(w->LYRMEANNum, "2");
  QString block;
  // Classes 1 to 1400, each with frequency 1. A row left at zero would bring up the frequency
  // message before the count is looked at.
  for (int r = 1; r <= 1400; ++r) block += QStringLiteral("%1\t1\r\n").arg(r);
  enter(w->NCLASSNum, "5000");
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 1401);
  paste(w->AdvStringGrid2, 1, 1, block);
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 1400), "1");
  // Drops the range message already shown when the count field was left, so that what follows
  // comes from the run.
  dialogs.asked.clear();
  run();
  EXPECT_EQ(messages(), errors({kClassRange}));
  EXPECT_EQ(focusName(), "NCLASSNum");
  // 1400 classes are taken.
  w->NCLASSNum->setText("1400");
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 1401);
  // Each of the 1400 classes adds a root of 1, so the last cumulative value is 1400 and two strata
  // divide it at 700.
  EXPECT_EQ(w->AdvStringGrid3->cells(3, 1400), "1400.000");
  EXPECT_EQ(boundaries(2), (QStringList{"700.00", "1400.00"}));
}

TEST_F(CumsqrtWindow, BlankClassValueIsZeroButABlankFrequencyIsNoNumber) {
  frequencyCase();
  // The leading tab leaves column 1 of row 2 blank and puts 9 into column 2.
  paste(w->AdvStringGrid2, 1, 2, "\t9\r\n");  // a blank class value
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 2), "0");
  // The blank has become class value 0 and stays second, after 10: a frequency distribution is
  // cumulated in the order given, not sorted.
  EXPECT_EQ(table(2), (QStringList{"10.00 4.0 2.000", "0.00 9.0 5.000"}));
  paste(w->AdvStringGrid2, 2, 3, "\r\n");  // a blank frequency
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 3), "");
  dialogs.asked.clear();
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Class Number 3, Frequency is empty; it needs a number."});
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 3), "");
  // The first run had filled the table; after the refused one nothing of it may remain beside the
  // message.
  EXPECT_TRUE(resultsAreZero());
  // Raw values: blank is 0, in every row.
  rawData();
  rawCase();
  // The third value, 1, becomes blank and counts as 0. The sample is then 0, 0, 0, 3: class 0 has
  // three values, root 1.732, and class 3 adds 1 to give 2.732.
  paste(w->AdvStringGrid1, 1, 3, "\r\n");
  // Row 1400 lies far beyond the four values counted. The run still turns its blank into "0", but
  // does not tally it: class 0 holds three values below, not four.
  w->AdvStringGrid1->setCells(1, 1400, " ");
  dialogs.asked.clear();
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1400), "0");
  EXPECT_EQ(table(2), (QStringList{"0.00 3.0 1.732", "3.00 1.0 2.732"}));
}

TEST_F(CumsqrtWindow, AnyChangeAfterARunClearsTheOutputTableAndTheBoundaries) {
  // One key or click is enough; the field need not be left. The changes are stored as functions so
  // that each is made after a fresh run has filled the tables.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"strata", [&] { QTest::keyClick(w->LYRMEANNum, Qt::Key_0); }},
      {"raw count", [&] { QTest::keyClick(w->NDNum, Qt::Key_Backspace); }},
      {"raw grid click", [&] { clickCell(w->AdvStringGrid1, 1, 2); }},
      {"data kind", [&] { frequencyData(); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    rawData();
    rawCase();
    run();
    // Makes sure there are results to clear; without it the check after the change could pass on
    // tables that were never filled.
    ASSERT_EQ(boundaries(2), (QStringList{"1.71", "3.41"}));
    change();
    EXPECT_TRUE(resultsAreZero());
  }
  frequencyCase();
  run();
  ASSERT_EQ(boundaries(1), QStringList{"3.33"});
  clickCell(w->AdvStringGrid2, 1, 1);
  EXPECT_TRUE(resultsAreZero());
  // The click has cleared the results, so they are calculated again before the class count is
  // tried.
  run();
  QTest::keyClick(w->NCLASSNum, Qt::Key_Backspace);
  EXPECT_TRUE(resultsAreZero());
}

// ---- the input file ---------------------------------------------------------------------

const QByteArray kRawFile =
    "Tern colonies\r\n"
    "1\t...data input 1=raw data, 2=frequency distribution\r\n"
    "2\t...Number of Strata desired\r\n"
    "4\t...Number of raw data values\r\n"
    "1\t0.0000\t...Array of Sample #, Stratification Variable\r\n"
    "2\t0.0000\r\n"
    "3\t1.0000\r\n"
    "4\t3.0000\r\n";

// The second line decides how the rows are read: here a class value and its frequency, in a raw
// file a sample number and then the value. The text after the last tab on a line is a label; files
// without labels load too, as a test below shows.
const QByteArray kFrequencyFile =
    "Lake areas\r\n"
    "2\t...data input 1=raw data, 2=frequency distribution\r\n"
    "3\t...Number of Strata desired\r\n"
    "4\t...Number of raw data values\r\n"
    "10.00\t4\t...Array of Stratification Variable, Frequency\r\n"
    "20.00\t9\r\n"
    "30.00\t1\r\n"
    "40.00\t16\r\n";

TEST_F(CumsqrtWindow, RawFileLoadsRunsAndSavesAsItWas) {
  load(dataFile("raw.in", kRawFile));
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->FMTEdit->text(), "Tern colonies");
  EXPECT_EQ(w->LYRMEANNum->text(), "2");
  EXPECT_EQ(w->NDNum->text(), "4");
  // Row counts include the header: 5 for four values, and 3 for two strata in the next line.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid4->rowCount(), 3);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "3.0000");
  run();
  EXPECT_EQ(boundaries(2), (QStringList{"1.71", "3.41"}));
  // Compared byte for byte after a run, so neither loading nor running may change the values,
  // their decimals or the line ends.
  EXPECT_EQ(saved("raw.in"), kRawFile);
}

TEST_F(CumsqrtWindow, FrequencyFileLoadsRunsAndSavesAsItWas) {
  load(dataFile("freq.in", kFrequencyFile));
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->IDATA, 2);
  EXPECT_EQ(w->RadioGroupIDATA->index(), 1);
  EXPECT_TRUE(shown(w->AdvStringGrid2));
  EXPECT_FALSE(shown(w->AdvStringGrid1));
  EXPECT_EQ(w->NCLASSNum->text(), "4");
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 5);
  // Loading sizes the output table too, as leaving the class count field does.
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), "10.00");
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 4), "16");
  run();
  EXPECT_EQ(boundaries(3), (QStringList{"3.33", "6.67", "10.00"}));
  EXPECT_EQ(saved("freq.in"), kFrequencyFile);
}

TEST_F(CumsqrtWindow, AFrequencyWithAFractionReloadsAsSaved) {
  load(dataFile("f.in", "Fraction\r\n2\r\n2\r\n2\r\n1.5\t2.5\r\n3\t4.0\r\n"));
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // Class values get two decimals on loading, so 1.5 reads 1.50. Frequencies keep just the digits
  // they need: 2.5 stays and 4.0 becomes 4.
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), "1.50");
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 1), "2.5");
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 2), "4");
}

TEST_F(CumsqrtWindow, LoadingStartsFromZerosInBothGrids) {
  enter(w->NDNum, "6");
  // Six values against the four in the file: rows 5 and 6 would still hold 9 if loading merely
  // wrote over the rows it reads. The frequency grid is filled as well, though the file holds raw
  // data, to show that both are emptied.
  paste(w->AdvStringGrid1, 1, 1, "9\r\n9\r\n9\r\n9\r\n9\r\n9\r\n");
  frequencyData();
  enter(w->NCLASSNum, "2");
  paste(w->AdvStringGrid2, 1, 1, "5\t5\r\n6\t6\r\n");
  load(dataFile("raw.in", kRawFile));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 5), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 6), "0");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), "0");
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 2), "0");
  // A count out of range in the file: its message, and nothing of the file stays.
  dialogs.asked.clear();
  const int rows = w->AdvStringGrid2->rowCount();
  // Kind 2, two strata and 1500 classes, above the limit of 1400. The message is the one for
  // classes because the kind has been read before the count.
  load(dataFile("big.in", "Big\r\n2\r\n2\r\n1500\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kClassRange});
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), rows);
}

TEST_F(CumsqrtWindow, SampleFileLoadsAndRunsToTheHelpTopicsExample) {
  // Cumsqrt.in: nesting pairs on 40 islands, 3 strata. By value (count): 0 (3), 1 (4),
  // 2 (3), 3 (5), 4 (2), 5 (3), 6 (2), 7, 8 (2), 9, 10 (2), 12 (2), 14, 15, 17, 18, 20,
  // 22, 25, 28, 31, 35 (1 each): cumulative sqrt f 1.732, 3.732, 5.464, 7.700, 9.114,
  // 10.846, ... 28.503; boundaries 28.503 / 3 = 9.50, 19.00, 28.50.
  load(sample("Cumsqrt.in"));
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // The 40 islands fall into 22 classes, and the header makes 23 rows. Values such as 11 and 13,
  // which no island has, get no row.
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 23);
  EXPECT_EQ(table(5), (QStringList{"0.00 3.0 1.732", "1.00 4.0 3.732", "2.00 3.0 5.464", "3.00 5.0 7.700",
                                   "4.00 2.0 9.114"}));
  EXPECT_EQ(w->AdvStringGrid3->cells(1, 22), "35.00");
  EXPECT_EQ(w->AdvStringGrid3->cells(3, 22), "28.503");
  EXPECT_EQ(boundaries(3), (QStringList{"9.50", "19.00", "28.50"}));
}

}  // namespace
