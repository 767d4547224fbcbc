// Reference values: tools/oracles/bootstrap_oracles.R re-derives the limits and the sample
// file's values below; the seed is worked by hand.
// The bootstrapped means window, driven as a user drives it. Independent values:
// - Two observations 4 and 6 take Student's t with one degree of freedom: mean 5, half
//   width t x sqrt(2) / 1.4142135 = t (12.706 at 95 %, 6.314 at 90 %, 63.657 at 99 %), the
//   lower limit raised to 0: 0 to 17.706, 0 to 11.314, 0 to 68.657 (by hand).
// - Three equal values: every resample mean is the value, so both limits are the value.
// - The seed: the program's generator from 12345, one step (12345 x 134775813 + 1 mod
//   2^32 = 1663780578), then the upper 32 bits of 500 x 1663780578: 192 (by hand).
// - The sample file, 20 bank vole masses (g): in R mean 20.48, sd 2.36701; 20000 bootstrap
//   resamples (set.seed(2024); sample(x, replace = TRUE)) give percentile limits 19.50 to
//   21.50 at 95 %.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

#include "form_bootstr.h"
#include "seeded_runs.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kRange = QStringLiteral("Number of observations must be between 2 and 9000.");
const QString kFirst = QStringLiteral("You must enter the number of observations (2-9000) before entering data.");

class BootstrWindow : public SeededRunFixture<TFormBootstr> {
 protected:
  void fill(const QString& n, const QString& values) {
    enter(w->NNum, n);
    if (!values.isEmpty()) paste(w->AdvStringGridRaw, 1, 1, values);
    dialogs.asked.clear();
  }
  QStringList results() const { return {w->YBARNum->text(), w->YBARL1Num->text(), w->YBARL2Num->text()}; }
};

TEST_F(BootstrWindow, ShowsItsTableLabelsAndDefaults) {
  EXPECT_EQ(w->windowTitle(), "Bootstrapped Means,  Version 7.4");
  EXPECT_EQ(w->FMTEdit->text(), "Study Name");
  EXPECT_EQ(w->AdvStringGridRaw->cells(0, 0), "Sample No.");
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 0), "Measurements");
  EXPECT_EQ(w->AdvStringGridRaw->rowCount(), 9001);
  EXPECT_EQ(w->AdvStringGridRaw->cells(0, 9000), "9000");
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 9000), "0");
  EXPECT_EQ(w->RadioGroup1->title(), " Confidence Limits ");
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->CL1Label->text(), "95% Confidence Limits of the Mean");
  EXPECT_EQ(w->findChild<QLabel*>("StaticText1")->text(), "BIASED ADJUSTED CONFIDENCE INTERVALS");
  EXPECT_EQ(w->findChild<QLabel*>("StaticText2")->text(), "(Based on 5000 iterations)");
  EXPECT_EQ(w->findChild<QLabel*>("LabelMean")->text(), "Mean value");
  EXPECT_EQ(results(), QStringList({"0", "0", "0"}));
}

TEST_F(BootstrWindow, TwoObservationsTakeStudentsTAtEachLevel) {
  fill("2", "4\r\n6\r\n");
  struct Case {
    int item;
    const char* label;
    QStringList want;
  };
  const Case cases[] = {{1, "95% Confidence Limits of the Mean", {"5.00000", "0.00000", "17.70600"}},
                        {0, "90% Confidence Limits of the Mean", {"5.00000", "0.00000", "11.31400"}},
                        {2, "99% Confidence Limits of the Mean", {"5.00000", "0.00000", "68.65700"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    clickOption(w->RadioGroup1->button(c.item));
    EXPECT_EQ(w->CL1Label->text(), c.label);
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(results(), c.want);
  }
  EXPECT_TRUE(report().contains("      Sample Size =   2")) << report().toStdString();
  EXPECT_EQ(w->Panel2->text(), "Program Output");
}

TEST_F(BootstrWindow, EqualValuesAndNegativeValuesRunWithoutClipping) {
  fill("3", "2.5\r\n2.5\r\n2.5\r\n");
  run();
  EXPECT_EQ(results(), QStringList({"2.50000", "2.50000", "2.50000"}));
  fill("3", "-5\r\n-3\r\n-4\r\n");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_NEAR(w->YBARNum->value(), -4.0, 0.05);
  EXPECT_LT(w->YBARL1Num->value(), w->YBARNum->value());
  EXPECT_GE(w->YBARL1Num->value(), -5.0);
  EXPECT_GT(w->YBARL2Num->value(), w->YBARNum->value());
  EXPECT_LT(w->YBARL2Num->value(), 0.0);  // not raised to 0
}

TEST_F(BootstrWindow, AFixedSeedGivesTheSameReportTwiceAndTheSeedIsDrawnFromTheProgramsGenerator) {
  const FixedSeed seed(12345);
  type(w->FMTEdit, "Limpet shell lengths");
  fill("6", "31.5\r\n28.2\r\n35.0\r\n29.9\r\n33.1\r\n30.4\r\n");
  const QString first = expectRepeatableRuns([this] { return results(); });
  // The engine called directly with the seed 192 writes the same report.
  auto call = std::make_unique<vb::RESAMEAN>();
  const float x[] = {31.5f, 28.2f, 35.0f, 29.9f, 33.1f, 30.4f};
  for (int i = 0; i < 6; ++i) call->X[i] = x[i];
  call->N = 6;
  call->LCL = 2;
  call->IX = 192;
  expectEngineWrites(*call, "Limpet shell lengths", first);
}

TEST_F(BootstrWindow, ANewConfidenceLevelClearsOnlyTheLimits) {
  fill("4", "10\r\n12\r\n9\r\n14\r\n");
  run();
  const QString mean = w->YBARNum->text();
  ASSERT_NE(mean, "0.00000");
  clickOption(w->RadioGroup1->button(2));
  EXPECT_EQ(results(), QStringList({mean, "0.00000", "0.00000"}));
  run();
  EXPECT_TRUE(report().contains("      99% Confidence Limits:")) << report().toStdString();
  // Any other input clears them all; so does an edit of the table.
  enter(w->NNum, "4");
  EXPECT_EQ(results(), QStringList({"0.00000", "0.00000", "0.00000"}));
  run();
  typeCell(w->AdvStringGridRaw, 1, 1, "11");
  EXPECT_EQ(w->YBARNum->text(), "0.00000");
}

TEST_F(BootstrWindow, RunChecksTheSampleSizeAndReadsEveryRow) {
  // Out of range gives the range box; text that is no whole number gives the conversion
  // box. Either way the focus goes to the field and nothing runs.
  const struct {
    const char* n;
    QString message;
  } cases[] = {{"1", kRange}, {"9001", kRange}, {"0", kRange},
               {"x", QStringLiteral("Sample size must be a whole number ('x' is not).")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    open();
    w->NNum->setText(QString::fromLatin1(c.n));
    w->FMTEdit->setFocus();
    dialogs.asked.clear();
    run();
    EXPECT_EQ(messages(), errors({c.message}));
    EXPECT_EQ(focusName(), "NNum");
    EXPECT_FALSE(reportExists());
  }
  // A text beyond N that is not a number stops the run with the conversion box.
  open();
  fill("3", "1\r\n2\r\n3\r\n");
  w->AdvStringGridRaw->setCells(1, 9000, "abc");  // from a file read with a larger N
  dialogs.asked.clear();
  run();
  EXPECT_EQ(texts(), QStringList{"Sample No. 9000, Measurements: 'abc' is not a number."});
  EXPECT_FALSE(reportExists());
  // Blank cells of every row become "0".
  w->AdvStringGridRaw->setCells(1, 9000, "");
  w->AdvStringGridRaw->setCells(1, 2, "");
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 9000), "0");
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 2), "0");
}

TEST_F(BootstrWindow, SampleSizeSetsTheRowsAndAClickAsksForIt) {
  enter(w->NNum, "7");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGridRaw->rowCount(), 8);
  enter(w->NNum, "1");
  EXPECT_EQ(texts(), QStringList{kRange});
  EXPECT_EQ(w->AdvStringGridRaw->rowCount(), 9001);
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGridRaw, 1, 2);
  EXPECT_EQ(texts(), QStringList{kFirst});
  // Any number is taken into the table, negative ones too.
  enter(w->NNum, "3");
  dialogs.asked.clear();
  typeCell(w->AdvStringGridRaw, 1, 1, "-2.75");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 1), "-2.75");
}

TEST_F(BootstrWindow, TheWaitPanelShowsDuringTheCallAndStaysAfterAFailedOne) {
  fill("2", "4\r\n6\r\n");
  ASSERT_TRUE(QDir().mkpath(reportPath()));  // the report cannot be written
  run();
  EXPECT_EQ(texts(), QStringList{"Unknown error occurred in file RESAMEAN.DLL. \n\nRe-installing Verdalis may fix this "
                                 "problem."});
  EXPECT_EQ(w->Panel2->text(), "Calculation of Means in Progress, please wait....");
  ASSERT_TRUE(QDir(reportPath()).removeRecursively());
  run();
  EXPECT_EQ(w->Panel2->text(), "Program Output");
  EXPECT_EQ(w->YBARL2Num->text(), "17.70600");
}

TEST_F(BootstrWindow, SavedFileReopensToTheSameInputsAndResults) {
  const FixedSeed seed(2024);
  type(w->FMTEdit, "Stream temperatures");
  fill("4", "11.25\r\n9.5\r\n12\r\n10.125\r\n");
  clickOption(w->RadioGroup1->button(0));
  run();
  const QStringList shown = results();
  EXPECT_EQ(saveAndReopen("temps.in"),
            QByteArray("Stream temperatures\r\n1\t...% Confidence Limits 1=90, 2=95, 3=99\r\n4\t...Sample size\r\n"
                       "11.25\t...Array of Sample number, Measurements\r\n9.5\r\n12\r\n10.125\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Stream temperatures");
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->CL1Label->text(), "90% Confidence Limits of the Mean");
  EXPECT_EQ(w->NNum->text(), "4");
  EXPECT_EQ(w->AdvStringGridRaw->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 1), "11.2500");  // 4 decimals when read
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 4), "10.1250");
  run();
  EXPECT_EQ(results(), shown);
  // A code or size out of range is refused with its message.
  load(dataFile("code.in", "Code\r\n0\r\n2\r\n1\r\n2\r\n"));
  EXPECT_EQ(texts(), QStringList{"The confidence code must be 1, 2 or 3."});
  dialogs.asked.clear();
  load(dataFile("size.in", "Size\r\n2\r\n9001\r\n1\r\n2\r\n"));
  EXPECT_EQ(texts(), QStringList{kRange});
}

TEST_F(BootstrWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Bootstr.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "20");
  EXPECT_EQ(w->AdvStringGridRaw->cells(1, 17), "25.6000");
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Bootstrap_Confidence_Intervals_Mean.rtf");
  for (const char* quoted : {"20.48", "19.5 to 21.5", "20 bank voles"}) EXPECT_TRUE(help.contains(quoted)) << quoted;
  // Runs differ a little; with several seeds they stay within the topic's rounding.
  for (std::uint32_t s : {1u, 12345u, 99999u, 4000000000u}) {
    const FixedSeed seed(s);
    run();
    ASSERT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_NEAR(w->YBARNum->value(), 20.48, 0.02) << s;
    EXPECT_NEAR(w->YBARL1Num->value(), 19.5, 0.1) << s;
    EXPECT_NEAR(w->YBARL2Num->value(), 21.5, 0.1) << s;
  }
  // "Save Output " copies the report.
  const QString out = profile.folder("kept") + "/voles.out";
  dialogs.fileAnswers.push_back(out);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  EXPECT_EQ(vs::testing::readAll(out), vs::testing::readAll(reportPath()));
  EXPECT_TRUE(report().contains("      Sample Size =  20")) << report().toStdString();
}

TEST(BootstrMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  const int opened = openFromMenus<TFormBootstr>("TFormBootstr", vs::registerSurvivalWindows, [](TFormBootstr* w) {
    EXPECT_EQ(w->RadioGroup1->code(), 2);
    EXPECT_EQ(w->NNum->text(), "0");
    clickOption(w->RadioGroup1->button(2));
    w->NNum->setText("5");
  });
  EXPECT_EQ(opened, 2);
}

}  // namespace
