#pragma once
// Life Tables (AGETABLE): a life table of 3 to 199 age groups by one of six methods, from
// deaths, cohort sizes or an age structure, with a rate of population growth where the
// method needs one. Input file "Life.in".
#include <QLabel>

#include "AGETABLE_binding.h"
#include "procedure_window.h"

class TFormLife : public vw::EngineWindow<vb::AGETABLE> {
  Q_OBJECT
 public:
  explicit TFormLife(QWidget* parent = nullptr);

  static constexpr int kMaxGroups = vb::AGETABLE::kMaxGroups;  // n
  static constexpr int kRows = vb::AGETABLE::kRows;            // rows of both tables

  vp::NumberField* NAGENum;       // n, the age groups
  vp::OptionGroup* RadioGroup1;   // method 1..6
  QLabel* RLabel;
  vp::NumberField* RNum;          // r, methods 5 and 6
  vw::DataTable* AdvStringGrid1;  // input: one data column, two with method 4
  vw::ResultTable* AdvStringGrid2;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::AGETABLE& call) override;
  vw::Check validateInput(const vb::AGETABLE& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void sizeApplied(vp::NumberField* size, std::optional<std::int32_t> n) override;

 private:
  // The input table's columns and the growth rate after the method.
  void showMethod(std::int32_t method);
};
