#include "form_stopping_rule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs.h"

namespace {

constexpr int kSamples = vb::StoppingRuleArgs::kMaxSamples;
constexpr int kStopLineRows = 400;

const QString kRange = QStringLiteral("You must have between 3 and 200 samples");
const QString kPositive = QStringLiteral("Numbers must be positive.");
const QString kMean = QStringLiteral("Mean must be greater than 0.");
const QString kVariance = QStringLiteral("Variance must be greater than 0.");
const QString kContinue = QStringLiteral("Continue sampling!");

// Runs the engine of type Engine on the shared arguments, which then hold its results.
template <class Engine>
void runOn(vb::StoppingRuleArgs& args, std::string_view reportPath, std::string_view title) {
  Engine engine;
  static_cast<vb::StoppingRuleArgs&>(engine) = args;
  engine.call(reportPath, title);
  args = engine;
}

}  // namespace

void StoppingRuleCall::call(std::string_view reportPath, std::string_view title) {
  if (rule == Rule::Green)
    runOn<vb::STOPBAND>(*this, reportPath, title);
  else
    runOn<vb::STOPVAR>(*this, reportPath, title);
}

const StoppingRule kKuno{.rule = StoppingRuleCall::Rule::Kuno,
                         .className = "TFormKuno",
                         .libraryFile = vb::STOPVAR::kLibraryFile,
                         .heading = QStringLiteral("Quadratic Equation"),
                         .headingNote = QStringLiteral("(Eq. 9.32)"),
                         .stopLineNote = QStringLiteral("(Stop Line from Eq. 9.34)"),
                         .clearedRows = kStopLineRows,
                         .clickMessage = QStringLiteral("You must enter the sample size (3-200) before entering data."),
                         .checksRowsFirst = false};

// Clearing sets only rows 1 to 200 of the stop line, the rows a run can fill; rows 201 to
// 400 keep what the last run showed there.
const StoppingRule kGreen{
    .rule = StoppingRuleCall::Rule::Green,
    .className = "TFormGreen",
    .libraryFile = vb::STOPBAND::kLibraryFile,
    .heading = QStringLiteral("Taylor's Power Law Regression"),
    .headingNote = QString(),
    .stopLineNote = QStringLiteral("(Regression from Eq. 9.36)"),
    .clearedRows = kSamples,
    .clickMessage = QStringLiteral("You must enter the Number of Samples (3-200) before entering data."),
    .checksRowsFirst = true};

TFormStoppingRule::TFormStoppingRule(const StoppingRule& rule, QWidget* parent)
    : EngineWindow(rule.className, parent),
      rule_(rule) {
  NNum = addSizeField("NNum", QStringLiteral("Number of Samples"), 3, kSamples, kRange, rule.clickMessage);
  DENNum = addInput("DENNum", QStringLiteral("Estimate of Mean Density (guess)"), vp::NumberField::Decimal, 3);
  SENum = addInput("SENum", QStringLiteral("Desired Standard Error of Mean Density"), vp::NumberField::Decimal, 3);
  AdvStringGrid1 =
      addTable("AdvStringGrid1", {.headers = {QStringLiteral("Sample Number"), QStringLiteral("Mean of Sample"),
                                              QStringLiteral("Variance of Sample")},
                                  .maxRows = kSamples,
                                  .size = NNum,
                                  .columns = {vw::Column::Real, vw::Column::Real},
                                  .rules = {{.test = vw::ValueRule::positive(), .message = kPositive}}});
  AdvStringGrid1->autoSizeColumns(8);

  // The decision rule over the stop line (left) and the coefficients beside it.
  addResultRow(label("DecisionLabel", QStringLiteral("Decision Rule: stop sampling when the sample number has "
                                                     "accumulated counts greater than that given in the table to "
                                                     "the left.")),
               {});
  auto* sideBySide = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  sideBySide->addLayout(left);
  sideBySide->addLayout(right);
  resultArea()->addLayout(sideBySide, 1);
  AdvStringGrid2 = addResultTable(
      "AdvStringGrid2",
      {.headers = {QStringLiteral("Sample Number"), QStringLiteral("Accumulated Counts\r") + rule.stopLineNote},
       .rows = kStopLineRows,
       .columns = {{}, {vw::ResultTableDesign::Form::Number, 0}},
       .numberRows = true},
      left);
  AdvStringGrid2->setRowHeight(0, 2 * AdvStringGrid2->fontMetrics().lineSpacing() + 6);
  for (int r = 1; r <= kStopLineRows; ++r) AdvStringGrid2->setCells(1, r, QStringLiteral("0"));
  AdvStringGrid2->setCells(1, 1, kContinue);  // the widest text the column shows
  AdvStringGrid2->autoSizeColumns(8);
  AdvStringGrid2->setCells(1, 1, QStringLiteral("0"));

  HeadingLabel = label("HeadingLabel", rule.heading);
  std::vector<QWidget*> beside;
  if (!rule.headingNote.isEmpty()) beside.push_back(EquationLabel = label("EquationLabel", rule.headingNote, true));
  addResultRow(HeadingLabel, beside, right);
  AANum = resultField("AANum", 4);
  BBNum = resultField("BBNum", 4);
  addResultRow(label("LabelAA", QStringLiteral("Slope ")), {AANum}, right);
  addResultRow(label("LabelBB", QStringLiteral("Y-intercept")), {BBNum}, right);
  right->addStretch(1);

  bindArgument(DENNum, &StoppingRuleCall::DEN);
  bindArgument(SENum, &StoppingRuleCall::SE);
  bindResult(AANum, &StoppingRuleCall::AA);
  bindResult(BBNum, &StoppingRuleCall::BB);
}

void TFormStoppingRule::resultsCleared() {
  AdvStringGrid2->beginUpdate();
  for (int r = 1; r <= rule_.clearedRows; ++r) AdvStringGrid2->setCells(1, r, QStringLiteral("0"));
  AdvStringGrid2->endUpdate();
}

bool TFormStoppingRule::readInput(StoppingRuleCall& call) {
  call.rule = rule_.rule;
  const std::int64_t n = NNum->whole();
  call.N = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, kSamples + 1));  // beyond 200: refused below
  // Green checks the samples before the size: blank cells count as 0, and the first
  // mean or variance not above 0 stops the run. With more samples than the table holds
  // it checks its 200 rows; the size check then refuses the count.
  if (rule_.checksRowsFirst) {
    const int rows = static_cast<int>(std::clamp<std::int64_t>(n, 0, kSamples));
    AdvStringGrid1->zeroBlankCells(rows);
    for (int r = 1; r <= rows; ++r)
      if (AdvStringGrid1->cellReal(1, r) <= 0 || AdvStringGrid1->cellReal(2, r) <= 0) {
        refuse(nullptr, kPositive);
        return false;
      }
  }
  // The samples of a count the arrays hold; none otherwise.
  if (n <= kSamples)
    for (int r = 1; r <= n; ++r) {
      call.X[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
      call.S[r - 1] = vb::real32(AdvStringGrid1->cellReal(2, r));
    }
  return true;
}

vw::Check TFormStoppingRule::validateInput(const StoppingRuleCall& call) {
  const std::int64_t n = NNum->whole();
  if (n < 3 || n > kSamples) return refuse(NNum, kRange);
  // The engine takes 32-bit values: one that rounds to 0 there is 0.
  if (!(call.DEN > 0)) return refuse(DENNum, kMean);
  if (!(call.SE > 0)) return refuse(SENum, kVariance);
  // Kuno fits the variance on the mean and its square (with a constant): it needs 3
  // different means; Green's regression of log variance on log mean needs 2.
  const auto first = call.X.begin();
  std::vector<float> means(first, first + n);
  std::sort(means.begin(), means.end());
  const auto distinct = std::unique(means.begin(), means.end()) - means.begin();
  if (rule_.rule == StoppingRuleCall::Rule::Kuno && distinct < 3)
    return refuse(AdvStringGrid1, QStringLiteral("Kuno's quadratic needs at least 3 different values of Mean of "
                                                 "Sample."));
  if (rule_.rule == StoppingRuleCall::Rule::Green && distinct < 2)
    return refuse(AdvStringGrid1, QStringLiteral("Taylor's power law needs at least 2 different values of Mean of "
                                                 "Sample."));
  return vw::Check::Valid;
}

void TFormStoppingRule::showResults(const StoppingRuleCall& call) {
  // Green's stop line divides by b - 2: with a slope of 2 it has no value at all.
  const bool undefined = rule_.rule == StoppingRuleCall::Rule::Green && call.AA == 2.0;
  AdvStringGrid2->beginUpdate();
  for (int r = 1; r <= kStopLineRows; ++r) {
    const float count = call.AC[static_cast<std::size_t>(r - 1)];
    // A count that is not finite (Kuno's denominator 0 at one sample number) cannot be
    // reached: sampling goes on there.
    if (undefined)
      AdvStringGrid2->setCells(1, r, QString());
    else if (count >= 1 && std::isfinite(count))
      AdvStringGrid2->setValue(1, r, static_cast<double>(count));
    else
      AdvStringGrid2->setCells(1, r, kContinue);
  }
  AdvStringGrid2->endUpdate();
  if (undefined)
    notEstimable({}, QStringLiteral("With a slope of 2, Green's stop line is not defined (it divides by b - 2)."));
}

void TFormStoppingRule::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NNum, QStringLiteral("...Number of samples"));
  fileValue(file, DENNum, QStringLiteral("...Estimate of mean density (guess)"));
  fileValue(file, SENum, QStringLiteral("...Desired standard error of mean density"));
  // Sample number, mean, variance: the cells as they stand; on reading the number is
  // dropped, the mean shown with 3 decimals and the variance with 4.
  vp::TableLayout samples = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 3),
                                                       vp::TableColumn::real(2, 4)});
  samples.rows = [this] { return static_cast<qint64>(NNum->whole()); };
  samples.rowComments = {QStringLiteral("...Sample Number, Mean, Variance")};
  file.table(std::move(samples));
}
