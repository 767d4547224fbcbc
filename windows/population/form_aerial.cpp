#include "form_aerial.h"

#include <QFormLayout>
#include <QLabel>

#include <algorithm>

#include "confidence_code.h"
#include "dialogs.h"
#include "number_read.h"

namespace {

constexpr int kMaxUnits = vb::FLYCOUNT::kMaxUnits;

const QString kCounts = QStringLiteral("No. of Animals Counted");
const QString kAreas = QStringLiteral("Area of Transect");
const QString kTimes = QStringLiteral("No. Times Transect Selected");

const QString kMethodCode = QStringLiteral("The method code in the file must be 1, 2 or 3.");
const QString kSamplingCode = QStringLiteral("The sampling code in the file must be 1 or 2.");

QString limitsLabel(std::int32_t lcl) {
  return vw::ProcedureWindow::confidenceLimitsLabel(lcl, QStringLiteral(" for Total Population"));
}

}  // namespace

TFormAerial::TFormAerial(QWidget* parent)
    : EngineWindow("TFormAerial", parent) {
  AreaNum = addInput("AreaNum", QStringLiteral("Area of whole census zone"), vp::NumberField::Decimal, 3);
  JLIMITNum = addSizeField("JLIMITNum", QStringLiteral("Total Sample Size"), 2, kMaxUnits,
                           QStringLiteral("Sample size must be between 2 and 500."),
                           QStringLiteral("You must enter the Total Sample Size (2-500) in the box above before "
                                          "entering data."));
  TNNum = addInput("TNNum", QStringLiteral("Total number of possible transects"), vp::NumberField::Whole);
  AR2Num = addInput("AR2Num", QStringLiteral("Area of each transect (all =)"), vp::NumberField::Decimal, 3);
  inputLayout()->labelForField(TNNum)->setObjectName(QStringLiteral("LabelTN"));
  inputLayout()->labelForField(AR2Num)->setObjectName(QStringLiteral("LabelAR2"));

  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral("Jolly Method"),
                           {QStringLiteral("#1:  Equal size sample units"),
                            QStringLiteral("#2:  Unequal size sample units"),
                            QStringLiteral("#3:  Probability proportional to size")},
                           {1, 2, 3}, 0);
  RadioGroup3 = addOptions("RadioGroup3", QStringLiteral("Sampling"),
                           {QStringLiteral("With Replacement"), QStringLiteral("Without Replacement")}, {1, 2}, 1);
  RadioGroup2 = addConfidenceOptions("RadioGroup2");

  const QString transect = QStringLiteral("Transect");
  // Every typed count, time and area is 0 or more.
  const std::vector<vw::ColumnRule> notNegative = {
      {.test = vw::ValueRule::nonNegative(), .message = QStringLiteral("Numbers must be positive.")}};
  AdvStringGrid2 = addTable("AdvStringGrid2", {.headers = {transect, kCounts},
                                               .maxRows = kMaxUnits,
                                               .size = JLIMITNum,
                                               .columns = {vw::Column::Real},
                                               .rules = notNegative});
  AdvStringGrid3 = addTable("AdvStringGrid3", {.headers = {transect, kCounts, kTimes},
                                               .maxRows = kMaxUnits,
                                               .size = JLIMITNum,
                                               .columns = {vw::Column::Real, vw::Column::Real},
                                               .rules = notNegative});
  AdvStringGrid4 = addTable("AdvStringGrid4", {.headers = {transect, kCounts, kAreas, kTimes},
                                               .maxRows = kMaxUnits,
                                               .size = JLIMITNum,
                                               .columns = {vw::Column::Real, vw::Column::Real, vw::Column::Real},
                                               .rules = notNegative});

  for (vw::DataTable* t : {AdvStringGrid2, AdvStringGrid4}) t->autoSizeColumns();  // their headings whole

  RNum = resultField("RNum", 4);
  YNum = resultField("YNum", 0);
  VARYNum = resultField("VARYNum", 4);
  SEYNum = resultField("SEYNum", 4);
  XCLNum = resultField("XCLNum", 0);
  UCLNum = resultField("UCLNum", 0);
  CLNum = resultField("CLNum", 0);
  CLPNum = resultField("CLPNum", 2);
  Z88Num = resultField("Z88Num", 2);
  CLLabel = label("CLLabel", limitsLabel(2));
  addResultRow(label("LabelDensity", QStringLiteral("Density")), {RNum});
  addResultRow(label("LabelTotal", QStringLiteral("Population Total for Whole Census Area")), {YNum});
  addResultRow(label("LabelVariance", QStringLiteral("Variance of Totals")), {VARYNum});
  addResultRow(label("LabelSE", QStringLiteral("S.E. of Total Population")), {SEYNum});
  addLimitsRow(CLLabel, XCLNum, UCLNum);
  addResultRow(label("LabelCL", QStringLiteral("or   +/-")), {CLNum});
  addResultRow(label("LabelCLP", QStringLiteral("or as Percentage   =   +/-")),
               {CLPNum, label("LabelPercent", QStringLiteral("%"))});
  addResultRow(label("LabelZ88", QStringLiteral("% of Total Area Sampled")), {Z88Num});
  showDefaults();

  bindArgument(AreaNum, &vb::FLYCOUNT::AREA);
  bindArgument(TNNum, &vb::FLYCOUNT::TN);
  bindArgument(AR2Num, &vb::FLYCOUNT::AR2);
  bindArgument(JLIMITNum, &vb::FLYCOUNT::JLIMIT);
  bindResult(RNum, &vb::FLYCOUNT::R);
  bindResult(YNum, &vb::FLYCOUNT::Y);
  bindResult(VARYNum, &vb::FLYCOUNT::VARY);
  bindResult(SEYNum, &vb::FLYCOUNT::SEY);
  // The confidence level changes the limits only.
  // The engine holds its lower limit at 0, in the report too: the window shows the formula's
  // limit, the total less the half-width, raised to 0 with the note that says so.
  bindResult(XCLNum, [](const vb::FLYCOUNT& call) { return call.Y - call.CL; }, clearedBy(RadioGroup2));
  lowerLimitAtLeast(XCLNum, 0.0, QStringLiteral("as a population cannot be negative"), {}, vw::InReport::RaisedToo);
  bindResult(UCLNum, &vb::FLYCOUNT::UCL, clearedBy(RadioGroup2));
  bindResult(CLNum, &vb::FLYCOUNT::CL);
  bindResult(CLPNum, &vb::FLYCOUNT::CLP);
  bindResult(Z88Num, &vb::FLYCOUNT::Z88);
  // Values at the ends of the range a 32-bit real holds can take a result beyond any
  // number: it shows blank, with the reason.
  explainUndefined();
}

void TFormAerial::showDefaults() {
  N = RadioGroup1->code();
  N2 = RadioGroup3->code();
  LCL = RadioGroup2->code();
  CLLabel->setText(limitsLabel(LCL));
  showMethod();
}

TFormAerial::TableUse TFormAerial::tableInUse() const {
  const bool with = N2 == 1;
  if (N == 1) return with ? TableUse{AdvStringGrid3, 1, 0, 2} : TableUse{AdvStringGrid2, 1, 0, 0};
  if (N == 2 && !with) return {AdvStringGrid3, 1, 2, 0};
  return {AdvStringGrid4, 1, 2, 3};  // method 2 with replacement, method 3 either way
}

void TFormAerial::showMethod() {
  RadioGroup3->setVisible(N != 3);
  inputLayout()->setRowVisible(TNNum, N != 3);
  inputLayout()->setRowVisible(AR2Num, N == 1);
  AdvStringGrid3->setCells(2, 0, N == 1 ? kTimes : kAreas);
  AdvStringGrid3->autoSizeColumns();  // its headings whole
  const vw::DataTable* shown = tableInUse().table;
  for (vw::DataTable* t : {AdvStringGrid2, AdvStringGrid3, AdvStringGrid4}) inputLayout()->setRowVisible(t, t == shown);
}

void TFormAerial::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup2) {
    LCL = group->code();
    CLLabel->setText(limitsLabel(LCL));
    return;
  }
  if (group == RadioGroup1) N = group->code();
  if (group == RadioGroup3) N2 = group->code();
  showMethod();
}

bool TFormAerial::readInput(vb::FLYCOUNT& call) {
  call.N = N;
  call.LCL = LCL;
  call.N2 = N2;
  // Every row goes to the engine, also those beyond the sample size; blank cells are
  // not filled, so they stop the run with the conversion error.
  const TableUse use = tableInUse();
  for (int r = 1; r <= kMaxUnits; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    call.DY[i] = use.table->cellReal(use.counts, r);
    if (use.areas) call.DZ[i] = use.table->cellReal(use.areas, r);
    call.DN[i] = use.times ? use.table->cellReal(use.times, r) : 1.0;
  }
  return true;
}

vw::Check TFormAerial::validateInput(const vb::FLYCOUNT& call) {
  // Every check runs and shows its box; the run goes on only when none failed. The focus
  // goes to the last field named once all boxes were shown: moving it between the boxes
  // would make the sample size field, left by the move, repeat its own range message.
  bool valid = true;
  QWidget* focus = nullptr;
  const auto fail = [&](QWidget* field, const QString& message) {
    refuse(nullptr, message);
    valid = false;
    if (field) focus = field;
  };
  if (call.JLIMIT < 2 || call.JLIMIT > kMaxUnits)
    fail(JLIMITNum, QStringLiteral("Total sample size must be between 2 and 500."));
  if (!(call.AREA > 0)) fail(AreaNum, QStringLiteral("Area of census zone must be greater than 0."));
  if (call.N != 3 && !(call.TN > 0)) fail(TNNum, QStringLiteral("Number of transects must be greater than 0."));
  if (call.N == 1 && !(call.AR2 > 0)) fail(AR2Num, QStringLiteral("Area of each transect must be greater than 0."));
  // Without replacement the sample is drawn from the possible transects: the finite
  // population correction (1 - n/N) of the variance turns negative beyond them.
  if (call.N != 3 && call.N2 == 2 && call.TN > 0 && call.JLIMIT >= 2 && call.JLIMIT <= kMaxUnits &&
      call.TN < call.JLIMIT)
    fail(TNNum, QStringLiteral("When sampling without replacement the total number of possible transects must be "
                               "at least the total sample size (") +
                    QString::number(call.JLIMIT) + QStringLiteral(")."));

  // The columns in use add up to 0 over the sampled rows (values left in the rows hidden
  // beyond the sample size do not count), summed in single precision.
  const TableUse use = tableInUse();
  const int rows = std::clamp<std::int32_t>(call.JLIMIT, 0, kMaxUnits);
  const auto total = [rows](const vb::FLYCOUNT::Units& a) {
    float s = 0;
    for (int i = 0; i < rows; ++i) s = vb::real32(static_cast<double>(s) + a[static_cast<std::size_t>(i)]);
    return s;
  };
  const bool empty =
      total(call.DY) == 0 || (use.areas && total(call.DZ) == 0) || (use.times && total(call.DN) == 0);
  if (empty) fail(nullptr, QStringLiteral("You must enter data in the table."));

  // Typed values are refused below 0, but pasted and loaded ones are not: a negative
  // count, area or number of selections gives a meaningless estimate.
  bool negative = false;
  for (int i = 0; i < rows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    negative = negative || call.DY[k] < 0 || (use.areas && call.DZ[k] < 0) || (use.times && call.DN[k] < 0);
  }
  if (negative) {
    refuseNegative(nullptr, QStringLiteral("The numbers in the table"));
    valid = false;
    focus = use.table;
  }
  // Drawn in proportion to size, each transect listed (an area above 0) was selected at
  // least once: one selected 0 times would count in the densities but not in their number.
  if (use.times && use.areas && !empty && !negative) {
    for (int i = 0; i < rows; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (call.DZ[k] > 0 && !(call.DN[k] > 0)) {
        fail(nullptr, QStringLiteral("Transect %1 has an area but was selected 0 times: each transect listed must "
                                     "have been selected at least once.")
                          .arg(i + 1));
        focus = use.table;
        break;
      }
    }
  }
  if (focus) focus->setFocus();
  return valid ? vw::Check::Valid : vw::Check::Stop;
}

// The values, then one line per transect with the columns of the table in use; the
// method and sampling codes read before it choose the table, as they do on screen.
void TFormAerial::inputFileLayout(vp::DataLayout& file) {
  const auto notMethod3 = [this] { return N != 3; };
  fileValue(file, AreaNum, QStringLiteral("...Area of whole census zone"));
  fileSize(file, JLIMITNum,
           QStringLiteral("...Sample size (total no. transects including those counted as replacements"));
  fileCode(file, RadioGroup1, QStringLiteral("...Jolly Method"), kMethodCode);
  fileValue(file, AR2Num, QStringLiteral("...Area of each transect (all=)")).onlyIf([this] { return N == 1; });
  fileWholeAsReal(file, TNNum, QStringLiteral("...Total number of possible transects")).onlyIf(notMethod3);
  fileCode(file, RadioGroup3, QStringLiteral("...Sampling method: 1=with replacement, 2=without"), kSamplingCode)
      .onlyIf(notMethod3);
  fileCode(file, RadioGroup2, QStringLiteral("...Confidence limits: 1=90, 2=95, 3=99 %"), vw::kConfidenceCode);

  vp::TableLayout units;
  units.columns = [this] {
    return vp::TableColumn::run(vp::TableColumn::Kind::Real, 1, tableInUse().table->colCount() - 1);
  };
  units.rows = [this] { return std::clamp<qint64>(JLIMITNum->whole(), 0, kMaxUnits); };
  units.maxRows = kMaxUnits;
  units.cellText = [this](int row, int col) { return tableInUse().table->cells(col, row); };
  units.setCellText = [this](int row, int col, const QString& text) { tableInUse().table->setCells(col, row, text); };
  file.table(std::move(units));
}
