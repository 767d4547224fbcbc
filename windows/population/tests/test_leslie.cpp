// The Leslie, Chitty and Chitty window, driven as a user drives it. Expected values come
// from the equal-catchability engine's own design, worked by hand and in R (the R
// function of the design, tools/oracles/jolly_leslie_windows.R):
//   the worked example (6 sessions): Z(3..5) = 30.1667, 23.5076, 34.2222 with S.E.
//   18.3758, 15.9068, 13.4610 and limits of 2 S.E.;
//   4 sessions of 10 with r(3,2) = 3, r(4,3) = 4: Z(3) = 15, S.E. 7.5, limits 0 and 30;
//   the sample file (8 sessions of bank voles): Z(3..7) = 88.730159, -3.328042, 23.638889,
//   20.375874, 16.741259 with S.E. 41.02425, 40.12543, 24.46237, 14.15567, 18.25804.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTextDocument>
#include <map>

#include "form_help.h"
#include "form_leslie.h"
#include "form_main.h"
#include "rtf_reader.h"
#include "typed_cell_case.h"
#include "window_fixture.h"
#include "window_registry.h"

using namespace vw::testing;

namespace {

const QString kRange = QStringLiteral("You must have between 4 and 50 capture sessions.");
// Shown on a click into either input table while the size field does not hold a usable size, such
// as the 0 it starts with.
const QString kSizeFirst = QStringLiteral("You must enter the Total Number of Samples (4-50) before entering data.");
const QString kYellow = QStringLiteral("The yellow cells must contain 0 values only.");
// The wording for a value as it is typed. Run reports the same fault in other words ("The number
// RELEASED must be equal or less than..."), so the two texts are tested apart, while kNegative
// serves both.
const QString kReleasedTyped = QStringLiteral("Number released cannot be greater than number captured.");
const QString kNegative = QStringLiteral("Values cannot be negative.");

// A Leslie.in of the window's layout.
struct Study {
  // Should equal sessions.size() for a complete file. fileOf writes N into the size line and
  // shapes the recapture table by it, but writes one session line per entry of sessions.
  int N = 4;
  // Index t holds session t + 1, so sessions[2] is capture session 3.
  std::vector<std::pair<int, int>> sessions;  // (caught, released)
  // Cells that are 0 may be left out, as fileOf writes 0 for a missing key. The key is (column,
  // row) of the file's table: {3, 2} is caught at time 3, last caught at time 2.
  std::map<std::pair<int, int>, int> table;   // (time of capture, time of last capture) -> count
};

// Builds the file as text with tabs and CRLF line ends: title, size, one line per session, then
// the recapture table. The notes after "\t..." are part of the layout, and the save test compares
// these bytes with what the window writes, so a change of spacing here breaks that test.
QByteArray fileOf(const Study& s) {
  QByteArray out = "Voles\r\n" + QByteArray::number(s.N) + "\t...Number of samples (capture sessions)\r\n";
  for (std::size_t t = 0; t < s.sessions.size(); ++t) {
    out += QByteArray::number(int(t + 1)) + "\t" + QByteArray::number(s.sessions[t].first) + "\t" +
           QByteArray::number(s.sessions[t].second);
    // Only the first session line carries the explaining note.
    if (t == 0) out += "\t...Capture session, total caught, total released";
    out += "\r\n";
  }
  // The lone tab after the line end leaves the first column of the heading line empty, above the
  // row numbers.
  out += "2D array of recaptures; across=time of capture, down=time of last capture\r\n\t";
  for (int j = 1; j <= s.N; ++j) out += QByteArray::number(j) + "\t";
  out += "\r\n";
  // Rows stop at N - 1, since an animal last caught in the final session cannot be caught again.
  // With N = 4 the table has rows 1 to 3 and columns 1 to 4.
  for (int i = 1; i < s.N; ++i) {
    out += QByteArray::number(i) + "\t";
    for (int j = 1; j <= s.N; ++j) {
      const auto it = s.table.find({j, i});
      out += QByteArray::number(it == s.table.end() ? 0 : it->second) + "\t";
    }
    out += "\r\n";
  }
  return out;
}

// The smallest study that runs, and the base of the refused cases. Its times of last capture 2 and
// 3 have one count each, 3 and 4, both below the 10 released, so a single change is enough to
// break a single rule.
Study fourSessions() { return {4, {{0, 0}, {10, 10}, {10, 10}, {10, 10}}, {{{3, 2}, 3}, {{4, 3}, 4}}}; }

// The design's worked example.
Study workedExample() {
  // Sessions 5 and 6 release fewer than they catch (28 of 30, 21 of 22), which the other studies
  // built here do not do.
  return {6,
          {{0, 0}, {24, 24}, {26, 26}, {29, 29}, {30, 28}, {22, 21}},
          {{{3, 2}, 8}, {{4, 2}, 2}, {{5, 2}, 1}, {{6, 2}, 1}, {{4, 3}, 10}, {{5, 3}, 3}, {{5, 4}, 11}, {{6, 5}, 9}}};
}

// Adds readers for the result table to the shared window fixture. The tests below reach the window
// through w and the message boxes through dialogs, both used from the fixture.
class LeslieWindow : public WindowFixture<TFormLeslie> {
 protected:
  // Starts at column 1, so the heading column is left out and a result row gives four texts: Z(t),
  // its standard error, lower and upper limit.
  QStringList row(vp::StringGrid* grid, int r) const {
    QStringList out;
    for (int c = 1; c < grid->colCount(); ++c) out << grid->cells(c, r);
    return out;
  }
  // Result row of capture time t.
  QStringList time(int t) const { return row(w->AdvStringGridOut, t - 1); }
  // Reads rows 2 to 51 whatever the current rowCount(), so cells outside the shown size must read
  // "0" as well. Results left behind by a longer run would therefore be noticed even after the
  // table has shrunk.
  bool resultsAreZero() const {
    for (int r = 2; r <= 51; ++r)
      if (row(w->AdvStringGridOut, r) != QStringList(4, "0")) return false;
    return true;
  }
};

TEST_F(LeslieWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(),
            QStringLiteral("Leslie, Chitty and Chitty Test for Marked Animals Equal Catchability,  Version 7.4"));
  EXPECT_EQ(focusName(), QStringLiteral("FMTEdit"));
  // The size starts at 0, yet the tables below are laid out at full size, for 50 sessions.
  EXPECT_EQ(w->NTIMENum->text(), "0");
  EXPECT_EQ(w->NoteLabel->text(),
            QStringLiteral("Enter RE-recaptures of marked animals only.  Cells coloured yellow must be 0."));
  EXPECT_TRUE(w->findChildren<vp::OptionGroup*>().isEmpty());  // no confidence option
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Capture Time"));
  EXPECT_EQ(row(w->AdvStringGrid1, 0), (QStringList{"Total Number of Re-recaptures Caught",
                                                    "Total Number Re-recaptures Released"}));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 51);
  // Both cells of session 1 are yellow, caught and released: nothing can be a re-recapture in the
  // first session. Row 2 has no background of its own.
  EXPECT_EQ(w->AdvStringGrid1->gridModel()->colors(1, 1).background, QColor(Qt::yellow));
  EXPECT_EQ(w->AdvStringGrid1->gridModel()->colors(2, 1).background, QColor(Qt::yellow));
  EXPECT_FALSE(w->AdvStringGrid1->gridModel()->colors(1, 2).background.has_value());
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 51);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 52);
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), QStringLiteral(" Time of Capture"));
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 1), QStringLiteral("Time of Last Capture  "));
  // Row 1 and column 1 of this table hold the time numbers, so time j stands in column j + 1 and
  // last capture i in row i + 1. That offset is why column 51 is headed 50 and row 50 is headed
  // 49.
  EXPECT_EQ(w->AdvStringGrid2->cells(51, 1), "50");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 50), "49");
  EXPECT_EQ(w->AdvStringGridOut->fixedRows(), 2);
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 50);
  EXPECT_EQ(w->AdvStringGridOut->cells(3, 0), QStringLiteral("Confidence Limits as 2 S.E. of Z(t)"));
  // The heading over the limits starts in column 3 and also covers column 4, so column 4 points
  // back to it.
  EXPECT_EQ(w->AdvStringGridOut->mergeAnchor(4, 0), QPoint(3, 0));
  // Headings read whole, the merged one over its two columns too.
  const QFontMetrics fm(w->AdvStringGridOut->font());
  EXPECT_GE(w->AdvStringGridOut->colWidth(3) + w->AdvStringGridOut->colWidth(4),
            fm.horizontalAdvance(QStringLiteral("Confidence Limits as 2 S.E. of Z(t)")));
  EXPECT_GE(w->AdvStringGrid1->colWidth(1), fm.horizontalAdvance(QStringLiteral("Total Number of Re-recaptures Caught")));
  EXPECT_EQ(w->AdvStringGridOut->cells(0, 1), QStringLiteral("Capture Time"));
  EXPECT_EQ(row(w->AdvStringGridOut, 1), (QStringList{"Newly Marked, Released Z(t)", "Standard Error of Z(t)",
                                                      "Lower", "Upper"}));
  EXPECT_EQ(w->AdvStringGridOut->cells(0, 2), "3");
  // Before a size is given the result rows run up to time 50. A size of 50 takes the last one
  // away, because results end at time N - 1.
  EXPECT_EQ(w->AdvStringGridOut->cells(0, 49), "50");
  EXPECT_TRUE(resultsAreZero());
  for (vp::StringGrid* t : std::initializer_list<vp::StringGrid*>{w->AdvStringGrid1, w->AdvStringGrid2,
                                                                  w->AdvStringGridOut})
    EXPECT_TRUE(t->gridModel()->alignment(0, 3) & Qt::AlignTop) << t->objectName().toStdString();
}

TEST_F(LeslieWindow, WorkedExampleTypedShowsTimesThreeToFive) {
  const Study s = workedExample();
  type(w->FMTEdit, QStringLiteral("Worked example: made-up vole trapping, 6 sessions"));
  enter(w->NTIMENum, "6");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 7);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 7);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 8);
  // Two heading rows and times 3 to N - 1 make N - 1 rows: for 6 sessions, 2 + 3 = 5.
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 5);
  // Session 1 is skipped, as its yellow cells already hold the 0 they need.
  for (int t = 2; t <= 6; ++t) {
    typeCell(w->AdvStringGrid1, 1, t, QString::number(s.sessions[t - 1].first));
    typeCell(w->AdvStringGrid1, 2, t, QString::number(s.sessions[t - 1].second));
  }
  // The keys are times, and the grid puts each time one further on: the count for {3, 2} is typed
  // into column 4, row 3.
  for (const auto& [cell, count] : s.table) typeCell(w->AdvStringGrid2, cell.first + 1, cell.second + 1, QString::number(count));
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // The limits come from the unrounded values. 30.1667 + 2 x 18.3758 = 66.9183 shows as 66.9,
  // whereas the rounded 30.2 and 18.4 would give 67.0. The lower limit, -6.5849, stays negative
  // and is not cut at 0.
  EXPECT_EQ(time(3), (QStringList{"30.2", "18.4", "-6.6", "66.9"}));
  EXPECT_EQ(time(4), (QStringList{"23.5", "15.9", "-8.3", "55.3"}));
  EXPECT_EQ(time(5), (QStringList{"34.2", "13.5", "7.3", "61.1"}));
  EXPECT_EQ(w->AdvStringGridOut->cells(0, 4), "5");
  // The report pads its numbers into fixed columns, so the spaces are part of what is tested.
  EXPECT_TRUE(report().contains(QStringLiteral("      5      34.2      13.5       7.3      61.1\r\n")));
  EXPECT_TRUE(report().contains(QStringLiteral("  ** Worked example: made-up vole trapping, 6 sessions")));

  // Any change clears the results: the size, a click into either input table.
  for (int i = 0; i < 3; ++i) {
    // Each pass runs again and asserts that results are there first; otherwise the zeros left by
    // the pass before would make the next one succeed without clearing anything.
    run();
    ASSERT_FALSE(resultsAreZero());
    if (i == 0) QTest::keyClick(w->NTIMENum, Qt::Key_End);
    if (i == 0) QTest::keyClick(w->NTIMENum, Qt::Key_Space);
    // A click alone is enough to clear the results; no value is typed.
    if (i == 1) clickCell(w->AdvStringGrid1, 1, 2);
    if (i == 2) clickCell(w->AdvStringGrid2, 3, 3);
    EXPECT_TRUE(resultsAreZero()) << i;
  }
}

TEST_F(LeslieWindow, RunsFromFiles) {
  struct Case {
    const char* name;
    Study study;
    int rows;  // of the result table
    std::map<int, QStringList> shown;
  };
  // Every row from last capture 2 on has a count, so the study passes the checks of the run. It
  // must then show NaN in all four columns without a message: a time that cannot be estimated is a
  // result, not a refusal.
  Study notEstimable{5, {{0, 0}, {10, 10}, {8, 8}, {9, 9}, {7, 7}}, {{{3, 2}, 2}, {{5, 3}, 1}, {{5, 4}, 1}}};
  const Case cases[] = {
      {"four_sessions", fourSessions(), 3, {{3, {"15.0", "7.5", "0.0", "30.0"}}}},
      {"not_estimable", notEstimable, 4, {{3, {"NaN", "NaN", "NaN", "NaN"}}, {4, {"NaN", "NaN", "NaN", "NaN"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(dataFile("case.in", fileOf(c.study)));
    run();
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(w->AdvStringGridOut->rowCount(), c.rows);
    for (const auto& [t, values] : c.shown) EXPECT_EQ(time(t), values) << t;
  }
}

TEST_F(LeslieWindow, FiftySessionsLoadAndShowTimesThreeToFortyNine) {
  Study s;
  s.N = 50;
  // Every session but the first catches and releases 10. The loop gives each last capture i a
  // count of 3 one session later and 1 two sessions later, 4 in all and well under 10. Row 49 has
  // only the 3, as session 51 does not exist.
  s.sessions.assign(50, {10, 10});
  s.sessions[0] = {0, 0};
  for (int i = 2; i < 50; ++i) {
    s.table[{i + 1, i}] = 3;
    if (i + 2 <= 50) s.table[{i + 2, i}] = 1;
  }
  load(dataFile("fifty.in", fileOf(s)));
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 51);
  // count() takes the times themselves, with no offset: capture 50, last capture 49, which is the
  // cell in column 51, row 50.
  EXPECT_EQ(w->AdvStringGrid2->count(50, 49), "3");
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 49);
  for (int t = 3; t <= 49; ++t) {
    const QStringList shown = time(t);
    EXPECT_NE(shown[1], "0") << t;  // a standard error for every time
    // A single N anywhere in the four joined texts gives away a NaN.
    EXPECT_FALSE(shown.join("").contains("N")) << t;
  }
  EXPECT_EQ(w->AdvStringGridOut->cells(0, 48), "49");
}

TEST_F(LeslieWindow, SizeFieldSizesTheTablesOrWarns) {
  struct Case {
    const char* n;
    QStringList messages;
    int sessionRows, tableRows, tableCols, resultRows;
  };
  // The cases run one after another in the same window, so "3" comes when the tables have been cut
  // to 6 sessions and shows that a size out of range puts them back to full size. For a valid N
  // the rows and columns are N + 1, N + 1, N + 2 and N - 1.
  const Case cases[] = {{"6", {}, 7, 7, 8, 5},
                        {"3", {kRange}, 51, 51, 52, 50},
                        {"51", {kRange}, 51, 51, 52, 50},
                        {"4", {}, 5, 5, 6, 3},
                        {"50", {}, 51, 51, 52, 49}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    dialogs.asked.clear();
    enter(w->NTIMENum, QString::fromLatin1(c.n));
    EXPECT_EQ(dialogs.messageTexts(), c.messages);
    EXPECT_EQ(w->AdvStringGrid1->rowCount(), c.sessionRows);
    EXPECT_EQ(w->AdvStringGrid2->rowCount(), c.tableRows);
    EXPECT_EQ(w->AdvStringGrid2->colCount(), c.tableCols);
    EXPECT_EQ(w->AdvStringGridOut->rowCount(), c.resultRows);
  }
  // Both input tables ask for the size first.
  enter(w->NTIMENum, "0");
  for (vp::StringGrid* t : std::initializer_list<vp::StringGrid*>{w->AdvStringGrid1, w->AdvStringGrid2}) {
    // Drops the messages from before, including whatever entering 0 has raised, so that only the
    // answer to the click is compared.
    dialogs.asked.clear();
    clickCell(t, 2, 3);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kSizeFirst}) << t->objectName().toStdString();
  }
}

TEST_F(LeslieWindow, TypedValuesAreChecked) {
  enter(w->NTIMENum, "5");
  // Gives session 2 a caught number of 10, against which the released values 11 and 9 are checked
  // below.
  typeCell(w->AdvStringGrid1, 1, 2, "10");
  // The steps share one window and build on each other, so their order matters. In the recapture
  // table a yellow cell given -1 speaks only of the yellow rule, not of the negative value, unlike
  // the session table, where one entry can raise two messages.
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 1, 1, "3", {kYellow}},
                       {"AdvStringGrid1", 2, 1, "5", {kYellow, kReleasedTyped}},  // every check speaks
                       {"AdvStringGrid1", 1, 1, "0", {}},
                       {"AdvStringGrid1", 2, 2, "11", {kReleasedTyped}},
                       {"AdvStringGrid1", 2, 2, "9", {}},
                       {"AdvStringGrid1", 1, 3, "-3", {kNegative}},
                       {"AdvStringGrid1", 1, 3, "2.5", {"Capture Time 3, Total Number of Re-recaptures Caught must "
                                                        "be a whole number ('2.5' is not)."}},
                       {"AdvStringGrid2", 3, 3, "1", {kYellow}},  // capture 2, last capture 2
                       {"AdvStringGrid2", 5, 2, "1", {kYellow}},  // the row of last capture 1
                       {"AdvStringGrid2", 3, 3, "-1", {kYellow}},
                       {"AdvStringGrid2", 5, 3, "-1", {kNegative}},
                       {"AdvStringGrid2", 5, 3, "2", {}},
                   });
}

// The study saved as a file and opened, then the title typed. Only the size check moves
// the focus: these leave it on the button.
Refusal refused(const char* name, const Study& study, const QString& expected) {
  return {name, {}, nullptr, {loaded(fileOf(study)), keyed("FMTEdit", "title")}, expected, "RunBitBtn1"};
}

std::vector<Refusal> refusedCases() {
  // Each case gets its own copy of a study that runs and changes it, so the expected message can
  // be traced to that change and no case affects another.
  const auto with = [](auto change) {
    Study s = fourSessions();
    change(s);
    return s;
  };
  return {
      refused("caught_in_session_1", with([](Study& s) {
                s.sessions[0] = {2, 0};
              }),
              "The number of recaptures in capture session 1 must be 0."),
      refused("released_in_session_1_before_negative", with([](Study& s) {
                // Two faults at once, and only the message for session 1 is expected, which fixes
                // the order of the checks.
                s.sessions[0] = {0, 3};
                s.sessions[2] = {-3, -5};
              }),
              "The number of recaptures in capture session 1 must be 0."),
      refused("negative_session", with([](Study& s) {
                // Released -5 is still below caught -3, so the rule on released against caught is
                // kept and only the sign is at fault.
                s.sessions[2] = {-3, -5};
              }),
              kNegative),
      refused("negative_cell", with([](Study& s) {
                // The row still adds up to 3 - 1 = 2, neither zero nor above the 10 released, so
                // no rule on row totals can answer in place of the sign check.
                s.table[{4, 2}] = -1;
              }),
              kNegative),
      refused("released_above_caught", with([](Study& s) {
                s.sessions[1] = {10, 12};
              }),
              "The number RELEASED must be equal or less than the TOTAL CAUGHT"),
      refused(
          "caught_before_marked", with([](Study& s) {
            s.table[{2, 2}] = 1;
          }),
          "It is impossible to capture MARKED individuals before they were marked.  **** Check Period of Capture # 2, "
          "Period of Last Capture # 2."),
      refused(
          "row_of_last_capture_1", with([](Study& s) {
            // Nothing was released in session 1, so any count in its row is too many: 2 against 0.
            // The message is the one used for other rows that exceed their release.
            s.table[{3, 1}] = 2;
          }),
          "Your Method B table (Period of Last Capture # 1) shows that you recaptured 2 individuals which is more than "
          "were released during Time Period # 1 (0 individuals)."),
      refused(
          "row_without_re_recaptures", with([](Study& s) {
            // The count of 4 is the only one in row 3, so removing it leaves the row with a total
            // of 0.
            s.table.erase({4, 3});
          }),
          "You must have at least 1 capture released alive in each session. **** Check Period of Last Capture # 3."),
      refused("more_than_released", with([](Study& s) {
                // The total of the row is compared, not the single cell: 3 + 8 = 11 against 10
                // released, though 8 alone would be allowed.
                s.table[{4, 2}] = 8;
              }),
              "Your Method B table (Period of Last Capture # 2) shows that you recaptured 11 individuals which is more "
              "than "
              "were released during Time Period # 2 (10 individuals)."),
  };
}

// Runs the refused cases on the same fixture, one test for each Refusal.
class LeslieRefused : public LeslieWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LeslieRefused, NamesTheFaultAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_TRUE(resultsAreZero());
}

// The cases are made when the tests are registered, before a fixture has a window, so
// refusedCases() may build data and steps but must not touch w.
INSTANTIATE_TEST_SUITE_P(Cases, LeslieRefused, ::testing::ValuesIn(refusedCases()), refusalName);

TEST_F(LeslieWindow, SessionOneComesBeforeTheSizeWhichMovesTheFocus) {
  load(dataFile("case.in", fileOf(fourSessions())));
  enter(w->NTIMENum, "3");
  dialogs.asked.clear();
  // Puts the focus on the title, so that finding it on the size field afterwards shows that the
  // run moved it there.
  type(w->FMTEdit, "title");
  run();
  EXPECT_EQ(messages(), errors({kRange}));
  EXPECT_EQ(focusName(), QStringLiteral("NTIMENum"));
  // Session 1 is read only with the size in range; then it is checked first.
  enter(w->NTIMENum, "4");
  // Set in the grid directly instead of typed, with the dialogs cleared after it, so that only
  // what the run says is compared.
  w->AdvStringGrid1->setCells(1, 1, "1");
  dialogs.asked.clear();
  run();
  EXPECT_EQ(messages(), errors({"The number of recaptures in capture session 1 must be 0."}));
}

TEST_F(LeslieWindow, BlankTableCellsCountAsZeroAndSessionCellsAreReadStrictly) {
  load(dataFile("case.in", fileOf(fourSessions())));
  // One blank is an empty text and the other a space. Both must read back as 0 after the run and
  // leave the estimate for time 3 as it was.
  w->AdvStringGrid2->setCount(1, 2, "");
  w->AdvStringGrid2->setCount(4, 2, " ");
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid2->count(1, 2), "0");
  EXPECT_EQ(w->AdvStringGrid2->count(4, 2), "0");
  EXPECT_EQ(time(3), (QStringList{"15.0", "7.5", "0.0", "30.0"}));
  const QString cell = QStringLiteral("Capture Time 3, Total Number of Re-recaptures Caught");
  for (const char* bad : {"2.5", ""}) {
    paste(w->AdvStringGrid1, 1, 3, QString::fromLatin1(bad) + "\r\n");
    // For the empty case the cell is also emptied directly, so the test does not depend on what
    // pasting a lone line end does.
    if (!*bad) w->AdvStringGrid1->setCells(1, 3, "");
    dialogs.asked.clear();
    run();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{*bad ? cell + QStringLiteral(" must be a whole number ('2.5' is "
                                                                               "not).")
                                                       : cell + QStringLiteral(" is empty; it needs a whole number.")});
    // The first run of this test left results in the table; a refused run must not leave them
    // standing.
    EXPECT_TRUE(resultsAreZero());
  }
}

TEST_F(LeslieWindow, SavedFileIsTheLayoutAndReopensToTheSameResults) {
  load(dataFile("case.in", fileOf(fourSessions())));
  type(w->FMTEdit, QStringLiteral("Voles"));
  run();
  // A table row beyond the file's is not touched by the reader.
  const QByteArray bytes = saveAndReopen("voles.in", [&] { w->AdvStringGrid2->setCount(2, 4, "7"); });
  // Written out in full instead of taken from fileOf, so the layout is fixed independently of the
  // helper. Each table row ends in a tab before its line end.
  EXPECT_EQ(bytes,
            QByteArray("Voles\r\n"
                       "4\t...Number of samples (capture sessions)\r\n"
                       "1\t0\t0\t...Capture session, total caught, total released\r\n"
                       "2\t10\t10\r\n"
                       "3\t10\t10\r\n"
                       "4\t10\t10\r\n"
                       "2D array of recaptures; across=time of capture, down=time of last capture\r\n"
                       "\t1\t2\t3\t4\t\r\n"
                       "1\t0\t0\t0\t0\t\r\n"
                       "2\t0\t0\t3\t0\t\r\n"
                       "3\t0\t0\t0\t4\t\r\n"));
  EXPECT_EQ(bytes, fileOf(fourSessions()));  // the layout the cases here are written in
  EXPECT_EQ(w->NTIMENum->text(), "4");
  EXPECT_EQ(w->AdvStringGrid2->count(3, 2), "3");
  EXPECT_EQ(w->AdvStringGrid2->count(2, 4), "7");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 2), "1");  // the numbers of the file are not read into the headings
  run();
  EXPECT_EQ(time(3), (QStringList{"15.0", "7.5", "0.0", "30.0"}));
  expectSavedAsRead(kept("voles.in"));
}

TEST_F(LeslieWindow, SizeOutOfRangeInAFileIsRefusedWithItsMessage) {
  Study big = fourSessions();
  // Only the size is changed: the file claims 60 sessions but still has four session lines.
  big.N = 60;
  load(dataFile("big.in", fileOf(big)));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kRange});
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 51);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 51);
  // The file gives 10 caught for session 2, so a 0 here means that line was not taken over.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "0");  // nothing after the size was read
}

TEST_F(LeslieWindow, SampleFileLoadsAndRunsToTheValuesOfR) {
  load(sample("Leslie.in"));
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->NTIMENum->text(), "8");
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 7);
  EXPECT_EQ(time(3), (QStringList{"88.7", "41.0", "6.7", "170.8"}));
  // A negative estimate is shown as it comes, and its limits are taken around it: -3.328 - 2 x
  // 40.125 = -83.6 and -3.328 + 2 x 40.125 = 76.9.
  EXPECT_EQ(time(4), (QStringList{"-3.3", "40.1", "-83.6", "76.9"}));
  EXPECT_EQ(time(5), (QStringList{"23.6", "24.5", "-25.3", "72.6"}));
  EXPECT_EQ(time(6), (QStringList{"20.4", "14.2", "-7.9", "48.7"}));
  EXPECT_EQ(time(7), (QStringList{"16.7", "18.3", "-19.8", "53.3"}));
}

// The topic reads as RTF, and its worked example quotes what the window shows for it.
TEST_F(LeslieWindow, HelpTopicQuotesWhatTheWindowShows) {
  QTextDocument topic;
  EXPECT_TRUE(vs::loadRtf(topic, vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Leslie_Chitty.rtf"))));
  // The numbers are those expected by WorkedExampleTypedShowsTimesThreeToFive, so a change to that
  // example must be made in the help topic and in both tests. Each text may stand anywhere in the
  // topic.
  for (const char* shown : {"30.2", "18.4", "-6.6", "66.9", "23.5", "15.9", "-8.3", "55.3", "34.2", "13.5", "7.3", "61.1", "Jolly-type comparison of newly marked animals estimated and released"})
    EXPECT_TRUE(topic.toPlainText().contains(QString::fromLatin1(shown))) << shown;
}

}  // namespace
