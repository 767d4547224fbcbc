#pragma once
// Ordered distance and variable area transect: plotless density estimates from the
// third-nearest organism (ORDDIST). One class serves both windows; the procedure code
// given when it is made (1 ordered distance, 2 variable area transect) picks the
// engine's method, the width field, the result fields, the checks and the input file.
#include <cstdint>

#include "ORDDIST_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormPlotles : public vw::EngineWindow<vb::ORDDIST> {
  Q_OBJECT
 public:
  enum Procedure : std::int32_t { OrderedDistance = 1, VariableAreaTransect = 2 };
  explicit TFormPlotles(Procedure procedure = OrderedDistance, QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* NNum;
  vp::NumberField* WIDTHNum = nullptr;  // variable area transect only
  vp::OptionGroup* RadioGroup1;         // Confidence Limits: code = item + 1
  vw::DataTable* AdvStringGrid1;        // a distance (or length) a sample
  // Results; those of the other method stay null.
  vp::NumberField* DISNum = nullptr;
  vp::NumberField* DISSNum = nullptr;
  vp::NumberField* DI67Num = nullptr;
  vp::NumberField* DIZZNum;
  vp::NumberField* XLCLNum;
  vp::NumberField* XUCLNum;
  vp::NumberField* VAR1Num = nullptr;
  vp::NumberField* SENNum = nullptr;
  vp::NumberField* DISS2Num;
  vp::NumberField* AISSNum;
  vp::NumberField* BISSNum;
  vp::NumberField* DIKKNum;
  vp::NumberField* AIKKNum;
  vp::NumberField* BIKKNum;
  vp::NumberField* XMAXDFNum = nullptr;
  vp::NumberField* XCRITNum = nullptr;
  QLabel* CL1Label;
  QLabel* CL2Label;
  QLabel* CL3Label;

  // Window state.
  const std::int32_t I74;  // procedure code
  std::int32_t LCL = 2;    // confidence code

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::ORDDIST& call) override;
  vw::Check validateInput(const vb::ORDDIST& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  bool transect() const { return I74 == VariableAreaTransect; }
};
