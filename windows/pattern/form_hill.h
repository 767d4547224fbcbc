#pragma once
// Contiguous Quadrats (TTLQV) (BLOCKVAR): the counts of 10 to 4000 contiguous quadrats
// along a belt transect and the largest block size; the degrees of freedom and Hill's
// two-term local quadrat variance of every block size. Input file "Hill.in".
#include "BLOCKVAR_binding.h"
#include "procedure_window.h"

class TFormHill : public vw::EngineWindow<vb::BLOCKVAR> {
  Q_OBJECT
 public:
  explicit TFormHill(QWidget* parent = nullptr);

  static constexpr int kMaxQuadrats = vb::BLOCKVAR::kQuadrats;
  static constexpr int kMaxBlockSize = vb::BLOCKVAR::kBlockSizes;

  vp::NumberField* NQNum;         // number of quadrats: the rows of the count table
  vp::NumberField* NMNum;         // largest block size: the rows of the result table
  vw::DataTable* AdvStringGrid1;  // the count of each quadrat
  vw::ResultTable* AdvStringGrid2;

 protected:
  bool readInput(vb::BLOCKVAR& call) override;
  vw::Check validateInput(const vb::BLOCKVAR& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
