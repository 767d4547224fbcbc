#pragma once
// Radio Telemetry Survival Rates (Mayfield) (DAILYSUR): daily survival of radio-tagged
// animals checked at intervals, Mayfield's estimate and the maximum-likelihood estimate
// with its standard error and limits, and the finite survival rate over a number of days
// with its limits. One table row per interval length: the length (column 0, an ordinary
// column preset to 1, 2, 3 ...), the animals that lived through such intervals and those
// found dead. Input file "Mayfield.in".
#include <cstdint>

#include "DAILYSUR_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormMayfiel : public vw::EngineWindow<vb::DAILYSUR> {
  Q_OBJECT
 public:
  explicit TFormMayfiel(QWidget* parent = nullptr);

  static constexpr int kMaxRows = vb::DAILYSUR::kMaxRows;

  // Inputs.
  vp::NumberField* NNum;          // table rows, 1 to 200
  vp::NumberField* XDNum;         // days of the adjusted (finite) survival rate
  vp::OptionGroup* RadioGroup1;   // Confidence Limits: code = item + 1
  vw::DataTable* AdvStringGrid1;  // interval length, alive, dead
  // Results.
  vp::NumberField* SNum;
  vp::NumberField* SMNum;
  vp::NumberField* SPNum;
  vp::NumberField* PLNum;
  vp::NumberField* PUNum;
  vp::NumberField* ZNum;
  vp::NumberField* ZLLNum;
  vp::NumberField* ZULNum;
  QLabel* LabelCL;
  QLabel* LabelD1;
  QLabel* LabelAdjust;
  QLabel* LabelD2;
  QLabel* LabelD3;
  QLabel* LabelDCL;

  // Window state: the confidence code.
  std::int32_t LCL = 2;

  // Shows the adjusted-rate controls while the days read as a whole number above 0, and
  // hides them otherwise (what leaving the days field does).
  void XDNumExit();

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::DAILYSUR& call) override;
  vw::Check validateInput(const vb::DAILYSUR& call) override;
  void showResults(const vb::DAILYSUR& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void loadFinished() override;
};
