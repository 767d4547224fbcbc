// The multistage sampling window of primary units of equal size, driven as a user drives
// it: the numbers of units and subsamples, the table (a column per unit, a row per
// subsample; typed, pasted or loaded), the population and confidence options, "Run
// Program", the ten results and the file.
//
// Expected values: two-stage sampling with units of equal size (Cochran, ch. 10), worked
// in R (tools/oracles/multistage_ratio_windows.R): unit means ybar_i, their mean ybar,
// s1^2 among the unit means, s2^2 within units, v = (1 - f1) s1^2 / n + f1 (1 - f2)
// s2^2 / (n m) with f1 = n / N (finite) or 0 and f2 = m / M, limits ybar -+ t SE; the
// component Su^2 = s1^2 - s2^2 / m gives the relative variations 100 Su^2 / (Su^2 + s2^2)
// and its complement, and the optimal m = sqrt(s2^2 / Su^2) held to 1..M (M when Su^2 is
// not above 0). Every value equal: by hand (its test).
#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLabel>

#include "form_twostag1.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kUnitsRange = QStringLiteral("Number of Primary Sampling Units must be between 2 and 80.");
const QString kSubsamplesRange = QStringLiteral("Number of Subsamples must be between 2 and 80.");
const QString kBothFirst = QStringLiteral(
    "You must enter the Number of Subsamples (2-80) and the Number of Primary Sampling Units (2-80) before entering "
    "data.");
const QString kPossibleUnitsBelow = QStringLiteral(
    "The total number of POSSIBLE Primary Sampling Units must be greater than the number of Primary Units sampled.");
const QString kPossibleSubsamplesBelow = QStringLiteral(
    "The total number of POSSIBLE subsamples in each primary unit must be greater than the number of subsamples in "
    "each primary unit.");

using Units = std::vector<std::vector<const char*>>;

// The measurements as the table holds them: a row per subsample, a column per unit.
QString block(const Units& units) {
  QString out;
  for (std::size_t j = 0; j < units[0].size(); ++j) {
    for (std::size_t i = 0; i < units.size(); ++i) out += (i ? "\t" : "") + QString::fromLatin1(units[i][j]);
    out += QStringLiteral("\r\n");
  }
  return out;
}

// Five units of four subsamples: ybar 11.9, s1^2 6.925, s2^2 13.8, Su^2 3.475.
const Units kFive = {{"12", "18", "9", "15"}, {"7", "13", "4", "10"}, {"15", "10", "19", "16"},
                     {"9", "14", "6", "11"}, {"13", "8", "17", "12"}};
// Three units of three with no variation among units beyond the subsamples': Su^2 < 0.
const Units kThree = {{"5", "9", "7"}, {"8", "4", "6"}, {"6", "8", "7"}};

class Twostag1Window : public WindowFixture<TFormTwostag1> {
 protected:
  QStringList results() const {
    return {w->XBARNum->text(), w->XLLNum->text(), w->XULNum->text(), w->SENum->text(), w->PP1Num->text(),
            w->PP2Num->text(),  w->S1Num->text(),  w->S2Num->text(),  w->ITOTNum->text(), w->ZMNum->text()};
  }
  // Sizes typed and left as a user does, then the measurements pasted.
  void fill(const Units& units, const QString& possible) {
    enterSize(w->NSUNum, QString::number(units.size()));
    enterSize(w->MSSNum, QString::number(units[0].size()));
    enter(w->XNEPUNum, possible);
    paste(w->AdvStringGrid1, 1, 1, block(units));
  }
  void chooseFinite(const QString& possibleUnits) {
    clickOption(w->RadioGroupINF->button(1));
    type(w->NTSUNum, possibleUnits);
  }
  bool possibleUnitsShown() const { return w->NTSUNum->isVisible() && w->NTSULabel->isVisible(); }
  void filled() {
    for (vp::NumberField* f : {w->XBARNum, w->XLLNum, w->XULNum, w->SENum, w->PP1Num, w->PP2Num, w->S1Num, w->S2Num,
                               w->ITOTNum, w->ZMNum})
      f->setValue(7.0);
  }
  QString badFile() const { return vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder())); }
};

const QStringList kCleared = {"0.00000", "0.000000", "0.000000", "0.0000000", "0.0",
                              "0.0",     "0.000000", "0.000000", "0",         "0"};

TEST_F(Twostag1Window, ShowsAnInfinitePopulationAndATableOfBlanks) {
  EXPECT_EQ(w->windowTitle(),
            QStringLiteral("Multistage Sampling with Primary Sampling Units of Equal Size,  Version 7.4"));
  EXPECT_EQ(w->RadioGroupINF->title(), QStringLiteral("Number of Primary Units "));
  EXPECT_EQ(w->RadioGroupINF->itemText(0), QStringLiteral("Infinite (sampling with replacement)"));
  EXPECT_EQ(w->RadioGroupINF->itemText(1), QStringLiteral("Finite (sampling without replacement)"));
  EXPECT_EQ(w->RadioGroupLCL->title(), QStringLiteral(" Confidence Limits "));
  EXPECT_EQ(w->population(), 1);
  EXPECT_EQ(w->confidence(), 2);
  EXPECT_FALSE(possibleUnitsShown());
  EXPECT_EQ(w->NTSULabel->text(), QStringLiteral("Total number of possible Primary Sampling Units"));
  EXPECT_EQ(w->CL1Label->text(), QStringLiteral("with 95 % confidence limits of"));
  const std::pair<const char*, const char*> labels[] = {
      {"LabelXBAR", "Mean of data"},
      {"LabelSE", "Standard Error of the mean"},
      {"LabelComponents", "Components of Variation"},
      {"LabelPP1", "Relative Variation among Primary Sampling Units "},
      {"LabelPP2", "Relative Variation among the Subsamples"},
      {"LabelPercent1", " %"},
      {"LabelS1", "Variance among Primary Sampling Units"},
      {"LabelEq841", "(Eq. 8.41)"},
      {"LabelS2", "Variance among Subsamples within Primary Units"},
      {"LabelEq842", "(Eq. 8.42)"},
      {"LabelITOT", "Total number of samples counted"},
      {"LabelZM", "Optimal number of Subsamples to take from each Primary Unit"},
      {"LabelEq843", "(Eq. 8.43)"},
      {"LabelPrimaryUnit", "Primary Unit"},
      {"LabelSubsample", "Sub- sample"},
  };
  for (const auto& [name, text] : labels) {
    auto* l = w->findChild<QLabel*>(name);
    ASSERT_TRUE(l) << name;
    EXPECT_EQ(l->text(), QString::fromLatin1(text));
  }
  for (const char* name : {"NSUNum", "MSSNum", "XNEPUNum"})
    EXPECT_EQ(w->findChild<vp::NumberField*>(name)->text(), QStringLiteral("0")) << name;
  EXPECT_EQ(results(), kCleared);
  const vw::DataTable* t = w->AdvStringGrid1;
  EXPECT_EQ(t->colCount(), 81);
  EXPECT_EQ(t->rowCount(), 81);
  EXPECT_EQ(t->cells(80, 0), QStringLiteral("80"));
  EXPECT_EQ(t->cells(0, 80), QStringLiteral("80"));
  EXPECT_EQ(t->cells(1, 1), QStringLiteral(" "));
  EXPECT_EQ(t->cells(80, 80), QStringLiteral(" "));
}

TEST_F(Twostag1Window, RunsTheEqualSizeDesign) {
  struct Case {
    const char* name;
    const Units* units;
    const char* possible;
    const char* possibleUnits;  // finite; nullptr: infinite
    int confidenceItem;
    QStringList expected;
    QStringList reportLines;
  };
  const Case cases[] = {
      {"infinite_95", &kFive, "25", nullptr, 1,
       {"11.90000", "8.633036", "15.166964", "1.1768602", "20.1", "79.9", "6.925000", "13.800000", "20", "2"},
       {"     Infinite population of primary units\r\n", "     Subsamples per primary unit (m) =       4\r\n",
        "     Possible subsamples per primary unit (M) =         25.\r\n",
        "     MEAN =          11.90000\r\n", "     STANDARD ERROR OF THE MEAN =         1.1768602\r\n",
        "     95 % CONFIDENCE LIMITS =        8.633036 to       15.166964\r\n",
        "     Optimal number of subsamples per primary unit =      1.99  (Eq. 8.43)\r\n"}},
      {"finite_12_units_90", &kFive, "25", "12", 0,
       {"11.90000", "9.715957", "14.084043", "1.0244104", "20.1", "79.9", "6.925000", "13.800000", "20", "2"},
       {"     Possible primary units (N) =      12  (finite population)\r\n",
        "     90 % CONFIDENCE LIMITS =        9.715957 to       14.084043\r\n"}},
      // Every unit sampled: only the subsampling within units is left.
      {"finite_all_units_99", &kFive, "25", "5", 2,
       {"11.90000", "8.394907", "15.405093", "0.7613147", "20.1", "79.9", "6.925000", "13.800000", "20", "2"},
       {"     99 % CONFIDENCE LIMITS =        8.394907 to       15.405093\r\n"}},
      // No variation among units beyond the subsamples': every subsample of a unit counts.
      {"no_component_among_units", &kThree, "6", nullptr, 2,
       {"6.66667", "3.358333", "9.975000", "0.3333333", "0.0", "100.0", "0.333333", "3.000000", "9", "6"},
       {"     Relative variation among primary units =     0.0 %\r\n",
        "     Optimal number of subsamples per primary unit =      6.00  (Eq. 8.43)\r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    type(w->FMTEdit, "Equal units");
    fill(*c.units, c.possible);
    if (c.possibleUnits) chooseFinite(c.possibleUnits);
    clickOption(w->RadioGroupLCL->button(c.confidenceItem));
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
    const QString text = report();
    EXPECT_TRUE(text.contains("  MULTISTAGE SAMPLING - PRIMARY UNITS OF EQUAL SIZE\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("  ** Equal units")) << text.toStdString();
    for (const QString& line : c.reportLines) EXPECT_TRUE(text.contains(line)) << line.toStdString() << text.toStdString();
  }
}

TEST_F(Twostag1Window, TheMeasurementsOfAUnitStandInItsColumn) {
  enterSize(w->NSUNum, "3");
  enterSize(w->MSSNum, "2");
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 4);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 3);
  enter(w->XNEPUNum, "10");
  // Unit 2 alone differs: its column is column 2. Typed, cell by cell.
  const char* const typed[2][3] = {{"4", "10", "4"}, {"6", "12", "6"}};
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 3; ++i) typeCell(w->AdvStringGrid1, i, j, typed[j - 1][i - 1]);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // Unit means 5, 11, 5: ybar 7, s1^2 = (4 + 16 + 4) / 2 = 12, s2^2 = 2.
  EXPECT_EQ(w->XBARNum->text(), QStringLiteral("7.00000"));
  EXPECT_EQ(w->S1Num->text(), QStringLiteral("12.000000"));
  EXPECT_EQ(w->S2Num->text(), QStringLiteral("2.000000"));
  EXPECT_EQ(w->ITOTNum->text(), QStringLiteral("6"));
}

// `block` pasted at the first cell ("all": 1 in every cell), the population of units made
// finite with `possibleUnits` (nullptr: infinite), and the sizes set without leaving the
// fields (no message of theirs before the run's).
Refusal refused(const char* name, const char* units, const char* subsamples, const char* possible,
                const char* possibleUnits, const char* block, const char* message, const char* focus) {
  std::vector<Edit> edits;
  if (QByteArray(block) == "all") {
    edits.push_back(done<TFormTwostag1>([](TFormTwostag1* w) {
      for (int i = 1; i <= 80; ++i)
        for (int j = 1; j <= 80; ++j) w->AdvStringGrid1->setCells(i, j, QStringLiteral("1"));
    }));
  } else if (*block) {
    edits.push_back(pasted("AdvStringGrid1", 1, 1, block));
  }
  if (possibleUnits) edits.insert(edits.end(), {chosen("RadioGroupINF", 1), written("NTSUNum", possibleUnits)});
  edits.insert(edits.end(), {written("NSUNum", units), written("MSSNum", subsamples), written("XNEPUNum", possible)});
  return {name, {}, nullptr, edits, message, focus};
}

const Refusal kRefused[] = {
    refused("no_units", "0", "2", "10", nullptr, "", "Number of Primary Sampling Units must be between 2 and 80.",
            "NSUNum"),
    refused("81_units", "81", "0", "10", nullptr, "", "Number of Primary Sampling Units must be between 2 and 80.",
            "NSUNum"),
    refused("one_subsample", "2", "1", "10", nullptr, "1\t2\r\n", "Number of Subsamples must be between 2 and 80.",
            "MSSNum"),
    // The run reads no more than the 80 rows of the table, then refuses the 81st.
    refused("81_subsamples", "2", "81", "100", nullptr, "all", "Number of Subsamples must be between 2 and 80.",
            "MSSNum"),
    refused("one_possible", "2", "2", "1", nullptr, "1\t2\r\n3\t4\r\n",
            "Number of Possible Subsamples must be at least 2.", "XNEPUNum"),
    refused("fewer_possible", "2", "3", "2", nullptr, "1\t2\r\n3\t4\r\n5\t6\r\n",
            "Number of Subsamples cannot be greater than the POSSIBLE number of Subsamples.", "XNEPUNum"),
    refused("negative_value", "2", "2", "10", nullptr, "1\t2\r\n3\t-4\r\n", "Values in table cannot be negative.",
            "RunBitBtn1"),
    // The table before the finite population's checks.
    refused("negative_before_units", "2", "2", "10", "1", "1\t2\r\n3\t-4\r\n", "Values in table cannot be negative.",
            "RunBitBtn1"),
    refused("one_possible_unit", "2", "2", "10", "1", "1\t2\r\n3\t4\r\n",
            "Number of Possible Primary Sampling Units must be at least 2.", "NTSUNum"),
    refused(
        "fewer_possible_units", "3", "2", "10", "2", "1\t2\t3\r\n3\t4\t5\r\n",
        "The total number of POSSIBLE Primary Sampling Units must be greater than the number of Primary Units sampled.",
        "NTSUNum"),
    // A measurement that is no number ends the run before any check.
    refused("blank_cell", "2", "2", "1", nullptr, "1\t2\r\n3\r\n", "Row 2, column 2 is empty; it needs a number.",
            "RunBitBtn1"),
};

class Twostag1Refused : public Twostag1Window, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Twostag1Refused, NamesTheFirstFault) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, Twostag1Refused, ::testing::ValuesIn(kRefused), refusalName);

// Two units of two subsamples, every value 5: the mean 5 with SE 0 and limits 5 to 5, both
// variances 0 (by hand); the relative variations and the optimal number of subsamples are
// 0 / 0 and show blank with the reason.
TEST_F(Twostag1Window, EveryValueEqualLeavesNoVariationToShare) {
  fill({{"5", "5"}, {"5", "5"}}, "200");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), (QStringList{"5.00000", "5.000000", "5.000000", "0.0000000", "", "", "0.000000", "0.000000",
                                    "4", ""}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("Every value is the same: there is no variation to share between the primary units and "
                           "the subsamples, and no optimal number of subsamples."));
}

TEST_F(Twostag1Window, EqualNumbersPass) {
  // As many possible subsamples as taken, and every possible unit sampled.
  fill(kFive, "4");
  chooseFinite("5");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XBARNum->text(), QStringLiteral("11.90000"));
}

TEST_F(Twostag1Window, LeavingAFieldSizesTheTableOrWarns) {
  struct Case {
    vp::NumberField* field;
    const char* text;
    int cols, rows;
    QStringList messages;
  };
  const Case cases[] = {
      {w->NSUNum, "5", 6, 81, {}},
      {w->MSSNum, "4", 6, 5, {}},
      {w->NSUNum, "0", 81, 5, {kUnitsRange}},
      {w->NSUNum, "81", 81, 5, {kUnitsRange}},
      {w->MSSNum, "81", 81, 81, {kSubsamplesRange}},
      {w->MSSNum, "1", 81, 81, {kSubsamplesRange}},
      {w->NSUNum, "80", 81, 81, {}},
      {w->MSSNum, "4", 81, 5, {}},
      // Possible subsamples below those taken.
      {w->XNEPUNum, "3", 81, 5, {kPossibleSubsamplesBelow}},
      {w->XNEPUNum, "4", 81, 5, {}},
      {w->NSUNum, "5", 6, 5, {}},
  };
  // Enough possible subsamples that leaving their field (Tab goes there) never warns.
  enter(w->XNEPUNum, "100");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString() + " " + c.text);
    dialogs.asked.clear();
    enter(c.field, c.text);
    EXPECT_EQ(texts(), c.messages);
    EXPECT_EQ(w->AdvStringGrid1->colCount(), c.cols);
    EXPECT_EQ(w->AdvStringGrid1->rowCount(), c.rows);
  }
  // Possible units below those sampled: only for a finite population, whose field it is.
  clickOption(w->RadioGroupINF->button(1));
  dialogs.asked.clear();
  enter(w->NTSUNum, "4");
  EXPECT_EQ(texts(), QStringList{kPossibleUnitsBelow});
  dialogs.asked.clear();
  enter(w->NTSUNum, "5");
  EXPECT_TRUE(texts().isEmpty());
  // With fewer than 2 subsamples the possible number is not compared.
  w->MSSNum->setText("1");
  dialogs.asked.clear();
  enter(w->XNEPUNum, "0");
  EXPECT_TRUE(texts().isEmpty());
}

TEST_F(Twostag1Window, LeavingTheUnitsFitsTheColumnsToTheirTexts) {
  enterSize(w->NSUNum, "3");
  const int narrow = w->AdvStringGrid1->colWidth(1);
  EXPECT_LT(narrow, 50);
  w->AdvStringGrid1->setCells(2, 1, QStringLiteral("123456.789"));
  enterSize(w->NSUNum, "3");
  EXPECT_GT(w->AdvStringGrid1->colWidth(2), w->AdvStringGrid1->colWidth(1));
  EXPECT_EQ(w->AdvStringGrid1->colWidth(1), narrow);
}

TEST_F(Twostag1Window, ATableClickAsksForBothSizes) {
  struct Case {
    const char *units, *subsamples;
    bool asks;
  };
  const Case cases[] = {{"0", "0", true}, {"5", "0", true}, {"0", "4", true}, {"5", "81", true}, {"5", "4", false}};
  for (const Case& c : cases) {
    w->NSUNum->setText(QString::fromLatin1(c.units));
    w->MSSNum->setText(QString::fromLatin1(c.subsamples));
    filled();
    dialogs.asked.clear();
    clickCell(w->AdvStringGrid1, 1, 1);
    EXPECT_EQ(texts(), c.asks ? QStringList{kBothFirst} : QStringList{}) << c.units << " " << c.subsamples;
    EXPECT_EQ(results(), kCleared);
  }
}

TEST_F(Twostag1Window, TypedValuesMustBeNumbersNotBelowZero) {
  enterSize(w->NSUNum, "2");
  enterSize(w->MSSNum, "2");
  enter(w->XNEPUNum, "10");
  typeCell(w->AdvStringGrid1, 1, 1, "2.5");
  typeCell(w->AdvStringGrid1, 2, 1, "0");
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  typeCell(w->AdvStringGrid1, 1, 2, "-1");
  typeCell(w->AdvStringGrid1, 2, 2, "many");
  EXPECT_EQ(messages(),
            errors({"Values cannot be negative.", "Row 2, column 2: 'many' is not a number."}));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("2.5"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), QStringLiteral(" "));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), QStringLiteral(" "));
}

TEST_F(Twostag1Window, OptionsAndInputsClearTheResults) {
  fill(kFive, "25");
  run();
  const QStringList shown = {"11.90000", "8.633036", "15.166964", "1.1768602", "20.1",
                             "79.9",     "6.925000", "13.800000", "20",        "2"};
  ASSERT_EQ(results(), shown);
  // The level: its label and the two limits only.
  const char* const labels[] = {"with 90 % confidence limits of", "with 95 % confidence limits of",
                                "with 99 % confidence limits of"};
  QStringList limitsCleared = shown;
  limitsCleared[1] = limitsCleared[2] = QStringLiteral("0.000000");
  for (int item : {0, 2, 1}) {
    run();
    clickOption(w->RadioGroupLCL->button(item));
    EXPECT_EQ(w->CL1Label->text(), QString::fromLatin1(labels[item]));
    EXPECT_EQ(results(), limitsCleared);
  }
  // The population: the possible units shown for a finite one; every result cleared.
  for (int item : {1, 0}) {
    filled();
    clickOption(w->RadioGroupINF->button(item));
    EXPECT_EQ(possibleUnitsShown(), item == 1);
    EXPECT_EQ(results(), kCleared);
  }
  clickOption(w->RadioGroupINF->button(1));
  for (vp::NumberField* field : {w->NSUNum, w->MSSNum, w->XNEPUNum, w->NTSUNum}) {
    filled();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_0);
    EXPECT_EQ(results(), kCleared) << field->objectName().toStdString();
  }
}

TEST_F(Twostag1Window, SavedFileIsTheLayoutAndReopensWithTwoDecimals) {
  type(w->FMTEdit, "Oak galls");
  fill({{"3", "5"}, {"7.5", "6"}, {"2", "4"}}, "12");
  run();
  const QStringList first = results();
  ASSERT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(saveAndReopen("twostage.in"), QByteArray("Oak galls\r\n"
                                                     "2\t...% Confident Limits 1=90, 2=95, 3=99\r\n"
                                                     "1\t...Primary Sampling Units size 1=equal 2=unequal\r\n"
                                                     "3\t...Number of Primary Sampling Units\r\n"
                                                     "1\t...Number of Primary Units 1=infinite 2=finite\r\n"
                                                     "2\t...Number of Subsamples in each Primary Unit\r\n"
                                                     "12\t...Total no. of possible Subsamples in each Primary Unit\r\n"
                                                     "1\t3\t...Array of measurement in each subsample\r\n"
                                                     "1\t5\t...Subsample #, measurement in each line\r\n"
                                                     "2\t7.5\r\n"
                                                     "2\t6\r\n"
                                                     "3\t2\r\n"
                                                     "3\t4\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Oak galls"));
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 4);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 3);
  EXPECT_EQ(w->XNEPUNum->text(), QStringLiteral("12"));
  const char* const cells[3][2] = {{"3.00", "5.00"}, {"7.50", "6.00"}, {"2.00", "4.00"}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(w->AdvStringGrid1->cells(i, j), QString::fromLatin1(cells[i - 1][j - 1]));
  EXPECT_EQ(w->AdvStringGrid1->cells(4, 1), QStringLiteral(" "));
  EXPECT_EQ(w->AdvStringGrid1->defaultColWidth(), 50);
  run();
  EXPECT_EQ(results(), first);

  // A finite population, at 99 %: the possible units after the population code.
  chooseFinite("30");
  clickOption(w->RadioGroupLCL->button(2));
  run();
  const QStringList finite = results();
  const QByteArray saved = saveAndReopen("twostage.in");
  EXPECT_TRUE(saved.contains("3\t...% Confident Limits 1=90, 2=95, 3=99\r\n"));
  EXPECT_TRUE(saved.contains("2\t...Number of Primary Units 1=infinite 2=finite\r\n"
                             "30\t...Total no. possible Primary Units\r\n"
                             "2\t...Number of Subsamples in each Primary Unit\r\n"));
  EXPECT_TRUE(saved.contains("1\t3.00\t...Array of measurement in each subsample\r\n"));
  EXPECT_TRUE(possibleUnitsShown());
  EXPECT_EQ(w->NTSUNum->text(), QStringLiteral("30"));
  EXPECT_EQ(w->CL1Label->text(), QStringLiteral("with 99 % confidence limits of"));
  run();
  EXPECT_EQ(results(), finite);
}

TEST_F(Twostag1Window, ASmallMeasurementIsNotLostToTwoDecimals) {
  load(dataFile("small.in", "Small\r\n2\r\n1\r\n2\r\n1\r\n2\r\n10\r\n"
                            "1\t0.004\r\n1\t0.125\r\n2\t0\r\n2\t1.5\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("0.004"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), QStringLiteral("0.125"));  // kept as read
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("0.00"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), QStringLiteral("1.50"));
}

TEST_F(Twostag1Window, AFileOfTheOtherDesignDoesNotSwitchTheChecksOff) {
  // Design code 2 on line 3: read and dropped. One possible subsample is still refused,
  // and a save writes this window's design.
  const QString path = dataFile("other.in", "Other design\r\n2\r\n2\r\n2\r\n1\r\n2\r\n1\r\n"
                                            "1\t3\r\n1\t4\r\n2\t5\r\n2\t6\r\n");
  load(path);
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_EQ(messages(), errors({"Number of Possible Subsamples must be at least 2."}));
  dialogs.asked.clear();
  EXPECT_TRUE(saved("other.in").contains("1\t...Primary Sampling Units size 1=equal 2=unequal\r\n"));
}

TEST_F(Twostag1Window, FileWithASizeOrCodeOutOfRangeEndsTheLoad) {
  struct Case {
    const char* name;
    QByteArray file;
    QString message;
    int cols, rows;
  };
  const Case cases[] = {
      {"81_units", "Units\r\n2\r\n1\r\n81\r\n1\r\n2\r\n10\r\n", kUnitsRange, 81, 81},
      {"one_subsample", "Subsamples\r\n2\r\n1\r\n3\r\n1\r\n1\r\n10\r\n", kSubsamplesRange, 4, 81},
      {"confidence_5", "Level\r\n5\r\n1\r\n3\r\n", badFile(), 81, 81},
      {"population_0", "Population\r\n2\r\n1\r\n3\r\n0\r\n2\r\n", badFile(), 4, 81},
      {"letters", "Letters\r\n2\r\n1\r\n2\r\n1\r\n2\r\n10\r\n1\t2\r\n1\tx\r\n", badFile(), 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    dialogs.asked.clear();
    const int cols = w->AdvStringGrid1->colCount(), rows = w->AdvStringGrid1->rowCount();
    const QString first = w->AdvStringGrid1->cells(1, 1), units = w->NSUNum->text();
    load(dataFile("bad.in", c.file));
    ASSERT_EQ(texts().size(), 1) << texts().join("|").toStdString();
    EXPECT_EQ(texts()[0], c.message);
    // Nothing of the file stays: the table keeps its columns, rows and values.
    EXPECT_EQ(w->AdvStringGrid1->colCount(), cols);
    EXPECT_EQ(w->AdvStringGrid1->rowCount(), rows);
    EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), first);
    EXPECT_EQ(w->NSUNum->text(), units);
  }
}

TEST_F(Twostag1Window, SampleFileLoadsAndRunsTheHelpTopicsExample) {
  // Twostage.in: aphids on five leaves of each of 6 apple trees out of 40, 200 leaves a
  // tree, 95 %: ybar 10.5, s1^2 3.5, s2^2 12.5, SE 0.7461707803 (t(5) 2.571), limits
  // 8.5815949239 to 12.4184050761, Su^2 = 1, relative variations 7.4 and 92.6 %, the
  // optimal number sqrt(12.5) = 3.54 leaves, shown as 4.
  load(sample("Twostage.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->population(), 2);
  run();
  EXPECT_EQ(results(), QStringList({"10.50000", "8.581595", "12.418405", "0.7461708", "7.4", "92.6", "3.500000",
                                    "12.500000", "30", "4"}));
}

}  // namespace
