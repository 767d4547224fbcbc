#include "form_negbin.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "confidence_code.h"
#include "dialogs.h"
#include "quadrat_counts.h"

namespace {

const QString kNegative = QStringLiteral("Values cannot be negative.");
const QString kTooLarge = QStringLiteral("Counts cannot be greater than 3999.");
const QString kLimitsMore = QStringLiteral(" for the Mean");
const QString kNormal = QStringLiteral("(using a normal approximation for large samples)");

constexpr int kClasses = vb::KCLUMP::kMaxClasses;

// The engine estimated k (NOWORK 1: it did not); its goodness of fit needs 20 quadrats or
// more and 2 degrees of freedom or more.
bool estimated(const vb::KCLUMP& call) { return call.NOWORK != 1; }
bool fitted(const vb::KCLUMP& call) { return estimated(call) && call.AN >= 20.0f && call.NDF2 >= 2; }

}  // namespace

TFormNegBin::TFormNegBin(QWidget* parent)
    : CountsOrFrequenciesWindow(
          "TFormNegBin", {.rows = kClasses, .kind = vw::Column::Integer, .blockSelection = true, .classesTyped = true},
          parent) {
  RadioGroupLCL = addConfidenceOptions("RadioGroupLCL");

  // The summary in view; the tests, k with its fit and limits, and the table on pages.
  XBARNum = resultField("XBARNum", 4);
  VARNum = resultField("VARNum", 5);
  VNEWNum = resultField("VNEWNum", 3);
  ANNum = resultField("ANNum", 0);
  addResultRow(label("LabelXBAR", QStringLiteral("Sample Mean")),
               {XBARNum, label("LabelVAR", QStringLiteral("Variance ")), VARNum});
  addResultRow(label("LabelVNEW", QStringLiteral("Variance to Mean Ratio")),
               {VNEWNum, label("LabelAN", QStringLiteral("Sample Size")), ANNum});

  QVBoxLayout* ratio = addResultPage("PageRatio", QStringLiteral("Variance-Mean Ratio Test"));
  CHI2Num = resultField("CHI2Num", 3);
  NDFNum = resultField("NDFNum", 0);
  ALPH8Num = resultField("ALPH8Num", 5);
  MORISNum = resultField("MORISNum", 3);
  XIPNum = resultField("XIPNum", 4);
  QLabel* test = label("LabelVarianceTest", QStringLiteral("Variance-Mean Ratio Test for a Clumped Distribution"));
  QFont bold = test->font();
  bold.setBold(true);
  test->setFont(bold);
  addResultRow(test, {}, ratio);
  addTestRow(label("LabelCHI2", QStringLiteral("Chi-squared to test var/mean = 1.0")), {CHI2Num}, NDFNum,
             {.with = "LabelWith1", .degrees = "LabelDF1", .into = ratio, .probability = ALPH8Num});
  addResultRow(label("LabelClumped", QStringLiteral("(If significant, you have a clumped distribution)")), {}, ratio);
  addProbabilityRow("LabelALPH8", ALPH8Num, ratio);
  addResultRow(label("NullLabel1", QStringLiteral("Null hypothesis:  random pattern (= Poisson distribution)")), {},
               ratio);
  addResultRow(label("LabelMORIS", QStringLiteral("Morisita's index of dispersion")), {MORISNum}, ratio);
  addResultRow(label("LabelXIP", QStringLiteral("Morisita's standardized index of dispersion")), {XIPNum}, ratio);
  ratio->addStretch(1);

  QVBoxLayout* k = addResultPage("PageK", QStringLiteral("Negative Binomial k"));
  KNum = resultField("KNum", 5);
  CHI3Num = resultField("CHI3Num", 3);
  NDF2Num = resultField("NDF2Num", 0);
  ALPH9Num = resultField("ALPH9Num", 4);
  N1Num = resultField("N1Num", 0);
  N5Num = resultField("N5Num", 0);
  TLCNum = resultField("TLCNum", 4);
  TUCNum = resultField("TUCNum", 4);
  LabelK = label("LabelK", QStringLiteral("Negative Binomial k"));
  addResultRow(LabelK, {KNum}, k);
  LabelNowork = label("LabelNowork", QStringLiteral("Negative Binomial k not calculated - these data cannot be "
                                                    "described by a negative binomial distribution."));
  addResultRow(LabelNowork, {}, k);
  QLabel* chi3 = label("LabelCHI3", QStringLiteral("Chi-squared to test that negative binomial fits the data "));
  NullLabel2 = label("NullLabel2", QStringLiteral("Null hypothesis:  negative binomial distribution is a good "
                                                  "description of these data"));
  QLabel* n1 = label("LabelN1", QStringLiteral("Number of Cells with Expected Frequency less than 1"));
  QLabel* n5 = label("LabelN5", QStringLiteral("Number of Cells with Expected Frequency less than 5"));
  const vw::TestRowLabels df2 = addTestRow(
      chi3, {CHI3Num}, NDF2Num,
      {.with = "LabelWith2", .degrees = "LabelDF2", .degreesBelow = true, .into = k, .probability = ALPH9Num});
  QLabel* alph9 = addProbabilityRow("LabelALPH9", ALPH9Num, k);
  addResultRow(NullLabel2, {}, k);
  addResultRow(n1, {N1Num}, k);
  addResultRow(n5, {N5Num}, k);
  fitGroup = {chi3, df2.with, df2.degrees, alph9, NullLabel2, n1, n5, CHI3Num, NDF2Num, ALPH9Num, N1Num, N5Num};
  LabelTooSmall = label("LabelTooSmall", QStringLiteral("Sample size is too small to calculate the Chi-squared test "
                                                        "for goodness of fit of the negative binomial."));
  addResultRow(LabelTooSmall, {}, k);
  LabelCL = label("LabelCL", confidenceLimitsLabel(2, kLimitsMore));
  addLimitsRow(LabelCL, TLCNum, TUCNum, {.into = k});
  LabelITYPE = label("LabelITYPE", kNormal);
  addResultRow(LabelITYPE, {}, k);
  k->addStretch(1);

  QVBoxLayout* frequencies = addResultPage("PageFrequencies", QStringLiteral("Observed and Theoretical Frequencies"));
  AdvStringGrid3 = addResultTable(
      "AdvStringGrid3",
      {.headers = {QStringLiteral("Number of Individuals in Quadrat"), QStringLiteral("Observed Frequency"),
                   QStringLiteral("Theoretical Frequency - Negative Binomial")},
       .rows = kClasses,
       .columns = {{vw::ResultTableDesign::Form::Number, 0},
                   {vw::ResultTableDesign::Form::Number, 0},
                   {vw::ResultTableDesign::Form::Number, 3}},
       .zeroOnClear = true,
       .fixedColumn = false},
      frequencies);
  AdvStringGrid3->autoSizeColumns(8);

  bindResult(XBARNum, &vb::KCLUMP::XBAR);
  bindResult(VARNum, &vb::KCLUMP::VAR);
  bindResult(VNEWNum, &vb::KCLUMP::VNEW);
  bindResult(CHI2Num, &vb::KCLUMP::CHI2);
  bindResult(NDFNum, &vb::KCLUMP::NDF);
  bindResult(ALPH8Num, &vb::KCLUMP::ALPH8);
  bindResult(MORISNum, &vb::KCLUMP::MORIS);
  bindResult(XIPNum, &vb::KCLUMP::XIP);
  bindResult(ANNum, &vb::KCLUMP::AN);
  // A new confidence level clears only the limits.
  bindResult(TLCNum, &vb::KCLUMP::TLC, clearedBy(RadioGroupLCL));
  bindResult(TUCNum, &vb::KCLUMP::TUC, clearedBy(RadioGroupLCL));
  lowerLimitAtLeast(TLCNum, 0.0, QStringLiteral("as a mean count cannot be negative"));
  bindResult(KNum, &vb::KCLUMP::K, when(estimated));
  bindResult(CHI3Num, &vb::KCLUMP::CHI3, when(fitted));
  bindResult(NDF2Num, &vb::KCLUMP::NDF2, when(fitted));
  bindResult(ALPH9Num, &vb::KCLUMP::ALPH9, when(fitted));
  bindResult(N1Num, &vb::KCLUMP::N1, when(fitted));
  bindResult(N5Num, &vb::KCLUMP::N5, when(fitted));
  // The class values of a frequency table as they came back (a list's classes are 0, 1,
  // 2 ..., numbered by the window), the observed and the expected frequencies.
  bindColumn(AdvStringGrid3, 0, &vb::KCLUMP::X, rows(kClasses),
             when([](const vb::KCLUMP& call) { return call.IDATA != 1; }));
  bindColumn(AdvStringGrid3, 1, &vb::KCLUMP::F, rows(kClasses));
  bindColumn(AdvStringGrid3, 2, &vb::KCLUMP::FN, rows(kClasses));
  // One quadrat has no variance (0 / 0): the variance, its ratio to the mean, their test,
  // the standardized Morisita index, k, its limits and the frequencies fitted with it show
  // blank.
  explainUndefined([](const vb::KCLUMP& call) { return call.AN == 1.0f ? vw::kOneQuadrat : undefinedResultsReason(); });
}

void TFormNegBin::showDefaults() {
  CountsOrFrequenciesWindow::showDefaults();
  LCL = 2;
  LabelCL->setText(confidenceLimitsLabel(LCL, kLimitsMore));
  LabelITYPE->setText(kNormal);
  resultsCleared();
}

void TFormNegBin::optionChosen(vp::OptionGroup* group) {
  CountsOrFrequenciesWindow::optionChosen(group);
  if (group == RadioGroupLCL) {
    LCL = group->code();
    LabelCL->setText(confidenceLimitsLabel(LCL, kLimitsMore));
  }
}

void TFormNegBin::resultsCleared() {
  LabelK->show();
  KNum->show();
  LabelNowork->hide();
  for (QWidget* w : fitGroup) w->show();
  LabelTooSmall->hide();
}

bool TFormNegBin::readInput(vb::KCLUMP& call) {
  call.IDATA = IDATA;
  call.LCL = LCL;
  if (IDATA == 1) {
    // The list of counts: rows 1 to the last one holding a count, blanks inside it
    // counting as 0, then the end of the list.
    rawRows_ = lastRawRow();
    AdvStringGrid1->beginUpdate();
    for (int r = 1; r <= rawRows_; ++r)
      if (noCount(AdvStringGrid1->cells(1, r))) AdvStringGrid1->setCells(1, r, QStringLiteral("0"));
    AdvStringGrid1->endUpdate();
    call.X.fill(vb::KCLUMP::kEndOfList);
    for (int r = 1; r <= rawRows_; ++r) call.X[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
  } else {
    AdvStringGrid2->zeroBlankCells();
    for (int r = 1; r <= kClasses; ++r) {
      call.X[r - 1] = vb::real32(AdvStringGrid2->cellReal(0, r));
      call.F[r - 1] = vb::real32(AdvStringGrid2->cellReal(1, r));
    }
  }
  return true;
}

// Each data form checks its own table: a count below 0 or beyond the engine's classes,
// a negative frequency.
vw::Check TFormNegBin::validateInput(const vb::KCLUMP& call) {
  if (call.IDATA == 1) {
    for (int i = 0; i < rawRows_; ++i) {
      if (call.X[i] < 0.0f) return refuse(nullptr, kNegative);
      if (!(call.X[i] <= kMaxCount)) return refuse(nullptr, kTooLarge);
    }
  } else {
    for (int i = 0; i < kClasses; ++i)
      if (call.F[i] < 0.0f) return refuse(nullptr, kNegative);
  }
  // Without a quadrat counted, or without an individual in any, the mean is 0 / 0 or 0
  // and every index divides by it.
  double quadrats = 0, individuals = 0;
  if (call.IDATA == 1) {
    quadrats = rawRows_;
    for (int i = 0; i < rawRows_; ++i) individuals += call.X[i];
  } else {
    for (int i = 0; i < kClasses; ++i) {
      quadrats += call.F[i];
      individuals += static_cast<double>(call.X[i]) * call.F[i];
    }
  }
  vw::DataTable* table = call.IDATA == 1 ? AdvStringGrid1 : AdvStringGrid2;
  if (!(quadrats > 0))
    return refuseAt(table, 1, 1,
                    call.IDATA == 1 ? QStringLiteral("No count was entered: enter the number of individuals in each "
                                                     "quadrat.")
                                    : vw::kNoQuadratCounted);
  if (!(individuals > 0)) return refuseAt(table, 1, 1, vw::kAllQuadratsEmpty);
  return vw::Check::Valid;
}

void TFormNegBin::showResults(const vb::KCLUMP& call) {
  const bool isEstimated = estimated(call);
  LabelK->setVisible(isEstimated);
  KNum->setVisible(isEstimated);
  LabelNowork->setVisible(!isEstimated);
  for (QWidget* w : fitGroup) w->setVisible(fitted(call));
  LabelTooSmall->setVisible(isEstimated && !fitted(call));

  if (call.IDATA == 1) {
    AdvStringGrid3->beginUpdate();
    for (int r = 1; r <= kClasses; ++r) AdvStringGrid3->setCells(0, r, QString::number(r - 1));
    AdvStringGrid3->endUpdate();
  }

  // The method of the limits; any other code leaves the text as it was.
  const QString methods[] = {kNormal, QStringLiteral("(using a hyperbolic sine approximation)"),
                             QStringLiteral("(using log (X+k/2) transformation)"),
                             QStringLiteral("(using log (X+1) transformation, transformed back to original scale)")};
  if (call.ITYPE >= 1 && call.ITYPE <= 4) LabelITYPE->setText(methods[call.ITYPE - 1]);
}

// After the title: the data-input code, the confidence code, then one row a line up to
// the end of the file: the quadrat number (or count value), not read back, and the count
// (or frequency). Reading a code resets the cells of its table first.
void TFormNegBin::inputFileLayout(vp::DataLayout& file) {
  fileDataCode(file);
  fileCode(file, RadioGroupLCL, QStringLiteral("...% Confidence Limits 1=90, 2=95, 3=99"), vw::kConfidenceCodeInFile);
  fileCounts(file);
}
