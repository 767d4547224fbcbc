/*
 * Sets up the inputs and the result table for the expected frequencies of a negative binomial
 * distribution, and passes a run to KEXPECT. The mean and exponent reach the call through
 * bindings, while readInput copies the class count and sample size after holding them to 32 bits.
 * validateInput then judges the values in the call, not the fields, and points a refusal at the
 * field concerned. Frequencies return through the binding of column 1, beside class numbers
 * written once in the constructor.
 */
#include "form_negfit.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kClasses = vb::KEXPECT::kClasses;

const QString kClassRange = QStringLiteral("Number of classes must be between 2 and 1400.");

// A whole-number field's value as a 32-bit argument, held to the 32-bit range.
std::int32_t int32Of(const vp::NumberField* field) {
  // Narrowing without the clamp could turn an absurd entry into a plausible one: 4294967297 would
  // wrap to 1 and pass as a sample size. Held to 2147483647 it stays large, and as a class count
  // it is refused.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(field->whole(), std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

TFormNegFit::TFormNegFit(QWidget* parent)
    : EngineWindow("TFormNegFit", parent) {
  XBARNum = addInput("XBARNum", QStringLiteral("Mean of theoretical negative binomial distribution"),
                     vp::NumberField::Decimal, 5);
  KNum = addInput("KNum", QStringLiteral("Exponent of theoretical negative binomial distribution"),
                  vp::NumberField::Decimal, 6);
  // Leaving it sizes the result table, without a message when it is out of range (the
  // run refuses it then). Its long caption takes two lines.
  NCLNum = addSizeField("NCLNum",
                        QStringLiteral("Number of classes you wish to compute for the expected distribution\nwith the "
                                       "above mean and exponent"),
                        2, kClasses, kClassRange, QString(), false);
  NNum = addInput("NNum", QStringLiteral("Sample size (1 if you wish to have proportions)"), vp::NumberField::Whole);

  AdvStringGrid1 = addResultTable("AdvStringGrid1",
                                  {.headers = {QStringLiteral("Number of Organisms in Quadrat"),
                                               QStringLiteral("Theoretical Frequency - Negative Binomial (Eq. 4.9)")},
                                   .rows = kClasses,
                                   .columns = {{}, {vw::ResultTableDesign::Form::Number, 5}},
                                   .zeroOnClear = true,
                                   .size = NCLNum});
  AdvStringGrid1->beginUpdate();
  // Row r stands for class r - 1, so row 1 is the empty quadrat, class 0. No binding fills this
  // column.
  for (int r = 1; r <= kClasses; ++r) AdvStringGrid1->setCells(0, r, QString::number(r - 1));
  AdvStringGrid1->endUpdate();
  AdvStringGrid1->autoSizeColumns(12);

  bindArgument(XBARNum, &vb::KEXPECT::XBAR);
  bindArgument(KNum, &vb::KEXPECT::K);
  // The row count comes from the NCL of the call itself.
  bindColumn(AdvStringGrid1, 1, &vb::KEXPECT::FN, rowsFrom(&vb::KEXPECT::NCL));
}

bool TFormNegFit::readInput(vb::KEXPECT& call) {
  call.NCL = int32Of(NCLNum);
  call.N = int32Of(NNum);
  return true;
}

vw::Check TFormNegFit::validateInput(const vb::KEXPECT& call) {
  // The first failing test ends the check, so a form with several bad values reports one at a
  // time.
  if (call.N < 1) return refuse(NNum, QStringLiteral("Sample size must be at least 1."));
  // Written as a negated comparison so that a NaN is refused too; K <= 0 would let it through.
  if (!(call.K > 0)) return refuse(KNum, QStringLiteral("You must enter a positive value for k."));
  if (!(call.XBAR > 0)) return refuse(XBARNum, QStringLiteral("You must enter a positive value for the mean."));
  if (call.NCL < 2 || call.NCL > kClasses) return refuse(NCLNum, kClassRange);
  return vw::Check::Valid;
}

void TFormNegFit::inputFileLayout(vp::DataLayout& file) {
  fileValue(file, XBARNum, QStringLiteral("...Mean of negative binomial"));
  fileValue(file, KNum, QStringLiteral("...Exponent k of negative binomial"));
  fileSize(file, NCLNum, QStringLiteral("...Number of classes in output"));
  fileValue(file, NNum, QStringLiteral("...Sample size"));
}
