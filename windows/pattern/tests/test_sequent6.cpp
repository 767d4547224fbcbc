// The Iwao window, driven as a user drives it.
// Expected values: by hand, in the comments of this file.
//
// Expected values by hand: the variance at the critical density m is v = a m^b (Taylor's
// power law); the lines are n m -+ z sqrt(n v) at n = 1, 1 + s, ..., 1 + 24 s with the
// step s = 3, 5, 10 or 20 as v is at most 100, 200, 300 or above; the maximum sample size
// is z'^2 v / d^2 with z'^2 = 2.71, 4.0 or 6.64.
//   b 1.5, a 2, m 5, d 2 at 95 %: v = 2 * 5^1.5 = 22.36068, s = 3; n = 1: 5 -+ 1.96 *
//   4.728708 = -4.268268 and 14.26827; n = 4: 1.463464, 38.53654; n = 7: 10.47847,
//   59.52153; n = 73: 285.8119, 444.1881; maximum 4 * 22.36068 / 4 = 22.36068.
//   b 1.2, a 3, m 60, d 10 at 90 %: v = 3 * 60^1.2 = 408.2283, s = 20; n = 1: 60 -+
//   1.645 * 20.20466 = 26.76333 and 93.23667; n = 481 last; maximum 2.71 v / 100 =
//   11.06299.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include "form_sequent6.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// The messages are written out in full here, not read from the window, so a change of wording
// there fails the tests that compare them.
const QString kAlpha = QStringLiteral("Alpha must be between 0 and 1.");
const QString kBeta = QStringLiteral("Beta must be between 0 and 1.");
const QString kSlope = QStringLiteral("Slope must be a positive number.");
const QString kDensity = QStringLiteral("Critical density must be a positive number.");
const QString kWidth = QStringLiteral("Width must be a positive number.");
const QString kIntercept =
    QStringLiteral("Y-intercept of Taylor's Power Law (a in variance = a m^b) must be greater than 0.");
// Example from ChecksInOrder: a 2, m 100000000 and b 10 give v = 2 * (10^8)^10 = 2E80. That is far
// above 3.4E38, the top of a 32-bit float.
const QString kVarianceTooLarge = QStringLiteral(
    "Taylor's Power Law gives a variance at the critical density too large for the program (results beyond 3.4E38).");
// Here the variance itself fits and the division by d^2 overflows: a 1, m 1000 and b 10 give v =
// 1E30, and with d 0.00001 at 95 % the maximum is 4 * 1E30 / 1E-10 = 4E40.
const QString kWidthTooSmall = QStringLiteral("Width is too small: the maximum sample size would be beyond 3.4E38.");

QString levelLabel(const char* level) {
  return QStringLiteral("Maximum sample size required to achieve ") + QString::fromLatin1(level) +
         QStringLiteral(" % confidence limits is");
}

// The steps the tests share: enterAll and choose act on the window through its controls, a run
// fills the results, and row and resultsAreZero read them back as displayed text. Comparisons are
// therefore of rounded strings. An edit or a change of level after a run clears the results, so
// the inputs must be complete before run() and the results read before the next edit.
class Sequent6Window : public WindowFixture<TFormSequent6> {
 protected:
  // The values go in as text, so a case can hold zero, a negative or a number out of range. The
  // order is alpha, beta, slope b, intercept a, critical density m, width d, the same as in the
  // saved file. All six are QString, so two swapped arguments would still compile.
  void enterAll(const QString& alpha, const QString& beta, const QString& b, const QString& a, const QString& m,
                const QString& d) {
    type(w->ALNum, alpha);
    type(w->BENum, beta);
    type(w->B8Num, b);
    type(w->A8Num, a);
    type(w->X8Num, m);
    type(w->ZNum, d);
  }
  // The item counts from 0 while LCL counts from 1: item 0 is 90 % (LCL 1), item 1 is 95 % (LCL 2)
  // and item 2 is 99 % (LCL 3).
  void choose(int item) { clickOption(w->RadioGroupLCL->button(item)); }
  // One grid row as displayed: the point n, then the lower and the upper line at n. Row 0 holds
  // the headers, so the point 1 + k s stands in row k + 1.
  QStringList row(int r) const {
    return {w->AdvStringGrid1->cells(0, r), w->AdvStringGrid1->cells(1, r), w->AdvStringGrid1->cells(2, r)};
  }
  // True when the whole result area is cleared. The texts differ because the maximum sample size
  // shows one decimal and Z1Num none in these cases.
  bool resultsAreZero() const {
    if (w->XN5Num->text() != QStringLiteral("0.0") || w->Z1Num->text() != QStringLiteral("0")) return false;
    // Goes through all 50 data rows, although a run fills 25, so that a leftover anywhere in the
    // grid counts as not cleared.
    for (int r = 1; r <= 50; ++r)
      if (row(r) != QStringList(3, "0")) return false;
    return true;
  }
};

TEST_F(Sequent6Window, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Sequential Sampling:  Iwao's Method for Quadrat Counts,  Version 7.4"));
  EXPECT_EQ(w->libraryFile(), QStringLiteral("STEPSAMP.DLL"));
  EXPECT_EQ(w->RadioGroupLCL->title(), QStringLiteral(" Confidence Limits "));
  EXPECT_EQ(w->RadioGroupLCL->itemText(0), QStringLiteral("90 %"));
  EXPECT_TRUE(w->RadioGroupLCL->button(1)->isChecked());
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->LCLLabel->text(), levelLabel("95"));
  for (auto* f : {w->ALNum, w->BENum}) EXPECT_EQ(f->decimals(), 3);
  // Five decimals let a slope such as 1.23456 come back whole from a saved file; the save test
  // relies on this.
  for (auto* f : {w->B8Num, w->A8Num, w->X8Num, w->ZNum}) EXPECT_EQ(f->decimals(), 5);
  EXPECT_EQ(row(0), (QStringList{"Points on X Axis", "Lower Line Y", "Upper Line Y"}));
  EXPECT_EQ(w->AdvStringGrid1->fixedCols(), 0);
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 50);
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->findChild<QLabel*>("LabelWidth")->text(),
            QStringLiteral("(for width of confidence interval for H(0) of"));
}

TEST_F(Sequent6Window, WorkedCaseAt95PerCent) {
  type(w->FMTEdit, QStringLiteral("Thrips on onion plants"));
  enterAll("0.05", "0.05", "1.5", "2", "5", "2");
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // 22.36068 shown to one decimal. Z1Num below shows the width that was entered, 2 here.
  EXPECT_EQ(w->XN5Num->text(), QStringLiteral("22.4"));
  EXPECT_EQ(w->Z1Num->text(), QStringLiteral("2"));
  // The lines are shown as whole numbers: -4.268268 becomes -4 and 14.26827 becomes 14. The
  // negative lower line is kept, not raised to 0.
  EXPECT_EQ(row(1), (QStringList{"1", "-4", "14"}));
  EXPECT_EQ(row(2), (QStringList{"4", "1", "39"}));
  EXPECT_EQ(row(3), (QStringList{"7", "10", "60"}));
  // The 25th and last point: 1 + 24 * 3 = 73. The rows after it stay at 0.
  EXPECT_EQ(row(25), (QStringList{"73", "286", "444"}));
  for (int r = 26; r <= 50; ++r) EXPECT_EQ(row(r), QStringList(3, "0")) << r;
  const QString report = this->report();
  EXPECT_TRUE(report.contains(QStringLiteral("   ** Thrips on onion plants")));
  EXPECT_TRUE(report.contains(QStringLiteral("      at 95 % confidence level.\r\n")));
}

TEST_F(Sequent6Window, WorkedCaseAt90PerCentWithTheWidestStep) {
  // The variance of 408.2283 is above 300, which selects the step of 20: the points run 1, 21, ...
  // up to 1 + 24 * 20 = 481.
  enterAll("0.1", "0.1", "1.2", "3", "60", "10");
  choose(0);
  EXPECT_EQ(w->LCL, 1);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XN5Num->text(), QStringLiteral("11.1"));
  EXPECT_EQ(w->Z1Num->text(), QStringLiteral("10"));
  EXPECT_EQ(row(1), (QStringList{"1", "27", "93"}));
  EXPECT_EQ(row(2).first(), QStringLiteral("21"));
  EXPECT_EQ(row(25).first(), QStringLiteral("481"));
  EXPECT_EQ(row(26), QStringList(3, "0"));
  EXPECT_TRUE(report().contains(QStringLiteral("      at 90 % confidence level.\r\n")));
}

TEST_F(Sequent6Window, ConfidenceLevelRetitlesAndClearsAtOnce) {
  enterAll("0.05", "0.05", "1.5", "2", "5", "2");
  run();
  // An assertion that stops the test, because the check for zeros below proves nothing unless a
  // run has filled the results first.
  ASSERT_EQ(w->XN5Num->text(), QStringLiteral("22.4"));
  choose(2);
  EXPECT_EQ(w->LCL, 3);
  EXPECT_EQ(w->LCLLabel->text(), levelLabel("99"));
  EXPECT_TRUE(resultsAreZero());
  choose(0);
  EXPECT_EQ(w->LCLLabel->text(), levelLabel("90"));
  // At 99 %: 6.64 * 22.36068 / 4 = 37.1187.
  choose(2);
  // The six values are not typed again: the run has to work from the inputs that were there before
  // the level changed, which shows that a new level clears results and not inputs.
  run();
  EXPECT_EQ(w->XN5Num->text(), QStringLiteral("37.1"));
}

TEST_F(Sequent6Window, AnyFieldChangeClearsTheResults) {
  for (vp::NumberField* f : {w->ALNum, w->BENum, w->B8Num, w->A8Num, w->X8Num, w->ZNum}) {
    SCOPED_TRACE(f->objectName().toStdString());
    // Each round has to fill in and run afresh, since the round before it altered a field and
    // cleared the results.
    enterAll("0.05", "0.05", "1.5", "2", "5", "2");
    run();
    ASSERT_FALSE(resultsAreZero());
    // End moves the cursor behind the text and drops any selection, so the 1 is added to the value
    // instead of replacing it. The check follows the keystroke directly, with the field not yet
    // left.
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_1);
    EXPECT_TRUE(resultsAreZero());
  }
}

TEST_F(Sequent6Window, ChecksInOrder) {
  // One run: the six texts in the order enterAll takes them, the message expected and the field
  // that must hold the focus afterwards. The focus is not looked at when the message is empty.
  struct Case {
    const char* name;
    const char *alpha, *beta, *b, *a, *m, *d;
    QString message;  // empty: the run goes on
    const char* focus;
  };
  // Rows with several bad values fix the order of the checks: beta, slope, intercept, density,
  // width. For example, intercept_then_density has a -2 and m 0 and must name the intercept alone.
  // A new check needs a row of this kind against its neighbours.
  const Case cases[] = {
      {"alpha_zero", "0", "0.05", "1.5", "2", "5", "2", kAlpha, "ALNum"},
      {"alpha_one", "1", "0.05", "1.5", "2", "5", "2", kAlpha, "ALNum"},
      {"beta_zero", "0.05", "0", "1.5", "2", "5", "2", kBeta, "BENum"},
      {"beta_one", "0.05", "1", "1.5", "2", "5", "2", kBeta, "BENum"},
      {"slope_negative", "0.05", "0.05", "-0.1", "2", "5", "2", kSlope, "B8Num"},
      {"density_negative", "0.05", "0.05", "1.5", "2", "-5", "2", kDensity, "X8Num"},
      {"width_negative", "0.05", "0.05", "1.5", "2", "5", "-2", kWidth, "ZNum"},
      {"first_fault_only", "0.05", "1", "-1", "2", "-5", "-2", kBeta, "BENum"},
      {"slope_then_the_rest", "0.05", "0.05", "-1", "2", "-5", "-2", kSlope, "B8Num"},
      {"density_then_width", "0.05", "0.05", "1", "2", "-5", "-2", kDensity, "X8Num"},
      // The variance a m^b must be above 0 (a negative a gave a maximum sample size of
      // -38.8), and the stopping rule divides by the width.
      {"intercept_negative", "0.05", "0.05", "1.5", "-2", "5", "2", kIntercept, "A8Num"},
      {"intercept_zero", "0.05", "0.05", "1.5", "0", "5", "2", kIntercept, "A8Num"},
      {"density_zero", "0.05", "0.05", "1.5", "2", "0", "2", kDensity, "X8Num"},
      {"width_zero", "0.05", "0.05", "1.5", "2", "5", "0", kWidth, "ZNum"},
      {"slope_then_intercept", "0.05", "0.05", "-1", "-2", "5", "2", kSlope, "B8Num"},
      {"intercept_then_density", "0.05", "0.05", "1", "-2", "0", "2", kIntercept, "A8Num"},
      // Results beyond 32 bits would show as infinite.
      {"variance_beyond_range", "0.05", "0.05", "10", "2", "100000000", "2", kVarianceTooLarge, "A8Num"},
      {"width_too_small", "0.05", "0.05", "10", "1", "1000", "0.00001", kWidthTooSmall, "ZNum"},
      // A slope of 0 is a constant variance, a.
      {"slope_zero_passes", "0.05", "0.05", "0", "2", "5", "2", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    // Dialogs and the report file outlive a row, so both are cleared; a message or report from an
    // earlier row would otherwise be taken for this one's.
    dialogs.asked.clear();
    QFile::remove(reportPath());
    enterAll(c.alpha, c.beta, c.b, c.a, c.m, c.d);
    // The title is typed last to take the focus away from the six fields. Without it a width case
    // would end typing in ZNum, and the focus check would pass even if the run never moved the
    // focus.
    type(w->FMTEdit, QStringLiteral("title"));
    run();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
      EXPECT_TRUE(reportExists());
      continue;
    }
    EXPECT_EQ(messages(), errors({c.message}));
    EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
    EXPECT_FALSE(reportExists());
    EXPECT_TRUE(resultsAreZero());
  }
}

// A slope of 0: the variance is a at every density, 3 here; at 95 % the maximum is
// 4 * 3 / 1 = 12 and the first point 2 -+ 1.96 sqrt(3) = -1.394823, 5.394823.
TEST_F(Sequent6Window, SlopeZeroIsAConstantVariance) {
  enterAll("0.05", "0.05", "0", "3", "2", "1");
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XN5Num->text(), QStringLiteral("12.0"));
  EXPECT_EQ(row(1), (QStringList{"1", "-1", "5"}));
}

TEST_F(Sequent6Window, SavedFileIsTheLayoutAndReopensWithItsLevel) {
  type(w->FMTEdit, QStringLiteral("Leafhoppers, vineyard rows 1-12"));
  enterAll("0.05", "0.1", "1.23456", "2.5", "3.75", "0.5");
  choose(2);
  run();
  // Kept before the file is reopened, because loading sets the results back to zero.
  const QString shown = w->XN5Num->text();
  // The bytes are compared exactly, tabs and line ends included. The slope keeps its five decimals
  // while the other values are written with three.
  EXPECT_EQ(saveAndReopen("iwao.in"),
            QByteArray("Leafhoppers, vineyard rows 1-12\r\n"
                       "6\t... Type of data 6=Iwao method\r\n"
                       "3\t...% Confidence Limits 1=90, 2=95, 3=99\r\n"
                       "0.050\t...Alpha\r\n"
                       "0.100\t...Beta\r\n"
                       "1.23456\t...Slope of Taylor's Power Law\r\n"
                       "2.500\t...Y-intercept of Taylor's Power Law\r\n"
                       "3.750\t...Critical mean density for H(0)\r\n"
                       "0.500\t...stopping rule for absolute size of confidence interval\r\n"));
  EXPECT_EQ(w->LCL, 3);
  EXPECT_TRUE(w->RadioGroupLCL->button(2)->isChecked());
  EXPECT_EQ(w->LCLLabel->text(), levelLabel("99"));
  EXPECT_EQ(w->B8Num->text(), QStringLiteral("1.23456"));
  EXPECT_EQ(w->ZNum->text(), QStringLiteral("0.50000"));
  EXPECT_TRUE(resultsAreZero());
  run();
  // The slope was saved as typed, not at the file's 3 decimals (1.235 would give
  // 6.64 * 2.5 * 3.75^1.235 / 0.25 = 339.7009): 6.64 * 2.5 * 3.75^1.23456 / 0.25 = 339.5034.
  EXPECT_EQ(w->XN5Num->text(), QStringLiteral("339.5"));
  EXPECT_EQ(shown, QStringLiteral("339.5"));
}

// A confidence code that names no level ends the load as a bad file; nothing of it stays.
TEST_F(Sequent6Window, UnknownConfidenceCodeEndsTheLoad) {
  const QString title = w->FMTEdit->text();
  // The third line is the confidence code, and 4 is outside 1 to 3. The lines around it hold
  // usable values, so the code alone must stop the load.
  load(dataFile("code.in", "Code 4\r\n6\r\n4\r\n0.05\r\n0.05\r\n1.5\r\n2\r\n5\r\n2\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))});
  // The title stands before the bad code in the file and alpha after it. Checking both shows that
  // values already read are not put into the window when a later line fails.
  EXPECT_EQ(w->FMTEdit->text(), title);
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->ALNum->text(), QStringLiteral("0"));
}

TEST_F(Sequent6Window, SampleFileLoadsAndRuns) {
  // Sequent6.in: b 1.42, a 2.1, m 4, d 1 at 90 %: v = 2.1 * 4^1.42 = 15.03642, s = 3;
  // maximum 2.71 v = 40.74870; n = 1: 4 -+ 1.645 * 3.877682 = -2.378788, 10.37879;
  // n = 4: 3.242425, 28.75758; n = 73: 237.4996, 346.5004.
  load(sample("Sequent6.in"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->LCL, 1);
  EXPECT_EQ(w->LCLLabel->text(), levelLabel("90"));
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XN5Num->text(), QStringLiteral("40.7"));
  EXPECT_EQ(w->Z1Num->text(), QStringLiteral("1"));
  EXPECT_EQ(row(1), (QStringList{"1", "-2", "10"}));
  EXPECT_EQ(row(2), (QStringList{"4", "3", "29"}));
  // By hand for n = 7: 28 -+ 1.645 * sqrt(7 * 15.03642) = 28 -+ 16.8767, which is 11.1233 and
  // 44.8767.
  EXPECT_EQ(row(3), (QStringList{"7", "11", "45"}));
  // Both values lie 0.0004 from a half, so this row is sensitive to z: with 1.6449 in place of
  // 1.645 the lines would be 237.503 and 346.497, shown as 238 and 346.
  EXPECT_EQ(row(25), (QStringList{"73", "237", "347"}));
  // The help topic's worked example shows these numbers and says what to type as a.
  const QString help = helpTopicText(QStringLiteral("Sequential_Sampling_Iwao_Method"));
  EXPECT_TRUE(help.contains(QStringLiteral("maximum sample size of ") + w->XN5Num->text() + QStringLiteral(" leaves")));
  // Joining with " +" makes a pattern of the three numbers with one or more spaces between them,
  // such as 4, 3, 29, so the column widths in the help text do not matter.
  for (int r : {1, 2, 3, 25})
    EXPECT_TRUE(help.contains(QRegularExpression(row(r).join(QStringLiteral(" +"))))) << r;
  EXPECT_TRUE(help.contains(QStringLiteral("type a, the multiplier in variance = a \u00d7 mean^b")));
}

}  // namespace
