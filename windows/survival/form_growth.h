#pragma once
// Growth Rates (RISERATE): six measures of growth between two sizes measured a given
// time apart: absolute growth, two relative growth rates, the finite and instantaneous
// rates of growth and the finite rate of change in per cent, per time unit. Input file
// "Growth.in".
#include "RISERATE_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormGrowth : public vw::EngineWindow<vb::RISERATE> {
  Q_OBJECT
 public:
  explicit TFormGrowth(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* XNum;
  vp::NumberField* YNum;
  vp::NumberField* ITIMENum;
  vp::OptionGroup* RadioGroup1;  // time unit: 1 days .. 4 years
  // Results, with the unit labels that follow the time unit.
  vp::NumberField* A1Num;
  vp::NumberField* A2Num;
  vp::NumberField* A3Num;
  vp::NumberField* A4Num;
  vp::NumberField* A5Num;
  vp::NumberField* A6Num;
  QLabel* A2Label;
  QLabel* A3Label;
  QLabel* A5Label;
  QLabel* A6Label;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  vw::Check validateInput(const vb::RISERATE& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  void showUnits();
};
