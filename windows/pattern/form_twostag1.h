#pragma once
// Multistage Sampling with Primary Sampling Units of Equal Size (PRIMSEC, design 1): the
// same number of subsamples measured in each sampled primary unit; the mean with its
// standard error and limits, the variance among and within primary units and the
// optimal number of subsamples. The table has a column per primary unit (following
// NSUNum) and a row per subsample (following MSSNum). Input file "Twostage.in".
#include "multistage_window.h"

class QLabel;

class TFormTwostag1 : public MultistageWindow {
  Q_OBJECT
 public:
  explicit TFormTwostag1(QWidget* parent = nullptr);

  // Inputs (NSUNum, NTSUNum and the two option groups are the base's).
  vp::NumberField* MSSNum;    // subsamples in each primary unit, 2..80
  vp::NumberField* XNEPUNum;  // possible subsamples in each primary unit
  vw::DataTable* AdvStringGrid1;
  // Results.
  vp::NumberField* XBARNum;
  vp::NumberField* XLLNum;
  vp::NumberField* XULNum;
  vp::NumberField* SENum;
  vp::NumberField* PP1Num;
  vp::NumberField* PP2Num;
  vp::NumberField* S1Num;
  vp::NumberField* S2Num;
  vp::NumberField* ITOTNum;
  vp::NumberField* ZMNum;
  QLabel* CL1Label;

 protected:
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::PRIMSEC& call) override;
  vw::Check validateInput(const vb::PRIMSEC& call) override;
  void showResults(const vb::PRIMSEC& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void prepareLoad() override;
  void loadFinished() override;

 private:
  // Leaving NSUNum: a column per unit (all 80 while the number is out of range; the size
  // field shows its range message), then every column fitted to its texts.
  void unitsLeft();
  void showUnits();
  // Measurement line `row` of the file (from 1): its unit and subsample.
  std::pair<int, int> measurementOf(int row) const;
};
