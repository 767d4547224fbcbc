#pragma once
// Change-in-Ratio Estimators for Exploited Populations (CHGPROP): x-type and y-type
// animals counted at times 1 and 2 and the net change of each type between them; Kelker's
// estimate at both times with confidence limits. Input file "Ratio.in".
#include "CHGPROP_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormRatio : public vw::EngineWindow<vb::CHGPROP> {
  Q_OBJECT
 public:
  explicit TFormRatio(QWidget* parent = nullptr);

  // Inputs, under "Time 1", "Time 2" and "Net Change".
  vp::NumberField* X1Num;
  vp::NumberField* X2Num;
  vp::NumberField* RXNum;
  vp::NumberField* Y1Num;
  vp::NumberField* Y2Num;
  vp::NumberField* RYNum;
  vp::OptionGroup* RadioGroup1;  // confidence: code = item + 1
  // Results.
  vp::NumberField* XNNum;
  vp::NumberField* XLLNum;
  vp::NumberField* UCLNum;
  vp::NumberField* XNXNum;
  vp::NumberField* XN2Num;
  vp::NumberField* XLL2Num;
  vp::NumberField* UCL2Num;
  QLabel* LabelCL1;
  QLabel* LabelCL2;

  // Window state: the confidence code.
  std::int32_t LCL = 2;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::CHGPROP& call) override;
  vw::Check validateInput(const vb::CHGPROP& call) override;
  void showResults(const vb::CHGPROP& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
