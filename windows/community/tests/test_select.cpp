// The resource selection window, driven as a user drives it. Values by hand and R
// (tools/oracles/select_rodgers_windows.R), with the Bonferroni z the program tabulates
// (z_3 = 2.3944, z_100 = 3.4809):
// design 1, available 30, 50, 20, used 30, 30, 40: p = .3, .5, .2, o = .3, .3, .4,
// w = 1, 0.6, 2 (sum 3.6), standardized .2778, .1667, .5556; G = 30 ln(.6) + 40 ln 2,
// chi-squared 24.802 with 2 df (P about 4E-06); alpha 0.05/3 = 0.0167; SE of o
// sqrt(o (1 - o) / 100), limits .1903-.4097, .1903-.4097, .2827-.5173; SE of w
// sqrt(o (1 - o) / (p^2 100)) = .1528, .0917, .2449, limits .6342-1.3658, .3805-.8195,
// 1.4135-2.5865.
// design 2, available units 20, 50, 30, same use: expected counts (U + XM)/2, G = 4.2502,
// chi-squared 8.500 (P 0.0143 exactly, 0.0142 by the program's approximation);
// w = 1.5, .6, 1.3333, standardized .4369, .1748, .3883; SE of w
// w sqrt(1/U - 1/100 + 1/XM - 1/100) = .3775, .1095, .2611, limits .5961-2.4039,
// .3377-.8623, .7083-1.9584.
#include <gtest/gtest.h>

#include <QLabel>

#include "form_select.h"
#include "typed_cell_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// Both ends are allowed: 100 habitats run, 1 and 101 are refused. The same text is expected on
// typing, on loading and on a run.
const QString kRange = QStringLiteral("You must have between 2 and 100 habitats or foods.");
const QString kSizeFirst = QStringLiteral("You must enter the Number of Habitats (2-100) before entering data.");
// A run speaks of the table as a whole; a single typed amount is refused with the shorter
// kNegativeCell.
const QString kNegativeTable = QStringLiteral("Numbers in table cannot be negative.");
const QString kNegativeCell = QStringLiteral("Numbers cannot be negative.");
const QString kSamples =
    QStringLiteral("Amount Available should be entered as sample sizes not as proportions or percentages");

// Columns are name, amount available and amount used. Both amounts sum to 100 here, so they read
// directly as percentages, which keeps the hand calculation short.
const QString kThree = QStringLiteral("Grassland\t30\t30\r\nScrub\t50\t30\r\nWoodland\t20\t40\r\n");

// A run writes names filled with spaces to 24 characters, even an empty one. leftJustified does
// not cut, so a longer name would come back whole and must be shortened by the caller.
QString padded(const QString& name) { return name.leftJustified(24, u' '); }

// Feeds one table of names and amounts and reads the outcome from four fields and two result
// tables. The helpers return whole rows as lists, so a single comparison covers the name, the
// numbers and their decimals.
class SelectWindow : public WindowFixture<TFormSelect> {
 protected:
  // The paste starts in column 0 because the names are ordinary input here, not fixed row numbers.
  // The size goes in first, and messages raised on the way are dropped.
  void fill(const QString& n, const QString& block) {
    enter(w->NFNum, n);
    if (!block.isEmpty()) paste(w->AdvStringGrid1, 0, 1, block);
    dialogs.asked.clear();
  }
  // The order is chi-squared, degrees of freedom, P and the corrected alpha, which is 0.05 over
  // the number of habitats.
  QStringList fields() const {
    return {w->CHI2Num->text(), w->NDFNum->text(), w->P23Num->text(), w->ZBONNum->text()};
  }
  // Row j of the first result table, then of the limits table.
  QStringList indices(int j) const {
    QStringList r;
    for (int c = 0; c <= 3; ++c) r << w->AdvStringGrid2->cells(c, j);
    return r;
  }
  // The limits table has two heading rows, so habitat j stands one row lower than in the other
  // tables. The columns are the name, two limits of the proportion used, then the standard error
  // and two limits of w.
  QStringList limits(int j) const {
    QStringList r;
    for (int c = 0; c <= 5; ++c) r << w->AdvStringGrid3->cells(c, j + 1);
    return r;
  }
  // Takes column before row, as the grids' own cells() does, and swaps them for the model. The
  // role's value is turned back into flags so that a test can mask it.
  static Qt::Alignment alignment(vp::StringGrid* t, int col, int row) {
    return Qt::Alignment(t->model()->data(t->model()->index(row, col), Qt::TextAlignmentRole).toInt());
  }
};

TEST_F(SelectWindow, ShowsItsTablesWithNamesAtTheLeftAndTheLimitsUnderSpanningHeadings) {
  EXPECT_EQ(w->windowTitle(), "Resource Selection (Selection Indices),  Version 7.4");
  vw::DataTable* in = w->AdvStringGrid1;
  EXPECT_EQ(in->fixedCols(), 0);
  EXPECT_EQ(in->rowCount(), 101);
  EXPECT_EQ(QStringList({in->cells(0, 0), in->cells(1, 0), in->cells(2, 0)}),
            QStringList({"Habitat or Food Name", "Amount Available (Known)", "Observed Amount Used"}));
  EXPECT_EQ(QStringList({in->cells(0, 1), in->cells(1, 1), in->cells(2, 1)}), QStringList({"", "0", "0"}));
  EXPECT_EQ(QStringList({in->cells(0, 100), in->cells(1, 100), in->cells(2, 100)}), QStringList({"", "0", "0"}));

  vw::ResultTable* r2 = w->AdvStringGrid2;
  EXPECT_EQ(r2->rowCount(), 101);
  EXPECT_EQ(r2->fixedCols(), 0);
  EXPECT_EQ(QStringList({r2->cells(0, 0), r2->cells(1, 0), r2->cells(2, 0), r2->cells(3, 0)}),
            QStringList({"Habitat or Food Name", "Sample Proportion Used", "Selection Index (w)\r(Eq. 13.21)",
                         "Standardized Selection Index (Eq. 13.22)"}));
  // Before a run the last row has an empty name and bare zeros. A run would leave 24 spaces and
  // four decimals instead, so the two states can be told apart.
  EXPECT_EQ(indices(100), QStringList({"", "0", "0", "0"}));

  vw::ResultTable* r3 = w->AdvStringGrid3;
  EXPECT_EQ(r3->rowCount(), 102);
  EXPECT_EQ(r3->fixedRows(), 2);
  EXPECT_EQ(r3->cells(0, 0), "Habitat or Food Name");
  // The name heading spans both heading rows, whereas the next two headings span columns: 1 to 2
  // for the proportion used and 3 to 5 for w.
  EXPECT_EQ(r3->mergeAnchor(0, 1), QPoint(0, 0));
  EXPECT_EQ(r3->cells(1, 0), "Sample Proportion Used");
  EXPECT_EQ(r3->mergeAnchor(2, 0), QPoint(1, 0));
  EXPECT_EQ(r3->cells(3, 0), "Selection Index (w)");
  EXPECT_EQ(r3->mergeAnchor(5, 0), QPoint(3, 0));
  EXPECT_EQ(r3->mergeAnchor(5, 1), QPoint(5, 1));  // the second row is not merged
  QStringList second;
  for (int c = 1; c <= 5; ++c) second << r3->cells(c, 1);
  EXPECT_EQ(second, QStringList({"Lower 95%", "Upper 95%", "Standard Error", "Lower 95%", "Upper 95%"}));
  EXPECT_EQ(limits(100), QStringList({"", "0", "0", "0", "0", "0"}));

  // The list type is spelled out because the pointers are of different table classes, and a plain
  // braced list could not settle on one element type.
  for (vp::StringGrid* t : std::initializer_list<vp::StringGrid*>{in, r2, r3}) {
    // The mask drops the vertical flags, so the check depends on left or centre alone.
    EXPECT_EQ(alignment(t, 0, 5) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(alignment(t, 1, 5) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  }
  EXPECT_EQ(w->RadioGroup1->title(), " Resource ");
  // Codes count from 1, while item texts and buttons count from 0. Code 1 is thus the first
  // option, and itemText(1) below is the second.
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->RadioGroup1->itemText(1), "Available Resource Units estimated by sampling");
}

TEST_F(SelectWindow, KnownAvailabilityGivesTheIndicesTheTestAndTheLimits) {
  fill("3", kThree);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // Chi-squared is 2G = 2 (-15.325 + 27.726) = 24.802; Grassland, with w = 1, adds nothing since
  // ln 1 = 0. P is not truly zero but too small for four decimals.
  EXPECT_EQ(fields(), QStringList({"24.802", "2", "0.0000", "0.0167"}));
  EXPECT_EQ(indices(1), QStringList({padded("Grassland"), "0.3000", "1.0000", "0.2778"}));
  EXPECT_EQ(indices(2), QStringList({padded("Scrub"), "0.3000", "0.6000", "0.1667"}));
  EXPECT_EQ(indices(3), QStringList({padded("Woodland"), "0.4000", "2.0000", "0.5556"}));
  // The standard error shown is that of w, not of the proportion. The proportion's own is sqrt(.3
  // x .7 / 100) = .0458, and 2.3944 times it gives the .1097 on either side of .3.
  EXPECT_EQ(limits(1), QStringList({padded("Grassland"), "0.1903", "0.4097", "0.1528", "0.6342", "1.3658"}));
  EXPECT_EQ(limits(2), QStringList({padded("Scrub"), "0.1903", "0.4097", "0.0917", "0.3805", "0.8195"}));
  EXPECT_EQ(limits(3), QStringList({padded("Woodland"), "0.2827", "0.5173", "0.2449", "1.4135", "2.5865"}));
  // Rows beyond NF hold the engine's zeros and blank names.
  EXPECT_EQ(indices(4), QStringList({padded(""), "0.0000", "0.0000", "0.0000"}));
  // Three habitats with one heading row, or two in the limits table, so the row 4 read above lies
  // out of the user's view.
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 5);
  EXPECT_TRUE(report().contains("SELECTION INDICES - Design 1, Known Proportions")) << report().toStdString();
  EXPECT_TRUE(report().contains(" Grassland               0.3000")) << report().toStdString();

  // Any change clears every result back to blank names and zeros.
  enter(w->NFNum, "3");
  // The number typed is the same 3 as before, so entering the size clears the results even when
  // its value does not change.
  EXPECT_EQ(fields(), QStringList({"0.000", "0", "0.0000", "0.0000"}));
  // The name is now truly empty, not 24 spaces, which separates a cleared row from one that a run
  // wrote for no habitat.
  EXPECT_EQ(indices(1), QStringList({"", "0", "0", "0"}));
  EXPECT_EQ(limits(3), QStringList({"", "0", "0", "0", "0", "0"}));
}

// Equal amounts available, used 5, 0, 7 (by hand): o = 5/12, 0, 7/12, w = 1.25, 0, 1.75,
// standardized 5/12, 0, 7/12, G = 5 ln 1.25 + 7 ln 1.75 (chi-squared 10.066). The habitat
// never used shows exactly 0 throughout (no residue of the 1E-14 it once stood in for).
TEST_F(SelectWindow, AHabitatNeverUsedShowsExactlyZero) {
  // Equal availability makes p = 1/3 for each habitat, so w is three times the proportion used: 3
  // x 5/12 = 1.25. Rock's zero use would need ln 0 in the G sum, so it has to count as nothing
  // there.
  fill("3", QStringLiteral("Moss\t100\t5\r\nRock\t100\t0\r\nSedge\t100\t7\r\n"));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(fields().mid(0, 2), QStringList({"10.066", "2"}));
  EXPECT_EQ(indices(1), QStringList({padded("Moss"), "0.4167", "1.2500", "0.4167"}));
  EXPECT_EQ(indices(2), QStringList({padded("Rock"), "0.0000", "0.0000", "0.0000"}));
  EXPECT_EQ(indices(3), QStringList({padded("Sedge"), "0.5833", "1.7500", "0.5833"}));
  // With o = 0 both standard errors are 0, so the limits close up on 0 and do not spread around
  // it.
  EXPECT_EQ(limits(2), QStringList({padded("Rock"), "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"}));
}

TEST_F(SelectWindow, SampledAvailabilityRemindsOfSampleSizesEachTimeItIsChosen) {
  // The use is that of kThree but the amounts available differ, so the same table can be run first
  // as known and then as sampled availability.
  fill("3", QStringLiteral("Grassland\t20\t30\r\nScrub\t50\t30\r\nWoodland\t30\t40\r\n"));
  run();
  // As amounts known: 2 (30 ln 1.5 + 30 ln 0.6 + 40 ln 4/3) = 16.693.
  ASSERT_EQ(fields()[0], "16.693");
  clickOption(w->RadioGroup1->button(1));
  // The box is information, not a refusal: the option stays chosen, and the heading and later
  // results follow it.
  EXPECT_EQ(messages(), (std::vector<std::pair<vp::MessageKind, QString>>{{vp::MessageKind::Information, kSamples}}));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "Amount Available (Estimated)");
  // The heading for estimated amounts is longer than the one for known amounts, so the column has
  // to be wide enough for the new text or it would be cut off.
  EXPECT_GE(w->AdvStringGrid1->colWidth(1), w->AdvStringGrid1->fontMetrics().horizontalAdvance("Amount Available (Estimated)"));
  // The layout is checked again at both extremes because the changed heading can alter the space
  // that the table needs.
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Maximised}) {
    resizeTo(w, size);
    expectNaturalLayout(w, sizeName(size));
  }
  // Choosing the other design clears the results, since figures computed for known amounts would
  // no longer match the option shown.
  EXPECT_EQ(fields(), QStringList({"0.000", "0", "0.0000", "0.0000"}));
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // Here G sums over the used and the available counts. Grassland expects (30 + 20) / 2 = 25 of
  // each and adds 30 ln 1.2 + 20 ln 0.8 = 1.007 to the 4.2502. The alpha is unchanged because it
  // depends on the number of habitats alone.
  EXPECT_EQ(fields(), QStringList({"8.500", "2", "0.0142", "0.0167"}));
  EXPECT_EQ(indices(1), QStringList({padded("Grassland"), "0.3000", "1.5000", "0.4369"}));
  EXPECT_EQ(indices(2), QStringList({padded("Scrub"), "0.3000", "0.6000", "0.1748"}));
  EXPECT_EQ(indices(3), QStringList({padded("Woodland"), "0.4000", "1.3333", "0.3883"}));
  // The limits of the proportion equal those under known availability, as they come from use
  // alone. The error of w grows, here from .1528 to .3775, partly because w itself rose from 1 to
  // 1.5 and partly because availability now has sampling error too.
  EXPECT_EQ(limits(1), QStringList({padded("Grassland"), "0.1903", "0.4097", "0.3775", "0.5961", "2.4039"}));
  EXPECT_EQ(limits(2), QStringList({padded("Scrub"), "0.1903", "0.4097", "0.1095", "0.3377", "0.8623"}));
  EXPECT_EQ(limits(3), QStringList({padded("Woodland"), "0.2827", "0.5173", "0.2611", "0.7083", "1.9584"}));
  EXPECT_TRUE(report().contains("Design 1, Sampled Proportions")) << report().toStdString();

  // Back to known amounts: no box; to sampled again, or chosen once more: the box each time.
  dialogs.asked.clear();
  clickOption(w->RadioGroup1->button(0));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "Amount Available (Known)");
  clickOption(w->RadioGroup1->button(1));
  clickOption(w->RadioGroup1->button(1));
  // Two texts for two clicks: the second click lands on an option that is already chosen, so the
  // reminder must hang on the click and not on a change of value.
  EXPECT_EQ(texts(), QStringList({kSamples, kSamples}));
}

TEST_F(SelectWindow, OneHundredCategoriesUseTheLastBonferroniDeviate) {
  // Use in proportion to availability: w = 1, standardized 0.01, chi-squared 0; o = 0.01,
  // SE sqrt(.0099/100), upper limit .01 + 3.4809 x .00995 = .0446; SE of w sqrt(.99) =
  // .9950, limits 0 (cut at zero) and 1 + 3.4809 x .99499 = 4.4635.
  QString block;
  // Availability sums to 200 and use to 100. The totals need not agree, because both columns are
  // turned into proportions: 2/200 and 1/100 are each 0.01.
  for (int i = 1; i <= 100; ++i) block += QStringLiteral("H%1\t2\t1\r\n").arg(i);
  fill("100", block);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The degrees of freedom are one less than the number of habitats, and alpha is 0.05 / 100 =
  // 0.0005.
  EXPECT_EQ(fields(), QStringList({"0.000", "99", "1.0000", "0.0005"}));
  EXPECT_EQ(indices(100), QStringList({padded("H100"), "0.0100", "1.0000", "0.0100"}));
  // The lower limit of the proportion would be .01 - .0346, below zero, so it is cut to 0 just
  // like that of w.
  EXPECT_EQ(limits(100), QStringList({padded("H100"), "0.0000", "0.0446", "0.9950", "0.0000", "4.4635"}));
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 102);
}

// `n` habitats with `block` pasted, the size typed again as `nAfter` (if given), the focus
// left in the title.
Refusal refused(const char* name, const char* n, const QString& block, const QString& message, const char* focus,
                const char* nAfter = nullptr) {
  // Unlike in a normal fill, the size may already be out of range when the block is pasted; the
  // data must still arrive for size_before_table to hold both faults.
  std::vector<Edit> edits = {typed("NFNum", n), pasted("AdvStringGrid1", 0, 1, block)};
  // Typing a smaller size after the paste puts filled rows out of view without emptying them,
  // which is what negative_beyond_the_rows needs: its -1 is in row 3 and the size becomes 2.
  if (nAfter) edits.push_back(typed("NFNum", nAfter));
  edits.push_back(focused("FMTEdit"));
  return Refusal{name, {}, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

// An empty message marks a case that must run. The size is checked before the table, and rows
// beyond it are ignored. A blank amount is refused by its row and column, not read as 0. In
// nothing_available each habitat was also used without being available, yet the message is about
// the column, so the totals come before the check of single rows. A row with 0 available and 0
// used is accepted.
const Refusal kRefused[] = {
    refused("no_size", "", kThree, kRange, "NFNum"),
    refused("one_habitat", "1", kThree, kRange, "NFNum"),
    refused("too_many", "101", kThree, kRange, "NFNum"),
    refused("size_before_table", "101", "A\t-1\t3\r\n", kRange, "NFNum"),
    refused("negative_available", "3", "A\t1\t3\r\nB\t2\t1\r\nC\t-1\t1\r\n", kNegativeTable, nullptr),
    refused("negative_used", "3", "A\t1\t-3\r\nB\t2\t1\r\nC\t1\t1\r\n", kNegativeTable, nullptr),
    refused("negative_beyond_the_rows", "3", "A\t1\t3\r\nB\t2\t1\r\nC\t-1\t1\r\n", QString(), nullptr, "2"),
    refused("blank_amount", "3", "A\t1\t3\r\nB\t\t1\r\n", "Row 2, Amount Available (Known) is empty; it needs a "
                                                          "number.", nullptr),
    refused("text_amount", "3", "A\t1\t3\r\nB\tlots\t1\r\n", "Row 2, Amount Available (Known): 'lots' is not a "
                                                             "number.", nullptr),
    // Columns that sum to 0 gave w = NaN (nothing available) or w = 1.17 / 2.33 / 0.58 and
    // P = 1.0000 (nothing used); a resource used where none is available, a w of 10^13.
    refused("nothing_used", "3", "A\t5\t0\r\nB\t5\t0\r\nC\t5\t0\r\n", "No use was recorded.", "AdvStringGrid1"),
    refused("nothing_available", "3", "A\t0\t3\r\nB\t0\t1\r\nC\t0\t6\r\n", "No amount available was recorded.",
            "AdvStringGrid1"),
    refused("used_where_none_is_available", "3", "A\t4\t3\r\nB\t0\t1\r\nC\t1\t6\r\n",
            "Row 2 (B) has an amount used of 1 but nothing available: the amount available of a resource that was used "
            "must be greater than 0.",
            "AdvStringGrid1"),
    refused("none_available_none_used_runs", "3", "A\t4\t3\r\nB\t0\t0\r\nC\t1\t6\r\n", QString(), nullptr),
};

class SelectRefused : public SelectWindow, public ::testing::WithParamInterface<Refusal> {};

// Each case becomes a test of its own, on a fresh window, so the sizes and data left by one case
// cannot affect another.
TEST_P(SelectRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, SelectRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(SelectWindow, TypedValuesNamesAnyTextAmountsNotNegative) {
  fill("3", QString());
  // The cases give table, column, row, text and expected messages. Column 0 takes any text, so
  // "-5" is a valid name there while negative amounts in columns 1 and 2 are refused. Zero is
  // allowed as an amount.
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 0, 2, "Sedge meadow", {}},
                       {"AdvStringGrid1", 0, 2, "-5", {}},
                       {"AdvStringGrid1", 1, 2, "12.5", {}},
                       {"AdvStringGrid1", 1, 2, "0", {}},
                       {"AdvStringGrid1", 1, 2, "-0.5", {kNegativeCell}},
                       {"AdvStringGrid1", 2, 2, "-3", {kNegativeCell}},
                       {"AdvStringGrid1", 2, 2, "abc", {"Row 2, Observed Amount Used: 'abc' is not a number."}},
                   },
                   "7");
}

TEST_F(SelectWindow, TheSizeSetsTheRowsOfAllThreeTablesAndIsAskedForFirst) {
  enter(w->NFNum, "101");
  EXPECT_EQ(texts(), QStringList{kRange});
  // After a refused size the tables keep room for 100 habitats: 101 rows with one heading row, 102
  // where there are two.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 101);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 101);
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 102);
  // Moving the focus away and then clearing keeps the size field's own messages out of the check
  // on the click.
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{kSizeFirst});
  dialogs.asked.clear();
  enter(w->NFNum, "4");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 5);
  // Four habitats and two heading rows; the limits table must stay one row longer than the other
  // two or its last habitat would be hidden.
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 6);
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_TRUE(messages().empty());
}

TEST_F(SelectWindow, NamesLoadUpToTheirTabAndAtMostTwentyFourCharacters) {
  // With the X added in the file the name has 30 characters, past both cuts tested here: 24 when
  // it is loaded into the table and 23 when it is run.
  const QString thirty = QStringLiteral("Riparian cottonwood galleries");  // 29 characters
  load(dataFile("names.in",
                "Named\r\n1\t...1=Resource Units Known, 2=Resource Units estimated\r\n3\t...Number of Habitats or Foods\r\n"
                "Grassland\t...Names of Habitats or Foods\r\n" +
                    thirty.toLatin1() + "X\r\nWet meadow   \r\n12.3456\t30\t...Known Amount Available, Observed Counts\r\n"
                                        "50\t30\r\n20\t40\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NFNum->text(), "3");
  // The text after the tab is a label and must not become part of the name.
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 1), "Grassland");
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 2), "Riparian cottonwood gall");
  // Trailing spaces count as part of a name and survive loading.
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 3), "Wet meadow   ");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "12.3456");  // kept as read, not rounded to the decimals
  // An amount is shown with three decimals where that keeps its value; the one above has four, so
  // rounding would have changed it.
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), "30.000");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The run and the results keep 23 characters.
  EXPECT_EQ(indices(2)[0], "Riparian cottonwood gal ");
  // Both result tables show the 23 characters followed by one space, which fills the name to the
  // usual width of 24.
  EXPECT_EQ(limits(2)[0], "Riparian cottonwood gal ");
  EXPECT_TRUE(report().contains("Riparian cottonwood gal ")) << report().toStdString();
  // The two spellings differ in the 24th character alone, so this fails if the report took its
  // name from the input table and not from the run.
  EXPECT_FALSE(report().contains("Riparian cottonwood gall")) << report().toStdString();
}

TEST_F(SelectWindow, SavedFileReopensToTheSameInputsAndResultsWithoutTheReminder) {
  type(w->FMTEdit, "Deer browse survey");
  // The second name is longer than 24 characters. Its cut falls just after "than", so the saved
  // line ends in a space that has to survive reopening.
  fill("3", QStringLiteral("Grassland\t20\t30\r\nA name much longer than twenty-four\t50\t30\r\nWoodland\t30\t40\r\n"));
  clickOption(w->RadioGroup1->button(1));
  run();
  // Row 2 is left out of the snapshot; its long name has checks of its own below. The fields and
  // the two rows taken cover both result tables.
  const QStringList before = fields() + indices(1) + limits(3);
  ASSERT_EQ(fields()[0], "8.500");
  dialogs.asked.clear();  // the reminder that choosing estimated amounts shows
  // No reminder on loading.
  EXPECT_EQ(saveAndReopen("deer.in"),
            QByteArray("Deer browse survey\r\n2\t...1=Resource Units Known, 2=Resource Units estimated\r\n"
                       "3\t...Number of Habitats or Foods\r\nGrassland\t...Names of Habitats or Foods\r\n"
                       "A name much longer than \r\nWoodland\r\n"
                       "20\t30\t...Estimated Amount Available, Observed Counts\r\n50\t30\r\n30\t40\r\n"));
  // The file stores the option's code, so reopening must bring back both the choice and the
  // heading that goes with it, here without the box that a click would raise.
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "Amount Available (Estimated)");
  EXPECT_EQ(w->FMTEdit->text(), "Deer browse survey");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 2), "A name much longer than ");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "30.000");
  run();
  EXPECT_EQ(fields() + indices(1) + limits(3), before);

  // A code with no item makes the file one of another layout.
  dialogs.asked.clear();
  load(dataFile("code.in", "Bad\r\n3\r\n3\r\n"));
  // The habitat count of 3 in this file is valid, so the unknown code 3 is the one cause of the
  // message.
  EXPECT_EQ(texts().size(), 1);
  EXPECT_TRUE(texts().value(0).startsWith("Incorrect data input format!"));
  // A size out of range is the size's own message.
  dialogs.asked.clear();
  // The code is valid this time, so loading gets as far as the size, and the absence of names and
  // amounts after it is not what is reported.
  load(dataFile("size.in", "Bad\r\n1\r\n101\r\n"));
  EXPECT_EQ(texts(), QStringList{kRange});
}

TEST_F(SelectWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Select.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // Five habitats give 4 degrees of freedom and an alpha of 0.05 / 5 = 0.0100.
  EXPECT_EQ(fields(), QStringList({"133.904", "4", "0.0000", "0.0100"}));
  EXPECT_EQ(indices(1), QStringList({padded("Upland spruce forest"), "0.2214", "0.5470", "0.0725"}));
  EXPECT_EQ(indices(3), QStringList({padded("Willow shrubland"), "0.2643", "2.7965", "0.3706"}));
  // Element 2 is the column of w. For rows 4 and 5 that single value is compared because it is
  // what the help topic quotes.
  EXPECT_EQ(indices(4)[2], "0.4467");
  EXPECT_EQ(indices(5)[2], "2.6564");
  EXPECT_EQ(limits(3), QStringList({padded("Willow shrubland"), "0.1964", "0.3322", "0.2788", "2.0782", "3.5149"}));
  // The topic repeats these figures as text, so whoever changes the sample file or the calculation
  // has to update it as well.
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Resource_Selection.rtf");
  EXPECT_TRUE(help.contains("w = 2.7965, and its limits 2.0782 to 3.5149"));
  EXPECT_TRUE(help.contains("(w = 2.6564)"));
  EXPECT_TRUE(help.contains("upland spruce forest (w = 0.5470) and black spruce bog (w = 0.4467)"));
  EXPECT_TRUE(help.contains("133.904 with 4 degrees of freedom, probability 0.0000, and alpha is corrected to 0.0100"));
}

}  // namespace
