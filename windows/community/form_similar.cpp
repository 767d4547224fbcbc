#include "form_similar.h"

#include <QLabel>

#include <array>
#include <cmath>

#include "dialogs.h"
#include "number_format.h"

namespace {

using A = vb::AFFINITY;

const QString kSamplesRange = QStringLiteral("Number of community samples must be between 2 and 40.");
const QString kSpeciesRange = QStringLiteral("Number of species must be between 2 and 400.");
const QString kSizesFirst = QStringLiteral(
    "You must enter the Number of Community Samples (2-40) and the Number of Species (2-400) before entering data.");
const QString kTypedNegative = QStringLiteral("Values cannot be negative.");
const QString kNegative = QStringLiteral("Values in table cannot be negative.");
const QString kMorisita = QStringLiteral("Morisita Coefficient");
const QString kMorisitaHorn = QStringLiteral("Simplified Morisita-Horn Coefficient");

const char* const kRawData = "...Raw data 1=no. individuals, 2=biomass, 3=% (only used for Morisita)";

const std::array<SimilarMember, 6> kMembers = {{
    {"TFormSimilar2", 2, "Proportions", 0.001, &A::ED, 3,
     "Euclidean Distances", "(Eq. 11.6)", false, "2\t... Type of data 2=Euclidean distance", kRawData},
    {"TFormSimilar3", 3, nullptr, 0.0, &A::BCN, 2,
     "Bray-Curtis Similarity Coefficients", "([1.0-B], from Eq. 11.8)", false, "3\t... Type of data 3=Bray Curtis Metric",
     kRawData},
    {"TFormSimilar4", 4, nullptr, 0.0, &A::CM, 2,
     "Canberra Metric Similarity Coefficients", "([1.0-C], from Eq. 11.9)", true, "4\t... Type of data 4=Canberra Metric",
     kRawData},
    {"TFormSimilar5", 5, "Proportions", 0.001, &A::S, 2,
     "Percent Similarity", "(Eq. 11.11)", true, "5\t... Type of data 5=Percent Similarity", kRawData},
    {"TFormSimilar6", 6, "Proportions", 0.001, &A::C, 2, nullptr,
     "(Eq. 11.12)", true, "6\t... Type of data 6=Morisita Index", "...Raw data 1=no. individuals, 2=biomass, 3=%"},
    {"TFormSimilar7", 7, "Percentage", 0.1, &A::R1, 2, "Horn Index",
     "(Eq. 11.16)", true, "7\t... Type of data 7=Horn Index", kRawData},
}};

// Species by sample (data and abundances) or sample by sample (coefficients), with the
// widths every similarity table has.
vw::CrossTable* makeTable(QWidget* parent, const QString& rowHeading, int rows) {
  auto* table = new vw::CrossTable({.columnHeading = QStringLiteral("<p align=\"left\"> Community Sample #</p>"),
                                    .rowHeading = rowHeading,
                                    .cornerText = QString(),
                                    .maxRows = rows,
                                    .maxCols = TFormSimilar::kMaxSamples},
                                   parent);
  table->setDefaultColWidth(60);
  table->setColWidth(0, 24);
  table->setColWidth(1, 34);
  return table;
}

}  // namespace

const SimilarMember& TFormSimilar::member(int window) { return kMembers.at(static_cast<std::size_t>(window - 2)); }

TFormSimilar::TFormSimilar(int window, QWidget* parent)
    : EngineWindow(member(window).className, parent),
      member_(member(window)) {
  XLIMNum = addSizeField("XLIMNum", QStringLiteral("Number of community samples"), 2, kMaxSamples, kSamplesRange,
                         kSizesFirst);
  SLIMNum = addSizeField("SLIMNum", QStringLiteral("Number of species in total"), 2, kMaxSpecies, kSpeciesRange,
                         kSizesFirst);
  if (member_.percentItem)
    RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" Type of Raw Data "),
                             {QStringLiteral("Number of Individuals"), QStringLiteral("Biomass, Cover, Basal Area"),
                              QString::fromLatin1(member_.percentItem)},
                             {1, 2, 3}, 0);

  const QString species = QStringLiteral("Species #  ");
  AdvStringGridX = makeTable(this, species, kMaxSpecies);
  AdvStringGridX->onCellValidate([this](int, int, const QString& text) { return typedValueValid(text); });
  addInputTable("AdvStringGridX", AdvStringGridX, {XLIMNum, SLIMNum});

  addResultRow(label("LabelY", QStringLiteral("Relative Abundances")), {});
  AdvStringGridY = makeTable(this, species, kMaxSpecies);
  addOutputTable("AdvStringGridY", AdvStringGridY);
  if (member_.resultLabel) {
    ResultLabel = label("ResultLabel", QString::fromLatin1(member_.resultLabel));
  } else {
    ResultLabel = IDATALabel = label("IDATALabel", kMorisita + QLatin1Char(' '));
  }
  EquationLabel = label("EquationLabel", QString::fromLatin1(member_.equation), true);
  addResultRow(ResultLabel, {EquationLabel});
  AdvStringGridOut = makeTable(this, QStringLiteral("Community Sample #   "), kMaxSamples);
  addOutputTable("AdvStringGridOut", AdvStringGridOut);

  // M sets the columns of all three tables and the rows of the coefficients, n the rows of
  // the data and abundances; two fixed rows and columns come before them.
  for (vw::CrossTable* t : {AdvStringGridX, AdvStringGridY, AdvStringGridOut})
    followSize(XLIMNum, t, Extent::Columns, 2);
  followSize(XLIMNum, AdvStringGridOut, Extent::Rows, 2);
  followSize(SLIMNum, AdvStringGridX, Extent::Rows, 2);
  followSize(SLIMNum, AdvStringGridY, Extent::Rows, 2);
}

bool TFormSimilar::typedValueValid(const QString& text) {
  try {
    if (typedReal(text) < 0.0) {
      vp::showError(this, kTypedNegative);
      return false;
    }
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);
    return false;
  }
  return true;
}

void TFormSimilar::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1 && IDATALabel) IDATALabel->setText(group->code() == 1 ? kMorisita : kMorisitaHorn);
}

void TFormSimilar::resultsCleared() {
  AdvStringGridY->fillZeros();
  AdvStringGridOut->fillZeros();
}

// The Euclidean and Bray-Curtis windows keep their results on a click into the data.
void TFormSimilar::tableClicked(vp::StringGrid* table, int col, int row) {
  if (member_.clickClears)
    ProcedureWindow::tableClicked(table, col, row);
  else
    askForSizes(table);
}

bool TFormSimilar::readInput(vb::AFFINITY& call) {
  call.ITYPE = member_.procedure;
  call.IDATA = dataType();
  const std::int64_t m = XLIMNum->whole(), n = SLIMNum->whole();
  call.XLIM = vb::real32(static_cast<double>(m));
  call.SLIM = vb::real32(static_cast<double>(n));
  samples_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(m, 0, kMaxSamples));
  species_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, kMaxSpecies));
  // Too many samples or species: nothing is read, the checks name the count.
  if (m > kMaxSamples || n > kMaxSpecies) return true;
  AdvStringGridX->read(call.X, species_, samples_);
  return true;
}

vw::Check TFormSimilar::validateInput(const vb::AFFINITY& call) {
  if (!sizeInRange(XLIMNum)) return refuse(XLIMNum, kSamplesRange);
  if (!sizeInRange(SLIMNum)) return refuse(SLIMNum, kSpeciesRange);
  const int m = samples_, n = species_;
  if (RadioGroup1 && call.IDATA == 3) {
    // Rounding of typed percentages is allowed for (33.3 + 33.3 + 33.4).
    for (int j = 1; j <= m; ++j) {
      double sum = 0.0;
      for (int i = 1; i <= n; ++i) sum += call.X(i, j);
      if (!(std::abs(sum - 100.0) <= member_.percentTolerance + 1e-9))
        return refuse(nullptr, QStringLiteral("Columns in the table should add up to 100 for PROPORTIONS data. Check "
                                              "data for Community # %1")
                                   .arg(j));
    }
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) {
      const double x = call.X(i, j);
      if (x < 0.0) return refuse(nullptr, kNegative);
      if (RadioGroup1 && call.IDATA == 1 && x != std::floor(x))
        return refuse(nullptr, QStringLiteral("Raw data for NUMBER OF INDIVIDUALS must be whole numbers. Check data "
                                              "for Community # %1, Species # %2")
                                   .arg(j)
                                   .arg(i));
    }
  // Percent similarity, Morisita's and Horn's indices divide each community's values by
  // its total: an empty community has no proportions. Euclidean distance, Bray-Curtis
  // (a pair's differences over the pair's total) and the Canberra metric compare an empty
  // trap or quadrat with the others; what it cannot give shows blank (showResults).
  // Morisita's index of numbers of individuals divides by N (N - 1) as well.
  const bool byTotals = member_.procedure >= 5;
  const bool countsForMorisita = member_.procedure == 6 && call.IDATA == 1;
  for (int j = 1; j <= m && byTotals; ++j) {
    double total = 0.0;
    for (int i = 1; i <= n; ++i) total += call.X(i, j);
    if (!(total > 0.0))
      return refuse(AdvStringGridX, QStringLiteral("Every value of Community # %1 is 0: a community sample needs at least one "
                                              "value above 0 to be compared with the others.")
                                   .arg(j));
    if (countsForMorisita && total < 2.0)
      return refuse(AdvStringGridX, QStringLiteral("Community # %1 holds a single individual: Morisita's index of numbers of "
                                              "individuals needs 2 or more in every community sample.")
                                   .arg(j));
  }
  return vw::Check::Valid;
}

void TFormSimilar::showResults(const vb::AFFINITY& call) {
  AdvStringGridY->beginUpdate();
  for (int i = 1; i <= species_; ++i)
    for (int j = 1; j <= samples_; ++j) AdvStringGridY->setValue(i, j, vp::fixedForm(call.Y(i, j), 3));
  AdvStringGridY->endUpdate();
  // The whole matrix: entries beyond M are 0, in cells not shown.
  const A::Matrix& matrix = call.*member_.matrix;
  AdvStringGridOut->beginUpdate();
  for (int r = 1; r <= kMaxSamples; ++r)
    for (int c = 1; c <= kMaxSamples; ++c)
      AdvStringGridOut->setValue(
          r, c, vp::resultForm(matrix(r, c), vp::fixedForm(static_cast<double>(matrix(r, c)), member_.decimals)));
  AdvStringGridOut->endUpdate();
  showEmptySamples(call);
}

// A community whose every value is 0 (the windows that compare raw values take it): its
// relative abundances are 0 / 0, and so is its Bray-Curtis coefficient with itself and
// with any other empty community; with every other community Bray-Curtis gives 0, a
// dissimilarity of 1.
void TFormSimilar::showEmptySamples(const vb::AFFINITY& call) {
  std::vector<int> empty;
  for (int j = 1; j <= samples_; ++j) {
    double total = 0.0;
    for (int i = 1; i <= species_; ++i) total += call.X(i, j);
    if (!(total > 0.0)) empty.push_back(j);
  }
  const bool brayCurtis = member_.procedure == 3;
  for (int j : empty) {
    std::vector<vw::ResultCell> abundances;
    for (int i = 1; i <= species_; ++i)
      abundances.push_back({AdvStringGridY->gridCol(j), AdvStringGridY->gridRow(i)});
    const QString reason =
        QStringLiteral("Every value of Community # %1 is 0: its relative abundances are 0 / 0").arg(j) +
        (brayCurtis ? QStringLiteral(", and so is its Bray-Curtis coefficient with itself and with any other empty "
                                     "community (with the others it is 0, a dissimilarity of 1).")
                    : QStringLiteral("."));
    notEstimable(AdvStringGridY, abundances, reason);
    if (brayCurtis) {
      std::vector<vw::ResultCell> pairs;
      for (int k : empty) pairs.push_back({AdvStringGridOut->gridCol(k), AdvStringGridOut->gridRow(j)});
      notEstimable(AdvStringGridOut, pairs, reason);
    }
  }
}

// After the title: the procedure (skipped on reading), M, n, the data type (written as 1
// and skipped where the window has no choice), then one line a species with its values in
// samples 1..M, each followed by a TAB, read with 4 decimals.
void TFormSimilar::inputFileLayout(vp::DataLayout& file) {
  fileKindLine(file, QString::fromLatin1(member_.procedureLine));
  fileSize(file, XLIMNum, QStringLiteral("...Number of community samples"));
  fileSize(file, SLIMNum, QStringLiteral("...Number of species in total"));
  const QString dataType = QString::fromLatin1(member_.dataTypeComment);
  if (RadioGroup1)
    fileCode(file, RadioGroup1, dataType);
  else
    file.line(QStringLiteral("1\t") + dataType);
  vp::TableLayout values = fileTable(AdvStringGridX, 4);
  values.trailingTab = true;
  file.table(std::move(values));
}
