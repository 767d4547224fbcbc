// The sequential Schnabel window, driven as a user drives it.
//
// Expected values by hand and in R (tools/oracles/sequential_plans.R): samples are summed
// until the recaptures reach SR; with the recaptures obtained by then (R), the totals
// caught (SCT) and the sum of caught times marked at large before each sample (SCM,
// marked at large growing by caught - recaptured), Goodman N = SCT^2 / (2 R) with limits
// 2 SCT^2 / (sqrt(4 R - 1) +- 1.96)^2, Chapman N = SCM / R with limits
// 4 SCM / (sqrt(4 R - 1) +- 1.96)^2.
//   (10, 0), (12, 2), (15, 4), (10, 5), SR 10: recaptures R = 11 at sample 4, SCT 47,
//   at large 0, 10, 20, 31, SCM 730: Goodman 2209 / 22 = 100.4091, 60.89865 to
//   209.0229; Chapman 66.36364, 40.24990 to 138.1500.
//   The same with SR 50: never reached, no estimate.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "form_sequent5.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kAlpha = QStringLiteral("Alpha must be between 0 and 1.");
const QString kBeta = QStringLiteral("Beta must be between 0 and 1.");
const QString kRecaptures = QStringLiteral("Number of recaptures must be at least 2.");
const QString kNegative = QStringLiteral("Values entered in table cannot be negative.");
QString markedFault(int row) {
  return QStringLiteral(
             "The number Already Marked cannot be greater than the animals marked in the samples before it (Number "
             "of Captures - Already Marked, summed).  Check Sample Time # ") +
         QString::number(row) + QStringLiteral(".");
}
const QString kNoEstimate = QStringLiteral(
    "The recaptures have not reached the predetermined number: no population estimate until they do.");
QString sampleFault(int row) {
  return QStringLiteral(
             "The number Newly Marked and Released + the number Already Marked cannot be greater than the total "
             "Number of Captures.  Check Sample Time # ") +
         QString::number(row) + QStringLiteral(".");
}

// The four samples of the worked case, rows "caught\tmarked\tnew".
const QString kFour = QStringLiteral("10\t0\t10\r\n12\t2\t10\r\n15\t4\t11\r\n10\t5\t5\r\n");

class Sequent5Window : public WindowFixture<TFormSequent5> {
 protected:
  void enterAll(const QString& alpha, const QString& beta, const QString& sr) {
    type(w->ALNum, alpha);
    type(w->BENum, beta);
    type(w->SRNum, sr);
  }
  QStringList estimates() const {
    return {w->XN1Num->text(), w->X4Num->text(), w->X5Num->text(),
            w->XN1CNum->text(), w->X4CNum->text(), w->X5CNum->text()};
  }
  QStringList row(int r) const {
    return {w->AdvStringGrid1->cells(1, r), w->AdvStringGrid1->cells(2, r), w->AdvStringGrid1->cells(3, r)};
  }
  bool resultsAreZero() const {
    for (auto* f : {w->JNum, w->SRTNum, w->XN1Num, w->X4Num, w->X5Num, w->XN1CNum, w->X4CNum, w->X5CNum})
      if (f->value() != 0) return false;
    return true;
  }
  bool reachedShown() const { return !w->JLabel->isHidden() && !w->JNum->isHidden() && w->SRTLabel->isHidden(); }
  bool notReachedShown() const { return w->JLabel->isHidden() && w->JNum->isHidden() && !w->SRTLabel->isHidden(); }
};

TEST_F(Sequent5Window, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Sequential Sampling:  Schnabel Estimation,  Version 7.4"));
  EXPECT_EQ(w->libraryFile(), QStringLiteral("STEPSAMP.DLL"));
  const QStringList headers{"Sample Time", "Number of Captures", "Already Marked", "Newly Marked and Released"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(w->AdvStringGrid1->cells(c, 0), headers[c]);
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 100);
  for (int r : {1, 57, 100}) {
    EXPECT_EQ(w->AdvStringGrid1->cells(0, r), QString::number(r));
    EXPECT_EQ(row(r), QStringList(3, "0"));
  }
  EXPECT_EQ(w->ALNum->decimals(), 3);
  EXPECT_EQ(w->BENum->decimals(), 3);
  EXPECT_EQ(w->SRNum->decimals(), 4);
  EXPECT_EQ(w->JLabel->text(), QStringLiteral("You exceeded the predetermined number of recaptures in sample # "));
  EXPECT_EQ(w->SRTLabel->text(), QStringLiteral("You have not yet reached the predetermined number of recaptures.  "
                                                "You need to collect more samples."));
  EXPECT_TRUE(reachedShown());
  EXPECT_EQ(w->Label11->text(), QStringLiteral("0"));
  EXPECT_EQ(w->findChild<QLabel*>("LabelNote")->text(),
            QStringLiteral("Use Chapman's model for small populations in which less than 10% of the population is "
                           "marked."));
  for (auto* f : {w->XN1Num, w->X4Num, w->X5Num, w->XN1CNum, w->X4CNum, w->X5CNum}) EXPECT_EQ(f->decimals(), 1);
}

TEST_F(Sequent5Window, RecapturesReachedShowTheSampleAndBothEstimates) {
  type(w->FMTEdit, QStringLiteral("Water voles, Ditch 3"));
  enterAll("0.05", "0.05", "10");
  paste(w->AdvStringGrid1, 1, 1, kFour);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_TRUE(reachedShown());
  EXPECT_EQ(w->JNum->text(), QStringLiteral("4"));
  EXPECT_EQ(w->SRTNum->text(), QStringLiteral("11"));
  EXPECT_EQ(w->Label11->text(), QStringLiteral("4"));
  EXPECT_EQ(estimates(), (QStringList{"100.4", "60.9", "209.0", "66.4", "40.2", "138.2"}));
  EXPECT_TRUE(w->ResultNoteLabel->reasons().isEmpty());
  const QString r = report();
  EXPECT_TRUE(r.contains(QStringLiteral("  ** Water voles, Ditch 3")));
  EXPECT_TRUE(r.contains(QStringLiteral("  You exceeded the predetermined No. of Recaptures in Sample   4\r\n")));
}

TEST_F(Sequent5Window, RecapturesNotReachedSayMoreSamplesAreNeededAndClearingKeepsThatChoice) {
  enterAll("0.05", "0.05", "50");
  paste(w->AdvStringGrid1, 1, 1, kFour);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_TRUE(notReachedShown());
  EXPECT_EQ(w->SRTNum->text(), QStringLiteral("11"));
  EXPECT_EQ(w->Label11->text(), QStringLiteral("all"));
  // No estimate from an unfinished series: the fields blank, the note says why, and the
  // report ends after the samples.
  EXPECT_EQ(estimates(), QStringList(6, QString()));
  EXPECT_EQ(w->ResultNoteLabel->reasons(), kNoEstimate);
  const QString r = report();
  EXPECT_TRUE(r.contains(QStringLiteral("    You need to collect more samples.\r\n")));
  EXPECT_FALSE(r.contains(QStringLiteral("Population Estimate")));

  // A change clears the numbers; "all" and the message stay as the run left them.
  QTest::keyClick(w->ALNum, Qt::Key_End);
  QTest::keyClick(w->ALNum, Qt::Key_1);
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->Label11->text(), QStringLiteral("all"));
  EXPECT_TRUE(notReachedShown());

  // A run that reaches the number brings the sample back.
  enterAll("0.05", "0.05", "10");
  run();
  EXPECT_TRUE(reachedShown());
  EXPECT_EQ(w->Label11->text(), QStringLiteral("4"));
}

// A sample that brings the recaptures exactly to SR ends the series there; the total
// counts only the samples up to it.
TEST_F(Sequent5Window, ExactlyTheNumberEndsTheSeries) {
  enterAll("0.05", "0.05", "6");
  paste(w->AdvStringGrid1, 1, 1, kFour);
  run();
  EXPECT_TRUE(reachedShown());
  EXPECT_EQ(w->JNum->text(), QStringLiteral("3"));
  EXPECT_EQ(w->SRTNum->text(), QStringLiteral("6"));
  // SCT 37: Goodman 1369 / 12 = 114.1; SCM 0 + 120 + 300 = 420: Chapman 70.0.
  EXPECT_EQ(w->XN1Num->text(), QStringLiteral("114.1"));
  EXPECT_EQ(w->XN1CNum->text(), QStringLiteral("70.0"));
}

TEST_F(Sequent5Window, ClickIntoTheTableClearsTheResults) {
  enterAll("0.05", "0.05", "10");
  paste(w->AdvStringGrid1, 1, 1, kFour);
  run();
  ASSERT_EQ(w->XN1CNum->text(), QStringLiteral("66.4"));
  clickCell(w->AdvStringGrid1, 2, 7);
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->Label11->text(), QStringLiteral("4"));
  EXPECT_TRUE(messages().empty());
}

TEST_F(Sequent5Window, BlankCellsBecomeZeroWhenTheRunReadsThem) {
  enterAll("0.05", "0.05", "10");
  paste(w->AdvStringGrid1, 1, 1, kFour);
  w->AdvStringGrid1->setCells(3, 2, QString());
  w->AdvStringGrid1->setCells(1, 100, QStringLiteral(" "));
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 2), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 100), QStringLiteral("0"));
  EXPECT_EQ(w->XN1CNum->text(), QStringLiteral("66.4"));  // the third column is not used
}

// The three fields typed, then `rows` pasted from row 1 (taken without the cell checks):
// at the run the case's boxes (none: the run goes through) and the field that takes the
// focus (nullptr: none, it stays on "Run Program").
Refusal checked(const char* name, const char* alpha, const char* beta, const char* sr, const char* rows,
                const QString& message, const char* focus = nullptr) {
  std::vector<Edit> edits{keyed("ALNum", alpha), keyed("BENum", beta), keyed("SRNum", sr)};
  if (*rows) edits.push_back(pasted("AdvStringGrid1", 1, 1, rows));
  return Refusal{name, {}, nullptr, edits, message, focus ? focus : message.isEmpty() ? nullptr : "RunBitBtn1"}
      .showingWhileEditing(std::nullopt);
}

const std::vector<Refusal>& checkCases() {
  static const std::vector<Refusal> cases = {
      checked("alpha_zero", "0", "0.05", "10", "", kAlpha, "ALNum"),
      checked("alpha_one", "1", "0.05", "10", "", kAlpha, "ALNum"),
      checked("beta_zero", "0.05", "0", "10", "", kBeta, "BENum"),
      checked("beta_one", "0.05", "1", "10", "", kBeta, "BENum"),
      checked("recaptures_below_two", "0.05", "0.05", "1.5", "", kRecaptures, "SRNum"),
      checked("recaptures_empty", "0.05", "0.05", "", "", kRecaptures, "SRNum"),
      checked("recaptures_two", "0.05", "0.05", "2", "10\t0\t10\r\n12\t2\t10\r\n", {}),
      // The sample number ends the message.
      checked("marked_and_new_above_caught", "0.05", "0.05", "10", "10\t0\t10\r\n12\t2\t10\r\n10\t6\t5\r\n",
              sampleFault(3)),
      checked("negative_cell", "0.05", "0.05", "10", "10\t0\t10\r\n12\t-2\t10\r\n", kNegative),
      // Row by row: row 2's sum before row 3's negative cell, and within a row the sign
      // first.
      checked("rows_in_order", "0.05", "0.05", "10", "10\t0\t10\r\n5\t3\t3\r\n-1\t0\t0\r\n", sampleFault(2)),
      checked("sign_before_sum_in_a_row", "0.05", "0.05", "10", "10\t0\t10\r\n5\t9\t-1\r\n", kNegative),
      checked("a_late_row", "0.05", "0.05", "10", "", sampleFault(100)).then(written("AdvStringGrid1", 2, 100, "1")),
      // No marked animal can be recaptured before any was marked, nor more than are at
      // large (caught unmarked in the samples before).
      checked("recaptured_in_the_first_sample", "0.05", "0.05", "10", "10\t2\t8\r\n", markedFault(1)),
      checked("recaptured_more_than_at_large", "0.05", "0.05", "10", "10\t0\t10\r\n30\t12\t18\r\n", markedFault(2)),
      checked("recaptured_all_at_large", "0.05", "0.05", "10", "10\t0\t10\r\n30\t10\t20\r\n", {}),
      // The fields before the table.
      checked("fields_first", "0.05", "0.05", "1", "10\t0\t10\r\n5\t9\t-1\r\n", kRecaptures, "SRNum"),
      // A cell that is not a whole number ends the run before any check.
      checked("text_cell", "0", "0.05", "10", "10\t0\t10\r\nten\t0\t0\r\n",
              QStringLiteral("Sample Time 2, Number of Captures must be a whole number ('ten' is not).")),
      checked("decimal_cell", "0.05", "0.05", "10", "10\t0\t10\r\n12\t2.5\t0\r\n",
              QStringLiteral("Sample Time 2, Already Marked must be a whole number ('2.5' is not).")),
  };
  return cases;
}

TEST_F(Sequent5Window, ChecksInOrder) {
  for (const Refusal& c : checkCases()) {
    SCOPED_TRACE(c.name);
    open();
    dialogs.asked.clear();
    expectRefused(c);
    if (!c.boxes.list.empty()) {
      EXPECT_TRUE(resultsAreZero());
    }
  }
}

struct TypedCase {
  const char* name;
  int col;
  const char* typed;
  QString message;  // empty: the value is taken
};

TEST_F(Sequent5Window, TypedValuesAreCheckedByColumn) {
  const TypedCase cases[] = {
      {"captures_zero", 1, "0", QStringLiteral("Number of captures must be at least 1.")},
      {"captures_negative", 1, "-4", QStringLiteral("Number of captures must be at least 1.")},
      {"captures_one", 1, "1", {}},
      {"recaptures_negative", 2, "-1", QStringLiteral("Number of recaptures cannot be a negative value.")},
      {"recaptures_zero", 2, "0", {}},
      {"new_negative", 3, "-1", QStringLiteral("Number of deaths cannot be a negative value.")},
      {"new_zero", 3, "0", {}},
      {"not_a_whole_number", 2, "1.5", QStringLiteral("Sample Time 2, Already Marked must be a whole number ('1.5' "
                                                      "is not).")},
      {"text", 3, "x", QStringLiteral("Sample Time 2, Newly Marked and Released must be a whole number ('x' is not).")},
      {"blank", 1, "", QStringLiteral("Sample Time 2, Number of Captures is empty; it needs a whole number.")},
  };
  paste(w->AdvStringGrid1, 1, 1, kFour);
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.asked.clear();
    const QString before = w->AdvStringGrid1->cells(c.col, 2);
    typeCell(w->AdvStringGrid1, c.col, 2, QString::fromLatin1(c.typed));
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
      EXPECT_EQ(w->AdvStringGrid1->cells(c.col, 2), QString::fromLatin1(c.typed));
      w->AdvStringGrid1->setCells(c.col, 2, before);
    } else {
      EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
      EXPECT_EQ(w->AdvStringGrid1->cells(c.col, 2), before);
    }
  }
}

TEST_F(Sequent5Window, SavedFileKeepsEverySampleUpToTheLastWithCaptures) {
  type(w->FMTEdit, QStringLiteral("Crayfish, Mill Brook"));
  enterAll("0.05", "0.1", "10");
  // Sample 3 left empty between samples 2 and 4.
  paste(w->AdvStringGrid1, 1, 1, QStringLiteral("10\t0\t10\r\n12\t2\t10\r\n0\t0\t0\r\n15\t4\t11\r\n"));
  run();
  const QStringList results = estimates();
  // Something in the table before the load: the load starts from zeros.
  const auto filled = [&] { paste(w->AdvStringGrid1, 1, 6, QStringLiteral("9\t1\t1\r\n")); };
  EXPECT_EQ(saveAndReopen(QStringLiteral("crayfish.in"), filled),
            QByteArray("Crayfish, Mill Brook\r\n"
                       "5\t... Type of data 5=Schnabel Estimate\r\n"
                       "0.050\t...Alpha\r\n"
                       "0.100\t...Beta\r\n"
                       "10\t...Predetermined number of recaptures for stopping rule\r\n"
                       "10\t0\t10\t...no. captures, recaptures, newly marked\r\n"
                       "12\t2\t10\r\n"
                       "0\t0\t0\r\n"
                       "15\t4\t11\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Crayfish, Mill Brook"));
  EXPECT_EQ(w->SRNum->text(), QStringLiteral("10.0000"));
  EXPECT_EQ(row(4), (QStringList{"15", "4", "11"}));
  EXPECT_EQ(row(6), QStringList(3, "0"));
  run();
  EXPECT_EQ(estimates(), results);
}

// SR is saved as a whole number: the whole part of the field's value.
TEST_F(Sequent5Window, RecapturesAreSavedAsAWholeNumber) {
  for (auto [typed, written] : {std::pair{"10.0000", "10"}, std::pair{"12.7", "12"}, std::pair{"abc", "0"}}) {
    SCOPED_TRACE(typed);
    type(w->SRNum, QString::fromLatin1(typed));
    const QList<QByteArray> lines = saved(QStringLiteral("sr.in")).split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[4], QByteArray(written) + "\t...Predetermined number of recaptures for stopping rule\r");
    // An empty table still writes sample 1.
    EXPECT_EQ(lines[5], QByteArray("0\t0\t0\t...no. captures, recaptures, newly marked\r"));
    EXPECT_EQ(lines.size(), 7);
  }
}

TEST_F(Sequent5Window, FileLinesAfterTheHundredthAreIgnored) {
  QByteArray file = "Long\r\n5\r\n0.05\r\n0.05\r\n10\r\n";
  for (int i = 1; i <= 103; ++i) file += QByteArray::number(i) + "\t0\t" + QByteArray::number(i) + "\r\n";
  load(dataFile("long.in", file));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::rowsCutMessage(100)});  // and says so
  EXPECT_EQ(row(1), (QStringList{"1", "0", "1"}));
  EXPECT_EQ(row(100), (QStringList{"100", "0", "100"}));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 100);
}

TEST_F(Sequent5Window, RecapturesInAFileMustBeAWholeNumber) {
  const QString title = w->FMTEdit->text(), beta = w->BENum->text();
  load(dataFile("sr.in", "Decimal SR\r\n5\r\n0.05\r\n0.05\r\n10.5\r\n10\t0\t10\r\n"));
  EXPECT_EQ(dialogs.messageTexts(),
            QStringList{QStringLiteral(
                "Predetermined number of recaptures for stopping rule holds 10.5, which is not a whole number.")});
  // Nothing of the file stays.
  EXPECT_EQ(w->FMTEdit->text(), title);
  EXPECT_EQ(w->BENum->text(), beta);
  EXPECT_EQ(w->SRNum->text(), QStringLiteral("0"));
}

TEST_F(Sequent5Window, SampleFileLoadsAndRuns) {
  // Sequent5.in: SR 25; recaptures 0, 2, 3, 4, 5, 7, 6 reach R = 27 in sample 7; caught
  // 18 + 22 + 15 + 20 + 17 + 24 + 19 = 135, marked at large 0, 18, 38, 50, 66, 78, 95:
  // SCM 6765. Goodman 135^2 / 54 = 337.5 (240.7682 to 518.5453), Chapman 250.5556
  // (178.7432 to 384.9612) with sqrt(107) -+ 1.96.
  load(sample("Sequent5.in"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(row(8), (QStringList{"21", "9", "12"}));
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_TRUE(reachedShown());
  EXPECT_EQ(w->JNum->text(), QStringLiteral("7"));
  EXPECT_EQ(w->SRTNum->text(), QStringLiteral("27"));
  EXPECT_EQ(w->Label11->text(), QStringLiteral("7"));
  EXPECT_EQ(estimates(), (QStringList{"337.5", "240.8", "518.5", "250.6", "178.7", "385.0"}));
  // The help topic's worked example shows these numbers.
  const QString help = helpTopicText(QStringLiteral("Sequential_Schnabel"));
  EXPECT_TRUE(help.contains(QStringLiteral("Goodman estimate of 337.5 (240.8 to 518.5)")));
  EXPECT_TRUE(help.contains(QStringLiteral("Chapman estimate of 250.6 (178.7 to 385.0)")));
  EXPECT_TRUE(help.contains(QStringLiteral("The recaptures reach 27 in sample 7")));
}

}  // namespace
