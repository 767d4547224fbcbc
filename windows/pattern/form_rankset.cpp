#include "form_rankset.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "confidence_code.h"
#include "dialogs.h"
#include "folders.h"
#include "number_read.h"
#include "transform_codes.h"
#include "transform_domain.h"

namespace {

const QString kRanksRange = QStringLiteral("The number of measurements to rank must be between 2 and 15.");
const QString kCyclesRange =
    QStringLiteral("The number of cycles of repeated measurements must be between 2 and 600.");
const QString kCyclesCheck = QStringLiteral("The number of repeated sampling cycles must be between 2 and 600.");
const QString kClick = QStringLiteral(
    "You must enter the number of measurements to rank (2-15) and the number of repeated sampling cycles (2-600) "
    "before entering measurement data.");

const QColor kSilver(192, 192, 192);

// The rank measured in table row r (1..) of sets of m: its column.
int measuredRank(int row, int m) { return (row - 1) % m + 1; }

}  // namespace

TFormRankSet::TFormRankSet(QWidget* parent)
    : EngineWindow("TFormRankSet", parent) {
  GeneralHelp = HelpButton;
  GeneralHelp->setObjectName(QStringLiteral("GeneralHelp"));
  // The sizes lay the table out themselves (sizeApplied).
  MNum = addSizeField("MNum", QStringLiteral("Number of measurements to rank (m)"), 2, kMaxRanks, kRanksRange,
                      QString());
  NRNum = addSizeField("NRNum", QStringLiteral("Number of repeated sampling cycles "), 2, kMaxCycles, kCyclesRange,
                       QString());

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  for (const char* name : vd::kTransformNames) ComboBox1->addItem(QString::fromLatin1(name));
  ComboBox1->setMaxVisibleItems(ComboBox1->count());
  ComboBox1->setPlaceholderText(QString::fromLatin1(vd::kTransformNames[0]));  // no item chosen yet
  ComboBox1->setCurrentIndex(-1);
  auto* caption = label("StaticText1", QStringLiteral("Transformation Code for Measurements"));
  caption->setBuddy(ComboBox1);
  inputLayout()->addRow(caption, ComboBox1);
  // The user's choice only: a code read from a file selects its item without this.
  connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
    ITRANS = index;
    clearResults();
  });

  // The confidence level under the transformation: the input column then has the
  // window's width for the note on the grey cells.
  RadioGroup2 = addConfidenceOptions("RadioGroup2");
  optionLayout()->removeWidget(RadioGroup2);
  auto* confidenceRow = new QHBoxLayout;
  confidenceRow->addWidget(RadioGroup2);
  confidenceRow->addStretch(1);
  inputLayout()->addRow(confidenceRow);

  inputLayout()->addRow(label("GreyLabel", QStringLiteral("There is no need to measure the variable of interest in the "
                                                          "grey boxes (any data entered in grey boxes will be "
                                                          "ignored).")));
  auto* table = AdvStringGrid1 = new vp::StringGrid(this);
  table->setColCount(kMaxRanks + 1);
  table->setRowCount(kRows + 1);
  table->setCells(0, 0, QStringLiteral("Cycle"));
  for (int j = 1; j <= kMaxRanks; ++j) table->setCells(j, 0, QStringLiteral("Rank ") + QString::number(j));
  // No sizes yet: the cycles in blocks of 15 rows, every cell grey and empty.
  for (int k = 1; k <= kMaxCycles; ++k) table->setCells(0, (k - 1) * kMaxRanks + 1, QString::number(k));
  table->setColorHandler([this](int col, int row) {
    vp::CellColors colors;
    if (col >= 1 && row >= 1) colors.background = isMeasurementCell(col, row) ? QColor(Qt::white) : kSilver;
    return colors;
  });
  // Tab and Enter go from one measurement cell to the next.
  table->setNextCellHandler([this](int, int row) -> std::optional<QPoint> {
    if (laidRanks_ == 0 || row < 1 || row >= laidRanks_ * laidCycles_) return std::nullopt;
    return QPoint(measuredRank(row + 1, laidRanks_), row + 1);
  });
  table->autoSizeColumns(8);
  addInputTable("AdvStringGrid1", table);

  NNum = resultField("NNum", 0);
  YBARNum = resultField("YBARNum", 5);
  SYBARNum = resultField("SYBARNum", 5);
  YBARL1Num = resultField("YBARL1Num", 5);
  YBARL2Num = resultField("YBARL2Num", 5);
  RPNum = resultField("RPNum", 2);
  CLLabel = label("CLLabel", confidenceLimitsLabel(2));
  addResultRow(label("LabelN", QStringLiteral("Total number of samples measured")), {NNum});
  addResultRow(label("LabelYBAR", QStringLiteral("Mean")), {YBARNum});
  addResultRow(label("LabelSYBAR", QStringLiteral("Standard Error")), {SYBARNum});
  addResultRow(CLLabel, {YBARL1Num, label("LabelTo", QStringLiteral(" to ")), YBARL2Num});
  addResultRow(label("LabelRP",
                     QStringLiteral("Relative Precision of Ranked Set Sampling to Simple Random Sampling is")),
               {RPNum});

  bindArgument(RadioGroup2, &vb::ORDERSAM::LCL);
  bindArgument(MNum, &vb::ORDERSAM::M);
  bindArgument(NRNum, &vb::ORDERSAM::NR);
  bindResult(YBARNum, &vb::ORDERSAM::YBAR);
  bindResult(SYBARNum, &vb::ORDERSAM::SYBAR);
  // A new confidence level makes only the limits stale.
  bindResult(YBARL1Num, &vb::ORDERSAM::YBARL1, clearedBy(RadioGroup2));
  bindResult(YBARL2Num, &vb::ORDERSAM::YBARL2, clearedBy(RadioGroup2));
  bindResult(RPNum, &vb::ORDERSAM::RP);
  // The sample size: m ranked sets of m, repeated r times (in 64 bits).
  bindResult(NNum, [](const vb::ORDERSAM& call) { return static_cast<std::int64_t>(call.M) * call.NR; });
}

bool TFormRankSet::isMeasurementCell(int col, int row) const {
  return laidRanks_ > 0 && row >= 1 && row <= laidRanks_ * laidCycles_ && col == measuredRank(row, laidRanks_);
}

std::optional<std::pair<int, int>> TFormRankSet::sizes() const {
  const auto m = sizeInRange(MNum), nr = sizeInRange(NRNum);
  if (!m || !nr) return std::nullopt;
  return std::pair<int, int>{*m, *nr};
}

void TFormRankSet::layOut(int m, int nr) {
  auto* t = AdvStringGrid1;
  t->beginUpdate();
  // The measurements of the layout that stands, kept by cycle and rank; a load starts
  // with none.
  if (layOutAgain_) std::fill(kept_.begin(), kept_.end(), QString());
  else
    for (int k = 1; k <= laidCycles_; ++k)
      for (int j = 1; j <= laidRanks_; ++j)
        kept_[static_cast<std::size_t>((k - 1) * kMaxRanks + j - 1)] = t->cells(j, (k - 1) * laidRanks_ + j);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 0; c <= kMaxRanks; ++c)
      if (!t->cells(c, r).isEmpty()) t->setCells(c, r, QString());
  t->setColCount(m + 1);
  t->setRowCount(m * nr + 1);
  for (int k = 1; k <= nr; ++k) t->setCells(0, (k - 1) * m + 1, QString::number(k));
  for (int r = 1; r <= m * nr; ++r)
    for (int c = 1; c <= m; ++c)
      if (c != measuredRank(r, m)) t->setCells(c, r, QStringLiteral("X"));
  for (int k = 1; k <= nr; ++k)
    for (int j = 1; j <= m; ++j) t->setCells(j, (k - 1) * m + j, kept_[static_cast<std::size_t>((k - 1) * kMaxRanks + j - 1)]);
  laidRanks_ = m;
  laidCycles_ = nr;
  layOutAgain_ = false;
  t->endUpdate();
  t->viewport()->update();
}

// A valid size lays the table out for both sizes, once both lie in their ranges: anew
// when either changed (each measurement kept moves to the cell of its cycle and rank),
// or for every file. While
// either lies outside its range the table shows all its rows and keeps its cells.
void TFormRankSet::sizeApplied(vp::NumberField*, std::optional<std::int32_t>) {
  const auto both = sizes();
  if (!both) {
    AdvStringGrid1->setRowCount(kRows + 1);
    return;
  }
  if (layOutAgain_ || both->first != laidRanks_ || both->second != laidCycles_) layOut(both->first, both->second);
  AdvStringGrid1->setRowCount(both->first * both->second + 1);
}

void TFormRankSet::prepareLoad() { layOutAgain_ = true; }

void TFormRankSet::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup2) CLLabel->setText(confidenceLimitsLabel(group->code()));
}

// A click clears the results; off a measurement cell, while either size is still below
// 2, it asks for the sizes first (the click itself is not prevented).
void TFormRankSet::tableClicked(vp::StringGrid*, int col, int row) {
  clearResults();
  if (!isMeasurementCell(col, row) && (MNum->whole() < 2 || NRNum->whole() < 2)) vp::showError(this, kClick);
}

// The measurements are read before the checks, and only while both sizes lie in their
// ranges (the engine's array holds 15 ranks and 600 cycles); the checks then name a size
// outside its range.
bool TFormRankSet::readInput(vb::ORDERSAM& call) {
  call.ITRANS = ITRANS;
  if (const auto both = sizes()) {
    const auto [m, nr] = *both;
    for (int k = 1; k <= nr; ++k)
      for (int j = 1; j <= m; ++j) call.y(k, j) = vb::real32(AdvStringGrid1->cellReal(j, (k - 1) * m + j));
  }
  return true;
}

// Both checks run, each with its message; either refuses the run. The focus goes to the
// last field named (passing it through MNum on the way would leave MNum again and repeat
// its range message).
vw::Check TFormRankSet::validateInput(const vb::ORDERSAM& call) {
  const bool ranks = !sizeInRange(MNum), cycles = !sizeInRange(NRNum);
  if (ranks) notValid(cycles ? nullptr : MNum, kRanksRange);
  if (cycles) notValid(NRNum, kCyclesCheck);
  if (ranks || cycles) return vw::Check::NotValid;
  return checkTransformable(call);
}

vw::Check TFormRankSet::checkTransformable(const vb::ORDERSAM& call) {
  for (int k = 1; k <= call.NR; ++k)
    for (int j = 1; j <= call.M; ++j) {
      const char* needs = vw::transformNeeds(call.ITRANS, call.y(k, j));
      if (!needs) continue;
      const int row = (k - 1) * call.M + j;
      return refuseAt(AdvStringGrid1, j, row,
                        QStringLiteral("The measurement of cycle %1, rank %2 (row %3) is %4: the transformation \"%5\" "
                                       "takes measurements %6.")
                            .arg(k)
                            .arg(j)
                            .arg(row)
                            .arg(AdvStringGrid1->cells(j, row).trimmed(), QString::fromLatin1(vd::kTransformNames[call.ITRANS]),
                                 QString::fromLatin1(needs)));
    }
  return vw::Check::Valid;
}

void TFormRankSet::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, MNum, QStringLiteral("...Number of size classes used in ranking"));
  file.code(
      QStringLiteral("...Transformation Code for Measurements"),
      [this] { return qint64{std::max(ComboBox1->currentIndex(), 0)}; },
      [this](qint64 code) {
        if (code < 0 || code >= ComboBox1->count()) refuseLoad(vp::incorrectFormatMessage(vs::GetDataFolder()));
        ITRANS = static_cast<std::int32_t>(code);
        ComboBox1->setCurrentIndex(ITRANS);
      });
  fileCode(file, RadioGroup2, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
  fileSize(file, NRNum, QStringLiteral("...Number of cycles sampling was repeated"));
  // One measurement a line, table row by table row: the measurement cell of each row,
  // read with 4 decimals at 11 significant digits. None while a size is out of range.
  vp::TableLayout measurements;
  vp::TableColumn value = vp::TableColumn::real(1, 4);
  value.significant = 11;
  measurements.setColumns({value});
  measurements.rows = [this] {
    const auto both = sizes();
    return both ? qint64{both->first} * both->second : qint64{0};
  };
  measurements.maxRows = kRows;
  measurements.rowComments = {QStringLiteral("...array of measurements")};
  measurements.cellText = [this](int row, int) {
    return AdvStringGrid1->cells(measuredRank(row, static_cast<int>(MNum->whole())), row);
  };
  measurements.setCellText = [this](int row, int, const QString& text) {
    AdvStringGrid1->setCells(measuredRank(row, static_cast<int>(MNum->whole())), row, text);
  };
  file.table(std::move(measurements));
}
