// The catch-effort window, driven as a user drives it: the sample size, the catch and
// effort table (typed, pasted or loaded), the two options, "Run Program", the Leslie and
// Ricker results with the labels that stand in for what cannot be shown, the two plots
// and the input file.
//
// Expected values from R (tools/oracles/population_windows.R): Leslie lm(cpue ~
// accumulated catch), catchability = -slope, N = -intercept / slope, SE from the residual
// variance, large-sample limits N -+ z SE, small-sample (Fieller) limits with the
// program's t; Ricker lm(log10(cpue) ~ accumulated effort), K = 1 - 10^slope,
// N = 10^intercept / K.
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
#include "form_catch.h"
#include "form_help.h"
#include "form_main.h"
#include "notice.h"
#include "report_output.h"
#include "shell_test_support.h"
#include "size_field_case.h"
#include "typed_cell_case.h"
#include "window_fixture.h"
#include "window_registry.h"
#include "window_test_support.h"

using vs::testing::Profile;
using namespace vw::testing;

namespace {

using Messages = std::vector<std::pair<vp::MessageKind, QString>>;

const QString kRange = QStringLiteral("Samle size must be between 3 and 200.");
const QString kClick = QStringLiteral("You must enter the sample size (3-200) before entering data.");
const QString kPositive = QStringLiteral("Catch and Effort values must be > 0.");
const QString kNoDecline =
    QStringLiteral("Impossible to estimate population size - catch does not decline with effort.");
Messages errors(const QStringList& texts) {
  Messages out;
  for (const QString& t : texts) out.emplace_back(vp::MessageKind::Error, t);
  return out;
}

// Perch in a pond: catch and effort of 7 times.
const QString kPerch = QStringLiteral("65\t10\r\n52\t9\r\n47\t10\r\n38\t9\r\n31\t8\r\n29\t9\r\n22\t8\r\n");

class CatchWindow : public WindowFixture<TFormCatch> {
 protected:
  void size(const QString& n) {
    type(w->XNNum, n);
    QTest::keyClick(w->XNNum, Qt::Key_Tab);
  }
  void enter(const QString& n, const QString& rows) {
    size(n);
    paste(w->AdvStringGrid1, 1, 1, rows);
  }
  void smallSample(bool yes) { clickOption(w->RadioGroup1->button(yes ? 0 : 1)); }
  void confidence(int item) { clickOption(w->RadioGroup2->button(item)); }
  std::vector<vp::NumberField*> fields() const {
    return {w->C3Num, w->PNNum, w->SENNum, w->XLLNum, w->UCLNum, w->H2Num, w->PN2Num, w->SEN2Num, w->XLL3Num,
            w->UCL3Num};
  }
  QStringList results() const {
    QStringList out;
    for (auto* f : fields()) out << f->text();
    return out;
  }
  bool resultsAreZero() const {
    for (auto* f : fields())
      if (f->value() != 0) return false;
    return w->LeslieChart->points().isEmpty() && w->RickerChart->points().isEmpty();
  }
  // Which of the stand-in labels and limit pairs show.
  struct Shown {
    bool leslieLimits, leslieTooSmall, ricker, rickerLimits, rickerTooSmall, noRicker;
    bool operator==(const Shown&) const = default;
  };
  Shown shown() const {
    return {w->XLLNum->isVisible() && w->Label_to_1->isVisible() && w->UCLNum->isVisible(),
            w->NoCL1Label->isVisible(),
            w->H2Num->isVisible() && w->PN2Num->isVisible() && w->SEN2Num->isVisible() &&
                w->RickerCLLabel->isVisible(),
            w->XLL3Num->isVisible() && w->Label_to_2->isVisible() && w->UCL3Num->isVisible(),
            w->NoCL2Label->isVisible(),
            w->LabelNoRicker->isVisible()};
  }
  static constexpr Shown kAllShown{true, false, true, true, false, false};
};

TEST_F(CatchWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Catch-Effort Models for Exploited Populations,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 200);
  const QStringList headers{"Time", "Catch", "Effort"};
  for (int c = 0; c < 3; ++c) EXPECT_EQ(w->AdvStringGrid1->cells(c, 0), headers[c]);
  for (int r : {1, 200}) {
    EXPECT_EQ(w->AdvStringGrid1->cells(0, r), QString::number(r));
    EXPECT_EQ(w->AdvStringGrid1->cells(1, r), QStringLiteral("0"));
    EXPECT_EQ(w->AdvStringGrid1->cells(2, r), QStringLiteral("0"));
  }
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral(" Small Sample Confidence Limits "));
  EXPECT_EQ(w->RadioGroup1->itemText(0), QStringLiteral("Yes"));
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  EXPECT_TRUE(w->RadioGroup2->button(1)->isChecked());
  EXPECT_EQ(w->ITTT, 2);
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->LeslieCLLabel->text(), QStringLiteral("95% Confidence Limits "));
  EXPECT_EQ(w->RickerCLLabel->text(), QStringLiteral("95% Confidence Limits "));
  EXPECT_EQ(w->NoCL1Label->text(), QStringLiteral("Sample size too small to calculate confidence limits"));
  EXPECT_EQ(w->LabelNoRicker->text(), QStringLiteral("Slope of Ricker Catch-Effort regression is not negative!  "
                                                     "Impossible to estimate population size."));
  EXPECT_EQ(shown(), kAllShown);
  EXPECT_EQ(results(), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(w->LeslieChart->design().bottomTitle, QStringLiteral("Accumulated Catch"));
  EXPECT_EQ(w->LeslieChart->design().leftTitle, QStringLiteral("Catch per Unit Effort"));
  EXPECT_EQ(w->LeslieChart->design().marker, vp::ScatterChart::Marker::Diamond);
  EXPECT_FALSE(w->LeslieChart->design().logLeft);
  EXPECT_EQ(w->RickerChart->design().bottomTitle, QStringLiteral("Accumulated Effort"));
  EXPECT_EQ(w->RickerChart->design().leftTitle, QStringLiteral("Catch per Unit Effort (Log scale)"));
  EXPECT_EQ(w->RickerChart->design().marker, vp::ScatterChart::Marker::Circle);
  EXPECT_TRUE(w->RickerChart->design().logLeft);
  EXPECT_TRUE(w->LeslieChart->design().sortByX && w->RickerChart->design().sortByX);
}

// Values shown against R, each with its field's decimals.
void expectShown(vp::NumberField* f, double expected, double tolerance) {
  SCOPED_TRACE(f->objectName().toStdString());
  const QString text = f->text();
  EXPECT_EQ(text.size() - text.indexOf('.') - 1, f->decimals()) << text.toStdString();
  EXPECT_NEAR(text.toDouble(), expected, tolerance + 0.5 * std::pow(10.0, -f->decimals()));
}

TEST_F(CatchWindow, MainRunAgainstR) {
  type(w->FMTEdit, QStringLiteral("Perch, Long Pond"));
  size(QStringLiteral("7"));
  // Typed as a user types them, row by row.
  const QStringList rows = kPerch.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  for (int r = 1; r <= 7; ++r) {
    const QStringList pair = rows[r - 1].split('\t');
    typeCell(w->AdvStringGrid1, 1, r, pair[0]);
    typeCell(w->AdvStringGrid1, 2, r, pair[1]);
  }
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  expectShown(w->C3Num, 0.01419097353, 1e-12);
  expectShown(w->PNNum, 461.5449745, 1e-6);
  expectShown(w->SENNum, 14.36622774, 1e-6);
  expectShown(w->XLLNum, 433.3871682, 1e-6);
  expectShown(w->UCLNum, 489.7027809, 1e-6);
  expectShown(w->H2Num, 0.01524862718, 1e-9);
  expectShown(w->PN2Num, 430.8267465, 1e-3);  // 32-bit results
  expectShown(w->SEN2Num, 13.01821579, 1e-4);
  expectShown(w->XLL3Num, 405.3110436, 1e-3);
  expectShown(w->UCL3Num, 456.3424494, 1e-3);
  EXPECT_EQ(shown(), kAllShown);
  EXPECT_TRUE(QString::fromLocal8Bit(vs::testing::readAll(reportPath())).contains(" ** Perch, Long Pond"));

  // The plots: catch per unit effort against the catch and the effort spent before.
  const double cpue[] = {6.5, 52.0 / 9, 4.7, 38.0 / 9, 3.875, 29.0 / 9, 2.75};
  const double catchBefore[] = {0, 65, 117, 164, 202, 233, 262}, effortBefore[] = {0, 10, 19, 29, 38, 46, 55};
  ASSERT_EQ(w->LeslieChart->points().size(), 7);
  ASSERT_EQ(w->RickerChart->points().size(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(w->LeslieChart->points()[i].x(), catchBefore[i]);
    EXPECT_NEAR(w->LeslieChart->points()[i].y(), cpue[i], 1e-12);
    EXPECT_EQ(w->RickerChart->points()[i].x(), effortBefore[i]);
    EXPECT_NEAR(w->RickerChart->points()[i].y(), cpue[i], 1e-12);
  }
  EXPECT_EQ(w->RickerChart->leftRange(), (vp::ScatterChart::Range{1, 10}));
  // A repeated run adds the points again.
  run();
  EXPECT_EQ(w->LeslieChart->points().size(), 14);
}

TEST_F(CatchWindow, SmallSampleOptionPicksTheLimitsShown) {
  enter(QStringLiteral("7"), kPerch);
  smallSample(true);
  EXPECT_EQ(w->ITTT, 1);
  run();
  // Fieller limits with t = 2.571 (5 degrees of freedom).
  expectShown(w->XLLNum, 428.2453181, 1e-3);
  expectShown(w->UCLNum, 503.0513266, 1e-3);
  const QStringList estimates = results().mid(0, 3);

  // Either option zeroes the four limits only.
  smallSample(false);
  EXPECT_EQ(w->ITTT, 2);
  EXPECT_EQ(w->XLLNum->value(), 0);
  EXPECT_EQ(w->UCLNum->value(), 0);
  EXPECT_EQ(w->XLL3Num->value(), 0);
  EXPECT_EQ(w->UCL3Num->value(), 0);
  EXPECT_EQ(results().mid(0, 3), estimates);
  EXPECT_EQ(w->LeslieChart->points().size(), 7);
  run();
  expectShown(w->XLLNum, 433.3871682, 1e-6);
  expectShown(w->UCLNum, 489.7027809, 1e-6);

  // 99 %: z = 2.576, t = 4.032; both limit labels follow.
  confidence(2);
  EXPECT_EQ(w->LCL, 3);
  EXPECT_EQ(w->LeslieCLLabel->text(), QStringLiteral("99% Confidence Limits"));
  EXPECT_EQ(w->RickerCLLabel->text(), QStringLiteral("99% Confidence Limits"));
  EXPECT_EQ(w->XLL3Num->value(), 0);
  EXPECT_EQ(w->H2Num->text(), QStringLiteral("0.0152486"));
  run();
  expectShown(w->XLLNum, 424.5375719, 1e-6);
  expectShown(w->UCLNum, 498.5523772, 1e-6);
  expectShown(w->XLL3Num, 397.2918226, 1e-3);
  expectShown(w->UCL3Num, 464.3616704, 1e-3);
  smallSample(true);
  run();
  expectShown(w->XLLNum, 412.0713364, 1e-3);
  expectShown(w->UCLNum, 531.5968133, 1e-3);
  confidence(0);
  EXPECT_EQ(w->LeslieCLLabel->text(), QStringLiteral("90% Confidence Limits"));
}

TEST_F(CatchWindow, CatchThatDoesNotDeclineBringsItsBoxAndNothingElse) {
  // A rising catch (Leslie slope above 0), and a steady one (slope 0: no decline either).
  for (const QString& rows : {QStringLiteral("10\t5\r\n20\t5\r\n30\t5\r\n"), QStringLiteral("10\t1\r\n10\t1\r\n10\t1\r\n")}) {
    SCOPED_TRACE(rows.toStdString());
    enter(QStringLiteral("3"), rows);
    dialogs.asked.clear();
    run();
    EXPECT_EQ(messages(), errors({kNoDecline}));
    EXPECT_TRUE(resultsAreZero());
    EXPECT_EQ(shown(), kAllShown);
    // The engine wrote its report of the impossible fit.
    EXPECT_TRUE(QString::fromLocal8Bit(vs::testing::readAll(reportPath()))
                    .contains(QStringLiteral("SLOPE OF CATCH-EFFORT REGRESSION IS NOT NEGATIVE!")));
  }
}

TEST_F(CatchWindow, RickerSlopeNotNegativeShowsItsMessageInPlaceOfTheRickerResults) {
  enter(QStringLiteral("4"), QStringLiteral("22\t10\r\n37\t1\r\n20\t3\r\n7\t4\r\n"));
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  expectShown(w->C3Num, 0.1468952531, 1e-9);
  expectShown(w->PNNum, 121.0384707, 1e-6);
  // The formula's lower limit, -247.5041942 (R), lies below the 86 animals removed: it
  // shows raised to them, with the note.
  expectShown(w->XLLNum, 86, 0);
  expectShown(w->UCLNum, 489.5811356, 1e-5);
  EXPECT_EQ(shown(), (Shown{true, false, false, false, false, true}));
  EXPECT_TRUE(w->LabelNoRicker->isVisible());
  EXPECT_EQ(w->RickerChart->points().size(), 4);
  // An option change shows the limit pairs again, but no Ricker limits without their
  // results.
  smallSample(true);
  EXPECT_EQ(shown(), (Shown{true, false, false, false, false, true}));
  EXPECT_EQ(w->C3Num->text(), QStringLiteral("0.1468953"));
  // Any change of the inputs takes the message away with the results.
  QTest::keyClick(w->XNNum, Qt::Key_End);
  QTest::keyClick(w->XNNum, Qt::Key_0);
  EXPECT_EQ(shown(), kAllShown);
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(CatchWindow, LimitsThatCannotBeComputedAreReplacedByTheirLabel) {
  // Three times, a slope far from significant with t = 12.707: the Fieller roots cross.
  enter(QStringLiteral("3"), QStringLiteral("30\t10\r\n25\t10\r\n24\t10\r\n"));
  smallSample(true);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(shown(), (Shown{false, true, true, true, false, false}));
  expectShown(w->PNNum, 265.5940594, 1e-6);
  expectShown(w->PN2Num, 264.0859691, 1e-3);
  expectShown(w->XLL3Num, 95.89481434, 1e-3);
  // Large-sample limits can be computed.
  smallSample(false);
  EXPECT_EQ(shown(), kAllShown);
  run();
  expectShown(w->XLLNum, 113.3935025, 1e-5);
  expectShown(w->UCLNum, 417.7946163, 1e-5);
  EXPECT_EQ(shown(), kAllShown);
}

// Catches 10, 12, 9, 8 with effort 10 each: Leslie's N 127.45 with limits -34.13 to 289.02,
// Ricker's 116.84 with -17.82 to 251.50 (R), though 39 animals were removed: both lower
// limits show raised to 39, with the note; the report keeps the formula's values.
TEST_F(CatchWindow, ALowerLimitBelowTheAnimalsRemovedIsRaisedToThem) {
  enter(QStringLiteral("4"), QStringLiteral("10\t10\r\n12\t10\r\n9\t10\r\n8\t10\r\n"));
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(shown(), kAllShown);
  expectShown(w->PNNum, 127.44559585492224585, 1e-6);
  expectShown(w->UCLNum, 289.02233296926181083, 1e-6);
  expectShown(w->PN2Num, 116.84021494161621035, 1e-3);
  expectShown(w->UCL3Num, 251.49801477897915447, 1e-3);
  EXPECT_EQ(w->XLLNum->text(), "39.00");
  EXPECT_EQ(w->XLL3Num->text(), "39.00");
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("A lower confidence limit below 39 is shown raised to 39, the number of animals already "
                           "removed; the report gives the formula's value."));
  EXPECT_TRUE(report().contains(QStringLiteral("CONFIDENCE LIMITS =             -34.1 to             289.02")));
  EXPECT_TRUE(report().contains(QStringLiteral("CONFIDENCE LIMITS =            -17.82 to             251.50")));
}

// 200 times of a declining catch: the largest sample runs.
QString twoHundredTimes() {
  QString rows;
  for (int i = 0; i < 200; ++i) rows += QStringLiteral("%1\t%2\r\n").arg(1000 - 4 * i).arg(10 + i % 3);
  return rows;
}

TEST_F(CatchWindow, SmallestAndLargestSampleSizesRun) {
  enter(QStringLiteral("3"), QStringLiteral("30\t10\r\n20\t10\r\n15\t10\r\n"));
  run();
  EXPECT_TRUE(messages().empty());
  EXPECT_GT(w->PNNum->value(), 0);
  enter(QStringLiteral("200"), twoHundredTimes());
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_GT(w->PNNum->value(), 0);
  EXPECT_EQ(w->LeslieChart->points().size(), 200);
}

// The size typed and left (its box is not what the case checks) and `rows` pasted, then the
// title typed. A case whose checks name no field (`focus` "") leaves the focus on the
// button.
Refusal refused(const char* name, const char* n, const char* rows, const Messages& expected, const char* focus) {
  std::vector<Edit> edits = {typed("XNNum", n)};
  if (*rows) edits.push_back(pasted("AdvStringGrid1", 1, 1, rows));
  edits.push_back(keyed("FMTEdit", "title"));
  return Refusal{name, {}, nullptr, edits, expected, *focus ? focus : "RunBitBtn1"}.showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("size_2", "2", "10\t1\r\n9\t1\r\n", errors({kRange}), "XNNum"),
    refused("size_201", "201", "", errors({kRange}), "XNNum"),
    refused("size_empty", "", "", errors({kRange}), "XNNum"),
    // The size first, before any cell is read: no conversion box for the text.
    refused("size_before_cells", "1", "abc\t1\r\n", errors({kRange}), "XNNum"),
    refused("catch_zero", "3", "10\t1\r\n0\t1\r\n8\t1\r\n", errors({kPositive}), ""),
    refused("effort_negative", "3", "10\t1\r\n9\t-1\r\n8\t1\r\n", errors({kPositive}), ""),
    refused("last_effort_zero", "3", "10\t1\r\n9\t1\r\n8\t0\r\n", errors({kPositive}), ""),
    refused("text_cell", "3", "10\t1\r\nmany\t1\r\n8\t1\r\n",
            {{vp::MessageKind::Error, "Time 2, Catch: 'many' is not a number."}}, ""),
    refused("blank_cell", "3", "10\t1\r\n\t1\r\n8\t1\r\n",
            {{vp::MessageKind::Error, "Time 2, Catch is empty; it needs a number."}}, ""),
};

class CatchRefused : public CatchWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CatchRefused, NamesTheFirstFaultAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, CatchRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(CatchWindow, TypedCatchAndEffortMustBeAboveZero) {
  size(QStringLiteral("3"));
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 1, 2, "0", {kPositive}},
                       {"AdvStringGrid1", 1, 2, "-5", {kPositive}},
                       {"AdvStringGrid1", 2, 2, "0", {kPositive}},
                       {"AdvStringGrid1", 2, 2, "-0.5", {kPositive}},
                       {"AdvStringGrid1", 1, 2, "12.5", {}},
                       {"AdvStringGrid1", 2, 2, "0.25", {}},
                       {"AdvStringGrid1", 1, 2, "abc", {"Time 2, Catch: 'abc' is not a number."}},
                   },
                   "7");
}

TEST_F(CatchWindow, SizeOutOfRangeOnLeavingAndClickingWarn) {
  expectSizeField(w, dialogs,
                  {.field = "XNNum",
                   .table = "AdvStringGrid1",
                   .inRange = {"12", 12},
                   .outOfRange = {"201", "2", ""},
                   .largestRows = 200,
                   .cell = {1, 3},
                   .rangeMessage = kRange,
                   .clickMessage = kClick,
                   .last = {"200", 200}});
}

TEST_F(CatchWindow, ClickIntoTheTableClearsResultsAndPlots) {
  enter(QStringLiteral("7"), kPerch);
  run();
  ASSERT_FALSE(resultsAreZero());
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(CatchWindow, SavedFileHasTheLayoutAndReopensToTheSameResults) {
  type(w->FMTEdit, QStringLiteral("Crayfish, Mill Pond"));
  enter(QStringLiteral("5"), QStringLiteral("80\t4\r\n61.5\t4\r\n50\t4.25\r\n33\t3.5\r\n30\t4\r\n"));
  smallSample(true);
  confidence(0);
  run();
  const QStringList shownBefore = results();
  ASSERT_NE(w->PNNum->value(), 0);
  EXPECT_EQ(saveAndReopen(QStringLiteral("crayfish.in")),
            QByteArray("Crayfish, Mill Pond\r\n"
                       "5\t...Sample size\r\n"
                       "1\t...Small sample Confidence Limits: 1=yes, 2=no\r\n"
                       "1\t...Confidence limits: 1=90, 2=95, 3=99 %\r\n"
                       "80\t4\t...array of catch and effort\r\n"
                       "61.5\t4\r\n"
                       "50\t4.25\r\n"
                       "33\t3.5\r\n"
                       "30\t4\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Crayfish, Mill Pond"));
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("5"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 5);
  EXPECT_EQ(w->ITTT, 1);
  EXPECT_EQ(w->LCL, 1);
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_EQ(w->LeslieCLLabel->text(), QStringLiteral("90% Confidence Limits"));
  // Loaded catch and effort show 2 decimals.
  const QStringList expected{"80.00", "4.00", "61.50", "4.00", "50.00", "4.25", "33.00", "3.50", "30.00", "4.00"};
  QStringList cells;
  for (int r = 1; r <= 5; ++r) cells << w->AdvStringGrid1->cells(1, r) << w->AdvStringGrid1->cells(2, r);
  EXPECT_EQ(cells, expected);
  run();
  EXPECT_EQ(results(), shownBefore);
}

TEST_F(CatchWindow, LoadedValuesAsTheFileHoldsThem) {
  // The size read as a real; values shown with 2 decimals where that keeps them, else
  // as read (never rounded away), and used as they stand.
  const QString path = profile.folder(QStringLiteral("data")) + QStringLiteral("/odd.in");
  vs::testing::writeAll(path, "Odd values\n3.0\t...Sample size\n2\n2\n"
                              "10.004\t1.005\n8\t0.004\n6\t1\n");
  load(path);
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("3"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 3);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("10.004"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("1.005"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), QStringLiteral("0.004"));
  // 0.004 is used as it stands (8 / 0.004 = 2000 per unit effort): the catch per unit
  // effort rises, which the run reports, rather than refusing an effort of 0.
  run();
  EXPECT_EQ(messages(), errors({kNoDecline}));
}

TEST_F(CatchWindow, BadFilesAreRefusedWithTheirMessages) {
  const QString format = vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()));
  // A refused file changes nothing, the results neither.
  expectFilesRefused(w, dialogs, profile.folder(QStringLiteral("data")),
                     {
                         {"size_201", "Big\r\n201\r\n2\r\n2\r\n", kRange},
                         {"size_2", "Small\r\n2\r\n2\r\n2\r\n", kRange},
                         // A size with a fraction is no size, rounded or not.
                         {"size_2_point_4", "Small\r\n2.4\r\n2\r\n2\r\n",
                          QStringLiteral("Sample Size holds 2.4, which is not a whole number.")},
                         {"small_sample_code_3", "Code\r\n3\r\n3\r\n2\r\n", format},
                         {"confidence_code_0", "Code\r\n3\r\n2\r\n0\r\n", format},
                         {"letters_for_catch", "Letters\r\n3\r\n2\r\n2\r\nten\t1\r\n", format},
                     },
                     {.prepare =
                          [this] {
                            enter(QStringLiteral("7"), kPerch);
                            run();
                          },
                      .unchanged = true});
}

TEST_F(CatchWindow, SampleFileLoadsAndRunsAsTheHelpTopicShows) {
  const QString sample = vs::GetDataFolder() + QStringLiteral("Catch.in");
  ASSERT_TRUE(QFile::exists(sample));
  load(sample);
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XNNum->text(), QStringLiteral("10"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("142.00"));
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // R: Leslie q 0.0111945, N 1084.72 (SE 24.228, limits 1037.23 to 1132.20); Ricker K
  // 0.0123304, N 1001.82 (SE 17.979, limits 966.58 to 1037.06).
  expectShown(w->C3Num, 0.0111945144, 1e-9);
  expectShown(w->PNNum, 1084.717068, 1e-5);
  expectShown(w->SENNum, 24.22790744, 1e-6);
  expectShown(w->XLLNum, 1037.23037, 1e-5);
  expectShown(w->UCLNum, 1132.203767, 1e-5);
  expectShown(w->H2Num, 0.01233043554, 1e-9);
  expectShown(w->PN2Num, 1001.817713, 2e-3);
  expectShown(w->SEN2Num, 17.97941126, 1e-4);
  expectShown(w->XLL3Num, 966.5780672, 2e-3);
  expectShown(w->UCL3Num, 1037.057359, 2e-3);
  EXPECT_EQ(w->LeslieChart->points().size(), 10);
  resizeTo(w, WindowSize::Opened);
  screenshot(w, QStringLiteral("catch-sample"));
  const QString help =
      QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Catch_Effort.rtf")));
  for (const QString& number : results()) EXPECT_TRUE(help.contains(number)) << number.toStdString();
}

TEST_F(CatchWindow, ReportThatCannotBeWrittenShowsTheEngineError) {
  enter(QStringLiteral("7"), kPerch);
  expectRunNamesTheFailedEngine(w, dialogs, reportPath(), "REMOVAL.DLL");
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(CatchWindow, LayoutKeepsControlsAtTheirSizesAndPlotsSideBySide) {
  std::map<WindowSize, int> plotHeight;
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QStringLiteral("catch-") + QString::fromLatin1(sizeName(size)));
    expectNaturalLayout(w, sizeName(size));
    for (QWidget* chart : {static_cast<QWidget*>(w->LeslieChart), static_cast<QWidget*>(w->RickerChart)}) {
      EXPECT_TRUE(contentHolds(w, chart)) << sizeName(size);
      EXPECT_GE(chart->height(), chart->minimumSizeHint().height()) << sizeName(size);
    }
    EXPECT_EQ(w->LeslieChart->y(), w->RickerChart->y());
    EXPECT_LT(w->LeslieChart->geometry().right(), w->RickerChart->x());
    plotHeight[size] = w->LeslieChart->height();
  }
  EXPECT_GE(plotHeight[WindowSize::Maximised], plotHeight[WindowSize::Minimum]);
  // Height beyond what the content needs goes to the plots (the test screen is smaller
  // than the window's whole content, so maximised it may still scroll).
  w->resize(w->width(), w->frameContent()->sizeHint().height() + 300);
  QApplication::processEvents();
  EXPECT_GT(w->LeslieChart->height(), plotHeight[WindowSize::Minimum]);
  EXPECT_EQ(w->LeslieChart->height(), w->RickerChart->height());
}

TEST(CatchMenu, BothEntriesAreEnabledAndOpenAFreshWindow) {
  Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormCatch>("TFormCatch", vs::registerPopulationWindows,
                                      [](TFormCatch* w) {
                                        EXPECT_EQ(w->XNNum->text(), QStringLiteral("0"));
                                        EXPECT_EQ(w->ITTT, 2);
                                        clickOption(w->RadioGroup1->button(0));
                                      }),
            2);
}

}  // namespace
