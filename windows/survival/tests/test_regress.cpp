// The geometric mean regression window, driven as a user drives it. Independent values
// (R: lm, summary, cor): x = 1..5, y = (2, 4, 5, 4, 5) give means 3 and 4, variances 2.5
// and 1.5, covariance 1.5, r 0.7746, slope 0.6 (SE 0.282843), intercept 2.2 (SE
// 0.938083), residual variance 0.8; the GMR slope 0.6 / 0.7746 = 0.774597 and intercept
// 4 - 3 x 0.774597 = 1.676210; at x = 6 the lines give 5.80000 and 6.32379.
// Reference values: tools/oracles/utility_windows.R.
// The sample file (mussel shell length, width in mm): r 0.9927, slope 0.511355 (SE
// 0.019648), intercept -1.623134, GMR slope 0.515116 and intercept -1.819868; at 40, 50
// and 60 mm: 18.83107 / 18.78478, 23.94462 / 23.93594, 29.05817 / 29.08710. The fields
// show 32-bit results: R's values rounded to 32 bits (variance of X 79.12265152 shows as
// 79.1226501, of the first two shells 5.445 as 5.4450002).
#include <gtest/gtest.h>

#include <QFileInfo>

#include "form_regress.h"
#include "saved_report.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kPairs = QStringLiteral("Sample size for regression data must be between 1 and 2000.");
const QString kPoints = QStringLiteral("Number of points must be between 1 and 100.");
const QString kPairsFirst = QStringLiteral("You must enter the sample size (1-2000) before entering data.");
const QString kPointsFirst =
    QStringLiteral("You must enter the Number of Predicted Points (1-100) before entering data.");

class RegressWindow : public WindowFixture<TFormRegress> {
 protected:
  // Pairs as "x\ty" lines, points as lines.
  void fill(const QString& n, const QString& pairs, const QString& np, const QString& points) {
    enter(w->NNum, n);
    if (!pairs.isEmpty()) paste(w->AdvStringGrid1, 1, 1, pairs);
    enter(w->NPNum, np);
    if (!points.isEmpty()) paste(w->AdvStringGrid2, 1, 1, points);
    dialogs.asked.clear();
  }
  void fillExample() { fill("5", "1\t2\r\n2\t4\r\n3\t5\r\n4\t4\r\n5\t5\r\n", "1", "6\r\n"); }
  QStringList fields() const {
    QStringList out;
    for (vp::NumberField* f : {w->XBARNum, w->YBARNum, w->VARXNum, w->VARYNum, w->COVAXYNum, w->RNum, w->BYNum,
                               w->AYNum, w->SEBNum, w->AANum, w->BBNum, w->RICKNum, w->SEB2Num, w->R22Num})
      out << f->text();
    return out;
  }
  QStringList point(int i) const {
    return {w->AdvStringGrid3->cells(0, i), w->AdvStringGrid3->cells(1, i), w->AdvStringGrid3->cells(2, i)};
  }
};

const QStringList kExampleFields = {"3.00000",   "4.00000",  "2.5000000", "1.5000000", "1.5000000",
                                    "0.7746",    "0.600000", "2.200000",  "0.282843",  "0.80000",
                                    "0.93808",   "0.774597", "0.282843",  "1.676210"};

// Two pairs, (1, 2) and (3, 5), lie on their line Y = 1.5 X + 0.5 (by hand): means 2 and
// 3.5, variances 2 and 4.5, covariance 3, r = 1; no degrees of freedom are left for the
// variance about the line, so it and the standard errors show blank with the reason.
TEST_F(RegressWindow, TwoPairsGiveTheLineButNoStandardErrors) {
  fill("2", "1\t2\r\n3\t5\r\n", "1", "6\r\n");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(fields(), QStringList({"2.00000", "3.50000", "2.0000000", "4.5000000", "3.0000000", "1.0000", "1.500000",
                                   "0.500000", "", "", "", "1.500000", "", "0.500000"}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("With 2 pairs the line passes through both points: the variance about the regression and "
                           "the standard errors cannot be estimated."));
  EXPECT_EQ(point(1), QStringList({"6", "9.50000", "9.50000"}));
}

TEST_F(RegressWindow, OpensWithItsListsTablesAndDefaults) {
  EXPECT_EQ(w->windowTitle(), "Geometric Mean Regression,  Version 7.4");
  EXPECT_EQ(w->FMTEdit->text(), "Study Name .... You should also enter Labels for X and Y variables here");
  const QStringList names = {"Nothing",
                             "Absolute value",
                             "Square root",
                             "Square root (X+0.5)",
                             "X**2",
                             "Log-10 X",
                             "Log-10 (X+1)",
                             "Arcsin (square root X) for proportions",
                             "Arcsin (square root X) for %",
                             "Reciprocal of X"};
  for (vp::DropDownList* list : {w->ComboBox1, w->ComboBox2}) {
    ASSERT_EQ(list->count(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list->itemText(i), names[i]);
    EXPECT_EQ(list->currentText(), "Nothing");
    EXPECT_EQ(list->code(), 0);
  }
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "1st Variable");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 0), "2nd Variable");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 2001);
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2000), "0");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 0), "X Values Desired as Predicted Points");
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 101);
  EXPECT_EQ(w->AdvStringGrid3->cells(1, 0), "Y-intercept for Standard Regression");
  EXPECT_EQ(w->AdvStringGrid3->cells(2, 0), "Y-intercept for Ricker's GMR");
  EXPECT_EQ(point(100), QStringList({"0", "0", "0"}));
  EXPECT_FALSE(w->AdvStringGrid3->editable());
}

TEST_F(RegressWindow, BothLinesAndThePredictedPoint) {
  fillExample();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(fields(), kExampleFields);
  EXPECT_EQ(point(1), QStringList({"6", "5.80000", "6.32379"}));
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 2);
  EXPECT_TRUE(report().contains("         Correlation Coefficient =   0.7746\r\n")) << report().toStdString();
  EXPECT_TRUE(report().contains("         No. of points =      5\r\n"));

  // The first column as Y with the columns exchanged: the same lines.
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(w->RNum->text(), "0.0000");
  paste(w->AdvStringGrid1, 1, 1, "2\t1\r\n4\t2\r\n5\t3\r\n4\t4\r\n5\t5\r\n");
  run();
  EXPECT_EQ(fields(), kExampleFields);
  EXPECT_EQ(point(1), QStringList({"6", "5.80000", "6.32379"}));
}

TEST_F(RegressWindow, AnInputChangeClearsTheFieldsButKeepsThePredictedPoints) {
  fillExample();
  run();
  const std::vector<std::function<void()>> changes = {
      [&] { enter(w->NNum, "5"); },
      [&] { enter(w->NPNum, "1"); },
      [&] { clickCell(w->AdvStringGrid1, 1, 1); },
      [&] { clickCell(w->AdvStringGrid2, 1, 1); },
      [&] { w->ComboBox1->choose(0); },
      [&] { w->ComboBox2->choose(0); },
      [&] { clickOption(w->RadioGroup1->button(1)); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    run();
    ASSERT_EQ(w->RNum->text(), "0.7746");
    changes[i]();
    for (const QString& f : fields()) EXPECT_EQ(f.toDouble(), 0.0) << f.toStdString();
    EXPECT_EQ(point(1), QStringList({"6", "5.80000", "6.32379"}));
  }
}

TEST_F(RegressWindow, TransformationsApplyToTheDataOnly) {
  // Log-10 of X = 1, 10, 100, 1000 against Y = 1..4: the line Y = X' + 1 exactly, so both
  // slopes are 1 and r is 1; the point 2.5 is used as it is: 3.5 on both lines.
  fill("4", "1\t1\r\n10\t2\r\n100\t3\r\n1000\t4\r\n", "1", "2.5\r\n");
  w->ComboBox1->choose(5);
  EXPECT_EQ(w->ComboBox1->currentText(), "Log-10 X");
  run();
  EXPECT_EQ(w->RNum->text(), "1.0000");
  EXPECT_EQ(w->BYNum->text(), "1.000000");
  EXPECT_EQ(w->AYNum->text(), "1.000000");
  EXPECT_EQ(w->RICKNum->text(), "1.000000");
  EXPECT_EQ(point(1), QStringList({"2.5", "3.50000", "3.50000"}));
  // X**2 of Y instead (Y = 1, 4, 9, 16 against log X = 0..3): slope 5, intercept 0, by hand.
  w->ComboBox2->choose(4);
  run();
  EXPECT_EQ(w->BYNum->text(), "5.000000");
  EXPECT_EQ(w->AYNum->text(), "0.000000");
}

// `n` pairs, then `np` points to predict at (6).
Refusal refused(const char* name, const char* n, const char* np, const QString& pairs, const QString& message,
                const char* focus) {
  return Refusal{name,
                 {},
                 nullptr,
                 {typed("NNum", n), pasted("AdvStringGrid1", 1, 1, pairs), typed("NPNum", np),
                  pasted("AdvStringGrid2", 1, 1, "6\r\n")},
                 message,
                 focus}
      .showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("no_pairs", "0", "1", "1\t2\r\n", kPairs, "NNum"),
    refused("too_many_pairs", "2001", "1", "1\t2\r\n", kPairs, "NNum"),
    refused("no_points", "5", "0", "1\t2\r\n", kPoints, "NPNum"),
    refused("too_many_points", "5", "101", "1\t2\r\n", kPoints, "NPNum"),
    refused("both_out_of_range", "-1", "0", "1\t2\r\n", kPairs, "NNum"),
    // A cell that is not a number stops the run before the checks.
    refused("not_a_number", "0", "0", "1\tabc\r\n", QStringLiteral("Row 1, 2nd Variable: 'abc' is not a number."),
            nullptr),
    // One pair gives no line (its variances divide by 0).
    refused("one_pair", "1", "1", "1\t2\r\n", QStringLiteral("A regression needs at least 2 pairs of values."), "NNum"),
};

class RegressRefused : public RegressWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RegressRefused, ChecksInOrder) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, RegressRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(RegressWindow, SizesSetTheirTablesAndClicksAskForThem) {
  enter(w->NNum, "2001");
  EXPECT_EQ(texts(), QStringList{kPairs});
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 2001);
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(texts(), QStringList{kPairsFirst});
  dialogs.asked.clear();
  enter(w->NPNum, "0");
  EXPECT_EQ(texts(), QStringList{kPoints});
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 101);
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 101);
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid2, 1, 1);
  EXPECT_EQ(texts(), QStringList{kPointsFirst});
  dialogs.asked.clear();
  enter(w->NNum, "7");
  enter(w->NPNum, "3");
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 8);
  EXPECT_EQ(w->AdvStringGrid2->rowCount(), 4);
  EXPECT_EQ(w->AdvStringGrid3->rowCount(), 4);
}

TEST_F(RegressWindow, SavedInputReopensWithTheSameResults) {
  fill("5", "1.25\t2\r\n2\t4\r\n3\t5\r\n4\t4\r\n5\t5.5\r\n", "2", "6\r\n7.5\r\n");
  w->ComboBox1->choose(2);
  w->ComboBox2->choose(6);
  clickOption(w->RadioGroup1->button(0));
  w->FMTEdit->setText("Mussels");
  run();
  const QStringList before = fields();
  EXPECT_EQ(QString::fromLatin1(saveAndReopen("regress.in")),
            "Mussels\r\n"
            "1\t...1=Y variable is 1st column,  2=Y variable is 2nd column of array\r\n"
            "6\t...Transformation Code of Y (0=no transformation)\r\n"
            "2\t...Transformation Code of X (0=no transformation)\r\n"
            "5\t...Sample size of regression data\r\n"
            "1.25\t2\t...Array of two variables for regression\r\n"
            "2\t4\r\n3\t5\r\n4\t4\r\n5\t5.5\r\n"
            "2\t...Sample size of number of points for predictions\r\n"
            "6\t...Array of points of X values for predicted regressions\r\n"
            "7.5\r\n");
  EXPECT_EQ(w->FMTEdit->text(), "Mussels");
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->ComboBox1->currentText(), "Square root");
  EXPECT_EQ(w->ComboBox2->currentText(), "Log-10 (X+1)");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 6);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "1.250");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 5), "5.500");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 2), "7.5");
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 1), "6.0");
  run();
  EXPECT_EQ(fields(), before);
  EXPECT_EQ(point(2)[0], "7.5");
}

TEST_F(RegressWindow, CodesReadFromAFile) {
  // A transformation code beyond the list is held within it; a Y column code with no item
  // makes it a file of another layout.
  const QByteArray rest = "5\t...n\r\n1\t2\r\n2\t4\r\n3\t5\r\n4\t4\r\n5\t5\r\n1\t...np\r\n6\r\n";
  load(file("codes.in", "Study\r\n2\t...y\r\n12\t...ty\r\n-3\t...tx\r\n" + rest));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->ComboBox2->code(), 9);
  EXPECT_EQ(w->ComboBox1->code(), 0);
  load(file("codes.in", "Study\r\n3\t...y\r\n0\t...ty\r\n0\t...tx\r\n" + rest));
  ASSERT_EQ(texts().size(), 1);
  EXPECT_TRUE(texts()[0].startsWith("Incorrect data input format!"));
  dialogs.asked.clear();
  load(file("codes.in", "Study\r\n2\t...y\r\n0\t...ty\r\n0\t...tx\r\n2001\t...n\r\n"));
  EXPECT_EQ(texts(), QStringList{kPairs});
}

TEST_F(RegressWindow, TheSampleFileRunsAsItsHelpTopicTells) {
  load(sample("Regress.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "12");
  EXPECT_EQ(w->NPNum->text(), "3");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->RNum->text(), "0.9927");
  EXPECT_NEAR(w->BYNum->value(), 0.511355, 2e-6);
  EXPECT_NEAR(w->SEBNum->value(), 0.019648, 2e-6);
  EXPECT_NEAR(w->AYNum->value(), -1.623134, 2e-6);
  EXPECT_NEAR(w->RICKNum->value(), 0.515116, 2e-6);
  EXPECT_NEAR(w->R22Num->value(), -1.819868, 2e-6);
  // Every field to its last digit: R's values as 32-bit results.
  EXPECT_EQ(fields(), QStringList({"52.30833", "25.12500", "79.1226501", "20.9947720", "40.4597740", "0.9927",
                                   "0.511355", "-1.623134", "0.019648", "0.33601", "1.04131", "0.515116", "0.019648",
                                   "-1.819868"}));
  const double standard[] = {18.83107, 23.94462, 29.05817}, ricker[] = {18.78478, 23.93594, 29.08710};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(w->AdvStringGrid3->cells(1, i).toDouble(), standard[i - 1], 6e-6);
    EXPECT_NEAR(w->AdvStringGrid3->cells(2, i).toDouble(), ricker[i - 1], 6e-6);
  }
  EXPECT_EQ(point(3)[0], "60.0");
}

// The sample file's first two shells (38.2, 18.1 and 41.5, 19.6): the slope 1.5 / 3.3 and
// the intercept 18.85 - 39.85 x 1.5 / 3.3 to the last digit shown (R), not the 0.454523 and
// 0.737254 of sums of squares formed in one pass in 32 bits.
TEST_F(RegressWindow, TwoShellsOfTheSampleFileGiveTheirLineToTheLastDigit) {
  load(sample("Regress.in"));
  enter(w->NNum, "2");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(fields(), QStringList({"39.85000", "18.85000", "5.4450002", "1.1250000", "2.4749999", "1.0000", "0.454545",
                                   "0.736364", "", "", "", "0.454545", "", "0.736364"}));
  EXPECT_TRUE(report().contains("         Y = BX + A, B =       0.454545     A =        0.736364\r\n"))
      << report().toStdString();
}

// Each menu entry opens a window of its own: what was typed in the first is gone in the second.
TEST_F(RegressWindow, EachMenuEntryOpensAFreshWindow) {
  const int opened = openFromMenus<TFormRegress>("TFormRegress", vs::registerSurvivalWindows, [](TFormRegress* f) {
    EXPECT_EQ(f->NNum->text(), "0");
    f->NNum->setText("12");  // typed in the first opening only
  });
  EXPECT_EQ(opened, 2);
}

TEST_F(RegressWindow, TheSampleReportIsSavedAndPrinted) {
  const QByteArray saved = expectSampleReportSavedAndPrinted(w, dialogs, sample("Regress.in"),
                                                             profile.folder(QStringLiteral("out")), reportPath());
  EXPECT_TRUE(saved.contains("(Program "));
}

}  // namespace
