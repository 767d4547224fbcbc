// The shape-restricted line transect window, driven as a user drives it: typing into the
// fields and tables, clicking the options and "Run Program", reading the result fields,
// loading and saving input files.
// Expected values: by hand, in the comments of this file.
//
// Expected densities, by hand: a histogram that already has the shape the fit asks for
// (a flat one always has: flat shoulder, never rising, tail as high as the shoulder) is
// kept by the fit, so the density is the height of the first class,
//   count in class 1 / (2 x total transect length x class width),
// for a flat histogram NALL / (2 x total length x bound). Per hectare x 10 000, per
// square kilometre x 1 000 000 (meters); per acre x 43 560, per square mile x 43 560 x
// 640 (feet); per acre / 640 (miles). The limits come from simulated surveys: they must
// lie on either side of the estimate.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

#include <functional>

#include "application.h"
#include "dialogs.h"
#include "folders.h"
#include "form_help.h"
#include "form_main.h"
#include "form_transan.h"
#include "notice.h"
#include "report_output.h"
#include "rtf_reader.h"
#include "shell_test_support.h"
#include "window_registry.h"
#include "window_fixture.h"
#include "window_test_support.h"

using vs::testing::Profile;
using namespace vw::testing;

namespace {

using Messages = std::vector<std::pair<vp::MessageKind, QString>>;

// The exact text Panel2 must hold while the engine call is under way. The wait test compares it
// both at the moment a box is asked and after a failed call, so a changed word in the window has
// to be changed here too.
const QString kWait = QStringLiteral("Calculating... This program runs slowly, please wait.");
// One wording for three places: leaving NTRANNum, running with a number outside 1 to 20, and
// loading a file whose transect count is out of range.
const QString kTransects = QStringLiteral("Number of transects must be between 1 and 20.");
// Expected both on leaving TAILXNum and from the run. The lower end is inclusive: the cases take
// 0.1 and refuse 0.05, 0 and 100.5.
const QString kTail =
    QStringLiteral("Minimum tail height of the detection function must be a percentage between 0.1% and 100%.");
// The run's wording, with "transects" in the plural. A length typed into a cell is refused with a
// differently worded text, which kCells spells out, so the two cannot share a constant.
const QString kLength = QStringLiteral("The length of transects must be greater than 0.");
// Used by the run for transect counts and class counts, and by the typed check of a class count.
// The typed check of a transect count has its own wording ("can not"), given in kCells.
const QString kCountNegative = QStringLiteral("The number of observations cannot be negative.");
const QString kDistanceNegative = QStringLiteral("Perpendicular Distances cannot be negative.");
// A prefix that stops at the open bracket. The run completes it with the class number, as in
// "11).", while leaving the field completes it with "see above).", so each user of this constant
// adds its own ending.
const QString kShoulder = QStringLiteral(
    "The shoulder width is the number of histogram bars before the detection function begins to decrease.  It must "
    "be at least 1 and not greater than the NUMBER OF GROUPING CLASSES (");
// Shared by the raw field NOCNum and the frequency field RNOCNum, and by all three ways in:
// leaving the field, the run and a loaded file.
const QString kClassRange = QStringLiteral(
    "Number of grouping classes (histogram bars) for the detection function must be between 5 and 20.");
const QString kWidth = QStringLiteral("The width of grouping classes must be greater than 0.");
const QString kNoObservations = QStringLiteral("There are no observations: the numbers of observations add up to 0.");
// Raw data have this limit besides the one set by the class number: with 15 classes a shoulder
// width of 11 passes the general check and is stopped here.
const QString kRawShoulder =
    QStringLiteral("Raw distances are grouped into 10 classes, so the shoulder width cannot be greater than 10.");
// Needed for the case where the largest distance is itself 0: a bound of 0 is then neither below
// the largest distance nor above twice it, so neither range message applies.
const QString kBoundPositive = QStringLiteral("The theoretical upper limit of sighting distance must be greater than 0.");
// The total is the sum of the counts after each has been rounded, not the sum of the cells as
// typed.
QString tooManyDistances(int total) {
  return QStringLiteral("Raw data hold at most 900 perpendicular distances; the numbers of observations add up to ") +
         QString::number(total) + QStringLiteral(".");
}
QString belowLargest(const char* d) {
  return QStringLiteral("The upper limit of possible of sighting distance cannot be less than the MAXIMUM OBSERVED "
                        "PERPENDICULAR DISTANCE (") +
         QString::fromLatin1(d) + QStringLiteral(" in this data set).");
}
// The doubled value is passed in, not computed, so that the expected text stays independent of the
// window's own arithmetic and formatting: "12.50" and "25.00".
QString aboveTwiceLargest(const char* d, const char* twice) {
  return QStringLiteral("The upper limit of possible of sighting distance must not be greater than the MAXIMUM "
                        "OBSERVED PERPENDICULAR DISTANCE x 2 (") +
         QString::fromLatin1(d) + QStringLiteral(" x 2 = ") + QString::fromLatin1(twice) +
         QStringLiteral(" in this data set).");
}
// The width and the product carry one decimal in the message while the class number is shown as
// typed: 10 x 5.0 = 50.0.
QString belowClasses(const char* n, const char* w, const char* nw) {
  return QStringLiteral("The upper limit of distance of sighting must be at least the number of grouping classes "
                        "times their width (") +
         QString::fromLatin1(n) + QStringLiteral(" x ") + QString::fromLatin1(w) + QStringLiteral(" = ") +
         QString::fromLatin1(nw) + QStringLiteral(").");
}
// The last argument is the product already doubled: for 10 classes of width 5 it is "100.0", not
// "50.0".
QString aboveTwiceClasses(const char* n, const char* w, const char* nw2) {
  return QStringLiteral("The upper limit of distance of sighting must not be greater than the NUMBER OF GROUPING "
                        "CLASSES * WIDTH OF GROUPING CLASSES (") +
         QString::fromLatin1(n) + QStringLiteral(" x ") + QString::fromLatin1(w) + QStringLiteral(" x 2 = ") +
         QString::fromLatin1(nw2) + QStringLiteral(").");
}

// Raw distances spread evenly over 10 classes of 5 m: four in each.
QString flatDistances() {
  QStringList d;
  // Class i runs from 5i to 5i + 5 and gets 5i + 0.6, 1.8, 3.1 and 4.4. The offsets stay clear of
  // the class edges, so no rule for values on an edge affects the flat shape. The largest distance
  // is 45 + 4.4 = 49.4, which leaves a bound of 50 inside its permitted range of 49.4 to 98.8.
  for (int i = 0; i < 10; ++i)
    for (double off : {0.6, 1.8, 3.1, 4.4}) d << QString::number(5 * i + off);
  // One distance per line, the form in which a column is pasted into the table.
  return d.join(QStringLiteral("\r\n"));
}

// The dialog seam, also noting what the result panel showed when each box was asked.
class WatchingDialogs : public vp::AnsweringDialogs {
 public:
  // Set by a test before the run it wants to watch. While it is empty, nothing is recorded, so
  // panelTexts lines up with the list of boxes only if this was set before the first of them.
  std::function<QString()> panel;
  QStringList panelTexts;
  vp::Answer message(QWidget* parent, const vp::MessageRequest& request) override {
    // The panel is read before the request is passed on, so the text belongs to the moment the box
    // is asked. The check matters because calling an empty std::function throws.
    if (panel) panelTexts << panel();
    return AnsweringDialogs::message(parent, request);
  }
};

// Fixture for this window, with helpers that enter complete, valid surveys whose densities are
// known by hand. Tests then change one thing in such a survey. The members are public because the
// case tables at namespace scope take pointers to the enter methods.
class TransanWindow : public WindowFixture<TFormTransan, WatchingDialogs> {
 public:
  // Items count from 0 while the window's codes NGROUP, MEASUR and LCL count from 1: choosing item
  // 1 of RadioGroupNGROUP sets NGROUP to 2.
  void choose(vp::OptionGroup* group, int item) { clickOption(group->button(item)); }
  // Every field the run fills: the four survey totals, then estimate, lower and upper limit for
  // each of the three density rows. A result field added to the window must be added here, or the
  // clearing tests will not cover it.
  std::vector<vp::NumberField*> results() const {
    return {w->TRANSLNum, w->LargestSightNum, w->NALLNum, w->MeanObsNum, w->DESTNum,  w->LESTNum,  w->UESTNum,
            w->DESTNum2,  w->LESTNum2,        w->UESTNum2, w->DESTNum3,  w->LESTNum3, w->UESTNum3};
  }
  // Compares values, not texts, so "0.00" and "0.0000000" both count as zero. Its negation says no
  // more than that at least one field is filled; tests that need a particular result check that
  // field as well.
  bool resultsAreZero() const {
    for (vp::NumberField* f : results())
      if (f->value() != 0) return false;
    return true;
  }

  // The transects, typed and pasted as a user would.
  void enterTransects(const QString& n, const QString& block) {
    // The number goes in before the rows: with no number of transects given, a click into this
    // table brings up a box instead of taking data.
    type(w->NTRANNum, n);
    paste(w->AdvStringGridTrans, 1, 1, block);
  }
  // Sets the four limits on the shape of the detection curve. The inflection limits stay at 70 and
  // 100 % in each survey; the shoulder width and tail height vary. Call it after the class number
  // is typed, because the shoulder width is checked against that number when its field is left.
  void enterConstraints(const QString& flat, const QString& tail) {
    type(w->TLNum, QStringLiteral("70"));
    type(w->TUNum, QStringLiteral("100"));
    type(w->NFLATNum, flat);
    type(w->TAILXNum, tail);
  }
  // Raw data in meters: 40 distances, four in each 5 m class up to 50 m, from transects
  // of 1000, 1500 and 2500 m: 40 / (2 x 5000 x 50) = 8E-5 per square meter.
  void enterFlatRaw() {
    // The class number is entered before the shoulder width, which is checked against it.
    type(w->FMTEdit, QStringLiteral("Meadow pipits"));
    // The counts 12 + 10 + 18 give 40, the number of distances pasted below. The run compares the
    // two and refuses the survey when they differ.
    enterTransects(QStringLiteral("3"), QStringLiteral("1000\t12\r\n1500\t10\r\n2500\t18"));
    type(w->NOCNum, QStringLiteral("10"));
    type(w->BOUNDRawNum, QStringLiteral("50"));
    enterConstraints(QStringLiteral("2"), QStringLiteral("10"));
    paste(w->AdvStringGridData, 1, 1, flatDistances());
    type(w->FMTEdit, QStringLiteral("Meadow pipits"));  // the focus rests on the title
  }
  // A frequency distribution in feet: three transects of 4000 ft with 16 sightings each,
  // 8 classes of 10 ft with 6 each, bound 80 ft: 48 / (2 x 12000 x 80) = 2.5E-5 per
  // square foot.
  void enterFlatFrequency() {
    // The data input option comes first: RNOCNum is hidden, and GRSIZENum and BOUNDFreqNum are
    // disabled, until a frequency distribution is chosen.
    choose(w->RadioGroupNGROUP, 1);
    choose(w->RadioGroupMEASUR, 1);
    type(w->FMTEdit, QStringLiteral("Quail"));
    // Three transects of 16 make 48, equal to the 8 classes of 6 pasted below, as the run demands.
    enterTransects(QStringLiteral("3"), QStringLiteral("4000\t16\r\n4000\t16\r\n4000\t16"));
    type(w->RNOCNum, QStringLiteral("8"));
    type(w->GRSIZENum, QStringLiteral("10"));
    // 8 classes x 10 ft = 80, the smallest bound the run takes for these classes; the largest
    // would be 160.
    type(w->BOUNDFreqNum, QStringLiteral("80"));
    enterConstraints(QStringLiteral("1"), QStringLiteral("5"));
    paste(w->AdvStringGridData, 1, 1, QStringLiteral("6\r\n6\r\n6\r\n6\r\n6\r\n6\r\n6\r\n6"));
    type(w->FMTEdit, QStringLiteral("Quail"));
  }
  // Frequency in miles: 50 sightings on transects of 2, 2 and 1 miles, 5 classes of 0.025
  // mile, bound 0.125: 50 / (2 x 5 x 0.125) = 40 per square mile, 40 / 640 = 0.0625 per
  // acre.
  void enterFlatMiles() {
    choose(w->RadioGroupNGROUP, 1);
    choose(w->RadioGroupMEASUR, 2);
    // 20 + 20 + 10 = 50 sightings, matching the five classes of 10.
    enterTransects(QStringLiteral("3"), QStringLiteral("2\t20\r\n2\t20\r\n1\t10"));
    type(w->RNOCNum, QStringLiteral("5"));
    type(w->GRSIZENum, QStringLiteral("0.025"));
    // Exactly 5 x 0.025, so the lower end of the bound's range is also tried with widths that are
    // not whole numbers.
    type(w->BOUNDFreqNum, QStringLiteral("0.125"));
    enterConstraints(QStringLiteral("1"), QStringLiteral("10"));
    paste(w->AdvStringGridData, 1, 1, QStringLiteral("10\r\n10\r\n10\r\n10\r\n10"));
    type(w->FMTEdit, QStringLiteral("Pronghorn"));
  }
  // Ten classes of width 5 with 4 sightings each, bound 50 (the run accepts 50 to 100),
  // 40 sightings on five transects of 100 m of which the first three are used: the
  // flat histogram gives 40 / (2 x 300 x 50) = 0.0013333 per square meter.
  void enterTenClassesOfFive() {
    choose(w->RadioGroupNGROUP, 1);
    // All five counts add up to 52, but the classes hold 40. The survey becomes consistent once
    // the number of transects is lowered to 3: 10 + 20 + 10 = 40.
    enterTransects(QStringLiteral("5"), QStringLiteral("100\t10\r\n100\t20\r\n100\t10\r\n100\t7\r\n100\t5"));
    type(w->RNOCNum, QStringLiteral("10"));
    type(w->GRSIZENum, QStringLiteral("5"));
    type(w->BOUNDFreqNum, QStringLiteral("50"));
    enterConstraints(QStringLiteral("2"), QStringLiteral("10"));
    paste(w->AdvStringGridData, 1, 1, QStringLiteral("4\r\n4\r\n4\r\n4\r\n4\r\n4\r\n4\r\n4\r\n4\r\n4"));
    // Lowered after the paste on purpose: rows 4 and 5 keep their values, so a run that still read
    // them would find 52 sightings and 500 m instead of 40 and 300 m.
    type(w->NTRANNum, QStringLiteral("3"));
    type(w->FMTEdit, QStringLiteral("Hares"));
  }
  // The arguments go lower, estimate, upper. The comparisons are strict, so an interval of zero
  // width or a row left at zero fails.
  void expectLimitsAround(vp::NumberField* lower, vp::NumberField* estimate, vp::NumberField* upper) {
    EXPECT_GT(estimate->value(), 0) << estimate->objectName().toStdString();
    EXPECT_LT(lower->value(), estimate->value()) << lower->objectName().toStdString();
    EXPECT_GT(upper->value(), estimate->value()) << upper->objectName().toStdString();
  }
};

// Pins the state of a window that has just been opened. Other tests build on it: the surveys in
// meters never choose a unit, and those that leave the confidence option alone rely on code 2, the
// 95 % level.
TEST_F(TransanWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Shape-Restricted Line Transect Estimate,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Study Name"));
  // The code is one more than the position of the checked button: button 0 goes with NGROUP 1 and
  // MEASUR 1, button 1 with LCL 2.
  EXPECT_EQ(w->NGROUP, 1);
  EXPECT_EQ(w->MEASUR, 1);
  EXPECT_EQ(w->LCL, 2);
  EXPECT_TRUE(w->RadioGroupNGROUP->button(0)->isChecked());
  EXPECT_TRUE(w->RadioGroupMEASUR->button(0)->isChecked());
  EXPECT_TRUE(w->RadioGroupLCL->button(1)->isChecked());
  EXPECT_EQ(w->RadioGroupNGROUP->title(), QStringLiteral(" Data Input "));
  EXPECT_EQ(w->RadioGroupLCL->title(), QStringLiteral(" Confidence Limits "));
  // All the input fields start at 0, including the two class numbers, of which one at a time is
  // shown.
  for (auto* f : {w->NTRANNum, w->TLNum, w->TUNum, w->NFLATNum, w->TAILXNum, w->BOUNDRawNum, w->BOUNDFreqNum,
                  w->NOCNum, w->RNOCNum, w->GRSIZENum})
    EXPECT_EQ(f->text(), "0") << f->objectName().toStdString();
  EXPECT_TRUE(resultsAreZero());
  // Raw data: the class number as a whole number, the frequency-only controls off.
  EXPECT_TRUE(w->NOCNum->isVisible());
  EXPECT_FALSE(w->RNOCNum->isVisible());
  // These stay in view but are disabled with raw data, unlike RNOCNum, which is hidden because
  // NOCNum takes its place.
  for (QWidget* c : std::initializer_list<QWidget*>{w->GRSIZELabel, w->GRSIZENum, w->UnitsLabelGRSIZE,
                                                    w->LabelBoundFreq, w->BOUNDFreqNum})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  for (QWidget* c : std::initializer_list<QWidget*>{w->LargestSightLabel, w->LargestSightNum, w->LabelBoundRaw,
                                                    w->BOUNDRawNum, w->LabelBoundRaw1})
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  // Tables: headers, row numbers, "0" cells.
  EXPECT_EQ(w->AdvStringGridTrans->cells(0, 0), QStringLiteral("Transect"));
  EXPECT_EQ(w->AdvStringGridTrans->cells(1, 0), QStringLiteral("Length (meters)"));
  EXPECT_EQ(w->AdvStringGridTrans->cells(2, 0), QStringLiteral("No. of Observations"));
  EXPECT_EQ(w->AdvStringGridTrans->cells(0, 20), QStringLiteral("20"));
  EXPECT_EQ(w->AdvStringGridTrans->cells(2, 20), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGridData->cells(0, 0), QStringLiteral(" "));
  EXPECT_EQ(w->AdvStringGridData->cells(1, 0), QStringLiteral("Perpendicular Distance"));
  EXPECT_EQ(w->AdvStringGridData->cells(0, 900), QStringLiteral("900"));
  EXPECT_EQ(w->AdvStringGridData->cells(1, 900), QStringLiteral("0"));
  // The data table starts with its full 900 rows, the most distances that raw data may hold.
  EXPECT_EQ(w->AdvStringGridData->dataRows(), 900);
  EXPECT_EQ(w->UnitsLabel2->text(), QStringLiteral("meter of transect length"));
  EXPECT_EQ(w->UnitsLabel5->text(), QStringLiteral("per sqare km"));
  EXPECT_EQ(w->CL1Label->text(), QStringLiteral("95% Confidence Limits"));
  EXPECT_EQ(w->Panel2->text(), QStringLiteral("Program Output"));
  EXPECT_EQ(w->SaveBitBtn1->text(), QStringLiteral("Save Output "));
}

// ---- the flat-histogram oracle ----------------------------------------------------------

struct FlatCase {
  const char* name;
  // Which survey to enter, as a pointer to a fixture method. The test calls it on its own object,
  // so the table itself needs no window.
  void (TransanWindow::*enter)();
  // Texts exactly as the fields show them, decimals included, so a change of a field's format
  // fails as well as a change of its value.
  const char *transl, *nall, *mean, *largest;
  const char *dest, *dest2, *dest3;
  // False for miles, where the third density row is switched off and shows 0.00.
  bool thirdRow;
};

class TransanFlat : public TransanWindow, public ::testing::WithParamInterface<FlatCase> {};

// One survey for each unit, because each unit has its own conversions. The mean is sightings per
// unit of length, 48 / 12000 = 0.004 in feet. The largest distance is 0.000 for the frequency
// surveys, whose classes hold counts and no single distances. The names become part of the test
// names, so they keep to letters, digits and underscores.
const FlatCase kFlat[] = {
    // 8E-5 per square meter: x 10 000 = 0.8 per hectare, x 1 000 000 = 80 per km2; the
    // largest distance is 45 + 4.4; 40 / 5000 = 0.008 sightings per meter.
    {"raw_meters", &TransanWindow::enterFlatRaw, "5000.0", "40", "0.0080000", "49.400", "0.0000800", "0.80000", "80.00", true},
    // 2.5E-5 per square foot: x 43 560 = 1.089 per acre, x 640 = 696.96 per square mile.
    {"frequency_feet", &TransanWindow::enterFlatFrequency, "12000.0", "48", "0.0040000", "0.000", "0.0000250", "1.08900",
     "696.96", true},
    {"frequency_miles", &TransanWindow::enterFlatMiles, "5.0", "50", "10.0000000", "0.000", "40.0000000", "0.06250", "0.00",
     false},
};

TEST_P(TransanFlat, KeepsTheFlatHistogram) {
  const FlatCase& t = GetParam();
  (this->*t.enter)();
  dialogs.panel = [this] { return w->Panel2->text(); };
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->TRANSLNum->text(), QString::fromLatin1(t.transl));
  EXPECT_EQ(w->NALLNum->text(), QString::fromLatin1(t.nall));
  EXPECT_EQ(w->MeanObsNum->text(), QString::fromLatin1(t.mean));
  EXPECT_EQ(w->LargestSightNum->text(), QString::fromLatin1(t.largest));
  EXPECT_EQ(w->DESTNum->text(), QString::fromLatin1(t.dest));
  EXPECT_EQ(w->DESTNum2->text(), QString::fromLatin1(t.dest2));
  EXPECT_EQ(w->DESTNum3->text(), QString::fromLatin1(t.dest3));
  expectLimitsAround(w->LESTNum2, w->DESTNum2, w->UESTNum2);
  // The second row has limits in every unit. The third has them unless the unit is miles, where
  // estimate and limits must all stay at zero.
  if (t.thirdRow) {
    expectLimitsAround(w->LESTNum3, w->DESTNum3, w->UESTNum3);
  } else {
    EXPECT_EQ(w->LESTNum3->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->UESTNum3->text(), QStringLiteral("0.00"));
  }
  EXPECT_EQ(w->DESTNum3->isEnabled(), t.thirdRow);
  // A fresh window sends the confidence code of "95 %".
  EXPECT_TRUE(report().contains(QStringLiteral("  95 % Confidence Limits:")));
  // After a successful run the wait text and its colour must be gone again; a failed run leaves
  // them, as a later test shows.
  EXPECT_EQ(w->Panel2->text(), QStringLiteral("Program Output"));
  EXPECT_EQ(w->Panel2->colour(), w->palette().color(QPalette::Window));
}

INSTANTIATE_TEST_SUITE_P(Cases, TransanFlat, ::testing::ValuesIn(kFlat),
                         [](const auto& info) { return std::string(info.param.name); });

// The engine takes as many distances as the transects' observations add up to: one
// entered beyond them would be left out without a word, so the run refuses it, and the
// focus goes to the first row beyond the observations.
TEST_F(TransanWindow, DistanceBeyondTheObservationsIsRefused) {
  enterFlatRaw();
  // Row 300 lies beyond the 40 distances the three transects hold.
  w->AdvStringGridData->setCells(1, 300, QStringLiteral("500"));
  // 500 also lies beyond the bound of 50, yet the box is about the numbers not matching: that
  // check comes before the one on the bound.
  run();
  // The total is 300, not 41: distances are counted up to the last row that is not "0", so the
  // zeros in rows 41 to 299 count too.
  EXPECT_EQ(dialogs.messageTexts(),
            QStringList{QStringLiteral("ERROR!  The sum of No. of Observations for the 3 transects (Total = 40) does "
                                       "not equal the number of perpendicular distances entered (Total = 300, to the "
                                       "last one that is not 0).")});
  EXPECT_EQ(w->focusWidget(), w->AdvStringGridData);
  // Given as column and row. Row 41 is the first after the 40 distances the transects account for,
  // not row 300 where the value stands.
  EXPECT_EQ(w->AdvStringGridData->currentCell(), QPoint(1, 41));
  EXPECT_FALSE(QFile::exists(reportPath()));
  // Taken away again, the 40 distances run.
  w->AdvStringGridData->setCells(1, 300, QStringLiteral("0"));
  // The list of boxes grows over the whole test; without this the refusal above would still be in
  // it after the second run.
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->LargestSightNum->text(), QStringLiteral("49.400"));
  EXPECT_EQ(w->DESTNum->text(), QStringLiteral("0.0000800"));
}

// ---- checks of the run --------------------------------------------------------------

struct RefusedCase {
  const char* name;
  // Selects the valid survey the case starts from: enterTenClassesOfFive when true, enterFlatRaw
  // when false.
  bool frequency;
  std::function<void(TFormTransan*)> change;  // made as a file would, without leaving a field
  // The complete list of boxes, kind and text, so a second box after the first fault also fails
  // the case.
  Messages expected;
  const char* focus;  // "" when the check names no field
};

// Writes straight into the table without the checks made on typing, which is how values such as
// "-1" get as far as the run.
void setCells(vw::DataTable* t, int col, int row, const char* text) { t->setCells(col, row, QString::fromLatin1(text)); }

// The list for one box of kind Error, the usual outcome of a refused run.
Messages error(const QString& text) { return {{vp::MessageKind::Error, text}}; }

// Each case changes a valid survey, in some cases in two places, to show which check comes first
// or to keep a second check from getting in the way. Fields are set with setText, which does not
// leave them, so the checks made on leaving stay silent and the run has to find the fault itself.
const RefusedCase kRefused[] = {
    {"no_transects", false, [](TFormTransan* w) { w->NTRANNum->setText("0"); }, error(kTransects), "NTRANNum"},
    {"21_transects", false, [](TFormTransan* w) { w->NTRANNum->setText("21"); }, error(kTransects), "NTRANNum"},
    {"tail_below", false, [](TFormTransan* w) { w->TAILXNum->setText("0.05"); }, error(kTail), "TAILXNum"},
    {"tail_above", false, [](TFormTransan* w) { w->TAILXNum->setText("100.5"); }, error(kTail), "TAILXNum"},
    {"length_zero", false, [](TFormTransan* w) { setCells(w->AdvStringGridTrans, 1, 2, "0"); }, error(kLength), ""},
    {"count_negative", false, [](TFormTransan* w) { setCells(w->AdvStringGridTrans, 2, 3, "-1"); },
     error(kCountNegative), ""},
    // Row by row, the length before the count.
    {"count_of_row_1_before_length_of_row_2", false,
     [](TFormTransan* w) {
       // Row 1 has a bad count and row 2 a bad length. The count is reported, which shows that a
       // row is finished before the next one is looked at.
       setCells(w->AdvStringGridTrans, 2, 1, "-1");
       setCells(w->AdvStringGridTrans, 1, 2, "0");
     },
     error(kCountNegative), ""},
    {"length_before_count", false,
     [](TFormTransan* w) {
       // Both faults in one row: the length is reported.
       setCells(w->AdvStringGridTrans, 1, 1, "-5");
       setCells(w->AdvStringGridTrans, 2, 1, "-1");
     },
     error(kLength), ""},
    {"distance_negative", false, [](TFormTransan* w) { setCells(w->AdvStringGridData, 1, 5, "-1"); },
     error(kDistanceNegative), ""},
    {"distance_negative_in_any_row", false, [](TFormTransan* w) { setCells(w->AdvStringGridData, 1, 800, "-2"); },
     error(kDistanceNegative), ""},
    {"no_observations", false,
     [](TFormTransan* w) {
       for (int r = 1; r <= 3; ++r) setCells(w->AdvStringGridTrans, 2, r, "0");
     },
     error(kNoObservations), ""},
    // Counts are rounded as the engine rounds them: 0.4 is none.
    {"no_observations_after_rounding", false,
     [](TFormTransan* w) {
       // Each count is rounded before adding. Added first, three times 0.4 would give 1.2, which
       // rounds to one observation instead of none.
       for (int r = 1; r <= 3; ++r) setCells(w->AdvStringGridTrans, 2, r, "0.4");
     },
     error(kNoObservations), ""},
    {"more_than_900_distances", false,
     [](TFormTransan* w) {
       // 500 + 401 + 18 = 919: the count of 400.5 goes up to 401. A half in a count is thus not
       // treated like a half in a class number, where 12.5 becomes 12; with that rule the total
       // would be 918.
       setCells(w->AdvStringGridTrans, 2, 1, "500");
       setCells(w->AdvStringGridTrans, 2, 2, "400.5");
     },
     error(tooManyDistances(919)), ""},
    {"shoulder_above_classes", false,
     [](TFormTransan* w) {
       // A width of 12 breaks two limits, the 11 classes and the fixed 10 for raw data. The
       // message names 11, so the class number is checked first.
       w->NOCNum->setText("11");
       w->NFLATNum->setText("12");
     },
     error(kShoulder + "11)."), "NFLATNum"},
    {"shoulder_zero", false, [](TFormTransan* w) { w->NFLATNum->setText("0"); }, error(kShoulder + "10)."),
     "NFLATNum"},
    {"classes_below_5", false, [](TFormTransan* w) { w->NOCNum->setText("4"); }, error(kClassRange), "NOCNum"},
    {"classes_above_20", false, [](TFormTransan* w) { w->NOCNum->setText("21"); }, error(kClassRange), "NOCNum"},
    {"raw_shoulder_above_10", false,
     [](TFormTransan* w) {
       // 15 classes make a width of 11 acceptable to the general check, which leaves the raw-data
       // limit of 10 as the one that stops it.
       w->NOCNum->setText("15");
       w->NFLATNum->setText("11");
     },
     error(kRawShoulder), "NFLATNum"},
    // Largest distance 12.5: bound 12 is too small, 25 passes (below), 25.1 too large.
    {"bound_below_largest", false,
     [](TFormTransan* w) {
       // The other rows are brought down to 3, so that 12.5 in row 40 is the largest. All 40 rows
       // stay filled and still match the transects' total.
       setCells(w->AdvStringGridData, 1, 40, "12.5");
       for (int r = 1; r < 40; ++r) setCells(w->AdvStringGridData, 1, r, "3");
       w->BOUNDRawNum->setText("12");
     },
     error(belowLargest("12.50")), "BOUNDRawNum"},
    {"bound_above_twice_largest", false,
     [](TFormTransan* w) {
       // Twice 12.5 is 25, so 25.1 is just over the limit; BoundsThatPass shows that 25 itself is
       // taken.
       setCells(w->AdvStringGridData, 1, 40, "12.5");
       for (int r = 1; r < 40; ++r) setCells(w->AdvStringGridData, 1, r, "3");
       w->BOUNDRawNum->setText("25.1");
     },
     error(aboveTwiceLargest("12.50", "25.00")), "BOUNDRawNum"},
    {"all_distances_zero", false,
     [](TFormTransan* w) {
       // Typed as "0.0": each a distance entered (a cell that reads "0" is one not entered).
       for (int r = 1; r <= 40; ++r) setCells(w->AdvStringGridData, 1, r, "0.0");
       // With the largest distance 0, the range for the bound shrinks to 0 to 0, and a bound of 0
       // would pass it.
       w->BOUNDRawNum->setText("0");
     },
     error(kBoundPositive), "BOUNDRawNum"},
    // Frequency mode: 10 classes of width 5.
    {"frequency_tail", true, [](TFormTransan* w) { w->TAILXNum->setText("0"); }, error(kTail), "TAILXNum"},
    {"frequency_count_negative", true, [](TFormTransan* w) { setCells(w->AdvStringGridData, 1, 3, "-2"); },
     error(kCountNegative), ""},
    {"frequency_no_observations", true,
     [](TFormTransan* w) {
       for (int r = 1; r <= 3; ++r) setCells(w->AdvStringGridTrans, 2, r, "0");
     },
     error(kNoObservations), ""},
    {"frequency_shoulder_above_classes", true, [](TFormTransan* w) { w->NFLATNum->setText("11"); },
     error(kShoulder + "10)."), "NFLATNum"},
    {"frequency_shoulder_zero", true, [](TFormTransan* w) { w->NFLATNum->setText("0"); }, error(kShoulder + "10)."),
     "NFLATNum"},
    {"bound_49", true, [](TFormTransan* w) { w->BOUNDFreqNum->setText("49"); },
     error(belowClasses("10", "5.0", "50.0")), "BOUNDFreqNum"},
    {"bound_100_5", true, [](TFormTransan* w) { w->BOUNDFreqNum->setText("100.5"); },
     error(aboveTwiceClasses("10", "5.0", "100.0")), "BOUNDFreqNum"},
    {"classes_4", true,
     [](TFormTransan* w) {
       // 4 classes x 5 allow a bound from 20 to 40. Setting it to 30 leaves the class number as
       // the one thing wrong.
       w->RNOCNum->setText("4");
       w->BOUNDFreqNum->setText("30");
     },
     error(kClassRange), "RNOCNum"},
    // 20.51 is 21 classes.
    {"classes_21", true,
     [](TFormTransan* w) {
       // 21 classes x 5 allow a bound from 105 to 210, so 110 keeps the bound out of the way of
       // the check on the class number.
       w->RNOCNum->setText("20.51");
       w->BOUNDFreqNum->setText("110");
     },
     error(kClassRange), "RNOCNum"},
    {"sums_differ", true, [](TFormTransan* w) { setCells(w->AdvStringGridData, 1, 10, "5"); },
     error(QStringLiteral("ERROR!  The sum of No. of Observations for the 3 transects (Total = 40) does not equal the "
                          "number of observations given in the 10 frequency classes (Total = 41).")),
     ""},
    {"sums_differ_shows_the_class_number_as_typed", true,
     [](TFormTransan* w) {
       // 10.4 counts as 10 classes, yet the message shows it as typed. The bound is raised to 60
       // because 10.4 x 5 = 52 is more than the survey's 50; 60 is in range whether 10 or 10.4 is
       // multiplied. The classes add up to 9 x 4 + 5 = 41.
       w->RNOCNum->setText("10.4");
       w->BOUNDFreqNum->setText("60");
       setCells(w->AdvStringGridData, 1, 10, "5");
     },
     error(QStringLiteral("ERROR!  The sum of No. of Observations for the 3 transects (Total = 40) does not equal the "
                          "number of observations given in the 10.4 frequency classes (Total = 41).")),
     ""},
    {"width_zero", true,
     [](TFormTransan* w) {
       // With a width of 0 both ends of the bound's range are 0, so the bound is set to 0 as well
       // and the width remains the one fault.
       w->GRSIZENum->setText("0");
       w->BOUNDFreqNum->setText("0");
     },
     error(kWidth), "GRSIZENum"},
    {"class_count_not_whole", true, [](TFormTransan* w) { setCells(w->AdvStringGridData, 1, 2, "2.5"); },
     error(QStringLiteral("Frequency Class 2, No. Observations must be a whole number ('2.5' is not).")), ""},
};

class TransanRefused : public TransanWindow, public ::testing::WithParamInterface<RefusedCase> {};

// Runs the valid survey first, then spoils it and runs again, which proves that the refusal comes
// from the change and not from the starting data.
TEST_P(TransanRefused, NamesTheFirstFaultAndDoesNotRun) {
  const RefusedCase& t = GetParam();
  if (t.frequency)
    enterTenClassesOfFive();
  else
    enterFlatRaw();
  // The valid data run; then the change is refused.
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  ASSERT_FALSE(resultsAreZero());
  // The first run wrote a report. It is removed so that a report found at the end could come from
  // nothing but the refused run.
  QFile::remove(reportPath());
  t.change(w);
  w->clearResults();  // as typing the change would; a refused run changes no result
  run();
  // Covers the boxes of both runs; the first was already seen to raise none.
  EXPECT_EQ(messages(), t.expected);
  // Checks on table cells name no field, so those cases leave the focus untested.
  if (*t.focus) {
    ASSERT_TRUE(w->focusWidget());
    EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(t.focus));
  }
  EXPECT_FALSE(QFile::exists(reportPath()));
  EXPECT_TRUE(resultsAreZero());
}

INSTANTIATE_TEST_SUITE_P(Cases, TransanRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransanWindow, RefusedNumberOfTransectsShowsAllTwentyRows) {
  enterFlatRaw();
  EXPECT_EQ(w->AdvStringGridTrans->dataRows(), 3);
  w->NTRANNum->setText("0");
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kTransects});
  // 0 gives no usable row count, so the table goes back from 3 rows to its full 20.
  EXPECT_EQ(w->AdvStringGridTrans->dataRows(), 20);
}

TEST_F(TransanWindow, BoundsThatPass) {
  // Raw: largest distance 12.5, bound 25 = twice it.
  enterFlatRaw();
  // Makes 12.5 in row 40 the largest distance while keeping 40 rows filled, as the transects'
  // total requires.
  for (int r = 1; r < 40; ++r) w->AdvStringGridData->setCells(1, r, "3");
  w->AdvStringGridData->setCells(1, 40, "12.5");
  w->BOUNDRawNum->setText("25");
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->LargestSightNum->text(), QStringLiteral("12.500"));
  // Frequency: 10 classes of 5, bounds 50 and 100.
  open();
  enterTenClassesOfFive();
  // The two ends of the range, 10 x 5 and twice that. Both are inclusive: 49 and 100.5 are refused
  // in kRefused.
  for (const char* bound : {"50", "100"}) {
    w->BOUNDFreqNum->setText(QString::fromLatin1(bound));
    run();
    EXPECT_TRUE(messages().empty()) << bound << dialogs.messageTexts().join("|").toStdString();
    EXPECT_GT(w->DESTNum->value(), 0) << bound;
  }
  // A class number halfway between goes to the even neighbour: 10.5 is 10 classes.
  w->RNOCNum->setText("10.5");
  // The bound is still 100 from the loop, within range for 10 classes (50 to 100) as well as for
  // 10.5 (52.5 to 105), so this run tests the rounding alone.
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
}

TEST_F(TransanWindow, ReducedTransectCountLeavesTheOtherTransectsOut) {
  // Five transects' counts add up to 52; the first three to 40, as the classes do.
  enterTenClassesOfFive();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->NALLNum->text(), QStringLiteral("40"));
  // 3 x 100 m. Had the two left-out transects been counted, the length would be 500.0 and the
  // sightings 52, which the classes' 40 would not match.
  EXPECT_EQ(w->TRANSLNum->text(), QStringLiteral("300.0"));
  EXPECT_EQ(w->DESTNum->text(), QStringLiteral("0.0013333"));
}

TEST_F(TransanWindow, ClassRowsBeyondTheClassNumberAreEmptied) {
  enterTenClassesOfFive();
  // If row 12 took part, the classes would add up to 47 against 40 observations and the run would
  // be refused. It passes because rows 11 to 20 are set to 0 first.
  w->AdvStringGridData->setCells(1, 12, "7");  // left from an earlier class number
  w->AdvStringGridData->setCells(1, 25, "9");  // beyond the 20 classes: kept
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGridData->cells(1, 12), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGridData->cells(1, 25), QStringLiteral("9"));
  // A class number the run refuses wipes nothing.
  w->RNOCNum->setText("0");
  // Written after the class number became 0. If the run cleared rows before checking that number,
  // this value and the classes themselves would be lost; the lines below check both.
  w->AdvStringGridData->setCells(1, 12, "7");
  run();
  EXPECT_EQ(dialogs.messageTexts().size(), 1);
  EXPECT_EQ(w->AdvStringGridData->cells(1, 3), QStringLiteral("4"));
  EXPECT_EQ(w->AdvStringGridData->cells(1, 12), QStringLiteral("7"));
}

TEST_F(TransanWindow, BlankCellsCountAsZeroAndShowIt) {
  enterFlatRaw();
  // Row 100 lies beyond the 40 distances and row 15, below, beyond the 3 transects. Blanks are
  // turned into "0" there too, and the blank does not count as a distance entered, or the totals
  // would differ.
  w->AdvStringGridData->setCells(1, 100, "");
  w->AdvStringGridTrans->setCells(1, 15, "");
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGridData->cells(1, 100), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGridTrans->cells(1, 15), QStringLiteral("0"));
}

// ---- wait panel and engine failure ---------------------------------------------------

TEST_F(TransanWindow, WaitTextShowsDuringTheCallAndStaysAfterAFailedOne) {
  // Passes the engine's own notices on to the dialogs. The first of the two boxes expected below
  // comes this way.
  vs::installEngineNoticeHook();
  enterFlatRaw();
  // Must be set before the run, so that panelTexts[0] belongs to the engine's box.
  dialogs.panel = [this] { return w->Panel2->text(); };
  // The report's name is taken by a folder: the engine tells so during the call.
  ASSERT_TRUE(QDir().mkpath(reportPath()));
  run();
  const QStringList texts = dialogs.messageTexts();
  // An assertion, because the lines below index into the list.
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].contains(QStringLiteral("Verdalis.tmp"))) << texts[0].toStdString();
  EXPECT_EQ(dialogs.panelTexts[0], kWait);
  // The second box is the window's own, shown after the call has failed; its kind is Plain, not
  // Error as with refused input.
  EXPECT_EQ(dialogs.messages().back().kind, vp::MessageKind::Plain);
  EXPECT_EQ(texts[1], QStringLiteral(
                          "Unknown error occurred in file LTSHAPE.DLL. \n\nRe-installing Verdalis may fix this problem."));
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->Panel2->text(), kWait);
  EXPECT_EQ(w->Panel2->colour(), vp::ResultPanel::waitColour());

  // Frees the report's name, so the same survey can now be run to the end and the panel must
  // recover without the window being reopened.
  ASSERT_TRUE(QDir(reportPath()).removeRecursively());
  run();
  // Still the two boxes of the failed run: the second run adds none.
  EXPECT_EQ(dialogs.messageTexts().size(), 2);
  EXPECT_EQ(w->DESTNum->text(), QStringLiteral("0.0000800"));
  EXPECT_EQ(w->Panel2->text(), QStringLiteral("Program Output"));
  EXPECT_EQ(w->Panel2->colour(), w->palette().color(QPalette::Window));
  // The hook is not tied to this window, so it is taken out again before other tests run.
  verdalis_set_notice_hook(nullptr, nullptr);
}

// ---- options, clearing ------------------------------------------------------------------

TEST_F(TransanWindow, DataInputSwitchesControlsHeadersAndRows) {
  enterFlatRaw();
  run();
  ASSERT_FALSE(resultsAreZero());
  // Switching the kind of data clears the results, since they no longer belong to what the window
  // shows.
  choose(w->RadioGroupNGROUP, 1);
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->NGROUP, 2);
  EXPECT_FALSE(w->NOCNum->isVisible());
  EXPECT_TRUE(w->RNOCNum->isVisible());
  EXPECT_TRUE(w->GRSIZENum->isEnabled());
  EXPECT_TRUE(w->GRSIZELabel->isEnabled());
  EXPECT_TRUE(w->UnitsLabelGRSIZE->isEnabled());
  EXPECT_TRUE(w->BOUNDFreqNum->isEnabled());
  EXPECT_TRUE(w->LabelBoundFreq->isEnabled());
  EXPECT_FALSE(w->BOUNDRawNum->isEnabled());
  EXPECT_FALSE(w->LabelBoundRaw->isEnabled());
  EXPECT_FALSE(w->LabelBoundRaw1->isEnabled());
  EXPECT_FALSE(w->LargestSightNum->isEnabled());
  EXPECT_FALSE(w->LargestSightLabel->isEnabled());
  EXPECT_EQ(w->AdvStringGridData->cells(0, 0), QStringLiteral("Frequency Class"));
  EXPECT_EQ(w->AdvStringGridData->cells(1, 0), QStringLiteral("No. Observations"));
  // RNOCNum is still 0 here. Without a class number in range the table keeps all 900 rows.
  EXPECT_EQ(w->AdvStringGridData->dataRows(), 900);
  choose(w->RadioGroupNGROUP, 0);
  EXPECT_EQ(w->NGROUP, 1);
  EXPECT_TRUE(w->NOCNum->isVisible());
  EXPECT_FALSE(w->RNOCNum->isVisible());
  EXPECT_FALSE(w->GRSIZENum->isEnabled());
  EXPECT_TRUE(w->BOUNDRawNum->isEnabled());
  EXPECT_EQ(w->AdvStringGridData->cells(0, 0), QStringLiteral(" "));
  EXPECT_EQ(w->AdvStringGridData->cells(1, 0), QStringLiteral("Perpendicular Distance"));
  // A frequency distribution shows its classes; raw data take every row again.
  w->RNOCNum->setText("8");
  choose(w->RadioGroupNGROUP, 1);
  EXPECT_EQ(w->AdvStringGridData->dataRows(), 8);
  choose(w->RadioGroupNGROUP, 0);
  EXPECT_EQ(w->AdvStringGridData->dataRows(), 900);
  // The last of the pasted distances. Showing 8 rows hid the others without wiping them. A run in
  // frequency mode would have set rows 9 to 20 to 0, but none took place here.
  EXPECT_EQ(w->AdvStringGridData->cells(1, 40), QStringLiteral("49.4"));  // the distances kept
}

TEST_F(TransanWindow, UnitsRelabelAndDisableTheThirdRowForMiles) {
  struct Units {
    // Position of the button; the code expected in MEASUR is one more.
    int item;
    const char *plural, *per, *square, *second, *third;
  };
  // Meters is the unit at the start, so it comes last: each turn is then a real change. Miles
  // directly follows feet because it leaves the third unit label as it was, and the expected text
  // is the one feet has set.
  const Units units[] = {
      {1, "feet", "foot of transect length", "per square foot", "per acre", "per sqare mile"},
      {2, "miles", "mile of transect length", "per square mile", "per acre", "per sqare mile"},  // third unchanged
      {0, "meters", "meter of transect length", "per square meter", "per hectare", "per sqare km"},
  };
  enterFlatRaw();
  for (const Units& u : units) {
    // Runs in the unit of the turn before, so that there are results for the change of unit to
    // clear.
    run();
    ASSERT_FALSE(resultsAreZero());
    choose(w->RadioGroupMEASUR, u.item);
    EXPECT_TRUE(resultsAreZero());
    EXPECT_EQ(w->MEASUR, u.item + 1);
    const QString plural = QString::fromLatin1(u.plural);
    for (QLabel* l : {w->LabelBoundRaw1, w->UnitsLabelGRSIZE, w->UnitsLabel1}) EXPECT_EQ(l->text(), plural);
    EXPECT_EQ(w->AdvStringGridTrans->cells(1, 0), QStringLiteral("Length (") + plural + ")");
    EXPECT_EQ(w->UnitsLabel2->text(), QString::fromLatin1(u.per));
    EXPECT_EQ(w->UnitsLabel3->text(), QString::fromLatin1(u.square));
    EXPECT_EQ(w->UnitsLabel4->text(), QString::fromLatin1(u.second));
    EXPECT_EQ(w->UnitsLabel5->text(), QString::fromLatin1(u.third));
    // For miles the whole third row is disabled, its labels together with its fields, and the next
    // turn must enable it again.
    for (QWidget* c : std::initializer_list<QWidget*>{w->DESTLabel1, w->DESTLabel2, w->DESTLabel3, w->UnitsLabel5,
                                                      w->DESTNum3, w->LESTNum3, w->UESTNum3})
      EXPECT_EQ(c->isEnabled(), u.item != 2) << c->objectName().toStdString();
  }
}

TEST_F(TransanWindow, ConfidenceRelabelsThreeLabelsAndReachesTheReport) {
  enterFlatRaw();
  const char* labels[] = {"90% Confidence Limits", "95% Confidence Limits", "99% Confidence Limits"};
  const char* report[] = {"  90 % Confidence Limits:", "  95 % Confidence Limits:", "  99 % Confidence Limits:"};
  // The 95 % level is set at the start, so it comes last and each turn changes the option.
  for (int item : {2, 0, 1}) {
    run();
    ASSERT_FALSE(resultsAreZero());
    choose(w->RadioGroupLCL, item);
    EXPECT_TRUE(resultsAreZero());
    EXPECT_EQ(w->LCL, item + 1);
    for (QLabel* l : {w->CL1Label, w->Label12, w->DESTLabel2}) EXPECT_EQ(l->text(), QString::fromLatin1(labels[item]));
    // The change has cleared the results; this second run is the one whose report must carry the
    // new level.
    run();
    // Written with "this" because the local array of the same name hides the fixture's method.
    EXPECT_TRUE(this->report().contains(QString::fromLatin1(report[item])));
  }
}

TEST_F(TransanWindow, EveryFieldChangeAndTableClickClearsAllResults) {
  enterFlatRaw();
  // Takes in the fields that raw data hide or disable, such as RNOCNum and GRSIZENum: changing
  // them clears the results as well.
  for (vp::NumberField* f : {w->NTRANNum, w->RNOCNum, w->TLNum, w->TUNum, w->NFLATNum, w->TAILXNum, w->GRSIZENum,
                             w->NOCNum, w->BOUNDRawNum, w->BOUNDFreqNum}) {
    run();
    ASSERT_FALSE(resultsAreZero());
    const QString before = f->text();
    // An added digit gives a different number, for example 3 becomes 31. The old text is put back
    // below because the next turn needs a valid survey to run.
    f->setText(before + "1");
    EXPECT_TRUE(resultsAreZero()) << f->objectName().toStdString();
    f->setText(before);
  }
  for (vw::DataTable* t : {w->AdvStringGridTrans, w->AdvStringGridData}) {
    run();
    ASSERT_FALSE(resultsAreZero());
    // A click is enough, without any value being typed. The number of transects is already given,
    // so no box gets in the way.
    clickCell(t, 1, 1);
    EXPECT_TRUE(resultsAreZero()) << t->objectName().toStdString();
  }
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
}

// ---- leaving fields, typing into and clicking the tables ---------------------------------

struct ExitCase {
  const char* name;
  bool frequency;
  // Names a field of the window without needing a window yet; the test applies it to the one it
  // has opened.
  vp::NumberField* TFormTransan::*field;
  const char* text;
  QString message;  // empty: no box
  // Rows each table must show after the field is left, whether or not the value was taken.
  int transectRows, dataRows;
};

// Class numbers are rounded before they are checked, halves to the even neighbour: 12.5 gives 12
// rows, 13.5 gives 14, and 4.5 becomes 4 and is refused. A refused number of classes brings back
// all 900 rows, and a refused number of transects leaves all 20.
const ExitCase kExits[] = {
    {"transects_5", false, &TFormTransan::NTRANNum, "5", {}, 5, 900},
    {"transects_0", false, &TFormTransan::NTRANNum, "0", kTransects, 20, 900},
    {"transects_21", false, &TFormTransan::NTRANNum, "21", kTransects, 20, 900},
    {"classes_12", true, &TFormTransan::RNOCNum, "12", {}, 20, 12},
    {"classes_12_5_to_even", true, &TFormTransan::RNOCNum, "12.5", {}, 20, 12},
    {"classes_13_5_to_even", true, &TFormTransan::RNOCNum, "13.5", {}, 20, 14},
    {"classes_4_5", true, &TFormTransan::RNOCNum, "4.5", kClassRange, 20, 900},
    {"classes_21", true, &TFormTransan::RNOCNum, "21", kClassRange, 20, 900},
    {"raw_classes_4", false, &TFormTransan::NOCNum, "4", kClassRange, 20, 900},
    {"raw_classes_20", false, &TFormTransan::NOCNum, "20", {}, 20, 900},
    {"shoulder_above_raw_classes", false, &TFormTransan::NFLATNum, "11", kShoulder + "see above).", 20, 900},
    {"shoulder_zero", false, &TFormTransan::NFLATNum, "0", kShoulder + "see above).", 20, 900},
    {"shoulder_10", false, &TFormTransan::NFLATNum, "10", {}, 20, 900},
    // Before a number of classes in range is given, only the lower limit counts: the
    // focus can then reach that number.
    {"shoulder_before_the_classes", false, &TFormTransan::NFLATNum, "3", {}, 20, 900},
    {"shoulder_above_m", true, &TFormTransan::NFLATNum, "9", kShoulder + "see above).", 20, 8},
    {"shoulder_m", true, &TFormTransan::NFLATNum, "8", {}, 20, 8},
    {"tail_0", false, &TFormTransan::TAILXNum, "0", kTail, 20, 900},
    {"tail_0_1", false, &TFormTransan::TAILXNum, "0.1", {}, 20, 900},
    {"tail_101", false, &TFormTransan::TAILXNum, "101", kTail, 20, 900},
    {"width_0", true, &TFormTransan::GRSIZENum, "0", kWidth, 20, 8},
    {"width_positive", true, &TFormTransan::GRSIZENum, "0.5", {}, 20, 8},
};

class TransanExit : public TransanWindow, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(TransanExit, ChecksTheFieldAndPutsTheFocusBack) {
  const ExitCase& t = GetParam();
  // Gives the shoulder width its upper limit for raw data. The frequency cases get theirs, 8, from
  // RNOCNum below.
  type(w->NOCNum, "10");
  if (t.frequency) {
    choose(w->RadioGroupNGROUP, 1);
    type(w->RNOCNum, "8");
  }
  // Moves the focus out of the fields set up so far, so their own checks are over before the list
  // of boxes is cleared.
  type(w->FMTEdit, "Survey");
  dialogs.asked.clear();
  vp::NumberField* field = w.data()->*t.field;
  type(field, QString::fromLatin1(t.text));
  // The check belongs to leaving the field, so typing alone would show nothing.
  QTest::keyClick(field, Qt::Key_Tab);
  if (t.message.isEmpty()) {
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_NE(QApplication::focusWidget(), field);
  } else {
    EXPECT_EQ(messages(), error(t.message));
    // A refused value puts the focus back into its field, whereas a value that is taken lets the
    // focus move on.
    EXPECT_EQ(QApplication::focusWidget(), field);
  }
  EXPECT_EQ(w->AdvStringGridTrans->dataRows(), t.transectRows);
  EXPECT_EQ(w->AdvStringGridData->dataRows(), t.dataRows);
}

INSTANTIATE_TEST_SUITE_P(Cases, TransanExit, ::testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransanWindow, OneBoxForEachExitWhenTheNextFieldIsInErrorToo) {
  type(w->NFLATNum, "0");
  // setText does not move the focus, so this field's own check has not run yet and would be due as
  // soon as the focus left it.
  w->NTRANNum->setText("0");  // in error as well, though never left
  w->TAILXNum->setText("10");  // left below: in range
  dialogs.asked.clear();
  // From the shoulder width into the number of transects: only the field left is
  // checked, and the focus goes back to it.
  w->NTRANNum->setFocus(Qt::MouseFocusReason);
  // The focus passes through NTRANNum on its way back. If that counted as leaving it, there would
  // be a second box for its 0.
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kShoulder + "see above)."});
  EXPECT_EQ(QApplication::focusWidget(), w->NFLATNum);
  // The user has been told: leaving it again, unchanged, goes where it goes.
  w->TAILXNum->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(dialogs.messageTexts().size(), 1);
  EXPECT_EQ(QApplication::focusWidget(), w->TAILXNum);
  // Changed and still wrong, it is checked again.
  type(w->NFLATNum, "-1");
  w->TAILXNum->setFocus(Qt::MouseFocusReason);
  // The refusal is remembered for the value that was refused: 0 raised no second box, but -1 is a
  // new value and is checked afresh.
  EXPECT_EQ(dialogs.messageTexts().size(), 2);
  EXPECT_EQ(QApplication::focusWidget(), w->NFLATNum);
}

// A shoulder width of 15 with 10 classes, left with Tab: the box, the focus back in the
// field. No button is trapped by it: each acts on its next click.
TEST_F(TransanWindow, ARefusedShoulderWidthTrapsNoButton) {
  type(w->NOCNum, "10");
  struct Case {
    const char* button;
    // Functions instead of pointers, because the loop may open a new window: the button has to be
    // looked up in the window of the moment.
    std::function<QPushButton*()> get;
    // Called before the click, since the file dialog is answered from a queue. The empty answer
    // stands for no file chosen.
    std::function<void()> answer;          // what the button's own dialog is answered
    std::function<bool()> acted;
  };
  vs::ForgetLatestRun();
  // The lambdas refer to the test's own variables and must be used while it runs. "Main Menu"
  // comes last because it closes the window.
  const std::vector<Case> cases = {
      {"Open Data File", [&] { return w->OpenBitBtn1; }, [&] { dialogs.fileAnswers.push_back(std::nullopt); },
       [&] { return !dialogs.asked.empty() && dialogs.asked.back().what == vp::AnsweringDialogs::Asked::What::File; }},
      {"Save Input Data", [&] { return w->SaveInputBitBtn1; }, [&] { dialogs.fileAnswers.push_back(std::nullopt); },
       [&] { return !dialogs.asked.empty() && dialogs.asked.back().what == vp::AnsweringDialogs::Asked::What::File; }},
      {"Help", [&] { return w->HelpButton; }, [] {}, [] { return vs::FormHelp()->isVisible(); }},
      // The run itself refuses the shoulder width: its message, not the exit's.
      {"Run Program", [&] { return w->RunBitBtn1; }, [] {},
       [&] { return dialogs.messageTexts().size() == 2 && dialogs.messageTexts()[1] != dialogs.messageTexts()[0]; }},
      {"Main Menu", [&] { return w->MainMenuBitBtn1; }, [] {}, [&] { return w.isNull(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    if (!w) open();
    // Typed anew for each button, as the window may be a fresh one whose class number is 0 and
    // which would then take a width of 15.
    type(w->NOCNum, "10");
    dialogs.asked.clear();
    type(w->NFLATNum, "15");
    QTest::keyClick(w->NFLATNum, Qt::Key_Tab);
    // These two assertions set the scene: one box shown, focus back in the field. Without them the
    // click below would prove nothing.
    ASSERT_EQ(dialogs.messageTexts(), QStringList{kShoulder + "see above)."});
    ASSERT_EQ(QApplication::focusWidget(), w->NFLATNum);
    c.answer();
    QTest::mouseClick(c.get(), Qt::LeftButton);
    // Carries out pending deletions, so that a window closed by its button is really gone when the
    // case asks whether w is null.
    flushDeletes();
    EXPECT_TRUE(c.acted());
    // The run checks the shoulder width itself and adds a second box, with the class number 10 in
    // it in place of "see above". The other buttons do not check the field again.
    EXPECT_EQ(dialogs.messageTexts().size(), c.button == std::string("Run Program") ? 2 : 1);
    // The help window is reached through a global function and outlives the case, so it is hidden
    // before the next one.
    if (vs::FormHelp()->isVisible()) vs::FormHelp()->hide();
  }
}

// A click that leaves the refused field does nothing but the box; the next click on the
// same button acts once.
TEST_F(TransanWindow, TheClickThatRaisedTheBoxDoesNothingAndTheNextActsOnce) {
  type(w->NOCNum, "10");
  type(w->NFLATNum, "15");
  dialogs.asked.clear();
  // Pressing the button takes the focus from the field, which raises the box; the click itself is
  // then dropped, so the user does not get a file dialog on top of a refusal.
  QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kShoulder + "see above)."});
  EXPECT_EQ(dialogs.asked.size(), 1u);  // the box only: no file dialog
  EXPECT_EQ(QApplication::focusWidget(), w->NFLATNum);
  // Queued only now: the first click was not meant to open a file dialog, and the count above
  // shows that it did not.
  dialogs.fileAnswers.push_back(std::nullopt);
  QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  // An assertion because the second entry is read next. Exactly two also shows that the dropped
  // click was not made up for later.
  ASSERT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(dialogs.asked[1].what, vp::AnsweringDialogs::Asked::What::File);
  // The click after that is an ordinary click too.
  dialogs.fileAnswers.push_back(std::nullopt);
  QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  EXPECT_EQ(dialogs.asked.size(), 3u);
}

TEST_F(TransanWindow, ShoulderWidthLeftBeforeTheNumberOfClassesIsCheckedOnlyForItsLowerLimit) {
  // The class number is still 0 at this point, so leaving the field for NOCNum raises no box.
  type(w->NFLATNum, "3");
  type(w->NOCNum, "2");  // out of range itself: still no upper limit
  type(w->TAILXNum, "10");
  // One box in all, from leaving NOCNum with 2 in it; the shoulder width of 3 has added none.
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kClassRange});  // the classes' own box
  type(w->NOCNum, "10");
  type(w->NFLATNum, "0");
  type(w->TAILXNum, "10");
  // The lower limit holds with or without a class number: 0 is refused and brings the second box.
  EXPECT_EQ(dialogs.messageTexts().size(), 2);
  EXPECT_EQ(QApplication::focusWidget(), w->NFLATNum);
}

TEST_F(TransanWindow, WindowLosingTheFocusChecksNoField) {
  // As when a message box opens or the user turns to another program.
  type(w->NFLATNum, "0");
  // A separate top-level window. Activating it takes the focus from the field without moving it to
  // another field of the same window.
  QWidget other;
  other.show();
  other.activateWindow();
  // Activation goes through the window system and takes time; checking for boxes before it is
  // complete could pass for the wrong reason.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // The field gets the focus back with its unchecked 0 still in it, so the check is postponed and
  // not lost.
  EXPECT_EQ(QApplication::focusWidget(), w->NFLATNum);
  // Leaving it inside the window is checked.
  w->TAILXNum->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dialogs.messageTexts().size(), 1);
}

struct CellCase {
  const char* name;
  bool frequency;
  bool transects;  // the transect table, else the distance table
  // The column to type into; the row is 2 in every case, which is why the messages speak of
  // "Transect 2" and "Frequency Class 2".
  int col;
  const char* text;
  QString message;  // empty: taken
};

// A length must be above 0, while a distance or a count may be 0. Distances take decimals but
// class counts do not. Texts written out here are those that differ from the run's wording for the
// same fault or name the cell.
const CellCase kCells[] = {
    {"length_positive", false, true, 1, "12.5", {}},
    {"length_zero", false, true, 1, "0", QStringLiteral("The length of transect must be greater than 0.")},
    {"length_negative", false, true, 1, "-3", QStringLiteral("The length of transect must be greater than 0.")},
    {"count_zero", false, true, 2, "0", {}},
    {"count_negative", false, true, 2, "-1", QStringLiteral("The number of observations can not be negative.")},
    {"length_not_a_number", false, true, 1, "abc", QStringLiteral("Transect 2, Length (meters): 'abc' is not a "
                                                                  "number.")},
    {"distance_zero", false, false, 1, "0", {}},
    {"distance_negative", false, false, 1, "-0.5", kDistanceNegative},
    {"class_count", true, false, 1, "7", {}},
    {"class_count_negative", true, false, 1, "-1", kCountNegative},
    {"class_count_not_whole", true, false, 1, "2.5", QStringLiteral("Frequency Class 2, No. Observations must be a "
                                                                    "whole number ('2.5' is not).")},
};

class TransanCells : public TransanWindow, public ::testing::WithParamInterface<CellCase> {};

TEST_P(TransanCells, TypedValuesAreCheckedBeforeTheyAreStored) {
  const CellCase& t = GetParam();
  // With the number of transects given, row 2 is in use and the click into the table raises no box
  // of its own.
  type(w->NTRANNum, "3");
  if (t.frequency) {
    choose(w->RadioGroupNGROUP, 1);
    type(w->RNOCNum, "8");
  }
  vw::DataTable* table = t.transects ? w->AdvStringGridTrans : w->AdvStringGridData;
  // A value that is acceptable in every column. Finding it again afterwards shows that a refused
  // text did not replace it.
  table->setCells(t.col, 2, "4");
  dialogs.asked.clear();
  typeCell(table, t.col, 2, QString::fromLatin1(t.text));
  if (t.message.isEmpty()) {
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    // The cell keeps the text as typed, "12.5" for instance, and is not reformatted.
    EXPECT_EQ(table->cells(t.col, 2), QString::fromLatin1(t.text));
  } else {
    EXPECT_EQ(dialogs.messageTexts(), QStringList{t.message});
    EXPECT_EQ(table->cells(t.col, 2), QStringLiteral("4"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TransanCells, ::testing::ValuesIn(kCells),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransanWindow, ClicksAskForTheSizesFirst) {
  const QString transects = QStringLiteral("You must enter the Number of Transects (1-20) before entering data.");
  const QString classes = QStringLiteral("You must enter the Number of Grouping Classes (5-20) before entering data.");
  // Both sizes are 0 in a fresh window, so the click brings the request for the number of
  // transects.
  clickCell(w->AdvStringGridTrans, 1, 1);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{transects});
  // Raw distances ask for nothing.
  clickCell(w->AdvStringGridData, 1, 1);
  EXPECT_EQ(dialogs.messageTexts().size(), 1);
  w->NTRANNum->setText("4");
  clickCell(w->AdvStringGridTrans, 1, 1);
  EXPECT_EQ(dialogs.messageTexts().size(), 1);
  choose(w->RadioGroupNGROUP, 1);
  clickCell(w->AdvStringGridData, 1, 1);
  // The list holds the boxes of the whole test in order; the second entry is the one this click
  // has just raised.
  EXPECT_EQ(dialogs.messageTexts(), (QStringList{transects, classes}));
  w->RNOCNum->setText("5");
  clickCell(w->AdvStringGridData, 1, 1);
  EXPECT_EQ(dialogs.messageTexts().size(), 2);
}

// ---- input files ----------------------------------------------------------------------

const QByteArray kRawFile =
    "Meadow pipits\r\n"
    "1\t...data input 1=raw data, 2=frequency distribution\r\n"
    "3\t...Units of measure: 1=meters, 2=feet, 3=miles\r\n"
    "1\t...% Confidence intervals: 1=90, 2=95, 3=99\r\n"
    "2\t...Number of transects\r\n"
    "1.25\t3\t...Length of each transect, number of individuals sighted on this transect\r\n"
    "0.75\t2\t\r\n"
    "70.0\t...Lower limit % of inflection point for detection curve\r\n"
    "100.0\t...Upper limit % of inflection point for detection curve\r\n"
    "2\t...Shoulder width for detection curve\r\n"
    "12.5\t...Minimum tail height for detection curve\r\n"
    "10\t...Number of frequency classes\r\n"
    "0.125\t...Theoretical upper limit of sighting distance \r\n"
    "0.015\t...perpendicular distances, 1 per line \r\n"
    "0.05\r\n"
    "0.00\r\n"
    "0.10\r\n"
    "0.07\r\n";

TEST_F(TransanWindow, RawFileRoundTrip) {
  load(file("pipits.in", kRawFile));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Meadow pipits"));
  EXPECT_EQ(w->NGROUP, 1);
  EXPECT_EQ(w->MEASUR, 3);
  EXPECT_EQ(w->LCL, 1);
  // Code 3 in the file is the third button, which has position 2.
  EXPECT_TRUE(w->RadioGroupMEASUR->button(2)->isChecked());
  EXPECT_EQ(w->UnitsLabel1->text(), QStringLiteral("miles"));
  EXPECT_EQ(w->CL1Label->text(), QStringLiteral("90% Confidence Limits"));
  EXPECT_EQ(w->NTRANNum->text(), QStringLiteral("2"));
  EXPECT_EQ(w->AdvStringGridTrans->dataRows(), 2);
  EXPECT_EQ(w->AdvStringGridTrans->cells(1, 1), QStringLiteral("1.25"));
  EXPECT_EQ(w->AdvStringGridTrans->cells(2, 2), QStringLiteral("2"));
  EXPECT_EQ(w->TLNum->text(), QStringLiteral("70"));
  EXPECT_EQ(w->NFLATNum->text(), QStringLiteral("2"));
  EXPECT_EQ(w->TAILXNum->text(), QStringLiteral("12.5"));
  EXPECT_EQ(w->NOCNum->text(), QStringLiteral("10"));
  // Digits the fields' and cells' decimals would drop are kept.
  EXPECT_EQ(w->BOUNDRawNum->text(), QStringLiteral("0.125"));
  // All 900 rows stay open after five distances were read, so more can be entered.
  EXPECT_EQ(w->AdvStringGridData->dataRows(), 900);
  EXPECT_EQ(w->AdvStringGridData->cells(1, 1), QStringLiteral("0.015"));
  EXPECT_EQ(w->AdvStringGridData->cells(1, 2), QStringLiteral("0.05"));
  // A distance of 0 keeps the text "0.00" from the file. That tells it apart from the "0" of a row
  // with nothing entered, as in row 6.
  EXPECT_EQ(w->AdvStringGridData->cells(1, 3), QStringLiteral("0.00"));
  EXPECT_EQ(w->AdvStringGridData->cells(1, 5), QStringLiteral("0.07"));
  EXPECT_EQ(w->AdvStringGridData->cells(1, 6), QStringLiteral("0"));

  // Saved as it was read; the rows after the last one that is not "0" are left out.
  EXPECT_EQ(saved("again.in"), kRawFile);

  // The loaded survey runs: 5 distances up to 0.1 mile, bound 0.125, 2 miles.
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // 1.25 + 0.75 miles. The counts 3 + 2 likewise give the 5 observations that match the five
  // distances, the one of 0.00 included.
  EXPECT_EQ(w->TRANSLNum->text(), QStringLiteral("2.0"));
  EXPECT_EQ(w->NALLNum->text(), QStringLiteral("5"));
  EXPECT_EQ(w->LargestSightNum->text(), QStringLiteral("0.100"));
  EXPECT_GT(w->DESTNum->value(), 0);
}

TEST_F(TransanWindow, TrailingZeroRowsAreNotSavedAndTheFirstRowAlwaysIs) {
  enterFlatRaw();
  w->AdvStringGridData->setCells(1, 41, "0.00");  // not exactly "0": written
  const QList<QByteArray> lines = saved("flat.in").split('\n');
  // Title, 4 codes and size lines, 3 transects, 4 constraints, 2 raw values, 41 rows.
  ASSERT_EQ(lines.size(), 1 + 4 + 3 + 4 + 2 + 41 + 1);
  // 1 + 4 + 3 + 4 + 2 = 14 lines come before the distances, so index 14 is row 1 and index 54 is
  // row 41.
  EXPECT_EQ(lines[14], QByteArray("0.6\t...perpendicular distances, 1 per line \r"));
  EXPECT_EQ(lines[54], QByteArray("0.00\r"));
  // Nothing but zeros: the first row only.
  for (int r = 1; r <= 41; ++r) w->AdvStringGridData->setCells(1, r, "0");
  const QList<QByteArray> zero = saved("zeros.in").split('\n');
  // One distance line is left although no row holds a distance: that line also carries the label.
  ASSERT_EQ(zero.size(), 1 + 4 + 3 + 4 + 2 + 1 + 1);
  EXPECT_EQ(zero[14], QByteArray("0\t...perpendicular distances, 1 per line \r"));
}

TEST_F(TransanWindow, RawFileWithMoreThan900DistancesLoadsTheFirst900) {
  QByteArray text =
      "Many\r\n1\tc\r\n1\tc\r\n2\tc\r\n1\tc\r\n1000\t900\tc\r\n70\tc\r\n100\tc\r\n1\tc\r\n10\tc\r\n10\tc\r\n20\tc\r\n";
  // The values run from 0.5 to 19.5, below the file's bound of 20 and more than half of it, so the
  // loaded survey can be run without changes.
  for (int i = 1; i <= 950; ++i) text += QByteArray::number(i % 20) + ".5\r\n";
  load(file("many.in", text));
  // The rows beyond the table's 900 are not read, and the load says so.
  EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::rowsCutMessage(900)});
  dialogs.asked.clear();
  // Loaded distances are shown with at least two decimals: 0.5 in the file becomes "0.50".
  EXPECT_EQ(w->AdvStringGridData->cells(1, 900), QStringLiteral("0.50"));  // 900 % 20 = 0
  EXPECT_EQ(w->AdvStringGridData->cells(1, 899), QStringLiteral("19.50"));
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // The file's one transect states 900 observations, as many as the rows kept; with all 950
  // distances the totals would not match.
  EXPECT_EQ(w->NALLNum->text(), QStringLiteral("900"));
  EXPECT_EQ(w->LargestSightNum->text(), QStringLiteral("19.500"));
  // The 12 lines before the distances, then the 900 rows the table holds: the 50 that were cut do
  // not come back on saving.
  EXPECT_EQ(saved("many.in").count('\n'), 12 + 900);
}

// The same survey as enterTenClassesOfFive with its three transects in use. After the class number
// come two lines that are easily swapped: 50.0 fills BOUNDFreqNum and 5.0 fills GRSIZENum. The
// texts after the last tab are labels.
const QByteArray kFrequencyFile =
    "Hares, 10 classes\r\n"
    "2\t...data input 1=raw data, 2=frequency distribution\r\n"
    "1\t...Units of measure: 1=meters, 2=feet, 3=miles\r\n"
    "3\t...% Confidence intervals: 1=90, 2=95, 3=99\r\n"
    "3\t...Number of transects\r\n"
    "100.00\t10\t...Length of each transect, number of individuals sighted on this transect\r\n"
    "100.00\t20\t\r\n"
    "100.00\t10\t\r\n"
    "70.0\t...Lower limit % of inflection point for detection curve\r\n"
    "100.0\t...Upper limit % of inflection point for detection curve\r\n"
    "2\t...Shoulder width for detection curve\r\n"
    "10.0\t...Minimum tail height for detection curve\r\n"
    "10\t...Number of grouping classes\r\n"
    "50.0\t...Maximum number of frequency classes \r\n"
    "5.0\t...Width of grouping classes (in meter, feet, etc.)\r\n"
    "4\t...Number of observations in each frequency class, 1 per line \r\n"
    "4\r\n4\r\n4\r\n4\r\n4\r\n4\r\n4\r\n4\r\n4\r\n";

TEST_F(TransanWindow, FrequencyFileRoundTrip) {
  load(file("hares.in", kFrequencyFile));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->NGROUP, 2);
  EXPECT_EQ(w->LCL, 3);
  EXPECT_TRUE(w->RNOCNum->isVisible());
  EXPECT_EQ(w->RNOCNum->text(), QStringLiteral("10"));
  // The field shows "5" where the file has "5.0"; saving writes the decimal again, or the
  // comparison of the whole file below would fail.
  EXPECT_EQ(w->GRSIZENum->text(), QStringLiteral("5"));
  EXPECT_EQ(w->BOUNDFreqNum->text(), QStringLiteral("50"));
  EXPECT_EQ(w->AdvStringGridData->dataRows(), 10);
  EXPECT_EQ(w->AdvStringGridData->cells(0, 0), QStringLiteral("Frequency Class"));
  EXPECT_EQ(w->AdvStringGridData->cells(1, 10), QStringLiteral("4"));
  EXPECT_EQ(saved("hares.in"), kFrequencyFile);
  run();
  // The same density as for the survey typed by hand, so loading and typing give the engine the
  // same data.
  EXPECT_EQ(w->DESTNum->text(), QStringLiteral("0.0013333"));
  EXPECT_TRUE(report().contains(QStringLiteral("  99 % Confidence Limits:")));
}

TEST_F(TransanWindow, LoadingZeroesBothTablesFirstAndClearsTheResults) {
  enterFlatRaw();
  // Row 15 is used neither by the survey in the window nor by the file. A load that did no more
  // than overwrite the rows it reads would leave the 77 in place.
  w->AdvStringGridTrans->setCells(1, 15, "77");
  run();
  ASSERT_FALSE(resultsAreZero());
  load(file("hares.in", kFrequencyFile));
  EXPECT_TRUE(resultsAreZero());
  EXPECT_EQ(w->AdvStringGridTrans->cells(1, 15), QStringLiteral("0"));
  EXPECT_EQ(w->AdvStringGridTrans->cells(2, 3), QStringLiteral("10"));
  // The first row after the file's 10 classes; it held a distance of the earlier survey.
  EXPECT_EQ(w->AdvStringGridData->cells(1, 11), QStringLiteral("0"));  // a distance before
  EXPECT_EQ(w->AdvStringGridData->cells(1, 40), QStringLiteral("0"));
}

TEST_F(TransanWindow, FileSizesAndCodesOutOfRangeEndTheLoadWithTheirMessage) {
  struct Case {
    QByteArray text;
    QString message;
  };
  // Each text stops at the faulty value except the last, and each raises its own message, so a
  // value is checked when it is read and the short file is not what gets reported. The order shown
  // is data input, units, confidence, then sizes.
  const Case cases[] = {
      {"t\r\n1\tc\r\n4\tc\r\n", QStringLiteral("The units of measure code must be 1 (meters), 2 (feet) or 3 (miles).")},
      {"t\r\n3\tc\r\n", QStringLiteral("The data input code must be 1 (raw data) or 2 (frequency distribution).")},
      {"t\r\n1\tc\r\n1\tc\r\n0\tc\r\n", QStringLiteral("The confidence code must be 1 (90 %), 2 (95 %) or 3 (99 %).")},
      {"t\r\n1\tc\r\n1\tc\r\n2\tc\r\n25\tc\r\n", kTransects},
      {"t\r\n2\tc\r\n1\tc\r\n2\tc\r\n1\tc\r\n10\t5\tc\r\n70\tc\r\n100\tc\r\n1\tc\r\n10\tc\r\n30\tc\r\n", kClassRange},
  };
  // Taken before the loads, because the last file switches to frequency data and gives 30 classes
  // before it is refused.
  const QString classes = w->RNOCNum->text();
  const int rows = w->AdvStringGridData->dataRows();
  for (const Case& c : cases) {
    dialogs.asked.clear();
    load(file("bad.in", c.text));
    // The list is cleared in each turn, so this demands exactly one box per file.
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message}) << c.text.toStdString();
  }
  // Nothing of a refused file stays: not the class number 30 nor its 900 rows.
  EXPECT_EQ(w->RNOCNum->text(), classes);
  EXPECT_EQ(w->AdvStringGridData->dataRows(), rows);
}

// The sample files in the data folder: the help topic's worked examples. Both histograms
// already have the shape the fit asks for, so the density is the first class's height.
TEST_F(TransanWindow, SampleFilesLoadAndRunAsTheHelpTopicSays) {
  // The topic as the help window shows it.
  QTextDocument topic;
  // Loaded as a document and read as plain text, so that formatting marks inside the file cannot
  // split a number the test searches for.
  ASSERT_TRUE(vs::loadRtf(topic, vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Shape_Restricted.rtf"))));
  const QString help = topic.toPlainText();
  // Makes sure the right topic was really read; otherwise each number searched for below would
  // fail with a misleading report.
  ASSERT_TRUE(help.contains(QStringLiteral("A worked example")));
  load(vs::GetDataFolder() + QStringLiteral("Transan.in"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // 12 / (2 x 5000 x 5) = 2.4E-4 per square meter.
  const std::pair<vp::NumberField*, const char*> raw[] = {
      {w->TRANSLNum, "5000.0"},   {w->NALLNum, "70"},       {w->MeanObsNum, "0.0140000"},
      {w->DESTNum, "0.0002400"},  {w->DESTNum2, "2.40000"}, {w->DESTNum3, "240.00"},
      {w->LargestSightNum, "48.700"}};
  // Each number is checked twice, in the window and in the topic, so that a change of format or
  // sample data shows up as help text that no longer agrees.
  for (const auto& [field, text] : raw) {
    EXPECT_EQ(field->text(), QString::fromLatin1(text)) << field->objectName().toStdString();
    // Left out here because the field shows "48.700" while the topic writes "48.7 m", which is
    // looked for separately below.
    if (field != w->LargestSightNum) {
      EXPECT_TRUE(help.contains(QString::fromLatin1(text))) << text;
    }
  }
  EXPECT_TRUE(help.contains(QStringLiteral("48.7 m")));
  expectLimitsAround(w->LESTNum2, w->DESTNum2, w->UESTNum2);
  // The sample must come out of a save as it went in, which ties the file in the data folder to
  // the layout the window writes.
  expectSavedAsRead(vs::GetDataFolder() + QStringLiteral("Transan.in"));

  load(vs::GetDataFolder() + QStringLiteral("TransanFreq.in"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  // 15 / (2 x 13200 x 20) per square foot, x 43 560 = 1.2375 per acre, x 640 = 792.
  const std::pair<vp::NumberField*, const char*> frequency[] = {
      {w->TRANSLNum, "13200.0"}, {w->NALLNum, "78"}, {w->DESTNum, "0.0000284"}, {w->DESTNum2, "1.23750"},
      {w->DESTNum3, "792.00"}};
  for (const auto& [field, text] : frequency) {
    EXPECT_EQ(field->text(), QString::fromLatin1(text)) << field->objectName().toStdString();
    // The total length and the number of sightings are checked in the window but not looked for in
    // the topic.
    if (field != w->TRANSLNum && field != w->NALLNum) {
      EXPECT_TRUE(help.contains(QString::fromLatin1(text))) << text;
    }
  }
  // The third row this time: the survey is in feet, so the density per square mile has limits of
  // its own.
  expectLimitsAround(w->LESTNum3, w->DESTNum3, w->UESTNum3);
  expectSavedAsRead(vs::GetDataFolder() + QStringLiteral("TransanFreq.in"));
}

}  // namespace
