/*
 * Sets up the window that relates the amounts of food types in the diet to those in the
 * environment, and shows a forage ratio and Manly's alpha for each type. The constructor binds the
 * number of types, the population code and the results to members of the DIETPICK call. readInput
 * then fills the arrays and also leaves a sum of the proportions alive in aliveSum_, which
 * validateInput needs, so the two must run in that order. The population code decides whether the
 * proportion column is shown, read, checked and filed.
 */
#include "form_prefer.h"

#include <algorithm>

#include "dialogs.h"

namespace {

const QString kFoodsRange = QStringLiteral("You must have between 3 and 500 samples");
const QString kFoodsFirst = QStringLiteral("You must enter the Number of Food Types (3-500) before entering data.");
// The two typed-value messages belong to the table's rules. The ones below them are given by
// validateInput, which names the column at fault.
const QString kTypedAmount = QStringLiteral("Numbers must be positive.");
const QString kTypedAlive = QStringLiteral("Proportions must be greater than 0 and less than or equal to 1.");
const QString kEnvironment = QStringLiteral("Numbers must be positive for Amount in Environment.");
const QString kDiet = QStringLiteral("Numbers must be positive for Amount in Diet.");
const QString kAlive =
    QStringLiteral("Proportions of prey left alive must be greater than 0 and less than or equal to 1.");
const QString kAllAlive = QStringLiteral("ALL proportions cannot be 1.");

// Column 0 holds the number of the food type, so the data begin at column 1.
constexpr int kEnvironmentColumn = 1;
constexpr int kDietColumn = 2;
constexpr int kAliveColumn = 3;

}  // namespace

TFormPrefer::TFormPrefer(QWidget* parent)
    : EngineWindow("TFormPrefer", parent) {
  using Form = vw::ResultTableDesign::Form;
  NFNum = addSizeField("NFNum", QStringLiteral("Number of food types"), 3, kMaxFoods, kFoodsRange, kFoodsFirst);
  // Two rules with one message guard the proportion column: the first shuts out 0, the second
  // anything above 1. Together they admit 0.5 and 1 but neither 0 nor 1.2.
  AdvStringGrid1 =
      addTable("AdvStringGrid1",
               {.headers = {QStringLiteral("Food (Prey) Type"), QStringLiteral("Amount in Environment"),
                            QStringLiteral("Amount in Diet"), QStringLiteral("Proportion Alive at End of Study")},
                .maxRows = kMaxFoods,
                .size = NFNum,
                .columns = {vw::Column::Real, vw::Column::Real, vw::Column::Real},
                .rules = {{.cols = {kEnvironmentColumn, kDietColumn},
                           .test = vw::ValueRule::positive(),
                           .message = kTypedAmount,
                           .read = vw::ColumnRule::Read::RealOrZero},
                          {.cols = {kAliveColumn},
                           .test = vw::ValueRule::positive(),
                           .message = kTypedAlive,
                           .read = vw::ColumnRule::Read::RealOrZero},
                          {.cols = {kAliveColumn},
                           .test = vw::ValueRule::range(0, 1),
                           .message = kTypedAlive,
                           .read = vw::ColumnRule::Read::RealOrZero}}});
  AdvStringGrid1->autoSizeColumns(8);
  // Only the environment column has a hint; the others return an empty string.
  AdvStringGrid1->setHintHandler([](int col, int) {
    return col == kEnvironmentColumn ? QStringLiteral("Enter AMOUNT or PROPORTION") : QString();
  });
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" for Manly's alpha "),
                           {QStringLiteral("Constant prey population"), QStringLiteral("Variable prey population")},
                           {1, 2}, 1);

  AMNum = resultField("AMNum", 3);
  addResultRow(label("LabelAM", QStringLiteral("Manly's alpha if non-selective feeding")), {AMNum});
  AdvStringGrid2 = addResultTable("AdvStringGrid2",
                                  {.headers = {QStringLiteral("Food (Prey) Type"), QStringLiteral("Forage Ratio"),
                                               QStringLiteral("Manly's alpha")},
                                   .rows = kMaxFoods,
                                   .columns = {{}, {Form::Number, 3}, {Form::Number, 3}},
                                   .zeroOnClear = true,
                                   .numberRows = true,
                                   .size = NFNum});
  AdvStringGrid2->autoSizeColumns(8);

  // readInput already looks at J and NF, so it counts on these two arguments being in the call
  // before it runs.
  bindArgument(NFNum, &vb::DIETPICK::NF);
  bindArgument(RadioGroup1, &vb::DIETPICK::J);
  bindResult(AMNum, &vb::DIETPICK::AM);
  // Both result columns take their number of rows from NF in the call.
  bindColumn(AdvStringGrid2, 1, &vb::DIETPICK::FR, rowsFrom(&vb::DIETPICK::NF));
  bindColumn(AdvStringGrid2, 2, &vb::DIETPICK::A, rowsFrom(&vb::DIETPICK::NF));
}

void TFormPrefer::showDefaults() { showPopulationLayout(); }

// Constant prey: the proportion column goes (its cells are kept); variable prey: it
// comes back, 113 pixels wide.
void TFormPrefer::showPopulationLayout() {
  const bool variable = RadioGroup1->code() == 2;
  // The count leaves out column 0: 3 takes in the proportion column, 2 ends at the diet.
  AdvStringGrid1->setDataCols(variable ? 3 : 2);
  // 113 is a lower limit: a column 60 wide becomes 113, and one of 150 stays as it is.
  if (variable) AdvStringGrid1->setColWidth(kAliveColumn, std::max(113, AdvStringGrid1->colWidth(kAliveColumn)));
}

// The window has a single option group, so there is no need to ask which one changed.
void TFormPrefer::optionChosen(vp::OptionGroup*) { showPopulationLayout(); }

// Every row: blank amounts (and, with variable prey, proportions) become "0" first.
bool TFormPrefer::readInput(vb::DIETPICK& call) {
  const bool variable = call.J == 2;
  // With constant prey the zeroing stops at the diet column, so the hidden proportions stay as
  // they were, blanks included. A zero put into a row in use does not pass for data: validateInput
  // refuses it as not positive.
  AdvStringGrid1->zeroBlankCells(kMaxFoods, kEnvironmentColumn, variable ? kAliveColumn : kDietColumn);
  // All 500 rows are copied, whatever NF is, with table row i going to index i - 1. With constant
  // prey the engine gets a proportion of 1 for each type instead of the hidden cells.
  for (int i = 1; i <= kMaxFoods; ++i) {
    call.XN[i - 1] = vb::real32(AdvStringGrid1->cellReal(kEnvironmentColumn, i));
    call.R[i - 1] = vb::real32(AdvStringGrid1->cellReal(kDietColumn, i));
    call.RR[i - 1] = variable ? vb::real32(AdvStringGrid1->cellReal(kAliveColumn, i)) : 1.0f;
  }
  // The member keeps its value between calculations, so it has to start again from 0.
  aliveSum_ = 0.0f;
  // NF has not been checked yet at this point, as validateInput comes later. The limits keep the
  // loop inside the arrays: 700 becomes 500 and -1 becomes 0, which skips the loop.
  const int k = std::clamp(call.NF, 0, kMaxFoods);
  for (int i = 1; i <= k; ++i) {
    // With constant prey RR holds only ones, and their sum would equal NF every time and be
    // refused. The hidden cells are read instead, through a reader that counts a blank as 0.
    const float alive = variable ? call.RR[i - 1]
                                 : vb::real32(vp::NumberField::readDecimal(AdvStringGrid1->cells(kAliveColumn, i)));
    // Each step adds in double precision and rounds back to 32 bits. validateInput compares the
    // result for equality, so a change of precision or order here can change what it refuses.
    aliveSum_ = vb::real32(static_cast<double>(aliveSum_) + static_cast<double>(alive));
  }
  return true;
}

vw::Check TFormPrefer::validateInput(const vb::DIETPICK& call) {
  // This has to come first, since NF bounds the loop over the arrays.
  if (!sizeInRange(NFNum)) return refuse(NFNum, kFoodsRange);
  for (int i = 0; i < call.NF; ++i) {
    // The negated comparisons here and below refuse zero, negative values and anything that is not
    // a number.
    if (!(call.XN[i] > 0.0f)) return refuse(nullptr, kEnvironment);
    if (!(call.R[i] > 0.0f)) return refuse(nullptr, kDiet);
    if (call.J == 2 && (!(call.RR[i] > 0.0f) || call.RR[i] > 1.0f)) return refuse(nullptr, kAlive);
  }
  // The proportions alive are summed with either population: with constant prey the
  // hidden ones still count.
  if (aliveSum_ == static_cast<float>(call.NF)) return refuse(nullptr, kAllAlive);
  return vw::Check::Valid;
}

// After the title: k, the population code, then one line a food type: its number, the
// amounts in the environment and in the diet (shown with 2 decimals after loading) and,
// with variable prey, the proportion alive (3 decimals).
void TFormPrefer::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NFNum, QStringLiteral("...Number of food types"));
  // The code stands before the table because the conditions of both layouts below ask for it.
  fileCode(file, RadioGroup1, QStringLiteral("...1=constant prey population, 2=variable prey population"));
  vp::TableLayout constant =
      fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(kEnvironmentColumn, 2),
                                 vp::TableColumn::real(kDietColumn, 2)});
  constant.rowComments = {QStringLiteral("...Prey type, Amount in Environment, Amount in Diet")};
  // The two layouts have opposite conditions, codes 1 and 2, so just one of them applies to a
  // given file.
  file.table(std::move(constant)).onlyIf([this] { return RadioGroup1->code() == 1; });
  vp::TableLayout variable =
      fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(kEnvironmentColumn, 2),
                                 vp::TableColumn::real(kDietColumn, 2), vp::TableColumn::real(kAliveColumn, 3)});
  variable.rowComments = {QStringLiteral("...Prey type, Amount in Environment, "),
                          QStringLiteral("...Amount in Diet, and Proportion alive at end")};
  file.table(std::move(variable)).onlyIf([this] { return RadioGroup1->code() == 2; });
}
