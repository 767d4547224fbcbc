#pragma once
// Construction of Strata (LAYERCUT): from raw values of the stratification variable or
// from its frequency distribution, the cumulative square root of the frequencies by
// class and the upper boundary of each of 2 to 100 strata on that scale. Input file
// "Cumsqrt.in".
#include "LAYERCUT_binding.h"
#include "procedure_window.h"

class TFormCumsqrt : public vw::EngineWindow<vb::LAYERCUT> {
  Q_OBJECT
 public:
  explicit TFormCumsqrt(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* LYRMEANNum;  // number of strata desired, 2 to 100
  vp::NumberField* NDNum;       // number of raw values, 2 to 1400 (raw data)
  vp::NumberField* NCLASSNum;   // number of classes, 2 to 1400 (frequency distribution)
  vw::DataTable* AdvStringGrid1;  // raw values
  vw::DataTable* AdvStringGrid2;  // class value and frequency
  vp::OptionGroup* RadioGroupIDATA;
  // Results.
  vw::ResultTable* AdvStringGrid3;  // class value, frequency, cumulative sqrt(f)
  vw::ResultTable* AdvStringGrid4;  // boundaries

  // Window state: 1 raw data, 2 frequency distribution.
  std::int32_t IDATA = 1;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::LAYERCUT& call) override;
  vw::Check validateInput(const vb::LAYERCUT& call) override;
  void showResults(const vb::LAYERCUT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void prepareLoad() override;
};
