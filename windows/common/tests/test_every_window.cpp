// Every window the program can open, taken from the window table (so that none is left
// out), as a user first sees it on a 1280 x 900 screen (EveryWindow) and on a 1366 x 768
// laptop screen under a desktop panel (EveryWindowOnLaptop, test_screens.h): opened, its
// sample file loaded and run. Then the window with its title bar lies within the screen's
// available area, as wide as its caption needs; every field, label and result lies whole
// in the window, which scrolls up and down only where its smallest content is taller than
// the screen and sideways only where its content is wider; the buttons stay in view
// wherever it scrolls; every shown column of every table is as wide as its heading and
// widest text, and every heading row as high as its turned or several-line headings; each
// table shows at least eight of its rows (all of them when it has fewer), and all its
// columns where the screen has room for them; every field, list and table has a name for
// assistive tools. With VERDALIS_SCREENSHOTS=folder a picture of each window is left there.
// Expected values: none (the test computes no result to compare).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "dialogs.h"
#include "folders.h"
#include "procedure_window.h"
#include "shell_test_support.h"
#include "string_grid.h"
#include "test_screens.h"
#include "window_frame.h"
#include "window_placement.h"
#include "window_registry.h"
#include "window_test_support.h"

namespace {

using vw::testing::TestScreen;
using vw::testing::YesDialogs;

std::vector<std::string> everyWindowClass() {
  std::vector<std::string> out;
  for (const vs::WindowClass& c : vs::windowClasses()) out.emplace_back(c.className);
  return out;
}

std::string controlName(const QWidget* c) {
  return c->objectName().isEmpty() ? c->metaObject()->className() : c->objectName().toStdString();
}

void settle() {
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// Whether `c` and every widget it lies in are shown.
bool shown(const QWidget* c) { return c->isVisible(); }

// The room a window has on its screen: the available area less the title bar and borders
// a window is given before the window system tells them.
QSize roomOf(const QWidget* window) {
  return (window->screen()->availableGeometry() - vw::WindowPlacement::kAssumedDecoration).size();
}

// The scroll area a window's content lies in, if any.
QScrollArea* scrollAreaOf(QWidget* content) {
  return qobject_cast<QScrollArea*>(content->parentWidget() ? content->parentWidget()->parentWidget() : nullptr);
}

// The window with its title bar and borders lies within the available area of its screen,
// as wide as its caption needs (where the screen has room for it).
void expectOnScreen(QWidget* window) {
  const QRect area = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  const auto text = [](const QRect& r) {
    return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ", " +
           std::to_string(r.y());
  };
  EXPECT_TRUE(area.contains(frame)) << "the window with its title bar, " << text(frame)
                                    << ", is not within the available area, " << text(area);
  EXPECT_GE(window->width(), std::min(vw::WindowPlacement::captionWidth(window), roomOf(window).width()))
      << "the caption is cut: " << window->windowTitle().toStdString();
}

// The window's buttons lie whole in view as it opens and wherever it is scrolled to (a
// picture `picture` + "-scrolled" of it scrolled to the end).
void expectButtonsInView(vw::ProcedureWindow* w, const QString& picture) {
  QScrollArea* area = scrollAreaOf(w->frameContent());
  ASSERT_TRUE(area);
  const auto inView = [&](const std::string& where) {
    const QRect view(area->viewport()->mapTo(w, QPoint(0, 0)), area->viewport()->size());
    for (QPushButton* b : {w->OpenBitBtn1, w->SaveInputBitBtn1, w->RunBitBtn1, w->SaveBitBtn1, w->PrintBitBtn1,
                           w->HelpButton, w->MainMenuBitBtn1}) {
      if (!b || !b->isVisibleTo(w)) continue;
      const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
      EXPECT_TRUE(b->isVisible() && view.contains(r))
          << where << ": \"" << b->text().toStdString() << "\" at y = " << r.y() << ", out of the view (y = "
          << view.y() << " to " << view.bottom() << ")";
    }
  };
  inView("as it opens");
  for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
    if (!bar->isVisible()) continue;
    const int from = bar->value();
    for (int to : {bar->maximum(), (bar->minimum() + bar->maximum()) / 2, bar->minimum()}) {
      bar->setValue(to);
      settle();
      if (to == bar->maximum()) vw::testing::screenshot(w, picture + QStringLiteral("-scrolled"));
      inView("scrolled to " + std::to_string(to));
    }
    bar->setValue(from);
    settle();
  }
}

// Every control lies whole in the window's content, and the content whole in the window.
void expectControlsWhole(QWidget* window, QWidget* content) {
  const QRect inContent = content->rect();
  for (QWidget* c : content->findChildren<QWidget*>()) {
    if (!shown(c)) continue;
    const bool field = qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c->parentWidget());
    const bool control = field || qobject_cast<QComboBox*>(c) || qobject_cast<QPushButton*>(c) ||
                         qobject_cast<QGroupBox*>(c) || qobject_cast<vp::StringGrid*>(c) ||
                         (qobject_cast<QLabel*>(c) && !qobject_cast<QLabel*>(c)->text().isEmpty());
    if (!control) continue;
    // Items of a tab page that is not shown are not visible; those shown lie in the page.
    const std::string name = controlName(c);
    const QRect r(c->mapTo(content, QPoint(0, 0)), c->size());
    EXPECT_TRUE(inContent.contains(r)) << name << " outside the window";
    if (auto* wrapped = qobject_cast<QLabel*>(c); wrapped && wrapped->wordWrap()) {
      // A label that wraps its words (the note line) takes as many lines as its width needs.
      EXPECT_GE(wrapped->height(), wrapped->heightForWidth(wrapped->width()))
          << name << " cut: " << wrapped->text().toStdString();
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
      const QSize natural = l->sizeHint().expandedTo(l->minimumSizeHint());
      EXPECT_GE(l->width(), natural.width()) << name << " cut: " << l->text().toStdString();
      EXPECT_GE(l->height(), natural.height()) << name << " cut: " << l->text().toStdString();
    } else if (field) {
      auto* f = qobject_cast<QLineEdit*>(c);
      const int frame = f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, f);
      EXPECT_GE(f->width() - 2 * frame - 4, f->fontMetrics().horizontalAdvance(f->text()))
          << name << " clips " << f->text().toStdString();
    } else if (qobject_cast<QGroupBox*>(c) || qobject_cast<QPushButton*>(c)) {
      const QSize natural = c->sizeHint().expandedTo(c->minimumSizeHint());
      EXPECT_GE(c->width(), natural.width()) << name;
      EXPECT_GE(c->height(), natural.height()) << name;
    }
  }
  // Up and down only where its smallest content is taller than the room on the screen;
  // sideways only where its content, with the scroll bar beside it, is wider.
  if (QScrollArea* area = scrollAreaOf(content)) {
    const QSize room = roomOf(window);
    const QSize least = content->minimumSizeHint();
    if (least.height() <= room.height())
      EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "the window scrolls up and down";
    else
      std::cout << "[ NOTE     ] scrolls: its smallest content is " << least.height() << " px high\n";
    const QScrollBar* upDown = area->verticalScrollBar();
    const int across = content->sizeHint().width() + (upDown->isVisible() ? upDown->width() : 0);
    if (across <= room.width())
      EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
          << "the window scrolls sideways, though its content is " << across << " px wide";
    else
      std::cout << "[ NOTE     ] scrolls sideways: its content is " << across << " px wide\n";
  }
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_LE(window->frameGeometry().width(), screen.width());
  EXPECT_LE(window->frameGeometry().height(), screen.height());
}

// Each shown table: every column as wide as its texts, every heading row as high as its
// texts, at least min(8, rows) rows in view and, where `allColumns`, every column too.
void expectTablesWhole(QWidget* content, bool allColumns) {
  for (vp::StringGrid* t : content->findChildren<vp::StringGrid*>()) {
    if (!shown(t)) continue;
    const std::string name = controlName(t);
    for (int c = 0; c < t->colCount(); ++c) {
      if (t->isColumnHidden(c)) continue;
      for (int r = 0; r < t->rowCount(); ++r) {
        const QPoint anchor = t->mergeAnchor(c, r);
        if (anchor != QPoint(c, r)) continue;  // a merged area is measured at its anchor
        const QSize text = t->textSize(c, r);
        if (text.isEmpty()) continue;
        int width = 0, height = 0;
        int cols = 1, rows = 1;
        if (const auto* m = t->mergeAt(c, r)) {
          cols = m->cols;
          rows = m->rows;
        }
        for (int i = c; i < c + cols && i < t->colCount(); ++i) width += t->effectiveColWidth(i);
        for (int i = r; i < r + rows && i < t->rowCount(); ++i) height += t->effectiveRowHeight(i);
        EXPECT_GE(width, text.width() + vp::StringGrid::kTextMargin)
            << name << " column " << c << " cuts \"" << t->cells(c, r).toStdString() << "\" (row " << r << ")";
        if (r < t->fixedRows()) {
          EXPECT_GE(height, text.height() + vp::StringGrid::kTextMargin)
              << name << " heading row " << r << " cuts \"" << t->cells(c, r).toStdString() << "\"";
        }
      }
    }
    const int dataRows = t->rowCount() - t->fixedRows();
    const int wanted = std::min(8, dataRows);
    int rowsHeight = 0;
    for (int r = t->fixedRows(); r < t->fixedRows() + wanted; ++r) rowsHeight += t->effectiveRowHeight(r);
    EXPECT_GE(t->viewport()->height(), rowsHeight) << name << " shows fewer than " << wanted << " rows";
    if (allColumns) {
      int columnsWidth = 0;
      for (int c = t->fixedCols(); c < t->colCount(); ++c) columnsWidth += t->effectiveColWidth(c);
      EXPECT_GE(t->viewport()->width(), columnsWidth) << name << " hides some of its columns";
    }
  }
}

// Every field, list and table has a name for assistive tools, and no two of them the same
// name: a reader that hears the name knows which one it is in.
void expectAccessibleNames(QWidget* content) {
  std::map<QString, std::string> named;  // name -> the first control that has it
  for (QWidget* c : content->findChildren<QWidget*>()) {
    if (!shown(c)) continue;
    const bool control = (qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c->parentWidget())) ||
                         qobject_cast<QComboBox*>(c) || qobject_cast<vp::StringGrid*>(c);
    if (!control) continue;
    const QString name = c->accessibleName();
    EXPECT_FALSE(name.isEmpty()) << controlName(c) << " has no accessible name";
    if (name.isEmpty()) continue;
    const auto [first, added] = named.emplace(name, controlName(c));
    EXPECT_TRUE(added) << controlName(c) << " has the accessible name of " << first->second << ": \""
                       << name.toStdString() << "\"";
  }
}

class EveryWindow : public ::testing::TestWithParam<std::string> {
 protected:
  // Opens the window of the parameter's class on `screen` as a user first sees it (its
  // sample file loaded and run) and checks what it shows.
  void opensWhole(const TestScreen& screen);

  vs::testing::Profile profile;
  YesDialogs dialogs;
};

// The same on the laptop screen under its desktop panel.
class EveryWindowOnLaptop : public EveryWindow {};

void EveryWindow::opensWhole(const TestScreen& on) {
  ASSERT_TRUE(vw::testing::kTestScreensConfigured) << "run on the off-screen platform";
  QScreen* screen = vw::testing::testScreen(on);
  ASSERT_TRUE(screen) << "no screen " << on.name;
  const QString className = QString::fromStdString(GetParam());
  vs::WindowFactories factories;
  vs::registerAllWindows(factories);
  const vs::WindowFactory* make = factories.find(className);
  ASSERT_TRUE(make) << "no window is registered for " << GetParam();
  QPointer<QDialog> d = (*make)(nullptr);
  // The user works on that screen.
  QCursor::setPos(screen, screen->availableGeometry().center());
  d->setScreen(screen);
  d->show();
  settle();
  auto* w = qobject_cast<vw::ProcedureWindow*>(d.data());
  if (w) {
    ASSERT_EQ(d->screen(), screen);
  }
  if (w && !w->identity().inputFile.isEmpty()) {
    const QString sample = vs::GetDataFolder() + w->identity().inputFile;
    if (QFile::exists(sample)) {
      dialogs.fileAnswers.push_back(sample);
      QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
      settle();
    }
  }
  if (w) {
    QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
    settle();
  }
  const QString size = QStringLiteral("-%1x%2").arg(on.geometry.width()).arg(on.geometry.height());
  // Where pages of results stand, each page in turn.
  QTabWidget* pages = w ? w->resultPages() : nullptr;
  const int pageCount = pages ? pages->count() : 1;
  for (int page = 0; page < pageCount; ++page) {
    SCOPED_TRACE(pages ? "page " + std::to_string(page + 1) : std::string());
    if (pages) {
      pages->setCurrentIndex(page);
      settle();
    }
    const QString picture = className + size + (pages ? QStringLiteral("-page%1").arg(page + 1) : QString());
    vw::testing::screenshot(d, picture);
    expectOnScreen(d);
    QWidget* content = w ? w->frameContent() : d.data();
    expectControlsWhole(d, content);
    // Every column in view where the screen has room for the content's full width (with
    // the scroll bar beside it where the window scrolls up and down).
    bool room = true;
    if (QScrollArea* area = w ? scrollAreaOf(content) : nullptr) {
      const QScrollBar* upDown = area->verticalScrollBar();
      room = content->sizeHint().width() + (upDown->isVisible() ? upDown->width() : 0) <= roomOf(d).width();
    }
    expectTablesWhole(content, room);
    expectAccessibleNames(content);
    if (w) expectButtonsInView(w, picture);
  }
  d->close();
  vw::testing::flushDeletes();
}

TEST_P(EveryWindow, OpensShowingItsInputsAndResultsWhole) { opensWhole(vw::testing::kDesktopScreen); }

TEST_P(EveryWindowOnLaptop, OpensShowingItsInputsAndResultsWhole) { opensWhole(vw::testing::kLaptopScreen); }

std::string className(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(everyWindowClass()), className);
INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowOnLaptop, ::testing::ValuesIn(everyWindowClass()), className);

}  // namespace
