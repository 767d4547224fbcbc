// The zero-truncated Poisson window, driven as a user drives it. Independent values (R):
//   S = 10 with 20, 10, 4, 1 animals caught 1..4 times: 35 animals, mean 1.6; the root
//   of m / (1 - exp(-m)) = 1.6 is 1.027170108 (uniroot), which the engine reaches in
//   steps of 0.0005 (it stops at 1.027); expected frequencies 35 dpois(x, m) /
//   (1 - exp(-m)) at m = 1.027: 20.05103848, 10.29620826, 3.524735293, 0.9049757866,
//   0.1858820266, 0.03181680688, 0.004667980095, ...
// Reference values: tools/oracles/population_engines.R.
//   S = 3 with 2, 5, 9: mean 2.4375 > 3 / 4, the zero-truncated binomial
//   P = 0.8125 (1 - (1 - P)^3): 0.8066247547, expected 16 dbinom(1:3, 3, P) / (1 - Q^3):
//   1.458365434, 6.083269132, 8.458365434 (adding up to the 16 animals).
//   S = 5 with 30, 10, 0, 2, 0: mean 1.380952, P 0.1621839 at the end of the method's
//   iteration, expected 42 dbinom(1:5, 5, P) / (1 - Q^5): 28.578434, 11.064393, 2.141839,
//   0.207308, 0.008026 (42 in all; the engine's test checks their chi-squared).
#include <gtest/gtest.h>

#include "form_zero.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kSRange = QStringLiteral("The number of sampling times must be between 3 and 50.");
const QString kSFirst = QStringLiteral("You must enter the Number of Sampling Times (3-50) before entering data.");
const QString kNegativeRun = QStringLiteral("Numbers of individuals caught cannot be negative.");
const QString kNegativeTyped = QStringLiteral("Numbers must be positive.");
const QString kPoisson = QStringLiteral("Estimated mean number of captures (Poisson)");
const QString kBinomial = QStringLiteral("Estimated mean number of captures (Binomial)");

class ZeroWindow : public WindowFixture<TFormZero> {
 protected:
  void enterCounts(const char* s, const QStringList& counts) {
    enter(w->SNum, QString::fromLatin1(s));
    for (int r = 1; r <= counts.size(); ++r) typeCell(w->AdvStringGrid1, 1, r, counts[r - 1]);
  }
  QStringList column(vp::StringGrid* grid, int col) const {
    QStringList out;
    for (int r = 1; r < grid->rowCount(); ++r) out << grid->cells(col, r);
    return out;
  }
  // A binomial fit: S and the counts typed, the run, the totals, P and the expected
  // frequencies shown, with the binomial's label and note.
  void expectBinomialFit(const char* s, const QStringList& counts, const char* animals, const char* mean,
                         const char* p, const QStringList& expected) {
    enterCounts(s, counts);
    run();
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(w->DENNum->text(), animals);
    EXPECT_EQ(w->XXBARNum->text(), mean);
    EXPECT_EQ(w->XMPNum->text(), p);
    EXPECT_EQ(w->XMPLabel->text(), kBinomial);
    EXPECT_TRUE(noteShown());
    EXPECT_EQ(column(w->AdvStringGrid2, 2), expected);
  }
  bool noteShown() const { return w->PLabel->isVisible() && w->PLabel2->isVisible(); }
  bool noteHidden() const { return !w->PLabel->isVisible() && !w->PLabel2->isVisible(); }
};

TEST_F(ZeroWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Zero-Truncated Poisson Test of Equal Catchability,  Version 7.4"));
  EXPECT_EQ(focusName(), QStringLiteral("FMTEdit"));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Number of Times Caught (X)"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Number of Individuals Caught (F)"));
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 0), QStringLiteral("Number of Times Caught (X)"));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), QStringLiteral("Observed Frequency (F)"));
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 0), QStringLiteral("Expected Frequency"));
  for (vp::StringGrid* grid : {static_cast<vp::StringGrid*>(w->AdvStringGrid1), static_cast<vp::StringGrid*>(w->AdvStringGrid2)}) {
    EXPECT_EQ(grid->rowCount(), 51);
    EXPECT_EQ(grid->cells(0, 50), QStringLiteral("50"));
    EXPECT_EQ(grid->cells(1, 50), QStringLiteral("0"));
  }
  EXPECT_EQ(w->XMPLabel->text(), kPoisson);
  EXPECT_TRUE(noteHidden());
  EXPECT_EQ(w->PLabel->text(), QStringLiteral("* The ratio (Mean/No. Samples) is >0.25 so fit a Binomial Distribution."));
  EXPECT_FALSE(w->AdvStringGrid2->editable());
}

TEST_F(ZeroWindow, PoissonFit) {
  enterCounts("10", {"20", "10", "4", "1"});
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 10);
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 10);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->DENNum->text(), "35");
  EXPECT_EQ(w->XXBARNum->text(), "1.6000");
  EXPECT_NEAR(w->XMPNum->value(), 1.027170108, 0.0005);
  EXPECT_EQ(w->XMPNum->text(), "1.0270");
  EXPECT_EQ(w->XMPLabel->text(), kPoisson);
  EXPECT_TRUE(noteHidden());
  EXPECT_EQ(column(w->AdvStringGrid2, 1), (QStringList{"20", "10", "4", "1", "0", "0", "0", "0", "0", "0"}));
  // Expected frequencies 35 dpois(x, m) / (1 - exp(-m)) at the engine's m = 1.0270 (R);
  // those too small for two decimals are shown in the general form, to 32-bit precision.
  const QStringList expected = column(w->AdvStringGrid2, 2);
  EXPECT_EQ(expected.mid(0, 6), (QStringList{"20.05", "10.30", "3.52", "0.90", "0.19", "0.03"}));
  const double tiny[4] = {4.667980e-03, 5.992519e-04, 6.838131e-05, 7.022760e-06};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    EXPECT_NEAR(expected.value(6 + i).toDouble(&ok), tiny[i], 2e-6 * tiny[i]) << expected.value(6 + i).toStdString();
    EXPECT_TRUE(ok) << expected.value(6 + i).toStdString();
  }
  EXPECT_TRUE(report().contains(QStringLiteral("  For a Total of ") + QStringLiteral("35.").rightJustified(8) +
                                QStringLiteral(" individuals, the \r\n")));
}

TEST_F(ZeroWindow, BinomialFitSwitchesTheLabelAndTheNoteAndBack) {
  expectBinomialFit("3", {"2", "5", "9"}, "16", "2.4375", "0.8066", {"1.46", "6.08", "8.46"});

  // A change clears the numbers; the label and the note keep their state.
  enter(w->SNum, "10");
  EXPECT_EQ(w->XMPNum->text(), "0.0000");
  EXPECT_EQ(w->DENNum->text(), "0");
  EXPECT_EQ(column(w->AdvStringGrid2, 2), QStringList(10, "0"));
  EXPECT_EQ(w->XMPLabel->text(), kBinomial);
  EXPECT_TRUE(noteShown());

  for (int r = 1; r <= 4; ++r) typeCell(w->AdvStringGrid1, 1, r, QStringList{"20", "10", "4", "1"}[r - 1]);
  run();
  EXPECT_EQ(w->XMPNum->text(), "1.0270");
  EXPECT_EQ(w->XMPLabel->text(), kPoisson);
  EXPECT_TRUE(noteHidden());
}

// Rare captures: the binomial fit truncated at 0 expects as many animals as were caught.
TEST_F(ZeroWindow, BinomialFitExpectsTheAnimalsCaught) {
  expectBinomialFit("5", {"30", "10", "0", "2", "0"}, "42", "1.3810", "0.1622",
                    {"28.58", "11.06", "2.14", "0.21", "0.01"});
  double total = 0;
  for (const QString& e : column(w->AdvStringGrid2, 2)) total += e.toDouble();
  EXPECT_NEAR(total, 42.0, 0.005);
  EXPECT_TRUE(report().contains(QStringLiteral("     Estimated P =  0.16218\r\n")));
  EXPECT_TRUE(report().contains(QStringLiteral("       3          0.        2.14\r\n")));
}

TEST_F(ZeroWindow, SizeFieldSizesBothTablesOrWarns) {
  struct Case {
    const char* s;
    int rows;
    QStringList messages;
  };
  const Case cases[] = {{"7", 7, {}}, {"51", 50, {kSRange}}, {"2", 50, {kSRange}}, {"3", 3, {}}, {"50", 50, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    dialogs.asked.clear();
    enter(w->SNum, c.s);
    EXPECT_EQ(dialogs.messageTexts(), c.messages);
    EXPECT_EQ(w->AdvStringGrid1->dataRows(), c.rows);
    EXPECT_EQ(w->AdvStringGrid2->dataRows(), c.rows);
  }
  type(w->SNum, "60");
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(dialogs.messageTexts(), (QStringList{kSRange, kSFirst}));
}

TEST_F(ZeroWindow, TypedCountsAreChecked) {
  enterCounts("5", {"3"});
  struct Case {
    const char* typed;
    QStringList messages;
    const char* kept;
  };
  const Case cases[] = {{"-1", {kNegativeTyped}, "3"},
                        {"abc",
                         {"Number of Times Caught (X) 1, Number of Individuals Caught (F) must be a whole number "
                          "('abc' is not)."},
                         "3"},
                        {"", {"Number of Times Caught (X) 1, Number of Individuals Caught (F) is empty; it needs a "
                              "number."}, "3"},
                        // A number of individuals is a whole number.
                        {"2.5",
                         {"Number of Times Caught (X) 1, Number of Individuals Caught (F) must be a whole number "
                          "('2.5' is not)."},
                         "3"},
                        {"0", {}, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    w->AdvStringGrid1->setCells(1, 1, "3");
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid1, 1, 1, c.typed);
    EXPECT_EQ(dialogs.messageTexts(), c.messages);
    EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QString::fromLatin1(c.kept));
  }
}

// The file opened, then the title typed. The focus stays where the click on "Run Program"
// left it (`focus` ""), unless the check moves it.
Refusal refused(const char* name, const QByteArray& file, const QStringList& expected, const char* focus) {
  return {name, {}, nullptr, {loaded(file), keyed("FMTEdit", "title")}, expected, *focus ? focus : "RunBitBtn1"};
}

// The case with S typed and left after the file was opened (its box is not what the case
// checks).
Refusal withS(Refusal c, const char* s) {
  c.edits.insert(c.edits.begin() + 1, typed("SNum", s));
  return c.showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    // Only the size check moves the focus.
    withS(refused("s_two", "Two\r\n3\r\n1\t4\r\n2\t2\r\n3\t1\r\n", {kSRange}, "SNum"), "2"),
    refused("negative_count_from_a_file", "Negative\r\n3\r\n1\t4\r\n2\t-2\r\n3\t1\r\n", {kNegativeRun}, ""),
    // Times caught come from the file; a negative one is refused after the window's checks.
    refused("negative_times_caught", "Times\r\n3\r\n1\t4\r\n-2\t2\r\n3\t1\r\n",
            {QStringLiteral("The number of times caught cannot be negative.")}, ""),
};

class ZeroRefused : public ZeroWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ZeroRefused, NamesTheFaultAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_EQ(w->DENNum->text(), "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(ZeroWindow, TheRunCountsBlankCellsAsZeroAndNamesTextThatIsNoNumber) {
  enterCounts("4", {"20", "10", "4", "1"});
  w->AdvStringGrid1->setCells(1, 4, "");
  w->AdvStringGrid1->setCells(1, 40, " ");  // hidden rows are sent as well
  run();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 40), "0");
  EXPECT_EQ(w->DENNum->text(), "34");
  paste(w->AdvStringGrid1, 1, 2, "x1\r\n");
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Number of Times Caught (X) 2, Number of Individuals Caught (F): "
                                                "'x1' is not a number."});
  EXPECT_EQ(w->DENNum->text(), "0");
}

TEST_F(ZeroWindow, SavedFileIsTheLayoutAndReopensWithTheCountsUnchanged) {
  type(w->FMTEdit, "Voles, 4 nights");
  enterCounts("4", {"12", "2", "3", "0"});
  run();
  const QString mean = w->XXBARNum->text();
  EXPECT_EQ(expectRoundTrip("voles.in"), QByteArray("Voles, 4 nights\r\n"
                                                    "4\t...Number of sampling times\r\n"
                                                    "1\t12\t...Column 1 = Number of times caught\r\n"
                                                    "2\t2\t   Column 2 = Number of individuals caught per time\r\n"
                                                    "3\t3\r\n"
                                                    "4\t0\r\n"));
  EXPECT_EQ(w->SNum->text(), "4");
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 4);
  EXPECT_EQ(column(w->AdvStringGrid1, 1), (QStringList{"12", "2", "3", "0"}));
  run();
  EXPECT_EQ(w->XXBARNum->text(), mean);
}

// Both columns of the file are whole numbers: a count or a number of times caught with a
// fraction is refused on loading, naming its row and column, and nothing changes.
TEST_F(ZeroWindow, FractionInAFileIsRefusedNamingItsRowAndColumn) {
  enterCounts("4", {"12", "2", "3", "0"});
  const QStringList counts = column(w->AdvStringGrid1, 1);
  struct Case {
    QByteArray rows;
    QString message;
  };
  const Case cases[] = {
      {"1\t5.5\r\n2\t2\r\n3\t1\r\n",
       "Row 1 holds 5.5 in column \"Number of Individuals Caught (F)\", which is not a whole number."},
      {"1\t5\r\n2.5\t2\r\n3\t1\r\n",
       "Row 2 holds 2.5 in column \"Number of Times Caught (X)\", which is not a whole number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.toStdString());
    dialogs.asked.clear();
    load(dataFile("fraction.in", "Voles\r\n3\t...Number of sampling times\r\n" + c.rows));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
    EXPECT_EQ(w->SNum->text(), "4");
    EXPECT_EQ(column(w->AdvStringGrid1, 1), counts);
  }
}

TEST_F(ZeroWindow, ReaderZeroesTheCountsFirstAndTakesTheTimesCaughtFromTheFile) {
  enter(w->SNum, "50");
  for (int r = 1; r <= 50; ++r) w->AdvStringGrid1->setCells(1, r, "7");
  // Times caught 2, 4, 6 for the three classes: the mean is (2*10 + 4*5 + 6*5) / 20 = 3.5.
  load(dataFile("even.in", "Even\r\n3\t...\r\n2\t10\r\n4\t5\r\n6\t5\r\n"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(column(w->AdvStringGrid1, 0), (QStringList{"2", "4", "6"}));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 50), "0");
  run();
  EXPECT_EQ(w->XXBARNum->text(), "3.5000");
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 1), "1");  // the result table numbers its rows itself
}

TEST_F(ZeroWindow, SizeOutOfRangeInAFileIsRefusedWithItsMessage) {
  load(dataFile("big.in", "Big\r\n51\r\n1\t4\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kSRange});
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 50);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "0");
}

TEST_F(ZeroWindow, SampleFileLoadsAndRuns) {
  // Zero.in: 71 deer mice caught 1..5 times over 8 nights (42, 18, 7, 3, 1): mean
  // 1.633802817, ratio 0.204, Poisson; root of m / (1 - exp(-m)) = 1.6338: 1.077684473;
  // expected 71 dpois(x, m) / (1 - exp(-m)) at the engine's m (1.0778, a step of 0.0005
  // from the root): 39.4817, 21.2767, 7.6440, 2.0597, 0.4440, 0.0798, 0.0123, 0.0017 (R).
  load(sample("Zero.in"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->DENNum->text(), "71");
  EXPECT_EQ(w->XXBARNum->text(), "1.6338");
  EXPECT_NEAR(w->XMPNum->value(), 1.077684473, 0.0005);
  EXPECT_EQ(w->XMPNum->text(), "1.0778");
  const QStringList expected = {"39.48", "21.28", "7.64", "2.06", "0.44", "0.08", "0.01"};
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(w->AdvStringGrid2->cells(2, r), expected[r - 1]) << r;
  // 0.0017, too small for two decimals: the general form, within the engine's step of m.
  EXPECT_NEAR(w->AdvStringGrid2->cells(2, 8).toDouble(), 0.001654409, 5e-5 * 0.001654409)
      << w->AdvStringGrid2->cells(2, 8).toStdString();
  EXPECT_EQ(w->AdvStringGrid2->dataRows(), 8);
}

}  // namespace
