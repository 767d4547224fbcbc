#include "form_lognorm.h"

#include <cmath>
#include <vector>

#include "dialogs.h"
#include "number_read.h"

namespace {

const QString kNegative = QStringLiteral("Abundance values cannot be negative!");
const QString kTooFew = QStringLiteral(
    "You do not have enough data to fit this curve. You need to have abundance data for at least 10 species.");
constexpr int kFewestSpecies = 10;

}  // namespace

TFormLogNorm::TFormLogNorm(QWidget* parent)
    : EngineWindow("TFormLogNorm", parent) {
  using Form = vw::ResultTableDesign::Form;
  AdvStringGrid1 = addTable(
      "AdvStringGrid1",
      {.headers = {QStringLiteral("Species"), QStringLiteral("Abundance")},
       .maxRows = kMaxSpecies,
       .columns = {vw::Column::Integer},
       .rules = {{.test = vw::ValueRule::nonNegative(), .message = kNegative, .read = vw::ColumnRule::Read::Whole}}});
  AdvStringGrid1->autoSizeColumns(8);

  SNNum = resultField("SNNum", 0);
  TOTNum = resultField("TOTNum", 0);
  CSNum = resultField("CSNum", 4);
  CSSNum = resultField("CSSNum", 5);
  STNum = resultField("STNum", 1);
  addResultRow(label("LabelSN", QStringLiteral("Total number of species in sample")), {SNNum});
  addResultRow(label("LabelTOT", QStringLiteral("Total number of individuals in sample")), {TOTNum});
  addResultRow(label("LabelCS", QStringLiteral("Estimated mean of lognormal distribution")),
               {CSNum, label("LabelEqCS", QStringLiteral("(Eq. 12.20)"), true)});
  addResultRow(label("LabelCSS", QStringLiteral("Estimated variance of lognormal distribution")), {CSSNum});
  addResultRow(label("LabelST", QStringLiteral("Estimated total number of species in community")),
               {STNum, label("LabelEqST", QStringLiteral("(Eq. 12.23)"), true)});
  const vw::ResultTableDesign::Col number2{Form::Number, 2};
  AdvStringGrid2 = addResultTable(
      "AdvStringGrid2",
      {.headers = {QStringLiteral("Octave"), QStringLiteral("Lower Limit of Octave"),
                   QStringLiteral("Upper Limit of Octave"), QStringLiteral("Expected Frequency"),
                   QStringLiteral("Observed Frequency")},
       .rows = kOctaveRows,
       .columns = {{}, number2, number2, number2, number2},
       .zeroOnClear = true,
       .numberRows = true});
  AdvStringGrid2->autoSizeColumns(8);

  bindResult(SNNum, &vb::DOUBLING::SN);
  bindResult(TOTNum, &vb::DOUBLING::TOT);
  bindResult(CSNum, &vb::DOUBLING::CS);
  bindResult(CSSNum, &vb::DOUBLING::CSS);
  bindResult(STNum, &vb::DOUBLING::ST);
  bindColumn(AdvStringGrid2, 1, &vb::DOUBLING::A4, rows(kOctaveRows));
  bindColumn(AdvStringGrid2, 2, &vb::DOUBLING::Y4, rows(kOctaveRows));
  bindColumn(AdvStringGrid2, 3, &vb::DOUBLING::X84, rows(kOctaveRows));
  bindColumn(AdvStringGrid2, 4, &vb::DOUBLING::G4, rows(kOctaveRows));
}

// Every abundance cell is read (blank cells become "0"), each a whole number.
bool TFormLogNorm::readInput(vb::DOUBLING& call) {
  AdvStringGrid1->zeroBlankCells(kMaxSpecies);
  for (int i = 1; i <= kMaxSpecies; ++i) call.XN4[i - 1] = vb::real32(AdvStringGrid1->cellInt(1, i));
  return true;
}

// No negative abundance anywhere; then at least 10 species as the engine counts them:
// from row 1 down to the first 0, abundances of 32768 or more left out (it places them
// in no octave), so the fit never rests on fewer.
vw::Check TFormLogNorm::validateInput(const vb::DOUBLING& call) {
  for (float a : call.XN4)
    if (a < 0.0f) return refuse(nullptr, kNegative);
  int counted = 0;
  for (float a : call.XN4) {
    if (a < 1.0f) break;
    if (a < static_cast<float>(kAboveOctaves)) ++counted;
  }
  if (counted < kFewestSpecies) return refuse(nullptr, kTooFew);
  return vw::Check::Valid;
}

// Abundances whose logarithms have no spread (all equal) leave the fitted variance at 0 or
// below, where the normal has no standard deviation: the mean, the variance, the species in
// the community and the expected frequencies show blank with the reason.
void TFormLogNorm::showResults(const vb::DOUBLING& call) {
  if (call.CSS > 0.0f && std::isfinite(call.CSS) && std::isfinite(call.ST)) return;
  float first = 0.0f;
  bool equal = true;
  for (float a : call.XN4) {
    if (a < 1.0f) break;
    if (first == 0.0f) first = a;
    equal = equal && a == first;
  }
  const QString reason = equal ? QStringLiteral("Every species has the same abundance: their logarithms have no "
                                                "variance, so the lognormal cannot be fitted.")
                               : QStringLiteral("The fitted variance of the lognormal is not above 0, so the "
                                                "lognormal cannot be fitted to these abundances.");
  notEstimable({CSNum, CSSNum, STNum}, reason);
  std::vector<vw::ResultCell> expected;
  for (int r = 1; r <= kOctaveRows; ++r) expected.push_back({3, r});
  notEstimable(AdvStringGrid2, expected, reason);
}

int TFormLogNorm::lastPositiveRow() const {
  for (int i = kMaxSpecies; i >= 1; --i) {
    const auto v = vp::parseRealNumber(AdvStringGrid1->cells(1, i));
    if (v && *v > 0.0) return i;
  }
  return 0;
}

// A load starts from an empty list: rows beyond the file's then hold 0.
void TFormLogNorm::prepareLoad() {
  AdvStringGrid1->beginUpdate();
  for (int i = 1; i <= kMaxSpecies; ++i) AdvStringGrid1->setCells(1, i, QStringLiteral("0"));
  AdvStringGrid1->endUpdate();
}

// After the title: one abundance a line to the end of the file, read as reals and shown
// as whole numbers. Saved: rows 1 to the last positive one, as they stand, so an inner 0
// is kept and nothing after it lost.
void TFormLogNorm::inputFileLayout(vp::DataLayout& file) {
  // Shown at 10 significant digits, so that every whole number of 32 bits is written in
  // plain digits, which the run reads as a whole number (at 7 digits 25000000 would show
  // as 2.500000E+07, a text the run refuses).
  vp::TableColumn abundance = vp::TableColumn::real(1, 0);
  abundance.significant = 10;
  vp::TableLayout abundances = fileTable(AdvStringGrid1, {abundance});
  abundances.rows = [this] { return static_cast<qint64>(lastPositiveRow()); };
  // A cell that is not a number stops the save with the conversion error box.
  abundances.cellText = [this](int row, int column) {
    const QString text = AdvStringGrid1->cells(column, row);
    if (!text.trimmed().isEmpty()) (void)AdvStringGrid1->cellReal(column, row);
    return text;
  };
  abundances.untilEnd = true;
  abundances.rowComments = {QStringLiteral("...Array of abundances")};
  file.table(std::move(abundances));
}
