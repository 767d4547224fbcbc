#pragma once
// Logarithmic Series (ALPHADIV): the numbers of individuals and of species in a sample
// give Fisher's alpha with its variance, standard error and confidence limits, the
// parameter x of the series and the theoretical Whittaker plot (the expected individuals
// of the species of each rank). Input file "LogSer.in".
#include "ALPHADIV_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormLogSer : public vw::EngineWindow<vb::ALPHADIV> {
  Q_OBJECT
 public:
  explicit TFormLogSer(QWidget* parent = nullptr);

  static constexpr int kMaxSpecies = vb::ALPHADIV::kMaxRanks;

  vp::NumberField* XNNum;        // N, a real
  vp::NumberField* SNum;         // S, a whole number: rows of the Whittaker table
  vp::OptionGroup* RadioGroup1;  // confidence code = item + 1
  // Results.
  vp::NumberField* ALPHANum;
  vp::NumberField* VARNum;
  vp::NumberField* SENum;
  vp::NumberField* XLCLNum;
  vp::NumberField* XUCLNum;
  vp::NumberField* XNum;
  QLabel* CLLabel;
  vw::ResultTable* AdvStringGrid1;  // rank, individuals, proportion

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::ALPHADIV& call) override;
  vw::Check validateInput(const vb::ALPHADIV& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
