#include "form_hill.h"

#include <algorithm>
#include <limits>

namespace {

const QString kQuadrats = QStringLiteral("Number of quadrats must be between 10 and 4000.");
const QString kBlockSize = QStringLiteral("Maximum block size must be between 2 and 2000.");
const QString kHalf = QStringLiteral("Maximum block size must be less than 1/2 the number of quadrats.");

}  // namespace

TFormHill::TFormHill(QWidget* parent)
    : EngineWindow("TFormHill", parent) {
  NQNum = addSizeField("NQNum", QStringLiteral("Total number of quadrats counted"), 10, kMaxQuadrats, kQuadrats,
                       QStringLiteral("You must enter the Number of Quadrats (10-4000) before entering data."));
  // Out of range it says nothing, on leaving the field or from a file: the run refuses it.
  NMNum = addSizeField("NMNum", QStringLiteral("Maximum block size"), 2, kMaxBlockSize, kBlockSize, QString(), false);
  // No check of a typed count: the run reads the counts and names a cell that is not a
  // number.
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Quadrat Number"), QStringLiteral("Count")},
                                               .maxRows = kMaxQuadrats,
                                               .size = NQNum,
                                               .columns = {vw::Column::Real},
                                               .typedCheck = false});
  AdvStringGrid1->autoSizeColumns(8);
  AdvStringGrid2 = addResultTable(
      "AdvStringGrid2",
      {.headers = {QStringLiteral("Block Size"), QStringLiteral("Degrees of Freedom"), QStringLiteral("Variance")},
       .rows = kMaxBlockSize,
       .columns = {{}, {vw::ResultTableDesign::Form::Fixed, 0}, {vw::ResultTableDesign::Form::Fixed, 4}},
       .zeroOnClear = true,
       .numberRows = true,
       .size = NMNum});
  AdvStringGrid2->autoSizeColumns(8);
  bindColumn(AdvStringGrid2, 1, &vb::BLOCKVAR::D1A, rowsFrom(&vb::BLOCKVAR::NM));
  bindColumn(AdvStringGrid2, 2, &vb::BLOCKVAR::S2A, rowsFrom(&vb::BLOCKVAR::NM));
}

// Rows 1 to the number of quadrats, blanks counting as 0; none when that number lies
// beyond the table (the first check refuses it).
bool TFormHill::readInput(vb::BLOCKVAR& call) {
  const std::int64_t nq = NQNum->whole();
  const std::int64_t nm = NMNum->whole();
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  call.NQ = static_cast<std::int32_t>(std::clamp(nq, lo, hi));
  call.NM = static_cast<std::int32_t>(std::clamp(nm, lo, hi));
  if (nq >= 1 && nq <= kMaxQuadrats) {
    const int rows = static_cast<int>(nq);
    AdvStringGrid1->zeroBlankCells(rows);
    for (int r = 1; r <= rows; ++r) call.AC[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
  }
  return true;
}

// No focus moves; the sign of the counts is not checked.
vw::Check TFormHill::validateInput(const vb::BLOCKVAR&) {
  const std::int64_t nq = NQNum->whole();
  const std::int64_t nm = NMNum->whole();
  if (nq < 10 || nq > kMaxQuadrats) return refuse(nullptr, kQuadrats);
  if (nm < 2 || nm > kMaxBlockSize) return refuse(nullptr, kBlockSize);
  if (!(static_cast<double>(nm) < static_cast<double>(nq) / 2.0)) return refuse(nullptr, kHalf);
  return vw::Check::Valid;
}

// After the title: the number of quadrats, the largest block size, then one row a
// quadrat: its number (not read back) and its count, without decimals.
void TFormHill::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NQNum, QStringLiteral("...Total number of quadrats counted"));
  fileSize(file, NMNum, QStringLiteral("...Maximum block size"), false);
  vp::TableLayout counts = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 0)});
  counts.rows = [this] { return std::clamp<qint64>(NQNum->whole(), 0, kMaxQuadrats); };
  counts.rowComments = {QStringLiteral("...array of counts in each quadrat")};
  file.table(std::move(counts));
}
