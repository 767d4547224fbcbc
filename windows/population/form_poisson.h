#pragma once
// Sampling from a Poisson Distribution (RANDCNT): quadrat counts as a frequency table,
// the variance-to-mean test and three goodness-of-fit tests of a Poisson distribution.
// Input file "Poisson.in".
#include "RANDCNT_binding.h"
#include "procedure_window.h"

class TFormPoisson : public vw::EngineWindow<vb::RANDCNT> {
  Q_OBJECT
 public:
  explicit TFormPoisson(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* NCLASSNum;     // number of frequency classes, 2 to 100
  vw::DataTable* AdvStringGrid1;  // quadrats holding 0, 1, 2, ... individuals
  // Results.
  vw::ResultTable* AdvStringGrid2;  // count, observed and expected frequency; N + 2 rows
  vp::NumberField* NNum;
  vp::NumberField* XBARNum;
  vp::NumberField* VAR1Num;
  vp::NumberField* VNEWNum;
  vp::NumberField* CHI3Num;
  vp::NumberField* N66Num;
  vp::NumberField* ALPHA7Num;
  vp::NumberField* CHI2Num;
  vp::NumberField* NDFNum;
  vp::NumberField* ALPHA8Num;
  vp::NumberField* N1Num;   // small expected frequencies, no cells combined
  vp::NumberField* N5Num;
  vp::NumberField* NCOMNum;
  vp::NumberField* N1CNum;  // the same, with the last cells combined
  vp::NumberField* N5CNum;
  vp::NumberField* CHI4Num;
  vp::NumberField* NDF4Num;
  vp::NumberField* ALPHA9Num;
  vp::NumberField* GWILL2Num;
  vp::NumberField* NDF5Num;
  vp::NumberField* ALPHAXNum;

 protected:
  bool readInput(vb::RANDCNT& call) override;
  vw::Check validateInput(const vb::RANDCNT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
