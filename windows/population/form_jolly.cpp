/*
 * Runs the window for a capture-recapture series of L samples: catches and releases in one table,
 * Method B recapture counts in another, estimates and confidence limits in two more. L is typed
 * text, converted anew by samples(), and sizeTables fits the four tables to it. readInput fills
 * the engine's call and also keeps whole-number copies in caught_, released_ and methodB_, which
 * validateInput checks. After a run, showResults puts "---" where the method has no estimate.
 * Loading a data file sets L first, since the tables that follow depend on it.
 */
#include "form_jolly.h"

#include "typed_values.h"

#include <QFormLayout>
#include <QLabel>

#include <algorithm>
#include <optional>

#include "dialogs.h"
#include "number_read.h"
#include "folders.h"

namespace {

constexpr int kMax = vb::MROPEN::kMaxPeriods;
const QString kRange = QStringLiteral("The number of samples must be betwen 3 and 90.");
const QString kSizeFirst = QStringLiteral("You must enter the sample size (3-90) before entering data.");
const QString kReleased = QStringLiteral("The number RELEASED must be equal or less than the TOTAL CAUGHT");
const QString kNegative = QStringLiteral("Values cannot be negative.");

// Takes 64 bits so that a number from a data file can be tested before it is narrowed to 32.
bool inRange(qint64 L) { return L >= 3 && L <= kMax; }

}  // namespace

TFormJolly::TFormJolly(QWidget* parent)
    : EngineWindow("TFormJolly", parent) {
  using vw::Column;
  using Form = vw::ResultTableDesign::Form;

  LEdit = new vp::TextField(QStringLiteral("0"), this);
  LEdit->setObjectName(QStringLiteral("LEdit"));
  LEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  QLabel* samplesLabel = label("Label2", QStringLiteral("Number of samples"));
  samplesLabel->setBuddy(LEdit);
  inputLayout()->addRow(samplesLabel, LEdit);
  // Estimates shown for the old number of samples would no longer fit the input, so an edit clears
  // them.
  connect(LEdit, &vp::TextField::changed, this, [this] { clearResults(); });
  // Leaving it sizes the tables; out of range, its message, and the focus goes on.
  addExitCheck(LEdit, vw::ValueRule::holds([this] { return LEditExit(); }), kRange, vw::OnRefusal::GoOn);

  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral("Confidence Limits"),
                           {QStringLiteral("90 %"), QStringLiteral("95 %")}, {1, 2}, 1);

  // No size field is attached, because L is a text field; sizeTables sets the rows instead.
  AdvStringGrid1 = addTable("AdvStringGrid1",
                            {.headers = {QStringLiteral("Time"), QStringLiteral("Total Caught"),
                                         QStringLiteral("No. Released")},
                             .maxRows = kMax,
                             .size = nullptr,
                             .columns = {Column::Integer, Column::Integer},
                             .column0AtTop = true});
  // The number of samples is asked for before any catch is typed.
  AdvStringGrid1->onClickCell([this](int, int) {
    clearResults();
    // samples() throws on text that is not a whole number, and that gets the conversion message
    // rather than the range message.
    try {
      if (!inRange(samples())) vp::showError(this, kSizeFirst);
    } catch (const vp::CellConversionError& e) {
      conversionFailed(e);
    }
  });

  // A marked animal caught at time 3 can have been last caught at time 1 or 2, not at 3 or later.
  // So with capture 3, the cells for last 3 and up are yellow and must hold 0.
  AdvStringGrid2 = new vw::MethodBTable(
      {.captureHeading = QStringLiteral(" Period of Capture"),
       .lastCaptureHeading = QStringLiteral("Period of Last Capture  "),
       .maxCapturePeriods = kMax,
       .maxLastPeriods = kMax,
       .yellow = [](int capture, int last) { return capture <= last; },
       .yellowMessage = QStringLiteral("It is impossible to capture MARKED individuals before they were marked.  Cells "
                                       "coloured yellow must contain 0."),
       .yellowRefusesNegative = false},
      this);
  addInputTable("AdvStringGrid2", AdvStringGrid2);

  AdvStringGrid3 = addResultTable(
      "AdvStringGrid3",
      {.headers = {QStringLiteral("Time (I)"), QStringLiteral("Proportion Marked (Alpha)"),
                   QStringLiteral("Estimated Total Population (N)"), QStringLiteral("Probability of Survival (PHI)"),
                   QStringLiteral("Number Joining (B)"), QStringLiteral("S.E. N"), QStringLiteral("S.E. PHI"),
                   QStringLiteral("S.E. B")},
       .rows = kMax,
       .columns = {{}, {Form::Number, 3}, {Form::Number, 1}, {Form::Number, 3}, {Form::Number, 1},
                   {Form::Number, 1}, {Form::Number, 3}, {Form::Number, 1}},
       .zeroOnClear = true,
       .column0AtTop = true});
  LimitsLabel = label("Label5", QStringLiteral("Manly's Confidence Limits for N and PHI"));
  addResultRow(LimitsLabel, {});
  AdvStringGrid4 = addResultTable(
      "AdvStringGrid4",
      {.headers = {QString(), QStringLiteral("Population Size"), QString(), QStringLiteral("Probability of Survival"),
                   QString()},
       .rows = kMax,
       .columns = {{}, {Form::Number, 1}, {Form::Number, 1}, {Form::Number, 3}, {Form::Number, 3}},
       .zeroOnClear = true,
       .column0AtTop = true,
       .headerRows = 2});
  // The two headings each span a lower and an upper column: population size over columns 1 and 2,
  // survival over 3 and 4. The second heading row is left for the labels written by relabelLimits.
  AdvStringGrid4->mergeCells(1, 0, 2, 1);
  AdvStringGrid4->mergeCells(3, 0, 2, 1);
  AdvStringGrid4->setCells(0, 1, QStringLiteral("Time (I)"));
  AdvStringGrid3->beginUpdate();
  AdvStringGrid4->beginUpdate();
  // Times are numbered once for the largest table; sizeTables later changes the row count alone.
  // The limits table has two heading rows, so time 1 stands in row 2 there.
  for (int i = 1; i <= kMax; ++i) {
    AdvStringGrid3->setCells(0, i, QString::number(i));
    AdvStringGrid4->setCells(0, i + 1, QString::number(i));
  }
  AdvStringGrid4->endUpdate();
  AdvStringGrid3->endUpdate();
  // Reads RadioGroup1 and writes AdvStringGrid4, so both must exist by now. It also comes before
  // fitColumns, so that the widths allow for the labels.
  relabelLimits();
  // Headings read whole.
  AdvStringGrid1->autoSizeColumns();
  AdvStringGrid3->fitColumns();
  AdvStringGrid4->fitColumns();

  bindArgument(RadioGroup1, &vb::MROPEN::LCL);
  // Estimates of time i in row i: time 1 has a survival only (its other cells are the
  // window's "---"). The limits of time i in row i + 1, below the heading's second row:
  // time 1 has the survival's only.
  const Rows times = rows(kMax), fromTime2 = rows(kMax - 1, 2).fromElement(1);
  // Element 1 of an engine array is time 2, so ALPHA[1] goes to row 2. Columns bound with times
  // start at element 0 in row 1.
  bindColumn(AdvStringGrid3, 1, &vb::MROPEN::ALPHA, fromTime2);
  bindColumn(AdvStringGrid3, 2, &vb::MROPEN::N2, fromTime2);
  bindColumn(AdvStringGrid3, 3, &vb::MROPEN::PHI, times);
  bindColumn(AdvStringGrid3, 4, &vb::MROPEN::B, fromTime2);
  bindColumn(AdvStringGrid3, 5, &vb::MROPEN::SEN, fromTime2);
  bindColumn(AdvStringGrid3, 6, &vb::MROPEN::SEPHI, times);
  bindColumn(AdvStringGrid3, 7, &vb::MROPEN::SEB, fromTime2);
  const Rows limits = rows(kMax, 2), limitsFromTime2 = rows(kMax - 1, 3).fromElement(1);
  // One row lower than in the estimates table: TTML[1], for time 2, goes to row 3.
  bindColumn(AdvStringGrid4, 1, &vb::MROPEN::TTML, limitsFromTime2);
  bindColumn(AdvStringGrid4, 2, &vb::MROPEN::TTMU, limitsFromTime2);
  bindColumn(AdvStringGrid4, 3, &vb::MROPEN::TTFL, limits);
  bindColumn(AdvStringGrid4, 4, &vb::MROPEN::TTFU, limits);
}

// Throws CellConversionError when the text is not a whole number. The range is not checked here;
// callers do that with inRange. LEditExit and the cell click report the error, the file layout
// turns it into a DataFileError, and readInput lets it pass.
std::int32_t TFormJolly::samples() const { return vp::strictCellInt(LEdit->text(), vw::fieldCaption(LEdit)); }

void TFormJolly::sizeTables(std::int32_t L) {
  // A number out of range opens the tables at full size instead of leaving them with an impossible
  // row count. For L = 5 the estimates get 6 rows with their heading and the limits 7 with their
  // two.
  const int n = inRange(L) ? L : kMax;
  AdvStringGrid1->setDataRows(n);
  AdvStringGrid2->setPeriods(n, n);
  AdvStringGrid3->setRowCount(n + 1);
  AdvStringGrid4->setRowCount(n + 2);
}

void TFormJolly::relabelLimits() {
  const QString level = RadioGroup1->code() == 1 ? QStringLiteral("90%") : QStringLiteral("95%");
  // Odd columns are lower limits and even ones upper, for both pairs.
  for (int c = 1; c <= 4; ++c)
    AdvStringGrid4->setCells(c, 1, (c % 2 == 1 ? QStringLiteral("Lower ") : QStringLiteral("Upper ")) + level);
}

void TFormJolly::showDefaults() { relabelLimits(); }

void TFormJolly::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) relabelLimits();
}

void TFormJolly::resultsCleared() { AdvStringGrid2->fitColumns(); }

bool TFormJolly::LEditExit() {
  std::int32_t L = 0;
  try {
    L = samples();
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);  // the tables keep their rows; the box has said why
    // True means no refusal: false would add the range message of the exit check to the box just
    // shown.
    return true;
  }
  // Sizes the tables even when L is out of range, before the refusal is returned.
  sizeTables(L);
  return inRange(L);
}

bool TFormJolly::cellValid(vw::DataTable* table, int col, int row, const QString& text) {
  if (table != AdvStringGrid1) return true;
  const std::int32_t v = typedInt(text);
  if (col == 2) {
    // Compares with the catch typed in the same row; when that cell is not a whole number the
    // comparison is skipped. Lowering the catch afterwards does not pass through this branch, so
    // validateInput compares the two again.
    if (const auto caught = vp::strictInt32(AdvStringGrid1->cells(1, row)); caught && v > caught.value) {
      vp::showError(this, kReleased);
      return false;
    }
  }
  if (v < 0) {
    vp::showError(this, kNegative);
    return false;
  }
  return true;
}

bool TFormJolly::readInput(vb::MROPEN& call) {
  const std::int32_t L = samples();
  call.L = L;
  // Clears what an earlier, longer series left behind, and leaves zeros when L is out of range.
  caught_.fill(0);
  released_.fill(0);
  methodB_.fill(0);
  if (!inRange(L)) return true;  // nothing is read; the checks refuse L
  // As reals for the engine, then as whole numbers for the checks.
  for (int r = 1; r <= L; ++r) {
    call.N[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
    call.S[r - 1] = vb::real32(AdvStringGrid1->cellReal(2, r));
  }
  // The Method B table is read twice as well: here into the engine's array, below into the whole
  // numbers that the checks use.
  AdvStringGrid2->read(call.N1, L, L);
  for (int r = 1; r <= L; ++r) {
    caught_[r - 1] = AdvStringGrid1->cellInt(1, r);
    released_[r - 1] = AdvStringGrid1->cellInt(2, r);
  }
  AdvStringGrid2->read(methodB_, L, L);
  return true;
}

vw::Check TFormJolly::validateInput(const vb::MROPEN& call) {
  const int L = call.L;
  // Must come first: L bounds the loops that index the arrays below.
  if (!inRange(L)) return refuse(LEdit, kRange);
  // A negative count would reach the engine as a negative catch or recapture.
  for (int i = 1; i <= L; ++i) {
    bool negative = caught_[i - 1] < 0 || released_[i - 1] < 0;
    // The first index is the period of capture, the second the period of last capture, as in the
    // counts function below. The scan stops at the first negative count.
    for (int j = 1; j <= L && !negative; ++j) negative = methodB_(j, i) < 0;
    if (negative) return refuse(nullptr, kNegative);
  }
  for (int i = 1; i <= L; ++i) {
    // Equal numbers are fine: every animal caught may be released.
    if (caught_[i - 1] < released_[i - 1])
      return refuse(nullptr, kReleased + QStringLiteral(".  Check Capture Time # %1.").arg(i));
    // A single 0 in either column within the L samples refuses the whole run.
    if (caught_[i - 1] == 0 || released_[i - 1] == 0)
      return refuse(nullptr, QStringLiteral("This method will not work with 0 values for Total Caught or No. "
                                            "Released.  Check Capture Time # %1.")
                                 .arg(i));
  }
  // Widened to 64 bits for the shared Method B checks.
  const vw::MethodBCounts counts = [this](int capture, int last) { return std::int64_t{methodB_(capture, last)}; };
  // Tests the rule behind the yellow cells, this time on the numbers read for the run.
  if (const auto fault = vw::capturedBeforeMarked(counts, L)) return refuse(nullptr, *fault);
  if (const auto fault = vw::recapturedBeyondReleased(
          counts, L - 1, L, [this](int i) { return released_[i - 1]; },
          [this](int i) { return AdvStringGrid1->cells(2, i); }, false))
    return refuse(nullptr, *fault);
  return vw::Check::Valid;
}

// What the method gives no estimate for reads "---": of L times, the proportion marked
// from time 2, the population size (its standard error and limits) for times 2 to L - 1,
// the survival (its standard error and limits) for times 1 to L - 2, the number joining
// (its standard error) for times 2 to L - 2. Survival limits that cross (an estimate above
// 1 with its lower limit above 1 too), which the engine leaves at 0, read "---" as well.
void TFormJolly::showResults(const vb::MROPEN& call) {
  const QString none = QStringLiteral("---");
  // Keeps the rows and the element index below within the arrays, whatever L the call carries.
  const int L = std::clamp(call.L, 0, kMax);
  const auto outside = [](int i, int first, int last) { return i < first || i > last; };
  AdvStringGrid3->beginUpdate();
  AdvStringGrid4->beginUpdate();
  for (int i = 1; i <= L; ++i) {
    // With L = 5, the proportion marked is blanked at time 1, and the population size with its
    // error and limits at times 1 and 5.
    if (outside(i, 2, L)) AdvStringGrid3->setCells(1, i, none);
    if (outside(i, 2, L - 1)) {
      for (int c : {2, 5}) AdvStringGrid3->setCells(c, i, none);
      for (int c : {1, 2}) AdvStringGrid4->setCells(c, i + 1, none);
    }
    const auto k = static_cast<std::size_t>(i - 1);
    // Recognised by the exact zeros in both limits together with a survival above 1. The estimate
    // and its standard error stay on show; just the two limits are blanked.
    const bool crossed = !outside(i, 1, L - 2) && call.PHI[k] > 1.0f && call.TTFL[k] == 0.0f && call.TTFU[k] == 0.0f;
    // With L = 5, survival is kept for times 1 to 3 and blanked for 4 and 5.
    if (outside(i, 1, L - 2)) {
      for (int c : {3, 6}) AdvStringGrid3->setCells(c, i, none);
    }
    if (outside(i, 1, L - 2) || crossed) {
      for (int c : {3, 4}) AdvStringGrid4->setCells(c, i + 1, none);
    }
    // With L = 5, the number joining is kept for times 2 and 3 alone. With L = 3 the range 2 to 1
    // is empty, so every row is blanked.
    if (outside(i, 2, L - 2)) {
      for (int c : {4, 7}) AdvStringGrid3->setCells(c, i, none);
    }
  }
  AdvStringGrid4->endUpdate();
  AdvStringGrid3->endUpdate();
}

void TFormJolly::inputFileLayout(vp::DataLayout& file) {
  file.integer(
      QStringLiteral("...Number of samples"),
      [this] {
        // A number of samples that is not a whole number would make a file no one can open.
        try {
          return qint64{samples()};
        } catch (const vp::CellConversionError& e) {
          throw vp::DataFileError(e.message());
        }
      },
      [this](qint64 L) {
        LEdit->setText(QString::number(L));
        // An L out of range is passed as 0, which sizeTables treats as full size; this also avoids
        // narrowing a number too large for 32 bits. The load is refused on the next line.
        sizeTables(inRange(L) ? static_cast<std::int32_t>(L) : 0);
        if (!inRange(L)) refuseLoad(kRange);
      })
      .required();
  fileNamed(file, LEdit);
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence limits 1=90, 2=95"),
           vp::incorrectFormatMessage(vs::GetDataFolder()));
  vp::TableLayout catches = fileTable(AdvStringGrid1, {vp::TableColumn::integer(1), vp::TableColumn::integer(2)});
  catches.rowComments = {QStringLiteral("...Total Caught and No. Released for each time period")};
  file.table(std::move(catches));
  file.line(QStringLiteral("Method B table"));
  // One line a period of last capture: its counts by period of capture, each followed by a TAB.
  vp::TableLayout methodB;
  // Columns and rows are functions, so they give the size of the table at the time of the call,
  // such as after a load has set L.
  methodB.columns = [this] {
    return vp::TableColumn::run(vp::TableColumn::Kind::Integer, 2, AdvStringGrid2->capturePeriods());
  };
  methodB.rows = [this] { return qint64{AdvStringGrid2->lastPeriods()}; };
  methodB.maxRows = kMax;
  // The counts start at row 2 and column 2 of the grid, matching the 2 passed for the columns
  // above.
  methodB.firstGridRow = 2;
  methodB.trailingTab = true;
  // The layout names row before column and the grid column before row, so both functions swap the
  // two.
  methodB.cellText = [this](int row, int col) { return AdvStringGrid2->cells(col, row); };
  methodB.setCellText = [this](int row, int col, const QString& text) { AdvStringGrid2->setCells(col, row, text); };
  file.table(std::move(methodB));
}
