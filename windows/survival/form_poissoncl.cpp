#include "form_poissoncl.h"

#include <QLabel>
#include <cmath>
#include <limits>

#include "dialogs.h"

namespace {

const QString kNotWhole = QStringLiteral("Count must be a whole number.");
const QString kNegative = QStringLiteral("You cannot enter negative numbers.");
const QString kEmpty = QStringLiteral("Enter the Poisson count: a whole number of 0 or more.");
const QString kTooLarge = QStringLiteral("The count is too large.");

}  // namespace

TFormPoissonCL::TFormPoissonCL(QWidget* parent)
    : EngineWindow("TFormPoissonCL", parent) {
  MNum = addInput("MNum", QStringLiteral("Poisson count"), vp::NumberField::Decimal, 0);
  // A count with a fraction is not a count: a plain message, and the field starts again at 0.
  addExitCheck(MNum, vw::ValueRule::whole(), kNotWhole, vw::OnRefusal::Zero);
  RadioGroup2 = addConfidenceOptions("RadioGroup2");
  XLOWNum = resultField("XLOWNum", 3);
  XHIGHNum = resultField("XHIGHNum", 3);
  LabelCL = label("LabelCL", confidenceLimitsLabel(2));
  addLimitsRow(LabelCL, XLOWNum, XHIGHNum);

  bindArgument(RadioGroup2, &vb::COUNTLIM::IP);
  bindResult(XLOWNum, &vb::COUNTLIM::XLOW);
  bindResult(XHIGHNum, &vb::COUNTLIM::XHIGH);
}

void TFormPoissonCL::showDefaults() { LabelCL->setText(confidenceLimitsLabel(RadioGroup2->code())); }

void TFormPoissonCL::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup2) LabelCL->setText(confidenceLimitsLabel(group->code()));
}

// The count goes to the engine as a 32-bit whole number (a fraction left in the field is
// cut off); the checks look at the value as typed.
bool TFormPoissonCL::readInput(vb::COUNTLIM& call) {
  count_ = MNum->value();
  call.M = count_ >= 0.0 && count_ <= std::numeric_limits<std::int32_t>::max() ? static_cast<std::int32_t>(count_) : 0;
  return true;
}

vw::Check TFormPoissonCL::validateInput(const vb::COUNTLIM&) {
  // An empty field is no count (it would run as 0).
  if (MNum->text().trimmed().isEmpty()) return refuse(MNum, kEmpty);
  if (count_ < 0.0) return refuse(MNum, kNegative);
  // The engine takes a 32-bit count.
  if (count_ >= 2147483648.0) return refuse(MNum, kTooLarge);
  return vw::Check::Valid;
}
