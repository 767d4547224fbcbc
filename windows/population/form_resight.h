#pragma once
// Resight Estimation (Radio-telemetry): Bowden's estimate of a closed population from
// sightings of radio-tagged and untagged animals (TELEMARK). Three counts, the sightings
// of each tagged animal in a table, the confidence option; input file "Resight.in".
#include "TELEMARK_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormResight : public vw::EngineWindow<vb::TELEMARK> {
  Q_OBJECT
 public:
  explicit TFormResight(QWidget* parent = nullptr);

  // The study title is called IdentEdit in this window.
  vp::TextField* IdentEdit;
  // Inputs.
  vp::NumberField* TNum;  // tagged animals, 3 to 1000: also the table's rows
  vp::NumberField* MNum;
  vp::NumberField* UNum;
  vw::DataTable* AdvStringGrid1;   // column 1: times each tagged animal was sighted
  vp::OptionGroup* CLRadioGroup;   // code = item + 1
  // Results.
  vp::NumberField* XNHATNum;
  vp::NumberField* VARNNum;
  vp::NumberField* XLLNum;
  vp::NumberField* XULNum;
  vp::NumberField* XFNum;
  vp::NumberField* XFVARNum;
  QLabel* LabelCL;

  // Window state: the confidence code.
  std::int32_t LCL = 2;

  // The input-file buttons' handlers carry these names in this window.
  void OpenInputClick() { OpenBitBtn1Click(); }
  void SaveInputClick() { SaveInputBitBtn1Click(); }

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  bool readInput(vb::TELEMARK& call) override;
  vw::Check validateInput(const vb::TELEMARK& call) override;
  void showResults(const vb::TELEMARK& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // Rows 1..T of the table that a run reads and a file holds (at most the table's 1000).
  int sightingRows() const;
};
