// The means window, driven as a user drives it. Expected values from R (the definitions
// of the grouped mean, variance, interpolated median, CV, G1, G2 with their standard
// errors, limits with the table's t (t(11) 2.201 at 95 %, t(60) 1.671 at 90 %, t(300)
// 1.968 at 95 %) and the normal 1.645 / 1.960, the Kolmogorov-Smirnov DMAX against the
// fitted normal and the critical value 0.895 / (sqrt(n) - 0.01 + 0.85 / sqrt(n))), each
// value rounded to 32 bits and shown with 5 decimals. F1: twelve raw measurements; F2:
// classes 10, 12, ..., 24 with frequencies 2, 5, 11, 18, 14, 7, 3, 1; F4: classes 0..6,
// frequencies 12, 20, 15, 8, 4, 2, 1, square roots. The sample file: 214 shells in
// classes 14, 16, ..., 36 mm.
// The R script: tools/oracles/survival_utility_windows.R.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

#include "confidence_code.h"
#include "folders.h"
#include "form_means.h"
#include "saved_report.h"
#include "window_fixture.h"
#include "window_registry.h"

using namespace vw::testing;

namespace {

// The run's refusals and the range messages shown on leaving a size field share these texts, and
// the tests compare them in full, so a change of wording in the window has to be made here too.
const QString kObservations = QStringLiteral("Number of observations must be between 2 and 5000.");
const QString kClasses = QStringLiteral("Number of frequency classes must be between 3 and 60.");
// The two "before entering data" texts answer a click in a table whose size is still missing or
// out of range. They differ from the range messages above, which come from the size itself.
const QString kObservationsFirst = QStringLiteral("You must enter the Sample Size (2-5000) before entering data.");
const QString kClassesFirst =
    QStringLiteral("You must enter the Number of Frequency Classes (3-60) before entering data.");
const QString kNegative = QStringLiteral("The frequency cannot be a negative number.");

// Twelve values, one to a line, so a paste at column 1 fills one column downwards. They add up to
// 61.75, and 61.75 / 12 = 5.14583 is the first entry of kF1Stats.
const QString kF1 = QStringLiteral("4.25\r\n5.125\r\n3.75\r\n6.0\r\n5.5\r\n4.875\r\n5.25\r\n4.375\r\n7.125\r\n5.0\r\n"
                                   "4.75\r\n5.75\r\n");
// The tab splits a line into class value and frequency, so one paste at column 1 fills columns 1
// and 2. The frequencies add up to 61 and the products to 1004, giving the mean 1004 / 61 =
// 16.45902.
const QString kF2 = QStringLiteral("10\t2\r\n12\t5\r\n14\t11\r\n16\t18\r\n18\t14\r\n20\t7\r\n22\t3\r\n24\t1\r\n");

// mean, SE, limits; median, SE, limits; CV, SE, limits; G1, SE, limits; G2, SE, limits;
// DMAX, critical value; SD, variance.
const QStringList kF1Stats = {"5.14583",  "0.25739",  "4.57932",  "5.71234", "5.06250", "0.32259", "4.35248", "5.77252",
                              "17.32697", "3.64149",  "9.31205",  "25.34189", "0.71726", "0.63730", "-0.53186", "1.96637",
                              "1.16487",  "1.23225",  "-1.25033", "3.58007", "0.12016", "0.24193", "0.89162", "0.79498"};
// These are the 90 % limits, unlike the 95 % of kF1Stats. The median is interpolated: half of 61
// is 30.5, 18 observations lie below the class 15 to 17, which holds 18, so 15 + 2 x 12.5 / 18 =
// 16.38889.
const QStringList kF2Stats = {"16.45902", "0.37807", "15.82726", "17.09077", "16.38889", "0.47384",  "15.59710", "17.18068",
                              "17.94042", "1.67571", "15.14030", "20.74053", "0.10287",  "0.30627",  "-0.40091", "0.60665",
                              "0.01844",  "0.60384", "-0.97482", "1.01169",  "0.01748",  "0.11316",  "2.95282",  "8.71913"};

// Drives the window through either kind of input and reads the results back as the text on screen,
// so rounding, blanks and number of decimals are tested along with the values.
class MeansWindow : public WindowFixture<TFormMeans> {
 protected:
  // The option comes first because it decides which size field and table are shown, and the size
  // comes before the paste. Messages raised on the way are dropped at the end, so a test sees only
  // what its own run says. An empty block leaves the cells as they were.
  void raw(const QString& n, const QString& block) {
    clickOption(w->RadioGroup2->button(0));
    enter(w->NNum, n);
    if (!block.isEmpty()) paste(w->AdvStringGridRaw, 1, 1, block);
    dialogs.asked.clear();
  }
  // The counterpart of raw() for frequencies: same order, same clearing of messages, but the block
  // holds two columns, class value and frequency.
  void classes(const QString& k, const QString& block) {
    clickOption(w->RadioGroup2->button(1));
    enter(w->NCLASNum, k);
    if (!block.isEmpty()) paste(w->AdvStringGridFreq, 1, 1, block);
    dialogs.asked.clear();
  }
  // The order of the fields is the order of kF1Stats and kF2Stats, and the tests also pick entries
  // by index, so a field added or moved here shifts the expected lists and those indices.
  QStringList stats() const {
    QStringList out;
    for (vp::NumberField* f : {w->YBARNum, w->SYBARNum, w->YBARL1Num, w->YBARL2Num, w->FMEDNNum, w->SMEDNum,
                               w->YMEDL1Num, w->YMEDL2Num, w->CVNum, w->SCVNum, w->CVL1Num, w->CVL2Num, w->G1Num,
                               w->SG1Num, w->G1L1Num, w->G1L2Num, w->G2Num, w->SG2Num, w->G2L1Num, w->G2L2Num,
                               w->DMAXNum, w->XCRITNum, w->SNum, w->S2Num})
      out << f->text();
    return out;
  }
  // Columns 0 to 4 are the row number, the class value analysed, the upper limit of the class, the
  // observed frequency and the expected frequency.
  QStringList outRow(int row) const {
    QStringList out;
    for (int c = 0; c <= 4; ++c) out << w->AdvStringGridOut->cells(c, row);
    return out;
  }
  bool rawShown() const { return w->AdvStringGridRaw->isVisible() && w->NNum->isVisible() && w->LabelRaw1->isVisible(); }
  // Besides its input controls, a frequency distribution has a result page of its own, the tab at
  // index 4, which is hidden for raw data.
  bool freqShown() const {
    return w->AdvStringGridFreq->isVisible() && w->NCLASNum->isVisible() && w->LabelFreq1->isVisible() &&
           w->resultPages()->isTabVisible(4);
  }
};

// Checks the state a new window starts in, which the other tests build on: frequency input, no
// transformation and 95 % limits.
TEST_F(MeansWindow, OpensOnAFrequencyDistributionWithItsTables) {
  EXPECT_EQ(w->windowTitle(), "Mean for Raw Data or Frequency Distributions,  Version 7.4");
  EXPECT_EQ(w->RadioGroup2->title(), " Data Input ");
  EXPECT_EQ(w->RadioGroup3->title(), " Transformation for Measurements ");
  EXPECT_EQ(w->RadioGroup1->title(), " Confidence Limits ");
  // The codes are the numbers written to the input file, not button positions. Data input and
  // confidence limits count from 1, so code 2 is button 1, while the transformations count from 0,
  // so code and button agree.
  EXPECT_EQ(w->RadioGroup2->code(), 2);
  EXPECT_EQ(w->RadioGroup3->code(), 0);
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->RadioGroup3->button(9)->text(), "Reciprocal of X");
  EXPECT_TRUE(freqShown());
  EXPECT_FALSE(w->AdvStringGridRaw->isVisible());
  EXPECT_EQ(w->LabelRaw1->text(), "Sample size");
  EXPECT_EQ(w->LabelFreq1->text(), "Number of frequency classes");
  // Row 0 holds the headings, so a table has one row more than its largest size: 5000 + 1 here, 60
  // + 1 for the frequency tables.
  EXPECT_EQ(w->AdvStringGridRaw->rowCount(), 5001);
  EXPECT_EQ(w->AdvStringGridRaw->colCount(), 2);
  EXPECT_EQ(w->AdvStringGridFreq->rowCount(), 61);
  EXPECT_EQ(w->AdvStringGridFreq->colCount(), 3);
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 61);
  EXPECT_EQ(w->AdvStringGridOut->colCount(), 5);
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 0), "Measurements");
  EXPECT_EQ(w->AdvStringGridFreq->cells(2, 0), "Frequency of Observed Data");
  EXPECT_EQ(w->AdvStringGridOut->cells(4, 0), "Expected Frequency (based on normal distribution)");
  // The last row is looked at as well as the heading, to show that the numbering and the preset
  // zeros reach the end of the table.
  EXPECT_EQ(w->AdvStringGridOut->cells(0, 60), "60");
  EXPECT_EQ(w->AdvStringGridOut->cells(4, 60), "0");
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 5000), "0");
  EXPECT_EQ(w->CL1Label->text(), "95% Confidence Limits of the Mean");
  EXPECT_EQ(w->CLLabel->text(), "Standard Error of the Median");
  EXPECT_EQ(w->CL5Label->text(), "95% Confidence Limits of Fisher's G2 kurtosis");
  // The data-input option swaps the tables.
  clickOption(w->RadioGroup2->button(0));
  EXPECT_TRUE(rawShown());
  EXPECT_FALSE(w->AdvStringGridFreq->isVisible());
  EXPECT_FALSE(w->NCLASNum->isVisible());
  EXPECT_FALSE(w->AdvStringGridOut->isVisible());
  EXPECT_FALSE(w->resultPages()->isTabVisible(4));
  clickOption(w->RadioGroup2->button(1));
  EXPECT_TRUE(freqShown());
  EXPECT_FALSE(rawShown());
}

// No level is chosen, so the limits are those of the default 95 %: with t(11) = 2.201, 5.14583 -
// 2.201 x 0.25739 = 4.57932.
TEST_F(MeansWindow, RawDataAtNinetyFivePerCent) {
  raw("12", kF1);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(stats(), kF1Stats);
  // The verdict follows from two of the values above: DMAX 0.12016 is below the critical value
  // 0.24193, so normality is not rejected.
  EXPECT_TRUE(report().contains("ACCEPT the hypothesis of a normal distribution")) << report().toStdString();
}

TEST_F(MeansWindow, AFrequencyDistributionAtNinetyPerCentWithItsTable) {
  classes("8", kF2);
  // The level is chosen before the run, because changing it afterwards would clear the limits the
  // test compares.
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(w->CL2Label->text(), "90% Confidence Limits of the Median");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(stats(), kF2Stats);
  // Expected frequencies of the fitted normal, shown with one decimal.
  const char* expected[8] = {"2.0", "5.4", "11.6", "16.0", "14.2", "8.1", "3.0", "0.8"};
  for (int r = 1; r <= 8; ++r) {
    // Row r stands for class 8 + 2r, and its upper limit lies half a class width higher: row 1 is
    // class 10 with limit 11, row 8 is class 24 with limit 25.
    EXPECT_EQ(outRow(r), QStringList({QString::number(r), QString::number(8 + 2 * r) + ".00000",
                                      QString::number(9 + 2 * r) + ".00000",
                                      w->AdvStringGridFreq->cells(2, r), expected[r - 1]}))
        << r;
  }
  // The result table shrinks to the eight classes and the heading row.
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 9);
  // Another level clears only the ten limits.
  clickOption(w->RadioGroup1->button(2));
  EXPECT_EQ(w->CL4Label->text(), "99% Confidence Limits of Fisher's G1 skewness");
  QStringList cleared = kF2Stats;
  // Positions in stats() of the five pairs of limits: mean, median, CV, G1 and G2. The estimates,
  // their standard errors, DMAX, the critical value, SD and variance have to survive the change of
  // level.
  for (int i : {2, 3, 6, 7, 10, 11, 14, 15, 18, 19}) cleared[i] = "0.00000";
  EXPECT_EQ(stats(), cleared);
  // The transformation clears them all; the result table keeps its cells.
  clickOption(w->RadioGroup3->button(2));
  EXPECT_EQ(stats(), QStringList(24, "0.00000"));
  EXPECT_EQ(outRow(1)[4], "2.0");
}

// The transformation applies to the class values for the analysis only. The result table shows the
// transformed values, the input table keeps what was typed.
TEST_F(MeansWindow, TheTableShowsTheClassValuesAnalysedWhileTheInputsStayAsTyped) {
  classes("7", "0\t12\r\n1\t20\r\n2\t15\r\n3\t8\r\n4\t4\r\n5\t2\r\n6\t1\r\n");
  clickOption(w->RadioGroup3->button(2));  // square root
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The mean is on the square-root scale and is not squared back: the sum of frequency x root is
  // 69.991, and over 62 observations that is 1.12889.
  EXPECT_EQ(w->YBARNum->text(), "1.12889");
  const char* values[7] = {"0.00000", "1.00000", "1.41421", "1.73205", "2.00000", "2.23607", "2.44949"};
  // An upper limit is the midpoint between neighbouring transformed values, as (1 + 1.41421) / 2 =
  // 1.20711. The last class has no neighbour above, so half the step below it is added: 2.44949 +
  // 0.21342 / 2 = 2.55620.
  const char* uppers[7] = {"0.50000", "1.20711", "1.57313", "1.86603", "2.11803", "2.34278", "2.55620"};
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(w->AdvStringGridOut->cells(1, r), values[r - 1]) << r;
    EXPECT_EQ(w->AdvStringGridOut->cells(2, r), uppers[r - 1]) << r;
    EXPECT_EQ(w->AdvStringGridFreq->cells(1, r), QString::number(r - 1)) << r;
  }
}

// A raw run has no classes to list, so it must not write to the result table. The table is hidden
// meanwhile, and returning to frequency input shows the rows of the earlier run.
TEST_F(MeansWindow, RawDataLeaveTheResultTableAsItWas) {
  classes("8", kF2);
  run();
  raw("12", kF1);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The mean of kF1, not of kF2, proves that the second run did take the raw measurements.
  EXPECT_EQ(w->YBARNum->text(), "5.14583");
  EXPECT_FALSE(w->AdvStringGridOut->isVisible());
  clickOption(w->RadioGroup2->button(1));
  EXPECT_EQ(outRow(1)[1], "10.00000");
  EXPECT_EQ(outRow(8)[4], "0.8");
}

// A value the chosen transformation cannot take, raw or a class value, is refused with its
// row, before the engine runs.
TEST_F(MeansWindow, ValuesTheTransformationCannotTakeAreRefused) {
  // The code serves both as transformation and as button index, since the two agree in
  // RadioGroup3. The block is a single value pasted over column 1 of the given row.
  struct Case {
    int code;
    bool raw;
    const char* block;
    QString message;
    int row;
  };
  // The values sit on or just past the edge of what is allowed: 0 and -1 are refused by the two
  // logarithms because their limits are exclusive, -0.6 falls just below the inclusive -0.5, and
  // the percentages are tried on both sides of 0 to 100.
  const Case cases[] = {
      {5, false, "0", "The value of row 2 is 0: the transformation \"Log-10 X\" takes values greater than 0.", 2},
      {6, false, "-1", "The value of row 2 is -1: the transformation \"Log-10 (X+1)\" takes values greater than -1.", 2},
      {2, true, "-1", "The value of row 2 is -1: the transformation \"Square root\" takes values of 0 or more.", 2},
      {3, true, "-0.6", "The value of row 2 is -0.6: the transformation \"Square root (X+0.5)\" takes values of -0.5 or more.",
       2},
      {9, true, "0", "The value of row 2 is 0: the transformation \"Reciprocal of X\" takes values other than 0.", 2},
      {8, false, "-5", "The value of row 2 is -5: the transformation \"Arcsin (square root X) for %\" takes values from 0 to "
                       "100.", 2},
      {8, false, "101", "The value of row 2 is 101: the transformation \"Arcsin (square root X) for %\" takes values from 0 "
                        "to 100.", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    open();
    load(sample("Means.in"));
    // The rows around the bad value are valid for the transformations tried on raw data, so the
    // message can only be about row 2.
    if (c.raw) raw("3", "4\r\n1\r\n9\r\n");
    clickOption(w->RadioGroup3->button(c.code));
    // The value is pasted because the check under test is the one made at the run.
    paste(c.raw ? w->AdvStringGridRaw : w->AdvStringGridFreq, 1, c.row, QString::fromLatin1(c.block));
    dialogs.asked.clear();
    // A report left by an earlier run would make the reportExists() check below fail for the wrong
    // reason.
    QFile::remove(reportPath());
    run();
    EXPECT_EQ(messages(), errors({c.message}));
    EXPECT_EQ(focusName(), c.raw ? "AdvStringGridRaw" : "AdvStringGridFreq");
    // The point is (column, row), so the user lands on the very cell that has to be corrected.
    EXPECT_EQ((c.raw ? w->AdvStringGridRaw : w->AdvStringGridFreq)->currentCell(), QPoint(1, c.row));
    EXPECT_FALSE(reportExists());
    EXPECT_EQ(w->YBARNum->value(), 0.0);
  }
}

// Covers two different outcomes: a value refused before the run, and data that do run but leave
// some statistics undefined. Undefined ones appear as empty fields with a reason, never as 0, nan
// or inf.
TEST_F(MeansWindow, StatisticsTheDataCannotGiveAreShownBlankWithTheReason) {
  // The logarithm of 0 is refused before the run, naming the row.
  raw("3", "0\r\n10\r\n100\r\n");
  clickOption(w->RadioGroup3->button(5));
  run();
  EXPECT_EQ(messages(), errors({QStringLiteral(
                            "The value of row 1 is 0: the transformation \"Log-10 X\" takes values greater than 0.")}));
  EXPECT_FALSE(reportExists());
  // Two measurements, 3 and 5: a mean of 4 with a standard error of 1 (s = sqrt 2), but
  // no skewness or kurtosis: those show blank, with the reason.
  raw("2", "3\r\n5\r\n");
  // Back to no transformation, as the logarithm chosen above would otherwise still apply to 3 and
  // 5.
  clickOption(w->RadioGroup3->button(0));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->YBARNum->text(), "4.00000");
  EXPECT_EQ(w->SYBARNum->text(), "1.00000");
  EXPECT_EQ(w->SNum->text(), "1.41421");
  EXPECT_EQ(w->S2Num->text(), "2.00000");
  // Even the standard errors of G1 and G2 are blank, and the text is compared because a value of 0
  // would look like a result.
  for (vp::NumberField* f : {w->G1Num, w->SG1Num, w->G2Num, w->SG2Num}) EXPECT_EQ(f->text(), "") << f->objectName().toStdString();
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("With 2 observations some statistics cannot be estimated (the skewness needs 3, the kurtosis 4)."));
  EXPECT_TRUE(report().contains("G1 needs more than 2 observations")) << report().toStdString();
  EXPECT_FALSE(stats().join("|").contains("nan", Qt::CaseInsensitive));
  // Equal values: no spread and no shape.
  raw("3", "7\r\n7\r\n7\r\n");
  run();
  EXPECT_EQ(w->YBARNum->text(), "7.00000");
  // With a variance of 0 the shape statistics would divide by zero, which is where nan or inf
  // could reach the screen.
  EXPECT_FALSE(stats().join("|").contains("nan", Qt::CaseInsensitive));
  EXPECT_FALSE(stats().join("|").contains("inf", Qt::CaseInsensitive));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("All values are equal, so their spread and shape cannot be estimated."));
}

// Raw measurements (code 1: `size` of them) or frequencies (code 2: `size` classes), with
// `block` pasted.
Refusal refused(const char* name, int code, const char* size, const QString& block, const QString& message,
                const char* focus) {
  // One flag picks the option, the size field and the table together, so a case cannot mix the
  // controls of the two kinds of input.
  const bool raw = code == 1;
  // The steps are listed in the order raw() and classes() use: option, size, then data.
  return Refusal{name,
                 {},
                 nullptr,
                 {chosen("RadioGroup2", raw ? 0 : 1), typed(raw ? "NNum" : "NCLASNum", size),
                  pasted(raw ? "AdvStringGridRaw" : "AdvStringGridFreq", 1, 1, block)},
                 message,
                 focus}
      .showingWhileEditing(std::nullopt);
}

// The sizes lie one step outside their ranges, 2 and 61 for 3 to 60, 1 and 5001 for 2 to 5000, and
// an empty size gets the range message too. Text that is no number is found while reading the
// table, and there the focus is expected on the run button, not on a field.
const Refusal kRefused[] = {
    refused("two_classes", 2, "2", kF2, kClasses, "NCLASNum"),
    refused("too_many_classes", 2, "61", kF2, kClasses, "NCLASNum"),
    refused("one_measurement", 1, "1", kF1, kObservations, "NNum"),
    refused("too_many_measurements", 1, "5001", kF1, kObservations, "NNum"),
    refused("no_measurements", 1, "", kF1, kObservations, "NNum"),
    refused("not_a_number", 1, "12", "4.25\r\nabc\r\n", "Sample No. 2, Measurements: 'abc' is not a number.",
            "RunBitBtn1"),
};

// Joins the window fixture with a Refusal as parameter, so an entry of kRefused becomes a test of
// its own with a new fixture.
class MeansRefused : public MeansWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MeansRefused, ChecksInOrderTheFirstFailureStopsTheRun) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, MeansRefused, ::testing::ValuesIn(kRefused), refusalName);

// The frequency check belongs to the window, not to the chosen input: a negative value in the
// hidden frequency table stops a run of raw data as well.
TEST_F(MeansWindow, NegativeFrequenciesAreRefusedWhenTypedAndStopARunEvenOfRawData) {
  classes("8", kF2);
  typeCell(w->AdvStringGridFreq, 2, 3, "-1");
  EXPECT_EQ(messages(), errors({kNegative}));
  // The refused entry is not stored: the cell goes back to 11, the third frequency of kF2.
  EXPECT_EQ(w->AdvStringGridFreq->cells(2, 3), "11");
  dialogs.asked.clear();
  // A negative frequency pasted (pastes are not checked) and left in the table.
  paste(w->AdvStringGridFreq, 2, 3, "-1");
  raw("12", kF1);
  run();
  EXPECT_EQ(messages(), errors({kNegative}));
  EXPECT_FALSE(reportExists());
  // The size comes first.
  dialogs.asked.clear();
  // Only the size changes here. The negative frequency is still in its table, so two checks would
  // fail, and the single message shows which is made first.
  raw("1", QString());
  run();
  EXPECT_EQ(messages(), errors({kObservations}));
}

// A valid size resizes its tables, a refused one leaves them at full length, and until a valid
// size is entered a click in the table asks for it.
TEST_F(MeansWindow, TheSizesSetTheTablesAndTheClicksAskForThem) {
  enter(w->NCLASNum, "61");
  EXPECT_EQ(texts(), QStringList{kClasses});
  // These 61 rows are the full table, 60 classes and the heading, not the 61 just typed.
  EXPECT_EQ(w->AdvStringGridFreq->rowCount(), 61);
  // The focus leaves the size field before the messages are cleared, so that only the message of
  // the click is counted next.
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGridFreq, 1, 2);
  EXPECT_EQ(texts(), QStringList{kClassesFirst});
  dialogs.asked.clear();
  enter(w->NCLASNum, "5");
  EXPECT_EQ(w->AdvStringGridFreq->rowCount(), 6);
  // The number of classes sets the input and the result table alike, to 5 + 1 rows.
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 6);
  clickOption(w->RadioGroup2->button(0));
  enter(w->NNum, "5001");
  EXPECT_EQ(texts(), QStringList{kObservations});
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGridRaw, 1, 2);
  EXPECT_EQ(texts(), QStringList{kObservationsFirst});
  dialogs.asked.clear();
  enter(w->NNum, "40");
  EXPECT_EQ(w->AdvStringGridRaw->rowCount(), 41);
  EXPECT_TRUE(messages().empty());
}

// Checks the layout of the file for both kinds of input, then that reading it back restores
// options, labels, tables and results.
TEST_F(MeansWindow, SavedFilesReopenToTheSameInputsAndResults) {
  type(w->FMTEdit, "Wing length, chiffchaffs");
  classes("8", kF2);
  clickOption(w->RadioGroup1->button(0));
  // The order of the lines is the file format: title, data input, transformation, level, size,
  // then the rows, which start with their number. Files already saved depend on this order.
  EXPECT_EQ(saved("wings.in"),
            QByteArray("Wing length, chiffchaffs\r\n2\t...data input 1=raw data, 2=frequency distribution\r\n"
                       "0\t...Transformation Code (0=no transformation)\r\n1\t...% Confidence Limits 1=90, 2=95, 3=99\r\n"
                       "8\t...Number of frequency classes\r\n"
                       "1\t10\t2\t...Array of Frequency class, Observed data value, \r\n"
                       "2\t12\t5\t...and Frequency of observed value\r\n"
                       "3\t14\t11\r\n4\t16\t18\r\n5\t18\t14\r\n6\t20\t7\r\n7\t22\t3\r\n8\t24\t1\r\n"));
  open();
  type(w->FMTEdit, "Limpets");
  raw("12", kF1);
  clickOption(w->RadioGroup3->button(5));
  EXPECT_TRUE(saved("limpets.in")
                  .startsWith("Limpets\r\n1\t...data input 1=raw data, 2=frequency distribution\r\n"
                              "5\t...Transformation Code (0=no transformation)\r\n2\t...% Confidence Limits 1=90, 2=95, 3=99\r\n"
                              "12\t...Sample size\r\n1\t4.25\t...Array of Sample number, Measurements\r\n2\t5.125\r\n"));

  // Both opened, one after the other, in one fresh window.
  open();
  // The second file is loaded over the first without a new window, so anything the load failed to
  // set would show as a leftover from wings.in.
  load(kept("wings.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_TRUE(freqShown());
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->CL3Label->text(), "90% Confidence Limits of the CV");
  // Class values and measurements come back from a file with four decimals, frequencies as whole
  // numbers.
  EXPECT_EQ(w->AdvStringGridFreq->cells(1, 1), "10.0000");
  EXPECT_EQ(w->AdvStringGridFreq->cells(2, 1), "2");
  run();
  EXPECT_EQ(stats(), kF2Stats);

  load(kept("limpets.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_TRUE(rawShown());
  // Code 5 replaces the 0 of the file before, and 13 rows, 12 measurements and the heading,
  // replace the earlier size.
  EXPECT_EQ(w->RadioGroup3->code(), 5);
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 2), "5.1250");
  EXPECT_EQ(w->AdvStringGridRaw->rowCount(), 13);
  run();
  // log10 of F1: mean of the logarithms.
  EXPECT_EQ(w->YBARNum->text(), "0.70565");
}

TEST_F(MeansWindow, AFrequencyReadWithDecimalsIsRefusedAndNothingLoads) {
  // A frequency is a count: a fraction read from a file ends the load naming its row, and
  // the window stays as it was (no class of the file is half loaded).
  const QString classes = w->NCLASNum->text();
  // Title, size and row count are noted before the load. They would be the first things to change
  // if the file were applied while it was still being read.
  const QString title = w->FMTEdit->text();
  const int rows = w->AdvStringGridFreq->rowCount();
  // The text stops just before the frequency of row 7, so that the two files built from it differ
  // in that one number. Completed with 3 it holds the data of kF2 at 90 %.
  const QByteArray head = "Rounded\r\n2\t...\r\n0\t...\r\n1\t...\r\n8\t...\r\n1\t10\t2\r\n2\t12\t5\r\n3\t14\t11\r\n"
                          "4\t16\t18\r\n5\t18\t14\r\n6\t20\t7\r\n7\t22\t";
  load(file("round.in", head + "2.6\r\n8\t24\t1\r\n"));
  EXPECT_EQ(messages(), errors({QStringLiteral("Row 7 holds 2.6, which is not a whole number.")}));
  EXPECT_EQ(w->NCLASNum->text(), classes);
  EXPECT_EQ(w->AdvStringGridFreq->rowCount(), rows);
  EXPECT_EQ(w->FMTEdit->text(), title);
  // The same file with the whole count loads and runs.
  dialogs.asked.clear();
  load(file("whole.in", head + "3\r\n8\t24\t1\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGridFreq->cells(2, 7), "3");
  run();
  EXPECT_EQ(stats(), kF2Stats);
  // Codes outside their lists make the file one of another layout; a size out of range
  // says so.
  load(file("code.in", "Bad\r\n3\t...\r\n"));
  // The next line indexes the list, so the test must end here if there is not exactly one message.
  ASSERT_EQ(texts().size(), 1);
  EXPECT_TRUE(texts()[0].startsWith("Incorrect data input format!"));
  dialogs.asked.clear();
  // 75 exceeds the 60 classes allowed, and the size's own message appears although the file has no
  // rows after it.
  load(file("classes.in", "Bad\r\n2\t...\r\n0\t...\r\n1\t...\r\n75\t...\r\n"));
  EXPECT_EQ(texts(), QStringList{kClasses});
}

// Ties the sample file, the window and the help text together: a change in the sample or in the
// calculation also means new numbers in the help topic.
TEST_F(MeansWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Means.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The first six entries are the mean, its standard error and limits, the median and its standard
  // error. With t = 1.968, 23.69159 - 1.968 x 0.28872 = 23.12339.
  EXPECT_EQ(stats().mid(0, 6), QStringList({"23.69159", "0.28872", "23.12339", "24.25979", "23.58537", "0.36186"}));
  EXPECT_EQ(w->CVNum->text(), "17.82738");
  EXPECT_EQ(w->G1Num->text(), "0.18077");
  EXPECT_EQ(w->G2Num->text(), "-0.12113");
  EXPECT_EQ(w->DMAXNum->text(), "0.01388");
  // From 214 shells: the root is 14.62874, so 0.895 / (14.62874 - 0.01 + 0.05810) = 0.06098.
  EXPECT_EQ(w->XCRITNum->text(), "0.06098");
  EXPECT_EQ(w->SNum->text(), "4.22359");
  // Classes start at 14 and step by 2, so row 6 is 14 + 5 x 2 = 24 with its upper limit at 25.
  EXPECT_EQ(outRow(6), QStringList({"6", "24.00000", "25.00000", "41", "39.9"}));
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Estimating_Means_and_Confidence_Limits.rtf");
  for (const char* quoted : {"Means.in", "23.69159", "23.12339 to 24.25979", "23.58537", "17.82738", "0.18077",
                             "-0.12113", "0.01388", "0.06098", "4.22359", "39.9"})
    EXPECT_TRUE(help.contains(quoted)) << quoted;

  const QByteArray out = expectReportSavedAndPrinted(w, dialogs, profile.folder("out"), reportPath());
  EXPECT_TRUE(out.contains("MEANS FOR RAW DATA OR FREQUENCY DISTRIBUTIONS"));
}

// The help sends the reader to the result pages by the titles of their tabs, and to no
// page the window does not have.
TEST_F(MeansWindow, TheHelpNamesTheResultPagesTheWindowHas) {
  const QString help = helpTopicText(QStringLiteral("Estimating_Means_and_Confidence_Limits"));
  QStringList titles;
  for (int page = 0; page < w->resultPages()->count(); ++page) titles << w->resultPages()->tabText(page);
  // The fifth title is the page shown only for frequency distributions. It counts here because the
  // window opens on that input.
  ASSERT_EQ(titles.size(), 5);
  // First direction: a tab that is renamed or added without a mention in the help fails here.
  for (const QString& title : titles) EXPECT_TRUE(help.contains(title + QStringLiteral(" page"))) << title.toStdString();
  // Second direction: finds phrases of the form "the Xyz page", where the name starts with a
  // capital, so that ordinary uses such as "the next page" are not taken for a tab title.
  static const QRegularExpression pageNamed(QStringLiteral("[Tt]he ([A-Z][A-Za-z ]*) page"));
  for (auto m = pageNamed.globalMatch(help); m.hasNext();) {
    const QString named = m.next().captured(1);
    EXPECT_TRUE(titles.contains(named)) << named.toStdString();
  }
}

}  // namespace
