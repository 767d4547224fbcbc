// The Caughley window, driven as a user drives it. Expected values by hand and from R
// (tools/oracles/quadrat_counts.R): for the deer mice caught 1..8 times (38, 22, 14, 9,
// 5, 3, 2, 1; S = 94, SI = 225), Chao's moment estimate f1^2 / (2 f2) + S = 126.82 with
// limits 108.75 and 167.02 at 95 %, the modified estimate 130.87 (110.68, 175.47); the
// geometric fit (SI - 1) S / (SI - S) = 160.73 with Q = (SI - S) / (SI - 1) = 0.585 and
// expected frequencies (1 - Q) TOT2 Q^i; the negative binomial 138.54 with mean 1.624 and
// k 1.7976; the Poisson mean 2.1007 (t / (1 - e^-t) = SI / S, found by the engine in steps
// of 0.001) and 107.1.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "bad_file_case.h"
#include "form_caughley.h"
#include "size_field_case.h"
#include "typed_cell_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kRange = QStringLiteral("The number of frequency classes must be between 3 and 100.");
const QString kClick = QStringLiteral("You must enter the Number of Frequency Classes (3-100) before entering data.");
const QString kNegativeTyped = QStringLiteral("Values cannot be negative.");
const QString kNegativeCount = QStringLiteral("Values for number of individuals must be at least 0.");
const QString kCode = QStringLiteral("The confidence code in the file must be 1, 2 or 3.");

const QStringList kMice = {"38", "22", "14", "9", "5", "3", "2", "1"};

class CaughleyWindow : public WindowTest<TFormCaughley> {
 protected:
  // N and the counts, typed.
  void enter(const QStringList& counts) {
    enterSize(w->NNum, QString::number(counts.size()));
    for (int r = 1; r <= counts.size(); ++r) typeCell(w->AdvStringGrid1, 1, r, counts[r - 1]);
  }
  std::vector<vw::ResultTable*> resultTables() const { return {w->AdvStringGrid2, w->AdvStringGrid3, w->AdvStringGrid4}; }
  std::vector<vp::NumberField*> resultFields() const {
    return {w->TOTNum,    w->AV2Num, w->RNum,   w->TOT2Num,   w->QNum,   w->TOT3Num, w->TMEANNum,
            w->CHAONNum,  w->XLLNum, w->XULNum, w->CHAON2Num, w->XL4Num, w->XU4Num};
  }
  bool resultsAreZero() const {
    for (vp::NumberField* f : resultFields())
      if (f->value() != 0) return false;
    for (vw::ResultTable* t : resultTables())
      for (int r = 1; r <= 100; ++r)
        if (t->cells(1, r) != "0" || t->cells(2, r) != "0") return false;
    return true;
  }
  // The deer mice sample's results, as the help topic shows them.
  void expectMiceResults() {
    EXPECT_EQ(w->CHAONNum->text(), "126.82");
    EXPECT_EQ(w->XLLNum->text(), "108.75");
    EXPECT_EQ(w->XULNum->text(), "167.02");
    EXPECT_EQ(w->CHAON2Num->text(), "130.87");
    EXPECT_EQ(w->XL4Num->text(), "110.68");
    EXPECT_EQ(w->XU4Num->text(), "175.47");
    EXPECT_EQ(w->TOT2Num->text(), "160.73");
    EXPECT_EQ(w->QNum->text(), "0.585");
    EXPECT_EQ(w->TOTNum->text(), "138.54");
    EXPECT_NEAR(w->AV2Num->value(), 1.6241154, 0.001);
    EXPECT_NEAR(w->RNum->value(), 1.79757409, 0.0001);
    EXPECT_NEAR(w->TMEANNum->value(), 2.100712128, 0.0011);
    EXPECT_NEAR(w->TOT3Num->value(), 107.106536391, 225.0 / 2.1 - 225.0 / 2.1015);
  }
};

TEST_F(CaughleyWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Caughley Closed Population Estimators,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Study Name"));
  EXPECT_EQ(w->NNum->text(), "0");
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral("Confidence Limits"));
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->CL1Label->text(), QStringLiteral("95% Confidence Limits"));
  EXPECT_EQ(w->CL2Label->text(), QStringLiteral("95% Confidence Limits"));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Number of Times Captured"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Number of Individuals"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 100);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 100), "100");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 100), "0");
  for (vw::ResultTable* t : resultTables()) {
    EXPECT_EQ(t->cells(0, 0), QStringLiteral("Number of Times Captured"));
    EXPECT_EQ(t->cells(1, 0), QStringLiteral("Observed Frequencies"));
    EXPECT_EQ(t->cells(2, 0), QStringLiteral("Expected Frequencies"));
    EXPECT_EQ(t->dataRows(), 100);
    EXPECT_EQ(t->cells(0, 37), "37");
  }
  EXPECT_TRUE(resultsAreZero());
  EXPECT_TRUE(w->OpenBitBtn1);
  EXPECT_TRUE(w->SaveInputBitBtn1);
}

TEST_F(CaughleyWindow, RunGivesChaosEstimatesAndTheFitsAndRepeatsTheDataAsObserved) {
  type(w->FMTEdit, QStringLiteral("Deer mice"));
  enter(kMice);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  expectMiceResults();
  // Geometric expected frequencies in the number form with 3 decimals.
  EXPECT_EQ(w->AdvStringGrid3->cells(2, 1), "39.027");
  EXPECT_EQ(w->AdvStringGrid3->cells(2, 8), "0.913");
  // Poisson: TOT3 e^-t t^i / i!, here with the engine's own t.
  const double t = w->TMEANNum->value(), tot3 = w->TOT3Num->value();
  EXPECT_NEAR(w->AdvStringGrid4->cells(2, 1).toDouble(), tot3 * std::exp(-t) * t, 0.05);
  // Every result table repeats the data table as observed, row for row.
  for (vw::ResultTable* t : resultTables()) {
    EXPECT_EQ(t->dataRows(), 8);
    for (int r = 1; r <= 100; ++r) EXPECT_EQ(t->cells(1, r), w->AdvStringGrid1->cells(1, r)) << r;
    EXPECT_EQ(t->cells(2, 9), "0.000");  // beyond N
  }
  EXPECT_TRUE(report().contains(QStringLiteral("  Deer mice")));
  EXPECT_TRUE(report().contains(QStringLiteral("Population Size =       126.82 (Moment Estimator)")));
}

TEST_F(CaughleyWindow, ConfidenceLevelRelabelsBothLimitsAndClearsEverything) {
  enter(kMice);
  run();
  ASSERT_FALSE(resultsAreZero());
  const char* labels[] = {"90% Confidence Limits", "95% Confidence Limits", "99% Confidence Limits"};
  for (int item : {2, 0, 1}) {
    clickOption(w->RadioGroup1->button(item));
    EXPECT_EQ(w->LCL, item + 1);
    EXPECT_EQ(w->CL1Label->text(), QString::fromLatin1(labels[item]));
    EXPECT_EQ(w->CL2Label->text(), QString::fromLatin1(labels[item]));
    EXPECT_TRUE(resultsAreZero());
    run();
  }
  // At 99 %, 30, 12, 5, 2 caught 1..4 times: S = 49, Chao 86.50 (60.27, 173.78),
  // modified 92.64 (62.22, 192.98).
  clickOption(w->RadioGroup1->button(2));
  enter({"30", "12", "5", "2"});
  run();
  EXPECT_EQ(w->CHAONNum->text(), "86.50");
  EXPECT_EQ(w->XLLNum->text(), "60.27");
  EXPECT_EQ(w->XULNum->text(), "173.78");
  EXPECT_EQ(w->CHAON2Num->text(), "92.64");
  EXPECT_EQ(w->XL4Num->text(), "62.22");
  EXPECT_EQ(w->XU4Num->text(), "192.98");
  EXPECT_EQ(w->TOT2Num->text(), "133.00");
  EXPECT_TRUE(report().contains(QStringLiteral("99 % Confidence Limits")));
}

TEST_F(CaughleyWindow, InputChangesAndTableClicksClearTheResults) {
  enter(kMice);
  run();
  ASSERT_FALSE(resultsAreZero());
  QTest::keyClick(w->NNum, Qt::Key_End);
  QTest::keyClick(w->NNum, Qt::Key_Backspace);
  EXPECT_TRUE(resultsAreZero());
  enterSize(w->NNum, "8");
  run();
  ASSERT_FALSE(resultsAreZero());
  clickCell(w->AdvStringGrid1, 1, 3);
  EXPECT_TRUE(resultsAreZero());
  EXPECT_TRUE(texts().isEmpty());
}

// Four counts typed, then N set (not left) and the cells of column 1 set as a file sets
// them ((row, text) each), then the title; the focus checked on N if `focusOnN`.
Refusal refused(const char* name, const char* n, const std::vector<std::pair<int, const char*>>& cells,
                const QString& message, bool focusOnN) {
  std::vector<Edit> edits = {typed("NNum", "4")};
  const char* counts[] = {"10", "6", "3", "1"};
  for (int r = 1; r <= 4; ++r) edits.push_back(typedCell("AdvStringGrid1", 1, r, counts[r - 1]));
  edits.push_back(written("NNum", n));
  for (const auto& [row, text] : cells) edits.push_back(written("AdvStringGrid1", 1, row, text));
  edits.push_back(keyed("FMTEdit", "title"));
  return Refusal{name, {}, nullptr, edits, message, focusOnN ? "NNum" : nullptr}.showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("n_two", "2", {}, kRange, true),
    refused("n_above_hundred", "101", {}, kRange, true),
    refused("n_empty", "", {}, kRange, true),
    refused("n_decimal", "3.5", {}, QStringLiteral("The number of frequency classes must be a whole number ('3.5' is "
                                                   "not)."), true),
    // The size is checked before any cell is read.
    refused("n_out_of_range_before_cells", "0", {{1, "abc"}}, kRange, true),
    refused("cell_not_a_number", "4", {{2, "abc"}}, QStringLiteral("Number of Times Captured 2, Number of "
                                                                   "Individuals: 'abc' is not a number."),
            false),
    refused("negative_count", "4", {{2, "-1"}}, kNegativeCount, false),
    refused("decimal_count", "4", {{3, "2.5"}}, QStringLiteral("Number of Times Captured 3, Number of Individuals "
                                                               "must be a whole number ('2.5' is not)."), false),
    // Row order decides between a count that is negative and one that is not whole.
    refused("negative_before_decimal", "4", {{1, "-3"}, {2, "2.5"}}, kNegativeCount, false),
    refused("decimal_before_negative", "4", {{1, "2.5"}, {2, "-3"}},
            QStringLiteral("Number of Times Captured 1, Number of Individuals must be a whole number ('2.5' is not)."),
            false),
};

class CaughleyRefused : public CaughleyWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CaughleyRefused, NamesTheFirstFaultAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, CaughleyRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(CaughleyWindow, SmallestAndLargestNumberOfClassesRun) {
  enter({"20", "10", "4"});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->CHAONNum->text(), "54.00");  // 20^2 / 20 + 34
  // 100 classes, counts of 0 accepted.
  enterSize(w->NNum, "100");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->CHAONNum->text(), "54.00");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 100);
}

// Three occasions, 10, 4 and 4 animals caught once, twice and three times: 3 f3 = t f2 = 12,
// so the modification's factor is 0 (it showed an infinite population). The modified
// estimate is the moment estimate 10^2 / 8 + 18 = 30.50 (by hand); its limits, whose
// variance the factor takes beyond any number, show blank with the reason.
TEST_F(CaughleyWindow, AModificationFactorOfZeroGivesTheMomentEstimateWithoutLimits) {
  enter({"10", "4", "4"});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->CHAONNum->text(), "30.50");
  EXPECT_EQ(w->CHAON2Num->text(), "30.50");
  EXPECT_FALSE(w->XLLNum->text().isEmpty());
  EXPECT_EQ(QStringList({w->XL4Num->text(), w->XU4Num->text()}), QStringList({"", ""}));
  EXPECT_TRUE(w->ResultNoteLabel->reasons().contains(QStringLiteral(
      "With 3 f3 = t f2 (three times the animals caught three times equal the occasions times those caught twice), "
      "the confidence limits of the modified estimator cannot be computed.")))
      << w->ResultNoteLabel->reasons().toStdString();
}

// No animal caught twice: Chao's estimates, and the fits that need an animal caught more
// than once, show blank with the report's reasons in the window.
TEST_F(CaughleyWindow, EveryAnimalCaughtOnceRunsWithoutChao) {
  enter({"5", "0", "0"});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  for (vp::NumberField* f : {w->CHAONNum, w->XLLNum, w->XULNum, w->CHAON2Num, w->XL4Num, w->XU4Num, w->TOT2Num,
                             w->TOT3Num})
    EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
  EXPECT_TRUE(w->ResultNoteLabel->reasons().contains(
      QStringLiteral("No animals caught twice: Chao's formulae impossible to use.")));
  EXPECT_TRUE(report().contains(QStringLiteral("NO ANIMALS CAUGHT TWICE!")));
}

TEST_F(CaughleyWindow, TypedCountsAreCheckedAsTheyAreEntered) {
  enterSize(w->NNum, "5");
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 1, 2, "-2", {kNegativeTyped}},
                       {"AdvStringGrid1", 1, 2, "1.5", {"Number of Times Captured 2, Number of Individuals must be a "
                                                        "whole number ('1.5' is not)."}},
                       {"AdvStringGrid1", 1, 2, "abc", {"Number of Times Captured 2, Number of Individuals must be a "
                                                        "whole number ('abc' is not)."}},
                       {"AdvStringGrid1", 1, 2, "0", {}},
                       {"AdvStringGrid1", 1, 2, "17", {}},
                   });
}

TEST_F(CaughleyWindow, SizeSetsAllFourTablesOrWarns) {
  const auto all = [](int rows) -> std::vector<std::pair<const char*, int>> {
    return {{"AdvStringGrid1", rows}, {"AdvStringGrid2", rows}, {"AdvStringGrid3", rows}, {"AdvStringGrid4", rows}};
  };
  expectSizeSteps(w, dialogs,
                  {{"NNum", "4", all(4)},
                   {"NNum", "0", all(100), kRange},
                   {"NNum", "3", all(3)},
                   {"NNum", "101", all(100), kRange},
                   {"NNum", "100", all(100)}});
  w->NNum->setText("2");
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(texts(), QStringList{kClick});
}

TEST_F(CaughleyWindow, SampleFileLoadsAndRunsAsTheHelpTopicShows) {
  load(sample(QStringLiteral("Caughley.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Deer mice, Birch Hollow live-trap grid, 8 nights"));
  EXPECT_EQ(w->NNum->text(), "8");
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(w->AdvStringGrid1->cells(1, r), kMice[r - 1]);
  for (vw::ResultTable* t : resultTables()) EXPECT_EQ(t->dataRows(), 8);
  run();
  expectMiceResults();
  // The help topic's worked example holds these numbers.
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Caughley.rtf"));
  for (const char* n : {"126.82", "108.75", "167.02", "130.87", "160.73", "0.585", "138.54"})
    EXPECT_TRUE(help.contains(QString::fromLatin1(n))) << n;
}

TEST_F(CaughleyWindow, SavedFileHasNAloneAndReloadsIntoTheSameTable) {
  type(w->FMTEdit, QStringLiteral("Voles, four nights"));
  enter({"30", "12", "5", "2"});
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(saveAndReopen("voles.in"),
            QByteArray("Voles, four nights\r\n4\r\n1\t...Confidence limits: 1=90, 2=95, 3=99 %\r\n"
                       "30\t...frequency distribution of no. captured\r\n12\r\n5\r\n2\r\n"));
  EXPECT_EQ(w->NNum->text(), "4");
  EXPECT_EQ(w->LCL, 1);
  EXPECT_EQ(w->CL1Label->text(), QStringLiteral("90% Confidence Limits"));
  EXPECT_EQ(w->CL2Label->text(), QStringLiteral("90% Confidence Limits"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 4);
  for (vw::ResultTable* t : resultTables()) EXPECT_EQ(t->dataRows(), 4);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "30");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "2");
  // The sample saved again is the same file.
  load(sample(QStringLiteral("Caughley.in")));
  expectSavedAsRead(sample(QStringLiteral("Caughley.in")));
}

TEST_F(CaughleyWindow, FileCountsAreShownWithoutDecimalsAndBadSizesOrCodesGiveTheirMessages) {
  load(file("decimals.in", "Decimals\r\n3\r\n3\r\n12.0\r\n5\r\n1\r\n"));
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "12");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "5");
  EXPECT_EQ(w->LCL, 3);
  // A count with a fraction is not rounded: the file is refused, naming its row, and the
  // window keeps what it had.
  load(file("fraction.in", "Fraction\r\n3\r\n1\r\n7\r\n5.6\r\n1\r\n"));
  EXPECT_EQ(texts(), QStringList{QStringLiteral("Row 2 holds 5.6, which is not a whole number.")});
  EXPECT_EQ(w->FMTEdit->text(), "Decimals");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "12");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "5");
  EXPECT_EQ(w->LCL, 3);
  expectFilesRefused(
      w, dialogs, profile.folder("data"),
      {
          {"size", "Big\r\n101\r\n2\r\n", kRange},
          {"code", "Code\r\n3\r\n4\r\n1\r\n2\r\n3\r\n", kCode},
          {"format", "Bad\r\n3\r\n2\r\n1\r\nx\r\n", vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))},
      });
}

TEST(CaughleyMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  int runs = 0;
  const int opened = openFromMenus<TFormCaughley>("TFormCaughley", vs::registerPopulationWindows, [&](TFormCaughley* w) {
    EXPECT_EQ(w->NNum->text(), "0");
    EXPECT_EQ(w->LCL, 2);
    w->NNum->setText("3");
    QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
    ++runs;
  });
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(runs, 2);
}

}  // namespace
