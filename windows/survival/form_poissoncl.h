#pragma once
// Poisson Confidence Limits (COUNTLIM): one observed count gives the confidence limits of
// the Poisson mean at 90, 95 or 99 %. No study title and no input file.
#include "COUNTLIM_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormPoissonCL : public vw::EngineWindow<vb::COUNTLIM> {
  Q_OBJECT
 public:
  explicit TFormPoissonCL(QWidget* parent = nullptr);

  vp::NumberField* MNum;         // the count (a real field shown without decimals)
  vp::OptionGroup* RadioGroup2;  // confidence code = item + 1
  QLabel* LabelCL;               // "95% Confidence Limits"
  vp::NumberField* XLOWNum;      // lower limit
  vp::NumberField* XHIGHNum;     // upper limit

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::COUNTLIM& call) override;
  vw::Check validateInput(const vb::COUNTLIM& call) override;

 private:
  double count_ = 0;  // the count of a run, as typed
};
