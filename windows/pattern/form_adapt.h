#pragma once
// Adaptive Sampling (CLUSTNET): the mean per sampling unit of an adaptive cluster sample,
// its variance with or without replacement, standard error and confidence limits, from
// the number of units in the area, the sampled units with no organisms and the size and
// count of each network sampled. Input file "Adapt.in". Its help opens beside the window.
#include "CLUSTNET_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormAdapt : public vw::EngineWindow<vb::CLUSTNET> {
  Q_OBJECT
 public:
  explicit TFormAdapt(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* NSUNum;        // sampling units in the whole area, 3 to 500
  vp::NumberField* NXNum;         // sampled units with no organisms, 0 or more
  vp::NumberField* NNETNum;       // networks sampled, 2 to 500
  vw::DataTable* AdvStringGrid1;  // units and organisms of each network
  vp::OptionGroup* RadioGroup1;   // Sampling: 1 with, 2 without replacement
  vp::OptionGroup* RadioGroup2;   // Confidence Limits: code = item + 1
  // Results.
  vp::NumberField* XSTNum;
  vp::NumberField* S2Num;
  vp::NumberField* SENum;
  vp::NumberField* XLNum;
  vp::NumberField* XUNum;
  vp::NumberField* NTOTNum;
  QLabel* Equation_StaticText;  // the variance's equation, by the sampling option
  QLabel* CLLabel;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::CLUSTNET& call) override;
  vw::Check validateInput(const vb::CLUSTNET& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
