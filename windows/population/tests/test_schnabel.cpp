// The Schnabel-Schumacher window, driven as a user drives it: the number of sessions, the
// session table (typed, pasted or loaded), the confidence option, "Run Program", the
// result fields, the labels that follow the form used, the Schumacher plot and the file.
//
// Expected values by hand and in R (tools/oracles/population_windows.R): M = marked at
// large before each session; Schumacher N = sum(C M^2) / sum(M R) with limits
// 1 / (1/N -+ t SE), SE from the residuals of R/C on M with s - 2 degrees of freedom;
// Schnabel sum(C M) / sum(R) (binomial form, when a catch or an M exceeds a tenth of it)
// or sum(C M) / (sum(R) + 1) (modified form), limits from the program's Poisson table
// below 50 recaptures, else 1 / (1/N -+ t sqrt(sum R) / sum(C M)) with s - 1 degrees of
// freedom.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <map>

#include "application.h"
#include "bad_file_case.h"
#include "dialogs.h"
#include "engine_failure.h"
#include "folders.h"
#include "form_help.h"
#include "form_main.h"
#include "form_schnabel.h"
#include "notice.h"
#include "report_output.h"
#include "shell_test_support.h"
#include "size_field_case.h"
#include "window_fixture.h"
#include "window_registry.h"
#include "window_test_support.h"

using vs::testing::Profile;
using namespace vw::testing;

namespace {

using Messages = std::vector<std::pair<vp::MessageKind, QString>>;

const QString kRange = QStringLiteral("Number of capture sessions must be between 3 and 50.");
const QString kClick = QStringLiteral("You must enter the Number of Capture Sessions (3-50) before entering data.");
const QString kCaptures = QStringLiteral("The number of Captures (C) must be greater than 0!");
const QString kNegative = QStringLiteral("Values cannot be negative.");
const QString kSession1 = QStringLiteral("The number of recaptures (R) in CAPTURE SESSION 1 must be 0!");
const QString kRAboveC =
    QStringLiteral("The number of recaptures (R) cannot be greater than the number of captures (C).");
const QString kUAbove = QStringLiteral(
    "The number marked (U) cannot be greater than the (number caught (C) - number recaptured (R)).");
const QString kNeverMarked = QStringLiteral(
    "You have entered a number for recaptures (R) that is greater than the number of individuals ever marked.");
const QString kNoneMarked = QStringLiteral(
    "No animals were marked and released before the last capture session: the population size cannot be "
    "estimated.");
QString session(const QString& message, int i) {
  return message + QStringLiteral("  **** CHECK CAPTURE SESSION # ") + QString::number(i) + QStringLiteral(".");
}
Messages errors(const QStringList& texts) {
  Messages out;
  for (const QString& t : texts) out.emplace_back(vp::MessageKind::Error, t);
  return out;
}

// Sessions as rows "C\tR\tU".
const QString kByHand = QStringLiteral("10\t0\t10\r\n10\t3\t7\r\n10\t6\t4\r\n");

class SchnabelWindow : public WindowFixture<TFormSchnabel> {
 protected:
  // Types the number of sessions and leaves the field.
  void sessions(const QString& n) {
    type(w->NNum, n);
    QTest::keyClick(w->NNum, Qt::Key_Tab);
  }
  void choose(int item) { clickOption(w->RadioGroup2->button(item)); }
  QStringList results() const {
    QStringList out;
    for (auto* f : {w->XXRNum, w->XNNum, w->XLUNum, w->XLLNum, w->ZNNum, w->ZNLOWNum, w->ZNHINum}) out << f->text();
    return out;
  }
  bool resultsAreZero() const {
    for (auto* f : {w->XXRNum, w->XNNum, w->XLUNum, w->XLLNum, w->ZNNum, w->ZNLOWNum, w->ZNHINum})
      if (f->value() != 0) return false;
    return w->Chart1->points().isEmpty();
  }
  QStringList labels() const {
    return {w->SchnabelLabel->text(), w->LabelEq1->text(), w->LabelEq2->text()};
  }
  QStringList cells() const {
    QStringList out;
    for (int r = 1; r <= w->AdvStringGrid1->dataRows(); ++r)
      out << QStringLiteral("%1 %2 %3")
                 .arg(w->AdvStringGrid1->cells(1, r), w->AdvStringGrid1->cells(2, r), w->AdvStringGrid1->cells(3, r));
    return out;
  }
};

TEST_F(SchnabelWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Schnabel-Schumacher Method,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->IdentEdit);
  EXPECT_EQ(w->IdentEdit->objectName(), QStringLiteral("IdentEdit"));
  EXPECT_EQ(w->IdentEdit->text(), QStringLiteral("Study Name"));
  EXPECT_EQ(w->IdentEdit->toolTip(), QStringLiteral("Enter a descriptive lable for this data set "));
  EXPECT_EQ(w->NNum->text(), QStringLiteral("0"));
  const QStringList headers{"Capture Session", "No. Caught (C)", "No. Recaptures (R)",
                            "No. New Marked Less Deaths (U)"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(w->AdvStringGrid1->cells(c, 0), headers[c]);
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 50);
  for (int r : {1, 50}) {
    EXPECT_EQ(w->AdvStringGrid1->cells(0, r), QString::number(r));
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(w->AdvStringGrid1->cells(c, r), QStringLiteral("0"));
  }
  EXPECT_EQ(w->RadioGroup2->title(), QStringLiteral("Confidence Limits"));
  EXPECT_TRUE(w->RadioGroup2->button(1)->isChecked());
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(results(), (QStringList{"0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(w->LabelCL->text(), QStringLiteral("95% Schumacher Confidence Limits"));
  EXPECT_EQ(w->LabelCL2->text(), QStringLiteral("95% Schnabel Confidence Limits"));
  EXPECT_EQ(labels(), (QStringList{"Modified Schnabel Estimate", "(Eq. 2.10)",
                                   "(Eq. 2.12 and 2.16, Normal approx. to Binomial)"}));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelNote"))->text(),
            QStringLiteral("* Assumes linear regression of Proportion Marked in catch (Y) vs. No. Previously Marked "
                           "(X)."));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelPlot"))->text(),
            QStringLiteral("Schumacher Plot (Assumed to be linear)"));
  EXPECT_TRUE(w->Chart1->points().isEmpty());
  EXPECT_EQ(w->Chart1->design().bottomTitle, QStringLiteral("No. Previously Marked"));
  EXPECT_EQ(w->Chart1->design().leftTitle, QStringLiteral("Proportion Marked"));
  EXPECT_EQ(w->Chart1->design().leftLabelFormat, QStringLiteral("#,##0.##"));
  EXPECT_EQ(w->Chart1->design().marker, vp::ScatterChart::Marker::Circle);
  ASSERT_TRUE(w->OpenBitBtn1);
  ASSERT_TRUE(w->SaveInputBitBtn1);
}

// The issue's sessions, typed cell by cell.
TEST_F(SchnabelWindow, MainRunByHand) {
  type(w->IdentEdit, QStringLiteral("Field voles, plot B"));
  sessions(QStringLiteral("3"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 3);
  const char* typed[3][3] = {{"10", "0", "10"}, {"10", "3", "7"}, {"10", "6", "4"}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) typeCell(w->AdvStringGrid1, c, r, QString::fromLatin1(typed[r - 1][c - 1]));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // Recaptures 9; Schumacher 3890 / 132 = 29.47 (15.79 to 220.56, t = 12.707 with 1
  // degree of freedom); Schnabel 270 / 9 = 30, binomial (a catch of 10 is above 3), its
  // Poisson limits 270 / 16.768 and 270 / 4.46.
  EXPECT_EQ(results(), (QStringList{"9.00", "29.5", "15.8", "220.6", "30.0", "16.1", "60.5"}));
  EXPECT_EQ(labels(), (QStringList{"Original Schnabel Binomial Estimate", "(Eq. 2.9)",
                                   "(Table 2.1, Poisson Approximation)"}));
  EXPECT_EQ(w->Chart1->points(), (QList<QPointF>{{10, 0.3f}, {17, 0.6f}}));
  EXPECT_TRUE(report().contains(QStringLiteral("  ** Field voles, plot B")));
  EXPECT_TRUE(report().contains(QStringLiteral("ORIGINAL SCHNABEL BINOMIAL ESTIMATE (Eq. 2.9)")));

  // Another level: only the four limits go; estimates, total and plot stay.
  const QList<QPointF> plotted = w->Chart1->points();
  choose(2);
  EXPECT_EQ(w->LCL, 3);
  EXPECT_EQ(w->LabelCL->text(), QStringLiteral("99% Schumacher Confidence Limits"));
  EXPECT_EQ(w->LabelCL2->text(), QStringLiteral("99% Schnabel Confidence Limits"));
  EXPECT_EQ(results(), (QStringList{"9.00", "29.5", "0.0", "0.0", "30.0", "0.0", "0.0"}));
  EXPECT_EQ(w->Chart1->points(), plotted);
  // A run at 99 %: Poisson row 9 (3.507 to 19.462); the plot gets its points again.
  run();
  EXPECT_EQ(w->ZNLOWNum->text(), QString::number(270 / 19.462, 'f', 1));
  EXPECT_EQ(w->ZNHINum->text(), QString::number(270 / 3.507, 'f', 1));
  EXPECT_EQ(w->Chart1->points().size(), 4);
  choose(0);
  EXPECT_EQ(w->LabelCL->text(), QStringLiteral("90% Schumacher Confidence Limits"));
  EXPECT_EQ(w->LabelCL2->text(), QStringLiteral("90% Schnabel Confidence Limits"));

  // Any change of the inputs clears everything, the plot included.
  QTest::keyClick(w->NNum, Qt::Key_End);
  QTest::keyClick(w->NNum, Qt::Key_Backspace);
  EXPECT_TRUE(resultsAreZero());
}

struct RunCase {
  const char* name;
  const char* n;
  const char* rows;  // pasted from session 1
  int confidence;
  std::vector<double> results;  // as the result fields list them
  QStringList labels;
  QList<QPointF> plot;
};

const RunCase kRuns[] = {
    // A larger population: no catch nor M above a tenth of 5280 / 5 = 1056, modified
    // form 5280 / 6 = 880, Poisson row 5 (1.97 to 11.177): 5280 / 12.177 to 5280 / 2.97.
    // Schumacher 358500 / 322 (t = 4.303 with 2 degrees of freedom).
    {"modified_form", "4", "30\t0\t30\r\n30\t1\t29\r\n30\t2\t28\r\n30\t2\t28\r\n", 1,
     {5, 1113.354037, 701.3113153, 2699.248388, 880, 433.604336, 1777.777778},
     {"Modified Schnabel Estimate", "(Eq. 2.10)", "(Table 2.1, Poisson Approximation)"},
     {{30, 1.0f / 30}, {59, 2.0f / 30}, {87, 2.0f / 30}}},
    // 155 recaptures: binomial form with normal limits (t = 2.776 with 4 degrees of
    // freedom); Schumacher t = 3.182 with 3.
    {"binomial_normal_limits", "5", "100\t0\t100\r\n100\t20\t80\r\n100\t35\t65\r\n100\t45\t55\r\n100\t55\t45\r\n", 1,
     {155, 537.1249128, 510.8466388, 566.2533426, 532.2580645, 435.2162853, 684.9936157},
     {"Original Schnabel Binomial Estimate", "(Eq. 2.9)", "(Eq. 2.12 and 2.16, Normal approx. to Binomial)"},
     {{100, 0.2f}, {180, 0.35f}, {245, 0.45f}, {300, 0.55f}}},
};

class SchnabelRuns : public SchnabelWindow, public ::testing::WithParamInterface<RunCase> {};

// Rows pasted beyond N are not sessions: the table holds N rows, the rest is not pasted,
// with a warning, and the run uses the N sessions.
TEST_F(SchnabelWindow, RowsPastedBeyondTheSessionsAreLeftOutWithAWarning) {
  sessions(QStringLiteral("3"));
  paste(w->AdvStringGrid1, 1, 1, QStringLiteral("10\t0\t10\r\n10\t3\t7\r\n10\t6\t4\r\n5\t9\t9\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("3 values did not fit in the table and were not pasted.")});
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // As the three sessions alone give, R: {9, 29.46969697, 15.78970868, 220.559052, 30, 16.10209924, 60.53811659}.
  EXPECT_EQ(results(), (QStringList{"9.00", "29.5", "15.8", "220.6", "30.0", "16.1", "60.5"}));
}

TEST_P(SchnabelRuns, ShowTheFormUsedAndItsPlot) {
  const RunCase& t = GetParam();
  sessions(QString::fromLatin1(t.n));
  paste(w->AdvStringGrid1, 1, 1, QString::fromLatin1(t.rows));
  choose(t.confidence);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // Shown with their decimals (the engine stores 32-bit values: a last digit may differ
  // from the exact value's by one).
  const QStringList shown = results();
  for (std::size_t i = 0; i < t.results.size(); ++i) {
    const QString text = shown[static_cast<qsizetype>(i)];
    EXPECT_NEAR(text.toDouble(), t.results[i], 0.05 + 2e-6 * t.results[i]) << i;
    EXPECT_EQ(text.size() - text.indexOf('.') - 1, i == 0 ? 2 : 1) << text.toStdString();
  }
  EXPECT_EQ(labels(), t.labels);
  ASSERT_EQ(w->Chart1->points().size(), t.plot.size());
  for (qsizetype i = 0; i < t.plot.size(); ++i) {
    EXPECT_EQ(w->Chart1->points()[i].x(), t.plot[i].x()) << i;
    EXPECT_FLOAT_EQ(static_cast<float>(w->Chart1->points()[i].y()), static_cast<float>(t.plot[i].y())) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SchnabelRuns, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The number of sessions typed and left (its box is not what the case checks) and `rows`
// pasted from session 1 (taken without checks), then the title typed. A case whose checks
// name no field (`focus` "") leaves the focus on the button.
Refusal refused(const char* name, const char* n, const char* rows, const Messages& expected, const char* focus) {
  std::vector<Edit> edits = {typed("NNum", n)};
  if (*rows) edits.push_back(pasted("AdvStringGrid1", 1, 1, rows));
  edits.push_back(keyed("IdentEdit", "title"));
  return Refusal{name, {}, nullptr, edits, expected, *focus ? focus : "RunBitBtn1"}.showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("too_few_sessions", "2", "10\t0\t10\r\n10\t3\t7\r\n", errors({kRange}), "NNum"),
    refused("too_many_sessions", "51", "", errors({kRange}), "NNum"),
    refused("no_sessions_typed", "", "", errors({kRange}), "NNum"),
    refused("sessions_beyond_32_bits", "4294967299", "",
            errors({QStringLiteral(
                "Number of capture sessions holds 4294967299, more than the largest whole number the program "
                "takes (2147483647).")}),
            "NNum"),
    // Session 1 first, before the per-session checks.
    refused("recaptures_in_session_1", "3", "10\t1\t9\r\n0\t0\t0\r\n", errors({kSession1}), ""),
    // Every value in range alone, U above C - R together.
    refused("marked_above_unmarked", "3", "10\t0\t10\r\n5\t2\t4\r\n10\t6\t4\r\n", errors({session(kUAbove, 2)}), ""),
    // R above C is always U above C - R first.
    refused("recaptures_above_captures", "3", "10\t0\t10\r\n5\t6\t0\r\n10\t6\t4\r\n", errors({session(kUAbove, 2)}),
            ""),
    refused("no_captures", "3", "10\t0\t10\r\n10\t3\t7\r\n0\t0\t0\r\n", errors({kCaptures}), ""),
    refused("negative_recaptures", "3", "10\t0\t10\r\n10\t-1\t5\r\n10\t6\t4\r\n", errors({kNegative}), ""),
    refused("negative_marked", "3", "10\t0\t10\r\n10\t3\t-2\r\n10\t6\t4\r\n", errors({kNegative}), ""),
    refused("never_marked", "3", "10\t0\t10\r\n20\t11\t9\r\n10\t6\t4\r\n", errors({session(kNeverMarked, 2)}), ""),
    // The sessions in order: the first fault only.
    refused("first_fault_only", "4", "10\t0\t10\r\n10\t3\t7\r\n20\t18\t2\r\n0\t0\t0\r\n",
            errors({session(kNeverMarked, 3)}), ""),
    // Our own check, after the others: no animal marked before the last session leaves
    // nothing to estimate from (0 / 0).
    refused("none_marked", "3", "10\t0\t0\r\n12\t0\t0\r\n9\t0\t9\r\n", errors({kNoneMarked}), ""),
    refused("none_marked_after_other_faults", "3", "10\t0\t0\r\n12\t0\t0\r\n0\t0\t0\r\n", errors({kCaptures}), ""),
    // Not whole numbers: the conversion box before any check.
    refused("decimal_cell", "3", "10\t0\t10\r\n10\t2.5\t7\r\n",
            {{vp::MessageKind::Error,
              "Capture Session 2, No. Recaptures (R) must be a whole number ('2.5' is not)."}}, ""),
    refused("text_cell", "2", "10\tmany\r\n", {{vp::MessageKind::Error, "Capture Session 1, No. Recaptures (R) must "
                                                                        "be a whole number ('many' is not)."}}, ""),
};

class SchnabelRefused : public SchnabelWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SchnabelRefused, NamesTheFirstFaultAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, SchnabelRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(SchnabelWindow, BlankCellsCountAsZero) {
  sessions(QStringLiteral("3"));
  paste(w->AdvStringGrid1, 1, 1, kByHand);
  w->AdvStringGrid1->setCells(2, 1, QString());  // session 1's R
  w->AdvStringGrid1->setCells(3, 40, QString());  // a row not shown
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 40), QStringLiteral("0"));
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("29.5"));
}

struct TypedCase {
  const char* name;
  int col, row;
  const char* typed;
  QStringList expected;  // the boxes, in order; none: the value is taken
};

// Sessions before typing: (10, 0, 10), (10, 3, 7), (10, 6, 4).
const TypedCase kTyped[] = {
    {"captures_zero", 1, 2, "0", {kCaptures}},
    {"captures_negative", 1, 2, "-3", {kCaptures}},
    {"recaptures_negative", 2, 2, "-1", {kNegative}},
    {"marked_negative", 3, 2, "-1", {kNegative}},
    {"recaptures_in_session_1", 2, 1, "1", {kSession1}},
    // Every check runs: one value, several boxes.
    {"recaptures_in_session_1_above_captures", 2, 1, "11", {kSession1, kRAboveC}},
    {"recaptures_above_captures_and_ever_marked", 2, 2, "12", {kRAboveC, kNeverMarked}},
    {"recaptures_above_ever_marked", 2, 3, "18", {kRAboveC, kNeverMarked}},
    {"marked_above_unmarked", 3, 2, "8", {kUAbove}},
    {"valid_recaptures", 2, 2, "5", {}},
    {"valid_marked", 3, 3, "2", {}},
    {"valid_captures", 1, 1, "25", {}},
    {"not_a_whole_number", 1, 2, "2.5", {"Capture Session 2, No. Caught (C) must be a whole number ('2.5' is not)."}},
};

class SchnabelTyped : public SchnabelWindow, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(SchnabelTyped, EachCheckShowsItsBoxAndAnyFailureRefusesTheValue) {
  const TypedCase& t = GetParam();
  sessions(QStringLiteral("3"));
  paste(w->AdvStringGrid1, 1, 1, kByHand);
  const QString before = w->AdvStringGrid1->cells(t.col, t.row);
  typeCell(w->AdvStringGrid1, t.col, t.row, QString::fromLatin1(t.typed));
  EXPECT_EQ(dialogs.messageTexts(), t.expected);
  EXPECT_EQ(w->AdvStringGrid1->cells(t.col, t.row), t.expected.isEmpty() ? QString::fromLatin1(t.typed) : before);
}

INSTANTIATE_TEST_SUITE_P(Cases, SchnabelTyped, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchnabelWindow, SizeOutOfRangeOnLeavingAndClickingWarn) {
  expectSizeField(w, dialogs,
                  {.field = "NNum",
                   .table = "AdvStringGrid1",
                   .inRange = {"5", 5},
                   .outOfRange = {"60", "2", ""},
                   .largestRows = 50,
                   .cell = {1, 2},
                   .rangeMessage = kRange,
                   .clickMessage = kClick,
                   .last = {"50", 50}});
}

TEST_F(SchnabelWindow, ClickIntoTheTableClearsTheResults) {
  sessions(QStringLiteral("3"));
  paste(w->AdvStringGrid1, 1, 1, kByHand);
  run();
  ASSERT_FALSE(resultsAreZero());
  clickCell(w->AdvStringGrid1, 2, 2);
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(SchnabelWindow, SavedFileHasTheLayoutAndReopensToTheSameResults) {
  type(w->IdentEdit, QStringLiteral("Deer mice, grid 2"));
  sessions(QStringLiteral("4"));
  paste(w->AdvStringGrid1, 1, 1, QStringLiteral("30\t0\t30\r\n30\t1\t29\r\n30\t2\t28\r\n30\t2\t28\r\n"));
  choose(0);
  run();
  const QStringList shown = results();
  ASSERT_EQ(shown[4], QStringLiteral("880.0"));
  EXPECT_EQ(saveAndReopen(QStringLiteral("grid2.in")),
            QByteArray("Deer mice, grid 2\r\n"
                       "4\t...number of capture sessions\r\n"
                       "1\t...% confidence limits  1=90, 2=95, 3=99\r\n"
                       "1\t30\t0\t30\t...column2=total number of captures\r\n"
                       "2\t30\t1\t29\t   column3=number of recaptures\r\n"
                       "3\t30\t2\t28\t   column4=no. of newly marked (less deaths)\r\n"
                       "4\t30\t2\t28\r\n"));
  EXPECT_EQ(w->IdentEdit->text(), QStringLiteral("Deer mice, grid 2"));
  EXPECT_EQ(w->NNum->text(), QStringLiteral("4"));
  EXPECT_EQ(w->LCL, 1);
  EXPECT_TRUE(w->RadioGroup2->button(0)->isChecked());
  EXPECT_EQ(w->LabelCL2->text(), QStringLiteral("90% Schnabel Confidence Limits"));
  EXPECT_EQ(cells(), (QStringList{"30 0 30", "30 1 29", "30 2 28", "30 2 28"}));
  run();
  EXPECT_EQ(results(), shown);
}

TEST_F(SchnabelWindow, ThreeSessionsWriteThreeLinesAndFewerStillWriteThree) {
  for (const char* n : {"3", "0"}) {
    SCOPED_TRACE(n);
    sessions(QString::fromLatin1(n));
    paste(w->AdvStringGrid1, 1, 1, kByHand);
    const QString path = profile.folder(QStringLiteral("kept")) + QStringLiteral("/three") + n + QStringLiteral(".in");
    save(path);
    EXPECT_EQ(w->NNum->text(), QString::fromLatin1(n));
    const QList<QByteArray> lines = vs::testing::readAll(path).split('\n');
    ASSERT_EQ(lines.size(), 7);  // title, N, code, three sessions, and the end
    EXPECT_EQ(lines[1], QByteArray(n) + "\t...number of capture sessions\r");
    EXPECT_EQ(lines[5], QByteArray("3\t10\t6\t4\t   column4=no. of newly marked (less deaths)\r"));
  }
}

TEST_F(SchnabelWindow, BadFilesAreRefusedWithTheirMessagesAndChangeNothing) {
  const QString format = vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()));
  // The window is as it was: the title, the sessions and the results of the run.
  expectFilesRefused(w, dialogs, profile.folder(QStringLiteral("data")),
                     {
                         {"sessions_above_50", "Too many\r\n51\r\n2\r\n", kRange},
                         {"confidence_code_4", "Code\r\n3\r\n4\r\n1\t10\t0\t10\r\n", format},
                         {"decimal_count", "Decimal\r\n3\r\n2\r\n1\t10\t0.5\t10\r\n",
                          QStringLiteral("Row 1 holds 0.5 in column \"No. Recaptures (R)\", which is not a whole number.")},
                     },
                     {.prepare =
                          [this] {
                            sessions(QStringLiteral("3"));
                            paste(w->AdvStringGrid1, 1, 1, kByHand);
                            type(w->IdentEdit, QStringLiteral("Before"));
                            run();
                            ASSERT_FALSE(resultsAreZero());
                          },
                      .unchanged = true});
  EXPECT_EQ(w->IdentEdit->text(), QStringLiteral("Before"));
}

// The sample file, as the help topic's worked example shows it.
TEST_F(SchnabelWindow, SampleFileLoadsAndRunsAsTheHelpTopicShows) {
  const QString sample = vs::GetDataFolder() + QStringLiteral("Schnabel.in");
  ASSERT_TRUE(QFile::exists(sample));
  load(sample);
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), QStringLiteral("8"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 8);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // R: Schumacher 111.05 (108.11 to 114.15, t = 2.447 with 6 degrees of freedom);
  // Schnabel 9516 / 86 = 110.65, binomial (a catch of 26 is above 11.07) with normal
  // limits (86 recaptures; t = 2.365 with 7).
  const QStringList expected{"86.00", "111.0", "108.1", "114.2", "110.7", "88.2", "148.5"};
  EXPECT_EQ(results(), expected);
  EXPECT_EQ(labels(), (QStringList{"Original Schnabel Binomial Estimate", "(Eq. 2.9)",
                                   "(Eq. 2.12 and 2.16, Normal approx. to Binomial)"}));
  EXPECT_EQ(w->Chart1->points().size(), 7);
  resizeTo(w, WindowSize::Opened);
  screenshot(w, QStringLiteral("schnabel-sample"));
  // The help topic quotes these numbers.
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Schnabel.rtf")));
  for (const QString& number : expected) EXPECT_TRUE(help.contains(number)) << number.toStdString();
}

TEST_F(SchnabelWindow, ReportThatCannotBeWrittenShowsTheEngineError) {
  sessions(QStringLiteral("3"));
  paste(w->AdvStringGrid1, 1, 1, kByHand);
  expectRunNamesTheFailedEngine(w, dialogs, reportPath(), "MRMULTI.DLL");
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(SchnabelWindow, LayoutKeepsControlsAtTheirSizesAndGivesRoomToTableAndPlot) {
  std::map<WindowSize, QSize> plot;
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QStringLiteral("schnabel-") + QString::fromLatin1(sizeName(size)));
    expectNaturalLayout(w, sizeName(size));
    EXPECT_TRUE(contentHolds(w, w->Chart1)) << sizeName(size);
    EXPECT_GE(w->Chart1->height(), w->Chart1->minimumSizeHint().height()) << sizeName(size);
    plot[size] = w->Chart1->size();
  }
  // The plot grows with the window (the test screen is smaller than the window opens).
  EXPECT_GT(plot[WindowSize::Maximised].height(), plot[WindowSize::Minimum].height());
}

TEST(SchnabelMenu, BothEntriesAreEnabledAndOpenAFreshWindow) {
  Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormSchnabel>("TFormSchnabel", vs::registerPopulationWindows,
                                         [](TFormSchnabel* w) {
                                           EXPECT_EQ(w->NNum->text(), QStringLiteral("0"));
                                           EXPECT_TRUE(w->Chart1->points().isEmpty());
                                           type(w->NNum, QStringLiteral("7"));
                                         }),
            2);
}

}  // namespace
