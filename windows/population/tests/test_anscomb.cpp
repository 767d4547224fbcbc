// The Anscombe goodness-of-fit window, driven as a user drives it. The worked example
// (R, from Anscombe's formulas): N = 30, mean 1.9666667, variance 5.136782, k 1.123:
// U = -0.2740324372, SE 1.6804515, U / SE 0.1630707207; with 10, 6, 5, 3, 2, 2, 0, 1, 0,
// 1 quadrats holding 0..9 organisms (S1 59, S2 265, S3 1577): T = -6.03371728,
// SE 14.55434982, T / SE 0.4145645361.
// Reference values: tools/oracles/quadrat_engines.R.
#include <gtest/gtest.h>

#include <tuple>

#include "form_anscomb.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// Each text is compared whole, so a change of wording in the window must be made here too. The
// cases in kRefused list them in the order of the fields: size, mean, variance, k.
const QString kN = QStringLiteral("Sample size must be between 2 and 500.");
const QString kMean = QStringLiteral("The mean must be greater than 0.");
const QString kVariance = QStringLiteral("The variance must be greater than 0.");
const QString kK = QStringLiteral("The negative binomial k exponent must be greater than 0.");
// The index is the class: 10 quadrats hold 0 organisms, 6 hold 1, and so on. The counts add up to
// 30, the default sample size, and give the default mean and variance: 59 / 30 = 1.9666667 and
// (265 - 59 * 59 / 30) / 29 = 5.136782. Change one and the others must follow, or the T-test
// refuses the total.
const QStringList kFrequencies = {"10", "6", "5", "3", "2", "2", "0", "1", "0", "1"};

// Drives the form through its own widgets: the helpers type the sample, fill the table and pick
// the test, and the readers return the displayed texts as lists, so that one comparison covers a
// whole group of fields.
class AnscombWindow : public WindowFixture<TFormAnscomb> {
 protected:
  void enterSample(const QString& n = "30", const QString& mean = "1.9666667", const QString& variance = "5.136782",
                   const QString& k = "1.123") {
    type(w->XNNum, n);
    type(w->XNum, mean);
    type(w->SSNum, variance);
    type(w->XKNum, k);
  }
  void enterFrequencies() {
    // Row 0 is the heading, so row r holds class r - 1; column 1 holds the quadrats.
    for (int r = 1; r <= kFrequencies.size(); ++r) typeCell(w->AdvStringGrid1, 1, r, kFrequencies[r - 1]);
  }
  // The button index counts from 0: 0 is the U-test, 1 the T-test. ITEST and the input file count
  // from 1.
  void chooseTest(int item) { clickOption(w->RadioGroup1->button(item)); }
  // Statistic, standard error and their ratio, as text with 3, 4 and 1 decimals.
  QStringList results() const { return {w->TestNum->text(), w->SENum->text(), w->ANum->text()}; }
  QStringList labels() const {
    return {w->TestLabel->text(), w->LabelEqStat->text(), w->SELabel->text(), w->LabelEqSE->text(), w->ALabel->text()};
  }
  QStringList quadrats(int rows) const {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << w->AdvStringGrid1->cells(1, r);
    return out;
  }
  // Same order as labels() returns them, as the lists are compared element by element.
  const QStringList kTLabels = {"T-statistic", "(Eq. 4.18)", "Standard Error of T", "(Eq. 4.19)", "T is"};
  const QStringList kULabels = {"U-statistic", "(Eq. 4.16)", "Standard Error of U", "(Eq. 4.17)", "U is"};
};

TEST_F(AnscombWindow, ShowsTheTTestWithItsTable) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Goodness-of-fit to a Negative Binomial Distribution,  Version 7.4"));
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral(" Type of Test "));
  EXPECT_EQ(w->RadioGroup1->itemText(0), QStringLiteral("U-test"));
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  // Button 1 is the T-test, which ITEST holds as 2.
  EXPECT_EQ(w->ITEST, 2);
  EXPECT_TRUE(w->AdvStringGrid1->isVisible());
  // One row for each class from 0 to 500, so class 500 is in row 501.
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 501);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Number of Individuals in Quadrat"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Number of Quadrats"));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 1), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 501), QStringLiteral("500"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 501), QStringLiteral("0"));
  EXPECT_EQ(labels(), kTLabels);
  // These zeros are the state without results; other tests compare with them to show that nothing
  // ran or that old results were cleared.
  EXPECT_EQ(results(), (QStringList{"0.000", "0.0000", "0.0"}));
}

TEST_F(AnscombWindow, WorkedExampleByBothTests) {
  enterSample();
  enterFrequencies();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // The ratio is shown without the sign of T: 6.03371728 / 14.55434982 = 0.41456, shown as 0.4.
  EXPECT_EQ(results(), (QStringList{"-6.034", "14.5543", "0.4"}));
  // The value is padded on the left to 10 characters: four blanks, then the six of -6.034.
  EXPECT_TRUE(report().contains(QStringLiteral("    T-Statistic =") + QStringLiteral("-6.034").rightJustified(10) +
                                QStringLiteral("   (Eq. 4.18)\r\n")));

  chooseTest(0);
  // Choosing the other test clears the results before any run, so a T value never stands under the
  // U labels.
  EXPECT_EQ(results(), (QStringList{"0.000", "0.0000", "0.0"}));
  EXPECT_EQ(labels(), kULabels);
  EXPECT_FALSE(w->AdvStringGrid1->isVisible());
  run();
  EXPECT_EQ(results(), (QStringList{"-0.274", "1.6805", "0.2"}));
  EXPECT_TRUE(report().contains(QStringLiteral("    U is   0.2 times its Standard Error.\r\n")));

  // Back to the T-test: the table kept what it held.
  chooseTest(1);
  EXPECT_TRUE(w->AdvStringGrid1->isVisible());
  EXPECT_EQ(labels(), kTLabels);
  EXPECT_EQ(quadrats(10), kFrequencies);
  run();
  EXPECT_EQ(results(), (QStringList{"-6.034", "14.5543", "0.4"}));
}

TEST_F(AnscombWindow, TheUTestNeitherReadsNorSavesTheTable) {
  enterSample();
  enterFrequencies();
  // Row 20 is class 19, the number the message at the end of this test names.
  w->AdvStringGrid1->setCells(1, 20, "abc");  // would stop a T-test
  chooseTest(0);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(results(), (QStringList{"-0.274", "1.6805", "0.2"}));
  type(w->FMTEdit, "U only");
  // The file ends after k: under the U-test no class lines follow. The mean and variance keep
  // their typed digits, while k is written with 4 decimals.
  EXPECT_EQ(saved("u.in"), QByteArray("U only\r\n"
                                      "1\t... Type of test: 1=U-test,  2=T-test of Anscombe\r\n"
                                      "30\t...Sample Size\r\n"
                                      "1.9666667\t...Observed mean\r\n"
                                      "5.136782\t...Observed Variance\r\n"
                                      "1.1230\t...Observed negative binomial k exponent\r\n"));
  chooseTest(1);
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Number of Individuals in Quadrat 19, Number of Quadrats: 'abc' is "
                                                "not a number."});
}

// The sample's size, mean, variance and k typed (not left), then the title.
Refusal refused(const char* name, const char* n, const char* mean, const char* variance, const char* k,
                const QStringList& expected, const char* focus) {
  // The title is keyed last, and no case expects the focus there: the expected field is always one
  // that failed its check.
  return {
      name,
      {},
      nullptr,
      {keyed("XNNum", n), keyed("XNum", mean), keyed("SSNum", variance), keyed("XKNum", k), keyed("FMTEdit", "title")},
      expected,
      focus};
}

// Sizes 1 and 501 lie just outside the limits. Zero, negative and empty entries get the same
// message, so an empty field is reported by its range check.
const Refusal kRefused[] = {
    refused("n_one", "1", "2", "5", "1", {kN}, "XNNum"),
    refused("n_501", "501", "2", "5", "1", {kN}, "XNNum"),
    refused("mean_zero", "30", "0", "5", "1", {kMean}, "XNum"),
    refused("variance_negative", "30", "2", "-5", "1", {kVariance}, "SSNum"),
    refused("k_empty", "30", "2", "5", "", {kK}, "XKNum"),
    // Every check runs: several boxes, the focus on the last field that failed.
    refused("mean_and_k", "30", "0", "5", "-1", {kMean, kK}, "XKNum"),
    refused("n_and_variance", "0", "2", "0", "1", {kN, kVariance}, "SSNum"),
    refused("all_four", "", "", "", "", {kN, kMean, kVariance, kK}, "XKNum"),
};

// A class of its own, because GetParam() is valid only in parameterized tests; the plain TEST_F
// cases stay on AnscombWindow.
class AnscombRefused : public AnscombWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AnscombRefused, ShowsEveryFailedCheckAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_EQ(results(), (QStringList{"0.000", "0.0000", "0.0"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, AnscombRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(AnscombWindow, SampleSizesAtTheEdgesPassAndNegativeQuadratsAreRefused) {
  // Each size with a table of as many quadrats: 1 and 1, and 300 and 200, holding 0 and 1.
  for (const auto& [n, empty, one] : {std::tuple{"2", "1", "1"}, std::tuple{"500", "300", "200"}}) {
    enterSample(n);
    // The two counts must add up to n, or the T-test refuses the run: 1 + 1 = 2 and 300 + 200 =
    // 500. The second pass overwrites the same two rows.
    typeCell(w->AdvStringGrid1, 1, 1, empty);
    typeCell(w->AdvStringGrid1, 1, 2, one);
    run();
    EXPECT_TRUE(messages().empty()) << n << " " << dialogs.messageTexts().join("|").toStdString();
    // An empty message list alone would not show that the run calculated anything.
    EXPECT_NE(w->SENum->text(), "0.0000") << n;
  }
  w->AdvStringGrid1->setCells(1, 4, "-3");
  run();
  // The table now totals 497 against a size of 500, yet only the negative count is reported, not
  // the differing total.
  EXPECT_EQ(messages(), errors({QStringLiteral("The number of quadrats cannot be negative.")}));
  EXPECT_EQ(focusName(), QStringLiteral("AdvStringGrid1"));
  // Column first, then row: row 4 is class 3.
  EXPECT_EQ(w->AdvStringGrid1->currentCell(), QPoint(1, 4));
  // Under the U-test the table is not read.
  chooseTest(0);
  // Drops the refusal above, so that the next check sees only messages of the U-test run.
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(messages().empty());
}

TEST_F(AnscombWindow, TTestFileWritesTheClassesToTheLastWithQuadratsAndReadsThemBack) {
  type(w->FMTEdit, "Aphids");
  enterSample();
  enterFrequencies();
  run();
  const QStringList before = results();
  // Class 9 is the last with quadrats, so writing stops there; the zeros of classes 6 and 8 before
  // it are kept.
  EXPECT_EQ(saveAndReopen("t.in"), QByteArray("Aphids\r\n"
                                              "2\t... Type of test: 1=U-test,  2=T-test of Anscombe\r\n"
                                              "30\t...Sample Size\r\n"
                                              "1.9666667\t...Observed mean\r\n"
                                              "5.136782\t...Observed Variance\r\n"
                                              "1.1230\t...Observed negative binomial k exponent\r\n"
                                              "0\t10\t...array of observed frequency in quadrats\r\n"
                                              "1\t6\t   No. of individuals in quadrat,  No. of quadrats)\r\n"
                                              "2\t5\r\n3\t3\r\n4\t2\r\n5\t2\r\n6\t0\r\n7\t1\r\n8\t0\r\n9\t1\r\n"));
  // Classes 10 and 11 are not in the file and read back as 0.
  EXPECT_EQ(quadrats(12), (kFrequencies + QStringList{"0", "0"}));
  EXPECT_EQ(w->XNum->text(), "1.9666667");
  run();
  // The file keeps the mean and the variance as typed, more decimals than their fields
  // show: the run gives the same results.
  EXPECT_EQ(results(), before);
}

TEST_F(AnscombWindow, TableUpToClass500SavesAndReloadsInFullAndRowsOneAndTwoAlways) {
  enterSample();
  // One quadrat in the last row forces all 501 classes into the file, though nearly all are 0.
  w->AdvStringGrid1->setCells(1, 501, "1");
  w->AdvStringGrid1->setCells(1, 250, "2.5");
  const QByteArray text = saveAndReopen("full.in");
  // Six lines come before the table: title, type of test, size, mean, variance and k.
  EXPECT_EQ(text.count("\r\n"), 6 + 501);
  EXPECT_TRUE(text.endsWith("499\t0\r\n500\t1\r\n"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 501), "1");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 250), "2.5");

  // No quadrats at all: classes 0 and 1 are still written.
  for (int r = 1; r <= 501; ++r) w->AdvStringGrid1->setCells(1, r, "0");
  EXPECT_TRUE(saved("full.in").endsWith(
      "...Observed negative binomial k exponent\r\n0\t0\t...array of observed frequency in quadrats\r\n"
      "1\t0\t   No. of individuals in quadrat,  No. of quadrats)\r\n"));
}

TEST_F(AnscombWindow, ReaderSetsTheTestZeroesTheTableUnderTheTTestAndClearsTheResults) {
  enterSample();
  enterFrequencies();
  run();
  EXPECT_NE(w->SENum->text(), "0.0000");
  // With 9 in every row, a 0 after loading can only come from the reader.
  for (int r = 1; r <= 501; ++r) w->AdvStringGrid1->setCells(1, r, "9");
  // A T-test file of three classes: the rest of the table reads 0.
  load(dataFile("short.in", "Short\r\n2\r\n40\r\n1.5\r\n2.25\r\n3\r\n0\t20\r\n1\t12\r\n2\t8\r\n"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(quadrats(4), (QStringList{"20", "12", "8", "0"}));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 501), "0");
  EXPECT_EQ(w->XNNum->text(), "40");
  EXPECT_EQ(w->SSNum->text(), "2.25000");
  EXPECT_EQ(results(), (QStringList{"0.000", "0.0000", "0.0"}));

  // A U-test file chooses the U-test (labels, hidden table) and leaves the table alone.
  w->AdvStringGrid1->setCells(1, 3, "5");
  // Row 3 was 8 after the T-test file and is now 5, so the check below shows the table neither
  // reloaded nor zeroed.
  load(dataFile("u.in", "U\r\n1\r\n40.0\r\n1.5\r\n2.25\r\n3\r\n"));
  EXPECT_EQ(w->ITEST, 1);
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_FALSE(w->AdvStringGrid1->isVisible());
  EXPECT_EQ(labels(), kULabels);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "5");

  load(dataFile("bad.in", "Bad\r\n3\r\n40\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("The type of test must be 1 (U-test) or 2 (T-test of Anscombe).")});
  // The refused type 3 leaves the test at 1, as the file before it set it.
  EXPECT_EQ(w->ITEST, 1);
}

// The T-test divides the moments of the table by the Number of Quadrats Counted: a number
// that is not the table's total is refused, naming both, and nothing runs.
TEST_F(AnscombWindow, TheNumberOfQuadratsMustBeTheTablesTotal) {
  struct Case {
    const char* n;
    const char* changedCell;  // the first class, 18 in the sample file
    const char* total;
  };
  // All three sizes lie within 2 to 500, so the range check stays silent. In the second case the
  // total is 60 - 18 + 18.5 = 60.5, and the message shows the fraction.
  for (const Case& c : {Case{"500", "18", "60"}, Case{"60", "18.5", "60.5"}, Case{"59", "18", "60"}}) {
    SCOPED_TRACE(c.n);
    // Loading again in each pass undoes the changed cell and size of the pass before.
    load(sample("Anscombe.in"));
    typeCell(w->AdvStringGrid1, 1, 1, c.changedCell);
    enter(w->XNNum, c.n);
    dialogs.asked.clear();
    run();
    EXPECT_EQ(messages(), errors({QStringLiteral("The Number of Quadrats Counted is %1, but the frequency table holds %2 "
                                                 "quadrats: the two must be the same.")
                                      .arg(c.n, c.total)}));
    EXPECT_EQ(focusName(), QStringLiteral("XNNum"));
    EXPECT_EQ(results(), (QStringList{"0.000", "0.0000", "0.0"}));
  }
  // Under the U-test the table is not read: any number runs.
  chooseTest(0);
  // The last pass leaves a size of 59 against a table of 60, which the U-test accepts.
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_NE(w->SENum->text(), "0.0000");
}

TEST_F(AnscombWindow, SampleFileLoadsAndRuns) {
  // Anscombe.in: 60 quadrats, 18, 12, 9, 7, 5, 3, 2, 2, 1, 0, 1 holding 0..10 larvae,
  // mean 2.1667, variance 5.39548, k 1.4539 (moments): T = -6.167102415, SE 8.805383929,
  // T / SE 0.700378594 (R).
  load(sample("Anscombe.in"));
  // Checked once after loading and again after the run, so a failure shows which of the two raised
  // the message.
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(results(), (QStringList{"-6.167", "8.8054", "0.7"}));
}

}  // namespace
