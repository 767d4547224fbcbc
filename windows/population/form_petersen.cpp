/*
 * Takes the counts of a two-sample mark-recapture study, runs MRTWO on them and shows the
 * population estimate with its limits. All arguments and results are bound in the constructor, so
 * no input is copied by hand. The members K and LCL mirror the two option groups for the captions,
 * and showDefaults and optionChosen change each code together with its text. validateInput stops
 * impossible counts, and warn comments on few recaptures.
 */
#include "form_petersen.h"

#include <QLabel>

TFormPetersen::TFormPetersen(QWidget* parent)
    : EngineWindow("TFormPetersen", parent) {
  XMNum = addInput("XMNum", QStringLiteral("Marked and Released  at Time 1 (M)"), vp::NumberField::Decimal);
  CNum = addInput("CNum", QStringLiteral("Total Animals Caught at Time 2 (C)"), vp::NumberField::Decimal);
  RNum = addInput("RNum", QStringLiteral("Marked Animals Caught at Time 2 (R)"), vp::NumberField::Decimal);

  // The codes run against the order of the captions: the first item is 2 and the second 1. Code
  // that needs the choice must use code(), not the item's position.
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral("Sampling"),
                           {QStringLiteral("With Replacement"), QStringLiteral("Without Replacement")}, {2, 1}, 1);
  RadioGroup2 = addConfidenceOptions("RadioGroup2");

  XNNum = resultField("XNNum", 1);
  XLLNum = resultField("XLLNum", 1);
  XULNum = resultField("XULNum", 1);
  StaticTextPop = label("StaticTextPop", QStringLiteral("(Eq. 2.2)"), true);
  LabelCL = label("LabelCL", confidenceLimitsLabel(2));
  addResultRow(label("LabelPop", QStringLiteral("Estimated Population Size")), {StaticTextPop, XNNum});
  addLimitsRow(LabelCL, XLLNum, XULNum);

  bindArgument(XMNum, &vb::MRTWO::XM);
  bindArgument(CNum, &vb::MRTWO::C);
  bindArgument(RNum, &vb::MRTWO::R);
  // The engine's codes come straight from the groups; setting the member K or LCL alone does not
  // change a run.
  bindArgument(RadioGroup1, &vb::MRTWO::K);
  bindArgument(RadioGroup2, &vb::MRTWO::LCL);
  bindResult(XNNum, &vb::MRTWO::XN2);
  bindResult(XLLNum, &vb::MRTWO::XLL);
  bindResult(XULNum, &vb::MRTWO::XUL);
}

void TFormPetersen::showDefaults() {
  LCL = 2;
  K = 1;
  StaticTextPop->setText(QStringLiteral("(Eq. 2.2)"));
  LabelCL->setText(confidenceLimitsLabel(LCL));
}

void TFormPetersen::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) {
    K = group->code();
    // The equation shown follows the sampling code: 2, with replacement, gives Eq. 2.3.
    StaticTextPop->setText(K == 2 ? QStringLiteral("(Eq. 2.3)") : QStringLiteral("(Eq. 2.2)"));
  } else if (group == RadioGroup2) {
    LCL = group->code();
    LabelCL->setText(confidenceLimitsLabel(LCL));
  }
}

vw::Check TFormPetersen::validateInput(const vb::MRTWO& call) {
  if (call.XM < 3) return refuse(XMNum, QStringLiteral("You must have at least 3 captures at Time 1!"));
  if (call.C < 3) return refuse(CNum, QStringLiteral("You must have at least 3 captures at Time 2!"));
  // With replacement an animal can be counted more than once, so R may exceed M. With M = 10, C =
  // 20 and R = 12, code 2 passes and code 1 is refused here.
  if (call.R > call.XM && call.K == 1)
    return refuse(RNum, QStringLiteral("You cannot have sampling WITHOUT REPLACEMENT when the number of marked "
                                       "recaptures (R) is greater than the number marked originally (M)!"));
  if (call.R > call.C)
    return notValid(RNum, QStringLiteral("The number of marked recaptures at time 2 (R) cannot be greater than "
                                         "the total number of captures at time 2 (C) !"));
  // A negative count would reach the engine as a negative population with no limits.
  if (call.R < 0) return refuseNegative(RNum, QStringLiteral("The number of marked recaptures (R)"));
  return vw::Check::Valid;
}

void TFormPetersen::warn(const vb::MRTWO& call, vw::Check) {
  // Depends on R alone: 6 recaptures warn and 7 do not. Zero is accepted by validateInput and
  // warns as well.
  if (call.R < 7)
    warning(QStringLiteral("If you have less than 7 recaptures, Petersen population estimates are unreliable and "
                           "can be highly biased! (See Chapter 2)"));
}
