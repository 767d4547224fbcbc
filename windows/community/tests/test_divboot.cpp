// Reference values: tools/oracles/bootstrap_oracles.R re-derives the sample file's values
// below; the other cases are worked by hand.
// The diversity bootstrap window, driven as a user drives it. Independent values:
// - All individuals in one species (7 and 0): every resample holds that species alone, so
//   1-D = 0, 1/D = 1, H' = 0, N1 = 1 and Brillouin's H = 0 in each of them, and both
//   limits equal the estimate; the total is 7.
// - Counts 12.5 and 3: the engine takes 12.5 as 13 (halves away from zero), 16 in all;
//   the table shows 12 (halves to the even neighbour).
// - The seed: the program's generator from 12345, one step (12345 x 134775813 + 1 mod
//   2^32 = 1663780578), then the upper 32 bits of 500 x 1663780578: 192 (by hand).
// - The sample file (84, 51, 37, 22, 15, 11, 8, 5, 3, 2, 1, 1; 240 beetles): in R the
//   measures of the sample are 1-D 0.7957, 1/D 4.816, H' 2.673 bits, N1 6.378, Brillouin
//   2.550 bits, and 5000 bootstrap resamples of its individuals average 0.792, 4.76, 2.637,
//   6.23, 2.520 (set.seed(2024); sample(ind, 240, replace = TRUE); the bootstrap means lie
//   below the sample values, as their bias says).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>

#include "form_divboot.h"
#include "seeded_runs.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kSpeciesExit = QStringLiteral("The number of species must be between 2 and 20,000.");
const QString kSpeciesRun = QStringLiteral("The number of species must be between 2 and 20000.");
const QString kSpeciesFirst = QStringLiteral("You must enter the number of species (2-20,000) before entering data.");
const QString kNotPositive = QStringLiteral("Values must be greater than 0.");
const QString kTooMany = QStringLiteral("The total number of individuals cannot be greater than 20,000.");
const QString kNegative = QStringLiteral("Numbers of individuals cannot be negative.");

class DivBootWindow : public SeededRunFixture<TFormDivBoot> {
 protected:
  void fill(const QString& n, const QString& counts) {
    enter(w->NSPNum, n);
    if (!counts.isEmpty()) paste(w->AdvStringGrid1, 1, 1, counts);
    dialogs.asked.clear();
  }
  // Estimate, lower and upper limit of measure m (0..4) as shown.
  QStringList measure(int m) const {
    return {w->BMNum[m]->text(), w->BLCLNum[m]->text(), w->BUCLNum[m]->text()};
  }
  QStringList estimates() const {
    QStringList out;
    for (int m = 0; m < 5; ++m) out << w->BMNum[m]->text();
    return out;
  }
  QStringList limits() const {
    QStringList out;
    for (int m = 0; m < 5; ++m) out << w->BLCLNum[m]->text() << w->BUCLNum[m]->text();
    return out;
  }
};

TEST_F(DivBootWindow, ShowsItsTableLabelsAndNote) {
  EXPECT_EQ(w->windowTitle(), "Diversity Measurements and Confidence Limits by Bootstrapping,  Version 7.4");
  EXPECT_EQ(w->FMTEdit->text(), "Label for Data");
  EXPECT_EQ(w->Label1->text(), "Label");
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), "Species #");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "No. of Individuals");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 20001);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 20000), "20000");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 20000), "0");
  EXPECT_EQ(w->RadioGroup2->title(), "Confidence Limits");
  EXPECT_EQ(w->RadioGroup2->code(), 2);
  EXPECT_EQ(w->CLLabel->text(), "Bootstrap Measures of Heterogeneity and 95% Confidence Limits");
  EXPECT_EQ(w->StaticText2->text().replace('\n', ' '),
            "Note that these estimates are from 5000 bootstrapped samples and will not give results that are "
            "identical with those obtained in \"Hetergeneity and Evenness Measures\", particularly with small samples.");
  // N with its small index, in both labels.
  EXPECT_TRUE(w->LabelN2->text().contains("(N<sub>2</sub>) .........")) << w->LabelN2->text().toStdString();
  EXPECT_TRUE(w->LabelN1->text().startsWith("Number of equally common species")) << w->LabelN1->text().toStdString();
  EXPECT_TRUE(w->LabelN1->text().endsWith("(N<sub>1</sub>)")) << w->LabelN1->text().toStdString();
  EXPECT_EQ(w->LabelN2->textFormat(), Qt::RichText);
  EXPECT_EQ(w->findChild<QLabel*>("LabelEq3")->text(), "Eq. 12.31");
  EXPECT_EQ(w->findChild<QLabel*>("LabelBits5")->text(), "bits per individual");
  EXPECT_EQ(w->XTOTNum->text(), "0");
  EXPECT_EQ(w->BMNum[0]->text(), "0");
}

// Each field of a measure's row is named after its row and its place in it, without the
// leader dots: the estimate, its lower and its upper limit.
TEST_F(DivBootWindow, TheFieldsOfAMeasureHaveNamesOfTheirOwn) {
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
  EXPECT_EQ(w->BMNum[2]->accessibleName(), "Shannon's H'");
  EXPECT_EQ(w->BLCLNum[2]->accessibleName(), "Shannon's H', lower limit");
  EXPECT_EQ(w->BUCLNum[2]->accessibleName(), "Shannon's H', upper limit");
  EXPECT_EQ(w->BLCLNum[3]->accessibleName(), "Number of equally common species (N1), lower limit");
  EXPECT_EQ(w->BUCLNum[4]->accessibleName(), "Brillouin's H, upper limit");
}

TEST_F(DivBootWindow, OneSpeciesHoldingEveryIndividualGivesTheDegenerateMeasures) {
  fill("2", "7\r\n0\r\n");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XTOTNum->text(), "7");
  const QStringList want[5] = {{"0.000", "0.000", "0.000"},
                               {"1.000", "1.000", "1.000"},
                               {"0.000", "0.000", "0.000"},
                               {"1.00", "1.00", "1.00"},
                               {"0.000", "0.000", "0.000"}};
  for (int m = 0; m < 5; ++m) EXPECT_EQ(measure(m), want[m]) << m;
  EXPECT_EQ(w->Panel2->text(), "Program Output");
  // The report names both counts: 2 species, 7 individuals.
  EXPECT_TRUE(report().contains("      No. of Species =   2    No. of Individuals =     7")) << report().toStdString();
}

TEST_F(DivBootWindow, AHalfCountsAsTheEngineRoundsItWhileTheTableShowsItToEven) {
  fill("2", "12.5\r\n3\r\n");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XTOTNum->text(), "16");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "12");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "3");
}

TEST_F(DivBootWindow, AFixedSeedGivesTheSameReportTwiceAndTheSeedIsDrawnFromTheProgramsGenerator) {
  const FixedSeed seed(12345);
  type(w->FMTEdit, "Pitfall traps");
  fill("4", "10\r\n6\r\n3\r\n1\r\n");
  const QString first = expectRepeatableRuns([this] { return estimates() + limits(); });

  // The engine called directly with the seed 192 writes the same report.
  auto call = std::make_unique<vb::HETRESAM>();
  call->X[0] = 10;
  call->X[1] = 6;
  call->X[2] = 3;
  call->X[3] = 1;
  call->N = 4;
  call->LCL = 2;
  call->IX = 192;
  expectEngineWrites(*call, "Pitfall traps", first);
  EXPECT_EQ(w->BMNum[0]->text(), QString::number(call->BM[0], 'f', 3));
}

TEST_F(DivBootWindow, ANewConfidenceLevelClearsOnlyTheLimits) {
  fill("4", "10\r\n6\r\n3\r\n1\r\n");
  run();
  ASSERT_TRUE(messages().empty()) << texts().join("|").toStdString();
  const QStringList kept = estimates();
  ASSERT_NE(kept[1], "0.000");
  clickOption(w->RadioGroup2->button(2));
  EXPECT_EQ(w->CLLabel->text(), "Bootstrap Measures of Heterogeneity and 99% Confidence Limits");
  EXPECT_EQ(estimates(), kept);
  EXPECT_EQ(w->XTOTNum->text(), "20");
  EXPECT_EQ(limits(), QStringList({"0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.00", "0.00", "0.000",
                                   "0.000"}));
  run();
  EXPECT_TRUE(report().contains("      99% Confidence Limits:")) << report().toStdString();
  EXPECT_NE(w->BUCLNum[1]->text(), "0.000");
  clickOption(w->RadioGroup2->button(0));
  EXPECT_EQ(w->CLLabel->text(), "Bootstrap Measures of Heterogeneity and 90% Confidence Limits");
  // Any other input clears them all.
  run();
  enter(w->NSPNum, "4");
  EXPECT_EQ(estimates(), QStringList({"0.000", "0.000", "0.000", "0.00", "0.000"}));
  EXPECT_EQ(w->XTOTNum->text(), "0");
}

TEST_F(DivBootWindow, RunChecksInOrderWithTheirFocus) {
  struct Case {
    const char* what;
    const char* n;
    const char* counts;
    QString message;
    const char* focus;  // where the focus goes ("Run Program" keeps it: no field to name)
  };
  const Case cases[] = {
      {"one species", "1", "5\r\n", kSpeciesRun, "NSPNum"},
      {"beyond the table", "20001", "5\r\n6\r\n", kSpeciesRun, "NSPNum"},
      {"a negative count", "3", "5\r\n-2\r\n4\r\n", kNegative, "RunBitBtn1"},
      {"a negative count below a half", "2", "5\r\n-0.4\r\n", kNegative, "RunBitBtn1"},
      {"too many individuals", "2", "20000\r\n1\r\n", kTooMany, "RunBitBtn1"},
      {"too many once rounded as the engine does", "2", "19999.5\r\n0.5\r\n", kTooMany, "RunBitBtn1"},
      // Beyond the engine's 32-bit reals: named by the run's check of the cells.
      {"beyond 32 bits", "2", "1e39\r\n1\r\n",
       "Species # 1, No. of Individuals holds 1e39. This value is too large.", "AdvStringGrid1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    w->NSPNum->setText(QString::fromLatin1(c.n));
    paste(w->AdvStringGrid1, 1, 1, QString::fromLatin1(c.counts));
    w->FMTEdit->setFocus();
    dialogs.asked.clear();
    run();
    EXPECT_EQ(messages(), errors({c.message}));
    EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
    EXPECT_EQ(w->XTOTNum->text(), "0");
  }
  // The rows read are shown as whole numbers after the species check, whatever its outcome.
  open();
  w->NSPNum->setText("1");
  paste(w->AdvStringGrid1, 1, 1, "2.5\r\n\r\n");
  run();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "2");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "");  // beyond N: not read
  // A cell that is not a number ends the run before any check.
  open();
  w->NSPNum->setText("0");
  paste(w->AdvStringGrid1, 1, 1, "abc\r\n");
  w->NSPNum->setText("2");
  dialogs.asked.clear();
  run();
  EXPECT_EQ(texts(), QStringList{"Species # 1, No. of Individuals: 'abc' is not a number."});
  // Exactly 20000 individuals run.
  open();
  fill("2", "19999.4\r\n0.5\r\n");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XTOTNum->text(), "20000");
}

TEST_F(DivBootWindow, TypedCountsAreCheckedAndTheColumnShownAsWholeNumbers) {
  enter(w->NSPNum, "3");
  w->AdvStringGrid1->setCells(1, 3, "");
  w->AdvStringGrid1->setCells(1, 20000, "7.5");
  struct Case {
    const char* typed;
    QStringList messages;
    const char* shown;
  };
  const Case cases[] = {
      {"0", {kNotPositive}, "5"},
      {"-3", {kNotPositive}, "5"},
      {"x", {"Species # 1, No. of Individuals: 'x' is not a number."}, "5"},
      {"2.5", {}, "2"},
      {"3.5", {}, "4"},
      {"17", {}, "17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    w->AdvStringGrid1->setCells(1, 1, "5");
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid1, 1, 1, QString::fromLatin1(c.typed));
    EXPECT_EQ(texts(), c.messages);
    EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), c.shown);
  }
  // The whole column was rewritten: blank cells as 0, rows beyond N too.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 20000), "8");
  // A pasted block is taken as it is.
  paste(w->AdvStringGrid1, 1, 2, "4.5\r\n");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "4.5");
}

TEST_F(DivBootWindow, SpeciesFieldSetsTheRowsAndAClickAsksForIt) {
  enter(w->NSPNum, "5");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 6);
  enter(w->NSPNum, "20001");
  EXPECT_EQ(texts(), QStringList{kSpeciesExit});
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 20001);
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{kSpeciesFirst});
  dialogs.asked.clear();
  run();
  EXPECT_EQ(messages(), errors({kSpeciesRun}));
}

TEST_F(DivBootWindow, SavedFileReopensToTheSameInputsAndResults) {
  const FixedSeed seed(777);
  type(w->FMTEdit, "Moth trap, garden");
  fill("5", "12\r\n7\r\n4\r\n2\r\n1\r\n");
  clickOption(w->RadioGroup2->button(0));
  run();
  const QStringList shown = estimates() + limits();
  EXPECT_EQ(expectRoundTrip("moths.in"),
            QByteArray("Moth trap, garden\r\n1\t...% Confidence Limits: 1=90  2=95  3=99\r\n5\t...Number of species\r\n"
                       "12\t...array of abundances\r\n7\r\n4\r\n2\r\n1\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Moth trap, garden");
  EXPECT_EQ(w->RadioGroup2->code(), 1);
  EXPECT_EQ(w->CLLabel->text(), "Bootstrap Measures of Heterogeneity and 90% Confidence Limits");
  EXPECT_EQ(w->NSPNum->text(), "5");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 6);
  run();
  EXPECT_EQ(estimates() + limits(), shown);
  EXPECT_EQ(w->XTOTNum->text(), "26");

  // Counts read from a file are kept as read (12.5 is not rounded away); a bad code or
  // size is refused.
  load(dataFile("half.in", "Half\r\n2\r\n2\r\n12.5\r\n0.3\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "12.5");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "0.3");  // not lost as 0
  load(dataFile("code.in", "Code\r\n4\r\n2\r\n1\r\n1\r\n"));
  EXPECT_EQ(texts(), QStringList{"The confidence code must be 1, 2 or 3."});
  dialogs.asked.clear();
  load(dataFile("size.in", "Size\r\n2\r\n20001\r\n1\r\n1\r\n"));
  EXPECT_EQ(texts(), QStringList{kSpeciesExit});
}

TEST_F(DivBootWindow, TheWaitPanelShowsDuringTheCallAndStaysAfterAFailedOne) {
  fill("2", "7\r\n3\r\n");
  ASSERT_TRUE(QDir().mkpath(reportPath()));  // the report cannot be written
  run();
  EXPECT_EQ(texts(), QStringList{"Unknown error occurred in file HETRESAM.DLL. \n\nRe-installing Verdalis may fix this "
                                 "problem."});
  EXPECT_EQ(w->Panel2->text(), "Calculation of Bootstrapped Confidence Limits in Progress, please wait....");
  EXPECT_EQ(w->XTOTNum->text(), "0");
  ASSERT_TRUE(QDir(reportPath()).removeRecursively());
  run();
  EXPECT_EQ(w->Panel2->text(), "Program Output");
  EXPECT_EQ(w->XTOTNum->text(), "10");
}

TEST_F(DivBootWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("DiveBoot.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NSPNum->text(), "12");
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Bootstrap_Heterogeneity_Measures.rtf");
  // The worked example: 240 individuals; the estimates vary a little from run to run, so
  // the topic quotes them to two decimals (N1 to one) as most runs give them. Runs with
  // several seeds stay within a unit of that last decimal.
  EXPECT_TRUE(help.contains("240 beetles"));
  struct Quoted {
    const char* text;  // as the topic words it
    double value, lower, upper, within;
  };
  const Quoted quoted[5] = {{"0.79 (0.76 to 0.82)", 0.79, 0.76, 0.82, 0.01},
                            {"4.76 (4.1 to 5.5)", 4.76, 4.1, 5.5, 0.05},
                            {"2.64 bits (2.46 to 2.80)", 2.64, 2.46, 2.80, 0.015},
                            {"6.2 (5.5 to 7.0)", 6.2, 5.5, 7.0, 0.1},
                            {"2.52 bits (2.35 to 2.68)", 2.52, 2.35, 2.68, 0.015}};
  for (const Quoted& q : quoted) EXPECT_TRUE(help.contains(q.text)) << q.text;
  for (std::uint32_t s : {1u, 12345u, 99999u, 4000000000u}) {
    const FixedSeed seed(s);
    run();
    ASSERT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(w->XTOTNum->text(), "240");
    for (int m = 0; m < 5; ++m) {
      EXPECT_NEAR(w->BMNum[m]->value(), quoted[m].value, quoted[m].within) << m << " seed " << s;
      EXPECT_NEAR(w->BLCLNum[m]->value(), quoted[m].lower, quoted[m].within) << m << " seed " << s;
      EXPECT_NEAR(w->BUCLNum[m]->value(), quoted[m].upper, quoted[m].within) << m << " seed " << s;
    }
  }
  EXPECT_TRUE(report().contains("      No. of Species =  12    No. of Individuals =   240")) << report().toStdString();
  // "Save Output " copies the report.
  const QString out = profile.folder("kept") + "/beetles.out";
  dialogs.fileAnswers.push_back(out);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  EXPECT_EQ(vs::testing::readAll(out), vs::testing::readAll(reportPath()));
}

// Hill's numbers N1 and N2 carry their order as an index, as the window's labels show it:
// a raised 2 or 1 would read as N squared.
TEST_F(DivBootWindow, HelpTopicWritesHillsNumbersWithAnIndex) {
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Bootstrap_Heterogeneity_Measures.rtf");
  EXPECT_FALSE(help.contains("N\\'b2"));
  EXPECT_FALSE(help.contains("N\\'b9"));
  EXPECT_TRUE(help.contains("N\\sub 2\\nosupersub"));
  EXPECT_TRUE(help.contains("N\\sub 1\\nosupersub"));
}

}  // namespace
