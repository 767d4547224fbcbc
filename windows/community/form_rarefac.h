#pragma once
// Species Richness - Rarefaction Method (SUBSAMSP): the individuals of each species in one
// sample and a list of smaller sample sizes give, for each size, the expected number of
// species with its variance and standard deviation. Input file "Rarefact.in".
#include "SUBSAMSP_binding.h"
#include "procedure_window.h"

class TFormRarefac : public vw::EngineWindow<vb::SUBSAMSP> {
  Q_OBJECT
 public:
  explicit TFormRarefac(QWidget* parent = nullptr);

  static constexpr int kMaxRows = 550;
  static constexpr int kMaxIndividuals = 2600000;

  vp::NumberField* ZNNum;    // N, the individuals in the sample (2 to 2,600,000)
  vp::NumberField* ZNSNum;   // S, the species (1 to 550): rows of AdvStringGrid1
  vp::NumberField* RARENum;  // R, the estimates wanted (1 to 550): rows of AdvStringGrid2 and the results
  vw::DataTable* AdvStringGrid1;  // individuals of each species
  vw::DataTable* AdvStringGrid2;  // the sample sizes of the estimates
  vw::ResultTable* AdvStringGridOut;

 protected:
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::SUBSAMSP& call) override;
  vw::Check validateInput(const vb::SUBSAMSP& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  std::int32_t species_ = 0, estimates_ = 0;  // S and R of a run (0 when out of range)
};
