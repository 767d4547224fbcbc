// The adaptive sampling window, driven as a user drives it.
//
// Expected values by hand (tools/oracles/pattern_windows.R repeats them): N = 100 units,
// 3 sampled units with no organisms and networks of (4 units, 20 organisms) and (2, 6):
// n = 5, w = 5 and 3, mean (5 + 3) / 5 = 1.6, sum of squares (5 - 1.6)^2 + (3 - 1.6)^2 =
// 13.52; without replacement the variance 13.52 (100 - 5) / (5 100 4) = 0.6422, standard
// error 0.8013738, 95 % limits 1.6 -+ 2.776 x 0.8013738 = -0.62461, 3.82461 (TEA2(4, 2));
// with replacement 13.52 / (4 x 5) = 0.676, standard error 0.8221922, limits -0.68241,
// 3.88241; at 90 % (t = 2.132) without replacement -0.10853 and 3.30853. A lower limit
// below 0 shows raised to 0: a mean of counts cannot be negative.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>

#include "bad_file_case.h"
#include "confidence_code.h"
#include "form_adapt.h"
#include "form_help.h"
#include "size_field_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// The messages are compared whole, so a change of wording in the window has to be made here too.
// The two about a network's contents are only the start of the text: the cases below add which
// network and row is at fault and the value it holds.
const QString kUnits = QStringLiteral("The number of sampling units must be between 3 and 500.");
const QString kZeroQuadrats = QStringLiteral("The number of quadrats cannot be less than 0.");
const QString kNetworkRange = QStringLiteral("The number of networks must be between 2 and 500.");
// Shown for a click into the table while no valid number of networks stands, whereas the range
// message above answers a bad number on leaving the field and again at the run.
const QString kNetworkClick = QStringLiteral("You must enter the number of networks (2-500) before entering data.");
const QString kNetworkUnits = QStringLiteral("The number of sample units in network must be 2 or more.");
const QString kOrganisms =
    QStringLiteral("The number of organisms counted in the whole network must be at least 0.");

// Drives a fresh window through the same clicks, keys and pastes as a user. The helpers hold no
// state of their own, so a test may call them in the order it wants to try.
class AdaptWindow : public WindowTest<TFormAdapt> {
 protected:
  // The example: fields, and the networks pasted.
  void example(const QString& networks = QStringLiteral("4\t20\r\n2\t6\r\n")) {
    // Leaves the title and both option groups alone, so a test that only calls this runs without
    // replacement at 95 %.
    enter(w->NSUNum, "100");
    enter(w->NXNum, "3");
    // The number of networks is the count of line ends, so every pasted row must end in one:
    // "4\t20\r\n2\t6\r\n" gives 2, but without the last "\r\n" it would give 1. The size goes in
    // before the paste because it sets the rows of the table.
    enterSize(w->NNETNum, QString::number(networks.count('\n')));
    paste(w->AdvStringGrid1, 1, 1, networks);
  }
  // The texts come in a fixed order that the expected lists rely on: mean, variance, standard
  // error, lower limit, upper limit, units counted. Texts rather than values are taken so that the
  // decimals shown are checked as well.
  QStringList results() const {
    QStringList out;
    for (auto* f : {w->XSTNum, w->S2Num, w->SENum, w->XLNum, w->XUNum, w->NTOTNum}) out << f->text();
    return out;
  }
  // Compares values, not texts, because a cleared field can read "0.00000" where a new window
  // reads "0". A lower limit raised to 0 does not mislead it, as the other five must be 0 too.
  bool resultsAreZero() const {
    for (auto* f : {w->XSTNum, w->S2Num, w->SENum, w->XLNum, w->XUNum, w->NTOTNum})
      if (f->value() != 0) return false;
    return true;
  }
  // Items count from 0 and codes from 1: item 0 is With Replacement (code 1), item 1 Without
  // Replacement (code 2).
  void sampling(int item) { clickOption(w->RadioGroup1->button(item)); }
  // Item 0 is 90 %, 1 is 95 % and 2 is 99 %; the saved file holds the item plus 1.
  void confidence(int item) { clickOption(w->RadioGroup2->button(item)); }
};

TEST_F(AdaptWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), "Adaptive Sampling,  Version 7.4");
  EXPECT_EQ(focusName(), "FMTEdit");
  for (auto* f : {w->NSUNum, w->NXNum, w->NNETNum}) EXPECT_EQ(f->text(), "0");
  EXPECT_EQ(w->RadioGroup1->title(), " Sampling ");
  EXPECT_EQ(w->RadioGroup1->itemText(0), "With Replacement");
  EXPECT_EQ(w->RadioGroup1->itemText(1), "Without Replacement");
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->RadioGroup2->title(), "Confidence Limits");
  EXPECT_TRUE(w->RadioGroup2->button(1)->isChecked());
  EXPECT_EQ(w->Equation_StaticText->text(), "(Eq. 8.38)");
  // The 95 % caption ends in a blank, which the 90 % and 99 % captions checked further down do not
  // have; the comparison is exact.
  EXPECT_EQ(w->CLLabel->text(), "95% Confidence Limits ");
  const QStringList headers{"Network Number", "Number of Sample Units in Network",
                            "Number of Organisms Counted in Whole Network"};
  for (int c = 0; c < 3; ++c) EXPECT_EQ(w->AdvStringGrid1->cells(c, 0), headers[c]);
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 500);
  // Row 0 holds the headers, so the data rows run from 1 and row 500 is the last of the 500.
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 500), "500");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 500), "0");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), "0");
  // Before the first run the fields read a plain "0"; the fixed decimals appear once a run has
  // filled them.
  EXPECT_EQ(results(), (QStringList{"0", "0", "0", "0", "0", "0"}));
  for (const char* name : {"LabelXST", "LabelS2", "LabelSE", "LabelNTOT", "LabelEqXST", "LabelTo"})
    EXPECT_TRUE(w->findChild<QLabel*>(name)) << name;
  EXPECT_EQ(w->findChild<QLabel*>("LabelXST")->text(), "Mean per sample unit");
  EXPECT_EQ(w->findChild<QLabel*>("LabelEqXST")->text(), "(Eq. 8.36)");
  EXPECT_EQ(w->findChild<QLabel*>("LabelS2")->text(), "Variance per sample unit");
  EXPECT_EQ(w->findChild<QLabel*>("LabelSE")->text(), "Standard Error of the Mean");
  EXPECT_EQ(w->findChild<QLabel*>("LabelNTOT")->text(), "Total Number of Units Counted");
}

TEST_F(AdaptWindow, RunByHandWithoutAndWithReplacement) {
  type(w->FMTEdit, "Sea stars along the reef flat");
  enter(w->NSUNum, "100");
  enter(w->NXNum, "3");
  enterSize(w->NNETNum, "2");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 2);
  // Each entry is column, row, text. Column 0 only numbers the networks, so typing starts at
  // column 1 with the units, and column 2 takes the organisms.
  const std::tuple<int, int, const char*> typed[] = {{1, 1, "4"}, {2, 1, "20"}, {1, 2, "2"}, {2, 2, "6"}};
  for (auto [c, r, text] : typed) typeCell(w->AdvStringGrid1, c, r, QString::fromLatin1(text));
  // Looked at before the run as well as after it, so that a message raised by typing is not taken
  // for one of the run.
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // The formula's lower limit, -0.62461, lies below 0: shown raised to 0, with the note.
  EXPECT_EQ(results(), (QStringList{"1.60000", "0.642200", "0.801374", "0.00000", "3.82461", "5"}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(), QStringLiteral("A lower confidence limit below 0 is shown raised to 0, as a "
                                                          "mean of counts cannot be negative; the report gives the "
                                                          "formula's value."));
  EXPECT_TRUE(report().contains("(Eq. 8.38)"));
  EXPECT_TRUE(report().contains("Sea stars along the reef flat"));

  // With replacement: the equation follows and everything is cleared.
  sampling(0);
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->Equation_StaticText->text(), "(Eq. 8.37)");
  // Shows that the option itself clears the results, so the figures compared after the next run
  // cannot be left over from the first.
  EXPECT_TRUE(resultsAreZero());
  run();
  // Only the variance and what follows from it change: 13.52 / 20 = 0.676, its root 0.822192, and
  // the upper limit 1.6 + 2.776 x 0.822192 = 3.88241. The mean and the units counted do not depend
  // on the sampling.
  EXPECT_EQ(results(), (QStringList{"1.60000", "0.676000", "0.822192", "0.00000", "3.88241", "5"}));
  EXPECT_TRUE(report().contains("(Eq. 8.37)"));

  // Going back to the first option does not bring its earlier results back; they are cleared until
  // the next run.
  sampling(1);
  EXPECT_EQ(w->Equation_StaticText->text(), "(Eq. 8.38)");
  EXPECT_TRUE(resultsAreZero());
}

TEST_F(AdaptWindow, ConfidenceLevelClearsOnlyTheLimits) {
  example();
  run();
  confidence(0);
  EXPECT_EQ(w->CLLabel->text(), "90% Confidence Limits");
  // The mean, variance, standard error and count do not depend on the confidence level, so they
  // stay while both limits go to 0.
  EXPECT_EQ(results(), (QStringList{"1.60000", "0.642200", "0.801374", "0.00000", "0.00000", "5"}));
  run();
  EXPECT_EQ(w->XLNum->text(), "0.00000");  // -0.10853, raised to 0
  // The upper limit shows that the run took the new level: 1.6 + 2.132 x 0.8013738 = 3.30853. The
  // lower limit reads the same whether cleared or raised to 0, so it could not tell.
  EXPECT_EQ(w->XUNum->text(), "3.30853");
  confidence(2);
  EXPECT_EQ(w->CLLabel->text(), "99% Confidence Limits");
  // Any field or a click into the table clears them all.
  run();
  // The run just before puts the limits back, so the click has a full set of results to clear.
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_TRUE(resultsAreZero());
  run();
  enter(w->NXNum, "4");
  EXPECT_TRUE(resultsAreZero());
}

// The fields and the networks pasted from row 1, then the title typed: at the run the
// case's message (none: the run goes through) and the field that takes the focus
// (nullptr: none of the three).
Refusal checked(const char* name, const char* units, const char* empty, const char* networks, const char* rows,
                const QString& message, const char* focus) {
  // The two parameters differ: `networks` is the number typed into the size field, `rows` the text
  // pasted into the table. They need not agree, so a case can give 501 networks and no rows.
  std::vector<Edit> edits{typed("NSUNum", units), typed("NXNum", empty), typed("NNETNum", networks)};
  // With no rows nothing is pasted and the table keeps its zeros, for cases that are refused on a
  // field before the table matters.
  if (*rows) edits.push_back(pasted("AdvStringGrid1", 1, 1, rows));
  // Typing the title last takes the focus away from the number fields, so a field that has the
  // focus afterwards got it from the refusal and not from the editing.
  edits.push_back(keyed("FMTEdit", "title"));
  // The size field's own message on leaving it is not the case's.
  return Refusal{name, {}, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

// The checks in order, all before any network is read into the engine's arguments; the
// first network at fault is named by its row, and its cell made current.
const Refusal kChecks[] = {
    checked("units_2", "2", "3", "2", "4\t20\r\n2\t6\r\n", kUnits, "NSUNum"),
    checked("units_501", "501", "3", "2", "4\t20\r\n2\t6\r\n", kUnits, "NSUNum"),
    checked("units_before_a_cell_that_is_not_a_number", "2", "3", "2", "abc\t20\r\n", kUnits, "NSUNum"),
    checked("units_before_empty_quadrats", "0", "-1", "2", "", kUnits, "NSUNum"),
    checked("empty_quadrats_negative", "100", "-1", "2", "4\t20\r\n2\t6\r\n", kZeroQuadrats, "NXNum"),
    checked("no_empty_quadrats", "100", "0", "2", "4\t20\r\n2\t6\r\n", {}, nullptr),
    checked("one_network", "100", "3", "1", "4\t20\r\n", kNetworkRange, "NNETNum"),
    checked("networks_501", "100", "3", "501", "", kNetworkRange, "NNETNum"),
    checked("network_of_one_unit", "100", "3", "2", "4\t20\r\n1\t0\r\n", kNetworkUnits + " Network 2 (row 2) has 1.",
            "AdvStringGrid1"),
    checked("negative_count", "100", "3", "2", "4\t-20\r\n2\t6\r\n", kOrganisms + " Network 1 (row 1) has -20.",
            "AdvStringGrid1"),
    checked("units_before_count_in_a_row", "100", "3", "2", "1\t-20\r\n2\t6\r\n",
            kNetworkUnits + " Network 1 (row 1) has 1.", "AdvStringGrid1"),
    checked("fractional_count", "100", "3", "2", "4\t2.5\r\n2\t6\r\n", "Network Number 1, Number of Organisms "
                                                                       "Counted in Whole Network must be a whole "
                                                                       "number ('2.5' is not).", nullptr),
    checked("units_that_are_text", "100", "3", "2", "4\t20\r\nsome\t6\r\n", "Network Number 2, Number of Sample "
                                                                            "Units in Network must be a whole number "
                                                                            "('some' is not).",
            nullptr),
};

class AdaptChecks : public AdaptWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AdaptChecks, NameTheFirstFaultAndDoNotRun) {
  const Refusal& c = GetParam();
  expectRefused(c);
  // No field is named where the run goes through or where a cell is not a whole number; the focus
  // must then be on none of the three number fields.
  if (!c.focus) {
    for (const char* field : {"NSUNum", "NXNum", "NNETNum"}) EXPECT_NE(focusName(), QString::fromLatin1(field));
  }
  // The results stay at 0 exactly when the case expects a message. The one case without a message,
  // with no empty quadrats, must give results: its mean is (5 + 3) / 2 = 4.
  EXPECT_EQ(resultsAreZero(), !c.boxes.list.empty());
}

// GoogleTest needs the names of the cases to be unique and made of letters, digits and
// underscores, so a new case should be named like those above.
INSTANTIATE_TEST_SUITE_P(Cases, AdaptChecks, ::testing::ValuesIn(kChecks), refusalName);

TEST_F(AdaptWindow, NetworkCountOutOfRangeOnLeavingAndClickingWarns) {
  // 1 and 501 lie just outside the range of 2 to 500, and an empty field is refused like them.
  expectSizeField(w, dialogs,
                  {.field = "NNETNum",
                   .table = "AdvStringGrid1",
                   .outOfRange = {"1", "501", ""},
                   .largestRows = 500,
                   .cell = {2, 3},
                   .rangeMessage = kNetworkRange,
                   .clickMessage = kNetworkClick,
                   .last = {"500", 500}});
  // Typed values are taken as they are (the run checks them).
  typeCell(w->AdvStringGrid1, 2, 3, "-7");
  // Neither cell could pass a run: a count of -7 is below 0 and 2.5 units is not a whole number.
  // The table still takes both without a message and keeps the text as typed.
  typeCell(w->AdvStringGrid1, 1, 3, "2.5");
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 3), "-7");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "2.5");
}

TEST_F(AdaptWindow, HelpOpensBesideTheWindowWhichStillTakesInput) {
  int modal = 0;
  // Stands in for running a modal dialog: it counts the call and returns 0 at once, so a help
  // window opened modally would show up in the count instead of blocking the test.
  const auto previous = vs::setModalRunner([&](QDialog*) { return ++modal, 0; });
  QTest::mouseClick(w->HelpButton, Qt::LeftButton);
  // Put back before any check can end the test early, because the replacement refers to the local
  // `modal`, which is gone once the test returns.
  vs::setModalRunner(previous);
  EXPECT_EQ(modal, 0);
  vs::TFormHelp* help = vs::FormHelp();
  ASSERT_TRUE(help->isVisible());
  // The help window is tied to the window that opened it, which is why closing that window at the
  // end hides it.
  EXPECT_EQ(help->attachedTo(), w.data());
  EXPECT_EQ(help->HelpFileName(), "Adaptive_Sampling.rtf");
  EXPECT_TRUE(help->richEdit()->toPlainText().startsWith("Adaptive Sampling"));
  // The window goes on: typed input, a run.
  example();
  run();
  EXPECT_EQ(w->XSTNum->text(), "1.60000");
  EXPECT_TRUE(help->isVisible());
  // Its close hides the help window.
  w->close();
  EXPECT_FALSE(help->isVisible());
}

TEST_F(AdaptWindow, SavedFileHasTheLayoutAndReopensToTheSameInputs) {
  type(w->FMTEdit, "Sea stars along the reef flat");
  // The third network is there for its 0.1, which a 32-bit real cannot hold exactly, so reading it
  // back changes the text. Three line ends make the number of networks 3.
  example(QStringLiteral("4\t20\r\n2\t6\r\n3\t0.1\r\n"));
  // Both options are moved off their defaults (codes 1 and 3 in the file), so that the checks
  // after reopening prove the codes were read and not merely left at 2.
  sampling(0);
  confidence(2);
  // The order of the items is the layout itself: title, sampling code, units, empty quadrats,
  // number of networks, confidence code, then one row per network. The number of networks comes
  // before the rows because it tells how many follow. The cells are written as they stand in the
  // table, so 0.1 is still 0.1 here.
  EXPECT_EQ(saveAndReopen("adapt.in"), QByteArray("Sea stars along the reef flat\r\n"
                                                    "1\t...Sampling: 1=With Replacement, 2=Without Replacement\r\n"
                                                    "100\t...No. Sampling Units in whole sampling area\r\n"
                                                    "3\t...No. Quadrats with zero individuals\r\n"
                                                    "3\t...No. of Networks sampled\r\n"
                                                    "3\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
                                                    "4\t20\r\n"
                                                    "2\t6\r\n"
                                                    "3\t0.1\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Sea stars along the reef flat");
  EXPECT_EQ(w->NSUNum->text(), "100");
  EXPECT_EQ(w->NXNum->text(), "3");
  EXPECT_EQ(w->NNETNum->text(), "3");
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 3);
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  // The equation label has to follow an option set by a file just as it follows a click.
  EXPECT_EQ(w->Equation_StaticText->text(), "(Eq. 8.37)");
  EXPECT_TRUE(w->RadioGroup2->button(2)->isChecked());
  EXPECT_EQ(w->CLLabel->text(), "99% Confidence Limits");
  // Counts are read as 32-bit reals and shown in the general form of that value.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "3");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), "20");
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 3), "0.100000001490116");
  // Such a count is not a whole number: the run says so.
  run();
  // The message quotes the cell as it reads after reopening, not the 0.1 that was typed. Networks
  // 1 and 2 hold whole numbers, so the third is the one named.
  EXPECT_EQ(texts(), QStringList{"Network Number 3, Number of Organisms Counted in Whole Network must be a whole "
                                 "number ('0.100000001490116' is not)."});
}

TEST_F(AdaptWindow, BadFilesAreRefusedWithTheirMessages) {
  // A sampling code that names no item gets this general message about the layout, built with the
  // data folder. The confidence code, the number of networks and a decimal count each have a
  // message of their own.
  const QString format = vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()));
  // Nothing of the file stays, and the results stand.
  expectFilesRefused(
      w, dialogs, profile.folder("data"),
      {
          {"sampling_code_3", "Code\r\n3\r\n100\r\n3\r\n2\r\n2\r\n4\t20\r\n2\t6\r\n", format},
          {"confidence_code_4", "Level\r\n2\r\n100\r\n3\r\n2\r\n4\r\n4\t20\r\n2\t6\r\n", vw::kConfidenceCode},
          {"networks_600", "Networks\r\n2\r\n100\r\n3\r\n600\r\n2\r\n", kNetworkRange},
          {"decimal_units", "Units\r\n2\r\n100\r\n3\r\n2\r\n2\r\n4.5\t20\r\n",
           QStringLiteral("Row 1 holds 4.5, which is not a whole number.")},
      },
      {.prepare =
           [this] {
             // A run with results other than 0 comes first; on an untouched window, results that
             // stand could not be told from results that were cleared.
             example();
             run();
             ASSERT_FALSE(resultsAreZero());
           },
       .unchanged = true});
}

TEST_F(AdaptWindow, SampleFileRunsAsTheHelpTopicShows) {
  load(sample("Adapt.in"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  const QString help = QString::fromLatin1(vs::testing::readAll(vs::GetHelpFolder() + "Adaptive_Sampling.rtf"));
  // Each of the six texts must occur in the help topic exactly as shown, so a change to the sample
  // file or to the decimals of a field means changing the topic too.
  for (const QString& shown : results()) EXPECT_TRUE(help.contains(shown)) << shown.toStdString();
  // Saving the loaded inputs must give the sample file back, so the sample has to keep to the
  // layout and the number forms that the window writes.
  expectSavedAsRead(sample("Adapt.in"));
}

TEST(AdaptMenu, BothEntriesOpenAFreshWindow) {
  // This test has no window fixture, so it sets up its own profile and answering dialogs, and does
  // so before the menus open a window.
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormAdapt>("TFormAdapt", vs::registerPatternWindows,
                                      [](TFormAdapt* w) {
                                        // Code 2, Without Replacement, is what a new window starts
                                        // with. The units typed next leave a changed window behind
                                        // when the other menu entry is tried.
                                        EXPECT_EQ(w->RadioGroup1->code(), 2);
                                        type(w->NSUNum, "50");
                                      }),
            2);
}

}  // namespace
