/*
 * Builds the window that takes pairs of numerator and denominator, and carries its values into and
 * out of a QUOTIENT call. The constructor makes the fields, table and options, applies the
 * defaults, then binds option codes, the fraction and the results to members of the call.
 * readInput adds what is not bound, the sample size and the pairs; validateInput refuses values
 * outside the allowed ranges; showResults marks what a single pair cannot estimate.
 * inputFileLayout describes the same inputs as the lines of a file.
 */
#include "form_ratioxy.h"

#include <QFormLayout>
#include <QLabel>

#include <algorithm>
#include <limits>

#include "dialogs.h"

namespace {

const QString kSizeRange = QStringLiteral("Sample size must be between 1 and 500.");

}  // namespace

TFormRatioxy::TFormRatioxy(QWidget* parent)
    : EngineWindow("TFormRatioxy", parent) {
  // NNum has to exist before the table is made, because the table takes the pointer as its size
  // field.
  NNum = addSizeField("NNum", QStringLiteral("Sample Size"), 1, kMaxPairs, kSizeRange,
                      QStringLiteral("You must enter the sample size (1-500) before entering data."));
  FiniteLabel = label("FiniteLabel", QStringLiteral("Fraction Sampled of Finite Population"));
  FINITENum = inputField("FINITENum", vp::NumberField::Decimal, 2);
  FiniteLabel->setBuddy(FINITENum);
  inputLayout()->addRow(FiniteLabel, FINITENum);
  // Column 0 has an empty header and holds the row number, so the two typed columns are 1
  // (numerator) and 2 (denominator), the indexes readInput and inputFileLayout use.
  AdvStringGrid1 =
      addTable("AdvStringGrid1", {.headers = {QString(), QStringLiteral("Numerator"), QStringLiteral("Denominator")},
                                  .maxRows = kMaxPairs,
                                  .size = NNum,
                                  .columns = {vw::Column::Real, vw::Column::Real},
                                  .rules = {{.test = vw::ValueRule::nonNegative(),
                                             .message = QStringLiteral("You must enter a positive number.")}}});

  RadioGroup1 = addConfidenceOptions("RadioGroup1", QStringLiteral(" Confidence Limits "));
  // The codes follow the order of the items, and optionChosen relies on Finite being 1.
  RadioGroup2 = addOptions("RadioGroup2", QStringLiteral(" Population Size "),
                           {QStringLiteral("Finite"), QStringLiteral("Infinite")}, {1, 2}, 1);

  RNum = resultField("RNum", 6);
  SEYNum = resultField("SEYNum", 6);
  XCLNum = resultField("XCLNum", 6);
  UCLNum = resultField("UCLNum", 6);
  LabelCL1 = label("LabelCL1", QString());
  addResultRow(label("LabelR", QStringLiteral("Mean Ratio")),
               {label("LabelEq810", QStringLiteral("(Eq. 8.10)"), true), RNum});
  addResultRow(label("LabelSEY", QStringLiteral("Standard Error of the Mean Ratio")),
               {label("LabelEq811", QStringLiteral("(Eq. 8.11)"), true), SEYNum});
  addLimitsRow(LabelCL1, XCLNum, UCLNum);
  // Comes after the widgets are made, since it sets LabelCL1 and enables or disables the fraction
  // field through their pointers.
  showDefaults();

  // The two codes and the fraction reach the call through these bindings, which is why readInput
  // does not assign them. A new input needs either a binding or a line there.
  bindArgument(RadioGroup1, &vb::QUOTIENT::lcl);
  bindArgument(RadioGroup2, &vb::QUOTIENT::pop);
  bindArgument(FINITENum, &vb::QUOTIENT::f);
  bindResult(RNum, &vb::QUOTIENT::r);
  bindResult(SEYNum, &vb::QUOTIENT::se);
  // UCLNum shows the upper limit and XCLNum the lower one; addLimitsRow above takes them lower
  // first.
  bindResult(UCLNum, &vb::QUOTIENT::upper);
  bindResult(XCLNum, &vb::QUOTIENT::lower);
  // Numerators of 0 or more over denominators above 0 give no ratio below 0.
  lowerLimitAtLeast(XCLNum, 0.0, QStringLiteral("as a ratio of values that are not negative cannot be negative"));
  // The level changes only the limits; the population changes the standard error (the
  // finite population correction) and the limits. The mean ratio stays.
  optionClears(RadioGroup1, {XCLNum, UCLNum});
  optionClears(RadioGroup2, {SEYNum, XCLNum, UCLNum});
}

void TFormRatioxy::showDefaults() {
  optionChosen(RadioGroup1);
  optionChosen(RadioGroup2);
  clearResults();
}

void TFormRatioxy::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) LabelCL1->setText(confidenceLimitsLabel(RadioGroup1->code()));
  if (group == RadioGroup2) {
    // The fraction and its label are enabled for a finite population only; the value typed stays
    // in the field when they are disabled.
    const bool finite = RadioGroup2->code() == 1;
    FiniteLabel->setEnabled(finite);
    FINITENum->setEnabled(finite);
  }
}

bool TFormRatioxy::readInput(vb::QUOTIENT& call) {
  // Clamping comes before the cast so that a huge entry cannot wrap into the valid range:
  // 4294967297 would narrow to 1, but is clamped to 2147483647, which validateInput refuses.
  call.n = static_cast<std::int32_t>(std::clamp<std::int64_t>(NNum->whole(), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  // Every row is passed, not only the first n: a blank counts as 0 (and shows it).
  AdvStringGrid1->zeroBlankCells(kMaxPairs);
  // Table rows count from 1 and the arrays from 0, so row 1 goes to element 0 and row 500 to
  // element 499.
  for (int i = 1; i <= kMaxPairs; ++i) {
    call.y[static_cast<std::size_t>(i - 1)] = AdvStringGrid1->cellReal(1, i);
    call.x[static_cast<std::size_t>(i - 1)] = AdvStringGrid1->cellReal(2, i);
  }
  return true;
}

vw::Check TFormRatioxy::validateInput(const vb::QUOTIENT& call) {
  // Checked first because n bounds the loop below, which must stay inside arrays of kMaxPairs
  // elements.
  if (call.n < 1 || call.n > kMaxPairs) return refuse(NNum, kSizeRange);
  if (call.f < 0 || call.f > 1)
    return refuse(FINITENum, QStringLiteral("You must enter a proportion between 0 and 1 for the fraction of finite "
                                            "population counted."));
  // Only the first n pairs are checked, so the zeros put into blank rows after them are no
  // obstacle.
  for (int i = 0; i < call.n; ++i) {
    if (call.y[static_cast<std::size_t>(i)] < 0)
      return refuse(nullptr, QStringLiteral("Numerator values must be at least 0."));
    // A blank denominator within the sample has become 0 and is refused here, while a blank
    // numerator passes as 0. The negated test also refuses a value that is not a number.
    if (!(call.x[static_cast<std::size_t>(i)] > 0))
      return refuse(nullptr, QStringLiteral("Denominator values must be greater than 0."));
  }
  return vw::Check::Valid;
}

// With n = 1 there are 0 degrees of freedom, so only the mean ratio is left standing; n = 2
// already gives 1.
void TFormRatioxy::showResults(const vb::QUOTIENT& call) {
  // The variance about the ratio has n - 1 degrees of freedom.
  if (call.n < 2)
    notEstimable({SEYNum, XCLNum, UCLNum}, QStringLiteral("With a sample of one pair the standard error and the "
                                                          "confidence limits of the ratio cannot be estimated."));
}

// After the title: the sample size, the two codes, the fraction sampled, then one line a
// pair: its number (dropped on reading), the numerator and the denominator.
void TFormRatioxy::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NNum, QStringLiteral("...Sample size"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"));
  fileCode(file, RadioGroup2, QStringLiteral("...1=Finite population  2=Infinite population"));
  fileValue(file, FINITENum, QStringLiteral("...Fraction of finite population counted (0.0 if infinite)"));
  vp::TableLayout pairs = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(-1), vp::TableColumn::real(1, 1),
                                                     vp::TableColumn::real(2, 1)});
  // The row count is read from NNum when the lambda is called, not when the layout is built, so it
  // follows the sample size current at that moment.
  pairs.rows = [this] { return static_cast<qint64>(NNum->whole()); };
  pairs.rowComments = {QStringLiteral("...array of numerator, denominator")};
  file.table(std::move(pairs));
}
