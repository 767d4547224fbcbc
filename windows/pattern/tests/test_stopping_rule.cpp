// The stopping rule windows (Kuno, Green), driven as a user drives them.
//
// Expected values by hand and from R (tools/oracles/pattern_windows.R): for means 2, 4,
// 6, 8 with variances 3, 9, 20, 32, Kuno's A(1), A(2) are the m and m^2 coefficients of
// lm(s2 ~ m + I(m^2)), 1.15 and 0.375, and Green's b and A of lm(log10(s2) ~ log10(m)),
// 1.7214125 and 10^a = 0.8855456. With density 5 and standard error 1 (D = 0.2) Kuno's
// stop line A(1) / (D^2 - A(2) / n) is negative up to n = 9, then 460, 194.6, 131.4 ...
// 30.16 at n = 200; Green's (D^2 / A)^(1 / (b - 2)) n^((b - 1) / (b - 2)) falls from
// 67370.2 at n = 1 (11192.8 at 2, 1043.4 at 5, 173.4 at 10) to 1.0077 at n = 73 and is
// below 1 from n = 74.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <cmath>

#include "application.h"
#include "bad_file_case.h"
#include "engine_failure.h"
#include "form_stopping_rule.h"
#include "notice.h"
#include "size_field_case.h"
#include "typed_cell_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

using Messages = std::vector<std::pair<vp::MessageKind, QString>>;

const QString kRange = QStringLiteral("You must have between 3 and 200 samples");
const QString kPositive = QStringLiteral("Numbers must be positive.");
const QString kMean = QStringLiteral("Mean must be greater than 0.");
const QString kVariance = QStringLiteral("Variance must be greater than 0.");
const QString kContinue = QStringLiteral("Continue sampling!");
const QString kKunoClick = QStringLiteral("You must enter the sample size (3-200) before entering data.");
const QString kGreenClick = QStringLiteral("You must enter the Number of Samples (3-200) before entering data.");
const QString kKunoMeans = QStringLiteral("Kuno's quadratic needs at least 3 different values of Mean of Sample.");
const QString kGreenMeans = QStringLiteral("Taylor's power law needs at least 2 different values of Mean of Sample.");

// Means and variances as pasted rows.
const QString kSamples = QStringLiteral("2\t3\r\n4\t9\r\n6\t20\r\n8\t32\r\n");

// The window of either rule, with the steps both tests take.
template <class Window>
class StoppingRuleWindow : public WindowTest<Window> {
 protected:
  using WindowTest<Window>::w;
  // Four samples pasted, density 5, standard error 1.
  void fourSamples() {
    this->enterSize(w->NNum, "4");
    paste(w->AdvStringGrid1, 1, 1, kSamples);
    this->enter(w->DENNum, "5");
    this->enter(w->SENum, "1");
  }
  QString stop(int row) const { return w->AdvStringGrid2->cells(1, row); }
  // Rows from..to of the stop line all hold `text`.
  bool stopRowsAre(int from, int to, const QString& text) const {
    for (int r = from; r <= to; ++r)
      if (stop(r) != text) return false;
    return true;
  }
  bool resultsAreZero(int rows) const {
    return w->AANum->value() == 0 && w->BBNum->value() == 0 && stopRowsAre(1, rows, "0");
  }
};

class KunoWindow : public StoppingRuleWindow<TFormKuno> {};
class GreenWindow : public StoppingRuleWindow<TFormGreen> {};

TEST_F(KunoWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Stopping Rules - Kuno,  Version 7.4"));
  EXPECT_EQ(focusName(), QStringLiteral("FMTEdit"));
  EXPECT_EQ(w->NNum->text(), "0");
  EXPECT_EQ(w->DENNum->text(), "0");
  EXPECT_EQ(w->SENum->text(), "0");
  const QStringList headers{"Sample Number", "Mean of Sample", "Variance of Sample"};
  for (int c = 0; c < 3; ++c) EXPECT_EQ(w->AdvStringGrid1->cells(c, 0), headers[c]);
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 200);
  for (int r : {1, 200}) {
    EXPECT_EQ(w->AdvStringGrid1->cells(0, r), QString::number(r));
    EXPECT_EQ(w->AdvStringGrid1->cells(1, r), "0");
    EXPECT_EQ(w->AdvStringGrid1->cells(2, r), "0");
  }
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 0), "Sample Number");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), "Accumulated Counts\r(Stop Line from Eq. 9.34)");
  EXPECT_GE(w->AdvStringGrid2->rowHeight(0), 2 * w->AdvStringGrid2->fontMetrics().lineSpacing());
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 400);
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 400), "400");
  EXPECT_TRUE(resultsAreZero(400));
  EXPECT_EQ(w->HeadingLabel->text(), "Quadratic Equation");
  ASSERT_TRUE(w->EquationLabel);
  EXPECT_EQ(w->EquationLabel->text(), "(Eq. 9.32)");
  EXPECT_EQ(w->findChild<QLabel*>("LabelAA")->text(), "Slope ");
  EXPECT_EQ(w->findChild<QLabel*>("LabelBB")->text(), "Y-intercept");
  EXPECT_EQ(w->findChild<QLabel*>("DecisionLabel")->text(),
            "Decision Rule: stop sampling when the sample number has accumulated counts greater than that given "
            "in the table to the left.");
  EXPECT_EQ(w->AANum->text(), "0");
  EXPECT_TRUE(w->OpenBitBtn1 && w->SaveInputBitBtn1);
}

TEST_F(GreenWindow, ShowsWhatDiffersFromKuno) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Stopping Rules - Green,  Version 7.4"));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), "Accumulated Counts\r(Regression from Eq. 9.36)");
  EXPECT_EQ(w->HeadingLabel->text(), "Taylor's Power Law Regression");
  EXPECT_EQ(w->EquationLabel, nullptr);
  EXPECT_TRUE(resultsAreZero(400));
}

// The samples typed cell by cell.
TEST_F(KunoWindow, RunGivesTheQuadraticAndTheStopLine) {
  type(w->FMTEdit, "Scale insects on citrus");
  enterSize(w->NNum, "4");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 4);
  const char* typed[4][2] = {{"2", "3"}, {"4", "9"}, {"6", "20"}, {"8", "32"}};
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 2; ++c) typeCell(w->AdvStringGrid1, c, r, QString::fromLatin1(typed[r - 1][c - 1]));
  enter(w->DENNum, "5");
  enter(w->SENum, "1");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AANum->text(), "1.1500");
  EXPECT_EQ(w->BBNum->text(), "0.3750");
  EXPECT_TRUE(stopRowsAre(1, 9, kContinue));
  EXPECT_EQ(stop(10), "460");
  EXPECT_EQ(stop(11), "195");
  EXPECT_EQ(stop(12), "131");
  EXPECT_EQ(stop(200), "30");
  EXPECT_TRUE(stopRowsAre(201, 400, kContinue));  // rows the engine never fills
  EXPECT_TRUE(report().contains("KUNO'S STOPPING RULE FOR SEQUENTIAL ANALYSIS"));
  EXPECT_TRUE(report().contains("** Scale insects on citrus"));

  // Any change clears the coefficients and all 400 rows.
  enter(w->SENum, "0.5");
  EXPECT_TRUE(resultsAreZero(400));
}

TEST_F(GreenWindow, RunGivesTaylorsPowerLawAndTheStopLine) {
  type(w->FMTEdit, "Scale insects on citrus");
  fourSamples();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AANum->text(), "1.7214");
  EXPECT_EQ(w->BBNum->text(), "0.8855");
  EXPECT_EQ(stop(1), "67,370");
  EXPECT_EQ(stop(2), "11,193");
  EXPECT_EQ(stop(5), "1,043");
  EXPECT_EQ(stop(10), "173");
  EXPECT_EQ(stop(73), "1");
  EXPECT_TRUE(stopRowsAre(74, 400, kContinue));
  EXPECT_TRUE(report().contains("GREEN'S STOPPING RULE FOR SEQUENTIAL ANALYSIS"));

  // A change of the sample count clears rows 1 to 200 only.
  enterSize(w->NNum, "3");
  EXPECT_EQ(w->AANum->value(), 0);
  EXPECT_TRUE(stopRowsAre(1, 200, "0"));
  EXPECT_TRUE(stopRowsAre(201, 400, kContinue));
}

// The count typed and left, samples in rows 1 to 4 and the case's own rows pasted over
// them from row 1 (taken without checks), the density and the standard error typed and
// left, then the title typed: at the run the case's message and the field that takes the
// focus (nullptr: none of the three).
Refusal checked(const char* name, const char* n, const char* rows, const char* density, const char* error,
                const QString& message, const char* focus) {
  std::vector<Edit> edits{typed("NNum", n), pasted("AdvStringGrid1", 1, 1, kSamples)};
  if (*rows) edits.push_back(pasted("AdvStringGrid1", 1, 1, rows));
  edits.insert(edits.end(), {typed("DENNum", density), typed("SENum", error), keyed("FMTEdit", "title")});
  // The size field's own message on leaving it is not the case's.
  return Refusal{name, {}, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

// Kuno reads the samples first (a cell that is not a number ends the run), then checks
// the count, the density and the standard error.
const Refusal kKunoChecks[] = {
    checked("too_few_samples", "2", "2\t3\r\n4\t9\r\n", "5", "1", kRange, "NNum"),
    checked("too_many_samples", "201", "", "5", "1", kRange, "NNum"),
    checked("no_count", "", "", "5", "1", kRange, "NNum"),
    checked("beyond_32_bits", "4294967299", "", "5", "1",
            QStringLiteral("Number of Samples holds 4294967299, more than the largest whole number the program takes "
                           "(2147483647)."),
            "NNum"),
    checked("density_zero", "4", "", "0", "1", kMean, "DENNum"),
    checked("density_negative", "4", "", "-2", "1", kMean, "DENNum"),
    checked("density_zero_at_32_bits", "4", "", "0.0000000000000000000000000000000000000000000001", "1", kMean,
            "DENNum"),
    checked("error_zero", "4", "", "5", "0", kVariance, "SENum"),
    checked("count_before_density", "2", "", "0", "0", kRange, "NNum"),
    checked("density_before_error", "4", "", "0", "0", kMean, "DENNum"),
    // No check of the samples' signs at the run: zeros pasted are taken.
    checked("empty_variance_is_not_a_number", "4", "2\t3\r\n4\t\r\n", "5", "1",
            "Sample Number 2, Variance of Sample is empty; it needs a number.", nullptr),
    checked("text_before_the_count_check", "2", "2\tmany\r\n", "5", "1", "Sample Number 1, Variance of Sample: "
                                                                         "'many' is not a number.",
            nullptr),
    // Above 200 no cell is read.
    checked("text_with_too_many_samples", "250", "2\tmany\r\n", "5", "1", kRange, "NNum"),
    // The quadratic's three coefficients need three different means (two gave an
    // infinite or undefined A(1) and A(2)).
    checked("all_means_equal", "3", "5\t3\r\n5\t9\r\n5\t20\r\n", "5", "1", kKunoMeans, "AdvStringGrid1"),
    checked("two_different_means", "4", "2\t3\r\n2\t9\r\n6\t20\r\n6\t32\r\n", "5", "1", kKunoMeans, "AdvStringGrid1"),
    checked("error_before_means", "3", "5\t3\r\n5\t9\r\n5\t20\r\n", "5", "0", kVariance, "SENum"),
};

const Refusal kGreenChecks[] = {
    // The samples first, to min(N, 200): blanks become "0", and a value not above 0
    // stops the run before the count is checked.
    checked("zero_mean_before_the_count", "2", "2\t3\r\n0\t9\r\n", "5", "1", kPositive, nullptr),
    checked("negative_variance", "4", "2\t3\r\n4\t9\r\n6\t-20\r\n", "5", "1", kPositive, nullptr),
    checked("empty_variance_becomes_zero", "4", "2\t3\r\n4\t\r\n", "5", "1", kPositive, nullptr),
    checked("too_many_samples_with_a_zero", "250", "2\t3\r\n0\t9\r\n", "5", "1", kPositive, nullptr),
    checked("too_few_samples", "2", "2\t3\r\n4\t9\r\n", "5", "1", kRange, "NNum"),
    checked("no_count", "", "", "5", "1", kRange, "NNum"),
    checked("density_zero", "4", "", "0", "1", kMean, "DENNum"),
    checked("error_negative", "4", "", "5", "-1", kVariance, "SENum"),
    checked("text_cell", "4", "2\tmany\r\n", "5", "1", "Sample Number 1, Variance of Sample: 'many' is not a number.",
            nullptr),
    // One mean repeated has no slope of log variance on log mean.
    checked("all_means_equal", "4", "5\t3\r\n5\t9\r\n5\t20\r\n5\t32\r\n", "5", "1", kGreenMeans, "AdvStringGrid1"),
};

// The case, then no field of the three holds the focus where the case names none, and
// the results stay at 0.
template <class Fixture>
class StoppingRuleChecks : public Fixture, public ::testing::WithParamInterface<Refusal> {
 protected:
  void check() {
    const Refusal& c = this->GetParam();
    this->expectRefused(c);
    if (!c.focus) {
      for (const char* field : {"NNum", "DENNum", "SENum"}) EXPECT_NE(this->focusName(), QString::fromLatin1(field));
    }
    EXPECT_EQ(this->w->AANum->value(), 0);
  }
};

class KunoChecks : public StoppingRuleChecks<KunoWindow> {};
TEST_P(KunoChecks, NameTheFirstFaultAndDoNotRun) { check(); }
INSTANTIATE_TEST_SUITE_P(Cases, KunoChecks, ::testing::ValuesIn(kKunoChecks), refusalName);

class GreenChecks : public StoppingRuleChecks<GreenWindow> {};
TEST_P(GreenChecks, NameTheFirstFaultAndDoNotRun) { check(); }
INSTANTIATE_TEST_SUITE_P(Cases, GreenChecks, ::testing::ValuesIn(kGreenChecks), refusalName);

// Two different means are enough for Green; with a slope of exactly 2 (variances the
// squares of the means) the stop line divides by b - 2 = 0: no row shows a number, and the
// note says why.
TEST_F(GreenWindow, SlopeOfTwoLeavesTheStopLineBlankWithItsReason) {
  enterSize(w->NNum, "3");
  paste(w->AdvStringGrid1, 1, 1, QStringLiteral("1\t1\r\n1\t1\r\n2\t4\r\n"));
  enter(w->DENNum, "5");
  enter(w->SENum, "1");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AANum->text(), "2.0000");
  EXPECT_TRUE(stopRowsAre(1, 400, QString()));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("With a slope of 2, Green's stop line is not defined (it divides by b - 2)."));
  // A change clears the note.
  enter(w->SENum, "2");
  EXPECT_TRUE(w->ResultNoteLabel->reasons().isEmpty());
}

TEST_F(GreenWindow, EmptyCellsOfTheSamplesBecomeZeroOnARun) {
  fourSamples();
  w->AdvStringGrid1->setCells(2, 2, "");
  w->AdvStringGrid1->setCells(1, 50, "");  // beyond the samples: left as it is
  run();
  EXPECT_EQ(texts(), QStringList{kPositive});
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 50), "");
}

TEST_F(GreenWindow, TwoHundredSamplesRunAndMoreAreRefused) {
  // Variances m^1.5: b = 1.5, A = 1, and the stop line (0.2^2)^(1 / -0.5) / n = 625 / n.
  enterSize(w->NNum, "200");
  QString rows;
  for (int i = 1; i <= 200; ++i) {
    const double m = i % 9 + 1;
    rows += QStringLiteral("%1\t%2\r\n").arg(m).arg(std::pow(m, 1.5), 0, 'g', 9);
  }
  paste(w->AdvStringGrid1, 1, 1, rows);
  enter(w->DENNum, "5");
  enter(w->SENum, "1");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AANum->text(), "1.5000");
  EXPECT_EQ(w->BBNum->text(), "1.0000");
  EXPECT_EQ(stop(1), "625");
  EXPECT_EQ(stop(5), "125");
  EXPECT_EQ(stop(200), "3");
  EXPECT_TRUE(stopRowsAre(201, 400, kContinue));
  enterSize(w->NNum, "201");
  dialogs.asked.clear();
  run();
  EXPECT_EQ(texts(), QStringList{kRange});
}

TEST_F(KunoWindow, TypedValuesMustBePositiveNumbers) {
  fourSamples();
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 2, 3, "0", {kPositive}},
                       {"AdvStringGrid1", 2, 3, "-1.5", {kPositive}},
                       {"AdvStringGrid1", 2, 3, "abc", {"Sample Number 3, Variance of Sample: 'abc' is not a number."}},
                       {"AdvStringGrid1", 2, 3, "0.25", {}},
                       {"AdvStringGrid1", 2, 3, "12", {}},
                   });
}

TEST_F(KunoWindow, SizeOutOfRangeOnLeavingAndClickingWarn) {
  expectSizeField(w, dialogs,
                  {.field = "NNum",
                   .table = "AdvStringGrid1",
                   .outOfRange = {"2", "201", ""},
                   .largestRows = 200,
                   .cell = {1, 2},
                   .rangeMessage = kRange,
                   .clickMessage = kKunoClick,
                   .last = {"3", 3}});
}

TEST_F(GreenWindow, ClickBeforeTheSizeAsksWithItsOwnWordsAndClearsTheResults) {
  fourSamples();
  run();
  ASSERT_EQ(w->AANum->text(), "1.7214");
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(resultsAreZero(200));
  enterSize(w->NNum, "0");
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 2, 2);
  EXPECT_EQ(texts(), QStringList{kGreenClick});
}

TEST_F(KunoWindow, SavedFileHasTheLayoutAndReopensToTheSameResults) {
  type(w->FMTEdit, "Scale insects on citrus");
  fourSamples();
  enter(w->DENNum, "5.25");
  run();
  const QString stop10 = stop(10);
  EXPECT_EQ(saveAndReopen("kuno.in"), QByteArray("Scale insects on citrus\r\n"
                                                   "4\t...Number of samples\r\n"
                                                   "5.250\t...Estimate of mean density (guess)\r\n"
                                                   "1.000\t...Desired standard error of mean density\r\n"
                                                   "1\t2\t3\t...Sample Number, Mean, Variance\r\n"
                                                   "2\t4\t9\r\n"
                                                   "3\t6\t20\r\n"
                                                   "4\t8\t32\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Scale insects on citrus");
  EXPECT_EQ(w->NNum->text(), "4");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 4);
  EXPECT_EQ(w->DENNum->text(), "5.250");
  // Means with 3 decimals, variances with 4.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "2.000");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 4), "32.0000");
  run();
  EXPECT_EQ(stop(10), stop10);
  EXPECT_EQ(w->AANum->text(), "1.1500");
}

TEST_F(GreenWindow, SavedFileReopensAndABadFileChangesNothing) {
  fourSamples();
  saveAndReopen("green.in");
  run();
  EXPECT_EQ(w->AANum->text(), "1.7214");

  // The window keeps its inputs and its results.
  const QString format = vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()));
  expectFilesRefused(w, dialogs, profile.folder("data"),
                     {
                         {"count_above_200", "Many\r\n250\r\n5\r\n1\r\n", kRange},
                         {"text_in_a_row", "Text\r\n3\r\n5\r\n1\r\n1\t2\t3\r\n2\tfour\t9\r\n", format},
                     },
                     {.unchanged = true});
  EXPECT_EQ(w->AANum->text(), "1.7214");
}

// The sample files, as the help topics' worked examples show them.
TEST_F(KunoWindow, SampleFileRunsAsTheHelpTopicShows) {
  load(sample("Kuno.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Sequential_Stopping_Rule_Kuno.rtf"));
  for (const QString& shown : {w->AANum->text(), w->BBNum->text(), stop(10), stop(20), stop(50)})
    EXPECT_TRUE(help.contains(shown)) << shown.toStdString();
  expectSavedAsRead(sample("Kuno.in"));
}

TEST_F(GreenWindow, SampleFileRunsAsTheHelpTopicShows) {
  load(sample("Green.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  const QString help =
      QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Sequential_Stopping_Rule_Green.rtf"));
  for (const QString& shown : {w->AANum->text(), w->BBNum->text(), stop(1), stop(10), stop(20)})
    EXPECT_TRUE(help.contains(shown)) << shown.toStdString();
  expectSavedAsRead(sample("Green.in"));
}

TEST_F(KunoWindow, ReportThatCannotBeWrittenNamesTheEngine) {
  fourSamples();
  expectRunNamesTheFailedEngine(w, dialogs, reportPath(), "STOPVAR.DLL");
  EXPECT_EQ(w->AANum->value(), 0);
}

TEST(StoppingRuleMenus, BothEntriesOfEachOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormKuno>("TFormKuno", vs::registerPatternWindows,
                                     [](TFormKuno* w) {
                                       EXPECT_EQ(w->rule().libraryFile, std::string("STOPVAR.DLL"));
                                       EXPECT_EQ(w->NNum->text(), "0");
                                       type(w->NNum, "7");
                                     }),
            2);
  EXPECT_EQ(openFromMenus<TFormGreen>("TFormGreen", vs::registerPatternWindows,
                                      [](TFormGreen* w) {
                                        EXPECT_EQ(w->libraryFile(), "STOPBAND.DLL");
                                        EXPECT_EQ(w->NNum->text(), "0");
                                      }),
            2);
}

}  // namespace
