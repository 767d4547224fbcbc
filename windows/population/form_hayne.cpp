/*
 * Runs the window that collects transect observations and fills the engine's call for the density
 * estimates. One value, I64, decides what the table's columns mean: columnHolds maps type and
 * column to a quantity, and the headers, cell checks, copy to the engine, final checks and file
 * columns go through it. A choice in RadioGroup1 updates I64 and redraws the headers. For a run,
 * readInput copies the table into the call's arrays, and validateInput checks that copy, not the
 * cells. Results come back through the bindings made in the constructor.
 */
#include "form_hayne.h"

#include <algorithm>
#include <limits>

#include "dialogs.h"

namespace {

constexpr int kMaxObservations = vb::FLUSHLT::kMaxObservations;
const QString kLength = QStringLiteral("You must enter a postive value for length of transect.");
const QString kSize = QStringLiteral("The number of observations must be between 2 and 1500.");
const QString kClick = QStringLiteral("You must enter the Number of Observations (2-1500) before entering data.");
const QString kSighting = QStringLiteral("Sighting Distance must be greater than 0.");
const QString kPerpendicular = QStringLiteral("Perpendicular distance cannot be negative.");
const QString kPerpendicularZero = QStringLiteral("Perpendicular distance must be greater than 0.");
const QString kAngle = QStringLiteral("Angles must be at least 0 and no greater than 90.");
const QString kPerpendicularAbove =
    QStringLiteral("Perpendicular distance cannot be greater than the sighting distance.");
const QString kType = QStringLiteral("The type of data must be 1, 2, 3 or 4.");

QString header(TFormHayne::Holds holds) {
  switch (holds) {
    case TFormHayne::Holds::Sighting: return QStringLiteral("Sighting Distance");
    case TFormHayne::Holds::Perpendicular: return QStringLiteral("Perpendicular Distance");
    case TFormHayne::Holds::Angle: return QStringLiteral("Degree Angle");
    case TFormHayne::Holds::Nothing: break;
  }
  return QStringLiteral(" ");
}

// The comments after observations 1 and 2 of the input file, by type.
QString firstComment(std::int32_t type) {
  // Type 3 is the one type whose first column is not a sighting distance. These texts have to stay
  // in step with the column table in columnHolds.
  return type == 3 ? QStringLiteral("...column1=observation #, column2=perpendicular distance")
                   : QStringLiteral("...column1=observation #, column2=sighting distance");
}
QString secondComment(std::int32_t type) {
  switch (type) {
    case 2: return QStringLiteral("...column3=perpendicular distance");
    case 4: return QStringLiteral("...column3=perpendicular distance, column4=angle");
    default: return QStringLiteral("...column3=angle");
  }
}

}  // namespace

TFormHayne::Holds TFormHayne::columnHolds(std::int32_t type, int col) {
  using H = Holds;
  // Rows are types 1 to 4, entries are grid columns 1 to 3. Type 3, column 2 reads kColumns[2][1],
  // the angle. A new type needs a row here, a wider range check below and its own file comments.
  static const H kColumns[4][3] = {{H::Sighting, H::Angle, H::Nothing},
                                   {H::Sighting, H::Perpendicular, H::Nothing},
                                   {H::Perpendicular, H::Angle, H::Nothing},
                                   {H::Sighting, H::Perpendicular, H::Angle}};
  // Grid column 0 holds the observation number, so it falls out here as Nothing, as does a type
  // outside the table; without this test the index would run out of bounds.
  if (type < 1 || type > 4 || col < 1 || col > 3) return H::Nothing;
  return kColumns[type - 1][col - 1];
}

TFormHayne::TFormHayne(QWidget* parent)
    : EngineWindow("TFormHayne", parent) {
  XLNum = addInput("XLNum", QStringLiteral("Total length of transect"), vp::NumberField::Whole);
  // Created before the table, which takes this field as its size.
  NNum = addSizeField("NNum", QStringLiteral("Total number of observations"), 2, kMaxObservations, kSize, kClick);
  AdvStringGrid1 = addTable("AdvStringGrid1",
                            {.headers = {QStringLiteral("Observation No."), QStringLiteral("Sighting Distance"),
                                         QStringLiteral("Degree Angle"), QStringLiteral(" ")},
                             .maxRows = kMaxObservations,
                             .size = NNum,
                             .columns = {vw::Column::Real, vw::Column::Real, vw::Column::Real}});
  // The codes 1 to 4 are the types columnHolds expects; item 0 is preselected, which matches the
  // initial I64 of 1.
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" Type of Data "),
                           {QStringLiteral("Sighting distance, angle"),
                            QStringLiteral("Sighting distance, perpendicular distance"),
                            QStringLiteral("Perpendicular distance, angle"),
                            QStringLiteral("Sighting distance, perpendicular distance, angle")},
                           {1, 2, 3, 4}, 0);

  DHNum = resultField("DHNum", 5);
  VAR1Num = resultField("VAR1Num", 8);
  SENum = resultField("SENum", 5);
  IDFNum = resultField("IDFNum", 0);
  ZNum = resultField("ZNum", 2);
  TNum = resultField("TNum", 3);
  DMNum = resultField("DMNum", 5);
  VAR2Num = resultField("VAR2Num", 8);
  SE2Num = resultField("SE2Num", 5);
  addResultRow(label("Label3", QStringLiteral("Original Hayne Estimate")), {});
  addResultRow(label("Label4", QStringLiteral("Population Density")),
               {label("Label5", QStringLiteral("(Eq. 5.2)"), true), DHNum});
  addResultRow(label("Label6", QStringLiteral("Variance ")), {VAR1Num});
  addResultRow(label("Label7", QStringLiteral("Standard Error ")), {SENum});
  addResultRow(label("Label8", QStringLiteral("Degrees of freedom")), {IDFNum});
  addResultRow(label("Label9", QStringLiteral("Z-test of H(o) that the average sighting angle is 32.7 degrees")), {});
  addResultRow(label("Label10", QStringLiteral("Average angle observed")), {TNum});
  addResultRow(label("Label11", QStringLiteral("Z-test")), {ZNum});
  addResultRow(label("Label12", QStringLiteral("Reject H(o) if Z is above 1.96 or below -1.96 for alpha of 5%.")), {});
  addResultRow(label("Label13", QStringLiteral("Modified Hayne Estimate")), {});
  addResultRow(label("Label14", QStringLiteral("Population Density")),
               {label("Label15", QStringLiteral("(Eq. 5.5)"), true), DMNum});
  addResultRow(label("Label16", QStringLiteral("Variance ")), {VAR2Num});
  addResultRow(label("Label17", QStringLiteral("Standard Error ")), {SE2Num});
  // Needs both the table and I64; it replaces the headers given above with those of the current
  // type.
  showType();

  // Length and count reach the engine through these bindings; the type and the observations are
  // copied by readInput instead.
  bindArgument(XLNum, &vb::FLUSHLT::XL);
  bindArgument(NNum, &vb::FLUSHLT::N);
  bindResult(DHNum, &vb::FLUSHLT::DH);
  bindResult(VAR1Num, &vb::FLUSHLT::VAR);
  bindResult(SENum, &vb::FLUSHLT::SE);
  bindResult(IDFNum, &vb::FLUSHLT::IDF);
  bindResult(DMNum, &vb::FLUSHLT::DM);
  bindResult(VAR2Num, &vb::FLUSHLT::VAR2);
  bindResult(SE2Num, &vb::FLUSHLT::SE2);
  bindResult(TNum, &vb::FLUSHLT::T);
  bindResult(ZNum, &vb::FLUSHLT::Z);
}

void TFormHayne::showType() {
  for (int c = 1; c <= 3; ++c) AdvStringGrid1->setCells(c, 0, header(columnHolds(I64, c)));
  // Type 4 is the one type with three values a row. Under the others column 3 holds Nothing and is
  // hidden.
  if (I64 == 4)
    AdvStringGrid1->unhideColumn(3);
  else
    AdvStringGrid1->hideColumn(3);
  AdvStringGrid1->autoSizeColumns(4);
}

void TFormHayne::showDefaults() {
  // I64 is set first because showType reads it for the headers and the hidden column.
  I64 = 1;
  showType();
}

void TFormHayne::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup1) return;
  // I64 is a copy of the group's code, so it has to be refreshed before the headers are redrawn.
  I64 = group->code();
  showType();
}

// Values are compared as the engine holds them, in single precision.
bool TFormHayne::valueValid(Holds holds, float v) {
  QString message;
  switch (holds) {
    case Holds::Sighting:
      // Written as a negated comparison, so a NaN is refused along with 0 and negative values. A
      // typed 1E-50 is 0 in single precision and is refused too.
      if (!(v > 0)) message = kSighting;
      break;
    case Holds::Perpendicular:
      // A perpendicular distance of 0, an animal on the line itself, is accepted under types 2 and
      // 4 and refused under type 3.
      if (v < 0)
        message = kPerpendicular;
      else if (I64 == 3 && !(v > 0))
        message = kPerpendicularZero;  // the sighting distance P / sin(angle) would be 0
      break;
    case Holds::Angle:
      // Both ends are allowed: 0 and 90 pass, 90.5 does not.
      if (v < 0 || v > 90) message = kAngle;
      break;
    case Holds::Nothing: break;
  }
  if (message.isEmpty()) return true;
  vp::showError(this, message);
  return false;
}

bool TFormHayne::cellValid(vw::DataTable* table, int col, int, const QString& text) {
  if (table != AdvStringGrid1) return true;
  // The same column is judged by a different rule once the type changes, so values typed under an
  // earlier type are checked again in validateInput.
  const Holds holds = columnHolds(I64, col);
  if (holds == Holds::Nothing) return true;
  return valueValid(holds, vb::real32(typedReal(text)));
}

bool TFormHayne::readInput(vb::FLUSHLT& call) {
  call.I64 = I64;
  // Blanks become 0 before the cells are read as numbers. A blank sighting distance within the N
  // rows is then refused by valueValid, while a blank perpendicular distance counts as 0.
  AdvStringGrid1->zeroBlankCells(kMaxObservations);
  // Every row is copied; the arrays the type does not use stay 0.
  for (int c = 1; c <= 3; ++c) {
    // Points at the engine array this column feeds. Column 2, for example, goes to A under types 1
    // and 3 but to P under types 2 and 4.
    vb::FLUSHLT::Observations* to = nullptr;
    switch (columnHolds(I64, c)) {
      case Holds::Sighting: to = &call.S; break;
      case Holds::Perpendicular: to = &call.P; break;
      case Holds::Angle: to = &call.A; break;
      case Holds::Nothing: break;
    }
    if (!to) continue;
    // Grid row 1 is the header's successor and the first observation, so row r lands in element r
    // - 1.
    for (int r = 1; r <= kMaxObservations; ++r) (*to)[r - 1] = vb::real32(AdvStringGrid1->cellReal(c, r));
  }
  return true;
}

vw::Check TFormHayne::validateInput(const vb::FLUSHLT& call) {
  if (!(call.XL > 0)) return refuse(XLNum, kLength);
  // Has to come before the loop, which uses N as the bound for indexing the arrays.
  if (call.N < 2 || call.N > kMaxObservations) return refuse(NNum, kSize);
  for (int i = 0; i < call.N; ++i) {
    // Row by row, the columns from left to right.
    for (int c = 1; c <= 3; ++c) {
      const Holds holds = columnHolds(I64, c);
      // For Nothing this falls through to the angle array, but the next line ignores the value in
      // that case.
      const float v = holds == Holds::Sighting ? call.S[i] : holds == Holds::Perpendicular ? call.P[i] : call.A[i];
      // valueValid has already shown its message, so the run stops here without a second one.
      if (holds != Holds::Nothing && !valueValid(holds, v)) return vw::Check::Stop;
    }
    // From a sighting and a shorter perpendicular distance the engine derives the angle;
    // a longer perpendicular distance has no angle.
    if (I64 == 2 && call.P[i] > call.S[i]) return refuse(nullptr, kPerpendicularAbove);
    // From a perpendicular distance and the angle the engine derives the sighting distance
    // P / sin(angle): an animal off the line cannot be sighted at an angle of 0.
    if (I64 == 3 && call.P[i] > 0 && call.A[i] == 0)
      return refuseAt(AdvStringGrid1, 2, i + 1,
                      QStringLiteral("Row %1: an angle of 0 with a perpendicular distance above 0 is impossible (the "
                                     "sighting distance would be infinite).")
                          .arg(i + 1));
  }
  return vw::Check::Valid;
}

void TFormHayne::inputFileLayout(vp::DataLayout& file) {
  fileCode(file, RadioGroup1,
           QStringLiteral("...1=dist,angle, 2=dist,perp dist, 3=perp dist,angle, 4=dist,perp dist,angle"), kType);
  fileWholeAsReal(file, XLNum, QStringLiteral("...Total length of transect"));
  fileSize(file, NNum, QStringLiteral("...Total number of observations"));
  vp::TableLayout observations = fileTable(AdvStringGrid1, std::vector<vp::TableColumn>{});
  // The columns follow the type read on line 2: distances with 3 decimals, angles with 1.
  observations.columns = [this] {
    // Built when called, from the I64 of that moment. Type 4 gives the row number, two distances
    // with 3 decimals and an angle with 1; type 1 gives the row number, one distance and an angle.
    std::vector<vp::TableColumn> columns{vp::TableColumn::rowNumber(0)};
    for (int c = 1; c <= 3; ++c) {
      const Holds holds = columnHolds(I64, c);
      if (holds != Holds::Nothing) columns.push_back(vp::TableColumn::real(c, holds == Holds::Angle ? 1 : 3));
    }
    return columns;
  };
  // Unlike the columns, these texts are fixed when the layout is built, from the type then chosen.
  observations.rowComments = {firstComment(I64), secondComment(I64)};
  // The two comments above belong to rows 1 and 2, and a valid data set has at least two
  // observations.
  observations.minRowsWritten = 2;
  observations.rowsRead = [this](qint64) { AdvStringGrid1->autoSizeColumns(4); };
  file.table(std::move(observations));
}
