/*
 * Runs a window that estimates density from line transects: lengths and counts per transect, plus
 * sighting distances typed raw or as class counts. The codes NGROUP, MEASUR and LCL hold the
 * chosen options; the apply methods carry them into labels, enabled fields and table rows. For a
 * run, bound fields and readInput fill the LTSHAPE call, and readInput also collects in survey_
 * the sums, flags and unrounded values that validateInput checks, so it has to come first.
 * Bindings made in the constructor then show the engine's results, and showResults adds one from
 * survey_. inputFileLayout describes one file format for loading and saving, in which earlier
 * lines decide how later ones are read.
 */
#include "form_transan.h"

#include <QFormLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "confidence_code.h"
#include "dialogs.h"
#include "number_format.h"
#include "number_read.h"

namespace {

// Table sizes, range checks and the loops that fill the engine's arrays share these limits, so
// they follow the binding. The messages below, and the 900 in validateInput, spell the limits out
// as text and have to be changed by hand with them.
constexpr int kTransects = vb::LTSHAPE::kMaxTransects;
constexpr int kDistances = vb::LTSHAPE::kMaxDistances;
constexpr int kClasses = vb::LTSHAPE::kMaxClasses;
constexpr int kRawClasses = 10;  // raw distances are always grouped into 10 classes
constexpr int kColumnMargin = 16;  // pixels beside a column's widest text

const QString kTransectRange = QStringLiteral("Number of transects must be between 1 and 20.");
const QString kTailRange = QStringLiteral(
    "Minimum tail height of the detection function must be a percentage between 0.1% and 100%.");
const QString kLengthNotPositive = QStringLiteral("The length of transects must be greater than 0.");
const QString kCountNegative = QStringLiteral("The number of observations cannot be negative.");
const QString kDistanceNegative = QStringLiteral("Perpendicular Distances cannot be negative.");
// Stops after an open bracket on purpose: the exit check adds "see above).", while validateInput
// adds the number of classes and ").".
const QString kShoulder = QStringLiteral(
    "The shoulder width is the number of histogram bars before the detection function begins to decrease.  It must "
    "be at least 1 and not greater than the NUMBER OF GROUPING CLASSES (");
const QString kClassRange = QStringLiteral(
    "Number of grouping classes (histogram bars) for the detection function must be between 5 and 20.");
const QString kWidthNotPositive = QStringLiteral("The width of grouping classes must be greater than 0.");
const QString kCellLength = QStringLiteral("The length of transect must be greater than 0.");
const QString kCellCount = QStringLiteral("The number of observations can not be negative.");
const QString kClickTransects = QStringLiteral("You must enter the Number of Transects (1-20) before entering data.");
const QString kClickClasses =
    QStringLiteral("You must enter the Number of Grouping Classes (5-20) before entering data.");
// Checks of our own: inputs the engine would stop on, leaving the results at 0.
const QString kNoObservations = QStringLiteral("There are no observations: the numbers of observations add up to 0.");
const QString kRawShoulder =
    QStringLiteral("Raw distances are grouped into 10 classes, so the shoulder width cannot be greater than 10.");
const QString kBoundNotPositive = QStringLiteral("The theoretical upper limit of sighting distance must be greater than 0.");
// Option codes from a file that have no item.
const QString kDataInputCode = QStringLiteral("The data input code must be 1 (raw data) or 2 (frequency distribution).");
const QString kUnitCode = QStringLiteral("The units of measure code must be 1 (meters), 2 (feet) or 3 (miles).");

// Both lists are indexed by MEASUR - 1, so their order must stay that of the unit codes: 1 meters,
// 2 feet, 3 miles.
const char* const kPlural[3] = {"meters", "feet", "miles"};
const char* const kSingular[3] = {"meter", "foot", "mile"};

// Takes the confidence code, not a percentage; the constructor passes the default code 2 and
// applyConfidence the current one.
QString limitsLabel(std::int32_t lcl) {
  return vw::confidenceLevel(lcl) + QStringLiteral("% Confidence Limits");
}

// A sighting count as the engine takes it: the nearest whole number, a half away from 0.
double nearestCount(float count) { return std::round(static_cast<double>(count)); }

std::int32_t whole32(const vp::NumberField* field) { return vp::narrowToInt32(field->whole()).value; }

// "0" into the blank cells of `column`, rows 1..rows, shown or not.
void zeroBlanks(vw::DataTable* table, int column, int rows) {
  // Cells with other text stay as they are, readable as numbers or not. The exact text "0"
  // matters: distancesEntered takes a cell with different text, even a blank one, for a distance,
  // so the blanks have to be filled before it counts.
  table->beginUpdate();
  for (int r = 1; r <= rows; ++r)
    if (table->cells(column, r).trimmed().isEmpty()) table->setCells(column, r, QStringLiteral("0"));
  table->endUpdate();
}

// The text of a real read from or written to the input file: `decimals` decimals where
// they hold the value whole, otherwise the shortest text that gives it back, so that no
// digit of a small distance (in miles, say) is lost on the way.
QString keptForm(double v, int decimals) { return vp::loadedRealForm(v, decimals); }

}  // namespace

TFormTransan::TFormTransan(QWidget* parent)
    : EngineWindow("TFormTransan", parent) {
  NTRANNum = addInput("NTRANNum", QStringLiteral("Number of transects in total"), vp::NumberField::Whole);
  // The first header is for column 0, which names the row; the two entries in columns describe
  // columns 1 and 2. Counts are a real column too: the engine gets them as typed, and nearestCount
  // rounds them for the totals that the checks compare.
  AdvStringGridTrans = addTable("AdvStringGridTrans",
                                {.headers = {QStringLiteral("Transect"), QStringLiteral("Length (meters)"),
                                             QStringLiteral("No. of Observations")},
                                 .maxRows = kTransects,
                                 .columns = {vw::Column::Real, vw::Column::Real}});

  // The longest labels take two or three lines, so the window fits a screen 800 wide.
  const QString classes =
      QStringLiteral("Number of grouping classes used\n(i.e. no. of historgram bars\nin detection function)");
  NOCNum = addInput("NOCNum", classes, vp::NumberField::Whole);
  // Made by hand because it shares NOCNum's row and label instead of having its own. Its object
  // name and the clearing of old results after a change are therefore set up here.
  RNOCNum = new vp::NumberField(vp::NumberField::Decimal, 0, this);
  RNOCNum->setObjectName(QStringLiteral("RNOCNum"));
  connect(RNOCNum, &vp::TextField::changed, this, [this] { clearResults(); });
  placeBeside(NOCNum, {RNOCNum});  // one of the two shows, at the same place

  GRSIZENum = addInput("GRSIZENum", QStringLiteral("Width of grouping classes\n(width of histogram bars)"),
                       vp::NumberField::Decimal);
  // The label made along with the field is fetched back so that applyDataInput can grey it
  // together with the field. The same is done for the two bounds below.
  GRSIZELabel = qobject_cast<QLabel*>(inputLayout()->labelForField(GRSIZENum));
  GRSIZELabel->setObjectName(QStringLiteral("GRSIZELabel"));
  UnitsLabelGRSIZE = label("UnitsLabelGRSIZE", QStringLiteral("meters"));
  placeBeside(GRSIZENum, {UnitsLabelGRSIZE});

  // There are two bound fields, one for raw distances and one for a frequency distribution.
  // applyDataInput enables the one in use, and readInput copies that one into call.BOUND.
  BOUNDRawNum = addInput("BOUNDRawNum", QStringLiteral("Theoretical upper limit of sighting distance"),
                         vp::NumberField::Decimal);
  LabelBoundRaw = qobject_cast<QLabel*>(inputLayout()->labelForField(BOUNDRawNum));
  LabelBoundRaw->setObjectName(QStringLiteral("LabelBoundRaw"));
  LabelBoundRaw1 = label("LabelBoundRaw1", QStringLiteral("meters"));
  placeBeside(BOUNDRawNum, {LabelBoundRaw1});
  BOUNDFreqNum = addInput("BOUNDFreqNum", QStringLiteral("Maximum number of frequency classes"),
                          vp::NumberField::Decimal);
  LabelBoundFreq = qobject_cast<QLabel*>(inputLayout()->labelForField(BOUNDFreqNum));
  LabelBoundFreq->setObjectName(QStringLiteral("LabelBoundFreq"));

  // addRow appends to the form as it stands, so this heading has to be added after the bounds and
  // before TLNum to stand above the four constraint fields.
  QLabel* constraints = label("LabelConstraints", QStringLiteral("Default Constraints on Detection Function"));
  QFont bold = constraints->font();
  bold.setBold(true);
  constraints->setFont(bold);
  inputLayout()->addRow(constraints);
  TLNum = addInput("TLNum", QStringLiteral("Lower limit of inflection point\nfor detection curve"),
                   vp::NumberField::Decimal);
  placeBeside(TLNum, {label("LabelTLUnit", QStringLiteral("Percentile"))});
  TUNum = addInput("TUNum", QStringLiteral("Upper limit of inflection point\nfor detection curve"),
                   vp::NumberField::Decimal);
  placeBeside(TUNum, {label("LabelTUUnit", QStringLiteral("Percentile"))});
  NFLATNum = addInput("NFLATNum", QStringLiteral("Shoulder width for detection curve"), vp::NumberField::Whole);
  TAILXNum = addInput("TAILXNum", QStringLiteral("Minimum tail height for detection curve"),
                      vp::NumberField::Decimal, 1);
  placeBeside(TAILXNum, {label("LabelTAILXUnit", QStringLiteral("%"))});

  // One table serves both kinds of data: column 1 holds a distance per row for raw data, or the
  // count of class r in row r for a frequency distribution. applyDataInput changes the headers and
  // the number of rows to match.
  AdvStringGridData = addTable("AdvStringGridData",
                               {.headers = {QStringLiteral(" "), QStringLiteral("Perpendicular Distance")},
                                .maxRows = kDistances,
                                .columns = {vw::Column::Real}});

  // The codes in the second list are what NGROUP receives from the group, what the engine is
  // passed and what the input file holds, so they cannot be renumbered in one place alone.
  RadioGroupNGROUP = addOptions("RadioGroupNGROUP", QStringLiteral(" Data Input "),
                                {QStringLiteral("Raw Data"), QStringLiteral("Frequency Distribution")}, {1, 2}, 0);
  RadioGroupMEASUR = addOptions("RadioGroupMEASUR", QStringLiteral("Units of measure for perpendicular distances"),
                                {QStringLiteral("meters"), QStringLiteral("feet"), QStringLiteral("miles")},
                                {1, 2, 3}, 0);
  RadioGroupLCL = addConfidenceOptions("RadioGroupLCL", QStringLiteral(" Confidence Limits "));

  TRANSLNum = resultField("TRANSLNum", 1);
  LargestSightNum = resultField("LargestSightNum", 3);
  NALLNum = resultField("NALLNum", 0);
  MeanObsNum = resultField("MeanObsNum", 7);
  DESTNum = resultField("DESTNum", 7);
  LESTNum = resultField("LESTNum", 7);
  UESTNum = resultField("UESTNum", 7);
  DESTNum2 = resultField("DESTNum2", 5);
  LESTNum2 = resultField("LESTNum2", 5);
  UESTNum2 = resultField("UESTNum2", 5);
  DESTNum3 = resultField("DESTNum3", 2);
  LESTNum3 = resultField("LESTNum3", 2);
  UESTNum3 = resultField("UESTNum3", 2);
  // These texts fit the defaults, meters and confidence code 2. applyUnits and applyConfidence
  // overwrite those that depend on an option.
  UnitsLabel1 = label("UnitsLabel1", QStringLiteral("meters"));
  UnitsLabel2 = label("UnitsLabel2", QStringLiteral("meter of transect length"));
  UnitsLabel3 = label("UnitsLabel3", QStringLiteral("per square meter"));
  UnitsLabel4 = label("UnitsLabel4", QStringLiteral("per hectare"));
  UnitsLabel5 = label("UnitsLabel5", QStringLiteral("per sqare km"));
  CL1Label = label("CL1Label", limitsLabel(2));
  Label12 = label("Label12", limitsLabel(2));
  DESTLabel1 = label("DESTLabel1", QStringLiteral("Density estimate"));
  DESTLabel2 = label("DESTLabel2", limitsLabel(2));
  LargestSightLabel = label("LargestSightLabel", QStringLiteral("Largest sighting distance"));
  addResultRow(label("LabelTRANSL", QStringLiteral("Total transect length")), {TRANSLNum, UnitsLabel1});
  addResultRow(LargestSightLabel, {LargestSightNum});
  addResultRow(label("LabelNALL", QStringLiteral("Total number of observations")), {NALLNum});
  // The unit label stands before the number, so the row reads on as "Mean # of observations per
  // meter of transect length" and then the value.
  addResultRow(label("LabelMeanObs", QStringLiteral("Mean # of observations per")), {UnitsLabel2, MeanObsNum});
  // Each density on one line, its limits on the next.
  addResultRow(label("LabelDEST", QStringLiteral("Density estimate")), {UnitsLabel3, DESTNum});
  addLimitsRow(CL1Label, LESTNum, UESTNum, {.to = "LabelTo1"});
  addResultRow(label("LabelDEST2", QStringLiteral("Density estimate")), {UnitsLabel4, DESTNum2});
  addLimitsRow(Label12, LESTNum2, UESTNum2, {.to = "LabelTo2"});
  addResultRow(DESTLabel1, {UnitsLabel5, DESTNum3});
  // The label between the limits is kept for this row, unlike the two rows above, because
  // applyUnits greys the whole third density, this label included, when the unit is miles.
  DESTLabel3 = addLimitsRow(DESTLabel2, LESTNum3, UESTNum3, {.to = "DESTLabel3"});

  // Checks on leaving a field: a failure shows its box and puts the focus back once.
  addExitCheck(NTRANNum, vw::ValueRule::holds([this] { return NTranNumExit(); }), kTransectRange);
  // The check works on the rounded class number, so 4.6 passes as 5, while 4.5 goes to the even 4
  // and fails. NOCNum, the raw data field, is held to the plain range instead.
  addExitCheck(RNOCNum, vw::ValueRule::holds([this] { return RNOCNumExit(); }), kClassRange);
  addExitCheck(NOCNum, vw::ValueRule::range(5, kClasses), kClassRange);
  addExitCheck(NFLATNum, vw::ValueRule::holds([this] { return NFLATNumExit(); }),
               kShoulder + QStringLiteral("see above)."));
  addExitCheck(TAILXNum, vw::ValueRule::range(0.1, 100), kTailRange);
  // With raw data the width is greyed out and readInput does not read it, so whatever it holds
  // passes.
  addExitCheck(GRSIZENum, vw::ValueRule::holds([this] { return raw() || GRSIZENum->value() > 0; }), kWidthNotPositive);

  // These arguments come straight from their fields whatever the kind of data. readInput already
  // uses call.NTRAN, so the bound values have to be in the call before it runs. Arguments that
  // depend on the options or the tables are set in readInput.
  bindArgument(TLNum, &vb::LTSHAPE::TL);
  bindArgument(TUNum, &vb::LTSHAPE::TU);
  bindArgument(TAILXNum, &vb::LTSHAPE::TAILX);
  bindArgument(NTRANNum, &vb::LTSHAPE::NTRAN);
  bindArgument(NFLATNum, &vb::LTSHAPE::NFLAT);
  bindResult(NALLNum, &vb::LTSHAPE::NALL);
  bindResult(TRANSLNum, &vb::LTSHAPE::TRANSL);
  // Observations per unit of length, worked out here and not by the engine: 50 sightings on 2000
  // meters give 0.025. A total length of 0 gives 0 instead of a division by zero.
  bindResult(MeanObsNum, [](const vb::LTSHAPE& call) {
    return call.TRANSL == 0 ? 0.0 : call.NALL / static_cast<double>(call.TRANSL);
  });
  bindResult(DESTNum, &vb::LTSHAPE::DEST);
  bindResult(LESTNum, &vb::LTSHAPE::LEST);
  bindResult(UESTNum, &vb::LTSHAPE::UEST);
  // The densities in the areas of the unit of measure the run took: hectares and square
  // kilometres for metres, acres (in feet and in miles) for feet, square miles for miles.
  const When meters = when([](const vb::LTSHAPE& call) { return call.MEASUR == 1; });
  // The conditions look at the unit in the call and not at the window's MEASUR, so the choice of
  // result follows the run that produced it.
  const When feet = when([](const vb::LTSHAPE& call) { return call.MEASUR == 2; });
  const When miles = when([](const vb::LTSHAPE& call) { return call.MEASUR == 3; });
  // DESTNum2 and its limits are bound once for each unit. The three conditions exclude one
  // another, so at most one of those bindings applies to a run.
  bindResult(DESTNum2, &vb::LTSHAPE::HECTRE, meters);
  bindResult(LESTNum2, &vb::LTSHAPE::LHECTRE, meters);
  bindResult(UESTNum2, &vb::LTSHAPE::UHECTRE, meters);
  bindResult(DESTNum3, &vb::LTSHAPE::KMETER, meters);
  bindResult(LESTNum3, &vb::LTSHAPE::LKMETER, meters);
  bindResult(UESTNum3, &vb::LTSHAPE::UKMETER, meters);
  bindResult(DESTNum2, &vb::LTSHAPE::ACREFT, feet);
  bindResult(LESTNum2, &vb::LTSHAPE::LACREFT, feet);
  bindResult(UESTNum2, &vb::LTSHAPE::UACREFT, feet);
  bindResult(DESTNum3, &vb::LTSHAPE::ACREMI, feet);
  bindResult(LESTNum3, &vb::LTSHAPE::LACREMI, feet);
  bindResult(UESTNum3, &vb::LTSHAPE::UACREMI, feet);
  // Miles fill one set of fields. DESTNum3 and its limits have no binding for this unit, which is
  // why applyUnits greys their row.
  bindResult(DESTNum2, &vb::LTSHAPE::SQMI, miles);
  bindResult(LESTNum2, &vb::LTSHAPE::LSQMI, miles);
  bindResult(UESTNum2, &vb::LTSHAPE::USQMI, miles);
}

// Taken from the 32-bit value the engine gets, so that the window and the engine always
// count the same classes.
double TFormTransan::classCount() const { return vp::roundHalfEven(static_cast<double>(vb::real32(RNOCNum->value()))); }

// Gives the row of the last cell whose text is not "0", or 0 if there is none. Zeros between
// distances therefore count and zeros at the end do not: 5, 0, 3, 0, 0 gives 3. The text is
// compared, not the value, so a last cell reading "0.0" counts as entered.
int TFormTransan::distancesEntered() const {
  int last = 0;
  for (int r = 1; r <= kDistances; ++r)
    if (AdvStringGridData->cells(1, r) != QStringLiteral("0")) last = r;
  return last;
}

// ---- options ------------------------------------------------------------------------

void TFormTransan::showDefaults() {
  // The three codes are set before the apply methods run, since those read them to set up the
  // window.
  NGROUP = 1;
  MEASUR = 1;
  LCL = 2;
  applyDataInput();
  applyUnits();
  applyConfidence();
}

// Stores the code of the group that changed and refreshes just the parts of the window that depend
// on it.
void TFormTransan::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroupNGROUP) {
    NGROUP = group->code();
    applyDataInput();
  } else if (group == RadioGroupMEASUR) {
    MEASUR = group->code();
    applyUnits();
  } else if (group == RadioGroupLCL) {
    LCL = group->code();
    applyConfidence();
  }
}

void TFormTransan::applyDataInput() {
  const bool r = raw();
  // The two class fields lie in the same place, so they are swapped by visibility. The other
  // fields have places of their own and are only greyed.
  NOCNum->setVisible(r);
  RNOCNum->setVisible(!r);
  // The list type is spelled out because labels and number fields are different pointer types,
  // from which a plain braced list could not be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{GRSIZELabel, GRSIZENum, UnitsLabelGRSIZE, LabelBoundFreq,
                                                    BOUNDFreqNum})
    w->setEnabled(!r);
  for (QWidget* w :
       std::initializer_list<QWidget*>{LargestSightLabel, LargestSightNum, LabelBoundRaw, BOUNDRawNum, LabelBoundRaw1})
    w->setEnabled(r);
  // Row 0 is the header row; the data start at row 1, which is why the loops over the tables count
  // from 1.
  AdvStringGridData->setCells(0, 0, r ? QStringLiteral(" ") : QStringLiteral("Frequency Class"));
  AdvStringGridData->setCells(1, 0, r ? QStringLiteral("Perpendicular Distance") : QStringLiteral("No. Observations"));
  AdvStringGridData->autoSizeColumns(kColumnMargin);  // the headers whole
  // Raw distances need every row; a frequency distribution shows its classes. (Kept at
  // the class number, the rows would leave no way to type more distances than classes.)
  if (r)
    AdvStringGridData->setDataRows(kDistances);
  else
    showClassRows();
}

// Changes captions only: lengths, distances and widths already typed keep their numbers and are
// then taken to be in the new unit.
void TFormTransan::applyUnits() {
  // A code outside 1 to 3 is shown as meters, which keeps the index inside the two name lists.
  const int u = MEASUR >= 1 && MEASUR <= 3 ? MEASUR - 1 : 0;
  const QString plural = QString::fromLatin1(kPlural[u]);
  const QString singular = QString::fromLatin1(kSingular[u]);
  for (QLabel* l : {LabelBoundRaw1, UnitsLabelGRSIZE, UnitsLabel1}) l->setText(plural);
  AdvStringGridTrans->setCells(1, 0, QStringLiteral("Length (") + plural + QLatin1Char(')'));
  AdvStringGridTrans->autoSizeColumns(kColumnMargin);
  UnitsLabel2->setText(singular + QStringLiteral(" of transect length"));
  UnitsLabel3->setText(QStringLiteral("per square ") + singular);
  UnitsLabel4->setText(u == 0 ? QStringLiteral("per hectare") : QStringLiteral("per acre"));
  if (u == 0) UnitsLabel5->setText(QStringLiteral("per sqare km"));
  if (u == 1) UnitsLabel5->setText(QStringLiteral("per sqare mile"));
  // With miles, u = 2, there is no third density to show. UnitsLabel5 then keeps the text it had,
  // since neither line above sets it, and is greyed with the rest.
  for (QWidget* w : std::initializer_list<QWidget*>{DESTLabel1, DESTLabel2, DESTLabel3, UnitsLabel5, DESTNum3,
                                                    LESTNum3, UESTNum3})
    w->setEnabled(u != 2);
}

void TFormTransan::applyConfidence() {
  for (QLabel* l : {CL1Label, Label12, DESTLabel2}) l->setText(limitsLabel(LCL));
}

// ---- leaving a field, clicking and typing into the tables ----------------------------

bool TFormTransan::NTranNumExit() {
  // n may hold no number, so it is tested before it is dereferenced.
  const auto n = NTRANNum->int32();
  const bool valid = n && *n >= 1 && *n <= kTransects;
  // The check also sizes the table: 7 shows seven rows, while an empty or invalid number shows the
  // full table, so that no typed row is hidden because of a mistyped count.
  AdvStringGridTrans->setDataRows(valid ? *n : kTransects);
  return valid;
}

void TFormTransan::showClassRows() {
  // The rounded class number decides the rows: 7.5 shows 8 rows. A number that does not round to 5
  // to 20 shows the full table, as for raw data.
  const double m = classCount();
  AdvStringGridData->setDataRows(m >= 5 && m <= kClasses ? static_cast<int>(m) : kDistances);
}

bool TFormTransan::RNOCNumExit() {
  // The rows are refreshed even when the check then fails, so the table goes back to its full
  // length as soon as the class number is out of range.
  showClassRows();
  const double m = classCount();
  return m >= 5 && m <= kClasses;
}

bool TFormTransan::NFLATNumExit() {
  // With 10 classes a shoulder of 11 fails; with no class number given yet it passes here and is
  // left to validateInput. The limit of 10 for raw data is not applied here either: 12 of 15
  // classes passes now and is refused at the run.
  const auto flat = NFLATNum->int32();
  const double classes = raw() ? static_cast<double>(NOCNum->whole()) : classCount();
  // The upper limit counts once the number of classes is given: before, no shoulder
  // width would pass, and the focus could never reach the number of classes.
  const bool known = classes >= 5 && classes <= kClasses;
  // The number of grouping classes stands above the shoulder width in the window.
  return flat && *flat >= 1 && (!known || *flat <= classes);
}

void TFormTransan::tableClicked(vp::StringGrid* table, int col, int row) {
  // The base class handles the click first. What follows just shows a message when the number that
  // sizes the table is missing or out of range; it does not take the click back.
  ProcedureWindow::tableClicked(table, col, row);
  if (table == AdvStringGridTrans) {
    const auto n = NTRANNum->int32();
    if (!(n && *n >= 1 && *n <= kTransects)) vp::showError(this, kClickTransects);
  } else if (table == AdvStringGridData && !raw()) {
    const double m = classCount();
    if (!(m >= 5 && m <= kClasses)) vp::showError(this, kClickClasses);
  }
}

bool TFormTransan::cellValid(vw::DataTable* table, int col, int, const QString& text) {
  if (table == AdvStringGridTrans) {
    // A length of 0 is refused but a count of 0 is accepted, since a transect may have no
    // sightings. The negated comparison for the length also refuses a value that is not a number.
    const double v = typedReal(text);
    if (col == 1 && !(v > 0)) {
      vp::showError(this, kCellLength);
      return false;
    }
    if (col == 2 && v < 0) {
      vp::showError(this, kCellCount);
      return false;
    }
  } else if (table == AdvStringGridData) {
    // Class counts are whole numbers: the run reads them as such.
    const double v = raw() ? typedReal(text) : static_cast<double>(typedInt(text));
    // Zero is accepted in both kinds of data: a sighting on the line itself, or an empty class.
    if (v < 0) {
      vp::showError(this, raw() ? kDistanceNegative : kCountNegative);
      return false;
    }
  }
  return true;
}

// ---- the run --------------------------------------------------------------------------

bool TFormTransan::readInput(vb::LTSHAPE& call) {
  // Starts from an empty record, so that sums, the largest distance and the negative flag of an
  // earlier run do not carry over into this one.
  survey_ = {};
  call.NGROUP = NGROUP;
  call.MEASUR = MEASUR;
  call.LCL = LCL;

  // Every engine array is filled in full, blank cells counting as 0.
  zeroBlanks(AdvStringGridTrans, 1, kTransects);
  zeroBlanks(AdvStringGridTrans, 2, kTransects);
  // The loop covers the full table because the engine arrays are filled in full, but only the
  // first NTRAN rows add to the total. Counts are rounded one by one before adding, so 3.4 and 2.6
  // give 3 + 3 = 6. Table row r goes to element r - 1.
  for (int r = 1; r <= kTransects; ++r) {
    call.RLONG[r - 1] = vb::real32(AdvStringGridTrans->cellReal(1, r));
    call.RNUMOB[r - 1] = vb::real32(AdvStringGridTrans->cellReal(2, r));
    if (r <= call.NTRAN) survey_.observations += nearestCount(call.RNUMOB[r - 1]);
  }

  zeroBlanks(AdvStringGridData, 1, kDistances);
  if (raw()) {
    call.NOC = whole32(NOCNum);
    // The engine takes the first NALL distances: the largest of those is the one the
    // bound must cover (a value left in a row beyond them plays no part).
    const double used = std::clamp(survey_.observations, 0.0, double(kDistances));
    // The two tests differ in reach: a negative distance in any row marks the survey as negative,
    // while the largest distance is sought among the first `used` rows alone. With 40
    // observations, a value in row 41 cannot raise it.
    for (int r = 1; r <= kDistances; ++r) {
      const double d = AdvStringGridData->cellReal(1, r);
      call.DIST[r - 1] = vb::real32(d);
      if (d < 0) survey_.negative = true;
      if (r <= used && d > survey_.largest) survey_.largest = d;
    }
    call.SEEMAX = vb::real32(survey_.largest);
    survey_.bound = BOUNDRawNum->value();
  } else {
    // The class number and width are kept as typed for the checks and messages, while the engine
    // gets their 32-bit values. The number goes over unrounded; classCount does the rounding for
    // the window.
    survey_.classes = RNOCNum->value();
    survey_.width = GRSIZENum->value();
    call.RNOC = vb::real32(survey_.classes);
    call.GRSIZE = vb::real32(survey_.width);
    const double m = classCount();
    // Clamped before the loop, because this runs ahead of validateInput: a class number of 300
    // must not write past the end of FQ.
    const int rows = static_cast<int>(std::clamp(m, 0.0, double(kClasses)));
    std::int32_t last = 0;
    for (int r = 1; r <= rows; ++r) {
      const std::int32_t count = AdvStringGridData->cellInt(1, r);
      call.FQ[r - 1] = vb::real32(count);
      survey_.classSum += count;
      if (count > 0) last = r;
      if (count < 0) survey_.negative = true;
    }
    // The classes beyond m count as empty. Only a class number the run accepts clears
    // them, so a mistyped one never wipes the counts typed.
    if (m >= 5 && m <= kClasses) {
      AdvStringGridData->beginUpdate();
      for (int r = rows + 1; r <= kClasses; ++r) AdvStringGridData->setCells(1, r, QStringLiteral("0"));
      AdvStringGridData->endUpdate();
    }
    // Looks for a negative value in the rows below the classes and stops at the first. With an
    // accepted class number the rows up to 20 have just been zeroed, so this finds what stands
    // below them; otherwise nothing was cleared and leftovers from row + 1 on are tested.
    for (int r = rows + 1; r <= kDistances && !survey_.negative; ++r)
      if (vp::lenientRealNumber(AdvStringGridData->cells(1, r)) < 0) survey_.negative = true;
    // For a frequency distribution SEEMAX is the number of the last class with a count above 0,
    // not a distance: counts of 12, 7, 0, 3, 0 give 4.
    call.SEEMAX = vb::real32(last);
    survey_.bound = BOUNDFreqNum->value();
  }
  // The engine gets the bound in 32 bits; validateInput compares the double kept in survey_.
  call.BOUND = vb::real32(survey_.bound);
  return true;
}

vw::Check TFormTransan::validateInput(const vb::LTSHAPE& call) {
  // NTRAN has to be checked first, as it sets the end of the loop over RLONG and RNUMOB below. The
  // table is put back to its full length so that the rows stay visible while the number is
  // corrected.
  if (call.NTRAN < 1 || call.NTRAN > kTransects) {
    AdvStringGridTrans->setDataRows(kTransects);
    return refuse(NTRANNum, kTransectRange);
  }
  const double tail = TAILXNum->value();
  if (tail < 0.1 || tail > 100) return refuse(TAILXNum, kTailRange);
  // Tests the 32-bit values the engine will use, so a length too small for 32 bits, which becomes
  // 0, is refused as well. Rows beyond NTRAN are not tested. No field is named because the value
  // stands in a table.
  for (int k = 0; k < call.NTRAN; ++k) {
    if (!(call.RLONG[k] > 0)) return refuse(nullptr, kLengthNotPositive);
    if (call.RNUMOB[k] < 0) return refuse(nullptr, kCountNegative);
  }
  if (survey_.negative) return refuse(nullptr, raw() ? kDistanceNegative : kCountNegative);
  // The engine stops on a survey without sightings, and holds at most 900 distances.
  if (survey_.observations == 0) return refuse(nullptr, kNoObservations);
  // Besides protecting the engine's array, this cap guarantees that the total fits the cast to int
  // below.
  if (raw() && survey_.observations > kDistances)
    return refuse(nullptr, QStringLiteral("Raw data hold at most 900 perpendicular distances; the numbers of "
                                          "observations add up to ") +
                               QString::number(survey_.observations, 'f', 0) + QStringLiteral("."));

  if (raw()) {
    // The engine takes as many distances as the transects' observations add up to: a
    // distance missing would count as 0, one too many would be left out.
    const int entered = distancesEntered();
    // The refusal points at the first row where the two numbers part: with 40 observations, 38
    // distances lead to row 39 and 42 lead to row 41. Both numbers are at most 900 and they
    // differ, so the row is within the table.
    if (entered != survey_.observations) {
      return refuseAt(
          AdvStringGridData, 1, std::min(entered, static_cast<int>(survey_.observations)) + 1,
          QStringLiteral("ERROR!  The sum of No. of Observations for the ") +
                                 QString::number(call.NTRAN) + QStringLiteral(" transects (Total = ") +
                                 QString::number(survey_.observations, 'f', 0) +
                                 QStringLiteral(") does not equal the number of perpendicular distances entered "
                                                "(Total = ") +
                                 QString::number(entered) +
                                 QStringLiteral(", to the last one that is not 0)."));
    }
    if (call.NFLAT < 1 || call.NFLAT > call.NOC)
      return refuse(NFLATNum, kShoulder + QString::number(NOCNum->whole()) + QStringLiteral(")."));
    if (call.NOC < 5 || call.NOC > kClasses) return refuse(NOCNum, kClassRange);
    // Whatever the number of classes says, the engine groups raw distances into 10.
    if (call.NFLAT > kRawClasses) return refuse(NFLATNum, kRawShoulder);
    // The bound has to lie between the largest distance used and twice that, both ends allowed: a
    // largest distance of 40 admits 40 to 80.
    const double d = survey_.largest;
    if (survey_.bound < d)
      return refuse(BOUNDRawNum, QStringLiteral("The upper limit of possible of sighting distance cannot be less "
                                                "than the MAXIMUM OBSERVED PERPENDICULAR DISTANCE (") +
                                     vp::fixedForm(d, 2) + QStringLiteral(" in this data set)."));
    if (survey_.bound > 2 * d)
      return refuse(BOUNDRawNum, QStringLiteral("The upper limit of possible of sighting distance must not be "
                                                "greater than the MAXIMUM OBSERVED PERPENDICULAR DISTANCE x 2 (") +
                                     vp::fixedForm(d, 2) + QStringLiteral(" x 2 = ") + vp::fixedForm(2 * d, 2) +
                                     QStringLiteral(" in this data set)."));
    // All distances 0: no bound passes both checks but 0, and there is no class to form.
    if (!(call.BOUND > 0)) return refuse(BOUNDRawNum, kBoundNotPositive);
    return vw::Check::Valid;
  }

  // n and w are the values as typed, m is the rounded class number. The limits are worked out in
  // double because 0.1 in 32 bits is slightly more than 0.1: ten such classes would come out above
  // a bound of 1 and be refused.
  const double n = survey_.classes, w = survey_.width, m = classCount();
  if (call.NFLAT < 1 || call.NFLAT > m)
    return refuse(NFLATNum, kShoulder + vp::fixedForm(n, 0) + QStringLiteral(")."));
  // The bound is compared as a distance, not as a number of classes: 10 classes of width 5 admit
  // 50 to 100, both ends included.
  if (survey_.bound < n * w)
    return refuse(BOUNDFreqNum, QStringLiteral("The upper limit of distance of sighting must be at least the number "
                                               "of grouping classes times their width (") +
                                    vp::fixedForm(n, 0) + QStringLiteral(" x ") + vp::fixedForm(w, 1) +
                                    QStringLiteral(" = ") + vp::fixedForm(n * w, 1) + QStringLiteral(")."));
  if (survey_.bound > 2 * n * w)
    return refuse(BOUNDFreqNum, QStringLiteral("The upper limit of distance of sighting must not be greater than "
                                               "the NUMBER OF GROUPING CLASSES * WIDTH OF GROUPING CLASSES (") +
                                    vp::fixedForm(n, 0) + QStringLiteral(" x ") + vp::fixedForm(w, 1) +
                                    QStringLiteral(" x 2 = ") + vp::fixedForm(2 * n * w, 1) + QStringLiteral(")."));
  if (m < 5 || m > kClasses) return refuse(RNOCNum, kClassRange);
  // An exact comparison is sound here, as both sides are sums of whole numbers: rounded transect
  // counts and integer class counts.
  if (survey_.observations != static_cast<double>(survey_.classSum))
    return refuse(nullptr, QStringLiteral("ERROR!  The sum of No. of Observations for the ") +
                               QString::number(call.NTRAN) + QStringLiteral(" transects (Total = ") +
                               QString::number(survey_.observations, 'f', 0) +
                               QStringLiteral(") does not equal the number of observations given in the ") +
                               vp::generalForm(n) + QStringLiteral(" frequency classes (Total = ") +
                               QString::number(survey_.classSum) + QStringLiteral(")."));
  // Both forms are tested because a tiny width such as 1e-50 is above 0 as typed but becomes 0 in
  // the engine's 32 bits.
  if (!(w > 0) || !(call.GRSIZE > 0)) return refuse(GRSIZENum, kWidthNotPositive);
  return vw::Check::Valid;
}

void TFormTransan::showResults(const vb::LTSHAPE&) {
  // Taken from survey_, where readInput left it. A frequency distribution has no single distances,
  // so the greyed field gets 0.
  LargestSightNum->setValue(raw() ? survey_.largest : 0.0);
}

// ---- the input file -------------------------------------------------------------------

void TFormTransan::prepareLoad() {
  // A file may hold fewer rows than the tables. Without the zeros, rows of the survey shown before
  // would remain below the loaded ones, and distancesEntered would count them.
  AdvStringGridTrans->fillZeros();
  AdvStringGridData->fillZeros();
}

// Adds one real value to the layout. `loaded` runs once the value is in the field, so it may read
// the field, as the one given for RNOCNum does through classCount. The field and the callback are
// captured by value because the layout can call these functions after this one has returned.
void TFormTransan::fileReal(vp::DataLayout& file, vp::NumberField* field, int decimals, const QString& comment,
                            std::function<void()> loaded) {
  file.real(
          comment, decimals, [field] { return field->value(); },
          [field, loaded](double v) {
            // The field's own decimals where they show the value whole.
            field->setValue(v);
            // Reading the value back shows whether the field's own decimals changed it. A field
            // with one decimal given 0.25 would not return 0.25, so the exact text is put in
            // instead.
            if (field->value() != v) field->setText(vp::exactForm(v));
            if (loaded) loaded();
          })
      .writtenAs([field, decimals] { return keptForm(field->value(), decimals); });
}

void TFormTransan::inputFileLayout(vp::DataLayout& file) {
  // The calls below follow the order of the lines in the file, so moving one changes the format.
  // The data input code comes first because it decides which of the later entries belong to the
  // file at all.
  fileCode(file, RadioGroupNGROUP, QStringLiteral("...data input 1=raw data, 2=frequency distribution"),
           kDataInputCode);
  fileCode(file, RadioGroupMEASUR, QStringLiteral("...Units of measure: 1=meters, 2=feet, 3=miles"), kUnitCode);
  fileCode(file, RadioGroupLCL, QStringLiteral("...% Confidence intervals: 1=90, 2=95, 3=99"), vw::kConfidenceCodeLevels);
  // The number is stored before it is judged, so the field shows what the file said. A number
  // outside 1 to 20 brings back the full table and ends the load, since it is also the count of
  // the transect lines that follow.
  file.integer(
      QStringLiteral("...Number of transects"), [this] { return static_cast<qint64>(NTRANNum->whole()); },
      [this](qint64 n) {
        NTRANNum->setValue(static_cast<std::int64_t>(n));
        const bool valid = n >= 1 && n <= kTransects;
        AdvStringGridTrans->setDataRows(valid ? static_cast<int>(n) : kTransects);
        if (!valid) refuseLoad(kTransectRange);
      })
      .required();
  fileNamed(file, NTRANNum);

  // Cells read from the file keep every digit it holds (see keptForm).
  const auto keptCell = [](vw::DataTable* table, int decimals) {
    // The layout passes row before column, whereas setCells takes column before row. Text that
    // cannot be read as a number goes into the cell unchanged.
    return [table, decimals](int row, int column, const QString& text) {
      const auto v = vp::parseRealNumber(text);
      table->setCells(column, row, v ? keptForm(*v, decimals) : text);
    };
  };

  vp::TableLayout transects = fileTable(AdvStringGridTrans, {vp::TableColumn::real(1), vp::TableColumn::real(2, 0)});
  // As many rows as the number of transects written before them says.
  transects.rows = [this] { return std::clamp<qint64>(NTRANNum->whole(), 0, kTransects); };
  transects.trailingTab = true;
  transects.commentSeparator = QString();
  transects.rowComments = {
      QStringLiteral("...Length of each transect, number of individuals sighted on this transect")};
  // Lengths go through keptCell so that small values keep their digits; the counts in column 2 are
  // stored as the file has them.
  transects.setCellText = [table = AdvStringGridTrans, kept = keptCell(AdvStringGridTrans, 2)](
                              int row, int column, const QString& text) {
    if (column == 1)
      kept(row, column, text);
    else
      table->setCells(column, row, text);
  };
  file.table(std::move(transects));

  fileReal(file, TLNum, 1, QStringLiteral("...Lower limit % of inflection point for detection curve"));
  fileReal(file, TUNum, 1, QStringLiteral("...Upper limit % of inflection point for detection curve"));
  fileValue(file, NFLATNum, QStringLiteral("...Shoulder width for detection curve"));
  fileReal(file, TAILXNum, 1, QStringLiteral("...Minimum tail height for detection curve"));

  // These are functions and not plain flags because the layout is set up before the file is read:
  // the first line may still change the kind of data, and the answer has to be the one valid when
  // an entry's turn comes.
  const auto rawData = [this] { return raw(); };
  const auto frequencies = [this] { return !raw(); };

  file.integer(
          QStringLiteral("...Number of frequency classes"), [this] { return static_cast<qint64>(NOCNum->whole()); },
          [this](qint64 n) {
            NOCNum->setValue(static_cast<std::int64_t>(n));
            // The class number does not limit the rows for raw data, so the full table is shown
            // before the distances arrive. Its range is not tested during the load; validateInput
            // does that at the run.
            AdvStringGridData->setDataRows(kDistances);
          })
      .onlyIf(rawData);
  fileNamed(file, NOCNum);
  fileReal(file, BOUNDRawNum, 1, QStringLiteral("...Theoretical upper limit of sighting distance "));
  // Applies to the entry added last, the bound, so it has to follow that call directly. The same
  // holds for the onlyIf calls after the other fileReal entries.
  file.onlyIf(rawData);
  vp::TableLayout distances = fileTable(AdvStringGridData, {vp::TableColumn::real(1)});
  distances.maxRows = kDistances;
  distances.untilEnd = true;  // one distance a line to the end of the file
  // With nothing but zeros distancesEntered gives 0; one line is still written then, so the file
  // keeps its distance section.
  distances.minRowsWritten = 1;
  // Written up to the last row that is not "0".
  distances.rows = [this] { return qint64{distancesEntered()}; };
  distances.rowComments = {QStringLiteral("...perpendicular distances, 1 per line ")};
  distances.setCellText = keptCell(AdvStringGridData, 2);
  file.table(std::move(distances)).onlyIf(rawData);

  fileReal(file, RNOCNum, 0, QStringLiteral("...Number of grouping classes"), [this] {
    // The distance table shows the m class rows; a class number out of range ends the
    // load, as a size out of range does.
    showClassRows();
    const double m = classCount();
    if (!(m >= 5 && m <= kClasses)) refuseLoad(kClassRange);
  });
  file.onlyIf(frequencies).required();  // the count of the class lines that follow
  fileReal(file, BOUNDFreqNum, 1, QStringLiteral("...Maximum number of frequency classes "));
  file.onlyIf(frequencies);
  fileReal(file, GRSIZENum, 1, QStringLiteral("...Width of grouping classes (in meter, feet, etc.)"));
  file.onlyIf(frequencies);
  vp::TableLayout counts = fileTable(AdvStringGridData, {vp::TableColumn::real(1)});
  counts.maxRows = kClasses;
  // The clamp keeps the number of count lines from 1 to 20 even when a file is written while the
  // class number is empty or out of range.
  counts.rows = [this] {
    // The class number read just before: its rows shown, the class lines read.
    return static_cast<qint64>(std::clamp(classCount(), 1.0, double(kClasses)));
  };
  counts.rowComments = {QStringLiteral("...Number of observations in each frequency class, 1 per line ")};
  file.table(std::move(counts)).onlyIf(frequencies);
}
