#pragma once
// Bootstrapped Means (RESAMEAN): a sample of measurements gives the mean of 5000 bootstrap
// resamples with bias-adjusted confidence limits (two observations: Student's t limits).
// Every run draws the engine's seed afresh, so two runs differ a little. Input file
// "Bootstr.in".
#include "RESAMEAN_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormBootstr : public vw::EngineWindow<vb::RESAMEAN> {
  Q_OBJECT
 public:
  explicit TFormBootstr(QWidget* parent = nullptr);

  static constexpr int kMaxSample = vb::RESAMEAN::kMaxSample;

  vp::NumberField* NNum;              // N, the sample size: rows of the table
  vp::OptionGroup* RadioGroup1;       // confidence code = item + 1
  vw::DataTable* AdvStringGridRaw;    // the measurements
  QLabel* CL1Label;                   // "95% Confidence Limits of the Mean"
  vp::NumberField* YBARNum;           // the bootstrapped mean
  vp::NumberField* YBARL1Num;         // lower limit
  vp::NumberField* YBARL2Num;         // upper limit

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::RESAMEAN& call) override;
  vw::Check validateInput(const vb::RESAMEAN& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
