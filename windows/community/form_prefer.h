#pragma once
// Habitat and Dietary Preference - Manly's Alpha (DIETPICK): the amount of each of 3 to
// 500 food (prey) types in the environment and in the diet, and for depleting prey the
// proportion of each type still alive at the end, give the forage ratio and Manly's alpha
// of each type and the alpha of non-selective feeding. Input file "Prefer.in".
#include "DIETPICK_binding.h"
#include "procedure_window.h"

class TFormPrefer : public vw::EngineWindow<vb::DIETPICK> {
  Q_OBJECT
 public:
  explicit TFormPrefer(QWidget* parent = nullptr);

  static constexpr int kMaxFoods = vb::DIETPICK::kMaxFoods;

  vp::NumberField* NFNum;        // k, the food types: rows of both tables
  vp::OptionGroup* RadioGroup1;  // prey population: 1 constant, 2 variable
  // Amount in the environment (column 1), in the diet (2), proportion alive (3, variable
  // prey only; hidden with constant prey, keeping its cells).
  vw::DataTable* AdvStringGrid1;
  vw::ResultTable* AdvStringGrid2;  // forage ratio and alpha of each food type
  vp::NumberField* AMNum;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::DIETPICK& call) override;
  vw::Check validateInput(const vb::DIETPICK& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  void showPopulationLayout();
  // The proportions alive of rows 1..k as a 32-bit sum: the values read with variable
  // prey; with constant prey the hidden cells, a blank or other text counting 0.
  float aliveSum_ = 0.0f;
};
