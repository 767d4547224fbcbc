// The lognormal window, driven as a user drives it. Independent values (R, Cohen's method
// with theta from its definition, tools/oracles/diversity_windows.R); the engine's theta
// table holds theta within 0.6 %, so the fitted values are compared within that:
//   1, 2, 3, 4, 7, 8, 15, 16, 31, 32: SN 10, TOT 119, mean 0.828245, variance 0.281145,
//   10.169 species; observed 1, 2, 2, 2, 2, 1 in octaves 1-6; expected 0.1687 (octave 0),
//   0.9433, 1.8979, 2.4322, 2.2115, 1.4661, 0.7131, 0.2546, 0.0666, 0.0128 ...
//   The sample file (40 species): TOT 2765, mean 1.187986, variance 0.695651, 41.54
//   species; observed 3, 5, 6, 5, 6, 5, 4, 3, 2, 1 in octaves 1-10.
#include <gtest/gtest.h>

#include "form_lognorm.h"
#include "number_read.h"
#include "typed_cell_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kNegative = QStringLiteral("Abundance values cannot be negative!");
const QString kTooFew = QStringLiteral(
    "You do not have enough data to fit this curve. You need to have abundance data for at least 10 species.");

QString lines(std::initializer_list<int> values) {
  QString s;
  for (int v : values) s += QString::number(v) + QStringLiteral("\r\n");
  return s;
}

const QString kTen = lines({1, 2, 3, 4, 7, 8, 15, 16, 31, 32});

class LogNormWindow : public WindowFixture<TFormLogNorm> {
 protected:
  void fill(const QString& block) {
    paste(w->AdvStringGrid1, 1, 1, block);
    dialogs.asked.clear();
  }
  QStringList row(int i) const {
    QStringList out;
    for (int c = 0; c < 5; ++c) out << w->AdvStringGrid2->cells(c, i);
    return out;
  }
  double expected(int i) const {
    QString t = w->AdvStringGrid2->cells(3, i);
    return vp::parseRealNumber(t.remove(u',')).value_or(-1.0);
  }
};

TEST_F(LogNormWindow, ShowsBothTablesWithRowNumbersAndZeros) {
  EXPECT_EQ(w->windowTitle(), "Lognormal Distribution,  Version 7.4");
  vw::DataTable* in = w->AdvStringGrid1;
  EXPECT_EQ(in->rowCount(), 2001);
  EXPECT_EQ(QStringList({in->cells(0, 0), in->cells(1, 0)}), QStringList({"Species", "Abundance"}));
  EXPECT_EQ(QStringList({in->cells(0, 2000), in->cells(1, 2000)}), QStringList({"2000", "0"}));
  vw::ResultTable* out = w->AdvStringGrid2;
  EXPECT_EQ(out->rowCount(), 18);
  EXPECT_EQ(row(0), QStringList({"Octave", "Lower Limit of Octave", "Upper Limit of Octave", "Expected Frequency",
                                 "Observed Frequency"}));
  EXPECT_EQ(row(1), QStringList({"1", "0", "0", "0", "0"}));
  EXPECT_EQ(row(17), QStringList({"17", "0", "0", "0", "0"}));
  EXPECT_EQ(QStringList({w->SNNum->text(), w->TOTNum->text(), w->CSNum->text(), w->CSSNum->text(), w->STNum->text()}),
            QStringList({"0", "0", "0", "0", "0"}));
}

TEST_F(LogNormWindow, CohensFitAndTheOctaveTable) {
  fill(kTen);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->SNNum->text(), "10");
  EXPECT_EQ(w->TOTNum->text(), "119");
  EXPECT_NEAR(w->CSNum->value(), 0.828245, 0.0002);
  EXPECT_NEAR(w->CSSNum->value(), 0.281145, 0.0002);
  EXPECT_EQ(w->STNum->text(), "10.2");
  EXPECT_TRUE(report().contains("     Number of Species in Sample =       10.\r\n")) << report().toStdString();

  // Row 1 is octave 0 (0 to 0.5); row i + 1 octave i, from 2^(i-1) - 0.5 to 2^i - 0.5.
  const QStringList limits[] = {{"0.00", "0.50"},     {"0.50", "1.50"},     {"1.50", "3.50"},
                                {"3.50", "7.50"},     {"7.50", "15.50"},    {"15.50", "31.50"},
                                {"31.50", "63.50"},   {"63.50", "127.50"},  {"127.50", "255.50"},
                                {"255.50", "511.50"}, {"511.50", "1,023.50"}, {"1,023.50", "2,047.50"},
                                {"2,047.50", "4,095.50"}, {"4,095.50", "8,191.50"}, {"8,191.50", "16,383.50"},
                                {"16,383.50", "32,767.50"}};
  const char* observed[] = {"0.00", "1.00", "2.00", "2.00", "2.00", "2.00", "1.00", "0.00",
                            "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
  const double fitted[] = {0.16875, 0.94330, 1.89787, 2.43218, 2.21152, 1.46608, 0.71312, 0.25458, 0.06662, 0.01276};
  for (int i = 1; i <= 16; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(row(i)[0], QString::number(i));
    EXPECT_EQ(QStringList({row(i)[1], row(i)[2]}), limits[i - 1]);
    EXPECT_EQ(row(i)[4], QString::fromLatin1(observed[i - 1]));
    const double e = i <= 10 ? fitted[i - 1] : 0.0;
    EXPECT_NEAR(expected(i), e, 0.006 * e + 0.005 + 1e-9);
  }
  EXPECT_EQ(row(17), QStringList({"17", "0.00", "0.00", "0.00", "0.00"}));

  // A click into the abundances clears every result.
  clickCell(w->AdvStringGrid1, 1, 3);
  EXPECT_EQ(QStringList({w->SNNum->text(), w->TOTNum->text(), w->CSNum->text(), w->CSSNum->text(), w->STNum->text()}),
            QStringList({"0", "0", "0.0000", "0.00000", "0.0"}));
  EXPECT_EQ(row(3), QStringList({"3", "0", "0", "0", "0"}));
}

TEST_F(LogNormWindow, SpeciesBeyondTheLastOctaveAndAfterAZeroAreNotCounted) {
  // 40000 lies beyond the octaves: the ten others are fitted as above.
  fill(lines({1, 2, 3, 4, 40000, 7, 8, 15, 16, 31, 32}));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->SNNum->text(), "10");
  EXPECT_EQ(w->TOTNum->text(), "119");
  EXPECT_EQ(w->STNum->text(), "10.2");
  // A zero in row 11 ends the list: what follows it is not used.
  fill(kTen + lines({0, 64, 128, 5000}));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->TOTNum->text(), "119");
  EXPECT_EQ(row(8)[4], "0.00");
}

// Ten species of 6 each: 10 species and 60 individuals (by hand), but their logarithms have
// no variance (it came out as -0.00020 from 32-bit rounding, and the community as NaN):
// the lognormal cannot be fitted, and its results and expected frequencies show blank.
TEST_F(LogNormWindow, EqualAbundancesCannotBeFitted) {
  fill(lines({6, 6, 6, 6, 6, 6, 6, 6, 6, 6}));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->SNNum->text(), "10");
  EXPECT_EQ(w->TOTNum->text(), "60");
  EXPECT_EQ(QStringList({w->CSNum->text(), w->CSSNum->text(), w->STNum->text()}), QStringList({"", "", ""}));
  for (int r = 1; r <= TFormLogNorm::kOctaveRows; ++r) EXPECT_EQ(w->AdvStringGrid2->cells(3, r), "") << r;
  EXPECT_EQ(row(4)[4], "10.00");  // octave 3, 3.5 to 7.5, holds them all
  EXPECT_EQ(w->ResultNoteLabel->reasons(), QStringLiteral("Every species has the same abundance: their logarithms "
                                                          "have no variance, so the lognormal cannot be fitted."));
}

// `block` pasted (empty: nothing), the focus left in the title. A refusal of the data as a
// whole leaves the focus on the button (no field takes it); a cell that is no number is
// not checked for the focus.
Refusal refused(const char* name, const QString& block, const QString& message) {
  std::vector<Edit> edits;
  if (!block.isEmpty()) edits.push_back(pasted("AdvStringGrid1", 1, 1, block));
  edits.push_back(focused("FMTEdit"));
  return {name, {}, nullptr, edits, message, !message.isEmpty() && !message.startsWith(u'\'') ? "RunBitBtn1" : nullptr};
}

const Refusal kRefused[] = {
    refused("nine_species", lines({1, 2, 3, 4, 7, 8, 15, 16, 31}), kTooFew),
    refused("empty_table", QString(), kTooFew),
    refused("one_beyond_the_octaves", lines({1, 2, 3, 4, 7, 8, 15, 16, 31, 32768}), kTooFew),
    refused("zero_in_row_four", lines({5, 6, 7, 0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}), kTooFew),
    refused("negative_before_too_few", lines({3, -1}), kNegative),
    refused("negative_far_down", kTen, kNegative).then(done<TFormLogNorm>([](TFormLogNorm* w) {
      w->AdvStringGrid1->setCells(1, 2000, "-2");
    })),
    refused("decimal", lines({1, 2, 3, 4, 7, 8, 15, 16, 31}) + "2.5\r\n", "Species 10, Abundance must be a whole "
                                                                          "number ('2.5' is not)."),
    refused("blank_is_zero", kTen + "\r\n" + lines({9}), QString()).then(done<TFormLogNorm>([](TFormLogNorm* w) {
      w->AdvStringGrid1->setCells(1, 11, "");
    })),
    refused("ten_species", kTen, QString()),
    refused("ten_equal_abundances_no_spread", lines({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), QString()),
};

class LogNormRefused : public LogNormWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LogNormRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, LogNormRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(LogNormWindow, TypedAbundancesAreWholeNumbersOfZeroOrMore) {
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 1, 4, "12", {}},
                       {"AdvStringGrid1", 1, 4, "0", {}},
                       {"AdvStringGrid1", 1, 4, "-3", {kNegative}},
                       {"AdvStringGrid1", 1, 4, "2.5", {"Species 4, Abundance must be a whole number ('2.5' is not)."}},
                       {"AdvStringGrid1", 1, 4, "", {"Species 4, Abundance is empty; it needs a whole number."}},
                   },
                   "7");
}

TEST_F(LogNormWindow, SavedRowsReachTheLastPositiveOneAndReopenToTheSameResults) {
  type(w->FMTEdit, "Pond snails");
  // Twelve rows with a 0 in row 5: all twelve are written, the 0 kept.
  fill(lines({40, 22, 13, 9, 0, 6, 4, 3, 2, 2, 1, 1}));
  EXPECT_EQ(saved("snails.in"), QByteArray("Pond snails\r\n40\t...Array of abundances\r\n22\r\n13\r\n9\r\n0\r\n6\r\n"
                                           "4\r\n3\r\n2\r\n2\r\n1\r\n1\r\n"));
  // The ten species of the worked example, saved and opened into a window whose rows
  // 11-14 held more: those rows are 0 after the load.
  fill(kTen + lines({0, 0}));
  EXPECT_EQ(saveAndReopen("snails.in", [&] { fill(lines({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9})); }).count("\r\n"),
            11);
  EXPECT_EQ(w->FMTEdit->text(), "Pond snails");
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(w->AdvStringGrid1->cells(1, i), i <= 10 ? kTen.split("\r\n")[i - 1] : "0");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->TOTNum->text(), "119");
  EXPECT_EQ(w->STNum->text(), "10.2");

  // Whole values in a real's form are read to the end of the file and shown as whole
  // numbers; an abundance with a fraction is not rounded: the file is refused, naming its
  // row, and the window keeps what it had.
  load(dataFile("reals.in", "Reals\r\n12.0\t...Array of abundances\r\n3.0\r\n1e2\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  const QStringList whole = {"12", "3", "100", "0"};
  const auto firstFour = [this] {
    return QStringList({w->AdvStringGrid1->cells(1, 1), w->AdvStringGrid1->cells(1, 2), w->AdvStringGrid1->cells(1, 3),
                        w->AdvStringGrid1->cells(1, 4)});
  };
  EXPECT_EQ(firstFour(), whole);
  load(dataFile("fraction.in", "Fraction\r\n12.6\t...Array of abundances\r\n3\r\n"));
  EXPECT_EQ(texts(), QStringList{QStringLiteral("Row 1 holds 12.6, which is not a whole number.")});
  EXPECT_EQ(w->FMTEdit->text(), "Reals");
  EXPECT_EQ(firstFour(), whole);
}

// An abundance of eight digits (left out of the fit: it lies beyond the octaves) reads
// back from the saved file as the whole number it was, not in an exponent form that the
// run's whole-number reading refuses.
TEST_F(LogNormWindow, LargeAbundancesReadBackAsWholeNumbers) {
  fill(kTen + lines({25000000}));
  run();
  ASSERT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->TOTNum->text(), "119");
  saveAndReopen("large.in");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 11), "25000000");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->TOTNum->text(), "119");
  EXPECT_EQ(w->STNum->text(), "10.2");
}

TEST_F(LogNormWindow, AFullTableOfTwoThousandSpeciesRuns) {
  QString block;
  for (int i = 1; i <= 2000; ++i) block += QString::number(1 + (i * 7919) % 5000) + QStringLiteral("\r\n");
  fill(block);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->SNNum->text(), "2000");
}

TEST_F(LogNormWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Lognorm.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->SNNum->text(), "40");
  EXPECT_EQ(w->TOTNum->text(), "2765");
  EXPECT_NEAR(w->CSNum->value(), 1.187986, 0.0005);
  EXPECT_NEAR(w->CSSNum->value(), 0.695651, 0.001);
  EXPECT_NEAR(w->STNum->value(), 41.54, 0.1);
  const char* observed[] = {"3.00", "5.00", "6.00", "5.00", "6.00", "5.00", "4.00", "3.00", "2.00", "1.00", "0.00"};
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(row(k + 1)[4], QString::fromLatin1(observed[k - 1])) << k;
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Lognormal.rtf");
  for (const QString& quoted : {w->CSNum->text(), w->CSSNum->text(), w->STNum->text(), QStringLiteral("2765")})
    EXPECT_TRUE(help.contains(quoted.toLatin1())) << quoted.toStdString();
}

}  // namespace
