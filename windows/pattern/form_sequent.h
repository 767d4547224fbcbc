#pragma once
// Sequential sampling with two decision lines (STEPSAMP plans 1 to 4): means and
// variances of a normal distribution, proportions of a binomial distribution and counts
// of a negative binomial distribution. One class serves the four windows; a table of
// members gives what differs (class name, caption, plan, equation label, the variance or
// exponent field, three or five expected sample sizes, input file). The window shows the
// two lines, their values at five sample sizes and the expected number of samples before
// a decision. Input files "Sequent1.in" to "Sequent4.in".
#include <QString>
#include <cstdint>

#include "STEPSAMP_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormSequent : public vw::EngineWindow<vb::STEPSAMP> {
  Q_OBJECT
 public:
  // What one member of the family has of its own.
  struct Member {
    const char* className;  // "TFormSequent1"
    std::int32_t plan;      // ITYPE sent
    const char* equations;  // "(Eqs. 9.1 - 9.5)"
    const char* typeLine;   // line 2 of the input file: the plan and what it means
    enum class Extra { None, Variance, Exponent } extra;  // SSNum, XKNum or neither
    int expectedRows;         // 3 or 5 pairs of parameter and expected sample size
    int parameterDecimals;    // decimals of the parameter fields
    bool zerosOnShow;         // the table shows "0" before the first change
    bool resultsZeroedOnShow; // the result fields get 0 (with their decimals) on show
  };
  // Members 1 to 4, by plan.
  static const Member& member(int plan);

  TFormSequent(int plan, QWidget* parent = nullptr);

  const Member& kind() const { return member_; }

  // Inputs.
  vp::NumberField* ALNum;
  vp::NumberField* BENum;
  vp::NumberField* XONENum;
  vp::NumberField* XTWONum;
  vp::NumberField* SSNum = nullptr;  // means only
  vp::NumberField* XKNum = nullptr;  // negative binomial only
  // Results: the two lines.
  vp::NumberField* H0Num;
  vp::NumberField* B0Num;
  vp::NumberField* H1Num;
  vp::NumberField* B1Num;
  QLabel* EquationLabel;
  // Points on the two lines: sample size, lower line, upper line.
  vw::ResultTable* AdvStringGrid1;
  // Expected sample size before a decision, at each parameter value.
  vp::NumberField* X0Num;
  vp::NumberField* XN1Num;
  vp::NumberField* X1Num;
  vp::NumberField* XN2Num;
  vp::NumberField* X3Num;
  vp::NumberField* XN3Num;
  vp::NumberField* X4Num = nullptr;  // proportions and negative binomial only
  vp::NumberField* XN4Num = nullptr;
  vp::NumberField* X5Num = nullptr;
  vp::NumberField* XN5Num = nullptr;

 protected:
  void showDefaults() override;
  bool readInput(vb::STEPSAMP& call) override;
  vw::Check validateInput(const vb::STEPSAMP& call) override;
  void showResults(const vb::STEPSAMP& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  const Member& member_;
};
