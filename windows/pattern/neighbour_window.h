#pragma once
// The input half that the Clark and Evans and the Campbell and Clarke windows share: the
// area of the study area, the number of individuals (3 to the window's limit, the size of
// the distance table), the data entry (raw distances or the sums of the distances and of
// their squares), the distance table and the two sums; their checks; and their lines of
// the input file (the area, the number of individuals, the code, then the distances one
// a line, or the two sums).
//
// A window derives from NeighbourWindow<Binding> and, in its constructor, places its own
// inputs between the shared ones:
//     TFormCampbell(...) : NeighbourWindow(identity, {.areaName = "AreaNum", .maxIndividuals = 500, ...}, parent) {
//       ANNum = addSizeField(...);      // after the area and the number of individuals
//       addDistanceTable();
//       AdvStringGrid2 = addTable(...);
//       addSums();
//     }
// and calls `checkAreaAndCount`, `readDistances`, `negativeDistance`, `fileHead` and
// `fileSums` from its own run and file layout.
#include <QLabel>
#include <QString>

#include "procedure_window.h"

template <class Engine>
class NeighbourWindow : public vw::EngineWindow<Engine> {
 public:
  struct Design {
    const char* areaName;  // the area field's name
    int maxIndividuals;    // the engine's distances; the table's maximum
    QString rangeMessage;  // the number of individuals out of 3..maxIndividuals
    QString clickMessage;  // a click into the distance table while it is
    QString typedNegative; // a negative distance typed into the table
  };

  // The shared inputs (the area field is the window's AREANum or AreaNum).
  vp::NumberField* XNNum = nullptr;
  vp::OptionGroup* RadioGroup1 = nullptr;  // Data Entry: raw data = 1, sums = 2
  vw::DataTable* AdvStringGrid1 = nullptr; // the distance of each individual to its nearest neighbour
  vp::NumberField* SUMNum = nullptr;
  vp::NumberField* SSNum = nullptr;
  QLabel* SumLabel = nullptr;
  QLabel* SSLabel = nullptr;

  // Window state: the data-entry code.
  std::int32_t Code = 1;

 protected:
  NeighbourWindow(const char* className, Design design, QWidget* parent);

  vp::NumberField* areaField() const { return area_; }
  // The distance table and the two sums, where the window wants them in its inputs.
  void addDistanceTable();
  void addSums();

  // Shows the controls of the data-entry code and hides the others; a window with
  // controls of its own calls this and then shows or hides them.
  virtual void showCode();
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  // A negative distance typed into the distance table is refused.
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;

  // The rows of distances a run reads: 1..n with n the number of individuals, none when n
  // lies outside 1..maxIndividuals (the count check refuses it then).
  int distanceRows() const;
  // Code 1: the distances of rows 1..distanceRows() into d[0..]; the cells are read
  // strictly (a cell that is not a number ends the run with the conversion error box).
  void readDistances(float* d) const;
  // The first checks of both windows, in order: the area above 0, the number of
  // individuals in range (each failure names its field).
  vw::Check checkAreaAndCount();
  // A distance below 0 among the first distanceRows() of d.
  bool negativeDistance(const float* d) const;
  // A distance of 0 among rows 1..N (a row beyond the distances typed, say) would count as
  // a neighbour at no distance at all: the first one is refused with its row.
  vw::Check checkNoZeroDistance(const float* d);
  // Sums cannot be negative (code 2): a check of our own after the window's checks.
  vw::Check checkSums();

  // The file after the title: the area, the number of individuals, the code, then (code
  // 1) the distances one a line.
  void fileHead(vp::DataLayout& file);
  // (code 2) the two sums.
  void fileSums(vp::DataLayout& file);

 private:
  Design design_;
  vp::NumberField* area_ = nullptr;
};
