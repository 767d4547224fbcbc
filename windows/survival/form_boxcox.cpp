/*
 * Collects a sample, either as single values or as values with frequencies, and hands it with an
 * optional constant to an engine that estimates a power transformation. IF8 and IKON mirror the
 * two option groups, and they steer which table is shown, what readInput copies, which checks
 * apply and which lines the input file has. readInput must run before validateInput, because it
 * sets rows_ and fills the arrays that the checks go through. Results return through bindings,
 * except that the output table is blanked by resultsCleared.
 */
#include "form_boxcox.h"

#include <QFormLayout>
#include <QLabel>

#include "dialogs.h"
#include "number_format.h"

namespace {

const QString kRange = QStringLiteral("Number of frequency classes must be between 3 and 9000.");
// Used by the column rules while typing; the next text, without a full stop, is for the checks at
// the run.
const QString kNegativeTyped = QStringLiteral("Values cannot be negative.");
const QString kNegative = QStringLiteral("Values cannot be negative");
const QString kZero = QStringLiteral("Y values of 0 are not allowed.  You must add a constant to your data.");
const QString kConstant = QStringLiteral(
    "The contant you are adding does not iliminate Y values of 0.  Choose a different constant to add to your data.");

}  // namespace

TFormBoxCox::TFormBoxCox(QWidget* parent)
    : EngineWindow("TFormBoxCox", parent) {
  using Form = vw::ResultTableDesign::Form;
  // Each table asks for the size in its own words (tableClicked).
  NNum = addSizeField("NNum", QStringLiteral("Number of Frequency Classes"), 3, kMaxValues, kRange, QString());
  // Kept because the same size field counts values or classes, and showTableOfCode rewords its
  // caption to match.
  NLabel = qobject_cast<QLabel*>(inputLayout()->labelForField(NNum));
  NLabel->setObjectName(QStringLiteral("NLabel"));
  XKONSTNum = addInput("XKONSTNum", QStringLiteral("Constant to be added"), vp::NumberField::Decimal, 2);
  AdvStringGridObserved =
      addTable("AdvStringGridObserved",
               {.headers = {QString(), QStringLiteral("Observed Value")},
                .maxRows = kMaxValues,
                .size = NNum,
                .columns = {vw::Column::Real},
                .rules = {{.cols = {1}, .test = vw::ValueRule::nonNegative(), .message = kNegativeTyped}}});
  // With no fixed column, column 0 holds the class values and column 1 their frequencies, whereas
  // the other table keeps its values in column 1. The typing rule covers the frequencies only; a
  // negative class value is found by validateInput.
  AdvStringGridFreq =
      addTable("AdvStringGridFreq",
               {.headers = {QStringLiteral("Observed Value"), QStringLiteral("Frequency of Observed Value")},
                .maxRows = kMaxValues,
                .size = NNum,
                .columns = {vw::Column::Integer},
                .fixedColumn = false,
                .rules = {{.cols = {1},
                           .test = vw::ValueRule::nonNegative(),
                           .message = kNegativeTyped,
                           .read = vw::ColumnRule::Read::Whole}}});
  for (vw::DataTable* t : {AdvStringGridObserved, AdvStringGridFreq}) t->autoSizeColumns(8);
  RadioGroup2 = addOptions("RadioGroup2", QStringLiteral(" Data Input "),
                           {QStringLiteral("Individual data values"), QStringLiteral("Frequency distribution")}, {1, 2},
                           1);
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" Constant "),
                           {QStringLiteral("Add a constant to data (no zero Y values allowed!)"),
                            QStringLiteral("Do not add a constant")},
                           {1, 2}, 1);

  LAMNum = resultField("LAMNum", 5);
  L1Num = resultField("L1Num", 5);
  L2Num = resultField("L2Num", 5);
  L0Num = resultField("L0Num", 8);
  addResultRow(label("LabelLAM", QStringLiteral("Box-Cox Lambda value")),
               {LAMNum, label("LabelEq", QStringLiteral("(Eq. 15.25)"), true)});
  addLimitsRow(label("LabelL1", QStringLiteral("95% Confidence Limits")), L1Num, L2Num);
  addResultRow(label("LabelL0", QStringLiteral("Likelihood Function Value")), {L0Num});
  AdvStringGridOutput = addResultTable(
      "AdvStringGridOutput", {.headers = {QStringLiteral("Lambda"), QStringLiteral("Likelihood Function Values")},
                              .rows = kTableRows,
                              .columns = {{Form::Number, 3}, {Form::Number, 2}},
                              .fixedColumn = false});
  AdvStringGridOutput->autoSizeColumns(8);

  bindResult(LAMNum, &vb::POWTRANS::LAM0);
  bindResult(L1Num, &vb::POWTRANS::L1);
  bindResult(L2Num, &vb::POWTRANS::L2);
  bindResult(L0Num, &vb::POWTRANS::L0);
  // The constant is passed on only when one is to be added. The condition asks the window's IKON,
  // not the one in the call, so it does not depend on readInput having copied the code.
  bindArgument(XKONSTNum, &vb::POWTRANS::XKONST, when([this](const vb::POWTRANS&) { return IKON == 1; }));
  bindColumn(AdvStringGridOutput, 0, &vb::POWTRANS::X, rows(kTableRows));
  bindColumn(AdvStringGridOutput, 1, &vb::POWTRANS::YY, rows(kTableRows));
}

// Frequency distribution, no constant; the frequency table and the results start empty.
void TFormBoxCox::showDefaults() {
  // The codes are set before showTableOfCode runs at the end, since that method picks the table
  // from IF8.
  IF8 = 2;
  IKON = 2;
  // The update bracket lets the grid take all these cell changes as one; each beginUpdate needs
  // its endUpdate.
  AdvStringGridFreq->beginUpdate();
  for (int r = 1; r <= kMaxValues; ++r)
    for (int c = 0; c < 2; ++c) AdvStringGridFreq->setCells(c, r, QString());
  AdvStringGridFreq->endUpdate();
  resultsCleared();
  showTableOfCode();
}

void TFormBoxCox::showTableOfCode() {
  // The two conditions are exact opposites, so one table is visible at a time. Hiding the layout
  // row takes its caption away too.
  inputLayout()->setRowVisible(AdvStringGridObserved, IF8 == 1);
  inputLayout()->setRowVisible(AdvStringGridFreq, IF8 != 1);
  NLabel->setText(IF8 == 1 ? QStringLiteral("Sample Size") : QStringLiteral("Number of Frequency Classes"));
}

void TFormBoxCox::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup2) {
    IF8 = group->code();
    showTableOfCode();
  } else {
    // This branch takes every group other than RadioGroup2, which here means the constant group. A
    // third group would need a test of its own.
    IKON = group->code();
    // Dropping the constant also clears its field, so choosing to add one again starts from 0 and
    // not from an old number.
    if (IKON == 2) XKONSTNum->setValue(0.0);
  }
}

void TFormBoxCox::resultsCleared() {
  AdvStringGridOutput->beginUpdate();
  // Cells are emptied, not set to 0, because 0 is a possible lambda and would look like a result.
  // Row 0 holds the headings and is left alone.
  for (int r = 1; r <= kTableRows; ++r)
    for (int c = 0; c < 2; ++c) AdvStringGridOutput->setCells(c, r, QString());
  AdvStringGridOutput->endUpdate();
}

void TFormBoxCox::tableClicked(vp::StringGrid* table, int col, int row) {
  // The base class handles the click first; the message is added only when the size is out of
  // range.
  EngineWindow::tableClicked(table, col, row);
  if (sizeInRange(NNum)) return;
  vp::showError(this, table == AdvStringGridObserved
                          ? QStringLiteral("You must enter the sample size (3-9000) before entering data.")
                          : QStringLiteral("You must enter the number of frequency classes (3-9000) before entering data."));
}

// The constant, then rows 1..N of the table of the code (none when N is out of range:
// the first check refuses the run), each cell strictly.
bool TFormBoxCox::readInput(vb::POWTRANS& call) {
  call.IF8 = IF8;
  call.IKON = IKON;
  // 0 can serve as the mark for a bad size because the smallest size accepted is 3. validateInput
  // relies on this mark.
  rows_ = sizeInRange(NNum).value_or(0);
  call.N = rows_;
  for (int r = 1; r <= rows_; ++r) {
    if (IF8 == 1) {
      call.Y[r - 1] = vb::real32(AdvStringGridObserved->cellReal(1, r));
    } else {
      // Value and frequency of a class share one index. F is filled only in this branch, so later
      // code must look at IF8 before it reads F.
      call.Y[r - 1] = vb::real32(AdvStringGridFreq->cellReal(0, r));
      call.F[r - 1] = vb::real32(AdvStringGridFreq->cellReal(1, r));
    }
  }
  return true;
}

// The size, then row by row: no negative value (nor frequency, read as a whole number),
// and no value that the logarithm cannot take: without a constant no 0, with one no
// value that the constant leaves at or below 0.
vw::Check TFormBoxCox::validateInput(const vb::POWTRANS& call) {
  if (rows_ == 0) return refuse(NNum, kRange);
  for (int i = 0; i < rows_; ++i) {
    const float y = call.Y[static_cast<std::size_t>(i)];
    // This comes before the constant is considered, so a value of -1 is refused even with a
    // constant of 5.
    if (y < 0) return refuse(nullptr, kNegative);
    if (IF8 != 1) {
      try {
        // readInput took the frequency as a real; the cell is read again as an integer so that
        // text which does not convert stops the run. Array index i belongs to table row i + 1.
        if (AdvStringGridFreq->cellInt(1, i + 1) < 0) return refuse(nullptr, kNegative);
      } catch (const vp::CellConversionError& e) {
        conversionFailed(e);
        return vw::Check::Stop;
      }
    }
    // Negative values are already gone here, so comparing with 0 is enough.
    if (IKON == 2 && y == 0) return refuse(nullptr, kZero);
    // With a constant of 0.5 a value of 0 becomes 0.5 and passes; with a constant of -2 a value of
    // 2 becomes 0 and is refused.
    if (IKON == 1 && y + call.XKONST <= 0.0f) return refuse(nullptr, kConstant);
  }
  // The likelihood needs the variance of the transformed values: observations of at least
  // two different values (frequencies are whole numbers, so that makes two observations).
  vw::DataTable* table = IF8 == 1 ? AdvStringGridObserved : AdvStringGridFreq;
  // The column that holds the observed values, used below to put the cursor on the first of them.
  const int valueColumn = IF8 == 1 ? 1 : 0;
  // The engine adds the constant in 32 bits: a constant so large that it swallows the
  // differences leaves the values equal as well.
  const auto shifted = [&](float y) { return IKON == 1 ? vb::real32(static_cast<double>(y) + call.XKONST) : y; };
  // One pass gathers three facts: whether there is any observation, whether two of them differ,
  // and whether they still differ once the constant is added.
  bool any = false, different = false, differentShifted = false;
  float first = 0.0f;
  for (int i = 0; i < rows_; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // A class with frequency 0 holds no observation and must not count as a second value. Values
    // 5, 5, 7 with frequencies 3, 2, 0 are therefore all equal.
    if (IF8 != 1 && !(call.F[k] > 0.0f)) continue;
    // The reference is the first class that counts, which need not be row 1.
    if (!any) first = call.Y[k];
    different = different || call.Y[k] != first;
    // Example: 1 and 2 differ, but with a constant of 1E+9 both round to 1E+9 in 32 bits, so this
    // flag stays false while the one above becomes true.
    differentShifted = differentShifted || shifted(call.Y[k]) != shifted(first);
    any = true;
  }
  // Only a frequency distribution can end up here: with individual values no row is skipped and
  // there are at least 3. Cell (1, 1) is thus the first frequency.
  if (!any) {
    table->setCurrentCell(1, 1);
    return refuse(table, QStringLiteral("Every frequency is 0: there is no observation to analyse."));
  }
  // Tested before the shifted values, because equal data stay equal under any constant; the other
  // order would blame the constant for them.
  if (!different) {
    table->setCurrentCell(valueColumn, 1);
    return refuse(table, QStringLiteral("All observed values are equal, so no transformation can be estimated."));
  }
  if (!differentShifted)
    return refuse(XKONSTNum, QStringLiteral("The constant to be added is so large that all values become equal, so "
                                            "no transformation can be estimated."));
  return vw::Check::Valid;
}

// After the title: the data-input code; N with the values (code 1) or the class values
// and frequencies (code 2), read back in their shortest form; the constant code and, for
// code 1, the constant.
void TFormBoxCox::inputFileLayout(vp::DataLayout& file) {
  // The code stands ahead of the size and the tables because their conditions depend on IF8. The
  // constant code precedes the constant for the same reason.
  fileCode(file, RadioGroup2, QStringLiteral("...Data Input: 1=individual data 2=grouped freq. data"));
  // Two size entries share NNum under opposite conditions, so a file has one of them, with the
  // note that suits its kind of data.
  fileSize(file, NNum, QStringLiteral("...Number of Observations")).onlyIf([this] { return IF8 == 1; });
  fileSize(file, NNum, QStringLiteral("...Number of Frequency Classes")).onlyIf([this] { return IF8 != 1; });
  vp::TableLayout values = fileTable(AdvStringGridObserved, {vp::TableColumn::real(1)});
  values.rowComments = {QStringLiteral("...array of Observed Values.")};
  file.table(std::move(values)).onlyIf([this] { return IF8 == 1; });
  vp::TableLayout classes = fileTable(AdvStringGridFreq, {vp::TableColumn::real(0), vp::TableColumn::real(1)});
  classes.rowComments = {QStringLiteral("...array of Frequency of each Y Observed Value.")};
  file.table(std::move(classes)).onlyIf([this] { return IF8 != 1; });
  fileCode(file, RadioGroup1, QStringLiteral("...1= add a constant  2= do not add a constant"));
  // The constant goes through exactForm both when written and when read, so its text is not tied
  // to the 2 decimals given here.
  file.real(
          QStringLiteral("...Constant to be added to each Y value"), 2, [this] { return XKONSTNum->value(); },
          [this](double v) { XKONSTNum->setText(vp::exactForm(v)); })
      .writtenAs([this] { return vp::exactForm(XKONSTNum->value()); })
      .onlyIf([this] { return IKON == 1; });
}
