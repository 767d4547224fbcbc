// The indices-of-dispersion window, driven as a user drives it, with raw counts and with a
// frequency distribution. Expected values by hand and from R (tools/oracles/
// pattern_windows.R):
//   counts 2, 0, 5, 1: n 4, sum 8, sum of squares 30, mean 2, variance (30 - 64 / 4) / 3 =
//   4.666667, ratio 2.333, chi-square 3 x 4.666667 / 2 = 7.000 on 3 d.f. (upper tail
//   0.0719; the program's cube-root approximation of it, worked in R, 0.0706), Morisita 4 (30 - 8) / (64 - 8) = 1.571; with the program's chi-square
//   quantiles 0.2160 and 9.3471 for 3 d.f., Mu 0.6023, Mc 1.9067 and Ip = 0.5 (1.571 - 1)
//   / (Mc - 1) = 0.3151 (exact quantiles would give 0.3150);
//   frequencies 12, 9, 6, 3, 2, 1 of 0..5 individuals: n 33, mean 1.303030, variance
//   1.905303, ratio 1.462, chi-square 46.791 on 32 d.f. (tail 0.0443, approximated
//   0.0442), Morisita 1.352,
//   Ip 0.4231 from exact quantiles.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "counts_or_frequencies_checks.h"
#include "form_index.h"
#include "print_texts.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kNegative = QStringLiteral("Values cannot be negative.");
const QString kRawComment = QStringLiteral("...Array of quadrat number and number of  individuals in quadrat");
const QString kFrequencyComment = QStringLiteral("...Array of number of individuals in quadrat and observed frequency");

class IndexWindow : public WindowTest<TFormIndex> {
 protected:
  void raw() { clickOption(w->RadioGroupIDATA->button(0)); }
  void frequency() { clickOption(w->RadioGroupIDATA->button(1)); }
  // Counts typed into the raw table from row 1.
  void counts(const QStringList& c) {
    raw();
    for (int r = 1; r <= c.size(); ++r) typeCell(w->AdvStringGrid1, 1, r, c[r - 1]);
  }
  // Frequencies of 0, 1, 2, ... individuals pasted into the frequency table.
  void frequencies(const QStringList& f) {
    frequency();
    paste(w->AdvStringGrid2, 1, 1, f.join("\r\n") + "\r\n");
  }
  QStringList results() const {
    QStringList out;
    for (vp::NumberField* f : {w->XBARNum, w->VAR1Num, w->VNEWNum, w->CHI2Num, w->NDFNum, w->ALPH8Num, w->MORISNum,
                               w->XIPNum})
      out << f->text();
    return out;
  }
  bool resultsAreZero() const {
    for (vp::NumberField* f : {w->XBARNum, w->VAR1Num, w->VNEWNum, w->CHI2Num, w->NDFNum, w->ALPH8Num, w->MORISNum,
                               w->XIPNum})
      if (f->value() != 0) return false;
    return true;
  }
  void expectRan() {
    EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
    EXPECT_FALSE(resultsAreZero());
  }
};

TEST_F(IndexWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Indices of Dispersion (Quadrat Counts),  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->RadioGroupIDATA->title(), QStringLiteral(" Data Input "));
  EXPECT_EQ(w->RadioGroupIDATA->itemText(0), QStringLiteral("Raw Data"));
  EXPECT_EQ(w->RadioGroupIDATA->itemText(1), QStringLiteral("Frequency Distribution"));
  EXPECT_TRUE(w->RadioGroupIDATA->button(1)->isChecked());
  EXPECT_EQ(w->IDATA, 2);
  EXPECT_EQ(w->LCL, 2);
  // Only the table of the code shows.
  expectCountsOrFrequenciesAsOpened(w->AdvStringGrid1, w->AdvStringGrid2, 1400, 1);
  EXPECT_TRUE(resultsAreZero());
  const auto text = [this](const char* name) { return w->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
  EXPECT_EQ(text("LabelTest"), QStringLiteral("Variance-Mean Ratio Test for a Clumped Distribution"));
  EXPECT_EQ(text("LabelClumped"), QStringLiteral("(If significant, you have a clumped distribution)"));
  EXPECT_EQ(text("LabelVAR"), QStringLiteral("Variance "));
  EXPECT_EQ(text("LabelEqMORIS"), QStringLiteral("(Eq. 6.19)"));
  EXPECT_EQ(text("LabelEqXIP"), QStringLiteral("(Eqs. 6.23 - 6.26)"));
}

TEST_F(IndexWindow, RawCountsEndAtTheFirstUntouchedRow) {
  type(w->FMTEdit, QStringLiteral("Bracken fronds"));
  counts({"2", "0", "5", "1"});
  typeCell(w->AdvStringGrid1, 1, 6, "9");  // after the blank of row 5: not in the list
  run();
  expectRan();
  EXPECT_EQ(results(), (QStringList{"2.0000", "4.6667", "2.333", "7.000", "3", "0.0706", "1.571", "0.3151"}));
  EXPECT_TRUE(report().contains(QStringLiteral("** Bracken fronds")));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 5), " ");  // the end of the list stays as it was

  // A cell the user emptied is a quadrat with no individuals: 2, 0, 0, 1 now.
  paste(w->AdvStringGrid1, 1, 3, "\r\n");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "");
  run();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "0");
  // sum 3, sum of squares 5: mean 0.75, variance (5 - 9/4) / 3 = 0.916667
  EXPECT_EQ(w->XBARNum->text(), "0.7500");
  EXPECT_EQ(w->VAR1Num->text(), "0.9167");
  EXPECT_EQ(w->NDFNum->text(), "3");
}

TEST_F(IndexWindow, FrequencyDistributionSendsEveryClass) {
  frequencies({"12", "9", "6", "3", "2", "1"});
  run();
  expectRan();
  EXPECT_EQ(w->XBARNum->text(), "1.3030");
  EXPECT_EQ(w->VAR1Num->text(), "1.9053");
  EXPECT_EQ(w->VNEWNum->text(), "1.462");
  EXPECT_EQ(w->CHI2Num->text(), "46.791");
  EXPECT_EQ(w->NDFNum->text(), "32");
  EXPECT_EQ(w->ALPH8Num->text(), "0.0442");
  EXPECT_EQ(w->MORISNum->text(), "1.352");
  EXPECT_NEAR(w->XIPNum->value(), 0.42306428168, 5e-4);
  // A class far down the table counts as well: one quadrat of 1399 individuals.
  w->AdvStringGrid2->setCells(1, 1400, "1");
  run();
  EXPECT_EQ(w->NDFNum->text(), "33");
  EXPECT_EQ(w->XBARNum->text(), QString::number((43.0 + 1399.0) / 34.0, 'f', 4));
}

// Every frequency 0 (or a single quadrat) gave NaN for every result and -1 degrees of
// freedom: the variance needs 2 quadrats, and the run says so.
TEST_F(IndexWindow, FewerThanTwoQuadratsAreRefused) {
  run();  // every frequency 0
  EXPECT_EQ(texts(), QStringList{"The frequencies must add up to at least 2 quadrats: the variance needs 2 or more."});
  EXPECT_EQ(focusName(), "AdvStringGrid2");
  EXPECT_FALSE(reportExists());
  EXPECT_TRUE(resultsAreZero());
  dialogs.asked.clear();
  counts({"7"});
  run();
  EXPECT_EQ(texts(), QStringList{"Enter the counts of at least 2 quadrats: the variance needs 2 or more."});
  EXPECT_EQ(focusName(), "AdvStringGrid1");
  EXPECT_FALSE(reportExists());
}

TEST_F(IndexWindow, DataInputSwitchesTheTableAndClearsTheResults) {
  counts({"2", "0", "5", "1"});
  frequencies({"3", "1"});
  EXPECT_FALSE(w->AdvStringGrid1->isVisible());
  run();
  ASSERT_FALSE(resultsAreZero());
  raw();
  EXPECT_EQ(w->IDATA, 1);
  EXPECT_TRUE(resultsAreZero());
  EXPECT_TRUE(w->AdvStringGrid1->isVisible());
  EXPECT_FALSE(w->AdvStringGrid2->isVisible());
  // What was typed in the hidden table stays.
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), "3");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "5");
}

// Clicks into either table, and edits of either, clear the results.
TEST_F(IndexWindow, ClicksAndEditsOfEitherTableClearTheResults) {
  counts({"1", "2", "3"});
  frequencies({"12", "9", "6", "3", "2", "1"});
  const std::function<void()> actions[] = {
      [&] { clickCell(w->AdvStringGrid2, 1, 2); },
      [&] { typeCell(w->AdvStringGrid2, 1, 7, "4"); },
      [&] { paste(w->AdvStringGrid2, 1, 8, "5\r\n"); },
      [&] {
        raw();
        run();
        ASSERT_FALSE(resultsAreZero());
        clickCell(w->AdvStringGrid1, 1, 1);
      },
      [&] { typeCell(w->AdvStringGrid1, 1, 2, "7"); },
  };
  int step = 0;
  for (const auto& action : actions) {
    SCOPED_TRACE(step++);
    run();
    ASSERT_FALSE(resultsAreZero());
    action();
    EXPECT_TRUE(resultsAreZero());
  }
}

TEST_F(IndexWindow, TypedValuesMustBeWholeAndNotNegative) {
  struct Case {
    bool rawTable;
    const char* typed;
    QString message;  // empty: taken
  };
  const Case cases[] = {
      {true, "4", QString()},
      {true, "-3", kNegative},
      {true, "2.5", QStringLiteral("Quadrat Number 2, Number of Individuals in Quadrat must be a whole number ('2.5' "
                                   "is not).")},
      {true, "abc", QStringLiteral("Quadrat Number 2, Number of Individuals in Quadrat must be a whole number ('abc' "
                                   "is not).")},
      {false, "0", QString()},
      {false, "-1", kNegative},
      {false, "1e2", QStringLiteral("Number of Individuals in Quadrat 1, Frequency must be a whole number ('1e2' is "
                                    "not).")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dialogs.asked.clear();
    c.rawTable ? raw() : frequency();
    vw::DataTable* table = c.rawTable ? w->AdvStringGrid1 : w->AdvStringGrid2;
    const QString before = table->cells(1, 2);
    typeCell(table, 1, 2, QString::fromLatin1(c.typed));
    if (c.message.isEmpty()) {
      EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
      EXPECT_EQ(table->cells(1, 2), QString::fromLatin1(c.typed));
    } else {
      EXPECT_EQ(texts(), QStringList{c.message});
      EXPECT_EQ(table->cells(1, 2), before);
    }
  }
}

constexpr auto& refused = countsOrFrequenciesRefusal;

const Refusal kRefused[] = {
    refused("negative_count", true, {{1, "3"}, {2, "-1"}}, {}, kNegative),
    // Every row is checked, those after the end of the list too.
    refused("negative_after_the_end", true, {{1, "3"}, {2, "1"}, {9, "-4"}}, {}, kNegative),
    refused("text", true, {{1, "3"}, {2, "abc"}}, {}, QStringLiteral("Quadrat Number 2, Number of Individuals in "
                                                                     "Quadrat must be a whole number ('abc' is not).")),
    refused("not_whole", true, {{1, "2.5"}}, {}, QStringLiteral("Quadrat Number 1, Number of Individuals in Quadrat "
                                                                "must be a whole number ('2.5' is not).")),
    // Rows are taken in order: what comes first decides.
    refused("negative_before_text", true, {{1, "-2"}, {5, "abc"}}, {}, kNegative),
    refused("text_before_negative", true, {{1, "x"}, {5, "-2"}}, {},
            QStringLiteral("Quadrat Number 1, Number of Individuals in Quadrat must be a whole number ('x' is not).")),
    // A count above the engine's classes is not refused.
    refused("large_count_runs", true, {{1, "3"}, {2, "1500"}}, {}, QString()),
    refused("negative_frequency", false, {}, {{1, "4"}, {2, "3"}, {30, "-1"}}, kNegative),
    refused("frequency_text", false, {}, {{1, "4"}, {3, "?"}}, QStringLiteral("Number of Individuals in Quadrat 2, "
                                                                              "Frequency must be a whole number ('?' "
                                                                              "is not).")),
    // Each code checks its own table only.
    refused("raw_left_behind", false, {{1, "-5"}, {2, "q"}}, {{1, "4"}, {2, "3"}, {3, "1"}}, QString()),
    refused("frequency_left_behind", true, {{1, "2"}, {2, "4"}}, {{1, "-1"}, {2, "z"}}, QString()),
};

class IndexRefused : public IndexWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(IndexRefused, EachCodeChecksItsOwnTableRowByRow) {
  expectRefused(GetParam());
  EXPECT_EQ(resultsAreZero(), !GetParam().boxes.list.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, IndexRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(IndexWindow, RawFileWrittenUpToTheLastCountAndReadOverALongerList) {
  type(w->FMTEdit, QStringLiteral("Snails"));
  counts({"3", "1", "0", "4"});
  paste(w->AdvStringGrid1, 1, 2, "\r\n");  // emptied: saved as 0
  // A window holding a longer list: the rows below the file's are reset, so the run
  // takes the file's four quadrats only.
  EXPECT_EQ(saveAndReopen("snails.in",
                          [&] {
                            counts({"7", "7", "7", "7", "7", "7", "7", "7"});
                            frequency();
                            w->AdvStringGrid2->setCells(1, 3, "5");  // the other table is not touched
                          }),
            ("Snails\r\n1\t...data input 1=raw data, 2=frequency distribution\r\n1\t3\t" + kRawComment +
             "\r\n2\t0\r\n3\t0\r\n4\t4\r\n")
                .toUtf8());
  EXPECT_EQ(w->IDATA, 1);
  EXPECT_TRUE(w->AdvStringGrid1->isVisible());
  const QStringList cells = {"3", "0", "0", "4", " ", " ", " ", " ", " "};
  for (int r = 1; r <= cells.size(); ++r) EXPECT_EQ(w->AdvStringGrid1->cells(1, r), cells[r - 1]) << r;
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 3), "5");
  run();
  // 3, 0, 0, 4: mean 1.75, variance (25 - 49/4) / 3 = 4.25
  EXPECT_EQ(w->XBARNum->text(), "1.7500");
  EXPECT_EQ(w->VAR1Num->text(), "4.2500");
  EXPECT_EQ(w->NDFNum->text(), "3");
  // Saved again: the same file.
  expectSavedAsRead(kept("snails.in"));
  // An empty list still writes its first row.
  open();
  raw();
  EXPECT_TRUE(saved("snails.in").endsWith(("1\t0\t" + kRawComment + "\r\n").toUtf8()));
}

TEST_F(IndexWindow, FrequencyFileWrittenUpToTheLastPositiveClass) {
  type(w->FMTEdit, QStringLiteral("Aphids"));
  frequencies({"12", "9", "0", "3", "0", "0"});
  EXPECT_EQ(saveAndReopen("aphids.in",
                          [&] {
                            frequencies({"1", "1", "1", "1", "1", "1", "1"});
                            raw();
                          }),
            ("Aphids\r\n2\t...data input 1=raw data, 2=frequency distribution\r\n0\t12\t" + kFrequencyComment +
             "\r\n1\t9\r\n2\t0\r\n3\t3\r\n")
                .toUtf8());
  EXPECT_EQ(w->IDATA, 2);
  const QStringList cells = {"12", "9", "0", "3", "0", "0", "0"};
  for (int r = 1; r <= cells.size(); ++r) EXPECT_EQ(w->AdvStringGrid2->cells(1, r), cells[r - 1]) << r;
  run();
  EXPECT_EQ(w->NDFNum->text(), "23");
}

TEST_F(IndexWindow, ReadingStopsAtTheEndOfTheFileOrAfterTheLastRow) {
  // Whole counts ("3.0" is 3); the first number of a line is not read back.
  load(file("raw.in", "Raw\r\n1\r\n9\t3.0\r\n9\t0\r\n9\t5\r\n\r\n"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "3");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "5");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), " ");
  // A count with a fraction is not rounded: the file is refused, naming its row.
  load(file("fraction.in", "Fraction\r\n1\r\n9\t2.6\r\n9\t0\r\n"));
  EXPECT_EQ(texts(), QStringList{QStringLiteral("Row 1 holds 2.6, which is not a whole number.")});
  EXPECT_EQ(w->FMTEdit->text(), "Raw");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "3");
  // More lines than the table holds: the first 1400 are read, and the warning says so.
  QByteArray many = "Many\r\n1\r\n";
  for (int i = 1; i <= 1405; ++i) many += QByteArray::number(i) + "\t" + QByteArray::number(i % 5) + "\r\n";
  dialogs.asked.clear();
  load(file("many.in", many));
  EXPECT_EQ(texts(), QStringList{vp::rowsCutMessage(1400)}) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1400), QString::number(1400 % 5));
  run();
  EXPECT_EQ(w->NDFNum->text(), "1399");
  // A code the window does not know.
  dialogs.asked.clear();
  load(file("code.in", "Code\r\n3\r\n"));
  EXPECT_EQ(texts(), QStringList{QStringLiteral("The data input code in the file must be 1 or 2.")});
}

TEST_F(IndexWindow, SampleFileLoadsAndRunsAsTheHelpTopicShows) {
  load(sample(QStringLiteral("Index.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->IDATA, 1);
  run();
  // 40 quadrats, 63 plants, sum of squares 321: mean 1.575, variance 5.686538, ratio
  // 3.611, chi-square 140.810 on 39 d.f. (a tail below 0.000005, reported as 0),
  // Morisita 40 (321 - 63) / (63^2 - 63) = 2.642, Ip 0.5172 from exact quantiles.
  EXPECT_EQ(results(), (QStringList{"1.5750", "5.6865", "3.611", "140.810", "39", "0.0000", "2.642", "0.5172"}));
  EXPECT_NEAR(w->XIPNum->value(), 0.5172350151, 2e-4);
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Indices_Dispersion.rtf"));
  for (const QString& n : results()) EXPECT_TRUE(help.contains(n)) << n.toStdString();
  expectSavedAsRead(sample(QStringLiteral("Index.in")));
}

TEST(IndexMenu, BothEntriesOpenAFreshWindow) {
  expectMenuEntriesOpenTheTablePairFresh<TFormIndex>("TFormIndex", vs::registerPatternWindows);
}

}  // namespace
