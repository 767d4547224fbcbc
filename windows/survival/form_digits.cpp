/*
 * Builds the window that takes a sample of measurements and shows two sets of advice on recording
 * precision, and moves the data between the fields, the engine call and the input file. The
 * constructor sets up the inputs, lays out the results and binds each result field to a member of
 * vb::PRECISN. No input is bound there, so readInput has to fill both N and AA by hand. NNum is
 * the shared state: it sizes the table, limits the cells read and is tested again by
 * validateInput.
 */
#include "form_digits.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The limits are spelled out here and in the hint of NNum, while the field itself takes its upper
// limit from kMaxValues, so a change of that constant must be carried into both texts.
const QString kRange = QStringLiteral("The number of measurements must be between 3 and 5000.");

}  // namespace

TFormDigits::TFormDigits(QWidget* parent)
    : EngineWindow("TFormDigits", parent) {
  NNum = addSizeField("NNum", QStringLiteral("Sample Size"), 3, kMaxValues, kRange,
                      QStringLiteral("You must enter the sample size (3-5000) before entering data."));
  // Column 0 has the empty heading and no entry in columns; the measurements are column 1, the
  // index that readInput and inputFileLayout use.
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QString(), QStringLiteral("Data Measurements")},
                                               .maxRows = kMaxValues,
                                               .size = NNum,
                                               .columns = {vw::Column::Real}});
  AdvStringGrid1->autoSizeColumns(8);

  SUMNum = resultField("SUMNum", 4);
  ZSUMNum = resultField("ZSUMNum", 3);
  XMINNum = resultField("XMINNum", 4);
  XMAXNum = resultField("XMAXNum", 4);
  RANGENum = resultField("RANGENum", 3);
  XLRANNum = resultField("XLRANNum", 4);
  XURANNum = resultField("XURANNum", 4);
  RELACCNum = resultField("RELACCNum", 5);
  PROBERNum = resultField("PROBERNum", 5);
  XLRAN2Num = resultField("XLRAN2Num", 5);
  XURAN2Num = resultField("XURAN2Num", 5);
  RANGE2Num = resultField("RANGE2Num", 4);

  // QLabel hands out its font read-only, so a copy is made bold and set back.
  const auto heading = [this](const char* name, const QString& text) {
    QLabel* l = label(name, text);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
  };
  addResultRow(label("LabelSUM", QStringLiteral("Mean of Data")), {SUMNum});
  addResultRow(label("LabelZSUM", QStringLiteral("Standard error of data")), {ZSUMNum});
  addResultRow(label("LabelXMIN", QStringLiteral("Minimum value")),
               {XMINNum, label("LabelXMAX", QStringLiteral("Maximum value")), XMAXNum});
  // The two methods side by side.
  auto* sideBySide = new QHBoxLayout;
  // Both columns are made without a parent; addLayout then gives them to sideBySide, which goes to
  // the result area.
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  sideBySide->addLayout(left);
  sideBySide->addSpacing(24);
  sideBySide->addLayout(right);
  sideBySide->addStretch(1);
  resultArea()->addLayout(sideBySide);
  addResultRow(heading("LabelSokal", QStringLiteral("Sokal and Rohlf Method")), {}, left);
  addResultRow(label("LabelRANGE", QStringLiteral("Range")), {RANGENum}, left);
  addResultRow(label("LabelXLRAN", QStringLiteral("Minimal level of measurement")), {XLRANNum}, left);
  addResultRow(label("LabelXURAN", QStringLiteral("Maximal level of measurement")), {XURANNum}, left);
  // This column has fewer rows than the Barford one, and the stretch takes up the spare height
  // below them.
  left->addStretch(1);
  addResultRow(heading("LabelBarford", QStringLiteral("Barford Method")), {}, right);
  addResultRow(label("LabelRELACC", QStringLiteral("Relative accuracy of standard error")), {RELACCNum}, right);
  addResultRow(label("LabelPROBER", QStringLiteral("Probable error")), {PROBERNum}, right);
  addResultRow(label("LabelXLRAN2", QStringLiteral("Lower probable range for standard error")), {XLRAN2Num}, right);
  addResultRow(label("LabelXURAN2", QStringLiteral("Upper probable range for standard error")), {XURAN2Num}, right);
  addResultRow(label("LabelRANGE2", QStringLiteral("Precision that measurements should have")), {RANGE2Num}, right);
  right->addStretch(1);

  // The fields must exist before this point, as binding uses their pointers.
  bindResult(SUMNum, &vb::PRECISN::SUM);
  bindResult(ZSUMNum, &vb::PRECISN::ZSUM);
  bindResult(XMINNum, &vb::PRECISN::XMIN);
  bindResult(XMAXNum, &vb::PRECISN::XMAX);
  bindResult(RANGENum, &vb::PRECISN::RANGE);
  bindResult(XLRANNum, &vb::PRECISN::XLRAN);
  bindResult(XURANNum, &vb::PRECISN::XURAN);
  bindResult(RELACCNum, &vb::PRECISN::RELACC);
  bindResult(PROBERNum, &vb::PRECISN::PROBER);
  bindResult(XLRAN2Num, &vb::PRECISN::XLRAN2);
  bindResult(XURAN2Num, &vb::PRECISN::XURAN2);
  bindResult(RANGE2Num, &vb::PRECISN::RANGE2);
}

// The size is checked before any cell is read: with a size out of range no cell is read
// and the check refuses the run. Rows beyond N go to the engine as 0.
bool TFormDigits::readInput(vb::PRECISN& call) {
  const std::int32_t n = sizeInRange(NNum).value_or(0);
  call.N = n;
  // Table rows count from 1 and AA from 0: row 1 goes to AA[0], and with N = 5000 the last row
  // goes to AA[4999].
  for (int r = 1; r <= n; ++r) call.AA[static_cast<std::size_t>(r - 1)] = vb::real32(AdvStringGrid1->cellReal(1, r));
  return true;
}

// Tests the field and not call.N, which readInput has already set to 0 for a size out of range.
vw::Check TFormDigits::validateInput(const vb::PRECISN&) {
  if (!sizeInRange(NNum)) return refuse(NNum, kRange);
  return vw::Check::Valid;
}

// After the title: N, then the N measurements one per line, read back with 3 decimals.
void TFormDigits::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NNum, QStringLiteral("...Sample size"));
  vp::TableLayout values = fileTable(AdvStringGrid1, {vp::TableColumn::real(1, 3)});
  // A single note, so only the first measurement line carries one.
  values.rowComments = {QStringLiteral("...array of data measurements")};
  file.table(std::move(values));
}
