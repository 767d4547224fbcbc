/*
 * Implements the shared input half once for both engines. The member Code mirrors the data entry
 * group and decides which controls show and which file lines exist, while the distances go from
 * the table into a caller's float array that the sign checks then examine. A derived constructor
 * must have called addDistanceTable and addSums before showCode, showDefaults or the file
 * functions run.
 */
#include "neighbour_window.h"

#include <QFormLayout>
#include <algorithm>

#include "SPACETST_binding.h"
#include "SPATTEST_binding.h"
#include "dialogs.h"

namespace {

const QString kArea = QStringLiteral("You must enter a positive number for AREA.");
const QString kDataCode = QStringLiteral("The data entry code in the file must be 1 or 2.");

}  // namespace

template <class Engine>
NeighbourWindow<Engine>::NeighbourWindow(const char* className, Design design, QWidget* parent)
    : vw::EngineWindow<Engine>(className, parent), design_(std::move(design)) {
  // The design is read through design_ from here on, since the parameter has been moved from.
  // Inherited members need this-> because the base class depends on Engine.
  area_ = this->addInput(design_.areaName, QStringLiteral("Area of study area"), vp::NumberField::Decimal, 3);
  XNNum = this->addSizeField("XNNum", QStringLiteral("Number of individuals in study area"), 3,
                             design_.maxIndividuals, design_.rangeMessage, design_.clickMessage);
  RadioGroup1 = this->addOptions(
      "RadioGroup1", QStringLiteral(" Data Entry "),
      {QStringLiteral(" Raw Data"), QStringLiteral(" Sums of Distances and Distance Squared")}, {1, 2}, 0);
}

template <class Engine>
void NeighbourWindow<Engine>::addDistanceTable() {
  AdvStringGrid1 = this->addTable("AdvStringGrid1",
                                  {.headers = {QString(), QStringLiteral("Distance to Nearest Neighbour")},
                                   .maxRows = design_.maxIndividuals,
                                   .size = XNNum,
                                   .columns = {vw::Column::Real}});
  AdvStringGrid1->autoSizeColumns(8);
}

template <class Engine>
void NeighbourWindow<Engine>::addSums() {
  SUMNum = this->addInput("SUMNum", QStringLiteral("Sum of distances"), vp::NumberField::Decimal, 3);
  SSNum = this->addInput("SSNum", QStringLiteral("Sum of Distance Squared"), vp::NumberField::Decimal, 3);
  // addInput creates the labels along with their rows, so they are fetched back from the form
  // layout. The cast relies on each being a QLabel, as the results are dereferenced below.
  SumLabel = qobject_cast<QLabel*>(this->inputLayout()->labelForField(SUMNum));
  SSLabel = qobject_cast<QLabel*>(this->inputLayout()->labelForField(SSNum));
  SumLabel->setObjectName(QStringLiteral("SumLabel"));
  SSLabel->setObjectName(QStringLiteral("SSLabel"));
}

template <class Engine>
void NeighbourWindow<Engine>::showCode() {
  // Any code but 2 counts as raw data, the same test that fileHead applies to the distance lines.
  const bool raw = Code != 2;
  this->inputLayout()->setRowVisible(AdvStringGrid1, raw);
  this->inputLayout()->setRowVisible(SUMNum, !raw);
  this->inputLayout()->setRowVisible(SSNum, !raw);
}

template <class Engine>
void NeighbourWindow<Engine>::showDefaults() {
  Code = 1;
  // The call is virtual, so a derived window's own controls follow the default as well.
  showCode();
}

template <class Engine>
void NeighbourWindow<Engine>::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup1) return;
  // Code must be updated before showCode, which reads the member and not the group.
  Code = group->code();
  showCode();
}

template <class Engine>
bool NeighbourWindow<Engine>::cellValid(vw::DataTable* table, int, int, const QString& text) {
  // Other tables pass unchecked, so a window with a second table has to test that one itself. A
  // typed 0 is let through here and left to checkNoZeroDistance.
  if (table != AdvStringGrid1 || this->typedReal(text) >= 0) return true;
  vp::showError(this, design_.typedNegative);
  return false;
}

template <class Engine>
int NeighbourWindow<Engine>::distanceRows() const {
  const std::int64_t n = XNNum->whole();
  // Narrowed to int only once in range. With a maximum of 500, a count of 501 gives 0 rows, so the
  // loops that use it do nothing; a count of 2 still gives 2.
  return n >= 1 && n <= design_.maxIndividuals ? static_cast<int>(n) : 0;
}

template <class Engine>
void NeighbourWindow<Engine>::readDistances(float* d) const {
  // Table row r lands in d[r - 1], as row 0 holds the heading. The array needs room for
  // maxIndividuals values, and elements past the count are left untouched.
  for (int r = 1; r <= distanceRows(); ++r) d[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
}

template <class Engine>
vw::Check NeighbourWindow<Engine>::checkAreaAndCount() {
  // Written as a negated comparison so that a NaN is refused along with zero and negative areas.
  if (!(area_->value() > 0)) return this->refuse(area_, kArea);
  if (!this->sizeInRange(XNNum)) return this->refuse(XNNum, design_.rangeMessage);
  return vw::Check::Valid;
}

template <class Engine>
bool NeighbourWindow<Engine>::negativeDistance(const float* d) const {
  // The count is taken from the field again, so d must have been filled by readDistances for the
  // same number of individuals. With no rows the answer is false.
  const int n = distanceRows();
  return std::any_of(d, d + n, [](float x) { return x < 0.0f; });
}

template <class Engine>
vw::Check NeighbourWindow<Engine>::checkNoZeroDistance(const float* d) {
  // Stops at the first zero: for distances 1.2, 0, 3, 0 the message names row 2 of 4 individuals.
  // Negative values are not caught here but by negativeDistance.
  const int n = distanceRows();
  for (int r = 1; r <= n; ++r)
    if (d[r - 1] == 0.0f)
      return this->refuseAt(AdvStringGrid1, 1, r,
                              QStringLiteral("The distance in row %1 is 0: each of the %2 individuals needs its "
                                             "distance to the nearest neighbour, greater than 0.")
                                  .arg(r)
                                  .arg(n));
  return vw::Check::Valid;
}

template <class Engine>
vw::Check NeighbourWindow<Engine>::checkSums() {
  // A sum of exactly 0 passes. When both are negative, only the sum of distances is reported.
  if (SUMNum->value() < 0) return this->refuseNegative(SUMNum, QStringLiteral("The sum of distances"));
  if (SSNum->value() < 0) return this->refuseNegative(SSNum, QStringLiteral("The sum of distance squared"));
  return vw::Check::Valid;
}

template <class Engine>
void NeighbourWindow<Engine>::fileHead(vp::DataLayout& file) {
  this->fileValue(file, area_, QStringLiteral("...Area of study area"));
  this->fileSize(file, XNNum, QStringLiteral("...Number of individuals in study area"));
  this->fileCode(file, RadioGroup1, QStringLiteral("...Data entry type  1=raw data, 2=sum of dist sq."), kDataCode);
  // The cell texts as they stand; read back with 5 decimals.
  vp::TableLayout distances = this->fileTable(AdvStringGrid1, {vp::TableColumn::real(1, 5)});
  // Row count and condition are callbacks on XNNum and Code, which is why the count and code lines
  // are declared ahead of the distances. A count out of range gives no distance lines.
  distances.rows = [this] { return qint64{distanceRows()}; };
  distances.rowComments = {QStringLiteral("...array of distances to nearest neighbours")};
  file.table(std::move(distances)).onlyIf([this] { return Code != 2; });
}

template <class Engine>
void NeighbourWindow<Engine>::fileSums(vp::DataLayout& file) {
  // The opposite of the condition on the distances in fileHead, so a file carries either the
  // distances or the two sums.
  this->fileValue(file, SUMNum, QStringLiteral("...Sum of distances")).onlyIf([this] { return Code == 2; });
  this->fileValue(file, SSNum, QStringLiteral("...Sum of distance squared")).onlyIf([this] { return Code == 2; });
}

// The member bodies are defined in this source file, so a window for another engine needs its own
// instantiation here to link.
template class NeighbourWindow<vb::SPACETST>;
template class NeighbourWindow<vb::SPATTEST>;
