// The jackknife richness window, driven as a user drives it. Values by hand (R for t,
// tools/oracles/similarity_richness_windows.R): species over 5 quadrats (3,1,0,2,0),
// (0,1,2,0,0), (1,0,0,0,0), (0,0,0,5,0), (2,0,4,1,3): species 3 and 4 are each in one
// quadrat (k = 2, one in each of two quadrats), ST = 5 + 2 x 4/5 = 6.6; VAR = 4/5 (2 - 4/5)
// = 0.96, SD 0.979796; limits 6.6 -+ t x SD with t(4) = 2.132, 2.776, 4.604: 4.511 to
// 8.689, 3.880 to 9.320, 2.089 to 11.111. The sample file: S 10, Q 8, k 4 (two of them in
// quadrat 2), SUMM 2 + 4 = 6, VAR 7/8 (6 - 2) = 3.5, SD 1.870829, ST 13.5, t(7) 2.365:
// 9.075 to 17.925. A lower limit below the species seen (5 in the first, 10 in the
// sample) shows raised to them, with the note.
#include <gtest/gtest.h>

#include <QLabel>

#include "confidence_code.h"
#include "form_richnes.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// Messages for the two sizes, for a click made before both are known, and for a count below zero.
// They are compared in full.
const QString kQuadrats = QStringLiteral("Number of quadrats must be between 2 and 500.");
const QString kSpecies = QStringLiteral("Number of species must be between 2 and 500.");
const QString kSizesFirst = QStringLiteral(
    "You must enter the Number of Quadrats (2-500) and the Number of Species (2-500) before entering data.");
const QString kNotCount = QStringLiteral("Data abundance values must be positive numbers.");

// Rows are species and columns are quadrats. Species 3 has its one individual in quadrat 1 and
// species 4 its five in quadrat 4, so the estimate rests on where a species occurs and not on how
// many there are.
const QString kFive =
    QStringLiteral("3\t1\t0\t2\t0\r\n0\t1\t2\t0\t0\r\n1\t0\t0\t0\t0\r\n0\t0\t0\t5\t0\r\n2\t0\t4\t1\t3\r\n");

// Shared by the plain tests and, through RichnesRefused, by the refusals. The window has one table
// of counts and shows its results in separate fields, which results() gathers.
class RichnesWindow : public WindowFixture<TFormRichnes> {
 protected:
  // Species give the rows and quadrats the columns, so both go in before the paste. The block
  // starts at row 2 because rows 0 and 1 hold the headings. Messages raised so far are dropped
  // last.
  void fill(const QString& s, const QString& q, const QString& block) {
    enter(w->NSNum, s);
    enter(w->NQNum, q);
    if (!block.isEmpty()) paste(w->AdvStringGrid1, 1, 2, block);
    dialogs.asked.clear();
  }
  // Estimate, standard deviation, lower limit, upper limit and number of unique species, in that
  // order. The expected lists depend on it, and on the decimals: two for the deviation, one for
  // the estimate and limits, none for the count.
  QStringList results() const {
    return {w->STNum->text(), w->SDNum->text(), w->SDLNum->text(), w->SDUNum->text(), w->XNUSNum->text()};
  }
};

// The table opens at its largest: 500 quadrats and the species column make 501 columns, and 500
// species and two heading rows make 502 rows.
TEST_F(RichnesWindow, ShowsTheTableWithItsMergedHeadingAndZeros) {
  EXPECT_EQ(w->windowTitle(), "Species Richness - Jackknife Estimate for Quadrat Counts,  Version 7.4");
  vw::CrossTable* t = w->AdvStringGrid1;
  EXPECT_EQ(t->colCount(), 501);
  EXPECT_EQ(t->rowCount(), 502);
  EXPECT_EQ(t->fixedRows(), 2);
  EXPECT_EQ(t->fixedCols(), 1);
  EXPECT_EQ(t->cells(1, 0), "<p align=\"left\"> Quadrat Number</p>");
  // The last cell of the top row belongs to the merged heading that begins at column 1. The
  // quadrat numbers are in the row below it.
  EXPECT_EQ(t->mergeAnchor(500, 0), QPoint(1, 0));
  EXPECT_EQ(t->cells(0, 1), "Species");
  EXPECT_EQ(t->cells(1, 1), "1");
  EXPECT_EQ(t->cells(500, 1), "500");
  EXPECT_EQ(t->cells(0, 2), "1");
  EXPECT_EQ(t->cells(0, 501), "500");
  EXPECT_EQ(t->cells(1, 2), "0");
  EXPECT_EQ(t->cells(500, 501), "0");
  EXPECT_EQ(w->RadioGroup1->title(), " Confidence Limits ");
  // Code 2 is the middle option, 95%, and the label beside the limits must agree with it.
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->LabelCL1->text(), "95% Confidence Limits");
  EXPECT_FALSE(w->WarningLabel->isVisible());
  EXPECT_EQ(w->WarningLabel->text(), "Cannot estimate species richness using the Jackknife approach if there are no "
                                     "unique species in the data set.  See Eq. 12.3.");
  EXPECT_EQ(w->WarningLabel->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// The data stay the same while the level changes, so the estimate, the deviation and the unique
// species must stay too.
TEST_F(RichnesWindow, EstimateWithItsLimitsAtEachConfidenceLevel) {
  fill("5", "5", kFive);
  // Five species and two heading rows, five quadrats and the species column.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 7);
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 6);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The lower limit of 3.880 is below the 5 species found, so 5.0 is shown in its place, and the
  // note must give the reason. The upper limit of 9.320 is shown as it is.
  EXPECT_EQ(results(), QStringList({"6.6", "0.98", "5.0", "9.3", "2"}));
  EXPECT_TRUE(w->ResultNoteLabel->reasons().contains("the number of species seen in the quadrats"))
      << w->ResultNoteLabel->reasons().toStdString();
  EXPECT_FALSE(w->WarningLabel->isVisible());
  EXPECT_TRUE(report().contains("   Estimated Species Richness =       6.6    (Equation 12.3)\r\n")) << report().toStdString();
  struct Case {
    int item;
    const char* label;
    QStringList expected;
  };
  // The lower limits of 4.511 and 2.089 are both raised to 5.0, so just the upper limit tells the
  // levels apart: 8.7 at 90% and 11.1 at 99%.
  for (const Case& c : {Case{0, "90% Confidence Limits", {"6.6", "0.98", "5.0", "8.7", "2"}},
                        Case{2, "99% Confidence Limits", {"6.6", "0.98", "5.0", "11.1", "2"}}}) {
    SCOPED_TRACE(c.label);
    clickOption(w->RadioGroup1->button(c.item));
    EXPECT_EQ(w->LabelCL1->text(), QString::fromLatin1(c.label));
    // Only the limits are cleared.
    EXPECT_EQ(results(), QStringList({"6.6", "0.98", "0.0", "0.0", "2"}));
    run();
    EXPECT_EQ(results(), c.expected);
  }
}

TEST_F(RichnesWindow, NoUniqueSpeciesShowsTheWarningOnlyAndAnEmptySpeciesChangesNothing) {
  // Each of the three species occurs in two quadrats, so none is unique. The label appears in
  // place of a dialog, and the result fields keep their zeros.
  fill("3", "4", "1\t1\t0\t0\r\n0\t2\t3\t0\r\n5\t0\t0\t1\r\n");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_TRUE(w->WarningLabel->isVisible());
  EXPECT_EQ(results(), QStringList({"0.0", "0.00", "0.0", "0.0", "0"}));
  // Any change hides it again.
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_FALSE(w->WarningLabel->isVisible());

  // A species counted in no quadrat is not an observed species.
  fill("5", "5", kFive);
  run();
  const QStringList five = results();
  EXPECT_EQ(five, QStringList({"6.6", "0.98", "5.0", "9.3", "2"}));
  // The new sixth row holds zeros only. It must add neither to the species seen nor to the unique
  // ones, so the results have to match those of five species to the last figure.
  enter(w->NSNum, "6");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), five);
}

// `s` species in `q` quadrats, with `block` pasted from the first count on.
Refusal refused(const char* name, const char* s, const char* q, const QString& block, const QString& message,
                const char* focus) {
  // Both sizes are typed before the paste, as in fill(). The block goes in at row 2, below the two
  // heading rows.
  return Refusal{name,    {},   nullptr, {typed("NSNum", s), typed("NQNum", q), pasted("AdvStringGrid1", 1, 2, block)},
                 message, focus}
      .showingWhileEditing(std::nullopt);
}

// Both sizes run from 2 to 500 and are tried with 1 and 501. The bad counts stand in the fourth
// column of the first species, and the whole-number message must name that place. The focus is the
// size field at fault, or null when a cell is to blame.
const Refusal kRefused[] = {
    refused("no_quadrats", "5", "", kFive, kQuadrats, "NQNum"),
    refused("one_quadrat", "5", "1", kFive, kQuadrats, "NQNum"),
    refused("too_many_quadrats", "5", "501", kFive, kQuadrats, "NQNum"),
    refused("one_species", "1", "5", kFive, kSpecies, "NSNum"),
    refused("too_many_species", "501", "5", kFive, kSpecies, "NSNum"),
    refused("negative_count", "5", "5", "3\t1\t0\t-2\t0\r\n", kNotCount, nullptr),
    refused("decimal_count", "5", "5", "3\t1\t0\t2.5\t0\r\n", "Species 1, Quadrat Number 4 must be a whole number "
                                                              "('2.5' is not).", nullptr),
    refused("blank_counts_are_zeros", "5", "5", kFive + "\t\t\t\t1\r\n", QString(), nullptr),
};

// The parameter interface is added here and not in RichnesWindow, so the tests above need no
// parameter.
class RichnesRefused : public RichnesWindow, public ::testing::WithParamInterface<Refusal> {};

// Carries out one entry of kRefused per test, on the fixture made for it.
TEST_P(RichnesRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

// Turns the table into separately named tests; the names come from refusalName and must not
// repeat.
INSTANTIATE_TEST_SUITE_P(Cases, RichnesRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(RichnesWindow, TypedCountsAreWholeNumbersOfZeroOrMore) {
  struct Case {
    const char* typed;
    QStringList messages;
  };
  // Zero is a valid count, since a species may be missing from a quadrat. Clearing the cell by
  // hand is refused with a message of its own, different from that for a number with decimals.
  const Case cases[] = {{"3", {}},
                        {"0", {}},
                        {"-1", {kNotCount}},
                        {"2.5", {"Species 2, Quadrat Number 2 must be a whole number ('2.5' is not)."}},
                        {"", {"Species 2, Quadrat Number 2 is empty; it needs a whole number."}}};
  fill("5", "5", QString());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // setValue() counts from the first species and quadrat, while typeCell() takes the column and
    // row of the grid. Two heading rows and one fixed column make (2, 2) here the same cell as
    // column 2, row 3 there.
    w->AdvStringGrid1->setValue(2, 2, "7");
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid1, 2, 3, QString::fromLatin1(c.typed));
    EXPECT_EQ(texts(), c.messages);
    // The 7 put in beforehand must come back after a refusal and be replaced by an accepted entry.
    EXPECT_EQ(w->AdvStringGrid1->value(2, 2), c.messages.isEmpty() ? QString::fromLatin1(c.typed) : "7");
  }
}

// Refused sizes leave the table at its opening 501 columns and 502 rows. A click then gives one
// message for both sizes; once 7 quadrats and 3 species are accepted, the table has 8 columns and
// 5 rows and the click raises nothing.
TEST_F(RichnesWindow, SizesSetTheTableAndTheClickAsksForBoth) {
  enter(w->NQNum, "501");
  EXPECT_EQ(texts(), QStringList{kQuadrats});
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 501);
  dialogs.asked.clear();
  enter(w->NSNum, "1");
  EXPECT_EQ(texts(), QStringList{kSpecies});
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 502);
  w->FMTEdit->setFocus();  // leaving the field after it asks for its own range
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 2, 3);
  EXPECT_EQ(texts(), QStringList{kSizesFirst});
  dialogs.asked.clear();
  enter(w->NQNum, "7");
  enter(w->NSNum, "3");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 8);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  clickCell(w->AdvStringGrid1, 2, 3);
  EXPECT_TRUE(messages().empty());
}

// The level is changed from the opening 95% before saving, so its return after loading comes from
// the file and not from the default.
TEST_F(RichnesWindow, SavedFileReopensToTheSameResultsAndDecimalsAreShownAsRead) {
  type(w->FMTEdit, "Ground flora");
  fill("5", "5", kFive);
  clickOption(w->RadioGroup1->button(0));
  // Quadrats are written ahead of species, the reverse of the order in which fill() enters them.
  // Each line of counts ends in a tab before the line break, and the species are not numbered.
  EXPECT_EQ(
      expectRoundTrip("flora.in"),
      QByteArray("Ground flora\r\n5\t...Number of quadrats\r\n5\t...Number of species\r\n"
                 "1\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
                 "3\t1\t0\t2\t0\t\r\n0\t1\t2\t0\t0\t\r\n1\t0\t0\t0\t0\t\r\n0\t0\t0\t5\t0\t\r\n2\t0\t4\t1\t3\t\r\n"));
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->LabelCL1->text(), "90% Confidence Limits");
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 6);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 7);
  run();
  EXPECT_EQ(results(), QStringList({"6.6", "0.98", "5.0", "8.7", "2"}));

  // A count with decimals loads in its shortest form; the run then refuses it.
  load(dataFile("decimal.in", "Decimal\r\n2\r\n2\r\n7\r\n2.50\t1\t\r\n0\t1\t\r\n"));
  // The level code in this file is 7, and just 1 to 3 are known. The same file with code 2 is
  // loaded next and raises no message, so the decimal count is no reason to refuse a file.
  EXPECT_EQ(texts(), QStringList{vw::kConfidenceCode});
  dialogs.asked.clear();
  load(dataFile("decimal.in", "Decimal\r\n2\r\n2\r\n2\r\n2.50\t1\t\r\n0\t1\t\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->value(1, 1), "2.5");
  run();
  EXPECT_EQ(texts(), QStringList{"Species 1, Quadrat Number 1 must be a whole number ('2.5' is not)."});
}

TEST_F(RichnesWindow, AFullTableOfFiveHundredSpeciesAndQuadratsRuns) {
  // Species 1 only in quadrat 1; every other species in the quadrats j with i + j a
  // multiple of 7 (about 71 each): k = 1, ST = 500 + 499/500, VAR = 0.998 (1 - 1/500).
  QString block;
  // Builds the text of a paste, tabs between quadrats and a line break after the last. In any
  // seven quadrats running, a species other than the first is present once, so none of them can be
  // unique.
  for (int i = 1; i <= 500; ++i) {
    for (int j = 1; j <= 500; ++j) {
      const bool present = i == 1 ? j == 1 : (i + j) % 7 == 0;
      block += present ? QStringLiteral("4") : QStringLiteral("0");
      block += j < 500 ? QStringLiteral("\t") : QStringLiteral("\r\n");
    }
  }
  fill("500", "500", block);
  // 500 + 500 = 1000 is no multiple of 7, so the last cell is 0. The next check tells the order of
  // the arguments: species 6 in quadrat 1 adds to 7 and holds 4, while species 1 in quadrat 6
  // would hold 0.
  EXPECT_EQ(w->AdvStringGrid1->value(500, 500), "0");
  EXPECT_EQ(w->AdvStringGrid1->value(6, 1), "4");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // 500.998 rounds to 501.0. The variance is 0.998 x 0.998, so the deviation is 0.998 and shows as
  // 1.00.
  EXPECT_EQ(w->STNum->text(), "501.0");
  EXPECT_EQ(w->SDNum->text(), "1.00");
  EXPECT_EQ(w->XNUSNum->text(), "1");
}

TEST_F(RichnesWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Richness.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The lower limit of 9.075 is below the 10 species seen, so the window shows 10.0. The report
  // checked next keeps the computed 9.1, and the two must not be brought into line by mistake.
  EXPECT_EQ(results(), QStringList({"13.5", "1.87", "10.0", "17.9", "4"}));
  EXPECT_TRUE(report().contains(" Confidence Limits are        9.1 to       17.9")) << report().toStdString();
  // The topic quotes the computed limits and adds the 10 species seen, which accounts for the
  // different figure in the window. The sentence must stand unbroken in the RTF for the search to
  // find it.
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Species_Richness_Jackknife.rtf");
  EXPECT_TRUE(help.contains("13.5 species, with a standard deviation of 1.87 and 95% confidence limits of 9.1 to 17.9. The community holds at least the 10 species seen"));
}

}  // namespace
