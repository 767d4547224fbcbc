/*
 * Window for the MARKEQ procedure: it takes session totals and a table of re-recaptures, checks
 * them, and shows Z(t) with its standard error and limits. The number of sessions governs the
 * rest, and followSessions passes it on to the re-recapture and result tables. For a run,
 * readInput copies both input tables into the call and validateInput refuses counts that
 * contradict each other, while bindings made in the constructor carry N in and the result columns
 * out. The file layout asks for the table sizes only when it needs them, so the number of sessions
 * has to come first in the file.
 */
#include "form_leslie.h"

#include <QColor>
#include <QFormLayout>
#include <QLabel>

#include <optional>

#include "dialogs.h"
#include "number_read.h"

namespace {

// The messages below spell the limits out as 4 and 50, so a change of kMaxSessions must be carried
// into them by hand.
constexpr int kMax = vb::MARKEQ::kMaxSessions;
const QString kRange = QStringLiteral("You must have between 4 and 50 capture sessions.");
const QString kSizeFirst = QStringLiteral("You must enter the Total Number of Samples (4-50) before entering data.");
const QString kYellow = QStringLiteral("The yellow cells must contain 0 values only.");
const QString kNegative = QStringLiteral("Values cannot be negative.");

}  // namespace

TFormLeslie::TFormLeslie(QWidget* parent)
    : EngineWindow("TFormLeslie", parent) {
  using vw::Column;
  using Form = vw::ResultTableDesign::Form;

  NTIMENum = addSizeField("NTIMENum", QStringLiteral("Total number of samples (capture sessions)"), 4, kMax, kRange,
                          kSizeFirst);
  connect(NTIMENum, &vp::TextField::exited, this, [this] { followSessions(); });
  NoteLabel =
      label("Label3", QStringLiteral("Enter RE-recaptures of marked animals only.  Cells coloured yellow must be 0."));
  inputLayout()->addRow(NoteLabel);

  AdvStringGrid1 = addTable("AdvStringGrid1",
                            {.headers = {QStringLiteral("Capture Time"),
                                         QStringLiteral("Total Number of Re-recaptures Caught"),
                                         QStringLiteral("Total Number Re-recaptures Released")},
                             .maxRows = kMax,
                             .size = NTIMENum,
                             .columns = {Column::Integer, Column::Integer},
                             .column0AtTop = true});
  // No marked animal can be caught in session 1.
  AdvStringGrid1->setColorHandler([](int col, int row) {
    vp::CellColors colors;
    // Colour only: the zero in session 1 is enforced by cellValid while typing and by
    // validateInput before a run. Column 0, the session number, keeps its normal colour.
    if (row == 1 && col >= 1) colors.background = QColor(Qt::yellow);
    return colors;
  });

  // The open cells form a triangle. With 4 sessions they are last capture 2 with captures 3 and 4,
  // and last capture 3 with capture 4; the whole line of last capture 1 is yellow. Last captures
  // stop at kMax - 1 because nothing can be caught after the final session.
  AdvStringGrid2 = new vw::MethodBTable(
      {.captureHeading = QStringLiteral(" Time of Capture"),
       .lastCaptureHeading = QStringLiteral("Time of Last Capture  "),
       .maxCapturePeriods = kMax,
       .maxLastPeriods = kMax - 1,
       // An animal first caught at time 1 cannot have been recaptured then.
       .yellow = [](int capture, int last) { return last == 1 || capture <= last; },
       .yellowMessage = kYellow,
       .yellowRefusesNegative = true},
      this);
  addInputTable("AdvStringGrid2", AdvStringGrid2, NTIMENum);

  AdvStringGridOut = addResultTable(
      "AdvStringGridOut",
      {.headers = {QString(), QString(), QString(), QStringLiteral("Confidence Limits as 2 S.E. of Z(t)"), QString()},
       .rows = kMax,
       .columns = {{}, {Form::Number, 1}, {Form::Number, 1}, {Form::Number, 1}, {Form::Number, 1}},
       .zeroOnClear = true,
       .column0AtTop = true,
       .headerRows = 2});
  // Row 0 holds just the heading shared by the two limit columns; the headings of the single
  // columns go into row 1.
  AdvStringGridOut->mergeCells(3, 0, 2, 1);
  const QStringList second = {QStringLiteral("Capture Time"), QStringLiteral("Newly Marked, Released Z(t)"),
                              QStringLiteral("Standard Error of Z(t)"), QStringLiteral("Lower"), QStringLiteral("Upper")};
  for (int c = 0; c < second.size(); ++c) AdvStringGridOut->setCells(c, 1, second[c]);
  AdvStringGridOut->beginUpdate();
  // Row 2 is time 3, the first time with an estimate. The numbering does not depend on N, so it is
  // written once for the largest table and followSessions only changes how many rows there are.
  for (int r = 2; r < kMax + 2; ++r) AdvStringGridOut->setCells(0, r, QString::number(r + 1));
  AdvStringGridOut->endUpdate();
  // Must come after both tables are created, since it resizes them.
  followSessions();
  // Headings read whole.
  AdvStringGrid1->autoSizeColumns();
  AdvStringGridOut->fitColumns();
  bindArgument(NTIMENum, &vb::MARKEQ::N);
  // Sessions 3 to N - 1 (the estimates need a session before and after): rows 2 to N - 2
  // show elements 2 to N - 2.
  const Rows sessions =
      rowsFrom([](const vb::MARKEQ& call) { return std::clamp<int>(call.N, 0, kMax) - 3; }, 2).fromElement(2);
  // With N = 10 the count is 10 - 3 = 7: rows 2 to 8 show times 3 to 9 from elements 2 to 8, so
  // time t is element t - 1. The clamp keeps the count at 47 or fewer whatever N holds.
  bindColumn(AdvStringGridOut, 1, &vb::MARKEQ::Z, sessions);
  bindColumn(AdvStringGridOut, 2, &vb::MARKEQ::SE, sessions);
  bindColumn(AdvStringGridOut, 3, &vb::MARKEQ::lower, sessions);
  bindColumn(AdvStringGridOut, 4, &vb::MARKEQ::upper, sessions);
}

void TFormLeslie::followSessions() {
  if (const auto n = sizeInRange(NTIMENum)) {
    // Last-capture periods come first, then capture periods: 10 sessions give 9 and 10. The result
    // table then gets 9 rows, header rows included, ending at row 8, which is time 9.
    AdvStringGrid2->setPeriods(*n - 1, *n);
    AdvStringGridOut->setRowCount(*n - 1);
  } else {
    AdvStringGrid2->setPeriods(kMax - 1, kMax);
    AdvStringGridOut->setRowCount(kMax);
  }
}

void TFormLeslie::resultsCleared() { AdvStringGrid2->fitColumns(); }

// Checks one typed cell of the session table; the other table has its own rules for yellow cells.
// A change to the number caught is not compared here with the number released beside it, so
// validateInput repeats that comparison for every session.
bool TFormLeslie::cellValid(vw::DataTable* table, int col, int row, const QString& text) {
  if (table != AdvStringGrid1) return true;
  const std::int32_t v = typedInt(text);
  bool valid = true;
  if (row == 1 && v != 0) {
    vp::showError(this, kYellow);
    valid = false;
  }
  if (col == 2) {
    // If the caught cell does not read as a whole number there is nothing to compare with, and the
    // released number passes this step.
    if (const auto caught = vp::strictInt32(AdvStringGrid1->cells(1, row)); caught && v > caught.value) {
      vp::showError(this, QStringLiteral("Number released cannot be greater than number captured."));
      valid = false;
    }
  }
  // Tested only when no message has been shown yet, so a negative count in session 1 brings up the
  // yellow-cell message alone.
  if (valid && v < 0) {
    vp::showError(this, kNegative);
    valid = false;
  }
  return valid;
}

bool TFormLeslie::readInput(vb::MARKEQ& call) {
  const auto n = sizeInRange(NTIMENum);
  if (!n) return true;  // nothing is read; the checks refuse N
  const int N = *n;
  for (int r = 1; r <= N; ++r) {
    call.caught[r - 1] = AdvStringGrid1->cellInt(1, r);
    call.released[r - 1] = AdvStringGrid1->cellInt(2, r);
  }
  // Blanks become 0 before the read, for the same N - 1 by N block that is read next.
  AdvStringGrid2->zeroBlankCells(N - 1, N);
  AdvStringGrid2->read(call.table, N - 1, N);
  return true;
}

// The order matters: N must be known to lie in 4 to 50 before the loops use it as an index bound.
// The session 1 test can stand ahead of that because it reads element 0 only.
vw::Check TFormLeslie::validateInput(const vb::MARKEQ& call) {
  if (call.caught[0] != 0 || call.released[0] != 0)
    return refuse(nullptr, QStringLiteral("The number of recaptures in capture session 1 must be 0."));
  const int N = call.N;
  if (N < 4 || N > kMax) return refuse(NTIMENum, kRange);
  // A negative count would reach the engine as a negative catch or re-recapture.
  for (int t = 1; t <= N; ++t) {
    bool negative = call.caught[t - 1] < 0 || call.released[t - 1] < 0;
    // Last captures run to N - 1, one short of the captures, as in the table on screen. The loop
    // stops at the first negative count.
    for (int i = 1; i < N && !negative; ++i) negative = call.table(t, i) < 0;
    if (negative) return refuse(nullptr, kNegative);
  }
  for (int t = 1; t <= N; ++t)
    if (call.caught[t - 1] < call.released[t - 1])
      return refuse(nullptr, QStringLiteral("The number RELEASED must be equal or less than the TOTAL CAUGHT"));
  // Both table checks below read the counts through this function, capture first and last capture
  // second, widened to 64 bits. Each returns a message when it finds a fault and nothing
  // otherwise.
  const vw::MethodBCounts counts = [&call](int capture, int last) { return std::int64_t{call.table(capture, last)}; };
  if (const auto fault = vw::capturedBeforeMarked(counts, N - 1)) return refuse(nullptr, *fault);
  if (const auto fault = vw::recapturedBeyondReleased(
          counts, N - 1, N, [&call](int i) { return std::int64_t{call.released[i - 1]}; },
          [this](int i) { return AdvStringGrid1->cells(2, i); }, true))
    return refuse(nullptr, *fault);
  return vw::Check::Valid;
}

void TFormLeslie::inputFileLayout(vp::DataLayout& file) {
  file.integer(
      QStringLiteral("...Number of samples (capture sessions)"), [this] { return qint64{NTIMENum->whole()}; },
      [this](qint64 n) {
        NTIMENum->setValue(static_cast<std::int64_t>(n));
        // The tables are resized before loadSize can end the load, and the layouts further down
        // take their row and column counts from the resized table.
        followSessions();
        loadSize(NTIMENum, n);  // a size out of range ends the load with its message
      })
      .required();
  fileNamed(file, NTIMENum);
  vp::TableLayout sessions = fileTable(
      AdvStringGrid1, {vp::TableColumn::rowNumber(-1), vp::TableColumn::integer(1), vp::TableColumn::integer(2)});
  sessions.rowComments = {QStringLiteral("...Capture session, total caught, total released")};
  file.table(std::move(sessions));
  file.line(QStringLiteral("2D array of recaptures; across=time of capture, down=time of last capture"));
  // The times of capture, after an empty first cell; the reader passes over them.
  file.line([this] {
    QString head = QStringLiteral("\t");
    for (int j = 1; j <= AdvStringGrid2->capturePeriods(); ++j) head += QString::number(j) + QLatin1Char('\t');
    return head;
  });
  // One line a time of last capture: its number, then its re-recaptures by time of
  // capture, each followed by a TAB.
  vp::TableLayout table;
  // Worked out on request, not when the layout is built, because the number of captures is known
  // only once the session number has been read. Grid column 1 holds the time of last capture and
  // the counts start at column 2.
  table.columns = [this] {
    std::vector<vp::TableColumn> cols{vp::TableColumn::rowNumber(1)};
    for (const vp::TableColumn& c :
         vp::TableColumn::run(vp::TableColumn::Kind::Integer, 2, AdvStringGrid2->capturePeriods()))
      cols.push_back(c);
    return cols;
  };
  table.rows = [this] { return qint64{AdvStringGrid2->lastPeriods()}; };
  table.maxRows = AdvStringGrid2->maxLastPeriods();
  // Grid rows 0 and 1 are headings, so the first line of the file's table belongs to row 2, last
  // capture 1.
  table.firstGridRow = 2;
  table.trailingTab = true;
  table.cellText = [this](int row, int col) { return AdvStringGrid2->cells(col, row); };
  table.setCellText = [this](int row, int col, const QString& text) { AdvStringGrid2->setCells(col, row, text); };
  file.table(std::move(table));
}
