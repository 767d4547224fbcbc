// The Method B table: its headings and numbering, the yellow rule each window gives it,
// typed values refused, the column-major read, and the run checks whose texts the
// open-population windows share.
// Expected values: none (the test computes no result to compare).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <map>
#include <memory>

#include "column_major.h"
#include "dialogs.h"
#include "method_b_table.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

// These texts serve two ends: kImpossible and kYellowOnly go into the designs below as the yellow
// message and are also what the typing test expects, while kNegative is in neither design and must
// come from the table itself.
const QString kImpossible =
    QStringLiteral("It is impossible to capture MARKED individuals before they were marked.  Cells coloured yellow "
                   "must contain 0.");
const QString kYellowOnly = QStringLiteral("The yellow cells must contain 0 values only.");
const QString kNegative = QStringLiteral("Values cannot be negative.");

// The two tables the open-population windows make.
vw::MethodBDesign periods() {
  // Yellow covers the cells where capture <= last, so (2, 2) is yellow and (3, 2) is not. With
  // yellowRefusesNegative false, -1 in a yellow cell gets the negative-value text instead of the
  // yellow one.
  return {.captureHeading = QStringLiteral(" Period of Capture"),
          .lastCaptureHeading = QStringLiteral("Period of Last Capture  "),
          .maxCapturePeriods = 90,
          .maxLastPeriods = 90,
          .yellow = [](int capture, int last) { return capture <= last; },
          .yellowMessage = kImpossible,
          .yellowRefusesNegative = false};
}
// Differs from periods() in three ways the tests rely on: the extents are unequal (50 by 49),
// which shows up swapped dimensions; the whole first row is yellow, so (5, 1) is yellow although 5
// > 1; and -1 in a yellow cell gets the yellow message.
vw::MethodBDesign times() {
  return {.captureHeading = QStringLiteral(" Time of Capture"),
          .lastCaptureHeading = QStringLiteral("Time of Last Capture  "),
          .maxCapturePeriods = 50,
          .maxLastPeriods = 49,
          .yellow = [](int capture, int last) { return last == 1 || capture <= last; },
          .yellowMessage = kYellowOnly,
          .yellowRefusesNegative = true};
}

// Holds one table at a time in a shown window. The window owns the table as its Qt parent, so
// table is a plain pointer that is valid only until the next make().
class MethodBTableTest : public ::testing::Test {
 protected:
  // May be called several times in one test. Assigning the new window destroys the old one
  // together with its table, so counts set earlier are gone and pointers to the old table must not
  // be kept.
  void make(vw::MethodBDesign design) {
    window = std::make_unique<QWidget>();
    table = new vw::MethodBTable(std::move(design), window.get());
    window->resize(800, 600);
    table->resize(800, 600);
    window->show();
    window->activateWindow();
    // Typed keys need keyboard focus, which a widget gets only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // Takes period numbers from 1 and adds 1 for the grid, whose columns and rows 0 and 1 hold
  // headings and numbers: capture 3, last 2 is grid cell (4, 3). A cell with no background set
  // compares unequal to yellow and gives false.
  bool yellowShown(int capture, int last) const {
    return table->gridModel()->colors(capture + 1, last + 1).background == QColor(Qt::yellow);
  }

  // Declared before the window, so it is destroyed after it and outlasts every table the fixture
  // makes.
  vp::AnsweringDialogs dialogs;
  std::unique_ptr<QWidget> window;
  vw::MethodBTable* table = nullptr;
};

TEST_F(MethodBTableTest, HeadingsNumbersAndZeros) {
  struct Case {
    const char* name;
    vw::MethodBDesign design;
    QString across, down;
    int captures, lasts;
  };
  const Case cases[] = {{"periods", periods(), " Period of Capture", "Period of Last Capture  ", 90, 90},
                        {"times", times(), " Time of Capture", "Time of Last Capture  ", 50, 49}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make(c.design);
    EXPECT_EQ(table->fixedRows(), 2);
    EXPECT_EQ(table->fixedCols(), 2);
    EXPECT_EQ(table->colCount(), c.captures + 2);
    EXPECT_EQ(table->rowCount(), c.lasts + 2);
    // Row 0 one left-aligned heading over columns 1 on; column 0 one upward heading.
    EXPECT_EQ(table->cells(1, 0), c.across);
    // The last grid column still belongs to the merge that starts at column 1, so the heading
    // spans the number column as well as all the data columns.
    EXPECT_EQ(table->mergeAnchor(c.captures + 1, 0), QPoint(1, 0));
    EXPECT_TRUE(table->gridModel()->alignment(1, 0) & Qt::AlignLeft);
    EXPECT_EQ(table->cells(0, 1), c.down);
    EXPECT_TRUE(table->isRotated(0, 1));
    EXPECT_EQ(table->mergeAnchor(0, c.lasts + 1), QPoint(0, 1));
    EXPECT_TRUE(table->gridModel()->alignment(0, 1) & Qt::AlignTop);
    EXPECT_EQ(table->gridModel()->alignment(3, 3), Qt::AlignHCenter | Qt::AlignBottom);
    // Row 1 numbers the periods of capture, column 1 those of last capture.
    EXPECT_EQ(table->cells(2, 1), "1");
    // The last grid column is captures + 1 because counting starts at 0: for periods, column 91
    // shows "90".
    EXPECT_EQ(table->cells(c.captures + 1, 1), QString::number(c.captures));
    EXPECT_EQ(table->cells(1, 2), "1");
    EXPECT_EQ(table->cells(1, c.lasts + 1), QString::number(c.lasts));
    EXPECT_EQ(table->cells(1, 1), "");
    // count() takes period numbers from 1, unlike cells(), which takes grid positions; the first
    // and last data cells stand for the whole range.
    EXPECT_EQ(table->count(1, 1), "0");
    EXPECT_EQ(table->count(c.captures, c.lasts), "0");
  }
}

TEST_F(MethodBTableTest, YellowRuleOfEachWindow) {
  struct Case {
    int capture, last;
    bool periods, times;  // yellow in the Jolly-Seber table, in the Leslie table
  };
  // The cells with last == 1 and capture above 1 tell the two rules apart: (2, 1) fails 2 <= 1, so
  // it is plain in the first table but yellow in the second. The others must agree in both.
  const Case cases[] = {{1, 1, true, true},  {2, 1, false, true}, {5, 1, false, true}, {1, 2, true, true},
                        {2, 2, true, true},  {3, 2, false, false}, {4, 3, false, false}, {3, 4, true, true}};
  make(periods());
  for (const Case& c : cases) EXPECT_EQ(yellowShown(c.capture, c.last), c.periods) << c.capture << "," << c.last;
  make(times());
  for (const Case& c : cases) EXPECT_EQ(yellowShown(c.capture, c.last), c.times) << c.capture << "," << c.last;
  // Header cells are never yellow.
  EXPECT_FALSE(table->gridModel()->colors(1, 1).background.has_value());
}

TEST_F(MethodBTableTest, TypedValuesAreRefusedWithTheWindowsText) {
  struct Case {
    const char* typed;
    int capture, last;
    QStringList periods, times;  // messages in each window's table; none: the value is taken
  };
  // The cell typed into, named by its headings as the table shows them.
  const QString periodCell = QStringLiteral("Period of Last Capture 2, Period of Capture 3");
  // The message names the row heading and its number first, then the column's, and drops the
  // blanks that pad the headings in the design.
  const QString timeCell = QStringLiteral("Time of Last Capture 2, Time of Capture 3");
  const QString whole = QStringLiteral(" must be a whole number ('%1' is not).");
  const QString empty = QStringLiteral(" is empty; it needs a whole number.");
  // Each value is tried in both tables. -1 at (2, 2) is the case that depends on
  // yellowRefusesNegative, while at (3, 2), which is not yellow, both tables give the negative
  // text.
  const Case cases[] = {
      {"4", 3, 2, {}, {}},
      {"4", 2, 2, {kImpossible}, {kYellowOnly}},
      {"4", 3, 1, {}, {kYellowOnly}},  // row 1 of the Leslie table is all yellow
      {"0", 2, 2, {}, {}},
      {"-1", 2, 2, {kNegative}, {kYellowOnly}},
      {"-1", 3, 2, {kNegative}, {kNegative}},
      {"2.5", 3, 2, {periodCell + whole.arg("2.5")}, {timeCell + whole.arg("2.5")}},
      {"abc", 3, 2, {periodCell + whole.arg("abc")}, {timeCell + whole.arg("abc")}},
      {"", 3, 2, {periodCell + empty}, {timeCell + empty}},
  };
  for (bool jolly : {true, false}) {
    make(jolly ? periods() : times());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(jolly ? "periods " : "times ") + c.typed + " at " + std::to_string(c.capture) + "," +
                   std::to_string(c.last));
      // Puts back a known old value, so that a refused entry shows as "7" still standing. It is
      // set directly, even in yellow cells, and the recorded messages are cleared afterwards so
      // only those from typing are compared.
      table->setCount(c.capture, c.last, "7");
      dialogs.asked.clear();
      typeCell(table, c.capture + 1, c.last + 1, QString::fromLatin1(c.typed));
      const QStringList& expected = jolly ? c.periods : c.times;
      EXPECT_EQ(dialogs.messageTexts(), expected);
      EXPECT_EQ(table->count(c.capture, c.last), expected.isEmpty() ? QString::fromLatin1(c.typed) : "7");
    }
  }
}

TEST_F(MethodBTableTest, ReadsColumnMajorByCaptureThenLastCapture) {
  make(periods());
  table->setCount(3, 1, "4");
  table->setCount(5, 2, "6");
  table->setCount(9, 2, "8");  // beyond the periods read
  auto reals = std::make_unique<vb::ColumnMajor<float, 90, 90>>();
  // The limits come in the opposite order to setCount: 4 periods of last capture, then 6 of
  // capture. That is why (5, 2) is read and (9, 2) is not.
  table->read(*reals, 4, 6);
  EXPECT_EQ((*reals)(3, 1), 4.0f);
  EXPECT_EQ(reals->data()[2], 4.0f);            // (3, 1): the period of capture runs fastest
  // The offset is (capture - 1) + 90 * (last - 1), the 90 being the array's first extent, so (5,
  // 2) lies at 4 + 90 = 94.
  EXPECT_EQ(reals->data()[4 + 90 * 1], 6.0f);  // (5, 2)
  EXPECT_EQ((*reals)(2, 5), 0.0f);             // not the transpose
  EXPECT_EQ((*reals)(9, 2), 0.0f);

  // Whole numbers into a smaller array: never beyond its extents.
  make(times());
  table->setCount(50, 49, "3");
  table->setCount(4, 2, "5");
  vb::ColumnMajor<std::int32_t, 50, 50> counts{};
  // Limits far above the table's size are held to its 50 by 49 cells, so the array's last column,
  // (50, 50), is never written.
  table->read(counts, 1000, 1000);
  EXPECT_EQ(counts(4, 2), 5);
  EXPECT_EQ(counts(50, 49), 3);
  EXPECT_EQ(counts(50, 50), 0);

  // A cell that is not a number ends the read with the framework's text; a blank one too,
  // unless blanks were made zeros first.
  table->setCount(2, 3, "x");
  // Cell (2, 3) is yellow in this table, yet the read converts it like any other cell within the
  // limits.
  EXPECT_THROW(table->read(counts, 4, 5), vp::CellConversionError);
  table->setCount(2, 3, "2.5");
  // The array's element type decides what converts: 2.5 is refused for the integer array here and
  // accepted for the float array below.
  EXPECT_THROW(table->read(counts, 4, 5), vp::CellConversionError);
  auto reals50 = std::make_unique<vb::ColumnMajor<float, 50, 50>>();
  EXPECT_NO_THROW(table->read(*reals50, 4, 5));  // a real table takes it
  table->setCount(2, 3, " ");
  table->setCount(5, 5, "");  // beyond 4 periods of last capture: left blank
  // Same argument order as read(): last 4, capture 5. Cell (2, 3), holding only a space, counts as
  // blank and becomes "0"; (5, 5) is in row 5 and is left alone, which does no harm to the next
  // read because that stops at row 4.
  table->zeroBlankCells(4, 5);
  EXPECT_EQ(table->count(2, 3), "0");
  EXPECT_EQ(table->count(5, 5), "");
  EXPECT_NO_THROW(table->read(counts, 4, 5));
}

TEST_F(MethodBTableTest, PeriodsShownAndColumnsFitted) {
  make(periods());
  table->setPeriods(3, 3);
  EXPECT_EQ(table->rowCount(), 5);
  EXPECT_EQ(table->colCount(), 5);
  table->setCount(2, 1, "123456789");
  table->fitColumns();
  const QFontMetrics fm(table->font());
  // Capture 2 is grid column 3, after the heading and number columns.
  EXPECT_EQ(table->colWidth(3), fm.horizontalAdvance("123456789") + vp::StringGrid::kTextMargin);
  // The width is that of "3", not "90", so only the rows shown are measured.
  EXPECT_EQ(table->colWidth(1), fm.horizontalAdvance("3") + vp::StringGrid::kTextMargin);  // a fixed column, fitted too
  EXPECT_LT(table->colWidth(0), fm.horizontalAdvance("Period of Last Capture  "));  // narrow, turned text
  // Hidden periods keep their counts; the maxima hold.
  table->setPeriods(2, 2);
  // 200 is held to the design's 90, which with the two header rows gives 92.
  table->setPeriods(200, 200);
  EXPECT_EQ(table->rowCount(), 92);
  EXPECT_EQ(table->count(2, 1), "123456789");
}

// Calls the two run checks directly with counts from a map, so no table or window is needed. Each
// returns its first fault as a text, or nothing.
TEST(MethodBChecks, RunFaultsInOrder) {
  using Cells = std::map<std::pair<int, int>, std::int64_t>;  // (capture, last) -> count
  struct Case {
    const char* name;
    Cells cells;
    std::vector<std::int64_t> released;
    // Excuses a first row without recaptures, and nothing more: 2 recaptures against 0 released
    // are still refused when it is true.
    bool firstMayBeEmpty;
    QString impossible, beyond;
  };
  const QString none;
  // Both checks run on every case independently, so a table with an impossible cell may still pass
  // the second. In more_than_released, row 1 adds up to 7 + 5 = 12 against 10 released, while row
  // 2 with 5 passes.
  const Case cases[] = {
      {"valid", {{{2, 1}, 4}, {{3, 1}, 3}, {{3, 2}, 5}}, {10, 10, 10}, false, none, none},
      {"diagonal",
       {{{2, 1}, 4}, {{3, 2}, 5}, {{2, 2}, 1}},
       {10, 10, 10},
       false,
       "It is impossible to capture MARKED individuals before they were marked.  **** Check Period of Capture # 2, "
       "Period of Last Capture # 2.",
       none},
      {"first_row_first_cell_first",
       {{{1, 1}, 1}, {{1, 3}, 2}, {{3, 2}, 1}},
       {10, 10, 10},
       false,
       "It is impossible to capture MARKED individuals before they were marked.  **** Check Period of Capture # 1, "
       "Period of Last Capture # 1.",
       none},
      {"more_than_released",
       {{{2, 1}, 7}, {{3, 1}, 5}, {{3, 2}, 5}},
       {10, 10, 10},
       false,
       none,
       "Your Method B table (Period of Last Capture # 1) shows that you recaptured 12 individuals which is more than "
       "were released during Time Period # 1 (10 individuals)."},
      {"empty_row",
       {{{2, 1}, 4}},
       {10, 10, 10},
       false,
       none,
       "You must have at least 1 capture released alive in each session. **** Check Period of Last Capture # 2."},
      {"empty_first_row_allowed", {{{3, 2}, 4}}, {0, 10, 10}, true, none, none},
      {"empty_first_row_asked",
       {{{3, 2}, 4}},
       {0, 10, 10},
       false,
       none,
       "You must have at least 1 capture released alive in each session. **** Check Period of Last Capture # 1."},
      {"first_row_with_nothing_released",
       {{{3, 1}, 2}, {{3, 2}, 4}},
       {0, 10, 10},
       true,
       none,
       "Your Method B table (Period of Last Capture # 1) shows that you recaptured 2 individuals which is more than "
       "were released during Time Period # 1 (0 individuals)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cells missing from the map count as 0, so a case lists only the counts that matter to it.
    const vw::MethodBCounts count = [&c](int capture, int last) {
      const auto it = c.cells.find({capture, last});
      return it == c.cells.end() ? std::int64_t{0} : it->second;
    };
    EXPECT_EQ(vw::capturedBeforeMarked(count, 3).value_or(none), c.impossible);
    // Checks 2 rows of last capture over 3 periods of capture. One callable gives the number
    // released for the comparison, the other its text for the message; both subtract 1 because
    // periods start at 1 and the vector at 0.
    EXPECT_EQ(vw::recapturedBeyondReleased(
                  count, 2, 3, [&c](int i) { return c.released[i - 1]; },
                  [&c](int i) { return QString::number(c.released[i - 1]); }, c.firstMayBeEmpty)
                  .value_or(none),
              c.beyond);
  }
}

}  // namespace
