// The contiguous quadrats window, driven as a user drives it. Expected values by hand and
// from R (tools/oracles/pattern_windows.R): for block size b, the mean over the
// L - 2b + 1 start positions of (sum of the b counts after - sum of the b counts from
// there)^2 / (2b), Hill's two-term local quadrat variance:
//   counts 1, 0, 2, 3, 0, 1, 4, 2, 0, 1: b = 1: 9 pairs, (1 + 4 + 1 + 9 + 1 + 9 + 4 + 4 + 1)
//   / 2 / 9 = 1.8889; b = 2: 7 pairs, (16 + 1 + 16 + 4 + 25 + 9 + 25) / 4 / 7 = 3.4286;
//   b = 3: 5, 0.4333; b = 4: 3, 0.2500;
//   the last count -1 instead: 1.8889, 4.2857, 0.8333, 0.2500; 0 instead: 1.8333,
//   3.8214, 0.6000, 0.2083;
//   the same ten and a count of 3 (11 quadrats), b up to 5: 1.9000, 3.1250, 0.6111,
//   0.3125, 1.0000.
#include <gtest/gtest.h>

#include <QFile>

#include "form_hill.h"
#include "print_texts.h"
#include "size_field_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kQuadrats = QStringLiteral("Number of quadrats must be between 10 and 4000.");
const QString kClick = QStringLiteral("You must enter the Number of Quadrats (10-4000) before entering data.");
const QString kBlockSize = QStringLiteral("Maximum block size must be between 2 and 2000.");
const QString kHalf = QStringLiteral("Maximum block size must be less than 1/2 the number of quadrats.");

const QStringList kTransect = {"1", "0", "2", "3", "0", "1", "4", "2", "0", "1"};

class HillWindow : public WindowTest<TFormHill> {
 protected:
  void counts(const QStringList& c, const QString& largest) {
    enterSize(w->NQNum, QString::number(c.size()));
    enterSize(w->NMNum, largest);
    paste(w->AdvStringGrid1, 1, 1, c.join("\r\n") + "\r\n");
  }
  QStringList row(int b) const {
    return {w->AdvStringGrid2->cells(0, b), w->AdvStringGrid2->cells(1, b), w->AdvStringGrid2->cells(2, b)};
  }
  QStringList variances(int rows) const {
    QStringList out;
    for (int b = 1; b <= rows; ++b) out << w->AdvStringGrid2->cells(2, b);
    return out;
  }
  bool resultsAreZero() const {
    for (int b = 1; b <= 2000; ++b)
      if (w->AdvStringGrid2->cells(1, b) != "0" || w->AdvStringGrid2->cells(2, b) != "0") return false;
    return true;
  }
};

TEST_F(HillWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Contiguous quadrats (TTLQV),  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->NQNum->text(), "0");
  EXPECT_EQ(w->NMNum->text(), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Quadrat Number"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Count"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 4000);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 4000), "4000");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4000), "0");
  EXPECT_EQ(row(0), (QStringList{"Block Size", "Degrees of Freedom", "Variance"}));
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 2000);
  EXPECT_EQ(row(2000), (QStringList{"2000", "0", "0"}));
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(HillWindow, ShortTransectGivesEveryBlockSizeFromOne) {
  type(w->FMTEdit, QStringLiteral("Sedge tussocks, transect 4"));
  counts(kTransect, "4");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 10);
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 4);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(row(1), (QStringList{"1", "9", "1.8889"}));
  EXPECT_EQ(row(2), (QStringList{"2", "7", "3.4286"}));
  EXPECT_EQ(row(3), (QStringList{"3", "5", "0.4333"}));
  EXPECT_EQ(row(4), (QStringList{"4", "3", "0.2500"}));
  EXPECT_EQ(row(5), (QStringList{"5", "0", "0"}));  // not shown, not written
  EXPECT_TRUE(report().contains(QStringLiteral("BLOCKED QUADRAT VARIANCES OF HILL (TTLQV)")));
  // A change of either size clears the table; so does a click on the counts.
  enterSize(w->NMNum, "3");
  EXPECT_TRUE(resultsAreZero());
  run();
  EXPECT_EQ(row(3), (QStringList{"3", "5", "0.4333"}));
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(HillWindow, CountsAreSentAsTheyStand) {
  // An emptied cell is sent as 0.
  counts(kTransect, "4");
  paste(w->AdvStringGrid1, 1, 10, "\r\n");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 10), "");
  run();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 10), "0");
  EXPECT_EQ(variances(4), (QStringList{"1.8333", "3.8214", "0.6000", "0.2083"}));
  // A negative count reaches the engine unchanged; no typed value is checked.
  typeCell(w->AdvStringGrid1, 1, 10, "-1");
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(variances(4), (QStringList{"1.8889", "4.2857", "0.8333", "0.2500"}));
  // A text is taken as typed and stops the run.
  typeCell(w->AdvStringGrid1, 1, 4, "abc");
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "abc");
  run();
  EXPECT_EQ(texts(), QStringList{QStringLiteral("Quadrat Number 4, Count: 'abc' is not a number.")});
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(HillWindow, SizesOnLeavingTheirFields) {
  expectSizeField(w, dialogs,
                  {.field = "NQNum",
                   .table = "AdvStringGrid1",
                   .outOfRange = {"9"},
                   .largestRows = 4000,
                   .rangeMessage = kQuadrats,
                   .clickMessage = kClick,
                   .last = {"4000", 4000}});
  enterSize(w->NQNum, "25");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 25);
  // The largest block size says nothing out of range: the table shows all its rows.
  for (auto [typed, rows] : {std::pair{"12", 12}, {"1", 2000}, {"2", 2}, {"2001", 2000}}) {
    enterSize(w->NMNum, typed);
    EXPECT_EQ(w->AdvStringGrid2->dataRows(), rows) << typed;
  }
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

// The transect set as a file sets it (2 beyond its values, to row 11), the number of
// quadrats and the largest block size set (not left), the focus left in the title. A
// refusal leaves the focus where the click left it.
Refusal refused(const char* name, const char* quadrats, const char* largest, const QString& message) {
  std::vector<Edit> edits;
  for (int r = 1; r <= 11; ++r) edits.push_back(written("AdvStringGrid1", 1, r, kTransect.value(r - 1, "2")));
  edits.insert(edits.end(), {written("NQNum", quadrats), written("NMNum", largest), focused("FMTEdit")});
  return {name, {}, nullptr, edits, message, message.isEmpty() ? nullptr : "RunBitBtn1"};
}

const Refusal kRefused[] = {
    refused("too_few_quadrats", "9", "2", kQuadrats),
    refused("too_many_quadrats", "4001", "2", kQuadrats),
    refused("quadrats_first", "0", "0", kQuadrats),
    refused("block_size_one", "10", "1", kBlockSize),
    refused("block_size_above_2000", "4000", "2001", kBlockSize),
    // Compared as reals: 5 is not less than 10 / 2, but less than 11 / 2.
    refused("half_of_ten", "10", "5", kHalf),
    refused("four_of_ten_runs", "10", "4", QString()),
    refused("five_of_eleven_runs", "11", "5", QString()),
    refused("largest_of_4000_runs", "4000", "1999", QString()),
};

class HillChecks : public HillWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(HillChecks, InTheirOrderWithoutMovingTheFocus) {
  expectRefused(GetParam());
  EXPECT_EQ(resultsAreZero(), !GetParam().boxes.list.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HillChecks, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(HillWindow, ElevenQuadratsAllowABlockSizeOfFive) {
  counts(kTransect + QStringList{"3"}, "5");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(variances(5), (QStringList{"1.9000", "3.1250", "0.6111", "0.3125", "1.0000"}));
  EXPECT_EQ(row(5)[1], "2");
}

TEST_F(HillWindow, FileRoundTripAndALargestBlockSizeOutOfRange) {
  type(w->FMTEdit, QStringLiteral("Sedge"));
  counts(kTransect, "4");
  EXPECT_EQ(expectRoundTrip("sedge.in"),
            QByteArray("Sedge\r\n10\t...Total number of quadrats counted\r\n4\t...Maximum block size\r\n"
                       "1\t1\t...array of counts in each quadrat\r\n2\t0\r\n3\t2\r\n4\t3\r\n5\t0\r\n6\t1\r\n7\t4\r\n"
                       "8\t2\r\n9\t0\r\n10\t1\r\n"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 10);
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 4);
  run();
  EXPECT_EQ(variances(4), (QStringList{"1.8889", "3.4286", "0.4333", "0.2500"}));
  expectSavedAsRead(kept("sedge.in"));

  // A largest block size out of range: all 2000 rows, the counts still read (a count
  // with more decimals than the column shows kept as read); the file ends before 7 of its
  // 10 quadrats, which the warning says; the run refuses the block size.
  open();
  load(file("big.in", "Big\r\n10\r\n2500\r\n1\t3.6\r\n2\t1\r\n3\t2\r\n"));
  EXPECT_EQ(texts(), QStringList{vp::missingValuesMessage(7)}) << texts().join("|").toStdString();
  EXPECT_EQ(w->NMNum->text(), "2500");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 2000);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "3.6");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "2");
  dialogs.asked.clear();
  run();
  EXPECT_EQ(texts(), QStringList{kBlockSize});
  // A number of quadrats out of range ends the load with its message; the window keeps
  // what it had.
  dialogs.asked.clear();
  load(file("few.in", "Few\r\n9\r\n2\r\n"));
  EXPECT_EQ(texts(), QStringList{kQuadrats});
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 10);
  EXPECT_EQ(w->FMTEdit->text(), "Big");
}

TEST_F(HillWindow, SampleFileLoadsAndRunsAsTheHelpTopicShows) {
  load(sample(QStringLiteral("Hill.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NQNum->text(), "60");
  EXPECT_EQ(w->NMNum->text(), "12");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  const QStringList expected = {"1.5424", "7.6009", "13.8121", "15.9269", "12.3078", "6.0425",
                                "1.9210", "0.6806", "0.4832",  "0.8293",  "2.4848",  "4.2748"};
  EXPECT_EQ(variances(12), expected);
  EXPECT_EQ(row(1)[1], "59");
  EXPECT_EQ(row(12)[1], "37");
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Contiguous_Quadrats.rtf"));
  for (const QString& n : expected) EXPECT_TRUE(help.contains(n)) << n.toStdString();
  expectSavedAsRead(sample(QStringLiteral("Hill.in")));
}

TEST(HillMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  const int opened = openFromMenus<TFormHill>("TFormHill", vs::registerPatternWindows, [](TFormHill* w) {
    EXPECT_EQ(w->NQNum->text(), "0");
    EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "0");
    w->NQNum->setText("12");
  });
  EXPECT_EQ(opened, 2);
}

}  // namespace
