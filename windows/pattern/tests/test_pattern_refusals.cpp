// Expected values: by hand (the inputs that still run, worked beside their checks).
// Impossible inputs of the pattern and sampling windows, each the window's own sample file
// with one value changed: refused at the run with the field (or the cell and its row)
// named, the focus there, no engine called and no result shown. Then the inputs that
// still run but leave a result that the data cannot give: shown blank with one line that
// says why, the other results by hand.
#include <gtest/gtest.h>

#include <QLabel>

#include "form_adapt.h"
#include "form_campbell.h"
#include "form_clark.h"
#include "form_cumsqrt.h"
#include "form_index.h"
#include "form_rankset.h"
#include "form_ratioxy.h"
#include "form_sample.h"
#include "form_sample6.h"
#include "form_strata.h"
#include "form_twostag2.h"
#include "refusal_cases.h"

using namespace vw::testing;

namespace {

constexpr int kField = Edit::kField;
constexpr int kOption = Edit::kOption;

const QString kProportion =
    QStringLiteral("Value for Expected Proportion must lie between 0 and 1 (a proportion, not a per cent).");

const Refusal kRefusals[] = {
    // A proportion of 1.5 gave a sample size of -3333.3, 50 (meant as per cent) -10,888,889.
    {"proportion above 1", [] { return new TFormSample(3); }, "Sample3.in", {{"PNum", kField, 0, "1.5"}}, kProportion,
     "PNum"},
    {"proportion typed as a per cent", [] { return new TFormSample(3); }, "Sample3.in", {{"PNum", kField, 0, "50"}},
     kProportion, "PNum"},
    {"margin of error typed as a per cent", [] { return new TFormSample(3); }, "Sample3.in", {{"DNum", kField, 0, "5"}},
     "Value for Desired Margin of Error must lie between 0 and 1 (a proportion, not a per cent).", "DNum"},
    // Beyond 100 per cent the root of 1 / r^2 - 1 has a negative argument.
    {"variance interval above 100 per cent", [] { return new TFormSample(2); }, "Sample2.in",
     {{"VNum", kField, 0, "150"}}, "Value for Confidence Interval must lie between 0 and 100 (a per cent).", "VNum"},
    {"more marked than the population", [] { return new TFormSample6; }, "Sample6.in",
     {{"RadioGroup2", kOption, 0, {}}, {"XPOPNum", kField, 0, "100"}, {"XMNum", kField, 0, "150"}},
     "Value for Number Marked in First Petersen Sample must lie between 0 and the Expected Total Population Size.",
     "XMNum"},
    // Money below the overhead gave negative allocations (-58.1).
    {"total money below the overhead", [] { return new TFormStrata; }, "Strata.in", {{"COSTNum", kField, 0, "150"}},
     "Total Money Available (150.00) must be greater than the Overhead Cost (200.00).", "COSTNum"},
    {"total money equal to the overhead", [] { return new TFormStrata; }, "Strata.in", {{"COSTNum", kField, 0, "200"}},
     "Total Money Available (200.00) must be greater than the Overhead Cost (200.00).", "COSTNum"},
    {"a sample larger than its stratum", [] { return new TFormStrata; }, "Strata.in",
     {{"AdvStringGridIN", 2, 2, "200"}},
     "The sample size of stratum 2 (row 2) is 200: it must lie between 1 and the stratum's physical size, 85.",
     "AdvStringGridIN", {2, 2}},
    {"a sample of less than one unit", [] { return new TFormStrata; }, "Strata.in", {{"AdvStringGridIN", 2, 4, "0.5"}},
     "The sample size of stratum 4 (row 4) is 0.5: it must lie between 1 and the stratum's physical size, 35.",
     "AdvStringGridIN", {2, 4}},
    {"a proportion from one sample", [] { return new TFormStrata; }, "Strata.in",
     {{"RadioGroupINDEX", kOption, 1, {}}, {"AdvStringGridIN", 3, 1, "0.2\r\n0.3\r\n0.4\r\n0.1\r\n"},
      {"AdvStringGridIN", 2, 3, "1"}},
     "The sample size of stratum 3 (row 3) is 1: the variance of a proportion needs a sample of 2 or more in every "
     "stratum.",
     "AdvStringGridIN", {2, 3}},
    // n = 9 + 3 units of 200; 199 empty quadrats made n 202 and the variance -0.757.
    {"more units sampled than the area holds", [] { return new TFormAdapt; }, "Adapt.in",
     {{"NSUNum", kField, 0, "10"}},
     "Sampling without replacement, the quadrats with zero individuals (9) plus the networks (3) cannot be more than "
     "the 10 sampling units of the whole area.",
     "NXNum"},
    {"a network of one unit is named", [] { return new TFormAdapt; }, "Adapt.in", {{"AdvStringGrid1", 1, 2, "1"}},
     "The number of sample units in network must be 2 or more. Network 2 (row 2) has 1.", "AdvStringGrid1", {1, 2}},
    {"a negative count is named", [] { return new TFormAdapt; }, "Adapt.in", {{"AdvStringGrid1", 2, 3, "-4"}},
     "The number of organisms counted in the whole network must be at least 0. Network 3 (row 3) has -4.",
     "AdvStringGrid1", {2, 3}},
    {"one quadrat in the frequencies", [] { return new TFormIndex; }, "Index.in",
     {{"RadioGroupIDATA", kOption, 1, {}}, {"AdvStringGrid2", 1, 1, "0\r\n1\r\n"}},
     "The frequencies must add up to at least 2 quadrats: the variance needs 2 or more.", "AdvStringGrid2"},
    {"the reciprocal of a measurement of 0", [] { return new TFormRankSet; }, "RankSet.in",
     {{"ComboBox1", Edit::kList, 9, {}}, {"AdvStringGrid1", 2, 6, "0"}},
     "The measurement of cycle 2, rank 2 (row 6) is 0: the transformation \"Reciprocal of X\" takes measurements "
     "other than 0.",
     "AdvStringGrid1", {2, 6}},
    {"the logarithm of a measurement of 0", [] { return new TFormRankSet; }, "RankSet.in",
     {{"ComboBox1", Edit::kList, 5, {}}, {"AdvStringGrid1", 4, 20, "0"}},
     "The measurement of cycle 5, rank 4 (row 20) is 0: the transformation \"Log-10 X\" takes measurements greater "
     "than 0.",
     "AdvStringGrid1", {4, 20}},
    // Biomass in grams is no proportion: the arcsine stood at 90 degrees for all of it.
    {"the arcsine of a measurement above 1", [] { return new TFormRankSet; }, "RankSet.in",
     {{"ComboBox1", Edit::kList, 7, {}}},
     "The measurement of cycle 1, rank 1 (row 1) is 12.4000: the transformation \"Arcsin (square root X) for "
     "proportions\" takes measurements from 0 to 1.",
     "AdvStringGrid1", {1, 1}},
    {"the arcsine of a per cent above 100", [] { return new TFormRankSet; }, "RankSet.in",
     {{"ComboBox1", Edit::kList, 8, {}}, {"AdvStringGrid1", 3, 11, "125"}},
     "The measurement of cycle 3, rank 3 (row 11) is 125: the transformation \"Arcsin (square root X) for %\" "
     "takes measurements from 0 to 100.",
     "AdvStringGrid1", {3, 11}},
    // A raw value outside the classes was left out of the tally (boundaries 9.50 became 9.17).
    {"a negative raw value", [] { return new TFormCumsqrt; }, "Cumsqrt.in", {{"AdvStringGrid1", 1, 5, "-2"}},
     "The raw value in row 5 is -2: raw values must lie from -0.5 to below 1399.5, the classes 0 to 1399 that the "
     "frequencies are tallied in.",
     "AdvStringGrid1", {1, 5}},
    {"a raw value beyond the top class", [] { return new TFormCumsqrt; }, "Cumsqrt.in",
     {{"AdvStringGrid1", 1, 7, "1399.5"}},
     "The raw value in row 7 is 1399.5: raw values must lie from -0.5 to below 1399.5, the classes 0 to 1399 that "
     "the frequencies are tallied in.",
     "AdvStringGrid1", {1, 7}},
    // N = 30 with 24 distances counted six distances of 0 (Z 1.03 instead of 2.14).
    {"rows beyond the distances typed", [] { return new TFormClark; }, "Clark.in", {{"XNNum", kField, 0, "30"}},
     "The distance in row 25 is 0: each of the 30 individuals needs its distance to the nearest neighbour, greater "
     "than 0.",
     "AdvStringGrid1", {1, 25}},
    {"a distance of 0 in Campbell and Clarke", [] { return new TFormCampbell; }, "Campbell.in",
     {{"AdvStringGrid1", 1, 4, "0"}},
     "The distance in row 4 is 0: each of the 30 individuals needs its distance to the nearest neighbour, greater "
     "than 0.",
     "AdvStringGrid1", {1, 4}},
    {"more subsamples than the unit holds", [] { return new TFormTwostag2; }, "Twostag2.in",
     {{"AdvStringGrid2", 2, 2, "2"}},
     "Primary unit 2 (row 2) has 3 subsamples taken of 2 possible: the number of subsamples must lie between 2 and "
     "the number of possible subsamples.",
     "AdvStringGrid2", {1, 2}},
    {"a probability of selection of 0", [] { return new TFormTwostag2; }, "Twostag2.in",
     {{"AdvStringGrid2", 3, 4, "0"}},
     "The probability of selection of primary unit 4 (row 4) is 0: a unit that was sampled has a probability greater "
     "than 0 and at most 1.",
     "AdvStringGrid2", {3, 4}},
};

class PatternRefusals : public RefusalWindow {};

TEST_F(PatternRefusals, ImpossibleInputsAreRefusedWithTheirFieldOrCell) { expectRefusals(kRefusals); }

double shown(const vp::NumberField* f) { return f->text().remove(u',').toDouble(); }

// ---- Inputs that still run: what the data cannot give is blank, with its reason ----

class StrataRuns : public WindowFixture<TFormStrata> {};

// Stratum 4 of Strata.in sampled once: n - 1 = 0 in Eq. 8.22. The mean and its standard
// error still stand: SE^2 = (1296 + 3060 + 3783 + 35 * 34 * 2 / 1) / 300^2 = 10519 / 90000,
// SE 0.3418739, SE of the total 102.56218.
TEST_F(StrataRuns, AStratumOfOneSampleLeavesTheDegreesOfFreedomAndLimitsBlank) {
  load(sample("Strata.in"));
  paste(w->AdvStringGridIN, 2, 4, "1");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XSTNum->text(), "2.016667");
  EXPECT_NEAR(shown(w->SENum), 0.3418739, 2e-7);
  EXPECT_NEAR(shown(w->SET1Num), 102.56218, 2e-5);
  for (vp::NumberField* f : {w->DFNum, w->XLNum, w->XUNum, w->ZLNum, w->ZUNum}) EXPECT_EQ(f->text(), "");
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "Stratum 4 has fewer than 2 samples, so the degrees of freedom and the confidence limits cannot be "
            "estimated.");
  EXPECT_TRUE(w->ResultNoteLabel->isVisible());
  // Any change of the inputs takes the note away with the results.
  paste(w->AdvStringGridIN, 2, 4, "6");
  EXPECT_EQ(w->ResultNoteLabel->reasons(), "");
  EXPECT_EQ(w->DFNum->text(), "0");
}

// With 600 hours (200 of overheads) the optimal allocation (232.35 plots: 71.0, 82.1,
// 63.8, 15.4, by hand in test_strata.cpp) gives the riparian stratum of 60 plots 63.8:
// shown as computed, with the line that names it.
TEST_F(StrataRuns, AnAllocationLargerThanItsStratumIsNamedInTheNoteLine) {
  load(sample("Strata.in"));
  enter(w->COSTNum, "600");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->ENNum->text(), "232.3");
  EXPECT_EQ(w->AdvStringGridOut->cells(1, 3), "63.8");
  EXPECT_EQ(w->DFNum->text(), "22");
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "The allocation to stratum 3 (63.8) is larger than its physical size (60): sample that stratum whole.");
}

class RatioxyRuns : public WindowFixture<TFormRatioxy> {};

// One pair of Ratioxy.in (42.5 over 2.5): the ratio 17, but no variance about it.
TEST_F(RatioxyRuns, OnePairGivesTheRatioAndNoStandardError) {
  load(sample("Ratioxy.in"));
  enter(w->NNum, "1");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(shown(w->RNum), 17.0);
  for (vp::NumberField* f : {w->SEYNum, w->XCLNum, w->UCLNum}) EXPECT_EQ(f->text(), "");
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "With a sample of one pair the standard error and the confidence limits of the ratio cannot be "
            "estimated.");
}

class IndexRuns : public WindowFixture<TFormIndex> {
 protected:
  void frequencies(const QString& block) {
    QTest::mouseClick(w->RadioGroupIDATA->button(1), Qt::LeftButton);
    paste(w->AdvStringGrid2, 1, 1, block);
  }
};

// Five quadrats, all empty: mean 0 and variance 0; the ratio, its chi-squared and
// Morisita's indices divide by 0.
TEST_F(IndexRuns, EveryQuadratEmptyLeavesTheRatioAndIndicesBlank) {
  frequencies("5\r\n");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XBARNum->text(), "0.0000");
  EXPECT_EQ(w->VAR1Num->text(), "0.0000");
  EXPECT_EQ(w->NDFNum->text(), "4");
  for (vp::NumberField* f : {w->VNEWNum, w->CHI2Num, w->ALPH8Num, w->MORISNum, w->XIPNum}) EXPECT_EQ(f->text(), "");
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "Every quadrat holds 0 individuals, so the variance-to-mean ratio, its test and Morisita's indices cannot "
            "be estimated.");
}

// Four empty quadrats and one of 1 individual: mean 0.2, variance (1 - 1/5) / 4 = 0.2,
// ratio 1, chi-squared 4 x 0.2 / 0.2 = 4 with 4 df; Morisita's 5 (1 - 1) / (1 - 1) is 0/0.
TEST_F(IndexRuns, ASingleIndividualLeavesMorisitasIndicesBlank) {
  frequencies("4\r\n1\r\n");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XBARNum->text(), "0.2000");
  EXPECT_EQ(w->VAR1Num->text(), "0.2000");
  EXPECT_EQ(w->VNEWNum->text(), "1.000");
  EXPECT_EQ(w->CHI2Num->text(), "4.000");
  EXPECT_EQ(w->NDFNum->text(), "4");
  EXPECT_EQ(w->MORISNum->text(), "");
  EXPECT_EQ(w->XIPNum->text(), "");
  EXPECT_EQ(w->ResultNoteLabel->reasons(), "With a single individual Morisita's indices cannot be estimated.");
}

class RankSetKeeps : public WindowFixture<TFormRankSet> {
 protected:
  // The measurement of cycle k and rank j in the table as laid out for m ranks.
  QString at(int k, int j, int m) const { return w->AdvStringGrid1->cells(j, (k - 1) * m + j); }
};

// 4 -> 3 -> 4 ranks erased all 20 measurements of RankSet.in. Now 3 ranks show the 15 of
// ranks 1 to 3 in their new cells, and 4 ranks bring back all 20 where they stood.
TEST_F(RankSetKeeps, ChangingTheNumberOfRanksKeepsEveryMeasurement) {
  load(sample("RankSet.in"));
  QStringList loaded;
  for (int k = 1; k <= 5; ++k)
    for (int j = 1; j <= 4; ++j) loaded << at(k, j, 4);
  ASSERT_EQ(loaded.first(), "12.4000");
  ASSERT_EQ(loaded.last(), "35.0000");
  enter(w->MNum, "3");
  for (int k = 1; k <= 5; ++k)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(at(k, j, 3), loaded[(k - 1) * 4 + j - 1]) << k << "," << j;
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), "X");
  enter(w->MNum, "4");
  QStringList again;
  for (int k = 1; k <= 5; ++k)
    for (int j = 1; j <= 4; ++j) again << at(k, j, 4);
  EXPECT_EQ(again, loaded);
  // Fewer cycles and back keep them too.
  enter(w->NRNum, "2");
  enter(w->NRNum, "5");
  QStringList cycles;
  for (int k = 1; k <= 5; ++k)
    for (int j = 1; j <= 4; ++j) cycles << at(k, j, 4);
  EXPECT_EQ(cycles, loaded);
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

class AdaptPaste : public WindowFixture<TFormAdapt> {};

// Five networks pasted into a table of three: three pasted, the four values of the last
// two lines left out, and the user told so once.
TEST_F(AdaptPaste, ABlockLargerThanTheTableSaysHowManyValuesWereLeftOut) {
  load(sample("Adapt.in"));
  paste(w->AdvStringGrid1, 1, 1, "4\t20\r\n2\t6\r\n3\t9\r\n5\t1\r\n6\t2\r\n");
  EXPECT_EQ(texts(), QStringList{"4 values did not fit in the table and were not pasted."});
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "3");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 3), "9");
}

}  // namespace
