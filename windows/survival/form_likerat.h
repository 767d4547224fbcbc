#pragma once
// Likelihood Ratio Test (SURVCOMP): the survival of two groups compared under an
// exponential model with censoring. From each group's times to death and times to the
// end of observation of the censored animals: the death rate per unit time of each group
// and the likelihood ratio chi-square with one degree of freedom. Input file "LikeRat.in".
#include <array>
#include <cstdint>
#include <optional>

#include "SURVCOMP_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormLikeRat : public vw::EngineWindow<vb::SURVCOMP> {
  Q_OBJECT
 public:
  explicit TFormLikeRat(QWidget* parent = nullptr);

  static constexpr int kMaxTimes = vb::SURVCOMP::kMaxTimes;  // 500 a group and kind
  // Rows of the count table.
  enum CountRow { kTotal = 1, kCensored = 2, kUncensored = 3 };

  // Inputs: the counts (column g for group g), then the times.
  vw::DataTable* AdvStringGrid1;
  vw::DataTable* AdvStringGridG1C;
  vw::DataTable* AdvStringGridG2C;
  vw::DataTable* AdvStringGridG1UC;
  vw::DataTable* AdvStringGridG2UC;
  // Results.
  vp::NumberField* LAM1Num;
  vp::NumberField* LAM2Num;
  vp::NumberField* CHINum;

 protected:
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  bool tableExitValid(vp::StringGrid* table) override;
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  bool readInput(vb::SURVCOMP& call) override;
  vw::Check validateInput(const vb::SURVCOMP& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void loadFinished() override;

 private:
  struct Times {
    vw::DataTable* table;
    int group;     // 1 or 2: the count table's column
    CountRow row;  // kCensored or kUncensored
    QString clickMessage;
    QString fileComment;
    QString negativeMessage;
  };
  // In the file's order: group 1 censored, group 1 deaths, group 2 censored, group 2 deaths.
  std::array<Times, 4> times_;
  // The name of a count cell in messages: "Number of Censored Observations of Group 1".
  static QString countName(int group, int row);
  static QString notWholeMessage(int group, int row, const QString& text);
  // A count cell's whole number; a cell that holds none, with `tell`, shows the box naming
  // the cell and makes it the current one.
  std::optional<std::int64_t> count(int group, int row, bool tell);
  // A count cell as the time tables follow it: its whole number, held to 0..500.
  int shownCount(const Times& t) const;
  // Each time table shows its count's rows, or is hidden at 0.
  void sizeTimeTables();
};
