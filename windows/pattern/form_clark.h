#pragma once
// Clark and Evans Test (SPACETST): the area of the study area, the number of individuals
// and their distances to the nearest neighbour (or the sum of the distances and of their
// squares); the observed and expected mean distances, the standard error, z and the index
// of aggregation. Input file "Clark.in".
#include "SPACETST_binding.h"
#include "neighbour_window.h"

class TFormClark : public NeighbourWindow<vb::SPACETST> {
  Q_OBJECT
 public:
  explicit TFormClark(QWidget* parent = nullptr);

  static constexpr int kMaxIndividuals = static_cast<int>(vb::SPACETST::kDistances);

  vp::NumberField* AREANum;
  // Results.
  vp::NumberField* RANum;
  vp::NumberField* RENum;
  vp::NumberField* SRNum;
  vp::NumberField* ZEDNum;
  vp::NumberField* RRNum;

 protected:
  bool readInput(vb::SPACETST& call) override;
  vw::Check validateInput(const vb::SPACETST& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
};
