#pragma once
// Sampling from a Negative Binomial Distribution (KCLUMP): quadrat counts given raw or as
// a frequency table; summary, variance-to-mean test, Morisita's indices, k with its
// goodness-of-fit test and the confidence limits of the mean. Input file "NegBin.in".
#include <vector>

#include "KCLUMP_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormNegBin : public vw::EngineWindow<vb::KCLUMP> {
  Q_OBJECT
 public:
  explicit TFormNegBin(QWidget* parent = nullptr);

  // The largest count a quadrat may hold: counts index the engine's 4000 classes.
  static constexpr int kMaxCount = vb::KCLUMP::kMaxClasses - 1;

  // Inputs: the two tables share one place; the data-input code shows one of them.
  vw::DataTable* AdvStringGrid1;  // raw data: the count of each quadrat
  vw::DataTable* AdvStringGrid2;  // frequency distribution: quadrats holding 0, 1, 2, ...
  vp::OptionGroup* RadioGroupIDATA;  // Data Input: "Raw Data" = 1, "Frequency Distribution" = 2
  vp::OptionGroup* RadioGroupLCL;    // Confidence Limits: code = item + 1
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

  // Window state: the option codes.
  std::int32_t IDATA = 2;
  std::int32_t LCL = 2;

  // A raw cell counts as empty when it holds nothing but blanks (" " on show).
  static bool blank(const QString& cell);

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void resultsCleared() override;
  bool readInput(vb::KCLUMP& call) override;
  vw::Check validateInput(const vb::KCLUMP& call) override;
  void showResults(const vb::KCLUMP& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Shows the table of the data-input code, hides the other.
  void showTableOfCode();
  // The last raw row holding a count (0 when none).
  int lastRawRow() const;
  // The last frequency row whose frequency, read as a whole number, is above 0 (0 when
  // none). A frequency that is not a whole number throws vp::CellConversionError.
  int lastFrequencyRow() const;
  int rawRows_ = 0;  // rows 1..rawRows_ of a run's list of counts
};
