/*
 * Builds the window for two-stage sampling in which the same number of subsamples is measured in
 * each sampled primary unit, and carries its data to and from a PRIMSEC call. The two sizes reach
 * the call through the bindings made in the constructor; readInput adds the options and the table,
 * validateInput then refuses sizes or values out of range, and showResults blanks ratios that have
 * no value. The table holds a unit per column and a subsample per row, whereas the input file
 * lists one measurement a line, so measurementOf turns a line number into a cell. In loading, the
 * sizes must come before the measurements, since they decide how many lines follow and where each
 * belongs.
 */
#include "form_twostag1.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs.h"

namespace {

// The design code goes both to the base window and into each call, so the two must agree.
constexpr std::int32_t kEqualSize = 1;

const QString kUnitsRange = QStringLiteral("Number of Primary Sampling Units must be between 2 and 80.");
const QString kSubsamplesRange = QStringLiteral("Number of Subsamples must be between 2 and 80.");
const QString kBothFirst = QStringLiteral(
    "You must enter the Number of Subsamples (2-80) and the Number of Primary Sampling Units (2-80) before entering "
    "data.");
const QString kPossibleUnitsBelow = QStringLiteral(
    "The total number of POSSIBLE Primary Sampling Units must be greater than the number of Primary Units sampled.");

// A navy rule line of the result area.
QFrame* ruleLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  QPalette p = line->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 128));
  line->setPalette(p);
  return line;
}

}  // namespace

// The controls are created first, then showDefaults fills them, then the bindings tie them to
// members of the call. MSSNum must exist before the table, which takes it as the size that its
// rows follow.
TFormTwostag1::TFormTwostag1(QWidget* parent)
    : MultistageWindow("TFormTwostag1", kEqualSize, parent) {
  // The columns follow NSUNum (unitsLeft), the rows MSSNum; a click asks for both.
  addUnitsField(kBothFirst, true);
  MSSNum = addSizeField("MSSNum", QStringLiteral("Number of Subsamples in each Primary Unit"), 2, kMaxSubsamples,
                        kSubsamplesRange, kBothFirst);
  XNEPUNum = addInput("XNEPUNum", QStringLiteral("Total number of possible Subsamples in each Primary Unit"),
                      vp::NumberField::Whole);
  addPossibleUnitsField();
  AdvStringGrid1 = addSubsampleTable("AdvStringGrid1", MSSNum);
  // The columns change when the field is left, not while a number is being typed, so typing 12
  // does not first shrink the table to one unit.
  connect(NSUNum, &vp::TextField::exited, this, [this] { unitsLeft(); });
  // Leaving these fields tells of a value below the one it must reach; the focus goes on.
  addExitCheck(XNEPUNum, vw::ValueRule::holds([this] {
                 // The rule holds as long as the subsample count is below 2, so an unfilled count
                 // raises no message here. With 5 subsamples a possible number of 4 is refused and
                 // 5 passes; the field is read as a decimal, so 4.5 is refused too.
                 return !(MSSNum->whole() >= 2 &&
                          vp::NumberField::readDecimal(XNEPUNum->text()) < static_cast<double>(MSSNum->whole()));
               }),
               QStringLiteral("The total number of POSSIBLE subsamples in each primary unit must be greater than the "
                              "number of subsamples in each primary unit."),
               vw::OnRefusal::GoOn);
  addExitCheck(NTSUNum, vw::ValueRule::holds([this] {
                 // The possible number of units matters for population code 2, the same condition
                 // under which validateInput tests it.
                 return !(population() == 2 && NSUNum->whole() >= 2 && NTSUNum->whole() < NSUNum->whole());
               }),
               kPossibleUnitsBelow, vw::OnRefusal::GoOn);

  addPopulationOptions(QStringLiteral("Number of Primary Units "));
  CL1Label = label("CL1Label", QString());

  XBARNum = resultField("XBARNum", 5);
  XLLNum = resultField("XLLNum", 6);
  XULNum = resultField("XULNum", 6);
  SENum = resultField("SENum", 7);
  PP1Num = resultField("PP1Num", 1);
  PP2Num = resultField("PP2Num", 1);
  S1Num = resultField("S1Num", 6);
  S2Num = resultField("S2Num", 6);
  ITOTNum = resultField("ITOTNum", 0);
  ZMNum = resultField("ZMNum", 0);
  addConfidence(CL1Label, XLLNum, XULNum);

  addResultRow(label("LabelXBAR", QStringLiteral("Mean of data")), {XBARNum});
  addLimitsRow(CL1Label, XLLNum, XULNum);
  addResultRow(label("LabelSE", QStringLiteral("Standard Error of the mean")), {SENum});
  resultArea()->addWidget(ruleLine(this));
  resultArea()->addWidget(label("LabelComponents", QStringLiteral("Components of Variation")), 0, Qt::AlignLeft);
  resultArea()->addWidget(ruleLine(this));
  addResultRow(label("LabelPP1", QStringLiteral("Relative Variation among Primary Sampling Units ")),
               {PP1Num, label("LabelPercent1", QStringLiteral(" %"))});
  addResultRow(label("LabelPP2", QStringLiteral("Relative Variation among the Subsamples")),
               {PP2Num, label("LabelPercent2", QStringLiteral(" %"))});
  addResultRow(label("LabelS1", QStringLiteral("Variance among Primary Sampling Units")),
               {label("LabelEq841", QStringLiteral("(Eq. 8.41)"), true), S1Num});
  addResultRow(label("LabelS2", QStringLiteral("Variance among Subsamples within Primary Units")),
               {label("LabelEq842", QStringLiteral("(Eq. 8.42)"), true), S2Num});
  addResultRow(label("LabelITOT", QStringLiteral("Total number of samples counted")), {ITOTNum});
  addResultRow(label("LabelZM", QStringLiteral("Optimal number of Subsamples to take from each Primary Unit")),
               {label("LabelEq843", QStringLiteral("(Eq. 8.43)"), true), ZMNum});
  showDefaults();

  // readInput uses call.n and call.m without setting them: these two bindings supply them, so
  // removing one would leave the table loops without their size.
  bindArgument(NSUNum, &vb::PRIMSEC::n);
  bindArgument(MSSNum, &vb::PRIMSEC::m);
  bindResult(XBARNum, &vb::PRIMSEC::mean);
  bindResult(XLLNum, &vb::PRIMSEC::lower);
  bindResult(SENum, &vb::PRIMSEC::se);
  bindResult(XULNum, &vb::PRIMSEC::upper);
  // Values of 0 or more (the checks refuse others) have no mean below 0.
  lowerLimitAtLeast(XLLNum, 0.0, kMeanNotNegative);
  bindResult(PP1Num, &vb::PRIMSEC::pp1);
  bindResult(PP2Num, &vb::PRIMSEC::pp2);
  bindResult(S1Num, &vb::PRIMSEC::s1sq);
  bindResult(S2Num, &vb::PRIMSEC::s2sq);
  bindResult(ZMNum, &vb::PRIMSEC::zm);
  bindResult(ITOTNum, &vb::PRIMSEC::itot);
}

// The extra column is column 0, which stands before the units: 5 units give 6 columns, and a size
// out of range gives 81, so that all units stay reachable.
void TFormTwostag1::showUnits() {
  const auto n = sizeInRange(NSUNum);
  AdvStringGrid1->setColCount((n ? *n : kMaxUnits) + 1);
}

// The units' columns follow the size on leaving it (the size shows its range message).
void TFormTwostag1::unitsLeft() {
  // The column count is set before the fitting, so that columns just added are fitted as well.
  showUnits();
  AdvStringGrid1->autoSizeColumns(4);
}

// The click clears the results and asks for both sizes first.
void TFormTwostag1::tableClicked(vp::StringGrid*, int, int) {
  clearResults();
  if (!sizeInRange(NSUNum) || !sizeInRange(MSSNum)) vp::showError(this, kBothFirst);
}

bool TFormTwostag1::cellValid(vw::DataTable*, int, int, const QString& text) {
  return subsampleValid(text, QStringLiteral("Values cannot be negative."));
}

// Copies without judging: it returns true whatever the values are, and the ranges are left to
// validateInput. The two codes set to 1, elem and method, have no control in this window.
bool TFormTwostag1::readInput(vb::PRIMSEC& call) {
  call.design = kEqualSize;
  call.pop = population();
  call.N = saturated(NTSUNum);
  call.M = vb::real32(vp::NumberField::readDecimal(XNEPUNum->text()));
  call.lcl = confidence();
  call.elem = 1;
  call.method = 1;
  // Never beyond the engine's 80 by 80: a larger size is refused by the checks.
  const int units = std::clamp(call.n, 0, kMaxUnits);
  const int subsamples = std::clamp(call.m, 0, kMaxSubsamples);
  // Both the table and X take the unit first and the subsample second, counted from 1, so cell (i,
  // j) goes to X(i, j) without a shift. The table is read row by row: with 3 units, (1,1), (2,1),
  // (3,1), then (1,2).
  for (int j = 1; j <= subsamples; ++j)
    for (int i = 1; i <= units; ++i) call.X(i, j) = vb::real32(AdvStringGrid1->cellReal(i, j));
  return true;
}

// The sizes are tested first because the later loop runs to call.n and call.m, while readInput
// filled no more than 80 by 80. The first failed test ends the checks, so one message is shown at
// a time.
vw::Check TFormTwostag1::validateInput(const vb::PRIMSEC& call) {
  if (call.n < 2 || call.n > kMaxUnits) return refuse(NSUNum, kUnitsRange);
  if (call.m < 2 || call.m > kMaxSubsamples) return refuse(MSSNum, kSubsamplesRange);
  if (call.M < 2) return refuse(XNEPUNum, QStringLiteral("Number of Possible Subsamples must be at least 2."));
  // A possible number equal to the number taken passes: the unit was then measured completely.
  if (call.M < call.m)
    return refuse(XNEPUNum,
                  QStringLiteral("Number of Subsamples cannot be greater than the POSSIBLE number of Subsamples."));
  for (int i = 1; i <= call.n; ++i)
    for (int j = 1; j <= call.m; ++j)
      if (call.X(i, j) < 0) return refuse(nullptr, QStringLiteral("Values in table cannot be negative."));
  // For the other population code N is not tested, so whatever its field holds cannot stop the
  // calculation.
  if (call.pop == 2) {
    if (call.N < 2)
      return refuse(NTSUNum, QStringLiteral("Number of Possible Primary Sampling Units must be at least 2."));
    if (call.N < call.n) return refuse(NTSUNum, kPossibleUnitsBelow);
  }
  return vw::Check::Valid;
}

// Values all equal leave no variation at all: the shares of the two stages are 0 / 0, and
// so is the optimal number of subsamples.
void TFormTwostag1::showResults(const vb::PRIMSEC& call) {
  // Both variances must be zero; when one of them differs from zero, the three fields keep the
  // values that the call returned.
  if (call.s1sq == 0.0 && call.s2sq == 0.0)
    notEstimable({PP1Num, PP2Num, ZMNum},
                 QStringLiteral("Every value is the same: there is no variation to share between the primary units and "
                                "the subsamples, and no optimal number of subsamples."));
}

std::pair<int, int> TFormTwostag1::measurementOf(int row) const {
  const std::int64_t perUnit = std::max<std::int64_t>(MSSNum->whole(), 1);
  const std::int64_t line = std::max(row, 1) - 1;
  return {static_cast<int>(line / perUnit + 1), static_cast<int>(line % perUnit + 1)};
}

// After the first lines, one line a measurement, unit by unit: the unit, then the value.
void TFormTwostag1::inputFileLayout(vp::DataLayout& file) {
  // The number of units is set first, because showUnits reads it back from the field; the columns
  // are thus in place before the measurement lines arrive.
  fileHeader(file, [this](qint64 n) {
    NSUNum->setValue(static_cast<std::int64_t>(n));
    showUnits();
    loadSize(NSUNum, n);
  });
  fileSize(file, MSSNum, QStringLiteral("...Number of Subsamples in each Primary Unit"));
  fileWholeAsReal(file, XNEPUNum, QStringLiteral("...Total no. of possible Subsamples in each Primary Unit"));

  vp::TableLayout measurements;
  measurements.setColumns({vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 2)});
  // Asked for when needed rather than computed here, since in loading the sizes come from earlier
  // lines of the same file. Each count is held to 0 to 6400, so the product stays far inside 64
  // bits even for absurd sizes.
  measurements.rows = [this] {
    const auto count = [](const vp::NumberField* f) {
      return std::clamp<qint64>(f->whole(), 0, qint64{kMaxUnits} * kMaxSubsamples);
    };
    return count(NSUNum) * count(MSSNum);
  };
  measurements.maxRows = qint64{kMaxUnits} * kMaxSubsamples;
  measurements.cellText = [this](int row, int column) {
    const auto [unit, subsample] = measurementOf(row);
    return column == 0 ? QString::number(unit) : AdvStringGrid1->cells(unit, subsample);
  };
  // The cell follows from the position of the line, not from the unit number written on it, so the
  // lines must be in unit order. A position beyond 80 by 80 is dropped instead of being stored.
  measurements.setCellText = [this](int row, int, const QString& text) {
    const auto [unit, subsample] = measurementOf(row);
    if (unit <= kMaxUnits && subsample <= kMaxSubsamples) AdvStringGrid1->setCells(unit, subsample, text);
  };
  measurements.rowComments = {QStringLiteral("...Array of measurement in each subsample"),
                              QStringLiteral("...Subsample #, measurement in each line")};
  file.table(std::move(measurements));
}

// Clears the old measurements before a load, so that a smaller data set does not leave values of
// the previous one in the table.
void TFormTwostag1::prepareLoad() { blankSubsamples(); }

void TFormTwostag1::loadFinished() {
  AdvStringGrid1->autoSizeColumns(4);
  AdvStringGrid1->setDefaultColWidth(50);
}
