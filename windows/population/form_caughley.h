#pragma once
// Caughley Closed Population Estimators (CLOSEPOP): the size of a closed population from
// the frequencies of capture, by negative binomial, geometric and Poisson fits and by
// Chao's moment estimators. Input file "Caughley.in".
#include "CLOSEPOP_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormCaughley : public vw::EngineWindow<vb::CLOSEPOP> {
  Q_OBJECT
 public:
  explicit TFormCaughley(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* NNum;         // number of frequency classes, 3 to 100
  vw::DataTable* AdvStringGrid1; // individuals caught 1, 2, ... N times
  vp::OptionGroup* RadioGroup1;  // Confidence Limits: code = item + 1
  // Results: the three fits, each with its table of observed and expected frequencies.
  vp::NumberField* TOTNum;
  vp::NumberField* AV2Num;
  vp::NumberField* RNum;
  vw::ResultTable* AdvStringGrid2;
  vp::NumberField* TOT2Num;
  vp::NumberField* QNum;
  vw::ResultTable* AdvStringGrid3;
  vp::NumberField* TOT3Num;
  vp::NumberField* TMEANNum;
  vw::ResultTable* AdvStringGrid4;
  // Chao's estimators.
  vp::NumberField* CHAONNum;
  vp::NumberField* XLLNum;
  vp::NumberField* XULNum;
  vp::NumberField* CHAON2Num;
  vp::NumberField* XL4Num;
  vp::NumberField* XU4Num;
  QLabel* CL1Label;
  QLabel* CL2Label;

  // Window state: the confidence code.
  std::int32_t LCL = 2;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::CLOSEPOP& call) override;
  vw::Check validateInput(const vb::CLOSEPOP& call) override;
  void showResults(const vb::CLOSEPOP& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
