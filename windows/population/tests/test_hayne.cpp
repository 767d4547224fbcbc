// The Hayne window, driven as a user drives it.
// Reference values: tools/oracles/population_engines.R re-derives the fields shown.
//
// Expected values were worked out by hand from the method, every sum held as a 32-bit
// real: R = mean of 1/r over the sighting distances r, D = n / (2L) R, variance
// D^2 (1/n + sum (1/r - R)^2 / (R^2 n (n - 1))); mean angle T, z = (T - 32.7) sqrt(n) /
// 21.56; modified D = (1.9661 - 0.02954 T) D. Type 2 angles are asin(p / r) in degrees
// (x 57.29578), type 3 sighting distances p / sin(angle) (pi = 3.1415927).

#include "bad_file_case.h"
#include "form_hayne.h"
#include "size_field_case.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// These constants are compared whole with what the window shows, so wording changed in the window
// has to be changed here as well.
const QString kLength = QStringLiteral("You must enter a postive value for length of transect.");
const QString kSize = QStringLiteral("The number of observations must be between 2 and 1500.");
const QString kClick = QStringLiteral("You must enter the Number of Observations (2-1500) before entering data.");
const QString kSighting = QStringLiteral("Sighting Distance must be greater than 0.");
const QString kPerpendicular = QStringLiteral("Perpendicular distance cannot be negative.");
const QString kPerpendicularZero = QStringLiteral("Perpendicular distance must be greater than 0.");
// Both ends belong to the range: 0 and 90 are accepted, -0.1 and 90.5 are not, as the typed cases
// further down show.
const QString kAngle = QStringLiteral("Angles must be at least 0 and no greater than 90.");
const QString kPerpendicularAbove = QStringLiteral("Perpendicular distance cannot be greater than the sighting distance.");

using Rows = std::vector<QStringList>;

// Adds to the shared fixture the entry of a complete data set and three ways to read the window
// back. The tests pass data types as 1 to 4, while the buttons count from 0, hence the "type - 1"
// at each choice.
class HayneWindow : public WindowFixture<TFormHayne> {
 protected:
  void choose(vp::OptionGroup* group, int item) { clickOption(group->button(item)); }
  // Type (1 to 4), length, observations pasted from row 1.
  void enterData(int type, const QString& length, int n, const QString& block) {
    // The type goes first because choosing one switches the columns and clears results. The size
    // goes in before the observations, which is the order the window's click message asks for. The
    // paste starts at column 1, row 1, because row 0 holds the headers and column 0 the
    // observation numbers.
    choose(w->RadioGroup1, type - 1);
    enter(w->XLNum, length);
    enter(w->NNum, QString::number(n));
    paste(w->AdvStringGrid1, 1, 1, block);
  }
  // The order here is the order of the expected lists below: density, its variance and standard
  // error, degrees of freedom, mean angle, z, then the modified density with its variance and
  // standard error. Moving a field means reordering those lists.
  QStringList shown() const {
    QStringList out;
    for (vp::NumberField* f : {w->DHNum, w->VAR1Num, w->SENum, w->IDFNum, w->TNum, w->ZNum, w->DMNum, w->VAR2Num,
                               w->SE2Num})
      out << f->text();
    return out;
  }
  // Reads column 3 even while it is hidden; its header is then a single blank, not an empty
  // string.
  QStringList headers() const {
    QStringList out;
    for (int c = 0; c <= 3; ++c) out << w->AdvStringGrid1->cells(c, 0);
    return out;
  }
  // Compares the numeric values, not the texts, so the number of decimals a field shows for zero
  // does not matter.
  bool resultsAreZero() const {
    for (vp::NumberField* f : {w->DHNum, w->VAR1Num, w->SENum, w->IDFNum, w->TNum, w->ZNum, w->DMNum, w->VAR2Num,
                               w->SE2Num})
      if (f->value() != 0) return false;
    return true;
  }
};

TEST_F(HayneWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Hayne Estimator,  Version 7.4"));
  EXPECT_EQ(w->I64, 1);
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral(" Type of Data "));
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_EQ(w->RadioGroup1->itemText(3), QStringLiteral("Sighting distance, perpendicular distance, angle"));
  EXPECT_EQ(headers(), (QStringList{"Observation No.", "Sighting Distance", "Degree Angle", " "}));
  EXPECT_TRUE(w->AdvStringGrid1->isColumnHidden(3));
  // One header row plus the 1500 observations the window allows.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 1501);
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 1500), QStringLiteral("0"));
  EXPECT_EQ(w->XLNum->kind(), vp::NumberField::Whole);
  EXPECT_EQ(w->identity().inputFile, QStringLiteral("Hayne.in"));
  EXPECT_TRUE(resultsAreZero());
}

// The cases run 2, 3, 4, 1 in one window that starts at type 1, so each click is a real change of
// type and the last one proves the way back to the default headers.
TEST_F(HayneWindow, TypeOfDataSwitchesHeadersAndTheThirdColumnAndClears) {
  struct Case {
    int type;
    QStringList headers;
    bool third;
  };
  const Case cases[] = {
      {2, {"Observation No.", "Sighting Distance", "Perpendicular Distance", " "}, false},
      {3, {"Observation No.", "Perpendicular Distance", "Degree Angle", " "}, false},
      {4, {"Observation No.", "Sighting Distance", "Perpendicular Distance", "Degree Angle"}, true},
      {1, {"Observation No.", "Sighting Distance", "Degree Angle", " "}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Nothing has been run, so the field would be 0 anyway; planting a 1 first is what makes the
    // zero check below prove that the choice clears it.
    w->DHNum->setValue(1.0);
    choose(w->RadioGroup1, c.type - 1);
    EXPECT_EQ(w->I64, c.type);
    EXPECT_EQ(headers(), c.headers);
    EXPECT_EQ(w->AdvStringGrid1->isColumnHidden(3), !c.third);
    EXPECT_EQ(w->DHNum->value(), 0);
    // The widths follow the headers: 4 pixels beside the widest text.
    const QFontMetrics fm(w->AdvStringGrid1->font());
    // The exact width holds only while the header is the widest text in the column. No
    // observations are entered in this test, so that is the case.
    EXPECT_EQ(w->AdvStringGrid1->colWidth(2), fm.horizontalAdvance(c.headers[2]) + 4);
  }
}

TEST_F(HayneWindow, TypeOneGivesTheHandWorkedEstimates) {
  // L = 1, r = 10, 20, 40, 25: R = 0.05375, D = 4 / 2 x 0.05375 = 0.1075; angles 30, 40,
  // 20, 35: T = 31.25, z = -1.45 x 2 / 21.56, modified D = 1.0429 x 0.1075.
  enterData(1, QStringLiteral("1"), 4, QStringLiteral("10\t30\r\n20\t40\r\n40\t20\r\n25\t35\r\n"));
  // The four rows give 1/r = 0.1, 0.05, 0.025 and 0.04, which sum to 0.215; a quarter of that is
  // the R of 0.05375.
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // Variance: the squared deviations of 1/r sum to 0.00316875, divided by R^2 x 4 x 3 = 0.03466875
  // this is 0.0914, and 0.1075^2 x (0.25 + 0.0914) = 0.003945. The variance of the modified
  // estimate is more than this times 1.0430^2, which would be about 0.00429, so it cannot be
  // checked by scaling alone.
  EXPECT_EQ(shown(), (QStringList{"0.10750", "0.00394531", "0.06281", "3", "31.250", "-0.13", "0.11212", "0.00447624",
                                  "0.06690"}));
  EXPECT_TRUE(report().contains(QStringLiteral("ORIGINAL HAYNE ESTIMATE")));
  // Type 4 with the same sighting distances and angles gives the same; the
  // perpendicular distances do not enter.
  enterData(4, QStringLiteral("1"), 4, QStringLiteral("10\t1\t30\r\n20\t2\t40\r\n40\t3\t20\r\n25\t4\t35\r\n"));
  // The change of type has cleared the density, so the figures compared next come from this second
  // run and are not left over from type 1.
  run();
  EXPECT_EQ(shown(), (QStringList{"0.10750", "0.00394531", "0.06281", "3", "31.250", "-0.13", "0.11212", "0.00447624",
                                  "0.06690"}));
}

TEST_F(HayneWindow, TypesTwoAndThreeCompleteTheDataFromTheDistances) {
  // Type 2: angles asin(5/10), asin(8/20), asin(0/40), asin(20/25) = 30, 23.578, 0,
  // 53.130: T = 26.677; a perpendicular distance of 0 passes.
  enterData(2, QStringLiteral("1"), 4, QStringLiteral("10\t5\r\n20\t8\r\n40\t0\r\n25\t20\r\n"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // The density depends on the sighting distances alone. They are those of the type 1 test, so it
  // is again 0.10750, and only the figures built on the angles differ: z = (26.677 - 32.7) x 2 /
  // 21.56 = -0.56, and the factor 1.1781 x 0.1075 gives 0.12664.
  EXPECT_EQ(w->DHNum->text(), QStringLiteral("0.10750"));
  EXPECT_EQ(w->TNum->text(), QStringLiteral("26.677"));
  EXPECT_EQ(w->ZNum->text(), QStringLiteral("-0.56"));
  EXPECT_EQ(w->DMNum->text(), QStringLiteral("0.12664"));
  // Type 3: sighting distances 5 / sin 30 = 10, 8 / sin 40 = 12.4458, 3 / sin 20 =
  // 8.7714, 6 / sin 35 = 10.4607.
  enterData(3, QStringLiteral("1"), 4, QStringLiteral("5\t30\r\n8\t40\r\n3\t20\r\n6\t35\r\n"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // The reciprocals of the derived distances are 0.1, 0.08035, 0.11401 and 0.09560; their mean is
  // 0.09749, and twice that is 0.19498.
  EXPECT_EQ(w->DHNum->text(), QStringLiteral("0.19498"));
  EXPECT_EQ(w->SENum->text(), QStringLiteral("0.09847"));
  // The angles are the 30, 40, 20 and 35 of the type 1 test and are used as entered, so the mean
  // angle and the factor 1.0430 return: 1.0430 x 0.19498 = 0.20335.
  EXPECT_EQ(w->TNum->text(), QStringLiteral("31.250"));
  EXPECT_EQ(w->DMNum->text(), QStringLiteral("0.20335"));
}

// Type (1 to 4), length and size typed and left (their boxes are not what the case
// checks), observations pasted from row 1.
Refusal refused(const char* name, int type, const QString& length, int n, const QString& block, const QString& expected,
                const char* focus) {
  // The steps are listed in the order a user takes them, with the type ahead of the fields and the
  // data, as in enterData.
  return Refusal{name,
                 {},
                 nullptr,
                 {chosen("RadioGroup1", type - 1), typed("XLNum", length), typed("NNum", QString::number(n)),
                  pasted("AdvStringGrid1", 1, 1, block)},
                 expected,
                 focus}
      .showingWhileEditing(std::nullopt);
}

// Works on its own copy and returns it, adding the cell that has to be current after the refusal.
// The point is (column, row): {2, 3} is the angle of the third observation in type 3.
Refusal atCell(Refusal c, QPoint cell) {
  c.cell = cell;
  return c;
}

// Apart from the cases about order, a row holds one kind of fault. The last string is where the
// focus must end: on the length or size box when that is at fault, otherwise on the run button,
// except for the impossible zero angle, which takes the user into the table.
const Refusal kRefused[] = {
    refused("no_length", 1, "0", 2, "1\t1\r\n1\t1\r\n", kLength, "XLNum"),
    refused("decimal_length_is_no_whole_number", 1, "2.5", 2, "1\t1\r\n1\t1\r\n", "Total length of transect must be "
                                                                                  "a whole number ('2.5' is not).",
            "XLNum"),
    refused("one_observation", 1, "10", 1, "1\t1\r\n1\t1\r\n", kSize, "NNum"),
    refused("too_many_observations", 1, "10", 1501, "", kSize, "NNum"),
    refused("zero_sighting_distance", 1, "10", 2, "1\t1\r\n0\t1\r\n", kSighting, "RunBitBtn1"),
    refused("angle_above_ninety", 1, "10", 2, "1\t90\r\n1\t90.5\r\n", kAngle, "RunBitBtn1"),
    refused("negative_angle", 3, "10", 2, "1\t-1\r\n1\t1\r\n", kAngle, "RunBitBtn1"),
    refused("negative_perpendicular", 2, "10", 2, "5\t1\r\n5\t-1\r\n", kPerpendicular, "RunBitBtn1"),
    refused("perpendicular_above_sighting", 2, "10", 2, "5\t1\r\n5\t5.5\r\n", kPerpendicularAbove, "RunBitBtn1"),
    refused("type_three_zero_perpendicular", 3, "10", 2, "1\t30\r\n0\t30\r\n", kPerpendicularZero, "RunBitBtn1"),
    refused("type_three_negative_perpendicular", 3, "10", 2, "-1\t30\r\n1\t30\r\n", kPerpendicular, "RunBitBtn1"),
    // Row by row, and left to right within a row.
    refused("row_before_column", 1, "10", 2, "1\t95\r\n0\t1\r\n", kAngle, "RunBitBtn1"),
    refused("type_four_left_to_right", 4, "10", 2, "0\t-1\t95\r\n1\t1\t1\r\n", kSighting, "RunBitBtn1"),
    refused("type_four_perpendicular_before_angle", 4, "10", 2, "1\t-1\t95\r\n1\t1\t1\r\n", kPerpendicular,
            "RunBitBtn1"),
    refused("type_three_perpendicular_before_angle", 3, "10", 2, "0\t95\r\n1\t1\r\n", kPerpendicularZero, "RunBitBtn1"),
    // Type 3 derives the sighting distance P / sin(angle): an angle of 0 off the line is
    // named by its row and the angle's cell is made current.
    atCell(refused("type_three_angle_zero_off_the_line", 3, "10", 3, "2\t30\r\n1.5\t45\r\n4\t0\r\n",
                   QStringLiteral("Row 3: an angle of 0 with a perpendicular distance above 0 is impossible (the "
                                  "sighting distance would be infinite)."),
                   "AdvStringGrid1"),
           {2, 3}),
    // Empty cells count as 0.
    refused("empty_sighting_distance", 1, "10", 2, "\t1\r\n1\t1\r\n", kSighting, "RunBitBtn1"),
    refused("text_in_a_cell", 1, "10", 2, "1\tnorth\r\n1\t1\r\n", "Observation No. 1, Degree Angle: 'north' is not a "
                                                                  "number.",
            "RunBitBtn1"),
};

// Joins the window helpers to a Refusal parameter; GoogleTest builds a new fixture for each case,
// so no case sees the fields of another.
class HayneRefused : public HayneWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(HayneRefused, NamesTheFirstFaultAndDoesNotRun) {
  expectRefused(GetParam());
  // The results of a newly opened window are 0, so zeros here mean that no estimate was written
  // before the refusal.
  EXPECT_TRUE(resultsAreZero());
}

// GoogleTest requires generated names to be unique and made of letters, digits and underscores;
// keep to that when naming a new case.
INSTANTIATE_TEST_SUITE_P(Cases, HayneRefused, ::testing::ValuesIn(kRefused), refusalName);

// Near 90 neighbouring 32-bit reals lie about 0.0000076 apart, so an excess of 0.000001 is less
// than half a step and rounds to 90. 90.5 is held exactly and stays above the limit.
TEST_F(HayneWindow, AnAngleOfNinetyPassesNinetyAndAHalfIsRefused) {
  // At the run, in single precision: 90.000001 is 90 as a 32-bit real.
  enterData(1, QStringLiteral("10"), 2, QStringLiteral("5\t90\r\n5\t90.000001\r\n"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->TNum->text(), QStringLiteral("90.000"));
  // Typed, by type and column.
  struct Case {
    int type, col;
    QString typed;
    QString refused;  // the message, or empty when the value is kept
  };
  // A perpendicular distance of 0 is kept in types 2 and 4 but refused in type 3, where the
  // sighting distance p / sin(angle) would become 0 and 1/r could not be formed. An angle of 0 in
  // type 3 is kept on typing; it is refused at the run when it stands beside a distance above 0.
  const Case cases[] = {
      {1, 2, "90", ""},         {1, 2, "90.5", kAngle},        {1, 2, "-0.1", kAngle},
      {1, 1, "0", kSighting},   {1, 1, "0.01", ""},            {2, 2, "0", ""},
      {2, 2, "-2", kPerpendicular}, {3, 1, "0", kPerpendicularZero}, {3, 1, "-2", kPerpendicular},
      {3, 2, "0", ""},          {4, 2, "0", ""},               {4, 3, "91", kAngle},
      {4, 1, "-5", kSighting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("type %1 column %2: %3").arg(c.type).arg(c.col).arg(c.typed).toStdString());
    choose(w->RadioGroup1, c.type - 1);
    // 7 is valid as a distance and as an angle, so it can stand in whichever column the case uses.
    // A refused entry must fall back to it, which tells a restored cell from one set to 0.
    paste(w->AdvStringGrid1, c.col, 1, QStringLiteral("7"));
    // Drops the messages of earlier cases and of the paste, so that only the typed cell is judged.
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid1, c.col, 1, c.typed);
    EXPECT_EQ(w->AdvStringGrid1->cells(c.col, 1), c.refused.isEmpty() ? c.typed : QStringLiteral("7"));
    EXPECT_EQ(messages(), c.refused.isEmpty() ? errors({}) : errors({c.refused}));
  }
}

TEST_F(HayneWindow, SizeOutOfRangeOnLeavingAndClicking) {
  // 1 is the nearest whole number below the lower limit of 2. Designated initialisers must keep
  // the order in which the struct declares its members.
  expectSizeField(w, dialogs,
                  {.field = "NNum",
                   .table = "AdvStringGrid1",
                   .inRange = {"12", 12},
                   .outOfRange = {"1"},
                   .largestRows = 1500,
                   .rangeMessage = kSize,
                   .clickMessage = kClick});
}

TEST_F(HayneWindow, SampleFileGivesTheHelpTopicsExample) {
  load(sample(QStringLiteral("Hayne.in")));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XLNum->text(), QStringLiteral("250"));
  // Loading fits the table to the file: 12 observations and the header row.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 13);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("2.400"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), QStringLiteral("40.5"));
  run();
  // Further checks on the figures below: z = (31.458 - 32.7) x 3.4641 / 21.56 = -0.20, and the
  // factor 1.9661 - 0.02954 x 31.458 = 1.0368 takes 0.01015 to 0.01052.
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // 12 lizards, L = 250: mean of 1/r = 0.42290, D = 12 / 500 x 0.42290.
  EXPECT_EQ(shown(), (QStringList{"0.01015", "0.00001067", "0.00327", "11", "31.458", "-0.20", "0.01052", "0.00001286",
                                  "0.00359"}));
}

TEST_F(HayneWindow, EachTypeKeepsItsColumnsThroughSaveAndReload) {
  // Indexed by type - 1, then by data line: the first text ends the line of observation 1, the
  // second that of observation 2.
  const QByteArray comments[4][2] = {
      {"...column1=observation #, column2=sighting distance", "...column3=angle"},
      {"...column1=observation #, column2=sighting distance", "...column3=perpendicular distance"},
      {"...column1=observation #, column2=perpendicular distance", "...column3=angle"},
      {"...column1=observation #, column2=sighting distance", "...column3=perpendicular distance, column4=angle"},
  };
  // Each block has to pass the checks of its own type, or the run would be refused. In type 4 the
  // three columns also agree with each other, as in 5 x sin 30 = 2.5.
  const QString blocks[4] = {"3.2\t25\r\n4.125\t40.5\r\n2\t10\r\n", "5\t2.5\r\n4\t1\r\n6\t3\r\n",
                             "2.5\t30\r\n1.25\t45\r\n3\t20\r\n", "5\t2.5\t30\r\n4\t1\t14.5\r\n6\t3\t30\r\n"};
  for (int type = 1; type <= 4; ++type) {
    SCOPED_TRACE(type);
    // Starts each type in a newly opened window, so that nothing from the previous type can pass
    // for reloaded data.
    open();
    // The qualified name is needed because the loop variable "type" hides the function of that
    // name.
    vw::testing::type(w->FMTEdit, QStringLiteral("Hares"));
    enterData(type, QStringLiteral("400"), 3, blocks[type - 1]);
    run();
    const QStringList before = shown();
    const QStringList heads = headers();
    // Splitting at the line feed leaves the carriage return on each piece, which is why the
    // expected lines end in \r. From here on the window holds the reloaded file.
    const QList<QByteArray> lines = saveAndReopen(QStringLiteral("type%1.in").arg(type)).split('\n');
    // Title, type, length, count and three observations make seven lines. The assertion stops the
    // test before the indexing below could go past the end.
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[1], QByteArray::number(type) +
                            "\t...1=dist,angle, 2=dist,perp dist, 3=perp dist,angle, 4=dist,perp dist,angle\r");
    EXPECT_EQ(lines[2], "400\t...Total length of transect\r");
    EXPECT_EQ(lines[3], "3\t...Total number of observations\r");
    EXPECT_TRUE(lines[4].endsWith("\t" + comments[type - 1][0] + "\r")) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].endsWith("\t" + comments[type - 1][1] + "\r")) << lines[5].toStdString();
    // Observation number, two values and the comment are parted by three tabs; the third value of
    // type 4 adds one.
    EXPECT_EQ(lines[4].count('\t'), type == 4 ? 4 : 3);
    EXPECT_EQ(w->I64, type);
    EXPECT_TRUE(w->RadioGroup1->button(type - 1)->isChecked());
    EXPECT_EQ(headers(), heads);
    EXPECT_EQ(w->AdvStringGrid1->isColumnHidden(3), type != 4);
    // Running the reloaded data must give the earlier figures, so a value that lost decimals in
    // the file, such as 4.125, could show up here.
    run();
    EXPECT_EQ(shown(), before);
  }
  // Loaded distances show 3 decimals and angles 1.
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), QStringLiteral("4.000"));
  // The loop leaves the reloaded type 4 study in the window; its second row is 4, 1, 14.5, so the
  // angle stands in column 3.
  EXPECT_EQ(w->AdvStringGrid1->cells(3, 2), QStringLiteral("14.5"));
}

TEST_F(HayneWindow, SampleFileSavesAsItCameAndBadFilesAreRefused) {
  load(sample(QStringLiteral("Hayne.in")));
  expectSavedAsRead(sample(QStringLiteral("Hayne.in")));
  // The files fail at successive places: the type code, the count (before an observation is read),
  // and text where the length should be, which gets the general format message.
  expectFilesRefused(
      w, dialogs, profile.folder("data"),
      {
          {"type_five", "T\r\n5\r\n100\r\n3\r\n", QStringLiteral("The type of data must be 1, 2, 3 or 4.")},
          {"observations_above", "N\r\n1\r\n100\r\n1501\r\n", kSize},
          {"letters", "X\r\n1\r\nlong\r\n", vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))},
      });
  // A length is read as a real into the whole-number field: a whole value in any form is
  // taken, one with a fraction is refused naming the field (never rounded away).
  load(file(QStringLiteral("real.in"), "R\r\n1\r\n250.0\r\n2\r\n1\t3\t30\r\n2\t4\t40\r\n"));
  EXPECT_EQ(w->XLNum->text(), QStringLiteral("250"));
  // Without this the list compared below could also hold messages from the files refused above.
  dialogs.asked.clear();
  load(file(QStringLiteral("fraction.in"), "R\r\n1\r\n250.75\r\n2\r\n1\t3\t30\r\n2\t4\t40\r\n"));
  EXPECT_EQ(texts(), QStringList{QStringLiteral("Total length of transect holds 250.75, which is not a whole number.")});
  // This is the length of the file loaded before. Cutting 250.75 down would also leave 250, so it
  // is the message above that proves the refusal.
  EXPECT_EQ(w->XLNum->text(), QStringLiteral("250"));
}

}  // namespace
