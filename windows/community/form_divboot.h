#pragma once
// Diversity Measurements and Confidence Limits by Bootstrapping (HETRESAM): the individuals
// of each species of one sample give five diversity measures (Simpson's 1-D and 1/D,
// Shannon's H', N1, Brillouin's H), each the mean of 5000 bootstrap resamples, with
// bias-adjusted confidence limits. Every run draws the engine's seed afresh, so two runs
// differ a little. Input file "DiveBoot.in".
#include <array>

#include "HETRESAM_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormDivBoot : public vw::EngineWindow<vb::HETRESAM> {
  Q_OBJECT
 public:
  explicit TFormDivBoot(QWidget* parent = nullptr);

  static constexpr int kMaxSpecies = 20000;     // rows of the table
  static constexpr int kMaxIndividuals = 20000;  // what the engine's individual table holds

  vp::NumberField* NSPNum;         // N, the species: rows of the table
  vp::OptionGroup* RadioGroup2;    // confidence code = item + 1
  vw::DataTable* AdvStringGrid1;   // individuals of each species
  QLabel* CLLabel;                 // heading of the results, with the level
  QLabel* StaticText2;             // the note on the bootstrapped samples
  QLabel* LabelN2;                 // "Reciprocal of Simpson's D   (N2)" with a small 2
  QLabel* LabelN1;                 // "Number of equally common species   (N1)" with a small 1
  // Results: the total, then estimate, lower and upper limit of each measure (1-D, 1/D,
  // H', N1, Brillouin's H).
  vp::NumberField* XTOTNum;
  std::array<vp::NumberField*, 5> BMNum{};
  std::array<vp::NumberField*, 5> BLCLNum{};
  std::array<vp::NumberField*, 5> BUCLNum{};

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  void tableChanged(vp::StringGrid* table) override;
  bool readInput(vb::HETRESAM& call) override;
  vw::Check validateInput(const vb::HETRESAM& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Column 1 of rows 1..rows rewritten as whole numbers (a half to the even neighbour),
  // a blank cell as "0"; a cell that is not a number stays as it is (the run names it).
  void roundCounts(int rows);
  bool typedAccepted_ = false;  // a typed value passed its check: the column is rewritten once stored
  std::int32_t rowsRead_ = 0;   // rows 1..this were read by the run
};
