#pragma once
// Box-Cox Transformation (POWTRANS): the power lambda that makes a positive sample most
// nearly normal, with its 95 % limits, the log-likelihood at the estimate and at 20 fixed
// powers. The sample comes as individual values or as a frequency distribution (one
// table shown for each), and a constant may be added to every value first. Input file
// "BoxCox.in".
#include <cstdint>

#include "POWTRANS_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormBoxCox : public vw::EngineWindow<vb::POWTRANS> {
  Q_OBJECT
 public:
  explicit TFormBoxCox(QWidget* parent = nullptr);

  static constexpr int kMaxValues = vb::POWTRANS::kMaxValues;
  static constexpr int kTableRows = vb::POWTRANS::kTableRows;

  // Inputs.
  vp::OptionGroup* RadioGroup2;  // Data Input: 1 individual values, 2 frequency distribution
  vp::OptionGroup* RadioGroup1;  // Constant: 1 add one, 2 do not
  vp::NumberField* NNum;         // values or classes, 3 to 9000
  QLabel* NLabel;
  vp::NumberField* XKONSTNum;    // the constant
  vw::DataTable* AdvStringGridObserved;  // individual values (data-input code 1)
  vw::DataTable* AdvStringGridFreq;      // class values and frequencies (code 2), no fixed column
  // Results.
  vp::NumberField *LAMNum, *L1Num, *L2Num, *L0Num;
  vw::ResultTable* AdvStringGridOutput;  // lambda and log-likelihood, blank when cleared

  // Window state.
  std::int32_t IF8 = 2;   // data-input code
  std::int32_t IKON = 2;  // constant code

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void resultsCleared() override;
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  bool readInput(vb::POWTRANS& call) override;
  vw::Check validateInput(const vb::POWTRANS& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  void showTableOfCode();
  std::int32_t rows_ = 0;  // N of the run when in range, else 0
};
