#pragma once
// Expectation of Life (LONGEVTY): a life table of 3 to 500 lines (the number alive at the
// start of each time period and the accidental deaths in it), the length of one period,
// the time unit and a confidence level give the expectation of further life, its
// standard error and confidence limits. Input file "Ex.in".
#include <QLabel>

#include "LONGEVTY_binding.h"
#include "procedure_window.h"

class TFormEx : public vw::EngineWindow<vb::LONGEVTY> {
  Q_OBJECT
 public:
  explicit TFormEx(QWidget* parent = nullptr);

  static constexpr int kMaxLines = vb::LONGEVTY::kMaxLines;

  vp::NumberField* CORRNum;       // time step, 1 decimal
  vp::DropDownList* ComboBox1;    // time unit, codes 1..5
  vp::NumberField* MNum;          // M, lines of the life table
  vp::OptionGroup* RadioGroup1;   // confidence code = item + 1
  vw::DataTable* AdvStringGrid1;  // number alive, accidental deaths
  // Results.
  vp::NumberField* EXNum;
  vp::NumberField* VAREXNum;
  vp::NumberField* XMINNum;
  vp::NumberField* XMAXNum;
  QLabel* LabelTime;
  QLabel* CLLabel;

 protected:
  void showDefaults() override;
  void listChosen(vp::DropDownList* list) override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::LONGEVTY& call) override;
  vw::Check validateInput(const vb::LONGEVTY& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
