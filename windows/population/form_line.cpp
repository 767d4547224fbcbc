/*
 * Window for the INTERCPT procedure: it estimates plant density, and population size when the area
 * is known, from the plants that transect lines cross. The number of lines sets the rows of the
 * line table and the columns of the width table, and the plant count of each line decides how many
 * of its widths are read, checked and filed. The two option groups are mirrored in NAREA and LCL,
 * which the labels, the reading and the file layout consult. For a run, readInput copies the
 * tables with counts clamped to the array bounds, and validateInput then refuses what is out of
 * range. In a file the codes, the number of lines and the plant counts must precede the widths,
 * because each part decides what follows it.
 */
#include "form_line.h"

#include <QFormLayout>
#include <QLabel>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "confidence_code.h"
#include "dialogs.h"
#include "number_format.h"
#include "number_read.h"

namespace {

// The range messages, here and in the constructor, spell out 500 for both limits, so a change in
// the engine's sizes must be carried into those texts.
constexpr int kMaxLines = vb::INTERCPT::kMaxLines;
constexpr int kMaxPlants = vb::INTERCPT::kMaxPlants;

const QString kLinesRange = QStringLiteral("Number of transect lines must be between 2 and 500.");
const QString kPlantsRange = QStringLiteral("Number of plants intercepted must be between 0 and 500.");
const QString kLength = QStringLiteral("Length of transect must be greater than 0.");
const QString kAreaCode = QStringLiteral("The area code in the file must be 1 or 2.");

QString limitsLabel(std::int32_t lcl) {
  return QStringLiteral("with ") + vw::confidenceLevel(lcl) + QStringLiteral(" % confidence limits of");
}

}  // namespace

TFormLine::TFormLine(QWidget* parent)
    : EngineWindow("TFormLine", parent) {
  SAREANum = addInput("SAREANum", QStringLiteral("Area of Sampling"), vp::NumberField::Decimal, 2);
  // The input row makes its own label, so it is fetched back from the form layout and named; this
  // works only once the row has been added.
  SAREALabel = qobject_cast<QLabel*>(inputLayout()->labelForField(SAREANum));
  SAREALabel->setObjectName(QStringLiteral("SAREALabel"));
  WIDTHNum = addInput("WIDTHNum", QStringLiteral("Width of baseline from which transects begin"),
                      vp::NumberField::Decimal, 2);
  INTERCPTSNum = addSizeField("INTERCPTSNum", QStringLiteral("Total number of transect lines counted"), 2, kMaxLines,
                              kLinesRange,
                              QStringLiteral("You must enter the Number of Transect Lines Counted (2-500) before "
                                             "entering data."));

  RadioGroupNAREA = addOptions("RadioGroupNAREA", QStringLiteral(" Area of Sampling "),
                               {QStringLiteral("Area known"), QStringLiteral("Area not known")}, {1, 2}, 0);
  RadioGroupLCL = addConfidenceOptions("RadioGroupLCL", QStringLiteral(" Confidence Limits "));

  // The rules act on single cells as they are entered. validateInput tests the same limits again
  // over all lines, since a run must not depend on how a value came into the table.
  AdvStringGrid2 =
      addTable("AdvStringGrid2", {.headers = {QStringLiteral("Line"), QStringLiteral("Number Plants Intercepted"),
                                              QStringLiteral("Length of Transect")},
                                  .maxRows = kMaxLines,
                                  .size = INTERCPTSNum,
                                  .columns = {vw::Column::Integer, vw::Column::Real},
                                  .column0AtTop = true,
                                  .rules = {{.cols = {1},
                                             .test = vw::ValueRule::range(0, kMaxPlants),
                                             .message = QStringLiteral("Number of plants must be between 0 and 500."),
                                             .read = vw::ColumnRule::Read::Whole},
                                            {.cols = {2}, .test = vw::ValueRule::positive(), .message = kLength}}});
  AdvStringGrid2->autoSizeColumns();  // its headings whole
  // One column per line and one row per plant, the reverse of the engine's width(line, plant).
  // Value calls on this table therefore take the plant first.
  AdvStringGrid1 = new vw::CrossTable({.columnHeading = QStringLiteral("<p align=\"left\"> Line Number</p>"),
                                       .rowHeading = QStringLiteral("Width  "),
                                       .cornerText = QString(),
                                       .maxRows = kMaxPlants,
                                       .maxCols = kMaxLines,
                                       .headingsOverNumbers = false,
                                       .headingWidth = 22},
                                      this);
  AdvStringGrid1->fitColumns();
  addInputTable("AdvStringGrid1", AdvStringGrid1, INTERCPTSNum);
  AdvStringGrid1->onCellValidate([this](int, int, const QString& text) { return widthValid(text); });

  DNum = resultField("DNum", 5);
  XCLNum = resultField("XCLNum", 5);
  UCLNum = resultField("UCLNum", 5);
  SEYNum = resultField("SEYNum", 6);
  CLNum = resultField("CLNum", 5);
  CLPNum = resultField("CLPNum", 2);
  RNum = resultField("RNum", 0);
  LabelEq424 = label("LabelEq424", QString(), true);
  CL1Label = label("CL1Label", limitsLabel(2));
  RLabel = label("RLabel", QStringLiteral("Population Size Estimate (number of plants)"));
  LabelEqPopSize = label("LabelEqPopSize", QStringLiteral("(Eq. 4.24)"), true);
  addResultRow(label("LabelDensity", QStringLiteral("Population Density Estimate")), {DNum});
  addResultRow(nullptr, {LabelEq424});
  addLimitsRow(CL1Label, XCLNum, UCLNum);
  addResultRow(label("LabelSE", QStringLiteral("Standard Error of the Density Estimate")),
               {label("LabelEq426", QStringLiteral("(Eq. 4.26)"), true), SEYNum});
  addResultRow(label("LabelCL", QStringLiteral("Confidence Limit as +/- ")), {CLNum});
  addResultRow(label("LabelCLP", QStringLiteral("Confidence Limit as %")), {CLPNum});
  addResultRow(RLabel, {LabelEqPopSize, RNum});
  // Needs the option groups, the area field and the result labels to exist already, because it
  // reads the codes and sets texts and visibility from them.
  showDefaults();

  bindArgument(WIDTHNum, &vb::INTERCPT::WIDTH);
  bindArgument(INTERCPTSNum, &vb::INTERCPT::INTERCPTS);
  bindResult(RNum, &vb::INTERCPT::R);
  bindResult(DNum, &vb::INTERCPT::D);
  bindResult(SEYNum, &vb::INTERCPT::SEY);
  bindResult(XCLNum, &vb::INTERCPT::XCL);
  lowerLimitAtLeast(XCLNum, 0.0, QStringLiteral("as a density cannot be negative"));
  bindResult(UCLNum, &vb::INTERCPT::UCL);
  bindResult(CLNum, &vb::INTERCPT::CL);
  bindResult(CLPNum, &vb::INTERCPT::CLP);
  // The area goes into the call only while it is known; validateInput skips its check of SAREA
  // under the same condition.
  bindArgument(SAREANum, &vb::INTERCPT::SAREA, when([this](const vb::INTERCPT&) { return NAREA == 1; }));
  // Values at the ends of the range a 32-bit real holds can take a result beyond any
  // number: it shows blank, with the reason.
  explainUndefined();
}

// Takes the codes from the option groups themselves, so NAREA and LCL agree with what is selected,
// then brings the labels and the visible controls into line.
void TFormLine::showDefaults() {
  NAREA = RadioGroupNAREA->code();
  LCL = RadioGroupLCL->code();
  CL1Label->setText(limitsLabel(LCL));
  showArea();
}

// With the area unknown, the area row and the population size estimate are hidden, and the density
// is labelled with the other equation. The label for a known area contains the field's value as
// text, so it goes stale when the area changes until this runs again.
void TFormLine::showArea() {
  const bool known = NAREA == 1;
  inputLayout()->setRowVisible(SAREANum, known);
  for (QWidget* w : std::initializer_list<QWidget*>{RLabel, RNum, LabelEqPopSize}) w->setVisible(known);
  LabelEq424->setText(known ? QStringLiteral("(from Eq. 4.24, assuming area of sampling is ") +
                                  vp::generalForm(SAREANum->value()) + QStringLiteral(")")
                            : QStringLiteral("(from Eq. 4.25, in distance units squared)"));
}

// Keeps the mirrored codes in step with the selection. A choice of area type also changes which
// controls are visible; a confidence level changes only the label of the limits.
void TFormLine::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroupNAREA) {
    NAREA = group->code();
    showArea();
  } else if (group == RadioGroupLCL) {
    LCL = group->code();
    CL1Label->setText(limitsLabel(LCL));
  }
}

// The equation label names the area as it now stands; the widths' columns follow what
// was typed, pasted or loaded (every load ends in a clearing, a failed one too).
void TFormLine::resultsCleared() {
  if (NAREA == 1) showArea();
  AdvStringGrid1->fitColumns();
}

// The width table has a column for each line, as the line table has a row (all 500
// while the number of lines is out of range), left or read from a file.
void TFormLine::sizeApplied(vp::NumberField* size, std::optional<std::int32_t> n) {
  if (size != INTERCPTSNum) return;
  // Only the columns vary. The rows stay at 500 because the plant count differs from line to line,
  // and the cells past a line's count are simply not read.
  AdvStringGrid1->setDataCols(n.value_or(kMaxLines));
  AdvStringGrid1->setDataRows(kMaxPlants);
  AdvStringGrid1->fitColumns();
}

// Zero passes here because cells beyond a line's plant count hold 0. Within the count,
// validateInput insists on a width above 0. A text that is no number is reported by
// conversionFailed and refused, so the exception does not leave this function.
bool TFormLine::widthValid(const QString& text) {
  try {
    if (typedReal(text) >= 0) return true;
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);
    return false;
  }
  vp::showError(this, QStringLiteral("Widths must be positive values."));
  return false;
}

bool TFormLine::readInput(vb::INTERCPT& call) {
  call.LCL = LCL;
  call.NAREA = NAREA;
  // A number of lines out of range reads no row; the first check refuses it.
  const auto lines = sizeInRange(INTERCPTSNum);
  // Returning true lets the run go on to validateInput, which reports the range.
  if (!lines) return true;
  // Blank counts and lengths turn into 0. A count of 0 is a legitimate line without plants, while
  // a length of 0 is refused later.
  AdvStringGrid2->zeroBlankCells();
  std::array<std::int32_t, kMaxLines> counts{};
  for (int j = 1; j <= *lines; ++j) {
    const auto i = static_cast<std::size_t>(j - 1);
    counts[i] = AdvStringGrid2->cellInt(1, j);
    call.DN[i] = vb::real32(counts[i]);
    call.DZ[i] = vb::real32(AdvStringGrid2->cellReal(2, j));
  }
  for (int j = 1; j <= *lines; ++j) {
    // This runs before the counts are checked, so the clamp is what keeps the width index inside
    // the array: a count of 700 reads 500 widths and a count of -3 reads none. DN keeps the count
    // as entered, so validateInput still sees 700 and refuses it.
    const int plants = std::clamp<std::int32_t>(counts[static_cast<std::size_t>(j - 1)], 0, kMaxPlants);
    // Only the widths within the count are read; whatever stands lower in the column does not
    // reach the call.
    for (int k = 1; k <= plants; ++k)
      call.width(static_cast<std::size_t>(j), static_cast<std::size_t>(k)) = vb::real32(AdvStringGrid1->real(k, j));
  }
  return true;
}

// Runs from the general to the particular: the number of lines bounds the loop over lines, and
// each line's count is tested before it bounds the loop over widths. Tests written as !(x > 0)
// also refuse a value that is not a number, which x <= 0 would let through.
vw::Check TFormLine::validateInput(const vb::INTERCPT& call) {
  if (call.INTERCPTS < 2 || call.INTERCPTS > kMaxLines) return refuse(INTERCPTSNum, kLinesRange);
  if (call.NAREA == 1 && !(call.SAREA > 0))
    return refuse(SAREANum, QStringLiteral("Value for area must be greater than 0."));
  if (!(call.WIDTH > 0)) return refuse(WIDTHNum, QStringLiteral("Width must be a positive value."));
  for (int j = 1; j <= call.INTERCPTS; ++j) {
    const auto i = static_cast<std::size_t>(j - 1);
    const float plants = call.DN[i];
    if (plants < 0 || plants > kMaxPlants) return refuse(nullptr, kPlantsRange);
    if (!(call.DZ[i] > 0)) return refuse(nullptr, kLength);
    for (int k = 1; k <= static_cast<int>(plants); ++k)
      if (!(call.width(i + 1, static_cast<std::size_t>(k)) > 0))
        return refuse(nullptr, QStringLiteral("Width values for each plant intercepted must be  greater than zero. "
                                              "Check data for Line # %1, Width # %2.")
                                   .arg(j)
                                   .arg(k));
  }
  // With no plant intercepted the estimates are 0 and their variance 0 / 0.
  float plants = 0;
  // Each count is already known to lie in 0 to 500, so the sum is at most 250000, which a float
  // holds exactly, and it is 0 only when every line is empty.
  for (int j = 1; j <= call.INTERCPTS; ++j) plants += call.DN[static_cast<std::size_t>(j - 1)];
  if (!(plants > 0))
    return refuseAt(AdvStringGrid2, 1, 1,
                    QStringLiteral("No plant was intercepted: the number of plants intercepted must be above 0 on "
                                   "at least one line."));
  return vw::Check::Valid;
}

// Used by the file layout, where the count is still the text of a cell. A text of 2.6 gives 3, 700
// gives 500, and -2 or a word gives 0, so the list of width rows stays bounded whatever the cell
// holds.
int TFormLine::plantsOf(int line) const {
  const auto count = vp::parseRealNumber(AdvStringGrid2->cells(1, line));
  if (!count) return 0;
  const vp::Int32Value n = vp::roundToInt32(*count);
  return std::clamp<std::int32_t>(n.value, 0, kMaxPlants);
}

// A file carries widths only for the plants its lines count. Without the zeros, widths entered
// earlier would remain in the cells that the file does not fill.
void TFormLine::prepareLoad() {
  AdvStringGrid2->fillZeros();
  AdvStringGrid1->fillZeros();
}

// The values, one row per line (its number, dropped on reading, the plants it crossed
// and its length), then for each line one row per plant it crossed: the line's number
// and the plant's width. A line that crossed no plant has no width row.
void TFormLine::inputFileLayout(vp::DataLayout& file) {
  fileCode(file, RadioGroupLCL, QStringLiteral("...% Confident Limits 1=90%, 2=95%, 3=99%"), vw::kConfidenceCode);
  fileCode(file, RadioGroupNAREA, QStringLiteral("...Type of data 1=known area 2=unknown total area"), kAreaCode);
  // The condition is evaluated when this line is reached, so the area type has to come before it
  // in the file. With an unknown area the line is left out.
  fileValue(file, SAREANum, QStringLiteral("...Size of known area")).onlyIf([this] { return NAREA == 1; });
  fileValue(file, WIDTHNum, QStringLiteral("...Width of baseline from which transects begin"));
  fileSize(file, INTERCPTSNum, QStringLiteral("...Total number of transect lines counted"));
  // A function and not a number, because the count of lines is not known until its own line has
  // been read. The clamp keeps the row count within the table even if the field holds something
  // out of range.
  const auto linesInFile = [this] { return std::clamp<qint64>(INTERCPTSNum->whole(), 0, kMaxLines); };

  vp::TableLayout lines = fileTable(AdvStringGrid2, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 0),
                                                     vp::TableColumn::real(2, 2)});
  lines.rows = linesInFile;
  lines.rowComments = {QStringLiteral("...Array of no. plants intercepted and transect length for each line")};
  // The widths that follow are read by these counts: one outside 0..500 ends the load.
  lines.setCellText = [this, cell = lines.setCellText](int row, int col, const QString& text) {
    cell(row, col, text);  // a count with a fraction ends the load, naming its row
    if (col != 1) return;
    const auto count = vp::parseRealNumber(text);
    // A text that does not parse becomes -1 and is refused by the same test as a negative count.
    const vp::Int32Value n = vp::roundToInt32(count.value_or(-1));
    if (!n.inRange || n.value < 0 || n.value > kMaxPlants) refuseLoad(kPlantsRange);
  };
  file.table(std::move(lines));

  // File row r of the widths is plant `second` of line `first`, laid out when the block
  // is reached (after the counts).
  auto plants = std::make_shared<std::vector<std::pair<int, int>>>();
  vp::TableLayout widths;
  widths.setColumns({vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 2)});
  widths.rows = [this, plants, linesInFile] {
    plants->clear();
    const qint64 lines = linesInFile();
    for (int j = 1; j <= lines; ++j) {
      const int count = plantsOf(j);  // once a line: each count is a text to read
      for (int k = 1; k <= count; ++k) plants->emplace_back(j, k);
    }
    return static_cast<qint64>(plants->size());
  };
  widths.maxRows = static_cast<qint64>(kMaxLines) * kMaxPlants;
  widths.rowComments = {QStringLiteral("...Array of Line #, Width of Plant encountered")};
  widths.cellText = [this, plants](int row, int col) {
    // File rows count from 1 and the list from 0. A row outside the list gives an empty text
    // instead of reading past its end.
    if (row < 1 || static_cast<std::size_t>(row) > plants->size()) return QString();
    const auto [line, plant] = (*plants)[static_cast<std::size_t>(row - 1)];
    return col == 0 ? QString::number(line) : AdvStringGrid1->value(plant, line);
  };
  widths.setCellText = [this, plants](int row, int col, const QString& text) {
    // Column 0, the line number in the file, is ignored: a width is placed by its position in the
    // file alone. Width rows must therefore stand in line order and match the counts above them,
    // or they land under another line.
    if (col != 1 || row < 1 || static_cast<std::size_t>(row) > plants->size()) return;
    const auto [line, plant] = (*plants)[static_cast<std::size_t>(row - 1)];
    AdvStringGrid1->setValue(plant, line, text);
  };
  file.table(std::move(widths));
}
