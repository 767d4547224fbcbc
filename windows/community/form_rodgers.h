#pragma once
// Rodgers' Index for Cafeteria Food Preferences (FOODRANK): the times of 2 to 50 checks of
// a cafeteria experiment and, for 2 to 500 food types, the cumulative proportion (or
// amount) of each eaten by each check give each food type's index of preference: the area
// under its curve of amount eaten against time over the largest such area. Input file
// "Rodgers.in".
#include "FOODRANK_binding.h"
#include "cross_table.h"
#include "procedure_window.h"

class TFormRodgers : public vw::EngineWindow<vb::FOODRANK> {
  Q_OBJECT
 public:
  explicit TFormRodgers(QWidget* parent = nullptr);

  static constexpr int kMaxFoods = vb::FOODRANK::kMaxFoods;
  static constexpr int kMaxChecks = vb::FOODRANK::kMaxChecks;

  vp::NumberField* NFNum;  // k, the food types (2 to 500): rows of the consumption and result tables
  vp::NumberField* NTNum;  // m, the checks (2 to 50): rows of the times table, columns of the consumption table
  vw::DataTable* AdvStringGrid1;   // time of each check
  vw::CrossTable* AdvStringGrid2;  // amount of food type i eaten by check j
  vw::ResultTable* AdvStringGrid3;  // index of each food type

 protected:
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  bool readInput(vb::FOODRANK& call) override;
  vw::Check validateInput(const vb::FOODRANK& call) override;
  void showResults(const vb::FOODRANK& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  bool typedAmountValid(int col, int row, const QString& text);
};
