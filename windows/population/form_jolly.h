#pragma once
// Jolly-Seber Full Model: estimates for an open population sampled 3 to 90 times
// (MROPEN). The catch of each time and the Method B table of recaptures go in; the
// proportion marked, population size, survival and number joining with their standard
// errors, and Manly's limits of population size and survival, come out.
#include <array>
#include <cstdint>

#include "MROPEN_binding.h"
#include "method_b_table.h"
#include "procedure_window.h"

class QLabel;

class TFormJolly : public vw::EngineWindow<vb::MROPEN> {
  Q_OBJECT
 public:
  explicit TFormJolly(QWidget* parent = nullptr);

  // Inputs. The number of samples is a plain text field read strictly as a whole number.
  vp::TextField* LEdit;
  vp::OptionGroup* RadioGroup1;  // Confidence Limits: "90 %" = 1, "95 %" = 2
  vw::DataTable* AdvStringGrid1;  // catch: total caught, number released
  vw::MethodBTable* AdvStringGrid2;
  // Results.
  vw::ResultTable* AdvStringGrid3;  // estimates by time
  QLabel* LimitsLabel;
  vw::ResultTable* AdvStringGrid4;  // Manly's limits by time (two header rows)

  // The exit rule of the number of samples: the tables follow it, or take their maxima
  // and it is refused (the range message); a text that is not a whole number shows the
  // conversion error box and passes (the box has said why).
  bool LEditExit();

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void resultsCleared() override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool readInput(vb::MROPEN& call) override;
  vw::Check validateInput(const vb::MROPEN& call) override;
  void showResults(const vb::MROPEN& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // L read strictly (throws vp::CellConversionError).
  std::int32_t samples() const;
  // Row and column counts of every table for L periods (the maxima when out of range).
  void sizeTables(std::int32_t L);
  void relabelLimits();

  // The counts of one run, read as whole numbers for its checks.
  std::array<std::int64_t, vb::MROPEN::kMaxPeriods> caught_{};
  std::array<std::int64_t, vb::MROPEN::kMaxPeriods> released_{};
  vb::ColumnMajor<std::int32_t, vb::MROPEN::kMaxPeriods, vb::MROPEN::kMaxPeriods> methodB_{};
};
