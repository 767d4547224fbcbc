/*
 * Builds a window that compares the survival of two groups from a small count table and four time
 * tables, and shows two death rates and a chi-squared statistic. The list times_ ties each time
 * table to the group and count row that govern it, and sizing, clicks, reading, checking and file
 * layout all loop over it. Counts come first: once they are accepted, sizeTimeTables gives each
 * time table that many rows. On a run, readInput copies the cells into the call without judging
 * the counts, and validateInput then goes back to the count cells for the exact test. Counts must
 * be whole and add up per group, and each group needs a total time above 0.
 */
#include "form_likerat.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "dialogs.h"
#include "grid_model.h"
#include "number_format.h"
#include "number_read.h"

namespace {

constexpr int kMaxTimes = TFormLikeRat::kMaxTimes;

const QString kMoreThan500 = QStringLiteral("The number of observations cannot be more than 500.");
const QString kNegative = QStringLiteral("You cannot enter negative values!");
const QString kAddUp = QStringLiteral(
    "Censored and Uncensored observations must add up to the total number of observations for each group.");

// A time table: observation numbers 1..500 and one column of times.
vw::TableDesign timeTable(const QString& heading) {
  // Two headings but one column type, because column 0 holds the observation numbers and takes no
  // data. No size field is tied to the table: its row count comes from sizeTimeTables.
  return {.headers = {QStringLiteral("Observation Number"), heading},
          .maxRows = kMaxTimes,
          .columns = {vw::Column::Real}};
}

// A real number held within the 32-bit range after rounding a half to the even neighbour
// (NaN reads as 0).
std::int32_t roundedCount(double v) {
  // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The NaN test has to stand
  // before the cast, since clamp lets NaN through and converting it to an integer is undefined.
  // The clamp does the same service for huge values.
  const double r = vp::roundHalfEven(v);
  if (std::isnan(r)) return 0;
  return static_cast<std::int32_t>(std::clamp<double>(r, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The order matters: the count table and times_ must exist before sizeTimeTables runs, and the
// time tables must have been added to the input form before place can take them out of it.
TFormLikeRat::TFormLikeRat(QWidget* parent)
    : EngineWindow("TFormLikeRat", parent) {
  inputLayout()->addRow(label("LabelFirst", QStringLiteral("Enter these data first.")));
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QString(), QStringLiteral("Group 1"), QStringLiteral("Group 2")},
                                               .maxRows = 3,
                                               .columns = {vw::Column::Real, vw::Column::Real}});
  // These row headings are also used by inputFileLayout to name the counts in the file, so a
  // change of wording here changes those names too.
  AdvStringGrid1->setCells(0, kTotal, QStringLiteral("Total Sample Size"));
  AdvStringGrid1->setCells(0, kCensored, QStringLiteral("Number of Censored Observations"));
  AdvStringGrid1->setCells(0, kUncensored, QStringLiteral("Number of Uncensored Observations"));
  AdvStringGrid1->autoSizeColumns();
  // Its three rows stay in view whatever the window's size.
  AdvStringGrid1->setMinimumHeight(AdvStringGrid1->sizeHint().height());

  const QString failure = QStringLiteral("Time to Failure or End of Study");
  const QString death = QStringLiteral("Time to Death");
  AdvStringGridG1C = addTable("AdvStringGridG1C", timeTable(failure));
  AdvStringGridG2C = addTable("AdvStringGridG2C", timeTable(failure));
  AdvStringGridG1UC = addTable("AdvStringGridG1UC", timeTable(death));
  AdvStringGridG2UC = addTable("AdvStringGridG2UC", timeTable(death));
  const QString before = QStringLiteral("  in the box above before entering data here.");
  // The order of the entries is the order in which inputFileLayout writes the tables, so moving
  // one changes the file format. It also decides which table validateInput complains about first.
  times_ = {Times{AdvStringGridG1C, 1, kCensored,
                  QStringLiteral("You must enter the Number of Censored Observations for Group 1") + before,
                  QStringLiteral("...Time to failure or end of study for CENSORED observations in Group 1"),
                  QStringLiteral("You cannot enter negative values!  Check data input for censored observations in "
                                 "group 1.")},
            Times{AdvStringGridG1UC, 1, kUncensored,
                  QStringLiteral("You must enter the Number of Uncensored Observations for Group 1") + before,
                  QStringLiteral("...Time to death for UNCENSORED observations in Group 1"),
                  QStringLiteral("You cannot enter negative values!  Check data input for UNcensored observations in "
                                 "group 1.")},
            Times{AdvStringGridG2C, 2, kCensored,
                  QStringLiteral("You must enter the Number of Censored Observations for Group 2") + before,
                  QStringLiteral("...Time to failure or end of study for CENSORED observations in Group 2"),
                  QStringLiteral("You cannot enter negative values!  Check data input for censored observations in "
                                 "group 2.")},
            Times{AdvStringGridG2UC, 2, kUncensored,
                  QStringLiteral("You must enter the Number of Uncensored Observations for Group 2") + before,
                  QStringLiteral("...Time to death for UNCENSORED observations in Group 2"),
                  QStringLiteral("You cannot enter negative values!  Check data input for UNcensored observations in "
                                 "group 2.")}};

  // The four time tables side by side under their headings: censored above, deaths below.
  auto* grid = new QGridLayout;
  // addTable has put each table in a form row of its own. takeRow removes that row without
  // deleting the table, and the two layout items then belong to the caller, hence the deletes.
  const auto place = [&](vw::DataTable* table, int row, int col) {
    const QFormLayout::TakeRowResult taken = inputLayout()->takeRow(table);
    delete taken.labelItem;
    delete taken.fieldItem;  // the layout item only; the table goes into the grid
    grid->addWidget(table, row, col);
    table->autoSizeColumns();
  };
  grid->addWidget(label("LabelCensored", QStringLiteral("Censored Observations")), 0, 0, 1, 2, Qt::AlignHCenter);
  grid->addWidget(label("LabelG1C", QStringLiteral("Group 1")), 1, 0, Qt::AlignHCenter);
  grid->addWidget(label("LabelG2C", QStringLiteral("Group 2")), 1, 1, Qt::AlignHCenter);
  place(AdvStringGridG1C, 2, 0);
  place(AdvStringGridG2C, 2, 1);
  grid->addWidget(label("LabelUncensored", QStringLiteral("Uncensored Observations")), 3, 0, 1, 2, Qt::AlignHCenter);
  grid->addWidget(label("LabelG1UC", QStringLiteral("Group 1")), 4, 0, Qt::AlignHCenter);
  grid->addWidget(label("LabelG2UC", QStringLiteral("Group 2")), 4, 1, Qt::AlignHCenter);
  place(AdvStringGridG1UC, 5, 0);
  place(AdvStringGridG2UC, 5, 1);
  // Rows 2 and 5 hold the tables, so spare height goes to them and not to the headings.
  grid->setRowStretch(2, 1);
  grid->setRowStretch(5, 1);
  inputLayout()->addRow(grid);
  sizeTimeTables();

  LAM1Num = resultField("LAM1Num", 5);
  addResultRow(label("LabelLAM1", QStringLiteral("Death rate per unit time in Group 1")), {LAM1Num});
  LAM2Num = resultField("LAM2Num", 5);
  addResultRow(label("LabelLAM2", QStringLiteral("Death rate per unit time in Group 2")), {LAM2Num});
  CHINum = resultField("CHINum", 3);
  addResultRow(label("LabelCHI", QStringLiteral("Chi-squared test statistic with 1 degree of freedom")),
               {CHINum, label("LabelEq", QStringLiteral("(Eq. 14.53)"), true)});

  bindResult(LAM1Num, &vb::SURVCOMP::LAM1A);
  bindResult(LAM2Num, &vb::SURVCOMP::LAM2A);
  bindResult(CHINum, &vb::SURVCOMP::CHI);
}

// Cells can hold anything while the user is still editing, so the number is forced into range, not
// refused: 700 shows 500 rows, -3 shows none and 2.5 shows 2.
int TFormLikeRat::shownCount(const Times& t) const {
  return std::clamp(roundedCount(vp::NumberField::readDecimal(AdvStringGrid1->cells(t.group, t.row))), 0, kMaxTimes);
}

// Changes the tables' shown rows and visibility from the count cells as they stand, so it must be
// called again after any accepted change of a count.
void TFormLikeRat::sizeTimeTables() {
  for (const Times& t : times_) {
    const int n = shownCount(t);
    t.table->setDataRows(n);
    t.table->setVisible(n > 0);
  }
}

// Any row other than the total and the censored one is named as uncensored, so pass just the three
// CountRow values.
QString TFormLikeRat::countName(int group, int row) {
  const QString what = row == kTotal       ? QStringLiteral("Total Sample Size")
                       : row == kCensored ? QStringLiteral("Number of Censored Observations")
                                          : QStringLiteral("Number of Uncensored Observations");
  return what + QStringLiteral(" of Group ") + QString::number(group);
}

QString TFormLikeRat::notWholeMessage(int group, int row, const QString& text) {
  return QStringLiteral("The %1 must be a whole number ('%2' is not).").arg(countName(group, row), text.trimmed());
}

// Every count of the table is a whole number; the censored and uncensored counts are
// 0 to 500 besides.
bool TFormLikeRat::cellValid(vw::DataTable* table, int col, int row, const QString& text) {
  if (table != AdvStringGrid1) return true;
  const double v = typedReal(text);
  // Compares the value, not its spelling, so 3.0 is accepted and 3.5 is refused.
  if (v != std::trunc(v)) {
    vp::showError(this, notWholeMessage(col, row, text));
    return false;
  }
  // The total is exempt from the limit of 500 because it is the sum of two counts, each up to 500,
  // and may reach 1000. A negative total is left to validateInput.
  if (row == kTotal) return true;
  bool valid = true;
  if (v > kMaxTimes) {
    vp::showError(this, kMoreThan500);
    valid = false;
  }
  if (v < 0) {
    vp::showError(this, kNegative);
    valid = false;
  }
  return valid;
}

// Unlike shownCount this never rounds or clamps: 2.5 gives no value, and 700 or -3 come back as
// they are for the caller to judge. With tell set, the user has already seen a box when nullopt is
// returned, so callers should not show another.
std::optional<std::int64_t> TFormLikeRat::count(int group, int row, bool tell) {
  const QString text = AdvStringGrid1->cells(group, row);
  const std::optional<double> v = vp::parseRealNumber(text);
  // The bound of 1e15 keeps the cast to 64 bits defined and the sum of two counts free of
  // overflow. Below it a double also holds each whole number exactly.
  if (v && *v == std::trunc(*v) && std::fabs(*v) < 1e15) return static_cast<std::int64_t>(*v);
  if (tell) {
    if (v) {
      vp::showError(this, notWholeMessage(group, row, text));
    } else {
      // The value is not wanted here. The call is made for the exception it throws, which
      // conversionFailed turns into the box.
      try {
        AdvStringGrid1->cellReal(group, row);
      } catch (const vp::CellConversionError& e) {
        conversionFailed(e);  // the box every cell that is no number shows
      }
    }
    AdvStringGrid1->setCurrentCell(group, row);
    AdvStringGrid1->setFocus();
  }
  return std::nullopt;
}

// A pasted count that is no whole number, or counts that do not add up, keep the focus in
// the table with one box naming what is wrong.
bool TFormLikeRat::tableExitValid(vp::StringGrid* table) {
  if (table != AdvStringGrid1) return true;
  for (int g = 1; g <= 2; ++g) {
    // Indexed by CountRow, so element 0 stays unused.
    std::int64_t c[4] = {};
    for (int r = kTotal; r <= kUncensored; ++r) {
      const auto n = count(g, r, true);
      if (!n) return false;
      c[r] = *n;
    }
    // Tests the sum alone, in exact integers. Counts of 12 and -2 with a total of 10 would pass
    // here; the range is checked by cellValid for typed cells and again by validateInput.
    if (c[kTotal] != c[kCensored] + c[kUncensored]) {
      vp::showError(this, kAddUp);
      return false;
    }
  }
  // Reached once both groups pass, so the time tables do not follow counts that are still
  // inconsistent.
  sizeTimeTables();
  return true;
}

// A click in any table drops the old results. The count table matches no entry of times_, so
// clicking it brings no message about a missing count.
void TFormLikeRat::tableClicked(vp::StringGrid* table, int, int) {
  clearResults();
  for (const Times& t : times_)
    if (t.table == table &&
        vp::NumberField::readDecimal(AdvStringGrid1->cells(t.group, t.row)) < 1)
      vp::showError(this, t.clickMessage);
}

bool TFormLikeRat::readInput(vb::SURVCOMP& call) {
  for (int g = 1; g <= 2; ++g) {
    // Groups are numbered from 1 in the table columns and from 0 in the call's arrays.
    const std::size_t i = static_cast<std::size_t>(g - 1);
    // Read leniently here: the checks name a count cell that holds no whole number.
    call.XNN[i] = vb::real32(vp::NumberField::readDecimal(AdvStringGrid1->cells(g, kTotal)));
    // Rounding can hide a bad entry: 2.5 is stored as 2. That is why validateInput reads the cells
    // again through count and does not rely on these fields for the whole-number test.
    call.NC[i] = roundedCount(vp::NumberField::readDecimal(AdvStringGrid1->cells(g, kCensored)));
    call.NUC[i] = roundedCount(vp::NumberField::readDecimal(AdvStringGrid1->cells(g, kUncensored)));
  }
  for (const Times& t : times_) {
    // Must come before the reading loop, because cellReal treats a blank cell as a conversion
    // error. All 500 rows are filled and read, whatever the count.
    t.table->zeroBlankCells(kMaxTimes);
    // Picks the destination by group and kind: C1 and C2 take the censored times, D1 and D2 the
    // times to death. It has to be a reference so that the loop writes into the call itself.
    std::array<float, kMaxTimes>& into = t.group == 1 ? (t.row == kCensored ? call.C1 : call.D1)
                                                      : (t.row == kCensored ? call.C2 : call.D2);
    for (int r = 1; r <= kMaxTimes; ++r) into[static_cast<std::size_t>(r - 1)] = vb::real32(t.table->cellReal(1, r));
  }
  return true;
}

// The checks run from the counts to the times, and the later ones lean on the earlier: the times
// are examined after the counts are known to be whole, within 0 to 500 and consistent.
vw::Check TFormLikeRat::validateInput(const vb::SURVCOMP& call) {
  std::int64_t count[3][4] = {};  // [group][row]
  for (int g = 1; g <= 2; ++g)
    for (int r = kTotal; r <= kUncensored; ++r) {
      const auto n = this->count(g, r, true);
      // Stop and not refuse, because count has already shown its box and moved the focus to the
      // cell.
      if (!n) return vw::Check::Stop;
      count[g][r] = *n;
    }
  // Comes before the sum test, so a count of 600 is reported as too large even when the total
  // agrees with it.
  for (int g = 1; g <= 2; ++g)
    if (count[g][kCensored] > kMaxTimes || count[g][kUncensored] > kMaxTimes)
      return refuse(AdvStringGrid1, QStringLiteral("The number of observations in any category cannot be more than 500."));
  for (int g = 1; g <= 2; ++g)
    if (count[g][kTotal] != count[g][kCensored] + count[g][kUncensored]) return refuse(AdvStringGrid1, kAddUp);
  // Still needed after the sum test: 7 and -2 add up to a total of 5 and get this far.
  for (int r = kTotal; r <= kUncensored; ++r)
    for (int g = 1; g <= 2; ++g)
      if (AdvStringGrid1->cellReal(g, r) < 0) return refuse(AdvStringGrid1, kNegative);
  // The counts are good: the time tables show them, so that a refused one can take the focus.
  sizeTimeTables();
  for (const Times& t : times_) {
    const std::size_t i = static_cast<std::size_t>(t.group - 1);
    // Limits the test to the times that count. With n = 3, elements 0 to 2 are checked and a
    // negative value left further down is ignored.
    const int n = std::clamp(t.row == kCensored ? call.NC[i] : call.NUC[i], 0, kMaxTimes);
    const std::array<float, kMaxTimes>& from = t.group == 1 ? (t.row == kCensored ? call.C1 : call.D1)
                                                            : (t.row == kCensored ? call.C2 : call.D2);
    for (int k = 0; k < n; ++k)
      if (from[static_cast<std::size_t>(k)] < 0) return refuse(t.table, t.negativeMessage);
  }
  // Each group's death rate is its deaths over its total time observed: a group without
  // an observation, or whose times add up to 0, has none (0 / 0).
  for (int g = 1; g <= 2; ++g) {
    const std::size_t i = static_cast<std::size_t>(g - 1);
    double time = 0.0;
    const auto add = [&time](const std::array<float, kMaxTimes>& t, std::int32_t n) {
      for (int k = 0; k < std::clamp(n, 0, kMaxTimes); ++k) time += t[static_cast<std::size_t>(k)];
    };
    // Both kinds add to the time observed. Deaths at 2, 4 and 6 with one censored animal at 8 give
    // 20, so the death rate is 3 / 20 = 0.15.
    add(g == 1 ? call.C1 : call.C2, call.NC[i]);
    add(g == 1 ? call.D1 : call.D2, call.NUC[i]);
    // Tested before the time, since an empty group also sums to 0 and would otherwise get the less
    // exact message below.
    if (count[g][kTotal] == 0)
      return refuseAt(AdvStringGrid1, g, kTotal,
                      QStringLiteral("Group %1 has no observations: each group needs at least one.").arg(g));
    // Written as a negation so that a NaN sum is refused as well as 0.
    if (!(time > 0))
      return refuseAt(AdvStringGrid1, g, kTotal,
                      QStringLiteral("The times of Group %1 add up to 0: its death rate per unit time cannot be "
                                     "computed.").arg(g));
  }
  return vw::Check::Valid;
}

// The order of the calls is the order of the file: totals, counts, then times. The counts have to
// precede the time tables, whose number of rows is taken from them.
void TFormLikeRat::inputFileLayout(vp::DataLayout& file) {
  // The totals as their cells show them (a total that is no number cannot be saved).
  for (int g = 1; g <= 2; ++g)
    file.real(
            QStringLiteral("...Sample size for Group %1").arg(g), -1,
            [this, g] { return vp::NumberField::readDecimal(AdvStringGrid1->cells(g, kTotal)); },
            [this, g](double v) { AdvStringGrid1->setCells(g, kTotal, vp::exactForm(v)); })
        .writtenAs([this, g] {
          const QString text = AdvStringGrid1->cells(g, kTotal).trimmed();
          if (text.isEmpty()) return QStringLiteral("0");
          // Called for its exception: text that is no number stops the save here. Otherwise the
          // cell's own text is written, not a reformatted number.
          AdvStringGrid1->cellReal(g, kTotal);
          return text;
        });
  // The counts as whole numbers, the time tables following them.
  const auto count = [this, &file](int g, CountRow row, const QString& comment) {
    file.integer(
        comment, [this, g, row] { return qint64{AdvStringGrid1->cellInt(g, row)}; },
        [this, g, row](qint64 n) {
          // The cell is set first because sizeTimeTables reads the count back from it.
          AdvStringGrid1->setCells(g, row, QString::number(n));
          if (n > kMaxTimes) refuseLoad(kMoreThan500);
          if (n < 0) refuseLoad(kNegative);
          sizeTimeTables();
        })
        .required();  // the rows of a time table
    // Named by its row and column headings: "Number of Censored Observations of Group 1".
    fileNamed(file, vp::plainCellText(AdvStringGrid1->cells(0, row)).simplified() + QStringLiteral(" of ") +
                        vp::plainCellText(AdvStringGrid1->cells(g, 0)).simplified());
  };
  count(1, kCensored, QStringLiteral("...No. of censored observations in group 1"));
  count(1, kUncensored, QStringLiteral("...No. of UNcensored observations in group 1"));
  count(2, kCensored, QStringLiteral("...No. of censored observations in group 2"));
  count(2, kUncensored, QStringLiteral("...No. of UNcensored observations in group 2"));
  for (const Times& t : times_) {
    vp::TableLayout rows = fileTable(t.table, {vp::TableColumn::rowNumber(-1), vp::TableColumn::real(1, 2)});
    // A function and not a fixed number, so the row count is taken from the count cell when the
    // table is handled, not when the layout is built.
    rows.rows = [this, t] { return qint64{shownCount(t)}; };
    rows.rowComments = {t.fileComment};
    // A time that is no number cannot be saved: the file would not read back.
    rows.cellText = [t](int row, int col) {
      const QString text = t.table->cells(col, row);
      // A blank time is let through as it is; any other text must convert, or the exception ends
      // the save.
      if (!text.trimmed().isEmpty()) t.table->cellReal(col, row);
      return text;
    };
    file.table(std::move(rows));
  }
}

// Brings the time tables into line with the final counts once the whole file has been read.
void TFormLikeRat::loadFinished() { sizeTimeTables(); }
