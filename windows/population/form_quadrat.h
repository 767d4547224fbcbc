#pragma once
// Optimal Quadrat Size and Shape (PLOTSIZE): Wiegert's method (relative variance times
// relative cost of each quadrat type) and Hendricks' method (regression of log variance
// on log quadrat area), each with its own layout. Input file "Quadrat.in".
#include "PLOTSIZE_binding.h"
#include "procedure_window.h"

class QLabel;
class QSpacerItem;

class TFormQuadrat : public vw::EngineWindow<vb::PLOTSIZE> {
  Q_OBJECT
 public:
  explicit TFormQuadrat(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* NNum;         // number of quadrat sizes, 3 to 80
  vp::NumberField* C1Num;        // Hendricks: cost to locate one sample
  vp::NumberField* C2Num;        // Hendricks: cost to measure one unit area
  QLabel* LabelH1;
  QLabel* LabelH2;
  vw::DataTable* AdvStringGrid1;
  vp::OptionGroup* RadioGroup1;  // method: "Wiegert Method" = 1, "Hendricks Method" = 2
  vp::OptionGroup* RadioGroup2;  // Data Input (Wiegert): "Variances" = 1, "Standard Deviation" = 2
  // Results.
  vw::ResultTable* AdvStringGrid2;  // Wiegert: standardized variances and costs
  vp::NumberField* JNum;
  vp::NumberField* AWNum;
  vp::NumberField* AYNum;
  vp::NumberField* BNum;
  vp::NumberField* RNum;
  vp::NumberField* AHNum;
  QLabel* LabelW1;
  QLabel* LabelW2;
  QLabel* LabelH3;
  QLabel* LabelH4;
  QLabel* LabelR;
  QLabel* LabelH5;
  QLabel* LabelEq41;

  // Window state: the option codes.
  std::int32_t II = 1;  // method
  std::int32_t J7 = 2;  // data input

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::PLOTSIZE& call) override;
  vw::Check validateInput(const vb::PLOTSIZE& call) override;
  void showResults(const vb::PLOTSIZE& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Shows the controls of the method II and the data table's headers for it.
  void applyMethod();
  // The headers that follow the data-input code J7.
  void applyDataInput();
  // Takes the result table's room while the table is hidden, so the rows stay together.
  QSpacerItem* resultSpace_ = nullptr;
};
