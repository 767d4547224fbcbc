// The ranked set sampling window, driven as a user drives it.
//
// Expected values by hand and from R (tools/oracles/pattern_windows.R): M = 3 ranks, NR = 2
// cycles with measurements (2, 5, 9) and (3, 4, 11): N = 6, mean 34 / 6 = 5.66667, the
// variances within ranks 0.5, 0.5 and 2, standard error sqrt(3 / (3^2 x 2)) = 0.40825,
// limits 5.66667 -+ t x 0.40825 with t = 2.571 (95 %, 5 degrees of freedom: 4.61706 and
// 6.71627) or 2.015 (90 %: 4.84405 and 6.48929), relative precision M s^2 / sum of the
// rank variances = 3 x 12.6667 / 3 = 12.67. Square roots of the same values: mean
// 2.28316, standard error 0.08449, limits 2.06593 and 2.50039, relative precision 12.71.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include "bad_file_case.h"
#include "confidence_code.h"
#include "form_rankset.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kRanksRange = QStringLiteral("The number of measurements to rank must be between 2 and 15.");
const QString kCyclesRange =
    QStringLiteral("The number of cycles of repeated measurements must be between 2 and 600.");
const QString kCyclesCheck = QStringLiteral("The number of repeated sampling cycles must be between 2 and 600.");
const QString kClick = QStringLiteral(
    "You must enter the number of measurements to rank (2-15) and the number of repeated sampling cycles (2-600) "
    "before entering measurement data.");

const QColor kSilver(192, 192, 192);

class RankSetWindow : public WindowTest<TFormRankSet> {
 protected:
  void sizes(const QString& m, const QString& nr) {
    enterSize(w->MNum, m);
    enterSize(w->NRNum, nr);
  }
  // The measurement of rank j in cycle k, typed into its cell.
  void measure(int m, int k, int j, const QString& value) { typeCell(w->AdvStringGrid1, j, (k - 1) * m + j, value); }
  // The example: 3 ranks, 2 cycles, measurements set into their cells.
  void example() {
    sizes("3", "2");
    const char* values[] = {"2", "5", "9", "3", "4", "11"};
    for (int r = 1; r <= 6; ++r) w->AdvStringGrid1->setCells((r - 1) % 3 + 1, r, QString::fromLatin1(values[r - 1]));
  }
  // The user picks a transformation from the list.
  void transform(int index) {
    w->ComboBox1->setCurrentIndex(index);
    emit w->ComboBox1->activated(index);
  }
  void confidence(int item) { clickOption(w->RadioGroup2->button(item)); }
  QStringList results() const {
    QStringList out;
    for (auto* f : {w->NNum, w->YBARNum, w->SYBARNum, w->YBARL1Num, w->YBARL2Num, w->RPNum}) out << f->text();
    return out;
  }
  bool resultsAreZero() const {
    for (auto* f : {w->NNum, w->YBARNum, w->SYBARNum, w->YBARL1Num, w->YBARL2Num, w->RPNum})
      if (f->value() != 0) return false;
    return true;
  }
  QColor background(int col, int row) const {
    return w->AdvStringGrid1->gridModel()->colors(col, row).background.value_or(QColor());
  }
};

TEST_F(RankSetWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), "Rank Set Sampling,  Version 7.4");
  EXPECT_EQ(focusName(), "FMTEdit");
  EXPECT_EQ(w->MNum->text(), "0");
  EXPECT_EQ(w->NRNum->text(), "0");
  // The transformation: ten items, none chosen, reading "Nothing".
  ASSERT_EQ(w->ComboBox1->count(), 10);
  const QStringList items{"Nothing", "Absolute value", "Square root", "Square root (X+0.5)", "X**2", "Log-10 X",
                          "Log-10 (X+1)", "Arcsin (square root X) for proportions", "Arcsin (square root X) for %",
                          "Reciprocal of X"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w->ComboBox1->itemText(i), items[i]);
  EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(w->ComboBox1->placeholderText(), "Nothing");
  EXPECT_EQ(w->ComboBox1->maxVisibleItems(), 10);
  EXPECT_EQ(w->ITRANS, 0);
  EXPECT_EQ(w->findChild<QLabel*>("StaticText1")->text(), "Transformation Code for Measurements");
  EXPECT_EQ(w->findChild<QLabel*>("GreyLabel")->text(),
            "There is no need to measure the variable of interest in the grey boxes (any data entered in grey "
            "boxes will be ignored).");
  // The table before any size: cycles in blocks of 15 rows, every cell grey and empty.
  auto* t = w->AdvStringGrid1;
  EXPECT_EQ(t->colCount(), 16);
  EXPECT_EQ(t->rowCount(), 9001);
  EXPECT_EQ(t->cells(0, 0), "Cycle");
  EXPECT_EQ(t->cells(1, 0), "Rank 1");
  EXPECT_EQ(t->cells(15, 0), "Rank 15");
  EXPECT_EQ(t->cells(0, 1), "1");
  EXPECT_EQ(t->cells(0, 2), "");
  EXPECT_EQ(t->cells(0, 16), "2");
  EXPECT_EQ(t->cells(0, 8986), "600");
  const std::pair<int, int> grey[] = {{1, 1}, {2, 2}, {15, 15}, {7, 9000}};
  for (auto [c, r] : grey) {
    EXPECT_EQ(t->cells(c, r), "");
    EXPECT_EQ(background(c, r), kSilver);
  }
  EXPECT_TRUE(t->editable());
  EXPECT_EQ(w->RadioGroup2->title(), "Confidence Limits");
  EXPECT_TRUE(w->RadioGroup2->button(1)->isChecked());
  EXPECT_EQ(w->CLLabel->text(), "95% Confidence Limits");
  EXPECT_EQ(w->findChild<QLabel*>("LabelTo")->text(), " to ");
  EXPECT_EQ(w->findChild<QLabel*>("LabelRP")->text(),
            "Relative Precision of Ranked Set Sampling to Simple Random Sampling is");
  EXPECT_EQ(results(), (QStringList{"0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(w->GeneralHelp, w->HelpButton);
  EXPECT_EQ(w->GeneralHelp->objectName(), "GeneralHelp");
  EXPECT_EQ(w->GeneralHelp->text(), "Help");
}

TEST_F(RankSetWindow, ThreeRanksTwoCyclesLayTheTableOut) {
  enterSize(w->MNum, "3");
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 9001);  // no cycles yet
  enterSize(w->NRNum, "2");
  EXPECT_TRUE(texts().isEmpty());
  auto* t = w->AdvStringGrid1;
  EXPECT_EQ(t->rowCount(), 7);
  EXPECT_EQ(t->colCount(), 4);
  EXPECT_EQ(t->cells(0, 0), "Cycle");
  const QStringList cycles{"1", "", "", "2", "", ""};
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(t->cells(0, r), cycles[r - 1]) << r;
    for (int c = 1; c <= 3; ++c) {
      const bool measured = c == (r - 1) % 3 + 1;  // (1, 1), (2, 2), (3, 3), (1, 4), (2, 5), (3, 6)
      EXPECT_EQ(w->isMeasurementCell(c, r), measured) << c << "," << r;
      EXPECT_EQ(t->cells(c, r), measured ? "" : "X") << c << "," << r;
      EXPECT_EQ(background(c, r), measured ? QColor(Qt::white) : kSilver) << c << "," << r;
    }
  }
  // The hidden part of the table was cleared: no cycle of the show remains.
  EXPECT_EQ(t->cells(0, 16), "");
}

TEST_F(RankSetWindow, EnterAndTabGoFromOneMeasurementToTheNextAndTheRunGivesTheMean) {
  type(w->FMTEdit, "Shrub heights, transect 4");
  sizes("3", "2");
  auto* t = w->AdvStringGrid1;
  t->setFocus();
  t->setCurrentCell(1, 1);
  const char* values[] = {"2", "5", "9", "3", "4", "11"};
  for (int i = 0; i < 6; ++i) {
    for (char ch : std::string(values[i])) QTest::keyClick(QApplication::focusWidget(), ch);
    QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Tab : Qt::Key_Return);
    QApplication::processEvents();
    if (i < 5) {
      EXPECT_EQ(t->currentCell(), QPoint((i + 1) % 3 + 1, i + 2)) << i;
    }
  }
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(t->cells((r - 1) % 3 + 1, r), values[r - 1]) << r;
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), (QStringList{"6", "5.66667", "0.40825", "4.61706", "6.71627", "12.67"}));
  EXPECT_TRUE(report().contains("Data Transformation: No transformation applied"));
  EXPECT_TRUE(report().contains("Shrub heights, transect 4"));
  // The grey cells hold "X" and are never read.
  EXPECT_EQ(t->cells(2, 1), "X");
}

TEST_F(RankSetWindow, ATransformationClearsTheResultsAndTheRunUsesIt) {
  example();
  run();
  ASSERT_EQ(w->YBARNum->text(), "5.66667");
  transform(2);
  EXPECT_EQ(w->ITRANS, 2);
  EXPECT_TRUE(resultsAreZero());
  run();
  EXPECT_EQ(results(), (QStringList{"6", "2.28316", "0.08449", "2.06593", "2.50039", "12.71"}));
  EXPECT_TRUE(report().contains("Data Transformation: Square root (X)"));
}

TEST_F(RankSetWindow, ConfidenceLevelClearsOnlyTheLimits) {
  example();
  run();
  confidence(0);
  EXPECT_EQ(w->CLLabel->text(), "90% Confidence Limits");
  EXPECT_EQ(results(), (QStringList{"6", "5.66667", "0.40825", "0.00000", "0.00000", "12.67"}));
  run();
  EXPECT_EQ(w->YBARL1Num->text(), "4.84405");
  EXPECT_EQ(w->YBARL2Num->text(), "6.48929");
  confidence(2);
  EXPECT_EQ(w->CLLabel->text(), "99% Confidence Limits");
  // The sizes and a click into the table clear everything.
  run();
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_TRUE(resultsAreZero());
}

// The two sizes typed and left (showing `onLeaving`), then the title typed: at the run the
// case's messages and the size that takes the focus (nullptr: neither).
Refusal checked(const char* name, const char* m, const char* nr, const QStringList& onLeaving,
                const QStringList& messages, const char* focus) {
  return Refusal{name, {}, nullptr, {typed("MNum", m), typed("NRNum", nr), keyed("FMTEdit", "title")}, messages, focus}
      .showingWhileEditing(onLeaving);
}

const Refusal kChecks[] = {
    checked("ranks_16", "16", "2", {kRanksRange}, {kRanksRange}, "MNum"),
    checked("ranks_1", "1", "2", {kRanksRange}, {kRanksRange}, "MNum"),
    checked("cycles_601", "3", "601", {kCyclesRange}, {kCyclesCheck}, "NRNum"),
    checked("cycles_empty", "3", "", {kCyclesRange}, {kCyclesCheck}, "NRNum"),
    // Both checks run, M's first; the measurements are not read.
    checked("both_out_of_range", "16", "700", {kRanksRange, kCyclesRange}, {kRanksRange, kCyclesCheck}, "NRNum"),
    // Beyond 32 bits: out of range on leaving; at the run named as a number the program
    // cannot take, before the window's checks.
    checked("ranks_beyond_32_bits", "4294967298", "2", {kRanksRange},
            {QStringLiteral("Number of measurements to rank (m) holds 4294967298, more than the largest whole number "
                            "the program takes (2147483647).")},
            "MNum"),
    // In range, an empty measurement ends the run before the checks.
    checked("empty_measurement", "2", "2", {}, {"Cycle 1, Rank 1 is empty; it needs a number."}, nullptr),
};

class RankSetChecks : public RankSetWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RankSetChecks, ShowTheirMessagesAndDoNotRun) {
  const Refusal& c = GetParam();
  expectRefused(c);
  // A size out of range leaves the table at its largest.
  if (!c.whileEditing->list.empty()) {
    EXPECT_EQ(w->AdvStringGrid1->rowCount(), 9001);
  }
  if (!c.focus) {
    for (const char* field : {"MNum", "NRNum"}) EXPECT_NE(focusName(), QString::fromLatin1(field));
  }
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, RankSetChecks, ::testing::ValuesIn(kChecks), refusalName);

TEST_F(RankSetWindow, ClickOffAMeasurementCellAsksForTheSizesWhileEitherIsBelowTwo) {
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(texts(), QStringList{kClick});
  dialogs.asked.clear();
  sizes("2", "2");
  clickCell(w->AdvStringGrid1, 2, 1);  // grey
  clickCell(w->AdvStringGrid1, 1, 1);  // white
  EXPECT_TRUE(texts().isEmpty());
  // M below 2 again: the table keeps its cells; a grey cell asks, a measurement cell not.
  enterSize(w->MNum, "1");
  EXPECT_EQ(texts(), QStringList{kRanksRange});
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_TRUE(texts().isEmpty());
  clickCell(w->AdvStringGrid1, 2, 1);
  EXPECT_EQ(texts(), QStringList{kClick});
  // Above the range no click asks.
  dialogs.asked.clear();
  enterSize(w->MNum, "16");
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 2, 3);
  EXPECT_TRUE(texts().isEmpty());
}

TEST_F(RankSetWindow, NewSizesLayTheTableOutAgainTheSameSizesKeepTheMeasurements) {
  example();
  // Leaving a size without changing it keeps what was typed.
  enterSize(w->MNum, "3");
  enterSize(w->NRNum, "2");
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 6), "11");
  // Another number of cycles: laid out anew, the measurements of cycles 1 and 2 kept in
  // their cells, cycle 3 empty.
  enterSize(w->NRNum, "3");
  auto* t = w->AdvStringGrid1;
  EXPECT_EQ(t->rowCount(), 10);
  EXPECT_EQ(t->cells(0, 7), "3");
  const char* kept[] = {"2", "5", "9", "3", "4", "11", "", "", ""};
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(t->cells((r - 1) % 3 + 1, r), kept[r - 1]) << r;
  EXPECT_EQ(t->cells(1, 9), "X");
  // A size out of range shows every row and keeps the cells; back in range, the same
  // sizes keep them still.
  t->setCells(1, 1, "4.5");
  enterSize(w->MNum, "20");
  EXPECT_EQ(t->rowCount(), 9001);
  EXPECT_EQ(t->cells(1, 1), "4.5");
  enterSize(w->MNum, "3");
  EXPECT_EQ(t->rowCount(), 10);
  EXPECT_EQ(t->cells(1, 1), "4.5");
}

TEST_F(RankSetWindow, SavedFileHasTheLayoutAndReopensToTheSameResults) {
  type(w->FMTEdit, "Shrub heights, transect 4");
  example();
  w->AdvStringGrid1->setCells(2, 5, "4.125");
  transform(2);
  confidence(0);
  run();
  const QStringList shown = results();
  int activations = 0;
  const auto count = [&] { QObject::connect(w->ComboBox1, &QComboBox::activated, w.data(), [&] { ++activations; }); };
  EXPECT_EQ(saveAndReopen("rankset.in", count), QByteArray("Shrub heights, transect 4\r\n"
                                                           "3\t...Number of size classes used in ranking\r\n"
                                                           "2\t...Transformation Code for Measurements\r\n"
                                                           "1\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
                                                           "2\t...Number of cycles sampling was repeated\r\n"
                                                           "2\t...array of measurements\r\n"
                                                           "5\r\n9\r\n3\r\n4.125\r\n11\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Shrub heights, transect 4");
  EXPECT_EQ(w->MNum->text(), "3");
  EXPECT_EQ(w->NRNum->text(), "2");
  EXPECT_EQ(w->ITRANS, 2);
  EXPECT_EQ(w->ComboBox1->currentIndex(), 2);
  EXPECT_EQ(activations, 0);  // selected without the user's click
  EXPECT_TRUE(w->RadioGroup2->button(0)->isChecked());
  EXPECT_EQ(w->CLLabel->text(), "90% Confidence Limits");
  // Measurements with 4 decimals; the grey cells laid out.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "2.0000");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 5), "4.1250");
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 6), "11.0000");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), "X");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 7);
  run();
  EXPECT_EQ(results(), shown);
}

TEST_F(RankSetWindow, NoItemChosenSavesCodeZeroAndMeasurementsKeepElevenDigits) {
  sizes("2", "2");
  const char* values[] = {"1234567.891", "0.5", "12", "-3"};
  for (int r = 1; r <= 4; ++r) w->AdvStringGrid1->setCells((r - 1) % 2 + 1, r, values[r - 1]);
  EXPECT_TRUE(saveAndReopen("plain.in").contains("0\t...Transformation Code for Measurements\r\n"));
  EXPECT_EQ(w->ComboBox1->currentIndex(), 0);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "1234567.8910");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), "0.5000");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "12.0000");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 4), "-3.0000");
}

TEST_F(RankSetWindow, BadFilesAreRefusedWithTheirMessagesAndReadNoMeasurementBeyondTheTable) {
  const QString format = vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()));
  // Each in a fresh window; nothing of the file stays.
  expectFilesRefused(w, dialogs, profile.folder("data"),
                     {
                         {"transformation_10", "T\r\n2\r\n10\r\n2\r\n2\r\n1\r\n2\r\n3\r\n4\r\n", format},
                         {"confidence_5", "C\r\n2\r\n0\r\n5\r\n2\r\n1\r\n2\r\n3\r\n4\r\n", vw::kConfidenceCode},
                         {"ranks_16", "M\r\n16\r\n0\r\n2\r\n600\r\n1\r\n", kRanksRange},
                         {"cycles_601", "N\r\n15\r\n0\r\n2\r\n601\r\n1\r\n", kCyclesRange},
                         {"text_measurement", "X\r\n2\r\n0\r\n2\r\n2\r\n1\r\nabc\r\n", format},
                     },
                     {.prepare = [this] { open(); }, .unchanged = true});
}

TEST_F(RankSetWindow, LargestTableRuns) {
  sizes("15", "600");
  auto* t = w->AdvStringGrid1;
  EXPECT_EQ(t->rowCount(), 9001);
  EXPECT_EQ(t->colCount(), 16);
  // Every cycle measures 1, 2, ..., 15: the mean is 8 and every rank's variance is 0.
  for (int r = 1; r <= 9000; ++r) t->setCells((r - 1) % 15 + 1, r, QString::number((r - 1) % 15 + 1));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "9000");
  EXPECT_EQ(w->YBARNum->text(), "8.00000");
  EXPECT_EQ(w->SYBARNum->text(), "0.00000");
}

TEST_F(RankSetWindow, SampleFileRunsAsTheHelpTopicShows) {
  load(sample("RankSet.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Ranked_Set_Sampling.rtf"));
  for (const QString& shown : results()) EXPECT_TRUE(help.contains(shown)) << shown.toStdString();
  expectSavedAsRead(sample("RankSet.in"));
}

TEST_F(RankSetWindow, LayoutWithItsTableLaidOut) {
  sizes("3", "2");
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QStringLiteral("rankset-") + sizeName(size));
    expectNaturalLayout(w, sizeName(size));
  }
}

TEST(RankSetMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormRankSet>("TFormRankSet", vs::registerPatternWindows,
                                        [](TFormRankSet* w) {
                                          EXPECT_EQ(w->AdvStringGrid1->rowCount(), 9001);
                                          EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
                                          type(w->MNum, "4");
                                        }),
            2);
}

}  // namespace
