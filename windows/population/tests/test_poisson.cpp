// The Poisson window, driven as a user drives it. Expected values by hand and from R
// (tools/oracles/quadrat_counts.R): 50 quadrats holding 0..4 individuals 12, 20, 11, 5
// and 2 times have mean 65 / 50 = 1.3, variance (141 - 65^2 / 50) / 49 = 1.153061,
// variance-to-mean ratio 0.886970 and chi-square 49 x 0.886970 = 43.46 on 49 d.f.;
// expected frequencies 50 dpois(x, 1.3), the class after the last taking the rest of 50;
// chi-square 1.1335 unpooled (4 d.f.); with the last three cells combined 0.5149 (2 d.f.)
// and Williams' G 0.5032. One quadrat: by hand (its test).
#include <gtest/gtest.h>

#include <QFile>
#include <QTabWidget>

#include "block_selection.h"
#include "form_poisson.h"
#include "quadrat_counts.h"
#include "size_field_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kRange = QStringLiteral("Number of frequency classes must be between 2 and 100.");
const QString kClick = QStringLiteral("You must enter the Number of Frequency Classes (2-100) before entering data.");
const QString kNegative = QStringLiteral("Values cannot be negative.");

const QStringList kCounts = {"12", "20", "11", "5", "2"};

class PoissonWindow : public WindowTest<TFormPoisson> {
 protected:
  void enter(const QStringList& frequencies) {
    enterSize(w->NCLASSNum, QString::number(frequencies.size()));
    for (int r = 1; r <= frequencies.size(); ++r) typeCell(w->AdvStringGrid1, 1, r, frequencies[r - 1]);
  }
  std::vector<vp::NumberField*> resultFields() const {
    return {w->NNum,   w->XBARNum,   w->VAR1Num, w->VNEWNum, w->CHI3Num,   w->N66Num,    w->ALPHA7Num,
            w->CHI2Num, w->NDFNum,   w->ALPHA8Num, w->N1Num, w->N5Num,     w->NCOMNum,   w->CHI4Num,
            w->NDF4Num, w->ALPHA9Num, w->GWILL2Num, w->NDF5Num, w->ALPHAXNum, w->N1CNum, w->N5CNum};
  }
  bool resultsAreZero() const {
    for (vp::NumberField* f : resultFields())
      if (f->value() != 0) return false;
    for (int r = 1; r <= 100; ++r)
      for (int c = 0; c < 3; ++c)
        if (w->AdvStringGrid2->cells(c, r) != "0") return false;
    return true;
  }
};

TEST_F(PoissonWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Sampling from a Poisson Distribution,  Version 7.4"));
  EXPECT_EQ(w->NCLASSNum->text(), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Number of Individuals in Quadrat"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Frequency"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 100);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 1), "0");  // rows labelled 0 to 99
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 100), "99");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 100), "0");
  EXPECT_EQ(w->AdvStringGrid1->fixedCols(), 1);
  EXPECT_TRUE(vp::usesBlockSelection(w->AdvStringGrid1));
  EXPECT_EQ(w->AdvStringGrid2->fixedCols(), 0);
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 0), QStringLiteral("Number of Individuals in Quadrat"));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), QStringLiteral("Observed Frequency"));
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 0), QStringLiteral("Expected Frequencies in Poisson Distribution"));
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 100);
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(PoissonWindow, RunGivesTheMomentsTheTestsAndTheExpectedFrequencies) {
  type(w->FMTEdit, QStringLiteral("Clover heads"));
  enter(kCounts);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "50");
  EXPECT_EQ(w->XBARNum->text(), "1.3000");
  EXPECT_EQ(w->VAR1Num->text(), "1.15306");
  EXPECT_EQ(w->VNEWNum->text(), "0.887");
  EXPECT_EQ(w->CHI3Num->text(), "43.46");
  EXPECT_EQ(w->N66Num->text(), "49");
  EXPECT_NEAR(w->ALPHA7Num->value(), 0.6963720192, 0.005);  // an approximation of the tail
  EXPECT_EQ(w->CHI2Num->text(), "1.13");
  EXPECT_EQ(w->NDFNum->text(), "4");
  EXPECT_NEAR(w->ALPHA8Num->value(), 0.8889267033, 0.005);
  EXPECT_EQ(w->NCOMNum->text(), "3");
  EXPECT_EQ(w->CHI4Num->text(), "0.51");
  EXPECT_EQ(w->NDF4Num->text(), "2");
  EXPECT_NEAR(w->ALPHA9Num->value(), 0.7730118152, 0.005);
  EXPECT_EQ(w->GWILL2Num->text(), "0.503");
  EXPECT_EQ(w->NDF5Num->text(), "2");
  EXPECT_NEAR(w->ALPHAXNum->value(), 0.7775528274, 0.005);
  // Each test its own table's small expected frequencies: with no cells combined three
  // below 5 and one below 1 (4.990, 1.622, 0.533); with the last three combined
  // 13.627, 17.715, 11.514 and 7.144, none below 5.
  EXPECT_EQ(w->N5Num->text(), "3");
  EXPECT_EQ(w->N1Num->text(), "1");
  EXPECT_EQ(w->N5CNum->text(), "0");
  EXPECT_EQ(w->N1CNum->text(), "0");

  // N + 2 rows: the counts, the observed frequencies (0 beyond N), the expected ones.
  ASSERT_EQ(w->AdvStringGrid2->dataRows(), 7);
  const QStringList expected = {"13.627", "17.715", "11.514", "4.990", "1.622", "0.533", "0.000"};
  const QStringList observed = {"12", "20", "11", "5", "2", "0", "0"};
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(w->AdvStringGrid2->cells(0, r), QString::number(r - 1)) << r;
    EXPECT_EQ(w->AdvStringGrid2->cells(1, r), observed[r - 1]) << r;
    EXPECT_EQ(w->AdvStringGrid2->cells(2, r), expected[r - 1]) << r;
  }
  EXPECT_TRUE(report().contains(QStringLiteral("** Clover heads")));
}

TEST_F(PoissonWindow, BlankFrequenciesOfEveryRowBecomeZeroOnARun) {
  enter(kCounts);
  w->AdvStringGrid1->setCells(1, 3, "");
  w->AdvStringGrid1->setCells(1, 80, " ");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 80), "0");
  EXPECT_EQ(w->NNum->text(), "39");
}

TEST_F(PoissonWindow, SmallestAndLargestNumberOfClassesRun) {
  enter({"30", "20"});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XBARNum->text(), "0.4000");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 4);
  // 100 classes: the result table holds the engine's 100 classes.
  enterSize(w->NCLASSNum, "100");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 100);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "50");
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 100), "99");
}

// One quadrat, holding 2: the mean is 2, but there is no variance (0 / 0), so the variance,
// the ratio and its test show blank with the reason. The goodness of fit without pooling
// compares 1 quadrat with 1 x dpois(0:2, 2) = 0.1353, 0.2707, 0.2707 and the rest 0.3233:
// chi-square 0.1353 + 0.2707 + 0.7293^2 / 0.2707 + 0.3233 = 2.69 on 4 - 2 d.f. (by hand);
// pooled to expected frequencies above 3 and in Williams' test it has no degree of freedom
// left, and shows blank.
TEST_F(PoissonWindow, OneQuadratGivesNoVarianceAndNoTestWithoutADegreeOfFreedom) {
  enter({"0", "0", "1"});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "1");
  EXPECT_EQ(w->XBARNum->text(), "2.0000");
  for (vp::NumberField* f : {w->VAR1Num, w->VNEWNum, w->CHI3Num, w->N66Num, w->ALPHA7Num, w->CHI4Num, w->NDF4Num,
                             w->ALPHA9Num, w->GWILL2Num, w->NDF5Num, w->ALPHAXNum})
    EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
  EXPECT_EQ(w->CHI2Num->text(), "2.69");
  EXPECT_EQ(w->NDFNum->text(), "2");
  EXPECT_EQ(w->ResultNoteLabel->reasons(), vw::kOneQuadrat + QLatin1Char('\n') + vw::kNoDegreeOfFreedom);
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 3), "0.271");
}

// The counts of kCounts typed, then N set (not left) and the cells of column 1 set as a
// file sets them ((row, text) each), then the title; the focus checked on N if `focusOnN`.
Refusal refused(const char* name, const char* n, const std::vector<std::pair<int, const char*>>& cells,
                const QString& message, bool focusOnN) {
  std::vector<Edit> edits = {typed("NCLASSNum", QString::number(kCounts.size()))};
  for (int r = 1; r <= kCounts.size(); ++r) edits.push_back(typedCell("AdvStringGrid1", 1, r, kCounts[r - 1]));
  edits.push_back(written("NCLASSNum", n));
  for (const auto& [row, text] : cells) edits.push_back(written("AdvStringGrid1", 1, row, text));
  edits.push_back(keyed("FMTEdit", "title"));
  return Refusal{name, {}, nullptr, edits, message, focusOnN ? "NCLASSNum" : nullptr}.showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("n_one", "1", {}, kRange, true),
    refused("n_above_hundred", "101", {}, kRange, true),
    refused("n_empty", "", {}, kRange, true),
    refused("negative", "5", {{4, "-1"}}, kNegative, false),
    refused("decimal", "5", {{2, "2.5"}}, QStringLiteral("Number of Individuals in Quadrat 1, Frequency must be a "
                                                         "whole number ('2.5' is not)."), false),
    // Every row is read first, beyond N too, before any check.
    refused("text_beyond_n", "5", {{60, "abc"}}, QStringLiteral("Number of Individuals in Quadrat 59, Frequency: "
                                                                "'abc' is not a number."), false),
    refused("text_before_the_size_check", "1", {{2, "x"}}, QStringLiteral("Number of Individuals in Quadrat 1, "
                                                                          "Frequency: 'x' is not a number."),
            false),
    // Beyond N a frequency is not checked.
    refused("negative_before_decimal", "5", {{1, "-2"}, {3, "1.5"}}, kNegative, false),
};

class PoissonRefused : public PoissonWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PoissonRefused, NamesTheFirstFaultAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, PoissonRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(PoissonWindow, NegativeFrequencyBeyondNIsNotChecked) {
  enter(kCounts);
  w->AdvStringGrid1->setCells(1, 9, "-4");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "50");
}

TEST_F(PoissonWindow, TypedFrequenciesAreChecked) {
  enterSize(w->NCLASSNum, "5");
  struct Case {
    const char* typed;
    QString message;
  };
  const Case cases[] = {{"-1", kNegative},
                        {"1.5", QStringLiteral("Number of Individuals in Quadrat 2, Frequency must be a whole number "
                                               "('1.5' is not).")},
                        {"4", QString()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid1, 1, 3, QString::fromLatin1(c.typed));
    EXPECT_EQ(texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), c.message.isEmpty() ? QString::fromLatin1(c.typed) : "0");
  }
}

TEST_F(PoissonWindow, SizeSetsBothTablesOrWarnsAndClicksAskForIt) {
  expectSizeSteps(w, dialogs,
                  {{"NCLASSNum", "5", {{"AdvStringGrid1", 5}, {"AdvStringGrid2", 7}}},
                   {"NCLASSNum", "1", {{"AdvStringGrid1", 100}, {"AdvStringGrid2", 100}}, kRange},
                   {"NCLASSNum", "2", {{"AdvStringGrid1", 2}, {"AdvStringGrid2", 4}}},
                   {"NCLASSNum", "99", {{"AdvStringGrid1", 99}, {"AdvStringGrid2", 100}}},
                   {"NCLASSNum", "150", {{"AdvStringGrid1", 100}, {"AdvStringGrid2", 100}}, kRange}});
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{kClick});
}

TEST_F(PoissonWindow, ChangesAndClicksClearTheResults) {
  enter(kCounts);
  run();
  ASSERT_FALSE(resultsAreZero());
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_TRUE(resultsAreZero());
  run();
  ASSERT_FALSE(resultsAreZero());
  enterSize(w->NCLASSNum, "6");
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(PoissonWindow, TheTableOpensACellOnEnterAndMarksBlocks) {
  enterSize(w->NCLASSNum, "5");
  w->AdvStringGrid1->setFocus();
  w->AdvStringGrid1->setCurrentCell(1, 2);
  QTest::keyClick(w->AdvStringGrid1, Qt::Key_Return);
  EXPECT_TRUE(w->AdvStringGrid1->isEditing());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  paste(w->AdvStringGrid1, 1, 1, "3\r\n4\r\n5\r\n");
  w->AdvStringGrid1->selectAll();
  EXPECT_TRUE(w->AdvStringGrid1->copySelection().startsWith(QStringLiteral("3\r\n4\r\n5\r\n0\r\n")));
}

TEST_F(PoissonWindow, SampleFileLoadsAndRunsAsTheHelpTopicShows) {
  load(sample(QStringLiteral("Poisson.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Dandelion rosettes per 0.25 m2 quadrat, north meadow"));
  EXPECT_EQ(w->NCLASSNum->text(), "7");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 9);
  run();
  // 100 quadrats: mean 2.04, variance 2.16, ratio 1.0588, chi-square 104.82 on 99 d.f.
  // (R: p = 0.3252); six of the seven classes and the tail kept apart after pooling.
  EXPECT_EQ(w->NNum->text(), "100");
  EXPECT_EQ(w->XBARNum->text(), "2.0400");
  EXPECT_EQ(w->VAR1Num->text(), "2.16000");
  EXPECT_EQ(w->VNEWNum->text(), "1.059");
  EXPECT_EQ(w->CHI3Num->text(), "104.82");
  EXPECT_NEAR(w->ALPHA7Num->value(), 0.3252074024, 0.005);
  EXPECT_EQ(w->CHI2Num->text(), "1.50");
  EXPECT_EQ(w->NDFNum->text(), "6");
  EXPECT_EQ(w->NCOMNum->text(), "3");
  EXPECT_EQ(w->CHI4Num->text(), "0.60");
  EXPECT_EQ(w->NDF4Num->text(), "4");
  EXPECT_EQ(w->GWILL2Num->text(), "0.569");
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 1), "13.003");
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 3), "27.056");
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Poisson.rtf"));
  for (const char* n : {"2.0400", "2.16000", "1.059", "104.82", "1.50", "0.60", "0.569", "13.003", "27.056"})
    EXPECT_TRUE(help.contains(QString::fromLatin1(n))) << n;
}

TEST_F(PoissonWindow, SavedFileReloadsIntoTheSameCellsAndTheFirstColumnIsNotRead) {
  type(w->FMTEdit, QStringLiteral("Six classes"));
  enter({"4", "9", "7", "3", "1", "1"});
  EXPECT_EQ(expectRoundTrip("six.in"),
            QByteArray("Six classes\r\n6\t...Number of frequency classes\r\n"
                       "0\t4\t...Array of quadrat number and number of individuals in quadrat\r\n"
                       "1\t9\r\n2\t7\r\n3\t3\r\n4\t1\r\n5\t1\r\n"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 6);
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 8);
  const QStringList cells = {"4", "9", "7", "3", "1", "1"};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(w->AdvStringGrid1->cells(1, r), cells[r - 1]);
  // Rows keep their labels whatever the file's first column says; frequencies are shown
  // without decimals.
  load(file("odd.in", "Odd\r\n3\r\n7\t2.0\r\n8\t3\r\n9\t0.0\r\n"));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 1), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "2");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "0");
  // A frequency with a fraction is not rounded: the file is refused, naming its row, and
  // the window keeps what it had.
  dialogs.asked.clear();
  load(file("fraction.in", "Fraction\r\n3\r\n0\t4\r\n1\t2.6\r\n2\t1\r\n"));
  EXPECT_EQ(texts(), QStringList{QStringLiteral("Row 2 holds 2.6, which is not a whole number.")});
  EXPECT_EQ(w->FMTEdit->text(), "Odd");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "2");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "3");
  // The sample saved again is the same file.
  dialogs.asked.clear();
  load(sample(QStringLiteral("Poisson.in")));
  expectSavedAsRead(sample(QStringLiteral("Poisson.in")));
  // A size out of range in a file.
  dialogs.asked.clear();
  load(file("big.in", "Big\r\n101\r\n"));
  EXPECT_EQ(texts(), QStringList{kRange});
}

TEST(PoissonMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  const int opened = openFromMenus<TFormPoisson>("TFormPoisson", vs::registerPopulationWindows, [](TFormPoisson* w) {
    EXPECT_EQ(w->NCLASSNum->text(), "0");
    EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "0");
    w->AdvStringGrid1->setCells(1, 1, "7");
  });
  EXPECT_EQ(opened, 2);
}

}  // namespace
