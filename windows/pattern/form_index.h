#pragma once
// Indices of Dispersion (Quadrat Counts) (SPREADIX): quadrat counts given raw or as a
// frequency distribution; mean, variance, the variance-to-mean test and Morisita's
// indices. Input file "Index.in".
#include <utility>

#include "SPREADIX_binding.h"
#include "counts_or_frequencies.h"

class TFormIndex : public vw::CountsOrFrequenciesWindow<vb::SPREADIX> {
  Q_OBJECT
 public:
  explicit TFormIndex(QWidget* parent = nullptr);

  static constexpr int kRows = static_cast<int>(vb::SPREADIX::kClasses);

  // The inputs are the raw counts or their frequencies (counts_or_frequencies.h).
  // Results.
  vp::NumberField* XBARNum;
  vp::NumberField* VAR1Num;
  vp::NumberField* VNEWNum;
  vp::NumberField* CHI2Num;
  vp::NumberField* NDFNum;
  vp::NumberField* ALPH8Num;
  vp::NumberField* MORISNum;
  vp::NumberField* XIPNum;

  // Window state: the confidence code, which the window sends and the user never changes.
  std::int32_t LCL = 2;

 protected:
  void showDefaults() override;
  bool readInput(vb::SPREADIX& call) override;
  vw::Check validateInput(const vb::SPREADIX& call) override;
  void showResults(const vb::SPREADIX& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // The quadrats and the individuals counted in them, as the engine tallies the data.
  static std::pair<double, double> quadratsAndIndividuals(const vb::SPREADIX& call);
  int negativeRow_ = 0;  // the row a run found negative (0: none)
};
