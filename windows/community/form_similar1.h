#pragma once
// Similarity Coefficients - Binary Coefficients (AFFINITY procedure 1): the four cells of
// the 2 x 2 table of species present and absent in two samples give the Jaccard,
// Sorensen, simple matching and Baroni-Urbani and Buser coefficients. No table; input
// file "Similar1.in".
#include "AFFINITY_binding.h"
#include "procedure_window.h"

class TFormSimilar1 : public vw::EngineWindow<vb::AFFINITY> {
  Q_OBJECT
 public:
  explicit TFormSimilar1(QWidget* parent = nullptr);

  // Inputs, empty when the window opens.
  vp::NumberField* ANum;   // species present in both samples
  vp::NumberField* BNum;   // absent in I, present in J
  vp::NumberField* C4Num;  // absent in J, present in I
  vp::NumberField* D4Num;  // absent in both
  // Results.
  vp::NumberField* SJNum;
  vp::NumberField* SSNum;
  vp::NumberField* SMNum;
  vp::NumberField* BUBNum;

 protected:
  bool readInput(vb::AFFINITY& call) override;
  vw::Check validateInput(const vb::AFFINITY& call) override;
  void showResults(const vb::AFFINITY& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
