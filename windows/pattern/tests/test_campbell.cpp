// The Campbell and Clarke window, driven as a user drives it. Expected values by hand and
// from R (tools/oracles/pattern_windows.R): the Clark and Evans test as in test_clark.cpp;
// Thompson's chi-square 2 pi rho sum(d^2) on 2N d.f. with z = sqrt(2 chi) - sqrt(4N - 1);
// the class counts of the distances and the expected numbers N (P_j - P_j-1) with
// P = 1 - exp(-pi rho r^2), a class expecting fewer than 3 pooled with those after it,
// the chi-square on (classes used - 2) d.f.:
//   25 distances in 100 with limits 0.5, 1, 1.5, 2 (rho 0.25): observed 3, 10, 8, 4,
//   expected 4.457, 9.145, 7.128, 3.190, chi-square 0.869 on 2 d.f. (p 0.648; the program's
//   cube-root approximation of the tail, worked in R, 0.654); r_A 1.048,
//   r_E 1, se 0.105, z 0.455, R 1.048; Thompson 51.949 on 50 d.f., z 0.243;
//   the first 19 of them in 100: r_A 0.990, r_E 1.147, se 0.138, z -1.142, R 0.863,
//   Thompson 27.349 on 38 d.f., z -1.264.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "form_campbell.h"
#include "print_texts.h"
#include "size_field_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kArea = QStringLiteral("You must enter a positive number for AREA.");
const QString kRange = QStringLiteral("The number of individuals must be between 3 and 500.");
const QString kClick =
    QStringLiteral("You must enter the Number of Individuals in Study Area (3-500) before entering data.");
const QString kClassRange = QStringLiteral("The number of distance classes must be between 3 and 20.");
const QString kClassClick =
    QStringLiteral("You must enter the Total Number of Distance Classes (3-20) before entering data.");
const QString kNegative = QStringLiteral("Distances must be a positive number.");
const QString kNegativeLimit = QStringLiteral("You must enter a positive number for all upper limits.");
const QString kAscending = QStringLiteral(
    "The upper limit for each distance class must be greater than the upper limits for smaller distance classes.  "
    "Enter ascending numbers in the UPPER LIMIT column.");
const QString kAscendingTyped = QStringLiteral(
    "The upper limit for each distance class must be greater than the upper limits for smaller distance classes.  "
    "Enter ascending numbers.");

const QStringList kDistances = {"0.42", "1.10", "0.85", "1.35", "0.61", "0.97", "1.72", "0.30", "1.05",
                                "0.78", "1.48", "0.93", "0.55", "1.21", "2.30", "0.88", "0.69", "1.15",
                                "0.47", "1.02", "1.63", "0.81", "1.27", "0.74", "1.91"};
const QStringList kLimits = {"0.5", "1", "1.5", "2"};

class CampbellWindow : public WindowTest<TFormCampbell> {
 protected:
  void sums() { clickOption(w->RadioGroup1->button(1)); }
  void rawData() { clickOption(w->RadioGroup1->button(0)); }
  void distances(const QString& area, const QStringList& d, const QStringList& limits) {
    enter(w->AreaNum, area);
    enterSize(w->XNNum, QString::number(d.size()));
    paste(w->AdvStringGrid1, 1, 1, d.join("\r\n") + "\r\n");
    enterSize(w->ANNum, QString::number(limits.size()));
    paste(w->AdvStringGrid2, 1, 1, limits.join("\r\n") + "\r\n");
  }
  std::vector<vp::NumberField*> fields() const {
    return {w->RANum, w->RENum,   w->SRNum, w->ZEDNum, w->RRNum,   w->TTNum,
            w->IDFNum, w->ZED2Num, w->CHINum, w->IINum, w->PCAMPNum};
  }
  QStringList results() const {
    QStringList out;
    for (vp::NumberField* f : fields()) out << f->text();
    return out;
  }
  bool resultsAreZero() const {
    for (vp::NumberField* f : fields())
      if (f->value() != 0) return false;
    for (int r = 1; r <= 20; ++r)
      for (int c = 1; c <= 3; ++c)
        if (w->AdvStringGridOut->cells(c, r) != "0") return false;
    return true;
  }
  QStringList outRow(int r) const {
    QStringList out;
    for (int c = 0; c <= 3; ++c) out << w->AdvStringGridOut->cells(c, r);
    return out;
  }
  // The goodness-of-fit group shown (all of it or none), and the small-sample note.
  std::pair<bool, bool> fitShown() const {
    const bool fit = !w->fitGroup.front()->isHidden();
    for (QWidget* c : w->fitGroup) EXPECT_EQ(!c->isHidden(), fit) << c->objectName().toStdString();
    return {fit, !w->XNTooLowLabel->isHidden()};
  }
};

TEST_F(CampbellWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Campbell and Clarke Test,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->AreaNum->objectName(), QStringLiteral("AreaNum"));
  EXPECT_EQ(w->Code, 1);
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_EQ(w->ANLabel->text(), QStringLiteral("Total Number of Distance Classes"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 500);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Distance to Nearest Neighbour"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 500), "0");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 20);
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 0), QStringLiteral("Distance Class"));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), QStringLiteral("Upper Limit"));
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 20), "20");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 20), "0");
  EXPECT_EQ(outRow(0), (QStringList{"Class", "Upper Class Limit", "Observed No.", "Expected No."}));
  EXPECT_EQ(outRow(20), (QStringList{"20", "0", "0", "0"}));
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(fitShown(), std::make_pair(true, false));
  EXPECT_TRUE(w->SUMNum->isHidden());
  EXPECT_TRUE(w->SSNum->isHidden());
  EXPECT_EQ(w->XNTooLowLabel->text(),
            QStringLiteral("Sample size is too small (<20) to calculate Campbell's Goodness-of-Fit test."));
  EXPECT_EQ(w->PCAMP1Label->text(), QStringLiteral("Probability of getting observed Chi-square under the null "
                                                   "hypothesis of random pattern"));
  EXPECT_EQ(w->CHIEqLabel->text(), QStringLiteral("(Eq. 6.10)"));
  EXPECT_EQ(w->LabelRaw1->text(), QStringLiteral("Campbell's Goodness-of-Fit Test"));
  const auto text = [this](const char* name) { return w->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
  EXPECT_EQ(text("LabelThompson"), QStringLiteral("Thompson's Test for Random Pattern"));
  EXPECT_EQ(text("LabelClump1"), QStringLiteral("Significant clumping if Z < -1.96  (at 5% level)"));
  EXPECT_EQ(text("LabelRegular2"), QStringLiteral("Significant regularity if Z > +1.96"));
  EXPECT_EQ(text("LabelEqTT"), QStringLiteral("(Eq. 6.7)"));
}

TEST_F(CampbellWindow, RawDistancesGiveTheClassTableAndTheGoodnessOfFit) {
  type(w->FMTEdit, QStringLiteral("Limpets on a rock platform"));
  distances("100", kDistances, kLimits);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), (QStringList{"1.048", "1.000", "0.105", "0.455", "1.048", "51.949", "50", "0.243", "0.869",
                                    "2", "0.654"}));
  EXPECT_NEAR(w->CHINum->value(), 0.8685053335, 1e-3);
  EXPECT_EQ(outRow(1), (QStringList{"1", "0.50000", "3.000", "4.457"}));
  EXPECT_EQ(outRow(2), (QStringList{"2", "1.00000", "10.000", "9.145"}));
  EXPECT_EQ(outRow(3), (QStringList{"3", "1.50000", "8.000", "7.128"}));
  EXPECT_EQ(outRow(4), (QStringList{"4", "2.00000", "4.000", "3.190"}));
  EXPECT_EQ(outRow(5), (QStringList{"5", "0", "0", "0"}));
  EXPECT_EQ(fitShown(), std::make_pair(true, false));
  EXPECT_TRUE(report().contains(QStringLiteral("Campbell's Goodness-of-Fit Test")));
  // A change clears the fields and the class table.
  enter(w->AreaNum, "101");
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(CampbellWindow, NineteenDistancesAreTooFewForTheGoodnessOfFit) {
  distances("100", kDistances.mid(0, 19), kLimits);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(fitShown(), std::make_pair(false, true));
  EXPECT_EQ(results(), (QStringList{"0.990", "1.147", "0.138", "-1.142", "0.863", "27.349", "38", "-1.264", "0.000",
                                    "0", "0.000"}));
  EXPECT_TRUE(report().contains(QStringLiteral("SAMPLE SIZE TOO SMALL TO COMPILE FREQUENCY DISTRIBUTION")));
  // The observed numbers are tallied all the same; nothing else of the table changes.
  EXPECT_EQ(outRow(1), (QStringList{"1", "0.50000", "0.000", "0.000"}));
  // Clearing hides the note and brings the controls of raw data back, as on opening.
  enter(w->AreaNum, "90");
  EXPECT_EQ(fitShown(), std::make_pair(true, false));
  // Twenty run the test.
  enterSize(w->XNNum, "20");
  run();
  EXPECT_EQ(fitShown(), std::make_pair(true, false));
}

TEST_F(CampbellWindow, SumsOnlyShowNoClassControls) {
  enter(w->AreaNum, "1000");
  enterSize(w->XNNum, "50");
  enterSize(w->ANNum, "4");
  w->AdvStringGrid2->setCells(1, 2, "-7");  // not read with sums
  sums();
  EXPECT_EQ(w->Code, 2);
  for (QWidget* c : std::initializer_list<QWidget*>{w->ANNum, w->ANLabel, w->AdvStringGrid1, w->AdvStringGrid2,
                                                     w->LabelRaw1, w->LabelRaw2, w->XNTooLowLabel})
    EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
  EXPECT_EQ(fitShown(), std::make_pair(false, false));
  EXPECT_FALSE(w->SUMNum->isHidden());
  EXPECT_FALSE(w->SSLabel->isHidden());
  enter(w->SUMNum, "118");
  enter(w->SSNum, "350");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // Thompson 2 pi 0.05 350 = 109.956 on 100 d.f., z sqrt(219.911) - sqrt(199) = 0.723.
  EXPECT_EQ(results(), (QStringList{"2.360", "2.236", "0.165", "0.750", "1.055", "109.956", "100", "0.723", "0.000",
                                    "0", "0.000"}));
  EXPECT_FALSE(report().contains(QStringLiteral("Goodness-of-Fit")));
  EXPECT_EQ(fitShown(), std::make_pair(false, false));
  rawData();
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(fitShown(), std::make_pair(true, false));
  EXPECT_FALSE(w->ANNum->isHidden());
}

TEST_F(CampbellWindow, TwentyClassesFillEveryRowOfTheOutputTable) {
  QStringList limits;
  for (int j = 1; j <= 20; ++j) limits << QString::number(0.25 * j);
  distances("100", kDistances, limits);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // The last class takes the one distance above its limit (2.30 > 5? no: the limits run
  // to 5, so every distance has its class); the first expects 25 (1 - exp(-pi/64)).
  EXPECT_EQ(outRow(20)[1], "5.00000");
  EXPECT_EQ(outRow(1)[3], "1.198");
  int observed = 0;
  for (int r = 1; r <= 20; ++r) {
    EXPECT_NE(outRow(r)[3], "0") << r;
    observed += outRow(r)[2].toDouble();
  }
  EXPECT_EQ(observed, 25);
  // Pooled from the first class on: -1 degrees of freedom, so no test (it showed a
  // probability of 1): blank, with the reason.
  EXPECT_EQ(QStringList({w->CHINum->text(), w->IINum->text(), w->PCAMPNum->text()}), QStringList({"", "", ""}));
  EXPECT_TRUE(w->ResultNoteLabel->reasons().startsWith(QStringLiteral("Pooling the classes")))
      << w->ResultNoteLabel->reasons().toStdString();
}

TEST_F(CampbellWindow, SizesSetTheRowsOrAskForThemFirst) {
  expectSizeField(w, dialogs,
                  {.field = "XNNum",
                   .table = "AdvStringGrid1",
                   .outOfRange = {"501"},
                   .largestRows = 500,
                   .rangeMessage = kRange,
                   .clickMessage = kClick});
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid2, 1, 1);
  EXPECT_EQ(texts(), QStringList{kClassClick});
  dialogs.asked.clear();
  enterSize(w->ANNum, "21");
  EXPECT_EQ(texts(), QStringList{kClassRange});
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 20);
  dialogs.asked.clear();
  enterSize(w->ANNum, "3");
  enterSize(w->XNNum, "30");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 30);
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 3);
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

TEST_F(CampbellWindow, TypedDistancesAndLimitsAreChecked) {
  enterSize(w->XNNum, "20");
  enterSize(w->ANNum, "3");
  struct Case {
    bool limits;
    int row;
    const char* typed;
    QString message;  // empty: taken
  };
  const Case cases[] = {
      {false, 1, "-0.1", QStringLiteral("Distances must be greater than 0.")},
      {false, 1, "0", QString()},
      {false, 2, "1.5", QString()},
      {true, 1, "-1", QStringLiteral("Upper Limits must be greater than 0.")},
      {true, 1, "2", QString()},            // row 1: no row above
      {true, 2, "2", kAscendingTyped},      // not above row 1
      {true, 2, "1.5", kAscendingTyped},
      {true, 2, "3", QString()},
      {true, 3, "3.5", QString()},
      {true, 1, "5", QString()},            // only the row above is compared: row 2 is not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.limits ? "limit " : "distance ") + c.typed);
    dialogs.asked.clear();
    vw::DataTable* table = c.limits ? w->AdvStringGrid2 : w->AdvStringGrid1;
    const QString before = table->cells(1, c.row);
    typeCell(table, 1, c.row, QString::fromLatin1(c.typed));
    if (c.message.isEmpty()) {
      EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
      EXPECT_EQ(table->cells(1, c.row), QString::fromLatin1(c.typed));
    } else {
      EXPECT_EQ(texts(), QStringList{c.message});
      EXPECT_EQ(table->cells(1, c.row), before);
    }
  }
}

// Distances of 1 (rows 1 to 25) and class limits 1, 2, 3, ... (rows 1 to 20) with the
// case's cells over them, set as a file sets them; sums chosen for code 2; the fields set
// (not left); the focus left in the title. A refusal's focus is checked where the case
// names a field.
Refusal refused(const char* name, const char* area, const char* n, const char* classes, int code,
                const std::vector<std::pair<int, const char*>>& distances,
                const std::vector<std::pair<int, const char*>>& limits, const QString& message, const char* focus) {
  std::vector<Edit> edits;
  for (int r = 1; r <= 25; ++r) edits.push_back(written("AdvStringGrid1", 1, r, "1"));
  for (int r = 1; r <= 20; ++r) edits.push_back(written("AdvStringGrid2", 1, r, QString::number(r)));
  for (const auto& [row, text] : distances) edits.push_back(written("AdvStringGrid1", 1, row, text));
  for (const auto& [row, text] : limits) edits.push_back(written("AdvStringGrid2", 1, row, text));
  if (code == 2) edits.push_back(chosen("RadioGroup1", 1));
  edits.insert(edits.end(), {written("AreaNum", area), written("XNNum", n), written("ANNum", classes),
                             written("SUMNum", "20"), written("SSNum", "25"), focused("FMTEdit")});
  return {name, {}, nullptr, edits, message, !message.isEmpty() && *focus ? focus : nullptr};
}

const Refusal kRefused[] = {
    refused("area_zero", "0", "20", "4", 1, {}, {}, kArea, "AreaNum"),
    // An area other than 0 that the engine's 32-bit real holds only as 0.
    refused("area_below_32_bits", "1e-308", "20", "4", 1, {}, {},
            QStringLiteral("Area of study area holds 1e-308. This value is too small."), "AreaNum"),
    refused("too_few", "100", "2", "4", 1, {}, {}, kRange, "XNNum"),
    refused("too_many", "100", "501", "4", 1, {}, {}, kRange, "XNNum"),
    // Sums stop after the number of individuals.
    refused("sums_skip_the_classes", "100", "20", "40", 2, {{1, "-1"}}, {{2, "-5"}}, QString(), ""),
    refused("too_few_classes", "100", "20", "2", 1, {}, {}, kClassRange, "ANNum"),
    refused("too_many_classes", "100", "20", "21", 1, {}, {}, kClassRange, "ANNum"),
    refused("negative_distance", "100", "20", "4", 1, {{20, "-0.5"}}, {{1, "-1"}}, kNegative, "AdvStringGrid1"),
    refused("zero_distance", "100", "20", "4", 1, {{1, "0"}}, {},
     QStringLiteral("The distance in row 1 is 0: each of the 20 individuals needs its distance to the nearest "
                    "neighbour, greater than 0."),
     "AdvStringGrid1"),
    refused("negative_limit", "100", "20", "4", 1, {}, {{3, "-1"}}, kNegativeLimit, "AdvStringGrid2"),
    refused("limits_1_1_2", "100", "20", "3", 1, {}, {{1, "1"}, {2, "1"}, {3, "2"}}, kAscending, "AdvStringGrid2"),
    refused("zero_first_limit_runs", "100", "20", "3", 1, {}, {{1, "0"}}, QString(), ""),
    // Rows beyond the counts are not read.
    refused("beyond_the_counts", "100", "20", "3", 1, {{21, "x"}}, {{4, "y"}}, QString(), ""),
    refused("text_before_the_checks", "0", "20", "3", 1, {}, {{2, "two"}},
     QStringLiteral("Distance Class 2, Upper Limit: 'two' is not a number."), ""),
};

class CampbellChecks : public CampbellWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CampbellChecks, InTheirOrderEachNamingItsFieldOrTable) {
  expectRefused(GetParam());
  if (GetParam().boxes.list.empty())
    EXPECT_NE(w->RENum->value(), 0);
  else
    EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, CampbellChecks, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(CampbellWindow, FileRoundTripOfBothDataEntries) {
  type(w->FMTEdit, QStringLiteral("Limpets"));
  distances("100", kDistances.mid(0, 3), {"0.5", "1", "1.5"});
  EXPECT_EQ(saveAndReopen("limpets.in"),
            QByteArray("Limpets\r\n100.000\t...Area of study area\r\n3\t...Number of individuals in study area\r\n"
                       "1\t...Data entry type  1=raw data, 2=sum of dist sq.\r\n"
                       "0.42\t...array of distances to nearest neighbours\r\n1.10\r\n0.85\r\n"
                       "3\t...total number of distance classes\r\n"
                       "0.5\t...array of upper limit of each distance class\r\n1\r\n1.5\r\n"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 3);
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 3);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "1.10000");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 3), "1.50000");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->IDFNum->text(), "6");

  sums();
  enter(w->SUMNum, "2.37");
  enter(w->SSNum, "2.1");
  EXPECT_EQ(saveAndReopen("limpets.in"),
            QByteArray("Limpets\r\n100.000\t...Area of study area\r\n3\t...Number of individuals in study area\r\n"
                       "2\t...Data entry type  1=raw data, 2=sum of dist sq.\r\n2.370\t...Sum of distances\r\n"
                       "2.100\t...Sum of distance squared\r\n"));
  EXPECT_EQ(w->Code, 2);
  EXPECT_TRUE(w->ANNum->isHidden());
  EXPECT_EQ(w->SUMNum->text(), "2.370");

  // A number of classes out of range ends the load with its message.
  dialogs.asked.clear();
  load(file("bad.in", "B\r\n100\r\n3\r\n1\r\n1\r\n1\r\n1\r\n25\r\n"));
  EXPECT_EQ(texts(), QStringList{kClassRange});
}

TEST_F(CampbellWindow, SampleFileLoadsAndRunsAsTheHelpTopicShows) {
  load(sample(QStringLiteral("Campbell.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XNNum->text(), "30");
  EXPECT_EQ(w->ANNum->text(), "5");
  run();
  // 30 trees in a hectare (rho 0.003), distances summing to 278.5 with squares summing
  // to 3541.15; limits 4, 8, 12, 16, 24 (the last above the largest distance, 22.4):
  // observed 7, 5, 8, 6, 4, expected 4.199, 9.389, 8.690, 5.035, 2.555 (the last alone
  // pooled), chi-square 4.976 on 3 d.f. (p 0.1736, approximated 0.172).
  EXPECT_EQ(results(), (QStringList{"9.283", "9.129", "0.871", "0.177", "1.017", "66.749", "60", "0.645", "4.976",
                                    "3", "0.172"}));
  const QStringList expected = {"4.199", "9.389", "8.690", "5.035", "2.555"};
  const QStringList observed = {"7.000", "5.000", "8.000", "6.000", "4.000"};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(outRow(r)[2], observed[r - 1]) << r;
    EXPECT_EQ(outRow(r)[3], expected[r - 1]) << r;
  }
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Campbell_Clarke.rtf"));
  for (const QString& n : results() + expected) EXPECT_TRUE(help.contains(n)) << n.toStdString();
  expectSavedAsRead(sample(QStringLiteral("Campbell.in")));
}

// The sample's trees with class limits 0.5, 1, 12, 16, 24: the first class expects
// 30 (1 - exp(-pi 0.003 0.5^2)) = 0.071 (then 0.211, 21.997; by hand), below 3, so every
// class is pooled from the first on, which leaves 1 - 2 = -1 degrees of freedom: the test
// cannot be made and shows blank with the reason; the Clark and Evans and Thompson tests
// stand as with the sample's limits.
TEST_F(CampbellWindow, PoolingThatLeavesNoDegreeOfFreedomShowsTheTestBlank) {
  load(sample(QStringLiteral("Campbell.in")));
  for (const auto& [row, limit] : {std::pair{1, "0.5"}, std::pair{2, "1"}, std::pair{3, "12"}})
    w->AdvStringGrid2->setCells(1, row, QString::fromLatin1(limit));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), (QStringList{"9.283", "9.129", "0.871", "0.177", "1.017", "66.749", "60", "0.645", "", "", ""}));
  EXPECT_EQ(outRow(1)[3], "0.071");
  EXPECT_EQ(outRow(3)[3], "21.997");
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("Pooling the classes from the first one expecting fewer than 3 individuals leaves fewer "
                           "than 1 degree of freedom: Campbell's test cannot be made with these classes."));
}

TEST_F(CampbellWindow, SumsShowNoGoodnessOfFitResults) {
  // Every result at once: no pages.
  EXPECT_FALSE(w->resultPages());
  for (int code : {1, 0}) {
    clickOption(w->RadioGroup1->button(code));
    // Sums give no goodness-of-fit test: its results go.
    EXPECT_EQ(w->AdvStringGridOut->isVisible(), code == 0);
    EXPECT_EQ(w->LabelRaw1->isVisible(), code == 0);
  }
}

TEST(CampbellMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  const int opened = openFromMenus<TFormCampbell>("TFormCampbell", vs::registerPatternWindows, [](TFormCampbell* w) {
    EXPECT_EQ(w->Code, 1);
    EXPECT_EQ(w->ANNum->text(), "0");
    w->ANNum->setText("5");
  });
  EXPECT_EQ(opened, 2);
}

}  // namespace
