#pragma once
// Point Quarter: density of plants from the distances in the four quarters around
// random points, with a breakdown by species (FOURSECT).
#include <cstdint>

#include "FOURSECT_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormQuarter : public vw::EngineWindow<vb::FOURSECT> {
  Q_OBJECT
 public:
  explicit TFormQuarter(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* NPQNum;         // number of points: the data table has 4 rows a point
  vp::NumberField* NSPNum;         // number of species: the rows of the species breakdown
  vp::OptionGroup* RadioGroup1;    // Confidence Limits: code = item + 1
  vw::DataTable* AdvStringGrid1;   // species label and distance of each quarter
  // Results.
  vp::NumberField* DISNum;
  vp::NumberField* DISSNum;
  vp::NumberField* DI67Num;
  vp::NumberField* DIZZNum;
  vp::NumberField* XLCLNum;
  vp::NumberField* XUCLNum;
  vp::NumberField* VAR1Num;
  vp::NumberField* SENNum;
  vp::NumberField* DISS2Num;
  vp::NumberField* AISSNum;
  vp::NumberField* BISSNum;
  vp::NumberField* DIKKNum;
  vp::NumberField* AIKKNum;
  vp::NumberField* BIKKNum;
  QLabel* LabelCL1;
  QLabel* LabelCL2;
  QLabel* LabelCL3;
  vw::ResultTable* AdvStringGridOut;  // the species breakdown

  // Window state.
  std::int32_t LCL = 2;  // confidence code

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void clearAfterOption(vp::OptionGroup* group) override;
  void resultsCleared() override;
  bool readInput(vb::FOURSECT& call) override;
  vw::Check validateInput(const vb::FOURSECT& call) override;
  void showResults(const vb::FOURSECT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Empties rows 1 to 20 of the species breakdown.
  void emptySpecies();
};
