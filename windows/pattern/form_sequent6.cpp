#include "form_sequent6.h"

#include <QLabel>

#include <cmath>
#include <limits>

#include "confidence_code.h"
#include "folders.h"

namespace {

QString levelText(std::int32_t lcl) {
  return QStringLiteral("Maximum sample size required to achieve ") + vw::confidenceLevel(lcl) +
         QStringLiteral(" % confidence limits is");
}

}  // namespace

TFormSequent6::TFormSequent6(QWidget* parent)
    : EngineWindow("TFormSequent6", parent) {
  ALNum = addInput("ALNum", QStringLiteral("Probability of Type I error (alpha)"), vp::NumberField::Decimal, 3);
  BENum = addInput("BENum", QStringLiteral("Probability of Type II error (beta)"), vp::NumberField::Decimal, 3);
  B8Num = addInput("B8Num", QStringLiteral("Slope of Taylor's Power Law"), vp::NumberField::Decimal, 5);
  A8Num = addInput("A8Num", QStringLiteral("Y-intercept of Taylor's Power Law"), vp::NumberField::Decimal, 5);
  X8Num = addInput("X8Num", QStringLiteral("Critical Mean density for H(0)"), vp::NumberField::Decimal, 5);
  ZNum = addInput("ZNum", QStringLiteral("Absolute Size of Confidence Interval Width for Stopping Rule"),
                  vp::NumberField::Decimal, 5);
  RadioGroupLCL = addConfidenceOptions("RadioGroupLCL", QStringLiteral(" Confidence Limits "));

  LCLLabel = label("LCLLabel", levelText(2));
  XN5Num = resultField("XN5Num", 1);
  addResultRow(LCLLabel, {XN5Num, label("LabelEq48", QStringLiteral("(Eq. 9.48)"), true)});
  Z1Num = resultField("Z1Num", 0);
  addResultRow(label("LabelWidth", QStringLiteral("(for width of confidence interval for H(0) of")),
               {Z1Num, label("LabelWidthEnd", QStringLiteral(")"))});
  addResultRow(label("LabelPoints", QStringLiteral("Some points on the two lines")),
               {label("LabelEq47", QStringLiteral("(Eq. 9.47)"), true)});
  using Form = vw::ResultTableDesign::Form;
  AdvStringGrid1 = addResultTable("AdvStringGrid1",
                                  {.headers = {QStringLiteral("Points on X Axis"), QStringLiteral("Lower Line Y"),
                                               QStringLiteral("Upper Line Y")},
                                   .rows = kRows,
                                   .columns = {{Form::Fixed, 0}, {Form::Fixed, 0}, {Form::Fixed, 0}},
                                   .zeroOnClear = true});
  AdvStringGrid1->setFixedCols(0);
  AdvStringGrid1->autoSizeColumns(16);

  bindArgument(ALNum, &vb::STEPSAMP::AL);
  bindArgument(BENum, &vb::STEPSAMP::BE);
  bindArgument(B8Num, &vb::STEPSAMP::B8);
  bindArgument(A8Num, &vb::STEPSAMP::A8);
  bindArgument(X8Num, &vb::STEPSAMP::X8);
  bindArgument(ZNum, &vb::STEPSAMP::Z);
  bindResult(XN5Num, &vb::STEPSAMP::XN5);
  bindResult(Z1Num, &vb::STEPSAMP::Z);  // the width, which the plan returns as given
  bindColumn(AdvStringGrid1, 0, &vb::STEPSAMP::NAX, rows(kRows));
  bindColumn(AdvStringGrid1, 1, &vb::STEPSAMP::AY, rows(kRows));
  bindColumn(AdvStringGrid1, 2, &vb::STEPSAMP::AYY, rows(kRows));
}

void TFormSequent6::showDefaults() {
  LCL = 2;
  LCLLabel->setText(levelText(LCL));
  clearResults();  // "0" into every cell of the table, columns 0 to 2
}

void TFormSequent6::optionChosen(vp::OptionGroup* group) {
  LCL = group->code();
  LCLLabel->setText(levelText(LCL));
}

bool TFormSequent6::readInput(vb::STEPSAMP& call) {
  call.ITYPE = 6;
  call.LCL = LCL;
  return true;
}

// The variance at the critical density is a m(o)^b (Taylor's power law with the
// intercept typed as the multiplier a), so a and m(o) must be above 0; the stopping rule
// divides by the squared width. A slope of 0 (a constant variance) is allowed.
vw::Check TFormSequent6::validateInput(const vb::STEPSAMP& call) {
  if (!(call.AL > 0 && call.AL < 1)) return refuse(ALNum, QStringLiteral("Alpha must be between 0 and 1."));
  if (!(call.BE > 0 && call.BE < 1)) return refuse(BENum, QStringLiteral("Beta must be between 0 and 1."));
  if (!(call.B8 >= 0)) return refuse(B8Num, QStringLiteral("Slope must be a positive number."));
  if (!(call.A8 > 0))
    return refuse(A8Num, QStringLiteral("Y-intercept of Taylor's Power Law (a in variance = a m^b) must be greater "
                                        "than 0."));
  if (!(call.X8 > 0)) return refuse(X8Num, QStringLiteral("Critical density must be a positive number."));
  if (!(call.Z > 0)) return refuse(ZNum, QStringLiteral("Width must be a positive number."));
  // The largest numbers of the run, the upper line at its last point (481 quadrats at
  // most) and the stopping rule at 99 %, must stay within 32 bits.
  const double variance = call.A8 * std::pow(static_cast<double>(call.X8), static_cast<double>(call.B8));
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (!(481.0 * call.X8 + 2.576 * std::sqrt(481.0 * variance) <= kLargest))
    return refuse(A8Num, QStringLiteral("Taylor's Power Law gives a variance at the critical density too large for "
                                        "the program (results beyond 3.4E38)."));
  if (!(6.64 / (static_cast<double>(call.Z) * call.Z) * variance <= kLargest))
    return refuse(ZNum, QStringLiteral("Width is too small: the maximum sample size would be beyond 3.4E38."));
  return vw::Check::Valid;
}

void TFormSequent6::inputFileLayout(vp::DataLayout& file) {
  fileKindLine(file, QStringLiteral("6\t... Type of data 6=Iwao method"));
  // A code that names no level ends the load as a file of another layout would.
  fileCode(file, RadioGroupLCL, QStringLiteral("...% Confidence Limits 1=90, 2=95, 3=99"),
           vp::incorrectFormatMessage(vs::GetDataFolder()));
  // Every real with 3 decimals, whatever the field shows.
  const auto real = [&file, this](vp::NumberField* field, const QString& comment) {
    fileValue(file, field, comment, 3);
  };
  real(ALNum, QStringLiteral("...Alpha"));
  real(BENum, QStringLiteral("...Beta"));
  real(B8Num, QStringLiteral("...Slope of Taylor's Power Law"));
  real(A8Num, QStringLiteral("...Y-intercept of Taylor's Power Law"));
  real(X8Num, QStringLiteral("...Critical mean density for H(0)"));
  real(ZNum, QStringLiteral("...stopping rule for absolute size of confidence interval"));
}
