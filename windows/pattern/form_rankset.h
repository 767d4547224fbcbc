#pragma once
// Rank Set Sampling (ORDERSAM): the mean of a ranked set sample, its standard error and
// confidence limits and the precision relative to simple random sampling, from one
// measurement per rank and cycle (optionally transformed). The table is laid out as the
// sampling was done: each cycle a block of M rows, one per set, whose only measured unit
// is the one of the set's rank (a white cell); the grey cells are not read. Input file
// "RankSet.in".
#include <cstdint>
#include <optional>
#include <utility>

#include <vector>

#include "ORDERSAM_binding.h"
#include "procedure_window.h"

class QComboBox;
class QLabel;

class TFormRankSet : public vw::EngineWindow<vb::ORDERSAM> {
  Q_OBJECT
 public:
  explicit TFormRankSet(QWidget* parent = nullptr);

  static constexpr int kMaxRanks = vb::ORDERSAM::kMaxRanks;
  static constexpr int kMaxCycles = vb::ORDERSAM::kMaxCycles;
  static constexpr int kRows = kMaxRanks * kMaxCycles;  // data rows of the table

  // Inputs.
  vp::NumberField* MNum;            // measurements ranked in a set, 2 to 15
  vp::NumberField* NRNum;           // cycles, 2 to 600
  QComboBox* ComboBox1;             // transformation: code = item index
  vp::StringGrid* AdvStringGrid1;   // the measurements, laid out by cycle and set
  vp::OptionGroup* RadioGroup2;     // Confidence Limits: code = item + 1
  QPushButton* GeneralHelp;         // "Help"
  // Results.
  vp::NumberField* NNum;
  vp::NumberField* YBARNum;
  vp::NumberField* SYBARNum;
  vp::NumberField* YBARL1Num;
  vp::NumberField* YBARL2Num;
  vp::NumberField* RPNum;
  QLabel* CLLabel;

  // Window state: the transformation code.
  std::int32_t ITRANS = 0;

  // Whether (col, row) is the measurement cell of its row in the table as laid out.
  bool isMeasurementCell(int col, int row) const;

 protected:
  void optionChosen(vp::OptionGroup* group) override;
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  void sizeApplied(vp::NumberField* size, std::optional<std::int32_t> n) override;
  void prepareLoad() override;
  bool readInput(vb::ORDERSAM& call) override;
  vw::Check validateInput(const vb::ORDERSAM& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Lays the table out for m ranks and nr cycles: cycle numbers, "X" in the grey cells,
  // the measurement cells emptied (and everything else of the table cleared).
  void layOut(int m, int nr);
  // Each measurement within the domain of the transformation chosen: the first one
  // outside it is refused with its cycle, rank and row.
  vw::Check checkTransformable(const vb::ORDERSAM& call);
  // M and NR while both lie in their ranges.
  std::optional<std::pair<int, int>> sizes() const;

  int laidRanks_ = 0;   // M of the table as laid out; 0 before any layout
  int laidCycles_ = 0;  // NR
  bool layOutAgain_ = false;  // a file is being loaded: lay out even for the same sizes
  // Every measurement typed, by cycle k and rank j at (k - 1) * kMaxRanks + j - 1, kept
  // across layouts: new sizes show those that fit, and the others come back with sizes
  // that hold them again. A load starts it empty.
  std::vector<QString> kept_ = std::vector<QString>(kRows);
};
