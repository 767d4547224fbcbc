#pragma once
// Calculating a Theoretical Negative Binomial Distribution (KEXPECT): the expected
// frequency of each class 0, 1, 2, ... for a given mean, exponent k and sample size.
// Input file "NegFit.in".
#include "KEXPECT_binding.h"
#include "procedure_window.h"

class TFormNegFit : public vw::EngineWindow<vb::KEXPECT> {
  Q_OBJECT
 public:
  explicit TFormNegFit(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* XBARNum;
  vp::NumberField* KNum;
  vp::NumberField* NCLNum;  // classes, 2 to 1400: also the rows of the result table
  vp::NumberField* NNum;
  // Results: class 0, 1, 2, ... and its expected frequency.
  vw::ResultTable* AdvStringGrid1;

 protected:
  bool readInput(vb::KEXPECT& call) override;
  vw::Check validateInput(const vb::KEXPECT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
