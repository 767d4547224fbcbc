/*
 * Lets the user enter, for each capture session, the animals caught, recaptured and newly marked,
 * and shows the Schumacher and Schnabel population estimates of MRMULTI with a plot. Typed cells
 * are checked one at a time against the cells already in the table; a run then copies the whole
 * table into c_, r_ and u_ and into the engine's arrays, and checks those copies again. The engine
 * returns several Schnabel forms, and three predicates on its results decide which one fills the
 * shared ZN fields. The bindings, the labels and the check for an infinite limit rest on the same
 * predicates, so they must change together.
 */
#include "form_schnabel.h"

#include <QLabel>

#include <cmath>

#include "confidence_code.h"
#include "dialogs.h"
#include "folders.h"

namespace {

// Sets the table's rows and the loop bounds over the engine's arrays. kRange and kClick spell the
// limits out in words, so a new maximum needs new texts too.
constexpr int kSessions = vb::MRMULTI::kMaxSessions;

const QString kRange = QStringLiteral("Number of capture sessions must be between 3 and 50.");
const QString kClick = QStringLiteral("You must enter the Number of Capture Sessions (3-50) before entering data.");
const QString kCaptures = QStringLiteral("The number of Captures (C) must be greater than 0!");
const QString kNegative = QStringLiteral("Values cannot be negative.");
const QString kSession1 = QStringLiteral("The number of recaptures (R) in CAPTURE SESSION 1 must be 0!");
const QString kRecapturesAboveCaptures =
    QStringLiteral("The number of recaptures (R) cannot be greater than the number of captures (C).");
const QString kMarkedAboveUnmarked = QStringLiteral(
    "The number marked (U) cannot be greater than the (number caught (C) - number recaptured (R)).");
const QString kNeverMarked = QStringLiteral(
    "You have entered a number for recaptures (R) that is greater than the number of individuals ever marked.");
const QString kNoneMarked = QStringLiteral(
    "No animals were marked and released before the last capture session: the population size cannot be "
    "estimated.");
const QString kCheckSession = QStringLiteral("  **** CHECK CAPTURE SESSION # ");

// The Schnabel estimate the engine chose: the modified form (with Poisson limits) below a
// binomial estimate of 0.1; the binomial form with normal limits when they are above 0.1,
// else with the Poisson limits.
bool modified(const vb::MRMULTI& call) { return call.ZN2 < 0.1f; }
// With ZN2 = 250, a lower limit XLU2 of 180 selects the normal limits, and one of -40 the Poisson
// limits.
bool normalLimits(const vb::MRMULTI& call) { return !modified(call) && call.XLU2 > 0.1f; }
// Written as a negated comparison, so that an XLU2 that is not a number lands here. For any result
// exactly one of modified, normalLimits and poissonLimits therefore holds.
bool poissonLimits(const vb::MRMULTI& call) { return !modified(call) && !(call.XLU2 > 0.1f); }

QString limitsLabel(std::int32_t lcl, const char* estimate) {
  return vw::confidenceLevel(lcl) + QStringLiteral("% ") + QString::fromLatin1(estimate) +
         QStringLiteral(" Confidence Limits");
}

// Session 4, for example, ends the message with "  **** CHECK CAPTURE SESSION # 4."
QString inSession(const QString& message, int session) {
  return message + kCheckSession + QString::number(session) + QStringLiteral(".");
}

}  // namespace

TFormSchnabel::TFormSchnabel(QWidget* parent)
    : EngineWindow("TFormSchnabel", parent) {
  // A second name for the title field of the base window, not a second widget. The object name
  // changes with it, so a lookup by name has to use IdentEdit.
  IdentEdit = FMTEdit;
  IdentEdit->setObjectName(QStringLiteral("IdentEdit"));
  // Created before the table, which takes this field as its size.
  NNum = addSizeField("NNum", QStringLiteral("Number of capture sessions"), 3, kSessions, kRange, kClick);
  AdvStringGrid1 = addTable("AdvStringGrid1",
                            {.headers = {QStringLiteral("Capture Session"), QStringLiteral("No. Caught (C)"),
                                         QStringLiteral("No. Recaptures (R)"),
                                         QStringLiteral("No. New Marked Less Deaths (U)")},
                             .maxRows = kSessions,
                             .size = NNum,
                             .columns = {vw::Column::Integer, vw::Column::Integer, vw::Column::Integer}});
  AdvStringGrid1->autoSizeColumns();
  RadioGroup2 = addConfidenceOptions("RadioGroup2");

  XXRNum = resultField("XXRNum", 2);
  XNNum = resultField("XNNum", 1);
  XLUNum = resultField("XLUNum", 1);
  XLLNum = resultField("XLLNum", 1);
  ZNNum = resultField("ZNNum", 1);
  ZNLOWNum = resultField("ZNLOWNum", 1);
  ZNHINum = resultField("ZNHINum", 1);
  LabelCL = label("LabelCL", limitsLabel(2, "Schumacher"));
  LabelCL2 = label("LabelCL2", limitsLabel(2, "Schnabel"));
  SchnabelLabel = label("SchnabelLabel", QStringLiteral("Modified Schnabel Estimate"));
  LabelEq1 = label("LabelEq1", QStringLiteral("(Eq. 2.10)"), true);
  LabelEq2 = label("LabelEq2", QStringLiteral("(Eq. 2.12 and 2.16, Normal approx. to Binomial)"), true);
  addResultRow(label("LabelXXR", QStringLiteral("Total number of recaptures over entire study")), {XXRNum});
  addResultRow(label("LabelXN", QStringLiteral("Schumacher estimate")),
               {label("LabelMark", QStringLiteral("*")), label("LabelEqXN", QStringLiteral("(Eq. 2.13)"), true), XNNum});
  // In these results XLU is the lower limit and XLL the upper one, whatever the letters suggest,
  // so XLUNum comes first in the row. XLU2 and XLL2 follow the same order below.
  addLimitsRow(LabelCL, XLUNum, XLLNum,
               {.to = "LabelTo1", .before = {label("LabelEqCL", QStringLiteral("(Eq. 2.15 and 2.16)"), true)}});
  addResultRow(label("LabelNote",
                     QStringLiteral("* Assumes linear regression of Proportion Marked in catch (Y) vs. No. "
                                    "Previously Marked (X)."),
                     true),
               {});
  addResultRow(SchnabelLabel, {LabelEq1, ZNNum});
  addLimitsRow(LabelCL2, ZNLOWNum, ZNHINum, {.to = "LabelTo2", .before = {LabelEq2}});
  Chart1 = addChart("Chart1",
                    {.bottomTitle = QStringLiteral("No. Previously Marked"),
                     .leftTitle = QStringLiteral("Proportion Marked"),
                     .marker = vp::ScatterChart::Marker::Circle,
                     .logLeft = false,
                     .sortByX = false,
                     .bottomLabelFormat = QStringLiteral("#,##0.###"),
                     .leftLabelFormat = QStringLiteral("#,##0.##")},
                    label("LabelPlot", QStringLiteral("Schumacher Plot (Assumed to be linear)")));

  bindArgument(NNum, &vb::MRMULTI::N);
  bindResult(XXRNum, &vb::MRMULTI::XXR);
  bindResult(XNNum, &vb::MRMULTI::XN);
  // A new confidence level makes only the limits stale: the estimates, the total of
  // recaptures and the plot stay.
  bindResult(XLUNum, &vb::MRMULTI::XLU, clearedBy(RadioGroup2));
  bindResult(XLLNum, &vb::MRMULTI::XLL, clearedBy(RadioGroup2));
  // Stated once for the two fields, because each of them is bound to three different results
  // below.
  optionClears(RadioGroup2, {ZNLOWNum, ZNHINum});
  const When binomial = when([](const vb::MRMULTI& call) { return !modified(call); });
  // ZNNum has two possible sources and each limit field has three. Their conditions exclude each
  // other, so one result reaches each field; overlapping conditions would leave two values
  // competing for it.
  bindResult(ZNNum, &vb::MRMULTI::ZN, when(modified));
  bindResult(ZNLOWNum, &vb::MRMULTI::ZNLOW, when(modified));
  bindResult(ZNHINum, &vb::MRMULTI::ZNHI, when(modified));
  bindResult(ZNNum, &vb::MRMULTI::ZN2, binomial);
  bindResult(ZNLOWNum, &vb::MRMULTI::XLU2, when(normalLimits));
  bindResult(ZNHINum, &vb::MRMULTI::XLL2, when(normalLimits));
  bindResult(ZNLOWNum, &vb::MRMULTI::ZNLOW2, when(poissonLimits));
  bindResult(ZNHINum, &vb::MRMULTI::ZNHI2, when(poissonLimits));
}

void TFormSchnabel::showDefaults() {
  LCL = 2;
  LabelCL->setText(limitsLabel(LCL, "Schumacher"));
  LabelCL2->setText(limitsLabel(LCL, "Schnabel"));
}

// Keeps the code for the next run and renames both limit rows at once, so that the labels match
// the level chosen.
void TFormSchnabel::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup2) return;
  LCL = group->code();
  LabelCL->setText(limitsLabel(LCL, "Schumacher"));
  LabelCL2->setText(limitsLabel(LCL, "Schnabel"));
}

// The plot is not a bound result, so it has to be emptied here along with the fields.
void TFormSchnabel::resultsCleared() { Chart1->clear(); }

// Every check runs, so one value may bring several boxes; any failure refuses it.
bool TFormSchnabel::cellValid(vw::DataTable* table, int col, int row, const QString& text) {
  // Only the cell being typed is tested: lowering C later does not test R and U of that row again,
  // which is left to validateInput. With C = 20 in session 2 and 15 animals marked in session 1,
  // typing R = 25 brings two boxes, one for 25 > 20 and one for 25 > 15.
  const std::int64_t v = typedInt(text);
  bool valid = true;
  const auto fail = [&](const QString& message) {
    vp::showError(this, message);
    valid = false;
  };
  if (col == 1 && v <= 0) fail(kCaptures);
  if ((col == 2 || col == 3) && v < 0) fail(kNegative);
  if (col == 2 && row == 1 && v != 0) fail(kSession1);
  if (col == 2 && v > std::int64_t{table->cellInt(1, row)}) fail(kRecapturesAboveCaptures);
  // With 30 caught and 10 recaptured, at most 20 can be newly marked. The cast makes the
  // subtraction run in 64 bits.
  if (col == 3 && v > std::int64_t{table->cellInt(1, row)} - table->cellInt(2, row)) fail(kMarkedAboveUnmarked);
  // Only animals marked in earlier sessions can be recaptured: after U = 12 and U = 8, session 3
  // allows R up to 20. Session 1 has none before it and is covered by its own check above.
  if (col == 2 && row > 1) {
    std::int64_t marked = 0;
    for (int r = 1; r < row; ++r) marked += table->cellInt(3, r);
    if (v > marked) fail(kNeverMarked);
  }
  return valid;
}

bool TFormSchnabel::readInput(vb::MRMULTI& call) {
  call.LCL = LCL;
  // Blank cells count as 0; every row is read, to the table's maximum.
  AdvStringGrid1->zeroBlankCells(kSessions);
  for (int r = 1; r <= kSessions; ++r) {
    // The whole numbers are kept beside the engine's values because a 32-bit real holds them
    // exactly only up to 16,777,216; one more would already round. validateInput compares these
    // copies, so this method has to run first.
    c_[r - 1] = AdvStringGrid1->cellInt(1, r);
    r_[r - 1] = AdvStringGrid1->cellInt(2, r);
    u_[r - 1] = AdvStringGrid1->cellInt(3, r);
    call.AC[r - 1] = vb::real32(static_cast<double>(c_[r - 1]));
    call.AR[r - 1] = vb::real32(static_cast<double>(r_[r - 1]));
    call.AU[r - 1] = vb::real32(static_cast<double>(u_[r - 1]));
  }
  return true;
}

// Stops at the first failure, unlike cellValid. The range of N is tested first because N then
// indexes the arrays.
vw::Check TFormSchnabel::validateInput(const vb::MRMULTI& call) {
  if (call.N < 3 || call.N > kSessions) return refuse(NNum, kRange);
  if (r_[0] != 0) return refuse(nullptr, kSession1);
  std::int64_t marked = 0;  // marked before session i
  for (int i = 1; i <= call.N; ++i) {
    const std::int64_t c = c_[i - 1], r = r_[i - 1], u = u_[i - 1];
    // The order of the checks decides the message: C = 0, R = 0, U = 3 is reported as too many
    // marked, while a row of zeros is reported as lacking captures.
    if (u > c - r) return refuse(nullptr, inSession(kMarkedAboveUnmarked, i));
    if (c <= 0) return refuse(nullptr, kCaptures);
    if (r < 0 || u < 0) return refuse(nullptr, kNegative);
    if (r > c) return refuse(nullptr, kRecapturesAboveCaptures);
    if (i > 1 && r > marked) return refuse(nullptr, inSession(kNeverMarked, i));
    // Added after the checks, so a session's own marks count only from the next one. After the
    // loop the total includes the last session, whose marks can no longer be recaptured; the check
    // below takes them out. U of 0, 0, 15 thus leaves 0 and is refused, while 0, 5, 0 leaves 5 and
    // passes.
    marked += u;
  }
  // With no marked animal at large in any session both estimates are 0 / 0: the engine
  // would give a Schumacher estimate that is not a number and a Schnabel estimate of 0.
  if (marked - u_[call.N - 1] == 0) return refuse(nullptr, kNoneMarked);
  return vw::Check::Valid;
}

void TFormSchnabel::showResults(const vb::MRMULTI& call) {
  const bool isModified = modified(call);
  SchnabelLabel->setText(isModified ? QStringLiteral("Modified Schnabel Estimate")
                                    : QStringLiteral("Original Schnabel Binomial Estimate"));
  // The modified form also counts as not normal, so LabelEq2 then names the Poisson table.
  LabelEq1->setText(isModified ? QStringLiteral("(Eq. 2.10)") : QStringLiteral("(Eq. 2.9)"));
  LabelEq2->setText(normalLimits(call) ? QStringLiteral("(Eq. 2.12 and 2.16, Normal approx. to Binomial)")
                                       : QStringLiteral("(Table 2.1, Poisson Approximation)"));
  // With no recapture the Schumacher regression has no slope; an infinite limit is an
  // interval of the reciprocal that reaches 0.
  if (!(call.XXR > 0)) {
    // Only the Schumacher fields are marked; the recapture total and the Schnabel results stay as
    // bound.
    notEstimable({XNNum, XLUNum, XLLNum}, QStringLiteral("No animal was recaptured: the Schumacher estimate and its "
                                                         "confidence limits cannot be computed."));
  } else {
    if (!std::isfinite(call.XLL)) notEstimable({XLLNum}, vw::kUnboundedUpperLimit);
  }
  // Picks the same result that the bindings put into ZNHINum; a different choice here would test a
  // number that is not on show.
  const float schnabelUpper = isModified ? call.ZNHI : (normalLimits(call) ? call.XLL2 : call.ZNHI2);
  if (!std::isfinite(schnabelUpper)) notEstimable({ZNHINum}, vw::kUnboundedUpperLimit);
  // The Schumacher plot, sessions 2 to N. A repeated run adds its points again.
  for (int i = 2; i <= call.N; ++i)
    Chart1->add(static_cast<double>(call.AMM[i - 1]), static_cast<double>(call.PMARK[i - 1]));
}

// The calls set the order of the items in the file: size, confidence code, then the sessions.
// Changing it would make files already saved unreadable.
void TFormSchnabel::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NNum, QStringLiteral("...number of capture sessions"));
  fileCode(file, RadioGroup2, QStringLiteral("...% confidence limits  1=90, 2=95, 3=99"),
           vp::incorrectFormatMessage(vs::GetDataFolder()));
  vp::TableLayout sessions =
      fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(-1), vp::TableColumn::integer(1),
                                 vp::TableColumn::integer(2), vp::TableColumn::integer(3)});
  // Sessions 1 to N of the size field (never beyond the table), and 1 to 3 always, with
  // their comments.
  sessions.rows = [this] { return static_cast<qint64>(NNum->whole()); };
  sessions.minRowsWritten = 3;
  // One comment for each of the first three rows, which is why three rows are the minimum. The
  // numbers count the session number as column 1, so "column2" is column 1 of the table.
  sessions.rowComments = {QStringLiteral("...column2=total number of captures"),
                          QStringLiteral("   column3=number of recaptures"),
                          QStringLiteral("   column4=no. of newly marked (less deaths)")};
  file.table(std::move(sessions));
}
