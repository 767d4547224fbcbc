/*
 * Runs the PLOTSIZE engine for two ways of choosing a quadrat size, sharing one window and one
 * input table between them. The method code II and the data-input code J7 are the window's state:
 * optionChosen sets them, applyMethod and applyDataInput adapt headers and visible controls to
 * them, and readInput copies them into the call. The two value columns change meaning with the
 * method, so readInput, validateInput and the file layouts must agree on what each column holds.
 * After a Hendricks run, showResults hides the optimum when the slope allows none.
 */
#include "form_quadrat.h"

#include <algorithm>
#include <cmath>

#include <QFormLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "dialogs.h"

namespace {

const QString kRange = QStringLiteral("You must have between 3 and 80 quadrat sizes");
const QString kClick = QStringLiteral("You must enter the Number of Quadrat Sizes (3-80) before entering data.");
// Belongs to the rule on the input table's cells, while kPositive is the message for the whole
// table when validateInput checks it before a run.
const QString kPositiveTyped = QStringLiteral("Numbers must be positive.");
const QString kPositive = QStringLiteral("Numbers in table must be positive.");
const QString kCosts = QStringLiteral("Costs must be greater than 0.");
const QString kSlope = QStringLiteral("Cannot solve Hendricks Equation (Assumes slope is 0 to -1).");
const QString kOneSize =
    QStringLiteral("Every row of the column \"Quadrat Size\" holds the same size: the regression of the variance on "
                   "the quadrat size needs at least two different sizes.");
const QString kMethodCode = QStringLiteral("The method code in the file must be 1 or 2.");
const QString kDataCode = QStringLiteral("The data input code in the file must be 1 or 2.");

// Hendricks' optimum needs a slope from 0 to -1.
bool usableSlope(const vb::PLOTSIZE& call) { return !(call.B > 0.0f || call.B < -1.0f); }

constexpr int kMaxSizes = vb::PLOTSIZE::kMaxSizes;

}  // namespace

// Creates the controls of both methods side by side; applyMethod later shows the set that fits.
// Fields come before the tables, rows and bindings that use them, because most of the member
// pointers have no initial value.
TFormQuadrat::TFormQuadrat(QWidget* parent)
    : EngineWindow("TFormQuadrat", parent) {
  NNum = addSizeField("NNum", QStringLiteral("Number of different quadrat sizes to be compared"), 3, kMaxSizes, kRange,
                      kClick);
  C1Num = addInput("C1Num", QStringLiteral("Cost of locate one sample"), vp::NumberField::Decimal, 2);
  C2Num = addInput("C2Num", QStringLiteral("Cost to measure one unit area"), vp::NumberField::Decimal, 2);
  // The labels are made together with their input rows, so they can be fetched only after
  // addInput. They get object names of their own so that they can be found by name like the other
  // labels.
  LabelH1 = qobject_cast<QLabel*>(inputLayout()->labelForField(C1Num));
  LabelH2 = qobject_cast<QLabel*>(inputLayout()->labelForField(C2Num));
  LabelH1->setObjectName(QStringLiteral("LabelH1"));
  LabelH2->setObjectName(QStringLiteral("LabelH2"));
  AdvStringGrid1 = addTable(
      "AdvStringGrid1",
      {.headers = {QStringLiteral("Quadrat Number"), QStringLiteral("Standard Deviation"), QStringLiteral("Cost")},
       .maxRows = kMaxSizes,
       .size = NNum,
       .columns = {vw::Column::Real, vw::Column::Real},
       .rules = {{.test = vw::ValueRule::positive(), .message = kPositiveTyped}}});
  AdvStringGrid1->autoSizeColumns(8);

  // The last argument is the position of the default choice, not its code: position 0 here is code
  // 1 and position 1 in the next group is code 2, matching the initial II = 1 and J7 = 2. Change
  // them together.
  RadioGroup1 = addOptions("RadioGroup1", QString(), {QStringLiteral("Wiegert Method"), QStringLiteral("Hendricks Method")},
                           {1, 2}, 0);
  RadioGroup2 = addOptions("RadioGroup2", QStringLiteral(" Data Input "),
                           {QStringLiteral("Variances"), QStringLiteral("Standard Deviation")}, {1, 2}, 1);

  JNum = resultField("JNum", 0);
  // AWNum and AHNum both show the engine's result A, one for each method, which is why their
  // bindings below carry conditions.
  AWNum = resultField("AWNum", 4);
  AYNum = resultField("AYNum", 4);
  BNum = resultField("BNum", 4);
  RNum = resultField("RNum", 4);
  AHNum = resultField("AHNum", 4);
  LabelW1 = label("LabelW1", QStringLiteral("Quadrat number that is optimal"));
  LabelW2 = label("LabelW2", QStringLiteral("Optimal cost x variance"));
  LabelH3 = label("LabelH3", QStringLiteral("Intercept"));
  LabelH4 = label("LabelH4", QStringLiteral("Slope"));
  LabelR = label("LabelR", QStringLiteral("Correlation coefficient for line"));
  LabelH5 = label("LabelH5", QStringLiteral("Optimal quadrat size"));
  LabelEq41 = label("LabelEq41", QStringLiteral("(Eq 4.1)"), true);
  addResultRow(LabelW1, {JNum});
  addResultRow(LabelW2, {AWNum});
  addResultRow(LabelH3, {AYNum});
  addResultRow(LabelH4, {BNum});
  addResultRow(LabelR, {RNum});
  addResultRow(LabelH5, {AHNum});
  addResultRow(LabelEq41, {});
  AdvStringGrid2 = addResultTable(
      "AdvStringGrid2",
      {.headers = {QStringLiteral("Quadrat Number"), QStringLiteral("Standardized Variances"),
                   QStringLiteral("Standardized Costs")},
       .rows = kMaxSizes,
       .columns = {{}, {vw::ResultTableDesign::Form::Fixed, 4}, {vw::ResultTableDesign::Form::Fixed, 4}},
       .zeroOnClear = true,
       .numberRows = true,
       .size = NNum});
  AdvStringGrid2->autoSizeColumns(8);
  // The layout owns the spacer once it is added; the pointer is kept so that applyMethod can
  // resize it. It starts with no size because the result table fills the room under the default
  // method.
  resultSpace_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
  resultArea()->addSpacerItem(resultSpace_);

  bindArgument(NNum, &vb::PLOTSIZE::N);
  bindArgument(C1Num, &vb::PLOTSIZE::C1);
  bindArgument(C2Num, &vb::PLOTSIZE::C2);
  bindResult(JNum, &vb::PLOTSIZE::J);
  // The regression results are bound without a condition. Under Wiegert's method their fields are
  // hidden by applyMethod, so whatever the engine leaves in them is not seen.
  bindResult(AYNum, &vb::PLOTSIZE::AY);
  bindResult(BNum, &vb::PLOTSIZE::B);
  bindResult(RNum, &vb::PLOTSIZE::R);
  // The method picks what A is: Wiegert's optimal cost x variance, or Hendricks' optimal
  // size when the slope allows one.
  const When wiegert = when([](const vb::PLOTSIZE& call) { return call.II != 2; });
  bindResult(AWNum, &vb::PLOTSIZE::A, wiegert);
  // Column 0 is not bound because the table numbers its own rows. N limits the rows filled, so 5
  // quadrat sizes fill 5 of them.
  bindColumn(AdvStringGrid2, 1, &vb::PLOTSIZE::SVAR, rowsFrom(&vb::PLOTSIZE::N), wiegert);
  bindColumn(AdvStringGrid2, 2, &vb::PLOTSIZE::SCOST, rowsFrom(&vb::PLOTSIZE::N), wiegert);
  // Uses the same slope test as showResults, so the field is filled exactly when it is also left
  // visible. A slope of -0.4 passes; 0.2 and -1.3 do not.
  bindResult(AHNum, &vb::PLOTSIZE::A, when([](const vb::PLOTSIZE& call) { return call.II == 2 && usableSlope(call); }));
}

// Puts back the first method and standard deviations as input. The codes must be set before
// applyMethod, which reads both of them.
void TFormQuadrat::showDefaults() {
  II = 1;
  J7 = 2;
  AdvStringGrid1->setCells(1, 0, QStringLiteral("Standard Deviation"));
  AdvStringGrid1->setCells(2, 0, QStringLiteral("Cost"));
  AdvStringGrid2->setCells(1, 0, QStringLiteral("Standardized Variances"));
  applyMethod();
}

// Can be called again at any time, since it sets visibility and headers from II and J7 alone and
// does not depend on what was shown before. A new control that belongs to one method has to be
// added to the matching list here.
void TFormQuadrat::applyMethod() {
  const bool wiegert = II != 2;
  for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup2, AdvStringGrid2, LabelW1, LabelW2, JNum, AWNum})
    w->setVisible(wiegert);
  for (QWidget* w : std::initializer_list<QWidget*>{LabelH3, LabelH4, LabelH5, AYNum, BNum, AHNum, LabelR, RNum})
    w->setVisible(!wiegert);
  // Hiding the whole form row takes the label with it; hiding just the field would leave its
  // caption behind.
  inputLayout()->setRowVisible(C1Num, !wiegert);
  inputLayout()->setRowVisible(C2Num, !wiegert);
  // Under Hendricks' method the result table is hidden and the spacer grows in its place. Qt needs
  // the layout invalidated after changeSize, or the old geometry stays in use.
  resultSpace_->changeSize(0, 0, QSizePolicy::Minimum, wiegert ? QSizePolicy::Minimum : QSizePolicy::Expanding);
  resultArea()->invalidate();
  if (wiegert) {
    // J7 keeps its value while Hendricks' method is shown, so going back to Wiegert's brings back
    // the header for the data input chosen earlier.
    AdvStringGrid1->setCells(1, 0, J7 == 1 ? QStringLiteral("Variance") : QStringLiteral("Standard Deviation"));
    AdvStringGrid1->setCells(2, 0, QStringLiteral("Cost"));
  } else {
    AdvStringGrid1->setCells(1, 0, QStringLiteral("Quadrat Size"));
    AdvStringGrid1->setCells(2, 0, QStringLiteral("Standard Deviation"));
  }
  AdvStringGrid1->autoSizeColumns(8);
}

void TFormQuadrat::applyDataInput() {
  AdvStringGrid1->setCells(1, 0, J7 == 1 ? QStringLiteral("Variance") : QStringLiteral("Standard Deviation"));
  // Standard deviations are squared first: the column holds standardized variances either way.
  AdvStringGrid2->setCells(1, 0, QStringLiteral("Standardized Variance"));
  AdvStringGrid1->autoSizeColumns(8);
  AdvStringGrid2->autoSizeColumns(8);
}

// The code is stored before the controls are updated because both helpers read the stored code and
// not the option group.
void TFormQuadrat::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) {
    II = group->code();
    applyMethod();
  } else if (group == RadioGroup2) {
    J7 = group->code();
    applyDataInput();
  }
}

// Copies the codes and the table into the call. N, C1 and C2 are not set here; they come through
// the bindings made in the constructor.
bool TFormQuadrat::readInput(vb::PLOTSIZE& call) {
  call.II = II;
  call.J7 = J7;
  // Every row up to the table's maximum: a blank counts as 0.
  AdvStringGrid1->zeroBlankCells(AdvStringGrid1->maxRows());
  for (int r = 1; r <= kMaxSizes; ++r) {
    const float first = vb::real32(AdvStringGrid1->cellReal(1, r));
    const float second = vb::real32(AdvStringGrid1->cellReal(2, r));
    // The columns swap roles. For Hendricks they are quadrat size and standard deviation, so a row
    // 4, 1.5 gives S = 4 and VAR = 1.5, a standard deviation in spite of the member's name. For
    // Wiegert the first goes to VAR, as a variance or standard deviation according to J7, and the
    // second to COST.
    if (II == 2) {
      call.S[r - 1] = first;
      call.VAR[r - 1] = second;
    } else {
      call.VAR[r - 1] = first;
      call.COST[r - 1] = second;
    }
  }
  return true;
}

vw::Check TFormQuadrat::validateInput(const vb::PLOTSIZE& call) {
  if (!sizeInRange(NNum)) return refuse(NNum, kRange);
  // Reads the values back through the same mapping as readInput, and just the first N rows: the
  // blanks below them were turned into 0 and would be refused.
  for (int i = 0; i < call.N; ++i) {
    const float first = call.II == 2 ? call.S[i] : call.VAR[i];
    const float second = call.II == 2 ? call.VAR[i] : call.COST[i];
    // This works on the single-precision values: a tiny entry such as 1e-50 is positive when typed
    // but becomes 0 in a float, and is refused here. Written with a negation so that NaN fails as
    // well.
    if (!(first > 0) || !(second > 0)) return refuse(nullptr, kPositive);
  }
  if (call.II == 2 && (!(call.C1 > 0) || !(call.C2 > 0))) return refuse(C1Num, kCosts);
  // Sizes 4, 4, 4 are refused, while 4, 4, 1 pass. The comparison uses the stored single-precision
  // values, so 1 and 1.00000001 count as the same size. N is at least 3 by now, so the range
  // starting at the second element is valid.
  if (call.II == 2 && std::all_of(call.S.begin() + 1, call.S.begin() + call.N, [&](float s) { return s == call.S[0]; }))
    return refuse(nullptr, kOneSize);
  return vw::Check::Valid;
}

void TFormQuadrat::showResults(const vb::PLOTSIZE& call) {
  if (call.II != 2) return;
  // Outside the slopes that have an optimum the size is not shown.
  const bool usable = usableSlope(call);
  if (!usable) vp::showError(this, kSlope);
  // Set in both directions, so a usable slope brings back the field that an earlier run had
  // hidden.
  AHNum->setVisible(usable);
  LabelH5->setVisible(usable);
  // Equal standard deviations give a flat line, with no correlation to speak of.
  if (!std::isfinite(call.R))
    notEstimable({RNum}, QStringLiteral("Every quadrat size has the same standard deviation: the correlation "
                                        "coefficient is not defined."));
}

// After the title: the method, N, (Wiegert) the data-input code, the rows (quadrat
// number, then two values), (Hendricks) the two costs.
void TFormQuadrat::inputFileLayout(vp::DataLayout& file) {
  // The conditions below read II when they are called, not when the layout is built, so one
  // description serves both methods and follows a change of method.
  fileCode(file, RadioGroup1, QStringLiteral("...1=Wiegert Method, 2=Hendricks Method"), kMethodCode);
  fileSize(file, NNum, QStringLiteral("...Number of different quadrat sizes"));
  fileCode(file, RadioGroup2, QStringLiteral("...1=Variances, 2=Standard Deviations"), kDataCode)
      .onlyIf([this] { return II != 2; });
  const std::vector<vp::TableColumn> columns = {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 2),
                                                vp::TableColumn::real(2, 2)};
  // Two layouts describe the same table with the same columns and differ in their row comments.
  // Their conditions exclude each other, so just one of them applies to a file.
  vp::TableLayout wiegert = fileTable(AdvStringGrid1, columns);
  wiegert.rowComments = {QStringLiteral("...Quadrat #, Variance or standard "),
                         QStringLiteral("...deviation, cost of one sample ")};
  wiegert.minRowsWritten = 2;
  file.table(std::move(wiegert)).onlyIf([this] { return II != 2; });
  vp::TableLayout hendricks = fileTable(AdvStringGrid1, columns);
  hendricks.rowComments = {QStringLiteral("...Quadrat #, Size of quadrat, St. Dev. ")};
  file.table(std::move(hendricks)).onlyIf([this] { return II == 2; });
  fileValue(file, C1Num, QStringLiteral("...Cost to locate one sample")).onlyIf([this] { return II == 2; });
  fileValue(file, C2Num, QStringLiteral("...Cost to measure one unit area")).onlyIf([this] { return II == 2; });
}
