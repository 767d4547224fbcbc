#pragma once
// Repeatability of Measurements (INTRACLS): items (groups) each measured several times;
// the variance components among and within items, the repeatability (intraclass
// correlation) and its confidence limits. The group table gives each group's number of
// measurements; the measurement table lists the measurements group after group, its
// group column written by the window from the sizes. Input file "Repeat.in".
#include <cstdint>
#include <optional>

#include "INTRACLS_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormRepeat : public vw::EngineWindow<vb::INTRACLS> {
  Q_OBJECT
 public:
  explicit TFormRepeat(QWidget* parent = nullptr);

  static constexpr int kMaxGroups = vb::INTRACLS::kMaxGroups;
  static constexpr int kMaxValues = vb::INTRACLS::kMaxValues;

  // Inputs.
  vp::NumberField* NNum;          // groups, 2 to 50
  vw::DataTable* AdvStringGrid1;  // group sizes
  vw::DataTable* AdvStringGrid2;  // group number (written by the window), measurement
  vp::OptionGroup* RadioGroup1;   // Confidence Limits: code = item + 1
  // Results.
  vp::NumberField* XTOTNum;
  vp::NumberField* SANum;
  vp::NumberField* SENum;
  vp::NumberField* RNum;
  vp::NumberField* XLLNum;
  vp::NumberField* XULNum;
  QLabel* LabelCL1;
  QLabel* WarningLabel;

  // Window state: the confidence code.
  std::int32_t LCL = 2;

  // Writes the group numbers into the measurement table for the sizes of the first N
  // groups and shows as many rows as they add up to (all rows for a total of 2 or less).
  void layOutMeasurements();

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void resultsCleared() override;
  void tableChanged(vp::StringGrid* table) override;
  void sizeApplied(vp::NumberField* size, std::optional<std::int32_t> n) override;
  bool readInput(vb::INTRACLS& call) override;
  vw::Check validateInput(const vb::INTRACLS& call) override;
  void showResults(const vb::INTRACLS& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void prepareLoad() override;
  void loadFinished() override;

 private:
  // The groups the sizes are taken from: N held to 0..50.
  int groupsUsed() const;
  // The sum of the sizes of those groups (a size that is no whole number, or is negative,
  // counts as 0), held to the table's 10000 rows.
  int measurementRows() const;
  // Both tables as the window opens them.
  void resetTables();
};
