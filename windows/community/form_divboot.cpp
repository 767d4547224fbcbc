#include "form_divboot.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "confidence_code.h"
#include "dialogs.h"
#include "number_format.h"
#include "number_read.h"
#include "program_random.h"

namespace {

const QString kSpeciesRange = QStringLiteral("The number of species must be between 2 and 20,000.");
const QString kSpeciesFirst = QStringLiteral("You must enter the number of species (2-20,000) before entering data.");
// The run's own wording of the range.
const QString kSpeciesRun = QStringLiteral("The number of species must be between 2 and 20000.");
const QString kNotPositive = QStringLiteral("Values must be greater than 0.");
const QString kTooMany = QStringLiteral("The total number of individuals cannot be greater than 20,000.");
const QString kNegative = QStringLiteral("Numbers of individuals cannot be negative.");

// The measures are 32-bit values of order 1: one within the rounding of a 32-bit number
// of 0 (1 - D of a single species comes out as 2E-08) is 0, not a tiny diversity.
double measure(float v) { return std::fabs(v) < 1.0e-6f ? 0.0 : static_cast<double>(v); }

QString headingFor(std::int32_t code) {
  return QStringLiteral("Bootstrap Measures of Heterogeneity and ") + vw::ProcedureWindow::confidenceLimitsLabel(code);
}

// The widest value a result shows: 1/D and N1 reach the number of individuals.
const QString kWidestResult = QStringLiteral("-99999.999");

}  // namespace

TFormDivBoot::TFormDivBoot(QWidget* parent)
    : EngineWindow("TFormDivBoot", parent) {
  NSPNum = addSizeField("NSPNum", QStringLiteral("Number of Species in Data"), 2, kMaxSpecies, kSpeciesRange,
                        kSpeciesFirst);
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Species #"), QStringLiteral("No. of Individuals")},
                                               .maxRows = kMaxSpecies,
                                               .size = NSPNum,
                                               .columns = {vw::Column::Real}});
  AdvStringGrid1->setColWidth(0, AdvStringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("Species #")) + 16);
  AdvStringGrid1->setColWidth(1, AdvStringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("No. of Individuals")) + 16);
  RadioGroup2 = addConfidenceOptions("RadioGroup2");

  XTOTNum = resultField("XTOTNum", 0);
  addResultRow(label("LabelXTOT", QStringLiteral("Total number of individuals")), {XTOTNum});
  CLLabel = label("CLLabel", headingFor(2));
  addResultRow(CLLabel, {});

  // The five measures in aligned columns: name, equation, estimate ( lower to upper ) unit.
  struct Row {
    const char* name;
    QString caption;
    const char* equation;
    int decimals;
    bool bits;
  };
  const Row rows[5] = {
      {"LabelSimpson", QStringLiteral("Simpson's Index (1-D) .............................."), "Eq. 12.28", 3, false},
      {"LabelN2", QStringLiteral("Reciprocal of Simpson's D&nbsp;&nbsp;&nbsp;(N<sub>2</sub>) ........."), "Eq. 12.30",
       3, false},
      {"LabelShannon", QStringLiteral("Shannon's H' ..........................................."), "Eq. 12.31", 3,
       true},
      {"LabelN1", QStringLiteral("Number of equally common species&nbsp;&nbsp;&nbsp;(N<sub>1</sub>)"), "Eq. 12.32", 2,
       false},
      {"LabelBrillouin", QStringLiteral("Brillouin's H ..............................................."), "Eq. 12.33",
       3, true},
  };
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(4);
  int line = 0;  // the unit of a measure in bits stands on a line of its own, under its limits
  for (int m = 0; m < 5; ++m, ++line) {
    const Row& r = rows[m];
    const QString n = QString::number(m + 1);
    QLabel* caption = label(r.name, r.caption);
    caption->setTextFormat(r.caption.contains(QLatin1Char('<')) ? Qt::RichText : Qt::PlainText);
    if (m == 1) LabelN2 = caption;
    if (m == 3) LabelN1 = caption;
    BMNum[m] = resultField(qPrintable(QStringLiteral("BM%1Num").arg(n)), r.decimals);
    BLCLNum[m] = resultField(qPrintable(QStringLiteral("BLCL%1Num").arg(n)), r.decimals);
    BUCLNum[m] = resultField(qPrintable(QStringLiteral("BUCL%1Num").arg(n)), r.decimals);
    for (vp::NumberField* f : {BMNum[m], BLCLNum[m], BUCLNum[m]}) f->setWidestText(kWidestResult);
    grid->addWidget(caption, line, 0);
    grid->addWidget(label(qPrintable(QStringLiteral("LabelEq%1").arg(n)), QString::fromLatin1(r.equation), true), line, 1);
    grid->addWidget(BMNum[m], line, 2);
    grid->addWidget(label(qPrintable(QStringLiteral("LabelOpen%1").arg(n)), QStringLiteral(" ( ")), line, 3);
    grid->addWidget(BLCLNum[m], line, 4);
    grid->addWidget(label(qPrintable(QStringLiteral("LabelTo%1").arg(n)), QStringLiteral(" to ")), line, 5);
    grid->addWidget(BUCLNum[m], line, 6);
    grid->addWidget(label(qPrintable(QStringLiteral("LabelClose%1").arg(n)), QStringLiteral(" ) ")), line, 7);
    if (r.bits)
      grid->addWidget(label(qPrintable(QStringLiteral("LabelBits%1").arg(n)), QStringLiteral("bits per individual")),
                      ++line, 4, 1, 4);
  }
  grid->setColumnStretch(8, 1);
  resultArea()->addLayout(grid);
  // The note keeps its words; it is broken into two lines to fit a small screen.
  StaticText2 = label("StaticText2",
                      QStringLiteral("Note that these estimates are from 5000 bootstrapped samples and will not give "
                                     "results that are identical\nwith those obtained in \"Hetergeneity and Evenness "
                                     "Measures\", particularly with small samples."));
  addResultRow(StaticText2, {});

  bindArgument(NSPNum, &vb::HETRESAM::N);
  bindArgument(RadioGroup2, &vb::HETRESAM::LCL);
  bindResult(XTOTNum, &vb::HETRESAM::individuals);
  // A new confidence level makes only the ten limits stale: the estimates and the total stay.
  for (int m = 0; m < 5; ++m) {
    bindResult(BMNum[m], [m](const vb::HETRESAM& call) { return measure(call.BM[m]); });
    bindResult(BLCLNum[m], [m](const vb::HETRESAM& call) { return measure(call.BLCL[m]); }, clearedBy(RadioGroup2));
    bindResult(BUCLNum[m], [m](const vb::HETRESAM& call) { return measure(call.BUCL[m]); }, clearedBy(RadioGroup2));
  }
}

void TFormDivBoot::showDefaults() { CLLabel->setText(headingFor(RadioGroup2->code())); }

void TFormDivBoot::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup2) CLLabel->setText(headingFor(group->code()));
}

// A typed count must be above 0; once it is stored, the whole column is shown as whole
// numbers (tableChanged). Pasted blocks are not checked nor rewritten: the run does both.
bool TFormDivBoot::cellValid(vw::DataTable*, int, int, const QString& text) {
  if (typedReal(text) <= 0.0) {
    vp::showError(this, kNotPositive);
    return false;
  }
  typedAccepted_ = true;
  return true;
}

void TFormDivBoot::tableChanged(vp::StringGrid*) {
  if (!typedAccepted_) return;
  typedAccepted_ = false;
  roundCounts(kMaxSpecies);
}

void TFormDivBoot::roundCounts(int rows) {
  AdvStringGrid1->beginUpdate();
  for (int r = 1; r <= rows; ++r) {
    const QString text = AdvStringGrid1->cells(1, r);
    if (text.trimmed().isEmpty()) {
      AdvStringGrid1->setCells(1, r, QStringLiteral("0"));
      continue;
    }
    const auto v = vp::parseRealNumber(text);
    if (!v) continue;
    // + 0.0: a count such as -0.4 shows as "0", not "-0".
    AdvStringGrid1->setCells(1, r, QString::number(vp::roundHalfEven(*v) + 0.0, 'f', 0));
  }
  AdvStringGrid1->endUpdate();
}

// Rows 1..N (at most the table's 20000) are read, blank cells as 0; the rest of the
// counts go to the engine as 0. The seed of the engine's generator is drawn afresh.
bool TFormDivBoot::readInput(vb::HETRESAM& call) {
  const std::int64_t n = NSPNum->whole();
  rowsRead_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, kMaxSpecies));
  AdvStringGrid1->zeroBlankCells(rowsRead_);
  for (int i = 1; i <= rowsRead_; ++i) call.X[i - 1] = vb::real32(AdvStringGrid1->cellReal(1, i));
  vp::Randomize();
  call.IX = static_cast<std::int32_t>(vp::Random(500));
  return true;
}

vw::Check TFormDivBoot::validateInput(const vb::HETRESAM& call) {
  const vw::Check species = sizeInRange(NSPNum) ? vw::Check::Valid : refuse(NSPNum, kSpeciesRun);
  // The counts read are shown as whole numbers, whatever the check said.
  roundCounts(rowsRead_);
  if (species != vw::Check::Valid) return species;
  // The engine takes each count to the nearest whole number (halves away from zero) and
  // holds at most 20000 individuals; a negative count has no meaning.
  for (int i = 0; i < rowsRead_; ++i)
    if (call.X[i] < 0.0f) return refuse(nullptr, kNegative);
  double total = 0;
  for (int i = 0; i < rowsRead_ && total <= kMaxIndividuals; ++i) total += std::round(static_cast<double>(call.X[i]));
  if (!(total <= kMaxIndividuals)) return refuse(nullptr, kTooMany);
  // Simpson's index divides by N (N - 1).
  if (total < 2.0)
    return refuse(AdvStringGrid1, QStringLiteral("The counts add up to %1: the indices need at least 2 individuals.")
                                      .arg(static_cast<qint64>(total)));
  return vw::Check::Valid;
}

// After the title: the confidence code, N, then one count a line (the first with a note),
// shown as whole numbers when read.
void TFormDivBoot::inputFileLayout(vp::DataLayout& file) {
  fileCode(file, RadioGroup2, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
  fileSize(file, NSPNum, QStringLiteral("...Number of species"));
  vp::TableLayout counts = fileTable(AdvStringGrid1, {vp::TableColumn::real(1, 0)});
  counts.rowComments = {QStringLiteral("...array of abundances")};
  file.table(std::move(counts));
}
