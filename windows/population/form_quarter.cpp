/*
 * Runs the FOURSECT engine on distances measured from sample points, four table rows to a point,
 * and shows density estimates for all species together and for each species. The constructor binds
 * the single results to engine members, while showResults fills most of the species table by hand
 * because it leaves out species with no individuals. The confidence code LCL is window state
 * shared by the labels, readInput and the option handlers. readInput skips the data when the
 * counts are out of range and relies on validateInput to refuse them before anything else.
 */
#include "form_quarter.h"

#include <QLabel>
#include <algorithm>
#include <limits>

#include "confidence_code.h"
#include "dialogs.h"
#include "number_format.h"

namespace {

// Derived from the engine's row limit, with four rows for a point: 500 / 4 = 125. The messages
// below spell out 125 and 20 as text, so they have to be changed by hand if the engine's limits
// change.
constexpr int kMaxPoints = vb::FOURSECT::kMaxRows / 4;  // 125
constexpr int kMaxSpecies = vb::FOURSECT::kMaxSpecies;  // 20
constexpr int kMaxRows = vb::FOURSECT::kMaxRows;        // 500
const QString kPoints = QStringLiteral("Number of points must be between 1 and 125.");
const QString kSpecies = QStringLiteral("Number of species must be between 1 and 20.");
const QString kClick = QStringLiteral("You must enter the Number of Points (1-125) before entering data.");
const QString kDistance = QStringLiteral("Distances must be greater than 0.");
const QString kLabel = QStringLiteral("Species codes must be positive numbers.");
const QString kLabelAbove = QStringLiteral("Species codes cannot be greater than the Number of Species.");

}  // namespace

// The size fields are created first because the tables take them as their sizes, and the bindings
// come last because they need the finished fields.
TFormQuarter::TFormQuarter(QWidget* parent)
    : EngineWindow("TFormQuarter", parent) {
  NPQNum = addSizeField("NPQNum", QStringLiteral("Number of Points"), 1, kMaxPoints, kPoints, kClick);
  NSPNum = addSizeField("NSPNum", QStringLiteral("Number of Species"), 1, kMaxSpecies, kSpecies, kClick);
  // The table grows by four rows for a point, so 10 points give 40 rows. The typing rule is
  // limited to column 2, the distances; the species labels in column 1 are checked by
  // validateInput.
  AdvStringGrid1 =
      addTable("AdvStringGrid1",
               {.headers = {QString(), QStringLiteral("Numeric Species Label"), QStringLiteral("Distance from Point")},
                .maxRows = kMaxRows,
                .size = NPQNum,
                .columns = {vw::Column::Integer, vw::Column::Real},
                .blockSelection = true,
                .rowsPerSize = 4,
                .rules = {{.cols = {2}, .test = vw::ValueRule::positive(), .message = kDistance}}});
  AdvStringGrid1->autoSizeColumns();
  RadioGroup1 = addConfidenceOptions("RadioGroup1", QStringLiteral(" Confidence Limits "));

  DISNum = resultField("DISNum", 3);
  DISSNum = resultField("DISSNum", 3);
  DI67Num = resultField("DI67Num", 3);
  DIZZNum = resultField("DIZZNum", 6);
  XLCLNum = resultField("XLCLNum", 6);
  XUCLNum = resultField("XUCLNum", 6);
  VAR1Num = resultField("VAR1Num", 8);
  SENNum = resultField("SENNum", 8);
  DISS2Num = resultField("DISS2Num", 2);
  AISSNum = resultField("AISSNum", 2);
  BISSNum = resultField("BISSNum", 2);
  DIKKNum = resultField("DIKKNum", 2);
  AIKKNum = resultField("AIKKNum", 2);
  BIKKNum = resultField("BIKKNum", 2);
  // Code 2 stands for 95%, the level showDefaults selects. The three limit labels are kept as
  // members because their text changes with the level.
  LabelCL1 = label("LabelCL1", confidenceLimitsLabel(2));
  LabelCL2 = label("LabelCL2", QStringLiteral("95% Confidence Limits "));
  LabelCL3 = label("LabelCL3", confidenceLimitsLabel(2));
  addResultRow(label("Label3", QStringLiteral("All species combined")), {});
  addResultRow(label("Label4", QStringLiteral("Mean distance to organisms from points")), {DISNum});
  addResultRow(label("Label5", QStringLiteral("Standard Deviation of the Mean")), {DISSNum});
  addResultRow(label("Label6", QStringLiteral("Standard Error of the Mean")), {DI67Num});
  addResultRow(label("Label7", QStringLiteral("Population Density Estimate")),
               {label("Label8", QStringLiteral("(Eq. 5.37)"), true), DIZZNum});
  addLimitsRow(LabelCL1, XLCLNum, XUCLNum,
               {.to = "Label9", .after = {label("Label10", QStringLiteral("(Eq. 5.40, 5.41)"), true)}});
  addResultRow(label("Label11", QStringLiteral("Variance")), {label("Label12", QStringLiteral("(Eq. 5.38)"), true), VAR1Num});
  addResultRow(label("Label13", QStringLiteral("Standard Error")),
               {label("Label14", QStringLiteral("(Eq. 5.39)"), true), SENNum});
  addResultRow(label("Label15", QStringLiteral("Population Density Estimate per hectare")), {DISS2Num});
  addLimitsRow(LabelCL2, AISSNum, BISSNum, {.to = "Label16"});
  addResultRow(label("Label17", QStringLiteral("Population Density Estimate per acre")), {DIKKNum});
  addLimitsRow(LabelCL3, AIKKNum, BIKKNum, {.to = "Label18"});
  addResultRow(label("Label19", QStringLiteral("Species breakdown")), {});
  AdvStringGridOut = addResultTable("AdvStringGridOut",
                                    {.headers = {QStringLiteral("Numeric Species Label"),
                                                 QStringLiteral("Number of Individuals"), QStringLiteral("Density"),
                                                 QStringLiteral("Relative Density")},
                                     .rows = kMaxSpecies,
                                     .columns = {},
                                     .fixedColumn = false,
                                     .size = NSPNum});
  AdvStringGridOut->autoSizeColumns();
  // Starts the breakdown with blank cells, the same state it returns to when results are cleared.
  emptySpecies();

  // A click into the breakdown clears and asks for the points as a click into the data
  // does.
  AdvStringGridOut->onClickCell([this](int, int) {
    clearResults();
    if (!sizeInRange(NPQNum)) vp::showError(this, kClick);
  });

  // These two arguments are already in the call when readInput runs: it uses them to decide how
  // many rows to copy.
  bindArgument(NSPNum, &vb::FOURSECT::NSP);
  bindArgument(NPQNum, &vb::FOURSECT::NPQ);
  bindResult(DISNum, &vb::FOURSECT::DIS);
  bindResult(DISSNum, &vb::FOURSECT::DISS);
  bindResult(DI67Num, &vb::FOURSECT::DI67);
  bindResult(DIZZNum, &vb::FOURSECT::DIZZ);
  bindResult(DISS2Num, &vb::FOURSECT::DISS2);
  bindResult(DIKKNum, &vb::FOURSECT::DIKK);
  bindResult(VAR1Num, &vb::FOURSECT::VAR);
  bindResult(SENNum, &vb::FOURSECT::SEN);
  bindResult(XLCLNum, &vb::FOURSECT::XLCL);
  bindResult(XUCLNum, &vb::FOURSECT::XUCL);
  bindResult(AISSNum, &vb::FOURSECT::AISS);
  bindResult(BISSNum, &vb::FOURSECT::BISS);
  bindResult(AIKKNum, &vb::FOURSECT::AIKK);
  bindResult(BIKKNum, &vb::FOURSECT::BIKK);
  // The species labels in the order the engine met them (showResults puts the counts
  // beside them).
  bindColumn(AdvStringGridOut, 0, &vb::FOURSECT::KKSP, rowsFrom(&vb::FOURSECT::NSP));
}

// Blanks the four columns in the full 20 rows, whatever the number of species, so no row of an
// earlier, longer breakdown remains. The update pair groups the 80 cell changes.
void TFormQuarter::emptySpecies() {
  AdvStringGridOut->beginUpdate();
  for (int r = 1; r <= kMaxSpecies; ++r)
    for (int c = 0; c < 4; ++c) AdvStringGridOut->setCells(c, r, QString());
  AdvStringGridOut->endUpdate();
}

// The code and the three labels must be set together, since the labels are the only place where
// the results name their level.
void TFormQuarter::showDefaults() {
  LCL = 2;
  LabelCL1->setText(confidenceLimitsLabel(LCL));
  LabelCL2->setText(QStringLiteral("95% Confidence Limits "));
  LabelCL3->setText(confidenceLimitsLabel(LCL));
}

// Keeps the code for the next run and relabels the limits at once; the old limits themselves are
// removed by clearAfterOption.
void TFormQuarter::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup1) return;
  LCL = group->code();
  for (QLabel* l : {LabelCL1, LabelCL2, LabelCL3}) l->setText(confidenceLimitsLabel(LCL));
}

// A new level makes the limits and the breakdown stale; the rest stays.
void TFormQuarter::clearAfterOption(vp::OptionGroup*) {
  // Just the six limit fields depend on the level. The mean distance, the densities, the variance
  // and the standard errors do not, so they keep their values.
  for (vp::NumberField* f : {XLCLNum, XUCLNum, AISSNum, BISSNum, AIKKNum, BIKKNum}) f->setValue(0.0);
  // The table is set to its full 20 rows before the cells are blanked, because the last run may
  // have cut it down to the number of species; showResults cuts it down again.
  AdvStringGridOut->setDataRows(kMaxSpecies);
  emptySpecies();
}

void TFormQuarter::resultsCleared() { emptySpecies(); }

// Fills blanks in the table itself, so the user sees the values that were used, then copies the
// rows in use. It returns true even when the counts are wrong, so that validateInput can give the
// message.
bool TFormQuarter::readInput(vb::FOURSECT& call) {
  call.LCL = LCL;
  // Blank labels count as species 1 and blank distances as 0, in every row.
  AdvStringGrid1->beginUpdate();
  for (int r = 1; r <= kMaxRows; ++r) {
    // A blank label in a used row passes the checks as species 1, but a blank distance becomes 0
    // and is refused by validateInput. Cells with nothing but spaces count as blank.
    if (AdvStringGrid1->cells(1, r).trimmed().isEmpty()) AdvStringGrid1->setCells(1, r, QStringLiteral("1"));
    if (AdvStringGrid1->cells(2, r).trimmed().isEmpty()) AdvStringGrid1->setCells(2, r, QStringLiteral("0"));
  }
  AdvStringGrid1->endUpdate();
  // Rows 1 to 4 NPQ once the counts are in range (the checks refuse them otherwise);
  // every later element stays 0, which ends the engine's lists.
  if (call.NSP < 1 || call.NSP > kMaxSpecies || call.NPQ < 1 || call.NPQ > kMaxPoints) return true;
  // Table row 1 goes to element 0. With 3 points, rows 1 to 12 fill elements 0 to 11.
  for (int r = 1; r <= 4 * call.NPQ; ++r) {
    call.KSP[r - 1] = AdvStringGrid1->cellInt(1, r);
    call.DISTK[r - 1] = vb::real32(AdvStringGrid1->cellReal(2, r));
  }
  return true;
}

// The counts are checked first for two reasons: they bound the loops below, and with a count out
// of range readInput has copied no rows, so the zeros left there would be reported as bad species
// codes.
vw::Check TFormQuarter::validateInput(const vb::FOURSECT& call) {
  if (call.NSP < 1 || call.NSP > kMaxSpecies) return refuse(NSPNum, kSpecies);
  if (call.NPQ < 1 || call.NPQ > kMaxPoints) return refuse(NPQNum, kPoints);
  const int rows = 4 * call.NPQ;
  for (int i = 0; i < rows; ++i) {
    // Label before distance within a row, and row by row, so the first faulty row decides the
    // message. The distance test is negated so that NaN is refused too.
    if (call.KSP[i] <= 0) return refuse(nullptr, kLabel);
    if (!(call.DISTK[i] > 0)) return refuse(nullptr, kDistance);
  }
  // The engine's species tables hold 20 entries: a label beyond the species declared
  // would be counted nowhere the window shows.
  for (int i = 0; i < rows; ++i)
    if (call.KSP[i] > call.NSP) return refuse(nullptr, kLabelAbove);
  return vw::Check::Valid;
}

void TFormQuarter::showResults(const vb::FOURSECT& call) {
  // Beside the labels (bound), each species counted, in the order the engine met them, so
  // each row pairs a label with its own count: the species counted none are skipped.
  AdvStringGridOut->setDataRows(call.NSP);  // after a change of level, 20 rows again
  AdvStringGridOut->beginUpdate();
  // Counts the rows written, apart from the engine's index j. Counts of 7, 0, 4 fill rows 1 and 2
  // with 7 and 4, leaving no gap for the species without individuals.
  int row = 0;
  for (int j = 0; j < kMaxSpecies; ++j) {
    if (call.IBNUM[j] <= 0) continue;
    ++row;
    AdvStringGridOut->setCells(1, row, QString::number(call.IBNUM[j]));
    // Density is written with 6 decimals and relative density with 2. Both pass through resultForm
    // together with the raw value, as these cells are set by hand and have no column format.
    AdvStringGridOut->setCells(2, row, vp::resultForm(call.ANUM[j], vp::fixedForm(call.ANUM[j], 6)));
    AdvStringGridOut->setCells(3, row, vp::resultForm(call.RD[j], vp::fixedForm(call.RD[j], 2)));
  }
  AdvStringGridOut->endUpdate();
  AdvStringGridOut->autoSizeColumns();  // a density may be wider than its heading
}

void TFormQuarter::inputFileLayout(vp::DataLayout& file) {
  // The file gives the number of species before the number of points, the reverse of the order in
  // which the window shows them. Existing data files depend on this order.
  fileSize(file, NSPNum, QStringLiteral("...Number of species"));
  fileSize(file, NPQNum, QStringLiteral("...Number of points"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
  // Column 0 has no place in the file: a line holds just the label and the distance, so the
  // sequence of the lines alone tells which point they belong to, four lines to a point.
  vp::TableLayout quarters = fileTable(AdvStringGrid1, {vp::TableColumn::integer(1), vp::TableColumn::real(2, 2)});
  quarters.rowComments = {QStringLiteral("...numeric species label, distance from point")};
  file.table(std::move(quarters));
}
