// The Clark and Evans window, driven as a user drives it. Expected values by hand and from
// R (tools/oracles/pattern_windows.R): density rho = N / area, observed mean distance
// r_A = sum / N, expected r_E = 0.5 / sqrt(rho), its standard error 0.26136 / sqrt(N rho),
// z = (r_A - r_E) / se and R = r_A / r_E:
//   25 distances in 400 (sum 69.85): 2.794, 2.000, 0.20909, 3.80, 1.40;
//   sums 118 and 350 of 50 individuals in 1000: 2.360, 2.236, 0.16530, 0.75, 1.06;
//   distances 1, 2, 1.5, 1.5 in 16: 1.500, 1.000, 0.26136, 1.91, 1.50.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include "form_clark.h"
#include "print_texts.h"
#include "size_field_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kArea = QStringLiteral("You must enter a positive number for AREA.");
const QString kRange = QStringLiteral("The number of individuals must be between 3 and 2500.");
const QString kClick = QStringLiteral("You must enter the Number of Individuals (3-2500) before entering data.");
const QString kNegative = QStringLiteral("Distances cannot be negative.");

const QStringList kRegular = {"2.1", "3.4", "1.8", "2.9", "4.2", "3.1", "2.2", "1.5", "3.8", "2.7", "2.4", "3.3", "1.9",
                              "2.6", "4.0", "3.6", "2.8", "2.0", "3.0", "2.5", "1.7", "3.9", "2.3", "3.2", "2.95"};

class ClarkWindow : public WindowTest<TFormClark> {
 protected:
  void sums() { clickOption(w->RadioGroup1->button(1)); }
  void rawData() { clickOption(w->RadioGroup1->button(0)); }
  // The area, the number of individuals and the distances, as a user types them.
  void distances(const QString& area, const QStringList& d) {
    enter(w->AREANum, area);
    enterSize(w->XNNum, QString::number(d.size()));
    paste(w->AdvStringGrid1, 1, 1, d.join("\r\n") + "\r\n");
  }
  QStringList results() const {
    return {w->RANum->text(), w->RENum->text(), w->SRNum->text(), w->ZEDNum->text(), w->RRNum->text()};
  }
  bool resultsAreZero() const {
    for (vp::NumberField* f : {w->RANum, w->RENum, w->SRNum, w->ZEDNum, w->RRNum})
      if (f->value() != 0) return false;
    return true;
  }
  // Shown or hidden by the data entry: the table, then the two sums with their labels.
  std::vector<bool> shown() const {
    return {!w->AdvStringGrid1->isHidden(), !w->SUMNum->isHidden(), !w->SumLabel->isHidden(),
            !w->SSNum->isHidden(), !w->SSLabel->isHidden()};
  }
};

TEST_F(ClarkWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Clark and Evans Test,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->AREANum->objectName(), QStringLiteral("AREANum"));
  EXPECT_EQ(w->AREANum->text(), "0");
  EXPECT_EQ(w->XNNum->text(), "0");
  EXPECT_EQ(w->Code, 1);
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral(" Data Entry "));
  EXPECT_EQ(w->RadioGroup1->itemText(0), QStringLiteral(" Raw Data"));
  EXPECT_EQ(w->RadioGroup1->itemText(1), QStringLiteral(" Sums of Distances and Distance Squared"));
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Distance to Nearest Neighbour"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 2500);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 2500), "2500");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2500), "0");
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(w->SumLabel->text(), QStringLiteral("Sum of distances"));
  EXPECT_EQ(w->SSLabel->text(), QStringLiteral("Sum of Distance Squared"));
  EXPECT_TRUE(resultsAreZero());
  const auto text = [this](const char* name) { return w->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
  EXPECT_EQ(text("LabelZED"), QStringLiteral("Z-test:   Z "));
  EXPECT_EQ(text("LabelZNote"), QStringLiteral("Significant clumping if Z < -1.96;   Significant regularity if Z > "
                                               "+1.96  (at 5% level)"));
  EXPECT_EQ(text("LabelRR"), QStringLiteral("Index of Aggregation [R(A) / R(E)]"));
  EXPECT_EQ(text("LabelStrip"), QStringLiteral("(Assumes Boundary Strip!)"));
}

TEST_F(ClarkWindow, RawDistancesOfARegularPattern) {
  type(w->FMTEdit, QStringLiteral("Acacia shrubs"));
  distances("400", kRegular);
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 25);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), (QStringList{"2.794", "2.000", "0.20909", "3.80", "1.40"}));
  EXPECT_NEAR(w->ZEDNum->value(), 3.797444097, 0.005);
  // The report at the report path: the stand-in's records with the regular verdict.
  const QString r = report();
  EXPECT_TRUE(r.contains(QStringLiteral("  **Acacia shrubs"))) << r.toStdString();
  EXPECT_TRUE(r.contains(QStringLiteral("Observed Mean Distance to Nearest Neighbor =       2.794  (Eq. 6.1)")))
      << r.toStdString();
  EXPECT_TRUE(r.contains(QStringLiteral("REGULAR pattern")));
  // A click into the table clears the results.
  clickCell(w->AdvStringGrid1, 1, 3);
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(ClarkWindow, SumsGoToTheEngineWithZeroDistances) {
  enter(w->AREANum, "1000");
  enterSize(w->XNNum, "50");
  w->AdvStringGrid1->setCells(1, 2, "abc");  // not read with sums
  sums();
  EXPECT_EQ(w->Code, 2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, true}));
  enter(w->SUMNum, "118");
  enter(w->SSNum, "350");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), (QStringList{"2.360", "2.236", "0.16530", "0.75", "1.06"}));
  EXPECT_TRUE(report().contains(QStringLiteral("RANDOM pattern")));
  // Back to raw data: the results go, the table shows again.
  rawData();
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(ClarkWindow, SmallestSampleAndEveryRowOfTheTable) {
  distances("16", {"1", "2", "1.5", "1.5"});
  run();
  EXPECT_EQ(results(), (QStringList{"1.500", "1.000", "0.26136", "1.91", "1.50"}));
  // 2500 individuals fill every row; each distance 1 in an area of 2500 x 4.
  enter(w->AREANum, "10000");
  enterSize(w->XNNum, "2500");
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 2500);
  for (int r = 1; r <= 2500; ++r) w->AdvStringGrid1->setCells(1, r, "1");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // rho 0.25: r_E 1, r_A 1, se 0.26136 / sqrt(625) = 0.0104544
  EXPECT_EQ(results(), (QStringList{"1.000", "1.000", "0.01045", "0.00", "1.00"}));
}

TEST_F(ClarkWindow, NumberOfIndividualsSetsTheRowsOrAsksForItFirst) {
  expectSizeField(w, dialogs,
                  {.field = "XNNum",
                   .table = "AdvStringGrid1",
                   .inRange = {"7", 7},
                   .outOfRange = {"2501"},
                   .largestRows = 2500,
                   .rangeMessage = kRange,
                   .clickMessage = kClick,
                   .last = {"3", 3}});
  // A typed distance below 0 is refused; 0 is taken.
  typeCell(w->AdvStringGrid1, 1, 2, "-0.5");
  EXPECT_EQ(texts(), QStringList{kNegative});
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "0");
  dialogs.asked.clear();
  typeCell(w->AdvStringGrid1, 1, 2, "0");
  typeCell(w->AdvStringGrid1, 1, 3, "2.25");
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "2.25");
}

// Distances of 1 in rows 1 to 4 and the case's cells set as a file sets them, sums chosen
// for code 2, the fields set (not left), the focus left in the title. A refusal's focus is
// checked where the case names a field.
Refusal refused(const char* name, const char* area, const char* n, int code,
                const std::vector<std::pair<int, const char*>>& cells, const char* sum, const QString& message,
                const char* focus) {
  std::vector<Edit> edits;
  for (int r = 1; r <= 4; ++r) edits.push_back(written("AdvStringGrid1", 1, r, "1"));
  for (const auto& [row, text] : cells) edits.push_back(written("AdvStringGrid1", 1, row, text));
  if (code == 2) edits.push_back(chosen("RadioGroup1", 1));
  edits.insert(edits.end(), {written("AREANum", area), written("XNNum", n), written("SUMNum", sum),
                             written("SSNum", "10"), focused("FMTEdit")});
  return {name, {}, nullptr, edits, message, !message.isEmpty() && *focus ? focus : nullptr};
}

const Refusal kRefused[] = {
    refused("area_zero", "0", "4", 1, {{1, "1"}}, "0", kArea, "AREANum"),
    refused("area_negative", "-5", "4", 1, {}, "0", kArea, "AREANum"),
    // An area other than 0 that the engine's 32-bit real holds only as 0.
    refused("area_below_32_bits", "1e-308", "4", 1, {}, "0",
            QStringLiteral("Area of study area holds 1e-308. This value is too small."), "AREANum"),
    refused("too_few", "16", "2", 1, {}, "0", kRange, "XNNum"),
    refused("too_many", "16", "2501", 1, {}, "0", kRange, "XNNum"),
    // Sums: no distance is read or checked, whatever the number.
    refused("too_many_with_sums", "16", "2501", 2, {}, "5", kRange, "XNNum"),
    refused("negative_distance", "16", "4", 1, {{1, "1"}, {4, "-2"}}, "0", kNegative, ""),
    // A distance of 0 (a row left as it stood, say) is named with its row.
    refused("zero_distance", "16", "4", 1, {{1, "1"}, {2, "0"}}, "0",
     QStringLiteral("The distance in row 2 is 0: each of the 4 individuals needs its distance to the nearest "
                    "neighbour, greater than 0."),
     "AdvStringGrid1"),
    // A cell beyond the number of individuals is not read.
    refused("beyond_n_not_read", "16", "4", 1, {{1, "1"}, {5, "-2"}, {6, "abc"}}, "0", QString(), ""),
    refused("sums_skip_the_distances", "16", "4", 2, {{1, "-3"}}, "5", QString(), ""),
    // Read before any check: a cell that is not a number comes first.
    refused("text_before_the_checks", "0", "4", 1, {{3, "abc"}}, "0",
     QStringLiteral("Row 3, Distance to Nearest Neighbour: 'abc' is not a number."), ""),
    // Our own check: a sum cannot be negative.
    refused("negative_sum", "16", "4", 2, {}, "-5", QStringLiteral("The sum of distances cannot be negative."), "SUMNum"),
};

class ClarkChecks : public ClarkWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ClarkChecks, InTheirOrderEachNamingItsField) {
  expectRefused(GetParam());
  EXPECT_EQ(resultsAreZero(), !GetParam().boxes.list.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClarkChecks, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(ClarkWindow, FileRoundTripOfBothDataEntries) {
  type(w->FMTEdit, QStringLiteral("Ant nests"));
  distances("16", {"1", "2", "1.5", "1.5"});
  EXPECT_EQ(saveAndReopen("nests.in"),
            QByteArray("Ant nests\r\n16.000\t...Area of study area\r\n4\t...Number of individuals in study area\r\n"
                       "1\t...Data entry type  1=raw data, 2=sum of dist sq.\r\n"
                       "1\t...array of distances to nearest neighbours\r\n2\r\n1.5\r\n1.5\r\n"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 4);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "1.00000");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "1.50000");
  run();
  EXPECT_EQ(results(), (QStringList{"1.500", "1.000", "0.26136", "1.91", "1.50"}));

  // The sums: code 2 and its two lines.
  sums();
  enter(w->SUMNum, "6");
  enter(w->SSNum, "9.5");
  EXPECT_EQ(saveAndReopen("nests.in"),
            QByteArray("Ant nests\r\n16.000\t...Area of study area\r\n4\t...Number of individuals in study area\r\n"
                       "2\t...Data entry type  1=raw data, 2=sum of dist sq.\r\n6.000\t...Sum of distances\r\n"
                       "9.500\t...Sum of distance squared\r\n"));
  EXPECT_EQ(w->Code, 2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(w->SSNum->text(), "9.500");
  run();
  EXPECT_EQ(results(), (QStringList{"1.500", "1.000", "0.26136", "1.91", "1.50"}));

  // Sizes and codes the window does not take.
  struct Case {
    QByteArray content;
    QString message;
  };
  for (const Case& c : {Case{"N\r\n16\r\n2501\r\n", kRange},
                        Case{"C\r\n16\r\n4\r\n3\r\n", QStringLiteral("The data entry code in the file must be 1 or 2.")}}) {
    dialogs.asked.clear();
    load(file("bad.in", c.content));
    EXPECT_EQ(texts(), QStringList{c.message});
  }
}

TEST_F(ClarkWindow, SampleFileLoadsAndRunsAsTheHelpTopicShows) {
  load(sample(QStringLiteral("Clark.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XNNum->text(), "24");
  run();
  // 24 creosote bushes in 1200 square metres, distances summing to 104.2: r_A 4.342,
  // r_E 0.5 / sqrt(0.02) = 3.536, se 0.26136 / sqrt(0.48) = 0.37724, z 2.14, R 1.23.
  EXPECT_EQ(results(), (QStringList{"4.342", "3.536", "0.37724", "2.14", "1.23"}));
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Clarke_Evans.rtf"));
  for (const QString& n : results()) EXPECT_TRUE(help.contains(n)) << n.toStdString();
  expectSavedAsRead(sample(QStringLiteral("Clark.in")));
}

TEST(ClarkMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  const int opened = openFromMenus<TFormClark>("TFormClark", vs::registerPatternWindows, [](TFormClark* w) {
    EXPECT_EQ(w->Code, 1);
    EXPECT_EQ(w->XNNum->text(), "0");
    w->XNNum->setText("5");
  });
  EXPECT_EQ(opened, 2);
}

}  // namespace
