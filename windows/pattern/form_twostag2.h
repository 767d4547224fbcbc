#pragma once
// Multistage Sampling with Primary Sampling Units of Unequal Size (PRIMSEC, design 2):
// for each sampled primary unit the subsamples taken, the possible subsamples and, under
// Cochran's method IV, its estimated probability of selection (the unit table, a row per
// unit following NSUNum), and the measurements (the subsample table, a column per unit);
// the mean per element with its variance, standard error and limits, and the total
// number of elements when it is not given. Input file "Twostag2.in", a block of lines per
// unit.
#include <array>

#include "multistage_window.h"

class QLabel;

class TFormTwostag2 : public MultistageWindow {
  Q_OBJECT
 public:
  explicit TFormTwostag2(QWidget* parent = nullptr);

  // Inputs (NSUNum, NTSUNum, the population and confidence groups are the base's).
  vp::NumberField* AMNum;  // total number of elements, when known
  QLabel* AMLabel;
  vp::OptionGroup* RadioGroupISS;    // elements: 1 known, 2 unknown
  vp::OptionGroup* RadioGroupIMETH;  // Cochran's method 1..4
  vw::DataTable* AdvStringGrid2;     // units: taken, possible, probability (method IV)
  vw::DataTable* AdvStringGridX;     // subsamples: column = unit, row = subsample
  // Results.
  vp::NumberField* YDBARNum;
  vp::NumberField* XLL2Num;
  vp::NumberField* XUL2Num;
  vp::NumberField* VAR1Num;
  vp::NumberField* SE2Num;
  vp::NumberField* AM3Num;  // estimated number of elements, shown when it is not given
  QLabel* CL2Label;
  QLabel* AM3Label;

  std::int32_t elements() const { return RadioGroupISS->code(); }
  std::int32_t method() const { return RadioGroupIMETH->code(); }

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::PRIMSEC& call) override;
  vw::Check validateInput(const vb::PRIMSEC& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void prepareLoad() override;
  void loadFinished() override;

 private:
  // The unit table's columns for the method (the probability only under method IV),
  // fitted to their texts (the headings included), then the default width 150 pixels and
  // the unit numbers at least 50.
  void showMethod();
  void showElements();
  // The subsample lines of unit k in the file: the count read from the file while
  // loading, the count of the unit table when saving; rounded, halves to even, 0..80.
  qint64 subsampleLines(int unit) const;

  bool loading_ = false;
  std::array<double, kMaxUnits> takenRead_{};  // counts of subsamples read from a file
};
