// The table of two dimensions: its frame of headings and numbers (over the data or over
// the numbers too), the data columns and rows shown, its cells by data column and row,
// the strict column-major read and its fitted widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "column_major.h"
#include "matrix_table.h"

namespace {

vw::MatrixDesign design(int cols, int rows, bool overNumbers = false, int headingWidth = 22) {
  return {.columnHeading = QStringLiteral("<p align=\"left\"> Line Number</p>"),
          .rowHeading = QStringLiteral("Width  "),
          .maxCols = cols,
          .maxRows = rows,
          .headingsOverNumbers = overNumbers,
          .headingWidth = headingWidth};
}

int fitted(const vw::MatrixTable& t, const QString& text) { return QFontMetrics(t.font()).horizontalAdvance(text) + 4; }

TEST(MatrixTable, FrameOfHeadingsAndNumbersAroundZeros) {
  vw::MatrixTable t(design(12, 30));
  EXPECT_EQ(std::pair(t.fixedRows(), t.fixedCols()), std::pair(2, 2));
  EXPECT_EQ(std::pair(t.colCount(), t.rowCount()), std::pair(14, 32));
  EXPECT_EQ(std::pair(t.dataCols(), t.dataRows()), std::pair(12, 30));
  EXPECT_EQ(std::pair(t.maxCols(), t.maxRows()), std::pair(12, 30));
  // Row 0: the heading over the data columns; column 0: the turned heading over the data
  // rows, at the top.
  EXPECT_EQ(t.cells(2, 0), QStringLiteral("<p align=\"left\"> Line Number</p>"));
  EXPECT_EQ(t.mergeAnchor(13, 0), QPoint(2, 0));
  EXPECT_EQ(t.mergeAnchor(1, 0), QPoint(1, 0));
  EXPECT_EQ(t.cells(0, 2), QStringLiteral("Width  "));
  EXPECT_EQ(t.mergeAnchor(0, 31), QPoint(0, 2));
  EXPECT_EQ(t.mergeAnchor(0, 1), QPoint(0, 1));
  EXPECT_TRUE(t.isRotated(0, 2));
  EXPECT_EQ(t.gridModel()->alignment(0, 2), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_EQ(t.gridModel()->alignment(5, 5), Qt::AlignHCenter | Qt::AlignBottom);
  // Row 1 and column 1 number the data columns and rows.
  EXPECT_EQ(t.cells(2, 1), QStringLiteral("1"));
  EXPECT_EQ(t.cells(13, 1), QStringLiteral("12"));
  EXPECT_EQ(t.cells(1, 2), QStringLiteral("1"));
  EXPECT_EQ(t.cells(1, 31), QStringLiteral("30"));
  EXPECT_EQ(t.cells(1, 1), QString());
  for (int c = 1; c <= 12; ++c)
    for (int r = 1; r <= 30; ++r) ASSERT_EQ(t.text(c, r), QStringLiteral("0")) << c << "," << r;
  EXPECT_EQ(t.cells(14, 32), QString());  // nothing beyond the extents
  EXPECT_EQ(t.colWidth(0), 22);
  EXPECT_EQ(t.colWidth(1), fitted(t, QStringLiteral("30")));
  EXPECT_EQ(t.colWidth(13), fitted(t, QStringLiteral("12")));

  // Over the numbers too, and column 0 one turned line wide.
  vw::MatrixTable b(design(5, 4, true, 0));
  EXPECT_EQ(b.mergeAnchor(6, 0), QPoint(1, 0));
  EXPECT_EQ(b.mergeAnchor(0, 5), QPoint(0, 1));
  EXPECT_TRUE(b.isRotated(0, 1));
  EXPECT_EQ(b.cells(1, 0), QStringLiteral("<p align=\"left\"> Line Number</p>"));
  EXPECT_EQ(b.colWidth(0), b.fontMetrics().height() + 6);
}

TEST(MatrixTable, DataCellsByColumnAndRowFromOneAndTheStrictRead) {
  vw::MatrixTable t(design(4, 5));
  t.setText(3, 2, QStringLiteral("1.25"));
  EXPECT_EQ(t.cells(4, 3), QStringLiteral("1.25"));
  EXPECT_EQ(t.value(3, 2), 1.25);
  vb::ColumnMajor<float, 6, 3> into;  // smaller than the table in rows: read no further
  t.readInto(into, 99, 99);
  EXPECT_EQ(into(3, 2), 1.25f);
  vb::ColumnMajor<int, 4, 5> whole;
  t.setText(2, 1, QStringLiteral("7"));
  t.readInto(whole, 2, 1);
  EXPECT_EQ(whole(2, 1), 7);
  EXPECT_EQ(whole(3, 2), 0);  // outside the columns and rows asked for
  t.setText(1, 1, QStringLiteral("wide"));
  EXPECT_THROW(t.value(1, 1), vp::CellConversionError);
  EXPECT_THROW(t.readInto(into, 1, 1), vp::CellConversionError);
}

TEST(MatrixTable, ShowsTheColumnsAndRowsAskedForAndKeepsHiddenTexts) {
  vw::MatrixTable t(design(6, 6));
  t.setText(5, 5, QStringLiteral("7"));
  t.setShown(3, 6);
  EXPECT_EQ(std::pair(t.dataCols(), t.dataRows()), std::pair(3, 6));
  t.setShown(2, 3);
  EXPECT_EQ(std::pair(t.dataCols(), t.dataRows()), std::pair(2, 3));
  EXPECT_EQ(t.colWidth(0), 22);
  // Blanks of the cells asked for become "0"; the others are not changed.
  t.setText(1, 1, QString());
  t.setText(6, 6, QString());
  t.zeroBlanks(2, 3);
  EXPECT_EQ(t.text(1, 1), QStringLiteral("0"));
  EXPECT_EQ(t.text(6, 6), QString());
  t.setShown(99, -1);  // held to the extents
  EXPECT_EQ(std::pair(t.dataCols(), t.dataRows()), std::pair(6, 0));
  t.setShown(6, 6);
  EXPECT_EQ(t.text(5, 5), QStringLiteral("7"));
  t.fillZeros();  // every data cell, shown or not
  EXPECT_EQ(t.text(6, 6), QStringLiteral("0"));
  EXPECT_EQ(t.text(5, 5), QStringLiteral("0"));
  EXPECT_EQ(t.cells(1, 7), QStringLiteral("6"));
}

TEST(MatrixTable, WidthsFollowTheTextsAndTheHeadingColumnKeepsItsOwn) {
  vw::MatrixTable t(design(3, 3));
  t.setText(2, 3, QStringLiteral("1234.5678"));
  t.fitColumns();
  EXPECT_EQ(t.colWidth(3), fitted(t, QStringLiteral("1234.5678")));
  EXPECT_EQ(t.colWidth(2), fitted(t, QStringLiteral("0")));
  EXPECT_EQ(t.colWidth(0), 22);
  // The heading merged over several columns does not widen them.
  EXPECT_LT(t.colWidth(2), fitted(t, QStringLiteral("Line Number")));
}

}  // namespace
