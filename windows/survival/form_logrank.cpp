/*
 * Sets up the window of a two-group survival comparison and connects it to the SURVTEST call. The
 * constructor ties both tables to one number of periods; readInput copies them into the call's
 * arrays, row r at index r - 1, and validateInput refuses a bad size, counts that break the rules
 * or a period with nobody at risk. After a run, showResults turns KP, KGR1 and KGR into the
 * decision texts, or explains why there is no chi-square. resultsCleared hides those texts again,
 * and inputFileLayout describes the same inputs for the data file.
 */
#include "form_logrank.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "dialogs.h"

namespace {

// The limits stand in these texts as plain numbers, while addSizeField gets 2 and kMaxPeriods, so
// both places have to change together.
const QString kRange = QStringLiteral("Number of time periods must be between 2 and 1000.");
const QString kClick = QStringLiteral("You must enter the Number of Time Periods (2-1000) before entering data.");
const QString kNegativeTyped = QStringLiteral("Values cannot be negative.");
const QString kMoreDeathsTyped = QStringLiteral("The number of DEATHS cannot be greater than the number at RISK");

QString moreDeaths(int group, int row) {
  return QStringLiteral("The number of DEATHS cannot be greater than the number at RISK. Check data input in GROUP ") +
         QString::number(group) + QStringLiteral(", row ") + QString::number(row) + QStringLiteral(".");
}
QString negative(int group, int row) {
  return QStringLiteral("Values cannot be negative.  Check data input for Group ") + QString::number(group) +
         QStringLiteral(", row ") + QString::number(row) + QStringLiteral(".");
}
QString noneAtRisk(int row) {
  return QStringLiteral(
             "You cannot have 0 Number at Risk for BOTH groups during the same time period.  Check data input for "
             "Time Period ") +
         QString::number(row) + QStringLiteral(".");
}

}  // namespace

TFormLogRank::TFormLogRank(QWidget* parent)
    : EngineWindow("TFormLogRank", parent) {
  NDAYSNum = addSizeField("NDAYSNum", QStringLiteral("Number of Time Periods"), 2, kMaxPeriods, kRange, kClick);
  // Both tables take NDAYSNum as their size, so their rows stand for the same periods. Column 0
  // carries the period, column 1 the number at risk and column 2 the deaths; the cell reads
  // further down rely on these positions.
  const auto groupTable = [this](const char* name) {
    auto* t = addTable(name, {.headers = {QStringLiteral("Time Period"), QStringLiteral("Number at Risk"),
                                          QStringLiteral("Number of Deaths")},
                              .maxRows = kMaxPeriods,
                              .size = NDAYSNum,
                              .columns = {vw::Column::Integer, vw::Column::Integer}});
    t->autoSizeColumns(8);
    // addTable has already placed the table in a form row of its own. takeRow frees it for the
    // grid below without deleting the widget, and hands over the two layout items, which then have
    // to be deleted here.
    const QFormLayout::TakeRowResult row = inputLayout()->takeRow(t);
    delete row.labelItem;
    delete row.fieldItem;
    return t;
  };
  AdvStringGrid1 = groupTable("AdvStringGrid1");
  AdvStringGrid2 = groupTable("AdvStringGrid2");
  // The two groups side by side, each under its title.
  auto* grid = new QGridLayout;
  grid->addWidget(label("LabelGroup1", QStringLiteral("Group 1")), 0, 0, Qt::AlignHCenter);
  grid->addWidget(label("LabelGroup2", QStringLiteral("Group 2")), 0, 1, Qt::AlignHCenter);
  grid->addWidget(AdvStringGrid1, 1, 0);
  grid->addWidget(AdvStringGrid2, 1, 1);
  grid->setRowStretch(1, 1);
  inputLayout()->addRow(grid);

  CHINum = resultField("CHINum", 2);
  addResultRow(label("LabelCHI", QStringLiteral("Chi-squared value with 1 degree of freedom")),
               {label("LabelEq1447", QStringLiteral("(Eq. 14.47)"), true), CHINum});
  KP0_StaticText = label("KP0_StaticText",
                         QStringLiteral("ACCEPT null hypothesis of equal survival in the two groups at 5% level."));
  KP1_StaticText = label("KP1_StaticText",
                         QStringLiteral("REJECT null hypothesis of equal survival in the two groups at 5% level."));
  KGR_StaticText = label("KGR_StaticText", QStringLiteral("GROUP # has a higher survival rate than GROUP #"));
  addResultRow(KP0_StaticText, {});
  addResultRow(KP1_StaticText, {});
  addResultRow(KGR_StaticText, {});
  // Hides the three decision texts before the first run. It has to follow their creation, as it
  // goes through all three pointers.
  resultsCleared();

  // Shown blank when the groups cannot be compared (showResults).
  bindResult(CHINum, &vb::SURVTEST::CHI);
}

// The decision texts show only the decision of the latest run.
void TFormLogRank::resultsCleared() {
  for (QLabel* l : {KP0_StaticText, KP1_StaticText, KGR_StaticText}) l->setVisible(false);
}

// A click clears the results; only the group 1 table asks for the number of periods.
void TFormLogRank::tableClicked(vp::StringGrid* table, int, int) {
  clearResults();
  if (table == AdvStringGrid1) askForSizes(table);
}

// Whole numbers of 0 or more, and no more deaths than animals at risk in the row.
bool TFormLogRank::cellValid(vw::DataTable* table, int col, int row, const QString& text) {
  return typedCountValid(table, col, row, text, 2, kNegativeTyped, kMoreDeathsTyped);
}

// Rows 1..NDAYS are read before NDAYS is checked, but never a row beyond the tables' 1000:
// a number of periods out of range is then refused by the checks.
bool TFormLogRank::readInput(vb::SURVTEST& call) {
  // Limited while still 64 bits wide, so a huge entry cannot wrap in the cast: 5000000000 gives
  // 1000 rows and -3 gives none.
  const int rows = static_cast<int>(std::clamp<std::int64_t>(NDAYSNum->whole(), 0, kMaxPeriods));
  call.NDAYS = rows;
  for (int r = 1; r <= rows; ++r) {
    call.R1[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
    call.D1[r - 1] = vb::real32(AdvStringGrid1->cellReal(2, r));
    call.R2[r - 1] = vb::real32(AdvStringGrid2->cellReal(1, r));
    call.D2[r - 1] = vb::real32(AdvStringGrid2->cellReal(2, r));
  }
  return true;
}

vw::Check TFormLogRank::validateInput(const vb::SURVTEST& call) {
  // Judged from the field and not from call.NDAYS, which readInput has already limited: an entry
  // of 1500 arrives there as 1000 and would pass.
  const auto n = sizeInRange(NDAYSNum);
  if (!n) return refuse(NDAYSNum, kRange);
  try {
    int group = 1;
    for (vw::DataTable* t : {AdvStringGrid1, AdvStringGrid2}) {
      // Runs over both groups before any sign is tested. At risk -1 with 0 deaths is therefore
      // reported as too many deaths, while 5 at risk with -2 deaths passes here and is refused as
      // negative below.
      for (int r = 1; r <= *n; ++r)
        if (t->cellInt(1, r) < t->cellInt(2, r)) return refuse(nullptr, moreDeaths(group, r));
      ++group;
    }
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);
    return vw::Check::Stop;
  }
  for (int r = 1; r <= *n; ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    if (call.R1[i] < 0 || call.D1[i] < 0) return refuse(nullptr, negative(1, r));
    if (call.R2[i] < 0 || call.D2[i] < 0) return refuse(nullptr, negative(2, r));
    // One group may have nobody left: 0 and 7 at risk pass, 0 and 0 do not.
    if (call.R1[i] == 0 && call.R2[i] == 0) return refuse(nullptr, noneAtRisk(r));
  }
  return vw::Check::Valid;
}

// An undefined chi-square (no deaths at all) decides nothing: it shows blank with the
// reason, and no decision text shows.
void TFormLogRank::showResults(const vb::SURVTEST& call) {
  if (!std::isfinite(call.CHI)) {
    double deaths = 0.0;
    const int n = std::clamp(call.NDAYS, 0, kMaxPeriods);
    // The checks let no negative count through, so the sum is exactly 0 only when nobody died, and
    // that selects the reason.
    for (int i = 0; i < n; ++i) deaths += static_cast<double>(call.D1[static_cast<std::size_t>(i)]) + call.D2[static_cast<std::size_t>(i)];
    notEstimable({CHINum}, deaths == 0.0
                               ? QStringLiteral("No animal died in either group, so the survival of the groups "
                                                "cannot be compared.")
                               : QStringLiteral("Deaths occurred only in periods in which one group had no "
                                                "animal at risk, so the groups cannot be compared."));
    return;
  }
  KP0_StaticText->setVisible(call.KP == 0);
  KP1_StaticText->setVisible(call.KP == 1);
  // KGR names the group with the lower survival and KGR1 the other: KGR1 = 2 and KGR = 1 give
  // "GROUP 2 has a higher survival rate than GROUP 1." With KGR = 0 the text is left as it was and
  // hidden.
  if (call.KGR != 0)
    KGR_StaticText->setText(QStringLiteral("GROUP ") + QString::number(call.KGR1) +
                            QStringLiteral(" has a higher survival rate than GROUP ") + QString::number(call.KGR) +
                            QStringLiteral("."));
  KGR_StaticText->setVisible(call.KGR != 0);
}

// NDAYS, then the periods of group 1 and those of group 2: period number (not read
// back), at risk, deaths, shown as whole numbers.
void TFormLogRank::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NDAYSNum, QStringLiteral("...Number of time periods"));
  int group = 1;
  for (vw::DataTable* t : {AdvStringGrid1, AdvStringGrid2}) {
    vp::TableLayout periods = fileTable(t, {vp::TableColumn::rowNumber(-1), vp::TableColumn::real(1, 0),
                                            vp::TableColumn::real(2, 0)});
    // group++ advances once per table, so the texts read Group 1 and then Group 2, in step with
    // the loop.
    periods.rowComments = {QStringLiteral("...Time Period, Number at Risk, Number of Deaths - Group ") +
                           QString::number(group++)};
    file.table(std::move(periods));
  }
}
