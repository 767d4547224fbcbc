// The multistage sampling window of primary units of unequal size, driven as a user
// drives it: the number of units, the unit table (subsamples taken, possible, and the
// probability under method IV), the subsample table (a column per unit), the population,
// elements, method and confidence options, "Run Program", the six results and the file.
//
// Expected values: two-stage sampling with units of unequal size (Cochran, ch. 11;
// Thompson, ch. 13), worked in R (tools/oracles/multistage_ratio_windows.R). Methods I
// and II: the ratio-to-size mean sum(M_i ybar_i) / sum(M_i); method III: the mean of
// the unit means; method IV: the units' totals raised by 1 / z_i (Hansen-Hurwitz).
#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLabel>

#include "form_twostag2.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// The same wording is expected from two ways in: leaving the count field with 1 or 81 in it, and
// loading a file that names 81 units.
const QString kUnitsRange = QStringLiteral("Number of Primary Sampling Units must be between 2 and 80.");
// Expected from a click in the unit table while the count holds a refused value. The subsample
// table is expected to stay silent in the same state.
const QString kUnitsFirst =
    QStringLiteral("You must enter the Number of Primary Sampling Units (2-80) before entering data.");
const QString kTakenBelow = QStringLiteral("Number of Subsamples must be at least 2.");
const QString kPossibleBelow = QStringLiteral("Number of Possible Subsamples must be at least 2.");
// The bounds themselves are accepted when typed: 0 and 1 pass, 1.01 and -0.5 do not. A run is
// stricter about 0, which it refuses with a message of its own.
const QString kProbabilityRange = QStringLiteral("Probabilities must be between 0 and 1.");
const QString kNegative = QStringLiteral("Values cannot be negative.");
const QString kElementsBelowSum = QStringLiteral(
    "The Total Number of Elements in Entire Population must be greater than the sum of the Number of Possible "
    "Subsamples in each Primary Unit listed in the table.");

// One sampled unit, held as the text a user would paste, so that the tables do the conversion to
// numbers. The probability goes in under method 4 alone, so elsewhere it may be "0" or empty. The
// number of data values is not tied to "taken" by anything here, so a new case must keep the two
// in step.
struct Unit {
  const char *taken, *possible, *probability;
  std::vector<const char*> data;
};
using Units = std::vector<Unit>;

// Four units: sizes 20, 12, 30, 16 (78 in all), probabilities of selection for method IV.
const Units kFour = {{"4", "20", "0.12", {"5", "7", "6", "8"}},
                     {"3", "12", "0.05", {"3", "4", "2"}},
                     {"5", "30", "0.14", {"9", "11", "10", "8", "12"}},
                     {"4", "16", "0.09", {"6", "5", "7", "6"}}};
// The same proportion (a quarter) subsampled in every unit.
const Units kProportional = {{"5", "20", "0", {"5", "7", "6", "8", "4"}},
                             {"3", "12", "0", {"3", "4", "2"}},
                             {"8", "32", "0", {"9", "11", "10", "8", "12", "10", "9", "11"}},
                             {"4", "16", "0", {"6", "5", "7", "6"}}};

// Adds to the window fixture the steps these tests share. A typical test calls fill(), picks
// options with choose(), calls run(), then compares results() with the text expected in the six
// result fields. Comparing text and not numbers checks the number of decimals as well.
class Twostag2Window : public WindowFixture<TFormTwostag2> {
 protected:
  // The order is the contract here: elements, mean, variance, standard error, lower limit, upper
  // limit. kCleared and every list of expected results follow it.
  QStringList results() const {
    return {w->AM3Num->text(), w->YDBARNum->text(), w->VAR1Num->text(),
            w->SE2Num->text(), w->XLL2Num->text(),  w->XUL2Num->text()};
  }
  // The method chosen first (it gives the unit table its columns), then the units.
  void fill(const Units& units, int method) {
    // Buttons count from 0 and methods from 1, hence the subtraction.
    clickOption(w->RadioGroupIMETH->button(method - 1));
    // The count goes in before the rows, because it sets the length of the unit table (4 units
    // give 5 rows with the heading) and because the table asks for it when clicked without a valid
    // one.
    enterSize(w->NSUNum, QString::number(units.size()));
    QString rows;
    // Builds the block as a spreadsheet would put it on the clipboard: tabs between cells, a line
    // end after each row. Unit 1 of kFour gives "4, 20, 0.12" under method 4 and "4, 20"
    // otherwise, when the table has no probability column to take a third cell.
    for (const Unit& u : units)
      rows += QString::fromLatin1(u.taken) + "\t" + u.possible + (method == 4 ? QStringLiteral("\t") + u.probability : "") +
              "\r\n";
    // Column 0 holds the unit numbers and row 0 the headings, so the data starts at 1, 1.
    paste(w->AdvStringGrid2, 1, 1, rows);
    // Units run across the subsample table, not down: the third unit of kFour puts its five values
    // in column 3, rows 1 to 5. Columns differ in length, so each is pasted by itself.
    for (std::size_t i = 0; i < units.size(); ++i) {
      QString column;
      for (const char* v : units[i].data) column += QString::fromLatin1(v) + "\r\n";
      paste(w->AdvStringGridX, static_cast<int>(i) + 1, 1, column);
    }
  }
  // Takes the code counted from 1, as population(), elements() and method() report it and as the
  // file stores it. The level is clicked by its position from 0 instead, so the two must not be
  // mixed up.
  void choose(vp::OptionGroup* group, int code) { clickOption(group->button(code - 1)); }
  // False as soon as one of the two is hidden, so a true result vouches for both the field and its
  // label.
  bool shown(QWidget* a, QWidget* b) const { return a->isVisible() && b->isVisible(); }
  // Puts 7 in the six results so that a later clearing can be seen. Without it a test for kCleared
  // could pass on fields that were at zero all along.
  void filled() {
    for (vp::NumberField* f : {w->AM3Num, w->YDBARNum, w->VAR1Num, w->SE2Num, w->XLL2Num, w->XUL2Num})
      f->setValue(7.0);
  }
  // Asks for the data folder at the time of the call, so the expected text names the folder then
  // in use and no path is written into the tests.
  QString badFile() const { return vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder())); }
};

// Zero as each field shows it, in the order of results(): no decimals for the elements, seven for
// the standard error, six for the others.
const QStringList kCleared = {"0", "0.000000", "0.000000", "0.0000000", "0.000000", "0.000000"};

// Pins the state the other tests start from. Several of them change just the options that differ
// from it, so a new default here would alter what they exercise.
TEST_F(Twostag2Window, ShowsMethodOneWithThreeUnitColumns) {
  EXPECT_EQ(w->windowTitle(),
            QStringLiteral("Multistage Sampling with Primary Sampling Units of Unequal Size,  Version 7.4"));
  EXPECT_EQ(w->RadioGroupINF->title(), QStringLiteral(" Number of Primary Units "));
  EXPECT_EQ(w->RadioGroupISS->title(), QStringLiteral(" Number of Elements  (subsamples) "));
  EXPECT_EQ(w->RadioGroupISS->itemText(0), QStringLiteral("Total Number of Elements in Entire Population is Known"));
  EXPECT_EQ(w->RadioGroupISS->itemText(1), QStringLiteral("Total Number of Elements in Entire Population is Unknown"));
  EXPECT_EQ(w->RadioGroupIMETH->title(), QStringLiteral(" Method "));
  const char* const methods[] = {
      "Units selected with equal probabilities regardless of size (Cochran Method I)",
      "Proportional subsampling (same proportion taken from each unit - Cochran Method II)",
      "Probability proportional to size (Cochran Method III)",
      "Probability proportional to estimated size (Cochran Method IV)"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w->RadioGroupIMETH->itemText(i), QString::fromLatin1(methods[i]));
  EXPECT_EQ(w->RadioGroupLCL->title(), QStringLiteral(" Confidence Limits "));
  // The codes mean: population 1 infinite, elements 1 known, method 1, confidence 2 for 95 %.
  EXPECT_EQ(w->population(), 1);
  EXPECT_EQ(w->elements(), 1);
  EXPECT_EQ(w->method(), 1);
  EXPECT_EQ(w->confidence(), 2);
  // An infinite population has no number of possible units to enter, and a known number of
  // elements leaves nothing to estimate, so the field for the first and the result for the second
  // are both hidden.
  EXPECT_FALSE(shown(w->NTSUNum, w->NTSULabel));
  EXPECT_TRUE(shown(w->AMNum, w->AMLabel));
  // The field and its label are checked one by one, since shown() would be false with just one of
  // them hidden.
  EXPECT_FALSE(w->AM3Num->isVisible());
  EXPECT_FALSE(w->AM3Label->isVisible());
  EXPECT_EQ(w->AMLabel->text(), QStringLiteral("Total Number of Elements in Entire Population"));
  EXPECT_EQ(w->AM3Label->text(), QStringLiteral("Estimate of Total number of Elements"));
  EXPECT_EQ(w->CL2Label->text(), QStringLiteral("with 95 % confidence limits of"));
  const std::pair<const char*, const char*> labels[] = {{"LabelYDBAR", "Estimated Mean per Element"},
                                                        {"LabelVAR1", "Variance of the mean"},
                                                        {"LabelSE2", "Standard Error of the mean"},
                                                        {"LabelPrimaryUnit", "Primary Unit"},
                                                        {"LabelSubsample", "Sub- sample"}};
  for (const auto& [name, text] : labels) {
    auto* l = w->findChild<QLabel*>(name);
    // An assertion and not an expectation, because the next line follows the pointer and a missing
    // label must end the test first.
    ASSERT_TRUE(l) << name;
    EXPECT_EQ(l->text(), QString::fromLatin1(text));
  }
  EXPECT_EQ(results(), kCleared);
  const vw::DataTable* units = w->AdvStringGrid2;
  // The unit number, the subsamples taken and the possible ones. The probability column is not
  // counted until method 4 is chosen.
  EXPECT_EQ(units->colCount(), 3);
  EXPECT_EQ(units->rowCount(), 81);
  const char* const headers[] = {"Primary Unit", "Number of Subsamples Taken", "Number of Possible Subsamples",
                                 "Estimated Probability of Sampling"};
  // Reads four headings although the table counts three columns: the fourth is expected to hold
  // its text while out of view, ready for method 4. The zeros in the last row are checked in the
  // same way.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(units->cells(c, 0), QString::fromLatin1(headers[c]));
  EXPECT_EQ(units->cells(0, 80), QStringLiteral("80"));
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(units->cells(c, 80), QStringLiteral("0"));
  // The unit numbers' column: at least 50 pixels, its heading whole.
  EXPECT_GE(units->colWidth(0), 50);
  // Measured with the table's own font, so the check holds at whatever size the text is drawn.
  EXPECT_GE(units->colWidth(0), units->fontMetrics().horizontalAdvance(QStringLiteral("Primary Unit")));
  EXPECT_EQ(units->defaultColWidth(), 150);
  const vw::DataTable* x = w->AdvStringGridX;
  // 80 units across and 80 subsamples down, with one heading column and one heading row.
  EXPECT_EQ(x->colCount(), 81);
  EXPECT_EQ(x->rowCount(), 81);
  EXPECT_EQ(x->cells(80, 0), QStringLiteral("80"));
  EXPECT_EQ(x->cells(0, 80), QStringLiteral("80"));
  // A single blank, not an empty string. The two differ in a run: a blank among the subsamples
  // taken is refused, while an emptied cell is read as 0.
  EXPECT_EQ(x->cells(1, 1), QStringLiteral(" "));
}

// Runs the four methods over finite and infinite populations, known and unknown element counts and
// the three confidence levels, and compares both the window and the written report.
TEST_F(Twostag2Window, RunsEachMethod) {
  struct Case {
    const char* name;
    const Units* units;
    int method;
    const char* possibleUnits;  // finite; nullptr: infinite
    const char* elements;       // given; nullptr: unknown
    // Position of the button, from 0: 0 is 90 %, 1 is 95 %, 2 is 99 %.
    int confidenceItem;
    QStringList expected;
    QStringList reportLines;
  };
  // The unit means of kFour are 6.5, 3, 10 and 6. Method I: (130 + 36 + 300 + 96) / 78 = 7.205128,
  // and with 10 possible units the elements come to 10 x 78 / 4 = 195. Method III: 25.5 / 4 =
  // 6.375. Method IV: the totals divided by their probabilities average 1253.214, which over the
  // 200 given is 6.266071. With the elements unknown, the divisor is the mean of size over
  // probability, 199.683, giving 6.276033 although the field shows 200.
  const Case cases[] = {
      {"I_finite_known", &kFour, 1, "10", "200", 1,
       {"200", "7.205128", "1.304424", "1.1421138", "3.570922", "10.839334"},
       {"     Cochran method I: units selected with equal probabilities",
        "     Total number of elements (given) =          200.\r\n",
        "     ESTIMATED MEAN PER ELEMENT =        7.205128\r\n"}},
      {"I_infinite_unknown", &kFour, 1, nullptr, nullptr, 1,
       {"0", "7.205128", "2.223805", "1.4912429", "2.459993", "11.950263"},
       {"     The total number of elements cannot be estimated without N.\r\n"}},
      {"I_finite_unknown_90", &kFour, 1, "10", nullptr, 0,
       {"195", "7.205128", "1.372175", "1.1713987", "4.448827", "9.961429"},
       {"     Estimated total number of elements =          195.\r\n",
        "     90 % CONFIDENCE LIMITS =        4.448827 to        9.961429\r\n"}},
      {"III_infinite", &kFour, 3, nullptr, nullptr, 1,
       {"0", "6.375000", "2.057292", "1.4343262", "1.810974", "10.939026"},
       {"     Note: with-replacement variance; no finite population correction.\r\n"}},
      {"III_finite", &kFour, 3, "10", nullptr, 1, {"175", "6.375000", "2.057292", "1.4343262", "1.810974", "10.939026"},
       {}},
      {"IV_known", &kFour, 4, nullptr, "200", 1, {"200", "6.266071", "2.373836", "1.5407259", "1.363482", "11.168661"},
       {"     Cochran method IV: probability proportional to estimated size",
        "        1     4.       20.       0.1200      6.5000        1.6667\r\n"}},
      // t(3) at 99 % is 5.841 as a 32-bit real, 5.8410000801: the upper limit
      // 6.2760333860 + 5.8410000801 * 1.6219751740 = 15.7499905 (15.7499904 with t exact).
      {"IV_unknown_99", &kFour, 4, nullptr, nullptr, 2,
       // The formula's lower limit (the report's) lies below 0: shown raised to 0.
       {"200", "6.276033", "2.630803", "1.6219752", "0.000000", "15.749991"},
       {"     99 % CONFIDENCE LIMITS =       -3.197924 to       15.749991\r\n"}},
      {"II_proportional", &kProportional, 2, "10", "200", 1,
       {"200", "7.150000", "1.482041", "1.2173909", "3.276262", "11.023738"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened anew for each case, because the steps below choose a finite population or unknown
    // elements but not the opposite. A choice left from the case before would carry over.
    open();
    type(w->FMTEdit, "Unequal units");
    fill(*c.units, c.method);
    if (c.possibleUnits) {
      // The option comes before the number, since the field for the possible units is hidden while
      // the population is infinite.
      choose(w->RadioGroupINF, 2);
      type(w->NTSUNum, c.possibleUnits);
    }
    // "Known" is the opening choice, so a given number can be typed at once. The other branch has
    // to choose "unknown".
    if (c.elements)
      type(w->AMNum, c.elements);
    else
      choose(w->RadioGroupISS, 2);
    // The limits follow from the level with t on 3 degrees of freedom for four units. At 95 %, the
    // first case gives 7.205128 - 3.182 x 1.1421138 = 3.570922.
    clickOption(w->RadioGroupLCL->button(c.confidenceItem));
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
    // The estimated number of elements has a place in the window just when the number was not
    // given, even where it shows 0 because the population is infinite.
    EXPECT_EQ(w->AM3Num->isVisible(), c.elements == nullptr);
    const QString text = report();
    EXPECT_TRUE(text.contains("  MULTISTAGE SAMPLING - PRIMARY UNITS OF UNEQUAL SIZE\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("  ** Unequal units")) << text.toStdString();
    // The lines are searched for, not compared in full. Those that end in a line end also pin that
    // nothing follows the value.
    for (const QString& line : c.reportLines) EXPECT_TRUE(text.contains(line)) << line.toStdString() << text.toStdString();
  }
}

// Method `method`, the unit rows and the subsamples pasted (empty: none), the population of
// units made finite with `possibleUnits` (nullptr: infinite), the number of elements given
// (nullptr: unknown), and the number of units set without leaving it (no message before
// the run's).
Refusal refused(const char* name, const char* units, const char* possibleUnits, const char* elements, int method,
                const char* unitRows, const char* subsamples, const char* message, const char* focus) {
  // The method leads, because the pasted rows need the probability column under method 4. The
  // positions given to chosen() count from 0, so 1 below stands for a finite population and for
  // unknown elements.
  std::vector<Edit> edits = {chosen("RadioGroupIMETH", method - 1)};
  if (*unitRows) edits.push_back(pasted("AdvStringGrid2", 1, 1, unitRows));
  if (*subsamples) edits.push_back(pasted("AdvStringGridX", 1, 1, subsamples));
  if (possibleUnits) edits.insert(edits.end(), {chosen("RadioGroupINF", 1), written("NTSUNum", possibleUnits)});
  edits.push_back(elements ? written("AMNum", elements) : chosen("RadioGroupISS", 1));
  edits.push_back(written("NSUNum", units));
  return {name, {}, nullptr, edits, message, focus};
}

// Rows set up more than one fault where the order of the checks matters. blank_subsample also has
// a count of 1 unit, yet the blank is what is reported, so the cells are read before the ranges
// are checked. 81_units gives 100 possible units so that the possible count cannot be the
// complaint. In elements_below_sum, 9 is less than 5 + 5 = 10. The last entry is the control
// expected to have the focus: the field at fault, or the run button when the fault lies in a
// table.
const Refusal kRefused[] = {
    refused("one_unit", "1", nullptr, nullptr, 1, "", "", "Number of Primary Sampling Units must be between 2 and 80.",
            "NSUNum"),
    refused("81_units", "81", "100", nullptr, 1, "", "", "Number of Primary Sampling Units must be between 2 and 80.",
            "NSUNum"),
    refused("one_possible_unit", "2", "1", nullptr, 1, "", "",
            "Number of Possible Primary Sampling Units must be at least 2.", "NTSUNum"),
    refused("fewer_possible_units", "3", "2", nullptr, 1, "", "",
            "Number of POSSIBLE Primary Sampling Units must be greater than the number of Primary Sampling Units.",
            "NTSUNum"),
    refused("one_taken", "2", nullptr, nullptr, 1, "2\t5\r\n1\t5\r\n", "1\t1\r\n2\r\n",
            "Number of Subsamples must be at least 2.", "RunBitBtn1"),
    refused("one_possible", "2", nullptr, nullptr, 1, "2\t5\r\n2\t1\r\n", "1\t1\r\n2\t2\r\n",
            "Number of Possible Subsamples must be at least 2.", "RunBitBtn1"),
    // Unit by unit: the values of unit 1 before the counts of unit 2.
    refused("unit_by_unit", "2", nullptr, nullptr, 1, "2\t5\r\n1\t1\r\n", "1\t1\r\n-2\r\n",
            "Values cannot be negative.", "RunBitBtn1"),
    refused("probability_above_1", "2", nullptr, nullptr, 4, "2\t5\t0.5\r\n2\t5\t1.01\r\n", "1\t1\r\n2\t2\r\n",
            "Probabilities must be between 0 and 1.", "RunBitBtn1"),
    refused("probability_below_0", "2", nullptr, nullptr, 4, "2\t5\t-0.1\r\n2\t5\t1\r\n", "1\t1\r\n2\t2\r\n",
            "Probabilities must be between 0 and 1.", "RunBitBtn1"),
    refused("one_element", "2", nullptr, "1", 1, "2\t5\r\n2\t5\r\n", "1\t1\r\n2\t2\r\n",
            "Number of Elements must be at least 2.", "AMNum"),
    refused("elements_below_sum", "2", nullptr, "9", 1, "2\t5\r\n2\t5\r\n", "1\t1\r\n2\t2\r\n",
            "The Total Number of Elements in Entire Population must be greater than the sum of the Number of Possible "
            "Subsamples in each Primary Unit listed in the table.",
            "AMNum"),
    // Counts are whole numbers: 2.5 is read (as 2 subsamples, halves to even), then the
    // check cannot take it.
    refused("count_with_decimals", "2", nullptr, nullptr, 1, "2.5\t5\r\n2\t5\r\n", "1\t1\r\n2\t2\r\n3\r\n",
            "Primary Unit 1, Number of Subsamples Taken must be a whole number ('2.5' is not).", "RunBitBtn1"),
    // A subsample that holds the single blank is no number; nothing is checked.
    refused("blank_subsample", "1", nullptr, nullptr, 1, "3\t5\r\n", "1\r\n2\r\n",
            "Row 3, column 1 is empty; it needs a number.", "RunBitBtn1"),
    refused("unit_cell_no_number", "1", nullptr, nullptr, 1, "two\t5\r\n", "",
            "Primary Unit 1, Number of Subsamples Taken: 'two' is not a number.", "RunBitBtn1"),
};

// Joins the window's helpers to a parameter, so that each row of kRefused runs as a test of its
// own with its own window.
class Twostag2Refused : public Twostag2Window, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Twostag2Refused, NamesTheFirstFault) { expectRefused(GetParam()); }

// The row's name becomes part of the test's name. Google Test accepts letters, digits and
// underscores there and wants no duplicates, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, Twostag2Refused, ::testing::ValuesIn(kRefused), refusalName);

// The subsample table has 80 rows of values, so a unit said to have 81 would need a row that does
// not exist. The count must be refused before the values are fetched.
TEST_F(Twostag2Window, AUnitOfMoreThan80SubsamplesIsRefusedWithoutReadingBeyondTheTable) {
  // With the elements unknown, no total has to be entered that could bring a message of its own.
  choose(w->RadioGroupISS, 2);
  w->NSUNum->setText("2");
  paste(w->AdvStringGrid2, 1, 1, QStringLiteral("81\t100\r\n2\t5\r\n"));
  // Fills the whole column, because a blank among the first 80 rows could be reported in place of
  // the count.
  for (int j = 1; j <= 80; ++j) w->AdvStringGridX->setCells(1, j, QStringLiteral("1"));
  paste(w->AdvStringGridX, 2, 1, QStringLiteral("1\r\n2\r\n"));
  run();
  EXPECT_EQ(messages(), errors({"Number of Subsamples must be between 2 and 80."}));
  EXPECT_FALSE(reportExists());
}

TEST_F(Twostag2Window, EdgeValuesPass) {
  // A probability of exactly 1, as many elements as the possible subsamples listed, and as
  // many possible units as sampled. With M0 = 9 given: unit totals M y / z = 5 x 2 / 1 and
  // 4 x 2 / 0.5, their mean 13, the mean per element 13 / 9.
  choose(w->RadioGroupINF, 2);
  type(w->NTSUNum, "2");
  // The possible subsamples add up to 5 + 4 = 9, the number of elements typed next, and the two
  // units sampled equal the two possible ones.
  fill({{"2", "5", "1", {"1", "3"}}, {"2", "4", "0.5", {"2", "2"}}}, 4);
  type(w->AMNum, "9");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->YDBARNum->text(), QStringLiteral("1.444444"));
  // A probability of 0 divided the unit's total by 0 (the estimate showed "Inf"): the unit
  // is named and the run stops.
  paste(w->AdvStringGrid2, 3, 2, "0");
  // Takes away the report of the run that passed, so that the last check speaks for the refused
  // run alone.
  QFile::remove(reportPath());
  run();
  EXPECT_EQ(texts(), QStringList{"The probability of selection of primary unit 2 (row 2) is 0: a unit that was "
                                 "sampled has a probability greater than 0 and at most 1."});
  EXPECT_EQ(focusName(), "AdvStringGrid2");
  EXPECT_FALSE(reportExists());
}

TEST_F(Twostag2Window, OnlyTheSubsamplesTakenAreReadAndAnEmptyOneCountsAsZero) {
  choose(w->RadioGroupISS, 2);
  // The probabilities are empty because method 1 leaves them out of the pasted rows.
  fill({{"3", "6", "", {"2", "4", "6"}}, {"2", "6", "", {"5", "7"}}}, 1);
  // The fourth cell of unit 1 holds text, the second of unit 2 nothing at all.
  w->AdvStringGridX->setCells(1, 4, QStringLiteral("not read"));
  // Empties a cell that lies within the two subsamples taken, so it has to be read, unlike the
  // text set in the row past the three taken of unit 1.
  w->AdvStringGridX->setCells(2, 2, QString());
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The run writes the 0 it used into the cell, so the table shows what was calculated: (5 + 0) /
  // 2 = 2.5 for unit 2.
  EXPECT_EQ(w->AdvStringGridX->cells(2, 2), QStringLiteral("0"));
  // Unit means 4 and 2.5, equal sizes: the mean per element is (4 + 2.5) / 2.
  EXPECT_EQ(w->YDBARNum->text(), QStringLiteral("3.250000"));
}

TEST_F(Twostag2Window, OptionsShowTheirFieldsAndClearTheResults) {
  struct Case {
    vp::OptionGroup* group;
    int code;
  };
  // Each pair moves away from the opening choice or back to it, so each step is a real change. The
  // loop ends with an infinite population, known elements and method 3, which the steps after it
  // build on.
  const Case cases[] = {{w->RadioGroupINF, 2}, {w->RadioGroupINF, 1}, {w->RadioGroupISS, 2},
                        {w->RadioGroupISS, 1}, {w->RadioGroupIMETH, 4}, {w->RadioGroupIMETH, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group->objectName().toStdString() + " " + std::to_string(c.code));
    // Needed on every pass, since the pass before has just cleared the results.
    filled();
    choose(c.group, c.code);
    EXPECT_EQ(results(), kCleared);
    // Compared with == so that the pair must be visible for the one code and hidden for the other.
    // The two lines below do the same for the element fields.
    EXPECT_EQ(shown(w->NTSUNum, w->NTSULabel), w->population() == 2);
    EXPECT_EQ(shown(w->AMNum, w->AMLabel), w->elements() == 1);
    EXPECT_EQ(shown(w->AM3Num, w->AM3Label), w->elements() == 2);
    EXPECT_EQ(w->AdvStringGrid2->colCount(), w->method() == 4 ? 4 : 3);
    EXPECT_GE(w->AdvStringGrid2->colWidth(0), 50);
  }
  // The level: its label and the two limits only.
  const char* const labels[] = {"with 90 % confidence limits of", "with 95 % confidence limits of",
                                "with 99 % confidence limits of"};
  // The window opens at 95 %, item 1, so this order makes every click a change of level.
  for (int item : {0, 2, 1}) {
    filled();
    clickOption(w->RadioGroupLCL->button(item));
    EXPECT_EQ(w->CL2Label->text(), QString::fromLatin1(labels[item]));
    // The level enters through t alone, so the mean, its variance and the standard error stay
    // valid. The two limits are set to zero.
    EXPECT_EQ(results(), QStringList({"7", "7.000000", "7.000000", "7.0000000", "0.000000", "0.000000"}));
  }
  // Brings the field for the possible units into view so that it can take keys. The field for the
  // elements is visible already, as they are still known.
  choose(w->RadioGroupINF, 2);
  for (vp::NumberField* field : {w->NSUNum, w->NTSUNum, w->AMNum}) {
    filled();
    // Goes to the end and adds a digit without leaving the field: the results must be gone from
    // the typing itself, not from the check on leaving.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_0);
    EXPECT_EQ(results(), kCleared) << field->objectName().toStdString();
  }
  for (vp::StringGrid* table : {static_cast<vp::StringGrid*>(w->AdvStringGrid2), static_cast<vp::StringGrid*>(w->AdvStringGridX)}) {
    filled();
    // A click in a cell is enough to clear the results, with no value changed.
    clickCell(table, 1, 1);
    EXPECT_EQ(results(), kCleared) << table->objectName().toStdString();
  }
}

TEST_F(Twostag2Window, MethodFourAddsTheProbabilityColumnKeepingWhatItHeld) {
  choose(w->RadioGroupIMETH, 4);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 4);
  typeCell(w->AdvStringGrid2, 3, 1, "0.25");
  // Takes the probability column away again. The 0.25 must outlast this, so that trying another
  // method does not cost the user the entries.
  choose(w->RadioGroupIMETH, 2);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 3);
  choose(w->RadioGroupIMETH, 4);
  EXPECT_EQ(w->AdvStringGrid2->cells(3, 1), QStringLiteral("0.25"));
}

TEST_F(Twostag2Window, SizeFieldSetsTheUnitRowsAndTheUnitTableAsksForItFirst) {
  enterSize(w->NSUNum, "4");
  EXPECT_TRUE(messages().empty());
  // Four units and the heading. The subsample table keeps its full size, as the next two lines
  // check.
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGridX->rowCount(), 81);
  EXPECT_EQ(w->AdvStringGridX->colCount(), 81);
  clickCell(w->AdvStringGrid2, 1, 1);
  EXPECT_TRUE(messages().empty());
  // The nearest values outside 2 to 80, one on each side.
  for (const char* bad : {"1", "81"}) {
    // The messages pile up over a test, so they are emptied before each step for texts() to hold
    // that step's message alone.
    dialogs.asked.clear();
    enterSize(w->NSUNum, bad);
    EXPECT_EQ(texts(), QStringList{kUnitsRange}) << bad;
    // A refused count gives the unit table all its 80 rows back in place of the 4 set before.
    EXPECT_EQ(w->AdvStringGrid2->rowCount(), 81);
    dialogs.asked.clear();
    clickCell(w->AdvStringGrid2, 1, 1);
    EXPECT_EQ(texts(), QStringList{kUnitsFirst}) << bad;
    dialogs.asked.clear();
    clickCell(w->AdvStringGridX, 1, 1);
    EXPECT_TRUE(texts().isEmpty()) << bad;
  }
}

// Goes through the check made when a cell is left, column by column, with values at and just past
// each bound.
TEST_F(Twostag2Window, TypedValuesAreCheckedByColumn) {
  // The third column, tested below, exists under method 4 alone.
  choose(w->RadioGroupIMETH, 4);
  enterSize(w->NSUNum, "2");
  struct Case {
    vp::StringGrid* table;
    int col;
    const char* text;
    QString message;  // empty: accepted
  };
  // The order counts, as the cells keep their values from row to row: 3 is accepted first, so the
  // refused 1 and 2.5 after it must both leave 3 behind.
  const Case cases[] = {
      {w->AdvStringGrid2, 1, "3", {}},
      {w->AdvStringGrid2, 1, "1", kTakenBelow},
      {w->AdvStringGrid2, 1, "2.5", QStringLiteral("Primary Unit 1, Number of Subsamples Taken must be a whole "
                                                   "number ('2.5' is not).")},
      {w->AdvStringGrid2, 2, "2", {}},
      {w->AdvStringGrid2, 2, "1", kPossibleBelow},
      {w->AdvStringGrid2, 3, "1", {}},
      {w->AdvStringGrid2, 3, "0", {}},
      {w->AdvStringGrid2, 3, "1.01", kProbabilityRange},
      {w->AdvStringGrid2, 3, "-0.5", kProbabilityRange},
      {w->AdvStringGridX, 1, "0", {}},
      {w->AdvStringGridX, 1, "-1", kNegative},
      {w->AdvStringGridX, 1, "x", QStringLiteral("Row 1, column 1: 'x' is not a number.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs.asked.clear();
    // Read before typing, because a refused entry is expected to put this value back.
    const QString before = c.table->cells(c.col, 1);
    typeCell(c.table, c.col, 1, c.text);
    EXPECT_EQ(texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    EXPECT_EQ(c.table->cells(c.col, 1), c.message.isEmpty() ? QString::fromLatin1(c.text) : before);
  }
}

TEST_F(Twostag2Window, SavedFileHasABlockPerUnit) {
  type(w->FMTEdit, "Stream riffles");
  choose(w->RadioGroupISS, 2);
  fill({{"2", "10", "", {"3", "5"}}, {"2", "8", "", {"4.5", "6"}}}, 1);
  run();
  // Kept from before the file is written, to compare with the run made on the reopened file.
  const QStringList first = results();
  ASSERT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // After the title come the codes and counts, one a line with a note after a tab, then a block
  // for each unit. Optional lines are left out: an infinite population has no count of possible
  // units, unknown elements no total, and method 1 no probabilities. Within a block just the first
  // value carries a note.
  EXPECT_EQ(saveAndReopen("twostag2.in"),
            QByteArray("Stream riffles\r\n"
                       "2\t...% Confident Limits 1=90, 2=95, 3=99\r\n"
                       "2\t...Primary Sampling Units size 1=equal 2=unequal\r\n"
                       "2\t...Number of Primary Sampling Units\r\n"
                       "1\t...Number of Primary Units 1=infinite 2=finite\r\n"
                       "2\t...Total no. of Elements in Entire Pop. 1=known 2=unknown\r\n"
                       "1\t...Cochran Method of Sampling 1 to 4\r\n"
                       "2\t...No. of samples taken in Primary Unit 1\r\n"
                       "10\t...No. of possible samples in Primary Unit 1\r\n"
                       "3\t...Observed data for Primary Unit 1\r\n"
                       "5\r\n"
                       "2\t...No. of samples taken in Primary Unit 2\r\n"
                       "8\t...No. of possible samples in Primary Unit 2\r\n"
                       "4.5\t...Observed data for Primary Unit 2\r\n"
                       "6\r\n"));
  EXPECT_EQ(w->elements(), 2);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 3);
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 2), QStringLiteral("2"));
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 2), QStringLiteral("8"));
  // Subsample values come back with two decimals, although the file holds 4.5 as typed. Counts
  // come back as whole numbers.
  EXPECT_EQ(w->AdvStringGridX->cells(2, 1), QStringLiteral("4.50"));
  // Past the two subsamples taken, the column is back at its single blank.
  EXPECT_EQ(w->AdvStringGridX->cells(2, 3), QStringLiteral(" "));
  run();
  EXPECT_EQ(results(), first);
}

// The counterpart of the test above: a finite population, known elements and method 4 bring in the
// optional lines, so their places in the file are pinned here.
TEST_F(Twostag2Window, MethodFourFileOfAFiniteKnownPopulationReopensToTheSameRun) {
  type(w->FMTEdit, "Ponds");
  fill(kFour, 4);
  choose(w->RadioGroupINF, 2);
  type(w->NTSUNum, "10");
  type(w->AMNum, "200");
  clickOption(w->RadioGroupLCL->button(0));
  run();
  const QStringList first = results();
  // Stops the test unless the first run gave the method IV mean. Otherwise two runs that both
  // failed could agree on zeros and pass.
  ASSERT_EQ(first[1], QStringLiteral("6.266071"));
  const QByteArray saved = saveAndReopen("ponds.in");
  EXPECT_TRUE(saved.contains("1\t...% Confident Limits 1=90, 2=95, 3=99\r\n"
                             "2\t...Primary Sampling Units size 1=equal 2=unequal\r\n"
                             "4\t...Number of Primary Sampling Units\r\n"
                             "2\t...Number of Primary Units 1=infinite 2=finite\r\n"
                             "10\t...Total no. possible Primary Units\r\n"
                             "1\t...Total no. of Elements in Entire Pop. 1=known 2=unknown\r\n"
                             "200\t...Total no. Elements in Entire Population\r\n"
                             "4\t...Cochran Method of Sampling 1 to 4\r\n"
                             "4\t...No. of samples taken in Primary Unit 1\r\n"
                             "20\t...No. of possible samples in Primary Unit 1\r\n"
                             "0.12\t...Possibility of sampling this Primary Unit 1\r\n"
                             "5\t...Observed data for Primary Unit 1\r\n"
                             "7\r\n6\r\n8\r\n"
                             "3\t...No. of samples taken in Primary Unit 2\r\n"))
      << saved.toStdString();
  EXPECT_EQ(w->method(), 4);
  EXPECT_EQ(w->AdvStringGrid2->colCount(), 4);
  EXPECT_EQ(w->AdvStringGrid2->cells(3, 1), QStringLiteral("0.12"));
  // The fifth and last value of unit 3, which shows that the longest column was read to its end.
  EXPECT_EQ(w->AdvStringGridX->cells(3, 5), QStringLiteral("12.00"));
  EXPECT_TRUE(shown(w->NTSUNum, w->NTSULabel));
  EXPECT_EQ(w->AMNum->text(), QStringLiteral("200"));
  EXPECT_EQ(w->CL2Label->text(), QStringLiteral("with 90 % confidence limits of"));
  run();
  EXPECT_EQ(results(), first);
}

TEST_F(Twostag2Window, ASmallProbabilityIsNotLostToTwoDecimals) {
  // Bare values with no notes must load too. After the title: 95 %, design 2, two units, infinite
  // population, unknown elements, method 4. Then come the two blocks of counts, probability and
  // values. With two decimals 0.004 would turn into 0.00, and a run refuses a probability of 0.
  load(dataFile("small.in", "Small\r\n2\r\n2\r\n2\r\n1\r\n2\r\n4\r\n"
                            "2\r\n10\r\n0.004\r\n1\r\n2\r\n"
                            "2\r\n10\r\n0.996\r\n3\r\n4\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid2->cells(3, 1), QStringLiteral("0.004"));
  EXPECT_EQ(w->AdvStringGrid2->cells(3, 2), QStringLiteral("0.996"));  // kept as read
  // The two decimals do apply to the subsample values, so the two tables differ in this on purpose
  // of the check.
  EXPECT_EQ(w->AdvStringGridX->cells(2, 2), QStringLiteral("4.00"));
}

// The counts of a unit are whole numbers: "2.0" is 2, and 2.5 (which would also leave the
// number of lines that follow in doubt) ends the load naming its cell, the window as it was.
TEST_F(Twostag2Window, AUnitCountWithAFractionIsRefusedNamingItsCell) {
  load(dataFile("whole.in", "Whole\r\n2\r\n2\r\n2\r\n1\r\n2\r\n1\r\n"
                            "2.0\r\n10.0\r\n1\r\n2\r\n"
                            "2\r\n10\r\n3\r\n4\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), QStringLiteral("2"));
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 1), QStringLiteral("10"));
  EXPECT_EQ(w->AdvStringGridX->cells(2, 2), QStringLiteral("4.00"));
  // Taken after a good load, so the comparison below has real contents to lose.
  const QStringList before = inputsShown();
  struct Case {
    const char* name;
    QByteArray unit1;
    QString message;
  };
  const Case cases[] = {
      {"taken", "2.5\r\n10\r\n1\r\n2\r\n",
       QStringLiteral("Primary Unit 1, Number of Subsamples Taken holds 2.5, which is not a whole number.")},
      {"possible", "2\r\n10.5\r\n1\r\n2\r\n",
       QStringLiteral("Primary Unit 1, Number of Possible Subsamples holds 10.5, which is not a whole number.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.asked.clear();
    // Just the block of unit 1 changes. What comes before and after it is well formed, so the
    // fraction is the one thing to refuse.
    load(dataFile("half.in", "Half\r\n2\r\n2\r\n2\r\n1\r\n2\r\n1\r\n" + c.unit1 + "2\r\n10\r\n5\r\n6\r\n"));
    EXPECT_EQ(texts(), QStringList{c.message});
    EXPECT_EQ(inputsShown(), before);
  }
}

TEST_F(Twostag2Window, AFileOfTheOtherDesignDoesNotSwitchTheChecksOff) {
  // Design code 1 on line 3: read and dropped; the unit of one subsample is still refused.
  load(dataFile("other.in", "Other design\r\n2\r\n1\r\n2\r\n1\r\n2\r\n1\r\n"
                            "1\r\n10\r\n3\r\n"
                            "2\r\n10\r\n3\r\n4\r\n"));
  // The load takes a unit with one subsample without a word. The check on the count comes with the
  // run.
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_EQ(messages(), errors({"Number of Subsamples must be at least 2."}));
  dialogs.asked.clear();
  // The design is written as 2 whatever the loaded file said, so saving turns the 1 that was read
  // into this window's own code.
  EXPECT_TRUE(saved("other.in").contains("2\t...Primary Sampling Units size 1=equal 2=unequal\r\n"));
}

TEST_F(Twostag2Window, FileWithASizeOrCodeOutOfRangeEndsTheLoad) {
  struct Case {
    const char* name;
    QByteArray file;
    QString message;
    int unitRows, unitCols;
  };
  const Case cases[] = {
      {"81_units", "Units\r\n2\r\n2\r\n81\r\n1\r\n2\r\n1\r\n", kUnitsRange, 81, 3},
      {"elements_3", "Elements\r\n2\r\n2\r\n3\r\n1\r\n3\r\n1\r\n", badFile(), 4, 3},
      {"method_5", "Method\r\n2\r\n2\r\n3\r\n1\r\n2\r\n5\r\n", badFile(), 4, 3},
      {"letters", "Letters\r\n2\r\n2\r\n2\r\n1\r\n2\r\n4\r\n2\r\n5\r\nhalf\r\n", badFile(), 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    dialogs.asked.clear();
    // The state before the load, taken for each case, is what the window must show again after the
    // refusal.
    const int rows = w->AdvStringGrid2->rowCount(), cols = w->AdvStringGrid2->colCount();
    const QString first = w->AdvStringGrid2->cells(1, 1);
    load(dataFile("bad.in", c.file));
    // An assertion, because the next line takes the first message and there must be one.
    ASSERT_EQ(texts().size(), 1) << texts().join("|").toStdString();
    EXPECT_EQ(texts()[0], c.message);
    // Nothing of the file stays.
    EXPECT_EQ(w->AdvStringGrid2->rowCount(), rows);
    EXPECT_EQ(w->AdvStringGrid2->colCount(), cols);
    EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), first);
  }
}

TEST_F(Twostag2Window, SampleFileLoadsAndRunsTheHelpTopicsExample) {
  // Twostag2.in: mayfly nymphs in dip-net sweeps of five ponds drawn with probabilities
  // from their mapped areas (method IV), total number of sweeps unknown, 95 %: mean
  // 12.4955739 a sweep, variance 4.3958620, SE 2.0966311 (t(4) 2.776), limits 6.6753259
  // to 18.3158219, about 401.67 sweeps in all ponds.
  load(sample("Twostag2.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->method(), 4);
  EXPECT_EQ(w->elements(), 2);
  run();
  // The elements are shown as a whole number, 401.67 as 402. The limits are 12.4955739 -/+ 2.776 x
  // 2.0966311, that is 5.8202479 to either side.
  EXPECT_EQ(results(), QStringList({"402", "12.495574", "4.395862", "2.0966311", "6.675326", "18.315822"}));
}

}  // namespace
