/*
 * Builds the window for two-stage sampling from primary units of unequal size and carries its data
 * to and from a PRIMSEC call. One table gives each unit's counts and, for method 4, its selection
 * probability; a second holds the measurements, a column per unit, as deep as that unit's count.
 * Hence readInput takes the counts before the measurements, and the file gives each unit's counts
 * before its observed lines. The element and method options decide which controls show, which
 * values are read and checked, and which lines the file has. While a file loads, loading_ makes
 * the line counts come from takenRead_ instead of the table.
 */
#include "form_twostag2.h"

#include <QFormLayout>
#include <QLabel>

#include <algorithm>

#include "dialogs.h"
#include "number_format.h"

namespace {

constexpr std::int32_t kUnequalSize = 2;
// This method alone uses the probability: the code brings up the fourth table column and switches
// on the reading and checking of z and the probability line of the file.
constexpr std::int32_t kEstimatedSize = 4;  // Cochran's method IV

// The columns of the unit table.
constexpr int kTaken = 1;
// These numbers are table columns, with the unit number in column 0; the call's arrays and the
// file layout use them too, so a reordered heading needs the same change here.
constexpr int kPossible = 2;
constexpr int kProbability = 3;

// The widest line of an option's item, in pixels.
constexpr int kItemWidth = 250;

// Shared by cellValid, when a cell is entered, and validateInput, before the calculation, so both
// refuse in the same words.
const QString kTakenBelow = QStringLiteral("Number of Subsamples must be at least 2.");
const QString kPossibleBelow = QStringLiteral("Number of Possible Subsamples must be at least 2.");
const QString kProbabilityRange = QStringLiteral("Probabilities must be between 0 and 1.");
const QString kNegative = QStringLiteral("Values cannot be negative.");

}  // namespace

TFormTwostag2::TFormTwostag2(QWidget* parent)
    : MultistageWindow("TFormTwostag2", kUnequalSize, parent) {
  addUnitsField(QStringLiteral("You must enter the Number of Primary Sampling Units (2-80) before entering data."),
                true);
  addPossibleUnitsField();
  AMLabel = label("AMLabel", QStringLiteral("Total Number of Elements in Entire Population"));
  AMNum = addLabelledInput("AMNum", AMLabel);
  AdvStringGrid2 = addTable("AdvStringGrid2",
                            {.headers = {QStringLiteral("Primary Unit"), QStringLiteral("Number of Subsamples Taken"),
                                         QStringLiteral("Number of Possible Subsamples"),
                                         QStringLiteral("Estimated Probability of Sampling")},
                             .maxRows = kMaxUnits,
                             .size = NSUNum,
                             .columns = {vw::Column::Integer, vw::Column::Integer, vw::Column::Real}});
  // No size field is given, because no single subsample count holds for all units: how many rows
  // count in a column depends on that unit's entry in AdvStringGrid2.
  AdvStringGridX = addSubsampleTable("AdvStringGridX", nullptr);

  addPopulationOptions(QStringLiteral(" Number of Primary Units "));
  RadioGroupISS = addOptions("RadioGroupISS", QStringLiteral(" Number of Elements  (subsamples) "),
                             {QStringLiteral("Total Number of Elements in Entire Population is Known"),
                              QStringLiteral("Total Number of Elements in Entire Population is Unknown")},
                             {1, 2}, 0);
  RadioGroupIMETH = addOptions(
      "RadioGroupIMETH", QStringLiteral(" Method "),
      {QStringLiteral("Units selected with equal probabilities regardless of size (Cochran Method I)"),
       QStringLiteral("Proportional subsampling (same proportion taken from each unit - Cochran Method II)"),
       QStringLiteral("Probability proportional to size (Cochran Method III)"),
       QStringLiteral("Probability proportional to estimated size (Cochran Method IV)")},
      {1, 2, 3, 4}, 0);
  // The long items on more than one line, so that the window fits a small screen.
  RadioGroupISS->wrapItems(kItemWidth);
  RadioGroupIMETH->wrapItems(kItemWidth);

  YDBARNum = resultField("YDBARNum", 6);
  XLL2Num = resultField("XLL2Num", 6);
  XUL2Num = resultField("XUL2Num", 6);
  VAR1Num = resultField("VAR1Num", 6);
  SE2Num = resultField("SE2Num", 7);
  AM3Num = resultField("AM3Num", 0);
  CL2Label = label("CL2Label", QString());
  AM3Label = label("AM3Label", QStringLiteral("Estimate of Total number of Elements"));
  addConfidence(CL2Label, XLL2Num, XUL2Num);
  addResultRow(label("LabelYDBAR", QStringLiteral("Estimated Mean per Element")), {YDBARNum});
  addLimitsRow(CL2Label, XLL2Num, XUL2Num);
  addResultRow(label("LabelVAR1", QStringLiteral("Variance of the mean")), {VAR1Num});
  addResultRow(label("LabelSE2", QStringLiteral("Standard Error of the mean")), {SE2Num});
  addResultRow(AM3Label, {AM3Num});
  // Must come after all controls exist: the override below reaches the element fields, their label
  // and the unit table.
  showDefaults();

  // Supplies call.n, on which the loops of readInput and validateInput rest. The subsample counts
  // have no such binding, since they differ by unit and are read from the table.
  bindArgument(NSUNum, &vb::PRIMSEC::n);
  bindResult(AM3Num, &vb::PRIMSEC::am3);
  bindResult(YDBARNum, &vb::PRIMSEC::ybarElem);
  bindResult(VAR1Num, &vb::PRIMSEC::varMean);
  bindResult(SE2Num, &vb::PRIMSEC::se2);
  bindResult(XLL2Num, &vb::PRIMSEC::lower2);
  bindResult(XUL2Num, &vb::PRIMSEC::upper2);
  lowerLimitAtLeast(XLL2Num, 0.0, kMeanNotNegative);
}

// The base goes first, so that showElements and showMethod see the default option codes and not
// earlier ones.
void TFormTwostag2::showDefaults() {
  MultistageWindow::showDefaults();
  showElements();
  showMethod();
}

void TFormTwostag2::optionChosen(vp::OptionGroup* group) {
  MultistageWindow::optionChosen(group);
  if (group == RadioGroupISS) showElements();
  if (group == RadioGroupIMETH) showMethod();
}

// The total number of elements is either an input or an estimate: with code 1 its input row shows
// and the estimate is hidden, with code 2 the reverse.
void TFormTwostag2::showElements() {
  inputLayout()->setRowVisible(AMNum, elements() == 1);
  AM3Label->setVisible(elements() == 2);
  AM3Num->setVisible(elements() == 2);
}

void TFormTwostag2::showMethod() {
  // The count includes column 0, so 3 columns show the two counts and 4 add the probability.
  AdvStringGrid2->setColCount(method() == kEstimatedSize ? 4 : 3);
  AdvStringGrid2->autoSizeColumns(4);
  AdvStringGrid2->setDefaultColWidth(150);
  // The unit numbers need 50 pixels; the heading "Primary Unit" is not cut.
  AdvStringGrid2->setColWidth(0, std::max(50, AdvStringGrid2->colWidth(0)));
}

// Judges one cell by itself. That the number taken does not exceed the possible number, or 80, is
// left to validateInput, as it may depend on a neighbouring cell not yet filled in.
bool TFormTwostag2::cellValid(vw::DataTable* table, int col, int, const QString& text) {
  if (table == AdvStringGridX) return subsampleValid(text, kNegative);
  const auto fail = [this](const QString& message) {
    vp::showError(this, message);
    return false;
  };
  if (col == kTaken && typedInt(text) < 2) return fail(kTakenBelow);
  if (col == kPossible && typedInt(text) < 2) return fail(kPossibleBelow);
  if (col == kProbability) {
    const double p = typedReal(text);
    // Both ends are accepted here; a probability of exactly 0 is refused later by validateInput,
    // and then just for method 4.
    if (p < 0 || p > 1) return fail(kProbabilityRange);
  }
  return true;
}

bool TFormTwostag2::readInput(vb::PRIMSEC& call) {
  call.design = kUnequalSize;
  call.pop = population();
  call.N = saturated(NTSUNum);
  call.lcl = confidence();
  call.elem = elements();
  // An unknown total is passed as 0, so a number left in the hidden field does not reach the call.
  call.M0 = call.elem == 1 ? vb::real32(vp::NumberField::readDecimal(AMNum->text())) : 0.0f;
  call.method = method();
  // Never beyond the engine's arrays: more units or subsamples are refused by the checks.
  const int units = std::clamp(call.n, 0, kMaxUnits);
  // Table rows count from 1 and the call's arrays from 0: unit 1 is row 1 and element 0. X, in the
  // loop below, takes the unit number itself.
  for (int i = 1; i <= units; ++i) {
    call.mTaken[i - 1] = vb::real32(AdvStringGrid2->cellReal(kTaken, i));
    call.mPossible[i - 1] = vb::real32(AdvStringGrid2->cellReal(kPossible, i));
    if (call.method == kEstimatedSize) call.z[i - 1] = vb::real32(AdvStringGrid2->cellReal(kProbability, i));
  }
  for (int i = 1; i <= units; ++i) {
    // The count bounds the inner loop, so it is held to the 80 subsamples X is filled for. A count
    // with a fraction is rounded here (2.5 to 2, 3.5 to 4) just to have a loop limit;
    // validateInput refuses it afterwards.
    const auto taken = std::clamp<std::int64_t>(roundHalfEven(call.mTaken[i - 1]), 0, kMaxSubsamples);
    for (int j = 1; j <= taken; ++j) {
      // An empty cell counts as 0 (and shows it); a single blank is no number.
      if (AdvStringGridX->cells(i, j).isEmpty()) AdvStringGridX->setCells(i, j, QStringLiteral("0"));
      call.X(i, j) = vb::real32(AdvStringGridX->cellReal(i, j));
    }
  }
  return true;
}

// Takes the counts from the table again instead of from the call, where they are single-precision
// reals, so that a fraction is noticed. A refusal names the problem and ends the checks; a cell
// that cannot be converted ends them with Stop after its own error box.
vw::Check TFormTwostag2::validateInput(const vb::PRIMSEC& call) {
  if (call.n < 2 || call.n > kMaxUnits)
    return refuse(NSUNum, QStringLiteral("Number of Primary Sampling Units must be between 2 and 80."));
  if (call.pop == 2) {
    if (call.N < 2)
      return refuse(NTSUNum, QStringLiteral("Number of Possible Primary Sampling Units must be at least 2."));
    if (call.N < call.n)
      return refuse(NTSUNum, QStringLiteral("Number of POSSIBLE Primary Sampling Units must be greater than the "
                                            "number of Primary Sampling Units."));
  }
  // Kept in 64 bits: 80 counts near the 32-bit limit add up to about 1.7e11.
  std::int64_t possibleSum = 0;
  try {
    // The counts as whole numbers: a count with decimals is no whole number.
    for (int i = 1; i <= call.n; ++i) {
      const std::int32_t taken = AdvStringGrid2->cellInt(kTaken, i);
      if (taken < 2) return refuse(nullptr, kTakenBelow);
      // The subsample table holds 80 subsamples of a unit.
      if (taken > kMaxSubsamples)
        return refuse(nullptr, QStringLiteral("Number of Subsamples must be between 2 and 80."));
      const std::int32_t possible = AdvStringGrid2->cellInt(kPossible, i);
      if (possible < 2) return refuse(nullptr, kPossibleBelow);
      // The subsamples are drawn from those the unit holds.
      if (taken > possible)
        return refuseAt(AdvStringGrid2, kTaken, i,
                          QStringLiteral("Primary unit %1 (row %1) has %2 subsamples taken of %3 possible: the number "
                                         "of subsamples must lie between 2 and the number of possible subsamples.")
                              .arg(i)
                              .arg(taken)
                              .arg(possible));
      // Summed over the sampled units for the test of the total number of elements after the loop.
      possibleSum += possible;
      if (call.method == kEstimatedSize && (call.z[i - 1] < 0 || call.z[i - 1] > 1))
        return refuse(nullptr, kProbabilityRange);
      // Each unit's total is divided by its probability of selection.
      if (call.method == kEstimatedSize && call.z[i - 1] == 0)
        return refuseAt(AdvStringGrid2, kProbability, i,
                          QStringLiteral("The probability of selection of primary unit %1 (row %1) is 0: a unit that "
                                         "was sampled has a probability greater than 0 and at most 1.")
                              .arg(i));
      for (int j = 1; j <= taken; ++j)
        if (call.X(i, j) < 0) return refuse(nullptr, kNegative);
    }
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);
    return vw::Check::Stop;
  }
  // The sampled units are part of the population, so its total cannot be below their sum: with
  // units of 40 and 60 possible subsamples, 99 elements are refused and 100 pass.
  if (call.elem == 1) {
    if (call.M0 < 2) return refuse(AMNum, QStringLiteral("Number of Elements must be at least 2."));
    if (static_cast<double>(call.M0) < static_cast<double>(possibleSum))
      return refuse(AMNum, QStringLiteral("The Total Number of Elements in Entire Population must be greater than "
                                          "the sum of the Number of Possible Subsamples in each Primary Unit "
                                          "listed in the table."));
  }
  return vw::Check::Valid;
}

// Says how many observed lines unit `unit`, counted from 1, has in the file. In loading it is the
// count just read for that unit, kept in takenRead_; in saving it is the table cell. A blank cell
// gives no lines, and a count of 95 gives 80.
qint64 TFormTwostag2::subsampleLines(int unit) const {
  double count = 0;
  if (loading_) {
    count = takenRead_[static_cast<std::size_t>(unit - 1)];
  } else {
    // A count that is no number cannot be saved: the conversion error box, nothing written.
    const QString text = AdvStringGrid2->cells(kTaken, unit);
    count = text.trimmed().isEmpty() ? 0.0 : AdvStringGrid2->cellReal(kTaken, unit);
  }
  return std::clamp<qint64>(roundHalfEven(count), 0, kMaxSubsamples);
}

// After the first lines: the elements code (and the number of elements when known), the
// method, then a block per unit: its counts (and probability), then its subsamples.
void TFormTwostag2::inputFileLayout(vp::DataLayout& file) {
  // The order matters in loading: the number of units, the elements code and the method are read
  // first, because the conditions on later lines ask the controls for them.
  fileHeader(file, [this](qint64 n) { loadSize(NSUNum, n); });
  fileCode(file, RadioGroupISS, QStringLiteral("...Total no. of Elements in Entire Pop. 1=known 2=unknown"));
  fileWholeAsReal(file, AMNum, QStringLiteral("...Total no. Elements in Entire Population")).onlyIf([this] {
    return elements() == 1;
  });
  fileCode(file, RadioGroupIMETH, QStringLiteral("...Cochran Method of Sampling 1 to 4"));

  // Lines for all 80 units are laid out in advance, since the number of units is not known until
  // the file is read. The condition `listed` is evaluated at that time and passes over the rest:
  // with 3 units, the blocks from 4 on are skipped.
  for (int k = 1; k <= kMaxUnits; ++k) {
    const auto listed = [this, k] { return NSUNum->whole() >= k; };
    const QString unit = QStringLiteral(" ") + QString::number(k);
    const auto unitCell = [this, k](int col, int decimals) {
      return [this, k, col, decimals](double v) { AdvStringGrid2->setCells(col, k, vp::loadedRealForm(v, decimals)); };
    };
    // Gives the cell's text as it stands, so saving writes what the user typed and not a
    // reformatted number.
    const auto cellOf = [this, k](int col) { return [this, k, col] { return AdvStringGrid2->cells(col, k); }; };
    // The two counts are whole numbers ("12.0" is 12): one with a fraction ends the load,
    // named as its cell is (the count taken also says how many lines follow).
    const auto unitCount = [this, k](int col) {
      return [this, k, col](qint64 v) {
        // The count is stored before the unit's table of observed lines asks subsampleLines for
        // it; without this the table would have no rows in loading.
        if (col == kTaken) takenRead_[static_cast<std::size_t>(k - 1)] = static_cast<double>(v);
        AdvStringGrid2->setCells(col, k, QString::number(v));
      };
    };
    const QString unitName = QStringLiteral("Primary Unit %1, ").arg(k);
    file.integer(QStringLiteral("...No. of samples taken in Primary Unit") + unit, [] { return qint64{0}; },
                 unitCount(kTaken))
        .writtenAs(cellOf(kTaken))
        .onlyIf(listed)
        .required();  // the count of the unit's observed lines
    fileNamed(file, unitName + QStringLiteral("Number of Subsamples Taken"));
    file.integer(QStringLiteral("...No. of possible samples in Primary Unit") + unit, [] { return qint64{0}; },
                 unitCount(kPossible))
        .writtenAs(cellOf(kPossible))
        .onlyIf(listed);
    fileNamed(file, unitName + QStringLiteral("Number of Possible Subsamples"));
    // Present for a listed unit under method 4; with another method the file goes from the two
    // counts straight to the observed data.
    file.real(QStringLiteral("...Possibility of sampling this Primary Unit") + unit, 2, [] { return 0.0; },
              unitCell(kProbability, 2))
        .writtenAs(cellOf(kProbability))
        .onlyIf([this, listed] { return listed() && method() == kEstimatedSize; });

    vp::TableLayout observed;
    // A table of one column, which is number k, the unit's own column in AdvStringGridX. For unit
    // 3 the first line goes to column 3, row 1, the next to column 3, row 2.
    observed.setColumns({vp::TableColumn::real(k, 2)});
    observed.rows = [this, k] { return subsampleLines(k); };
    observed.maxRows = kMaxSubsamples;
    observed.cellText = [this](int row, int col) { return AdvStringGridX->cells(col, row); };
    observed.setCellText = [this](int row, int col, const QString& text) { AdvStringGridX->setCells(col, row, text); };
    observed.rowComments = {QStringLiteral("...Observed data for Primary Unit") + unit};
    file.table(std::move(observed)).onlyIf(listed);
  }
}

// All 80 rows are set to 0, the probabilities included even when their column is not shown, so
// that units or values the file does not give keep nothing of the previous data.
void TFormTwostag2::prepareLoad() {
  AdvStringGrid2->beginUpdate();
  for (int k = 1; k <= kMaxUnits; ++k)
    for (int col = kTaken; col <= kProbability; ++col) AdvStringGrid2->setCells(col, k, QStringLiteral("0"));
  AdvStringGrid2->endUpdate();
  blankSubsamples();
  // A unit whose count has not been read then has no observed lines, instead of as many as in the
  // load before.
  takenRead_.fill(0.0);
  loading_ = true;
}

// The flag must be cleared here, or a later save would count lines by the loaded file and overlook
// edits in the table. The columns are then set again for the method that the file chose.
void TFormTwostag2::loadFinished() {
  loading_ = false;
  showMethod();
}
