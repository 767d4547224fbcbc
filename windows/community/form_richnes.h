#pragma once
// Species Richness - Jackknife Estimate for Quadrat Counts (JACKSPP): a table of species
// counted in quadrats gives the first-order jackknife estimate of the number of species,
// its standard deviation and confidence limits, and the number of unique species. Input
// file "Richness.in".
#include "JACKSPP_binding.h"
#include "cross_table.h"
#include "procedure_window.h"

class QLabel;

class TFormRichnes : public vw::EngineWindow<vb::JACKSPP> {
  Q_OBJECT
 public:
  explicit TFormRichnes(QWidget* parent = nullptr);

  static constexpr int kMaxSpecies = vb::JACKSPP::kMaxSpecies;
  static constexpr int kMaxQuadrats = vb::JACKSPP::kMaxQuadrats;

  vp::NumberField* NSNum;  // S, the species: rows of the table
  vp::NumberField* NQNum;  // Q, the quadrats: its columns
  vp::OptionGroup* RadioGroup1;  // confidence code = item + 1
  vw::CrossTable* AdvStringGrid1;  // counts of species i in quadrat j
  // Results.
  vp::NumberField* STNum;
  vp::NumberField* SDNum;
  vp::NumberField* SDLNum;
  vp::NumberField* SDUNum;
  vp::NumberField* XNUSNum;
  QLabel* LabelCL1;
  QLabel* WarningLabel;  // no unique species: no estimate

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void resultsCleared() override;
  bool readInput(vb::JACKSPP& call) override;
  vw::Check validateInput(const vb::JACKSPP& call) override;
  void showResults(const vb::JACKSPP& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  bool typedCountValid(const QString& text);
};
