/*
 * Connects the inputs and results of a binomial confidence limits window to one engine call and
 * decides which of them are seen. The constructor creates the widgets first and binds them last,
 * because the bindings take the pointers it has just stored. After that the population choice
 * drives visibility through showFinite, the confidence choice drives the wording of two labels,
 * and validateInput judges the numbers before a run.
 */
#include "form_binomial.h"

#include <QFormLayout>
#include <cmath>

#include "dialogs.h"

namespace {

const QString kNotInteger = QStringLiteral("Sample size must be a whole number.");
const QString kNegativeX = QStringLiteral("The number of individuals with attribute must be 0 or more.");
const QString kXAboveN =
    QStringLiteral("The number of individuals with the attribute cannot be more than the total sample size.");
const QString kSmallSample = QStringLiteral("Sample size must be 2 or more.");
const QString kSmallPopulation = QStringLiteral("Finite population size must be 2 or more.");
const QString kPopulationBelowSample =
    QStringLiteral("Finite population size must be equal to or larger than the total sample size.");

// The level text of the two limit labels, by confidence code.
QString levelText(std::int32_t code) {
  // Code 2 has no case of its own: it shares the default, so an unexpected code also reads as 95
  // %.
  switch (code) {
    case 1: return QStringLiteral("90 %");
    case 3: return QStringLiteral("99 %");
    default: return QStringLiteral("95 %");
  }
}

}  // namespace

TFormBinomial::TFormBinomial(QWidget* parent)
    : EngineWindow("TFormBinomial", parent) {
  YNNum = addInput("YNNum", QStringLiteral("Total sample size"), vp::NumberField::Decimal, 0);
  XNum = addInput("XNum", QStringLiteral("Number of individuals with attribute"), vp::NumberField::Whole);
  TNNum = addInput("TNNum", QStringLiteral("Finite population size"), vp::NumberField::Whole);
  // The layout made this label together with the field. The pointer is kept because hiding TNNum
  // alone would leave its caption standing.
  TNLabel = qobject_cast<QLabel*>(inputLayout()->labelForField(TNNum));
  TNLabel->setObjectName(QStringLiteral("TNLabel"));
  // A sample size with a fractional part is not taken: a plain message, and the field
  // becomes 0.
  addExitCheck(YNNum, vw::ValueRule::whole(), kNotInteger, vw::OnRefusal::Zero);
  RadioGroup1 = addOptions("RadioGroup1", QString(),
                           {QStringLiteral("Finite Population"), QStringLiteral("Infinite Population")}, {1, 2}, 1);
  RadioGroup2 = addConfidenceOptions("RadioGroup2");

  ZZNum = resultField("ZZNum", 5);
  XLLNum = resultField("XLLNum", 5);
  XULNum = resultField("XULNum", 5);
  TNNum2 = resultField("TNNum2", 0);
  XLL2Num = resultField("XLL2Num", 5);
  XUL2Num = resultField("XUL2Num", 5);
  LabelCL = label("LabelCL", QStringLiteral("95%"));
  LabelCL2 = label("LabelCL2", QStringLiteral("95%"));
  FiniteLabel = label("FiniteLabel", QStringLiteral("Finite population size"));
  FiniteCLLabel = label("FiniteCLLabel", QStringLiteral("Confidence Limits for finite population"));
  addResultRow(label("LabelZZ", QStringLiteral("Observed proportion")), {ZZNum});
  addLimitsRow(LabelCL, XLLNum, XULNum,
               {.before = {label("LabelInfinite", QStringLiteral("Confidence Limits for infinite population"))}});
  addResultRow(FiniteLabel, {TNNum2});
  // The word between the two limits is kept as ToLabel, since it has to vanish with the finite
  // limits; the infinite row above is shown for both choices and needs no such pointer.
  ToLabel = addLimitsRow(LabelCL2, XLL2Num, XUL2Num, {.to = "ToLabel", .before = {FiniteCLLabel}});

  bindArgument(RadioGroup2, &vb::PROPLIM::LCL);
  bindArgument(RadioGroup1, &vb::PROPLIM::IPOP);
  bindArgument(XNum, &vb::PROPLIM::X);
  bindArgument(YNNum, &vb::PROPLIM::YN);
  bindArgument(TNNum, &vb::PROPLIM::TN);
  bindResult(ZZNum, &vb::PROPLIM::P);
  bindResult(XLLNum, &vb::PROPLIM::XLL);
  bindResult(XULNum, &vb::PROPLIM::XUL);
  // TN is bound twice: TNNum fills it before the run and TNNum2 shows what it holds afterwards.
  bindResult(TNNum2, &vb::PROPLIM::TN);
  bindResult(XLL2Num, &vb::PROPLIM::XLL2);
  bindResult(XUL2Num, &vb::PROPLIM::XUL2);
}

void TFormBinomial::showFinite(bool finite) {
  // The element type is spelled out because the list mixes labels and number fields, from which no
  // common pointer type could be deduced. A widget added for the finite case must join this list.
  for (QWidget* w : std::initializer_list<QWidget*>{TNLabel, TNNum, FiniteLabel, TNNum2, LabelCL2, FiniteCLLabel,
                                                    XLL2Num, ToLabel, XUL2Num})
    w->setVisible(finite);
}

void TFormBinomial::showDefaults() {
  // Visibility follows the code the group holds now, so the fields agree with the selected item.
  showFinite(RadioGroup1->code() == 1);
  LabelCL->setText(QStringLiteral("95%"));
  LabelCL2->setText(QStringLiteral("95%"));
}

void TFormBinomial::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) {
    showFinite(group->code() == 1);
  } else if (group == RadioGroup2) {
    LabelCL->setText(levelText(group->code()));
    LabelCL2->setText(levelText(group->code()));
  }
}

// Every check runs: each one that fails shows its box and takes the focus to its field,
// so the focus ends on the last one that failed; the run takes place only when none did.
vw::Check TFormBinomial::validateInput(const vb::PROPLIM& call) {
  // The sample size is a real field: "40.0" is the whole number 40.
  const std::int64_t x = XNum->whole();
  const std::int64_t n = YNNum->whole();
  const std::int64_t N = TNNum->whole();
  vw::Check check = vw::Check::Valid;
  // Sample: x = 5, n = 1, N = 0 with a finite population fails the tests for x > n, n < 2, N < 2
  // and N < n, giving four boxes and leaving the focus on TNNum.
  if (x < 0) check = notValid(XNum, kNegativeX);
  if (x > n) check = notValid(XNum, kXAboveN);
  if (n < 2) check = notValid(YNNum, kSmallSample);
  // For an infinite population N is not tested, so a value left in the hidden field cannot hold up
  // the run.
  if (call.IPOP == 1) {
    if (N < 2) check = notValid(TNNum, kSmallPopulation);
    if (N < n) check = notValid(TNNum, kPopulationBelowSample);
  }
  return check;
}
