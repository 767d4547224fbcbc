#pragma once
// Byth and Ripley, and T-square: population density from the distances measured at
// random points (NEARDIST). One class serves both windows; the procedure code given
// when it is made (1 Byth and Ripley, 2 T-square) picks the engine's procedure, the
// result fields, the checks and the input file name.
#include <cstdint>

#include "NEARDIST_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormByth : public vw::EngineWindow<vb::NEARDIST> {
  Q_OBJECT
 public:
  enum Procedure : std::int32_t { BythRipley = 1, Tsquare = 2 };
  explicit TFormByth(Procedure procedure = BythRipley, QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* NNum;
  vp::OptionGroup* RadioGroup1;  // Confidence Limits: code = item + 1
  vw::DataTable* AdvStringGrid1;  // the point, x and r of each random point
  // Results. Byth and Ripley: HNum, IDFNum, PINum; T-square: HNum, CREGNum, CAGGNum and
  // the verdict. The others stay null.
  vp::NumberField* HNum = nullptr;
  vp::NumberField* IDFNum = nullptr;
  vp::NumberField* PINum = nullptr;
  vp::NumberField* CREGNum = nullptr;
  vp::NumberField* CAGGNum = nullptr;
  QLabel* LabelAccept = nullptr;
  vw::ResultTable* AdvStringGrid2;  // the four estimates (rows 2 to 5)

  // Window state.
  const std::int32_t JJJ;  // procedure code
  std::int32_t LCL = 2;    // confidence code

  // The hypothesis Hines' test accepts: h(T) at or below the regular critical value
  // (regular), at or above the aggregated one (clumped), or between (random).
  static QString verdict(double h, double creg, double cagg);

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void clearAfterOption(vp::OptionGroup* group) override;
  void resultsCleared() override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::NEARDIST& call) override;
  vw::Check validateInput(const vb::NEARDIST& call) override;
  void showResults(const vb::NEARDIST& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  bool tsquare() const { return JJJ == Tsquare; }
  // "0" into the limits of the four estimates (columns 3 and 4, rows 2 to 5).
  void zeroLimits();
};
