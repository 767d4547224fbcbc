#pragma once
// Catch-Effort Models for Exploited Populations (REMOVAL): the population at the first of
// 3 to 200 sampling times from the catch and effort of each, by the Leslie regression
// of catch per unit effort on the catch already taken and the Ricker regression of its
// logarithm on the effort already spent, with a plot of each. Input file "Catch.in".
#include <cstdint>
#include <vector>

#include "REMOVAL_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormCatch : public vw::EngineWindow<vb::REMOVAL> {
  Q_OBJECT
 public:
  explicit TFormCatch(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* XNNum;         // sample size, 3 to 200
  vw::DataTable* AdvStringGrid1;  // catch and effort of each time
  vp::OptionGroup* RadioGroup1;   // Small Sample Confidence Limits: "Yes" = 1, "No" = 2
  vp::OptionGroup* RadioGroup2;   // Confidence Limits: code = item + 1
  // Leslie results.
  vp::NumberField* C3Num;
  vp::NumberField* PNNum;
  vp::NumberField* SENNum;
  vp::NumberField* XLLNum;
  vp::NumberField* UCLNum;
  QLabel* LeslieCLLabel;
  QLabel* Label_to_1;
  QLabel* NoCL1Label;
  // Ricker results.
  vp::NumberField* H2Num;
  vp::NumberField* PN2Num;
  vp::NumberField* SEN2Num;
  vp::NumberField* XLL3Num;
  vp::NumberField* UCL3Num;
  QLabel* RickerCLLabel;
  QLabel* Label_to_2;
  QLabel* NoCL2Label;
  QLabel* LabelNoRicker;
  // Plots.
  vp::ScatterChart* LeslieChart;  // catch per unit effort against accumulated catch
  vp::ScatterChart* RickerChart;  // the same, logarithmic, against accumulated effort

  // Window state: the option codes.
  std::int32_t ITTT = 2;  // small-sample limits: 1 yes, 2 no
  std::int32_t LCL = 2;   // confidence code

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void clearAfterOption(vp::OptionGroup* group) override;
  void resultsCleared() override;
  bool readInput(vb::REMOVAL& call) override;
  vw::Check validateInput(const vb::REMOVAL& call) override;
  void showResults(const vb::REMOVAL& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // The limits shown (each pair with its "to") or, per model, "Sample size too small".
  void showLimits(bool leslie, bool ricker);
  // The Ricker results, or the message that its slope is not negative.
  void showRicker(bool shown);
  // Zeroes the four limits and shows both pairs: what an option change makes stale.
  void clearLimits();

  std::vector<QWidget*> rickerGroup_;
  bool leslieLimitsShown_ = true;
  bool rickerShown_ = true;
  bool rickerLimitsShown_ = true;
};
