// The resight window, driven as a user drives it. Expected values by hand from Bowden's
// estimator (worked in R): T = 5 animals sighted 2, 3, 0, 1, 4 times, M = 10, U = 15:
// mean 2, variance (divisor T) 2, N = (25 / 2 + 2 / 4) / (1 + 2 / (5 * 4)) = 11.8181818,
// var N = N^2 (1/5 - 1/N) (2/4) / 1.1^2 = 6.65938119, limits N exp(-+t CV) with the
// table's t for 4 df: 2.132, 2.776, 4.604.
// Reference values: tools/oracles/population_engines.R.
#include <gtest/gtest.h>

#include <QDir>

#include "form_resight.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kTRange = QStringLiteral("The number of individuals marked must be between 3 and 1000.");
const QString kTFirst =
    QStringLiteral("You must enter the Total Number of Individuals Marked (1-1000) before entering data.");
const QString kM = QStringLiteral("There must be at least 1 sighting of a marked individual.");
const QString kU = QStringLiteral("Data entry must be a positive value.");
const QString kNegative = QStringLiteral("The number of times an individual was sighted cannot be negative.");

class ResightWindow : public WindowFixture<TFormResight> {
 protected:
  // The worked example: T = 5 tagged animals sighted 2, 3, 0, 1 and 4 times, M = 10 and
  // U = 15.
  void enterExample() {
    enter(w->TNum, "5");
    const char* sightings[] = {"2", "3", "0", "1", "4"};
    for (int r = 1; r <= 5; ++r) typeCell(w->AdvStringGrid1, 1, r, sightings[r - 1]);
    enter(w->MNum, "10");
    enter(w->UNum, "15");
  }
  QStringList results() const {
    QStringList out;
    for (auto* f : {w->XNHATNum, w->VARNNum, w->XLLNum, w->XULNum, w->XFNum, w->XFVARNum}) out << f->text();
    return out;
  }
  QStringList sightings() const {
    QStringList out;
    for (int r = 1; r <= w->AdvStringGrid1->dataRows(); ++r) out << w->AdvStringGrid1->cells(1, r);
    return out;
  }
};

TEST_F(ResightWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Resight Estimation (Radio-telemetry),  Version 7.4"));
  EXPECT_EQ(w->IdentEdit, w->FMTEdit);
  EXPECT_EQ(focusName(), QStringLiteral("IdentEdit"));
  EXPECT_EQ(w->IdentEdit->toolTip(), QStringLiteral("Enter a descriptive lable for this data set "));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Individual"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Number of Times Sighted"));
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 1000);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 1000), QStringLiteral("1000"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1000), QStringLiteral("0"));
  EXPECT_EQ(w->CLRadioGroup->title(), QStringLiteral("Confidence Limits"));
  EXPECT_TRUE(w->CLRadioGroup->button(1)->isChecked());
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->LabelCL->text(), QStringLiteral("95% Confidence Limits for population estimate"));
  EXPECT_EQ(results(), QStringList(6, QStringLiteral("0")));
  EXPECT_EQ(w->OpenBitBtn1->text(), QStringLiteral("Open Data File"));
  EXPECT_EQ(w->SaveInputBitBtn1->text(), QStringLiteral("Save Input Data"));
}

TEST_F(ResightWindow, BowdenEstimateAtEachLevel) {
  enterExample();
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 5);
  struct Case {
    int item;
    const char *lower, *upper, *label;
  };
  // N / exp(t CV) and N exp(t CV), CV = sqrt(6.65938119) / 11.8181818.
  const Case cases[] = {{1, "6.45", "21.67", "95% Confidence Limits for population estimate"},
                        {0, "7.42", "18.82", "90% Confidence Limits for population estimate"},
                        {2, "4.32", "32.30", "99% Confidence Limits for population estimate"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    clickOption(w->CLRadioGroup->button(c.item));
    EXPECT_EQ(w->LabelCL->text(), QString::fromLatin1(c.label));
    run();
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(results(), (QStringList{"11.82", "6.659", c.lower, c.upper, "2.00", "2.000"}));
  }
  // The report, from its layouts: the title and the estimate with its equation.
  type(w->IdentEdit, QStringLiteral("Caribou collars"));
  run();
  EXPECT_TRUE(report().contains(QStringLiteral("  ** Caribou collars") + QString(57, ' ') + QStringLiteral("**\r\n")));
  EXPECT_TRUE(report().contains(QStringLiteral("      Population Size = ") + QStringLiteral("11.82").rightJustified(15) +
                                QString(10, ' ') + QStringLiteral("(Eq. 3.15)\r\n")));
  EXPECT_TRUE(report().contains(QStringLiteral("      99 % Confidence Limits = ") + QStringLiteral("4.32").rightJustified(15) +
                                QStringLiteral(" to ") + QStringLiteral("32.30").rightJustified(15) + QStringLiteral("\r\n")));
}

TEST_F(ResightWindow, ConfidenceLevelClearsOnlyTheLimitsAndInputsClearEverything) {
  enterExample();
  run();
  ASSERT_EQ(w->XNHATNum->text(), "11.82");
  clickOption(w->CLRadioGroup->button(0));
  EXPECT_EQ(results(), (QStringList{"11.82", "6.659", "0.00", "0.00", "2.00", "2.000"}));
  EXPECT_EQ(w->LCL, 1);
  for (vp::NumberField* f : {w->TNum, w->MNum, w->UNum}) {
    run();
    ASSERT_EQ(w->XLLNum->text(), "7.42");
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_Backspace);
    EXPECT_EQ(results(), (QStringList{"0.00", "0.000", "0.00", "0.00", "0.00", "0.000"})) << f->objectName().toStdString();
    QTest::keyClick(f, f == w->TNum ? Qt::Key_5 : (f == w->MNum ? Qt::Key_0 : Qt::Key_5));
  }
}

TEST_F(ResightWindow, ClickIntoTheTableKeepsTheResultsAndAsksForTheNumberMarkedOutside1To1000) {
  enterExample();
  run();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(w->XNHATNum->text(), "11.82");
  EXPECT_TRUE(messages().empty());

  // 2 is refused on leaving the field (the table back to 1000 rows), yet a click does
  // not ask for it; 0 and 1001 do.
  struct Case {
    const char* t;
    QStringList onLeaving, onClick;
  };
  const Case cases[] = {{"2", {kTRange}, {}}, {"1", {kTRange}, {}}, {"0", {kTRange}, {kTFirst}},
                        {"1001", {kTRange}, {kTFirst}}, {"", {kTRange}, {kTFirst}}, {"1000", {}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    dialogs.asked.clear();
    enter(w->TNum, c.t);
    EXPECT_EQ(dialogs.messageTexts(), c.onLeaving);
    EXPECT_EQ(w->AdvStringGrid1->dataRows(), 1000);
    dialogs.asked.clear();
    clickCell(w->AdvStringGrid1, 1, 3);
    EXPECT_EQ(dialogs.messageTexts(), c.onClick);
    EXPECT_EQ(w->AdvStringGrid1->currentCell(), QPoint(1, 3));
  }
}

TEST_F(ResightWindow, TypedSightingsAreTakenAsTypedAndTheRunReadsThem) {
  enterExample();
  run();
  typeCell(w->AdvStringGrid1, 1, 2, "abc");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "abc");
  EXPECT_EQ(w->XNHATNum->text(), "0.00");  // the change cleared the results
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Individual 2, Number of Times Sighted: 'abc' is not a number."});
  EXPECT_EQ(w->XNHATNum->text(), "0.00");
}

// The example typed (5 occasions, sightings 2 3 0 1 4, M 10, U 15), the sightings of
// individual 2 set as a file sets them, then M, U and T typed and left (their boxes are not
// what the case checks) and the title. A box naming no field: the focus is not checked;
// one naming the table: its cell of individual 2.
Refusal refused(const char* name, const char* t, const char* m, const char* u, const char* cell2,
                const QStringList& expected, const char* focus) {
  std::vector<Edit> edits = {typed("TNum", "5")};
  const char* sightings[] = {"2", "3", "0", "1", "4"};
  for (int r = 1; r <= 5; ++r) edits.push_back(typedCell("AdvStringGrid1", 1, r, sightings[r - 1]));
  edits.insert(edits.end(), {typed("MNum", "10"), typed("UNum", "15"), written("AdvStringGrid1", 1, 2, cell2),
                             typed("MNum", m), typed("UNum", u), typed("TNum", t), keyed("IdentEdit", "title")});
  const QPoint cell = QByteArray(focus) == "AdvStringGrid1" ? QPoint(1, 2) : QPoint(-1, -1);
  return Refusal{name, {}, nullptr, edits, expected, *focus ? focus : nullptr, cell}.showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("t_two", "2", "10", "15", "3", {kTRange}, "TNum"),
    refused("t_above_1000", "1001", "10", "15", "3", {kTRange}, "TNum"),
    // A fraction in the whole-number size is named at the run, not cut to 0.
    refused("t_decimal_is_named", "3.5", "10", "15", "3", {QStringLiteral("Total number of individuals marked must "
                                                                          "be a whole number ('3.5' is not).")},
            "TNum"),
    refused("m_zero", "5", "0", "15", "3", {kM}, "MNum"),
    refused("m_empty", "5", "", "15", "3", {kM}, "MNum"),
    refused("u_zero", "5", "10", "0", "3", {kU}, "UNum"),
    refused("u_negative", "5", "10", "-4", "3", {kU}, "UNum"),
    // In order: T before M before U.
    refused("all_three", "2", "0", "0", "3", {kTRange}, "TNum"),
    refused("m_and_u", "5", "0", "0", "3", {kM}, "MNum"),
    // After the window's own checks: a negative count of sightings.
    refused("negative_sightings", "5", "10", "15", "-3", {kNegative}, "AdvStringGrid1"),
    refused("negative_sightings_and_u", "5", "10", "0", "-3", {kU}, "UNum"),
    // A cell that is not a number ends the run before any check.
    refused("blank_sightings", "5", "0", "15", "", {"Individual 2, Number of Times Sighted is empty; it needs a "
                                                    "number."}, ""),
};

class ResightRefused : public ResightWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ResightRefused, NamesTheFirstFaultAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_EQ(w->XNHATNum->text(), "0.00");
}

INSTANTIATE_TEST_SUITE_P(Cases, ResightRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(ResightWindow, SavedFileIsTheLayoutAndReopensToTheSameResults) {
  type(w->IdentEdit, QStringLiteral("Caribou collars"));
  enterExample();
  clickOption(w->CLRadioGroup->button(2));
  run();
  const QStringList before = results();
  EXPECT_EQ(saveAndReopen("caribou.in"),
            QByteArray("Caribou collars\r\n"
                       "5\t...Total number of individuals marked\r\n"
                       "10\t...Total number of marked individuals resighted\r\n"
                       "15\t...Total number of unmarked individuals resighted\r\n"
                       "3\t...% Confidence Limits  1=90, 2=95, 3=99\r\n"
                       "1\t2\t...array of capture no. and frequency of capture\r\n"
                       "2\t3\r\n3\t0\r\n4\t1\r\n5\t4\r\n"));
  EXPECT_EQ(w->IdentEdit->text(), QStringLiteral("Caribou collars"));
  EXPECT_EQ(w->TNum->text(), "5");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 5);
  EXPECT_EQ(sightings(), (QStringList{"2", "3", "0", "1", "4"}));
  EXPECT_EQ(w->LabelCL->text(), QStringLiteral("99% Confidence Limits for population estimate"));
  run();
  EXPECT_EQ(results(), before);
}

TEST_F(ResightWindow, AFractionInAWholeCountOfAFileIsNamedAndTheWindowKept) {
  const QString t = w->TNum->text(), m = w->MNum->text(), u = w->UNum->text();
  const int rows = w->AdvStringGrid1->dataRows();
  const struct {
    QByteArray content;
    QString message;
  } cases[] = {
      {"Reals\r\n5\r\n10.0\r\n14.7\r\n1\r\n1\t2.5\r\n2\t3\r\n3\t0\r\n4\t1\r\n5\t4\r\n",
       QStringLiteral("Total number of sightings of UNMARKED individuals holds 14.7, which is not a whole number.")},
      // The number marked, the size of the table, is no more rounded than the others.
      {"Reals\r\n4.6\r\n10.0\r\n15\r\n1\r\n1\t2.5\r\n2\t3\r\n3\t0\r\n4\t1\r\n5\t4\r\n",
       QStringLiteral("Total number of individuals marked holds 4.6, which is not a whole number.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    dialogs.asked.clear();
    load(dataFile("reals.in", c.content));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
    EXPECT_EQ(w->TNum->text(), t);
    EXPECT_EQ(w->MNum->text(), m);
    EXPECT_EQ(w->UNum->text(), u);
    EXPECT_EQ(w->AdvStringGrid1->dataRows(), rows);
  }
  // Sightings are reals, and a whole count may be written with a zero decimal.
  dialogs.asked.clear();
  load(dataFile("reals.in", "Reals\r\n5\r\n10.0\r\n15\r\n1\r\n1\t2.5\r\n2\t3\r\n3\t0\r\n4\t1\r\n5\t4\r\n"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->TNum->text(), "5");
  EXPECT_EQ(w->MNum->text(), "10");
  EXPECT_EQ(w->UNum->text(), "15");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 5);
  EXPECT_EQ(sightings(), (QStringList{"2.5", "3", "0", "1", "4"}));
  EXPECT_EQ(w->LCL, 1);
}

TEST_F(ResightWindow, NumberMarkedAboveTheTableInAFileIsRefusedWithItsMessage) {
  const QString t = w->TNum->text();
  const int rows = w->AdvStringGrid1->dataRows();
  load(dataFile("big.in", "Big\r\n1200\r\n10\r\n15\r\n2\r\n1\t3\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kTRange});
  // The load changed nothing.
  EXPECT_EQ(w->TNum->text(), t);
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), rows);
  EXPECT_FALSE(reportExists());
}

TEST_F(ResightWindow, DecimalSightingRefusesTheSaveAndLeavesTheOldFileAndTheFolder) {
  enterExample();
  const QString path = profile.folder("kept") + "/old.in";
  vs::testing::writeAll(path, "old contents\r\n");
  const QString folder = vs::GetDefaultFolder();
  typeCell(w->AdvStringGrid1, 1, 4, "2.5");
  dialogs.asked.clear();
  save(path);
  // The question whether to replace it, then the conversion error.
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1], std::make_pair(vp::MessageKind::Error, QStringLiteral("Individual 4, Number of Times "
                                                                                 "Sighted must be a whole number "
                                                                                 "('2.5' is not).")));
  EXPECT_EQ(vs::testing::readAll(path), QByteArray("old contents\r\n"));
  EXPECT_EQ(QDir(profile.root() + "/kept").entryList(QDir::Files), QStringList{"old.in"}) << "no temporary file left";
  EXPECT_EQ(vs::GetDefaultFolder(), folder);
  // A blank cell is saved as 0.
  w->AdvStringGrid1->setCells(1, 4, "");
  save(path);
  EXPECT_TRUE(vs::testing::readAll(path).endsWith("3\t0\r\n4\t0\r\n5\t4\r\n"));
}

TEST_F(ResightWindow, SampleFileLoadsAndRuns) {
  // Resight.in: 12 collared moose sighted 3, 5, 2, 4, 0, 6, 3, 2, 4, 1, 5, 3 times (38),
  // 71 sightings of unmarked moose: mean 3.1667, variance 2.8056, N 33.91021881,
  // var 16.54213901, 95 % limits with t 2.201 (11 df) 26.0424459 to 44.15495166 (R).
  load(sample("Resight.in"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 12);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(results(), (QStringList{"33.91", "16.542", "26.04", "44.15", "3.17", "2.806"}));
}

}  // namespace
