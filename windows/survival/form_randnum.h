#pragma once
// Random Number Generator: up to 3000 uniformly distributed numbers between two limits,
// with 0, 1 or 2 decimals, drawn from the program's own generator; "Save Output " writes
// them to a text file of 1 to 5 numbers a line. No engine, no report, no study title, no
// input file and no "Print".
#include "procedure_window.h"

class TFormRandNum : public vw::ProcedureWindow {
  Q_OBJECT
 public:
  explicit TFormRandNum(QWidget* parent = nullptr);

  static constexpr int kMaxNumbers = 3000;

  vp::NumberField* LowerNum;              // lower limit
  vp::NumberField* UpperNum;              // upper limit
  vp::NumberField* NumHowMany;            // n: the rows of the table
  vp::OptionGroup* RadioGroupPrecision;   // decimals d = code (0, 1, 2)
  vp::OptionGroup* RadioGroupColumns;     // numbers a line in the saved file (1 to 5)
  vw::ResultTable* AdvStringGridOut;      // the numbers drawn

  QString libraryFile() const override { return QString(); }
  // Writes the numbers file (through its own save dialog).
  void SaveBitBtn1Click() override;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void clearAfterOption(vp::OptionGroup* group) override;
  void resultsCleared() override;
  void runOnce() override;
};
