#pragma once
// Campbell and Clarke Test (SPATTEST): the area of the study area, the number of
// individuals and their distances to the nearest neighbour with a set of distance
// classes (or only the sums of the distances and of their squares); the Clark and Evans
// test, Thompson's test and, for 20 or more raw distances, Campbell and Clarke's
// goodness-of-fit test with its class table. Input file "Campbell.in".
#include <vector>

#include "SPATTEST_binding.h"
#include "neighbour_window.h"

class TFormCampbell : public NeighbourWindow<vb::SPATTEST> {
  Q_OBJECT
 public:
  explicit TFormCampbell(QWidget* parent = nullptr);

  static constexpr int kMaxIndividuals = static_cast<int>(vb::SPATTEST::kDistances);
  static constexpr int kMaxClasses = static_cast<int>(vb::SPATTEST::kClasses);
  // The fewest individuals of the goodness-of-fit test.
  static constexpr int kFewestForFit = 20;

  vp::NumberField* AreaNum;
  vp::NumberField* ANNum;          // number of distance classes (raw data)
  QLabel* ANLabel;
  vw::DataTable* AdvStringGrid2;   // upper limit of each distance class
  // Results.
  vp::NumberField* RANum;
  vp::NumberField* RENum;
  vp::NumberField* SRNum;
  vp::NumberField* ZEDNum;
  vp::NumberField* RRNum;
  vp::NumberField* TTNum;
  vp::NumberField* IDFNum;
  vp::NumberField* ZED2Num;
  vp::NumberField* CHINum;
  vp::NumberField* IINum;
  vp::NumberField* PCAMPNum;
  vw::ResultTable* AdvStringGridOut;
  QLabel* CHILabel;
  QLabel* CHIEqLabel;
  QLabel* IILabel;
  QLabel* PCAMP1Label;
  QLabel* LabelRaw1;
  QLabel* LabelRaw2;
  QLabel* XNTooLowLabel;
  // The goodness-of-fit controls, hidden together after a run with too few individuals.
  std::vector<QWidget*> fitGroup;

 protected:
  void showCode() override;
  void resultsCleared() override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::SPATTEST& call) override;
  vw::Check validateInput(const vb::SPATTEST& call) override;
  void showResults(const vb::SPATTEST& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // The class rows a run reads: 1..ANNum, none when ANNum lies outside 1..20.
  int classRows() const;
};
