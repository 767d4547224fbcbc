#pragma once
// Iwao's Method for Quadrat Counts (STEPSAMP plan 6): from Taylor's power law, a critical
// mean density and the wanted width of the confidence interval, the maximum sample size
// of the stopping rule and 25 points of the two sequential lines. Input file
// "Sequent6.in".
#include <cstdint>

#include "STEPSAMP_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormSequent6 : public vw::EngineWindow<vb::STEPSAMP> {
  Q_OBJECT
 public:
  explicit TFormSequent6(QWidget* parent = nullptr);

  static constexpr int kRows = 50;  // rows of the points table (the engine fills 25)

  // Inputs (alpha and beta are checked and saved; the plan does not use them).
  vp::OptionGroup* RadioGroupLCL;  // Confidence Limits: code = item + 1
  vp::NumberField* ALNum;
  vp::NumberField* BENum;
  vp::NumberField* B8Num;  // slope of Taylor's power law
  vp::NumberField* A8Num;  // its y-intercept
  vp::NumberField* X8Num;  // critical mean density
  vp::NumberField* ZNum;   // width of the confidence interval
  // Results.
  QLabel* LCLLabel;
  vp::NumberField* XN5Num;
  vp::NumberField* Z1Num;
  vw::ResultTable* AdvStringGrid1;  // sample size, lower line, upper line

  // Window state: the confidence code.
  std::int32_t LCL = 2;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::STEPSAMP& call) override;
  vw::Check validateInput(const vb::STEPSAMP& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
