/*
 * Builds a window that estimates a stratified mean and total with vb::LYRMEAN and, when asked,
 * allocates samples to the strata for a fixed cost or a fixed precision. Option groups feed five
 * codes (INDEX, LCL, IOPTION, ICOST, I7) kept in the window; optionChosen updates them, and
 * enableForOptions derives from them which fields and columns are in use. For a run, readInput
 * copies the codes and tables into the call, validateInput refuses unusable values, and
 * showResults adds notes to the results that the bindings show. The same codes decide which
 * entries the input file holds, so enabling, checking and filing must follow the same conditions.
 */
#include "form_strata.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "confidence_code.h"
#include "dialogs.h"
#include "folders.h"
#include "number_format.h"

#include <algorithm>
#include <cmath>

namespace {

// The extent of the engine's arrays bounds the tables, the size field and the loops alike. The
// messages below spell out the upper limit as text, so a change of the extent must be carried into
// them by hand.
constexpr int kStrata = vb::LYRMEAN::kStrata;

const QString kStrataRange = QStringLiteral("You must enter a number between 2 and 30 in the Number of Strata field.");
const QString kStrataFirst = QStringLiteral("You must enter the Number of Strata (2-30) before entering data.");
const QString kSizes = QStringLiteral("Physical and sample sizes of strata cannot be negative or 0.");
const QString kMeans = QStringLiteral("Means and variances for each strata cannot be negative.");
const QString kProportions = QStringLiteral("Proportion data for each strata must be between 0 and 1.");
const QString kCosts = QStringLiteral("Cost data cannot be negative or 0.");
const QString kPrecision = QStringLiteral(
    "You must enter a number greater than 0 for Absolute Precision of Stratified Mean that you wish to achieve.");
const QString kPrecisionPerSample = QStringLiteral(
    "You must enter a number greater than 0 for Absolute Precision of Stratified Mean per Sample that you wish to "
    "achieve.");
const QString kMoney = QStringLiteral("You must enter a number greater than 0 for Total Money Available.");
const QString kOverhead = QStringLiteral("You cannot enter negative numbers for Overhead Cost.");
// The typed-cell checks.
const QString kCellPositive = QStringLiteral("Numbers cannot be negative.");
const QString kCellNotNegative = QStringLiteral("Numbers must be greater than 0.");
const QString kCellProportion = QStringLiteral("Proportions must be between 0 and 1.");

// Column 1 of the allocation table changes its heading with the option; enableForOptions puts this
// text back when optimal allocation is left.
const QString kInfinite = QStringLiteral("Sample Size - Infinite Population");
const QString kFinite = QStringLiteral("Sample Size - Finite Population");

// A 32-bit value in a message: at most 7 significant digits, no trailing zeros.
QString shortForm(float v) { return QString::number(static_cast<double>(v), 'g', 7); }

// The level text comes from the confidence code: code 2 gives "with 95% Confidence Limits ". The
// same caption serves the limits of the mean and of the total.
QString limitsCaption(std::int32_t lcl) {
  return QStringLiteral("with ") + vw::confidenceLevel(lcl) + QStringLiteral("% Confidence Limits ");
}

}  // namespace

// Creates the inputs, options and results in the order they appear, then sets the defaults, then
// ties fields to members of the engine call. Widgets must exist before showDefaults, because
// optionChosen and enableForOptions touch labels, tables and fields from all parts of the window.
TFormStrata::TFormStrata(QWidget* parent)
    : EngineWindow("TFormStrata", parent) {
  // Created first because the stratum, cost and allocation tables below all take this field as
  // their size.
  ISTNum = addSizeField("ISTNum", QStringLiteral("Number of Strata"), 2, kStrata, kStrataRange, kStrataFirst);
  // Four data columns are declared, the most that are needed; optionChosen cuts them to three for
  // proportions, which have no variance column.
  AdvStringGridIN = addTable("AdvStringGridIN",
                             {.headers = {QStringLiteral("Stratum"), QStringLiteral("  Physical Size in Sample Size Units"),
                                          QStringLiteral("Sample Size"), QStringLiteral("Mean"),
                                          QStringLiteral("Variance")},
                              .maxRows = kStrata,
                              .size = ISTNum,
                              .columns = {vw::Column::Real, vw::Column::Real, vw::Column::Real, vw::Column::Real}});
  AdvStringGridIN->autoSizeColumns(8);
  // The long captions take two or three lines, so that the window fits smaller screens.
  DNum = addInput("DNum", QStringLiteral("Absolute Precision of Stratified\nMean that you wish to achieve"),
                  vp::NumberField::Decimal, 4);
  AdvStringGridCOST = addTable("AdvStringGridCOST", {.headers = {QStringLiteral("Stratum"), QStringLiteral("Cost")},
                                                     .maxRows = kStrata,
                                                     .size = ISTNum,
                                                     .columns = {vw::Column::Real}});
  CZERONum = addInput("CZERONum", QStringLiteral("Overhead Cost"), vp::NumberField::Decimal, 2);
  COSTNum = addInput("COSTNum", QStringLiteral("Total Money Available"), vp::NumberField::Decimal, 2);
  D6Num = addInput("D6Num",
                   QStringLiteral("Absolute Precision of Stratified\nMean per Sample that you\nwish to achieve"),
                   vp::NumberField::Decimal, 4);

  // The codes in braces are what code() returns and what the engine and the input file use; the
  // number after them picks the item selected at the start. It has to agree with the code set in
  // showDefaults: item 0 here is code 1, as INDEX starts.
  RadioGroupINDEX = addOptions("RadioGroupINDEX", QStringLiteral(" Data "),
                               {QStringLiteral("Measurements"), QStringLiteral("Proportions")}, {1, 2}, 0);
  RadioGroupLCL = addConfidenceOptions("RadioGroupLCL", QStringLiteral(" Confidence Limits "));
  // Item 1 is selected at the start, which is code 2, optimal allocation. This matches IOPTION = 2
  // in showDefaults.
  RadioGroupIOPTION = addOptions("RadioGroupIOPTION", QStringLiteral(" Sampling Allocation Options "),
                                 {QStringLiteral("Proportional allocation"), QStringLiteral("Optimal allocation"),
                                  QStringLiteral("Do not compute allocation for sampling")},
                                 {1, 2, 3}, 1);
  RadioGroupICOST = addOptions("RadioGroupICOST", QStringLiteral(" Cost Data "),
                               {QStringLiteral("Available"), QStringLiteral("Not Available")}, {1, 2}, 0);
  RadioGroupI7 = addOptions("RadioGroupI7", QStringLiteral(" Optimal Allocation "),
                            {QStringLiteral("For Fixed Cost"), QStringLiteral("For Fixed Width of Confidence Interval")},
                            {1, 2}, 0);

  // Two option groups a row where they are short.
  sideBySide(RadioGroupINDEX, RadioGroupLCL, 0);
  // Position 2 counts after both groups have left the layout. With the first pair at 0 and
  // RadioGroupIOPTION at 1, the second pair goes to the end.
  sideBySide(RadioGroupICOST, RadioGroupI7, 2);
  optionLayout()->setAlignment(RadioGroupIOPTION, Qt::AlignLeft);

  XSTNum = resultField("XSTNum", 6);
  XLNum = resultField("XLNum", 6);
  XUNum = resultField("XUNum", 6);
  SENum = resultField("SENum", 7);
  XTOTNum = resultField("XTOTNum", 4);
  ZLNum = resultField("ZLNum", 4);
  ZUNum = resultField("ZUNum", 4);
  SET1Num = resultField("SET1Num", 6);
  DFNum = resultField("DFNum", 0);
  ENNum = resultField("ENNum", 1);
  EN2Num = resultField("EN2Num", 1);
  // Code 2 is the starting value of LCL; optionChosen rewrites both captions whenever the
  // confidence level changes.
  CL1Label = label("CL1Label", limitsCaption(2));
  CL2Label = label("CL2Label", limitsCaption(2));
  // Each estimate with its standard error beside it.
  const auto row = [](std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right) {
    // The layout is made without a parent, so each caller must pass it on to addLayout, which
    // takes ownership. The stretch at the end keeps the widgets together at the left when the
    // window is widened.
    auto* r = new QHBoxLayout;
    for (QWidget* w : left) r->addWidget(w);
    if (right.size() > 0) r->addSpacing(24);
    for (QWidget* w : right) r->addWidget(w);
    r->addStretch(1);
    return r;
  };
  resultArea()->addLayout(row({label("LabelXST", QStringLiteral("Stratified Mean per Sample Unit")),
                               label("LabelEqXST", QStringLiteral("(Eq. 8.16)"), true), XSTNum},
                              {label("LabelSE", QStringLiteral("Standard Error of the Mean")), SENum}));
  addLimitsRow(CL1Label, XLNum, XUNum, {.to = "LabelTo1"});
  resultArea()->addLayout(row({label("LabelXTOT", QStringLiteral("Stratified Population Total")),
                               label("LabelEqXTOT", QStringLiteral("(Eq. 8.17)"), true), XTOTNum},
                              {label("LabelSET", QStringLiteral("Standard Error of the Total")), SET1Num}));
  addLimitsRow(CL2Label, ZLNum, ZUNum, {.to = "LabelTo2"});
  resultArea()->addLayout(
      row({label("LabelDF", QStringLiteral("Effective Number of Degrees of Freedom")), DFNum}, {}));

  // The allocation: its heading and note, then its sizes beside the table.
  LabelIOPTION = label("LabelIOPTION", QStringLiteral("Optimal Allocation"));
  // A changed copy of the font has to be set back on the label, since font() does not give access
  // to the label's own.
  QFont heading = LabelIOPTION->font();
  heading.setBold(true);
  LabelIOPTION->setFont(heading);
  NoteLabel = label("NoteLabel", QStringLiteral("Note:"));
  NoteTextLabel =
      label("NoteTextLabel", QStringLiteral("You should always maintain a sample size of at least 2 in each stratum."));
  resultArea()->addLayout(row({LabelIOPTION}, {NoteLabel, NoteTextLabel}));
  LabelEN = label("LabelEN", QStringLiteral("Total sample size needed for\nan infinite population"));
  EquationLabel = label("EquationLabel", QStringLiteral("(Eq. 8.27)"), true);
  LabelEN2 = label("LabelEN2", QStringLiteral("Total sample size needed for\na finite population"));
  FiniteLabel = label("FiniteLabel",
                      QStringLiteral("FINITE population defined on basis of\nphysical size of strata given above."));
  AdvStringGridOut = addResultTable(
      "AdvStringGridOut", {.headers = {QStringLiteral("Stratum"), kInfinite, kFinite},
                           .rows = kStrata,
                           .columns = {{}, {vw::ResultTableDesign::Form::Fixed, 1}, {vw::ResultTableDesign::Form::Fixed, 1}},
                           .zeroOnClear = true,
                           .size = ISTNum});
  auto* sizes = new QVBoxLayout;
  sizes->addLayout(row({LabelEN, EquationLabel, ENNum}, {}));
  sizes->addLayout(row({LabelEN2, EN2Num}, {}));
  sizes->addWidget(FiniteLabel);
  sizes->addStretch(1);
  auto* allocation = new QHBoxLayout;
  allocation->addLayout(sizes);
  // The table was placed in the result area when it was created. It is taken out there before it
  // joins the inner layout, so that only one layout manages its position.
  resultArea()->removeWidget(AdvStringGridOut);
  allocation->addWidget(AdvStringGridOut, 1);
  resultArea()->addLayout(allocation, 1);
  AdvStringGridOut->beginUpdate();
  // The stratum numbers are written once for the full extent, so they are ready whatever number of
  // strata is entered later.
  for (int r = 1; r <= kStrata; ++r) AdvStringGridOut->setCells(0, r, QString::number(r));
  AdvStringGridOut->endUpdate();
  AdvStringGridCOST->autoSizeColumns(8);
  AdvStringGridOut->autoSizeColumns(8);
  // Runs this class's own version even though the method is virtual, because the object is still
  // under construction here; a class derived from this one would not get its override called.
  showDefaults();

  // Only single fields are bound. The option codes and the table columns have no binding and reach
  // the call through readInput, so a new code or input column must be added there.
  bindArgument(ISTNum, &vb::LYRMEAN::IST);
  bindArgument(DNum, &vb::LYRMEAN::D);
  bindArgument(CZERONum, &vb::LYRMEAN::CZERO);
  bindArgument(COSTNum, &vb::LYRMEAN::COST);
  bindResult(XSTNum, &vb::LYRMEAN::XST);
  bindResult(SENum, &vb::LYRMEAN::SE);
  bindResult(XTOTNum, &vb::LYRMEAN::XTOT);
  bindResult(SET1Num, &vb::LYRMEAN::SET);
  bindResult(DFNum, &vb::LYRMEAN::DF);
  bindResult(XLNum, &vb::LYRMEAN::XL);
  bindResult(XUNum, &vb::LYRMEAN::XU);
  bindResult(ZLNum, &vb::LYRMEAN::ZL);
  bindResult(ZUNum, &vb::LYRMEAN::ZU);
  // Means and proportions of 0 or more (the checks refuse others) have no mean or total below 0.
  lowerLimitAtLeast(XLNum, 0.0, QStringLiteral("as a mean of values that are not negative cannot be negative"));
  lowerLimitAtLeast(ZLNum, 0.0, QStringLiteral("as a total of values that are not negative cannot be negative"));
  bindResult(ENNum, &vb::LYRMEAN::EN);
  bindResult(EN2Num, &vb::LYRMEAN::EN2);
  // Optimal allocation has one column, the sample size needed; the other allocations the
  // sizes for an infinite, then a finite population.
  const When optimalAllocation = when([](const vb::LYRMEAN& call) { return call.IOPTION == 2; });
  // Covers proportional allocation and also option 3, which computes none. Together with the
  // condition above it gives each run exactly one meaning for column 1.
  const When otherAllocation = when([](const vb::LYRMEAN& call) { return call.IOPTION != 2; });
  // Q moves with the option: under optimal allocation it fills column 1, otherwise column 2 with
  // AE beside it in column 1. noteWhatCannotBeEstimated repeats this mapping to find the cells of
  // undefined values, so both must change together.
  bindColumn(AdvStringGridOut, 1, &vb::LYRMEAN::Q, rows(kStrata), optimalAllocation);
  bindColumn(AdvStringGridOut, 1, &vb::LYRMEAN::AE, rows(kStrata), otherAllocation);
  bindColumn(AdvStringGridOut, 2, &vb::LYRMEAN::Q, rows(kStrata), otherAllocation);
  // The fixed-width precision only where it is used: given otherwise, the engine would
  // take it for the no-cost allocation in place of DNum, which the checks test and the
  // file keeps.
  bindArgument(D6Num, &vb::LYRMEAN::D6, when([this](const vb::LYRMEAN&) { return fixedWidth(); }));
}

// All five codes are set before the first optionChosen call, because enableForOptions reads
// IOPTION, ICOST and I7 together and must not meet one that is still unset. Each call then takes
// the code again from its group and brings captions, columns and enabling into line.
void TFormStrata::showDefaults() {
  INDEX = 1;
  LCL = 2;
  IOPTION = 2;
  ICOST = 1;
  I7 = 1;
  for (vp::OptionGroup* g : {RadioGroupINDEX, RadioGroupLCL, RadioGroupIOPTION, RadioGroupICOST, RadioGroupI7})
    optionChosen(g);
  // As the window opens, the finite-population note stands enabled.
  enable(FiniteLabel, true);
}

// Moves two option groups from rows of their own into one shared row. Both are removed before the
// pair is inserted, so the position counts the entries that remain without them.
void TFormStrata::sideBySide(vp::OptionGroup* left, vp::OptionGroup* right, int at) {
  auto* pair = new QHBoxLayout;
  for (vp::OptionGroup* g : {left, right}) {
    optionLayout()->removeWidget(g);
    pair->addWidget(g, 0, Qt::AlignTop);
  }
  pair->addStretch(1);
  optionLayout()->insertLayout(at, pair);
}

// Result fields and plain labels are not rows of the input form; for them labelForField returns
// null and only the control itself changes.
void TFormStrata::enable(QWidget* control, bool on) {
  control->setEnabled(on);
  // A field goes together with its label.
  if (QWidget* l = inputLayout()->labelForField(control)) l->setEnabled(on);
}

// Stores the new code of the group that changed and updates what depends on it. INDEX and LCL
// affect only their own table or captions, while the three allocation groups depend on one another
// and so share enableForOptions.
void TFormStrata::optionChosen(vp::OptionGroup* group) {
  const std::int32_t code = group->code();
  if (group == RadioGroupINDEX) {
    INDEX = code;
    // Proportions need only physical size, sample size and proportion; the variance column is
    // hidden but keeps its cells, which readInput still reads.
    AdvStringGridIN->setDataCols(INDEX == 2 ? 3 : 4);
    AdvStringGridIN->setCells(3, 0, INDEX == 2 ? QStringLiteral("Proportion") : QStringLiteral("Mean"));
  } else if (group == RadioGroupLCL) {
    LCL = code;
    CL1Label->setText(limitsCaption(LCL));
    CL2Label->setText(limitsCaption(LCL));
  } else {
    if (group == RadioGroupIOPTION) IOPTION = code;
    if (group == RadioGroupICOST) ICOST = code;
    if (group == RadioGroupI7) {
      I7 = code;
      EquationLabel->setText(I7 == 2 ? QStringLiteral("(Eq. 8.28)") : QStringLiteral("(Eq. 8.27)"));
    }
    enableForOptions();
  }
}

// Derives the whole enabled state from IOPTION, ICOST and I7 rather than from what changed, so it
// can be called in any order and repeatedly. With an allocation chosen, exactly one target is
// open: DNum for proportional or for optimal without costs, COSTNum for a fixed cost, D6Num for a
// fixed width. Option 3 leaves all three disabled.
void TFormStrata::enableForOptions() {
  const bool proportional = IOPTION == 1;
  const bool optimal = IOPTION == 2;
  // Costs count only under optimal allocation. ICOST keeps its code while another option is
  // chosen, so testing it alone would open the cost fields for proportional allocation.
  const bool costs = optimal && ICOST == 1;
  enable(FiniteLabel, proportional);
  enable(DNum, proportional || (optimal && ICOST == 2));
  for (QWidget* c : std::initializer_list<QWidget*>{LabelEN, NoteLabel, NoteTextLabel, ENNum, EquationLabel,
                                                    AdvStringGridOut})
    enable(c, proportional || optimal);
  enable(EN2Num, proportional);
  enable(LabelEN2, proportional);
  enable(RadioGroupICOST, optimal);
  for (QWidget* c : std::initializer_list<QWidget*>{AdvStringGridCOST, CZERONum, RadioGroupI7}) enable(c, costs);
  enable(COSTNum, costs && I7 == 1);
  enable(D6Num, costs && I7 == 2);

  LabelIOPTION->setText(optimal        ? QStringLiteral("Optimal Allocation")
                        : proportional ? QStringLiteral("Proportional Allocation")
                                       : QStringLiteral("No Sampling Allocation Requested !"));
  // Optimal allocation needs one column of sizes, the others two.
  AdvStringGridOut->setColCount(optimal ? 2 : 3);
  AdvStringGridOut->setCells(1, 0, optimal ? QStringLiteral("Sample Size Needed") : kInfinite);
  // Sized again after the change because the headings differ in length.
  AdvStringGridOut->autoSizeColumns(8);
}

// The cost table also follows the number of strata, but a click into it only clears the results
// and does not go through the base class's handling.
void TFormStrata::tableClicked(vp::StringGrid* table, int col, int row) {
  // Only the stratum data ask for the number of strata.
  if (table == AdvStringGridIN) return ProcedureWindow::tableClicked(table, col, row);
  clearResults();
}

// Checks one typed cell by table and column, shows a message and returns false when it is refused.
// It sees single values only; comparisons between cells, such as a sample larger than its stratum,
// wait for validateInput. A sample size of 0.5 therefore passes here and is refused there.
bool TFormStrata::cellValid(vw::DataTable* table, int col, int, const QString& text) {
  const double v = typedReal(text);
  QString refused;
  if (table == AdvStringGridCOST) {
    if (!(v > 0)) refused = kCellPositive;
  } else if (col == 1 || col == 2) {
    // Written as a negated comparison so that a value that is not a number is refused too, since
    // every comparison with it is false. The same form is used throughout the checks.
    if (!(v > 0)) refused = kCellPositive;
  } else if (col == 3 && INDEX == 2) {
    // Both ends are allowed: a stratum may have a proportion of exactly 0 or 1.
    if (!(v >= 0 && v <= 1)) refused = kCellProportion;
  } else if (!(v >= 0)) {
    refused = kCellNotNegative;
  }
  if (refused.isEmpty()) return true;
  vp::showError(this, refused);
  return false;
}

// Copies the codes and all table rows into the call and leaves the judging to validateInput. Row r
// of a table goes to element r - 1, as row 0 holds the headings.
bool TFormStrata::readInput(vb::LYRMEAN& call) {
  call.INDEX = INDEX;
  // Every row to the arrays' extent, blanks as 0, the variances too while they are hidden.
  AdvStringGridIN->zeroBlankCells(kStrata, 1, 4);
  // Blank costs become 0 even when no costs are used. This does no harm to such a run, because
  // validateInput looks at them only for optimal allocation with cost data.
  AdvStringGridCOST->zeroBlankCells(kStrata, 1, 1);
  for (int r = 1; r <= kStrata; ++r) {
    call.XN[r - 1] = vb::real32(AdvStringGridIN->cellReal(1, r));
    call.A[r - 1] = vb::real32(AdvStringGridIN->cellReal(2, r));
    call.X[r - 1] = vb::real32(AdvStringGridIN->cellReal(3, r));
    call.S[r - 1] = vb::real32(AdvStringGridIN->cellReal(4, r));
    call.C[r - 1] = vb::real32(AdvStringGridCOST->cellReal(1, r));
  }
  call.IOPTION = IOPTION;
  call.ICOST = ICOST;
  call.I7 = I7;
  call.LCL = LCL;
  return true;
}

// Tests the values as the engine will get them, after conversion to 32 bits, and stops at the
// first that fails. The tests depend on the chosen options, so a field that is out of use cannot
// block a run.
vw::Check TFormStrata::validateInput(const vb::LYRMEAN& call) {
  // Must come first: the loop below indexes the arrays by IST, and a count above their extent
  // would read past the end.
  if (call.IST < 2 || call.IST > kStrata) return refuse(ISTNum, kStrataRange);
  const bool costs = call.IOPTION == 2 && call.ICOST == 1;
  for (int h = 0; h < call.IST; ++h) {
    // Also catches strata left blank, which readInput turned into 0. Since sizes are above 0 from
    // here on, the next test can name the actual limits.
    if (!(call.XN[h] > 0) || !(call.A[h] > 0)) return refuse(nullptr, kSizes);
    // A sample is drawn from its stratum: at least 1 unit and no more than the stratum
    // holds (beyond it the finite-population correction turns negative).
    if (call.A[h] < 1.0f || call.A[h] > call.XN[h])
      return refuseAt(AdvStringGridIN, 2, h + 1,
                        QStringLiteral("The sample size of stratum %1 (row %1) is %2: it must lie between 1 and the "
                                       "stratum's physical size, %3.")
                            .arg(h + 1)
                            .arg(shortForm(call.A[h]), shortForm(call.XN[h])));
    // The variance of a proportion, p q / (n - 1), needs two samples.
    if (call.INDEX == 2 && call.A[h] < 2.0f)
      return refuseAt(AdvStringGridIN, 2, h + 1,
                        QStringLiteral("The sample size of stratum %1 (row %1) is %2: the variance of a proportion "
                                       "needs a sample of 2 or more in every stratum.")
                            .arg(h + 1)
                            .arg(shortForm(call.A[h])));
    // A mean or variance of 0 is accepted; the case where all variances are 0 is explained after
    // the run instead.
    if (call.INDEX == 1 && (!(call.X[h] >= 0) || !(call.S[h] >= 0))) return refuse(nullptr, kMeans);
    if (call.INDEX == 2 && (!(call.X[h] >= 0) || !(call.X[h] <= 1))) return refuse(nullptr, kProportions);
    if (costs && !(call.C[h] > 0)) return refuse(nullptr, kCosts);
  }
  // The same condition under which enableForOptions opens DNum.
  if ((call.IOPTION == 1 || (call.IOPTION == 2 && call.ICOST == 2)) && !(call.D > 0)) return refuse(DNum, kPrecision);
  if (costs) {
    // Only the target that I7 selects is tested: precision for a fixed width, money for a fixed
    // cost. Overhead may be 0 but not negative, and for a fixed cost it must stay below the money:
    // 500 available with 500 overhead is refused.
    if (call.I7 == 2 && !(call.D6 > 0)) return refuse(D6Num, kPrecisionPerSample);
    if (call.I7 == 1 && !(call.COST > 0)) return refuse(COSTNum, kMoney);
    if (call.CZERO < 0) return refuse(CZERONum, kOverhead);
    // What is left after the overhead pays for the samples.
    if (call.I7 == 1 && !(call.COST > call.CZERO))
      return refuse(COSTNum, QStringLiteral("Total Money Available (%1) must be greater than the Overhead Cost (%2).")
                                 .arg(vp::fixedForm(call.COST, 2), vp::fixedForm(call.CZERO, 2)));
  }
  return vw::Check::Valid;
}

// The bindings made in the constructor cover the values themselves, so only the explanations are
// left to add here.
void TFormStrata::showResults(const vb::LYRMEAN& call) {
  noteWhatCannotBeEstimated(call);
}

// A stratum of a single sample has no degrees of freedom of its own (n - 1 = 0 in Eq.
// 8.22): the effective degrees of freedom, and the limits built on them, cannot be
// estimated. Without any variance within the strata they cannot either. An allocation
// larger than its stratum is shown as computed, with a line that says so.
void TFormStrata::noteWhatCannotBeEstimated(const vb::LYRMEAN& call) {
  // The order must match the values array further down, which is paired with this list by index.
  const std::vector<vp::NumberField*> limits = {DFNum, XLNum, XUNum, ZLNum, ZUNum};
  // Searches only the strata in use, as the rows after IST may hold zeros from blank cells. Just
  // the first such stratum is named: sample sizes 5, 1, 8 give index 1 and so "Stratum 2".
  // Proportions never get here with one, because validateInput requires 2 samples for them.
  const auto single = std::find_if(call.A.begin(), call.A.begin() + call.IST, [](float n) { return n < 2.0f; });
  if (single != call.A.begin() + call.IST)
    notEstimable(limits, QStringLiteral("Stratum %1 has fewer than 2 samples, so the degrees of freedom and the "
                                        "confidence limits cannot be estimated.")
                             .arg(single - call.A.begin() + 1));
  else {
    // Every stratum sampled whole (or without variance): 0 / 0 degrees of freedom; the
    // limits that stand at the estimate are shown.
    std::vector<vp::NumberField*> undefined;
    // Each value is tested on its own, so a limit that is still finite stays visible while the
    // degrees of freedom are reported as undefined.
    const float values[] = {call.DF, call.XL, call.XU, call.ZL, call.ZU};
    for (std::size_t i = 0; i < limits.size(); ++i)
      if (!std::isfinite(values[i])) undefined.push_back(limits[i]);
    if (!undefined.empty())
      notEstimable(undefined, QStringLiteral("Without variance within the strata the effective degrees of freedom "
                                             "cannot be estimated."));
  }
  // Samples allocated in proportion to each stratum's standard deviation: with no variance
  // in any stratum that is 0 / 0, and so is the sample size it gives.
  const int strata = std::clamp<int>(call.IST, 0, kStrata);
  // Stays true only if every stratum lacks variance. For proportions that means p = 0 or p = 1,
  // where p q is 0; for measurements, a variance of 0. One stratum with variance is enough to make
  // it false.
  bool noVariance = true;
  for (int h = 0; h < strata; ++h)
    noVariance = noVariance && (call.INDEX == 2 ? call.X[h] == 0.0f || call.X[h] == 1.0f : call.S[h] == 0.0f);
  std::vector<vp::NumberField*> sizes;
  if (!std::isfinite(call.EN)) sizes.push_back(ENNum);
  if (!std::isfinite(call.EN2)) sizes.push_back(EN2Num);
  std::vector<vw::ResultCell> cells;
  for (int h = 0; h < strata; ++h) {
    // Finds the column that Q was bound to for this option. Index h becomes table row h + 1.
    if (!std::isfinite(call.Q[h])) cells.push_back({call.IOPTION == 2 ? 1 : 2, h + 1});
    if (call.IOPTION != 2 && !std::isfinite(call.AE[h])) cells.push_back({1, h + 1});
  }
  if (!sizes.empty() || !cells.empty()) {
    // The reason is specific only when the missing variance explains it; otherwise the general
    // text for undefined results is used for both the sizes and the cells.
    const QString reason = noVariance ? QStringLiteral("No stratum has any variance, so there is nothing to allocate "
                                                       "the samples by: the allocation and the sample size it gives "
                                                       "cannot be computed.")
                                      : undefinedResultsReason();
    notEstimable(sizes, reason);
    notEstimable(AdvStringGridOut, cells, reason);
  }
  // Without an allocation there are no sizes to compare with the strata.
  if (call.IOPTION == 3) return;
  // Compares Q alone, which for proportional allocation is the finite-population size; AE is not
  // tested. A Q of 12.4 in a stratum of 10 units adds a line. A Q that is not a number compares
  // false and adds none, as it was already reported above.
  for (int h = 0; h < call.IST; ++h)
    if (call.Q[h] > call.XN[h])
      ResultNoteLabel->add(QStringLiteral("The allocation to stratum %1 (%2) is larger than its physical size (%3): "
                                          "sample that stratum whole.")
                               .arg(h + 1)
                               .arg(vp::fixedForm(call.Q[h], 1), shortForm(call.XN[h])));
}

// Lists the entries in file order, each code ahead of the entries that depend on it. The
// conditions are functions that look at the current codes when they are called, not values fixed
// while the list is built.
void TFormStrata::inputFileLayout(vp::DataLayout& file) {
  const QString badFile = vp::incorrectFormatMessage(vs::GetDataFolder());
  // One stratum a line, the comment on the first line only.
  const auto array = [&](vw::DataTable* table, int col, int decimals, const QString& comment) -> vp::DataLayout& {
    // Each column is laid out as a table of its own, so the file holds one array after another
    // rather than one line with all values of a stratum. Returning the layout lets the caller
    // attach onlyIf to the entry just added.
    vp::TableLayout values = fileTable(table, {vp::TableColumn::real(col, decimals)});
    values.rowComments = {comment};
    return file.table(std::move(values));
  };
  // The same test as costs in enableForOptions. The entries below hold copies of it, since this
  // local is gone once the function returns.
  const auto costs = [this] { return IOPTION == 2 && ICOST == 1; };

  fileCode(file, RadioGroupINDEX, QStringLiteral("...1=measurements, 2=proportions"), badFile);
  fileCode(file, RadioGroupLCL, QStringLiteral("...% confidence limits 1=90, 2-95, 3=99"), vw::kConfidenceCode);
  fileSize(file, ISTNum, QStringLiteral("...Number of Strata"));
  array(AdvStringGridIN, 1, 4, QStringLiteral("...array of physical stratum sizes in sample units"));
  // Sample sizes show as whole numbers; one with a fraction keeps it, so the file reloads
  // to what was saved.
  array(AdvStringGridIN, 2, -1, QStringLiteral("...array of sample size in each stratum"));
  // Unlike the conditions, this wording is chosen at once, from INDEX as it stands when the layout
  // is built.
  array(AdvStringGridIN, 3, 4,
        INDEX == 2 ? QStringLiteral("...array of proportions in each stratum")
                   : QStringLiteral("...array of means in each stratum"));
  array(AdvStringGridIN, 4, 4, QStringLiteral("...array of variances in each stratum")).onlyIf([this] {
    return INDEX == 1;
  });
  fileCode(file, RadioGroupIOPTION, QStringLiteral("...allocation options 1=proportional 2=optimal 3=neither"),
           badFile);
  // DNum has two entries, this one for proportional allocation and one after the cost code for
  // optimal allocation without costs. Their conditions exclude each other, so the field is in the
  // file at most once.
  fileValue(file, DNum, QStringLiteral("...Absolute precision of mean to achieve")).onlyIf([this] {
    return IOPTION == 1;
  });
  fileCode(file, RadioGroupICOST, QStringLiteral("...1=cost data available 2=not available"), badFile)
      .onlyIf([this] { return IOPTION == 2; });
  fileValue(file, DNum, QStringLiteral("...Width of confidence interval you wish to achieve")).onlyIf([this] {
    return IOPTION == 2 && ICOST == 2;
  });
  array(AdvStringGridCOST, 1, 2, QStringLiteral("...array of cost per sample in each stratum")).onlyIf(costs);
  fileValue(file, CZERONum, QStringLiteral("...Overhead cost")).onlyIf(costs);
  fileCode(file, RadioGroupI7, QStringLiteral("...1=fixed cost 2=fixed width of confidence int."), badFile)
      .onlyIf(costs);
  // This entry and the next share the cost condition and differ by I7, so a file with costs holds
  // either the money or the width, not both.
  fileValue(file, COSTNum, QStringLiteral("...Total money available")).onlyIf([this, costs] {
    return costs() && I7 == 1;
  });
  fileValue(file, D6Num, QStringLiteral("...Width of confidence interval you wish to achieve")).onlyIf([this, costs] {
    return costs() && I7 == 2;
  });
}
