#pragma once
// Stopping rules for sequential sampling: from the means and variances of 3 to 200
// preliminary samples, a guess of the mean density and the standard error wanted, the
// stop line - for each number of samples, the accumulated count above which sampling may
// stop. Kuno's rule (STOPVAR) fits the variance as a quadratic in the mean, Green's rule
// (STOPBAND) Taylor's power law. One window serves both; `StoppingRule` holds what
// differs. Input files "Kuno.in" and "Green.in".
#include <cstdint>
#include <string_view>

#include "STOPBAND_binding.h"
#include "STOPVAR_binding.h"
#include "procedure_window.h"

class QLabel;

// The call of either engine: the argument list they share, and the rule that names the
// engine.
struct StoppingRuleCall : vb::StoppingRuleArgs {
  static constexpr const char* kLibraryFile = "";  // the window names its engine's
  enum class Rule { Kuno, Green } rule = Rule::Kuno;
  void call(std::string_view reportPath, std::string_view title);
};

// What the Kuno and Green windows do differently.
struct StoppingRule {
  StoppingRuleCall::Rule rule;
  const char* className;
  const char* libraryFile;
  QString heading;        // of the two coefficients
  QString headingNote;    // the equation beside the heading (navy); empty: none
  QString stopLineNote;   // second line of the stop line's heading
  int clearedRows;        // stop-line rows that clearing the results sets to "0"
  QString clickMessage;   // a click into the sample table before the size
  bool checksRowsFirst;   // blank cells to "0" and every value above 0 before the checks
};

extern const StoppingRule kKuno;
extern const StoppingRule kGreen;

class TFormStoppingRule : public vw::EngineWindow<StoppingRuleCall> {
  Q_OBJECT
 public:
  TFormStoppingRule(const StoppingRule& rule, QWidget* parent);

  const StoppingRule& rule() const { return rule_; }
  QString libraryFile() const override { return QString::fromLatin1(rule_.libraryFile); }

  // Inputs.
  vp::NumberField* NNum;          // number of samples, 3 to 200
  vp::NumberField* DENNum;        // estimate of the mean density
  vp::NumberField* SENum;         // desired standard error
  vw::DataTable* AdvStringGrid1;      // mean and variance of each sample
  // Results.
  vp::NumberField* AANum;
  vp::NumberField* BBNum;
  vw::ResultTable* AdvStringGrid2;    // the stop line, rows 1 to 400
  QLabel* HeadingLabel;
  QLabel* EquationLabel = nullptr;  // Kuno only

 protected:
  void resultsCleared() override;
  bool readInput(StoppingRuleCall& call) override;
  vw::Check validateInput(const StoppingRuleCall& call) override;
  void showResults(const StoppingRuleCall& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  const StoppingRule& rule_;
};

class TFormKuno : public TFormStoppingRule {
  Q_OBJECT
 public:
  explicit TFormKuno(QWidget* parent = nullptr) : TFormStoppingRule(kKuno, parent) {}
};

class TFormGreen : public TFormStoppingRule {
  Q_OBJECT
 public:
  explicit TFormGreen(QWidget* parent = nullptr) : TFormStoppingRule(kGreen, parent) {}
};
