#include "form_finney.h"

#include <QFont>
#include <QLabel>

#include "confidence_code.h"

namespace {

const QString kSizeRange = QStringLiteral("Sample size must be between 3 and 5000.");
const QString kSizeFirst = QStringLiteral("You must enter the sample size (3-5000) before entering data.");
const QString kConstant = QStringLiteral("Constant cannot be less than 0.");
const QString kPositive = QStringLiteral("Numbers must be positive.");
const QString kOfTheMean = QStringLiteral(" of the mean");
const QString kAsPercent = QStringLiteral(" as %");

}  // namespace

TFormFinney::TFormFinney(QWidget* parent)
    : EngineWindow("TFormFinney", parent) {
  XKONSTNum = addInput("XKONSTNum", QStringLiteral("Constant for log transformation if desired"),
                       vp::NumberField::Decimal, 1);
  NNum = addSizeField("NNum", QStringLiteral("Sample size"), 3, kMaxValues, kSizeRange, kSizeFirst);
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Sample No."), QStringLiteral("Measurements")},
                                               .maxRows = kMaxValues,
                                               .size = NNum,
                                               .columns = {vw::Column::Real}});
  AdvStringGrid1->autoSizeColumns(16);
  RadioGroup1 = addConfidenceOptions("RadioGroup1");

  // Three sections: the log scale, the mean transformed back, Finney's mean.
  const auto heading = [this](const char* name, const QString& text) {
    QLabel* l = label(name, text);
    l->setTextFormat(Qt::RichText);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
  };

  SUMNum = resultField("SUMNum", 4);
  SSUMNum = resultField("SSUMNum", 4);
  ZSUMNum = resultField("ZSUMNum", 4);
  CVNum = resultField("CVNum", 2);
  XLLNum = resultField("XLLNum", 4);
  XULNum = resultField("XULNum", 4);
  PLLNum = resultField("PLLNum", 1);
  PULNum = resultField("PULNum", 1);
  CLLabel = label("CLLabel", QString());
  CPLabel = label("CPLabel", QString());
  addResultRow(heading("LabelLogUnits", QStringLiteral("Log<sub>e</sub> Transformed Units")), {});
  addResultRow(label("LabelSUM", QStringLiteral("Mean in log units transformed")), {SUMNum});
  addResultRow(label("LabelSSUM", QStringLiteral("Variance in log units transformed")), {SSUMNum});
  addResultRow(label("LabelZSUM", QStringLiteral("Standard Error in log units transformed")), {ZSUMNum});
  addResultRow(label("LabelCV", QStringLiteral("Coefficient of variation in log units transfromed")), {CVNum});
  addLimitsRow(CLLabel, XLLNum, XULNum, {.to = "LabelTo1"});
  addLimitsRow(CPLabel, PLLNum, PULNum, {.to = "LabelTo2"});

  AUMNum = resultField("AUMNum", 4);
  BLLNum = resultField("BLLNum", 4);
  BULNum = resultField("BULNum", 4);
  PLLANum = resultField("PLLANum", 1);
  PULANum = resultField("PULANum", 1);
  CL2Label = label("CL2Label", QString());
  CP2Label = label("CP2Label", QString());
  addResultRow(heading("LabelGeometric", QStringLiteral("Transformed Back to Original Units (Geometric Mean)")), {});
  addResultRow(label("LabelAUM", QStringLiteral("Mean transformed back to original measurement units")), {AUMNum});
  addLimitsRow(CL2Label, BLLNum, BULNum, {.to = "LabelTo3"});
  addLimitsRow(CP2Label, PLLANum, PULANum, {.to = "LabelTo4"});

  AUM2Num = resultField("AUM2Num", 4);
  BLL2Num = resultField("BLL2Num", 4);
  BUL2Num = resultField("BUL2Num", 4);
  PLL2Num = resultField("PLL2Num", 1);
  PUL2Num = resultField("PUL2Num", 1);
  CL3Label = label("CL3Label", QString());
  CP3Label = label("CP3Label", QString());
  addResultRow(heading("LabelArithmetic", QStringLiteral("Finney Transformed to Original Units (Arithmetic Mean)")),
               {label("LabelEq", QStringLiteral("(Eq. 15.5)"), true)});
  addResultRow(label("LabelAUM2", QStringLiteral("Finney corrected mean in original measurement units")), {AUM2Num});
  addLimitsRow(CL3Label, BLL2Num, BUL2Num, {.to = "LabelTo5"});
  addLimitsRow(CP3Label, PLL2Num, PUL2Num, {.to = "LabelTo6"});
  setLimitLabels(2);

  bindArgument(XKONSTNum, &vb::LOGBIAS::XKONST);
  bindArgument(NNum, &vb::LOGBIAS::N);
  bindArgument(RadioGroup1, &vb::LOGBIAS::LCL);
  bindResult(SUMNum, &vb::LOGBIAS::SUM);
  bindResult(SSUMNum, &vb::LOGBIAS::SSUM);
  bindResult(ZSUMNum, &vb::LOGBIAS::ZSUM);
  bindResult(CVNum, &vb::LOGBIAS::CV);
  bindResult(XLLNum, &vb::LOGBIAS::XLL);
  bindResult(XULNum, &vb::LOGBIAS::XUL);
  bindResult(PLLNum, &vb::LOGBIAS::PLL);
  bindResult(PULNum, &vb::LOGBIAS::PUL);
  bindResult(AUMNum, &vb::LOGBIAS::AUM);
  bindResult(BLLNum, &vb::LOGBIAS::BLL);
  bindResult(BULNum, &vb::LOGBIAS::BUL);
  bindResult(PLLANum, &vb::LOGBIAS::PLLA);
  bindResult(PULANum, &vb::LOGBIAS::PULA);
  bindResult(AUM2Num, &vb::LOGBIAS::AUM2);
  bindResult(BLL2Num, &vb::LOGBIAS::BLL2);
  bindResult(BUL2Num, &vb::LOGBIAS::BUL2);
  bindResult(PLL2Num, &vb::LOGBIAS::PLL2);
  bindResult(PUL2Num, &vb::LOGBIAS::PUL2);
  // In original units no mean lies below -c: every value plus the constant is above 0.
  const auto leastMean = [](const vb::LOGBIAS& call) { return -static_cast<double>(call.XKONST); };
  const QString valuesAboveMinusC = QStringLiteral("as every value plus the constant is above 0");
  lowerLimitAtLeast(BLLNum, leastMean, valuesAboveMinusC);
  lowerLimitAtLeast(BLL2Num, leastMean, valuesAboveMinusC);
  // A new confidence level clears the twelve limits; the means, the variance, the
  // standard error and the coefficient of variation stay.
  optionClears(RadioGroup1, {XLLNum, XULNum, PLLNum, PULNum, BLLNum, BULNum, PLLANum, PULANum, BLL2Num, BUL2Num,
                             PLL2Num, PUL2Num});
}

void TFormFinney::showDefaults() { setLimitLabels(RadioGroup1->code()); }

void TFormFinney::setLimitLabels(std::int32_t code) {
  for (QLabel* l : {CLLabel, CL2Label, CL3Label}) l->setText(confidenceLimitsLabel(code, kOfTheMean));
  for (QLabel* l : {CPLabel, CP2Label, CP3Label}) l->setText(confidenceLimitsLabel(code, kAsPercent));
}

void TFormFinney::optionChosen(vp::OptionGroup* group) { setLimitLabels(group->code()); }

// The measurements of rows 1..N, blanks made "0" first; none with a size out of range.
bool TFormFinney::readInput(vb::LOGBIAS& call) {
  if (const auto n = sizeInRange(NNum)) {
    AdvStringGrid1->zeroBlankCells(*n);
    for (int i = 1; i <= *n; ++i) call.X[i - 1] = vb::real32(AdvStringGrid1->cellReal(1, i));
  }
  return true;
}

// The size and the constant are each reported and the checks go on; the measurements,
// read only with a size in range, end the checks at the first one not above 0.
vw::Check TFormFinney::validateInput(const vb::LOGBIAS& call) {
  vw::Check check = vw::Check::Valid;
  const auto n = sizeInRange(NNum);
  const bool negativeConstant = call.XKONST < 0.0f;
  // With both wrong the focus goes straight to the constant: passing through the size
  // field would say its range a second time on leaving it.
  if (!n) check = notValid(negativeConstant ? nullptr : NNum, kSizeRange);
  if (negativeConstant) check = notValid(XKONSTNum, kConstant);
  if (n)
    for (int i = 0; i < *n; ++i)
      if (!(call.X[i] > 0.0f)) return refuse(nullptr, kPositive);
  return check;
}

// After the title: c with 1 decimal, N, the confidence code, then one measurement a line
// as typed (shown with 6 decimals after loading, rounded to 7 significant digits).
void TFormFinney::inputFileLayout(vp::DataLayout& file) {
  fileValue(file, XKONSTNum, QStringLiteral("...constant for log transformation"));
  fileSize(file, NNum, QStringLiteral("...Sample size"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
  vp::TableLayout values = fileTable(AdvStringGrid1, {vp::TableColumn::real(1, 6)});
  values.rowComments = {QStringLiteral("...array of measurements")};
  file.table(std::move(values));
}
