#pragma once
// Schnabel-Schumacher Method: closed-population estimates from 3 to 50 capture sessions
// (MRMULTI): Schumacher's regression estimate and Schnabel's estimate in its modified or
// binomial form, each with limits, and the Schumacher plot of the proportion marked in
// each catch against the number marked before it. Input file "Schnabel.in".
#include <array>
#include <cstdint>

#include "MRMULTI_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormSchnabel : public vw::EngineWindow<vb::MRMULTI> {
  Q_OBJECT
 public:
  explicit TFormSchnabel(QWidget* parent = nullptr);

  // Inputs.
  vp::TextField* IdentEdit;  // the study name
  vp::NumberField* NNum;     // number of capture sessions, 3 to 50
  vw::DataTable* AdvStringGrid1;  // C, R, U of each session
  vp::OptionGroup* RadioGroup2;   // Confidence Limits: code = item + 1
  // Results.
  vp::NumberField* XXRNum;
  vp::NumberField* XNNum;
  vp::NumberField* XLUNum;
  vp::NumberField* XLLNum;
  vp::NumberField* ZNNum;
  vp::NumberField* ZNLOWNum;
  vp::NumberField* ZNHINum;
  QLabel* LabelCL;
  QLabel* LabelCL2;
  QLabel* SchnabelLabel;
  QLabel* LabelEq1;
  QLabel* LabelEq2;
  vp::ScatterChart* Chart1;  // Schumacher plot

  // Window state: the confidence code.
  std::int32_t LCL = 2;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void resultsCleared() override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::MRMULTI& call) override;
  vw::Check validateInput(const vb::MRMULTI& call) override;
  void showResults(const vb::MRMULTI& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // The sessions as the run read them (whole numbers), session i at i - 1.
  using Column = std::array<std::int64_t, vb::MRMULTI::kMaxSessions>;
  Column c_{}, r_{}, u_{};
};
