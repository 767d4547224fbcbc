/*
 * Estimates a population at its first sampling time from catch and effort, with a Leslie and a
 * Ricker regression side by side. readInput and validateInput turn the table into an engine call,
 * and showResults decides which results, limits and messages are visible and fills the two plots.
 * The constructor ties each result field to a value of the call and a condition, so showResults
 * sets no numbers itself. What is visible rests on three flags, changed through showRicker and
 * showLimits, while the option codes ITTT and LCL are kept in the window and copied into each
 * call.
 */
#include "form_catch.h"

#include <QFont>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "confidence_code.h"
#include "dialogs.h"
#include "folders.h"

namespace {

constexpr int kTimes = vb::REMOVAL::kMaxTimes;

const QString kRange = QStringLiteral("Samle size must be between 3 and 200.");
const QString kClick = QStringLiteral("You must enter the sample size (3-200) before entering data.");
const QString kPositive = QStringLiteral("Catch and Effort values must be > 0.");
const QString kNoDecline =
    QStringLiteral("Impossible to estimate population size - catch does not decline with effort.");
const QString kTooSmall = QStringLiteral("Sample size too small to calculate confidence limits");

// The Leslie limits of the test chosen: small-sample (ITTT 1) or large-sample.
double lowerLimit(const vb::REMOVAL& call) { return call.ITTT == 1 ? static_cast<double>(call.XLL2) : call.XLL; }
// Both limit functions serve as bindings and as the test in showResults, so the numbers displayed
// and the choice to display them come from the same pair.
double upperLimit(const vb::REMOVAL& call) { return call.ITTT == 1 ? static_cast<double>(call.UCL2) : call.UCL; }

// The animals removed over every time (the catches summed).
double removed(const vb::REMOVAL& call) {
  // The engine holds the size as a real, so it is rounded before use as a count; the clamp keeps
  // the loop inside the catch array whatever the value.
  const int n = std::clamp(static_cast<int>(std::lround(call.XN)), 0, kTimes);
  double sum = 0.0;
  // Catches of 10, 8 and 5 sum to 23, the floor given to the lower limits of both models.
  for (int i = 0; i < n; ++i) sum += call.C[static_cast<std::size_t>(i)];
  return sum;
}

QString limitsLabel(std::int32_t lcl) {
  return vw::confidenceLevel(lcl) + QStringLiteral("% Confidence Limits");
}

}  // namespace

// Widgets are made before anything that refers to them: the size field before the table it
// governs, and all fields before their bindings at the end.
TFormCatch::TFormCatch(QWidget* parent)
    : EngineWindow("TFormCatch", parent) {
  XNNum = addSizeField("XNNum", QStringLiteral("Sample Size"), 3, kTimes, kRange, kClick);
  AdvStringGrid1 = addTable("AdvStringGrid1",
                            {.headers = {QStringLiteral("Time"), QStringLiteral("Catch"), QStringLiteral("Effort")},
                             .maxRows = kTimes,
                             .size = XNNum,
                             .columns = {vw::Column::Real, vw::Column::Real},
                             .rules = {{.cols = {1, 2}, .test = vw::ValueRule::positive(), .message = kPositive}}});
  // "Yes" carries code 1 and "No" code 2; lowerLimit and upperLimit test for the 1, so the codes
  // must stay in step with them.
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" Small Sample Confidence Limits "),
                           {QStringLiteral("Yes"), QStringLiteral("No")}, {1, 2}, 1);
  RadioGroup2 = addConfidenceOptions("RadioGroup2");

  const auto heading = [this](const char* name, const char* text) {
    QLabel* l = label(name, QString::fromLatin1(text));
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
  };
  C3Num = resultField("C3Num", 7);
  PNNum = resultField("PNNum", 2);
  SENNum = resultField("SENNum", 4);
  XLLNum = resultField("XLLNum", 2);
  UCLNum = resultField("UCLNum", 2);
  LeslieCLLabel = label("LeslieCLLabel", QStringLiteral("95% Confidence Limits "));
  NoCL1Label = label("NoCL1Label", kTooSmall);
  addResultRow(heading("LeslieLabel", "Leslie Regression Model"), {});
  addResultRow(label("LeslieCatchLabel", QStringLiteral("Catchability")),
               {label("LeslieEqCatch", QStringLiteral("(Eq 3.9)"), true), C3Num});
  addResultRow(label("LesliePopLabel", QStringLiteral("Population Size at Time 1")),
               {label("LeslieEqPop", QStringLiteral("(Eq 3.10)"), true), PNNum});
  addResultRow(label("LeslieSELabel", QStringLiteral("S.E. of Population Size")), {SENNum});
  // The limits and the "too small" message share one row; showLimits shows one or the other.
  Label_to_1 = addLimitsRow(LeslieCLLabel, XLLNum, UCLNum, {.to = "Label_to_1", .after = {NoCL1Label}});

  H2Num = resultField("H2Num", 7);
  PN2Num = resultField("PN2Num", 2);
  SEN2Num = resultField("SEN2Num", 4);
  XLL3Num = resultField("XLL3Num", 2);
  UCL3Num = resultField("UCL3Num", 2);
  RickerCLLabel = label("RickerCLLabel", QStringLiteral("95% Confidence Limits "));
  NoCL2Label = label("NoCL2Label", kTooSmall);
  LabelNoRicker = label("LabelNoRicker", QStringLiteral("Slope of Ricker Catch-Effort regression is not negative!  "
                                                        "Impossible to estimate population size."));
  // These Ricker labels are not members of the class; rickerGroup_ keeps the pointers needed to
  // hide them later.
  QLabel* catchability = label("RickerCatchLabel", QStringLiteral("Catchability"));
  QLabel* eqCatch = label("RickerEqCatch", QStringLiteral("(Eq 3.12)"), true);
  QLabel* pop = label("RickerPopLabel", QStringLiteral("Population Size at Time 1"));
  QLabel* LabelEq = label("LabelEq", QStringLiteral("(Eq 3.13)"), true);
  QLabel* se = label("RickerSELabel", QStringLiteral("S.E. of Population Size"));
  addResultRow(heading("RickerLabel", "Ricker semi-log Regression Model"), {});
  addResultRow(catchability, {eqCatch, H2Num});
  addResultRow(pop, {LabelEq, PN2Num});
  addResultRow(se, {SEN2Num});
  Label_to_2 = addLimitsRow(RickerCLLabel, XLL3Num, UCL3Num, {.to = "Label_to_2", .after = {NoCL2Label}});
  addResultRow(LabelNoRicker, {});
  // The limit fields, their "to" and the "too small" message are left out on purpose: their
  // visibility also depends on the limits flag, so showLimits handles them.
  rickerGroup_ = {catchability, eqCatch, pop, LabelEq, se, RickerCLLabel, H2Num, PN2Num, SEN2Num};

  LeslieChart = addChart("LeslieChart", {.bottomTitle = QStringLiteral("Accumulated Catch"),
                                         .leftTitle = QStringLiteral("Catch per Unit Effort"),
                                         .marker = vp::ScatterChart::Marker::Diamond,
                                         .logLeft = false,
                                         .sortByX = true});
  // Both charts receive the same catch per unit effort; the logarithm comes from this axis, not
  // from the data.
  RickerChart = addChart("RickerChart", {.bottomTitle = QStringLiteral("Accumulated Effort"),
                                         .leftTitle = QStringLiteral("Catch per Unit Effort (Log scale)"),
                                         .marker = vp::ScatterChart::Marker::Circle,
                                         .logLeft = true,
                                         .sortByX = true});
  // These calls touch nearly every result widget, so they must come after all of them and after
  // rickerGroup_ is filled.
  showRicker(true);
  showLimits(true, true);
  // Nothing without a decline (a Leslie slope above 0); the Ricker model only with a
  // falling logarithm (a catchability above 0).
  const When decline = when([](const vb::REMOVAL& call) { return call.C3 > 0; });
  // Both conditions are needed, because without a decline showResults stops before it looks at the
  // Ricker model. A value that is not a number compares false and counts as no fit.
  const When ricker = when([](const vb::REMOVAL& call) { return call.C3 > 0 && call.H2 > 0; });
  bindResult(C3Num, &vb::REMOVAL::C3, decline);
  bindResult(PNNum, &vb::REMOVAL::PN, decline);
  bindResult(SENNum, &vb::REMOVAL::SEN, decline);
  bindResult(H2Num, &vb::REMOVAL::H2, ricker);
  bindResult(PN2Num, &vb::REMOVAL::PN2, ricker);
  bindResult(SEN2Num, &vb::REMOVAL::SEN2, ricker);
  bindResult(XLL3Num, &vb::REMOVAL::XLL3, ricker);
  bindResult(UCL3Num, &vb::REMOVAL::UCL3, ricker);
  // A function is bound here instead of a member, since the member to display depends on the
  // small-sample option of the call.
  bindResult(XLLNum, lowerLimit, decline);
  bindResult(UCLNum, upperLimit, decline);
  // The population at time 1 holds at least the animals removed since.
  const QString removedAlready = QStringLiteral("the number of animals already removed");
  lowerLimitAtLeast(XLLNum, removed, removedAlready, decline);
  lowerLimitAtLeast(XLL3Num, removed, removedAlready, ricker);
}

// Returns the codes to "No" and 95 %, the same values the members start with, and resets both
// captions to match.
void TFormCatch::showDefaults() {
  ITTT = 2;
  LCL = 2;
  LeslieCLLabel->setText(QStringLiteral("95% Confidence Limits "));
  RickerCLLabel->setText(QStringLiteral("95% Confidence Limits "));
}

// Only the confidence level appears in the captions, so a change of the small-sample option leaves
// them alone.
void TFormCatch::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) {
    ITTT = group->code();
  } else if (group == RadioGroup2) {
    LCL = group->code();
    LeslieCLLabel->setText(limitsLabel(LCL));
    RickerCLLabel->setText(limitsLabel(LCL));
  }
}

// Records what is wanted for each model and then applies it. The Ricker wish is kept even while
// that model is hidden: after showLimits(true, false) with the model hidden neither its limits nor
// its message appear, and a later showRicker(true) brings up the message.
void TFormCatch::showLimits(bool leslie, bool ricker) {
  leslieLimitsShown_ = leslie;
  for (QWidget* w : std::initializer_list<QWidget*>{XLLNum, Label_to_1, UCLNum}) w->setVisible(leslie);
  NoCL1Label->setVisible(!leslie);
  rickerLimitsShown_ = ricker;
  // The Ricker limits, or their message, only beside the Ricker results.
  for (QWidget* w : std::initializer_list<QWidget*>{XLL3Num, Label_to_2, UCL3Num})
    w->setVisible(rickerShown_ && ricker);
  NoCL2Label->setVisible(rickerShown_ && !ricker);
}

void TFormCatch::showRicker(bool shown) {
  rickerShown_ = shown;
  for (QWidget* w : rickerGroup_) w->setVisible(shown);
  LabelNoRicker->setVisible(!shown);
  // The stored flags are passed back in to reapply them; rickerShown_ must already be set, because
  // showLimits reads it.
  showLimits(leslieLimitsShown_, rickerLimitsShown_);
}

// Estimates and plots stay. If the last run had no Ricker fit, its limits remain hidden here,
// since showLimits still respects rickerShown_.
void TFormCatch::clearLimits() {
  for (vp::NumberField* f : {XLLNum, UCLNum, XLL3Num, UCL3Num}) f->setValue(0.0);
  showLimits(true, true);
}

// Either option makes only the limits stale.
void TFormCatch::clearAfterOption(vp::OptionGroup*) { clearLimits(); }

void TFormCatch::resultsCleared() {
  LeslieChart->clear();
  RickerChart->clear();
  // No message of a run stands beside inputs that did not produce it.
  showRicker(true);
  // Needed after showRicker, which reapplies the flags of the last run and could bring back a "too
  // small" message.
  showLimits(true, true);
}

bool TFormCatch::readInput(vb::REMOVAL& call) {
  call.LCL = LCL;
  call.ITTT = ITTT;
  // The size is checked before any cell is read, so no row beyond it is.
  const auto n = sizeInRange(XNNum);
  if (!n) {
    refuse(XNNum, kRange);
    return false;
  }
  // Table rows count from 1 and the engine's arrays from 0, hence the shift by one below.
  call.XN = vb::real32(*n);
  for (int r = 1; r <= *n; ++r) {
    call.C[r - 1] = AdvStringGrid1->cellReal(1, r);
    call.F[r - 1] = AdvStringGrid1->cellReal(2, r);
  }
  return true;
}

// Each test is written as "not above 0" so that a value that is not a number is refused along with
// zero and negatives.
vw::Check TFormCatch::validateInput(const vb::REMOVAL& call) {
  const int n = static_cast<int>(call.XN);
  for (int i = 0; i < n; ++i)
    if (!(call.C[i] > 0) || !(call.F[i] > 0)) return refuse(nullptr, kPositive);
  return vw::Check::Valid;
}

void TFormCatch::showResults(const vb::REMOVAL& call) {
  // The engine fits neither model when the catch per unit effort does not fall (its
  // Leslie slope is 0 or above); nothing of the run is shown.
  if (!(call.C3 > 0)) {
    // Returning here leaves the charts unfilled as well.
    vp::showError(this, kNoDecline);
    return;
  }
  // Likewise the Ricker model needs a falling logarithm (a catchability above 0).
  const bool ricker = call.H2 > 0;
  showRicker(ricker);
  // Without a Ricker fit the flag is set to true, so no "too small" state is remembered for a
  // model that is not shown. With a fit, limits of 150 and 150 give the message, as the upper one
  // must exceed the lower.
  const bool rickerLimits = !ricker || call.UCL3 > call.XLL3;
  showLimits(upperLimit(call) > lowerLimit(call), rickerLimits);

  // The plots take every time; a repeated run adds its points again.
  const int n = std::clamp(static_cast<int>(std::lround(call.XN)), 0, kTimes);
  // The Ricker plot gets its points even when its model could not be fitted, so the user can see
  // why.
  for (int i = 0; i < n; ++i) {
    LeslieChart->add(call.CC[i], call.Y[i]);
    RickerChart->add(call.FF[i], call.Y[i]);
  }
}

// The calls follow the order of the file: size, small-sample code, confidence code, then the
// table.
void TFormCatch::inputFileLayout(vp::DataLayout& file) {
  // The size is written whole and read as a real ("12.0" is 12; "12.5" is refused, naming
  // the field).
  file.real(
          QStringLiteral("...Sample size"), 0, [this] { return static_cast<double>(XNNum->whole()); },
          [this](double v) { loadSize(XNNum, loadedWhole(XNNum, v)); })
      .writtenAs([this] { return QString::number(XNNum->whole()); })
      .required();
  const QString codeMessage = vp::incorrectFormatMessage(vs::GetDataFolder());
  fileCode(file, RadioGroup1, QStringLiteral("...Small sample Confidence Limits: 1=yes, 2=no"), codeMessage);
  fileCode(file, RadioGroup2, QStringLiteral("...Confidence limits: 1=90, 2=95, 3=99 %"), codeMessage);
  // Catch and effort shown with 2 decimals after loading.
  vp::TableLayout times = fileTable(AdvStringGrid1, {vp::TableColumn::real(1, 2), vp::TableColumn::real(2, 2)});
  // The row count is a function, asked for when needed, so it follows the size field rather than
  // its value at the time the layout is built.
  times.rows = [this] { return static_cast<qint64>(XNNum->whole()); };
  times.rowComments = {QStringLiteral("...array of catch and effort")};
  file.table(std::move(times));
}
