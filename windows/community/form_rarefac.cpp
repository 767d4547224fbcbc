#include "form_rarefac.h"

#include <QLabel>

#include "dialogs.h"

namespace {

const QString kIndividualsRange = QStringLiteral("You must have between 2 and 2,600,000 individuals in sample.");
const QString kSpeciesRange = QStringLiteral("Number of species must be between 1 and 550.");
const QString kEstimatesRange = QStringLiteral("The number of rarefaction estimates must be between 1 and 550.");
const QString kTooFew = QStringLiteral("A rarefaction estimate cannot be computed for less than 2 individuals.");

}  // namespace

TFormRarefac::TFormRarefac(QWidget* parent)
    : EngineWindow("TFormRarefac", parent) {
  using vw::Column;
  using Form = vw::ResultTableDesign::Form;
  // N sizes no table; it is checked on leaving it all the same.
  ZNNum = addSizeField("ZNNum", QStringLiteral("Total number of individuals in sample"), 2, kMaxIndividuals,
                       kIndividualsRange, QString());
  ZNSNum = addSizeField("ZNSNum", QStringLiteral("Total number of species in sample"), 1, kMaxRows, kSpeciesRange,
                        QStringLiteral("You must enter the Number of Species (1-550) before entering data."));
  RARENum = addSizeField("RARENum", QStringLiteral("Number of rarefaction estimates desired"), 1, kMaxRows,
                         kEstimatesRange,
                         QStringLiteral("You must enter the Number of Rarefaction Estimates (1-550) before entering data."));
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Species"), QStringLiteral("Number of Individuals")},
                                               .maxRows = kMaxRows,
                                               .size = ZNSNum,
                                               .columns = {Column::Integer}});
  AdvStringGrid2 = addTable("AdvStringGrid2", {.headers = {QStringLiteral("Rarefaction Estimate"),
                                                           QStringLiteral("Desired Number of Individuals")},
                                               .maxRows = kMaxRows,
                                               .size = RARENum,
                                               .columns = {Column::Integer}});
  AdvStringGridOut = addResultTable(
      "AdvStringGridOut",
      {.headers = {QStringLiteral("Number of Individuals"), QStringLiteral("Expected Number of Species (Eq. 12.1)"),
                   QStringLiteral("Variance \r(Eq. 12.2)"), QStringLiteral("Standard Deviation")},
       .rows = kMaxRows,
       .columns = {{}, {Form::Fixed, 4}, {Form::Fixed, 4}, {Form::Fixed, 4}},
       .zeroOnClear = true,
       .numberRows = true,
       .size = RARENum});
  for (vp::StringGrid* t : std::initializer_list<vp::StringGrid*>{AdvStringGrid1, AdvStringGrid2, AdvStringGridOut})
    t->autoSizeColumns(8);
  // The variance heading has two lines.
  AdvStringGridOut->setRowHeight(0, 2 * AdvStringGridOut->fontMetrics().lineSpacing() + 6);

  bindArgument(ZNNum, &vb::SUBSAMSP::ZN);
  bindArgument(ZNSNum, &vb::SUBSAMSP::ZNS);
  const Rows estimates = rowsFrom([this](const vb::SUBSAMSP&) { return estimates_; });
  bindColumn(AdvStringGridOut, 1, &vb::SUBSAMSP::SM2, estimates);
  bindColumn(AdvStringGridOut, 2, &vb::SUBSAMSP::VAR2, estimates);
  bindColumn(AdvStringGridOut, 3, &vb::SUBSAMSP::SD2, estimates);
  bindColumn(AdvStringGridOut, 0, &vb::SUBSAMSP::INTS, estimates);  // the subsample sizes
}

// Typed values are whole numbers: at least 1 individual of a species; a sample size of
// 2 or more, and not above N.
bool TFormRarefac::cellValid(vw::DataTable* table, int, int, const QString& text) {
  const std::int32_t v = typedInt(text);
  if (table == AdvStringGrid1 && v < 1) {
    vp::showError(this, QStringLiteral("You must have at least 1 individual per species."));
    return false;
  }
  if (table == AdvStringGrid2) {
    if (v < 2) {
      vp::showError(this, kTooFew);
      return false;
    }
    if (v > ZNNum->whole()) {
      vp::showError(this, QStringLiteral("You have entered a value greater than the total number of individuals "
                                         "specified."));
      return false;
    }
  }
  return true;
}

// Blank cells of every row become "0". Only the rows of S species and R estimates are
// read; the sizes of later rows go to the engine as 0, so that a shorter list never
// brings back estimates of an earlier run.
bool TFormRarefac::readInput(vb::SUBSAMSP& call) {
  AdvStringGrid1->zeroBlankCells(kMaxRows);
  AdvStringGrid2->zeroBlankCells(kMaxRows);
  species_ = sizeInRange(ZNSNum).value_or(0);
  estimates_ = sizeInRange(RARENum).value_or(0);
  for (int i = 1; i <= species_; ++i) call.NN[i - 1] = AdvStringGrid1->cellInt(1, i);
  for (int h = 1; h <= estimates_; ++h) call.INTS[h - 1] = AdvStringGrid2->cellInt(1, h);
  return true;
}

vw::Check TFormRarefac::validateInput(const vb::SUBSAMSP& call) {
  const auto n = sizeInRange(ZNNum);
  if (!n) return refuse(ZNNum, kIndividualsRange);
  if (!species_) return refuse(ZNSNum, kSpeciesRange);
  if (!estimates_) return refuse(RARENum, kEstimatesRange);
  std::int64_t sum = 0;
  for (int i = 0; i < species_; ++i) {
    if (call.NN[i] <= 0) return refuse(nullptr, QStringLiteral("You must have at least 1 individual PER SPECIES."));
    sum += call.NN[i];
  }
  if (sum != *n)
    return refuse(nullptr, QStringLiteral("The total number of individuals entered in Table 1 (%1) does not add up to "
                                          "the total number of individuals specified (%2).")
                               .arg(sum)
                               .arg(*n));
  for (int h = 0; h < estimates_; ++h) {
    if (call.INTS[h] < 2) return refuse(nullptr, kTooFew);
    if (call.INTS[h] > *n)
      return refuse(nullptr, QStringLiteral("You have entered a value in the table greater than the total number of "
                                            "individuals specified."));
  }
  return vw::Check::Valid;
}

// After the title: N, S, S lines of species number and individuals, then the sample
// sizes, one line an estimate to the end of the file: their count is R.
void TFormRarefac::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, ZNNum, QStringLiteral("...Total number of individuals"));
  fileSize(file, ZNSNum, QStringLiteral("...Total number of species"));
  const std::vector<vp::TableColumn> columns = {vp::TableColumn::rowNumber(0), vp::TableColumn::integer(1)};
  vp::TableLayout species = fileTable(AdvStringGrid1, columns);
  species.rowComments = {QStringLiteral("...array of species and number of individuals")};
  file.table(std::move(species));
  vp::TableLayout estimates = fileTable(AdvStringGrid2, columns);
  estimates.untilEnd = true;
  estimates.rowComments = {QStringLiteral("...array of rarefaction estimate and desired no. of individuals")};
  // Its rows are the number of estimates: the file must hold the first.
  estimates.rowsRead = [this](qint64 rows) { loadSize(RARENum, rows); };
  file.table(std::move(estimates)).required();
}
