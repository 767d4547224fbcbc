/*
 * Collects the data for a stratification, either raw values or classes with their frequencies, and
 * shows the cumulative square roots and stratum boundaries the engine returns. The constructor
 * builds the fields and tables and binds them to members of the call. IDATA is the state the
 * methods share: optionChosen takes it from the radio group, and it decides which rows show, what
 * readInput copies, which checks apply and which part of the input file is used. validateInput
 * tests the values copied into the call, and showResults fits the class table to the count
 * returned.
 */
#include "form_cumsqrt.h"

#include <QFormLayout>

#include <algorithm>
#include <cmath>

#include "dialogs.h"
#include "folders.h"

namespace {

constexpr int kClasses = vb::LAYERCUT::kClasses;
constexpr int kStrata = vb::LAYERCUT::kStrata;

// These texts spell the limits out in digits while the checks use kClasses and kStrata, so a
// change to either constant needs the same change here.
const QString kStrataRange = QStringLiteral("Number of Strata must be between 2 and 100.");
const QString kRawRange = QStringLiteral("Number of Raw Data Values must be between 2 and 1400.");
const QString kRawFirst = QStringLiteral("You must enter the Number of Raw Data Values (2-1400) before entering data.");
const QString kClassRange = QStringLiteral("Number of Frequency Classes must be between 2 and 1400.");
const QString kClassFirst =
    QStringLiteral("You must enter the Number of Frequency Classes (2-1400) before entering data.");
const QString kFrequencies = QStringLiteral("Frequency values must be 1 or more.");
const QString kCellFrequency = QStringLiteral("Frequency must be 1 or more.");

}  // namespace

TFormCumsqrt::TFormCumsqrt(QWidget* parent)
    : EngineWindow("TFormCumsqrt", parent) {
  LYRMEANNum =
      addSizeField("LYRMEANNum", QStringLiteral("Number of Strata desired"), 2, kStrata, kStrataRange, QString());
  NDNum = addSizeField("NDNum", QStringLiteral("Number of Raw Data Values"), 2, kClasses, kRawRange, kRawFirst);
  NCLASSNum =
      addSizeField("NCLASSNum", QStringLiteral("Number of Frequency Classes"), 2, kClasses, kClassRange, kClassFirst);
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Sample Number"),
                                                           QStringLiteral("Data Value for Stratification Variable")},
                                               .maxRows = kClasses,
                                               .size = NDNum,
                                               .columns = {vw::Column::Real}});
  // The rule names column 2, the frequency; the class value in column 1 has no limit here, and
  // validateInput sets none either.
  AdvStringGrid2 =
      addTable("AdvStringGrid2",
               {.headers = {QStringLiteral("Class Number"), QStringLiteral("Data Value for Stratification Variable"),
                            QStringLiteral("Frequency")},
                .maxRows = kClasses,
                .size = NCLASSNum,
                .columns = {vw::Column::Real, vw::Column::Real},
                .rules = {{.cols = {2}, .test = vw::ValueRule::atLeast(1), .message = kCellFrequency}}});
  AdvStringGrid1->autoSizeColumns(8);
  AdvStringGrid2->autoSizeColumns(8);

  // The codes 1 and 2 are the values IDATA takes and the ones the input file holds; the last
  // argument is a position, so 0 selects Raw Data.
  RadioGroupIDATA = addOptions("RadioGroupIDATA", QStringLiteral(" Data Input "),
                               {QStringLiteral("Raw Data"), QStringLiteral("Frequency Distribution")}, {1, 2}, 0);

  using Form = vw::ResultTableDesign::Form;
  AdvStringGrid3 = addResultTable("AdvStringGrid3",
                                  {.headers = {QStringLiteral("Class Number"), QStringLiteral("Observed Variable"),
                                               QStringLiteral("Observed Frequency"),
                                               QStringLiteral("Cumulative Square Root")},
                                   .rows = kClasses,
                                   .columns = {{}, {Form::Fixed, 2}, {Form::Fixed, 1}, {Form::Fixed, 3}},
                                   .zeroOnClear = true,
                                   .numberRows = true,
                                   .size = NCLASSNum});
  AdvStringGrid4 = addResultTable(
      "AdvStringGrid4", {.headers = {QStringLiteral("Stratum Number"), QStringLiteral("Cumulative Square Root Units")},
                         .rows = kStrata,
                         .columns = {{}, {Form::Fixed, 2}},
                         .zeroOnClear = true,
                         .numberRows = true,
                         .size = LYRMEANNum});
  AdvStringGrid3->autoSizeColumns(8);
  AdvStringGrid4->autoSizeColumns(8);
  // Has to follow the creation of the radio group, both input tables and their count fields,
  // because optionChosen reads the group and shows or hides the rows of the other four.
  showDefaults();

  bindArgument(LYRMEANNum, &vb::LAYERCUT::NSTRATA);
  bindArgument(NDNum, &vb::LAYERCUT::ND, when([this](const vb::LAYERCUT&) { return IDATA == 1; }));
  // For raw data this field is hidden and not sent; NCLASS then comes from the engine, and the
  // class table takes its number of rows from it.
  bindArgument(NCLASSNum, &vb::LAYERCUT::NCLASS, when([this](const vb::LAYERCUT&) { return IDATA != 1; }));
  // The classes the engine returns: for raw data those that hold observations.
  bindColumn(AdvStringGrid3, 1, &vb::LAYERCUT::CLASS, rowsFrom(&vb::LAYERCUT::NCLASS));
  bindColumn(AdvStringGrid3, 2, &vb::LAYERCUT::F, rowsFrom(&vb::LAYERCUT::NCLASS));
  bindColumn(AdvStringGrid3, 3, &vb::LAYERCUT::FCUM, rowsFrom(&vb::LAYERCUT::NCLASS));
  bindColumn(AdvStringGrid4, 1, &vb::LAYERCUT::BOUND, rowsFrom(&vb::LAYERCUT::NSTRATA));
}

void TFormCumsqrt::showDefaults() {
  IDATA = 1;
  optionChosen(RadioGroupIDATA);
}

// The kind of data shows its grid and count; the other keeps what it holds.
void TFormCumsqrt::optionChosen(vp::OptionGroup* group) {
  IDATA = group->code();
  const bool raw = IDATA == 1;
  // Hiding a row of the form layout hides its caption too, which hiding the widget alone would not
  // do.
  for (QWidget* w : std::initializer_list<QWidget*>{NDNum, AdvStringGrid1}) inputLayout()->setRowVisible(w, raw);
  for (QWidget* w : std::initializer_list<QWidget*>{NCLASSNum, AdvStringGrid2}) inputLayout()->setRowVisible(w, !raw);
}

// Copies all kClasses rows of the chosen table whatever its count field says, so the count need
// not be in range yet. Table rows start at 1 and the arrays at 0: row 1 goes to index 0, row 1400
// to index 1399.
bool TFormCumsqrt::readInput(vb::LAYERCUT& call) {
  call.IDATA = IDATA;
  if (IDATA == 1) {
    // Every row of the grid; a blank value is 0.
    AdvStringGrid1->zeroBlankCells(kClasses);
    for (int r = 1; r <= kClasses; ++r) call.XD[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
  } else {
    // A blank class value is 0; a blank frequency is no number.
    AdvStringGrid2->zeroBlankCells(kClasses, 1, 1);
    for (int r = 1; r <= kClasses; ++r) {
      call.CLASS[r - 1] = vb::real32(AdvStringGrid2->cellReal(1, r));
      call.F[r - 1] = vb::real32(AdvStringGrid2->cellReal(2, r));
    }
  }
  return true;
}

// Returns at the first failed test, so the order decides which message the user sees. ND must pass
// its range test before the loop uses it to index XD.
vw::Check TFormCumsqrt::validateInput(const vb::LAYERCUT& call) {
  if (call.NSTRATA < 2 || call.NSTRATA > kStrata) return refuse(LYRMEANNum, kStrataRange);
  if (call.IDATA == 1 && (call.ND < 2 || call.ND > kClasses)) return refuse(NDNum, kRawRange);
  if (call.IDATA == 1)
    // The tally puts a raw value x in the class of the whole number nearest it, 0 to 1399
    // (x + 1 rounded in 32 bits, as the engine does): a value with no class would be left
    // out of the frequencies without a word.
    for (int r = 1; r <= call.ND; ++r) {
      const float x = call.XD[static_cast<std::size_t>(r - 1)];
      // Class k stands for the whole number k - 1. A value of -0.5 gives 0.5, which std::round
      // takes away from zero to 1, the first class; 1399.4 gives 1400, the last; 1399.5 gives
      // 1400.5, hence 1401, and is refused.
      const double k = std::round(static_cast<double>(x + 1.0f));
      // Written as a negated range so that NaN, which fails every such comparison, is refused too.
      if (!(k >= 1.0 && k <= kClasses))
        return refuseAt(AdvStringGrid1, 1, r,
                          QStringLiteral("The raw value in row %1 is %2: raw values must lie from -0.5 to below 1399.5, "
                                         "the classes 0 to 1399 that the frequencies are tallied in.")
                              .arg(r)
                              .arg(AdvStringGrid1->cells(1, r).trimmed()));
    }
  // With a count of 1500 and a frequency of 0 in row 3, the user sees the frequency message first.
  // A count of 0 or less skips the loop and meets the range test.
  if (call.IDATA == 2) {
    // The frequencies of the classes given, never beyond the grid: a count above it is
    // refused next.
    for (int k = 0; k < std::min(call.NCLASS, kClasses); ++k)
      if (!(call.F[k] >= 1)) return refuse(nullptr, kFrequencies);
    if (call.NCLASS < 2 || call.NCLASS > kClasses) return refuse(NCLASSNum, kClassRange);
  }
  return vw::Check::Valid;
}

// The clamp keeps the row count within the table, whatever NCLASS comes back as.
void TFormCumsqrt::showResults(const vb::LAYERCUT& call) {
  AdvStringGrid3->setDataRows(std::clamp(call.NCLASS, 0, kClasses));
}

void TFormCumsqrt::prepareLoad() {
  // The file gives as many rows as it says; the others are 0.
  AdvStringGrid1->fillZeros();
  // Both tables are reset, whichever kind the file holds. readInput sends all rows, so values of
  // an earlier data set left below the loaded ones would go to the engine.
  AdvStringGrid2->fillZeros();
  clearResults();
}

// The order of these calls is the order of the items in the file. The code comes first because the
// two conditions depend on it, and each count comes before its table because it tells how many
// rows follow.
void TFormCumsqrt::inputFileLayout(vp::DataLayout& file) {
  const auto raw = [this] { return IDATA == 1; };
  const auto frequencies = [this] { return IDATA == 2; };
  fileCode(file, RadioGroupIDATA, QStringLiteral("...data input 1=raw data, 2=frequency distribution"),
           vp::incorrectFormatMessage(vs::GetDataFolder()));
  fileSize(file, LYRMEANNum, QStringLiteral("...Number of Strata desired"));

  fileSize(file, NDNum, QStringLiteral("...Number of raw data values")).onlyIf(raw);
  // The sample number comes first and is passed over (as a number of any form).
  vp::TableColumn sample = vp::TableColumn::rowNumber(-1);
  sample.kind = vp::TableColumn::Kind::Real;
  vp::TableLayout values = fileTable(AdvStringGrid1, {sample, vp::TableColumn::real(1, 4)});
  values.rowComments = {QStringLiteral("...Array of Sample #, Stratification Variable")};
  file.table(std::move(values)).onlyIf(raw);

  fileSize(file, NCLASSNum, QStringLiteral("...Number of raw data values")).onlyIf(frequencies);
  // Frequencies show as whole numbers; one with a fraction keeps it, so the file reloads
  // to what was saved.
  vp::TableLayout classes = fileTable(AdvStringGrid2, {vp::TableColumn::real(1, 2), vp::TableColumn::real(2)});
  classes.rowComments = {QStringLiteral("...Array of Stratification Variable, Frequency")};
  file.table(std::move(classes)).onlyIf(frequencies);
}
