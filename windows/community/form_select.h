#pragma once
// Resource Selection (Selection Indices) (USEAVAIL): for 2 to 100 named habitats or foods,
// the amount available (known, or counted in a sample of available units) and the amount
// used give the test of random selection, the selection indices w with their standardized
// values, and Bonferroni-corrected 95 % limits of the proportions used and of w. Input
// file "Select.in".
#include "USEAVAIL_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormSelect : public vw::EngineWindow<vb::USEAVAIL> {
  Q_OBJECT
 public:
  explicit TFormSelect(QWidget* parent = nullptr);

  static constexpr int kMaxCategories = vb::USEAVAIL::kMaxCategories;
  // Characters of a name kept in the input file.
  static constexpr int kNameWidth = 24;

  vp::NumberField* NFNum;         // NF, the habitats or foods (2 to 100)
  vp::OptionGroup* RadioGroup1;   // design code = item + 1
  vw::DataTable* AdvStringGrid1;  // name, amount available, amount used
  vw::ResultTable* AdvStringGrid2;  // name, proportion used, w, standardized w
  vw::ResultTable* AdvStringGrid3;  // name, limits of the proportion used, SE and limits of w
  // Results.
  vp::NumberField* CHI2Num;
  vp::NumberField* NDFNum;
  vp::NumberField* P23Num;
  vp::NumberField* ZBONNum;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::USEAVAIL& call) override;
  vw::Check validateInput(const vb::USEAVAIL& call) override;
  void showResults(const vb::USEAVAIL& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void prepareLoad() override { loading_ = true; }
  void loadFinished() override { loading_ = false; }

 private:
  void setAvailableHeader();
  bool loading_ = false;  // a file sets the design: no information box then
};
