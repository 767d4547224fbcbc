#pragma once
// Line Intercept Sampling: density of plants from the widths of the plants that transect
// lines laid out from a baseline cross (INTERCPT). A line table (plants crossed, length
// of each line) and a width table with one column per line and one row per plant.
#include "INTERCPT_binding.h"
#include "cross_table.h"
#include "procedure_window.h"

class QLabel;

class TFormLine : public vw::EngineWindow<vb::INTERCPT> {
  Q_OBJECT
 public:
  explicit TFormLine(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* SAREANum;      // area of sampling (shown while the area is known)
  vp::NumberField* WIDTHNum;      // width of the baseline
  vp::NumberField* INTERCPTSNum;  // number of lines, 2..500
  QLabel* SAREALabel;
  vp::OptionGroup* RadioGroupNAREA;  // Area of Sampling: 1 known, 2 not known
  vp::OptionGroup* RadioGroupLCL;    // Confidence Limits: code = item + 1
  vw::DataTable* AdvStringGrid2;     // lines: plants intercepted, length
  vw::CrossTable* AdvStringGrid1;    // widths: plant k of line j is value (k, j)
  // Results.
  vp::NumberField* DNum;
  vp::NumberField* XCLNum;
  vp::NumberField* UCLNum;
  vp::NumberField* SEYNum;
  vp::NumberField* CLNum;
  vp::NumberField* CLPNum;
  vp::NumberField* RNum;
  QLabel* LabelEq424;
  QLabel* CL1Label;
  QLabel* RLabel;
  QLabel* LabelEqPopSize;

  // Window state: the option codes.
  std::int32_t NAREA = 1;
  std::int32_t LCL = 2;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void resultsCleared() override;
  bool readInput(vb::INTERCPT& call) override;
  vw::Check validateInput(const vb::INTERCPT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void prepareLoad() override;
  void sizeApplied(vp::NumberField* size, std::optional<std::int32_t> n) override;

 private:
  // Shows or hides the controls of a known area and writes the equation label.
  void showArea();
  // A width typed into the width table: a number, not below 0.
  bool widthValid(const QString& text);
  // The number of width lines of line `line` in a file: its count rounded (none when it
  // is not a number or below 0, at most 500).
  int plantsOf(int line) const;
};
