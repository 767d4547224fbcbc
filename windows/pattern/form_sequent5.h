#pragma once
// Sequential Schnabel Population Estimation (STEPSAMP plan 5): up to 100 mark-recapture
// samples are accumulated until the recaptures reach a number fixed in advance; the
// window shows the sample at which they did (or that they did not), the total of
// recaptures, and the Goodman and Chapman estimates with 95 % limits. Input file
// "Sequent5.in".
#include <array>
#include <cstdint>

#include "STEPSAMP_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormSequent5 : public vw::EngineWindow<vb::STEPSAMP> {
  Q_OBJECT
 public:
  explicit TFormSequent5(QWidget* parent = nullptr);

  static constexpr int kSamples = 100;

  // Inputs (alpha and beta are checked and saved; the plan does not use them).
  vp::NumberField* ALNum;
  vp::NumberField* BENum;
  vp::NumberField* SRNum;  // predetermined number of recaptures
  // Samples 1 to 100: captures, already marked, newly marked and released.
  vw::DataTable* AdvStringGrid1;
  // Results.
  QLabel* JLabel;    // "You exceeded ... in sample # ", with JNum
  vp::NumberField* JNum;
  QLabel* SRTLabel;  // in their place when the recaptures never reached the number
  vp::NumberField* SRTNum;
  QLabel* Label11;   // the samples the total covers: the sample number, or "all"
  vp::NumberField* XN1Num;
  vp::NumberField* X4Num;
  vp::NumberField* X5Num;
  vp::NumberField* XN1CNum;
  vp::NumberField* X4CNum;
  vp::NumberField* X5CNum;

 protected:
  bool readInput(vb::STEPSAMP& call) override;
  vw::Check validateInput(const vb::STEPSAMP& call) override;
  void showResults(const vb::STEPSAMP& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void prepareLoad() override;

 private:
  // The last row whose number of captures is above 0 (1 when there is none).
  int lastSampleRow() const;

  // The samples as the run read them (whole numbers), sample t at t - 1.
  using Column = std::array<std::int32_t, kSamples>;
  Column caught_{}, marked_{}, released_{};
};
