// The heterogeneity and evenness window, driven as a user drives it. Independent values
// (R, vegan's diversity and simpson.unb, the evenness measures from their definitions;
// tools/oracles/diversity_windows.R), shown with the window's decimals:
//   E1 counts 45, 23, 12, 9, 5, 3, 2, 1: N 100, 1-D 0.725, N2 3.549, H' 2.233, N1 4.70,
//      HB 2.062, E1/D 0.444, E' 0.445, Evar 0.390, EQ 0.150
//   E2 biomass 12.5, 8.25, 8.25, 3.125, 0.75: 0.720, 3.570, 1.979, 3.94, -, 0.714, 0.652,
//      0.492, 0.161
//   E3 proportions 0.375, 0.25, 0.25, 0.0625: 0.693, 3.261, 1.806, 3.50, -, 0.815, 0.750,
//      0.725, 0.222
//   E4 counts 10, 10, 10, 10: N 40, 0.769, 4.000, 2.000, 4.00, 1.800, 1.000 (all evenness)
//   E5 counts 30, 12, 5, 1, 1, 1: N 50, 0.583, 2.332, 1.607, 3.05, 1.415, 0.389, 0.393,
//      0.319, 0.149
//   Counts 12, 2, 14, 7 (12.5, 2.5, 13.5, 7 made whole, halves to even): N 35, 0.699,
//      3.117, 1.759, 3.38, 1.556, 0.779, 0.707, 0.663, 0.209
//   The sample file, counts 58, 34, 27, 19, 14, 11, 9, 7, 5, 4, 3, 2, 2, 1, 1: N 197,
//      0.847, 6.344, 3.106, 8.61, 2.924, 0.423, 0.431, 0.376, 0.152
// Brillouin's H needs counts: for other data it shows blank, with the note that says so.
#include <gtest/gtest.h>

#include <QLabel>

#include "form_divers.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// This text is expected from typing S, from a run and from loading a file whose species count is
// 5001, so a change of wording affects all three.
const QString kSpecies = QStringLiteral("The number of species must be between 2 and 5000.");
const QString kSpeciesFirst = QStringLiteral("You must enter the number of species (2-5000) before entering data.");
const QString kNotPositive = QStringLiteral("Values must be greater than 0.");
// Typing a proportion accepts both ends, 0 and 1, while the run refuses both with the stricter
// text below. A case must pick the constant by the moment of the check.
const QString kTypedProportion = QStringLiteral("Proportions must be between 0 and 1.");
const QString kProportion = QStringLiteral("Proportions must be greater than 0 and less than 1.");

// Same order as results(). The decimals are part of the check: none for the total, two for the
// fifth value, three for the rest.
const QStringList kCleared = {"0", "0.000", "0.000", "0.000", "0.00", "0.000", "0.000", "0.000", "0.000", "0.000"};

// Every value ends with CRLF, the last one too, so each stands on its own line and pastes into one
// row of the table.
QString lines(const QStringList& values) { return values.join("\r\n") + "\r\n"; }

class DiversWindow : public WindowFixture<TFormDivers> {
 protected:
  // Type of data (item), S, the values pasted from row 1.
  void fill(int item, const QString& s, const QStringList& values) {
    // The type must be chosen before the paste. Clicking an option rewrites every cell for that
    // type, so counts chosen afterwards would turn a pasted 12.5 into 12. S comes next because it
    // sets how many rows the table has.
    clickOption(w->RadioGroup1->button(item));
    enter(w->NSPNum, s);
    if (!values.isEmpty()) paste(w->AdvStringGrid1, 1, 1, lines(values));
    // Messages raised while the data went in are dropped, so what a test reads afterwards comes
    // from its own next step.
    dialogs.asked.clear();
  }
  // Texts in the order total, 1-D, N2, H', N1, HB, E1/D, E', Evar, EQ. Both kCleared and the
  // expected lists rely on this order. A hidden total is still read, which is why biomass cases
  // expect one.
  QStringList results() const {
    return {w->XTOTNum->text(), w->PNum->text(),      w->P9Num->text(),   w->PANum->text(),
            w->P9ANum->text(),  w->HBRNum->text(),    w->E1DNum->text(),  w->EPRIMENum->text(),
            w->EVARNum->text(), w->EQNum->text()};
  }
  // Column 1, with both ends included. Row 0 is the heading, so species i stands in row i.
  QStringList cells(int first, int last) const {
    QStringList out;
    for (int i = first; i <= last; ++i) out << w->AdvStringGrid1->cells(1, i);
    return out;
  }
};

TEST_F(DiversWindow, ShowsBiomassFirstWithEveryValueAtZero) {
  EXPECT_EQ(w->windowTitle(), "Heterogeneity and Evenness Measurements,  Version 7.4");
  EXPECT_EQ(w->FMTEdit->text(), "Label for Data");
  EXPECT_EQ(w->RadioGroup1->title(), " Type of Data  ");
  // code() counts from 1 and the option's index from 0, so code 2 is item 1, the biomass option.
  // The saved file uses the code; fill() and the cases use the index.
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->RadioGroup1->itemText(0), "Number of Individuals");
  EXPECT_EQ(w->RadioGroup1->itemText(1), "Biomass, Productivity, Cover");
  EXPECT_EQ(w->RadioGroup1->itemText(2), "Proportions");
  vw::DataTable* t = w->AdvStringGrid1;
  // One heading row and 5000 species: before S is entered the table shows its full capacity.
  EXPECT_EQ(t->rowCount(), 5001);
  EXPECT_EQ(QStringList({t->cells(0, 0), t->cells(1, 0)}), QStringList({"Species #", "Biomass, Productivity, Cover"}));
  EXPECT_EQ(QStringList({t->cells(0, 5000), t->cells(1, 5000)}), QStringList({"5000", "0.000"}));
  EXPECT_EQ(t->cells(1, 1), "0.000");
  // The total and its label belong to counts alone, and the window opens on biomass.
  EXPECT_FALSE(w->XTOTNum->isVisible());
  EXPECT_FALSE(w->LabelXTOT->isVisible());
  QStringList shown;
  // The labels are gathered by text from the whole window. The match is on the full text, so the
  // space at the end of "Camargo E' " matters.
  for (QLabel* l : w->findChildren<QLabel*>()) shown << l->text();
  for (const char* text : {"Measures of Heterogeneity", "Measures of Evenness", "Simpson's Index (1-D)", "Eq. 12.29",
                           "Reciprocal of Simpson's D", "Shannon's H'", "bits per individual", "Number of equally common species",
                           "Brillouin's H", "Simpson's E", "Camargo E' ", "Smith and Wilson's E", "Modified Nee E",
                           "Eq. 12.38", "Number of Species in Data"})
    EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;
}

// One worked example: item is the option's index from 0, S is the number of values, and expected
// follows the order of results(). The name becomes part of the test's name.
struct Worked {
  const char* name;
  int item;
  QStringList values;
  QStringList expected;
};

// The save test takes its expected results from entries 1 and 5 by position, so add new cases at
// the end. The total is shown without decimals: 32.875 gives "33" and 0.9375 gives "1". For
// counts, 1-D is the form for a finite sample while N2 is not its reciprocal partner: with four
// tens, 1 - 4*90/(40*39) = 0.769, yet N2 = 1/(4*0.0625) = 4.000. For biomass and proportions the
// two agree: 1 - 1/3.570 = 0.720.
const Worked kWorked[] = {
    {"E1_counts", 0, {"45", "23", "12", "9", "5", "3", "2", "1"},
     {"100", "0.725", "3.549", "2.233", "4.70", "2.062", "0.444", "0.445", "0.390", "0.150"}},
    {"E2_biomass_with_a_tie", 1, {"12.5", "8.25", "8.25", "3.125", "0.75"},
     {"33", "0.720", "3.570", "1.979", "3.94", "", "0.714", "0.652", "0.492", "0.161"}},
    {"E3_proportions_not_adding_to_1", 2, {"0.375", "0.25", "0.25", "0.0625"},
     {"1", "0.693", "3.261", "1.806", "3.50", "", "0.815", "0.750", "0.725", "0.222"}},
    {"E4_equal_counts", 0, {"10", "10", "10", "10"},
     {"40", "0.769", "4.000", "2.000", "4.00", "1.800", "1.000", "1.000", "1.000", "1.000"}},
    {"E5_tied_at_the_bottom", 0, {"30", "12", "5", "1", "1", "1"},
     {"50", "0.583", "2.332", "1.607", "3.05", "1.415", "0.389", "0.393", "0.319", "0.149"}},
    {"counts_made_whole_halves_to_even", 0, {"12.5", "2.5", "13.5", "7"},
     {"35", "0.699", "3.117", "1.759", "3.38", "1.556", "0.779", "0.707", "0.663", "0.209"}},
};

class DiversWorked : public DiversWindow, public ::testing::WithParamInterface<Worked> {};

TEST_P(DiversWorked, NineMeasuresAndTheTotal) {
  const Worked& c = GetParam();
  fill(c.item, QString::number(c.values.size()), c.values);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), c.expected);
  // Hiding is tested apart from the text, since results() reads the total's text whether or not it
  // is visible.
  EXPECT_EQ(w->XTOTNum->isVisible(), c.item == 0);
  // The note must be empty for counts and give the reason for the blank Brillouin value otherwise.
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            c.item == 0 ? QString() : QStringLiteral("Brillouin's index needs counts of individuals."));
}

// The names become parts of test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DiversWorked, ::testing::ValuesIn(kWorked),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiversWindow, CountsAreSentAsTheTableShowsThemAfterRounding) {
  fill(0, "4", {"12.5", "2.5", "13.5", "7"});
  EXPECT_EQ(cells(1, 4), QStringList({"12.5", "2.5", "13.5", "7"}));  // pasted as they were
  run();
  EXPECT_EQ(cells(1, 4), QStringList({"12", "2", "14", "7"}));
  // The total shows which values were sent: 12 + 2 + 14 + 7 = 35, while the values as pasted add
  // up to 35.5.
  EXPECT_EQ(w->XTOTNum->text(), "35");
  // 0.4 becomes 0, which is refused; the rows after it are left as they were.
  paste(w->AdvStringGrid1, 1, 1, lines({"0.4", "2.5"}));
  dialogs.asked.clear();
  run();
  EXPECT_EQ(texts(), QStringList{kNotPositive});
  // Row 1 was already rewritten as "0" when it was refused, and 2.5 in row 2 shows that the
  // rounding stopped there.
  EXPECT_EQ(cells(1, 2), QStringList({"0", "2.5"}));
}

TEST_F(DiversWindow, EachTypeOfDataReportsItself) {
  struct Case {
    int item;
    QStringList values;
    QStringList lines;
  };
  // The lines are compared with their padding, spaces at the end included. The report gives more
  // decimals than the window, as in 2.0623 against 2.062, and the unrounded total 32.8750 against
  // "33".
  const Case cases[] = {
      {0, {"45", "23", "12", "9", "5", "3", "2", "1"},
       {"     Number of species (S) =     8", "     Type of data: Number of individuals         ",
        "     Total number of individuals =          100.", "       Brillouin's H =        2.0623 bits per individual  (Eq. 12.33)"}},
      {1, {"12.5", "8.25", "8.25", "3.125", "0.75"},
       {"     Type of data: Biomass, productivity, cover  ", "     Total of the values =         32.8750",
        "       (Brillouin's H needs counts of individuals; not defined for these data.)"}},
      {2, {"0.375", "0.25", "0.25", "0.0625"},
       {"     Type of data: Proportions                   ", "     Total of the values =          0.9375",
        "       Camargo's E' =        0.7500  (Eq. 12.36)"}},
  };
  // Typed once, before the loop: the title has to survive each change of type and of S.
  type(w->FMTEdit, "Oak wood, May");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    fill(c.item, QString::number(c.values.size()), c.values);
    run();
    const QString r = report();
    EXPECT_TRUE(r.contains("     (Program EQUITAB, Version 7.4)\r\n")) << r.toStdString();
    EXPECT_TRUE(r.contains("  ** Oak wood, May  ")) << r.toStdString();
    // The CRLF added to each line makes sure nothing follows it in the report.
    for (const QString& line : c.lines) EXPECT_TRUE(r.contains(line + "\r\n")) << line.toStdString() << "\n" << r.toStdString();
  }
}

TEST_F(DiversWindow, ATypeOfDataRewritesEveryValueAndClearsTheResults) {
  fill(1, "4", {"12.5", "2.5", "13.5", "0.4"});
  // With S = 4 these rows lie outside the visible table. They are set after fill(), because its
  // click on the type would have rewritten them.
  w->AdvStringGrid1->setCells(1, 5000, "3.5");
  w->AdvStringGrid1->setCells(1, 4999, "");
  w->AdvStringGrid1->setCells(1, 4998, "abc");
  run();
  // Makes sure there are results to clear; otherwise the check after the click would pass without
  // proving anything.
  ASSERT_NE(w->PNum->text(), "0.000");
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(results(), kCleared);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "No. of Individuals");
  EXPECT_TRUE(w->XTOTNum->isVisible());
  EXPECT_TRUE(w->LabelXTOT->isVisible());
  // 0.4 becomes "0" with no message, as a change of type converts values without checking them.
  // Row 5, beyond S, goes from "0.000" to "0".
  EXPECT_EQ(cells(1, 5), QStringList({"12", "2", "14", "0", "0"}));
  // Text that is no number is left alone, a blank becomes zero, and 3.5 goes to the even number 4.
  EXPECT_EQ(cells(4998, 5000), QStringList({"abc", "0", "4"}));  // hidden rows too
  clickOption(w->RadioGroup1->button(2));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "Proportions");
  EXPECT_FALSE(w->XTOTNum->isVisible());
  // The decimals lost in the change to counts do not come back: 12.5 became 12 and now shows as
  // 12.000.
  EXPECT_EQ(cells(1, 2), QStringList({"12.000", "2.000"}));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 5000), "4.000");
  clickOption(w->RadioGroup1->button(1));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "Biomass, Productivity, Cover");
}

TEST_F(DiversWindow, TypedValuesAreCheckedByTheTypeOfData) {
  struct Case {
    int item;
    const char* typed;
    QStringList messages;
  };
  // The proportions 0 and 1 pass here although the run refuses them; kRefused holds that side of
  // the rule.
  const Case cases[] = {
      {0, "3", {}},         {0, "0", {kNotPositive}},      {0, "-2", {kNotPositive}},
      {1, "0.001", {}},     {1, "0", {kNotPositive}},      {1, "abc", {"Species # 2, Biomass, Productivity, Cover: "
                                                                       "'abc' is not a number."}},
      {2, "0", {}},         {2, "1", {}},                  {2, "0.5", {}},
      {2, "1.5", {kTypedProportion}}, {2, "-0.1", {kTypedProportion}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " " + c.typed);
    fill(c.item, "3", {});
    // A starting value that differs from every typed one, so a refused entry can be seen to put
    // the old value back.
    w->AdvStringGrid1->setCells(1, 2, "0.25");
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid1, 1, 2, QString::fromLatin1(c.typed));
    EXPECT_EQ(texts(), c.messages);
    EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), c.messages.isEmpty() ? QString::fromLatin1(c.typed) : "0.25");
  }
  // Counts: an accepted value makes the other cells whole; the typed one stays as typed
  // until the next, and the run sends what the table then shows.
  fill(0, "3", {});
  w->AdvStringGrid1->setCells(1, 1, "12.6");
  typeCell(w->AdvStringGrid1, 1, 2, "4.5");
  // 12.6 in the other row is made 13, while the 4.5 just typed is left alone.
  EXPECT_EQ(cells(1, 2), QStringList({"13", "4.5"}));
  typeCell(w->AdvStringGrid1, 1, 3, "2");
  // Accepting the 2 in row 3 now rounds the earlier 4.5, half to even, to 4.
  EXPECT_EQ(cells(1, 3), QStringList({"13", "4", "2"}));
}

// Data of kind `item` for `s` species with `values` pasted, the focus left in the title.
Refusal refused(const char* name, int item, const char* s, const QStringList& values, const QStringList& boxes,
                const char* focus) {
  // The same order as in fill(): type, S, then values, so that the click on the type cannot
  // rewrite what was pasted.
  std::vector<Edit> edits = {chosen("RadioGroup1", item), typed("NSPNum", s)};
  if (!values.isEmpty()) edits.push_back(pasted("AdvStringGrid1", 1, 1, lines(values)));
  // The title is never the field at fault, so a focus expected in NSPNum can only come from the
  // run moving it there.
  edits.push_back(focused("FMTEdit"));
  return Refusal{name, {}, nullptr, edits, boxes, focus}.showingWhileEditing(std::nullopt);
}

// A wrong S does not end the checks: the values are still read, so S = 1 with a value of 0 gives
// two messages, S first. S = 0 leaves no row to read. S = 5001 reads up to the table's 5000 rows
// and meets the zero in row 3, after the two pasted values. One message covers the values, however
// many rows are wrong. The last case expects no message, since its -1 lies beyond S = 2.
const Refusal kRefused[] = {
    refused("one_species", 1, "1", {"3.5"}, {kSpecies}, "NSPNum"),
    refused("one_species_then_its_value", 1, "1", {"0"}, {kSpecies, kNotPositive}, "NSPNum"),
    refused("no_species_checks_no_value", 1, "0", {}, {kSpecies}, "NSPNum"),
    refused("too_many_species_checks_5000_rows", 1, "5001", {"2.5", "1.5"}, {kSpecies, kNotPositive}, "NSPNum"),
    refused("zero_biomass", 1, "3", {"2.5", "0", "1.5"}, {kNotPositive}, nullptr),
    refused("negative_count", 0, "3", {"2", "-3", "1"}, {kNotPositive}, nullptr),
    refused("proportion_of_one", 2, "3", {"0.5", "1", "0.2"}, {kProportion}, nullptr),
    refused("proportion_of_zero", 2, "3", {"0.5", "0.2", "0"}, {kProportion}, nullptr),
    refused("not_a_number", 1, "3", {"0.5", "x", "0.2"}, {"Species # 2, Biomass, Productivity, Cover: 'x' is not a "
                                                          "number."}, nullptr),
    refused("blank_is_zero", 1, "3", {"0.5", "", "0.2"}, {kNotPositive}, nullptr),
    refused("rows_beyond_s_are_not_read", 1, "2", {"0.5", "0.2", "-1"}, {}, nullptr),
};

class DiversRefused : public DiversWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DiversRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, DiversRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(DiversWindow, TheSpeciesCountSetsTheRowsAndAClickAsksForIt) {
  enter(w->NSPNum, "5001");
  EXPECT_EQ(texts(), QStringList{kSpecies});
  // The refused S leaves the table at its full size, the heading and 5000 rows.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5001);
  // The focus leaves the S field before the list is emptied, so the message compared next is the
  // one the click raises.
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{kSpeciesFirst});
  dialogs.asked.clear();
  enter(w->NSPNum, "6");
  EXPECT_TRUE(messages().empty());
  // The heading and six species.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 7);
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_TRUE(messages().empty());
  // A change of S or a click clears the results.
  fill(0, "4", {"10", "10", "10", "10"});
  run();
  ASSERT_EQ(w->XTOTNum->text(), "40");
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(results(), kCleared);
  // A second run fills the results again, so the next check shows the change of S clearing them,
  // not the click before it.
  run();
  ASSERT_EQ(w->XTOTNum->text(), "40");
  type(w->NSPNum, "5");
  EXPECT_EQ(results(), kCleared);
}

TEST_F(DiversWindow, SavedFileReopensToTheSameInputsAndResults) {
  type(w->FMTEdit, "Hay meadow, cover");
  fill(1, "5", {"12.5", "8.25", "8.25", "3.125", "0.75"});
  // The window is filled with different data of another type before the file is opened again, so
  // everything checked below must have come from the file. The file holds code 2 for item 1, and
  // the values as pasted, without padding to three decimals.
  EXPECT_EQ(saveAndReopen("meadow.in", [&] { fill(0, "2", {"9", "9"}); }),  // a window holding other data
            QByteArray("Hay meadow, cover\r\n2\t...Data type 1=No. of individ 2=Biomass, etc. 3=Proportions\r\n"
                       "5\t...Number of species\r\n12.5\t...array of abundances, or biomass, etc.\r\n8.25\r\n8.25\r\n"
                       "3.125\r\n0.75\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Hay meadow, cover");
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "Biomass, Productivity, Cover");
  EXPECT_FALSE(w->XTOTNum->isVisible());
  EXPECT_EQ(w->NSPNum->text(), "5");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 6);
  // Loaded biomass values are shown with three decimals, though the file holds 12.5.
  EXPECT_EQ(cells(1, 5), QStringList({"12.500", "8.250", "8.250", "3.125", "0.750"}));
  run();
  // These are the same five values as entry 1 of kWorked, so saving and loading must not change
  // any result.
  EXPECT_EQ(results(), kWorked[1].expected);

  // Counts are shown whole, halves to the even number.
  load(dataFile("counts.in", "Counts\r\n1\r\n4\r\n12.5\r\n2.5\r\n13.5\r\n7\r\n"));
  // The notes after the values are optional: this file has bare numbers and loads without a
  // message.
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_TRUE(w->XTOTNum->isVisible());
  // The loading itself makes the counts whole, before any run.
  EXPECT_EQ(cells(1, 4), QStringList({"12", "2", "14", "7"}));
  saveAndReopen("meadow.in");
  run();
  EXPECT_EQ(results(), kWorked[5].expected);
}

// A count far beyond any sample, made whole, stays a short number text (not 31 digits of
// binary noise), so the file saved from the table reads back; one beyond what the
// engine's 32-bit reals hold is refused as it is typed.
TEST_F(DiversWindow, HugeCountsStayNumbersThatTheFileReadsBack) {
  fill(0, "3", {"4", "5", "6"});
  // 1e70 is beyond the largest 32-bit real, about 3.4e38, while the 1e30 typed later is within it.
  typeCell(w->AdvStringGrid1, 1, 1, "1e70");
  EXPECT_EQ(texts(),
            QStringList{QStringLiteral("Species # 1, No. of Individuals holds 1e70. This value is too large.")});
  // A refused value puts back what the cell held before.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "4");
  dialogs.asked.clear();
  typeCell(w->AdvStringGrid1, 1, 1, "1e30");
  typeCell(w->AdvStringGrid1, 1, 2, "2.5");  // accepting it rewrites every cell
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "1E+30");
  // Going to biomass and back rewrites every cell twice. 1E+30 must come through unchanged, and
  // the 2.5 last typed becomes 2.
  clickOption(w->RadioGroup1->button(1));
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(cells(1, 3), QStringList({"1E+30", "2", "6"}));
  saveAndReopen("huge.in");
  EXPECT_EQ(cells(1, 3), QStringList({"1E+30", "2", "6"}));
}

// A proportion or a biomass too small for 3 decimals is read back as it was saved, not
// as "0.000", which the run would refuse.
TEST_F(DiversWindow, SmallValuesSavedReadBackAsTheyWere) {
  // Counts are left out because they are made whole, which would turn 0.0004 into a refused 0.
  for (int item : {1, 2}) {
    SCOPED_TRACE(item);
    // A new window for each type, so nothing from the first pass reaches the second.
    open();
    fill(item, "3", {"0.5", "0.25", "0.0004"});
    run();
    ASSERT_TRUE(messages().empty()) << texts().join("|").toStdString();
    const QStringList before = results();
    saveAndReopen(QStringLiteral("small%1.in").arg(item));
    // Values that fit are padded to three decimals, but 0.0004 keeps its own, because three would
    // show it as zero.
    EXPECT_EQ(cells(1, 3), QStringList({"0.500", "0.250", "0.0004"}));
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(results(), before);
  }
}

TEST_F(DiversWindow, FilesWithACodeOrSizeOutOfRangeStopTheLoad) {
  // The order in a file is title, code, S, values. Code 4 is outside 1 to 3 and is reported as a
  // format error, while an S out of range gets the same message as a typed one.
  load(dataFile("code.in", "Code\r\n4\r\n3\r\n1\r\n2\r\n3\r\n"));
  // Stops the test here if there is no message, as the next line reads the first one.
  ASSERT_EQ(texts().size(), 1);
  EXPECT_TRUE(texts()[0].startsWith("Incorrect data input format!")) << texts()[0].toStdString();
  dialogs.asked.clear();
  load(dataFile("size.in", "Size\r\n1\r\n5001\r\n1\r\n2\r\n3\r\n"));
  EXPECT_EQ(texts(), QStringList{kSpecies});
}

TEST_F(DiversWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Divers.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NSPNum->text(), "15");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // These numbers are tied to the sample file and to the help topic, so a change to one of the
  // three needs the others changed too.
  const QStringList expected = {"197", "0.847", "6.344", "3.106", "8.61", "2.924", "0.423", "0.431", "0.376", "0.152"};
  EXPECT_EQ(results(), expected);
  // The search runs over the raw RTF bytes, so each number must stand in the topic unbroken by
  // formatting codes and with the window's decimals.
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Heterogeneity_Measures.rtf");
  for (const QString& quoted : expected) EXPECT_TRUE(help.contains(quoted.toLatin1())) << quoted.toStdString();
}

}  // namespace
