#pragma once
// Niche Breadth (RESUSE, breadth mode): the use of up to 300 resource states by one
// species, optionally with the abundance of each state, gives Levins' standardized
// breadth, the Shannon-Wiener evenness, Smith's FT with its limits, the number of
// frequently used states and, with abundances, Hurlbert's B' and its standardized form
// with their limits. Input file "NicheB.in".
#include "RESUSE_binding.h"
#include "procedure_window.h"

class QFrame;
class QLabel;

class TFormNicheB : public vw::EngineWindow<vb::RESUSE> {
  Q_OBJECT
 public:
  explicit TFormNicheB(QWidget* parent = nullptr);

  static constexpr int kMaxStates = vb::RESUSE::kMaxStates;

  vp::NumberField* NNNNum;   // Y, the individuals measured
  vp::NumberField* NRNum;    // n, the resource states: rows of the table
  vp::NumberField* XPRONum;  // cutoff proportion of a frequently used state
  vp::OptionGroup* RadioGroup1;  // confidence code = item + 1
  vp::OptionGroup* RadioGroup2;  // abundance code: 1 equal, 2 given in column 2
  vw::DataTable* AdvStringGrid1;  // use (column 1) and abundance (column 2) of each state
  // Results.
  vp::NumberField* BANum;
  vp::NumberField* SWNum;
  vp::NumberField* FTNum;
  vp::NumberField* XLFTNum;
  vp::NumberField* XUFTNum;
  vp::NumberField* JNum;
  vp::NumberField* BPNum;
  vp::NumberField* VARBPNum;
  vp::NumberField* XLCLBPNum;
  vp::NumberField* XUCLBPNum;
  vp::NumberField* BPANum;
  vp::NumberField* XLBPANum;
  vp::NumberField* XUBPANum;
  QLabel* LabelCL1;
  QLabel* LabelCL2;
  QLabel* LabelCL3;
  // Everything of Hurlbert's measures, shown only with abundances given.
  std::vector<QWidget*> hurlbertGroup;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::RESUSE& call) override;
  vw::Check validateInput(const vb::RESUSE& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // The table's third column and Hurlbert's results follow the abundance code.
  void showAbundanceLayout();
  void setLimitLabels(std::int32_t code);
};
