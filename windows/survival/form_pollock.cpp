/*
 * Collects the numbers at risk, dead and censored for each time period, hands them to the KMSURV
 * engine, and shows survival for the entire time and cumulatively at every INTVAL periods,
 * optionally converted to another time interval. The constructor builds the controls and binds
 * them to the engine's arguments and results, so readInput has to copy only the counts table.
 * Entries are checked while typing in cellValid, on leaving the table in tableExitValid, and again
 * as a whole in validateInput before a run. NNum and INTVALNum together set the rows of the
 * cumulative table through sizeSteps, whichever of them changes. The two option groups decide
 * which captions, fields and results stay valid.
 */
#include "form_pollock.h"

#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <limits>

#include "confidence_code.h"
#include "dialogs.h"

namespace {

constexpr int kMaxPeriods = TFormPollock::kMaxPeriods;
constexpr int kMaxSteps = TFormPollock::kMaxSteps;

const QString kPeriodsRange = QStringLiteral("Number of time periods must be between 2 and 800.");
const QString kPeriodsFirst = QStringLiteral("You must enter the Number of Time Periods (2-800) before entering data.");
const QString kAtRisk = QStringLiteral("The NUMBER AT RISK must be greater than 0.");
const QString kDeathsNegative = QStringLiteral("The NUMBER OF DEATHS cannot be negative.");
const QString kCensoredNegative = QStringLiteral("The NUMBER CENSORED cannot be negative.");
// Shared by cellValid and validateInput, so that typing and running refuse such a row with the
// same words.
const QString kAllDead = QStringLiteral(
    "You cannot run this program if the NUMBER OF DEATHS = NUMBER AT RISK in any given time step.  If survival is 0.0 "
    "in any one time step, the survival is estimated to be 0.0 for the entire time period.");

// The columns of the cumulative table.
enum StepColumn { kEnding = 1, kSurvival, kError, kLower, kUpper, kTagged, kConverted, kConvertedLower, kConvertedUpper };

}  // namespace

TFormPollock::TFormPollock(QWidget* parent)
    : EngineWindow("TFormPollock", parent) {
  using vw::Column;
  using Form = vw::ResultTableDesign::Form;

  // This field also sets the rows of AdvStringGrid1, and through sizeApplied those of the
  // cumulative table.
  NNum = addSizeField("NNum", QStringLiteral("Number of days (or time periods)"), 2, kMaxPeriods, kPeriodsRange,
                      kPeriodsFirst);
  INTVALNum = addInput("INTVALNum", QStringLiteral("Interval you want estimates for (eg 1=every day, 7=every week)"),
                       vp::NumberField::Whole);
  // The row count needs both numbers, so leaving this field resizes the cumulative table only once
  // both are positive. Until then the table keeps the rows it had.
  connect(INTVALNum, &vp::TextField::exited, this, [this] {
    if (NNum->whole() > 0 && INTVALNum->whole() > 0) sizeSteps();
  });
  ComboBox1 = addList("ComboBox1", QStringLiteral("Label for time period"),
                      {QStringLiteral("Days"), QStringLiteral("Weeks"), QStringLiteral("Months"), QStringLiteral("Years"),
                       QStringLiteral("Other")},
                      {}, 0);
  XNEWNum = addInput("XNEWNum", QStringLiteral("New standard time interval"), vp::NumberField::Decimal, 2);
  // The caption is fetched from the layout because enableConversion has to switch it together with
  // its field. XNEWNum must therefore already stand in inputLayout() with a QLabel beside it, as
  // the pointer is used at once.
  LabelXNEW = qobject_cast<QLabel*>(inputLayout()->labelForField(XNEWNum));
  LabelXNEW->setObjectName(QStringLiteral("LabelXNEW"));

  // Code 1 is the one that enableConversion, the toStandard condition and validateInput test for.
  // The same codes go into the input file, so they must stay 1 and 2.
  RadioGroup2 = addOptions("RadioGroup2", QStringLiteral(" Standard time conversion "),
                           {QStringLiteral("Convert survival to a new standard time interval"),
                            QStringLiteral("Do not convert to standard time interval")},
                           {1, 2}, 1);
  // Long items in lines, so that the inputs keep room for their long labels.
  RadioGroup2->wrapItems(200);
  RadioGroup1 = addConfidenceOptions("RadioGroup1", QStringLiteral(" Confidence Limits "));

  AdvStringGrid1 = addTable("AdvStringGrid1",
                            {.headers = {QStringLiteral("Day"), QStringLiteral("Number at Risk"),
                                         QStringLiteral("Number of Deaths"),
                                         QStringLiteral("Number of Censored Observations")},
                             .maxRows = kMaxPeriods,
                             .size = NNum,
                             .columns = {Column::Integer, Column::Integer, Column::Integer}});
  AdvStringGrid1->autoSizeColumns();

  // The entire time period.
  addResultRow(label("LabelEntire", QStringLiteral("Entire Time Period")), {});
  SUMNum = resultField("SUMNum", 5);
  addResultRow(label("LabelSUM", QStringLiteral("Finte survival rate")),
               {SUMNum, label("LabelEq1", QStringLiteral("Eq. 14.42"), true)});
  VAR1Num = resultField("VAR1Num", 5);
  addResultRow(label("LabelVAR1", QStringLiteral("Standard Error of survival rate")),
               {VAR1Num, label("LabelEq2", QStringLiteral("Eq. 14.44"), true)});
  CL1ANum = resultField("CL1ANum", 5);
  CU1ANum = resultField("CU1ANum", 5);
  // The text for code 2 is only a start: showConfidence rewrites this caption, CL2Label and the
  // two table headings from the chosen code.
  CL1Label = label("CL1Label", confidenceLimitsLabel(2));
  addLimitsRow(CL1Label, CL1ANum, CU1ANum, {.to = "LabelTo1"});
  NTOTNum = resultField("NTOTNum", 0);
  addResultRow(label("LabelNTOT", QStringLiteral("Number of individuals radio-collared in entire time period")),
               {NTOTNum});
  XNum = resultField("XNum", 5);
  LabelConverted1 = label("LabelConverted1", QStringLiteral("Converted survival rates to standard time"));
  addResultRow(LabelConverted1, {XNum});
  X1ANum = resultField("X1ANum", 5);
  X2ANum = resultField("X2ANum", 5);
  CL2Label = label("CL2Label", QStringLiteral("Converted ") + confidenceLimitsLabel(2));
  // The label between the two limits is kept so that enableConversion can switch it with the rest
  // of the row.
  LabelConverted2 = addLimitsRow(CL2Label, X1ANum, X2ANum, {.to = "LabelConverted2"});

  // The cumulative estimates, under their two titles.
  auto* titles = new QHBoxLayout;
  titles->addWidget(label("LabelPeriods", QStringLiteral("Time Periods")));
  titles->addStretch(1);
  auto* converted = label("LabelStandard", QStringLiteral("Converted to Standard Time Interval "));
  // The palette is a copy, so it has to be set back on the label to take effect. The red matches
  // the converted columns coloured by the handler below.
  QPalette red = converted->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  converted->setPalette(red);
  titles->addWidget(converted);
  resultArea()->addLayout(titles);
  const vw::ResultTableDesign::Col whole{Form::Number, 0}, five{Form::Number, 5}, six{Form::Number, 6};
  AdvStringGrid2 = addResultTable(
      "AdvStringGrid2",
      {.headers = {QString(), QString(), QString(), QString(), confidenceLimitsLabel(2), QString(), QString(),
                   QString(), confidenceLimitsLabel(2), QString()},
       .rows = kMaxSteps,
       .columns = {{}, whole, five, six, five, five, whole, five, five, five},
       .numberRows = true,
       .headerRows = 2});
  // Each lower and upper pair shares one heading cell in row 0. Its text belongs in the left cell
  // of the pair, which is where showConfidence writes it.
  AdvStringGrid2->mergeCells(kLower, 0, 2, 1);
  AdvStringGrid2->mergeCells(kConvertedLower, 0, 2, 1);
  const QStringList second = {QStringLiteral("Time Period"),
                              QStringLiteral("Day Ending Time Period"),
                              QStringLiteral("Cumulative Survival Est. from Start of Study"),
                              QStringLiteral("S.E. of Survival"),
                              QStringLiteral("Lower"),
                              QStringLiteral("Upper"),
                              QStringLiteral("Cumulative No. Radio-tagged from Start of Study"),
                              QStringLiteral("Survival Rate"),
                              QStringLiteral("Lower"),
                              QStringLiteral("Upper")};
  for (int c = 0; c < second.size(); ++c) AdvStringGrid2->setCells(c, 1, second[c]);
  // Columns 7 to 9, from kConverted on, are drawn in red. The other columns return colors
  // untouched and keep the defaults.
  AdvStringGrid2->setColorHandler([](int col, int) {
    vp::CellColors colors;
    if (col >= kConverted) colors.font = QColor(Qt::red);
    return colors;
  });
  clearSteps(false);
  AdvStringGrid2->fitColumns();

  bindArgument(ComboBox1, &vb::KMSURV::IDAY);
  bindArgument(RadioGroup2, &vb::KMSURV::INDEX);
  bindArgument(RadioGroup1, &vb::KMSURV::LCL);
  bindArgument(NNum, &vb::KMSURV::N);
  bindArgument(INTVALNum, &vb::KMSURV::INTVAL);
  bindResult(SUMNum, &vb::KMSURV::SUM);
  bindResult(VAR1Num, &vb::KMSURV::VAR1);
  bindResult(CL1ANum, &vb::KMSURV::CL1A);
  bindResult(CU1ANum, &vb::KMSURV::CU1A);
  bindResult(NTOTNum, &vb::KMSURV::NTOT);
  bindResult(XNum, &vb::KMSURV::X);
  bindResult(X1ANum, &vb::KMSURV::X1A);
  bindResult(X2ANum, &vb::KMSURV::X2A);
  // The one condition for everything that belongs to a conversion: it guards the XNEW argument
  // here and the three converted columns below, so those columns stay blank in a run without
  // conversion.
  const When toStandard = when([](const vb::KMSURV& call) { return call.INDEX == 1; });
  bindArgument(XNEWNum, &vb::KMSURV::XNEW, toStandard);
  // One row a step of INTVAL periods from row 2; the converted columns only with a
  // conversion to a standard time interval.
  const Rows steps = rowsFrom([](const vb::KMSURV& call) { return std::min(call.N / call.INTVAL, kMaxSteps); }, 2);
  // With N = 30 and INTVAL = 7 there are 30 / 7 = 4 steps, in rows 2 to 5; the last 2 periods fill
  // no step and get no row. The division needs an INTVAL of at least 1, which validateInput
  // demands.
  bindColumn(AdvStringGrid2, kEnding, &vb::KMSURV::N6, steps);
  bindColumn(AdvStringGrid2, kSurvival, &vb::KMSURV::SUM6, steps);
  bindColumn(AdvStringGrid2, kError, &vb::KMSURV::VAR6, steps);
  bindColumn(AdvStringGrid2, kLower, &vb::KMSURV::CL1A6, steps);
  bindColumn(AdvStringGrid2, kUpper, &vb::KMSURV::CU1A6, steps);
  bindColumn(AdvStringGrid2, kTagged, &vb::KMSURV::NTOT6, steps);
  bindColumn(AdvStringGrid2, kConverted, &vb::KMSURV::X6, steps, toStandard);
  bindColumn(AdvStringGrid2, kConvertedLower, &vb::KMSURV::X1A6, steps, toStandard);
  bindColumn(AdvStringGrid2, kConvertedUpper, &vb::KMSURV::X2A6, steps, toStandard);
}

// Captions, enabled fields and table cells all depend on the options, so they are brought into
// line with the defaults here.
void TFormPollock::showDefaults() {
  showConfidence();
  enableConversion();
  clearSteps(false);
}

void TFormPollock::showConfidence() {
  const std::int32_t code = RadioGroup1->code();
  CL1Label->setText(confidenceLimitsLabel(code));
  CL2Label->setText(QStringLiteral("Converted ") + confidenceLimitsLabel(code));
  AdvStringGrid2->setCells(kLower, 0, confidenceLimitsLabel(code));
  AdvStringGrid2->setCells(kConvertedLower, 0, confidenceLimitsLabel(code));
}

// Only the enabled state changes; the values stay in the fields. The list must name every control
// of the conversion, captions included, or part of a row would look usable while the rest is grey.
void TFormPollock::enableConversion() {
  const bool on = RadioGroup2->code() == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{LabelXNEW, XNEWNum, CL2Label, LabelConverted1, LabelConverted2,
                                                    XNum, X1ANum, X2ANum})
    w->setEnabled(on);
}

void TFormPollock::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) showConfidence();
  if (group == RadioGroup2) enableConversion();
}

// The survival rates, standard errors and numbers of individuals do not depend on the confidence
// level, so they survive a change of RadioGroup1. A change of any other group makes all results
// out of date.
void TFormPollock::clearAfterOption(vp::OptionGroup* group) {
  if (group != RadioGroup1) {
    clearResults();
    return;
  }
  // Another confidence level changes only the limits.
  for (vp::NumberField* f : {CL1ANum, CU1ANum, X1ANum, X2ANum}) f->setValue(0.0);
  clearSteps(true);
}

void TFormPollock::resultsCleared() { clearSteps(false); }

// Works on all the rows the table can hold, not just those in use, so that no old step reappears
// when sizeSteps shows more rows. A full clearing puts 0 in columns 1 to 6 and blanks 7 to 9. With
// limitsOnly, columns 4 and 5 get 0 and 8 and 9 are blanked, while the estimates beside them stay.
// Column 0 is left alone because it holds the row numbers.
void TFormPollock::clearSteps(bool limitsOnly) {
  AdvStringGrid2->beginUpdate();
  for (int r = 2; r < kMaxSteps + 2; ++r) {
    for (int c = kEnding; c <= kTagged; ++c)
      if (!limitsOnly || c == kLower || c == kUpper) AdvStringGrid2->setCells(c, r, QStringLiteral("0"));
    // The converted survival rate in column 7 is not a limit, so a limits-only clearing starts one
    // column later, at 8.
    for (int c = limitsOnly ? kConvertedLower : kConverted; c <= kConvertedUpper; ++c)
      AdvStringGrid2->setCells(c, r, QString());
  }
  AdvStringGrid2->endUpdate();
}

// Shows one row for each complete step: 30 periods with an interval of 7 give 4 rows. The count is
// held to kMaxSteps, so 800 periods with an interval of 1 show 100 rows, although validateInput
// refuses to run that combination.
void TFormPollock::sizeSteps() {
  const std::int64_t n = NNum->whole(), step = INTVALNum->whole();
  // Prevents a division by zero, and leaves the rows as they are while the interval is not yet
  // usable.
  if (step <= 0) return;
  AdvStringGrid2->setDataRows(static_cast<int>(std::clamp<std::int64_t>(n / step, 0, kMaxSteps)));
}

void TFormPollock::sizeApplied(vp::NumberField* size, std::optional<std::int32_t>) {
  if (size == NNum) sizeSteps();
}

// Looks only at the numbers at risk and stops at the first bad row, so a table with many gaps
// brings one message. Deaths and censored are left to cellValid and validateInput.
bool TFormPollock::tableExitValid(vp::StringGrid* table) {
  if (table != AdvStringGrid1) return true;
  // A number typed above kMaxPeriods must not lead the loop past the last table row.
  const std::int64_t n = std::min<std::int64_t>(NNum->whole(), kMaxPeriods);
  for (int r = 1; r <= n; ++r)
    if (vp::NumberField::readWhole(AdvStringGrid1->cells(1, r)) < 1) {
      vp::showError(this, QStringLiteral("The values in the NUMBER AT RISK column must be greater than 0."));
      return false;
    }
  return true;
}

// Judges one typed value against the other cells of its row, before the run. Every broken rule
// shows its own message: with 10 at risk and 1 censored, typing 10 deaths breaks both the sum rule
// (11 > 10) and the rule against all dying.
bool TFormPollock::cellValid(vw::DataTable* table, int col, int row, const QString& text) {
  if (table != AdvStringGrid1) return true;
  // The row as it would be with the value typed.
  const auto value = [&](int c) -> std::int64_t { return c == col ? typedInt(text) : typedInt(table->cells(c, row)); };
  const std::int64_t atRisk = value(1), deaths = value(2), censored = value(3), v = value(col);
  bool valid = true;
  const auto fail = [&](const QString& message) {
    vp::showError(this, message);
    valid = false;
  };
  // Tested whichever column is edited, so the number at risk has to be entered before the deaths
  // and the censored of that row.
  if (atRisk <= 0) fail(kAtRisk);
  if (col == 2 && v < 0) fail(kDeathsNegative);
  if (col == 3 && v < 0) fail(kCensoredNegative);
  // The sum is compared only when deaths or censored are edited. Lowering the number at risk
  // afterwards is caught by validateInput.
  if (col == 2 && deaths + censored > atRisk)
    fail(QStringLiteral("The NUMBER OF DEATHS + NUMBER OF CENSORED cannot be greater than the NUMBER AT RISK."));
  if (col == 3 && deaths + censored > atRisk)
    fail(QStringLiteral("The NUMBER CENSORED + NUMBER OF DEATHS cannot be greater than the NUMBER AT RISK."));
  if (col == 2 && deaths == atRisk) fail(kAllDead);
  return valid;
}

// Relies on call.N having been filled from NNum by its binding. It refuses nothing itself: the
// clamp only keeps the reading inside the table and the arrays, and validateInput then rejects the
// N.
bool TFormPollock::readInput(vb::KMSURV& call) {
  // Rows 1..N, never beyond the table: a larger N is refused by the checks.
  const int rows = std::clamp(call.N, 0, kMaxPeriods);
  // Row 0 of the table is the heading, so period r stands in row r but in array element r - 1.
  for (int r = 1; r <= rows; ++r) {
    call.R[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
    call.D[r - 1] = vb::real32(AdvStringGrid1->cellReal(2, r));
    call.C[r - 1] = vb::real32(AdvStringGrid1->cellReal(3, r));
  }
  return true;
}

// The order matters: N and INTVAL are checked one by one before N / INTVAL is formed, so the
// division is defined and gives at least one step. For example, 800 periods with an interval of 8
// make 100 steps and pass, while an interval of 7 makes 114 and is refused.
vw::Check TFormPollock::validateInput(const vb::KMSURV& call) {
  if (call.N < 2 || call.N > kMaxPeriods) return refuse(NNum, kPeriodsRange);
  if (call.INTVAL < 1 || call.INTVAL > kMaxPeriods)
    return refuse(INTVALNum, QStringLiteral("Number of intervals must be between 1 and 800."));
  if (call.INTVAL > call.N)
    return refuse(INTVALNum,
                  QStringLiteral("The number of intervals cannot be greater than the number of time periods."));
  // The engine and the table hold 100 cumulative steps.
  if (call.N / call.INTVAL > kMaxSteps)
    return refuse(INTVALNum,
                  QStringLiteral("The number of time periods divided by the interval cannot be more than 100."));
  // The interval's real value: "-0.5" is no whole number but still a negative interval.
  if (XNEWNum->value() < 0)
    return refuse(XNEWNum, QStringLiteral("New time interval must be 0 (no change) or a positive value."));
  // Survival converted to an interval of 0 is 1 whatever the data: an empty field, or one
  // left at 0, is no interval to convert to.
  if (call.INDEX == 1 && !(call.XNEW > 0))
    return refuse(XNEWNum, QStringLiteral("The new standard time interval must be greater than 0 to convert survival "
                                          "to it (or choose \"Do not convert to standard time interval\")."));
  // The counts are read again from the cells as whole numbers, since readInput took them as reals.
  // The first row that breaks a rule ends the check.
  try {
    for (int r = 1; r <= call.N; ++r) {
      const std::int64_t atRisk = AdvStringGrid1->cellInt(1, r), deaths = AdvStringGrid1->cellInt(2, r),
                         censored = AdvStringGrid1->cellInt(3, r);
      if (atRisk <= 0) return refuse(nullptr, kAtRisk);
      if (deaths < 0) return refuse(nullptr, kDeathsNegative);
      if (censored < 0) return refuse(nullptr, kCensoredNegative);
      if (deaths + censored > atRisk)
        return refuse(nullptr,
                      QStringLiteral("The NUMBER OF DEATHS + NUMBER CENSORED cannot be greater than the NUMBER AT RISK."));
      // The tests above leave only rows with someone at risk, so 0 deaths of 0 at risk never gets
      // here. As the sum is within the number at risk too, this case means that nobody was
      // censored.
      if (deaths == atRisk) return refuse(nullptr, kAllDead);
    }
  } catch (const vp::CellConversionError& e) {
    // conversionFailed deals with the cell that could not be read, so the run is stopped here
    // without a further refuse message.
    conversionFailed(e);
    return vw::Check::Stop;
  }
  return vw::Check::Valid;
}

// The order of these calls is the order of the entries in the file. Moving one changes the format,
// and files saved before would be read into the wrong fields.
void TFormPollock::inputFileLayout(vp::DataLayout& file) {
  fileList(file, ComboBox1, QStringLiteral("...1=days, 2=weeks, 3=months, 4=years, 5=other"));
  fileSize(file, NNum, QStringLiteral("...number of days"));
  // The first function supplies the interval for writing, the second takes it when a file is read.
  // The entry follows that of N because sizeSteps divides N by the interval.
  file.integer(
      QStringLiteral("...interval for estimates"), [this] { return static_cast<qint64>(INTVALNum->whole()); },
      [this](qint64 step) {
        // A negative interval is not refused here: sizeSteps ignores it and validateInput rejects
        // it at the run.
        INTVALNum->setValue(static_cast<std::int64_t>(step));
        // No step count can be formed from an interval of 0.
        if (step == 0) refuseFile();
        sizeSteps();
      })
      .required();  // the steps of the table follow from it
  fileNamed(file, INTVALNum);
  fileCode(file, RadioGroup2, QStringLiteral("...1=convert to new time period, 2=do not convert"));
  fileValue(file, XNEWNum, QStringLiteral("...new time interval"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence limits 1=90, 2=95, 3=99"), vw::kConfidenceCode);
  // The first column is the row number and not an entry of the user; the three counts follow it on
  // each line.
  vp::TableLayout periods = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 0),
                                                       vp::TableColumn::real(2, 0), vp::TableColumn::real(3, 0)});
  periods.rowComments = {QStringLiteral("...number at risk, deaths, censored")};
  file.table(std::move(periods));
}

void TFormPollock::loadFinished() { AdvStringGrid1->autoSizeColumns(); }
