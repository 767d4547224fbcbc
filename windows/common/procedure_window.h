#pragma once
// The procedure window: what every window of the program does the same way.
//
// A window is a short description plus the logic that is its own. It derives from
// `EngineWindow<Binding>` (the typed call of its engine, windows/bindings/), and in its
// constructor declares its fields, options and results with the `add...` helpers. It
// then implements:
//   readInput(call)     tables (and fields not bound with `bindArgument`) into the
//                       engine's arguments
//   validateInput(call) its checks in order: `refuse(field, text)` stops the run,
//                       `notValid(field, text)` lets the warnings run and then stops,
//                       `refuseNegative(field, what)` stops on a negative value
//   warn(call, check)   warnings that do not stop the run
//   showResults(call)   the results not bound with `bindResult` (tables, results that
//                       depend on options or on the data)
// and, where it has them, `optionChosen` (labels that follow an option), `showDefaults`
// (more of the show), `resultsCleared` (result tables, charts) and the input-file layout
// (`inputFileLayout`, declared once for both reading and writing). Data and result
// tables are declared with `addTable` / `addResultTable`, a data table with the rules of
// its columns' typed values (`TableDesign::rules`); `cellValid` adds checks of a typed
// value that are the window's own. A field checked on leaving declares its rule and
// message with `addExitCheck`.
//
// The base runs every flow: the show (caption, focus, option defaults, dialog folders),
// clearing the results on every input change, option change, table click or change and
// load, "Run
// Program" (zeroed arguments, validation, warnings, report path, wait panel, the engine
// call in its error trap), "Open Data File", "Save Input Data", "Save Output ", "Print",
// "Help" and "Main Menu". Its frame (window_frame.h) lays the window out and sizes it: a
// window sets no sizes; its controls keep their natural sizes and extra room goes to its
// tables, or stays as margin. The flows live in parts of their own (each in its own
// files): the frame (window_frame.h), the size fields (size_fields.h), the exit checks
// (exit_guard.h), the typed-cell rules (typed_cells.h), the run's steps (run_flow.h), the
// input file (input_file_binding.h), the controls every window has (window_controls.h),
// the showing with its Tab order (window_show.h, tab_order.h) and the results with their
// clearing (window_results.h). docs/architecture.md, "Writing a window", walks
// through the Petersen window as the example.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "confidence_code.h"
#include "cross_table.h"
#include "data_file.h"
#include "engine_text.h"
#include "exit_guard.h"
#include "real_width.h"
#include "data_table.h"
#include "drop_down_list.h"
#include "fields.h"
#include "option_group.h"
#include "result_note.h"
#include "result_binding.h"
#include "result_checks.h"
#include "result_panel.h"
#include "run_flow.h"
#include "scatter_chart.h"
#include "size_fields.h"

class QBoxLayout;
class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace vw {

class ExitGuard;
class InputFileBinding;
class WindowFrame;
class WindowResults;
class WindowShow;

// How a row of limits and a row of a test statistic stand (ProcedureWindow::addLimitsRow,
// addTestRow).
struct LimitsRow {
  const char* to = "LabelTo";
  QBoxLayout* into = nullptr;
  std::vector<QWidget*> before{};
  std::vector<QWidget*> after{};
};
struct TestRow {
  const char* with;
  const char* degrees;
  bool degreesBelow = false;
  QBoxLayout* into = nullptr;
  // The test's probability (in a row of its own, addProbabilityRow) and why the test is
  // blank with fewer than 1 degree of freedom (empty: kNoDegreeOfFreedom), result_checks.h.
  vp::NumberField* probability = nullptr;
  QString noDegreeOfFreedom{};
};
struct TestRowLabels {
  QLabel* with;
  QLabel* degrees;
};

class ProcedureWindow : public QDialog {
  Q_OBJECT
 public:
  // Who the window is: its row of the window table (services/window_registry.h), which
  // also gives its help topic and report name.
  struct Identity {
    const char* className;  // "TFormPetersen"
    QString title;          // caption before ",  " and the version
    QString studyHint = QStringLiteral("Enter a descriptive label for the study.");
    QString studyText = QStringLiteral("Study Name");
    QString inputFile{};    // preset input file name ("Schnabel.in"); empty: no input file
    QString waitText{};     // wait panel text during the engine call; empty: no wait panel
    bool studyTitle = true;  // false: no "Label" and study title field; the title is blank
    QString helpTopic{};    // the help topic and the report name of the class's row (a
    QString reportName{};   // test's own identity takes them from there as well)

    // The row of `className`; throws std::invalid_argument for a class not in the table.
    static Identity of(const char* className);
  };

  // The study title's width, as the engines take it.
  static constexpr int kStudyTitleLength = static_cast<int>(vb::kStudyTitleLength);

  // A window names its class, `EngineWindow("TFormPetersen", parent)`, and reads the rest
  // of its identity from the window table; a class not in the table throws
  // std::invalid_argument.
  ProcedureWindow(const char* className, QWidget* parent);
  // A window made for a test states an identity of its own; its class must be in the
  // table all the same (std::invalid_argument).
  ProcedureWindow(Identity identity, QWidget* parent);
  ~ProcedureWindow() override;

  // Controls every window has (the input-file buttons only where it has an input file).
  QLabel* Label1 = nullptr;
  vp::TextField* FMTEdit = nullptr;
  QPushButton* OpenBitBtn1 = nullptr;
  QPushButton* SaveInputBitBtn1 = nullptr;
  QPushButton* RunBitBtn1 = nullptr;
  QPushButton* SaveBitBtn1 = nullptr;
  QPushButton* PrintBitBtn1 = nullptr;
  QPushButton* MainMenuBitBtn1 = nullptr;
  QPushButton* HelpButton = nullptr;
  vp::ResultPanel* Panel2 = nullptr;
  // The note line under "Program Output": why a result is not estimable (notEstimable).
  ResultNote* ResultNoteLabel = nullptr;
  // What the results mean for their checks: tests, limits, probabilities (result_checks.h).
  const ResultChecks& resultChecks() const { return *checks_; }

  // Handlers, public so that tests run them as the buttons do.
  void FormShow();
  void RunBitBtn1Click();
  void OpenBitBtn1Click();
  void SaveInputBitBtn1Click();
  // "Save Output ": the report under the window's report name. A window without an engine
  // (the random numbers) writes a file of its own instead.
  virtual void SaveBitBtn1Click();
  void PrintBitBtn1Click();
  void HelpButtonClick();
  void MainMenuBitBtn1Click();
  // Every result field := 0, then the window's own `resultsCleared`.
  void clearResults();

  const Identity& identity() const { return identity_; }
  // The window's size fields with their ranges, in the order declared.
  std::vector<SizeFields::Declared> sizeFields() const { return sizes_->declared(); }
  // The tab set of the result pages (addResultPage), or nullptr when there is none.
  QTabWidget* resultPages() const;
  // The widget every control lies in, inside the scroll area that fills the window
  // (window_frame.h).
  QWidget* frameContent() const;
  // The opening size: every control, every column and up to eight rows of each table
  // whole, within the screen. The smallest: the controls at their natural sizes, within
  // the screen and a laptop's; below it the window scrolls.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void setVisible(bool visible) override;
  QString helpTopic() const { return identity_.helpTopic; }
  QString reportName() const { return identity_.reportName; }
  // The study title of a run: the text of FMTEdit padded with blanks or cut to 72.
  QString studyTitle() const;
  // The library file name named by the engine error box.
  virtual QString libraryFile() const = 0;
  // The label of limits at a confidence code: "90% Confidence Limits", "95% ..." or
  // "99% ..." (a code outside 1..3 reads as 95 %), followed by `more` where a window's
  // label goes on (" for the Mean").
  static QString confidenceLimitsLabel(std::int32_t code, const QString& more = QString()) {
    return vw::confidenceLimitsLabel(code, more);
  }
  // "Unknown error occurred in file " + file + ". \r\rRe-installing Verdalis may fix this problem."
  static QString engineErrorText(const QString& libraryFile) { return RunFlow::engineErrorText(libraryFile); }
  // The whole input file of the window: the study title (FMTEdit), then the window's
  // `inputFileLayout`. "Open Data File" reads and "Save Input Data" writes through it.
  vp::DataLayout inputFile();

 protected:
  // ---- declaring the window (constructor) ----
  // An input field in the input area, its label before it. Its changes clear the results.
  vp::NumberField* addInput(const char* name, const QString& label, vp::NumberField::Kind kind, int decimals = 0);
  // An input field that the window places itself (a grid of fields under column
  // headings, added to `inputLayout()`). Its changes clear the results.
  vp::NumberField* inputField(const char* name, vp::NumberField::Kind kind, int decimals = 0);
  // A result field (read only, shows 0 until a run); place it with addResultRow.
  vp::NumberField* resultField(const char* name, int decimals);
  // A row of the result area: a caption widget, then the widgets in order. `into` places
  // it in a layout of the window's own inside the result area (results side by side in
  // columns, each a QVBoxLayout the window added to `resultArea()`); none: the result area.
  void addResultRow(QWidget* caption, const std::vector<QWidget*>& widgets, QBoxLayout* into = nullptr);
  // A row of limits: `caption`, the lower limit, the word "to" (a label named `to`), the
  // upper limit; `before` stands between the caption and the lower limit (an equation
  // reference), `after` after the upper limit. Placed as addResultRow places a row.
  // Returns the "to" label, for a window that shows or hides it with the limits:
  //     addLimitsRow(LabelCL, XLLNum, XULNum);
  //     addLimitsRow(CL2Label, XL4Num, XU4Num, {.to = "LabelTo2", .into = page});
  QLabel* addLimitsRow(QWidget* caption, vp::NumberField* lower, vp::NumberField* upper, const LimitsRow& row = {});
  // A test statistic with its degrees of freedom: `caption`, the widgets of `statistic` (an
  // equation reference, the field), then "with" (a label named `with`), the degrees of
  // freedom and "Degrees of Freedom" (a label named `degrees`); with `degreesBelow` the
  // degrees of freedom stand on a row of their own under the statistic, "with" as its
  // caption. Returns the two labels, for a window that shows or hides them with the test:
  //     addTestRow(label("LabelCHI2", "Chi-squared to test var/mean = 1.0"), {CHI2Num}, NDFNum,
  //                {.with = "LabelWith", .degrees = "LabelDF"});
  TestRowLabels addTestRow(QWidget* caption, const std::vector<QWidget*>& statistic, vp::NumberField* degrees,
                           const TestRow& row);
  // "Probability of getting this Chi-squared" (a label named `name`) and its field, which
  // shows the probability to its decimals only (an approximation's: setKnownToDecimals).
  // Returns the label.
  QLabel* addProbabilityRow(const char* name, vp::NumberField* probability, QBoxLayout* into = nullptr);
  // A test in rows of the window's own (result_checks.h): with fewer than 1 degree of
  // freedom its fields show blank and the note line gives `test.reason`. `addTestRow`
  // declares its own. A probability shown otherwise than by `addProbabilityRow`:
  //     declareTest({.statistics = {CHINum}, .degrees = IINum, .probability = PCAMPNum, .reason = kPooled});
  void declareTest(TestFields test);
  void declareProbability(vp::NumberField* probability);
  // A label, navy for equation references.
  QLabel* label(const char* name, const QString& text, bool navy = false);
  // An option group in the option column. Codes per item (empty: 1, 2, 3 ...).
  vp::OptionGroup* addOptions(const char* name, const QString& caption, const QStringList& items,
                              const QVector<std::int32_t>& codes, int defaultItem);
  // A drop-down list in the input area, its label before it; codes per item (empty: 1, 2,
  // 3 ...). A choice of the user runs `listChosen`, then clears the results.
  vp::DropDownList* addList(const char* name, const QString& label, const QStringList& items,
                            const QVector<std::int32_t>& codes, int defaultItem);
  // A confidence group "90 %", "95 %", "99 %" with codes 1, 2, 3, default 95 %, under
  // `caption` (some windows pad it: " Confidence Limits ").
  vp::OptionGroup* addConfidenceOptions(const char* name = "RadioGroup2",
                                        const QString& caption = QStringLiteral("Confidence Limits"));
  // A whole-number size field (the number of samples, classes ...) with its range: on
  // leaving it the tables that follow it (data and result tables, by their `size` or
  // `columnSize`) get its rows or columns, or their maximum and `rangeMessage` when it is
  // out of range (the message only when `warnOnExit`; a size from a file out of range
  // always shows it and ends the load); a click into one of those data tables while it
  // is out of range shows `clickMessage`. An empty message is never shown: with no
  // `rangeMessage` a size from a file out of range sizes the tables as leaving the field
  // does and the load goes on (the run refuses it). After the tables, `sizeApplied` tells
  // the window, for whatever else follows the size.
  vp::NumberField* addSizeField(const char* name, const QString& label, int lo, int hi, const QString& rangeMessage,
                                const QString& clickMessage, bool warnOnExit = true);
  // A data table in the input area (headers, maximum, size field, column kinds). A click
  // into it clears the results and, while its size field is out of range, shows that
  // field's `clickMessage`; typed and pasted changes clear the results; a typed value
  // goes through the column's number check and the window's `cellValid`.
  DataTable* addTable(const char* name, TableDesign design);
  // An input table of a kind of its own that the window made (a vw::MethodBTable, say),
  // placed and wired as a data table: a click into it goes to `tableClicked` (which clears
  // the results and, while `size` is out of range, shows that field's `clickMessage`);
  // typed and pasted changes clear the results. It checks its typed values itself.
  void addInputTable(const char* name, vp::StringGrid* table, vp::NumberField* size = nullptr);
  // The same for a table that asks for several sizes first (the number of samples and the
  // number of species): a click while any of them is out of range shows its click message,
  // each text once.
  void addInputTable(const char* name, vp::StringGrid* table, const std::vector<vp::NumberField*>& sizes);
  // A result table of a kind of its own that the window made (a vw::CrossTable of results),
  // placed in the result area (or `into`) as result tables are, never typed or pasted into.
  // The window writes it in `showResults` and clears it in `resultsCleared`.
  void addOutputTable(const char* name, vp::StringGrid* table, QBoxLayout* into = nullptr);
  // Which count of a table a size field sets (followSize).
  using Extent = SizeFields::Extent;
  // `table` (a data, result or input table of any kind) follows the size field `size`:
  // its row or column count becomes N + offset while N lies in the field's range and the
  // field's maximum + offset otherwise (the texts of hidden cells are kept), now, on
  // leaving the field and when a file sets the size. One table may follow two fields (its
  // columns one, its rows the other); one field may set several tables:
  //     followSize(XLIMNum, AdvStringGridOut, Extent::Columns, 2);   // M + 2 columns
  //     followSize(XLIMNum, AdvStringGridOut, Extent::Rows, 2);      // and M + 2 rows
  void followSize(vp::NumberField* size, vp::StringGrid* table, Extent extent, int offset);
  // A result table in the result area (or in `into`, as for addResultRow): written with
  // formatted values, never typed into. With a size field in its design it follows the
  // field as the data tables do.
  ResultTable* addResultTable(const char* name, ResultTableDesign design, QBoxLayout* into = nullptr);
  // A chart of results under the result area, under its caption when one is given;
  // charts declared one after another stand side by side, and they share the window's
  // extra room with the tables. The window fills it in `showResults` and empties it in
  // `resultsCleared` (or where its options say).
  vp::ScatterChart* addChart(const char* name, vp::ScatterChart::Design design, QLabel* caption = nullptr);
  // Results on pages: a window with more results than one screen holds puts groups of
  // them on pages of one tab set (`ResultPages`) in the result area. Returns the page's
  // column, to pass to addResultRow / addResultTable; a page of rows only ends with
  // `addStretch()` so its rows stay at the top.
  QVBoxLayout* addResultPage(const char* name, const QString& title);
  // The size field's value when it lies in its range.
  std::optional<std::int32_t> sizeInRange(vp::NumberField* size) const;
  // Puts `widgets` after `field` in its input row, in order: a unit label, or a second
  // field shown in the first one's place while that one is hidden.
  void placeBeside(QWidget* field, const std::vector<QWidget*>& widgets);
  // A check of `field` when the focus leaves it for another control of this window (not
  // for "Main Menu": closing always closes; a message box or another program taking the
  // focus is no leaving; exit_guard.h). When `rule` fails, `message` is shown and the
  // refusal goes on as `then` says: by default the focus goes back to the field, and a
  // click that left it does nothing more. Nothing else is stopped: leaving the field
  // again with the same text is not checked again, so every control acts on its next
  // click (the run checks the value anew). While one check's box is open no other
  // control is checked:
  //     addExitCheck(TAILXNum, vw::ValueRule::range(0.1, 100), kTailRange);
  //     addExitCheck(YNNum, vw::ValueRule::whole(), kNotInteger, vw::OnRefusal::Zero);
  void addExitCheck(vp::TextField* field, ValueRule rule, const QString& message,
                    OnRefusal then = OnRefusal::FocusBack);
  QFormLayout* inputLayout() const { return inputLayout_; }
  QVBoxLayout* optionLayout() const { return optionLayout_; }
  QVBoxLayout* resultArea() const { return resultArea_; }

  // ---- what a window adds of its own ----
  virtual void showDefaults() {}
  // After an option was chosen (by the user or from a file): labels and controls that
  // follow it. The results are cleared afterwards by `clearAfterOption`.
  virtual void optionChosen(vp::OptionGroup* group) {}
  // Which results an option change clears: all of them unless a window says otherwise.
  virtual void clearAfterOption(vp::OptionGroup* group) { clearResults(); }
  virtual void resultsCleared() {}
  // After an item of a drop-down list was chosen (by the user or from a file): labels that
  // follow it. The results are cleared afterwards.
  virtual void listChosen(vp::DropDownList* list) {}
  // The focus is leaving a data or input table for another control of this window (not
  // for "Main Menu": closing always closes): false keeps the focus in the table. The window
  // shows its own message before refusing.
  virtual bool tableExitValid(vp::StringGrid* table) { return true; }
  // A typed value was stored in a data or input table, or a block was pasted into it
  // (after the results were cleared). Loads do not call it: a window that needs the same
  // after a load does it in `loadFinished`.
  virtual void tableChanged(vp::StringGrid* table) {}
  // Checks a value typed into a data table's cell (col, row) before it is stored, beyond
  // the rules declared with the table (which have passed): each failed check shows its
  // error box; false refuses the value (the cell keeps its text and stays current). A
  // value that is not a number of the column's kind has been refused before this is
  // asked; a blank one has not, and `typedInt` / `typedReal` of it show the conversion
  // error box and refuse it. Only a check that is the window's own belongs here.
  virtual bool cellValid(DataTable* table, int col, int row, const QString& text) { return true; }
  // A click into a data table's cell (the click itself is never prevented). By default
  // it clears the results and, while the table's size field is out of range, shows that
  // field's `clickMessage`; a window whose table click does something else says so here.
  virtual void tableClicked(vp::StringGrid* table, int col, int row);
  // The click messages of the sizes that `table` asks for first and that are out of range,
  // each text once (what a click shows after clearing the results).
  void askForSizes(vp::StringGrid* table);
  // The input file after the title line, in file order (platform/data_file.h): one
  // description serves "Open Data File" and "Save Input Data". The `file...` helpers
  // below bind items to the window's controls; other items bind with their own getter
  // and setter. Asked afresh for every load and save.
  virtual void inputFileLayout(vp::DataLayout& file) {}
  // Before a load reads values (for example "0" into a data column).
  virtual void prepareLoad() {}
  // A size field was left or read from a file, and its tables have followed it: `n` is
  // its value when it lies in its range. Before the range message, if any. A window
  // whose size lays out more than rows or columns (or lays them out otherwise) does it
  // here.
  virtual void sizeApplied(vp::NumberField* size, std::optional<std::int32_t> n) {}
  // After a load has read what it could (the whole file, or up to a fault or a refused
  // value), before the results are cleared: what a load does last, such as fitting the
  // columns to the texts read. Not after a cancelled dialog or a file that cannot be opened.
  virtual void loadFinished() {}

  // ---- the run ----
  // Runs one "Run Program" (EngineWindow implements it).
  virtual void runOnce() = 0;
  // An error box, focus to `field`; the run stops.
  Check refuse(QWidget* field, const QString& message);
  // An error box, focus to the cell (col, row) of `table`; the run stops. For a check of
  // a table's values: the cell named, or where the values are missing.
  Check refuseAt(vp::StringGrid* table, int col, int row, const QString& message);
  // An error box, focus to `field`; warnings still run, then the run stops.
  Check notValid(QWidget* field, const QString& message);
  // A count or measure that cannot be negative: the error box "<what> cannot be
  // negative.", focus to `field`; the run stops. One wording for every window:
  //     if (call.R < 0) return refuseNegative(RNum, "The number of marked recaptures (R)");
  Check refuseNegative(QWidget* field, const QString& what);
  // A warning box; the run goes on.
  void warning(const QString& message);
  // Results that cannot be estimated from data the checks accepted (in `showResults`):
  // the fields show blank and `reason` stands in the note line under "Program Output"
  // until the results are cleared. Never NaN, Inf or a negative variance as a result.
  void notEstimable(const std::vector<vp::NumberField*>& fields, const QString& reason);
  // The same for cells of a result table: they show blank, `reason` in the note line.
  void notEstimable(vp::StringGrid* table, const std::vector<ResultCell>& cells, const QString& reason);
  // The note for bound results left blank when the window names no cause of its own.
  static QString undefinedResultsReason();
  // The results' own checks after a run's results are shown (result_checks.h).
  ResultChecks& checks() { return *checks_; }
  // The report path, the wait panel and the engine call in its error trap: `call`
  // calls the engine, `show` puts its results into the window. A failure of either, or
  // an engine run that ended without results, shows the engine error box.
  void callEngine(const QString& libraryFile, const std::function<void(const QString& report, const QString& title)>& call,
                  const std::function<void()>& show);

  // Strict reads of a typed cell text (in `cellValid`, typed_cells.h): throw
  // vp::CellConversionError, which the base shows in the conversion error box, refusing
  // the value.
  static std::int32_t typedInt(const QString& text);
  static double typedReal(const QString& text);
  // A count typed into a table of two counts a row, the second part of the first (deaths
  // among those at risk): a whole number of 0 or more (else `negative`), and one typed into
  // `partColumn` no more than the row's count in `partColumn` - 1 (else `partAboveWhole`).
  // Each failure shows its error box and returns false.
  bool typedCountValid(DataTable* table, int col, int row, const QString& text, int partColumn,
                       const QString& negative, const QString& partAboveWhole);
  // A cell that a run could not read: the conversion error box; the run ends.
  void conversionFailed(const vp::CellConversionError& error);

  // ---- the input file ----
  // A size field: written as its whole value, read through `loadSize` (with
  // `refuseOutOfRange` as there). The file must hold it (one that ends before it is no
  // file of the layout), and a value with a fraction names the field. A size a window
  // reads itself is a `file.integer(...).required()` with `fileNamed`.
  vp::DataLayout& fileSize(vp::DataLayout& file, vp::NumberField* size, const QString& comment,
                           bool refuseOutOfRange = true);
  // An option group: written as its code, read through `loadCode` with `message`; then
  // `loaded`, when given, does what a load does beyond a click (resetting a table, say).
  vp::DataLayout& fileCode(vp::DataLayout& file, vp::OptionGroup* group, const QString& comment,
                           const QString& message, std::function<void(std::int32_t code)> loaded = {});
  // An option group whose file has no message of its own for a code with no item: such a
  // code makes the file one of another layout, and the bad-file message ("Incorrect data
  // input format! ...") ends the load; what was read before stays.
  vp::DataLayout& fileCode(vp::DataLayout& file, vp::OptionGroup* group, const QString& comment);
  // A drop-down list: written as its code; read as a code chosen in the list, a code that no
  // item has choosing the nearest item (the first below the smallest code, the last above
  // the largest).
  vp::DataLayout& fileList(vp::DataLayout& file, vp::DropDownList* list, const QString& comment);
  // An input field: a whole-number field as an integer, a decimal field as a real with
  // the field's decimals; read into the field with its decimals where they give the value
  // back, else as read (2.664 in a field of 2 decimals stays 2.664). `writtenDecimals`, where
  // given, are the decimals the file keeps in place of the field's.
  // A whole number with a fraction names the field.
  vp::DataLayout& fileValue(vp::DataLayout& file, vp::NumberField* field, const QString& comment,
                            std::optional<int> writtenDecimals = std::nullopt);
  // A whole-number field written as its whole value and read as a real (a file may hold
  // "12.0"); a value with a fraction ("12.5") ends the load with a message naming the field.
  vp::DataLayout& fileWholeAsReal(vp::DataLayout& file, vp::NumberField* field, const QString& comment);
  // The whole number declared last, an item of the window's own (a size it reads itself,
  // say): the file holding it with a fraction ends the load with a message naming `field`
  // by its caption ("Number of Samples holds 5.5, which is not a whole number."). The
  // helpers above name their fields by themselves.
  vp::DataLayout& fileNamed(vp::DataLayout& file, const QWidget* field);
  // The same with the name a reader sees where no field has a caption (a cell of a table).
  vp::DataLayout& fileNamed(vp::DataLayout& file, const QString& name);
  // A whole number that a file holds as a real, for `field`: one with a fraction ends the
  // load with the message above; else the value, held to 64 bits.
  std::int64_t loadedWhole(const QWidget* field, double v);
  // A line that names the kind of the file (its method or data type) by the code it begins
  // with, "2\t... Type of data 2=Euclidean distance": written as it stands, read as that
  // code, and any other code makes the file one of another window: the bad-file message
  // ends the load and nothing is loaded.
  vp::DataLayout& fileKindLine(vp::DataLayout& file, const QString& line);
  // Rows 1..dataRows() of a data table (never beyond its maximum) with these columns;
  // add row comments or other settings before passing it to `file.table(...)`. A value
  // with a fraction read into a whole-number column ends the load, naming its row.
  vp::TableLayout fileTable(DataTable* table, std::vector<vp::TableColumn> columns);
  // The same with the table's own columns 1..C by their kinds (integer, or real in the
  // general form), after the row number when `rowNumberFirst`; text columns need the
  // form above.
  vp::TableLayout fileTable(DataTable* table, bool rowNumberFirst);
  // Rows 1..dataRows() of a cross table, each with its values 1..dataCols() (both asked
  // when the table is reached, so after the sizes read before it), read as reals into
  // cells in the general form (`decimals` < 0) or fixed with `decimals`; never a row
  // beyond its maximum.
  vp::TableLayout fileTable(CrossTable* table, int decimals);
  // A loaded size: the field shows it and its tables get its rows; a size out of range
  // shows the field's range message and ends the load (no row beyond the maximum is read).
  // With `refuseOutOfRange` false a size out of range gives its tables their maximum, as
  // leaving the field does, without a message, and the load goes on: the run refuses it.
  void loadSize(vp::NumberField* size, std::int64_t n, bool refuseOutOfRange = true);
  // A loaded option code: selects its item as the user would; a code with no item shows
  // `message` and ends the load.
  void loadCode(vp::OptionGroup* group, std::int32_t code, const QString& message);
  // Ends a load at a value the window refuses (a size of a field of its own, say): the
  // error box with `message`; nothing after the value is read, and the window is put
  // back as it was before the load.
  [[noreturn]] void refuseLoad(const QString& message);
  // Ends a load at a value that makes the file one of another layout (a step of 0 that
  // nothing can be divided by, say): the bad-file message ("Incorrect data input
  // format! ..."); the window is put back as it was before the load.
  [[noreturn]] void refuseFile();

  // Whether the window's engine takes its reals as 32-bit values (EngineWindow says so
  // from the engine's binding): fields and cells beyond that range are refused at the run.
  virtual bool takesReal32() const { return false; }
  // A field whose value goes to a 64-bit real argument of an engine that takes others as
  // 32-bit values (the log-series window's number of individuals): the run does not hold
  // it to the 32-bit range.
  static void holdsReal64(vp::NumberField* field);
  // A field that the window reads empty as a value of its own, which it documents (an
  // optional value): the run does not ask for a number there (emptyFieldsValid).
  static void allowEmpty(vp::NumberField* field);
  // The run's check of what is typed, before the window reads its input (the base does it
  // before `runOnce`): the text of every number field and the values of the input tables
  // (typed_values.h). A refusal shows its box and moves the focus; false ends the run.
  bool typedValuesValid();
  // After the window's checks passed: a number field left empty (not one of
  // `allowEmpty`) is named, and the run ends (typed_values.h). A window with a `runOnce` of
  // its own asks it between its checks and its work.
  bool emptyFieldsValid();
  // After the window's checks passed, where the engine takes 32-bit reals: a value other
  // than 0 that it would get as 0 or rounded (typed_values.h) is named, and the run ends.
  bool smallValuesValid();

 private:
  friend class InputFileBinding;
  SizeFields& sizes() { return *sizes_; }
  void buildFrame();
  void connectInput(vp::TextField* field);

  Identity identity_;
  // The parts, each in its own files: the exit checks (exit_guard.h), the size fields
  // (size_fields.h), the run's steps (run_flow.h), the input file (input_file_binding.h),
  // the showing (window_show.h), the results and their clearing (window_results.h); the
  // frame (window_frame.h) is a child of the window.
  std::unique_ptr<ExitGuard> exits_;
  std::unique_ptr<SizeFields> sizes_;
  std::unique_ptr<RunFlow> run_;
  std::unique_ptr<InputFileBinding> file_;
  std::unique_ptr<WindowShow> show_;
  std::unique_ptr<WindowResults> results_;
  std::unique_ptr<ResultChecks> checks_;
  std::vector<vp::StringGrid*> inputTables_;
  WindowFrame* frame_ = nullptr;
  QFormLayout* inputLayout_ = nullptr;
  QVBoxLayout* optionLayout_ = nullptr;
  QVBoxLayout* resultArea_ = nullptr;
  QHBoxLayout* buttonRow_ = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  // Escape does not close the window: a stray key press would throw away everything
  // typed. The window closes by "Main Menu" or its close box.
  void keyPressEvent(QKeyEvent* event) override;
};

// The run of a window whose engine binding is `Engine` (vb::MRTWO, ...): zeroed
// arguments, the bound arguments and then the window's own read, checks, warnings, the
// call in its trap, the bound results and then the window's own.
template <class Engine>
class EngineWindow : public ProcedureWindow {
 public:
  using ProcedureWindow::ProcedureWindow;
  QString libraryFile() const override { return QString::fromLatin1(Engine::kLibraryFile); }
  bool takesReal32() const override { return vb::takesReal32<Engine>(); }

 protected:
  // ---- arguments and results declared (constructor; result_binding.h) ----
  // The field's value (an option's or a list's code) into the argument at every run.
  template <class Source, class M, class Owner>
  void bindArgument(const Source* source, M Owner::*member) { binding_.argument(source, member); }
  // The engine's output into the result field after every run; the options of `by` clear
  // it (and only the results bound with them) when chosen.
  template <class M, class Owner>
  void bindResult(vp::NumberField* field, M Owner::*member, const ClearedBy& by = {}) {
    binding_.result(field, member, by);
  }
  // The same under a condition on the call: the argument read, the result or the column
  // shown, only when it holds (an argument not read stays 0; a result not shown keeps
  // what it showed):
  //     bindArgument(SUMNum, &vb::SPACETST::sum, when([this](const auto&) { return Code == 2; }));
  //     bindResult(STNum, &vb::JACKSPP::ST, when([](const vb::JACKSPP& c) { return c.XNUS != 0.0f; }));
  using When = vw::When<Engine>;
  template <class Source, class M, class Owner>
  void bindArgument(const Source* source, M Owner::*member, When when) {
    binding_.argument(source, member, std::move(when));
  }
  template <class M, class Owner>
  void bindResult(vp::NumberField* field, M Owner::*member, When when, const ClearedBy& by = {}) {
    binding_.result(field, member, by, std::move(when));
  }
  // A result computed from the call, shown as an output of the function's type is:
  //     bindResult(MeanObsNum, [](const vb::LTSHAPE& c) { return c.NALL / static_cast<double>(c.TRANSL); });
  template <class F>
    requires(std::is_invocable_v<const F&, const Engine&> && !std::is_member_pointer_v<F>)
  void bindResult(vp::NumberField* field, F compute, const ClearedBy& by = {}) {
    binding_.computed(field, std::move(compute), by);
  }
  template <class F>
    requires(std::is_invocable_v<const F&, const Engine&> && !std::is_member_pointer_v<F>)
  void bindResult(vp::NumberField* field, F compute, When when, const ClearedBy& by = {}) {
    binding_.computed(field, std::move(compute), by, std::move(when));
  }
  static When when(std::function<bool(const Engine&)> test) { return {std::move(test)}; }
  // An option's item chosen (by its code).
  static When whenChosen(const vp::OptionGroup* group, std::int32_t code) {
    return {[group, code](const Engine&) { return group->code() == code; }};
  }
  // An engine output array into column `col` of a result table after every run: rows
  // `first`.. take the elements from the first (or from element k: `.fromElement(k)`), as
  // many as `rows` says and the array holds.
  //     bindColumn(AdvStringGrid1, 1, &vb::KEXPECT::FN, rowsFrom(&vb::KEXPECT::NCL));
  //     bindColumn(AdvStringGrid2, 2, &vb::TRAPEQ::EX, rows(kTimes));
  //     bindColumn(AdvStringGrid3, 1, &vb::MROPEN::ALPHA, rows(kMax - 1, 2).fromElement(1));
  using Rows = ColumnRows<Engine>;
  template <class A, class Owner>
  void bindColumn(ResultTable* table, int col, A Owner::*array, Rows rows, When when = {}) {
    binding_.column(table, col, array, std::move(rows), std::move(when));
  }
  // A fixed number of rows; as many as a count the engine returned (or took); as many as
  // the window's own count for the call says.
  static Rows rows(int n, int first = 1) {
    return {[n](const Engine&) { return n; }, first};
  }
  template <class Owner>
  static Rows rowsFrom(std::int32_t Owner::*count, int first = 1) {
    return {[count](const Engine& call) { return static_cast<int>(call.*count); }, first};
  }
  static Rows rowsFrom(std::function<int(const Engine&)> count, int first = 1) { return {std::move(count), first}; }
  // A square engine output matrix (vb::ColumnMajor) into a result table after every run:
  // element (i, j) in row i, column j, for i and j up to the count the call holds.
  //     bindMatrix(AdvStringGridPianka, &vb::RESUSE::OP, &vb::RESUSE::NS);
  template <class Matrix, class Owner, class CountOwner>
  void bindMatrix(ResultTable* table, Matrix Owner::*matrix, std::int32_t CountOwner::*count, When when = {}) {
    binding_.matrix(table, matrix, [count](const Engine& call) { return static_cast<int>(call.*count); },
                    std::move(when));
  }
  // Results the data may leave undefined: a bound result that is not a finite number
  // shows blank, and the note line gives `reason` (by default, that the data leave it
  // undefined):
  //     explainUndefined([this](const vb::FREQAVG& c) { return undefinedReason(c); });
  void explainUndefined(std::function<QString(const Engine&)> reason = {}) {
    binding_.blankUndefined();
    undefinedReason_ = std::move(reason);
  }
  // A lower confidence limit that cannot lie below what is known (result_checks.h): one
  // the formula puts below `bound(call)` is shown at it, with the note that it was raised,
  // `what` saying what the bound is; the report keeps the formula's value.
  //     lowerLimitAtLeast(XLLNum, removed, QStringLiteral("the number of animals already removed"));
  //     lowerLimitAtLeast(XCLNum, 0.0, QStringLiteral("as a density cannot be negative"));
  // A limit the run shows only under a condition is checked only under it (`when`, as its
  // binding: a field the run left as it was is not raised).
  // An engine that raises the limit in its report as well says so (`InReport::RaisedToo`).
  void lowerLimitAtLeast(vp::NumberField* limit, std::function<double(const Engine&)> bound, QString what,
                         When when = {}, InReport report = InReport::FormulasValue) {
    checks().addLowerBound(
        limit,
        [this, bound = std::move(bound), when = std::move(when)] {
          return shown_ && when(*shown_) ? bound(*shown_) : -HUGE_VAL;
        },
        std::move(what), report);
  }
  void lowerLimitAtLeast(vp::NumberField* limit, double bound, QString what, When when = {},
                         InReport report = InReport::FormulasValue) {
    lowerLimitAtLeast(limit, [bound](const Engine&) { return bound; }, std::move(what), std::move(when), report);
  }
  static ClearedBy clearedBy(const vp::OptionGroup* group) { return vw::clearedBy(group); }
  static ClearedBy clearedBy(std::initializer_list<const vp::OptionGroup*> groups) { return vw::clearedBy(groups); }
  // Results the window shows itself that `group` clears, as `clearedBy` does for bound ones.
  void optionClears(const vp::OptionGroup* group, std::initializer_list<vp::NumberField*> fields) {
    binding_.clearedBy(group, fields);
  }
  // An option clears the results named with it, or all of them.
  void clearAfterOption(vp::OptionGroup* group) override {
    if (!binding_.clearOnly(group)) clearResults();
  }

  // Fields and tables into the arguments, cells with the strict `cellInt` / `cellReal`:
  // a cell that is not a number ends the run with the conversion error box before any
  // check. False ends the run as well (the window has said why). After the bound arguments.
  virtual bool readInput(Engine& call) { return true; }
  virtual Check validateInput(const Engine& call) = 0;
  virtual void warn(const Engine& call, Check check) {}
  // The results the window shows itself, after the bound ones.
  virtual void showResults(const Engine& call) {}

 private:
  void runOnce() final {
    // On the heap: the arguments of some engines run to a megabyte (a 500 by 500 table).
    // What is typed has been checked before (RunBitBtn1Click).
    const auto arguments = std::make_unique<Engine>();
    Engine& call = *arguments;
    try {
      binding_.readArguments(call);
      if (!readInput(call)) return;
    } catch (const vp::CellConversionError& e) {
      conversionFailed(e);
      return;
    }
    const Check check = validateInput(call);
    if (check == Check::Stop) return;
    if (check == Check::Valid && (!emptyFieldsValid() || !smallValuesValid())) return;
    warn(call, check);
    if (check != Check::Valid) return;
    callEngine(
        libraryFile(),
        [&](const QString& report, const QString& title) {
          // The report is 8-bit text, one byte a character (the shell prints it as
          // Latin-1): the title goes the same way, so its 72 characters are the 72 the
          // engine prints. A character beyond Latin-1 becomes "?".
          call.call(report.toLocal8Bit().toStdString(), title.toLatin1().toStdString());
        },
        [&] {
          if (binding_.showResults(call))
            ResultNoteLabel->add(undefinedReason_ ? undefinedReason_(call) : undefinedResultsReason());
          showResults(call);
          shown_ = &call;
          const std::unique_ptr<const Engine*, void (*)(const Engine**)> unset(&shown_,
                                                                               [](const Engine** p) { *p = nullptr; });
          checks().check();
        });
  }

  EngineBinding<Engine> binding_;
  // The call whose results are being checked (lowerLimitAtLeast's bounds read it).
  const Engine* shown_ = nullptr;
  std::function<QString(const Engine&)> undefinedReason_;
};

}  // namespace vw
