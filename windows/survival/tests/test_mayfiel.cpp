// The radio telemetry (Mayfield) window, driven as a user drives it. Expected values from
// R (tools/oracles/survival_windows.R): Mayfield's estimate 1 - deaths / exposure days,
// exposure = sum of length x (alive + dead / 2); the maximum of the likelihood
// sum(alive x length x ln s + dead x ln(1 - s^length)) by optimize(); its standard error
// and limits through the square root of the mortality over the mean interval; the
// finite rate over XD days the XD-th power of each. Deaths only: by hand (its test).
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "form_mayfiel.h"
#include "saved_report.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kRange = QStringLiteral("Sample size must be between 1 and 200.");
const QString kClick = QStringLiteral("You must enter the sample size (1-200) before entering data.");
const QString kNegativeDays = QStringLiteral("This cannot be a negative value.");
const QString kNegativeTyped = QStringLiteral("You cannot input negative numbers.");
const QString kNegativeTable = QStringLiteral("You cannot input negative numbers.  Check table data input.");
const QString kShortInterval = QStringLiteral("The length of time between checks must be at least 1.");

struct Row {
  const char *length, *alive, *dead;
};
const std::vector<Row> kThreeRows = {{"1", "20", "1"}, {"3", "15", "2"}, {"7", "10", "3"}};

class MayfieldWindow : public WindowTest<TFormMayfiel> {
 protected:
  void fill(const std::vector<Row>& rows, const QString& days) {
    enterSize(w->NNum, QString::number(rows.size()));
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
      typeCell(w->AdvStringGrid1, 0, r, rows[r - 1].length);
      typeCell(w->AdvStringGrid1, 1, r, rows[r - 1].alive);
      typeCell(w->AdvStringGrid1, 2, r, rows[r - 1].dead);
    }
    enter(w->XDNum, days);
  }
  std::vector<vp::NumberField*> results() const {
    return {w->SNum, w->SMNum, w->SPNum, w->PLNum, w->PUNum, w->ZNum, w->ZLLNum, w->ZULNum};
  }
  QStringList resultTexts() const {
    QStringList out;
    for (vp::NumberField* f : results()) out << f->text();
    return out;
  }
  bool resultsAreZero() const {
    for (vp::NumberField* f : results())
      if (f->value() != 0) return false;
    return true;
  }
  std::vector<QWidget*> adjusted() const {
    return {w->LabelD1, w->LabelAdjust, w->LabelD2, w->LabelD3, w->LabelDCL, w->ZNum, w->ZLLNum, w->ZULNum};
  }
  bool adjustedShown() const {
    bool all = true, none = true;
    for (QWidget* c : adjusted()) (c->isVisible() ? none : all) = false;
    EXPECT_TRUE(all || none) << "the adjusted-rate controls show and hide together";
    return all;
  }
};

TEST_F(MayfieldWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Radio Telemetry Survival Rates (Mayfield),  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->LCL, 2);
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral("Confidence Limits"));
  // No fixed column: column 0 holds the interval lengths, preset to the row numbers.
  EXPECT_EQ(w->AdvStringGrid1->fixedCols(), 0);
  // The headings, each on two lines.
  const auto heading = [&](int col) { return w->AdvStringGrid1->cells(col, 0).replace(u'\r', u' '); };
  EXPECT_EQ(heading(0), QStringLiteral("Length of Time Between Checks"));
  EXPECT_EQ(heading(1), QStringLiteral("Number of Individuals Found Alive"));
  EXPECT_EQ(heading(2), QStringLiteral("Number of Individuals Found Dead"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 200);
  for (int r : {1, 2, 3, 200}) {
    EXPECT_EQ(w->AdvStringGrid1->cells(0, r), QString::number(r));
    EXPECT_EQ(w->AdvStringGrid1->cells(1, r), "0");
    EXPECT_EQ(w->AdvStringGrid1->cells(2, r), "0");
  }
  EXPECT_EQ(w->LabelCL->text(), QStringLiteral("95% Confidence Limits of MLE daily survival rate"));
  EXPECT_EQ(w->LabelDCL->text(), QStringLiteral("95% Confidence Limits of adjusted finite survival rate"));
  EXPECT_EQ(w->LabelD1->text(), QStringLiteral("Finite survival rate adjusted to "));
  EXPECT_FALSE(adjustedShown());
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(MayfieldWindow, RunGivesBothDailyRatesTheirLimitsAndTheAdjustedRate) {
  type(w->FMTEdit, QStringLiteral("Collared hares, spring"));
  fill(kThreeRows, "30");
  EXPECT_TRUE(adjustedShown());
  EXPECT_EQ(w->LabelAdjust->text(), "30");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(resultTexts(), (QStringList{"0.959732", "0.960386", "0.015910", "0.921647", "0.985003", "0.297423",
                                        "0.086486", "0.635515"}));
  const QString out = report();
  EXPECT_TRUE(out.contains(QStringLiteral("** Collared hares, spring")));
  EXPECT_TRUE(out.contains(QStringLiteral("Mayfield's Estimate of Daily Survival Rate = 0.959732  (Eq. 14.34)")));
  EXPECT_TRUE(out.contains(QStringLiteral("* Finite Survival Rate per   30. days =  0.297423   (Eq. 14.33)")));
}

// Each level relabels both limits and clears only the limits; the run then gives that
// level's limits.
TEST_F(MayfieldWindow, ConfidenceLevelRelabelsAndClearsOnlyTheLimits) {
  fill(kThreeRows, "30");
  struct Level {
    int item;
    const char* percent;
    QStringList limits;  // PL, PU, ZLL, ZUL
  };
  const Level levels[] = {{0, "90", {"0.928968", "0.981892", "0.109652", "0.577977"}},
                          {2, "99", {"0.905957", "0.990207", "0.051669", "0.744353"}},
                          {1, "95", {"0.921647", "0.985003", "0.086486", "0.635515"}}};
  for (const Level& l : levels) {
    run();
    clickOption(w->RadioGroup1->button(l.item));
    EXPECT_EQ(w->LCL, l.item + 1);
    EXPECT_EQ(w->LabelCL->text(), QString::fromLatin1(l.percent) + "% Confidence Limits of MLE daily survival rate");
    EXPECT_EQ(w->LabelDCL->text(),
              QString::fromLatin1(l.percent) + "% Confidence Limits of adjusted finite survival rate");
    for (vp::NumberField* f : {w->PLNum, w->PUNum, w->ZLLNum, w->ZULNum}) EXPECT_EQ(f->value(), 0);
    for (vp::NumberField* f : {w->SNum, w->SMNum, w->SPNum, w->ZNum}) EXPECT_NE(f->value(), 0);
    run();
    EXPECT_EQ((QStringList{w->PLNum->text(), w->PUNum->text(), w->ZLLNum->text(), w->ZULNum->text()}), l.limits)
        << l.percent;
  }
  EXPECT_TRUE(texts().isEmpty());
}

// The days decide on leaving the field whether the adjusted rate is shown; 0 hides it,
// while the report still holds the finite rate (1 over 0 days).
TEST_F(MayfieldWindow, AdjustedRateShowsOnlyForDaysAboveZero) {
  fill(kThreeRows, "14");
  EXPECT_TRUE(adjustedShown());
  EXPECT_EQ(w->LabelAdjust->text(), "14");
  enter(w->XDNum, "0");
  EXPECT_FALSE(adjustedShown());
  run();
  EXPECT_EQ(w->SMNum->text(), "0.960386");
  EXPECT_EQ(w->ZNum->text(), "1.000000");
  EXPECT_TRUE(report().contains(QStringLiteral("* Finite Survival Rate per    0. days =  1.000000")));
  enter(w->XDNum, "1");
  EXPECT_TRUE(adjustedShown());
  EXPECT_EQ(w->LabelAdjust->text(), "1");
  run();
  // Over one day the finite rate is the daily rate itself.
  EXPECT_EQ(w->ZNum->text(), w->SMNum->text());
  EXPECT_EQ(w->ZLLNum->text(), w->PLNum->text());
  EXPECT_EQ(w->ZULNum->text(), w->PUNum->text());
}

// The days are a whole number: "2.5" is refused at the run with the conversion box and
// the focus on the field, nothing runs and nothing is saved as 0; "30.0" is the whole
// number 30, for the adjusted rate shown, the engine and the input file alike.
TEST_F(MayfieldWindow, DaysThatAreNoWholeNumberAreRefusedAndAWholeValueReadsAsIt) {
  open();
  fill(kThreeRows, "2.5");
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  run();
  EXPECT_EQ(texts(), QStringList{"Number of days that survival rates should be adjusted to must be a whole number "
                                 "('2.5' is not)."});
  EXPECT_EQ(focusName(), "XDNum");
  EXPECT_TRUE(resultsAreZero());
  EXPECT_FALSE(reportExists());

  open();
  fill(kThreeRows, "30");
  run();
  const QString whole = report();
  open();
  fill(kThreeRows, "30.0");
  EXPECT_TRUE(adjustedShown());
  EXPECT_EQ(w->LabelAdjust->text(), "30");
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->SMNum->text(), "0.960386");
  EXPECT_EQ(report(), whole);
  EXPECT_TRUE(saveAndReopen("whole.in").endsWith("\r\n30\t...Days to adjust survival rate to\r\n"));
  run();
  EXPECT_EQ(report(), whole);
}

// Every change of an input clears all results: the size, the days, a click or a typed
// value in the table.
TEST_F(MayfieldWindow, InputChangesClearTheResults) {
  fill(kThreeRows, "30");
  const std::vector<std::function<void()>> changes = {
      [&] { enter(w->NNum, "3"); },
      [&] { enter(w->XDNum, "30"); },
      [&] { clickCell(w->AdvStringGrid1, 1, 2); },
      [&] { typeCell(w->AdvStringGrid1, 1, 1, "21"); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    run();
    ASSERT_FALSE(resultsAreZero());
    changes[i]();
    EXPECT_TRUE(resultsAreZero()) << i;
  }
}

TEST_F(MayfieldWindow, TypedValuesAreCheckedBeforeTheyAreStored) {
  // Before a size, a click asks for it.
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(texts(), QStringList{kClick});
  dialogs.asked.clear();
  enterSize(w->NNum, "2");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 2);
  typeCell(w->AdvStringGrid1, 1, 1, "12");
  typeCell(w->AdvStringGrid1, 0, 1, "-2");   // no negative length
  typeCell(w->AdvStringGrid1, 1, 2, "-1");   // nor count
  typeCell(w->AdvStringGrid1, 0, 2, "0");    // nor an interval of 0 days
  typeCell(w->AdvStringGrid1, 2, 1, "2.5");  // a whole number
  EXPECT_EQ(texts(), (QStringList{kNegativeTyped, kNegativeTyped, kShortInterval, "Row 1, Number of Individuals "
                                                                                  "Found Dead must be a whole number "
                                                                                  "('2.5' is not)."}));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 1), "1");
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 2), "2");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), "0");
  // The dead are counted apart from those found alive: more dead than alive is taken.
  typeCell(w->AdvStringGrid1, 2, 1, "13");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), "13");
  EXPECT_EQ(texts().size(), 4);
  enter(w->NNum, "201");
  EXPECT_EQ(texts().last(), kRange);
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 200);
}

// The checks in order, each with its message and focus: the days, the size, then row by
// row a negative value (focus to the table) and an interval of 0 days (its cell current).
// Values the typed checks refuse reach the table by pasting.
TEST_F(MayfieldWindow, ChecksInOrderWithTheirFocus) {
  struct Case {
    const char* name;
    const char* days;
    const char* size;
    const char* block;  // pasted at row 1, column 0
    QString message;
    QString focus;
  };
  const Case cases[] = {
      {"negative_days_first", "-3", "0", "1\t-5\t0", kNegativeDays, "XDNum"},
      // "-0.5" is no whole number: the conversion box comes before any range check.
      {"negative_fraction_of_a_day", "-0.5", "0", "1\t5\t0", "Number of days that survival rates should be adjusted "
                                                             "to must be a whole number ('-0.5' is not).", "XDNum"},
      {"size_below_range", "30", "0", "1\t-5\t0", kRange, "NNum"},
      {"size_above_range", "30", "201", "1\t-5\t0", kRange, "NNum"},
      // Far beyond the table: no row past its 200 is read, the size is refused.
      {"size_far_above_range", "30", "99999", "1\t5\t0", kRange, "NNum"},
      {"negative_length", "30", "2", "1\t5\t0\r\n-3\t5\t9", kNegativeTable, "AdvStringGrid1"},
      {"negative_dead", "30", "2", "1\t5\t-1\r\n2\t5\t9", kNegativeTable, "AdvStringGrid1"},
      {"interval_0_in_row_2", "30", "2", "1\t5\t6\r\n0\t5\t0", "The length of time between checks must be at least 1 (row 2).",
       "AdvStringGrid1"},
      {"no_whole_number", "30", "2", "1\t5\t0\r\n2.5\t5\t0", "Row 2, Length of Time Between Checks must be a whole "
                                                             "number ('2.5' is not).", "RunBitBtn1"},
  };
  for (const Case& c : cases) {
    open();
    // The fields are set as a file would set them: no range message on leaving.
    w->XDNum->setText(QString::fromLatin1(c.days));
    w->NNum->setText(QString::fromLatin1(c.size));
    paste(w->AdvStringGrid1, 0, 1, QString::fromLatin1(c.block));
    dialogs.asked.clear();
    run();
    EXPECT_EQ(texts(), QStringList{c.message}) << c.name;
    EXPECT_EQ(focusName(), c.focus) << c.name;
    EXPECT_TRUE(resultsAreZero()) << c.name;
    EXPECT_FALSE(reportExists()) << c.name;
  }
}

// Nothing but the preset lengths: no animals, no estimate; the engine says so in the
// report and every result shows blank with the reason.
TEST_F(MayfieldWindow, NoAnimalsGiveNoEstimate) {
  enterSize(w->NNum, "3");
  enter(w->XDNum, "30");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(resultTexts(), QStringList({"", "", "", "", "", "", "", ""}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("No animal was found alive or dead, so no survival rate can be estimated."));
  EXPECT_TRUE(report().contains(QStringLiteral("IMPOSSIBLE TO CALCULATE SURIVAL RATE !")));
  // As many deaths as days of exposure: 1 day x (0 alive + 2 dead / 2).
  paste(w->AdvStringGrid1, 0, 1, "1\t0\t1\r\n1\t0\t1\r\n1\t0\t0");
  run();
  EXPECT_EQ(resultTexts(), QStringList({"", "", "", "", "", "", "", ""}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("There are as many deaths as days of exposure, or more, so no survival rate can be estimated."));
}

// One line of 7 days, 0 alive, 4 dead, adjusted to 30 days: Mayfield's rate 1 - 4 / (7 x 2)
// = 0.714286 stands (by hand); the likelihood (1 - s^7)^4 is largest at s = 0, so the
// maximum-likelihood rate (once 0.426281, where Newton's steps stopped), its standard error,
// limits and the adjusted rates show blank with the reason, and the report says why.
TEST_F(MayfieldWindow, NoIntervalEndedAliveGivesNoMaximumLikelihoodRate) {
  fill({{"7", "0", "4"}}, "30");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(resultTexts(), QStringList({"0.714286", "", "", "", "", "", "", ""}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("No interval ended with the animal found alive: the likelihood is largest at a daily "
                           "survival rate of 0, so the maximum-likelihood estimate, its standard error and limits "
                           "and the adjusted rates cannot be computed."));
  EXPECT_TRUE(report().contains(QStringLiteral("   No interval ended with the animal found alive: the likelihood is")));
  EXPECT_FALSE(report().contains(QStringLiteral("Maximum Likelihood Estimate of Daily Survival Rate =")));
}

// Column 1 counts the intervals that ended with the animal found alive, as the method
// takes them: 3 alive and 5 dead in intervals of 1 day are 5.5 days of exposure, so
// Mayfield's daily survival rate is 1 - 5 / 5.5 = 0.090909 (by hand).
TEST_F(MayfieldWindow, MoreDeadThanAliveIsAValidRecord) {
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Number of Individuals\rFound Alive"));
  load(file("dead.in", "More dead\r\n1\t...n\r\n2\t...code\r\n1\t3\t5\t...rows\r\n0\t...days\r\n"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->SNum->text(), "0.090909");
  EXPECT_TRUE(helpTopicText("Radio_Telemetry_Survival").contains("a line may hold more deaths than animals found alive"));
}

TEST_F(MayfieldWindow, SaveInputDataThenOpenGivesTheSameInputsAndResults) {
  type(w->FMTEdit, QStringLiteral("Snowshoe hares 2024"));
  fill(kThreeRows, "30");
  clickOption(w->RadioGroup1->button(0));
  run();
  const QStringList before = resultTexts();
  EXPECT_EQ(saveAndReopen("hares.in"),
            QByteArray("Snowshoe hares 2024\r\n3\t...Sample size (number of lines in input table)\r\n"
                       "1\t...% Confidence Limits 1=90, 2=95, 3=99\r\n"
                       "1\t20\t1\t...Length of time between checks, # found alive, # found dead\r\n3\t15\t2\r\n7\t10\t3\r\n"
                       "30\t...Days to adjust survival rate to\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Snowshoe hares 2024"));
  EXPECT_EQ(w->NNum->text(), "3");
  EXPECT_EQ(w->XDNum->text(), "30");
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_EQ(w->LabelCL->text(), QStringLiteral("90% Confidence Limits of MLE daily survival rate"));
  EXPECT_EQ(w->LabelDCL->text(), QStringLiteral("90% Confidence Limits of adjusted finite survival rate"));
  EXPECT_TRUE(adjustedShown());
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 3);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(w->AdvStringGrid1->cells(0, r), kThreeRows[r - 1].length);
    EXPECT_EQ(w->AdvStringGrid1->cells(1, r), kThreeRows[r - 1].alive);
    EXPECT_EQ(w->AdvStringGrid1->cells(2, r), kThreeRows[r - 1].dead);
  }
  run();
  EXPECT_EQ(resultTexts(), before);
  EXPECT_EQ(resultTexts()[3], "0.928968");
}

// A size beyond the table in a file ends the load with the size's message.
TEST_F(MayfieldWindow, AFileSizeOutOfRangeEndsTheLoad) {
  load(file("big.in", "Big\r\n250\t...n\r\n2\t...code\r\n1\t10\t1\t...rows\r\n"));
  EXPECT_EQ(texts(), QStringList{kRange});
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 200);
}

// The sample file gives what the help topic quotes.
TEST_F(MayfieldWindow, SampleFileGivesTheHelpTopicsExample) {
  load(sample("Mayfield.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->NNum->text(), "5");
  EXPECT_EQ(w->LabelAdjust->text(), "30");
  EXPECT_TRUE(adjustedShown());
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(resultTexts(), (QStringList{"0.979499", "0.979693", "0.006700", "0.964254", "0.990629", "0.540376",
                                        "0.335542", "0.753940"}));
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Radio_Telemetry_Survival.rtf"));
  for (const QString& v : resultTexts()) EXPECT_TRUE(help.contains(v.toLatin1())) << v.toStdString();

  // "Save Output " copies the report; "Print" prints it.
  expectReportSavedAndPrinted(w, dialogs, profile.folder(QStringLiteral("out")), reportPath());
}

TEST(MayfieldMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormMayfiel>("TFormMayfiel", vs::registerSurvivalWindows,
                                        [](TFormMayfiel* w) {
                                          EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), "0");
                                          type(w->XDNum, "7");
                                        }),
            2);
}

}  // namespace
