#pragma once
// Correction for Means from Logarithmic Transformations (LOGBIAS): a sample of positive
// measurements, summarised on the scale ln(X + c), gives the log-scale mean, variance,
// standard error and coefficient of variation with limits, the mean transformed back
// (the geometric mean) and Finney's corrected mean (the arithmetic mean), each with
// limits and the limits as percentages of the mean. Input file "Finney.in".
#include "LOGBIAS_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormFinney : public vw::EngineWindow<vb::LOGBIAS> {
  Q_OBJECT
 public:
  explicit TFormFinney(QWidget* parent = nullptr);

  static constexpr int kMaxValues = vb::LOGBIAS::kMaxValues;

  vp::NumberField* XKONSTNum;    // c
  vp::NumberField* NNum;         // N: rows of the table
  vp::OptionGroup* RadioGroup1;  // confidence code = item + 1
  vw::DataTable* AdvStringGrid1;  // the measurements
  // Results.
  vp::NumberField *SUMNum, *SSUMNum, *ZSUMNum, *CVNum, *XLLNum, *XULNum, *PLLNum, *PULNum;
  vp::NumberField *AUMNum, *BLLNum, *BULNum, *PLLANum, *PULANum;
  vp::NumberField *AUM2Num, *BLL2Num, *BUL2Num, *PLL2Num, *PUL2Num;
  QLabel *CLLabel, *CPLabel, *CL2Label, *CP2Label, *CL3Label, *CP3Label;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::LOGBIAS& call) override;
  vw::Check validateInput(const vb::LOGBIAS& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  void setLimitLabels(std::int32_t code);
};
