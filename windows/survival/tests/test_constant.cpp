// The log-constant window, driven as a user drives it. Independent values (R: type-2
// skewness g1 and kurtosis g2 of log(x + c), G = |g1| + |g2|): x = (0, 1, 2, 3, 5, 8, 13,
// 21) on the default grid -4 .. 13 (step 17/35): the first constant above 0 is 0.371,
// with G 0.686864, g1 -0.586128, g2 0.100736, the smallest G. On the grid 1 .. 8 (step
// 0.2): c = 1 gives G 0.816771, g1 -0.103833, g2 -0.712939; the smallest G, 0.810849, is
// at c = 1.2. The sample file (25 snail counts): the smallest G, 0.908810 (g1 0.790160,
// g2 -0.118650), at c = 2.314.
// Reference values: tools/oracles/utility_windows.R.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFormLayout>
#include <QRegularExpression>

#include "form_constant.h"
#include "saved_report.h"
#include "size_field_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kRange = QStringLiteral("Sample size must be between 3 and 5000.");
const QString kLimits = QStringLiteral("The lower limit of c must be less than the upper limit.");
const QString kValues = QStringLiteral("0\r\n1\r\n2\r\n3\r\n5\r\n8\r\n13\r\n21\r\n");

class ConstantWindow : public WindowFixture<TFormConstant> {
 protected:
  void fill(const QString& n, const QString& values) {
    enter(w->XNNum, n);
    if (!values.isEmpty()) paste(w->AdvStringGrid1, 1, 1, values);
    dialogs.asked.clear();
  }
  void ownLimits(const QString& a, const QString& z) {
    clickOption(w->RadioGroup1->button(1));
    enter(w->ANum, a);
    enter(w->ZNum, z);
  }
  QStringList row(int i) const {
    QStringList out;
    for (int c = 0; c < 4; ++c) out << w->AdvStringGrid2->cells(c, i);
    return out;
  }
  bool limitsShown() const { return w->ANum->isVisible() && w->ZNum->isVisible(); }
};

const QStringList kZeros = {"0", "0", "0", "0"};
const QStringList kZeroValues = {"0.000", "0.000", "0.000", "0.000"};

TEST_F(ConstantWindow, OpensWithDefaultLimitsAndZeros) {
  EXPECT_EQ(w->windowTitle(), "Log-Transformation Constant in log (X+c),  Version 7.4");
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->RadioGroup1->button(0)->text(), "Use default c values (Lower = -4, Upper = +13)");
  EXPECT_FALSE(limitsShown());
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), "Observation Number");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "Values");
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 5000), "5000");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 5000), "0");
  EXPECT_EQ(w->AdvStringGrid2->cells(0, 0), "c-Value");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), "<P align=\"center\">G-function<BR>(Eq. 15.6)</p>");
  EXPECT_EQ(w->AdvStringGrid2->cells(2, 0), "<P align=\"center\">g<Sub>1</Sub> Value</p>");
  EXPECT_EQ(w->AdvStringGrid2->cells(3, 0), "<P align=\"center\">g<Sub>2</Sub> Value</p>");
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 36);
  EXPECT_EQ(w->AdvStringGrid2->fixedCols(), 0);
  EXPECT_EQ(row(1), kZeros);
  EXPECT_EQ(row(35), kZeros);

  clickOption(w->RadioGroup1->button(1));
  EXPECT_TRUE(limitsShown());
  clickOption(w->RadioGroup1->button(0));
  EXPECT_FALSE(limitsShown());
}

TEST_F(ConstantWindow, DefaultGridSkipsConstantsThatLeaveAValueAtZero) {
  fill("8", kValues);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(row(1), QStringList({"0.371", "0.687", "-0.586", "0.101"}));
  EXPECT_EQ(w->Z66Num->text(), "0.4");
  EXPECT_EQ(row(33), kZeroValues);  // the engine tabulates 32 constants
  EXPECT_EQ(row(35), kZeroValues);
  EXPECT_TRUE(report().contains("  RECOMMENDATION: c =     0.37 for LOG (X+c).\r\n")) << report().toStdString();
  // Any change sets the results back to 0.
  enter(w->XNNum, "8");
  EXPECT_EQ(w->Z66Num->value(), 0.0);
  EXPECT_EQ(row(1), kZeros);
}

TEST_F(ConstantWindow, OwnLimits) {
  fill("8", kValues);
  ownLimits("1", "8");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(row(1), QStringList({"1.000", "0.817", "-0.104", "-0.713"}));
  EXPECT_EQ(row(2)[0], "1.200");
  EXPECT_EQ(row(2)[1], "0.811");
  EXPECT_EQ(w->Z66Num->text(), "1.2");
  // Back to the default limits: the typed ones are ignored.
  clickOption(w->RadioGroup1->button(0));
  run();
  EXPECT_EQ(row(1)[0], "0.371");
}

// Limits with decimals are taken as typed (not as 0): 0.5 to 4 steps by 3.5 / 35 = 0.1
// from 0.5; they are saved as typed and read back.
TEST_F(ConstantWindow, OwnLimitsWithDecimals) {
  fill("8", kValues);
  ownLimits("0.5", "4");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(row(1)[0], "0.500");
  EXPECT_EQ(row(2)[0], "0.600");
  EXPECT_EQ(row(32)[0], "3.600");
  EXPECT_TRUE(report().contains("       0.50  "));
  EXPECT_TRUE(saveAndReopen("Decimal.in").contains("0.5\t4\t...lower and upper c limits\r\n"));
  EXPECT_EQ(w->ANum->value(), 0.5);
  EXPECT_EQ(w->ZNum->value(), 4.0);
  run();
  EXPECT_EQ(row(2)[0], "0.600");
}

TEST_F(ConstantWindow, AValueTooSmallForTheColumnShowsInTheExponentForm) {
  // The sample's snails on the grid 2.5 .. 6.5 (step 4/35): at c = 2.614 the kurtosis g2
  // is -5.735874702e-05 (R), too small for the column's 3 decimals: it shows in the
  // exponent form, never as a row of 11 decimals (or as "-0.000").
  load(sample(QStringLiteral("Constant.in")));
  ownLimits("2.5", "6.5");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(row(2).mid(0, 3), QStringList({"2.614", "0.844", "0.844"}));
  const QString g2 = row(2)[3];
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^-5\\.73\\d*E-05$")).match(g2).hasMatch()) << g2.toStdString();
  EXPECT_NEAR(g2.toDouble(), -5.735874702e-05, 1e-8);
}

TEST_F(ConstantWindow, ThreeValuesAreTooFewForTheTable) {
  fill("3", "1\r\n2\r\n4\r\n");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->Z66Num->value(), 0.0);
  EXPECT_EQ(row(1), kZeroValues);
  EXPECT_TRUE(report().contains("  SAMPLE SIZE TOO SMALL TO CALCULATE g(1) AND g(2).\r\n"));
}

// `n` values of kValues, with the limits `a` to `z` typed (nullptr: reversed limits typed,
// then the default limits chosen: they do not count).
Refusal refused(const char* name, const char* n, const char* a, const char* z, const QString& message,
                const char* focus) {
  std::vector<Edit> edits = {typed("XNNum", n), pasted("AdvStringGrid1", 1, 1, kValues), chosen("RadioGroup1", 1)};
  if (a)
    edits.insert(edits.end(), {typed("ANum", a), typed("ZNum", z)});
  else
    edits.insert(edits.end(), {typed("ANum", "9"), typed("ZNum", "1"), chosen("RadioGroup1", 0)});
  return Refusal{name, {}, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("size_too_small", "2", nullptr, nullptr, kRange, "XNNum"),
    refused("size_too_large", "5001", nullptr, nullptr, kRange, "XNNum"),
    refused("size_before_limits", "2", "5", "1", kRange, "XNNum"),
    refused("equal_limits", "8", "5", "5", kLimits, "ANum"),
    refused("limits_reversed", "8", "6", "2", kLimits, "ANum"),
    refused("empty_limits", "8", "", "", kLimits, "ANum"),
    refused("limits_in_order", "8", "-1", "10", QString(), nullptr),
    // The limits as the engine takes them (an upper above 35 as 30, a lower below -5 as
    // -5) must still climb: 32 to 40 becomes 32 to 30, -9 to -6 becomes -5 to -6.
    refused("upper_taken_below_lower", "8", "32", "40", kLimits, "ANum"),
    refused("lower_taken_above_upper", "8", "-9", "-6", kLimits, "ANum"),
    refused("both_taken_in_order", "8", "-9", "40", QString(), nullptr),
    // Limits with decimals compare as typed: 2.5 is below 6.5.
    refused("decimal_limits_in_order", "8", "2.5", "6.5", QString(), nullptr),
    refused("decimal_limits_reversed", "8", "6.5", "2.5", kLimits, "ANum"),
    refused("decimal_limits_equal", "8", "0.5", "0.50", kLimits, "ANum"),
    refused("reversed_but_default", "8", nullptr, nullptr, QString(), nullptr),
    // Values all equal have no skewness or kurtosis to make 0 (they showed rounding noise
    // of 1E+16): refused, naming the table.
    {"all_values_equal",
     {},
     nullptr,
     {typed("XNNum", "4"), pasted("AdvStringGrid1", 1, 1, "3\r\n3\r\n3\r\n3\r\n")},
     QStringLiteral("All values are equal, so no constant for the log transformation can be estimated."),
     "AdvStringGrid1"},
};

class ConstantRefused : public ConstantWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ConstantRefused, ChecksInOrder) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, ConstantRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(ConstantWindow, ValuesAreNotCheckedButCellsMustBeNumbers) {
  fill("4", "-2\r\n0\r\n1.5\r\nabc\r\n");
  run();
  EXPECT_EQ(texts(), QStringList{"Observation Number 4, Values: 'abc' is not a number."});
  dialogs.asked.clear();
  paste(w->AdvStringGrid1, 1, 4, "3\r\n");
  w->AdvStringGrid1->setCells(1, 4000, "");  // a blank cell far below is read as 0
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4000), "0");
  EXPECT_GT(w->AdvStringGrid2->cells(0, 1).toDouble(), 2.0);  // every value + c above 0
}

TEST_F(ConstantWindow, SizeAndClicks) {
  expectSizeField(w, dialogs,
                  {.field = "XNNum",
                   .table = "AdvStringGrid1",
                   .outOfRange = {"5001"},
                   .largestRows = 5000,
                   .rangeMessage = kRange,
                   .clickMessage = "You must enter the sample size (3-5000) before entering data.",
                   .leaveBeforeClicking = true,
                   .last = {"12", 12}});
}

TEST_F(ConstantWindow, SavedInputReopensWithItsLimits) {
  fill("8", kValues);
  ownLimits("1", "8");
  w->FMTEdit->setText("Counts");
  run();
  const QByteArray bytes = saveAndReopen("constant.in");
  QByteArray want = "Counts\r\n8\t...Sample Size\r\n2\t...1=use default c values, 2=input c values limits\r\n"
                    "1\t8\t...lower and upper c limits\r\n1\t0\t... Data values\r\n2\t1\r\n3\t2\r\n4\t3\r\n5\t5\r\n"
                    "6\t8\r\n7\t13\r\n8\t21\r\n";
  EXPECT_EQ(bytes, want);
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_TRUE(limitsShown());
  EXPECT_EQ(w->ANum->text(), "1");
  EXPECT_EQ(w->ZNum->text(), "8");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 8), "21");
  run();
  EXPECT_EQ(w->Z66Num->text(), "1.2");

  // Default limits: no limits line; a code other than 2 reads as the default.
  clickOption(w->RadioGroup1->button(0));
  dialogs.asked.clear();
  EXPECT_FALSE(saved("constant.in").contains("limits\r\n1\t8"));
  load(file("code.in", "Counts\r\n8\t...n\r\n7\t...code\r\n1\t0\r\n2\t1\r\n3\t2\r\n4\t3\r\n5\t5\r\n6\t8\r\n7\t13\r\n8\t21\r\n"));
  dialogs.asked.clear();
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_FALSE(limitsShown());
  run();
  EXPECT_EQ(w->Z66Num->text(), "0.4");
}

TEST_F(ConstantWindow, TheSampleFileRunsAsItsHelpTopicTells) {
  load(sample("Constant.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XNNum->text(), "25");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 10), "12");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->Z66Num->text(), "2.3");
  EXPECT_EQ(row(5), QStringList({"2.314", "0.909", "0.790", "-0.119"}));
  EXPECT_EQ(row(1)[0], "0.371");
}

// Each menu entry opens a window of its own: what was typed in the first is gone in the second.
TEST_F(ConstantWindow, EachMenuEntryOpensAFreshWindow) {
  const int opened = openFromMenus<TFormConstant>("TFormConstant", vs::registerSurvivalWindows, [](TFormConstant* f) {
    EXPECT_EQ(f->XNNum->text(), "0");
    f->XNNum->setText("12");  // typed in the first opening only
  });
  EXPECT_EQ(opened, 2);
}

TEST_F(ConstantWindow, TheSampleReportIsSavedAndPrinted) {
  const QByteArray saved = expectSampleReportSavedAndPrinted(w, dialogs, sample("Constant.in"),
                                                             profile.folder(QStringLiteral("out")), reportPath());
  EXPECT_TRUE(saved.contains("(Program "));
}

}  // namespace
