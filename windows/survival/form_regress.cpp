/*
 * Collects pairs of values and a list of X points, hands them to the GMFIT engine and shows the
 * two fitted lines with their predictions. The constructor creates the fields and tables and binds
 * most of them to members of the engine call, so the methods handle only what a binding does not
 * cover. readInput copies the tables and sizes into the call, validateInput judges that filled
 * call, and showResults completes the display afterwards. The number of points of the run,
 * points_, is set in readInput and later limits the rows of predictions.
 */
#include "form_regress.h"

#include <tuple>
#include <utility>

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "number_format.h"
#include "transform_codes.h"
#include "transform_domain.h"

namespace {

// The limits are written out in these texts and in the two prompts of the constructor, apart from
// kMaxPairs and kMaxPoints, so a changed limit has to be changed in each place.
const QString kPairsRange = QStringLiteral("Sample size for regression data must be between 1 and 2000.");
const QString kPointsRange = QStringLiteral("Number of points must be between 1 and 100.");

// The order of the names matters: an item's index is its code, and validateInput looks a name up
// again with the code as index into the same array.
QStringList transformNames() {
  QStringList names;
  for (const char* name : vd::kTransformNames) names << QString::fromLatin1(name);
  return names;
}

// The list codes are the item indexes 0..9.
QVector<std::int32_t> transformCodes() {
  QVector<std::int32_t> codes;
  for (std::int32_t c = 0; c < 10; ++c) codes << c;
  return codes;
}

}  // namespace

TFormRegress::TFormRegress(QWidget* parent)
    : EngineWindow("TFormRegress", parent) {
  using Form = vw::ResultTableDesign::Form;
  // Both size fields are created before the tables, because the table designs below take the
  // pointers NNum and NPNum as their sizes.
  NNum = addSizeField("NNum", QStringLiteral("Sample size of regression data"), 1, kMaxPairs, kPairsRange,
                      QStringLiteral("You must enter the sample size (1-2000) before entering data."));
  NPNum = addSizeField("NPNum", QStringLiteral("Number of Predicted Points"), 1, kMaxPoints, kPointsRange,
                       QStringLiteral("You must enter the Number of Predicted Points (1-100) before entering data."));
  ComboBox1 = addList("ComboBox1", QStringLiteral("Transformation Code for X Variable"), transformNames(),
                      transformCodes(), 0);
  ComboBox2 = addList("ComboBox2", QStringLiteral("Transformation Code for Y Variable"), transformNames(),
                      transformCodes(), 0);
  // The open list shows its whole content without scrolling.
  for (vp::DropDownList* list : {ComboBox1, ComboBox2}) list->setMaxVisibleItems(list->count());
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QString(), QStringLiteral("1st Variable"),
                                                           QStringLiteral("2nd Variable")},
                                               .maxRows = kMaxPairs,
                                               .size = NNum,
                                               .columns = {vw::Column::Real, vw::Column::Real}});
  AdvStringGrid2 = addTable("AdvStringGrid2",
                            {.headers = {QString(), QStringLiteral("X Values Desired as Predicted Points")},
                             .maxRows = kMaxPoints,
                             .size = NPNum,
                             .columns = {vw::Column::Real}});
  for (vw::DataTable* t : {AdvStringGrid1, AdvStringGrid2}) t->autoSizeColumns(8);
  // Code 2 makes column 2 the Y variable and column 1 the X variable; code 1 swaps them.
  // validateInput applies the same rule when it picks the columns to check.
  RadioGroup1 = addOptions("RadioGroup1", QString(),
                           {QStringLiteral("First Variable is Y (dependent)"), QStringLiteral("Second Variable is Y")},
                           {1, 2}, 1);

  XBARNum = resultField("XBARNum", 5);
  YBARNum = resultField("YBARNum", 5);
  VARXNum = resultField("VARXNum", 7);
  VARYNum = resultField("VARYNum", 7);
  COVAXYNum = resultField("COVAXYNum", 7);
  RNum = resultField("RNum", 4);
  BYNum = resultField("BYNum", 6);
  AYNum = resultField("AYNum", 6);
  SEBNum = resultField("SEBNum", 6);
  AANum = resultField("AANum", 5);
  BBNum = resultField("BBNum", 5);
  RICKNum = resultField("RICKNum", 6);
  SEB2Num = resultField("SEB2Num", 6);
  R22Num = resultField("R22Num", 6);

  // The statistics of both variables on the left, the two lines on the right, the
  // predicted points under them.
  auto* sideBySide = new QHBoxLayout;
  // Adding a layout to its parent layout hands over ownership, so none of the three is deleted
  // here. The stretches added last take up the spare space, which keeps the rows at the top and
  // the two columns at the left.
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  sideBySide->addLayout(left);
  sideBySide->addSpacing(24);
  sideBySide->addLayout(right);
  sideBySide->addStretch(1);
  resultArea()->addLayout(sideBySide);
  // Section title: the label's own font is copied and only its weight changed, so family and size
  // stay those of the other labels.
  const auto heading = [this](const char* name, const QString& text) {
    QLabel* l = label(name, text);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
  };
  addResultRow(label("LabelXBAR", QStringLiteral("Mean X value")), {XBARNum}, left);
  addResultRow(label("LabelYBAR", QStringLiteral("Mean Y value")), {YBARNum}, left);
  addResultRow(label("LabelVARX", QStringLiteral("Variance of X")), {VARXNum}, left);
  addResultRow(label("LabelVARY", QStringLiteral("Variance of Y")), {VARYNum}, left);
  addResultRow(label("LabelCOVAXY", QStringLiteral("Covariance of X and Y")), {COVAXYNum}, left);
  addResultRow(label("LabelR", QStringLiteral("Correlation Coefficient")), {RNum}, left);
  left->addStretch(1);
  addResultRow(heading("LabelStandard", QStringLiteral("Standard Regression of Y on X:  Y = BX + A")), {}, right);
  addResultRow(label("LabelBY", QStringLiteral("B")), {BYNum, label("LabelAY", QStringLiteral("A")), AYNum}, right);
  addResultRow(label("LabelSEB", QStringLiteral("Standard Error of Slope (B)")), {SEBNum}, right);
  addResultRow(label("LabelAA", QStringLiteral("Variance about regression")), {AANum}, right);
  addResultRow(label("LabelBB", QStringLiteral("Standard Error of Y-intercept (A)")), {BBNum}, right);
  addResultRow(heading("LabelRicker", QStringLiteral("Ricker's Geometric Mean Regression")), {}, right);
  addResultRow(label("LabelRICK", QStringLiteral("Slope")),
               {RICKNum, label("LabelEqRICK", QStringLiteral("(Eq. 15.34)"), true)}, right);
  addResultRow(label("LabelSEB2", QStringLiteral("Standard Error of Slope")),
               {SEB2Num, label("LabelEqSEB2", QStringLiteral("(Eq. 15.35)"), true)}, right);
  addResultRow(label("LabelR22", QStringLiteral("Y-intercept")),
               {R22Num, label("LabelR22When", QStringLiteral("(i.e. when X=0)"))}, right);
  right->addStretch(1);

  // The first column has no number format because showResults copies the X values into it as text;
  // the two columns of predictions are fixed with 5 decimals. The table shares NPNum with the
  // table of X values, so both follow the same size.
  AdvStringGrid3 = addResultTable(
      "AdvStringGrid3",
      {.headers = {QStringLiteral("X Values Desired as Predicted Points"),
                   QStringLiteral("Y-intercept for Standard Regression"), QStringLiteral("Y-intercept for Ricker's GMR")},
       .rows = kMaxPoints,
       .columns = {{}, {Form::Fixed, 5}, {Form::Fixed, 5}},
       .fixedColumn = false,
       .size = NPNum});
  AdvStringGrid3->autoSizeColumns(8);

  bindArgument(RadioGroup1, &vb::GMFIT::INDEX);
  // The lists are bound crosswise to their numbering: ComboBox2 belongs to Y and ComboBox1 to X.
  bindArgument(ComboBox2, &vb::GMFIT::INDY);
  bindArgument(ComboBox1, &vb::GMFIT::INDX);
  bindResult(XBARNum, &vb::GMFIT::XBAR);
  bindResult(YBARNum, &vb::GMFIT::YBAR);
  bindResult(VARXNum, &vb::GMFIT::VARX);
  bindResult(VARYNum, &vb::GMFIT::VARY);
  bindResult(COVAXYNum, &vb::GMFIT::COVAXY);
  bindResult(RNum, &vb::GMFIT::R);
  bindResult(BYNum, &vb::GMFIT::BY);
  bindResult(AYNum, &vb::GMFIT::AY);
  bindResult(SEBNum, &vb::GMFIT::SEB);
  // The engine gives one standard error of the slope, SEB, which serves both lines; SEBNum and
  // SEB2Num therefore show the same value and have to be blanked together.
  bindResult(SEB2Num, &vb::GMFIT::SEB);
  bindResult(AANum, &vb::GMFIT::AA);
  bindResult(BBNum, &vb::GMFIT::BB);
  bindResult(RICKNum, &vb::GMFIT::RICK);
  bindResult(R22Num, &vb::GMFIT::R22);
  // The row count is read from points_ when the function is called, not when it is bound, so it
  // follows the latest readInput. Column 0 has no binding; showResults fills it.
  bindColumn(AdvStringGrid3, 1, &vb::GMFIT::YPPS, rowsFrom([this](const vb::GMFIT&) { return points_; }));
  bindColumn(AdvStringGrid3, 2, &vb::GMFIT::YPPR, rowsFrom([this](const vb::GMFIT&) { return points_; }));
}

void TFormRegress::showDefaults() {
  AdvStringGrid3->beginUpdate();
  for (int r = 1; r <= kMaxPoints; ++r)
    for (int c = 0; c < 3; ++c) AdvStringGrid3->setCells(c, r, QStringLiteral("0"));
  AdvStringGrid3->endUpdate();
}

// Blank cells of every row become "0"; all 2000 pairs and 100 points are read, the
// engine takes the first N and NP.
bool TFormRegress::readInput(vb::GMFIT& call) {
  // Blank cells are filled before the loops, so that cellReal meets a number in them. Row 0 is the
  // header, hence table row r goes to element r - 1.
  AdvStringGrid1->zeroBlankCells(kMaxPairs);
  AdvStringGrid2->zeroBlankCells(kMaxPoints);
  for (int r = 1; r <= kMaxPairs; ++r) {
    call.AAA[r - 1] = AdvStringGrid1->cellReal(1, r);
    call.BBB[r - 1] = AdvStringGrid1->cellReal(2, r);
  }
  for (int r = 1; r <= kMaxPoints; ++r) call.PP[r - 1] = AdvStringGrid2->cellReal(1, r);
  // A size out of range is passed on as 0 rather than refused here; validateInput asks sizeInRange
  // again and gives the message.
  call.N = sizeInRange(NNum).value_or(0);
  points_ = sizeInRange(NPNum).value_or(0);
  call.NP = points_;
  return true;
}

// Beyond the sizes: a line needs two pairs, X values that differ and Y values that differ
// (else slope, correlation or Ricker's slope divide by 0), and values that the chosen
// transformations take.
vw::Check TFormRegress::validateInput(const vb::GMFIT& call) {
  // The ranges are tested first because readInput has turned a bad size into 0: a sample size of
  // 2500 would otherwise be answered with the message about at least 2 pairs. A size of 1 passes
  // this test and is stopped by that later one.
  if (!sizeInRange(NNum)) return refuse(NNum, kPairsRange);
  if (!sizeInRange(NPNum)) return refuse(NPNum, kPointsRange);
  if (call.N < 2) return refuse(NNum, QStringLiteral("A regression needs at least 2 pairs of values."));
  const bool secondIsY = call.INDEX == 2;
  const int xColumn = secondIsY ? 1 : 2, yColumn = secondIsY ? 2 : 1;
  // Reads the engine's arrays by table position: column 1 is AAA, column 2 is BBB, and row 1 is
  // element 0.
  const auto value = [&](int column, int row) {
    return (column == 1 ? call.AAA : call.BBB)[static_cast<std::size_t>(row - 1)];
  };
  // Each variable's column is paired with its own transformation, and only rows 1 to N count. A
  // null from transformNeeds means that the value is accepted; otherwise its text ends the
  // message. With Y in column 1, an unsuitable X in row 3 selects cell (2, 3), and the check stops
  // there.
  for (const auto& [column, code, name] : {std::tuple{xColumn, call.INDX, "X"}, std::tuple{yColumn, call.INDY, "Y"}})
    for (int r = 1; r <= call.N; ++r)
      if (const char* needs = vw::transformNeeds(code, vb::real32(value(column, r)))) {
        AdvStringGrid1->setCurrentCell(column, r);
        return refuse(AdvStringGrid1, QStringLiteral("The %1 value of row %2 is %3: the transformation \"%4\" takes "
                                                     "values %5.")
                                          .arg(QString::fromLatin1(name))
                                          .arg(r)
                                          .arg(AdvStringGrid1->cells(column, r).trimmed(),
                                               QString::fromLatin1(vd::kTransformNames[code]), QString::fromLatin1(needs)));
      }
  // Comparing with row 1 is enough: if no row differs from it, the values are all the same. For 4,
  // 4, 5 row 2 matches, row 3 differs and the loop ends. N is at least 2 here, so at least one
  // comparison is made.
  for (const auto& [column, name] : {std::pair{xColumn, "X"}, std::pair{yColumn, "Y"}}) {
    bool differ = false;
    for (int r = 2; r <= call.N && !differ; ++r) differ = value(column, r) != value(column, 1);
    if (!differ) {
      AdvStringGrid1->setCurrentCell(column, 1);
      return refuse(AdvStringGrid1, QStringLiteral("All %1 values are equal, so no regression line can be fitted.")
                                        .arg(QString::fromLatin1(name)));
    }
  }
  return vw::Check::Valid;
}

void TFormRegress::showResults(const vb::GMFIT& call) {
  AdvStringGrid3->beginUpdate();
  // The X values are copied as cell text, so they appear as they stand in the input table, beside
  // the predictions bound to the same rows.
  for (int i = 1; i <= points_; ++i) AdvStringGrid3->setCells(0, i, AdvStringGrid2->cells(1, i));
  AdvStringGrid3->endUpdate();
  // Two pairs lie on their line: no degrees of freedom are left for the variance about it.
  if (call.N == 2)
    notEstimable({SEBNum, AANum, BBNum, SEB2Num},
                 QStringLiteral("With 2 pairs the line passes through both points: the variance about the regression "
                                "and the standard errors cannot be estimated."));
}

// After the title: the Y column, the transformations of Y and X, N and the pairs, NP and
// the X values. Pairs are shown with 3 decimals, X values with 1, as read.
void TFormRegress::inputFileLayout(vp::DataLayout& file) {
  // The order of these calls is the order of the items in the file, so moving one changes the
  // format. The transformation of Y comes before that of X, the reverse of their order on the
  // form.
  fileCode(file, RadioGroup1, QStringLiteral("...1=Y variable is 1st column,  2=Y variable is 2nd column of array"));
  fileList(file, ComboBox2, QStringLiteral("...Transformation Code of Y (0=no transformation)"));
  fileList(file, ComboBox1, QStringLiteral("...Transformation Code of X (0=no transformation)"));
  // N precedes the pairs, as NP precedes the points below, because the number of table lines that
  // follow depends on it.
  fileSize(file, NNum, QStringLiteral("...Sample size of regression data"));
  vp::TableLayout pairs = fileTable(AdvStringGrid1, {vp::TableColumn::real(1, 3), vp::TableColumn::real(2, 3)});
  pairs.rowComments = {QStringLiteral("...Array of two variables for regression")};
  file.table(std::move(pairs));
  fileSize(file, NPNum, QStringLiteral("...Sample size of number of points for predictions"));
  vp::TableLayout points = fileTable(AdvStringGrid2, {vp::TableColumn::real(1, 1)});
  points.rowComments = {QStringLiteral("...Array of points of X values for predicted regressions")};
  file.table(std::move(points));
}
