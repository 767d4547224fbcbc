#include "form_constant.h"

#include <QFormLayout>
#include <QLabel>

#include <algorithm>

namespace {

const QString kRange = QStringLiteral("Sample size must be between 3 and 5000.");
const QString kLimits = QStringLiteral("The lower limit of c must be less than the upper limit.");

}  // namespace

TFormConstant::TFormConstant(QWidget* parent)
    : EngineWindow("TFormConstant", parent) {
  using Form = vw::ResultTableDesign::Form;
  XNNum = addSizeField("XNNum", QStringLiteral("Sample Size"), 3, kMaxValues, kRange,
                       QStringLiteral("You must enter the sample size (3-5000) before entering data."));
  // The limits are reals, as the engine takes them: 0.5 to 4 is a grid from 0.5.
  ANum = addInput("ANum", QStringLiteral("Lower Limit of C"), vp::NumberField::Decimal);
  ZNum = addInput("ZNum", QStringLiteral("Upper Limit of C"), vp::NumberField::Decimal);
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Observation Number"), QStringLiteral("Values")},
                                               .maxRows = kMaxValues,
                                               .size = XNNum,
                                               .columns = {vw::Column::Real}});
  AdvStringGrid1->autoSizeColumns(8);
  // The limits the engine takes by default.
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" c values"),
                           {QStringLiteral("Use default c values (Lower = -4, Upper = +13)"),
                            QStringLiteral("Enter lower and upper limits for c values")},
                           {1, 2}, 0);

  Z66Num = resultField("Z66Num", 1);
  addResultRow(label("LabelZ66", QStringLiteral("Recommended c-value for log (X+c) transformation")),
               {Z66Num, label("LabelEqZ66", QStringLiteral("(Eq. 15.9)"), true)});
  const Form number = Form::Number;
  AdvStringGrid2 = addResultTable(
      "AdvStringGrid2",
      {.headers = {QStringLiteral("c-Value"), QStringLiteral("<P align=\"center\">G-function<BR>(Eq. 15.6)</p>"),
                   QStringLiteral("<P align=\"center\">g<Sub>1</Sub> Value</p>"),
                   QStringLiteral("<P align=\"center\">g<Sub>2</Sub> Value</p>")},
       .rows = kRows,
       .columns = {{number, 3, 15}, {number, 3, 15}, {number, 3, 15}, {number, 3, 15}},
       .zeroOnClear = true,
       .fixedColumn = false});
  AdvStringGrid2->setRowHeight(0, 2 * AdvStringGrid2->fontMetrics().lineSpacing() + 6);
  for (int c = 0; c < 4; ++c) AdvStringGrid2->setColWidth(c, AdvStringGrid2->fontMetrics().horizontalAdvance("-0,000,000.000") + 16);

  bindArgument(XNNum, &vb::LOGSHIFT::XN);
  bindArgument(ANum, &vb::LOGSHIFT::A);
  bindArgument(ZNum, &vb::LOGSHIFT::Z);
  bindResult(Z66Num, &vb::LOGSHIFT::Z66);
  bindColumn(AdvStringGrid2, 0, &vb::LOGSHIFT::AW, rows(kRows));
  bindColumn(AdvStringGrid2, 1, &vb::LOGSHIFT::AG, rows(kRows));
  bindColumn(AdvStringGrid2, 2, &vb::LOGSHIFT::AG1, rows(kRows));
  bindColumn(AdvStringGrid2, 3, &vb::LOGSHIFT::AG2, rows(kRows));
}

void TFormConstant::showDefaults() {
  KKK = 1;
  AdvStringGrid2->clear();
  showLimits();
}

void TFormConstant::showLimits() {
  for (vp::NumberField* f : {ANum, ZNum}) inputLayout()->setRowVisible(f, KKK == 2);
}

void TFormConstant::optionChosen(vp::OptionGroup*) {
  KKK = RadioGroup1->code();
  showLimits();
}

// All 5000 rows are read (blank cells become "0"); the engine takes the first n.
bool TFormConstant::readInput(vb::LOGSHIFT& call) {
  call.KKK = KKK;
  AdvStringGrid1->zeroBlankCells(kMaxValues);
  for (int r = 1; r <= kMaxValues; ++r) call.X[static_cast<std::size_t>(r - 1)] = AdvStringGrid1->cellReal(1, r);
  return true;
}

// The size; with limits of the user's own, the lower below the upper (otherwise the grid
// of constants would not climb towards the upper limit). The limits compared are those
// the engine takes: an upper limit above 35 becomes 30 and a lower one below -5 becomes -5,
// so 32 to 40 would run downward from 32.
vw::Check TFormConstant::validateInput(const vb::LOGSHIFT& call) {
  if (!sizeInRange(XNNum)) return refuse(XNNum, kRange);
  const double lower = std::max(call.A, -5.0);
  const double upper = call.Z > 35.0 ? 30.0 : call.Z;
  if (KKK == 2 && !(lower < upper)) return refuse(ANum, kLimits);
  // Values all equal have no spread: the skewness and kurtosis of log(X + c) are 0 / 0 for
  // every c (they came out as rounding noise of 1E+16).
  const int n = *sizeInRange(XNNum);
  bool different = false;
  for (int i = 1; i < n && !different; ++i) different = call.X[static_cast<std::size_t>(i)] != call.X[0];
  if (!different) {
    AdvStringGrid1->setCurrentCell(1, 1);
    return refuse(AdvStringGrid1,
                  QStringLiteral("All values are equal, so no constant for the log transformation can be estimated."));
  }
  return vw::Check::Valid;
}

// After the title: the size, the limits code, for code 2 both limits on one line (as
// typed: whole limits are written as whole numbers, others as their shortest decimal
// text), then the rows (number and value) to the end of the file.
void TFormConstant::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, XNNum, QStringLiteral("...Sample Size"));
  file.code(
      QStringLiteral("...1=use default c values, 2=input c values limits"), [this] { return qint64{KKK}; },
      // Any code but 2 takes the default limits.
      [this](qint64 code) { RadioGroup1->chooseCode(code == 2 ? 2 : 1); });
  vp::TableLayout limits;
  limits.setColumns({vp::TableColumn::real(0), vp::TableColumn::real(1)});
  limits.setRows(1);
  limits.maxRows = 1;
  limits.rowComments = {QStringLiteral("...lower and upper c limits")};
  limits.cellText = [this](int, int column) { return (column == 0 ? ANum : ZNum)->text(); };
  limits.setCellText = [this](int, int column, const QString& text) { (column == 0 ? ANum : ZNum)->setText(text); };
  file.table(std::move(limits)).onlyIf([this] { return KKK == 2; });
  vp::TableLayout values = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1)});
  values.untilEnd = true;
  // The rows go on to the end of the file, and the size says how many there are at least:
  // a file that ends before them warns of the values it lacks.
  values.expectedRows = [this] { return qint64{XNNum->whole()}; };
  values.rowComments = {QStringLiteral("... Data values")};
  file.table(std::move(values));
}
