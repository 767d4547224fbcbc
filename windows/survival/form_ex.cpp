#include "form_ex.h"

#include "confidence_code.h"
#include "dialogs.h"
#include "number_format.h"

namespace {

const QString kLinesRange = QStringLiteral("Number of lines must be between 3 and 500.");
const QString kLinesFirst = QStringLiteral("You must enter the Number of Lines (3-500) before entering data.");
const QString kNegativeStep = QStringLiteral("Time step cannot be less than 0.");
const QString kNoneAliveAtStart =
    QStringLiteral("The number alive at the start of the first time period must be greater than 0.");
const QString kNegativeAlive = QStringLiteral("The number alive at start of time period cannot be negative.");
const QString kNegativeDeaths = QStringLiteral("The number of accidental deaths cannot be negative.");
const QString kRisingAlive = QStringLiteral("Number of individuals must be equal to or less than in the last time period.");
const QString kDeathsAboveAlive = QStringLiteral("Number of deaths cannot be greater than the number of individuals.");

// The time unit after the expectation, by the list's code 1..5.
QString timeText(std::int32_t code) {
  switch (code) {
    case 1: return QStringLiteral("days");
    case 2: return QStringLiteral("weeks");
    case 3: return QStringLiteral("months");
    case 5: return QStringLiteral("(other time period)");
    default: return QStringLiteral("years");
  }
}

}  // namespace

TFormEx::TFormEx(QWidget* parent)
    : EngineWindow("TFormEx", parent) {
  CORRNum = addInput("CORRNum", QStringLiteral("Time Step of Life Table"), vp::NumberField::Decimal, 1);
  ComboBox1 = addList("ComboBox1", QStringLiteral("Label for Time Period"),
                      {QStringLiteral("days"), QStringLiteral("weeks"), QStringLiteral("months"),
                       QStringLiteral("years"), QStringLiteral("other")},
                      {}, 3);
  MNum = addSizeField("MNum", QStringLiteral("Number of lines in life table"), 3, kMaxLines, kLinesRange, kLinesFirst);
  // The table has no check of typed cells: the run reads them.
  AdvStringGrid1 = addTable("AdvStringGrid1",
                            {.headers = {QStringLiteral("Time Period"), QStringLiteral("Number Alive at Start of Time Period"),
                                         QStringLiteral("Number of Accidental Deaths")},
                             .maxRows = kMaxLines,
                             .size = MNum,
                             .columns = {vw::Column::Real, vw::Column::Real},
                             .typedCheck = false});
  AdvStringGrid1->autoSizeColumns(4);
  RadioGroup1 = addConfidenceOptions("RadioGroup1");

  EXNum = resultField("EXNum", 3);
  VAREXNum = resultField("VAREXNum", 3);
  XMINNum = resultField("XMINNum", 3);
  XMAXNum = resultField("XMAXNum", 3);
  LabelTime = label("LabelTime", QStringLiteral("years"));
  CLLabel = label("CLLabel", QStringLiteral("95 % Confidence Limits "));
  addResultRow(label("LabelEX", QStringLiteral("Expectation of Further Life is")),
               {EXNum, LabelTime, label("LabelEq", QStringLiteral("(Eq. 14.23)"), true)});
  addResultRow(label("LabelVAREX", QStringLiteral("Standard Error of Expectation of Further Life")), {VAREXNum});
  addLimitsRow(CLLabel, XMINNum, XMAXNum);

  bindArgument(CORRNum, &vb::LONGEVTY::CORR);
  bindArgument(ComboBox1, &vb::LONGEVTY::LABELZ);
  bindArgument(RadioGroup1, &vb::LONGEVTY::LCL);
  // A new level clears only the limits. A time period that starts with nobody alive
  // before the last line makes its rate of mortality 0 / 0, and so the variance: those
  // results show blank with the reason.
  bindResult(EXNum, &vb::LONGEVTY::EX);
  bindResult(VAREXNum, &vb::LONGEVTY::VAREX);
  bindResult(XMINNum, &vb::LONGEVTY::XMIN, clearedBy(RadioGroup1));
  bindResult(XMAXNum, &vb::LONGEVTY::XMAX, clearedBy(RadioGroup1));
  explainUndefined([](const vb::LONGEVTY&) {
    return QStringLiteral("A time period before the last starts with no animal alive, so the variance of the "
                          "expectation of life cannot be estimated.");
  });
}

void TFormEx::showDefaults() {
  LabelTime->setText(timeText(ComboBox1->code()));
  CLLabel->setText(QStringLiteral("95 % Confidence Limits "));
}

void TFormEx::listChosen(vp::DropDownList* list) {
  if (list == ComboBox1) LabelTime->setText(timeText(list->code()));
}

void TFormEx::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) CLLabel->setText(confidenceLimitsLabel(group->code()));
}

// No cell is read before M is known to lie in 3..500 (the check itself comes first in
// validateInput), so rows 1..M never pass the arrays' 500 entries.
bool TFormEx::readInput(vb::LONGEVTY& call) {
  const auto m = sizeInRange(MNum);
  call.M = m.value_or(0);
  if (!m) return true;
  AdvStringGrid1->zeroBlankCells(*m);
  for (int r = 1; r <= *m; ++r) {
    call.XNX[static_cast<std::size_t>(r - 1)] = vb::real32(AdvStringGrid1->cellReal(1, r));
    call.AX[static_cast<std::size_t>(r - 1)] = vb::real32(AdvStringGrid1->cellReal(2, r));
  }
  return true;
}

vw::Check TFormEx::validateInput(const vb::LONGEVTY& call) {
  if (!sizeInRange(MNum)) return refuse(MNum, kLinesRange);
  if (call.CORR < 0.0f) return refuse(CORRNum, kNegativeStep);
  // Every row of the table, those below M too: a blank cell there turns itself and every
  // cell below it in its column into "0".
  try {
    float before = 0.0f;
    for (int r = 1; r <= kMaxLines; ++r) {
      for (int c = 1; c <= 2; ++c) {
        if (!AdvStringGrid1->cells(c, r).trimmed().isEmpty()) continue;
        AdvStringGrid1->beginUpdate();
        for (int below = r; below <= kMaxLines; ++below) AdvStringGrid1->setCells(c, below, QStringLiteral("0"));
        AdvStringGrid1->endUpdate();
      }
      const float alive = vb::real32(AdvStringGrid1->cellReal(1, r));
      const float deaths = vb::real32(AdvStringGrid1->cellReal(2, r));
      if (alive < 0.0f) return refuse(nullptr, kNegativeAlive);
      if (deaths < 0.0f) return refuse(nullptr, kNegativeDeaths);
      if (r == 1 && !(alive > 0.0f)) return refuse(nullptr, kNoneAliveAtStart);
      if (r >= 2 && alive > before) return refuse(nullptr, kRisingAlive);
      if (deaths > alive) return refuse(nullptr, kDeathsAboveAlive);
      before = alive;
    }
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);
    return vw::Check::Stop;
  }
  return vw::Check::Valid;
}

// After the title: the time step (1 decimal), the time-unit code, the confidence code,
// M, then one line a period: its number (skipped on reading), the number alive and the
// accidental deaths, the first three lines with a note.
void TFormEx::inputFileLayout(vp::DataLayout& file) {
  fileValue(file, CORRNum, QStringLiteral("...time step"));
  fileList(file, ComboBox1, QStringLiteral("...1=days, 2=weeks, 3=months, 4=years, 5=other"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
  fileSize(file, MNum, QStringLiteral("...Number of lines in life table"));
  vp::TableLayout lines = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1),
                                                     vp::TableColumn::real(2)});
  lines.rowComments = {QStringLiteral("...column1 = time"), QStringLiteral("   column2 = no. alive at start"),
                       QStringLiteral("   column3 = accidental deaths")};
  file.table(std::move(lines));
}
