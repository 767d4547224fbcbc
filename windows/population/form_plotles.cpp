/*
 * Serves two plotless density methods with one window, building the fields, rows and bindings that
 * suit the procedure code. That code is fixed at construction in I74, and transect() reads it
 * wherever the methods differ. On a run, readInput copies the code, level, size, width and samples
 * into the call, validateInput checks those copies, and the bindings carry ORDDIST's results back
 * to the fields. Fields belonging to the other method stay null, so their uses sit behind the same
 * test.
 */
#include "form_plotles.h"

#include <QLabel>
#include <algorithm>
#include <limits>

#include "confidence_code.h"
#include "dialogs.h"
#include "number_format.h"

namespace {

constexpr int kMaxSamples = vb::ORDDIST::kMaxSamples;
// The bounds are spelled out in this text and the next, apart from kMaxSamples and the 3 used in
// the checks; a change to either bound must be made in all of them.
const QString kSize = QStringLiteral("Sample size must be between 3 and 500.");
const QString kClick = QStringLiteral("You must enter the sample size (3-500) before entering data.");
const QString kPositive = QStringLiteral("Numbers must be positive.");
const QString kWidth = QStringLiteral("You must enter a positive value for width of transect.");

}  // namespace

// The base class is built before I74 has a value, so the window name is chosen from the parameter.
// I74 is set before the body runs, which lets the body call transect(). A code other than 2
// becomes 1, so the name and the method agree.
TFormPlotles::TFormPlotles(Procedure procedure, QWidget* parent)
    : EngineWindow(procedure == VariableAreaTransect ? "TFormPlotles2" : "TFormPlotles1", parent),
      I74(procedure == VariableAreaTransect ? VariableAreaTransect : OrderedDistance) {
  NNum = addSizeField("NNum", QStringLiteral("Sample size"), 3, kMaxSamples, kSize, kClick);
  // Null in the ordered distance window: reading, checking and the file layout must test
  // transect() before touching it.
  if (transect()) WIDTHNum = addInput("WIDTHNum", QStringLiteral("Width of transect"), vp::NumberField::Decimal, 2);
  AdvStringGrid1 = addTable(
      "AdvStringGrid1",
      {.headers = {QStringLiteral("Sample No."), transect() ? QStringLiteral("Lengths to find 3 Individuals")
                                                            : QStringLiteral("Distance to 3rd Nearest Organism")},
       .maxRows = kMaxSamples,
       .size = NNum,
       .columns = {vw::Column::Real},
       .rules = {{.test = vw::ValueRule::positive(), .message = kPositive}}});
  AdvStringGrid1->autoSizeColumns();
  RadioGroup1 = addConfidenceOptions("RadioGroup1", QStringLiteral(" Confidence Limits "));

  // These nine fields and the three captions below are made for both methods; only the rows that
  // hold them differ.
  DIZZNum = resultField("DIZZNum", 6);
  XLCLNum = resultField("XLCLNum", 6);
  XUCLNum = resultField("XUCLNum", 6);
  DISS2Num = resultField("DISS2Num", 2);
  AISSNum = resultField("AISSNum", 2);
  BISSNum = resultField("BISSNum", 2);
  DIKKNum = resultField("DIKKNum", 2);
  AIKKNum = resultField("AIKKNum", 2);
  BIKKNum = resultField("BIKKNum", 2);
  // Created without text; showDefaults and optionChosen write the confidence level into all three
  // at once.
  CL1Label = label("CL1Label", QString());
  CL2Label = label("CL2Label", QString());
  CL3Label = label("CL3Label", QString());
  if (!transect()) {
    DISNum = resultField("DISNum", 3);
    DISSNum = resultField("DISSNum", 3);
    DI67Num = resultField("DI67Num", 3);
    VAR1Num = resultField("VAR1Num", 11);
    SENNum = resultField("SENNum", 8);
    addResultRow(label("Label3", QStringLiteral("Mean distance to 3rd nearest organism")), {DISNum});
    addResultRow(label("Label4", QStringLiteral("Standard Deviation of the Mean")), {DISSNum});
    addResultRow(label("Label5", QStringLiteral("Standard Error of the Mean")), {DI67Num});
    addResultRow(label("Label6", QStringLiteral("Population Density Estimate")),
                 {label("Label7", QStringLiteral("(Eq. 5.30)"), true), DIZZNum});
    addLimitsRow(CL1Label, XLCLNum, XUCLNum, {.to = "Label8"});
    addResultRow(label("Label9", QStringLiteral("Variance of the Population Density Estimate")),
                 {label("Label10", QStringLiteral("(Eq. 5.31)"), true), VAR1Num});
    addResultRow(label("Label11", QStringLiteral("Standard Error of the Population Density Estimate")), {SENNum});
    addResultRow(label("Label12", QStringLiteral("If input distances are in metres:")), {});
  } else {
    addResultRow(label("Label6", QStringLiteral("Population Density Estimate")),
                 {label("Label7", QStringLiteral("(Eq. 5.34)"), true), DIZZNum});
    addLimitsRow(CL1Label, XLCLNum, XUCLNum, {.to = "Label8"});
    addResultRow(label("Label12", QStringLiteral("If input lengths are in metres:")), {});
  }
  // From here the rows are common again: the same estimate and limits per hectare, then per acre.
  addResultRow(label("Label13", QStringLiteral("Population Density Estimate per hectare")), {DISS2Num});
  addLimitsRow(CL2Label, AISSNum, BISSNum, {.to = "Label14"});
  addResultRow(label("Label15", QStringLiteral("Population Density Estimate per acre")), {DIKKNum});
  addLimitsRow(CL3Label, AIKKNum, BIKKNum, {.to = "Label16"});
  // Parker's test for a random pattern goes with the transect method alone, so its two fields are
  // made only here.
  if (transect()) {
    XMAXDFNum = resultField("XMAXDFNum", 4);
    XCRITNum = resultField("XCRITNum", 4);
    addResultRow(label("Label17", QStringLiteral("Test for random pattern (Parker's Test)")),
                 {label("Label18", QStringLiteral("(Eq. 6.17)"), true)});
    addResultRow(label("Label19", QStringLiteral("Observed maximum Kolmolgorov Smirov value")), {XMAXDFNum});
    addResultRow(label("Label20", QStringLiteral("Critical value of Kolmolgorov Smirov test statistic at 5% level")),
                 {XCRITNum});
    addResultRow(label("Label21", QStringLiteral("Reject null hypothesis of random pattern if observed value is "
                                                 "greater than critical value.")),
                 {});
  }

  bindResult(DIZZNum, &vb::ORDDIST::DIZZ);
  bindResult(DISS2Num, &vb::ORDDIST::DISS2);
  bindResult(DIKKNum, &vb::ORDDIST::DIKK);
  // A new level makes only the six limits stale.
  bindResult(XLCLNum, &vb::ORDDIST::XLCL, clearedBy(RadioGroup1));
  bindResult(XUCLNum, &vb::ORDDIST::XUCL, clearedBy(RadioGroup1));
  bindResult(AISSNum, &vb::ORDDIST::AISS, clearedBy(RadioGroup1));
  bindResult(BISSNum, &vb::ORDDIST::BISS, clearedBy(RadioGroup1));
  bindResult(AIKKNum, &vb::ORDDIST::AIKK, clearedBy(RadioGroup1));
  bindResult(BIKKNum, &vb::ORDDIST::BIKK, clearedBy(RadioGroup1));
  // This split must match the one that made the fields, since the other method's pointers are
  // null.
  if (!transect()) {
    bindResult(DISNum, &vb::ORDDIST::DIS);
    bindResult(DISSNum, &vb::ORDDIST::DISS);
    bindResult(DI67Num, &vb::ORDDIST::DI67);
    bindResult(VAR1Num, &vb::ORDDIST::VAR);
    bindResult(SENNum, &vb::ORDDIST::SEN);
  } else {
    bindResult(XMAXDFNum, &vb::ORDDIST::XMAXDF);
    bindResult(XCRITNum, &vb::ORDDIST::XCRIT);
  }
  // Values at the ends of the range a 32-bit real holds can take a result beyond any
  // number: it shows blank, with the reason.
  explainUndefined();
}

void TFormPlotles::showDefaults() {
  LCL = 2;
  // As designed, before any choice: with a blank after "Limits".
  for (QLabel* l : {CL1Label, CL2Label, CL3Label}) l->setText(QStringLiteral("with 95% Confidence Limits "));
}

void TFormPlotles::optionChosen(vp::OptionGroup* group) {
  // Other groups are ignored, so the level and its captions change only with RadioGroup1.
  if (group != RadioGroup1) return;
  LCL = group->code();
  for (QLabel* l : {CL1Label, CL2Label, CL3Label}) l->setText(QStringLiteral("with ") + confidenceLimitsLabel(LCL));
}

bool TFormPlotles::readInput(vb::ORDDIST& call) {
  call.I74 = I74;
  call.LCL = LCL;
  // Clamped before narrowing, because a wrapped value could look valid: 4294967306 would become
  // 10. Held at the 32-bit maximum, it fails the size check instead.
  call.N = static_cast<std::int32_t>(std::clamp<std::int64_t>(NNum->whole(), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  // In the ordered distance window the call's WIDTH is left as it was.
  if (transect()) call.WIDTH = vb::real32(WIDTHNum->value());
  // Rows 1..N, never beyond the array; empty cells are not filled, so they end the run.
  for (int r = 1; r <= std::clamp(call.N, 0, kMaxSamples); ++r)
    call.A[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
  return true;
}

vw::Check TFormPlotles::validateInput(const vb::ORDDIST& call) {
  // For a transect, a bad width or size is recorded here and checking goes on, so both can be
  // reported in one run. A bad sample returns at once and replaces what was recorded.
  vw::Check check = vw::Check::Valid;
  // The negated test also catches NaN, here and for the samples below.
  if (transect() && !(call.WIDTH > 0)) check = notValid(WIDTHNum, kWidth);
  // The size is not checked until after this loop, so the clamp keeps the index inside the array:
  // a size of -5 tests nothing, and one above kMaxSamples tests just the full array. An oversized
  // N with a blank first sample is therefore answered with the message about positive numbers.
  for (int i = 0; i < std::clamp(call.N, 0, kMaxSamples); ++i)
    if (!(call.A[i] > 0)) return refuse(nullptr, kPositive);
  if (call.N < 3 || call.N > kMaxSamples) {
    // Ordered distance stops here with a refusal; the transect window records the fault and
    // returns it at the end.
    if (!transect()) return refuse(NNum, kSize);
    check = notValid(NNum, kSize);
  }
  return check;
}

void TFormPlotles::inputFileLayout(vp::DataLayout& file) {
  // The method on line 2 is for the reader's eyes only: the window keeps its own.
  file.line(QStringLiteral("%1\t...1=Ordered Distance Method, 2=Variable Area Method").arg(I74));
  // The size has its place ahead of the samples, whose table takes its row count from NNum.
  fileSize(file, NNum, QStringLiteral("...Sample size"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
  // Only transect files have this line, so the two windows' files differ in layout between the
  // confidence code and the samples.
  if (transect())
    file.real(
        QStringLiteral("...Width of transect"), 6, [this] { return WIDTHNum->value(); },
        // A width that would show as 0.00 keeps its digits (it would be refused as 0).
        [this](double v) { WIDTHNum->setText(vp::loadedRealForm(v, WIDTHNum->decimals())); });
  // Each sample row pairs the row number from column 0 with the measurement from column 1.
  vp::TableLayout samples = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 4)});
  samples.rowComments = {transect() ? QStringLiteral("...array of length measurements")
                                    : QStringLiteral("...array of distance measurements")};
  // The layout is moved away here, so its settings have to be complete before this call.
  file.table(std::move(samples));
}
