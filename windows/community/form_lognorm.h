#pragma once
// Lognormal Distribution (DOUBLING): the abundances of up to 2000 species give Cohen's fit
// of a truncated lognormal distribution (mean and variance of log10 abundance), the
// estimated number of species in the community and the expected and observed species in
// each doubling class of abundance (octave). Input file "Lognorm.in".
#include "DOUBLING_binding.h"
#include "procedure_window.h"

class TFormLogNorm : public vw::EngineWindow<vb::DOUBLING> {
  Q_OBJECT
 public:
  explicit TFormLogNorm(QWidget* parent = nullptr);

  static constexpr int kMaxSpecies = vb::DOUBLING::kMaxAbundances;
  static constexpr int kOctaveRows = 17;
  // The engine fits no octave at or above this abundance and leaves such species out.
  static constexpr std::int32_t kAboveOctaves = 32768;

  vw::DataTable* AdvStringGrid1;  // abundance of species 1..2000
  // Results.
  vp::NumberField* SNNum;
  vp::NumberField* TOTNum;
  vp::NumberField* CSNum;
  vp::NumberField* CSSNum;
  vp::NumberField* STNum;
  vw::ResultTable* AdvStringGrid2;  // octave limits, expected and observed species

 protected:
  bool readInput(vb::DOUBLING& call) override;
  vw::Check validateInput(const vb::DOUBLING& call) override;
  void showResults(const vb::DOUBLING& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void prepareLoad() override;

 private:
  // The last row 1..2000 whose abundance cell holds a number above 0 (0: none).
  int lastPositiveRow() const;
};
