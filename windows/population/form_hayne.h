#pragma once
// Hayne Estimator: population density from the sighting distances of flushed animals
// along one line transect, with the modified Hayne estimate and the test of the mean
// sighting angle (FLUSHLT). The type of data picks which two or three of sighting
// distance, perpendicular distance and angle the table holds.
#include <cstdint>

#include "FLUSHLT_binding.h"
#include "procedure_window.h"

class TFormHayne : public vw::EngineWindow<vb::FLUSHLT> {
  Q_OBJECT
 public:
  explicit TFormHayne(QWidget* parent = nullptr);

  // What a table column holds under a type of data.
  enum class Holds { Nothing, Sighting, Perpendicular, Angle };
  // Columns 1 to 3 under type 1 to 4 (Nothing for the hidden column 3 of types 1 to 3).
  static Holds columnHolds(std::int32_t type, int col);

  // Inputs.
  vp::NumberField* XLNum;         // total length of the transect (whole number)
  vp::NumberField* NNum;          // number of observations
  vp::OptionGroup* RadioGroup1;   // Type of Data: code = item + 1
  vw::DataTable* AdvStringGrid1;  // the observations, two or three values each
  // Results.
  vp::NumberField* DHNum;
  vp::NumberField* VAR1Num;
  vp::NumberField* SENum;
  vp::NumberField* IDFNum;
  vp::NumberField* ZNum;
  vp::NumberField* TNum;
  vp::NumberField* DMNum;
  vp::NumberField* VAR2Num;
  vp::NumberField* SE2Num;

  // Window state.
  std::int32_t I64 = 1;  // type of data

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::FLUSHLT& call) override;
  vw::Check validateInput(const vb::FLUSHLT& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Headers, column 3 and column widths for the type of data.
  void showType();
  // The check of one value of a row under the type of data: false after its error box.
  bool valueValid(Holds holds, float v);
};
