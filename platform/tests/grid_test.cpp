// The string grid: cells beyond the visible size, clipboard blocks, typed values and
// their validation, Enter, the corner, header painting (merged, turned, formatted),
// colour and hint callbacks, hidden and fitted columns, strict reads, large tables.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <ostream>

#include "dialogs.h"
#include "string_grid.h"

using vp::StringGrid;

// Readable failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join("|").toStdString() << '}'; }

namespace {

// A window holding a grid and a line edit (somewhere for the focus to go), shown off
// screen. The grid has `cols` columns and `rows` rows with one fixed row and column;
// data cell (c, r) holds "c.r" unless `fill` is false.
struct Shown {
  explicit Shown(int cols, int rows, bool fill = true) {
    auto* layout = new QVBoxLayout(&window);
    grid = new StringGrid(&window);
    other = new QLineEdit(&window);
    layout->addWidget(grid);
    layout->addWidget(other);
    grid->setColCount(cols);
    grid->setRowCount(rows);
    if (fill)
      for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c) grid->setCells(c, r, QStringLiteral("%1.%2").arg(c).arg(r));
    window.resize(640, 480);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
  }
  // Types `text` where the keyboard focus is, as the user would.
  void type(const QString& text) {
    for (QChar ch : text) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
      QTest::keyClick(target, ch.toLatin1());
      QApplication::processEvents();
    }
  }
  void press(Qt::Key key) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
    QTest::keyClick(target, key);
    QApplication::processEvents();  // the editor commits on Enter through the event queue
  }
  QWidget window;
  StringGrid* grid;
  QLineEdit* other;
};

QImage render(QWidget* w) {
  QApplication::processEvents();
  return w->grab().toImage();
}

// Pixels clearly darker than the header and cell backgrounds: text.
QRect darkBox(const QImage& image, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) box |= QRect(x, y, 1, 1);
  return box;
}

// Where a child widget lies within the grid's own image.
QRect within(const StringGrid& grid, const QWidget* child) {
  return QRect(child->mapTo(&grid, QPoint(0, 0)), child->size());
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Size and cell store

TEST(StringGrid, TextsBeyondTheRowAndColumnCountComeBackWhenTheTableGrows) {
  StringGrid grid;
  grid.setColCount(4);
  grid.setRowCount(11);
  grid.setCells(2, 9, "42");
  grid.setCells(3, 10, "x");

  grid.setRowCount(4);
  grid.setColCount(2);
  EXPECT_EQ(grid.gridModel()->rowCount(), 4);
  EXPECT_EQ(grid.gridModel()->columnCount(), 2);
  // Still readable while hidden (windows read the rows up to the array's extent).
  EXPECT_EQ(grid.cells(2, 9), "42");
  // A write to a hidden cell is kept as well.
  grid.setCells(3, 7, "7");

  grid.setRowCount(11);
  grid.setColCount(4);
  const QAbstractItemModel* m = grid.model();
  EXPECT_EQ(m->data(m->index(9, 2)).toString(), "42");
  EXPECT_EQ(m->data(m->index(10, 3)).toString(), "x");
  EXPECT_EQ(m->data(m->index(7, 3)).toString(), "7");
  EXPECT_EQ(m->data(m->index(5, 1)).toString(), "");
}

TEST(StringGrid, AddressesOutsideTheStoreAreHarmless) {
  StringGrid grid;
  grid.setColCount(3);
  grid.setRowCount(3);
  grid.setCells(-1, 0, "a");
  grid.setCells(0, -5, "b");
  grid.setCells(StringGrid::kMaxCols, 1, "c");
  grid.setCells(1, StringGrid::kMaxRows + 10, "d");
  grid.setCells(1, 2000000000, "e");
  EXPECT_EQ(grid.cells(-1, 0), "");
  EXPECT_EQ(grid.cells(1, StringGrid::kMaxRows + 10), "");
  EXPECT_EQ(grid.cells(1, 2000000000), "");
  EXPECT_EQ(grid.cells(1000000, 1000000), "");

  // A size far beyond any table (an input file can bring one) is cut, not obeyed.
  grid.setRowCount(2000000000);
  grid.setColCount(2000000000);
  EXPECT_EQ(grid.rowCount(), StringGrid::kMaxRows);
  EXPECT_EQ(grid.colCount(), StringGrid::kMaxCols);
  grid.setRowCount(-3);
  EXPECT_EQ(grid.rowCount(), 0);
  grid.setRowCount(5);
  grid.setColCount(3);
  EXPECT_EQ(grid.rowCount(), 5);
}

TEST(StringGrid, FixedRowsAndColumnsAreFrozenHeaderAreas) {
  Shown s(6, 8);
  StringGrid& g = *s.grid;
  g.setFixedRows(2);
  g.setFixedCols(2);
  g.setRowHeight(0, 30);
  g.setColWidth(0, 22);
  g.setColWidth(1, 40);
  QApplication::processEvents();
  // The header areas are as high and as wide as the fixed cells together.
  EXPECT_EQ(g.horizontalHeader()->height(), 30 + g.defaultRowHeight());
  EXPECT_EQ(g.verticalHeader()->width(), 22 + 40);
  // The fixed cells are not in the scrolling area, cannot be edited or selected.
  EXPECT_TRUE(g.isRowHidden(0) && g.isRowHidden(1) && !g.isRowHidden(2));
  const QAbstractItemModel* m = g.model();
  EXPECT_FALSE(m->flags(m->index(1, 3)) & Qt::ItemIsEditable);
  EXPECT_FALSE(m->flags(m->index(3, 1)) & Qt::ItemIsSelectable);
  EXPECT_TRUE(m->flags(m->index(2, 2)) & Qt::ItemIsEditable);
  // Scrolling the data leaves the header areas where they were.
  const QRect headerBefore = g.horizontalHeader()->geometry();
  g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
  g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
  EXPECT_EQ(g.horizontalHeader()->geometry(), headerBefore);
}

// ---------------------------------------------------------------------------------------
// Clipboard

TEST(StringGrid, PastedBlocksFillFromTheCurrentCellAndStopAtTheEdge) {
  struct Case {
    const char* name;
    QString text;
    QPoint start;  // current cell (col, row)
    std::vector<std::tuple<int, int, QString>> expect;  // col, row, text
  };
  const std::vector<Case> cases = {
      {"CR LF rows", "a\tb\r\nc\td\r\n", {1, 1}, {{1, 1, "a"}, {2, 1, "b"}, {1, 2, "c"}, {2, 2, "d"}, {3, 1, "3.1"}, {1, 3, "1.3"}}},
      {"LF rows, no final line end", "a\tb\nc\td", {2, 2}, {{2, 2, "a"}, {3, 2, "b"}, {2, 3, "c"}, {3, 3, "d"}, {1, 2, "1.2"}}},
      {"lone CR rows", "a\rb\r", {1, 1}, {{1, 1, "a"}, {1, 2, "b"}, {1, 3, "1.3"}}},
      {"only the final empty line is dropped", "a\n\nb\n", {1, 1}, {{1, 1, "a"}, {1, 2, ""}, {1, 3, "b"}, {1, 4, "1.4"}}},
      {"empty values between TABs", "\tx\t\n", {1, 1}, {{1, 1, ""}, {2, 1, "x"}, {3, 1, ""}}},
      // The grid has data columns 1-3 and rows 1-4: a 5 by 6 block from (2, 3) is cut.
      {"cut at the right and bottom edges", "p\tq\tr\ts\tt\nu\tv\tw\tx\ty\n1\t2\t3\t4\t5\n", {2, 3},
       {{2, 3, "p"}, {3, 3, "q"}, {2, 4, "u"}, {3, 4, "v"}, {1, 3, "1.3"}, {3, 2, "3.2"}}},
      // From a header cell the block starts at the first data cell of its row or column.
      {"header cell as start", "h", {0, 2}, {{1, 2, "h"}, {0, 2, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shown s(4, 5);
    s.grid->setCurrentCell(c.start.x(), c.start.y());
    int changes = 0;
    s.grid->onChange([&] { ++changes; });
    s.grid->onCellValidate([](int, int, const QString&) {
      ADD_FAILURE() << "pasting does not validate cell by cell";
      return false;
    });
    EXPECT_TRUE(s.grid->pasteText(c.text));
    EXPECT_EQ(changes, 1);
    for (const auto& [col, row, text] : c.expect) EXPECT_EQ(s.grid->cells(col, row), text) << col << "," << row;
    // Nothing was written beyond the visible table.
    EXPECT_EQ(s.grid->cells(4, 3), "");
    EXPECT_EQ(s.grid->cells(2, 5), "");
  }
}

// A block larger than the table: what fits is pasted, and Ctrl+V says how many values
// were left out (lines below the last row, values beyond the last column), once.
TEST(StringGrid, APastedBlockLargerThanTheTableSaysHowManyValuesWereLeftOut) {
  struct Case {
    const char* name;
    QString text;
    QPoint start;
    qint64 leftOut;
    QStringList messages;
  };
  QString sixty;  // 60 counts, one a line, into a table of 10 data rows
  for (int i = 1; i <= 60; ++i) sixty += QString::number(i) + "\r\n";
  const std::vector<Case> cases = {
      {"60 counts into 10 rows", sixty, {1, 1}, 50, {"50 values did not fit in the table and were not pasted."}},
      {"one value beyond the last column", "a\tb\tc\n", {2, 1}, 1,
       {"1 value did not fit in the table and was not pasted."}},
      {"rows and columns beyond, blanks count as values", "a\tb\tc\n\t\t\n", {3, 9}, 4,
       {"4 values did not fit in the table and were not pasted."}},
      {"a block that fits says nothing", "a\tb\nc\td\n", {1, 1}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shown s(4, 11);  // data columns 1-3, rows 1-10
    vp::AnsweringDialogs dialogs;
    QGuiApplication::clipboard()->setText(c.text);
    s.grid->setCurrentCell(c.start.x(), c.start.y());
    EXPECT_TRUE(s.grid->pasteFromClipboard());
    EXPECT_EQ(s.grid->lastPasteLeftOut(), c.leftOut);
    EXPECT_EQ(dialogs.messageTexts(), c.messages);
  }
  // The first 10 of the 60 counts stand in the table, nothing below it.
  Shown s(4, 11);
  vp::AnsweringDialogs dialogs;
  s.grid->setCurrentCell(1, 1);
  EXPECT_TRUE(s.grid->pasteText(sixty));
  EXPECT_EQ(s.grid->cells(1, 1), "1");
  EXPECT_EQ(s.grid->cells(1, 10), "10");
  EXPECT_EQ(s.grid->cells(1, 11), "");
  // pasteText itself shows nothing: the count is the caller's to tell.
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST(StringGrid, PasteSkipsHiddenColumnsAndIsRefusedWhenOff) {
  Shown s(5, 3);
  s.grid->hideColumn(2);
  s.grid->setCurrentCell(1, 1);
  EXPECT_TRUE(s.grid->pasteText("a\tb\tc\n"));
  EXPECT_EQ(s.grid->cells(1, 1), "a");
  EXPECT_EQ(s.grid->cells(2, 1), "2.1");
  EXPECT_EQ(s.grid->cells(3, 1), "b");
  EXPECT_EQ(s.grid->cells(4, 1), "c");

  s.grid->setPasteEnabled(false);
  EXPECT_FALSE(s.grid->pasteText("z"));
  EXPECT_EQ(s.grid->cells(1, 1), "a");
}

TEST(StringGrid, AHugePastedBlockIsCutWithoutTrouble) {
  Shown s(4, 4);
  QString block;
  for (int r = 0; r < 1000; ++r) {
    for (int c = 0; c < 300; ++c) block += (c ? "\t" : "") + QString::number(r);
    block += "\r\n";
  }
  s.grid->setCurrentCell(3, 3);
  EXPECT_TRUE(s.grid->pasteText(block));
  EXPECT_EQ(s.grid->cells(3, 3), "0");
  EXPECT_EQ(s.grid->cells(4, 3), "");
  EXPECT_EQ(s.grid->cells(3, 4), "");
  EXPECT_EQ(s.grid->cells(2, 3), "2.3");
}

TEST(StringGrid, APastedValueIsCutToWhatTheCellEditorTakes) {
  Shown s(3, 3);
  // What typing allows: the editor's own limit.
  s.grid->setCurrentCell(1, 1);
  s.type("5");
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->maxLength(), StringGrid::kMaxCellText);
  s.press(Qt::Key_Escape);

  // A ten-megabyte value pasted beside a short one: the short one whole, the long one cut.
  const QString huge(10 * 1024 * 1024, QLatin1Char('9'));
  s.grid->setCurrentCell(1, 2);
  EXPECT_TRUE(s.grid->pasteText(QStringLiteral("7\t") + huge + QStringLiteral("\r\n")));
  EXPECT_EQ(s.grid->cells(1, 2), "7");
  EXPECT_EQ(s.grid->cells(2, 2), QString(StringGrid::kMaxCellText, QLatin1Char('9')));
  EXPECT_FALSE(render(s.grid).isNull());
}

TEST(StringGrid, CopiedSelectionIsTabSeparatedWithCrLfRows) {
  Shown s(5, 5);
  s.grid->setCells(3, 2, "");
  s.grid->selectionModel()->select(
      QItemSelection(s.grid->model()->index(1, 2), s.grid->model()->index(3, 3)),
      QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(s.grid->copySelection(), "2.1\t3.1\r\n2.2\t\r\n2.3\t3.3\r\n");

  // Through the keyboard and the clipboard, and back in elsewhere with Ctrl+V.
  QTest::keyClick(s.grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "2.1\t3.1\r\n2.2\t\r\n2.3\t3.3\r\n");
  s.grid->setCurrentCell(1, 2);
  QTest::keyClick(s.grid, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(s.grid->cells(1, 2), "2.1");
  EXPECT_EQ(s.grid->cells(2, 3), "");
  EXPECT_EQ(s.grid->cells(2, 4), "3.3");

  s.grid->clearSelection();
  EXPECT_EQ(s.grid->copySelection(), "");
}

TEST(StringGrid, TheCornerSelectsEveryDataCell) {
  Shown s(3, 4);
  s.grid->hideColumn(1);
  QAbstractButton* corner = s.grid->findChild<QAbstractButton*>();
  ASSERT_NE(corner, nullptr);
  QTest::mouseClick(corner, Qt::LeftButton);
  // Header cells are not copied; the hidden column neither.
  EXPECT_EQ(s.grid->copySelection(), "2.1\r\n2.2\r\n2.3\r\n");
  s.grid->unhideColumn(1);
  EXPECT_EQ(s.grid->copySelection(), "1.1\t2.1\r\n1.2\t2.2\r\n1.3\t2.3\r\n");
}

// ---------------------------------------------------------------------------------------
// Typing, validation, Enter

TEST(StringGrid, TypedValuesGoThroughTheValidationHook) {
  struct Case {
    const char* typed;
    bool accept;
  };
  for (const Case& c : {Case{"75", true}, Case{"-3", false}}) {
    SCOPED_TRACE(c.typed);
    Shown s(3, 5);
    QStringList asked;
    int changes = 0;
    s.grid->onCellValidate([&](int col, int row, const QString& text) {
      asked << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(text);
      return !text.startsWith('-');
    });
    s.grid->onChange([&] { ++changes; });
    s.grid->setCurrentCell(2, 2);
    s.type(c.typed);
    ASSERT_TRUE(s.grid->isEditing());
    s.press(Qt::Key_Return);

    EXPECT_EQ(asked, QStringList{QStringLiteral("2,2:%1").arg(c.typed)});
    EXPECT_FALSE(s.grid->isEditing());
    if (c.accept) {
      EXPECT_EQ(s.grid->cells(2, 2), c.typed);
      EXPECT_EQ(changes, 1);
      EXPECT_EQ(s.grid->currentCell(), QPoint(2, 3));  // Enter went one row down
    } else {
      EXPECT_EQ(s.grid->cells(2, 2), "2.2");  // previous value kept
      EXPECT_EQ(changes, 0);
      EXPECT_EQ(s.grid->currentCell(), QPoint(2, 2));  // and the cell stays current
    }
  }
}

TEST(StringGrid, RefusedValueKeepsTheCellCurrentWhenTabOrAClickEndsTheEdit) {
  Shown s(4, 5);
  int asked = 0;
  s.grid->onCellValidate([&](int, int, const QString&) { return ++asked, false; });
  s.grid->setCurrentCell(1, 1);
  s.type("9");
  s.press(Qt::Key_Tab);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(s.grid->currentCell(), QPoint(1, 1));
  EXPECT_EQ(s.grid->cells(1, 1), "1.1");

  s.type("9");
  ASSERT_TRUE(s.grid->isEditing());
  const QRect target = s.grid->visualRect(s.grid->model()->index(3, 2));
  QTest::mouseClick(s.grid->viewport(), Qt::LeftButton, {}, target.center());
  QApplication::processEvents();
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(s.grid->isEditing());
  EXPECT_EQ(s.grid->currentCell(), QPoint(1, 1));
  EXPECT_EQ(s.grid->cells(1, 1), "1.1");
}

TEST(StringGrid, AnUnchangedValueIsNotValidatedAndEscapeDropsTheEdit) {
  Shown s(3, 4);
  int asked = 0;
  s.grid->onCellValidate([&](int, int, const QString&) { return ++asked, true; });
  s.grid->setCurrentCell(1, 1);
  s.press(Qt::Key_F2);
  ASSERT_TRUE(s.grid->isEditing());
  s.press(Qt::Key_Return);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(s.grid->currentCell(), QPoint(1, 2));

  s.type("5");
  s.press(Qt::Key_Escape);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(s.grid->cells(1, 2), "1.2");
}

TEST(StringGrid, AMessageBoxFromTheHookDoesNotValidateTheValueAgain) {
  Shown s(3, 4);
  vp::AnsweringDialogs dialogs;
  int asked = 0;
  s.grid->onCellValidate([&](int, int, const QString&) {
    ++asked;
    vp::showError(s.grid, "Cells coloured yellow must contain 0.");
    // A real message box takes the focus from the editor; that focus change would
    // commit the same value again.
    s.other->setFocus();
    QApplication::processEvents();
    return false;
  });
  s.grid->setCurrentCell(1, 1);
  s.type("4");
  s.press(Qt::Key_Return);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Cells coloured yellow must contain 0."});
  EXPECT_EQ(s.grid->cells(1, 1), "1.1");
  EXPECT_EQ(s.grid->currentCell(), QPoint(1, 1));
  EXPECT_FALSE(s.grid->isEditing());
}

TEST(StringGrid, EnterMovesDownToTheNextRowAndStopsAtTheLast) {
  Shown s(3, 4);
  s.grid->setCurrentCell(2, 2);
  s.press(Qt::Key_Return);
  EXPECT_EQ(s.grid->currentCell(), QPoint(2, 3));
  s.press(Qt::Key_Enter);
  EXPECT_EQ(s.grid->currentCell(), QPoint(2, 3));
  // Typing then Enter in the last row stores the value and stays.
  s.type("8");
  s.press(Qt::Key_Return);
  EXPECT_EQ(s.grid->cells(2, 3), "8");
  EXPECT_EQ(s.grid->currentCell(), QPoint(2, 3));
}

TEST(StringGrid, ANextCellHandlerLeadsEnterAndTabThroughItsCells) {
  // The diagonal of a 3 by 3 block, then the usual moves outside it.
  Shown s(5, 8);
  s.grid->setNextCellHandler([](int col, int row) -> std::optional<QPoint> {
    if (row >= 3) return std::nullopt;
    return QPoint(col % 3 + 1, row + 1);
  });
  s.grid->setCurrentCell(1, 1);
  s.press(Qt::Key_Return);  // not editing
  EXPECT_EQ(s.grid->currentCell(), QPoint(2, 2));
  s.type("7");  // typed, then Tab
  s.press(Qt::Key_Tab);
  EXPECT_EQ(s.grid->cells(2, 2), "7");
  EXPECT_EQ(s.grid->currentCell(), QPoint(3, 3));
  if (s.grid->isEditing()) s.press(Qt::Key_Escape);
  s.press(Qt::Key_Return);  // the handler names nothing: one row down
  EXPECT_EQ(s.grid->currentCell(), QPoint(3, 4));
  s.press(Qt::Key_Tab);  // and to the right
  EXPECT_EQ(s.grid->currentCell(), QPoint(4, 4));
  // A cell that is not shown is not gone to.
  s.grid->setNextCellHandler([](int, int) -> std::optional<QPoint> { return QPoint(1, 50); });
  s.grid->setCurrentCell(2, 5);
  s.press(Qt::Key_Return);
  EXPECT_EQ(s.grid->currentCell(), QPoint(2, 6));
}

TEST(StringGrid, TypingIsRefusedWhereTheTableIsNotEditable) {
  Shown s(3, 4);
  s.grid->setEditable(false);
  s.grid->setCurrentCell(1, 1);
  s.type("5");
  EXPECT_FALSE(s.grid->isEditing());
  EXPECT_EQ(s.grid->cells(1, 1), "1.1");
  // Pasting is still allowed.
  EXPECT_TRUE(s.grid->pasteText("5"));
  EXPECT_EQ(s.grid->cells(1, 1), "5");
}

TEST(StringGrid, ClickingADataCellNotifiesTheWindow) {
  Shown s(4, 5);
  std::vector<QPoint> clicks;
  s.grid->onClickCell([&](int col, int row) { clicks.emplace_back(col, row); });
  const QRect r = s.grid->visualRect(s.grid->model()->index(3, 2));
  QTest::mouseClick(s.grid->viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], QPoint(2, 3));
}

// ---------------------------------------------------------------------------------------
// Painting of header cells and callbacks

TEST(StringGrid, TurnedHeaderTextRunsUpTheMergedColumn) {
  Shown s(4, 12, false);
  StringGrid& g = *s.grid;
  g.setFixedCols(1);
  g.setColWidth(0, 24);
  g.setCells(0, 1, "Period of Last Capture");
  g.mergeCells(0, 1, 1, 10);
  g.setAlignmentHandler([](int col, int) { return Qt::AlignHCenter | (col == 0 ? Qt::AlignTop : Qt::AlignBottom); });

  const QRect left = within(g, g.verticalHeader()).adjusted(0, 0, -1, -1);
  const QRect flat = darkBox(render(&g), left);
  g.setRotated(0, 1, true);
  const QRect turned = darkBox(render(&g), left);
  ASSERT_FALSE(turned.isEmpty());
  // Turned, the text is a tall narrow strip from the top of the area down.
  EXPECT_GT(turned.height(), 3 * turned.width());
  EXPECT_LT(turned.width(), 24);
  EXPECT_LT(turned.top() - left.top(), 10);
  // Unturned it is clipped to the narrow column: it cannot be as tall.
  EXPECT_LT(flat.height(), turned.height() / 3);
}

TEST(StringGrid, MergedHeaderTextIsDrawnOverTheWholeArea) {
  Shown s(5, 4, false);
  StringGrid& g = *s.grid;
  for (int c = 1; c < 5; ++c) g.setColWidth(c, 60);
  g.setCells(1, 0, "Confidence Limits");  // wider than one column
  const QRect top = within(g, g.horizontalHeader()).adjusted(0, 0, -1, -1);
  const QRect single = darkBox(render(&g), top);
  g.mergeCells(1, 0, 4, 1);
  const QRect merged = darkBox(render(&g), top);
  ASSERT_FALSE(merged.isEmpty());
  // Alone the text is clipped to its 60-pixel column; merged it is whole and centred in
  // the 240-pixel area.
  EXPECT_LE(single.width(), 60);
  EXPECT_GT(merged.width(), 60);
  const int areaCentre = top.left() + 120;
  EXPECT_NEAR(merged.center().x(), areaCentre, 6);

  // Merged data cells are one cell of the scrolling area; merging again replaces,
  // splitting undoes, and a shrunken table clips the area without losing it.
  g.mergeCells(2, 1, 2, 2);
  EXPECT_EQ(g.columnSpan(1, 2), 2);
  EXPECT_EQ(g.rowSpan(1, 2), 2);
  EXPECT_EQ(g.mergeAnchor(3, 2), QPoint(2, 1));
  g.setRowCount(2);
  EXPECT_EQ(g.rowSpan(1, 2), 1);
  g.setRowCount(4);
  EXPECT_EQ(g.rowSpan(1, 2), 2);
  g.mergeCells(3, 2, 2, 1);  // overlaps the first: replaces it
  EXPECT_EQ(g.mergeAnchor(2, 1), QPoint(2, 1));
  EXPECT_EQ(g.columnSpan(1, 2), 1);
  EXPECT_EQ(g.columnSpan(2, 3), 2);
  g.splitCells(3, 2);
  EXPECT_EQ(g.columnSpan(2, 3), 1);
  EXPECT_EQ(g.mergeAnchor(4, 2), QPoint(4, 2));
}

TEST(StringGrid, FormattedHeaderTextIsShownNotItsTags) {
  Shown s(4, 4, false);
  StringGrid& g = *s.grid;
  for (int c = 1; c < 4; ++c) g.setColWidth(c, 120);
  const QRect top = within(g, g.horizontalHeader()).adjusted(0, 0, -1, -1);
  const QFontMetrics fm(g.font());

  g.setCells(1, 0, "<p>g<sub>1</sub> Value</p>");
  const QRect sub = darkBox(render(&g), top);
  ASSERT_FALSE(sub.isEmpty());
  // The tags are not printed: the text is about as wide as "g1 Value".
  EXPECT_LT(sub.width(), fm.horizontalAdvance("g<sub>1</sub> Value") * 3 / 4);

  // A left-aligned paragraph in a merged cell starts at the left of the area.
  g.setCells(1, 0, "<p align=\"left\"> Line Number</p>");
  g.mergeCells(1, 0, 3, 1);
  const QRect left = darkBox(render(&g), top);
  ASSERT_FALSE(left.isEmpty());
  EXPECT_LT(left.left() - top.left(), 15);
  // The same text centred lies further right.
  g.setCells(1, 0, "Line Number");
  const QRect centred = darkBox(render(&g), top);
  EXPECT_GT(centred.left() - top.left(), 100);
}

TEST(StringGrid, ColourAndHintCallbacksReachTheView) {
  Shown s(4, 4, false);
  StringGrid& g = *s.grid;
  g.setColorHandler([](int col, int row) {
    vp::CellColors c;
    if (col >= 2 && col <= row) c.background = QColor(Qt::yellow);
    if (col == 3) c.font = QColor(Qt::red);
    return c;
  });
  g.setHintHandler([](int col, int row) { return col == 2 && row == 2 ? QStringLiteral("Equation 5.23") : QString(); });
  const QAbstractItemModel* m = g.model();
  EXPECT_EQ(m->data(m->index(2, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
  EXPECT_FALSE(m->data(m->index(1, 2), Qt::BackgroundRole).isValid());
  EXPECT_EQ(m->data(m->index(1, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
  EXPECT_EQ(m->data(m->index(2, 2), Qt::ToolTipRole).toString(), "Equation 5.23");
  EXPECT_FALSE(m->data(m->index(3, 2), Qt::ToolTipRole).isValid());

  // The yellow cell is painted yellow, its neighbour not.
  g.clearSelection();
  g.setCurrentIndex(QModelIndex());
  const QImage image = render(&g);
  auto pixelIn = [&](int col, int row) {
    const QRect r = g.visualRect(m->index(row, col));
    return QColor(image.pixel(g.viewport()->mapTo(&g, r.topLeft() + QPoint(4, 4))));
  };
  EXPECT_EQ(pixelIn(2, 2), QColor(Qt::yellow));
  EXPECT_NE(pixelIn(2, 1), QColor(Qt::yellow));
}

TEST(StringGrid, CellsAreCentredAtTheBottomUnlessTheHandlerSaysOtherwise) {
  StringGrid g;
  const QAbstractItemModel* m = g.model();
  EXPECT_EQ(m->data(m->index(1, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignBottom));
  g.setAlignmentHandler([](int col, int) { return col == 0 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignRight | Qt::AlignVCenter; });
  EXPECT_EQ(m->data(m->index(2, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignTop));
  EXPECT_EQ(m->data(m->index(2, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
}

// ---------------------------------------------------------------------------------------
// Columns

TEST(StringGrid, HiddenColumnsStayHiddenAcrossSizeChanges) {
  Shown s(5, 3);
  StringGrid& g = *s.grid;
  g.setColWidth(3, 90);
  g.hideColumn(3);
  EXPECT_TRUE(g.QTableView::isColumnHidden(3));
  g.setColCount(2);
  g.setColCount(5);
  EXPECT_TRUE(g.QTableView::isColumnHidden(3));
  EXPECT_EQ(g.cells(3, 1), "3.1");
  g.unhideColumn(3);
  EXPECT_FALSE(g.QTableView::isColumnHidden(3));
  EXPECT_EQ(g.columnWidth(3), 90);  // its width survived as well
}

TEST(StringGrid, FittedColumnsAreTheirWidestTextPlusTheMargin) {
  StringGrid g;
  g.setColCount(4);
  g.setRowCount(4);
  const QFontMetrics fm(g.font());
  g.setCells(1, 0, "Sighting Distance");
  g.setCells(1, 2, "12.5");
  g.setCells(2, 1, "7");
  g.setCells(2, 0, "Heading merged over two columns, very long");
  g.mergeCells(2, 0, 2, 1);
  g.setCells(3, 3, "12345");
  g.setCells(1, 9, "a text in a row beyond the count, not shown");
  g.autoSizeColumns();
  EXPECT_EQ(g.colWidth(1), fm.horizontalAdvance("Sighting Distance") + 4);
  // The merged heading does not widen the columns under it.
  EXPECT_EQ(g.colWidth(2), fm.horizontalAdvance("7") + 4);
  EXPECT_EQ(g.colWidth(3), fm.horizontalAdvance("12345") + 4);
  g.autoSizeColumn(3, 10);
  EXPECT_EQ(g.colWidth(3), fm.horizontalAdvance("12345") + 10);
  // A turned heading counts with its line height only.
  g.setCells(0, 1, "Time of Last Capture");
  g.setRotated(0, 1, true);
  g.setCells(0, 2, "1");
  g.autoSizeColumn(0);
  EXPECT_EQ(g.colWidth(0), std::max(fm.height(), fm.horizontalAdvance("1")) + 4);
}

// ---------------------------------------------------------------------------------------
// Strict reads

TEST(StringGrid, StrictReadsTakeNumbersOnlyAndNameTheCellAndTheText) {
  StringGrid g;  // no headings: the cells are named by their places
  struct IntCase {
    QString text;
    bool ok;
    int value;
  };
  const std::vector<IntCase> ints = {
      {"0", true, 0},          {"42", true, 42},       {"-17", true, -17},   {"+8", true, 8},
      {" 5 ", true, 5},        {"2147483647", true, 2147483647},           {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0}, {"3.5", false, 0},     {"1e3", false, 0},    {"", false, 0},
      {" ", false, 0},         {"abc", false, 0},      {"12a", false, 0},    {"-", false, 0},
      {"1 2", false, 0},       {"0x1A", false, 0},
  };
  for (const IntCase& c : ints) {
    g.setCells(1, 1, c.text);
    if (c.ok) {
      EXPECT_EQ(g.cellInt(1, 1), c.value) << c.text.toStdString();
    } else {
      try {
        g.cellInt(1, 1);
        ADD_FAILURE() << "accepted '" << c.text.toStdString() << "'";
      } catch (const vp::CellConversionError& e) {
        const QString expected =
            c.text.trimmed().isEmpty() ? QStringLiteral("Row 1, column 1 is empty; it needs a whole number.")
            : c.text == "2147483648"
                ? QStringLiteral("Row 1, column 1 holds 2147483648, more than the largest whole number the program "
                                 "takes (2147483647).")
                : QStringLiteral("Row 1, column 1 must be a whole number ('%1' is not).").arg(c.text);
        EXPECT_EQ(e.message(), expected);
      }
    }
  }
  struct RealCase {
    QString text;
    bool ok;
    double value;
  };
  const std::vector<RealCase> reals = {
      {"0", true, 0},         {"2.5", true, 2.5},     {"-0.125", true, -0.125}, {".5", true, 0.5},
      {"5.", true, 5},        {"1e3", true, 1000},    {"2.5E-2", true, 0.025},  {" 7 ", true, 7},
      {"+3", true, 3},        {"1,5", false, 0},      {"1e", false, 0},         {"e5", false, 0},
      {".", false, 0},        {"", false, 0},         {"nan", false, 0},        {"inf", false, 0},
      {"1e999", false, 0},    {"1.2.3", false, 0},    {"1 000", false, 0},
  };
  for (const RealCase& c : reals) {
    g.setCells(2, 1, c.text);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(g.cellReal(2, 1), c.value) << c.text.toStdString();
    } else {
      try {
        g.cellReal(2, 1);
        ADD_FAILURE() << "accepted '" << c.text.toStdString() << "'";
      } catch (const vp::CellConversionError& e) {
        EXPECT_EQ(e.message(), c.text.isEmpty() ? QStringLiteral("Row 1, column 2 is empty; it needs a number.")
                                                : QStringLiteral("Row 1, column 2: '%1' is not a number.").arg(c.text));
      }
    }
  }
  // A cell never written reads as an empty text and fails.
  EXPECT_THROW(g.cellInt(3, 300), vp::CellConversionError);
}

// A cell is named as the user sees it: by the headings of its row and its column, as
// plain text, a merged heading for every cell under it.
TEST(StringGrid, CellsAreNamedByTheirHeadingsAsShown) {
  StringGrid g;
  g.setColCount(4);
  g.setRowCount(5);
  // Row numbers under "Transect"; headings with a line break and with markup.
  g.setCells(0, 0, "Transect");
  g.setCells(1, 0, "Length\r(meters)");
  g.setCells(2, 0, "<p align=\"center\">G-function<br>(Eq. 15.6)</p>");
  for (int r = 1; r < 5; ++r) g.setCells(0, r, QString::number(r));
  EXPECT_EQ(g.cellName(1, 3), "Transect 3, Length (meters)");
  EXPECT_EQ(g.cellName(2, 1), "Transect 1, G-function (Eq. 15.6)");
  EXPECT_EQ(g.cellName(3, 2), "Transect 2, column 3");  // a column without a heading
  // Row labels that begin with a number follow the heading over them; without one, "Row".
  g.setCells(0, 2, "1 -");
  EXPECT_EQ(g.cellName(1, 2), "Transect 1 -, Length (meters)");
  g.setCells(0, 0, QString());
  EXPECT_EQ(g.cellName(1, 3), "Row 3, Length (meters)");
  // A row named in words keeps its name; a column headed by a bare number is "column N".
  g.setCells(0, 3, "Oak");
  g.setCells(3, 0, "7");
  EXPECT_EQ(g.cellName(3, 3), "Oak, column 7");
  // Two heading rows and two heading columns, merged and turned (a cross table): a
  // heading over the numbers, a turned heading beside them.
  StringGrid x;
  x.setColCount(5);
  x.setRowCount(5);
  x.setFixedRows(2);
  x.setFixedCols(2);
  x.setCells(1, 0, "Community Sample #");
  x.mergeCells(1, 0, 4, 1);
  x.setCells(0, 1, "Species");
  x.mergeCells(0, 1, 1, 4);
  x.setRotated(0, 1, true);
  for (int j = 1; j <= 3; ++j) x.setCells(j + 1, 1, QString::number(j));
  for (int i = 1; i <= 3; ++i) x.setCells(1, i + 1, QString::number(i));
  EXPECT_EQ(x.cellName(3, 4), "Species 3, Community Sample # 2");
  // No heading at all: the places, counted from the first data row and column.
  EXPECT_EQ(StringGrid().cellName(1, 2), "Row 2, column 1");
}

// ---------------------------------------------------------------------------------------
// A large table

TEST(StringGrid, FiveHundredByFiveHundredCellsFillShowAndFit) {
  Shown s(3, 3, false);
  StringGrid& g = *s.grid;
  g.setFixedRows(2);
  g.setFixedCols(2);
  g.setColCount(502);
  g.setRowCount(502);
  g.beginUpdate();
  for (int c = 2; c < 502; ++c) g.setCells(c, 1, QString::number(c - 1));
  for (int r = 2; r < 502; ++r) {
    g.setCells(1, r, QString::number(r - 1));
    for (int c = 2; c < 502; ++c) g.setCells(c, r, "0");
  }
  g.setCells(2, 0, "<p align=\"left\"> Line Number</p>");
  g.mergeCells(2, 0, 500, 1);
  g.setCells(0, 2, "Width  ");
  g.mergeCells(0, 2, 1, 500);
  g.setRotated(0, 2, true);
  g.endUpdate();
  g.autoSizeColumns();
  g.setColWidth(0, 22);
  EXPECT_FALSE(render(&g).isNull());
  g.scrollTo(g.model()->index(501, 501));
  EXPECT_FALSE(render(&g).isNull());
  EXPECT_EQ(g.cells(501, 501), "0");
  EXPECT_EQ(g.cells(1, 501), "500");
  EXPECT_EQ(g.model()->data(g.model()->index(400, 300)).toString(), "0");
  // Shrinking to 10 lines and growing back keeps every text.
  g.setColCount(12);
  g.setColCount(502);
  EXPECT_EQ(g.cells(501, 1), "500");
}
