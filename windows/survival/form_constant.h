#pragma once
// Log-Transformation Constant in log (X+c) (LOGSHIFT): for a grid of trial constants c
// the skewness g1 and kurtosis g2 of log(X + c), and the c whose |g1| + |g2| is the
// smallest. The grid runs between default limits or the user's own. Input file
// "Constant.in".
#include <cstdint>

#include "LOGSHIFT_binding.h"
#include "procedure_window.h"

class TFormConstant : public vw::EngineWindow<vb::LOGSHIFT> {
  Q_OBJECT
 public:
  explicit TFormConstant(QWidget* parent = nullptr);

  static constexpr int kMaxValues = vb::LOGSHIFT::kMaxValues;
  static constexpr int kRows = vb::LOGSHIFT::kRows;

  // Inputs.
  vp::NumberField* XNNum;        // sample size, 3 to 5000
  vp::OptionGroup* RadioGroup1;  // c values: 1 default limits, 2 the user's
  vp::NumberField* ANum;         // lower limit of c (shown for code 2)
  vp::NumberField* ZNum;         // upper limit of c (shown for code 2)
  vw::DataTable* AdvStringGrid1; // the values
  // Results.
  vp::NumberField* Z66Num;         // the recommended c
  vw::ResultTable* AdvStringGrid2; // c, G, g1, g2 of each trial constant

  // Window state: the limits code.
  std::int32_t KKK = 1;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::LOGSHIFT& call) override;
  vw::Check validateInput(const vb::LOGSHIFT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  void showLimits();
};
