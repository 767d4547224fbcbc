#pragma once
// Sampling from a Negative Binomial Distribution (KCLUMP): quadrat counts given raw or as
// a frequency table; summary, variance-to-mean test, Morisita's indices, k with its
// goodness-of-fit test and the confidence limits of the mean. Input file "NegBin.in".
#include <vector>

#include "KCLUMP_binding.h"
#include "counts_or_frequencies.h"

class QLabel;

class TFormNegBin : public vw::CountsOrFrequenciesWindow<vb::KCLUMP> {
  Q_OBJECT
 public:
  explicit TFormNegBin(QWidget* parent = nullptr);

  // The largest count a quadrat may hold: counts index the engine's 4000 classes.
  static constexpr int kMaxCount = vb::KCLUMP::kMaxClasses - 1;

  // Inputs: the raw counts or their frequencies (counts_or_frequencies.h), and
  vp::OptionGroup* RadioGroupLCL;  // Confidence Limits: code = item + 1
  // Results.
  vw::ResultTable* AdvStringGrid3;
  vp::NumberField* XBARNum;
  vp::NumberField* VARNum;
  vp::NumberField* VNEWNum;
  vp::NumberField* ANNum;
  vp::NumberField* CHI2Num;
  vp::NumberField* NDFNum;
  vp::NumberField* ALPH8Num;
  vp::NumberField* MORISNum;
  vp::NumberField* XIPNum;
  vp::NumberField* KNum;
  vp::NumberField* CHI3Num;
  vp::NumberField* NDF2Num;
  vp::NumberField* ALPH9Num;
  vp::NumberField* N1Num;
  vp::NumberField* N5Num;
  vp::NumberField* TLCNum;
  vp::NumberField* TUCNum;
  QLabel* LabelK;
  QLabel* LabelNowork;
  QLabel* LabelTooSmall;
  QLabel* LabelITYPE;
  QLabel* LabelCL;
  QLabel* NullLabel2;
  // The goodness-of-fit group, shown or hidden as one.
  std::vector<QWidget*> fitGroup;

  // Window state: the confidence code.
  std::int32_t LCL = 2;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void resultsCleared() override;
  bool readInput(vb::KCLUMP& call) override;
  vw::Check validateInput(const vb::KCLUMP& call) override;
  void showResults(const vb::KCLUMP& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  int rawRows_ = 0;  // rows 1..rawRows_ of a run's list of counts
};
