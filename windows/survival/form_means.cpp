/*
 * Sets up the window for the statistics of one sample, typed either as raw measurements or as a
 * frequency distribution, and connects it to the FREQAVG call. The data-input option governs the
 * rest: showDataInput shows the matching size, table and result page, and validateInput checks
 * that size and its values. The options and sizes reach the call through bindings, so readInput
 * copies only the tables. The statistics return through bindings too; showResults adds the
 * frequency table, and undefinedReason words the note for statistics left blank.
 */
#include "form_means.h"

#include <QFormLayout>
#include <algorithm>
#include <cmath>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "confidence_code.h"
#include "dialogs.h"
#include "transform_codes.h"
#include "transform_domain.h"
#include "transform_codes.h"

namespace {

// The limits are written out in these texts, while the size fields get 2 and kMaxRaw, 3 and
// kMaxClasses; the two have to agree.
const QString kObservations = QStringLiteral("Number of observations must be between 2 and 5000.");
const QString kClasses = QStringLiteral("Number of frequency classes must be between 3 and 60.");
const QString kObservationsFirst = QStringLiteral("You must enter the Sample Size (2-5000) before entering data.");
const QString kClassesFirst =
    QStringLiteral("You must enter the Number of Frequency Classes (3-60) before entering data.");
const QString kNegativeFrequency = QStringLiteral("The frequency cannot be a negative number.");

// Counted from 0 in the order of the addResultPage calls, so a page added before the frequency
// table moves this number.
constexpr int kTablePage = 4;  // the result page of the frequency table

}  // namespace

// The order of creation matters: each size field comes before the table that takes it as its size,
// the limit labels before setLimitLabels, and the option groups, tables and pages before
// showDataInput, which uses them all.
TFormMeans::TFormMeans(QWidget* parent)
    : EngineWindow("TFormMeans", parent) {
  NNum = addSizeField("NNum", QStringLiteral("Sample size"), 2, kMaxRaw, kObservations, kObservationsFirst);
  // addSizeField made this label along with the form row, so it is fetched from the layout. The
  // next line uses the pointer at once, hence the row must have a QLabel.
  LabelRaw1 = qobject_cast<QLabel*>(inputLayout()->labelForField(NNum));
  LabelRaw1->setObjectName(QStringLiteral("LabelRaw1"));
  AdvStringGridRaw = addTable("AdvStringGridRaw", {.headers = {QStringLiteral("Sample No."), QStringLiteral("Measurements")},
                                                   .maxRows = kMaxRaw,
                                                   .size = NNum,
                                                   .columns = {vw::Column::Real}});
  AdvStringGridRaw->autoSizeColumns(8);
  NCLASNum = addSizeField("NCLASNum", QStringLiteral("Number of frequency classes"), 3, kMaxClasses, kClasses,
                          kClassesFirst);
  LabelFreq1 = qobject_cast<QLabel*>(inputLayout()->labelForField(NCLASNum));
  LabelFreq1->setObjectName(QStringLiteral("LabelFreq1"));
  AdvStringGridFreq =
      addTable("AdvStringGridFreq",
               {.headers = {QStringLiteral("Frequency Class"), QStringLiteral("Measurement"),
                            QStringLiteral("Frequency of Observed Data")},
                .maxRows = kMaxClasses,
                .size = NCLASNum,
                .columns = {vw::Column::Real, vw::Column::Integer},
                .rules = {{.cols = {2}, .test = vw::ValueRule::nonNegative(), .message = kNegativeFrequency}}});
  AdvStringGridFreq->autoSizeColumns(8);

  // The codes 1 and 2 are more than positions: raw() compares with 1, and the checks and
  // showResults compare the bound IDATA with 1 and 2. New numbers would have to be carried through
  // all of these.
  RadioGroup2 = addOptions("RadioGroup2", QStringLiteral(" Data Input "),
                           {QStringLiteral("Raw Data"), QStringLiteral("Frequency Distribution")}, {1, 2}, 1);
  // Each code equals the position of its item, 0 for "Nothing" up to 9 for "Reciprocal of X".
  // validateInput uses the same code as an index into vd::kTransformNames, so items, codes and
  // names have to keep one order.
  RadioGroup3 = addOptions("RadioGroup3", QStringLiteral(" Transformation for Measurements "),
                           {QStringLiteral("Nothing"), QStringLiteral("Absolute value"), QStringLiteral("Square root"),
                            QStringLiteral("Square root (X+0.5)"), QStringLiteral("X**2"), QStringLiteral("Log-10 X"),
                            QStringLiteral("Log-10 (X+1)"), QStringLiteral("Arcsin (Square root X) for proportions"),
                            QStringLiteral("Arcsin (Square root X) for %"), QStringLiteral("Reciprocal of X")},
                           {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
  RadioGroup1 = addConfidenceOptions("RadioGroup1", QStringLiteral(" Confidence Limits "));

  // The two short groups side by side over the transformations, so that the window fits
  // a small screen.
  optionLayout()->removeWidget(RadioGroup2);
  // removeWidget only takes the group out of the layout; the widget lives on and is placed again
  // in the row below.
  optionLayout()->removeWidget(RadioGroup1);
  auto* shortGroups = new QHBoxLayout;
  shortGroups->addWidget(RadioGroup2, 0, Qt::AlignTop);
  shortGroups->addWidget(RadioGroup1, 0, Qt::AlignTop);
  shortGroups->addStretch(1);
  // Position 0 puts the row of short groups above the transformations, which stayed in the layout.
  optionLayout()->insertLayout(0, shortGroups);
  optionLayout()->setAlignment(RadioGroup3, Qt::AlignLeft);

  // The statistics on four pages, the table of a frequency distribution on a fifth.
  QVBoxLayout* mean = addResultPage("PageMean", QStringLiteral("Mean"));
  QVBoxLayout* median = addResultPage("PageMedian", QStringLiteral("Median and CV"));
  QVBoxLayout* shape = addResultPage("PageShape", QStringLiteral("Skewness and Kurtosis"));
  QVBoxLayout* normal = addResultPage("PageNormal", QStringLiteral("Test of Normality"));
  // The fifth page, hence index 4, which kTablePage holds for hiding its tab.
  QVBoxLayout* table = addResultPage("PageTable", QStringLiteral("Frequency Table"));

  const auto field = [this](const char* name) { return resultField(name, 5); };
  YBARNum = field("YBARNum");
  SYBARNum = field("SYBARNum");
  YBARL1Num = field("YBARL1Num");
  YBARL2Num = field("YBARL2Num");
  FMEDNNum = field("FMEDNNum");
  SMEDNum = field("SMEDNum");
  YMEDL1Num = field("YMEDL1Num");
  YMEDL2Num = field("YMEDL2Num");
  CVNum = field("CVNum");
  SCVNum = field("SCVNum");
  CVL1Num = field("CVL1Num");
  CVL2Num = field("CVL2Num");
  G1Num = field("G1Num");
  SG1Num = field("SG1Num");
  G1L1Num = field("G1L1Num");
  G1L2Num = field("G1L2Num");
  G2Num = field("G2Num");
  SG2Num = field("SG2Num");
  G2L1Num = field("G2L1Num");
  G2L2Num = field("G2L2Num");
  DMAXNum = field("DMAXNum");
  XCRITNum = field("XCRITNum");
  SNum = field("SNum");
  S2Num = field("S2Num");
  CL1Label = label("CL1Label", QString());
  CLLabel = label("CLLabel", QStringLiteral("Standard Error of the Median"));
  CL2Label = label("CL2Label", QString());
  CL3Label = label("CL3Label", QString());
  CL4Label = label("CL4Label", QString());
  CL5Label = label("CL5Label", QString());
  // The five limit labels were created empty and get their first wording here, for confidence code
  // 2.
  setLimitLabels(2);

  addResultRow(label("LabelYBAR", QStringLiteral("Mean value")), {YBARNum}, mean);
  addResultRow(label("LabelSYBAR", QStringLiteral("Standard Error of the Mean")), {SYBARNum}, mean);
  addLimitsRow(CL1Label, YBARL1Num, YBARL2Num, {.to = "LabelTo1", .into = mean});
  addResultRow(label("LabelS", QStringLiteral("Standard Deviation of the Mean")), {SNum}, mean);
  addResultRow(label("LabelS2", QStringLiteral("Variance of the Mean")), {S2Num}, mean);
  addResultRow(label("LabelFMEDN", QStringLiteral("Median Value")), {FMEDNNum}, median);
  addResultRow(CLLabel, {SMEDNum}, median);
  addLimitsRow(CL2Label, YMEDL1Num, YMEDL2Num, {.to = "LabelTo2", .into = median});
  addResultRow(label("LabelCV", QStringLiteral("Coefficient of Variation")), {CVNum}, median);
  addResultRow(label("LabelSCV", QStringLiteral("Standard Error of the CV")), {SCVNum}, median);
  addLimitsRow(CL3Label, CVL1Num, CVL2Num, {.to = "LabelTo3", .into = median});
  addResultRow(label("LabelG1", QStringLiteral("Fisher's G1 skewness")), {G1Num}, shape);
  addResultRow(label("LabelSG1", QStringLiteral("Standard Error of Fisher's G1 skewness")), {SG1Num}, shape);
  addLimitsRow(CL4Label, G1L1Num, G1L2Num, {.to = "LabelTo4", .into = shape});
  addResultRow(label("LabelG2", QStringLiteral("Fisher's G2 kurtosis")), {G2Num}, shape);
  addResultRow(label("LabelSG2", QStringLiteral("Standard Error of Fisher's G2 kurtosis")), {SG2Num}, shape);
  addLimitsRow(CL5Label, G2L1Num, G2L2Num, {.to = "LabelTo5", .into = shape});
  addResultRow(label("LabelDMAX", QStringLiteral("Kolmogorov-Smirnov DMAX")), {DMAXNum}, normal);
  // A row of text without a field: the window gives the rule and leaves the decision to the
  // reader. A DMAX of 0.21 against a critical value of 0.18 would mean rejection.
  addResultRow(label("LabelReject", QStringLiteral("Reject null hypothesis of Normal Distribution if observed DMAX > "
                                                   "critical value")),
               {}, normal);
  addResultRow(label("LabelXCRIT", QStringLiteral("Critical Value at 5% for Kolmogorov-Smirnov DMAX")), {XCRITNum},
               normal);
  // The stretch takes up the spare height and keeps the rows at the top. The table page gets none,
  // so the height is left to its table.
  for (QVBoxLayout* page : {mean, median, shape, normal}) page->addStretch(1);

  using Form = vw::ResultTableDesign::Form;
  AdvStringGridOut = addResultTable(
      "AdvStringGridOut",
      {.headers = {QStringLiteral("Frequency Class"), QStringLiteral("Measurement"), QStringLiteral("Upper Class Limit"),
                   QStringLiteral("Frequency of Observed Data"),
                   QStringLiteral("Expected Frequency (based on normal distribution)")},
       .rows = kMaxClasses,
       .columns = {{}, {Form::Fixed, 5}, {Form::Fixed, 5}, {Form::Fixed, 0}, {Form::Fixed, 1}},
       .numberRows = true,
       .size = NCLASNum},
      table);
  // Fills the four value columns of every possible row with "0" before the columns are fitted, so
  // that fitColumns has cell texts to measure. The pair beginUpdate and endUpdate encloses the
  // whole fill.
  AdvStringGridOut->beginUpdate();
  for (int r = 1; r <= kMaxClasses; ++r)
    for (int c = 1; c <= 4; ++c) AdvStringGridOut->setCells(c, r, QStringLiteral("0"));
  AdvStringGridOut->endUpdate();
  AdvStringGridOut->fitColumns();
  showDataInput();

  // These five arguments reach the call from their controls, which is why readInput sets none of
  // them, although the checks and showResults read them from the call.
  bindArgument(RadioGroup3, &vb::FREQAVG::ITRANS);
  bindArgument(RadioGroup2, &vb::FREQAVG::IDATA);
  bindArgument(NNum, &vb::FREQAVG::N);
  bindArgument(NCLASNum, &vb::FREQAVG::K);
  bindArgument(RadioGroup1, &vb::FREQAVG::LCL);
  // The 24 statistics. A new level clears only the ten limits; the other options clear
  // every result. A statistic the data do not define (a variance of one value, the shape
  // of equal values, a coefficient of variation about a mean of 0) shows blank, with the
  // reason.
  const vw::ClearedBy level = clearedBy(RadioGroup1);
  bindResult(YBARNum, &vb::FREQAVG::YBAR);
  bindResult(SYBARNum, &vb::FREQAVG::SYBAR);
  bindResult(YBARL1Num, &vb::FREQAVG::YBARL1, level);
  bindResult(YBARL2Num, &vb::FREQAVG::YBARL2, level);
  bindResult(FMEDNNum, &vb::FREQAVG::FMEDN);
  bindResult(SMEDNum, &vb::FREQAVG::SMED);
  bindResult(YMEDL1Num, &vb::FREQAVG::YMEDL1, level);
  bindResult(YMEDL2Num, &vb::FREQAVG::YMEDL2, level);
  bindResult(CVNum, &vb::FREQAVG::CV);
  bindResult(SCVNum, &vb::FREQAVG::SCV);
  bindResult(CVL1Num, &vb::FREQAVG::CVL1, level);
  bindResult(CVL2Num, &vb::FREQAVG::CVL2, level);
  bindResult(G1Num, &vb::FREQAVG::G1);
  bindResult(SG1Num, &vb::FREQAVG::SG1);
  bindResult(G1L1Num, &vb::FREQAVG::G1L1, level);
  bindResult(G1L2Num, &vb::FREQAVG::G1L2, level);
  bindResult(G2Num, &vb::FREQAVG::G2);
  bindResult(SG2Num, &vb::FREQAVG::SG2);
  bindResult(G2L1Num, &vb::FREQAVG::G2L1, level);
  bindResult(G2L2Num, &vb::FREQAVG::G2L2, level);
  bindResult(DMAXNum, &vb::FREQAVG::DMAX);
  bindResult(XCRITNum, &vb::FREQAVG::XCRIT);
  bindResult(SNum, &vb::FREQAVG::S);
  bindResult(S2Num, &vb::FREQAVG::S2);
  // The function is kept and run later with the finished call, so it captures the window and not
  // any values from now.
  explainUndefined([this](const vb::FREQAVG& call) { return undefinedReason(call); });
}

// Tells what the option group says at this moment. Methods that are handed a call test its IDATA
// instead, so they follow the input that was analysed even if the option differs by then.
bool TFormMeans::raw() const { return RadioGroup2->code() == 1; }

// The controls of the data-input code: the raw table with its size, or the frequency
// table with its size and the result table.
void TFormMeans::showDataInput() {
  // Exactly one of the two input pairs is visible afterwards. Hiding does not empty a table: its
  // values return when the option is switched back, and readInput copies them meanwhile.
  const bool r = raw();
  inputLayout()->setRowVisible(NNum, r);
  inputLayout()->setRowVisible(AdvStringGridRaw, r);
  inputLayout()->setRowVisible(NCLASNum, !r);
  inputLayout()->setRowVisible(AdvStringGridFreq, !r);
  AdvStringGridOut->setVisible(!r);
  resultPages()->setTabVisible(kTablePage, !r);
}

// Rewords the five labels together, so the level named is the same on every page. It changes no
// numbers; the limits shown for another level are cleared through the clearedBy bindings.
void TFormMeans::setLimitLabels(std::int32_t code) {
  CL1Label->setText(confidenceLimitsLabel(code, QStringLiteral(" of the Mean")));
  CL2Label->setText(confidenceLimitsLabel(code, QStringLiteral(" of the Median")));
  CL3Label->setText(confidenceLimitsLabel(code, QStringLiteral(" of the CV")));
  CL4Label->setText(confidenceLimitsLabel(code, QStringLiteral(" of Fisher's G1 skewness")));
  CL5Label->setText(confidenceLimitsLabel(code, QStringLiteral(" of Fisher's G2 kurtosis")));
}

// Goes by the codes the groups hold at this moment, so they must already stand at their defaults.
void TFormMeans::showDefaults() {
  showDataInput();
  setLimitLabels(RadioGroup1->code());
}

// The transformation group needs no branch, since no control or label depends on its code.
void TFormMeans::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup2) showDataInput();
  if (group == RadioGroup1) setLimitLabels(group->code());
}

// Both tables whole, whatever the data-input code: blank cells become "0" first.
bool TFormMeans::readInput(vb::FREQAVG& call) {
  // Because of this, a blank measurement within the first N rows is analysed as the value 0 and
  // not skipped, and a blank frequency means a class without observations.
  AdvStringGridRaw->zeroBlankCells(kMaxRaw);
  AdvStringGridFreq->zeroBlankCells(kMaxClasses);
  // Goes to the table's full length and not to N, so the call also holds whatever stands in later
  // rows; N tells how many count.
  for (int r = 1; r <= kMaxRaw; ++r)
    call.RAW[static_cast<std::size_t>(r - 1)] = vb::real32(AdvStringGridRaw->cellReal(1, r));
  for (int r = 1; r <= kMaxClasses; ++r) {
    call.CLS[static_cast<std::size_t>(r - 1)] = vb::real32(AdvStringGridFreq->cellReal(1, r));
    call.FRQ[static_cast<std::size_t>(r - 1)] = vb::real32(AdvStringGridFreq->cellReal(2, r));
  }
  return true;
}

// The size comes first because the row loop below takes its end from call.N or call.K and indexes
// the arrays with it. The first failure ends the checks, so one message appears at a time.
vw::Check TFormMeans::validateInput(const vb::FREQAVG& call) {
  if (call.IDATA == 2 && !sizeInRange(NCLASNum)) return refuse(NCLASNum, kClasses);
  if (call.IDATA == 1 && !sizeInRange(NNum)) return refuse(NNum, kObservations);
  // Covers the whole FRQ array and not only the first K classes. The total further down relies on
  // no negative value being left.
  for (float f : call.FRQ)
    if (f < 0.0f) return refuse(nullptr, kNegativeFrequency);
  // The values the transformation takes, row by row: a logarithm of 0 or a root of a
  // negative value is no number to average.
  const bool raw = call.IDATA == 1;
  vw::DataTable* table = raw ? AdvStringGridRaw : AdvStringGridFreq;
  const int rows = raw ? call.N : call.K;
  for (int r = 1; r <= rows; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    // transformNeeds gives null for a value the transformation accepts, otherwise the words for
    // the values it takes. With Log-10 X (code 5) and 0 in row 3, cell (1, 3) is selected and the
    // message names row 3. A class value is checked even when its frequency is 0.
    if (const char* needs = vw::transformNeeds(call.ITRANS, raw ? call.RAW[i] : call.CLS[i])) {
      table->setCurrentCell(1, r);
      // The three texts go into one arg call, which replaces their markers together, so a percent
      // sign in a cell or a name is not taken for a marker. The clamp keeps the index within codes
      // 0 to 9.
      return refuse(table, QStringLiteral("The value of row %1 is %2: the transformation \"%3\" takes values %4.")
                               .arg(r)
                               .arg(table->cells(1, r).trimmed(),
                                    QString::fromLatin1(vd::kTransformNames[std::clamp(call.ITRANS, 0, 9)]),
                                    QString::fromLatin1(needs)));
    }
  }
  if (!raw) {
    // With no negative frequency left, the sum is 0 only if each of the K frequencies is 0.
    // Frequencies 0, 4, 0 pass with a total of 4.
    double total = 0.0;
    for (int r = 1; r <= rows; ++r) total += call.FRQ[static_cast<std::size_t>(r - 1)];
    if (!(total > 0.0)) {
      AdvStringGridFreq->setCurrentCell(2, 1);
      return refuse(AdvStringGridFreq, QStringLiteral("Every frequency is 0: there is no observation to analyse."));
    }
  }
  return vw::Check::Valid;
}

// For a frequency distribution its table, with the class values and frequencies as they
// came back (the values analysed, after the transformation).
void TFormMeans::showResults(const vb::FREQAVG& call) {
  if (call.IDATA != 2) return;
  // Keeps the loop within the arrays and the table whatever K holds. Only rows 1 to K are written;
  // K = 10 fills 40 cells.
  const int k = std::clamp(call.K, 0, kMaxClasses);
  AdvStringGridOut->beginUpdate();
  for (int r = 1; r <= k; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    // The order is that of columns 1 to 4: measurement, upper class limit, observed and expected
    // frequency. Column c takes element c - 1.
    const float values[4] = {call.CLS[i], call.UPPER[i], call.FRQ[i], call.EXPECT[i]};
    for (int c = 1; c <= 4; ++c) {
      const float v = values[c - 1];
      if (std::isfinite(v))
        AdvStringGridOut->setValue(c, r, static_cast<double>(v));
      else
        AdvStringGridOut->setCells(c, r, QString());  // its reason stands in the note line
    }
  }
  AdvStringGridOut->endUpdate();
}

// Goes through the analysed values once, counting observations and testing whether all are equal,
// then returns the first reason that fits. The order matters: three equal values are reported as
// equal and not as too few.
QString TFormMeans::undefinedReason(const vb::FREQAVG& call) const {
  const bool raw = call.IDATA == 1;
  const int rows = std::clamp(raw ? call.N : call.K, 0, raw ? kMaxRaw : kMaxClasses);
  double n = 0.0;
  bool equal = true;
  float first = 0.0f;
  bool any = false;
  for (int r = 0; r < rows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    // A raw value counts once, a class as often as its frequency. Classes with frequency 0 are
    // left out of the comparison: values 5, 6, 7 with frequencies 0, 9, 0 give n = 9 and count as
    // all equal.
    const double f = raw ? 1.0 : call.FRQ[i];
    n += f;
    if (f <= 0.0) continue;
    // RAW still holds the values as typed, so the transformation is applied here, whereas CLS came
    // back transformed. With "Absolute value", -2 and 2 both become 2 and are equal.
    const float v = raw ? vd::TRANSG(call.ITRANS, call.RAW[i]) : call.CLS[i];
    if (any && v != first) equal = false;
    // The first counted value is the yardstick for the later ones; a single value leaves equal
    // true.
    if (!any) first = v;
    any = true;
  }
  if (equal) return QStringLiteral("All values are equal, so their spread and shape cannot be estimated.");
  // Reached only when the values differ: 2, 3 and 5 give n = 3 and the text "With 3 observations".
  if (n < 4)
    return QStringLiteral("With %1 observations some statistics cannot be estimated (the skewness needs 3, the "
                          "kurtosis 4).")
        .arg(n);
  if (call.YBAR == 0.0f) return QStringLiteral("The mean is 0, so the coefficient of variation cannot be estimated.");
  return QStringLiteral("These data do not define the statistics left blank.");
}

// After the title: the data-input, transformation and confidence codes, then either the
// raw data (N and one line a measurement) or the frequency distribution (K and one line a
// class with its measurement and frequency), each line after its number (skipped on
// reading).
void TFormMeans::inputFileLayout(vp::DataLayout& file) {
  // The data-input code stands first because the entries below depend on it through onlyIf.
  fileCode(file, RadioGroup2, QStringLiteral("...data input 1=raw data, 2=frequency distribution"));
  fileCode(file, RadioGroup3, QStringLiteral("...Transformation Code (0=no transformation)"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits 1=90, 2=95, 3=99"), vw::kConfidenceCode);
  // Handed over as functions, so the option can be looked up when an entry is used and not fixed
  // while the layout is built. The two are opposites, so one size and one table apply.
  const auto isRaw = [this] { return raw(); };
  const auto isFreq = [this] { return !raw(); };
  fileSize(file, NNum, QStringLiteral("...Sample size")).onlyIf(isRaw);
  vp::TableLayout measurements =
      fileTable(AdvStringGridRaw, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 4)});
  measurements.rowComments = {QStringLiteral("...Array of Sample number, Measurements")};
  file.table(std::move(measurements)).onlyIf(isRaw);
  fileSize(file, NCLASNum, QStringLiteral("...Number of frequency classes")).onlyIf(isFreq);
  vp::TableLayout classes = fileTable(
      AdvStringGridFreq, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 4), vp::TableColumn::real(2, 0)});
  // Set before the move below, which gives the layout away; classes is not used after it.
  classes.rowComments = {QStringLiteral("...Array of Frequency class, Observed data value, "),
                         QStringLiteral("...and Frequency of observed value")};
  file.table(std::move(classes)).onlyIf(isFreq);
}
