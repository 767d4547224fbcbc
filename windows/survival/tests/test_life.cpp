// The life table window, driven as a user drives it. Expected tables from the life table
// definitions, computed in R (rows 1..n+1, age 0 upward): a recorded age structure
// 200, 150, 90, 50, 20 with deaths 40, 45, 30, 25, 20 gives q = d / alive and the
// proportions surviving as the product of 1 - q; one age-structure sample 120, 80, 50,
// 30, 12 corrected by e^(r x) with r = 0.0625 gives alive 120, 85.159557, 56.657423,
// 36.186907, 15.408305 and the deaths as their differences; the sample file (r 0.05,
// 210, 168, 141, 117, 92, 63, 31, 9) gives alive 176.613544 at age 1, proportion
// surviving 0.841017, deaths 33.386456 in the first year and q 0.694792 at age 6.
// The R script: tools/oracles/survival_utility_windows.R.
#include <gtest/gtest.h>

#include <QFile>
#include <QFormLayout>
#include <QLabel>

#include "folders.h"
#include "form_life.h"
#include "saved_report.h"
#include "window_fixture.h"
#include "window_registry.h"

using namespace vw::testing;

namespace {

// The upper limit fits the tables: the results need a header, one row for each group and a closing
// row, so 199 groups take all 201 rows.
const QString kGroups = QStringLiteral("Number of age groups must be between 3 and 199.");
const QString kGroupsFirst = QStringLiteral("You must enter the Number of Age Groups (3-199) before entering data.");

class LifeWindow : public WindowFixture<TFormLife> {
 protected:
  // The method (1..6), n, r (empty: not typed) and the input rows as a block.
  void fill(int method, const QString& n, const QString& r, const QString& block) {
    // Methods count from 1 and the buttons from 0. The method is chosen first because it sets the
    // input columns, then n sets the rows, and only then is the block pasted into a table of the
    // right shape.
    clickOption(w->RadioGroup1->button(method - 1));
    enter(w->NAGENum, n);
    if (!r.isEmpty()) enter(w->RNum, r);
    if (!block.isEmpty()) paste(w->AdvStringGrid1, 1, 1, block);
    // Messages raised while filling are dropped, so a test that checks messages afterwards sees
    // only those of its own later steps.
    dialogs.asked.clear();
  }
  // Result row `row`: alive, proportion surviving, dying, mortality, survival.
  QStringList resultRow(int row) const {
    // Cells are addressed column first, then row. Column 0 holds the age label and is left out,
    // which gives five texts.
    QStringList out;
    for (int c = 1; c <= 5; ++c) out << w->AdvStringGrid2->cells(c, row);
    return out;
  }
  void expectTable(const std::vector<QStringList>& rows) {
    // Row 0 of the table holds the headers, so rows[0] is compared with table row 1, which is age
    // 0. Rows past the end of the list are not looked at.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(resultRow(static_cast<int>(i) + 1), rows[i]) << "row " << i + 1;
  }
  bool growthShown() const { return w->RNum->isVisible() && w->RLabel->isVisible(); }
};

TEST_F(LifeWindow, OpensOnMethodOneWithLabelledRows) {
  EXPECT_EQ(w->windowTitle(), "Life Tables,  Version 7.4");
  EXPECT_EQ(w->RadioGroup1->title(), " Method of Life Table ");
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_FALSE(growthShown());
  EXPECT_EQ(w->RLabel->text(), "Instantaneous Rate of Population Growth");
  vw::DataTable* in = w->AdvStringGrid1;
  vw::ResultTable* out = w->AdvStringGrid2;
  EXPECT_EQ(in->colCount(), 2);
  // One header row and the ages 0 to 199 make 201 rows before any number of age groups is entered.
  EXPECT_EQ(in->rowCount(), 201);
  EXPECT_EQ(out->colCount(), 6);
  EXPECT_EQ(out->rowCount(), 201);
  EXPECT_EQ(in->cells(0, 0), "Age Interval");
  EXPECT_EQ(in->cells(1, 0), "Number of Deaths");
  const QStringList headers = {"Age Interval",           "Number Alive at Start",   "Proportion Surviving",
                               "Number Dying",           "Finite Rate of Mortality", "Finite Rate of Survival"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(out->cells(c, 0), headers[c]);
  // Both tables carry the same age labels, with age x in row x + 1: the label "199 -" therefore
  // stands in row 200, the last one.
  for (vp::StringGrid* t : std::initializer_list<vp::StringGrid*>{in, out}) {
    EXPECT_EQ(t->cells(0, 1), "0 -");
    EXPECT_EQ(t->cells(0, 2), "1 -");
    EXPECT_EQ(t->cells(0, 200), "199 -");
  }
  EXPECT_EQ(in->cells(1, 200), "0");
  EXPECT_EQ(out->cells(5, 200), "0");
  // The input columns fit their texts, 4 pixels added.
  const QFontMetrics fm(in->font());
  // The width is measured with the table's own font, so the check holds whatever font the platform
  // supplies.
  EXPECT_GE(in->colWidth(1), fm.horizontalAdvance("Number of Deaths") + 4);
}

TEST_F(LifeWindow, TheMethodSetsTheColumnsAndTheGrowthRate) {
  struct Case {
    int method;
    QStringList headers;
    bool growth;
  };
  // Covers all six methods. The first case clicks the method that is already chosen, and the
  // results must clear there too. The later cases move between two input columns and one, and
  // between methods with and without a rate of growth.
  const Case cases[] = {
      {4, {"Number in Age Class", "Number of Deaths"}, false}, {5, {"Number of Deaths"}, true},
      {2, {"Number Alive"}, false},  {6, {"Number Alive"}, true},
      {3, {"Number of Deaths"}, false}, {1, {"Number of Deaths"}, false},
  };
  // The first column never rises and has no negative, so it can serve as numbers alive as well as
  // deaths when the later cases run with it under other methods.
  fill(4, "5", "", "200\t40\r\n150\t45\r\n90\t30\r\n50\t25\r\n20\t20\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // This run still uses the method left by the case before; the click that follows is what
    // changes it.
    run();
    // The results must hold something before the click, or finding "0" afterwards would not show
    // that they were cleared.
    ASSERT_NE(w->AdvStringGrid2->cells(1, 1), "0");
    clickOption(w->RadioGroup1->button(c.method - 1));
    // The age label column comes on top of the input columns: method 4 gives 3 columns, the others
    // 2.
    EXPECT_EQ(w->AdvStringGrid1->colCount(), c.headers.size() + 1);
    for (int i = 0; i < c.headers.size(); ++i) EXPECT_EQ(w->AdvStringGrid1->cells(i + 1, 0), c.headers[i]);
    EXPECT_EQ(growthShown(), c.growth);
    EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), "0");  // the results are cleared
    const QFontMetrics fm(w->AdvStringGrid1->font());
    EXPECT_GE(w->AdvStringGrid1->colWidth(1), fm.horizontalAdvance(c.headers[0]) + 4);
  }
}

TEST_F(LifeWindow, ARecordedAgeStructure) {
  fill(4, "5", "", "200\t40\r\n150\t45\r\n90\t30\r\n50\t25\r\n20\t20\r\n");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // Deaths are taken as recorded, not as differences: 200 - 40 is 160, yet the next class holds
  // 150. Row 1 has q = 40 / 200 = 0.2, and the proportion surviving in row 3 is 0.8 x 0.7 = 0.56.
  // The sixth row closes the table with zeros.
  expectTable({{"200.0", "1.0000", "40.0000", "0.2000", "0.8000"},
               {"150.0", "0.8000", "45.0000", "0.3000", "0.7000"},
               {"90.0", "0.5600", "30.0000", "0.3333", "0.6667"},
               {"50.0", "0.3733", "25.0000", "0.5000", "0.5000"},
               {"20.0", "0.1867", "20.0000", "1.0000", "0.0000"},
               {"0.0", "0.0000", "0.0000", "0.0000", "0.0000"}});
  // A header, 5 age groups and the closing row.
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 7);
  EXPECT_TRUE(report().contains("Note: the number alive is the age structure as recorded."));
  // The window's own table keeps what was typed.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "200");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 5), "20");
}

TEST_F(LifeWindow, AnAgeStructureCorrectedForGrowth) {
  // Method 6 needs the rate of growth. Row 2 becomes 80 e^0.0625 = 85.16, so the deaths in row 1
  // are 120 - 85.16 = 34.84 and q is 34.84 / 120 = 0.2903. In the last group everyone left dies,
  // so q is 1.
  fill(6, "5", "0.0625", "120\r\n80\r\n50\r\n30\r\n12\r\n");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // What came back is shown: the numbers alive corrected for growth.
  expectTable({{"120.0", "1.0000", "34.8404", "0.2903", "0.7097"},
               {"85.2", "0.7097", "28.5021", "0.3347", "0.6653"},
               {"56.7", "0.4721", "20.4705", "0.3613", "0.6387"},
               {"36.2", "0.3016", "20.7786", "0.5742", "0.4258"},
               {"15.4", "0.1284", "15.4083", "1.0000", "0.0000"},
               {"0.0", "0.0000", "0.0000", "0.0000", "0.0000"}});
  // The correction appears only in the results; the input keeps the 80 that was typed and not
  // 85.2.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "80");
}

TEST_F(LifeWindow, NinetyNineAgeGroupsAndMoreFillAllTwoHundredRows) {
  QString block;
  for (int i = 0; i < 199; ++i) block += "10\r\n";
  // The largest number of groups allowed, with one death count for each group, so that the last
  // row of the result table is really used.
  fill(1, "199", "", block);
  // The input table needs a header and 199 rows. The result table has one row more, for the
  // closing row.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 200);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 201);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // 199 groups of 10 deaths: 1990 alive at age 0, 10 in the last group.
  EXPECT_EQ(resultRow(1), QStringList({"1,990.0", "1.0000", "10.0000", "0.0050", "0.9950"}));
  EXPECT_EQ(resultRow(199), QStringList({"10.0", "0.0050", "10.0000", "1.0000", "0.0000"}));
  EXPECT_EQ(resultRow(200), QStringList({"0.0", "0.0000", "0.0000", "0.0000", "0.0000"}));
  // The closing row is labelled with the age at which the last group, 198, ends.
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 200), "199 -");
}

TEST_F(LifeWindow, SeveralCohortsArePooled) {
  // The last group has no deaths, which is accepted as long as some other group has one. The
  // numbers alive are summed from the end: 0, then 5 + 0 = 5, then 10 + 5 = 15.
  fill(3, "3", "", "10\r\n5\r\n0\r\n");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_TRUE(report().contains("Note: the deaths of the several cohorts are pooled and treated as one cohort."));
  // Alive 15, 5, 0: q = 10/15 and 5/5.
  EXPECT_EQ(resultRow(1), QStringList({"15.0", "1.0000", "10.0000", "0.6667", "0.3333"}));
  EXPECT_EQ(resultRow(2), QStringList({"5.0", "0.3333", "5.0000", "1.0000", "0.0000"}));
}

// Method `method` with `n` age groups, the rate of growth `r` (empty: not typed) and
// `block` pasted; after the refusal the focus is on `focus` and, for a row > 0, the current
// cell is (col, row).
Refusal refused(const char* name, const char* n, const QString& block, const QString& message, const char* focus,
                int method = 1, const char* r = "", int row = 0, int col = 1) {
  // Same order as in fill: method, number of groups, rate, then data. The method must come before
  // the block, since method 4 takes two columns where the others take one.
  std::vector<Edit> edits = {chosen("RadioGroup1", method - 1), typed("NAGENum", n)};
  // An empty r adds no edit, so the rate field keeps what the window put there.
  if (*r) edits.push_back(typed("RNum", r));
  edits.push_back(pasted("AdvStringGrid1", 1, 1, block));
  // Row 0 stands for "no cell to check" and becomes the point (-1, -1). That suits refusals that
  // put the focus on a field or button and not on a table cell.
  return Refusal{name, {}, nullptr, edits, message, focus, row > 0 ? QPoint(col, row) : QPoint(-1, -1)}
      .showingWhileEditing(std::nullopt);
}

// Ages start at 0, so the interval labelled 2 is in table row 3. The message gives both, and the
// case using this text expects row 3 as the current cell.
const QString kRise2 = QStringLiteral(
    "The number alive cannot rise with age: the number at the start of age interval 2 - (row 3) is more than the "
    "number in the interval before.");

// The counts 2 and 200 lie just outside 3 to 199. A cell that is empty or not a number leaves the
// focus on the run button, while a number that breaks a method's rule moves it to the table cell.
// With several bad rows the first is named: of -4 and -6 in rows 2 and 3, row 2. The blank cell is
// also set to empty directly, so that case does not depend on how a blank line is pasted.
const Refusal kRefused[] = {
    refused("no_groups", "", "5\r\n4\r\n3\r\n", kGroups, "NAGENum"),
    refused("two_groups", "2", "5\r\n4\r\n", kGroups, "NAGENum"),
    refused("two_hundred_groups", "200", "5\r\n4\r\n3\r\n", kGroups, "NAGENum"),
    refused("blank_cell", "3", "5\r\n\r\n3\r\n", "Age Interval 1 -, Number of Deaths is empty; it needs a number.",
            "RunBitBtn1")
        .then(done<TFormLife>([](TFormLife* w) { w->AdvStringGrid1->setCells(1, 2, ""); })),
    refused("text_cell", "3", "5\r\nfour\r\n3\r\n", "Age Interval 1 -, Number of Deaths: 'four' is not a number.",
            "RunBitBtn1"),
    // Numbers alive that rise with age would give a negative number dying and a
    // proportion surviving above 1; a negative number alive, a negative survival.
    refused("alive_rising", "4", "100\r\n60\r\n65\r\n20\r\n", kRise2, "AdvStringGrid1", 2, "", 3),
    refused("alive_negative", "3", "-5\r\n4\r\n3\r\n",
            "The number alive at the start of age interval 0 - (row 1) cannot be negative.", "AdvStringGrid1", 2, "",
            1),
    refused("alive_negative_later", "3", "5\r\n-4\r\n-6\r\n",
            "The number alive at the start of age interval 1 - (row 2) cannot be negative.", "AdvStringGrid1", 6, "0.1",
            2),
    refused("nobody_alive_at_0", "3", "0\r\n0\r\n0\r\n",
            "The number alive at the start of age interval 0 - (row 1) must be greater than 0.", "AdvStringGrid1", 2,
            "", 1),
    // 70 e^0.5 = 115.4 is more than the 100 before it.
    refused(
        "corrected_rising", "3", "100\r\n70\r\n10\r\n",
        "The number alive cannot rise with age: the number at the start of age interval 1 - (row 2) is more than the "
        "number in the interval before (both corrected for population growth).",
        "AdvStringGrid1", 6, "0.5", 2),
    refused("deaths_negative", "3", "10\r\n-5\r\n0\r\n",
            "The number of deaths in age interval 1 - (row 2) cannot be negative.", "AdvStringGrid1", 3, "", 2),
    refused("deaths_negative_remains", "3", "10\r\n5\r\n-1\r\n",
            "The number of deaths in age interval 2 - (row 3) cannot be negative.", "AdvStringGrid1", 5, "0.1", 3),
    refused("no_deaths", "3", "0\r\n0\r\n0\r\n",
            "No death is recorded: at least one number of deaths must be greater than 0.", "AdvStringGrid1", 1, "", 1),
    refused("class_negative", "3", "10\t1\r\n-5\t1\r\n3\t1\r\n",
            "The number in age interval 1 - (row 2) cannot be negative.", "AdvStringGrid1", 4, "", 2),
    refused("class_deaths_negative", "3", "10\t1\r\n5\t-1\r\n3\t1\r\n",
            "The number of deaths in age interval 1 - (row 2) cannot be negative.", "AdvStringGrid1", 4, "", 2, 2),
    refused("class_deaths_above", "3", "10\t1\r\n5\t6\r\n3\t1\r\n",
            "The number of deaths in age interval 1 - (row 2) cannot be more than the number in the age class.",
            "AdvStringGrid1", 4, "", 2, 2),
};

// Builds on LifeWindow to reuse resultRow, and adds the refusal case as the test parameter.
class LifeRefused : public LifeWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LifeRefused, TheAgeGroupsAndTheDataOfEachMethodAreChecked) {
  expectRefused(GetParam());
  // A refused run must not write a table, not even its first row.
  EXPECT_EQ(resultRow(1), QStringList({"0", "0", "0", "0", "0"}));
}

// Each case is a test of its own, named through refusalName, so a failure points to the case.
INSTANTIATE_TEST_SUITE_P(Cases, LifeRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(LifeWindow, TheAgeGroupsSetBothTablesAndTheClickAsksForThem) {
  enter(w->NAGENum, "200");
  // 200 is one too many. It is refused on entry, and both tables keep their opening 201 rows.
  EXPECT_EQ(texts(), QStringList{kGroups});
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 201);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 201);
  w->FMTEdit->setFocus();
  // Anything raised by moving the focus away is dropped here, so the message checked next comes
  // from the click on the cell.
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{kGroupsFirst});
  dialogs.asked.clear();
  enter(w->NAGENum, "4");
  EXPECT_TRUE(messages().empty());
  // 4 groups give 5 input rows with the header, and 6 result rows with the closing row.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 6);
  // No check of typed cells.
  typeCell(w->AdvStringGrid1, 1, 2, "-3");
  // A negative number may be typed without a message; the data rules are applied at the run, as
  // the refusal cases show.
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "-3");
}

TEST_F(LifeWindow, SavedFilesReopenForMethodsFourAndSix) {
  type(w->FMTEdit, "Chamois, Val Ferret");
  fill(4, "5", "", "200\t40\r\n150\t45\r\n90\t30\r\n50\t25\r\n20\t20\r\n");
  run();
  // Kept to compare with the same row after the file has been saved, reopened and run again.
  const QStringList before = resultRow(3);
  // The whole file is compared, line ends included. The data rows start with the age, counted from
  // 0, and only the first of them carries the description of its columns.
  EXPECT_EQ(saved("chamois.in"),
            QByteArray("Chamois, Val Ferret\r\n5\t...Number of age groups\r\n4\t...Method of life table (1 to 6)\r\n"
                       "0\t200\t40\t...Age interval, # in Age Class, deaths\r\n1\t150\t45\r\n2\t90\t30\r\n"
                       "3\t50\t25\r\n4\t20\t20\r\n"));

  open();
  type(w->FMTEdit, "Moose calves");
  // Method 6 saves one data column, and its file ends with a line for the rate of growth, which
  // the file of method 4 does not have.
  fill(6, "3", "0.0625", "50\r\n30\r\n10\r\n");
  // r is written in full, since 3 decimals would change it.
  EXPECT_EQ(saved("moose.in"),
            QByteArray("Moose calves\r\n3\t...Number of age groups\r\n6\t...Method of life table (1 to 6)\r\n"
                       "0\t50\t...Age interval, Number Alive\r\n1\t30\r\n2\t10\r\n"
                       "0.0625\t...Instantaneous rate of population growth\r\n"));

  // Both opened, one after the other, in one fresh window.
  open();
  // The two files differ in columns, groups and rate of growth, so loading the second over the
  // first shows that nothing of the first is left behind.
  load(kept("chamois.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->FMTEdit->text(), "Chamois, Val Ferret");
  EXPECT_EQ(w->RadioGroup1->code(), 4);
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 3);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 6);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 7);
  // Loaded numbers are shown with one decimal, so the 200 that was typed comes back as "200.0".
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "200.0");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 5), "20.0");
  EXPECT_FALSE(growthShown());
  run();
  // Saving and reopening must not change the numbers enough to alter a shown result.
  EXPECT_EQ(resultRow(3), before);

  load(kept("moose.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->RadioGroup1->code(), 6);
  // The second input column of method 4 must go again, and the rate field, hidden until now, must
  // appear.
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 2);
  EXPECT_TRUE(growthShown());
  // All four decimals survive the file; with three, the rate could not come back as 0.0625.
  EXPECT_EQ(w->RNum->text(), "0.0625");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "30.0");
  run();
  // 30 e^0.0625 = 31.935...
  EXPECT_EQ(resultRow(2).first(), "31.9");
}

TEST_F(LifeWindow, FilesWithAMethodOrAgeGroupsOutsideTheirRange) {
  // A failed load leaves the window as it was: the typed title and the size stay.
  type(w->FMTEdit, "Typed before");
  // The state before loading is read from the window, so the checks do not depend on what its
  // opening values are.
  const QString groups = w->NAGENum->text();
  const int rows = w->AdvStringGrid1->rowCount();
  // Only the method is out of range here: 7, where 1 to 6 exist. The three data rows agree with
  // the stated number of groups.
  load(file("method.in", "Bad method\r\n3\t...\r\n7\t...\r\n0\t5\r\n1\t4\r\n2\t3\r\n"));
  // An assertion that stops the test, because the next line reads the first message and there must
  // be one.
  ASSERT_EQ(texts().size(), 1);
  EXPECT_TRUE(texts()[0].startsWith("Incorrect data input format!"));
  EXPECT_EQ(w->FMTEdit->text(), "Typed before");
  EXPECT_EQ(w->NAGENum->text(), groups);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), rows);
  dialogs.asked.clear();
  // The file ends without data rows, yet the one message expected is about the 250 groups, the
  // same text as for a number typed in the window.
  load(file("groups.in", "Too many\r\n250\t...\r\n1\t...\r\n"));
  EXPECT_EQ(texts(), QStringList{kGroups});
  EXPECT_EQ(w->FMTEdit->text(), "Typed before");
  EXPECT_EQ(w->NAGENum->text(), groups);
}

TEST_F(LifeWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Life.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->RadioGroup1->code(), 6);
  EXPECT_EQ(w->RNum->text(), "0.050");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The second count corrected is 168 e^0.05 = 176.61, so the first year has 210 - 176.61 = 33.39
  // deaths and q = 33.39 / 210 = 0.1590.
  EXPECT_EQ(resultRow(1), QStringList({"210.0", "1.0000", "33.3865", "0.1590", "0.8410"}));
  EXPECT_EQ(resultRow(2), QStringList({"176.6", "0.8410", "20.7844", "0.1177", "0.8823"}));
  // Row 7 is age 6: 31 e^0.3 = 41.85 alive, and 9 e^0.35 = 12.77 a year later. That leaves 29.07
  // deaths and q = 0.6948.
  EXPECT_EQ(resultRow(7), QStringList({"41.8", "0.1993", "29.0740", "0.6948", "0.3052"}));
  // The sample has 8 age groups, so row 9 is the closing row.
  EXPECT_EQ(resultRow(9), QStringList({"0.0", "0.0000", "0.0000", "0.0000", "0.0000"}));
  // The topic is searched as raw RTF bytes, so a number is found only if no formatting code splits
  // it in the file.
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Life_Table.rtf");
  for (const char* quoted : {"Life.in", "176.6", "0.8410", "33.3865", "0.6948"})
    EXPECT_TRUE(help.contains(quoted)) << quoted;

  const QByteArray out = expectReportSavedAndPrinted(w, dialogs, profile.folder("out"), reportPath());
  EXPECT_TRUE(out.contains("LIFE TABLE"));
}

}  // namespace
