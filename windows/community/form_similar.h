#pragma once
// The six similarity coefficient windows of a table of species in community samples
// (AFFINITY procedures 2 to 7): Euclidean distance, Bray-Curtis, Canberra, percentage
// similarity, Morisita's index and Horn's index. One class, driven by a table of the six
// windows (`SimilarMember`): caption, procedure code, the data-type choice and its checks,
// the matrix shown with its decimals and labels, what a click into the data table clears,
// and the texts of the input file. Registered as TFormSimilar2 to TFormSimilar7; input
// files "Similar2.in" to "Similar7.in".
#include "AFFINITY_binding.h"
#include "cross_table.h"
#include "procedure_window.h"

class QLabel;

struct SimilarMember {
  const char* className;        // "TFormSimilar2"
  std::int32_t procedure;       // ITYPE
  const char* percentItem;      // third item of the data-type choice; nullptr: no choice (type 1)
  // Columns of percentages (type 3) must add up to 100: within `percentTolerance` of it.
  double percentTolerance;
  vb::AFFINITY::Matrix vb::AFFINITY::*matrix;  // the coefficients shown
  int decimals;
  const char* resultLabel;      // nullptr: IDATALabel, which follows the data type (Morisita)
  const char* equation;
  bool clickClears;             // a click into the data table clears the results
  const char* procedureLine;    // line 2 of the input file: the window's own code, no other
  const char* dataTypeComment;  // line 5
};

class TFormSimilar : public vw::EngineWindow<vb::AFFINITY> {
  Q_OBJECT
 public:
  // `window` 2 to 7.
  explicit TFormSimilar(int window, QWidget* parent = nullptr);
  static const SimilarMember& member(int window);

  static constexpr int kMaxSamples = vb::AFFINITY::kMaxSamples;
  static constexpr int kMaxSpecies = vb::AFFINITY::kMaxSpecies;

  vp::NumberField* XLIMNum;  // M, the number of community samples
  vp::NumberField* SLIMNum;  // n, the number of species
  vp::OptionGroup* RadioGroup1 = nullptr;  // type of raw data 1..3 (none in Bray-Curtis and Canberra)
  vw::CrossTable* AdvStringGridX;    // species i of sample j
  vw::CrossTable* AdvStringGridY;    // relative abundances
  vw::CrossTable* AdvStringGridOut;  // the coefficient of samples r and c
  QLabel* ResultLabel;               // IDATALabel in the Morisita window
  QLabel* IDATALabel = nullptr;
  QLabel* EquationLabel;

  // The data-type code sent (1 in the windows without the choice).
  std::int32_t dataType() const { return RadioGroup1 ? RadioGroup1->code() : 1; }

 protected:
  void optionChosen(vp::OptionGroup* group) override;
  void resultsCleared() override;
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  bool readInput(vb::AFFINITY& call) override;
  vw::Check validateInput(const vb::AFFINITY& call) override;
  void showResults(const vb::AFFINITY& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  bool typedValueValid(const QString& text);
  void showEmptySamples(const vb::AFFINITY& call);

  const SimilarMember& member_;
  std::int32_t samples_ = 0, species_ = 0;  // M and n of a run
};
