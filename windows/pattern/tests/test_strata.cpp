// The stratified sampling window, driven as a user drives it: the number of strata, the
// stratum and cost tables (typed, pasted or loaded), the five option groups with the
// controls they switch, "Run Program", the result fields, the allocation table and the
// input file.
// Expected values: by hand, in the comments of this file.
//
// Expected values by hand, N = sum N_h, W_h = N_h / N:
//   mean x_st = sum N_h x_h / N, SE^2 = sum N_h (N_h - n_h) s_h^2 / n_h / N^2,
//   total N x_st with SE N SE; proportions x_st = sum N_h p_h / N, SE^2 = sum N_h^2
//   (N_h - n_h) p_h q_h / ((N_h - 1)(n_h - 1)) / N^2, with s_h^2 = p_h q_h / (n_h - 1) after;
//   effective degrees of freedom (sum g_h s_h^2)^2 / sum g_h^2 s_h^4 / (n_h - 1), g_h =
//   N_h (N_h - n_h) / n_h, and limits x_st -+ t SE with the tabled two-sided t of its whole
//   part; proportional allocation n = 4 sum W_h s_h^2 / D^2, finite n / (1 + n / N),
//   n_h = W_h n; optimal shares N_h s_h / sqrt(c_h) over their sum, for a fixed cost
//   n = (C - c0) sum N_h s_h / sqrt(c_h) / sum N_h s_h sqrt(c_h), for a fixed width
//   n = sum W_h s_h sqrt(c_h) sum W_h s_h / sqrt(c_h) / ((d / 2)^2 + sum W_h s_h^2 / N) at
//   95 %, without costs (sum W_h s_h)^2 / ((d / 2)^2 + sum W_h s_h^2 / N).
//
// The three strata of most cases: N 100, 200, 100; n 10, 20, 10; means 5, 8, 2; variances
// 4, 9, 1; costs 1, 4, 1. So x_st = 2300 / 400 = 5.75, total 2300, SE^2 = 20700 / 160000 =
// 0.129375 (SE 0.35968736, SE of the total 143.874946), degrees of freedom 20700^2 /
// (900^2 16 / 9 + 1800^2 81 / 19 + 900^2 / 9) = 27.928, t(27, 95 %) = 2.052: limits
// 5.011922 to 6.488078 and 2004.7686 to 2595.2314. Allocations: proportional with D 0.5:
// 4 * 5.75 / 0.25 = 92 (23, 46, 23), finite 92 / 1.23 = 74.797 (18.7, 37.4, 18.7); fixed cost
// 110 with overhead 10: 100 * 600 / 1500 = 40 (13.3, 20.0, 6.7); fixed width 0.5:
// 3.75 * 1.5 / (0.0625 + 0.014375) = 73.171 (24.4, 36.6, 12.2); no cost data with D 0.5:
// 2.25^2 / 0.076875 = 65.854 (14.6, 43.9, 7.3).
#include <gtest/gtest.h>

#include <QLabel>

#include <array>
#include <functional>

#include "form_strata.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kStrataRange = QStringLiteral("You must enter a number between 2 and 30 in the Number of Strata field.");
const QString kStrataFirst = QStringLiteral("You must enter the Number of Strata (2-30) before entering data.");
const QString kSizes = QStringLiteral("Physical and sample sizes of strata cannot be negative or 0.");
const QString kMeans = QStringLiteral("Means and variances for each strata cannot be negative.");
const QString kProportions = QStringLiteral("Proportion data for each strata must be between 0 and 1.");
const QString kCosts = QStringLiteral("Cost data cannot be negative or 0.");
const QString kPrecision = QStringLiteral(
    "You must enter a number greater than 0 for Absolute Precision of Stratified Mean that you wish to achieve.");
const QString kPrecisionPerSample = QStringLiteral(
    "You must enter a number greater than 0 for Absolute Precision of Stratified Mean per Sample that you wish to "
    "achieve.");
const QString kMoney = QStringLiteral("You must enter a number greater than 0 for Total Money Available.");
const QString kOverhead = QStringLiteral("You cannot enter negative numbers for Overhead Cost.");
const QString kCellPositive = QStringLiteral("Numbers cannot be negative.");
const QString kCellNotNegative = QStringLiteral("Numbers must be greater than 0.");
const QString kCellProportion = QStringLiteral("Proportions must be between 0 and 1.");

// Rows "N\tn\tmean\tvariance" and the costs.
const QString kThree = QStringLiteral("100\t10\t5\t4\r\n200\t20\t8\t9\r\n100\t10\t2\t1\r\n");
const QString kThreeCosts = QStringLiteral("1\r\n4\r\n1\r\n");

// Option items (index in the group).
enum Allocation { Proportional = 0, Optimal = 1, NoAllocation = 2 };

class StrataWindow : public WindowFixture<TFormStrata> {
 protected:
  void strata(const QString& n) { enter(w->ISTNum, n); }
  void choose(vp::OptionGroup* group, int item) { clickOption(group->button(item)); }
  void three() {
    strata("3");
    paste(w->AdvStringGridIN, 1, 1, kThree);
    paste(w->AdvStringGridCOST, 1, 1, kThreeCosts);
  }
  // The value a result field shows.
  static double shown(const vp::NumberField* f) { return f->text().toDouble(); }
  QStringList allocation(int col, int rows = 3) const {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << w->AdvStringGridOut->cells(col, r);
    return out;
  }
  std::vector<vp::NumberField*> resultFields() const {
    return {w->XSTNum, w->XLNum,  w->XUNum, w->SENum, w->XTOTNum, w->ZLNum,
            w->ZUNum,  w->SET1Num, w->DFNum, w->ENNum, w->EN2Num};
  }
  QString label(const char* name) const { return w->findChild<QLabel*>(name)->text(); }
};

TEST_F(StrataWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Stratified Sampling,  Version 7.4"));
  EXPECT_EQ(w->FMTEdit->text(), "Study Name");
  EXPECT_EQ(w->RadioGroupINDEX->title(), " Data ");
  EXPECT_EQ(w->RadioGroupLCL->title(), " Confidence Limits ");
  EXPECT_EQ(w->RadioGroupIOPTION->title(), " Sampling Allocation Options ");
  EXPECT_EQ(w->RadioGroupICOST->title(), " Cost Data ");
  EXPECT_EQ(w->RadioGroupI7->title(), " Optimal Allocation ");
  EXPECT_EQ(w->INDEX, 1);
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->IOPTION, 2);
  EXPECT_EQ(w->ICOST, 1);
  EXPECT_EQ(w->I7, 1);
  EXPECT_EQ(w->RadioGroupIOPTION->index(), 1);
  EXPECT_EQ(w->CL1Label->text(), "with 95% Confidence Limits ");
  EXPECT_EQ(w->CL2Label->text(), "with 95% Confidence Limits ");
  EXPECT_EQ(w->LabelIOPTION->text(), "Optimal Allocation");
  EXPECT_EQ(w->EquationLabel->text(), "(Eq. 8.27)");
  EXPECT_EQ(label("NoteTextLabel"), "You should always maintain a sample size of at least 2 in each stratum.");
  // Long captions take two lines (or three), the words as they are.
  const auto words = [this](const char* name) { return label(name).replace('\n', ' '); };
  EXPECT_EQ(words("FiniteLabel"), "FINITE population defined on basis of physical size of strata given above.");
  EXPECT_EQ(words("LabelEN"), "Total sample size needed for an infinite population");
  EXPECT_EQ(words("LabelEN2"), "Total sample size needed for a finite population");

  const QStringList headers{"Stratum", "  Physical Size in Sample Size Units", "Sample Size", "Mean", "Variance"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(w->AdvStringGridIN->cells(c, 0), headers[c]);
  EXPECT_EQ(w->AdvStringGridIN->colCount(), 5);
  EXPECT_EQ(w->AdvStringGridCOST->cells(0, 0), "Stratum");
  EXPECT_EQ(w->AdvStringGridCOST->cells(1, 0), "Cost");
  EXPECT_EQ(w->AdvStringGridOut->colCount(), 2);
  EXPECT_EQ(w->AdvStringGridOut->cells(1, 0), "Sample Size Needed");
  for (vp::StringGrid* g : std::initializer_list<vp::StringGrid*>{w->AdvStringGridIN, w->AdvStringGridCOST,
                                                                  w->AdvStringGridOut}) {
    EXPECT_EQ(g->rowCount(), 31) << g->objectName().toStdString();
    EXPECT_EQ(g->cells(0, 30), "30");
    EXPECT_EQ(g->cells(1, 30), "0");
  }
  EXPECT_EQ(w->AdvStringGridIN->cells(4, 30), "0");
  // As the window opens: the finite-population note enabled, its result field not.
  EXPECT_TRUE(w->findChild<QLabel*>("FiniteLabel")->isEnabled());
  EXPECT_FALSE(w->EN2Num->isEnabled());
  EXPECT_FALSE(w->D6Num->isEnabled());
  EXPECT_TRUE(w->COSTNum->isEnabled());
  EXPECT_FALSE(w->DNum->isEnabled());
}

TEST_F(StrataWindow, MeansWithOptimalAllocationForAFixedCost) {
  three();
  type(w->CZERONum, "10");
  type(w->COSTNum, "110");
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XSTNum->text(), "5.750000");
  EXPECT_NEAR(shown(w->SENum), 0.35968736, 2e-7);
  EXPECT_EQ(w->XTOTNum->text(), "2300.0000");
  EXPECT_NEAR(shown(w->SET1Num), 143.874946, 5e-5);
  EXPECT_EQ(w->DFNum->text(), "28");  // 27.928
  EXPECT_NEAR(shown(w->XLNum), 5.011922, 2e-6);
  EXPECT_NEAR(shown(w->XUNum), 6.488078, 2e-6);
  EXPECT_NEAR(shown(w->ZLNum), 2004.7686, 5e-4);
  EXPECT_NEAR(shown(w->ZUNum), 2595.2314, 5e-4);
  EXPECT_EQ(w->ENNum->text(), "40.0");
  EXPECT_EQ(w->EN2Num->text(), "0.0");
  EXPECT_EQ(allocation(1), (QStringList{"13.3", "20.0", "6.7"}));
  EXPECT_EQ(w->AdvStringGridOut->cells(1, 4), "0.0");
  EXPECT_TRUE(report().contains("   (For Fixed Cost)\r\n"));
  EXPECT_TRUE(report().contains("   *Stratified-Mean 95 % Confidence Limits =")) << report().toStdString();
}

TEST_F(StrataWindow, ProportionalAllocationGivesBothPopulations) {
  three();
  choose(w->RadioGroupIOPTION, Proportional);
  type(w->DNum, "0.5");
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XSTNum->text(), "5.750000");
  EXPECT_EQ(w->ENNum->text(), "92.0");
  EXPECT_EQ(w->EN2Num->text(), "74.8");
  EXPECT_EQ(w->AdvStringGridOut->colCount(), 3);
  EXPECT_EQ(allocation(1), (QStringList{"23.0", "46.0", "23.0"}));
  EXPECT_EQ(allocation(2), (QStringList{"18.7", "37.4", "18.7"}));
}

TEST_F(StrataWindow, OptimalAllocationForAFixedWidthAndWithoutCosts) {
  three();
  choose(w->RadioGroupI7, 1);
  type(w->D6Num, "0.5");
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->EquationLabel->text(), "(Eq. 8.28)");
  EXPECT_EQ(w->ENNum->text(), "73.2");
  EXPECT_EQ(allocation(1), (QStringList{"24.4", "36.6", "12.2"}));
  EXPECT_TRUE(report().contains("   (For Fixed Precision of Confidence Interval)\r\n"));

  // Without cost data the precision is DNum's, the costs 1; the fixed-width precision
  // typed before (0.25 here) stays in its disabled field and is not used: with it the
  // total would be 2.25^2 / (0.125^2 + 0.014375) = 168.75.
  type(w->D6Num, "0.25");
  choose(w->RadioGroupICOST, 1);
  EXPECT_FALSE(w->D6Num->isEnabled());
  EXPECT_EQ(w->D6Num->text(), "0.25");
  type(w->DNum, "0.5");
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->ENNum->text(), "65.9");
  EXPECT_EQ(allocation(1), (QStringList{"14.6", "43.9", "7.3"}));
  EXPECT_TRUE(report().contains("   (Assuming no cost data available)\r\n"));
  // Nothing the engine changes flows back.
  EXPECT_EQ(w->I7, 2);
  EXPECT_EQ(w->AdvStringGridCOST->cells(1, 2), "4");
}

TEST_F(StrataWindow, ProportionsWithoutAllocationShowQInTheDisabledTable) {
  // N 50, 150; n 10, 30; p 0.2, 0.4: x_st = 70 / 200 = 0.35; SE^2 = (2500 * 40 * 0.16 /
  // (49 * 9) + 22500 * 120 * 0.24 / (149 * 29)) / 200^2, SE 0.06823607; s^2 = 0.16 / 9,
  // 0.24 / 29; g = 200, 600; degrees of freedom 32.2, t(32, 95 %) = 2.037.
  strata("2");
  choose(w->RadioGroupINDEX, 1);
  choose(w->RadioGroupIOPTION, NoAllocation);
  paste(w->AdvStringGridIN, 1, 1, "50\t10\t0.2\r\n150\t30\t0.4\r\n");
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XSTNum->text(), "0.350000");
  EXPECT_NEAR(shown(w->SENum), 0.06823607, 2e-7);
  EXPECT_EQ(w->XTOTNum->text(), "70.0000");
  EXPECT_NEAR(shown(w->SET1Num), 13.647215, 5e-5);
  EXPECT_EQ(w->DFNum->text(), "32");
  EXPECT_NEAR(shown(w->XLNum), 0.35 - 2.037 * 0.06823607, 2e-6);
  EXPECT_NEAR(shown(w->XUNum), 0.35 + 2.037 * 0.06823607, 2e-6);
  EXPECT_EQ(w->ENNum->text(), "0.0");
  EXPECT_FALSE(w->AdvStringGridOut->isEnabled());
  EXPECT_EQ(allocation(1, 2), (QStringList{"0.0", "0.0"}));
  EXPECT_EQ(allocation(2, 2), (QStringList{"0.8", "0.6"}));
  EXPECT_EQ(w->AdvStringGridOut->cells(2, 3), "0.0");  // no stratum 3
  EXPECT_TRUE(report().contains("STRATIFIED SAMPLING FOR PROPORTIONS"));
}

TEST_F(StrataWindow, WholeStrataSampledGiveNoErrorAndLimitsAtTheEstimate) {
  strata("2");
  choose(w->RadioGroupIOPTION, NoAllocation);
  paste(w->AdvStringGridIN, 1, 1, "10\t10\t3\t1\r\n20\t20\t6\t2\r\n");
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XSTNum->text(), "5.000000");  // (30 + 120) / 30
  EXPECT_EQ(w->SENum->text(), "0.0000000");
  EXPECT_EQ(w->SET1Num->text(), "0.000000");
  EXPECT_EQ(w->DFNum->text(), "");  // 0 / 0: blank, with the reason
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "Without variance within the strata the effective degrees of freedom cannot be estimated.");
  EXPECT_EQ(w->XLNum->text(), "5.000000");
  EXPECT_EQ(w->XUNum->text(), "5.000000");
  EXPECT_EQ(w->ZLNum->text(), "150.0000");
  EXPECT_EQ(w->ZUNum->text(), "150.0000");
}

// The three strata without variance: the samples have nothing to be allocated by (N_h s_h
// is 0 in every stratum, 0 / 0): the sample size and the allocation show blank with the
// reason, the mean 5.75 stands with limits at it.
TEST_F(StrataWindow, NoVarianceInAnyStratumLeavesNothingToAllocateBy) {
  strata("3");
  paste(w->AdvStringGridIN, 1, 1, "100\t10\t5\t0\r\n200\t20\t8\t0\r\n100\t10\t2\t0\r\n");
  paste(w->AdvStringGridCOST, 1, 1, kThreeCosts);
  type(w->CZERONum, "10");
  type(w->COSTNum, "110");
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XSTNum->text(), "5.750000");
  EXPECT_EQ(w->XLNum->text(), "5.750000");
  EXPECT_EQ(w->ENNum->text(), "");
  EXPECT_EQ(allocation(1), (QStringList{"", "", ""}));
  EXPECT_TRUE(w->ResultNoteLabel->reasons().contains(
      "No stratum has any variance, so there is nothing to allocate the samples by: the allocation and the sample "
      "size it gives cannot be computed."))
      << w->ResultNoteLabel->reasons().toStdString();
}

// Means 0.1, 0.2 and 0.1 with the variances of the three strata: x_st = 60 / 400 = 0.15 with
// the SE 0.35968736 and t 2.052 of above, limits -0.588078 to 0.888078, the total's -235.2314
// to 355.2314 (by hand). Means of values that are not negative are not negative: the lower
// limits show raised to 0, with the note.
TEST_F(StrataWindow, ALowerLimitBelowZeroShowsRaisedToZero) {
  strata("3");
  choose(w->RadioGroupIOPTION, NoAllocation);
  paste(w->AdvStringGridIN, 1, 1, "100\t10\t0.1\t4\r\n200\t20\t0.2\t9\r\n100\t10\t0.1\t1\r\n");
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XSTNum->text(), "0.150000");
  EXPECT_EQ(w->XLNum->text(), "0.000000");
  EXPECT_NEAR(shown(w->XUNum), 0.888078, 2e-6);
  EXPECT_EQ(w->ZLNum->text(), "0.0000");
  EXPECT_NEAR(shown(w->ZUNum), 355.2314, 5e-4);
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "A lower confidence limit below 0 is shown raised to 0, as a mean of values that are not negative cannot be "
            "negative; the report gives the formula's value.\nA lower confidence limit below 0 is shown raised to 0, as "
            "a total of values that are not negative cannot be negative; the report gives the formula's value.");
}

TEST_F(StrataWindow, ConfidenceLevelRetitlesBothLimitCaptions) {
  const char* captions[] = {"with 90% Confidence Limits ", "with 95% Confidence Limits ",
                            "with 99% Confidence Limits "};
  for (int item : {0, 2, 1}) {
    choose(w->RadioGroupLCL, item);
    EXPECT_EQ(w->LCL, item + 1);
    EXPECT_EQ(w->CL1Label->text(), captions[item]);
    EXPECT_EQ(w->CL2Label->text(), captions[item]);
  }
  three();
  choose(w->RadioGroupLCL, 2);
  type(w->CZERONum, "10");
  type(w->COSTNum, "110");
  run();
  // t(27, 99 %) = 2.771.
  EXPECT_NEAR(shown(w->XLNum), 5.75 - 2.771 * 0.35968736, 2e-6);
}

TEST_F(StrataWindow, DataKindSwitchesTheColumnsKeepingTheVariances) {
  paste(w->AdvStringGridIN, 4, 1, "7\r\n");
  choose(w->RadioGroupINDEX, 1);
  EXPECT_EQ(w->INDEX, 2);
  EXPECT_EQ(w->AdvStringGridIN->colCount(), 4);
  EXPECT_EQ(w->AdvStringGridIN->cells(3, 0), "Proportion");
  choose(w->RadioGroupINDEX, 0);
  EXPECT_EQ(w->AdvStringGridIN->colCount(), 5);
  EXPECT_EQ(w->AdvStringGridIN->cells(3, 0), "Mean");
  EXPECT_EQ(w->AdvStringGridIN->cells(4, 1), "7");
}

// The controls of the allocation options: what each state enables.
struct StateCase {
  const char* name;
  int ioption, icost, i7;  // items; -1 leaves the group as it is
  const char* heading;
  int allocationCols;  // with the stratum numbers
  // Enabled: DNum, CZERONum, COSTNum, D6Num, cost table, ICOST group, I7 group, ENNum,
  // EN2Num, allocation table, finite note, note on sizes, EquationLabel.
  std::array<bool, 13> enabled;
};

const StateCase kStates[] = {
    {"proportional", Proportional, -1, -1, "Proportional Allocation", 3,
     {true, false, false, false, false, false, false, true, true, true, true, true, true}},
    {"optimal_fixed_cost", Optimal, 0, 0, "Optimal Allocation", 2,
     {false, true, true, false, true, true, true, true, false, true, false, true, true}},
    {"optimal_fixed_width", Optimal, 0, 1, "Optimal Allocation", 2,
     {false, true, false, true, true, true, true, true, false, true, false, true, true}},
    {"optimal_no_costs", Optimal, 1, -1, "Optimal Allocation", 2,
     {true, false, false, false, false, true, false, true, false, true, false, true, true}},
    {"none", NoAllocation, -1, -1, "No Sampling Allocation Requested !", 3,
     {false, false, false, false, false, false, false, false, false, false, false, false, false}},
};

class StrataStates : public StrataWindow, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StrataStates, EnableTheirControlsWithTheirLabels) {
  const StateCase& c = GetParam();
  // From another state, so that every control is switched.
  choose(w->RadioGroupIOPTION, c.ioption == Proportional ? NoAllocation : Proportional);
  if (c.ioption == Optimal) choose(w->RadioGroupIOPTION, Optimal);
  if (c.icost >= 0) choose(w->RadioGroupICOST, c.icost);
  if (c.i7 >= 0) choose(w->RadioGroupI7, c.i7);
  if (c.ioption != Optimal) choose(w->RadioGroupIOPTION, c.ioption);
  EXPECT_EQ(w->LabelIOPTION->text(), c.heading);
  EXPECT_EQ(w->AdvStringGridOut->colCount(), c.allocationCols);
  EXPECT_EQ(w->AdvStringGridOut->cells(1, 0),
            c.allocationCols == 2 ? "Sample Size Needed" : "Sample Size - Infinite Population");
  if (c.allocationCols == 3) {
    EXPECT_EQ(w->AdvStringGridOut->cells(2, 0), "Sample Size - Finite Population");
  }
  QWidget* controls[] = {w->DNum, w->CZERONum, w->COSTNum, w->D6Num, w->AdvStringGridCOST,
                         w->RadioGroupICOST, w->RadioGroupI7, w->ENNum, w->EN2Num, w->AdvStringGridOut,
                         w->findChild<QLabel*>("FiniteLabel"), w->findChild<QLabel*>("NoteTextLabel"),
                         w->EquationLabel};
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(controls[i]->isEnabled(), c.enabled[i]) << controls[i]->objectName().toStdString();
  // A field goes with its label.
  for (vp::NumberField* f : {w->DNum, w->CZERONum, w->COSTNum, w->D6Num}) {
    QWidget* l = nullptr;
    for (QLabel* candidate : w->findChildren<QLabel*>())
      if (candidate->buddy() == f) l = candidate;
    ASSERT_TRUE(l);
    EXPECT_EQ(l->isEnabled(), f->isEnabled()) << f->objectName().toStdString();
  }
  EXPECT_EQ(w->findChild<QLabel*>("LabelEN")->isEnabled(), w->ENNum->isEnabled());
  EXPECT_EQ(w->findChild<QLabel*>("LabelEN2")->isEnabled(), w->EN2Num->isEnabled());
  EXPECT_EQ(w->findChild<QLabel*>("NoteLabel")->isEnabled(), w->ENNum->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Options, StrataStates, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrataWindow, NumberOfStrataSizesTheThreeTablesOrWarns) {
  strata("5");
  EXPECT_TRUE(messages().empty());
  for (vp::StringGrid* g : std::initializer_list<vp::StringGrid*>{w->AdvStringGridIN, w->AdvStringGridCOST,
                                                                  w->AdvStringGridOut})
    EXPECT_EQ(g->rowCount(), 6);
  strata("31");
  EXPECT_EQ(messages(), errors({kStrataRange}));
  for (vp::StringGrid* g : std::initializer_list<vp::StringGrid*>{w->AdvStringGridIN, w->AdvStringGridCOST,
                                                                  w->AdvStringGridOut})
    EXPECT_EQ(g->rowCount(), 31);
  // A click into the stratum table asks for the number first; one into the cost table
  // does not.
  dialogs.asked.clear();
  clickCell(w->AdvStringGridIN, 1, 1);
  EXPECT_EQ(messages(), errors({kStrataFirst}));
  dialogs.asked.clear();
  clickCell(w->AdvStringGridCOST, 1, 1);
  EXPECT_TRUE(messages().empty());
  strata("30");
  dialogs.asked.clear();
  clickCell(w->AdvStringGridIN, 1, 30);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGridIN->rowCount(), 31);
}

struct CellCase {
  const char* name;
  bool costTable;
  int index;  // data kind item
  int col;
  const char* text;
  QString message;  // empty: taken
};

const CellCase kCells[] = {
    {"size_zero", false, 0, 1, "0.0", kCellPositive},
    {"size_positive", false, 0, 1, "12.5", {}},
    {"sample_negative", false, 0, 2, "-3", kCellPositive},
    {"mean_zero", false, 0, 3, "0.0", {}},
    {"mean_negative", false, 0, 3, "-0.1", kCellNotNegative},
    {"variance_negative", false, 0, 4, "-2", kCellNotNegative},
    {"variance_zero", false, 0, 4, "0.0", {}},
    {"proportion_above_one", false, 1, 3, "1.2", kCellProportion},
    {"proportion_negative", false, 1, 3, "-0.2", kCellProportion},
    {"proportion_one", false, 1, 3, "1", {}},
    {"cost_zero", true, 0, 1, "0.0", kCellPositive},
    {"cost_positive", true, 0, 1, "2.5", {}},
    {"not_a_number", false, 0, 2, "ten", QStringLiteral("Stratum 2, Sample Size: 'ten' is not a number.")},
};

class StrataCells : public StrataWindow, public ::testing::WithParamInterface<CellCase> {};

TEST_P(StrataCells, TypedValuesAreCheckedByColumn) {
  const CellCase& c = GetParam();
  strata("3");
  choose(w->RadioGroupINDEX, c.index);
  vw::DataTable* table = c.costTable ? w->AdvStringGridCOST : w->AdvStringGridIN;
  typeCell(table, c.col, 2, c.text);
  if (c.message.isEmpty()) {
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(table->cells(c.col, 2), c.text);
  } else {
    EXPECT_EQ(dialogs.messageTexts().join("|").toStdString(), c.message.toStdString());
    EXPECT_EQ(table->cells(c.col, 2), "0");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrataCells, ::testing::ValuesIn(kCells),
                         [](const auto& info) { return std::string(info.param.name); });

// The options chosen (the allocation through another item, so that its click is a change),
// two strata typed and left, `rows` and `costs` pasted into their tables, the four fields
// typed, then the number of strata set as a file sets it and the title typed: at the run
// the case's message and the field that takes the focus ("": none, a table check leaves it
// on the button).
Refusal checked(const char* name, int index, int ioption, int icost, int i7, const char* ist, const QString& rows,
                const QString& costs, const char* d, const char* czero, const char* cost, const char* d6,
                const QString& message, const char* focus) {
  return Refusal{name,
                 {},
                 nullptr,
                 {chosen("RadioGroupINDEX", index),
                  chosen("RadioGroupIOPTION", ioption == Proportional ? NoAllocation : Proportional),
                  chosen("RadioGroupIOPTION", ioption), chosen("RadioGroupICOST", icost), chosen("RadioGroupI7", i7),
                  typed("ISTNum", "2"), pasted("AdvStringGridIN", 1, 1, rows), pasted("AdvStringGridCOST", 1, 1, costs),
                  keyed("DNum", d), keyed("CZERONum", czero), keyed("COSTNum", cost), keyed("D6Num", d6),
                  written("ISTNum", ist), keyed("FMTEdit", "title")},
                 message,
                 message.isEmpty() ? nullptr
                 : *focus          ? focus
                                   : "RunBitBtn1"}
      .showingWhileEditing(std::nullopt);
}

const QString kGood = QStringLiteral("100\t10\t5\t4\r\n200\t20\t8\t9\r\n");
const QString kGoodCosts = QStringLiteral("1\r\n4\r\n");

const Refusal kChecks[] = {
    checked("strata_one", 0, Optimal, 0, 0, "1", kGood, kGoodCosts, "0", "0", "100", "0", kStrataRange, "ISTNum"),
    checked("strata_31", 0, Optimal, 0, 0, "31", kGood, kGoodCosts, "0", "0", "100", "0", kStrataRange, "ISTNum"),
    checked("size_zero", 0, Optimal, 0, 0, "2", "100\t10\t5\t4\r\n0\t20\t8\t9\r\n", kGoodCosts, "0", "0", "100", "0",
            kSizes, ""),
    checked("sample_zero", 0, Optimal, 0, 0, "2", "100\t0\t5\t4\r\n", kGoodCosts, "0", "0", "100", "0", kSizes, ""),
    // Stratum by stratum: a negative mean in stratum 1 before a zero size in stratum 2,
    // a zero size before a negative mean in the same stratum.
    checked("per_stratum", 0, Optimal, 0, 0, "2", "100\t10\t-5\t4\r\n0\t20\t8\t9\r\n", kGoodCosts, "0", "0", "100", "0",
            kMeans, ""),
    checked("size_before_mean", 0, Optimal, 0, 0, "2", "100\t0\t-5\t4\r\n", kGoodCosts, "0", "0", "100", "0", kSizes,
            ""),
    checked("cost_after_mean", 0, Optimal, 0, 0, "2", "100\t10\t5\t-4\r\n", "0\r\n", "0", "0", "100", "0", kMeans, ""),
    checked("cost_zero", 0, Optimal, 0, 0, "2", kGood, "1\r\n0\r\n", "0", "0", "100", "0", kCosts, ""),
    checked("cost_not_used", 0, Optimal, 1, 0, "2", kGood, "1\r\n0\r\n", "0.5", "0", "0", "0", {}, ""),
    checked("proportion_above_one", 1, Proportional, 0, 0, "2", "100\t10\t1.5\r\n", kGoodCosts, "0.5", "0", "0", "0",
            kProportions, ""),
    checked("precision_proportional", 0, Proportional, 0, 0, "2", kGood, kGoodCosts, "0", "0", "0", "0", kPrecision,
            "DNum"),
    checked("precision_no_costs", 0, Optimal, 1, 0, "2", kGood, kGoodCosts, "-1", "0", "0", "0", kPrecision, "DNum"),
    checked("width", 0, Optimal, 0, 1, "2", kGood, kGoodCosts, "0", "-1", "0", "0", kPrecisionPerSample, "D6Num"),
    checked("money", 0, Optimal, 0, 0, "2", kGood, kGoodCosts, "0", "-1", "0", "0", kMoney, "COSTNum"),
    checked("overhead", 0, Optimal, 0, 0, "2", kGood, kGoodCosts, "0", "-1", "100", "0", kOverhead, "CZERONum"),
    checked("overhead_zero", 0, Optimal, 0, 0, "2", kGood, kGoodCosts, "0", "0", "100", "0", {}, ""),
    checked("nothing_without_allocation", 0, NoAllocation, 0, 0, "2", kGood, "0\r\n0\r\n", "0", "-1", "0", "0", {}, ""),
    // A sample below 1 unit is named with its row.
    checked(
        "sample_below_one", 0, NoAllocation, 0, 0, "2", "100\t1\t5\t4\r\n200\t0.5\t8\t9\r\n", kGoodCosts, "0", "0", "0",
        "0",
        {"The sample size of stratum 2 (row 2) is 0.5: it must lie between 1 and the stratum's physical size, 200."},
        "AdvStringGridIN"),
};

class StrataChecks : public StrataWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(StrataChecks, NameTheFirstFaultAndStop) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, StrataChecks, ::testing::ValuesIn(kChecks), refusalName);

TEST_F(StrataWindow, BlankCellsOfEveryRowCountAsZero) {
  // Cells of rows no longer shown, and of the variances while they are hidden.
  strata("30");
  paste(w->AdvStringGridIN, 1, 25, "\t\t\t\r\n");
  paste(w->AdvStringGridIN, 4, 30, "\r\n");
  paste(w->AdvStringGridCOST, 1, 30, " \r\n");
  strata("2");
  paste(w->AdvStringGridIN, 1, 1, "100\t10\t0.5\t4\r\n200\t20\t0.5\t9\r\n");
  paste(w->AdvStringGridCOST, 1, 1, "1\r\n\r\n");
  choose(w->RadioGroupINDEX, 1);
  choose(w->RadioGroupIOPTION, NoAllocation);
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(w->AdvStringGridIN->cells(c, 25), "0") << c;
  EXPECT_EQ(w->AdvStringGridIN->cells(4, 30), "0");
  EXPECT_EQ(w->AdvStringGridCOST->cells(1, 30), "0");
  // A text is no number: the conversion error, no check, no run.
  paste(w->AdvStringGridIN, 2, 2, "n/a\r\n");
  dialogs.asked.clear();
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Stratum 2, Sample Size: 'n/a' is not a number."});
}

TEST_F(StrataWindow, AnyChangeAfterARunClearsTheResults) {
  const auto runThree = [this] {
    choose(w->RadioGroupINDEX, 0);
    three();
    type(w->CZERONum, "10");
    type(w->COSTNum, "110");
    choose(w->RadioGroupIOPTION, Proportional);
    type(w->DNum, "0.5");
    run();
    ASSERT_EQ(w->ENNum->text(), "92.0");
    ASSERT_EQ(w->AdvStringGridOut->cells(2, 3), "18.7");
  };
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"ISTNum", [&] { QTest::keyClick(w->ISTNum, Qt::Key_Backspace); }},
      {"DNum", [&] { type(w->DNum, "0.6"); }},
      {"stratum table click", [&] { clickCell(w->AdvStringGridIN, 2, 2); }},
      {"confidence", [&] { choose(w->RadioGroupLCL, 0); }},
      {"data kind", [&] { choose(w->RadioGroupINDEX, 1); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    runThree();
    change();
    for (auto* f : resultFields()) EXPECT_EQ(f->value(), 0.0) << f->objectName().toStdString();
    for (int r = 1; r <= 30; ++r)
      for (int c = 1; c <= 2; ++c) EXPECT_EQ(w->AdvStringGridOut->cells(c, r), "0") << c << "," << r;
  }
  // The optimal allocation's one column: cleared, and the second is "0" when it is back.
  runThree();
  choose(w->RadioGroupIOPTION, Optimal);
  EXPECT_EQ(w->AdvStringGridOut->cells(1, 1), "0");
  choose(w->RadioGroupIOPTION, Proportional);
  EXPECT_EQ(w->AdvStringGridOut->cells(2, 1), "0");
}

// ---- the input file ---------------------------------------------------------------------

struct FileCase {
  const char* name;
  QByteArray content;
};

const FileCase kFiles[] = {
    {"means_proportional",
     "Creek pools\r\n"
     "1\t...1=measurements, 2=proportions\r\n"
     "2\t...% confidence limits 1=90, 2-95, 3=99\r\n"
     "2\t...Number of Strata\r\n"
     "100.0000\t...array of physical stratum sizes in sample units\r\n"
     "200.0000\r\n"
     "10\t...array of sample size in each stratum\r\n"
     "20\r\n"
     "5.0000\t...array of means in each stratum\r\n"
     "8.0000\r\n"
     "4.0000\t...array of variances in each stratum\r\n"
     "9.0000\r\n"
     "1\t...allocation options 1=proportional 2=optimal 3=neither\r\n"
     "0.5000\t...Absolute precision of mean to achieve\r\n"},
    {"proportions_no_costs",
     "Nest success\r\n"
     "2\t...1=measurements, 2=proportions\r\n"
     "3\t...% confidence limits 1=90, 2-95, 3=99\r\n"
     "2\t...Number of Strata\r\n"
     "50.0000\t...array of physical stratum sizes in sample units\r\n"
     "150.0000\r\n"
     "10\t...array of sample size in each stratum\r\n"
     "30\r\n"
     "0.2000\t...array of proportions in each stratum\r\n"
     "0.4000\r\n"
     "2\t...allocation options 1=proportional 2=optimal 3=neither\r\n"
     "2\t...1=cost data available 2=not available\r\n"
     "0.0500\t...Width of confidence interval you wish to achieve\r\n"},
    {"means_fixed_cost",
     "Moose plots\r\n"
     "1\t...1=measurements, 2=proportions\r\n"
     "1\t...% confidence limits 1=90, 2-95, 3=99\r\n"
     "3\t...Number of Strata\r\n"
     "100.0000\t...array of physical stratum sizes in sample units\r\n"
     "200.0000\r\n"
     "100.0000\r\n"
     "10\t...array of sample size in each stratum\r\n"
     "20\r\n"
     "10\r\n"
     "5.0000\t...array of means in each stratum\r\n"
     "8.0000\r\n"
     "2.0000\r\n"
     "4.0000\t...array of variances in each stratum\r\n"
     "9.0000\r\n"
     "1.0000\r\n"
     "2\t...allocation options 1=proportional 2=optimal 3=neither\r\n"
     "1\t...1=cost data available 2=not available\r\n"
     "1.00\t...array of cost per sample in each stratum\r\n"
     "4.00\r\n"
     "1.00\r\n"
     "10.00\t...Overhead cost\r\n"
     "1\t...1=fixed cost 2=fixed width of confidence int.\r\n"
     "110.00\t...Total money available\r\n"},
    {"means_fixed_width",
     "Moose plots\r\n"
     "1\t...1=measurements, 2=proportions\r\n"
     "2\t...% confidence limits 1=90, 2-95, 3=99\r\n"
     "2\t...Number of Strata\r\n"
     "100.0000\t...array of physical stratum sizes in sample units\r\n"
     "200.0000\r\n"
     "10\t...array of sample size in each stratum\r\n"
     "20\r\n"
     "5.0000\t...array of means in each stratum\r\n"
     "8.0000\r\n"
     "4.0000\t...array of variances in each stratum\r\n"
     "9.0000\r\n"
     "2\t...allocation options 1=proportional 2=optimal 3=neither\r\n"
     "1\t...1=cost data available 2=not available\r\n"
     "1.00\t...array of cost per sample in each stratum\r\n"
     "4.00\r\n"
     "0.00\t...Overhead cost\r\n"
     "2\t...1=fixed cost 2=fixed width of confidence int.\r\n"
     "0.5000\t...Width of confidence interval you wish to achieve\r\n"},
    {"proportions_none",
     "Nest success\r\n"
     "2\t...1=measurements, 2=proportions\r\n"
     "2\t...% confidence limits 1=90, 2-95, 3=99\r\n"
     "2\t...Number of Strata\r\n"
     "50.0000\t...array of physical stratum sizes in sample units\r\n"
     "150.0000\r\n"
     "10\t...array of sample size in each stratum\r\n"
     "30\r\n"
     "0.2000\t...array of proportions in each stratum\r\n"
     "0.4000\r\n"
     "3\t...allocation options 1=proportional 2=optimal 3=neither\r\n"},
};

class StrataFiles : public StrataWindow, public ::testing::WithParamInterface<FileCase> {};

// Each branch of the layout: loaded, it runs; saved again, it is the same file; and what
// the window typed gives the same file too.
TEST_P(StrataFiles, LoadRunAndSaveGiveTheSameFile) {
  const FileCase& c = GetParam();
  const QString path = dataFile("strata.in", c.content);
  load(path);
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_NE(w->XSTNum->value(), 0.0);
  const auto results = [&] {
    QStringList out;
    for (auto* f : resultFields()) out << f->text();
    return out;
  };
  EXPECT_EQ(expectSameRunAfterReopening("again.in", {}, results), c.content);
}

INSTANTIATE_TEST_SUITE_P(Branches, StrataFiles, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrataWindow, LoadingSetsTheOptionsAndTheirControlsAsTheUsersChoice) {
  load(dataFile("p.in", kFiles[1].content));
  EXPECT_EQ(w->INDEX, 2);
  EXPECT_EQ(w->LCL, 3);
  EXPECT_EQ(w->IOPTION, 2);
  EXPECT_EQ(w->ICOST, 2);
  EXPECT_EQ(w->RadioGroupICOST->index(), 1);
  EXPECT_EQ(w->CL1Label->text(), "with 99% Confidence Limits ");
  EXPECT_EQ(w->AdvStringGridIN->colCount(), 4);
  EXPECT_EQ(w->AdvStringGridIN->cells(3, 0), "Proportion");
  EXPECT_TRUE(w->DNum->isEnabled());
  EXPECT_FALSE(w->AdvStringGridCOST->isEnabled());
  EXPECT_EQ(w->DNum->text(), "0.0500");
  EXPECT_EQ(w->AdvStringGridIN->cells(1, 2), "150.0000");
  EXPECT_EQ(w->AdvStringGridIN->cells(2, 2), "30");
  EXPECT_EQ(w->AdvStringGridIN->cells(3, 1), "0.2000");
  for (vp::StringGrid* g : std::initializer_list<vp::StringGrid*>{w->AdvStringGridIN, w->AdvStringGridCOST,
                                                                  w->AdvStringGridOut})
    EXPECT_EQ(g->rowCount(), 3);

  load(dataFile("w.in", kFiles[3].content));
  EXPECT_EQ(w->I7, 2);
  EXPECT_EQ(w->EquationLabel->text(), "(Eq. 8.28)");
  EXPECT_TRUE(w->D6Num->isEnabled());
  EXPECT_FALSE(w->COSTNum->isEnabled());
  EXPECT_EQ(w->D6Num->text(), "0.5000");
  EXPECT_EQ(w->AdvStringGridCOST->cells(1, 2), "4.00");
}

TEST_F(StrataWindow, ASampleSizeWithAFractionReloadsAsSaved) {
  load(dataFile("f.in", "Fraction\r\n1\r\n2\r\n2\r\n100\r\n200\r\n12.5\r\n20.0\r\n5\r\n8\r\n4\r\n9\r\n3\r\n"));
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGridIN->cells(2, 1), "12.5");
  EXPECT_EQ(w->AdvStringGridIN->cells(2, 2), "20");
  EXPECT_EQ(w->AdvStringGridIN->cells(1, 1), "100.0000");
}

TEST_F(StrataWindow, OptimalAllocationWithoutCostsSavedAndReopenedKeepsThePrecision) {
  three();
  choose(w->RadioGroupICOST, 1);
  type(w->DNum, "0.5");
  run();
  ASSERT_EQ(w->ENNum->text(), "65.9");
  saveAndReopen("nocost.in");
  EXPECT_EQ(w->DNum->text(), "0.5000");
  run();
  EXPECT_EQ(w->ENNum->text(), "65.9");
}

TEST_F(StrataWindow, FileFaultsChangeNothingAndNameThemselves) {
  const QString title = w->FMTEdit->text(), first = w->AdvStringGridIN->cells(1, 1);
  const int rows = w->AdvStringGridIN->rowCount();
  // A number of strata out of range: its own message, nothing of the file stays.
  load(dataFile("big.in", "Big\r\n1\r\n2\r\n31\r\n1\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kStrataRange});
  EXPECT_EQ(w->AdvStringGridIN->rowCount(), rows);
  // A code with no item is a file of another layout.
  dialogs.asked.clear();
  load(dataFile("code.in", "Code\r\n3\r\n"));
  ASSERT_EQ(dialogs.messageTexts().size(), 1);
  EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("Incorrect data input format!"));
  EXPECT_EQ(w->FMTEdit->text(), title);
  dialogs.asked.clear();
  load(dataFile("level.in", "Level\r\n1\r\n4\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"The confidence code must be 1, 2 or 3."});
  // A value that is no number.
  dialogs.asked.clear();
  load(dataFile("text.in", "Text\r\n1\r\n2\r\n2\r\n100\r\nabc\r\n"));
  ASSERT_EQ(dialogs.messageTexts().size(), 1);
  EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("Incorrect data input format!"));
  EXPECT_EQ(w->AdvStringGridIN->cells(1, 1), first);
}

TEST_F(StrataWindow, SampleFileLoadsAndRunsToTheHelpTopicsExample) {
  // Strata.in: moose per plot in four habitat strata, optimal allocation for a fixed
  // cost. N 120, 85, 60, 35 (N = 300); n 12, 10, 8, 6; means 0.8, 2.6, 4.1, 1.2;
  // variances 1.2, 4.8, 9.7, 2.0; costs 1, 1.5, 2.5, 3; overhead 200, money 400.
  // x_st = (96 + 221 + 246 + 42) / 300 = 2.016667; SE^2 = (120 * 108 * 1.2 / 12 + 85 * 75
  // * 4.8 / 10 + 60 * 52 * 9.7 / 8 + 35 * 29 * 2 / 6) / 300^2 = (1296 + 3060 + 3783 +
  // 338.333) / 90000, SE 0.306908; g = 1080, 637.5, 390, 169.167, degrees of freedom
  // 8477.333^2 / (1296^2 / 11 + 3060^2 / 9 + 3783^2 / 7 + 338.333^2 / 5) = 22.04, t(22,
  // 95 %) = 2.074: limits 1.380139 to 2.653194, 414.0418 to 795.9582; shares N s /
  // sqrt(c): 131.453, 152.053, 118.186, 28.577 (sum 430.270); total (400 - 200) * 430.270
  // / sum N s sqrt(c) (740.730) = 116.17: 35.5, 41.1, 31.9, 7.7, each within its stratum.
  load(sample("Strata.in"));
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XSTNum->text(), "2.016667");
  EXPECT_NEAR(shown(w->SENum), 0.3069081, 3e-7);
  EXPECT_EQ(w->XTOTNum->text(), "605.0000");
  EXPECT_EQ(w->DFNum->text(), "22");
  EXPECT_NEAR(shown(w->XLNum), 1.380139, 2e-6);
  EXPECT_NEAR(shown(w->XUNum), 2.653194, 2e-6);
  EXPECT_NEAR(shown(w->ZLNum), 414.0418, 5e-4);
  EXPECT_NEAR(shown(w->ZUNum), 795.9582, 5e-4);
  EXPECT_EQ(w->ENNum->text(), "116.2");
  EXPECT_EQ(allocation(1, 4), (QStringList{"35.5", "41.1", "31.9", "7.7"}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(), "");
}

}  // namespace
