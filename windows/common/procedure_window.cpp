/*
 * Builds the frame that procedure windows share and hands most of the work to helper objects. A
 * window declares its fields, tables and results through the add functions, which create a widget,
 * name it, lay it out and register it with the helpers that size, check or clear it. Changes in
 * declared inputs clear the results, so old results do not stand beside new values. The Run button
 * has the typed values checked before runOnce, and callEngine passes the study title and wait text
 * on to the run helper. Helpers must exist before a window declares anything, which the
 * constructor's order ensures.
 */
#include "procedure_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs.h"
#include "exit_guard.h"
#include "folders.h"
#include "form_help.h"
#include "input_file_binding.h"
#include "report_output.h"
#include "typed_cells.h"
#include "typed_values.h"
#include "window_controls.h"
#include "window_frame.h"
#include "window_registry.h"
#include "window_results.h"
#include "window_show.h"

namespace vw {

// Finds the row of the class and converts its texts: the help topic and report name are read as
// Latin-1, the other texts as UTF-8. className comes from the row found, not from the argument.
ProcedureWindow::Identity ProcedureWindow::Identity::of(const char* className) {
  const vs::WindowClass& c = vs::windowClass(QString::fromLatin1(className));
  return {.className = c.className,
          .title = QString::fromUtf8(c.title),
          .studyHint = QString::fromUtf8(c.studyHint),
          .studyText = QString::fromUtf8(c.studyText),
          .inputFile = QString::fromUtf8(c.inputFile),
          .waitText = QString::fromUtf8(c.waitText),
          .studyTitle = c.studyTitle,
          .helpTopic = QString::fromLatin1(c.helpTopic),
          .reportName = QString::fromLatin1(c.reportName)};
}

namespace {

// A test's own identity: its help topic and report name are those of its class's row.
ProcedureWindow::Identity inTheTable(ProcedureWindow::Identity identity) {
  const vs::WindowClass& c = vs::windowClass(QString::fromLatin1(identity.className));  // throws for a class not in it
  // Whatever the caller put in these two fields is overwritten, while its title, hint, file and
  // wait texts stay as given. For an identity made by Identity::of the same values are written
  // again.
  identity.helpTopic = QString::fromLatin1(c.helpTopic);
  identity.reportName = QString::fromLatin1(c.reportName);
  return identity;
}

}  // namespace

ProcedureWindow::ProcedureWindow(const char* className, QWidget* parent)
    : ProcedureWindow(Identity::of(className), parent) {}

ProcedureWindow::ProcedureWindow(Identity identity, QWidget* parent)
    : QDialog(parent), identity_(inTheTable(std::move(identity))) {
  // The helpers are made in order of need: run_ is given *exits_, so exits_ must come first. The
  // lambdas hold this, which is sound because the window owns the helpers.
  exits_ = std::make_unique<ExitGuard>(this, [this](vp::StringGrid* table) { return tableExitValid(table); });
  sizes_ = std::make_unique<SizeFields>(
      this, [this](vp::NumberField* size, std::optional<std::int32_t> n) { sizeApplied(size, n); });
  run_ = std::make_unique<RunFlow>(this, *exits_);
  file_ = std::make_unique<InputFileBinding>(*this);
  setObjectName(QString::fromLatin1(identity_.className));
  // Every close frees the window: nothing typed survives to the next opening.
  setAttribute(Qt::WA_DeleteOnClose, true);
  // The steps below need what this creates: MainMenuBitBtn1 for the closer, frame_ and FMTEdit for
  // show_, and ResultNoteLabel for results_ and checks_. Moving one of them above this call would
  // hand over a pointer that is not set yet.
  buildFrame();
  exits_->setCloser(MainMenuBitBtn1);
  // FMTEdit is passed on only for a window with a study title, and the folders are reset only for
  // one that names an input file; the defaults are shown before that reset.
  show_ = std::make_unique<WindowShow>(this, *frame_,
                                       WindowShow::Design{.caption = identity_.title,
                                                          .title = identity_.studyTitle ? FMTEdit : nullptr},
                                       [this] {
                                         showDefaults();
                                         if (!identity_.inputFile.isEmpty()) file_->resetFolders();
                                       });
  results_ = std::make_unique<WindowResults>(ResultNoteLabel, [this] { resultsCleared(); });
  checks_ = std::make_unique<ResultChecks>(ResultNoteLabel);
}

// Defined here, where the included headers make the helper types complete, because unique_ptr
// needs the complete type to delete its object.
ProcedureWindow::~ProcedureWindow() = default;

// The frame (window_frame.h) lays the controls out and sizes the window; the controls
// every window has (window_controls.h) go into its places before the window declares its own.
void ProcedureWindow::buildFrame() {
  frame_ = new WindowFrame(this);
  const WindowControls c = WindowControls::make(this, *frame_,
                                                {.studyText = identity_.studyText,
                                                 .studyHint = identity_.studyHint,
                                                 .studyTitle = identity_.studyTitle,
                                                 .titleLength = kStudyTitleLength,
                                                 .inputFile = !identity_.inputFile.isEmpty()});
  Label1 = c.titleLabel;
  FMTEdit = c.title;
  OpenBitBtn1 = c.open;
  SaveInputBitBtn1 = c.saveInput;
  RunBitBtn1 = c.run;
  SaveBitBtn1 = c.save;
  PrintBitBtn1 = c.print;
  HelpButton = c.help;
  MainMenuBitBtn1 = c.mainMenu;
  Panel2 = c.panel;
  ResultNoteLabel = c.note;
  inputLayout_ = frame_->inputs();
  optionLayout_ = frame_->options();
  buttonRow_ = frame_->buttons();
  resultArea_ = frame_->results();

  // One test covers both file buttons: WindowControls is told whether the window has an input
  // file, and a null OpenBitBtn1 means that neither button is connected.
  if (OpenBitBtn1) {
    connect(OpenBitBtn1, &QPushButton::clicked, this, [this] { OpenBitBtn1Click(); });
    connect(SaveInputBitBtn1, &QPushButton::clicked, this, [this] { SaveInputBitBtn1Click(); });
  }
  connect(RunBitBtn1, &QPushButton::clicked, this, [this] { RunBitBtn1Click(); });
  connect(SaveBitBtn1, &QPushButton::clicked, this, [this] { SaveBitBtn1Click(); });
  connect(PrintBitBtn1, &QPushButton::clicked, this, [this] { PrintBitBtn1Click(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
  connect(MainMenuBitBtn1, &QPushButton::clicked, this, [this] { MainMenuBitBtn1Click(); });
}

QWidget* ProcedureWindow::frameContent() const { return frame_->content(); }

QTabWidget* ProcedureWindow::resultPages() const { return frame_->resultPages(); }

QSize ProcedureWindow::sizeHint() const { return frame_->openingSize(); }

QSize ProcedureWindow::minimumSizeHint() const { return frame_->smallestSize(); }

// The frame is told before QDialog shows the window, and only on the change from hidden to
// visible. A second setVisible(true) on a visible window skips aboutToShow.
void ProcedureWindow::setVisible(bool visible) {
  if (visible && !isVisible()) frame_->aboutToShow();
  QDialog::setVisible(visible);
}

// ---- declaring ------------------------------------------------------------------------

void ProcedureWindow::connectInput(vp::TextField* field) {
  // addInput and inputField both come through here. A text field created in another way does not
  // clear the results until it is connected too.
  connect(field, &vp::TextField::changed, this, [this] { clearResults(); });
}

vp::NumberField* ProcedureWindow::addInput(const char* name, const QString& caption, vp::NumberField::Kind kind,
                                           int decimals) {
  // The window is the parent of the field and so deletes it; callers keep the returned pointer
  // only to use it.
  auto* field = new vp::NumberField(kind, decimals, this);
  field->setObjectName(QString::fromLatin1(name));
  auto* l = new QLabel(caption, this);
  // The buddy lets a shortcut letter in the caption move the focus to the field.
  l->setBuddy(field);
  inputLayout_->addRow(l, field);
  connectInput(field);
  return field;
}

// Unlike addInput, this makes no caption and puts the field in no layout. The caller has to place
// it, for example with placeBeside.
vp::NumberField* ProcedureWindow::inputField(const char* name, vp::NumberField::Kind kind, int decimals) {
  auto* field = new vp::NumberField(kind, decimals, this);
  field->setObjectName(QString::fromLatin1(name));
  connectInput(field);
  return field;
}

// The field is read-only and takes no focus, so the Tab key passes over it. It is registered with
// results_, which clearResults works on, but the caller still has to lay it out, for example with
// addResultRow.
vp::NumberField* ProcedureWindow::resultField(const char* name, int decimals) {
  auto* field = new vp::NumberField(vp::NumberField::Decimal, decimals, this);
  field->setObjectName(QString::fromLatin1(name));
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  results_->add(field);
  return field;
}

// A null caption is left out and a null `into` means the result area. The stretch at the end takes
// the spare width, so the widgets stay together on the left.
void ProcedureWindow::addResultRow(QWidget* caption, const std::vector<QWidget*>& widgets, QBoxLayout* into) {
  auto* row = new QHBoxLayout;
  if (caption) row->addWidget(caption);
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch(1);
  (into ? into : resultArea_)->addLayout(row);
}

// The row reads: caption, row.before, lower limit, "to", upper limit, row.after. The two limits
// are also registered with checks_ as a pair, so their order in the call matters.
QLabel* ProcedureWindow::addLimitsRow(QWidget* caption, vp::NumberField* lower, vp::NumberField* upper,
                                      const LimitsRow& row) {
  QLabel* to = label(row.to, QStringLiteral("to"));
  std::vector<QWidget*> widgets = row.before;
  widgets.insert(widgets.end(), {lower, to, upper});
  widgets.insert(widgets.end(), row.after.begin(), row.after.end());
  addResultRow(caption, widgets, row.into);
  checks_->addLimits(lower, upper);
  return to;
}

// Without degreesBelow one row holds everything: caption, statistic, "with", degrees, "Degrees of
// Freedom". With it, the statistic stays on the first row and the "with" label takes the place of
// the caption on a second one.
TestRowLabels ProcedureWindow::addTestRow(QWidget* caption, const std::vector<QWidget*>& statistic,
                                                           vp::NumberField* degrees, const TestRow& row) {
  const TestRowLabels labels{label(row.with, QStringLiteral("with")),
                             label(row.degrees, QStringLiteral("Degrees of Freedom"))};
  if (row.degreesBelow) {
    addResultRow(caption, statistic, row.into);
    addResultRow(labels.with, {degrees, labels.degrees}, row.into);
  } else {
    std::vector<QWidget*> widgets = statistic;
    widgets.insert(widgets.end(), {labels.with, degrees, labels.degrees});
    addResultRow(caption, widgets, row.into);
  }
  std::vector<vp::NumberField*> statistics;
  // The statistic list may hold labels among its fields. qobject_cast gives null for those, so
  // only the number fields are declared as statistics of the test.
  for (QWidget* w : statistic)
    if (auto* field = qobject_cast<vp::NumberField*>(w)) statistics.push_back(field);
  declareTest({.statistics = std::move(statistics), .degrees = degrees, .probability = row.probability,
               .reason = row.noDegreeOfFreedom});
  return labels;
}

void ProcedureWindow::declareTest(TestFields test) { checks_->addTest(std::move(test)); }

void ProcedureWindow::declareProbability(vp::NumberField* probability) { checks_->addProbability(probability); }

// The row declares its own probability. Calling declareProbability for the same field as well
// would register it with checks_ twice.
QLabel* ProcedureWindow::addProbabilityRow(const char* name, vp::NumberField* probability, QBoxLayout* into) {
  probability->setKnownToDecimals(true);
  QLabel* caption = label(name, QStringLiteral("Probability of getting this Chi-squared"));
  addResultRow(caption, {probability}, into);
  declareProbability(probability);
  return caption;
}

QLabel* ProcedureWindow::label(const char* name, const QString& text, bool navy) {
  auto* l = new QLabel(text, this);
  l->setObjectName(QString::fromLatin1(name));
  if (navy) {
    // Works on a copy of the label's palette, so only the text colour changes.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
  }
  return l;
}

vp::OptionGroup* ProcedureWindow::addOptions(const char* name, const QString& caption, const QStringList& items,
                                             const QVector<std::int32_t>& codes, int defaultItem) {
  auto* group = new vp::OptionGroup(caption, items, codes, defaultItem, this);
  group->setObjectName(QString::fromLatin1(name));
  optionLayout_->addWidget(group);
  show_->resets(group);
  // optionChosen runs before the results are cleared, so a result written there may be lost again.
  // clearAfterOption receives the group and can treat one group unlike another, whereas a list
  // always ends in clearResults.
  connect(group, &vp::OptionGroup::chosen, this, [this, group] {
    optionChosen(group);
    clearAfterOption(group);
  });
  return group;
}

vp::DropDownList* ProcedureWindow::addList(const char* name, const QString& caption, const QStringList& items,
                                           const QVector<std::int32_t>& codes, int defaultItem) {
  auto* list = new vp::DropDownList(items, codes, defaultItem, this);
  list->setObjectName(QString::fromLatin1(name));
  auto* l = new QLabel(caption, this);
  l->setBuddy(list);
  // The list sits in a box with a stretch so that it keeps its own width instead of filling the
  // form row. The margins are zero so that it lines up with the other fields.
  auto* box = new QHBoxLayout;
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(list);
  box->addStretch(1);
  inputLayout_->addRow(l, box);
  show_->resets(list);
  connect(list, &vp::DropDownList::chosen, this, [this, list] {
    listChosen(list);
    clearResults();
  });
  return list;
}

vp::OptionGroup* ProcedureWindow::addConfidenceOptions(const char* name, const QString& caption) {
  // Items and codes pair up by position: "95 %" has code 2, not 95. The two lists must keep the
  // same length and order.
  return addOptions(name, caption,
                    {QStringLiteral("90 %"), QStringLiteral("95 %"), QStringLiteral("99 %")}, {1, 2, 3}, 1);
}

// The size field is an ordinary input too, so changing it clears the results through addInput. Its
// range and messages are kept by sizes_, which tells on leaving whether there is a message to
// show.
vp::NumberField* ProcedureWindow::addSizeField(const char* name, const QString& caption, int lo, int hi,
                                               const QString& rangeMessage, const QString& clickMessage,
                                               bool warnOnExit) {
  auto* field = addInput(name, caption, vp::NumberField::Whole);
  sizes_->add(field, lo, hi, rangeMessage, clickMessage, warnOnExit);
  connect(field, &vp::TextField::exited, this, [this, field] {
    // Its tables follow it whatever the focus does; the range message is the exit check.
    // The focus goes on where it went, so a click that moved it is the only thing stopped.
    const auto message = sizes_->leave(field);
    if (!message || !exits_->leavingFor(QApplication::focusWidget())) return;
    // The comma expression shows the message and then yields false, so this check refuses whenever
    // it is called. The message is copied into the lambda because the local optional ends with
    // this handler.
    exits_->checkOnLeaving(field, [this, m = *message] { return vp::showError(this, m), false; }, false);
  });
  return field;
}

std::optional<std::int32_t> ProcedureWindow::sizeInRange(vp::NumberField* field) const {
  return sizes_->inRange(field);
}

void ProcedureWindow::followSize(vp::NumberField* size, vp::StringGrid* table, Extent extent, int offset) {
  sizes_->follow(size, table, extent, offset);
}

void ProcedureWindow::placeBeside(QWidget* field, const std::vector<QWidget*>& widgets) {
  frame_->placeBeside(field, widgets);
}

DataTable* ProcedureWindow::addTable(const char* name, TableDesign design) {
  // design is passed without a move because its sizes and typedCheck are read again below.
  auto* table = new DataTable(design, this);
  addInputTable(name, table, nullptr);
  sizes_->follow(design.size, table, Extent::Rows);
  sizes_->follow(design.columnSize, table, Extent::Columns);
  if (design.typedCheck)
    table->onCellValidate([this, table](int col, int row, const QString& text) {
      // takesReal32() is asked anew for each typed cell. The window's own rule, cellValid, is
      // passed as a function, so cellAccepted decides whether and when it runs.
      return cellAccepted(this, table, col, row, text, takesReal32(),
                          [&] { return cellValid(table, col, row, text); });
    });
  return table;
}

void ProcedureWindow::addInputTable(const char* name, vp::StringGrid* table, vp::NumberField* size) {
  // A null size becomes an empty list rather than a list holding a null pointer, which the loop
  // over the sizes would hand on to asksFirst.
  addInputTable(name, table, size ? std::vector<vp::NumberField*>{size} : std::vector<vp::NumberField*>{});
}

void ProcedureWindow::addInputTable(const char* name, vp::StringGrid* table, const std::vector<vp::NumberField*>& sizes) {
  table->setObjectName(QString::fromLatin1(name));
  inputLayout_->addRow(table);
  frame_->noteDataTable();
  // typedValuesValid and smallValuesValid are given this list, so an input table that is not added
  // through here is left out of their checks.
  inputTables_.push_back(table);
  for (vp::NumberField* size : sizes) sizes_->asksFirst(size, table);
  table->onClickCell([this, table](int col, int row) { tableClicked(table, col, row); });
  table->onChange([this, table] {
    exits_->tableChanged(table);  // a changed table is checked again
    // The results are cleared before tableChanged is called, so what a window shows from there is
    // not wiped by the same change.
    clearResults();
    tableChanged(table);
  });
}

void ProcedureWindow::addExitCheck(vp::TextField* field, ValueRule rule, const QString& message, OnRefusal then) {
  exits_->addCheck(field, std::move(rule), message, then);
}

// The table refuses typing and pasting, which are two separate switches. Unlike addResultTable,
// this does not register it with results_, so the window has to clear it itself, for example in
// resultsCleared.
void ProcedureWindow::addOutputTable(const char* name, vp::StringGrid* table, QBoxLayout* into) {
  table->setObjectName(QString::fromLatin1(name));
  table->setEditable(false);
  table->setPasteEnabled(false);
  (into ? into : resultArea_)->addWidget(table);
  frame_->noteResultTable();
}

// A click alone clears the results, even when no cell is changed afterwards. The cell's position
// is not used.
void ProcedureWindow::tableClicked(vp::StringGrid* table, int, int) {
  clearResults();
  askForSizes(table);
}

void ProcedureWindow::askForSizes(vp::StringGrid* table) {
  // The click is not prevented: the message only asks for the sizes first.
  for (const QString& message : sizes_->clickMessages(table)) vp::showError(this, message);
}

QVBoxLayout* ProcedureWindow::addResultPage(const char* name, const QString& title) {
  return frame_->addResultPage(name, title);
}

ResultTable* ProcedureWindow::addResultTable(const char* name, ResultTableDesign design, QBoxLayout* into) {
  // Both sizes are copied out first, because design is moved into the table two lines below and
  // must not be read after that.
  vp::NumberField* size = design.size;
  vp::NumberField* columnSize = design.columnSize;
  auto* table = new ResultTable(std::move(design), this);
  table->setObjectName(QString::fromLatin1(name));
  sizes_->follow(size, table, Extent::Rows);
  sizes_->follow(columnSize, table, Extent::Columns);
  (into ? into : resultArea_)->addWidget(table);
  results_->add(table);
  frame_->noteResultTable();
  return table;
}

vp::ScatterChart* ProcedureWindow::addChart(const char* name, vp::ScatterChart::Design design, QLabel* caption) {
  auto* chart = new vp::ScatterChart(std::move(design), this);
  chart->setObjectName(QString::fromLatin1(name));
  auto* column = new QVBoxLayout;
  if (caption) column->addWidget(caption);
  // The stretch gives the chart the spare height and leaves the caption at its own. The chart is
  // not registered with results_, so the window has to clear its points itself.
  column->addWidget(chart, 1);
  frame_->charts()->addLayout(column, 1);
  return chart;
}

// The vw:: prefix is needed: without it the name would find this method again and recurse without
// end. The same holds for typedReal.
std::int32_t ProcedureWindow::typedInt(const QString& text) { return vw::typedInt(text); }

double ProcedureWindow::typedReal(const QString& text) { return vw::typedReal(text); }

bool ProcedureWindow::typedCountValid(DataTable* table, int col, int row, const QString& text, int partColumn,
                                      const QString& negative, const QString& partAboveWhole) {
  return vw::typedCountValid(this, table, col, row, text, partColumn, negative, partAboveWhole);
}

void ProcedureWindow::conversionFailed(const vp::CellConversionError& error) { vw::conversionFailed(this, error); }

// ---- texts ------------------------------------------------------------------------------

QString ProcedureWindow::studyTitle() const {
  // A window without a title field gives blanks of the full length, so callEngine passes on a
  // title of the same width in both cases.
  if (!identity_.studyTitle) return QString(kStudyTitleLength, QLatin1Char(' '));
  // Padding comes first and cutting second, so the length is exact: a title of 5 characters gets
  // kStudyTitleLength blanks added and is then cut back to kStudyTitleLength, and an empty one
  // becomes all blanks.
  return (FMTEdit->text() + QString(kStudyTitleLength, QLatin1Char(' '))).left(kStudyTitleLength);
}

// ---- show, results (window_show.h, window_results.h) -----------------------------------

void ProcedureWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. They must not count as an opening, so shown() is skipped for them.
  if (!event->spontaneous()) show_->shown();
}

void ProcedureWindow::keyPressEvent(QKeyEvent* event) {
  // QDialog closes on Escape and presses the default button on Enter. A key that keepsOpenOn names
  // is accepted here and never reaches that handling.
  if (WindowShow::keepsOpenOn(event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ProcedureWindow::FormShow() { show_->opening(); }

void ProcedureWindow::clearResults() { results_->clear(); }

// ---- run ------------------------------------------------------------------------------

// A field or cell the engine could not take: named, nothing read, no run.
void ProcedureWindow::RunBitBtn1Click() {
  if (typedValuesValid()) runOnce();
}

void ProcedureWindow::holdsReal64(vp::NumberField* field) { markReal64(field); }

void ProcedureWindow::allowEmpty(vp::NumberField* field) { markEmptyAllowed(field); }

bool ProcedureWindow::emptyFieldsValid() { return run_->emptyFieldsValid(); }

bool ProcedureWindow::typedValuesValid() { return run_->typedValuesValid(takesReal32(), inputTables_); }

// Where takesReal32() is false the answer is true at once, and run_ does not look at the tables.
bool ProcedureWindow::smallValuesValid() { return !takesReal32() || run_->smallValuesValid(inputTables_); }

Check ProcedureWindow::refuse(QWidget* field, const QString& message) { return run_->refuse(field, message); }

Check ProcedureWindow::refuseAt(vp::StringGrid* table, int col, int row, const QString& message) {
  return run_->refuseAt(table, col, row, message);
}

Check ProcedureWindow::notValid(QWidget* field, const QString& message) { return run_->notValid(field, message); }

// Only builds the text and refuses; the caller must already have found the value negative. With
// "Sample size" as `what` the message is "Sample size cannot be negative."
Check ProcedureWindow::refuseNegative(QWidget* field, const QString& what) {
  return refuse(field, what + QStringLiteral(" cannot be negative."));
}

// Returns nothing, unlike the refuse functions, so the caller carries on after the message.
void ProcedureWindow::warning(const QString& message) { vp::showWarning(this, message); }

void ProcedureWindow::notEstimable(const std::vector<vp::NumberField*>& fields, const QString& reason) {
  results_->notEstimable(fields, reason);
}

QString ProcedureWindow::undefinedResultsReason() {
  return QStringLiteral("A result left blank cannot be computed from these values: they are too large or too small.");
}

void ProcedureWindow::notEstimable(vp::StringGrid* table, const std::vector<ResultCell>& cells, const QString& reason) {
  results_->notEstimable(table, cells, reason);
}

void ProcedureWindow::callEngine(const QString& libraryFile,
                                 const std::function<void(const QString&, const QString&)>& call,
                                 const std::function<void()>& show) {
  // The title is read from its field at this call, so the engine gets it as it stands now, already
  // padded to its fixed length.
  run_->callEngine(libraryFile, studyTitle(), Panel2, identity_.waitText, call, show);
}

// ---- input files (input_file_binding.h) ------------------------------------------------

void ProcedureWindow::loadCode(vp::OptionGroup* group, std::int32_t code, const QString& message) {
  file_->loadCode(group, code, message);
}

void ProcedureWindow::refuseLoad(const QString& message) { file_->refuseLoad(message); }

void ProcedureWindow::refuseFile() { file_->refuseFile(); }

// n has 64 bits although a size field gives 32, so a large number from a file arrives here uncut
// and can still be judged against the range.
void ProcedureWindow::loadSize(vp::NumberField* field, std::int64_t n, bool refuseOutOfRange) {
  file_->loadSize(field, n, refuseOutOfRange);
}

// Like the other functions here that return a DataLayout&, this lets a window chain its calls
// while it describes the file.
vp::DataLayout& ProcedureWindow::fileSize(vp::DataLayout& file, vp::NumberField* size, const QString& comment,
                                          bool refuseOutOfRange) {
  return file_->size(file, size, comment, refuseOutOfRange);
}

vp::DataLayout& ProcedureWindow::fileCode(vp::DataLayout& file, vp::OptionGroup* group, const QString& comment,
                                          const QString& message, std::function<void(std::int32_t)> loaded) {
  return file_->code(file, group, comment, message, std::move(loaded));
}

// The short form, for a group that needs neither a message of its own nor a function to call once
// its code is loaded.
vp::DataLayout& ProcedureWindow::fileCode(vp::DataLayout& file, vp::OptionGroup* group, const QString& comment) {
  return file_->code(file, group, comment);
}

vp::DataLayout& ProcedureWindow::fileKindLine(vp::DataLayout& file, const QString& line) {
  return file_->kindLine(file, line);
}

vp::DataLayout& ProcedureWindow::fileList(vp::DataLayout& file, vp::DropDownList* list, const QString& comment) {
  return file_->list(file, list, comment);
}

vp::DataLayout& ProcedureWindow::fileValue(vp::DataLayout& file, vp::NumberField* field, const QString& comment,
                                           std::optional<int> writtenDecimals) {
  return file_->value(file, field, comment, writtenDecimals);
}

vp::DataLayout& ProcedureWindow::fileWholeAsReal(vp::DataLayout& file, vp::NumberField* field, const QString& comment) {
  return file_->wholeAsReal(file, field, comment);
}

vp::DataLayout& ProcedureWindow::fileNamed(vp::DataLayout& file, const QWidget* field) {
  return file_->named(file, field);
}

vp::DataLayout& ProcedureWindow::fileNamed(vp::DataLayout& file, const QString& name) {
  return file_->named(file, name);
}

std::int64_t ProcedureWindow::loadedWhole(const QWidget* field, double v) { return file_->loadedWhole(field, v); }

vp::TableLayout ProcedureWindow::fileTable(DataTable* table, std::vector<vp::TableColumn> columns) {
  return file_->table(table, std::move(columns));
}

vp::TableLayout ProcedureWindow::fileTable(DataTable* table, bool rowNumberFirst) {
  return file_->table(table, rowNumberFirst);
}

// Takes a CrossTable, so tables derived from it, such as MethodBTable, can be passed as well.
vp::TableLayout ProcedureWindow::fileTable(CrossTable* table, int decimals) { return file_->table(table, decimals); }

vp::DataLayout ProcedureWindow::inputFile() { return file_->layout(); }

void ProcedureWindow::OpenBitBtn1Click() { file_->open(); }

void ProcedureWindow::SaveInputBitBtn1Click() { file_->save(); }

// ---- the other buttons ------------------------------------------------------------------

void ProcedureWindow::SaveBitBtn1Click() { vs::SaveOutput(this, reportName()); }

void ProcedureWindow::PrintBitBtn1Click() { vs::PrintOutput(this); }

void ProcedureWindow::HelpButtonClick() {
  vs::ShowHelp(this, helpTopic());
}

// Because the constructor sets WA_DeleteOnClose, an accepted close also deletes the window. A
// plain pointer kept to it, or to one of its fields, must not be used afterwards.
void ProcedureWindow::MainMenuBitBtn1Click() { close(); }

}  // namespace vw
