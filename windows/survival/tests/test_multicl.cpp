// The multinomial confidence limits window, driven as a user drives it. Values by hand and R (tools/oracles/multinomial_limits_window.R),
// with the Bonferroni deviate the program tabulates (z_4 = 2.4981, so C = z^2 at alpha
// 0.05 / 4 = 0.0125): counts 10, 20, 30, 40 of N = 100, proportions .1 .. .4;
// Goodman (C + 2x -+ sqrt(C (C + 4x (N - x) / N))) / (2 (N + C)) with x = n - 1/2 and
// n + 1/2: .0438-.2060, .1152-.3217, .1959-.4286, .2825-.5297; Bailey
// (sqrt(x) -+ sqrt(c (c + 1 - x)))^2 / (c + 1)^2 with c = C / 4N, x = (n - 1/8) / (N + 1/8)
// and (n + 7/8) / (N + 1/8): .0367-.1950, .1073-.3137, .1881-.4228, .2754-.5256.
#include <gtest/gtest.h>

#include "form_multicl.h"
#include "typed_cell_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// The one range message is expected from three places: leaving the size field, running, and
// loading a file whose size is out of range.
const QString kRange = QStringLiteral("Number of habitats must be between 2 and 100.");
const QString kSizeFirst = QStringLiteral("You must enter the Number of Habitats (2-100) before entering data.");
const QString kNegative = QStringLiteral("Counts cannot be negative values.");

// Tabs separate the two columns and CRLF ends each row, so pasting at column 0, row 1 fills names
// and counts together. The counts add up to 100, which makes each proportion the count over 100.
const QString kFour = QStringLiteral("Marsh\t10\r\nMeadow\t20\r\nForest\t30\r\nField\t40\r\n");

// The result table holds names in a field of 24 characters, so "Marsh" is expected with 19
// trailing blanks. leftJustified does not shorten a longer name; tests with long names therefore
// spell out the cut text themselves.
QString padded(const QString& name) { return name.leftJustified(24, u' '); }

class MulticlWindow : public WindowFixture<TFormMulticl> {
 protected:
  // The size goes in before the block because the table asks for it first and its row count
  // follows it. Messages raised while filling are dropped at the end, so a later messages() shows
  // just what the run said. An empty block leaves the preset names and zero counts in place.
  void fill(const QString& n, const QString& block) {
    enter(w->NFNum, n);
    if (!block.isEmpty()) paste(w->AdvStringGridIn, 0, 1, block);
    dialogs.asked.clear();
  }
  // Result row of category i (grid row i + 1).
  QStringList row(int i) const {
    // The result table has two heading rows, 0 and 1, so category 1 is read from grid row 2. The
    // input table has a single heading row, and there category i is grid row i.
    QStringList r;
    for (int c = 0; c <= 6; ++c) r << w->AdvStringGridOut->cells(c, i + 1);
    return r;
  }
  // A row without results shows plain "0", while a computed zero shows "0.0000". That difference
  // lets a test tell a cleared row from a category whose limits really are 0.
  static QStringList cleared(int i) { return {TFormMulticl::presetName(i), "0", "0", "0", "0", "0", "0"}; }
};

// Before a size is entered both tables have room for the maximum of 100 categories: 1 + 100 rows
// for the input and 2 + 100 for the results.
TEST_F(MulticlWindow, ShowsPresetNamesAndTheLimitsUnderTwoRowsOfHeadings) {
  vw::DataTable* in = w->AdvStringGridIn;
  EXPECT_EQ(in->fixedCols(), 0);
  EXPECT_EQ(in->colCount(), 2);
  EXPECT_EQ(in->rowCount(), 101);
  EXPECT_EQ(QStringList({in->cells(0, 0), in->cells(1, 0)}),
            QStringList({"Habitat Type", "Observed Number in each Habitat"}));
  EXPECT_EQ(QStringList({in->cells(0, 1), in->cells(1, 1), in->cells(0, 100), in->cells(1, 100)}),
            QStringList({"Type 1", "0", "Type 100", "0"}));

  vw::ResultTable* out = w->AdvStringGridOut;
  EXPECT_EQ(out->colCount(), 7);
  EXPECT_EQ(out->rowCount(), 102);
  EXPECT_EQ(out->fixedRows(), 2);
  EXPECT_EQ(out->fixedCols(), 0);
  EXPECT_EQ(out->cells(3, 0), "Bailey Method\r95% Confidence Limits");
  // Each method heading spans its Lower and Upper columns: cell (4, 0) belongs to the merged cell
  // that starts at (3, 0). The points are column first, then row.
  EXPECT_EQ(out->mergeAnchor(4, 0), QPoint(3, 0));
  EXPECT_EQ(out->cells(5, 0), "Goodman\r95% Confidence Limits");
  EXPECT_EQ(out->mergeAnchor(6, 0), QPoint(5, 0));
  QStringList second;
  for (int c = 0; c <= 6; ++c) second << out->cells(c, 1);
  EXPECT_EQ(second, QStringList({"Habitat Type", "Observed Number in each Habitat", "Proportion Used", "Lower", "Upper",
                                 "Lower", "Upper"}));
  EXPECT_EQ(row(1), cleared(1));
  EXPECT_EQ(row(100), cleared(100));
  for (vp::StringGrid* t : std::initializer_list<vp::StringGrid*>{in, out}) {
    const auto horizontal = [t](int col, int r) {
      // The model index takes row before column, the reverse of cells(). The mask drops the
      // vertical bits, so only left or centred is compared.
      return Qt::Alignment(t->model()->data(t->model()->index(r, col), Qt::TextAlignmentRole).toInt()) &
             Qt::AlignHorizontal_Mask;
    };
    // Row 3 is a data row in both tables, below the one heading row of the input and the two of
    // the results.
    EXPECT_EQ(horizontal(0, 3), Qt::AlignLeft);
    EXPECT_EQ(horizontal(1, 3), Qt::AlignHCenter);
  }
}

TEST_F(MulticlWindow, BaileyAndGoodmanLimitsOfFourCategories) {
  fill("4", kFour);
  EXPECT_EQ(w->AdvStringGridIn->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 6);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // Marsh by hand for Goodman's lower limit: C = 6.2405 and x = 9.5 give (25.2405 - 15.923) /
  // 212.481 = 0.0438.
  EXPECT_EQ(row(1), QStringList({padded("Marsh"), "10", "0.1000", "0.0367", "0.1950", "0.0438", "0.2060"}));
  EXPECT_EQ(row(2), QStringList({padded("Meadow"), "20", "0.2000", "0.1073", "0.3137", "0.1152", "0.3217"}));
  EXPECT_EQ(row(3), QStringList({padded("Forest"), "30", "0.3000", "0.1881", "0.4228", "0.1959", "0.4286"}));
  EXPECT_EQ(row(4), QStringList({padded("Field"), "40", "0.4000", "0.2754", "0.5256", "0.2825", "0.5297"}));
  // With k = 4 the result table has rows 0 to 5, and category 5 would be grid row 6. The read goes
  // past the visible rows on purpose, to catch a loop that writes one category too many.
  EXPECT_EQ(row(5), cleared(5));  // beyond k nothing is written
  EXPECT_TRUE(report().contains("(Alpha corrected to 0.0125")) << report().toStdString();

  // A zero count: both lower limits 0.
  fill("3", QStringLiteral("A\t0\r\nB\t5\r\nC\t95\r\n"));
  run();
  // The zeros cannot come from the formulas. Bailey's x would be (0 - 1/8) / (100 + 1/8), which is
  // negative and has no square root, and Goodman's x = -1/2 would give about 0.0005. The upper
  // limits are computed as usual, now with alpha 0.05 / 3: Goodman's x = 0.5 gives 0.0633.
  EXPECT_EQ(row(1), QStringList({padded("A"), "0", "0.0000", "0.0000", "0.0443", "0.0000", "0.0633"}));
  EXPECT_EQ(row(3), QStringList({padded("C"), "95", "0.9500", "0.8634", "0.9857", "0.8626", "0.9845"}));
}

TEST_F(MulticlWindow, ClearingBringsBackThePresetNames) {
  fill("4", kFour);
  run();
  // An assertion, because the checks for cleared rows below would prove nothing if the run had
  // written no results.
  ASSERT_EQ(row(1)[0], padded("Marsh"));
  // Entering the same size again is enough to clear the results, although the number of rows does
  // not change.
  enter(w->NFNum, "4");
  for (int i : {1, 4}) EXPECT_EQ(row(i), cleared(i));
  run();
  ASSERT_EQ(row(2)[0], padded("Meadow"));
  // A click into the input table clears the results as well, before anything has been typed there.
  clickCell(w->AdvStringGridIn, 1, 2);
  EXPECT_EQ(row(2), cleared(2));
  EXPECT_EQ(w->AdvStringGridIn->cells(0, 2), "Meadow");  // the typed names stay in the input table
}

// Proportions of a total of 0 are not defined: refused, no table of NaN.
TEST_F(MulticlWindow, AllCountsZeroAreRefused) {
  fill("2", QStringLiteral("A\t0\r\nB\t0\r\n"));
  run();
  EXPECT_EQ(messages(), errors({QStringLiteral("Every count is 0: at least one habitat must have been used.")}));
  EXPECT_EQ(focusName(), "AdvStringGridIn");
  // The refusal has to come before any output is written, so neither a report nor a changed result
  // row may be left behind.
  EXPECT_FALSE(reportExists());
  EXPECT_EQ(row(1), cleared(1));
}

// A long habitat name, typed or loaded, shows whole in both tables.
TEST_F(MulticlWindow, LongNamesShowWhole) {
  fill("2", QStringLiteral("Mixed conifer old growth\t5\r\nB\t7\r\n"));
  // The width is measured with the table's own font, so the test holds whatever font the machine
  // supplies.
  const int wanted = w->AdvStringGridIn->fontMetrics().horizontalAdvance("Mixed conifer old growth");
  EXPECT_GE(w->AdvStringGridIn->columnWidth(0), wanted);
  run();
  // The result table holds this name of 24 characters cut to 23 plus a blank. The text actually
  // shown is measured, without the padding.
  EXPECT_GE(w->AdvStringGridOut->columnWidth(0), w->AdvStringGridOut->fontMetrics().horizontalAdvance(row(1)[0].trimmed()));
}

// `n` habitats with `block` pasted, the size typed again as `nAfter` (if given), the focus
// left in the title.
Refusal refused(const char* name, const char* n, const QString& block, const QString& message, const char* focus,
                const char* nAfter = nullptr) {
  // The edits are replayed in this order. Typing nAfter once the block is in place shrinks the
  // table and leaves pasted rows beyond the new size, which is how the "beyond the rows" cases
  // arise. The focus ends in the title so that a refusal has to move it to the field at fault.
  std::vector<Edit> edits = {typed("NFNum", n), pasted("AdvStringGridIn", 0, 1, block)};
  if (nAfter) edits.push_back(typed("NFNum", nAfter));
  edits.push_back(focused("FMTEdit"));
  return Refusal{name, {}, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

// The size is checked before the counts: size 101 with a count of -1 reports the range. With the
// size cut from 4 to 2, a 3.5 or -3 in row 3 no longer matters, but text there is still refused,
// so the check for numbers covers more rows than the checks for whole and negative values. The
// table uses kFour and the messages, which must stay defined above it because constants in one
// source file are initialised from top to bottom.
const Refusal kRefused[] = {
    refused("no_size", "", kFour, kRange, "NFNum"),
    refused("one_habitat", "1", kFour, kRange, "NFNum"),
    refused("too_many", "101", kFour, kRange, "NFNum"),
    refused("size_before_counts", "101", "A\t-1\r\n", kRange, "NFNum"),
    refused("negative_count", "4", "A\t1\r\nB\t2\r\nC\t-3\r\nD\t4\r\n", kNegative, nullptr),
    refused("decimal_count", "4", "A\t1\r\nB\t2.5\r\nC\t3\r\nD\t4\r\n", "Row 2, Observed Number in each Habitat must "
                                                                        "be a whole number ('2.5' is not).", nullptr),
    refused("decimals_beyond_the_rows_pass", "4", "A\t1\r\nB\t2\r\nC\t3.5\r\nD\t4\r\n", QString(), nullptr, "2"),
    refused("negative_beyond_the_rows_passes", "4", "A\t1\r\nB\t2\r\nC\t-3\r\nD\t4\r\n", QString(), nullptr, "2"),
    refused("blank_count", "4", "A\t1\r\nB\t\r\n", "Row 2, Observed Number in each Habitat is empty; it needs a "
                                                   "number.", nullptr),
    refused("text_beyond_the_rows", "4", "A\t1\r\nB\t2\r\nC\tmany\r\nD\t4\r\n",
            "Row 3, Observed Number in each Habitat: 'many' is not a number.", nullptr, "2"),
};

class MulticlRefused : public MulticlWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MulticlRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, MulticlRefused, ::testing::ValuesIn(kRefused), refusalName);

// The rules depend on the column: "-3" is accepted as a name in column 0, while -1 in column 1 is
// refused as soon as it is typed, without waiting for a run.
TEST_F(MulticlWindow, TypedNamesAreAnyTextAndCountsWholeNumbersNotNegative) {
  fill("4", QString());
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGridIn", 0, 2, "Reed bed", {}},
                       {"AdvStringGridIn", 0, 2, "-3", {}},
                       {"AdvStringGridIn", 1, 2, "12", {}},
                       {"AdvStringGridIn", 1, 2, "-1", {kNegative}},
                       {"AdvStringGridIn", 1, 2, "2.5", {"Row 2, Observed Number in each Habitat must be a whole "
                                                         "number ('2.5' is not)."}},
                   },
                   "7");
}

TEST_F(MulticlWindow, TheSizeSetsBothTablesAndIsAskedForFirst) {
  enter(w->NFNum, "0");
  EXPECT_EQ(texts(), QStringList{kRange});
  // A refused size leaves both tables at their full 100 categories.
  EXPECT_EQ(w->AdvStringGridIn->rowCount(), 101);
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 102);
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  // The refused 0 does not count as a size, so the table still asks for one. After 7 is accepted,
  // the same click passes silently.
  clickCell(w->AdvStringGridIn, 1, 2);
  EXPECT_EQ(texts(), QStringList{kSizeFirst});
  dialogs.asked.clear();
  enter(w->NFNum, "7");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGridIn->rowCount(), 8);
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 9);
  clickCell(w->AdvStringGridIn, 1, 2);
  EXPECT_TRUE(messages().empty());
}

// The typed name has 27 characters. The engine gets 23 and the report shows them with a blank in
// the 24th place; the saved file keeps 24. Reopening thus shortens the name in the input table but
// cannot change the results.
TEST_F(MulticlWindow, LongNamesReachTheEngineWithTwentyThreeCharactersAndTheFileWithTwentyFour) {
  type(w->FMTEdit, "Heron foraging sites");
  fill("2", QStringLiteral("Tidal channel with eelgrass\t12\r\nMudflat\t4\r\n"));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(row(1)[0], "Tidal channel with eelg ");
  EXPECT_TRUE(report().contains("Tidal channel with eelg ")) << report().toStdString();
  EXPECT_FALSE(report().contains("Tidal channel with eelgr")) << report().toStdString();
  const QStringList before = row(1) + row(2);

  // The file holds title, size, all names, then all counts. Names are padded to 24 characters, and
  // the "..." notes follow just the size and the first line of each list.
  EXPECT_EQ(saveAndReopen("heron.in"),
            QByteArray("Heron foraging sites\r\n2\t...Number of Habitats or Categories\r\n"
                       "Tidal channel with eelgr                        ...Array of Names of Habitats\r\n"
                       "Mudflat                 \r\n"
                       "12\t...Array of Counts in each Habitat Type\r\n4\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Heron foraging sites");
  EXPECT_EQ(w->AdvStringGridIn->rowCount(), 3);
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 4);
  EXPECT_EQ(QStringList({w->AdvStringGridIn->cells(0, 1), w->AdvStringGridIn->cells(0, 2),
                         w->AdvStringGridIn->cells(1, 1)}),
            QStringList({"Tidal channel with eelgr", padded("Mudflat"), "12"}));
  run();
  EXPECT_EQ(row(1) + row(2), before);
}

// A name is the first 24 characters of its line as they stand. Leading blanks stay, and a tab with
// a note inside those 24 becomes part of the name, as in "Salt marsh".
TEST_F(MulticlWindow, AFileGivesTwentyFourCharactersOfEachNameLineAndWholeCounts) {
  const QByteArray names = "By hand\r\n3\r\nSalt marsh\t...names\r\n  Dune slack\r\nA very long habitat name indeed\r\n";
  // A count with a fraction ends the load naming its row; nothing of the file is kept.
  const QStringList before = {w->AdvStringGridIn->cells(0, 1), w->AdvStringGridIn->cells(1, 1), w->FMTEdit->text()};
  load(dataFile("fraction.in", names + "12.7\r\n3\r\n0\r\n"));
  EXPECT_EQ(texts(), QStringList{"Row 1 holds 12.7, which is not a whole number."});
  EXPECT_EQ(QStringList({w->AdvStringGridIn->cells(0, 1), w->AdvStringGridIn->cells(1, 1), w->FMTEdit->text()}),
            before);
  dialogs.asked.clear();
  load(dataFile("hand.in", names + "13\r\n3\r\n0\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(QStringList({w->AdvStringGridIn->cells(0, 1), w->AdvStringGridIn->cells(0, 2),
                         w->AdvStringGridIn->cells(0, 3)}),
            QStringList({"Salt marsh\t...names", "  Dune slack", "A very long habitat name"}));
  EXPECT_EQ(QStringList({w->AdvStringGridIn->cells(1, 1), w->AdvStringGridIn->cells(1, 2)}), QStringList({"13", "3"}));
  // Loading fills the input only; results appear after a run.
  EXPECT_EQ(row(1), cleared(1));

  dialogs.asked.clear();
  load(dataFile("size.in", "Bad\r\n101\r\n"));
  EXPECT_EQ(texts(), QStringList{kRange});
  dialogs.asked.clear();
  // Text where a count belongs must give a single message, not one for each thing that fails after
  // it.
  load(dataFile("count.in", "Bad\r\n2\r\nA\r\nB\r\nmany\r\n"));
  EXPECT_EQ(texts().size(), 1);
  EXPECT_TRUE(texts().value(0).startsWith("Incorrect data input format!"));
}

TEST_F(MulticlWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("MultiCL.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The sample's counts add up to 136: 51 / 136 = 0.3750 and 3 / 136 = 0.0221.
  EXPECT_EQ(row(5), QStringList({padded("Bulrush stand"), "51", "0.3750", "0.2645", "0.4876", "0.2708", "0.4918"}));
  EXPECT_EQ(row(6), QStringList({padded("Upland grassland"), "3", "0.0221", "0.0010", "0.0770", "0.0040", "0.0907"}));
  // The help topic quotes these results in its prose, so a change in the numbers or in that
  // wording fails here until both agree again.
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Multinomial_Confidence_Limits.rtf");
  EXPECT_TRUE(help.contains("a proportion of 0.3750, with limits of 0.2645 to 0.4876 by Bailey's method and 0.2708 to "
                            "0.4918 by Goodman's"));
  EXPECT_TRUE(help.contains("3 nests (0.0221), with limits of 0.0010 to 0.0770 (Bailey) and 0.0040 to 0.0907 (Goodman)"));
}

}  // namespace
