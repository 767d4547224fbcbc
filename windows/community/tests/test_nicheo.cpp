// The niche overlap window, driven as a user drives it. Values by hand and from R
// (tools/oracles/niche_preference_windows.R): species 1 to 3 over four resource states,
// (10, 5, 0, 5), (2, 8, 8, 2), (0, 0, 10, 10). Proportions (.5 .25 0 .25), (.1 .4 .4 .1),
// (0 0 .5 .5); sums of squares .375, .34, .5; cross products .175, .125, .25. Pianka
// .175/sqrt(.375 x .34) = 0.490, .125/sqrt(.1875) = 0.289, .25/sqrt(.17) = 0.606;
// percentage 45, 25, 50; simplified Morisita .35/.715 = 0.490, .25/.875 = 0.286,
// .5/.84 = 0.595; Horn 0.658, 0.344, 0.641; Morisita's original index with the sums
// sum p (n - 1)/(N - 1) = 7/19, 41/152... : 0.541, 0.306, 0.642. Abundances 1, 2, 3, 4
// (a = .1 .2 .3 .4): Hurlbert .05/.1 + .1/.2 + 0 + .025/.4 = 1.0625, 0.3125, 0.7917.
#include <gtest/gtest.h>

#include <QLabel>

#include "bad_file_case.h"
#include "form_nicheo.h"
#include "typed_cell_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// The message constants stand above kRefused because namespace-scope objects in one file are
// initialised from top to bottom, and refused() copies them while that table is being built.
// Moving one below the table would hand it a string that is not yet constructed.
const QString kStates = QStringLiteral("Number of resource states must be between 2 and 300.");
const QString kSpecies = QStringLiteral("Number of species must be between 2 and 40.");
const QString kSizesFirst = QStringLiteral(
    "You must enter the Number of Species in the Resource Matrix (2-40) and the Number of Resource States (2-300) "
    "before entering data.");
// Shown when a negative use is typed into a cell. A run that meets a negative use words it
// differently, as kUse, so the two are not interchangeable in the expectations below.
const QString kTypedUse = QStringLiteral("Usage values cannot be negative.");
const QString kAbundance = QStringLiteral("Abundance values must be greater than 0.");
const QString kUse = QStringLiteral("Resource usage values cannot be negative.");

// Rows are resource states, columns species 1 to 3.
const QString kMatrix = QStringLiteral("10\t2\t0\r\n5\t8\t0\r\n0\t8\t10\r\n5\t2\t10\r\n");
const QString kAbundances = QStringLiteral("1\r\n2\r\n3\r\n4\r\n");

class NicheOWindow : public WindowFixture<TFormNicheO> {
 protected:
  // Enters the sizes before the matrix, because they resize the table that receives the paste. The
  // block starts at column 2, row 1: row 0 holds headings, column 0 the state numbers and column 1
  // the abundances. An empty matrix sets the sizes alone. Messages raised on the way are dropped,
  // so a later check sees those of the step under test.
  void fill(const QString& ns, const QString& nr, const QString& matrix) {
    enter(w->NSNum, ns);
    enter(w->NRNum, nr);
    if (!matrix.isEmpty()) paste(w->AdvStringGrid1, 2, 1, matrix);
    dialogs.asked.clear();
  }
  // The option has to be chosen first: with equal abundances column 1 is a fixed column, and
  // choosing the second option lowers fixedCols() from 2 to 1 so that the column takes data. Call
  // it after fill(), which sets the number of rows.
  void giveAbundances(const QString& block) {
    clickOption(w->RadioGroup2->button(1));
    paste(w->AdvStringGrid1, 1, 1, block);
  }
  // The pairs 1-2, 1-3, 2-3 of a grid, as shown; both halves must agree.
  QStringList pairs(vw::ResultTable* t) const {
    // cells() takes the column first, then the row, so this compares species 2 against 1 with
    // species 1 against 2. The checks are EXPECT, not ASSERT, so the list is still returned after
    // a mismatch.
    EXPECT_EQ(t->cells(2, 1), t->cells(1, 2));
    EXPECT_EQ(t->cells(3, 1), t->cells(1, 3));
    EXPECT_EQ(t->cells(3, 2), t->cells(2, 3));
    return {t->cells(2, 1), t->cells(3, 1), t->cells(3, 2)};
  }
  // For values whose shown text depends on how a tie is rounded: 1.0625 to three decimals may read
  // 1.062 or 1.063, each 0.0005 away, which the tolerance of 0.0006 accepts. Text that is not a
  // number fails on its own check.
  static void expectNear(vw::ResultTable* t, int col, int row, double expected) {
    bool ok = false;
    const double v = t->cells(col, row).toDouble(&ok);
    EXPECT_TRUE(ok) << t->cells(col, row).toStdString();
    EXPECT_NEAR(v, expected, 0.0006) << t->objectName().toStdString() << " " << col << "," << row;
  }
  // The tests that walk over the six grids share this order. The save test compares two flat lists
  // built from it, so the order must be the same at both calls.
  std::vector<vw::ResultTable*> grids() const {
    return {w->AdvStringGridPianka, w->AdvStringGridPercent, w->AdvStringGridOrgMorisita,
            w->AdvStringGridSimpMorisita, w->AdvStringGridHorn, w->AdvStringGridHurlbert};
  }
  // True when the grids hold the bare "0" of a cleared cell. A calculated zero is written "0.000"
  // and counts as a result here. The loops run to species 40 even when the grids have been cut
  // down to a few species, so cells outside the current size must read "0" too.
  bool allZero() const {
    for (vw::ResultTable* t : grids())
      for (int k = 1; k <= 40; ++k)
        for (int i = 1; i <= 40; ++i)
          if (t->cells(i, k) != "0") return false;
    return true;
  }
};

TEST_F(NicheOWindow, OpensOnNumbersOfIndividualsAndEqualAbundances) {
  EXPECT_EQ(w->windowTitle(), "Niche Overlap,  Version 7.4");
  EXPECT_EQ(w->RadioGroup1->title(), " Usage data ");
  // code() counts from 1 while button() counts from 0, so button(1) gives code 2. The same codes
  // are written to the data file.
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->RadioGroup1->itemText(w->RadioGroup1->index()), "Number of Individuals");
  EXPECT_EQ(w->RadioGroup2->title(), " Resource Abundance ");
  EXPECT_EQ(w->RadioGroup2->code(), 1);
  vw::DataTable* t = w->AdvStringGrid1;
  // 40 species plus the state and abundance columns make 42. The rows are 300 states plus the
  // heading, and a result grid has 40 species plus one heading each way, so 41.
  EXPECT_EQ(t->colCount(), 42);
  EXPECT_EQ(t->rowCount(), 301);
  EXPECT_EQ(t->fixedCols(), 2);
  EXPECT_EQ(t->cells(0, 0), "Resource State");
  EXPECT_EQ(t->cells(1, 0), "Abundance of Resource");
  EXPECT_EQ(t->cells(2, 0), "Species 1");
  EXPECT_EQ(t->cells(41, 0), "Species 40");
  EXPECT_EQ(t->cells(0, 300), "300");
  EXPECT_EQ(t->cells(1, 300), "1");
  EXPECT_EQ(t->cells(41, 300), "0");
  for (vw::ResultTable* g : grids()) {
    SCOPED_TRACE(g->objectName().toStdString());
    EXPECT_EQ(g->colCount(), 41);
    EXPECT_EQ(g->rowCount(), 41);
    EXPECT_EQ(g->cells(1, 0), "Species 1");
    EXPECT_EQ(g->cells(40, 0), "Species 40");
    EXPECT_EQ(g->cells(0, 1), "Species 1");
    EXPECT_EQ(g->cells(0, 40), "Species 40");
  }
  EXPECT_TRUE(allZero());
  EXPECT_FALSE(w->AdvStringGridHurlbert->isVisible());
  EXPECT_FALSE(w->StaticTextHurlbert->isVisible());
  EXPECT_FALSE(w->StaticTextHurlbert1->isVisible());
  EXPECT_EQ(w->StaticTextHurlbert->text(), "Hurlbert's Index of Overlap");
  EXPECT_EQ(w->StaticTextHurlbert1->text(), "(Eq. 13.18)");
}

TEST_F(NicheOWindow, FiveMeasuresWithEqualAbundances) {
  fill("3", "4", kMatrix);
  // The table shrinks to 3 species + 2 columns and 4 states + 1 row. The result grids shrink to 3
  // + 1 each way.
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 5);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  for (vw::ResultTable* g : grids()) {
    EXPECT_EQ(g->colCount(), 4);
    EXPECT_EQ(g->rowCount(), 4);
  }
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(pairs(w->AdvStringGridPianka), QStringList({"0.490", "0.289", "0.606"}));
  // For the pair 1-2 the smaller proportions are .1, .25, 0 and .1, together .45, shown as 45.000.
  EXPECT_EQ(pairs(w->AdvStringGridPercent), QStringList({"45.000", "25.000", "50.000"}));
  EXPECT_EQ(pairs(w->AdvStringGridSimpMorisita), QStringList({"0.490", "0.286", "0.595"}));
  EXPECT_EQ(pairs(w->AdvStringGridHorn), QStringList({"0.658", "0.344", "0.641"}));
  EXPECT_EQ(pairs(w->AdvStringGridOrgMorisita), QStringList({"0.541", "0.306", "0.642"}));
  // Diagonals: 1, 100, and Morisita's own sums.
  EXPECT_EQ(w->AdvStringGridPianka->cells(2, 2), "1.000");
  EXPECT_EQ(w->AdvStringGridPercent->cells(3, 3), "100.000");
  // Morisita's original index is not 1 for a species against itself, because one side uses n - 1
  // and N - 1. For species 1, with 20 individuals, the sum is (.5 x 9 + .25 x 4 + .25 x 4)/19 =
  // .342, and .375/.342 = 1.096.
  EXPECT_EQ(w->AdvStringGridOrgMorisita->cells(1, 1), "1.096");
  // With equal abundances the run still writes the Hurlbert grid, as "0.000", but the grid stays
  // hidden.
  EXPECT_EQ(pairs(w->AdvStringGridHurlbert), QStringList({"0.000", "0.000", "0.000"}));
  EXPECT_FALSE(w->AdvStringGridHurlbert->isVisible());
  EXPECT_TRUE(report().contains("   * PIANKA'S SYMMETRICAL NICHE OVERLAP (From MacArthur-Levins, Eq.13.13)"))
      << report().toStdString();
}

TEST_F(NicheOWindow, AbundancesGiveHurlbertsIndex) {
  fill("3", "4", kMatrix);
  giveAbundances(kAbundances);
  EXPECT_EQ(w->AdvStringGrid1->fixedCols(), 1);
  EXPECT_TRUE(w->AdvStringGridHurlbert->isVisible());
  EXPECT_TRUE(w->StaticTextHurlbert->isVisible());
  EXPECT_TRUE(w->StaticTextHurlbert1->isVisible());
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  vw::ResultTable* h = w->AdvStringGridHurlbert;
  expectNear(h, 2, 1, 1.0625);
  expectNear(h, 3, 1, 0.3125);
  expectNear(h, 3, 2, 0.79167);
  // The mirror cell is checked by hand, since this test does not read the Hurlbert grid through
  // pairs().
  expectNear(h, 1, 2, 1.0625);
  // The diagonal is expected to be 1 and does not come from the formula, which for species 1 would
  // give .25/.1 + .0625/.2 + .0625/.4 = 2.97.
  EXPECT_EQ(h->cells(1, 1), "1.000");
  EXPECT_EQ(h->cells(3, 3), "1.000");
  // The other measures do not depend on the abundances.
  EXPECT_EQ(pairs(w->AdvStringGridPianka), QStringList({"0.490", "0.289", "0.606"}));

  // Back to equal abundances: "1" in every row of column 1, which is fixed again, and
  // the Hurlbert grid goes.
  clickOption(w->RadioGroup2->button(0));
  EXPECT_EQ(w->AdvStringGrid1->fixedCols(), 2);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "1");
  // Row 300 lies far outside the five rows now in use. The reset must reach it as well, or a later
  // increase in the number of states would bring up rows without the "1".
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 300), "1");
  EXPECT_FALSE(w->AdvStringGridHurlbert->isVisible());
  EXPECT_TRUE(allZero());
  // Choosing abundances again keeps the "1" of column 1.
  clickOption(w->RadioGroup2->button(1));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "1");
}

TEST_F(NicheOWindow, ProportionsGiveZeroInTheOriginalMorisitaGrid) {
  // These are the columns of kMatrix divided by their total of 20, so the measures built on
  // proportions must come out as they did for the counts.
  fill("3", "4", QStringLiteral("0.5\t0.1\t0\r\n0.25\t0.4\t0\r\n0\t0.4\t0.5\r\n0.25\t0.1\t0.5\r\n"));
  clickOption(w->RadioGroup1->button(1));
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(pairs(w->AdvStringGridPianka), QStringList({"0.490", "0.289", "0.606"}));
  // The original Morisita index needs whole counts for its n - 1 terms. With proportions the grid
  // gets zeros, the diagonal included.
  EXPECT_EQ(pairs(w->AdvStringGridOrgMorisita), QStringList({"0.000", "0.000", "0.000"}));
  EXPECT_EQ(w->AdvStringGridOrgMorisita->cells(1, 1), "0.000");
  // The report leaves that matrix out with proportions.
  EXPECT_FALSE(report().contains("MORISITA'S ORIGINAL INDEX")) << report().toStdString();
}

TEST_F(NicheOWindow, ASpeciesWithoutUseHasNoOverlap) {
  // Species 3 uses nothing: its pairs have no value (they showed "NaN"): blank, with the
  // line that says why; the others are as before.
  fill("3", "4", QStringLiteral("10\t2\t0\r\n5\t8\t0\r\n0\t8\t0\r\n5\t2\t0\r\n"));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGridPianka->cells(2, 1), "0.490");
  EXPECT_EQ(w->AdvStringGridPercent->cells(2, 1), "45.000");
  for (vw::ResultTable* g : {w->AdvStringGridPianka, w->AdvStringGridPercent, w->AdvStringGridOrgMorisita,
                             w->AdvStringGridSimpMorisita, w->AdvStringGridHorn, w->AdvStringGridHurlbert}) {
    // The loop takes in other = 3, so the diagonal cell of the unused species must be blank too,
    // not 1.000 or 100.000.
    for (int other = 1; other <= 3; ++other) {
      EXPECT_EQ(g->cells(3, other), "") << g->objectName().toStdString();
      EXPECT_EQ(g->cells(other, 3), "") << g->objectName().toStdString();
    }
  }
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "Species 3 used none of the resource states, so its overlaps cannot be estimated.");
}

TEST_F(NicheOWindow, ChangesClearEveryResultCell) {
  // Each change repeats a value or option already in place, or just clicks a cell, and it must
  // clear the results all the same.
  fill("3", "4", kMatrix);
  const std::function<void()> changes[] = {[&] { enter(w->NSNum, "3"); }, [&] { enter(w->NRNum, "4"); },
                                           [&] { clickCell(w->AdvStringGrid1, 2, 2); },
                                           [&] { clickOption(w->RadioGroup1->button(0)); },
                                           [&] { clickOption(w->RadioGroup2->button(0)); }};
  for (const auto& change : changes) {
    // Every round calculates afresh, so the zeros found after the change are the work of that
    // change and not left over from the round before.
    run();
    EXPECT_FALSE(allZero());
    change();
    EXPECT_TRUE(allZero());
  }
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
}

// `ns` species and `nr` resources, then `matrix` pasted into a table of 301 rows and 42
// columns and the abundances given (empty: equal).
Refusal refused(const char* name, const char* ns, const char* nr, const QString& matrix, const QString& abundances,
                const QString& message, const char* focus) {
  // Typing the sizes resizes the table, so it is set back to full size after them and before the
  // paste. Otherwise the block would not fit where the sizes are wrong or too small, as in the
  // case with 2 species and three pasted columns.
  std::vector<Edit> edits = {typed("NSNum", ns), typed("NRNum", nr), done<TFormNicheO>([](TFormNicheO* w) {
                               w->AdvStringGrid1->setRowCount(301);
                               w->AdvStringGrid1->setColCount(42);
                             }),
                             pasted("AdvStringGrid1", 2, 1, matrix)};
  // The option comes before the abundances here too, because column 1 takes data only once it is
  // no longer fixed.
  if (!abundances.isEmpty())
    edits.insert(edits.end(), {chosen("RadioGroup2", 1), pasted("AdvStringGrid1", 1, 1, abundances)});
  return Refusal{name, {}, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

// The cases pin the order of the checks: number of states, number of species, then the table row
// by row. With 1 species and 1 state the message is about the states. The fields to receive the
// focus are named for the sizes, while cell errors name none. An empty message marks a case that
// must be accepted: the -1 of species 3 is ignored when there are 2 species.
const Refusal kRefused[] = {
    refused("no_states", "3", "", kMatrix, QString(), kStates, "NRNum"),
    refused("one_state", "3", "1", kMatrix, QString(), kStates, "NRNum"),
    refused("too_many_states", "3", "301", kMatrix, QString(), kStates, "NRNum"),
    refused("states_before_species", "1", "1", kMatrix, QString(), kStates, "NRNum"),
    refused("one_species", "1", "4", kMatrix, QString(), kSpecies, "NSNum"),
    refused("too_many_species", "41", "4", kMatrix, QString(), kSpecies, "NSNum"),
    refused("negative_use", "3", "4", "10\t2\t0\r\n5\t8\t0\r\n0\t8\t-10\r\n", QString(), kUse, nullptr),
    refused("zero_abundance", "3", "4", kMatrix, "1\r\n2\r\n0\r\n4\r\n", kAbundance, nullptr),
    // Row by row: the uses of a state before its abundance, state 2 before state 3.
    refused("uses_of_a_state_before_its_abundance", "3", "4", "10\t2\t0\r\n5\t-8\t0\r\n", "1\r\n0\r\n3\r\n4\r\n", kUse,
            nullptr),
    refused("abundance_of_state_2_before_uses_of_state_3", "3", "4", "10\t2\t0\r\n5\t8\t0\r\n0\t-8\t10\r\n",
            "1\r\n0\r\n3\r\n4\r\n", kAbundance, nullptr),
    refused("species_beyond_ns_are_not_checked", "2", "4", "10\t2\t-1\r\n5\t8\t0\r\n0\t8\t10\r\n5\t2\t10\r\n",
            QString(), QString(), nullptr),
    refused("blank_use_is_not_a_number", "3", "4", "10\t\t0\r\n", QString(), "Resource State 1, Species 2 is empty; "
                                                                             "it needs a number.",
            nullptr),
};

// A separate fixture, because TEST_P needs the parameter interface and the plain TEST_F cases do
// not. It keeps the helpers of NicheOWindow.
class NicheORefused : public NicheOWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(NicheORefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

// The last argument gives each case its test name. GoogleTest wants these unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NicheORefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(NicheOWindow, TypedUsesAndAbundancesAreChecked) {
  fill("3", "4", QString());
  // Opens column 1 for typing, which the abundance rows of the list need.
  clickOption(w->RadioGroup2->button(1));
  // Each entry gives grid, column, row, typed text and the messages expected. Zero is a valid use
  // but not a valid abundance. The species in a message is the column less 1, so column 4 is
  // reported as Species 3.
  expectTypedCells(w, dialogs,
                   {
                       {"AdvStringGrid1", 2, 3, "3.5", {}},
                       {"AdvStringGrid1", 3, 3, "0", {}},
                       {"AdvStringGrid1", 2, 3, "-1", {kTypedUse}},
                       {"AdvStringGrid1", 4, 3, "", {"Resource State 3, Species 3 is empty; it needs a number."}},
                       {"AdvStringGrid1", 2, 3, "x", {"Resource State 3, Species 1: 'x' is not a number."}},
                       {"AdvStringGrid1", 1, 3, "0.5", {}},
                       {"AdvStringGrid1", 1, 3, "0", {kAbundance}},
                       {"AdvStringGrid1", 1, 3, "-2", {kAbundance}},
                   },
                   "7");
}

TEST_F(NicheOWindow, SizesSetTheMatrixAndTheGridsAndTheClickAsksForBoth) {
  enter(w->NSNum, "41");
  EXPECT_EQ(texts(), QStringList{kSpecies});
  // A refused size leaves the table at its full 42 columns; it is not sized to 41 species.
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 42);
  EXPECT_EQ(w->AdvStringGridHorn->colCount(), 41);
  EXPECT_EQ(w->AdvStringGridHorn->rowCount(), 41);
  dialogs.asked.clear();
  enter(w->NRNum, "1");
  EXPECT_EQ(texts(), QStringList{kStates});
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 301);
  // Leaving a size field can raise its range message again, so the focus is moved away before the
  // list is cleared. The click below is then the sole source of what is checked.
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 3, 2);
  EXPECT_EQ(texts(), QStringList{kSizesFirst});
  dialogs.asked.clear();
  enter(w->NSNum, "5");
  EXPECT_TRUE(messages().empty());
  w->FMTEdit->setFocus();  // Tab went on to the states, still out of range
  EXPECT_EQ(texts(), QStringList{kStates});
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 3, 2);
  EXPECT_EQ(texts(), QStringList{kSizesFirst});  // the states are still missing
  dialogs.asked.clear();
  enter(w->NRNum, "7");
  clickCell(w->AdvStringGrid1, 3, 2);
  EXPECT_TRUE(messages().empty());
  // 5 species + 2 columns and 7 states + 1 row; the result grids are 5 + 1 each way.
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 7);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 8);
  EXPECT_EQ(w->AdvStringGridPercent->colCount(), 6);
  EXPECT_EQ(w->AdvStringGridPercent->rowCount(), 6);
}

TEST_F(NicheOWindow, SavedFileReopensToTheSameInputsAndResults) {
  type(w->FMTEdit, "Three species");
  fill("3", "4", kMatrix);
  giveAbundances(kAbundances);
  run();
  QStringList before;
  for (vw::ResultTable* g : grids()) before += pairs(g);
  // The matrix is saved species by species, so down the columns of the table, each line holding
  // the state number, a tab and the value. The notes after "..." stand on the first line of an
  // array. The abundances follow their code at the end, and are written because that code is 2.
  EXPECT_EQ(saveAndReopen("three.in"),
            QByteArray("Three species\r\n2\t...1=calculate niche breadth, 2=calculate niche overlap\r\n"
                       "3\t...Number of species in matrix\r\n4\t...Number of resource states\r\n"
                       "1\t...1=usage data is no. of individuals, 2=proportions\r\n"
                       "1\t10\t...array for species 1\r\n2\t5\r\n3\t0\r\n4\t5\r\n"
                       "1\t2\t...array for species 2\r\n2\t8\r\n3\t8\r\n4\t2\r\n"
                       "1\t0\t...array for species 3\r\n2\t0\r\n3\t10\r\n4\t10\r\n"
                       "2\t...1=assume all resources equally abundant, 2=input abundances\r\n"
                       "1\t1\t...array of abundance of resource\r\n2\t2\r\n3\t3\r\n4\t4\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Three species");
  EXPECT_EQ(w->NSNum->text(), "3");
  EXPECT_EQ(w->NRNum->text(), "4");
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->RadioGroup2->code(), 2);
  EXPECT_TRUE(w->AdvStringGridHurlbert->isVisible());
  // Values read from a file are shown with four decimals, unlike the "10" that was pasted.
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), "10.0000");
  EXPECT_EQ(w->AdvStringGrid1->cells(4, 4), "10.0000");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "4.0000");
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 5);
  run();
  QStringList after;
  for (vw::ResultTable* g : grids()) after += pairs(g);
  // Six grids with three pairs each, compared as shown text, so a value that lost digits in the
  // file would have to change a printed decimal to be noticed.
  EXPECT_EQ(after, before);

  // Proportions and equal abundances: no abundance lines, and "1" in column 1.
  load(dataFile("prop.in", "Prop\r\n2\r\n2\r\n2\r\n2\r\n1\t0.25\r\n2\t0.75\r\n1\t0.5\r\n2\t0.5\r\n1\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->RadioGroup2->code(), 1);
  // This "1" is the filler for equal abundances and not a value read from the file, hence no
  // decimals.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "1");
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 2), "0.5000");
  EXPECT_FALSE(w->AdvStringGridHurlbert->isVisible());
  run();
  // Percentage overlap 25 + 50.
  EXPECT_EQ(w->AdvStringGridPercent->cells(2, 1), "75.000");
}

TEST_F(NicheOWindow, FilesWithCodesOrSizesOutOfRangeAreRefused) {
  const QString badFormat = vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()));
  // A size out of range gets the same message as when it is typed; a wrong code or text in place
  // of a number gets the general format message. The abundance code 0 comes after both species
  // arrays, so that case also needs the reader to get through them properly.
  expectFilesRefused(
      w, dialogs, profile.folder("data"),
      {
          {"species", "T\r\n2\r\n41\r\n", kSpecies},
          {"states", "T\r\n2\r\n2\r\n301\r\n", kStates},
          {"usage code", "T\r\n2\r\n2\r\n2\r\n3\r\n", badFormat},
          {"abundance code", "T\r\n2\r\n2\r\n2\r\n1\r\n1\t1\r\n2\t1\r\n1\t1\r\n2\t2\r\n0\r\n", badFormat},
          {"not a number", "T\r\n2\r\n2\r\n2\r\n1\r\n1\tmany\r\n", badFormat},
      });
}

TEST_F(NicheOWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("NicheO.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The figures are repeated in the help sentence checked at the end of this test. If a calculated
  // value changes, these expectations and the help topic must change together.
  EXPECT_EQ(w->AdvStringGridPianka->cells(4, 1), "0.991");
  EXPECT_EQ(w->AdvStringGridPercent->cells(4, 1), "92.410");
  EXPECT_EQ(w->AdvStringGridHorn->cells(4, 1), "0.994");
  EXPECT_EQ(w->AdvStringGridPianka->cells(3, 2), "0.208");
  EXPECT_EQ(w->AdvStringGridPercent->cells(3, 2), "28.081");
  EXPECT_EQ(w->AdvStringGridHorn->cells(3, 2), "0.406");
  // A value other than 0.000 shows that the sample file supplies its own abundances, since equal
  // ones leave this grid at zero.
  EXPECT_EQ(w->AdvStringGridHurlbert->cells(3, 2), "0.407");
  // The RTF is searched as raw bytes, so the sentence must stand in the file unbroken: a line
  // break or formatting code inside it makes the check fail even if the topic looks the same on
  // screen.
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Niche_Overlap.rtf");
  EXPECT_TRUE(help.contains("their Pianka measure is 0.991, the percentage overlap 92.410 and Horn's index 0.994. "
                            "Species 2, mostly on the ground, and species 3, mostly in trees, overlap little: Pianka "
                            "0.208, percentage overlap 28.081, Horn 0.406 and Hurlbert 0.407."));
}

}  // namespace
