// The significant digits window, driven as a user drives it. Values by hand:
// (10.1, 10.4, 10.2, 10.5, 10.3): mean 10.3, s = 0.158114, SE 0.0707107; range 0.4,
// steps 0.4/30 = 0.01333 and 0.4/300 = 0.001333; relative accuracy 1/sqrt(3) = 0.57735,
// probable error 0.0707107 x 0.57735 = 0.0408248, range 0.0298859 to 0.1115355, precision
// 0.0816497. The sample file (15 bill lengths; R: mean, sd): mean 12.146667, SE 0.083874,
// 11.6 to 12.7, steps 0.036667 and 0.003667, relative accuracy 0.277350, probable error
// 0.023263, range 0.060612 to 0.107137, precision 0.046525.
// Reference values: tools/oracles/utility_windows.R.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "form_digits.h"
#include "saved_report.h"
#include "size_field_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kRange = QStringLiteral("The number of measurements must be between 3 and 5000.");

class DigitsWindow : public WindowFixture<TFormDigits> {
 protected:
  QStringList fields() const {
    QStringList out;
    for (vp::NumberField* f : {w->SUMNum, w->ZSUMNum, w->XMINNum, w->XMAXNum, w->RANGENum, w->XLRANNum, w->XURANNum,
                               w->RELACCNum, w->PROBERNum, w->XLRAN2Num, w->XURAN2Num, w->RANGE2Num})
      out << f->text();
    return out;
  }
  void fill(const QString& n, const QString& values) {
    enter(w->NNum, n);
    if (!values.isEmpty()) paste(w->AdvStringGrid1, 1, 1, values);
    dialogs.asked.clear();
  }
};

const QString kValues = QStringLiteral("10.1\r\n10.4\r\n10.2\r\n10.5\r\n10.3\r\n");
const QStringList kResults = {"10.3000", "0.071",   "10.1000", "10.5000", "0.400",   "0.0133",
                              "0.0013",  "0.57735", "0.04082", "0.02989", "0.11154", "0.0816"};

TEST_F(DigitsWindow, OpensWithItsLabelAndTable) {
  EXPECT_EQ(w->windowTitle(), "Significant Digits for Recording Data (Chapter 1),  Version 7.4");
  EXPECT_EQ(w->FMTEdit->text(), "Label for Data");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "Data Measurements");
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), "");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5001);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 5000), "5000");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 5000), "0");
}

TEST_F(DigitsWindow, BothRecommendations) {
  fill("5", kValues);
  w->FMTEdit->setText("Shells");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(fields(), kResults);
  EXPECT_TRUE(report().contains("   **Shells")) << report().toStdString();
  // A change of the size or a click into the table sets the results to 0.
  enter(w->NNum, "5");
  for (const QString& f : fields()) EXPECT_EQ(f.toDouble(), 0.0);
  run();
  clickCell(w->AdvStringGrid1, 1, 1);
  for (const QString& f : fields()) EXPECT_EQ(f.toDouble(), 0.0);
  // Negative measurements are taken as they are.
  paste(w->AdvStringGrid1, 1, 1, "-1\r\n-4\r\n-2\r\n");
  enter(w->NNum, "3");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XMINNum->text(), "-4.0000");
  EXPECT_EQ(w->RANGENum->text(), "3.000");
}

// `values` pasted first, then the size `n` typed.
Refusal refused(const char* name, const char* n, const QString& values, const QString& message, const char* focus) {
  return Refusal{name, {}, nullptr, {pasted("AdvStringGrid1", 1, 1, values), typed("NNum", n)}, message, focus}
      .showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("too_few", "2", kValues, kRange, "NNum"),
    refused("none", "", kValues, kRange, "NNum"),
    // The size is checked before any cell is read.
    refused("too_many_before_a_bad_cell", "6000", "abc\r\n", kRange, "NNum"),
    refused("bad_cell", "3", "10\r\nabc\r\n", QStringLiteral("Row 2, Data Measurements: 'abc' is not a number."),
            nullptr),
    refused("bad_cell_beyond_n", "3", "10\r\n11\r\n12\r\nabc\r\n", QString(), nullptr),
};

class DigitsRefused : public DigitsWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DigitsRefused, TheSizeComesFirst) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, DigitsRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(DigitsWindow, SizeAndClicks) {
  expectSizeField(w, dialogs,
                  {.field = "NNum",
                   .table = "AdvStringGrid1",
                   .outOfRange = {"5001"},
                   .largestRows = 5000,
                   .rangeMessage = kRange,
                   .clickMessage = "You must enter the sample size (3-5000) before entering data.",
                   .leaveBeforeClicking = true,
                   .last = {"5", 5}});
}

TEST_F(DigitsWindow, SavedInputReopensWithTheValuesAsWritten) {
  fill("5", "10.1\r\n10.4\r\n10.2\r\n10.5\r\n10.3004\r\n");
  w->FMTEdit->setText("Shells");
  EXPECT_EQ(saveAndReopen("digit.in"),
            "Shells\r\n5\t...Sample size\r\n10.1\t...array of data measurements\r\n10.4\r\n10.2\r\n10.5\r\n"
            "10.3004\r\n");
  EXPECT_EQ(w->FMTEdit->text(), "Shells");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 6);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "10.100");
  // A value with more decimals than the column shows is kept as read, in the general
  // form, and the run uses it: the mean is 51.5004 / 5 = 10.30008.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 5), "10.3004");
  run();
  QStringList read = kResults;
  read[0] = QStringLiteral("10.3001");
  EXPECT_EQ(fields(), read);
  // The next save writes the value read, not a rounded one.
  EXPECT_TRUE(saved("digit2.in").endsWith("\r\n10.3004\r\n"));
  // A size out of range in a file: its message, and the load ends there.
  dialogs.asked.clear();
  load(file("big.in", "Big\r\n6000\t...n\r\n1\r\n"));
  EXPECT_EQ(texts(), QStringList{kRange});
}

TEST_F(DigitsWindow, TheSampleFileRunsAsItsHelpTopicTells) {
  load(sample("Digit.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "15");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(fields(), QStringList({"12.1467", "0.084", "11.6000", "12.7000", "1.100", "0.0367", "0.0037", "0.27735",
                                   "0.02326", "0.06061", "0.10714", "0.0465"}));
}

// Each menu entry opens a window of its own: what was typed in the first is gone in the second.
TEST_F(DigitsWindow, EachMenuEntryOpensAFreshWindow) {
  const int opened = openFromMenus<TFormDigits>("TFormDigits", vs::registerSurvivalWindows, [](TFormDigits* f) {
    EXPECT_EQ(f->NNum->text(), "0");
    f->NNum->setText("12");  // typed in the first opening only
  });
  EXPECT_EQ(opened, 2);
}

TEST_F(DigitsWindow, TheSampleReportIsSavedAndPrinted) {
  const QByteArray saved = expectSampleReportSavedAndPrinted(w, dialogs, sample("Digit.in"),
                                                             profile.folder(QStringLiteral("out")), reportPath());
  EXPECT_TRUE(saved.contains("(Program "));
}

}  // namespace
