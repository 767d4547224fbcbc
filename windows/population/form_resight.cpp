#include "form_resight.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>

#include "confidence_code.h"
#include "dialogs.h"

namespace {

const QString kTRange = QStringLiteral("The number of individuals marked must be between 3 and 1000.");
const QString kTFirst =
    QStringLiteral("You must enter the Total Number of Individuals Marked (1-1000) before entering data.");

QString limitsLabel(std::int32_t lcl) {
  return vw::confidenceLevel(lcl) + QStringLiteral("% Confidence Limits for population estimate");
}

}  // namespace

TFormResight::TFormResight(QWidget* parent)
    : EngineWindow("TFormResight", parent) {
  IdentEdit = FMTEdit;
  IdentEdit->setObjectName(QStringLiteral("IdentEdit"));

  TNum = addSizeField("TNum", QStringLiteral("Total number of individuals marked"), 3,
                      vb::TELEMARK::kMaxAnimals, kTRange, kTFirst);
  MNum = addInput("MNum", QStringLiteral("Total number of sightings of MARKED individuals"), vp::NumberField::Whole);
  UNum = addInput("UNum", QStringLiteral("Total number of sightings of UNMARKED individuals"), vp::NumberField::Whole);
  // No check of a typed value: the run reads the sightings and names a cell that is not
  // a number.
  AdvStringGrid1 = addTable("AdvStringGrid1",
                            {.headers = {QStringLiteral("Individual"), QStringLiteral("Number of Times Sighted")},
                             .maxRows = vb::TELEMARK::kMaxAnimals,
                             .size = TNum,
                             .columns = {vw::Column::Real},
                             .typedCheck = false});
  AdvStringGrid1->autoSizeColumns(12);

  CLRadioGroup = addConfidenceOptions("CLRadioGroup");

  XNHATNum = resultField("XNHATNum", 2);
  VARNNum = resultField("VARNNum", 3);
  XLLNum = resultField("XLLNum", 2);
  XULNum = resultField("XULNum", 2);
  XFNum = resultField("XFNum", 2);
  XFVARNum = resultField("XFVARNum", 3);
  LabelCL = label("LabelCL", limitsLabel(2));
  addResultRow(label("LabelPop", QStringLiteral("Population Estimate")),
               {label("LabelEqPop", QStringLiteral("(Eq 3.15, Bowden estimator)"), true), XNHATNum});
  addResultRow(label("LabelVar", QStringLiteral("Variance of Population Estimate ")),
               {label("LabelEqVar", QStringLiteral("(Eq 3.16)"), true), VARNNum});
  addLimitsRow(LabelCL, XLLNum, XULNum);
  addResultRow(label("LabelMean", QStringLiteral("Mean number of sightings of MARKED individuals")), {XFNum});
  addResultRow(label("LabelMeanVar", QStringLiteral("Variance of mean number of sightings")), {XFVARNum});

  bindArgument(TNum, &vb::TELEMARK::T);
  bindArgument(UNum, &vb::TELEMARK::U);
  bindArgument(MNum, &vb::TELEMARK::M);
  bindResult(XNHATNum, &vb::TELEMARK::XNHAT);
  // The confidence level changes the limits only.
  bindResult(XLLNum, &vb::TELEMARK::XLL, clearedBy(CLRadioGroup));
  bindResult(XULNum, &vb::TELEMARK::XUL, clearedBy(CLRadioGroup));
  bindResult(XFNum, &vb::TELEMARK::XF);
  bindResult(XFVARNum, &vb::TELEMARK::XFVAR);
  bindResult(VARNNum, &vb::TELEMARK::VARN);
}

void TFormResight::showDefaults() {
  LCL = 2;
  LabelCL->setText(limitsLabel(LCL));
}

void TFormResight::optionChosen(vp::OptionGroup* group) {
  LCL = group->code();
  LabelCL->setText(limitsLabel(LCL));
}

// A click into the table leaves the results; it asks for the number marked while that
// lies outside 1 to 1000 (sizes of 1 and 2 are refused on leaving the field and by the
// run instead).
void TFormResight::tableClicked(vp::StringGrid*, int, int) {
  const std::int64_t t = TNum->whole();
  if (t < 1 || t > vb::TELEMARK::kMaxAnimals) vp::showError(this, kTFirst);
}

int TFormResight::sightingRows() const {
  return static_cast<int>(std::clamp<std::int64_t>(TNum->whole(), 0, vb::TELEMARK::kMaxAnimals));
}

bool TFormResight::readInput(vb::TELEMARK& call) {
  call.LCL = LCL;
  for (int r = 1; r <= sightingRows(); ++r) call.F[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
  return true;
}

vw::Check TFormResight::validateInput(const vb::TELEMARK& call) {
  if (call.T < 3 || call.T > vb::TELEMARK::kMaxAnimals) return refuse(TNum, kTRange);
  if (call.M < 1) return refuse(MNum, QStringLiteral("There must be at least 1 sighting of a marked individual."));
  if (call.U < 1) return refuse(UNum, QStringLiteral("Data entry must be a positive value."));
  // A negative count of sightings would make the mean and variance of the sightings, and
  // so the estimate, meaningless.
  for (int r = 1; r <= sightingRows(); ++r)
    if (call.F[r - 1] < 0) {
      const vw::Check stop = refuseNegative(AdvStringGrid1, QStringLiteral("The number of times an individual was sighted"));
      AdvStringGrid1->setCurrentCell(1, r);
      return stop;
    }
  // With no marked individual sighted the mean number of sightings is 0, and the estimate
  // divides by it.
  float sighted = 0;
  for (int r = 1; r <= sightingRows(); ++r) sighted += call.F[r - 1];
  if (!(sighted > 0)) {
    return refuseAt(AdvStringGrid1, 1, 1,
                    QStringLiteral("The numbers of times sighted are all 0: at least one marked individual must "
                                   "have been sighted."));
  }
  return vw::Check::Valid;
}

void TFormResight::showResults(const vb::TELEMARK& call) {
  // An estimate below the number marked (a total of sightings of marked individuals above
  // the table's) makes the variance of Eq. 3.16 negative.
  if (!(call.VARN >= 0) || !std::isfinite(call.VARN) || !std::isfinite(call.XLL) || !std::isfinite(call.XUL))
    notEstimable({VARNNum, XLLNum, XULNum},
                 QStringLiteral("The population estimate is below the number of individuals marked: its variance "
                                "and confidence limits cannot be estimated. Check the total number of sightings of "
                                "MARKED individuals against the table."));
}

// The counts are written as whole numbers and read as reals; T, rounded, gives the rows.
// The sightings are written as whole numbers: a cell that is not one is named in the
// conversion error box and nothing is saved.
void TFormResight::inputFileLayout(vp::DataLayout& file) {
  file.real(
          QStringLiteral("...Total number of individuals marked"), 0, [this] { return static_cast<double>(TNum->whole()); },
          [this](double t) { loadSize(TNum, loadedWhole(TNum, t)); })
      .writtenAs([this] { return QString::number(static_cast<qlonglong>(TNum->whole())); })
      .required();
  fileWholeAsReal(file, MNum, QStringLiteral("...Total number of marked individuals resighted"));
  fileWholeAsReal(file, UNum, QStringLiteral("...Total number of unmarked individuals resighted"));
  fileCode(file, CLRadioGroup, QStringLiteral("...% Confidence Limits  1=90, 2=95, 3=99"), vw::kConfidenceCode);
  vp::TableLayout sightings =
      fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1)});
  sightings.rows = [this] { return qint64{sightingRows()}; };
  sightings.cellText = [this](int row, int column) {
    const QString text = AdvStringGrid1->cells(column, row);
    if (column != 1 || text.trimmed().isEmpty()) return text;  // an empty cell is written as 0
    return QString::number(AdvStringGrid1->cellInt(column, row));
  };
  sightings.rowComments = {QStringLiteral("...array of capture no. and frequency of capture")};
  file.table(std::move(sightings));
}
