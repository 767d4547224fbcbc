#include "form_select.h"

#include <QLabel>

#include <algorithm>

#include "dialogs.h"

namespace {

const QString kRange = QStringLiteral("You must have between 2 and 100 habitats or foods.");
const QString kSizeFirst = QStringLiteral("You must enter the Number of Habitats (2-100) before entering data.");
const QString kKnown = QStringLiteral("Amount Available (Known)");
const QString kEstimated = QStringLiteral("Amount Available (Estimated)");
const QString kName = QStringLiteral("Habitat or Food Name");

}  // namespace

TFormSelect::TFormSelect(QWidget* parent)
    : EngineWindow("TFormSelect", parent) {
  using vw::Column;
  using Form = vw::ResultTableDesign::Form;
  NFNum = addSizeField("NFNum", QStringLiteral("Number of Habitats (Foods)"), 2, kMaxCategories, kRange, kSizeFirst);
  AdvStringGrid1 = addTable(
      "AdvStringGrid1",
      {.headers = {kName, kKnown, QStringLiteral("Observed Amount Used")},
       .maxRows = kMaxCategories,
       .size = NFNum,
       .columns = {Column::Real, Column::Real},
       .namesInColumn0 = true,
       .rules = {{.test = vw::ValueRule::nonNegative(), .message = QStringLiteral("Numbers cannot be negative.")}}});
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" Resource "),
                           {QStringLiteral("Available Resource Units Known"),
                            QStringLiteral("Available Resource Units estimated by sampling")},
                           {1, 2}, 0);

  const vw::ResultTableDesign::Col fixed4{Form::Fixed, 4};
  AdvStringGrid2 = addResultTable(
      "AdvStringGrid2", {.headers = {kName, QStringLiteral("Sample Proportion Used"),
                                     QStringLiteral("Selection Index (w)\r(Eq. 13.21)"),
                                     QStringLiteral("Standardized Selection Index (Eq. 13.22)")},
                         .rows = kMaxCategories,
                         .columns = {{}, fixed4, fixed4, fixed4},
                         .zeroOnClear = true,
                         .size = NFNum,
                         .namesInColumn0 = true});

  CHI2Num = resultField("CHI2Num", 3);
  NDFNum = resultField("NDFNum", 0);
  P23Num = resultField("P23Num", 4);
  P23Num->setKnownToDecimals(true);  // an approximate chi-squared probability
  ZBONNum = resultField("ZBONNum", 4);
  addResultRow(label("LabelTest", QStringLiteral("Test of Null Hypothesis of Random Selectivity")), {});
  addResultRow(label("LabelCHI2", QStringLiteral("Chi-squared log likelihood statistic")), {CHI2Num});
  addResultRow(label("LabelNDF", QStringLiteral("Degrees of Freedom")), {NDFNum});
  addResultRow(label("LabelP23", QStringLiteral("Probability")), {P23Num});
  addResultRow(label("LabelLimits", QStringLiteral("95 % Confidence Limits with Bonferroni Correction")), {});
  addResultRow(label("LabelZBON", QStringLiteral("Alpha corrected to ")), {ZBONNum});

  AdvStringGrid3 = addResultTable(
      "AdvStringGrid3", {.headers = {kName, QStringLiteral("Sample Proportion Used"), QString(),
                                     QStringLiteral("Selection Index (w)"), QString(), QString()},
                         .rows = kMaxCategories,
                         .columns = {{}, fixed4, fixed4, fixed4, fixed4, fixed4},
                         .zeroOnClear = true,
                         .size = NFNum,
                         .sizeExtraRows = 0,
                         .headerRows = 2,
                         .namesInColumn0 = true});
  AdvStringGrid3->mergeCells(0, 0, 1, 2);
  AdvStringGrid3->mergeCells(1, 0, 2, 1);
  AdvStringGrid3->mergeCells(3, 0, 3, 1);
  const QStringList second = {QStringLiteral("Lower 95%"), QStringLiteral("Upper 95%"),
                              QStringLiteral("Standard Error"), QStringLiteral("Lower 95%"),
                              QStringLiteral("Upper 95%")};
  for (int c = 1; c <= 5; ++c) AdvStringGrid3->setCells(c, 1, second[c - 1]);

  // Headings read whole, the amounts available under either of theirs.
  AdvStringGrid1->autoSizeColumns(8);
  AdvStringGrid1->setColWidth(1, std::max(AdvStringGrid1->colWidth(1),
                                          AdvStringGrid1->fontMetrics().horizontalAdvance(kEstimated) + 8));
  AdvStringGrid2->fitColumns(8);
  AdvStringGrid3->fitColumns(8);
  // The w heading has two lines.
  AdvStringGrid2->setRowHeight(0, 2 * AdvStringGrid2->fontMetrics().lineSpacing() + 6);

  bindArgument(RadioGroup1, &vb::USEAVAIL::ITYPE);
  bindResult(CHI2Num, &vb::USEAVAIL::CHI2);
  bindResult(NDFNum, &vb::USEAVAIL::NDF);
  bindResult(P23Num, &vb::USEAVAIL::P23);
  bindResult(ZBONNum, &vb::USEAVAIL::ZBON);
  declareTest({.statistics = {CHI2Num}, .degrees = NDFNum, .probability = P23Num});
  // A row for each category: the proportion used, w and standardized w; below a second
  // header row, the limits of the proportion, the SE and limits of w (the names: showResults).
  bindColumn(AdvStringGrid2, 1, &vb::USEAVAIL::UO, rows(kMaxCategories));
  bindColumn(AdvStringGrid2, 2, &vb::USEAVAIL::W, rows(kMaxCategories));
  bindColumn(AdvStringGrid2, 3, &vb::USEAVAIL::B, rows(kMaxCategories));
  bindColumn(AdvStringGrid3, 1, &vb::USEAVAIL::CLL, rows(kMaxCategories, 2));
  bindColumn(AdvStringGrid3, 2, &vb::USEAVAIL::CLU, rows(kMaxCategories, 2));
  bindColumn(AdvStringGrid3, 3, &vb::USEAVAIL::SEW, rows(kMaxCategories, 2));
  bindColumn(AdvStringGrid3, 4, &vb::USEAVAIL::CLWL, rows(kMaxCategories, 2));
  bindColumn(AdvStringGrid3, 5, &vb::USEAVAIL::CLWU, rows(kMaxCategories, 2));
}

void TFormSelect::showDefaults() { setAvailableHeader(); }

void TFormSelect::setAvailableHeader() {
  AdvStringGrid1->setCells(1, 0, RadioGroup1->code() == 2 ? kEstimated : kKnown);
}

// The design sets the heading of the amounts available; a design of sampled amounts
// reminds the user what to enter, each time it is chosen (a file that sets it does not).
void TFormSelect::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup1) return;
  setAvailableHeader();
  if (group->code() == 2 && !loading_)
    vp::showInformation(this, QStringLiteral("Amount Available should be entered as sample sizes not as proportions "
                                             "or percentages"));
}

// Every row of the table goes to the engine (names of rows without one are blank); a
// blank amount is not a number.
bool TFormSelect::readInput(vb::USEAVAIL& call) {
  call.NF = static_cast<std::int32_t>(std::clamp<std::int64_t>(NFNum->whole(), -1, kMaxCategories + 1));
  for (int i = 1; i <= kMaxCategories; ++i) {
    call.HABIT.set(static_cast<std::size_t>(i), AdvStringGrid1->cells(0, i).toLatin1().toStdString());
    call.XM[i - 1] = call.P[i - 1] = AdvStringGrid1->cellReal(1, i);
    call.U[i - 1] = AdvStringGrid1->cellReal(2, i);
  }
  return true;
}

vw::Check TFormSelect::validateInput(const vb::USEAVAIL& call) {
  if (!sizeInRange(NFNum)) return refuse(NFNum, kRange);
  for (int i = 0; i < call.NF; ++i)
    if (call.P[i] < 0.0 || call.U[i] < 0.0) return refuse(nullptr, QStringLiteral("Numbers in table cannot be negative."));
  // The proportions used and available divide by the totals; a resource used where none
  // is available would divide its proportion used by 0.
  double used = 0.0, available = 0.0;
  for (int i = 0; i < call.NF; ++i) {
    used += call.U[i];
    available += call.P[i];
  }
  if (!(used > 0.0)) return refuse(AdvStringGrid1, QStringLiteral("No use was recorded."));
  if (!(available > 0.0)) return refuse(AdvStringGrid1, QStringLiteral("No amount available was recorded."));
  for (int i = 0; i < call.NF; ++i)
    if (call.U[i] > 0.0 && call.P[i] == 0.0) {
      const int row = i + 1;
      const QString name = AdvStringGrid1->cells(0, row).trimmed();
      return refuseAt(AdvStringGrid1, 1, row,
                        QStringLiteral("Row %1%2 has an amount used of %3 but nothing available: the amount available of "
                                       "a resource that was used must be greater than 0.")
                            .arg(row)
                            .arg(name.isEmpty() ? QString() : QStringLiteral(" (") + name + QStringLiteral(")"),
                                 AdvStringGrid1->cells(2, row).trimmed()));
    }
  return vw::Check::Valid;
}

// All 100 rows are written; those beyond NF hold the engine's zeros, out of view.
void TFormSelect::showResults(const vb::USEAVAIL& call) {
  AdvStringGrid2->beginUpdate();
  AdvStringGrid3->beginUpdate();
  for (int j = 1; j <= kMaxCategories; ++j) {
    const std::string_view engineName = call.HABIT.name(static_cast<std::size_t>(j));
    const QString name = QString::fromLatin1(engineName.data(), static_cast<qsizetype>(engineName.size()));
    AdvStringGrid2->setCells(0, j, name);
    AdvStringGrid3->setCells(0, j + 1, name);
  }
  AdvStringGrid3->endUpdate();
  AdvStringGrid2->endUpdate();
}

// After the title: the design code, NF, NF lines of names (the first with its comment
// after a TAB), then NF lines of the amount available and the amount used.
void TFormSelect::inputFileLayout(vp::DataLayout& file) {
  fileCode(file, RadioGroup1, QStringLiteral("...1=Resource Units Known, 2=Resource Units estimated"));
  fileSize(file, NFNum, QStringLiteral("...Number of Habitats or Foods"));
  vp::TableLayout names = fileTable(AdvStringGrid1, {vp::TableColumn::textToTab(0, kNameWidth)});
  names.rowComments = {QStringLiteral("...Names of Habitats or Foods")};
  file.table(std::move(names));
  vp::TableLayout amounts = fileTable(AdvStringGrid1, {vp::TableColumn::real(1, 3), vp::TableColumn::real(2, 3)});
  amounts.rowComments = {RadioGroup1->code() == 2 ? QStringLiteral("...Estimated Amount Available, Observed Counts")
                                                  : QStringLiteral("...Known Amount Available, Observed Counts")};
  file.table(std::move(amounts));
}
