#pragma once
// Stratified Sampling (LYRMEAN): the size, sample size and sample mean and variance (or
// proportion) of 2 to 30 strata give the stratified mean and population total with
// their standard errors, effective degrees of freedom and confidence limits; on request
// the sample is allocated among the strata for a new survey, in proportion to their
// sizes or optimally (for a fixed cost or a fixed width of the confidence interval, or
// without cost data). Input file "Strata.in".
#include "LYRMEAN_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormStrata : public vw::EngineWindow<vb::LYRMEAN> {
  Q_OBJECT
 public:
  explicit TFormStrata(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* ISTNum;     // number of strata, 2 to 30
  vp::NumberField* DNum;       // precision of proportional allocation and of optimal allocation without costs
  vp::NumberField* CZERONum;   // overhead cost
  vp::NumberField* COSTNum;    // total money available
  vp::NumberField* D6Num;      // precision of optimal allocation for a fixed width
  vw::DataTable* AdvStringGridIN;    // N, n, mean or proportion, variance of each stratum
  vw::DataTable* AdvStringGridCOST;  // cost per unit of each stratum
  vp::OptionGroup* RadioGroupINDEX;
  vp::OptionGroup* RadioGroupLCL;
  vp::OptionGroup* RadioGroupIOPTION;
  vp::OptionGroup* RadioGroupICOST;
  vp::OptionGroup* RadioGroupI7;
  // Results.
  vp::NumberField* XSTNum;
  vp::NumberField* XLNum;
  vp::NumberField* XUNum;
  vp::NumberField* SENum;
  vp::NumberField* XTOTNum;
  vp::NumberField* ZLNum;
  vp::NumberField* ZUNum;
  vp::NumberField* SET1Num;
  vp::NumberField* DFNum;
  vp::NumberField* ENNum;
  vp::NumberField* EN2Num;
  vw::ResultTable* AdvStringGridOut;  // the allocation per stratum
  QLabel* CL1Label;
  QLabel* CL2Label;
  QLabel* LabelIOPTION;   // heading of the allocation
  QLabel* EquationLabel;  // "(Eq. 8.27)" or "(Eq. 8.28)"
  QLabel* LabelEN;        // "Total sample size needed for an infinite population"
  QLabel* LabelEN2;
  QLabel* NoteLabel;      // "Note:"
  QLabel* NoteTextLabel;  // the note on sample sizes
  QLabel* FiniteLabel;    // the finite-population note

  // Window state: the option codes.
  std::int32_t INDEX = 1;    // 1 measurements, 2 proportions
  std::int32_t LCL = 2;      // confidence code
  std::int32_t IOPTION = 2;  // 1 proportional, 2 optimal, 3 no allocation
  std::int32_t ICOST = 1;    // 1 cost data available, 2 not
  std::int32_t I7 = 1;       // 1 fixed cost, 2 fixed width of the confidence interval

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  bool readInput(vb::LYRMEAN& call) override;
  vw::Check validateInput(const vb::LYRMEAN& call) override;
  void showResults(const vb::LYRMEAN& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Enables the controls that the allocation options use, and disables the others.
  void enableForOptions();
  // Blanks the results the data cannot give, with the note line's reason, and notes an
  // allocation larger than its stratum.
  void noteWhatCannotBeEstimated(const vb::LYRMEAN& call);
  void enable(QWidget* control, bool on);
  // Puts two option groups in one row of the option column, at row `at`.
  void sideBySide(vp::OptionGroup* left, vp::OptionGroup* right, int at);
  // Whether the fixed-width precision (D6Num) is in use: optimal allocation with cost
  // data, for a fixed width of the confidence interval.
  bool fixedWidth() const { return IOPTION == 2 && ICOST == 1 && I7 == 2; }
};
