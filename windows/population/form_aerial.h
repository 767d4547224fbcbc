#pragma once
// Aerial Survey Methods: density and total of animals in a census zone from counts on a
// sample of transects flown over it (FLYCOUNT). Three methods (equal-size units,
// unequal-size units, selection with probability proportional to size), the first two
// with or without replacement; three tables in one place, one shown by method and
// sampling.
#include "FLYCOUNT_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormAerial : public vw::EngineWindow<vb::FLYCOUNT> {
  Q_OBJECT
 public:
  explicit TFormAerial(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* AreaNum;    // area of the whole census zone
  vp::NumberField* JLIMITNum;  // total sample size, 2..500
  vp::NumberField* TNNum;      // total number of possible transects (methods 1 and 2)
  vp::NumberField* AR2Num;     // area of each transect (method 1)
  vp::OptionGroup* RadioGroup1;  // Jolly Method: code = item + 1
  vp::OptionGroup* RadioGroup3;  // Sampling: 1 with, 2 without replacement (hidden for method 3)
  vp::OptionGroup* RadioGroup2;  // Confidence Limits: code = item + 1
  // The tables, one shown at a time: counts; counts and times selected (method 1) or
  // areas (method 2); counts, areas and times selected.
  vw::DataTable* AdvStringGrid2;
  vw::DataTable* AdvStringGrid3;
  vw::DataTable* AdvStringGrid4;
  // Results.
  vp::NumberField* RNum;
  vp::NumberField* YNum;
  vp::NumberField* VARYNum;
  vp::NumberField* SEYNum;
  vp::NumberField* XCLNum;
  vp::NumberField* UCLNum;
  vp::NumberField* CLNum;
  vp::NumberField* CLPNum;
  vp::NumberField* Z88Num;
  QLabel* CLLabel;

  // Window state: the option codes.
  std::int32_t N = 1;    // method
  std::int32_t N2 = 2;   // sampling
  std::int32_t LCL = 2;  // confidence

  // The table that the method and sampling codes choose, and where its columns go:
  // the column of the counts, of the areas and of the times selected (0: none).
  struct TableUse {
    vw::DataTable* table;
    int counts, areas, times;
  };
  TableUse tableInUse() const;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::FLYCOUNT& call) override;
  vw::Check validateInput(const vb::FLYCOUNT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Shows the controls and the table of the current method and sampling.
  void showMethod();
};
