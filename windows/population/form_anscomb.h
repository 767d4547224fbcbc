#pragma once
// Goodness-of-fit to a Negative Binomial Distribution (KFITTEST): Anscombe's U-test from
// the sample's size, mean, variance and k, or his T-test, which also takes the frequency
// distribution of the counts. Input file "Anscombe.in".
#include "KFITTEST_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormAnscomb : public vw::EngineWindow<vb::KFITTEST> {
  Q_OBJECT
 public:
  explicit TFormAnscomb(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* XNNum;
  vp::NumberField* XNum;
  vp::NumberField* SSNum;
  vp::NumberField* XKNum;
  vw::DataTable* AdvStringGrid1;  // row i: quadrats holding i - 1 organisms (T-test only)
  vp::OptionGroup* RadioGroup1;   // "U-test" = 1, "T-test of Anscombe" = 2
  // Results.
  vp::NumberField* TestNum;
  vp::NumberField* SENum;
  vp::NumberField* ANum;
  QLabel* TestLabel;
  QLabel* LabelEqStat;
  QLabel* SELabel;
  QLabel* LabelEqSE;
  QLabel* ALabel;

  // Window state: the test code.
  std::int32_t ITEST = 2;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::KFITTEST& call) override;
  vw::Check validateInput(const vb::KFITTEST& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // The table shown and the labels of the test `code`.
  void showTest(std::int32_t code);
  // The last row whose number of quadrats is not "0" (0 when there is none).
  int lastClassRow() const;
};
