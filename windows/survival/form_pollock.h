#pragma once
// Kaplan-Meier Method (KMSURV): survival of radio-collared animals with staggered entry,
// from the number at risk, the deaths and the censored animals of each time period; the
// estimate over the whole study with Greenwood's standard error and limits, the same for
// the cumulative periods 1 to INTVAL, 1 to 2 INTVAL, ..., and on request each survival
// converted to a standard time interval. Input file "Kaplan.in".
#include <cstdint>
#include <optional>

#include "KMSURV_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormPollock : public vw::EngineWindow<vb::KMSURV> {
  Q_OBJECT
 public:
  explicit TFormPollock(QWidget* parent = nullptr);

  static constexpr int kMaxPeriods = vb::KMSURV::kMaxPeriods;      // 800
  static constexpr int kMaxSteps = vb::KMSURV::kMaxSubsamples;     // 100 rows of cumulative estimates

  // Inputs.
  vp::NumberField* NNum;
  vp::NumberField* INTVALNum;
  vp::DropDownList* ComboBox1;     // time unit: code = item index + 1
  vp::NumberField* XNEWNum;
  QLabel* LabelXNEW;
  vp::OptionGroup* RadioGroup2;    // conversion: 1 convert, 2 do not
  vp::OptionGroup* RadioGroup1;    // confidence code
  vw::DataTable* AdvStringGrid1;   // at risk, deaths, censored by period
  // Results over the entire time period.
  vp::NumberField* SUMNum;
  vp::NumberField* VAR1Num;
  vp::NumberField* CL1ANum;
  vp::NumberField* CU1ANum;
  vp::NumberField* NTOTNum;
  vp::NumberField* XNum;
  vp::NumberField* X1ANum;
  vp::NumberField* X2ANum;
  QLabel* CL1Label;
  QLabel* CL2Label;
  QLabel* LabelConverted1;
  QLabel* LabelConverted2;
  // Cumulative estimates: two header rows, step k in row k + 1.
  vw::ResultTable* AdvStringGrid2;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void clearAfterOption(vp::OptionGroup* group) override;
  void resultsCleared() override;
  bool tableExitValid(vp::StringGrid* table) override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  void sizeApplied(vp::NumberField* size, std::optional<std::int32_t> n) override;
  bool readInput(vb::KMSURV& call) override;
  vw::Check validateInput(const vb::KMSURV& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void loadFinished() override;

 private:
  // The cumulative table shows N div INTVAL steps (at most its 100) once both fields hold
  // a value above 0; otherwise it keeps its rows.
  void sizeSteps();
  // The limit labels and the two merged headings at the confidence code.
  void showConfidence();
  // The eight conversion controls follow the conversion code.
  void enableConversion();
  // Columns 1-6 of the cumulative rows "0" (only 4-5 with `limitsOnly`), the converted
  // columns empty.
  void clearSteps(bool limitsOnly);
};
