#pragma once
// Mean for Raw Data or Frequency Distributions (FREQAVG): a sample given as raw
// measurements (2 to 5000) or as a frequency distribution (3 to 60 classes), optionally
// transformed, gives the mean, median, coefficient of variation, Fisher's G1 and G2 with
// standard errors and limits, and a Kolmogorov-Smirnov test of normality; a frequency
// distribution also gives its upper class limits and expected normal frequencies. Input
// file "Means.in".
#include <QLabel>

#include "FREQAVG_binding.h"
#include "procedure_window.h"

class TFormMeans : public vw::EngineWindow<vb::FREQAVG> {
  Q_OBJECT
 public:
  explicit TFormMeans(QWidget* parent = nullptr);

  static constexpr int kMaxRaw = vb::FREQAVG::kMaxRaw;
  static constexpr int kMaxClasses = vb::FREQAVG::kMaxClasses;

  vp::OptionGroup* RadioGroup2;  // 1 raw data, 2 frequency distribution
  vp::OptionGroup* RadioGroup3;  // transformation code 0..9
  vp::OptionGroup* RadioGroup1;  // confidence code = item + 1
  QLabel* LabelRaw1;
  vp::NumberField* NNum;         // N, raw data
  QLabel* LabelFreq1;
  vp::NumberField* NCLASNum;     // K, frequency classes
  vw::DataTable* AdvStringGridRaw;
  vw::DataTable* AdvStringGridFreq;
  vw::ResultTable* AdvStringGridOut;
  // Results, in the order of the engine's arguments.
  vp::NumberField *YBARNum, *SYBARNum, *YBARL1Num, *YBARL2Num;
  vp::NumberField *FMEDNNum, *SMEDNum, *YMEDL1Num, *YMEDL2Num;
  vp::NumberField *CVNum, *SCVNum, *CVL1Num, *CVL2Num;
  vp::NumberField *G1Num, *SG1Num, *G1L1Num, *G1L2Num;
  vp::NumberField *G2Num, *SG2Num, *G2L1Num, *G2L2Num;
  vp::NumberField *DMAXNum, *XCRITNum, *SNum, *S2Num;
  QLabel *CL1Label, *CLLabel, *CL2Label, *CL3Label, *CL4Label, *CL5Label;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::FREQAVG& call) override;
  vw::Check validateInput(const vb::FREQAVG& call) override;
  void showResults(const vb::FREQAVG& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  bool raw() const;
  // Why some statistics of this run are not defined (one line for the note).
  QString undefinedReason(const vb::FREQAVG& call) const;
  void showDataInput();
  void setLimitLabels(std::int32_t code);
};
