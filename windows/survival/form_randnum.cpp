#include "form_randnum.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "dialogs.h"
#include "failure.h"
#include "folders.h"
#include "number_format.h"
#include "program_random.h"

namespace {

const QString kHowMany = QStringLiteral("Generation of random numbers is limited to between 1 and 3000.");
const QString kLimits = QStringLiteral("Check your lower and upper limits - not currently valid.");

// Why the limits are not valid, after kLimits.
QString limitsMessage(const QString& why) { return kLimits + u' ' + why; }

constexpr double kScale[3] = {1.0, 10.0, 100.0};

}  // namespace

TFormRandNum::TFormRandNum(QWidget* parent)
    : ProcedureWindow("TFormRandNum", parent) {
  inputLayout()->addRow(label("LabelUniform", QStringLiteral("This program generates UNIFORMLY DISTRIBUTED random numbers.")));
  inputLayout()->addRow(label("LabelRange", QStringLiteral("Range limits for random numbers:")));
  LowerNum = addInput("LowerNum", QStringLiteral("Lower limit"), vp::NumberField::Decimal, 0);
  UpperNum = addInput("UpperNum", QStringLiteral("Upper limit"), vp::NumberField::Decimal, 0);
  NumHowMany = addSizeField("NumHowMany", QStringLiteral("How many random numbers do you want?"), 1, kMaxNumbers,
                            kHowMany, QString());
  RadioGroupPrecision = addOptions("RadioGroupPrecision", QStringLiteral("Precision:"),
                                   {QStringLiteral("0"), QStringLiteral("1, or"), QStringLiteral("2 decimals")}, {0, 1, 2},
                                   0);
  RadioGroupColumns = addOptions("RadioGroupColumns", QStringLiteral("Columns in output file:"),
                                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                  QStringLiteral("5")},
                                 {1, 2, 3, 4, 5}, 0);
  AdvStringGridOut = addResultTable("AdvStringGridOut", {.headers = {QString(), QStringLiteral("Random Number")},
                                                         .rows = kMaxNumbers,
                                                         .columns = {},
                                                         .zeroOnClear = false,
                                                         .numberRows = true,
                                                         .size = NumHowMany});
  AdvStringGridOut->setColWidth(1, AdvStringGridOut->fontMetrics().horizontalAdvance(QStringLiteral("Random Number")) + 24);
  // No report to print: the numbers are saved by "Save Output ".
  PrintBitBtn1->hide();
}

void TFormRandNum::showDefaults() { UpperNum->setFocus(); }

// The limits show the decimals chosen.
void TFormRandNum::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroupPrecision) return;
  for (vp::NumberField* f : {LowerNum, UpperNum}) {
    f->setDecimals(group->code());
    f->setValue(f->value());
  }
}

// The columns of the saved file are no reason to throw the numbers away.
void TFormRandNum::clearAfterOption(vp::OptionGroup* group) {
  if (group != RadioGroupColumns) clearResults();
}

void TFormRandNum::resultsCleared() {
  AdvStringGridOut->beginUpdate();
  for (int r = 1; r <= kMaxNumbers; ++r) AdvStringGridOut->setCells(1, r, QString());
  AdvStringGridOut->endUpdate();
}

// Each number is k / s for a whole k drawn uniformly from lower x s (rounded up) to
// upper x s (rounded down): draws from 0 to R - 1 (R = upper x s + 1, rounded) outside
// them are drawn again. An upper limit between two numbers of d decimals (6.5 with none)
// rounds R up, so the largest draw can lie above it: that one is drawn again as well.
void TFormRandNum::runOnce() {
  const std::int64_t n = NumHowMany->whole();
  if (n < 1 || n > kMaxNumbers) {
    refuse(NumHowMany, kHowMany);
    return;
  }
  // An empty limit is no 0 (text has been refused before the run began).
  if (!emptyFieldsValid()) return;
  const double lower = LowerNum->value(), upper = UpperNum->value();
  const int d = std::clamp(RadioGroupPrecision->code(), 0, 2);
  const double s = kScale[d];
  const float lo = static_cast<float>(lower * s);
  const float hi = static_cast<float>(upper * s + 1.0);
  const float up = static_cast<float>(upper * s);
  const double range = vp::roundHalfEven(hi);
  const double first = std::ceil(static_cast<double>(lo));
  const double last = std::min(range - 1.0, std::floor(static_cast<double>(up)));
  // The generator draws from 0 to R - 1 with R below 2^31: limits outside that, or a
  // range that holds no number of d decimals, are refused rather than drawn for ever,
  // each saying why.
  if (upper < lower) {
    refuse(LowerNum, limitsMessage(QStringLiteral("The upper limit is below the lower limit.")));
    return;
  }
  if (lower < 0.0) {
    refuse(LowerNum, limitsMessage(QStringLiteral("The lower limit cannot be negative: the numbers are drawn "
                                                  "from 0 upwards.")));
    return;
  }
  if (!(range < 2147483648.0)) {
    refuse(UpperNum, limitsMessage(QStringLiteral("The upper limit is too large for the generator (it draws "
                                                  "up to about 2.1E9 with no decimals, 2.1E8 with 1 and 2.1E7 "
                                                  "with 2).")));
    return;
  }
  if (first > last) {
    const QString numbers = d == 0 ? QStringLiteral("no whole number") : QStringLiteral("no number of %1 %2")
                                                                             .arg(d)
                                                                             .arg(d == 1 ? QStringLiteral("decimal")
                                                                                         : QStringLiteral("decimals"));
    refuse(LowerNum,
           limitsMessage(QStringLiteral("There is %1 from the lower limit to the upper limit.").arg(numbers)));
    return;
  }
  const auto R = static_cast<std::uint32_t>(range);
  const auto k0 = static_cast<std::uint32_t>(first);
  const auto kLast = static_cast<std::uint32_t>(last);
  const std::uint32_t admissible = kLast - k0 + 1;
  vp::Randomize();
  AdvStringGridOut->beginUpdate();
  for (int i = 1; i <= n; ++i) {
    std::uint32_t k;
    if (static_cast<std::uint64_t>(admissible) * 1000u < R) {
      // Under one draw in 1000 would be kept: the same uniform choice, drawn at once.
      k = k0 + vp::Random(admissible);
    } else {
      do k = vp::Random(R);
      while (static_cast<float>(k) < lo || k > kLast);
    }
    AdvStringGridOut->setCells(1, i, vp::fixedForm(static_cast<double>(k) / s, d));
  }
  AdvStringGridOut->endUpdate();
}

// Line 1 names the limits; then rows 1..n of the table, each value after a TAB, a line
// end after every c values (the last line has none when n is not a multiple of c).
void TFormRandNum::SaveBitBtn1Click() {
  const std::int64_t n = NumHowMany->whole();
  if (n < 1 || n > kMaxNumbers) {
    refuse(NumHowMany, kHowMany);
    return;
  }
  vp::FileRequest request;
  request.mode = vp::FileRequest::Mode::Save;
  request.caption = QStringLiteral("Save Output ");
  request.initialFolder = vs::GetDefaultFolder();
  request.fileName = QStringLiteral("RandNum.out");
  request.filters = {QStringLiteral("Data input file (*.out)"), QStringLiteral("All files (*.*)")};
  request.defaultSuffix = QStringLiteral("out");
  request.confirmOverwrite = true;
  const auto chosen = vp::askSaveFile(this, request);
  if (!chosen) return;

  const int d = std::clamp(RadioGroupPrecision->code(), 0, 2);
  const int c = std::clamp(RadioGroupColumns->code(), 1, 5);
  QString text = QStringLiteral("Random numbers between ") + vp::fixedForm(LowerNum->value(), d) +
                 QStringLiteral(" and ") + vp::fixedForm(UpperNum->value(), d) + QStringLiteral("\r\n");
  for (int i = 1; i <= n; ++i) {
    text += QLatin1Char('\t') + AdvStringGridOut->cells(1, i);
    if (i % c == 0) text += QStringLiteral("\r\n");
  }
  // Written whole or not at all: a failed save keeps an existing file.
  QSaveFile out(*chosen);
  if (!out.open(QIODevice::WriteOnly) || out.write(text.toLatin1()) < 0 || !out.commit())
    vs::showFailure(this, QStringLiteral("Cannot write file \"%1\". %2").arg(*chosen, out.errorString()));
}
