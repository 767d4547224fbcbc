// The six similarity windows of a table of community samples, driven as a user drives
// them. Independent values (R with vegan 2.6, tools/oracles/similarity_richness_windows.R)
// for the counts of five species in samples A (10,0,5,3,2), B (8,2,0,6,4) and C
// (0,1,12,1,16), pairs AB, AC, BC:
//   Euclidean distance / sqrt(5)          3.033150, 8.366600, 8.694826
//   1 - Bray-Curtis                        0.65, 0.32, 0.24
//   1 - Canberra sum / 5 (by hand)         0.444444, 0.262092, 0.270476
//   percentage similarity                  65, 38.333333, 26.666667
//   Morisita, counts                       0.923853, 0.429022, 0.347451; with itself
//     sum x^2 / (lambda N^2): A 1.111017, B 1.14, C 1.044624
//   simplified Morisita-Horn (1 - horn)    0.821705, 0.4, 0.321429
//   Horn R0 (by hand)                      0.790345, 0.559481, 0.439470
//   proportions of A                       0.5, 0, 0.25, 0.15, 0.1
#include <gtest/gtest.h>

#include <QLabel>

#include "form_similar.h"
#include "variant_fixture.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kSamplesRange = QStringLiteral("Number of community samples must be between 2 and 40.");
const QString kSpeciesRange = QStringLiteral("Number of species must be between 2 and 400.");
const QString kSizesFirst = QStringLiteral(
    "You must enter the Number of Community Samples (2-40) and the Number of Species (2-400) before entering data.");
const QString kNegative = QStringLiteral("Values in table cannot be negative.");
// The constant ends in a space because the cases append the community number, as in kPercent +
// "2". The messages are compared whole, so that space and the spelling must match the form's text
// exactly.
const QString kPercent =
    QStringLiteral("Columns in the table should add up to 100 for PROPORTIONS data. Check data for Community # ");
// Also a prefix, but this message goes on to name the species: kWhole + "2, Species # 3" for a
// fraction in sample B, third row.
const QString kWhole =
    QStringLiteral("Raw data for NUMBER OF INDIVIDUALS must be whole numbers. Check data for Community # ");

// Species in rows, samples A, B, C in columns.
const QString kABC = QStringLiteral("10\t8\t0\r\n0\t2\t1\r\n5\t0\t12\r\n3\t6\t1\r\n2\t4\t16\r\n");

using Matrix = std::vector<QStringList>;

// `open(window)` opens a fresh window of another of the class's windows.
class SimilarWindows : public VariantFixture<TFormSimilar, 2> {
 protected:
  // The sizes typed and left, the data pasted from the first value on, the boxes of the
  // exits forgotten.
  void fill(const QString& m, const QString& n, const QString& block) {
    // The sizes come before the paste because they set how many rows and columns the tables show,
    // and because leaving a size field clears the results.
    enter(w->XLIMNum, m);
    enter(w->SLIMNum, n);
    // The grid position counts the two fixed columns and rows, so (2, 2) is species 1 of sample 1,
    // the cell that value(1, 1) reads. Tests that need only the sizes pass an empty block.
    if (!block.isEmpty()) paste(w->AdvStringGridX, 2, 2, block);
    // After this, messages() and texts() tell only what the steps following fill() raised. A test
    // that wants to see a message about a size has to call enter() itself.
    dialogs.asked.clear();
  }
  // Items count from 0 while dataType() counts from 1, so item 1 (biomass) gives dataType() 2.
  // RadioGroup1 is null in windows 3 and 4, so callers must not choose a type there.
  void chooseType(int item) { clickOption(w->RadioGroup1->button(item)); }
  // Reads the top left m x m coefficients as the strings displayed, so comparing two matrices also
  // compares their decimals. value() takes row then column, both from 1 and without the fixed
  // cells; cells(), clickCell() and typeCell() take column then row and count the fixed ones.
  Matrix shown(int m) const {
    Matrix out;
    for (int r = 1; r <= m; ++r) {
      QStringList row;
      for (int c = 1; c <= m; ++c) row << w->AdvStringGridOut->value(r, c);
      out.push_back(row);
    }
    return out;
  }
  // Species run down the rows of this table and samples across, so one sample is a column read
  // from species 1 to n.
  QStringList abundances(int sample, int n) const {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << w->AdvStringGridY->value(i, sample);
    return out;
  }
  // A cleared table holds a plain "0", while a result has decimals. Even a Euclidean distance of a
  // sample with itself, shown as "0.000", therefore does not pass for a cleared cell. Three cells
  // stand for the two result tables.
  bool cleared() const {
    return w->AdvStringGridOut->value(1, 1) == "0" && w->AdvStringGridOut->value(1, 2) == "0" &&
           w->AdvStringGridY->value(1, 1) == "0";
  }
};

// One row per window of the class. The window number goes to open() and is also the end of the
// form's object name, such as TFormSimilar2.
struct ShownCase {
  int window;
  const char* caption;
  const char* percentItem;  // nullptr: no data-type choice
  const char* resultLabel;
  const char* equation;
};

// The texts are compared character by character, so the two spaces before "Version" and the space
// that ends "Morisita Coefficient " count. Windows 3 and 4 have nullptr because they offer no
// choice of data type.
const ShownCase kShown[] = {
    {2, "Similarity Coefficients - Euclidean Distance,  Version 7.4", "Proportions", "Euclidean Distances",
     "(Eq. 11.6)"},
    {3, "Similarity Coefficients - Bray-Curtis Metric,  Version 7.4", nullptr, "Bray-Curtis Similarity Coefficients",
     "([1.0-B], from Eq. 11.8)"},
    {4, "Similarity Coefficients - Canberra Metric,  Version 7.4", nullptr, "Canberra Metric Similarity Coefficients",
     "([1.0-C], from Eq. 11.9)"},
    {5, "Similarity Coefficients - Percent Similarity,  Version 7.4", "Proportions", "Percent Similarity",
     "(Eq. 11.11)"},
    {6, "Similarity Coefficients - Morisita's Index,  Version 7.4", "Proportions", "Morisita Coefficient ",
     "(Eq. 11.12)"},
    {7, "Similarity Coefficients - Horn's Index,  Version 7.4", "Percentage", "Horn Index", "(Eq. 11.16)"},
};

TEST_F(SimilarWindows, EachWindowShowsItsCaptionChoiceLabelsAndTables) {
  for (const ShownCase& c : kShown) {
    SCOPED_TRACE(c.window);
    open(c.window);
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(w->objectName(), QStringLiteral("TFormSimilar%1").arg(c.window));
    // The choice must exist exactly where the table names a third item. This is an EXPECT, which
    // does not stop the test, so the block below still needs its own null check.
    EXPECT_EQ(w->RadioGroup1 != nullptr, c.percentItem != nullptr);
    if (w->RadioGroup1) {
      EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral(" Type of Raw Data "));
      EXPECT_EQ(w->RadioGroup1->itemText(0), QStringLiteral("Number of Individuals"));
      EXPECT_EQ(w->RadioGroup1->itemText(1), QStringLiteral("Biomass, Cover, Basal Area"));
      EXPECT_EQ(w->RadioGroup1->itemText(2), QString::fromLatin1(c.percentItem));
    }
    // The type is 1 (number of individuals) on opening, and the windows without the choice report
    // 1 as well.
    EXPECT_EQ(w->dataType(), 1);
    EXPECT_EQ(w->ResultLabel->text(), QString::fromLatin1(c.resultLabel));
    // Only the Morisita window has this label, as it is the one that switches between two
    // coefficients with the data type; see MorisitaLabelFollowsTheDataType.
    EXPECT_EQ(w->IDATALabel != nullptr, c.window == 6);
    EXPECT_EQ(w->EquationLabel->text(), QString::fromLatin1(c.equation));
    EXPECT_EQ(w->XLIMNum->text(), "0");
    EXPECT_EQ(w->SLIMNum->text(), "0");
    // 42 x 402, 42 x 402 and 42 x 42, two fixed rows and columns, widths 24, 34, 60.
    for (vw::CrossTable* t : {w->AdvStringGridX, w->AdvStringGridY, w->AdvStringGridOut}) {
      SCOPED_TRACE(t->objectName().toStdString());
      EXPECT_EQ(t->colCount(), 42);
      // Each size is the largest allowed number plus the two fixed lines: 40 + 2 = 42 samples, 400
      // + 2 = 402 species. The result table compares samples with samples, so it is square.
      EXPECT_EQ(t->rowCount(), t == w->AdvStringGridOut ? 42 : 402);
      EXPECT_EQ(t->fixedRows(), 2);
      EXPECT_EQ(t->fixedCols(), 2);
      EXPECT_EQ(t->cells(1, 0), QStringLiteral("<p align=\"left\"> Community Sample #</p>"));
      // The last column of the top row belongs to the merged cell that starts in column 1, so the
      // heading spans the whole width.
      EXPECT_EQ(t->mergeAnchor(41, 0), QPoint(1, 0));
      EXPECT_EQ(t->cells(2, 1), "1");
      EXPECT_EQ(t->cells(41, 1), "40");
      EXPECT_TRUE(t->isRotated(0, 1));
      EXPECT_EQ(t->colWidth(0), 24);
      EXPECT_EQ(t->colWidth(1), 34);
      EXPECT_EQ(t->colWidth(2), 60);
      EXPECT_EQ(t->colWidth(41), 60);
      EXPECT_EQ(t->value(1, 1), "0");
      // Together with the check above this takes the first and the last value. The row comes from
      // maxRows() because the result table is lower than the other two.
      EXPECT_EQ(t->value(t->maxRows(), 40), "0");
      EXPECT_TRUE(t->gridModel()->alignment(0, 1) & Qt::AlignTop);
      EXPECT_EQ(t->gridModel()->alignment(5, 5), Qt::AlignHCenter | Qt::AlignBottom);
    }
    EXPECT_EQ(w->AdvStringGridX->cells(0, 1), QStringLiteral("Species #  "));
    EXPECT_EQ(w->AdvStringGridX->cells(1, 401), "400");
    EXPECT_EQ(w->AdvStringGridY->cells(0, 1), QStringLiteral("Species #  "));
    EXPECT_EQ(w->AdvStringGridOut->cells(0, 1), QStringLiteral("Community Sample #   "));
    EXPECT_EQ(w->AdvStringGridOut->cells(1, 41), "40");
    // Data are entered in the first table alone; the abundances and the coefficients are output.
    EXPECT_TRUE(w->AdvStringGridX->editable());
    EXPECT_FALSE(w->AdvStringGridY->editable());
    EXPECT_FALSE(w->AdvStringGridOut->editable());
  }
}

struct RunCase {
  const char* name;
  int window;
  // Item of the data type to choose, counted from 0; -1 leaves it alone, as it must in the windows
  // without RadioGroup1.
  int typeItem;
  Matrix expected;
  const char* section;  // a line of the report's section
};

// The matrices are the header's values rounded as each window shows them. For A and B, Bray-Curtis
// has differences 2 + 2 + 5 + 3 + 2 = 14 over totals 20 + 20, so 1 - 14 / 40 = 0.65; the Euclidean
// distance is sqrt((4 + 4 + 25 + 9 + 4) / 5) = sqrt(9.2) = 3.033. With counts Morisita's diagonal
// lies above 1: for A, 138 / (118 / 380 x 400) = 1.11. The biomass form gives 1.00 there.
const RunCase kRuns[] = {
    {"euclidean", 2, 0, {{"0.000", "3.033", "8.367"}, {"3.033", "0.000", "8.695"}, {"8.367", "8.695", "0.000"}},
     "   BY THE USE OF AVERAGE EUCLIDIAN DISTANCE  (Eq. 11.6)\r\n"},
    {"bray_curtis", 3, -1, {{"1.00", "0.65", "0.32"}, {"0.65", "1.00", "0.24"}, {"0.32", "0.24", "1.00"}},
     "   BY THE USE OF (1.0-BRAY-CURTIS MEASURE)   (Eq. 11.8)\r\n"},
    {"canberra", 4, -1, {{"1.00", "0.44", "0.26"}, {"0.44", "1.00", "0.27"}, {"0.26", "0.27", "1.00"}},
     "   BY THE USE OF (1.0-CANBERRA METRIC)   (Eq. 11.9)\r\n"},
    {"percent", 5, 0, {{"100.00", "65.00", "38.33"}, {"65.00", "100.00", "26.67"}, {"38.33", "26.67", "100.00"}},
     "      Sample  1  100.0  65.0  38.3\r\n"},
    {"morisita_counts", 6, 0, {{"1.11", "0.92", "0.43"}, {"0.92", "1.14", "0.35"}, {"0.43", "0.35", "1.04"}},
     "   BY THE USE OF MORISITA'S COEFFICIENT    (Eq. 11.12)\r\n"},
    {"morisita_horn_biomass", 6, 1, {{"1.00", "0.82", "0.40"}, {"0.82", "1.00", "0.32"}, {"0.40", "0.32", "1.00"}},
     "   BY THE SIMPLIFIED MORISITA-HORN COEFFICIENT    (Eq. 11.15)\r\n"},
    {"horn", 7, 0, {{"1.00", "0.79", "0.56"}, {"0.79", "1.00", "0.44"}, {"0.56", "0.44", "1.00"}},
     "   BY THE USE OF HORN'S INDEX (R(0)    (Eq. 11.16)\r\n"},
};

// The same data go through the seven runs, so the abundances of A must be the same in each,
// whatever the coefficient. Morisita runs twice, since its data type selects the formula and the
// heading in the report.
TEST_F(SimilarWindows, EachWindowShowsItsMatrixAndTheAbundances) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.name);
    open(c.window);
    if (c.typeItem >= 0) chooseType(c.typeItem);
    fill("3", "5", kABC);
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(shown(3), c.expected);
    // The whole matrix is written; beyond M it holds zeros.
    const QString zero = c.window == 2 ? "0.000" : "0.00";
    EXPECT_EQ(w->AdvStringGridOut->value(4, 4), zero);
    EXPECT_EQ(w->AdvStringGridOut->value(40, 40), zero);
    // The table shows 3 + 2 columns, yet the two checks above read values up to (40, 40): value()
    // also reaches cells outside the displayed size.
    EXPECT_EQ(w->AdvStringGridOut->colCount(), 5);
    EXPECT_EQ(abundances(1, 5), QStringList({"0.500", "0.000", "0.250", "0.150", "0.100"}));
    // Unlike the matrix, the abundances are written only for the species in use, so row 6 keeps
    // its plain "0" without decimals.
    EXPECT_EQ(w->AdvStringGridY->value(6, 1), "0");
    EXPECT_TRUE(report().contains(QString::fromLatin1(c.section))) << report().toStdString();
    EXPECT_TRUE(report().contains(QStringLiteral("    (Program AFFINITY, Version 7.1)\r\n")));
  }
}

// Window `window` with the data type item `typeItem` chosen (-1: none), `m` samples of `n`
// species and `block` pasted from the first value on. `focus` nullptr: not moved to a size
// field (checked by the suite).
Refusal refused(const char* name, int window, int typeItem, const char* m, const char* n, const QString& block,
                const QString& message, const char* focus) {
  // The edits are listed in the order of a user's work: data type, the two sizes, then the data.
  // With typeItem -1 the type stays as the window opens, which in windows 2, 5, 6 and 7 is number
  // of individuals.
  std::vector<Edit> edits;
  if (typeItem >= 0) edits.push_back(chosen("RadioGroup1", typeItem));
  edits.insert(edits.end(), {typed("XLIMNum", m), typed("SLIMNum", n), pasted("AdvStringGridX", 2, 2, block)});
  // The row holds a function that makes the window, not the window itself: the table is built
  // before main(), when there is no QApplication for a widget to live in. `window` is captured by
  // copy because the parameter is gone when the function is called.
  return Refusal{name, [window] { return new TFormSimilar(window); }, nullptr, edits, message, focus}.showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    refused("no_samples", 2, -1, "", "5", kABC, kSamplesRange, "XLIMNum"),
    refused("one_sample", 5, -1, "1", "5", kABC, kSamplesRange, "XLIMNum"),
    refused("too_many_samples", 3, -1, "41", "5", kABC, kSamplesRange, "XLIMNum"),
    refused("one_species", 4, -1, "3", "1", kABC, kSpeciesRange, "SLIMNum"),
    refused("too_many_species", 6, -1, "3", "401", kABC, kSpeciesRange, "SLIMNum"),
    // Percentages: each column within rounding of 100 (the Horn window: 99.9 to 100.1).
    refused("percent_99_95", 2, 2, "2", "2", "60\t50\r\n40\t49.95\r\n", kPercent + "2", nullptr),
    refused("percent_99_95_percent", 5, 2, "2", "2", "60\t50\r\n40\t49.95\r\n", kPercent + "2", nullptr),
    refused("percent_99_95_morisita", 6, 2, "2", "2", "60\t50\r\n40\t49.95\r\n", kPercent + "2", nullptr),
    refused("percent_99_95_horn", 7, 2, "2", "2", "60\t50\r\n40\t49.95\r\n", QString(), nullptr),
    refused("percent_100_2_horn", 7, 2, "2", "2", "60\t50\r\n40.2\t50\r\n", kPercent + "1", nullptr),
    refused("percent_rounded_thirds", 2, 2, "2", "3", "33.3\t50\r\n33.3\t25\r\n33.4\t25\r\n", QString(), nullptr),
    refused("percent_before_negative", 5, 2, "2", "2", "60\t-1\r\n40\t50\r\n", kPercent + "2", nullptr),
    refused("negative", 3, -1, "3", "5", "10\t8\t0\r\n0\t-2\t1\r\n", kNegative, nullptr),
    refused("fraction_of_individuals", 2, 0, "3", "5", "10\t8\t0\r\n0\t2\t1\r\n5\t2.5\t12\r\n",
            kWhole + "2, Species # 3", nullptr),
    // Species by species: the fraction in species 1 comes before the negative value in species 2.
    refused("fraction_before_negative", 5, 0, "2", "2", "1\t1.5\r\n-1\t2\r\n", kWhole + "2, Species # 1", nullptr),
    refused("negative_before_fraction", 5, 0, "2", "2", "-1\t1.5\r\n1\t2\r\n", kNegative, nullptr),
    refused("fraction_of_biomass", 6, 1, "3", "5", "10\t8\t0\r\n0\t2.5\t1\r\n", QString(), nullptr),
    refused("fraction_without_choice", 4, -1, "3", "5", "10\t8\t0\r\n0\t2.5\t1\r\n", QString(), nullptr),
    refused("not_a_number", 7, 0, "3", "5", "10\tabc\t0\r\n",
            QStringLiteral("Species # 1, Community Sample # 2: 'abc' is not a number."), nullptr),
    // A sample of zeros has no proportions: percent similarity, Morisita and Horn divide by
    // its total, for counts and biomass alike.
    refused("empty_sample", 5, 0, "3", "5", "10\t0\t1\r\n0\t0\t1\r\n5\t0\t1\r\n",
            "Every value of Community # 2 is 0: a community sample needs at least one value above 0 to be compared "
            "with the "
            "others.",
            "AdvStringGridX"),
    refused("empty_sample_morisita_biomass", 6, 1, "3", "5", "10\t0\t1\r\n0\t0\t1\r\n5\t0\t1\r\n",
            "Every value of Community # 2 is 0: a community sample needs at least one value above 0 to be compared "
            "with the others.",
            "AdvStringGridX"),
    refused("empty_sample_horn", 7, 0, "3", "5", "10\t0\t1\r\n0\t0\t1\r\n5\t0\t1\r\n",
            "Every value of Community # 2 is 0: a community sample needs at least one value above 0 to be compared "
            "with the others.",
            "AdvStringGridX"),
    // The comparisons of raw values take it, Bray-Curtis too (an empty trap is data).
    refused("empty_sample_bray_curtis", 3, -1, "3", "5", "10\t0\t1\r\n0\t0\t1\r\n5\t0\t1\r\n", QString(), nullptr),
    refused("empty_sample_canberra", 4, -1, "3", "5", "10\t0\t1\r\n0\t0\t1\r\n5\t0\t1\r\n", QString(), nullptr),
};

// Joins the window helpers to a Refusal parameter, so each row of kRefused becomes a test with its
// own name and a fresh fixture.
class SimilarRefused : public SimilarWindows, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SimilarRefused, ChecksInOrderAndRunsOnlyWhenAllPass) {
  expectRefused(GetParam());
  // A null focus says only that the run did not send the user to a size field; where the focus is
  // instead is left open. Rows that name a field do not come in here.
  if (!GetParam().focus) {
    EXPECT_TRUE(focusName() != "XLIMNum" && focusName() != "SLIMNum") << focusName().toStdString();
  }
}

// refusalName supplies the end of each test's name. GoogleTest wants these unique and made of
// letters, digits and underscores, hence names such as percent_99_95_horn.
INSTANTIATE_TEST_SUITE_P(Cases, SimilarRefused, ::testing::ValuesIn(kRefused), refusalName);

// An empty sample (B, every value 0) beside A (10, 0, 5), C (1, 1, 1) and a second empty
// sample D, by hand: Bray-Curtis of A and C is 1 - (9 + 1 + 4) / (11 + 1 + 6) = 0.2222; of
// an empty sample and a non-empty one 1 - S/S = 0, a dissimilarity of 1; of two empty
// samples, each with itself too, 1 - 0/0: blank, with the reason. The relative abundances
// of an empty sample are 0/0 in every window that takes it.
TEST_F(SimilarWindows, AnEmptySampleIsComparedWhereItCanBe) {
  const QString block = QStringLiteral("10\t0\t1\t0\r\n0\t0\t1\t0\r\n5\t0\t1\t0\r\n");
  // %1 is filled in later with the number of the empty sample. The sentence has no full stop,
  // because window 3 continues it with a comma and the others close it with ".".
  const QString reason = QStringLiteral("Every value of Community # %1 is 0: its relative abundances are 0 / 0");
  const QString brayCurtis = QStringLiteral(", and so is its Bray-Curtis coefficient with itself and with any other "
                                            "empty community (with the others it is 0, a dissimilarity of 1).");
  open(3);
  fill("4", "3", block);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(shown(4), (Matrix{{"1.00", "0.00", "0.22", "0.00"},
                              {"0.00", "", "0.00", ""},
                              {"0.22", "0.00", "1.00", "0.00"},
                              {"0.00", "", "0.00", ""}}));
  // A adds up to 15, so its proportions are 10 / 15 = 0.667, 0 and 5 / 15 = 0.333. The zero of a
  // species missing from A is a real proportion and is shown, unlike the blanks of samples 2 and
  // 4.
  EXPECT_EQ(abundances(1, 3), QStringList({"0.667", "0.000", "0.333"}));
  EXPECT_EQ(abundances(2, 3), QStringList({"", "", ""}));
  EXPECT_EQ(abundances(4, 3), QStringList({"", "", ""}));
  // One reason per empty sample, in the order of the samples and parted by a line break. Samples 1
  // and 3 have values and add nothing.
  EXPECT_EQ(w->ResultNoteLabel->reasons(), reason.arg(2) + brayCurtis + "\n" + reason.arg(4) + brayCurtis);
  // Euclidean distance and the Canberra metric compare it as well; only its abundances
  // are blank.
  for (int window : {2, 4}) {
    SCOPED_TRACE(window);
    open(window);
    if (window == 2) chooseType(0);
    fill("4", "3", block);
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(abundances(2, 3), QStringList({"", "", ""}));
    // B and D are 0 for each species, so a Canberra term between them is 0 / 0. The cell must hold
    // a number all the same, as must the distance of 0 in window 2.
    for (const QStringList& row : shown(4))
      for (const QString& cell : row) EXPECT_FALSE(cell.isEmpty() || cell.contains("NaN"));
    EXPECT_EQ(w->ResultNoteLabel->reasons(), reason.arg(2) + "." + "\n" + reason.arg(4) + ".");
  }
}

TEST_F(SimilarWindows, AnEmptyCellIsNotANumber) {
  open(4);
  fill("3", "5", kABC);
  // setValue() stores the empty text without the check that typing it would set off, so the
  // message below comes from the run. The cell is species 2 of sample 1, as the message names it.
  w->AdvStringGridX->setValue(2, 1, "");
  run();
  EXPECT_EQ(texts(), QStringList{"Species # 2, Community Sample # 1 is empty; it needs a number."});
  EXPECT_FALSE(reportExists());
  EXPECT_EQ(w->AdvStringGridX->value(2, 1), "");  // not made "0"
}

// Each kind of change is tried on fresh results. The run() before each step matters, because once
// the tables are cleared the next check would pass without the step doing anything.
TEST_F(SimilarWindows, OnlyTheCanberraToHornWindowsClearOnAClickIntoTheData) {
  for (int window = 2; window <= 7; ++window) {
    SCOPED_TRACE(window);
    open(window);
    fill("3", "5", kABC);
    run();
    // An ASSERT, since without results on show the checks for windows 4 to 7 below would prove
    // nothing.
    ASSERT_FALSE(cleared());
    clickCell(w->AdvStringGridX, 3, 3);
    // In windows 2 and 3 a click alone leaves the results standing; from window 4 on it clears
    // them, before any value has changed.
    EXPECT_EQ(cleared(), window >= 4);
    EXPECT_TRUE(messages().empty());
    // A typed change clears them in every window.
    run();
    typeCell(w->AdvStringGridX, 3, 3, "7");
    EXPECT_TRUE(cleared());
    run();
    paste(w->AdvStringGridX, 2, 2, "4\t4\r\n");
    EXPECT_TRUE(cleared());
    // And so do the sizes and the data type.
    run();
    enter(w->SLIMNum, "4");
    EXPECT_TRUE(cleared());
    if (w->RadioGroup1) {
      run();
      // Item 1 differs from item 0, with which the window opens, so this is a true change of type
      // and not a second click on the same item.
      chooseType(1);
      EXPECT_TRUE(cleared());
    }
  }
}

// The number of samples sets the columns of the three tables and also the rows of the result
// table; the number of species sets the rows of the other two. With 3 samples and 5 species that
// makes 3 + 2 = 5 and 5 + 2 = 7.
TEST_F(SimilarWindows, SizesSetTheTablesOrAskForARangeAndTheClickAsksForBoth) {
  fill("3", "5", QString());
  EXPECT_EQ(w->AdvStringGridX->colCount(), 5);
  EXPECT_EQ(w->AdvStringGridY->colCount(), 5);
  EXPECT_EQ(w->AdvStringGridOut->colCount(), 5);
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGridX->rowCount(), 7);
  EXPECT_EQ(w->AdvStringGridY->rowCount(), 7);
  clickCell(w->AdvStringGridX, 2, 2);
  EXPECT_TRUE(messages().empty());

  enter(w->XLIMNum, "41");
  EXPECT_EQ(texts(), QStringList{kSamplesRange});
  EXPECT_EQ(w->XLIMNum->text(), "41");  // the field keeps its value
  // A size out of range brings its dimension back to the full 42. The rows stay at 7, as they
  // depend on the number of species, which is still valid.
  EXPECT_EQ(w->AdvStringGridX->colCount(), 42);
  EXPECT_EQ(w->AdvStringGridOut->rowCount(), 42);
  EXPECT_EQ(w->AdvStringGridX->rowCount(), 7);
  dialogs.asked.clear();
  enter(w->SLIMNum, "401");
  EXPECT_EQ(texts(), QStringList{kSpeciesRange});
  EXPECT_EQ(w->AdvStringGridX->rowCount(), 402);
  EXPECT_EQ(w->AdvStringGridY->rowCount(), 402);
  dialogs.asked.clear();
  // Both sizes are out of range by now. The click asks for them in a single message and still
  // moves to the cell, as the check of currentCell() shows.
  clickCell(w->AdvStringGridX, 3, 4);
  EXPECT_EQ(texts(), QStringList{kSizesFirst});  // once for both
  EXPECT_EQ(w->AdvStringGridX->currentCell(), QPoint(3, 4));
}

TEST_F(SimilarWindows, TypedValuesMustBeNumbersOfZeroOrMore) {
  struct Case {
    const char* typed;
    QStringList messages;
  };
  // 2.5 is accepted here although the type is number of individuals: whole numbers are demanded at
  // the run, not while typing. The negative value has a shorter message here than kNegative, which
  // belongs to the run.
  const Case cases[] = {{"12", {}},
                        {"2.5", {}},
                        {"0", {}},
                        {"-1", {"Values cannot be negative."}},
                        {"abc", {"Species # 2, Community Sample # 2: 'abc' is not a number."}},
                        {"", {"Species # 2, Community Sample # 2 is empty; it needs a number."}}};
  fill("3", "5", QString());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The 7 is put back before each case to show what a refused entry leaves behind: after "-1",
    // "abc" or "" the cell must hold 7 again, not the typed text. Grid cell (3, 3) is value (2,
    // 2).
    w->AdvStringGridX->setValue(2, 2, "7");
    dialogs.asked.clear();
    typeCell(w->AdvStringGridX, 3, 3, QString::fromLatin1(c.typed));
    EXPECT_EQ(texts(), c.messages);
    EXPECT_EQ(w->AdvStringGridX->value(2, 2), c.messages.isEmpty() ? QString::fromLatin1(c.typed) : "7");
  }
}

TEST_F(SimilarWindows, MorisitaLabelFollowsTheDataType) {
  open(6);
  EXPECT_EQ(w->IDATALabel->text(), "Morisita Coefficient ");
  chooseType(1);
  EXPECT_EQ(w->IDATALabel->text(), "Simplified Morisita-Horn Coefficient");
  chooseType(0);
  EXPECT_EQ(w->IDATALabel->text(), "Morisita Coefficient");
  // Leaves the window on a type other than 1, so that the file loaded next has to change both the
  // type and the label.
  chooseType(2);
  EXPECT_EQ(w->IDATALabel->text(), "Simplified Morisita-Horn Coefficient");
  // The lines are the title, the window's number, samples, species and data type, then one line
  // per species with a tab after each value. The data type 1 in the fifth line is what turns the
  // label back to "Morisita Coefficient".
  load(dataFile("counts.in", "Counts\r\n6\r\n2\r\n2\r\n1\r\n1\t2\t\r\n3\t4\t\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->IDATALabel->text(), "Morisita Coefficient");
  EXPECT_EQ(w->dataType(), 1);
}

TEST_F(SimilarWindows, SavedFileIsTheLayoutAndReopensToTheSameResults) {
  struct Case {
    int window;
    int typeItem;
    QByteArray file;
  };
  // Both cases use fractions, which biomass in window 6 and the window without a choice accept;
  // with number of individuals the run would refuse 1.5. The files are compared byte for byte,
  // including the tab that ends each data line.
  const Case cases[] = {
      {6, 1,
       "Pond margins\r\n6\t... Type of data 6=Morisita Index\r\n2\t...Number of community samples\r\n"
       "3\t...Number of species in total\r\n2\t...Raw data 1=no. individuals, 2=biomass, 3=%\r\n"
       "1.5\t3\t\r\n0\t4\t\r\n2.25\t0.5\t\r\n"},
      // Without the choice line 5 is written as 1 (and skipped on reading).
      {3, -1,
       "Pond margins\r\n3\t... Type of data 3=Bray Curtis Metric\r\n2\t...Number of community samples\r\n"
       "3\t...Number of species in total\r\n1\t...Raw data 1=no. individuals, 2=biomass, 3=% (only used for "
       "Morisita)\r\n1.5\t3\t\r\n0\t4\t\r\n2.25\t0.5\t\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    open(c.window);
    type(w->FMTEdit, "Pond margins");
    if (c.typeItem >= 0) chooseType(c.typeItem);
    fill("2", "3", "1.5\t3\r\n0\t4\r\n2.25\t0.5\r\n");
    run();
    // Taken before saving, because reopening clears the results. The second run then has to reach
    // the same strings from the values read back.
    const Matrix before = shown(2);
    const QStringList y = abundances(2, 3);
    EXPECT_EQ(saveAndReopen(QStringLiteral("pond%1.in").arg(c.window)), c.file);
    EXPECT_EQ(w->FMTEdit->text(), "Pond margins");
    EXPECT_EQ(w->XLIMNum->text(), "2");
    EXPECT_EQ(w->SLIMNum->text(), "3");
    EXPECT_EQ(w->dataType(), c.typeItem >= 0 ? c.typeItem + 1 : 1);
    EXPECT_EQ(w->AdvStringGridX->colCount(), 4);
    EXPECT_EQ(w->AdvStringGridX->rowCount(), 5);
    EXPECT_EQ(w->AdvStringGridOut->rowCount(), 4);
    // The file holds 2.25 as it was entered; the four decimals come from loading. The run after it
    // shows that this does not alter the results.
    EXPECT_EQ(w->AdvStringGridX->value(3, 1), "2.2500");  // 4 decimals
    EXPECT_TRUE(cleared());
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(shown(2), before);
    EXPECT_EQ(abundances(2, 3), y);
  }
}

TEST_F(SimilarWindows, SizeOutOfRangeInAFileEndsTheLoadWithItsMessage) {
  // The 9 is a marker: the file has 1 in that cell, so a load that had begun to fill the table
  // before stopping would be noticed.
  w->AdvStringGridX->setValue(1, 1, "9");
  const QString samples = w->XLIMNum->text();
  const int cols = w->AdvStringGridX->colCount();
  load(dataFile("wide.in", "Wide\r\n2\r\n41\r\n3\r\n1\r\n1\t2\t\r\n"));
  EXPECT_EQ(texts(), QStringList{kSamplesRange});
  // Nothing of the file stays.
  EXPECT_EQ(w->XLIMNum->text(), samples);
  EXPECT_EQ(w->AdvStringGridX->colCount(), cols);
  // The file's 3 species is a valid number, yet it must not reach the field, since the load is
  // refused as a whole for its 41 samples.
  EXPECT_EQ(w->SLIMNum->text(), "0");
  EXPECT_EQ(w->AdvStringGridX->value(1, 1), "9");
}

// A few coefficients per sample file, mostly from the upper triangle; the test checks the mirrored
// cell as well. Values above 1, such as 1.08 in window 6, are possible with Morisita's index.
struct SampleCase {
  int window;
  const char* file;
  std::vector<std::tuple<int, int, const char*>> cells;  // row, column, coefficient
};

// The numbers the help topics quote (R, tools/oracles/similarity_richness_windows.R).
const SampleCase kSamples[] = {
    {2, "Similar2.in", {{1, 2, "2.121"}, {1, 4, "5.099"}, {2, 3, "4.359"}, {3, 4, "5.339"}}},
    {3, "Similar3.in", {{1, 2, "0.84"}, {1, 3, "0.48"}, {2, 3, "0.60"}}},
    {4, "Similar4.in", {{1, 2, "0.59"}, {1, 3, "0.53"}, {2, 3, "0.54"}}},
    {5, "Similar5.in", {{1, 2, "75.00"}, {1, 3, "49.00"}, {2, 3, "59.50"}}},
    {6, "Similar6.in", {{1, 1, "1.05"}, {1, 2, "0.97"}, {1, 4, "0.29"}, {3, 4, "1.08"}}},
    {7, "Similar7.in", {{1, 2, "0.89"}, {1, 3, "0.76"}, {2, 3, "0.87"}}},
};

// The Euclidean distance and the Canberra metric divide by the number of species in the
// table: a species with 0 in every sample changes them, as their help topics say. By
// hand: stands 1 and 2 of Similar2.in differ by 3, 1, 3, 2, 2, 2, 2, 1 (squares adding
// up to 36), sqrt(36 / 8) = 2.121 and sqrt(36 / 9) = 2.000; lakes 1 and 2 of Similar4.in
// give a Canberra sum of 2.838, 1 - 2.838 / 7 = 0.59 and 1 - 2.838 / 8 = 0.65.
TEST_F(SimilarWindows, ASpeciesAbsentFromEverySampleCountsWhereTheHelpSaysSo) {
  struct Case {
    int window;
    const char* file;
    const char* species;  // one more than the file's
    const char* before;
    const char* after;
  };
  for (const Case& c : {Case{2, "Similar2.in", "9", "2.121", "2.000"}, Case{4, "Similar4.in", "8", "0.59", "0.65"}}) {
    SCOPED_TRACE(c.file);
    open(c.window);
    load(sample(QString::fromLatin1(c.file)));
    run();
    EXPECT_EQ(w->AdvStringGridOut->value(1, 2), QString::fromLatin1(c.before));
    enter(w->SLIMNum, QString::fromLatin1(c.species));
    // The new species is the last row: with 9 species, grid row 2 + 9 - 1 = 10. The size has to be
    // raised first, so that this row belongs to the data. The zeros match the number of samples,
    // four in Similar2.in and three in Similar4.in.
    paste(w->AdvStringGridX, 2, 2 + QString::fromLatin1(c.species).toInt() - 1,
          c.window == 2 ? QStringLiteral("0\t0\t0\t0") : QStringLiteral("0\t0\t0"));
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(w->AdvStringGridOut->value(1, 2), QString::fromLatin1(c.after));
    const QString help = helpTopicText(w->helpTopic());
    EXPECT_TRUE(help.contains(QString::fromLatin1(c.before) + QStringLiteral(" to ")) ||
                help.contains(QString::fromLatin1(c.before) + QStringLiteral(" down to ")))
        << help.toStdString();
    EXPECT_TRUE(help.contains(QString::fromLatin1(c.after))) << help.toStdString();
    // The topic must not tell the reader that such a species can be left out, because doing so
    // changes the coefficient, as the two runs above show.
    EXPECT_FALSE(help.contains(QStringLiteral("can be left out")));
  }
}

TEST_F(SimilarWindows, SampleFilesLoadAndRunToTheHelpTopicsNumbers) {
  for (const SampleCase& c : kSamples) {
    SCOPED_TRACE(c.file);
    open(c.window);
    load(sample(QString::fromLatin1(c.file)));
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    // The topic is read as raw RTF, not through helpTopicText(), so a coefficient is found only if
    // its digits stand together in the file with no formatting code between them.
    const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + w->helpTopic() + ".rtf");
    for (const auto& [r, col, v] : c.cells) {
      EXPECT_TRUE(help.contains(v)) << v;  // the worked example quotes it
      EXPECT_EQ(w->AdvStringGridOut->value(r, col), QString::fromLatin1(v)) << r << "," << col;
      EXPECT_EQ(w->AdvStringGridOut->value(col, r), QString::fromLatin1(v)) << col << "," << r;
    }
  }
  // The proportions of the first stand of the bird counts.
  open(2);
  load(sample("Similar2.in"));
  run();
  // The first seven proportions add up to 1.000. The eighth species is absent from this stand and
  // shows "0.000", a computed zero, where an untouched cell would show "0".
  EXPECT_EQ(abundances(1, 8), QStringList({"0.300", "0.150", "0.200", "0.125", "0.100", "0.075", "0.050", "0.000"}));
}

}  // namespace
