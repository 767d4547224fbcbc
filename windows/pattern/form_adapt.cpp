#include "form_adapt.h"

#include <QLabel>

#include "confidence_code.h"
#include "dialogs.h"
#include "folders.h"
#include "number_format.h"
#include "number_read.h"

namespace {

constexpr int kNetworks = vb::CLUSTNET::kMaxNetworks;

const QString kUnits = QStringLiteral("The number of sampling units must be between 3 and 500.");
const QString kZeroQuadrats = QStringLiteral("The number of quadrats cannot be less than 0.");
const QString kNetworkRange = QStringLiteral("The number of networks must be between 2 and 500.");
const QString kNetworkClick = QStringLiteral("You must enter the number of networks (2-500) before entering data.");
const QString kNetworkUnits = QStringLiteral("The number of sample units in network must be 2 or more.");
const QString kOrganisms =
    QStringLiteral("The number of organisms counted in the whole network must be at least 0.");

QString equationOf(std::int32_t sampling) {
  return sampling == 1 ? QStringLiteral("(Eq. 8.37)") : QStringLiteral("(Eq. 8.38)");
}

}  // namespace

TFormAdapt::TFormAdapt(QWidget* parent)
    : EngineWindow("TFormAdapt", parent) {
  NSUNum = addInput("NSUNum", QStringLiteral("Number of Sampling Units in whole sampling area"), vp::NumberField::Whole);
  NXNum = addInput("NXNum", QStringLiteral("Number of Quadrats with zero individuals"), vp::NumberField::Whole);
  NNETNum = addSizeField("NNETNum", QStringLiteral("Number of Networks sampled"), 2, kNetworks, kNetworkRange,
                         kNetworkClick);
  // No check as a value is typed: the run checks the networks.
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Network Number"),
                                                           QStringLiteral("Number of Sample Units in Network"),
                                                           QStringLiteral("Number of Organisms Counted in Whole Network")},
                                               .maxRows = kNetworks,
                                               .size = NNETNum,
                                               .columns = {vw::Column::Integer, vw::Column::Real},
                                               .typedCheck = false});
  AdvStringGrid1->autoSizeColumns(8);
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" Sampling "),
                           {QStringLiteral("With Replacement"), QStringLiteral("Without Replacement")}, {1, 2}, 1);
  RadioGroup2 = addConfidenceOptions("RadioGroup2");

  XSTNum = resultField("XSTNum", 5);
  S2Num = resultField("S2Num", 6);
  SENum = resultField("SENum", 6);
  XLNum = resultField("XLNum", 5);
  XUNum = resultField("XUNum", 5);
  NTOTNum = resultField("NTOTNum", 0);
  Equation_StaticText = label("Equation_StaticText", equationOf(2), true);
  CLLabel = label("CLLabel", QStringLiteral("95% Confidence Limits "));
  addResultRow(label("LabelXST", QStringLiteral("Mean per sample unit")),
               {label("LabelEqXST", QStringLiteral("(Eq. 8.36)"), true), XSTNum});
  addResultRow(label("LabelS2", QStringLiteral("Variance per sample unit")), {S2Num});
  addResultRow(label("LabelSE", QStringLiteral("Standard Error of the Mean")), {Equation_StaticText, SENum});
  addLimitsRow(CLLabel, XLNum, XUNum);
  addResultRow(label("LabelNTOT", QStringLiteral("Total Number of Units Counted")), {NTOTNum});

  bindArgument(RadioGroup1, &vb::CLUSTNET::K);
  bindArgument(RadioGroup2, &vb::CLUSTNET::LCL);
  bindResult(XSTNum, &vb::CLUSTNET::XST);
  bindResult(S2Num, &vb::CLUSTNET::S2);
  bindResult(SENum, &vb::CLUSTNET::SE);
  // A new confidence level makes only the limits stale.
  bindResult(XLNum, &vb::CLUSTNET::XL, clearedBy(RadioGroup2));
  bindResult(XUNum, &vb::CLUSTNET::XU, clearedBy(RadioGroup2));
  // Counts of 0 or more (the checks refuse others) have no mean below 0.
  lowerLimitAtLeast(XLNum, 0.0, QStringLiteral("as a mean of counts cannot be negative"));
  bindResult(NTOTNum, &vb::CLUSTNET::NTOT);
}

void TFormAdapt::showDefaults() {
  Equation_StaticText->setText(equationOf(RadioGroup1->code()));
  CLLabel->setText(QStringLiteral("95% Confidence Limits "));
}

void TFormAdapt::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) Equation_StaticText->setText(equationOf(group->code()));
  if (group == RadioGroup2) CLLabel->setText(confidenceLimitsLabel(group->code()));
}

// Every check runs before any network is read into the engine's arguments; the networks'
// cells must hold whole numbers.
bool TFormAdapt::readInput(vb::CLUSTNET& call) {
  // A failed check shows its message and ends the run.
  const auto stop = [this](QWidget* field, const QString& message) {
    refuse(field, message);
    return false;
  };
  const std::int64_t units = NSUNum->whole(), empty = NXNum->whole(), networks = NNETNum->whole();
  if (units < 3 || units > 500) return stop(NSUNum, kUnits);
  if (empty < 0) return stop(NXNum, kZeroQuadrats);
  if (networks < 2 || networks > kNetworks) return stop(NNETNum, kNetworkRange);
  const int n = static_cast<int>(networks);
  // The first network that cannot be right is named, and its cell made current.
  const auto stopAt = [this](int col, int row, const QString& message) {
    refuseAt(AdvStringGrid1, col, row,
               message + QStringLiteral(" Network %1 (row %1) has %2.").arg(row).arg(AdvStringGrid1->cells(col, row).trimmed()));
    return false;
  };
  for (int i = 1; i <= n; ++i) {
    if (AdvStringGrid1->cellInt(1, i) < 2) return stopAt(1, i, kNetworkUnits);
    if (AdvStringGrid1->cellInt(2, i) < 0) return stopAt(2, i, kOrganisms);
  }
  // Without replacement the n units sampled (the empty quadrats and one unit a network)
  // are drawn from the N of the area: more of them leave a negative variance (Eq. 8.38).
  if (RadioGroup1->code() == 2 && empty + networks > units)
    return stop(NXNum, QStringLiteral("Sampling without replacement, the quadrats with zero individuals (%1) plus the "
                                      "networks (%2) cannot be more than the %3 sampling units of the whole area.")
                           .arg(empty)
                           .arg(networks)
                           .arg(units));
  call.NSU = static_cast<std::int32_t>(units);
  call.NX = vp::narrowToInt32(empty).value;  // the engine holds NX + NNET to 32 bits
  call.NNET = n;
  for (int i = 1; i <= n; ++i) {
    call.NA[static_cast<std::size_t>(i - 1)] = AdvStringGrid1->cellInt(1, i);
    call.XN[static_cast<std::size_t>(i - 1)] = vb::real32(AdvStringGrid1->cellReal(2, i));
  }
  return true;
}

vw::Check TFormAdapt::validateInput(const vb::CLUSTNET&) { return vw::Check::Valid; }

void TFormAdapt::inputFileLayout(vp::DataLayout& file) {
  fileCode(file, RadioGroup1, QStringLiteral("...Sampling: 1=With Replacement, 2=Without Replacement"),
           vp::incorrectFormatMessage(vs::GetDataFolder()));
  fileValue(file, NSUNum, QStringLiteral("...No. Sampling Units in whole sampling area"));
  fileValue(file, NXNum, QStringLiteral("...No. Quadrats with zero individuals"));
  fileSize(file, NNETNum, QStringLiteral("...No. of Networks sampled"));
  fileCode(file, RadioGroup2, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
  // Units (a whole number) and organisms of each network, the cells as they stand; the
  // organisms are read as a 32-bit real and shown in the general form of that value.
  vp::TableLayout networks = fileTable(AdvStringGrid1, {vp::TableColumn::integer(1), vp::TableColumn::real(2)});
  networks.rows = [this] { return static_cast<qint64>(NNETNum->whole()); };
  networks.setCellText = [this](int row, int column, const QString& text) {
    QString shown = text;
    if (column == 2)
      if (const auto v = vp::parseRealNumber(text)) shown = vp::generalForm(static_cast<double>(vb::real32(*v)));
    AdvStringGrid1->setCells(column, row, shown);
  };
  file.table(std::move(networks));
}
