/*
 * Takes a table of measurements into one engine call that estimates a mean with its limits, and
 * shows the three numbers that come back. readInput fills the call from the table and draws a
 * seed, while validateInput looks only at the size field. The confidence group feeds the call and
 * also words the label of the limits, which showDefaults and optionChosen keep in step with it.
 */
#include "form_bootstr.h"

#include <QLabel>

#include "confidence_code.h"
#include "program_random.h"

namespace {

const QString kRange = QStringLiteral("Number of observations must be between 2 and 9000.");
const QString kFirst = QStringLiteral("You must enter the number of observations (2-9000) before entering data.");

// Both the constructor and the two handlers take the label text from here, so its wording cannot
// differ between them.
QString limitsLabel(std::int32_t code) {
  return vw::ProcedureWindow::confidenceLimitsLabel(code, QStringLiteral(" of the Mean"));
}

}  // namespace

TFormBootstr::TFormBootstr(QWidget* parent)
    : EngineWindow("TFormBootstr", parent) {
  NNum = addSizeField("NNum", QStringLiteral("Sample size"), 2, kMaxSample, kRange, kFirst);
  AdvStringGridRaw = addTable("AdvStringGridRaw", {.headers = {QStringLiteral("Sample No."), QStringLiteral("Measurements")},
                                                   .maxRows = kMaxSample,
                                                   .size = NNum,
                                                   .columns = {vw::Column::Real}});
  // Each column is as wide as its own heading plus 24 pixels, measured in the font of the table.
  for (int c = 0; c < 2; ++c)
    AdvStringGridRaw->setColWidth(c, AdvStringGridRaw->fontMetrics().horizontalAdvance(AdvStringGridRaw->cells(c, 0)) + 24);
  RadioGroup1 = addConfidenceOptions("RadioGroup1", QStringLiteral(" Confidence Limits "));

  YBARNum = resultField("YBARNum", 5);
  YBARL1Num = resultField("YBARL1Num", 5);
  YBARL2Num = resultField("YBARL2Num", 5);
  // Code 2 stands for 95 %; showDefaults later replaces the text by that of the selected level.
  CL1Label = label("CL1Label", limitsLabel(2));
  addResultRow(label("StaticText1", QStringLiteral("BIASED ADJUSTED CONFIDENCE INTERVALS")),
               {label("StaticText2", QStringLiteral("(Based on 5000 iterations)"))});
  addResultRow(label("LabelMean", QStringLiteral("Mean value")), {YBARNum});
  addLimitsRow(CL1Label, YBARL1Num, YBARL2Num);

  bindArgument(RadioGroup1, &vb::RESAMEAN::LCL);
  bindArgument(NNum, &vb::RESAMEAN::N);
  bindResult(YBARNum, &vb::RESAMEAN::YBAR);
  // A new confidence level makes only the limits stale: the mean stays.
  bindResult(YBARL1Num, &vb::RESAMEAN::XLCL, clearedBy(RadioGroup1));
  bindResult(YBARL2Num, &vb::RESAMEAN::XUCL, clearedBy(RadioGroup1));
}

void TFormBootstr::showDefaults() { CL1Label->setText(limitsLabel(RadioGroup1->code())); }

void TFormBootstr::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) CL1Label->setText(limitsLabel(group->code()));
}

// Every row of the table is read, whatever N is (blank cells as 0); then the seed of the
// engine's generator is drawn afresh.
bool TFormBootstr::readInput(vb::RESAMEAN& call) {
  // Blank cells must be filled before the loop below, which reads each row as a number, including
  // those beyond the sample size.
  AdvStringGridRaw->zeroBlankCells(kMaxSample);
  // Table rows count from 1 below the heading and the array from 0, so row 1 goes to X[0]. Values
  // are narrowed to 32 bits on the way.
  for (int i = 1; i <= kMaxSample; ++i) call.X[i - 1] = vb::real32(AdvStringGridRaw->cellReal(1, i));
  // The generator is restarted before the draw; without this the seed would depend on the state it
  // was left in.
  vp::Randomize();
  call.IX = static_cast<std::int32_t>(vp::Random(500));
  return true;
}

vw::Check TFormBootstr::validateInput(const vb::RESAMEAN&) {
  // An empty result means that the size is out of range. The measurements need no test here, as
  // readInput has already converted them.
  if (!sizeInRange(NNum)) return refuse(NNum, kRange);
  return vw::Check::Valid;
}

// After the title: the confidence code, N, then one measurement a line (the first with a
// note), shown with 4 decimals when read.
void TFormBootstr::inputFileLayout(vp::DataLayout& file) {
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits 1=90, 2=95, 3=99"), vw::kConfidenceCode);
  fileSize(file, NNum, QStringLiteral("...Sample size"));
  // Only column 1 goes to the file; the sample numbers in column 0 are left out.
  vp::TableLayout values = fileTable(AdvStringGridRaw, {vp::TableColumn::real(1, 4)});
  values.rowComments = {QStringLiteral("...Array of Sample number, Measurements")};
  file.table(std::move(values));
}
