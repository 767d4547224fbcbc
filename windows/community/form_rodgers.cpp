#include "form_rodgers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs.h"
#include "number_read.h"

namespace {

const QString kFoodsRange = QStringLiteral("Number of food types must be between 2 and 500.");
const QString kChecksRange = QStringLiteral("Number of times sampled must be between 2 and 50.");
const QString kBothFirst = QStringLiteral(
    "You must enter the Number of Food Types (2-500) and the Number of Times Sampled (2-50) before entering data.");
const QString kDecrease = QStringLiteral("The amount of food consumed must increase or remain the same as in the "
                                         "previous time.");

}  // namespace

TFormRodgers::TFormRodgers(QWidget* parent)
    : EngineWindow("TFormRodgers", parent) {
  using Form = vw::ResultTableDesign::Form;
  // The consumption table asks for both sizes in one message (tableClicked).
  NFNum = addSizeField("NFNum", QStringLiteral("Number of Food Types"), 2, kMaxFoods, kFoodsRange, QString());
  NTNum = addSizeField("NTNum", QStringLiteral("Number of Times Sampled"), 2, kMaxChecks, kChecksRange,
                       QStringLiteral("You must enter the Number of Times Sampled (2-50) before entering data."));
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Sample"), QStringLiteral("Time")},
                                               .maxRows = kMaxChecks,
                                               .size = NTNum,
                                               .columns = {vw::Column::Real}});
  AdvStringGrid2 = new vw::CrossTable({.columnHeading = QStringLiteral("<p align=\"left\"> Cumulative Proportion Eaten</p>"),
                                       .rowHeading = QString(),
                                       .cornerText = QStringLiteral("Food Type"),
                                       .maxRows = kMaxFoods,
                                       .maxCols = kMaxChecks},
                                      this);
  AdvStringGrid2->beginUpdate();
  for (int j = 1; j <= kMaxChecks; ++j)
    AdvStringGrid2->setCells(AdvStringGrid2->gridCol(j), 1, QStringLiteral("Check ") + QString::number(j));
  AdvStringGrid2->endUpdate();
  AdvStringGrid2->setHintHandler(
      [](int, int) { return QStringLiteral("Data may be entered as AMOUNTS or PROPORTIONS"); });
  AdvStringGrid2->onCellValidate([this](int col, int row, const QString& text) { return typedAmountValid(col, row, text); });
  addInputTable("AdvStringGrid2", AdvStringGrid2);
  followSize(NFNum, AdvStringGrid2, Extent::Rows, 2);
  followSize(NTNum, AdvStringGrid2, Extent::Columns, 1);

  AdvStringGrid3 = addResultTable(
      "AdvStringGrid3", {.headers = {QStringLiteral("Food Type"), QStringLiteral("Preference Index (Eq. 13.37)")},
                         .rows = kMaxFoods,
                         .columns = {{}, {Form::Number, 3}},
                         .zeroOnClear = true,
                         .numberRows = true,
                         .size = NFNum});

  AdvStringGrid1->autoSizeColumns(8);
  // Room for a time of several digits.
  AdvStringGrid1->setColWidth(1, std::max(AdvStringGrid1->colWidth(1),
                                          AdvStringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("00000.0")) + 8));
  AdvStringGrid2->autoSizeColumns(8);
  AdvStringGrid3->fitColumns(8);
  // Every one of the rows is written, "0.000" beyond k.
  bindColumn(AdvStringGrid3, 1, &vb::FOODRANK::A, rows(kMaxFoods));
}

// A click into the consumption table asks for both sizes while either is out of range.
void TFormRodgers::tableClicked(vp::StringGrid* table, int col, int row) {
  if (table != AdvStringGrid2) {
    ProcedureWindow::tableClicked(table, col, row);
    return;
  }
  clearResults();
  if (!sizeInRange(NFNum) || !sizeInRange(NTNum)) vp::showError(this, kBothFirst);
}

// A typed amount is a number of 0 or more, not below the previous check's of the same food
// type; both tests speak, either refuses the value.
bool TFormRodgers::typedAmountValid(int col, int row, const QString& text) {
  double v = 0.0;
  try {
    v = typedReal(text);
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);
    return false;
  }
  bool valid = true;
  if (v < 0.0) {
    vp::showError(this, QStringLiteral("Numbers must be positive."));
    valid = false;
  }
  if (col >= AdvStringGrid2->gridCol(2)) {
    // A previous cell that is not a number (pasted text) has nothing to compare with.
    const auto previous = vp::parseRealNumber(AdvStringGrid2->cells(col - 1, row).trimmed());
    if (previous && v < *previous) {
      vp::showError(this, kDecrease);
      valid = false;
    }
  }
  return valid;
}

// The whole of both tables goes to the engine; blank cells become "0" first.
bool TFormRodgers::readInput(vb::FOODRANK& call) {
  call.NF = static_cast<std::int32_t>(std::clamp<std::int64_t>(NFNum->whole(), -1, kMaxFoods + 1));
  call.NT = static_cast<std::int32_t>(std::clamp<std::int64_t>(NTNum->whole(), -1, kMaxChecks + 1));
  AdvStringGrid1->zeroBlankCells(kMaxChecks);
  AdvStringGrid2->zeroBlankCells(kMaxFoods, kMaxChecks);
  for (int j = 1; j <= kMaxChecks; ++j) call.T[j - 1] = vb::real32(AdvStringGrid1->cellReal(1, j));
  AdvStringGrid2->read(call.XP, kMaxFoods, kMaxChecks);
  return true;
}

vw::Check TFormRodgers::validateInput(const vb::FOODRANK& call) {
  if (!sizeInRange(NFNum)) return refuse(NFNum, kFoodsRange);
  if (!sizeInRange(NTNum)) return refuse(NTNum, kChecksRange);
  for (int j = 0; j < call.NT; ++j)
    if (call.T[j] < 0.0f) return refuse(nullptr, QStringLiteral("Numbers in the Sample box must be positive."));
  for (int i = 1; i <= call.NF; ++i)
    for (int j = 1; j <= call.NT; ++j) {
      if (call.XP(i, j) < 0.0f) return refuse(nullptr, QStringLiteral("Numbers in the Food Type box must be positive."));
      if (j >= 2 && call.XP(i, j) < call.XP(i, j - 1))
        return refuse(nullptr, kDecrease + QStringLiteral(" Check input for Food Type # ") + QString::number(i) +
                                   QStringLiteral("."));
    }
  return vw::Check::Valid;
}

// Every one of the 500 rows is written, "0.000" beyond k. Nothing eaten at all leaves
// every area 0, and each index, 0 over 0, is not a number.
void TFormRodgers::showResults(const vb::FOODRANK& call) {
  // Each index is its area over the largest: with every area 0 (nothing eaten, or the
  // checks at time 0) there is nothing to compare with.
  std::vector<vw::ResultCell> undefined;
  for (int i = 1; i <= call.NF; ++i)
    if (!std::isfinite(call.A[i - 1])) undefined.push_back({1, i});
  if (!undefined.empty())
    notEstimable(AdvStringGrid3, undefined,
                 QStringLiteral("Every area under the curves of food eaten is 0 (nothing eaten, or no time between the "
                                "checks), so the indices cannot be estimated."));
}

// After the title: k, m, m lines of sample number and time, then k lines of the food
// type's number and its amounts at checks 1..m, each value followed by a TAB.
void TFormRodgers::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NFNum, QStringLiteral("...Number of Food Types"));
  fileSize(file, NTNum, QStringLiteral("...Number of Times Checked"));
  vp::TableLayout times = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 1)});
  times.rowComments = {QStringLiteral("...Sample Number, Hours of time checks")};
  file.table(std::move(times));
  vp::TableLayout eaten = fileTable(AdvStringGrid2, 2);
  eaten.columns = [table = AdvStringGrid2] {
    // The food type's number is read into column 0 as it stands in the file.
    std::vector<vp::TableColumn> columns = {vp::TableColumn::real(0)};
    for (vp::TableColumn& c : vp::TableColumn::run(vp::TableColumn::Kind::Real, table->gridCol(1), table->dataCols(), 2))
      columns.push_back(c);
    return columns;
  };
  eaten.trailingTab = true;
  eaten.commentSeparator = QString();
  eaten.rowComments = {QStringLiteral("...Cumulative proportion eaten at each check")};
  file.table(std::move(eaten));
}
