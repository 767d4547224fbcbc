/*
 * Collects the inputs of four sample-size designs in one window and passes them to the engine
 * through a NEEDSIZE call. The constructor makes the controls and binds them to members of the
 * call; after that the code of RadioGroup2, read through type(), steers which controls are
 * enabled, which values are checked and which lines the input file has. On a run, readInput must
 * store the type in ITYPE before validateInput, which branches on that copy.
 */
#include "form_sample6.h"

#include <QLabel>


namespace {

const QString kWidthComment = QStringLiteral("...Desired width of confidence interval as percentage");

QString typeComment(std::int32_t type) {
  switch (type) {
    case TFormSample6::kSchnabel: return QStringLiteral("...Data type: 7=Schnabel Population Size Estimate");
    case TFormSample6::kTransect: return QStringLiteral("...Data type: 8=Line Transect Population Estimate");
    case TFormSample6::kPlotless: return QStringLiteral("...Data type: 9=Plotless sampling");
    default: return QStringLiteral("...Data type: 6=Petersen Population Size Estimate");
  }
}

}  // namespace

TFormSample6::TFormSample6(QWidget* parent)
    : SampleSizeWindow("TFormSample6", parent) {
  DNum = addField("DNum", "LabelD", QStringLiteral("Desired Margin of Error as a +/- Percent\r(width of confidence interval)"),
                  3);
  // The last argument hands back the caption's label, so that showType can disable caption and
  // field together. DNum asks for none because it stays enabled for every type.
  XPOPNum = addField("XPOPNum", "LabelXPOP", QStringLiteral("Expected Total Population Size"), 3, &LabelXPOP);
  XMNum = addField("XMNum", "LabelXM", QStringLiteral("Number Marked in First Petersen Sample"), 3, &LabelXM);
  XXNum = addField("XXNum", "LabelXX", QStringLiteral("Expected Number of Animals per Unit Distance of Transect Line"),
                   1, &LabelXX);
  addFiniteField(1);

  addConfidence();
  // Captions and codes pair by position: the third caption, Line Transect, gives code 8, which
  // type() returns and kTransect matches.
  RadioGroup2 = addOptions("RadioGroup2", QStringLiteral(" Type of Data "),
                           {QStringLiteral("Population Size - Petersen Estimate"),
                            QStringLiteral("Population Size - Schnabel Method"), QStringLiteral("Line Transect"),
                            QStringLiteral("Plotless Sampling")},
                           {kPetersen, kSchnabel, kTransect, kPlotless}, 0);
  RadioGroup3 = addOptions("RadioGroup3", QStringLiteral(" Measurements "),
                           {QStringLiteral("To nearest neighbor"), QStringLiteral("To second nearest neighbor"),
                            QStringLiteral("To third nearest neighbor")},
                           {1, 2, 3}, 0);
  addPopulation("RadioGroup4");
  RadioGroup4 = population();

  addResults(QString(), QString());
  XLENGNum = resultField("XLENGNum", 1);
  LabelXLENG1 = label("LabelXLENG1", QStringLiteral("Use a Transect of Total Length"));
  LabelXLENG2 = label("LabelXLENG2", QStringLiteral("units of measurement"));
  addResultRow(LabelXLENG1, {XLENGNum, LabelXLENG2});
  // showType uses the controls made up to this point, the length labels and RadioGroup4 among
  // them, so this call cannot move above their creation.
  showDefaults();

  bindArgument(DNum, &vb::NEEDSIZE::D);
  bindArgument(XPOPNum, &vb::NEEDSIZE::XPOP);
  bindArgument(XMNum, &vb::NEEDSIZE::XM);
  bindArgument(XXNum, &vb::NEEDSIZE::XX);
  bindArgument(RadioGroup3, &vb::NEEDSIZE::JTYPE);
  // A length the engine does not work out (another type, or too few animals) stays 0.
  bindResult(XLENGNum, &vb::NEEDSIZE::XLENG);
}

void TFormSample6::showType() {
  const std::int32_t t = type();
  for (QWidget* w : std::initializer_list<QWidget*>{XPOPNum, LabelXPOP, XMNum, LabelXM, RadioGroup4})
    w->setEnabled(t == kPetersen);
  for (QWidget* w : std::initializer_list<QWidget*>{XXNum, LabelXX, XLENGNum, LabelXLENG1, LabelXLENG2})
    w->setEnabled(t == kTransect);
  RadioGroup3->setEnabled(t == kPlotless);
  // Two conditions meet here: with Finite still chosen, a switch from type 6 to 8 hides the finite
  // size, and the switch back shows it again.
  showFinite(t == kPetersen && finite());
}

// The show applies the options as clicks do.
void TFormSample6::showDefaults() {
  showType();
  clearResults();
}

// The population and measurement codes keep their values while their groups are disabled.
void TFormSample6::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup2 || group == RadioGroup4) showType();
}

// Every field and code is sent whatever the type; the engine reads those of its design.
bool TFormSample6::readInput(vb::NEEDSIZE& call) {
  call.ITYPE = type();
  return true;
}

// Stops at the first refusal. The margin is checked for every type, the rest only for the type
// that reads it, so a zero left in a disabled field does not block a run.
vw::Check TFormSample6::validateInput(const vb::NEEDSIZE& call) {
  vw::Check c = refuseUnlessPositive(call.D, DNum, QStringLiteral("Value for Desired Margin of Error must be positive."));
  if (c != vw::Check::Valid) return c;
  if (call.ITYPE == kPetersen) {
    c = refuseUnlessPositive(call.XPOP, XPOPNum,
                             QStringLiteral("Value for Expected Total Population Size must be positive."));
    if (c != vw::Check::Valid) return c;
    c = refuseUnlessPositive(call.XM, XMNum,
                             QStringLiteral("Value for Number Marked in First Petersen Sample must be positive."));
    // Both numbers are above 0 here, which leaves the upper bound: with a population of 500, 500
    // marked passes and 501 is refused.
    if (c != vw::Check::Valid) return c;
    // The animals marked are drawn from the population.
    if (call.XM > call.XPOP)
      return refuse(XMNum, QStringLiteral("Value for Number Marked in First Petersen Sample must lie between 0 and the "
                                          "Expected Total Population Size."));
  }
  if (call.ITYPE == kTransect) {
    c = refuseUnlessPositive(
        call.XX, XXNum,
        QStringLiteral("Value for Expected Number of Animals per Unit Distance of Transect Line must be positive."));
    if (c != vw::Check::Valid) return c;
  }
  return call.ITYPE == kPetersen ? checkFinite(call) : vw::Check::Valid;
}

// After the confidence code, the type, then the values of that type only.
void TFormSample6::inputFileLayout(vp::DataLayout& file) {
  // Gives a condition that reads type() when it is asked, not when the layout is built, so a type
  // changed in between counts. The inner lambda holds its own copy of t, which outlives the call
  // to is.
  const auto is = [this](std::int32_t t) { return [this, t] { return type() == t; }; };
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"));
  fileCode(file, RadioGroup2, typeComment(type()));
  fileReal(file, XPOPNum, QStringLiteral("...Estimated Total Population Size"));
  // onlyIf governs the line added just before it, so each pair must stay together. For type 8 the
  // conditions leave the two codes, DNum and XXNum.
  file.onlyIf(is(kPetersen));
  fileReal(file, XMNum, QStringLiteral("...Number Marked in 1st Petersen Sample"));
  file.onlyIf(is(kPetersen));
  fileReal(file, DNum, kWidthComment);
  fileCode(file, RadioGroup4, QStringLiteral("...1= Finite population  2= Infinite population"));
  file.onlyIf(is(kPetersen));
  fileReal(file, XFINNum, QStringLiteral("...Finite population size"));
  file.onlyIf([this] { return type() == kPetersen && finite(); });
  fileReal(file, XXNum, QStringLiteral("...Expected No. of Animals per Unit Distance of Transect Line"));
  file.onlyIf(is(kTransect));
  fileCode(file, RadioGroup3, QStringLiteral("...Type of Plotless data: 1=nearest neighbor"));
  file.onlyIf(is(kPlotless));
}
