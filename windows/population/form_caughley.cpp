/*
 * Estimates the size of a closed population from how many individuals were caught once, twice and
 * so on. Negative binomial, geometric and Poisson fits each have a page with observed and expected
 * frequencies, and Chao's two estimators stand below them. readInput copies the size and counts
 * into the engine call, validateInput goes back to the table cells to check them, and showResults
 * adds the observed counts and blanks whatever could not be estimated. The confidence code LCL
 * goes into each call and sets the captions of Chao's limits.
 */
#include "form_caughley.h"

#include <QLabel>
#include <QBoxLayout>

#include <algorithm>
#include <cmath>

#include "confidence_code.h"
#include "dialogs.h"

namespace {

const QString kRange = QStringLiteral("The number of frequency classes must be between 3 and 100.");
const QString kClick = QStringLiteral("You must enter the Number of Frequency Classes (3-100) before entering data.");
const QString kNegativeTyped = QStringLiteral("Values cannot be negative.");
// Belongs to the check at the run, while the message above answers a negative value as a rule of
// the table.
const QString kNegativeCount = QStringLiteral("Values for number of individuals must be at least 0.");
const QString kNoneCaught = QStringLiteral("The numbers of individuals are all 0: at least one individual must "
                                           "have been captured.");
const QString kNoNegBin = QStringLiteral("Unable to fit a negative binomial to these data.");
const QString kNoGeometric =
    QStringLiteral("Unable to fit a geometric distribution to these data (no individual was captured more than once).");
const QString kNoPoisson = QStringLiteral(
    "Unable to fit a Poisson distribution to these data (too few animals were caught more than once).");
const QString kNoChao = QStringLiteral("No animals caught twice: Chao's formulae impossible to use.");
const QString kNoChaoLimits =
    QStringLiteral("No animals caught once: Chao's confidence limits cannot be computed.");
// For example, with t = 6 occasions, f2 = 3 and f3 = 6, both products are 18 and the factor 1 - 18
// / 18 is 0.
const QString kNoModifiedLimits = QStringLiteral(
    "With 3 f3 = t f2 (three times the animals caught three times equal the occasions times those caught twice), "
    "the confidence limits of the modified estimator cannot be computed.");

// Zero, negatives, infinities and values that are not numbers all fail; the finite test is needed
// because infinity alone would pass as above 0.
bool positive(float v) { return std::isfinite(v) && v > 0; }

}  // namespace

TFormCaughley::TFormCaughley(QWidget* parent)
    : EngineWindow("TFormCaughley", parent) {
  // Made first, because the input table and the three frequency tables all take their size from
  // this field.
  NNum = addSizeField("NNum", QStringLiteral("The number of frequency classes"), 3, vb::CLOSEPOP::kMaxClasses, kRange,
                      kClick);
  // The row number is the number of captures: row 2 holds the individuals caught twice, which
  // becomes FREQ[1] in the engine call.
  AdvStringGrid1 = addTable(
      "AdvStringGrid1",
      {.headers = {QStringLiteral("Number of Times Captured"), QStringLiteral("Number of Individuals")},
       .maxRows = vb::CLOSEPOP::kMaxClasses,
       .size = NNum,
       .columns = {vw::Column::Integer},
       .rules = {
           {.test = vw::ValueRule::nonNegative(), .message = kNegativeTyped, .read = vw::ColumnRule::Read::Whole}}});
  AdvStringGrid1->autoSizeColumns();
  RadioGroup1 = addConfidenceOptions("RadioGroup1");

  // Each fit on its page: its fields, then its table of observed and expected frequencies.
  const auto frequencies = [&](const char* name, QBoxLayout* page) {
    // The three tables share one design so that the code filling them can treat them alike: column
    // 1 is copied from the input by showResults, column 2 is bound to the expected frequencies of
    // its own fit.
    vw::ResultTable* t = addResultTable(
        name,
        {.headers = {QStringLiteral("Number of Times Captured"), QStringLiteral("Observed Frequencies"),
                     QStringLiteral("Expected Frequencies")},
         .rows = vb::CLOSEPOP::kMaxClasses,
         .columns = {{}, {}, {vw::ResultTableDesign::Form::Number, 3}},
         .zeroOnClear = true,
         .numberRows = true,
         .size = NNum},
        page);
    t->autoSizeColumns(8);
    return t;
  };

  // Passing the page to addResultRow puts a row on it; the rows of Chao's method further down name
  // no page.
  QBoxLayout* negbin = addResultPage("PageNegBin", QStringLiteral("Negative Binomial Estimates"));
  TOTNum = resultField("TOTNum", 2);
  AV2Num = resultField("AV2Num", 3);
  RNum = resultField("RNum", 4);
  addResultRow(label("LabelTOT", QStringLiteral("Estimated population size")), {TOTNum}, negbin);
  addResultRow(label("LabelAV2", QStringLiteral("Mean of complete distribution")), {AV2Num}, negbin);
  addResultRow(label("LabelR", QStringLiteral("Exponent k")), {RNum}, negbin);
  AdvStringGrid2 = frequencies("AdvStringGrid2", negbin);

  QBoxLayout* geometric = addResultPage("PageGeometric", QStringLiteral("Geometric Distribution Estimates"));
  TOT2Num = resultField("TOT2Num", 2);
  QNum = resultField("QNum", 3);
  addResultRow(label("LabelTOT2", QStringLiteral("Estimated population size")), {TOT2Num}, geometric);
  addResultRow(label("LabelQ", QStringLiteral("Probability that a given individual will be captured at least once (Q)")),
               {QNum}, geometric);
  AdvStringGrid3 = frequencies("AdvStringGrid3", geometric);

  QBoxLayout* poisson = addResultPage("PagePoisson", QStringLiteral("Poisson Distribution Estimates"));
  TOT3Num = resultField("TOT3Num", 2);
  TMEANNum = resultField("TMEANNum", 3);
  addResultRow(label("LabelTOT3", QStringLiteral("Estimated population size")), {TOT3Num}, poisson);
  addResultRow(label("LabelTMEAN", QStringLiteral("Mean of complete distribution")), {TMEANNum}, poisson);
  AdvStringGrid4 = frequencies("AdvStringGrid4", poisson);

  // Chao's estimators below the pages, always in view.
  QLabel* chao = label("LabelChao", QStringLiteral("Chao's Method"));
  QFont bold = chao->font();
  bold.setBold(true);
  chao->setFont(bold);
  addResultRow(chao, {});
  CHAONNum = resultField("CHAONNum", 2);
  XLLNum = resultField("XLLNum", 2);
  XULNum = resultField("XULNum", 2);
  CHAON2Num = resultField("CHAON2Num", 2);
  XL4Num = resultField("XL4Num", 2);
  XU4Num = resultField("XU4Num", 2);
  // Code 2 matches the starting value of LCL set in showDefaults.
  CL1Label = label("CL1Label", confidenceLimitsLabel(2));
  CL2Label = label("CL2Label", confidenceLimitsLabel(2));
  addResultRow(label("LabelCHAON", QStringLiteral("Estimated population size")),
               {label("LabelMoment", QStringLiteral("(Moment Estimator)")), CHAONNum});
  addLimitsRow(CL1Label, XLLNum, XULNum, {.to = "LabelTo1"});
  addResultRow(label("LabelCHAON2", QStringLiteral("Estimated population size")),
               {label("LabelModified", QStringLiteral("(Modified Moment Estimator)")), CHAON2Num});
  addLimitsRow(CL2Label, XL4Num, XU4Num, {.to = "LabelTo2"});

  // No binding carries a condition; showResults replaces the values of a failed fit with blanks
  // and a reason.
  bindResult(TOTNum, &vb::CLOSEPOP::TOT);
  bindResult(AV2Num, &vb::CLOSEPOP::AV2);
  bindResult(RNum, &vb::CLOSEPOP::R);
  bindResult(TOT2Num, &vb::CLOSEPOP::TOT2);
  bindResult(QNum, &vb::CLOSEPOP::Q);
  bindResult(TOT3Num, &vb::CLOSEPOP::TOT3);
  bindResult(TMEANNum, &vb::CLOSEPOP::TMEAN);
  bindResult(CHAONNum, &vb::CLOSEPOP::CHAON);
  bindResult(XLLNum, &vb::CLOSEPOP::XLL);
  bindResult(XULNum, &vb::CLOSEPOP::XUL);
  bindResult(CHAON2Num, &vb::CLOSEPOP::CHAON2);
  bindResult(XL4Num, &vb::CLOSEPOP::XL4);
  bindResult(XU4Num, &vb::CLOSEPOP::XU4);
  // The expected frequencies of each fit beside the observed ones (column 1, the window's).
  bindColumn(AdvStringGrid2, 2, &vb::CLOSEPOP::EXFREQ, rows(vb::CLOSEPOP::kMaxClasses));
  bindColumn(AdvStringGrid3, 2, &vb::CLOSEPOP::EGFREQ, rows(vb::CLOSEPOP::kMaxClasses));
  bindColumn(AdvStringGrid4, 2, &vb::CLOSEPOP::EPFREQ, rows(vb::CLOSEPOP::kMaxClasses));
}

// The code and both captions change together, here and in optionChosen, so the captions name the
// level the next run will use.
void TFormCaughley::showDefaults() {
  LCL = 2;
  CL1Label->setText(confidenceLimitsLabel(LCL));
  CL2Label->setText(confidenceLimitsLabel(LCL));
}

void TFormCaughley::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup1) return;
  LCL = group->code();
  CL1Label->setText(confidenceLimitsLabel(LCL));
  CL2Label->setText(confidenceLimitsLabel(LCL));
}

bool TFormCaughley::readInput(vb::CLOSEPOP& call) {
  call.LCL = LCL;
  // The size first: no row beyond the classes the engine holds is read.
  const auto n = sizeInRange(NNum);
  // Once the size has passed here, validateInput can loop up to call.N without a bound of its own.
  if (!n) {
    refuse(NNum, kRange);
    return false;
  }
  call.N = *n;
  // A fraction such as 2.5 is still copied as it stands; validateInput rejects it when it reads
  // the same cell as a whole number.
  for (int r = 1; r <= call.N; ++r) call.FREQ[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
  return true;
}

// Reads the table again instead of the call, because only the cell tells whether a count was
// entered as a whole number.
vw::Check TFormCaughley::validateInput(const vb::CLOSEPOP& call) {
  // Counts are whole numbers: one that is not (a pasted 2.5) stops the run with the
  // conversion error box, in row order with the negative ones.
  for (int r = 1; r <= call.N; ++r) {
    // cellInt throws for a cell it cannot convert. The handler reports that error itself and
    // returns Stop, so the user does not get a second message about negative counts.
    try {
      if (AdvStringGrid1->cellInt(1, r) < 0) return refuse(nullptr, kNegativeCount);
    } catch (const vp::CellConversionError& e) {
      conversionFailed(e);
      return vw::Check::Stop;
    }
  }
  // No animal caught at all leaves every estimate 0 / 0.
  float caught = 0;
  // Single classes may be empty: 0, 3, 0 sums to 3 and passes, while 0, 0, 0 is refused at the
  // first cell.
  for (int r = 1; r <= call.N; ++r) caught += call.FREQ[r - 1];
  if (!(caught > 0)) return refuseAt(AdvStringGrid1, 1, 1, kNoneCaught);
  return vw::Check::Valid;
}

void TFormCaughley::showResults(const vb::CLOSEPOP& call) {
  for (vw::ResultTable* table : {AdvStringGrid2, AdvStringGrid3, AdvStringGrid4}) {
    table->beginUpdate();
    // The observed counts are copied as text, so they look just as they do in the input table;
    // every row is written, which also replaces what an earlier, larger sample left behind.
    for (int r = 1; r <= vb::CLOSEPOP::kMaxClasses; ++r) table->setCells(1, r, AdvStringGrid1->cells(1, r));
    table->endUpdate();
  }

  // What the engine could not fit shows blank, with the report's reason. A fit failed
  // where its population, mean or exponent is not a positive number: the engine's own
  // test of the negative binomial is a k below 0, the Poisson fit leaves its mean at 0.
  const int classes = std::clamp<int>(call.N, 0, vb::CLOSEPOP::kMaxClasses);
  // Lists the cells to blank when a fit fails: with 4 classes, column 2 of rows 1 to 4. The
  // observed counts in column 1 stay visible.
  const auto expectedColumn = [classes] {
    std::vector<vw::ResultCell> cells;
    for (int r = 1; r <= classes; ++r) cells.push_back({2, r});
    return cells;
  };
  // The values of a fit stand or fall together: an exponent of -0.8 blanks the population and the
  // mean too, even if those look reasonable, along with the expected frequencies.
  if (!positive(call.TOT) || !positive(call.AV2) || !positive(call.R)) {
    notEstimable({TOTNum, AV2Num, RNum}, kNoNegBin);
    notEstimable(AdvStringGrid2, expectedColumn(), kNoNegBin);
  }
  // Each fit is judged on its own, so a failure here leaves the other pages untouched.
  if (!positive(call.TOT2) || !positive(call.Q)) {
    notEstimable({TOT2Num, QNum}, kNoGeometric);
    notEstimable(AdvStringGrid3, expectedColumn(), kNoGeometric);
  }
  if (!positive(call.TOT3) || !positive(call.TMEAN)) {
    notEstimable({TOT3Num, TMEANNum}, kNoPoisson);
    notEstimable(AdvStringGrid4, expectedColumn(), kNoPoisson);
  }
  // FREQ[1] counts the animals caught twice, by which Chao's estimators divide; at 0 both
  // estimates and all their limits are blanked.
  if (!(call.FREQ[1] > 0)) {
    notEstimable({CHAONNum, XLLNum, XULNum, CHAON2Num, XL4Num, XU4Num}, kNoChao);
  } else {
    // One limit that is not finite blanks the pair, since half an interval would mislead; the
    // estimate above it remains.
    if (!std::isfinite(call.XLL) || !std::isfinite(call.XUL)) notEstimable({XLLNum, XULNum}, kNoChaoLimits);
    // With animals caught once, the modified limits fail only where the modification's factor
    // 1 - 3 f3 / (t f2) is 0 (the estimate itself is then the moment estimate).
    if (!std::isfinite(call.XL4) || !std::isfinite(call.XU4))
      notEstimable({XL4Num, XU4Num}, call.FREQ[0] > 0 ? kNoModifiedLimits : kNoChaoLimits);
  }
}

// Line 2 holds N alone, line 3 the confidence code, then one count a line.
void TFormCaughley::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NNum, QString());
  fileCode(file, RadioGroup1, QStringLiteral("...Confidence limits: 1=90, 2=95, 3=99 %"), vw::kConfidenceCodeInFile);
  // No capture number is stored, so the position gives it: the third count in the file is the
  // animals caught three times.
  vp::TableLayout counts = fileTable(AdvStringGrid1, {vp::TableColumn::real(1, 0)});
  counts.rowComments = {QStringLiteral("...frequency distribution of no. captured")};
  file.table(std::move(counts));
}
