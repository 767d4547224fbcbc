#pragma once
// Petersen Method: two-sample mark-recapture estimate of a closed population (MRTWO).
// No input file and no table: three counts, the sampling and confidence options.
#include "MRTWO_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormPetersen : public vw::EngineWindow<vb::MRTWO> {
  Q_OBJECT
 public:
  explicit TFormPetersen(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* XMNum;
  vp::NumberField* CNum;
  vp::NumberField* RNum;
  vp::OptionGroup* RadioGroup1;  // Sampling: "With Replacement" = 2, "Without Replacement" = 1
  vp::OptionGroup* RadioGroup2;  // Confidence Limits: code = item + 1
  // Results.
  vp::NumberField* XNNum;
  vp::NumberField* XLLNum;
  vp::NumberField* XULNum;
  QLabel* StaticTextPop;
  QLabel* LabelCL;

  // Window state: the option codes.
  std::int32_t K = 1;    // sampling code
  std::int32_t LCL = 2;  // confidence code

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  vw::Check validateInput(const vb::MRTWO& call) override;
  void warn(const vb::MRTWO& call, vw::Check check) override;
};
