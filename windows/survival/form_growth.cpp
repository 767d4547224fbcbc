#include "form_growth.h"

#include <QLabel>

#include <algorithm>

namespace {

const QStringList kUnits = {QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("month"),
                            QStringLiteral("year")};

}  // namespace

TFormGrowth::TFormGrowth(QWidget* parent)
    : EngineWindow("TFormGrowth", parent) {
  XNum = addInput("XNum", QStringLiteral("Size at Time 1"), vp::NumberField::Decimal, 3);
  YNum = addInput("YNum", QStringLiteral("Size at Time 2"), vp::NumberField::Decimal, 3);
  ITIMENum = addInput("ITIMENum", QStringLiteral("Time period between measurements"), vp::NumberField::Whole);
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral("Time Unit"),
                           {QStringLiteral("Days"), QStringLiteral("Weeks"), QStringLiteral("Months"),
                            QStringLiteral("Years")},
                           {1, 2, 3, 4}, 0);

  A1Num = resultField("A1Num", 4);
  addResultRow(label("LabelA1", QStringLiteral("Absolute Growth")), {A1Num});
  A2Num = resultField("A2Num", 4);
  A2Label = label("A2Label", QString());
  addResultRow(label("LabelA2", QStringLiteral("Relative rate of growth (denominator X<sub>1</sub> )")),
               {A2Num, A2Label});
  A3Num = resultField("A3Num", 4);
  A3Label = label("A3Label", QString());
  addResultRow(label("LabelA3",
                     QStringLiteral("Relative rate of growth (denominator [ X<sub>1</sub>  + X<sub>2</sub>  ] / 2 )")),
               {A3Num, A3Label});
  A4Num = resultField("A4Num", 4);
  addResultRow(label("LabelA4", QStringLiteral("Finite rate of growth")), {A4Num});
  A5Num = resultField("A5Num", 4);
  A5Label = label("A5Label", QString());
  addResultRow(label("LabelA5", QStringLiteral("Instantaneous rate of growth")), {A5Num, A5Label});
  A6Num = resultField("A6Num", 4);
  A6Label = label("A6Label", QString());
  addResultRow(label("LabelA6", QStringLiteral("Finite rate of change")), {A6Num, A6Label});
  showUnits();

  bindArgument(ITIMENum, &vb::RISERATE::ITIME);
  bindArgument(RadioGroup1, &vb::RISERATE::I);
  bindArgument(XNum, &vb::RISERATE::X);
  bindArgument(YNum, &vb::RISERATE::Y);
  bindResult(A1Num, &vb::RISERATE::A1);
  bindResult(A2Num, &vb::RISERATE::A2);
  bindResult(A3Num, &vb::RISERATE::A3);
  bindResult(A4Num, &vb::RISERATE::A4);
  bindResult(A5Num, &vb::RISERATE::A5);
  bindResult(A6Num, &vb::RISERATE::A6);
  // Sizes that differ by hundreds of orders of magnitude give ratios, and rates from them,
  // beyond any number: those show blank with the reason.
  explainUndefined([](const vb::RISERATE&) {
    return QStringLiteral("The sizes at time 1 and time 2 are too far apart, so these rates of growth cannot be "
                          "computed.");
  });
}

void TFormGrowth::showUnits() {
  const QString unit = kUnits.value(std::clamp(RadioGroup1->code(), 1, 4) - 1);
  for (QLabel* l : {A2Label, A3Label, A5Label}) l->setText(QStringLiteral("per ") + unit);
  A6Label->setText(QStringLiteral("% per ") + unit);
}

void TFormGrowth::showDefaults() { showUnits(); }

void TFormGrowth::optionChosen(vp::OptionGroup*) { showUnits(); }

// Rates per unit of time divide by the period, relative rates by the first size, and the
// instantaneous rate takes the logarithm of the ratio of the sizes: a period of 0 or less,
// or a size of 0 or less, gives no rate.
vw::Check TFormGrowth::validateInput(const vb::RISERATE& call) {
  // The engine takes the period as a 32-bit whole number.
  if (!ITIMENum->int32()) return refuse(ITIMENum, QStringLiteral("The time period is too large."));
  if (call.ITIME <= 0)
    return refuse(ITIMENum, QStringLiteral("The time period between measurements must be greater than 0."));
  if (!(call.X > 0)) return refuse(XNum, QStringLiteral("The size at time 1 must be greater than 0."));
  if (!(call.Y > 0)) return refuse(YNum, QStringLiteral("The size at time 2 must be greater than 0."));
  return vw::Check::Valid;
}

void TFormGrowth::inputFileLayout(vp::DataLayout& file) {
  fileValue(file, ITIMENum, QStringLiteral("...Time period between measurements"));
  // A unit code outside the list takes the nearest unit.
  file.code(
      QStringLiteral("...Time units (1=Days, 2=Weeks, 3=Months, 4=Years)"),
      [this] { return qint64{RadioGroup1->code()}; },
      [this](qint64 code) { RadioGroup1->chooseCode(static_cast<std::int32_t>(std::clamp<qint64>(code, 1, 4))); });
  fileValue(file, XNum, QStringLiteral("...Size at time 1"));
  fileValue(file, YNum, QStringLiteral("...Size at time 2"));
}
