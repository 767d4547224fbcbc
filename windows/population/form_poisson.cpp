/*
 * Builds the window that tests quadrat counts against a Poisson distribution and hands its input
 * to the RANDCNT engine. The constructor creates the fields and tables, then ties them to members
 * of the engine's call structure. For a run, readInput copies the frequency table into that
 * structure and validateInput refuses data for which the mean or the variance-to-mean ratio could
 * not be formed. The number of classes in NCLASSNum sizes both the input table and the table of
 * expected frequencies, and inputFileLayout describes the same input as a data file.
 */
#include "form_poisson.h"

#include <QLabel>
#include <QVBoxLayout>

#include "dialogs.h"
#include "quadrat_counts.h"

namespace {

// Used twice: handed to the size field here and shown again by validateInput when a run is asked
// for with a size outside the range.
const QString kRange = QStringLiteral("Number of frequency classes must be between 2 and 100.");
const QString kClick = QStringLiteral("You must enter the Number of Frequency Classes (2-100) before entering data.");
const QString kNegative = QStringLiteral("Values cannot be negative.");

}  // namespace

// The order of the steps matters. The member pointers have no initial value, so a field must be
// created before a row, a table or a binding uses it: NCLASSNum comes first because both tables
// take their size from it, and the bindings come last.
TFormPoisson::TFormPoisson(QWidget* parent)
    : EngineWindow("TFormPoisson", parent) {
  NCLASSNum = addSizeField("NCLASSNum", QStringLiteral("Number of frequency classes"), 2, vb::RANDCNT::kMaxClasses,
                           kRange, kClick);
  // Column 0 carries the count value as a row label starting at 0, so row r stands for quadrats
  // with r - 1 individuals. With 4 classes the rows are 0, 1, 2 and 3. Only the frequency column
  // is described as data, which is why there is one entry in the column list.
  AdvStringGrid1 = addTable(
      "AdvStringGrid1",
      {.headers = {QStringLiteral("Number of Individuals in Quadrat"), QStringLiteral("Frequency")},
       .maxRows = vb::RANDCNT::kMaxClasses,
       .size = NCLASSNum,
       .columns = {vw::Column::Integer},
       .firstRowLabel = 0,
       .blockSelection = true,
       .rules = {{.test = vw::ValueRule::nonNegative(), .message = kNegative, .read = vw::ColumnRule::Read::Whole}}});
  AdvStringGrid1->autoSizeColumns(8);

  // Makes a label in bold for the section titles. The font is copied, changed and set again
  // because QWidget::font() gives read-only access to the widget's font.
  const auto heading = [this](const char* name, const QString& text) {
    QLabel* l = label(name, text);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
  };

  // The summary in view; the tests and the table on pages.
  NNum = resultField("NNum", 0);
  XBARNum = resultField("XBARNum", 4);
  VAR1Num = resultField("VAR1Num", 5);
  VNEWNum = resultField("VNEWNum", 3);
  addResultRow(label("LabelN", QStringLiteral("Number of plots counted")), {NNum});
  addResultRow(label("LabelXBAR", QStringLiteral("Sample Mean")), {XBARNum});
  addResultRow(label("LabelVAR", QStringLiteral("Variance ")), {VAR1Num});
  addResultRow(label("LabelVNEW", QStringLiteral("Variance to Mean Ratio")),
               {VNEWNum, label("LabelEq43", QStringLiteral("(= Index of Dispersion, Eq. 4.3)"), true)});

  // The layout returned here is passed to the rows below to put them on this page; a row added
  // without it lands in the summary instead.
  QVBoxLayout* ratio = addResultPage("PageRatio", QStringLiteral("Variance-Mean Ratio Test"));
  CHI3Num = resultField("CHI3Num", 2);
  N66Num = resultField("N66Num", 0);
  ALPHA7Num = resultField("ALPHA7Num", 5);
  addResultRow(heading("LabelVarianceTest", QStringLiteral("Variance-Mean Ratio Test for a Clumped Distribution")), {},
               ratio);
  addTestRow(label("LabelCHI3", QStringLiteral("Chi-squared to test var/mean = 1.0")),
             {label("LabelEq44", QStringLiteral("(Eq. 4.4)"), true), CHI3Num}, N66Num,
             {.with = "LabelWith1", .degrees = "LabelDF1", .into = ratio, .probability = ALPHA7Num});
  addProbabilityRow("LabelALPHA7", ALPHA7Num, ratio);
  addResultRow(label("LabelClumped", QStringLiteral("(If significant, you have a clumped distribution)")), {}, ratio);
  // The stretch has to be the last item: it takes up the spare height, so the rows above stay
  // together at the top of the page.
  ratio->addStretch(1);

  // This page holds three tests, each with its own statistic, degrees of freedom and probability.
  // The counts of small expected frequencies appear twice, from N1 and N5 for the uncombined cells
  // and from N1C and N5C for the combined ones, so the two pairs must not be swapped when rows are
  // moved.
  QVBoxLayout* fit = addResultPage("PageFit", QStringLiteral("Goodness-of-Fit Tests"));
  CHI2Num = resultField("CHI2Num", 2);
  NDFNum = resultField("NDFNum", 0);
  ALPHA8Num = resultField("ALPHA8Num", 4);
  N1Num = resultField("N1Num", 0);
  N5Num = resultField("N5Num", 0);
  NCOMNum = resultField("NCOMNum", 0);
  N1CNum = resultField("N1CNum", 0);
  N5CNum = resultField("N5CNum", 0);
  CHI4Num = resultField("CHI4Num", 2);
  NDF4Num = resultField("NDF4Num", 0);
  ALPHA9Num = resultField("ALPHA9Num", 4);
  GWILL2Num = resultField("GWILL2Num", 3);
  NDF5Num = resultField("NDF5Num", 0);
  ALPHAXNum = resultField("ALPHAXNum", 4);
  addResultRow(heading("LabelFitTests", QStringLiteral("Goodness-of-Fit Tests for a Poisson Distribution")), {}, fit);
  addTestRow(label("LabelCHI2", QStringLiteral("Chi-squared Goodness-of-Fit (no cells combined)")), {CHI2Num}, NDFNum,
             {.with = "LabelWith2",
              .degrees = "LabelDF2",
              .degreesBelow = true,
              .into = fit,
              .probability = ALPHA8Num});
  addProbabilityRow("LabelALPHA8", ALPHA8Num, fit);
  addResultRow(label("LabelN1", QStringLiteral("Number of Cells with Expected Frequency less than 1")), {N1Num}, fit);
  addResultRow(label("LabelN5", QStringLiteral("Number of Cells with Expected Frequency less than 5")), {N5Num}, fit);
  addResultRow(label("LabelNCOM", QStringLiteral("Number of cells combined for next test")),
               {label("LabelNCOMNote", QStringLiteral("(so expected frequency in each cell is > 3)")), NCOMNum}, fit);
  addTestRow(label("LabelCHI4", QStringLiteral("Chi-squared goodness of fit (with cells combined)")), {CHI4Num},
             NDF4Num,
             {.with = "LabelWith3",
              .degrees = "LabelDF3",
              .degreesBelow = true,
              .into = fit,
              .probability = ALPHA9Num});
  addProbabilityRow("LabelALPHA9", ALPHA9Num, fit);
  // Each table its own counts of small expected frequencies.
  addResultRow(label("LabelN1C", QStringLiteral("Number of Cells with Expected Frequency less than 1")), {N1CNum}, fit);
  addResultRow(label("LabelN5C", QStringLiteral("Number of Cells with Expected Frequency less than 5")), {N5CNum}, fit);
  addTestRow(label("LabelGWILL2", QStringLiteral("G-test of Williams")), {GWILL2Num}, NDF5Num,
             {.with = "LabelWith4", .degrees = "LabelDF4", .into = fit, .probability = ALPHAXNum});
  addProbabilityRow("LabelALPHAX", ALPHAXNum, fit);
  fit->addStretch(1);

  QVBoxLayout* frequencies = addResultPage("PageFrequencies", QStringLiteral("Observed and Expected Frequencies"));
  // Follows the size field like the input table but with two rows more, so 5 classes give 7 rows.
  AdvStringGrid2 = addResultTable(
      "AdvStringGrid2",
      {.headers = {QStringLiteral("Number of Individuals in Quadrat"), QStringLiteral("Observed Frequency"),
                   QStringLiteral("Expected Frequencies in Poisson Distribution")},
       .rows = vb::RANDCNT::kMaxClasses,
       .columns = {{vw::ResultTableDesign::Form::Number, 0},
                   {vw::ResultTableDesign::Form::Number, 0},
                   {vw::ResultTableDesign::Form::Number, 3}},
       .zeroOnClear = true,
       .fixedColumn = false,
       .size = NCLASSNum,
       .sizeExtraRows = 2},
      frequencies);
  AdvStringGrid2->autoSizeColumns(8);

  // NCLASS reaches the call structure through this binding alone: readInput does not set it, yet
  // validateInput uses it as the limit of its loops.
  bindArgument(NCLASSNum, &vb::RANDCNT::NCLASS);
  bindResult(NNum, &vb::RANDCNT::N);
  bindResult(XBARNum, &vb::RANDCNT::XBAR);
  bindResult(VAR1Num, &vb::RANDCNT::VAR);
  bindResult(VNEWNum, &vb::RANDCNT::VNEW);
  bindResult(CHI3Num, &vb::RANDCNT::CHI3);
  bindResult(N66Num, &vb::RANDCNT::N66);
  bindResult(ALPHA7Num, &vb::RANDCNT::ALPHA7);
  bindResult(CHI2Num, &vb::RANDCNT::CHI2);
  bindResult(NDFNum, &vb::RANDCNT::NDF);
  bindResult(ALPHA8Num, &vb::RANDCNT::ALPHA8);
  bindResult(N1Num, &vb::RANDCNT::N1);
  bindResult(N5Num, &vb::RANDCNT::N5);
  bindResult(NCOMNum, &vb::RANDCNT::NCOM);
  bindResult(N1CNum, &vb::RANDCNT::N1C);
  bindResult(N5CNum, &vb::RANDCNT::N5C);
  bindResult(CHI4Num, &vb::RANDCNT::CHI4);
  bindResult(NDF4Num, &vb::RANDCNT::NDF4);
  bindResult(ALPHA9Num, &vb::RANDCNT::ALPHA9);
  bindResult(GWILL2Num, &vb::RANDCNT::GWILL2);
  bindResult(NDF5Num, &vb::RANDCNT::NDF5);
  bindResult(ALPHAXNum, &vb::RANDCNT::ALPHAX);
  // The class values and observed frequencies as they came back, and the expected ones.
  bindColumn(AdvStringGrid2, 0, &vb::RANDCNT::AX, rows(vb::RANDCNT::kMaxClasses));
  // F is input and output at once: readInput fills it from the first table, and this column shows
  // what it holds after the run.
  bindColumn(AdvStringGrid2, 1, &vb::RANDCNT::F, rows(vb::RANDCNT::kMaxClasses));
  bindColumn(AdvStringGrid2, 2, &vb::RANDCNT::FP, rows(vb::RANDCNT::kMaxClasses));
  // One quadrat has no variance (0 / 0): the variance, its ratio to the mean and their test
  // show blank; a test left with fewer than 1 degree of freedom is blank as well.
  explainUndefined([](const vb::RANDCNT& call) { return call.N == 1 ? vw::kOneQuadrat : undefinedResultsReason(); });
}

// Fills the count values and frequencies from the table. It judges nothing and returns true; range
// and sign are left to validateInput, which works on the structure filled here.
bool TFormPoisson::readInput(vb::RANDCNT& call) {
  // Every row up to the table's maximum, whatever N is: a blank counts as 0.
  AdvStringGrid1->zeroBlankCells(AdvStringGrid1->maxRows());
  // Table row 0 is the header and the arrays start at 0, hence r - 1: row 1, with label 0, goes to
  // AX[0], and row 100 goes to AX[99].
  for (int r = 1; r <= vb::RANDCNT::kMaxClasses; ++r) {
    // The count value is taken from the row label, not worked out from r, so the numbering of the
    // table's first column is part of the engine's input.
    call.AX[r - 1] = vb::real32(AdvStringGrid1->cellReal(0, r));
    call.F[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
  }
  return true;
}

// Checks run from the cheapest to the most derived: the size, then the single frequencies, then
// the totals. The size must pass first, since NCLASS bounds the loops that index the arrays.
vw::Check TFormPoisson::validateInput(const vb::RANDCNT& call) {
  if (!sizeInRange(NCLASSNum)) return refuse(NCLASSNum, kRange);
  // Frequencies are whole numbers: one that is not stops the run with the conversion
  // error box, in row order with the negative ones.
  for (int r = 1; r <= call.NCLASS; ++r) {
    // The cell is read again as an integer because readInput took it as a real: a frequency of 2.5
    // passes there and raises the conversion error here. With -1 in row 2 and 2.5 in row 5, the
    // negative value is reported, as its row comes first.
    try {
      if (AdvStringGrid1->cellInt(1, r) < 0) return refuse(nullptr, kNegative);
    } catch (const vp::CellConversionError& e) {
      // The error has its own message box, so the method ends with Stop and does not go through
      // refuse, which would need a message of its own.
      conversionFailed(e);
      return vw::Check::Stop;
    }
  }
  // Without a quadrat counted, or without an individual in any, the mean is 0 / 0 or 0
  // and the variance-to-mean ratio divides by it.
  double quadrats = 0, individuals = 0;
  for (int r = 1; r <= call.NCLASS; ++r) {
    quadrats += call.F[r - 1];
    // The cast makes the product a double. In single precision whole numbers are exact only up to
    // 16777216, so 99 times 200001 = 19800099 would be rounded.
    individuals += static_cast<double>(call.AX[r - 1]) * call.F[r - 1];
  }
  // Frequencies 5, 3, 2 for the counts 0, 1, 2 give 10 quadrats and 0 + 3 + 4 = 7 individuals, a
  // mean of 0.7. This check must precede the next one: with no quadrats there are no individuals
  // either, and the message would blame empty quadrats. The negated comparison refuses NaN too.
  if (!(quadrats > 0)) return refuseAt(AdvStringGrid1, 1, 1, vw::kNoQuadratCounted);
  // Frequencies 5, 0, 0 end here: 5 quadrats were counted, but the individuals sum to 0. Both
  // refusals point to the first frequency cell.
  if (!(individuals > 0)) return refuseAt(AdvStringGrid1, 1, 1, vw::kAllQuadratsEmpty);
  return vw::Check::Valid;
}

// Line 2 holds N, then one class a line: its count value (not read back: rows keep their
// labels 0, 1, 2, ...) and its frequency.
void TFormPoisson::inputFileLayout(vp::DataLayout& file) {
  // The entries are declared in the order of the lines in the file, so the size stands before the
  // rows whose number it gives.
  fileSize(file, NCLASSNum, QStringLiteral("...Number of frequency classes"));
  vp::TableLayout classes = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 0)});
  classes.rowComments = {QStringLiteral("...Array of quadrat number and number of individuals in quadrat")};
  // The row comments must be set before this call, because the layout is moved into the file
  // description and should not be used afterwards.
  file.table(std::move(classes));
}
