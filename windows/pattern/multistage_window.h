#pragma once
// What the two multistage sampling windows share (PRIMSEC, primary units of equal size in
// TFormTwostag1 and of unequal size in TFormTwostag2): the number of primary units
// sampled, the population of primary units with the number of possible units shown only
// for a finite one, the confidence level whose label and limits go together, the table
// of the subsamples (column i = primary unit i, row j = subsample j, 80 by 80, a single
// blank in every cell until a value is given) and the first lines of the input files.
//
// The design code of the files (line 3) is each window's own: it is written as the
// window's and read and dropped, so a file of the other window cannot switch a
// window's checks off.
#include <QString>
#include <cstdint>

#include "PRIMSEC_binding.h"
#include "procedure_window.h"

class QLabel;

class MultistageWindow : public vw::EngineWindow<vb::PRIMSEC> {
  Q_OBJECT
 public:
  static constexpr int kMaxUnits = vb::PRIMSEC::kMaxUnits;
  static constexpr int kMaxSubsamples = vb::PRIMSEC::kMaxSubsamples;

  vp::NumberField* NSUNum = nullptr;        // primary units sampled, 2..80
  vp::NumberField* NTSUNum = nullptr;       // possible primary units (finite population)
  QLabel* NTSULabel = nullptr;
  vp::OptionGroup* RadioGroupINF = nullptr; // population: 1 infinite, 2 finite
  vp::OptionGroup* RadioGroupLCL = nullptr; // confidence: code = item + 1

  std::int32_t population() const { return RadioGroupINF->code(); }
  std::int32_t confidence() const { return RadioGroupLCL->code(); }

  // A whole-number field's value held to the 32-bit range (a value beyond it stays
  // beyond every range the windows test).
  static std::int32_t saturated(const vp::NumberField* field);
  // The number of subsamples a real count stands for: the nearest whole number, halves
  // to the even one.
  static std::int64_t roundHalfEven(double count);
  // What a lower limit of the mean is raised to 0 for: the checks refuse negative values.
  static inline const QString kMeanNotNegative =
      QStringLiteral("as a mean of values that are not negative cannot be negative");

 protected:
  MultistageWindow(const char* className, std::int32_t design, QWidget* parent);

  // ---- declaring (in the window's order) ----
  // "Number of Primary Units sampled", 2..80.
  void addUnitsField(const QString& clickMessage, bool warnOnExit);
  // "Total number of possible Primary Sampling Units", shown for a finite population.
  void addPossibleUnitsField();
  // The population group, with its caption.
  void addPopulationOptions(const QString& caption);
  // The confidence group; the label of the limits follows it and a change of level
  // clears only the two limits.
  void addConfidence(QLabel* limitsLabel, vp::NumberField* lower, vp::NumberField* upper);
  // The subsample table, 80 primary units by 80 subsamples, under its navy labels; its
  // rows follow `rows` when one is given.
  vw::DataTable* addSubsampleTable(const char* name, vp::NumberField* rows);
  // A field placed in the input area under a label of the window's own (shown and
  // hidden with it).
  vp::NumberField* addLabelledInput(const char* name, QLabel* caption);

  // ---- shared steps ----
  // The options' labels and fields as a click sets them, and a blank in every subsample.
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  // A value typed into the subsample table: not below 0.
  bool subsampleValid(const QString& text, const QString& message);
  // Every subsample cell a single blank.
  void blankSubsamples();
  // The lines after the title that both files begin with: the confidence code, the
  // design code, the number of units (through `units`, which sets the field and what
  // follows it), the population code and, for a finite population, the possible units.
  void fileHeader(vp::DataLayout& file, std::function<void(qint64)> units);

  vw::DataTable* subsamples_ = nullptr;

 private:
  std::int32_t design_;
  QLabel* limitsLabel_ = nullptr;
  vp::NumberField* lower_ = nullptr;
  vp::NumberField* upper_ = nullptr;
};
