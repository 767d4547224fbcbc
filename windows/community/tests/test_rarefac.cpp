// The rarefaction window, driven as a user drives it. Independent values (R, vegan 2.6
// rarefy(x, n, se = TRUE), the variance the square of se; tools/oracles/
// similarity_richness_windows.R): x = (20,10,6,3,2,1,1,1,1), N 45, S 9:
//   n     5          10         20         30
//   E     3.179853   4.568787   6.289894   7.527926
//   var   0.707253   1.049558   1.168084   0.913731
//   sd    0.840983   1.024479   1.080779   0.955893
// The sample file (38,21,15,9,7,5,3,2,1,1,1,2), N 105: n 10 5.132670 (var 1.173353, sd
// 1.083214), n 40 9.020795, n 100 11.853426 (var 0.136727, sd 0.369767).
#include <gtest/gtest.h>

#include "form_rarefac.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// These strings must match the window's messages exactly. Some rules are worded differently when a
// cell is typed into, and those forms are written out in the typing test; kTooFew serves both the
// typed cell and the run.
const QString kIndividuals = QStringLiteral("You must have between 2 and 2,600,000 individuals in sample.");
const QString kSpecies = QStringLiteral("Number of species must be between 1 and 550.");
const QString kEstimates = QStringLiteral("The number of rarefaction estimates must be between 1 and 550.");
const QString kTooFew = QStringLiteral("A rarefaction estimate cannot be computed for less than 2 individuals.");
const QString kPerSpecies = QStringLiteral("You must have at least 1 individual PER SPECIES.");
const QString kAboveN =
    QStringLiteral("You have entered a value in the table greater than the total number of individuals specified.");

// Nine species in descending order, adding to 20 + 10 + 6 + 3 + 2 + 4 x 1 = 45. Tests that use it
// and expect results must give N as 45 and S as 9, since the run compares both with the table.
const QString kCounts = QStringLiteral("20\r\n10\r\n6\r\n3\r\n2\r\n1\r\n1\r\n1\r\n1\r\n");

// Two input tables feed one result table: species counts in the first, sample sizes in the second.
// The number of species sizes the first, and the number of estimates sizes the second and the
// results.
class RarefacWindow : public WindowFixture<TFormRarefac> {
 protected:
  // Each size is entered before the paste into its own table, because accepting it changes that
  // table's rows. N sizes no table but bounds the sample sizes, so it goes in first. The messages
  // of all these steps are dropped at the end.
  void fill(const QString& n, const QString& s, const QString& counts, const QString& r, const QString& sizes) {
    enter(w->ZNNum, n);
    enter(w->ZNSNum, s);
    if (!counts.isEmpty()) paste(w->AdvStringGrid1, 1, 1, counts);
    enter(w->RARENum, r);
    if (!sizes.isEmpty()) paste(w->AdvStringGrid2, 1, 1, sizes);
    dialogs.asked.clear();
  }
  // One line of results: the sample size, the expected number of species, its variance and its
  // standard deviation. Row 0 is the heading, so estimate 1 is row(1).
  QStringList row(int h) const {
    QStringList out;
    for (int c = 0; c < 4; ++c) out << w->AdvStringGridOut->cells(c, h);
    return out;
  }
};

TEST_F(RarefacWindow, ShowsItsTablesWithRowNumbersAndZeros) {
  EXPECT_EQ(w->windowTitle(), "Species Richness - Rarefaction Method,  Version 7.4");
  // Held as pointers to the common base, so the two input tables and the result table go through
  // the same loop. The carriage return inside the variance heading is part of the text compared.
  const std::vector<std::pair<vp::StringGrid*, QStringList>> tables = {
      {w->AdvStringGrid1, {"Species", "Number of Individuals"}},
      {w->AdvStringGrid2, {"Rarefaction Estimate", "Desired Number of Individuals"}},
      {w->AdvStringGridOut,
       {"Number of Individuals", "Expected Number of Species (Eq. 12.1)", "Variance \r(Eq. 12.2)", "Standard Deviation"}}};
  for (const auto& [t, headers] : tables) {
    SCOPED_TRACE(t->objectName().toStdString());
    // An ASSERT and not an EXPECT, since the loop below walks the columns by the number of
    // headings; with a wrong column count its checks would mean little.
    ASSERT_EQ(t->colCount(), headers.size());
    for (int c = 0; c < headers.size(); ++c) EXPECT_EQ(t->cells(c, 0), headers[c]);
    // Room for 550 entries and the heading row, the upper limit of both the species and the
    // estimates.
    EXPECT_EQ(t->rowCount(), 551);
    EXPECT_EQ(t->cells(0, 1), "1");
    EXPECT_EQ(t->cells(0, 550), "550");
    EXPECT_EQ(t->cells(1, 550), "0");
  }
  EXPECT_FALSE(w->AdvStringGridOut->editable());
}

// Covers the plain run first and then a run with fewer estimates on the same window, which shows
// whether anything of the longer run survives.
TEST_F(RarefacWindow, ExpectedSpeciesWithVarianceForEachSampleSize) {
  fill("45", "9", kCounts, "4", "5\r\n10\r\n20\r\n30\r\n");
  // Nine species and four estimates, each with a heading row, give 10 and 5 rows. The result table
  // follows the number of estimates and not of species.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 10);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 5);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The window rounds to four decimals: 3.179853 shows as 3.1799 and 0.707253 as 0.7073. The
  // sample size in the first column stays a whole number.
  EXPECT_EQ(row(1), QStringList({"5", "3.1799", "0.7073", "0.8410"}));
  EXPECT_EQ(row(2), QStringList({"10", "4.5688", "1.0496", "1.0245"}));
  EXPECT_EQ(row(3), QStringList({"20", "6.2899", "1.1681", "1.0808"}));
  EXPECT_EQ(row(4), QStringList({"30", "7.5279", "0.9137", "0.9559"}));
  // The same string is looked for twice, to be found in this report and to be gone from the next.
  // The first check shows that the spacing is right, without which the second would pass for the
  // wrong reason.
  const QString line20 = QStringLiteral("        20          6.2899         1.1681         1.0808\r\n");
  EXPECT_TRUE(report().contains(line20)) << report().toStdString();

  // Fewer estimates: the sizes beyond R go to the engine as 0, so no line of the earlier
  // run comes back.
  enter(w->RARENum, "2");
  // With two estimates the result table ends at row 2, so this reads a cell past its last row.
  // Shrinking a table hides its cells and does not remove them.
  EXPECT_EQ(row(3), QStringList({"20", "0", "0", "0"}));  // cleared; the hidden size stays
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The estimates still asked for must come out the same as before, as each sample size is worked
  // out from the counts and not from the other sizes.
  EXPECT_EQ(row(2), QStringList({"10", "4.5688", "1.0496", "1.0245"}));
  EXPECT_FALSE(report().contains(line20)) << report().toStdString();
  EXPECT_FALSE(report().contains(QStringLiteral("        30 ")));
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 3), "20");  // the table keeps it
}

// The smallest case allowed for species. When all 7 individuals belong to one species, a sample of
// 3 holds exactly that one whichever are drawn, so the expected number is 1 and the spread is 0.
TEST_F(RarefacWindow, OneSpeciesHoldingEveryIndividual) {
  fill("7", "1", "7\r\n", "1", "3\r\n");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(row(1), QStringList({"3", "1.0000", "0.0000", "0.0000"}));
}

// `n` individuals of `s` species with their counts, and `r` estimates at the sizes given.
Refusal refused(const char* name, const char* n, const char* s, const char* r, const QString& counts,
                const QString& sizes, const QString& message, const char* focus) {
  // The edits follow the order of fill(), with each size typed before its paste. The focus names
  // the field at fault for a bad size and is null when the trouble lies in a table.
  return Refusal{name,
                 {},
                 nullptr,
                 {typed("ZNNum", n), typed("ZNSNum", s), pasted("AdvStringGrid1", 1, 1, counts), typed("RARENum", r),
                  pasted("AdvStringGrid2", 1, 1, sizes)},
                 message,
                 focus}
      .showingWhileEditing(std::nullopt);
}

// Limits are tried just outside: 1 and 2600001 individuals, 0 and 551 species. In sum_one_short
// the counts add to 44 and the last is 0, yet the message is about species without individuals, so
// that check comes before the total. In count_not_whole species 3 to 9 are still 0, but 10.5 is
// reported first. A sample size of 45 equals N and passes, while 46 is refused. The null message
// marks the case that should run.
const Refusal kRefused[] = {
    refused("no_individuals", "", "9", "4", kCounts, "5\r\n10\r\n20\r\n30\r\n", kIndividuals, "ZNNum"),
    refused("one_individual", "1", "1", "1", "1\r\n", "2\r\n", kIndividuals, "ZNNum"),
    refused("too_many_individuals", "2600001", "9", "4", kCounts, "5\r\n", kIndividuals, "ZNNum"),
    refused("no_species", "45", "0", "4", kCounts, "5\r\n", kSpecies, "ZNSNum"),
    refused("too_many_species", "45", "551", "4", kCounts, "5\r\n", kSpecies, "ZNSNum"),
    refused("no_estimates", "45", "9", "", kCounts, "5\r\n", kEstimates, "RARENum"),
    refused("too_many_estimates", "45", "9", "551", kCounts, "5\r\n", kEstimates, "RARENum"),
    refused("species_without_individuals", "45", "9", "1", "20\r\n10\r\n0\r\n", "5\r\n", kPerSpecies, nullptr),
    refused("sum_one_short", "45", "9", "1", "20\r\n10\r\n6\r\n3\r\n2\r\n1\r\n1\r\n1\r\n0\r\n", "5\r\n", kPerSpecies,
            nullptr),
    refused(
        "sum_one_short_of_n", "46", "9", "1", kCounts, "5\r\n",
        "The total number of individuals entered in Table 1 (45) does not add up to the total number of individuals "
        "specified (46).",
        nullptr),
    refused("size_of_one", "45", "9", "2", kCounts, "5\r\n1\r\n", kTooFew, nullptr),
    // A blank size among the first R becomes "0", and 0 is below 2.
    refused("blank_size", "45", "9", "3", kCounts, "5\r\n\r\n10\r\n", kTooFew, nullptr),
    refused("size_above_n", "45", "9", "2", kCounts, "5\r\n46\r\n", kAboveN, nullptr),
    refused("size_of_n", "45", "9", "1", kCounts, "45\r\n", QString(), nullptr),
    refused("count_not_whole", "45", "9", "1", "20\r\n10.5\r\n", "5\r\n", "Species 2, Number of Individuals must be "
                                                                          "a whole number ('10.5' is not).",
            nullptr),
    refused("size_not_a_number", "45", "9", "1", kCounts, "abc\r\n", "Rarefaction Estimate 1, Desired Number of "
                                                                     "Individuals must be a whole number ('abc' is "
                                                                     "not).", nullptr),
};

// Joins the window's fixture to gtest's parameter interface, so that the refusals use the same
// window set-up as the tests above while those stay plain TEST_F cases.
class RarefacRefused : public RarefacWindow, public ::testing::WithParamInterface<Refusal> {};

// GetParam() gives the one entry of kRefused that this instance is for; the edits, message and
// focus all come from it.
TEST_P(RarefacRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

// Makes one separate test for each entry of kRefused, so a failure names its case and the others
// still run.
INSTANTIATE_TEST_SUITE_P(Cases, RarefacRefused, ::testing::ValuesIn(kRefused), refusalName);

// The blanks are turned into zeros before the input is judged. These sizes are refused by the run,
// as the 0 in row 2 is below 2 individuals, and the zeros stay in the cells all the same.
TEST_F(RarefacWindow, BlankCellsOfEveryRowBecomeZeros) {
  fill("45", "9", kCounts, "3", "5\r\n\r\n10\r\n");
  // Row 500 lies far past the 10 rows in use for nine species. Setting it directly shows that the
  // run fills blanks over the whole stored table and not just the rows in view.
  w->AdvStringGrid1->setCells(1, 500, "");
  run();
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 2), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 500), "0");
}

// Checks single cells as they are typed, with no run. The upper limit for a sample size is the N
// entered, so the expected messages below hold only for the 45 given to fill().
TEST_F(RarefacWindow, TypedValuesAreCheckedAsWholeNumbers) {
  struct Case {
    bool species;  // the species table, else the sample sizes
    const char* typed;
    QStringList messages;
  };
  // Both sides of each limit are tried: 45 passes and 46 does not, and 1 is enough for a species
  // but too few for a sample. Text that is no whole number gets a message naming the row and
  // column, here row 2.
  const Case cases[] = {
      {true, "5", {}},
      {true, "0", {"You must have at least 1 individual per species."}},
      {true, "-2", {"You must have at least 1 individual per species."}},
      {true, "2.5", {"Species 2, Number of Individuals must be a whole number ('2.5' is not)."}},
      {false, "10", {}},
      {false, "45", {}},
      {false, "1", {kTooFew}},
      {false, "46", {"You have entered a value greater than the total number of individuals specified."}},
      {false, "x", {"Rarefaction Estimate 2, Desired Number of Individuals must be a whole number ('x' is not)."}},
  };
  // The tables are left unfilled, but both sizes are given: without them a click into a table asks
  // for its size. Four estimates also keep row 2 of the second table in use.
  fill("45", "9", QString(), "4", QString());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    vw::DataTable* t = c.species ? w->AdvStringGrid1 : w->AdvStringGrid2;
    // Puts a known good value in the cell, so that a refused entry can be seen to give way to it
    // and an accepted one to replace it. Anything raised so far is then dropped.
    t->setCells(1, 2, "7");
    dialogs.asked.clear();
    typeCell(t, 1, 2, QString::fromLatin1(c.typed));
    EXPECT_EQ(texts(), c.messages);
    // A refusal restores the 7; an accepted text stays exactly as typed.
    EXPECT_EQ(t->cells(1, 2), c.messages.isEmpty() ? QString::fromLatin1(c.typed) : "7");
  }
}

// Follows the size fields from refused to accepted values, then checks that a click into either
// input table drops the results.
TEST_F(RarefacWindow, SizeFieldsSetTheirTablesAndClicksAskForThem) {
  enter(w->ZNNum, "1");
  EXPECT_EQ(texts(), QStringList{kIndividuals});
  dialogs.asked.clear();
  enter(w->ZNSNum, "551");
  EXPECT_EQ(texts(), QStringList{kSpecies});
  // A refused 551 leaves the table at its opening size. Had it been taken, there would be 552 rows
  // with the heading.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 551);
  w->FMTEdit->setFocus();  // leaving the field after it asks for its own range
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{"You must enter the Number of Species (1-550) before entering data."});
  dialogs.asked.clear();
  // Each table asks for its own size: the first click wanted the species, this one the estimates,
  // which have not been entered yet.
  clickCell(w->AdvStringGrid2, 1, 2);
  EXPECT_EQ(texts(), QStringList{"You must enter the Number of Rarefaction Estimates (1-550) before entering data."});
  // S of 1 is in range.
  dialogs.asked.clear();
  enter(w->ZNSNum, "1");
  enter(w->RARENum, "3");
  // N is still the refused 1 from the start of the test. Filling in the other two fields must not
  // bring its message up again.
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 2);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 4);
  // A click into either table clears the results.
  fill("45", "9", kCounts, "4", "5\r\n10\r\n20\r\n30\r\n");
  // The list is typed with the base class so that both tables can share the loop. The run is
  // repeated for each, as the first click has already cleared the results.
  for (vp::StringGrid* t : std::initializer_list<vp::StringGrid*>{w->AdvStringGrid1, w->AdvStringGrid2}) {
    run();
    // Stops the test if the results are not there, because a check that they are cleared would
    // then prove nothing.
    ASSERT_EQ(row(1), QStringList({"5", "3.1799", "0.7073", "0.8410"}));
    clickCell(t, 1, 1);
    // The size in the first column outlasts the clearing; the three computed columns go back to 0.
    EXPECT_EQ(row(1), QStringList({"5", "0", "0", "0"}));
  }
}

// The file stores N and S but not the number of estimates, which has to be worked out from the
// length of the last block on loading.
TEST_F(RarefacWindow, SavedFileReopensToTheSameResultsAndItsLastBlockGivesR) {
  type(w->FMTEdit, "Beetles");
  fill("45", "9", kCounts, "4", "5\r\n10\r\n20\r\n30\r\n");
  // The title, the two totals, nine species lines and then the sample sizes, numbered again from
  // 1. Just the first line of each block carries a note, so the reader must accept lines with and
  // without one.
  EXPECT_EQ(expectRoundTrip("beetles.in"),
            QByteArray("Beetles\r\n45\t...Total number of individuals\r\n9\t...Total number of species\r\n"
                       "1\t20\t...array of species and number of individuals\r\n2\t10\r\n3\t6\r\n4\t3\r\n5\t2\r\n"
                       "6\t1\r\n7\t1\r\n8\t1\r\n9\t1\r\n"
                       "1\t5\t...array of rarefaction estimate and desired no. of individuals\r\n2\t10\r\n3\t20\r\n"
                       "4\t30\r\n"));
  // Four lines in the last block give R = 4, and with the heading 5 rows. Nothing else in the file
  // states this number.
  EXPECT_EQ(w->RARENum->text(), "4");
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 5);
  run();
  EXPECT_EQ(row(4), QStringList({"30", "7.5279", "0.9137", "0.9559"}));

  // R is the number of lines of the last block, to the end of the file.
  load(dataFile("two.in", "Two\r\n45\r\n9\r\n1\t20\r\n2\t10\r\n3\t6\r\n4\t3\r\n5\t2\r\n6\t1\r\n7\t1\r\n8\t1\r\n9\t1\r\n"
                          "1\t12\r\n2\t24\r\n\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The second file ends in an empty line after its two sizes; it must not be counted as a third
  // estimate.
  EXPECT_EQ(w->RARENum->text(), "2");
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 3);
  // Loading does not touch the size shown in the results. The 5 is from the run before, although
  // the input table has been given 12 for this row.
  EXPECT_EQ(row(1), QStringList({"5", "0", "0", "0"}));  // cleared
}

// Of the six sizes, rows 1, 3 and 6 are the ones checked, for 10, 40 and 100 individuals. The
// sample's last species has 2 individuals and follows three with 1, so the 2 printed ahead of the
// ones in the report shows that the counts are sorted and not merely copied.
TEST_F(RarefacWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Rarefact.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 7);
  EXPECT_EQ(row(1), QStringList({"10", "5.1327", "1.1734", "1.0832"}));
  EXPECT_EQ(row(3), QStringList({"40", "9.0208", "1.3542", "1.1637"}));
  EXPECT_EQ(row(6), QStringList({"100", "11.8534", "0.1367", "0.3698"}));
  // The help topic quotes some of these figures. Each is searched for alone in the raw RTF, so the
  // wording around them may change freely while the numbers may not.
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Species_Richness_Rarefaction.rtf");
  for (const char* v : {"5.1327", "1.1734", "1.0832", "9.0208", "11.8534", "0.3698"})
    EXPECT_TRUE(help.contains(v)) << v;  // the worked example quotes it
  // The report lists the counts in descending order.
  EXPECT_TRUE(report().contains("  No. Indiv. in each Species in descending order\r\n\r\n"
                                "         38       21       15        9        7        5        3        2\r\n"
                                "          2        1        1        1\r\n"))
      << report().toStdString();
}

}  // namespace
