// The random number window, driven as a user drives it. Independent values, by hand from
// the generator's recurrence (seed = seed x 134775813 + 1 mod 2^32, draw = upper 32 bits
// of range x seed) from the seed 12345:
// - limits 1 and 6, 0 decimals (R = 7): the draws 2, 2, 0, 3, 4, 0, 2, 3, 0, 6, 6 keep
//   2, 2, 3, 4, 2, 3, 6, 6 (the three 0s are below the lower limit);
// - limits 0.5 and 0.7, 1 decimal (R = 8, kept from 5 up): 0.5, 0.7, 0.7, 0.6, 0.6, 0.6, 0.6.
// Expected values: by hand, in the comments of this file.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <map>

#include "folders.h"
#include "form_randnum.h"
#include "seeded_runs.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kHowMany = QStringLiteral("Generation of random numbers is limited to between 1 and 3000.");
// The common start of each message about the limits. The reasons below begin with a space because
// they are joined straight to it.
const QString kLimits = QStringLiteral("Check your lower and upper limits - not currently valid.");
const QString kNegativeLower =
    QStringLiteral(" The lower limit cannot be negative: the numbers are drawn from 0 upwards.");
const QString kNoWholeNumber = QStringLiteral(" There is no whole number from the lower limit to the upper limit.");
// The limits are scaled to whole numbers before drawing, so each decimal divides the greatest
// upper limit by ten. An upper limit of 2147483647 with no decimals is refused, as the range needs
// one more than that.
const QString kTooLarge = QStringLiteral(" The upper limit is too large for the generator (it draws up to about "
                                         "2.1E9 with "
                                         "no decimals, 2.1E8 with 1 and 2.1E7 with 2).");

// Tests set the four inputs with fill(), run, and read the numbers back as text with numbers(), so
// the decimals shown are checked too.
class RandNumWindow : public WindowFixture<TFormRandNum> {
 protected:
  void fill(const QString& lower, const QString& upper, const QString& n, int decimals = 0) {
    // The precision comes first because choosing it rewrites limits already entered, such as 1 as
    // 1.00.
    clickOption(w->RadioGroupPrecision->button(decimals));
    enter(w->LowerNum, lower);
    enter(w->UpperNum, upper);
    enter(w->NumHowMany, n);
    // Drops the messages that entering the values may have brought, so that a test sees only those
    // from its own next action.
    dialogs.asked.clear();
  }
  QStringList numbers(int n) const {
    QStringList out;
    // Row 0 is the heading, so number r stands in row r of column 1.
    for (int r = 1; r <= n; ++r) out << w->AdvStringGridOut->cells(1, r);
    return out;
  }
  // "Save Output " answered with `path`.
  void saveNumbers(const QString& path) {
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  }
};

TEST_F(RandNumWindow, OpensOnTheUpperLimitWithoutTitleInputFileOrPrint) {
  EXPECT_EQ(w->windowTitle(), "Random Number Generator,  Version 7.4");
  EXPECT_FALSE(w->FMTEdit->isVisible());
  // This window has no button for opening files at all, while the print button exists and is only
  // hidden.
  EXPECT_EQ(w->OpenBitBtn1, nullptr);
  EXPECT_FALSE(w->PrintBitBtn1->isVisible());
  EXPECT_TRUE(w->SaveBitBtn1->isVisible());
  EXPECT_EQ(focusName(), "UpperNum");
  EXPECT_EQ(w->findChild<QLabel*>("LabelUniform")->text(),
            "This program generates UNIFORMLY DISTRIBUTED random numbers.");
  EXPECT_EQ(w->findChild<QLabel*>("LabelRange")->text(), "Range limits for random numbers:");
  EXPECT_EQ(w->RadioGroupPrecision->title(), "Precision:");
  EXPECT_EQ(w->RadioGroupPrecision->itemText(1), "1, or");
  EXPECT_EQ(w->RadioGroupPrecision->itemText(2), "2 decimals");
  EXPECT_EQ(w->RadioGroupPrecision->code(), 0);
  EXPECT_EQ(w->RadioGroupColumns->title(), "Columns in output file:");
  EXPECT_EQ(w->RadioGroupColumns->count(), 5);
  EXPECT_EQ(w->RadioGroupColumns->code(), 1);
  EXPECT_EQ(w->AdvStringGridOut->cells(1, 0), "Random Number");
  // A heading and room for 3000 numbers, the most that can be asked for.
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 3001);
  EXPECT_EQ(w->AdvStringGridOut->cells(0, 3000), "3000");
  EXPECT_EQ(w->AdvStringGridOut->cells(1, 1), "");
}

TEST_F(RandNumWindow, NumbersFromTheProgramsGeneratorWithDrawsBelowTheLowerLimitDrawnAgain) {
  // The expected lists hold only for this seed, so it must be set before the first run.
  const FixedSeed seed(12345);
  fill("1", "6", "8");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(numbers(8), QStringList({"2", "2", "3", "4", "2", "3", "6", "6"}));
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 9);
  // One decimal: only 0.5, 0.6 and 0.7.
  fill("0.5", "0.7", "7", 1);
  run();
  // The limits become 5 and 7 in tenths and the draws run from 0 to 7. The first draw from this
  // seed is 3, which is below 5 and so drawn again; a kept 5 is shown as 0.5.
  EXPECT_EQ(numbers(7), QStringList({"0.5", "0.7", "0.7", "0.6", "0.6", "0.6", "0.6"}));
}

TEST_F(RandNumWindow, EveryValueOfTheRangeAndNothingElse) {
  struct Case {
    const char *lower, *upper;
    int decimals;
    QStringList values;
  };
  // The upper limit is rounded down to the chosen decimals: 0.79 with 1 decimal allows 7 tenths,
  // and 6.5 with none allows 6. Equal limits leave a single value.
  const Case cases[] = {
      {"0.5", "0.7", 1, {"0.5", "0.6", "0.7"}},
      {"1", "6", 0, {"1", "2", "3", "4", "5", "6"}},
      {"2.25", "2.27", 2, {"2.25", "2.26", "2.27"}},
      {"3", "3", 0, {"3"}},
      {"0", "1", 0, {"0", "1"}},
      // An upper limit between two numbers of d decimals: never a number above it.
      {"1", "6.5", 0, {"1", "2", "3", "4", "5", "6"}},
      {"0.5", "0.79", 1, {"0.5", "0.6", "0.7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lower);
    fill(c.lower, c.upper, "3000", c.decimals);
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    // The map sorts its keys as text, so the expected values must be in text order too. That
    // agrees with their size here, but "10" would come before "2".
    std::map<QString, int> seen;
    for (const QString& v : numbers(3000)) ++seen[v];
    QStringList values;
    for (const auto& [v, count] : seen) {
      values << v;
      // Each about equally often: far from 0 and from all of them.
      EXPECT_GT(count, 3000 / c.values.size() / 2) << v.toStdString();
    }
    // Fails on a value that never came as well as on one that should not have come.
    EXPECT_EQ(values, c.values);
  }
}

TEST_F(RandNumWindow, ChecksInOrderWithTheirFocus) {
  struct Case {
    const char* what;
    const char *lower, *upper, *n;
    int decimals;
    QString message;
    const char* focus;
  };
  // The number wanted is checked first, then whether each limit is a number, then whether the two
  // fit together. The focus goes to the field to be changed: the upper limit when it is too large,
  // the lower one for the other faults of the pair.
  const Case cases[] = {
      {"no numbers", "1", "6", "0", 0, kHowMany, "NumHowMany"},
      {"too many numbers", "1", "6", "3001", 0, kHowMany, "NumHowMany"},
      // A limit that is no number, or none, is named: never drawn from as 0.
      {"a lower limit that is no number", "abc", "5", "5", 0, "Lower limit: 'abc' is not a number.", "LowerNum"},
      {"an upper limit that is no number", "1", "6,5", "5", 0, "Upper limit: '6,5' is not a number.", "UpperNum"},
      {"no lower limit", "", "5", "5", 0, "Lower limit is empty; it needs a number.", "LowerNum"},
      {"no upper limit", "0", " ", "5", 2, "Upper limit is empty; it needs a number.", "UpperNum"},
      // Limits the generator cannot draw between, each with its reason.
      {"limits reversed", "6", "1", "5", 0, kLimits + " The upper limit is below the lower limit.", "LowerNum"},
      {"a negative lower limit", "-5", "5", "5", 0, kLimits + kNegativeLower, "LowerNum"},
      {"a negative lower limit with decimals", "-3", "5", "5", 2, kLimits + kNegativeLower, "LowerNum"},
      {"no whole number between", "2.4", "2.4", "5", 0, kLimits + kNoWholeNumber, "LowerNum"},
      {"no tenth between", "0.51", "0.54", "5", 1,
       kLimits + " There is no number of 1 decimal from the lower limit to the upper limit.", "LowerNum"},
      {"no hundredth between", "0.511", "0.519", "5", 2,
       kLimits + " There is no number of 2 decimals from the lower limit to the upper limit.", "LowerNum"},
      {"no whole number up to the upper limit", "2.6", "2.6", "5", 0, kLimits + kNoWholeNumber, "LowerNum"},
      {"beyond the generator", "1", "2147483647", "5", 0, kLimits + kTooLarge, "UpperNum"},
      {"far beyond it", "0", "3e12", "5", 0, kLimits + kTooLarge, "UpperNum"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    clickOption(w->RadioGroupPrecision->button(c.decimals));
    // The texts are set directly, not typed, because leaving a field can bring its own message,
    // and only the one from the run is wanted.
    w->LowerNum->setText(QString::fromLatin1(c.lower));
    w->UpperNum->setText(QString::fromLatin1(c.upper));
    w->NumHowMany->setText(QString::fromLatin1(c.n));
    dialogs.asked.clear();
    run();
    EXPECT_EQ(messages(), errors({c.message}));
    EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
    // A refused run must leave no numbers behind.
    EXPECT_EQ(w->AdvStringGridOut->cells(1, 1), "");
  }
}

TEST_F(RandNumWindow, ANarrowRangeFarFromZeroIsDrawnAtOnce) {
  // One admissible value among a million draws: drawn directly, no waiting.
  fill("1000000", "1000000", "3000");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // Repeated drawing from 0 would need about a million draws for each of these numbers, some three
  // billion in all.
  EXPECT_EQ(numbers(3000), QStringList(3000, "1000000"));
  // Shown with seven significant digits.
  fill("12345678", "12345678", "3");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(numbers(3), QStringList(3, "1.234568E+07"));
}

TEST_F(RandNumWindow, ChangesEmptyTheTableButTheColumnsOfTheFileDoNot) {
  fill("1", "6", "5");
  run();
  ASSERT_NE(w->AdvStringGridOut->cells(1, 5), "");
  // The columns only shape the saved file, so the numbers on show stay valid.
  clickOption(w->RadioGroupColumns->button(2));
  EXPECT_NE(w->AdvStringGridOut->cells(1, 5), "");
  enter(w->UpperNum, "7");
  EXPECT_EQ(numbers(5), QStringList(5, ""));
  // Fills the table again, so that the change of precision below has something to clear.
  run();
  clickOption(w->RadioGroupPrecision->button(2));
  EXPECT_EQ(numbers(5), QStringList(5, ""));
  // The limits follow the precision.
  EXPECT_EQ(w->LowerNum->text(), "1.00");
  EXPECT_EQ(w->UpperNum->text(), "7.00");
  clickOption(w->RadioGroupPrecision->button(1));
  EXPECT_EQ(w->UpperNum->text(), "7.0");
}

TEST_F(RandNumWindow, HowManySetsTheRows) {
  enter(w->NumHowMany, "12");
  EXPECT_TRUE(messages().empty());
  // One row for each number, and the heading.
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 13);
  enter(w->NumHowMany, "3001");
  EXPECT_EQ(texts(), QStringList{kHowMany});
  // After a refused number the table goes back to its full size of 3000 rows and a heading.
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 3001);
}

TEST_F(RandNumWindow, SaveOutputWritesTheNumbersFile) {
  const FixedSeed seed(12345);
  fill("0.5", "0.7", "7", 1);
  run();
  // button(2) chooses three columns, so seven numbers make lines of 3, 3 and 1.
  clickOption(w->RadioGroupColumns->button(2));
  const QString before = vs::GetDefaultFolder();
  const QString path = profile.folder("kept") + "/numbers.out";
  saveNumbers(path);
  // fill() emptied the list of questions, so the one entry is the file dialog for this save.
  ASSERT_EQ(dialogs.asked.size(), 1u);
  // A reference into the list of questions, so it must be read before another dialog is added.
  const vp::FileRequest& asked = dialogs.asked[0].file;
  EXPECT_EQ(asked.fileName, "RandNum.out");
  EXPECT_EQ(asked.defaultSuffix, "out");
  EXPECT_EQ(asked.filters, QStringList({"Data input file (*.out)", "All files (*.*)"}));
  EXPECT_TRUE(asked.confirmOverwrite);
  // Each number has a tab before it, and the last line, with one of its three places filled, has
  // no line end.
  EXPECT_EQ(vs::testing::readAll(path),
            QByteArray("Random numbers between 0.5 and 0.7\r\n\t0.5\t0.7\t0.7\r\n\t0.6\t0.6\t0.6\r\n\t0.6"));
  EXPECT_EQ(vs::GetDefaultFolder(), before);  // saving leaves the default folder
  // A whole last line ends; rows not generated are written as they stand.
  open();
  // Nothing is run here, so the four rows are blank and the file holds two lines of two empty
  // columns.
  fill("0", "0", "4");
  clickOption(w->RadioGroupColumns->button(1));
  saveNumbers(path + "2");
  EXPECT_EQ(vs::testing::readAll(path + "2"), QByteArray("Random numbers between 0 and 0\r\n\t\t\r\n\t\t\r\n"));
  // Cancelling writes nothing.
  dialogs.fileAnswers.push_back(std::nullopt);
  QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
  // The offered name in the default folder is where a file would appear if cancelling were
  // ignored.
  EXPECT_FALSE(QFile::exists(vs::GetDefaultFolder() + "RandNum.out"));
}

TEST_F(RandNumWindow, SavingRefusesANumberOutOfRangeBeforeAskingForAFile) {
  for (const char* n : {"0", "3001"}) {
    SCOPED_TRACE(n);
    // Set directly, as typing a number out of range brings the same message on leaving the field
    // and would hide whether saving checks it.
    w->NumHowMany->setText(QString::fromLatin1(n));
    w->LowerNum->setFocus();  // not leaving the size field, which asks for its range itself
    dialogs.asked.clear();
    QTest::mouseClick(w->SaveBitBtn1, Qt::LeftButton);
    EXPECT_EQ(messages(), errors({kHowMany}));
    EXPECT_EQ(focusName(), "NumHowMany");
  }
}

TEST_F(RandNumWindow, TheHelpTopicsExample) {
  // The help file is searched as raw bytes, so each phrase has to stand in it unbroken by
  // formatting codes.
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Random_Number_Generator.rtf");
  // The topic's example: 0.5 to 0.7 with one decimal, 7 numbers in 3 columns.
  for (const char* quoted : {"0.5, 0.6 and 0.7", "Random numbers between 0.5 and 0.7", "three lines"})
    EXPECT_TRUE(help.contains(quoted)) << quoted;
}

TEST(RandNumMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  const int opened = openFromMenus<TFormRandNum>("TFormRandNum", vs::registerSurvivalWindows, [](TFormRandNum* w) {
    EXPECT_EQ(w->RadioGroupPrecision->code(), 0);
    EXPECT_EQ(w->AdvStringGridOut->cells(1, 1), "");
    // The precision and the cell are changed at the end so that the second entry would fail the
    // checks above if it showed this window again.
    clickOption(w->RadioGroupPrecision->button(2));
    w->AdvStringGridOut->setCells(1, 1, "4.00");
  });
  EXPECT_EQ(opened, 2);
}

}  // namespace
