#pragma once
// Binomial Confidence Limits (PROPLIM): the observed proportion of a sample with its exact
// confidence limits for an infinite population and, when chosen, for a finite population
// of a given size. No study title, no input file, no table.
#include <QLabel>

#include "PROPLIM_binding.h"
#include "procedure_window.h"

class TFormBinomial : public vw::EngineWindow<vb::PROPLIM> {
  Q_OBJECT
 public:
  explicit TFormBinomial(QWidget* parent = nullptr);

  vp::NumberField* YNNum;        // n, read as a real; a fraction is refused on leaving it
  vp::NumberField* XNum;         // x
  vp::OptionGroup* RadioGroup1;  // 1 finite, 2 infinite population
  QLabel* TNLabel;
  vp::NumberField* TNNum;        // N, finite population only
  vp::OptionGroup* RadioGroup2;  // confidence code = item + 1
  // Results.
  vp::NumberField* ZZNum;
  vp::NumberField* XLLNum;
  vp::NumberField* XULNum;
  QLabel* LabelCL;
  QLabel* FiniteLabel;
  vp::NumberField* TNNum2;       // the population size as the engine returned it
  QLabel* LabelCL2;
  QLabel* FiniteCLLabel;
  vp::NumberField* XLL2Num;
  QLabel* ToLabel;
  vp::NumberField* XUL2Num;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  vw::Check validateInput(const vb::PROPLIM& call) override;

 private:
  void showFinite(bool finite);
};
