#include "form_mayfiel.h"

#include <QLabel>

#include <algorithm>

#include "confidence_code.h"
#include "dialogs.h"

namespace {

const QString kRange = QStringLiteral("Sample size must be between 1 and 200.");
const QString kClick = QStringLiteral("You must enter the sample size (1-200) before entering data.");
const QString kNegativeDays = QStringLiteral("This cannot be a negative value.");
const QString kNegativeTyped = QStringLiteral("You cannot input negative numbers.");
const QString kNegativeTable = QStringLiteral("You cannot input negative numbers.  Check table data input.");
const QString kShortInterval = QStringLiteral("The length of time between checks must be at least 1.");

QString shortIntervalInRow(int row) {
  return QStringLiteral("The length of time between checks must be at least 1 (row %1).").arg(row);
}

QString limitsOfDaily(std::int32_t code) {
  return vw::ProcedureWindow::confidenceLimitsLabel(code, QStringLiteral(" of MLE daily survival rate"));
}
QString limitsOfAdjusted(std::int32_t code) {
  return vw::ProcedureWindow::confidenceLimitsLabel(code, QStringLiteral(" of adjusted finite survival rate"));
}

}  // namespace

TFormMayfiel::TFormMayfiel(QWidget* parent)
    : EngineWindow("TFormMayfiel", parent) {
  NNum = addSizeField("NNum", QStringLiteral("Sample size (number of lines in the data input table)"), 1, kMaxRows,
                      kRange, kClick);
  XDNum = addInput("XDNum", QStringLiteral("Number of days that survival rates should be adjusted to"),
                   vp::NumberField::Whole);
  connect(XDNum, &vp::TextField::exited, this, [this] { XDNumExit(); });
  RadioGroup1 = addConfidenceOptions("RadioGroup1");

  // Column 0 is the interval length, an ordinary column whose row numbers serve as the
  // lengths until others are typed. The long headings take two lines each. Column 1 holds
  // the intervals that ended with the animal found alive, as the method takes them (the
  // days of exposure are length x (alive + dead / 2), the animals at risk alive + dead), so
  // a row may hold more dead than alive.
  AdvStringGrid1 = addTable(
      "AdvStringGrid1",
      {.headers = {QStringLiteral("Length of Time\rBetween Checks"),
                   QStringLiteral("Number of Individuals\rFound Alive"),
                   QStringLiteral("Number of Individuals\rFound Dead")},
       .maxRows = kMaxRows,
       .size = NNum,
       .columns = {vw::Column::Integer, vw::Column::Integer},
       .fixedColumn = false,
       .rules = {{.test = vw::ValueRule::nonNegative(), .message = kNegativeTyped, .read = vw::ColumnRule::Read::Whole},
                 {.cols = {0},
                  .test = vw::ValueRule::atLeast(1),
                  .message = kShortInterval,
                  .read = vw::ColumnRule::Read::Whole}}});
  AdvStringGrid1->setRowHeight(0, 2 * AdvStringGrid1->fontMetrics().lineSpacing() + 6);
  AdvStringGrid1->autoSizeColumns(8);

  SNum = resultField("SNum", 6);
  SMNum = resultField("SMNum", 6);
  SPNum = resultField("SPNum", 6);
  PLNum = resultField("PLNum", 6);
  PUNum = resultField("PUNum", 6);
  ZNum = resultField("ZNum", 6);
  ZLLNum = resultField("ZLLNum", 6);
  ZULNum = resultField("ZULNum", 6);
  LabelCL = label("LabelCL", limitsOfDaily(2));
  LabelD1 = label("LabelD1", QStringLiteral("Finite survival rate adjusted to "));
  LabelAdjust = label("LabelAdjust", QStringLiteral("0"));
  LabelD2 = label("LabelD2", QStringLiteral("days"));
  LabelDCL = label("LabelDCL", limitsOfAdjusted(2));
  addResultRow(label("LabelS", QStringLiteral("Mayfield daily survival rate")),
               {label("LabelEq1434", QStringLiteral("(Eq. 14.34)"), true), SNum});
  addResultRow(label("LabelSM", QStringLiteral("Maximum Likelilhood estimator (MLE) daily survival rate")),
               {label("LabelEq1437", QStringLiteral("(Eq. 14.37)"), true), SMNum});
  addResultRow(label("LabelSP", QStringLiteral("Standard Error of MLE daily survival rate")), {SPNum});
  addLimitsRow(LabelCL, PLNum, PUNum);
  addResultRow(LabelD1, {LabelAdjust, LabelD2, ZNum});
  LabelD3 = addLimitsRow(LabelDCL, ZLLNum, ZULNum, {.to = "LabelD3"});
  XDNumExit();

  // Shown blank when no survival rate can be estimated (showResults). A new confidence level
  // makes only the limits stale.
  bindResult(SNum, &vb::DAILYSUR::S);
  bindResult(SMNum, &vb::DAILYSUR::SM);
  bindResult(SPNum, &vb::DAILYSUR::SP);
  bindResult(PLNum, &vb::DAILYSUR::PL, clearedBy(RadioGroup1));
  bindResult(PUNum, &vb::DAILYSUR::PU, clearedBy(RadioGroup1));
  bindResult(ZNum, &vb::DAILYSUR::Z);
  bindResult(ZLLNum, &vb::DAILYSUR::ZLL, clearedBy(RadioGroup1));
  bindResult(ZULNum, &vb::DAILYSUR::ZUL, clearedBy(RadioGroup1));
  // The days are the field's whole number, as the adjusted rate shown and the input file
  // take them ("2.5" is 0 days); the checks refuse a negative text, even one that is no
  // whole number ("-0.5").
  bindArgument(XDNum, &vb::DAILYSUR::XD);
}

void TFormMayfiel::showDefaults() {
  LCL = 2;
  LabelCL->setText(limitsOfDaily(LCL));
  LabelDCL->setText(limitsOfAdjusted(LCL));
  XDNumExit();
}

void TFormMayfiel::XDNumExit() {
  const std::int64_t days = XDNum->whole();
  const bool shown = days > 0;
  if (shown) LabelAdjust->setText(QString::number(days));
  for (QWidget* w : std::initializer_list<QWidget*>{LabelD1, LabelAdjust, LabelD2, LabelD3, LabelDCL, ZNum, ZLLNum,
                                                    ZULNum})
    w->setVisible(shown);
}

void TFormMayfiel::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup1) return;
  LCL = group->code();
  LabelCL->setText(limitsOfDaily(LCL));
  LabelDCL->setText(limitsOfAdjusted(LCL));
}

// Rows 1..N are read before N is checked, but never a row beyond the table's 200: a size
// out of range is then refused by the checks.
bool TFormMayfiel::readInput(vb::DAILYSUR& call) {
  call.LCL = LCL;
  const std::int64_t n = NNum->whole();
  const int rows = static_cast<int>(std::clamp<std::int64_t>(n, 0, kMaxRows));
  call.N = rows;
  for (int r = 1; r <= rows; ++r) {
    call.XL[r - 1] = vb::real32(AdvStringGrid1->cellReal(0, r));
    call.X[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
    call.Y[r - 1] = vb::real32(AdvStringGrid1->cellReal(2, r));
  }
  return true;
}

vw::Check TFormMayfiel::validateInput(const vb::DAILYSUR& call) {
  if (call.XD < 0 || vp::NumberField::readDecimal(XDNum->text()) < 0) return refuse(XDNum, kNegativeDays);
  const auto n = sizeInRange(NNum);
  if (!n) return refuse(NNum, kRange);
  try {
    for (int r = 1; r <= *n; ++r) {
      const std::int32_t length = AdvStringGrid1->cellInt(0, r), alive = AdvStringGrid1->cellInt(1, r),
                         dead = AdvStringGrid1->cellInt(2, r);
      if (length < 0 || alive < 0 || dead < 0) return refuse(AdvStringGrid1, kNegativeTable);
      // An interval of 0 days leaves the likelihood undefined.
      if (length < 1) {
        AdvStringGrid1->setCurrentCell(0, r);
        return refuse(AdvStringGrid1, shortIntervalInRow(r));
      }
    }
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);
    return vw::Check::Stop;
  }
  return vw::Check::Valid;
}

// No rate at all when there were no days of exposure, or as many deaths as days: the
// engine leaves every result at 0, which the window shows blank with the reason.
void TFormMayfiel::showResults(const vb::DAILYSUR& call) {
  if (!(call.S > 0.0)) {
    double exposure = 0.0;
    for (int i = 0; i < std::clamp(call.N, 0, kMaxRows); ++i)
      exposure += static_cast<double>(call.XL[static_cast<std::size_t>(i)]) *
                  (static_cast<double>(call.X[static_cast<std::size_t>(i)]) + 0.5 * call.Y[static_cast<std::size_t>(i)]);
    notEstimable({SNum, SMNum, SPNum, PLNum, PUNum, ZNum, ZLLNum, ZULNum},
                 exposure > 0.0 ? QStringLiteral("There are as many deaths as days of exposure, or more, so no "
                                                 "survival rate can be estimated.")
                                : QStringLiteral("No animal was found alive or dead, so no survival rate can be "
                                                 "estimated."));
    return;
  }
  // Deaths only: the likelihood is largest at a daily survival rate of 0, where Newton's
  // steps do not lead. Mayfield's estimate stands; the maximum-likelihood estimate, its
  // standard error and limits, and the rates adjusted from them, do not.
  double alive = 0.0;
  for (int i = 0; i < std::clamp(call.N, 0, kMaxRows); ++i) alive += call.X[static_cast<std::size_t>(i)];
  if (!(alive > 0.0))
    notEstimable({SMNum, SPNum, PLNum, PUNum, ZNum, ZLLNum, ZULNum},
                 QStringLiteral("No interval ended with the animal found alive: the likelihood is largest at a daily "
                                "survival rate of 0, so the maximum-likelihood estimate, its standard error and limits "
                                "and the adjusted rates cannot be computed."));
}

// N, the confidence code, one line per row (length, alive, dead, each shown as a whole
// number), then the days.
void TFormMayfiel::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NNum, QStringLiteral("...Sample size (number of lines in input table)"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits 1=90, 2=95, 3=99"), vw::kConfidenceCode);
  vp::TableLayout rows = fileTable(AdvStringGrid1, {vp::TableColumn::real(0, 0), vp::TableColumn::real(1, 0),
                                                    vp::TableColumn::real(2, 0)});
  rows.rowComments = {QStringLiteral("...Length of time between checks, # found alive, # found dead")};
  file.table(std::move(rows));
  fileWholeAsReal(file, XDNum, QStringLiteral("...Days to adjust survival rate to"));
}

// The days read decide, as leaving the field does, whether the adjusted rate is shown.
void TFormMayfiel::loadFinished() { XDNumExit(); }
