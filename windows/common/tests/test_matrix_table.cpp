// The table of two dimensions: its frame of headings and numbers, the size it follows
// (columns, rows or both), its cells by data column and row, and its fitted widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "matrix_table.h"

namespace {

vw::MatrixDesign design(int cols, int rows, bool sizeGivesCols, bool sizeGivesRows) {
  return {.columnHeading = QStringLiteral("<p align=\"left\"> Period of Capture</p>"),
          .rowHeading = QStringLiteral("Period of Last Capture  "),
          .maxCols = cols,
          .maxRows = rows,
          .headingWidth = 18,
          .size = nullptr,
          .sizeGivesCols = sizeGivesCols,
          .sizeGivesRows = sizeGivesRows};
}

int fitted(const vw::MatrixTable& t, const QString& text) {
  return QFontMetrics(t.font()).horizontalAdvance(text) + 4;
}

TEST(MatrixTable, FrameOfHeadingsAndNumbersAroundZeros) {
  vw::MatrixTable t(design(12, 30, true, false));
  EXPECT_EQ(t.fixedRows(), 2);
  EXPECT_EQ(t.fixedCols(), 2);
  EXPECT_EQ(t.colCount(), 14);
  EXPECT_EQ(t.rowCount(), 32);
  EXPECT_EQ(std::pair(t.dataCols(), t.dataRows()), std::pair(12, 30));
  EXPECT_EQ(std::pair(t.maxCols(), t.maxRows()), std::pair(12, 30));
  // Row 0: the heading over every data column; column 0: the turned heading over every
  // data row, at the top.
  EXPECT_EQ(t.cells(2, 0), QStringLiteral("<p align=\"left\"> Period of Capture</p>"));
  EXPECT_EQ(t.mergeAnchor(13, 0), QPoint(2, 0));
  EXPECT_EQ(t.mergeAnchor(1, 0), QPoint(1, 0));
  EXPECT_EQ(t.cells(0, 2), QStringLiteral("Period of Last Capture  "));
  EXPECT_EQ(t.mergeAnchor(0, 31), QPoint(0, 2));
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
  EXPECT_EQ(t.colWidth(0), 18);
  EXPECT_EQ(t.colWidth(1), fitted(t, QStringLiteral("30")));
  EXPECT_EQ(t.colWidth(13), fitted(t, QStringLiteral("12")));
}

TEST(MatrixTable, DataCellsByColumnAndRowFromOne) {
  vw::MatrixTable t(design(4, 5, true, false));
  t.setText(3, 2, QStringLiteral("1.25"));
  EXPECT_EQ(t.cells(4, 3), QStringLiteral("1.25"));
  EXPECT_EQ(t.value(3, 2), 1.25);
  t.setText(1, 1, QStringLiteral("wide"));
  EXPECT_THROW(t.value(1, 1), vp::CellConversionError);
}

TEST(MatrixTable, FollowsItsSizeInColumnsRowsOrBothAndKeepsHiddenTexts) {
  struct Case {
    bool cols, rows;
    std::pair<int, int> shown;  // data columns, data rows for a size of 3
  };
  for (const Case& c : {Case{true, false, {3, 6}}, Case{false, true, {6, 3}}, Case{true, true, {3, 3}}}) {
    SCOPED_TRACE(testing::Message() << c.cols << c.rows);
    vw::MatrixTable t(design(6, 6, c.cols, c.rows));
    t.setText(5, 5, QStringLiteral("7"));
    t.followSize(3);
    EXPECT_EQ(std::pair(t.dataCols(), t.dataRows()), c.shown);
    EXPECT_EQ(t.colWidth(0), 18);
    // Blanks of the cells shown become "0"; hidden cells are neither shown nor changed.
    t.setText(1, 1, QString());
    t.setText(6, 6, QString());
    t.zeroBlankCells();
    EXPECT_EQ(t.text(1, 1), QStringLiteral("0"));
    EXPECT_EQ(t.text(6, 6), QString());
    t.followSize(99);  // beyond the extents: all of them
    EXPECT_EQ(std::pair(t.dataCols(), t.dataRows()), std::pair(6, 6));
    EXPECT_EQ(t.text(5, 5), QStringLiteral("7"));
    t.fillZeros();  // every data cell, shown or not
    EXPECT_EQ(t.text(6, 6), QStringLiteral("0"));
    EXPECT_EQ(t.text(5, 5), QStringLiteral("0"));
    EXPECT_EQ(t.cells(1, 7), QStringLiteral("6"));
  }
}

TEST(MatrixTable, WidthsFollowTheTextsAndTheHeadingColumnKeepsItsOwn) {
  vw::MatrixTable t(design(3, 3, true, false));
  t.setText(2, 3, QStringLiteral("1234.5678"));
  t.fitColumns();
  EXPECT_EQ(t.colWidth(3), fitted(t, QStringLiteral("1234.5678")));
  EXPECT_EQ(t.colWidth(2), fitted(t, QStringLiteral("0")));
  EXPECT_EQ(t.colWidth(0), 18);
  // The headings merged over several columns do not widen them.
  EXPECT_LT(t.colWidth(2), fitted(t, QStringLiteral("Period of Capture")));
}

}  // namespace
