// The cross table (values by two numbered factors) and what the window base does with
// it: its layout with one or two header columns, reads, size fields that set its row or
// column count with their own offsets, a click message asked for by two sizes, a result
// cross table, and its rows in an input file.
// Expected values: none (the test computes no result to compare).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <array>
#include <fstream>
#include <memory>

#include "cross_table.h"
#include "dialogs.h"
#include "procedure_window.h"
#include "shell_test_support.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

vw::CrossTableDesign samplesBySpecies() {
  return {.columnHeading = QStringLiteral("<p align=\"left\"> Community Sample #</p>"),
          .rowHeading = QStringLiteral("Species #  "),
          .cornerText = QString(),
          .maxRows = 400,
          .maxCols = 40};
}

vw::CrossTableDesign speciesByQuadrat() {
  return {.columnHeading = QStringLiteral("<p align=\"left\"> Quadrat Number</p>"),
          .rowHeading = QString(),
          .cornerText = QStringLiteral("Species"),
          .maxRows = 500,
          .maxCols = 500};
}

TEST(CrossTable, HeadingsNumbersAndZerosWithOneOrTwoHeaderColumns) {
  struct Case {
    const char* name;
    vw::CrossTableDesign design;
    int headerCols, rows, cols;
  };
  const Case cases[] = {{"two", samplesBySpecies(), 2, 400, 40}, {"one", speciesByQuadrat(), 1, 500, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vw::CrossTable t(c.design);
    EXPECT_EQ(t.fixedRows(), 2);
    EXPECT_EQ(t.fixedCols(), c.headerCols);
    EXPECT_EQ(t.headerCols(), c.headerCols);
    EXPECT_EQ(t.rowCount(), c.rows + 2);
    EXPECT_EQ(t.colCount(), c.cols + c.headerCols);
    EXPECT_EQ(t.dataRows(), c.rows);
    EXPECT_EQ(t.dataCols(), c.cols);
    // Row 0: the column heading over every column from 1 on, at the left.
    EXPECT_EQ(t.cells(1, 0), c.design.columnHeading);
    EXPECT_EQ(t.mergeAnchor(c.cols + c.headerCols - 1, 0), QPoint(1, 0));
    EXPECT_TRUE(t.gridModel()->alignment(1, 0) & Qt::AlignLeft);
    // Row 1 numbers the columns; the last header column numbers the rows.
    const int numbers = c.headerCols - 1;
    EXPECT_EQ(t.cells(numbers + 1, 1), "1");
    EXPECT_EQ(t.cells(c.cols + numbers, 1), QString::number(c.cols));
    EXPECT_EQ(t.cells(numbers, 2), "1");
    EXPECT_EQ(t.cells(numbers, c.rows + 1), QString::number(c.rows));
    // Values from (1, 1) on, all "0", centred at the bottom.
    EXPECT_EQ(t.gridCol(1), c.headerCols);
    EXPECT_EQ(t.value(1, 1), "0");
    EXPECT_EQ(t.value(c.rows, c.cols), "0");
    EXPECT_EQ(t.gridModel()->alignment(t.gridCol(3), 4), Qt::AlignHCenter | Qt::AlignBottom);
  }
  // Two header columns: the row heading turned upwards over rows 1 on, at the top.
  vw::CrossTable two(samplesBySpecies());
  EXPECT_EQ(two.cells(0, 1), "Species #  ");
  EXPECT_TRUE(two.isRotated(0, 1));
  EXPECT_EQ(two.mergeAnchor(0, 401), QPoint(0, 1));
  EXPECT_TRUE(two.gridModel()->alignment(0, 5) & Qt::AlignTop);
  EXPECT_EQ(two.cells(1, 1), "");
  // One: the corner text over the row numbers, nothing turned.
  vw::CrossTable one(speciesByQuadrat());
  EXPECT_EQ(one.cells(0, 1), "Species");
  EXPECT_FALSE(one.isRotated(0, 1));
  EXPECT_EQ(one.mergeAnchor(0, 3), QPoint(0, 3));
}

// Headings over the values only (the line intercept widths): the row heading turned in
// column 0 from row 2 down, the column heading from column 2 on, column 0 of its own width.
vw::CrossTableDesign widthsDesign(int cols, int rows) {
  return {.columnHeading = QStringLiteral("<p align=\"left\"> Line Number</p>"),
          .rowHeading = QStringLiteral("Width  "),
          .cornerText = QString(),
          .maxRows = rows,
          .maxCols = cols,
          .headingsOverNumbers = false,
          .headingWidth = 22};
}

int fitted(const vw::CrossTable& t, const QString& text) { return QFontMetrics(t.font()).horizontalAdvance(text) + vp::StringGrid::kTextMargin; }

TEST(CrossTable, HeadingsOverTheValuesOnlyAndFittedWidths) {
  vw::CrossTable t(widthsDesign(12, 30));
  t.fitColumns();
  EXPECT_EQ(std::pair(t.fixedRows(), t.fixedCols()), std::pair(2, 2));
  EXPECT_EQ(std::pair(t.colCount(), t.rowCount()), std::pair(14, 32));
  EXPECT_EQ(t.cells(2, 0), QStringLiteral("<p align=\"left\"> Line Number</p>"));
  EXPECT_EQ(t.mergeAnchor(13, 0), QPoint(2, 0));
  EXPECT_EQ(t.mergeAnchor(1, 0), QPoint(1, 0));
  EXPECT_EQ(t.cells(0, 2), QStringLiteral("Width  "));
  EXPECT_EQ(t.mergeAnchor(0, 31), QPoint(0, 2));
  EXPECT_EQ(t.mergeAnchor(0, 1), QPoint(0, 1));
  EXPECT_TRUE(t.isRotated(0, 2));
  EXPECT_EQ(t.gridModel()->alignment(0, 2), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_EQ(t.cells(2, 1), QStringLiteral("1"));
  EXPECT_EQ(t.cells(1, 31), QStringLiteral("30"));
  EXPECT_EQ(t.cells(1, 1), QString());
  EXPECT_EQ(t.colWidth(0), 22);
  EXPECT_EQ(t.colWidth(1), fitted(t, QStringLiteral("30")));
  EXPECT_EQ(t.colWidth(13), fitted(t, QStringLiteral("12")));
  // A value widens its column; the heading merged over several columns does not.
  t.setValue(3, 2, QStringLiteral("1234.5678"));
  t.fitColumns();
  EXPECT_EQ(t.colWidth(3), fitted(t, QStringLiteral("1234.5678")));
  EXPECT_LT(t.colWidth(2), fitted(t, QStringLiteral("Line Number")));
  EXPECT_EQ(t.colWidth(0), 22);
  // Over the numbers, column 0 is one turned line wide.
  vw::CrossTable b({.columnHeading = QStringLiteral("h"), .rowHeading = QStringLiteral("v"), .cornerText = QString(),
                    .maxRows = 4, .maxCols = 5});
  b.fitColumns();
  EXPECT_EQ(b.colWidth(0), b.fontMetrics().height() + 6);
}

TEST(CrossTable, ReadsByColumnIntoAnArrayWhoseFirstIndexIsTheColumn) {
  vw::CrossTable t(widthsDesign(4, 5));
  t.setValue(2, 3, QStringLiteral("1.25"));  // row 2, column 3
  EXPECT_EQ(t.real(2, 3), 1.25);
  vb::ColumnMajor<float, 6, 3> into;  // fewer rows than the table: read no further
  t.readByColumn(into, 99, 99);
  EXPECT_EQ(into(3, 2), 1.25f);
  vb::ColumnMajor<int, 4, 5> whole;
  t.setValue(1, 2, QStringLiteral("7"));
  t.readByColumn(whole, 1, 2);
  EXPECT_EQ(whole(2, 1), 7);
  EXPECT_EQ(whole(3, 2), 0);  // outside the rows and columns asked for
  t.setValue(1, 1, QStringLiteral("wide"));
  EXPECT_THROW(t.real(1, 1), vp::CellConversionError);
  EXPECT_THROW(t.readByColumn(into, 1, 1), vp::CellConversionError);
}

TEST(CrossTable, ShownRowsAndColumnsAreHeldToTheMaximaAndKeepTheirTexts) {
  vw::CrossTable t(samplesBySpecies());
  t.setValue(5, 3, "7.5");
  t.setDataRows(4);
  t.setDataCols(2);
  EXPECT_EQ(t.rowCount(), 6);
  EXPECT_EQ(t.colCount(), 4);
  t.setDataRows(1000);
  t.setDataCols(-3);
  EXPECT_EQ(t.dataRows(), 400);
  EXPECT_EQ(t.dataCols(), 0);
  t.setDataCols(40);
  EXPECT_EQ(t.value(5, 3), "7.5");
}

TEST(CrossTable, ReadsRowByRowIntoTheEngineArrayStrictly) {
  vw::CrossTable t(samplesBySpecies());
  t.setValue(2, 3, "4.25");  // species 2 of sample 3
  t.setValue(3, 1, "6");
  t.setValue(9, 9, "8");     // beyond what is read
  auto x = std::make_unique<vb::ColumnMajor<double, 400, 40>>();
  t.read(*x, 3, 4);
  EXPECT_EQ((*x)(2, 3), 4.25);
  EXPECT_EQ(x->data()[1 + 400 * 2], 4.25);  // the first index runs fastest
  EXPECT_EQ((*x)(3, 1), 6.0);
  EXPECT_EQ((*x)(3, 2), 0.0);
  EXPECT_EQ((*x)(9, 9), 0.0);

  // Never beyond the array: a smaller one takes what fits.
  vb::ColumnMajor<float, 3, 3> small{};
  t.read(small, 1000, 1000);
  EXPECT_EQ(small(2, 3), 4.25f);

  // Whole numbers where asked, whatever the array: 4.25 is refused, naming its cell.
  try {
    t.read(small, 3, 3, true);
    ADD_FAILURE() << "4.25 read as a whole number";
  } catch (const vp::CellConversionError& e) {
    EXPECT_EQ(e.message(), "Species # 2, Community Sample # 3 must be a whole number ('4.25' is not).");
  }
  vb::ColumnMajor<std::int32_t, 3, 3> counts{};
  EXPECT_THROW(t.read(counts, 3, 3), vp::CellConversionError);
  t.setValue(2, 3, "5");
  t.read(counts, 3, 3);
  EXPECT_EQ(counts(2, 3), 5);

  // Blank values become "0" within the rows and columns given only.
  t.setValue(1, 1, " ");
  t.setValue(4, 4, "");
  EXPECT_THROW(t.read(*x, 3, 3), vp::CellConversionError);
  t.zeroBlankCells(3, 3);
  EXPECT_EQ(t.value(1, 1), "0");
  EXPECT_EQ(t.value(4, 4), "");
  EXPECT_NO_THROW(t.read(*x, 3, 3));
  t.fillZeros();
  EXPECT_EQ(t.value(4, 4), "0");
}

// A window with two sizes: M columns and n rows of data (offsets 2, beside two header
// columns), a result cross table of M by M, and one click message for both sizes. The
// "engine" sums the data of each column.
struct ColumnSums {
  static constexpr const char* kLibraryFile = "SUMS.DLL";
  std::int32_t M = 0, N = 0;
  vb::ColumnMajor<double, 400, 40> X{};
  std::array<double, 40> SUM{};
  void call(const std::string& report, const std::string&) {
    std::ofstream(report, std::ios::binary) << "sums\r\n";
    for (int j = 1; j <= std::clamp(M, 0, 40); ++j)
      for (int i = 1; i <= std::clamp(N, 0, 400); ++i) SUM[j - 1] += X(i, j);
  }
};

const QString kSamples = QStringLiteral("Number of samples must be between 2 and 40.");
const QString kSpecies = QStringLiteral("Number of species must be between 2 and 400.");
const QString kBoth = QStringLiteral("Enter both sizes before the data.");

class TFormCrossTest : public vw::EngineWindow<ColumnSums> {
 public:
  TFormCrossTest()
      : EngineWindow({.className = "TFormSimilar2",
                      .title = QStringLiteral("Cross Test"),
                      .studyHint = QStringLiteral("Enter a descriptive label for the study."),
                      .studyText = QStringLiteral("Study Name"),
                      .inputFile = QStringLiteral("Cross.in"),
                      .waitText = QString()},
                     nullptr) {
    MNum = addSizeField("MNum", QStringLiteral("Samples"), 2, 40, kSamples, kBoth);
    NNum = addSizeField("NNum", QStringLiteral("Species"), 2, 400, kSpecies, kBoth);
    Data = new vw::CrossTable(samplesBySpecies(), this);
    addInputTable("Data", Data, {MNum, NNum});
    Sums = new vw::CrossTable({.columnHeading = QStringLiteral("Sample"),
                               .rowHeading = QStringLiteral("Sample"),
                               .cornerText = QString(),
                               .maxRows = 40,
                               .maxCols = 40},
                              this);
    addOutputTable("Sums", Sums);
    followSize(MNum, Data, Extent::Columns, 2);
    followSize(NNum, Data, Extent::Rows, 2);
    followSize(MNum, Sums, Extent::Columns, 2);
    followSize(MNum, Sums, Extent::Rows, 2);
  }
  vp::NumberField* MNum;
  vp::NumberField* NNum;
  vw::CrossTable* Data;
  vw::CrossTable* Sums;

 protected:
  void resultsCleared() override { Sums->fillZeros(); }
  bool readInput(ColumnSums& call) override {
    call.M = MNum->int32().value_or(0);
    call.N = NNum->int32().value_or(0);
    Data->read(call.X, call.N, call.M);
    return true;
  }
  vw::Check validateInput(const ColumnSums&) override {
    if (!sizeInRange(MNum)) return refuse(MNum, kSamples);
    if (!sizeInRange(NNum)) return refuse(NNum, kSpecies);
    return vw::Check::Valid;
  }
  void showResults(const ColumnSums& call) override {
    for (int j = 1; j <= call.M; ++j) Sums->setValue(j, j, QString::number(call.SUM[j - 1]));
  }
  void inputFileLayout(vp::DataLayout& file) override {
    fileSize(file, MNum, QStringLiteral("...samples"));
    fileSize(file, NNum, QStringLiteral("...species"));
    vp::TableLayout values = fileTable(Data, 4);
    values.trailingTab = true;
    file.table(std::move(values));
  }
};

class CrossWindow : public WindowFixture<TFormCrossTest> {};

TEST_F(CrossWindow, EachSizeSetsItsCountOfEveryTableThatFollowsIt) {
  struct Case {
    const char* m;
    const char* n;
    int dataCols, dataRows, sums;  // grid counts
    QStringList messages;
  };
  const Case cases[] = {
      {"3", "5", 5, 7, 5, {}},
      {"40", "400", 42, 402, 42, {}},
      {"2", "2", 4, 4, 4, {}},
      // Out of range: the maximum + 2, with the field's own message.
      {"41", "2", 42, 4, 42, {kSamples}},
      {"3", "1", 5, 402, 5, {kSpecies}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m) + " " + c.n);
    dialogs.asked.clear();
    enter(w->MNum, c.m);
    enter(w->NNum, c.n);
    EXPECT_EQ(w->Data->colCount(), c.dataCols);
    EXPECT_EQ(w->Data->rowCount(), c.dataRows);
    EXPECT_EQ(w->Sums->colCount(), c.sums);
    EXPECT_EQ(w->Sums->rowCount(), c.sums);
    EXPECT_EQ(texts().join("|").toStdString(), c.messages.join("|").toStdString());
  }
}

TEST_F(CrossWindow, ClickAsksOnceForTheSizesWhileEitherIsOutOfRange) {
  struct Case {
    const char* m;
    const char* n;
    bool asks;
  };
  for (const Case& c : {Case{"", "", true}, Case{"3", "", true}, Case{"", "4", true}, Case{"3", "4", false}}) {
    SCOPED_TRACE(std::string(c.m) + "," + c.n);
    enter(w->MNum, c.m);
    enter(w->NNum, c.n);
    dialogs.asked.clear();
    w->Sums->setValue(1, 1, "9");
    clickCell(w->Data, 2, 2);
    EXPECT_EQ(texts().join("|").toStdString(), c.asks ? kBoth.toStdString() : "");
    EXPECT_EQ(w->Sums->value(1, 1), "0");  // the click cleared the results
    EXPECT_EQ(w->Data->currentCell(), QPoint(2, 2));
  }
}

TEST_F(CrossWindow, ResultCrossTableIsWrittenNotTypedAndTheFileKeepsTheShownValues) {
  EXPECT_FALSE(w->Sums->editable());
  EXPECT_FALSE(w->Sums->pasteEnabled());
  enter(w->MNum, "2");
  enter(w->NNum, "3");
  w->Data->setValue(1, 1, "1.5");
  w->Data->setValue(3, 2, "4");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->Sums->value(1, 1), "1.5");
  EXPECT_EQ(w->Sums->value(2, 2), "4");

  EXPECT_EQ(expectRoundTrip("cross.in"),
            QByteArray("Study Name\r\n2\t...samples\r\n3\t...species\r\n1.5\t0\t\r\n0\t0\t\r\n0\t4\t\r\n"));
  EXPECT_EQ(w->Data->colCount(), 4);
  EXPECT_EQ(w->Data->rowCount(), 5);
  EXPECT_EQ(w->Data->value(1, 1), "1.5000");  // read with 4 decimals
  EXPECT_EQ(w->Data->value(3, 2), "4.0000");
  EXPECT_EQ(w->Sums->colCount(), 4);
}

}  // namespace
