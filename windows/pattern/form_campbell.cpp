/*
 * Runs nearest-neighbour tests of spatial pattern through one engine call, vb::SPATTEST, from
 * either raw distances with a table of class limits or, when Code is 2, just their sum and sum of
 * squares. The constructor builds the controls and binds most of them to members of the call.
 * readInput adds the code, the distances and the limits, and validateInput then judges the filled
 * call, so it depends on readInput having run. Code is the shared switch: it decides which inputs
 * are bound, shown, checked and filed. The goodness-of-fit controls depend on it too, and after a
 * run also on the number of individuals.
 */
#include "form_campbell.h"

#include <QFont>
#include <QFormLayout>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs.h"

namespace {

const QString kClassRange = QStringLiteral("The number of distance classes must be between 3 and 20.");
// Shown while a cell is being edited, when the user is already in the column; the run uses the
// longer text below, which names the column.
const QString kAscendingTyped = QStringLiteral(
    "The upper limit for each distance class must be greater than the upper limits for smaller distance classes.  "
    "Enter ascending numbers.");
const QString kAscending = QStringLiteral(
    "The upper limit for each distance class must be greater than the upper limits for smaller distance classes.  "
    "Enter ascending numbers in the UPPER LIMIT column.");
// These two lines stand under both tests, since each gives a normal deviate read against the same
// limits: a Z of -2.10 is significant clumping, while -1.50 is neither clumping nor regularity.
const QString kClumping = QStringLiteral("Significant clumping if Z < -1.96  (at 5% level)");
const QString kRegularity = QStringLiteral("Significant regularity if Z > +1.96");

// Hands back the label it was given so that the call can be nested inside addResultRow. The font
// is changed as a copy and set again, because a label's font cannot be altered in place.
QLabel* bold(QLabel* l) {
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

// The limits in the two messages are plain text, while the limit itself is kMaxIndividuals, taken
// from the engine's array size; a change to one does not reach the other.
TFormCampbell::TFormCampbell(QWidget* parent)
    : NeighbourWindow(
          "TFormCampbell",
          {.areaName = "AreaNum",
           .maxIndividuals = kMaxIndividuals,
           .rangeMessage = QStringLiteral("The number of individuals must be between 3 and 500."),
           .clickMessage =
               QStringLiteral("You must enter the Number of Individuals in Study Area (3-500) before entering data."),
           .typedNegative = QStringLiteral("Distances must be greater than 0.")},
          parent) {
  AreaNum = areaField();
  addDistanceTable();
  // The number of classes stands over the class table, after the distances.
  ANNum = addSizeField("ANNum", QStringLiteral("Total Number of Distance Classes"), 3, kMaxClasses, kClassRange,
                       QStringLiteral("You must enter the Total Number of Distance Classes (3-20) before entering data."));
  // The label belongs to the row that addSizeField made, so it can only be looked up after that
  // call. The next line uses the pointer at once, so ANNum must keep a QLabel in the input layout.
  ANLabel = qobject_cast<QLabel*>(inputLayout()->labelForField(ANNum));
  ANLabel->setObjectName(QStringLiteral("ANLabel"));
  AdvStringGrid2 = addTable("AdvStringGrid2", {.headers = {QStringLiteral("Distance Class"), QStringLiteral("Upper Limit")},
                                               .maxRows = kMaxClasses,
                                               .size = ANNum,
                                               .columns = {vw::Column::Real}});
  AdvStringGrid2->autoSizeColumns(8);
  addSums();

  // All the results at once: the Clark and Evans test over Thompson's test in one column,
  // the goodness-of-fit test (raw data only) beside them.
  auto* columns = new QHBoxLayout;
  auto* tests = new QVBoxLayout;
  auto* fit = new QVBoxLayout;
  columns->addLayout(tests);
  columns->addSpacing(24);
  columns->addLayout(fit, 1);
  resultArea()->addLayout(columns, 1);

  RANum = resultField("RANum", 3);
  RENum = resultField("RENum", 3);
  SRNum = resultField("SRNum", 3);
  ZEDNum = resultField("ZEDNum", 3);
  RRNum = resultField("RRNum", 3);
  addResultRow(bold(label("LabelClark", QStringLiteral("Clark and Evans Test"))),
               {label("LabelStrip", QStringLiteral("(Assumes Boundary Strip!)"))}, tests);
  addResultRow(label("LabelRA", QStringLiteral("Observed Mean Distance to Nearest Neighbour")),
               {RANum, label("LabelEqRA", QStringLiteral("(Eq. 6.1)"), true)}, tests);
  addResultRow(label("LabelRE", QStringLiteral("Expected Mean Distance")), {RENum}, tests);
  addResultRow(label("LabelSR", QStringLiteral("Standard Error of Expected Distance")), {SRNum}, tests);
  addResultRow(label("LabelZED", QStringLiteral("Z-test:   Z ")), {ZEDNum}, tests);
  addResultRow(label("LabelClump1", kClumping), {}, tests);
  addResultRow(label("LabelRegular1", kRegularity), {}, tests);
  // An observed mean of 2 against an expected mean of 4 gives 0.5. Values below 1 lean towards
  // clumping, values above 1 towards regular spacing.
  addResultRow(label("LabelRR", QStringLiteral("Index of Aggregation [R(A) / R(E)]")),
               {RRNum, label("LabelEqRR", QStringLiteral("(Eq. 6.3)"), true)}, tests);
  tests->addSpacing(12);

  TTNum = resultField("TTNum", 3);
  IDFNum = resultField("IDFNum", 0);
  ZED2Num = resultField("ZED2Num", 3);
  addResultRow(bold(label("LabelThompson", QStringLiteral("Thompson's Test for Random Pattern"))), {}, tests);
  addResultRow(label("LabelTT", QStringLiteral("Chi-square")),
               {TTNum, label("LabelEqTT", QStringLiteral("(Eq. 6.7)"), true)}, tests);
  addResultRow(label("LabelIDF", QStringLiteral("D.F.")), {IDFNum}, tests);
  addResultRow(label("LabelZED2", QStringLiteral("Standard Normal Deviate (Z)")), {ZED2Num}, tests);
  addResultRow(label("LabelClump2", kClumping), {}, tests);
  addResultRow(label("LabelRegular2", kRegularity), {}, tests);
  tests->addStretch(1);

  CHINum = resultField("CHINum", 3);
  IINum = resultField("IINum", 0);
  PCAMPNum = resultField("PCAMPNum", 3);
  PCAMPNum->setKnownToDecimals(true);  // an approximate chi-squared probability
  LabelRaw1 = bold(label("LabelRaw1", QStringLiteral("Campbell's Goodness-of-Fit Test")));
  LabelRaw2 = label("LabelRaw2", QStringLiteral("(raw distances of 20 or more individuals)"));
  addResultRow(LabelRaw1, {LabelRaw2}, fit);
  // Takes the place of the chi-square and the class table when the sample is small, so it is kept
  // out of fitGroup: the two are never meant to show together.
  XNTooLowLabel = label("XNTooLowLabel",
                        QStringLiteral("Sample size is too small (<20) to calculate Campbell's Goodness-of-Fit test."));
  addResultRow(XNTooLowLabel, {}, fit);
  CHILabel = label("CHILabel", QStringLiteral("Chi-square"));
  CHIEqLabel = label("CHIEqLabel", QStringLiteral("(Eq. 6.10)"), true);
  IILabel = label("IILabel", QStringLiteral("D.F."));
  PCAMP1Label = label("PCAMP1Label", QStringLiteral("Probability of getting observed Chi-square under the null "
                                                    "hypothesis of random pattern"));
  addResultRow(CHILabel, {CHINum, CHIEqLabel, IILabel, IINum}, fit);
  addResultRow(PCAMP1Label, {PCAMPNum}, fit);
  AdvStringGridOut = addResultTable(
      "AdvStringGridOut",
      {.headers = {QStringLiteral("Class"), QStringLiteral("Upper Class Limit"), QStringLiteral("Observed No."),
                   QStringLiteral("Expected No.")},
       .rows = kMaxClasses,
       .columns = {{},
                   {vw::ResultTableDesign::Form::Fixed, 5},
                   {vw::ResultTableDesign::Form::Number, 3},
                   {vw::ResultTableDesign::Form::Number, 3}},
       .zeroOnClear = true,
       .numberRows = true},
      fit);
  AdvStringGridOut->autoSizeColumns(8);
  // LabelRaw1 and LabelRaw2 are left out on purpose of this list: they follow the code alone, so
  // the heading still stands over the note when a small sample hides the rest.
  fitGroup = {AdvStringGridOut, CHILabel, CHINum, CHIEqLabel, IILabel, IINum, PCAMP1Label, PCAMPNum};
  XNTooLowLabel->hide();

  bindArgument(XNNum, &vb::SPATTEST::XN);
  bindArgument(AreaNum, &vb::SPATTEST::AREA);
  bindResult(RANum, &vb::SPATTEST::RA);
  bindResult(RENum, &vb::SPATTEST::RE);
  bindResult(SRNum, &vb::SPATTEST::SR);
  bindResult(ZEDNum, &vb::SPATTEST::ZED);
  bindResult(RRNum, &vb::SPATTEST::RR);
  bindResult(TTNum, &vb::SPATTEST::TT);
  bindResult(IDFNum, &vb::SPATTEST::IDF);
  bindResult(ZED2Num, &vb::SPATTEST::ZED2);
  bindResult(CHINum, &vb::SPATTEST::CHI);
  bindResult(IINum, &vb::SPATTEST::II);
  bindResult(PCAMPNum, &vb::SPATTEST::PCAMP);
  // The number of classes with the distances, the sum and sum of squares without them.
  const When distances = when([this](const vb::SPATTEST&) { return Code != 2; });
  // The exact opposite of the condition above, so a run takes either the class count or the two
  // sums. Both read Code when they are called, not when the window is built.
  const When sums = when([this](const vb::SPATTEST&) { return Code == 2; });
  bindArgument(ANNum, &vb::SPATTEST::AN, distances);
  bindArgument(SUMNum, &vb::SPATTEST::SUM, sums);
  bindArgument(SSNum, &vb::SPATTEST::SS, sums);
  // The row count is asked for through a function because ANNum can change between runs; all three
  // columns must use the same count or the table's rows would not match.
  bindColumn(AdvStringGridOut, 1, &vb::SPATTEST::XL, rowsFrom([this](const vb::SPATTEST&) { return classRows(); }));
  bindColumn(AdvStringGridOut, 2, &vb::SPATTEST::XOBS, rowsFrom([this](const vb::SPATTEST&) { return classRows(); }));
  bindColumn(AdvStringGridOut, 3, &vb::SPATTEST::XEXP, rowsFrom([this](const vb::SPATTEST&) { return classRows(); }));
  // Values at the ends of the range a 32-bit real holds can take a result beyond any
  // number: it shows blank, with the reason.
  explainUndefined();
  // Classes pooled from the first one expecting fewer than 3 individuals on may leave the
  // goodness-of-fit test without a degree of freedom.
  declareTest({.statistics = {TTNum, ZED2Num}, .degrees = IDFNum});
  declareTest({.statistics = {CHINum},
               .degrees = IINum,
               .probability = PCAMPNum,
               .reason = QStringLiteral("Pooling the classes from the first one expecting fewer than 3 individuals "
                                        "leaves fewer than 1 degree of freedom: Campbell's test cannot be made with "
                                        "these classes.")});
}

// The note is only ever hidden here, not shown, because whether the sample is too small is settled
// by showResults after a run.
void TFormCampbell::showCode() {
  NeighbourWindow::showCode();
  const bool raw = Code != 2;
  inputLayout()->setRowVisible(ANNum, raw);
  inputLayout()->setRowVisible(AdvStringGrid2, raw);
  for (QWidget* w : fitGroup) w->setVisible(raw);
  LabelRaw1->setVisible(raw);
  LabelRaw2->setVisible(raw);
  if (!raw) XNTooLowLabel->hide();
}

// The note of a small sample goes; the goodness-of-fit controls of raw data show again
// with the zeros, as when the window opened.
void TFormCampbell::resultsCleared() {
  XNTooLowLabel->hide();
  if (Code != 2)
    for (QWidget* w : fitGroup) w->show();
}

// Typing is checked against the row above only, so an edit can still break the order below it:
// with limits 1, 2, 3, changing the first to 5 passes here, and validateInput refuses the run
// because 2 is not greater than 5.
bool TFormCampbell::cellValid(vw::DataTable* table, int col, int row, const QString& text) {
  if (table != AdvStringGrid2) return NeighbourWindow::cellValid(table, col, row, text);
  const double limit = typedReal(text);
  if (limit < 0) {
    vp::showError(this, QStringLiteral("Upper Limits must be greater than 0."));
    return false;
  }
  // Only the row above is compared.
  if (row >= 2 && !(limit > AdvStringGrid2->cellReal(1, row - 1))) {
    // Equal limits are refused as well: after 2.5 in the row above, 2.5 fails and 2.6 passes.
    vp::showError(this, kAscendingTyped);
    return false;
  }
  return true;
}

// The range is tested on the 64-bit value before it is narrowed to int. Callers use the result as
// a loop bound on fixed arrays, so 0 for a bad count keeps them from indexing past the end.
int TFormCampbell::classRows() const {
  const std::int64_t n = ANNum->whole();
  return n >= 1 && n <= kMaxClasses ? static_cast<int>(n) : 0;
}

// Always lets the run go on, leaving refusals to validateInput. With code 2 the distances and
// limits in the call are not filled, so nothing may read them in that case.
bool TFormCampbell::readInput(vb::SPATTEST& call) {
  call.JKL = Code;
  if (Code != 2) {
    readDistances(call.D.data());
    // Table rows count from 1 and the engine's array from 0. The limits are narrowed to 32 bits
    // here, and the later checks see the narrowed values.
    for (int r = 1; r <= classRows(); ++r) call.XL[r - 1] = vb::real32(AdvStringGrid2->cellReal(1, r));
  }
  return true;
}

// The first failure ends the checks, so their order decides which message the user sees. The area
// and count come first as both kinds of data need them.
vw::Check TFormCampbell::validateInput(const vb::SPATTEST& call) {
  if (const vw::Check c = checkAreaAndCount(); c != vw::Check::Valid) return c;
  if (call.JKL == 2) return checkSums();
  // Must come before the loops below: for a count of 25 classRows gives 0, and they would pass
  // without looking at a single limit.
  if (!sizeInRange(ANNum)) return refuse(ANNum, kClassRange);
  if (negativeDistance(call.D.data())) return refuse(AdvStringGrid1, QStringLiteral("Distances must be a positive number."));
  if (const vw::Check c = checkNoZeroDistance(call.D.data()); c != vw::Check::Valid) return c;
  const int classes = classRows();
  for (int j = 0; j < classes; ++j)
    if (call.XL[j] < 0.0f)
      return refuse(AdvStringGrid2, QStringLiteral("You must enter a positive number for all upper limits."));
  // Compares the values the engine will get, so limits that differ as typed but become the same
  // 32-bit real, such as 1.00000001 and 1.00000002, are refused here even though the check on
  // typing lets them through.
  for (int j = 1; j < classes; ++j)
    if (!(call.XL[j] > call.XL[j - 1])) return refuse(AdvStringGrid2, kAscending);
  return vw::Check::Valid;
}

// Exactly one of the table group and the note is shown: 20 individuals bring up the test, 19 the
// note. With code 2 nothing is touched, as showCode has already hidden both.
void TFormCampbell::showResults(const vb::SPATTEST& call) {
  if (call.JKL != 2) {
    const bool fit = call.XN >= kFewestForFit;
    for (QWidget* w : fitGroup) w->setVisible(fit);
    XNTooLowLabel->setVisible(!fit);
  }
}

// After the title: the area, the number of individuals, the code, then (code 1) the
// distances one a line, the number of classes and their upper limits one a line, or
// (code 2) the two sums.
void TFormCampbell::inputFileLayout(vp::DataLayout& file) {
  fileHead(file);
  // Carries the same condition as the table of limits, so that the count and the limits are in the
  // file together or not at all. It stands before the table because the table takes its number of
  // rows from ANNum.
  fileSize(file, ANNum, QStringLiteral("...total number of distance classes")).onlyIf([this] { return Code != 2; });
  vp::TableLayout limits = fileTable(AdvStringGrid2, {vp::TableColumn::real(1, 5)});
  limits.rows = [this] { return qint64{classRows()}; };
  limits.rowComments = {QStringLiteral("...array of upper limit of each distance class")};
  file.table(std::move(limits)).onlyIf([this] { return Code != 2; });
  fileSums(file);
}
