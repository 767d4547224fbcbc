/*
 * Builds the window for the jackknife estimate of species richness and carries its data to and
 * from the JACKSPP engine call. The constructor creates the controls and binds them to fields of
 * the call, so the sizes and confidence code need no code in readInput, which fills only the table
 * of counts. validateInput then judges the filled call, and showResults adds the warning when no
 * species is unique. The confidence option drives the limits' label, and clearing the results
 * hides the warning again.
 */
#include "form_richnes.h"

#include <algorithm>

#include <QLabel>

#include "confidence_code.h"
#include "dialogs.h"

namespace {

const QString kQuadratsRange = QStringLiteral("Number of quadrats must be between 2 and 500.");
const QString kSpeciesRange = QStringLiteral("Number of species must be between 2 and 500.");
const QString kSizesFirst = QStringLiteral(
    "You must enter the Number of Quadrats (2-500) and the Number of Species (2-500) before entering data.");
// Used for a typed cell and for the check of the whole table; both test for values below 0, so a
// count of 0 is accepted.
const QString kNotCount = QStringLiteral("Data abundance values must be positive numbers.");

}  // namespace

// The member pointers have no initial values, so each control must be created here before
// followSize, bindArgument, bindResult or optionClears is given it.
TFormRichnes::TFormRichnes(QWidget* parent)
    : EngineWindow("TFormRichnes", parent) {
  NSNum = addSizeField("NSNum", QStringLiteral("Total number of species in all the quadrats"), 2, kMaxSpecies,
                       kSpeciesRange, kSizesFirst);
  NQNum = addSizeField("NQNum", QStringLiteral("Total number of quadrats counted"), 2, kMaxQuadrats, kQuadratsRange,
                       kSizesFirst);
  AdvStringGrid1 = new vw::CrossTable({.columnHeading = QStringLiteral("<p align=\"left\"> Quadrat Number</p>"),
                                       .rowHeading = QString(),
                                       .cornerText = QStringLiteral("Species"),
                                       .maxRows = kMaxSpecies,
                                       .maxCols = kMaxQuadrats},
                                      this);
  AdvStringGrid1->setDefaultColWidth(40);
  AdvStringGrid1->autoSizeColumn(0, 8);
  AdvStringGrid1->onCellValidate([this](int, int, const QString& text) { return typedCountValid(text); });
  addInputTable("AdvStringGrid1", AdvStringGrid1, {NQNum, NSNum});
  // One heading column stands before the quadrats and two heading rows before the species: 10
  // quadrats and 30 species make 11 columns and 32 rows.
  followSize(NQNum, AdvStringGrid1, Extent::Columns, 1);
  followSize(NSNum, AdvStringGrid1, Extent::Rows, 2);
  RadioGroup1 = addConfidenceOptions("RadioGroup1", QStringLiteral(" Confidence Limits "));

  STNum = resultField("STNum", 1);
  SDNum = resultField("SDNum", 2);
  SDLNum = resultField("SDLNum", 1);
  SDUNum = resultField("SDUNum", 1);
  XNUSNum = resultField("XNUSNum", 0);
  // Code 2 is the 95 % level; showDefaults replaces this text with the one for the option group's
  // own code.
  LabelCL1 = label("LabelCL1", confidenceLimitsLabel(2));
  addResultRow(label("LabelST", QStringLiteral("Estimate of Species Richness")),
               {STNum, label("LabelEqST", QStringLiteral("(Eq. 12.3)"), true)});
  addResultRow(label("LabelSD", QStringLiteral("Standard Deviation of the Estimate")), {SDNum});
  addLimitsRow(LabelCL1, SDLNum, SDUNum);
  addResultRow(label("LabelXNUS", QStringLiteral("Number of unique species")),
               {XNUSNum, label("LabelUnique", QStringLiteral("(species which occur in only one quadrat)"))});
  WarningLabel = label("WarningLabel", QStringLiteral("Cannot estimate species richness using the Jackknife approach "
                                                      "if there are no unique species in the data set.  See Eq. 12.3."));
  QPalette red = WarningLabel->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  WarningLabel->setPalette(red);
  WarningLabel->hide();
  addResultRow(WarningLabel, {});

  bindArgument(NQNum, &vb::JACKSPP::NQ);
  bindArgument(NSNum, &vb::JACKSPP::NS);
  bindArgument(RadioGroup1, &vb::JACKSPP::LCL);
  // A new confidence level clears only the limits.
  optionClears(RadioGroup1, {SDLNum, SDUNum});
  // Without a unique species there is no estimate: the results stay 0 and the warning shows.
  const When unique = when([](const vb::JACKSPP& call) { return call.XNUS != 0.0f; });
  bindResult(STNum, &vb::JACKSPP::ST, unique);
  bindResult(SDNum, &vb::JACKSPP::SD, unique);
  bindResult(SDLNum, &vb::JACKSPP::SDL, unique);
  bindResult(SDUNum, &vb::JACKSPP::SDU, unique);
  bindResult(XNUSNum, &vb::JACKSPP::XNUS, unique);
  // The community holds at least the species seen in the quadrats.
  lowerLimitAtLeast(
      SDLNum,
      [](const vb::JACKSPP& call) {
        // Counts the species with a count above 0 in at least one quadrat. Rows (0, 3, 0), (0, 0,
        // 0) and (1, 0, 2) give 2, so the lower limit is held to at least 2.
        int seen = 0;
        // The clamps keep both indices within the table's dimensions whatever sizes the call
        // holds.
        for (int s = 1; s <= std::clamp(call.NS, 0, vb::JACKSPP::kMaxSpecies); ++s) {
          bool present = false;
          for (int q = 1; q <= std::clamp(call.NQ, 0, vb::JACKSPP::kMaxQuadrats) && !present; ++q)
            present = call.X(static_cast<std::size_t>(s), static_cast<std::size_t>(q)) > 0.0f;
          if (present) ++seen;
        }
        return static_cast<double>(seen);
      },
      QStringLiteral("the number of species seen in the quadrats"), unique);
}

// A typed count is a whole number of 0 or more.
bool TFormRichnes::typedCountValid(const QString& text) {
  // Text that cannot be converted arrives as an exception and is reported by conversionFailed;
  // like a negative count, it makes the result false, which refuses the cell.
  try {
    if (typedInt(text) < 0) {
      vp::showError(this, kNotCount);
      return false;
    }
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);
    return false;
  }
  return true;
}

void TFormRichnes::showDefaults() { LabelCL1->setText(confidenceLimitsLabel(RadioGroup1->code())); }

// The label changes together with the clearing of the limits, so old limits never stand under a
// new confidence level.
void TFormRichnes::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) LabelCL1->setText(confidenceLimitsLabel(group->code()));
}

void TFormRichnes::resultsCleared() { WarningLabel->hide(); }

// The whole table is read, every cell a whole number (blank cells become "0" first).
bool TFormRichnes::readInput(vb::JACKSPP& call) {
  AdvStringGrid1->zeroBlankCells(kMaxSpecies, kMaxQuadrats);
  AdvStringGrid1->read(call.X, kMaxSpecies, kMaxQuadrats, true);
  return true;
}

// Sizes are checked before counts, and the first failure ends the check with its own message.
vw::Check TFormRichnes::validateInput(const vb::JACKSPP& call) {
  if (!sizeInRange(NQNum)) return refuse(NQNum, kQuadratsRange);
  if (!sizeInRange(NSNum)) return refuse(NSNum, kSpeciesRange);
  // Covers the full table, as readInput does, so a negative count outside the entered sizes is
  // refused too.
  for (int j = 1; j <= kMaxQuadrats; ++j)
    for (int i = 1; i <= kMaxSpecies; ++i)
      if (call.X(i, j) < 0.0f) return refuse(nullptr, kNotCount);
  return vw::Check::Valid;
}

void TFormRichnes::showResults(const vb::JACKSPP& call) {
  // The exact opposite of the condition on the bound results in the constructor; the two must
  // change together.
  if (call.XNUS == 0.0f) WarningLabel->show();
}

// After the title: Q, S, the confidence code, then one line a species with its counts in
// quadrats 1..Q, each followed by a TAB (a count read with decimals is shown as read).
void TFormRichnes::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NQNum, QStringLiteral("...Number of quadrats"));
  fileSize(file, NSNum, QStringLiteral("...Number of species"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
  // The -1 sets no fixed number of decimals for the counts.
  vp::TableLayout counts = fileTable(AdvStringGrid1, -1);
  counts.trailingTab = true;
  file.table(std::move(counts));
}
