#include "form_byth.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <limits>

#include "confidence_code.h"
#include "dialogs.h"
#include "number_format.h"

namespace {

constexpr int kMaxPoints = vb::NEARDIST::kMaxPoints;
constexpr int kSmallestTabledPoints = 5;  // the first row of the critical values of Hines' test
const QString kSize = QStringLiteral("Sample size must be between 3 and 5000.");
const QString kClick = QStringLiteral("You must enter the sample size (3-5000) before entering data.");
const QString kPositive = QStringLiteral("You must enter positive values.");
const QString kPositiveInTable = QStringLiteral("You must enter positive values in the table.");

// The estimates table: two header rows, then N1 (row 2) to the robust estimate per
// hectare (row 5) in columns 1 to 4: estimate, standard error, lower and upper limit.
constexpr int kFirstEstimate = 2;
constexpr int kLastEstimate = 5;
constexpr int kLower = 3;

}  // namespace

TFormByth::TFormByth(Procedure procedure, QWidget* parent)
    : EngineWindow(procedure == Tsquare ? "TFormTsquare" : "TFormByth", parent),
      JJJ(procedure == Tsquare ? Tsquare : BythRipley) {
  NNum = addSizeField("NNum", QStringLiteral("Sample size (number of random points)"), 3, kMaxPoints, kSize, kClick);
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Random Point"),
                                                           QStringLiteral("Distance from random point to nearest neighbor"),
                                                           QStringLiteral("Distance from organism to nearest neighbor")},
                                               .maxRows = kMaxPoints,
                                               .size = NNum,
                                               .columns = {vw::Column::Real, vw::Column::Real}});
  AdvStringGrid1->autoSizeColumns();
  RadioGroup1 = addConfidenceOptions("RadioGroup1");

  HNum = resultField("HNum", 3);
  if (tsquare()) {
    CREGNum = resultField("CREGNum", 3);
    CAGGNum = resultField("CAGGNum", 3);
    addResultRow(label("Label3", QStringLiteral("Hine's Test for Random Pattern")),
                 {label("Label4", QStringLiteral("(Eq. 6.15)"), true), HNum});
    addResultRow(label("Label5", QStringLiteral("Critical Upper Limit of Hine's Test if pattern is Regular")),
                 {CREGNum});
    addResultRow(label("Label6", QStringLiteral("Critical Lower Limit of Hine's Test if pattern is Agregated")),
                 {CAGGNum});
    LabelAccept = label("LabelAccept", QString(), true);
    addResultRow(LabelAccept, {});
    Panel2->setObjectName(QStringLiteral("Panel1"));
  } else {
    IDFNum = resultField("IDFNum", 0);
    PINum = resultField("PINum", 3);
    addTestRow(label("Label3", QStringLiteral("Hopkins Test for Random pattern")),
               {label("Label4", QStringLiteral("(Eq. 6.13)"), true), HNum}, IDFNum,
               {.with = "Label5", .degrees = "Label6", .degreesBelow = true});
    addResultRow(label("Label7", QStringLiteral("Index of Pattern")),
                 {label("Label8", QStringLiteral("(Eq. 6.14; 0.5=random, 1=clumped)"), true), PINum});
  }

  AdvStringGrid2 = addResultTable("AdvStringGrid2", {.headers = {QString(), QString(), QString(), QString(), QString()},
                                                     .rows = kLastEstimate - kFirstEstimate + 1,
                                                     .columns = {},
                                                     .zeroOnClear = true,
                                                     .headerRows = kFirstEstimate});
  AdvStringGrid2->setCells(kLower, 0, confidenceLimitsLabel(2));
  AdvStringGrid2->mergeCells(kLower, 0, 2, 1);
  AdvStringGrid2->setCells(kLower, 1, QStringLiteral("Lower"));
  AdvStringGrid2->setCells(kLower + 1, 1, QStringLiteral("Upper"));
  if (tsquare()) {
    // Columns 0 to 2 head both header rows.
    AdvStringGrid2->setCells(1, 0, QStringLiteral("Population Estimate"));
    AdvStringGrid2->setCells(2, 0, QStringLiteral("Standard Error of the Reciprocal of N"));
    for (int c = 0; c <= 2; ++c) AdvStringGrid2->mergeCells(c, 0, 1, 2);
    AdvStringGrid2->setCells(0, 2, QStringLiteral("<p>N<sub>1</sub></p>"));
    AdvStringGrid2->setCells(0, 3, QStringLiteral("<p>N<sub>4</sub></p>"));
    AdvStringGrid2->setCells(0, 4, QStringLiteral("<p>N<sub>T</sub></p>"));
    AdvStringGrid2->setCells(0, 5, QStringLiteral("<p>N<sub>T</sub> per ha</p>"));
    AdvStringGrid2->setHintHandler([](int col, int row) {
      if (col != 2) return QString();
      if (row == 2 || row == 3) return QStringLiteral("Equation 5.23");
      if (row == 4 || row == 5) return QStringLiteral("Equation 5.29");
      return QString();
    });
  } else {
    AdvStringGrid2->setCells(1, 1, QStringLiteral("Population Estimate"));
    // The standard error is that of 1/N, the mean area per individual, as the T-square
    // window heads it.
    AdvStringGrid2->setCells(2, 1, QStringLiteral("Standard Error of the Reciprocal of N"));
    AdvStringGrid2->setCells(0, 2, QStringLiteral("<p>N<sub>1</sub> (Eq. 5.20)</p>"));
    AdvStringGrid2->setCells(0, 3, QStringLiteral("<p>N<sub>2</sub> (Eq. 5.21)</p>"));
    AdvStringGrid2->setCells(0, 4, QStringLiteral("<p>N<sub>3</sub> (Eq. 5.24)</p>"));
    AdvStringGrid2->setCells(0, 5, QStringLiteral("<p>N<sub>3</sub> per ha</p>"));
  }
  // A cell's text sits inside a padding of a few pixels: a wider margin keeps the
  // subscripted names on one line.
  AdvStringGrid2->fitColumns(8);

  bindArgument(NNum, &vb::NEARDIST::N);
  bindResult(HNum, &vb::NEARDIST::H);
  // The T-square indices, or the index of dispersion with its probability.
  const When indices = when([this](const vb::NEARDIST&) { return tsquare(); });
  const When dispersion = when([this](const vb::NEARDIST&) { return !tsquare(); });
  bindResult(CREGNum, &vb::NEARDIST::CREG, indices);
  bindResult(CAGGNum, &vb::NEARDIST::CAGG, indices);
  bindResult(IDFNum, &vb::NEARDIST::IDF, dispersion);
  bindResult(PINum, &vb::NEARDIST::PI, dispersion);
}

QString TFormByth::verdict(double h, double creg, double cagg) {
  if (h <= creg) return QStringLiteral("Accept alternative hypothesis of uniform pattern");
  if (h >= cagg) return QStringLiteral("Accept alternative hypothesis of clumped pattern");
  if (h > creg && h < cagg) return QStringLiteral("Accept null hypothesis of random pattern");
  return QString();  // no number: no verdict
}

void TFormByth::zeroLimits() {
  AdvStringGrid2->beginUpdate();
  for (int r = kFirstEstimate; r <= kLastEstimate; ++r)
    for (int c = kLower; c <= kLower + 1; ++c) AdvStringGrid2->setCells(c, r, QStringLiteral("0"));
  AdvStringGrid2->endUpdate();
}

void TFormByth::showDefaults() {
  LCL = 2;
  AdvStringGrid2->setCells(kLower, 0, confidenceLimitsLabel(LCL));
  if (LabelAccept) LabelAccept->hide();
}

void TFormByth::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup1) return;
  LCL = group->code();
  AdvStringGrid2->setCells(kLower, 0, confidenceLimitsLabel(LCL));
}

// A new level makes only the limits stale: the estimates and the verdict stay.
void TFormByth::clearAfterOption(vp::OptionGroup*) { zeroLimits(); }

// The estimates are zeroed by the table itself.
void TFormByth::resultsCleared() {
  if (LabelAccept) LabelAccept->hide();
}

bool TFormByth::cellValid(vw::DataTable* table, int, int, const QString& text) {
  if (table != AdvStringGrid1) return true;
  // T-square refuses a zero at once; Byth and Ripley only at the run.
  if ((tsquare() && text == QStringLiteral("0")) || typedReal(text) < 0) {
    vp::showError(this, kPositive);
    return false;
  }
  return true;
}

bool TFormByth::readInput(vb::NEARDIST& call) {
  call.JJJ = JJJ;
  call.LCL = LCL;
  // A blank x counts as 0 (T-square: a blank r too); every row up to the arrays' extent
  // is read, so a cell that is not a number ends the run here.
  if (tsquare()) {
    AdvStringGrid1->zeroBlankCells(kMaxPoints);
  } else {
    AdvStringGrid1->beginUpdate();
    for (int r = 1; r <= kMaxPoints; ++r)
      if (AdvStringGrid1->cells(1, r).trimmed().isEmpty()) AdvStringGrid1->setCells(1, r, QStringLiteral("0"));
    AdvStringGrid1->endUpdate();
  }
  for (int r = 1; r <= kMaxPoints; ++r) {
    call.X[r - 1] = AdvStringGrid1->cellReal(1, r);
    call.R[r - 1] = AdvStringGrid1->cellReal(2, r);
  }
  return true;
}

vw::Check TFormByth::validateInput(const vb::NEARDIST& call) {
  vw::Check check = vw::Check::Valid;
  if (call.N < 3 || call.N > kMaxPoints) {
    if (tsquare()) return refuse(NNum, kSize);
    check = notValid(NNum, kSize);  // the distances are still checked
  }
  const int rows = std::clamp(call.N, 0, kMaxPoints);
  for (int i = 0; i < rows; ++i)
    if (!(call.X[i] > 0) || !(call.R[i] > 0)) return refuse(nullptr, tsquare() ? kPositiveInTable : kPositive);
  return check;
}

void TFormByth::showResults(const vb::NEARDIST& call) {
  const double estimates[4][4] = {{call.X1, call.SE1, call.U1, call.U2},
                                  {call.X2, call.SE2, call.U3, call.U4},
                                  {call.X3, call.SE3, call.U5, call.U6},
                                  {call.X4, call.SE4, call.U7, call.U8}};
  AdvStringGrid2->beginUpdate();
  for (int k = 0; k < 4; ++k) {
    const int row = kFirstEstimate + k;
    const bool perHectare = row == kLastEstimate;
    for (int c = 1; c <= 4; ++c) {
      int decimals = 7;
      if (perHectare) decimals = c == 2 ? (tsquare() ? 7 : 3) : 1;
      const double v = estimates[k][c - 1];
      AdvStringGrid2->setCells(c, row, vp::resultForm(v, vp::numberForm(v, decimals)));
    }
  }
  AdvStringGrid2->endUpdate();
  // With few points the interval of a reciprocal may reach 0: that upper limit is
  // unbounded.
  for (int k = 0; k < 4; ++k)
    if (!std::isfinite(estimates[k][3]))
      notEstimable(AdvStringGrid2, {{4, kFirstEstimate + k}}, vw::kUnboundedUpperLimit);
  if (tsquare()) {
    LabelAccept->setText(verdict(call.H, call.CREG, call.CAGG));
    LabelAccept->setVisible(!LabelAccept->text().isEmpty());
    // Hines' table starts at 5 points (2n = 10): below it the engine takes that row.
    if (call.N < kSmallestTabledPoints)
      ResultNoteLabel->add(QStringLiteral("With %1 points the critical values of h(T) shown, and the verdict, are those "
                                          "of the smallest number of points tabled, %2.")
                               .arg(call.N)
                               .arg(kSmallestTabledPoints));
  }
}

void TFormByth::inputFileLayout(vp::DataLayout& file) {
  // The procedure code on line 2: a file of the other procedure is refused.
  fileKindLine(file, QStringLiteral("%1\t...1=Method of Byth and Ripley, 2=T-square").arg(JJJ));
  fileSize(file, NNum, QStringLiteral("...Sample size"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits 1=90, 2=95, 3=99"), vw::kConfidenceCode);
  vp::TableLayout points = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 2),
                                                      vp::TableColumn::real(2, 2)});
  points.rowComments = {QStringLiteral("...Column1=Point Number, Column2=Distance of point to "),
                        QStringLiteral("...nearest neighbour, Column3=Distance of organism to NN")};
  points.minRowsWritten = 2;
  file.table(std::move(points));
}
