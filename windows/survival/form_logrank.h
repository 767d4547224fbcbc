#pragma once
// Log Rank Test (SURVTEST): compares the survival of two groups followed over the same
// time periods, from the number at risk and the deaths of each group in each period; the
// chi-square with the decision at the 5 % level. Input file "LogRank.in".
#include "SURVTEST_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormLogRank : public vw::EngineWindow<vb::SURVTEST> {
  Q_OBJECT
 public:
  explicit TFormLogRank(QWidget* parent = nullptr);

  static constexpr int kMaxPeriods = vb::SURVTEST::kMaxPeriods;

  // Inputs.
  vp::NumberField* NDAYSNum;      // time periods, 2 to 1000
  vw::DataTable* AdvStringGrid1;  // group 1: at risk, deaths
  vw::DataTable* AdvStringGrid2;  // group 2
  // Results.
  vp::NumberField* CHINum;
  QLabel* KP0_StaticText;  // ACCEPT
  QLabel* KP1_StaticText;  // REJECT
  QLabel* KGR_StaticText;  // which group survives better

 protected:
  void resultsCleared() override;
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::SURVTEST& call) override;
  vw::Check validateInput(const vb::SURVTEST& call) override;
  void showResults(const vb::SURVTEST& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
