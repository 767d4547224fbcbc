// The theoretical negative binomial window, driven as a user drives it. Independent
// values from R: mean 3.2, k 1.5, 12 classes of 100 quadrats:
// 100 * dnbinom(0:10, size = 1.5, mu = 3.2) = 18.02976647, 18.41337853, 15.67096045,
// 12.44785511, 9.534527317, 7.140752373, 5.266937921, 3.842143164, 2.779422714,
// 1.99750474, 1.428003389, and the last class the tail, 100 P(X > 10) = 3.448747823.
// Reference values: tools/oracles/quadrat_engines.R.
// By hand: mean 1, k 1 gives 1/2, 1/4, 1/8 and the tail 1/8 of the sample.
#include <gtest/gtest.h>

#include <numeric>

#include "form_negfit.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// Compared word for word with what the window shows. kClasses serves twice: for a refused run and
// for a file whose class count is out of range.
const QString kN = QStringLiteral("Sample size must be at least 1.");
const QString kK = QStringLiteral("You must enter a positive value for k.");
const QString kMean = QStringLiteral("You must enter a positive value for the mean.");
const QString kClasses = QStringLiteral("Number of classes must be between 2 and 1400.");

class NegFitWindow : public WindowFixture<TFormNegFit> {
 protected:
  // The number of classes is entered, not just typed, because leaving that field is what sizes the
  // table; the other three need only their text.
  void enterAll(const QString& mean, const QString& k, const QString& classes, const QString& n) {
    type(w->XBARNum, mean);
    type(w->KNum, k);
    enter(w->NCLNum, classes);
    type(w->NNum, n);
  }
  // Returns the cell text as shown, so a comparison also checks the decimals and separators. Row 0
  // is the heading, so class x stands in row x + 1.
  QStringList frequencies(int rows) const {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << w->AdvStringGrid1->cells(1, r);
    return out;
  }
  // The shown frequency as a number (the number form has thousands separators).
  double frequency(int row) const { return w->AdvStringGrid1->cells(1, row).remove(',').toDouble(); }
};

TEST_F(NegFitWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Calculating a Theoretical Negative Binomial Distribution,  Version 7.4"));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Number of Organisms in Quadrat"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Theoretical Frequency - Negative Binomial (Eq. 4.9)"));
  // 1400 is also the largest number of classes a run accepts. Classes count from 0, so the last
  // row is class 1399.
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 1400);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 1), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 1400), QStringLiteral("1399"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1400), QStringLiteral("0"));
  EXPECT_FALSE(w->AdvStringGrid1->editable());
  for (auto* f : {w->XBARNum, w->KNum, w->NCLNum, w->NNum}) EXPECT_EQ(f->text(), "0");
}

// With 12 classes, rows 1 to 11 hold the counts 0 to 10 and row 12 holds everything above 10, so
// the column adds up to the whole sample of 100.
TEST_F(NegFitWindow, ExpectedFrequenciesMatchDnbinomAndTheLastClassTakesTheTail) {
  enterAll("3.2", "1.5", "12", "100");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 12);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  const double expected[] = {18.02976647, 18.41337853, 15.67096045, 12.44785511, 9.534527317, 7.140752373,
                             5.266937921, 3.842143164, 2.779422714, 1.99750474,  1.428003389, 3.448747823};
  for (int r = 1; r <= 12; ++r) {
    EXPECT_NEAR(frequency(r), expected[r - 1], 2e-5) << r;
    const QString text = w->AdvStringGrid1->cells(1, r);
    // Counts the characters after the decimal point: "18.02977" has 8 characters with the point at
    // index 2, and 8 - 2 - 1 = 5.
    EXPECT_EQ(text.size() - text.indexOf('.') - 1, 5) << text.toStdString();
  }
  EXPECT_TRUE(report().contains(QStringLiteral("  Theoretical Frequency based on Sample Size of    100\r\n")));
}

TEST_F(NegFitWindow, ProportionsSumToOneAndLargeSamplesShowThousandsSeparators) {
  // A sample size of 1 turns the frequencies into proportions, and the report heading changes with
  // it. Forty roundings of at most 0.000005 can move the sum by 0.0002.
  enterAll("3.2", "1.5", "40", "1");
  run();
  double sum = 0;
  for (int r = 1; r <= 40; ++r) sum += frequency(r);
  EXPECT_LE(sum, 1.0 + 40 * 0.5e-5);  // each shown value rounded to 5 decimals
  EXPECT_NEAR(sum, 1.0, 40 * 0.5e-5);
  EXPECT_TRUE(report().contains(QStringLiteral("  Theoretical Frequency based on Proportions\r\n")));

  // With mean 1 and k 1 each class is half the one before, and the last takes the rest: the fourth
  // class alone would be 62,500, but with its tail it is 125,000.
  enterAll("1", "1", "4", "1000000");
  run();
  EXPECT_EQ(frequencies(4), (QStringList{"500,000.00000", "250,000.00000", "125,000.00000", "125,000.00000"}));
}

TEST_F(NegFitWindow, LeavingTheNumberOfClassesSizesTheTableWithoutAMessage) {
  struct Case {
    const char* classes;
    int rows;
  };
  // A count outside 2 to 1400, or a blank, gives the full 1400 rows. 1500 follows 10 and 1 follows
  // 2, so a table that merely kept its size would fail.
  const Case cases[] = {{"10", 10}, {"1500", 1400}, {"2", 2}, {"1", 1400}, {"", 1400}, {"1400", 1400}, {"7", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classes);
    enter(w->NCLNum, c.classes);
    EXPECT_EQ(w->AdvStringGrid1->dataRows(), c.rows);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(NegFitWindow, AnyInputChangeClearsTheFrequencies) {
  for (vp::NumberField* f : {w->XBARNum, w->KNum, w->NCLNum, w->NNum}) {
    // Filled in afresh on each pass, since the pass before altered one of the fields. The check
    // after the run is an ASSERT because zeros later prove nothing unless there were frequencies
    // to clear.
    enterAll("1", "1", "4", "100");
    run();
    ASSERT_EQ(frequencies(4), (QStringList{"50.00000", "25.00000", "12.50000", "12.50000"}));
    // The zero is added at the end of the text and the field is not left, so the keystroke itself
    // has to clear the table.
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_0);
    EXPECT_EQ(frequencies(4), QStringList(4, "0")) << f->objectName().toStdString();
  }
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1400), "0");
}

// The mean and k typed (not left), the classes typed and left, the size typed (not left),
// then the title.
Refusal refused(const char* name, const char* mean, const char* k, const char* classes, const char* n,
                const QString& expected, const char* focus) {
  // Ending in the title means the focus is on none of the four numbers, so finding it on the
  // faulty field shows that the refusal moved it there.
  return {
      name,
      {},
      nullptr,
      {keyed("XBARNum", mean), keyed("KNum", k), typed("NCLNum", classes), keyed("NNum", n), keyed("FMTEdit", "title")},
      expected,
      focus};
}

// The first six cases have one fault each, with the other inputs valid. 1 and 1401 lie just
// outside the accepted range of classes, whose two ends are run in TwoAnd1400ClassesAreAccepted.
const Refusal kRefused[] = {
    refused("n_zero", "1", "1", "10", "0", kN, "NNum"),
    refused("k_zero", "1", "0", "10", "5", kK, "KNum"),
    refused("k_negative", "1", "-0.5", "10", "5", kK, "KNum"),
    refused("mean_zero", "0", "1", "10", "5", kMean, "XBARNum"),
    refused("classes_one", "1", "1", "1", "5", kClasses, "NCLNum"),
    refused("classes_1401", "1", "1", "1401", "5", kClasses, "NCLNum"),
    // Only the first fault: sample size, then k, then the mean, then the classes.
    refused("all_four", "0", "0", "1", "0", kN, "NNum"),
    refused("k_mean_classes", "0", "0", "1", "5", kK, "KNum"),
    refused("mean_and_classes", "-1", "2", "0", "5", kMean, "XBARNum"),
};

class NegFitRefused : public NegFitWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(NegFitRefused, NamesTheFirstFaultAndDoesNotRun) { expectRefused(GetParam()); }

// gtest builds the test names from what refusalName returns, so these must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NegFitRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(NegFitWindow, TwoAnd1400ClassesAreAccepted) {
  enterAll("1", "1", "2", "100");
  run();
  // With two classes the second is already the tail, 50. With 1400 it is the plain frequency of
  // one organism, 25, as the tail has moved to the last row.
  EXPECT_EQ(frequencies(2), (QStringList{"50.00000", "50.00000"}));
  enterAll("1", "1", "1400", "100");
  run();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 1400);
  EXPECT_EQ(frequencies(2), (QStringList{"50.00000", "25.00000"}));
}

TEST_F(NegFitWindow, SavedFileIsTheLayoutAndReopensToTheSameFrequencies) {
  type(w->FMTEdit, "Wireworms");
  enterAll("3.2", "1.5", "12", "100");
  run();
  const QStringList before = frequencies(12);
  EXPECT_EQ(saveAndReopen("negfit.in"), QByteArray("Wireworms\r\n"
                                                     "3.20000\t...Mean of negative binomial\r\n"
                                                     "1.500000\t...Exponent k of negative binomial\r\n"
                                                     "12\t...Number of classes in output\r\n"
                                                     "100\t...Sample size\r\n"));
  EXPECT_EQ(w->XBARNum->text(), "3.20000");
  EXPECT_EQ(w->KNum->text(), "1.500000");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 12);
  // The file holds only the inputs, so the reopened window shows zeros until it is run. The same
  // text afterwards shows that mean and k came back from their 5 and 6 decimals unchanged.
  EXPECT_EQ(frequencies(12), QStringList(12, "0"));
  run();
  EXPECT_EQ(frequencies(12), before);
}

TEST_F(NegFitWindow, ClassesOutOfRangeInAFileAreRefusedWithTheRunsMessage) {
  // The lines are title, mean, k, classes and sample size, here without the descriptions a saved
  // file carries. Only the 1500 is out of range, and the message comes from loading, with no run.
  load(dataFile("big.in", "Big\r\n1\r\n1\r\n1500\r\n10\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kClasses});
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 1400);
}

TEST_F(NegFitWindow, SampleFileLoadsAndRuns) {
  // NegFit.in: mean 2.75, k 1.35, 14 classes, 150 cores: 150 dnbinom(0:12, 1.35, mu =
  // 2.75) = 33.47986052, 30.31560541, 23.89202438, ..., the tail 150 P(X > 12) =
  // 1.137836236 (R).
  load(sample("NegFit.in"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 14);
  // The last of the 14 rows is class 13 together with all above it: 0.52188 + 1.13784 = 1.65972,
  // which brings the column to 150.
  const double expected[] = {33.47986052, 30.31560541, 23.89202438, 17.89473777, 13.05279272,
                             9.367766483, 6.649781391, 4.683230187, 3.278618084, 2.284592615,
                             1.58598091,  1.097614837, 0.7576777216, 0.5218807383 + 1.137836236};
  for (int r = 1; r <= 14; ++r) EXPECT_NEAR(frequency(r), expected[r - 1], 3e-5) << r;
}

}  // namespace
