#pragma once
// Heterogeneity and Evenness Measurements (EQUITAB): one value per species (numbers of
// individuals, biomass, productivity or cover, or proportions) give five measures of
// heterogeneity (Simpson's 1-D and its reciprocal, Shannon's H', the number of equally
// common species, Brillouin's H) and four of evenness. Input file "Divers.in".
#include "EQUITAB_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormDivers : public vw::EngineWindow<vb::EQUITAB> {
  Q_OBJECT
 public:
  explicit TFormDivers(QWidget* parent = nullptr);

  static constexpr int kMaxSpecies = vb::EQUITAB::kMaxSpecies;
  // Data-type codes.
  static constexpr std::int32_t kIndividuals = 1, kBiomass = 2, kProportions = 3;

  vp::NumberField* NSPNum;       // S, the species: rows of the table
  vp::OptionGroup* RadioGroup1;  // type of data, codes 1..3
  vw::DataTable* AdvStringGrid1;  // the value of each species
  // Results.
  vp::NumberField* XTOTNum;  // shown for numbers of individuals only
  QLabel* LabelXTOT;
  vp::NumberField* PNum;
  vp::NumberField* P9Num;
  vp::NumberField* PANum;
  vp::NumberField* P9ANum;
  vp::NumberField* HBRNum;
  vp::NumberField* E1DNum;
  vp::NumberField* EPRIMENum;
  vp::NumberField* EVARNum;
  vp::NumberField* EQNum;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::EQUITAB& call) override;
  vw::Check validateInput(const vb::EQUITAB& call) override;
  void showResults(const vb::EQUITAB& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // The value header and the total's visibility of a data type.
  void showType(std::int32_t code);
  // A value as the table shows it for a data type: the nearest whole number (halves to
  // the even one) for numbers of individuals, 3 decimals otherwise.
  static QString shownValue(double v, std::int32_t code);
  // Every value cell of rows 1..5000 rewritten in the form of the data type (a blank cell
  // becomes "0"; a text that is not a number stays as it is).
  void rewriteValues(std::int32_t code);
};
