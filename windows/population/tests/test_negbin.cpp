// The negative binomial window, driven as a user drives it, with raw counts and with a
// frequency table. Expected values by hand and from R (tools/oracles/quadrat_counts.R):
//   58 leaves holding 0..7 aphids 20, 13, 9, 6, 4, 3, 2, 1 times: sum 99, sum of squares
//   363, mean 1.7068966, variance (363 - 99^2 / 58) / 57 = 3.4038113, ratio 1.9941520,
//   chi-square 113.667 on 57 d.f., Morisita (363 - 99) 58 / (99^2 - 99) = 1.5782313;
//   k by maximum likelihood (theta.ml 1.405831; the window shows the engine's root
//   1.40586), expected frequencies 58 dnbinom(x, k, mu) with that k, the last class the
//   rest; normal limits of the mean with t = 2.000 (the table's row for 57 d.f.):
//   1.2224 to 2.1914.
//   Counts 3, 1, 0, 0, 4: mean 1.6, variance 3.3, Morisita 1.6071429.
//   One quadrat: by hand (its test).
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "block_selection.h"
#include "counts_or_frequencies_checks.h"
#include "form_negbin.h"
#include "quadrat_counts.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kNegative = QStringLiteral("Values cannot be negative.");
const QString kTooLarge = QStringLiteral("Counts cannot be greater than 3999.");
const QString kNoK = QStringLiteral("Negative Binomial k not calculated - these data cannot be described by a "
                                    "negative binomial distribution.");
const QString kTooSmall = QStringLiteral("Sample size is too small to calculate the Chi-squared test for goodness "
                                         "of fit of the negative binomial.");

const QStringList kLeaves = {"20", "13", "9", "6", "4", "3", "2", "1"};

// What shows about k and its fit: k, "not calculated", the fit group, "too small".
struct Shown {
  bool k, nowork, fit, tooSmall;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{k " << s.k << ", nowork " << s.nowork << ", fit " << s.fit << ", too small " << s.tooSmall << "}";
}

class NegBinWindow : public WindowTest<TFormNegBin> {
 protected:
  void raw() { clickOption(w->RadioGroupIDATA->button(0)); }
  void frequency() { clickOption(w->RadioGroupIDATA->button(1)); }
  // Frequencies of classes 0, 1, 2, ... pasted into the frequency table.
  void frequencies(const QStringList& f) {
    frequency();
    paste(w->AdvStringGrid2, 1, 1, f.join("\r\n") + "\r\n");
  }
  // Counts pasted into the raw table from row 1.
  void counts(const QStringList& c) {
    raw();
    paste(w->AdvStringGrid1, 1, 1, c.join("\r\n") + "\r\n");
  }
  std::vector<vp::NumberField*> resultFields() const {
    return {w->XBARNum, w->VARNum,  w->VNEWNum,  w->ANNum, w->CHI2Num, w->NDFNum, w->ALPH8Num, w->MORISNum, w->XIPNum,
            w->KNum,    w->CHI3Num, w->NDF2Num, w->ALPH9Num, w->N1Num, w->N5Num,  w->TLCNum,  w->TUCNum};
  }
  bool resultsAreZero() const {
    for (vp::NumberField* f : resultFields())
      if (f->value() != 0) return false;
    for (int r : {1, 2, 10, 4000})
      for (int c = 0; c < 3; ++c)
        if (w->AdvStringGrid3->cells(c, r) != "0") return false;
    return true;
  }
  // Shown or hidden by the window (the page they are on may not be the current one).
  Shown shown() const {
    const auto on = [](const QWidget* c) { return !c->isHidden(); };
    bool fit = on(w->fitGroup.front());
    for (QWidget* c : w->fitGroup) EXPECT_EQ(on(c), fit) << c->objectName().toStdString();
    EXPECT_EQ(on(w->LabelK), on(w->KNum));
    return {on(w->KNum), on(w->LabelNowork), fit, on(w->LabelTooSmall)};
  }
};

TEST_F(NegBinWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Sampling from a Negative Binomial Distribution,  Version 7.4"));
  EXPECT_EQ(w->RadioGroupIDATA->title(), QStringLiteral(" Data Input "));
  EXPECT_EQ(w->RadioGroupIDATA->itemText(0), QStringLiteral("Raw Data"));
  EXPECT_EQ(w->RadioGroupIDATA->itemText(1), QStringLiteral("Frequency Distribution"));
  EXPECT_TRUE(w->RadioGroupIDATA->button(1)->isChecked());
  EXPECT_EQ(w->RadioGroupLCL->title(), QStringLiteral("Confidence Limits"));
  EXPECT_TRUE(w->RadioGroupLCL->button(1)->isChecked());
  EXPECT_EQ(w->IDATA, 2);
  EXPECT_EQ(w->LCL, 2);
  // The frequency table shows; the raw one, in the same place, does not. The class values
  // are an ordinary column.
  expectCountsOrFrequenciesAsOpened(w->AdvStringGrid1, w->AdvStringGrid2, 4000, 0);
  EXPECT_TRUE(vp::usesBlockSelection(w->AdvStringGrid1));
  EXPECT_TRUE(vp::usesBlockSelection(w->AdvStringGrid2));
  EXPECT_EQ(w->AdvStringGrid3->fixedCols(), 0);
  EXPECT_EQ(w->AdvStringGrid3->dataRows(), 4000);
  EXPECT_EQ(w->AdvStringGrid3->cells(2, 0), QStringLiteral("Theoretical Frequency - Negative Binomial"));
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(shown(), (Shown{true, false, true, false}));
  EXPECT_EQ(w->LabelNowork->text(), kNoK);
  EXPECT_EQ(w->LabelTooSmall->text(), kTooSmall);
  EXPECT_EQ(w->LabelITYPE->text(), QStringLiteral("(using a normal approximation for large samples)"));
  EXPECT_EQ(w->LabelCL->text(), QStringLiteral("95% Confidence Limits for the Mean"));
}

TEST_F(NegBinWindow, FrequencyTableGivesMomentsMorisitaKAndTheExpectedFrequencies) {
  type(w->FMTEdit, QStringLiteral("Aphids on bean leaves"));
  frequencies(kLeaves);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XBARNum->text(), "1.7069");
  EXPECT_EQ(w->VARNum->text(), "3.40381");
  EXPECT_EQ(w->VNEWNum->text(), "1.994");
  EXPECT_EQ(w->ANNum->text(), "58");
  EXPECT_EQ(w->CHI2Num->text(), "113.667");
  EXPECT_EQ(w->NDFNum->text(), "57");
  EXPECT_NEAR(w->ALPH8Num->value(), 1.217795605e-05, 1e-5);
  EXPECT_EQ(w->MORISNum->text(), "1.578");
  EXPECT_NEAR(w->KNum->value(), 1.405831067, 1e-4);
  EXPECT_EQ(w->KNum->text(), "1.40586");
  EXPECT_EQ(w->TLCNum->text(), "1.2224");
  EXPECT_EQ(w->TUCNum->text(), "2.1914");
  EXPECT_EQ(w->LabelITYPE->text(), QStringLiteral("(using a normal approximation for large samples)"));
  EXPECT_EQ(shown(), (Shown{true, false, true, false}));
  EXPECT_EQ(w->NDF2Num->text(), "3");
  // 58 dnbinom(x, 1.40586, mu = 99 / 58) for classes 0..8, the rest in class 9.
  const QStringList expected = {"18.972", "14.626", "9.648", "6.006", "3.628",
                                "2.151",  "1.259",  "0.730", "0.421", "0.559"};
  for (int r = 1; r <= 10; ++r) {
    EXPECT_EQ(w->AdvStringGrid3->cells(0, r), QString::number(r - 1)) << r;
    EXPECT_EQ(w->AdvStringGrid3->cells(1, r), r <= 8 ? kLeaves[r - 1] : "0") << r;
    EXPECT_EQ(w->AdvStringGrid3->cells(2, r), expected[r - 1]) << r;
  }
  EXPECT_EQ(w->AdvStringGrid3->cells(2, 11), "0.000");
  // Every one of the 4000 rows is filled; class values in the number form.
  EXPECT_EQ(w->AdvStringGrid3->cells(0, 4000), "3,999");
  EXPECT_EQ(w->AdvStringGrid3->cells(1, 4000), "0");
  EXPECT_TRUE(report().contains(QStringLiteral("** Aphids on bean leaves")));
}

TEST_F(NegBinWindow, RawCountsUpToTheLastFilledRowWithBlanksInsideAsZero) {
  raw();
  EXPECT_TRUE(w->AdvStringGrid1->isVisible());
  EXPECT_FALSE(w->AdvStringGrid2->isVisible());
  typeCell(w->AdvStringGrid1, 1, 1, "3");
  typeCell(w->AdvStringGrid1, 1, 2, "1");
  typeCell(w->AdvStringGrid1, 1, 5, "4");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // Five counts went, then the end of the list: 3, 1, 0, 0, 4.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 6), " ");
  EXPECT_EQ(w->ANNum->text(), "5");
  EXPECT_EQ(w->XBARNum->text(), "1.6000");
  EXPECT_EQ(w->VARNum->text(), "3.30000");
  EXPECT_EQ(w->MORISNum->text(), "1.607");
  // The observed frequencies the engine counted; rows numbered from 0.
  const QStringList observed = {"2", "1", "0", "1", "1", "0"};
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(w->AdvStringGrid3->cells(0, r), QString::number(r - 1));
    EXPECT_EQ(w->AdvStringGrid3->cells(1, r), observed[r - 1]) << r;
  }
  EXPECT_EQ(w->AdvStringGrid3->cells(0, 4000), "3999");
  // Five quadrats are too few for the goodness-of-fit test.
  EXPECT_FALSE(shown().fit);
}

struct GateCase {
  const char* name;
  QStringList frequencies;
  const char* an;
  Shown shown;
  const char* limits;  // the method of the limits named under them
};

const char* const kNormalLimits = "(using a normal approximation for large samples)";
const char* const kSineLimits = "(using a hyperbolic sine approximation)";

const GateCase kGates[] = {
    // 58 quadrats, 3 d.f.: the test shows.
    {"fit", kLeaves, "58", {true, false, true, false}, kNormalLimits},
    // 19 quadrats, even with 2 d.f.: too small.
    {"nineteen_quadrats", {"3", "4", "4", "3", "3", "2"}, "19", {true, false, false, true}, kSineLimits},
    // 20 quadrats but 1 d.f.: too small.
    {"one_degree_of_freedom", {"5", "5", "4", "3", "2", "1"}, "20", {true, false, false, true}, kSineLimits},
    // A mean below 15 with a small k: the limits from log(x + k/2).
    {"log_limits", {"11", "3", "3", "2", "1"}, "20", {true, false, false, true}, "(using log (X+k/2) transformation)"},
    // Variance below the mean: no k, the limits from log(x + 1).
    {"no_k", {"5", "6", "5", "4"}, "20", {false, true, false, false},
     "(using log (X+1) transformation, transformed back to original scale)"},
};

class NegBinGates : public NegBinWindow, public ::testing::WithParamInterface<GateCase> {};

TEST_P(NegBinGates, KAndItsFitShowWhenTheyCanBeWorkedOut) {
  const GateCase& c = GetParam();
  frequencies(c.frequencies);
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->ANNum->text(), c.an);
  EXPECT_EQ(shown(), c.shown);
  EXPECT_EQ(w->LabelITYPE->text(), QString::fromLatin1(c.limits));
  // A click into the table clears the results and shows k and the fit group again.
  clickCell(w->AdvStringGrid2, 1, 1);
  EXPECT_EQ(shown(), (Shown{true, false, true, false}));
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, NegBinGates, ::testing::ValuesIn(kGates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NegBinWindow, ZeroVarianceShowsThatKIsNotCalculated) {
  counts({"2", "2", "2", "2"});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(shown(), (Shown{false, true, false, false}));
  EXPECT_EQ(w->XBARNum->text(), "2.0000");
  EXPECT_EQ(w->VARNum->text(), "0.00000");
  EXPECT_TRUE(report().contains(QStringLiteral("VARIANCE is zero !")));
  EXPECT_EQ(w->LabelITYPE->text(), QString::fromLatin1(kNormalLimits));  // no method: the text stays
  // Changing the data input clears and shows k again.
  frequency();
  EXPECT_EQ(shown(), (Shown{true, false, true, false}));
}

// One quadrat of 3: the mean is 3 and Morisita's index 1 x 3 x 2 / (3 x 2) = 1 (by hand),
// but there is no variance (0 / 0): the variance, the ratio, its test, the standardized
// index, k, its limits and the frequencies fitted with it show blank with the reason.
TEST_F(NegBinWindow, OneQuadratGivesNoVariance) {
  counts({"3"});
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XBARNum->text(), "3.0000");
  EXPECT_EQ(w->ANNum->text(), "1");
  EXPECT_EQ(w->MORISNum->text(), "1.000");
  for (vp::NumberField* f :
       {w->VARNum, w->VNEWNum, w->CHI2Num, w->NDFNum, w->ALPH8Num, w->XIPNum, w->KNum, w->TLCNum, w->TUCNum})
    EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(w->AdvStringGrid3->cells(2, r), QString()) << r;
  EXPECT_EQ(w->AdvStringGrid3->cells(1, 4), "1");
  EXPECT_EQ(w->ResultNoteLabel->reasons(), vw::kOneQuadrat);
}

constexpr auto& refused = countsOrFrequenciesRefusal;

const Refusal kRefused[] = {
    refused("negative_count", true, {{1, "3"}, {2, "-1"}}, {}, kNegative),
    // Below 0, however little: rounded it would pass and end the list early.
    refused("slightly_negative_count", true, {{1, "3"}, {2, "-0.4"}, {3, "5"}}, {}, kNegative),
    refused("count_above_the_classes", true, {{1, "3"}, {2, "4000"}}, {}, kTooLarge),
    refused("count_just_above", true, {{1, "3999.5"}}, {}, kTooLarge),
    // Row order decides.
    refused("too_large_before_negative", true, {{1, "5000"}, {2, "-2"}}, {}, kTooLarge),
    refused("text", true, {{2, "abc"}}, {}, QStringLiteral("Quadrat Number 2, Number of Individuals in Quadrat: "
                                                           "'abc' is not a number.")),
    // Decimal counts pass; the frequency table is not raw mode's business.
    refused("decimal_count_runs", true, {{1, "2.5"}, {2, "1"}, {3, "0"}}, {{2, "-7"}}, QString()),
    refused("negative_frequency", false, {}, {{1, "4"}, {2, "3"}, {30, "-1"}}, kNegative),
    // A negative count left in the raw table does not stop a frequency run.
    refused("raw_left_behind", false, {{1, "-5"}}, {{1, "4"}, {2, "3"}, {3, "1"}}, QString()),
};

class NegBinRefused : public NegBinWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(NegBinRefused, EachModeChecksItsOwnTable) {
  expectRefused(GetParam());
  if (GetParam().boxes.list.empty())
    EXPECT_NE(w->ANNum->value(), 0);
  else
    EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, NegBinRefused, ::testing::ValuesIn(kRefused), refusalName);

// An empty list of counts has no mean: the run refuses it and calls no engine.
TEST_F(NegBinWindow, EmptyRawTableIsRefused) {
  raw();
  run();
  EXPECT_EQ(texts(), QStringList{QStringLiteral("No count was entered: enter the number of individuals in each "
                                                "quadrat.")});
  EXPECT_EQ(w->ANNum->text(), "0");
  EXPECT_FALSE(QFile::exists(reportPath()));
  // The window goes on.
  typeCell(w->AdvStringGrid1, 1, 1, "3");
  typeCell(w->AdvStringGrid1, 1, 2, "1");
  run();
  EXPECT_EQ(w->ANNum->text(), "2");
}

TEST_F(NegBinWindow, ConfidenceLevelZeroesOnlyTheLimits) {
  frequencies(kLeaves);
  run();
  ASSERT_EQ(w->TLCNum->text(), "1.2224");
  const char* labels[] = {"90% Confidence Limits for the Mean", "95% Confidence Limits for the Mean",
                          "99% Confidence Limits for the Mean"};
  for (int item : {2, 0, 1}) {
    clickOption(w->RadioGroupLCL->button(item));
    EXPECT_EQ(w->LCL, item + 1);
    EXPECT_EQ(w->LabelCL->text(), QString::fromLatin1(labels[item]));
    EXPECT_EQ(w->TLCNum->value(), 0);
    EXPECT_EQ(w->TUCNum->value(), 0);
    EXPECT_EQ(w->XBARNum->text(), "1.7069");
    EXPECT_EQ(w->KNum->text(), "1.40586");
    EXPECT_EQ(w->AdvStringGrid3->cells(2, 1), "18.972");
    run();
  }
  // Data input clears everything.
  raw();
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(NegBinWindow, FrequencyFileWrittenUpToTheLastPositiveClassAndReadToTheEnd) {
  type(w->FMTEdit, QStringLiteral("Leaves"));
  frequencies(kLeaves);
  EXPECT_EQ(saveAndReopen("leaves.in", [&] { w->AdvStringGrid2->setCells(1, 20, "6"); }),  // reset by the load
            QByteArray("Leaves\r\n2\t...data input 1=raw data, 2=frequency distribution\r\n"
                       "2\t...% Confidence Limits 1=90, 2=95, 3=99\r\n"
                       "0\t20\t...Array of number of individuals in quadrat and observed frequency\r\n"
                       "1\t13\r\n2\t9\r\n3\t6\r\n4\t4\r\n5\t3\r\n6\t2\r\n7\t1\r\n"));
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(w->AdvStringGrid2->cells(1, r), kLeaves[r - 1]);
  EXPECT_EQ(w->AdvStringGrid2->cells(1, 20), "0");
  run();
  EXPECT_EQ(w->KNum->text(), "1.40586");
}

TEST_F(NegBinWindow, RawFileWrittenUpToTheLastCountWithBlanksAsZero) {
  type(w->FMTEdit, QStringLiteral("Snails"));
  raw();
  for (auto [row, text] : {std::pair{1, "3"}, {2, "1"}, {5, "4"}}) w->AdvStringGrid1->setCells(1, row, text);
  w->AdvStringGrid1->setCells(1, 3, "");
  clickOption(w->RadioGroupLCL->button(2));
  // A cell below the file's rows is reset to a blank by the load.
  EXPECT_EQ(saveAndReopen("snails.in", [&] { w->AdvStringGrid1->setCells(1, 9, "8"); }),
            QByteArray("Snails\r\n1\t...data input 1=raw data, 2=frequency distribution\r\n"
                       "3\t...% Confidence Limits 1=90, 2=95, 3=99\r\n"
                       "1\t3\t...Array of quadrat number and number of  individuals in quadrat\r\n"
                       "2\t1\r\n3\t0\r\n4\t0\r\n5\t4\r\n"));
  EXPECT_EQ(w->IDATA, 1);
  EXPECT_EQ(w->LCL, 3);
  EXPECT_EQ(w->LabelCL->text(), QStringLiteral("99% Confidence Limits for the Mean"));
  EXPECT_TRUE(w->AdvStringGrid1->isVisible());
  const QStringList cells = {"3", "1", "0", "0", "4", " "};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(w->AdvStringGrid1->cells(1, r), cells[r - 1]) << r;
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 9), " ");
  // An empty table still writes its first row.
  open();
  raw();
  EXPECT_TRUE(saved("snails.in").endsWith(
      "1\t0\t...Array of quadrat number and number of  individuals in quadrat\r\n"));
}

TEST_F(NegBinWindow, FrequencyThatIsNotWholeStopsTheSaveAndLeavesTheOldFile) {
  frequencies(kLeaves);
  const QString path = profile.folder("kept") + "/old.in";
  vs::testing::writeAll(path, "old contents\r\n");
  const QString folder = vs::GetDefaultFolder();
  w->AdvStringGrid2->setCells(1, 3, "2.5");
  save(path);
  ASSERT_EQ(messages().size(), 2u) << texts().join("|").toStdString();  // replace it?, then the box
  EXPECT_EQ(messages()[1], std::make_pair(vp::MessageKind::Error, QStringLiteral("Row 3, Frequency must be a whole "
                                                                                 "number ('2.5' is not).")));
  EXPECT_EQ(vs::testing::readAll(path), QByteArray("old contents\r\n"));
  EXPECT_EQ(QDir(profile.root() + "/kept").entryList(QDir::Files), QStringList{"old.in"});
  EXPECT_EQ(vs::GetDefaultFolder(), folder);
}

TEST_F(NegBinWindow, ReadingStopsAtTheEndOfTheFileOrAtTheLastRow) {
  // The first column is not read back; a count written with a point is that count; a
  // blank last line is no quadrat.
  load(file("raw.in", "Raw\r\n1\r\n2\r\n9\t3.0\r\n9\t0\r\n9\t5\r\n\r\n"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "3");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "5");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), " ");
  run();
  EXPECT_EQ(w->ANNum->text(), "3");
  // More lines than the table holds: the first 4000 are read, and the warning says so.
  QByteArray many = "Many\r\n1\r\n2\r\n";
  for (int i = 1; i <= 4005; ++i) many += QByteArray::number(i) + "\t" + QByteArray::number(i % 7) + "\r\n";
  dialogs.asked.clear();
  load(file("many.in", many));
  EXPECT_EQ(texts(), QStringList{vp::rowsCutMessage(4000)}) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4000), QString::number(4000 % 7));
  run();
  EXPECT_EQ(w->ANNum->text(), "4000");
  // Codes the window does not know.
  struct Case {
    QByteArray content;
    QString message;
  };
  for (const Case& c : {Case{"Code\r\n3\r\n2\r\n", QStringLiteral("The data input code in the file must be 1 or 2.")},
                        Case{"Code\r\n2\r\n0\r\n", QStringLiteral("The confidence code in the file must be 1, 2 or 3.")}}) {
    dialogs.asked.clear();
    load(file("code.in", c.content));
    EXPECT_EQ(texts(), QStringList{c.message});
  }
}

TEST_F(NegBinWindow, SampleFilesLoadAndRunAsTheHelpTopicShows) {
  load(sample(QStringLiteral("NegBin.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->IDATA, 2);
  run();
  // 100 leaves: mean 1.88, variance 6.0258586, ratio 3.2052, Morisita 2.1674821, k
  // (theta.ml 0.7033711), 100 dnbinom(0, k, mu = 1.88) = 40.049 empty leaves; limits
  // 1.88 -+ 1.984 sqrt(6.0258586 / 100).
  EXPECT_EQ(w->XBARNum->text(), "1.8800");
  EXPECT_EQ(w->VARNum->text(), "6.02586");
  EXPECT_EQ(w->VNEWNum->text(), "3.205");
  EXPECT_EQ(w->MORISNum->text(), "2.167");
  EXPECT_NEAR(w->KNum->value(), 0.7033711314, 1e-4);
  EXPECT_EQ(w->KNum->text(), "0.70337");
  EXPECT_EQ(w->AdvStringGrid3->cells(2, 1), "40.049");
  EXPECT_EQ(w->TLCNum->text(), "1.3930");
  EXPECT_EQ(w->TUCNum->text(), "2.3670");
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Neg_Binom.rtf"));
  for (const char* n : {"1.8800", "6.02586", "3.205", "2.167", "0.70337", "40.049", "1.3930", "2.3670", "1.8333",
                        "5.59195", "0.9504", "2.7162"})
    EXPECT_TRUE(help.contains(QString::fromLatin1(n))) << n;

  load(sample(QStringLiteral("NegBinRaw.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->IDATA, 1);
  run();
  // 30 quadrats, 55 snails: mean 1.8333, variance 5.5919540, limits with t = 2.045.
  EXPECT_EQ(w->ANNum->text(), "30");
  EXPECT_EQ(w->XBARNum->text(), "1.8333");
  EXPECT_EQ(w->VARNum->text(), "5.59195");
  EXPECT_EQ(w->MORISNum->text(), "2.101");
  EXPECT_NEAR(w->KNum->value(), 0.7685799141, 1e-4);
  EXPECT_EQ(w->TLCNum->text(), "0.9504");
  EXPECT_EQ(w->TUCNum->text(), "2.7162");
  // Both samples saved again are the same files.
  for (const char* name : {"NegBin.in", "NegBinRaw.in"}) {
    load(sample(QString::fromLatin1(name)));
    expectSavedAsRead(sample(QString::fromLatin1(name)));
  }
}

TEST(NegBinMenu, BothEntriesOpenAFreshWindow) {
  expectMenuEntriesOpenTheTablePairFresh<TFormNegBin>("TFormNegBin", vs::registerPopulationWindows);
}

}  // namespace
