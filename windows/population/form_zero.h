#pragma once
// Zero-Truncated Poisson Test of Equal Catchability (TRAPEQ): the number of sampling
// times and how many animals were caught once, twice, ...; the fitted zero-truncated
// Poisson (or binomial, when captures are frequent) with its expected frequencies.
// Input file "Zero.in".
#include "TRAPEQ_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormZero : public vw::EngineWindow<vb::TRAPEQ> {
  Q_OBJECT
 public:
  explicit TFormZero(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* SNum;           // sampling times, 3 to 50: also the rows of both tables
  vw::DataTable* AdvStringGrid1;   // column 0 times caught (fixed, a file may set it), column 1 animals
  // Results.
  vp::NumberField* DENNum;
  vp::NumberField* XXBARNum;
  vp::NumberField* XMPNum;         // the Poisson mean, or the binomial P
  QLabel* XMPLabel;
  QLabel* PLabel2;                 // "*" before the binomial note
  QLabel* PLabel;                  // the binomial note
  vw::ResultTable* AdvStringGrid2; // times caught, observed and expected frequencies

 protected:
  bool readInput(vb::TRAPEQ& call) override;
  vw::Check validateInput(const vb::TRAPEQ& call) override;
  void showResults(const vb::TRAPEQ& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void prepareLoad() override;

 private:
  // The binomial fit's label and note, or the Poisson's.
  void showFit(bool binomial);
};
