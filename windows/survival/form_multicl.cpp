#include "form_multicl.h"

#include <algorithm>

#include "dialogs.h"

namespace {

const QString kRange = QStringLiteral("Number of habitats must be between 2 and 100.");
const QString kNegative = QStringLiteral("Counts cannot be negative values.");

}  // namespace

QString TFormMulticl::presetName(int row) { return QStringLiteral("Type ") + QString::number(row); }

TFormMulticl::TFormMulticl(QWidget* parent)
    : EngineWindow("TFormMulticl", parent) {
  using Form = vw::ResultTableDesign::Form;
  NFNum = addSizeField("NFNum", QStringLiteral("Number of Habitats"), 2, kMaxCategories, kRange,
                       QStringLiteral("You must enter the Number of Habitats (2-100) before entering data."));
  AdvStringGridIn =
      addTable("AdvStringGridIn",
               {.headers = {QStringLiteral("Habitat Type"), QStringLiteral("Observed Number in each Habitat")},
                .maxRows = kMaxCategories,
                .size = NFNum,
                .columns = {vw::Column::Integer},
                .namesInColumn0 = true,
                .rules = {{.cols = {1},
                           .test = vw::ValueRule::nonNegative(),
                           .message = kNegative,
                           .read = vw::ColumnRule::Read::Whole}}});
  AdvStringGridIn->beginUpdate();
  for (int i = 1; i <= kMaxCategories; ++i) AdvStringGridIn->setCells(0, i, presetName(i));
  AdvStringGridIn->endUpdate();

  const vw::ResultTableDesign::Col fixed4{Form::Fixed, 4};
  AdvStringGridOut = addResultTable(
      "AdvStringGridOut",
      {.headers = {QString(), QString(), QString(), QStringLiteral("Bailey Method\r95% Confidence Limits"), QString(),
                   QStringLiteral("Goodman\r95% Confidence Limits"), QString()},
       .rows = kMaxCategories,
       .columns = {{}, {Form::Fixed, 0}, fixed4, fixed4, fixed4, fixed4, fixed4},
       .zeroOnClear = true,
       .size = NFNum,
       .headerRows = 2,
       .namesInColumn0 = true});
  AdvStringGridOut->mergeCells(3, 0, 2, 1);
  AdvStringGridOut->mergeCells(5, 0, 2, 1);
  const QStringList second = {QStringLiteral("Habitat Type"), QStringLiteral("Observed Number in each Habitat"),
                              QStringLiteral("Proportion Used"), QStringLiteral("Lower"), QStringLiteral("Upper"),
                              QStringLiteral("Lower"), QStringLiteral("Upper")};
  for (int c = 0; c < second.size(); ++c) AdvStringGridOut->setCells(c, 1, second[c]);
  resultsCleared();

  AdvStringGridIn->autoSizeColumns(8);
  AdvStringGridOut->fitColumns(8);
  // The method headings have two lines.
  AdvStringGridOut->setRowHeight(0, 2 * AdvStringGridOut->fontMetrics().lineSpacing() + 6);
  // Rows 2 to k + 1: the count, the proportion and the limits (the names: showResults).
  const Rows categories = rowsFrom(&vb::CATLIMIT::NF, 2);
  bindColumn(AdvStringGridOut, 1, &vb::CATLIMIT::U, categories);
  bindColumn(AdvStringGridOut, 2, &vb::CATLIMIT::P, categories);
  bindColumn(AdvStringGridOut, 3, &vb::CATLIMIT::CLL, categories);
  bindColumn(AdvStringGridOut, 4, &vb::CATLIMIT::CLU, categories);
  bindColumn(AdvStringGridOut, 5, &vb::CATLIMIT::GLL, categories);
  bindColumn(AdvStringGridOut, 6, &vb::CATLIMIT::GLU, categories);
}

// The result rows go back to the preset names, whatever names were typed.
void TFormMulticl::resultsCleared() {
  AdvStringGridOut->beginUpdate();
  for (int i = 1; i <= kMaxCategories; ++i) AdvStringGridOut->setCells(0, i + 1, presetName(i));
  AdvStringGridOut->endUpdate();
}

// Every row goes to the engine: its name and its count as a real (a blank or a text that
// is not a number ends the run with the conversion error box).
bool TFormMulticl::readInput(vb::CATLIMIT& call) {
  call.NF = static_cast<std::int32_t>(std::clamp<std::int64_t>(NFNum->whole(), -1, kMaxCategories + 1));
  for (int i = 1; i <= kMaxCategories; ++i) {
    call.HABIT.set(static_cast<std::size_t>(i), AdvStringGridIn->cells(0, i).toLatin1().toStdString());
    call.U[static_cast<std::size_t>(i - 1)] = AdvStringGridIn->cellReal(1, i);
  }
  return true;
}

// The counts of the k habitats are whole numbers of 0 or more: one with decimals is the
// conversion error of a whole number.
vw::Check TFormMulticl::validateInput(const vb::CATLIMIT& call) {
  if (!sizeInRange(NFNum)) return refuse(NFNum, kRange);
  try {
    for (int i = 1; i <= call.NF; ++i)
      if (AdvStringGridIn->cellInt(1, i) < 0) return refuse(nullptr, kNegative);
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);
    return vw::Check::Stop;
  }
  // Proportions of a total of 0 are not defined.
  double total = 0.0;
  for (int i = 1; i <= call.NF; ++i) total += call.U[static_cast<std::size_t>(i - 1)];
  if (!(total > 0.0)) {
    AdvStringGridIn->setCurrentCell(1, 1);
    return refuse(AdvStringGridIn, QStringLiteral("Every count is 0: at least one habitat must have been used."));
  }
  return vw::Check::Valid;
}

// The names column as wide as the longest name, typed, pasted or loaded.
void TFormMulticl::fitNames() {
  AdvStringGridIn->autoSizeColumn(0, 8);
  AdvStringGridIn->autoSizeColumn(1, 8);
  AdvStringGridOut->fitColumns(8);
}

void TFormMulticl::tableChanged(vp::StringGrid*) { fitNames(); }

void TFormMulticl::loadFinished() { fitNames(); }

// Rows 2 to k + 1: the name as the engine took it, the count, the proportion and the limits.
void TFormMulticl::showResults(const vb::CATLIMIT& call) {
  AdvStringGridOut->beginUpdate();
  for (int i = 1; i <= call.NF; ++i) {
    const std::string_view name = call.HABIT.name(static_cast<std::size_t>(i));
    AdvStringGridOut->setCells(0, i + 1, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  }
  AdvStringGridOut->endUpdate();
  AdvStringGridOut->fitColumns(8);
}

// After the title: k, the k names of 24 characters (the first followed by blanks and a
// note, no TAB), then the k counts, one a line.
void TFormMulticl::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NFNum, QStringLiteral("...Number of Habitats or Categories"));
  vp::TableLayout names = fileTable(AdvStringGridIn, {vp::TableColumn::text(0, kNameWidth)});
  names.rowComments = {QStringLiteral("...Array of Names of Habitats")};
  names.commentSeparator = QString(kNameWidth, QLatin1Char(' '));
  file.table(std::move(names));
  vp::TableLayout counts = fileTable(AdvStringGridIn, {vp::TableColumn::real(1, 0)});
  counts.rowComments = {QStringLiteral("...Array of Counts in each Habitat Type")};
  file.table(std::move(counts));
}
