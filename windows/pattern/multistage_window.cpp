/*
 * Builds the controls a derived window asks for in its constructor, keeps pointers to them, and
 * lets the option codes decide which are visible and which lines its files hold. Each pointer
 * stays null until its add call has run, so showDefaults, optionChosen and fileHeader need the
 * units, population, confidence and subsample controls in place first.
 */
#include "multistage_window.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>

#include "confidence_code.h"
#include "number_format.h"
#include "dialogs.h"

MultistageWindow::MultistageWindow(const char* className, std::int32_t design, QWidget* parent)
    : EngineWindow(className, parent), design_(design) {}

std::int32_t MultistageWindow::saturated(const vp::NumberField* field) {
  // Clamped rather than simply cast: 4294967298 would wrap to 2 and pass a 2..80 test, while here
  // it becomes 2147483647 and is still out of range.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(field->whole(), std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::int64_t MultistageWindow::roundHalfEven(double count) {
  // std::clamp passes a NaN through, and converting one to an integer is undefined, so it counts
  // as 0.
  if (std::isnan(count)) return 0;
  // The bounds keep the cast inside 64 bits, in a range where a double still holds whole numbers
  // exactly. 2.5 gives 2 and 3.5 gives 4.
  return static_cast<std::int64_t>(vp::roundHalfEven(std::clamp(count, -1e15, 1e15)));
}

void MultistageWindow::addUnitsField(const QString& clickMessage, bool warnOnExit) {
  NSUNum = addSizeField("NSUNum", QStringLiteral("Number of Primary Units sampled"), 2, kMaxUnits,
                        QStringLiteral("Number of Primary Sampling Units must be between 2 and 80."), clickMessage,
                        warnOnExit);
}

vp::NumberField* MultistageWindow::addLabelledInput(const char* name, QLabel* caption) {
  vp::NumberField* field = inputField(name, vp::NumberField::Whole);
  caption->setBuddy(field);
  inputLayout()->addRow(caption, field);
  return field;
}

void MultistageWindow::addPossibleUnitsField() {
  NTSULabel = label("NTSULabel", QStringLiteral("Total number of possible Primary Sampling Units"));
  NTSUNum = addLabelledInput("NTSUNum", NTSULabel);
}

void MultistageWindow::addPopulationOptions(const QString& caption) {
  RadioGroupINF = addOptions("RadioGroupINF", caption,
                             {QStringLiteral("Infinite (sampling with replacement)"),
                              QStringLiteral("Finite (sampling without replacement)")},
                             {1, 2}, 0);
}

void MultistageWindow::addConfidence(QLabel* limitsLabel, vp::NumberField* lower, vp::NumberField* upper) {
  // The caller creates the label and both limit fields beforehand; optionChosen later rewrites the
  // label through the stored pointer.
  RadioGroupLCL = addConfidenceOptions("RadioGroupLCL", QStringLiteral(" Confidence Limits "));
  limitsLabel_ = limitsLabel;
  lower_ = lower;
  upper_ = upper;
  // A change of level makes only the limits stale.
  optionClears(RadioGroupLCL, {lower, upper});
}

vw::DataTable* MultistageWindow::addSubsampleTable(const char* name, vp::NumberField* rows) {
  // The empty first heading belongs to column 0, so unit 1 has column 1 in both the headings and
  // setCells.
  QStringList headers{QString()};
  for (int unit = 1; unit <= kMaxUnits; ++unit) headers << QString::number(unit);
  vw::DataTable* table =
      addTable(name, {.headers = headers,
                      .maxRows = kMaxSubsamples,
                      .size = rows,
                      .columns = std::vector<vw::Column>(kMaxUnits, vw::Column::Real)});
  // The units are named above the table and the subsamples beside it.
  const QFormLayout::TakeRowResult row = inputLayout()->takeRow(table);
  // takeRow hands over the layout items but leaves the table alive; deleting an item does not
  // delete its widget, so the table can go into the grid below.
  delete row.labelItem;
  delete row.fieldItem;
  auto* grid = new QGridLayout;
  grid->addWidget(label("LabelPrimaryUnit", QStringLiteral("Primary Unit"), true), 0, 1, Qt::AlignHCenter);
  grid->addWidget(label("LabelSubsample", QStringLiteral("Sub- sample"), true), 1, 0, Qt::AlignTop);
  grid->addWidget(table, 1, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(1, 1);
  inputLayout()->addRow(grid);
  subsamples_ = table;
  return table;
}

// Treats both groups as if just clicked, because only optionChosen sets the row's visibility and
// the text of the limits label.
void MultistageWindow::showDefaults() {
  optionChosen(RadioGroupINF);
  optionChosen(RadioGroupLCL);
  blankSubsamples();
  clearResults();
}

void MultistageWindow::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroupINF) inputLayout()->setRowVisible(NTSUNum, population() == 2);
  if (group == RadioGroupLCL) {
    const std::int32_t code = confidence();
    limitsLabel_->setText(QStringLiteral("with ") + vw::confidenceLevel(code) +
                          QStringLiteral(" % confidence limits of"));
  }
}

bool MultistageWindow::subsampleValid(const QString& text, const QString& message) {
  // Zero passes and -0.5 does not; a NaN would fail this comparison too.
  if (typedReal(text) >= 0) return true;
  vp::showError(this, message);
  return false;
}

void MultistageWindow::blankSubsamples() {
  subsamples_->beginUpdate();
  // Covers the full 80 by 80 cells whatever the number of units in use, starting at 1 to spare the
  // headings.
  for (int unit = 1; unit <= kMaxUnits; ++unit)
    for (int j = 1; j <= kMaxSubsamples; ++j) subsamples_->setCells(unit, j, QStringLiteral(" "));
  subsamples_->endUpdate();
}

void MultistageWindow::fileHeader(vp::DataLayout& file, std::function<void(qint64)> units) {
  fileCode(file, RadioGroupLCL, QStringLiteral("...% Confident Limits 1=90, 2=95, 3=99"));
  file.integer(
      QStringLiteral("...Primary Sampling Units size 1=equal 2=unequal"), [this] { return qint64{design_}; },
      [](qint64) {});
  file.integer(
      QStringLiteral("...Number of Primary Sampling Units"), [this] { return qint64{NSUNum->whole()}; },
      std::move(units));
  file.required();
  fileNamed(file, NSUNum);
  fileCode(file, RadioGroupINF, QStringLiteral("...Number of Primary Units 1=infinite 2=finite"));
  // Depends on the population code, so it is declared after that line. With code 1 the line is
  // absent and whatever follows moves up by one.
  fileValue(file, NTSUNum, QStringLiteral("...Total no. possible Primary Units")).onlyIf([this] {
    return population() == 2;
  });
}
