#pragma once
// Niche Overlap (RESUSE, overlap mode): a resource matrix, the use of up to 300 resource
// states by each of up to 40 species, given as numbers of individuals or as proportions,
// optionally with the abundance of each state, gives six species-by-species matrices:
// Pianka's measure, percentage overlap, Morisita's original and simplified indices,
// Horn's index and, with abundances, Hurlbert's index. Input file "NicheO.in".
#include "RESUSE_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormNicheO : public vw::EngineWindow<vb::RESUSE> {
  Q_OBJECT
 public:
  explicit TFormNicheO(QWidget* parent = nullptr);

  static constexpr int kMaxStates = vb::RESUSE::kMaxStates;
  static constexpr int kMaxSpecies = vb::RESUSE::kMaxSpecies;

  vp::NumberField* NSNum;  // species: columns 2..NS + 1 of the matrix
  vp::NumberField* NRNum;  // resource states: its rows
  vp::OptionGroup* RadioGroup1;  // usage code: 1 numbers of individuals, 2 proportions
  vp::OptionGroup* RadioGroup2;  // abundance code: 1 equal, 2 given in column 1
  // The resource matrix: row j a resource state, column 1 its abundance, column s + 1
  // the use by species s.
  vw::DataTable* AdvStringGrid1;
  // The six results, species by species.
  vw::ResultTable* AdvStringGridPianka;
  vw::ResultTable* AdvStringGridPercent;
  vw::ResultTable* AdvStringGridOrgMorisita;
  vw::ResultTable* AdvStringGridSimpMorisita;
  vw::ResultTable* AdvStringGridHorn;
  vw::ResultTable* AdvStringGridHurlbert;
  QLabel* StaticTextHurlbert;
  QLabel* StaticTextHurlbert1;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void resultsCleared() override;
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  bool readInput(vb::RESUSE& call) override;
  vw::Check validateInput(const vb::RESUSE& call) override;
  void showResults(const vb::RESUSE& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Column 1 and the Hurlbert grid follow the abundance code.
  void showAbundanceLayout();
  std::vector<vw::ResultTable*> grids() const;
};
