#include "form_zero.h"

#include <QLabel>

#include <algorithm>

#include "dialogs.h"

namespace {

constexpr int kTimes = vb::TRAPEQ::kMaxTimes;

const QString kSRange = QStringLiteral("The number of sampling times must be between 3 and 50.");

// The engine fitted the binomial (a P of 0.01 or more), else the Poisson.
bool binomialFit(const vb::TRAPEQ& call) { return !(call.P6 < 0.01f); }

}  // namespace

TFormZero::TFormZero(QWidget* parent)
    : EngineWindow("TFormZero", parent) {
  // Read as a whole number: "3.5" reads as 0 and is refused.
  SNum = addSizeField("SNum",
                      QStringLiteral("Number of sampling times\n(maximum possible number of captures for an individual)"),
                      3, kTimes, kSRange,
                      QStringLiteral("You must enter the Number of Sampling Times (3-50) before entering data."));
  AdvStringGrid1 = addTable(
      "AdvStringGrid1",
      {.headers = {QStringLiteral("Number of Times Caught (X)"), QStringLiteral("Number of Individuals Caught (F)")},
       .maxRows = kTimes,
       .size = SNum,
       .columns = {vw::Column::Integer},
       .rules = {{.test = vw::ValueRule::nonNegative(), .message = QStringLiteral("Numbers must be positive.")}}});
  AdvStringGrid1->autoSizeColumns(12);

  DENNum = resultField("DENNum", 0);
  XXBARNum = resultField("XXBARNum", 4);
  XMPNum = resultField("XMPNum", 4);
  XMPLabel = label("XMPLabel", QStringLiteral("Estimated mean number of captures (Poisson)"));
  PLabel2 = label("PLabel2", QStringLiteral("*"), true);
  PLabel = label("PLabel", QStringLiteral("* The ratio (Mean/No. Samples) is >0.25 so fit a Binomial Distribution."), true);
  addResultRow(label("LabelDen", QStringLiteral("Total individuals captured")), {DENNum});
  addResultRow(label("LabelMean", QStringLiteral("Mean number of captures per individual")),
               {XXBARNum, label("LabelOmitted", QStringLiteral("with zero-class omitted"))});
  addResultRow(XMPLabel, {XMPNum, label("LabelIncluded", QStringLiteral("with zero-class included")), PLabel2});
  addResultRow(PLabel, {});
  AdvStringGrid2 = addResultTable("AdvStringGrid2",
                                  {.headers = {QStringLiteral("Number of Times Caught (X)"),
                                               QStringLiteral("Observed Frequency (F)"),
                                               QStringLiteral("Expected Frequency")},
                                   .rows = kTimes,
                                   .columns = {{},
                                               {vw::ResultTableDesign::Form::General, 0},
                                               {vw::ResultTableDesign::Form::Number, 2}},
                                   .zeroOnClear = true,
                                   .size = SNum});
  for (int r = 1; r <= kTimes; ++r) AdvStringGrid2->setCells(0, r, QString::number(r));
  AdvStringGrid2->autoSizeColumns(12);
  showFit(false);

  bindResult(DENNum, &vb::TRAPEQ::DEN);
  bindResult(XXBARNum, &vb::TRAPEQ::XXBAR);
  bindColumn(AdvStringGrid2, 1, &vb::TRAPEQ::F, rows(kTimes));
  bindColumn(AdvStringGrid2, 2, &vb::TRAPEQ::EX, rows(kTimes));
  bindResult(XMPNum, [](const vb::TRAPEQ& call) { return binomialFit(call) ? call.P6 : call.XM; });
}

void TFormZero::showFit(bool binomial) {
  XMPLabel->setText(binomial ? QStringLiteral("Estimated mean number of captures (Binomial)")
                             : QStringLiteral("Estimated mean number of captures (Poisson)"));
  PLabel->setVisible(binomial);
  PLabel2->setVisible(binomial);
}

bool TFormZero::readInput(vb::TRAPEQ& call) {
  call.S = static_cast<std::int32_t>(std::clamp<std::int64_t>(SNum->whole(), -1, kTimes + 1));
  // Every row of the table is sent, those hidden by a smaller S too; a blank count is 0.
  AdvStringGrid1->beginUpdate();
  for (int r = 1; r <= kTimes; ++r)
    if (AdvStringGrid1->cells(1, r).trimmed().isEmpty()) AdvStringGrid1->setCells(1, r, QStringLiteral("0"));
  AdvStringGrid1->endUpdate();
  for (int r = 1; r <= kTimes; ++r) {
    call.X[r - 1] = vb::real32(AdvStringGrid1->cellReal(0, r));
    call.F[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
  }
  return true;
}

vw::Check TFormZero::validateInput(const vb::TRAPEQ& call) {
  if (call.S < 3 || call.S > kTimes) return refuse(SNum, kSRange);
  for (int i = 0; i < call.S; ++i)
    if (call.F[i] < 0) return refuse(nullptr, QStringLiteral("Numbers of individuals caught cannot be negative."));
  // The numbers of times caught come from a file; a negative one would make the mean
  // number of captures meaningless.
  for (int i = 0; i < call.S; ++i)
    if (call.X[i] < 0) return refuseNegative(nullptr, QStringLiteral("The number of times caught"));
  // The distribution is truncated at 0: its classes are caught once or more.
  for (int i = 0; i < call.S; ++i)
    if (call.X[i] < 1)
      return refuseAt(AdvStringGrid1, 0, i + 1,
                      QStringLiteral("The number of times caught must be at least 1 (row %1).").arg(i + 1));
  // Without an individual caught there is no mean number of captures to fit.
  float caught = 0;
  for (int i = 0; i < call.S; ++i) caught += call.F[i];
  if (!(caught > 0))
    return refuseAt(AdvStringGrid1, 1, 1,
                    QStringLiteral("The numbers of individuals caught are all 0: at least one individual must have "
                                   "been caught."));
  return vw::Check::Valid;
}

void TFormZero::showResults(const vb::TRAPEQ& call) { showFit(binomialFit(call)); }

// Column 1 is read as a real, so a count typed with decimals reloads as it was saved.
void TFormZero::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, SNum, QStringLiteral("...Number of sampling times"));
  // Two whole numbers a row: the number of times caught and the number of individuals.
  vp::TableLayout rows = fileTable(AdvStringGrid1, {vp::TableColumn::integer(0), vp::TableColumn::integer(1)});
  rows.rows = [this] { return qint64{SNum->whole()}; };
  rows.minRowsWritten = 2;
  rows.rowComments = {QStringLiteral("...Column 1 = Number of times caught"),
                      QStringLiteral("   Column 2 = Number of individuals caught per time")};
  file.table(std::move(rows));
}

void TFormZero::prepareLoad() {
  AdvStringGrid1->beginUpdate();
  for (int r = 1; r <= kTimes; ++r) AdvStringGrid1->setCells(1, r, QStringLiteral("0"));
  AdvStringGrid1->endUpdate();
}
