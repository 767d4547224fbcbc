// The window's frame (window_frame.h) on its own, in a bare window with a table: the
// window grows by what the table's new rows and wider columns take, each way apart; it
// opens no larger than the available area of its screen (less its title bar and borders),
// with its title bar within the area, wider by the scroll bar where it scrolls up and
// down, and as wide as its caption needs; its buttons stay in view wherever it scrolls.
// Expected values: by hand (the table's row heights and column widths, the areas given).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <ostream>
#include <string>
#include <vector>

#include "string_grid.h"
#include "test_screens.h"
#include "window_frame.h"
#include "window_placement.h"

namespace {

using vw::WindowPlacement;

void settle() {
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// A window laid out by the frame alone: a table of `cols` columns and `rows` data rows
// in the input column, a button, and below the results a block of `block` pixels (none
// where empty), shown as a procedure window is shown.
class FramedWindow : public QDialog {
 public:
  FramedWindow(int cols, int rows, QSize block = QSize()) {
    frame = new vw::WindowFrame(this);
    table = new vp::StringGrid(this);
    table->setColCount(cols + 1);
    table->setRowCount(rows + 1);
    for (int c = 1; c <= cols; ++c) table->setCells(c, 0, QStringLiteral("Column %1").arg(c));
    frame->inputs()->addRow(table);
    frame->noteDataTable();
    button = new QPushButton(QStringLiteral("Run Program"), this);
    frame->buttons()->addWidget(button);
    frame->buttons()->addStretch(1);
    if (!block.isEmpty()) {
      auto* b = new QWidget(this);
      b->setFixedSize(block);
      frame->results()->addWidget(b);
    }
  }
  void setVisible(bool visible) override {
    if (visible && !isVisible()) frame->aboutToShow();
    QDialog::setVisible(visible);
  }
  QScrollArea* scroll() const { return frame->scrollArea(); }

  vw::WindowFrame* frame;
  vp::StringGrid* table;
  QPushButton* button;

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    if (!event->spontaneous()) frame->shown();
  }
};

QScreen* desktop() { return vw::testing::testScreen(vw::testing::kDesktopScreen); }

// Shows `w` on the screen `on` and lets the frame settle.
void showOn(FramedWindow& w, const vw::testing::TestScreen& on) {
  QScreen* screen = vw::testing::testScreen(on);
  ASSERT_TRUE(screen) << "no screen " << on.name;
  w.setScreen(screen);
  w.show();
  settle();
}

// ---- growth ----------------------------------------------------------------------------

struct Growth {
  const char* name;
  int rowsBefore;
  int rowsAfter;
  QString text;      // written into column 1 of the first row, "" for none
  int rowsShownMore;  // the rows the table shows more (it shows up to eight)
};

void PrintTo(const Growth& g, std::ostream* os) { *os << g.name; }

class FrameGrowth : public ::testing::TestWithParam<Growth> {};

// The window grows down by the height of the rows the table shows more, and across by
// what the table widens (its column, its own scroll bar): the one never taken from the
// other.
TEST_P(FrameGrowth, GrowsEachWayByWhatTheTableTakesMore) {
  ASSERT_TRUE(desktop());
  const Growth& g = GetParam();
  FramedWindow w(2, g.rowsBefore);
  w.show();
  settle();
  const QSize before = w.size();
  const int rowHeight = w.table->rowHeight(1);
  const int columnBefore = w.table->colWidth(1);
  const int tableBefore = w.table->sizeHint().width();
  w.table->setRowCount(g.rowsAfter + 1);
  if (!g.text.isEmpty()) w.table->setCells(1, 1, g.text);
  settle();
  const int widened = w.table->colWidth(1) - columnBefore;
  if (!g.text.isEmpty()) {
    EXPECT_GT(widened, 0) << "the text widens its column";
  }
  EXPECT_EQ(w.height() - before.height(), g.rowsShownMore * rowHeight) << "down";
  EXPECT_EQ(w.width() - before.width(), w.table->sizeHint().width() - tableBefore) << "across";
}

const QString kWide = QStringLiteral("a text far wider than the heading of its column");

INSTANTIATE_TEST_SUITE_P(Cases, FrameGrowth,
                         ::testing::Values(Growth{"more_rows", 2, 6, {}, 4},
                                           Growth{"a_wider_column", 3, 3, kWide, 0},
                                           Growth{"more_rows_and_a_wider_column", 2, 5, kWide, 3},
                                           Growth{"rows_beyond_eight", 3, 20, {}, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- opening ---------------------------------------------------------------------------

// Where a window too large for every area given opens: as large as the area less the
// title bar and borders taken before the window system tells them, the title bar within
// the area.
TEST(FrameOpening, AWindowLargerThanTheAreaOpensWithinIt) {
  FramedWindow w(60, 8, QSize(1000, 2000));
  const QMargins decoration = WindowPlacement::kAssumedDecoration;
  for (const QRect& area : {QRect(0, 0, 1366, 728), QRect(0, 40, 1366, 728), QRect(48, 0, 1318, 768),
                            QRect(1280, 0, 1366, 728), QRect(0, 0, 640, 480)}) {
    SCOPED_TRACE(std::to_string(area.width()) + " x " + std::to_string(area.height()) + " at " +
                 std::to_string(area.x()) + ", " + std::to_string(area.y()));
    const QRect g = w.frame->openingGeometry(area);
    EXPECT_EQ(g.size(), QSize(area.width() - 16, area.height() - 48));
    EXPECT_TRUE(area.contains(g + decoration));
    EXPECT_EQ(g.top(), area.top() + 40) << "the title bar at the top of the area";
  }
}

// Shown on each screen, such a window lies with its title bar within the available area.
TEST(FrameOpening, AWindowLargerThanTheScreenOpensWithinItsAvailableArea) {
  for (const vw::testing::TestScreen& s : {vw::testing::kDesktopScreen, vw::testing::kLaptopScreen}) {
    SCOPED_TRACE(s.name);
    FramedWindow w(60, 8, QSize(1000, 2000));
    showOn(w, s);
    const QRect area = w.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(w.frameGeometry()));
    EXPECT_TRUE(w.scroll()->verticalScrollBar()->isVisible());
  }
}

// A window taller than the screen but narrower opens as wide as its content and the
// scroll bar: it scrolls up and down, not sideways; the table keeps its eight rows.
TEST(FrameOpening, AWindowThatScrollsUpAndDownIsWiderByTheScrollBar) {
  FramedWindow w(2, 12, QSize(300, 900));
  showOn(w, vw::testing::kLaptopScreen);
  const QScrollBar* upDown = w.scroll()->verticalScrollBar();
  EXPECT_TRUE(upDown->isVisible());
  EXPECT_FALSE(w.scroll()->horizontalScrollBar()->isVisible());
  EXPECT_EQ(w.width(), w.frame->content()->sizeHint().width() + upDown->width());
  int eight = 0;
  for (int r = 1; r <= 8; ++r) eight += w.table->rowHeight(r);
  EXPECT_GE(w.table->viewport()->height(), eight);
}

// A window opens over the window it opens from, moved in where that one stands at the
// edge of the area; where none, in the middle of the area.
TEST(FrameOpening, PlacedOverItsOpenerAndMovedIntoTheArea) {
  const QRect area(0, 40, 1366, 728);
  const QMargins d(8, 40, 8, 8);
  // 400 x 300 (416 x 348 with the decoration) centred at (683, 404).
  EXPECT_EQ(WindowPlacement::opening(QSize(400, 300), area, d, QPoint(683, 404)), QRect(483, 270, 400, 300));
  // Over an opener near the right and bottom edges: against them.
  EXPECT_EQ(WindowPlacement::opening(QSize(400, 300), area, d, QPoint(1300, 740)), QRect(958, 460, 400, 300));
  // Over an opener above the area: the title bar at its top.
  EXPECT_EQ(WindowPlacement::opening(QSize(400, 300), area, d, QPoint(100, 0)), QRect(8, 80, 400, 300));
  // A window moved off the area comes back whole, no larger than the area allows.
  EXPECT_EQ(WindowPlacement::within(QRect(-50, 0, 2000, 1000), area, d), QRect(8, 80, 1350, 680));
}

// A window with a long caption opens wide enough to show it whole.
TEST(FrameOpening, AsWideAsItsCaptionNeeds) {
  FramedWindow w(1, 2);
  w.setWindowTitle(QStringLiteral("Multistage Sampling with Primary Sampling Units of Unequal Size,  Version 7.4"));
  w.show();
  settle();
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  EXPECT_GE(w.width(), QFontMetrics(font).horizontalAdvance(w.windowTitle()) + WindowPlacement::kTitleBarButtons);
}

// ---- the buttons -----------------------------------------------------------------------

// Wherever a window taller than the screen is scrolled, its buttons lie whole in view;
// where their place is in view, they stand in it.
TEST(FrameButtons, StayInViewWhereverTheWindowScrolls) {
  FramedWindow w(2, 8, QSize(300, 1500));
  showOn(w, vw::testing::kLaptopScreen);
  QWidget* view = w.scroll()->viewport();
  QScrollBar* upDown = w.scroll()->verticalScrollBar();
  ASSERT_TRUE(upDown->isVisible());
  const auto buttonIn = [&] { return QRect(w.button->mapTo(view, QPoint(0, 0)), w.button->size()); };
  const auto placeIn = [&] {
    const QWidget* place = w.frame->content()->findChild<QWidget*>(QStringLiteral("ButtonPlace"));
    return QRect(place->mapTo(view, QPoint(0, 0)), place->size());
  };
  for (int to : {upDown->minimum(), 100, 300, 600, upDown->maximum(), upDown->minimum()}) {
    SCOPED_TRACE("scrolled to " + std::to_string(to));
    upDown->setValue(to);
    settle();
    EXPECT_TRUE(view->rect().contains(buttonIn()));
    if (view->rect().contains(placeIn())) {
      EXPECT_TRUE(placeIn().contains(buttonIn())) << "where the place is in view, the buttons stand in it";
    }
  }
}

}  // namespace
