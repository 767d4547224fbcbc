#include "form_repeat.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <cmath>

#include "confidence_code.h"
#include "dialogs.h"

namespace {

const QString kRange = QStringLiteral("Number of groups must be between 2 and 50.");
const QString kClick = QStringLiteral("You must enter the Number of Groups (2-50) before entering data.");
const QString kTooFew = QStringLiteral("You must have at least 2 measurements for each group.");
const QString kNegative = QStringLiteral("Measurements must be positive values.");
const QString kTooMany = QStringLiteral("The total number of measurements cannot be more than 10000.");

// The engine estimates nothing from a component among items below 1E-12 (its own test).
bool estimated(const vb::INTRACLS& call) { return call.SA >= 1.0e-12f && std::isfinite(call.SA); }

// A size as the layout of the measurement table takes it: its whole number, 0 for a text
// that is none, and never below 0.
std::int64_t groupSize(const QString& text) { return std::max<std::int64_t>(vp::NumberField::readWhole(text), 0); }

}  // namespace

TFormRepeat::TFormRepeat(QWidget* parent)
    : EngineWindow("TFormRepeat", parent) {
  NNum = addSizeField("NNum", QStringLiteral("Number of Groups"), 2, kMaxGroups, kRange, kClick);
  placeBeside(NNum, {label("LabelFirst", QStringLiteral("Enter these data first!"))});
  const int twoLines = 2 * fontMetrics().lineSpacing() + 6;
  AdvStringGrid1 = addTable(
      "AdvStringGrid1",
      {.headers = {QStringLiteral("Group"), QStringLiteral("Sample\rSize")},
       .maxRows = kMaxGroups,
       .size = NNum,
       .columns = {vw::Column::Integer},
       .rules = {
           {.cols = {1}, .test = vw::ValueRule::atLeast(2), .message = kTooFew, .read = vw::ColumnRule::Read::Whole}}});
  AdvStringGrid2 =
      addTable("AdvStringGrid2", {.headers = {QStringLiteral("Group"), QStringLiteral("Data\rMeasurement")},
                                  .maxRows = kMaxValues,
                                  .columns = {vw::Column::Real},
                                  .rules = {{.cols = {1}, .test = vw::ValueRule::nonNegative(), .message = kNegative}}});
  // The two tables side by side.
  auto* tables = new QHBoxLayout;
  for (vw::DataTable* t : {AdvStringGrid1, AdvStringGrid2}) {
    t->setRowHeight(0, twoLines);
    t->autoSizeColumns(12);
    const QFormLayout::TakeRowResult row = inputLayout()->takeRow(t);
    delete row.labelItem;
    delete row.fieldItem;
    tables->addWidget(t, 1);
  }
  inputLayout()->addRow(tables);
  resetTables();
  RadioGroup1 = addConfidenceOptions("RadioGroup1", QStringLiteral(" Confidence Limits "));

  XTOTNum = resultField("XTOTNum", 0);
  SANum = resultField("SANum", 5);
  SENum = resultField("SENum", 5);
  RNum = resultField("RNum", 4);
  XLLNum = resultField("XLLNum", 4);
  XULNum = resultField("XULNum", 4);
  LabelCL1 = label("LabelCL1", confidenceLimitsLabel(2));
  WarningLabel = label("WarningLabel", QStringLiteral("The Variance Component Among Items is negative so "
                                                      "Repeatability cannot be estimated."));
  WarningLabel->setStyleSheet(QStringLiteral("color: red"));
  addResultRow(label("LabelXTOT", QStringLiteral("Total Sample Size over all items")), {XTOTNum});
  addResultRow(label("LabelSA", QStringLiteral("Variance Component Among Items")), {SANum});
  addResultRow(label("LabelSE", QStringLiteral("Variance Component Among Measurements Within Items")), {SENum});
  addResultRow(label("LabelR", QStringLiteral("Repeatability")),
               {label("LabelEq836", QStringLiteral("(Eq. 8.36)"), true), RNum});
  addLimitsRow(LabelCL1, XLLNum, XULNum);
  addResultRow(WarningLabel, {});
  WarningLabel->setVisible(false);

  bindResult(XTOTNum, &vb::INTRACLS::XTOT);
  bindResult(SANum, &vb::INTRACLS::SA);
  bindResult(SENum, &vb::INTRACLS::SE);
  // A negative or undefined component among items leaves the repeatability unestimated:
  // showResults shows it blank with the reason.
  bindResult(RNum, &vb::INTRACLS::R);
  bindResult(XLLNum, &vb::INTRACLS::XLL);
  bindResult(XULNum, &vb::INTRACLS::XUL);
  // A new confidence level makes only the limits stale.
  optionClears(RadioGroup1, {XLLNum, XULNum});
}

void TFormRepeat::resetTables() {
  AdvStringGrid1->beginUpdate();
  for (int r = 1; r <= kMaxGroups; ++r) {
    AdvStringGrid1->setCells(0, r, QString::number(r));
    AdvStringGrid1->setCells(1, r, QStringLiteral("0"));
  }
  AdvStringGrid1->endUpdate();
  AdvStringGrid2->beginUpdate();
  for (int r = 1; r <= kMaxValues; ++r) {
    AdvStringGrid2->setCells(0, r, QStringLiteral("0"));
    AdvStringGrid2->setCells(1, r, QStringLiteral("0"));
  }
  AdvStringGrid2->endUpdate();
  AdvStringGrid2->setDataRows(kMaxValues);
}

void TFormRepeat::showDefaults() {
  LCL = 2;
  LabelCL1->setText(confidenceLimitsLabel(LCL));
  WarningLabel->setVisible(false);
}

int TFormRepeat::groupsUsed() const {
  return static_cast<int>(std::clamp<std::int64_t>(NNum->whole(), 0, kMaxGroups));
}

int TFormRepeat::measurementRows() const {
  std::int64_t total = 0;
  for (int g = 1; g <= groupsUsed(); ++g) total += groupSize(AdvStringGrid1->cells(1, g));
  return static_cast<int>(std::min<std::int64_t>(total, kMaxValues));
}

// Never beyond the table's 10000 rows, however large the sizes.
void TFormRepeat::layOutMeasurements() {
  int row = 1;
  AdvStringGrid2->beginUpdate();
  for (int g = 1; g <= groupsUsed() && row <= kMaxValues; ++g) {
    const QString number = QString::number(g);
    for (std::int64_t k = groupSize(AdvStringGrid1->cells(1, g)); k > 0 && row <= kMaxValues; --k)
      AdvStringGrid2->setCells(0, row++, number);
  }
  AdvStringGrid2->endUpdate();
  const int total = measurementRows();
  AdvStringGrid2->setDataRows(total > 2 ? total : kMaxValues);
}

void TFormRepeat::tableChanged(vp::StringGrid* table) {
  if (table == AdvStringGrid1) layOutMeasurements();
}

// A new number of groups takes the sizes of that many groups.
void TFormRepeat::sizeApplied(vp::NumberField*, std::optional<std::int32_t>) { layOutMeasurements(); }

void TFormRepeat::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup1) return;
  LCL = group->code();
  LabelCL1->setText(confidenceLimitsLabel(LCL));
}

void TFormRepeat::resultsCleared() { WarningLabel->setVisible(false); }

// All 50 sizes and all 10000 measurements are read, blanks as 0.
bool TFormRepeat::readInput(vb::INTRACLS& call) {
  call.LCL = LCL;
  call.N = static_cast<std::int32_t>(std::clamp<std::int64_t>(NNum->whole(), 0, kMaxGroups));
  AdvStringGrid1->zeroBlankCells(kMaxGroups);
  for (int r = 1; r <= kMaxGroups; ++r) call.NXN[r - 1] = AdvStringGrid1->cellInt(1, r);
  AdvStringGrid2->zeroBlankCells(kMaxValues);
  for (int r = 1; r <= kMaxValues; ++r) call.Y[r - 1] = AdvStringGrid2->cellReal(1, r);
  return true;
}

// The sizes of groups 1..N are at least 2 (a size of 0 would give no estimate at all) and
// add up to no more than the engine's 10000 measurements.
vw::Check TFormRepeat::validateInput(const vb::INTRACLS& call) {
  const auto n = sizeInRange(NNum);
  if (!n) return refuse(NNum, kRange);
  std::int64_t total = 0;
  for (int g = 1; g <= *n; ++g) {
    if (call.NXN[g - 1] < 2) return refuse(nullptr, kTooFew);
    total += call.NXN[g - 1];
  }
  if (total > kMaxValues) return refuse(nullptr, kTooMany);
  for (double y : call.Y)
    if (y < 0) return refuse(nullptr, kNegative);
  // Equal measurements leave both variance components 0: no repeatability to estimate.
  const auto measured = call.Y.begin() + total;
  if (std::adjacent_find(call.Y.begin(), measured, std::not_equal_to<>()) == measured) {
    AdvStringGrid2->setCurrentCell(1, 1);
    return refuse(AdvStringGrid2, QStringLiteral("All measurements are equal, so the repeatability cannot be estimated."));
  }
  return vw::Check::Valid;
}

// A negative or undefined component among items leaves the repeatability unestimated.
// Without a component among items above 0 there is no repeatability: it and its limits
// show blank, with the reason; a component estimated below 0 (the items differ less than the
// measurements within them) is no variance, and shows blank too.
void TFormRepeat::showResults(const vb::INTRACLS& call) {
  WarningLabel->setVisible(!estimated(call));
  if (estimated(call)) return;
  if (call.SA < 0.0f) {
    notEstimable({SANum, RNum, XLLNum, XULNum},
                 QStringLiteral("The variance component among items is estimated below 0 (the items differ less than "
                                "the measurements within them): it is left blank, and the repeatability and its "
                                "limits cannot be estimated."));
  } else {
    notEstimable({RNum, XLLNum, XULNum},
                 std::isfinite(call.SA) ? QStringLiteral("There is no variance component among items, so the "
                                                         "repeatability and its limits cannot be estimated.")
                                        : undefinedResultsReason());
  }
}

// N, one line per group (its number and size), the confidence code, then one line per
// measurement (group number and value, read with 3 decimals), as many as the sizes of
// the N groups add up to.
void TFormRepeat::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NNum, QStringLiteral("...Number of groups"));
  vp::TableLayout sizes = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(-1), vp::TableColumn::integer(1)});
  sizes.rowComments = {QStringLiteral("...Number of measurements for each group")};
  file.table(std::move(sizes));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
  vp::TableLayout values = fileTable(AdvStringGrid2, {vp::TableColumn::integer(0), vp::TableColumn::real(1, 3)});
  values.rows = [this] { return qint64{measurementRows()}; };
  values.rowComments = {QStringLiteral("...Group #, Measurement data for each group")};
  file.table(std::move(values));
}

void TFormRepeat::prepareLoad() { resetTables(); }

// The group column and the rows follow the sizes read.
void TFormRepeat::loadFinished() { layOutMeasurements(); }
