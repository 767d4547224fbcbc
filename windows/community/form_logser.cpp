#include "form_logser.h"

#include <QLabel>

#include "confidence_code.h"
#include "number_format.h"

namespace {

const QString kSpeciesRange = QStringLiteral("Total number of species must be between 3 and 9000.");
const QString kForLimits = QStringLiteral(" for alpha");

}  // namespace

TFormLogSer::TFormLogSer(QWidget* parent)
    : EngineWindow("TFormLogSer", parent) {
  using Form = vw::ResultTableDesign::Form;
  XNNum = addInput("XNNum", QStringLiteral("Total number of individuals in sample"), vp::NumberField::Decimal);
  holdsReal64(XNNum);  // the engine takes N as a 64-bit real
  // S sizes the Whittaker table on leaving the field, silently: the run checks it.
  SNum = addSizeField("SNum", QStringLiteral("Total number of species in sample"), 3, kMaxSpecies, QString(), QString(),
                      false);
  RadioGroup1 = addConfidenceOptions("RadioGroup1");

  ALPHANum = resultField("ALPHANum", 4);
  VARNum = resultField("VARNum", 4);
  SENum = resultField("SENum", 4);
  XLCLNum = resultField("XLCLNum", 4);
  XUCLNum = resultField("XUCLNum", 4);
  XNum = resultField("XNum", 6);
  CLLabel = label("CLLabel", confidenceLimitsLabel(2, kForLimits));
  addResultRow(label("LabelAlpha", QStringLiteral("Fisher's alpha (index of diversity)")),
               {ALPHANum, label("LabelEqAlpha", QStringLiteral("(Eq. 12.13)"), true)});
  addResultRow(label("LabelVar", QStringLiteral("Variance of alpha")), {VARNum});
  addResultRow(label("LabelSE", QStringLiteral("Standard Error of alpha")), {SENum});
  addLimitsRow(CLLabel, XLCLNum, XUCLNum);
  addResultRow(label("LabelX", QStringLiteral("Parameter of log series")),
               {XNum, label("LabelEqX", QStringLiteral("(Eq. 12.10)"), true)});
  addResultRow(label("LabelPlot", QStringLiteral("Theoretical Whittaker plot of species abundances")), {});
  AdvStringGrid1 = addResultTable(
      "AdvStringGrid1",
      {.headers = {QStringLiteral("Species Rank"), QStringLiteral("Number of Individuals"), QStringLiteral("Proportions")},
       .rows = kMaxSpecies,
       .columns = {{}, {Form::Number, 1}, {Form::Number, 5}},
       .zeroOnClear = true,
       .numberRows = true,
       .size = SNum});
  AdvStringGrid1->autoSizeColumns(8);

  bindArgument(XNNum, &vb::ALPHADIV::XN);
  bindArgument(RadioGroup1, &vb::ALPHADIV::LCL);
  bindResult(ALPHANum, &vb::ALPHADIV::ALPHA);
  bindResult(VARNum, &vb::ALPHADIV::VAR);
  bindResult(SENum, &vb::ALPHADIV::SE);
  // A new confidence level clears only the limits.
  bindResult(XLCLNum, &vb::ALPHADIV::XLCL, clearedBy(RadioGroup1));
  bindResult(XUCLNum, &vb::ALPHADIV::XUCL, clearedBy(RadioGroup1));
  lowerLimitAtLeast(XLCLNum, 0.0, QStringLiteral("as Fisher's alpha cannot be negative"));
  bindResult(XNum, &vb::ALPHADIV::X);
  // A row for each species.
  const Rows species = rowsFrom([](const vb::ALPHADIV& call) { return static_cast<int>(call.S); });
  bindColumn(AdvStringGrid1, 1, &vb::ALPHADIV::WH, species);
  bindColumn(AdvStringGrid1, 2, &vb::ALPHADIV::Z7, species);
  // A number of individuals near the largest a 64-bit real holds takes the variance and the
  // plot's 32-bit abundances beyond any number: those show blank with the reason.
  explainUndefined([](const vb::ALPHADIV&) {
    return QStringLiteral("The total number of individuals is too large for these results to be computed.");
  });
}

void TFormLogSer::showDefaults() { CLLabel->setText(confidenceLimitsLabel(RadioGroup1->code(), kForLimits)); }

void TFormLogSer::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) CLLabel->setText(confidenceLimitsLabel(group->code(), kForLimits));
}

bool TFormLogSer::readInput(vb::ALPHADIV& call) {
  call.S = vb::real32(sizeInRange(SNum).value_or(0));
  return true;
}

vw::Check TFormLogSer::validateInput(const vb::ALPHADIV& call) {
  if (!sizeInRange(SNum)) return refuse(SNum, kSpeciesRange);
  if (!(call.XN >= 3.0)) return refuse(XNNum, QStringLiteral("Total number of individuals must be at least 3."));
  if (call.XN < static_cast<double>(call.S))
    return refuse(SNum, QStringLiteral("Total number of species cannot be greater than the number of individuals."));
  // S / N = 1 has no solution of Eq. 12.12 (alpha runs to infinity and x to 0).
  if (call.XN == static_cast<double>(call.S))
    return refuse(XNNum, QStringLiteral("With as many individuals as species (N = S) Fisher's alpha is infinite: the "
                                        "total number of individuals must be greater than the number of species."));
  return vw::Check::Valid;
}

// After the title: N in the wide exponent form (read in any notation, shown as read), S,
// the confidence code.
void TFormLogSer::inputFileLayout(vp::DataLayout& file) {
  file.real(QStringLiteral("...Total number of individuals in sample"), 0, [this] { return XNNum->value(); },
            [this](double n) { XNNum->setText(vp::exactForm(n)); })
      .writtenAlignedAs([this] { return vp::wideExponentForm(XNNum->value()); });
  fileSize(file, SNum, QStringLiteral("...Total number of species in sample"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits 1=90, 2=95, 3=99"), vw::kConfidenceCode);
}
