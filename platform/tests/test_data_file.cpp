// Input data files: reading rules, writing, round trips, failures and bounds.
#include "data_file.h"
#include "data_file_fixtures.h"
#include "file_size_limit.h"
#include "number_read.h"
#include "string_grid.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

using vp::DataLayout;
using vp::DataReadResult;
using vp::TableColumn;
using vp::TableLayout;
using vp::testing::Grid;
using vp::testing::Neighbours;
using vp::testing::OpenPopulation;
using vp::testing::readText;
using vp::testing::Sessions;

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void putFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

void fillSessions(Sessions& s) {
  s.title = QStringLiteral("Lake trout 1998");
  s.n = 4;
  s.level = 3;
  const char* rows[4][4] = {{"1", "10", "0", "10"}, {"2", "12", "3", "9"}, {"3", "", "2", "8"}, {"4", "15", "6", "0"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) s.grid.set(r + 1, c, QString::fromLatin1(rows[r][c]));
}

// ---------------------------------------------------------------------------------------
// Writing

TEST(DataFileWrite, ScalarsAndRowNumberedTable) {
  Sessions s;
  fillSessions(s);
  // The empty cell of row 3 is written as 0 so that the row keeps its four values.
  const QByteArray expected =
      "Lake trout 1998\r\n"
      "4\t...number of capture sessions\r\n"
      "3\t...% confidence limits  1=90, 2=95, 3=99\r\n"
      "1\t10\t0\t10\t...column2=total number of captures\r\n"
      "2\t12\t3\t9\t   column3=number of recaptures\r\n"
      "3\t0\t2\t8\t   column4=no. of newly marked (less deaths)\r\n"
      "4\t15\t6\t0\r\n";
  EXPECT_EQ(vp::dataFileText(s.layout), expected);
  EXPECT_EQ(s.grid.outside(), 0);
}

TEST(DataFileWrite, FirstRowsAlwaysWrittenAndNoRowBeyondTheMaximum) {
  struct Case {
    qint64 n;
    int linesOfRows;
  };
  const Case cases[] = {{0, 3}, {2, 3}, {3, 3}, {7, 7}, {50, 50}, {51, 50}, {3000000000LL, 50}, {-4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    Sessions s;
    s.n = c.n;
    const QByteArray text = vp::dataFileText(s.layout);
    EXPECT_EQ(text.count("\r\n"), 3 + c.linesOfRows);
    EXPECT_EQ(s.grid.outside(), 0);
  }
}

TEST(DataFileWrite, SquareTableWithTrailingTabsAndTextCount) {
  OpenPopulation w;
  w.title = QStringLiteral("Geese");
  w.countText = QStringLiteral(" 3");
  const int catches[3][2] = {{50, 40}, {60, 55}, {70, 65}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) w.catches.set(i + 1, j + 1, QString::number(catches[i][j]));
  w.methodB.set(2, 3, QStringLiteral("5"));
  w.methodB.set(2, 4, QStringLiteral("3"));
  w.methodB.set(3, 4, QStringLiteral("7"));
  const QByteArray expected =
      "Geese\r\n"
      "3\t...Number of samples\r\n"
      "2\t...% Confidence limits 1=90, 2=95\r\n"
      "50\t40\t...Total Caught and No. Released for each time period\r\n"
      "60\t55\r\n"
      "70\t65\r\n"
      "Method B table\r\n"
      "0\t5\t3\t\r\n"
      "0\t0\t7\t\r\n"
      "0\t0\t0\t\r\n";
  EXPECT_EQ(vp::dataFileText(w.layout), expected);
}

TEST(DataFileWrite, RealsInTheWritersFormAndConditionalBlocks) {
  Neighbours w;
  w.title = QStringLiteral("Pines");
  // A value that the item's decimals (or the exponent form beyond 7 integer digits) would
  // change is written as it is, in the general form: nothing saved is rounded away.
  w.area = 12345678.9;
  w.count = 3;
  w.entry = 2;
  w.sum = 41.23456;
  w.sumSquares = 0.0005;
  EXPECT_EQ(vp::dataFileText(w.layout),
            QByteArray("Pines\r\n"
                       "12345678.9\t...Area of study area\r\n"
                       "3\t...Number of individuals in study area\r\n"
                       "2\t...Data entry type  1=raw data, 2=sum of dist sq.\r\n"
                       "41.23456\t...Sum of distances\r\n"
                       "0.0005\t...Sum of distance squared\r\n"));
  w.area = 12345678;
  w.sum = 41.25;
  EXPECT_TRUE(vp::dataFileText(w.layout).contains("\r\n12345678\t...Area"));
  EXPECT_TRUE(vp::dataFileText(w.layout).contains("\r\n41.250\t...Sum of distances"));
  w.entry = 1;
  w.area = 2.5;
  w.distances.set(1, 1, QStringLiteral("1.25000"));
  w.distances.set(2, 1, QStringLiteral(" "));
  w.distances.set(3, 1, QStringLiteral("0.75"));
  EXPECT_EQ(vp::dataFileText(w.layout),
            QByteArray("Pines\r\n"
                       "2.500\t...Area of study area\r\n"
                       "3\t...Number of individuals in study area\r\n"
                       "1\t...Data entry type  1=raw data, 2=sum of dist sq.\r\n"
                       "1.25000\t...array of distances to nearest neighbours\r\n"
                       "0\r\n"
                       "0.75\r\n"));
}

TEST(DataFileWrite, AlignedTextKeepsItsLeadingBlanksAndReadsBack) {
  QString title = QStringLiteral("Moths");
  double n = 0;
  QString shown;  // the text the value is written from
  vp::DataLayout layout;
  layout.title(title)
      .real(QStringLiteral("...Total number"), 2, [&] { return n; }, [&](double v) { n = v; })
      .writtenAlignedAs([&] { return shown; });
  const std::pair<QString, QByteArray> cases[] = {
      {QStringLiteral("   1.5E+0002  "), "Moths\r\n   1.5E+0002\t...Total number\r\n"},  // trailing blanks go
      {QStringLiteral("  \t "), "Moths\r\n0\t...Total number\r\n"},                    // nothing: "0"
  };
  for (const auto& [text, file] : cases) {
    shown = text;
    EXPECT_EQ(vp::dataFileText(layout), file);
  }
  shown = QStringLiteral("   1.5E+0002");
  const QByteArray text = vp::dataFileText(layout);
  n = 0;
  ASSERT_TRUE(readText(text, layout).ok());
  EXPECT_EQ(n, 150.0);
}

TEST(DataFileWrite, TextsCannotBreakTheLines) {
  Sessions s;
  s.title = QStringLiteral("Two\r\nlines\tand a tab");
  s.n = 3;
  const QByteArray text = vp::dataFileText(s.layout);
  const QList<QByteArray> lines = text.split('\n');
  ASSERT_EQ(lines.size(), 3 + 3 + 1);
  EXPECT_EQ(lines[0], QByteArray("Two  lines\tand a tab\r"));
}

// A number cell the reader would not take back as one number (text pasted into a table,
// two numbers in one cell, decimals in a whole-number column, a token longer than the
// reader reads) ends the save with the cell's conversion error, so no file is written that
// fails on opening or shifts a row's cells; blanks are still written as 0.
TEST(DataFileWrite, NumberCellsThatWouldNotReadBackEndTheSave) {
  struct Case {
    const char* cell;
    const char* message;  // empty: written
  };
  const Case cases[] = {
      {"1\t2", "'1 2' is not a whole number."},
      {"12 13", "'12 13' is not a whole number."},
      {"3\n", ""},
      {"abc", "'abc' is not a whole number."},
      {"2.5", "'2.5' is not a whole number."},
      {"123456789012345678901234567890123",
       "123456789012345678901234567890123 is more than the largest whole number the program takes (2147483647)."},
      {"  7 ", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    Sessions s;
    s.n = 1;
    s.grid.set(1, 1, QString::fromLatin1(c.cell));
    if (*c.message) {
      try {
        vp::dataFileText(s.layout);
        ADD_FAILURE() << c.cell << " was written";
      } catch (const vp::CellConversionError& e) {
        EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
      }
    } else {
      const QByteArray text = vp::dataFileText(s.layout);
      Sessions back;
      ASSERT_TRUE(readText(text, back.layout).ok()) << c.cell;
    }
  }
}

// A table that says how its cells are named has the cell that ends the save named.
TEST(DataFileWrite, TheCellThatEndsTheSaveIsNamedWhereTheTableNamesItsCells) {
  vp::testing::Grid grid{3, 3};
  TableLayout t;
  t.setColumns({TableColumn::integer(1), TableColumn::real(2)});
  t.setRows(2);
  t.maxRows = 2;
  bind(t, grid);
  t.cellName = [](int row, int column) { return QStringLiteral("Quadrat %1, column %2").arg(row).arg(column); };
  vp::DataLayout layout;
  layout.table(std::move(t));
  const struct {
    int column;
    const char* cell;
    const char* message;
  } cases[] = {{1, "2.5", "Quadrat 2, column 1 must be a whole number ('2.5' is not)."},
               {2, "x", "Quadrat 2, column 2: 'x' is not a number."}};
  for (const auto& c : cases) {
    grid.set(2, c.column, QString::fromLatin1(c.cell));
    try {
      vp::dataFileText(layout);
      ADD_FAILURE() << c.cell << " was written";
    } catch (const vp::CellConversionError& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
    }
    grid.set(2, c.column, QStringLiteral("1"));
  }
}

// ---------------------------------------------------------------------------------------
// Reading rules

TEST(DataFileRead, ValueLinesTakeTheFirstNumberOnly) {
  Sessions s;
  const DataReadResult r = readText("My study\r\n5\t...number of capture sessions 7 8\r\n  1\t...9\r\n", s.layout);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(s.title, QStringLiteral("My study"));
  EXPECT_EQ(s.n, 5);
  EXPECT_EQ(s.level, 1);
}

TEST(DataFileRead, LineEndsAndSeparators) {
  struct Case {
    const char* name;
    QByteArray text;
  };
  const Case cases[] = {
      {"CR LF", "T x\r\n2\t...n\r\n3\t...cl\r\n1\t4\t0\t4\r\n2\t5\t1\t3\r\n"},
      {"LF", "T x\n2\t...n\n3\t...cl\n1\t4\t0\t4\n2\t5\t1\t3\n"},
      {"lone CR", "T x\r2\t...n\r3\t...cl\r1\t4\t0\t4\r2\t5\t1\t3\r"},
      {"blank lines and blanks", "T x\r\n\r\n   \r\n  2   ...n\r\n\r\n3\r\n  1   4 0  4  \r\n\r\n2 5\t1\t3"},
      {"control characters", QByteArray("T x\r\n\x01\x02" "2\x7f\r\n\f3\r\n1\v4\x1b" "0\x04" "4\r\n2\t5\t1\t3\r\n")},
      {"no final line end", "T x\r\n2\r\n3\r\n1 4 0 4\r\n2 5 1 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sessions s;
    const DataReadResult r = readText(c.text, s.layout);
    ASSERT_TRUE(r.ok()) << r.line << " " << r.token.toStdString();
    EXPECT_EQ(s.title, QStringLiteral("T x"));
    EXPECT_EQ(s.n, 2);
    EXPECT_EQ(s.level, 3);
    const char* expected[2][3] = {{"4", "0", "4"}, {"5", "1", "3"}};
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 3; ++col) EXPECT_EQ(s.grid.get(row + 1, col + 1), QString::fromLatin1(expected[row][col]));
    EXPECT_EQ(s.grid.get(1, 0), QStringLiteral("0")) << "the row number is not put into the table";
  }
}

// A file that ends early reads zeros in place of the values it lacks, and the result
// counts them: each scalar, and each cell of a row the size asked for (the row numbers,
// which the reader drops, are not counted).
TEST(DataFileRead, FileEndingEarlyGivesZerosAndCountsThem) {
  struct Case {
    const char* name;
    QByteArray text;
    QString title;
    qint64 n, level;
    const char* row2col1;
    qint64 missing;
  };
  const Case cases[] = {
      // (A file that ends before the size or the code, which the table follows, holds no
      // file of the layout: FileEndingBeforeWhatItMustHoldFails.)
      {"size and code only", "T\r\n3\r\n2\r\n", QStringLiteral("T"), 3, 2, "0", 9},
      {"row cut short", "T\r\n3\r\n2\r\n1 10 2 8\r\n2 11", QStringLiteral("T"), 3, 2, "11", 2 + 3},
      {"whole file", "T\r\n2\r\n2\r\n1 10 2 8\r\n2 11 3 8\r\n", QStringLiteral("T"), 2, 2, "11", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sessions s;
    s.n = 77;
    s.level = 9;
    for (int r = 1; r <= 50; ++r)
      for (int col = 0; col < 4; ++col) s.grid.set(r, col, QStringLiteral("s"));
    const DataReadResult r = readText(c.text, s.layout);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.missingValues, c.missing);
    EXPECT_EQ(s.title, c.title);
    EXPECT_EQ(s.n, c.n);
    EXPECT_EQ(s.level, c.level);
    EXPECT_EQ(s.grid.get(2, 1), QString::fromLatin1(c.row2col1));
    if (c.n == 3) {
      EXPECT_EQ(s.grid.get(3, 3), QStringLiteral("0")) << "missing row reads as zeros";
    }
  }
}

// A file that holds no value (no bytes, blank lines, a title alone), or that ends before
// a size or before a code that values follow (a size read as 0 would be a value the file
// never held), holds no file of the layout: it fails, where one that ends after them
// warns.
TEST(DataFileRead, FileEndingBeforeWhatItMustHoldFails) {
  // The layout of a window whose reals come before its size: title, two reals, the size,
  // a code, a table of N rows.
  struct Layout {
    QString title = QStringLiteral("-");
    double area = -1, depth = -1;
    qint64 n = -1, code = -1;
    Grid grid{6, 2, QStringLiteral("-")};
    vp::DataLayout layout;
    Layout() {
      TableLayout t;
      t.setColumns({TableColumn::rowNumber(-1), TableColumn::real(1)});
      t.rows = [this] { return n; };
      t.maxRows = 5;
      bind(t, grid);
      layout.title(title)
          .real(QStringLiteral("...area"), 2, area)
          .real(QStringLiteral("...depth"), 2, depth)
          .integer(QStringLiteral("...n"), n)
          .required()
          .code(QStringLiteral("...code"), code)
          .table(std::move(t));
    }
  };
  struct Case {
    const char* name;
    QByteArray text;
    bool ok;
    qint64 missing;
  };
  const Case cases[] = {
      {"no bytes", "", false, 0},
      {"blank lines", "\r\n\r\n  \t\r\n\n", false, 0},
      {"a title alone", "Only a title", false, 0},
      {"a title and blank lines", "Only a title\r\n\r\n   \r\n", false, 0},
      {"ends before the size", "T\r\n2.5\r\n1.25\r\n", false, 0},
      {"ends before the second real", "T\r\n2.5\r\n", false, 0},
      // The code may choose what the table holds.
      {"ends before the code", "T\r\n2.5\r\n1.25\r\n2\r\n", false, 0},
      // After the size and the code the file ends early: zeros in place of the values, counted.
      {"ends after the code", "T\r\n2.5\r\n1.25\r\n2\r\n1\r\n", true, 2},
      {"ends in the table", "T\r\n2.5\r\n1.25\r\n2\r\n1\r\n1 4.5\r\n", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Layout l;
    const DataReadResult r = readText(c.text, l.layout);
    EXPECT_EQ(r.ok(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(r.status, DataReadResult::Status::BadFormat);
      EXPECT_EQ(r.token, QString());
      continue;
    }
    EXPECT_EQ(r.missingValues, c.missing);
  }
  // The same for a layout without a size or code: no value at all fails, one value warns.
  for (const bool untilEnd : {false, true}) {
    SCOPED_TRACE(untilEnd ? "rows to the end of the file" : "two rows");
    double scale = -1;
    Grid g(3, 2, QStringLiteral("-"));
    TableLayout t;
    t.setColumns({TableColumn::real(1)});
    t.setRows(2);
    t.maxRows = 2;
    t.untilEnd = untilEnd;
    bind(t, g);
    vp::DataLayout layout;
    layout.title([] { return QString(); }, [](const QString&) {}).real(QStringLiteral("...scale"), 2, scale).table(std::move(t));
    EXPECT_EQ(readText("T\r\n", layout).status, DataReadResult::Status::BadFormat);
    EXPECT_EQ(scale, -1) << "nothing handed to the setters";
    const DataReadResult one = readText("T\r\n1.5\r\n", layout);
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(one.missingValues, untilEnd ? 0 : 2);
    EXPECT_EQ(scale, 1.5);
  }
  // A code after the values, with no table to shape, is one more value a file may lack.
  double count = -1;
  qint64 level = 7;
  vp::DataLayout last;
  last.title([] { return QString(); }, [](const QString&) {}).real(QStringLiteral("...count"), 0, count).code(QStringLiteral("...level"), level);
  const DataReadResult cut = readText("T\r\n180\r\n", last);
  ASSERT_TRUE(cut.ok());
  EXPECT_EQ(cut.missingValues, 1);
  EXPECT_EQ(count, 180);
  EXPECT_EQ(level, 7);
}

// Every size and every code that values follow must be in the file, not only the first
// nor only one before a table: a size with nothing after it but values (a number of
// classes to show), a second size after a table, an open-ended table whose rows are a
// count. A file that ends after the last of them (among the values after it, in a table
// after it, before a trailing code) warns.
TEST(DataFileRead, EverySizeAndShapingCodeMustBeHeld) {
  struct Case {
    const char* name;
    QByteArray text;
    bool ok;
    qint64 missing;
  };
  const auto play = [](const DataLayout& layout, std::initializer_list<Case> cases, const std::function<void()>& reset) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      reset();
      const DataReadResult r = readText(c.text, layout);
      EXPECT_EQ(r.ok(), c.ok);
      if (!c.ok) {
        EXPECT_EQ(r.status, DataReadResult::Status::BadFormat);
        EXPECT_EQ(r.token, QString()) << "no value of its own is wrong";
        continue;
      }
      EXPECT_EQ(r.missingValues, c.missing);
    }
  };
  {
    SCOPED_TRACE("two reals, a size of nothing that follows, a whole value, a trailing code");
    double mean = -1, k = -1;
    qint64 classes = -1, n = -1, level = 7;
    DataLayout layout;
    layout.title([] { return QString(); }, [](const QString&) {})
        .real(QStringLiteral("...mean"), 2, mean)
        .real(QStringLiteral("...k"), 2, k)
        .integer(QStringLiteral("...classes"), classes)
        .required()
        .integer(QStringLiteral("...sample size"), n)
        .code(QStringLiteral("...level"), level);
    play(layout,
         {{"ends after the mean", "T\r\n2.75\r\n", false, 0},
          {"ends before the size", "T\r\n2.75\r\n1.35\r\n", false, 0},
          {"ends after the size", "T\r\n2.75\r\n1.35\r\n14\r\n", true, 2},
          {"ends before the trailing code", "T\r\n2.75\r\n1.35\r\n14\r\n150\r\n", true, 1},
          {"whole", "T\r\n2.75\r\n1.35\r\n14\r\n150\r\n2\r\n", true, 0}},
         [&] { classes = -1, n = -1, level = 7; });
    classes = -1, n = -1, level = 7;
    readText("T\r\n2.75\r\n1.35\r\n14\r\n", layout);
    EXPECT_EQ(classes, 14);
    EXPECT_EQ(n, 0) << "a value the file lacks reads as 0";
    EXPECT_EQ(level, 7) << "a trailing code the file lacks is left as it was";
  }
  {
    SCOPED_TRACE("three codes, a size, a table, a second size, its table");
    qint64 column = -1, ty = -1, tx = -1, n = 0, m = 0;
    Grid first(6, 3), second(6, 2);
    TableLayout a, b;
    a.setColumns({TableColumn::real(1), TableColumn::real(2)});
    a.rows = [&] { return n; };
    a.maxRows = 5;
    bind(a, first);
    b.setColumns({TableColumn::real(1)});
    b.rows = [&] { return m; };
    b.maxRows = 5;
    bind(b, second);
    DataLayout layout;
    layout.title([] { return QString(); }, [](const QString&) {})
        .code(QStringLiteral("...column"), column)
        .code(QStringLiteral("...transformation of Y"), ty)
        .code(QStringLiteral("...transformation of X"), tx)
        .integer(QStringLiteral("...points"), n)
        .required()
        .table(std::move(a))
        .integer(QStringLiteral("...predictions"), m)
        .required()
        .table(std::move(b));
    play(layout,
         {{"ends before the second code", "T\r\n2\r\n", false, 0},
          {"ends before the third code", "T\r\n2\r\n0\r\n", false, 0},
          {"ends in the first table", "T\r\n2\r\n0\r\n0\r\n2\r\n38.2 18.1\r\n41.5", false, 0},
          {"ends before the second size", "T\r\n2\r\n0\r\n0\r\n2\r\n38.2 18.1\r\n41.5 19.6\r\n", false, 0},
          {"ends after the second size", "T\r\n2\r\n0\r\n0\r\n2\r\n38.2 18.1\r\n41.5 19.6\r\n3\r\n", true, 3},
          {"ends in the second table", "T\r\n2\r\n0\r\n0\r\n2\r\n38.2 18.1\r\n41.5 19.6\r\n3\r\n40\r\n", true, 2}},
         [&] { n = 0, m = 0; });
  }
  {
    SCOPED_TRACE("a size, its table, an open-ended table whose rows are a count");
    qint64 n = 0, estimates = -1;
    Grid species(6, 2), rows(6, 2);
    TableLayout a, b;
    a.setColumns({TableColumn::rowNumber(0), TableColumn::integer(1)});
    a.rows = [&] { return n; };
    a.maxRows = 5;
    bind(a, species);
    b.setColumns({TableColumn::rowNumber(0), TableColumn::integer(1)});
    b.maxRows = 5;
    b.untilEnd = true;
    b.rowsRead = [&](qint64 read) { estimates = read; };
    bind(b, rows);
    DataLayout layout;
    layout.title([] { return QString(); }, [](const QString&) {})
        .integer(QStringLiteral("...species"), n)
        .required()
        .table(std::move(a))
        .table(std::move(b))
        .required();
    play(layout,
         {{"ends in the first table", "T\r\n2\r\n1 38\r\n", false, 0},
          {"ends before the open-ended table", "T\r\n2\r\n1 38\r\n2 21\r\n", false, 0},
          {"one row of it", "T\r\n2\r\n1 38\r\n2 21\r\n1 10\r\n", true, 0}},
         [&] { estimates = -1; });
    EXPECT_EQ(estimates, 1);
  }
  {
    SCOPED_TRACE("a value, a population code, its size only for a finite population");
    double width = -1, size = -1;
    qint64 population = 2;
    DataLayout layout;
    layout.title([] { return QString(); }, [](const QString&) {})
        .real(QStringLiteral("...width"), 2, width)
        .code(QStringLiteral("...1=finite 2=infinite"), population)
        .real(QStringLiteral("...population size"), 0, size)
        .onlyIf([&] { return population == 1; });
    // The window's own option, which the missing code leaves, says whether a value follows.
    play(layout, {{"infinite: the code ends the layout", "T\r\n0.5\r\n", true, 1}}, [&] { population = 2; });
    play(layout, {{"finite: the size follows the code", "T\r\n0.5\r\n", false, 0},
                  {"finite: ends after the code", "T\r\n0.5\r\n1\r\n", true, 1}},
         [&] { population = 1; });
  }
}

// A whole-number scalar (a size, a count, a code) written with a point or an exponent is
// that number; one with a fraction is handed to the item's notWhole, which may end the
// read with a message naming the item, and fails the read in any case, where it stands.
TEST(DataFileRead, FractionInAWholeNumberItemIsNamedAndFails) {
  double area = -1;
  qint64 n = -1, level = -1;
  QStringList named;
  DataLayout layout;
  layout.title([] { return QString(); }, [](const QString&) {})
      .real(QStringLiteral("...area"), 2, area)
      .integer(QStringLiteral("...n"), n)
      .required()
      .notWhole([&](const QString& text) { named << "n:" + text; })
      .code(QStringLiteral("...level"), level);
  struct Case {
    const char* name;
    QByteArray text;
    bool ok;
    qint64 n, level;
    QStringList named;
    int line;
  };
  const Case cases[] = {
      {"whole numbers", "T\r\n2.5\r\n12\r\n2\r\n", true, 12, 2, {}, 0},
      {"written with a point", "T\r\n2.5\r\n12.0\r\n2.\r\n", true, 12, 2, {}, 0},
      {"written with an exponent", "T\r\n2.5\r\n1.2E1\r\n2e0\r\n", true, 12, 2, {}, 0},
      {"a fraction in the size", "T\r\n2.5\r\n12.5\t...n\r\n2\r\n", false, -1, -1, {"n:12.5"}, 3},
      {"a negative fraction", "T\r\n2.5\r\n-0.25\r\n2\r\n", false, -1, -1, {"n:-0.25"}, 3},
      // No name of its own: a file of another layout.
      {"a fraction in the code", "T\r\n2.5\r\n12\r\n1.5\r\n", false, 12, -1, {}, 4},
      // Whole, but beyond 64 bits: no whole number the reader holds, and no fraction.
      {"a whole number beyond 64 bits", "T\r\n2.5\r\n1e19\r\n2\r\n", false, -1, -1, {}, 3},
      {"33 digits", "T\r\n2.5\r\n000000000000000000000000000000012\r\n2\r\n", false, -1, -1, {}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    n = -1, level = -1;
    named.clear();
    const DataReadResult r = readText(c.text, layout);
    EXPECT_EQ(r.ok(), c.ok);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(named, c.named);
    if (!c.ok) {
      EXPECT_EQ(r.line, c.line);
    }
  }
}

TEST(DataFileRead, FailureStopsWhereItIsAndKeepsWhatWasRead) {
  struct Case {
    const char* name;
    QByteArray text;
    int line;
    const char* token;
    qint64 n, level;
    const char* row2[4];  // cells of row 2 afterwards ("s": untouched)
  };
  const Case cases[] = {
      {"size not a number", "T\r\nx\t...n\r\n", 2, "x", 77, 9, {"s", "s", "s", "s"}},
      {"size with decimals", "T\r\n4.5\r\n", 2, "4.5", 77, 9, {"s", "s", "s", "s"}},
      {"size beyond 64 bits", "T\r\n99999999999999999999\r\n", 2, "99999999999999999999", 77, 9, {"s", "s", "s", "s"}},
      {"code", "T\r\n4\r\n2,\r\n", 3, "2,", 4, 9, {"s", "s", "s", "s"}},
      {"cell in row 2", "T\r\n4\r\n2\r\n1\t10\t0\t10\r\n2\t12\tR\t9\r\n", 5, "R", 4, 2, {"s", "12", "s", "s"}},
      {"row number", "T\r\n4\r\n2\r\n1 1 1 1\r\nA 1 1 1\r\n", 5, "A", 4, 2, {"s", "s", "s", "s"}},
      {"after blank lines", "T\r\n\r\n\r\n  zz\r\n", 4, "zz", 77, 9, {"s", "s", "s", "s"}},
      {"lone CR lines", "T\r5\rq\r", 3, "q", 5, 9, {"s", "s", "s", "s"}},
      {"binary", QByteArray("T\n4\n2\n1 1 1 1\n2 \xff\xfe 1 1\n"), 5, "\xff\xfe", 4, 2, {"s", "s", "s", "s"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sessions s;
    s.n = 77;
    s.level = 9;
    for (int r = 1; r <= 50; ++r)
      for (int col = 0; col < 4; ++col) s.grid.set(r, col, QStringLiteral("s"));
    const DataReadResult r = readText(c.text, s.layout);
    ASSERT_EQ(r.status, DataReadResult::Status::BadFormat);
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(r.token, QString::fromLatin1(c.token));
    EXPECT_EQ(s.title, QStringLiteral("T"));
    EXPECT_EQ(s.n, c.n);
    EXPECT_EQ(s.level, c.level);
    for (int col = 0; col < 4; ++col) EXPECT_EQ(s.grid.get(2, col), QString::fromLatin1(c.row2[col])) << col;
    EXPECT_EQ(s.grid.get(3, 1), QStringLiteral("s")) << "nothing after the failure";
  }
}

TEST(DataFileRead, ScalarNumbersAreReadStrictly) {
  // One value read as a whole number and as a real: the syntax of number_read.h, 32
  // characters at most for a whole number and 64 for a real.
  struct Case {
    const char* text;
    bool integerOk;
    qint64 integer;
    bool realOk;
    double real;
  };
  const Case cases[] = {
      {"5\t...comment", true, 5, true, 5},  {"-12", true, -12, true, -12},  {"+3", true, 3, true, 3},
      // A whole number written as a real is that number.
      {"2.5", false, 0, true, 2.5},         {"1e3", true, 1000, true, 1000}, {".5", false, 0, true, 0.5},
      // An empty file holds no value to read as 0: no file of the layout.
      {"1,5", false, 0, false, 0},          {"abc", false, 0, false, 0},     {"", false, 0, false, 0},
      {"   \r\n\r\n  7", true, 7, true, 7}, {"nan", false, 0, false, 0},     {"1e999", false, 0, false, 0},
      // 33 characters: too long for an integer (32), not for a real (64).
      {"123456789012345678901234567890123", false, 0, true, 1.23456789012345678901234567890123e32},
      {"1.000000000000000000000000000000000000000000000000000000000000000", false, 0, false, 0},  // 65
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qint64 whole = -1;
    double real = -1;
    vp::DataLayout a, b;
    a.integer(QString(), whole);
    b.real(QString(), 3, real);
    const DataReadResult ra = readText(QByteArray(c.text), a);
    const DataReadResult rb = readText(QByteArray(c.text), b);
    EXPECT_EQ(ra.ok(), c.integerOk);
    EXPECT_EQ(rb.ok(), c.realOk);
    if (c.integerOk) EXPECT_EQ(whole, c.integer);
    else EXPECT_EQ(whole, -1) << "a refused value is not set";
    if (c.realOk) EXPECT_DOUBLE_EQ(real, c.real);
    else EXPECT_EQ(real, -1);
  }
}

TEST(DataFileRead, SetterMayEndTheReadAtOnce) {
  // A window refuses a value with its own message by throwing from the setter: the
  // exception reaches the caller, nothing after it is read, what came before stays.
  struct Refused {};
  Sessions s;
  vp::DataLayout layout;
  qint64 after = -1;
  layout.title(s.title)
      .integer(QString(), [] { return qint64{0}; },
               [&s](qint64 v) {
                 if (v > 50) throw Refused{};
                 s.n = v;
               })
      .integer(QString(), after);
  EXPECT_THROW(readText("Refused\r\n51\r\n7\r\n", layout), Refused);
  EXPECT_EQ(s.title, QStringLiteral("Refused"));
  EXPECT_EQ(s.n, 0);
  EXPECT_EQ(after, -1);
}

TEST(DataFileRead, TokenLengthLimits) {
  // A whole number may have 32 characters, a real 64; longer runs are not numbers even
  // when their value would be fine.
  struct Case {
    QByteArray value;
    bool real;
    bool ok;
  };
  const Case cases[] = {
      {QByteArray(31, '0') + "7", false, true},
      {QByteArray(32, '0') + "7", false, false},
      {"-" + QByteArray(30, '0') + "7", false, true},
      {QByteArray(63, '0') + "7", true, true},
      {QByteArray(64, '0') + "7", true, false},
      {"0." + QByteArray(61, '0') + "5", true, true},
      {QByteArray(10 * 1024 * 1024, '9'), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.size());
    qint64 whole = -1;
    double real = -1;
    vp::DataLayout layout;
    if (c.real) layout.real(QString(), 3, real);
    else layout.integer(QString(), whole);
    const DataReadResult r = readText(c.value + "\t...comment\r\n", layout);
    EXPECT_EQ(r.ok(), c.ok);
    if (c.ok && c.real) {
      EXPECT_EQ(real, c.value.startsWith("0.") ? 5e-62 : 7.0);
    }
    if (c.ok && !c.real) {
      EXPECT_EQ(whole, c.value.startsWith('-') ? -7 : 7);
    }
    if (!c.ok) {
      EXPECT_LE(r.token.size(), 64);
    }
  }
}

TEST(DataFileRead, HugeAndOverflowingNumbers) {
  struct Case {
    const char* text;
    bool ok;
    double area;
    qint64 count;
  };
  const Case cases[] = {
      {"1e400\r\n3\r\n", false, -1, -1},
      {"1e-400\r\n3\r\n", true, 0, 3},
      {"2.5\r\n99999999999999999999\r\n", false, 2.5, -1},
      {"2.5\r\n9223372036854775807\r\n", true, 2.5, 9223372036854775807LL},
      {"NaN\r\n3\r\n", false, -1, -1},
      {"inf\r\n3\r\n", false, -1, -1},
      {"+.5E+1\r\n+3\r\n", true, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Neighbours w;
    w.area = -1;
    w.count = -1;
    w.entry = 3;  // neither block follows
    const DataReadResult r = readText(QByteArray("T\r\n") + c.text, w.layout);
    EXPECT_EQ(r.ok(), c.ok);
    EXPECT_EQ(w.area, c.area);
    EXPECT_EQ(w.count, c.count);
  }
}

TEST(DataFileRead, SizeAboveTheMaximumReadsNoMoreThanTheMaximum) {
  // The size is handed on as read (the window refuses it at the run); the table gets at
  // most its 50 rows and the reader takes no more lines for it.
  QByteArray text = "T\r\n1000\r\n2\r\n";
  for (int r = 1; r <= 60; ++r) text += QByteArray::number(r) + "\t" + QByteArray::number(100 + r) + "\t1\t2\r\n";
  Sessions s;
  const DataReadResult r = readText(text, s.layout);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(s.n, 1000);
  EXPECT_EQ(s.grid.get(50, 1), QStringLiteral("150"));
  EXPECT_EQ(s.grid.outside(), 0);

  // A negative size reads no rows.
  Sessions neg;
  ASSERT_TRUE(readText("T\r\n-5\r\n2\r\n1 7 7 7\r\n", neg.layout).ok());
  EXPECT_EQ(neg.grid.get(1, 1), QStringLiteral("0"));
}

TEST(DataFileRead, RowCountsFollowTheSizeUpToTheMaximum) {
  struct Case {
    qint64 n;
    int maxRows;
    int rows;
  };
  const Case cases[] = {{3, 50, 4}, {50, 50, 51}, {51, 50, 51}, {3000000000LL, 50, 51},
                        {0, 50, 1}, {-7, 50, 1}, {9, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(vp::rowCountFor(c.n, c.maxRows), c.rows);
  }
  // Square tables whose column count follows a size: bounded as well.
  EXPECT_EQ(TableColumn::run(TableColumn::Kind::Integer, 2, 3).back().gridColumn, 4);
  EXPECT_EQ(TableColumn::run(TableColumn::Kind::Integer, 2, -3).size(), 0u);
  EXPECT_EQ(TableColumn::run(TableColumn::Kind::Integer, 2, 3000000000LL).size(), size_t(vp::kMaxTableColumns));
}

TEST(DataFileRead, RealCellsTakeTheColumnsForm) {
  Neighbours w;
  const DataReadResult r = readText(
      "Pines\r\n10.5\t...area\r\n3\r\n1\r\n1.234567891\t...array\r\n2\r\n3e-7\r\n", w.layout);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(w.area, 10.5);
  // More decimals than the column shows: kept as read, in the general form, so the run
  // and the next save use the file's value.
  EXPECT_EQ(w.distances.get(1, 1), QStringLiteral("1.234567891"));
  EXPECT_EQ(w.distances.get(2, 1), QStringLiteral("2.00000"));
  // Not zero, but zero at the column's decimals: shown in the general form, so the value
  // is neither lost nor refused as 0.
  EXPECT_EQ(w.distances.get(3, 1), QStringLiteral("3E-07"));

  // Without decimals a real goes into its cell in the general form.
  Grid g(4, 2);
  TableLayout t;
  t.setColumns({TableColumn::real(1)});
  t.setRows(3);
  t.maxRows = 3;
  vp::testing::bind(t, g);
  vp::DataLayout layout;
  layout.table(std::move(t));
  ASSERT_TRUE(readText("0.1\n1e15\n-3.50\n", layout).ok());
  EXPECT_EQ(g.get(1, 1), QStringLiteral("0.1"));
  EXPECT_EQ(g.get(2, 1), QStringLiteral("1E+15"));
  EXPECT_EQ(g.get(3, 1), QStringLiteral("-3.5"));

  // A column read with 4 decimals at 11 significant digits instead of 7.
  Grid h(4, 2);
  TableLayout u;
  TableColumn precise = TableColumn::real(1, 4);
  precise.significant = 11;
  u.setColumns({precise});
  u.setRows(3);
  u.maxRows = 3;
  vp::testing::bind(u, h);
  vp::DataLayout preciseLayout;
  preciseLayout.table(std::move(u));
  ASSERT_TRUE(readText("12\n1234567.891\n0.00001\n", preciseLayout).ok());
  EXPECT_EQ(h.get(1, 1), QStringLiteral("12.0000"));
  EXPECT_EQ(h.get(2, 1), QStringLiteral("1234567.8910"));
  EXPECT_EQ(h.get(3, 1), QStringLiteral("0.00001"));
}

TEST(DataFileRead, ConditionalBlockFollowsTheCodeJustRead) {
  Neighbours w;
  ASSERT_TRUE(readText("T\r\n4\r\n2\r\n2\r\n7.5\r\n30.25\r\n", w.layout).ok());
  EXPECT_EQ(w.entry, 2);
  EXPECT_EQ(w.sum, 7.5);
  EXPECT_EQ(w.sumSquares, 30.25);
  EXPECT_EQ(w.distances.get(1, 1), QStringLiteral("0")) << "the distance block is absent";
}

TEST(DataFileRead, HeadingLineIsSkippedWholeAndSquareTableFollowsTheCount) {
  OpenPopulation w;
  const QByteArray text =
      "Geese\r\n3\t...Number of samples\r\n1\r\n50 40\r\n60 55\r\n70 65\r\n"
      "Method B table 1 2 3\r\n0\t5\t3\t\r\n0\t0\t7\t\r\n0\t0\t0\t\r\n";
  const DataReadResult r = readText(text, w.layout);
  ASSERT_TRUE(r.ok()) << r.line;
  EXPECT_EQ(w.countText, QStringLiteral("3"));
  EXPECT_EQ(w.level, 1);
  EXPECT_EQ(w.catches.get(3, 2), QStringLiteral("65"));
  EXPECT_EQ(w.methodB.get(2, 3), QStringLiteral("5"));
  EXPECT_EQ(w.methodB.get(2, 4), QStringLiteral("3"));
  EXPECT_EQ(w.methodB.get(3, 4), QStringLiteral("7"));
  EXPECT_EQ(w.methodB.get(2, 1), QStringLiteral("0")) << "column 1 holds the period numbers";
}

TEST(DataFileRead, RowsUntilTheEndAndTextColumns) {
  Grid g(6, 2, QStringLiteral("-"));
  qint64 rowsRead = -1;
  TableLayout t;
  t.setColumns({TableColumn::rowNumber(0), TableColumn::integer(1)});
  t.maxRows = 5;
  t.untilEnd = true;
  t.rowsRead = [&](qint64 n) { rowsRead = n; };
  vp::testing::bind(t, g);
  vp::DataLayout layout;
  layout.table(std::move(t));
  struct Case {
    QByteArray text;
    qint64 rows;
    qint64 missing;  // a row cut short misses values; the end of the file ends the rows
    qint64 cutAt;    // rows beyond the maximum: not read, and said
  };
  const Case cases[] = {
      {"1\t8\r\n2\t9\r\n\r\n   \r\n", 2, 0, 0},
      {"1\t8\r\n2", 2, 1, 0},
      {"1 8\n2 9\n3 10\n4 11\n5 12\n", 5, 0, 0},
      {"1 8\n2 9\n3 10\n4 11\n5 12\n6 13\n7 14\n", 5, 0, 5},  // never more than the maximum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const DataReadResult r = readText(c.text, layout);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(rowsRead, c.rows);
    EXPECT_EQ(r.missingValues, c.missing);
    EXPECT_EQ(r.rowsCutAt, c.cutAt);
  }
  EXPECT_EQ(g.get(5, 1), QStringLiteral("12"));
  EXPECT_EQ(g.outside(), 0);
  // A file of blanks holds no row at all: no file of the layout.
  for (const QByteArray& blank : {QByteArray(), QByteArray("\r\n  \r\n\t")}) {
    rowsRead = -1;
    EXPECT_EQ(readText(blank, layout).status, DataReadResult::Status::BadFormat);
    EXPECT_EQ(rowsRead, -1);
  }

  // Names: the first characters of the line, blanks included; the rest is skipped.
  Grid names(4, 2, QStringLiteral("-"));
  TableLayout n;
  n.setColumns({TableColumn::text(0, 8)});
  n.setRows(3);
  n.maxRows = 3;
  n.rowComments = {QStringLiteral("...Array of Names")};
  n.commentSeparator = QString();
  vp::testing::bind(n, names);
  vp::DataLayout nl;
  nl.table(std::move(n));
  ASSERT_TRUE(readText("Oak wood...Array of Names\r\nHeath  \r\n\xc3\x89tang   lake\r\n", nl).ok());
  EXPECT_EQ(names.get(1, 0), QStringLiteral("Oak wood"));
  EXPECT_EQ(names.get(2, 0), QStringLiteral("Heath  "));
  EXPECT_EQ(names.get(3, 0), QStringLiteral("\u00c9tang   "));
  // Written padded to the width, so that the comment never joins the name.
  names.set(1, 0, QStringLiteral("Oak"));
  names.set(2, 0, QStringLiteral("A very long habitat name"));
  names.set(3, 0, QString());
  EXPECT_EQ(vp::dataFileText(nl), QByteArray("Oak     ...Array of Names\r\nA very l\r\n        \r\n"));
}

// An open-ended table whose count the file gave before it (a size): the rows go on to
// the end of the file, but a file that ends before the count misses the values of the
// rows it lacks, read as 0 and counted as a table of that count would.
TEST(DataFileRead, OpenEndedTableOfAGivenCountMissesTheRowsItLacks) {
  qint64 n = 0;
  Grid g(7, 2, QStringLiteral("-"));
  qint64 rowsRead = -1;
  TableLayout t;
  t.setColumns({TableColumn::rowNumber(0), TableColumn::real(1)});
  t.maxRows = 6;
  t.untilEnd = true;
  t.expectedRows = [&] { return n; };
  t.rowsRead = [&](qint64 rows) { rowsRead = rows; };
  bind(t, g);
  vp::DataLayout layout;
  layout.integer(QStringLiteral("...n"), n).table(std::move(t));
  struct Case {
    QByteArray text;
    qint64 rows, missing;
    const char* row4;
  };
  const Case cases[] = {
      {"5\r\n1 2.5\r\n2 3\r\n", 5, 3, "0"},  // rows 3 to 5 missing: 0
      {"3\r\n1 2.5\r\n2 3\r\n3 4\r\n4 6\r\n", 4, 0, "6"},  // more rows than the count: read
      {"9\r\n1 2.5\r\n", 6, 5, "0"},  // a count above the maximum needs the maximum
      {"0\r\n1 2.5\r\n", 1, 0, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    for (int r = 1; r <= 6; ++r) g.set(r, 1, QStringLiteral("-"));
    const DataReadResult r = readText(c.text, layout);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(rowsRead, c.rows);
    EXPECT_EQ(r.missingValues, c.missing);
    EXPECT_EQ(g.get(4, 1), QString::fromLatin1(c.row4));
  }
  EXPECT_EQ(g.outside(), 0);
}

// A whole-number column takes a whole number written with a point as that number; a
// value with a fraction is handed to the table's notWhole (which may end the read with a
// message naming the row) and fails the read in any case.
TEST(DataFileRead, FractionInAWholeNumberColumnIsNamedAndFails) {
  Grid g(4, 3, QStringLiteral("-"));
  TableLayout t;
  t.setColumns({TableColumn::rowNumber(0), TableColumn::integer(1), TableColumn::integer(2)});
  t.setRows(3);
  t.maxRows = 3;
  bind(t, g);
  QStringList named;
  t.notWhole = [&](int row, int column, const QString& text) {
    named << QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(text);
  };
  vp::DataLayout layout;
  layout.table(std::move(t));
  struct Case {
    const char* name;
    QByteArray text;
    bool ok;
    QStringList named;
    int line;
  };
  const Case cases[] = {
      {"whole numbers", "1 4 5\r\n2 6 7\r\n3 8 9\r\n", true, {}, 0},
      {"written with a point", "1 4.0 5\r\n2 6 7.\r\n3 8E0 9.00\r\n", true, {}, 0},
      {"a fraction in the first column", "1 4 5\r\n2 5.5 7\r\n3 8 9\r\n", false, {"2,1:5.5"}, 2},
      {"a fraction in the second column", "1 4 5\r\n2 6 7\r\n3 8 -0.25\r\n", false, {"3,2:-0.25"}, 3},
      // The row number is dropped: no column of the window's to name, the file fails.
      {"a fraction as the row number", "1.5 4 5\r\n", false, {}, 1},
      {"a text", "1 4 x\r\n", false, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    named.clear();
    const DataReadResult r = readText(c.text, layout);
    EXPECT_EQ(r.ok(), c.ok);
    EXPECT_EQ(named, c.named);
    if (c.ok) {
      EXPECT_EQ(g.get(1, 1), QStringLiteral("4"));
      EXPECT_EQ(g.get(2, 2), QStringLiteral("7"));
      EXPECT_EQ(g.get(3, 1), QStringLiteral("8"));
      continue;
    }
    EXPECT_EQ(r.line, c.line);
  }
}

// Names that end at a TAB: the first name line carries a comment after a TAB, the others
// stand alone; the writer neither pads nor lets a name run past its width.
TEST(DataFileRead, NamesEndAtTheFirstTabAndAreWrittenUnpadded) {
  Grid names(4, 2, QStringLiteral("-"));
  TableLayout n;
  n.setColumns({TableColumn::textToTab(0, 10)});
  n.setRows(3);
  n.maxRows = 3;
  n.rowComments = {QStringLiteral("...Names of sites")};
  vp::testing::bind(n, names);
  vp::DataLayout layout;
  layout.table(std::move(n));
  struct Case {
    const char* name;
    QByteArray text;
    QStringList read;
  };
  const Case cases[] = {
      {"comment after a TAB", "Grassland\t...Names of sites\r\nMarsh\r\nScrub\r\n", {"Grassland", "Marsh", "Scrub"}},
      {"longer than the width", "Riparian woodland\r\nA\tb\r\n\r\n", {"Riparian w", "A", ""}},
      {"blanks kept, a blank does not end it", " Old field \r\nPine  stand\tx\r\n\t...\r\n", {" Old field", "Pine  stan", ""}},
      {"lone CR and LF line ends", "Heath\rBog\nFen", {"Heath", "Bog", "Fen"}},
      {"UTF-8 counted in characters", "\xc3\x89tang du Nord\r\nS\xc3\xa4ge\tz\r\nX\r\n", {"\u00c9tang du N", "S\u00e4ge", "X"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(readText(c.text, layout).ok());
    EXPECT_EQ(QStringList({names.get(1, 0), names.get(2, 0), names.get(3, 0)}), c.read);
  }
  EXPECT_EQ(names.outside(), 0);

  names.set(1, 0, QStringLiteral("Oak"));
  names.set(2, 0, QStringLiteral("Reed\tbed with willow"));  // a TAB typed into a name becomes a blank
  names.set(3, 0, QString());
  EXPECT_EQ(vp::dataFileText(layout), QByteArray("Oak\t...Names of sites\r\nReed bed w\r\n\r\n"));
  // And what was written reads back the same.
  ASSERT_TRUE(readText(vp::dataFileText(layout), layout).ok());
  EXPECT_EQ(QStringList({names.get(1, 0), names.get(2, 0), names.get(3, 0)}),
            QStringList({"Oak", "Reed bed w", ""}));
}

TEST(DataFileRead, TitleLine) {
  struct Case {
    const char* name;
    QByteArray text;
    QString title;
  };
  const QByteArray eighty(80, 'a');
  const Case cases[] = {
      {"80 characters kept whole", eighty + "\r\n", QString::fromLatin1(eighty)},
      {"blanks and TABs kept", "  Lake\t1  \r\n", QStringLiteral("  Lake\t1  ")},
      {"UTF-8", "\xc3\x89tude\n", QStringLiteral("\u00c9tude")},
      {"Latin-1 from older files", "\xc9tude\r\n", QStringLiteral("\u00c9tude")},
      {"empty", "\r\n", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString title = QStringLiteral("old");
    vp::DataLayout layout;
    layout.title(title);
    ASSERT_TRUE(readText(c.text, layout).ok());
    EXPECT_EQ(title, c.title);
  }
}

TEST(DataFileRead, HugeLinesCostNoMemoryBeyondTheirCap) {
  // A 10 MB title and a 10 MB comment: the title is cut, the values still read.
  QByteArray text(10 * 1024 * 1024, 'T');
  text += "\r\n5\t" + QByteArray(10 * 1024 * 1024, '.') + "\r\n3\r\n";
  Sessions s;
  ASSERT_TRUE(readText(text, s.layout).ok());
  EXPECT_EQ(s.title.size(), vp::kMaxTitleBytes);
  EXPECT_EQ(s.n, 5);
  EXPECT_EQ(s.level, 3);
}

TEST(DataFileRead, MissingFileCannotBeOpened) {
  QTemporaryDir dir;
  Sessions s;
  const DataReadResult r = vp::readDataFile(dir.filePath(QStringLiteral("none.in")), s.layout);
  EXPECT_EQ(r.status, DataReadResult::Status::CannotOpen);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_EQ(s.title, QStringLiteral("Study Name"));
}

TEST(DataFileRead, IncorrectFormatMessage) {
  EXPECT_EQ(vp::incorrectFormatMessage(QStringLiteral("/opt/verdalis/Data Files/")),
            QStringLiteral("Incorrect data input format! \r\rSee SAMPLE data input files for correct format of "
                           "ASCII input files. Sample data files were installed in folder: \r\r"
                           "/opt/verdalis/Data Files/"));
}

// ---------------------------------------------------------------------------------------
// Round trips through a real file

TEST(DataFileRoundTrip, WhatIsSavedLoadsBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Schnabel.in"));

  Sessions a;
  fillSessions(a);
  ASSERT_TRUE(vp::writeDataFile(path, a.layout).ok);
  Sessions b;
  ASSERT_TRUE(vp::readDataFile(path, b.layout).ok());
  EXPECT_EQ(b.title, a.title);
  EXPECT_EQ(b.n, a.n);
  EXPECT_EQ(b.level, a.level);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) {
      const QString saved = a.grid.get(r, c).isEmpty() ? QStringLiteral("0") : a.grid.get(r, c);
      EXPECT_EQ(b.grid.get(r, c), saved) << r << "," << c;
    }

  OpenPopulation p;
  p.title = QStringLiteral("Geese");
  p.countText = QStringLiteral("4");
  for (int i = 1; i <= 4; ++i) {
    p.catches.set(i, 1, QString::number(10 * i));
    p.catches.set(i, 2, QString::number(9 * i));
    for (int j = i + 1; j <= 4; ++j) p.methodB.set(i + 1, j + 1, QString::number(i + j));
  }
  const QString path2 = dir.filePath(QStringLiteral("Jolly.in"));
  ASSERT_TRUE(vp::writeDataFile(path2, p.layout).ok);
  OpenPopulation q;
  ASSERT_TRUE(vp::readDataFile(path2, q.layout).ok());
  EXPECT_EQ(q.countText, QStringLiteral("4"));
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(q.methodB.get(r, c), p.methodB.get(r, c)) << r << "," << c;
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(q.catches.get(r, 2), p.catches.get(r, 2));

  for (qint64 entry : {1, 2}) {
    SCOPED_TRACE(entry);
    Neighbours n;
    n.title = QStringLiteral("Pines");
    n.area = 1234.5678;
    n.count = 2;
    n.entry = entry;
    n.sum = 3.25;
    n.sumSquares = 8.125;
    n.distances.set(1, 1, QStringLiteral("1.50000"));
    n.distances.set(2, 1, QStringLiteral("0.25000"));
    const QString path3 = dir.filePath(QStringLiteral("Clark.in"));
    ASSERT_TRUE(vp::writeDataFile(path3, n.layout).ok);
    Neighbours m;
    ASSERT_TRUE(vp::readDataFile(path3, m.layout).ok());
    EXPECT_EQ(m.area, 1234.5678);  // more decimals than the field's 3: kept
    EXPECT_EQ(m.entry, entry);
    if (entry == 1) {
      EXPECT_EQ(m.distances.get(1, 1), QStringLiteral("1.50000"));
      EXPECT_EQ(m.distances.get(2, 1), QStringLiteral("0.25000"));
    } else {
      EXPECT_EQ(m.sum, 3.25);
      EXPECT_EQ(m.sumSquares, 8.125);
    }
  }
}

// Every kind of item and column in one file: a value of each kind, a heading line, a
// table of numbered rows ending in a name, a table with a fixed cell and trailing TABs,
// and a table of names alone.
struct EveryKind {
  QString title = QStringLiteral("Study Name");
  qint64 n = 0, code = 0;
  double real = 0;
  Grid sites{6, 5, QString()};
  Grid marks{6, 4, QString()};
  Grid names{6, 1, QString()};
  vp::DataLayout layout;

  EveryKind() {
    TableLayout a;
    a.setColumns({TableColumn::rowNumber(-1), TableColumn::integer(1), TableColumn::real(2),
                  TableColumn::real(3, 3), TableColumn::text(4, 10)});
    a.rows = [this] { return n; };
    a.maxRows = 5;
    a.rowComments = {QStringLiteral("...site, count, area, depth, name")};
    bind(a, sites);
    TableLayout b;
    b.setColumns({TableColumn::rowNumber(0), TableColumn::literalText(QStringLiteral("x")), TableColumn::integer(1),
                  TableColumn::literalText(QString()), TableColumn::text(2, 6)});
    b.rows = [this] { return n; };
    b.maxRows = 5;
    b.trailingTab = true;
    bind(b, marks);
    TableLayout c;
    c.setColumns({TableColumn::text(0, 8)});
    c.rows = [this] { return n; };
    c.maxRows = 5;
    c.rowComments = {QStringLiteral("...names")};
    c.commentSeparator = QString();
    bind(c, names);
    layout.title(title)
        .integer(QStringLiteral("...number of sites"), n)
        .code(QStringLiteral("...code"), code)
        .real(QStringLiteral("...area"), 2, real)
        .line(QStringLiteral("Sites"))
        .table(std::move(a))
        .line(QStringLiteral("Marks"))
        .table(std::move(b))
        .table(std::move(c));
  }
  EveryKind(const EveryKind&) = delete;
};

TEST(DataFileRoundTrip, SaveOpenSaveGivesTheSameFileForEveryKindOfColumn) {
  QTemporaryDir dir;
  const QString first = dir.filePath(QStringLiteral("first.in"));
  const QString second = dir.filePath(QStringLiteral("second.in"));
  EveryKind a;
  a.title = QStringLiteral("Alpine lakes");
  a.n = 3;
  a.code = 2;
  a.real = 12.5;
  const char* rows[3][4] = {{"12", "0.25", "1.500", "abcdefgh"},
                            {"7", "1E-07", "-2.125", "  two lead"},
                            {"", "3", "0.000", "a much longer name"}};  // the depth as loading shows it
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) a.sites.set(r + 1, c + 1, QString::fromLatin1(rows[r][c]));
    a.marks.set(r + 1, 0, QString::number(r + 1));
    a.marks.set(r + 1, 1, QString::number(10 * r));
    a.marks.set(r + 1, 2, QString::fromLatin1(rows[r][3]));
    a.names.set(r + 1, 0, QString::fromLatin1(rows[r][3]));
  }
  ASSERT_TRUE(vp::writeDataFile(first, a.layout).ok);

  EveryKind b;
  ASSERT_TRUE(vp::readDataFile(first, b.layout).ok());
  ASSERT_TRUE(vp::writeDataFile(second, b.layout).ok);
  EXPECT_EQ(fileBytes(second).toStdString(), fileBytes(first).toStdString());

  // Each name comes back as it was saved (padded or cut to its width), not shifted.
  EXPECT_EQ(b.sites.get(1, 4), QStringLiteral("abcdefgh  "));
  EXPECT_EQ(b.sites.get(2, 4), QStringLiteral("  two lead"));
  EXPECT_EQ(b.sites.get(3, 4), QStringLiteral("a much lon"));
  EXPECT_EQ(b.marks.get(1, 2), QStringLiteral("abcdef"));
  EXPECT_EQ(b.marks.get(2, 2), QStringLiteral("  two "));
  EXPECT_EQ(b.names.get(1, 0), QStringLiteral("abcdefgh"));
  EXPECT_EQ(b.sites.get(3, 1), QStringLiteral("0"));  // an empty number cell is saved as 0
  EXPECT_EQ(b.sites.get(2, 2), QStringLiteral("1E-07"));
  EXPECT_EQ(b.marks.get(3, 1), QStringLiteral("20"));

  // And again: a third generation is the same file.
  EveryKind c;
  ASSERT_TRUE(vp::readDataFile(second, c.layout).ok());
  EXPECT_EQ(vp::dataFileText(c.layout).toStdString(), fileBytes(first).toStdString());
}

TEST(DataFileRead, TextAfterAValueBeginsAfterItsOneSeparator) {
  Grid g(2, 3, QStringLiteral("-"));
  TableLayout t;
  t.setColumns({TableColumn::integer(1), TableColumn::text(2, 6)});
  t.setRows(1);
  t.maxRows = 1;
  vp::testing::bind(t, g);
  vp::DataLayout layout;
  layout.table(std::move(t));
  struct Case {
    QByteArray line;
    QString text;
  };
  const Case cases[] = {
      {"5\tHeath\r\n", QStringLiteral("Heath")},   // the writer's TAB
      {"5 Heath\r\n", QStringLiteral("Heath")},    // a blank typed by hand
      {"5\t Heath\r\n", QStringLiteral(" Heath")},  // a blank of the name itself stays
      {"5\r\n", QString()},                        // no name
      {"5", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    ASSERT_TRUE(readText(c.line, layout).ok());
    EXPECT_EQ(g.get(1, 1), QStringLiteral("5"));
    EXPECT_EQ(g.get(1, 2), c.text);
  }
}

// ---------------------------------------------------------------------------------------
// A failed save leaves the old file

TEST(DataFileSave, FailureInsideTheWriterLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Resight.in"));
  putFile(path, "old contents\r\n");
  Sessions s;
  s.n = 5;
  TableLayout t;
  t.setColumns({TableColumn::integer(1)});
  t.setRows(3);
  t.maxRows = 3;
  t.cellText = [](int r, int) -> QString {
    if (r == 2) throw vp::DataFileError(QStringLiteral("Row 2, Count must be a whole number ('2.5' is not)."));
    return QStringLiteral("1");
  };
  s.layout.table(std::move(t));
  const vp::DataWriteResult w = vp::writeDataFile(path, s.layout);
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.error, QStringLiteral("Row 2, Count must be a whole number ('2.5' is not)."));
  EXPECT_EQ(fileBytes(path), QByteArray("old contents\r\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Resight.in")})
      << "no temporary file left behind";
}

TEST(DataFileSave, FileSystemRefusalLeavesTheOldFile) {
  // The file system refuses the write: a file size limit (which binds root too) makes
  // the new contents fail to land.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Big.in"));
  putFile(path, "old contents\r\n");
  Sessions s;
  s.title = QString(200000, u'x');
  vp::DataWriteResult w;
  {
    const vdtest::FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.ok());
    w = vp::writeDataFile(path, s.layout);
  }
  EXPECT_FALSE(w.ok);
  EXPECT_FALSE(w.error.isEmpty());
  EXPECT_EQ(fileBytes(path), QByteArray("old contents\r\n"));
}

TEST(DataFileSave, UnwritableFolderLeavesTheOldFile) {
  // The folder takes no new file beside the old one: the old file's name is as long as a
  // name may be, so no other name made from it fits in the folder. Name lengths bind the
  // super-user as well as anyone, unlike folder permissions.
  QTemporaryDir dir;
  const QString path = dir.filePath(QString(250, u'p') + QStringLiteral(".in"));
  putFile(path, "old contents\r\n");
  ASSERT_EQ(fileBytes(path), QByteArray("old contents\r\n"));
  Sessions s;
  const vp::DataWriteResult w = vp::writeDataFile(path, s.layout);
  EXPECT_FALSE(w.ok);
  EXPECT_FALSE(w.error.isEmpty());
  EXPECT_EQ(fileBytes(path), QByteArray("old contents\r\n"));
}

TEST(DataFileSave, MissingFolderIsReported) {
  QTemporaryDir dir;
  Sessions s;
  const vp::DataWriteResult w = vp::writeDataFile(dir.filePath(QStringLiteral("no/such/folder/x.in")), s.layout);
  EXPECT_FALSE(w.ok);
  EXPECT_FALSE(w.error.isEmpty());
}

}  // namespace

// A line holds the values the layout gives it: a number where a comment belongs, or a row
// whose values run onto the next line, is the file of another layout and fails there.
TEST(DataFileRead, LinesWithMoreOrFewerValuesThanTheLayoutFail) {
  struct Case {
    const char* name;
    QByteArray text;
    bool ok;
    int line;
    QString token;
  };
  const Case cases[] = {
      {"comments after values", "T\r\n2\t...n 7\r\n2 ...code 1=90\r\n1 10 2 8 ...c\r\n2 11 3 8\t   c3=x\r\n", true, 0, {}},
      {"two numbers on a scalar line", "T\r\n2\t5\t...n\r\n2\r\n", false, 2, QStringLiteral("5")},
      {"a real after a code", "T\r\n2\r\n2 0.5\r\n", false, 3, QStringLiteral("0.5")},
      {"five values in a row of four", "T\r\n2\r\n2\r\n1 10 2 8 9\r\n2 11 3 8\r\n", false, 4, QStringLiteral("9")},
      {"three values in a row of four", "T\r\n2\r\n2\r\n1 10 2\r\n2 11 3 8\r\n", false, 5, QStringLiteral("2")},
      {"values one a line", "T\r\n1\r\n2\r\n1\r\n10\r\n2\r\n8\r\n", false, 5, QStringLiteral("10")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sessions s;
    const DataReadResult r = readText(c.text, s.layout);
    EXPECT_EQ(r.ok(), c.ok);
    if (c.ok) continue;
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(r.token, c.token);
  }
}

// A value that needs 16 or 17 significant digits to read back (a file written at full
// double precision) keeps every digit in a field, in a column of fixed decimals and in an
// open-ended column, with and without decimals: the setters get the file's value, and
// open, save, open and save again give the same bytes. A value that the decimals give
// back keeps the writer's fixed form.
TEST(DataFileRoundTrip, ValuesOfSeventeenDigitsKeepEveryDigit) {
  struct Case {
    const char* value;
    double v;
    const char* field;    // a field of 2 decimals
    const char* fixed;    // a column of 3 decimals
    const char* general;  // an open-ended column without decimals
    const char* open;     // an open-ended column of 1 decimal
  };
  const Case cases[] = {
      {"0.30000000000000004", 0.1 + 0.2, "0.30000000000000004", "0.30000000000000004", "0.30000000000000004",
       "0.30000000000000004"},
      {"1.0000000000000002", 1.0000000000000002, "1.0000000000000002", "1.0000000000000002", "1.0000000000000002",
       "1.0000000000000002"},
      {"4333340000000000.5E-1", 433334000000000.06, "433334000000000.06", "433334000000000.06", "433334000000000.06",
       "433334000000000.06"},
      // Beyond 1E15 in the exponent form, as the general form writes such a value.
      {"4333340000000000.5", 4333340000000000.5, "4.3333400000000005E+15", "4.3333400000000005E+15",
       "4.3333400000000005E+15", "4.3333400000000005E+15"},
      {"0.3", 0.3, "0.30", "0.300", "0.3", "0.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    double field = 0;
    Grid g(3, 4, QString());
    TableLayout fixed;
    fixed.setColumns({TableColumn::real(1, 3), TableColumn::real(2)});
    fixed.setRows(1);
    fixed.maxRows = 1;
    bind(fixed, g);
    TableLayout open;
    open.setColumns({TableColumn::real(3, 1)});
    open.setRows(1);
    open.maxRows = 2;
    open.untilEnd = true;
    open.firstGridRow = 2;
    bind(open, g);
    vp::DataLayout layout;
    layout.real(QStringLiteral("...field"), 2, field).table(std::move(fixed)).table(std::move(open));
    const QByteArray v(c.value);
    const QByteArray text = v + "\t...field\r\n" + v + "\t" + v + "\r\n" + v + "\r\n";
    ASSERT_TRUE(readText(text, layout).ok());
    EXPECT_EQ(field, c.v);
    EXPECT_EQ(g.get(1, 1), QString::fromLatin1(c.fixed));
    EXPECT_EQ(g.get(1, 2), QString::fromLatin1(c.general));
    EXPECT_EQ(g.get(2, 3), QString::fromLatin1(c.open));
    for (const auto& [r, col] : std::initializer_list<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 3}})
      EXPECT_EQ(vp::parseRealNumber(g.get(r, col)), c.v);
    const QByteArray first = vp::dataFileText(layout);
    EXPECT_EQ(first.toStdString(), (QByteArray(c.field) + "\t...field\r\n" + c.fixed + "\t" + c.general + "\r\n" + c.open + "\r\n").toStdString());
    field = 0;
    g = Grid(3, 4, QString());
    ASSERT_TRUE(readText(first, layout).ok());
    EXPECT_EQ(field, c.v);
    EXPECT_EQ(vp::dataFileText(layout), first);
  }
}

// A value with more decimals than its item or column shows is read and written as it
// stands, so open, save and open again give the same file; one that the decimals give
// back keeps the writer's fixed form.
TEST(DataFileRoundTrip, ValuesWithMoreDecimalsThanShownAreKept) {
  double scale = 0;
  Grid g(4, 2);
  TableLayout t;
  t.setColumns({TableColumn::real(1, 2)});
  t.setRows(3);
  t.maxRows = 3;
  bind(t, g);
  vp::DataLayout layout;
  layout.real(QStringLiteral("...scale"), 2, scale).table(std::move(t));
  const QByteArray text = "2.664\t...scale\r\n2.664\r\n12345678.5\r\n2.5\r\n";
  ASSERT_TRUE(readText(text, layout).ok());
  EXPECT_EQ(scale, 2.664);
  EXPECT_EQ(g.get(1, 1), QStringLiteral("2.664"));
  EXPECT_EQ(g.get(2, 1), QStringLiteral("12345678.5"));  // not 1.234568E+07
  EXPECT_EQ(g.get(3, 1), QStringLiteral("2.50"));
  EXPECT_EQ(vp::dataFileText(layout), "2.664\t...scale\r\n2.664\r\n12345678.5\r\n2.50\r\n");
  scale = 2.5;
  EXPECT_TRUE(vp::dataFileText(layout).startsWith("2.50\t...scale\r\n"));
}
