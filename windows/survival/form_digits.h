#pragma once
// Significant Digits for Recording Data (PRECISN): from a pilot sample, how finely a kind
// of measurement should be recorded, by the Sokal and Rohlf rule (30 to 300 steps over
// the range) and by Barford's method (the relative accuracy of the standard error).
// Input file "Digit.in".
#include <cstdint>

#include "PRECISN_binding.h"
#include "procedure_window.h"

class TFormDigits : public vw::EngineWindow<vb::PRECISN> {
  Q_OBJECT
 public:
  explicit TFormDigits(QWidget* parent = nullptr);

  static constexpr int kMaxValues = vb::PRECISN::kMaxValues;

  // Inputs.
  vp::NumberField* NNum;          // sample size, 3 to 5000
  vw::DataTable* AdvStringGrid1;  // the measurements
  // Results.
  vp::NumberField *SUMNum, *ZSUMNum, *XMINNum, *XMAXNum;
  vp::NumberField *RANGENum, *XLRANNum, *XURANNum;
  vp::NumberField *RELACCNum, *PROBERNum, *XLRAN2Num, *XURAN2Num, *RANGE2Num;

 protected:
  bool readInput(vb::PRECISN& call) override;
  vw::Check validateInput(const vb::PRECISN& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
