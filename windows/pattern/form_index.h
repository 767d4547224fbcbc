#pragma once
// Indices of Dispersion (Quadrat Counts) (SPREADIX): quadrat counts given raw or as a
// frequency distribution; mean, variance, the variance-to-mean test and Morisita's
// indices. Input file "Index.in".
#include <utility>

#include "SPREADIX_binding.h"
#include "procedure_window.h"

class TFormIndex : public vw::EngineWindow<vb::SPREADIX> {
  Q_OBJECT
 public:
  explicit TFormIndex(QWidget* parent = nullptr);

  static constexpr int kRows = static_cast<int>(vb::SPREADIX::kClasses);
  // A raw count cell that still holds this single blank ends the list of counts.
  static inline const QString kEndOfList = QStringLiteral(" ");

  // Inputs: the two tables share one place; the data-input code shows one of them.
  vw::DataTable* AdvStringGrid1;     // raw data: the count of each quadrat
  vw::DataTable* AdvStringGrid2;     // frequency distribution: quadrats holding 0, 1, 2, ...
  vp::OptionGroup* RadioGroupIDATA;  // Data Input: "Raw Data" = 1, "Frequency Distribution" = 2
  // Results.
  vp::NumberField* XBARNum;
  vp::NumberField* VAR1Num;
  vp::NumberField* VNEWNum;
  vp::NumberField* CHI2Num;
  vp::NumberField* NDFNum;
  vp::NumberField* ALPH8Num;
  vp::NumberField* MORISNum;
  vp::NumberField* XIPNum;

  // Window state: the data-input code, and the confidence code, which the window sends
  // and the user never changes.
  std::int32_t IDATA = 2;
  std::int32_t LCL = 2;

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::SPREADIX& call) override;
  vw::Check validateInput(const vb::SPREADIX& call) override;
  void showResults(const vb::SPREADIX& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Shows the table of the data-input code, hides the other.
  void showTableOfCode();
  // The table of a data-input code back to how the window opens: raw cells " ",
  // frequencies "0".
  void resetTable(std::int32_t code);
  // The last raw row whose count cell is not the end-of-list blank (0 when none).
  int lastRawRow() const;
  // The quadrats and the individuals counted in them, as the engine tallies the data.
  static std::pair<double, double> quadratsAndIndividuals(const vb::SPREADIX& call);
  // The last frequency row whose frequency, read as a whole number, is above 0 (0 when
  // none). A frequency that is not a whole number throws vp::CellConversionError.
  int lastFrequencyRow() const;
  int negativeRow_ = 0;  // the row a run found negative (0: none)
};
