// Block selection: the mouse marks a block, and a cell opens for editing on a typed
// character, F2 or Enter; a grid without it moves down on Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "block_selection.h"
#include "string_grid.h"

namespace {

// Shows a window with a 3 by 6 grid whose data cells hold "column.row", so cell (2, 4) reads "2.4"
// and a copied text tells which cells it came from. The window owns the layout and the grid, so
// the raw pointer is valid as long as the fixture lives.
struct BlockGrid {
  explicit BlockGrid(bool block) {
    auto* layout = new QVBoxLayout(&window);
    grid = new vp::StringGrid(&window);
    layout->addWidget(grid);
    grid->setColCount(3);
    grid->setRowCount(6);
    for (int r = 1; r < 6; ++r)
      for (int c = 1; c < 3; ++c) grid->setCells(c, r, QStringLiteral("%1.%2").arg(c).arg(r));
    if (block) vp::useBlockSelection(grid);
    window.resize(400, 300);
    window.show();
    // Keys go to the application's focus widget, which exists only while a window is active.
    // ASSERT_TRUE cannot be used in a constructor, as it returns from the function.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
  }
  // The key goes to whatever has the focus, so the same call reaches the grid at first and the
  // cell's editor once one is open.
  void press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
  }
  // The point is in viewport coordinates, so mouse events using it must be sent to
  // grid->viewport().
  QPoint centre(int col, int row) const { return grid->visualRect(grid->model()->index(row, col)).center(); }
  QWidget window;
  vp::StringGrid* grid;
};

TEST(BlockSelection, EnterOpensTheCellAndStoresTheValueMovingDown) {
  BlockGrid g(true);
  EXPECT_TRUE(vp::usesBlockSelection(g.grid));
  g.grid->setCurrentCell(1, 2);
  g.press(Qt::Key_Return);
  ASSERT_TRUE(g.grid->isEditing());
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  // Selects the old text "1.2" so that the typed "42" replaces it instead of being added to it.
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("42"));
  g.press(Qt::Key_Return);
  EXPECT_FALSE(g.grid->isEditing());
  EXPECT_EQ(g.grid->cells(1, 2), QStringLiteral("42"));
  EXPECT_EQ(g.grid->currentCell(), QPoint(1, 3));
  // F2 and a typed character open the cell too.
  g.press(Qt::Key_F2);
  EXPECT_TRUE(g.grid->isEditing());
  g.press(Qt::Key_Escape);
  EXPECT_FALSE(g.grid->isEditing());
  QTest::keyClick(g.grid, Qt::Key_7);
  EXPECT_TRUE(g.grid->isEditing());
}

TEST(BlockSelection, WithoutItEnterMovesDown) {
  BlockGrid g(false);
  EXPECT_FALSE(vp::usesBlockSelection(g.grid));
  g.grid->setCurrentCell(1, 2);
  g.press(Qt::Key_Return);
  EXPECT_FALSE(g.grid->isEditing());
  EXPECT_EQ(g.grid->currentCell(), QPoint(1, 3));
}

TEST(BlockSelection, TheMouseMarksABlockThatIsCopied) {
  BlockGrid g(true);
  QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, g.centre(1, 2));
  QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, g.centre(2, 4));
  EXPECT_FALSE(g.grid->isEditing());
  // Shift extends the block from the cell clicked before: (1, 2) to (2, 4) gives two columns and
  // three rows.
  EXPECT_EQ(g.grid->copySelection(), QStringLiteral("1.2\t2.2\r\n1.3\t2.3\r\n1.4\t2.4\r\n"));
  // Dragged from one corner to the other.
  QTest::mousePress(g.grid->viewport(), Qt::LeftButton, {}, g.centre(2, 5));
  QTest::mouseMove(g.grid->viewport(), g.centre(1, 4));
  QTest::mouseRelease(g.grid->viewport(), Qt::LeftButton, {}, g.centre(1, 4));
  EXPECT_FALSE(g.grid->isEditing());
  // The drag ran upwards from (2, 5) to (1, 4), yet the copy starts at the block's top left cell.
  EXPECT_EQ(g.grid->copySelection(), QStringLiteral("1.4\t2.4\r\n1.5\t2.5\r\n"));
}

}  // namespace
