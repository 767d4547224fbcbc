/*
 * Offers two rate conversions through one set of fields: a survival rate moved to another time
 * base, or an instantaneous mortality rate turned into a finite one. ICODE holds the choice;
 * showConversion adapts captions and visible rows to it, and readInput copies it into the call,
 * where validateInput and the result bindings look it up.
 */
#include "form_convert.h"

#include <QFormLayout>
#include <QLabel>

#include <cmath>

TFormConvert::TFormConvert(QWidget* parent)
    : EngineWindow("TFormConvert", parent) {
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral("Conversion"),
                           {QStringLiteral("Convert a Finite Survival Rate to a New Time Base"),
                            QStringLiteral("Convert an Instantaneous Mortality Rate to a Finite Rate")},
                           {1, 2}, 0);
  XNum = addInput("XNum", QStringLiteral("Finite Survival Rate"), vp::NumberField::Decimal, 6);
  YNum = addInput("YNum", QStringLiteral("Original Time Base"), vp::NumberField::Whole);
  ZNum = addInput("ZNum", QStringLiteral("New Time Base"), vp::NumberField::Whole);
  // XNum serves both conversions, so its caption is kept for showConversion to reword.
  Labelin = qobject_cast<QLabel*>(inputLayout()->labelForField(XNum));
  LabelFinite1 = qobject_cast<QLabel*>(inputLayout()->labelForField(YNum));
  LabelFinite2 = qobject_cast<QLabel*>(inputLayout()->labelForField(ZNum));
  Labelin->setObjectName(QStringLiteral("Labelin"));
  LabelFinite1->setObjectName(QStringLiteral("LabelFinite1"));
  LabelFinite2->setObjectName(QStringLiteral("LabelFinite2"));

  OutNum = resultField("OutNum", 6);
  StaticTextOut = label("StaticTextOut", QStringLiteral("(Eq. 14.2)"), true);
  addResultRow(label("LabelOut", QStringLiteral("Finite Rate of Survival")), {StaticTextOut, OutNum});

  bindArgument(XNum, &vb::RATESCAL::R);
  // The time bases go with the second conversion too (the engine does not use them).
  bindArgument(YNum, &vb::RATESCAL::TOLD);
  bindArgument(ZNum, &vb::RATESCAL::TNEW);
  // The finite rate from the instantaneous one, or the rate over the new time.
  bindResult(OutNum, &vb::RATESCAL::SFROMI, when([](const vb::RATESCAL& call) { return call.ICODE == 2; }));
  // Both bindings write to OutNum, but their conditions exclude each other, so one result reaches
  // the field.
  bindResult(OutNum, &vb::RATESCAL::SNEW, when([](const vb::RATESCAL& call) { return call.ICODE != 2; }));
}

void TFormConvert::showDefaults() {
  ICODE = 1;
  showConversion();
}

void TFormConvert::showConversion() {
  // Any code but 2 counts as the first conversion, as in the binding of SNEW.
  const bool finite = ICODE != 2;
  inputLayout()->setRowVisible(YNum, finite);
  inputLayout()->setRowVisible(ZNum, finite);
  Labelin->setText(finite ? QStringLiteral("Finite Survival Rate") : QStringLiteral("Instantaneous Mortality Rate"));
  StaticTextOut->setText(finite ? QStringLiteral("(Eq. 14.2)") : QStringLiteral("(Eq. 14.6)"));
}

// Another conversion starts afresh: the rate and both time bases go back to 0.
void TFormConvert::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup1) return;
  ICODE = group->code();
  // The two rates have different ranges: 0.8 is a survival rate but no valid mortality rate, and
  // -0.5 the reverse. The zeros left in the time bases are refused until the user enters new ones.
  for (vp::NumberField* f : {XNum, YNum, ZNum}) f->setValue(0);
  showConversion();
}

bool TFormConvert::readInput(vb::RATESCAL& call) {
  // ICODE has no binding, so it must be copied here; the checks and the choice of result depend on
  // it.
  call.ICODE = ICODE;
  return true;
}

vw::Check TFormConvert::validateInput(const vb::RATESCAL& call) {
  if (call.ICODE == 1) {
    // Both ends are allowed, so 0 and 1 pass. Written as a negated range, the test also refuses a
    // value that is not a number.
    if (!(call.R >= 0 && call.R <= 1))
      return refuse(nullptr,
                    QStringLiteral("You cannot have a FINITE SURVIVAL RATE of less than 0 or greater than 1!"));
    if (!(call.TOLD > 0 && call.TNEW > 0))
      return refuse(nullptr, QStringLiteral("The TIME BASE must be a positive number!"));
  } else if (!(call.R < 0)) {
    // 0 is refused as well, so the value that optionChosen leaves in the field cannot be run by
    // mistake.
    return refuse(nullptr, QStringLiteral("The INSTANTANEOUS MORTALITY RATE must be a negative number!"));
  }
  return vw::Check::Valid;
}
