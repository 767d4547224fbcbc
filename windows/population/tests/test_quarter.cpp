// The point-quarter window, driven as a user drives it.
// Expected values: by hand, in the comments of this file.
//
// Expected values were worked out by hand from the method, with pi = 3.14159 and
// 2.47105 acres to the hectare: for n distances, density 4 (n - 1) / (pi sum r^2),
// variance density^2 / (n - 2), standard error sqrt(variance / n), limits
// ((sqrt(4n - 1) -+ z) / sqrt(pi sum r^2))^2 with z = 1.960 at 95 %, standard error of
// the mean distance s / sqrt(4 points); per species, its share of the distances.
#include <QLabel>

#include "bad_file_case.h"
#include "block_selection.h"
#include "form_quarter.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kPoints = QStringLiteral("Number of points must be between 1 and 125.");
const QString kSpecies = QStringLiteral("Number of species must be between 1 and 20.");
const QString kClick = QStringLiteral("You must enter the Number of Points (1-125) before entering data.");
const QString kDistance = QStringLiteral("Distances must be greater than 0.");
const QString kLabel = QStringLiteral("Species codes must be positive numbers.");
const QString kLabelAbove = QStringLiteral("Species codes cannot be greater than the Number of Species.");

using Rows = std::vector<QStringList>;

class QuarterWindow : public WindowFixture<TFormQuarter> {
 protected:
  void choose(vp::OptionGroup* group, int item) { clickOption(group->button(item)); }
  void counts(int species, int points) {
    enter(w->NSPNum, QString::number(species));
    enter(w->NPQNum, QString::number(points));
  }
  QStringList shown(const std::vector<vp::NumberField*>& fields) const {
    QStringList out;
    for (vp::NumberField* f : fields) out << f->text();
    return out;
  }
  std::vector<vp::NumberField*> all() const {
    return {w->DISNum,  w->DISSNum, w->DI67Num, w->DIZZNum, w->XLCLNum, w->XUCLNum, w->VAR1Num,
            w->SENNum,  w->DISS2Num, w->AISSNum, w->BISSNum, w->DIKKNum, w->AIKKNum, w->BIKKNum};
  }
  std::vector<vp::NumberField*> limits() const {
    return {w->XLCLNum, w->XUCLNum, w->AISSNum, w->BISSNum, w->AIKKNum, w->BIKKNum};
  }
  // The species breakdown, rows 1 to its row count.
  Rows species() const {
    Rows out;
    for (int r = 1; r < w->AdvStringGridOut->rowCount(); ++r) {
      QStringList row;
      for (int c = 0; c < 4; ++c) row << w->AdvStringGridOut->cells(c, r);
      out.push_back(row);
    }
    return out;
  }
  bool speciesEmpty() const {
    for (int r = 1; r <= 20; ++r)
      for (int c = 0; c < 4; ++c)
        if (!w->AdvStringGridOut->cells(c, r).isEmpty()) return false;
    return true;
  }
};

TEST_F(QuarterWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Point Quarter,  Version 7.4"));
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral(" Confidence Limits "));
  EXPECT_EQ(w->identity().inputFile, QStringLiteral("Quarter.in"));
  EXPECT_TRUE(vp::usesBlockSelection(w->AdvStringGrid1));
  const vw::DataTable* t = w->AdvStringGrid1;
  EXPECT_EQ((QStringList{t->cells(0, 0), t->cells(1, 0), t->cells(2, 0)}),
            (QStringList{"", "Numeric Species Label", "Distance from Point"}));
  EXPECT_EQ(t->rowCount(), 501);
  EXPECT_EQ(t->cells(0, 500), QStringLiteral("500"));
  EXPECT_EQ(t->cells(1, 500), QStringLiteral("0"));
  const vw::ResultTable* s = w->AdvStringGridOut;
  EXPECT_EQ(s->fixedCols(), 0);
  EXPECT_EQ(s->rowCount(), 21);
  EXPECT_EQ((QStringList{s->cells(0, 0), s->cells(1, 0), s->cells(2, 0), s->cells(3, 0)}),
            (QStringList{"Numeric Species Label", "Number of Individuals", "Density", "Relative Density"}));
  EXPECT_TRUE(speciesEmpty());
  EXPECT_EQ(w->LabelCL1->text(), QStringLiteral("95% Confidence Limits"));
  EXPECT_EQ(w->LabelCL2->text(), QStringLiteral("95% Confidence Limits "));
  for (vp::NumberField* f : all()) EXPECT_EQ(f->value(), 0);
}

TEST_F(QuarterWindow, SizesSetTheRowsOfBothTables) {
  enter(w->NSPNum, QStringLiteral("3"));
  enter(w->NPQNum, QStringLiteral("1"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);  // four quarters
  enter(w->NPQNum, QStringLiteral("125"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 501);
  enter(w->NSPNum, QStringLiteral("3"));
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 4);
  EXPECT_TRUE(texts().isEmpty());
  enter(w->NPQNum, QStringLiteral("126"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 501);
  EXPECT_EQ(messages(), (errors({kPoints})));
  enter(w->NSPNum, QStringLiteral("21"));
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 21);
  EXPECT_EQ(messages().back(), errors({kSpecies}).front());
  // A click into either table asks for the points while they are out of range.
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 1);
  const QRect cell = w->AdvStringGridOut->visualRect(w->AdvStringGridOut->model()->index(1, 1));
  QTest::mouseClick(w->AdvStringGridOut->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(messages(), (errors({kClick, kClick})));
}

TEST_F(QuarterWindow, OnePointGivesTheHandWorkedEstimateAndBreakdown) {
  // Labels 3, 1, 3, 2 and distances 1, 2, 3, 4: n = 4, sum of squares 30, density
  // 12 / (pi 30) = 0.127324, variance density^2 / 2; species in the order met: 3 (2 of
  // 4), 1, 2.
  counts(3, 1);
  paste(w->AdvStringGrid1, 1, 1, QStringLiteral("3\t1\r\n1\t2\r\n3\t3\r\n2\t4\r\n"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(shown(all()), (QStringList{"2.500", "1.291", "0.645", "0.127324", "0.038829", "0.361003", "0.00810571",
                                       "0.04501585", "1273.24", "388.29", "3610.03", "515.26", "157.13", "1460.93"}));
  EXPECT_EQ(species(), (Rows{{"3", "2", "0.063662", "50.00"},
                             {"1", "1", "0.031831", "25.00"},
                             {"2", "1", "0.031831", "25.00"}}));
  EXPECT_TRUE(report().contains(QStringLiteral("POINT QUARTER METHOD")));

  // A new level zeroes the six limits and empties the breakdown (back to 20 rows).
  choose(w->RadioGroup1, 2);
  EXPECT_EQ(w->LCL, 3);
  for (QLabel* l : {w->LabelCL1, w->LabelCL2, w->LabelCL3}) EXPECT_EQ(l->text(), QStringLiteral("99% Confidence Limits"));
  for (vp::NumberField* f : limits()) EXPECT_EQ(f->value(), 0);
  EXPECT_EQ(w->DIZZNum->text(), QStringLiteral("0.127324"));
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 21);
  EXPECT_TRUE(speciesEmpty());
  // A change of either count clears everything.
  run();
  EXPECT_FALSE(speciesEmpty());
  enter(w->NSPNum, QStringLiteral("4"));
  EXPECT_TRUE(speciesEmpty());
  for (vp::NumberField* f : all()) EXPECT_EQ(f->value(), 0);
}

TEST_F(QuarterWindow, SampleFileGivesTheHelpTopicsExampleWithEachLabelBesideItsOwnCount) {
  load(sample(QStringLiteral("Quarter.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NSPNum->text(), QStringLiteral("3"));
  EXPECT_EQ(w->NPQNum->text(), QStringLiteral("5"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 21);
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("3.42"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // 20 distances, sum 63.33, sum of squares 225.6077: density 76 / (pi 225.6077).
  EXPECT_EQ(shown(all()), (QStringList{"3.167", "1.149", "0.257", "0.107227", "0.067722", "0.166037", "0.00063875",
                                       "0.00565134", "1072.27", "677.22", "1660.37", "433.93", "274.06", "671.93"}));
  // Species 2 (maple) comes first in the file: 5 maples, 11 oaks (1), 4 hickories (3).
  EXPECT_EQ(species(), (Rows{{"2", "5", "0.026807", "25.00"},
                             {"1", "11", "0.058975", "55.00"},
                             {"3", "4", "0.021445", "20.00"}}));
}

// The numbers of species and points typed and left (their boxes are not what the case
// checks), `block` pasted from row 1.
Refusal refused(const char* name, const QString& species, const QString& points, const QString& block,
                const QStringList& expected, const char* focus) {
  return Refusal{name,
                 {},
                 nullptr,
                 {typed("NSPNum", QString::number(species.toInt())), typed("NPQNum", QString::number(points.toInt())),
                  pasted("AdvStringGrid1", 1, 1, block)},
                 expected,
                 focus}
      .showingWhileEditing(std::nullopt);
}

const QString kGoodPoint = QStringLiteral("1\t1\r\n2\t2\r\n1\t3\r\n2\t4\r\n");

const Refusal kRefused[] = {
    refused("no_species", "0", "1", kGoodPoint, {kSpecies}, "NSPNum"),
    refused("too_many_species_and_no_points", "21", "0", kGoodPoint, {kSpecies}, "NSPNum"),
    refused("no_points", "2", "0", kGoodPoint, {kPoints}, "NPQNum"),
    refused("too_many_points", "2", "126", kGoodPoint, {kPoints}, "NPQNum"),
    refused("label_zero", "2", "1", "1\t1\r\n0\t2\r\n1\t3\r\n2\t4\r\n", {kLabel}, "RunBitBtn1"),
    refused("negative_label_before_a_zero_distance", "2", "1", "1\t1\r\n-1\t0\r\n1\t3\r\n2\t4\r\n", {kLabel},
            "RunBitBtn1"),
    // A zero distance in row 3 is refused, not taken as the end of the data.
    refused("zero_distance_in_row_three", "2", "1", "1\t1\r\n2\t2\r\n1\t0\r\n2\t4\r\n", {kDistance}, "RunBitBtn1"),
    refused("blank_distance_counts_as_zero", "2", "1", "1\t1\r\n2\t\r\n1\t3\r\n2\t4\r\n", {kDistance}, "RunBitBtn1"),
    refused("label_above_the_species", "2", "1", "1\t1\r\n3\t2\r\n1\t3\r\n2\t4\r\n", {kLabelAbove}, "RunBitBtn1"),
    // The positive checks of every row come first.
    refused("label_above_and_a_later_zero_distance", "2", "1", "3\t1\r\n2\t2\r\n1\t0\r\n2\t4\r\n", {kDistance},
            "RunBitBtn1"),
    refused("label_not_a_whole_number", "2", "1", "1\t1\r\n2.5\t2\r\n1\t3\r\n2\t4\r\n",
            {QStringLiteral("Row 2, Numeric Species Label must be a whole number ('2.5' is not).")}, "RunBitBtn1"),
};

class QuarterRefused : public QuarterWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(QuarterRefused, NamesTheFirstFaultAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_EQ(w->DIZZNum->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuarterRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(QuarterWindow, BlankCellsAndRowsBeyondThePointsAtTheRun) {
  counts(2, 2);
  paste(w->AdvStringGrid1, 1, 1,
        QStringLiteral("\t1\r\n2\t2\r\n1\t3\r\n2\t4\r\n1\t5\r\n2\t6\r\n1\t7\r\n2\t8\r\n"));
  // Fewer points than rows entered: rows 5 to 8 are not sent.
  enter(w->NPQNum, QStringLiteral("1"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // The blank label became species 1, in the table too.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("1"));
  EXPECT_EQ(species(), (Rows{{"1", "2", "0.063662", "50.00"}, {"2", "2", "0.063662", "50.00"}}));
  EXPECT_TRUE(report().contains(QStringLiteral("Sample Size =    4 individuals  (No. Points =    1")));
}

TEST_F(QuarterWindow, TypedDistancesMustBeAboveZeroLabelsWholeNumbers) {
  counts(2, 1);
  paste(w->AdvStringGrid1, 1, 1, QStringLiteral("1\t5\r\n"));
  struct Case {
    int col;
    QString typed;
    QString kept;
    QStringList expected;  // error boxes
  };
  const Case cases[] = {
      {2, "2.5", "2.5", {}},
      {2, "0", "5", {kDistance}},
      {2, "-1", "5", {kDistance}},
      {1, "7", "7", {}},  // labels are checked at the run
      {1, "1.5", "1", {QStringLiteral("Row 1, Numeric Species Label must be a whole number ('1.5' is not).")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    paste(w->AdvStringGrid1, 1, 1, QStringLiteral("1\t5\r\n"));
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid1, c.col, 1, c.typed);
    EXPECT_EQ(w->AdvStringGrid1->cells(c.col, 1), c.kept);
    EXPECT_EQ(messages(), errors(c.expected));
  }
}

TEST_F(QuarterWindow, SavedFileIsTheLayoutAndReopensToTheSameRun) {
  load(sample(QStringLiteral("Quarter.in")));
  run();
  const Rows before = species();
  EXPECT_EQ(saveAndReopen(QStringLiteral("Quarter.in")), vs::testing::readAll(sample(QStringLiteral("Quarter.in"))));
  run();
  EXPECT_EQ(species(), before);

  // Two points: the title, three values and eight rows.
  counts(2, 2);
  EXPECT_EQ(w->NPQNum->text(), QStringLiteral("2"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 9);
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  const QByteArray two = saved(QStringLiteral("Two points.in"));
  EXPECT_EQ(two.count("\r\n"), 12) << two.toStdString();
}

TEST_F(QuarterWindow, ReaderChecksTheCountsAndTheLevel) {
  load(file(QStringLiteral("one.in"), "One point\r\n2\r\n1\r\n1\r\n1\t1.234\r\n2\t0.004\r\n1\t3\r\n2\t4\r\n"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->LCL, 1);
  EXPECT_EQ(w->LabelCL2->text(), QStringLiteral("90% Confidence Limits"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("1.234"));  // kept as read
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), QStringLiteral("0.004"));
  expectFilesRefused(
      w, dialogs, profile.folder("data"),
      {
          {"species_above", "S\r\n25\r\n1\r\n2\r\n", kSpecies},
          {"points_zero", "P\r\n2\r\n0\r\n2\r\n", kPoints},
          {"level_nine", "L\r\n2\r\n1\r\n9\r\n", QStringLiteral("The confidence code must be 1, 2 or 3.")},
          {"letters", "X\r\n2\r\n1\r\n2\r\nA\t1\r\n", vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))},
      });
}

}  // namespace
