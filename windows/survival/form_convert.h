#pragma once
// Conversion of Survival Rates (RATESCAL): a finite survival rate moved to another time
// base, or an instantaneous mortality rate turned into a finite survival rate. No input
// file and no table.
#include <cstdint>

#include "RATESCAL_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormConvert : public vw::EngineWindow<vb::RATESCAL> {
  Q_OBJECT
 public:
  explicit TFormConvert(QWidget* parent = nullptr);

  // Inputs.
  vp::OptionGroup* RadioGroup1;  // Conversion: code 1 finite rate to a new time base, 2 instantaneous rate
  vp::NumberField* XNum;         // the rate
  vp::NumberField* YNum;         // its time base (code 1)
  vp::NumberField* ZNum;         // the new time base (code 1)
  QLabel* Labelin;
  QLabel* LabelFinite1;
  QLabel* LabelFinite2;
  // Results.
  vp::NumberField* OutNum;
  QLabel* StaticTextOut;

  // Window state: the conversion code.
  std::int32_t ICODE = 1;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::RATESCAL& call) override;
  vw::Check validateInput(const vb::RATESCAL& call) override;

 private:
  // Labels and fields of the conversion code.
  void showConversion();
};
