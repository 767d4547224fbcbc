#include "form_ratio.h"

#include <QGridLayout>
#include <QFormLayout>
#include <QLabel>

#include <cmath>

#include "confidence_code.h"
#include "number_format.h"

namespace {

QString level(std::int32_t lcl) { return vw::confidenceLevel(lcl); }

// A count as the file keeps it: a whole value as plain digits, any other in full, so
// that it reloads unchanged.
QString countText(double v) {
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qlonglong>(v));
  return vp::exactForm(v);
}

// Kelker's estimate (Eq. 3.1) from the proportions of X-type animals in the samples
// at both times and the net changes: N = (RX - P2 R) / (P2 - P1) at time 1 and N + R at
// time 2, R = RX + RY. The run checks them before the engine gives them.
struct Kelker {
  double p1, p2, n1, n2;
};

Kelker kelker(const vb::CHGPROP& c) {
  const double p1 = c.X1 / (c.X1 + c.Y1), p2 = c.X2 / (c.X2 + c.Y2);
  const double n1 = (c.RX - p2 * (c.RX + c.RY)) / (p2 - p1);
  return {p1, p2, n1, n1 + c.RX + c.RY};
}

QString proportion(double p) { return QString::number(p, 'f', 4); }

// In the small-sample form the upper limit is 1 / (1/N - SE): when the interval of 1/N
// reaches 0 it has no upper limit, and the report calls the estimate totally unreliable.
bool noUpperLimit(const vb::CHGPROP& call) { return !(call.UCL >= call.XN) || !std::isfinite(call.UCL); }
const QString kNoUpperLimit = QStringLiteral(
    "The confidence interval of 1/N is wider than 1/N itself: the upper limits cannot be estimated and the "
    "population estimate is totally unreliable.");

}  // namespace

TFormRatio::TFormRatio(QWidget* parent)
    : EngineWindow("TFormRatio", parent) {
  X1Num = inputField("X1Num", vp::NumberField::Decimal);
  X2Num = inputField("X2Num", vp::NumberField::Decimal);
  RXNum = inputField("RXNum", vp::NumberField::Decimal);
  Y1Num = inputField("Y1Num", vp::NumberField::Decimal);
  Y2Num = inputField("Y2Num", vp::NumberField::Decimal);
  RYNum = inputField("RYNum", vp::NumberField::Decimal);
  auto* grid = new QGridLayout;
  QLabel* net = label("LabelNet", QStringLiteral("Net Change"));
  net->setToolTip(QStringLiteral("May be a negative or positive number"));
  QLabel* headings[] = {label("LabelTime1", QStringLiteral("Time 1")), label("LabelTime2", QStringLiteral("Time 2")),
                        net};
  for (int c = 0; c < 3; ++c) grid->addWidget(headings[c], 0, c + 1, Qt::AlignHCenter);
  grid->addWidget(label("LabelX", QStringLiteral("Number of X-type Animals")), 1, 0);
  grid->addWidget(X1Num, 1, 1);
  grid->addWidget(X2Num, 1, 2);
  grid->addWidget(RXNum, 1, 3);
  grid->addWidget(label("LabelY", QStringLiteral("Number of Y-type Animals")), 2, 0);
  grid->addWidget(Y1Num, 2, 1);
  grid->addWidget(Y2Num, 2, 2);
  grid->addWidget(RYNum, 2, 3);
  inputLayout()->addRow(grid);

  RadioGroup1 = addConfidenceOptions("RadioGroup1", QStringLiteral(" Confidence Limits "));

  XNNum = resultField("XNNum", 2);
  XLLNum = resultField("XLLNum", 2);
  UCLNum = resultField("UCLNum", 2);
  XNXNum = resultField("XNXNum", 2);
  XN2Num = resultField("XN2Num", 2);
  XLL2Num = resultField("XLL2Num", 2);
  UCL2Num = resultField("UCL2Num", 2);
  LabelCL1 = label("LabelCL1", QString());
  LabelCL2 = label("LabelCL2", QString());
  addResultRow(label("LabelPop1", QStringLiteral("Population Estimate for Whole Population at Time 1")),
               {label("LabelEq", QStringLiteral("(Eq 3.1)"), true), XNNum});
  addLimitsRow(LabelCL1, XLLNum, UCLNum, {.to = "LabelTo1"});
  addResultRow(label("LabelXType", QStringLiteral("Number of X-type animals at Time 1")), {XNXNum});
  addResultRow(label("LabelPop2", QStringLiteral("Population Estimate for Whole Popluation at Time 2")), {XN2Num});
  addLimitsRow(LabelCL2, XLL2Num, UCL2Num, {.to = "LabelTo2"});
  showDefaults();

  bindArgument(X1Num, &vb::CHGPROP::X1);
  bindArgument(Y1Num, &vb::CHGPROP::Y1);
  bindArgument(X2Num, &vb::CHGPROP::X2);
  bindArgument(Y2Num, &vb::CHGPROP::Y2);
  bindArgument(RXNum, &vb::CHGPROP::RX);
  bindArgument(RYNum, &vb::CHGPROP::RY);
  bindResult(XNNum, &vb::CHGPROP::XN);
  // The confidence level changes the four limits only.
  bindResult(XLLNum, &vb::CHGPROP::XLL, clearedBy(RadioGroup1));
  bindResult(UCLNum, &vb::CHGPROP::UCL, clearedBy(RadioGroup1));
  bindResult(XNXNum, &vb::CHGPROP::XNX);
  bindResult(XN2Num, &vb::CHGPROP::XN2);
  bindResult(XLL2Num, &vb::CHGPROP::XLL2, clearedBy(RadioGroup1));
  bindResult(UCL2Num, &vb::CHGPROP::UCL2, clearedBy(RadioGroup1));
  // Values at the ends of the range a 32-bit real holds can take a result beyond any
  // number: it shows blank, with the reason (that of the upper limits when theirs is it).
  explainUndefined([](const vb::CHGPROP& call) { return noUpperLimit(call) ? kNoUpperLimit : undefinedResultsReason(); });
}

void TFormRatio::showDefaults() {
  LCL = 2;
  optionChosen(RadioGroup1);
}

void TFormRatio::optionChosen(vp::OptionGroup* group) {
  LCL = group->code();
  LabelCL1->setText(level(LCL) + QStringLiteral("% Confidence Limits"));
  LabelCL2->setText(level(LCL) + QStringLiteral("% Confidence Limits for Time 2"));
}

bool TFormRatio::readInput(vb::CHGPROP& call) {
  call.LCL = LCL;
  return true;
}

vw::Check TFormRatio::validateInput(const vb::CHGPROP& call) {
  if (call.X1 < 0) return refuse(X1Num, QStringLiteral("You cannot enter a negative number for X-type in Time 1."));
  if (call.Y1 < 0) return refuse(Y1Num, QStringLiteral("You cannot enter a negative number for Y-type in Time 1."));
  if (call.X2 < 0) return refuse(X2Num, QStringLiteral("You cannot enter a negative number for X-type in Time 2."));
  if (call.Y2 < 0) return refuse(Y2Num, QStringLiteral("You cannot enter a negative number for Y-type in Time 2."));
  // What cannot give a population: a sample without animals has no proportion of X-type
  // animals, an unchanged proportion divides by 0, and net changes that do not fit the
  // change of the proportion give a population of 0 or below.
  if (call.X1 + call.Y1 == 0)
    return refuse(X1Num, QStringLiteral("The numbers of X-type and Y-type animals at Time 1 cannot both be 0: "
                                        "the proportion of X-type animals at Time 1 needs animals counted."));
  if (call.X2 + call.Y2 == 0)
    return refuse(X2Num, QStringLiteral("The numbers of X-type and Y-type animals at Time 2 cannot both be 0: "
                                        "the proportion of X-type animals at Time 2 needs animals counted."));
  const Kelker k = kelker(call);
  if (k.p1 == k.p2)
    return refuse(X2Num, QStringLiteral("The proportion of X-type animals is the same at Time 1 and Time 2 (") +
                             proportion(k.p1) +
                             QStringLiteral("): the change-in-ratio estimate needs a proportion that changed."));
  if (call.RX == 0 && call.RY == 0)
    return refuse(RXNum, QStringLiteral("The net changes of X-type and Y-type animals cannot both be 0: the "
                                        "change-in-ratio estimate needs animals removed or added between Time 1 "
                                        "and Time 2."));
  if (!(k.n1 > 0) || !(k.n2 > 0))
    return refuse(RXNum, QStringLiteral("The net changes (X-type ") + vp::generalForm(call.RX) +
                             QStringLiteral(", Y-type ") + vp::generalForm(call.RY) +
                             QStringLiteral(") do not fit the proportions of X-type animals (") + proportion(k.p1) +
                             QStringLiteral(" at Time 1, ") + proportion(k.p2) +
                             QStringLiteral(" at Time 2): they give a population of ") + vp::fixedForm(k.n1, 2) +
                             QStringLiteral(" at Time 1 and ") + vp::fixedForm(k.n2, 2) +
                             QStringLiteral(" at Time 2, and a population must be above 0. Check each Net "
                                            "Change: negative for animals removed, positive for animals added."));
  return vw::Check::Valid;
}

void TFormRatio::showResults(const vb::CHGPROP& call) {
  if (noUpperLimit(call)) notEstimable({UCLNum, UCL2Num}, kNoUpperLimit);
  // A population has no limit below 0.
  const QString belowZero = QStringLiteral("A lower confidence limit below 0 cannot be a population size: the "
                                           "interval is too wide for these samples.");
  if (!(call.XLL >= 0)) notEstimable({XLLNum}, belowZero);
  if (!(call.XLL2 >= 0)) notEstimable({XLL2Num}, belowZero);
}

void TFormRatio::inputFileLayout(vp::DataLayout& file) {
  const auto count = [&file](vp::NumberField* field, const QString& comment) {
    file.real(
            comment, 0, [field] { return field->value(); }, [field](double v) { field->setText(vp::exactForm(v)); })
        .writtenAs([field] { return countText(field->value()); });
  };
  count(X1Num, QStringLiteral("...Number of X-type animals at Time 1"));
  count(Y1Num, QStringLiteral("...Number of Y-type animals at Time 1"));
  count(X2Num, QStringLiteral("...Number of X-type animals at Time 2"));
  count(Y2Num, QStringLiteral("...Number of Y-type animals at Time 2"));
  count(RXNum, QStringLiteral("...Net change in No. of X-type between Time 1 and Time 2"));
  count(RYNum, QStringLiteral("...Net change in No. of Y-type between Time 1 and Time 2"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
}
