// The Box-Cox window, driven as a user drives it. Independent values (R: optimize of the
// log-likelihood -((n-1)/2) ln s2 + (lambda-1)((n-1)/n) sum ln y, the limits where the
// parabola through lambda - 1, lambda and lambda + 1 lies 1.92051 below the maximum):
// y = (0.8, 1.5, 2.1, 3.9, 5.2, 7.7, 12.0, 20.5): lambda 0.04074, limits -0.76872 and
// 0.86090, L -10.64658; L(-4) = -39.40997, L(1) = -13.29687, L(5.5) = -51.82215.
// Reference values: tools/oracles/utility_windows.R.
// Classes (1, 2, 3, 5) with frequencies (3, 4, 2, 1): lambda -0.13456, limits -1.50744
// and 1.14204. The sample file (ticks per vole, 0 to 11, constant 1): lambda -0.10677,
// limits -0.60699 and 0.26539, L -26.93753; L(0) = -27.0595, L(1) = -41.2630.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>

#include "form_boxcox.h"
#include "saved_report.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// Drives a live Box-Cox window with clicks, typing and pasting, then checks what it shows, the
// messages it raises, its report and its saved input. The usual order is data form, size, values,
// constant, run; the tables refuse clicks until a size is entered. Messages gather in `dialogs`
// and come back through texts(), so a test clears `dialogs.asked` just before the step whose
// messages it checks. Refused and accepted runs are rows of one table, each turned into a list of
// edits and replayed by a parameterised test.
const QString kRange = QStringLiteral("Number of frequency classes must be between 3 and 9000.");
// The run's wording, without a final period. The message raised while typing in a cell ends with
// one, so the typing test spells out its own text and the two can't share this constant.
const QString kNegative = QStringLiteral("Values cannot be negative");
const QString kZero = QStringLiteral("Y values of 0 are not allowed.  You must add a constant to your data.");
const QString kSwallowed = QStringLiteral(
    "The constant to be added is so large that all values become equal, so no transformation can be estimated.");
const QString kConstant = QStringLiteral(
    "The contant you are adding does not iliminate Y values of 0.  Choose a different constant to add to your data.");
// One value per row, for a single column. Kept as typed, "12.0" included: the saved file must hold
// "12.0", while the reopened table shows "12".
const QString kValues = QStringLiteral("0.8\r\n1.5\r\n2.1\r\n3.9\r\n5.2\r\n7.7\r\n12.0\r\n20.5\r\n");

class BoxCoxWindow : public WindowFixture<TFormBoxCox> {
 protected:
  // Button 0 gives code 1, the number the input file stores; the window opens on code 2,
  // frequencies.
  void individual() { clickOption(w->RadioGroup2->button(0)); }
  void addConstant(const QString& c) {
    clickOption(w->RadioGroup1->button(0));
    enter(w->XKONSTNum, c);
  }
  // Row 0 holds the headings. Row i belongs to lambda = -4 + 0.5 (i - 1), so row 1 is -4, row 9 is
  // 0, row 11 is 1 and row 20 is 5.5.
  QStringList row(int i) const { return {w->AdvStringGridOutput->cells(0, i), w->AdvStringGridOutput->cells(1, i)}; }
  // Blank means empty text, not "0": a table of zeros would fail here.
  void expectBlankTable() {
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(row(i), QStringList({"", ""})) << i;
  }
};

TEST_F(BoxCoxWindow, OpensOnAnEmptyFrequencyTable) {
  EXPECT_EQ(w->windowTitle(), "Box-Cox Transformation,  Version 7.4");
  EXPECT_EQ(w->RadioGroup2->code(), 2);
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->NLabel->text(), "Number of Frequency Classes");
  EXPECT_TRUE(w->AdvStringGridFreq->isVisible());
  EXPECT_FALSE(w->AdvStringGridObserved->isVisible());
  EXPECT_EQ(w->AdvStringGridFreq->cells(0, 0), "Observed Value");
  EXPECT_EQ(w->AdvStringGridFreq->cells(1, 0), "Frequency of Observed Value");
  // With no fixed column, the observed values go in column 0 and the frequencies in column 1. The
  // individual table numbers its rows in column 0 and takes values in column 1, hence the
  // different paste positions in the tests below.
  EXPECT_EQ(w->AdvStringGridFreq->fixedCols(), 0);
  EXPECT_EQ(w->AdvStringGridFreq->cells(0, 1), "");
  // Before a size is entered both tables reach down to row 9000, the largest size. Unused cells
  // are empty here but "0" in the individual table.
  EXPECT_EQ(w->AdvStringGridFreq->cells(1, 9000), "");
  EXPECT_EQ(w->AdvStringGridObserved->cells(1, 0), "Observed Value");
  EXPECT_EQ(w->AdvStringGridObserved->cells(0, 9000), "9000");
  EXPECT_EQ(w->AdvStringGridObserved->cells(1, 9000), "0");
  EXPECT_EQ(w->AdvStringGridOutput->cells(0, 0), "Lambda");
  EXPECT_EQ(w->AdvStringGridOutput->cells(1, 0), "Likelihood Function Values");
  EXPECT_EQ(w->AdvStringGridOutput->rowCount(), 21);
  expectBlankTable();

  individual();
  EXPECT_EQ(w->NLabel->text(), "Sample Size");
  EXPECT_TRUE(w->AdvStringGridObserved->isVisible());
  EXPECT_FALSE(w->AdvStringGridFreq->isVisible());
}

TEST_F(BoxCoxWindow, IndividualValues) {
  individual();
  enter(w->NNum, "8");
  paste(w->AdvStringGridObserved, 1, 1, kValues);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // The likelihood is nearly flat at its maximum, so its value is held to a tighter tolerance than
  // lambda. It falls 1.92 over a distance of about 0.81, so a lambda off by 0.002 lowers it by
  // only about 0.00001.
  EXPECT_NEAR(w->LAMNum->value(), 0.04074, 2e-3);
  EXPECT_NEAR(w->L1Num->value(), -0.76872, 5e-3);
  EXPECT_NEAR(w->L2Num->value(), 0.86090, 5e-3);
  EXPECT_NEAR(w->L0Num->value(), -10.64658, 1e-3);
  // Only the length is compared, as the last digits may differ within the tolerance above. This
  // works because lambda is positive here; a minus sign would add a character.
  EXPECT_EQ(w->LAMNum->text().size(), QStringLiteral("0.04074").size());  // 5 decimals
  EXPECT_EQ(w->L0Num->text().section('.', 1).size(), 8);
  // The table rounds to two decimals: L(-4) = -39.40997 shows as -39.41 and L(1) = -13.29687 as
  // -13.30.
  EXPECT_EQ(row(1), QStringList({"-4.000", "-39.41"}));
  EXPECT_EQ(row(11), QStringList({"1.000", "-13.30"}));
  EXPECT_EQ(row(20), QStringList({"5.500", "-51.82"}));
  EXPECT_TRUE(report().contains("     Observation #     Measurement\r\n"));

  // Any change blanks the table and zeroes the fields.
  enter(w->XKONSTNum, "0");
  EXPECT_EQ(w->LAMNum->value(), 0.0);
  expectBlankTable();
}

TEST_F(BoxCoxWindow, FrequencyDistribution) {
  // The size counts classes, not observations: these 4 rows stand for 3 + 4 + 2 + 1 = 10
  // observations.
  enter(w->NNum, "4");
  paste(w->AdvStringGridFreq, 0, 1, "1\t3\r\n2\t4\r\n3\t2\r\n5\t1\r\n");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_NEAR(w->LAMNum->value(), -0.13456, 2e-3);
  EXPECT_NEAR(w->L1Num->value(), -1.50744, 5e-3);
  EXPECT_NEAR(w->L2Num->value(), 1.14204, 5e-3);
  // The same values shifted down by 1 with a constant of 1 added: the same estimate.
  paste(w->AdvStringGridFreq, 0, 1, "0\r\n1\r\n2\r\n4\r\n");
  // The paste replaced column 0 only, so the frequencies 3, 4, 2, 1 still stand beside the new
  // values. Adding 1 to 0, 1, 2, 4 gives back 1, 2, 3, 5.
  addConstant("1");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_NEAR(w->LAMNum->value(), -0.13456, 2e-3);
  EXPECT_EQ(w->AdvStringGridFreq->cells(0, 1), "0");  // the table keeps what was typed
}

TEST_F(BoxCoxWindow, AnEmptyFrequencyTableStopsOnItsFirstCell) {
  enter(w->NNum, "3");
  dialogs.asked.clear();
  run();
  // Must stop the test on failure, since the next line indexes the first message.
  ASSERT_EQ(texts().size(), 1);
  EXPECT_EQ(texts()[0], "Row 1, Observed Value is empty; it needs a number.");
  EXPECT_FALSE(reportExists());
}

// Individual values (`rows` pasted from column 1) or frequencies (from column 0), `n` of
// them, with the constant added (nullptr: none), the focus left in the title. A row check
// leaves the focus on the button.
Refusal refused(const char* name, bool individual, const char* n, const QString& rows, const char* constant,
                const QString& message, const char* focus) {
  // The edits are replayed in this order: the data form first, since it decides which table takes
  // the rows, then the size, the values and the constant. Focusing the title last means that a
  // focus found elsewhere afterwards was moved by the run.
  std::vector<Edit> edits;
  if (individual) edits.push_back(chosen("RadioGroup2", 0));
  edits.push_back(typed("NNum", n));
  edits.push_back(individual ? pasted("AdvStringGridObserved", 1, 1, rows) : pasted("AdvStringGridFreq", 0, 1, rows));
  // A null constant leaves the option at "do not add", whereas "0" chooses to add a constant of
  // zero. The two lead to different messages for a value of 0: kZero for the first, kConstant for
  // the second.
  if (constant) edits.insert(edits.end(), {chosen("RadioGroup1", 0), typed("XKONSTNum", constant)});
  edits.push_back(focused("FMTEdit"));
  // An empty message marks a run that must be accepted, and then no focus is expected unless one
  // is given. Otherwise a null focus stands for the run button.
  return Refusal{name, {}, nullptr, edits, message, focus ? focus : message.isEmpty() ? nullptr : "RunBitBtn1"}
      .showingWhileEditing(std::nullopt);
}

// Several cases break two rules to pin down which check comes first. In negative_then_zero the
// constant 5 would lift -1 to 4, yet the typed value is still refused. The negative constants sit
// on either side of the limit for the smallest value, 0.5: -0.75 leaves -0.25 and -0.5 leaves 0,
// both refused, while -0.25 leaves 0.25 and passes. Near 1E11 neighbouring 32-bit numbers lie 8192
// apart, near 1E6 only 0.0625.
const Refusal kRefused[] = {
    refused("size_too_small", true, "2", kValues, nullptr, kRange, "NNum"),
    refused("size_too_large", false, "9001", "1\t1\r\n", nullptr, kRange, "NNum"),
    refused("negative_value", true, "3", "1\r\n-2\r\n0\r\n", nullptr, kNegative, nullptr),
    refused("negative_class", false, "3", "1\t1\r\n-2\t1\r\n3\t1\r\n", nullptr, kNegative, nullptr),
    refused("negative_frequency", false, "3", "1\t1\r\n2\t-1\r\n3\t1\r\n", nullptr, kNegative, nullptr),
    refused("decimal_frequency", false, "3", "1\t1\r\n2\t1.5\r\n3\t1\r\n", nullptr,
            "Row 2, Frequency of Observed Value must be a whole number ('1.5' is not).", nullptr),
    refused("zero_without_constant", true, "3", "1\r\n0\r\n2\r\n", nullptr, kZero, nullptr),
    refused("zero_class_without_constant", false, "3", "0\t2\r\n1\t1\r\n3\t1\r\n", nullptr, kZero, nullptr),
    // A negative value comes first, whatever the constant.
    refused("negative_then_zero", true, "3", "0\r\n-1\r\n2\r\n", "5", kNegative, nullptr),
    refused("zero_with_a_zero_constant", true, "3", "1\r\n0\r\n2\r\n", "0", kConstant, nullptr),
    // A negative constant that leaves a value at or below 0 would send it to a logarithm.
    refused("constant_leaves_a_value_negative", true, "3", "1\r\n0.5\r\n2\r\n", "-0.75", kConstant, nullptr),
    refused("constant_leaves_a_zero", true, "3", "1\r\n0.5\r\n2\r\n", "-0.5", kConstant, nullptr),
    refused("zero_with_a_constant", true, "3", "1\r\n0\r\n2\r\n", "0.5", QString(), nullptr),
    refused("negative_constant_that_keeps_values_positive", true, "3", "1\r\n0.5\r\n2\r\n", "-0.25", QString(),
            nullptr),
    // The engine adds the constant in 32 bits (24 binary digits): 1E11 + 1, + 2 and + 3 are
    // one value there, 1E6 + 1, + 2 and + 3 still three.
    refused("constant_swallows_the_differences", true, "3", "1\r\n2\r\n3\r\n", "99999999999", kSwallowed,
            "XKONSTNum"),
    refused("large_constant_that_keeps_them_apart", true, "3", "1\r\n2\r\n3\r\n", "1e6", QString(), nullptr),
};

// Adds the parameter to the existing fixture, so each case starts from a newly opened window with
// no edits left over from the case before.
class BoxCoxRefused : public BoxCoxWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BoxCoxRefused, ChecksInOrder) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, BoxCoxRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(BoxCoxWindow, TypedValuesAndClicksBeforeTheSize) {
  clickCell(w->AdvStringGridFreq, 1, 1);
  EXPECT_EQ(texts(), QStringList{"You must enter the number of frequency classes (3-9000) before entering data."});
  individual();
  dialogs.asked.clear();
  clickCell(w->AdvStringGridObserved, 1, 1);
  EXPECT_EQ(texts(), QStringList{"You must enter the sample size (3-9000) before entering data."});
  dialogs.asked.clear();
  enter(w->NNum, "9001");
  EXPECT_EQ(texts(), QStringList{kRange});
  // This is the 9000 row limit plus the heading row, not the 9001 typed: a refused size leaves the
  // table at its largest.
  EXPECT_EQ(w->AdvStringGridObserved->rowCount(), 9001);
  dialogs.asked.clear();
  enter(w->NNum, "5");
  EXPECT_EQ(w->AdvStringGridObserved->rowCount(), 6);
  // The size reaches the hidden table too, so switching the data form later finds the right number
  // of rows.
  EXPECT_EQ(w->AdvStringGridFreq->rowCount(), 6);
  struct Case {
    bool frequencies;
    int col;
    const char* typed;
    QStringList messages;
  };
  // Signs and whole frequencies are checked as soon as a cell is left, and a decimal is fine for
  // an individual value but not for a frequency.
  const Case cases[] = {
      {false, 1, "2.75", {}},
      {false, 1, "-1", {"Values cannot be negative."}},
      {true, 1, "4", {}},
      {true, 1, "-4", {"Values cannot be negative."}},
      {true, 1, "2.5", {"Row 2, Frequency of Observed Value must be a whole number ('2.5' is not)."}},
      {true, 0, "-3.5", {}},  // a class value is checked by the run
      {true, 0, "x", {"Row 2, Observed Value: 'x' is not a number."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // IF8 equal to 2 means that frequencies are chosen; the option is clicked only when the case
    // needs the other form.
    if (c.frequencies != (w->IF8 == 2)) clickOption(w->RadioGroup2->button(c.frequencies ? 1 : 0));
    vw::DataTable* t = c.frequencies ? w->AdvStringGridFreq : w->AdvStringGridObserved;
    // Puts a known value in the cell before typing. A refused entry must bring this 7 back, while
    // an accepted one replaces it.
    t->setCells(c.col, 2, "7");
    dialogs.asked.clear();
    typeCell(t, c.col, 2, QString::fromLatin1(c.typed));
    EXPECT_EQ(texts(), c.messages);
    EXPECT_EQ(t->cells(c.col, 2), c.messages.isEmpty() ? QString::fromLatin1(c.typed) : "7");
  }
}

TEST_F(BoxCoxWindow, NoConstantSetsTheConstantToZero) {
  addConstant("2.5");
  EXPECT_EQ(w->XKONSTNum->value(), 2.5);
  clickOption(w->RadioGroup1->button(1));
  EXPECT_EQ(w->XKONSTNum->value(), 0.0);
}

TEST_F(BoxCoxWindow, BothDataFormsAreSavedAndReopened) {
  // Individual values, no constant.
  individual();
  enter(w->NNum, "8");
  paste(w->AdvStringGridObserved, 1, 1, kValues);
  w->FMTEdit->setText("Seeds");
  run();
  const QString lambda = w->LAMNum->text();
  // With no constant the file ends at the option line; the line holding the constant appears only
  // when the option is 1, as in the second half of this test.
  EXPECT_EQ(QString::fromLatin1(saveAndReopen("boxcox.in")),
            "Seeds\r\n1\t...Data Input: 1=individual data 2=grouped freq. data\r\n"
            "8\t...Number of Observations\r\n"
            "0.8\t...array of Observed Values.\r\n1.5\r\n2.1\r\n3.9\r\n5.2\r\n7.7\r\n12.0\r\n20.5\r\n"
            "2\t...1= add a constant  2= do not add a constant\r\n");
  EXPECT_EQ(w->RadioGroup2->code(), 1);
  EXPECT_EQ(w->NLabel->text(), "Sample Size");
  EXPECT_TRUE(w->AdvStringGridObserved->isVisible());
  EXPECT_EQ(w->AdvStringGridObserved->cells(1, 7), "12");
  EXPECT_EQ(w->AdvStringGridObserved->rowCount(), 9);
  EXPECT_EQ(w->AdvStringGridFreq->rowCount(), 9);
  run();
  EXPECT_EQ(w->LAMNum->text(), lambda);

  // Frequencies with a constant.
  open();
  enter(w->NNum, "4");
  paste(w->AdvStringGridFreq, 0, 1, "0\t3\r\n1\t4\r\n2\t2\r\n4\t1\r\n");
  addConstant("1.25");
  run();
  const QString lambda2 = w->LAMNum->text();
  // Switches the window to the other data form between saving and reopening. Without it, the
  // checks for the frequency form could pass even if loading never set the option.
  const auto individualFirst = [&] {
    individual();
    dialogs.asked.clear();
  };
  EXPECT_EQ(QString::fromLatin1(saveAndReopen("boxcox.in", individualFirst)),
            "Study Name\r\n2\t...Data Input: 1=individual data 2=grouped freq. data\r\n"
            "4\t...Number of Frequency Classes\r\n"
            "0\t3\t...array of Frequency of each Y Observed Value.\r\n1\t4\r\n2\t2\r\n4\t1\r\n"
            "1\t...1= add a constant  2= do not add a constant\r\n"
            "1.25\t...Constant to be added to each Y value\r\n");
  EXPECT_EQ(w->RadioGroup2->code(), 2);
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_TRUE(w->AdvStringGridFreq->isVisible());
  EXPECT_EQ(w->XKONSTNum->value(), 1.25);
  EXPECT_EQ(w->AdvStringGridFreq->cells(0, 4), "4");
  run();
  EXPECT_EQ(w->LAMNum->text(), lambda2);
}

TEST_F(BoxCoxWindow, TheSampleFileRunsAsItsHelpTopicTells) {
  load(sample("BoxCox.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "9");
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_NEAR(w->LAMNum->value(), -0.10677, 2e-3);
  EXPECT_NEAR(w->L1Num->value(), -0.60699, 5e-3);
  EXPECT_NEAR(w->L2Num->value(), 0.26539, 5e-3);
  EXPECT_NEAR(w->L0Num->value(), -26.93753, 1e-3);
  // At lambda 0 the Box-Cox power gives way to its limit, the logarithm, so this row also covers
  // the case where dividing by lambda is impossible.
  EXPECT_EQ(row(9), QStringList({"0.000", "-27.06"}));
  EXPECT_EQ(row(11), QStringList({"1.000", "-41.26"}));
}

// Each menu entry opens a window of its own: what was typed in the first is gone in the second.
TEST_F(BoxCoxWindow, EachMenuEntryOpensAFreshWindow) {
  const int opened = openFromMenus<TFormBoxCox>("TFormBoxCox", vs::registerSurvivalWindows, [](TFormBoxCox* f) {
    EXPECT_EQ(f->NNum->text(), "0");
    f->NNum->setText("12");  // typed in the first opening only
  });
  // The checks inside the callback run only if a window opens, so the count is what catches a menu
  // entry that opens nothing.
  EXPECT_EQ(opened, 2);
}

TEST_F(BoxCoxWindow, TheSampleReportIsSavedAndPrinted) {
  const QByteArray saved = expectSampleReportSavedAndPrinted(w, dialogs, sample("BoxCox.in"),
                                                             profile.folder(QStringLiteral("out")), reportPath());
  EXPECT_TRUE(saved.contains("(Program "));
}

}  // namespace
