#include "form_sequent.h"

#include <QLabel>

#include <array>
#include <stdexcept>

namespace {

using Extra = TFormSequent::Member::Extra;

const std::array<TFormSequent::Member, 4> kMembers{{
    {"TFormSequent1", 1, "(Eqs. 9.1 - 9.5)", "1\t... Type of data 1=Means from a normal distribution",
     Extra::Variance, 3, 4, true, true},
    {"TFormSequent2", 2, "(Eqs. 9.10 - 9.12)", "2\t... Type of data 2=Variances from a normal distribution",
     Extra::None, 3, 4, false, true},
    {"TFormSequent3", 3, "(Eqs. 9.17 - 9.19)", "3\t... Type of data 3=Proportions, binomial distribution",
     Extra::None, 5, 3, false, false},
    {"TFormSequent4", 4, "(Eqs. 9.26 - 9.28)", "4\t... Type of data 4=Counts, negative binomial distribution",
     Extra::Exponent, 5, 3, false, false},
}};

constexpr int kPoints = 5;  // sample sizes at which the lines are tabulated

// The input file keeps every value with 3 decimals (shown as read where they do not give
// it back), whatever its field shows.
constexpr int kFileDecimals = 3;

// The multiplication sign between a slope and "sample size".
const QString kTimes = QString(QChar(0x00D7));

}  // namespace

const TFormSequent::Member& TFormSequent::member(int plan) {
  if (plan < 1 || plan > static_cast<int>(kMembers.size())) throw std::out_of_range("sequential plan 1 to 4");
  return kMembers[static_cast<std::size_t>(plan - 1)];
}

TFormSequent::TFormSequent(int plan, QWidget* parent)
    : EngineWindow(member(plan).className, parent),
      member_(member(plan)) {
  ALNum = addInput("ALNum", QStringLiteral("Probability of Type I error (alpha)"), vp::NumberField::Decimal, 3);
  BENum = addInput("BENum", QStringLiteral("Probability of Type II error (beta)"), vp::NumberField::Decimal, 3);
  XONENum = addInput("XONENum", QStringLiteral("Critical Lower Value for H(1)"), vp::NumberField::Decimal, 3);
  XTWONum = addInput("XTWONum", QStringLiteral("Critical Upper Value for H(2)"), vp::NumberField::Decimal, 3);
  if (member_.extra == Extra::Variance) {
    SSNum = addInput("SSNum", QStringLiteral("Variance for measurements"), vp::NumberField::Decimal, 4);
    bindArgument(SSNum, &vb::STEPSAMP::SS);
  }
  if (member_.extra == Extra::Exponent) {
    XKNum = addInput("XKNum", QStringLiteral("Negative Binomial Exponent k"), vp::NumberField::Decimal, 4);
    bindArgument(XKNum, &vb::STEPSAMP::XK);
  }

  // The two lines: intercept + slope x sample size.
  H0Num = resultField("H0Num", 5);
  B0Num = resultField("B0Num", 5);
  H1Num = resultField("H1Num", 5);
  B1Num = resultField("B1Num", 5);
  EquationLabel = label("EquationLabel", QString::fromLatin1(member_.equations), true);
  addResultRow(label("LabelLower", QStringLiteral("Lower Sequential Line =")),
               {H0Num, label("LabelPlus0", QStringLiteral(" + ")), B0Num, label("LabelTimes0", kTimes),
                label("LabelSize0", QStringLiteral("sample size")), EquationLabel});
  addResultRow(label("LabelUpper", QStringLiteral("Upper Sequential Line =")),
               {H1Num, label("LabelPlus1", QStringLiteral(" + ")), B1Num, label("LabelTimes1", kTimes),
                label("LabelSize1", QStringLiteral("sample size"))});

  addResultRow(label("LabelPoints", QStringLiteral("Some points on the two lines")), {});
  using Form = vw::ResultTableDesign::Form;
  AdvStringGrid1 = addResultTable(
      "AdvStringGrid1",
      {.headers = {QStringLiteral("Sample Size"), QStringLiteral("Lower Line Y"), QStringLiteral("Upper Line Y")},
       .rows = kPoints,
       .columns = {{Form::Fixed, 0}, {Form::Fixed, 4}, {Form::Fixed, 4}},
       .zeroOnClear = true});
  AdvStringGrid1->setFixedCols(0);
  AdvStringGrid1->autoSizeColumns(16);

  addResultRow(label("LabelExpected", QStringLiteral("Expected sample size before a decision is reached")), {});
  const int d = member_.parameterDecimals;
  const auto expectedRow = [this, d](const char* parameter, const char* size, int row, vp::NumberField*& x,
                                     vp::NumberField*& xn) {
    x = resultField(parameter, d);
    xn = resultField(size, 1);
    addResultRow(label(QStringLiteral("LabelWhen%1").arg(row).toLatin1().constData(), QStringLiteral("When parameter =")),
                 {x, label(QStringLiteral("LabelAverage%1").arg(row).toLatin1().constData(),
                           QStringLiteral("n will average")),
                  xn});
  };
  expectedRow("X0Num", "XN1Num", 1, X0Num, XN1Num);
  expectedRow("X1Num", "XN2Num", 2, X1Num, XN2Num);
  expectedRow("X3Num", "XN3Num", 3, X3Num, XN3Num);
  if (member_.expectedRows == 5) {
    expectedRow("X4Num", "XN4Num", 4, X4Num, XN4Num);
    expectedRow("X5Num", "XN5Num", 5, X5Num, XN5Num);
    // The engine's parameter values, from the lowest of the range: 0, the two critical
    // values with their midpoint, and 1 (proportions) or twice the upper value (counts).
    bindResult(X0Num, &vb::STEPSAMP::X0);
    bindResult(X1Num, &vb::STEPSAMP::X1);
    bindResult(XN4Num, &vb::STEPSAMP::XN4);
    bindResult(XN5Num, &vb::STEPSAMP::XN5);
    bindResult(X4Num, &vb::STEPSAMP::X4);
    bindResult(X5Num, &vb::STEPSAMP::X5);
  }
  bindColumn(AdvStringGrid1, 0, &vb::STEPSAMP::X, rows(kPoints));
  bindColumn(AdvStringGrid1, 1, &vb::STEPSAMP::Y, rows(kPoints));
  bindColumn(AdvStringGrid1, 2, &vb::STEPSAMP::YY, rows(kPoints));

  bindArgument(ALNum, &vb::STEPSAMP::AL);
  bindArgument(BENum, &vb::STEPSAMP::BE);
  bindArgument(XONENum, &vb::STEPSAMP::XONE);
  bindArgument(XTWONum, &vb::STEPSAMP::XTWO);
  bindResult(H0Num, &vb::STEPSAMP::H0);
  bindResult(H1Num, &vb::STEPSAMP::H1);
  bindResult(B0Num, &vb::STEPSAMP::B);
  bindResult(B1Num, &vb::STEPSAMP::B);
  bindResult(XN1Num, &vb::STEPSAMP::XN1);
  bindResult(XN2Num, &vb::STEPSAMP::XN2);
  bindResult(XN3Num, &vb::STEPSAMP::XN3);
  bindResult(X3Num, &vb::STEPSAMP::X3);
  // Values at the ends of the range a 32-bit real holds can take a result beyond any
  // number: it shows blank, with the reason.
  explainUndefined();
}

// Means: every result 0 and "0" in the table. Variances: the result fields 0, the table's
// cells empty. Proportions and counts: the fields as made, the cells empty. The first
// change of an input writes "0" everywhere.
void TFormSequent::showDefaults() {
  if (member_.resultsZeroedOnShow) clearResults();
  if (member_.zerosOnShow) return;
  AdvStringGrid1->beginUpdate();
  for (int r = 1; r <= kPoints; ++r)
    for (int c = 0; c < 3; ++c) AdvStringGrid1->setCells(c, r, QString());
  AdvStringGrid1->endUpdate();
}

bool TFormSequent::readInput(vb::STEPSAMP& call) {
  call.ITYPE = member_.plan;
  return true;
}

// Wald's test needs alpha + beta below 1 (else the lower line lies above the upper one)
// and a lower critical value below the upper one. Variances and counts take logarithms
// of and divide by their critical values, which must be above 0; proportions must lie
// strictly between 0 and 1. A mean may be 0.
vw::Check TFormSequent::validateInput(const vb::STEPSAMP& call) {
  if (!(call.AL > 0 && call.AL < 1)) return refuse(ALNum, QStringLiteral("Alpha must be between 0 and 1."));
  if (!(call.BE > 0 && call.BE < 1)) return refuse(BENum, QStringLiteral("Beta must be between 0 and 1."));
  if (!(static_cast<double>(call.AL) + call.BE < 1))
    return refuse(BENum, QStringLiteral("Alpha + Beta must be less than 1."));
  if (member_.plan == 3) {
    const auto proportion = [](float v) { return v > 0 && v < 1; };
    if (!proportion(call.XONE))
      return refuse(XONENum, QStringLiteral("Critical Lower Value must be a proportion above 0 and below 1."));
    if (!proportion(call.XTWO))
      return refuse(XTWONum, QStringLiteral("Critical Upper Value must be a proportion above 0 and below 1."));
  } else {
    const bool zeroPasses = member_.plan == 1;
    const auto positive = [zeroPasses](float v) { return zeroPasses ? v >= 0 : v > 0; };
    if (!positive(call.XONE))
      return refuse(XONENum, QStringLiteral("Critical Lower Value must be a positive number."));
    if (!positive(call.XTWO))
      return refuse(XTWONum, QStringLiteral("Critical Upper Value must be a positive number."));
  }
  if (!(call.XTWO > call.XONE))
    return refuse(XTWONum, QStringLiteral("Critical Upper Value must be greater than the Critical Lower Value."));
  if (SSNum && call.SS <= 0) return refuse(SSNum, QStringLiteral("Variance must be a positive number."));
  if (XKNum && call.XK <= 0) return refuse(XKNum, QStringLiteral("Exponent k must be a positive number."));
  return vw::Check::Valid;
}

void TFormSequent::showResults(const vb::STEPSAMP& call) {
  // Without the engine's parameter values, the two critical values as given.
  if (member_.expectedRows != 5) {
    X0Num->setValue(XONENum->value());
    X1Num->setValue(XTWONum->value());
  }
}

void TFormSequent::inputFileLayout(vp::DataLayout& file) {
  // The plan's code: a file of another plan is refused.
  fileKindLine(file, QString::fromLatin1(member_.typeLine));
  fileValue(file, ALNum, QStringLiteral("...Alpha"), kFileDecimals);
  fileValue(file, BENum, QStringLiteral("...Beta"), kFileDecimals);
  fileValue(file, XONENum, QStringLiteral("...Critical lower value for H(1)"), kFileDecimals);
  fileValue(file, XTWONum, QStringLiteral("...Critical upper value for H(2)"), kFileDecimals);
  if (SSNum) fileValue(file, SSNum, QStringLiteral("...Variance for measurements"), kFileDecimals);
  if (XKNum) fileValue(file, XKNum, QStringLiteral("...Negative Binomial Exponent k"), kFileDecimals);
}
