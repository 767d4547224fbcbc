#pragma once
// Means of Ratios (QUOTIENT): a numerator and a denominator for each sampling unit; the
// mean ratio with its standard error and confidence limits, with the finite population
// correction when the fraction sampled of a finite population is given. Input file
// "Ratioxy.in".
#include "QUOTIENT_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormRatioxy : public vw::EngineWindow<vb::QUOTIENT> {
  Q_OBJECT
 public:
  explicit TFormRatioxy(QWidget* parent = nullptr);

  static constexpr int kMaxPairs = vb::QUOTIENT::kMaxPairs;

  // Inputs.
  vp::NumberField* NNum;       // sample size, 1..500
  vp::NumberField* FINITENum;  // fraction sampled of a finite population
  QLabel* FiniteLabel;
  vw::DataTable* AdvStringGrid1;  // numerator, denominator
  vp::OptionGroup* RadioGroup1;   // confidence: code = item + 1
  vp::OptionGroup* RadioGroup2;   // population: 1 finite, 2 infinite
  // Results.
  vp::NumberField* RNum;
  vp::NumberField* SEYNum;
  vp::NumberField* XCLNum;
  vp::NumberField* UCLNum;
  QLabel* LabelCL1;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::QUOTIENT& call) override;
  vw::Check validateInput(const vb::QUOTIENT& call) override;
  void showResults(const vb::QUOTIENT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
