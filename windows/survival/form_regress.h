#pragma once
// Geometric Mean Regression (GMFIT): the standard regression of Y on X and Ricker's
// geometric mean regression of up to 2000 pairs, either column taken as Y and each
// variable optionally transformed, with the Y that both lines predict at up to 100 X
// values. Input file "Regress.in".
#include <cstdint>

#include "GMFIT_binding.h"
#include "procedure_window.h"

class TFormRegress : public vw::EngineWindow<vb::GMFIT> {
  Q_OBJECT
 public:
  explicit TFormRegress(QWidget* parent = nullptr);

  static constexpr int kMaxPairs = vb::GMFIT::kMaxPairs;
  static constexpr int kMaxPoints = vb::GMFIT::kMaxPoints;

  // Inputs.
  vp::OptionGroup* RadioGroup1;    // which column is Y: code = item index + 1
  vp::DropDownList* ComboBox1;     // transformation of X: code = item index
  vp::DropDownList* ComboBox2;     // transformation of Y: code = item index
  vp::NumberField* NNum;           // pairs, 1 to 2000
  vp::NumberField* NPNum;          // predicted points, 1 to 100
  vw::DataTable* AdvStringGrid1;   // the pairs
  vw::DataTable* AdvStringGrid2;   // the X values to predict from
  vw::ResultTable* AdvStringGrid3; // the X values and the Y of both lines (kept on input changes)
  // Results.
  vp::NumberField *XBARNum, *YBARNum, *VARXNum, *VARYNum, *COVAXYNum, *RNum;
  vp::NumberField *BYNum, *AYNum, *SEBNum, *AANum, *BBNum;
  vp::NumberField *RICKNum, *SEB2Num, *R22Num;

 protected:
  void showDefaults() override;
  bool readInput(vb::GMFIT& call) override;
  vw::Check validateInput(const vb::GMFIT& call) override;
  void showResults(const vb::GMFIT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  std::int32_t points_ = 0;  // NP of the run
};
