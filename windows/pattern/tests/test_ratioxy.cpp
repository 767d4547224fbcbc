// The means of ratios window, driven as a user drives it: the sample size, the pairs
// (typed, pasted or loaded), the population and confidence options, "Run Program", the
// four results and the file.
//
// Expected values: the ratio estimator R = sum(y) / sum(x) with
// SE = sqrt((1 - f) sum((y - R x)^2) / (n - 1) / (n xbar^2)) and limits R -+ t SE, worked
// in R (tools/oracles/multistage_ratio_windows.R). The eight pairs
// y = 14 9 22 17 6 31 12 19, x = 3.2 2.5 5.1 4.0 1.9 6.8 3.0 4.4 give R = 4.2071197411,
// s^2 = 1.8908653479:
//   infinite, 95 %  (t 2.365): SE 0.1258684301, limits 3.9094409038 to 4.5047985784;
//   f = 0.25, 90 %  (t 1.895): SE 0.1090052580, limits 4.0005547770 to 4.4136847050;
//   infinite, 99 %  (t 3.499): SE 0.1258684301, limits 3.7667061041 to 4.6475333781.
#include <gtest/gtest.h>

#include <QLabel>

#include "form_ratioxy.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kSizeRange = QStringLiteral("Sample size must be between 1 and 500.");
const QString kSizeFirst = QStringLiteral("You must enter the sample size (1-500) before entering data.");
const QString kPositive = QStringLiteral("You must enter a positive number.");

// The eight pairs, then junk rows that a run of n = 8 must not use.
const QString kPairs = QStringLiteral(
    "14\t3.2\r\n9\t2.5\r\n22\t5.1\r\n17\t4.0\r\n6\t1.9\r\n31\t6.8\r\n12\t3.0\r\n19\t4.4\r\n"
    "99\t1\r\n99\t1\r\n");

class RatioxyWindow : public WindowFixture<TFormRatioxy> {
 protected:
  QStringList results() const { return {w->RNum->text(), w->SEYNum->text(), w->XCLNum->text(), w->UCLNum->text()}; }
  void fill(const QString& n, const QString& block) {
    paste(w->AdvStringGrid1, 1, 1, block);
    enterSize(w->NNum, n);
  }
  void chooseFinite(const QString& fraction) {
    clickOption(w->RadioGroup2->button(0));
    type(w->FINITENum, fraction);
  }
  QString badFile() const { return vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder())); }
  // Results of a run to lose.
  void filled() {
    w->RNum->setValue(1.0);
    w->SEYNum->setValue(2.0);
    w->XCLNum->setValue(3.0);
    w->UCLNum->setValue(4.0);
  }
};

TEST_F(RatioxyWindow, ShowsAnInfinitePopulationAndATableOfZeros) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Means of Ratios,  Version 7.4"));
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral(" Confidence Limits "));
  EXPECT_EQ(w->RadioGroup2->title(), QStringLiteral(" Population Size "));
  EXPECT_EQ(w->RadioGroup2->itemText(0), QStringLiteral("Finite"));
  EXPECT_EQ(w->RadioGroup2->itemText(1), QStringLiteral("Infinite"));
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->RadioGroup2->code(), 2);
  EXPECT_FALSE(w->FINITENum->isEnabled());
  EXPECT_FALSE(w->FiniteLabel->isEnabled());
  EXPECT_EQ(w->FiniteLabel->text(), QStringLiteral("Fraction Sampled of Finite Population"));
  EXPECT_EQ(w->LabelCL1->text(), QStringLiteral("95% Confidence Limits"));
  EXPECT_EQ(w->findChild<QLabel*>("LabelR")->text(), QStringLiteral("Mean Ratio"));
  EXPECT_EQ(w->findChild<QLabel*>("LabelEq810")->text(), QStringLiteral("(Eq. 8.10)"));
  EXPECT_EQ(w->findChild<QLabel*>("LabelSEY")->text(), QStringLiteral("Standard Error of the Mean Ratio"));
  EXPECT_EQ(w->findChild<QLabel*>("LabelEq811")->text(), QStringLiteral("(Eq. 8.11)"));
  EXPECT_EQ(w->NNum->text(), QStringLiteral("0"));
  EXPECT_EQ(w->FINITENum->decimals(), 2);
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 3);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 501);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Numerator"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 0), QStringLiteral("Denominator"));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 500), QStringLiteral("500"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 500), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("0"));
  EXPECT_EQ(results(), QStringList({"0.000000", "0.000000", "0.000000", "0.000000"}));
}

TEST_F(RatioxyWindow, RunsTheRatioEstimatorOnTheFirstNPairs) {
  struct Case {
    const char* name;
    int confidenceItem;
    const char* finite;  // the fraction typed under "Finite"; nullptr: never finite
    bool finiteAtRun;
    QStringList expected;
    QStringList reportLines;
  };
  const Case cases[] = {
      {"infinite_95", 1, nullptr, false, {"4.207120", "0.125868", "3.909441", "4.504799"},
       {"     Infinite population (no finite population correction)\r\n",
        "     MEAN RATIO  R = sum(y)/sum(x) =       4.207120  (Eq. 8.10)\r\n",
        "     STANDARD ERROR OF R =       0.125868  (Eq. 8.11)\r\n",
        "     95 % CONFIDENCE LIMITS =       3.909441 to       4.504799\r\n",
        "     (t =   2.365 with    7 d.f.)\r\n"}},
      {"finite_quarter_90", 0, "0.25", true, {"4.207120", "0.109005", "4.000555", "4.413685"},
       {"     Finite population, fraction sampled =  0.2500\r\n",
        "     90 % CONFIDENCE LIMITS =       4.000555 to       4.413685\r\n"}},
      // A fraction typed under "Finite" is passed under "Infinite" as well, and ignored.
      {"infinite_99_fraction_ignored", 2, "0.60", false, {"4.207120", "0.125868", "3.766706", "4.647533"},
       {"     99 % CONFIDENCE LIMITS =       3.766706 to       4.647533\r\n",
        "     (t =   3.499 with    7 d.f.)\r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    type(w->FMTEdit, "Ratio check");
    fill("8", kPairs);
    if (c.finite) chooseFinite(c.finite);
    if (!c.finiteAtRun) clickOption(w->RadioGroup2->button(1));
    clickOption(w->RadioGroup1->button(c.confidenceItem));
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
    const QString text = report();
    EXPECT_TRUE(text.contains("     Number of pairs (n) =     8\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("  ** Ratio check"))) << text.toStdString();
    for (const QString& line : c.reportLines) EXPECT_TRUE(text.contains(line)) << line.toStdString();
  }
}

TEST_F(RatioxyWindow, OnePairHasNoStandardErrorAndALowerLimitBelowZeroShowsRaisedToZero) {
  // One pair: R = 5 / 2; no spread, so no standard error and no limits: blank, with the
  // line that says why.
  fill("1", QStringLiteral("5\t2\r\n"));
  run();
  EXPECT_EQ(results(), QStringList({"2.500000", "", "", ""}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(), "With a sample of one pair the standard error and the confidence limits of "
                                           "the ratio cannot be estimated.");
  EXPECT_TRUE(report().contains("     Only one pair: no standard error or confidence limits.\r\n"));
  // Two pairs (0, 1) and (10, 1): R = 5, s^2 = 50, SE = sqrt(50 / 2) = 5; t(1) = 12.707
  // (the program's table): the lower limit 5 - 63.535 is shown raised to 0 with the note
  // that says so (the report keeps it), the upper as it comes.
  open();
  fill("2", QStringLiteral("0\t1\r\n10\t1\r\n"));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->RNum->text(), QStringLiteral("5.000000"));
  EXPECT_EQ(w->SEYNum->text(), QStringLiteral("5.000000"));
  EXPECT_EQ(w->XCLNum->text(), QStringLiteral("0.000000"));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("A lower confidence limit below 0 is shown raised to 0, as a ratio of values that are not "
                           "negative cannot be negative; the report gives the formula's value."));
  EXPECT_TRUE(w->UCLNum->text().startsWith(QStringLiteral("68.53"))) << w->UCLNum->text().toStdString();
  EXPECT_TRUE(report().contains(QStringLiteral("     95 % CONFIDENCE LIMITS =     -58.53"))) << report().toStdString();
}

TEST_F(RatioxyWindow, EveryRowIsReadAndItsBlankCellsBecomeZero) {
  fill("2", QStringLiteral("4\t2\r\n6\t3\r\n"));
  // Cells left empty, in a used row (pasted) and far beyond n (as a file may leave them).
  paste(w->AdvStringGrid1, 1, 2, QStringLiteral("\t3\r\n"));
  w->AdvStringGrid1->setCells(2, 400, QString());
  w->AdvStringGrid1->setCells(1, 500, QStringLiteral(" "));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 400), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 500), QStringLiteral("0"));
  EXPECT_EQ(w->RNum->text(), QStringLiteral("0.800000"));  // 4 / 5

  // Text that is no number, even in a row beyond n, ends the run before any check.
  open();
  dialogs.asked.clear();
  QFile::remove(reportPath());
  w->AdvStringGrid1->setCells(2, 300, QStringLiteral("abc"));
  run();
  EXPECT_EQ(messages(), errors({"Row 300, Denominator: 'abc' is not a number."}));
  EXPECT_FALSE(reportExists());
}

// `block` pasted, the fraction typed under "Finite" (nullptr: none), then back to
// "Infinite" unless `finiteAtRun`, and the size set without leaving it (no size message
// before the run's).
Refusal refused(const char* name, const char* n, const char* finite, bool finiteAtRun, const char* block,
                const char* message, const char* focus) {
  std::vector<Edit> edits = {pasted("AdvStringGrid1", 1, 1, block)};
  if (finite) edits.insert(edits.end(), {chosen("RadioGroup2", 0), keyed("FINITENum", finite)});
  if (!finiteAtRun) edits.push_back(chosen("RadioGroup2", 1));
  edits.push_back(written("NNum", n));
  return {name, {}, nullptr, edits, message, focus};
}

const Refusal kRefused[] = {
    refused("no_size", "0", nullptr, false, "4\t2\r\n", "Sample size must be between 1 and 500.", "NNum"),
    refused("size_501", "501", nullptr, false, "4\t2\r\n", "Sample size must be between 1 and 500.", "NNum"),
    refused("size_before_fraction", "0", "1.5", true, "4\t2\r\n", "Sample size must be between 1 and 500.", "NNum"),
    refused("fraction_above_1_finite", "2", "1.5", true, "4\t2\r\n6\t3\r\n",
            "You must enter a proportion between 0 and 1 for the fraction of finite population counted.", "FINITENum"),
    // The field is disabled under "Infinite": the focus cannot go there.
    refused("fraction_above_1_infinite", "2", "1.5", false, "4\t2\r\n6\t3\r\n",
            "You must enter a proportion between 0 and 1 for the fraction of finite population counted.", "RunBitBtn1"),
    refused("fraction_negative", "2", "-0.1", true, "4\t2\r\n6\t3\r\n",
            "You must enter a proportion between 0 and 1 for the fraction of finite population counted.", "FINITENum"),
    refused("negative_numerator", "2", nullptr, false, "4\t2\r\n-6\t3\r\n", "Numerator values must be at least 0.",
            "RunBitBtn1"),
    refused("zero_denominator", "2", nullptr, false, "4\t2\r\n6\t0\r\n", "Denominator values must be greater than 0.",
            "RunBitBtn1"),
    // Row by row: the numerator of a row before the denominator of the next.
    refused("row_order", "3", nullptr, false, "4\t0\r\n-6\t3\r\n", "Denominator values must be greater than 0.",
            "RunBitBtn1"),
};

class RatioxyRefused : public RatioxyWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RatioxyRefused, NamesTheFirstFault) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, RatioxyRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(RatioxyWindow, ZeroNumeratorsAndRowsBeyondNPass) {
  // A numerator of 0 passes; a zero denominator beyond n is not checked.
  fill("2", QStringLiteral("0\t2\r\n6\t3\r\n5\t0\r\n"));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->RNum->text(), QStringLiteral("1.200000"));  // 6 / 5
}

TEST_F(RatioxyWindow, OptionsClearWhatTheyChange) {
  fill("8", kPairs);
  run();
  const QStringList shown = {"4.207120", "0.125868", "3.909441", "4.504799"};
  ASSERT_EQ(results(), shown);
  // The level: the limits only, and the label follows it.
  const char* const labels[] = {"90% Confidence Limits", "95% Confidence Limits", "99% Confidence Limits"};
  for (int item : {0, 2, 1}) {
    run();
    clickOption(w->RadioGroup1->button(item));
    EXPECT_EQ(w->LabelCL1->text(), QString::fromLatin1(labels[item]));
    EXPECT_EQ(results(), QStringList({"4.207120", "0.125868", "0.000000", "0.000000"}));
  }
  // The population: its fraction field, and the standard error with the limits; the
  // mean ratio stays.
  for (int item : {0, 1}) {
    run();
    clickOption(w->RadioGroup2->button(item));
    EXPECT_EQ(w->FINITENum->isEnabled(), item == 0);
    EXPECT_EQ(w->FiniteLabel->isEnabled(), item == 0);
    EXPECT_EQ(results(), QStringList({"4.207120", "0.000000", "0.000000", "0.000000"}));
  }
  // The size, the fraction and a click into the table clear all four.
  const QStringList cleared = {"0.000000", "0.000000", "0.000000", "0.000000"};
  clickOption(w->RadioGroup2->button(0));
  for (vp::NumberField* field : {w->NNum, w->FINITENum}) {
    filled();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_0);
    EXPECT_EQ(results(), cleared) << field->objectName().toStdString();
  }
  filled();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(results(), cleared);
}

TEST_F(RatioxyWindow, SizeFieldSetsTheRowsAndTheTableAsksForItFirst) {
  enterSize(w->NNum, "8");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 9);
  EXPECT_TRUE(messages().empty());
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_TRUE(messages().empty());
  for (const char* bad : {"0", "501"}) {
    dialogs.asked.clear();
    enterSize(w->NNum, bad);
    EXPECT_EQ(w->AdvStringGrid1->rowCount(), 501) << bad;
    EXPECT_EQ(messages(), errors({kSizeRange})) << bad;
    dialogs.asked.clear();
    clickCell(w->AdvStringGrid1, 1, 1);
    EXPECT_EQ(messages(), errors({kSizeFirst})) << bad;
  }
}

TEST_F(RatioxyWindow, TypedValuesMustBeNumbersNotBelowZero) {
  enterSize(w->NNum, "3");
  typeCell(w->AdvStringGrid1, 1, 1, "2.5");
  typeCell(w->AdvStringGrid1, 2, 1, "0");
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  typeCell(w->AdvStringGrid1, 1, 2, "-1");
  typeCell(w->AdvStringGrid1, 2, 2, "x");
  EXPECT_EQ(messages(), errors({kPositive, "Row 2, Denominator: 'x' is not a number."}));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("2.5"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), QStringLiteral("0"));
}

TEST_F(RatioxyWindow, SavedFileIsTheLayoutAndReopensToTheSameRun) {
  type(w->FMTEdit, "Lichen plots");
  fill("8", kPairs);
  chooseFinite("0.25");
  clickOption(w->RadioGroup1->button(0));
  run();
  const QStringList expected = {"4.207120", "0.109005", "4.000555", "4.413685"};
  ASSERT_EQ(results(), expected);
  EXPECT_EQ(saveAndReopen("ratioxy.in"),
            QByteArray("Lichen plots\r\n"
                       "8\t...Sample size\r\n"
                       "1\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
                       "1\t...1=Finite population  2=Infinite population\r\n"
                       "0.25\t...Fraction of finite population counted (0.0 if infinite)\r\n"
                       "1\t14\t3.2\t...array of numerator, denominator\r\n"
                       "2\t9\t2.5\r\n"
                       "3\t22\t5.1\r\n"
                       "4\t17\t4.0\r\n"
                       "5\t6\t1.9\r\n"
                       "6\t31\t6.8\r\n"
                       "7\t12\t3.0\r\n"
                       "8\t19\t4.4\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Lichen plots"));
  EXPECT_EQ(w->NNum->text(), QStringLiteral("8"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 9);
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->LabelCL1->text(), QStringLiteral("90% Confidence Limits"));
  EXPECT_EQ(w->RadioGroup2->code(), 1);
  EXPECT_TRUE(w->FINITENum->isEnabled());
  EXPECT_EQ(w->FINITENum->text(), QStringLiteral("0.25"));
  // Loaded values show one decimal.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("14.0"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("3.2"));
  run();
  EXPECT_EQ(results(), expected);
}

TEST_F(RatioxyWindow, ADenominatorTooSmallForOneDecimalSurvivesLoadingAndSaving) {
  // 0.04 at one decimal would show "0.0", be refused as 0, and be saved as 0.
  const QByteArray file =
      "Small plots\r\n"
      "2\t...Sample size\r\n"
      "2\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
      "2\t...1=Finite population  2=Infinite population\r\n"
      "0.00\t...Fraction of finite population counted (0.0 if infinite)\r\n"
      "1\t0.5\t0.04\t...array of numerator, denominator\r\n"
      "2\t1.25\t0.06\r\n";
  load(dataFile("small.in", file));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("0.04"));
  // Every other value with more decimals than the one shown is kept as read too.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), QStringLiteral("1.25"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), QStringLiteral("0.06"));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_NEAR(w->RNum->value(), 17.5, 2e-6);  // (0.5 + 1.25) / (0.04 + 0.06), in 32-bit reals
  EXPECT_TRUE(saved("small.in").contains("1\t0.5\t0.04\t...array of numerator, denominator\r\n2\t1.25\t0.06\r\n"));
}

TEST_F(RatioxyWindow, FileWithASizeOrCodeOutOfRangeEndsTheLoad) {
  struct Case {
    const char* name;
    QByteArray file;
    QString message;
    const char* n;
    std::int32_t confidence, population;
  };
  const Case cases[] = {
      {"size_600", "Too many\r\n600\r\n1\r\n1\r\n0.5\r\n", kSizeRange, "600", 2, 2},
      {"confidence_4", "Level\r\n3\r\n4\r\n1\r\n0.5\r\n", badFile(), "3", 2, 2},
      {"population_3", "Population\r\n3\r\n3\r\n3\r\n0.5\r\n", badFile(), "3", 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    dialogs.asked.clear();
    const QString n = w->NNum->text();
    const std::int32_t confidence = w->RadioGroup1->code(), population = w->RadioGroup2->code();
    load(dataFile("bad.in", c.file));
    ASSERT_EQ(texts().size(), 1) << texts().join("|").toStdString();
    EXPECT_EQ(texts()[0], c.message);
    // Nothing of the file stays.
    EXPECT_EQ(w->NNum->text(), n);
    EXPECT_EQ(w->RadioGroup1->code(), confidence);
    EXPECT_EQ(w->RadioGroup2->code(), population);
    EXPECT_EQ(w->FINITENum->text(), QStringLiteral("0"));
  }
}

TEST_F(RatioxyWindow, SampleFileLoadsAndRunsTheHelpTopicsExample) {
  // Ratioxy.in: lichen biomass (g) on ten plots of 2 to 3.5 square metres, 5 % of the
  // stand sampled, 95 %: R = 438 / 25 = 17.52 g a square metre, SE 0.3322028831,
  // t(9) = 2.262, limits 16.7685570784 to 18.2714429216.
  load(sample("Ratioxy.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), QStringLiteral("10"));
  EXPECT_EQ(w->RadioGroup2->code(), 1);
  run();
  EXPECT_EQ(results(), QStringList({"17.520000", "0.332203", "16.768557", "18.271443"}));
}

TEST(RatioxyMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  const int opened = openFromMenus<TFormRatioxy>("TFormRatioxy", vs::registerPatternWindows, [](TFormRatioxy* w) {
    EXPECT_EQ(w->NNum->text(), QStringLiteral("0"));
    EXPECT_EQ(w->RadioGroup2->code(), 2);
    w->NNum->setText(QStringLiteral("3"));
  });
  EXPECT_EQ(opened, 2);
}

}  // namespace
