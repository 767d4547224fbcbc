// The Jolly-Seber window, driven as a user drives it. Expected values were worked out
// independently from Jolly's method with Seber's adjustments and Manly's limits, by hand
// for three periods and in R for the sample file (tools/oracles/jolly_leslie_windows.R):
//   L = 3, 10 caught and released each time, Method B (2,1) = 4, (3,1) = 3, (3,2) = 5:
//   R(2) = 5, Z(2) = 3, m(2) = 4, M(2) = 11 x 3 / 6 + 4 = 9.5, alpha(2) = 5/11,
//   N(2) = 20.9, phi(1) = 9.5 / 10 = 0.95 with S.E. sqrt(0.9025 (85.25/902.5 + 0.05/9.5))
//   = 0.3, S.E. N(2) = sqrt(68.2340 + 20.9 - 19.90725) = 8.3203; Manly's limits of N(2)
//   13.0828 to 53.8905 (95 %), 14.2626 to 46.4070 (90 %); of phi(1) 0.4812 (0.5500) to 1.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTextDocument>
#include <map>

#include "form_help.h"
#include "form_jolly.h"
#include "form_main.h"
#include "rtf_reader.h"
#include "typed_cell_case.h"
#include "window_fixture.h"
#include "window_registry.h"

using namespace vw::testing;

namespace {

// Shown both on leaving the number box and at the run, so the tests of either moment share this
// text.
const QString kRange = QStringLiteral("The number of samples must be betwen 3 and 90.");
const QString kSizeFirst = QStringLiteral("You must enter the sample size (3-90) before entering data.");
// The wording for a typed cell. At the run the same rule ends with the capture time at fault, so
// the refusal cases below spell their text out.
const QString kReleasedTyped = QStringLiteral("The number RELEASED must be equal or less than the TOTAL CAUGHT");
const QString kYellow = QStringLiteral(
    "It is impossible to capture MARKED individuals before they were marked.  Cells coloured yellow must contain 0.");
// Names no cell, whichever table the negative count is in.
const QString kNegative = QStringLiteral("Values cannot be negative.");

// A Jolly.in of the window's layout.
struct Study {
  // The defaults are the fewest samples the window accepts and, in the file's code, 95 % limits.
  int L = 3;
  int lcl = 2;
  std::vector<std::pair<int, int>> catches;           // (caught, released) by time
  // Pairs left out count as 0. The key is (capture, last capture), whereas in the file and on
  // screen the last capture is the row and the capture the column.
  std::map<std::pair<int, int>, int> methodB;         // (capture, last capture) -> count
};

// Builds the file in the order the window reads it: title, number of samples, code of the limits,
// one line per catch, a heading line, then L rows of L counts. Nothing is checked, so a study with
// impossible values becomes a file that carries them to the window.
QByteArray fileOf(const Study& s) {
  QByteArray out = "Snails\r\n" + QByteArray::number(s.L) + "\t...Number of samples\r\n" + QByteArray::number(s.lcl) +
                   "\t...% Confidence limits 1=90, 2=95\r\n";
  // Runs over the catches given, not over L, so a Study needs L catches for the heading line to
  // fall where it belongs.
  for (std::size_t i = 0; i < s.catches.size(); ++i) {
    out += QByteArray::number(s.catches[i].first) + "\t" + QByteArray::number(s.catches[i].second);
    // Only the first catch line carries the comment, as in the files the window saves.
    if (i == 0) out += "\t...Total Caught and No. Released for each time period";
    out += "\r\n";
  }
  out += "Method B table\r\n";
  for (int i = 1; i <= s.L; ++i) {
    for (int j = 1; j <= s.L; ++j) {
      // j is the column and i the row, so the key is turned round: the count for (2, 1) is written
      // in row 1, column 2.
      const auto it = s.methodB.find({j, i});
      // The tab also follows the last count of a row, which matches the saved layout compared
      // further down.
      out += QByteArray::number(it == s.methodB.end() ? 0 : it->second) + "\t";
    }
    out += "\r\n";
  }
  return out;
}

// The three periods worked by hand.
Study handWorked() { return {3, 2, {{10, 10}, {10, 10}, {10, 10}}, {{{2, 1}, 4}, {{3, 1}, 3}, {{3, 2}, 5}}}; }

// Gives the tests a row of a table as one list, a check that both result tables are cleared, and
// the choice of the confidence level.
class JollyWindow : public WindowFixture<TFormJolly> {
 protected:
  // Leaves out column 0, which holds the row's time or label, so that expected lists contain
  // values only.
  QStringList row(vp::StringGrid* grid, int r) const {
    QStringList out;
    for (int c = 1; c < grid->colCount(); ++c) out << grid->cells(c, r);
    return out;
  }
  // Reads 90 times whatever the number of samples, so cells below the last row in use have to read
  // 0 too. The rows differ because the estimates have one heading row and the limits two: time t
  // is in row t of the first table and row t + 1 of the second.
  bool resultsAreZero() const {
    for (int r = 1; r <= 90; ++r)
      if (row(w->AdvStringGrid3, r) != QStringList(7, "0")) return false;
    for (int r = 2; r <= 91; ++r)
      if (row(w->AdvStringGrid4, r) != QStringList(4, "0")) return false;
    return true;
  }
  // Item 0 is 90 % and item 1 is 95 %; the group's code, also used in the file, is one higher.
  void choose(int item) { clickOption(w->RadioGroup1->button(item)); }
};

// Before a number of samples is given the box reads 0 and the tables stand at their full size for
// 90 samples.
TEST_F(JollyWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Jolly-Seber Full Model,  Version 7.4"));
  EXPECT_EQ(focusName(), QStringLiteral("FMTEdit"));
  EXPECT_EQ(w->LEdit->text(), "0");
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral("Confidence Limits"));
  EXPECT_EQ(w->RadioGroup1->count(), 2);
  EXPECT_EQ(w->RadioGroup1->itemText(0), QStringLiteral("90 %"));
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  EXPECT_EQ(w->RadioGroup1->code(), 2);

  EXPECT_EQ(row(w->AdvStringGrid1, 0), (QStringList{"Total Caught", "No. Released"}));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Time"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 91);
  EXPECT_EQ(row(w->AdvStringGrid1, 90), (QStringList{"0", "0"}));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 90), "90");
  // Two heading rows and two heading columns around the 90 periods, which is why periods are
  // offset by one in the cell positions used below.
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 92);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 92);
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), QStringLiteral(" Period of Capture"));
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 1), QStringLiteral("Period of Last Capture  "));

  EXPECT_EQ(w->AdvStringGrid3->cells(0, 0), QStringLiteral("Time (I)"));
  EXPECT_EQ(row(w->AdvStringGrid3, 0),
            (QStringList{"Proportion Marked (Alpha)", "Estimated Total Population (N)", "Probability of Survival (PHI)",
                         "Number Joining (B)", "S.E. N", "S.E. PHI", "S.E. B"}));
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 91);
  EXPECT_EQ(w->AdvStringGrid3->cells(0, 90), "90");
  EXPECT_EQ(w->LimitsLabel->text(), QStringLiteral("Manly's Confidence Limits for N and PHI"));
  EXPECT_EQ(w->AdvStringGrid4->fixedRows(), 2);
  EXPECT_EQ(w->AdvStringGrid4->rowCount(), 92);
  EXPECT_EQ(w->AdvStringGrid4->cells(1, 0), QStringLiteral("Population Size"));
  // The anchor is the cell where a merged block begins: column 2 of the heading belongs to the one
  // that starts in column 1.
  EXPECT_EQ(w->AdvStringGrid4->mergeAnchor(2, 0), QPoint(1, 0));
  EXPECT_EQ(w->AdvStringGrid4->cells(3, 0), QStringLiteral("Probability of Survival"));
  EXPECT_EQ(w->AdvStringGrid4->mergeAnchor(4, 0), QPoint(3, 0));
  EXPECT_EQ(w->AdvStringGrid4->cells(0, 1), QStringLiteral("Time (I)"));
  // Headings read whole, the merged ones over their two columns too.
  const QFontMetrics fm(w->AdvStringGrid4->font());
  // The heading spans columns 3 and 4, so it is their joint width that has to hold it.
  EXPECT_GE(w->AdvStringGrid4->colWidth(3) + w->AdvStringGrid4->colWidth(4),
            fm.horizontalAdvance(QStringLiteral("Probability of Survival")));
  EXPECT_GE(w->AdvStringGrid3->colWidth(2), fm.horizontalAdvance(QStringLiteral("Estimated Total Population (N)")));
  EXPECT_GE(w->AdvStringGrid1->colWidth(2), fm.horizontalAdvance(QStringLiteral("No. Released")));
  EXPECT_EQ(row(w->AdvStringGrid4, 1), (QStringList{"Lower 95%", "Upper 95%", "Lower 95%", "Upper 95%"}));
  EXPECT_EQ(w->AdvStringGrid4->cells(0, 2), "1");
  EXPECT_EQ(w->AdvStringGrid4->cells(0, 91), "90");
  EXPECT_TRUE(resultsAreZero());
  // Column 0 of every table at the top of its cells, the rest at the bottom.
  for (vp::StringGrid* t : std::initializer_list<vp::StringGrid*>{w->AdvStringGrid1, w->AdvStringGrid2,
                                                                  w->AdvStringGrid3, w->AdvStringGrid4}) {
    // The alignment is a set of flags, so only the vertical one is tested and the horizontal one
    // is left open. Row 3 lies below the headings in each of the four tables.
    EXPECT_TRUE(t->gridModel()->alignment(0, 3) & Qt::AlignTop) << t->objectName().toStdString();
    EXPECT_TRUE(t->gridModel()->alignment(2, 3) & Qt::AlignBottom) << t->objectName().toStdString();
  }
}

// The whole path by hand: the number of samples sizes the tables, the cells are typed, and the run
// fills both result tables. The same study is then used to show what relabels and what clears the
// results.
TEST_F(JollyWindow, ThreePeriodsGiveTheValuesWorkedByHand) {
  type(w->FMTEdit, QStringLiteral("Garden snails"));
  enter(w->LEdit, "3");
  // Three samples need one heading row here and in the estimates, and two in the Method B table
  // and the limits, hence 4 and 5.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 5);
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGrid4->rowCount(), 5);
  for (int r = 1; r <= 3; ++r) {
    typeCell(w->AdvStringGrid1, 1, r, "10");
    typeCell(w->AdvStringGrid1, 2, r, "10");
  }
  // Capture c with last capture l stands in column c + 1, row l + 1, so capture 2 last caught in 1
  // is column 3, row 2.
  typeCell(w->AdvStringGrid2, 3, 2, "4");  // caught in 2, last caught in 1
  typeCell(w->AdvStringGrid2, 4, 2, "3");
  typeCell(w->AdvStringGrid2, 4, 3, "5");
  run();
  // Stops at a refusal, since the comparisons below would then read tables that were never filled.
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // Survival from time 1 is M(2) over the 10 animals released at time 1, 9.5 / 10. At time 1
  // nothing has been marked yet, so its proportion marked and population size read as not
  // estimated.
  EXPECT_EQ(row(w->AdvStringGrid3, 1), (QStringList{"---", "---", "0.950", "---", "---", "0.300", "---"}));
  // What the method does not estimate reads "---": the survival and the number joining
  // of the last two times, the population size of the last.
  EXPECT_EQ(row(w->AdvStringGrid3, 2), (QStringList{"0.455", "20.9", "---", "---", "8.3", "---", "---"}));
  // At time 3 the marked animals are 3 + 5 = 8, and the adjusted proportion is (8 + 1) / (10 + 1)
  // = 0.818.
  EXPECT_EQ(row(w->AdvStringGrid3, 3), (QStringList{"0.818", "---", "---", "---", "---", "---", "---"}));
  // Time 1 stands in row 2 of this table. It has limits for survival only, and time 2, in the next
  // row, for population size only, just as in the estimates.
  EXPECT_EQ(row(w->AdvStringGrid4, 2), (QStringList{"---", "---", "0.481", "1.000"}));
  EXPECT_EQ(row(w->AdvStringGrid4, 3), (QStringList{"13.1", "53.9", "---", "---"}));
  EXPECT_EQ(row(w->AdvStringGrid4, 4), (QStringList{"---", "---", "---", "---"}));
  EXPECT_TRUE(report().contains(QStringLiteral("  ** Garden snails")));

  // 90 % relabels the limits and clears both tables; the run gives the narrower limits.
  choose(0);
  EXPECT_EQ(row(w->AdvStringGrid4, 1), (QStringList{"Lower 90%", "Upper 90%", "Lower 90%", "Upper 90%"}));
  // A new level must not leave figures of the old one under the new headings, so nothing is shown
  // until the next run.
  EXPECT_TRUE(resultsAreZero());
  run();
  EXPECT_EQ(row(w->AdvStringGrid4, 2), (QStringList{"---", "---", "0.550", "1.000"}));
  EXPECT_EQ(row(w->AdvStringGrid4, 3), (QStringList{"14.3", "46.4", "---", "---"}));
  EXPECT_TRUE(report().contains(QStringLiteral("  *90 % CONFIDENCE LIMITS - METHOD OF MANLY *\r\n")));
  // Going back to 95 % does not bring back the earlier figures; the tables stay cleared until a
  // run.
  choose(1);
  EXPECT_EQ(row(w->AdvStringGrid4, 1), (QStringList{"Lower 95%", "Upper 95%", "Lower 95%", "Upper 95%"}));
  EXPECT_TRUE(resultsAreZero());

  // Any change clears the results: the number of samples, a click into either input table.
  for (int i = 0; i < 3; ++i) {
    // Each pass runs again because the previous change cleared the tables, and the assertion makes
    // sure there is something to clear.
    run();
    ASSERT_FALSE(resultsAreZero());
    // A space after the digit edits the box without changing the number, which shows that the
    // clearing follows the edit. The later passes still run without a message.
    if (i == 0) QTest::keyClick(w->LEdit, Qt::Key_End);
    if (i == 0) QTest::keyClick(w->LEdit, Qt::Key_Space);
    if (i == 1) clickCell(w->AdvStringGrid1, 1, 1);
    if (i == 2) clickCell(w->AdvStringGrid2, 3, 3);
    EXPECT_TRUE(resultsAreZero()) << i;
  }
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
}

TEST_F(JollyWindow, NumberOfSamplesIsReadStrictlyWhereverItIsRead) {
  struct Case {
    const char* text;
    QStringList messages;
    int rows;  // of the catch table afterwards
  };
  // The cases share one window, so their order matters. 5 gives 6 rows; 3.5 and the empty box
  // leave those 6 alone; 91 and 2 are numbers outside the range and put the table at its full 91
  // rows; 3 shrinks it to 4. The 91 rows are a heading and 90 samples, not 91 samples.
  const Case cases[] = {{"5", {}, 6},
                        {"3.5", {"Number of samples must be a whole number ('3.5' is not)."}, 6},  // the rows stay
                        {"", {"Number of samples is empty; it needs a whole number."}, 6},
                        {"91", {kRange}, 91},
                        {"2", {kRange}, 91},
                        {"90", {}, 91},
                        {"3", {}, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs.asked.clear();
    enter(w->LEdit, QString::fromLatin1(c.text));
    EXPECT_EQ(dialogs.messageTexts(), c.messages);
    EXPECT_EQ(w->AdvStringGrid1->rowCount(), c.rows);
    // One more than the catch table, for the second heading row or column.
    EXPECT_EQ(w->AdvStringGrid2->rowCount(), c.rows + 1);
    EXPECT_EQ(w->AdvStringGrid2->colCount(), c.rows + 1);
    EXPECT_EQ(w->AdvStringGrid4->rowCount(), c.rows + 1);
  }
  // A click into the catch table asks for the number first, or names a text that is none;
  // one into the Method B table only clears the results.
  struct Click {
    const char* text;
    bool catchTable;
    QStringList messages;
  };
  // 0 is a whole number but no usable size, so the click asks for the size, while "x" is named as
  // no number. The last case has the same 0 and no message, because the click goes into the other
  // table.
  const Click clicks[] = {{"0", true, {kSizeFirst}},
                          {"x", true, {"Number of samples must be a whole number ('x' is not)."}},
                          {"12", true, {}},
                          {"0", false, {}}};
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.text);
    enter(w->LEdit, QString::fromLatin1(c.text));  // leaving it has its own messages, above
    dialogs.asked.clear();
    if (c.catchTable)
      clickCell(w->AdvStringGrid1, 1, 2);
    else
      clickCell(w->AdvStringGrid2, 3, 3);
    EXPECT_EQ(dialogs.messageTexts(), c.messages);
  }
  // At the run.
  type(w->FMTEdit, "x");
  // Sets the text directly, without leaving the box, so the bad number is still there when the run
  // reads it.
  w->LEdit->setText("3.5");
  dialogs.asked.clear();
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Number of samples must be a whole number ('3.5' is not)."});
  // No report shows that the run ended at the number and did not go on with some rounded size.
  EXPECT_FALSE(reportExists());
}

TEST_F(JollyWindow, TypedValuesAreChecked) {
  enter(w->LEdit, "3");
  // This catch of 10 is what the first two cases are measured against: 11 released is refused, 10
  // is allowed because the two may be equal.
  typeCell(w->AdvStringGrid1, 1, 1, "10");
  // Played in order in the same window. Method B positions are offset by one, so column 3, row 3
  // is capture 2 last caught in 2; a count is allowed only where the capture is later than the
  // last capture, as in column 4, row 2.
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 2, 1, "11", {kReleasedTyped}},
                       {"AdvStringGrid1", 2, 1, "10", {}},
                       {"AdvStringGrid1", 2, 2, "-5", {kNegative}},
                       {"AdvStringGrid1", 1, 2, "-3", {kNegative}},
                       {"AdvStringGrid1", 1, 2, "2.5", {"Time 2, Total Caught must be a whole number ('2.5' is not)."}},
                       {"AdvStringGrid1", 1, 2, "", {"Time 2, Total Caught is empty; it needs a whole number."}},
                       {"AdvStringGrid2", 3, 3, "1", {kYellow}},  // capture 2, last capture 2
                       {"AdvStringGrid2", 2, 3, "1", {kYellow}},  // capture 1, last capture 2
                       {"AdvStringGrid2", 4, 2, "-2", {kNegative}},
                       {"AdvStringGrid2", 4, 2, "2", {}},
                   });
}

TEST_F(JollyWindow, MethodBColumnsFollowTheirText) {
  enter(w->LEdit, "4");
  const QFontMetrics fm(w->AdvStringGrid2->font());
  // With four samples the captures stand in columns 2 to 5. Column 1 is added because the heading
  // over them starts there.
  const auto spanned = [this] {
    int width = 0;
    for (int c = 1; c <= 5; ++c) width += w->AdvStringGrid2->colWidth(c);
    return width;
  };
  // A column is never narrower than its widest text; the heading over the capture
  // columns reads whole.
  typeCell(w->AdvStringGrid2, 5, 2, "123456");
  // Typing the long number must widen its column at once, with the margin the grid keeps beside a
  // text.
  EXPECT_GE(w->AdvStringGrid2->colWidth(5), fm.horizontalAdvance("123456") + vp::StringGrid::kTextMargin);
  EXPECT_GE(spanned(), fm.horizontalAdvance(w->AdvStringGrid2->cells(1, 0)));
  typeCell(w->AdvStringGrid2, 5, 2, "1");
  // Column 5 belongs to capture 4, so once the long number is gone the period number is what the
  // column must still hold.
  EXPECT_GE(w->AdvStringGrid2->colWidth(5), fm.horizontalAdvance("4") + vp::StringGrid::kTextMargin);
  // Columns fitted to single digits could together be narrower than the heading; the sum must stay
  // wide enough after the text shrinks.
  EXPECT_GE(spanned(), fm.horizontalAdvance(w->AdvStringGrid2->cells(1, 0)));
  // Column 0 is the exception: it stays narrower than its own heading, so that text must not set
  // its width.
  EXPECT_LT(w->AdvStringGrid2->colWidth(0), fm.horizontalAdvance("Period of Last Capture"));
}

// The study saved as a file and opened, then the title typed. Only the size check moves
// the focus: these leave it on the button.
Refusal refused(const char* name, const Study& study, const QString& expected) {
  // The file brings its own title, so the title is typed after the load.
  return {name, {}, nullptr, {loaded(fileOf(study)), keyed("FMTEdit", "title")}, expected, "RunBitBtn1"};
}

// Each case starts from the study worked by hand, which runs without a message, so the refusal
// comes from the change made here.
std::vector<Refusal> refusedCases() {
  // Hands every case a new copy to alter, so no change carries over to the next one.
  const auto with = [](auto change) {
    Study s = handWorked();
    change(s);
    return s;
  };
  return {
      refused("released_above_caught", with([](Study& s) {
                // 11 released out of 10 caught, one above the allowed limit.
                s.catches[1] = {10, 11};
              }),
              "The number RELEASED must be equal or less than the TOTAL CAUGHT.  Check Capture Time # 2."),
      refused("nothing_caught", with([](Study& s) {
                s.catches[2] = {0, 0};
              }),
              "This method will not work with 0 values for Total Caught or No. Released.  Check Capture Time # 3."),
      refused("nothing_released", with([](Study& s) {
                // The animals were caught but none released: a zero in either column is enough,
                // and the message gives the time.
                s.catches[0] = {10, 0};
              }),
              "This method will not work with 0 values for Total Caught or No. Released.  Check Capture Time # 1."),
      refused(
          "caught_before_marked", with([](Study& s) {
            // A count on the diagonal, where the capture and the last capture are the same period.
            s.methodB[{2, 2}] = 1;
          }),
          "It is impossible to capture MARKED individuals before they were marked.  **** Check Period of Capture # 2, "
          "Period of Last Capture # 2."),
      refused("more_than_released", with([](Study& s) {
                // The row of last capture 1 now holds 9 + 3 = 12, more than the 10 released at
                // time 1. The check is on the sum of the row, not on a single count.
                s.methodB[{2, 1}] = 9;
              }),
              "Your Method B table (Period of Last Capture # 1) shows that you recaptured 12 individuals which is more "
              "than "
              "were released during Time Period # 1 (10 individuals)."),
      refused(
          "row_without_recaptures", with([](Study& s) {
            // With three periods this was the only possible count in the row of last capture 2, so
            // the row becomes empty. The row of period 3 is empty in the unchanged study too and
            // is accepted, as nothing can follow the last period.
            s.methodB.erase({3, 2});
          }),
          "You must have at least 1 capture released alive in each session. **** Check Period of Last Capture # 2."),
      // Negative counts: refused right after the size, before the window's own checks.
      refused("negative_catch", with([](Study& s) {
                // -5 is not above -3, so the rule on released and caught has nothing to object to
                // and only the sign is at fault.
                s.catches[2] = {-3, -5};
              }),
              kNegative),
      refused("negative_method_b_cell", with([](Study& s) {
                s.methodB[{3, 1}] = -2;
              }),
              kNegative),
      refused("negative_before_released_above_caught", with([](Study& s) {
                // Two faults at once: 9 released of 5 caught, and a negative count in the other
                // table. The negative one must be reported, although it stands later in the data.
                s.catches[0] = {5, 9};
                s.methodB[{3, 2}] = -1;
              }),
              kNegative),
  };
}

// One new window per refusal, with the table readers of JollyWindow at hand.
class JollyRefused : public JollyWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(JollyRefused, NamesTheFaultAndDoesNotRun) {
  expectRefused(GetParam());
  // Looks at both result tables over their full length, so a partly filled one would be noticed.
  EXPECT_TRUE(resultsAreZero());
}

// ValuesIn copies the cases, so the temporary vector may end with this statement.
INSTANTIATE_TEST_SUITE_P(Cases, JollyRefused, ::testing::ValuesIn(refusedCases()), refusalName);

TEST_F(JollyWindow, SizeIsCheckedFirstAndMovesTheFocus) {
  load(dataFile("case.in", fileOf(handWorked())));
  // Written straight into the cell, since a typed negative would be refused on entry.
  w->AdvStringGrid1->setCells(1, 2, "-4");  // would be refused later
  enter(w->LEdit, "2");
  // Leaving the box with 2 in it has already given the range message; clearing it makes the one
  // below the run's own.
  dialogs.asked.clear();
  run();
  EXPECT_EQ(messages(), errors({kRange}));
  // A wrong size takes the user back to its box, unlike the refusals above, which leave the focus
  // on the button.
  EXPECT_EQ(focusName(), QStringLiteral("LEdit"));
}

TEST_F(JollyWindow, CellsThatAreNoWholeNumbersEndTheRunBeforeAnyCheck) {
  struct Case {
    int col, row;
    const char* pasted;
    QString expected;
  };
  // The empty cell is worded differently here than on typing: the run says it needs a number, the
  // typed check says a whole number. The position is given as the time and the column heading.
  const Case cases[] = {{1, 2, "2.5", "Time 2, Total Caught must be a whole number ('2.5' is not)."},
                        {2, 3, "", "Time 3, No. Released is empty; it needs a number."},
                        {1, 1, "ten", "Time 1, Total Caught: 'ten' is not a number."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    // Loading again for each case puts back the cells altered by the one before.
    load(dataFile("case.in", fileOf(handWorked())));
    w->AdvStringGrid1->setCells(c.col, c.row, QString::fromLatin1(c.pasted));
    // Released 11 against 10 caught at time 1. If the window's checks came before the reading of
    // the cells, that message would appear in place of the expected one.
    w->AdvStringGrid1->setCells(2, 1, "11");  // a check that would fail afterwards
    dialogs.asked.clear();
    run();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.expected});
    EXPECT_FALSE(reportExists());
  }
  // The same in the Method B table.
  load(dataFile("case.in", fileOf(handWorked())));
  // Column 4, row 3 is capture 3 last caught in 2; the message names the last capture first.
  paste(w->AdvStringGrid2, 4, 3, "4.5");
  dialogs.asked.clear();
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Period of Last Capture 2, Period of Capture 3 must be a whole "
                                                "number ('4.5' is not)."});
}

// The saved text, the reopened window and a second run are compared in turn, so a fault in writing
// can be told from one in reading.
TEST_F(JollyWindow, SavedFileIsTheLayoutAndReopensToTheSameResults) {
  load(dataFile("case.in", fileOf(handWorked())));
  type(w->FMTEdit, QStringLiteral("Garden snails"));
  // 90 % is not the default, so the code 1 in the file and in the reopened window must come from
  // the choice.
  choose(0);
  run();
  // Both lists belong to time 2, which is row 2 of the estimates and row 3 of the limits.
  const QStringList estimates = row(w->AdvStringGrid3, 2), limits = row(w->AdvStringGrid4, 3);
  // The call also leaves the window showing the reopened file, which the lines below it read.
  EXPECT_EQ(expectRoundTrip("snails.in"), QByteArray("Garden snails\r\n"
                                                     "3\t...Number of samples\r\n"
                                                     "1\t...% Confidence limits 1=90, 2=95\r\n"
                                                     "10\t10\t...Total Caught and No. Released for each time period\r\n"
                                                     "10\t10\r\n"
                                                     "10\t10\r\n"
                                                     "Method B table\r\n"
                                                     "0\t4\t3\t\r\n"
                                                     "0\t0\t5\t\r\n"
                                                     "0\t0\t0\t\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Garden snails"));
  EXPECT_EQ(w->LEdit->text(), "3");
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(row(w->AdvStringGrid4, 1), (QStringList{"Lower 90%", "Upper 90%", "Lower 90%", "Upper 90%"}));
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 5);
  // count takes the periods themselves, capture 3 and last capture 2, without the offset for
  // headings; the same number stands in cell column 4, row 3.
  EXPECT_EQ(w->AdvStringGrid2->count(3, 2), "5");
  run();
  EXPECT_EQ(row(w->AdvStringGrid3, 2), estimates);
  EXPECT_EQ(row(w->AdvStringGrid4, 3), limits);
  // Saved again: the same file.
  expectSavedAsRead(kept("snails.in"));
}

TEST_F(JollyWindow, NumberOfSamplesThatIsNoWholeNumberIsNotSaved) {
  w->LEdit->setText("3.5");
  const QString path = profile.folder("kept") + "/bad.in";
  save(path);
  // An assertion, because the next line reads the first message.
  ASSERT_EQ(dialogs.messageTexts().size(), 1);
  // Searches for the sentence inside the message, so other text around it does not matter.
  EXPECT_TRUE(dialogs.messageTexts()[0].contains("Number of samples must be a whole number ('3.5' is not)."))
      << dialogs.messageTexts()[0].toStdString();
  // The refusal must come before a file is left behind; a file without a valid size could not be
  // read back.
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(JollyWindow, FileValuesOutOfRangeGetTheWindowsMessages) {
  struct Case {
    const char* name;
    QByteArray file;
    QString message;
    int catchRows;
  };
  // Two sizes just outside 3 to 90, a limits code other than 1 or 2, and a catch with a fraction.
  // The code has no message of its own and gets the general format one.
  const Case cases[] = {
      {"samples_above", "Big\r\n91\r\n2\r\n", kRange, 91},
      {"samples_below", "Small\r\n2\r\n2\r\n", kRange, 91},
      {"code_three", "Code\r\n3\r\n3\r\n10\t10\r\n", vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder())), 4},
      // A catch is a whole number: the row and column are named.
      {"not_a_whole_number", "Real\r\n3\r\n2\r\n10.5\t10\r\n",
       QStringLiteral("Row 1 holds 10.5 in column \"Total Caught\", which is not a whole number."), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    dialogs.asked.clear();
    // Taken from the newly opened window, so the comparison below proves that the refused file did
    // not resize the table.
    const int rows = w->AdvStringGrid1->rowCount();
    load(dataFile("case.in", c.file));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
    EXPECT_EQ(w->AdvStringGrid1->rowCount(), rows);  // nothing of the file stays
    EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "0");  // nothing after the value was read
  }
}

TEST_F(JollyWindow, SampleFileLoadsAndRunsToTheValuesOfR) {
  load(sample("Jolly.in"));
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->LEdit->text(), "8");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 9);
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // Entry t - 1 is time t, in the column order of the table. The number joining after time 6 is
  // negative and is shown as it comes, not raised to 0, whereas the upper limits of survival below
  // stop at 1.000.
  const QStringList estimates[] = {
      {"---", "---", "0.898", "---", "---", "0.177", "---"},
      {"0.205", "210.1", "0.746", "4.9", "75.5", "0.139", "55.5"},
      {"0.339", "160.9", "0.800", "32.5", "32.7", "0.133", "29.4"},
      {"0.462", "160.3", "0.768", "41.1", "30.8", "0.136", "25.3"},
      {"0.475", "163.5", "0.848", "75.0", "29.6", "0.167", "35.0"},
      {"0.431", "213.6", "0.588", "-5.6", "46.1", "0.124", "20.3"},
      {"0.613", "120.1", "---", "---", "22.0", "---", "---"},
      {"0.561", "---", "---", "---", "---", "---", "---"},
  };
  const QStringList limits[] = {
      {"---", "---", "0.591", "1.000"},   {"124.8", "485.9", "0.524", "1.000"}, {"119.9", "262.6", "0.584", "1.000"},
      {"121.3", "252.4", "0.550", "1.000"}, {"125.9", "250.9", "0.586", "1.000"}, {"155.2", "357.6", "0.397", "0.893"},
      {"94.3", "184.0", "---", "---"},    {"---", "---", "---", "---"},
  };
  // The limits have a second heading row, hence t + 1. With eight times the gaps fall as in the
  // small study: no population size at the first and last time, and no survival for the last two.
  for (int t = 1; t <= 8; ++t) {
    EXPECT_EQ(row(w->AdvStringGrid3, t), estimates[t - 1]) << t;
    EXPECT_EQ(row(w->AdvStringGrid4, t + 1), limits[t - 1]) << t;
  }
}

// The topic reads as RTF, and its worked example quotes what the window shows for it.
TEST_F(JollyWindow, HelpTopicQuotesWhatTheWindowShows) {
  QTextDocument topic;
  EXPECT_TRUE(vs::loadRtf(topic, vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Jolly.rtf"))));
  // Apart from -5.6, which is the number joining at time 6, these are figures of time 3 in the
  // test above. They are repeated here as text, so a changed estimate has to be changed in both
  // tests and in the topic.
  for (const char* shown : {"160.9", "32.7", "119.9", "262.6", "0.800", "0.133", "0.584", "32.5", "-5.6", "0.339"})
    EXPECT_TRUE(topic.toPlainText().contains(QString::fromLatin1(shown))) << shown;
}

}  // namespace
