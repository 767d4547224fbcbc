#pragma once
// Quadrat counts given either raw or as a frequency distribution: the input half that the
// windows of counts in quadrats with a choice of data input share (the indices of
// dispersion and the negative binomial windows).
//
//   * Two data tables in one place, of which the data-input code shows one: the raw
//     counts ("Quadrat Number", "Number of Individuals in Quadrat"), a list that opens
//     with the end-of-list blank " " in every cell, and the frequencies ("Number of
//     Individuals in Quadrat", "Frequency") of the classes 0, 1, 2 ..., every cell "0".
//   * The option group " Data Input ": "Raw Data" = 1, "Frequency Distribution" = 2 (the
//     default), and the code it holds (`IDATA`).
//   * Their lines of the input file: the code (reading it resets the table of that code
//     first, so nothing of an earlier list stays below the rows read), and then, to the end
//     of the file, the rows of the table of the code, one a line: the quadrat number (or
//     number of individuals), not read back, and the count (or frequency) without decimals.
//
// A window derives from CountsOrFrequenciesWindow<Engine> and declares what differs:
//     TFormIndex(...) : CountsOrFrequenciesWindow("TFormIndex", {.rows = kRows, .kind = vw::Column::Integer,
//                                                             .rules = {...}, .emptiedCellCounts = true}, parent)
// its own options and results follow the shared inputs. Its file layout places the
// shared lines with `fileDataCode` and `fileCounts`, its run reads the table of the code.
#include <QFormLayout>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "procedure_window.h"

namespace vw {

// What the windows' tables differ in.
struct CountsOrFrequenciesDesign {
  int rows = 0;                     // both tables' maximum (the engine's extent)
  Column kind = Column::Real;       // the column of counts and of frequencies
  std::vector<ColumnRule> rules = {};  // the typed values of both tables
  bool blockSelection = false;      // both tables start in block selection
  bool classesTyped = false;        // the frequency table's column 0 (the classes 0, 1, 2 ...) is
                                    // typed into like the others, instead of fixed labels
  bool emptiedCellCounts = false;   // a raw cell emptied by the user is a count (0 in a run); else,
                                    // like the end-of-list blank, no count
};

template <class Engine>
class CountsOrFrequenciesWindow : public EngineWindow<Engine> {
 public:
  // A raw cell holding this single blank ends the list of counts; every raw cell holds it
  // when the window opens.
  static inline const QString kEndOfList = QStringLiteral(" ");

  // Inputs: the two tables share one place; the data-input code shows one of them.
  DataTable* AdvStringGrid1;         // raw data: the count of each quadrat
  DataTable* AdvStringGrid2;         // frequency distribution: quadrats holding 0, 1, 2, ...
  vp::OptionGroup* RadioGroupIDATA;  // Data Input: "Raw Data" = 1, "Frequency Distribution" = 2

  // Window state: the data-input code.
  std::int32_t IDATA = 2;

 protected:
  CountsOrFrequenciesWindow(const char* className, const CountsOrFrequenciesDesign& design, QWidget* parent)
      : CountsOrFrequenciesWindow(ProcedureWindow::Identity::of(className), design, parent) {}
  // A window made for a test states an identity of its own.
  CountsOrFrequenciesWindow(ProcedureWindow::Identity identity, const CountsOrFrequenciesDesign& design,
                            QWidget* parent)
      : EngineWindow<Engine>(std::move(identity), parent), design_(design) {
    TableDesign raw{.headers = {QStringLiteral("Quadrat Number"), QStringLiteral("Number of Individuals in Quadrat")},
                    .maxRows = design.rows,
                    .columns = {design.kind}};
    raw.blockSelection = design.blockSelection;
    raw.rules = design.rules;
    TableDesign frequencies = raw;
    frequencies.headers = {QStringLiteral("Number of Individuals in Quadrat"), QStringLiteral("Frequency")};
    frequencies.firstRowLabel = 0;
    frequencies.fixedColumn = !design.classesTyped;
    AdvStringGrid1 = this->addTable("AdvStringGrid1", raw);
    AdvStringGrid2 = this->addTable("AdvStringGrid2", frequencies);
    for (DataTable* t : {AdvStringGrid1, AdvStringGrid2}) t->autoSizeColumns(8);
    RadioGroupIDATA = this->addOptions("RadioGroupIDATA", QStringLiteral(" Data Input "),
                                       {QStringLiteral("Raw Data"), QStringLiteral("Frequency Distribution")}, {1, 2},
                                       1);
  }

  // The frequencies shown, the raw list emptied (every cell the end-of-list blank).
  void showDefaults() override {
    IDATA = 2;
    resetTable(1);
    showTableOfCode();
  }
  // The data-input code chosen: its table shown. A window with options of its own calls
  // this for the others.
  void optionChosen(vp::OptionGroup* group) override {
    if (group != RadioGroupIDATA) return;
    IDATA = group->code();
    showTableOfCode();
  }

  // The table of the data-input code.
  DataTable* tableOfCode() const { return IDATA == 1 ? AdvStringGrid1 : AdvStringGrid2; }
  // Whether a raw cell holds no count (the design's `emptiedCellCounts`).
  bool noCount(const QString& cell) const {
    return design_.emptiedCellCounts ? cell == kEndOfList : cell.trimmed().isEmpty();
  }
  // The last raw row holding a count (0 when none).
  int lastRawRow() const {
    for (int r = design_.rows; r >= 1; --r)
      if (!noCount(AdvStringGrid1->cells(1, r))) return r;
    return 0;
  }
  // The last frequency row whose frequency, read as a whole number, is above 0 (0 when
  // none). A frequency that is not a whole number throws vp::CellConversionError.
  int lastFrequencyRow() const {
    int last = 0;
    for (int r = 1; r <= design_.rows; ++r) {
      if (AdvStringGrid2->cells(1, r).trimmed().isEmpty()) continue;  // written as "0"
      if (AdvStringGrid2->cellInt(1, r) > 0) last = r;
    }
    return last;
  }

  // The data-input code's line; reading it resets the table of the code.
  void fileDataCode(vp::DataLayout& file) {
    this->fileCode(file, RadioGroupIDATA, QStringLiteral("...data input 1=raw data, 2=frequency distribution"),
                   QStringLiteral("The data input code in the file must be 1 or 2."),
                   [this](std::int32_t code) { resetTable(code); });
  }
  // The rows of the table of the code, to the end of the file (at least one written).
  void fileCounts(vp::DataLayout& file) {
    const std::vector<vp::TableColumn> columns = {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 0)};
    vp::TableLayout raw = this->fileTable(AdvStringGrid1, columns);
    raw.untilEnd = true;
    raw.rows = [this] { return qint64{lastRawRow()}; };
    raw.minRowsWritten = 1;
    raw.rowComments = {QStringLiteral("...Array of quadrat number and number of  individuals in quadrat")};
    file.table(std::move(raw)).onlyIf([this] { return IDATA == 1; });
    vp::TableLayout frequencies = this->fileTable(AdvStringGrid2, columns);
    frequencies.untilEnd = true;
    // Every frequency is converted before a row is written: one that is not a whole number
    // ends the save with the conversion error box, and the file keeps what it held.
    frequencies.rows = [this] { return qint64{lastFrequencyRow()}; };
    frequencies.minRowsWritten = 1;
    frequencies.rowComments = {QStringLiteral("...Array of number of individuals in quadrat and observed frequency")};
    file.table(std::move(frequencies)).onlyIf([this] { return IDATA != 1; });
  }

 private:
  // Shows the table of the data-input code, hides the other.
  void showTableOfCode() {
    this->inputLayout()->setRowVisible(AdvStringGrid1, IDATA == 1);
    this->inputLayout()->setRowVisible(AdvStringGrid2, IDATA != 1);
  }
  // The table of a data-input code back to how the window opens: raw cells " ",
  // frequencies "0".
  void resetTable(std::int32_t code) {
    DataTable* table = code == 1 ? AdvStringGrid1 : AdvStringGrid2;
    const QString cell = code == 1 ? kEndOfList : QStringLiteral("0");
    table->beginUpdate();
    for (int r = 1; r <= design_.rows; ++r) table->setCells(1, r, cell);
    table->endUpdate();
  }

  CountsOrFrequenciesDesign design_;
};

}  // namespace vw
